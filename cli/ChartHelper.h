#pragma once

#include "Commands.h"

namespace twcli {

// Runs the command line in the helper program twv-chart (beside this program, or in the
// package's helper folder), passing its output and exit status through.
int runChartHelper(const CliOptions& opts, CommandIo& io);

} // namespace twcli
