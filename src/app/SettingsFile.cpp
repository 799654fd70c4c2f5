/*
 * Turns a settings record into the file's bytes and back. Writer appends each field in the order
 * Encode calls it, and Reader consumes the same order, so Encode and Decode must list the 41
 * fields identically. Reader keeps a cursor over borrowed bytes and a sticky error: once a read
 * fails, every later read returns a default, and Decode checks ok() only after all fields. CutUtf8
 * keeps every text within the single length byte.
 */
#include "app/SettingsFile.h"

#include <QStringDecoder>
#include <bit>
#include <cmath>

namespace SettingsFile {

namespace {

class Writer {
public:
    // Cuts the text before writing, so the length byte always matches the bytes that follow and
    // never exceeds 255.
    void text(const QString& value)
    {
        const QByteArray bytes = CutUtf8(value.toUtf8());
        m_out.append(char(uint8_t(bytes.size())));
        m_out.append(bytes);
    }
    void number(float value)
    {
        // Writes the float's raw IEEE bits, most significant byte first.
        const uint32_t bits = std::bit_cast<uint32_t>(value);
        for (int shift = 24; shift >= 0; shift -= 8)
            m_out.append(char(uint8_t(bits >> shift)));
    }
    void flag(bool value) { m_out.append(char(value ? 1 : 0)); }
    void byte(uint8_t value) { m_out.append(char(value)); }
    QByteArray result() const { return m_out; }

private:
    QByteArray m_out;
};

// Reads fields in order; the first failure sticks and every later read yields nothing.
class Reader {
public:
    // Holds a reference, so the bytes must outlive the Reader; Decode's parameter does.
    explicit Reader(const QByteArray& bytes) : m_in(bytes) {}

    QString text()
    {
        if (!take(1, "The file ends before the settings are complete."))
            return {};
        // The length byte has just been taken, so it sits at m_at - 1.
        const int n = uint8_t(m_in[m_at - 1]);
        if (!take(n, "A text runs past the end of the file."))
            return {};
        const QByteArray raw = m_in.mid(m_at - n, n);
        // The decoder is stateless, so a character split at the end of the text counts as an error
        // rather than waiting for more bytes.
        QStringDecoder decode(QStringConverter::Utf8,
                              QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
        QString value = decode.decode(raw);
        if (decode.hasError()) {
            fail("A text in the file is not valid UTF-8.");
            return {};
        }
        return value;
    }
    float number()
    {
        if (!take(4, "The file ends before the settings are complete."))
            return 0.0f;
        uint32_t bits = 0;
        // Rebuilds the big-endian word from the four bytes just taken, oldest first: bytes 3F 80
        // 00 00 give 0x3F800000, which is 1.0.
        for (int k = 4; k >= 1; --k)
            bits = (bits << 8) | uint8_t(m_in[m_at - k]);
        const float value = std::bit_cast<float>(bits);
        // Infinities and NaN are refused so that later clamping and comparisons work on real
        // numbers.
        if (!std::isfinite(value)) {
            fail("A number in the file is not a finite value.");
            return 0.0f;
        }
        return value;
    }
    bool flag() { return byte() != 0; }
    uint8_t byte()
    {
        if (!take(1, "The file ends before the settings are complete."))
            return 0;
        return uint8_t(m_in[m_at - 1]);
    }

    bool ok() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }

private:
    bool take(int n, const char* whyNot)
    {
        if (!ok())
            return false;
        // Compared as remaining bytes rather than m_at + n, so a large n cannot overflow the sum.
        if (n > m_in.size() - m_at) {
            fail(whyNot);
            return false;
        }
        m_at += n;
        return true;
    }
    void fail(const char* why)
    {
        // Only the first failure's message is kept.
        if (ok())
            m_error = QString::fromLatin1(why);
    }

    const QByteArray& m_in;
    qsizetype m_at = 0;
    QString m_error;
};

} // namespace

QByteArray CutUtf8(const QByteArray& utf8, int limit)
{
    if (utf8.size() <= limit)
        return utf8;
    // Step back over continuation bytes (10xxxxxx) so that the first byte left out
    // starts a character.
    int n = std::max(limit, 0);
    // For example, with limit 255 and a three-byte character in bytes 254 to 256, byte 255 is a
    // continuation, so n steps back to 254 and the whole character is dropped. A negative limit
    // gives an empty result.
    while (n > 0 && (uint8_t(utf8[n]) & 0xC0) == 0x80)
        --n;
    return utf8.left(n);
}

QByteArray Encode(const Record& r)
{
    Writer w;
    w.text(r.Aspect);
    w.text(r.AxisH);
    w.text(r.AxisV);
    w.text(r.Border);
    w.text(r.BorderType);
    w.text(r.Brush);
    w.text(r.ProgressionH);
    w.text(r.ProgressionV);
    w.text(r.GridWidth);
    w.text(r.GridHeight);
    w.text(r.LineCountH);
    w.text(r.LineCountV);
    w.text(r.Orientation);
    w.text(r.Ratio);
    w.number(r.Transparency);
    w.text(r.GridTitle);
    w.text(r.GridFooter);
    w.flag(r.Indicator);
    w.number(r.OverlayLeft);
    w.number(r.OverlayTop);
    w.byte(r.Red);
    w.byte(r.Green);
    w.byte(r.Blue);
    w.text(r.PaletteMode);
    w.text(r.Language);
    w.text(r.CrossHair);
    w.text(r.Shape);
    w.text(r.Spare28);
    w.text(r.Spare29);
    w.number(r.ControlLeft);
    w.number(r.ControlTop);
    w.number(r.DataLeft);
    w.number(r.DataTop);
    w.number(r.Spare34);
    w.number(r.Spare35);
    w.flag(r.SaveLast);
    w.flag(r.TopMost);
    w.flag(r.Spare38);
    w.byte(r.Spare39);
    w.byte(r.Spare40);
    w.byte(r.Spare41);
    return w.result();
}

std::optional<Record> Decode(const QByteArray& bytes, QString* error)
{
    Reader in(bytes);
    Record r;
    r.Aspect = in.text();
    r.AxisH = in.text();
    r.AxisV = in.text();
    r.Border = in.text();
    r.BorderType = in.text();
    r.Brush = in.text();
    r.ProgressionH = in.text();
    r.ProgressionV = in.text();
    r.GridWidth = in.text();
    r.GridHeight = in.text();
    r.LineCountH = in.text();
    r.LineCountV = in.text();
    r.Orientation = in.text();
    r.Ratio = in.text();
    r.Transparency = in.number();
    r.GridTitle = in.text();
    r.GridFooter = in.text();
    r.Indicator = in.flag();
    r.OverlayLeft = in.number();
    r.OverlayTop = in.number();
    r.Red = in.byte();
    r.Green = in.byte();
    r.Blue = in.byte();
    r.PaletteMode = in.text();
    r.Language = in.text();
    r.CrossHair = in.text();
    r.Shape = in.text();
    r.Spare28 = in.text();
    r.Spare29 = in.text();
    r.ControlLeft = in.number();
    r.ControlTop = in.number();
    r.DataLeft = in.number();
    r.DataTop = in.number();
    r.Spare34 = in.number();
    r.Spare35 = in.number();
    r.SaveLast = in.flag();
    r.TopMost = in.flag();
    r.Spare38 = in.flag();
    r.Spare39 = in.byte();
    r.Spare40 = in.byte();
    r.Spare41 = in.byte();
    // Fields read after a failure hold defaults, so the record is discarded as a whole rather than
    // returned partly filled.
    if (!in.ok()) {
        if (error)
            *error = in.error();
        return std::nullopt;
    }
    return r;
}

} // namespace SettingsFile
