/*
 * Unit tests for the command line's JSON and text table builders. JsonRow output is compared byte
 * for byte with QJsonDocument's compact output across escaping edge cases, with one JsonRow reused
 * throughout. Finished rows are kept, joined by commas and handed over whole. JsonRowWriter puts
 * leading members, a rows array and trailing members into one object on one line.
 * AlignedTableWriter, which streams, must match printAligned while all rows fit in its look-ahead.
 * Past the look-ahead it keeps the widths it already chose, pushes wider cells right and wraps
 * long cells at 60 characters.
 */
#include "JsonRows.h"
#include "AlignedTable.h"

#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

using twcli::AlignedTableWriter;
using twcli::JsonRow;
using twcli::JsonRowWriter;

QByteArray compact(const QJsonValue& v)
{
    // Any value that is not an object is wrapped as an array, which covers every value passed
    // here.
    const QJsonDocument d = v.isObject() ? QJsonDocument(v.toObject()) : QJsonDocument(v.toArray());
    return d.toJson(QJsonDocument::Compact);
}

TEST(JsonRows, StringsAreEscapedAsQJsonDocumentEscapesThem)
{
    const QString texts[] = { QString(), QStringLiteral("plain"), QStringLiteral("quote \" and \\ back"),
        QStringLiteral("tab\tline\nreturn\r feed\f back\b"), QString(QChar(0x01)) + QChar(0x1F) + QChar(0x7F),
        QStringLiteral("café naïve — “quoted” \u2028"), QString::fromUtf16(u"pair \U0001F600 end"),
        QString(QChar(0xD800)) + QStringLiteral("lone") + QChar(0xDC00),
        // Long runs go eight units at a time: escapes and the first non-ASCII units at the
        // edges of those blocks.
        QStringLiteral("1234567\"1234567\\12345678") + QChar(0x7F) + QStringLiteral("1234567") + QChar(0x80)
            + QStringLiteral("abcdefg") + QChar(0x1F) + QStringLiteral("abcdefgh ") + QChar(0x20) + QChar(0x7E) };
    QStringList all(std::begin(texts), std::end(texts));
    // Each unit that needs work at every place of the blocks of sixteen and eight.
    for (const QChar odd : { QChar(u'"'), QChar(u'\\'), QChar(0x1F), QChar(0x7F), QChar(0xE9), QChar(0xD83D) })
        for (int at = 0; at < 34; ++at)
            all << QString(at, u'a') + odd + QString(40 - at, u'b');
    JsonRow row; // one row for every text: it keeps and grows its buffer
    for (const QString& t : all) {
        // The expectations require text() to end the current row, so the append right after it
        // starts a fresh array in the same buffer.
        row.add(u"a", t).add(u"b", 42).add(u"c", -7);
        EXPECT_EQ(row.text().toByteArray(), compact(QJsonObject { { "a", t }, { "b", 42 }, { "c", -7 } }))
            << qPrintable(t);
        row.append(t).append(t);
        EXPECT_EQ(row.text().toByteArray(), compact(QJsonArray { t, t })) << qPrintable(t);
    }
}

TEST(JsonRows, ValuesOfOtherKindsAndNull)
{
    JsonRow row;
    row.add(u"a", QJsonValue(2.5)).addNull(u"b").add(u"c", QJsonArray { 1, 2 }).add(u"d", QJsonValue(true));
    EXPECT_EQ(row.text().toByteArray(),
        compact(QJsonObject { { "a", 2.5 }, { "b", QJsonValue() }, { "c", QJsonArray { 1, 2 } }, { "d", true } }));
}

TEST(JsonRows, KeptRowsAreJoinedByCommasAndHandedOverWhole)
{
    JsonRow rows;
    // takeRows on a row that never ended any row gives an empty result.
    EXPECT_TRUE(rows.takeRows().isEmpty());
    rows.add(u"a", 1).endRow();
    rows.append(u"x").endRow();
    EXPECT_EQ(rows.add(u"lone", 2).text().toByteArray(), "{\"lone\":2}"); // shown, not kept
    // Reserving before a row of 300 two-byte characters exercises buffer growth with kept rows
    // already in it.
    rows.reserve(1 << 16);
    rows.add(u"b", QString(300, u'\u00e9')).endRow();
    const QByteArray taken = rows.takeRows();
    EXPECT_EQ(taken, "{\"a\":1},[\"x\"],{\"b\":\"" + QString(300, u'\u00e9').toUtf8() + "\"}");
    // After takeRows the kept text starts over, so no leading comma or old row appears.
    rows.add(u"c", 3).endRow(); // a fresh start after the hand-over
    EXPECT_EQ(rows.takeRows(), "{\"c\":3}");
}

TEST(JsonRows, WriterFramesRowsWithLeadingAndTrailingMembers)
{
    QString text;
    QTextStream out(&text);
    // The constructor's object gives the members written before "rows", and finish's object gives
    // the ones written after it. The output ends with a newline.
    JsonRowWriter w(out, QJsonObject { { "columns", QJsonArray { "A" } } });
    JsonRow row;
    row.append(u"x");
    w.add(row);
    row.append(u"y"); // the row is cleared after it is written
    w.add(row);
    w.add(QJsonObject { { "k", 1 } });
    w.finish(QJsonObject { { "caption", "2 Hits" } });
    out.flush();
    EXPECT_EQ(
        text, QStringLiteral("{\"columns\":[\"A\"],\"rows\":[[\"x\"],[\"y\"],{\"k\":1}],\"caption\":\"2 Hits\"}\n"));
    const QJsonDocument parsed = QJsonDocument::fromJson(text.toUtf8());
    EXPECT_EQ(parsed.object().value("rows").toArray().size(), 3);

    QString empty;
    QTextStream out2(&empty);
    // With no rows and no members, the output is still a valid object with an empty rows array.
    JsonRowWriter(out2).finish();
    out2.flush();
    EXPECT_EQ(empty, QStringLiteral("{\"rows\":[]}\n"));
}

// The first row is the header. Up to lookAhead data rows are held to measure column widths before
// anything is printed. minimumFirst, when positive, sets a floor for the first column's width.
QString streamed(const QList<QStringList>& rows, int lookAhead, int minimumFirst = 0)
{
    QString text;
    QTextStream out(&text);
    AlignedTableWriter w(out, rows.first(), lookAhead);
    if (minimumFirst > 0)
        w.setMinimumWidth(0, minimumFirst);
    for (qsizetype i = 1; i < rows.size(); ++i)
        w.add(rows[i]);
    w.finish();
    out.flush();
    return text;
}

QString whole(const QList<QStringList>& rows)
{
    QString text;
    QTextStream out(&text);
    twcli::printAligned(out, rows);
    out.flush();
    return text;
}

TEST(AlignedTableWriter, WithinTheLookAheadTheTableIsTheWholeTable)
{
    const QList<QStringList> rows { { "CASE", "TEXT" }, { "1", "short" }, { "22", QString(130, u'x') },
        { "333", "a b c" } };
    // With look-aheads of 10 and 3, all three data rows fit, including the 130-character cell that
    // has to wrap. The output must then equal printAligned's. A table with a header only must
    // match as well.
    EXPECT_EQ(streamed(rows, 10), whole(rows));
    EXPECT_EQ(streamed(rows, 3), whole(rows));
    EXPECT_EQ(streamed({ { "A", "B" } }, 5), whole({ { "A", "B" } }));
}

TEST(AlignedTableWriter, RowsPastTheLookAheadKeepTheWidthsOrPushRight)
{
    const QList<QStringList> rows { { "N", "TEXT" }, { "1", "a" }, { "12345", "b" }, { "7", QString(70, u'y') } };
    // A look-ahead of 1 fixes the widths from the header and row 1 alone, so the first column is
    // one character wide with a two-space gap.
    const QString text = streamed(rows, 1);
    const QStringList lines = text.split(u'\n');
    EXPECT_EQ(lines[0], QStringLiteral("N  TEXT"));
    EXPECT_EQ(lines[1], QStringLiteral("1  a"));
    EXPECT_EQ(lines[2], QStringLiteral("12345  b")); // wider than its column: the rest moves right
    EXPECT_EQ(lines[3], QStringLiteral("7  ") + QString(60, u'y')); // past the cap: wraps
    EXPECT_EQ(lines[4], QStringLiteral("   ") + QString(10, u'y'));
    // A known minimum keeps the columns aligned however far the rows go.
    EXPECT_EQ(streamed(rows, 1, 5), whole(rows));
}

} // namespace
