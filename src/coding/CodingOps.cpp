#include "coding/CodingOps.h"

#include "platform/dbf/DbfTable.h"
#include "platform/rtf/RtfEdit.h"
#include "platform/rtf/RtfReader.h"

namespace tw::coding {

namespace {

QString named(const QString& documentName, const QString& message)
{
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
    if (start < 0 || end <= start || end > text.size())
        return failure(documentName,
            QStringLiteral("the selection %1..%2 is not inside the text (%3 characters)")
                .arg(start)
                .arg(end)
                .arg(text.size()));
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

CodingResult AddCodeInmemo(
    const DocumentCell& cell, const QString& code, qsizetype start, qsizetype end, const QString& coder, int dayNumber)
{
    CodingResult marker = composeNewMarker(code, dayNumber, coder);
    if (!marker.ok())
        return failure(cellName(cell), marker.error);
    QByteArray rtf;
    if (QString e = readCell(cell, &rtf); !e.isEmpty())
        return failure({}, e);
    CodingResult r = addCoding(rtf, marker.marker, start, end, cellName(cell));
    if (!r.ok())
        return r;
    if (QString e = storeDocument(cell, r.rtf); !e.isEmpty())
        return failure({}, e);
    return r;
}

CodingResult removeCodingFromRecord(const DocumentCell& cell, const QString& marker)
{
    QByteArray rtf;
    if (QString e = readCell(cell, &rtf); !e.isEmpty())
        return failure({}, e);
    CodingResult r = removeCoding(rtf, marker, cellName(cell));
    if (!r.ok())
        return r;
    if (QString e = storeDocument(cell, r.rtf); !e.isEmpty())
        return failure({}, e);
    return r;
}

} // namespace tw::coding
