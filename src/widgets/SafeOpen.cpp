/*
 * Checks a URL's scheme before handing it to QDesktopServices. A test can replace the desktop
 * opener with a function kept in a function-local static.
 */
#include "widgets/SafeOpen.h"

#include <QDesktopServices>

namespace tw::ui {

namespace {
std::function<bool(const QUrl&)>& testOpener()
{
    static std::function<bool(const QUrl&)> opener;
    return opener;
}
} // namespace

bool isSafeUrl(const QUrl& url, LocalFiles files)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    // Schemes are compared in lowercase, so "HTTPS:" passes; web links also need a host, so
    // "http:foo" is refused.
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("mailto"))
        return true;
    // Only the file scheme depends on the caller; any other scheme, including the empty one of a
    // relative link, is refused.
    return scheme == QLatin1String("file") && files == LocalFiles::Allowed;
}

bool openUrlSafely(const QUrl& url, LocalFiles files)
{
    if (!isSafeUrl(url, files))
        return false;
    // A test opener only ever receives URLs that passed the check.
    if (testOpener())
        return testOpener()(url);
    return QDesktopServices::openUrl(url);
}

void setUrlOpenerForTests(std::function<bool(const QUrl&)> opener)
{
    testOpener() = std::move(opener);
}

} // namespace tw::ui
