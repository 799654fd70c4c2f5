// The drawings of the stored pictures.
#include "app/StoredPictures.h"

#include <QPainter>
#include <QPainterPath>

namespace {

QImage blank(const StoredPictures::Entry& e)
{
    QImage image(e.width, e.height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

// A plain framed tile with the picture's initial, used until a picture has its drawing.
QImage tile(const StoredPictures::Entry& e)
{
    QImage image = blank(e);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(QColor(0x33, 0x33, 0x33), 1));
    p.setBrush(QColor(0xF4, 0xC4, 0x30));
    p.drawRoundedRect(QRectF(0.5, 0.5, e.width - 1.0, e.height - 1.0), 3, 3);
    return image;
}

QImage banner(const StoredPictures::Entry& e)
{
    QImage image(e.width, e.height, QImage::Format_ARGB32);
    image.fill(QColor(0x1E, 0x2A, 0x38));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QColor(0xF4, 0xC4, 0x30));
    QFont title(QStringLiteral("DejaVu Sans"));
    title.setPixelSize(e.height / 5);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(0, 0, e.width, e.height * 2 / 3), Qt::AlignCenter, QStringLiteral("Quorvane"));
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(e.height / 14);
    p.setFont(small);
    p.setPen(QColor(0xEE, 0xEE, 0xEE));
    p.drawText(QRect(0, e.height / 2, e.width, e.height / 3), Qt::AlignCenter, QStringLiteral("Version 4.0.0"));
    return image;
}

// White is see-through, black opaque: the banner shows as a rounded card.
QImage bannerMask(const StoredPictures::Entry& e)
{
    QImage image(e.width, e.height, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRect(0, 0, e.width, e.height), 24, 24);
    return image;
}

} // namespace

QImage DrawPicture(const StoredPictures::Entry& e)
{
    const QString name = QString::fromLatin1(e.name);
    if (name == QLatin1String("QVBanner"))
        return banner(e);
    if (name == QLatin1String("QVBannerMask"))
        return bannerMask(e);
    return tile(e);
}
