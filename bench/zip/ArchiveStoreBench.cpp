// Extracting a reader archive and opening a supplementary store, the two platform steps of
// opening a packed project.
#include "platform/supstore/SupStore.h"
#include "platform/zip/ReaderArchive.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// One entry for each name in kArchiveMemberNames. Each is cut to exactly bytesEach bytes of
// repeated RTF lines.
QList<tw::zip::ArchiveEntry> members(qint64 bytesEach)
{
    QList<tw::zip::ArchiveEntry> out;
    for (const char* name : tw::zip::kArchiveMemberNames) {
        QByteArray data;
        data.reserve(bytesEach);
        // Lines are appended until the size reaches bytesEach; left() then cuts off the overshoot
        // of the last line.
        for (qint64 i = 0; data.size() < bytesEach; ++i)
            data += "{\\rtf1 case " + QByteArray::number(i) + " power conflict \\par}\n";
        out.append({ QLatin1String(name), data.left(bytesEach) });
    }
    return out;
}

void BM_ExtractReaderArchive(benchmark::State& state)
{
    QTemporaryDir tmp;
    const QString archive = tmp.path() + QStringLiteral("/Study.wpz");
    // Arg is in mebibytes; for example, 8 gives 8 << 20 = 8,388,608 bytes per member.
    const qint64 each = state.range(0) << 20;
    // The archive is written once, before the loop, so only extraction is timed.
    tw::zip::writeArchive(archive, members(each), tw::zip::kDefaultArchivePassword);
    for (auto _ : state) {
        const auto r
            = tw::zip::extractArchive(archive, tmp.path() + QStringLiteral("/out"), tw::zip::kDefaultArchivePassword);
        if (!r.ok)
            state.SkipWithError(qPrintable(r.error));
    }
    // Bytes are counted as nine members of `each` per iteration; for example, Arg(8) gives 72 MiB
    // per extraction.
    state.SetBytesProcessed(state.iterations() * each * 9);
}
BENCHMARK(BM_ExtractReaderArchive)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_OpenSupDBWithImages(benchmark::State& state)
{
    QTemporaryDir tmp;
    const QString data = tmp.path() + QStringLiteral("/Study.dbf");
    {
        tw::supstore::SupStore store;
        store.OpenSupDB(data, QStringLiteral("Anna"));
        for (int i = 0; i < state.range(0); ++i)
            store.appendImage({ 0, QStringLiteral("%1\t640\t480").arg(i), 0, QByteArray(200000, char(i)), qint32(i) });
    }
    // The store is opened again in each iteration, so the time covers opening it plus one lookup.
    for (auto _ : state) {
        tw::supstore::SupStore store;
        store.OpenSupDB(data, QStringLiteral("Anna"));
        // With Arg(100) this looks up key 50.
        benchmark::DoNotOptimize(store.findImage(qint32(state.range(0) / 2)));
    }
}
BENCHMARK(BM_OpenSupDBWithImages)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
