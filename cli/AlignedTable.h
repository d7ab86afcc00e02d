#pragma once

#include <QList>
#include <QStringList>
#include <QTextStream>

// The aligned text form of every grid `twv` prints: left-aligned columns separated by two
// blanks. A column is at most kMaxColumnWidth characters wide; a longer cell wraps onto
// continuation lines of its own column (at a blank where one is near, else mid-word), so
// nothing is cut and one huge cell cannot widen every line of the output.
//
//   printAligned(out, {{"CASE", "COMMENT"}, {"1", "a comment of 130 characters ..."}})
//     CASE  COMMENT
//     1     a comment of 130 characters, the first sixty of them here
//           the next sixty on a continuation line ...
namespace twcli {

inline constexpr int kMaxColumnWidth = 60;

// The pieces a cell is shown in, each at most `width` characters.
QStringList wrapCell(const QString& text, int width = kMaxColumnWidth);

void printAligned(QTextStream& out, const QList<QStringList>& rows);

} // namespace twcli
