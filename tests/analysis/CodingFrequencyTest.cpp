/*
 * Builds a four-case project on disk with coded RTF documents, stored image areas and a small
 * codebook, then checks computeCodingFrequency and its helpers against counts worked out by hand.
 * makeFixture writes the files, appends image records to the SupStore before the project is
 * opened, loads the codebook from the opened project's data path and takes the case list. count
 * runs the computation, falling back to the project's rights when the given access context has
 * none, and row finds a result row by code. The grid checks turn a FrequencyResult into displayed
 * cells through frequencyGrid, finding each row by its item number among the grid keys.
 */
#include "analysis/CodingFrequency.h"

#include "StoreFixtures.h"
#include "coding/Codebook.h"
#include "platform/supstore/SupStore.h"
#include "store/CaseList.h"
#include "store/Project.h"

#include <gtest/gtest.h>

#include <QRect>

using namespace tw::analysis;

namespace {

// Builds a marker from code, coder and key in the same layout as the area entries written into
// MMInfo further down; the keys used in this fixture are all distinct.
QByteArray mark(const char* code, const char* coder, const char* key)
{
    return QByteArray(code) + ":39815&" + coder + "%" + key + "\xA6";
}

// A text span coded with a marker.
QByteArray coded(const QByteArray& marker, const QByteArray& text)
{
    // The span sits between RTF bookmark start and end groups named by the marker; text outside
    // such pairs still counts toward the document's words but toward no code.
    return "{\\*\\bkmkstart " + marker + "}" + text + "{\\*\\bkmkend " + marker + "}";
}

// Wraps a body as a minimal RTF document; the trailing \par is why each expected totalWords text
// below ends with a line break.
QByteArray rtf(const QByteArray& body)
{
    return "{\\rtf1\\ansi\\ansicpg1252 " + body + "\\par}";
}

// Case 1: three Anger codings (one by Bob), one Joy; case 2: one Anger, one Fear (grouped under
// the virtual group Feelings with Worry), one Worry; case 3: no codings; case 4: a coding of a
// code not in the codebook. Images on cases 1 and 2.
struct Fixture {
    // Declared first, so it is destroyed last and the written files outlive project, which was
    // opened from them.
    std::unique_ptr<twtest::FixtureProject> files;
    tw::store::Project project;
    tw::coding::Codebook codebook;
    // Case numbers from the case list, after the filter written into the options section has been
    // applied.
    std::vector<int> cases;
};

// The filter text is spliced between [OPTIONS] and [CODES], so it must bring its own section
// header and CRLF endings. Returns nullptr when makeProject fails, which callers catch with
// ASSERT_TRUE.
std::unique_ptr<Fixture> makeFixture(const QString& filter = QString())
{
    twtest::ProjectSpec spec;
    // A name, the AGE number the filter tests, the TEXT1 document, and PIC, whose cell holds the
    // key of an image record.
    spec.fields = "NAME,C,20,0;AGE,N,3,0;TEXT1,BINARY,4,0;PIC,IMAGE,4,0;";
    const QByteArray doc1 = rtf(coded(mark("Anger", "Ann", "AAAAAAAAAAA1"), "so angry now") + " then "
        + coded(mark("Anger", "Ann", "AAAAAAAAAAA2"), "mad") + " and "
        + coded(mark("Anger", "Bob", "AAAAAAAAAAA3"), "cross $5") + " "
        + coded(mark("Joy", "Ann", "AAAAAAAAAAA4"), "happy days"));
    const QByteArray doc2 = rtf(coded(mark("Anger", "Ann", "BBBBBBBBBBB1"), "furious") + " x "
        + coded(mark("Fear", "Ann", "BBBBBBBBBBB2"), "scared stiff") + " y "
        + coded(mark("Worry", "Ann", "BBBBBBBBBBB3"), "what if") + "\\par second paragraph");
    const QByteArray doc4 = rtf(coded(mark("Ghost", "Ann", "DDDDDDDDDDD1"), "boo") + " end");
    // Only Ann and Bob carry PIC keys, 101 and 102, matching the MMRandomKey of the two image
    // records appended below; Cid's document has no markers and Dee's only marker names a code
    // absent from the codebook.
    spec.rows = {
        { "Ann", 30, doc1, QByteArray("101") },
        { "Bob", 40, doc2, QByteArray("102") },
        { "Cid", 50, rtf("nothing coded here at all"), QVariant() },
        { "Dee", 60, doc4, QVariant() },
    };
    // Anger and Joy sit under Emotions and Calm under Lonely; Fear and Worry are written under the
    // Feelings line and are expected to report on that group's row.
    spec.wpj = "[OPTIONS]\r\n" + filter.toUtf8()
        + "[CODES]\r\nEmotions\r\n\\Anger\tRed hot\x86line two\t\t\t255\tF\r\n\\Joy\t\t\t\t65280\tF\r\n"
          "\tFeelings\t6\r\n\\\\Fear\t\t\t\t255\t3\r\n\\\\Worry\t\t\t\t255\t3\r\nLonely\r\n\\Calm\t\t\t\t0\tF\r\n";
    auto f = std::make_unique<Fixture>();
    f->files = twtest::makeProject(spec);
    if (!f->files)
        return nullptr;
    {
        // Images go in through a SupStore opened on the data file as Ann; the inner block ends the
        // store's lifetime before OpenTheFile, so the project opens with the records already
        // present.
        tw::supstore::SupStore store;
        EXPECT_TRUE(store.OpenSupDB(f->files->dbf, "Ann").ok);
        tw::supstore::MMRecord a;
        a.MMRandomKey = 101;
        // Two overlapping Anger areas (100x100 each, sharing 50x100) and one Joy area.
        a.MMInfo = QString::fromLatin1("101\t1000\t500\n[0,0,100,100] Anger:39815&Ann%IIIIIIIIIII1\xA6\n"
                                       "[50,0,150,100] Anger:39815&Ann%IIIIIIIIIII2\xA6\n"
                                       "[0,200,10,300] Joy:39815&Ann%IIIIIIIIIII3\xA6");
        EXPECT_TRUE(store.appendImage(a));
        tw::supstore::MMRecord b;
        b.MMRandomKey = 102;
        // Bob's single Fear area is the one the coder-visibility test expects to be hidden from
        // Ann.
        b.MMInfo = QString::fromLatin1("102\t2000\t500\n[0,0,200,100] Fear:39815&Bob%JJJJJJJJJJJ1\xA6");
        EXPECT_TRUE(store.appendImage(b));
    }
    tw::store::OpenEnvironment env;
    const auto opened = f->project.OpenTheFile(f->files->wpj, env);
    EXPECT_TRUE(opened.ok) << opened.message.toStdString();
    // The codebook is read from the opened project's data path, so this must follow OpenTheFile.
    f->codebook.LoadCode(f->project.dataFilePath());
    tw::store::CaseList list(f->project);
    // The filter from the options section narrows this list; the coder-visibility test relies on
    // AGE<45 dropping Cid and Dee.
    f->cases = list.LoadRecordList(0).cases;
    return f;
}

// On a miss it records a failure and returns a static default row, so the caller's checks fail on
// values instead of reading past the result.
const FrequencyRow& row(const FrequencyResult& r, const char* code)
{
    for (const FrequencyRow& x : r.rows)
        if (x.code == QLatin1String(code))
            return x;
    static FrequencyRow none;
    ADD_FAILURE() << "no row " << code;
    return none;
}

// A failed computation records the message and returns an empty FrequencyResult, so the caller's
// checks fail instead of dereferencing nothing.
FrequencyResult count(Fixture& f, const QStringList& variables, const tw::coding::AccessContext& access = {})
{
    FrequencyOptions o;
    o.variables = variables;
    o.access = access;
    if (o.access.rights.isEmpty())
        o.access.rights = f.project.rights();
    tw::NullProgress none;
    auto r = computeCodingFrequency(f.project, f.codebook, f.cases, o, none);
    EXPECT_TRUE(r) << r.message().toStdString();
    return r ? *r : FrequencyResult();
}

} // namespace

TEST(CodingFrequencyWords, EditorAndSegmentWordRules)
{
    // Five words: the line break separates words as the spaces do.
    EXPECT_EQ(documentWordCount(u"Hello big world\nsecond line"), 5);
    EXPECT_EQ(documentWordCount(u"a1 2b"), 2); // "2" is not above "@", so "b" starts a word
    EXPECT_EQ(segmentWordCount(u"cross $5, it's"), 4);
    EXPECT_EQ(segmentWordCount(QString::fromUtf8("caf\u00e9\x01s\tx")), 2); // code 1 is dropped
}

TEST(CodingFrequencyArea, UnionCountsOverlapOnce)
{
    // QRect built from corner points is inclusive, so each square is 100 by 100; together they
    // span 150 by 100, 15000 pixels or 15 k-pixels, with the shared 50 by 100 counted once.
    EXPECT_DOUBLE_EQ(
        unionAreaKPixels({ QRect(QPoint(0, 0), QPoint(99, 99)), QRect(QPoint(50, 0), QPoint(149, 99)) }), 15.0);
    // No rectangles give an area of zero.
    EXPECT_DOUBLE_EQ(unionAreaKPixels({}), 0.0);
}

TEST(CodingFrequency, CountsCasesWordsAndGroupsOnTheFilteredCases)
{
    auto f = makeFixture();
    ASSERT_TRUE(f);
    // Only TEXT1 is counted, so the image areas on cases 1 and 2 add nothing here.
    const FrequencyResult r = count(*f, { "TEXT1" });
    // The uncoded case 3 and the Ghost case 4 are visited as well, making four.
    EXPECT_EQ(r.casesVisited, 4);
    // Eight segments: four markers in case 1, three in case 2 and the Ghost marker in case 4.
    EXPECT_EQ(r.totalSegments, 8); // Ghost has no row but counts in the total
    const FrequencyRow& anger = row(r, "Anger");
    // Three Anger codings in case 1, Bob's included since the project's own rights are used, plus
    // one in case 2.
    EXPECT_EQ(anger.count, 4);
    EXPECT_EQ(anger.cases, 2); // three in case 1 count once
    // Words per segment: so angry now 3, mad 1, cross $5 2, furious 1.
    EXPECT_EQ(anger.words, 3 + 1 + 2 + 1);
    EXPECT_EQ(anger.category, QStringLiteral("Emotions"));
    // The codebook line's in-line separator between the two description parts is expected back as
    // a CRLF line break.
    EXPECT_EQ(anger.description, QStringLiteral("Red hot\r\nline two"));
    // Grouped codes count on their virtual group's row and have none of their own.
    const FrequencyRow& feelings = row(r, "Feelings");
    EXPECT_TRUE(feelings.isVirtualGroup);
    // Fear and Worry are each coded once in case 2; scared stiff and what if are two words each.
    EXPECT_EQ(feelings.count, 2);
    EXPECT_EQ(feelings.words, 4);
    EXPECT_EQ(feelings.groupedCodes, QStringList({ "Fear", "Worry" }));
    for (const FrequencyRow& x : r.rows)
        EXPECT_NE(x.code, QStringLiteral("Fear"));
    // The uncoded document of case 3 adds nothing to the words total.
    EXPECT_EQ(r.totalWords,
        documentWordCount(u"so angry now then mad and cross $5 happy days\n")
            + documentWordCount(u"furious x scared stiff y what if\nsecond paragraph\n")
            + documentWordCount(u"boo end\n"));

    // With no image variable counted the grid has nine columns and hides none.
    const GridModel g = frequencyGrid(r, FrequencyOptions());
    ASSERT_EQ(g.headers.size(), 9);
    EXPECT_EQ(g.headers[4], QStringLiteral("% Codes"));
    const QStringList angerRow = g.rows[g.keys.indexOf(QString::number(anger.item))];
    // Count 4 of 8 segments is 50.0%, and 2 of the 4 visited cases is 50.0%.
    EXPECT_EQ(angerRow.mid(3, 4), QStringList({ "4", "50.0%", "2", "50.0%" }));
    const QStringList joyRow = g.rows[g.keys.indexOf(QString::number(row(r, "Joy").item))];
    // Joy is 1 of 8 segments, 12.5%.
    EXPECT_EQ(joyRow[4], QStringLiteral("12.5%"));
    EXPECT_TRUE(g.hiddenColumns.isEmpty());
    // The virtual group is expanded into its grouped codes, and all names are joined with
    // semicolons inside brackets.
    EXPECT_EQ(retrieveCodeList({ anger, feelings }), QStringLiteral("[Anger;Fear;Worry]"));
}

TEST(CodingFrequency, ImagesGiveUnionAreaAndPercentOfImageArea)
{
    auto f = makeFixture();
    ASSERT_TRUE(f);
    // Only PIC is counted, so counts and areas come from the two image records alone.
    const FrequencyResult r = count(*f, { "PIC" });
    EXPECT_DOUBLE_EQ(r.totalKPixels, 500.0 + 1000.0);
    // Anger's two areas overlap by 50 by 100, so the union is 15 k-pixels, while the count stays 2
    // and both lie on one case.
    EXPECT_DOUBLE_EQ(row(r, "Anger").kpixels, 15.0);
    EXPECT_EQ(row(r, "Anger").count, 2);
    EXPECT_EQ(row(r, "Anger").cases, 1);
    // Joy's area is 10 by 100, 1 k-pixel; Feelings takes Bob's 200 by 100 Fear area, 20 k-pixels.
    EXPECT_DOUBLE_EQ(row(r, "Joy").kpixels, 1.0);
    EXPECT_DOUBLE_EQ(row(r, "Feelings").kpixels, 20.0);
    FrequencyOptions o;
    // Two decimals and a comma separator reach the percentages, while k-pixels keep one decimal,
    // as 15,0 below shows.
    o.precision = 2;
    o.decimalSeparator = QLatin1Char(',');
    const GridModel g = frequencyGrid(r, o);
    ASSERT_EQ(g.headers.size(), 11);
    EXPECT_EQ(g.hiddenColumns, QList<int>({ ColWords, ColPctWords })); // no document variable counted
    const QStringList angerRow = g.rows[g.keys.indexOf(QString::number(row(r, "Anger").item))];
    EXPECT_EQ(angerRow[ColKPixels], QStringLiteral("15,0"));
    // 15 k-pixels out of the 1500 total is 1%, shown as 1,00%.
    EXPECT_EQ(angerRow[ColPctImage], QStringLiteral("1,00%"));
    // A code that never occurred keeps empty cells.
    const QStringList calm = g.rows.last();
    EXPECT_EQ(calm[ColCode], QStringLiteral("Calm"));
    EXPECT_EQ(calm[ColCount], QString());
    EXPECT_EQ(calm[ColCategory], QStringLiteral("Lonely"));
}

TEST(CodingFrequency, CoderVisibilityAndFilterApply)
{
    // AGE<45 keeps only Ann (30) and Bob (40), that is cases 1 and 2.
    auto f = makeFixture("[FILTER]\r\nExpression=AGE<45\r\n");
    ASSERT_TRUE(f);
    // Ann, not allowed to see other coders' work, over the filtered cases only.
    const FrequencyResult r = count(*f, { "TEXT1", "PIC" }, { QStringLiteral("11111110111111111111"), "Ann" });
    // Ann's two text codings in case 1 (Bob's third is hidden), her one in case 2, and her two
    // image areas on case 1.
    EXPECT_EQ(row(r, "Anger").count, 2 + 1 + 2);
    EXPECT_EQ(row(r, "Feelings").kpixels, 0.0); // Bob's area is not seen
    // Fear and Worry in case 2's text are Ann's, so Feelings still counts 2 even though its only
    // area is hidden.
    EXPECT_EQ(row(r, "Feelings").count, 2);
    // A row that occurred but has no area on any image keeps k-Pixels and % Image empty.
    const GridModel g = frequencyGrid(r, FrequencyOptions());
    ASSERT_EQ(g.headers.size(), 11);
    // Rows that never occurred are skipped here; the image test shows that such rows keep all
    // their cells empty.
    for (const FrequencyRow& x : r.rows) {
        if (x.count == 0)
            continue;
        const QStringList cells = g.rows[g.keys.indexOf(QString::number(x.item))];
        EXPECT_EQ(cells[ColKPixels].isEmpty(), x.kpixels <= 0) << x.code.toStdString();
        EXPECT_EQ(cells[ColPctImage].isEmpty(), x.kpixels <= 0) << x.code.toStdString();
    }
    const QStringList feelings = g.rows[g.keys.indexOf(QString::number(row(r, "Feelings").item))];
    // mid(ColKPixels) takes the last two of the eleven columns, k-Pixels and % Image.
    EXPECT_EQ(feelings.mid(ColKPixels), QStringList({ QString(), QString() }));
    EXPECT_EQ(feelings[ColCount], QStringLiteral("2"));
}

TEST(CodingFrequency, CancelStopsWithCountsSoFarAndUnknownVariableIsRefused)
{
    auto f = makeFixture();
    ASSERT_TRUE(f);
    FrequencyOptions o;
    o.variables = { "TEXT1" };
    // Progress is cancelled before the call: the result is still a success, marked stopped, with
    // no case visited.
    tw::CancelFlagProgress cancelled;
    cancelled.cancel();
    auto r = computeCodingFrequency(f->project, f->codebook, f->cases, o, cancelled);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->stopped);
    EXPECT_EQ(r->casesVisited, 0);
    // NAME is a character field, neither document nor image, so the call fails and its message
    // names the field.
    o.variables = { "NAME" };
    tw::NullProgress none;
    auto refused = computeCodingFrequency(f->project, f->codebook, f->cases, o, none);
    EXPECT_FALSE(refused);
    EXPECT_TRUE(refused.message().contains("NAME"));
}
