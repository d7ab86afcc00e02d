/*
 * Adds and removes codings in stored RTF documents and writes the result back to a case table
 * cell. The document edits themselves are done by `addCoding` and `removeCoding`. `applyCoding`
 * and `removeStoredCoding` wrap them in a fixed order: the `canEdit` rule, marker checks, reading
 * the cell, the edit, and the store. A DocumentCell without a table edits the bytes passed in as
 * `shown` and stores nothing. Errors are returned as messages prefixed with the document's name.
 */
#include "coding/CodingOps.h"

#include "coding/Codebook.h"
#include "platform/dbf/DbfTable.h"
#include "platform/rtf/RtfEdit.h"
#include "platform/rtf/RtfReader.h"
#include "store/Project.h"

#include <QCoreApplication>

namespace tw::coding {

namespace {

QString named(const QString& documentName, const QString& message)
{
    // With a name the message reads "case 3, Interview: message"; without one, the message stands
    // alone.
    return documentName.isEmpty() ? message : documentName + QStringLiteral(": ") + message;
}

CodingResult failure(const QString& documentName, const QString& message)
{
    CodingResult r;
    r.error = named(documentName, message);
    return r;
}

QString cellName(const DocumentCell& cell)
{
    if (!cell.name.isEmpty())
        return cell.name;
    // The fallback name is "case N", followed by the field name only when the field index is
    // inside the table.
    QString n = QStringLiteral("case %1").arg(cell.record);
    if (cell.table && cell.field >= 0 && cell.field < cell.table->fieldCount())
        n += QStringLiteral(", ") + cell.table->field(cell.field).name;
    return n;
}

// The stored document of a cell, or an error naming it.
QString readCell(const DocumentCell& cell, QByteArray* rtf)
{
    const QString name = cellName(cell);
    if (!cell.table)
        return named(name, QStringLiteral("no case table is open"));
    if (!cell.table->isValidRecord(cell.record))
        return named(name,
            QStringLiteral("there is no case %1 (the table has %2)").arg(cell.record).arg(cell.table->recordCount()));
    // The field must exist and be a document field before its memo is read.
    if (cell.field < 0 || cell.field >= cell.table->fieldCount() || !cell.table->field(cell.field).isDocument())
        return named(name, QStringLiteral("not a text document variable"));
    tw::dbf::Error err;
    *rtf = cell.table->memo(cell.record, cell.field, &err);
    if (!err.ok())
        return named(name, err.message);
    if (!tw::rtf::looksLikeRtf(*rtf))
        return named(name, QStringLiteral("the document is empty or not RTF"));
    return {};
}

} // namespace

CodingResult addCoding(
    QByteArrayView rtf, const QString& marker, qsizetype start, qsizetype end, const QString& documentName)
{
    if (!tw::rtf::looksLikeRtf(rtf))
        return failure(documentName, QStringLiteral("the document is empty or not RTF"));
    const tw::rtf::ReadResult read = tw::rtf::readRtfText(rtf);
    if (!read.ok())
        return failure(documentName, read.error);
    const QString& text = read.document.text;
    // The range is checked against the reader's plain text. For "Hello big world" (15 characters),
    // 6..9 selects "big", while 9..6 or 10..16 is refused.
    if (start < 0 || end <= start || end > text.size())
        return failure(documentName,
            QStringLiteral("the selection %1..%2 is not inside the text (%3 characters)")
                .arg(start)
                .arg(end)
                .arg(text.size()));
    // A selection of only white space is refused before any edit is made.
    if (text.mid(start, end - start).trimmed().isEmpty())
        return failure(documentName, QStringLiteral("the selection holds no text to code"));
    const tw::rtf::EditResult edit = tw::rtf::insertBookmark(rtf, marker, start, end);
    if (!edit.ok())
        return failure(documentName, edit.error);
    CodingResult r;
    r.rtf = edit.rtf;
    r.marker = marker;
    return r;
}

CodingResult removeCoding(QByteArrayView rtf, const QString& marker, const QString& documentName)
{
    // Only names that parse as codings are removed, so other bookmarks in the document cannot be
    // taken out this way.
    if (!isCodingName(marker))
        return failure(documentName, QStringLiteral("not a coding: %1").arg(marker));
    const tw::rtf::EditResult edit = tw::rtf::removeBookmark(rtf, marker);
    if (!edit.ok())
        return failure(documentName, edit.error);
    CodingResult r;
    r.rtf = edit.rtf;
    r.marker = marker;
    return r;
}

CodingResult composeNewMarker(const QString& dropDownText, int dayNumber, const QString& coder, const QString& key)
{
    const qsizetype slash = dropDownText.lastIndexOf(u'\\');
    // Only the part after the last backslash is the code, so "Cat\\Power" gives "Power".
    const QString code = slash < 0 ? dropDownText : dropDownText.mid(slash + 1);
    // Readers take each separator at its first occurrence: a ":" in the code or a "%" in the
    // coder would make the marker read back as another code or coder.
    if (code.trimmed().isEmpty())
        return failure({}, QStringLiteral("no code chosen"));
    if (code.contains(u':'))
        return failure({}, QStringLiteral("the code name \"%1\" holds \":\" and cannot be applied").arg(code));
    if (coder.contains(u'%'))
        return failure({}, QStringLiteral("the coder name \"%1\" holds \"%\" and cannot code").arg(coder));
    CodingResult r;
    r.marker = composeMarkerName(code, dayNumber, coder, key);
    return r;
}

QString storeDocument(const DocumentCell& cell, QByteArrayView rtf)
{
    if (!cell.table)
        return named(cellName(cell), QStringLiteral("no case table is open"));
    const tw::dbf::Error err = cell.table->writeMemo(cell.record, cell.field, rtf);
    if (!err.ok())
        return named(cellName(cell), err.message);
    return {};
}

DocumentCell documentCellOf(const tw::store::Project& project, int record, int field)
{
    DocumentCell cell;
    cell.table = project.table();
    cell.record = record;
    cell.field = field;
    cell.archivePath = project.archivePath();
    QString variable;
    if (cell.table && field >= 0 && field < cell.table->fieldCount())
        variable = cell.table->field(field).name;
    // The variable name comes from the table field when one exists, and from the dictionary
    // otherwise. The read-only flag is always taken from the dictionary entry at the same index.
    if (field >= 0 && field < project.dictionary().count()) {
        const tw::store::VariableInfo& v = project.dictionary().at(field);
        cell.readOnly = v.ReadOnly != 0;
        if (variable.isEmpty())
            variable = v.Name;
    }
    cell.name = QStringLiteral("case %1, %2").arg(record).arg(variable);
    return cell;
}

tw::Status canEdit(const DocumentCell& cell, const AccessContext& who, const QString& marker)
{
    if (!cell.archivePath.isEmpty())
        return tw::Status::error(QCoreApplication::translate("CodingOps",
            "A reader archive cannot be changed: %1\n"
            "The project was opened from a reader archive; a change would be lost "
            "when it closes, so nothing was stored.")
                                     .arg(cell.archivePath));
    if (cell.readOnly) {
        const QString variable = cell.table && cell.field >= 0 && cell.field < cell.table->fieldCount()
            ? cell.table->field(cell.field).name
            : cellName(cell);
        return tw::Status::error(
            QCoreApplication::translate("CodingOps", "The variable %1 is read-only: its documents cannot be changed.")
                .arg(variable));
    }
    // A null marker skips the visibility check; an empty but non-null one is still checked.
    if (!marker.isNull()) {
        QStringList visible { marker };
        CheckCodeListAccess(visible, who.rights, who.coder);
        if (visible.isEmpty())
            return tw::Status::error(
                QCoreApplication::translate("CodingOps", "Not a coding the current coder may see: %1").arg(marker));
    }
    return tw::Status::ok();
}

namespace {

// The document an edit works on: the stored one, or the shown bytes of a cell without a table.
tw::Result<QByteArray> documentToEdit(const DocumentCell& cell, QByteArrayView shown)
{
    // A cell without a table edits a copy of the shown bytes.
    if (!cell.table)
        return QByteArray(shown.data(), shown.size());
    QByteArray rtf;
    if (QString e = readCell(cell, &rtf); !e.isEmpty())
        return tw::Status::error(e);
    return rtf;
}

tw::Status storeIfStored(const DocumentCell& cell, const QByteArray& rtf)
{
    if (!cell.table)
        return tw::Status::ok();
    if (QString e = storeDocument(cell, rtf); !e.isEmpty())
        return tw::Status::error(e);
    return tw::Status::ok();
}

} // namespace

tw::Result<CodingEdit> applyCoding(const DocumentCell& cell, const ApplyCodingRequest& request,
    const Codebook& codebook, const AccessContext& who, QByteArrayView shown, int* failedStep)
{
    auto failAt = [&](int step, const QString& message) {
        if (failedStep)
            *failedStep = step;
        return tw::Result<CodingEdit>::error(message);
    };
    // No marker is passed here, so only the archive and read-only rules apply: the new coding has
    // no marker to check yet.
    if (tw::Status s = canEdit(cell, who); !s)
        return failAt(ApplyRefused, s.message());
    // A coding names its coder: readers decide by that name who may see it.
    if (who.coder.trimmed().isEmpty())
        return failAt(ApplyMarker,
            QCoreApplication::translate("CodingOps",
                "No coder name is set: a coding must name "
                "its coder."));
    const CodingResult marker = composeNewMarker(
        request.code, request.dayNumber, who.coder, request.key.isEmpty() ? MakeSegmentKey() : request.key);
    if (!marker.ok())
        return failAt(ApplyMarker, marker.error);
    // The code is read back from the composed marker as readers will parse it, and then looked up
    // in the codebook. A group or a missing entry is refused.
    const QString code = GetCodeInfo(marker.marker).code;
    const int item = codebook.indexOf(code);
    if (item < 0 || !codebook.item(item).isCode())
        return failAt(
            ApplyMarker, QCoreApplication::translate("CodingOps", "The code \"%1\" is not in the codebook.").arg(code));
    tw::Result<QByteArray> rtf = documentToEdit(cell, shown);
    if (!rtf)
        return failAt(ApplyInsert, rtf.message());
    // Both the document read and the bookmark insert fail under ApplyInsert, before anything is
    // stored.
    const CodingResult added = addCoding(*rtf, marker.marker, request.start, request.end, cellName(cell));
    if (!added.ok())
        return failAt(ApplyInsert, added.error);
    // The store is the last step. When it fails, the caller gets ApplyStore and the edited bytes
    // are not returned.
    if (tw::Status s = storeIfStored(cell, added.rtf); !s)
        return failAt(ApplyStore, s.message());
    return CodingEdit { added.rtf, added.marker };
}

tw::Result<CodingEdit> removeStoredCoding(
    const DocumentCell& cell, const QString& marker, const AccessContext& who, QByteArrayView shown)
{
    // Passing the marker makes canEdit also refuse a coding the current coder may not see.
    if (tw::Status s = canEdit(cell, who, marker); !s)
        return s;
    tw::Result<QByteArray> rtf = documentToEdit(cell, shown);
    if (!rtf)
        return rtf.status();
    const CodingResult removed = removeCoding(*rtf, marker, cellName(cell));
    if (!removed.ok())
        return tw::Status::error(removed.error);
    if (tw::Status s = storeIfStored(cell, removed.rtf); !s)
        return s;
    return CodingEdit { removed.rtf, removed.marker };
}

} // namespace tw::coding
