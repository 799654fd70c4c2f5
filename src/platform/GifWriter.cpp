/*
 * Writes a QImage as a single-frame GIF through giflib. The picture is converted to ARGB32, and
 * any pixel with alpha below 128 counts as transparent. Quantize reduces the colours to at most
 * 256 palette entries, or 255 when one index must be kept for transparency. The screen descriptor,
 * an optional graphics control extension, the image descriptor and the rows then go to a QFile
 * through a giflib write callback. On any failure the partly written file is removed and the
 * reason is stored in `error` when one is given.
 */
#include "platform/GifWriter.h"

#include <QFile>
#include <QHash>
#include <algorithm>
#include <gif_lib.h>
#include <vector>

namespace platform {

namespace {
// A palette of at most `limit` colours for a picture: exact when the picture has no more
// colours than that, otherwise by median cut over 5-bit-per-channel bins.
struct Palette {
    QList<QRgb> colours;
    QHash<QRgb, int> exact;       // colour -> index when exact
    std::vector<uint8_t> binIndex; // 32768 bins -> index otherwise
    int indexOf(QRgb c) const
    {
        // Forces the colour opaque, because Quantize stores every key with alpha 0xFF, so a looser
        // alpha would miss the lookup.
        c |= 0xFF000000u;
        if (binIndex.empty())
            return exact.value(c);
        // Packs the top 5 bits of each channel as r<<10 | g<<5 | b; for example (255,128,0) gives
        // 31<<10 | 16<<5 | 0 = 32256.
        return binIndex[std::size_t(((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3))];
    }
};

// Makes a first pass collecting the distinct opaque colours in order of first appearance. As soon
// as a new colour would exceed `limit`, it abandons that result and falls through to median cut.
Palette Quantize(const QImage& argb, int limit)
{
    Palette out;
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* px = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(px[x]) < 128)
                continue;
            const QRgb c = px[x] | 0xFF000000u;
            if (!out.exact.contains(c)) {
                // A colour that is already known never counts against the limit; only the
                // (limit+1)-th distinct colour triggers the cut.
                if (out.exact.size() >= limit)
                    goto cut;
                out.exact.insert(c, int(out.colours.size()));
                out.colours.append(c);
            }
        }
    }
    return out;

cut: {
    // Starts over, so the palette is rebuilt from the bins alone and indexOf switches to binIndex.
    out.colours.clear();
    out.exact.clear();
    // Histogram of 5-bit bins, then split the box with the widest channel at its median.
    std::vector<uint32_t> counts(32768, 0);
    for (int y = 0; y < argb.height(); ++y) {
        const QRgb* px = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(px[x]) >= 128)
                ++counts[std::size_t(((qRed(px[x]) >> 3) << 10) | ((qGreen(px[x]) >> 3) << 5) | (qBlue(px[x]) >> 3))];
    }
    // Only bins that hold at least one opaque pixel take part, so every box starts with a non-zero
    // weight.
    std::vector<int> bins;
    for (int b = 0; b < 32768; ++b)
        if (counts[std::size_t(b)])
            bins.push_back(b);
    auto channel = [](int bin, int ch) { return (bin >> (10 - 5 * ch)) & 31; };
    struct Box {
        std::size_t from, to; // range in bins
    };
    std::vector<Box> boxes{{0, bins.size()}};
    // Stops at `limit` boxes, or earlier when no box has two or more bins left to split.
    while (int(boxes.size()) < limit) {
        // The box with the most pixels among those that can still be split.
        int best = -1;
        uint64_t bestWeight = 0;
        for (int k = 0; k < int(boxes.size()); ++k) {
            if (boxes[std::size_t(k)].to - boxes[std::size_t(k)].from < 2)
                continue;
            uint64_t w = 0;
            for (std::size_t i = boxes[std::size_t(k)].from; i < boxes[std::size_t(k)].to; ++i)
                w += counts[std::size_t(bins[i])];
            if (w > bestWeight) {
                bestWeight = w;
                best = k;
            }
        }
        if (best < 0)
            break;
        // Picks the channel with the largest spread of bin values inside the box; ties keep the
        // earlier channel in red, green, blue order.
        Box box = boxes[std::size_t(best)];
        int widest = 0, range = -1;
        for (int ch = 0; ch < 3; ++ch) {
            int lo = 31, hi = 0;
            for (std::size_t i = box.from; i < box.to; ++i) {
                lo = std::min(lo, channel(bins[i], ch));
                hi = std::max(hi, channel(bins[i], ch));
            }
            if (hi - lo > range) {
                range = hi - lo;
                widest = ch;
            }
        }
        std::sort(bins.begin() + std::ptrdiff_t(box.from), bins.begin() + std::ptrdiff_t(box.to),
                  [&](int a, int b) { return channel(a, widest) < channel(b, widest); });
        uint64_t half = 0, seen = 0;
        for (std::size_t i = box.from; i < box.to; ++i)
            half += counts[std::size_t(bins[i])];
        half /= 2;
        // Splits at the first bin where the running weight reaches half of the box's weight. The
        // loop never goes past to-1, so both halves keep at least one bin. For example, weights
        // 1,1,10 give a half of 6, the split lands at from+2, and the boxes become two bins and
        // one bin.
        std::size_t split = box.from + 1;
        for (std::size_t i = box.from; i < box.to - 1; ++i) {
            seen += counts[std::size_t(bins[i])];
            split = i + 1;
            if (seen >= half)
                break;
        }
        boxes[std::size_t(best)] = {box.from, split};
        boxes.push_back({split, box.to});
    }
    out.binIndex.assign(32768, 0);
    for (const Box& box : boxes) {
        uint64_t r = 0, g = 0, b = 0, n = 0;
        for (std::size_t i = box.from; i < box.to; ++i) {
            const uint64_t w = counts[std::size_t(bins[i])];
            // Uses the centre of each 5-bit bin, so channel value 16 maps to 16<<3|4 = 132. The
            // resulting colour is the pixel-weighted mean of these centres.
            r += w * uint64_t((channel(bins[i], 0) << 3) | 4);
            g += w * uint64_t((channel(bins[i], 1) << 3) | 4);
            b += w * uint64_t((channel(bins[i], 2) << 3) | 4);
            n += w;
        }
        const int index = int(out.colours.size());
        out.colours.append(qRgb(int(r / n), int(g / n), int(b / n)));
        for (std::size_t i = box.from; i < box.to; ++i)
            out.binIndex[std::size_t(bins[i])] = uint8_t(index);
    }
    out.exact.clear();
    return out;
}
}

// giflib's output callback: UserData is the QFile handed to EGifOpen, and the return value is the
// byte count that QFile reports as written.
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
    // GIF stores width and height as 16-bit fields.
    if (source.isNull() || source.width() > 65535 || source.height() > 65535)
        return fail(QStringLiteral("The picture cannot be written as GIF."));

    const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    // Uses the same alpha threshold of 128 as Quantize and the row writer, so a pixel is
    // transparent in exactly the same cases everywhere.
    const bool hasTransparency = argb.hasAlphaChannel() && [&] {
        for (int y = 0; y < argb.height(); ++y)
            for (int x = 0; x < argb.width(); ++x)
                if (qAlpha(argb.pixel(x, y)) < 128)
                    return true;
        return false;
    }();
    // At most 255 colours, one index kept for transparency.
    const Palette reduced = Quantize(argb, hasTransparency ? 255 : 256);
    const QList<QRgb>& table = reduced.colours;
    // The transparent index is one past the last real colour; with at most 255 colours it is never
    // higher than 255.
    const int transparentIndex = hasTransparency ? int(table.size()) : -1;
    int colours = int(table.size()) + (hasTransparency ? 1 : 0);
    // Finds the smallest colour depth whose table of 2^bits entries holds every colour, with a
    // minimum of 1. For example, 5 colours give 3 bits and 8 entries; the unused entries stay
    // black.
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
    // Writes the image at the origin, not interlaced and without a local colour map, so the global
    // map from the screen descriptor applies.
    ok = ok && EGifPutImageDesc(gif, 0, 0, argb.width(), argb.height(), false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(std::size_t(argb.width()));
    for (int y = 0; ok && y < argb.height(); ++y) {
        const QRgb* px = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            line[std::size_t(x)] = (hasTransparency && qAlpha(px[x]) < 128) ? GifPixelType(transparentIndex)
                                                                           : GifPixelType(reduced.indexOf(px[x]));
        ok = EGifPutLine(gif, line.data(), argb.width()) == GIF_OK;
    }
    // The map is freed and the GIF closed even after an earlier failure, so the file handle is
    // released before any removal.
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &gifError) != GIF_OK)
        ok = false;
    file.close();
    // Catches errors that QFile reports but the callback's byte counts may have hidden.
    if (!ok || file.error() != QFile::NoError) {
        QFile::remove(path);
        return fail(QStringLiteral("The GIF file could not be written."));
    }
    return true;
}

} // namespace platform
