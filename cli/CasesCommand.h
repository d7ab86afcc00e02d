#pragma once

#include "Commands.h"

namespace twcli {

// `twv cases`: the case list in display order, after the filter.
int runCases(const CliOptions& opts, CommandIo& io);

} // namespace twcli
