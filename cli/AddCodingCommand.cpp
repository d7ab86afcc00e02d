// `twv add-coding`.
#include "AddCodingCommand.h"

#include "ProjectOpen.h"
#include "coding/Codebook.h"
#include "coding/CodingOps.h"

#include <QJsonObject>

namespace twcli {

int runAddCoding(const CliOptions& opts, CommandIo& io)
{
    // Each of the five options must be given and non-empty; the first one missing stops the
    // command with the usage line before any project is opened.
    for (const char* name : { "case", "variable", "code", "start", "end" })
        if (opts.value(QString::fromLatin1(name)).isEmpty()) {
            io.err << "add-coding needs --case N --variable V --code C --start S --end E\n";
            return ExitUsage;
        }
    // case, start and end are parsed in that order into numbers[0..2]; toInt reports failure
    // through `numeric`, so "12a" or "1.5" is refused while "-3" passes here and is left to
    // applyCoding's range rules.
    int numbers[3] = { 0, 0, 0 };
    const char* numberOptions[3] = { "case", "start", "end" };
    for (int i = 0; i < 3; ++i) {
        bool numeric = false;
        numbers[i] = opts.value(QString::fromLatin1(numberOptions[i])).toInt(&numeric);
        if (!numeric) {
            io.err << "--" << numberOptions[i] << " takes a whole number\n";
            return ExitUsage;
        }
    }
    const int recno = numbers[0];
    const QString variable = opts.value(QStringLiteral("variable"));

    // The table is opened for writing; nothing else of the project is written.
    int rc = 0;
    auto cp = openProject(opts, io, &rc, true);
    // openProject has already set rc to the exit code for its own failure, which is passed on
    // unchanged.
    if (!cp)
        return rc;
    tw::store::Project& p = cp->project;
    const int field = p.table()->fieldIndex(variable);
    // A negative index means the table has no field of that name.
    if (field < 0) {
        io.err << "No variable named " << variable << "\n";
        return ExitRefused;
    }
    tw::coding::Codebook codebook;
    codebook.LoadCode(p.dataFilePath());
    const tw::coding::DocumentCell cell = tw::coding::documentCellOf(p, recno, field);
    tw::coding::ApplyCodingRequest request;
    request.code = opts.value(QStringLiteral("code"));
    request.start = numbers[1];
    request.end = numbers[2];
    // applyCoding checks the code, coder, range and rights against the cell; the coder is the
    // --coder value, empty when not given, and a refusal prints its message and exits ExitRefused.
    const tw::Result<tw::coding::CodingEdit> r
        = tw::coding::applyCoding(cell, request, codebook, { p.rights(), opts.value(QStringLiteral("coder")) });
    if (!r) {
        io.err << r.message() << "\n";
        return ExitRefused;
    }
    // The JSON names the variable as the table stores it (read back through the field index), not
    // as typed.
    if (opts.flags.contains(QStringLiteral("json")))
        printJson(io.out,
            QJsonDocument(QJsonObject { { "case", recno }, { "variable", cell.table->field(field).name },
                { "marker", r->marker }, { "start", request.start }, { "end", request.end } }));
    else
        io.out << "Added coding " << r->marker << " to " << cell.name << "\n";
    return ExitOk;
}

} // namespace twcli
