#pragma once

#include "platform/text/Progress.h"
#include "platform/text/Result.h"
#include "platform/zip/ReaderArchive.h"
#include "store/exchange/Qdpx.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

// Import of a REFI-QDA exchange file (.qdpx) into a new project.
//
//   importQdpx("/home/u/Study.qdpx", "/home/u/Projects/Study", {}, progress)
//     -> /home/u/Projects/Study/Study.wpj (+ .dbf .FPT .STR .VLB .SUP): one case per Case (sources that
//        no case names get a case each), one document variable per text source of a case (TEXT1, TEXT2,
//        ... or the variable named by a "Document variable: " description), one image variable per picture
//        (PICTURE1, ...), the codebook from the Code tree, variables and value labels, codings as bookmarks
//        in RTF documents and as area lines of the pictures, comments from the notes of each coding.
//
// A file written by our own export is restored exactly from its "Tallyweave project settings" note
// (field types, dictionary, codebook lines, coder colours, options, filter, saved queries).
//
// Safety: the archive is unpacked into a private temporary folder with the archive checks of
// ReaderArchive.h (no absolute or ".." member names, no links, bounded sizes); the XML may not hold a
// document type declaration (so no external entities and no entity expansion); nesting is bounded;
// member names that leave the sources folder and references to unknown sources, variables or notes
// refuse the import. The project
// is written into a temporary folder beside the target and renamed into place at the end, so a refused
// or failed import leaves nothing behind. The target must be a new or empty folder.
//
// Audio, video and PDF sources, graphs, sources whose file is external, missing or unreadable,
// selections outside their text or of an unknown code, and whatever else has no place in a project
// are each listed in ImportResult::skipped and left out; the rest is imported. Sets of sources become
// logical variables (SET_...); descriptions and notes of sources, and described selections without a
// coding, go to the memo variable SRC_NOTES; a selection's description joins its coding's comment.
// A marker our own export wrote comes back in the form it was read.
namespace tw::exchange {

// Archive bounds of an import: the total size of ReaderArchive.h, members of at most 256 MB and at
// most 65,536 members.
tw::zip::ExtractLimits defaultImportLimits();

struct ImportOptions {
    QString coderName; // titles the new supplementary store
    tw::zip::ExtractLimits limits = defaultImportLimits(); // bounds of the unpacked archive
    QString tempFolder; // where the archive is unpacked; empty: the system's temporary folder
    // Largest text source or note file read (larger ones are skipped): the text, the positions of
    // its characters and its document are held at once, about twelve times these bytes.
    qint64 maxTextBytes = qint64(64) << 20;
};

struct ImportResult {
    QString projectFile; // the new project's settings file (.wpj)
    ExchangeFigures figures;
    QStringList skipped; // parts of the file left out, one line each (twv exits 4 when there are any)
    QStringList messages; // names that had to change and where parts were kept, one line each
};

// The name of the system temporary folder's folders an import unpacks into, followed by the
// process id: "tw-qdpx-<pid>-XXXXXX" (sweepStaleFolders removes those of killed runs).
inline constexpr char kUnpackPrefix[] = "tw-qdpx-";

// Checks and reads project.qde alone (no files written); the error text when it is refused.
// Used by the import and by the fuzz target.
tw::Status checkProjectXml(QByteArrayView xml);

tw::Result<ImportResult> importQdpx(
    const QString& qdpxPath, const QString& targetFolder, const ImportOptions& options, tw::Progress& progress);

// The folder a window proposes for importing qdpxPath: a new folder named after the file in
// projectsFolder (with " 2", " 3", ... when that name is taken).
QString proposedImportFolder(const QString& qdpxPath, const QString& projectsFolder);

} // namespace tw::exchange
