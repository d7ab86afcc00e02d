/*
 * Runs the twv command line against a generated project and checks its codebook and codings
 * subcommands. The tests cover JSON and text listings of the code tree, which coders' codings a
 * rights string and coder name let through, the fields of each coding row, and the exit code for
 * an unknown document variable. Every test builds a fresh project from codedProject, whose DBF and
 * settings file the subcommands read; codebook accepts either file as its argument.
 */
#include "cli/TwvRun.h"

#include "store/StoreFixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Two cases; the first document holds codings by Ann and by Bob+Ann, one by Bob
// and an ordinary bookmark; the second has no markers.
std::unique_ptr<twtest::FixtureProject> codedProject()
{
    // One 20-character NAME field and one binary memo field, TEXT1, which holds each case's RTF.
    twtest::ProjectSpec spec;
    spec.fields = "NAME,C,20,0;TEXT1,BINARY,4,0;";
    // Each coding is a bookmark named code:day&coders%key, then a separator byte and an optional
    // comment. The three distinct keys let tests tell the codings apart, and _Toc1 is a bookmark
    // that is not a coding.
    const QByteArray doc
        = "{\\rtf1\\ansi\\ansicpg1252 "
          "{\\*\\bkmkstart Left:39814&Ann%AAAAAAAAAAAA\xA6}Hello{\\*\\bkmkend Left:39814&Ann%AAAAAAAAAAAA\xA6} "
          "{\\*\\bkmkstart Tax:39815&Bob+Ann%BBBBBBBBBBBB\xA6why}big{\\*\\bkmkend "
          "Tax:39815&Bob+Ann%BBBBBBBBBBBB\xA6why} "
          "{\\*\\bkmkstart Left:39816&Bob%CCCCCCCCCCCC\xA6}world{\\*\\bkmkend Left:39816&Bob%CCCCCCCCCCCC\xA6}"
          "{\\*\\bkmkstart _Toc1}{\\*\\bkmkend _Toc1}\\par}";
    // Case 1 holds the coded text "Hello big world"; case 2 has no markers.
    spec.rows = { { "Ann", doc }, { "Bob", QByteArray("{\\rtf1 nothing coded\\par}") } };
    // The tree is Politics > Parties > Left, with Tax directly under Politics. Tax's state T makes
    // it a hidden code, and Left's last field is its shortcut.
    spec.wpj = "[OPTIONS]\r\nCode search=1\r\n[CODES]\r\nPolitics\r\n\tParties\r\n"
               "\\\\Left\tLeft wing\t\t\t255\tF\tL\r\n\\Tax\t\t\t\t65280\tT\r\n";
    return twtest::makeProject(spec);
}

} // namespace

TEST(TwvCodebook, JsonListsItemsInTreeOrder)
{
    auto p = codedProject();
    ASSERT_TRUE(p);
    const TwvRun r = twv({ "codebook", p->dbf, "--json" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    const QJsonArray items = QJsonDocument::fromJson(r.out.toUtf8()).object().value("items").toArray();
    // Tree order is Politics, Parties, Left, Tax, so Left is third. Roots carry a null parent, and
    // the hidden Tax has state 4.
    ASSERT_EQ(items.size(), 4);
    const QJsonObject left = items.at(2).toObject();
    EXPECT_EQ(left.value("name").toString(), "Left");
    EXPECT_EQ(left.value("state").toInt(), 2);
    EXPECT_EQ(left.value("depth").toInt(), 2);
    EXPECT_EQ(left.value("parent").toString(), "Parties");
    EXPECT_EQ(left.value("description").toString(), "Left wing");
    EXPECT_EQ(left.value("shortcut").toString(), "L");
    EXPECT_EQ(left.value("colour").toInt(), 255);
    EXPECT_TRUE(items.at(0).toObject().value("parent").isNull());
    EXPECT_EQ(items.at(3).toObject().value("state").toInt(), 4);
}

TEST(TwvCodebook, TextIndentsByDepth)
{
    auto p = codedProject();
    ASSERT_TRUE(p);
    const TwvRun r = twv({ "codebook", p->wpj });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    // Left at depth 2 is preceded by four spaces and followed by two; the summary counts
    // categories and codes separately.
    EXPECT_TRUE(r.out.contains("\n    Left  ")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("2 categories, 2 codes"));
}

TEST(TwvCodings, CoderVisibilityFollowsRightsTable)
{
    auto p = codedProject();
    ASSERT_TRUE(p);
    // With no --coder, all three codings show. Own-codings rights keep only codings whose coder
    // list names the coder, matched without regard to case. So ann sees her own coding and the
    // shared Bob+Ann one, and Bob sees the shared one and his own.
    struct Case {
        QStringList extra;
        QStringList keys;
    } cases[] = {
        { {}, { "AAAAAAAAAAAA", "BBBBBBBBBBBB", "CCCCCCCCCCCC" } },
        { { "--coder", "ann", "--rights", "11111110111111111111" }, { "AAAAAAAAAAAA", "BBBBBBBBBBBB" } },
        { { "--coder", "Bob", "--rights", "11111110111111111111" }, { "BBBBBBBBBBBB", "CCCCCCCCCCCC" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra.join(' ').toStdString());
        const TwvRun r = twv(QStringList { "codings", p->dbf, "--json" } + c.extra);
        ASSERT_EQ(r.rc, 0) << r.err.toStdString();
        const QJsonArray rows = QJsonDocument::fromJson(r.out.toUtf8()).object().value("rows").toArray();
        QStringList keys;
        for (const QJsonValue& v : rows)
            keys.append(v.toObject().value("key").toString());
        EXPECT_EQ(keys, c.keys);
    }
}

TEST(TwvCodings, RowsCarrySegmentTextAndParsedParts)
{
    auto p = codedProject();
    ASSERT_TRUE(p);
    // --in names the document variable without regard to case. In "Hello big world", big starts
    // after "Hello " at 6 and the end is exclusive at 9; case numbers count from 1.
    const TwvRun r = twv({ "codings", p->dbf, "--json", "--in", "[text1]" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(r.out.toUtf8()).object().value("rows").toArray();
    ASSERT_EQ(rows.size(), 3);
    const QJsonObject tax = rows.at(1).toObject();
    EXPECT_EQ(tax.value("case").toInt(), 1);
    EXPECT_EQ(tax.value("variable").toString(), "TEXT1");
    EXPECT_EQ(tax.value("code").toString(), "Tax");
    EXPECT_EQ(tax.value("coder").toString(), "Bob+Ann");
    EXPECT_EQ(tax.value("comment").toString(), "why");
    EXPECT_EQ(tax.value("text").toString(), "big");
    EXPECT_EQ(tax.value("start").toInt(), 6);
    EXPECT_EQ(tax.value("end").toInt(), 9);
}

TEST(TwvCodings, UnknownDocumentVariableIsRefused)
{
    auto p = codedProject();
    ASSERT_TRUE(p);
    const TwvRun r = twv({ "codings", p->dbf, "--in", "[NOPE]" });
    // An unknown variable ends with exit code 2 and an error that names it.
    EXPECT_EQ(r.rc, 2);
    EXPECT_TRUE(r.err.contains("NOPE"));
}
