#pragma once

#include "Commands.h"

namespace twcli {

// `twv frequency PROJECT [--in "[A;B]"]`: the Coding Frequency grid.
int runFrequency(const CliOptions& opts, CommandIo& io);

} // namespace twcli
