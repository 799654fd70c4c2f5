#include "platform/GifWriter.h"

#include <QFile>
#include <QHash>
#include <gif_lib.h>
#include <vector>

namespace platform {

namespace {
int writeToQFile(GifFileType* gif, const GifByteType* bytes, int length)
{
    auto* file = static_cast<QFile*>(gif->UserData);
    return int(file->write(reinterpret_cast<const char*>(bytes), length));
}
} // namespace

bool WriteGif(const QImage& source, const QString& path, QString* error)
{
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (source.isNull() || source.width() > 65535 || source.height() > 65535)
        return fail(QStringLiteral("The picture cannot be written as GIF."));

    const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    const bool hasTransparency = argb.hasAlphaChannel() && [&] {
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                if (qAlpha(argb.pixel(x, y)) < 128)
                    return true;
        return false;
    }();
    // Reduce to at most 255 colours (one index kept for transparency).
    QImage indexed = argb.convertToFormat(QImage::Format_RGB32)
                         .convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    QList<QRgb> table = indexed.colorTable();
    if (table.size() > 255) {
        indexed = indexed.convertToFormat(QImage::Format_RGB32)
                      .convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither);
        table = indexed.colorTable();
    }
    const int transparentIndex = hasTransparency ? int(table.size()) : -1;
    int colours = int(table.size()) + (hasTransparency ? 1 : 0);
    int bits = 1;
    while ((1 << bits) < colours)
        ++bits;
    if (bits > 8)
        return fail(QStringLiteral("The picture has too many colours for GIF."));
    std::vector<GifColorType> palette(std::size_t(1) << bits);
    for (int i = 0; i < int(table.size()); ++i)
        palette[std::size_t(i)] = GifColorType{GifByteType(qRed(table[i])), GifByteType(qGreen(table[i])), GifByteType(qBlue(table[i]))};

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fail(file.errorString());
    int gifError = 0;
    GifFileType* gif = EGifOpen(&file, writeToQFile, &gifError);
    if (!gif)
        return fail(QString::fromUtf8(GifErrorString(gifError)));
    ColorMapObject* map = GifMakeMapObject(1 << bits, palette.data());
    bool ok = map && EGifPutScreenDesc(gif, argb.width(), argb.height(), bits, 0, map) == GIF_OK;
    if (ok && hasTransparency) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
        gcb.TransparentColor = transparentIndex;
        GifByteType ext[4];
        const size_t len = EGifGCBToExtension(&gcb, ext);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, int(len), ext) == GIF_OK;
    }
    ok = ok && EGifPutImageDesc(gif, 0, 0, argb.width(), argb.height(), false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(std::size_t(argb.width()));
    for (int y = 0; ok && y < argb.height(); ++y) {
        const uchar* idx = indexed.constScanLine(y);
        const QRgb* px = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            line[std::size_t(x)] = (hasTransparency && qAlpha(px[x]) < 128) ? GifPixelType(transparentIndex) : idx[x];
        ok = EGifPutLine(gif, line.data(), argb.width()) == GIF_OK;
    }
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &gifError) != GIF_OK)
        ok = false;
    file.close();
    if (!ok || file.error() != QFile::NoError) {
        QFile::remove(path);
        return fail(QStringLiteral("The GIF file could not be written."));
    }
    return true;
}

} // namespace platform
