/*
 * Resolves file names without regard to letter case. findSideFile splits a path into its folder
 * and base name; findFileIgnoringCase tries the exact name first and then scans the folder's files
 * in name order.
 */
#include "platform/text/SideFile.h"

#include <QDir>
#include <QFileInfo>

namespace tw::text {

QString findFileIgnoringCase(const QString& folder, const QString& fileName)
{
    // A name holding a slash would reach into another folder, so it gives no match, and so does an
    // empty name.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')))
        return QString();
    // An empty folder means the current directory.
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QFileInfo exact(dir.filePath(fileName));
    if (exact.isFile())
        return exact.filePath();
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& e : entries)
        if (e.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(e);
    return QString();
}

QString findSideFile(const QString& path, const QString& extension)
{
    const QFileInfo fi(path);
    // completeBaseName drops only the last extension, so "a.b.wpj" looks for "a.b.STR".
    return findFileIgnoringCase(fi.absolutePath(), fi.completeBaseName() + QLatin1Char('.') + extension);
}

} // namespace tw::text
