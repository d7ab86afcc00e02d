/*
 * Removes embedded pictures from RTF documents and, across a project, from every rich-text
 * document variable of every live case. A document is written back only after a verified edit.
 * removeDocumentPictures does the per-document work: a cheap byte scan, a parse, the edit, and a
 * second parse that must show no pictures and the same text and codings. removeAllPictures checks
 * edit rights first for the project and then per variable, and walks the records under a progress
 * that can stop it. It collects counts, changed cells and problems in the result instead of
 * failing on one bad document.
 */
#include "coding/PictureRemoval.h"

#include "coding/CodingOps.h"
#include "platform/dbf/DbfTable.h"
#include "platform/rtf/RtfEdit.h"
#include "platform/rtf/RtfReader.h"
#include "store/Project.h"

#include <QCoreApplication>

namespace tw::coding {

namespace {

// tr() for the texts of this file, in the context their translations are kept under.
struct Texts {
    // Gives tr() the context "PictureRemoval", the same context summary() passes to translate, so
    // all of this file's texts share one translation context.
    Q_DECLARE_TR_FUNCTIONS(PictureRemoval)
};

// Picture objects leave an object character in the text. Dropping it lets the texts from before
// and after the edit be compared.
QString withoutObjects(QStringView text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c != QChar(tw::rtf::kObjectChar))
            out.append(c);
    return out;
}

QString spanned(const tw::rtf::Document& d, const tw::rtf::Bookmark& b)
{
    // An end before the start is read as an empty span instead of a negative length.
    return withoutObjects(QStringView(d.text).mid(b.start, std::max<qsizetype>(0, b.end - b.start)));
}

// The edit kept the text (pictures aside) and every bookmark over the same text.
bool sameTextAndCodings(const tw::rtf::Document& before, const tw::rtf::Document& after)
{
    // Bookmarks are matched by name below, so the equal count is what stops the edit from adding
    // extra ones.
    if (withoutObjects(before.text) != withoutObjects(after.text) || before.bookmarks.size() != after.bookmarks.size())
        return false;
    for (const tw::rtf::Bookmark& b : before.bookmarks) {
        const tw::rtf::Bookmark* a = after.findBookmark(b.name);
        // The check fails when a bookmark vanished, changed between closed and open, or covers
        // different text.
        if (!a || a->closed != b.closed || spanned(after, *a) != spanned(before, b))
            return false;
    }
    return true;
}

// Pictures are groups opened by one of these control words; a document without any of them
// needs no parsing.
bool mayHoldPictures(QByteArrayView rtf)
{
    // A byte search without parsing: a hit is only a hint, and the parse decides.
    return rtf.contains("\\pict") || rtf.contains("\\object") || rtf.contains("\\shp");
}

} // namespace

tw::Result<DocumentPictureRemoval> removeDocumentPictures(QByteArrayView rtf)
{
    if (!tw::rtf::looksLikeRtf(rtf))
        return tw::Status::error(Texts::tr("the document is empty or not RTF"));
    DocumentPictureRemoval out;
    // With none of the words, the input comes back as it is with pictures 0, so the caller stores
    // nothing.
    if (!mayHoldPictures(rtf)) {
        out.rtf = rtf.toByteArray();
        return out;
    }
    const tw::rtf::ReadResult before = tw::rtf::readRtf(rtf);
    if (!before.ok())
        return tw::Status::error(before.error);
    // The parse found no pictures, so the same no-op result is returned without editing.
    if (before.document.pictures.isEmpty()) {
        out.rtf = rtf.toByteArray();
        return out;
    }
    const tw::rtf::EditResult edit = tw::rtf::removePictures(rtf);
    if (!edit.ok())
        return tw::Status::error(edit.error);
    const tw::rtf::ReadResult after = tw::rtf::readRtf(edit.rtf);
    // The re-parse must succeed, show no pictures left and match the original text and codings.
    // Otherwise the edit is discarded and the document stays as it was.
    if (!after.ok() || !after.document.pictures.isEmpty() || !sameTextAndCodings(before.document, after.document))
        return tw::Status::error(Texts::tr("its pictures cannot be removed without changing its text or codings"));
    out.rtf = edit.rtf;
    // The count comes from the first parse; the check above proved every one of those pictures is
    // gone.
    out.pictures = int(before.document.pictures.size());
    return out;
}

QString PictureRemovalResult::summary() const
{
    return QCoreApplication::translate("PictureRemoval", "%n picture(s) removed from", nullptr, picturesRemoved)
        + QLatin1Char(' ')
        + QCoreApplication::translate("PictureRemoval", "%n document(s).", nullptr, documentsChanged);
}

tw::Result<PictureRemovalResult> removeAllPictures(tw::store::Project& project, tw::Progress& progress)
{
    tw::dbf::DbfTable* table = project.table();
    if (!project.isOpen() || !table)
        return tw::Status::error(Texts::tr("No project is open."));
    // A cell with only the archive path checks the project-wide edit rule before anything is read,
    // so a refused project writes nothing.
    DocumentCell archive;
    archive.archivePath = project.archivePath();
    if (tw::Status s = canEdit(archive, { project.rights(), QString() }); !s)
        return s;

    // The rich-text document variables that may be changed.
    QList<int> fields;
    PictureRemovalResult result;
    for (const QString& name : project.documentVariables()) {
        const int field = table->fieldIndex(name);
        if (field < 0 || !table->field(field).isDocument())
            continue;
        // Editability is judged once per variable, on the cell of record 1. Variables that fail
        // are listed and never touched.
        const DocumentCell cell = documentCellOf(project, 1, field);
        if (!canEdit(cell, { project.rights(), QString() }))
            result.skippedVariables << name;
        else
            fields << field;
    }

    const int count = table->recordCount();
    progress.start(Texts::tr("Removing pictures"), count);
    for (int recno = 1; recno <= count; ++recno) {
        // Progress is reported before each record. A false answer stops at once, and documents
        // already stored stay changed.
        if (!progress.update(recno - 1)) {
            result.stopped = true;
            break;
        }
        // Deleted records are not counted in casesVisited.
        if (table->isDeleted(recno))
            continue;
        ++result.casesVisited;
        for (int field : std::as_const(fields)) {
            const DocumentCell cell = documentCellOf(project, recno, field);
            tw::dbf::Error err;
            const QByteArray rtf = table->memo(recno, field, &err);
            // A read error is recorded with the cell's name, and the next document is tried.
            if (!err.ok()) {
                result.problems << cell.name + QStringLiteral(": ") + err.message;
                continue;
            }
            if (!tw::rtf::looksLikeRtf(rtf))
                continue; // empty, or plain text: no pictures
            const tw::Result<DocumentPictureRemoval> edited = removeDocumentPictures(rtf);
            if (!edited) {
                result.problems << cell.name + QStringLiteral(": ") + edited.message();
                continue;
            }
            // No pictures means nothing is stored and nothing is counted.
            if (edited->pictures == 0)
                continue;
            // storeDocument reports a failure as a non-empty message, which is used as the problem
            // line.
            if (const QString e = storeDocument(cell, edited->rtf); !e.isEmpty()) {
                result.problems << e;
                continue;
            }
            ++result.documentsChanged;
            result.changedDocuments.append({ recno, field });
            result.picturesRemoved += edited->pictures;
        }
    }
    // The final step reaches the full count only for a completed walk; end() is called either way.
    if (!result.stopped)
        progress.update(count);
    progress.end();
    return result;
}

} // namespace tw::coding
