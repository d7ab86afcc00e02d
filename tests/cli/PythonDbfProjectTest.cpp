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
