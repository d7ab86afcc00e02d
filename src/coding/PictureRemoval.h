#pragma once

#include "platform/text/Progress.h"
#include "platform/text/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace tw::store {
class Project;
}

// Removing every embedded picture from the rich-text documents of a project ("remove all
// graphics", Ctrl+Alt+G; `twv remove-pictures`). Image variables are not touched and the case
// filter does not apply: every live case is visited.
//
// A document is stored again only when it held pictures, and only after the edit was checked:
// its text without the picture characters (U+FFFC) must be unchanged and every coding must
// still cover the same text. The store is the crash-safe memo write.
//
//   PictureRemovalResult r = *removeAllPictures(project, progress);
//   r.documentsChanged, r.picturesRemoved;   // what was done
//   r.problems;                              // "case 4, INTERVIEW: ..." documents left as they were
//
// A project opened from a reader archive is refused as a whole (the edit rule of CodingOps).
namespace tw::coding {

// One document's picture removal, checked. Error: the document is not RTF or the edit would
// change its text or its codings.
struct DocumentPictureRemoval {
    QByteArray rtf; // the edited document
    int pictures = 0; // pictures removed (0: rtf is the input, nothing to store)
};
tw::Result<DocumentPictureRemoval> removeDocumentPictures(QByteArrayView rtf);

struct PictureRemovalResult {
    int casesVisited = 0;
    int documentsChanged = 0;
    int picturesRemoved = 0;
    QList<QPair<int, int>> changedDocuments; // (case, field) of each document stored anew
    QStringList skippedVariables; // read-only document variables, left as they are
    QStringList problems; // documents that could not be read, edited or stored
    bool stopped = false; // the progress asked to stop
    // One line for the user: "12 pictures removed from 3 documents."
    QString summary() const;
};

// Walks every live case and every rich-text document variable. Refused (nothing written)
// for a reader archive or a project without an open table.
tw::Result<PictureRemovalResult> removeAllPictures(tw::store::Project& project, tw::Progress& progress);

} // namespace tw::coding
