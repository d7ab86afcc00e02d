// `twv codebook` and `twv codings`.
#include "CodebookCommands.h"

#include "GridOutput.h"
#include "ProjectOpen.h"
#include "coding/Codebook.h"
#include "coding/CodingWalk.h"
#include "platform/text/DateFormat.h"
#include "store/CaseList.h"
#include "store/Project.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <optional>

namespace twcli {

namespace {

// An unknown state is printed as its number rather than refused.
QString stateName(int state)
{
    switch (state) {
    case tw::coding::StateCategory:
        return QStringLiteral("category");
    case tw::coding::StateVirtualGroup:
        return QStringLiteral("virtual group");
    case tw::coding::StateCode:
        return QStringLiteral("code");
    case tw::coding::StateGroupedCode:
        return QStringLiteral("grouped code");
    case tw::coding::StateHiddenCode:
        return QStringLiteral("hidden code");
    default:
        return QString::number(state);
    }
}

// One line of aligned output: line breaks shown as a visible mark.
QString oneLine(QString text)
{
    // CR LF is replaced first so a pair becomes one mark; "a\r\nb" gives "a | b", not "a |  | b".
    // Lone LF, CR and the Unicode line separator follow.
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
    text.replace(QChar(u'\n'), QStringLiteral(" | "));
    text.replace(QChar(u'\r'), QStringLiteral(" | "));
    text.replace(QChar(u'\u2028'), QStringLiteral(" | "));
    return text;
}

} // namespace

// Loads the codebook from the project's data file and prints its items in one of three forms. The
// grid file and aligned text forms indent each name by two spaces per depth level. JSON gives the
// depth and the parent name as fields instead. Aligned text also flattens descriptions onto one
// line and ends with the category and code counts.
int runCodebook(const CliOptions& opts, CommandIo& io)
{
    if (const int rc = checkGridOutput(opts, io); rc != ExitOk)
        return rc;
    int rc = 0;
    auto cp = openProject(opts, io, &rc);
    if (!cp)
        return rc;
    tw::coding::Codebook cb;
    cb.LoadCode(cp->project.dataFilePath());
    if (gridFileRequested(opts)) {
        tw::analysis::GridModel grid;
        grid.headers = { "ITEM", "STATE", "SHORTCUT", "COLOUR", "DESCRIPTION" };
        for (const tw::coding::CodebookItem& it : cb.items())
            grid.rows.append({ QString(it.depth * 2, u' ') + it.name, stateName(it.state), it.shortcut,
                it.isCode() ? QString::number(it.colour) : QString(), it.description });
        return printGrid(opts, io, grid, QString(), QStringLiteral("Codebook"));
    }
    if (opts.flags.contains(QStringLiteral("json"))) {
        QJsonArray items;
        for (const tw::coding::CodebookItem& it : cb.items()) {
            // An item with no parent (index below zero) gets JSON null.
            const QJsonValue parent = it.parent >= 0 ? QJsonValue(cb.item(it.parent).name) : QJsonValue();
            items.append(QJsonObject { { "name", it.name }, { "state", it.state }, { "depth", it.depth },
                { "parent", parent }, { "description", it.description }, { "shortcut", it.shortcut },
                { "colour", it.isCode() ? QJsonValue(it.colour) : QJsonValue() } });
        }
        printJson(io.out, QJsonDocument(QJsonObject { { "items", items } }));
        return ExitOk;
    }
    // The first row is the header, aligned with the data like any other row.
    QList<QStringList> rows { { "ITEM", "STATE", "SHORTCUT", "COLOUR", "DESCRIPTION" } };
    for (const tw::coding::CodebookItem& it : cb.items()) {
        rows.append({ QString(it.depth * 2, u' ') + it.name, stateName(it.state), it.shortcut,
            it.isCode() ? QString::number(it.colour) : QString(), oneLine(it.description) });
    }
    printAligned(io.out, rows);
    io.out << cb.categoryCount() << " categories, " << cb.codeCount() << " codes\n";
    return ExitOk;
}

// Walks every coding the coder may see, over the listed cases, through walkCodings. The rows go to
// one of three outputs. For a grid file they are gathered and printed at the end. For JSON they
// are formatted on the reading threads and written as each document arrives. For aligned text they
// are written one by one. Damaged documents are reported last, and reportUnread gives the exit
// status.
int runCodings(const CliOptions& opts, CommandIo& io)
{
    if (const int rc = checkGridOutput(opts, io); rc != ExitOk)
        return rc;
    int rc = 0;
    auto cp = openProject(opts, io, &rc);
    if (!cp)
        return rc;
    tw::store::Project& p = cp->project;

    tw::coding::CodingWalkOptions walk;
    walk.access = { p.rights(), opts.value(QStringLiteral("coder")) };
    if (opts.values.contains(QStringLiteral("in")))
        walk.variables = tw::coding::splitCheckList(opts.value(QStringLiteral("in")));
    // The chosen variables are checked before any case is read; an unknown or unfit variable is
    // refused with the walk's message.
    if (tw::Result<QStringList> chosen = tw::coding::codingVariables(p, walk.variables); !chosen) {
        io.err << chosen.message() << "\n";
        return ExitRefused;
    }

    tw::store::CaseList list(p);
    const std::optional<std::vector<int>> cases = listedCases(list, p, opts, io);
    if (!cases)
        return ExitRefused;

    // With --format or -o the rows are gathered into a grid for the table writers; else they go
    // out as they are found, as JSON or aligned text.
    const bool toGrid = gridFileRequested(opts);
    // A grid file wins over --json when both are asked for.
    const bool json = !toGrid && opts.flags.contains(QStringLiteral("json"));
    QStringList unread; // damaged documents, each named by case and variable
    const QStringList headers { "CASE", "VARIABLE", "CODE", "CODER", "DATE", "KEY", "COMMENT", "SEGMENT" };
    tw::analysis::GridModel grid;
    grid.headers = headers;
    std::optional<JsonRowWriter> jsonRows;
    std::optional<AlignedTableWriter> table;
    if (json)
        jsonRows.emplace(io.out);
    else if (!toGrid)
        table.emplace(io.out, headers);
    if (table && !cases->empty())
        table->setMinimumWidth(0, int(QString::number(*std::max_element(cases->begin(), cases->end())).size()));
    // The grid and table visitor reads d.codings.codings, so codings are kept for those outputs;
    // JSON uses the format callbacks instead.
    walk.keepCodings = !json;
    if (json) {
        // JSON rows are written on the threads that read the documents; the visitor only
        // prints them in case order. The date as data: ISO 8601, whatever the locale's short
        // format. Members in key order, as a JSON object lists them.
        auto head = [](JsonRow& row, const tw::coding::WalkedDocument& d, QStringView code, QStringView coder,
                        QStringView comment, bool hasDate, int dayNumber) -> JsonRow& {
            // Ten characters hold yyyy-MM-dd. If writeIsoDay cannot write the day, the date is
            // formatted into wide instead. With no date, date stays an empty view.
            char16_t iso[10];
            QString wide; // a year outside 1 to 9999
            QStringView date;
            if (hasDate && tw::text::writeIsoDay(dayNumber, iso))
                date = QStringView(iso, 10);
            else if (hasDate)
                date = wide = tw::text::formatDayNumber(dayNumber, QStringLiteral("yyyy-MM-dd"));
            // Keys sort alphabetically, and "variable" sorts after every key added per kind (end,
            // key, marker, rect, start, text), so close appends it last.
            return row.add(u"case", d.caseNumber)
                .add(u"code", code)
                .add(u"coder", coder)
                .add(u"comment", comment)
                .add(u"date", date);
        };
        auto close = [](JsonRow& rows, const tw::coding::WalkedDocument& d) {
            rows.add(u"variable", d.variable);
            rows.endRow();
        };
        // Text documents straight from their stored text: no string is kept per coding. A
        // document's rows are written one after the other into one buffer, handed over whole.
        walk.formatStored = [head, close, access = walk.access](tw::coding::WalkedDocument& d, QByteArrayView stored) {
            // thread_local reuses one row buffer per reading thread across documents; it is
            // cleared before each document and handed over with takeRows.
            thread_local JsonRow row;
            row.clear();
            // For example, 8000 stored bytes reserve 5256.
            row.reserve(stored.size() * 5 / 8 + 256); // the rows take about half the stored size
            // comment is filled only when the comment holds kCommentLineBreak; otherwise note
            // views the marker's own text without a copy.
            thread_local QString comment; // a comment with its line breaks as CR LF
            d.codingCount = tw::coding::visitTextCodings(
                stored, access,
                [&](const tw::coding::CodingText& c) {
                    const tw::coding::MarkerParts m = tw::coding::splitMarker(c.marker);
                    // A malformed marker is recorded as a message, and its row is still written.
                    if (m.bad)
                        d.codings.messages.append(m.error());
                    QStringView note = m.comment;
                    if (note.contains(QChar(tw::coding::kCommentLineBreak))) {
                        comment = note.toString();
                        comment.replace(QChar(tw::coding::kCommentLineBreak), QStringLiteral("\r\n"));
                        note = comment;
                    }
                    head(row, d, m.code, m.coder, note, m.hasDate, m.dayNumber)
                        .add(u"end", c.end)
                        .add(u"key", m.key)
                        .add(u"marker", c.marker)
                        .add(u"start", c.start)
                        .add(u"text", c.text);
                    close(row, d);
                },
                &d.codings.error);
            return row.takeRows();
        };
        // Image documents from their listed codings.
        walk.format = [head, close](const tw::coding::WalkedDocument& d) {
            thread_local JsonRow row;
            row.clear();
            for (const tw::coding::Coding& c : d.codings.codings) {
                head(row, d, c.info.code, c.info.coder, c.info.comment, c.info.hasDate, c.info.dayNumber);
                if (c.image) {
                    row.add(u"key", c.info.key)
                        .add(u"marker", c.marker)
                        .add(u"rect", QJsonArray { c.left, c.top, c.right, c.bottom });
                } else {
                    row.add(u"end", c.end).add(u"key", c.info.key).add(u"marker", c.marker);
                    row.add(u"start", c.start).add(u"text", c.text);
                }
                close(row, d);
            }
            return row.takeRows();
        };
    }
    tw::NullProgress progress;
    const tw::Result<tw::coding::CodingWalkSummary> walked = tw::coding::walkCodings(
        p, *cases, walk, progress, [&](const tw::coding::WalkedDocument& d) {
            // A full disk or a closed output ends the walk: nothing more can be shown.
            if (json) {
                // Documents reach this visitor in case order; a document without codings has
                // nothing formatted and adds no rows.
                if (!d.formatted.isEmpty())
                    jsonRows->addRows(d.formatted);
                // Returning false stops the walk.
                return !outputFailed(io.out);
            }
            for (const tw::coding::Coding& c : d.codings.codings) {
                const QString area = QStringLiteral("[%1,%2,%3,%4]").arg(c.left).arg(c.top).arg(c.right).arg(c.bottom);
                // The grid keeps comments and text with their line breaks; only the aligned table
                // flattens them with oneLine.
                if (toGrid) {
                    grid.rows.append({ QString::number(d.caseNumber), d.variable, c.info.code, c.info.coder,
                        c.info.date, c.info.key, c.info.comment, c.image ? area : c.text });
                    continue;
                }
                table->add({ QString::number(d.caseNumber), d.variable, c.info.code, c.info.coder, c.info.date,
                    c.info.key, oneLine(c.info.comment), c.image ? area : oneLine(c.text) });
            }
            return !outputFailed(io.out);
        });
    // A failed walk is refused without finishing the writers.
    if (!walked) {
        io.err << walked.message() << "\n";
        return ExitRefused;
    }
    for (const QString& m : walked->messages)
        io.err << m << "\n";
    // Damaged documents do not stop the output; they are passed to reportUnread after everything
    // has been printed.
    unread += walked->damaged;
    if (toGrid) {
        if (const int grc = printGrid(opts, io, grid, QString(), QStringLiteral("Codings")); grc != ExitOk)
            return grc;
    } else if (json) {
        jsonRows->finish();
    } else {
        table->finish();
    }
    return reportUnread(io, unread, p);
}

} // namespace twcli
