#pragma once
#include <QByteArray>
#include <QImage>
#include <QString>

namespace qv {

// Where and how an image file is written: the format follows the file name's ending,
// ignoring case (.png, .jpg/.jpeg, .bmp, .tif/.tiff, .gif); a name with no known ending
// gets ".png" added.
struct ImageTarget {
    QString path;
    QByteArray format; // "png", "jpeg", "bmp", "tiff" or "gif"
};
ImageTarget ImageTargetFor(const QString& path);

// Writes the picture to the file its name asks for (see ImageTargetFor). Returns false,
// with the reason in *error, when the file cannot be written; *written gets the path used.
bool WriteImageFile(const QImage& image, const QString& path, QString* error, QString* written = nullptr);

// The printer resolution for an overlay of this width: width / 6.5 dots per inch, held
// between 100 and 300 and cut to a whole number.
int PrintResolution(int overlayWidth);

} // namespace qv
