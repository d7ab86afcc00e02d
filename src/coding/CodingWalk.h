#pragma once

#include "coding/CodingEnumerator.h"
#include "platform/text/Progress.h"
#include "platform/text/Result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tw::store {
class Project;
}

// The walk over the codings of the current cases: every case visible under the case filter,
// in case-list order, and in each case the chosen document and image variables. Each
// document's codings pass the coder-visibility rule (CheckCodeListAccess) and are parsed
// with GetCodeInfo; image documents are found through their image key in the supplementary
// store (ReadAreas). Text documents without "bkmkstart" are not parsed. The case table's
// current record is not moved.
//
// Retrieval, frequency, agreement, exchange, the comment list and `twv codings` share it:
//
//   tw::coding::CodingWalkOptions options;
//   options.access = {project.rights(), coderName};
//   options.variables = {"INTERVIEW", "PHOTO"};      // empty: every document and image variable
//   options.virtualGroups = &codebook;                // optional: grouped codes under their group
//   tw::Result<tw::coding::CodingWalkSummary> r = tw::coding::walkCodings(
//       project, caseListResult.cases, options, progress,
//       [&](const tw::coding::WalkedDocument& d) {
//           for (const tw::coding::Coding& c : d.codings.codings)
//               rows.append({d.caseNumber, d.variable, c.info.code, c.text});
//           return true;                              // false stops the walk here
//       });
//   if (!r) show(r.message());                        // refused: a variable that is no document
//   r->damaged;                                        // "case 4, INTERVIEW: ..." unreadable documents
//   r->stopped;                                        // the progress or the visitor stopped it
//
// Text documents are decoded on worker threads (`threads`) while the visitor runs on the
// calling thread, in case-list order; a walk must not write the case table.
//
// The visitor sees every document of the chosen variables, coded or not (`codings.loaded`
// says whether it was parsed), so a caller can count documents too.
namespace tw::coding {

class Codebook;
struct WalkedDocument;

struct CodingWalkOptions {
    AccessContext access; // rights string and current coder: who is reading
    QStringList variables; // document or image variable names (letter case ignored); empty: all
    const Codebook* virtualGroups = nullptr; // when set, grouped codes are reported under their group
    int threads = 0; // threads decoding text documents; 0: one per core, at most 4
    // Optional: turns a document into output bytes on the thread that read it, so that a long
    // walk formats its output in parallel too; the visitor finds them in WalkedDocument::formatted.
    std::function<QByteArray(const WalkedDocument&)> format;
    // False: once formatted, a document's codings are freed on the thread that read them (the
    // visitor then finds only WalkedDocument::formatted and WalkedDocument::codingCount).
    bool keepCodings = true;
    // Optional, for text documents: formats one straight from its stored text on the thread
    // that read it (through visitTextCodings), in place of listing its codings for `format`.
    // It sets WalkedDocument::codingCount and, for a document it cannot read, codings.error.
    std::function<QByteArray(WalkedDocument&, QByteArrayView stored)> formatStored;
};

// One document visited by the walk.
struct WalkedDocument {
    int caseNumber = 0;
    int position = 0; // index of the case in the walked list
    QString variable; // the variable's name as the table spells it
    int field = -1; // its field index in the case table
    bool image = false; // an image document (codings carry rectangles, no text)
    DocumentCodings codings;
    QByteArray formatted; // CodingWalkOptions::format's output for this document
    int codingCount = 0; // codings.codings.size(), kept when they are freed
};

// Return false to stop the walk after this document.
using CodingVisitor = std::function<bool(const WalkedDocument&)>;

struct CodingWalkSummary {
    int cases = 0; // cases visited
    int documents = 0; // documents visited
    int codings = 0; // visible codings reported
    bool stopped = false; // cut short by the progress or the visitor
    QStringList damaged; // one message per document that could not be read (it counts as uncoded)
    QStringList messages; // GetCodeinfo messages of single markers
};

// Document and image variables of the project named in `names` (letter case ignored), in
// the order given; all of them (documents first, then images) when `names` is empty.
// An unknown name is refused with "Unknown document variable: NAME".
tw::Result<QStringList> codingVariables(const tw::store::Project& project, const QStringList& names);

// The walk (see above). `cases` are case numbers in case-list order (CaseListResult::cases).
// Progress: start with the number of cases, one update per case.
tw::Result<CodingWalkSummary> walkCodings(const tw::store::Project& project, const std::vector<int>& cases,
    const CodingWalkOptions& options, tw::Progress& progress, const CodingVisitor& visit);

// The codings of one document of a case, by the same rules as the walk.
WalkedDocument codingsOfDocument(
    const tw::store::Project& project, int caseNumber, int field, const CodingWalkOptions& options);

// MMInfo text of an image key in the project's supplementary store; empty when not found.
QString imageAreasOf(const tw::store::Project& project, const QString& imageKey);

} // namespace tw::coding
