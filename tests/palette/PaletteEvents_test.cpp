// The palette window's own events, the instructions window and the language texts.
#include "PaletteSupport.h"

#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "localisation/LanguageTable.h"
#include "localisation/LanguageTargets.h"
#include "overlay/MyOverlay.h"
#include "util/Notify.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace {
// Runs the posted DeferredDelete events now, so any window scheduled for deletion by its close is
// destroyed before a test asserts that Exists() is false.
void settleDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The eight instruction words joined as the Instructions button joins them, as the text
// area holds them (each carriage return a paragraph break).
QString joinedWords()
{
    using namespace LanguageModule;
    return QStringList{WordPWHelp1, WordPWHelp2, WordPWHelp3, WordPWHelp4,
                       WordPWHelp5, WordPWHelp6, WordPWHelp7, WordPWHelp8}
        .join(QStringLiteral("\n\n"));
}

QString shownText(const QPlainTextEdit* area)
{
    return area->toPlainText();
}

QString asShown(QString text)
{
    // Turns each carriage return into a newline so DesignText(), whose paragraphs are split by
    // "\r\r", can be compared with the text area's toPlainText(); for example "a\r\rb" becomes
    // "a\n\nb".
    return text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
}
} // namespace

// Closing must do three things: store the window's place, clear VisibleStatusPW and show the
// overlay again. The next Instance() then starts from design values, and the grid colour picked
// before a later close survives the window.
TEST_F(PaletteTest, ClosingStoresThePlaceGivesTheOverlayBackAndEndsTheInstance)
{
    PaletteWindow* pw = PaletteWindow::Instance();
    // Set true first so the test can see close() clear it.
    ControlModule::VisibleStatusPW = true;
    // These changes let the later checks prove that a new instance starts from design values
    // rather than from this one's state.
    qv::SetValue(pw->SliderColor1, 200);
    pw->RGB1VR->setText("12");
    pw->move(300, 210);
    // The overlay is hidden while the palette is open, so seeing it visible after close() shows
    // that closing gave it back.
    ASSERT_FALSE(ControlModule::o->Visible());
    pw->close();
    EXPECT_EQ(ControlModule::PositionPWLeft, 300);
    EXPECT_EQ(ControlModule::PositionPWTop, 210);
    EXPECT_FALSE(ControlModule::VisibleStatusPW);
    EXPECT_TRUE(ControlModule::o->Visible());
    // Without this the closed window may still exist, and Exists() would not yet report false.
    settleDeletes();
    EXPECT_FALSE(PaletteWindow::Exists());

    // A new instance, at the stored place, from the design-time values.
    PaletteWindow* again = PaletteWindow::Instance();
    EXPECT_EQ(again->pos(), QPoint(300, 210));
    // 38 is the design-time value, not the 200 set on the previous instance.
    EXPECT_EQ(again->SliderColor1->value(), 38);
    EXPECT_TRUE(again->RGB1VR->text().isEmpty());
    EXPECT_EQ(again->ColorSelect1, qRgb(0, 0, 0));
    EXPECT_FALSE(ControlModule::o->Visible());

    // The colour picked stays the grid colour after the window has gone.
    qv::SetValue(again->SliderSaturation, 511);
    qv::SetValue(again->SliderLuminosity, 511);
    qv::SetValue(again->SliderColor1, 0);
    // Calls the press handler directly with canvas coordinates instead of sending a mouse event.
    again->Canvas1_MouseDown(5, 5);
    again->close();
    EXPECT_EQ(ControlModule::GridColor, qRgb(255, 0, 0));
    // Each test ends by checking that the fixture's unhandled list stayed empty.
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(PaletteTest, MinimiseShowsTheOverlayRestoreHidesItAtTheLastClosedPlace)
{
    PaletteWindow* pw = PaletteWindow::Instance();
    ControlModule::VisibleStatusPW = true;
    pw->move(400, 300); // moved by the user; the place is stored only at close
    pw->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(ControlModule::VisibleStatusPW);
    EXPECT_TRUE(ControlModule::o->Visible());
    // Still 100, the value stored before this test, not the 400 of the move.
    EXPECT_EQ(ControlModule::PositionPWLeft, 100);

    // Restore un-minimises the window and puts it back at the stored place (100, 100), not at the
    // unstored (400, 300).
    pw->Restore();
    EXPECT_FALSE(pw->windowState() & Qt::WindowMinimized);
    EXPECT_TRUE(ControlModule::VisibleStatusPW);
    EXPECT_FALSE(ControlModule::o->Visible());
    EXPECT_EQ(pw->pos(), QPoint(100, 100));

    // On a window that is not minimised the restore operation does nothing.
    ControlModule::VisibleStatusPW = false;
    pw->Restore();
    EXPECT_FALSE(ControlModule::VisibleStatusPW);
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(PaletteTest, MouseOverTheWindowGivesTheArrowPointer)
{
    PaletteWindow* pw = PaletteWindow::Instance();
    // Only one override cursor is pushed, so overrideCursor() returning nullptr shows that the
    // release handler removed it; the same is then checked for the enter handler.
    QGuiApplication::setOverrideCursor(Qt::SizeAllCursor);
    QTest::mouseRelease(pw, Qt::LeftButton, {}, QPoint(640, 10));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    QGuiApplication::setOverrideCursor(Qt::SizeAllCursor);
    pw->Event_MouseEnter();
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    // The window's press handler reports false for a press at the same point.
    EXPECT_FALSE(pw->Event_MouseDown(640, 10));
}

TEST_F(PaletteTest, ControlWindowMinimiseAndRestoreFollowTheShownFlags)
{
    PaletteWindow* pw = PaletteWindow::Instance();
    ControlModule::VisibleStatusPW = true;
    pw->HelpPaletteBttn->click(); // shows the instructions, flag true
    PaletteHelpWindow* help = PaletteHelpWindow::Existing();
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(help->isVisible());
    // The control window already exists after Launch(), so Existing() is not expected to be null
    // here.
    ControlWindow* cw = ControlWindow::Existing();

    // Minimising the control window hides both palette windows but leaves VisibleStatusPH true,
    // and restoring uses that flag to decide what to show again.
    cw->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(pw->isVisible());
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(ControlModule::VisibleStatusPH);
    cw->setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(pw->isVisible());
    EXPECT_TRUE(help->isVisible());

    // Hidden by its own button: restoring the control window leaves it hidden.
    pw->HelpPaletteBttn->click();
    EXPECT_FALSE(ControlModule::VisibleStatusPH);
    cw->setWindowState(Qt::WindowMinimized);
    cw->setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(help->isVisible());

    // Closed windows are not made again just to be hidden or shown.
    pw->close();
    help->close();
    settleDeletes();
    cw->setWindowState(Qt::WindowMinimized);
    cw->setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(PaletteWindow::Exists());
    EXPECT_FALSE(PaletteHelpWindow::Exists());
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(PaletteTest, InstructionsInEnglishToggleTheHelpWindowWithItsDesignText)
{
    // English is applied first, so the title and the text come from the design text, not from the
    // eight words.
    LanguageModule::LanguageEnglish();
    PaletteWindow* pw = PaletteWindow::Instance();
    pw->HelpPaletteBttn->click();
    PaletteHelpWindow* help = PaletteHelpWindow::Existing();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_TRUE(ControlModule::VisibleStatusPH);
    // These are the instructions window's default place and size.
    EXPECT_EQ(help->pos(), QPoint(100, 100));
    EXPECT_EQ(help->size(), QSize(600, 468));
    EXPECT_EQ(help->windowTitle(), "Quorvane Color Palette Creator Instructions");
    // The design text goes through asShown because the area holds its carriage returns as
    // paragraph breaks.
    EXPECT_EQ(shownText(help->PWInstructions), asShown(PaletteHelpWindow::DesignText()));
    EXPECT_TRUE(help->PWInstructions->isReadOnly());

    // A second click on the same button hides the instructions again and leaves the palette shown.
    pw->HelpPaletteBttn->click();
    EXPECT_FALSE(help->isVisible());
    EXPECT_FALSE(ControlModule::VisibleStatusPH);
    EXPECT_TRUE(pw->isVisible());
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(PaletteTest, InstructionsInAnotherLanguageTakeTheEightWords)
{
    // No table has run: the setting is empty, which is not English.
    ASSERT_TRUE(LanguageModule::LanguageSetting.isEmpty());
    PaletteWindow* pw = PaletteWindow::Instance();
    pw->HelpPaletteBttn->click();
    PaletteHelpWindow* help = PaletteHelpWindow::Existing();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // With no English setting, the area holds the eight words joined by blank lines instead of the
    // design text.
    EXPECT_EQ(shownText(help->PWInstructions), joinedWords());
    EXPECT_TRUE(pw->isVisible()); // re-applying the language does not hide the palette
    EXPECT_TRUE(ControlModule::VisibleStatusPH);
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(PaletteTest, TheInstructionsWindowKeepsItsPlaceAndFlag)
{
    // Set before Instance(), so the window is placed from these values when it is made.
    ControlModule::PositionPHLeft = 220;
    ControlModule::PositionPHTop = 130;
    PaletteHelpWindow* help = PaletteHelpWindow::Instance();
    EXPECT_FALSE(help->isVisible()); // made hidden
    EXPECT_EQ(help->pos(), QPoint(220, 130));
    // A second Instance() returns the same window rather than making another.
    EXPECT_EQ(PaletteHelpWindow::Instance(), help);
    // The design text has eight paragraphs separated by "\r\r"; the first and last are checked.
    const QStringList paragraphs = PaletteHelpWindow::DesignText().split(QStringLiteral("\r\r"));
    ASSERT_EQ(paragraphs.size(), 8);
    EXPECT_EQ(paragraphs[0], "QUORVANE \"GOLDEN RATIO\" COLOR PALETTE INSTRUCTIONS");
    EXPECT_TRUE(paragraphs[7].endsWith("by clicking on the Save Palette button.  You can then open the image in "
                                       "other programs."));

    // A larger window leaves the text area where it is.
    help->show();
    // After a resize to 800 by 700, the text area keeps its design rectangle; nothing stretches
    // it.
    help->resize(800, 700);
    EXPECT_EQ(help->PWInstructions->geometry(), QRect(9, 14, 582, 446));

    // The flag is cleared while the window is minimised, so the return to the normal state must be
    // what sets it true again.
    help->setWindowState(Qt::WindowMinimized);
    ControlModule::VisibleStatusPH = false;
    help->setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(ControlModule::VisibleStatusPH); // back from minimised

    // The place is taken at close(); once the old window is deleted, a new Instance() opens there.
    help->move(250, 170);
    help->close();
    EXPECT_EQ(ControlModule::PositionPHLeft, 250);
    EXPECT_EQ(ControlModule::PositionPHTop, 170);
    EXPECT_FALSE(ControlModule::VisibleStatusPH);
    settleDeletes();
    EXPECT_FALSE(PaletteHelpWindow::Exists());
    EXPECT_EQ(PaletteHelpWindow::Instance()->pos(), QPoint(250, 170));
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(PaletteTest, TheEnglishTableFindsEveryTargetOfBothWindows)
{
    PaletteWindow* pw = PaletteWindow::Instance();
    PaletteHelpWindow* help = PaletteHelpWindow::Instance();
    // FindTable looks a table up by name; null means no English table is registered.
    const LanguageModule::LanguageTable* table = LanguageModule::FindTable(QStringLiteral("English"));
    ASSERT_NE(table, nullptr);
    int paletteSteps = 0, helpSteps = 0;
    // Only steps owned by the two palette windows are checked and counted; a step with an empty
    // name sets that window's title.
    for (const LanguageModule::LanguageStep& step : table->steps) {
        QWidget* window = nullptr;
        if (step.owner == QLatin1String("PaletteWindow")) {
            window = pw;
            ++paletteSteps;
        } else if (step.owner == QLatin1String("PaletteHelpWindow")) {
            window = help;
            ++helpSteps;
        } else {
            continue;
        }
        if (step.name.isEmpty())
            continue; // the window's own title
        // FindControl resolves the step's name within the window, so a null target means the table
        // names a control that the window does not have.
        QObject* target = LanguageModule::FindControl(window, step.name);
        ASSERT_NE(target, nullptr) << step.owner.toStdString() << "." << step.name.toStdString();
        // "caption" steps must land on buttons and "text" steps on labels.
        if (step.property == QLatin1String("caption")) {
            EXPECT_NE(qobject_cast<QAbstractButton*>(target), nullptr) << step.name.toStdString();
        }
        if (step.property == QLatin1String("text")) {
            EXPECT_NE(qobject_cast<QLabel*>(target), nullptr) << step.name.toStdString();
        }
    }
    EXPECT_EQ(paletteSteps, 37); // 26 texts and captions, 11 tooltips
    EXPECT_EQ(helpSteps, 1);     // the title

    // Applying the whole table with both windows open reaches every one of them.
    LanguageModule::LanguageEnglish();
    EXPECT_TRUE(unhandled.empty());
    EXPECT_EQ(pw->PWCanvasHSV->text(), "Phi Ratio HSV Colors");
    EXPECT_EQ(pw->HelpPaletteBttn->toolTip(), "Instructions for using the Quorvane Color Palette Creator.");
    EXPECT_EQ(pw->Canvas1->toolTip(),
              "Click on any color on the palette to display its RGB Color values and apply that color to the grid.");
    EXPECT_EQ(pw->SliderPhi618->toolTip(), pw->PWHue0618Text->toolTip()); // not translated: the design tooltip
    EXPECT_EQ(pw->windowTitle(), "Quorvane Color Palette Creator");
    EXPECT_EQ(pw->StaticText7->text(), "2.618 of 1:2");
    EXPECT_EQ(help->windowTitle(), "Quorvane Color Palette Creator Instructions");
    // The read-outs show their captions until the palette is computed again.
    EXPECT_EQ(pw->RGBColor618->text(), "Color 0.618");
    qv::SetValue(pw->SliderColor2, 100);
    EXPECT_EQ(pw->RGBColor1->text(), "230 208 023");
}

TEST_F(PaletteTest, AWindowMadeAfterALanguageSwitchTakesItsTextsAndShowsNumbers)
{
    LanguageModule::LanguageEnglish();
    // Applying a language with no palette open does not create one.
    ASSERT_FALSE(PaletteWindow::Exists()); // no window is made just to be translated
    PaletteWindow* pw = PaletteWindow::Instance();
    // The new window takes the English table's texts and tooltips when it is made.
    EXPECT_EQ(pw->PWCanvasInverse->text(), "Inverse complimentary Colors");
    EXPECT_EQ(pw->CanvasColorSelect1->toolTip(), "This color is based on the RGB values entered for Color 1.");
    EXPECT_EQ(pw->RGBColor2618->text(), "230 208 023"); // computed after the texts were applied
    EXPECT_TRUE(unhandled.empty());
}
