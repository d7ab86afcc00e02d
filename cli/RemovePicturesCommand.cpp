// `twv remove-pictures`.
#include "RemovePicturesCommand.h"

#include "ProjectOpen.h"
#include "coding/PictureRemoval.h"

#include <QJsonArray>
#include <QJsonObject>

namespace twcli {

int runRemovePictures(const CliOptions& opts, CommandIo& io)
{
    // The table is opened for writing; nothing else of the project is written.
    int rc = 0;
    auto cp = openProject(opts, io, &rc, true);
    if (!cp)
        return rc;
    tw::NullProgress progress;
    // A failed Result stops the command before any summary is printed. A successful one may still
    // carry per-document problems, which are printed to standard error ahead of the output.
    const tw::Result<tw::coding::PictureRemovalResult> r = tw::coding::removeAllPictures(cp->project, progress);
    if (!r) {
        io.err << r.message() << "\n";
        return ExitRefused;
    }
    for (const QString& problem : r->problems)
        io.err << problem << "\n";
    if (opts.flags.contains(QStringLiteral("json"))) {
        printJson(io.out,
            QJsonDocument(QJsonObject { { "cases", r->casesVisited }, { "documents", r->documentsChanged },
                { "pictures", r->picturesRemoved },
                { "skippedVariables", QJsonArray::fromStringList(r->skippedVariables) },
                { "problems", QJsonArray::fromStringList(r->problems) } }));
    } else {
        io.out << r->summary() << "\n";
        for (const QString& v : r->skippedVariables)
            io.out << "Variable " << v << " is read-only: its documents were left as they are.\n";
    }
    // Any problem gives ExitIncomplete even though the other documents were stored. Skipped
    // read-only variables on their own still give ExitOk.
    return r->problems.isEmpty() ? ExitOk : ExitIncomplete;
}

} // namespace twcli
