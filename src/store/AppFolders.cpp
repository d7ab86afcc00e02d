/*
 * Works out where the program keeps its files for the current user. programFolderFor picks the
 * first candidate data folder that exists and otherwise falls back to the executable's own folder.
 * standard() fills the remaining folders from Qt's writable config, data and documents locations
 * under a fixed company subfolder, and creates a per-user temporary folder. programSettingsFile
 * derives its path from the user folder, so it depends on standard() having filled that folder
 * first.
 */
#include "store/AppFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace tw::store {

namespace {
const QString kCompany = QStringLiteral("Northfold Labs");
} // namespace

QString AppFolders::programFolderFor(const QString& programDir)
{
    // Installed: <prefix>/bin/../share/tallyweave. Run from a build tree: the source tree's
    // resources/ (when the build allows it). Else the program's own folder.
    QStringList candidates { programDir + QStringLiteral("/" TW_PROGRAM_FOLDER_FROM_BIN) };
#ifdef TW_SOURCE_RESOURCES
    candidates << QStringLiteral(TW_SOURCE_RESOURCES);
#endif
    // Candidates are tried in the order they were added, and the first one that exists as a
    // directory wins.
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isDir())
            return QDir(candidate).absolutePath();
    }
    // When no candidate exists, the executable's folder is returned unchanged rather than made
    // absolute.
    return programDir;
}

AppFolders AppFolders::standard()
{
    AppFolders f;
    f.program = programFolderFor(QCoreApplication::applicationDirPath());
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    f.user = config + QLatin1Char('/') + kCompany;
    f.common = data + QLatin1Char('/') + kCompany;
    f.projects = docs + QStringLiteral("/My Northfold Labs Projects");
    // The user id in the name keeps users who share the system temporary folder apart.
    f.temporary = QDir::tempPath() + QStringLiteral("/tallyweave-") + QString::number(getuid());
    QDir().mkpath(f.temporary);
    // The permissions are set whether or not mkpath just created the folder, so an existing folder
    // is also narrowed to owner read, write and enter.
    QFile::setPermissions(f.temporary, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return f;
}

QString AppFolders::programSettingsFile() const
{
    return user + QStringLiteral("/Tallyweave.ini");
}

} // namespace tw::store
