/*
 * Exercises chart drawing and saving end to end. Sample models go through writeChartFile into each
 * format. The results are read back with Qt, by walking metafile records byte by byte, or by
 * external tools (wmf2svg, emf2svg-conv, xmllint, pdfinfo, pdftotext) started through runReader.
 * Further tests pin pie label spreading, the legend and axis label choices of ChartCanvas, the
 * colour sequence, the twv chart command with its refusals, and the save-dialog filters. The chart
 * command is registered during static initialisation, so twv runs it inside the test process.
 */
#include "analysis/windows/ChartDraw.h"
#include "TestSupport.h"
#include "analysis/GridExport.h"
#include "analysis/windows/TBarChartDlg.h"
#include "widgets/TableSaveDialog.h"

#include "ChartCommand.h"
#include "cli/TwvRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtCharts/QBarCategoryAxis>
#include <QtEndian>

using namespace tw::analysis;

namespace {

// `chart` runs here, in the test, as twv-chart runs it.
const bool kChartLinked = (twcli::setChartCommand(twcli::runChart), true);

// Starts an external program and returns its standard output. It allows 10 seconds to start and 60
// to finish. A failed start, a crash or a nonzero exit is recorded as a test failure, but whatever
// output exists is still returned, so the caller's own expectations run and show what came back.
QByteArray runReader(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(10000)) {
        ADD_FAILURE() << "cannot start " << program.toStdString();
        return {};
    }
    p.waitForFinished(60000);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

// Builds the three-point model used throughout. The third point carries two codes under one label,
// and the value axis is sized for 12, the largest value, before titles are derived from the
// measure.
ChartModel sampleModel(ChartKind kind, bool view3d = false)
{
    ChartModel m;
    m.kind = kind;
    m.measure = QStringLiteral("Frequency");
    m.points = { { "Anger", 12, { "Anger" } }, { "Joy", 7, { "Joy" } }, { "Feelings", 3, { "Fear", "Worry" } } };
    applyValueAxis(m, 12);
    applyMeasureTitles(m);
    m.view3d.on = view3d;
    return m;
}

// Share of pixels that are neither white nor transparent: a drawn chart has plenty.
double inkShare(const QImage& image)
{
    // Samples every second pixel in both directions. A pixel counts as ink when it is not fully
    // transparent and any channel is below 200. For 800 by 600 that is 400 × 300 = 120000 samples,
    // so a share above 0.02 needs more than 2400 inked samples.
    qint64 ink = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) {
            const QRgb c = image.pixel(x, y);
            if (qAlpha(c) > 0 && (qRed(c) < 200 || qGreen(c) < 200 || qBlue(c) < 200))
                ++ink;
        }
    return double(ink) / ((image.height() / 2) * (image.width() / 2));
}

} // namespace

TEST(ChartPictures, BitmapsReadBackWithQtAndShowTheBars)
{
    QTemporaryDir dir;
    // Each tuple gives the format written, the file name and the reader format passed to
    // QImage::load, so a file written with the wrong encoding fails to load.
    for (const auto& [format, name, kind] : { std::tuple { ChartFormat::Png, "c.png", "png" },
             std::tuple { ChartFormat::Bmp, "c.bmp", "bmp" }, std::tuple { ChartFormat::Jpeg, "c.jpg", "jpeg" } }) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(writeChartFile(sampleModel(ChartKind::VerticalBars), format, path)) << name;
        QImage back;
        ASSERT_TRUE(back.load(path, kind)) << name;
        // Every bitmap format is expected at 800 by 600.
        EXPECT_EQ(back.size(), QSize(800, 600));
        EXPECT_GT(inkShare(back), 0.02) << name;
    }
    // The 3-D look and the pie draw too, and differently from the flat bars.
    const QString flat = dir.filePath("flat.png"), deep = dir.filePath("deep.png"), pie = dir.filePath("pie.png");
    ASSERT_TRUE(writeChartFile(sampleModel(ChartKind::VerticalBars), ChartFormat::Png, flat));
    ASSERT_TRUE(writeChartFile(sampleModel(ChartKind::VerticalBars, true), ChartFormat::Png, deep));
    ASSERT_TRUE(writeChartFile(sampleModel(ChartKind::Pie, true), ChartFormat::Png, pie));
    // The 3-D model must give a PNG that differs from the flat one; equal images would mean the
    // view3d flag had no effect.
    EXPECT_NE(QImage(flat), QImage(deep));
    EXPECT_GT(inkShare(QImage(pie)), 0.05);
}

namespace {

// The record types of an enhanced metafile, in order.
std::vector<quint32> emfRecordTypes(const QByteArray& emf)
{
    std::vector<quint32> types;
    // Each EMF record starts with a little-endian type and a size in bytes. The walk stops at a
    // size below the 8 header bytes or not a multiple of 4, since stepping by it would stall or
    // lose alignment; a damaged file therefore yields a short list rather than an endless loop.
    for (qsizetype at = 0; at + 8 <= emf.size();) {
        const quint32 type = qFromLittleEndian<quint32>(emf.constData() + at);
        const quint32 size = qFromLittleEndian<quint32>(emf.constData() + at + 4);
        types.push_back(type);
        if (size < 8 || size % 4)
            break;
        at += size;
    }
    return types;
}

// The functions of a placeable Windows metafile's records, in order.
std::vector<quint16> wmfRecordFunctions(const QByteArray& wmf)
{
    std::vector<quint16> functions;
    // Records begin after the placeable header and the standard metafile header. Each holds its
    // size in 16-bit words followed by the function number, hence the step of words × 2 bytes. A
    // size under 3 words cannot even hold those two fields, so it ends the walk.
    for (qsizetype at = 22 + 18; at + 6 <= wmf.size();) {
        const quint32 words = qFromLittleEndian<quint32>(wmf.constData() + at);
        functions.push_back(qFromLittleEndian<quint16>(wmf.constData() + at + 4));
        if (words < 3)
            break;
        at += qsizetype(words) * 2;
    }
    return functions;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // An unreadable file yields empty bytes, which the record walkers turn into an empty list that
    // the callers' ASSERT_FALSE(empty) catches.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool has(const auto& list, auto value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

TEST(ChartPictures, MetafilesAreVectorDrawingsThatLibwmfAndEmf2svgReadBack)
{
    QTemporaryDir dir;
    // Both converters are optional. Without them the record checks still run and the test ends as
    // skipped instead of passed.
    const bool readers = !QStandardPaths::findExecutable("wmf2svg").isEmpty()
        && !QStandardPaths::findExecutable("emf2svg-conv").isEmpty();
    for (ChartKind kind : { ChartKind::HorizontalBars, ChartKind::Pie }) {
        SCOPED_TRACE(int(kind));
        const QString wmf = dir.filePath("c.wmf"), emf = dir.filePath("c.emf");
        ASSERT_TRUE(writeChartFile(sampleModel(kind), ChartFormat::Wmf, wmf));
        ASSERT_TRUE(writeChartFile(sampleModel(kind), ChartFormat::Emf, emf));

        // Paths, brushes, a font and text runs; no picture.
        const std::vector<quint32> emfTypes = emfRecordTypes(fileBytes(emf));
        ASSERT_FALSE(emfTypes.empty());
        EXPECT_EQ(emfTypes.front(), 1u); // EMR_HEADER
        EXPECT_EQ(emfTypes.back(), 14u); // EMR_EOF
        for (quint32 type : { 59u, 60u, 39u, 38u, 82u, 84u }) // path, brush, pen, font, text
            EXPECT_TRUE(has(emfTypes, type)) << type;
        EXPECT_FALSE(has(emfTypes, 81u)); // EMR_STRETCHDIBITS
        const std::vector<quint16> wmfFunctions = wmfRecordFunctions(fileBytes(wmf));
        ASSERT_FALSE(wmfFunctions.empty());
        EXPECT_EQ(wmfFunctions.back(), 0u); // META_EOF
        for (quint16 f : { 0x0538, 0x02FC, 0x02FA, 0x02FB, 0x0A32 }) // polygons, brush, pen, font, text
            EXPECT_TRUE(has(wmfFunctions, f)) << f;
        EXPECT_FALSE(has(wmfFunctions, quint16(0x0F43))); // META_STRETCHDIB

        // The readers turn them into drawings with the chart's words.
        if (!readers)
            continue;
        const QString wmfSvg = dir.filePath("wmf.svg"), emfSvg = dir.filePath("emf.svg");
        // A failed conversion is reported by runReader; the SVG checks below then see empty bytes
        // and fail as well.
        runReader("wmf2svg", { "-o", wmfSvg, wmf });
        runReader("emf2svg-conv", { "-i", emf, "-o", emfSvg });
        for (const QString& svg : { wmfSvg, emfSvg }) {
            const QByteArray bytes = fileBytes(svg);
            EXPECT_FALSE(bytes.contains("<image")) << svg.toStdString();
            EXPECT_TRUE(bytes.contains("<path") || bytes.contains("<polygon")) << bytes.left(400).toStdString();
            // Text runs come back as text (one element per character from libwmf).
            QString words = QString::fromUtf8(bytes);
            // CDATA wrappers, tags and all whitespace are stripped, so text written as one element
            // per character joins back into whole words such as "Anger".
            words.remove(QStringLiteral("<![CDATA[")).remove(QStringLiteral("]]>"));
            words.remove(QRegularExpression("<[^>]*>")).remove(QRegularExpression("\\s"));
            EXPECT_TRUE(words.contains("Anger")) << svg.toStdString();
        }
    }
    // The skip comes after every record check, so failures found above still fail the test when
    // the converters are missing.
    if (!readers)
        GTEST_SKIP() << "wmf2svg or emf2svg-conv is not installed: the records were checked, not read back";
}

TEST(ChartPictures, APictureAloneStaysOneBitmapRecord)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // A plain picture wrapped as EMF must give exactly this record sequence: header first,
    // end-of-file last, and 81, the bitmap record named in the metafile test above, among them.
    // The WMF wrapper must likewise contain its bitmap function.
    const std::vector<quint32> types = emfRecordTypes(enhancedMetafile(picture));
    EXPECT_EQ(types, (std::vector<quint32> { 1, 18, 22, 81, 37, 37, 37, 14 }));
    EXPECT_TRUE(has(wmfRecordFunctions(placeableWmf(picture)), quint16(0x0F43)));
}

// One parameter set: the wished label tops, and whether placePieLabels should report that every
// label fits.
struct LabelCase {
    std::vector<double> wishedTops; // label tops before spreading, all on the right
    bool fits;
};

class PieLabelPlacement : public ::testing::TestWithParam<LabelCase> { };

TEST_P(PieLabelPlacement, LabelsNeverOverlap)
{
    const LabelCase& c = GetParam();
    std::vector<PieLabel> labels;
    for (double top : c.wishedTops)
        labels.push_back({ 0, "x", {}, true, QRectF(10, top, 50, 12) });
    // In a 100-high area, ten 12-high labels need 120, so the last case cannot fit and must return
    // false. The loop below still requires that no two boxes intersect, in that case too.
    EXPECT_EQ(placePieLabels(labels, QRectF(0, 0, 100, 100)), c.fits);
    for (size_t i = 0; i < labels.size(); ++i)
        for (size_t k = i + 1; k < labels.size(); ++k)
            EXPECT_FALSE(labels[i].box.intersects(labels[k].box)) << i << " " << k;
}

// The cases are: tops already apart, four tops one apart that must be pushed apart, three at 88
// whose boxes reach the bottom edge at 100, and ten at 0 that overflow.
INSTANTIATE_TEST_SUITE_P(Examples, PieLabelPlacement,
    ::testing::Values(LabelCase { { 10, 40, 70 }, true }, LabelCase { { 40, 41, 42, 43 }, true },
        LabelCase { { 88, 88, 88 }, true }, LabelCase { { 0, 0, 0, 0, 0, 0, 0, 0, 0, 0 }, false }));

TEST(ChartCanvasLabels, SmallSlicesGoToALegendAndLongBarNamesTurn)
{
    ChartModel pie = sampleModel(ChartKind::Pie);
    ChartCanvas canvas;
    canvas.resize(800, 600);
    canvas.setModel(pie);
    // Three slices fit as labels, so no legend is shown; ninety equal slices of 1 switch to the
    // legend on the next setModel.
    EXPECT_FALSE(canvas.pieLegendShown());
    pie.points.clear();
    for (int i = 0; i < 90; ++i)
        pie.points.append({ QStringLiteral("Shift work %1").arg(i), 1, {} });
    canvas.setModel(pie);
    EXPECT_TRUE(canvas.pieLegendShown());

    ChartModel bars = sampleModel(ChartKind::VerticalBars);
    for (ChartPoint& p : bars.points)
        p.label = QStringLiteral("A rather long code name ") + p.label;
    for (int i = 0; i < 12; ++i)
        bars.points.append({ QStringLiteral("Job loss and the family %1").arg(i), 2, {} });
    // Long names across fifteen bars turn the category labels. Setting the short sample model
    // again must bring the angle back to 0, so the angle is decided anew on each setModel.
    canvas.setModel(bars);
    auto* axis = qobject_cast<QBarCategoryAxis*>(canvas.chart()->axes(Qt::Horizontal).constFirst());
    ASSERT_TRUE(axis);
    EXPECT_NE(axis->labelsAngle(), 0);
    canvas.setModel(sampleModel(ChartKind::VerticalBars));
    axis = qobject_cast<QBarCategoryAxis*>(canvas.chart()->axes(Qt::Horizontal).constFirst());
    EXPECT_EQ(axis->labelsAngle(), 0);

    // Horizontal bars: a long name wraps at its blanks, a short one stays; none is cut.
    ChartModel rows = sampleModel(ChartKind::HorizontalBars);
    // The long name forces a wrap, written as <br>. Because the names are rich text, the ampersand
    // must come out escaped as &amp;.
    rows.points[0].label = QStringLiteral("Worries about money at the end of every month & more");
    canvas.setModel(rows);
    axis = qobject_cast<QBarCategoryAxis*>(canvas.chart()->axes(Qt::Vertical).constFirst());
    ASSERT_TRUE(axis);
    EXPECT_FALSE(axis->truncateLabels());
    const QStringList names = axis->categories();
    ASSERT_EQ(names.size(), 3);
    EXPECT_TRUE(names[0].contains("<br>")) << names[0].toStdString();
    EXPECT_TRUE(names[0].contains("&amp; more")) << names[0].toStdString();
    EXPECT_EQ(names[1], "Joy");
}

TEST(ChartColours, NeighboursDifferAndTheFirstIsNotRed)
{
    // Consecutive indices from 0 to 30 must give different colours, so adjacent bars or slices
    // stay apart.
    for (int i = 0; i < 30; ++i)
        EXPECT_NE(chartColour(i), chartColour(i + 1)) << i;
    EXPECT_EQ(chartColour(0), QColor(0x0072b2));
}

TEST(ChartPictures, SvgAndPdfParse)
{
    QTemporaryDir dir;
    const QString svg = dir.filePath("c.svg"), pdf = dir.filePath("c.pdf");
    ASSERT_TRUE(writeChartFile(sampleModel(ChartKind::Pie), ChartFormat::Svg, svg));
    ASSERT_TRUE(writeChartFile(sampleModel(ChartKind::VerticalBars), ChartFormat::Pdf, pdf));
    runReader("xmllint", { "--noout", svg });
    const QString texts = QString::fromUtf8(runReader("xmllint", { "--xpath", "string(/*)", svg }));
    EXPECT_TRUE(texts.contains("Anger")) << texts.toStdString();
    const QString info = QString::fromUtf8(runReader("pdfinfo", { pdf }));
    // The pattern requires exactly one page.
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+1\\n"))) << info.toStdString();
    const QString words = QString::fromUtf8(runReader("pdftotext", { pdf, "-" }));
    EXPECT_TRUE(words.contains("Distribution of keywords (Frequency)")) << words.toStdString();
}

TEST(ChartPictures, KrtWrittenByTheSaveServiceReadsBackExactly)
{
    QTemporaryDir dir;
    const QString krt = dir.filePath("c.krt");
    const ChartModel m = sampleModel(ChartKind::HorizontalBars, true);
    ASSERT_TRUE(writeChartFile(m, ChartFormat::Krt, krt));
    QFile f(krt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto back = readChartFile(f.readAll());
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, m);
}

TEST(TwvChart, DrawsTheSampleFrequenciesWithoutADisplay)
{
    QTemporaryDir dir;
    // copySample puts the sample project into the temporary directory and returns the path that is
    // passed to chart as the project.
    const QString wpj = twtest::copySample(dir.path());
    const QString png = dir.filePath("freq.png");
    TwvRun r = twv({ "chart", wpj, "--type", "bar", "-o", png });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    QImage image(png);
    ASSERT_FALSE(image.isNull());
    EXPECT_GT(inkShare(image), 0.02);

    // The 3-D look drawn by the same code.
    const QString deep = dir.filePath("freq3d.png");
    r = twv({ "chart", wpj, "--type", "bar", "--3d", "-o", deep });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    // The same data drawn with --3d must differ from the flat PNG.
    EXPECT_NE(QImage(deep), image);

    const QString wmf = dir.filePath("pixels.WMF");
    r = twv({ "chart", wpj, "--type", "hbar", "--measure", "kpixels", "-o", wmf });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    // The file must exist under exactly the name given, upper-case extension included, with
    // nothing appended.
    EXPECT_TRUE(QFile::exists(wmf)); // exactly the name given

    const QString krt = dir.filePath("pie.krt");
    r = twv({ "chart", wpj, "--type", "pie", "--measure", "cases", "-o", krt });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    QFile f(krt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto back = readChartFile(f.readAll());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->kind, ChartKind::Pie);
    // The cases measure is stored under its display name "No of Cases", the same entry checked in
    // the pie list in ChartModelTest.
    EXPECT_EQ(back->measure, QStringLiteral("No of Cases"));
    EXPECT_GT(back->points.size(), 3);

    struct Refused {
        QStringList args;
        int rc;
    } refused[] = {
        { { "--type", "donut", "-o", png }, 1 },
        { { "--measure", "area", "-o", png }, 1 },
        { { "-o", dir.filePath("x.gif") }, 1 },
        { { "--type", "bar" }, 1 },
        { { "--in", "[TEXT1]", "--measure", "kpixels", "-o", png }, 2 },
        { { "--codes", "[Nope]", "-o", png }, 2 },
    };
    // Exit code 1 covers an unknown type or measure, an unsupported extension and a missing -o.
    // Exit code 2 covers the --in and --codes cases. Every refusal must also write a message.
    for (const Refused& c : refused) {
        const TwvRun x = twv(QStringList { "chart", wpj } + c.args);
        EXPECT_EQ(x.rc, c.rc) << c.args.join(' ').toStdString() << " " << x.err.toStdString();
        EXPECT_FALSE(x.err.isEmpty());
    }
}

TEST(SaveFilters, OnePatternPerItemAndItIsTheExtensionWritten)
{
    // A filter must be a name followed by exactly one parenthesised lower-case "*.ext" pattern.
    // The captured extension is compared with the one the writers append.
    const QRegularExpression onePattern("^[^()]+ \\(\\*\\.([a-z]+)\\)$");
    const QStringList charts = chartSaveFilters();
    ASSERT_EQ(charts.size(), 8);
    for (int i = 0; i < charts.size(); ++i) {
        const QRegularExpressionMatch m = onePattern.match(charts[i]);
        ASSERT_TRUE(m.hasMatch()) << charts[i].toStdString();
        // ChartFormat(i + 1) ties the filter order to the enum values counted from 1, so the two
        // orders must stay matched.
        EXPECT_EQ(chartFileName("chart", ChartFormat(i + 1)), "chart." + m.captured(1)) << charts[i].toStdString();
    }
    const QStringList tables = tableSaveFilters();
    ASSERT_EQ(tables.size(), 8);
    for (int i = 0; i < tables.size(); ++i) {
        const QRegularExpressionMatch m = onePattern.match(tables[i]);
        ASSERT_TRUE(m.hasMatch()) << tables[i].toStdString();
        const TableFormat format = TableFormat(i + 1);
        if (format != TableFormat::Word) // written under the name as typed
            EXPECT_EQ(resolveTableTarget("table", format).fileName, "table." + m.captured(1))
                << tables[i].toStdString();
    }
    // The fourth table filter is the Excel workbook.
    EXPECT_EQ(tables[3], "Excel workbook (*.xlsx)");
}
