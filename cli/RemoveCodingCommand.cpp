// `twv remove-coding`.
#include "RemoveCodingCommand.h"

#include "ProjectOpen.h"
#include "coding/CodingOps.h"
#include "coding/MarkerName.h"

#include <QJsonObject>

namespace twcli {

int runRemoveCoding(const CliOptions& opts, CommandIo& io)
{
    for (const char* name : { "case", "variable", "marker" })
        if (opts.value(QString::fromLatin1(name)).isEmpty()) {
            io.err << "remove-coding needs --case N --variable V --marker M\n";
            return ExitUsage;
        }
    bool numeric = false;
    const int recno = opts.value(QStringLiteral("case")).toInt(&numeric);
    if (!numeric) {
        io.err << "--case takes a case number\n";
        return ExitUsage;
    }
    const QString variable = opts.value(QStringLiteral("variable"));
    const QString marker = opts.value(QStringLiteral("marker"));

    // The table is opened for writing; nothing else of the project is written.
    int rc = 0;
    auto cp = openProject(opts, io, &rc);
    if (!cp)
        return rc;
    tw::store::Project& p = cp->project;
    if (!p.archivePath().isEmpty()) {
        // The archive was extracted into a temporary folder: a change there would be lost.
        io.err << "A reader archive cannot be changed: " << p.archivePath() << "\n";
        return ExitRefused;
    }
    // Only codings the current coder may see can be removed.
    QStringList visible { marker };
    tw::coding::CheckCodeListAccess(visible, p.rights(), opts.value(QStringLiteral("coder")));
    if (visible.isEmpty()) {
        io.err << "Not a coding the current coder may see: " << marker << "\n";
        return ExitRefused;
    }
    tw::coding::DocumentCell cell;
    cell.table = p.table();
    cell.record = recno;
    cell.field = p.table()->fieldIndex(variable);
    cell.name = QStringLiteral("case %1, %2").arg(recno).arg(variable);
    if (cell.field < 0) {
        io.err << "No variable named " << variable << "\n";
        return ExitRefused;
    }
    const tw::coding::CodingResult r = tw::coding::removeCodingFromRecord(cell, marker);
    if (!r.ok()) {
        io.err << r.error << "\n";
        return ExitRefused;
    }
    if (opts.flags.contains(QStringLiteral("json")))
        printJson(io.out,
            QJsonDocument(QJsonObject {
                { "case", recno }, { "variable", variable }, { "marker", marker }, { "removed", true } }));
    else
        io.out << "Removed coding " << marker << " from " << cell.name << "\n";
    return ExitOk;
}

} // namespace twcli
