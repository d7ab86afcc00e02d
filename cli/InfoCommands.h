#pragma once

#include "Commands.h"

namespace tw::store {
class Project;
}

namespace twcli {

int runInfo(const CliOptions& opts, CommandIo& io);
int runRecord(const CliOptions& opts, CommandIo& io);

struct CodebookCounts {
    int categories = 0;
    int codes = 0;
};
// Categories and codes of the project's codebook.
CodebookCounts codebookCounts(tw::store::Project& project);

} // namespace twcli
