#pragma once

#include "Commands.h"

#include "analysis/GridExport.h"

namespace twcli {

// The shared output of every grid command:
//   (no option)             aligned text: the header row, then the rows (visible columns)
//   --json                  {"caption", "columns": [headers..., "key"], "rows": [[cells..., key]]}
//   --format F [-o FILE]    the table save writers (F: txt tab csv xlsx doc html xml sav); the
//                           text formats go to standard output without -o; xlsx and sav need -o.
//   -o FILE                 the format taken from FILE's extension when --format is absent
// -o writes exactly the name given.
//
// Call checkGridOutput before opening the project, so that a bad option changes nothing.
int checkGridOutput(const CliOptions& opts, CommandIo& io);
// Whether --format or -o asks for the table writers (the command then hands its grid to printGrid).
bool gridFileRequested(const CliOptions& opts);
int printGrid(const CliOptions& opts, CommandIo& io, const tw::analysis::GridModel& grid, const QString& caption,
    const QString& title);

} // namespace twcli
