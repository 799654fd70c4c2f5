/*
 * Tests start-up placement and the launch sequence. Two pure functions place the first overlay and
 * the splash banner on a screen of given size; launches through the fixture then check the
 * overlay, the reset state, the splash and the control window. The last test checks that closing
 * the control window ends the event loop.
 */
#include "support/Fixture.h"

#include "app/ControlModule.h"
#include "app/QuorvaneVelora.h"
#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "app/StoredPictures.h"

#include <QTimer>

TEST(FirstOverlayPlacement, CentresThenShiftsRightCuttingTowardZero)
{
    struct Case {
        int sw, sh, left, top;
    };
    // The table follows left = (sw - 348) / 2 + 309 and top = (sh - 224) / 2, each half cut toward
    // zero: for 300 x 100, (300 - 348) / 2 = -24 gives left 285, and (100 - 224) / 2 = -62 gives
    // top -62.
    const Case cases[] = {
        {1440, 900, 855, 338},
        {1441, 901, 855, 338}, // 546.5 and 338.5 are cut to 546 and 338
        {347, 224, 309, 0},    // -0.5 is cut toward zero, to 0
        {300, 100, 285, -62},  // x = -24
        {0, 0, 135, -112},
        {1, 1, 136, -111},     // -173.5 cut toward zero to -173
    };
    for (const Case& c : cases) {
        const QRect r = FirstOverlayPlacement(c.sw, c.sh);
        EXPECT_EQ(r.left(), c.left) << c.sw << "x" << c.sh;
        EXPECT_EQ(r.top(), c.top) << c.sw << "x" << c.sh;
        EXPECT_EQ(r.size(), QSize(348, 224));
    }
}

TEST(SplashPlacement, CentresTheBanner)
{
    EXPECT_EQ(SplashPlacement(1440, 900, 600, 300), QRect(420, 300, 600, 300));
    // A screen smaller than the banner gives -0.5 on each axis, cut toward zero to 0.
    EXPECT_EQ(SplashPlacement(599, 299, 600, 300), QRect(0, 0, 600, 300));
}

class Startup : public ProgramTest {};

TEST_F(Startup, OpenEventMakesOverlayLoadsDefaultsAndClosesSplash)
{
    Launch(QSize(1440, 900));
    ASSERT_NE(ControlModule::o, nullptr);
    EXPECT_EQ(ControlModule::o->Left(), 855);
    EXPECT_EQ(ControlModule::o->Top(), 338);
    EXPECT_TRUE(ControlModule::o->Visible());
    // The built-in reset ran: grid 324 x 200 with no border.
    EXPECT_EQ(ControlModule::o->Width(), 324);
    EXPECT_EQ(ControlModule::o->Height(), 200);
    // LineCountH and GridColor differ from the built-in table of the defaults test, so they show
    // that the launch's reset, not the built-ins, set them.
    EXPECT_EQ(ControlModule::LineCountH, 2);
    EXPECT_EQ(ControlModule::GridColor, 0xFFFF0000u);
    // The state agrees with what the controls show.
    EXPECT_EQ(ControlModule::AxisH, 0);
    EXPECT_EQ(ControlModule::AxisV, 0);
    EXPECT_EQ(ControlModule::Aspect, 0.0);
    EXPECT_EQ(ControlModule::BorderType, LanguageModule::WordLineLight);
    EXPECT_DOUBLE_EQ(ControlModule::Ratio, 1.618033988749895);
    ASSERT_NE(ControlModule::SplashO, nullptr);
    EXPECT_FALSE(ControlModule::SplashO->isVisible());
    ASSERT_TRUE(ControlWindow::Exists());
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(Startup, SplashIsTheBannerCentredOnTheMainScreen)
{
    Launch(QSize(1440, 900));
    const QImage* banner = QVBanner();
    ASSERT_NE(banner, nullptr);
    const QRect at = SplashPlacement(1440, 900, banner->width(), banner->height());
    EXPECT_EQ(QRect(ControlModule::SplashO->Left(), ControlModule::SplashO->Top(), ControlModule::SplashO->Width(),
                    ControlModule::SplashO->Height()),
              at);
    EXPECT_EQ(ControlModule::SplashO->Pict()->size(), banner->size());
}

TEST_F(Startup, TinyScreensStillPlaceEverything)
{
    for (QSize screen : {QSize(0, 0), QSize(1, 1), QSize(347, 100)}) {
        // Each launch starts from fresh state, so the overlay of one screen size cannot stand in
        // for the next.
        ResetProgramState();
        Launch(screen);
        ASSERT_NE(ControlModule::o, nullptr);
        EXPECT_EQ(ControlModule::o->Left(), FirstOverlayPlacement(screen.width(), screen.height()).left());
        EXPECT_TRUE(ControlModule::o->Visible());
    }
    EXPECT_TRUE(unhandled.empty());
}

TEST_F(Startup, ClosingTheControlWindowEndsTheEventLoopWithZeroAndClosesTheOverlay)
{
    Launch();
    // Queued for zero time so the close runs only once exec has started the loop it must end.
    QTimer::singleShot(0, [] { ControlWindow::Instance()->close(); });
    const int code = QCoreApplication::exec();
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(ControlModule::ClosingFlag);
    EXPECT_FALSE(ControlModule::o->isVisible());
}
