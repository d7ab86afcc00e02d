/*
 * Parses and builds marker names, the single strings that carry a coding's code, day number,
 * coder, key and comment, and applies the coder-visibility rule to lists of them. splitMarker is
 * the one parser. It takes each separator at its first occurrence in the order colon, ampersand,
 * percent, comment separator, and each search runs on what the previous one left, so a missing
 * separator just leaves its field empty. GetCodeInfo and GetCodeHint build on it, and
 * composeMarkerName writes the same layout back with an empty comment.
 */
#include "coding/MarkerName.h"

#include "coding/Codebook.h"

#include "platform/text/DateFormat.h"

#include <QDate>
#include <QLocale>
#include <QRandomGenerator>

#include <climits>

namespace tw::coding {

namespace {

// Origin of day numbers as todayDayNumber counts them: this date is 0 and the next day is 1.
const QDate kDayZero(1899, 12, 30);
// Day numbers of 1 January 0001 and 31 December 9999: the calendar dates can show.
constexpr qint64 kFirstDay = -693593;
constexpr qint64 kLastDay = 2958465;

QString formatDay(int day)
{
    // The system's format, looked up once: asking the locale for every coding costs more
    // than the rest of reading its name.
    static const QString format = tw::text::shortDateFormat();
    // The cached format is kept for the whole run, so a later change to the system's date format
    // is not seen.
    return tw::text::formatDayNumber(day, format);
}

} // namespace

MarkerParts splitMarker(QStringView marker)
{
    MarkerParts parts;
    QStringView rest = marker;
    const qsizetype colon = rest.indexOf(u':');
    if (colon >= 0) {
        parts.code = rest.left(colon);
        rest = rest.mid(colon + 1);
    }
    const qsizetype amp = rest.indexOf(u'&');
    if (amp >= 0) {
        bool ok = false;
        const qint64 day = rest.left(amp).toLongLong(&ok, 10);
        // The int range is tested first, so a number too big for int counts as no date, like text,
        // and parsing goes on. Only an int outside the calendar stops it. Example:
        // "A:5000000&Ann%k" gives code "A", bad set and badRest "5000000&Ann%k".
        if (ok && day >= INT_MIN && day <= INT_MAX) {
            if (day < kFirstDay || day > kLastDay) {
                parts.bad = true;
                parts.badRest = rest;
                return parts;
            }
            parts.dayNumber = int(day);
            parts.hasDate = true;
        }
        // The text up to the ampersand is consumed whether or not the day parsed.
        rest = rest.mid(amp + 1);
    }
    const qsizetype pct = rest.indexOf(u'%');
    if (pct >= 0) {
        parts.coder = rest.left(pct);
        rest = rest.mid(pct + 1);
    }
    // Only the first separator splits; any later one stays inside the comment.
    const qsizetype bar = rest.indexOf(QChar(kCommentSeparator));
    if (bar >= 0) {
        parts.key = rest.left(bar);
        parts.comment = rest.mid(bar + 1);
    } else {
        parts.key = rest;
    }
    return parts;
}

QString MarkerParts::error() const
{
    // Empty unless bad, so callers can test error().isEmpty().
    return bad ? QStringLiteral("GetCodeinfo ") + badRest.toString() : QString();
}

CodeInfo GetCodeInfo(const QString& marker)
{
    const MarkerParts parts = splitMarker(marker);
    CodeInfo info;
    info.code = parts.code.toString();
    // On a bad day only the code is filled; date, coder, key and comment stay empty.
    if (parts.bad) {
        info.error = parts.error();
        return info;
    }
    info.dayNumber = parts.dayNumber;
    info.hasDate = parts.hasDate;
    if (parts.hasDate)
        info.date = formatDay(parts.dayNumber);
    info.coder = parts.coder.toString();
    info.key = parts.key.toString();
    info.comment = parts.comment.toString();
    // Stored line-break characters become CR LF.
    info.comment.replace(QChar(kCommentLineBreak), QStringLiteral("\r\n"));
    return info;
}

QString GetCodeHint(const Codebook& codebook, const QString& marker)
{
    const CodeInfo info = GetCodeInfo(marker);
    const QString crlf = QStringLiteral("\r\n");
    // A marker without a date gives an empty Date line. The comment follows after a blank line
    // only when it is non-empty.
    QString hint = QStringLiteral("Category: ") + codebook.FindCategory(info.code) + crlf + QStringLiteral("Code: ")
        + info.code + crlf + QStringLiteral("Date: ") + info.date + crlf + QStringLiteral("Coder: ") + info.coder;
    if (!info.comment.isEmpty())
        hint += crlf + crlf + info.comment;
    return hint;
}

bool isCodingName(const QString& name)
{
    // A colon or a percent anywhere is enough, so "a%b" counts as a coding though it has no code.
    return name.contains(u':') || name.contains(u'%');
}

QString coderField(const QString& marker)
{
    const int amp = marker.indexOf(u'&');
    const int pct = marker.indexOf(u'%');
    // No coder when there is no ampersand or the first percent does not come after it. Example:
    // "A:1%x&y" has the ampersand at 5 and the percent at 3, so it gives empty.
    if (amp < 0 || pct <= amp)
        return QString();
    return marker.mid(amp + 1, pct - amp - 1);
}

// A '1' at index 7 of the rights lets the rule pass every coding. The coder is wrapped in plus
// signs so only whole names match.
CodingAccessRule::CodingAccessRule(const QString& rights, const QString& coder)
    : m_seeAll(rights.size() >= 8 && rights.at(7) == u'1')
    , m_wanted(u'+' + coder.toUpper() + u'+')
{ }

bool CodingAccessRule::visible(const QString& name) const
{
    if (!isCodingName(name))
        return false;
    if (m_seeAll)
        return true;
    // Example: coder "ann" wants "+ANN+". A field "Bob+Ann" becomes "+BOB+ANN+" and matches, while
    // "Annette" gives "+ANNETTE+" and does not. An empty coder matches codings with an empty coder
    // field.
    return (u'+' + coderField(name).toUpper() + u'+').contains(m_wanted);
}

void CheckCodeListAccess(QStringList& names, const QString& rights, const QString& coder)
{
    const CodingAccessRule rule(rights, coder);
    // The rule is built once, so the rights are read and the coder uppercased and wrapped once for
    // the whole list.
    names.removeIf([&](const QString& name) { return !rule.visible(name); });
}

QString MakeSegmentKey()
{
    static const char kChars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QString key;
    key.reserve(12);
    for (int i = 0; i < 12; ++i)
        key.append(QLatin1Char(kChars[QRandomGenerator::global()->bounded(62)]));
    return key;
}

QString composeMarkerName(const QString& code, int dayNumber, const QString& coder, const QString& key)
{
    // The trailing separator leaves an empty comment, so splitMarker reads everything after the
    // percent as the key.
    return code + u':' + QString::number(dayNumber) + u'&' + coder + u'%' + key + QChar(kCommentSeparator);
}

int todayDayNumber()
{
    // Counts from kDayZero to the local calendar date, so the value changes at local midnight.
    return int(kDayZero.daysTo(QDate::currentDate()));
}

} // namespace tw::coding
