#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// Reader archives (.WPZ): a zip of one project under fixed member names, its members
// encrypted with the traditional PKWARE password scheme.
//
//   extractArchive("/home/u/Study.wpz", tempFolder, kDefaultArchivePassword)
//     -> ok, files = {"TWVReader.DBF", "TWVReader.FPT", ..., "TWVReader.WPJ"}
//     the project then opens from tempFolder + "/" + kExtractedSettingsName
//
// Extraction checks every entry before writing anything: absolute names ("/x", "\x", "C:x"),
// ".." components, link entries (Unix link bits in the external attributes), more entries
// than allowed and declared sizes beyond the limits are refused with a message naming the
// archive and the entry. Entries are unpacked into a staging folder inside the target and
// moved into place only when all of them decoded, so a wrong password or damaged data
// changes nothing in the target folder. Output is bounded by ExtractLimits whatever the
// archive declares.
namespace tw::zip {

// Default of the program setting that holds the archive password.
inline constexpr char kDefaultArchivePassword[] = "kEmRoT";

// The member names a reader archive holds.
inline constexpr std::array<const char*, 9> kArchiveMemberNames = { "TWVReader.DBF", "TWVReader.STR", "TWVReader.SET",
    "TWVReader.VLB", "TWVReader.OPT", "TWVReader.WPJ", "TWVReader.QRY", "TWVReader.SUP", "TWVReader.FPT" };

// The settings file an extracted archive is opened from.
inline constexpr char kExtractedSettingsName[] = "TWVReader.wpj";

struct ExtractLimits {
    qint64 maxTotalBytes = qint64(4) << 30; // all entries together, decompressed
    qint64 maxEntryBytes = qint64(2) << 30; // one entry, decompressed
    int maxEntries = 4096;
};

struct ExtractResult {
    bool ok = false;
    QString error; // user-facing message when !ok
    QStringList files; // relative paths written (with '/' separators), in archive order

    explicit operator bool() const { return ok; }
};

// Extracts the whole archive into targetFolder (created when missing), recreating stored
// folders and replacing existing files, including read-only ones and links in the way.
// The password is used for encrypted entries; plain entries are read as they are.
ExtractResult extractArchive(const QString& archivePath, const QString& targetFolder, const QByteArray& password,
    const ExtractLimits& limits = {});

// The same from bytes in memory; displayName names the archive in messages.
ExtractResult extractArchiveData(QByteArrayView archiveBytes, const QString& displayName, const QString& targetFolder,
    const QByteArray& password, const ExtractLimits& limits = {});

// Deletes the reader-archive member files (kArchiveMemberNames, any letter case) from folder,
// clearing a read-only attribute when a plain delete fails. Missing files are fine.
void removeArchiveMembers(const QString& folder);

// One entry for writeArchive. unixMode, when not 0, is stored as the entry's Unix mode in the
// external attributes (tests use it to build link entries, e.g. 0120777).
struct ArchiveEntry {
    QString name;
    QByteArray data;
    quint32 unixMode = 0;
};

struct WriteResult {
    bool ok = false;
    QString error;

    explicit operator bool() const { return ok; }
};

// Writes a zip with every entry deflated and, when password is not empty, encrypted with the
// traditional PKWARE scheme. Names are stored exactly as given. Replaces archivePath.
WriteResult writeArchive(const QString& archivePath, const QList<ArchiveEntry>& entries, const QByteArray& password);

} // namespace tw::zip
