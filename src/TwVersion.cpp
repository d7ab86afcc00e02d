/*
 * Gives the version text and the main window's caption built from it.
 */
#include "TwVersion.h"

namespace tw {

QString versionString()
{
    return QStringLiteral("3.2");
}

QString designCaption()
{
    return QStringLiteral("Tallyweave ") + QStringLiteral("Reader v") + versionString();
}

} // namespace tw
