/*
 * Builds a .qdpx archive from an open project, entirely in memory. Exporter::run loads the
 * codebook and project settings, then walks every case that is not deleted; each filled document
 * or image field becomes a source with its codings. Codes and users then receive GUIDs, and the
 * settings, filter and saved-query notes are assembled before project.qde is written with
 * QXmlStreamWriter. Every GUID comes from stableGuid over a path such as
 * "source/<recno>/<variable>", so exporting the same project again gives the same identifiers.
 * Figures and messages build up in m_result while the XML is written, and exportQdpx hands the
 * resulting members to the zip writer.
 */
#include "store/exchange/QdpxExport.h"

#include "coding/Codebook.h"
#include "coding/CodingEnumerator.h"
#include "coding/ImageDocument.h"
#include "coding/MarkerName.h"
#include "platform/dbf/DbfTable.h"
#include "platform/ini/IniFile.h"
#include "platform/picture/RasterPicture.h"
#include "platform/rtf/RtfReader.h"
#include "platform/supstore/SupStore.h"
#include "store/CaseList.h"
#include "store/Project.h"

#include <QBuffer>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QXmlStreamWriter>

#include <cmath>
#include <vector>

namespace tw::exchange {

namespace {

using tw::coding::Coding;
using tw::store::FieldType;

// Every coder's codings are exported: rights position 8 shows them all.
const QString kAllRights = QStringLiteral("11111111111111111111");
// Entries carry a fixed time so that the same project gives the same archive bytes.
constexpr qint64 kFixedMtime = 1577836800; // 2020-01-01T00:00:00Z
// Deflate level of the members: fast, and text still shrinks to about a third.
constexpr int kDeflateLevel = 1;
// Longest selection name (the start of the coded text).
constexpr int kSelectionNameLength = 80;

// One Note element. creatingUser holds a user GUID, not a coder name. description is the slot
// where the settings note keeps its JSON, and writeNote leaves out empty attributes and an empty
// Description.
struct ExportNote {
    QString guid;
    QString name;
    QString text;
    QString description;
    QString creatingUser;
    QString creationDateTime;
};

// A text or picture selection with the Coding it came from. walkCases sets guid, codingGuid and
// noteGuid from the path "selection/<recno>/<variable>/<marker>".
struct ExportSelection {
    Coding coding;
    // Filled only for text, by CodePointMap in readTextSource; picture selections use the coding's
    // rectangle instead.
    qint64 start = 0; // code points (text) or unused (image)
    qint64 end = 0;
    QString guid;
    QString codingGuid;
    QString noteGuid; // the comment's note, empty without a comment
};

// One document or image field of one case. An empty member means the file could not be produced,
// and walkCases then drops the source. A non-empty problem on a kept source is reported and
// written into its Description.
struct ExportSource {
    int recno = 0;
    QString variable;
    QString variableDescription;
    bool image = false;
    QString guid;
    QString member; // file name inside Sources/
    QByteArray data;
    QList<ExportSelection> selections;
    QString problem;
};

// A variable written as a Variable element and as case values. walkCases sets field and dictIndex
// to the same index f.
struct ValueVariable {
    int field = 0; // table field index
    int dictIndex = 0;
    QString guid;
    QString type; // typeOfVariable
};

// Code point index of each UTF-16 index of a text (one past the end included).
class CodePointMap {
public:
    // Takes a shortcut when the text has no low surrogate: the map stays empty and at() returns
    // UTF-16 indices unchanged. Example "a\U0001F600b": UTF-16 indices 0..4 map to 0,1,1,2,3,
    // because both units of the pair share one code point, so "b" at [3,4) becomes [2,3).
    explicit CodePointMap(const QString& text)
    {
        bool any = false;
        for (QChar c : text)
            if (c.isLowSurrogate()) {
                any = true;
                break;
            }
        if (!any)
            return;
        m_map.resize(size_t(text.size()) + 1);
        qint64 cp = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            m_map[size_t(i)] = cp;
            // A high surrogate followed by a low one does not advance the count; the low unit
            // does. A lone surrogate of either kind counts as one code point.
            if (!(text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()))
                ++cp;
        }
        // The one-past-the-end entry lets an end offset equal to the text length map as well.
        m_map[size_t(text.size())] = cp;
    }
    qint64 at(qsizetype utf16) const
    {
        if (m_map.empty())
            return utf16;
        // Indices outside the text are clamped to the first or last entry; the identity path above
        // returns them unchanged.
        return m_map[size_t(std::clamp<qsizetype>(utf16, 0, qsizetype(m_map.size()) - 1))];
    }

private:
    std::vector<qint64> m_map;
};

// Maps a dictionary field type to a typeOfVariable word. Numeric variables with value labels
// become Text, so writeCases can put the label in place of the number.
QString variableType(const tw::store::VariableInfo& v, bool labelled)
{
    switch (v.FieldType) {
    case tw::store::FtShortInteger:
    case tw::store::FtInteger:
        return labelled ? QStringLiteral("Text") : QStringLiteral("Integer");
    case tw::store::FtFloat:
        return labelled ? QStringLiteral("Text") : QStringLiteral("Float");
    case tw::store::FtLogical:
        return QStringLiteral("Boolean");
    case tw::store::FtDate:
        return QStringLiteral("Date");
    case tw::store::FtDateTime:
        return QStringLiteral("DateTime");
    default:
        return QStringLiteral("Text");
    }
}

// The definition word of a field for DbfTable::create.
QString definitionWord(const tw::dbf::FieldDescriptor& f)
{
    // The document and image flags are checked before the type letter because they decide the
    // definition word on their own. The default passes the letter through unchanged.
    if (f.isDocument())
        return QStringLiteral("BINARY");
    if (f.isImage())
        return QStringLiteral("IMAGE");
    switch (f.type) {
    case 'V':
        return QStringLiteral("C");
    case 'B':
        return QStringLiteral("DOUBLE");
    case 'T':
        return QStringLiteral("TIMESTAMP");
    case 'M':
        return QStringLiteral("MEMO");
    default:
        return QString(QLatin1Char(f.type));
    }
}

QString decimalText(double x)
{
    // Ten fixed decimals, then trailing zeros and a bare point are trimmed: 2.5 gives
    // "2.5000000000" then "2.5", and 3.0 gives "3". Anything beyond ten decimals is rounded away.
    QString s = QString::number(x, 'f', 10);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0')))
            s.chop(1);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    // A tiny negative such as -1e-12 prints as "-0.0000000000" and trims to "-0", which is written
    // as "0".
    if (s == QLatin1String("-0"))
        s = QStringLiteral("0");
    return s;
}

// Line breaks as LF: an XML reader turns CR LF into LF anyway.
QString lf(QString text)
{
    // CR LF must be replaced before lone CRs; in the other order each CR LF would become two line
    // breaks.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

QString selectionName(const QString& text)
{
    // simplified() folds all whitespace runs, line breaks included, into single spaces. A longer
    // name keeps 77 characters plus "..." and so stays at exactly 80.
    QString s = text.simplified();
    if (s.size() > kSelectionNameLength)
        s = s.left(kSelectionNameLength - 3) + QStringLiteral("...");
    return s;
}

// Readable text for a codebook item's state, shortcut and extra texts, one fact per line. An empty
// result means collectCodes creates no settings note for the item.
QString stateText(const tw::coding::CodebookItem& it, const tw::coding::Codebook& cb)
{
    QStringList lines;
    switch (it.state) {
    case tw::coding::StateVirtualGroup:
        lines << QStringLiteral("Virtual group: codings of the grouped codes under it are counted and retrieved "
                                "under this category's name.");
        break;
    case tw::coding::StateGroupedCode: {
        QString group;
        // A grouped code names the nearest virtual group among its ancestors, walking parent links
        // until it finds one or reaches a root (parent < 0).
        for (int p = it.parent; p >= 0; p = cb.item(p).parent)
            if (cb.item(p).state == tw::coding::StateVirtualGroup) {
                group = cb.item(p).name;
                break;
            }
        lines << (group.isEmpty() ? QStringLiteral("Grouped code.")
                                  : QStringLiteral("Grouped code: counted and retrieved as \"%1\".").arg(group));
        break;
    }
    case tw::coding::StateHiddenCode:
        lines << QStringLiteral("Hidden code: its marks are not shown.");
        break;
    default:
        break;
    }
    if (!it.shortcut.isEmpty())
        lines << QStringLiteral("Shortcut key: %1").arg(it.shortcut);
    if (!it.extraText1.isEmpty())
        lines << QStringLiteral("Extra text 1: %1").arg(it.extraText1);
    if (!it.extraText2.isEmpty())
        lines << QStringLiteral("Extra text 2: %1").arg(it.extraText2);
    return lines.join(QLatin1Char('\n'));
}

// Picture bytes as a file the exchange format accepts (PNG or JPEG), with its extension.
bool pictureFile(const QByteArray& stored, QByteArray* data, QString* extension)
{
    // PNG and JPEG bytes are kept exactly as stored; any other format is decoded and re-encoded as
    // PNG.
    if (stored.startsWith("\x89PNG\r\n\x1a\n")) {
        *data = stored;
        *extension = QStringLiteral("png");
        return true;
    }
    if (stored.startsWith("\xFF\xD8\xFF")) {
        *data = stored;
        *extension = QStringLiteral("jpg");
        return true;
    }
    // Decoding stays within the image pixel limit; a picture that cannot be decoded makes the call
    // return false.
    tw::Result<QImage> image = tw::picture::decodeRaster(stored, tw::coding::ImageLimits {}.maxPixels());
    if (!image)
        return false;
    // The buffer writes straight into *data. The extension is set before saving, so on a save
    // failure the caller must rely on the false return alone.
    QBuffer buf(data);
    buf.open(QIODevice::WriteOnly);
    *extension = QStringLiteral("png");
    return image->save(&buf, "PNG");
}

// Used once per export. run() calls the collecting steps and then writeXml, and the members built
// there refer to the sources collected earlier.
class Exporter {
public:
    Exporter(tw::store::Project& p, tw::Progress& progress)
        : m_p(p)
        , m_progress(progress)
    { }

    tw::Result<QdpxContent> run();

private:
    // Every GUID depends only on the project name and the path, so equal paths within a project
    // always give equal GUIDs.
    QString guid(const QString& path) const { return stableGuid(m_name, path); }
    bool walkCases();
    void readTextSource(ExportSource& s, const QByteArray& rtf);
    void readImageSource(ExportSource& s, const QString& value);
    void collectCodes();
    QString userGuid(const QString& coder) const { return m_users.value(coder); }
    // Code lookup is case-insensitive through the upper-cased key. An unknown code yields an empty
    // string, but collectCodes registers every code that a selection uses.
    QString codeGuid(const QString& code) const { return m_codeGuids.value(code.toUpper()); }
    void addProjectNotes();
    QJsonObject settingsJson(QString* readable);

    void writeXml(QXmlStreamWriter& w);
    void writeCodes(QXmlStreamWriter& w);
    void writeVariables(QXmlStreamWriter& w);
    void writeCases(QXmlStreamWriter& w);
    void writeSources(QXmlStreamWriter& w);
    void writeNote(QXmlStreamWriter& w, const ExportNote& n);
    void writeCoding(QXmlStreamWriter& w, const ExportSelection& s);

    tw::store::Project& m_p;
    tw::Progress& m_progress;
    QString m_name;
    tw::coding::Codebook m_cb;
    tw::ini::IniFile m_settings;
    QList<int> m_cases;
    QHash<int, QString> m_caseNames;
    QList<ValueVariable> m_valueVars;
    QList<int> m_documentFields;
    QList<ExportSource> m_sources;
    // Coders start with empty values as placeholders; collectCodes fills in each GUID. Because the
    // map is sorted, the Users element lists coders alphabetically.
    QMap<QString, QString> m_users; // coder -> guid (sorted by name)
    QHash<QString, QString> m_codeGuids; // upper-cased code name -> guid
    QStringList m_extraCodes; // codes used but not in the codebook, in first-use order
    QHash<int, QString> m_codeNoteGuids; // codebook index -> settings note
    // Holds code settings notes from collectCodes, then the comment notes that writeSources
    // appends while it writes.
    QList<ExportNote> m_notes; // in writing order
    QList<ExportNote> m_projectNotes; // referenced by the project
    QStringList m_filterSourceGuids;
    QString m_filterSetGuid;
    ExportResult m_result;
};

tw::Result<QdpxContent> Exporter::run()
{
    // The project name is the data file name without its last suffix, so "study.v2.dbf" gives
    // "study.v2". It feeds every GUID.
    m_name = QFileInfo(m_p.dataFilePath()).completeBaseName();
    m_cb.LoadCode(m_p.dataFilePath());
    m_settings.load(m_p.projectSettingsPath());
    // A cancelled walk returns an error before any XML or member exists.
    if (!walkCases())
        return tw::Status::error(QStringLiteral("The export was cancelled."));
    // Must follow walkCases, since it scans the collected selections for codes the codebook lacks
    // and assigns GUIDs to the coders found there. addProjectNotes needs those user GUIDs for
    // query authors.
    collectCodes();
    addProjectNotes();

    QdpxContent out;
    QBuffer buf(&out.projectXml);
    buf.open(QIODevice::WriteOnly);
    QXmlStreamWriter w(&buf);
    w.setAutoFormatting(true);
    // One-space indentation keeps the XML readable without much growth in size.
    w.setAutoFormattingIndent(1);
    writeXml(w);
    buf.close();

    // project.qde is always the first member; the sources follow in case and field order, with the
    // fixed time so repeated exports give the same bytes.
    out.members.append({ QString::fromLatin1(kProjectMember), out.projectXml, 0, kFixedMtime, false, kDeflateLevel });
    for (ExportSource& s : m_sources) {
        out.members.append(
            { QString::fromLatin1(kSourcesFolder) + s.member, s.data, 0, kFixedMtime, s.image, kDeflateLevel });
        // The members now carry the bytes. Nothing after this point reads s.data, since
        // writeSources has already run.
        s.data.clear();
    }
    // writeXml has already run, so the figures in m_result are complete here.
    out.result = m_result;
    return out;
}

bool Exporter::walkCases()
{
    tw::dbf::DbfTable* table = m_p.table();
    const tw::store::VariableDictionary& dict = m_p.dictionary();
    const auto& fields = table->fields();
    // Only fields that have both a table column and a dictionary entry are used. Because the two
    // are indexed the same way, a field index doubles as a dictionary index.
    for (int f = 0; f < int(fields.size()) && f < dict.count(); ++f) {
        if (fields[size_t(f)].isDocument() || fields[size_t(f)].isImage()) {
            m_documentFields.append(f);
            continue;
        }
        const tw::store::VariableInfo& v = dict.at(f);
        ValueVariable vv;
        vv.field = f;
        vv.dictIndex = f;
        vv.guid = guid(QStringLiteral("variable/") + v.Name);
        vv.type = variableType(v, dict.HasValueLabels(f));
        m_valueVars.append(vv);
    }

    tw::store::CaseList list(m_p);
    // Case names come from the case list's description column, read per record below.
    list.ActivateDesc();
    const int total = table->recordCount();
    m_progress.start(QStringLiteral("Exporting the project"), total);
    const tw::coding::AccessContext access { kAllRights, QString() };
    for (int recno = 1; recno <= total; ++recno) {
        // Record numbers start at 1, and progress reports the records finished. A false return
        // means cancellation: the progress is closed and the export stops.
        if (!m_progress.update(recno - 1)) {
            m_progress.end();
            return false;
        }
        // Deleted records produce neither a case nor a source.
        if (table->isDeleted(recno))
            continue;
        m_cases.append(recno);
        m_caseNames.insert(recno, list.GetDesc(recno).trimmed());
        for (int f : m_documentFields) {
            const tw::dbf::FieldDescriptor& fd = fields[size_t(f)];
            tw::dbf::Error err;
            const QByteArray stored = table->memo(recno, f, &err);
            // A blank field is skipped silently. A field whose read failed still goes on, so the
            // error is reported below.
            if (stored.trimmed().isEmpty() && err.ok())
                continue;
            ExportSource s;
            s.recno = recno;
            s.variable = dict.at(f).Name;
            s.variableDescription = dict.at(f).Description;
            s.image = fd.isImage();
            s.guid = guid(QStringLiteral("source/%1/%2").arg(recno).arg(s.variable));
            if (!err.ok())
                s.problem = err.message;
            else if (s.image)
                readImageSource(s, QString::fromLatin1(stored));
            else
                readTextSource(s, stored);
            // A source is written with its file or not at all.
            if (s.member.isEmpty()) {
                // The source is dropped, for example "Case 3, NOTES: no file; it is left out." All
                // its codings are lost with it.
                m_result.messages.append(
                    QStringLiteral("Case %1, %2: %3; it is left out.")
                        .arg(recno)
                        .arg(s.variable, s.problem.isEmpty() ? QStringLiteral("no file") : s.problem));
                continue;
            }
            // A source with a file but a partial problem is kept, and the problem is both reported
            // and written into its Description.
            if (!s.problem.isEmpty())
                m_result.messages.append(QStringLiteral("Case %1, %2: %3").arg(recno).arg(s.variable, s.problem));
            for (ExportSelection& sel : s.selections) {
                // Selection paths are built from the full marker, comment included, so a selection
                // keeps its GUID across exports.
                const QString path = QStringLiteral("selection/%1/%2/%3").arg(recno).arg(s.variable, sel.coding.marker);
                sel.guid = guid(path);
                sel.codingGuid = guid(path + QStringLiteral("/coding"));
                if (!sel.coding.info.comment.isEmpty())
                    sel.noteGuid = guid(path + QStringLiteral("/comment"));
                // Every coder of an exported coding becomes a User; the GUID is added later in
                // collectCodes.
                if (!sel.coding.info.coder.isEmpty())
                    m_users.insert(sel.coding.info.coder, QString());
            }
            m_sources.append(std::move(s));
        }
    }
    // Reports completion before closing the progress.
    m_progress.update(total);
    m_progress.end();
    return true;
}

void Exporter::readTextSource(ExportSource& s, const QByteArray& rtf)
{
    // The RTF reader yields plain text and bookmarks with UTF-16 offsets. If reading fails, member
    // stays empty and walkCases drops the source.
    const tw::rtf::ReadResult r = tw::rtf::readRtfText(rtf);
    if (!r.ok()) {
        s.problem = r.error;
        return;
    }
    const QString& text = r.document.text;
    // The file is the plain text in UTF-8, named after the source GUID.
    s.member = s.guid + QStringLiteral(".txt");
    s.data = text.toUtf8();
    QList<tw::coding::BookmarkSpan> spans;
    spans.reserve(r.document.bookmarks.size());
    for (const tw::rtf::Bookmark& b : r.document.bookmarks)
        spans.append({ b.name, int(b.start), int(b.end), text.mid(b.start, b.end - b.start) });
    const tw::coding::DocumentCodings found
        = tw::coding::codingsFromBookmarks(spans, tw::coding::AccessContext { kAllRights, QString() });
    // Bookmark problems are joined into one problem line, but the source and its readable codings
    // are still kept.
    if (!found.messages.isEmpty())
        s.problem = found.messages.join(QStringLiteral("; "));
    const CodePointMap map(text);
    for (const Coding& c : found.codings) {
        ExportSelection sel;
        sel.coding = c;
        // Coding offsets are UTF-16 indices into the same text, so they are converted to code
        // points as the exchange format counts them.
        sel.start = map.at(c.start);
        sel.end = map.at(c.end);
        s.selections.append(sel);
    }
}

void Exporter::readImageSource(ExportSource& s, const QString& value)
{
    // The field holds the supplementary-store key as its first tab-separated part, and it must
    // parse as an integer. Without a store or a numeric key, the picture counts as missing.
    const QString key = value.section(QLatin1Char('\t'), 0, 0).trimmed();
    bool numeric = false;
    const qint32 k = key.toInt(&numeric);
    std::optional<tw::supstore::MMRecord> rec;
    if (numeric && m_p.supStore())
        rec = m_p.supStore()->findImage(k);
    if (!rec) {
        s.problem = QStringLiteral("the picture %1 is not in the supplementary store").arg(key);
        return;
    }
    QString ext;
    // An unreadable picture leaves member empty, so the source is dropped, even though its codings
    // are still enumerated below.
    if (!pictureFile(rec->MMContent, &s.data, &ext))
        s.problem = QStringLiteral("the picture %1 cannot be read").arg(key);
    else
        s.member = s.guid + QLatin1Char('.') + ext;
    // Picture codings come from the record's stored info with all rights, and each carries its
    // rectangle in the Coding.
    const tw::coding::DocumentCodings found
        = tw::coding::enumerateImageCodings(rec->MMInfo, tw::coding::AccessContext { kAllRights, QString() });
    for (const Coding& c : found.codings) {
        ExportSelection sel;
        sel.coding = c;
        s.selections.append(sel);
    }
}

void Exporter::collectCodes()
{
    // Coders that only have a colour become users too, so the settings note's colours match a
    // listed User.
    for (const tw::coding::CoderColour& cc : tw::coding::readCoderColours(m_settings))
        if (!cc.coder.isEmpty())
            m_users.insert(cc.coder, QString());
    for (auto it = m_users.begin(); it != m_users.end(); ++it)
        it.value() = guid(QStringLiteral("user/") + it.key());

    for (int i = 0; i < m_cb.count(); ++i) {
        const tw::coding::CodebookItem& it = m_cb.item(i);
        // Uses the same path as writeCodes, "code/<index>/<name>", so the Code elements and the
        // CodeRefs agree.
        const QString g = guid(QStringLiteral("code/%1/%2").arg(i).arg(it.name));
        // Only codable items go in, and the first of any names that differ only in case wins;
        // categories are referenced by nothing but their Code element.
        if (it.isCode() && !m_codeGuids.contains(it.name.toUpper()))
            m_codeGuids.insert(it.name.toUpper(), g);
        const QString settings = stateText(it, m_cb);
        // The settings note is linked from the code through m_codeNoteGuids, which writeCodes
        // turns into a NoteRef.
        if (!settings.isEmpty()) {
            ExportNote n { guid(QStringLiteral("note/code/%1/%2").arg(i).arg(it.name)),
                QStringLiteral("Code settings: %1").arg(it.name), settings, QString(), QString(), QString() };
            m_codeNoteGuids.insert(i, n.guid);
            m_notes.append(n);
        }
    }
    for (const ExportSource& s : m_sources)
        for (const ExportSelection& sel : s.selections) {
            const QString code = sel.coding.info.code;
            // A code used by a coding but missing from the codebook gets a "code/extra/<code>"
            // GUID. Spellings that differ only in case share one entry, in first-use order.
            if (!m_codeGuids.contains(code.toUpper())) {
                m_codeGuids.insert(code.toUpper(), guid(QStringLiteral("code/extra/") + code));
                m_extraCodes.append(code);
            }
        }
}

// Builds two views of the same settings: a JSON object for a later import and readable lines for
// the note's content. Both are filled in the same pass.
QJsonObject Exporter::settingsJson(QString* readable)
{
    QStringList text;
    text << QStringLiteral("Settings of the Tallyweave Reader project \"%1\" that the exchange format has no place "
                           "for. The Description of this note holds them for a later import.")
                .arg(m_name);
    QJsonObject o;
    o.insert(QStringLiteral("format"), 1);

    QJsonArray vars;
    const auto& fields = m_p.table()->fields();
    const tw::store::VariableDictionary& dict = m_p.dictionary();
    text << QString() << QStringLiteral("Variables (name, field, length, decimals, shown decimals, description):");
    // Every field, document and image fields included, gets an entry with its definition word and
    // its dictionary attributes.
    for (int f = 0; f < int(fields.size()) && f < dict.count(); ++f) {
        const tw::dbf::FieldDescriptor& fd = fields[size_t(f)];
        const tw::store::VariableInfo& v = dict.at(f);
        QJsonArray labels;
        for (const QString& l : v.Labels)
            labels.append(l);
        vars.append(QJsonObject { { "name", v.Name }, { "type", definitionWord(fd) }, { "length", fd.length },
            { "decimals", fd.decimals }, { "displayDecimals", int(v.Decimals) }, { "readOnly", v.ReadOnly != 0 },
            { "labelSource", v.LabelSource }, { "labels", labels }, { "description", v.Description } });
        text << QStringLiteral("  %1  %2  %3  %4  %5  %6")
                    .arg(v.Name, definitionWord(fd))
                    .arg(fd.length)
                    .arg(fd.decimals)
                    .arg(int(v.Decimals))
                    .arg(v.Description);
        // The label source is named only when it points at an existing dictionary entry.
        if (v.LabelSource >= 0 && v.LabelSource < dict.count())
            text << QStringLiteral("    value labels of %1").arg(dict.at(v.LabelSource).Name);
    }
    o.insert(QStringLiteral("variables"), vars);

    // The codebook is kept as the raw lines of the CODES section.
    const QStringList codeLines = m_settings.sectionLines(u"CODES");
    o.insert(QStringLiteral("codebook"), QJsonArray::fromStringList(codeLines));

    QJsonArray colours;
    const QList<tw::coding::CoderColour> cc = tw::coding::readCoderColours(m_settings);
    if (!cc.isEmpty())
        text << QString() << QStringLiteral("Coder colours:");
    for (const tw::coding::CoderColour& c : cc) {
        colours.append(QJsonObject { { "coder", c.coder }, { "colour", c.colour } });
        // The JSON keeps the Windows colour number, while the readable text shows it as #RRGGBB.
        text << QStringLiteral("  %1  %2").arg(c.coder, colourToRgb(c.colour));
    }
    o.insert(QStringLiteral("coderColours"), colours);

    QJsonArray options;
    const QStringList keys = m_settings.keys(u"OPTIONS");
    if (!keys.isEmpty())
        text << QString() << QStringLiteral("Options:");
    // Options are stored as [key, value] pairs in key order rather than as an object.
    for (const QString& k : keys) {
        const QString v = m_settings.readString(u"OPTIONS", k);
        options.append(QJsonArray { k, v });
        text << QStringLiteral("  %1 = %2").arg(k, v);
    }
    o.insert(QStringLiteral("options"), options);

    const QString expr = m_settings.readString(u"FILTER", u"Expression");
    const QString cond = m_settings.readString(u"FILTER", u"Condition");
    o.insert(QStringLiteral("filter"), QJsonObject { { "expression", expr }, { "condition", cond } });

    QStringList queries;
    // Saved queries are the non-blank lines of miscellaneous content 1, with any trailing CR
    // removed.
    if (m_p.supStore())
        if (const std::optional<QString> c = m_p.supStore()->miscContent(1))
            for (const QString& line : c->split(QLatin1Char('\n')))
                if (!line.trimmed().isEmpty())
                    queries.append(line.endsWith(QLatin1Char('\r')) ? line.chopped(1) : line);
    o.insert(QStringLiteral("savedQueries"), QJsonArray::fromStringList(queries));
    *readable = text.join(QLatin1Char('\n'));
    // The caller must use *readable together with the object; it is set just above.
    return o;
}

void Exporter::addProjectNotes()
{
    QString readable;
    const QJsonObject json = settingsJson(&readable);
    // The readable text is the note's content, and the compact JSON goes in its Description, which
    // writeNote writes as a separate element.
    m_projectNotes.append({ guid(QStringLiteral("note/settings")), QString::fromLatin1(kSettingsNoteName), readable,
        QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)), QString(), QString() });

    // expr is the filter currently applied, while storedExpr is the one saved in the settings. The
    // note needs only the stored one; the Set below also needs a current filter.
    const QString expr = m_p.filter().expression;
    const QString storedExpr = m_settings.readString(u"FILTER", u"Expression");
    if (!storedExpr.trimmed().isEmpty()) {
        QString text = QStringLiteral("Stored case filter: %1").arg(storedExpr);
        const QString cond = m_settings.readString(u"FILTER", u"Condition");
        if (!cond.isEmpty())
            text += QStringLiteral("\nConditions: %1").arg(cond);
        m_projectNotes.append({ guid(QStringLiteral("note/filter")), QStringLiteral("Case filter"), text, QString(),
            QString(), QString() });
        // The set of the documents of the cases that pass the filter.
        if (!expr.trimmed().isEmpty()) {
            tw::store::CaseList list(m_p);
            tw::NullProgress quiet;
            // Building the case list with the current filter leaves only the passing cases as case
            // rows. Their sources join the Set in m_sources order.
            const tw::store::CaseListResult r = list.BuildRecordList(0, quiet);
            if (r.ok) {
                QSet<int> passing;
                for (const tw::store::CaseRow& row : r.rows)
                    if (row.isCase())
                        passing.insert(row.caseNumber);
                for (const ExportSource& s : m_sources)
                    if (passing.contains(s.recno))
                        m_filterSourceGuids.append(s.guid);
                m_filterSetGuid = guid(QStringLiteral("set/filter"));
            } else {
                // If the list cannot be built, its message is reported and no Set is written.
                m_result.messages.append(r.message);
            }
        }
    }

    if (m_p.supStore())
        if (const std::optional<QString> c = m_p.supStore()->miscContent(1)) {
            int i = 0;
            for (QString line : c->split(QLatin1Char('\n'))) {
                if (line.endsWith(QLatin1Char('\r')))
                    line.chop(1);
                if (line.trimmed().isEmpty())
                    continue;
                const QStringList f = line.split(QLatin1Char('\t'));
                // Missing tab fields read as empty, so a short line still makes a note. Fields 0
                // to 5 are kind, name, created, author, description and query text.
                auto field = [&](int n) { return n < f.size() ? f.at(n) : QString(); };
                QString description = field(4);
                description.replace(QChar(u'\u2020'), QLatin1Char('\n'));
                QString content = field(5);
                content.replace(QChar(0x1E), QLatin1Char('\n'));
                const QString text = QStringLiteral("Kind: %1\nCreated: %2\nAuthor: %3\nDescription: %4\nQuery: %5")
                                         .arg(field(0), field(2), field(3), description, content);
                // Each query's GUID is numbered among non-blank lines only. The author becomes
                // creatingUser only when that name is a known user; otherwise the attribute is
                // left out.
                m_projectNotes.append(
                    { guid(QStringLiteral("note/query/%1").arg(i++)), QStringLiteral("Saved query: %1").arg(field(1)),
                        text, QString(), m_users.value(field(3)), QString() });
            }
        }
}

void Exporter::writeXml(QXmlStreamWriter& w)
{
    // Elements appear in this order: Users, CodeBook, Variables, Cases, Sources, Notes, Sets,
    // Description and project NoteRefs.
    w.writeStartDocument();
    w.writeDefaultNamespace(QString::fromLatin1(kNamespace));
    w.writeStartElement(QStringLiteral("Project"));
    w.writeAttribute(QStringLiteral("name"), m_name);
    w.writeAttribute(QStringLiteral("origin"), QStringLiteral("Tallyweave Reader"));

    if (!m_users.isEmpty()) {
        w.writeStartElement(QStringLiteral("Users"));
        for (auto it = m_users.cbegin(); it != m_users.cend(); ++it) {
            w.writeEmptyElement(QStringLiteral("User"));
            w.writeAttribute(QStringLiteral("guid"), it.value());
            w.writeAttribute(QStringLiteral("name"), it.key());
            ++m_result.figures.users;
        }
        w.writeEndElement();
    }
    writeCodes(w);
    writeVariables(w);
    writeCases(w);
    // Must come before the Notes element, since it adds the comment notes to m_notes.
    writeSources(w);

    // Code settings notes, comment notes and project notes go into one Notes element; only the
    // project notes are referenced from the Project itself.
    const QList<ExportNote> all = m_notes + m_projectNotes;
    if (!all.isEmpty()) {
        w.writeStartElement(QStringLiteral("Notes"));
        for (const ExportNote& n : all)
            writeNote(w, n);
        w.writeEndElement();
    }
    // The Set exists only when a filter list was built, and it may list no sources.
    if (!m_filterSetGuid.isEmpty()) {
        w.writeStartElement(QStringLiteral("Sets"));
        w.writeStartElement(QStringLiteral("Set"));
        w.writeAttribute(QStringLiteral("guid"), m_filterSetGuid);
        w.writeAttribute(QStringLiteral("name"), QStringLiteral("Case filter"));
        w.writeTextElement(QStringLiteral("Description"),
            QStringLiteral("Documents of the cases that pass the stored case filter: %1").arg(m_p.filter().expression));
        for (const QString& g : m_filterSourceGuids) {
            w.writeEmptyElement(QStringLiteral("MemberSource"));
            w.writeAttribute(QStringLiteral("targetGUID"), g);
        }
        w.writeEndElement();
        w.writeEndElement();
    }
    // The project description is the OPTIONS "File desc" entry with its stored line-break
    // character turned into line breaks.
    QString description = m_settings.readString(u"OPTIONS", u"File desc");
    description.replace(QChar(tw::coding::kCommentLineBreak), QLatin1Char('\n'));
    if (!description.isEmpty())
        w.writeTextElement(QStringLiteral("Description"), lf(description));
    for (const ExportNote& n : m_projectNotes) {
        w.writeEmptyElement(QStringLiteral("NoteRef"));
        w.writeAttribute(QStringLiteral("targetGUID"), n.guid);
    }
    w.writeEndElement();
    w.writeEndDocument();
}

void Exporter::writeCodes(QXmlStreamWriter& w)
{
    // Without codebook items or extra codes, no CodeBook element is written.
    if (m_cb.isEmpty() && m_extraCodes.isEmpty())
        return;
    w.writeStartElement(QStringLiteral("CodeBook"));
    w.writeStartElement(QStringLiteral("Codes"));
    // Opens a Code element, which the caller must close, and counts it. Only codable items get a
    // colour; categories are written as not codable.
    auto open = [&](const QString& g, const QString& name, bool codable, const QString& colour,
                    const QString& description, const QString& noteGuid) {
        w.writeStartElement(QStringLiteral("Code"));
        w.writeAttribute(QStringLiteral("guid"), g);
        w.writeAttribute(QStringLiteral("name"), name);
        w.writeAttribute(QStringLiteral("isCodable"), codable ? QStringLiteral("true") : QStringLiteral("false"));
        if (!colour.isEmpty())
            w.writeAttribute(QStringLiteral("color"), colour);
        if (!description.isEmpty())
            w.writeTextElement(QStringLiteral("Description"), lf(description));
        if (!noteGuid.isEmpty()) {
            w.writeEmptyElement(QStringLiteral("NoteRef"));
            w.writeAttribute(QStringLiteral("targetGUID"), noteGuid);
        }
        ++m_result.figures.codes;
    };
    // Pre-order walk with an explicit stack: item, and how many of its children are written.
    QList<int> roots;
    for (int i = 0; i < m_cb.count(); ++i)
        if (m_cb.item(i).parent < 0)
            roots.append(i);
    // Each root is walked separately. A stack entry is (item, next child), and next = -1 means the
    // element is not open yet. For a root with children [1, 2], the order is: open 0, open 1,
    // close 1, open 2, close 2, close 0.
    for (int root : roots) {
        std::vector<std::pair<int, int>> stack { { root, -1 } };
        while (!stack.empty()) {
            auto& [index, next] = stack.back();
            const tw::coding::CodebookItem& it = m_cb.item(index);
            if (next < 0) {
                open(guid(QStringLiteral("code/%1/%2").arg(index).arg(it.name)), it.name, it.isCode(),
                    it.isCode() ? colourToRgb(it.colour) : QString(), it.description, m_codeNoteGuids.value(index));
                next = 0;
            }
            // A child is pushed only after its parent is open, and the parent is closed only when
            // all its children have been written, so nesting follows the codebook tree.
            if (next < it.children.size()) {
                const int child = it.children.at(next++);
                stack.push_back({ child, -1 });
            } else {
                w.writeEndElement();
                stack.pop_back();
            }
        }
    }
    if (!m_extraCodes.isEmpty()) {
        // Extra codes are nested under one non-codable category with the GUID "code/extra"; each
        // is opened and closed at once.
        open(guid(QStringLiteral("code/extra")), QStringLiteral("Codes not in the codebook"), false, QString(),
            QStringLiteral("Codes used by codings of this project that its codebook does not list."), QString());
        for (const QString& code : m_extraCodes) {
            open(m_codeGuids.value(code.toUpper()), code, true, QString(), QString(), QString());
            w.writeEndElement();
        }
        w.writeEndElement();
    }
    // Closes Codes and then CodeBook.
    w.writeEndElement();
    w.writeEndElement();
}

void Exporter::writeVariables(QXmlStreamWriter& w)
{
    // Only value variables are listed; document and image fields appear as sources instead.
    if (m_valueVars.isEmpty())
        return;
    const tw::store::VariableDictionary& dict = m_p.dictionary();
    w.writeStartElement(QStringLiteral("Variables"));
    for (const ValueVariable& vv : m_valueVars) {
        const tw::store::VariableInfo& v = dict.at(vv.dictIndex);
        w.writeStartElement(QStringLiteral("Variable"));
        w.writeAttribute(QStringLiteral("guid"), vv.guid);
        w.writeAttribute(QStringLiteral("name"), v.Name);
        w.writeAttribute(QStringLiteral("typeOfVariable"), vv.type);
        // The dictionary holds a line break of a description as U+2020 (byte 0x86).
        QString description = v.Description;
        description.replace(QChar(tw::coding::kCommentLineBreak), QLatin1Char('\n'));
        // Value labels are added after the description under kValueLabelsHeading, one per line. A
        // variable with no labels of its own takes them from its label source when that index is
        // valid.
        if (dict.HasValueLabels(vv.dictIndex)) {
            int src = vv.dictIndex;
            if (v.Labels.isEmpty() && v.LabelSource >= 0 && v.LabelSource < dict.count())
                src = v.LabelSource;
            description += (description.isEmpty() ? QString() : QStringLiteral("\n\n"))
                + QString::fromLatin1(kValueLabelsHeading) + QLatin1Char('\n')
                + dict.at(src).Labels.join(QLatin1Char('\n'));
        }
        if (!description.isEmpty())
            w.writeTextElement(QStringLiteral("Description"), lf(description));
        w.writeEndElement();
        ++m_result.figures.variables;
    }
    w.writeEndElement();
}

void Exporter::writeCases(QXmlStreamWriter& w)
{
    if (m_cases.isEmpty())
        return;
    tw::dbf::DbfTable* table = m_p.table();
    // A copy: looking a label up adjusts the entry, and the window's dictionary is not ours to change.
    tw::store::VariableDictionary dict = m_p.dictionary();
    // Source GUIDs grouped by record, in source order, for the SourceRefs of each case.
    QHash<int, QStringList> sourcesOfCase;
    for (const ExportSource& s : m_sources)
        sourcesOfCase[s.recno].append(s.guid);
    w.writeStartElement(QStringLiteral("Cases"));
    for (int recno : m_cases) {
        w.writeStartElement(QStringLiteral("Case"));
        // A case's GUID depends only on its record number, and its Description repeats that
        // number.
        w.writeAttribute(QStringLiteral("guid"), guid(QStringLiteral("case/%1").arg(recno)));
        w.writeAttribute(QStringLiteral("name"), m_caseNames.value(recno));
        w.writeTextElement(QStringLiteral("Description"), QStringLiteral("Case %1").arg(recno));
        for (const ValueVariable& vv : m_valueVars) {
            const QVariant v = table->value(recno, vv.field);
            // Null values and missing numbers write no VariableValue.
            if (v.isNull())
                continue;
            QString element;
            QString text;
            switch (v.typeId()) {
            case QMetaType::Double: {
                const double x = v.toDouble();
                if (tw::store::isMissingNumber(x))
                    continue;
                // A labelled numeric value writes its label, or the number when there is no label.
                // Integer values are rounded half away from zero, so 2.5 gives 3 and -2.5 gives
                // -3.
                if (vv.type == QLatin1String("Text")) {
                    element = QStringLiteral("TextValue");
                    text = dict.LookupValueLabel(vv.dictIndex, x);
                    if (text.isEmpty())
                        text = decimalText(x);
                } else if (vv.type == QLatin1String("Integer")) {
                    element = QStringLiteral("IntegerValue");
                    text = QString::number(qint64(std::llround(x)));
                } else {
                    element = QStringLiteral("FloatValue");
                    text = decimalText(x);
                }
                break;
            }
            case QMetaType::Bool:
                element = QStringLiteral("BooleanValue");
                text = v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
                break;
            case QMetaType::QDate:
                element = QStringLiteral("DateValue");
                text = v.toDate().toString(Qt::ISODate);
                break;
            case QMetaType::QDateTime:
                // A date-time value is a DateTimeValue only for a DateTime variable; otherwise the
                // same text is written as a TextValue. The format carries no time zone.
                element = vv.type == QLatin1String("DateTime") ? QStringLiteral("DateTimeValue")
                                                               : QStringLiteral("TextValue");
                text = v.toDateTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
                break;
            case QMetaType::QByteArray:
                element = QStringLiteral("TextValue");
                // Raw bytes are read through the table's text conversion instead of the QVariant.
                text = table->text(recno, vv.field);
                break;
            default:
                element = QStringLiteral("TextValue");
                text = v.toString();
                break;
            }
            // Empty text values are skipped, but a value of any other kind is written as it is.
            if (element == QLatin1String("TextValue") && text.isEmpty())
                continue;
            w.writeStartElement(QStringLiteral("VariableValue"));
            w.writeEmptyElement(QStringLiteral("VariableRef"));
            w.writeAttribute(QStringLiteral("targetGUID"), vv.guid);
            w.writeTextElement(element, text);
            w.writeEndElement();
            ++m_result.figures.variableValues;
        }
        // SourceRefs follow the values, linking the case to each of its exported sources.
        for (const QString& g : sourcesOfCase.value(recno)) {
            w.writeEmptyElement(QStringLiteral("SourceRef"));
            w.writeAttribute(QStringLiteral("targetGUID"), g);
        }
        w.writeEndElement();
        ++m_result.figures.cases;
    }
    w.writeEndElement();
}

// Writes the Coding element nested inside a selection. creatingUser is the coder's user GUID, and
// CodeRef points at the codebook or extra code GUID.
void Exporter::writeCoding(QXmlStreamWriter& w, const ExportSelection& s)
{
    const tw::coding::CodeInfo& info = s.coding.info;
    w.writeStartElement(QStringLiteral("Coding"));
    w.writeAttribute(QStringLiteral("guid"), s.codingGuid);
    if (!info.coder.isEmpty())
        w.writeAttribute(QStringLiteral("creatingUser"), userGuid(info.coder));
    if (info.hasDate)
        w.writeAttribute(QStringLiteral("creationDateTime"), dayNumberToDateTime(info.dayNumber));
    w.writeEmptyElement(QStringLiteral("CodeRef"));
    w.writeAttribute(QStringLiteral("targetGUID"), codeGuid(info.code));
    // The NoteRef links the coding to its comment note, which writeSources adds to m_notes.
    if (!s.noteGuid.isEmpty()) {
        w.writeEmptyElement(QStringLiteral("NoteRef"));
        w.writeAttribute(QStringLiteral("targetGUID"), s.noteGuid);
    }
    w.writeEndElement();
}

void Exporter::writeSources(QXmlStreamWriter& w)
{
    if (m_sources.isEmpty())
        return;
    w.writeStartElement(QStringLiteral("Sources"));
    for (const ExportSource& s : m_sources) {
        w.writeStartElement(s.image ? QStringLiteral("PictureSource") : QStringLiteral("TextSource"));
        w.writeAttribute(QStringLiteral("guid"), s.guid);
        const QString label = s.variableDescription.isEmpty() ? s.variable : s.variableDescription;
        // The source name is "<case name> - <variable description>", or the variable name when the
        // description is empty.
        w.writeAttribute(QStringLiteral("name"), QStringLiteral("%1 - %2").arg(m_caseNames.value(s.recno), label));
        w.writeAttribute(s.image ? QStringLiteral("path") : QStringLiteral("plainTextPath"),
            QString::fromLatin1(kInternalScheme) + s.member);
        // The Description starts with the document variable name, which lets the import find the
        // field again.
        QString description = QString::fromLatin1(kDocumentVariablePrefix) + s.variable;
        if (!s.problem.isEmpty())
            description += QStringLiteral("\nNot fully read: ") + s.problem;
        w.writeTextElement(QStringLiteral("Description"), description);
        for (const ExportSelection& sel : s.selections) {
            const Coding& c = sel.coding;
            w.writeStartElement(s.image ? QStringLiteral("PictureSelection") : QStringLiteral("PlainTextSelection"));
            w.writeAttribute(QStringLiteral("guid"), sel.guid);
            // A picture selection is the coding's rectangle; a text selection has a short name
            // plus code-point positions.
            if (s.image) {
                w.writeAttribute(QStringLiteral("firstX"), QString::number(c.left));
                w.writeAttribute(QStringLiteral("firstY"), QString::number(c.top));
                w.writeAttribute(QStringLiteral("secondX"), QString::number(c.right));
                w.writeAttribute(QStringLiteral("secondY"), QString::number(c.bottom));
            } else {
                w.writeAttribute(QStringLiteral("name"), selectionName(c.text));
                w.writeAttribute(QStringLiteral("startPosition"), QString::number(sel.start));
                w.writeAttribute(QStringLiteral("endPosition"), QString::number(sel.end));
            }
            if (!c.info.coder.isEmpty())
                w.writeAttribute(QStringLiteral("creatingUser"), userGuid(c.info.coder));
            if (c.info.hasDate)
                w.writeAttribute(QStringLiteral("creationDateTime"), dayNumberToDateTime(c.info.dayNumber));
            // The key, and the marker without its comment, so that the import writes back the very name.
            const QString head = c.marker.left(c.marker.size() - tw::coding::splitMarker(c.marker).comment.size());
            w.writeTextElement(QStringLiteral("Description"),
                QString::fromLatin1(kSegmentKeyPrefix) + c.info.key + QLatin1Char('\n')
                    + QString::fromLatin1(kMarkerPrefix) + head);
            // The Coding is nested inside its selection, before the selection closes.
            writeCoding(w, sel);
            w.writeEndElement();
            ++m_result.figures.codings;
            // Comment notes are created here in source and selection order. They carry the coder's
            // GUID and the coding's date, and the comments figure counts them.
            if (!sel.noteGuid.isEmpty()) {
                m_notes.append({ sel.noteGuid, QString::fromLatin1(kCommentNoteName), c.info.comment, QString(),
                    userGuid(c.info.coder), c.info.hasDate ? dayNumberToDateTime(c.info.dayNumber) : QString() });
                ++m_result.figures.comments;
            }
        }
        w.writeEndElement();
        // Source figures count only written sources; dropped ones never reach m_sources.
        if (s.image)
            ++m_result.figures.pictureSources;
        else
            ++m_result.figures.textSources;
    }
    w.writeEndElement();
}

void Exporter::writeNote(QXmlStreamWriter& w, const ExportNote& n)
{
    w.writeStartElement(QStringLiteral("Note"));
    w.writeAttribute(QStringLiteral("guid"), n.guid);
    w.writeAttribute(QStringLiteral("name"), n.name);
    // User and date attributes are omitted when empty, as for settings and filter notes.
    if (!n.creatingUser.isEmpty())
        w.writeAttribute(QStringLiteral("creatingUser"), n.creatingUser);
    if (!n.creationDateTime.isEmpty())
        w.writeAttribute(QStringLiteral("creationDateTime"), n.creationDateTime);
    if (!n.description.isEmpty())
        w.writeTextElement(QStringLiteral("Description"), lf(n.description));
    // PlainTextContent is always written, even when empty. Every written note adds to the notes
    // figure, comment notes included.
    w.writeTextElement(QStringLiteral("PlainTextContent"), lf(n.text));
    w.writeEndElement();
    ++m_result.figures.notes;
}

} // namespace

tw::Result<QdpxContent> buildQdpx(tw::store::Project& project, tw::Progress& progress)
{
    // Without an open project and its table, an error is returned and the progress is never
    // started.
    if (!project.isOpen() || !project.table())
        return tw::Status::error(QStringLiteral("No project is open."));
    Exporter e(project, progress);
    return e.run();
}

tw::Result<ExportResult> exportQdpx(tw::store::Project& project, const QString& qdpxPath, tw::Progress& progress)
{
    // Cancellation or failure of the build is passed on unchanged, and nothing is written to disk.
    tw::Result<QdpxContent> content = buildQdpx(project, progress);
    if (!content)
        return content.status();
    // libzip writes a temporary file beside the target and renames it when closing.
    const tw::zip::WriteResult w = tw::zip::writeArchive(qdpxPath, content->members, QByteArray());
    // A write failure becomes an error status; on success the caller gets the figures and messages
    // from the build.
    if (!w)
        return tw::Status::error(w.error);
    return content->result;
}

} // namespace tw::exchange
