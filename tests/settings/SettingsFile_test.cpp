// The settings file codec on its own: bytes in, record out and back.
#include "app/SettingsFile.h"

#include <gtest/gtest.h>

#include <QRandomGenerator>
#include <cmath>
#include <limits>

using SettingsFile::Decode;
using SettingsFile::Encode;
using SettingsFile::Record;

namespace {

Record sampleRecord()
{
    // Fills every field the file carries, with a non-ASCII title, a float that is not exact in
    // binary, a negative one and an empty footer.
    Record r;
    r.Aspect = QStringLiteral("Variable");
    r.AxisH = QStringLiteral("Top");
    r.AxisV = QStringLiteral("Left");
    r.Border = QStringLiteral("0");
    r.BorderType = QStringLiteral("Line/Light");
    r.Brush = QStringLiteral("1");
    r.ProgressionH = QStringLiteral("Inward");
    r.ProgressionV = QStringLiteral("Outward");
    r.GridWidth = QStringLiteral("324");
    r.GridHeight = QStringLiteral("200");
    r.LineCountH = QStringLiteral("2");
    r.LineCountV = QStringLiteral("3");
    r.Orientation = QStringLiteral("Landscape");
    r.Ratio = QStringLiteral("Phi");
    r.Transparency = 37.9f;
    r.GridTitle = QStringLiteral("Gr\u00fc\u00dfe");
    r.GridFooter = QString();
    r.Indicator = true;
    r.OverlayLeft = -12.75f;
    r.OverlayTop = 40.0f;
    r.Red = 255;
    r.Green = 204;
    r.Blue = 0;
    r.PaletteMode = QStringLiteral("Icons");
    r.Language = QStringLiteral("English");
    r.CrossHair = QStringLiteral("HorVer");
    r.Shape = QStringLiteral("Rectangle");
    r.ControlLeft = 20.0f;
    r.ControlTop = 30.0f;
    r.DataLeft = 3.0f;
    r.DataTop = 4.0f;
    r.SaveLast = false;
    r.TopMost = true;
    return r;
}

// The bytes of sampleRecord(), written out by hand from the field table: a text is its
// length byte and its UTF-8 bytes, a float its IEEE single-precision bits high byte
// first, a flag 1 or 0, a byte itself. The float bits were worked out separately
// (37.9 = 0x4217999A, -12.75 = 0xC14C0000, 40 = 0x42200000, 20 = 0x41A00000,
// 30 = 0x41F00000, 3 = 0x40400000, 4 = 0x40800000, 5 = 0x40A00000, 6 = 0x40C00000).
QByteArray sampleBytes()
{
    // Fields 28, 29 and 34 to 41 have no counterpart in sampleRecord: they are written as the same
    // values whatever the record holds.
    const unsigned char bytes[] = {
        8, 'V', 'a', 'r', 'i', 'a', 'b', 'l', 'e',                         // 1 aspect
        3, 'T', 'o', 'p',                                                  // 2 axis H
        4, 'L', 'e', 'f', 't',                                             // 3 axis V
        1, '0',                                                            // 4 border
        10, 'L', 'i', 'n', 'e', '/', 'L', 'i', 'g', 'h', 't',              // 5 border type
        1, '1',                                                            // 6 line width
        6, 'I', 'n', 'w', 'a', 'r', 'd',                                   // 7 progression H
        7, 'O', 'u', 't', 'w', 'a', 'r', 'd',                              // 8 progression V
        3, '3', '2', '4',                                                  // 9 grid width
        3, '2', '0', '0',                                                  // 10 grid height
        1, '2',                                                            // 11 lines H
        1, '3',                                                            // 12 lines V
        9, 'L', 'a', 'n', 'd', 's', 'c', 'a', 'p', 'e',                    // 13 orientation
        3, 'P', 'h', 'i',                                                  // 14 ratio
        0x42, 0x17, 0x99, 0x9A,                                            // 15 slider 37.9
        7, 'G', 'r', 0xC3, 0xBC, 0xC3, 0x9F, 'e',                          // 16 title "Grüße"
        0,                                                                 // 17 footer, empty
        1,                                                                 // 18 indicator on
        0xC1, 0x4C, 0x00, 0x00,                                            // 19 overlay left -12.75
        0x42, 0x20, 0x00, 0x00,                                            // 20 overlay top 40
        255, 204, 0,                                                       // 21-23 colour FFCC00
        5, 'I', 'c', 'o', 'n', 's',                                        // 24 palette mode
        7, 'E', 'n', 'g', 'l', 'i', 's', 'h',                              // 25 language
        6, 'H', 'o', 'r', 'V', 'e', 'r',                                   // 26 guide mode
        9, 'R', 'e', 'c', 't', 'a', 'n', 'g', 'l', 'e',                    // 27 shape
        13, 'E', 'x', 't', 'r', 'a', 'P', 'S', 't', 'r', 'i', 'n', 'g', '5', // 28
        13, 'E', 'x', 't', 'r', 'a', 'P', 'S', 't', 'r', 'i', 'n', 'g', '6', // 29
        0x41, 0xA0, 0x00, 0x00,                                            // 30 control left 20
        0x41, 0xF0, 0x00, 0x00,                                            // 31 control top 30
        0x40, 0x40, 0x00, 0x00,                                            // 32 data left 3.0
        0x40, 0x80, 0x00, 0x00,                                            // 33 data top 4.0
        0x40, 0xA0, 0x00, 0x00,                                            // 34 constant 5.0
        0x40, 0xC0, 0x00, 0x00,                                            // 35 constant 6.0
        0,                                                                 // 36 save-last off
        1,                                                                 // 37 top-most
        1,                                                                 // 38 constant true
        1, 2, 3,                                                           // 39-41 constants
    };
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

// The bytes with those at `at` overwritten.
QByteArray replaced(QByteArray bytes, qsizetype at, const char* with)
{
    // Overwrites as many bytes as `with` has and keeps the length, so the new bytes sit exactly
    // where the old ones were.
    const QByteArray w(with);
    bytes.replace(at, w.size(), w);
    return bytes;
}

QByteArray withByte(QByteArray bytes, qsizetype at, unsigned char value)
{
    bytes[at] = char(value);
    return bytes;
}

} // namespace

TEST(SettingsCodec, EncodesTheFieldTableByteForByteAndDecodesItBack)
{
    // Encoding the sample must give the hand-written bytes, and decoding them must give the sample
    // back. Comparing hex with spaces makes a mismatch show as readable byte lists.
    const QByteArray expected = sampleBytes();
    EXPECT_EQ(Encode(sampleRecord()).toHex(' '), expected.toHex(' '));
    QString error;
    const std::optional<Record> back = Decode(expected, &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(*back, sampleRecord());
    // -12.75 is exact in single precision, so exact float equality holds after the round trip.
    EXPECT_EQ(back->OverlayLeft, -12.75f);
    EXPECT_EQ(back->GridTitle, QStringLiteral("Gr\u00fc\u00dfe"));
}

TEST(SettingsCodec, AFileWithOnlyTheConstantTextsIs94Bytes)
{
    // Each empty text is a single zero length byte. That gives 14 for fields 1 to 14,
    // 4+1+1+1+4+4+3 = 18 for fields 15 to 23, 4 for fields 24 to 27, 28 for the two constant
    // texts, 24 for six floats and 6 for fields 36 to 41: 94 in all.
    Record r;
    const QByteArray bytes = Encode(r);
    EXPECT_EQ(bytes.size(), 94);
    ASSERT_TRUE(Decode(bytes));
    EXPECT_EQ(*Decode(bytes), r);
}

TEST(SettingsCodec, AnyNonZeroFlagByteReadsTrue)
{
    // A flag is written as 0 or 1 but read back as true for any non-zero byte.
    Record r = sampleRecord();
    r.Indicator = false;
    QByteArray bytes = Encode(r);
    // Field 19 starts with the only 0xC1 in the sample, so the byte before it is the indicator
    // flag. The encoded record has the same layout, so the offset holds there too.
    const qsizetype indicatorAt = sampleBytes().indexOf(char(0xC1)) - 1; // the byte before field 19
    ASSERT_EQ(bytes[indicatorAt], char(0));
    EXPECT_FALSE(Decode(bytes)->Indicator);
    EXPECT_TRUE(Decode(withByte(bytes, indicatorAt, 7))->Indicator);
    EXPECT_TRUE(Decode(withByte(bytes, indicatorAt, 0xFF))->Indicator);
}

TEST(SettingsCodec, EveryTruncationIsRefusedAndTrailingBytesAreIgnored)
{
    // Every prefix shorter than the whole file fails with a reason, down to the empty one. Bytes
    // after the last field are read past and dropped.
    const QByteArray whole = sampleBytes();
    for (qsizetype n = 0; n < whole.size(); ++n) {
        QString error;
        EXPECT_FALSE(Decode(whole.left(n), &error)) << "length " << n;
        EXPECT_FALSE(error.isEmpty()) << "length " << n;
    }
    const std::optional<Record> longer = Decode(whole + QByteArray("more bytes"));
    ASSERT_TRUE(longer);
    EXPECT_EQ(*longer, sampleRecord());
}

TEST(SettingsCodec, DamagedContentIsRefusedWithItsReason)
{
    const QByteArray whole = sampleBytes();
    // "Gr" first appears in the title, so the byte before it is the title's length.
    const qsizetype titleAt = whole.indexOf("Gr") - 1;      // length byte of field 16
    const qsizetype sliderAt = titleAt - 4;                 // field 15
    const qsizetype leftAt = whole.indexOf(char(0xC1));     // field 19
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    // Keeps everything before the title, then declares 200 bytes with only 5 following.
    QByteArray lengthPastEnd = whole.left(titleAt);
    lengthPastEnd.append(char(200));
    lengthPastEnd.append("short");
    // Its first byte, 'g', is read as a length of 103, more than the 34 bytes after it.
    const QByteArray notAFile("garbage that is not a settings file");
    // The UTF-8 cases damage "Grüße". 0x80 in place of the lead byte C3 leaves continuation bytes
    // with no lead. 'x' after C3 cuts a two-byte character. C0 AF spells '/' in two bytes, which
    // UTF-8 forbids. ED A0 80 encodes a UTF-16 surrogate half. In the float cases, 7F C0 as the
    // high bytes sets every exponent bit with a non-zero fraction, and FF 80 followed by two zero
    // bytes gives negative infinity.
    const Case cases[] = {
        {"empty", QByteArray(), "ends before"},
        {"length past end", lengthPastEnd, "runs past the end"},
        {"plain text", notAFile, "runs past the end"},
        {"lone continuation byte", withByte(whole, titleAt + 3, 0x80), "UTF-8"},
        {"cut two-byte character", withByte(whole, titleAt + 4, 'x'), "UTF-8"},
        {"overlong slash", withByte(withByte(whole, titleAt + 3, 0xC0), titleAt + 4, 0xAF), "UTF-8"},
        {"byte FF", withByte(whole, titleAt + 1, 0xFF), "UTF-8"},
        {"surrogate half", replaced(whole, titleAt + 3, "\xED\xA0\x80x"), "UTF-8"},
        {"not a number", withByte(withByte(whole, sliderAt, 0x7F), sliderAt + 1, 0xC0), "finite"},
        {"infinite position", withByte(withByte(whole, leftAt, 0xFF), leftAt + 1, 0x80), "finite"},
    };
    for (const Case& c : cases) {
        QString error;
        EXPECT_FALSE(Decode(c.bytes, &error)) << c.name;
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << c.name << ": " << error.toStdString();
    }
}

TEST(SettingsCodec, LongTextsAreCutAtACharacterBoundaryWithin255Bytes)
{
    struct Case {
        QString text;
        int bytesKept;
    };
    // CutUtf8 keeps at most 255 bytes and never splits a character. For example, 200 two-byte é
    // keep 127 of them, which is 254 bytes; with "ab" in front, 2 + 254 = 256 is one too many, so
    // one é goes and 254 remain.
    const Case cases[] = {
        {QString(300, QLatin1Char('a')), 255},
        {QString(255, QLatin1Char('a')), 255},                  // exactly the limit stays whole
        {QString(200, QChar(0x00E9)), 254},                     // two-byte characters: 127 fit
        {QString(100, QChar(0x20AC)), 255},                     // three-byte: 85 fit exactly
        {QString::fromUtf8("\xF0\x9F\x98\x80").repeated(70), 252}, // four-byte: 63
        {QStringLiteral("a") + QString(127, QChar(0x00E9)), 255},
        {QStringLiteral("ab") + QString(127, QChar(0x00E9)), 254},
    };
    for (const Case& c : cases) {
        const QByteArray utf8 = c.text.toUtf8();
        const QByteArray cut = SettingsFile::CutUtf8(utf8);
        EXPECT_EQ(cut.size(), c.bytesKept) << utf8.size();
        EXPECT_TRUE(utf8.startsWith(cut));
        // What is kept is whole characters: it decodes and re-encodes to itself.
        EXPECT_EQ(QString::fromUtf8(cut).toUtf8(), cut);

        // In a file the cut text keeps every later field in its place.
        Record r = sampleRecord();
        r.GridTitle = c.text;
        const std::optional<Record> back = Decode(Encode(r));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->GridTitle.toUtf8(), cut);
        Record expected = sampleRecord();
        expected.GridTitle = back->GridTitle;
        EXPECT_EQ(*back, expected);
    }
}

TEST(SettingsCodec, RandomAndMutatedInputNeverCrashesAndDecodesToAFixedPoint)
{
    // A fixed seed makes every run try the same inputs.
    QRandomGenerator random(20240611);
    const QByteArray whole = sampleBytes();
    int decoded = 0;
    for (int round = 0; round < 20000; ++round) {
        QByteArray bytes;
        // The rounds rotate through random bytes, a valid file with one to three bytes changed,
        // and prefixes of it padded with up to three 'z's. None may crash the decoder, and
        // whatever decodes must re-encode and decode again to the same record.
        switch (round % 3) {
        case 0: { // random bytes of random length
            // Lengths run from 0 up to 15 bytes past the largest record, since the upper bound is
            // exclusive.
            bytes.resize(random.bounded(0, SettingsFile::kMaxRecordBytes + 16));
            for (char& b : bytes)
                b = char(random.bounded(256));
            break;
        }
        case 1: { // a valid file with a few bytes changed
            bytes = whole;
            for (int k = random.bounded(1, 4); k > 0; --k)
                bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
            break;
        }
        default: // a valid file cut short or lengthened
            bytes = whole.left(random.bounded(int(whole.size()) + 1)) + QByteArray(random.bounded(4), 'z');
            break;
        }
        const std::optional<Record> first = Decode(bytes);
        if (!first)
            continue;
        ++decoded;
        const QByteArray again = Encode(*first);
        // The re-encoding may drop trailing bytes but must never be longer than the input.
        EXPECT_LE(again.size(), bytes.size());
        const std::optional<Record> second = Decode(again);
        ASSERT_TRUE(second);
        EXPECT_EQ(*second, *first);
    }
    EXPECT_GT(decoded, 100); // the mutations did reach the decoding of whole records
}
