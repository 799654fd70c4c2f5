// The control palette's window events: its single instance and opening steps, closing,
// minimising and restoring, the palette-mode heights and the mouse over the window.
#include "support/Fixture.h"

#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "overlay/MyOverlay.h"
#include "platform/OverlayWindow.h"
#include "platform/Seams.h"
#include "util/Notify.h"
#include "windows/DataWindow.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QToolButton>
#include <QCursor>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

namespace {

class WindowEvents : public ProgramTest {
protected:
    void TearDown() override
    {
        ControlWindow::OpenStepProbe = nullptr;
        ProgramTest::TearDown();
    }
    ControlWindow* cw() { return ControlWindow::Existing(); }
};

// Closes the window from inside the program's event loop and answers the loop's exit code
// (99 when closing did not quit).
int closeInEventLoop(ControlWindow* w)
{
    QTimer::singleShot(0, w, [w] { w->close(); });
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guard.start(5000);
    const int code = QApplication::exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}

int controlWindowsAlive()
{
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<ControlWindow*>(w))
            ++n;
    return n;
}

TEST_F(WindowEvents, TheInstanceIsRegisteredBeforeItsOpeningStepsRun)
{
    int probes = 0;
    ControlWindow* seenExisting = nullptr;
    ControlWindow* seenFromAccessor = nullptr;
    ControlWindow::OpenStepProbe = [&](ControlWindow* self) {
        ++probes;
        seenExisting = ControlWindow::Existing();
        seenFromAccessor = ControlWindow::Instance(); // must not make a second window
        EXPECT_EQ(seenExisting, self);
    };
    // Start-up reaches the window from inside the settings load.
    Launch();
    ASSERT_TRUE(ControlWindow::Exists());
    EXPECT_EQ(probes, 1);
    EXPECT_EQ(seenExisting, cw());
    EXPECT_EQ(seenFromAccessor, cw());
    EXPECT_EQ(ControlWindow::Instance(), cw());
    EXPECT_EQ(controlWindowsAlive(), 1);
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(WindowEvents, OpeningFillsTheOptionListsClosesTheSplashAndCentresTheWindow)
{
    Launch(QSize(1440, 900));
    ControlWindow* w = cw();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(ControlModule::SplashO->isVisible());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Quorvane Pro");
    EXPECT_EQ(w->Width(), 190);
    EXPECT_EQ(w->Height(), 277);
    EXPECT_EQ(w->Left(), 625);
    EXPECT_EQ(w->Top(), 311); // 311.5 cut, not rounded

    // The menu bar stands in this window, above the tab panel.
    QMenuBar* bar = w->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->parentWidget(), w);
    EXPECT_EQ(w->TabPanel->y(), w->MenuBarHeight());

    struct Rows {
        QComboBox* box;
        int count;
        QString first, last;
    };
    const Rows lists[] = {
        {w->CWAxisH, 5, "Top", "None"},          {w->CWAxisV, 5, "Left", "None"},
        {w->CWBorderType, 6, "Line/Light", "No Border"}, {w->CWProgressionH, 2, "Inward", "Outward"},
        {w->CWProgressionV, 2, "Inward", "Outward"},     {w->CWOrientation, 2, "Landscape", "Portrait"},
        {w->CWAspect, 16, "Variable", "User"},   {w->CWRatio, 13, "Phi", "User"},
        {w->CWShape, 9, "Rectangle", "Price-Time"},
    };
    for (const Rows& r : lists) {
        SCOPED_TRACE(r.box->objectName().toStdString());
        EXPECT_EQ(r.box->count(), r.count);
        EXPECT_EQ(r.box->itemText(0), r.first);
        EXPECT_EQ(r.box->itemText(r.count - 1), r.last);
        EXPECT_EQ(r.box->currentIndex(), 0);
    }
    EXPECT_EQ(w->CWShape->itemText(6), "Face");
    // Opening applied the first rows of the aspect and ratio lists: no fixed aspect, phi.
    EXPECT_EQ(ControlModule::Aspect, 0.0);
    EXPECT_DOUBLE_EQ(ControlModule::Ratio, 1.618033988749895);
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(WindowEvents, PlacementCutsTowardZeroOnAnyScreen)
{
    Launch();
    struct Case {
        int sw, sh, left, top;
    };
    const Case cases[] = {
        {1440, 900, 625, 311},
        {1920, 1080, 865, 401},
        {19, 106, -85, -85}, // -85.5 cut toward zero, not down to -86
        {190, 277, 0, 0},
    };
    for (const Case& c : cases) {
        platform::SetMainScreenSizeForTest(QSize(c.sw, c.sh));
        cw()->Event_Open();
        EXPECT_EQ(cw()->Left(), c.left) << c.sw << "x" << c.sh;
        EXPECT_EQ(cw()->Top(), c.top) << c.sw << "x" << c.sh;
    }
}

TEST_F(WindowEvents, ClosingQuitsWithExitCodeZeroAndTakesTheDataWindowAlong)
{
    Launch();
    DataWindow* dw = DataWindow::Instance();
    dw->show();
    ASSERT_TRUE(dw->isVisible());
    QPointer<ControlWindow> w = cw();
    EXPECT_EQ(closeInEventLoop(w), 0);
    EXPECT_TRUE(ControlModule::ClosingFlag);
    EXPECT_FALSE(dw->isVisible());
    EXPECT_FALSE(ControlModule::o->Visible());
    EXPECT_FALSE(ControlModule::o->isVisible());
    EXPECT_TRUE(w.isNull()); // the window is gone with the close
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(WindowEvents, ClosingWithTheDataWindowHiddenKeepsItHidden)
{
    Launch();
    ControlModule::VisibleStatusDW = false;
    EXPECT_EQ(closeInEventLoop(cw()), 0);
    EXPECT_TRUE(!DataWindow::Exists() || !DataWindow::Existing()->isVisible());
    EXPECT_FALSE(ControlModule::o->Visible());
}

TEST_F(WindowEvents, MinimiseHidesOverlayAndWindowsRestoreBringsBackExactlyThoseMeantToShow)
{
    Launch();
    ControlWindow* w = cw();
    // The data window is open.
    ControlModule::VisibleStatusDW = true;
    DataWindow::Instance()->show();

    w->setWindowState(Qt::WindowMinimized);
    EXPECT_FALSE(ControlModule::o->Visible());
    EXPECT_FALSE(DataWindow::Instance()->isVisible());
    EXPECT_TRUE(ControlModule::VisibleStatusDW); // the flags stay

    w->setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(ControlModule::o->Visible());
    EXPECT_TRUE(DataWindow::Instance()->isVisible());
    EXPECT_FALSE(w->windowState() & Qt::WindowMinimized);

    // Now with the data window closed: it stays closed after a restore.
    ControlModule::VisibleStatusDW = false;
    DataWindow::Instance()->hide();
    w->setWindowState(Qt::WindowMinimized);
    w->setWindowState(Qt::WindowNoState);
    EXPECT_FALSE(DataWindow::Instance()->isVisible());
    EXPECT_TRUE(ControlModule::o->Visible());
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(WindowEvents, MaximiseActsAsRestoreAndLeavesTheWindowNormal)
{
    Launch();
    ControlWindow* w = cw();
    w->setWindowState(Qt::WindowMinimized);
    ASSERT_FALSE(ControlModule::o->Visible());
    w->setWindowState(Qt::WindowMaximized);
    EXPECT_TRUE(ControlModule::o->Visible());
    EXPECT_FALSE(w->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized));
    EXPECT_EQ(w->Height(), 277);
}

TEST_F(WindowEvents, PaletteModeHeightsCutTheControlsPageAtItsSections)
{
    Launch();
    ControlWindow* w = cw();
    struct Case {
        const char* mode;
        int height;
        QWidget* lastButton; // its bottom edge is the window's lower edge
        QWidget* nextCaption; // begins 4 pixels above the lower edge, or none
    };
    const Case cases[] = {
        {"Basic", 277, w->CWTransparencyBttn, w->CWClickText1},
        {"advanced", 421, w->CWBorderTypeBttn, w->CWClickText11},
        {"Expert", 539, w->CWProgressionVBttn, w->CWClickText111},
        {"ICONS", 672, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(ControlWindow::PaletteModeHeight(c.mode), c.height);
        w->SetHeight(c.height);
        EXPECT_EQ(w->Height(), c.height);
        EXPECT_EQ(w->TabPanel->height(), c.height);
        EXPECT_EQ(w->TabPanel->width(), 190);
        EXPECT_EQ(w->Width(), 190);
        if (c.lastButton) {
            EXPECT_EQ(c.lastButton->geometry().bottom() + 1, c.height);
            EXPECT_EQ(c.nextCaption->y(), c.height - 4);
        }
    }
    // The preset panel ends inside the tallest mode only.
    EXPECT_LE(w->PsBttnAOT->geometry().bottom() + 1, 672);
    EXPECT_GT(w->PsBttnPhi->y(), ControlWindow::PaletteModeHeight("Expert"));
    EXPECT_EQ(ControlWindow::PaletteModeHeight("Wide"), 0);
    // The design limits hold for any height asked for.
    w->SetHeight(900);
    EXPECT_EQ(w->Height(), 672);
}

TEST_F(WindowEvents, TheMouseOverTheWindowRestoresTheStandardPointer)
{
    Launch();
    ControlWindow* w = cw();
    QGuiApplication::setOverrideCursor(QCursor(Qt::SizeAllCursor));
    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(w, &move);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);

    QGuiApplication::changeOverrideCursor(QCursor(Qt::OpenHandCursor));
    EXPECT_FALSE(w->Event_MouseDown(3, 3)); // the press is not claimed
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::ArrowCursor);
    while (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

TEST_F(WindowEvents, CodeWritesReachTheBoundChangeHandlersOnAnyPage)
{
    Launch();
    ControlWindow* w = cw();
    // The Basic mode hides the shape row and the Options page is not shown; both still work.
    w->SetHeight(ControlWindow::kBasicHeight);
    qv::SetText(w->CWLineCountH, QStringLiteral("5"));
    EXPECT_EQ(ControlModule::LineCountH, 5);
    qv::SetText(w->CWRatio, QStringLiteral("Sq Root 2"));
    EXPECT_DOUBLE_EQ(ControlModule::Ratio, 1.4142135623730951);
    qv::SetValue(w->CWTransparency, 40);
    EXPECT_DOUBLE_EQ(ControlModule::o->Alpha(), 0.4);
    EXPECT_TRUE(unhandled.empty());
}

} // namespace
