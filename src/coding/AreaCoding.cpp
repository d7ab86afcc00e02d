/*
 * Adds, removes and recodes rectangular codings on a picture held in a case table cell. Each
 * public operation first checks edit rights and its arguments, writes a log entry to the store,
 * and then hands a line-editing closure to editAreas. editAreas finds the picture's key through
 * imageKeyOfCell and runs the closure on the picture's info lines inside one store edit. The
 * closure returns the new lines with the affected marker. When it returns an error, the store is
 * told to refuse the change, so the stored text stays as it was.
 */
#include "coding/AreaCoding.h"

#include "coding/Codebook.h"
#include "coding/ImageDocument.h"
#include "platform/dbf/DbfTable.h"
#include "platform/supstore/SupStore.h"

#include <QCoreApplication>

namespace tw::coding {

namespace {

// tr() for the texts of this file, in the context their translations are kept under.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(AreaCoding)
};

QString joinLines(const QStringList& lines)
{
    return lines.join(QStringLiteral("\r\n"));
}

// The first area line (after the header) holding the marker; -1 when none.
int areaLineOf(const QStringList& lines, const QString& marker)
{
    // Index 0 is the picture header, so the search starts at 1. A line counts when it opens with
    // "[" and holds the marker anywhere as a substring.
    for (int i = 1; i < lines.size(); ++i)
        if (lines.at(i).startsWith(u'[') && lines.at(i).contains(marker))
            return i;
    return -1;
}

QString markerOfLine(const QString& line)
{
    // The marker is whatever follows the first "] ". For "[20,10,120,40] Street:45678&Ann" it is
    // "Street:45678&Ann"; a line without "] " gives an empty string.
    const qsizetype close = line.indexOf(QLatin1String("] "));
    return close < 0 ? QString() : line.mid(close + 2);
}

// The code of the codebook that the text names, or an error.
tw::Result<QString> codeInCodebook(const QString& dropDownText, const Codebook& codebook)
{
    // The marker composer holds the rules for a code's name.
    const CodingResult marker = composeNewMarker(dropDownText, 0, QStringLiteral("x"), QStringLiteral("K"));
    // The day, coder and key passed above only fill the marker so that it can be composed; only
    // its code part, taken by GetCodeInfo, is used.
    if (!marker.ok())
        return tw::Status::error(marker.error);
    const QString code = GetCodeInfo(marker.marker).code;
    const int item = codebook.indexOf(code);
    if (item < 0 || !codebook.item(item).isCode())
        return tw::Status::error(
            QCoreApplication::translate("CodingOps", "The code \"%1\" is not in the codebook.").arg(code));
    // Returns the codebook item's name rather than the looked-up code text, and refuses items that
    // exist but are not codes.
    return codebook.item(item).name;
}

// Runs one MMInfo edit of the cell's image in a store transaction.
tw::Result<AreaEdit> editAreas(const DocumentCell& cell, tw::supstore::SupStore& store,
    const std::function<tw::Result<AreaEdit>(QStringList lines)>& edit)
{
    const tw::Result<qint32> key = imageKeyOfCell(cell);
    if (!key)
        return key.status();
    if (!store.isOpen())
        return tw::Status::error(Texts::tr("%1: the project has no supplementary store for pictures.").arg(cell.name));
    std::optional<tw::Result<AreaEdit>> outcome;
    const tw::supstore::Status st
        = store.editImageInfo(*key, [&](const QString& info) -> tw::supstore::SupStore::EditOutcome {
              // The closure's result is kept outside the callback so that the caller gets the
              // edited lines and marker, not just the store's status. A failed edit refuses the
              // change with its message; a successful one is written back joined with CR LF.
              outcome.emplace(edit(mmInfoLines(info)));
              if (!*outcome)
                  return tw::supstore::SupStore::EditOutcome::refuse(outcome->message());
              return tw::supstore::SupStore::EditOutcome::change(joinLines((*outcome)->lines));
          });
    // A store failure is reported with the store's error text rather than the closure's result.
    if (!st)
        return tw::Status::error(st.error);
    return std::move(*outcome);
}

} // namespace

QString areaLine(const AreaRect& area, const QString& marker)
{
    // For area {20,10,120,40} and marker "Shop:1" this gives "[20,10,120,40] Shop:1", which
    // parseAreaRect reads back with the marker starting after the single space.
    return QStringLiteral("[%1,%2,%3,%4] ").arg(area.left).arg(area.top).arg(area.right).arg(area.bottom) + marker;
}

tw::Result<qint32> imageKeyOfCell(const DocumentCell& cell)
{
    if (!cell.table)
        return tw::Status::error(Texts::tr("%1: no case table is open.").arg(cell.name));
    if (!cell.table->isValidRecord(cell.record))
        return tw::Status::error(Texts::tr("%1: there is no case %2 (the table has %3).")
                                     .arg(cell.name)
                                     .arg(cell.record)
                                     .arg(cell.table->recordCount()));
    if (cell.field < 0 || cell.field >= cell.table->fieldCount() || !cell.table->field(cell.field).isImage())
        return tw::Status::error(Texts::tr("%1: not an image variable.").arg(cell.name));
    tw::dbf::Error err;
    const QByteArray value = cell.table->memo(cell.record, cell.field, &err);
    if (!err.ok())
        return tw::Status::error(cell.name + QStringLiteral(": ") + err.message);
    qint32 key = 0;
    // The memo bytes are read as Latin-1 and parsed as an image value. A value with no key number
    // is reported as a case holding no picture.
    if (!parseImageValue(QString::fromLatin1(value)).keyNumber(&key))
        return tw::Status::error(Texts::tr("%1: the case holds no picture.").arg(cell.name));
    return key;
}

tw::Result<AreaEdit> addAreaCoding(const DocumentCell& cell, tw::supstore::SupStore& store, const AreaRect& area,
    const QString& code, const Codebook& codebook, const AccessContext& who, int dayNumber, const QString& key)
{
    if (tw::Status s = canEdit(cell, who); !s)
        return s;
    if (who.coder.trimmed().isEmpty())
        return tw::Status::error(
            QCoreApplication::translate("CodingOps", "No coder name is set: a coding must name its coder."));
    // Corners may come in any order. After ordering, the area must be at least one pixel wide and
    // high, and start at non-negative coordinates.
    const AreaRect r = orderedRect(area);
    if (r.right - r.left < 1 || r.bottom - r.top < 1 || r.left < 0 || r.top < 0)
        return tw::Status::error(Texts::tr("Select an area of at least one pixel to code."));
    const tw::Result<QString> name = codeInCodebook(code, codebook);
    if (!name)
        return name.status();
    const CodingResult marker = composeNewMarker(*name, dayNumber, who.coder, key.isEmpty() ? MakeSegmentKey() : key);
    if (!marker.ok())
        return tw::Status::error(marker.error);
    // The log entry is written before the store edit is attempted.
    store.KeepLog(QStringLiteral("KMC"), QStringLiteral("<B>Code: </B>") + *name, cell.name, 7);
    return editAreas(cell, store, [&](QStringList lines) -> tw::Result<AreaEdit> {
        const ImageValue header = parseImageValue(lines.value(0));
        // The bounds check runs only when the header gives a positive width and height. The right
        // and bottom edges may equal the picture size, because areas exclude those edges.
        if (header.width > 0 && header.height > 0 && (r.right > header.width || r.bottom > header.height))
            return tw::Status::error(Texts::tr("The area [%1,%2,%3,%4] lies outside the picture (%5 x %6).")
                                         .arg(r.left)
                                         .arg(r.top)
                                         .arg(r.right)
                                         .arg(r.bottom)
                                         .arg(header.width)
                                         .arg(header.height));
        // A trailing empty line (a text ending in a line break) stays last.
        if (lines.size() > 1 && lines.last().isEmpty())
            lines.insert(lines.size() - 1, areaLine(r, marker.marker));
        else
            lines.append(areaLine(r, marker.marker));
        // The edit's marker is the new marker in full, so the caller can find the line again with
        // areaLineOf or GetLineNo.
        return AreaEdit { lines, marker.marker, {} };
    });
}

tw::Result<AreaEdit> removeAreaCoding(
    const DocumentCell& cell, tw::supstore::SupStore& store, const QString& marker, const AccessContext& who)
{
    if (tw::Status s = canEdit(cell, who, marker); !s)
        return s;
    if (!isCodingName(marker))
        return tw::Status::error(Texts::tr("Not a coding: %1").arg(marker));
    store.KeepLog(QStringLiteral("KRM"), QStringLiteral("<B>Code: </B>") + GetCodeInfo(marker).code, cell.name, 7);
    return editAreas(cell, store, [&](QStringList lines) -> tw::Result<AreaEdit> {
        // Only the first line holding the marker is removed; a later line with the same marker
        // stays.
        const int line = areaLineOf(lines, marker);
        if (line < 0)
            return tw::Status::error(Texts::tr("%1: no area is coded %2").arg(cell.name, marker));
        lines.removeAt(line);
        return AreaEdit { lines, marker, {} };
    });
}

tw::Result<AreaEdit> recodeAreaCoding(const DocumentCell& cell, tw::supstore::SupStore& store, const QString& marker,
    const QString& newCode, const Codebook& codebook, const AccessContext& who)
{
    if (tw::Status s = canEdit(cell, who, marker); !s)
        return s;
    if (!isCodingName(marker))
        return tw::Status::error(Texts::tr("Not a coding: %1").arg(marker));
    const tw::Result<QString> name = codeInCodebook(newCode, codebook);
    if (!name)
        return name.status();
    const QString oldCode = GetCodeInfo(marker).code;
    store.KeepLog(QStringLiteral("KRC"), oldCode + QStringLiteral(" -> ") + *name, cell.name, 7);
    return editAreas(cell, store, [&](QStringList lines) -> tw::Result<AreaEdit> {
        const int line = areaLineOf(lines, marker);
        if (line < 0)
            return tw::Status::error(Texts::tr("%1: no area is coded %2").arg(cell.name, marker));
        // Every "old:" in the line is replaced, not only the one in the marker. The marker
        // returned is then reread from the edited line, so it carries the new code.
        lines[line].replace(oldCode + u':', *name + u':');
        return AreaEdit { lines, markerOfLine(lines.at(line)), oldCode };
    });
}

} // namespace tw::coding
