/*
 * Tests the date helpers. They convert between QDate and a day count whose zero is 30 December
 * 1899, and write that count directly as ISO text. They widen two-digit years in locale short
 * formats. They also derive an engine date format, a field order plus a separator, that turns
 * dates into text and back.
 */
#include "platform/text/DateFormat.h"

#include <gtest/gtest.h>

#include <limits>

using namespace tw::text;

TEST(DayNumber, CountsDaysSinceThirtiethDecember1899)
{
    struct Case {
        qint64 day;
        QDate date;
    };
    // Day 60 is 28 February 1900 and day 61 is 1 March, so the count has no 29 February 1900;
    // negative counts run before the epoch.
    const Case cases[] = {
        { 0, QDate(1899, 12, 30) },
        { 2, QDate(1900, 1, 1) },
        { 39814, QDate(2009, 1, 1) },
        { -1, QDate(1899, 12, 29) },
        { 60, QDate(1900, 2, 28) },
        { 61, QDate(1900, 3, 1) },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dateFromDayNumber(c.day), c.date) << c.day;
        EXPECT_EQ(dayNumberFromDate(c.date), c.day) << c.day;
    }
    // A count too large for any QDate gives an invalid date, and formatting that date gives an
    // empty string.
    EXPECT_FALSE(dateFromDayNumber(std::numeric_limits<qint64>::max()).isValid());
    EXPECT_EQ(formatDayNumber(std::numeric_limits<qint64>::max(), QStringLiteral("dd/MM/yyyy")), QString());
}

TEST(DayNumber, IsoDaysAreWhatTheIsoFormatWrites)
{
    const QString iso = QStringLiteral("yyyy-MM-dd");
    // The first and last days of years 1 and 9999, around the epoch, a leap day, today's era.
    for (const qint64 day : { qint64(-693593), qint64(-693229), qint64(-1), qint64(0), qint64(60), qint64(61),
             qint64(39814), qint64(43890), qint64(45095), qint64(2958100), qint64(2958465) }) {
        // writeIsoDay fills exactly ten UTF-16 units in yyyy-MM-dd form, with no terminator.
        char16_t out[10];
        ASSERT_TRUE(writeIsoDay(day, out)) << day;
        // The direct writer must agree character for character with formatting through the ISO
        // pattern.
        EXPECT_EQ(QStringView(out, 10), formatDayNumber(day, iso)) << day;
    }
    // Zero-filled so the last check can see that a refused day wrote nothing into the first unit.
    char16_t out[10] = {};
    // Only years 1 to 9999 can be written, and one day beyond either end of that range is refused.
    EXPECT_FALSE(writeIsoDay(-693594, out)); // the last day of year 0 (1 BC)
    EXPECT_FALSE(writeIsoDay(2958466, out)); // 10000-01-01
    EXPECT_FALSE(writeIsoDay(std::numeric_limits<qint64>::max(), out));
    EXPECT_EQ(out[0], 0);
}

TEST(ShortDateFormat, WidensTwoDigitYears)
{
    EXPECT_EQ(widenShortYear(QStringLiteral("M/d/yy")), QStringLiteral("M/d/yyyy"));
    EXPECT_EQ(widenShortYear(QStringLiteral("dd.MM.yyyy")), QStringLiteral("dd.MM.yyyy"));
    // Only a lone yy is widened; a pattern that already has yyyy comes back unchanged.
    EXPECT_EQ(widenShortYear(QStringLiteral("yy-MM-dd")), QStringLiteral("yyyy-MM-dd"));
    EXPECT_EQ(shortDateFormat(QLocale(QLocale::English, QLocale::UnitedStates)), QStringLiteral("M/d/yyyy"));
    EXPECT_EQ(shortDateFormat(QLocale(QLocale::German, QLocale::Germany)), QStringLiteral("dd.MM.yyyy"));
    EXPECT_EQ(formatDayNumber(39814, QStringLiteral("M/d/yyyy")), QStringLiteral("1/1/2009"));
    EXPECT_EQ(formatDayNumber(39814, QStringLiteral("dd.MM.yyyy")), QStringLiteral("01.01.2009"));
}

TEST(EngineDateFormat, FollowsTheOrderAndSeparatorOfTheShortFormat)
{
    struct Case {
        const char* shortFormat;
        char systemSep;
        DateOrder order;
        const char* format;
    };
    // The short format's own separator is kept when it suits the order, so '-' in d-M-yy wins over
    // the system '/'. Otherwise '/' is used, as the '.' cases in year-first and month-first order
    // and the space case show.
    const Case cases[] = {
        { "M/d/yyyy", '/', DateOrder::MonthDayYear, "MM/DD/YYYY" },
        { "dd.MM.yyyy", '.', DateOrder::DayMonthYear, "DD.MM.YYYY" },
        { "yyyy-MM-dd", '-', DateOrder::YearMonthDay, "YYYY-MM-DD" },
        { "dd/MM/yyyy", '/', DateOrder::DayMonthYear, "DD/MM/YYYY" },
        { "d-M-yy", '/', DateOrder::DayMonthYear, "DD-MM-YYYY" },
        { "yyyy.MM.dd", '.', DateOrder::YearMonthDay, "YYYY/MM/DD" }, // "." does not suit this order
        { "M.d.yyyy", '.', DateOrder::MonthDayYear, "MM/DD/YYYY" },
        { "dd MM yyyy", '-', DateOrder::DayMonthYear, "DD/MM/YYYY" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shortFormat);
        const EngineDateFormat f = engineDateFormat(QString::fromLatin1(c.shortFormat), QLatin1Char(c.systemSep));
        EXPECT_EQ(f.order, c.order);
        EXPECT_EQ(f.format, QString::fromLatin1(c.format));
    }
    const EngineDateFormat f = engineDateFormat(QStringLiteral("dd.MM.yyyy"), QLatin1Char('.'));
    EXPECT_EQ(f.toText(QDate(2009, 1, 2)), QStringLiteral("02.01.2009"));
    EXPECT_EQ(f.fromText(QStringLiteral("02.01.2009")), QDate(2009, 1, 2));
    // fromText accepts only text in this format's order and separator, so ISO text gives an
    // invalid date.
    EXPECT_FALSE(f.fromText(QStringLiteral("2009-01-02")).isValid());
}
