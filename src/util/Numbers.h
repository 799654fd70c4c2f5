#pragma once
#include <QString>
#include <cstdint>
#include <optional>

namespace qv {

// The number a text begins with, 0 when it begins with none. Parsed in the C locale,
// never the user's: "12abc" is 12, " 3.5" is 3.5, "-4" is -4, "abc" and "" are 0.
double LeadingNumber(const QString& text);

// Writes a number through a mask of '#' (digit shown when significant), '0' (digit always
// shown) and '.' (decimal point). Rounds to the decimals the mask shows; a whole number
// keeps all its integer digits however few '#' the mask has ("####" writes 12345 whole).
QString FormatMask(double value, const QString& mask);

// Every double-to-integer conversion goes through these: a value that is not finite or
// does not fit never reaches a cast.
std::optional<int64_t> TruncToInt(double value);   // toward zero
std::optional<int64_t> RoundToInt(double value);   // half away from zero
std::optional<int64_t> FloorToInt(double value);

// Clamped variants for places that must produce a number whatever comes in.
int64_t TruncClamped(double value, int64_t lo, int64_t hi);
int64_t RoundClamped(double value, int64_t lo, int64_t hi);

} // namespace qv
