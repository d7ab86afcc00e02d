// Coding retrieval over a generated project of 10,000 documents with 10 codings each
// (100,000 codings): one search with an "is overlapping" condition and one with "is followed
// by" within 3 paragraphs. Each iteration opens the project afresh, so nothing of an earlier
// search is kept (cold for the program; the files are in the system's cache).
//
// TW_CORPUS=/path/Corpus.wpj uses an existing project (bench/make-corpus) instead of writing
// one into a temporary folder first.
#include "platform/supstore/SupStore.h"
#include "projectgen/ProjectGen.h"
#include "retrieval/CodeRetrieval.h"
#include "store/CaseList.h"
#include "store/Project.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

QString corpusPath()
{
    static QTemporaryDir dir;
    static QString path;
    if (!path.isEmpty())
        return path;
    if (qEnvironmentVariableIsSet("TW_CORPUS"))
        return path = qEnvironmentVariable("TW_CORPUS");
    tw::projectgen::CorpusOptions options;
    options.cases = 10000;
    options.codingsPerDocument = 10;
    const tw::projectgen::ProjectSpec spec = tw::projectgen::corpusProject(options);
    if (!tw::projectgen::writeProject(dir.path(), spec))
        return QString();
    return path = QDir(dir.path()).filePath(spec.baseName + QStringLiteral(".wpj"));
}

void runSearch(benchmark::State& state, const tw::retrieval::CodeQuery& query)
{
    const QString path = corpusPath();
    if (path.isEmpty()) {
        state.SkipWithError("cannot write the generated project");
        return;
    }
    QTemporaryDir temp;
    qint64 hits = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto project = std::make_unique<tw::store::Project>();
        tw::store::OpenEnvironment env;
        env.tempFolder = temp.path();
        env.readOnly = true;
        if (!project->OpenTheFile(path, env).ok) {
            state.SkipWithError("cannot open the generated project");
            return;
        }
        state.ResumeTiming();
        tw::store::CaseList list(*project);
        const tw::store::CaseListResult cases = list.LoadRecordList(0);
        tw::retrieval::CodeSearchSource source;
        source.table = project->table();
        source.imageVariables = project->imageVariables();
        source.access = { project->rights(), QStringLiteral("Ann") };
        source.cases = cases.cases;
        tw::retrieval::CodeQuery q = query;
        q.searchIn = project->documentVariables();
        tw::NullProgress progress;
        hits = tw::retrieval::runCodeSearch(
            q, source, [](const tw::retrieval::CodeHit&) {}, progress)
                   .hits;
        state.PauseTiming();
        project.reset();
        state.ResumeTiming();
    }
    state.counters["hits"] = double(hits);
}

void BM_CodeRetrievalOverlapping(benchmark::State& state)
{
    tw::retrieval::CodeQuery q;
    q.codes = { QStringLiteral("Money worries") };
    q.first = { true, false, tw::retrieval::Relation::Overlapping, { QStringLiteral("Job loss") } };
    runSearch(state, q);
}
BENCHMARK(BM_CodeRetrievalOverlapping)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_CodeRetrievalFollowedBy(benchmark::State& state)
{
    tw::retrieval::CodeQuery q;
    q.codes = { QStringLiteral("Children") };
    q.first = { true, false, tw::retrieval::Relation::FollowedBy, { QStringLiteral("Mental health") } };
    q.distance = 3;
    runSearch(state, q);
}
BENCHMARK(BM_CodeRetrievalFollowedBy)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
