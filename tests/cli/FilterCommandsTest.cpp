/*
 * Runs the filter, cases and queries commands on a small fixture project and checks their JSON
 * output and exit statuses. project() builds four cases, deletes the fourth, and optionally writes
 * settings text as the project's settings file, so each test can store a filter of its own. The
 * query tests write a legacy Study.qry beside the table. They check that listing it leaves the
 * store file's existence and bytes as they were, and that lines or lists over the size limits are
 * left out with exit 4 while the rest is still listed.
 */
#include "StoreFixtures.h"
#include "TwvRun.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// One document with one coding around the word "big". Cases 1, 3 and 4 share it, so a coding
// condition tells them apart from case 2 only.
QByteArray codedDoc()
{
    return QByteArray(
        "{\\rtf1 Hello {\\*\\bkmkstart A:45000&Ann%KEY1\xA6}big{\\*\\bkmkend A:45000&Ann%KEY1\xA6} world}");
}

// The ages 34, 51, 45 and 20 are chosen so that AGE>40 picks cases 2 and 3. Case 4 is deleted, so
// only three cases are live.
std::unique_ptr<twtest::FixtureProject> project(const QByteArray& wpj = {})
{
    twtest::ProjectSpec spec;
    spec.fields = "NAME,C,20,0;AGE,N,3,0;TEXT1,BINARY,4,0;";
    spec.rows = { { "Ann", 34, codedDoc() }, { "Bob", 51, QVariant() }, { "Cid", 45, codedDoc() },
        { "Dee", 20, codedDoc() } };
    spec.deleted = { 4 };
    spec.wpj = wpj;
    return twtest::makeProject(spec);
}

} // namespace

TEST(TwvFilter, TestsTheExpressionOnEveryLiveCaseIgnoringTheStoredFilter)
{
    // The stored expression would select only Ann (34). Getting cases 2 and 3 back shows the
    // stored filter is ignored, and a total of 3 shows deleted case 4 is not counted.
    auto fx = project("[FILTER]\r\nExpression=  (AGE<40)\r\nCondition=\r\n");
    ASSERT_TRUE(fx);
    const TwvRun r = twv({ "filter", fx->wpj, "--expr", "AGE>40", "--json" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(o.value("total").toInt(), 3);
    EXPECT_EQ(o.value("cases").toArray(), (QJsonArray { 2, 3 }));

    // An unknown field and an expression that is not a condition both exit 2, and the message
    // names the unknown field.
    const TwvRun bad = twv({ "filter", fx->wpj, "--expr", "AGEX>40" });
    EXPECT_EQ(bad.rc, 2);
    EXPECT_TRUE(bad.err.contains("AGEX")) << bad.err.toStdString();
    EXPECT_EQ(twv({ "filter", fx->wpj, "--expr", "AGE+1" }).rc, 2);
}

TEST(TwvFilter, CasesAppliesAStoredCodingConditionAndNoFilterIgnoresIt)
{
    // Of the live cases over 40, Bob has no document and Cid does. The caption's 1/3 and the
    // single row for case 3 show the stored coding condition was applied.
    auto fx = project("[FILTER]\r\nExpression=  (@1) AND (AGE>40)\r\nCondition=TEXT1\t\r\n");
    ASSERT_TRUE(fx);
    const TwvRun r = twv({ "cases", fx->wpj, "--json" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(o.value("caption").toString(), " CASES: (Filtered: 1/3)");
    ASSERT_EQ(o.value("rows").toArray().size(), 1);
    EXPECT_EQ(o.value("rows").toArray().at(0).toObject().value("case").toInt(), 3);

    const TwvRun all = twv({ "cases", fx->wpj, "--json", "--no-filter" });
    EXPECT_EQ(QJsonDocument::fromJson(all.out.toUtf8()).object().value("rows").toArray().size(), 3);
}

// The first line's date uses a decimal point and the second line's a comma, and both must parse.
// The expected values show the 0x86 byte in the description coming back as a line break.
TEST(TwvQueries, ListsALegacyQueryFileWithoutMovingItIntoTheStore)
{
    auto fx = project();
    ASSERT_TRUE(fx);
    QFile qry(fx->path("Study.qry"));
    ASSERT_TRUE(qry.open(QIODevice::WriteOnly));
    qry.write(QByteArray("F\tOlder\t39814.75\tAnn\tFirst\x86second\tAGE\x1e"
                         "\r\nT\tPower\t39815,5\tBob\t\tpower\r\n"));
    qry.close();
    const QString sup = fx->path("Study.SUP");
    const bool supBefore = QFileInfo::exists(sup);
    // The store's bytes are kept, if it exists, so the test can prove after the command that
    // nothing moved the queries into it.
    const QByteArray supBytes = supBefore ? [&] {
        QFile f(sup);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }()
                                          : QByteArray();

    const TwvRun r = twv({ "queries", fx->dbf, "--json" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    const QJsonArray q = QJsonDocument::fromJson(r.out.toUtf8()).object().value("queries").toArray();
    ASSERT_EQ(q.size(), 2);
    EXPECT_EQ(q.at(0).toObject().value("kind").toString(), "F");
    EXPECT_EQ(q.at(0).toObject().value("name").toString(), "Older");
    EXPECT_EQ(q.at(0).toObject().value("date").toString(), "2009-01-01T18:00:00");
    EXPECT_EQ(q.at(0).toObject().value("description").toString(), "First\r\nsecond");
    EXPECT_EQ(q.at(1).toObject().value("author").toString(), "Bob");

    EXPECT_EQ(QFileInfo::exists(sup), supBefore);
    if (supBefore) {
        QFile f(sup);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), supBytes);
    }
}

TEST(TwvQueries, ALegacyFileReadOnlyInPartSaysWhatWasLeftOutAndExitsFour)
{
    auto fx = project();
    ASSERT_TRUE(fx);
    const QByteArray good = "T\tPower\t39815.5\tBob\t\tpower\r\n";
    const QByteArray huge = "T\tHuge\t39815.5\tBob\t\t" + QByteArray(17 * 1024 * 1024, 'x') + "\r\n";
    const QByteArray big = "T\tBig\t39815.5\tBob\t\t" + QByteArray(15 * 1024 * 1024, 'y') + "\r\n";
    struct Case {
        QByteArray text;
        QStringList names;
        const char* message;
    };
    const Case cases[] = {
        // A line past the limit of one query is left out; the queries after it are read.
        { good + huge + good, { "Power", "Power" }, "Line 2 of " },
        { huge, {}, "Line 1 of " },
        // Past the limit of the whole list, the rest is not read.
        { good + big + big + big + big + big + good, { "Power", "Big", "Big", "Big", "Big" },
            "MB of queries: the queries from line 6 on were not read." },
    };
    for (const Case& c : cases) {
        QFile qry(fx->path("Study.qry"));
        // Truncate keeps a longer text from the previous case from surviving past the end of this
        // one.
        ASSERT_TRUE(qry.open(QIODevice::WriteOnly | QIODevice::Truncate));
        qry.write(c.text);
        qry.close();
        const TwvRun r = twv({ "queries", fx->dbf, "--json" });
        EXPECT_EQ(r.rc, 4) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << r.err.toStdString();
        QStringList names;
        for (const QJsonValue& q : QJsonDocument::fromJson(r.out.toUtf8()).object().value("queries").toArray())
            names.append(q.toObject().value("name").toString());
        EXPECT_EQ(names, c.names);
    }
}
