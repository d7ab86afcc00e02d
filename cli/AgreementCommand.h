#pragma once

#include "Commands.h"

namespace twcli {

// `twv agreement`: how far two coders agree, a row per code and a total row.
int runAgreement(const CliOptions& opts, CommandIo& io);

} // namespace twcli
