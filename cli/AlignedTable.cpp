/*
 * Lays out rows of strings as left-aligned text columns two blanks apart, wrapping any cell longer
 * than kMaxColumnWidth onto continuation lines of its own column. wrapInto cuts a cell into views,
 * and writeRow lays out one row against known column widths. printAligned sizes the columns from
 * every row at once. AlignedTableWriter holds the header and up to `lookAhead` rows, fixes the
 * widths from them and from any minimums set so far, then streams each later row straight out. A
 * minimum width only counts if it is set before the widths are fixed.
 */
#include "AlignedTable.h"

#include <algorithm>
#include <span>
#include <vector>

namespace twcli {

namespace {

// The pieces of a cell `width` wide at most, as views of it (see wrapCell).
void wrapInto(QStringView text, int width, std::vector<QStringView>& pieces)
{
    pieces.clear();
    qsizetype at = 0;
    while (text.size() - at > width) {
        // Break after the last blank of the piece when it is in its second half.
        // (Only the piece itself is searched: the whole cell would make long cells quadratic.)
        qsizetype cut = width;
        // With width 60, a last blank at index 45 of the piece gives cut 46, so the blank ends
        // this piece; a last blank at index 20 (below 30) is ignored and the cut falls mid-word at
        // 60.
        const qsizetype blank = text.mid(at, width).lastIndexOf(QLatin1Char(' '));
        if (blank >= width / 2)
            cut = blank + 1;
        pieces.push_back(text.mid(at, cut));
        at += cut;
    }
    // The remainder is always pushed, so an empty cell yields one empty piece and every cell has
    // at least one.
    pieces.push_back(text.mid(at));
}

} // namespace

QStringList wrapCell(const QString& text, int width)
{
    std::vector<QStringView> views;
    wrapInto(text, width, views);
    QStringList pieces;
    for (QStringView v : views)
        pieces.append(v.toString());
    return pieces;
}

namespace {

// A column's width is its longest cell, capped at kMaxColumnWidth; rows may differ in length, and
// a column exists as soon as any row has a cell in it.
QList<int> columnWidths(const QList<QStringList>& rows)
{
    QList<int> widths;
    for (const QStringList& r : rows)
        for (int i = 0; i < r.size(); ++i) {
            if (widths.size() <= i)
                widths.append(0);
            widths[i] = std::max(widths[i], int(std::min<qsizetype>(r.at(i).size(), kMaxColumnWidth)));
        }
    return widths;
}

void writeRow(QTextStream& out, std::span<const QStringView> r, const QList<int>& widths)
{
    // The row's lines gather in one buffer, its cells' pieces as views: nothing is copied
    // but into that buffer.
    thread_local QString text;
    thread_local std::vector<std::vector<QStringView>> cells;
    text.resize(0);
    // The thread-local buffers are reused across rows; `cells` only grows, and wrapInto clears
    // each inner vector it fills.
    if (cells.size() < size_t(r.size()))
        cells.resize(size_t(r.size()));
    // Starting at 1 makes even an empty row write one line.
    size_t lines = 1;
    for (size_t i = 0; i < r.size(); ++i) {
        wrapInto(r[i], kMaxColumnWidth, cells[i]);
        lines = std::max(lines, cells[size_t(i)].size());
    }
    for (size_t ln = 0; ln < lines; ++ln) {
        const qsizetype lineStart = text.size();
        for (size_t i = 0; i < r.size(); ++i) {
            const std::vector<QStringView>& pieces = cells[i];
            // A cell with fewer pieces than the row has lines shows blank padding on the later
            // lines.
            const QStringView piece = ln < pieces.size() ? pieces[ln] : QStringView();
            text.append(piece);
            if (i + 1 < r.size())
                text.resize(text.size() + std::max<qsizetype>(0, widths.value(int(i)) - piece.size()) + 2, u' ');
        }
        // A continuation line without a piece in the last column carries no padding.
        if (ln > 0 && (r.empty() || ln >= cells[r.size() - 1].size() || cells[r.size() - 1][ln].isEmpty()))
            while (text.size() > lineStart && text.back() == u' ')
                text.chop(1);
        text.append(u'\n');
    }
    out << text;
}

void writeRow(QTextStream& out, const QStringList& r, const QList<int>& widths)
{
    thread_local std::vector<QStringView> views;
    // Each QString of the row is taken as a view, so the strings themselves are not copied.
    views.assign(r.begin(), r.end());
    writeRow(out, views, widths);
}

} // namespace

void printAligned(QTextStream& out, const QList<QStringList>& rows)
{
    const QList<int> widths = columnWidths(rows);
    for (const QStringList& r : rows)
        writeRow(out, r, widths);
}

AlignedTableWriter::AlignedTableWriter(QTextStream& out, const QStringList& header, int lookAhead)
    : m_out(out)
    , m_lookAhead(std::max(lookAhead, 0))
{
    // The header is held as the first row, so it counts toward the column widths.
    m_held.append(header);
}

void AlignedTableWriter::add(QStringList row)
{
    if (m_fixed) {
        write(row);
        return;
    }
    m_held.append(std::move(row));
    // m_held includes the header, so with lookAhead 1000 the widths are fixed when the header and
    // 1000 rows are held; with lookAhead 0 the first row fixes them.
    if (m_held.size() > m_lookAhead)
        fixWidths();
}

void AlignedTableWriter::addViews(std::span<const QStringView> row)
{
    // Until the widths are fixed the row is held past this call, so the views must be copied into
    // strings.
    if (!m_fixed) {
        QStringList copy;
        for (QStringView v : row)
            copy.append(v.toString());
        add(std::move(copy));
        return;
    }
    writeRow(m_out, row, m_widths);
}

void AlignedTableWriter::setMinimumWidth(int column, int width)
{
    if (column < 0)
        return;
    while (m_minimum.size() <= column)
        m_minimum.append(0);
    // The minimum is capped like every column, and a later call may lower it, unlike widenTo.
    m_minimum[column] = std::min(width, kMaxColumnWidth);
}

void AlignedTableWriter::widenTo(int column, int width)
{
    // Only raises the minimum: a width at or below the current one is ignored.
    if (column >= 0 && (column >= m_minimum.size() || m_minimum[column] < width))
        setMinimumWidth(column, width);
}

void AlignedTableWriter::fixWidths()
{
    // Minimums raise the widths measured from the held rows; minimums set after this point never
    // reach m_widths.
    m_widths = columnWidths(m_held);
    for (int i = 0; i < m_minimum.size(); ++i) {
        if (m_widths.size() <= i)
            m_widths.append(0);
        m_widths[i] = std::max(m_widths[i], m_minimum[i]);
    }
    m_fixed = true;
    for (const QStringList& r : std::as_const(m_held))
        write(r);
    m_held.clear();
}

void AlignedTableWriter::write(const QStringList& row)
{
    writeRow(m_out, row, m_widths);
}

void AlignedTableWriter::finish()
{
    // Flushes the held rows when the look-ahead was never filled, such as a header and five rows;
    // once the widths are fixed, rows are already out and nothing is left to do.
    if (!m_fixed)
        fixWidths();
}

} // namespace twcli
