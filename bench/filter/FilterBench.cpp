// Applying a case filter with two variable conditions and an "is coded" condition to 100,000
// cases, each with a one-coding document, and rebuilding the case list under it.
#include "analysis/CaseFilter.h"
#include "coding/CodingEnumerator.h"
#include "platform/dbf/DbfTable.h"
#include "store/CaseList.h"
#include "store/Project.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// With nine coded cases in ten and one coding each, this gives 90,000 coded cases.
constexpr int kCases = 100000;

struct BigProject {
    QTemporaryDir dir;
    QString dbf;
    BigProject()
    {
        dbf = dir.filePath(QStringLiteral("Big.dbf"));
        // The table has a name, two numeric variables and TEXT1, which holds each record's RTF
        // document.
        tw::dbf::DbfTable::create(dbf, QStringLiteral("NAME,C,30,0;AGE,N,3,0;SEX,N,1,0;TEXT1,BINARY,4,0;"));
        tw::dbf::Error err;
        auto t = tw::dbf::DbfTable::open(dbf, &err);
        for (int i = 0; i < kCases; ++i) {
            // Nine cases in ten are coded; each coded document holds one coding.
            QVariant doc;
            // Every tenth case (i = 0, 10, 20, ...) keeps a null document, so it has no coding at
            // all.
            if (i % 10 != 0)
                doc = QByteArray("{\\rtf1\\ansi Some words of the interview, then {\\*\\bkmkstart Work:45000&Ann%K")
                    + QByteArray::number(i) + "\xA6}the coded part{\\*\\bkmkend Work:45000&Ann%K"
                    + QByteArray::number(i) + "\xA6} and more words.\\par}";
            // AGE runs from 18 to 87; for example, i = 3 gives 18 + 51 % 70 = 69. SEX alternates,
            // with odd i giving 2.
            t->appendRecord({ QStringLiteral("Person %1").arg(i), 18 + (i * 17) % 70, 1 + i % 2, doc });
        }
        t->flush();
    }
};

void BM_FilterWithCodingCondition(benchmark::State& state)
{
    // The static table is generated once, even if the benchmark function is run again.
    static BigProject files;
    tw::store::Project project;
    tw::store::OpenEnvironment env;
    env.tempFolder = files.dir.filePath(QStringLiteral("tmp"));
    if (!project.OpenTheFile(files.dbf, env).ok) {
        state.SkipWithError("cannot open the generated project");
        return;
    }
    project.filter().expression = QStringLiteral("  (AGE>30) AND (SEX=2) AND (@1)");
    project.filter().condition = QStringLiteral("TEXT1\t");
    tw::store::CaseList list(project);
    tw::analysis::installCodingConditionFilter(list, { project.rights(), QStringLiteral("Ann") });
    size_t shown = 0;
    for (auto _ : state) {
        // The flag is set before every load, so each timed iteration performs the same rebuild
        // instead of reusing the previous list.
        project.setListRebuild(true);
        const tw::store::CaseListResult r = list.LoadRecordList(0);
        if (!r.ok) {
            state.SkipWithError(r.message.toUtf8().constData());
            return;
        }
        shown = r.cases.size();
        benchmark::DoNotOptimize(shown);
    }
    state.counters["shown"] = double(shown);
}
// Three fixed iterations; "shown" reports the case count from the last one.
BENCHMARK(BM_FilterWithCodingCondition)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
BENCHMARK_MAIN();
