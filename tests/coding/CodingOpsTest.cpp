/*
 * Tests the coding operations on raw RTF and on a stored table cell. addCoding wraps a text range
 * in bookmark groups, and removeCoding takes them out again. The round trip must give back the
 * original bytes for varied documents. composeNewMarker builds a marker from a codebook path, a
 * day, a coder and a key. The CodingOpsTable fixture runs applyCoding and removeStoredCoding,
 * which also read and write the memo of a DocumentCell, so its tests inspect the stored bytes.
 */
#include "coding/CodingOps.h"

#include "coding/Codebook.h"

#include "platform/dbf/DbfTable.h"
#include "platform/rtf/RtfReader.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tw::coding;

namespace {

const QString kBar = QString(QChar(kCommentSeparator));

// start and end count characters of the text the RTF reader yields, not byte offsets. Control
// words and escapes therefore count as the text they produce.
struct RoundTrip {
    const char* what;
    QByteArray rtf;
    qsizetype start, end;
};

// In "whole paragraphs", 0..13 covers "First", its paragraph end, "Second" and its end, so each
// \par counts as one character. In "inside other codings", 2..5 ("cde") starts inside A and ends
// where A ends, inside B. In the escapes case, \'e9 counts as one character, so 0..9 is "café
// bold". The CR LF bytes add no characters, so 1..6 is "ne", the line end and "tw".
const RoundTrip kDocuments[] = {
    { "plain words", "{\\rtf1\\ansi Hello big world\\par}", 6, 9 },
    { "whole paragraphs", "{\\rtf1\\ansi First\\par Second\\par Third\\par}", 0, 13 },
    { "inside other codings",
        "{\\rtf1\\ansi a{\\*\\bkmkstart A:1&Ann%K1\xA6}bc{\\*\\bkmkstart B:1&Bob%K2\xA6}de"
        "{\\*\\bkmkend A:1&Ann%K1\xA6}f{\\*\\bkmkend B:1&Bob%K2\xA6}g\\par}",
        2, 5 },
    { "formatting and escapes", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 caf\\'e9 {\\b bold} \\{x\\}\\par}", 0,
        9 },
    { "CR LF line ends", "{\\rtf1\\ansi\r\none\\par\r\ntwo\\par\r\n}", 1, 6 },
};

} // namespace

TEST(CodingOps, ApplyingAndRemovingACodingLeavesTheRtfByteIdentical)
{
    // Code, day number, coder, a twelve-character key, then the separator.
    const QString m = "Topic:45000&Ann%AbCdEfGhIjKl" + kBar;
    for (const RoundTrip& d : kDocuments) {
        SCOPED_TRACE(d.what);
        const CodingResult added = addCoding(d.rtf, m, d.start, d.end);
        ASSERT_TRUE(added.ok()) << added.error.toStdString();
        const tw::rtf::ReadResult read = tw::rtf::readRtf(added.rtf);
        const tw::rtf::Bookmark* bm = read.document.findBookmark(m);
        ASSERT_NE(bm, nullptr);
        EXPECT_EQ(bm->start, d.start);
        EXPECT_EQ(bm->end, d.end);
        // The inserted group carries the marker verbatim, with the separator written as the single
        // byte 0xA6.
        EXPECT_TRUE(added.rtf.contains("{\\*\\bkmkstart Topic:45000&Ann%AbCdEfGhIjKl\xA6}"));
        const CodingResult removed = removeCoding(added.rtf, m);
        ASSERT_TRUE(removed.ok()) << removed.error.toStdString();
        EXPECT_EQ(removed.rtf, d.rtf);
    }
}

TEST(CodingOps, RefusesSelectionsWithoutTextAndBadDocuments)
{
    // Three spaces sit between Hello and world, so 5..8 covers only spaces and is refused as
    // holding no text. 3..3 is empty, and 0..400 and -1..2 fall outside the text. Input without an
    // RTF header is refused, even when empty. The last argument prefixes every error, and a
    // failure returns no RTF.
    const QByteArray rtf = "{\\rtf1\\ansi Hello   world\\par}";
    const QString m = "A:1&Ann%K" + kBar;
    struct Case {
        QByteArray rtf;
        qsizetype start, end;
        const char* says;
    } cases[] = {
        { rtf, 5, 8, "no text" },
        { rtf, 3, 3, "not inside" },
        { rtf, 0, 400, "not inside" },
        { rtf, -1, 2, "not inside" },
        { "Hello", 0, 2, "not RTF" },
        { "", 0, 1, "not RTF" },
    };
    for (const Case& c : cases) {
        const CodingResult r = addCoding(c.rtf, m, c.start, c.end, "case 2, Interview");
        EXPECT_FALSE(r.ok());
        EXPECT_TRUE(r.rtf.isEmpty());
        EXPECT_TRUE(r.error.startsWith("case 2, Interview: ")) << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(c.says)) << r.error.toStdString();
    }
}

TEST(CodingOps, RemovingAnAbsentOrNonCodingBookmarkIsAnError)
{
    // _Toc1 is a real bookmark but not a coding marker. Removing it fails just like removing a
    // marker that is absent.
    const QByteArray rtf = "{\\rtf1 a{\\*\\bkmkstart _Toc1}b{\\*\\bkmkend _Toc1}c}";
    EXPECT_FALSE(removeCoding(rtf, "A:1&Ann%K" + kBar).ok());
    EXPECT_FALSE(removeCoding(rtf, "_Toc1").ok());
}

TEST(CodingOps, NewMarkerTakesTheCodeAfterTheLastBackslashAndRefusesUnreadableNames)
{
    // Only the segment after the last backslash becomes the code. An empty coder is accepted. A
    // ':' in the code, a '%' in the coder, or an empty last segment is refused, because ':' and
    // '%' separate the marker's parts.
    const CodingResult r = composeNewMarker("Politics\\Parties\\Left", 45000, "Ann", "0123456789ab");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.marker, "Left:45000&Ann%0123456789ab" + kBar);
    EXPECT_TRUE(composeNewMarker("Left", 45000, "", "k").ok());
    EXPECT_FALSE(composeNewMarker("Time:late", 45000, "Ann", "k").ok());
    EXPECT_FALSE(composeNewMarker("Left", 45000, "A%n", "k").ok());
    EXPECT_FALSE(composeNewMarker("Politics\\", 45000, "Ann", "k").ok());
}

class CodingOpsTable : public ::testing::Test {
protected:
    // Creates a one-record table whose TEXT1 memo holds original, and flushes it to disk. It then
    // points cell at record 1, field TEXT1, and loads a codebook where Power sits under Cat.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("Cases.dbf");
        ASSERT_TRUE(tw::dbf::DbfTable::create(path, "NAME,C,10,0;TEXT1,BINARY,4,0;").ok());
        tw::dbf::Error err;
        table = tw::dbf::DbfTable::open(path, &err);
        ASSERT_TRUE(table) << err.message.toStdString();
        ASSERT_TRUE(table->appendRecord({ QString("one"), original }).ok());
        ASSERT_TRUE(table->flush().ok());
        cell.table = table.get();
        cell.record = 1;
        cell.field = table->fieldIndex(u"TEXT1");
        codebook.loadSectionLines({ "Cat", "\\Power\t\t\t\t255\tF" });
    }
    // Apply code through the engine operation; "" or the message.
    QString add(const DocumentCell& where, const QString& code, qsizetype start, qsizetype end,
        tw::Result<CodingEdit>* result = nullptr)
    {
        // Fixes the day at 45000 and grants full rights to coder Ann. The Result is moved out only
        // when the caller passes somewhere to put it.
        ApplyCodingRequest r;
        r.code = code;
        r.start = start;
        r.end = end;
        r.dayNumber = 45000;
        tw::Result<CodingEdit> done = applyCoding(where, r, codebook, { "11111111111111111111", "Ann" });
        const QString message = done ? QString() : done.message();
        if (result)
            *result = std::move(done);
        return message;
    }
    QString remove(const DocumentCell& where, const QString& marker)
    {
        const tw::Result<CodingEdit> done = removeStoredCoding(where, marker, { "11111111111111111111", "Ann" });
        return done ? QString() : done.message();
    }
    Codebook codebook;
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<tw::dbf::DbfTable> table;
    DocumentCell cell;
    // The text reads "We talked about power and conflict.", so the italic "power" spans characters
    // 16..21.
    const QByteArray original = "{\\rtf1\\ansi\\ansicpg1252 We talked about {\\i power} and conflict.\\par}";
};

TEST_F(CodingOpsTable, CodingStoredAndRemovedAgainLeavesTheRecordByteIdentical)
{
    tw::Result<CodingEdit> done = tw::Status::error("not run");
    // The path Cat\Power over 16..21 codes the italic word; its group boundaries do not stop the
    // range.
    ASSERT_EQ(add(cell, "Cat\\Power", 16, 21, &done), "");
    const CodingEdit added = *done;
    // The marker is built from the last path segment, the request's day and the access coder, and
    // the new RTF is what the cell now holds.
    EXPECT_TRUE(added.marker.startsWith("Power:45000&Ann%"));
    EXPECT_EQ(table->memo(1, cell.field), added.rtf);
    EXPECT_EQ(tw::rtf::readRtf(added.rtf).document.bookmarkText(added.marker), "power");

    // The stored bytes survive closing and reopening the table.
    table.reset();
    tw::dbf::Error err;
    table = tw::dbf::DbfTable::open(path, &err);
    ASSERT_TRUE(table);
    cell.table = table.get();
    EXPECT_EQ(table->memo(1, cell.field), added.rtf);

    ASSERT_EQ(remove(cell, added.marker), "");
    EXPECT_EQ(table->memo(1, cell.field), original);
}

TEST_F(CodingOpsTable, RefusedOperationsNameTheDocumentAndChangeNothing)
{
    // Record 9 does not exist, and NAME is not a document field. Each call below runs while the
    // array is built, and the memo is checked afterwards.
    DocumentCell badCase = cell;
    badCase.record = 9;
    DocumentCell notDocument = cell;
    notDocument.field = table->fieldIndex(u"NAME");
    struct Case {
        QString error;
        const char* says;
    } cases[] = {
        { add(badCase, "Power", 0, 2), "case 9" },
        { add(notDocument, "Power", 0, 2), "not a text document" },
        { add(cell, "Po:wer", 0, 2), "\":\"" },
        { add(cell, "Power", 0, 999), "TEXT1" },
        { remove(cell, "Power:1&Ann%K" + kBar), "bookmark not found" },
        { remove(badCase, "Power:1&Ann%K" + kBar), "there is no case 9" },
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(c.error.isEmpty());
        EXPECT_TRUE(c.error.contains(c.says)) << c.error.toStdString();
    }
    EXPECT_EQ(table->memo(1, cell.field), original);
}
