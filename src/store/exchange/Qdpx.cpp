/*
 * Conversion helpers for a project exchange format. They derive GUIDs that stay the same for the
 * same project and path, turn day numbers into ISO date texts and back, convert Windows colour
 * integers to and from #RRGGBB text, and sum exchange counts into one line.
 */
#include "store/exchange/Qdpx.h"

#include "platform/dbf/DbfTable.h"

#include <QDateTime>
#include <QRegularExpression>

namespace tw::exchange {

namespace {
// The namespace of every GUID this program derives.
const QUuid kGuidNamespace(QStringLiteral("{6c0d3c52-9a4e-4f51-8d0b-2f1f6e1b7a10}"));
} // namespace

QString stableGuid(const QString& projectName, const QString& path)
{
    // A name-based version-5 UUID: the newline separates the two parts, so ("ab", "c") and ("a",
    // "bc") give different GUIDs.
    return QUuid::createUuidV5(kGuidNamespace, projectName + QLatin1Char('\n') + path).toString(QUuid::WithoutBraces);
}

QString dayNumberToDateTime(int dayNumber)
{
    // The time part is always midnight UTC.
    return tw::dbf::dateFromDayNumber(dayNumber).toString(Qt::ISODate) + QStringLiteral("T00:00:00Z");
}

bool dateTimeToDayNumber(const QString& text, int* dayNumber)
{
    // Only the date part is read, so any time and zone are ignored; the year has four or more
    // digits and may be negative.
    static const QRegularExpression re(QStringLiteral("^\\s*(-?\\d{4,})-(\\d{2})-(\\d{2})"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return false;
    // QDate rejects impossible dates such as 2023-02-30.
    const QDate d(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
    if (!d.isValid())
        return false;
    *dayNumber = tw::dbf::dayNumber(d);
    return true;
}

QString colourToRgb(int windowsColour)
{
    // The low byte holds red, so 0x0000FF gives "#FF0000".
    const int r = windowsColour & 0xFF;
    const int g = (windowsColour >> 8) & 0xFF;
    const int b = (windowsColour >> 16) & 0xFF;
    return QStringLiteral("#%1%2%3")
        .arg(r, 2, 16, QLatin1Char('0'))
        .arg(g, 2, 16, QLatin1Char('0'))
        .arg(b, 2, 16, QLatin1Char('0'))
        .toUpper();
}

bool rgbToColour(const QString& text, int* windowsColour)
{
    QString t = text.trimmed();
    if (!t.startsWith(QLatin1Char('#')))
        return false;
    t.remove(0, 1);
    // The short form "#abc" expands to "#aabbcc".
    if (t.size() == 3)
        t = QString(t[0]) + t[0] + t[1] + t[1] + t[2] + t[2];
    if (t.size() != 6)
        return false;
    bool ok = false;
    const uint rgb = t.toUInt(&ok, 16);
    if (!ok)
        return false;
    *windowsColour = int(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
    return true;
}

QString ExchangeFigures::summary() const
{
    // The sources total is text plus picture sources.
    return QStringLiteral("sources %1 (%2 text, %3 picture), codes %4, codings %5, notes %6 (%7 comments), cases %8, "
                          "variables %9, users %10")
        .arg(textSources + pictureSources)
        .arg(textSources)
        .arg(pictureSources)
        .arg(codes)
        .arg(codings)
        .arg(notes)
        .arg(comments)
        .arg(cases)
        .arg(variables)
        .arg(users);
}

} // namespace tw::exchange
