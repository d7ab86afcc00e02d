#pragma once

#include <QList>
#include <QStringList>
#include <QTextStream>

#include <span>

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

// Rows a streamed table reads ahead to size its columns.
inline constexpr int kAlignLookAhead = 1000;

// The same table written while its rows are still being found: the column widths come from
// the header and the rows of a bounded look-ahead (the first `lookAhead` rows), which are held
// until then; later rows go out at once. A later cell wider than its column (up to the cap)
// pushes the rest of its line to the right; past the cap it wraps as above.
//
//   AlignedTableWriter table(out, {"CASE", "CODE"});
//   for (...) table.add({QString::number(c), code});
//   table.finish();
class AlignedTableWriter {
public:
    AlignedTableWriter(QTextStream& out, const QStringList& header, int lookAhead = kAlignLookAhead);
    // A column at least this wide, for widths the caller knows beforehand (the widest case
    // number, say) that the look-ahead may not reach.
    void setMinimumWidth(int column, int width);
    // Makes the column at least `width` wide (capped as every column is).
    void widenTo(int column, int width);
    void add(QStringList row);
    // A row as views, written without a copy once the widths are fixed (with no look-ahead
    // and every width set beforehand, from the first row on).
    void addViews(std::span<const QStringView> row);
    void finish();

private:
    void fixWidths();
    void write(const QStringList& row);
    QTextStream& m_out;
    int m_lookAhead;
    QList<QStringList> m_held; // the header and the look-ahead rows, until the widths are fixed
    QList<int> m_widths;
    QList<int> m_minimum;
    bool m_fixed = false;
};

} // namespace twcli
