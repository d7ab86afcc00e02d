#pragma once

#include "Commands.h"

namespace twcli {

// `twv comments PROJECT`: the Comment list grid over the cases of the case list.
int runComments(const CliOptions& opts, CommandIo& io);

} // namespace twcli
