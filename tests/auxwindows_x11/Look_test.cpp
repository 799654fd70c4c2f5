/*
 * Launches the program sized to the primary screen and checks pictures read back from the real
 * display. One test shows each auxiliary window in turn at the same spot and expects a grab of its
 * frame to hold more than eight colours. The other sets up the control window, a red grid and a
 * border, presses the support window's screenshot button, and inspects the clipboard image for its
 * size, red grid pixels and palette colours.
 */
#include "support/Screen.h"
// The auxiliary windows on a real display, and the support screenshot taken from the real
// screen. Set QV_SHOT_DIR to keep the pictures.
#include "support/Fixture.h"

#include "app/ControlModule.h"
#include "controlwindow/ControlWindow.h"
#include "localisation/LanguageModule.h"
#include "overlay/MyOverlay.h"
#include "platform/Seams.h"
#include "util/Notify.h"
#include "windows/AboutBox.h"
#include "windows/ScreenScalingWindow.h"
#include "windows/SupportWindow.h"
#include "windows/ZoomWindow.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QScreen>
#include <set>

namespace {

void settle(int ms = 400)
{
    SettleEvents(ms);
}

// Waits first, so a move or raise made just before has had time to reach the screen. It then reads
// the window's frame geometry, which includes the title bar and frame, from the real screen under
// the given name.
QImage grab(QWidget* w, const QString& name)
{
    settle();
    return GrabScreen(w->frameGeometry(), name);
}


class AuxLook : public ProgramTest {
protected:
    // Clears any dialogs set through the seam before the base teardown, so none carries into the
    // next test.
    void TearDown() override
    {
        platform::SetDialogsForTest(nullptr);
        ProgramTest::TearDown();
    }
};

} // namespace

TEST_F(AuxLook, EachWindowShowsItsControls)
{
    Launch(QGuiApplication::primaryScreen()->size());
    QWidget* windows[] = {AboutBox::Instance(), ZoomWindow::Instance(), ScreenScalingWindow::Instance(),
                          SupportWindow::Instance()};
    const char* names[] = {"aboutbox", "zoomwindow", "screenscaling", "supportwindow"};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(names[k]);
        // Every window is placed at the same spot and raised, then hidden at the end of its turn,
        // so none covers the next one's picture.
        windows[k]->move(300, 60);
        windows[k]->raise();
        const QImage shot = grab(windows[k], QString::fromLatin1(names[k]));
        ASSERT_FALSE(shot.isNull());
        EXPECT_GE(shot.width(), windows[k]->width());
        EXPECT_GE(shot.height(), windows[k]->height());
        EXPECT_GT(CountColours(shot), 8); // texts and buttons drawn, not a blank face
        windows[k]->hide();
    }
}

TEST_F(AuxLook, SupportScreenshotHoldsGridAndPaletteFromTheRealScreen)
{
    Launch(QGuiApplication::primaryScreen()->size());
    ControlWindow* cw = ControlWindow::Instance();
    for (QComboBox* box : {cw->CWAspect, cw->CWAxisH, cw->CWAxisV, cw->CWBorderType})
        qv::RunHandler(box);
    qv::SetText(cw->CWBorder, QStringLiteral("20"));
    MyOverlay& o = Overlay();
    ControlModule::GridColor = qRgb(255, 0, 0);
    o.Move(700, 300);
    o.RedrawGrid();
    cw->SetLeft(40);
    cw->SetTop(40);
    SupportWindow* sw = SupportWindow::Instance();
    sw->move(800, 600); // clear of the rectangle
    settle();
    // The border type must not already be the no-border word, or the closing check could not tell
    // whether the screenshot left it switched.
    const QString kept = ControlModule::BorderType;
    ASSERT_NE(kept, LanguageModule::WordNoBorder);

    sw->ScreenshotBttn_Action();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasImage());
    // Converting to RGB32 makes every pixel opaque, so pixel() can be compared directly with qRgb
    // values.
    const QImage shot = qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_RGB32);
    const double scale = QGuiApplication::primaryScreen()->devicePixelRatio();
    // The picture runs from the control window's corner at (40, 40) to the overlay's far corner.
    // An overlay of 364 by 240 at (700, 300) gives 1024 by 500, or 2048 by 1000 at a device pixel
    // ratio of 2.
    const QRect both(40, 40, 700 + o.Width() - 40, 300 + o.Height() - 40);
    EXPECT_EQ(shot.size(), (QSizeF(both.size()) * scale).toSize());
    const QString dir = qEnvironmentVariable("QV_SHOT_DIR");
    if (!dir.isEmpty())
        shot.save(dir + QStringLiteral("/support-screenshot.png"));

    // The grid's red lines are in the picture where the overlay stood; the palette too.
    int red = 0;
    for (int y = 300 - 40; y < shot.height(); ++y)
        for (int x = 700 - 40; x < shot.width(); ++x)
            if (shot.pixel(x, y) == qRgb(255, 0, 0))
                ++red;
    EXPECT_GT(red, 100);
    // The control window sits at the picture's origin, so its own area is the top-left copy.
    EXPECT_GT(CountColours(shot.copy(0, 0, cw->width(), cw->height())), 8);
    EXPECT_EQ(ControlModule::BorderType, kept);
    EXPECT_TRUE(unhandled.empty());
}
