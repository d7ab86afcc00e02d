/*
 * Imports a REFI-QDA archive (.qdpx) into a new project folder. importQdpx checks the target
 * folder, unpacks the archive into a temporary folder under size and count limits, and hands
 * project.qde to QdeParser. QdeParser fills a QdeModel of flat lists, with codes kept in pre-order
 * and linked by index. Importer::build turns that model into a ProjectSpec (codebook lines,
 * variables, one row of values per case, pictures with their areas), which writeProject writes
 * into a hidden staging folder beside the target. Importer::finish then adds the filter and the
 * saved queries to the written files, and the staging folder is renamed onto the target. The JSON
 * settings note written by this program's own export, when present, steers the codebook and the
 * variables so that a round trip restores them.
 */
#include "store/exchange/QdpxImport.h"

#include "coding/Codebook.h"
#include "coding/ImageDocument.h"
#include "coding/MarkerName.h"
#include "platform/dbf/DbfTable.h"
#include "platform/ini/IniFile.h"
#include "platform/ini/UnscrambleText.h"
#include "platform/picture/RasterPicture.h"
#include "platform/supstore/SupStore.h"
#include "platform/text/CodePage.h"
#include "platform/zip/PrivateFolder.h"
#include "store/ProjectWriter.h"
#include "store/VariableDictionary.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace tw::exchange {

namespace {

// Deepest element nesting accepted in project.qde (codes nest; everything else is shallow).
constexpr int kMaxXmlDepth = 256;
// Longest character field; longer texts go to a memo field.
constexpr int kMaxCharacterField = 254;
// Most attributes on one element of project.qde: the format's elements carry a dozen at most,
// and the XML reader's check for repeated attributes takes time growing with their square.
constexpr int kMaxXmlAttributes = 256;
// Largest member unpacked and most members: an archive with more or larger ones is refused
// before anything is unpacked (or, for a size that lies, as soon as the lie shows).
constexpr qint64 kMaxImportMemberBytes = qint64(256) << 20;
// Passed on as the extraction limit by defaultImportLimits, together with kMaxImportMemberBytes;
// importQdpx uses whatever limits the options carry.
constexpr int kMaxImportMembers = 65536;
// Longest code, category or coder name and longest comment kept: a coding's marker (code, coder,
// key and comment) must stay within the 65,535 characters a document's bookmark name holds.
constexpr int kMaxNameLength = 255;
// commentOf cuts a joined comment to this many UTF-16 units. This leaves room in the marker for
// the code, the coder, the date and the key within the bookmark name's limit.
constexpr int kMaxCommentLength = 60000;

// The first element of xml holding more than kMaxXmlAttributes attributes, found by counting
// the "=" outside quoted values in each tag (comments, processing instructions and character
// data sections are passed over); its line, or 0 when there is none.
qint64 lineOfTooManyAttributes(QByteArrayView xml)
{
    const char* p = xml.data();
    const char* const end = p + xml.size();
    // Lines are counted from 1, as the XML reader counts them, so the line reported here matches
    // the reader's own messages.
    qint64 line = 1;
    // Moves p just past the first occurrence of close, or to the end when there is none, and adds
    // the line breaks it passes. An unclosed comment therefore ends the scan instead of looping
    // forever.
    auto skipTo = [&](const char* close) {
        const QByteArrayView rest(p, end - p);
        const qsizetype at = rest.indexOf(QByteArrayView(close));
        const char* stop = at < 0 ? end : p + at + qstrlen(close);
        line += std::count(p, stop, '\n');
        p = stop;
    };
    // Each pass moves p to the next "<" and either jumps over a comment, a character data section
    // or a processing instruction, or scans one tag up to its closing ">".
    while (p < end) {
        const char* lt = static_cast<const char*>(std::memchr(p, '<', size_t(end - p)));
        if (!lt)
            break;
        // Line breaks in character data between tags still count toward the line of the next tag.
        line += std::count(p, lt, '\n');
        p = lt;
        const QByteArrayView rest(p, end - p);
        if (rest.startsWith("<!--")) {
            skipTo("-->");
        } else if (rest.startsWith("<![CDATA[")) {
            skipTo("]]>");
        } else if (rest.startsWith("<?")) {
            skipTo("?>");
        } else {
            // The line is taken at the tag's "<", so a tag whose attributes run over several lines
            // is reported where it starts.
            const qint64 tagLine = line;
            int attributes = 0;
            // quote holds the quote character of the value being read, or 0 outside values. An "="
            // or ">" inside a value is therefore not counted: in <a x="1=2" y='>'> only two "="
            // count, and the tag ends at the last ">".
            char quote = 0;
            for (++p; p < end; ++p) {
                const char c = *p;
                if (c == '\n')
                    ++line;
                if (quote) {
                    if (c == quote)
                        quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '=') {
                    // An "=" outside quotes almost always starts one attribute value, so counting
                    // them bounds the attributes without parsing. The 257th one returns at once,
                    // and the rest of the document is not scanned.
                    if (++attributes > kMaxXmlAttributes)
                        return tagLine;
                } else if (c == '>') {
                    ++p;
                    break;
                }
            }
        }
    }
    // Reached only when no tag went over the limit; 0 can never be a real line, because counting
    // starts at 1.
    return 0;
}

// --- The model read from project.qde ------------------------------------------------------

struct QdeValue {
    // Normalised GUID of the VariableRef; it stays empty when the VariableValue has none.
    QString variableGuid;
    // The element name of the value child, taken as it stands; valueOf converts by the target
    // field's type and does not look at this.
    QString kind; // TextValue, BooleanValue, IntegerValue, FloatValue, DateValue, DateTimeValue
    QString text;
};

// One Coding element. user is the normalised creatingUser GUID, which coderOf maps to a name
// through QdeModel::users. noteRefs become part of the coding's comment.
struct QdeCoding {
    QString guid;
    QString codeGuid;
    QString user;
    QString dateTime;
    QStringList noteRefs;
};

struct QdeSelection {
    QString guid;
    QString description;
    QString user;
    QString dateTime;
    // Half-open code point range [start, end) in the source's plain text, as checked later against
    // the normalised text's code point count.
    qint64 start = 0, end = 0; // text selections (code points)
    // Corner pairs in pixels, in any order; build normalises them to left, top, right and bottom.
    qint64 firstX = 0, firstY = 0, secondX = 0, secondY = 0; // picture selections
    QList<QdeCoding> codings;
    QStringList noteRefs;
};

// Only Text and Picture sources are imported. The other kinds are still parsed so that build can
// name them in the skipped list.
enum class SourceKind { Text, Picture, Pdf, Audio, Video };

// One source of any kind. path is the archive path of its file; content is the inline
// PlainTextContent, which stands in when the file cannot be read.
struct QdeSource {
    SourceKind kind = SourceKind::Text;
    QString guid;
    QString name;
    QString description;
    QString path; // plainTextPath or path
    QString content;
    // Tells an empty PlainTextContent element apart from a missing one: only a present one can
    // stand in for an unreadable file.
    bool hasContent = false;
    QList<QdeSelection> selections;
    QList<QdeCoding> codings; // codings of the whole source
    QList<QdeValue> values;
    QStringList noteRefs;
};

// A code or a category as read. parent and children are indices into QdeModel::codes, with -1 for
// a top-level code. depth 0 marks a top-level code, and buildCodebook uses it as the codebook
// level.
struct QdeCode {
    QString guid;
    QString name;
    QString description;
    QString colour;
    bool codable = true;
    QStringList noteRefs;
    int parent = -1;
    int depth = 0;
    QList<int> children;
};

struct QdeVariable {
    QString guid;
    QString name;
    QString type;
    QString description;
};

struct QdeCase {
    QString guid;
    QString name;
    QList<QdeValue> values;
    QStringList sourceRefs;
};

struct QdeNote {
    QString guid;
    QString name;
    QString description;
    QString content;
    QString path;
};

// A set keeps only its source members by GUID. Code and note members are only counted, because
// only source sets become variables.
struct QdeSet {
    QString guid;
    QString name;
    QString description;
    QStringList sources; // MemberSource
    int codes = 0; // MemberCode
    int notes = 0; // MemberNote
};

// Everything taken from project.qde. codes is in pre-order: readCode appends a code before its
// children, so a parent's index is always below its children's. graphs and links are only counted,
// for the skipped list.
struct QdeModel {
    QString name;
    QString description;
    QHash<QString, QString> users; // guid -> name
    QList<QdeCode> codes; // pre-order
    QList<QdeVariable> variables;
    QList<QdeCase> cases;
    QList<QdeSource> sources;
    QList<QdeNote> notes;
    QStringList projectNoteRefs;
    int graphs = 0;
    int links = 0;
    QList<QdeSet> sets;
};

// A description without the line breaks and blanks at its end: they mean nothing, and the
// project would show a last line break as its own CR LF.
QString descriptionText(QString s)
{
    qsizetype n = s.size();
    while (n > 0 && s.at(n - 1).isSpace())
        --n;
    s.truncate(n);
    return s;
}

// GUIDs are compared in this form everywhere: trimmed, lower case, without enclosing braces.
// "{AB-12}" and " ab-12" both become "ab-12". Braces are removed only when both are present.
QString normGuid(const QString& g)
{
    QString s = g.trimmed().toLower();
    if (s.startsWith(QLatin1Char('{')) && s.endsWith(QLatin1Char('}')))
        s = s.mid(1, s.size() - 2);
    return s;
}

// --- XML reading -------------------------------------------------------------------------------

class QdeParser {
public:
    // m_bytes keeps the raw bytes for the attribute pre-scan in parse, which runs before the
    // stream reader reads anything.
    explicit QdeParser(const QByteArray& xml)
        : m_bytes(xml)
        , m_r(xml) // shares the bytes, no copy
    { }

    tw::Status parse(QdeModel& m);

private:
    bool next(); // next start element inside the current one; false at its end
    QString attr(const char* name) const { return m_r.attributes().value(QLatin1String(name)).toString(); }
    QString readText();
    void skip();
    // Only the first message is kept, with the reader's line at that moment. Later failures during
    // the unwinding of the nested loops do not overwrite it.
    void fail(const QString& message)
    {
        if (m_error.isEmpty())
            m_error = QStringLiteral("project.qde, line %1: %2").arg(m_r.lineNumber()).arg(message);
    }
    // Every reading loop checks this before calling next(), so one error stops all the loops up to
    // parse.
    bool failed() const { return !m_error.isEmpty() || m_r.hasError(); }
    // Reads a whole-number attribute. A missing or empty attribute gives 0, and when required it
    // also fails the parse.
    qint64 intAttr(const char* name, bool required);

    void readCode(QdeModel& m, int parent, int depth);
    void readCoding(QList<QdeCoding>& out);
    void readValue(QList<QdeValue>& out);
    void readSelection(QdeSource& s, bool picture);
    void readSource(QdeModel& m, SourceKind kind);
    void readNote(QdeModel& m);

    QByteArray m_bytes;
    QXmlStreamReader m_r;
    QString m_error;
    // Nesting depth of the current element. next() and readText raise it at each start tag and
    // lower it at each end tag, and next() refuses anything deeper than kMaxXmlDepth.
    int m_depth = 0;
};

// The contract every reader loop relies on: true means the reader stands on a child start element
// of the current one; false means the current element's end tag was consumed, or an error or the
// end was reached. A caller must consume each child completely, by reading it or by skip(), before
// calling again, or the next sibling is missed. Character data, comments and processing
// instructions between children are passed over.
bool QdeParser::next()
{
    while (!m_r.atEnd()) {
        const QXmlStreamReader::TokenType t = m_r.readNext();
        // A DTD could declare entities, whose expansion the reader would then perform, so any
        // document type declaration ends the parse.
        if (t == QXmlStreamReader::DTD) {
            fail(QStringLiteral("a document type declaration is not accepted (it could define entities)"));
            return false;
        }
        if (t == QXmlStreamReader::EntityReference) {
            fail(QStringLiteral("the entity reference &%1; is not accepted").arg(m_r.name()));
            return false;
        }
        if (t == QXmlStreamReader::StartElement) {
            if (++m_depth > kMaxXmlDepth) {
                fail(QStringLiteral("elements are nested more than %1 deep").arg(kMaxXmlDepth));
                return false;
            }
            return true;
        }
        if (t == QXmlStreamReader::EndElement) {
            --m_depth;
            return false;
        }
        // An Invalid token means the reader has set its error. failed() then reports it, and parse
        // turns it into a message.
        if (t == QXmlStreamReader::Invalid)
            return false;
    }
    return false;
}

// Concatenates the character data directly inside the current element and returns at its end tag.
// Text inside nested elements is skipped: <Description>a<b>x</b>c</Description> gives "ac". On an
// entity reference or an invalid token, the text read so far is returned and the parse fails.
QString QdeParser::readText()
{
    QString text;
    while (!m_r.atEnd()) {
        const QXmlStreamReader::TokenType t = m_r.readNext();
        if (t == QXmlStreamReader::Characters)
            text += m_r.text();
        else if (t == QXmlStreamReader::EntityReference) {
            fail(QStringLiteral("the entity reference &%1; is not accepted").arg(m_r.name()));
            return text;
        } else if (t == QXmlStreamReader::StartElement) {
            // The nested element's start was consumed here and not in next(), so the depth is
            // raised here to keep skip's end-tag decrement balanced.
            ++m_depth;
            skip();
        } else if (t == QXmlStreamReader::EndElement) {
            --m_depth;
            return text;
        } else if (t == QXmlStreamReader::Invalid)
            return text;
    }
    return text;
}

// Consumes the current element and its whole subtree. The recursion goes at most kMaxXmlDepth
// deep, because next() fails beyond that.
void QdeParser::skip()
{
    while (!failed() && next())
        skip();
}

// The value is trimmed before conversion, so " 12 " gives 12. A value that is not a whole number
// fails the parse and returns the 0 that toLongLong gives on failure.
qint64 QdeParser::intAttr(const char* name, bool required)
{
    const QStringView v = m_r.attributes().value(QLatin1String(name));
    if (v.isEmpty()) {
        if (required)
            fail(QStringLiteral("<%1> lacks the attribute %2").arg(m_r.name()).arg(QLatin1String(name)));
        return 0;
    }
    bool ok = false;
    const qint64 n = v.trimmed().toLongLong(&ok);
    if (!ok)
        fail(QStringLiteral("the attribute %1=\"%2\" is not a whole number").arg(QLatin1String(name)).arg(v));
    return n;
}

void QdeParser::readCode(QdeModel& m, int parent, int depth)
{
    // All attributes are read before the child loop: attr() reads the reader's current token,
    // which is this start element only until next() moves on.
    QdeCode c;
    c.guid = normGuid(attr("guid"));
    c.name = attr("name");
    c.colour = attr("color");
    // A missing isCodable counts as codable; only "false" or "0" make the code a category.
    const QString codable = attr("isCodable").trimmed();
    c.codable = codable != QLatin1String("false") && codable != QLatin1String("0");
    c.parent = parent;
    c.depth = depth;
    // Later access goes through index and not through a reference to the appended code: the
    // recursive readCode calls append to m.codes and may move its elements.
    const int index = int(m.codes.size());
    m.codes.append(c);
    // The parent is already in the list, because it was appended before its children were read.
    if (parent >= 0)
        m.codes[parent].children.append(index);
    while (!failed() && next()) {
        if (m_r.name() == QLatin1String("Description"))
            m.codes[index].description = descriptionText(readText());
        else if (m_r.name() == QLatin1String("Code"))
            readCode(m, index, depth + 1);
        else if (m_r.name() == QLatin1String("NoteRef")) {
            m.codes[index].noteRefs.append(normGuid(attr("targetGUID")));
            skip();
        } else
            skip();
    }
}

// Reads one Coding element into out. When several CodeRef children appear, the last one wins. A
// coding without a CodeRef fails the whole parse and is still appended, though the model is then
// discarded.
void QdeParser::readCoding(QList<QdeCoding>& out)
{
    QdeCoding c;
    c.guid = normGuid(attr("guid"));
    c.user = normGuid(attr("creatingUser"));
    c.dateTime = attr("creationDateTime");
    while (!failed() && next()) {
        if (m_r.name() == QLatin1String("CodeRef"))
            c.codeGuid = normGuid(attr("targetGUID"));
        else if (m_r.name() == QLatin1String("NoteRef"))
            c.noteRefs.append(normGuid(attr("targetGUID")));
        // Every child, CodeRef and NoteRef included, is consumed here, because their attributes
        // were already taken.
        skip();
    }
    if (c.codeGuid.isEmpty())
        fail(QStringLiteral("the coding %1 has no CodeRef").arg(c.guid));
    out.append(c);
}

// Any child other than VariableRef is taken as the value: its element name becomes kind and its
// text the value, and the last such child wins. A value without a VariableRef keeps an empty GUID,
// which checkReferences never finds in its index and so refuses.
void QdeParser::readValue(QList<QdeValue>& out)
{
    QdeValue v;
    while (!failed() && next()) {
        if (m_r.name() == QLatin1String("VariableRef")) {
            v.variableGuid = normGuid(attr("targetGUID"));
            skip();
        } else {
            v.kind = m_r.name().toString();
            v.text = readText();
        }
    }
    out.append(v);
}

// Reads a PlainTextSelection or PictureSelection. The position attributes are required, so a
// selection without them fails the parse instead of turning into a range at 0.
void QdeParser::readSelection(QdeSource& s, bool picture)
{
    QdeSelection sel;
    sel.guid = normGuid(attr("guid"));
    sel.user = normGuid(attr("creatingUser"));
    sel.dateTime = attr("creationDateTime");
    if (picture) {
        sel.firstX = intAttr("firstX", true);
        sel.firstY = intAttr("firstY", true);
        sel.secondX = intAttr("secondX", true);
        sel.secondY = intAttr("secondY", true);
    } else {
        sel.start = intAttr("startPosition", true);
        sel.end = intAttr("endPosition", true);
    }
    while (!failed() && next()) {
        if (m_r.name() == QLatin1String("Description"))
            sel.description = readText();
        else if (m_r.name() == QLatin1String("Coding"))
            readCoding(sel.codings);
        else if (m_r.name() == QLatin1String("NoteRef")) {
            sel.noteRefs.append(normGuid(attr("targetGUID")));
            skip();
        } else
            skip();
    }
    s.selections.append(sel);
}

// Reads a source of any kind into m.sources. Text sources take their file from plainTextPath and
// the others from path. A selection of the wrong kind for the source, such as a PictureSelection
// in a TextSource, is skipped.
void QdeParser::readSource(QdeModel& m, SourceKind kind)
{
    QdeSource s;
    s.kind = kind;
    s.guid = normGuid(attr("guid"));
    s.name = attr("name");
    s.path = kind == SourceKind::Text ? attr("plainTextPath") : attr("path");
    while (!failed() && next()) {
        const QStringView n = m_r.name();
        if (n == QLatin1String("Description"))
            s.description = readText();
        else if (n == QLatin1String("PlainTextContent")) {
            s.content = readText();
            s.hasContent = true;
        } else if (n == QLatin1String("PlainTextSelection") && kind == SourceKind::Text)
            readSelection(s, false);
        else if (n == QLatin1String("PictureSelection") && kind == SourceKind::Picture)
            readSelection(s, true);
        else if (n == QLatin1String("Coding"))
            readCoding(s.codings);
        else if (n == QLatin1String("VariableValue"))
            readValue(s.values);
        else if (n == QLatin1String("NoteRef")) {
            s.noteRefs.append(normGuid(attr("targetGUID")));
            skip();
        } else
            skip();
    }
    m.sources.append(s);
}

// Reads a Note. Its file, when named, is preferred over its inline content later, in noteText.
void QdeParser::readNote(QdeModel& m)
{
    QdeNote n;
    n.guid = normGuid(attr("guid"));
    n.name = attr("name");
    n.path = attr("plainTextPath");
    while (!failed() && next()) {
        if (m_r.name() == QLatin1String("Description"))
            n.description = readText();
        else if (m_r.name() == QLatin1String("PlainTextContent"))
            n.content = readText();
        else
            skip();
    }
    m.notes.append(n);
}

tw::Status QdeParser::parse(QdeModel& m)
{
    // The pre-scan runs before the reader reads anything, so an element with very many attributes
    // never reaches the reader's duplicate-attribute check.
    if (const qint64 line = lineOfTooManyAttributes(m_bytes))
        return tw::Status::error(QStringLiteral("project.qde, line %1: an element holds more than %2 attributes")
                                     .arg(line)
                                     .arg(kMaxXmlAttributes));
    // The first start element must be Project. When next() failed by itself (a DTD, an entity, a
    // reader error), that message is kept instead of this one.
    if (!next() || m_r.name() != QLatin1String("Project")) {
        if (m_error.isEmpty() && !m_r.hasError())
            fail(QStringLiteral("the root element is not a Project"));
    } else {
        m.name = attr("name");
        // Each top-level section is read by its own nested loop. Unknown sections and unknown
        // children are skipped whole, so elements added by other programs do not stop the import.
        while (!failed() && next()) {
            const QStringView n = m_r.name();
            if (n == QLatin1String("Users")) {
                while (!failed() && next()) {
                    if (m_r.name() == QLatin1String("User"))
                        m.users.insert(normGuid(attr("guid")), attr("name"));
                    skip();
                }
            } else if (n == QLatin1String("CodeBook")) {
                while (!failed() && next()) {
                    if (m_r.name() != QLatin1String("Codes")) {
                        skip();
                        continue;
                    }
                    while (!failed() && next()) {
                        // Only direct Code children of Codes are top-level codes. readCode gives
                        // each one depth 0 and no parent, and reads their subtrees in pre-order.
                        if (m_r.name() == QLatin1String("Code"))
                            readCode(m, -1, 0);
                        else
                            skip();
                    }
                }
            } else if (n == QLatin1String("Variables")) {
                while (!failed() && next()) {
                    if (m_r.name() != QLatin1String("Variable")) {
                        skip();
                        continue;
                    }
                    // The members are initialised in declaration order: guid, name,
                    // typeOfVariable, then an empty description.
                    QdeVariable v { normGuid(attr("guid")), attr("name"), attr("typeOfVariable"), QString() };
                    while (!failed() && next()) {
                        if (m_r.name() == QLatin1String("Description"))
                            v.description = descriptionText(readText());
                        else
                            skip();
                    }
                    m.variables.append(v);
                }
            } else if (n == QLatin1String("Cases")) {
                while (!failed() && next()) {
                    if (m_r.name() != QLatin1String("Case")) {
                        skip();
                        continue;
                    }
                    QdeCase c;
                    c.guid = normGuid(attr("guid"));
                    c.name = attr("name");
                    while (!failed() && next()) {
                        if (m_r.name() == QLatin1String("VariableValue"))
                            readValue(c.values);
                        else if (m_r.name() == QLatin1String("SourceRef")) {
                            c.sourceRefs.append(normGuid(attr("targetGUID")));
                            skip();
                        } else
                            skip();
                    }
                    m.cases.append(c);
                }
            } else if (n == QLatin1String("Sources")) {
                while (!failed() && next()) {
                    const QStringView k = m_r.name();
                    if (k == QLatin1String("TextSource"))
                        readSource(m, SourceKind::Text);
                    else if (k == QLatin1String("PictureSource"))
                        readSource(m, SourceKind::Picture);
                    else if (k == QLatin1String("PDFSource"))
                        readSource(m, SourceKind::Pdf);
                    else if (k == QLatin1String("AudioSource"))
                        readSource(m, SourceKind::Audio);
                    else if (k == QLatin1String("VideoSource"))
                        readSource(m, SourceKind::Video);
                    else
                        skip();
                }
            } else if (n == QLatin1String("Notes")) {
                while (!failed() && next()) {
                    if (m_r.name() == QLatin1String("Note"))
                        readNote(m);
                    else
                        skip();
                }
            } else if (n == QLatin1String("Graphs")) {
                // Every child counts as one graph whatever its name; the graphs are not read, only
                // reported as skipped.
                while (!failed() && next()) {
                    ++m.graphs;
                    skip();
                }
            } else if (n == QLatin1String("Links")) {
                while (!failed() && next()) {
                    ++m.links;
                    skip();
                }
            } else if (n == QLatin1String("Sets")) {
                while (!failed() && next()) {
                    if (m_r.name() != QLatin1String("Set")) {
                        skip();
                        continue;
                    }
                    QdeSet set;
                    set.guid = normGuid(attr("guid"));
                    set.name = attr("name");
                    while (!failed() && next()) {
                        const QStringView k = m_r.name();
                        if (k == QLatin1String("Description")) {
                            // readText consumed the Description element, so the skip() below must
                            // not run for it.
                            set.description = readText();
                            continue;
                        }
                        if (k == QLatin1String("MemberSource"))
                            set.sources.append(normGuid(attr("targetGUID")));
                        else if (k == QLatin1String("MemberCode"))
                            ++set.codes;
                        else if (k == QLatin1String("MemberNote"))
                            ++set.notes;
                        skip();
                    }
                    m.sets.append(set);
                }
            } else if (n == QLatin1String("Description")) {
                m.description = descriptionText(readText());
            } else if (n == QLatin1String("NoteRef")) {
                m.projectNoteRefs.append(normGuid(attr("targetGUID")));
                skip();
            } else {
                skip();
            }
        }
        // Nothing may follow the root element but comments and white space.
        while (!failed() && !m_r.atEnd()) {
            const QXmlStreamReader::TokenType t = m_r.readNext();
            if (t == QXmlStreamReader::DTD || t == QXmlStreamReader::StartElement)
                fail(QStringLiteral("unexpected content after the Project element"));
        }
    }
    // A premature end gets a plain message; any other reader error gets the reader's own text.
    // Since fail() keeps the first message, an earlier failure of this parser wins over both.
    if (m_r.hasError() && m_r.error() != QXmlStreamReader::PrematureEndOfDocumentError)
        fail(m_r.errorString());
    else if (m_r.hasError())
        fail(QStringLiteral("the file ends in the middle of an element"));
    if (!m_error.isEmpty())
        return tw::Status::error(m_error);
    return tw::Status::ok();
}

// --- From the model to a project ------------------------------------------------------------------

// A code name the marker and the codebook line can hold. The code ends at the marker's first
// ":", the coder field begins at its first "&" and ends at its first "%", the comment begins at
// its first U+00A6; the codebook line separates fields with tabs, turns U+2020 into a line break
// and marks codes with leading backslashes. "+" is harmless in a code name.
QString codeNameSafe(QString s)
{
    // Each forbidden character becomes "-", leading backslashes are removed, and the result is
    // trimmed. "A:B\tC" gives "A-B-C", and "\\Note" gives "Note". The result may be empty; callers
    // then choose a name.
    static const QRegularExpression bad(QStringLiteral("[:&%\\x{00A6}\\x{2020}\\t\\r\\n]"));
    s.replace(bad, QStringLiteral("-"));
    while (s.startsWith(QLatin1Char('\\')))
        s.remove(0, 1);
    return s.trimmed();
}

// A coder name the marker can hold: the coder field ends at the first "%" after the day's "&",
// and an area line ends at a line break. "&" and ":" parse as part of the coder, and "+" joins
// coders in the visibility rule ("Ann+Bob" is seen by Ann and by Bob), so they stay.
QString coderNameSafe(QString s)
{
    // "Ann%x" becomes "Ann-x". Nothing is trimmed, and an empty name stays empty.
    static const QRegularExpression bad(QStringLiteral("[%\\x{00A6}\\t\\r\\n]"));
    s.replace(bad, QStringLiteral("-"));
    return s;
}

// A dBase field name: upper case letters, digits and "_", at most 10, beginning with a letter.
QString fieldName(const QString& name, QSet<QString>& taken)
{
    // Letters, digits and "_" are kept, blanks, "-" and "." become "_", anything else is dropped,
    // and reading stops at 10 characters. "first name" gives "FIRST_NAME", and "2nd" gives "V2ND".
    QString base;
    for (QChar c : name.toUpper()) {
        if ((c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_')
            base += c;
        else if (c.isSpace() || c == u'-' || c == u'.')
            base += u'_';
        if (base.size() == 10)
            break;
    }
    // An empty or non-letter start gets a leading "V", cut back to 10 characters. An empty name
    // becomes "V".
    if (base.isEmpty() || !(base[0] >= u'A' && base[0] <= u'Z'))
        base = (QStringLiteral("V") + base).left(10);
    QString n = base;
    // A taken name gets a number in place of its last characters: with "AGE" taken, "AGE2"; with
    // "ABCDEFGHIJ" taken, "ABCDEFGHI2". The result is added to taken, so every field of one
    // project must go through the same set.
    for (int i = 2; taken.contains(n); ++i) {
        const QString suffix = QString::number(i);
        n = base.left(10 - suffix.size()) + suffix;
    }
    taken.insert(n);
    return n;
}

// Plain text in the form our documents hold, with the document position of each code point:
// CR LF, CR, U+2029, U+0085, VT and FF become one paragraph end, other control characters but
// the tab are dropped.
struct NormalisedText {
    // text is what the document stores. at maps code point positions of the input to UTF-16
    // positions in text, so a selection given in code points can be located after characters were
    // merged or dropped.
    QString text;
    std::vector<qint32> at; // code point index -> UTF-16 index in text (size: code points + 1)
};

// One entry is pushed into at for every input code point, before its output is appended, and a
// final entry marks the end. "a\r\nb" gives the text "a\nb" and at = [0,1,1,2,3]: the CR and the
// LF both map to the one paragraph end, and the selection [1,3) covers just that line break.
NormalisedText normaliseText(const QString& in)
{
    NormalisedText out;
    out.text.reserve(in.size());
    out.at.reserve(size_t(in.size()) + 1);
    for (qsizetype i = 0; i < in.size(); ++i) {
        const QChar c = in.at(i);
        out.at.push_back(qint32(out.text.size()));
        // A surrogate pair is one code point: one entry in at, two units in text. A lone surrogate
        // falls through and is kept as an ordinary character.
        if (c.isHighSurrogate() && i + 1 < in.size() && in.at(i + 1).isLowSurrogate()) {
            out.text += c;
            out.text += in.at(++i);
            continue;
        }
        const char16_t u = c.unicode();
        if (u == u'\r') {
            if (i + 1 < in.size() && in.at(i + 1) == u'\n')
                continue; // the LF that follows makes the paragraph end
            out.text += u'\n';
        } else if (u == u'\n' || u == 0x2029 || u == 0x85 || u == 0x0B || u == 0x0C) {
            out.text += u'\n';
        } else if (u == u'\t' || u >= 0x20) {
            // DEL and the C1 control range are dropped; their at entries point to the next kept
            // character, so a selection over them alone comes out empty.
            if (u >= 0x7F && u < 0xA0 && u != 0x85)
                continue;
            out.text += c;
        }
    }
    out.at.push_back(qint32(out.text.size()));
    return out;
}

// A 12-character key over digits and both cases of letters, taken from the first 12 bytes of the
// SHA-1 of the seed's UTF-8, each byte reduced modulo 62. The same seed always gives the same key,
// which keeps repeated imports identical. The form matches the one uniqueKey accepts.
QString keyFrom(const QString& seed)
{
    static const char kChars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    const QByteArray h = QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Sha1);
    QString key;
    for (int i = 0; i < 12; ++i)
        key += QLatin1Char(kChars[quint8(h.at(i)) % 62]);
    return key;
}

// Turns a parsed QdeModel into a ProjectSpec. build must run first and fills result; finish runs
// after writeProject, on the written folder. The model and the options are held by reference, so
// both must outlive the importer.
class Importer {
public:
    Importer(const QdeModel& m, const QString& archiveFolder, const QString& baseName, const ImportOptions& options,
        tw::Progress& progress)
        : m_m(m)
        , m_archive(archiveFolder)
        , m_base(baseName)
        , m_options(options)
        , m_progress(progress)
    { }
    tw::Status build(tw::store::ProjectSpec& spec);
    tw::Status finish(const QString& folder); // settings the project writer does not write
    // Accumulates figures, messages (things changed on the way) and skipped (things left out) over
    // build and finish.
    ImportResult result;

private:
    tw::Status checkReferences();
    tw::Status readSettings();
    tw::Result<QString> memberFile(const QString& path, const QString& what, QString* why);
    // The bytes of an archive member; one over maxBytes is not read (*why says so).
    tw::Result<QByteArray> member(const QString& path, const QString& what, QString* why, qint64 maxBytes = -1);
    tw::Result<QString> sourceProblem(const QdeSource& s);
    QString noteText(const QString& guid);
    // A text file of the archive decoded; one that is not UTF-8 is said in a message.
    QString textOf(const QByteArray& bytes, const QString& what);
    void buildCodebook(tw::store::ProjectSpec& spec);
    QString coderOf(const QString& userGuid, const QString& fallback);
    bool dateOf(const QString& dateTime, const QString& fallback, int* day) const;
    QString commentOf(const QStringList& noteRefs);
    // A name cut to kMaxNameLength characters, with a message when it was longer.
    QString cutName(const QString& name, const QString& what);
    QString selectionNotes(const QdeSelection& sel);
    QString codingComment(const QString& selectionNotes, const QdeCoding& coding);
    QString uniqueKey(const QString& preferred, const QString& seed, QSet<QString>& used);
    QString markerOf(const QdeCoding& coding, const QdeSelection* sel, bool onlyCoding, const QString& comment,
        QSet<QString>& keys, QSet<QString>& markers);

    const QdeModel& m_m;
    QString m_archive;
    // Filled on the first memberFile call only; m_sourceFoldersListed tells an empty list apart
    // from one not yet made.
    QStringList m_sourceFolders; // the archive's sources folders, whatever their letter case
    bool m_sourceFoldersListed = false;
    QString m_base;
    const ImportOptions& m_options;
    tw::Progress& m_progress;

    // The four GUID indices are filled by checkReferences and hold only non-empty GUIDs.
    QHash<QString, int> m_codeIndex; // guid -> index in m_m.codes
    // Filled by buildCodebook. A coding whose code GUID is missing here is left out where it is
    // met.
    QHash<QString, QString> m_codeName; // guid -> code name in the project
    QHash<QString, QString> m_coderName; // user guid -> coder name in the project
    QHash<QString, int> m_sourceIndex;
    QHash<QString, int> m_noteIndex;
    QHash<QString, int> m_variableIndex;
    // Notes whose text went somewhere: a comment, a code description or the settings. Those not in
    // here are counted as unplaced at the end of build.
    QSet<QString> m_usedNotes;
    QJsonObject m_settings; // from our own export, empty otherwise
    // Day number used for codings without a readable date; set at the start of build.
    int m_today = 0;
};

// Builds the GUID indices and refuses the whole file on a duplicate GUID, or on a coding,
// selection, case or value that refers to a note, source or variable the file does not hold. Note
// references of codes and of sources are not checked; noteText returns nothing for a GUID it does
// not know.
tw::Status Importer::checkReferences()
{
    // A GUID names one thing: with two, references would go to whichever came last.
    auto index = [](const auto& list, QHash<QString, int>& out, const char* what) -> tw::Status {
        for (int i = 0; i < list.size(); ++i) {
            const QString& guid = list[i].guid;
            if (guid.isEmpty())
                continue;
            // Both names are cut to 80 characters so that a message about very long names stays
            // readable.
            if (const auto other = out.constFind(guid); other != out.constEnd())
                return tw::Status::error(
                    QStringLiteral("project.qde: the %1s \"%2\" and \"%3\" have the same GUID %4.")
                        .arg(QLatin1String(what), list[other.value()].name.left(80), list[i].name.left(80), guid));
            out.insert(guid, i);
        }
        return tw::Status::ok();
    };
    if (tw::Status st = index(m_m.codes, m_codeIndex, "code"); !st)
        return st;
    if (tw::Status st = index(m_m.sources, m_sourceIndex, "source"); !st)
        return st;
    if (tw::Status st = index(m_m.notes, m_noteIndex, "note"); !st)
        return st;
    if (tw::Status st = index(m_m.variables, m_variableIndex, "variable"); !st)
        return st;

    // Builds the refusal message; where names the referring item by its GUID.
    auto unknown = [](const QString& what, const QString& guid, const QString& where) {
        return tw::Status::error(QStringLiteral("project.qde: %1 refers to the %2 %3, which the file does not hold.")
                                     .arg(where, what, guid));
    };
    // A coding of an unknown code is left out where it is met, with its place.
    auto checkCodings = [&](const QList<QdeCoding>& codings) -> tw::Status {
        for (const QdeCoding& c : codings) {
            for (const QString& n : c.noteRefs)
                if (!m_noteIndex.contains(n))
                    return unknown(QStringLiteral("note"), n, QStringLiteral("the coding ") + c.guid);
        }
        return tw::Status::ok();
    };
    for (const QdeSource& s : m_m.sources) {
        if (tw::Status st = checkCodings(s.codings); !st)
            return st;
        for (const QdeSelection& sel : s.selections) {
            if (tw::Status st = checkCodings(sel.codings); !st)
                return st;
            for (const QString& n : sel.noteRefs)
                if (!m_noteIndex.contains(n))
                    return unknown(QStringLiteral("note"), n, QStringLiteral("the selection ") + sel.guid);
        }
        for (const QdeValue& v : s.values)
            if (!m_variableIndex.contains(v.variableGuid))
                return unknown(QStringLiteral("variable"), v.variableGuid, QStringLiteral("the source ") + s.guid);
    }
    for (const QdeCase& c : m_m.cases) {
        for (const QString& r : c.sourceRefs)
            if (!m_sourceIndex.contains(r))
                return unknown(QStringLiteral("source"), r, QStringLiteral("the case ") + c.guid);
        for (const QdeValue& v : c.values)
            if (!m_variableIndex.contains(v.variableGuid))
                return unknown(QStringLiteral("variable"), v.variableGuid, QStringLiteral("the case ") + c.guid);
    }
    return tw::Status::ok();
}

// Only the first note with the settings name is read. Its Description must be a JSON object with
// "format" 1. Otherwise m_settings stays empty, which the rest of build treats as a file from
// another program. A bad settings note gives a message, never an error.
tw::Status Importer::readSettings()
{
    for (const QdeNote& n : m_m.notes) {
        if (n.name != QLatin1String(kSettingsNoteName))
            continue;
        QJsonParseError e;
        const QJsonDocument doc = QJsonDocument::fromJson(n.description.toUtf8(), &e);
        if (doc.isObject() && doc.object().value(QStringLiteral("format")).toInt() == 1) {
            m_settings = doc.object();
            m_usedNotes.insert(n.guid);
        } else {
            result.messages.append(
                QStringLiteral("The note \"%1\" could not be read: its settings are not restored.").arg(n.name));
        }
        break;
    }
    return tw::Status::ok();
}

// Three outcomes: an error Status refuses the whole import; an empty path with *why set means this
// one item is left out; a path with *why empty is a readable regular file. Only names inside the
// archive's sources folder are accepted.
tw::Result<QString> Importer::memberFile(const QString& path, const QString& what, QString* why)
{
    why->clear();
    if (path.trimmed().isEmpty()) {
        *why = QStringLiteral("%1 names no file.").arg(what);
        return QString();
    }
    if (!path.startsWith(QLatin1String(kInternalScheme))) {
        *why = QStringLiteral("%1 is an external file (%2); only files inside the archive are imported.")
                   .arg(what, path);
        return QString();
    }
    // What follows the internal scheme must be a bare file name. Anything with a separator, and
    // "." or "..", is refused outright, so no path can reach outside the sources folder.
    const QString name = path.mid(int(qstrlen(kInternalScheme)));
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name == QLatin1String(".") || name == QLatin1String(".."))
        return tw::Status::error(QStringLiteral("%1 names the member \"%2\", which is not a file of the archive's "
                                                "sources folder.")
                                     .arg(what, name));
    // The sources folder in any letter case ("Sources" or "sources"), listed once.
    if (!m_sourceFoldersListed) {
        const QDir root(m_archive);
        for (const QString& folder : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            if (folder.compare(QStringLiteral("sources"), Qt::CaseInsensitive) == 0)
                m_sourceFolders << root.filePath(folder);
        m_sourceFoldersListed = true;
    }
    for (const QString& folder : std::as_const(m_sourceFolders)) {
        const QFileInfo fi(QDir(folder).filePath(name));
        // Symbolic links are not followed, even when they point to a file.
        if (fi.isFile() && !fi.isSymLink())
            return fi.filePath();
    }
    *why = QStringLiteral("%1: the archive does not hold %2.").arg(what, path);
    return QString();
}

// maxBytes below 0 means no limit. The size is checked from the file's information before anything
// is read, so an oversized text is never loaded.
tw::Result<QByteArray> Importer::member(const QString& path, const QString& what, QString* why, qint64 maxBytes)
{
    tw::Result<QString> file = memberFile(path, what, why);
    if (!file)
        return file.status();
    if (!why->isEmpty())
        return QByteArray();
    if (const qint64 size = QFileInfo(*file).size(); maxBytes >= 0 && size > maxBytes) {
        *why = QStringLiteral("%1 is not read: it holds %2 bytes, more than the %3 a text may hold.")
                   .arg(what)
                   .arg(size)
                   .arg(maxBytes);
        return QByteArray();
    }
    QFile f(*file);
    if (!f.open(QIODevice::ReadOnly)) {
        *why = QStringLiteral("%1: %2 cannot be read.").arg(what, path);
        return QByteArray();
    }
    return f.readAll();
}

// Why a source cannot be imported (empty when it can); an error refuses the whole file.
tw::Result<QString> Importer::sourceProblem(const QdeSource& s)
{
    const QString what = QStringLiteral("The source \"%1\"").arg(s.name);
    const bool hasText = s.kind == SourceKind::Text && s.hasContent;
    if (hasText && s.path.isEmpty())
        return QString();
    QString why;
    const tw::Result<QString> file = memberFile(s.path, what, &why);
    if (!file)
        return file.status();
    if (!why.isEmpty())
        return hasText ? QString() : why; // the text in project.qde stands in for the file
    // A picture file that exists passes here; whether it decodes is learned only when its case is
    // built.
    return QString(); // a picture is judged by its decoder when its case is written
}

// decodeTextFile reports the encoding it chose; any name not beginning with UTF-8 is reported in
// the messages, with that name.
QString Importer::textOf(const QByteArray& bytes, const QString& what)
{
    QString encoding;
    QString text = tw::text::decodeTextFile(bytes, &encoding);
    if (!encoding.startsWith(QLatin1String("UTF-8")))
        result.messages.append(QStringLiteral("%1 is not UTF-8: it is read as %2.").arg(what, encoding));
    return text;
}

// The note is marked used even when its text turns out empty. A readable file is preferred. When
// the file cannot be read, its reason goes to the messages and the inline content is returned
// instead.
QString Importer::noteText(const QString& guid)
{
    const int i = m_noteIndex.value(guid, -1);
    if (i < 0)
        return {};
    m_usedNotes.insert(guid);
    const QdeNote& n = m_m.notes[i];
    if (!n.path.isEmpty()) {
        QString why;
        tw::Result<QByteArray> bytes
            = member(n.path, QStringLiteral("The note \"%1\"").arg(n.name), &why, m_options.maxTextBytes);
        if (bytes && why.isEmpty())
            return textOf(*bytes, QStringLiteral("The note \"%1\"").arg(n.name));
        result.messages.append(bytes ? why : bytes.message());
    }
    return n.content;
}

// Joins the trimmed, non-empty texts of the notes with a blank line between them. Notes "a", ""
// and "b" give "a\n\nb". No notes, or only empty ones, give an empty comment.
QString Importer::commentOf(const QStringList& noteRefs)
{
    QStringList parts;
    for (const QString& g : noteRefs) {
        const QString t = noteText(g).trimmed();
        if (!t.isEmpty())
            parts.append(t);
    }
    QString comment = parts.join(QStringLiteral("\n\n"));
    if (comment.size() > kMaxCommentLength) {
        result.messages.append(QStringLiteral("A comment of %1 characters is cut to its first %2.")
                                   .arg(comment.size())
                                   .arg(kMaxCommentLength));
        comment.truncate(kMaxCommentLength);
    }
    return comment;
}

// The cut is in UTF-16 units. When unit 255 is the first half of a surrogate pair it is dropped,
// so a 300-character name whose character 255 is an emoji keeps 254 units before trimming. The
// message reports the final length.
QString Importer::cutName(const QString& name, const QString& what)
{
    if (name.size() <= kMaxNameLength)
        return name;
    QString cut = name.left(kMaxNameLength);
    if (cut.back().isHighSurrogate())
        cut.chop(1);
    cut = cut.trimmed();
    result.messages.append(QStringLiteral("The %1 name of %2 characters is cut to its first %3: \"%4\".")
                               .arg(what)
                               .arg(name.size())
                               .arg(cut.size())
                               .arg(cut));
    return cut;
}

// A selection's description (unless it is our own export's key line) and its notes.
QString Importer::selectionNotes(const QdeSelection& sel)
{
    QStringList parts;
    if (!sel.description.startsWith(QLatin1String(kSegmentKeyPrefix)) && !sel.description.trimmed().isEmpty())
        parts.append(sel.description.trimmed());
    if (const QString n = commentOf(sel.noteRefs); !n.isEmpty())
        parts.append(n);
    return parts.join(QStringLiteral("\n\n"));
}

// A coding's comment: what its selection says, then its own notes.
QString Importer::codingComment(const QString& selectionNotes, const QdeCoding& coding)
{
    QStringList parts;
    if (!selectionNotes.isEmpty())
        parts.append(selectionNotes);
    if (const QString n = commentOf(coding.noteRefs); !n.isEmpty())
        parts.append(n);
    if (!parts.isEmpty())
        ++result.figures.comments;
    return parts.join(QStringLiteral("\n\n"));
}

// The coding's own user, else its selection's. A GUID missing from the Users list gives no coder;
// its skipped message is added only once, compared as text.
QString Importer::coderOf(const QString& userGuid, const QString& fallback)
{
    const QString g = userGuid.isEmpty() ? fallback : userGuid;
    if (g.isEmpty())
        return {};
    if (!m_m.users.contains(g)) {
        const QString msg
            = QStringLiteral("The user %1 is not listed in the file; the codings are kept without a coder.").arg(g);
        if (!result.skipped.contains(msg))
            result.skipped.append(msg);
        return {};
    }
    // Renamed and cut once per coder, said once.
    if (const auto known = m_coderName.constFind(g); known != m_coderName.constEnd())
        return known.value();
    const QString wanted = m_m.users.value(g);
    const QString safe = coderNameSafe(wanted);
    if (safe != wanted)
        result.messages.append(QStringLiteral("The user \"%1\" is named \"%2\" in the project.").arg(wanted, safe));
    const QString name = cutName(safe, QStringLiteral("coder"));
    m_coderName.insert(g, name);
    return name;
}

// The coding's date, else the selection's, else today. The return value says whether a real date
// was found, and markerOf compares it with the date in a saved marker.
bool Importer::dateOf(const QString& dateTime, const QString& fallback, int* day) const
{
    if (dateTimeToDayNumber(dateTime, day) || dateTimeToDayNumber(fallback, day))
        return true;
    *day = m_today;
    return false;
}

// A preferred key is kept only when it has the 12-alphanumeric form and is still free. Otherwise
// the key comes from the seed, then from seed+"1", seed+"2" and so on until a free one is found.
// The key is recorded in used.
QString Importer::uniqueKey(const QString& preferred, const QString& seed, QSet<QString>& used)
{
    static const QRegularExpression keyForm(QStringLiteral("^[0-9A-Za-z]{12}$"));
    QString key = preferred;
    if (!keyForm.match(key).hasMatch() || used.contains(key))
        key = keyFrom(seed);
    for (int i = 1; used.contains(key); ++i)
        key = keyFrom(seed + QString::number(i));
    used.insert(key);
    return key;
}

// A comment as a marker holds it: line breaks as U+2020.
QString inlineComment(QString comment)
{
    comment.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    comment.replace(QLatin1Char('\n'), QChar(tw::coding::kCommentLineBreak));
    return comment;
}

// Builds a coding's marker. The keys and markers sets belong to one document, so keys and whole
// markers stay unique within it.
QString Importer::markerOf(const QdeCoding& coding, const QdeSelection* sel, bool onlyCoding, const QString& comment,
    QSet<QString>& keys, QSet<QString>& markers)
{
    // Our own export notes the key and the marker without its comment in the selection's
    // description; the marker is written back in that form while it still says what the file says.
    QString preferred, head;
    const QString keyPrefix = QString::fromLatin1(kSegmentKeyPrefix);
    // The selection's description describes the selection, so a saved key or marker is used only
    // when the selection has exactly one coding; with several, it could not be told which coding
    // it belongs to.
    if (sel && onlyCoding && sel->description.startsWith(keyPrefix)) {
        const QStringList lines = sel->description.split(QLatin1Char('\n'));
        preferred = lines.first().mid(keyPrefix.size()).trimmed();
        const QString markerPrefix = QString::fromLatin1(kMarkerPrefix);
        // The last line with the marker prefix wins.
        for (const QString& line : lines)
            if (line.startsWith(markerPrefix))
                head = line.mid(markerPrefix.size());
    }
    const QString code = m_codeName.value(coding.codeGuid);
    const QString coder = coderOf(coding.user, sel ? sel->user : QString());
    int day = 0;
    const bool dated = dateOf(coding.dateTime, sel ? sel->dateTime : QString(), &day);
    if (!head.isEmpty()) {
        const tw::coding::MarkerParts parts = tw::coding::splitMarker(head);
        // When the saved marker has a date, the coding must have a real date on the same day; when
        // it has none, the coding must be undated too.
        const bool sameDate = parts.hasDate ? dated && parts.dayNumber == day : !dated;
        const bool bar = head.endsWith(QChar(tw::coding::kCommentSeparator));
        const QString key = parts.key.toString();
        // The saved marker is written back only while it still says what the file says: the same
        // code and coder, the same date, no comment of its own, a free key, and either a trailing
        // comment separator or no comment to add.
        if (!parts.bad && parts.code == code && parts.coder == coder && sameDate && parts.comment.isEmpty()
            && (bar || comment.isEmpty()) && !key.isEmpty() && !keys.contains(key)) {
            // A marker that ends in the separator takes the current comment after it; one without
            // a separator is used only when there is no comment.
            const QString marker = bar ? head + inlineComment(comment) : head;
            if (!markers.contains(marker)) {
                keys.insert(key);
                markers.insert(marker);
                return marker;
            }
        }
    }
    // Otherwise a new marker, with the saved key when it is valid and free, else one derived from
    // the coding's GUID.
    const QString marker = tw::store::markerName(code, day, coder, uniqueKey(preferred, coding.guid, keys), comment);
    markers.insert(marker);
    return marker;
}

// Two paths. With this program's own settings, the saved codebook lines are used as they were, and
// only codable codes that they lack are added. Otherwise the code tree is rebuilt as categories
// and codes. Either way, m_codeName maps each code GUID to the name its codings will carry.
void Importer::buildCodebook(tw::store::ProjectSpec& spec)
{
    // Names are compared in upper case, so "Anger" and "ANGER" count as the same name.
    QSet<QString> taken; // upper-cased names in the codebook
    // Our own export: the codebook lines as they were.
    const QJsonArray saved = m_settings.value(QStringLiteral("codebook")).toArray();
    if (!saved.isEmpty()) {
        for (const QJsonValue& v : saved)
            spec.codebook.append(v.toString());
        // The code settings notes say in words what the saved lines hold.
        for (const QdeCode& c : m_m.codes)
            for (const QString& n : c.noteRefs)
                m_usedNotes.insert(n);
        tw::coding::Codebook cb;
        cb.loadSectionLines(spec.codebook);
        for (const tw::coding::CodebookItem& it : cb.items())
            taken.insert(it.name.toUpper());
        QStringList missing;
        for (const QdeCode& c : m_m.codes) {
            const int at = cb.indexOf(c.name);
            // A codable code maps to its own name only when the saved codebook holds that name as
            // a code. Categories keep their names whether found or not, since no coding may use
            // them.
            if (c.codable && (at < 0 || !cb.item(at).isCode()))
                missing.append(c.guid);
            else
                m_codeName.insert(c.guid, c.name);
        }
        if (missing.isEmpty())
            return;
        tw::store::CodebookLines extra;
        QString category = QStringLiteral("Codes not in the codebook");
        // "_" is appended until the name is free: if "Codes not in the codebook" is taken, the
        // category becomes "Codes not in the codebook_".
        while (taken.contains(category.toUpper()))
            category += QLatin1Char('_');
        extra.addCategory(category, 0);
        for (const QString& g : missing) {
            const QdeCode& c = m_m.codes[m_codeIndex.value(g)];
            QString name = cutName(codeNameSafe(c.name), QStringLiteral("code"));
            if (name.isEmpty())
                name = QStringLiteral("Code");
            QString unique = name;
            // A clash gets a number: "Joy", then "Joy (2)", then "Joy (3)". The codes sit at level
            // 1, under the new category at level 0.
            for (int i = 2; taken.contains(unique.toUpper()); ++i)
                unique = QStringLiteral("%1 (%2)").arg(name).arg(i);
            taken.insert(unique.toUpper());
            int colour = tw::coding::kDefaultCodeColour;
            // A colour rgbToColour cannot read leaves the default colour in place.
            rgbToColour(c.colour, &colour);
            extra.addCode(unique, 1, c.description, colour);
            m_codeName.insert(g, unique);
        }
        spec.codebook += extra.lines();
        return;
    }

    // Any other program's codebook: categories for codes that cannot be coded or that hold codes.
    tw::store::CodebookLines lines;
    // Makes a codebook name from the file's name: made safe, cut, replaced by what ("code" or
    // "category") when empty, and numbered on a clash. The rename is reported only when cutName
    // has not already reported it.
    auto uniqueName = [&](const QString& wanted, const QString& what) {
        QString name = cutName(codeNameSafe(wanted), what);
        if (name.isEmpty())
            name = what;
        QString unique = name;
        for (int i = 2; taken.contains(unique.toUpper()); ++i)
            unique = QStringLiteral("%1 (%2)").arg(name).arg(i);
        if (unique != wanted && wanted.size() <= kMaxNameLength)
            result.messages.append(
                QStringLiteral("The %1 \"%2\" is named \"%3\" in the project.").arg(what, wanted, unique));
        taken.insert(unique.toUpper());
        return unique;
    };
    QList<int> rootCodes;
    for (int i = 0; i < m_m.codes.size(); ++i) {
        // A copy, so that the note texts can join the description without changing the model.
        QdeCode c = m_m.codes[i];
        // Notes of a code join its description.
        for (const QString& n : c.noteRefs) {
            const QString text = noteText(n).trimmed();
            if (!text.isEmpty())
                c.description += (c.description.isEmpty() ? QString() : QStringLiteral("\n\n")) + text;
        }
        int colour = tw::coding::kDefaultCodeColour;
        rgbToColour(c.colour, &colour);
        // A codable leaf deeper than level 0 becomes a code at its own depth. Codable leaves at
        // level 0 are held back for a "Codes" category added at the end.
        if (c.children.isEmpty() && c.codable) {
            if (c.depth == 0) {
                rootCodes.append(i);
                continue;
            }
            const QString name = uniqueName(c.name, QStringLiteral("code"));
            lines.addCode(name, c.depth, c.description, colour);
            m_codeName.insert(c.guid, name);
            continue;
        }
        // A non-codable code, or one with children, becomes a category at its depth. Its children
        // follow it in pre-order at depth + 1, so they land inside it.
        const QString name = uniqueName(c.name, QStringLiteral("category"));
        lines.addCategory(name, c.depth);
        m_codeName.insert(c.guid, name);
        // A category line holds no description.
        if (!c.codable && !c.description.trimmed().isEmpty())
            result.skipped.append(
                QStringLiteral("The description of the category \"%1\" has no place in the project and "
                               "is left out: %2")
                    .arg(name, c.description.trimmed()));
        // A codable code with children keeps its own codings on an extra code one level down.
        // Codable "Emotion" with child "Joy" gives the category "Emotion", the code "Emotion
        // (code)" and the code "Joy", with Emotion's codings mapped to "Emotion (code)".
        if (c.codable) {
            // A code that holds codes: a category, with its own codings under a code inside it.
            const QString own = uniqueName(c.name + QStringLiteral(" (code)"), QStringLiteral("code"));
            lines.addCode(own, c.depth + 1, c.description, colour);
            m_codeName.insert(c.guid, own);
        }
    }
    // The held-back top-level codes go under one category, named "Codes" unless that name is
    // taken, at level 0 and after everything else.
    if (!rootCodes.isEmpty()) {
        lines.addCategory(uniqueName(QStringLiteral("Codes"), QStringLiteral("category")), 0);
        for (int i : rootCodes) {
            const QdeCode& c = m_m.codes[i];
            int colour = tw::coding::kDefaultCodeColour;
            rgbToColour(c.colour, &colour);
            const QString name = uniqueName(c.name, QStringLiteral("code"));
            QString description = c.description;
            for (const QString& n : c.noteRefs)
                description += QStringLiteral("\n\n") + noteText(n).trimmed();
            lines.addCode(name, 1, description.trimmed(), colour);
            m_codeName.insert(c.guid, name);
        }
    }
    spec.codebook = lines.lines();
}

// Only a double that holds the missing-number code counts as missing. Source values use this to
// fill fields that the case left empty or missing.
bool isMissingValue(const QVariant& v)
{
    return v.typeId() == QMetaType::Double && tw::store::isMissingNumber(v.toDouble());
}

// A number the variable's field can hold: finite, within a 32-bit integer, a currency's range, or
// the characters of a numeric field.
bool numberFits(double x, const tw::store::VariableSpec& var)
{
    // With type I, 3e9 does not fit. With type N, length 5 and 2 decimals, 12.5 ("12.50") fits and
    // 123.45 ("123.45", 6 characters) does not. Any finite value fits the other types.
    if (!std::isfinite(x))
        return false;
    const QString& type = var.type;
    if (type == QLatin1String("I"))
        return x >= -2147483648.0 && x <= 2147483647.0;
    if (type == QLatin1String("Y"))
        return std::abs(x) < 9.2e14;
    if ((type == QLatin1String("N") || type == QLatin1String("F")) && var.length > 0)
        return QByteArray::number(x, 'f', var.decimals).size() <= var.length;
    return true;
}

// Values as DbfTable::appendRecord takes them.
QVariant valueOf(const QdeValue& v, const tw::store::VariableSpec& var, bool* ok)
{
    *ok = true;
    const QString t = v.text.trimmed();
    const QString type = var.type;
    if (type == QLatin1String("L")) {
        // Logical values accept only "true", "false", "1" and "0", after trimming.
        if (t == QLatin1String("true") || t == QLatin1String("1"))
            return true;
        if (t == QLatin1String("false") || t == QLatin1String("0"))
            return false;
    } else if (type == QLatin1String("D")) {
        const QDate d = QDate::fromString(t.left(10), Qt::ISODate);
        if (d.isValid())
            return d;
    } else if (type == QLatin1String("TIMESTAMP")) {
        // A date-time with milliseconds is tried first, then the first 10 characters as a date at
        // midnight. The result is rebuilt from its date and time, so any time zone in the text is
        // dropped.
        QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
        if (!dt.isValid())
            dt = QDateTime(QDate::fromString(t.left(10), Qt::ISODate), QTime(0, 0));
        if (dt.isValid())
            return QDateTime(dt.date(), dt.time());
    } else if (type == QLatin1String("C") || type == QLatin1String("M")) {
        // Character and memo values keep the untrimmed text.
        return v.text;
    } else {
        // Numbers; a labelled number may come as its label.
        bool numeric = false;
        const double x = t.toDouble(&numeric);
        if (numeric && numberFits(x, var))
            return x;
        // A text that is not a fitting number is compared with each label line "number = label";
        // on a match, the number before " = " is returned.
        for (const QString& line : var.labels) {
            const int eq = line.indexOf(QStringLiteral(" = "));
            if (eq < 0)
                continue;
            if (tw::store::VariableDictionary::labelText(line.mid(eq + 3).trimmed()) == v.text)
                return line.left(eq).trimmed().toDouble();
        }
    }
    *ok = t.isEmpty();
    return {};
}

// Fills spec and result from the model, in a fixed order: indices and references are checked
// first; settings are read before the codebook and the variables, which depend on them; the
// codebook comes before the cases, whose codings need m_codeName. An error leaves spec half-filled
// and is meant to abandon the import.
tw::Status Importer::build(tw::store::ProjectSpec& spec)
{
    m_today = tw::dbf::dayNumber(QDate::currentDate());
    if (tw::Status st = checkReferences(); !st)
        return st;
    if (tw::Status st = readSettings(); !st)
        return st;
    spec.baseName = m_base;
    spec.coderName = m_options.coderName;
    buildCodebook(spec);

    // Which sources make which case.
    QList<QList<int>> caseSources;
    QList<const QdeCase*> caseOf;
    QHash<int, int> owner; // source -> case
    for (const QdeCase& c : m_m.cases) {
        QList<int> mine;
        for (const QString& r : c.sourceRefs) {
            // The reference was checked against m_sourceIndex, so value() always finds it here.
            const int si = m_sourceIndex.value(r);
            // The first case that lists a source keeps it; later cases lose that source, with a
            // message.
            if (owner.contains(si)) {
                result.messages.append(QStringLiteral("The source \"%1\" belongs to several cases; it is imported "
                                                      "into the first one.")
                                           .arg(m_m.sources[si].name));
                continue;
            }
            owner.insert(si, int(caseOf.size()));
            mine.append(si);
        }
        caseSources.append(mine);
        caseOf.append(&c);
    }

    // Sources the project format cannot hold.
    QSet<int> usable;
    for (int si = 0; si < m_m.sources.size(); ++si) {
        const QdeSource& s = m_m.sources[si];
        const char* kind = s.kind == SourceKind::Pdf ? "PDF source"
            : s.kind == SourceKind::Audio            ? "Audio source"
            : s.kind == SourceKind::Video            ? "Video source"
                                                     : nullptr;
        if (kind) {
            result.skipped.append(
                QStringLiteral("%1 \"%2\" skipped: the project cannot hold it.").arg(QLatin1String(kind), s.name));
            continue;
        }
        // An external, missing or unreadable file: the source is left out, the rest comes across.
        const tw::Result<QString> problem = sourceProblem(s);
        // An error from sourceProblem, a member name outside the sources folder, refuses the whole
        // import.
        if (!problem)
            return problem.status();
        if (!problem->isEmpty()) {
            result.skipped.append(*problem + QStringLiteral(" The source is left out."));
            continue;
        }
        usable.insert(si);
        // A usable source that no case claims becomes a case of its own, named after the source
        // later.
        if (!owner.contains(si)) {
            owner.insert(si, int(caseOf.size()));
            caseSources.append(QList<int> { si });
            caseOf.append(nullptr);
        }
    }
    if (m_m.graphs > 0)
        result.skipped.append(QStringLiteral("%1 graph(s) skipped: the project cannot hold graphs.").arg(m_m.graphs));
    if (m_m.links > 0)
        result.skipped.append(QStringLiteral("%1 link(s) skipped: the project cannot hold links.").arg(m_m.links));

    // Document variables: named by the source's description, else TEXTn / PICTUREn by position.
    QStringList docVars; // in order of first use
    QHash<QString, bool> docIsImage;
    QList<QList<QPair<int, QString>>> placed(caseSources.size()); // per case: source -> variable
    for (int c = 0; c < caseSources.size(); ++c) {
        int texts = 0, pictures = 0;
        QSet<QString> used;
        for (int si : caseSources[c]) {
            if (!usable.contains(si))
                continue;
            const QdeSource& s = m_m.sources[si];
            const bool image = s.kind == SourceKind::Picture;
            QString var;
            const QString prefix = QString::fromLatin1(kDocumentVariablePrefix);
            if (s.description.startsWith(prefix))
                var = s.description.mid(prefix.size()).section(QLatin1Char('\n'), 0, 0).trimmed();
            static const QRegularExpression fieldForm(QStringLiteral("^[A-Z][A-Z0-9_]{0,9}$"));
            if (!fieldForm.match(var).hasMatch() || used.contains(var)
                || (docIsImage.contains(var) && docIsImage.value(var) != image))
                var.clear();
            // The counter skips names this case already uses and names holding the other kind, so
            // a saved PICTURE1 on a text is renamed, not shared.
            while (var.isEmpty() || used.contains(var) || (docIsImage.contains(var) && docIsImage.value(var) != image))
                var = image ? QStringLiteral("PICTURE%1").arg(++pictures) : QStringLiteral("TEXT%1").arg(++texts);
            used.insert(var);
            if (!docIsImage.contains(var)) {
                docIsImage.insert(var, image);
                docVars.append(var);
            }
            placed[c].append({ si, var });
        }
    }

    // Variables: our own export's dictionary, else one field per variable of the file.
    QSet<QString> takenFields;
    QHash<QString, int> fieldOfVariableGuid; // variable guid -> spec index
    QHash<QString, int> docField; // document variable -> spec index
    const QJsonArray savedVars = m_settings.value(QStringLiteral("variables")).toArray();
    QHash<QString, QJsonObject> savedByName;
    for (const QJsonValue& v : savedVars)
        savedByName.insert(v.toObject().value(QStringLiteral("name")).toString(), v.toObject());
    auto specFromSaved = [](const QJsonObject& o) {
        tw::store::VariableSpec v;
        v.name = o.value(QStringLiteral("name")).toString();
        QString type = o.value(QStringLiteral("type")).toString();
        if (type == QLatin1String("BINARY"))
            type = QStringLiteral("T");
        else if (type == QLatin1String("IMAGE"))
            type = QStringLiteral("G");
        else if (type == QLatin1String("DOUBLE"))
            type = QStringLiteral("B");
        else if (type == QLatin1String("MEMO"))
            type = QStringLiteral("M");
        v.type = type;
        v.length = o.value(QStringLiteral("length")).toInt();
        v.decimals = o.value(QStringLiteral("decimals")).toInt();
        v.displayDecimals = o.value(QStringLiteral("displayDecimals")).toInt(2);
        v.readOnly = o.value(QStringLiteral("readOnly")).toBool();
        v.labelSource = o.value(QStringLiteral("labelSource")).toInt(-1);
        for (const QJsonValue& l : o.value(QStringLiteral("labels")).toArray())
            v.labels.append(l.toString());
        v.description = o.value(QStringLiteral("description")).toString();
        return v;
    };
    // The field types a saved variable may have; one of any other type is not restored.
    static const QRegularExpression typeForm(QStringLiteral("^(C|N|F|I|B|Y|L|D|TIMESTAMP|M|T|G)$"));
    if (!savedVars.isEmpty()) {
        // Every saved variable in its order: value variables matched by name, documents by name.
        for (const QJsonValue& jv : savedVars) {
            tw::store::VariableSpec v = specFromSaved(jv.toObject());
            // A saved name is accepted only when fieldName returns it unchanged, which also
            // reserves it in takenFields; a name changed by fieldName, a duplicate or an unknown
            // type is dropped with a message.
            if (!typeForm.match(v.type).hasMatch() || takenFields.contains(v.name)
                || fieldName(v.name, takenFields) != v.name) {
                result.messages.append(QStringLiteral("The saved variable \"%1\" cannot be restored.").arg(v.name));
                continue;
            }
            const int index = int(spec.variables.size());
            if (v.type == QLatin1String("T") || v.type == QLatin1String("G"))
                docField.insert(v.name, index);
            // File variables are matched to saved ones by exact name, so their values land in the
            // restored field.
            for (const QdeVariable& qv : m_m.variables)
                if (qv.name == v.name)
                    fieldOfVariableGuid.insert(qv.guid, index);
            spec.variables.append(v);
        }
        // Label sources refer to saved positions; drop those that no longer fit.
        for (tw::store::VariableSpec& v : spec.variables)
            if (v.labelSource >= spec.variables.size())
                v.labelSource = -1;
    }
    // Variables of the file that the saved dictionary did not hold.
    for (const QdeVariable& qv : m_m.variables) {
        if (fieldOfVariableGuid.contains(qv.guid))
            continue;
        tw::store::VariableSpec v;
        v.name = fieldName(qv.name, takenFields);
        QString description = qv.description;
        // Value labels listed in the description ("Value labels:" then "1 = 'Female'" lines).
        const QString heading = QString::fromLatin1(kValueLabelsHeading);
        // The label list counts only when the heading begins the description or follows a blank
        // line, and only when every line after it has the form "number = text". Then the variable
        // becomes an integer with those labels, and the description is cut before the heading.
        const int at = description.startsWith(heading + QLatin1Char('\n'))
            ? 0
            : int(description.indexOf(QStringLiteral("\n\n") + heading + QLatin1Char('\n')));
        QStringList labels;
        if (at >= 0) {
            static const QRegularExpression labelLine(QStringLiteral("^-?\\d+(\\.\\d+)? = .+$"));
            const QStringList lines
                = description.mid(at + (at == 0 ? 0 : 2) + heading.size() + 1).split(QLatin1Char('\n'));
            bool all = !lines.isEmpty();
            for (const QString& l : lines)
                all = all && labelLine.match(l.trimmed()).hasMatch();
            if (all) {
                for (const QString& l : lines)
                    labels.append(l.trimmed());
                description = description.left(at);
            }
        }
        const QString type = qv.type.trimmed();
        if (!labels.isEmpty()) {
            v.type = QStringLiteral("I");
            v.length = 4;
            v.displayDecimals = 0;
            v.labels = labels;
        } else if (type == QLatin1String("Integer")) {
            v.type = QStringLiteral("I");
            v.length = 4;
            v.displayDecimals = 0;
        } else if (type == QLatin1String("Float")) {
            v.type = QStringLiteral("B");
            v.length = 8;
            v.decimals = 2;
        } else if (type == QLatin1String("Boolean")) {
            v.type = QStringLiteral("L");
            v.length = 1;
        } else if (type == QLatin1String("Date")) {
            v.type = QStringLiteral("D");
            v.length = 8;
        } else if (type == QLatin1String("DateTime")) {
            v.type = QStringLiteral("TIMESTAMP");
            v.length = 8;
        } else {
            // A text variable is as wide as its longest value in UTF-16 units over all cases and
            // sources, at least 1. A value of 12 characters gives C of width 12, and one of 300
            // gives a memo.
            int longest = 1;
            auto measure = [&](const QList<QdeValue>& values) {
                for (const QdeValue& val : values)
                    if (val.variableGuid == qv.guid)
                        longest = std::max(longest, int(val.text.size()));
            };
            for (const QdeCase& c : m_m.cases)
                measure(c.values);
            for (const QdeSource& s : m_m.sources)
                measure(s.values);
            if (longest > kMaxCharacterField) {
                v.type = QStringLiteral("M");
                v.length = 4;
            } else {
                v.type = QStringLiteral("C");
                v.length = longest;
            }
        }
        // When fieldName changed the name, the file's name leads the description: "first name:
        // ..." for FIRST_NAME.
        if (v.name != qv.name)
            description = description.isEmpty() ? qv.name : qv.name + QStringLiteral(": ") + description;
        v.description = description;
        fieldOfVariableGuid.insert(qv.guid, int(spec.variables.size()));
        spec.variables.append(v);
    }
    // Document fields that no saved variable provides are added here, as T for texts and G for
    // pictures.
    for (const QString& var : docVars) {
        if (docField.contains(var))
            continue;
        tw::store::VariableSpec v;
        v.name = fieldName(var, takenFields);
        v.type = docIsImage.value(var) ? QStringLiteral("G") : QStringLiteral("T");
        v.length = 4;
        v.description = docIsImage.value(var) ? QStringLiteral("Picture") : QStringLiteral("Document");
        docField.insert(var, int(spec.variables.size()));
        spec.variables.append(v);
    }
    // Descriptions and notes of sources, and described selections without a coding: kept per case in
    // a memo variable of their own. Our own export's "Document variable: " description is not one.
    const QString docVarPrefix = QString::fromLatin1(kDocumentVariablePrefix);
    auto sourceDescription = [&](const QdeSource& s) {
        return s.description.startsWith(docVarPrefix) ? QString() : s.description.trimmed();
    };
    int notesField = -1;
    // The notes field is created once, when any usable source has a description, notes, or a
    // described selection without coding.
    for (int si : std::as_const(usable)) {
        const QdeSource& s = m_m.sources[si];
        bool any = !sourceDescription(s).isEmpty() || !s.noteRefs.isEmpty();
        for (const QdeSelection& sel : s.selections)
            any = any || (sel.codings.isEmpty() && (!sel.description.trimmed().isEmpty() || !sel.noteRefs.isEmpty()));
        if (any && notesField < 0) {
            tw::store::VariableSpec v;
            v.name = fieldName(QStringLiteral("SRC_NOTES"), takenFields);
            v.type = QStringLiteral("M");
            v.length = 4;
            v.description = QStringLiteral("Descriptions and notes of the case's sources");
            notesField = int(spec.variables.size());
            spec.variables.append(v);
        }
    }
    // Sets of sources: a logical variable each, true for the cases that hold one of its sources.
    // Our own export's set of the filtered cases comes back as the stored filter instead.
    QList<QPair<int, QSet<int>>> setFields; // field -> cases
    for (const QdeSet& set : m_m.sets) {
        const QString what = QStringLiteral("The set \"%1\"").arg(set.name);
        // The filtered cases' set from this program's own export is skipped only when its settings
        // were read, since the filter itself comes back through finish.
        if (!m_settings.isEmpty() && set.name == QLatin1String("Case filter"))
            continue;
        if (set.codes + set.notes > 0)
            result.skipped.append(
                QStringLiteral("%1: its %2 code(s) and %3 note(s) have no place in the project and are left out.")
                    .arg(what)
                    .arg(set.codes)
                    .arg(set.notes));
        QSet<int> cases;
        for (const QString& g : set.sources) {
            const int si = m_sourceIndex.value(g, -1);
            // Only usable sources count: a set whose sources were all left out still gets a
            // variable, false in every case.
            if (si >= 0 && usable.contains(si) && owner.contains(si))
                cases.insert(owner.value(si));
        }
        if (set.sources.isEmpty()) {
            if (set.codes + set.notes == 0)
                result.skipped.append(QStringLiteral("%1 has no members and is left out.").arg(what));
            continue;
        }
        tw::store::VariableSpec v;
        // The prefix and the 10-character limit shorten most names: "Teachers" gives SET_TEACHE.
        v.name = fieldName(QStringLiteral("SET_") + set.name, takenFields);
        v.type = QStringLiteral("L");
        v.length = 1;
        const QString description = set.description.simplified();
        v.description = QStringLiteral("Set \"%1\"").arg(set.name.simplified())
            + (description.isEmpty() ? QString() : QStringLiteral(": ") + description);
        setFields.append({ int(spec.variables.size()), cases });
        spec.variables.append(v);
        result.messages.append(QStringLiteral("%1 is kept as the logical variable %2 (true for %3 case(s)).")
                                   .arg(what, v.name)
                                   .arg(cases.size()));
    }

    // Case names: kept in a variable of their own unless our own export's descriptor rebuilds them.
    int caseNameField = -1;
    // With saved variables, the case names come back through the saved descriptor option, so no
    // field is added.
    if (savedVars.isEmpty()) {
        tw::store::VariableSpec v;
        v.name = fieldName(QStringLiteral("CASE_NAME"), takenFields);
        v.type = QStringLiteral("C");
        v.length = 1;
        for (const QdeCase* c : caseOf)
            if (c)
                v.length = std::clamp(int(c->name.size()), v.length, kMaxCharacterField);
        for (int c = 0; c < caseSources.size(); ++c)
            if (!caseOf[c] && !caseSources[c].isEmpty())
                v.length
                    = std::clamp(int(m_m.sources[caseSources[c].first()].name.size()), v.length, kMaxCharacterField);
        v.description = QStringLiteral("Case name");
        caseNameField = int(spec.variables.size());
        spec.variables.append(v);
    }

    // Cases.
    QSet<qint32> imageKeys;
    m_progress.start(QStringLiteral("Importing the project"), caseSources.size());
    for (int c = 0; c < caseSources.size(); ++c) {
        // Cancelling stops before anything is written: the error discards the spec.
        if (!m_progress.update(c)) {
            m_progress.end();
            return tw::Status::error(QStringLiteral("The import was cancelled."));
        }
        // One value per variable, in spec.variables order. Fields not covered stay null.
        tw::store::CaseValues values(spec.variables.size());
        // Numbers without a value hold the missing-value code, as the program stores them.
        for (int f = 0; f < spec.variables.size(); ++f) {
            if (spec.variables[f].type == QLatin1String("I"))
                values[f] = double(tw::store::kMissingInteger);
            else if (spec.variables[f].type == QLatin1String("B"))
                values[f] = tw::store::kMissingDouble;
        }
        // Sets converted values from list. With keepExisting, a field the case already filled is
        // not overwritten, so the case's own values win over its sources' values, and the first
        // source that fills an empty or missing field wins over the later ones.
        auto setValues = [&](const QList<QdeValue>& list, bool keepExisting) {
            for (const QdeValue& v : list) {
                const int f = fieldOfVariableGuid.value(v.variableGuid, -1);
                if (f < 0 || (keepExisting && !values[f].isNull() && !isMissingValue(values[f])))
                    continue;
                bool ok = false;
                tw::store::VariableSpec var = spec.variables[f];
                // A variable that shares another's labels gets them here, so a label text can
                // still be turned into its number.
                if (var.labels.isEmpty() && var.labelSource >= 0 && var.labelSource < spec.variables.size())
                    var.labels = spec.variables[var.labelSource].labels;
                const QVariant x = valueOf(v, var, &ok);
                if (!ok)
                    result.skipped.append(QStringLiteral("Case %1, %2: \"%3\" is not a value of this variable; it is "
                                                         "left out.")
                                              .arg(c + 1)
                                              .arg(spec.variables[f].name, v.text));
                if (!x.isNull()) {
                    values[f] = x;
                    ++result.figures.variableValues;
                }
            }
        };
        if (caseOf[c])
            setValues(caseOf[c]->values, false);
        if (caseNameField >= 0)
            values[caseNameField] = caseOf[c]
                ? caseOf[c]->name
                : (caseSources[c].isEmpty() ? QString() : m_m.sources[caseSources[c].first()].name);
        // Every set field is written for every case, true or false.
        for (const auto& [field, members] : std::as_const(setFields))
            values[field] = members.contains(c);
        QStringList notes; // of this case's sources
        for (const auto& [si, var] : placed[c]) {
            const QdeSource& s = m_m.sources[si];
            setValues(s.values, true);
            // placed holds only usable sources, and each of their names has a field in docField.
            const int field = docField.value(var);
            const QString what = QStringLiteral("The source \"%1\"").arg(s.name);
            // Keys and markers must be unique within one document, so both sets start empty for
            // each source.
            QSet<QString> keys, markers;
            // What the source says that no coding holds, for the case's notes.
            QStringList said;
            if (const QString d = sourceDescription(s); !d.isEmpty())
                said.append(d);
            if (const QString n = commentOf(s.noteRefs); !n.isEmpty())
                said.append(n);
            if (s.kind == SourceKind::Text) {
                QString plain = s.content;
                // The archive's file, when readable, replaces the inline content. When it is not,
                // the inline content is used if there is one; otherwise the source is skipped and
                // the case keeps its other values.
                if (!s.path.isEmpty()) {
                    QString why;
                    tw::Result<QByteArray> bytes = member(s.path, what, &why, m_options.maxTextBytes);
                    if (!bytes)
                        return bytes.status();
                    if (why.isEmpty()) {
                        plain = textOf(*bytes, what);
                    } else if (!s.hasContent) {
                        result.skipped.append(why);
                        continue;
                    }
                }
                // A leading byte order mark would otherwise count as the text's first code point
                // and shift every selection by one.
                if (plain.startsWith(QChar(0xFEFF)))
                    plain.remove(0, 1);
                const NormalisedText text = normaliseText(plain);
                // The number of code points of the text before normalisation, which is what
                // selection positions count.
                const qint64 points = qint64(text.at.size()) - 1;
                QList<tw::store::Segment> segments;
                auto leftOut = [&](qint64 start, qint64 end, const QString& why) {
                    result.skipped.append(QStringLiteral("%1: the selection [%2, %3) %4; it is left out.")
                                              .arg(what)
                                              .arg(start)
                                              .arg(end)
                                              .arg(why));
                };
                // Adds one coding as a segment over UTF-16 positions of the normalised text. A
                // selection that covers only dropped characters, or only the CR of a CR LF, comes
                // out empty and is left out.
                auto add = [&](qint64 start, qint64 end, const QdeCoding& coding, const QdeSelection* sel,
                               const QString& extra, bool onlyCoding) {
                    if (!m_codeName.contains(coding.codeGuid))
                        return leftOut(start, end,
                            QStringLiteral("is coded with the code %1, which the file does not hold")
                                .arg(coding.codeGuid));
                    const int a = text.at[size_t(start)];
                    const int b = text.at[size_t(end)];
                    if (b <= a)
                        return leftOut(start, end, QStringLiteral("is empty"));
                    segments.append(
                        { a, b, markerOf(coding, sel, onlyCoding, codingComment(extra, coding), keys, markers) });
                    ++result.figures.codings;
                };
                for (const QdeSelection& sel : s.selections) {
                    // Positions must satisfy 0 <= start <= end <= points. With a text of 10 code
                    // points, [3, 12) is left out.
                    if (sel.start < 0 || sel.end > points || sel.start > sel.end) {
                        leftOut(
                            sel.start, sel.end, QStringLiteral("lies outside the text of %1 characters").arg(points));
                        continue;
                    }
                    // The selection's own description and notes: the comment of its first coding, or
                    // the case's notes when it has no coding.
                    const QString own = selectionNotes(sel);
                    if (sel.codings.isEmpty()) {
                        if (own.isEmpty()) {
                            leftOut(sel.start, sel.end, QStringLiteral("has no coding"));
                            continue;
                        }
                        // The quote is taken from the normalised text, with its white space
                        // collapsed and cut to 200 characters.
                        const QString quoted = text.text
                                                   .mid(text.at[size_t(sel.start)],
                                                       text.at[size_t(sel.end)] - text.at[size_t(sel.start)])
                                                   .simplified();
                        said.append(QStringLiteral("[%1, %2) \"%3\": %4")
                                        .arg(sel.start)
                                        .arg(sel.end)
                                        .arg(quoted.left(200), own));
                        continue;
                    }
                    // The selection's own notes go only into the first coding's comment, so they
                    // are not repeated on each coding.
                    for (int k = 0; k < sel.codings.size(); ++k)
                        add(sel.start, sel.end, sel.codings[k], &sel, k == 0 ? own : QString(),
                            sel.codings.size() == 1);
                }
                // Codings of the whole source cover [0, points). With no selection to carry a
                // saved key, their markers are always new.
                for (const QdeCoding& coding : s.codings)
                    add(0, points, coding, nullptr, QString(), false);
                values[field] = tw::store::documentRtfOfText(text.text, segments);
                ++result.figures.textSources;
            } else {
                QString why;
                // Picture files are read without a size limit; decodeRaster's pixel limit bounds
                // the decoded picture.
                tw::Result<QByteArray> bytes = member(s.path, what, &why);
                if (!bytes)
                    return bytes.status();
                tw::store::ImageSpec image;
                if (!why.isEmpty()) {
                    result.skipped.append(why + QStringLiteral(" The source is left out."));
                    continue;
                }
                tw::Result<QImage> picture = tw::picture::decodeRaster(*bytes, tw::coding::ImageLimits {}.maxPixels());
                if (!picture) {
                    // The case keeps its other values; the picture and its areas are left out.
                    result.skipped.append(QStringLiteral("%1 (%2) skipped. %3").arg(what, s.path, picture.message()));
                    continue;
                }
                image.picture = std::move(*picture);
                // The key starts from the GUID's hash, cut to 31 bits. While it is 0 or already
                // used, it is stepped through a fixed recurrence until a free non-zero key
                // appears.
                qint32 key = qint32(qHash(s.guid) & 0x7FFFFFFF);
                while (key == 0 || imageKeys.contains(key))
                    key = qint32((quint32(key) * 1103515245u + 12345u) & 0x7FFFFFFF);
                imageKeys.insert(key);
                image.key = key;
                for (const QdeSelection& sel : s.selections) {
                    // Corners come in any order: firstX 50 and secondX 10 give left 10 and right
                    // 50. The area must lie within the picture's pixels.
                    const qint64 l = std::min(sel.firstX, sel.secondX), r = std::max(sel.firstX, sel.secondX);
                    const qint64 t = std::min(sel.firstY, sel.secondY), b = std::max(sel.firstY, sel.secondY);
                    const QString rect = QStringLiteral("[%1,%2,%3,%4]").arg(l).arg(t).arg(r).arg(b);
                    if (l < 0 || t < 0 || r > image.picture.width() || b > image.picture.height()) {
                        result.skipped.append(
                            QStringLiteral("%1: the area %2 lies outside its %3x%4 picture; it is left out.")
                                .arg(what, rect)
                                .arg(image.picture.width())
                                .arg(image.picture.height()));
                        continue;
                    }
                    const QString own = selectionNotes(sel);
                    if (sel.codings.isEmpty()) {
                        if (own.isEmpty())
                            result.skipped.append(
                                QStringLiteral("%1: the area %2 has no coding; it is left out.").arg(what, rect));
                        else
                            said.append(rect + QStringLiteral(": ") + own);
                        continue;
                    }
                    // Each coding of an area becomes its own area line: the rectangle, a blank and
                    // the marker. An unknown code leaves out only that coding.
                    for (int k = 0; k < sel.codings.size(); ++k) {
                        const QdeCoding& coding = sel.codings[k];
                        if (!m_codeName.contains(coding.codeGuid)) {
                            result.skipped.append(
                                QStringLiteral("%1: the area %2 is coded with the code %3, which the file "
                                               "does not hold; it is left out.")
                                    .arg(what, rect, coding.codeGuid));
                            continue;
                        }
                        const QString comment = codingComment(k == 0 ? own : QString(), coding);
                        image.areaLines.append(rect + QLatin1Char(' ')
                            + markerOf(coding, &sel, sel.codings.size() == 1, comment, keys, markers));
                        ++result.figures.codings;
                    }
                }
                if (!s.codings.isEmpty())
                    result.skipped.append(QStringLiteral("%1: codings of the whole picture are left out.").arg(what));
                spec.images.append({ c, field, image });
                ++result.figures.pictureSources;
            }
            // The source's remarks enter the case's notes under its document variable and name.
            if (!said.isEmpty())
                notes.append(QStringLiteral("%1 (%2): %3").arg(var, s.name, said.join(QStringLiteral("\n\n"))));
        }
        if (notesField >= 0 && !notes.isEmpty())
            values[notesField] = notes.join(QStringLiteral("\n\n"));
        spec.cases.append(values);
        ++result.figures.cases;
    }
    // The bar is taken to its full length before ending it, since the loop's last update reported
    // one case short.
    m_progress.update(caseSources.size());
    m_progress.end();

    // Settings of our own export; the description of the file.
    for (const QJsonValue& v : m_settings.value(QStringLiteral("coderColours")).toArray())
        spec.coderColours.append({ v.toObject().value(QStringLiteral("coder")).toString(),
            v.toObject().value(QStringLiteral("colour")).toInt() });
    bool hasFileDesc = false;
    for (const QJsonValue& v : m_settings.value(QStringLiteral("options")).toArray()) {
        const QJsonArray kv = v.toArray();
        spec.options.append({ kv.at(0).toString(), kv.at(1).toString() });
        // "File desc" is matched without regard to case, so a saved option named "file desc" also
        // blocks the file's description.
        hasFileDesc = hasFileDesc || kv.at(0).toString().compare(QStringLiteral("File desc"), Qt::CaseInsensitive) == 0;
    }
    // The case descriptor shows the case name field, so imported cases are named as in the file.
    if (caseNameField >= 0)
        spec.options.append(
            { QStringLiteral("Description"), QStringLiteral("{%1}").arg(spec.variables[caseNameField].name) });
    // The file's description is used only when the saved options hold none, with its line breaks
    // made inline.
    if (!hasFileDesc && !m_m.description.isEmpty())
        spec.options.append({ QStringLiteral("File desc"), inlineComment(m_m.description) });

    result.figures.codes = int(m_m.codes.size());
    result.figures.users = int(m_m.users.size());
    result.figures.variables = int(m_m.variables.size());
    result.figures.notes = int(m_m.notes.size());
    // Notes with no place in the project.
    int unplaced = 0;
    for (const QdeNote& n : m_m.notes)
        if (!m_usedNotes.contains(n.guid))
            ++unplaced;
    if (unplaced > 0)
        result.skipped.append(
            QStringLiteral("%1 note(s) not attached to a coding have no place in the project and are not imported.")
                .arg(unplaced));
    return tw::Status::ok();
}

// Adds what writeProject does not write: the stored filter in the .wpj and the saved queries in
// the support store. It must run after writeProject, since it loads and opens files that
// writeProject created.
tw::Status Importer::finish(const QString& folder)
{
    const QString wpj = QDir(folder).filePath(m_base + QStringLiteral(".wpj"));
    const QJsonObject filter = m_settings.value(QStringLiteral("filter")).toObject();
    // The filter is written when either its expression or its condition is non-empty; both keys
    // are then written.
    if (!filter.value(QStringLiteral("expression")).toString().isEmpty()
        || !filter.value(QStringLiteral("condition")).toString().isEmpty()) {
        tw::ini::IniFile ini;
        QString error;
        if (!ini.load(wpj, &error))
            return tw::Status::error(error);
        ini.writeString(u"FILTER", u"Expression", filter.value(QStringLiteral("expression")).toString());
        ini.writeString(u"FILTER", u"Condition", filter.value(QStringLiteral("condition")).toString());
        if (tw::Status saved = ini.save(); !saved)
            return saved;
    }
    QStringList queries;
    for (const QJsonValue& v : m_settings.value(QStringLiteral("savedQueries")).toArray())
        queries.append(v.toString());
    if (!queries.isEmpty()) {
        tw::supstore::SupStore store;
        const QString data = QDir(folder).filePath(m_base + QStringLiteral(".dbf"));
        const tw::supstore::Status st = store.OpenSupDB(data, m_options.coderName);
        if (!st)
            return tw::Status::error(st.error);
        // The queries go to slot 1 of the support store, one per line with CR LF between them. The
        // store is closed before the result is checked, so a failed write does not leave it open.
        const tw::supstore::Status put = store.setMiscContent(1, queries.join(QStringLiteral("\r\n")));
        store.CloseSUP();
        if (!put)
            return tw::Status::error(put.error);
    }
    return tw::Status::ok();
}

// Makes a folder and file base name from the archive's name: forbidden and control characters
// become "_", the name is trimmed, leading dots are removed and it is cut to 100 characters.
// "My:Study.qdpx" gives "My_Study", and "a.b.qdpx" gives "a.b". An empty result becomes "Project".
QString safeBaseName(const QString& qdpxPath)
{
    QString base = QFileInfo(qdpxPath).completeBaseName();
    static const QRegularExpression bad(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1F]"));
    base.replace(bad, QStringLiteral("_"));
    base = base.trimmed();
    while (base.startsWith(QLatin1Char('.')))
        base.remove(0, 1);
    return base.isEmpty() ? QStringLiteral("Project") : base.left(100);
}

// Hidden and system entries count, so a folder holding only a hidden file is not empty.
bool isEmptyFolder(const QString& path)
{
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty();
}

} // namespace

tw::zip::ExtractLimits defaultImportLimits()
{
    tw::zip::ExtractLimits limits;
    limits.maxEntries = kMaxImportMembers;
    limits.maxEntryBytes = kMaxImportMemberBytes;
    return limits;
}

// Runs the full parse, attribute pre-scan included, only to validate; the model is discarded.
tw::Status checkProjectXml(QByteArrayView xml)
{
    QdeModel m;
    QdeParser parser(xml.toByteArray());
    return parser.parse(m);
}

// The first of base, "base 2", "base 3" and so on that does not exist or is an empty folder. Since
// importQdpx accepts an empty folder, such a folder can be proposed again.
QString proposedImportFolder(const QString& qdpxPath, const QString& projectsFolder)
{
    const QString base = safeBaseName(qdpxPath);
    const QDir dir(projectsFolder);
    QString candidate = dir.filePath(base);
    for (int i = 2; QFileInfo::exists(candidate) && !(QFileInfo(candidate).isDir() && isEmptyFolder(candidate)); ++i)
        candidate = dir.filePath(QStringLiteral("%1 %2").arg(base).arg(i));
    return candidate;
}

// Imports qdpxPath into targetFolder, which must be new or an empty real folder whose parent
// exists. The project is written into a staging folder beside the target and renamed into place
// only when everything succeeded, so a failure leaves no partial project at the target.
tw::Result<ImportResult> importQdpx(
    const QString& qdpxPath, const QString& targetFolder, const ImportOptions& options, tw::Progress& progress)
{
    const QFileInfo target(QDir::cleanPath(QFileInfo(targetFolder).absoluteFilePath()));
    // A symbolic link to a folder is refused like a file, so the import cannot land elsewhere
    // through it.
    if (target.exists() && (!target.isDir() || target.isSymLink()))
        return tw::Status::error(QStringLiteral("\"%1\" is not a folder: a project is imported into a new or empty "
                                                "folder.")
                                     .arg(QDir::toNativeSeparators(target.filePath())));
    if (target.exists() && !isEmptyFolder(target.filePath()))
        return tw::Status::error(QStringLiteral("The folder \"%1\" is not empty: a project is imported into a new or "
                                                "empty folder.")
                                     .arg(QDir::toNativeSeparators(target.filePath())));
    const QDir parent = target.dir();
    if (!parent.exists())
        return tw::Status::error(
            QStringLiteral("The folder \"%1\" does not exist.").arg(QDir::toNativeSeparators(parent.path())));

    // The archive, unpacked with every member checked.
    // Named after this process, so that a later run removes it should this one be killed.
    QTemporaryDir unpacked(options.tempFolder.isEmpty()
            ? tw::zip::pidTemplate(QDir::tempPath(), QLatin1String(kUnpackPrefix))
            : tw::zip::pidTemplate(options.tempFolder, QStringLiteral("qdpx-")));
    if (!unpacked.isValid())
        return tw::Status::error(QStringLiteral("No temporary folder for unpacking the archive."));
    // Removes the unpacked folder when the process is stopped by a signal; QTemporaryDir removes
    // it on every normal return.
    const tw::zip::RemoveOnSignal unpackedOnSignal(unpacked.path());
    const tw::zip::ExtractResult x = tw::zip::extractArchive(qdpxPath, unpacked.path(), QByteArray(), options.limits);
    if (!x)
        return tw::Status::error(x.error);
    QString qdePath;
    // The project member is found regardless of letter case. When several names match, the last
    // one listed wins.
    for (const QString& f : x.files)
        if (f.compare(QLatin1String(kProjectMember), Qt::CaseInsensitive) == 0)
            qdePath = QDir(unpacked.path()).filePath(f);
    if (qdePath.isEmpty())
        return tw::Status::error(QStringLiteral("\"%1\" is not a REFI-QDA project: it holds no %2.")
                                     .arg(QFileInfo(qdpxPath).fileName(), QLatin1String(kProjectMember)));
    QFile qde(qdePath);
    if (!qde.open(QIODevice::ReadOnly))
        return tw::Status::error(QStringLiteral("The archive's %1 cannot be read.").arg(QLatin1String(kProjectMember)));
    QdeModel model;
    {
        // The parser holds the bytes and a reader over them; the block frees both before the
        // build.
        QdeParser parser(qde.readAll());
        if (tw::Status st = parser.parse(model); !st)
            return st;
    }

    const QString base = safeBaseName(qdpxPath);
    Importer importer(model, unpacked.path(), base, options, progress);
    tw::store::ProjectSpec spec;
    if (tw::Status st = importer.build(spec); !st)
        return st;

    // Written beside the target, then renamed into place.
    QTemporaryDir staging(parent.filePath(QStringLiteral(".%1-import-XXXXXX").arg(target.fileName())));
    if (!staging.isValid())
        return tw::Status::error(
            QStringLiteral("Cannot write in the folder \"%1\".").arg(QDir::toNativeSeparators(parent.path())));
    // After the rename below the staging name is gone, and the registration with it.
    const tw::zip::RemoveOnSignal stagingOnSignal(staging.path());
    // Messages name the target: the staging folder is gone when they are read.
    auto atTarget = [&](QString message) {
        return message.replace(staging.path(), target.filePath())
            .replace(QDir::toNativeSeparators(staging.path()), QDir::toNativeSeparators(target.filePath()));
    };
    const tw::store::ProjectWriteStatus written = tw::store::writeProject(staging.path(), spec);
    if (!written)
        return tw::Status::error(atTarget(written.error));
    if (tw::Status st = importer.finish(staging.path()); !st)
        return tw::Status::error(atTarget(st.message()));
    // An existing target is known to be empty, so rmdir removes it to make room for the rename. If
    // it has filled meanwhile, rmdir fails and the import stops here.
    if (target.exists() && !parent.rmdir(target.fileName()))
        return tw::Status::error(
            QStringLiteral("The folder \"%1\" cannot be replaced.").arg(QDir::toNativeSeparators(target.filePath())));
    if (!QDir().rename(staging.path(), target.filePath()))
        return tw::Status::error(QStringLiteral("The project cannot be moved into \"%1\".")
                                     .arg(QDir::toNativeSeparators(target.filePath())));
    // After the rename the staging path is the target, and auto-removal would delete the imported
    // project.
    staging.setAutoRemove(false);

    ImportResult r = importer.result;
    r.projectFile = QDir(target.filePath()).filePath(base + QStringLiteral(".wpj"));
    return r;
}

} // namespace tw::exchange
