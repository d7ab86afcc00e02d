// `twv text-search`.
#include "TextSearchCommand.h"

#include "GridOutput.h"
#include "ProjectOpen.h"
#include "RowSpool.h"
#include "coding/Codebook.h"
#include "platform/dbf/DbfTable.h"
#include "retrieval/TextSearch.h"
#include "retrieval/Thesaurus.h"
#include "store/AppFolders.h"
#include "store/CaseList.h"
#include "store/Project.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <cstring>
#include <vector>

namespace twcli {

namespace {

using tw::retrieval::SearchUnit;

// Exact name of a listed item, ignoring letter case; empty when absent.
QString findName(const QStringList& names, const QString& wanted)
{
    // Returns the stored spelling, so "Notes" is found when the user asks for "notes". If names
    // differ only in case, the first match wins.
    for (const QString& n : names)
        if (n.compare(wanted, Qt::CaseInsensitive) == 0)
            return n;
    return {};
}

// Row blocks of the spool: rows are gathered up to this size before the spool takes them.
constexpr qsizetype kRowBlock = 1024 * 1024;

// Aligned-table rows in the spool: per row the count of cells, then per cell its length and its
// UTF-16 units, line breaks and tabs already made blanks (the table shows each cell on a line).
void appendInt(QByteArray& out, qint32 v)
{
    // The integer is written in host byte order, which readInt reads back the same way.
    out.append(reinterpret_cast<const char*>(&v), sizeof v);
}

qint32 readInt(const char*& at)
{
    qint32 v;
    // memcpy is used because the position inside the block need not be aligned for a qint32.
    std::memcpy(&v, at, sizeof v);
    at += sizeof v;
    return v;
}

void appendOneLineCell(QByteArray& out, QStringView cell)
{
    // The length counts UTF-16 units, not bytes. Example: "a\tb" is written as the length 3, then
    // the units a, blank and b: 4 + 6 = 10 bytes.
    appendInt(out, qint32(cell.size()));
    const qsizetype at = out.size();
    // The block grows once for the whole cell, and the units are then written in place.
    out.resize(at + cell.size() * qsizetype(sizeof(char16_t)));
    char16_t* dst = reinterpret_cast<char16_t*>(out.data() + at);
    for (QChar c : cell) {
        const char16_t u = c.unicode();
        *dst++ = (u == u'\n' || u == u'\r' || u == u'\t') ? u' ' : u;
    }
}

// Writes the rows of one block to the table (the views point into the block).
void writeSpooledRows(AlignedTableWriter& table, QByteArrayView block)
{
    std::vector<QStringView> cells;
    const char* at = block.data();
    const char* const end = at + block.size();
    // Each row is read as its cell count, then each cell's length and units. Blocks hold whole
    // rows only, so the reading ends exactly at end.
    while (at < end) {
        const qint32 n = readInt(at);
        cells.clear();
        for (qint32 i = 0; i < n; ++i) {
            const qint32 len = readInt(at);
            // The views stay valid only while the block does. For spilled blocks, replay reuses
            // one buffer for the next block.
            cells.emplace_back(reinterpret_cast<const char16_t*>(at), qsizetype(len));
            at += qsizetype(len) * qsizetype(sizeof(char16_t));
        }
        table.addViews(cells);
    }
}

// The warnings and the evaluator's error after the rows; the exit status.
int finishTextSearch(const tw::retrieval::TextSearchResult& r, CommandIo& io)
{
    // Warnings are printed even when the evaluator failed. An error takes precedence and gives
    // ExitRefused; warnings alone give status 4.
    for (const QString& w : r.warnings)
        io.err << w << "\n";
    if (!r.error.isEmpty()) {
        io.err << r.error << "\n";
        return ExitRefused;
    }
    return r.warnings.isEmpty() ? ExitOk : 4;
}

} // namespace

int runTextSearch(const CliOptions& opts, CommandIo& io)
{
    // Without an expression the search would run the dialog's example query; only --all
    // (every unit, no query) needs none.
    if (!opts.values.contains(QStringLiteral("expr")) && !opts.flags.contains(QStringLiteral("all"))) {
        io.err << "twv text-search: --expr E is required (or --all)\n";
        return ExitUsage;
    }
    tw::retrieval::TextSearchOptions o;
    // Paragraphs is the default unit. The value is compared in lower case, so "Sentences" is
    // accepted, and "segments" selects coded segments.
    const QString unit = opts.value(QStringLiteral("unit"), QStringLiteral("paragraphs")).toLower();
    if (unit == u"documents")
        o.unit = SearchUnit::Documents;
    else if (unit == u"paragraphs")
        o.unit = SearchUnit::Paragraphs;
    else if (unit == u"sentences")
        o.unit = SearchUnit::Sentences;
    else if (unit == u"segments")
        o.unit = SearchUnit::CodedSegments;
    else {
        io.err << "twv text-search: --unit takes documents, paragraphs, sentences or segments\n";
        return ExitUsage;
    }
    // The grid-output options are checked before the project is opened, so a usage error never
    // costs an open.
    if (const int rc = checkGridOutput(opts, io); rc != ExitOk)
        return rc;

    int rc = 0;
    auto cp = openProject(opts, io, &rc);
    if (!cp)
        return rc;
    tw::store::Project& p = cp->project;

    o.retrieveAll = opts.flags.contains(QStringLiteral("all"));
    if (opts.values.contains(QStringLiteral("expr")))
        o.expression = opts.value(QStringLiteral("expr"));
    o.caseSensitive = opts.flags.contains(QStringLiteral("case-sensitive"));
    // Whole-word matching stays on unless --no-whole-words is given.
    o.wholeWords = !opts.flags.contains(QStringLiteral("no-whole-words"));
    o.uncodedOnly = opts.flags.contains(QStringLiteral("uncoded"));
    o.language = tw::retrieval::queryLanguageFromCode(opts.value(QStringLiteral("lang")));
    o.access = { p.rights(), opts.value(QStringLiteral("coder")) };

    // This is refused only after the open, because the rights come from the project and from
    // --rights.
    if (o.unit == SearchUnit::CodedSegments && !p.right(5)) {
        io.err << "The search unit \"Coded Segments\" is not available with these user rights\n";
        return ExitRefused;
    }

    const QStringList documents = p.documentVariables();
    // --in names are matched ignoring case and kept in the project's spelling. A single unknown
    // name refuses the whole search.
    if (opts.values.contains(QStringLiteral("in"))) {
        for (const QString& name : tw::coding::splitCheckList(opts.value(QStringLiteral("in")))) {
            const QString found = findName(documents, name);
            if (found.isEmpty()) {
                io.err << "Unknown document variable: " << name << "\n";
                return ExitRefused;
            }
            o.documentVariables.append(found);
        }
    } else {
        // The document the main window shows: the last one shown, else the first.
        const QString last = findName(documents, p.options().lastDoc);
        if (!last.isEmpty())
            o.documentVariables = { last };
        else if (!documents.isEmpty())
            o.documentVariables = { documents.first() };
    }
    if (o.documentVariables.isEmpty()) {
        io.err << "No document variable to search\n";
        return ExitRefused;
    }
    if (opts.values.contains(QStringLiteral("codes"))) {
        o.selectedCodes = true;
        o.codes = tw::coding::splitCheckList(opts.value(QStringLiteral("codes")));
        if (o.codes.isEmpty()) {
            io.err << "--codes names no code\n";
            return ExitRefused;
        }
    }
    if (opts.values.contains(QStringLiteral("add"))) {
        if (!p.right(14)) {
            io.err << "Variables cannot be added with these user rights\n";
            return ExitRefused;
        }
        QStringList names;
        for (const tw::store::VariableInfo& v : p.dictionary().variables())
            names.append(v.Name);
        for (const QString& name : tw::coding::splitCheckList(opts.value(QStringLiteral("add")))) {
            const QString found = findName(names, name);
            // A name that is in the dictionary but not in the table is reported as unknown, and so
            // is a memo field. Only non-memo table fields can be added.
            const int f = found.isEmpty() ? -1 : p.table()->fieldIndex(found);
            if (f < 0 || p.table()->fields().at(size_t(f)).isMemo()) {
                io.err << "Unknown variable: " << name << "\n";
                return ExitRefused;
            }
            o.addVariables.append(found);
        }
    }

    tw::retrieval::Thesaurus thesaurus;
    const QString thesaurusPath = opts.has(QStringLiteral("thesaurus"))
        ? opts.value(QStringLiteral("thesaurus"))
        : QDir(tw::store::AppFolders::standard().user).filePath(tw::retrieval::kThesaurusFileName);
    // An explicit --thesaurus must exist. The default file in the user folder may be missing; a
    // failed load only prints its message, and the search still runs.
    if (opts.has(QStringLiteral("thesaurus")) && !QFileInfo::exists(thesaurusPath)) {
        io.err << "File not found: " << thesaurusPath << "\n";
        return ExitRefused;
    }
    if (tw::Status s = thesaurus.loadFile(thesaurusPath); !s)
        io.err << s.message() << "\n";

    tw::store::CaseList list(p);

    const std::optional<std::vector<int>> cases = listedCases(list, p, opts, io);
    if (!cases)
        return ExitRefused;

    tw::NullProgress progress;
    const bool gridFile = gridFileRequested(opts);
    // A grid file takes precedence over --json.
    const bool json = !gridFile && opts.flags.contains(QStringLiteral("json"));
    if (gridFile) {
        // The grid path reads the hits from the result. The spooling path below turns keepHits off
        // instead.
        auto r = tw::retrieval::RunTextSearch(p, list, *cases, &thesaurus, o, progress);
        if (!r) {
            io.err << r.message() << "\n";
            return ExitRefused;
        }
        tw::analysis::GridModel grid;
        grid.headers = r->columns;
        for (const tw::retrieval::TextHit& h : r->hits) {
            grid.rows.append(h.cells);
            grid.keys.append(h.key);
        }
        const int grc = printGrid(opts, io, grid, r->caption, QStringLiteral("Text retrieval listing"));
        if (grc != ExitOk)
            return grc;
        // Warnings and the error are printed after the grid has been written.
        return finishTextSearch(*r, io);
    }

    // The caption (JSON) and the column widths (table) are known only once the walk is over:
    // the rows go to a spool as the walk finds them, in blocks, and out from it at the end.
    o.keepHits = false;
    RowSpool spool;
    tw::Status spooled;
    QByteArray block;
    JsonRow row;
    std::vector<int> widths;
    int inBlock = 0;
    auto onHit = [&](const tw::retrieval::TextHit& h) {
        // Each JSON row is an array holding the cells and then the key, matching the columns plus
        // "key" in the head.
        if (json) {
            for (const QString& c : h.cells)
                row.append(c);
            row.append(h.key);
            row.endRow();
            // Every 2048 rows, the kept rows are handed to the spool. After a spool failure, add
            // is not called again.
            if (++inBlock == 2048) {
                inBlock = 0;
                if (spooled)
                    spooled = spool.add(row.takeRows());
            }
            return;
        }
        // Table rows use the binary layout described above. widths tracks the longest cell of each
        // column in UTF-16 units, so the table can be sized before its first row is written.
        appendInt(block, qint32(h.cells.size()));
        for (qsizetype i = 0; i < h.cells.size(); ++i) {
            const QString& c = h.cells.at(i);
            // A row may have more cells than any earlier one; widths then grows to fit.
            if (widths.size() <= size_t(i))
                widths.resize(size_t(i) + 1, 0);
            widths[size_t(i)] = std::max(widths[size_t(i)], int(c.size()));
            appendOneLineCell(block, c);
        }
        // Rows gather until the block reaches at least 1 MiB. The moved-from block is reset to
        // empty, so the next rows start a fresh block.
        if (block.size() >= kRowBlock && spooled) {
            spooled = spool.add(std::move(block));
            block = QByteArray();
        }
    };
    auto r = tw::retrieval::RunTextSearch(p, list, *cases, &thesaurus, o, progress, onHit);
    if (!r) {
        io.err << r.message() << "\n";
        return ExitRefused;
    }
    // This is the last, partial block. An empty block is ignored by add.
    if (spooled)
        spooled = spool.add(json ? row.takeRows() : std::move(block));

    if (json) {
        QJsonArray columns;
        for (const QString& c : r->columns)
            columns.append(c);
        columns.append(QStringLiteral("key"));
        JsonRowWriter rows(io.out,
            QJsonObject {
                { "caption", r->caption.isEmpty() ? QJsonValue() : QJsonValue(r->caption) }, { "columns", columns } });
        // finish still closes the JSON even when spooling failed; that failure is reported below.
        if (spooled)
            spooled = spool.replay([&](QByteArrayView b) { rows.addRows(b); });
        rows.finish();
    } else {
        // Every width is known: the rows go out from the first one on.
        AlignedTableWriter table(io.out, r->columns, 0);
        // Each column is widened to the longest cell seen during the walk.
        for (size_t i = 0; i < widths.size(); ++i)
            table.widenTo(int(i), widths[i]);
        if (spooled)
            spooled = spool.replay([&](QByteArrayView b) { writeSpooledRows(table, b); });
        table.finish();
        if (!r->caption.isEmpty())
            io.out << r->caption << "\n";
    }
    // A spool failure replaces the search's own status with ExitRefused, after whatever output was
    // already written.
    if (!spooled) {
        io.err << spooled.message() << "\n";
        return ExitRefused;
    }
    return finishTextSearch(*r, io);
}

} // namespace twcli
