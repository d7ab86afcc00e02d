#pragma once

#include "Commands.h"

namespace twcli {

// `twv chart PROJECT --type bar|hbar|pie --measure M -o FILE`: the coding frequency chart drawn
// without a display, by the chart window's own drawing code. Needs a QApplication (twv-chart
// makes one, on the offscreen platform when there is no display).
int runChart(const CliOptions& opts, CommandIo& io);

} // namespace twcli
