/*
 * Implements two commands over an opened project. runFilter compiles an xBase expression against
 * the project's table and requires it to be logical. It then tests it on each live record and
 * prints the matching record numbers and a count, as text or JSON. runQueries reads the saved
 * queries, gathers them kind by kind and reports unread or skipped entries on standard error. It
 * then lists the queries as a grid file, JSON or an aligned table. Both return the code
 * openProject sets when the project cannot be opened.
 */
#include "FilterCommands.h"

#include "GridOutput.h"
#include "ProjectOpen.h"
#include "analysis/SavedQueries.h"
#include "platform/xbase/XbaseExpr.h"

#include <QJsonArray>
#include <QJsonObject>

namespace twcli {

int runFilter(const CliOptions& opts, CommandIo& io)
{
    // The option is checked before the project is opened, so a missing --expr ends with the usage
    // exit and no other work.
    if (!opts.values.contains(QStringLiteral("expr"))) {
        io.err << "filter needs --expr XBASE\n";
        return ExitUsage;
    }
    int rc = 0;
    auto cp = openProject(opts, io, &rc);
    if (!cp)
        return rc;
    tw::dbf::DbfTable* table = cp->project.table();
    QString error;
    // Compiled against the project's table; when the result is invalid, error holds the reason,
    // which is printed as is.
    const auto e = tw::xbase::Expression::compile(opts.value(QStringLiteral("expr")), table, &error);
    if (!e.isValid()) {
        io.err << error << "\n";
        return ExitRefused;
    }
    // A valid expression of another type, such as a numeric one, cannot select cases, so it is
    // refused.
    if (e.type() != tw::xbase::ValueType::Logical) {
        io.err << "The filter is not a logical expression.\n";
        return ExitRefused;
    }
    std::vector<int> cases;
    int total = 0;
    // Record numbers run from 1 to recordCount inclusive. Deleted records are skipped and not
    // counted, so total is the number of live cases: with 10 records, 2 deleted and 3 passing, the
    // text ends with "3 of 8 cases".
    for (int rec = 1; rec <= table->recordCount(); ++rec) {
        if (table->isDeleted(rec))
            continue;
        ++total;
        // An empty result means the evaluation failed on this record; the command stops there, and
        // nothing has been written to standard output yet.
        const std::optional<bool> pass = e.test(rec, &error);
        if (!pass) {
            io.err << error << "\n";
            return ExitRefused;
        }
        if (*pass)
            cases.push_back(rec);
    }
    if (opts.flags.contains(QStringLiteral("json"))) {
        QJsonArray a;
        for (int c : cases)
            a.append(c);
        printJson(io.out, QJsonDocument(QJsonObject { { "total", total }, { "cases", a } }));
    } else {
        for (int c : cases)
            io.out << c << "\n";
        io.out << cases.size() << " of " << total << " cases\n";
    }
    return ExitOk;
}

int runQueries(const CliOptions& opts, CommandIo& io)
{
    // Checked before the project is opened, so a bad --format or -o changes nothing.
    if (const int rc = checkGridOutput(opts, io); rc != ExitOk)
        return rc;
    int rc = 0;
    auto cp = openProject(opts, io, &rc);
    if (!cp)
        return rc;
    const tw::Result<tw::analysis::SavedQuerySource> r = tw::analysis::readSavedQueries(cp->project);
    if (!r) {
        io.err << r.message() << "\n";
        return ExitRefused;
    }
    const tw::analysis::SavedQueryList& list = r->list;
    QStringList skipped;
    QList<tw::analysis::SavedQuery> all;
    // ofKind may add entries to skipped; those queries are left out of the list.
    for (QChar kind : list.kindsPresent())
        all += list.ofKind(kind, &skipped);
    for (const QString& s : r->notRead)
        io.err << s << "\n";
    for (const QString& s : skipped)
        io.err << s << "\n";
    if (gridFileRequested(opts)) {
        tw::analysis::GridModel grid;
        grid.headers = { "KIND", "NAME", "DATE", "AUTHOR", "DESCRIPTION" };
        for (const tw::analysis::SavedQuery& q : all)
            grid.rows.append({ QString(q.kind), q.name, q.created.toString(Qt::ISODate), q.author, q.description });
        const int grc = printGrid(opts, io, grid, QString(), QStringLiteral("Saved queries"));
        // A printGrid failure decides the exit code first; otherwise the exit is incomplete only
        // when a query was skipped.
        return grc != ExitOk ? grc : skipped.isEmpty() ? ExitOk : ExitIncomplete;
    }
    const bool json = opts.flags.contains(QStringLiteral("json"));
    QJsonArray rows;
    // The first row is the header line for printAligned.
    QList<QStringList> table { { "KIND", "NAME", "DATE", "AUTHOR", "DESCRIPTION" } };
    for (const tw::analysis::SavedQuery& q : all) {
        const QString date = q.created.toString(Qt::ISODate);
        if (json) {
            rows.append(QJsonObject { { "kind", QString(q.kind) }, { "name", q.name }, { "date", date },
                { "author", q.author }, { "description", q.description } });
        } else {
            QString d = q.description;
            // In the text table, CRLF line breaks become " / " so each query stays on one line;
            // JSON keeps the description as read.
            d.replace(QStringLiteral("\r\n"), QStringLiteral(" / "));
            table.append({ QString(q.kind), q.name, date, q.author, d });
        }
    }
    if (json)
        printJson(io.out, QJsonDocument(QJsonObject { { "queries", rows } }));
    else
        printAligned(io.out, table);
    // Exit 4 when any query was skipped or any entry could not be read.
    return skipped.isEmpty() && r->notRead.isEmpty() ? ExitOk : 4;
}

} // namespace twcli
