// `twv code-search`: coding retrieval with up to two conditions, printed as the result grid.
#include "CodeSearchCommand.h"

#include "GridOutput.h"
#include "ProjectOpen.h"
#include "coding/Codebook.h"
#include "platform/supstore/SupStore.h"
#include "platform/text/NumberFormat.h"
#include "retrieval/CodeResultGrid.h"
#include "retrieval/CodeRetrieval.h"
#include "store/CaseList.h"
#include "store/Project.h"

#include <QJsonArray>
#include <QJsonObject>

#include <vector>

namespace twcli {

namespace {

using tw::retrieval::CodeCondition;
using tw::retrieval::CodeQuery;

// Matches names of a check-list option against the allowed items (letter case ignored);
// returns the first unknown name, or an empty string.
QString resolve(const QStringList& names, const QStringList& allowed, QStringList* out)
{
    // Each name is checked against every allowed item without stopping early, so if two items
    // differ only by letter case the later one is taken. The scan stops at the first unknown name,
    // and out keeps the matches found before it. For example, names ["a", "Zeta"] with allowed
    // ["A", "B"] append "A" and return "Zeta". An empty name is reported as "" so the message is
    // not blank.
    for (const QString& n : names) {
        QString found;
        for (const QString& a : allowed)
            if (a.compare(n, Qt::CaseInsensitive) == 0)
                found = a;
        if (found.isEmpty())
            return n.isEmpty() ? QStringLiteral("\"\"") : n;
        out->append(found);
    }
    return QString();
}

// "is|not RELATION [X]" into a condition; an error text when refused.
QString parseCondition(const QStringList& words, const QStringList& codes, CodeCondition* c)
{
    // The condition is marked on before any check; every caller stops at a returned error text.
    c->on = true;
    // QStringList::value gives an empty string past the end, so a list shorter than three words is
    // refused with a message instead of being read out of range.
    const QString is = words.value(0).toLower();
    if (is != QLatin1String("is") && is != QLatin1String("not"))
        return QStringLiteral("A condition begins with \"is\" or \"not\", not \"%1\"").arg(words.value(0));
    c->isNot = is == QLatin1String("not");
    if (!tw::retrieval::relationFromWord(words.value(1), &c->relation))
        return QStringLiteral("Unknown relation \"%1\" (equal, enclosing, included, overlapping, followed, "
                              "preceded, near)")
            .arg(words.value(1));
    // The third word is a check list such as "[A;B]"; its names must be codebook codes and are
    // appended to the condition's codes.
    const QString unknown = resolve(tw::coding::splitCheckList(words.value(2)), codes, &c->codes);
    if (!unknown.isEmpty())
        return QStringLiteral("Unknown code: ") + unknown;
    return QString();
}

} // namespace

// Checks are done in order: usage conflicts, then the grid output options, then opening the
// project. After that a CodeQuery is built from the options, and any unknown name is refused. The
// search then fills the result grid one hit at a time. Last, the grid is printed as a grid file,
// as JSON, or as aligned text.
int runCodeSearch(const CliOptions& opts, CommandIo& io)
{
    // Both options would write q.second, so only one may be given.
    if (opts.lists.contains(QStringLiteral("and")) && opts.lists.contains(QStringLiteral("or"))) {
        io.err << "Give either --and or --or, not both\n";
        return ExitUsage;
    }
    if (const int rc = checkGridOutput(opts, io); rc != ExitOk)
        return rc;
    int rc = 0;
    auto cp = openProject(opts, io, &rc);
    if (!cp)
        return rc;
    tw::store::Project& p = cp->project;
    tw::coding::Codebook codebook;
    // The codebook's code names are what --codes and the condition code lists are checked against.
    codebook.LoadCode(p.dataFilePath());
    const QStringList codes = codebook.codeNames();
    const QStringList images = p.imageVariables();
    const QStringList memoFields = tw::retrieval::searchableVariables(p);

    CodeQuery q;
    const auto refuse = [&](const QString& message) {
        io.err << message << "\n";
        return int(ExitRefused);
    };
    // Unknown names are refused here; whether any code was chosen at all is checked only after
    // every option has been parsed.
    QString unknown = resolve(tw::coding::splitCheckList(opts.value(QStringLiteral("codes"))), codes, &q.codes);
    if (!unknown.isEmpty())
        return refuse(QStringLiteral("Unknown code: ") + unknown);
    if (opts.values.contains(QStringLiteral("in"))) {
        unknown = resolve(tw::coding::splitCheckList(opts.value(QStringLiteral("in"))), memoFields, &q.searchIn);
        if (!unknown.isEmpty())
            return refuse(QStringLiteral("Unknown document variable: ") + unknown);
    } else if (!memoFields.isEmpty()) {
        // With neither --in nor any searchable variable, searchIn stays empty and queryRunnable
        // refuses the query below.
        q.searchIn << memoFields.first(); // the document the main window shows after opening
    }
    if (opts.lists.contains(QStringLiteral("if"))) {
        const QString e = parseCondition(opts.lists.value(QStringLiteral("if")), codes, &q.first);
        if (!e.isEmpty())
            return refuse(e);
    }
    // Since both together were refused above, at most one of these sets q.second and joinOr.
    for (const QString& join : { QStringLiteral("and"), QStringLiteral("or") }) {
        if (!opts.lists.contains(join))
            continue;
        // q.first.on is set only by parseCondition, so this means that --if was given.
        if (!q.first.on)
            return refuse(QStringLiteral("--%1 needs --if").arg(join));
        const QString e = parseCondition(opts.lists.value(join), codes, &q.second);
        if (!e.isEmpty())
            return refuse(e);
        q.joinOr = join == QLatin1String("or");
    }
    if (opts.values.contains(QStringLiteral("distance"))) {
        bool ok = false;
        // toInt fails on non-numeric text; "0", "101" and "abc" are all refused.
        q.distance = opts.value(QStringLiteral("distance")).toInt(&ok);
        if (!ok || q.distance < 1 || q.distance > 100)
            return refuse(QStringLiteral("--distance takes a whole number from 1 to 100"));
    }
    if (opts.values.contains(QStringLiteral("add"))) {
        const QStringList addable = tw::retrieval::addableVariables(p);
        unknown = resolve(tw::coding::splitCheckList(opts.value(QStringLiteral("add"))), addable, &q.addVariables);
        if (!unknown.isEmpty())
            return refuse(QStringLiteral("Unknown variable to add: ") + unknown);
    }
    if (q.codes.isEmpty())
        return refuse(QStringLiteral("No code chosen in \"Codes:\" (--codes \"[A;B]\")"));
    // The message is chosen by whether searchIn is empty; otherwise the fault is taken to be a
    // condition whose code list is empty.
    if (!tw::retrieval::queryRunnable(q))
        return refuse(q.searchIn.isEmpty() ? QStringLiteral("No variable chosen in \"Search in:\"")
                                           : QStringLiteral("A condition needs at least one code"));
    bool anyImage = false, anyText = false;
    for (const QString& v : q.searchIn)
        (images.contains(v) ? anyImage : anyText) = true;
    const tw::retrieval::Restriction restriction = tw::retrieval::applyImageRestrictions(q, anyImage, anyText);
    if (!restriction.messages.isEmpty())
        return refuse(restriction.messages.join(u'\n'));

    tw::store::CaseList list(p);

    const std::optional<std::vector<int>> cases = listedCases(list, p, opts, io);
    // No list means the cases could not be formed; the command refuses without a message of its
    // own.
    if (!cases)
        return ExitRefused;

    tw::retrieval::CodeSearchSource source;
    source.table = p.table();
    source.imageVariables = images;
    source.access = { p.rights(), opts.value(QStringLiteral("coder")) };
    source.cases = *cases;
    source.mmInfo = tw::retrieval::mmInfoLookup(p);
    tw::retrieval::GridContext context;
    // These lambdas capture list, p and codebook by reference; all three outlive the search and
    // the grid filling below.
    context.describe = [&list](int n) { return list.GetDesc(n); };
    context.valueText = [&p](int n, const QString& v) { return p.cellText(n, p.table()->fieldIndex(v)); };
    context.category = [&codebook](const QString& code) { return codebook.FindCategory(code); };
    context.decimalSeparator = tw::text::systemDecimalSeparator();

    tw::retrieval::ResultGrid grid = tw::retrieval::PrepareResultGrid(q, int(memoFields.size()));
    tw::NullProgress progress;
    // Each hit is added to the grid as it is found; CompleteResultGrid runs only after the search
    // has returned.
    const tw::retrieval::CodeSearchOutcome outcome = tw::retrieval::runCodeSearch(
        q, source, [&](const tw::retrieval::CodeHit& h) { tw::retrieval::AddResultRow(grid, h, context); }, progress);
    tw::retrieval::CompleteResultGrid(grid);
    for (const QString& m : outcome.messages)
        io.err << m << "\n";
    for (const QString& d : outcome.damaged)
        io.err << d << "\n";

    const QList<int> columns = tw::retrieval::visibleColumns(grid);
    // Damaged documents do not stop the output: what was read is still printed, and the exit
    // status becomes ExitIncomplete.
    const int exit = outcome.damaged.isEmpty() ? int(ExitOk) : int(ExitIncomplete);
    // The key column is left out of the cells and passed separately as the model's keys, one per
    // row.
    if (gridFileRequested(opts)) {
        tw::analysis::GridModel model;
        for (int c : columns)
            if (c != grid.keyColumn())
                model.headers.append(grid.headers.at(c));
        for (const tw::retrieval::ResultRow& r : grid.rows) {
            QStringList cells;
            for (int c : columns)
                if (c != grid.keyColumn())
                    cells.append(r.cells.value(c));
            model.rows.append(cells);
            model.keys.append(r.cells.value(grid.keyColumn()));
        }
        const int grc = printGrid(opts, io, model, grid.caption, QStringLiteral("Code listing"));
        return grc != ExitOk ? grc : exit;
    }
    if (opts.flags.contains(QStringLiteral("json"))) {
        QJsonArray headers;
        // JSON keeps the key column among the columns, under the header "key".
        for (int c : columns)
            headers.append(c == grid.keyColumn() ? QStringLiteral("key") : grid.headers.at(c));
        JsonRowWriter rows(io.out, QJsonObject { { "caption", grid.caption }, { "columns", headers } });
        JsonRow row;
        for (const tw::retrieval::ResultRow& r : grid.rows) {
            for (int c : columns)
                row.append(r.cells.value(c));
            rows.add(row);
        }
        rows.finish();
    } else {
        QStringList head;
        for (int c : columns)
            head << (c == grid.keyColumn() ? QStringLiteral("KEY") : grid.headers.at(c).toUpper());
        AlignedTableWriter table(io.out, head);
        std::vector<QStringList> lines; // made once: their widths size the columns
        lines.reserve(grid.rows.size());
        for (const tw::retrieval::ResultRow& r : grid.rows) {
            QStringList cells;
            for (int c : columns) {
                QString cell = r.cells.value(c);
                // Only CR LF pairs and tabs are replaced, so each row stays on one line with tabs
                // turned into single spaces.
                cell.replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
                cell.replace(u'\t', u' ');
                // cells.size() before the append is the index of this column, so each column
                // widens to its longest cell.
                table.widenTo(int(cells.size()), int(cell.size()));
                cells << cell;
            }
            lines.push_back(std::move(cells));
        }
        for (QStringList& cells : lines)
            table.add(std::move(cells));
        table.finish();
        // The caption is printed after the table, not above it.
        io.out << grid.caption << "\n";
    }
    return exit;
}

} // namespace twcli
