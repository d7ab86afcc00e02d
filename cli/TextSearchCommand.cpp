// `twv text-search`.
#include "TextSearchCommand.h"

#include "GridOutput.h"
#include "ProjectOpen.h"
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

#include <vector>

namespace twcli {

namespace {

using tw::retrieval::SearchUnit;

// Exact name of a listed item, ignoring letter case; empty when absent.
QString findName(const QStringList& names, const QString& wanted)
{
    for (const QString& n : names)
        if (n.compare(wanted, Qt::CaseInsensitive) == 0)
            return n;
    return {};
}

QString oneLine(QString text)
{
    for (QChar& c : text)
        if (c == u'\n' || c == u'\r' || c == u'\t')
            c = u' ';
    return text;
}

} // namespace

int runTextSearch(const CliOptions& opts, CommandIo& io)
{
    tw::retrieval::TextSearchOptions o;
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
    o.wholeWords = !opts.flags.contains(QStringLiteral("no-whole-words"));
    o.uncodedOnly = opts.flags.contains(QStringLiteral("uncoded"));
    o.language = tw::retrieval::queryLanguageFromCode(opts.value(QStringLiteral("lang")));
    o.access = { p.rights(), opts.value(QStringLiteral("coder")) };

    if (o.unit == SearchUnit::CodedSegments && !p.right(5)) {
        io.err << "The search unit \"Coded Segments\" is not available with these user rights\n";
        return ExitRefused;
    }

    const QStringList documents = p.documentVariables();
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
    auto r = tw::retrieval::RunTextSearch(p, list, *cases, &thesaurus, o, progress);
    if (!r) {
        io.err << r.message() << "\n";
        return ExitRefused;
    }

    if (gridFileRequested(opts)) {
        tw::analysis::GridModel grid;
        grid.headers = r->columns;
        for (const tw::retrieval::TextHit& h : r->hits) {
            grid.rows.append(h.cells);
            grid.keys.append(h.key);
        }
        const int grc = printGrid(opts, io, grid, r->caption, QStringLiteral("Text retrieval listing"));
        if (grc != ExitOk)
            return grc;
    } else if (opts.flags.contains(QStringLiteral("json"))) {
        QJsonArray columns;
        for (const QString& c : r->columns)
            columns.append(c);
        columns.append(QStringLiteral("key"));
        JsonRowWriter rows(io.out,
            QJsonObject {
                { "caption", r->caption.isEmpty() ? QJsonValue() : QJsonValue(r->caption) }, { "columns", columns } });
        JsonRow row;
        for (const tw::retrieval::TextHit& h : r->hits) {
            for (const QString& c : h.cells)
                row.append(c);
            row.append(h.key);
            rows.add(row);
        }
        rows.finish();
    } else {
        // The rows are all here: the columns get their full widths without a look-ahead.
        AlignedTableWriter table(io.out, r->columns);
        std::vector<QStringList> lines;
        lines.reserve(r->hits.size());
        for (const tw::retrieval::TextHit& h : r->hits) {
            QStringList cells;
            for (const QString& c : h.cells) {
                cells.append(oneLine(c));
                table.widenTo(int(cells.size()) - 1, int(cells.last().size()));
            }
            lines.push_back(std::move(cells));
        }
        for (QStringList& cells : lines)
            table.add(std::move(cells));
        table.finish();
        if (!r->caption.isEmpty())
            io.out << r->caption << "\n";
    }
    for (const QString& w : r->warnings)
        io.err << w << "\n";
    if (!r->error.isEmpty()) {
        io.err << r->error << "\n";
        return ExitRefused;
    }
    return r->warnings.isEmpty() ? ExitOk : 4;
}

} // namespace twcli
