#include "ProjectOpen.h"

#include "platform/zip/ReaderArchive.h"
#include "store/DataModule.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace twcli {

QByteArray archivePassword()
{
    return QByteArray(tw::zip::kDefaultArchivePassword);
}

std::unique_ptr<CliProject> openProject(const CliOptions& opts, CommandIo& io, int* exitCode)
{
    auto p = std::make_unique<CliProject>();
    if (!QFileInfo::exists(opts.project)) {
        io.err << "File not found: " << opts.project << "\n";
        *exitCode = ExitCannotOpen;
        return nullptr;
    }
    if (opts.has(QStringLiteral("rights"))) {
        const QString r = opts.value(QStringLiteral("rights"));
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
    const tw::store::OpenResult r = p->project.OpenTheFile(opts.project, env);
    if (!r.ok) {
        io.err << r.message << "\n";
        *exitCode = ExitCannotOpen;
        return nullptr;
    }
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

void printJson(QTextStream& out, const QJsonDocument& doc)
{
    out << QString::fromUtf8(doc.toJson(QJsonDocument::Compact)) << "\n";
}

void printAligned(QTextStream& out, const QList<QStringList>& rows)
{
    QList<int> widths;
    for (const QStringList& r : rows)
        for (int i = 0; i < r.size(); ++i) {
            if (widths.size() <= i)
                widths.append(0);
            widths[i] = std::max(widths[i], int(r.at(i).size()));
        }
    for (const QStringList& r : rows) {
        QString line;
        for (int i = 0; i < r.size(); ++i) {
            if (i + 1 < r.size())
                line += r.at(i).leftJustified(widths.at(i)) + QStringLiteral("  ");
            else
                line += r.at(i);
        }
        out << line << "\n";
    }
}

} // namespace twcli
