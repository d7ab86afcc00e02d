// Image documents: a 24-megapixel photograph with 200 coded areas, from the store to the first
// paint at fit zoom; one zoom step on the decoded picture; the union area of 10,000 rectangles.
#include "coding/AreaGeometry.h"
#include "coding/Codebook.h"
#include "coding/ImageDocument.h"
#include "coding/windows/TMMEditDlg.h"
#include "platform/dbf/DbfTable.h"
#include "platform/supstore/SupStore.h"
#include "platform/zip/ReaderArchive.h"
#include "store/Project.h"
#include "store/ProjectWriter.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// At 6000 × 4000 the RGB32 picture built by photo() takes 24,000,000 × 4 = 96,000,000 bytes before
// JPEG compression.
constexpr int kWidth = 6000;
constexpr int kHeight = 4000; // 24 megapixels
constexpr int kAreas = 200;
// The same key links the supplementary-store record, the image value text and the lookup in
// BM_StoreReadAndDecode.
constexpr qint32 kKey = 1000001;

// A photograph-like picture: smooth light, shapes and grain, so JPEG sizes are realistic.
QImage photo()
{
    QImage img(kWidth, kHeight, QImage::Format_RGB32);
    // A fixed seed makes the picture, and therefore the JPEG size and the stored MB counter, the
    // same on every run.
    QRandomGenerator rng(7);
    for (int y = 0; y < kHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < kWidth; ++x) {
            // Each channel is a gradient plus grain n from 0 to 23. For example, at x = 3000, y =
            // 2000 and n = 0 the pixel is (115, 130, 110).
            const int n = int(rng.bounded(24));
            line[x] = qRgb(std::min(255, 40 + x * 150 / kWidth + n), std::min(255, 70 + y * 120 / kHeight + n),
                std::min(255, 140 - y * 60 / kHeight + n));
        }
    }
    QPainter p(&img);
    // 300 ellipses of 50–749 by 50–549 pixels in random colours. Those that start near the right
    // or bottom edge are clipped by the painter.
    for (int i = 0; i < 300; ++i) {
        p.setBrush(QColor::fromHsv(int(rng.bounded(360)), 120 + int(rng.bounded(120)), 100 + int(rng.bounded(150))));
        p.setPen(Qt::NoPen);
        p.drawEllipse(int(rng.bounded(kWidth)), int(rng.bounded(kHeight)), 50 + int(rng.bounded(700)),
            50 + int(rng.bounded(500)));
    }
    return img;
}

// field stays -1 until the fixture has opened the project. storedBytes is the JPEG size, reported
// as storedMB.
struct Fixture {
    QTemporaryDir dir;
    QTemporaryDir temp;
    tw::store::Project project;
    tw::coding::Codebook codebook;
    int field = -1;
    qint64 storedBytes = 0;
};

// A project with one case whose image variable shows the photograph, stored as JPEG (as an
// imported photograph is kept) with 200 coded areas by two coders.
Fixture& fixture()
{
    // The lambda runs once, on the first call. The Fixture is created on the heap and every later
    // call returns the same one.
    static Fixture* f = [] {
        auto* f = new Fixture;
        tw::store::ProjectSpec spec;
        spec.baseName = QStringLiteral("Photo");
        tw::store::VariableSpec name;
        name.name = QStringLiteral("NAME");
        name.type = QStringLiteral("C");
        name.length = 20;
        tw::store::VariableSpec photoVar;
        photoVar.name = QStringLiteral("PHOTO");
        photoVar.type = QStringLiteral("G");
        photoVar.length = 4;
        spec.variables = { name, photoVar };
        // The single case, named Ann, starts with an empty PHOTO value; its memo is written
        // further down, once the image record exists.
        spec.cases = { { QStringLiteral("Ann"), QVariant() } };
        tw::store::CodebookLines cb;
        cb.addCategory(QStringLiteral("Scene"), 0);
        for (int i = 0; i < 20; ++i)
            cb.addCode(QStringLiteral("Code%1").arg(i), 1, QString(), i * 811 % 0xFFFFFF);
        spec.codebook = cb.lines();
        // Aborting here is deliberate: no benchmark can run without this project.
        if (!tw::store::writeProject(f->dir.path(), spec).ok)
            std::abort();

        QByteArray jpeg;
        {
            QBuffer buf(&jpeg);
            buf.open(QIODevice::WriteOnly);
            // Quality 85. The buffer goes out of scope before `jpeg` is read, so the encoded bytes
            // are complete by then.
            photo().save(&buf, "JPEG", 85);
        }
        QRandomGenerator rng(11);
        // The first line is the image value text for the key and size. The area lines follow it,
        // and together they form the record's info.
        QStringList info { tw::coding::imageValueText(kKey, kWidth, kHeight) };
        for (int i = 0; i < kAreas; ++i) {
            // l < 5100 and t < 3300, so the right edge is at most 5099 + 889 = 5988 and the bottom
            // edge at most 3299 + 679 = 3978. Every area therefore lies inside the 6000 × 4000
            // picture.
            const int l = int(rng.bounded(kWidth - 900)), t = int(rng.bounded(kHeight - 700));
            // Odd i goes to Ann and even i to Ben, giving 100 areas for each of the two coders.
            const QString coder = i % 2 ? QStringLiteral("Ann") : QStringLiteral("Ben");
            info << QStringLiteral("[%1,%2,%3,%4] Code%5:45000&%6%K%7\u00A6")
                        .arg(l)
                        .arg(t)
                        .arg(l + 40 + int(rng.bounded(850)))
                        .arg(t + 30 + int(rng.bounded(650)))
                        .arg(i % 20)
                        .arg(coder)
                        .arg(i, 11, 10, QLatin1Char('0'));
        }
        {
            tw::supstore::SupStore store;
            const QString wpj = f->dir.filePath(QStringLiteral("Photo.wpj"));
            if (!store.OpenSupDB(wpj, QStringLiteral("Ann")))
                std::abort();
            tw::supstore::MMRecord rec;
            rec.MMRandomKey = kKey;
            rec.MMType = tw::coding::MMJpeg;
            rec.MMContent = jpeg;
            // The info lines are joined with CRLF into the record's info text.
            rec.MMInfo = info.join(QStringLiteral("\r\n"));
            if (!store.appendImage(rec))
                std::abort();
            tw::dbf::Error err;
            auto table = tw::dbf::DbfTable::open(f->dir.filePath(QStringLiteral("Photo.dbf")), &err);
            // Only the first info line, the image value text, goes into the PHOTO memo of record
            // 1. The areas stay in the store record.
            if (!table || !table->writeMemo(1, table->fieldIndex(u"PHOTO"), info.first().toLatin1()).ok())
                std::abort();
        }
        f->storedBytes = jpeg.size();
        tw::store::OpenEnvironment env;
        env.tempFolder = f->temp.path();
        env.archivePassword = tw::zip::kDefaultArchivePassword;
        env.coderName = QStringLiteral("Ann");
        // The project is opened as Ann, the same coder that viewer() passes to setAccess.
        if (!f->project.OpenTheFile(f->dir.filePath(QStringLiteral("Photo.wpj")), env).ok)
            std::abort();
        f->project.finishOpen();
        f->codebook.LoadCode(f->project.dataFilePath());
        f->codebook.GetColorList();
        f->codebook.GetInvisibleList();
        // The PHOTO field index is kept so that every viewer can select that cell with setCurrent.
        f->field = f->project.table()->fieldIndex(u"PHOTO");
        return f;
    }();
    return *f;
}

// Every call creates a new dialog, but all of them share the one fixture project and codebook.
std::unique_ptr<tw::coding::TMMEditDlg> viewer()
{
    Fixture& f = fixture();
    auto v = std::make_unique<tw::coding::TMMEditDlg>();
    v->setProject(&f.project, &f.codebook);
    v->setAccess(QStringLiteral("11111111111111111111"), QStringLiteral("Ann"));
    v->setCurrent(1, f.field);
    v->resize(1200, 800);
    v->show();
    // Fit mode is switched on after show() and resize, so the dialog already has its 1200 × 800
    // size when it fits the picture.
    v->fitAction()->setChecked(true);
    return v;
}

// LoadMMFile (store read, decode, 24-bit picture, fit, margins) and the picture's first paint.
void BM_LoadToFirstPaintAtFit(benchmark::State& state)
{
    auto v = viewer();
    for (auto _ : state) {
        v->LoadMMFile();
        QImage shown = v->pictureView()->renderView();
        benchmark::DoNotOptimize(shown.bits());
        // The full decode that follows on a worker thread is not part of the first paint.
        state.PauseTiming();
        v->waitForFullPicture();
        state.ResumeTiming();
    }
    // One more untimed load after the loop, so that previewDenominator reports the state right
    // after a load.
    v->LoadMMFile();
    state.counters["previewDenominator"] = v->previewDenominator();
    v->waitForFullPicture();
    // This checks the result of the last load: full size 6000 × 4000 and all 200 areas in the
    // margin.
    if (!v->hasPicture() || v->cleanPicture().size() != QSize(kWidth, kHeight)
        || v->marginState().areas().size() != kAreas)
        state.SkipWithError("the picture or its areas did not load");
    state.counters["zoom"] = v->zoom();
    // Dividing by 1 << 20 gives mebibytes.
    state.counters["storedMB"] = double(fixture().storedBytes) / (1 << 20);
}
BENCHMARK(BM_LoadToFirstPaintAtFit)->Unit(benchmark::kMillisecond)->Iterations(5);

// The parts of the load: the store read and the decode into the 24-bit clean picture.
void BM_StoreReadAndDecode(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state) {
        const std::optional<tw::supstore::MMRecord> rec = f.project.supStore()->findImage(kKey);
        // The fixture appended exactly one record under kKey. Here it is decoded with default
        // options.
        tw::Result<QImage> img = tw::coding::decodePicture(rec->MMContent, rec->MMType, {});
        benchmark::DoNotOptimize(img->bits());
    }
}
BENCHMARK(BM_StoreReadAndDecode)->Unit(benchmark::kMillisecond)->Iterations(5);

// One "Zoom in" on the decoded picture: new size, margins laid out and drawn, the view painted.
void BM_ZoomStep(benchmark::State& state)
{
    auto v = viewer();
    v->LoadMMFile();
    v->waitForFullPicture();
    for (auto _ : state) {
        // The untimed reset to zoom 20 means that each timed ZoomInClick starts from the same
        // zoom, so the iterations are comparable.
        state.PauseTiming();
        v->AdjustZoom(20);
        state.ResumeTiming();
        v->ZoomInClick();
        QImage shown = v->pictureView()->renderView();
        benchmark::DoNotOptimize(shown.bits());
    }
    state.counters["zoom"] = v->zoom();
}
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMillisecond)->Iterations(20);

// The same at 100%, where the view samples the picture without smoothing.
void BM_ZoomStepTo100(benchmark::State& state)
{
    auto v = viewer();
    v->LoadMMFile();
    v->waitForFullPicture();
    for (auto _ : state) {
        state.PauseTiming();
        // This variant resets to 90 before each timed step, the case the comment above the
        // function describes.
        v->AdjustZoom(90);
        state.ResumeTiming();
        v->ZoomInClick();
        QImage shown = v->pictureView()->renderView();
        benchmark::DoNotOptimize(shown.bits());
    }
}
BENCHMARK(BM_ZoomStepTo100)->Unit(benchmark::kMillisecond)->Iterations(20);

// GetTotalArea over 10,000 overlapping area lines (parsing included).
void BM_TotalArea10000(benchmark::State& state)
{
    // Seed 3, with the bounded() calls in the same order, produces the same 10,000 rectangles as
    // BM_UnionOnly10000. The difference between the two timings is therefore the parsing.
    QRandomGenerator rng(3);
    // A first line of 1, 6000 and 4000, separated by tabs, comes ahead of the area lines.
    QStringList lines { QStringLiteral("1\t6000\t4000") };
    for (int i = 0; i < 10000; ++i) {
        // l < 5000 and t < 3000, and each side is 10–999 pixels long, so every rectangle lies
        // within 5998 × 3998.
        const int l = int(rng.bounded(5000)), t = int(rng.bounded(3000));
        lines << QStringLiteral("[%1,%2,%3,%4] Code%5:45000&Ann%K%6\u00A6")
                     .arg(l)
                     .arg(t)
                     .arg(l + 10 + int(rng.bounded(990)))
                     .arg(t + 10 + int(rng.bounded(990)))
                     .arg(i % 20)
                     .arg(i);
    }
    double kpixels = 0;
    for (auto _ : state) {
        // The first argument is an empty QString. The lines are re-parsed in every iteration.
        kpixels = tw::coding::GetTotalArea(QString(), lines);
        benchmark::DoNotOptimize(kpixels);
    }
    state.counters["kpixels"] = kpixels;
}
BENCHMARK(BM_TotalArea10000)->Unit(benchmark::kMillisecond);

// The union alone, on the rectangles already parsed.
void BM_UnionOnly10000(benchmark::State& state)
{
    QRandomGenerator rng(3);
    std::vector<tw::coding::AreaRect> rects;
    for (int i = 0; i < 10000; ++i) {
        const int l = int(rng.bounded(5000)), t = int(rng.bounded(3000));
        rects.push_back({ l, t, l + 10 + int(rng.bounded(990)), t + 10 + int(rng.bounded(990)) });
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(tw::coding::unionPixels(rects));
}
BENCHMARK(BM_UnionOnly10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is set only when none is given. It must be set before QApplication is
    // constructed, so the dialogs can be created and painted without a display.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
