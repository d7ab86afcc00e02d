#pragma once

#include "coding/AreaGeometry.h"
#include "coding/CodingOps.h"
#include "platform/text/Result.h"

#include <QString>
#include <QStringList>

namespace tw::supstore {
class SupStore;
}

// Coding, uncoding and recoding areas of an image document. Each operation goes through the
// edit rule (canEdit: reader archives, read-only variables, the coder's visibility) and then
// rewrites the image's MMInfo in one store transaction (SupStore::editImageInfo), so a stop at
// any instant leaves the old or the new text.
//
//   DocumentCell cell = documentCellOf(project, 3, photoField);
//   addAreaCoding(cell, store, {120, 40, 20, 10}, "Places\\Shop", codebook, {rights, "Ann"})
//     -> line "[20,10,120,40] Shop:45678&Ann%Xy3...\u00A6" appended after the last line
//   removeAreaCoding(cell, store, "Shop:45678&Ann%Xy3...\u00A6", {rights, "Ann"})
//     -> the first line holding that marker is gone
//   recodeAreaCoding(cell, store, "Shop:45678&Ann%Xy3...\u00A6", "Street", codebook, {rights, "Ann"})
//     -> in that line every "Shop:" becomes "Street:"; the edit's marker is the new one
namespace tw::coding {

class Codebook;

struct AreaEdit {
    QStringList lines; // the image's MMInfo lines as stored
    QString marker; // the marker added, removed, or the recoded one as it now reads
    QString oldCode; // recoding: the code before
};

// The image key of a cell holding an image document value; an error naming the cell when the
// variable is not an image variable or the value names no image.
tw::Result<qint32> imageKeyOfCell(const DocumentCell& cell);

// Codes the area (corners in any order; at least one pixel wide and high) with the code named
// by a drop-down text (the part after its last "\"), for the current coder and today's date.
tw::Result<AreaEdit> addAreaCoding(const DocumentCell& cell, tw::supstore::SupStore& store, const AreaRect& area,
    const QString& code, const Codebook& codebook, const AccessContext& who, int dayNumber = todayDayNumber(),
    const QString& key = QString());

// Deletes the first area line that holds the marker.
tw::Result<AreaEdit> removeAreaCoding(
    const DocumentCell& cell, tw::supstore::SupStore& store, const QString& marker, const AccessContext& who);

// In the first area line that holds the marker, every "old code:" becomes "new code:".
tw::Result<AreaEdit> recodeAreaCoding(const DocumentCell& cell, tw::supstore::SupStore& store, const QString& marker,
    const QString& newCode, const Codebook& codebook, const AccessContext& who);

// The area line of a new coding: "[" left "," top "," right "," bottom "] " marker.
QString areaLine(const AreaRect& area, const QString& marker);

} // namespace tw::coding
