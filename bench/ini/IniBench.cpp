// Reading a project settings file with a large codebook section, and key lookups.
#include "platform/ini/IniFile.h"

#include <benchmark/benchmark.h>

namespace {

QByteArray largeSettingsFile(int codes)
{
    // The options section comes first, with CRLF line ends throughout, followed by the CODES
    // header.
    QByteArray out = "[OPTIONS]\r\nDescription=CASE #{CASENUM}\r\nCase Tree=1\r\nLast record=12\r\n\r\n[CODES]\r\n";
    for (int i = 0; i < codes; ++i) {
        // A category line comes before every 20 codes; for example, 1000 codes give 50 categories.
        if (i % 20 == 0)
            out += "Category " + QByteArray::number(i) + "\t0\r\n";
        // Each code line is tab-separated; its colour field is i × 97.
        out += "\\Code " + QByteArray::number(i) + "\tdescription of the code\t\t\t" + QByteArray::number(i * 97)
            + "\tF\t\r\n";
    }
    return out;
}

void BM_LoadSettingsWithCodebook(benchmark::State& state)
{
    // state.range(0) is 1000 or 20000, the values set by Arg.
    const QByteArray bytes = largeSettingsFile(int(state.range(0)));
    for (auto _ : state) {
        tw::ini::IniFile ini;
        ini.loadFromBytes(bytes);
        benchmark::DoNotOptimize(ini.sectionLines(u"CODES").size());
    }
    // This counts the whole file once per iteration, so the report gives parsing throughput.
    state.SetBytesProcessed(qint64(state.iterations()) * bytes.size());
}
BENCHMARK(BM_LoadSettingsWithCodebook)->Arg(1000)->Arg(20000);

void BM_ReadKey(benchmark::State& state)
{
    tw::ini::IniFile ini;
    ini.loadFromBytes(largeSettingsFile(20000));
    for (auto _ : state)
        benchmark::DoNotOptimize(ini.readInteger(u"options", u"last record", 0));
}
BENCHMARK(BM_ReadKey);

} // namespace

BENCHMARK_MAIN();
