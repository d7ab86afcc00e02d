// `twv agreement`.
#include "AgreementCommand.h"

#include "GridOutput.h"
#include "ProjectOpen.h"
#include "analysis/CoderAgreement.h"
#include "coding/Codebook.h"
#include "platform/text/NumberFormat.h"
#include "store/CaseList.h"
#include "store/Project.h"

#include <QJsonArray>
#include <QJsonObject>

namespace twcli {

namespace {

// An empty optional becomes JSON null, so a row whose observed agreement or kappa cannot be
// computed shows null rather than a number.
QJsonValue optionalNumber(const std::optional<double>& v)
{
    return v ? QJsonValue(*v) : QJsonValue();
}

// An empty code is written as null; the total row goes through this same function.
QJsonObject jsonRow(const tw::analysis::AgreementRow& row)
{
    return QJsonObject { { "code", row.code.isEmpty() ? QJsonValue() : QJsonValue(row.code) },
        { "onlyFirst", row.onlyFirst }, { "onlySecond", row.onlySecond }, { "both", row.both },
        { "neither", row.neither }, { "observed", optionalNumber(row.observed()) },
        { "kappa", optionalNumber(row.kappa()) }, { "segmentsFirst", row.segmentsFirst },
        { "segmentsSecond", row.segmentsSecond }, { "agreedFirst", row.agreedFirst },
        { "agreedSecond", row.agreedSecond } };
}

} // namespace

int runAgreement(const CliOptions& opts, CommandIo& io)
{
    // Only the presence of --coders is checked here; its form is checked after the output options.
    if (!opts.values.contains(QStringLiteral("coders"))) {
        io.err << "twv agreement: --coders A,B is required\n";
        return ExitUsage;
    }
    // The grid output options are checked before the project is opened, so a bad output request
    // fails without reading any data.
    if (const int rc = checkGridOutput(opts, io); rc != ExitOk)
        return rc;
    tw::analysis::AgreementOptions options;
    // "Ann, Bob" splits into two names trimmed to "Ann" and "Bob"; "Ann" gives one part and
    // "A,B,C" or "A,B," three, and both are refused.
    const QStringList coders = opts.value(QStringLiteral("coders")).split(u',');
    if (coders.size() != 2) {
        io.err << "--coders takes two coder names separated by a comma\n";
        return ExitRefused;
    }
    options.firstCoder = coders.at(0).trimmed();
    options.secondCoder = coders.at(1).trimmed();
    if (opts.values.contains(QStringLiteral("threshold"))) {
        // The number is read with '.' as its decimal point, so "92.5" is taken as 92.5.
        const std::optional<double> t = tw::text::ParseNumber(opts.value(QStringLiteral("threshold")), u'.');
        if (!t) {
            io.err << "--threshold takes a percentage, such as 90\n";
            return ExitRefused;
        }
        options.threshold = *t;
    }
    if (opts.values.contains(QStringLiteral("in"))) {
        // A check list that splits into nothing is refused rather than read as "every variable".
        options.variables = tw::coding::splitCheckList(opts.value(QStringLiteral("in")));
        if (options.variables.isEmpty()) {
            io.err << "--in takes a check list of document variables, such as \"[TEXT1;TEXT2]\"\n";
            return ExitRefused;
        }
    }
    if (opts.values.contains(QStringLiteral("codes"))) {
        options.codes = tw::coding::splitCheckList(opts.value(QStringLiteral("codes")));
        if (options.codes.isEmpty()) {
            io.err << "--codes takes a check list of codes, such as \"[A;B]\"\n";
            return ExitRefused;
        }
    }
    // Only counts are printed, so the comparison is not asked to gather the disagreements
    // themselves.
    options.collectDisagreements = false;

    int rc = 0;
    auto cp = openProject(opts, io, &rc);
    if (!cp)
        return rc;
    tw::store::Project& p = cp->project;
    tw::coding::Codebook codebook;
    codebook.LoadCode(p.dataFilePath());
    tw::store::CaseList list(p);
    const std::optional<std::vector<int>> cases = listedCases(list, p, opts, io);
    // An empty optional means the case selection could not be made.
    if (!cases)
        return ExitRefused;
    tw::NullProgress progress;
    const tw::Result<tw::analysis::AgreementResult> r
        = tw::analysis::CompareCoders(p, *cases, options, &codebook, progress);
    if (!r) {
        io.err << r.message() << "\n";
        return ExitRefused;
    }
    // Messages from a finished comparison are warnings: they go to stderr, the table is still
    // printed, and the exit becomes ExitIncomplete.
    for (const QString& m : r->messages)
        io.err << m << "\n";

    const int exit = r->messages.isEmpty() ? int(ExitOk) : int(ExitIncomplete);
    if (gridFileRequested(opts)) {
        tw::analysis::GridModel grid;
        grid.headers = tw::analysis::agreementColumns();
        for (const tw::analysis::AgreementRow& row : r->rows)
            grid.rows.append(tw::analysis::agreementCells(row));
        grid.rows.append(tw::analysis::agreementCells(r->total));
        const int grc = printGrid(opts, io, grid, QString(), QStringLiteral("Coding agreement"));
        // A failed grid write takes precedence; otherwise the command still reports ExitIncomplete
        // when there were warnings.
        return grc != ExitOk ? grc : exit;
    }
    if (opts.flags.contains(QStringLiteral("json"))) {
        QJsonArray rows;
        for (const tw::analysis::AgreementRow& row : r->rows)
            rows.append(jsonRow(row));
        // In every output form the total row comes last, after the per-code rows.
        rows.append(jsonRow(r->total));
        printJson(io.out,
            QJsonDocument(QJsonObject { { "coders", QJsonArray { r->firstCoder, r->secondCoder } },
                { "documents", r->documents }, { "threshold", r->threshold }, { "rows", rows } }));
    } else {
        // The plain form is header, code rows, total row, then one summary line naming the coders,
        // the documents compared and the threshold.
        QList<QStringList> rows { tw::analysis::agreementColumns() };
        for (const tw::analysis::AgreementRow& row : r->rows)
            rows.append(tw::analysis::agreementCells(row));
        rows.append(tw::analysis::agreementCells(r->total));
        printAligned(io.out, rows);
        io.out << r->firstCoder << " and " << r->secondCoder << ": " << r->documents
               << " documents compared, threshold " << tw::text::formatGeneral(r->threshold) << "%\n";
    }
    return exit;
}

} // namespace twcli
