/*
 * Builds a two-case fixture with a labelled SEX field, a document field, an image field, a stored
 * filter and one category holding one code. It checks the info summary in JSON, the record grid of
 * one case, the usage and lookup errors with their exit statuses, and that a table held open
 * elsewhere makes info exit 3. The settings file is compared byte for byte before and after, so a
 * read command is seen to write nothing.
 */
#include "StoreFixtures.h"
#include "TestSupport.h"
#include "TwvRun.h"

#include "platform/dbf/DbfTable.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

twtest::ProjectSpec spec()
{
    twtest::ProjectSpec s;
    s.fields = "NAME,C,20,0;SEX,N,1,0;TEXT1,BINARY,4,0;PIC,IMAGE,4,0;";
    // Ann has SEX 2 and a document, Bob has SEX 1 and neither document nor image. This makes case
    // 1's record show the label "female" and the document placeholder.
    s.rows = { { "Ann", 2, QByteArray("{\\rtf1 x}"), QVariant() }, { "Bob", 1, QVariant(), QVariant() } };
    // The value labels map 1 and 2 of SEX to text, and they are why SEX is reported with kind
    // nominal.
    s.vlb = "SEX\t2\r\n1 = 'male'\r\n2 = 'female'\r\n";
    s.wpj = "[FILTER]\r\nExpression=SEX=1\r\n[CODES]\r\nTopic\t0\r\n\\Alpha\tdesc\t\t\t255\tF\r\n";
    return s;
}

} // namespace

TEST(TwvInfo, JsonSummaryOfTheProject)
{
    auto fx = twtest::makeProject(spec());
    ASSERT_TRUE(fx);
    const QByteArray before = twtest::readFile(fx->wpj);
    const TwvRun r = twv({ "info", fx->wpj, "--json" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(o["cases"].toInt(), 2);
    EXPECT_EQ(o["documentVariables"].toArray(), QJsonArray { "TEXT1" });
    EXPECT_EQ(o["imageVariables"].toArray(), QJsonArray { "PIC" });
    EXPECT_EQ(o["filter"].toString(), QStringLiteral("SEX=1"));
    EXPECT_EQ(o["categories"].toInt(), 1);
    EXPECT_EQ(o["codes"].toInt(), 1);
    const QJsonArray vars = o["variables"].toArray();
    ASSERT_EQ(vars.size(), 4);
    EXPECT_EQ(vars[1].toObject()["kind"].toString(), QStringLiteral("nominal"));
    EXPECT_EQ(vars[3].toObject()["kind"].toString(), QStringLiteral("image"));
    // twv writes nothing at close.
    EXPECT_EQ(twtest::readFile(fx->wpj), before);
}

TEST(TwvRecord, GridOfOneCaseAndItsErrors)
{
    auto fx = twtest::makeProject(spec());
    ASSERT_TRUE(fx);
    const TwvRun r = twv({ "record", fx->wpj, "--case", "1", "--json" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(o["count"].toInt(), 2);
    const QJsonArray rows = o["rows"].toArray();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[1].toObject()["text"].toString(), QStringLiteral("female"));
    EXPECT_EQ(rows[2].toObject()["text"].toString(), QStringLiteral("[DOCUMENT]"));

    struct Case {
        QStringList args;
        int rc;
        const char* err;
    };
    // Exit 1 means a missing required option, 2 a value that names nothing in the project or is
    // out of range, and 3 a project that cannot be opened.
    const Case cases[] = {
        { { "record", fx->wpj }, 1, "--case N is required" },
        { { "record", fx->wpj, "--case", "9" }, 2, "There is no case 9" },
        { { "record", fx->path("missing.wpj"), "--case", "1" }, 3, "File not found" },
        { { "info", fx->wpj, "--rights", "12" }, 2, "--rights" },
    };
    for (const Case& c : cases) {
        const TwvRun e = twv(c.args);
        EXPECT_EQ(e.rc, c.rc) << c.args.join(' ').toStdString();
        EXPECT_TRUE(e.err.contains(c.err)) << e.err.toStdString();
    }
}

TEST(TwvInfo, ProjectInUseExitsThree)
{
    auto fx = twtest::makeProject(spec());
    ASSERT_TRUE(fx);
    tw::dbf::Error err;
    // Opened without ReadOnly, this handle stays open for the rest of the test, and while it lives
    // the command must refuse the project.
    auto holder = tw::dbf::DbfTable::open(fx->dbf, &err);
    ASSERT_TRUE(holder);
    const TwvRun r = twv({ "info", fx->wpj });
    EXPECT_EQ(r.rc, 3);
    EXPECT_TRUE(r.err.contains("The project is currently being used by another user or application!"));
}
