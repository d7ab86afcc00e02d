#include "analysis/windows/ChartDraw.h"
#include "TestSupport.h"

#include "ChartCommand.h"
#include "cli/TwvRun.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace tw::analysis;

namespace {

// `chart` runs here, in the test, as twv-chart runs it.
const bool kChartLinked = (twcli::setChartCommand(twcli::runChart), true);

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
    for (const auto& [format, name, kind] : { std::tuple { ChartFormat::Png, "c.png", "png" },
             std::tuple { ChartFormat::Bmp, "c.bmp", "bmp" }, std::tuple { ChartFormat::Jpeg, "c.jpg", "jpeg" } }) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        ASSERT_TRUE(writeChartFile(sampleModel(ChartKind::VerticalBars), format, path)) << name;
        QImage back;
        ASSERT_TRUE(back.load(path, kind)) << name;
        EXPECT_EQ(back.size(), QSize(800, 600));
        EXPECT_GT(inkShare(back), 0.02) << name;
    }
    // The 3-D look and the pie draw too, and differently from the flat bars.
    const QString flat = dir.filePath("flat.png"), deep = dir.filePath("deep.png"), pie = dir.filePath("pie.png");
    ASSERT_TRUE(writeChartFile(sampleModel(ChartKind::VerticalBars), ChartFormat::Png, flat));
    ASSERT_TRUE(writeChartFile(sampleModel(ChartKind::VerticalBars, true), ChartFormat::Png, deep));
    ASSERT_TRUE(writeChartFile(sampleModel(ChartKind::Pie, true), ChartFormat::Png, pie));
    EXPECT_NE(QImage(flat), QImage(deep));
    EXPECT_GT(inkShare(QImage(pie)), 0.05);
}

TEST(ChartPictures, MetafilesReadBackWithLibwmfAndEmf2svg)
{
    QTemporaryDir dir;
    const QString wmf = dir.filePath("c.wmf"), emf = dir.filePath("c.emf");
    ASSERT_TRUE(writeChartFile(sampleModel(ChartKind::HorizontalBars), ChartFormat::Wmf, wmf));
    ASSERT_TRUE(writeChartFile(sampleModel(ChartKind::HorizontalBars), ChartFormat::Emf, emf));
    const QString wmfSvg = dir.filePath("wmf.svg");
    runReader("wmf2svg", { "-o", wmfSvg, wmf });
    QFile a(wmfSvg);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly));
    const QByteArray fromWmf = a.readAll();
    EXPECT_TRUE(fromWmf.contains("<image")) << fromWmf.left(400).toStdString();
    // libwmf hands the metafile's bitmap out as a PNG beside the SVG: the whole chart.
    const QRegularExpressionMatch href
        = QRegularExpression("xlink:href=\"([^\"]+)\"").match(QString::fromUtf8(fromWmf));
    ASSERT_TRUE(href.hasMatch());
    const QImage picture(href.captured(1));
    EXPECT_EQ(picture.size(), QSize(800, 600));
    EXPECT_GT(inkShare(picture), 0.02);

    const QString emfSvg = dir.filePath("emf.svg");
    runReader("emf2svg-conv", { "-i", emf, "-o", emfSvg });
    QFile b(emfSvg);
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    const QByteArray fromEmf = b.readAll();
    EXPECT_TRUE(fromEmf.contains("<image") || fromEmf.contains("data:image")) << fromEmf.left(400).toStdString();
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
    EXPECT_NE(QImage(deep), image);

    const QString wmf = dir.filePath("pixels.WMF");
    r = twv({ "chart", wpj, "--type", "hbar", "--measure", "kpixels", "-o", wmf });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    EXPECT_TRUE(QFile::exists(wmf)); // exactly the name given

    const QString krt = dir.filePath("pie.krt");
    r = twv({ "chart", wpj, "--type", "pie", "--measure", "cases", "-o", krt });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    QFile f(krt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const auto back = readChartFile(f.readAll());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->kind, ChartKind::Pie);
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
    for (const Refused& c : refused) {
        const TwvRun x = twv(QStringList { "chart", wpj } + c.args);
        EXPECT_EQ(x.rc, c.rc) << c.args.join(' ').toStdString() << " " << x.err.toStdString();
        EXPECT_FALSE(x.err.isEmpty());
    }
}
