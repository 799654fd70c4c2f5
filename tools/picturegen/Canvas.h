#pragma once
// Shared drawing kit of the stored pictures: one palette, pixel-exact primitives for
// straight strokes, a small bitmap font, and the "card" that every pattern picture is
// drawn on.
//
// GIF keeps one bit of transparency, so a picture may only be soft where it is opaque.
// Pattern pictures sit on an opaque card and may antialias freely inside it; glyphs on a
// transparent ground are drawn with antialiasing and then hardened against a light
// matte (the usual toolbar and menu ground), so no half-transparent pixel is left.
#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QPointF>
#include <QRect>
#include <QString>
#include <functional>
#include <vector>

namespace art {

// The palette. Ink for outlines and text, paper for card grounds, gold for the golden
// lines (the overlay's own default line colour is a gold), and a few signal colours.
namespace colour {
inline constexpr QRgb ink = 0xFF2F3A48;       // slate
inline constexpr QRgb inkSoft = 0xFF6B7785;   // secondary strokes
inline constexpr QRgb inkFaint = 0xFFB9C0C8;  // hints, disabled parts
inline constexpr QRgb paper = 0xFFFFFDF6;     // card ground
inline constexpr QRgb paperShade = 0xFFEDE7D8;
inline constexpr QRgb gold = 0xFFE8A317;      // fills and thick strokes
inline constexpr QRgb goldLine = 0xFFC27A00;  // thin golden lines on paper
inline constexpr QRgb goldPale = 0xFFF7D88A;
inline constexpr QRgb blue = 0xFF3479C2;
inline constexpr QRgb bluePale = 0xFFCFE0F3;
inline constexpr QRgb red = 0xFFCF4536;
inline constexpr QRgb green = 0xFF3B9A57;
inline constexpr QRgb white = 0xFFFFFFFF;
inline constexpr QRgb matte = 0xFFF0F0F0;     // assumed ground behind glyph icons
} // namespace colour

QImage Blank(int width, int height);

// Pixel-exact strokes (no antialiasing), clipped to the picture.
void Px(QImage& img, int x, int y, QRgb c);
void HLine(QImage& img, int x1, int x2, int y, QRgb c);
void VLine(QImage& img, int x, int y1, int y2, QRgb c);
void FillBox(QImage& img, const QRect& r, QRgb c);
void Frame(QImage& img, const QRect& r, QRgb c);        // 1-pixel outline of r
void RoundFrame(QImage& img, const QRect& r, QRgb c);   // outline without the 4 corner pixels
void RoundBox(QImage& img, const QRect& r, QRgb fill, QRgb frame); // filled, corners cut

// A painter with antialiasing on (or off), ready for float geometry.
void Paint(QImage& img, bool antialias, const std::function<void(QPainter&)>& draw);

// Drops pixels under half cover and lays the rest, fully opaque, over the matte.
void Harden(QImage& img, QRgb matte = colour::matte, int threshold = 128);

// GIF holds at most 256 colours (one of them the transparent index). Keeps the most used
// colours and moves every other pixel to the nearest kept one, so that antialiased shades
// never force the writer into dithering.
void LimitColours(QImage& img, int maxColours = 250);

// A small drawing given as rows of characters; '.' is transparent, every other
// character a colour of the key.
QImage PixelArt(const std::vector<const char*>& rows, const std::vector<std::pair<char, QRgb>>& key);
// Draws with antialiasing on a transparent picture, then hardens it.
QImage Glyph(int width, int height, const std::function<void(QPainter&)>& draw);
QPen Stroke(QRgb c, double width, Qt::PenCapStyle cap = Qt::RoundCap);

// The bitmap font: 5 x 7 capitals, digits and a little punctuation. `bold` widens every
// stroke by one pixel to the right. Returns the width drawn.
int TextWidth(const QString& text, bool bold, int spacing = 1);
int DrawText(QImage& img, int x, int y, const QString& text, QRgb c, bool bold, int spacing = 1);

// A card: the opaque ground of a pattern picture. Unit coordinates (0..1 across, 0..1
// down) map onto the card's outer pixels, so 0 and 1 fall on its frame.
class Card {
public:
    Card(QImage& img, const QRect& outer, QRgb ground = colour::paper, QRgb frame = colour::ink);

    QPointF At(double u, double v) const;
    int Col(double u) const;
    int Row(double v) const;
    QRectF Box(double u1, double v1, double u2, double v2) const; // in pixel-centre space
    const QRect& Outer() const { return m_outer; }
    QRect Inner() const { return m_outer.adjusted(1, 1, -1, -1); }

    // Axis-aligned lines are pixel-exact; everything else is antialiased, clipped to the
    // inside of the frame.
    void VLineAt(double u, QRgb c, double v1 = 0, double v2 = 1);
    void HLineAt(double v, QRgb c, double u1 = 0, double u2 = 1);
    void Line(double u1, double v1, double u2, double v2, QRgb c, double width = 1.0);
    void Draw(const std::function<void(QPainter&)>& draw); // antialiased, clipped inside
    // Draws the frame last so that every line ends cleanly under it.
    void Finish();

private:
    QImage& m_img;
    QRect m_outer;
    QRgb m_frame;
};

// The golden rectangle cut into squares, one a step, with a quarter arc in each square,
// in unit coordinates of a card; the spiral's innermost turns lie in the corner `eye`.
enum class Eye { UpperLeft, UpperRight, LowerLeft, LowerRight };
struct SpiralShape {
    std::vector<QLineF> cuts;
    std::vector<std::vector<QPointF>> arcs; // one polyline per quarter arc
};
SpiralShape Spiral(int steps, bool portrait, Eye eye);

inline constexpr double kPhi = 1.6180339887498949;
inline constexpr double kInv = 0.6180339887498949;   // 1 / phi
inline constexpr double kInv2 = 0.3819660112501051;  // 1 - 1/phi

} // namespace art
