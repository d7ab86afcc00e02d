#include "AlignedTable.h"

#include <algorithm>

namespace twcli {

QStringList wrapCell(const QString& text, int width)
{
    if (text.size() <= width)
        return { text };
    QStringList pieces;
    qsizetype at = 0;
    while (text.size() - at > width) {
        // Break after the last blank of the piece when it is in its second half.
        // (Only the piece itself is searched: the whole cell would make long cells quadratic.)
        qsizetype cut = width;
        const qsizetype blank = QStringView(text).mid(at, width).lastIndexOf(QLatin1Char(' '));
        if (blank >= width / 2)
            cut = blank + 1;
        pieces.append(text.mid(at, cut));
        at += cut;
    }
    pieces.append(text.mid(at));
    return pieces;
}

namespace {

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

void writeRow(QTextStream& out, const QStringList& r, const QList<int>& widths)
{
    // One line when no cell needs wrapping.
    if (std::all_of(r.begin(), r.end(), [](const QString& c) { return c.size() <= kMaxColumnWidth; })) {
        QString line;
        for (int i = 0; i < r.size(); ++i) {
            line += r.at(i);
            if (i + 1 < r.size())
                line.resize(std::max(line.size(), line.size() - r.at(i).size() + widths.value(i)) + 2, u' ');
        }
        out << line << "\n";
        return;
    }
    QList<QStringList> cells;
    qsizetype lines = 1;
    for (const QString& cell : r) {
        cells.append(wrapCell(cell));
        lines = std::max(lines, cells.last().size());
    }
    for (qsizetype ln = 0; ln < lines; ++ln) {
        QString line;
        for (int i = 0; i < cells.size(); ++i) {
            const QString piece = cells.at(i).value(ln);
            if (i + 1 < cells.size())
                line += piece.leftJustified(widths.value(i)) + QStringLiteral("  ");
            else
                line += piece;
        }
        // A continuation line without a piece in the last column carries no padding.
        if (ln > 0 && cells.last().value(ln).isEmpty())
            while (line.endsWith(QLatin1Char(' ')))
                line.chop(1);
        out << line << "\n";
    }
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
    m_held.append(header);
}

void AlignedTableWriter::add(QStringList row)
{
    if (m_fixed) {
        write(row);
        return;
    }
    m_held.append(std::move(row));
    if (m_held.size() > m_lookAhead)
        fixWidths();
}

void AlignedTableWriter::setMinimumWidth(int column, int width)
{
    if (column < 0)
        return;
    while (m_minimum.size() <= column)
        m_minimum.append(0);
    m_minimum[column] = std::min(width, kMaxColumnWidth);
}

void AlignedTableWriter::widenTo(int column, int width)
{
    if (column >= 0 && (column >= m_minimum.size() || m_minimum[column] < width))
        setMinimumWidth(column, width);
}

void AlignedTableWriter::fixWidths()
{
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
    if (!m_fixed)
        fixWidths();
}

} // namespace twcli
