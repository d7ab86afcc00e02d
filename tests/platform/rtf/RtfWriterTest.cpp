/*
 * Checks RtfWriter output by reading it back with readRtf: escaped text must return unchanged,
 * ReportBuilder must keep paragraph alignment, indents and character runs, and writeTable must
 * give one table row per line. Most checks compare the parsed Document, not raw bytes.
 */
#include "platform/rtf/RtfWriter.h"
#include "platform/rtf/RtfReader.h"

#include <gtest/gtest.h>

using namespace tw::rtf;

TEST(RtfWriter, EscapedTextReadsBack)
{
    // Braces and a backslash are RTF control characters; together with the tab and the accented,
    // non-Latin and line-separator characters they cover several escaping paths.
    const QString text = QString::fromUtf16(u"a{b}c\\d\te caf\u00E9 \u20AC \u4E2D\u2028f");
    Document d = readRtf("{\\rtf1\\ansi " + escapeText(text) + "}").document;
    EXPECT_EQ(d.text, text);
}

TEST(RtfWriter, ReportBuilderMakesTitlesParagraphsAndRuns)
{
    ReportBuilder r;
    // The left margin is 1880 twips until ClearText sets it to 720; 12240 twips is 8.5 inches at
    // 1440 per inch.
    EXPECT_EQ(r.marginLeft(), 1880);
    r.ClearText();
    EXPECT_EQ(r.marginLeft(), 720);
    EXPECT_EQ(r.marginTop(), 720);
    EXPECT_EQ(r.pageWidth(), 12240);
    r.AddTitle(u"Coded segments");
    r.AddText(u"Case 1", 300);
    r.AppendText(u" code", 3);
    r.AddItalicText(u"comment", 800);
    // An empty paragraph that the next AppendText fills, so "big" becomes the fourth paragraph
    // rather than a blank one.
    r.AddText(u"", 0);
    r.AppendText(u"big", 4);
    ReadResult read = readRtf(r.toRtf());
    ASSERT_TRUE(read.ok());
    const Document& d = read.document;
    EXPECT_EQ(d.text, "Coded segments\nCase 1 code\ncomment\nbig\n");
    ASSERT_EQ(d.paragraphs.size(), 4);
    EXPECT_EQ(d.paragraphs[0].format.alignment, Alignment::Center);
    EXPECT_EQ(d.paragraphs[1].format.alignment, Alignment::Justify);
    EXPECT_EQ(d.paragraphs[1].format.leftIndent, 300);
    EXPECT_EQ(d.paragraphs[2].format.leftIndent, 800);
    // The last run covering pos wins; when none covers it, a default CharFormat comes back.
    auto formatAt = [&](qsizetype pos) {
        CharFormat f;
        for (const FormatRun& run : d.runs)
            if (pos >= run.start && pos < run.start + run.length)
                f = run.format;
        return f;
    };
    EXPECT_TRUE(formatAt(0).bold);
    // Sizes are in half-points: 24 is 12 pt, 18 is 9 pt, 28 is 14 pt.
    EXPECT_EQ(formatAt(0).halfPoints, 24);
    EXPECT_EQ(formatAt(d.paragraphs[1].start).halfPoints, 18);
    const CharFormat code = formatAt(d.text.indexOf("code"));
    EXPECT_TRUE(code.bold);
    EXPECT_EQ(d.color(code.color), QColor(0, 0, 255));
    EXPECT_TRUE(formatAt(d.paragraphs[2].start).italic);
    EXPECT_EQ(formatAt(d.text.indexOf("big")).halfPoints, 28);
    EXPECT_EQ(d.fonts.value(0).name, "arial");
}

// Blanks after a character written as "\uN?" are escaped too, and read back as blanks.
TEST(RtfWriter, BlanksAfterUnicodeEscapesAreEscaped)
{
    const struct {
        const char16_t* text;
        const char* rtf;
    } cases[] = {
        { u"\u4e2d x", "\\u20013?\\u32?x" },
        { u"\u4e2d  x", "\\u20013?\\u32?\\u32?x" },
        { u"\u00e9 x", "\\'e9 x" },
        { u"a \u4e2d", "a \\u20013?" },
        { u"\u4e2d\u4e2d x", "\\u20013?\\u20013?\\u32?x" },
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(escapeText(text), QByteArray(c.rtf)) << c.rtf;
        const QByteArray doc = "{\\rtf1\\ansi\\ansicpg1252\\uc1 " + escapeText(text) + "}";
        EXPECT_EQ(readRtf(doc).document.text.trimmed(), text) << c.rtf;
    }
}

TEST(RtfWriter, TableWriterMakesOneTableRowPerLine)
{
    TableWriteOptions o;
    o.columnWidths = { 2000, 1000 };
    const QByteArray rtf
        = writeTable({ { "Code", "Count" }, { "A{1}", "3" }, { QString::fromUtf16(u"\u00E9t\u00E9"), "" } }, o);
    Document d = readRtf(rtf).document;
    EXPECT_EQ(d.text, QString::fromUtf16(u"Code\nCount\nA{1}\n3\n\u00E9t\u00E9\n\n\n"));
    ASSERT_EQ(d.tables.size(), 1);
    EXPECT_EQ(d.tables[0].rows, 3);
    EXPECT_EQ(d.tables[0].columns, 2);
    // Right edges add up across columns: 2000, then 2000 + 1000 = 3000.
    EXPECT_EQ(d.tables[0].cellRightEdges.value(0), QList<int>({ 2000, 3000 }));
    EXPECT_EQ(d.paragraphs[3].row, 1);
    EXPECT_EQ(d.paragraphs[3].cell, 1);
}
