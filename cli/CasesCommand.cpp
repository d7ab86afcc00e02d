// `twv cases`: builds the case list as the case pane does and prints it.
#include "CasesCommand.h"

#include "ProjectOpen.h"
#include "store/CaseList.h"
#include "store/Project.h"

#include <QJsonArray>
#include <QJsonObject>

namespace twcli {

int runCases(const CliOptions& opts, CommandIo& io)
{
    int rc = 0;
    auto cp = openProject(opts, io, &rc);
    if (!cp)
        return rc;
    tw::store::Project& p = cp->project;
    tw::store::ProjectOptions& o = p.options();
    if (opts.values.contains(QStringLiteral("descriptor"))) {
        const QString templ = opts.value(QStringLiteral("descriptor"));
        if (templ.trimmed().isEmpty()) {
            io.err << "The case descriptor must not be blank.\n";
            return ExitRefused;
        }
        o.description = templ;
    }
    if (opts.values.contains(QStringLiteral("group"))) {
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
    const tw::store::CaseListResult r = list.LoadRecordList(0);
    if (!r.indexMessage.isEmpty())
        io.err << r.indexMessage << "\n";
    if (!r.ok) {
        io.err << r.message << "\n";
        return ExitRefused;
    }

    if (opts.flags.contains(QStringLiteral("json"))) {
        QJsonArray rows;
        for (const tw::store::CaseRow& row : r.rows) {
            if (!row.isCase())
                continue;
            const QJsonValue heading
                = row.heading >= 0 ? QJsonValue(r.rows[size_t(row.heading)].text) : QJsonValue(QJsonValue::Null);
            rows.append(QJsonObject { { "case", row.caseNumber }, { "descriptor", row.text }, { "heading", heading } });
        }
        printJson(io.out, QJsonDocument(QJsonObject { { "caption", r.caption }, { "rows", rows } }));
        return ExitOk;
    }
    io.out << r.caption << "\n";
    int width = 1;
    for (int n : r.cases)
        width = std::max(width, int(QString::number(n).size()));
    for (const tw::store::CaseRow& row : r.rows) {
        if (!row.isCase())
            io.out << row.text << "\n";
        else
            io.out << (row.heading >= 0 ? "  " : "") << QString::number(row.caseNumber).rightJustified(width) << "  "
                   << row.text << "\n";
    }
    return ExitOk;
}

} // namespace twcli
