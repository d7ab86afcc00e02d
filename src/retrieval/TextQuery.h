#pragma once

#include "platform/text/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <string>
#include <unordered_map>
#include <vector>

// The text search query language: an expression is compiled once, then every search unit is
// counted, evaluated and, when retrieved, highlighted.
//
// Normalisation (CompileQuery, before upper-casing):
//   power conflict                   -> power AND conflict
//   (a OR b) c                       -> ( a OR b ) AND c
//   (a)(b)                           -> ( a ) AND ( b )
//   a NOT b                          -> a NOT b              (no AND next to an operator word)
//   "new york" city                  -> new_york AND city    (a phrase is one term)
//   @WAR OR peace  (WAR: LOVE|WAR|)  -> ( LOVE OR WAR ) OR peace
//   guerre ET paix   (French)        -> guerre AND paix
//   NON guerre       (French)        -> NON AND guerre       (an operator word at either end stays a word)
//
// Terms, parenthesis check and filter pieces:
//   (power OR conflict) AND NOT war  -> terms POWER, CONFLICT, WAR; pieces POWER, CONFLICT, WAR
//   e-mail* OR x#                    -> terms E-MAIL*, X#; piece X is one character: no pre-check
//   a)                               -> error "Missing open parenthesis at 3"
//   (a                               -> error "Missing closing parenthesis"
//
// Matching one term in a unit (whole words on, case ignored):
//   war        in "warfare" no, "war2" no, "war," yes, "(war)" yes
//   conflict*  in "the conflicts"    yes, matched word CONFLICTS
//   ?ar        in "a car"            yes, matched word CAR
//   new_york   in "new york"         yes; in "new  york" (two spaces) no
//   *          anywhere              no
//
// Evaluation (the truth string goes to the xBase evaluator when NOT or both AND and OR occur):
//   (power OR conflict) AND NOT war, with POWER found      -> ( TRUE OR FALSE ) AND NOT FALSE -> true
//   NOT war, WAR not found                                 -> NOT FALSE -> true
//   power NOT war                                          -> evaluator error, the search stops
//
// Highlighting: "Power and war" with POWER found -> "<B>POWER</B> and war".
namespace tw::retrieval {

class Thesaurus;

enum class QueryLanguage { English, French, Spanish };

// "en", "fr", "es" (anything else is English).
QueryLanguage queryLanguageFromCode(const QString& code);

struct QueryTerm {
    QString text; // as compared (upper case unless case sensitive)
    bool wildcard = false; // holds one of * ? # [ _
    // Wildcard terms: comparison pattern, literal fragment and space allowances.
    QString pattern;
    QString fragment;
    int leftSpaces = 0;
    int rightSpaces = 0;
    QString punctuation; // characters that extend a candidate besides letters and digits
};

// The compiled query and its per-unit state. Copy it to give each worker thread its own state.
class TextQuery {
public:
    // Runs normalisation, term extraction and the filter pieces. With retrieveAll only the
    // normalisation runs (thesaurus references must still resolve) and no term is kept.
    // Errors: "Missing open parenthesis at N", "Missing closing parenthesis",
    // "Thesaurus entry NAME not found!".
    static tw::Result<TextQuery> CompileQuery(const QString& expression, bool caseSensitive, bool wholeWords,
        QueryLanguage language, const Thesaurus* thesaurus, bool retrieveAll = false);

    // Steps of the normalisation, exposed for tests.
    static QString FixQuotes(QString text);
    static QString FrenchToEnglish(QString text);
    static QString FixBoolean(const QString& text);

    const QString& normalised() const { return m_normalised; }
    const std::vector<QueryTerm>& terms() const { return m_terms; }
    const QStringList& filterPieces() const { return m_pieces; }
    bool caseSensitive() const { return m_caseSensitive; }
    bool wholeWords() const { return m_wholeWords; }

    // The cheap test on a document's stored RTF: false when no filter piece occurs in it.
    // A false here is only a hint (markup can split a word): confirm it with
    // PreCheckDecoded on the decoded text before skipping the document.
    bool PreCheckRaw(QByteArrayView stored) const;
    // The same test on the decoded plain text.
    bool PreCheckDecoded(QStringView text) const;
    // The same on decoded text already upper-cased as CountTerms would (as is when case sensitive).
    bool PreCheckPrepared(QStringView prepared) const;
    // Whether a document may hold a hit: the raw test, and when it fails the decoded text
    // (decoded here with the reader's fast path). Sound: never false for a document whose
    // text holds a piece.
    bool PreCheck(QByteArrayView stored) const;

    // Resets the counters (a new unit).
    void resetCounters();
    // Many units of one document: IndexDocument finds once where each term's text occurs
    // in the prepared document; CountIndexedUnit then counts the unit at [start, start +
    // length) as CountPreparedTerms counts prepared.mid(start, length), searching the unit
    // itself only for terms its positions cannot settle (wildcards, words with inner marks).
    void IndexDocument(QStringView prepared);
    int CountIndexedUnit(QStringView prepared, qsizetype start, qsizetype length);
    // Counts the terms found in a unit: adds 1 to each found term's counter, refills the
    // matched-word list, returns the number of terms found.
    int CountTerms(QStringView unitText);
    // The same for a unit already upper-cased as CountTerms would (or as is when case sensitive).
    int CountPreparedTerms(QStringView preparedUnit);
    // The truth of the expression for the current counters; an evaluator error as a failure.
    tw::Result<bool> EvaluateUnit();
    // The display text with the found terms and matched words marked <B>WORD</B>.
    QString HighlightTerms(const QString& displayText) const;

    const std::vector<int>& counters() const { return m_counters; }
    const QStringList& matchedWords() const { return m_matched; }
    // The truth string for the current counters (before trimming is the normalised form).
    QString truthString() const;

    // Whether one term occurs in an unprepared unit text; adds a wildcard match to `matched`.
    bool matchTerm(const QueryTerm& term, QStringView preparedUnit, QString* matched) const;

private:
    QString m_normalised;
    std::vector<QueryTerm> m_terms;
    QStringList m_pieces;
    QList<QByteArray> m_pieceBytes;
    bool m_caseSensitive = false;
    bool m_wholeWords = true;

    // The normalised form cut at its blanks, and per word the term that stands there (-1: the
    // word is kept as it is): the truth string in one pass.
    std::vector<QString> m_truthWords;
    std::vector<int> m_truthSlots;
    void buildTruthTemplate();

    std::vector<int> m_counters;
    QStringList m_matched;
    QString m_prepared; // the current unit, upper-cased and padded
    QString m_word; // the word a wildcard term matched in the current unit
    // Puts a prepared unit into m_prepared with a blank on either side.
    void padUnit(QStringView preparedUnit);
    // Looks for term t in m_prepared; a find is counted and its matched word kept.
    bool countTerm(size_t t);
    // IndexDocument: per term, the text every match holds, whether a match is settled by its
    // positions alone, and where that text occurs in the document.
    struct TermPlaces {
        QString needle; // empty: the term is searched in every unit
        bool settled = false;
        std::vector<qsizetype> positions;
    };
    std::vector<TermPlaces> m_places;
    // Truth of each combination of found terms met so far ('0'/'1' per term): the truth
    // string depends only on which terms were found.
    std::unordered_map<std::string, tw::Result<bool>> m_truthCache;
    std::string m_truthKey;
};

// Case-folds `text` into `out` as a case-insensitive comparison folds it (same length).
void caseFoldInto(QStringView text, QString& out);

// Upper-cases `text` into `out` unit by unit, as QString::toUpper does; false (out unspecified)
// when that would change the length (a character such as "ß" that upper-cases to several).
bool upperCaseInto(QStringView text, QString& out);

// Control characters (and line breaks, picture places) as spaces, outer spaces removed: the
// text a hit shows.
QString displayText(QStringView unitText);

// Glob comparison: '*' any run, '?' one character, anything else itself.
bool globMatch(QStringView pattern, QStringView text);

} // namespace tw::retrieval
