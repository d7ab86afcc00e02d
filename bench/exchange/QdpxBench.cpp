// Export and import of a generated project of 10,000 cases with 100,000 codings in the REFI-QDA
// exchange format. Goal: 5 seconds or less each.
#include "platform/text/MemoryPolicy.h"
#include "platform/zip/ReaderArchive.h"
#include "projectgen/ProjectGen.h"
#include "store/Project.h"
#include "store/exchange/QdpxExport.h"
#include "store/exchange/QdpxImport.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// These two constants set the size of the generated corpus; the "codings" counter that each
// benchmark reports is the count the export or import actually handled.
constexpr int kCases = 10000;
constexpr int kCodingsPerDocument = 10;

// The generated project, written once for both benchmarks.
struct Corpus {
    // The project folder and the .qdpx file both live under this directory. QTemporaryDir removes
    // it when the static Corpus is destroyed at exit.
    QTemporaryDir dir;
    QString wpj;
    QString qdpx;
    // This stays false if writing the project fails, and then both benchmarks skip with an error.
    bool ok = false;

    Corpus()
    {
        tw::projectgen::CorpusOptions o;
        o.cases = kCases;
        o.codingsPerDocument = kCodingsPerDocument;
        o.paragraphsPerDocument = 8;
        tw::store::ProjectSpec spec = tw::projectgen::corpusProject(o);
        spec.baseName = QStringLiteral("Corpus");
        // The project is written under the subfolder "p". With baseName "Corpus", its project file
        // is the p/Corpus.wpj that is set below.
        const tw::store::ProjectWriteStatus w = tw::store::writeProject(dir.filePath(QStringLiteral("p")), spec);
        if (!w) {
            std::fprintf(stderr, "%s\n", qPrintable(w.error));
            return;
        }
        wpj = dir.filePath(QStringLiteral("p/Corpus.wpj"));
        // This only names the file. BM_ExportQdpx creates it, and BM_ImportQdpx checks that it
        // exists, so the import can run only after the export has run in the same process.
        qdpx = dir.filePath(QStringLiteral("Corpus.qdpx"));
        ok = true;
    }
};

// The function-local static is built on the first call and shared by both benchmarks, so the
// project is generated and written once per process.
Corpus& corpus()
{
    static Corpus c;
    return c;
}

// The project is opened read-only, with its temporary files in `temp`. finishOpen is called only
// after OpenTheFile reports success.
bool openProject(tw::store::Project& p, const QString& wpj, const QString& temp)
{
    tw::store::OpenEnvironment env;
    env.readOnly = true;
    env.tempFolder = temp;
    env.archivePassword = tw::zip::kDefaultArchivePassword;
    const bool ok = p.OpenTheFile(wpj, env).ok;
    if (ok)
        p.finishOpen();
    return ok;
}

void BM_ExportQdpx(benchmark::State& state)
{
    Corpus& c = corpus();
    QTemporaryDir temp;
    tw::store::Project p;
    // Because of short-circuiting, the project is not opened when the corpus could not be written.
    if (!c.ok || !openProject(p, c.wpj, temp.path())) {
        state.SkipWithError("cannot write or open the generated project");
        return;
    }
    tw::NullProgress progress;
    int codings = 0;
    // With Iterations(1) the body runs once. Any further iteration would overwrite the same
    // c.qdpx.
    for (auto _ : state) {
        const tw::Result<tw::exchange::ExportResult> r = tw::exchange::exportQdpx(p, c.qdpx, progress);
        if (!r) {
            state.SkipWithError(qPrintable(r.message()));
            return;
        }
        codings = r->figures.codings;
    }
    state.counters["codings"] = codings;
}
BENCHMARK(BM_ExportQdpx)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ImportQdpx(benchmark::State& state)
{
    Corpus& c = corpus();
    if (!c.ok || !QFileInfo::exists(c.qdpx)) {
        state.SkipWithError("run the export first");
        return;
    }
    tw::NullProgress progress;
    int n = 0, codings = 0;
    for (auto _ : state) {
        // The counter gives each iteration its own target folder: imported0, then imported1, and
        // so on.
        const QString target = c.dir.filePath(QStringLiteral("imported%1").arg(n++));
        const tw::Result<tw::exchange::ImportResult> r = tw::exchange::importQdpx(c.qdpx, target, {}, progress);
        if (!r) {
            state.SkipWithError(qPrintable(r.message()));
            return;
        }
        codings = r->figures.codings;
        // Deleting the imported project is excluded from the timing, and it keeps only one
        // imported copy on disk at a time.
        state.PauseTiming();
        QDir(target).removeRecursively();
        state.ResumeTiming();
    }
    state.counters["codings"] = codings;
}
BENCHMARK(BM_ImportQdpx)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    tw::keepFreedMemory(); // as the program does
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
