// `twv frequency`.
#include "FrequencyCommand.h"

#include "FrequencyRun.h"
#include "GridOutput.h"

namespace twcli {

int runFrequency(const CliOptions& opts, CommandIo& io)
{
    if (const int rc = checkGridOutput(opts, io); rc != ExitOk)
        return rc;
    int rc = 0;
    // runFrequencyFor opens the project and computes the counts; when it returns null it has
    // already set rc.
    auto run = runFrequencyFor(opts, io, &rc);
    if (!run)
        return rc;
    return printGrid(opts, io, run->grid, QStringLiteral("Coding Frequency"), QStringLiteral("List of codes"));
}

} // namespace twcli
