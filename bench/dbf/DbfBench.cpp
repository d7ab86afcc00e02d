// Case table benchmarks on a 100,000-record table with a memo field, written by our own
// table writer when the benchmark starts. Set TW_BENCH_DBF_DIR to keep the table in that
// folder (compare-python-dbf.sh reads it with python3-dbf afterwards).
#include "platform/dbf/DbfTable.h"
#include "platform/xbase/XbaseExpr.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

using tw::dbf::DbfTable;

namespace {

constexpr int kRecords = 100000;

QString tablePath()
{
    // The statics make the table get written once per process. Later calls return the cached path.
    static QTemporaryDir tmp;
    static QString path;
    if (!path.isEmpty())
        return path;
    const char* keep = std::getenv("TW_BENCH_DBF_DIR");
    // A non-empty TW_BENCH_DBF_DIR keeps the table in that folder. Otherwise it goes into a
    // temporary folder that is removed at exit.
    const QString dir = keep && *keep ? QString::fromLocal8Bit(keep) : tmp.path();
    QDir().mkpath(dir);
    path = QDir(dir).filePath(QStringLiteral("BENCH.DBF"));
    // Removes the table and its memo file left from an earlier run in a kept folder, so create
    // starts fresh.
    QFile::remove(path);
    QFile::remove(QDir(dir).filePath(QStringLiteral("BENCH.FPT")));
    const auto err = DbfTable::create(path,
        QStringLiteral("NAME,C,30,0;AGE,I,4,0;SCORE,N,8,2;BORN,D,8,0;"
                       "OK,L,1,0;TEXT1,BINARY,4,0;"));
    // Every benchmark needs this table, so a failed create or append aborts with the message
    // instead of measuring a partial file.
    if (!err.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(err.message));
        std::abort();
    }
    tw::dbf::Error e;
    auto t = DbfTable::open(path, &e);
    static const char* const syllables[] = { "ka", "lo", "mi", "ab", "c", "ne", "ru", "to", "vi", "se" };
    // Fixed-seed generator, so every run writes the same table. Each call yields 15 bits,
    // 0..32767.
    quint32 seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    for (int r = 0; r < kRecords; ++r) {
        QString name;
        // Names have 2..5 syllables with the first letter upper-cased; for example, "ka" + "lo"
        // gives "Kalo".
        const int parts = 2 + int(next() % 4);
        for (int k = 0; k < parts; ++k)
            name += QLatin1String(syllables[next() % 10]);
        name[0] = name[0].toUpper();
        const QByteArray doc = QByteArray("{\\rtf1\\ansi case ") + QByteArray::number(r)
            + QByteArray(" some text of the document with a few words}");
        // AGE is 0..79, SCORE is 0.00..99.99, BORN is 1 January 1950 plus 0..19,999 days, and OK
        // is a random flag.
        e = t->appendRecord({ name, int(next() % 80), double(next() % 10000) / 100.0,
            QDate(1950, 1, 1).addDays(next() % 20000), bool(next() % 2), doc });
        if (!e.ok()) {
            std::fprintf(stderr, "%s\n", qPrintable(e.message));
            std::abort();
        }
    }
    t->flush();
    return path;
}

void BM_OpenAndReadEveryField(benchmark::State& state)
{
    const QString path = tablePath();
    qint64 cells = 0;
    for (auto _ : state) {
        tw::dbf::Error e;
        // Opened inside the loop, so opening is timed along with reading every cell. Records are
        // numbered from 1 and fields from 0.
        auto t = DbfTable::open(path, &e, DbfTable::Mode::ReadOnly);
        for (int r = 1; r <= t->recordCount(); ++r)
            for (int f = 0; f < t->fieldCount(); ++f)
                benchmark::DoNotOptimize(t->value(r, f));
        cells += qint64(t->recordCount()) * t->fieldCount();
    }
    // A rate counter divides by elapsed time, giving records per second over all iterations.
    state.counters["records/s"]
        = benchmark::Counter(double(kRecords) * state.iterations(), benchmark::Counter::kIsRate);
    state.SetItemsProcessed(cells);
}
BENCHMARK(BM_OpenAndReadEveryField)->Unit(benchmark::kMillisecond);

void BM_FilterScan(benchmark::State& state)
{
    tw::dbf::Error e;
    // The table is opened and the expression compiled once, outside the loop, so only the scan is
    // measured.
    auto t = DbfTable::open(tablePath(), &e, DbfTable::Mode::ReadOnly);
    QString error;
    // Matches records whose trimmed NAME contains "abc" or whose AGE is over 30.
    const auto expr = tw::xbase::Expression::compile(u"('abc' $ TRIM(NAME)) OR (AGE>30)", t.get(), &error);
    std::vector<int> out;
    for (auto _ : state) {
        tw::xbase::filterRecords(*t, expr, &out, &error);
        benchmark::DoNotOptimize(out.data());
    }
    // Number of matches from the last scan.
    state.counters["matches"] = double(out.size());
    state.counters["records/s"]
        = benchmark::Counter(double(kRecords) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FilterScan)->Unit(benchmark::kMillisecond);

void BM_SortByNameAndAge(benchmark::State& state)
{
    tw::dbf::Error e;
    auto t = DbfTable::open(tablePath(), &e, DbfTable::Mode::ReadOnly);
    QString error;
    // The sort key is the trimmed name padded to 100 characters, followed by AGE as text.
    const auto key = tw::xbase::Expression::compile(u"PADR(TRIM(NAME),100)+STR(AGE)", t.get(), &error);
    std::vector<int> out;
    for (auto _ : state) {
        tw::xbase::orderRecords(*t, key, &out, &error);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["records/s"]
        = benchmark::Counter(double(kRecords) * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SortByNameAndAge)->Unit(benchmark::kMillisecond);

// The coding-condition filter compiles one expression per record (placeholders replaced).
void BM_CompileFilter(benchmark::State& state)
{
    tw::dbf::Error e;
    auto t = DbfTable::open(tablePath(), &e, DbfTable::Mode::ReadOnly);
    QString error;
    for (auto _ : state) {
        // The leading spaces and the doubled parentheses give it the shape of a filter with its
        // placeholders replaced.
        auto expr = tw::xbase::Expression::compile(u"  ((TRUE)) AND ('abc' $ TRIM(NAME)) OR (AGE>30)", t.get(), &error);
        benchmark::DoNotOptimize(expr.isValid());
    }
    // One item per compile.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CompileFilter);

} // namespace

BENCHMARK_MAIN();
