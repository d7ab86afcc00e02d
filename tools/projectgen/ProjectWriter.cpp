/*
 * Writes a project's file set from a ProjectSpec and packs finished files into a
 * password-protected reader archive. writeProject first deletes older files of the same base name
 * in any letter case. It then creates and fills the DBF table, stamps its header date and moves
 * the memo file to the upper-case .FPT. After that it writes the .STR dictionary, the .VLB labels,
 * the .wpj settings through IniFile and finally the .SUP store with one record per image. Each
 * step returns a failure status at its first error and leaves the files already written in place.
 * writeReaderArchive reads back whichever archive members exist in the folder, so it has to follow
 * a successful writeProject.
 */
#include "projectgen/ProjectGen.h"

#include "platform/dbf/DbfTable.h"
#include "platform/ini/IniFile.h"
#include "platform/ini/UnscrambleText.h"
#include "platform/supstore/SupStore.h"
#include "platform/zip/ReaderArchive.h"

#include <sqlite3.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tw::projectgen {

namespace {

GenStatus writeBytes(const QString& path, const QByteArray& bytes)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit. An open
    // failure, a short write or a failed commit gives a failure and leaves the old file as it was.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        return GenStatus::failure(QStringLiteral("%1: cannot write the file").arg(QDir::toNativeSeparators(path)));
    return GenStatus::success();
}

// The file in folder with that name in any letter case; empty when there is none.
QString findCaseBlind(const QDir& dir, const QString& name)
{
    // Scans the folder listing and returns the first entry matching case-insensitively, as a full
    // path.
    for (const QString& entry : dir.entryList(QDir::Files))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return {};
}

// Windows bitmap bytes of a picture, as an imported PNG is stored (type 3).
QByteArray bitmapBytes(const QImage& picture)
{
    // Round-trip through PNG as an import would, then keep the decoded pixels as a bitmap.
    QByteArray png;
    {
        // The picture is encoded as PNG and then decoded again, so the stored pixels are what a
        // PNG import would yield.
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        picture.save(&buf, "PNG");
    }
    QImage decoded;
    decoded.loadFromData(png, "PNG");
    QByteArray bmp;
    QBuffer buf(&bmp);
    buf.open(QIODevice::WriteOnly);
    // Conversion to RGB888 drops any alpha channel before the BMP bytes are written.
    decoded.convertToFormat(QImage::Format_RGB888).save(&buf, "BMP");
    return bmp;
}

QString imageValue(const ImageSpec& image)
{
    // The result is key, width and height, tab-separated. For example, key 12345 and a 160×120
    // picture give "12345\t160\t120".
    return QStringLiteral("%1\t%2\t%3").arg(image.key).arg(image.picture.width()).arg(image.picture.height());
}

// Sets the table header's last-update date so that repeated runs give the same bytes.
GenStatus stampTableDate(const QString& path, QDate date)
{
    QFile f(path);
    // Files shorter than four bytes are rejected, since the stamp occupies bytes 1 to 3.
    if (!f.open(QIODevice::ReadWrite) || f.size() < 4)
        return GenStatus::failure(QStringLiteral("%1: cannot update the table header").arg(path));
    // The stamp is the year modulo 100, then month and day, one byte each. For example, a year
    // 2024 date writes 24.
    const char stamp[3] = { char(date.year() % 100), char(date.month()), char(date.day()) };
    if (!f.seek(1) || f.write(stamp, 3) != 3)
        return GenStatus::failure(QStringLiteral("%1: cannot update the table header").arg(path));
    return GenStatus::success();
}

} // namespace

GenStatus writeProject(const QString& folder, const ProjectSpec& spec)
{
    QDir dir(folder);
    // mkpath(".") creates the folder and any missing parents, and succeeds if it already exists.
    if (!dir.mkpath(QStringLiteral(".")))
        return GenStatus::failure(QStringLiteral("%1: cannot create the folder").arg(folder));
    const QString base = spec.baseName;
    // Any spelling of each extension is removed, including .idx, which is not written here. This
    // stops stale files from mixing with the new set.
    for (const char* ext : { "dbf", "fpt", "str", "vlb", "wpj", "sup", "idx" }) {
        const QString existing = findCaseBlind(dir, base + QLatin1Char('.') + QLatin1String(ext));
        if (!existing.isEmpty() && !QFile::remove(existing))
            return GenStatus::failure(QStringLiteral("%1: cannot replace the file").arg(existing));
    }

    const QString dbfPath = dir.filePath(base + QStringLiteral(".dbf"));
    tw::dbf::Error err = tw::dbf::DbfTable::create(dbfPath, fieldDefinitions(spec.variables), 1252, true);
    if (!err.ok())
        return GenStatus::failure(err.message);

    {
        // The block limits the table object's lifetime, so all its writes are done before
        // stampTableDate reopens the file.
        auto table = tw::dbf::DbfTable::open(dbfPath, &err);
        if (!table)
            return GenStatus::failure(err.message);
        for (int c = 0; c < spec.cases.size(); ++c) {
            QList<QVariant> values = spec.cases.at(c);
            // Short cases are padded with null values and long ones are cut, so each record has
            // exactly one value per variable.
            values.resize(spec.variables.size());
            // Image cells are replaced by the Latin-1 form of imageValue. Image entries whose
            // variable index is out of range are ignored.
            for (const ProjectSpec::CaseImage& ci : spec.images)
                if (ci.caseIndex == c && ci.variableIndex >= 0 && ci.variableIndex < values.size())
                    values[ci.variableIndex] = imageValue(ci.image).toLatin1();
            err = table->appendRecord(values);
            if (!err.ok())
                return GenStatus::failure(QStringLiteral("%1, case %2: %3").arg(dbfPath).arg(c + 1).arg(err.message));
        }
        err = table->flush();
        if (!err.ok())
            return GenStatus::failure(err.message);
    }
    // Stamping after the table is closed makes the header date come from the spec, so repeated
    // runs match byte for byte.
    if (GenStatus s = stampTableDate(dbfPath, spec.tableDate); !s)
        return s;
    // The memo file goes by the upper-case extension, as the program's own tables do.
    const QString memo = findCaseBlind(dir, base + QStringLiteral(".fpt"));
    const QString memoUpper = dir.filePath(base + QStringLiteral(".FPT"));
    // The rename happens only when a memo file exists under a different spelling. No memo file is
    // not an error.
    if (!memo.isEmpty() && memo != memoUpper && !QFile::rename(memo, memoUpper))
        return GenStatus::failure(QStringLiteral("%1: cannot rename the memo file").arg(memo));

    if (GenStatus s = writeBytes(dir.filePath(base + QStringLiteral(".STR")), dictionaryFileText(spec.variables)); !s)
        return s;
    if (GenStatus s = writeBytes(dir.filePath(base + QStringLiteral(".VLB")), valueLabelFileText(spec.variables)); !s)
        return s;

    tw::ini::IniFile ini;
    for (const auto& [key, value] : spec.options)
        ini.writeString(u"OPTIONS", key, value);
    // Foreground holds the number of coder colour entries that follow as "Color #1", "Color #2"
    // and so on.
    ini.writeInteger(u"COLORS", u"Foreground", int(spec.coderColours.size()));
    ini.writeBool(u"COLORS", u"Background", false);
    for (int i = 0; i < spec.coderColours.size(); ++i) {
        const CoderColourSpec& cc = spec.coderColours.at(i);
        // The plain text is coder/number/0/colour with a 1-based number. For example, the first
        // coder "Ann" gives "Ann/1/0/" followed by the colour value. A text that ScrambleText
        // cannot encode stops the write.
        const QString plain = QStringLiteral("%1/%2/%3/%4").arg(cc.coder).arg(i + 1).arg(0).arg(cc.colour);
        const std::optional<QString> scrambled = tw::ini::ScrambleText(plain);
        if (!scrambled)
            return GenStatus::failure(QStringLiteral("coder colour of %1 cannot be stored").arg(cc.coder));
        ini.writeString(u"COLORS", QStringLiteral("Color #%1").arg(i + 1), *scrambled);
    }
    // The codebook lines become the CODES section as they stand.
    if (!ini.setSectionLines(u"CODES", spec.codebook))
        return GenStatus::failure(QStringLiteral("codebook lines cannot be stored"));
    if (const tw::Status saved = ini.saveAs(dir.filePath(base + QStringLiteral(".wpj"))); !saved)
        return GenStatus::failure(saved.message());

    tw::supstore::SupStore store;
    const QString supPath = dir.filePath(base + QStringLiteral(".SUP"));
    tw::supstore::Status st = store.CreateStore(supPath, base, spec.coderName);
    if (!st)
        return GenStatus::failure(st.error);
    // All images in one transaction: one sync for the lot instead of one per image.
    const bool batch
        = !spec.images.isEmpty() && sqlite3_exec(store.handle(), "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const ProjectSpec::CaseImage& ci : spec.images) {
        tw::supstore::MMRecord rec;
        // The first info line is the same text the table cell holds for this image, and the area
        // lines follow it, joined by CRLF.
        QStringList info { imageValue(ci.image) };
        info += ci.image.areaLines;
        rec.MMInfo = info.join(QStringLiteral("\r\n"));
        rec.MMType = 3;
        rec.MMContent = bitmapBytes(ci.image.picture);
        rec.MMRandomKey = ci.image.key;
        if (!store.appendImage(rec, &st)) {
            // On a failed append, the open transaction is rolled back so none of the images are
            // kept.
            if (batch)
                sqlite3_exec(store.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
            return GenStatus::failure(st.error);
        }
    }
    if (batch && sqlite3_exec(store.handle(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        return GenStatus::failure(QStringLiteral("%1: the images cannot be stored").arg(supPath));
    // The store is closed only on this path, after the commit.
    store.CloseSUP();
    return GenStatus::success();
}

GenStatus writeReaderArchive(const QString& folder, const QString& baseName, const QString& archivePath)
{
    const QDir dir(folder);
    QList<tw::zip::ArchiveEntry> entries;
    for (const char* member : tw::zip::kArchiveMemberNames) {
        // Only the extension of each member name is used to look up the project file, in any
        // letter case.
        const QString ext = QFileInfo(QString::fromLatin1(member)).suffix();
        const QString path = findCaseBlind(dir, baseName + QLatin1Char('.') + ext);
        // Members without a matching file are skipped.
        if (path.isEmpty())
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return GenStatus::failure(QStringLiteral("%1: cannot read the file").arg(path));
        // Entries are stored under the member's fixed name, not the spelling found on disk.
        entries.append({ QString::fromLatin1(member), f.readAll(), 0 });
    }
    // A folder with none of the files fails, so an empty archive is never written.
    if (entries.isEmpty())
        return GenStatus::failure(QStringLiteral("%1: no project files named %2").arg(folder, baseName));
    const tw::zip::WriteResult r
        = tw::zip::writeArchive(archivePath, entries, QByteArray(tw::zip::kDefaultArchivePassword));
    if (!r)
        return GenStatus::failure(r.error);
    return GenStatus::success();
}

} // namespace tw::projectgen
