/*
 * Builds the failure messages of window set-up steps; the numbered form adds " #" and the step to
 * the plain message.
 */
#include "platform/text/ErrorText.h"

namespace tw::text {

QString errorIn(const QString& window, const QString& handler)
{
    return QStringLiteral("Error in ") + window + QLatin1Char('.') + handler;
}

QString errorIn(const QString& window, const QString& handler, int step)
{
    return errorIn(window, handler) + QStringLiteral(" #") + QString::number(step);
}

} // namespace tw::text
