// Text retrieval by paragraphs over a generated project (bench/make-corpus):
//
//   bench_text_search PROJECT.wpj [--benchmark_...]
//
//   cold   the first search after opening: "(power OR conflict) AND NOT war"; every document is
//          read and decoded
//   warm   a second search in the same process with other words, "(family OR money) AND NOT
//          school": the decoded documents are kept between searches
// Both use every core (one worker per core, at most 4); all_threads_cpu_ms is the CPU time of
// every thread during the search. bench/retrieval/compare.sh also times
// ripgrep on the same memo file.
#include "platform/text/MemoryPolicy.h"
#include "platform/text/Progress.h"
#include "retrieval/DocumentCache.h"
#include "retrieval/TextSearch.h"
#include "store/CaseList.h"
#include "store/Project.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdio>
#include <memory>

namespace {

// CPU time of the whole process (every worker thread), in milliseconds.
double processCpuMs()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

struct Opened {
    QTemporaryDir temp;
    tw::store::Project project;
    std::unique_ptr<tw::store::CaseList> list;
    std::vector<int> cases;
    tw::retrieval::DocumentCache cache;
};

std::unique_ptr<Opened> g_opened;
QString g_path;

bool open()
{
    g_opened = std::make_unique<Opened>();
    tw::store::OpenEnvironment env;
    env.tempFolder = g_opened->temp.path();
    env.readOnly = true;
    const tw::store::OpenResult r = g_opened->project.OpenTheFile(g_path, env);
    if (!r.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(r.message));
        return false;
    }
    g_opened->project.finishOpen();
    g_opened->list = std::make_unique<tw::store::CaseList>(g_opened->project);
    g_opened->cases = g_opened->list->LoadRecordList(0).cases;
    return true;
}

void search(benchmark::State& state, const QString& expression)
{
    tw::retrieval::TextSearchOptions o;
    o.documentVariables = g_opened->project.documentVariables();
    o.unit = tw::retrieval::SearchUnit::Paragraphs;
    o.expression = expression;
    o.access.rights = g_opened->project.rights();
    o.cache = &g_opened->cache;
    tw::NullProgress none;
    const double cpu0 = processCpuMs();
    auto r = tw::retrieval::RunTextSearch(g_opened->project, *g_opened->list, g_opened->cases, nullptr, o, none);
    state.counters["all_threads_cpu_ms"] = processCpuMs() - cpu0;
    if (!r) {
        state.SkipWithError(qPrintable(r.message()));
        return;
    }
    state.counters["hits"] = double(r->hits.size());
    state.counters["cases"] = double(g_opened->cases.size());
}

void BM_Cold(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        if (!open()) {
            state.SkipWithError("cannot open the project");
            return;
        }
        state.ResumeTiming();
        search(state, QStringLiteral("(power OR conflict) AND NOT war"));
    }
}

void BM_Warm(benchmark::State& state)
{
    for (auto _ : state)
        search(state, QStringLiteral("(family OR money) AND NOT school"));
}

} // namespace

int main(int argc, char** argv)
{
    tw::keepFreedMemory(); // as the program does
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_text_search PROJECT.wpj [benchmark options]\n");
        return 1;
    }
    g_path = QString::fromLocal8Bit(argv[1]);
    benchmark::RegisterBenchmark("TextSearch/paragraphs/cold", BM_Cold)
        ->Iterations(1)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("TextSearch/paragraphs/warm", BM_Warm)
        ->Iterations(3)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
