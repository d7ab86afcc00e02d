/*
 * Builds a project's file set from a plain description: the case table with its memo file, the
 * .STR dictionary and .VLB labels, the .wpj settings holding options, coder colours and codebook
 * lines, and a supplementary store of image records. It also packs such a set into a reader
 * archive. Document RTF comes from documentRtfOfText, which places each coded segment's bookmark
 * start and end groups around the escaped text. writeProject runs its steps in a fixed order and
 * returns at the first failure, with a message naming the file.
 */
#include "store/ProjectWriter.h"

#include "platform/dbf/DbfTable.h"
#include "platform/ini/IniFile.h"
#include "platform/ini/UnscrambleText.h"
#include "platform/picture/RasterPicture.h"
#include "platform/rtf/RtfEdit.h"
#include "platform/supstore/SupStore.h"
#include "platform/text/CodePage.h"
#include "platform/text/OutputFile.h"
#include "platform/zip/ReaderArchive.h"

#include <sqlite3.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <vector>

namespace tw::store {

// --- Marker names and documents ------------------------------------------------------

QString markerName(const QString& code, int dayNumber, const QString& coder, const QString& key, const QString& comment)
{
    // Converting \r\n before \n turns a Windows line break into one U+2020, not two; e.g. code
    // "Work", day 45000, coder "Ann", key "K" and comment "a\r\nb" give "Work:45000&Ann%K" U+00A6
    // "a" U+2020 "b".
    QString c = comment;
    c.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    c.replace(QLatin1Char('\n'), QChar(u'\u2020'));
    return code + QLatin1Char(':') + QString::number(dayNumber) + QLatin1Char('&') + coder + QLatin1Char('%') + key
        + QChar(u'\u00A6') + c;
}

QString documentPlainText(const QStringList& paragraphs)
{
    // Every paragraph, the last one too, gets a trailing "\n", so {"ab", "c"} gives "ab\nc\n" of
    // length 5, and a segment over "c" is [3, 4).
    QString text;
    for (const QString& p : paragraphs) {
        text += p;
        text += QLatin1Char('\n');
    }
    return text;
}

namespace {

void appendEscaped(QByteArray& out, QChar ch)
{
    // The checks run in order: newline, tab and U+2028 get RTF control words, the three RTF
    // specials get a backslash, printable ASCII is copied, and anything else is tried in cp1252.
    const char16_t u = ch.unicode();
    if (u == u'\n') {
        out += "\\par\n";
    } else if (u == u'\t') {
        out += "\\tab ";
    } else if (u == u'\u2028') {
        out += "\\line ";
    } else if (u == u'\\' || u == u'{' || u == u'}') {
        out += '\\';
        out += char(u);
    } else if (u >= 32 && u < 127) {
        out += char(u);
    } else {
        bool lossless = true;
        const QByteArray b = tw::text::encode(QStringView(&ch, 1), 1252, &lossless);
        if (lossless && b.size() == 1) {
            out += "\\'";
            out += QByteArray::number(quint8(b.at(0)), 16).rightJustified(2, '0');
        } else {
            out += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
}

} // namespace

QByteArray documentRtf(const QStringList& paragraphs, const QList<Segment>& segments)
{
    return documentRtfOfText(documentPlainText(paragraphs), segments);
}

QByteArray documentRtfOfText(const QString& text, const QList<Segment>& segments)
{
    const int n = int(text.size());

    struct Tag {
        int pos;
        bool end;
        int length; // of its segment
        int order; // index of its segment
        QByteArray name;
    };
    std::vector<Tag> tags;
    for (int i = 0; i < segments.size(); ++i) {
        const Segment& s = segments.at(i);
        // Offsets are clamped to [0, n], so [-3, 2) becomes [0, 2), and a segment wholly past the
        // end becomes empty and is dropped by the next check.
        const int a = std::clamp(s.start, 0, n);
        const int b = std::clamp(s.end, 0, n);
        if (b <= a)
            continue;
        const QByteArray name = tw::rtf::encodeBookmarkName(s.marker, 1252);
        tags.push_back({ a, false, b - a, i, name });
        tags.push_back({ b, true, b - a, i, name });
    }
    // At one position: ends before starts; inner ends first, outer starts first.
    std::stable_sort(tags.begin(), tags.end(), [](const Tag& x, const Tag& y) {
        // Example: for A [0, 5) and B [0, 2), position 0 opens A then B, B closes at 2 and A at 5,
        // so the bookmarks nest. For [0, 3) and [3, 6), the end at 3 comes before the start. Ties
        // of equal length keep segment order.
        if (x.pos != y.pos)
            return x.pos < y.pos;
        if (x.end != y.end)
            return x.end;
        if (x.end)
            return x.length < y.length;
        return x.length > y.length;
    });

    QByteArray out;
    out.reserve(n + n / 8 + 256 + int(tags.size()) * 48);
    out += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}\n"
           "\\viewkind4\\pard\\f0\\fs20 ";
    size_t t = 0;
    // The loop runs to pos == n, so tags at the very end, such as a segment ending on the last
    // character, are written after that character.
    for (int pos = 0; pos <= n; ++pos) {
        while (t < tags.size() && tags[t].pos == pos) {
            out += tags[t].end ? "{\\*\\bkmkend " : "{\\*\\bkmkstart ";
            out += tags[t].name;
            out += '}';
            ++t;
        }
        if (pos < n)
            appendEscaped(out, text.at(pos));
    }
    out += "}\n";
    return out;
}

// --- Codebook ------------------------------------------------------------------------------

namespace {
QString inlineBreaks(QString s)
{
    // Entries are TAB-separated single lines, so line breaks become U+2020 and tabs become spaces.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\n'), QChar(u'\u2020'));
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return s;
}
} // namespace

void CodebookLines::addCategory(const QString& name, int depth, int state)
{
    // Each level of depth adds one leading tab, and a negative depth counts as 0; e.g. depth 2,
    // "Jobs", state 6 gives "\t\tJobs\t6".
    m_lines.append(QString(std::max(depth, 0), QLatin1Char('\t')) + inlineBreaks(name) + QLatin1Char('\t')
        + QString::number(state));
}

void CodebookLines::addCode(
    const QString& name, int depth, const QString& description, int colour, CodeState state, const QString& shortcut)
{
    const QString stateText = state == CodeState::Hidden ? QStringLiteral("T")
        : state == CodeState::Grouped                    ? QStringLiteral("3")
                                                         : QStringLiteral("F");
    QStringList fields { inlineBreaks(name), inlineBreaks(description), QString(), QString(), QString::number(colour),
        stateText, shortcut };
    // Each level of depth adds one leading backslash, with at least one, so a code given depth 0
    // or below is still written at depth 1. The shortcut field skips the line-break conversion.
    m_lines.append(QString(std::max(depth, 1), QLatin1Char('\\')) + fields.join(QLatin1Char('\t')));
}

// --- Dictionary and labels ---------------------------------------------------------------

namespace {
QString definitionType(const QString& type)
{
    // Only G, B and T are renamed; C, I, L, D, M and any other type pass through as given.
    if (type == QLatin1String("G"))
        return QStringLiteral("IMAGE");
    if (type == QLatin1String("B"))
        return QStringLiteral("DOUBLE");
    if (type == QLatin1String("T"))
        return QStringLiteral("BINARY");
    return type;
}

bool isMemoType(const QString& type)
{
    return type == QLatin1String("G") || type == QLatin1String("T") || type == QLatin1String("M");
}
} // namespace

QString fieldDefinitions(const QList<VariableSpec>& variables)
{
    QString text;
    for (const VariableSpec& v : variables)
        text += QStringLiteral("%1,%2,%3,%4;").arg(v.name, definitionType(v.type)).arg(v.length).arg(v.decimals);
    return text;
}

QByteArray dictionaryFileText(const QList<VariableSpec>& variables)
{
    QStringList lines;
    lines.append(QStringLiteral("Tallyweave variable dictionary"));
    for (const VariableSpec& v : variables) {
        // Each line has 20 columns and so 19 tabs; columns not set here stay empty. Memo-like
        // types take length 8 whatever their own length.
        QStringList cols(20);
        cols[0] = v.name;
        cols[1] = QString::number(v.type == QLatin1String("C") ? 0 : 1);
        cols[2] = QString::number(v.readOnly ? 1 : 0);
        cols[3] = QString::number(isMemoType(v.type) ? 8 : v.length);
        cols[4] = QString::number(v.displayDecimals);
        cols[6] = QStringLiteral("1");
        cols[8] = QStringLiteral("1");
        cols[10] = QString::number(v.labelSource);
        cols[11] = QStringLiteral("0");
        cols[13] = inlineBreaks(v.description);
        lines.append(cols.join(QLatin1Char('\t')));
    }
    return tw::text::encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"), 1252);
}

QByteArray valueLabelFileText(const QList<VariableSpec>& variables)
{
    QString text;
    for (const VariableSpec& v : variables) {
        // Variables without labels are left out; when no variable has labels, the file holds just
        // one \r\n.
        if (v.labels.isEmpty())
            continue;
        // Example: "SEX" with lines "1 = 'Male'" and "2 = 'Female'" gives "SEX\t2" and then the
        // two lines, each ending in \r\n.
        text += v.name + QLatin1Char('\t') + QString::number(v.labels.size()) + QStringLiteral("\r\n");
        for (const QString& line : v.labels)
            text += line + QStringLiteral("\r\n");
    }
    text += QStringLiteral("\r\n");
    return tw::text::encode(text, 1252);
}

namespace {

ProjectWriteStatus writeBytes(const QString& path, const QByteArray& bytes)
{
    // writeOutputFileError reports a failure as non-empty text; this replaces it with a message
    // naming the path.
    if (!tw::text::writeOutputFileError(path, bytes).isEmpty())
        return ProjectWriteStatus::failure(
            QStringLiteral("%1: cannot write the file").arg(QDir::toNativeSeparators(path)));
    return ProjectWriteStatus::success();
}

// The file in folder with that name in any letter case; empty when there is none.
QString findCaseBlind(const QDir& dir, const QString& name)
{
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
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        picture.save(&buf, "PNG");
    }
    // The pixel limit is computed in 64 bits, so width times height cannot overflow int. A failed
    // decode leaves a null image rather than failing the write.
    tw::Result<QImage> read = tw::picture::decodeRaster(png, qint64(picture.width()) * picture.height());
    const QImage decoded = read ? *read : QImage();
    QByteArray bmp;
    QBuffer buf(&bmp);
    buf.open(QIODevice::WriteOnly);
    decoded.convertToFormat(QImage::Format_RGB888).save(&buf, "BMP");
    return bmp;
}

QString imageValue(const ImageSpec& image)
{
    // Key, width and height separated by tabs, e.g. key 7 on a 640 by 480 picture gives
    // "7\t640\t480". writeProject uses it as the table value and as the first line of the store
    // record's info.
    return QStringLiteral("%1\t%2\t%3").arg(image.key).arg(image.picture.width()).arg(image.picture.height());
}

// Sets the table header's last-update date so that repeated runs give the same bytes.
ProjectWriteStatus stampTableDate(const QString& path, QDate date)
{
    QFile f(path);
    // The size check makes sure header bytes 1 to 3 exist before they are overwritten.
    if (!f.open(QIODevice::ReadWrite) || f.size() < 4)
        return ProjectWriteStatus::failure(QStringLiteral("%1: cannot update the table header").arg(path));
    // The year keeps only its last two digits (year % 100), followed by month and day, one byte
    // each, at offsets 1, 2 and 3.
    const char stamp[3] = { char(date.year() % 100), char(date.month()), char(date.day()) };
    if (!f.seek(1) || f.write(stamp, 3) != 3)
        return ProjectWriteStatus::failure(QStringLiteral("%1: cannot update the table header").arg(path));
    return ProjectWriteStatus::success();
}

} // namespace

ProjectWriteStatus writeProject(const QString& folder, const ProjectSpec& spec)
{
    QDir dir(folder);
    if (!dir.mkpath(QStringLiteral(".")))
        return ProjectWriteStatus::failure(QStringLiteral("%1: cannot create the folder").arg(folder));
    const QString base = spec.baseName;
    // Old files of every extension in the set are removed first, in any letter case, so no
    // leftover such as an index file sits beside the new table. A file that cannot be removed
    // stops the write.
    for (const char* ext : { "dbf", "fpt", "str", "vlb", "wpj", "sup", "idx" }) {
        const QString existing = findCaseBlind(dir, base + QLatin1Char('.') + QLatin1String(ext));
        if (!existing.isEmpty() && !QFile::remove(existing))
            return ProjectWriteStatus::failure(QStringLiteral("%1: cannot replace the file").arg(existing));
    }

    const QString dbfPath = dir.filePath(base + QStringLiteral(".dbf"));
    tw::dbf::Error err = tw::dbf::DbfTable::create(dbfPath, fieldDefinitions(spec.variables), 1252, true);
    if (!err.ok())
        return ProjectWriteStatus::failure(err.message);

    {
        auto table = tw::dbf::DbfTable::open(dbfPath, &err);
        if (!table)
            return ProjectWriteStatus::failure(err.message);
        for (int c = 0; c < spec.cases.size(); ++c) {
            QList<QVariant> values = spec.cases.at(c);
            values.resize(spec.variables.size());
            // An image for this case replaces the field value with its key, width and height text
            // as Latin-1 bytes. An image whose variable index is out of range is ignored here.
            for (const ProjectSpec::CaseImage& ci : spec.images)
                if (ci.caseIndex == c && ci.variableIndex >= 0 && ci.variableIndex < values.size())
                    values[ci.variableIndex] = imageValue(ci.image).toLatin1();
            err = table->appendRecord(values);
            // Case numbers in the message count from 1.
            if (!err.ok())
                return ProjectWriteStatus::failure(
                    QStringLiteral("%1, case %2: %3").arg(dbfPath).arg(c + 1).arg(err.message));
        }
        err = table->flush();
        if (!err.ok())
            return ProjectWriteStatus::failure(err.message);
    }
    // The stamp is written after the flush, so the fixed date is the last write to those header
    // bytes and repeated runs give identical tables.
    if (ProjectWriteStatus s = stampTableDate(dbfPath, spec.tableDate); !s)
        return s;
    // The memo file goes by the upper-case extension, as the program's own tables do.
    const QString memo = findCaseBlind(dir, base + QStringLiteral(".fpt"));
    const QString memoUpper = dir.filePath(base + QStringLiteral(".FPT"));
    // The rename is skipped when no memo file exists or when it already has the upper-case name.
    if (!memo.isEmpty() && memo != memoUpper && !QFile::rename(memo, memoUpper))
        return ProjectWriteStatus::failure(QStringLiteral("%1: cannot rename the memo file").arg(memo));

    if (ProjectWriteStatus s
        = writeBytes(dir.filePath(base + QStringLiteral(".STR")), dictionaryFileText(spec.variables));
        !s)
        return s;
    if (ProjectWriteStatus s
        = writeBytes(dir.filePath(base + QStringLiteral(".VLB")), valueLabelFileText(spec.variables));
        !s)
        return s;

    tw::ini::IniFile ini;
    for (const auto& [key, value] : spec.options)
        ini.writeString(u"OPTIONS", key, value);
    // Foreground holds the number of coder colours. Each colour is stored scrambled under "Color
    // #n", with n counting from 1.
    ini.writeInteger(u"COLORS", u"Foreground", int(spec.coderColours.size()));
    ini.writeBool(u"COLORS", u"Background", false);
    for (int i = 0; i < spec.coderColours.size(); ++i) {
        const CoderColourSpec& cc = spec.coderColours.at(i);
        // The plain form is coder/n/0/colour, e.g. a first coder "Ann" with colour 255 gives
        // "Ann/1/0/255" before scrambling.
        const QString plain = QStringLiteral("%1/%2/%3/%4").arg(cc.coder).arg(i + 1).arg(0).arg(cc.colour);
        const std::optional<QString> scrambled = tw::ini::ScrambleText(plain);
        if (!scrambled)
            return ProjectWriteStatus::failure(QStringLiteral("coder colour of %1 cannot be stored").arg(cc.coder));
        ini.writeString(u"COLORS", QStringLiteral("Color #%1").arg(i + 1), *scrambled);
    }
    if (!ini.setSectionLines(u"CODES", spec.codebook))
        return ProjectWriteStatus::failure(QStringLiteral("codebook lines cannot be stored"));
    if (const tw::Status saved = ini.saveAs(dir.filePath(base + QStringLiteral(".wpj"))); !saved)
        return ProjectWriteStatus::failure(saved.message());

    tw::supstore::SupStore store;
    const QString supPath = dir.filePath(base + QStringLiteral(".SUP"));
    tw::supstore::Status st = store.CreateStore(supPath, base, spec.coderName);
    if (!st)
        return ProjectWriteStatus::failure(st.error);
    // All images in one transaction: one sync for the lot instead of one per image.
    const bool batch
        = !spec.images.isEmpty() && sqlite3_exec(store.handle(), "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    for (const ProjectSpec::CaseImage& ci : spec.images) {
        tw::supstore::MMRecord rec;
        QStringList info { imageValue(ci.image) };
        info += ci.image.areaLines;
        rec.MMInfo = info.join(QStringLiteral("\r\n"));
        // The info text is the key line followed by the area lines, joined with \r\n.
        rec.MMType = 3;
        rec.MMContent = bitmapBytes(ci.image.picture);
        rec.MMRandomKey = ci.image.key;
        if (!store.appendImage(rec, &st)) {
            if (batch)
                sqlite3_exec(store.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
            return ProjectWriteStatus::failure(st.error);
        }
    }
    if (batch && sqlite3_exec(store.handle(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK)
        return ProjectWriteStatus::failure(QStringLiteral("%1: the images cannot be stored").arg(supPath));
    store.CloseSUP();
    return ProjectWriteStatus::success();
}

ProjectWriteStatus writeReaderArchive(const QString& folder, const QString& baseName, const QString& archivePath)
{
    const QDir dir(folder);
    QList<tw::zip::ArchiveEntry> entries;
    for (const char* member : tw::zip::kArchiveMemberNames) {
        // Only the extension of each fixed member name is used to find baseName.ext on disk in any
        // letter case. The file is stored under the fixed member name, not its own name.
        const QString ext = QFileInfo(QString::fromLatin1(member)).suffix();
        const QString path = findCaseBlind(dir, baseName + QLatin1Char('.') + ext);
        // Missing members are skipped; only an archive with no member found at all is an error.
        if (path.isEmpty())
            continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return ProjectWriteStatus::failure(QStringLiteral("%1: cannot read the file").arg(path));
        entries.append({ QString::fromLatin1(member), f.readAll(), 0 });
    }
    if (entries.isEmpty())
        return ProjectWriteStatus::failure(QStringLiteral("%1: no project files named %2").arg(folder, baseName));
    const tw::zip::WriteResult r
        = tw::zip::writeArchive(archivePath, entries, QByteArray(tw::zip::kDefaultArchivePassword));
    if (!r)
        return ProjectWriteStatus::failure(r.error);
    return ProjectWriteStatus::success();
}

} // namespace tw::store
