#pragma once

#include "coding/AreaGeometry.h"
#include "coding/CodingEnumerator.h"
#include "platform/text/Progress.h"
#include "platform/text/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tw::dbf {
class DbfTable;
}

// Coding retrieval: the coded segments of chosen codes in the document and image variables
// of the current cases, optionally restricted by up to two conditions on the other coded
// segments of the same document.
//
//   CodeQuery q;  q.codes = {"Conflict"};  q.searchIn = {"INTERVIEW"};
//   q.first = {true, false, Relation::Overlapping, {"Power"}};   // If: is overlapping [Power]
//   -> every "Conflict" segment that some "Power" segment overlaps; its "Condition" cell
//      lists the codes of the segments that met the condition ("Power").
//
// Text relations compare character positions and paragraph numbers; image relations compare
// area rectangles (see relationHolds).
namespace tw::retrieval {

enum class Relation { EqualTo = 0, Enclosing, IncludedIn, Overlapping, FollowedBy, PrecededBy, Near };
constexpr int kRelationCount = 7;

// "equal to", "enclosing", ... as the relation lists show them (English resource texts).
QString relationText(Relation r);
// The relation for a text or a twv word ("equal", "enclosing", "included", "overlapping",
// "followed", "preceded", "near", or the list text itself); false when unknown.
bool relationFromWord(const QString& word, Relation* r);

// Tolerance of "equal to" on text (sum of the two end differences below it) and the overlap
// percentage above which two areas are "equal to".
constexpr int kEqualTextTolerance = 4;
constexpr int kEqualAreaPercent = 84;

struct CodeCondition {
    bool on = false;
    bool isNot = false;
    Relation relation = Relation::EqualTo;
    QStringList codes;
};

struct CodeQuery {
    QStringList searchIn; // "Search in:" document and image variables
    QStringList codes; // "Codes:" the targets
    CodeCondition first; // on = "If:"
    CodeCondition second; // on = the second condition's box (only with the first on)
    bool joinOr = false; // "and" / "or"
    int distance = 2; // "Separated by less than:" N
    QStringList addVariables; // "Add variables:"

    bool secondActive() const { return first.on && second.on; }
    // A condition that uses "is" is active: the "Condition" column is in use.
    bool usesIs() const;
};

// One coded segment of the document being searched.
struct SegmentInfo {
    QString marker;
    QString code; // the marker's text before ":"
    int start = 0; // text: first character
    int end = 0; // text: after the last character
    int startParagraph = 0; // text: paragraph of the start
    int endParagraph = 0; // text: paragraph of the last character
    tw::coding::AreaRect area; // image
};

// The relation test for a target A and a candidate B with the distance limit N.
bool textRelationHolds(Relation r, const SegmentInfo& a, const SegmentInfo& b, int distance);
bool areaRelationHolds(Relation r, const SegmentInfo& a, const SegmentInfo& b, int distance);

// Document word count: a character above code 64 that starts its paragraph or follows a
// character of code 64 or below starts a word.
int documentWordCount(QStringView text);
// Words of a segment's text: runs of letters, digits "0" to "9" and "$".
int segmentWordCount(QStringView text);
// Control characters (and line breaks) to spaces, outer spaces removed.
QString cleanSegmentText(QStringView text);

// Filter pieces of a list of terms: per term the longest run of spaces, ASCII letters and
// digits (the first of equally long ones); an empty list (no pre-check) when any piece is
// shorter than 2 characters.
QStringList filterPieces(const QStringList& terms);

// Whether the enabling rule lets the query run ("Search" enabled).
bool queryRunnable(const CodeQuery& q);

// The image-variable restrictions, applied in place. Returns the messages shown (empty when
// nothing changed). unitLabel receives "paragraphs" or "pixels".
struct Restriction {
    QStringList messages;
    QString unitLabel;
};
Restriction applyImageRestrictions(CodeQuery& q, bool anyImageChecked, bool anyTextChecked);

// Whether the "Parameter:" group is shown: either relation list shows a distance relation.
bool distanceRelevant(Relation first, Relation second);

// Everything the walk reads from the open project.
struct CodeSearchSource {
    tw::dbf::DbfTable* table = nullptr;
    QStringList imageVariables; // names of the image variables of the table
    tw::coding::MmInfoLookup mmInfo; // image key -> MMInfo text
    tw::coding::AccessContext access; // rights and coder (visibility)
    std::vector<int> cases; // visible cases in case-list order
};

// One qualifying segment, in search order.
struct CodeHit {
    int caseNumber = 0;
    QString variable;
    bool image = false;
    SegmentInfo segment;
    tw::coding::CodeInfo info;
    QStringList conditionCodes; // codes of the segments that met an "is" condition
    // Text segments
    QString text; // the coded plain text as decoded
    int documentWords = 0;
    // Image segments (thousands of pixels; imageKPixels 0 when the size cannot be read)
    double areaKPixels = 0;
    double imageKPixels = 0;
};

struct CodeSearchOutcome {
    int hits = 0;
    bool cancelled = false;
    QStringList messages; // GetCodeinfo messages of markers that could not be parsed
    QStringList damaged; // documents that could not be read ("case 3, INTERVIEW: ...")
    int decodedDocuments = 0;
};

// Walks the cases. Every qualifying segment goes to `sink` in search order. The progress
// is told the number of cases; when it asks to stop, the walk returns what it found.
CodeSearchOutcome runCodeSearch(const CodeQuery& query, const CodeSearchSource& source,
    const std::function<void(const CodeHit&)>& sink, tw::Progress& progress);

// Evaluates the segments of one document (exposed for tests): calls `hit` for each target
// that qualifies, with the codes noted for its "Condition" cell.
void evaluateSegments(const CodeQuery& query, bool image, const std::vector<SegmentInfo>& segments,
    const std::function<void(int index, const QStringList& conditionCodes)>& hit);

} // namespace tw::retrieval

namespace tw::retrieval {

// Saved query of kind "C": the description and the thirteen fields joined by the character
// with code 30 (list texts as "[a;b]", check boxes "T"/"F", list indices, the distance).
//
//   searchIn [TEXT1], codes [A], If: is overlapping [B], no second condition, distance 2
//     -> "[TEXT1]\x1e[A]\x1eT\x1e0\x1e3\x1e[B]\x1eF\x1e0\x1e0\x1e0\x1e\x1e[]\x1e2"
QString savedQueryDescription(const CodeQuery& q);
QString savedQueryContent(const CodeQuery& q);

// A stored query read back field by field; what a field did not give stays unset (an empty
// list field leaves the list as it was; an unreadable index is -1, no selection).
struct SavedCodeQuery {
    QString searchIn, codes, firstCodes, secondCodes, addVariables; // list texts, empty = keep
    bool ifOn = false, secondOn = false;
    int isBool = -1, relation = -1, join = -1, isBool2 = -1, relation2 = -1;
    QString distance;
    int fields = 0; // fields present
};
SavedCodeQuery parseSavedQuery(const QString& content);

// The checks a stored list text restores: an item is checked exactly when ";" + item + ";"
// occurs in the text once its first and last characters are replaced by ";".
QStringList checkedByStoredText(const QStringList& items, const QString& stored);

} // namespace tw::retrieval

namespace tw::store {
class Project;
}

namespace tw::retrieval {

// "Search in:": the document and image variables in the document selector's order.
QStringList searchableVariables(const tw::store::Project& p);
// "Add variables:": the fields of type text, small integer, integer, logical, floating point,
// date and date-time.
QStringList addableVariables(const tw::store::Project& p);
// Image key -> MMInfo text through the project's supplementary store.
tw::coding::MmInfoLookup mmInfoLookup(const tw::store::Project& p);

} // namespace tw::retrieval
