// Draws every stored picture of the program and writes it as a GIF file into the folder
// given on the command line.
#include "app/StoredPictures.h"
#include "platform/GifWriter.h"

#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <cstdio>

QImage DrawPicture(const StoredPictures::Entry& entry);

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: picturegen <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "picturegen: cannot create %s\n", argv[1]);
        return 1;
    }
    int failures = 0;
    for (const StoredPictures::Entry& entry : StoredPictures::All()) {
        const QImage image = DrawPicture(entry);
        QString error;
        if (image.size() != QSize(entry.width, entry.height)
            || !platform::WriteGif(image, folder + QLatin1Char('/') + QString::fromLatin1(entry.file), &error)) {
            std::fprintf(stderr, "picturegen: %s: %s\n", entry.name, qPrintable(error));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
