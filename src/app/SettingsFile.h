#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

// The settings file: 41 fields in a fixed order, with no header, version or count; a
// field is known only by its place. Texts are a length byte and that many UTF-8 bytes,
// floats four bytes big-endian IEEE single precision, flags and bytes one byte each.
// These functions only turn a record into bytes and back; applying a record to the
// program is the settings routines' work.
namespace SettingsFile {

struct Record {
    QString Aspect;                                   // 1  aspect list's text
    QString AxisH;                                    // 2  horizontal-axis list's text
    QString AxisV;                                    // 3  vertical-axis list's text
    QString Border;                                   // 4  border-width field's text
    QString BorderType;                               // 5  border-type list's text
    QString Brush;                                    // 6  line-width field's text
    QString ProgressionH;                             // 7
    QString ProgressionV;                             // 8
    QString GridWidth;                                // 9
    QString GridHeight;                               // 10
    QString LineCountH;                               // 11
    QString LineCountV;                               // 12
    QString Orientation;                              // 13
    QString Ratio;                                    // 14
    float Transparency = 100.0f;                      // 15 slider position
    QString GridTitle;                                // 16
    QString GridFooter;                               // 17
    bool Indicator = false;                           // 18
    float OverlayLeft = 0.0f;                         // 19
    float OverlayTop = 0.0f;                          // 20
    uint8_t Red = 0;                                  // 21
    uint8_t Green = 0;                                // 22
    uint8_t Blue = 0;                                 // 23
    QString PaletteMode;                              // 24
    QString Language;                                 // 25
    QString CrossHair;                                // 26
    QString Shape;                                    // 27
    QString Spare28 = QStringLiteral("ExtraPString5"); // 28 carries nothing
    QString Spare29 = QStringLiteral("ExtraPString6"); // 29 carries nothing
    float ControlLeft = 1.0f;                         // 30 (1.0: leave the window where it is)
    float ControlTop = 2.0f;                          // 31 (2.0: the same)
    float DataLeft = 3.0f;                            // 32 (3.0: the same)
    float DataTop = 4.0f;                             // 33 (4.0: the same)
    float Spare34 = 5.0f;                             // 34 carries nothing
    float Spare35 = 6.0f;                             // 35 carries nothing
    bool SaveLast = false;                            // 36
    bool TopMost = true;                              // 37
    bool Spare38 = true;                              // 38 carries nothing
    uint8_t Spare39 = 1;                              // 39 carries nothing
    uint8_t Spare40 = 2;                              // 40 carries nothing
    uint8_t Spare41 = 3;                              // 41 carries nothing

    bool operator==(const Record&) const = default;
};

// The longest a text may be in the file: its length must fit the one length byte.
constexpr int kMaxTextBytes = 255;
// The longest a record can be: 22 texts of 1 + 255 bytes, 9 floats, 4 flags, 6 bytes.
constexpr int kMaxRecordBytes = 22 * (1 + kMaxTextBytes) + 9 * 4 + 4 + 6;

// The UTF-8 bytes cut to at most `limit` bytes, never inside a character.
QByteArray CutUtf8(const QByteArray& utf8, int limit = kMaxTextBytes);

// The bytes of a record; a longer text is cut as CutUtf8 does.
QByteArray Encode(const Record& record);

// The record that the bytes begin with. A file that ends before the 41st field, a
// length byte that runs past the end, text bytes that are not UTF-8 or a float that is
// not a finite number give nothing, and `error` (when given) says why. Bytes after the
// 41st field are ignored, as they always were.
std::optional<Record> Decode(const QByteArray& bytes, QString* error = nullptr);

} // namespace SettingsFile
