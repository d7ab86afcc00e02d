#pragma once

#include "analysis/GridExport.h"

#include <QString>

class QPrinter;
class QWidget;

namespace tw::analysis {

struct GridPrintOptions {
    bool multiLine = false; // cells wrap: every cell gets a border, else a border around the table
    bool invertedHeader = false; // header row in bold white on black (the coding frequency table)
};

// "Print title" / "Title:": asks for the title (prefilled with `title`), then shows the print
// preview of the grid with that title above it; Cancel prints nothing. Returns whether the
// preview was asked for. Both go through the installed prompts.
bool PrintTheGrid(QWidget* parent, const QString& title, const GridModel& grid, const GridPrintOptions& options = {});

// The printed page as HTML: the title (Arial 14 pt bold, centred), then the table with its
// header row repeated on every page. Cell markup is kept.
QString gridPrintHtml(const QString& title, const GridModel& grid, const GridPrintOptions& options);

// Prints the grid with that title on a printer (used by the preview).
void printGrid(QPrinter& printer, const QString& title, const GridModel& grid, const GridPrintOptions& options);

} // namespace tw::analysis
