// Writes the bundled sample project and its reader archive.
//
//   make-sample <output folder>     -> Sample.dbf, .FPT, .STR, .VLB, .wpj, .SUP and Sample.wpz
#include "projectgen/ProjectGen.h"

#include <QDir>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        err << "usage: make-sample <output folder>\n";
        return 2;
    }
    const QString folder = args.at(1);
    const tw::projectgen::ProjectSpec spec = tw::projectgen::sampleProject();
    tw::projectgen::GenStatus st = tw::projectgen::writeProject(folder, spec);
    if (st)
        st = tw::projectgen::writeReaderArchive(folder, spec.baseName, QDir(folder).filePath(spec.baseName + QStringLiteral(".wpz")));
    if (!st) {
        err << "make-sample: " << st.error << "\n";
        return 1;
    }
    QTextStream(stdout) << "make-sample: wrote " << spec.cases.size() << " cases to " << QDir::toNativeSeparators(folder) << "\n";
    return 0;
}
