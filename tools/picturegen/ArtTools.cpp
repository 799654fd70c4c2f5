// Tool pictures: the icons beside the control window's fields, the command icons shared
// by buttons and menu items, the state icons, and the Help menu's own icons. Slate
// strokes with one accent each; straight edges are pixel-exact, curves antialiased and
// hardened.
#include "Art.h"
#include "Canvas.h"

#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace art {

namespace {

using namespace colour;

// Builds the colour with QColor::fromRgba, so painter pens and brushes keep the alpha held in the
// top byte of a QRgb constant.
QColor C(QRgb c) { return QColor::fromRgba(c); }

// A filled triangle pointing from `base` (its middle) toward `tip`, `half` wide each side.
void Arrowhead(QImage& img, QPoint tip, int dx, int dy, int length)
{
    // Pixel-exact heads for the four straight directions.
    for (int k = 0; k < length; ++k) {
        // Row k stands k pixels back from the tip, against (dx, dy), and spans 2k+1 pixels across
        // it. For tip (3, y), dx = -1 and length 3: row 0 is the tip alone, row 1 covers x = 4
        // from y-1 to y+1, and row 2 covers x = 5 from y-2 to y+2, so the head widens away from
        // its tip.
        const int cx = tip.x() - dx * k, cy = tip.y() - dy * k;
        for (int s = -k; s <= k; ++s)
            Px(img, cx + (dx == 0 ? s : 0), cy + (dy == 0 ? s : 0), ink);
    }
}

// A card with straight lines for the field icons, inset in the picture.
QImage FieldCard(int w, int h, const QRect& r, const std::vector<double>& us, const std::vector<double>& vs, QRgb line)
{
    // The card fills its inside when built, the lines come next, and Finish draws the outline
    // last. Entries of us are fractions across the card's width and entries of vs fractions down
    // its height, turned into columns and rows by the card.
    QImage img = Blank(w, h);
    Card card(img, r);
    for (double u : us)
        card.VLineAt(u, line);
    for (double v : vs)
        card.HLineAt(v, line);
    card.Finish();
    return img;
}

// ---- Field icons ----------------------------------------------------------------------------

QImage LinesHor(int w, int h) { return FieldCard(w, h, QRect(1, 3, w - 2, h - 6), {}, {0.25, 0.5, 0.75}, ink); }
QImage LinesVert(int w, int h) { return FieldCard(w, h, QRect(3, 1, w - 6, h - 2), {0.25, 0.5, 0.75}, {}, ink); }

QImage SizeWidth(int w, int h)
{
    QImage img = Blank(w, h);
    Card card(img, QRect(1, 5, w - 2, h - 10), goldPale);
    card.Finish();
    // Shaft row for either parity of h: h = 22 gives 10, and h = 21 also gives 10, the true middle
    // of 21 rows.
    const int y = h / 2 - 1 + (h % 2);
    HLine(img, 3, w - 4, y, ink);
    // Each tip sits on an end pixel of the shaft and opens back toward the middle, so both heads
    // point outward and are three columns deep.
    Arrowhead(img, QPoint(3, y), -1, 0, 3);
    Arrowhead(img, QPoint(w - 4, y), 1, 0, 3);
    return img;
}

QImage SizeHeight(int w, int h)
{
    QImage img = Blank(w, h);
    Card card(img, QRect(5, 1, w - 10, h - 2), goldPale);
    card.Finish();
    // Shaft column, chosen the same way as SizeWidth's row: w = 22 and w = 21 both give 10.
    const int x = w / 2 - 1 + (w % 2);
    VLine(img, x, 3, h - 4, ink);
    Arrowhead(img, QPoint(x, 3), 0, -1, 3);
    Arrowhead(img, QPoint(x, h - 4), 0, 1, 3);
    return img;
}

QImage Colour(int w, int h)
{
    QImage img = Blank(w, h);
    // The chip side comes from the width alone. w = 22 gives s = 9, with chips at x = 1 and 11
    // (the same for y) and one pixel between them. i % 2 picks the column and i / 2 the row.
    const int s = (w - 3) / 2;
    const QRgb chips[4] = {gold, red, blue, green};
    for (int i = 0; i < 4; ++i) {
        const QRect r(1 + (i % 2) * (s + 1), 1 + (i / 2) * (s + 1), s, s);
        RoundBox(img, r, chips[i], ink);
    }
    return img;
}

QImage Transparency(int w, int h)
{
    QImage img = Blank(w, h);
    const QRect r(1, 1, w - 2, h - 2);
    // Only pixels strictly inside r are painted, which leaves its edge ring for RoundFrame.
    for (int y = r.top() + 1; y < r.bottom(); ++y)
        for (int x = r.left() + 1; x < r.right(); ++x) {
            // Checker cells are three pixels square and counted from (2, 2), so the first cell
            // inside the frame is light.
            const bool light = ((x - 2) / 3 + (y - 2) / 3) % 2 == 0;
            const bool covered = x + y > w; // the lower right half lies under a see-through gold
            QRgb c = light ? white : 0xFFC9CED5;
            // Past the diagonal x + y = w the gold pair replaces the greys, and the checker still
            // shows through. For w = 22, pixel (12, 11) is covered and (11, 11) is not.
            if (covered)
                c = light ? 0xFFF3CF7A : 0xFFDDB864;
            Px(img, x, y, c);
        }
    RoundFrame(img, r, ink);
    return img;
}

// The edge the lines are measured from, in gold, and lines crowding toward it.
QImage AxisH(int w, int h)
{
    QImage img = Blank(w, h);
    const QRect r(1, 2, w - 2, h - 4);
    Card card(img, r);
    // Three gold hairlines at the fractions kInv2 squared, kInv2 and kInv of the card's height.
    for (double v : {kInv2 * kInv2, kInv2, kInv})
        card.HLineAt(v, goldLine);
    card.Finish();
    // These two full-width gold rows are drawn after Finish. They cover the frame's top edge,
    // including the corner pixels RoundFrame leaves empty, so the measured edge shows as one solid
    // bar.
    HLine(img, r.left(), r.right(), r.top(), gold);
    HLine(img, r.left(), r.right(), r.top() + 1, gold);
    return img;
}

QImage AxisV(int w, int h)
{
    QImage img = Blank(w, h);
    const QRect r(2, 1, w - 4, h - 2);
    Card card(img, r);
    for (double u : {kInv2 * kInv2, kInv2, kInv})
        card.VLineAt(u, goldLine);
    card.Finish();
    VLine(img, r.left(), r.top(), r.bottom(), gold);
    VLine(img, r.left() + 1, r.top(), r.bottom(), gold);
    return img;
}

QImage GridLineWidth(int w, int h)
{
    QImage img = Blank(w, h);
    // Bars one, two and four pixels thick, with two pixels of margin on each side. Their rows are
    // fixed and do not follow h.
    FillBox(img, QRect(2, 3, w - 4, 1), ink);
    FillBox(img, QRect(2, 7, w - 4, 2), ink);
    FillBox(img, QRect(2, 12, w - 4, 4), ink);
    return img;
}

// Lines whose gaps grow by the golden ratio, with the direction of growth.
QImage Progression(int w, int h, bool vertical)
{
    QImage img = Blank(w, h);
    // Gaps of 2, 3, 4 and 7 pixels. Every coordinate in this function is absolute, so w and h only
    // set the canvas size.
    const int ats[] = {1, 3, 6, 10, 17};
    for (int a : ats) {
        if (vertical)
            VLine(img, a, 1, 12, ink);
        else
            HLine(img, 1, 12, a, ink);
    }
    // A gold arrow along the growth.
    if (vertical) {
        // The lines are vertical and spaced along x, so the arrow runs along x. Its shaft fills y
        // = 15..16 from x = 2 to 13. Four head columns, x = 14..17, shrink from rows 12..19 to
        // rows 15..16, giving a tip that points right.
        FillBox(img, QRect(2, 15, 12, 2), gold);
        for (int k = 0; k < 4; ++k)
            VLine(img, 14 + k, 15 - 3 + k, 16 + 3 - k, gold);
    } else {
        FillBox(img, QRect(15, 2, 2, 12), gold);
        for (int k = 0; k < 4; ++k)
            HLine(img, 15 - 3 + k, 16 + 3 - k, 14 + k, gold);
    }
    return img;
}

QImage Patterns(int w, int h)
{
    return Glyph(w, h, [&](QPainter& p) {
        // Half-pixel coordinates put the 1.2-pixel outlines on pixel centres. Shapes stack in
        // painting order: the square, then the circle over it, then the triangle on top.
        p.setPen(Stroke(ink, 1.2));
        p.setBrush(C(bluePale));
        p.drawRect(QRectF(7.5, 8.5, 10, 10));
        p.setBrush(C(gold));
        p.drawEllipse(QRectF(1.5, 1.5, 10, 10));
        p.setBrush(Qt::NoBrush);
        QPolygonF tri;
        tri << QPointF(14.5, 1.2) << QPointF(18.8, 7.8) << QPointF(10.2, 7.8);
        p.setBrush(C(white));
        p.drawPolygon(tri);
    });
}

// The golden ratio's letter phi.
QImage LineRatio(int w, int h)
{
    QImage img = Glyph(w, h, [&](QPainter& p) {
        p.setPen(Stroke(goldLine, 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(3.5, 5.5, 13, 9));
    });
    // The ring was antialiased and hardened inside Glyph. The two-pixel bar is set pixel by pixel
    // afterwards, so it crosses the ring crisp and on top.
    FillBox(img, QRect(9, 1, 2, 18), ink);
    return img;
}

// The grab band of the border: wider along the top than along the sides and the bottom.
QImage BorderType(int w, int h)
{
    QImage img = Blank(w, h);
    const QRect r(1, 1, w - 2, h - 2);
    FillBox(img, r, 0xFF9AA4AF);
    // The window is inset 3 pixels on the left, right and bottom but 6 at the top (height minus 9
    // = 6 + 3), so the grey band is thickest along the top. The window's gold frame and the outer
    // outline come last.
    FillBox(img, QRect(r.left() + 3, r.top() + 6, r.width() - 6, r.height() - 9), paper);
    Frame(img, QRect(r.left() + 3, r.top() + 6, r.width() - 6, r.height() - 9), goldLine);
    RoundFrame(img, r, ink);
    return img;
}

QImage BorderSize(int w, int h)
{
    QImage img = Blank(w, h);
    const QRect outer(1, 1, w - 2, h - 2);
    // Pale gold fills everything inside the outline. The paper grid then covers all of it except a
    // band six pixels wide on the left and right and five at the top and bottom.
    FillBox(img, outer.adjusted(1, 1, -1, -1), goldPale);
    const QRect inner = outer.adjusted(6, 5, -6, -5);
    RoundBox(img, inner, paper, goldLine);
    RoundFrame(img, outer, ink);
    // The border's width, left and right of the grid.
    const int y = h / 2 - 1;
    // Side 0 spans the left band and side 1 the right, each two rows thick. For w = 20, outer runs
    // 1..18 and inner 7..12, so the bars cover x = 2..6 and 13..17.
    for (int side = 0; side < 2; ++side) {
        const int x1 = side ? inner.right() + 1 : outer.left() + 1;
        const int x2 = side ? outer.right() - 1 : inner.left() - 1;
        HLine(img, x1, x2, y, ink);
        HLine(img, x1, x2, y + 1, ink);
    }
    return img;
}

QImage Aspect(int w, int h)
{
    QImage img = Blank(w, h);
    const QRect r(1, 4, w - 2, h - 8);
    Card card(img, r);
    // Diagonal from the lower left (0, 1) to the upper right (1, 0), antialiased and clipped to
    // the card's inside by Card::Line.
    card.Line(0, 1, 1, 0, goldLine, 1.2);
    card.Finish();
    // Corner handles: the size changes along the diagonal.
    FillBox(img, QRect(r.right() - 2, r.top() - 2, 3, 3), ink);
    FillBox(img, QRect(r.left(), r.bottom() - 2, 3, 3), ink);
    return img;
}

// A portrait sheet turned to landscape, with the quarter turn between them.
QImage Orientation(int w, int h)
{
    QImage img = Blank(w, h);
    RoundBox(img, QRect(1, 1, 8, 13), paper, inkSoft);
    RoundBox(img, QRect(4, 10, 15, 9), goldPale, ink);
    // Glyph starts from a blank canvas, so the arc gets its own picture. drawImage then lays it
    // over the sheets, and its transparent pixels leave them untouched.
    const QImage turn = Glyph(w, h, [&](QPainter& p) {
        p.setPen(Stroke(ink, 1.4, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(6.5, 2.5, 10, 10), 90 * 16, -80 * 16); // from the top clockwise to the right
    });
    // The temporary painter ends with this statement, so the arc is already in img before the
    // arrowhead goes on top.
    QPainter(&img).drawImage(0, 0, turn);
    // Downward head at x = 16, rows 7..9, widest at row 7, just below the arc's clockwise end.
    Arrowhead(img, QPoint(16, 9), 0, 1, 3);
    return img;
}

QImage WindowSize(int w, int h)
{
    QImage img = Blank(w, h);
    const QRect r(1, 2, w - 2, h - 4);
    RoundBox(img, r, paper, ink);
    FillBox(img, QRect(r.left() + 1, r.top() + 1, r.width() - 2, 3), ink);
    // Middle of the rows left below the title bar. For h = 20, r.top() = 2 and r.height() = 16, so
    // y = 6 + 11 / 2 = 11, the centre of rows 6..16.
    const int y = r.top() + 4 + (r.height() - 5) / 2;
    HLine(img, r.left() + 2, r.right() - 2, y, goldLine);
    Arrowhead(img, QPoint(r.left() + 2, y), -1, 0, 3);
    Arrowhead(img, QPoint(r.right() - 2, y), 1, 0, 3);
    return img;
}

// ---- Command icons --------------------------------------------------------------------------

QImage Camera(int w, int h)
{
    return Glyph(w, h, [&](QPainter& p) {
        // Painted back to front: the body, the lens ring, the dark pupil, the highlight, then a
        // small pale mark. With no pen set, every shape is fill only.
        p.setPen(Qt::NoPen);
        p.setBrush(C(ink));
        p.drawRoundedRect(QRectF(5.5, 2.5, 8, 4), 1.2, 1.2);
        p.drawRoundedRect(QRectF(0.5, 4.5, 19, 13), 2.2, 2.2);
        p.setBrush(C(gold));
        p.drawEllipse(QPointF(10, 11), 5.0, 5.0);
        p.setBrush(C(0xFF23415F));
        p.drawEllipse(QPointF(10, 11), 3.0, 3.0);
        p.setBrush(C(white));
        p.drawEllipse(QPointF(9, 10), 0.9, 0.9);
        p.setBrush(C(goldPale));
        p.drawRect(QRectF(15, 6.5, 2.5, 1.5));
    });
}

QImage Copy(int w, int h)
{
    QImage img = Blank(w, h);
    // The back sheet comes first, so the front sheet covers their overlap. The gold lines stay
    // within the front sheet's inside, x 3..12.
    RoundBox(img, QRect(6, 1, 12, 14), paper, inkSoft);
    RoundBox(img, QRect(2, 5, 12, 14), paper, ink);
    for (int y : {9, 12, 15})
        HLine(img, 4, 11, y, goldLine);
    return img;
}

QImage Printer(int w, int h)
{
    QImage img = Blank(w, h);
    // The order builds depth: input paper, then the body over its lower rows (6..14), the gold
    // light, and last the output sheet overlapping the body from row 11 down.
    RoundBox(img, QRect(5, 1, 10, 7), paper, inkSoft);
    RoundBox(img, QRect(1, 6, 18, 9), ink, ink);
    FillBox(img, QRect(15, 8, 2, 1), gold);
    RoundBox(img, QRect(4, 11, 12, 8), paper, ink);
    HLine(img, 6, 13, 14, goldLine);
    HLine(img, 6, 11, 16, goldLine);
    return img;
}

// A tray with an arrow going in (save) or coming out (load).
QImage Tray(int w, int h, bool in)
{
    QImage img = Blank(w, h);
    // Two-pixel walls on both sides and a two-pixel floor at rows 17..18 make an open tray.
    FillBox(img, QRect(1, 11, 2, 8), ink);
    FillBox(img, QRect(w - 3, 11, 2, 8), ink);
    FillBox(img, QRect(1, 17, w - 2, 2), ink);
    // Left column of the two-pixel shaft; w = 20 gives x = 9, so the shaft covers 9..10.
    const int x = w / 2 - 1;
    if (in) {
        FillBox(img, QRect(x, 1, 2, 9), gold);
        // For saving, the head follows the shaft downward. Rows 10..14 shrink from x-4..x+5 (ten
        // pixels) to x..x+1, so it points into the tray.
        for (int k = 0; k < 5; ++k)
            HLine(img, x - 4 + k, x + 5 - k, 10 + k, gold);
    } else {
        FillBox(img, QRect(x, 6, 2, 9), gold);
        // For loading, the shaft starts lower and the head sits above it. The head is widest at
        // row 5 and two pixels wide at row 1, so it points up and out.
        for (int k = 0; k < 5; ++k)
            HLine(img, x - 4 + k, x + 5 - k, 5 - k, gold);
    }
    return img;
}

QImage Reset(int w, int h)
{
    return Glyph(w, h, [&](QPainter& p) {
        p.setPen(Stroke(ink, 2.2, Qt::FlatCap));
        p.setBrush(Qt::NoBrush);
        const QRectF box(3.5, 3.5, 13, 13);
        p.drawArc(box, 100 * 16, 290 * 16); // most of a turn, open at the upper left
        p.setPen(Qt::NoPen);
        p.setBrush(C(ink));
        QPolygonF head;
        // The triangle covers the arc's start at 100 degrees, near (8.9, 3.6) for this box.
        head << QPointF(1.0, 2.5) << QPointF(8.8, 1.0) << QPointF(6.0, 8.8);
        p.drawPolygon(head);
    });
}

QImage XY(int w, int h)
{
    QImage img = Blank(w, h);
    // Dotted guides, every second pixel, run from the y axis to the point and from the point down
    // to the x axis. They meet the gold point at (11..13, 6..8).
    for (int x = 4; x < 13; x += 2)
        Px(img, x, 7, inkFaint);
    for (int y = 8; y < 16; y += 2)
        Px(img, 12, y, inkFaint);
    FillBox(img, QRect(11, 6, 3, 3), gold);
    // Axes are drawn after the guides, so their pixels sit on top. Each arrowhead tip lies one
    // pixel past its axis end.
    VLine(img, 3, 2, 16, ink);
    HLine(img, 3, 17, 16, ink);
    Arrowhead(img, QPoint(3, 1), 0, -1, 3);
    Arrowhead(img, QPoint(18, 16), 1, 0, 3);
    // Two-pixel ticks sit outside the axes: left of the y axis at rows 7 and 11, and below the x
    // axis at columns 8 and 12.
    for (int t : {7, 11})
        HLine(img, 1, 2, t, ink);
    for (int t : {8, 12})
        VLine(img, t, 17, 18, ink);
    return img;
}

QImage Palette(int w, int h)
{
    return Glyph(w, h, [&](QPainter& p) {
        QPainterPath shape;
        shape.addEllipse(QRectF(0.8, 2.3, 18.4, 15.4));
        QPainterPath hole;
        hole.addEllipse(QPointF(12.6, 13.2), 2.1, 2.1);
        QPainterPath notch;
        notch.addEllipse(QPointF(17.8, 15.5), 3.2, 2.6);
        p.setPen(Stroke(ink, 1.1));
        p.setBrush(C(paper));
        // The outline is one path: the ellipse minus the thumb hole and minus the notch. The
        // stroke therefore also runs round both cut-outs.
        p.drawPath(shape.subtracted(hole).subtracted(notch));
        p.setPen(Qt::NoPen);
        const std::pair<QPointF, QRgb> dots[] = {
            {{5.0, 11.0}, gold}, {{5.8, 6.6}, red}, {{10.0, 5.4}, blue}, {{14.3, 7.4}, green}};
        for (const auto& [at, c] : dots) {
            p.setBrush(C(c));
            p.drawEllipse(at, 1.9, 1.9);
        }
    });
}

QImage Zoom(int w, int h)
{
    QImage img = Glyph(w, h, [&](QPainter& p) {
        // The handle is drawn first, four pixels thick, so the filled lens drawn next hides its
        // inner end.
        p.setPen(Stroke(ink, 4.0));
        p.drawLine(QPointF(13.5, 13.5), QPointF(17.6, 17.6));
        p.setPen(Stroke(ink, 2.0));
        p.setBrush(C(bluePale));
        p.drawEllipse(QPointF(8.0, 8.0), 6.0, 6.0);
    });
    // The plus sign is set pixel by pixel after hardening. Rows 7 and 8 and columns 7 and 8 span
    // 5..10, centred on the lens centre (8, 8).
    HLine(img, 5, 10, 7, ink);
    HLine(img, 5, 10, 8, ink);
    VLine(img, 7, 5, 10, ink);
    VLine(img, 8, 5, 10, ink);
    return img;
}

// ---- State icons ------------------------------------------------------------------------------

// A window held in front of another. On: its title bar in gold and the upward mark;
// off: the same window in greys.
QImage AlwaysOnTop(int w, int h, bool on)
{
    QImage img = Blank(w, h);
    // Only the front window and the mark change with on. The back window stays in faint greys
    // either way.
    const QRgb frame = on ? ink : inkSoft;
    RoundBox(img, QRect(1, 1, 12, 10), 0xFFE4E8EC, inkFaint);
    FillBox(img, QRect(2, 2, 10, 2), inkFaint);
    RoundBox(img, QRect(6, 6, 13, 13), paper, frame);
    FillBox(img, QRect(7, 7, 11, 3), on ? gold : inkFaint);
    const QRgb mark = on ? ink : inkFaint;
    // Triangle rows 12..15 widen from one pixel to seven (12-k..12+k). A three-pixel stem sits at
    // row 16.
    for (int k = 0; k < 4; ++k)
        HLine(img, 12 - k, 12 + k, 12 + k, mark);
    FillBox(img, QRect(11, 16, 3, 1), mark);
    return img;
}

QImage OnOff(int w, int h)
{
    return Glyph(w, h, [&](QPainter& p) {
        // c serves as both the x and the y centre, so the layout assumes a square box; w = 16 puts
        // the arc box at (2, 2.5), 12 wide.
        const double c = w / 2.0;
        p.setPen(Stroke(ink, 2.0, Qt::FlatCap));
        // The arc starts at 125 degrees and sweeps 290 clockwise to 195, leaving a 70-degree gap
        // from 55 to 125, centred on the top. The green bar passes through that gap.
        p.drawArc(QRectF(c - 6, c - 5.5, 12, 12), 125 * 16, -290 * 16);
        p.setPen(Stroke(green, 2.0, Qt::RoundCap));
        p.drawLine(QPointF(c, 1.5), QPointF(c, 7.5));
    });
}

QImage Lock(bool closed)
{
    // The picture comes from the grids alone, so their size fixes its size.
    const std::vector<const char*> shut = {
        "...............",
        ".....kkkkk.....",
        "....kk...kk....",
        "....k.....k....",
        "....k.....k....",
        "....k.....k....",
        "..kkkkkkkkkkk..",
        "..kgggggggggk..",
        "..kgggggggggk..",
        "..kggggkggggk..",
        "..kggggkggggk..",
        "..kgggggggggk..",
        "..kdddddddddk..",
        "..kkkkkkkkkkk..",
        "...............",
    };
    const std::vector<const char*> open = {
        ".....kkkkk.....",
        "....kk...kk....",
        "....k.....k....",
        "....k.....k....",
        "....k..........",
        "....k..........",
        "..kkkkkkkkkkk..",
        "..kgggggggggk..",
        "..kgggggggggk..",
        "..kggggkggggk..",
        "..kggggkggggk..",
        "..kgggggggggk..",
        "..kdddddddddk..",
        "..kkkkkkkkkkk..",
        "...............",
    };
    // 'k', 'g' and 'd' map to colours. '.' has no entry, so those pixels stay transparent.
    return PixelArt(closed ? shut : open, {{'k', ink}, {'g', gold}, {'d', 0xFFC98A0C}});
}

// ---- Help menu icons ----------------------------------------------------------------------------

QImage Quick(int w, int h)
{
    return Glyph(w, h, [&](QPainter& p) {
        QPolygonF bolt;
        bolt << QPointF(13.5, 0.8) << QPointF(3.8, 12.6) << QPointF(10.0, 12.6) << QPointF(7.6, 21.2)
             << QPointF(18.4, 8.4) << QPointF(12.2, 8.4) << QPointF(16.0, 0.8);
        p.setPen(Stroke(ink, 1.2));
        p.setBrush(C(gold));
        p.drawPolygon(bolt);
    });
}

QImage Help(int w, int h)
{
    return Glyph(w, h, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(C(blue));
        // The disc fills the whole box, inset half a pixel so its edge lies on pixel centres.
        p.drawEllipse(QRectF(0.5, 0.5, w - 1.0, h - 1.0));
        QPainterPath mark;
        mark.moveTo(7.6, 8.4);
        // The hook starts at the left of the arc box and sweeps 225 degrees clockwise over the top
        // to the lower right. A quadratic curve then brings it down to (11.1, 13.6), above the
        // dot.
        mark.arcTo(QRectF(7.6, 4.6, 7.0, 7.0), 180, -225);
        mark.quadTo(QPointF(11.1, 11.6), QPointF(11.1, 13.6));
        p.setPen(Stroke(white, 2.4));
        p.setBrush(Qt::NoBrush);
        p.drawPath(mark);
        p.setPen(Qt::NoPen);
        p.setBrush(C(white));
        p.drawEllipse(QPointF(11.1, 17.0), 1.5, 1.5);
    });
}

QImage Error(int w, int h)
{
    QImage img = Glyph(w, h, [&](QPainter& p) {
        QPolygonF tri;
        // The triangle's corners come from w and h, so it scales with the canvas. Round joins
        // soften its outline.
        tri << QPointF(w / 2.0, 1.6) << QPointF(w - 1.2, h - 2.2) << QPointF(1.2, h - 2.2);
        p.setPen(QPen(C(ink), 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(C(gold));
        p.drawPolygon(tri);
    });
    // The mark is set pixel-exact after hardening. It has a two-pixel bar at rows 7..13, a gap at
    // row 14 and a 2 by 2 dot at rows 15..16, all starting at x = w / 2 - 1.
    const int x = w / 2 - 1;
    FillBox(img, QRect(x, 7, 2, 7), ink);
    FillBox(img, QRect(x, 15, 2, 2), ink);
    return img;
}

} // namespace

void AddToolPictures(Registry& r)
{
    r.insert(QStringLiteral("qvicon22lineshor"), LinesHor);
    r.insert(QStringLiteral("qvicon22linesvert"), LinesVert);
    r.insert(QStringLiteral("qvicon22sizewidth"), SizeWidth);
    r.insert(QStringLiteral("qvicon22sizeheight"), SizeHeight);
    r.insert(QStringLiteral("qvicon22color"), Colour);
    r.insert(QStringLiteral("qvicon22transparency"), Transparency);
    r.insert(QStringLiteral("qvicon22axish"), AxisH);
    r.insert(QStringLiteral("qvicon22axisv"), AxisV);
    r.insert(QStringLiteral("qvicon20gridlinewidth"), GridLineWidth);
    // Each function that takes a flag gets a lambda that fixes it, so every entry keeps the (w, h)
    // form.
    r.insert(QStringLiteral("qvicon20progressionH"), [](int w, int h) { return Progression(w, h, false); });
    r.insert(QStringLiteral("qvicon20progressionV"), [](int w, int h) { return Progression(w, h, true); });
    r.insert(QStringLiteral("qvicon20patterns"), Patterns);
    r.insert(QStringLiteral("qvicon20lineratio"), LineRatio);
    r.insert(QStringLiteral("qvicon20bordertype"), BorderType);
    r.insert(QStringLiteral("qvicon20bordersize"), BorderSize);
    r.insert(QStringLiteral("qvicon20aspect"), Aspect);
    r.insert(QStringLiteral("qvicon20orientation"), Orientation);
    r.insert(QStringLiteral("qvicon20windowsize"), WindowSize);

    r.insert(QStringLiteral("qvicon20camera"), Camera);
    r.insert(QStringLiteral("qvicon20copy"), Copy);
    r.insert(QStringLiteral("qvicon20printer"), Printer);
    r.insert(QStringLiteral("qvicon20datasave"), [](int w, int h) { return Tray(w, h, true); });
    r.insert(QStringLiteral("qvicon20dataload"), [](int w, int h) { return Tray(w, h, false); });
    r.insert(QStringLiteral("qvicon20reset"), Reset);
    r.insert(QStringLiteral("qvicon20xy"), XY);
    r.insert(QStringLiteral("qvicon20palette"), Palette);
    r.insert(QStringLiteral("qvicon20zoom"), Zoom);

    r.insert(QStringLiteral("qvicon20AOTOn"), [](int w, int h) { return AlwaysOnTop(w, h, true); });
    r.insert(QStringLiteral("qvicon20AOTOff"), [](int w, int h) { return AlwaysOnTop(w, h, false); });
    r.insert(QStringLiteral("qvicon16onoff"), OnOff);
    // Lock ignores the size asked for. Its picture always takes the 15 by 15 size of its grids.
    r.insert(QStringLiteral("qvicon15lockopen"), [](int, int) { return Lock(false); });
    r.insert(QStringLiteral("qvicon15lockclosed"), [](int, int) { return Lock(true); });

    r.insert(QStringLiteral("qvicon22quick"), Quick);
    r.insert(QStringLiteral("qvicon22help"), Help);
    r.insert(QStringLiteral("qvicon22error"), Error);
}

} // namespace art
