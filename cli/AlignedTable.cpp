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

void printAligned(QTextStream& out, const QList<QStringList>& rows)
{
    QList<int> widths;
    for (const QStringList& r : rows)
        for (int i = 0; i < r.size(); ++i) {
            if (widths.size() <= i)
                widths.append(0);
            widths[i] = std::max(widths[i], int(std::min<qsizetype>(r.at(i).size(), kMaxColumnWidth)));
        }
    for (const QStringList& r : rows) {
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
                    line += piece.leftJustified(widths.at(i)) + QStringLiteral("  ");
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
}

} // namespace twcli
