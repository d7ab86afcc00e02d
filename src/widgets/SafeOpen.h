#pragma once

#include <QUrl>

#include <functional>

// Hands a URL to the desktop's "open" action, but only web pages, mail and (where the caller
// allows them) local files; anything else (scripts, custom schemes, relative links) is refused.
//
//   openUrlSafely(QUrl("https://example.org"))               -> opened
//   openUrlSafely(QUrl("javascript:alert(1)"))                -> false, nothing opened
//   openUrlSafely(QUrl("file:///tmp/a.html"), LocalFiles::Refused) -> false
namespace tw::ui {

enum class LocalFiles { Allowed, Refused };

bool isSafeUrl(const QUrl& url, LocalFiles files = LocalFiles::Allowed);
bool openUrlSafely(const QUrl& url, LocalFiles files = LocalFiles::Allowed);

// Tests record the URLs instead of opening them (an empty function restores the desktop).
void setUrlOpenerForTests(std::function<bool(const QUrl&)> opener);

} // namespace tw::ui
