#pragma once
#include <QFont>
#include <QImage>
#include <QRgb>
#include <QString>
#include <array>

// The arithmetic of the golden-ratio colour palette, free of any window: colours from
// hue, saturation and value and back, the hues derived from two user hues, the tints,
// shades and inverse colours of a row, the texts that show a colour, and the pictures
// drawn from them. The palette window and its copy and save commands use these.
namespace palette {

// Hue, saturation and value, each a fraction from 0 to 1.
struct Hsv {
    double h = 0;
    double s = 0;
    double v = 0;
};

// An opaque colour from hue, saturation and value (the HSV model). The hue is taken
// round the colour circle (1 is red again, like 0); saturation and value are held to
// 0..1; anything not finite counts as 0. Components are rounded to the nearest of 0..255.
QRgb HSV(double h, double s, double v);

// An opaque colour from red, green and blue, each held to 0..255.
QRgb RGB(int r, int g, int b);

// Hue, saturation and value as a colour reports them, read back from its 8-bit
// components. Greys (and black) report hue 0 and saturation 0.
Hsv ReadBack(QRgb colour);

// A hue after the 1.618 and 2.618 steps is brought back onto the 0..1 scale in four
// steps: above 1 less 1, still above 1 less 1 again, below 0 plus 1, still below 0 plus 1
// again. Exactly 1 stays 1.
double WrapHue(double hue);

// The four hues the palette derives from hue 1 and hue 2. The 0.382 and 0.618 hues lie
// between the two on the 0..1 scale (never across red) whichever is larger; the 1.618
// and 2.618 hues go from hue 1 towards hue 2 and beyond, wrapped.
struct DerivedHues {
    double at0382 = 0;
    double at0618 = 0;
    double at1618 = 0;
    double at2618 = 0;
};
DerivedHues Derive(double hue1, double hue2);

// The position of a derived-hue slider (0..255) for a hue: 255 times it, cut toward zero.
int HueSliderPosition(double hue);

// Slider scales: the hue sliders run 0..255, the saturation and value sliders 0..511.
constexpr int kHueSliderMax = 255;
constexpr int kLevelSliderMax = 511;

// Everything one palette is made of, from the four input sliders.
struct PaletteModel {
    QRgb colour1 = 0;
    QRgb colour2 = 0;
    double hue1 = 0; // read back from colour 1, not the slider's fraction
    double hue2 = 0;
    DerivedHues hues;
    QRgb colour0382 = 0;
    QRgb colour0618 = 0;
    QRgb colour1618 = 0;
    QRgb colour2618 = 0;

    // The six rows from the top: colour 1, colour 2, then the 0.382, 0.618, 1.618 and
    // 2.618 colours.
    std::array<QRgb, 6> Rows() const;
    // The colours whose inverses stand in the right block, row by row: the 0.382 and
    // 0.618 colours change places there.
    std::array<QRgb, 6> InverseSources() const;
};
PaletteModel ComputeModel(int hueSlider1, int hueSlider2, int saturationSlider, int valueSlider);

// The colours of one row, from the row colour's own read-back hue, saturation and value.
// n runs from 1 to 4: the steps (1/phi)^n, about 0.618, 0.382, 0.236 and 0.146.
QRgb PureHue(QRgb colour);
QRgb Swatch(QRgb colour);
QRgb Tint(QRgb colour, int n);  // saturation falls
QRgb Shade(QRgb colour, int n); // saturation and value fall
// The inverse of a row: the hue of the source's complement, with colour 1's saturation
// and value.
QRgb Inverse(QRgb source, QRgb colour1);

// "005 128 255": red, green and blue with at least three digits each.
QString ReadoutText(QRgb colour);
// What a click on the palette reports and copies: "255 000 000 / 0FFFF " — the three
// components, then hue, saturation and value times 255 in upper-case hexadecimal, run
// together, and a closing blank.
QString ColourText(QRgb colour);
// A slider's position as the fraction of its range with three decimals: "0.149".
QString FractionText(int value, int maximum);

// One RGB entry field as the Update command leaves it: a number below 0 becomes "0",
// one above 255 becomes "255", anything else stays as typed; the component is the whole
// part of the number the text begins with (0 when none).
struct RgbEntry {
    QString text;
    int component = 0;
};
RgbEntry ReadRgbEntry(const QString& typed);
// The component a field's text stands for, without changing it (the preview's reading).
int RgbComponent(const QString& typed);

// ---- pictures ----

// Palette geometry: tiles 25 wide, full tiles 50 high, half tiles 23 high with the lower
// half 27 below the row's top, columns 29 apart, rows 54 apart.
constexpr int kTileWidth = 25;
constexpr int kTileHeight = 50;
constexpr int kHalfTile = 23;
constexpr int kLowerHalf = 27;
constexpr int kColumnStep = 29;
constexpr int kRowPitch = 54;
constexpr int kInverseLeft = 174;
constexpr int kHeaderHeight = 35;

// A new 32-bit picture of that size, filled black.
QImage BlackPicture(int width, int height);

// The 114 tiles of the palette, the first row's top at `top`; gaps are left untouched.
void DrawTiles(QImage& picture, const PaletteModel& model, int top);

// The saturation strip (saturation x/511 across, the given value) and the value strip
// (value x/511 across, the given saturation), both in hue 1; every column one colour.
void DrawSaturationStrip(QImage& picture, double hue1, double value);
void DrawValueStrip(QImage& picture, double hue1, double saturation);

// The fixed hue band: hue x/511 across; the upper 30 rows from white to the full colour,
// the lower 30 from the full colour down to a value of 31/60.
QImage HueBand(int width, int height);

// The settings line of the palette picture's header: "Hue 1=0.149   Hue 2=0.149   ..."
QString SettingsLine(const QString& wordHue1, const QString& hue1, const QString& wordHue2, const QString& hue2,
                     const QString& wordSaturation, const QString& saturation, const QString& wordValue,
                     const QString& value);

// The palette picture that is copied and saved: a 35-pixel header (the title at size 16,
// the settings line at size 10, both amber, each on one line shortened to width - 5)
// above the palette; width x (paletteHeight + 35) pixels.
QImage PalettePictureImage(const PaletteModel& model, int width, int paletteHeight, const QString& title,
                           const QString& settingsLine);

// The header's text colour and font (pixel sizes).
constexpr QRgb kHeaderColour = 0xFFFFC800u; // red 255, green 200, blue 0
QFont HeaderFont(int pixelSize);

} // namespace palette
