/*
 * Names the kind of a path from the mode that stat reports, following links; only something other
 * than an ordinary file gets a reason text.
 */
#include "platform/text/FileKind.h"

#include <QFile>

#include <sys/stat.h>

namespace tw::text {

QString notRegularFile(const QString& path)
{
    struct stat st { };
    // A failed stat, as for a missing path, gives empty text, so a new name passes.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    if (S_ISREG(st.st_mode))
        return {};
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("is a folder");
    if (S_ISFIFO(st.st_mode))
        return QStringLiteral("is a named pipe");
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
        return QStringLiteral("is a device");
    if (S_ISSOCK(st.st_mode))
        return QStringLiteral("is a socket");
    return QStringLiteral("is not an ordinary file");
}

} // namespace tw::text
