/*
 * Checks the text-search command of the command-line tool end to end against the shared retrieval
 * fixture project. Each test builds a fresh project, runs twv with arguments, and reads back the
 * exit code, standard output and standard error held in a TwvRun. With --json the output is parsed
 * into an object whose rows end in a hidden key column. Exit code 0 is a finished search, 1 a
 * rejected command line, and 2 a refused query or a failed evaluation. On a refusal standard
 * output stays empty, while a failed evaluation still prints the rows found before it.
 */
#include "RetrievalFixture.h"
#include "TestSupport.h"
#include "cli/TwvRun.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Parses the captured standard output; output that is not a JSON object gives an empty object, so
// later lookups fail as test mismatches rather than crashes.
QJsonObject json(const TwvRun& r)
{
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

// Collects the last cell of every row, which is the hidden key: case, document variable and
// paragraph joined by tabs, with offset and length appended in the sentence unit.
QStringList keysOf(const QJsonObject& o)
{
    QStringList keys;
    for (const QJsonValue& row : o["rows"].toArray())
        keys.append(row.toArray().last().toString());
    return keys;
}

} // namespace

TEST(TwvTextSearch, PrintsTheHitGridWithItsHiddenKeyLast)
{
    auto p = twtest::makeProject(twtest::retrievalSpec());
    ASSERT_TRUE(p);
    // The unit defaults to paragraphs. The JSON grid has seven columns, the six shown ones plus
    // "key" at index 6.
    const TwvRun r
        = twv({ "text-search", p->dbf, "--expr", "(power OR conflict) AND NOT war", "--in", "[TEXT1]", "--json" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    const QJsonObject o = json(r);
    EXPECT_EQ(o["caption"].toString(), "Text Retrieval - 4 Hits");
    const QJsonArray columns = o["columns"].toArray();
    ASSERT_EQ(columns.size(), 7);
    EXPECT_EQ(columns.at(3).toString(), "Paragraph");
    EXPECT_EQ(columns.at(6).toString(), "key");
    EXPECT_EQ(keysOf(o), QStringList({ "1\tTEXT1\t3", "2\tTEXT1\t1", "2\tTEXT1\t2", "3\tTEXT1\t1" }));
}

TEST(TwvTextSearch, AlignedTextEndsWithTheCaption)
{
    auto p = twtest::makeProject(twtest::retrievalSpec());
    ASSERT_TRUE(p);
    // Without --json the output is an aligned text table, with a header row first and the caption
    // as its last line.
    const TwvRun r = twv({ "text-search", p->dbf, "--expr", "NOT war", "--unit", "documents" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("Case #")) << r.out.toStdString();
    EXPECT_TRUE(r.out.endsWith("Text Retrieval - 3 Hits\n")) << r.out.toStdString();
}

TEST(TwvTextSearch, ARefusedExpressionExitsTwoWithTheDialogsMessage)
{
    auto p = twtest::makeProject(twtest::retrievalSpec());
    ASSERT_TRUE(p);
    // Each row gives the extra arguments, the expected exit code and a fragment the error text
    // must contain.
    struct Case {
        QStringList args;
        int rc;
        const char* says;
    } cases[] = {
        { { "--expr", "power)" }, 2, "Missing open parenthesis at 7" },
        { { "--expr", "(power" }, 2, "Missing closing parenthesis" },
        { { "--expr", "@WAR", "--all" }, 2, "Thesaurus entry WAR not found!" },
        { { "--expr", "power", "--unit", "chapters" }, 1, "--unit" },
        { { "--expr", "power", "--in", "[NOPE]" }, 2, "Unknown document variable: NOPE" },
        { { "--expr", "power", "--unit", "segments", "--rights", "11110111111111111111" }, 2, "Coded Segments" },
        { { "--unit", "documents" }, 1, "--expr E is required" }, // no query at all, as filter
    };
    for (const Case& c : cases) {
        // Each case runs twice: first naming a thesaurus file that is never created, then an empty
        // one written into the same temporary folder.
        QTemporaryDir empty;
        const TwvRun r = twv(QStringList { "text-search", p->dbf, "--thesaurus", empty.filePath("none.ths") } + c.args);
        // A missing --thesaurus file is itself refused; use an empty one instead.
        ASSERT_TRUE(twtest::writeFile(empty.filePath("empty.ths"), ""));
        const TwvRun s
            = twv(QStringList { "text-search", p->dbf, "--thesaurus", empty.filePath("empty.ths") } + c.args);
        // The run with the missing file exits 2 whatever the query, except where the command line
        // itself is rejected and the exit code stays 1.
        EXPECT_EQ(r.rc, c.rc == 1 ? 1 : 2);
        EXPECT_EQ(s.rc, c.rc) << c.says << ": " << s.err.toStdString();
        EXPECT_TRUE(s.err.contains(c.says)) << s.err.toStdString();
        EXPECT_TRUE(s.out.isEmpty());
    }
}

TEST(TwvTextSearch, AnEvaluatorErrorPrintsTheRowsBeforeItAndExitsTwo)
{
    auto p = twtest::makeProject(twtest::retrievalSpec());
    ASSERT_TRUE(p);
    // The comma leaves a word the evaluator cannot read. Paragraph 1 of case 1 is listed before
    // evaluation reaches that word, so its row is printed, the exit code is 2, and the caption is
    // null rather than a hit count.
    const TwvRun r = twv({ "text-search", p->dbf, "--expr", "power OR conflict AND war,x", "--json" });
    EXPECT_EQ(r.rc, 2);
    EXPECT_FALSE(r.err.isEmpty());
    const QJsonObject o = json(r);
    EXPECT_EQ(keysOf(o), QStringList({ "1\tTEXT1\t1" }));
    EXPECT_TRUE(o["caption"].isNull());
}

TEST(TwvTextSearch, ThesaurusFileReferencesExpand)
{
    auto p = twtest::makeProject(twtest::retrievalSpec());
    ASSERT_TRUE(p);
    QTemporaryDir dir;
    const QString ths = dir.filePath("TALLYWEAVE.THS");
    // A thesaurus line is a category name, a tab, and words each closed by "|", ended by CRLF.
    ASSERT_TRUE(twtest::writeFile(ths, "STRIFE\tconflict|war|\r\n"));
    const TwvRun r
        = twv({ "text-search", p->dbf, "--expr", "@STRIFE", "--unit", "sentences", "--thesaurus", ths, "--json" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    EXPECT_EQ(keysOf(json(r)),
        QStringList({ "1\tTEXT1\t1\t0\t24", "1\tTEXT1\t2\t0\t14", "1\tTEXT1\t3\t0\t19", "2\tTEXT1\t2\t0\t23" }));
}

TEST(TwvTextSearch, FrenchOperatorWordsWithLangFr)
{
    auto p = twtest::makeProject(twtest::retrievalSpec());
    ASSERT_TRUE(p);
    // With --lang fr, "ET" is read as the AND operator, so the only hits are the two paragraphs of
    // case 1 that hold both words.
    const TwvRun fr = twv({ "text-search", p->dbf, "--expr", "power ET war", "--lang", "fr", "--json" });
    ASSERT_EQ(fr.rc, 0) << fr.err.toStdString();
    EXPECT_EQ(keysOf(json(fr)), QStringList({ "1\tTEXT1\t1", "1\tTEXT1\t2" }));
}

TEST(TwvTextSearch, CodedSegmentsOfSelectedCodes)
{
    auto p = twtest::makeProject(twtest::retrievalSpec());
    ASSERT_TRUE(p);
    // --all without --expr lists the coded segments of the checked codes: one for Tax and none for
    // Other.
    const TwvRun tax = twv({ "text-search", p->dbf, "--unit", "segments", "--all", "--codes", "[Tax]", "--json" });
    ASSERT_EQ(tax.rc, 0) << tax.err.toStdString();
    EXPECT_EQ(json(tax)["rows"].toArray().size(), 1);
    const TwvRun other = twv({ "text-search", p->dbf, "--unit", "segments", "--all", "--codes", "[Other]", "--json" });
    ASSERT_EQ(other.rc, 0) << other.err.toStdString();
    EXPECT_EQ(json(other)["rows"].toArray().size(), 0);
}

TEST(TwvTextSearch, CategoriesWhoseNamesShareAStartFindAsTheirWordsTypedOut)
{
    auto p = twtest::makeProject(twtest::retrievalSpec());
    ASSERT_TRUE(p);
    QTemporaryDir dir;
    const QString ths = dir.filePath("TALLYWEAVE.THS");
    // STR is a prefix of STRIFE, so expanding @STR must not take the start of @STRIFE. All three
    // expressions must give the keys of the first run, in either order of references.
    ASSERT_TRUE(twtest::writeFile(ths, "STR\tpower|\r\nSTRIFE\tconflict|war|\r\n"));
    QStringList expected;
    for (const char* e : { "power OR conflict OR war", "@STR OR @STRIFE", "@STRIFE OR @STR" }) {
        const TwvRun r = twv({ "text-search", p->dbf, "--expr", e, "--thesaurus", ths, "--json" });
        ASSERT_EQ(r.rc, 0) << e << ": " << r.err.toStdString();
        if (expected.isEmpty())
            expected = keysOf(json(r));
        EXPECT_EQ(keysOf(json(r)), expected) << e;
    }
    EXPECT_GE(expected.size(), 4);

    // A category too large for a search is refused for its size.
    QString big = "BIG\t";
    for (int i = 0; i < 150000; ++i)
        big += QStringLiteral("word%1|").arg(i);
    ASSERT_TRUE(twtest::writeFile(ths, (big + "\r\n").toUtf8()));
    const TwvRun r = twv({ "text-search", p->dbf, "--expr", "@BIG", "--thesaurus", ths });
    EXPECT_EQ(r.rc, 2);
    EXPECT_TRUE(r.err.contains("The search expression with thesaurus entry BIG is longer than 1048576 characters"))
        << r.err.toStdString();
}
