// Coder agreement: two coders over 10,000 documents holding 100,000 codings.
//   BM_CompareCodersOnProject: the whole walk over a generated project (tables, RTF, codings,
//                              counting); the goal is 1 second or less.
//   BM_AgreementCounter:       the counting alone, on codings already in memory.
#include "analysis/CoderAgreement.h"
#include "coding/Codebook.h"
#include "coding/MarkerName.h"
#include "projectgen/ProjectGen.h"
#include "store/Project.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Together with kCodingsPerDocument this gives the 100,000 codings that BM_CompareCodersOnProject
// reports as its "codings" counter.
constexpr int kDocuments = 10000;
constexpr int kCodingsPerDocument = 10;

// Writes and opens the generated corpus once. Members are destroyed in reverse order, so the
// project and codebook go before dir removes the folder. ok stays false if writing or opening
// fails, and the benchmark then skips instead of comparing an empty case list.
struct CorpusOnDisk {
    QTemporaryDir dir;
    tw::store::Project project;
    tw::coding::Codebook codebook;
    std::vector<int> cases;
    bool ok = false;
    CorpusOnDisk()
    {
        tw::projectgen::CorpusOptions o;
        o.cases = kDocuments;
        o.paragraphsPerDocument = 6;
        o.codingsPerDocument = kCodingsPerDocument;
        if (!tw::projectgen::writeProject(dir.path(), tw::projectgen::corpusProject(o)))
            return;
        tw::store::OpenEnvironment env;
        env.tempFolder = dir.path();
        env.readOnly = true;
        if (!project.OpenTheFile(dir.filePath(QStringLiteral("Corpus.wpj")), env).ok)
            return;
        project.finishOpen();
        codebook.LoadCode(project.dataFilePath());
        // Case numbers are the table's record numbers, which run from 1 to recordCount.
        for (int i = 1; i <= project.table()->recordCount(); ++i)
            cases.push_back(i);
        ok = true;
    }
};

void BM_CompareCodersOnProject(benchmark::State& state)
{
    // The static is built on the first call, before the timing loop, so generating and opening the
    // project is not measured and the three iterations share it.
    static CorpusOnDisk corpus;
    if (!corpus.ok) {
        state.SkipWithError("the corpus project could not be written");
        return;
    }
    tw::analysis::AgreementOptions options;
    options.firstCoder = QStringLiteral("Ann");
    options.secondCoder = QStringLiteral("Ben");
    int documents = 0;
    for (auto _ : state) {
        tw::NullProgress progress;
        auto r = tw::analysis::CompareCoders(corpus.project, corpus.cases, options, &corpus.codebook, progress);
        // An empty result from CompareCoders is recorded as -1 documents, so the counter shows the
        // failure instead of hiding it.
        documents = r ? r->documents : -1;
        benchmark::DoNotOptimize(documents);
    }
    state.counters["documents compared"] = documents;
    state.counters["codings"] = kDocuments * kCodingsPerDocument;
}
BENCHMARK(BM_CompareCodersOnProject)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_AgreementCounter(benchmark::State& state)
{
    // Documents of 2,000 characters, ten codings each over six codes, coders alternating.
    const QString coders[2] = { QStringLiteral("Ann"), QStringLiteral("Ben") };
    std::vector<QList<tw::coding::Coding>> docs(kDocuments);
    unsigned seed = 7;
    // Linear congruential generator with a fixed seed, so every run builds the same codings. It
    // drops the low 8 bits, then reduces to 0..bound-1; for example, next(6) picks one of six
    // codes.
    auto next = [&seed](int bound) {
        seed = seed * 1103515245u + 12345u;
        return int((seed >> 8) % unsigned(bound));
    };
    for (int d = 0; d < kDocuments; ++d)
        for (int k = 0; k < kCodingsPerDocument; ++k) {
            tw::coding::Coding c;
            // With k % 2, even k goes to Ann and odd k to Ben, five codings each per document. The
            // key is d * 100 + k padded to 12 digits (d = 3, k = 4 gives "000000000304"). Because
            // k stays below 100, each key is unique.
            c.marker = tw::coding::composeMarkerName(QStringLiteral("Code%1").arg(next(6)), 45000, coders[k % 2],
                QStringLiteral("%1").arg(d * 100 + k, 12, 10, QLatin1Char('0')));
            c.info = tw::coding::GetCodeInfo(c.marker);
            c.start = next(1800);
            c.end = c.start + 20 + next(180);
            docs[size_t(d)].append(c);
        }
    tw::analysis::AgreementOptions options;
    options.firstCoder = coders[0];
    options.secondCoder = coders[1];
    for (auto _ : state) {
        // A fresh counter for each iteration, so no totals carry over between runs.
        tw::analysis::AgreementCounter counter(options);
        for (int d = 0; d < kDocuments; ++d)
            counter.addDocument({ d + 1, QStringLiteral("TEXT1"), 2000, &docs[size_t(d)] });
        benchmark::DoNotOptimize(counter.finish());
    }
}
BENCHMARK(BM_AgreementCounter)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
