// `twv remove-coding`.
#include "RemoveCodingCommand.h"

#include "ProjectOpen.h"
#include "coding/CodingOps.h"

#include <QJsonObject>

namespace twcli {

int runRemoveCoding(const CliOptions& opts, CommandIo& io)
{
    // An option given with an empty value is refused just like a missing one. The command exits
    // with ExitUsage before the project is opened.
    for (const char* name : { "case", "variable", "marker" })
        if (opts.value(QString::fromLatin1(name)).isEmpty()) {
            io.err << "remove-coding needs --case N --variable V --marker M\n";
            return ExitUsage;
        }
    bool numeric = false;
    // toInt rejects text such as "3a". A number that parses but names no case is not checked here;
    // it is passed on to documentCellOf.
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
    // A negative index means the table has no field of that name. The lookup can only run after
    // the open, because it needs the table.
    const int field = p.table()->fieldIndex(variable);
    if (field < 0) {
        io.err << "No variable named " << variable << "\n";
        return ExitRefused;
    }
    const tw::coding::DocumentCell cell = tw::coding::documentCellOf(p, recno, field);
    const tw::Result<tw::coding::CodingEdit> r
        = tw::coding::removeStoredCoding(cell, marker, { p.rights(), opts.value(QStringLiteral("coder")) });
    if (!r) {
        io.err << r.message() << "\n";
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
