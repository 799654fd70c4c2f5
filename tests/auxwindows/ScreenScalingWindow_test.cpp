// The screen scaling window: the reported width, the typed monitor width, and the factor
// that the image capture multiplies in.
#include "Helpers.h"

#include "overlay/MyOverlay.h"
#include "windows/ScreenScalingWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Every test starts from a reported main screen of 1440 x 900, so the screen width box reads 1440
// and the factor starts at 1. dialogs collects the messages and links the windows would show, so
// the tests can read them.
class ScalingTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        platform::SetMainScreenSizeForTest(QSize(1440, 900));
    }
    aux::FakeDialogs dialogs;
};

// The colour is taken from the palette group that matches the field's state, because a disabled
// field draws with the Disabled group. That is the colour the user actually sees.
QColor base(const QLineEdit* field)
{
    return field->palette().color(field->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Base);
}

} // namespace

TEST_F(ScalingTest, LayoutNamesTextsAndPlaces)
{
    ScreenScalingWindow* s = ScreenScalingWindow::Instance();
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(s->windowTitle(), QStringLiteral("Screen Scaling Factor"));
    EXPECT_EQ(s->size(), QSize(328, 159));
    EXPECT_EQ(s->minimumSize(), s->maximumSize());
    EXPECT_FALSE(s->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(s->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(s->windowFlags() & Qt::WindowMinimizeButtonHint);
    // Each row gives an object name, its geometry, the text it shows and whether it is enabled.
    // The rows are listed in the order the window makes its children.
    struct Row {
        const char* name;
        QRect at;
        const char* text;
        bool enabled;
    } rows[] = {
        {"ScreenScalingBox", {227, 83, 81, 22}, "1", false},
        {"ScreenWidthBox", {227, 17, 81, 22}, "1440", false},
        {"ScreenScalingFactorText", {20, 83, 160, 20}, "Screen Scaling Factor", true},
        {"ScreenWidthText", {20, 17, 195, 20}, "Screen Width per Computer's Settings", true},
        {"MonitorWidthBox", {227, 51, 81, 22}, "1440", true},
        {"MonitorWidthText", {20, 51, 195, 20}, "Enter Actual Monitor Screen Width", true},
        {"ScreenScalingOK", {241, 117, 67, 22}, "OK", true},
        {"ScreenScalingCancel", {155, 117, 67, 22}, "Cancel", true},
        {"ScreenScalingHelp", {20, 117, 29, 22}, "?", true},
    };
    // previous holds the widget from the row before. Each widget must be the very next child after
    // it, and since Qt's default focus order follows creation order, this checks the tab order.
    QWidget* previous = nullptr;
    for (const Row& r : rows) {
        auto* w = s->findChild<QWidget*>(QString::fromLatin1(r.name));
        ASSERT_NE(w, nullptr) << r.name;
        EXPECT_EQ(w->geometry(), r.at) << r.name;
        EXPECT_EQ(w->isEnabled(), r.enabled) << r.name;
        QString shown;
        // The shown text is read according to the widget's kind. A widget of none of these kinds
        // gives an empty string, which fails against any row that expects text.
        if (auto* l = qobject_cast<QLabel*>(w))
            shown = l->text();
        else if (auto* e = qobject_cast<QLineEdit*>(w))
            shown = e->text();
        else if (auto* b = qobject_cast<QPushButton*>(w))
            shown = b->text();
        EXPECT_EQ(shown, QString::fromLatin1(r.text)) << r.name;
        if (previous) { // made in tab order
            EXPECT_EQ(s->children().indexOf(previous) + 1, s->children().indexOf(w)) << r.name;
        }
        previous = w;
    }
    // The two computed fields are disabled and grey; only the monitor width field is white and
    // editable.
    EXPECT_EQ(base(s->ScreenScalingBox), QColor(192, 192, 192));
    EXPECT_EQ(base(s->ScreenWidthBox), QColor(192, 192, 192));
    EXPECT_EQ(base(s->MonitorWidthBox), QColor(255, 255, 255));
    EXPECT_TRUE(s->ScreenScalingBox->alignment() & Qt::AlignRight);
    EXPECT_TRUE(s->ScreenScalingOK->isDefault());
    EXPECT_EQ(s->ScreenScalingHelp->toolTip(), ScreenScalingWindow::HelpText());
    EXPECT_TRUE(ScreenScalingWindow::HelpText().startsWith(
        QStringLiteral("This adjusts the Screen Scaling factor used when doing a screen save, copy or print. ")));
    EXPECT_TRUE(ScreenScalingWindow::HelpText().endsWith(
        QStringLiteral("what area of the monitor's screen to use for screen save, copy or print.")));
    // Making the window alone leaves the stored capture factor at 1.
    EXPECT_EQ(ControlModule::ScreenScaling, 1.0);
}

TEST_F(ScalingTest, MonitorWidthsGiveTheShownFactorAndAUsableStoredOne)
{
    ScreenScalingWindow* s = ScreenScalingWindow::Instance();
    // Each case gives the text typed, the factor text expected (null means it is not compared) and
    // the factor stored for capture. The factor is the monitor width divided by the reported 1440,
    // shown to four decimals without a leading zero. For example, 2560 / 1440 = 1.77777 is shown
    // as 1.7778, and 720 / 1440 is shown as .5.
    struct Case {
        const char* monitor;
        const char* shown;
        double stored;
    } cases[] = {
        {"2560", "1.7778", 1.7778}, // the rounded value shown, not 1.777...
        {"1440", "1", 1.0},
        {"2880", "2", 2.0},
        {"720", ".5", 0.5},
        {"2560px", "1.7778", 1.7778},
        {"1920.5", "1.3337", 1.3337},
        {"14400", "10", 10.0},
        {"144", ".1", 0.1},
        // Unusable factors are shown as computed but the capture keeps no correction.
        {"", "", 1.0},
        {"abc", "", 1.0},
        {"0", "", 1.0},
        {"-1440", "-1", 1.0},
        {"143", ".0993", 1.0},
        {"14401", "10.0007", 1.0},
        {"1e300", nullptr, 1.0},
        {"1e999", "0", 1.0},
    };
    // The stored value equals the shown one only from .1 (144) to 10 (14400). Just outside that
    // range, as with 143 giving .0993 and 14401 giving 10.0007, and for an empty, unreadable, zero
    // or negative entry, the stored factor goes back to 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.monitor);
        // From a factor of 3, so that every case changes the factor's text.
        for (const char* text : {"4320", c.monitor}) {
            // setText does not emit textEdited, so the signal is raised by hand to run the
            // window's handler the way typing would.
            s->MonitorWidthBox->setText(QString::fromLatin1(text));
            emit s->MonitorWidthBox->textEdited(s->MonitorWidthBox->text());
        }
        // Every case first moves the factor to 3 (4320 / 1440). This ASSERT proves the handler ran
        // again for the case's own text.
        ASSERT_NE(s->ScreenScalingBox->text(), QStringLiteral("3"));
        if (c.shown) {
            EXPECT_EQ(s->ScreenScalingBox->text(), QString::fromLatin1(c.shown));
        }
        // The comparison is exact, so the stored value must be the rounded figure that is shown,
        // not the full quotient.
        EXPECT_EQ(ControlModule::ScreenScaling, c.stored);
    }
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(ScalingTest, TypingRecomputesAfterEveryKeyAndKeysRecolourTheFields)
{
    ScreenScalingWindow* s = ScreenScalingWindow::Instance();
    s->MonitorWidthBox->selectAll();
    // Deleting all of the text leaves the factor box empty rather than showing 0.
    QTest::keyClick(s->MonitorWidthBox, Qt::Key_Delete);
    EXPECT_EQ(s->ScreenScalingBox->text(), QString());
    // Every key, digits included, turns the two read-only fields a lighter grey.
    EXPECT_EQ(base(s->ScreenScalingBox), QColor(204, 204, 204));
    // The colour change comes from the key press itself, not from the value the key produces.
    EXPECT_EQ(base(s->ScreenWidthBox), QColor(204, 204, 204));
    EXPECT_EQ(base(s->MonitorWidthBox), QColor(255, 255, 255));

    // The factor after each key of 2560: 2 / 1440 = .00139 is shown as .0014, 25 gives .0174, 256
    // gives .1778, and 2560 gives 1.7778.
    const char* after[] = {".0014", ".0174", ".1778", "1.7778"};
    const QString typed = QStringLiteral("2560");
    for (int k = 0; k < typed.size(); ++k) {
        QTest::keyClick(s->MonitorWidthBox, typed.at(k).toLatin1());
        EXPECT_EQ(s->ScreenScalingBox->text(), QString::fromLatin1(after[k])) << k;
    }
    EXPECT_EQ(s->MonitorWidthBox->text(), typed); // no key is taken
    EXPECT_EQ(ControlModule::ScreenScaling, 1.7778);

    // Return and Enter do not recompute or change the factor; they leave both the text and the
    // stored value as they were.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(s->MonitorWidthBox, key);
        EXPECT_EQ(s->ScreenScalingBox->text(), QStringLiteral("1.7778"));
        EXPECT_EQ(ControlModule::ScreenScaling, 1.7778);
    }
    // Both key handlers return false, both for a carriage return and for a digit, so neither
    // handler ever takes a key.
    EXPECT_FALSE(s->MonitorWidthBox_KeyDown(QString(QChar(13))));
    EXPECT_FALSE(s->ScreenScalingBox_KeyDown(QStringLiteral("1")));
}

TEST_F(ScalingTest, OkAndCancelOnlyHideAndTheWindowKeepsItsTexts)
{
    ScreenScalingWindow* s = ScreenScalingWindow::Instance();
    // 2880 / 1440 gives a factor of 2, which the loop checks after each button.
    s->MonitorWidthBox->setText(QStringLiteral("2880"));
    emit s->MonitorWidthBox->textEdited(s->MonitorWidthBox->text());
    // Cancel runs first, then OK. Each button only hides the window, and neither one touches the
    // stored factor.
    for (QPushButton* button : {s->ScreenScalingCancel, s->ScreenScalingOK}) {
        s->show();
        button->click();
        EXPECT_FALSE(s->isVisible());
        EXPECT_EQ(ControlModule::ScreenScaling, 2.0); // Cancel does not undo the typing
    }
    // Shown again: the same window with the same texts; the screen is not read again.
    platform::SetMainScreenSizeForTest(QSize(1920, 1080));
    // Instance() gives back the hidden window rather than a new one.
    EXPECT_EQ(ScreenScalingWindow::Instance(), s);
    s->show();
    // The width still reads 1440 although the test screen is now 1920 wide, because the text set
    // when the window was made is kept.
    EXPECT_EQ(s->ScreenWidthBox->text(), QStringLiteral("1440"));
    EXPECT_EQ(s->MonitorWidthBox->text(), QStringLiteral("2880"));
    EXPECT_EQ(s->ScreenScalingBox->text(), QStringLiteral("2"));
    // A close asked for by the window manager only hides it too.
    s->close();
    // Existing() returns the window without making one. It is still the same object, so the close
    // was turned into a hide.
    EXPECT_EQ(ScreenScalingWindow::Existing(), s);
    EXPECT_FALSE(s->isVisible());
    // Escape is the cancel button.
    s->show();
    s->activateWindow();
    // Escape reaches the window only once it is the active window, so the test waits for that
    // before sending the key.
    ASSERT_TRUE(QTest::qWaitForWindowActive(s));
    QTest::keyClick(s, Qt::Key_Escape);
    EXPECT_FALSE(s->isVisible());
}

TEST_F(ScalingTest, HelpShowsTheHelpTextAndChangesNothing)
{
    ScreenScalingWindow* s = ScreenScalingWindow::Instance();
    // The help button shows exactly one message holding the help text, leaves the window open and
    // leaves the factor at 1.
    s->ScreenScalingHelp->click();
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0], ScreenScalingWindow::HelpText());
    EXPECT_TRUE(s->isVisible());
    EXPECT_EQ(ControlModule::ScreenScaling, 1.0);
}

TEST_F(ScalingTest, TheStoredFactorReachesTheCaptureAndOutlivesAReset)
{
    Launch();
    ScreenScalingWindow* s = ScreenScalingWindow::Instance();
    s->MonitorWidthBox->setText(QStringLiteral("2880"));
    emit s->MonitorWidthBox->textEdited(s->MonitorWidthBox->text());
    ASSERT_EQ(ControlModule::ScreenScaling, 2.0);

    // At a scale of 1, logical and device pixels agree, so only the scaling factor multiplies the
    // rectangle.
    platform::SetMainScreenScaleForTest(1.0);
    MyOverlay& o = Overlay();
    // The overlay is placed at (100, 50) with a size of 300 x 200. With a factor of 2, every value
    // doubles, giving (200, 100, 600, 400).
    o.Move(100, 50);
    ControlModule::OverlayWidth = 300;
    ControlModule::OverlayHeight = 200;
    o.ImageScrape();
    EXPECT_EQ(QRect(int(ControlModule::ImageX), int(ControlModule::ImageY), int(ControlModule::ImageW),
                    int(ControlModule::ImageH)),
              QRect(200, 100, 600, 400));

    // ResetAllSub keeps the screen scaling factor, so the factor outlives the reset.
    ControlModule::ResetAllSub();
    EXPECT_EQ(ControlModule::ScreenScaling, 2.0);
}
