/*
 * Shared steps for the command-line commands. openProject builds a CliProject, whose temporary
 * folder receives extracted archives, and opens the named file into it; --rights is checked before
 * the open and applied after it, and --no-filter is applied after it too. The other functions work
 * on the Project it returns: they prepare and load the filtered case list, report parts that could
 * not be read, and print compact JSON. Failures are written to io.err and turned into exit codes;
 * nothing is thrown.
 */
#include "ProjectOpen.h"

#include "analysis/CaseFilter.h"
#include "coding/CodingEnumerator.h"
#include "platform/zip/ReaderArchive.h"
#include "store/DataModule.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace twcli {

QByteArray archivePassword()
{
    return QByteArray(tw::zip::kDefaultArchivePassword);
}

// The checks run in order: a missing file, then a malformed --rights, then the open itself. Each
// failure sets *exitCode and returns null, so the caller simply returns that code. The CliProject
// is made first so that its temporary folder already has a path for env.tempFolder.
std::unique_ptr<CliProject> openProject(const CliOptions& opts, CommandIo& io, int* exitCode, bool writesDocuments)
{
    auto p = std::make_unique<CliProject>();
    if (!QFileInfo::exists(opts.project)) {
        io.err << "File not found: " << opts.project << "\n";
        *exitCode = ExitCannotOpen;
        return nullptr;
    }
    if (opts.has(QStringLiteral("rights"))) {
        const QString r = opts.value(QStringLiteral("rights"));
        // Example: "01" is refused for its size; twenty characters containing one "2" are refused
        // because the pattern matches any character other than 0 or 1.
        if (r.size() != 20 || r.contains(QRegularExpression(QStringLiteral("[^01]")))) {
            io.err << "--rights takes 20 characters, each 0 or 1\n";
            *exitCode = ExitRefused;
            return nullptr;
        }
    }
    tw::store::OpenEnvironment env;
    env.tempFolder = p->tempDir.path();
    env.archivePassword = archivePassword();
    env.coderName = opts.value(QStringLiteral("coder"));
    env.readOnly = true;
    env.tableContext = tw::store::dataModuleContext();
    env.writesDocuments = writesDocuments;
    const tw::store::OpenResult r = p->project.OpenTheFile(opts.project, env);
    if (!r.ok) {
        io.err << r.message << "\n";
        *exitCode = ExitCannotOpen;
        return nullptr;
    }
    // finishOpen runs only after a successful open. Rights and the filter are changed after it, so
    // they replace what the project stored.
    p->project.finishOpen();
    if (opts.has(QStringLiteral("rights")))
        p->project.setRights(opts.value(QStringLiteral("rights")));
    if (opts.flags.contains(QStringLiteral("no-filter"))) {
        p->project.filter().expression.clear();
        p->project.filter().condition.clear();
    }
    *exitCode = ExitOk;
    return p;
}

void prepareCaseList(tw::store::CaseList& list, const tw::store::Project& project, const CliOptions& opts)
{
    tw::analysis::installCodingConditionFilter(
        list, tw::coding::AccessContext { project.rights(), opts.value(QStringLiteral("coder")) });
}

std::optional<std::vector<int>> listedCases(
    tw::store::CaseList& list, const tw::store::Project& project, const CliOptions& opts, CommandIo& io)
{
    prepareCaseList(list, project, opts);
    tw::store::CaseListResult r = list.LoadRecordList(0);
    if (!r.ok) {
        io.err << r.message << "\n";
        return std::nullopt;
    }
    return std::move(r.cases);
}

int reportUnread(CommandIo& io, const QStringList& unread, const tw::store::Project& project)
{
    QStringList all = unread;
    // A problem listed twice is printed once. The store's problem is appended after the duplicates
    // are removed, so it always comes last.
    all.removeDuplicates();
    if (const QString store = project.storeProblem(); !store.isEmpty())
        all.append(store);
    for (const QString& problem : all)
        io.err << problem << "\n";
    return all.isEmpty() ? ExitOk : ExitIncomplete;
}

void printJson(QTextStream& out, const QJsonDocument& doc)
{
    out << QString::fromUtf8(doc.toJson(QJsonDocument::Compact)) << "\n";
}

} // namespace twcli
