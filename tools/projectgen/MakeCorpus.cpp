// Writes a large project for benchmarks, deterministic from the seed.
//
//   make-corpus --out DIR [--cases N] [--paragraphs N] [--codings N] [--images N] [--seed N] [--archive]
#include "projectgen/ProjectGen.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Writes a large project for benchmarks."));
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Output folder."), QStringLiteral("dir"));
    const QCommandLineOption cases(
        QStringLiteral("cases"), QStringLiteral("Number of cases."), QStringLiteral("n"), QStringLiteral("1000"));
    const QCommandLineOption paragraphs(QStringLiteral("paragraphs"), QStringLiteral("Paragraphs per document."),
        QStringLiteral("n"), QStringLiteral("20"));
    const QCommandLineOption codings(
        QStringLiteral("codings"), QStringLiteral("Codings per document."), QStringLiteral("n"), QStringLiteral("10"));
    const QCommandLineOption images(
        QStringLiteral("images"), QStringLiteral("Image variables."), QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption seed(
        QStringLiteral("seed"), QStringLiteral("Random seed."), QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption archive(QStringLiteral("archive"), QStringLiteral("Also write Corpus.wpz."));
    parser.addOptions({ out, cases, paragraphs, codings, images, seed, archive });
    parser.process(app);

    auto number = [&](const QCommandLineOption& o, int low, int high, bool* ok) {
        bool good = false;
        const int v = parser.value(o).toInt(&good);
        if (!good || v < low || v > high) {
            err << "make-corpus: --" << o.names().first() << " must be a whole number from " << low << " to " << high
                << "\n";
            *ok = false;
        }
        return v;
    };
    bool ok = true;
    tw::projectgen::CorpusOptions opt;
    opt.cases = number(cases, 1, 1000000, &ok);
    opt.paragraphsPerDocument = number(paragraphs, 1, 1000000, &ok);
    opt.codingsPerDocument = number(codings, 0, 100000, &ok);
    opt.imageVariables = number(images, 0, 20, &ok);
    bool seedOk = false;
    opt.seed = parser.value(seed).toULongLong(&seedOk);
    if (!seedOk) {
        err << "make-corpus: --seed must be a whole number\n";
        ok = false;
    }
    if (!parser.isSet(out)) {
        err << "make-corpus: --out is required\n";
        ok = false;
    }
    if (!ok)
        return 2;

    QElapsedTimer timer;
    timer.start();
    const tw::projectgen::ProjectSpec spec = tw::projectgen::corpusProject(opt);
    const QString folder = parser.value(out);
    tw::projectgen::GenStatus st = tw::projectgen::writeProject(folder, spec);
    if (st && parser.isSet(archive))
        st = tw::projectgen::writeReaderArchive(
            folder, spec.baseName, QDir(folder).filePath(spec.baseName + QStringLiteral(".wpz")));
    if (!st) {
        err << "make-corpus: " << st.error << "\n";
        return 1;
    }
    QTextStream(stdout) << "make-corpus: " << opt.cases << " cases, " << opt.paragraphsPerDocument << " paragraphs and "
                        << opt.codingsPerDocument << " codings per document, " << opt.imageVariables
                        << " image variables, seed " << opt.seed << " -> "
                        << QDir::toNativeSeparators(QDir(folder).filePath(spec.baseName + QStringLiteral(".wpj")))
                        << " in " << timer.elapsed() << " ms\n";
    return 0;
}
