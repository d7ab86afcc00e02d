// `twv info` and `twv record`.
#include "InfoCommands.h"

#include "GridOutput.h"
#include "ProjectOpen.h"

#include <QJsonArray>
#include <QJsonObject>

namespace twcli {

namespace {

// Maps a variable's field type to a kind word. Integers with value labels become "nominal", binary
// memos are split into "image" or "document" by memoKind, and unknown types fall back to "string".
// An FtInteger with labels gives "nominal".
QString kindName(const tw::store::VariableDictionary& dict, int i)
{
    using namespace tw::store;
    const VariableInfo& v = dict.at(i);
    switch (v.FieldType) {
    case FtCharacter:
        return QStringLiteral("string");
    case FtShortInteger:
    case FtInteger:
        return dict.HasValueLabels(i) ? QStringLiteral("nominal") : QStringLiteral("integer");
    case FtLogical:
        return QStringLiteral("logical");
    case FtFloat:
        return QStringLiteral("real");
    case FtDate:
        return QStringLiteral("date");
    case FtTime:
        return QStringLiteral("time");
    case FtDateTime:
        return QStringLiteral("datetime");
    case FtBinaryMemo:
        return v.memoKind == MemoKind::Image ? QStringLiteral("image") : QStringLiteral("document");
    case FtMemo:
        return QStringLiteral("memo");
    default:
        return QStringLiteral("string");
    }
}

} // namespace

int runInfo(const CliOptions& opts, CommandIo& io)
{
    int rc = 0;
    auto cp = openProject(opts, io, &rc);
    if (!cp)
        return rc;
    tw::store::Project& p = cp->project;
    const tw::store::VariableDictionary& dict = p.dictionary();
    // The codebook is loaded from the data file on each call.
    const CodebookCounts counts = codebookCounts(p);
    if (opts.flags.contains(QStringLiteral("json"))) {
        QJsonArray vars;
        for (int i = 0; i < dict.count(); ++i) {
            const tw::store::VariableInfo& v = dict.at(i);
            vars.append(
                QJsonObject { { "name", v.Name }, { "fieldType", int(v.FieldType) }, { "kind", kindName(dict, i) },
                    { "hasLabels", dict.HasValueLabels(i) }, { "description", v.Description } });
        }
        // cases is the table's recordCount; fieldType goes out as the raw integer of the type.
        QJsonObject o { { "dataFile", p.dataFilePath() }, { "cases", p.table()->recordCount() }, { "variables", vars },
            { "documentVariables", QJsonArray::fromStringList(p.documentVariables()) },
            { "imageVariables", QJsonArray::fromStringList(p.imageVariables()) }, { "categories", counts.categories },
            { "codes", counts.codes }, { "filter", p.filter().expression } };
        printJson(io.out, QJsonDocument(o));
        return ExitOk;
    }
    io.out << "Data file:   " << p.dataFilePath() << "\n"
           << "Cases:       " << p.table()->recordCount() << "\n"
           << "Documents:   " << p.documentVariables().join(QStringLiteral(", ")) << "\n"
           << "Images:      " << p.imageVariables().join(QStringLiteral(", ")) << "\n"
           << "Codebook:    " << counts.categories << " categories, " << counts.codes << " codes\n"
           << "Filter:      " << p.filter().expression << "\n\nVariables:\n";
    // The first row is the header line for printAligned; TYPE holds the numeric field type.
    QList<QStringList> rows { { "NAME", "TYPE", "KIND", "LABELS", "DESCRIPTION" } };
    for (int i = 0; i < dict.count(); ++i) {
        const tw::store::VariableInfo& v = dict.at(i);
        rows.append({ v.Name, QString::number(v.FieldType), kindName(dict, i),
            dict.HasValueLabels(i) ? QStringLiteral("yes") : QStringLiteral("no"), v.Description });
    }
    printAligned(io.out, rows);
    return ExitOk;
}

int runRecord(const CliOptions& opts, CommandIo& io)
{
    bool ok = false;
    const int recno = opts.value(QStringLiteral("case")).toInt(&ok);
    // --case must be present and an integer; a missing value and "--case x" both give the usage
    // exit.
    if (!opts.has(QStringLiteral("case")) || !ok) {
        io.err << "twv record: --case N is required\n";
        return ExitUsage;
    }
    // Grid options are checked before the project is opened, so a bad option changes nothing.
    if (const int rc = checkGridOutput(opts, io); rc != ExitOk)
        return rc;
    int rc = 0;
    auto cp = openProject(opts, io, &rc);
    if (!cp)
        return rc;
    tw::store::Project& p = cp->project;
    const int count = p.table()->recordCount();
    // Cases are numbered from 1; with 20 cases, --case 21 and --case 0 are both refused.
    if (recno < 1 || recno > count) {
        io.err << "There is no case " << recno << " (the project has " << count << " cases).\n";
        return ExitRefused;
    }
    const QList<tw::store::RecordRow> rows = p.ReadRecord(recno);
    QStringList unread;
    // Rows whose read failed are still shown; each error is collected as "case N, NAME: error" for
    // reportUnread after the output.
    for (const tw::store::RecordRow& r : rows)
        if (!r.error.isEmpty())
            unread.append(QStringLiteral("case %1, %2: %3").arg(recno).arg(r.name, r.error));
    if (gridFileRequested(opts)) {
        tw::analysis::GridModel grid;
        grid.headers = { QStringLiteral("Variable"), QStringLiteral("Text") };
        for (const tw::store::RecordRow& r : rows)
            grid.rows.append({ r.name, r.text });
        const int grc = printGrid(opts, io, grid, QString(), QStringLiteral("Case %1").arg(recno));
        // A printGrid failure decides the exit code first; otherwise reportUnread reports the
        // unread rows and gives the exit code.
        return grc != ExitOk ? grc : reportUnread(io, unread, p);
    }
    if (opts.flags.contains(QStringLiteral("json"))) {
        QJsonArray arr;
        for (const tw::store::RecordRow& r : rows)
            arr.append(QJsonObject { { "variable", r.name }, { "text", r.text } });
        printJson(io.out, QJsonDocument(QJsonObject { { "case", recno }, { "count", count }, { "rows", arr } }));
    } else {
        io.out << "Case " << recno << " / " << count << "\n";
        // Unlike info, this table has no header row.
        QList<QStringList> table;
        for (const tw::store::RecordRow& r : rows)
            table.append({ r.name, r.text });
        printAligned(io.out, table);
    }
    return reportUnread(io, unread, p);
}

} // namespace twcli

#include "coding/Codebook.h"

namespace twcli {

// A fresh codebook is loaded from the project's data file path on each call, and only its two
// counts are returned.
CodebookCounts codebookCounts(tw::store::Project& project)
{
    tw::coding::Codebook cb;
    cb.LoadCode(project.dataFilePath());
    return { cb.categoryCount(), cb.codeCount() };
}

} // namespace twcli
