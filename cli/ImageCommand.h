#pragma once

#include "Commands.h"

namespace twcli {

// `twv image PROJECT --case N --variable V -o FILE.png [--areas]`: writes the picture of an
// image document as PNG, with the coded areas the current coder may see framed as the viewer
// frames them when --areas is given.
int runImage(const CliOptions& opts, CommandIo& io);

} // namespace twcli
