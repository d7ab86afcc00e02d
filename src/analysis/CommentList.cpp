/*
 * Builds the comment list: listComments walks the given cases through walkCodings and keeps every
 * walked coding whose comment is not empty as one CommentRow. Text documents keep their coded text
 * cleaned by commentText; image documents get a thumbnail of the coded area. commentHeaders,
 * commentCells and commentRecordInfo give the grid's headers, cells and hidden key, and
 * commentGrid puts them together into a GridModel. The picture of an image document is loaded at
 * most once per walked document.
 */
#include "analysis/CommentList.h"

#include "coding/CodingWalk.h"
#include "platform/dbf/DbfTable.h"
#include "store/Project.h"

#include <QCoreApplication>

namespace tw::analysis {

namespace {

// tr() for the texts of this file, in the context their translations are kept under.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CommentList)
};

// The document value of an image variable of a case (its first TAB field is the image key).
QString imageValue(const tw::store::Project& project, int caseNumber, int field)
{
    return QString::fromLatin1(project.table()->memo(caseNumber, field));
}

} // namespace

// Control characters and the Unicode line and paragraph separators become spaces first, so a
// multi-line coded text shows on one line. Only plain spaces are then trimmed at both ends, so
// "\tHi\n" gives "Hi".
QString commentText(const QString& codedText)
{
    QString t = codedText;
    for (QChar& c : t)
        if (c.category() == QChar::Other_Control || c == QChar(0x2028) || c == QChar(0x2029))
            c = u' ';
    qsizetype from = 0;
    qsizetype to = t.size();
    while (from < to && t.at(from) == u' ')
        ++from;
    while (to > from && t.at(to - 1) == u' ')
        --to;
    return t.mid(from, to - from);
}

tw::Result<CommentListResult> listComments(const tw::store::Project& project, const std::vector<int>& cases,
    const CommentListOptions& options, tw::Progress& progress)
{
    // Refused before the walk, because imageValue reads project.table() without checking it.
    if (!project.isOpen() || !project.table())
        return tw::Result<CommentListResult>::error(Texts::tr("No project is open."));
    tw::coding::CodingWalkOptions walk;
    walk.access = options.access;
    CommentListResult result;
    const tw::Result<tw::coding::CodingWalkSummary> r
        = tw::coding::walkCodings(project, cases, walk, progress, [&](const tw::coding::WalkedDocument& d) {
              tw::coding::LoadedPicture picture;
              // Set after the first load attempt, so a failed load is not tried again for later
              // commented areas of the same document.
              bool pictureRead = false;
              for (const tw::coding::Coding& c : d.codings.codings) {
                  if (c.info.comment.isEmpty())
                      continue;
                  CommentRow row;
                  row.caseNumber = d.caseNumber;
                  row.variable = d.variable;
                  row.marker = c.marker;
                  // Only "\r\n" pairs become "\n"; a lone "\r" is kept.
                  row.comment = QString(c.info.comment).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
                  // Without a describe callback the case cell falls back to the case number.
                  row.caseText = options.describe ? options.describe(d.caseNumber) : QString::number(d.caseNumber);
                  row.code = c.info.code;
                  row.coder = c.info.coder;
                  row.date = c.info.date;
                  row.image = d.image;
                  if (!d.image) {
                      row.text = commentText(c.text);
                  } else if (options.pictures && project.supStore()) {
                      // The picture is read once per document, for its first commented area.
                      if (!pictureRead) {
                          picture = tw::coding::loadPicture(
                              *project.supStore(), imageValue(project, d.caseNumber, d.field), options.limits);
                          pictureRead = true;
                      }
                      if (picture.state == tw::coding::LoadedPicture::Shown)
                          row.picture = tw::coding::areaThumbnail(picture.picture,
                              tw::coding::AreaRect { c.left, c.top, c.right, c.bottom }, kCommentPictureLimit);
                      // When no picture was shown, row.picture stays a null image and this records
                      // its size, which commentCells writes as "[image 0x0]".
                      row.pictureSize = row.picture.size();
                  }
                  result.rows.append(row);
              }
              // Returning true lets the walk go on to the next document.
              return true;
          });
    if (!r)
        return tw::Result<CommentListResult>::error(r.message());
    // Unreadable documents and the stop state come straight from the walk summary.
    result.damaged = r->damaged;
    result.stopped = r->stopped;
    return result;
}

QStringList commentHeaders()
{
    return { Texts::tr("Comment"), Texts::tr("Case"), Texts::tr("Code"), Texts::tr("Coder"), Texts::tr("Date"),
        Texts::tr("Text"), Texts::tr("Variable") };
}

QString commentRecordInfo(const CommentRow& row)
{
    // A case 4 coding on INTERVIEW with marker M gives "4\tINTERVIEW\tM".
    return QString::number(row.caseNumber) + u'\t' + row.variable + u'\t' + row.marker;
}

QStringList commentCells(const CommentRow& row)
{
    // An image row shows its picture size, such as "[image 200x150]", where a text row shows the
    // coded text.
    const QString text = !row.image
        ? row.text
        : QStringLiteral("[image %1x%2]").arg(row.pictureSize.width()).arg(row.pictureSize.height());
    return { row.comment, row.caseText, row.code, row.coder, row.date, text, row.variable };
}

GridModel commentGrid(const CommentListResult& result)
{
    GridModel g;
    g.headers = commentHeaders();
    for (const CommentRow& row : result.rows) {
        g.rows.append(commentCells(row));
        g.keys.append(commentRecordInfo(row));
    }
    return g;
}

QString commentListCaption(qsizetype count)
{
    // Counts 0 and 1 take the singular, so commentListCaption(0) gives "Comment list (0 comment)".
    return (count < 2 ? Texts::tr("Comment list (%1 comment)") : Texts::tr("Comment list (%1 comments)")).arg(count);
}

} // namespace tw::analysis
