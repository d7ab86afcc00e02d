/*
 * Copies an item model's display text into a GridModel (headers, rows, an optional key per row and
 * hidden columns) and fills a QTableWidget back from one. The key column is left out of the
 * headers and rows, so every column position in a GridModel is counted without it.
 */
#include "widgets/GridModelFromView.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>
#include <QTableWidget>

namespace tw::analysis {

GridModel gridModelFromItemModel(const QAbstractItemModel& model, int keyColumn)
{
    GridModel g;
    const int columns = model.columnCount();
    QList<int> shown;
    for (int c = 0; c < columns; ++c) {
        // A keyColumn of -1 matches no column, so every column is kept.
        if (c == keyColumn)
            continue;
        shown << c;
        g.headers << model.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    }
    const int rows = model.rowCount();
    g.rows.reserve(rows);
    for (int r = 0; r < rows; ++r) {
        QStringList row;
        row.reserve(shown.size());
        for (int c : shown)
            row << model.data(model.index(r, c), Qt::DisplayRole).toString();
        g.rows << row;
        // Keys are collected only when there is a key column, one per row.
        if (keyColumn >= 0)
            g.keys << model.data(model.index(r, keyColumn), Qt::DisplayRole).toString();
    }
    return g;
}

GridModel gridModelFromView(const QTableView& view, int keyColumn)
{
    if (!view.model())
        return {};
    GridModel g = gridModelFromItemModel(*view.model(), keyColumn);
    int position = 0;
    for (int c = 0; c < view.model()->columnCount(); ++c) {
        if (c == keyColumn)
            continue;
        // A hidden column, or one narrower than 2 px, is recorded by its position without the key:
        // with key column 1, model column 2 is position 1.
        if (view.isColumnHidden(c) || view.horizontalHeader()->sectionSize(c) < 2)
            g.hiddenColumns << position;
        ++position;
    }
    return g;
}

void fillTableWidget(QTableWidget& table, const GridModel& grid)
{
    table.clear();
    table.setColumnCount(int(grid.headers.size()));
    table.setRowCount(int(grid.rows.size()));
    table.setHorizontalHeaderLabels(grid.headers);
    for (int r = 0; r < grid.rows.size(); ++r)
        for (int c = 0; c < grid.headers.size(); ++c) {
            // A row shorter than the headers is padded with empty cells.
            auto* item = new QTableWidgetItem(c < grid.rows[r].size() ? grid.rows[r][c] : QString());
            // Without ItemIsEditable, the cells cannot be edited.
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            // The row's key goes into the first cell's UserRole.
            if (c == 0 && r < grid.keys.size())
                item->setData(Qt::UserRole, grid.keys[r]);
            table.setItem(r, c, item);
        }
    for (int c = 0; c < grid.headers.size(); ++c)
        table.setColumnHidden(c, grid.hiddenColumns.contains(c));
}

} // namespace tw::analysis
