#pragma once

#include "coding/MarkerName.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tw::dbf {
class DbfTable;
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
namespace tw::coding {

struct CodingResult {
    QByteArray rtf; // the edited document (empty on error)
    QString marker; // the marker name that was inserted or removed
    QString error; // empty on success
    bool ok() const { return error.isEmpty(); }
};

// A document cell of the case table.
struct DocumentCell {
    tw::dbf::DbfTable* table = nullptr;
    int record = 0; // 1-based case number
    int field = -1; // field index of the document variable
    QString name; // for messages: "case 3, Interview"
};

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

// Reads the document, codes [start, end) with a new marker for `code`, and stores it
// (AddCodeInmemo without the window). Returns the stored document and its marker.
CodingResult AddCodeInmemo(const DocumentCell& cell, const QString& code, qsizetype start, qsizetype end,
    const QString& coder, int dayNumber = todayDayNumber());

// Reads the document, removes the coding named `marker` and stores it (Deletebookmark1Click
// without the window; also `twv remove-coding`).
CodingResult removeCodingFromRecord(const DocumentCell& cell, const QString& marker);

// Stores a document into its cell (crash-safe memo write).
QString storeDocument(const DocumentCell& cell, QByteArrayView rtf);

} // namespace tw::coding
