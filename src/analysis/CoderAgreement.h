#pragma once

#include "coding/CodingEnumerator.h"
#include "platform/text/Progress.h"
#include "platform/text/Result.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace tw::store {
class Project;
}
namespace tw::coding {
class Codebook;
}

// Coder agreement: how far two coders agree, code by code, over the text documents in which
// each of them has at least one coding.
//
// A coding belongs to a coder as the coder-visibility rule reads it for that coder alone:
// names compared without regard to case, a coder field "Ann+Ben" belongs to both.
//
// Characters: every character of every compared document (positions as the rich-text model
// counts them, a paragraph end counting one) is, for each code, coded by the first coder only,
// the second only, both or neither; a character lying in several segments of one coder and
// code counts once. Observed agreement Po = (both + neither) / all; Cohen's kappa
// (Po - Pe) / (1 - Pe) with Pe = p1 p2 + (1 - p1)(1 - p2), p1 and p2 the shares each coder
// coded. The total row counts character-code pairs over the rows' codes.
//
// Segments: a segment of one coder agrees when the other coder has a segment of the same code
// in the same document overlapping it by at least threshold % of the longer of the two.
//
// Worked example, one document of 20 characters and code X:
//   Ann codes [0,10), Ben codes [5,15)
//   onlyFirst 5, onlySecond 5, both 5, neither 5, Po = 10/20 = 0.5
//   p1 = p2 = 0.5, Pe = 0.5, kappa = 0
//   overlap 5 of the longer 10 = 50 % < 90 %: no segment agreed
namespace tw::analysis {

constexpr double kDefaultAgreementThreshold = 90.0;

struct AgreementOptions {
    QString firstCoder;
    QString secondCoder;
    // Text document variables to compare; empty: every text document variable.
    QStringList variables;
    // Codes of the rows, in order; empty: every code either coder used in the compared
    // documents (codebook order first, then the others by name).
    QStringList codes;
    double threshold = kDefaultAgreementThreshold; // percent of the longer segment
    // Keep the segments that found no partner (for the window's list).
    bool collectDisagreements = true;
};

// Agreement figures of one code, or of all codes together.
struct AgreementRow {
    QString code; // empty for the total row
    qint64 onlyFirst = 0;
    qint64 onlySecond = 0;
    qint64 both = 0;
    qint64 neither = 0;
    int segmentsFirst = 0;
    int segmentsSecond = 0;
    int agreedFirst = 0;
    int agreedSecond = 0;

    qint64 units() const { return onlyFirst + onlySecond + both + neither; }
    // Po; empty when there is nothing to compare.
    std::optional<double> observed() const;
    // Chance agreement from the two coders' marginal shares; empty without units.
    std::optional<double> expected() const;
    // Cohen's kappa; empty when Pe is 1 (both coders coded all or nothing) or without units.
    std::optional<double> kappa() const;
    // (agreedFirst + agreedSecond) * 100 / (segmentsFirst + segmentsSecond); empty without segments.
    std::optional<double> percentAgreed() const;
};

// One segment that found no partner of the other coder.
struct AgreementSegment {
    int coder = 0; // 0 first, 1 second
    int caseNumber = 0;
    QString variable;
    QString code;
    QString marker;
    int start = 0;
    int end = 0;
    QString text;
};

struct AgreementResult {
    QString firstCoder;
    QString secondCoder;
    double threshold = kDefaultAgreementThreshold;
    int documents = 0; // documents compared
    QList<AgreementRow> rows; // one per code
    AgreementRow total; // all codes together
    QList<AgreementSegment> disagreements; // by code row, then document order
    QStringList messages; // documents that could not be read
    bool stopped = false; // the progress asked to stop; the figures are partial
};

// One text document with its codings, as the walk hands it to the counter.
struct AgreementDocument {
    int caseNumber = 0;
    QString variable;
    int textLength = 0;
    const QList<tw::coding::Coding>* codings = nullptr;
};

// Counts documents one at a time; finish() gives the result.
//
//   AgreementCounter c(options, &codebook);
//   c.addDocument(doc);  ...  AgreementResult r = c.finish();
class AgreementCounter {
public:
    explicit AgreementCounter(const AgreementOptions& options, const tw::coding::Codebook* codebook = nullptr);
    // Adds a document when each coder has at least one coding in it; returns whether it did.
    bool addDocument(const AgreementDocument& document);
    int documents() const { return m_documents; }
    AgreementResult finish() const;

private:
    struct Seg {
        int start = 0;
        int end = 0;
        int index = 0; // into the document's codings
    };
    // Running figures of one code.
    struct Tally {
        QString code;
        qint64 coded[2] = { 0, 0 }; // characters each coder coded
        qint64 both = 0;
        int segments[2] = { 0, 0 };
        int agreed[2] = { 0, 0 };
        QList<AgreementSegment> misses;
        std::vector<Seg> scratch[2]; // this document's segments
    };
    int tallyFor(const QString& code);
    void countDocument(Tally& t, const AgreementDocument& document);

    AgreementOptions m_options;
    const tw::coding::Codebook* m_codebook = nullptr;
    bool m_fixedCodes = false;
    qint64 m_characters = 0; // characters of the compared documents
    int m_documents = 0;
    std::vector<Tally> m_tallies;
    QHash<QString, int> m_tallyByCode; // upper-cased code -> tally
    std::vector<int> m_touched;
};

// Whether the user rights string allows comparing coders (position 8: every coder's codings).
bool agreementAllowed(const QString& rights);

// Whether "Coding Agreement..." is enabled: rights position 8 and, as for "Coding Retrieval...",
// a codebook with at least one item, at least one case and rights positions 5 and 9.
bool codingAgreementEnabled(const QString& rights, int codebookItems, int caseCount);

// The coders named in the codings of these cases' text documents ("Ann+Ben" names both),
// letter case ignored (the first spelling met is kept), sorted by name.
tw::Result<QStringList> codersFound(
    tw::store::Project& project, const std::vector<int>& cases, const QStringList& variables, tw::Progress& progress);

// Compares two coders over the text documents of these cases (case-list order). Refused
// without rights position 8, with an unknown or non-text variable, the same coder twice or a
// threshold outside (0, 100].
tw::Result<AgreementResult> CompareCoders(tw::store::Project& project, const std::vector<int>& cases,
    const AgreementOptions& options, const tw::coding::Codebook* codebook, tw::Progress& progress);

// Texts as the result grid shows them: Po as a percentage with one decimal, kappa with three
// decimals, "\u2013" where a figure is undefined.
QString formatObserved(const std::optional<double>& observed);
QString formatKappa(const std::optional<double>& kappa);
QString formatPercentAgreed(const std::optional<double>& percent);

// Column headers of the result grid and the cells of one row ("Total" for the total row).
QStringList agreementColumns();
QStringList agreementCells(const AgreementRow& row);

} // namespace tw::analysis
