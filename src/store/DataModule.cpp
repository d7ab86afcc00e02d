#include "store/DataModule.h"

#include "platform/text/DateFormat.h"

namespace tw::store {

tw::dbf::TableContext dataModuleContext(const QLocale& locale)
{
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    // The locale's separator: the first character of the format that is not a letter.
    QChar separator = QLatin1Char('/');
    for (const QChar c : shortFormat)
        if (!c.isLetter()) {
            separator = c;
            break;
        }
    tw::dbf::TableContext context;
    context.dateFormat = tw::text::engineDateFormat(shortFormat, separator).format;
    return context;
}

} // namespace tw::store
