/*
 * Runs the twv tool's code-search command and checks its JSON, exit codes, messages and image
 * handling, plus the table writers it shares with text-search and agreement. code-search lists the
 * coded segments of chosen codes with extra cells, and can narrow them by relations to other
 * codes. project builds a two-case fixture whose first document holds RTF bookmark markers for
 * three codes. json and column read the printed result by header name, so the checks do not depend
 * on column order.
 */
#include "TestSupport.h"
#include "TwvRun.h"
#include "store/StoreFixtures.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Marker tags of one coding (the comment separator 0xA6 ends each name).
QByteArray start(const char* name)
{
    // The \* destination wraps the bookmark, so RTF readers that do not know it skip the group.
    return QByteArray("{\\*\\bkmkstart ") + name + "\xA6}";
}
QByteArray end(const char* name)
{
    return QByteArray("{\\*\\bkmkend ") + name + "\xA6}";
}

// Paragraph 0: "Power" overlaps "Conflict"; paragraph 2: a second "Conflict" with no "Power";
// paragraph 3: "Money" follows it one paragraph later.
const QByteArray kDoc1 = "{\\rtf1\\ansi\\ansicpg1252 " + start("Conflict:39814&Ann%AAAAAAAAAAAA") + "We fight "
    + start("Power:39814&Bob%BBBBBBBBBBBB") + "about" + end("Conflict:39814&Ann%AAAAAAAAAAAA") + " power"
    + end("Power:39814&Bob%BBBBBBBBBBBB") + ".\\par Nothing here.\\par " + start("Conflict:39815&Ann%CCCCCCCCCCCC")
    + "Another quarrel" + end("Conflict:39815&Ann%CCCCCCCCCCCC") + ".\\par " + start("Money:39815&Ann%DDDDDDDDDDDD")
    + "Cash" + end("Money:39815&Ann%DDDDDDDDDDDD") + "\\par}";
// Conflict appears only as plain words here, with no markers, so no search finds a segment in case
// 2.
const QByteArray kDoc2 = "{\\rtf1\\ansi No codings at all, though Conflict is named.\\par}";

std::unique_ptr<twtest::FixtureProject> project()
{
    twtest::ProjectSpec spec;
    spec.fields = "NAME,C,20,0;AGE,N,3,0;TEXT1,BINARY,4,0;";
    spec.rows = { { "Ann", 34, kDoc1 }, { "Bob", 51, kDoc2 } };
    // Conflict, Power and Money are codes under the category Topics, which the Category column
    // reports.
    spec.wpj = "[OPTIONS]\r\nDescription={NAME}\r\n[CODES]\r\nTopics\r\n\\Conflict\t\t\t\t255\tF\r\n"
               "\\Power\t\t\t\t255\tF\r\n\\Money\t\t\t\t255\tF\r\n";
    return twtest::makeProject(spec);
}

QJsonObject json(const TwvRun& r)
{
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

// Gives the index of the named header in the columns array, or -1 when that column is not shown.
int column(const QJsonObject& o, const QString& header)
{
    const QJsonArray cols = o["columns"].toArray();
    for (int i = 0; i < cols.size(); ++i)
        if (cols[i].toString() == header)
            return i;
    return -1;
}

} // namespace

TEST(TwvCodeSearch, ListsEverySegmentOfTheCodesWithItsCells)
{
    auto p = project();
    ASSERT_TRUE(p);
    const TwvRun r = twv({ "code-search", p->dbf, "--codes", "[Conflict]", "--json", "--add", "[AGE]" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    const QJsonObject o = json(r);
    // Both hits come from case 1: Conflict is coded twice there and not at all in case 2.
    EXPECT_EQ(o["caption"].toString(), "Code retrieval - 2 Hits");
    const QJsonArray rows = o["rows"].toArray();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(column(o, "Condition"), -1); // no "is" condition: the column is not shown
    const QJsonArray first = rows[0].toArray();
    EXPECT_TRUE(first[column(o, "Case")].toString().contains("1")); // the case descriptor
    EXPECT_EQ(first[column(o, "Text")].toString(), "We fight about");
    EXPECT_EQ(first[column(o, "Words")].toString(), "3");
    EXPECT_EQ(first[column(o, "Category")].toString(), "Topics");
    EXPECT_EQ(first[column(o, "AGE")].toString(), "34"); // shown as the variable grid shows it
    // The key joins case number, variable and marker with tabs, which ties a row to its segment.
    EXPECT_TRUE(first[column(o, "key")].toString().startsWith("1\tTEXT1\tConflict:39814&Ann%AAAAAAAAAAAA"));
}

TEST(TwvCodeSearch, ConditionsSelectSegmentsAndNameTheCodesMet)
{
    auto p = project();
    ASSERT_TRUE(p);
    // The second Conflict is in paragraph 2 and Money in paragraph 3, so followed by Money matches
    // it at distance 1, while the first Conflict, in paragraph 0, matches only from distance 3. A
    // not condition filters without adding a column, and and-ing overlapping Power with near Money
    // leaves no segment.
    struct Case {
        QStringList args;
        QStringList texts;
        QString conditionHeader;
    } cases[] = {
        { { "--if", "is", "overlapping", "[Power]" }, { "We fight about" }, "Overlapping" },
        { { "--if", "not", "overlapping", "[Power]" }, { "Another quarrel" }, "" },
        { { "--if", "is", "followed", "[Money]", "--distance", "1" }, { "Another quarrel" }, "Followed by" },
        { { "--if", "is", "followed", "[Money]", "--distance", "3" }, { "We fight about", "Another quarrel" },
            "Followed by" },
        { { "--if", "is", "overlapping", "[Power]", "--or", "is", "near", "[Money]", "--distance", "1" },
            { "We fight about", "Another quarrel" }, "Overlapping/near" },
        { { "--if", "is", "overlapping", "[Power]", "--and", "is", "near", "[Money]", "--distance", "1" }, {},
            "Overlapping/near" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.join(' ').toStdString());
        const TwvRun r = twv(QStringList { "code-search", p->dbf, "--codes", "[Conflict]", "--json" } + c.args);
        ASSERT_EQ(r.rc, 0) << r.err.toStdString();
        const QJsonObject o = json(r);
        QStringList texts;
        for (const QJsonValue& row : o["rows"].toArray())
            texts << row.toArray()[column(o, "Text")].toString();
        EXPECT_EQ(texts, c.texts);
        // A condition column exists exactly when the case names a header.
        EXPECT_EQ(column(o, c.conditionHeader) >= 0, !c.conditionHeader.isEmpty());
    }
    const TwvRun r = twv(
        { "code-search", p->dbf, "--codes", "[Conflict]", "--json", "--if", "is", "overlapping", "[Power;Money]" });
    const QJsonObject o = json(r);
    EXPECT_EQ(o["rows"].toArray()[0].toArray()[column(o, "Overlapping")].toString(), "Power");
}

TEST(TwvCodeSearch, RefusedQueriesSayWhyWithExitTwo)
{
    auto p = project();
    ASSERT_TRUE(p);
    // Query errors exit with 2 and say why: NAME is not a document variable, TEXT1 cannot be added
    // as a cell, and the distance must be 1 to 100. Giving both --and and --or is an argument
    // error with exit 1.
    struct Case {
        QStringList args;
        int rc;
        const char* says;
    } cases[] = {
        { {}, 2, "No code chosen" },
        { { "--codes", "[Nope]" }, 2, "Unknown code: Nope" },
        { { "--codes", "[Conflict]", "--in", "[NAME]" }, 2, "Unknown document variable" },
        { { "--codes", "[Conflict]", "--if", "is", "touching", "[Power]" }, 2, "Unknown relation" },
        { { "--codes", "[Conflict]", "--if", "maybe", "near", "[Power]" }, 2, "\"is\" or \"not\"" },
        { { "--codes", "[Conflict]", "--if", "is", "near", "[]" }, 2, "needs at least one code" },
        { { "--codes", "[Conflict]", "--and", "is", "near", "[Power]" }, 2, "--and needs --if" },
        { { "--codes", "[Conflict]", "--distance", "0" }, 2, "1 to 100" },
        { { "--codes", "[Conflict]", "--add", "[TEXT1]" }, 2, "Unknown variable to add" },
        { { "--codes", "[Conflict]", "--if", "is", "near", "[Power]", "--and", "is", "near", "[Power]", "--or", "is",
              "near", "[Power]" },
            1, "either --and or --or" },
    };
    for (const Case& c : cases) {
        const TwvRun r = twv(QStringList { "code-search", p->dbf } + c.args);
        EXPECT_EQ(r.rc, c.rc) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
    }
}

TEST(TwvCodeSearch, ImageAreasOnTheSample)
{
    QTemporaryDir dir;
    // The variable names come from info, and the code from the first area coded in the image
    // variable, so the test follows whatever the sample holds.
    twtest::copySample(dir.path());
    const QString wpj = dir.filePath("Sample.wpj");
    const TwvRun info = twv({ "info", wpj, "--json" });
    const QJsonObject i = QJsonDocument::fromJson(info.out.toUtf8()).object();
    const QString photo = i["imageVariables"].toArray().first().toString();
    const QString document = i["documentVariables"].toArray().first().toString();
    ASSERT_FALSE(photo.isEmpty());
    const TwvRun codings = twv({ "codings", wpj, "--json", "--in", "[" + photo + "]" });
    const QJsonArray areas = QJsonDocument::fromJson(codings.out.toUtf8()).object()["rows"].toArray();
    ASSERT_FALSE(areas.isEmpty());
    const QString code = areas[0].toObject()["code"].toString();

    const TwvRun r = twv({ "code-search", wpj, "--json", "--codes", "[" + code + "]", "--in", "[" + photo + "]" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    const QJsonObject o = json(r);
    ASSERT_FALSE(o["rows"].toArray().isEmpty());
    const QJsonArray row = o["rows"].toArray()[0].toArray();
    // Image rows show a bracketed text and sizes ending in k and %, and the percent header uses a
    // no-break space.
    EXPECT_TRUE(row[column(o, "Text")].toString().startsWith("["));
    EXPECT_TRUE(row[column(o, "Words")].toString().endsWith("k"));
    EXPECT_TRUE(row[column(o, QString("%\u00A0Words"))].toString().endsWith("%"));

    // Sequence relations are refused on images, with the dialog's message.
    const TwvRun seq = twv({ "code-search", wpj, "--codes", "[" + code + "]", "--in", "[" + photo + "]", "--if", "is",
        "followed", "[" + code + "]" });
    EXPECT_EQ(seq.rc, 2);
    EXPECT_TRUE(seq.err.contains("The FOLLOWED BY operator is not supported with graphic types!"));
    const TwvRun mixed = twv({ "code-search", wpj, "--codes", "[" + code + "]", "--in",
        "[" + photo + ";" + document + "]", "--if", "is", "near", "[" + code + "]" });
    EXPECT_EQ(mixed.rc, 2);
    EXPECT_TRUE(mixed.err.contains("The NEAR operator is not supported for analysing both text and graphic data"));
}

// The retrieval and agreement grids go through the table writers like every other grid: the
// visible columns with their headers, never the hidden key; bad output options change nothing.
TEST(TwvGridFormats, RetrievalAndAgreementGridsWriteThroughTheTableWriters)
{
    auto p = project();
    ASSERT_TRUE(p);
    QTemporaryDir out;
    // text-search finds power only in case 1; code-search's first header is not checked; agreement
    // between Ann and Bob gives three code rows plus Total.
    struct Case {
        QStringList args;
        const char* firstHeader;
        int rows; // data rows below the header
    } cases[] = {
        { { "text-search", p->dbf, "--expr", "power", "--in", "[TEXT1]" }, "Case", 1 },
        { { "code-search", p->dbf, "--codes", "[Conflict]" }, nullptr, 2 },
        { { "agreement", p->dbf, "--coders", "Ann,Bob" }, "Code", 4 }, // three codes and the total
    };
    for (const Case& c : cases) {
        const QString what = c.args.first();
        const QString csv = out.filePath(what + ".csv");
        const TwvRun r = twv(c.args + QStringList { "-o", csv });
        ASSERT_EQ(r.rc, 0) << what.toStdString() << ": " << r.err.toStdString();
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << what.toStdString();
        // Lines end with CR LF, and empty pieces after the last break are dropped.
        const QStringList lines = QString::fromUtf8(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        ASSERT_FALSE(lines.isEmpty()) << what.toStdString();
        if (c.firstHeader) {
            EXPECT_TRUE(lines[0].startsWith(c.firstHeader)) << what.toStdString() << ": " << lines[0].toStdString();
        }
        EXPECT_FALSE(lines[0].contains("key", Qt::CaseInsensitive)) << what.toStdString();
        EXPECT_EQ(lines.size(), 1 + c.rows) << what.toStdString() << ": " << lines.join('|').toStdString();
        // The key (case, variable, marker) is nowhere in the file.
        for (const QString& line : lines)
            EXPECT_FALSE(line.contains("AAAAAAAAAAAA")) << what.toStdString();

        // Without -o, the xml table goes to standard output.
        const TwvRun xml = twv(c.args + QStringList { "--format", "xml" });
        ASSERT_EQ(xml.rc, 0) << what.toStdString() << ": " << xml.err.toStdString();
        EXPECT_TRUE(xml.out.contains("<Table>")) << what.toStdString();

        // xlsx cannot be written to standard output, so without -o it is refused with exit 1.
        const TwvRun bad = twv(c.args + QStringList { "--format", "xlsx" });
        EXPECT_EQ(bad.rc, 1) << what.toStdString();
        EXPECT_TRUE(bad.err.contains("needs -o")) << what.toStdString();
    }
}
