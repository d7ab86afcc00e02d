// `twv cases`: builds the case list as the case pane does and prints it.
#include "CasesCommand.h"

#include "GridOutput.h"
#include "ProjectOpen.h"
#include "store/CaseList.h"
#include "store/Project.h"

#include <QJsonObject>

#include <algorithm>

namespace twcli {

int runCases(const CliOptions& opts, CommandIo& io)
{
    // The output options are checked before the project is opened, so a bad grid request fails
    // without reading data.
    if (const int rc = checkGridOutput(opts, io); rc != ExitOk)
        return rc;
    int rc = 0;
    auto cp = openProject(opts, io, &rc);
    if (!cp)
        return rc;
    tw::store::Project& p = cp->project;
    // The descriptor, grouping and tree options are written into the project's options before the
    // list is built, so the list is built with them.
    tw::store::ProjectOptions& o = p.options();
    if (opts.values.contains(QStringLiteral("descriptor"))) {
        const QString templ = opts.value(QStringLiteral("descriptor"));
        // A descriptor of blanks only is refused; an absent one keeps the project's own.
        if (templ.trimmed().isEmpty()) {
            io.err << "The case descriptor must not be blank.\n";
            return ExitRefused;
        }
        o.description = templ;
    }
    if (opts.values.contains(QStringLiteral("group"))) {
        // "--group A,B" sets main A and secondary B; "--group A" leaves the secondary empty and
        // ",B" the main, and an empty part becomes the none-grouping text.
        const QStringList g = opts.value(QStringLiteral("group")).split(QLatin1Char(','));
        tw::store::Grouping grouping;
        grouping.main = g.value(0).trimmed();
        grouping.secondary = g.value(1).trimmed();
        if (grouping.main.isEmpty())
            grouping.main = tw::store::noneGroupingText();
        if (grouping.secondary.isEmpty())
            grouping.secondary = tw::store::noneGroupingText();
        o.group = grouping.toSetting();
    }
    if (opts.flags.contains(QStringLiteral("tree")))
        o.caseTree = true;
    p.setListRebuild(true);

    tw::store::CaseList list(p);
    prepareCaseList(list, p, opts);
    const tw::store::CaseListResult r = list.LoadRecordList(0);
    if (!r.indexMessage.isEmpty()) {
        io.err << r.indexMessage << "\n";
        // A grouping given on the command line is refused; a stored one is only a warning
        // (the list then shows in case order, as the window shows it).
        if (opts.values.contains(QStringLiteral("group")))
            return ExitRefused;
    }
    if (!r.ok) {
        io.err << r.message << "\n";
        return ExitRefused;
    }

    if (gridFileRequested(opts)) {
        // The list as a table: a row per case, with the group heading it is listed under.
        tw::analysis::GridModel grid;
        grid.headers = { "CASE", "DESCRIPTOR", "HEADING" };
        // The rows mix heading rows and case rows; `heading` indexes the heading row in r.rows and
        // is negative for a case listed under none.
        for (const tw::store::CaseRow& c : r.rows)
            if (c.isCase())
                grid.rows.append({ QString::number(c.caseNumber), c.text,
                    c.heading >= 0 ? r.rows[size_t(c.heading)].text : QString() });
        return printGrid(opts, io, grid, r.caption, r.caption.trimmed());
    }
    if (opts.flags.contains(QStringLiteral("json"))) {
        // JSON rows are streamed one per case, reusing one JsonRow; a case with no heading gets a
        // null heading.
        JsonRowWriter rows(io.out, QJsonObject { { "caption", r.caption } });
        JsonRow row;
        for (const tw::store::CaseRow& c : r.rows) {
            if (!c.isCase())
                continue;
            row.add(u"case", c.caseNumber).add(u"descriptor", c.text);
            if (c.heading >= 0)
                row.add(u"heading", r.rows[size_t(c.heading)].text);
            else
                row.addNull(u"heading");
            rows.add(row);
        }
        rows.finish();
        return ExitOk;
    }
    io.out << r.caption << "\n";
    // The width is the digit count of the largest case number, so numbers right-align: with
    // largest 120, case 7 prints as "  7".
    int width = 1;
    if (!r.cases.empty())
        width = int(QString::number(*std::max_element(r.cases.begin(), r.cases.end())).size());
    QString line;
    for (const tw::store::CaseRow& row : r.rows) {
        // Heading rows print as they are, and the cases under a heading are indented by two more
        // blanks.
        if (!row.isCase()) {
            io.out << row.text << "\n";
            continue;
        }
        line.resize(0);
        if (row.heading >= 0)
            line += QLatin1StringView("  ");
        const QString number = QString::number(row.caseNumber);
        line.resize(line.size() + std::max<qsizetype>(0, width - number.size()), u' ');
        line += number;
        line += QLatin1StringView("  ");
        line += row.text;
        line += u'\n';
        io.out << line;
    }
    return ExitOk;
}

} // namespace twcli
