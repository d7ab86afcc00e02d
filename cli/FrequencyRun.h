#pragma once

#include "ProjectOpen.h"

#include "analysis/CodingFrequency.h"
#include "coding/Codebook.h"

#include <memory>

namespace twcli {

// A coding frequency computed for a command (`frequency`, `chart`): the open project, its
// codebook, the counts and the grid, over the filtered cases and the --in variables (all
// document and image variables without it).
struct FrequencyRun {
    std::unique_ptr<CliProject> project;
    tw::coding::Codebook codebook;
    tw::analysis::FrequencyOptions options;
    tw::analysis::FrequencyResult result;
    tw::analysis::GridModel grid;
};

// Null with *exitCode set (and the message on standard error) when the project cannot be
// opened or an option is refused.
std::unique_ptr<FrequencyRun> runFrequencyFor(const CliOptions& opts, CommandIo& io, int* exitCode);

} // namespace twcli
