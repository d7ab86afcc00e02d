#pragma once

#include "Commands.h"
#include "store/CaseList.h"
#include "store/Project.h"

#include <QJsonDocument>
#include <QTemporaryDir>

#include <memory>

namespace twcli {

// An open project for one command, with the private folder an archive is extracted into.
struct CliProject {
    QTemporaryDir tempDir;
    tw::store::Project project;
};

// Opens PROJECT as the program does, without writing to it, and applies --rights and
// --no-filter. On failure prints the program's message to standard error, sets *exitCode
// to ExitCannotOpen and returns null.
std::unique_ptr<CliProject> openProject(const CliOptions& opts, CommandIo& io, int* exitCode);

// Gives a case list of the command's project what it needs to apply the stored filter: the
// coding conditions ("is coded", "is uncoded") read for the current coder and rights.
void prepareCaseList(tw::store::CaseList& list, const tw::store::Project& project, const CliOptions& opts);

// The archive password: the program setting's default.
QByteArray archivePassword();

// Writes a JSON value followed by a line break.
void printJson(QTextStream& out, const QJsonDocument& doc);

// Prints rows as left-aligned columns separated by two blanks.
void printAligned(QTextStream& out, const QList<QStringList>& rows);

} // namespace twcli
