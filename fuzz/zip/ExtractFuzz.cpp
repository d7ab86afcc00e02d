// Feeds arbitrary bytes to reader-archive extraction with small output limits. Every file
// reported as written must lie inside the target folder.
#include "platform/zip/ReaderArchive.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QTemporaryDir tmp;
    if (!tmp.isValid())
        return 0;
    const QString target = tmp.path() + QStringLiteral("/out");
    tw::zip::ExtractLimits limits;
    // A limit of 1 MiB and 64 entries bounds each run's disk use and time.
    limits.maxTotalBytes = 1 << 20;
    limits.maxEntryBytes = 1 << 20;
    limits.maxEntries = 64;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const tw::zip::ExtractResult r = tw::zip::extractArchiveData(
        bytes, QStringLiteral("fuzz.wpz"), target, tw::zip::kDefaultArchivePassword, limits);
    // Canonical paths resolve links and dot segments, so anything written outside the target fails
    // the prefix test. The trailing slash keeps a sibling such as "out2" from passing.
    const QString root = QDir(target).canonicalPath() + QLatin1Char('/');
    for (const QString& file : r.files) {
        const QString real = QFileInfo(target + QLatin1Char('/') + file).canonicalFilePath();
        if (!real.startsWith(root))
            __builtin_trap();
    }
    // A failed extraction must carry a message.
    if (!r.ok && r.error.isEmpty())
        __builtin_trap();
    return 0;
}
