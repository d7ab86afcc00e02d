#pragma once

#include "Commands.h"

namespace twcli {

// `twv remove-pictures PROJECT`: removes every embedded picture from every rich-text document
// of every case and stores the changed documents, keeping their text and codings. Refused for
// a reader archive.
int runRemovePictures(const CliOptions& opts, CommandIo& io);

} // namespace twcli
