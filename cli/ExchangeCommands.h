#pragma once

#include "Commands.h"

namespace twcli {

// `twv export-qdpx PROJECT -o FILE.qdpx`: the project in the REFI-QDA exchange format.
int runExportQdpx(const CliOptions& opts, CommandIo& io);

// `twv import-qdpx FILE.qdpx -o FOLDER`: a new project written from a REFI-QDA file. The folder
// must be new or empty (else exit 2); sources the project format cannot hold are listed on
// standard error and skipped (exit 4).
int runImportQdpx(const CliOptions& opts, CommandIo& io);

} // namespace twcli
