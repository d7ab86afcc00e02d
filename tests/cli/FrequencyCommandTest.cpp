/*
 * Runs the frequency command on a private copy of the sample project. It checks the JSON grid's
 * columns and that the per-code percentages add up to about 100, and that an --in selection of
 * photos drops the word columns from the text output. It also checks CSV, XLSX, XML and tab
 * output, the last through the record command. Bad output options must be refused with exit 1 even
 * for a project path that does not exist, which shows they are checked before anything is opened.
 * The XLSX file is read back by an external python3 with openpyxl.
 */
#include "TestSupport.h"
#include "TwvRun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace { } // namespace

TEST(TwvFrequency, GridOfTheSampleWithImagesAndKeys)
{
    QTemporaryDir dir;
    const QString wpj = twtest::copySample(dir.path());
    const TwvRun r = twv({ "frequency", wpj, "--json" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(o["caption"].toString(), QStringLiteral("Coding Frequency"));
    const QJsonArray columns = o["columns"].toArray();
    ASSERT_EQ(columns.size(), 12);
    EXPECT_EQ(columns[4].toString(), QStringLiteral("% Codes"));
    EXPECT_EQ(columns[10].toString(), QStringLiteral("% Image"));
    EXPECT_EQ(columns[11].toString(), QStringLiteral("key"));
    int counted = 0;
    double pct = 0;
    for (const QJsonValue& row : o["rows"].toArray()) {
        const QJsonArray cells = row.toArray();
        // Rows with an empty count cell are skipped, so only rows that carry a count add to the
        // totals.
        if (cells[3].toString().isEmpty())
            continue;
        counted += cells[3].toString().toInt();
        // chopped(1) drops the trailing percent sign before the number is parsed.
        pct += cells[4].toString().chopped(1).toDouble();
    }
    EXPECT_GT(counted, 50);
    EXPECT_NEAR(pct, 100.0, 1.0); // every coding of the sample has a row

    // Only the photos: the word columns are left out of the text output.
    const TwvRun images = twv({ "frequency", wpj, "--in", "[PHOTO]" });
    ASSERT_EQ(images.rc, 0) << images.err.toStdString();
    EXPECT_FALSE(images.out.contains("Nb Words"));
    EXPECT_TRUE(images.out.contains("k-Pixels"));
}

TEST(TwvFrequency, FormatsWriteThroughTheTableWriters)
{
    QTemporaryDir dir;
    const QString wpj = twtest::copySample(dir.path());
    const QString csv = dir.filePath("freq.CSV");
    TwvRun r = twv({ "frequency", wpj, "--format", "csv", "-o", csv });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readLine().startsWith("Category,Code,Description,Count,% Codes"));

    const QString xlsx = dir.filePath("freq.xlsx");
    r = twv({ "frequency", wpj, "-o", xlsx }); // the format from the extension
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    // D1 is the fourth header cell, the same Count column the CSV header shows, so this confirms
    // the workbook was written with the frequency columns.
    QProcess py;
    py.start("/usr/bin/python3",
        { "-c", "import openpyxl,sys;ws=openpyxl.load_workbook(sys.argv[1]).active;print(ws['D1'].value)", xlsx });
    // Waits up to 60 seconds. If the interpreter does not finish in that time, the assertion fails
    // instead of hanging.
    ASSERT_TRUE(py.waitForFinished(60000));
    EXPECT_EQ(py.readAllStandardOutput().trimmed(), QByteArray("Count"));

    r = twv({ "frequency", wpj, "--format", "xml" });
    ASSERT_EQ(r.rc, 0);
    EXPECT_TRUE(r.out.contains("<PCT_Codes>"));

    r = twv({ "record", wpj, "--case", "1", "--format", "tab" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("Variable\tText\r\n"));
}

TEST(TwvFrequency, BadOutputOptionsAreRefusedBeforeOpening)
{
    struct Case {
        QStringList args;
        const char* says;
    } cases[] = {
        { { "--format", "xlsx" }, "needs -o" },
        { { "--format", "sav" }, "needs -o" },
        { { "--format", "pdf" }, "unknown --format" },
        { { "-o", "/tmp/x.unknown" }, "give --format" },
    };
    for (const Case& c : cases) {
        // The path does not exist, so opening would fail with exit 3. Getting exit 1 and the
        // option message shows the options were rejected first.
        const TwvRun r = twv(QStringList { "frequency", "/no/such/project.wpj" } + c.args);
        EXPECT_EQ(r.rc, 1) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
    }
    // A real project is used here, because an unknown --in category can only be found once the
    // codes are read. It exits 2.
    const TwvRun unknown = twv({ "frequency", TW_SOURCE_DIR "/resources/sample/Sample.wpj", "--in", "[NOPE]" });
    EXPECT_EQ(unknown.rc, 2);
    EXPECT_TRUE(unknown.err.contains("NOPE"));
}
