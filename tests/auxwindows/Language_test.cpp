// The language tables and the auxiliary windows: every target a table names exists, and a
// window made after a language was applied takes that language's texts.
#include "Helpers.h"

#include "localisation/LanguageModule.h"
#include "localisation/LanguageTable.h"
#include "localisation/LanguageTargets.h"
#include "windows/AboutBox.h"
#include "windows/ScreenScalingWindow.h"
#include "windows/SupportWindow.h"
#include "windows/ZoomWindow.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Gives these tests their own suite name; all setup and teardown come from ProgramTest.
class LanguageTest : public ProgramTest {};

// Maps an owner name from a language table to its window through Instance(), which makes the
// window if it does not exist yet, so looking a window up can also create and show it. Any other
// name gives nullptr.
QWidget* windowOf(const QString& cls)
{
    if (cls == QLatin1String("AboutBox"))
        return AboutBox::Instance();
    if (cls == QLatin1String("ZoomWindow"))
        return ZoomWindow::Instance();
    if (cls == QLatin1String("ScreenScalingWindow"))
        return ScreenScalingWindow::Instance();
    if (cls == QLatin1String("SupportWindow"))
        return SupportWindow::Instance();
    return nullptr;
}

// The owners whose steps the first test applies. Every name here must also be known to windowOf,
// because the test uses the returned window without a null check.
const QStringList kOurs = {"AboutBox", "ZoomWindow", "ScreenScalingWindow", "SupportWindow"};

} // namespace

TEST_F(LanguageTest, EveryTableTargetOfTheseWindowsExistsAndTakesItsText)
{
    // Goes through every language the module lists, so any table that is listed is checked with no
    // change to this test.
    for (const QString& language : LanguageModule::LanguageNames()) {
        SCOPED_TRACE(language.toStdString());
        // Each listed name must have a table. The ASSERT ends the test at the first language that
        // has none.
        const LanguageModule::LanguageTable* table = LanguageModule::FindTable(language);
        ASSERT_NE(table, nullptr);
        // Counts only the steps for the four windows in kOurs, for the English total checked at
        // the end.
        int steps = 0;
        for (const LanguageModule::LanguageStep& step : table->steps) {
            if (!kOurs.contains(step.owner))
                continue;
            ++steps;
            // The trace names the step as owner.name, so a failure points at the exact control.
            SCOPED_TRACE((step.owner + u'.' + step.name).toStdString());
            QWidget* window = windowOf(step.owner);
            EXPECT_NO_THROW(LanguageModule::ApplyWindowStep(step, window));
            // An empty control name marks a step that sets the window's own title rather than a
            // control's text.
            if (step.name.isEmpty()) {
                EXPECT_EQ(window->windowTitle(), step.text);
                continue;
            }
            // A null result means the table names a control that the window does not have.
            QObject* control = LanguageModule::FindControl(window, step.name);
            ASSERT_NE(control, nullptr);
            // Only labels and push buttons have their text compared. A found control of any other
            // kind passes without a text check.
            if (auto* l = qobject_cast<QLabel*>(control)) {
                EXPECT_EQ(l->text(), step.text);
            } else if (auto* b = qobject_cast<QPushButton*>(control)) {
                EXPECT_EQ(b->text(), step.text);
            }
        }
        // The screen scaling and support windows are English in every language.
        for (const LanguageModule::LanguageStep& step : table->steps)
            EXPECT_FALSE(step.owner == QLatin1String("ScreenScalingWindow") || step.owner == QLatin1String("SupportWindow"));
        if (language == QLatin1String("English")) {
            EXPECT_EQ(steps, 7); // zoom title and label; about title, notice and three captions
        }
    }
}

TEST_F(LanguageTest, EnglishOverOpenWindowsWritesTheirTextsAndNothingElse)
{
    // Launch first, then all four windows are made and shown, so the language is applied over
    // windows that are already open.
    Launch();
    ZoomWindow* z = ZoomWindow::Instance();
    AboutBox* a = AboutBox::Instance();
    SupportWindow::Instance();
    ScreenScalingWindow::Instance();
    // The tooltip is read before the language is applied, so the check below shows that applying
    // English leaves it as it was.
    const QString tooltip = z->ZoomFactorText->toolTip();
    LanguageModule::LanguageEnglish();
    // unhandled collects errors caught while the code ran; it stays empty when applying English
    // raises nothing.
    EXPECT_TRUE(unhandled.empty());
    EXPECT_EQ(z->windowTitle(), QStringLiteral("Zoom Factor"));
    // The English label ends in a space that the design text lacks. The third test relies on that
    // space to tell which text a window took.
    EXPECT_EQ(z->ZoomFactorText->text(), QStringLiteral("Enter the Zoom Factor % "));
    EXPECT_EQ(z->ZoomFactorText->toolTip(), tooltip);
    EXPECT_EQ(z->EnterButton->text(), QStringLiteral("Enter"));
    // After English is applied, the about notice is no longer the design notice, and the new
    // notice names the support address.
    EXPECT_NE(a->AWNoticeText->text(), AboutBox::DesignNotice());
    EXPECT_TRUE(a->AWNoticeText->text().contains(QStringLiteral("support@quorvane.com")));
    // Applying the language neither hides nor makes windows.
    EXPECT_TRUE(z->isVisible());
    EXPECT_TRUE(a->isVisible());
}

TEST_F(LanguageTest, AWindowMadeLaterTakesTheLanguageInForce)
{
    // No language applied yet: the design texts, and nothing else is touched.
    ASSERT_TRUE(LanguageModule::LanguageSetting.isEmpty());
    // Made before Launch and before any language is set, so the label shows the design text
    // without the trailing space.
    ZoomWindow* z = ZoomWindow::Instance();
    EXPECT_EQ(z->ZoomFactorText->text(), QStringLiteral("Enter the Zoom Factor %"));
    EXPECT_EQ(AboutBox::Instance()->AWNoticeText->text(), AboutBox::DesignNotice());
    EXPECT_TRUE(z->isVisible()); // making the about box does not hide the others

    Launch();
    // LanguageSetting is now set, so any window made after this point takes the English texts.
    LanguageModule::LanguageEnglish();
    z->close();
    AboutBox::Instance()->close();
    // DeleteClosed disposes of the closed windows, so Exists() turns false and the next Instance()
    // builds a fresh window.
    aux::DeleteClosed();
    ASSERT_FALSE(ZoomWindow::Exists());
    // The freshly built window shows the English label with its trailing space, so construction
    // reads the language in force, not the design text.
    EXPECT_EQ(ZoomWindow::Instance()->ZoomFactorText->text(), QStringLiteral("Enter the Zoom Factor % "));
    EXPECT_TRUE(AboutBox::Instance()->AWNoticeText->text().startsWith(QStringLiteral("Quorvane is published")));
}
