// Export of a 100,000-row grid (the coding frequency table's eleven columns: texts, counts
// and percentages) to an Excel workbook and an SPSS system file.
#include "analysis/GridExport.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

namespace {

const tw::analysis::GridModel& bigGrid()
{
    // Built once on the first call. exportTo calls bigGrid before its timing loop, so building
    // 100,000 rows is never measured.
    static const tw::analysis::GridModel grid = [] {
        tw::analysis::GridModel g;
        // Each row below appends eleven values in this header order.
        g.headers = { "Category", "Code", "Description", "Count", "% Codes", "Cases", "% Cases", "Nb Words", "% Words",
            "k-Pixels", "% Image" };
        g.rows.reserve(100000);
        for (int r = 0; r < 100000; ++r) {
            // Worked row r = 1234: "Parent\Child 34" (1234 % 50), count 71 (1234 % 97 + 1),
            // "23.4%" (234 / 10.0), cases 12, words 3638 (8638 % 5000).
            g.rows.append({ QStringLiteral("Parent\\Child %1").arg(r % 50), QStringLiteral("Code %1").arg(r),
                QStringLiteral("Description of code %1").arg(r), QString::number(r % 97 + 1),
                QStringLiteral("%1%").arg((r % 1000) / 10.0, 0, 'f', 1), QString::number(r % 13),
                QStringLiteral("%1%").arg((r % 777) / 10.0, 0, 'f', 1), QString::number(r * 7 % 5000),
                QStringLiteral("%1%").arg((r % 333) / 10.0, 0, 'f', 1),
                QStringLiteral("%1").arg((r % 4000) / 10.0, 0, 'f', 1),
                QStringLiteral("%1%").arg((r % 555) / 10.0, 0, 'f', 1) });
            // One key per row, the row index as text.
            g.keys.append(QString::number(r));
        }
        return g;
    }();
    return grid;
}

void exportTo(benchmark::State& state, tw::analysis::TableFormat format, const char* name)
{
    const auto& grid = bigGrid();
    // The folder and the exported file are removed when the function returns. Each iteration
    // writes the same path again.
    QTemporaryDir dir;
    const QString file = dir.filePath(QString::fromLatin1(name));
    for (auto _ : state) {
        tw::NullProgress progress;
        const tw::Status s = tw::analysis::writeGridFile(grid, format, file, QStringLiteral("List of codes"), progress);
        // A failed write stops this benchmark and reports the Status message instead of timing a
        // partial export.
        if (!s) {
            state.SkipWithError(qPrintable(s.message()));
            return;
        }
    }
    state.counters["rows"] = double(grid.rows.size());
}

// BM_ExportXlsx and BM_ExportSav share the same grid and differ only in format and file name.
void BM_ExportXlsx(benchmark::State& state)
{
    exportTo(state, tw::analysis::TableFormat::Excel, "grid.xlsx");
}
void BM_ExportSav(benchmark::State& state)
{
    exportTo(state, tw::analysis::TableFormat::Spss, "grid.sav");
}
BENCHMARK(BM_ExportXlsx)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExportSav)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
