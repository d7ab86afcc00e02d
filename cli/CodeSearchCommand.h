#pragma once

#include "Commands.h"

namespace twcli {

// `twv code-search`: the Code retrieval result grid.
int runCodeSearch(const CliOptions& opts, CommandIo& io);

} // namespace twcli
