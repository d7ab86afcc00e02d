#pragma once

#include "analysis/GridExport.h"

class QAbstractItemModel;
class QTableView;
class QTableWidget;

namespace tw::analysis {

// A result grid's contents for the export and print services: header texts, every row's cell
// texts (Qt::DisplayRole), the key column's texts, and the columns the view hides or shows
// narrower than 2 pixels.
//
//   GridModel g = gridModelFromView(*ui->grid, /*keyColumn=*/ 11);
//   SaveTableToDisk(this, true, tr("List of codes"), g);
GridModel gridModelFromView(const QTableView& view, int keyColumn = -1);
GridModel gridModelFromItemModel(const QAbstractItemModel& model, int keyColumn = -1);

// Fills a table widget from a grid (headers, rows, hidden columns); the key goes into each
// row's first item as Qt::UserRole.
void fillTableWidget(QTableWidget& table, const GridModel& grid);

} // namespace tw::analysis
