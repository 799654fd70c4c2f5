/*
 * Builds a colour palette from two hue sliders and shared saturation and value sliders, and paints
 * it. ComputeModel turns slider positions into two base colours, reads their hues back from the
 * 8-bit result, derives four more hues at golden fractions and multiples of their distance, and
 * keeps all six colours in a PaletteModel. DrawTiles lays each model row out as a pure hue, a
 * swatch and four golden tints and shades, then a block of inverses made from RGB complements.
 * PalettePictureImage puts a clipped two-line header above those tiles on a black picture.
 */
#include "palette/PaletteColors.h"

#include "util/Numbers.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace palette {

namespace {

constexpr double kPhi = 1.618033988749895;

// NaN and infinities become 0, so the clamps and floors that follow always see a real number.
double finiteOr0(double x)
{
    return std::isfinite(x) ? x : 0.0;
}

// Maps a 0..1 fraction onto a channel, rounded and held to 0..255 so an out-of-range fraction
// cannot overflow it.
int to8Bit(double fraction)
{
    return int(qv::RoundClamped(fraction * 255.0, 0, 255));
}

// (1/phi)^n, the golden steps of the tints and shades.
double goldenStep(int n)
{
    // n = 1 gives about 0.618 and n = 4 about 0.146; tints and shades scale by these.
    return std::pow(1.0 / kPhi, double(n));
}

} // namespace

// Hue is a fraction of the circle, not degrees. Example: h 0.5, s 1, v 1 gives sector 3 with f 0,
// so p 0, q 1, t 0, and case 3 yields (0, 255, 255).
QRgb HSV(double h, double s, double v)
{
    h = finiteOr0(h);
    s = std::clamp(finiteOr0(s), 0.0, 1.0);
    v = std::clamp(finiteOr0(v), 0.0, 1.0);
    h -= std::floor(h); // round the circle: 1 is 0 again, -0.25 is 0.75
    double sector = h * 6.0;
    int i = int(std::floor(sector));
    if (i < 0 || i > 5) { // h a hair below 0 can round up to 1.0
        i = 0;
        sector = 0.0;
    }
    // f is the position inside the sector, 0 at its start and just under 1 at its end.
    const double f = sector - i;
    const double p = v * (1.0 - s);
    const double q = v * (1.0 - s * f);
    const double t = v * (1.0 - s * (1.0 - f));
    double r = v, g = t, b = p;
    switch (i) {
    case 0: r = v, g = t, b = p; break;
    case 1: r = q, g = v, b = p; break;
    case 2: r = p, g = v, b = t; break;
    case 3: r = p, g = q, b = v; break;
    case 4: r = t, g = p, b = v; break;
    default: r = v, g = p, b = q; break;
    }
    return qRgb(to8Bit(r), to8Bit(g), to8Bit(b));
}

QRgb RGB(int r, int g, int b)
{
    return qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255));
}

// Inverse of HSV, worked from the 8-bit channels, with h in 0..1. Example: (255, 128, 0) has red
// as the maximum and delta 255, so h is 128/255/6, about 0.084, with s 1 and v 1. On a tie for the
// maximum, red is checked first, then green.
Hsv ReadBack(QRgb colour)
{
    const int r = qRed(colour), g = qGreen(colour), b = qBlue(colour);
    const int mx = std::max({r, g, b});
    const int mn = std::min({r, g, b});
    const double delta = double(mx - mn);
    Hsv out;
    out.v = mx / 255.0;
    out.s = mx == 0 ? 0.0 : delta / double(mx);
    if (delta == 0.0)
        return out; // a grey has no hue; it reports red's
    double h;
    if (mx == r)
        h = (g - b) / delta;
    else if (mx == g)
        h = 2.0 + (b - r) / delta;
    else
        h = 4.0 + (r - g) / delta;
    h /= 6.0;
    if (h < 0.0)
        h += 1.0;
    out.h = h;
    return out;
}

double WrapHue(double hue)
{
    if (hue > 1.0)
        hue -= 1.0;
    if (hue > 1.0)
        hue -= 1.0;
    if (hue < 0.0)
        hue += 1.0;
    if (hue < 0.0)
        hue += 1.0;
    return hue;
}

// The two inner hues are measured from the lower hue, so the argument order does not change them.
// The two outer hues extend from hue1 through hue2 and are then wrapped. Example: hue1 0.1 and
// hue2 0.3 give 0.1764, 0.2236, 0.4236 and 0.6236.
DerivedHues Derive(double hue1, double hue2)
{
    const double d = std::fabs(hue1 - hue2);
    const double low = std::min(hue1, hue2);
    DerivedHues out;
    out.at0382 = low + 0.382 * d;
    out.at0618 = low + 0.618 * d;
    out.at1618 = WrapHue(hue1 + 1.618 * (hue2 - hue1));
    out.at2618 = WrapHue(hue1 + 2.618 * (hue2 - hue1));
    return out;
}

// The slider position is 255 times the hue, truncated and held to 0..kHueSliderMax.
int HueSliderPosition(double hue)
{
    return int(qv::TruncClamped(255.0 * finiteOr0(hue), 0, kHueSliderMax));
}

std::array<QRgb, 6> PaletteModel::Rows() const
{
    return {colour1, colour2, colour0382, colour0618, colour1618, colour2618};
}

// Same order as Rows except that the 0.382 and 0.618 entries swap, so the third inverse row is
// made from the 0.618 colour.
std::array<QRgb, 6> PaletteModel::InverseSources() const
{
    return {colour1, colour2, colour0618, colour0382, colour1618, colour2618};
}

// The hues are read back from the 8-bit base colours, so the derived hues follow the colours as
// drawn rather than the raw slider positions.
PaletteModel ComputeModel(int hueSlider1, int hueSlider2, int saturationSlider, int valueSlider)
{
    const double s = double(saturationSlider) / double(kLevelSliderMax);
    const double v = double(valueSlider) / double(kLevelSliderMax);
    PaletteModel m;
    m.colour1 = HSV(double(hueSlider1) / double(kHueSliderMax), s, v);
    m.colour2 = HSV(double(hueSlider2) / double(kHueSliderMax), s, v);
    m.hue1 = ReadBack(m.colour1).h;
    m.hue2 = ReadBack(m.colour2).h;
    m.hues = Derive(m.hue1, m.hue2);
    m.colour0382 = HSV(m.hues.at0382, s, v);
    m.colour0618 = HSV(m.hues.at0618, s, v);
    m.colour1618 = HSV(m.hues.at1618, s, v);
    m.colour2618 = HSV(m.hues.at2618, s, v);
    return m;
}

QRgb PureHue(QRgb colour)
{
    return HSV(ReadBack(colour).h, 1.0, 1.0);
}

QRgb Swatch(QRgb colour)
{
    const Hsv c = ReadBack(colour);
    return HSV(c.h, c.s, c.v);
}

// Only the saturation shrinks, so each step moves toward a grey of the same value.
QRgb Tint(QRgb colour, int n)
{
    const Hsv c = ReadBack(colour);
    return HSV(c.h, c.s * goldenStep(n), c.v);
}

// Saturation and value shrink together, so each step moves toward black.
QRgb Shade(QRgb colour, int n)
{
    const Hsv c = ReadBack(colour);
    const double k = goldenStep(n);
    return HSV(c.h, c.s * k, c.v * k);
}

// The hue comes from the RGB complement, while saturation and value come from colour1. Example:
// source (255, 0, 0) gives complement (0, 255, 255) and hue 0.5.
QRgb Inverse(QRgb source, QRgb colour1)
{
    const QRgb complement = RGB(255 - qRed(source), 255 - qGreen(source), 255 - qBlue(source));
    const Hsv one = ReadBack(colour1);
    return HSV(ReadBack(complement).h, one.s, one.v);
}

// Each channel is padded to three decimal digits, as in "007 128 255".
QString ReadoutText(QRgb colour)
{
    return QStringLiteral("%1 %2 %3")
        .arg(qRed(colour), 3, 10, QLatin1Char('0'))
        .arg(qGreen(colour), 3, 10, QLatin1Char('0'))
        .arg(qBlue(colour), 3, 10, QLatin1Char('0'));
}

// The hex parts are truncated and not padded, so pure red reads "255 000 000 / 0FFFF ".
QString ColourText(QRgb colour)
{
    const Hsv c = ReadBack(colour);
    const auto hex = [](double fraction) {
        return QString::number(qv::TruncClamped(fraction * 255.0, 0, 255), 16).toUpper();
    };
    return ReadoutText(colour) + QStringLiteral(" / ") + hex(c.h) + hex(c.s) + hex(c.v) + QLatin1Char(' ');
}

QString FractionText(int value, int maximum)
{
    return qv::FormatMask(double(value) / double(maximum), QStringLiteral("0.000"));
}

// Text whose leading number lies below 0 or above 255 is replaced by "0" or "255"; other text is
// kept. The component is then read from the text that is kept.
RgbEntry ReadRgbEntry(const QString& typed)
{
    RgbEntry out{typed, 0};
    if (qv::LeadingNumber(out.text) < 0)
        out.text = QStringLiteral("0");
    if (qv::LeadingNumber(out.text) > 255)
        out.text = QStringLiteral("255");
    out.component = RgbComponent(out.text);
    return out;
}

int RgbComponent(const QString& typed)
{
    // Held to 0..255 as well, for a preview painted before Update has bounded the text.
    return int(qv::TruncClamped(qv::LeadingNumber(typed), 0, 255));
}

// Each side is at least 1 pixel, so a zero or negative size still gives a valid image.
QImage BlackPicture(int width, int height)
{
    QImage picture(std::max(1, width), std::max(1, height), QImage::Format_ARGB32);
    picture.fill(qRgb(0, 0, 0));
    return picture;
}

// Per row: the pure hue at x 0, the swatch at kColumnStep, then tint n over shade n at kColumnStep
// * (n + 1). The inverse block repeats this layout from kInverseLeft.
void DrawTiles(QImage& picture, const PaletteModel& model, int top)
{
    QPainter g(&picture);
    const auto tile = [&](int x, int y, int h, QRgb colour) { g.fillRect(x, y, kTileWidth, h, QColor(colour)); };
    const std::array<QRgb, 6> rows = model.Rows();
    for (int r = 0; r < 6; ++r) {
        const int y0 = top + kRowPitch * r;
        const QRgb c = rows[size_t(r)];
        tile(0, y0, kTileHeight, PureHue(c));
        tile(kColumnStep, y0, kTileHeight, Swatch(c));
        for (int n = 1; n <= 4; ++n) {
            const int x = kColumnStep * n + kColumnStep;
            tile(x, y0, kHalfTile, Tint(c, n));
            tile(x, y0 + kLowerHalf, kHalfTile, Shade(c, n));
        }
    }
    const std::array<QRgb, 6> sources = model.InverseSources();
    for (int r = 0; r < 6; ++r) {
        const int y0 = top + kRowPitch * r;
        const QRgb inverse = Inverse(sources[size_t(r)], model.colour1);
        tile(kInverseLeft, y0, kTileHeight, inverse);
        for (int n = 1; n <= 4; ++n) {
            const int x = kColumnStep * n + kInverseLeft;
            tile(x, y0, kHalfTile, Tint(inverse, n));
            tile(x, y0 + kLowerHalf, kHalfTile, Shade(inverse, n));
        }
    }
}

void DrawSaturationStrip(QImage& picture, double hue1, double value)
{
    for (int x = 0; x < picture.width(); ++x) {
        // Saturation reaches 1 at x 511; on a wider strip, HSV clamps it to 1 for the rest.
        const QRgb c = HSV(hue1, x / 511.0, value);
        for (int y = 0; y < picture.height(); ++y)
            picture.setPixel(x, y, c);
    }
}

void DrawValueStrip(QImage& picture, double hue1, double saturation)
{
    for (int x = 0; x < picture.width(); ++x) {
        const QRgb c = HSV(hue1, saturation, x / 511.0);
        for (int y = 0; y < picture.height(); ++y)
            picture.setPixel(x, y, c);
    }
}

QImage HueBand(int width, int height)
{
    QImage band = BlackPicture(width, height);
    for (int x = 0; x < band.width(); ++x) {
        const double hue = x / 511.0;
        for (int y = 0; y < band.height(); ++y) {
            // The top 30 rows run from white to full colour. Below them, value falls by 1/60 a row
            // and is 0 from row 90 on. Hue 1 at x 511 wraps to red, the same as x 0.
            const QRgb c = y < 30 ? HSV(hue, y / 30.0, 1.0) : HSV(hue, 1.0, 1.0 - (y - 30) / 60.0);
            band.setPixel(x, y, c);
        }
    }
    return band;
}

QString SettingsLine(const QString& wordHue1, const QString& hue1, const QString& wordHue2, const QString& hue2,
                     const QString& wordSaturation, const QString& saturation, const QString& wordValue,
                     const QString& value)
{
    const QString gap = QStringLiteral("   ");
    // The hue words take a bare '=', while saturation and value take " = ".
    return wordHue1 + QLatin1Char('=') + hue1 + gap + wordHue2 + QLatin1Char('=') + hue2 + gap + wordSaturation
           + QStringLiteral(" = ") + saturation + gap + wordValue + QStringLiteral(" = ") + value;
}

QFont HeaderFont(int pixelSize)
{
    // A face of the width the header was laid out for, so that the settings line fits.
    QFont font;
    font.setFamilies({QStringLiteral("Helvetica"), QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoAntialias); // the header is drawn in its one colour only
    return font;
}

QImage PalettePictureImage(const PaletteModel& model, int width, int paletteHeight, const QString& title,
                           const QString& settingsLine)
{
    QImage picture = BlackPicture(width, paletteHeight + kHeaderHeight);
    {
        QPainter g(&picture);
        g.setRenderHint(QPainter::TextAntialiasing, false);
        g.setPen(QColor(kHeaderColour));
        // With the 3-pixel left margin, this leaves 2 pixels at the right edge; max keeps the
        // limit from going negative on a narrow picture.
        const int limit = std::max(0, picture.width() - 5);
        // Each text stays on its one line, shortened to the limit, and never reaches the
        // palette below or the right edge.
        g.setClipRect(3, 0, limit, kHeaderHeight);
        const auto line = [&](const QString& text, int pixelSize, int baseline) {
            const QFont font = HeaderFont(pixelSize);
            g.setFont(font);
            QString oneLine = text;
            // Line breaks become spaces, so drawText keeps one line that elidedText can shorten.
            oneLine.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
            g.drawText(QPointF(3, baseline), QFontMetrics(font).elidedText(oneLine, Qt::ElideRight, limit));
        };
        line(title, 16, 17);
        line(settingsLine, 10, 29);
    }
    // Runs after the block has closed its QPainter, because an image can be painted by only one
    // active painter at a time and DrawTiles opens its own.
    DrawTiles(picture, model, kHeaderHeight);
    return picture;
}

} // namespace palette
