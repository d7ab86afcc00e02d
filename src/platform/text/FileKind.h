#pragma once

#include <QString>

// Files a project reads (tables, dictionaries, settings) must be ordinary files: a FIFO would
// block the first read for ever, a device could be read without end, a folder cannot be read.
//
//   notRegularFile("/p/Study.wpj")   -> ""                 (an ordinary file, or none at all)
//   notRegularFile("/p/fifo.wpj")    -> "is a named pipe"
//   notRegularFile("/dev/zero")      -> "is a device"
//   notRegularFile("/p/dir.dbf")     -> "is a folder"
namespace tw::text {

// Why the path is not an ordinary file, or empty when it is one or does not exist. Links are
// followed; the check never opens the file, so it cannot block.
QString notRegularFile(const QString& path);

} // namespace tw::text
