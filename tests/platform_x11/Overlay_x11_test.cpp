// The overlay on a real X server with a compositing manager: what the screen shows.
#include "platform/OverlayWindow.h"

#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace {
// An ordinary window of one colour that counts the clicks it receives.
class Backdrop : public QWidget {
public:
    explicit Backdrop(QColor c) : colour(c)
    {
        setWindowFlag(Qt::FramelessWindowHint);
        setGeometry(100, 100, 400, 300);
    }
    QColor colour;
    int clicks = 0;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour); }
    void mousePressEvent(QMouseEvent*) override { ++clicks; }
};

class ClickCounter : public OverlayWindow {
public:
    using OverlayWindow::OverlayWindow;
    int clicks = 0;

protected:
    bool Event_MouseDown(int, int, int) override
    {
        ++clicks;
        return true;
    }
};

QRgb screenPixel(int x, int y)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, x, y, 1, 1).toImage().pixel(0, 0);
}

void settle()
{
    for (int k = 0; k < 10; ++k) {
        QTest::qWait(50);
        QCoreApplication::processEvents();
    }
}

// A 200 x 100 overlay at (200, 150): white mask (see-through) but for a black band of
// rows 40 to 59 in red, and a grey-238 block at columns 0 to 19.
std::unique_ptr<ClickCounter> makeOverlay()
{
    auto o = std::make_unique<ClickCounter>(200, 150, 200, 100);
    auto pict = std::make_shared<QImage>(200, 100, QImage::Format_RGB32);
    auto mask = std::make_shared<QImage>(200, 100, QImage::Format_RGB32);
    pict->fill(qRgb(255, 0, 0));
    mask->fill(Qt::white);
    for (int y = 40; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
            mask->setPixel(x, y, qRgb(0, 0, 0));
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 20; ++x)
            mask->setPixel(x, y, qRgb(238, 238, 238));
    o->SetPict(pict);
    o->SetMask(mask);
    o->Update();
    o->Show(0);
    return o;
}

int channelDistance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}
} // namespace

TEST(OverlayOnScreen, ShowsThePictureThroughTheMask)
{
    ASSERT_TRUE(OverlayWindow::CompositorActive()) << "the display tests need a compositing manager";
    Backdrop beneath(QColor(0, 0, 255));
    beneath.show();
    auto o = makeOverlay();
    settle();
    EXPECT_EQ(screenPixel(300, 160), qRgb(0, 0, 255)); // white mask: the window beneath shows
    EXPECT_EQ(screenPixel(300, 200), qRgb(255, 0, 0)); // black mask: the picture
    // Grey 238: the picture at 17 of 255 over the blue beneath.
    const QRgb faint = screenPixel(210, 160);
    EXPECT_LE(channelDistance(faint, qRgb(17, 0, 238)), 6) << std::hex << faint;

    // Whole-window opacity halves everything the overlay shows.
    o->SetAlpha(0.5);
    settle();
    EXPECT_LE(channelDistance(screenPixel(300, 200), qRgb(128, 0, 127)), 6);
    EXPECT_EQ(screenPixel(300, 160), qRgb(0, 0, 255));
}

TEST(OverlayOnScreen, ClickThroughPassesClicksToTheWindowBeneath)
{
    Backdrop beneath(QColor(0, 128, 0));
    beneath.show();
    auto o = makeOverlay();
    settle();
    auto click = [] {
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("300"),
                                                      QStringLiteral("200"), QStringLiteral("click"), QStringLiteral("1")});
        settle();
    };
    click();
    EXPECT_EQ(o->clicks, 1);
    EXPECT_EQ(beneath.clicks, 0);

    o->SetIgnoreMouseClicks(true);
    settle();
    EXPECT_TRUE(o->isVisible()); // changing the flag keeps the overlay shown
    click();
    EXPECT_EQ(o->clicks, 1);
    EXPECT_EQ(beneath.clicks, 1);
}

TEST(OverlayOnScreen, WithoutACompositorTheWindowIsCutToItsMask)
{
    Backdrop beneath(QColor(0, 0, 255));
    beneath.show();
    OverlayWindow::SetCompositorOverrideForTest(false);
    auto o = makeOverlay();
    settle();
    const QRegion shape = o->mask();
    EXPECT_TRUE(shape.contains(QPoint(100, 50)));   // opaque band
    EXPECT_FALSE(shape.contains(QPoint(100, 10)));  // see-through
    EXPECT_EQ(screenPixel(300, 160), qRgb(0, 0, 255));
    EXPECT_EQ(screenPixel(300, 200), qRgb(255, 0, 0));
    OverlayWindow::SetCompositorOverrideForTest(std::nullopt);
    o->Update();
    EXPECT_TRUE(o->mask().isEmpty());
}
