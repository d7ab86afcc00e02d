/*
 * Checks, unpacks and writes zip archives through libzip. Extraction opens a file or an in-memory
 * buffer and passes both to one routine that works in three passes: it checks every entry's name,
 * kind, size, method and password before writing anything; it unpacks the files into a hidden
 * staging folder inside the target; and it moves them into place. A cheap read of the archive's
 * end record rejects huge entry counts before libzip opens the file. Writing builds a new archive
 * from in-memory entries, and libzip writes it out when it is closed.
 */
#include "platform/zip/ReaderArchive.h"

#include "platform/text/OutputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>

#include <sys/statvfs.h>

namespace tw::zip {

namespace {

// File type bits of a Unix mode, as they appear in the upper 16 bits of an entry's external
// attributes when the entry was made on Unix.
constexpr quint32 kUnixTypeMask = 0170000;
constexpr quint32 kUnixRegular = 0100000;
constexpr quint32 kUnixDirectory = 0040000;
constexpr quint32 kUnixLink = 0120000;
constexpr quint32 kDosReparsePoint = 0x400; // Windows attribute of links and junctions

// zip_discard closes the archive without writing any pending change, so an archive that leaves
// scope without a successful zip_close is dropped.
struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

struct ZipFileCloser {
    void operator()(zip_file_t* f) const { zip_fclose(f); }
};
using ZipFilePtr = std::unique_ptr<zip_file_t, ZipFileCloser>;

// A path ending in a separator has an empty file name; the whole path is shown then.
QString shownName(const QString& path)
{
    return QFileInfo(path).fileName().isEmpty() ? path : QFileInfo(path).fileName();
}

// Builds a libzip error from a bare code only to get libzip's own message for it; the error is
// finalized before returning.
QString libzipErrorText(int code)
{
    zip_error_t e;
    zip_error_init_with_code(&e, code);
    QString text = QString::fromUtf8(zip_error_strerror(&e));
    zip_error_fini(&e);
    return text;
}

// Maps the codes zip_open reports to a reason that completes a sentence; unlisted codes fall back
// to libzip's text.
QString openErrorText(int code)
{
    switch (code) {
    case ZIP_ER_NOZIP:
        return QStringLiteral("it is not a zip archive");
    case ZIP_ER_INCONS:
    case ZIP_ER_EOF:
    case ZIP_ER_READ:
    case ZIP_ER_CRC:
        return QStringLiteral("the archive is damaged (%1)").arg(libzipErrorText(code));
    case ZIP_ER_NOENT:
    case ZIP_ER_OPEN:
        return QStringLiteral("the file cannot be opened (%1)").arg(libzipErrorText(code));
    default:
        return libzipErrorText(code);
    }
}

// Splits an entry name into safe path components. Returns false with a reason for names that
// could reach outside the target folder.
bool safeComponents(QString name, QStringList* parts, QString* reason)
{
    // Backslashes become slashes first, so Windows-style separators face the same checks.
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (name.isEmpty()) {
        *reason = QStringLiteral("has an empty name");
        return false;
    }
    // Catches "/etc/x" as well as drive paths such as "C:\x" and "C:x".
    if (name.startsWith(QLatin1Char('/'))
        || (name.size() >= 2 && name.at(1) == QLatin1Char(':') && name.at(0).isLetter())) {
        *reason = QStringLiteral("has an absolute path");
        return false;
    }
    parts->clear();
    // Skipping empty parts collapses "a//b" to a and b; "." parts are dropped, so "./a/./b" gives
    // ["a", "b"].
    for (const QString& part : name.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String("."))
            continue;
        if (part == QLatin1String("..")) {
            *reason = QStringLiteral("has a \"..\" component in its path");
            return false;
        }
        for (QChar c : part) {
            if (c.unicode() < 0x20) {
                *reason = QStringLiteral("has a control character in its name");
                return false;
            }
        }
        parts->append(part);
    }
    // A name made only of "." and slashes, such as "./", leaves nothing to create.
    if (parts->isEmpty()) {
        *reason = QStringLiteral("has an empty name");
        return false;
    }
    return true;
}

// The checked form of one entry, built in the first pass and used by the unpack and move passes;
// declaredSize stays 0 for folders.
struct PlannedEntry {
    zip_uint64_t index = 0;
    QString relative; // '/'-separated
    bool directory = false;
    bool encrypted = false;
    qint64 declaredSize = 0;
};

// Removes a file (or link) in the way of a new one, clearing a read-only attribute if needed.
bool removeInTheWay(const QString& path)
{
    QFileInfo fi(path);
    // exists() follows links, so a broken link reports as missing; isSymLink still catches it.
    if (!fi.exists() && !fi.isSymLink())
        return true;
    if (QFile::remove(path))
        return true;
    // Adds the owner's write permission and tries once more.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
    return QFile::remove(path);
}

// Makes sure every folder of relative path parts exists inside root as a real folder (not a link).
bool makeFoldersInside(const QString& root, const QStringList& parts, QString* bad)
{
    // Walks the path one component at a time. The link test comes before isDir because isDir
    // follows links, and a link to a folder elsewhere would otherwise pass as a folder inside
    // root. On failure bad holds the first path that is in the way.
    QString path = root;
    for (const QString& part : parts) {
        path += QLatin1Char('/') + part;
        QFileInfo fi(path);
        if (fi.isSymLink()) {
            *bad = path;
            return false;
        }
        if (fi.isDir())
            continue;
        if (fi.exists() || !QDir().mkdir(path)) {
            *bad = path;
            return false;
        }
    }
    return true;
}

// Everything is checked before anything is written, and nothing is written into the target until
// every file has been unpacked in full. The fail lambda returns a copy of the result with ok false
// and the file list emptied.
ExtractResult extractFrom(zip_t* za, const QString& archiveName, const QString& targetFolder,
    const QByteArray& password, const ExtractLimits& limits)
{
    ExtractResult result;
    auto fail = [&](const QString& message) {
        result.ok = false;
        result.error = message;
        result.files.clear();
        return result;
    };
    const QString prefix = QStringLiteral("Cannot extract the reader archive \"%1\": ").arg(archiveName);

    // The default password applies to every entry opened later; a null pointer clears any earlier
    // one.
    zip_set_default_password(za, password.isEmpty() ? nullptr : password.constData());

    const zip_int64_t count = zip_get_num_entries(za, 0);
    // A negative count is libzip's error value.
    if (count < 0)
        return fail(prefix + QStringLiteral("the archive is damaged."));
    if (count > limits.maxEntries)
        return fail(prefix
            + QStringLiteral("it holds %1 entries, more than the %2 allowed.").arg(count).arg(limits.maxEntries));

    // Check every entry before anything is written.
    QList<PlannedEntry> plan;
    QHash<QString, QString> seen; // case-folded path -> name as stored
    qint64 declaredTotal = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(za, zip_uint64_t(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            return fail(prefix + QStringLiteral("entry %1 is damaged.").arg(i + 1));
        const QString name = QString::fromUtf8(st.name);
        const QString entryText = QStringLiteral("the entry \"%1\" ").arg(name);

        QStringList parts;
        QString reason;
        if (!safeComponents(name, &parts, &reason))
            return fail(prefix + entryText + reason + QLatin1Char('.'));

        zip_uint8_t opsys = 0;
        zip_uint32_t attributes = 0;
        if (zip_file_get_external_attributes(za, zip_uint64_t(i), 0, &opsys, &attributes) != 0)
            return fail(prefix + entryText + QStringLiteral("is damaged."));
        // A trailing slash marks a folder; on Unix the mode's type bits can mark one too.
        bool directory = name.endsWith(QLatin1Char('/')) || name.endsWith(QLatin1Char('\\'));
        if (opsys == ZIP_OPSYS_UNIX) {
            // A link made with mode 0120777 has attributes 0xA1FF0000; shifted and masked this
            // gives 0120000, a link. A type of 0 means the maker set no mode and is let through.
            const quint32 type = (attributes >> 16) & kUnixTypeMask;
            if (type == kUnixLink)
                return fail(prefix + entryText + QStringLiteral("is a link; links are not extracted."));
            if (type != 0 && type != kUnixRegular && type != kUnixDirectory)
                return fail(prefix + entryText + QStringLiteral("is not a plain file."));
            directory = directory || type == kUnixDirectory;
        } else if (attributes & kDosReparsePoint) {
            return fail(prefix + entryText + QStringLiteral("is a link; links are not extracted."));
        }

        PlannedEntry entry;
        entry.index = zip_uint64_t(i);
        entry.relative = parts.join(QLatin1Char('/'));
        // Two entries for one file (also names that differ only in letter case, which are one
        // file on the systems archives come from) would replace each other.
        const QString folded = entry.relative.toCaseFolded();
        if (const auto other = seen.constFind(folded); other != seen.constEnd()) {
            // Only two folders may share a folded path: "Docs/" after "docs/" is accepted, while
            // "A.txt" after "a.txt", or a file and a folder of one name, fail.
            if (!directory || !other.value().endsWith(QLatin1Char('/')))
                return fail(prefix + entryText + QStringLiteral("occurs twice (as \"%1\").").arg(other.value()));
        }
        // Folders are stored with a trailing slash so a later entry can tell a folder from a file.
        seen.insert(folded, directory ? entry.relative + QLatin1Char('/') : entry.relative);
        entry.directory = directory;
        entry.encrypted = (st.valid & ZIP_STAT_ENCRYPTION_METHOD) && st.encryption_method != ZIP_EM_NONE;
        if (!directory) {
            if (!(st.valid & ZIP_STAT_SIZE))
                return fail(prefix + entryText + QStringLiteral("has no size."));
            // Declared sizes are checked per entry and as a running total, so an oversized archive
            // fails before any byte is unpacked.
            if (st.size > zip_uint64_t(limits.maxEntryBytes))
                return fail(prefix + entryText
                    + QStringLiteral("declares %1 bytes, more than the %2 allowed for one file.")
                          .arg(st.size)
                          .arg(limits.maxEntryBytes));
            entry.declaredSize = qint64(st.size);
            declaredTotal += entry.declaredSize;
            if (declaredTotal > limits.maxTotalBytes)
                return fail(prefix
                    + QStringLiteral("its files declare more than the %1 bytes allowed in all.")
                          .arg(limits.maxTotalBytes));
            // Checked here rather than left to zip_fopen_index: the message is clearer and
            // libzip 1.7 leaks on that failure path.
            if (entry.encrypted && !zip_encryption_method_supported(st.encryption_method, 0))
                return fail(prefix + entryText + QStringLiteral("uses an encryption method that cannot be read."));
            // Entries that do not state a compression method are not checked here.
            if ((st.valid & ZIP_STAT_COMP_METHOD) && !zip_compression_method_supported(st.comp_method, 0))
                return fail(prefix + entryText + QStringLiteral("uses a compression method that cannot be read."));
            // Any encrypted file fails here when no password was given, before anything is
            // written.
            if (entry.encrypted && password.isEmpty())
                return fail(prefix + entryText + QStringLiteral("is encrypted and no password is set."));
        }
        plan.append(entry);
    }

    // Unpack into a staging folder inside the target, so a failure leaves the target as it was.
    if (!QDir().mkpath(targetFolder))
        return fail(prefix + QStringLiteral("the folder \"%1\" cannot be created.").arg(targetFolder));
    struct statvfs fs { };
    if (::statvfs(QFile::encodeName(targetFolder).constData(), &fs) == 0) {
        // f_bavail counts the blocks an unprivileged user may use; when statvfs fails the
        // free-space check is skipped.
        const qint64 freeBytes = qint64(fs.f_bavail) * qint64(fs.f_frsize);
        if (declaredTotal > freeBytes)
            return fail(prefix
                + QStringLiteral("its files need %1 bytes but the folder \"%2\" has only %3 bytes free.")
                      .arg(declaredTotal)
                      .arg(QDir::toNativeSeparators(targetFolder))
                      .arg(freeBytes));
    }
    const QString target = QDir(targetFolder).absolutePath();
    // The staging folder sits inside the target so the later renames stay on one file system;
    // QTemporaryDir deletes it with whatever is left in it when it goes out of scope, on failure
    // and on success alike.
    QTemporaryDir staging(target + QStringLiteral("/.extract-XXXXXX"));
    if (!staging.isValid())
        return fail(prefix + QStringLiteral("cannot write in the folder \"%1\".").arg(target));

    // One 64 KiB buffer serves every entry.
    QByteArray buffer(64 * 1024, Qt::Uninitialized);
    qint64 total = 0;
    for (const PlannedEntry& entry : plan) {
        if (entry.directory)
            continue;
        const QString entryText = QStringLiteral("the entry \"%1\" ").arg(entry.relative);
        QStringList parents = entry.relative.split(QLatin1Char('/'));
        parents.removeLast();
        QString bad;
        // Fails when an earlier entry put a file where this entry needs a folder, for example a
        // file "a" and a file "a/b".
        if (!makeFoldersInside(staging.path(), parents, &bad))
            return fail(prefix + entryText + QStringLiteral("clashes with another entry."));

        ZipFilePtr in(zip_fopen_index(za, entry.index, 0));
        if (!in) {
            // zip_fopen_index reports a missing or wrong password here for methods that check it
            // on open.
            const int code = zip_error_code_zip(zip_get_error(za));
            if (code == ZIP_ER_WRONGPASSWD)
                return fail(prefix + QStringLiteral("wrong password."));
            if (code == ZIP_ER_NOPASSWD)
                return fail(prefix + entryText + QStringLiteral("is encrypted and no password is set."));
            return fail(prefix + entryText + QStringLiteral("cannot be read (%1).").arg(libzipErrorText(code)));
        }
        QFile out(staging.path() + QLatin1Char('/') + entry.relative);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return fail(prefix + entryText + QStringLiteral("cannot be written: %1.").arg(out.errorString()));
        qint64 written = 0;
        for (;;) {
            // Sizes are counted as data actually arrives, so an entry that declares little but
            // inflates to more is stopped at the first chunk past its declared size.
            const zip_int64_t n = zip_fread(in.get(), buffer.data(), zip_uint64_t(buffer.size()));
            if (n < 0) {
                const int code = zip_error_code_zip(zip_file_get_error(in.get()));
                // With encrypted entries a wrong password often shows only as a CRC or inflate
                // error while reading, so these codes are reported as possibly either.
                if (entry.encrypted && (code == ZIP_ER_CRC || code == ZIP_ER_ZLIB || code == ZIP_ER_WRONGPASSWD))
                    return fail(prefix
                        + QStringLiteral("wrong password or damaged data in the entry \"%1\".").arg(entry.relative));
                return fail(prefix + entryText + QStringLiteral("is damaged (%1).").arg(libzipErrorText(code)));
            }
            if (n == 0)
                break;
            written += n;
            total += n;
            if (written > entry.declaredSize)
                return fail(prefix + entryText + QStringLiteral("holds more data than it declares."));
            if (total > limits.maxTotalBytes)
                return fail(prefix
                    + QStringLiteral("its files hold more than the %1 bytes allowed in all.")
                          .arg(limits.maxTotalBytes));
            if (out.write(buffer.constData(), n) != n)
                return fail(prefix + entryText + QStringLiteral("cannot be written: %1.").arg(out.errorString()));
        }
        // An entry that ends early counts as damaged, so each file written holds exactly its
        // declared size.
        if (written != entry.declaredSize)
            return fail(prefix + entryText + QStringLiteral("is damaged (it is shorter than declared)."));
        if (!out.flush())
            return fail(prefix + entryText + QStringLiteral("cannot be written: %1.").arg(out.errorString()));
        out.close();
    }

    // Move into place. rename() replaces a file (read-only or not) or a link in the way without
    // following it; folders on the way must be real folders inside the target.
    for (const PlannedEntry& entry : plan) {
        // Folder entries are made in the target as they come, so empty folders in the archive
        // exist after extraction too.
        QStringList parts = entry.relative.split(QLatin1Char('/'));
        QString bad;
        if (entry.directory) {
            if (!makeFoldersInside(target, parts, &bad))
                return fail(prefix + QStringLiteral("\"%1\" is in the way of a folder.").arg(bad));
            continue;
        }
        parts.removeLast();
        if (!makeFoldersInside(target, parts, &bad))
            return fail(prefix + QStringLiteral("\"%1\" is in the way of a folder.").arg(bad));
        const QString finalPath = target + QLatin1Char('/') + entry.relative;
        // isDir follows links, so a link to a folder is not counted here; rename replaces the link
        // itself.
        if (QFileInfo(finalPath).isDir() && !QFileInfo(finalPath).isSymLink())
            return fail(prefix + QStringLiteral("a folder \"%1\" is in the way of a file.").arg(finalPath));
        std::error_code ec;
        std::filesystem::rename(QFile::encodeName(staging.path() + QLatin1Char('/') + entry.relative).toStdString(),
            QFile::encodeName(finalPath).toStdString(), ec);
        // When the first rename fails, whatever holds the final path is removed, read-only or not,
        // and the rename is tried once more.
        if (ec) {
            removeInTheWay(finalPath);
            std::filesystem::rename(QFile::encodeName(staging.path() + QLatin1Char('/') + entry.relative).toStdString(),
                QFile::encodeName(finalPath).toStdString(), ec);
            if (ec)
                return fail(prefix + QStringLiteral("\"%1\" cannot be replaced.").arg(finalPath));
        }
        // Only files are listed, '/'-separated and in archive order.
        result.files.append(entry.relative);
    }
    result.ok = true;
    return result;
}

// The number of entries the archive's end-of-directory record states (the ZIP64 one when the
// plain one says 0xFFFF), read from the file's last bytes; -1 when there is no such record.
// Opening an archive checks every entry's header, which takes long for a huge count: the count
// is checked first.
qint64 statedEntryCount(const QString& archivePath)
{
    // 22 bytes is the smallest end-of-directory record.
    QFile f(archivePath);
    if (!f.open(QIODevice::ReadOnly) || f.size() < 22)
        return -1;
    // The record is at most 22 bytes plus a 65535-byte comment from the end, plus 20 bytes for a
    // ZIP64 locator just before it.
    const qint64 tailSize = std::min<qint64>(f.size(), 22 + 65535 + 20);
    if (!f.seek(f.size() - tailSize))
        return -1;
    const QByteArray tail = f.read(tailSize);
    // The last signature is taken, since the record sits at the end of the file.
    const qsizetype at = tail.lastIndexOf(QByteArrayView("PK\x05\x06", 4));
    if (at < 0 || at + 22 > tail.size())
        return -1;
    // Reads a little-endian number of the given byte count from the tail.
    auto le = [&](qsizetype pos, int bytes) {
        quint64 v = 0;
        for (int i = bytes - 1; i >= 0; --i)
            v = (v << 8) | quint8(tail[pos + i]);
        return v;
    };
    // Offset 10 of the end record holds the total entry count in two bytes.
    const quint64 count = le(at + 10, 2);
    // The ZIP64 count is used only when the plain count is saturated and a ZIP64 locator signature
    // lies 20 bytes before the record.
    if (count != 0xFFFF || at < 20 || le(at - 20, 4) != 0x07064b50)
        return qint64(count);
    // The ZIP64 locator gives the place of the ZIP64 record, whose count is 8 bytes at 32.
    const quint64 zip64At = le(at - 20 + 8, 8);
    // The record's fixed part is 56 bytes; a stated place past the file's end fails here or in the
    // size check of the read below.
    if (zip64At > quint64(f.size()) - 56 || !f.seek(qint64(zip64At)))
        return -1;
    const QByteArray record = f.read(56);
    if (record.size() < 56 || !record.startsWith(QByteArrayView("PK\x06\x06", 4)))
        return -1;
    quint64 v = 0;
    for (int i = 7; i >= 0; --i)
        v = (v << 8) | quint8(record[32 + i]);
    // Counts beyond qint64 are clamped so they still compare above any limit.
    return v > quint64(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max() : qint64(v);
}

} // namespace

ExtractResult extractArchive(
    const QString& archivePath, const QString& targetFolder, const QByteArray& password, const ExtractLimits& limits)
{
    const QString name = shownName(archivePath);
    if (!QFileInfo(archivePath).isFile()) {
        ExtractResult r;
        r.error = QStringLiteral("Cannot extract the reader archive \"%1\": the file does not exist.").arg(name);
        return r;
    }
    // A -1 from statedEntryCount passes here; the count libzip reports is checked again in
    // extractFrom.
    if (const qint64 stated = statedEntryCount(archivePath); stated > limits.maxEntries) {
        ExtractResult r;
        r.error = QStringLiteral("Cannot extract the reader archive \"%1\": it holds %2 entries, more than the %3 "
                                 "allowed.")
                      .arg(name)
                      .arg(stated)
                      .arg(limits.maxEntries);
        return r;
    }
    int code = 0;
    // ZIP_CHECKCONS asks libzip for extra consistency checks while opening.
    ZipPtr za(zip_open(QFile::encodeName(archivePath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
    if (!za) {
        ExtractResult r;
        r.error = QStringLiteral("Cannot extract the reader archive \"%1\": %2.").arg(name, openErrorText(code));
        return r;
    }
    return extractFrom(za.get(), name, targetFolder, password, limits);
}

ExtractResult extractArchiveData(QByteArrayView archiveBytes, const QString& displayName, const QString& targetFolder,
    const QByteArray& password, const ExtractLimits& limits)
{
    zip_error_t error;
    zip_error_init(&error);
    // With 0 for the free flag libzip neither copies nor frees the bytes; they must stay valid
    // until extraction ends, which holds because both happen within this call.
    zip_source_t* source = zip_source_buffer_create(archiveBytes.data(), zip_uint64_t(archiveBytes.size()), 0, &error);
    ExtractResult r;
    if (!source) {
        r.error = QStringLiteral("Cannot extract the reader archive \"%1\": %2.")
                      .arg(displayName, QString::fromUtf8(zip_error_strerror(&error)));
        zip_error_fini(&error);
        return r;
    }
    ZipPtr za(zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error));
    if (!za) {
        r.error = QStringLiteral("Cannot extract the reader archive \"%1\": %2.")
                      .arg(displayName, openErrorText(zip_error_code_zip(&error)));
        // A source that failed to open is still owned here and must be freed.
        zip_source_free(source);
        zip_error_fini(&error);
        return r;
    }
    zip_error_fini(&error);
    return extractFrom(za.get(), displayName, targetFolder, password, limits);
}

// Looks only at files directly in folder, not in its subfolders, and compares names without regard
// to letter case; read-only matches are removed too.
void removeArchiveMembers(const QString& folder)
{
    const QDir dir(folder);
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QFileInfo& fi : entries) {
        for (const char* member : kArchiveMemberNames) {
            if (fi.fileName().compare(QLatin1String(member), Qt::CaseInsensitive) == 0) {
                removeInTheWay(fi.filePath());
                break;
            }
        }
    }
}

// Every entry is added first and the archive is written only by zip_close, so a failure midway
// leaves no new archive behind.
WriteResult writeArchive(const QString& archivePath, const QList<ArchiveEntry>& entries, const QByteArray& password)
{
    WriteResult r;
    const QString prefix = QStringLiteral("Cannot write the archive \"%1\": ").arg(shownName(archivePath));
    // libzip renames its new file over whatever has the name: a device, a pipe or a read-only
    // file would be replaced where every other output refuses them.
    if (const tw::Status target = tw::text::checkOutputTarget(archivePath); !target) {
        r.error = target.message();
        return r;
    }
    int code = 0;
    // ZIP_TRUNCATE drops whatever an existing archive of that name held.
    ZipPtr za(zip_open(QFile::encodeName(archivePath).constData(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!za) {
        r.error = prefix + libzipErrorText(code) + QLatin1Char('.');
        return r;
    }
    for (const ArchiveEntry& entry : entries) {
        const QByteArray name = entry.name.toUtf8();
        zip_int64_t index = -1;
        // A name ending in '/' becomes a folder entry with no data; compression, time and
        // encryption are set only for files.
        if (name.endsWith('/')) {
            index = zip_dir_add(za.get(), name.constData(), ZIP_FL_ENC_UTF_8);
        } else {
            zip_source_t* source
                = zip_source_buffer(za.get(), entry.data.constData(), zip_uint64_t(entry.data.size()), 0);
            if (source) {
                // ZIP_FL_OVERWRITE lets a repeated name replace the earlier entry instead of
                // failing.
                index = zip_file_add(za.get(), name.constData(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
                // libzip keeps the source only when the add succeeds.
                if (index < 0)
                    zip_source_free(source);
            }
            if (index >= 0) {
                if (entry.stored)
                    zip_set_file_compression(za.get(), zip_uint64_t(index), ZIP_CM_STORE, 0);
                else
                    zip_set_file_compression(za.get(), zip_uint64_t(index), ZIP_CM_DEFLATE, zip_uint32_t(entry.level));
                // An mtime of 0 leaves libzip's default time on the entry.
                if (entry.mtime != 0)
                    zip_file_set_mtime(za.get(), zip_uint64_t(index), time_t(entry.mtime), 0);
                // With a password every file entry gets traditional PKWARE encryption.
                if (!password.isEmpty()
                    && zip_file_set_encryption(za.get(), zip_uint64_t(index), ZIP_EM_TRAD_PKWARE, password.constData())
                        != 0) {
                    r.error = prefix + QString::fromUtf8(zip_strerror(za.get())) + QLatin1Char('.');
                    return r;
                }
            }
        }
        if (index < 0) {
            r.error = prefix
                + QStringLiteral("the entry \"%1\": %2.").arg(entry.name, QString::fromUtf8(zip_strerror(za.get())));
            return r;
        }
        // The mode goes into the upper 16 bits, where the extraction side reads the Unix type.
        if (entry.unixMode != 0)
            zip_file_set_external_attributes(
                za.get(), zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, zip_uint32_t(entry.unixMode) << 16);
    }
    // When zip_close fails, the archive stays open and the deleter discards it.
    if (zip_close(za.get()) != 0) {
        r.error = prefix + QString::fromUtf8(zip_strerror(za.get())) + QLatin1Char('.');
        return r;
    }
    // A successful zip_close frees the archive, so the pointer is released to keep the deleter
    // from freeing it again.
    za.release();
    r.ok = true;
    return r;
}

} // namespace tw::zip
