/*
 * Converts between day numbers, counted from dayNumberEpoch, and dates, and turns those into text.
 * writeIsoDay gives fixed ISO text. formatDayNumber gives user-format text with four-digit years
 * and ASCII digits, cached per thread. engineDateFormat derives a fixed day/month/year pattern and
 * separator from a locale's short format, which EngineDateFormat then uses to print and parse.
 */
#include "platform/text/DateFormat.h"

#include <array>
#include <memory>

namespace tw::text {

QDate dateFromDayNumber(qint64 dayNumber)
{
    return dayNumberEpoch().addDays(dayNumber);
}

qint64 dayNumberFromDate(QDate date)
{
    return dayNumberEpoch().daysTo(date);
}

// Writes exactly ten units, "yyyy-mm-dd", with no terminator. For year 987 the digits are 0, 9, 8,
// 7, giving "0987". An invalid date reports year 0, so it returns false without writing anything,
// as does any year above 9999.
bool writeIsoDay(qint64 dayNumber, char16_t* out)
{
    int y = 0, m = 0, d = 0;
    dateFromDayNumber(dayNumber).getDate(&y, &m, &d);
    if (y < 1 || y > 9999)
        return false;
    const int digits[] = { y / 1000, y / 100 % 10, y / 10 % 10, y % 10, -1, m / 10, m % 10, -1, d / 10, d % 10 };
    for (int i = 0; i < 10; ++i)
        out[i] = digits[i] < 0 ? u'-' : char16_t(u'0' + digits[i]);
    return true;
}

// Only the first "yy" is widened, matching case-insensitively. "d/M/yy" becomes "d/M/yyyy". A
// format that already has "yyyy", or has no "yy", comes back unchanged.
QString widenShortYear(const QString& format)
{
    if (format.contains(QLatin1String("yyyy"), Qt::CaseInsensitive))
        return format;
    QString out = format;
    const qsizetype at = out.indexOf(QLatin1String("yy"), 0, Qt::CaseInsensitive);
    if (at >= 0)
        out.replace(at, 2, QStringLiteral("yyyy"));
    return out;
}

QString shortDateFormat(const QLocale& locale)
{
    return widenShortYear(locale.dateFormat(QLocale::ShortFormat));
}

QString formatShortDate(QDate date, const QString& shortFormat)
{
    if (!date.isValid())
        return QString();
    // Digits stay ASCII whatever the user's locale.
    return QLocale::c().toString(date, shortFormat);
}

QString formatDayNumber(qint64 dayNumber, const QString& shortFormat)
{
    // Walks over many codings meet the same few hundred days again and again, often in two
    // formats at once (the user's and ISO): each thread keeps the texts it made, per format,
    // in a table indexed by the day.
    struct Entry {
        qint64 day = 0;
        QString text;
        bool used = false;
    };
    struct Table {
        QString format;
        std::array<Entry, 1024> entries;
    };
    // Each thread keeps four format tables, replaced round-robin.
    thread_local std::array<std::unique_ptr<Table>, 4> tables;
    thread_local size_t nextTable = 0;
    Table* table = nullptr;
    // Callers pass the same format string again and again: its data is compared before its text.
    for (const std::unique_ptr<Table>& t : tables)
        if (t && (t->format.constData() == shortFormat.constData() || t->format == shortFormat)) {
            table = t.get();
            break;
        }
    if (!table) {
        // A fifth format evicts the table created earliest, discarding all its cached texts.
        std::unique_ptr<Table>& t = tables[nextTable++ % tables.size()];
        t = std::make_unique<Table>();
        t->format = shortFormat;
        table = t.get();
    }
    // The table is direct-mapped by day modulo 1024. Days 5 and 1029 share a slot, so alternating
    // between them recomputes each time. Negative days wrap through size_t but still land in
    // range, and the stored day tells them apart.
    Entry& e = table->entries[size_t(dayNumber) % table->entries.size()];
    if (!e.used || e.day != dayNumber) {
        e.day = dayNumber;
        e.text = formatShortDate(dateFromDayNumber(dayNumber), shortFormat);
        e.used = true;
    }
    return e.text;
}

// Turns engine letters into Qt's; "MM" means the same in both. "DD/MM/YYYY" becomes "dd/MM/yyyy".
QString EngineDateFormat::qtFormat() const
{
    QString f = format;
    f.replace(QLatin1String("DD"), QLatin1String("dd"));
    f.replace(QLatin1String("YYYY"), QLatin1String("yyyy"));
    return f;
}

QString EngineDateFormat::toText(QDate date) const
{
    return date.isValid() ? QLocale::c().toString(date, qtFormat()) : QString();
}

QDate EngineDateFormat::fromText(const QString& text) const
{
    // Gives an invalid QDate when the trimmed text does not match the pattern.
    return QDate::fromString(text.trimmed(), qtFormat());
}

EngineDateFormat engineDateFormat(const QString& shortFormat, QChar systemSeparator)
{
    const QString upper = shortFormat.toUpper();
    // Positions counted from 1, 0 when the letter is missing.
    const qsizetype posY = upper.indexOf(QLatin1Char('Y')) + 1;
    const qsizetype posM = upper.indexOf(QLatin1Char('M')) + 1;
    const qsizetype posD = upper.indexOf(QLatin1Char('D')) + 1;

    EngineDateFormat out;
    // Order comes from the first position of each letter. "yyyy-MM-dd" has Y at 1 and M at 6,
    // giving YearMonthDay. "M/d/yyyy" has M at 1, D at 3 and Y at 5, giving MonthDayYear.
    // "dd.MM.yyyy" has D at 1, M at 4 and Y at 7, and falls through to DayMonthYear.
    if (posM > posY)
        out.order = DateOrder::YearMonthDay;
    else if (posD > posM)
        out.order = DateOrder::MonthDayYear;
    else
        out.order = DateOrder::DayMonthYear;

    // '.' is accepted only for day-first order. Any other system separator leaves '/'.
    const bool suits = systemSeparator == QLatin1Char('-') || systemSeparator == QLatin1Char('/')
        || (out.order == DateOrder::DayMonthYear && systemSeparator == QLatin1Char('.'));
    QChar sep = QLatin1Char('/');
    if (suits) {
        // The separator is taken from the format text, preferring '-', then '/', then '.', not
        // from the system separator itself. A format with none of these keeps '/'.
        if (shortFormat.contains(QLatin1Char('-')))
            sep = QLatin1Char('-');
        else if (shortFormat.contains(QLatin1Char('/')))
            sep = QLatin1Char('/');
        else if (shortFormat.contains(QLatin1Char('.')))
            sep = QLatin1Char('.');
    }
    out.separator = sep;
    const QString s(sep);
    switch (out.order) {
    case DateOrder::MonthDayYear:
        out.format = QLatin1String("MM") + s + QLatin1String("DD") + s + QLatin1String("YYYY");
        break;
    case DateOrder::YearMonthDay:
        out.format = QLatin1String("YYYY") + s + QLatin1String("MM") + s + QLatin1String("DD");
        break;
    case DateOrder::DayMonthYear:
        out.format = QLatin1String("DD") + s + QLatin1String("MM") + s + QLatin1String("YYYY");
        break;
    }
    return out;
}

} // namespace tw::text
