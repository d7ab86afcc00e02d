// `twv codings` on a hostile document: thousands of nested codings in one document, each
// coding's text running to the end of the document. Goal: 10,000 nested codings in under a
// second, with memory bounded by one document's codings (the JSON rows are streamed).
#include "TwvCli.h"
#include "platform/dbf/DbfTable.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include <benchmark/benchmark.h>

namespace {

QString nestedProject(const QTemporaryDir& dir, int depth)
{
    QByteArray rtf = "{\\rtf1\\ansi ";
    for (int i = 0; i < depth; ++i)
        rtf += "{\\*\\bkmkstart T:1&A%" + QByteArray::number(i).rightJustified(12, '0') + "\xA6}x";
    for (int i = depth - 1; i >= 0; --i)
        rtf += "{\\*\\bkmkend T:1&A%" + QByteArray::number(i).rightJustified(12, '0') + "\xA6}";
    rtf += "\\par}";
    const QString path = dir.filePath(QStringLiteral("Nested.dbf"));
    tw::dbf::DbfTable::create(path, QStringLiteral("NAME,C,20,0;TEXT1,BINARY,4,0;"));
    tw::dbf::Error err;
    auto t = tw::dbf::DbfTable::open(path, &err);
    t->appendRecord({ QStringLiteral("Ann"), rtf });
    t->flush();
    return path;
}

void runCodings(benchmark::State& state, bool json)
{
    QTemporaryDir dir;
    const QString path = nestedProject(dir, int(state.range(0)));
    QFile sink(QStringLiteral("/dev/null"));
    sink.open(QIODevice::WriteOnly);
    for (auto _ : state) {
        QTextStream out(&sink);
        QString errors;
        QTextStream err(&errors);
        QStringList args { QStringLiteral("codings"), path };
        if (json)
            args << QStringLiteral("--json");
        benchmark::DoNotOptimize(twcli::runTwv(args, out, err));
        out.flush();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CodingsJsonNested(benchmark::State& state)
{
    runCodings(state, true);
}
void BM_CodingsTextNested(benchmark::State& state)
{
    runCodings(state, false);
}

} // namespace

BENCHMARK(BM_CodingsJsonNested)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CodingsTextNested)->Arg(10000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
