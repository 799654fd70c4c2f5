// Draws every stored picture of the program and writes it as a GIF file into the folder
// given on the command line. With --sheet it instead renders the pictures of a folder
// onto one contact sheet (--dark for a dark ground, --scale N to enlarge other
// than twice, --only TEXT for the pictures whose name contains TEXT).
#include "Art.h"
#include "Canvas.h"
#include "ContactSheet.h"
#include "app/StoredPictures.h"
#include "platform/GifWriter.h"

#include <QDir>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.value(0) == QLatin1String("--sheet")) {
        const bool dark = args.removeAll(QStringLiteral("--dark")) > 0;
        int scale = 2;
        if (const qsizetype at = args.indexOf(QStringLiteral("--scale")); at > 0 && at + 1 < args.size()) {
            scale = args[at + 1].toInt();
            args.remove(at, 2);
        }
        QString only;
        if (const qsizetype at = args.indexOf(QStringLiteral("--only")); at > 0 && at + 1 < args.size()) {
            only = args[at + 1];
            args.remove(at, 2);
        }
        if (args.size() != 3) {
            std::fprintf(stderr, "usage: picturegen --sheet <folder> <sheet.png> [--dark] [--scale N] [--only TEXT]\n");
            return 2;
        }
        QString error;
        if (!RenderContactSheet(args[1], args[2], dark ? QColor(0x2B, 0x2B, 0x2B) : QColor(0xF0, 0xF0, 0xF0), scale, only, &error)) {
            std::fprintf(stderr, "picturegen: %s\n", qPrintable(error));
            return 1;
        }
        return 0;
    }
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: picturegen <folder>\n");
        return 2;
    }
    const QString folder = args[0];
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "picturegen: cannot create %s\n", qPrintable(folder));
        return 1;
    }
    int failures = 0;
    for (const StoredPictures::Entry& entry : StoredPictures::All()) {
        QImage image = DrawPicture(entry);
        if (!image.isNull())
            art::LimitColours(image);
        QString error;
        if (image.isNull())
            error = QStringLiteral("no drawing");
        else if (image.size() != QSize(entry.width, entry.height))
            error = QStringLiteral("drawn %1 x %2").arg(image.width()).arg(image.height());
        else if (!platform::WriteGif(image, folder + QLatin1Char('/') + QString::fromLatin1(entry.file), &error))
            error = QStringLiteral("not written: ") + error;
        else
            continue;
        std::fprintf(stderr, "picturegen: %s: %s\n", entry.name, qPrintable(error));
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
