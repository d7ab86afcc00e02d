#pragma once

#include "platform/text/Progress.h"
#include "platform/text/Result.h"
#include "platform/zip/ReaderArchive.h"
#include "store/exchange/Qdpx.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tw::store {
class Project;
}

// Export of an open project in the REFI-QDA exchange format (.qdpx).
//
// What goes where:
//   coders (of every coding and of the coder colours)  -> Users/User
//   codebook tree                                       -> CodeBook: nested Code, categories isCodable="false",
//                                                          colour "#RRGGBB", the code description
//   hidden code, grouped code, virtual group, shortcut  -> a Note "Code settings: NAME" referenced by the Code
//   codes used by codings but missing in the codebook   -> Codes under "Codes not in the codebook"
//   variables (not documents or images)                 -> Variables/Variable; labelled numbers as Text with
//                                                          the labels listed in the Description
//   cases                                               -> Cases/Case (name = case descriptor) with VariableValue
//                                                          and SourceRef to its documents
//   text document                                       -> TextSource, "Sources/GUID.txt": the plain text our
//                                                          reader shows, UTF-8
//   image document                                      -> PictureSource, "Sources/GUID.png" (or .jpg as stored)
//   text coding                                         -> PlainTextSelection (code points) + Coding
//   image area coding                                   -> PictureSelection (left, top, right, bottom) + Coding
//   coding comment                                      -> Note referenced by its Coding
//   stored case filter                                  -> Note "Case filter" + Set of the filtered cases' sources
//   saved queries                                       -> one Note "Saved query: NAME" each
//   project description ("File desc")                   -> Project/Description
//   everything else of the project's settings           -> Note "Tallyweave project settings" (readable text;
//                                                          its Description holds the same as JSON for the import)
// Codings of every coder are exported, whatever the current coder may see. GUIDs are derived from
// the project's name and each item's place, and the order is fixed, so the same project gives the
// same archive bytes.
namespace tw::exchange {

struct ExportResult {
    ExchangeFigures figures;
    QStringList messages; // documents or pictures that could not be read (each exported as far as it could)
};

// The archive's members in memory: project.qde first, then the sources.
struct QdpxContent {
    QByteArray projectXml;
    QList<tw::zip::ArchiveEntry> members; // project.qde and Sources/...
    ExportResult result;
};

// Builds the archive content of an open project. Fails only when the walk was cancelled.
tw::Result<QdpxContent> buildQdpx(tw::store::Project& project, tw::Progress& progress);

// Writes the project to qdpxPath (through a temporary file beside it, renamed at the end).
tw::Result<ExportResult> exportQdpx(tw::store::Project& project, const QString& qdpxPath, tw::Progress& progress);

} // namespace tw::exchange
