#pragma once

#include "Commands.h"

namespace twcli {

// `twv remove-coding PROJECT --case N --variable V --marker M`: removes one coding from a text
// document and stores the document, as "Remove coding" in the margin does.
int runRemoveCoding(const CliOptions& opts, CommandIo& io);

} // namespace twcli
