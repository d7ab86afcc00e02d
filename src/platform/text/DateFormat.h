#pragma once

#include <QChar>
#include <QDate>
#include <QLocale>
#include <QString>

// Dates as the program stores and shows them.
//
// Day numbers count whole days since 30 December 1899:
//   dateFromDayNumber(39814)              -> 2009-01-01
//   dayNumberFromDate(QDate(1900, 1, 1))  -> 2
//
// The short date format is the locale's short format with a two-digit year widened:
//   widenShortYear("M/d/yy")              -> "M/d/yyyy"
//   widenShortYear("dd.MM.yyyy")          -> "dd.MM.yyyy"
//   formatDayNumber(39814, "dd/MM/yyyy")  -> "01/01/2009"
//
// The table engine's date format follows the order of the short format:
//   engineDateFormat("M/d/yy", '/')       -> {MonthDayYear, '/', "MM/DD/YYYY"}
//   engineDateFormat("dd.MM.yyyy", '.')   -> {DayMonthYear, '.', "DD.MM.YYYY"}
//   engineDateFormat("yyyy-MM-dd", '-')   -> {YearMonthDay, '-', "YYYY-MM-DD"}
namespace tw::text {

inline QDate dayNumberEpoch()
{
    return QDate(1899, 12, 30);
}

// The date of a day number; an invalid QDate when it lies outside QDate's range.
QDate dateFromDayNumber(qint64 dayNumber);
qint64 dayNumberFromDate(QDate date);

// "yy" becomes "yyyy" unless the format already holds "yyyy".
QString widenShortYear(const QString& format);

// The short date format of a locale, year widened (pass a fixed locale in tests).
QString shortDateFormat(const QLocale& locale = QLocale::system());

// A date or a day number in a short date format (Qt format letters d, M, y);
// an invalid date gives empty text.
QString formatShortDate(QDate date, const QString& shortFormat);
QString formatDayNumber(qint64 dayNumber, const QString& shortFormat);
// The day number as ISO 8601 "yyyy-MM-dd" in the ten units at `out`, as formatDayNumber writes
// it with that format, for the years 1 to 9999; false (nothing written) outside them.
bool writeIsoDay(qint64 dayNumber, char16_t* out);

enum class DateOrder { MonthDayYear, DayMonthYear, YearMonthDay };

struct EngineDateFormat {
    DateOrder order = DateOrder::MonthDayYear;
    QChar separator = QLatin1Char('/');
    QString format; // "MM/DD/YYYY", "DD.MM.YYYY", "YYYY-MM-DD", ...

    // The same format in Qt's letters ("MM/dd/yyyy").
    QString qtFormat() const;
    QString toText(QDate date) const;
    // Parses text in this format; an invalid QDate when it does not fit.
    QDate fromText(const QString& text) const;
};

// Derives the table engine's date format from a short date format and the system's
// date separator. The order comes from the upper-cased format: "M" after "Y" is
// year-month-day, else "D" after "M" is month-day-year, else day-month-year. When the
// system separator suits the order ("-" or "/", and "." for day-month-year), the
// separator is the first of "-", "/", "." found in the format, else "/"; when it does
// not suit, "/" is used.
EngineDateFormat engineDateFormat(const QString& shortFormat, QChar systemSeparator);

} // namespace tw::text
