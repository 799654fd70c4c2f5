// Brand pictures: the product's logo (a golden spiral on a slate tile), the start-up
// banner and its mask, the language badges and the neutral glyphs of the outside links.
#include "Art.h"
#include "Canvas.h"

#include <QFont>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace art {

namespace {

using namespace colour;

QColor C(QRgb c) { return QColor::fromRgba(c); }

constexpr QRgb kSlateDeep = 0xFF222C38;  // banner and logo ground
constexpr QRgb kSlateLine = 0xFF3A4859;  // faint cut lines on that ground

QPainterPath SpiralPath(const SpiralShape& shape, const QRectF& box)
{
    QPainterPath path;
    bool first = true;
    for (const auto& arc : shape.arcs)
        for (const QPointF& p : arc) {
            const QPointF q(box.left() + p.x() * box.width(), box.top() + p.y() * box.height());
            if (first)
                path.moveTo(q);
            else
                path.lineTo(q);
            first = false;
        }
    return path;
}

// The product's mark: a golden rectangle with its squares and spiral on a slate tile.
// The small sizes leave out the squares, which would only blur at that scale.
QImage Logo(int size)
{
    const bool small = size < 32;
    const double inset = small ? 1.5 : size * 0.09;
    const double rw = size - 2 * inset;
    const QRectF golden(inset, (size - rw * kInv) / 2, rw, rw * kInv);
    const SpiralShape shape = Spiral(small ? 5 : 7, false, Eye::UpperRight);
    return Glyph(size, size, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(C(kSlateDeep));
        p.drawRoundedRect(QRectF(0, 0, size, size), size * 0.2, size * 0.2);
        if (!small) {
            p.setPen(QPen(C(kSlateLine), 1.0));
            p.setBrush(Qt::NoBrush);
            p.drawRect(golden);
            for (const QLineF& l : shape.cuts)
                p.drawLine(QPointF(golden.left() + l.x1() * golden.width(), golden.top() + l.y1() * golden.height()),
                           QPointF(golden.left() + l.x2() * golden.width(), golden.top() + l.y2() * golden.height()));
        }
        // The stroke thins as the spiral winds in.
        double width = small ? 2.0 : size / 14.0;
        p.setBrush(Qt::NoBrush);
        for (const auto& arc : shape.arcs) {
            SpiralShape one;
            one.arcs.push_back(arc);
            p.setPen(QPen(C(gold), std::max(width, 1.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPath(SpiralPath(one, golden));
            width *= 0.78;
        }
    });
}

// The splash: the whole banner is one golden rectangle, its squares and spiral drawn
// faintly behind the name and the version.
QImage Banner(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(C(kSlateDeep));
    const SpiralShape shape = Spiral(9, false, Eye::UpperRight);
    const QRectF box(0.5, 0.5, w - 1.0, h - 1.0);
    Paint(img, true, [&](QPainter& p) {
        p.setPen(QPen(C(kSlateLine), 1.0));
        for (const QLineF& l : shape.cuts)
            p.drawLine(QPointF(box.left() + l.x1() * box.width(), box.top() + l.y1() * box.height()),
                       QPointF(box.left() + l.x2() * box.width(), box.top() + l.y2() * box.height()));
        p.setPen(QPen(C(0xFF6E5520), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(SpiralPath(shape, box));

        QFont name(QStringLiteral("DejaVu Sans"));
        name.setPixelSize(h * 0.22);
        name.setBold(true);
        name.setLetterSpacing(QFont::PercentageSpacing, 104);
        p.setFont(name);
        p.setPen(C(gold));
        const QRectF nameBox(0, h * 0.42, w, h * 0.30);
        p.drawText(nameBox, Qt::AlignCenter, QStringLiteral("Quorvane"));

        QFont version(QStringLiteral("DejaVu Sans"));
        version.setPixelSize(h / 13);
        version.setLetterSpacing(QFont::AbsoluteSpacing, h / 160.0);
        p.setFont(version);
        p.setPen(C(0xFFD5DCE4));
        p.drawText(QRectF(0, h * 0.72, w, h * 0.12), Qt::AlignCenter, QStringLiteral("4.0.0"));
    });
    return img;
}

// White is see-through and black opaque: the banner shows as a card with rounded
// corners, the corners' edges softened by grey.
QImage BannerMask(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::white);
    Paint(img, true, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(0, 0, w, h), h * 0.075, h * 0.075);
    });
    return img;
}

// A language badge: the language's own short code, so that no country flag stands for a
// language.
QImage Badge(int w, int h, const QString& code)
{
    QImage img = Blank(w, h);
    RoundBox(img, QRect(0, 0, w, h), kSlateDeep, kSlateDeep);
    const int tw = TextWidth(code, true);
    const int x = (w - tw + 1) / 2;
    DrawText(img, x, (h - 7) / 2 - 1, code, white, true);
    HLine(img, x, x + tw - 1, h - 4, gold);
    return img;
}

// ---- Outside links: generic glyphs for a community page, a video channel and short
// messages. ----

QImage Community(int w, int h)
{
    return Glyph(w, h, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(C(inkSoft));
        p.drawEllipse(QPointF(13.6, 5.6), 3.1, 3.1);
        p.drawRoundedRect(QRectF(8.2, 9.6, 11.3, 10.5), 5.0, 5.0);
        p.setPen(QPen(C(white), 1.4));
        p.setBrush(C(blue));
        p.drawEllipse(QPointF(7.2, 7.6), 3.6, 3.6);
        p.drawRoundedRect(QRectF(0.7, 12.0, 13.0, 9.5), 5.5, 5.5);
    });
}

QImage Film(int w, int h)
{
    QImage img = Blank(w, h);
    RoundBox(img, QRect(0, 2, w, h - 4), ink, ink);
    for (int x = 2; x < w - 1; x += 4) {
        FillBox(img, QRect(x, 4, 2, 2), paper);
        FillBox(img, QRect(x, h - 6, 2, 2), paper);
    }
    const QImage play = Glyph(w, h, [&](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(C(gold));
        QPolygonF tri;
        tri << QPointF(7.2, 6.6) << QPointF(14.2, 10.0) << QPointF(7.2, 13.4);
        p.drawPolygon(tri);
    });
    QPainter(&img).drawImage(0, 0, play);
    return img;
}

QImage Messages(int w, int h)
{
    QImage img = Glyph(w, h, [&](QPainter& p) {
        QPainterPath bubble;
        bubble.addRoundedRect(QRectF(1.0, 2.0, 18.0, 12.5), 4.0, 4.0);
        QPolygonF tail;
        tail << QPointF(5.0, 13.0) << QPointF(4.0, 18.6) << QPointF(10.5, 13.0);
        bubble.addPolygon(tail);
        bubble = bubble.simplified();
        p.setPen(Stroke(ink, 1.2));
        p.setBrush(C(bluePale));
        p.drawPath(bubble);
    });
    for (int x : {5, 9, 13})
        FillBox(img, QRect(x, 7, 2, 2), ink);
    return img;
}

} // namespace

void AddBrandPictures(Registry& r)
{
    r.insert(QStringLiteral("qvlogo48"), [](int w, int) { return Logo(w); });
    r.insert(QStringLiteral("qvlogo20"), [](int w, int) { return Logo(w); });
    r.insert(QStringLiteral("logoquorvane"), [](int w, int) { return Logo(w); });
    r.insert(QStringLiteral("QVBanner"), Banner);
    r.insert(QStringLiteral("QVBannerMask"), BannerMask);

    const struct {
        const char* picture;
        const char* code;
    } badges[] = {
        {"zen", "EN"}, {"zde", "DE"}, {"zes", "ES"}, {"zfr", "FR"}, {"zit", "IT"},
        {"zhu", "HU"}, {"zpo", "PL"}, {"zpt", "PT"}, {"zru", "RU"}, {"ztu", "TR"},
        {"zar", "AR"}, {"zin", "HI"}, {"zch", "ZH"}, {"zko", "KO"},
    };
    for (const auto& b : badges) {
        const QString code = QString::fromLatin1(b.code);
        r.insert(QString::fromLatin1(b.picture), [code](int w, int h) { return Badge(w, h, code); });
    }

    r.insert(QStringLiteral("logofacebook"), Community);
    r.insert(QStringLiteral("logoyoutube"), Film);
    r.insert(QStringLiteral("logotwitter"), Messages);
}

} // namespace art
