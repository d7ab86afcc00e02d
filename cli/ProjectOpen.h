#pragma once

#include "AlignedTable.h"
#include "Commands.h"
#include "JsonRows.h"
#include "store/CaseList.h"
#include "store/Project.h"

#include "platform/zip/PrivateFolder.h"

#include <QDir>
#include <QJsonDocument>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <vector>

namespace twcli {

inline constexpr char kTwvTempPrefix[] = "twv-";

// An open project for one command, with the private folder an archive is extracted into.
struct CliProject {
    // Archives are extracted into a private folder inside it; named after this process
    // ("twv-<pid>-XXXXXX") and removed on a signal too.
    QTemporaryDir tempDir { tw::zip::pidTemplate(QDir::tempPath(), QLatin1String(kTwvTempPrefix)) };
    tw::zip::RemoveOnSignal tempDirOnSignal { tempDir.path() };
    tw::store::Project project;
};

// Opens PROJECT as the program does, without writing to it (read-only handles, a lock shared
// with other readers), and applies --rights and --no-filter. With writesDocuments the case
// table is opened for writing instead (exclusively), for a command that changes documents.
// On failure prints the program's message to standard error, sets *exitCode to
// ExitCannotOpen and returns null.
std::unique_ptr<CliProject> openProject(
    const CliOptions& opts, CommandIo& io, int* exitCode, bool writesDocuments = false);

// What a reading command could not read: each part is said once on standard error (the
// supplementary store's problem, if any, last), and the exit status is ExitIncomplete when
// there was any, else ExitOk.
int reportUnread(CommandIo& io, const QStringList& unread, const tw::store::Project& project);

// Gives a case list of the command's project what it needs to apply the stored filter: the
// coding conditions ("is coded", "is uncoded") read for the current coder and rights.
void prepareCaseList(tw::store::CaseList& list, const tw::store::Project& project, const CliOptions& opts);

// The cases a walking command visits: the list prepared as above and loaded in display order
// after the stored filter. When the list cannot be made its message goes to standard error and
// nothing is returned (the command then exits with ExitRefused).
std::optional<std::vector<int>> listedCases(
    tw::store::CaseList& list, const tw::store::Project& project, const CliOptions& opts, CommandIo& io);

// The archive password: the program setting's default.
QByteArray archivePassword();

// Writes a JSON value followed by a line break.
void printJson(QTextStream& out, const QJsonDocument& doc);

} // namespace twcli
