#pragma once

#include "Commands.h"

namespace twcli {

// `twv text-search`: the Text Retrieval hit grid.
int runTextSearch(const CliOptions& opts, CommandIo& io);

} // namespace twcli
