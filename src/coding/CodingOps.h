#pragma once

#include "coding/CodingEnumerator.h"
#include "coding/MarkerName.h"
#include "platform/text/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tw::dbf {
class DbfTable;
}
namespace tw::store {
class Project;
}

// Coding and uncoding a text document: a bookmark pair named with the marker name is put
// around the selection (or taken out again) by surgical edits of the stored RTF, and the
// result is stored back into the case record with the crash-safe memo write.
//
//   CodingResult r = addCoding(rtf, u"A:45000&Ann%K1\u00A6", 6, 9);
//     "{\rtf1 Hello big world}" -> "{\rtf1 Hello {\*\bkmkstart A:45000&Ann%K1\xA6}big{\*\bkmkend ...}
//   removeCoding(r.rtf, u"A:45000&Ann%K1\u00A6").rtf == original bytes
//
// Failures come back as messages naming the document; nothing is written then.
//
// Callers that change a project (the document view, `twv add-coding` and `twv remove-coding`)
// go through applyCoding and removeStoredCoding below, which hold the edit rule (canEdit);
// addCoding and removeCoding are the document edits those operations are built on.
namespace tw::coding {

struct CodingResult {
    QByteArray rtf; // the edited document (empty on error)
    QString marker; // the marker name that was inserted or removed
    QString error; // empty on success
    bool ok() const { return error.isEmpty(); }
};

// A document cell of the case table, with what the edit rule needs to know about it.
// Build it with documentCellOf() so that those facts come from the open project.
struct DocumentCell {
    tw::dbf::DbfTable* table = nullptr;
    int record = 0; // 1-based case number
    int field = -1; // field index of the document variable
    QString name; // for messages: "case 3, Interview"
    QString archivePath; // not empty: the project was extracted from this reader archive
    bool readOnly = false; // the variable's ReadOnly attribute
};

// The cell of a case's document variable in the open project (name "case N, VARIABLE").
DocumentCell documentCellOf(const tw::store::Project& project, int record, int field);

// The edit rule every caller (window, twv, tests) goes through. Refuses, with the text to
// show: a project opened from a reader archive (the extraction is thrown away at close, so
// the change would be lost), a read-only document variable, and, when `marker` is given, a
// coding the current coder may not see (CheckCodeListAccess).
//
//   canEdit(cell, {"11111110111111111111", "Ann"}, "Tax:39815&Bob%K1\u00A6")
//     -> error "Not a coding the current coder may see: Tax:39815&Bob%K1..."
tw::Status canEdit(const DocumentCell& cell, const AccessContext& who, const QString& marker = QString());

// A coding edit that was stored: the document as stored and the marker inserted or removed.
struct CodingEdit {
    QByteArray rtf;
    QString marker;
};

// What "Apply code" needs besides the document: the code (a drop-down text; the part after
// its last "\" is taken) and the range of model characters [start, end).
struct ApplyCodingRequest {
    QString code;
    qsizetype start = 0;
    qsizetype end = 0;
    int dayNumber = todayDayNumber();
    QString key; // empty: a fresh MakeSegmentKey()
};

// Steps of "Apply code" an error is reported under ("Error on line #" + step); 0 for a
// refusal by the edit rule, which the window shows as it stands.
enum ApplyStep { ApplyRefused = 0, ApplyMarker = 2, ApplyInsert = 6, ApplyStore = 8 };

// Apply code: canEdit, then the marker for the current coder and today's date (the code must
// be in the codebook; the coder name must not be blank), the bookmark pair around
// [start, end), and the store into the cell. The document is read from the cell's table;
// a cell without a table (a document only shown) edits `shown` and stores nothing.
// On failure nothing is written and *failedStep (when given) says which step failed.
//
//   applyCoding(cell, {"Cat\\Power", 16, 21}, codebook, {rights, "Ann"})
//     -> {rtf with "{\*\bkmkstart Power:45000&Ann%...\xA6}" before character 16, marker}
tw::Result<CodingEdit> applyCoding(const DocumentCell& cell, const ApplyCodingRequest& request,
    const Codebook& codebook, const AccessContext& who, QByteArrayView shown = {}, int* failedStep = nullptr);

// Remove coding: canEdit (with the marker's visibility), the bookmark pair taken out keeping
// its text, and the store into the cell. The same rules as applyCoding for `shown`.
tw::Result<CodingEdit> removeStoredCoding(
    const DocumentCell& cell, const QString& marker, const AccessContext& who, QByteArrayView shown = {});

// Wraps the model range [start, end) in a bookmark pair named `marker`. The range must hold
// at least one character that is not white space.
CodingResult addCoding(
    QByteArrayView rtf, const QString& marker, qsizetype start, qsizetype end, const QString& documentName = QString());

// Deletes the bookmark pair named `marker`, keeping its text.
CodingResult removeCoding(QByteArrayView rtf, const QString& marker, const QString& documentName = QString());

// The new coding's marker name for a code (after the last "\" of the drop-down text), or
// an error when the code or coder name would make the marker unreadable (":" in the code,
// "%" in the coder) or the code is empty.
CodingResult composeNewMarker(
    const QString& dropDownText, int dayNumber, const QString& coder, const QString& key = MakeSegmentKey());

// Stores a document into its cell (crash-safe memo write).
QString storeDocument(const DocumentCell& cell, QByteArrayView rtf);

} // namespace tw::coding
