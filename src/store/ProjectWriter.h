#pragma once

#include <QByteArray>
#include <QDate>
#include <QImage>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

// Writing a project's file set: the case table, its dictionary and value labels, RTF
// documents with coded segments, the codebook and coder colours of the settings file, image
// documents in the supplementary store, and the reader archive of a whole project. Used by the
// REFI-QDA import and by the sample and corpus generators.
//
//   Segment s{0, 5, markerName("Work", 45000, "Ann", "AbCdEf012345", "first\nsecond")};
//   documentRtf({"Hello world"}, {s})
//     -> "{\rtf1\ansi ... {\*\bkmkstart Work:45000&Ann%AbCdEf012345\xA6first\x86second}Hello
//         {\*\bkmkend ...}..." (marker bytes in cp1252, written as they are)
//
//   CodebookLines cb;
//   cb.addCategory("Work", 0);               -> "Work\t0"
//   cb.addCategory("Employment", 1);         -> "\tEmployment\t0"
//   cb.addCode("Job loss", 2, "Lost a job", 255);  -> "\\\\Job loss\tLost a job\t\t\t255\tF\t"
//   cb.addCode("Note", 1, "", 0, CodeState::Hidden) -> "\\Note\t\t\t\t0\tT\t"
namespace tw::store {

// Result of a write: ok, or a message naming the file and the problem.
struct ProjectWriteStatus {
    bool ok = true;
    QString error;
    static ProjectWriteStatus success() { return {}; }
    static ProjectWriteStatus failure(const QString& message) { return { false, message }; }
    explicit operator bool() const { return ok; }
};

// --- Marker names and documents ------------------------------------------------------

// code ":" day "&" coder "%" key U+00A6 comment, a comment line break stored as U+2020
// (bytes 0xA6 and 0x86 once written in cp1252).
QString markerName(
    const QString& code, int dayNumber, const QString& coder, const QString& key, const QString& comment = QString());

// One coded segment of a document: characters [start, end) of the document's plain text,
// where the paragraphs are joined with one "\n" after each paragraph.
struct Segment {
    int start = 0;
    int end = 0;
    QString marker;
};

// The plain text documentRtf's offsets refer to: each paragraph followed by "\n".
QString documentPlainText(const QStringList& paragraphs);

// An RTF document of the paragraphs with each segment as a bookmark pair. Text is escaped
// (\ { } as \\ \{ \}, non-ASCII as \'xx in cp1252 or \uN?, a tab as \tab, U+2028 as \line);
// marker names are written as their cp1252 bytes with "{", "}" and "\" escaped (encodeBookmarkName).
// Segments out of range are clamped to the text; empty ones are left out.
QByteArray documentRtf(const QStringList& paragraphs, const QList<Segment>& segments);
// The same for a plain text as it is: "\n" ends a paragraph, and a text that does not end
// with "\n" gives a last paragraph without an end, so the document's text is exactly `text`.
QByteArray documentRtfOfText(const QString& text, const QList<Segment>& segments);

// --- Codebook and coder colours ---------------------------------------------------------

enum class CodeState { Plain, Grouped, Hidden };

// Lines of the "[CODES]" section. Depth 0 is the root; a code's depth is its parent's + 1.
class CodebookLines {
public:
    // state: 0 plain category, 6 virtual group.
    void addCategory(const QString& name, int depth, int state = 0);
    // Codes are never at the root (depth >= 1). Line breaks in the description become U+2020.
    void addCode(const QString& name, int depth, const QString& description, int colour,
        CodeState state = CodeState::Plain, const QString& shortcut = QString());
    const QStringList& lines() const { return m_lines; }

private:
    QStringList m_lines;
};

// Windows colour value 0x00BBGGRR.
constexpr int rgbColour(int r, int g, int b)
{
    return (b << 16) | (g << 8) | r;
}

struct CoderColourSpec {
    QString coder;
    int colour = 0;
};

// --- Dictionary and value labels ---------------------------------------------------------

// One variable of a project: its field and its dictionary line.
struct VariableSpec {
    QString name;
    // Field type for the definition text: "C", "I", "L", "B" (DOUBLE), "D", "T" (BINARY:
    // document), "G" (IMAGE).
    QString type;
    int length = 0;
    int decimals = 0;
    QString description;
    int displayDecimals = 2; // dictionary column 5
    bool readOnly = false;
    int labelSource = -1; // index of the variable whose labels this one uses
    QStringList labels; // value label lines, "1 = 'Female'"
};

// name "," type "," length "," decimals ";" per variable, with G, B and T spelled IMAGE,
// DOUBLE and BINARY.
QString fieldDefinitions(const QList<VariableSpec>& variables);

// The .STR text: a header line, then one TAB-separated line per variable.
QByteArray dictionaryFileText(const QList<VariableSpec>& variables);

// The .VLB text: for each variable with labels, "NAME<TAB>count" and the lines; one empty
// line at the end.
QByteArray valueLabelFileText(const QList<VariableSpec>& variables);

// --- Whole projects -----------------------------------------------------------------------

// An image for an image variable of one case.
struct ImageSpec {
    QImage picture;
    qint32 key = 0; // MMRandomKey
    QStringList areaLines; // "[l,t,r,b] marker" lines after the header line
};

// A field value for a case: QString / numbers / QDate / bool as DbfTable::appendRecord takes
// them, QByteArray for a document's RTF; an image variable takes an ImageSpec.
using CaseValues = QList<QVariant>;

struct ProjectSpec {
    QString baseName = QStringLiteral("Sample");
    QList<VariableSpec> variables;
    QList<CaseValues> cases;
    // Images by case index and variable index.
    struct CaseImage {
        int caseIndex = 0;
        int variableIndex = 0;
        ImageSpec image;
    };
    QList<CaseImage> images;
    QStringList codebook; // CodebookLines::lines()
    QList<CoderColourSpec> coderColours;
    QList<QPair<QString, QString>> options; // OPTIONS keys, in order
    QString coderName; // titles the new supplementary store
    // Day written into the table header (the header's last-update date), for repeatable files.
    QDate tableDate = QDate(2024, 3, 15);
};

// Writes <folder>/<base>.dbf (+ .FPT), .STR, .VLB, .wpj and .SUP, replacing existing files.
ProjectWriteStatus writeProject(const QString& folder, const ProjectSpec& spec);

// Packs the project files of <folder>/<base> into a reader archive under the fixed member
// names, encrypted with the default archive password.
ProjectWriteStatus writeReaderArchive(const QString& folder, const QString& baseName, const QString& archivePath);

} // namespace tw::store
