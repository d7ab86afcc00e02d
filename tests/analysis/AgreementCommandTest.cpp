/*
 * Runs the twv command-line tool's agreement command on the two-coder fixture project and on the
 * sample project, checking its JSON rows, its text grid, and the exit code and message of each
 * refused option; each twv call returns the exit code, standard output and standard error the
 * tests read.
 */
#include "AgreementFixture.h"
#include "TestSupport.h"
#include "cli/TwvRun.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

std::unique_ptr<twtest::FixtureProject> twoCoders()
{
    return twtest::twoCodersProject();
}

// Parses standard output as one JSON object; output that is not one gives an empty object, so the
// field checks fail instead of crashing.
QJsonObject json(const TwvRun& r)
{
    return QJsonDocument::fromJson(r.out.toUtf8()).object();
}

} // namespace

// The 27 characters are the 16 of case 1 and the 11 of case 2; case 3 was coded by Ann alone and
// is not compared, hence two documents. 90 is the threshold reported when no --threshold is given.
TEST(TwvAgreement, JsonRowsPerCodeAndTotal)
{
    auto p = twoCoders();
    ASSERT_TRUE(p);
    const TwvRun r = twv({ "agreement", p->wpj, "--coders", "Ann,Ben", "--json" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    const QJsonObject o = json(r);
    EXPECT_EQ(o["coders"].toArray(), (QJsonArray { "Ann", "Ben" }));
    EXPECT_EQ(o["documents"].toInt(), 2);
    EXPECT_EQ(o["threshold"].toDouble(), 90.0);
    const QJsonArray rows = o["rows"].toArray();
    // Rows are X, Y and a total row whose code is null.
    ASSERT_EQ(rows.size(), 3);
    // 27 characters: X coded 7 by Ann, 3 by Ben, 3 by both.
    const QJsonObject x = rows[0].toObject();
    EXPECT_EQ(x["code"].toString(), "X");
    // Each row's four counts split the 27 characters: 4 + 0 + 3 + 20 here.
    EXPECT_EQ(x["onlyFirst"].toInt(), 4);
    EXPECT_EQ(x["onlySecond"].toInt(), 0);
    EXPECT_EQ(x["both"].toInt(), 3);
    EXPECT_EQ(x["neither"].toInt(), 20);
    EXPECT_DOUBLE_EQ(x["observed"].toDouble(), 23.0 / 27.0);
    // Pe = 7/27 * 3/27 + 20/27 * 24/27 = 501/729, kappa = (23/27 - 501/729) / (228/729) = 120/228
    EXPECT_NEAR(x["kappa"].toDouble(), 120.0 / 228.0, 1e-12);
    EXPECT_EQ(x["segmentsFirst"].toInt(), 2);
    EXPECT_EQ(x["segmentsSecond"].toInt(), 1);
    EXPECT_EQ(x["agreedFirst"].toInt(), 1);
    EXPECT_EQ(x["agreedSecond"].toInt(), 1);
    const QJsonObject y = rows[1].toObject();
    EXPECT_EQ(y["code"].toString(), "Y");
    // Ann never used Y and Ben coded its 5 characters, so chance agreement is 0 * 5/27 + 1 *
    // 22/27, equal to the observed 22/27, and kappa is 0.
    EXPECT_EQ(y["kappa"].toDouble(), 0.0);
    const QJsonObject total = rows[2].toObject();
    EXPECT_TRUE(total["code"].isNull());
    // The total row adds the two code rows of 27 characters each.
    EXPECT_EQ(
        total["onlyFirst"].toInt() + total["onlySecond"].toInt() + total["both"].toInt() + total["neither"].toInt(),
        54);
}

TEST(TwvAgreement, GridShowsPercentagesAndKappaRounded)
{
    auto p = twoCoders();
    ASSERT_TRUE(p);
    const TwvRun r = twv({ "agreement", p->wpj, "--coders", "Ann,Ben", "--codes", "[X;Z]" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    const QStringList lines = r.out.split('\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("Code")) << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains("Kappa"));
    const QStringList x = lines[1].split(' ', Qt::SkipEmptyParts);
    // 85.2% is 23/27 and 0.526 is 120/228, each rounded as printed.
    EXPECT_EQ(x, (QStringList { "X", "4", "0", "3", "20", "85.2%", "0.526", "2", "1", "1", "1", "66.7%" }));
    // Z was used by neither coder: chance agreement is 1 and kappa undefined.
    const QStringList z = lines[2].split(' ', Qt::SkipEmptyParts);
    EXPECT_EQ(z.value(0), "Z");
    EXPECT_EQ(z.value(6), QStringLiteral("\u2013"));
    EXPECT_TRUE(lines[3].startsWith("Total"));
    EXPECT_TRUE(r.out.contains("2 documents compared"));
}

// A missing --coders exits with 1, every other refusal with 2, and each message must name what was
// wrong.
TEST(TwvAgreement, RefusedOptionsSayWhy)
{
    auto p = twoCoders();
    ASSERT_TRUE(p);
    struct Case {
        QStringList args;
        int rc;
        const char* says;
    } cases[] = {
        { {}, 1, "--coders" },
        { { "--coders", "Ann" }, 2, "two coder names" },
        { { "--coders", "Ann,ann" }, 2, "different coders" },
        { { "--coders", "Ann,Ben", "--threshold", "0" }, 2, "threshold" },
        { { "--coders", "Ann,Ben", "--threshold", "abc" }, 2, "percentage" },
        { { "--coders", "Ann,Ben", "--in", "[NOPE]" }, 2, "Unknown document variable" },
        { { "--coders", "Ann,Ben", "--rights", "11111110111111111111" }, 2, "every coder" },
    };
    for (const Case& c : cases) {
        const TwvRun r = twv(QStringList { "agreement", p->wpj } + c.args);
        EXPECT_EQ(r.rc, c.rc) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
    }
}

// On the sample only the shape is checked: some documents compared, at least one code row, and the
// total row last.
TEST(TwvAgreement, SampleCodersAnnAndBen)
{
    QTemporaryDir dir;
    twtest::copySample(dir.path());
    const TwvRun r = twv({ "agreement", dir.filePath("Sample.wpj"), "--coders", "Ann,Ben", "--json" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    const QJsonObject o = json(r);
    EXPECT_GT(o["documents"].toInt(), 0);
    const QJsonArray rows = o["rows"].toArray();
    ASSERT_GT(rows.size(), 1);
    EXPECT_TRUE(rows.last().toObject()["code"].isNull());
}
