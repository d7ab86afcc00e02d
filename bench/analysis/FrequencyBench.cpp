// Coding frequency with words over a generated project of 100,000 codings (10,000 cases, one
// document of 20 paragraphs and 10 codings each): the project is opened fresh for each run, as
// the dialog finds it, and every case of the case list is counted.
#include "analysis/CodingFrequency.h"
#include "coding/Codebook.h"
#include "projectgen/ProjectGen.h"
#include "store/CaseList.h"
#include "store/Project.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

QTemporaryDir& corpus()
{
    // Both statics are set on the first call only. The lambda writes the corpus once, and qFatal
    // ends the process if writing fails, so callers can count on Corpus.wpj existing.
    static QTemporaryDir dir;
    static const bool written = [] {
        tw::projectgen::CorpusOptions o;
        o.cases = 10000;
        o.paragraphsPerDocument = 20;
        o.codingsPerDocument = 10;
        const auto s = tw::projectgen::writeProject(dir.path(), tw::projectgen::corpusProject(o));
        if (!s)
            qFatal("corpus: %s", qPrintable(s.error));
        return true;
    }();
    (void)written;
    return dir;
}

void BM_FrequencyWithWords(benchmark::State& state)
{
    const QString wpj = corpus().filePath(QStringLiteral("Corpus.wpj"));
    qint64 codings = 0;
    for (auto _ : state) {
        // The project, codebook and case list are created inside the timing loop, so each measured
        // run includes opening and loading, not only the counting.
        tw::store::Project project;
        tw::store::OpenEnvironment env;
        env.readOnly = true;
        if (!project.OpenTheFile(wpj, env).ok) {
            state.SkipWithError("cannot open the corpus");
            return;
        }
        tw::coding::Codebook codebook;
        codebook.LoadCode(project.dataFilePath());
        tw::store::CaseList list(project);
        // LoadRecordList(0) supplies the case numbers that are counted.
        const std::vector<int> cases = list.LoadRecordList(0).cases;
        tw::analysis::FrequencyOptions o;
        o.variables = { QStringLiteral("TEXT1") };
        o.access = { project.rights(), QString() };
        tw::NullProgress progress;
        const auto r = tw::analysis::computeCodingFrequency(project, codebook, cases, o, progress);
        // The grid is built from the result inside the loop, so turning counts into table rows is
        // part of the measured time.
        const auto grid = tw::analysis::frequencyGrid(*r, o);
        benchmark::DoNotOptimize(grid);
        // Keeps the segment total of the last iteration for the counter.
        codings = r->totalSegments;
    }
    state.counters["codings"] = double(codings);
}
BENCHMARK(BM_FrequencyWithWords)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // The application object is created before the benchmarks and lives until they finish.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
