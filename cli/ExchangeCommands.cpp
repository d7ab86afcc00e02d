// `twv export-qdpx` and `twv import-qdpx`.
#include "ExchangeCommands.h"

#include "ProjectOpen.h"
#include "platform/text/OutputFile.h"
#include "store/exchange/QdpxExport.h"
#include "store/exchange/QdpxImport.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

namespace twcli {

namespace {

// The ten exchange counts, under fixed JSON keys.
QJsonObject figuresJson(const tw::exchange::ExchangeFigures& f)
{
    return QJsonObject { { "users", f.users }, { "codes", f.codes }, { "textSources", f.textSources },
        { "pictureSources", f.pictureSources }, { "codings", f.codings }, { "notes", f.notes },
        { "comments", f.comments }, { "cases", f.cases }, { "variables", f.variables },
        { "variableValues", f.variableValues } };
}

} // namespace

int runExportQdpx(const CliOptions& opts, CommandIo& io)
{
    // The target is required and checked before the project is opened, so a bad output path fails
    // before any work.
    const QString target = opts.value(QStringLiteral("o"));
    if (target.isEmpty()) {
        io.err << "export-qdpx needs -o FILE.qdpx\n";
        return ExitUsage;
    }
    if (const tw::Status checked = tw::text::checkOutputTarget(target); !checked) {
        io.err << checked.message() << "\n";
        return ExitRefused;
    }
    int rc = 0;
    auto cp = openProject(opts, io, &rc);
    if (!cp)
        return rc;
    tw::NullProgress progress;
    const tw::Result<tw::exchange::ExportResult> r = tw::exchange::exportQdpx(cp->project, target, progress);
    if (!r) {
        io.err << r.message() << "\n";
        return ExitRefused;
    }
    for (const QString& m : r->messages)
        io.err << m << "\n";
    if (opts.flags.contains(QStringLiteral("json")))
        printJson(io.out,
            QJsonDocument(QJsonObject { { "file", target }, { "figures", figuresJson(r->figures) },
                { "messages", QJsonArray::fromStringList(r->messages) } }));
    else
        io.out << "Exported " << target << ": " << r->figures.summary() << "\n";
    // Any message from the export gives ExitPartial, which equals ExitIncomplete.
    return r->messages.isEmpty() ? ExitOk : ExitPartial;
}

int runImportQdpx(const CliOptions& opts, CommandIo& io)
{
    const QString folder = opts.value(QStringLiteral("o"));
    if (folder.isEmpty()) {
        io.err << "import-qdpx needs -o FOLDER\n";
        return ExitUsage;
    }
    // PROJECT is the .qdpx file here, so it is only checked to exist, not opened as a project.
    if (!QFileInfo::exists(opts.project)) {
        io.err << "File not found: " << opts.project << "\n";
        return ExitCannotOpen;
    }
    tw::NullProgress progress;
    tw::exchange::ImportOptions options;
    // --coder names the coder for the new project.
    options.coderName = opts.value(QStringLiteral("coder"));
    const tw::Result<tw::exchange::ImportResult> r = tw::exchange::importQdpx(opts.project, folder, options, progress);
    if (!r) {
        io.err << r.message() << "\n";
        return ExitRefused;
    }
    for (const QString& m : r->skipped)
        io.err << m << "\n";
    for (const QString& m : r->messages)
        io.err << m << "\n";
    if (opts.flags.contains(QStringLiteral("json")))
        printJson(io.out,
            QJsonDocument(QJsonObject { { "project", r->projectFile }, { "figures", figuresJson(r->figures) },
                { "skipped", QJsonArray::fromStringList(r->skipped) },
                { "messages", QJsonArray::fromStringList(r->messages) } }));
    else
        io.out << "Imported into " << r->projectFile << ": " << r->figures.summary() << "\n";
    // Only skipped items make the import partial; messages alone still give ExitOk.
    return r->skipped.isEmpty() ? ExitOk : ExitPartial;
}

} // namespace twcli
