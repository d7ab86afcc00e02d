// The grouped case list of 100,000 cases built through the case pane, tree filled and the
// window serviced during the build, as the main window does it.
#include "platform/dbf/DbfTable.h"
#include "store/CaseList.h"
#include "store/Project.h"
#include "store/windows/CasePane.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kCases = 100000;

// Writes the same 100,000 records as the case list benchmark, but with three fields and no text
// field.
QString makeTable(const QTemporaryDir& dir)
{
    const QString dbf = dir.filePath(QStringLiteral("Big.dbf"));
    tw::dbf::DbfTable::create(dbf, QStringLiteral("NAME,C,30,0;REGION,N,2,0;AGE,N,3,0;"));
    tw::dbf::Error err;
    auto t = tw::dbf::DbfTable::open(dbf, &err);
    for (int i = 0; i < kCases; ++i)
        t->appendRecord(
            { QStringLiteral("Person %1").arg((i * 7919) % kCases), (i * 31) % 12 + 1, 18 + (i * 17) % 70 });
    t->flush();
    QFile vlb(dir.filePath(QStringLiteral("Big.VLB")));
    vlb.open(QIODevice::WriteOnly);
    QByteArray labels = "REGION\t12\r\n";
    for (int r = 1; r <= 12; ++r)
        labels += QByteArray::number(r) + " = 'Region " + QByteArray::number(r) + "'\r\n";
    vlb.write(labels);
    return dbf;
}

void BM_GroupedCaseListInPane(benchmark::State& state)
{
    // Not static: the table is written again each time the benchmark function is called, outside
    // the timing loop.
    QTemporaryDir dir;
    const QString dbf = makeTable(dir);
    tw::store::Project project;
    tw::store::OpenEnvironment env;
    env.tempFolder = dir.filePath(QStringLiteral("tmp"));
    if (!project.OpenTheFile(dbf, env).ok) {
        state.SkipWithError("cannot open the generated project");
        return;
    }
    project.options().description = QStringLiteral("{NAME} ({AGE})");
    project.options().group = QStringLiteral("REGION\tAGE");
    project.options().caseTree = true;
    tw::store::CaseList list(project);
    // The pane is given a size and shown, so filling its tree works on a visible widget, as in the
    // main window.
    tw::store::CasePane pane(list);
    pane.resize(300, 600);
    pane.show();
    for (auto _ : state) {
        project.setListRebuild(true);
        // The build goes through the pane rather than the case list alone, so filling the tree is
        // timed.
        const tw::store::CaseListResult r = pane.LoadRecordList(0);
        benchmark::DoNotOptimize(r.rows.size());
        // Pending events are processed inside the timed loop, so painting and other queued work
        // after the build is counted.
        QCoreApplication::processEvents();
    }
}
BENCHMARK(BM_GroupedCaseListInPane)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // Falls back to the offscreen platform so the benchmark runs without a display. A platform
    // already set in the environment is kept.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // QApplication rather than QCoreApplication, because the pane is a widget.
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
