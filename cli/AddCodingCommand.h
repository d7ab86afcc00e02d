#pragma once

#include "Commands.h"

namespace twcli {

// `twv add-coding PROJECT --case N --variable V --code C --start S --end E`: codes the
// characters [S, E) of a text document with the current coder and today's date and stores the
// document, as "Apply code" does and under the same rules (a code of the codebook, a coder
// name, a range inside the text, no reader archive, no read-only variable).
int runAddCoding(const CliOptions& opts, CommandIo& io);

} // namespace twcli
