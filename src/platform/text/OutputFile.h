#pragma once

#include "platform/text/Result.h"

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

// Every file the program writes for the user (exported grids, charts, pictures, archives) goes
// through here, so that an output is whole or absent: the bytes go to a new file beside the
// target, every write and the final flush to the disk are checked, and only then does the new
// file take the target's place. On any failure (a full disk, a removed folder) the earlier
// file with that name is left exactly as it was.
//
//   tw::text::OutputFile out(path);
//   if (tw::Status s = out.open(); !s) return s;
//   writer.write(&out.device());
//   return out.commit();                     // "Cannot write /p/x.csv: No space left on device"
//
//   tw::text::writeOutputFile(path, bytes);  // the same for bytes at hand
//
// Only an ordinary file or a new name is written: a device, a named pipe or a folder in the
// target's place is refused (it would otherwise be replaced by a file), and so is a read-only
// file, whichever writer is used.
namespace tw::text {

// Why the target cannot be written, or empty when it is a new name or an ordinary file that may
// be replaced. "is a device", "is a named pipe", "is a folder", "is read-only" ...
QString outputTargetProblem(const QString& path);
// The same as a status: "Cannot write /dev/null: it is a device; only an ordinary file or a
// new name can be written."
tw::Status checkOutputTarget(const QString& path);

class OutputFile {
public:
    explicit OutputFile(const QString& target);
    ~OutputFile(); // an output not committed is removed
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Checks the target and opens the new file beside it.
    tw::Status open();
    QFileDevice& device() { return m_file; }
    // Writes bytes; false (and the output is spoilt) when they cannot all be written.
    bool write(QByteArrayView bytes);
    // Flushes, checks every write, syncs the file to the disk and puts it in the target's
    // place; on failure removes it and says why.
    tw::Status commit();
    // Drops the output; the target is untouched.
    void cancel();

private:
    tw::Status failure(const QString& reason) const;
    QString m_target;
    QSaveFile m_file;
};

// Writes bytes to the target as OutputFile does.
tw::Status writeOutputFile(const QString& target, QByteArrayView bytes);
// The same for a writer with messages of its own: empty when written, else the reason alone
// ("No space left on device", "it is a device; only an ordinary file ...").
QString writeOutputFileError(const QString& target, QByteArrayView bytes);

// For a writer that takes only a file name (a library writing its own file): a new file beside
// the target that the writer fills, checked and renamed over the target by commit().
class OutputPath {
public:
    explicit OutputPath(const QString& target);
    ~OutputPath(); // removes the new file unless committed
    OutputPath(const OutputPath&) = delete;
    OutputPath& operator=(const OutputPath&) = delete;

    // The target checked and the new file made; its name is path().
    tw::Status open();
    const QString& path() const { return m_path; }
    // Syncs the file the writer closed to the disk and renames it over the target.
    tw::Status commit();

private:
    QString m_target;
    QString m_path;
    bool m_committed = false;
};

} // namespace tw::text
