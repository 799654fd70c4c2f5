// Showing and hiding the data window: the border band, the unit, the shown state.
#include "support/Fixture.h"

#include "Support.h"
#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "util/Notify.h"
#include "util/Numbers.h"
#include "windows/DataWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// Where the grid is on the screen and how big it is.
struct GridPlace {
    // Left and top are the screen position of the grid's top-left corner, that is the overlay's
    // corner plus the border; width and height are the grid's own size.
    Integer left, top, width, height;
    // The defaulted comparison lets EXPECT_EQ compare two places at once, and the printer below
    // makes a failure read as "left,top widthxheight".
    bool operator==(const GridPlace&) const = default;
};

std::ostream& operator<<(std::ostream& os, const GridPlace& g)
{
    return os << g.left << "," << g.top << " " << g.width << "x" << g.height;
}

GridPlace gridPlace()
{
    using namespace ControlModule;
    // The overlay is moved and resized when the border changes. This sum is unchanged only if the
    // overlay's corner moves by exactly the opposite of the border's change.
    return {o->Left() + Border, o->Top() + Border, GridWidth, GridHeight};
}

class Toggle : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        Launch();
        lines::SettleBoxes();
        cw = ControlWindow::Instance();
        dw = DataWindow::Instance();
    }
    void setBorder(Integer px) { qv::SetText(cw->CWBorder, QString::number(px)); }

    ControlWindow* cw = nullptr;
    DataWindow* dw = nullptr;
};

} // namespace

// Each border b is shown and hidden once. Take b = 10: showing makes Border 28 and stores 10 in
// BorderHold. The overlay grows to GridWidth + 56, and its left edge moves 18 pixels left, so the
// grid stays put. For 28 and 40 the border is kept as it is.
TEST_F(Toggle, ShowWidensTheBorderToAtLeast28AndHideRestoresIt)
{
    using namespace ControlModule;
    const Integer borders[] = {10, 0, 27, 28, 40, 3};
    for (Integer b : borders) {
        setBorder(b);
        ASSERT_EQ(Border, b);
        const GridPlace before = gridPlace();

        // DataWindowOpenSub toggles: the first call shows the window, the second hides it again.
        DataWindowOpenSub();
        EXPECT_EQ(Border, std::max<Integer>(b, 28)) << b;
        EXPECT_EQ(BorderHold, b) << b;
        EXPECT_EQ(GridXYOrigin, Border) << b;
        EXPECT_TRUE(dw->isVisible()) << b;
        EXPECT_TRUE(VisibleStatusDW) << b;
        EXPECT_EQ(gridPlace(), before) << b;
        EXPECT_EQ(o->Width(), GridWidth + 2 * Border) << b;
        EXPECT_EQ(o->Height(), GridHeight + 2 * Border) << b;

        DataWindowOpenSub();
        EXPECT_EQ(Border, b) << b;
        // Hiding also writes the restored border back into the control window's border box, read
        // here by its leading number.
        EXPECT_EQ(qv::LeadingNumber(cw->CWBorder->text()), double(b)) << b;
        EXPECT_FALSE(dw->isVisible()) << b;
        EXPECT_FALSE(VisibleStatusDW) << b;
        EXPECT_EQ(gridPlace(), before) << b;
        EXPECT_EQ(o->Width(), GridWidth + 2 * b) << b;
    }
    EXPECT_TRUE(unhandled.empty());
}

// Hiding gives back BorderHold, the value taken at showing. The 60 typed while the window was
// shown is lost, and the grid ends where it began.
TEST_F(Toggle, HidingGivesBackTheBorderKeptWhenShownWhateverItBecameMeanwhile)
{
    setBorder(10);
    const GridPlace before = gridPlace();
    ControlModule::DataWindowOpenSub();
    setBorder(60);
    ASSERT_EQ(ControlModule::Border, 60);
    ControlModule::DataWindowOpenSub();
    EXPECT_EQ(ControlModule::Border, 10);
    EXPECT_EQ(gridPlace(), before);
}

// Percent is chosen first and the pixel word is then changed. Showing must check button 0 and set
// DisplayChoice to the new word. It must also re-list the Y lines in pixels.
TEST_F(Toggle, ShowingAlwaysSelectsPixelsInTheCurrentLanguage)
{
    lines::Install();
    dw->DisplayModeBttn(1)->click();
    ASSERT_EQ(dw->DisplayChoice, LanguageModule::WordPercent);
    LanguageModule::WordPixels = QStringLiteral("Píxeles");

    ControlModule::DataWindowOpenSub();
    EXPECT_EQ(dw->DisplayChoice, QStringLiteral("Píxeles"));
    EXPECT_TRUE(dw->DisplayModeBttn(0)->isChecked());
    EXPECT_FALSE(dw->DisplayModeBttn(1)->isChecked());
    EXPECT_EQ(dw->DWCoordinatesY->text(), QStringLiteral("76  124  200  "));
}

// While ClosingFlag is set the toggle changes nothing either way. A hidden window stays hidden
// with border 10, and a shown window stays shown with border 28.
TEST_F(Toggle, DoesNothingWhileTheProgramCloses)
{
    using namespace ControlModule;
    setBorder(10);
    ClosingFlag = true;
    DataWindowOpenSub();
    EXPECT_FALSE(dw->isVisible());
    EXPECT_EQ(Border, 10);
    EXPECT_FALSE(VisibleStatusDW);

    ClosingFlag = false;
    DataWindowOpenSub();
    ClosingFlag = true;
    DataWindowOpenSub();
    EXPECT_TRUE(dw->isVisible());
    EXPECT_EQ(Border, 28);
}

// The close button goes through the toggle. The border returns to 10, the shown state clears, and
// the window's position is stored. Once the window is deleted, the next toggle builds a new one at
// that position with pixels chosen and an empty user height.
TEST_F(Toggle, CloseButtonHidesThroughTheToggleThenTheNextWindowOpensWhereItWas)
{
    using namespace ControlModule;
    setBorder(10);
    DataWindowOpenSub();
    dw->move(321, 234);
    dw->DWUserHeight->setText(QStringLiteral("500"));
    dw->DisplayModeBttn(2)->click();

    dw->close();
    EXPECT_EQ(Border, 10);
    EXPECT_FALSE(VisibleStatusDW);
    EXPECT_EQ(PositionDWLeft, 321);
    EXPECT_EQ(PositionDWTop, 234);
    // This runs the pending deferred deletion, so that Exists() reports the closed window as gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(DataWindow::Exists());

    DataWindowOpenSub();
    DataWindow* again = DataWindow::Instance();
    EXPECT_TRUE(again->isVisible());
    EXPECT_EQ(again->pos(), QPoint(321, 234));
    EXPECT_EQ(again->DisplayChoice, LanguageModule::WordPixels);
    EXPECT_TRUE(again->DisplayModeBttn(0)->isChecked());
    EXPECT_TRUE(again->DWUserHeight->text().isEmpty());
    EXPECT_EQ(Border, 28);
    EXPECT_TRUE(unhandled.empty());
}

// A hide and a show keep the same instance, so the text typed into the user width survives.
TEST_F(Toggle, HidingAndShowingKeepsTheProjectSizes)
{
    ControlModule::DataWindowOpenSub();
    qv::SetText(dw->DWUserWidth, QStringLiteral("42"));
    ControlModule::DataWindowOpenSub();
    ControlModule::DataWindowOpenSub();
    EXPECT_EQ(DataWindow::Instance(), dw);
    EXPECT_EQ(dw->DWUserWidth->text(), QStringLiteral("42"));
}

// Minimising clears VisibleStatusDW, and maximising sets it. Returning to the normal state leaves
// the flag as it was and moves the window to the stored position.
TEST_F(Toggle, MinimiseMaximiseAndRestoreOfTheWindow)
{
    using namespace ControlModule;
    DataWindowOpenSub();
    PositionDWLeft = 150;
    PositionDWTop = 160;
    dw->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(VisibleStatusDW);
    dw->setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(VisibleStatusDW); // restoring leaves the state alone
    EXPECT_EQ(dw->pos(), QPoint(150, 160));
    dw->setWindowState(Qt::WindowMaximized);
    EXPECT_TRUE(VisibleStatusDW);
}
