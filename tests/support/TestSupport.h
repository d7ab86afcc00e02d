#pragma once

#include <QByteArray>
#include <QString>

namespace twtest {

// Folder of checked-in fixtures (tests/data).
QString dataPath(const QString& relative = QString());

// Reads a whole file; empty when it cannot be read.
QByteArray readFile(const QString& path);

// Writes a whole file, creating folders; returns false on failure.
bool writeFile(const QString& path, const QByteArray& bytes);

// Copies the bundled sample project's files into a folder; returns its Sample.wpj there.
QString copySample(const QString& folder);

} // namespace twtest
