// Pattern pictures: the View menu's previews and the preset buttons' pattern icons. Each
// shows the grid it names on a card of the proportions that grid usually has: landscape
// golden cards for the line grids and spirals, square cards for circles, portrait cards
// for the portrait spirals and the face.
#include "Art.h"
#include "Canvas.h"

#include <QPainterPath>
#include <QPolygonF>
#include <cmath>
#include <vector>

namespace art {

namespace {


// A card centred in a picture of w x h, cw x ch in size.
QRect Centred(int w, int h, int cw, int ch)
{
    return QRect((w - cw) / 2, (h - ch) / 2, cw, ch);
}

QPen LinePen(QRgb c, double width = 1.0)
{
    return QPen(QColor::fromRgba(c), width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
}

// Lines across the card at the given fractions, upright (u) and level (v).
QImage LineGrid(int w, int h, const QRect& cardRect, const std::vector<double>& us, const std::vector<double>& vs)
{
    QImage img = Blank(w, h);
    Card card(img, cardRect);
    for (double u : us)
        card.VLineAt(u, colour::goldLine);
    for (double v : vs)
        card.HLineAt(v, colour::goldLine);
    card.Finish();
    return img;
}

std::vector<double> Equal(int parts)
{
    std::vector<double> at;
    for (int i = 1; i < parts; ++i)
        at.push_back(double(i) / parts);
    return at;
}

// Line positions of a series of cells from the near edge, e.g. Fibonacci 1, 1, 2, 3.
std::vector<double> Cells(const std::vector<double>& sizes)
{
    double sum = 0;
    for (double s : sizes)
        sum += s;
    std::vector<double> at;
    double t = 0;
    for (std::size_t i = 0; i + 1 < sizes.size(); ++i) {
        t += sizes[i];
        at.push_back(t / sum);
    }
    return at;
}

// ---- Golden rectangle cuts and spirals -------------------------------------------------

void DrawCuts(Card& card, const SpiralShape& shape, QRgb c)
{
    for (const QLineF& l : shape.cuts) {
        if (l.x1() == l.x2())
            card.VLineAt(l.x1(), c, std::min(l.y1(), l.y2()), std::max(l.y1(), l.y2()));
        else
            card.HLineAt(l.y1(), c, std::min(l.x1(), l.x2()), std::max(l.x1(), l.x2()));
    }
}

void DrawArcs(Card& card, const SpiralShape& shape, QRgb c, double width)
{
    QPainterPath path;
    bool first = true;
    for (const auto& a : shape.arcs)
        for (const QPointF& p : a) {
            const QPointF q = card.At(p.x(), p.y());
            if (first)
                path.moveTo(q);
            else
                path.lineTo(q);
            first = false;
        }
    card.Draw([&](QPainter& p) {
        p.setPen(QPen(QColor::fromRgba(c), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    });
}

QImage GoldenRectangle(int w, int h, const QRect& cardRect, bool portrait, int steps)
{
    QImage img = Blank(w, h);
    Card card(img, cardRect);
    DrawCuts(card, Spiral(steps, portrait, Eye::UpperRight), colour::goldLine);
    card.Finish();
    return img;
}

QImage GoldenSpiral(int w, int h, const QRect& cardRect, bool portrait, Eye eye, int steps, double pen)
{
    QImage img = Blank(w, h);
    Card card(img, cardRect);
    const SpiralShape shape = Spiral(steps, portrait, eye);
    DrawCuts(card, shape, colour::inkFaint);
    DrawArcs(card, shape, colour::goldLine, pen);
    card.Finish();
    return img;
}

// ---- Ovals and circles ------------------------------------------------------------------

// Nested ovals, each the card's own box shrunk by the ratio once more: centred, or set
// against each of the four sides in turn.
QImage Ovals(int w, int h, const QRect& cardRect, bool sides, int count)
{
    QImage img = Blank(w, h);
    Card card(img, cardRect);
    card.Draw([&](QPainter& p) {
        p.setPen(LinePen(colour::goldLine));
        p.setBrush(Qt::NoBrush);
        const QRectF whole = QRectF(cardRect).adjusted(0.5, 0.5, -0.5, -0.5);
        p.drawEllipse(whole);
        for (int i = 1; i < count; ++i) {
            const double f = std::pow(kInv, i);
            const QSizeF size(whole.width() * f, whole.height() * f);
            auto box = [&](double u, double v) {
                return QRectF(whole.left() + (whole.width() - size.width()) * u,
                              whole.top() + (whole.height() - size.height()) * v, size.width(), size.height());
            };
            if (!sides) {
                p.drawEllipse(box(0.5, 0.5));
            } else {
                p.drawEllipse(box(0.5, 0));
                p.drawEllipse(box(0.5, 1));
                p.drawEllipse(box(0, 0.5));
                p.drawEllipse(box(1, 0.5));
            }
        }
    });
    card.Finish();
    return img;
}

// ---- Triangles and pentagons --------------------------------------------------------------

// Isosceles triangles standing on the bottom edge. Inside: each the last one scaled
// toward the middle of the base. Outside: all on the whole base, the apex stepping down.
QImage Triangles(int w, int h, const QRect& cardRect, bool inside, int count)
{
    QImage img = Blank(w, h);
    Card card(img, cardRect);
    card.Draw([&](QPainter& p) {
        p.setPen(LinePen(colour::goldLine));
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < count; ++i) {
            const double f = std::pow(kInv, i);
            QPolygonF tri;
            if (inside)
                tri << card.At(0.5 - f / 2, 1) << card.At(0.5, 1 - f) << card.At(0.5 + f / 2, 1);
            else
                tri << card.At(0, 1) << card.At(0.5, 1 - f) << card.At(1, 1);
            p.drawPolyline(tri);
        }
    });
    card.Finish();
    return img;
}

// The pentagon placed by the ratio alone: shoulders as wide as the box and 1/ratio of its
// height above the base, the base narrower by the ratio; scaled toward the base middle.
QPolygonF Pentagon(const Card& card, double f)
{
    const double top = 1 - f, bw = f * kInv;
    QPolygonF poly;
    poly << card.At(0.5 - bw / 2, 1) << card.At(0.5 - f / 2, 1 - f * kInv) << card.At(0.5, top)
         << card.At(0.5 + f / 2, 1 - f * kInv) << card.At(0.5 + bw / 2, 1);
    return poly;
}

QImage Pentagons(int w, int h, const QRect& cardRect, bool star, int count)
{
    QImage img = Blank(w, h);
    Card card(img, cardRect);
    card.Draw([&](QPainter& p) {
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < count; ++i) {
            const QPolygonF poly = Pentagon(card, std::pow(kInv, i));
            p.setPen(LinePen(colour::goldLine));
            p.drawPolygon(poly);
            if (star) {
                QPolygonF diag;
                for (int k = 0; k < 5; ++k)
                    diag << poly[(k * 2) % 5];
                p.drawPolygon(diag);
            }
        }
    });
    card.Finish();
    return img;
}

// ---- Face, teeth, market ------------------------------------------------------------------

// The face template: oval and rounded frame of the whole grid, eye segments with their
// ticks at mid-height, a short centre cross, and the lines of the lower face.
QImage Face(int w, int h, const QRect& cardRect)
{
    constexpr double a = 0.1459, b = kInv2, c = 0.8541, d = kInv, g = 0.7639;
    QImage img = Blank(w, h);
    Card card(img, cardRect);
    card.Draw([&](QPainter& p) {
        p.setBrush(Qt::NoBrush);
        p.setPen(LinePen(colour::inkFaint));
        const QRectF whole = QRectF(cardRect).adjusted(0.5, 0.5, -0.5, -0.5);
        p.drawRoundedRect(whole.adjusted(1, 1, -1, -1), g * whole.width() / 2, g * whole.height() / 2);
        p.setPen(LinePen(colour::goldLine));
        p.drawEllipse(whole.adjusted(1, 0, -1, 0));
    });
    const double ml = (a + b) / 2, mr = (c + d) / 2;
    card.HLineAt(0.45, colour::ink, a, b);          // eyes
    card.HLineAt(0.45, colour::ink, d, c);
    card.VLineAt(ml, colour::ink, 0.40, 0.50);
    card.VLineAt(mr, colour::ink, 0.40, 0.50);
    card.HLineAt(0.5 + b / 2, colour::goldLine, b, d);            // nose
    card.HLineAt(g, colour::ink, ml + 0.04, mr - 0.04);           // mouth
    card.HLineAt(0.5 + d / 2, colour::goldLine, d / 2, 0.5 + kInv2 / 2); // chin line
    card.Finish();
    return img;
}

// Upper front teeth as seen from the front: the central incisors widest, the laterals
// and the canines narrower in turn, the dental grid's upright lines on their borders.
QImage Teeth(int w, int h)
{
    QImage img = Blank(w, h);
    Card card(img, QRect(0, 0, w, h), 0xFF5B2E36); // the dark of the open mouth
    FillBox(img, QRect(1, 1, w - 2, 3), 0xFFF0B8B8); // gum
    // Columns of one half from the middle outward: central incisor, lateral, canine,
    // with the bottom row of each tooth.
    const struct {
        int from, to, bottom;
    } teeth[] = {{w / 2 - 4, w / 2 - 2, 15}, {w / 2 - 7, w / 2 - 6, 13}, {1, w / 2 - 9, 12}};
    // The grid's lines run through the gaps between the teeth; over the teeth themselves
    // they would only hide them.
    for (int x : {w / 2 - 1, w / 2, w / 2 - 5, w / 2 + 4, w / 2 - 8, w / 2 + 7})
        VLine(img, x, 1, h - 2, colour::goldLine);
    for (const auto& t : teeth) {
        for (int side = 0; side < 2; ++side) {
            const int a = side ? w - 1 - t.to : t.from, b = side ? w - 1 - t.from : t.to;
            FillBox(img, QRect(QPoint(a, 4), QPoint(b, t.bottom)), colour::white);
            HLine(img, a, b, t.bottom + 1, 0xFFC9C2B8); // the biting edge's shade
        }
    }
    for (int x : {w / 2 - 1, w / 2, w / 2 - 5, w / 2 + 4, w / 2 - 8, w / 2 + 7})
        VLine(img, x, 4, 12, 0xFFD8CFC4); // the gaps, light between the teeth
    card.Finish();
    return img;
}

// Price levels at the golden retracements over a few candles or a price line.
QImage Market(int w, int h, bool candles)
{
    QImage img = Blank(w, h);
    Card card(img, QRect(0, 0, w, h));
    for (double v : {kInv2 * kInv2, kInv2, 0.5, kInv, 1 - kInv2 * kInv2})
        card.HLineAt(v, colour::goldPale);
    card.HLineAt(0.5, colour::goldLine);
    if (candles) {
        // x, open, close, high, low in unit coordinates
        const double bars[5][5] = {{0.17, 0.72, 0.55, 0.48, 0.82}, {0.34, 0.55, 0.62, 0.45, 0.70},
                                   {0.51, 0.62, 0.38, 0.30, 0.66}, {0.68, 0.38, 0.47, 0.26, 0.52},
                                   {0.85, 0.47, 0.22, 0.14, 0.50}};
        for (const auto& b : bars) {
            const bool up = b[2] < b[1];
            const QRgb c = up ? colour::green : colour::red;
            const int x = card.Col(b[0]);
            VLine(img, x, card.Row(b[3]), card.Row(b[4]), colour::ink);
            FillBox(img, QRect(QPoint(x - 1, card.Row(std::min(b[1], b[2]))), QPoint(x + 1, card.Row(std::max(b[1], b[2])))), c);
        }
    } else {
        card.Draw([&](QPainter& p) {
            p.setPen(QPen(QColor::fromRgba(colour::ink), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            QPolygonF line;
            const double pts[7][2] = {{0, 0.80}, {0.2, 0.62}, {0.35, 0.70}, {0.55, 0.35}, {0.7, 0.48}, {0.85, 0.22}, {1, 0.14}};
            for (const auto& q : pts)
                line << card.At(q[0], q[1]);
            p.drawPolyline(line);
        });
    }
    card.Finish();
    return img;
}

// Power points of the rule of thirds, marked at the crossings.
QImage Thirds(int w, int h)
{
    QImage img = Blank(w, h);
    Card card(img, QRect(0, 0, w, h));
    for (double u : Equal(3))
        card.VLineAt(u, colour::goldLine);
    for (double v : Equal(3))
        card.HLineAt(v, colour::goldLine);
    for (double u : Equal(3))
        for (double v : Equal(3))
            FillBox(img, QRect(card.Col(u) - 1, card.Row(v) - 1, 3, 3), colour::goldLine);
    card.Finish();
    return img;
}

} // namespace

void AddPatternPictures(Registry& r)
{
    // Preview cards are 32 x 20; portrait previews stand in the middle of that space.
    auto land = [](int w, int h) { return QRect(0, 0, w, h); };
    auto port = [](int w, int h) { return Centred(w, h, 12, h); };

    // Inward: each line 0.618 of the last from the axis edge (fewer across the short side,
    // where the next line would touch its neighbour). Outward: cells growing by 1.618.
    const std::vector<double> inward = {kInv, kInv2, kInv2 * kInv, kInv2 * kInv2};
    const std::vector<double> inwardShort = {kInv, kInv2, kInv2 * kInv};
    const std::vector<double> outward = Cells({1, kPhi, kPhi * kPhi, kPhi * kPhi * kPhi});
    r.insert(QStringLiteral("vGridInward"), [=](int w, int h) { return LineGrid(w, h, land(w, h), inward, inwardShort); });
    r.insert(QStringLiteral("vGridOutward"), [=](int w, int h) { return LineGrid(w, h, land(w, h), outward, outward); });
    r.insert(QStringLiteral("vCircleCenter"), [](int w, int h) { return Ovals(w, h, Centred(w, h, h, h), false, 4); });
    r.insert(QStringLiteral("vCircleSide"), [](int w, int h) { return Ovals(w, h, Centred(w, h, h, h), true, 2); });
    r.insert(QStringLiteral("vOvalCenter"), [=](int w, int h) { return Ovals(w, h, land(w, h), false, 4); });
    r.insert(QStringLiteral("vOvalSide"), [=](int w, int h) { return Ovals(w, h, land(w, h), true, 2); });
    r.insert(QStringLiteral("vGoldenRectLand"), [=](int w, int h) { return GoldenRectangle(w, h, land(w, h), false, 5); });
    r.insert(QStringLiteral("vGoldenRectPort"), [=](int w, int h) { return GoldenRectangle(w, h, port(w, h), true, 4); });
    const struct {
        const char* name;
        bool portrait;
        Eye eye;
    } spirals[] = {
        {"vGoldSpiralLUL", false, Eye::UpperLeft}, {"vGoldSpiralLUR", false, Eye::UpperRight},
        {"vGoldSpiralLLL", false, Eye::LowerLeft}, {"vGoldSpiralLLR", false, Eye::LowerRight},
        {"vGoldSpiralPUL", true, Eye::UpperLeft},  {"vGoldSpiralPUR", true, Eye::UpperRight},
        {"vGoldSpiralPLL", true, Eye::LowerLeft},  {"vGoldSpiralPLR", true, Eye::LowerRight},
    };
    for (const auto& s : spirals) {
        const bool portrait = s.portrait;
        const Eye eye = s.eye;
        r.insert(QString::fromLatin1(s.name), [=](int w, int h) {
            return GoldenSpiral(w, h, portrait ? port(w, h) : land(w, h), portrait, eye, 5, 1.2);
        });
    }
    r.insert(QStringLiteral("qvicon19trianglein"), [](int w, int h) { return Triangles(w, h, QRect(0, 0, w, h), true, 3); });
    r.insert(QStringLiteral("qvicon19triangleout"), [](int w, int h) { return Triangles(w, h, QRect(0, 0, w, h), false, 3); });
    r.insert(QStringLiteral("vPentagon"), [](int w, int h) { return Pentagons(w, h, Centred(w, h, h + 2, h), false, 2); });
    r.insert(QStringLiteral("vPentagram"), [](int w, int h) { return Pentagons(w, h, Centred(w, h, h + 2, h), true, 1); });
    r.insert(QStringLiteral("vFibonacci"), [=](int w, int h) {
        return LineGrid(w, h, land(w, h), Cells({1, 1, 2, 3, 5}), Cells({1, 1, 2, 3}));
    });
    r.insert(QStringLiteral("vSquares"), [=](int w, int h) { return LineGrid(w, h, land(w, h), Equal(6), Equal(4)); });
    r.insert(QStringLiteral("vRectangles"), [=](int w, int h) { return LineGrid(w, h, land(w, h), Equal(4), Equal(4)); });
    r.insert(QStringLiteral("vRuleOf3rds"), [](int w, int h) { return Thirds(w, h); });
    r.insert(QStringLiteral("vHumanFace"), [](int w, int h) { return Face(w, h, Centred(w, h, 14, h)); });
    r.insert(QStringLiteral("qvicon20market"), [](int w, int h) { return Market(w, h, true); });

    // Preset buttons, 20 x 20.
    auto full = [](int w, int h) { return QRect(0, 0, w, h); };
    r.insert(QStringLiteral("qvicon20pvphigrid"), [=](int w, int h) {
        return LineGrid(w, h, full(w, h), {kInv2, kInv}, {kInv2, kInv});
    });
    r.insert(QStringLiteral("qvicon20pvfibonacci"), [=](int w, int h) {
        return LineGrid(w, h, full(w, h), Cells({1, 1, 2, 3}), Cells({1, 1, 2, 3}));
    });
    r.insert(QStringLiteral("qvicon20pvsquare"), [=](int w, int h) { return LineGrid(w, h, full(w, h), Equal(4), Equal(4)); });
    r.insert(QStringLiteral("qvicon20pvrectangles"), [](int w, int h) {
        return LineGrid(w, h, Centred(w, h, w, 14), Equal(3), Equal(3));
    });
    r.insert(QStringLiteral("qvicon20pvgoldenrectangle"), [](int w, int h) {
        return GoldenRectangle(w, h, Centred(w, h, w, 12), false, 4);
    });
    r.insert(QStringLiteral("qvicon20pvgoldenspiral"), [](int w, int h) {
        return GoldenSpiral(w, h, Centred(w, h, 12, h), true, Eye::UpperRight, 5, 1.3);
    });
    r.insert(QStringLiteral("qvicon20pvgoldenspiralL"), [](int w, int h) {
        return GoldenSpiral(w, h, Centred(w, h, w, 12), false, Eye::UpperRight, 5, 1.3);
    });
    r.insert(QStringLiteral("qvicon20pvcircle"), [=](int w, int h) { return Ovals(w, h, full(w, h), false, 3); });
    r.insert(QStringLiteral("qvicon20pvoval"), [](int w, int h) { return Ovals(w, h, Centred(w, h, w, 14), false, 3); });
    r.insert(QStringLiteral("qvicon20pvtriangle"), [=](int w, int h) { return Triangles(w, h, full(w, h), true, 3); });
    r.insert(QStringLiteral("qvicon20pvpentagon"), [=](int w, int h) { return Pentagons(w, h, full(w, h), true, 1); });
    r.insert(QStringLiteral("qvicon20pvmarket"), [](int w, int h) { return Market(w, h, false); });
    r.insert(QStringLiteral("qvicon20pvface"), [](int w, int h) { return Face(w, h, Centred(w, h, 16, h)); });
    r.insert(QStringLiteral("qvicon20pvlevin"), [](int w, int h) { return Teeth(w, h); });
}

} // namespace art
