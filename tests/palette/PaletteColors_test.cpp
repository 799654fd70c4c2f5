// The palette's colour arithmetic and pictures, without any window.
#include "palette/PaletteColors.h"

#include <QColor>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>

using namespace palette;

namespace {
std::string rgb(QRgb c)
{
    return QStringLiteral("(%1,%2,%3)").arg(qRed(c)).arg(qGreen(c)).arg(qBlue(c)).toStdString();
}
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
} // namespace

TEST(PaletteHsv, MakesAndReadsBackTheColoursOfTheModel)
{
    struct Case {
        double h, s, v;
        QRgb colour;
    } cases[] = {
        {0.0, 1, 1, qRgb(255, 0, 0)},           {1.0 / 6, 1, 1, qRgb(255, 255, 0)},
        {2.0 / 6, 1, 1, qRgb(0, 255, 0)},       {3.0 / 6, 1, 1, qRgb(0, 255, 255)},
        {4.0 / 6, 1, 1, qRgb(0, 0, 255)},       {5.0 / 6, 1, 1, qRgb(255, 0, 255)},
        {0.3, 0, 1, qRgb(255, 255, 255)},       {0.3, 0, 0, qRgb(0, 0, 0)},
        {0.0, 0.618034, 1, qRgb(255, 97, 97)},  {0.0, 0.618034, 0.618034, qRgb(158, 60, 60)},
        {38.0 / 255, 460.0 / 511, 460.0 / 511, qRgb(230, 208, 23)}, // the design-time colour 1
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rgb(HSV(c.h, c.s, c.v)), rgb(c.colour)) << c.h << " " << c.s << " " << c.v;
        EXPECT_EQ(qAlpha(HSV(c.h, c.s, c.v)), 255);
    }

    // Read back from the 8-bit components; greys report hue 0 and saturation 0.
    struct Back {
        QRgb colour;
        double h, s, v;
    } backs[] = {
        {qRgb(255, 0, 0), 0, 1, 1},          {qRgb(0, 255, 0), 1.0 / 3, 1, 1},
        {qRgb(0, 0, 255), 2.0 / 3, 1, 1},    {qRgb(255, 0, 128), 1 - 128.0 / 255 / 6, 1, 1},
        {qRgb(230, 208, 23), 0.148953301, 0.9, 230.0 / 255}, {qRgb(128, 128, 128), 0, 0, 128.0 / 255},
        {qRgb(0, 0, 0), 0, 0, 0},
    };
    for (const Back& b : backs) {
        const Hsv got = ReadBack(b.colour);
        EXPECT_NEAR(got.h, b.h, 1e-9) << rgb(b.colour);
        EXPECT_NEAR(got.s, b.s, 1e-9) << rgb(b.colour);
        EXPECT_NEAR(got.v, b.v, 1e-9) << rgb(b.colour);
    }
    // Pure green's hue times 255 cuts to 85, as the Update command relies on.
    EXPECT_EQ(int(ReadBack(qRgb(0, 255, 0)).h * 255), 85);
}

TEST(PaletteHsv, HueGoesRoundTheCircleAndLevelsStayInTheirBounds)
{
    // 1 is red again; outside 0..1 the hue wraps.
    EXPECT_EQ(HSV(1.0, 1, 1), HSV(0.0, 1, 1));
    EXPECT_EQ(HSV(-0.25, 1, 1), HSV(0.75, 1, 1));
    EXPECT_EQ(HSV(2.5, 0.5, 0.5), HSV(0.5, 0.5, 0.5));
    EXPECT_EQ(HSV(-1e-17, 1, 1), qRgb(255, 0, 0)); // a hair below 0 rounds up to 1: red, not past it
    // Saturation and value beyond their range are held at the bound.
    EXPECT_EQ(HSV(0.5, 2.0, 3.0), HSV(0.5, 1, 1));
    EXPECT_EQ(HSV(0.5, -1.0, 0.4), HSV(0.5, 0, 0.4));
    EXPECT_EQ(HSV(0.5, 1.0, -0.5), qRgb(0, 0, 0));
    // Nothing that is not a number reaches a conversion.
    EXPECT_EQ(HSV(kNaN, 1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(HSV(0.5, kNaN, 1), qRgb(255, 255, 255));
    EXPECT_EQ(HSV(kInf, 1, 1), qRgb(255, 0, 0));
    EXPECT_EQ(HSV(0.5, 1, -kInf), qRgb(0, 0, 0));
    // RGB holds its components to 0..255.
    EXPECT_EQ(RGB(300, -20, 12), qRgb(255, 0, 12));
}

TEST(PaletteHues, DerivedHuesFollowTheGoldenStepsAndWrap)
{
    struct Case {
        double h1, h2;
        double a382, a618, a1618, a2618;
        int s382, s618, s1618, s2618;
    } cases[] = {
        // Hue 2 above hue 1: 2.618 runs past 1 and wraps.
        {0.1, 0.5, 0.2528, 0.3472, 0.7472, 0.1472, 64, 88, 190, 37},
        // Swapped: 0.382 and 0.618 stay, 1.618 and 2.618 run below 0 and wrap.
        {0.5, 0.1, 0.2528, 0.3472, 0.8528, 0.4528, 64, 88, 217, 115},
        // Far apart: 0.382 and 0.618 between the two, not across red; 2.618 wraps twice.
        {0.9, 0.1, 0.4056, 0.5944, 0.6056, 0.8056, 103, 151, 154, 205},
        // Equal hues: every derived hue is hue 1.
        {0.149, 0.149, 0.149, 0.149, 0.149, 0.149, 37, 37, 37, 37},
    };
    for (const Case& c : cases) {
        const DerivedHues d = Derive(c.h1, c.h2);
        EXPECT_NEAR(d.at0382, c.a382, 1e-12) << c.h1 << " " << c.h2;
        EXPECT_NEAR(d.at0618, c.a618, 1e-12) << c.h1 << " " << c.h2;
        EXPECT_NEAR(d.at1618, c.a1618, 1e-12) << c.h1 << " " << c.h2;
        EXPECT_NEAR(d.at2618, c.a2618, 1e-12) << c.h1 << " " << c.h2;
        EXPECT_EQ(HueSliderPosition(d.at0382), c.s382);
        EXPECT_EQ(HueSliderPosition(d.at0618), c.s618);
        EXPECT_EQ(HueSliderPosition(d.at1618), c.s1618);
        EXPECT_EQ(HueSliderPosition(d.at2618), c.s2618);
    }

    // The four wrapping steps: at most two ones off each way; exactly 1 is kept.
    struct Wrap {
        double in, out;
    } wraps[] = {{1.1472, 0.1472}, {-0.1472, 0.8528}, {-1.1944, 0.8056}, {2.5, 0.5},
                 {1.0, 1.0},       {2.0, 1.0},        {0.0, 0.0},         {-2.0, 0.0}};
    for (const Wrap& w : wraps)
        EXPECT_NEAR(WrapHue(w.in), w.out, 1e-12) << w.in;
    EXPECT_EQ(HueSliderPosition(1.0), 255);

    // A derived slider never leaves 0..255 whatever it is given.
    EXPECT_EQ(HueSliderPosition(kNaN), 0);
    EXPECT_EQ(HueSliderPosition(7.0), 255);
    EXPECT_EQ(HueSliderPosition(-0.5), 0);
}

TEST(PaletteModelTest, ComputesTheSixRowColoursFromTheSliders)
{
    // The design-time sliders: one hue twice, saturation and value 460 of 511.
    const PaletteModel design = ComputeModel(38, 38, 460, 460);
    EXPECT_EQ(rgb(design.colour1), "(230,208,23)");
    for (QRgb c : design.Rows())
        EXPECT_EQ(rgb(c), rgb(design.colour1));
    EXPECT_DOUBLE_EQ(design.hues.at2618, design.hue1);

    // Derived hues start from the hues read back from the colours, not the sliders.
    const PaletteModel m = ComputeModel(0, 85, 511, 511); // red and green
    EXPECT_EQ(m.colour1, qRgb(255, 0, 0));
    EXPECT_EQ(m.colour2, HSV(85.0 / 255, 1, 1));
    EXPECT_DOUBLE_EQ(m.hue2, ReadBack(m.colour2).h);
    EXPECT_EQ(m.colour0382, HSV(0.382 * m.hue2, 1, 1));
    EXPECT_EQ(m.colour0618, HSV(0.618 * m.hue2, 1, 1));
    EXPECT_EQ(m.colour1618, HSV(WrapHue(1.618 * m.hue2), 1, 1));
    EXPECT_EQ(m.colour2618, HSV(WrapHue(2.618 * m.hue2), 1, 1));
    // The right block swaps the 0.382 and 0.618 rows.
    const auto rows = m.Rows();
    const auto inv = m.InverseSources();
    EXPECT_EQ(inv[2], rows[3]);
    EXPECT_EQ(inv[3], rows[2]);
    EXPECT_EQ(inv[0], rows[0]);
    EXPECT_EQ(inv[5], rows[5]);
}

TEST(PaletteModelTest, RowTilesTintsShadesAndInverses)
{
    const QRgb red = qRgb(255, 0, 0);
    EXPECT_EQ(PureHue(qRgb(230, 208, 23)), HSV(ReadBack(qRgb(230, 208, 23)).h, 1, 1));
    EXPECT_EQ(Swatch(qRgb(230, 208, 23)), qRgb(230, 208, 23));
    // Tints lower only the saturation, shades saturation and value, by (1/phi)^n.
    const double step[] = {0.6180339887, 0.3819660113, 0.2360679775, 0.1458980338};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(Tint(red, n), HSV(0, step[n - 1], 1)) << n;
        EXPECT_EQ(Shade(red, n), HSV(0, step[n - 1], step[n - 1])) << n;
    }
    EXPECT_EQ(rgb(Tint(red, 1)), "(255,97,97)");
    EXPECT_EQ(rgb(Shade(red, 1)), "(158,60,60)");

    // The inverse takes the complement's hue and colour 1's saturation and value,
    // whatever its source's own levels.
    const QRgb colour1 = qRgb(230, 208, 23); // saturation 0.9, value 230/255
    EXPECT_EQ(Inverse(red, colour1), HSV(0.5, 0.9, 230.0 / 255));
    EXPECT_EQ(Inverse(qRgb(40, 40, 80), colour1), HSV(1.0 / 6, 0.9, 230.0 / 255)); // complement (215,215,175)
    // The complement of a grey is grey: it reports red's hue.
    EXPECT_EQ(Inverse(qRgb(100, 100, 100), colour1), HSV(0, 0.9, 230.0 / 255));
}

TEST(PaletteTexts, ReadOutsColourTextAndFractions)
{
    EXPECT_EQ(ReadoutText(qRgb(5, 128, 255)), "005 128 255");
    EXPECT_EQ(ReadoutText(qRgb(42, 0, 7)), "042 000 007");

    struct Case {
        QRgb colour;
        const char* text;
    } cases[] = {
        {qRgb(255, 0, 0), "255 000 000 / 0FFFF "},
        {qRgb(0, 255, 0), "000 255 000 / 55FFFF "},
        {qRgb(0, 0, 0), "000 000 000 / 000 "},
        {qRgb(255, 255, 255), "255 255 255 / 00FF "},
        {qRgb(230, 208, 23), "230 208 023 / 25E5E6 "}, // hue 37.98 -> 25, sat 229.5 -> E5, value 230 -> E6
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColourText(c.colour), QString::fromLatin1(c.text)) << rgb(c.colour);

    struct Fraction {
        int value, max;
        const char* text;
    } fractions[] = {{38, 255, "0.149"}, {460, 511, "0.900"}, {511, 511, "1.000"},
                     {0, 511, "0.000"},  {255, 255, "1.000"}, {1, 511, "0.002"}};
    for (const Fraction& f : fractions)
        EXPECT_EQ(FractionText(f.value, f.max), QString::fromLatin1(f.text)) << f.value << "/" << f.max;
}

TEST(PaletteTexts, RgbEntriesAreBoundedOrLeftAsTyped)
{
    struct Case {
        const char* typed;
        const char* left;
        int component;
    } cases[] = {
        {"300", "255", 255},   {"-20", "0", 0},       {"abc", "abc", 0},   {"", "", 0},
        {"12.7", "12.7", 12},  {"255", "255", 255},   {"255.5", "255", 255}, {"-0.5", "0", 0},
        {"0.5", "0.5", 0},     {" 7", " 7", 7},       {"99abc", "99abc", 99}, {"1e9", "255", 255},
        {"1e999", "255", 255}, {"-1e999", "0", 0},
    };
    for (const Case& c : cases) {
        const RgbEntry e = ReadRgbEntry(QString::fromLatin1(c.typed));
        EXPECT_EQ(e.text, QString::fromLatin1(c.left)) << c.typed;
        EXPECT_EQ(e.component, c.component) << c.typed;
    }
    // The preview reads a field as it stands, bounded, without changing it.
    EXPECT_EQ(RgbComponent("300"), 255);
    EXPECT_EQ(RgbComponent("-4"), 0);
    EXPECT_EQ(RgbComponent("x"), 0);
}

namespace {
// The first column of each tile: (x, top offset in the row, height, what it shows).
struct TileProbe {
    int x, dy;
};
} // namespace

TEST(PalettePictures, TilesLieOnTheGoldenGridAndGapsStayBlack)
{
    // Two distinct hues so that every row differs, with levels below full.
    const PaletteModel m = ComputeModel(26, 128, 400, 480);
    QImage pic = BlackPicture(314, 320);
    DrawTiles(pic, m, 0);
    const auto rows = m.Rows();
    const auto inv = m.InverseSources();
    for (int r = 0; r < 6; ++r) {
        const int y0 = 54 * r;
        const QRgb c = rows[size_t(r)];
        const QRgb i = Inverse(inv[size_t(r)], m.colour1);
        // Full tiles: the corners of the 25 x 50 block.
        for (auto [x, colour] : {std::pair{0, PureHue(c)}, {29, Swatch(c)}, {174, i}}) {
            for (auto [dx, dy] : {std::pair{0, 0}, {24, 0}, {0, 49}, {24, 49}})
                EXPECT_EQ(rgb(pic.pixel(x + dx, y0 + dy)), rgb(colour)) << "row " << r + 1 << " x " << x;
        }
        for (int n = 1; n <= 4; ++n) {
            const int left = 29 * n + 29;
            EXPECT_EQ(rgb(pic.pixel(left, y0)), rgb(Tint(c, n))) << r << n;
            EXPECT_EQ(rgb(pic.pixel(left + 24, y0 + 22)), rgb(Tint(c, n))) << r << n;
            EXPECT_EQ(rgb(pic.pixel(left, y0 + 27)), rgb(Shade(c, n))) << r << n;
            EXPECT_EQ(rgb(pic.pixel(left + 24, y0 + 49)), rgb(Shade(c, n))) << r << n;
            // The 4-pixel strip between tint and shade keeps the black.
            for (int y = 23; y <= 26; ++y)
                EXPECT_EQ(pic.pixel(left + 5, y0 + y), qRgb(0, 0, 0)) << r << n << y;
            const int ileft = 29 * n + 174;
            EXPECT_EQ(rgb(pic.pixel(std::min(ileft + 5, 313), y0 + 5)), rgb(Tint(i, n))) << r << n;
            EXPECT_EQ(rgb(pic.pixel(std::min(ileft + 5, 313), y0 + 40)), rgb(Shade(i, n))) << r << n;
        }
        // Gaps between columns and below the row.
        for (int x : {25, 28, 54, 170, 173, 199, 286})
            EXPECT_EQ(pic.pixel(x, y0 + 10), qRgb(0, 0, 0)) << r << " " << x;
        if (r < 5) {
            EXPECT_EQ(pic.pixel(10, y0 + 51), qRgb(0, 0, 0)) << r;
        }
    }
    // The last column starts at 290 and is cut at the picture's edge; row 6 ends at the bottom.
    EXPECT_EQ(rgb(pic.pixel(313, 270)), rgb(Tint(Inverse(inv[5], m.colour1), 4)));
    EXPECT_EQ(rgb(pic.pixel(0, 319)), rgb(PureHue(rows[5])));
    EXPECT_EQ(pic.pixel(289, 0), qRgb(0, 0, 0));

    // Rows 3 and 4: the 0.382 colour left and the inverse of the 0.618 colour right.
    EXPECT_EQ(rgb(pic.pixel(29, 108)), rgb(Swatch(m.colour0382)));
    EXPECT_EQ(rgb(pic.pixel(174, 108)), rgb(Inverse(m.colour0618, m.colour1)));
    EXPECT_EQ(rgb(pic.pixel(29, 162)), rgb(Swatch(m.colour0618)));
    EXPECT_EQ(rgb(pic.pixel(174, 162)), rgb(Inverse(m.colour0382, m.colour1)));
    EXPECT_NE(m.colour0382, m.colour0618);
}

TEST(PalettePictures, StripsAndHueBand)
{
    QImage sat = BlackPicture(512, 25);
    DrawSaturationStrip(sat, 0.25, 0.8);
    QImage val = BlackPicture(512, 25);
    DrawValueStrip(val, 0.25, 0.6);
    for (int x : {0, 100, 255, 511}) {
        EXPECT_EQ(sat.pixel(x, 0), HSV(0.25, x / 511.0, 0.8)) << x;
        EXPECT_EQ(sat.pixel(x, 24), sat.pixel(x, 0)) << x;
        EXPECT_EQ(val.pixel(x, 12), HSV(0.25, 0.6, x / 511.0)) << x;
    }
    EXPECT_EQ(val.pixel(0, 3), qRgb(0, 0, 0));          // value 0
    EXPECT_EQ(sat.pixel(0, 3), qRgb(204, 204, 204));    // saturation 0 at value 0.8

    const QImage band = HueBand(512, 60);
    EXPECT_EQ(band.pixel(0, 0), qRgb(255, 255, 255));   // white at the top
    EXPECT_EQ(band.pixel(300, 0), qRgb(255, 255, 255));
    EXPECT_EQ(band.pixel(0, 30), qRgb(255, 0, 0));      // the full colour at the middle
    EXPECT_EQ(band.pixel(511, 30), qRgb(255, 0, 0));    // hue 1 is red again
    EXPECT_EQ(band.pixel(170, 30), HSV(170 / 511.0, 1, 1));
    EXPECT_EQ(band.pixel(0, 59), HSV(0, 1, 31.0 / 60)); // never black
    EXPECT_EQ(band.pixel(340, 15), HSV(340 / 511.0, 0.5, 1));
}

namespace {
bool isAmber(QRgb c)
{
    return (c | 0xFF000000u) == kHeaderColour;
}
// Rows of the header that hold amber pixels, and the rightmost amber column.
void amberExtent(const QImage& pic, int& top, int& bottom, int& right)
{
    top = 1000, bottom = -1, right = -1;
    for (int y = 0; y < 35; ++y)
        for (int x = 0; x < pic.width(); ++x)
            if (isAmber(pic.pixel(x, y))) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                right = std::max(right, x);
            }
}
} // namespace

TEST(PalettePictures, PalettePictureHasTheHeaderAboveTheSamePalette)
{
    const PaletteModel m = ComputeModel(38, 38, 460, 460);
    const QString line = SettingsLine("Hue 1", "0.149", "Hue 2", "0.149", "Saturation", "0.900", "Value", "0.900");
    EXPECT_EQ(line, "Hue 1=0.149   Hue 2=0.149   Saturation = 0.900   Value = 0.900");

    const QImage pic = PalettePictureImage(m, 314, 320, "Quorvane Golden Ratio Color Palette", line);
    ASSERT_EQ(pic.size(), QSize(314, 355));

    // The palette below is the canvas's palette moved down by 35, pixel for pixel.
    QImage canvas = BlackPicture(314, 320);
    DrawTiles(canvas, m, 0);
    EXPECT_EQ(pic.copy(0, 35, 314, 320), canvas);

    // The header holds only black and the amber text, the title on top, the line below.
    int amberPixels = 0;
    for (int y = 0; y < 35; ++y)
        for (int x = 0; x < 314; ++x) {
            const QRgb c = pic.pixel(x, y);
            EXPECT_TRUE(isAmber(c) || c == qRgb(0, 0, 0)) << x << "," << y;
            amberPixels += isAmber(c);
        }
    EXPECT_GT(amberPixels, 200);
    const QImage titleOnly = PalettePictureImage(m, 314, 320, "Quorvane Golden Ratio Color Palette", QString());
    const QImage lineOnly = PalettePictureImage(m, 314, 320, QString(), line);
    int top, bottom, right;
    amberExtent(titleOnly, top, bottom, right);
    EXPECT_GE(top, 1);
    EXPECT_LE(bottom, 21); // baseline 17 plus descent at size 16
    EXPECT_GT(right, 150);
    amberExtent(lineOnly, top, bottom, right);
    EXPECT_GE(top, 19);    // baseline 29 less the ascent at size 10
    EXPECT_LE(bottom, 32);
    EXPECT_GT(right, 250);
    EXPECT_LE(right, 308);
    // The header shows what the labels say: another value, other pixels.
    const QImage other = PalettePictureImage(
        m, 314, 320, "Quorvane Golden Ratio Color Palette",
        SettingsLine("Hue 1", "0.149", "Hue 2", "0.149", "Saturation", "0.900", "Value", "1.000"));
    EXPECT_NE(other.copy(0, 0, 314, 35), pic.copy(0, 0, 314, 35));
    // Rendering twice with the same inputs gives the same pixels.
    EXPECT_EQ(PalettePictureImage(m, 314, 320, "Quorvane Golden Ratio Color Palette", line), pic);
}

TEST(PalettePictures, LongHeaderTextsStayOnOneLineInsideTheLimit)
{
    const PaletteModel m = ComputeModel(38, 38, 460, 460);
    const QString longTitle = QString("Golden Ratio Color Palette ").repeated(6);
    const QImage pic = PalettePictureImage(m, 314, 320, longTitle, QString());
    int top, bottom, right;
    amberExtent(pic, top, bottom, right);
    EXPECT_LE(bottom, 21);     // not wrapped onto a second line
    EXPECT_LE(right, 314 - 3); // within x 3 .. 3 + (314 - 5)
    EXPECT_GT(right, 280);     // and it does fill the line
    // Line breaks in a translation do not break the header either.
    const QImage broken = PalettePictureImage(m, 314, 320, "Golden\rRatio\nPalette", QString());
    amberExtent(broken, top, bottom, right);
    EXPECT_LE(bottom, 21);
}
