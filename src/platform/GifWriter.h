#pragma once
#include <QImage>
#include <QString>

namespace platform {

// Qt reads GIF but cannot write it; this writes one frame through giflib.
// Fully transparent pixels become the GIF's transparent colour. Returns false, with a
// reason in *error, when the file cannot be written.
bool WriteGif(const QImage& image, const QString& path, QString* error = nullptr);

} // namespace platform
