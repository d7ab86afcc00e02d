// Loading a large codebook and parsing many marker names.
#include "coding/Codebook.h"
#include "coding/MarkerName.h"

#include <benchmark/benchmark.h>

using namespace tw::coding;

namespace {

// 50 root categories, each with 10 subcategories of 10 codes: 5,550 lines.
QStringList codebookLines()
{
    // Each category adds 1 + 10 × (1 + 10) = 111 lines, and 50 categories give 5,550.
    QStringList lines;
    for (int c = 0; c < 50; ++c) {
        lines.append(QStringLiteral("Category %1").arg(c));
        for (int s = 0; s < 10; ++s) {
            lines.append(QStringLiteral("\tSub %1.%2").arg(c).arg(s));
            // Each code line starts with two backslashes, and its fifth field is k * 1000.
            for (int k = 0; k < 10; ++k)
                lines.append(
                    QStringLiteral("\\\\Code %1.%2.%3\tdescription\t\t\t%4\tF\t").arg(c).arg(s).arg(k).arg(k * 1000));
        }
    }
    return lines;
}

QStringList markers(int n)
{
    QStringList out;
    // 500 distinct code names and 300 offsets. Every index divisible by 3 gets "Bob+Ann" and the
    // others get "Ann"; each marker gets its own MakeSegmentKey.
    for (int i = 0; i < n; ++i)
        out.append(composeMarkerName(QStringLiteral("Code %1").arg(i % 500), 39814 + i % 300,
            i % 3 ? QStringLiteral("Ann") : QStringLiteral("Bob+Ann"), MakeSegmentKey()));
    return out;
}

void BM_LoadLargeCodebook(benchmark::State& state)
{
    // The lines are built once, outside the timing loop.
    const QStringList lines = codebookLines();
    for (auto _ : state) {
        // A fresh codebook for each iteration, so each load starts empty.
        Codebook cb;
        cb.loadSectionLines(lines);
        benchmark::DoNotOptimize(cb.count());
    }
    state.SetItemsProcessed(state.iterations() * lines.size());
}
BENCHMARK(BM_LoadLargeCodebook)->Unit(benchmark::kMillisecond);

void BM_CheckAndParseMarkers(benchmark::State& state)
{
    const QStringList names = markers(10000);
    for (auto _ : state) {
        // CheckCodeListAccess works on a copy, so every iteration starts from all 10,000 names.
        QStringList visible = names;
        CheckCodeListAccess(visible, QStringLiteral("11111110000000000000"), QStringLiteral("Bob"));
        for (const QString& m : visible)
            benchmark::DoNotOptimize(GetCodeInfo(m));
    }
    // Items are counted over all names, not only over those left visible.
    state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_CheckAndParseMarkers)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
