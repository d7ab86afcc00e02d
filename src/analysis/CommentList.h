#pragma once

#include "analysis/GridExport.h"
#include "coding/CodingEnumerator.h"
#include "coding/ImageDocument.h"
#include "platform/text/Progress.h"
#include "platform/text/Result.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

namespace tw::store {
class Project;
}

// The comment list: every coding the reader may see that carries a comment, over the given
// cases in case-list order and every document and image variable, one row each. The window
// ("Comment list") and `twv comments` show the same grid:
//
//   tw::analysis::CommentListOptions o;
//   o.access = {project.rights(), coderName};
//   o.describe = [&](int n) { return caseList.GetDesc(n).trimmed(); };
//   auto r = tw::analysis::listComments(project, cases, o, progress);
//   tw::analysis::GridModel grid = tw::analysis::commentGrid(*r);
//   // headers {"Comment", "Case", "Code", "Coder", "Date", "Text", "Variable"}
//   // rows    {"Check again", "Case 4 - Ann", "Anger", "Ann", "01/02/2024", "I was so angry", "INTERVIEW"}
//   // keys    {"4\tINTERVIEW\tAnger:45322&Ann%KEY...\u00A6"}    (RecordInfo: case, variable, marker)
//   tw::analysis::commentListCaption(1) == "Comment list (1 comment)"
//
// A coding whose comment is empty is not listed; a comment of line breaks only is. Image rows
// carry a picture of the area scaled to at most 200 pixels; their text cell is
// "[image WxH]" (the picture's size).
namespace tw::analysis {

struct CommentRow {
    int caseNumber = 0;
    QString variable; // the document variable's name
    QString marker; // the coding's marker name
    QString comment; // line breaks as "\n"
    QString caseText; // the case's description
    QString code;
    QString coder;
    QString date; // the date text (short date format)
    QString text; // text documents: the coded text, control characters as spaces, trimmed
    bool image = false;
    QImage picture; // image documents: the area, at most 200 pixels (null when unreadable)
    QSize pictureSize; // its size, also when pictures are not made
};

struct CommentListOptions {
    tw::coding::AccessContext access;
    // The case description of a case (the case list's descriptor).
    std::function<QString(int caseNumber)> describe;
    bool pictures = true; // make the image areas' pictures
    tw::coding::ImageLimits limits;
};

struct CommentListResult {
    QList<CommentRow> rows;
    QStringList damaged; // documents that could not be read
    bool stopped = false;
};

// The longest side of an image area's picture.
inline constexpr int kCommentPictureLimit = 200;

// Walks the cases (numbers in case-list order). Progress: one step per case.
tw::Result<CommentListResult> listComments(const tw::store::Project& project, const std::vector<int>& cases,
    const CommentListOptions& options, tw::Progress& progress);

// The grid's headers (the hidden RecordInfo column is the key, not a header).
QStringList commentHeaders();
// The grid of a result: seven cells a row, RecordInfo as the key.
GridModel commentGrid(const CommentListResult& result);
// The cells of one row.
QStringList commentCells(const CommentRow& row);
// "case TAB variable TAB marker".
QString commentRecordInfo(const CommentRow& row);
// The window's caption after a fill: "Comment list (N comment)" below 2, "... comments)" else.
QString commentListCaption(qsizetype count);
// A coded text as the list shows it: control characters as spaces, spaces trimmed at both ends.
QString commentText(const QString& codedText);

} // namespace tw::analysis
