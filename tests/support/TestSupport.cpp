/*
 * Small file helpers the tests share: finding checked-in data, reading and writing whole files,
 * and copying the bundled sample project into a work folder.
 */
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace twtest {

QString dataPath(const QString& relative)
{
#ifdef TW_TEST_DATA
    // A build-time TW_TEST_DATA path wins. The fallback is relative to the working directory.
    const QString base = QStringLiteral(TW_TEST_DATA);
#else
    const QString base = QStringLiteral("tests/data");
#endif
    return relative.isEmpty() ? base : base + QLatin1Char('/') + relative;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // A short write counts as failure.
    return f.write(bytes) == bytes.size();
}

QString copySample(const QString& folder)
{
    const QDir src(QStringLiteral(TW_SOURCE_DIR "/resources/sample"));
    const QDir to(folder);
    // QFile::copy does not overwrite existing files, and failed copies are ignored. The Sample.wpj
    // path is returned either way.
    for (const QString& name : src.entryList(QDir::Files))
        QFile::copy(src.filePath(name), to.filePath(name));
    return to.filePath(QStringLiteral("Sample.wpj"));
}

} // namespace twtest
