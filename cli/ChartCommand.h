#pragma once

#include "Commands.h"

namespace twcli {

// `twv chart PROJECT --type bar|hbar|pie --measure M -o FILE`: the coding frequency chart drawn
// without a display, by the chart window's own drawing code. Needs a QApplication (main() makes
// one for this command, on the offscreen platform when there is no display).
int runChart(const CliOptions& opts, CommandIo& io);

// Whether the command line is a `chart` command (main() then creates a GUI application).
bool needsGuiApplication(const QStringList& args);

} // namespace twcli
