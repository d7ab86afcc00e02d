#pragma once

#include "coding/CodingEnumerator.h"
#include "platform/text/Progress.h"
#include "platform/text/Result.h"
#include "retrieval/TextQuery.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tw::store {
class Project;
class CaseList;
} // namespace tw::store

// Text retrieval: the search expression run over the documents of the current cases, unit
// by unit, into the rows of the hit grid.
//
//   TextSearchOptions o;  o.documentVariables = {"INTERVIEW"};  o.unit = SearchUnit::Paragraphs;
//   auto r = RunTextSearch(project, caseList, caseList.LoadRecordList(0).cases, &thesaurus, o, progress);
//   r->hits[0].cells  -> {"3", " Case #3", "INTERVIEW", "2", "1", "The <B>POWER</B> of ..."}
//   r->hits[0].key    -> "3\tINTERVIEW\t2"
//   r->caption        -> "Text Retrieval - 4 Hits"
//
// Hidden keys (TAB-separated): Documents: case. Paragraphs: case, variable, paragraph.
// Sentence: case, variable, paragraph, offset of the sentence's shown text in the paragraph,
// its length. Coded Segments: case, variable, marker name.
namespace tw::retrieval {

class Thesaurus;
class DocumentCache;

enum class SearchUnit { Documents = 0, Paragraphs = 1, Sentences = 2, CodedSegments = 3 };

// "Documents", "Paragraphs", "Sentence", "Coded Segments" (translated).
QString searchUnitText(SearchUnit unit);

struct TextSearchOptions {
    QStringList documentVariables; // the checked document variables, in list order
    SearchUnit unit = SearchUnit::Paragraphs;
    bool retrieveAll = false;
    QString expression = QStringLiteral("(power OR conflict) AND NOT war");
    bool caseSensitive = false;
    bool wholeWords = true;
    bool uncodedOnly = false; // only with Paragraphs and Sentence
    bool selectedCodes = false; // Coded Segments: only the codes listed in `codes`
    QStringList codes;
    QStringList addVariables; // variables added as columns, in list order
    QueryLanguage language = QueryLanguage::English;
    tw::coding::AccessContext access;
    int threads = 0; // workers decoding documents; 0: one per core, at most 4
    // Decoded documents kept between searches (owned by the caller, cleared when the project
    // closes); null: every document is read and decoded.
    DocumentCache* cache = nullptr;
    // false: each hit goes to onHit only and the result keeps none (hitCount counts them), so
    // that a caller writing rows as they come holds no more than the walk's window.
    bool keepHits = true;
};

struct TextHit {
    QString key; // the hidden key
    QStringList cells; // visible cells, added variables last
    int caseNumber = 0;
    QString variable;
    int paragraph = 0; // 1-based; 0 for Documents and Coded Segments
    int offset = 0; // Sentence: start of the shown text in the paragraph
    int length = 0; // Sentence: length of the shown text
    QString marker; // Coded Segments
    int start = -1; // the unit's character range in the decoded document
    int end = -1;
};

struct TextSearchResult {
    SearchUnit unit = SearchUnit::Paragraphs;
    QStringList columns; // visible headers, added variables last
    std::vector<TextHit> hits; // empty unless the options keep the hits
    int hitCount = 0; // hits found, kept or not
    QString caption; // "Text Retrieval - N Hits"; stays empty when an evaluation error stopped the search
    bool cancelled = false;
    QString error; // the evaluator's message when it stopped the search
    QStringList warnings; // documents that could not be read
    int casesVisited = 0;
};

// The visible headers of the hit grid for a unit.
QStringList hitGridColumns(SearchUnit unit, const QStringList& addVariables);
// "Text Retrieval - " + n + " Hits" (" Hit" for 0 and 1).
QString searchCaption(int hits);
// The caption after a cancelled search.
QString cancelledCaption(int hits);

// The query a search compiles (thesaurus and parenthesis errors before anything is searched).
tw::Result<TextQuery> compileSearch(const TextSearchOptions& options, const Thesaurus* thesaurus);

// Cuts a paragraph into sentences: each as its start in the paragraph and its text as cut.
struct SentenceCut {
    int start = 0;
    QString text;
};
std::vector<SentenceCut> cutSentences(const QString& paragraph);

// Whether a unit [a, b] overlaps a coded range [c, d]; ranges that only touch do not.
bool overlapsCoded(int a, int b, int c, int d);

// Walks the cases in the given order. A refused query is a failure and nothing is searched;
// an evaluation error ends the walk with the hits found before it (result.error). Cancelling
// through the progress keeps the hits found so far. onHit sees every hit as it is added.
tw::Result<TextSearchResult> RunTextSearch(tw::store::Project& project, tw::store::CaseList& caseList,
    const std::vector<int>& cases, const Thesaurus* thesaurus, const TextSearchOptions& options, tw::Progress& progress,
    const std::function<void(const TextHit&)>& onHit = {});

// Saved query of kind "T": the description is the unit's text + " containing " + the quoted
// expression; the content is seven fields joined by the character with code 30: documents
// list text, unit index, "T"/"F" for "Selected:", the codes list text (Coded Segments only,
// else empty), the expression, "T"/"F" for whole words then for case sensitive, the added
// variables list text. "Retrieve all units" and "Uncoded text segments only" are not saved.
//
//   documents [TEXT1], Paragraphs, "power AND war", whole words on, case sensitive off
//     -> "Paragraphs containing \"power AND war\""
//     -> "[TEXT1]\x1e" "1\x1e" "F\x1e" "\x1e" "power AND war\x1e" "TF\x1e" "[]"
//
// For saving, `selectedCodes` is the "Selected:" choice whatever the unit, and `addVariables`
// the checked variables whether or not their list is shown.
QString savedTextQueryDescription(const TextSearchOptions& o);
QString savedTextQueryContent(const TextSearchOptions& o);

// A stored "T" query read back field by field. List texts restore checks through
// checkedByStoredText (CodeRetrieval.h); an empty one leaves its list as it was.
struct SavedTextQuery {
    QString documents, codes, addVariables; // list texts
    int unit = -1; // -1 when the field is not a whole number
    bool selectedCodes = false;
    QString expression;
    bool wholeWords = false;
    bool caseSensitive = false;
    int fields = 0; // fields present
};
SavedTextQuery parseSavedTextQuery(const QString& content);

} // namespace tw::retrieval
