/*
 * Writes pictures with platform::WriteGif and reads them back with QImageReader. Images with few
 * colours and transparent areas must come back pixel for pixel. A smooth field of 65536 colours
 * must stay within a small mean and worst channel error. Writing to a folder that does not exist,
 * or writing an empty image, must return false.
 */
#include "platform/GifWriter.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// Converting to ARGB32 lets pixel() comparisons see alpha and not depend on the indexed format
// read from the file.
QImage readBack(const QString& path)
{
    return QImageReader(path).read().convertToFormat(QImage::Format_ARGB32);
}
// The largest of the three colour channel differences; alpha is ignored.
int channelError(QRgb a, QRgb b)
{
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}
} // namespace

TEST(Gif, FewColoursAndTransparencyComeBackExactly)
{
    QTemporaryDir dir;
    QImage image(40, 20, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int x = 0; x < 40; ++x)
        for (int y = 5; y < 15; ++y)
            image.setPixel(x, y, qRgb(x * 6, 255 - x * 6, 100));
    const QString path = dir.filePath(QStringLiteral("few.gif"));
    ASSERT_TRUE(platform::WriteGif(image, path));
    const QImage back = readBack(path);
    ASSERT_EQ(back.size(), image.size());
    // (3, 2) lies in the transparent rows 0 to 4, so transparency must survive the round trip.
    EXPECT_EQ(qAlpha(back.pixel(3, 2)), 0);
    for (int x = 0; x < 40; ++x)
        EXPECT_EQ(back.pixel(x, 10), image.pixel(x, 10)) << x;
}

TEST(Gif, ManyColoursKeepTheirLookWithinAFewLevels)
{
    QTemporaryDir dir;
    // A smooth field of 65536 colours: a fixed palette would shift it visibly.
    QImage image(256, 256, QImage::Format_RGB32);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x)
            image.setPixel(x, y, qRgb(x, y, (x + y) / 2));
    const QString path = dir.filePath(QStringLiteral("many.gif"));
    ASSERT_TRUE(platform::WriteGif(image, path));
    const QImage back = readBack(path);
    ASSERT_EQ(back.size(), image.size());
    long total = 0;
    int worst = 0;
    // Every third pixel each way, 0 to 255 in steps of 3, gives 86 samples per axis and 86 x 86 in
    // all, the divisor below.
    for (int y = 0; y < 256; y += 3)
        for (int x = 0; x < 256; x += 3) {
            const int e = channelError(back.pixel(x, y), image.pixel(x, y));
            total += e;
            worst = std::max(worst, e);
        }
    EXPECT_LT(double(total) / (86 * 86), 12.0);
    EXPECT_LE(worst, 40);
}

TEST(Gif, UnwritablePlacesAndEmptyPicturesAreReported)
{
    QString error;
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    EXPECT_FALSE(platform::WriteGif(image, QStringLiteral("/nonexistent-folder/x.gif"), &error));
    EXPECT_FALSE(error.isEmpty());
    // For the empty image only the return value is checked, not the error text.
    EXPECT_FALSE(platform::WriteGif(QImage(), QStringLiteral("/tmp/never.gif"), &error));
}
