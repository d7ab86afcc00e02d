#include "store/AppFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace tw::store {

namespace {
const QString kCompany = QStringLiteral("Northfold Labs");

QString findProgramFolder()
{
    const QString appDir = QCoreApplication::applicationDirPath();
    for (const QString& candidate :
        { appDir + QStringLiteral("/../share/tallyweave"), QStringLiteral(TW_SOURCE_RESOURCES) }) {
        if (QFileInfo(candidate).isDir())
            return QDir(candidate).absolutePath();
    }
    return appDir;
}
} // namespace

AppFolders AppFolders::standard()
{
    AppFolders f;
    f.program = findProgramFolder();
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    f.user = config + QLatin1Char('/') + kCompany;
    f.common = data + QLatin1Char('/') + kCompany;
    f.projects = docs + QStringLiteral("/My Northfold Labs Projects");
    f.temporary = QDir::tempPath() + QStringLiteral("/tallyweave-") + QString::number(getuid());
    QDir().mkpath(f.temporary);
    QFile::setPermissions(f.temporary, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return f;
}

QString AppFolders::programSettingsFile() const
{
    return user + QStringLiteral("/Tallyweave.ini");
}

} // namespace tw::store
