/*
 * Tests how code retrieval hits become a result grid. PrepareResultGrid sets up the headers from
 * the query, and AddResultRow turns each CodeHit into cells through a GridContext's callbacks.
 * CompleteResultGrid and deleteResultRow keep the caption's hit count current. buildSegmentsReport
 * renders the grid as RTF, which is checked by reading it back.
 */
#include "retrieval/CodeResultGrid.h"

#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include <gtest/gtest.h>

using namespace tw::retrieval;

namespace {

// A text hit in TEXT1 coded by Ann on a fixed date. The marker ends in character 0xA6, which the
// key column must carry through unchanged.
CodeHit textHit(int caseNumber, const QString& code, const QString& text, int docWords)
{
    CodeHit h;
    h.caseNumber = caseNumber;
    h.variable = "TEXT1";
    h.segment.code = code;
    h.segment.marker = code + ":39814&Ann%KEY" + QChar(0xA6);
    h.info.code = code;
    h.info.coder = "Ann";
    h.info.date = "01/01/2009";
    h.text = text;
    h.documentWords = docWords;
    return h;
}

// Callbacks with easy-to-spot output: a case shows as "Case #n", a value as the variable name plus
// the case number, and only code A has a category.
GridContext context()
{
    GridContext c;
    c.describe = [](int n) { return QStringLiteral("Case #%1").arg(n); };
    c.valueText = [](int n, const QString& v) { return v + QString::number(n); };
    c.category = [](const QString& code) { return code == "A" ? QStringLiteral("Cat") : QString(); };
    return c;
}

} // namespace

// The header names the relations of conditions that are on and not negated. Two different
// relations join with "/", the second in lower case, and a repeated one appears once. When no
// condition qualifies, the header is empty and conditionInUse is false.
TEST(CodeResultGrid, ConditionHeaderFollowsTheIsConditions)
{
    struct Case {
        bool firstNot, secondOn, secondNot;
        Relation r1, r2;
        const char* header;
    } cases[] = {
        { false, false, false, Relation::Overlapping, Relation::EqualTo, "Overlapping" },
        { true, true, false, Relation::Overlapping, Relation::FollowedBy, "Followed by" },
        { false, true, false, Relation::Overlapping, Relation::FollowedBy, "Overlapping/followed by" },
        { false, true, false, Relation::Near, Relation::Near, "Near" },
        { true, false, false, Relation::Overlapping, Relation::EqualTo, "" },
        { true, true, true, Relation::Overlapping, Relation::EqualTo, "" },
    };
    for (const Case& c : cases) {
        CodeQuery q;
        q.first = { true, c.firstNot, c.r1, { "X" } };
        q.second = { c.secondOn, c.secondNot, c.r2, { "Y" } };
        EXPECT_EQ(conditionHeader(q), QString(c.header));
        EXPECT_EQ(PrepareResultGrid(q, 1).conditionInUse, !QString(c.header).isEmpty());
    }
}

// With 1 as the second argument, added variables head their own columns. With 2, a "Variable"
// column comes first, and with no variables there is only "Variable". Each list ends in an empty
// header.
TEST(CodeResultGrid, VariableColumnWithOneOrMoreBinaryMemoFields)
{
    CodeQuery q;
    q.addVariables = { "AGE", "SEX" };
    ResultGrid one = PrepareResultGrid(q, 1);
    EXPECT_EQ(one.headers.mid(ColVariable), (QStringList { "AGE", "SEX", "" }));
    ResultGrid two = PrepareResultGrid(q, 2);
    EXPECT_EQ(two.headers.mid(ColVariable), (QStringList { "Variable", "AGE", "SEX", "" }));
    q.addVariables.clear();
    EXPECT_EQ(PrepareResultGrid(q, 1).headers.mid(ColVariable), (QStringList { "Variable", "" }));

    q.addVariables = { "AGE" };
    ResultGrid g = PrepareResultGrid(q, 1);
    AddResultRow(g, textHit(3, "A", "x", 10), context());
    EXPECT_EQ(g.rows[0].cells[ColVariable], "AGE3");
    EXPECT_EQ(groupColumn(g, "AGE"), ColVariable);
    EXPECT_EQ(groupColumn(g, "Case"), ColCase);
}

TEST(CodeResultGrid, RowCellsCaptionAndKey)
{
    CodeQuery q;
    ResultGrid g = PrepareResultGrid(q, 2);
    EXPECT_EQ(g.headers[ColPctWords], QString("%\u00A0Words"));
    AddResultRow(g, textHit(3, "A", "  Hello,\tbig $5\nworld ", 40), context());
    CodeHit img;
    img.caseNumber = 4;
    img.variable = "PHOTO";
    img.image = true;
    img.segment.code = "B";
    img.segment.marker = "B:1";
    img.segment.area = { 1, 2, 3, 4 };
    img.areaKPixels = 12.345;
    img.imageKPixels = 0; // unknown size: no percentage
    AddResultRow(g, img, context());
    CompleteResultGrid(g);
    // The text cell is trimmed with whitespace runs collapsed. It holds 4 of the document's 40
    // words, giving 10.0%. The key joins case number, variable and marker with tabs.
    const QStringList& t = g.rows[0].cells;
    EXPECT_EQ(t[ColCategory], "Cat");
    EXPECT_EQ(t[ColCase], "Case #3");
    EXPECT_EQ(t[ColText], "Hello, big $5 world");
    EXPECT_EQ(t[ColWords], "4");
    EXPECT_EQ(t[ColPctWords], "10.0%");
    EXPECT_EQ(t[ColVariable], "TEXT1");
    EXPECT_EQ(t[g.keyColumn()], "3\tTEXT1\tA:39814&Ann%KEY" + QString(QChar(0xA6)));
    const QStringList& i = g.rows[1].cells;
    // An image row shows its edges, its size in thousands of pixels to one decimal, and no
    // percentage when the image size is 0.
    EXPECT_EQ(i[ColText], "[1,2,3,4]");
    EXPECT_EQ(i[ColWords], "12.3k");
    EXPECT_EQ(i[ColPctWords], "");
    EXPECT_EQ(g.caption, "Code retrieval - 2 Hits");
    // The caption follows deletions, and zero hits keep the singular "Hit".
    deleteResultRow(g, 0);
    EXPECT_EQ(g.caption, "Code retrieval - 1 Hit");
    deleteResultRow(g, 0);
    EXPECT_EQ(g.caption, "Code retrieval - 0 Hit");
}

TEST(CodeResultGrid, SortsNumbersAsNumbersAndDatesAsDates)
{
    // Number columns compare by value despite % and k suffixes, and dates compare through the
    // given format.
    EXPECT_LT(compareCells(ColPctWords, "9.5%", "10.0%", {}), 0);
    EXPECT_LT(compareCells(ColWords, "9", "10", {}), 0);
    EXPECT_LT(compareCells(ColWords, "9.5k", "10.0k", {}), 0);
    // As text, 15/01/2023 would sort before 02/03/2024 the other way round.
    EXPECT_LT(compareCells(ColDate, "15/01/2023", "02/03/2024", "dd/MM/yyyy"), 0);
    EXPECT_GT(compareCells(ColDate, "02/03/2024", "15/01/2023", "dd/MM/yyyy"), 0);
    EXPECT_LT(compareCells(ColCode, "Alpha", "beta", {}), 0);
}

// The description uses bold tags and CRLF breaks and shows the negated second condition as "is
// not". Read back from the RTF, the report must keep braces and backslashes in the segment text,
// list the condition code, and have no VARIABLE line without added variables.
TEST(CodeResultGrid, QueryDescriptionAndReport)
{
    CodeQuery q;
    q.searchIn = { "TEXT1" };
    q.codes = { "A" };
    q.first = { true, false, Relation::FollowedBy, { "B" } };
    q.second = { true, true, Relation::Overlapping, { "C" } };
    q.joinOr = true;
    q.distance = 3;
    EXPECT_EQ(describeQuery(q, "paragraphs"),
        "<B>Search in:</B> [TEXT1]\r\n<B>Codes:</B> [A]\r\n<B>Conditions:</B> is followed by [B]\r\n"
        "<B>or:</B> is not overlapping [C]\r\n<B>Parameter:</B> 3 paragraphs");

    ResultGrid g = PrepareResultGrid(q, 1);
    CodeHit h = textHit(7, "A", "The quoted {text} \\ here", 10);
    h.conditionCodes = { "B" };
    h.info.comment = "a note";
    AddResultRow(g, h, context());
    tw::rtf::ReportBuilder report;
    buildSegmentsReport(g, q, "paragraphs", 1, report);
    EXPECT_EQ(report.marginLeft(), 720);
    const tw::rtf::ReadResult back = tw::rtf::readRtf(report.toRtf());
    ASSERT_TRUE(back.ok());
    const QString text = back.document.text;
    EXPECT_TRUE(text.contains("Search in: [TEXT1]")) << text.toStdString();
    EXPECT_TRUE(text.contains("CASE: Case #7"));
    EXPECT_TRUE(text.contains("CODE: A  \tCODER: Ann  \tDATE: 01/01/2009"));
    EXPECT_TRUE(text.contains("FOLLOWED BY: B"));
    EXPECT_TRUE(text.contains("The quoted {text} \\ here"));
    EXPECT_TRUE(text.contains("NOTE: a note"));
    EXPECT_FALSE(text.contains("VARIABLE: "));
}
