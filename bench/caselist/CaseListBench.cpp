// Building the grouped case list: 100,000 cases, two grouping variables, a descriptor with
// two placeholders.
#include "platform/dbf/DbfTable.h"
#include "store/CaseList.h"
#include "store/Project.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kCases = 100000;

struct BigProject {
    QTemporaryDir dir;
    QString dbf;
    BigProject()
    {
        dbf = dir.filePath(QStringLiteral("Big.dbf"));
        // Four fields. TEXT1 is left empty in every record, so only the three other fields carry
        // values.
        tw::dbf::DbfTable::create(dbf, QStringLiteral("NAME,C,30,0;REGION,N,2,0;AGE,N,3,0;TEXT1,BINARY,4,0;"));
        tw::dbf::Error err;
        auto t = tw::dbf::DbfTable::open(dbf, &err);
        for (int i = 0; i < kCases; ++i) {
            // 7919 shares no factor with 100,000, so (i * 7919) % kCases visits every name number
            // exactly once, in scrambled order (i = 1 gives "Person 7919"). REGION runs 1..12 and
            // AGE runs 18..87.
            t->appendRecord({ QStringLiteral("Person %1").arg((i * 7919) % kCases), (i * 31) % 12 + 1,
                18 + (i * 17) % 70, QVariant() });
        }
        t->flush();
        // Resetting the pointer closes the writer before the project opens the same table.
        t.reset();
        QFile vlb(dir.filePath(QStringLiteral("Big.VLB")));
        vlb.open(QIODevice::WriteOnly);
        // Labels for the twelve REGION values, written beside the table as "1 = 'Region 1'" and so
        // on, with CRLF line ends.
        QByteArray labels = "REGION\t12\r\n";
        for (int r = 1; r <= 12; ++r)
            labels += QByteArray::number(r) + " = 'Region " + QByteArray::number(r) + "'\r\n";
        vlb.write(labels);
    }
};

void BM_GroupedCaseList(benchmark::State& state)
{
    // Static, so the 100,000-record table is written only once for the whole process.
    static BigProject files;
    tw::store::Project project;
    tw::store::OpenEnvironment env;
    env.tempFolder = files.dir.filePath(QStringLiteral("tmp"));
    if (!project.OpenTheFile(files.dbf, env).ok) {
        state.SkipWithError("cannot open the generated project");
        return;
    }
    // The description uses two field placeholders, and the grouping is REGION then AGE, separated
    // by a tab.
    project.options().description = QStringLiteral("{NAME} ({AGE})");
    project.options().group = QStringLiteral("REGION\tAGE");
    project.options().caseTree = true;
    tw::store::CaseList list(project);
    size_t rows = 0;
    for (auto _ : state) {
        // The rebuild flag is set before each call so every iteration builds the list again rather
        // than reusing the previous one.
        project.setListRebuild(true);
        const tw::store::CaseListResult r = list.LoadRecordList(0);
        rows = r.rows.size();
        benchmark::DoNotOptimize(rows);
    }
    // Row count of the last build, which includes the group rows of the tree.
    state.counters["rows"] = double(rows);
}
BENCHMARK(BM_GroupedCaseList)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
