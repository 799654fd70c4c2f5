/*
 * Input tables for the number and text helpers. LeadingNumber reads the number a text begins with,
 * using '.' whatever the locale. FormatMask writes a value through a '#'/'0' pattern. The guarded
 * integer conversions refuse values no int can hold, and their clamped forms bound them instead.
 * SameText ignores letter case only.
 */
#include "util/Numbers.h"
#include "util/Text.h"

#include <QLocale>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

TEST(LeadingNumber, ReadsTheNumberATextBeginsWith)
{
    struct Case {
        const char* text;
        double value;
    };
    // Reading stops at the first character that cannot continue the number: "1,5" gives 1 and "3e"
    // gives 3, and an empty text or one with no leading number gives 0.
    const Case cases[] = {
        {"", 0},         {"abc", 0},     {"12", 12},     {"12abc", 12},   {"  7", 7},
        {"-4", -4},      {"+3", 3},      {"3.5", 3.5},   {".5", 0.5},     {"5.", 5},
        {"0.", 0},       {"-", 0},       {".", 0},       {"1,5", 1},      {"2e3", 2000},
        {"3e", 3},       {"1.618034", 1.618034},          {"324 px", 324}, {"x12", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(qv::LeadingNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(LeadingNumber, IgnoresTheUsersLocaleAndOverflowsToInfinity)
{
    const QLocale before;
    // German writes decimals with a comma; the result is still 2.25 with '.'.
    QLocale::setDefault(QLocale(QLocale::German));
    EXPECT_DOUBLE_EQ(qv::LeadingNumber(QStringLiteral("2.25")), 2.25);
    // The default locale is restored so that later tests are not affected by it.
    QLocale::setDefault(before);
    EXPECT_TRUE(std::isinf(qv::LeadingNumber(QStringLiteral("1e999"))));
    EXPECT_LT(qv::LeadingNumber(QStringLiteral("-1e999")), 0);
    // An exponent too small for a double underflows to 0; too large gives plus or minus infinity.
    EXPECT_DOUBLE_EQ(qv::LeadingNumber(QStringLiteral("1e-999")), 0.0);
    EXPECT_LT(std::fabs(qv::LeadingNumber(QStringLiteral("1e-320"))), 1e-300);
}

TEST(FormatMask, WritesThroughNumberPatterns)
{
    struct Case {
        double value;
        const char* mask;
        const char* text;
    };
    // With only '#', a zero prints as nothing, while "####0" keeps one digit. A half rounds away
    // from zero (2.5 gives "3"), a fraction has no leading zero (".5"), and NaN prints "0".
    const Case cases[] = {
        {12345, "####", "12345"}, // whole numbers keep all their digits
        {324, "####", "324"},     {0, "####", ""},        {0, "####0", "0"},
        {-23, "####", "-23"},     {12.6, "####", "13"},   {2.5, "####", "3"},
        {12.34, "#####.0", "12.3"}, {12, "#####.0", "12.0"}, {0.5, "#####.0", ".5"},
        {1.618034, "###.######", "1.618034"}, {1.5, "###.######", "1.5"}, {2, "###.######", "2"},
        {std::numeric_limits<double>::quiet_NaN(), "####", "0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qv::FormatMask(c.value, QString::fromLatin1(c.mask)), QString::fromUtf8(c.text))
            << c.value << " " << c.mask;
}

TEST(GuardedIntegers, RefuseWhatCannotBeCast)
{
    EXPECT_EQ(qv::TruncToInt(-0.5), 0);
    EXPECT_EQ(qv::TruncToInt(2.9), 2);
    EXPECT_EQ(qv::RoundToInt(2.5), 3);
    EXPECT_EQ(qv::RoundToInt(-2.5), -3);
    EXPECT_EQ(qv::FloorToInt(-0.5), -1);
    // The result converts to false for infinity, NaN and 1e300, unlike the valid 0 above.
    EXPECT_FALSE(qv::TruncToInt(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(qv::TruncToInt(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(qv::TruncToInt(1e300));
    // The clamped forms bound the value instead; NaN goes to the lower bound.
    EXPECT_EQ(qv::TruncClamped(1e300, 0, 100), 100);
    EXPECT_EQ(qv::TruncClamped(-1e300, 0, 100), 0);
    EXPECT_EQ(qv::TruncClamped(std::nan(""), 0, 100), 0);
    EXPECT_EQ(qv::RoundClamped(99.5, 0, 100), 100);
}

TEST(SameText, IgnoresLetterCaseOnly)
{
    EXPECT_TRUE(qv::SameText(QStringLiteral("Light Only"), QStringLiteral("light only")));
    // Case folding also covers letters outside ASCII.
    EXPECT_TRUE(qv::SameText(QStringLiteral("ÜBER"), QStringLiteral("über")));
    // Spacing counts: a doubled or trailing space makes the texts differ.
    EXPECT_FALSE(qv::SameText(QStringLiteral("Light Only"), QStringLiteral("Light  Only")));
    EXPECT_FALSE(qv::SameText(QStringLiteral("Top"), QStringLiteral("Top ")));
}
