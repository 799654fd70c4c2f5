/*
 * Drawing helpers for the picture generator, for icons that are either pixel-exact or antialiased
 * and then made hard-edged. They give a transparent ARGB32 canvas, clipped pixels, lines, boxes
 * and frames with cut corners, a colour limiter, grid pictures, a fixed 5 by 7 text face and the
 * golden spiral's geometry. The line and box helpers write through Px, so anything off the image
 * is dropped. Curves take the Glyph path: Blank, Paint with antialiasing, then Harden. A Card
 * pairs an image with an outer rectangle; its constructor fills the inside, its line methods map
 * fractions (u, v) into that rectangle, and Finish draws the outline last.
 */
#include "Canvas.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace art {

namespace {
constexpr double kPi = 3.14159265358979323846;
}

QImage Blank(int width, int height)
{
    // Format_ARGB32 keeps straight, non-premultiplied channels, which Harden and LimitColours read
    // directly. The fill is needed because a new QImage's pixels are uninitialised.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

void Px(QImage& img, int x, int y, QRgb c)
{
    // Writes outside the image are dropped, so the helpers below may draw past the edges.
    if (x >= 0 && y >= 0 && x < img.width() && y < img.height())
        img.setPixel(x, y, c);
}

void HLine(QImage& img, int x1, int x2, int y, QRgb c)
{
    // Both ends are inclusive and their order does not matter: HLine(img, 5, 2, y, c) sets x =
    // 2..5.
    if (x1 > x2)
        std::swap(x1, x2);
    for (int x = x1; x <= x2; ++x)
        Px(img, x, y, c);
}

void VLine(QImage& img, int x, int y1, int y2, QRgb c)
{
    if (y1 > y2)
        std::swap(y1, y2);
    for (int y = y1; y <= y2; ++y)
        Px(img, x, y, c);
}

void FillBox(QImage& img, const QRect& r, QRgb c)
{
    // QRect's right() and bottom() are its last pixel (left + width - 1), so the box covers
    // exactly width by height pixels.
    for (int y = r.top(); y <= r.bottom(); ++y)
        HLine(img, r.left(), r.right(), y, c);
}

void Frame(QImage& img, const QRect& r, QRgb c)
{
    HLine(img, r.left(), r.right(), r.top(), c);
    HLine(img, r.left(), r.right(), r.bottom(), c);
    VLine(img, r.left(), r.top(), r.bottom(), c);
    VLine(img, r.right(), r.top(), r.bottom(), c);
}

void RoundFrame(QImage& img, const QRect& r, QRgb c)
{
    // The four corner pixels are left alone, which gives the outline its one-pixel cut corners.
    HLine(img, r.left() + 1, r.right() - 1, r.top(), c);
    HLine(img, r.left() + 1, r.right() - 1, r.bottom(), c);
    VLine(img, r.left(), r.top() + 1, r.bottom() - 1, c);
    VLine(img, r.right(), r.top() + 1, r.bottom() - 1, c);
}

void RoundBox(QImage& img, const QRect& r, QRgb fill, QRgb frame)
{
    // The fill is inset by one, so it stays inside the outline and the corners keep whatever lay
    // beneath.
    FillBox(img, r.adjusted(1, 1, -1, -1), fill);
    RoundFrame(img, r, frame);
}

void Paint(QImage& img, bool antialias, const std::function<void(QPainter&)>& draw)
{
    // The painter exists only within this call. Its destruction ends painting, so callers can then
    // read or set pixels directly.
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, antialias);
    p.setRenderHint(QPainter::TextAntialiasing, antialias);
    draw(p);
}

void Harden(QImage& img, QRgb matte, int threshold)
{
    if (img.format() != QImage::Format_ARGB32)
        img = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const int a = qAlpha(line[x]);
            // Pixels below the threshold are cleared to 0. The rest are blended over matte by
            // their alpha and written back opaque by qRgb, so every pixel ends fully opaque or
            // fully empty.
            if (a < threshold) {
                line[x] = 0;
                continue;
            }
            // Rounded blend: with a = 200, a channel of 255 over a matte of 0 gives (51000 + 127)
            // / 255 = 200. A fully opaque pixel keeps its colour.
            auto mix = [a](int c, int m) { return (c * a + m * (255 - a) + 127) / 255; };
            line[x] = qRgb(mix(qRed(line[x]), qRed(matte)), mix(qGreen(line[x]), qGreen(matte)),
                           mix(qBlue(line[x]), qBlue(matte)));
        }
    }
}

void LimitColours(QImage& img, int maxColours)
{
    if (img.format() != QImage::Format_ARGB32)
        img = img.convertToFormat(QImage::Format_ARGB32);
    // Pixels with alpha 128 or more are counted, with alpha forced to 255, so colours that differ
    // only in alpha share one entry.
    QHash<QRgb, int> counts;
    for (int y = 0; y < img.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) >= 128)
                ++counts[line[x] | 0xFF000000u];
    }
    // Already within the limit: the image stays unchanged, half-transparent pixels included.
    if (counts.size() <= maxColours)
        return;
    std::vector<std::pair<int, QRgb>> byUse;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byUse.emplace_back(it.value(), it.key());
    // Most used colours come first. Equal counts fall back to the lower QRgb value, so the kept
    // set does not depend on hash order.
    std::sort(byUse.begin(), byUse.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    byUse.resize(std::size_t(maxColours));
    QHash<QRgb, QRgb> nearest;
    auto pick = [&](QRgb c) {
        if (auto it = nearest.constFind(c); it != nearest.constEnd())
            return *it;
        QRgb best = byUse.front().second;
        int bestDistance = INT32_MAX;
        for (const auto& [uses, k] : byUse) {
            const int dr = qRed(c) - qRed(k), dg = qGreen(c) - qGreen(k), db = qBlue(c) - qBlue(k);
            // Squared distance weighted 3, 4 and 2 for red, green and blue; the largest possible,
            // 9 * 255 * 255 = 585225, fits an int. The strict < keeps the earlier, more used
            // colour on ties.
            const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (d < bestDistance) {
                bestDistance = d;
                best = k;
            }
        }
        nearest.insert(c, best);
        return best;
    };
    for (int y = 0; y < img.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            line[x] = qAlpha(line[x]) >= 128 ? pick(line[x] | 0xFF000000u) : 0;
    }
}

QImage PixelArt(const std::vector<const char*>& rows, const std::vector<std::pair<char, QRgb>>& key)
{
    const int h = int(rows.size());
    // Height is the row count and width is the first row's length; an empty list gives a 0 by 0
    // image.
    const int w = h ? int(std::strlen(rows[0])) : 0;
    QImage img = Blank(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w && rows[std::size_t(y)][x]; ++x)
            for (const auto& [ch, c] : key)
                if (rows[std::size_t(y)][x] == ch)
                    img.setPixel(x, y, c);
    return img;
}

QImage Glyph(int width, int height, const std::function<void(QPainter&)>& draw)
{
    QImage img = Blank(width, height);
    Paint(img, true, draw);
    Harden(img);
    return img;
}

QPen Stroke(QRgb c, double width, Qt::PenCapStyle cap)
{
    return QPen(QColor::fromRgba(c), width, Qt::SolidLine, cap, Qt::RoundJoin);
}

namespace {

// 5 x 7 glyphs, one string of seven rows each.
const QHash<QChar, const char*>& glyphs()
{
    // Each entry holds 35 characters, seven rows of five, read as rows[r * 5 + col]; '#' sets a
    // pixel.
    static const QHash<QChar, const char*> table = {
        {QLatin1Char('A'), ".###.#...##...#######...##...##...#"},
        {QLatin1Char('B'), "####.#...##...#####.#...##...#####."},
        {QLatin1Char('C'), ".###.#...##....#....#....#...#.###."},
        {QLatin1Char('D'), "####.#...##...##...##...##...#####."},
        {QLatin1Char('E'), "######....#....####.#....#....#####"},
        {QLatin1Char('F'), "######....#....####.#....#....#...."},
        {QLatin1Char('G'), ".###.#...##....#.####...##...#.####"},
        {QLatin1Char('H'), "#...##...##...#######...##...##...#"},
        {QLatin1Char('I'), ".###...#....#....#....#....#...###."},
        {QLatin1Char('J'), "..###...#....#....#....##..#..##..."},
        {QLatin1Char('K'), "#...##..#.#.#..##...#.#..#..#.#...#"},
        {QLatin1Char('L'), "#....#....#....#....#....#....#####"},
        {QLatin1Char('M'), "#...###.###.#.##.#.##...##...##...#"},
        {QLatin1Char('N'), "#...##...###..##.#.##..###...##...#"},
        {QLatin1Char('O'), ".###.#...##...##...##...##...#.###."},
        {QLatin1Char('P'), "####.#...##...#####.#....#....#...."},
        {QLatin1Char('Q'), ".###.#...##...##...##.#.##..#..##.#"},
        {QLatin1Char('R'), "####.#...##...#####.#.#..#..#.#...#"},
        {QLatin1Char('S'), ".#####....#.....###.....#....#####."},
        {QLatin1Char('T'), "#####..#....#....#....#....#....#.."},
        {QLatin1Char('U'), "#...##...##...##...##...##...#.###."},
        {QLatin1Char('V'), "#...##...##...##...##...#.#.#...#.."},
        {QLatin1Char('W'), "#...##...##...##.#.##.#.##.#.#.#.#."},
        {QLatin1Char('X'), "#...##...#.#.#...#...#.#.#...##...#"},
        {QLatin1Char('Y'), "#...##...#.#.#...#....#....#....#.."},
        {QLatin1Char('Z'), "#####....#...#...#...#...#....#####"},
        {QLatin1Char('0'), ".###.#...##..###.#.###..##...#.###."},
        {QLatin1Char('1'), "..#...##....#....#....#....#...###."},
        {QLatin1Char('2'), ".###.#...#....#...#...#...#...#####"},
        {QLatin1Char('3'), "#####...#...#.....#.....##...#.###."},
        {QLatin1Char('4'), "...#...##..#.#.#..#.#####...#....#."},
        {QLatin1Char('5'), "######....####.....#....##...#.###."},
        {QLatin1Char('6'), "..##..#...#....####.#...##...#.###."},
        {QLatin1Char('7'), "#####....#...#...#...#....#....#..."},
        {QLatin1Char('8'), ".###.#...##...#.###.#...##...#.###."},
        {QLatin1Char('9'), ".###.#...##...#.####....#...#..##.."},
        {QLatin1Char('?'), ".###.#...#....#...#...#.........#.."},
        {QLatin1Char('!'), "..#....#....#....#....#.........#.."},
        {QLatin1Char('.'), "...............................##.."},
        {QLatin1Char('-'), "...............###................."},
        {QLatin1Char(' '), "..................................."},
    };
    return table;
}

} // namespace

int TextWidth(const QString& text, bool bold, int spacing)
{
    if (text.isEmpty())
        return 0;
    // Bold glyphs advance 6 because DrawText doubles each set pixel to its right. For "AB", bold,
    // spacing 1: 2 * 6 + 1 * 1 = 13.
    const int glyph = bold ? 6 : 5;
    return int(text.size()) * glyph + (int(text.size()) - 1) * spacing;
}

int DrawText(QImage& img, int x, int y, const QString& text, QRgb c, bool bold, int spacing)
{
    const int start = x;
    for (const QChar ch : text) {
        // Lower-case letters use their upper-case entry. Characters without an entry draw nothing
        // but still take their advance.
        const char* rows = glyphs().value(ch.toUpper(), nullptr);
        if (rows) {
            for (int r = 0; r < 7; ++r)
                for (int col = 0; col < 5; ++col)
                    if (rows[r * 5 + col] == '#') {
                        Px(img, x + col, y + r, c);
                        if (bold)
                            Px(img, x + col + 1, y + r, c);
                    }
        }
        x += (bold ? 6 : 5) + spacing;
    }
    // Drops the spacing after the last character, so for non-empty text the result equals
    // TextWidth.
    return x - spacing - start;
}

// The golden rectangle cut into squares, one square per step, and a quarter arc in each
// square. Worked out for a landscape card with the squares taken from the left, bottom,
// right and top in turn, then turned to portrait and mirrored so that the spiral's eye
// lies in the requested corner.
SpiralShape Spiral(int steps, bool portrait, Eye eye)
{
    SpiralShape out;
    // Unit-square coordinates: (x0, y0)-(x1, y1) is the part not yet cut into squares.
    double x0 = 0, y0 = 0, x1 = 1, y1 = 1;
    QPointF s(0, 0); // where the next arc starts
    // Traces c + a cos t + b sin t for 25 values of t from 0 to pi/2, so the arc runs from s to e.
    // Setting s = e afterwards chains each arc to the next.
    auto arc = [&](QPointF c, QPointF e) {
        std::vector<QPointF> pts;
        const QPointF a = s - c, b = e - c;
        for (int k = 0; k <= 24; ++k) {
            const double t = k / 24.0 * kPi / 2;
            pts.push_back(c + a * std::cos(t) + b * std::sin(t));
        }
        out.arcs.push_back(pts);
        s = e;
    };
    for (int n = 0; n < steps; ++n) {
        switch (n % 4) {
        case 0: { // square on the left
            // First step traced: s = (0, 0), so the cut falls at x = kInv, the arc turns about
            // (kInv, 0) and ends at (kInv, 1). x0 then moves to the cut, leaving the right-hand
            // part.
            const double c = x0 + (x1 - x0) * kInv;
            out.cuts.emplace_back(c, y0, c, y1);
            // The exact == test holds because s always takes an end point built from the current
            // x0, x1, y0 or y1.
            arc(QPointF(c, s.y()), QPointF(c, s.y() == y0 ? y1 : y0));
            x0 = c;
            break;
        }
        case 1: { // square at the bottom
            const double c = y1 - (y1 - y0) * kInv;
            out.cuts.emplace_back(x0, c, x1, c);
            arc(QPointF(s.x(), c), QPointF(s.x() == x0 ? x1 : x0, c));
            y1 = c;
            break;
        }
        case 2: { // square on the right
            const double c = x1 - (x1 - x0) * kInv;
            out.cuts.emplace_back(c, y0, c, y1);
            arc(QPointF(c, s.y()), QPointF(c, s.y() == y0 ? y1 : y0));
            x1 = c;
            break;
        }
        default: { // square at the top
            const double c = y0 + (y1 - y0) * kInv;
            out.cuts.emplace_back(x0, c, x1, c);
            arc(QPointF(s.x(), c), QPointF(s.x() == x0 ? x1 : x0, c));
            y0 = c;
            break;
        }
        }
    }
    // Where the turns close in, then the turn and mirrors that bring it to the corner.
    QPointF centre((x0 + x1) / 2, (y0 + y1) / 2);
    auto transpose = [](QPointF p) { return QPointF(p.y(), p.x()); };
    if (portrait)
        centre = transpose(centre);
    const bool wantLeft = eye == Eye::UpperLeft || eye == Eye::LowerLeft;
    const bool wantUpper = eye == Eye::UpperLeft || eye == Eye::UpperRight;
    // An axis is mirrored when the centre lies on the other side of 0.5 from the asked corner. Eye
    // UpperLeft with centre.x = 0.6 flips u, moving the centre to 0.4.
    const bool flipU = (centre.x() < 0.5) != wantLeft;
    const bool flipV = (centre.y() < 0.5) != wantUpper;
    // Applies the same steps as for the centre, transpose then mirror, to every cut end and arc
    // point.
    auto place = [&](QPointF p) {
        if (portrait)
            p = transpose(p);
        return QPointF(flipU ? 1 - p.x() : p.x(), flipV ? 1 - p.y() : p.y());
    };
    for (QLineF& l : out.cuts)
        l = QLineF(place(l.p1()), place(l.p2()));
    for (auto& a : out.arcs)
        for (QPointF& p : a)
            p = place(p);
    return out;
}

Card::Card(QImage& img, const QRect& outer, QRgb ground, QRgb frame)
    : m_img(img), m_outer(outer), m_frame(frame)
{
    // The ground fills only inside the one-pixel ring that Finish outlines.
    FillBox(m_img, outer.adjusted(1, 1, -1, -1), ground);
}

QPointF Card::At(double u, double v) const
{
    // u = 0 and u = 1 land on the centres of the first and last columns. With x = 1 and width 20
    // they give 1.5 and 20.5, the middle of column 20, which is right().
    return {m_outer.x() + 0.5 + u * (m_outer.width() - 1), m_outer.y() + 0.5 + v * (m_outer.height() - 1)};
}

// Nearest column: width 20 and u = 0.25 give lround(4.75) = 5, so x + 5.
int Card::Col(double u) const { return m_outer.x() + int(std::lround(u * (m_outer.width() - 1))); }
int Card::Row(double v) const { return m_outer.y() + int(std::lround(v * (m_outer.height() - 1))); }

QRectF Card::Box(double u1, double v1, double u2, double v2) const
{
    return QRectF(At(u1, v1), At(u2, v2)).normalized();
}

void Card::VLineAt(double u, QRgb c, double v1, double v2)
{
    const QRect in = Inner();
    // The ends are clamped to Inner(), so the line stops short of the frame.
    VLine(m_img, Col(u), std::max(in.top(), Row(v1)), std::min(in.bottom(), Row(v2)), c);
}

void Card::HLineAt(double v, QRgb c, double u1, double u2)
{
    const QRect in = Inner();
    HLine(m_img, std::max(in.left(), Col(u1)), std::min(in.right(), Col(u2)), Row(v), c);
}

void Card::Line(double u1, double v1, double u2, double v2, QRgb c, double width)
{
    const QPointF a = At(u1, v1), b = At(u2, v2);
    // Antialiased and clipped through Draw. Unlike Glyph, nothing hardens it, so its edge pixels
    // can stay partly transparent.
    Draw([&](QPainter& p) {
        p.setPen(QPen(QColor::fromRgba(c), width, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(a, b);
    });
}

void Card::Draw(const std::function<void(QPainter&)>& draw)
{
    Paint(m_img, true, [&](QPainter& p) {
        // The clip keeps any drawing off the frame ring.
        p.setClipRect(Inner());
        draw(p);
    });
}

// The outline goes last so it stays unbroken over what was drawn inside. Its corners keep what
// lies beneath.
void Card::Finish() { RoundFrame(m_img, m_outer, m_frame); }

} // namespace art
