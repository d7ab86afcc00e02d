#include "coding/MarkerName.h"

#include "coding/Codebook.h"

#include "platform/text/DateFormat.h"

#include <QDate>
#include <QLocale>
#include <QRandomGenerator>

#include <climits>

namespace tw::coding {

namespace {

const QDate kDayZero(1899, 12, 30);
// Day numbers of 1 January 0001 and 31 December 9999: the calendar dates can show.
constexpr qint64 kFirstDay = -693593;
constexpr qint64 kLastDay = 2958465;

QString formatDay(int day)
{
    return tw::text::formatDayNumber(day, tw::text::shortDateFormat());
}

} // namespace

CodeInfo GetCodeInfo(const QString& marker)
{
    CodeInfo info;
    QString rest = marker;
    const int colon = marker.indexOf(u':');
    if (colon >= 0) {
        info.code = marker.left(colon);
        rest = marker.mid(colon + 1);
    }
    const int amp = rest.indexOf(u'&');
    if (amp >= 0) {
        bool ok = false;
        const qint64 day = rest.left(amp).toLongLong(&ok, 10);
        if (ok && day >= INT_MIN && day <= INT_MAX) {
            if (day < kFirstDay || day > kLastDay) {
                info.error = QStringLiteral("GetCodeinfo ") + rest;
                return info;
            }
            info.dayNumber = int(day);
            info.hasDate = true;
            info.date = formatDay(int(day));
        }
        rest = rest.mid(amp + 1);
    }
    const int pct = rest.indexOf(u'%');
    if (pct >= 0) {
        info.coder = rest.left(pct);
        rest = rest.mid(pct + 1);
    }
    const int bar = rest.indexOf(QChar(kCommentSeparator));
    if (bar >= 0) {
        info.key = rest.left(bar);
        info.comment = rest.mid(bar + 1);
        info.comment.replace(QChar(kCommentLineBreak), QStringLiteral("\r\n"));
    } else {
        info.key = rest;
    }
    return info;
}

QString GetCodeHint(const Codebook& codebook, const QString& marker)
{
    const CodeInfo info = GetCodeInfo(marker);
    const QString crlf = QStringLiteral("\r\n");
    QString hint = QStringLiteral("Category: ") + codebook.FindCategory(info.code) + crlf + QStringLiteral("Code: ")
        + info.code + crlf + QStringLiteral("Date: ") + info.date + crlf + QStringLiteral("Coder: ") + info.coder;
    if (!info.comment.isEmpty())
        hint += crlf + crlf + info.comment;
    return hint;
}

bool isCodingName(const QString& name)
{
    return name.contains(u':') || name.contains(u'%');
}

QString coderField(const QString& marker)
{
    const int amp = marker.indexOf(u'&');
    const int pct = marker.indexOf(u'%');
    if (amp < 0 || pct <= amp)
        return QString();
    return marker.mid(amp + 1, pct - amp - 1);
}

void CheckCodeListAccess(QStringList& names, const QString& rights, const QString& coder)
{
    const bool seeAll = rights.size() >= 8 && rights.at(7) == u'1';
    const QString wanted = u'+' + coder.toUpper() + u'+';
    names.removeIf([&](const QString& name) {
        if (!isCodingName(name))
            return true;
        if (seeAll)
            return false;
        return !(u'+' + coderField(name).toUpper() + u'+').contains(wanted);
    });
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
    return code + u':' + QString::number(dayNumber) + u'&' + coder + u'%' + key + QChar(kCommentSeparator);
}

int todayDayNumber()
{
    return int(kDayZero.daysTo(QDate::currentDate()));
}

} // namespace tw::coding
