/*
 * Graphics draws onto a shared QImage, keeping its foreground colour, pen size and text size in
 * public fields from one call to the next. Each test builds a white canvas, draws through
 * Graphics, then counts or probes pixels of the exact colour to see where ink fell. Between them
 * the tests fix pen placement, endpoints, clipping, the skipping of non-finite or negative sizes,
 * oval bounds and text metrics.
 */
#include "overlay/Graphics.h"

#include <QGuiApplication>
#include <gtest/gtest.h>
#include <limits>

namespace {
// RGB32 makes pixel() return opaque values that compare directly with qRgb.
std::shared_ptr<QImage> canvas(int w = 40, int h = 30)
{
    auto img = std::make_shared<QImage>(w, h, QImage::Format_RGB32);
    img->fill(Qt::white);
    return img;
}
// Only exact matches count, so a blended edge pixel would not be counted.
int inked(const QImage& img, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += (img.pixel(x, y) == colour);
    return n;
}
} // namespace

TEST(Graphics, PenHangsRightAndDownFromTheLine)
{
    auto img = canvas();
    Graphics g(img);
    g.ForeColor = qRgb(255, 0, 0);
    g.PenWidth = 3;
    g.PenHeight = 3;
    g.DrawLine(5, 10, 20, 10); // covers columns 5..22, rows 10..12
    // 18 columns by 3 rows gives 54, so nothing is inked outside the pen's rectangle.
    EXPECT_EQ(inked(*img, qRgb(255, 0, 0)), 18 * 3);
    EXPECT_EQ(img->pixel(5, 10), qRgb(255, 0, 0));
    EXPECT_EQ(img->pixel(22, 12), qRgb(255, 0, 0));
    // The neighbours to the left, above and right stay white: the pen extends only right and down
    // from each point.
    EXPECT_EQ(img->pixel(4, 10), qRgb(255, 255, 255));
    EXPECT_EQ(img->pixel(5, 9), qRgb(255, 255, 255));
    EXPECT_EQ(img->pixel(23, 10), qRgb(255, 255, 255));

    // The surface keeps its colour and pen between calls.
    g.DrawLine(30, 0, 30, 5);
    // The 3-wide pen on the vertical line at x 30 reaches x 32, and it stops at row 5 + 2 = 7, so
    // row 8 stays white.
    EXPECT_EQ(img->pixel(32, 5) , qRgb(255, 0, 0));
    EXPECT_EQ(img->pixel(32, 8), qRgb(255, 255, 255));
}

TEST(Graphics, WidthOneLinesCoverBothEndsAndDiagonalsStepOnePixel)
{
    auto img = canvas();
    Graphics g(img);
    g.ForeColor = qRgb(0, 0, 0);
    g.DrawLine(0, 0, 9, 9);
    // A one-pixel diagonal from (0,0) to (9,9) inks exactly 10 pixels, one per step, both ends
    // included.
    EXPECT_EQ(inked(*img, qRgb(0, 0, 0)), 10);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(img->pixel(k, k), qRgb(0, 0, 0));
    g.DrawLine(39, 29, 39, 29); // a single point
    EXPECT_EQ(img->pixel(39, 29), qRgb(0, 0, 0));
}

TEST(Graphics, ClipsAndSkipsWhatCannotBeDrawn)
{
    auto img = canvas();
    Graphics g(img);
    g.ForeColor = qRgb(0, 0, 255);
    g.FillRect(-5, -5, 10, 10); // clipped to 0..4
    EXPECT_EQ(inked(*img, qRgb(0, 0, 255)), 25);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Each of these calls has an infinite, NaN, huge or negative size, and none may change the 25
    // blue pixels.
    g.DrawLine(0, 0, inf, 5);
    g.DrawLine(nan, 0, 5, 5);
    g.FillRect(0, 0, 1e300, 1e300);
    g.DrawOval(0, 0, -5, 10);
    g.PenWidth = 0;
    g.DrawLine(10, 10, 20, 10); // an empty pen draws nothing
    EXPECT_EQ(inked(*img, qRgb(0, 0, 255)), 25);
}

TEST(Graphics, OvalsStayInsideTheirBoxAndTextUsesPixelSizes)
{
    auto img = canvas(60, 60);
    Graphics g(img);
    g.ForeColor = qRgb(0, 0, 0);
    g.DrawOval(10, 10, 21, 21); // box 10..30
    // The starting values lie outside the 60 by 60 canvas, so the first black pixel found replaces
    // them.
    int minX = 99, maxX = -1, minY = 99, maxY = -1;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x)
            if (img->pixel(x, y) == qRgb(0, 0, 0)) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
                minY = std::min(minY, y);
                maxY = std::max(maxY, y);
            }
    // A tolerance of 1 lets the outline's edge fall one pixel to either side of the box.
    EXPECT_NEAR(minX, 10, 1);
    EXPECT_NEAR(maxX, 30, 1);
    EXPECT_NEAR(minY, 10, 1);
    EXPECT_NEAR(maxY, 30, 1);

    g.TextSize = 9;
    const double small = g.StringWidth(QStringLiteral("1234"));
    g.TextSize = 18;
    // Doubling TextSize from 9 to 18 roughly doubles the width, within 3 pixels, so the size
    // scales text linearly in pixels.
    EXPECT_NEAR(g.StringWidth(QStringLiteral("1234")), 2 * small, 3);
    EXPECT_LE(g.TextAscent(), 18);
}
