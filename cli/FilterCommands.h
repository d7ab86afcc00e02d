#pragma once

#include "Commands.h"

namespace twcli {

// `twv filter --expr E`: the live cases for which E holds (the stored filter is not applied).
int runFilter(const CliOptions& opts, CommandIo& io);
// `twv queries`: the saved queries, read without moving a legacy list into the store.
int runQueries(const CliOptions& opts, CommandIo& io);

} // namespace twcli
