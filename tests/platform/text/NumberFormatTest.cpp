/*
 * Tests number parsing and two number formats. Parsing takes either '.' or ',' as the decimal
 * point, whatever separator is passed. The general format prints the shortest form, and the fixed
 * format prints a set number of decimals.
 */
#include "platform/text/NumberFormat.h"

#include <gtest/gtest.h>

#include <optional>

using namespace tw::text;

TEST(ParseNumber, AcceptsEitherDecimalSeparator)
{
    struct Case {
        const char16_t* text;
        char16_t sep;
        std::optional<double> expected;
    };
    // Either mark counts as a decimal point, but only one may appear, so grouped numbers like
    // "1,000.5" are refused. Surrounding spaces and a sign are allowed; infinities, NaN, overflow
    // such as 1e999, hex, non-ASCII digits and a bare sign all give no value.
    const Case cases[] = {
        { u"2.5", '.', 2.5 },
        { u"2,5", '.', 2.5 },
        { u"2.5", ',', 2.5 },
        { u"2,5", ',', 2.5 },
        { u" -12 ", '.', -12.0 },
        { u"+3", '.', 3.0 },
        { u"1e3", '.', 1000.0 },
        { u"1,5E-2", '.', 0.015 },
        { u".5", '.', 0.5 },
        { u"7.", ',', 7.0 },
        { u"-1.66e+308", '.', -1.66e308 },
        { u"1,000.5", '.', std::nullopt },
        { u"1.000,5", ',', std::nullopt },
        { u"1,2,3", '.', std::nullopt },
        { u"", '.', std::nullopt },
        { u"abc", '.', std::nullopt },
        { u"12abc", '.', std::nullopt },
        { u"inf", '.', std::nullopt },
        { u"nan", '.', std::nullopt },
        { u"1e999", '.', std::nullopt },
        { u"0x10", '.', std::nullopt },
        { u"\u0661", '.', std::nullopt },
        { u"-", '.', std::nullopt },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.text).toStdString() + " sep " + char(c.sep));
        EXPECT_EQ(ParseNumber(QStringView(c.text), QChar(c.sep)), c.expected);
    }
}

TEST(FormatGeneral, GivesShortestFormWithoutTrailingZeros)
{
    struct Case {
        double value;
        const char* expected;
    };
    // At most fifteen significant digits are shown, so 1/3 stops after fifteen 3s and 0.1+0.2
    // prints 0.3. From 1E15 upward and below 0.00001 the output switches to exponent notation, and
    // negative zero prints as 0.
    const Case cases[] = {
        { 2, "2" },
        { 2.5, "2.5" },
        { -3.25, "-3.25" },
        { 0, "0" },
        { -0.0, "0" },
        { 0.1, "0.1" },
        { 1.0 / 3, "0.333333333333333" },
        { 123456789012345.0, "123456789012345" },
        { 1e15, "1E15" },
        { 1e20, "1E20" },
        { 0.00001, "0.00001" },
        { 0.0000015, "1.5E-6" },
        { -1.66e308, "-1.66E308" },
        { -214748364, "-214748364" },
        { 0.1 + 0.2, "0.3" },
        { 99.999999999999999, "100" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(formatGeneral(c.value), QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(formatGeneral(2.5, QLatin1Char(',')), QStringLiteral("2,5"));
}

TEST(FormatFixed, ShowsTenSignificantDigitsAndTheDecimals)
{
    struct Case {
        double value;
        int decimals;
        const char* expected;
    };
    // Values are cut to ten significant digits before the decimals are padded, so pi with 12
    // decimals ends in 654000. Halves round away from zero (2.5 gives 3, -2.5 gives -3), yet 1.005
    // gives 1.00. A result that rounds to zero loses its sign, eleven integer digits switch to
    // exponent form, and 40 decimals stop at 18.
    const Case cases[] = {
        { 3, 2, "3.00" },
        { 3, 0, "3" },
        { 2.5, 0, "3" },
        { -2.5, 0, "-3" },
        { 1.005, 2, "1.00" },
        { 0.125, 2, "0.13" },
        { 3.14159265358979, 12, "3.141592654000" },
        { 1234567.891, 2, "1234567.89" },
        { 0.004, 2, "0.00" },
        { -0.004, 2, "0.00" },
        { 0.006, 2, "0.01" },
        { 9.996, 2, "10.00" },
        { 0, 3, "0.000" },
        { -9999, 2, "-9999.00" },
        { 9999999999.0, 1, "9999999999.0" },
        { 12345678901.0, 2, "1.23456789E10" },
        { 1.5, 40, "1.500000000000000000" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(formatFixed(c.value, c.decimals), QString::fromLatin1(c.expected));
    }
    EXPECT_EQ(formatFixed(2.5, 1, QLatin1Char(',')), QStringLiteral("2,5"));
}
