// A contact sheet of the written pictures, to look at them all at once: each picture
// read back from its GIF file, enlarged (twice unless asked otherwise) without smoothing, its name beneath.
#include "ContactSheet.h"

#include "app/StoredPictures.h"

#include <QFont>
#include <QImageReader>
#include <QPainter>
#include <algorithm>
#include <vector>

bool RenderContactSheet(const QString& folder, const QString& out, QColor ground, int scale, const QString& only, QString* error)
{
    constexpr int kWidth = 1500, kPad = 8, kLabel = 14, kMinCell = 148;
    // Clamps the scale to at least 1, so a zero or negative value (such as an unparsable --scale)
    // still draws each picture at its own size.
    scale = std::max(1, scale);
    struct Cell {
        QString name;
        QImage image;
        QSize size;
    };
    std::vector<Cell> cells;
    for (const StoredPictures::Entry& e : StoredPictures::All()) {
        if (!only.isEmpty() && !QString::fromLatin1(e.name).contains(only))
            continue;
        QImageReader reader(folder + QLatin1Char('/') + QString::fromLatin1(e.file));
        QImage image = reader.read();
        // A single unreadable file stops the whole sheet; the reason is stored only when `error`
        // is given.
        if (image.isNull()) {
            if (error)
                *error = QStringLiteral("%1: %2").arg(QString::fromLatin1(e.file), reader.errorString());
            return false;
        }
        // Cells are at least kMinCell wide so the name fits, and each has a label band plus 4
        // pixels below the picture: a 16 x 16 picture at scale 2 gives a 148 x 50 cell.
        const QSize size(std::max(scale * image.width(), kMinCell), scale * image.height() + kLabel + 4);
        cells.push_back({QString::fromLatin1(e.name), image, size});
    }
    // Flow the cells into rows.
    std::vector<std::pair<QPoint, const Cell*>> placed;
    int x = kPad, y = kPad, rowHeight = 0;
    for (const Cell& c : cells) {
        // Wraps only when the row already holds a cell, so a cell wider than the sheet takes a row
        // of its own and is clipped.
        if (x + c.size.width() > kWidth - kPad && x > kPad) {
            x = kPad;
            y += rowHeight + kPad;
            rowHeight = 0;
        }
        // These pointers into `cells` stay valid because `cells` is not changed after this loop.
        placed.push_back({QPoint(x, y), &c});
        x += c.size.width() + kPad;
        rowHeight = std::max(rowHeight, c.size.height());
    }
    QImage sheet(kWidth, y + rowHeight + kPad, QImage::Format_RGB32);
    sheet.fill(ground);
    QPainter p(&sheet);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(ground.lightness() > 128 ? QColor(0x30, 0x30, 0x30) : QColor(0xE0, 0xE0, 0xE0));
    for (const auto& [at, c] : placed) {
        // Fast transformation scales without smoothing, so each source pixel becomes a sharp
        // block.
        const QImage big = c->image.scaled(c->image.size() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        p.drawImage(at.x() + (c->size.width() - big.width()) / 2, at.y(), big);
        p.drawText(QRect(at.x(), at.y() + big.height() + 2, c->size.width(), kLabel), Qt::AlignHCenter | Qt::AlignTop,
                   c->name);
    }
    // Ends the painter so that all drawing reaches the sheet before it is saved.
    p.end();
    if (!sheet.save(out)) {
        if (error)
            *error = QStringLiteral("cannot write %1").arg(out);
        return false;
    }
    return true;
}
