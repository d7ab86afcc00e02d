#pragma once

#include "Commands.h"

namespace twcli {

// `twv codebook`: the codebook items in tree order.
int runCodebook(const CliOptions& opts, CommandIo& io);
// `twv codings`: every coding the current coder may see, case by case in case-list order.
int runCodings(const CliOptions& opts, CommandIo& io);

} // namespace twcli
