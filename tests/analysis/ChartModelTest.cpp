/*
 * Checks the chart-model helpers without drawing anything: how applyValueAxis sizes the value axis
 * and picks label formats, how chart points are built from a grid with an Others point, the
 * measure lists and their column mapping, the KRT file round trip with its refusals, and the rules
 * for adding an extension to a save name.
 */
#include "analysis/ChartModel.h"
#include "analysis/CodingFrequency.h"

#include <gtest/gtest.h>

using namespace tw::analysis;

TEST(ChartAxis, MaximumAndIncrementFollowTheAxisRules)
{
    // Each case pins the axis maximum, increment and label format that applyValueAxis derives from
    // a data maximum; the minimum is always expected to be 0.
    struct Case {
        double maximum;
        double axisMaximum;
        double increment;
        const char* format;
    } cases[] = {
        { 10, 11, 1, "#,##0.#" }, // not rounded at 10, increment round(1.1) = 1
        { 1.5, 1.65, 0.2, "#,##0.0" }, //
        { 3, 3.3, 0.5, "#,##0.0" }, //
        { 25, 28, 3, "#,##0.#" }, // round(27.5) = 28 (half to even), round(2.75) = 3
        { 0, 1, 0.2, "#,##0.0" }, // an empty chart keeps a drawable axis
    };
    for (const Case& c : cases) {
        ChartModel m;
        applyValueAxis(m, c.maximum);
        EXPECT_DOUBLE_EQ(m.valueAxis.maximum, c.axisMaximum) << c.maximum;
        EXPECT_DOUBLE_EQ(m.valueAxis.increment, c.increment) << c.maximum;
        EXPECT_EQ(m.valueAxis.labelFormat.toStdString(), c.format) << c.maximum;
        EXPECT_EQ(m.valueAxis.minimum, 0);
    }
    // A percent measure switches the label format to one ending in %.
    ChartModel pct;
    pct.measure = QStringLiteral("% of codes");
    applyValueAxis(pct, 45);
    EXPECT_EQ(pct.valueAxis.labelFormat, QStringLiteral("#,##0.#%"));
    // formatAxisLabel applies the pattern: grouping commas, "#" digits left out when zero (12.0
    // gives "12"), and "0" digits always shown (0.4 gives "0.4").
    EXPECT_EQ(formatAxisLabel(1234.5, "#,##0.#%"), QStringLiteral("1,234.5%"));
    EXPECT_EQ(formatAxisLabel(12.0, "#,##0.#"), QStringLiteral("12"));
    EXPECT_EQ(formatAxisLabel(0.4, "#,##0.0"), QStringLiteral("0.4"));
}

TEST(ChartPoints, SelectedRowsPercentCellsAndOthers)
{
    GridModel g;
    g.headers = { "Category", "Code", "Description", "Count", "% Codes" };
    // Row A's "12,5%" uses a decimal comma and must still read as 12.5; row B's empty cells read
    // as 0.
    g.rows = { { "\\", "A", "", "3", "12,5%" }, { "\\", "B", "", "", "" }, { "\\", "C", "", "5", "20.0%" } };
    double maximum = 0;
    const QList<ChartPoint> p
        = buildChartPoints(g, { 0, 1 }, ColPctCodes, true, { { "A" }, { "B1", "B2" }, { "C" } }, &maximum);
    ASSERT_EQ(p.size(), 3);
    EXPECT_EQ(p[0], (ChartPoint { "A", 12.5, { "A" } }));
    EXPECT_EQ(p[1], (ChartPoint { "B", 0, { "B1", "B2" } }));
    EXPECT_EQ(p[2].label, QStringLiteral("Others"));
    EXPECT_DOUBLE_EQ(p[2].value, 20.0);
    EXPECT_DOUBLE_EQ(maximum, 20.0);
    // With every row selected the "Others" bar is 0.
    const QList<ChartPoint> all = buildChartPoints(g, { 0, 1, 2 }, ColCount, true, {});
    EXPECT_EQ(all.last().value, 0);
}

TEST(ChartMeasures, ListsAndColumnMapping)
{
    const MeasureLists both = measureLists(true, true, true);
    EXPECT_EQ(both.pie, QStringList({ "Frequency", "No of Cases", "No of words", "No of pixels" }));
    EXPECT_EQ(both.bar.size(), 8);
    // Index i of the bar list maps to these grid columns. In the second call columns 7 and 8 drop
    // out, and the later indices shift down.
    const int expectedBoth[] = { 3, 5, 7, 9, 4, 6, 8, 10 };
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(measureColumn(i, true, true), expectedBoth[i]) << i;
    const int imagesOnly[] = { 3, 5, 9, 4, 6, 10 };
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(measureColumn(i, false, true), imagesOnly[i]) << i;
    EXPECT_EQ(measureLists(false, false, false).bar.size(), 6);
    EXPECT_EQ(piePositionForBar(1, 6), 1);
    EXPECT_EQ(piePositionForBar(4, 6), 1);
}

TEST(ChartFile, KrtReadsBackExactlyAndDamagedFilesAreRefused)
{
    ChartModel m;
    m.kind = ChartKind::Pie;
    m.measure = QStringLiteral("% of cases");
    // 0.1 + 0.2 and 1e-300 check that doubles round trip exactly; the accented name checks text
    // encoding.
    m.points = { { "Caf\u00e9", 0.1 + 0.2, { "A", "B" } }, { "Others", 1e-300, {} } };
    applyValueAxis(m, 0.3);
    applyMeasureTitles(m);
    m.title.font = QStringLiteral("Arial,14,-1,5,700,0,0,0,0,0");
    m.view3d.on = true;
    m.view3d.rotation = 355;
    m.verticalLabels = true;
    const auto back = readChartFile(writeChartFile(m));
    ASSERT_TRUE(back) << back.message().toStdString();
    EXPECT_EQ(*back, m);

    const QByteArray good = writeChartFile(m);
    QByteArray wrongType = good;
    // The JSON stores chartKind as the number 2 for a pie. Turning it into a string, or into 9,
    // must be refused as damaged, just like non-JSON, a truncated file, an array or an object of
    // another kind.
    wrongType.replace("\"chartKind\": 2", "\"chartKind\": \"pie\"");
    QByteArray outOfRange = good;
    outOfRange.replace("\"chartKind\": 2", "\"chartKind\": 9");
    for (const QByteArray& bad : { QByteArray("not json"), good.left(good.size() / 2), QByteArray("[]"),
             QByteArray("{\"kind\":\"other\"}"), wrongType, outOfRange }) {
        const auto r = readChartFile(bad);
        EXPECT_FALSE(r);
        EXPECT_TRUE(r.message().contains("damaged"));
    }
}

TEST(ChartFile, SaveNameGetsTheFilterExtensionOnlyWhenItHasNone)
{
    EXPECT_EQ(chartFileName("chart1", ChartFormat::Bmp), QStringLiteral("chart1.bmp"));
    EXPECT_EQ(chartFileName("chart1.png", ChartFormat::Bmp), QStringLiteral("chart1.png"));
    // The dot in the directory name does not count as an extension, so ".krt" is still appended.
    EXPECT_EQ(chartFileName("/a.b/chart", ChartFormat::Krt), QStringLiteral("/a.b/chart.krt"));
    // Extension lookup ignores letter case; an unknown extension gives an empty result.
    EXPECT_EQ(chartFormatForExtension("JPEG"), ChartFormat::Jpeg);
    EXPECT_FALSE(chartFormatForExtension("gif"));
}
