// Projects whose case table another program wrote (Debian's python3-dbf; see
// tests/data/dbf/make-python-dbf-fixtures.py), with no dictionary or label files.
#include "TestSupport.h"
#include "TwvRun.h"

#include "platform/zip/ReaderArchive.h"
#include "store/Project.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString copyFixture(const QTemporaryDir& dir, const QString& base)
{
    for (const char* ext : { ".dbf", ".fpt" })
        QFile::copy(twtest::dataPath("dbf/" + base + ext), dir.filePath(base + ext));
    return dir.filePath(base + ".dbf");
}

} // namespace

// Without a dictionary entry an integer variable still shows no decimals: "42", not "42.00".
TEST(PythonDbfProject, IntegersShowWithoutDecimalsInTheGridAndInTwvRecord)
{
    QTemporaryDir dir;
    const QString dbf = copyFixture(dir, "pydbf-vfp-people");
    struct Case {
        const char* variable;
        const char* text;
    } cases[] = { { "AGE", "42" }, { "COUNT", "7" }, { "SCORE", "12.50" }, { "RATIO", "0.25" }, { "NAME", "Smith" } };

    const TwvRun r = twv({ "record", dbf, "--case", "1", "--json" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    QHash<QString, QString> shown;
    for (const QJsonValue& v : QJsonDocument::fromJson(r.out.toUtf8()).object()["rows"].toArray())
        shown.insert(v.toObject()["variable"].toString(), v.toObject()["text"].toString());

    QTemporaryDir temp;
    tw::store::Project p;
    tw::store::OpenEnvironment env;
    env.tempFolder = temp.path();
    env.readOnly = true;
    ASSERT_TRUE(p.OpenTheFile(dbf, env).ok);
    QHash<QString, QString> grid;
    for (const tw::store::RecordRow& row : p.ReadRecord(1))
        grid.insert(row.name, row.text);

    for (const Case& c : cases) {
        EXPECT_EQ(shown.value(c.variable), c.text) << c.variable;
        EXPECT_EQ(grid.value(c.variable), c.text) << c.variable;
    }
}

// A case table written by python3-dbf with a settings file that stores a filter: `twv cases`
// lists the cases it keeps under the filtered caption; --no-filter lists them all.
TEST(PythonDbfProject, StoredFilterAppliesWithTheFilteredCaption)
{
    QTemporaryDir dir;
    copyFixture(dir, "pydbf-vfp-people");
    const QString wpj = dir.filePath("pydbf-vfp-people.wpj");
    ASSERT_TRUE(twtest::writeFile(
        wpj, "[OPTIONS]\r\nDescription={NAME}\r\n[FILTER]\r\nExpression=  (AGE>30) AND (OK)\r\nCondition=\r\n"));
    const TwvRun r = twv({ "cases", wpj, "--json" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(o["caption"].toString(), " CASES: (Filtered: 1/3)");
    const QJsonArray rows = o["rows"].toArray();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].toObject()["descriptor"].toString(), " Smith");
    const TwvRun all = twv({ "cases", wpj, "--json", "--no-filter" });
    EXPECT_EQ(QJsonDocument::fromJson(all.out.toUtf8()).object()["rows"].toArray().size(), 3);
}
