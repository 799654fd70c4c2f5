/*
 * Converts between text and numbers without the user's locale, and converts doubles to integers
 * without undefined casts. LeadingNumber scans the longest numeric prefix by hand and hands it to
 * from_chars, mapping overflow to a signed infinity or zero. FormatMask writes a value through a
 * digit mask. The checked conversions return nothing for values outside int64, and the clamped
 * ones pin values to the given bounds.
 */
#include "util/Numbers.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <cstdlib>
#include <limits>

namespace qv {

double LeadingNumber(const QString& text)
{
    // The UTF-8 buffer ends in a zero byte, so every scan below stops at the end of the text
    // without a length check.
    const QByteArray bytes = text.toUtf8();
    const char* s = bytes.constData();
    std::size_t i = 0;
    // Only spaces and tabs are skipped; any other leading character, a line break for one, yields
    // 0.
    while (s[i] == ' ' || s[i] == '\t')
        ++i;
    std::size_t start = i;
    if (s[i] == '+' || s[i] == '-')
        ++i;
    std::size_t digitsStart = i;
    while (s[i] >= '0' && s[i] <= '9')
        ++i;
    std::size_t intDigits = i - digitsStart;
    std::size_t fracDigits = 0;
    // The point is taken only with a digit on at least one side: "5." reads 5, ".5" reads 0.5, and
    // "." alone gives 0.
    if (s[i] == '.') {
        std::size_t f = i + 1;
        while (s[f] >= '0' && s[f] <= '9')
            ++f;
        fracDigits = f - i - 1;
        if (intDigits + fracDigits > 0)
            i = f;
    }
    // With no digits at all, as in "-x" or "+.", the result is 0.
    if (intDigits + fracDigits == 0)
        return 0.0;
    // Exponent only when digits follow it, so "3e" reads as 3.
    if (s[i] == 'e' || s[i] == 'E') {
        std::size_t e = i + 1;
        if (s[e] == '+' || s[e] == '-')
            ++e;
        if (s[e] >= '0' && s[e] <= '9') {
            while (s[e] >= '0' && s[e] <= '9')
                ++e;
            i = e;
        }
    }
    // from_chars reads in the C locale whatever the process's locale is.
    const char* first = s + start + ((s[start] == '+') ? 1 : 0);
    // first skips a leading '+', which from_chars does not accept, while a '-' stays in the range.
    const char* last = s + i;
    double value = 0.0;
    // On out of range the standard leaves value untouched, so the sign and the size are worked out
    // from the text below.
    const auto [ptr, ec] = std::from_chars(first, last, value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        // Too small to hold reads as zero, too large as infinity, each with its sign.
        const std::string_view text(s + start, i - start);
        const std::size_t e = text.find_first_of("eE");
        const bool negativeExponent = e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-';
        const std::string_view whole = text.substr(0, std::min(text.find('.'), e));
        const bool wholeIsZero = whole.find_first_of("123456789") == std::string_view::npos;
        const bool negative = s[start] == '-';
        // "1e400" gives infinity, "-1e400" minus infinity and "1e-400" zero. A very long digit run
        // with no exponent and a nonzero whole part gives infinity.
        if (negativeExponent || (e == std::string_view::npos && wholeIsZero))
            value = negative ? -0.0 : 0.0;
        else
            value = negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    } else if (ec != std::errc()) {
        // Any other failure returns 0, as for a text with no number.
        value = 0.0;
    }
    return value;
}

QString FormatMask(double value, const QString& mask)
{
    // NaN and infinities print as "0" whatever the mask.
    if (!std::isfinite(value))
        return QStringLiteral("0");
    const int dot = mask.indexOf(QLatin1Char('.'));
    const QString intPart = dot < 0 ? mask : mask.left(dot);
    const QString fracPart = dot < 0 ? QString() : mask.mid(dot + 1);
    // The fraction's length is the most decimals shown, and the place of its last '0' is the
    // fewest; the '0' count before the point is the fewest whole digits. "#0.0#" shows one to two
    // decimals and at least one whole digit.
    const int maxDecimals = int(fracPart.size());
    int minDecimals = 0;
    for (int k = 0; k < fracPart.size(); ++k)
        if (fracPart[k] == QLatin1Char('0'))
            minDecimals = k + 1;
    const int minIntDigits = int(intPart.count(QLatin1Char('0')));

    const bool negative = value < 0;
    // Rounding happens here, to maxDecimals places; trailing zeros beyond minDecimals are dropped
    // below. 2.5 with "#.##" gives "2.50", then "2.5".
    QString digits = QString::number(std::fabs(value), 'f', maxDecimals);
    QString whole = digits;
    QString frac;
    const int p = digits.indexOf(QLatin1Char('.'));
    if (p >= 0) {
        whole = digits.left(p);
        frac = digits.mid(p + 1);
    }
    while (frac.size() > minDecimals && frac.endsWith(QLatin1Char('0')))
        frac.chop(1);
    // A lone zero whole part vanishes when the mask has no '0' before the point, so 0.5 with
    // "#.##" gives ".5".
    if (whole == QLatin1String("0") && minIntDigits == 0)
        whole.clear();
    while (whole.size() < minIntDigits)
        whole.prepend(QLatin1Char('0'));
    QString out = whole;
    if (!frac.isEmpty())
        out += QLatin1Char('.') + frac;
    if (out.isEmpty())
        out = QString(); // "#" of zero shows nothing, as the masks intend
    // A value that rounds to zero, such as -0.001 with "0.00", shows no minus sign.
    bool allZero = true;
    for (QChar c : out)
        if (c != QLatin1Char('0') && c != QLatin1Char('.'))
            allZero = false;
    if (negative && !allZero)
        out.prepend(QLatin1Char('-'));
    return out;
}

namespace {
constexpr double kMin = -9.2233720368547748e18; // exactly representable bounds of int64
constexpr double kMax = 9.2233720368547748e18;
std::optional<int64_t> checked(double v)
{
    // kMax is 2^63, one past the largest int64, so it is excluded, while kMin is -2^63 and fits.
    // 9.3e18 or NaN gives nullopt.
    if (!std::isfinite(v) || v < kMin || v >= kMax)
        return std::nullopt;
    return static_cast<int64_t>(v);
}
} // namespace

std::optional<int64_t> TruncToInt(double value) { return checked(std::trunc(value)); }
std::optional<int64_t> RoundToInt(double value) { return checked(std::round(value)); }
std::optional<int64_t> FloorToInt(double value) { return checked(std::floor(value)); }

int64_t TruncClamped(double value, int64_t lo, int64_t hi)
{
    // NaN gives 0 when the range spans zero, else lo: NaN with 1 to 10 gives 1.
    if (std::isnan(value))
        return lo < 0 && hi > 0 ? 0 : lo;
    // With a range of 0 to 5, 7.9 gives 5, -2.5 gives 0 and 3.9 gives 3.
    if (value <= double(lo))
        return lo;
    if (value >= double(hi))
        return hi;
    return static_cast<int64_t>(std::trunc(value));
}

int64_t RoundClamped(double value, int64_t lo, int64_t hi)
{
    if (std::isnan(value))
        return lo < 0 && hi > 0 ? 0 : lo;
    // Rounds half away from zero before clamping: 4.5 in 0 to 10 gives 5.
    return TruncClamped(std::round(value), lo, hi);
}

} // namespace qv
