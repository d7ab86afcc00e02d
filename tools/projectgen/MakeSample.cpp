// Writes the bundled sample project and its reader archive.
//
//   make-sample <output folder>     -> Sample.dbf, .FPT, .STR, .VLB, .wpj, .SUP and Sample.wpz
//   make-sample --data-zip ZIP FOLDER
//                                   -> the sample-data archive extracted at first run: the
//                                      project files of FOLDER under "Sample/" (no password)
#include "platform/zip/ReaderArchive.h"
#include "projectgen/ProjectGen.h"

#include <QFile>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("--data-zip")) {
        QList<tw::zip::ArchiveEntry> entries;
        const QDir dir(args.at(3));
        for (const QString& name : dir.entryList(QDir::Files, QDir::Name)) {
            if (name.endsWith(QLatin1String(".wpz"), Qt::CaseInsensitive))
                continue;
            QFile f(dir.filePath(name));
            if (!f.open(QIODevice::ReadOnly)) {
                err << "make-sample: cannot read " << f.fileName() << "\n";
                return 1;
            }
            entries.append({ QStringLiteral("Sample/") + name, f.readAll(), 0 });
        }
        QDir().mkpath(QFileInfo(args.at(2)).absolutePath());
        const tw::zip::WriteResult w = tw::zip::writeArchive(args.at(2), entries, QByteArray());
        if (!w.ok) {
            err << "make-sample: " << w.error << "\n";
            return 1;
        }
        return 0;
    }
    if (args.size() != 2) {
        err << "usage: make-sample <output folder>\n";
        return 2;
    }
    const QString folder = args.at(1);
    const tw::projectgen::ProjectSpec spec = tw::projectgen::sampleProject();
    tw::projectgen::GenStatus st = tw::projectgen::writeProject(folder, spec);
    if (st)
        st = tw::projectgen::writeReaderArchive(
            folder, spec.baseName, QDir(folder).filePath(spec.baseName + QStringLiteral(".wpz")));
    if (!st) {
        err << "make-sample: " << st.error << "\n";
        return 1;
    }
    QTextStream(stdout) << "make-sample: wrote " << spec.cases.size() << " cases to "
                        << QDir::toNativeSeparators(folder) << "\n";
    return 0;
}
