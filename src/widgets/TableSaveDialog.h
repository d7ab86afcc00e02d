#pragma once

#include "analysis/GridExport.h"

#include <QString>
#include <QStringList>

class QWidget;

namespace tw::analysis {

// The table save dialog of every result window: asks for a file name with the eight filters
// ("ASCII file (*.txt)" ... "SPSS file (*.SAV)"), starting in the output folder, asks before
// overwriting, writes through the export engine and shows its message when writing fails.
// Returns the name written; empty when not enabled, cancelled or failed. The file name is asked
// through the installed prompts (filter n of the list is TableFormat n + 1).
//
//   const QString written = SaveTableToDisk(this, true, tr("List of codes"), grid);
QString SaveTableToDisk(QWidget* parent, bool enabled, const QString& title, const GridModel& grid);

// The dialog's filter list, in its order (filter n is TableFormat n).
QStringList tableSaveFilters();

// The folder the dialog starts in (the program's output folder).
void setTableOutputFolder(const QString& folder);
QString tableOutputFolder();

} // namespace tw::analysis
