/*
 * Builds a FrequencyRun step by step: it opens the project and loads the codebook from the data
 * file path. It sets the options from --in, --coder and the system decimal separator, picks the
 * listed cases, counts the codings and turns the counts into a grid. Each failure returns null
 * with *exitCode set.
 */
#include "FrequencyRun.h"

#include "platform/text/NumberFormat.h"
#include "store/CaseList.h"

namespace twcli {

std::unique_ptr<FrequencyRun> runFrequencyFor(const CliOptions& opts, CommandIo& io, int* exitCode)
{
    auto run = std::make_unique<FrequencyRun>();
    run->project = openProject(opts, io, exitCode);
    if (!run->project)
        return nullptr;
    tw::store::Project& p = run->project->project;
    run->codebook.LoadCode(p.dataFilePath());

    tw::analysis::FrequencyOptions& o = run->options;
    // --in takes a list such as "[A;B]"; without it every document variable and every image
    // variable is counted.
    o.variables = opts.values.contains(QStringLiteral("in"))
        ? tw::coding::splitCheckList(opts.value(QStringLiteral("in")))
        : p.documentVariables() + p.imageVariables();
    o.access = { p.rights(), opts.value(QStringLiteral("coder")) };
    o.decimalSeparator = tw::text::systemDecimalSeparator();

    tw::store::CaseList list(p);

    const std::optional<std::vector<int>> cases = listedCases(list, p, opts, io);
    if (!cases) {
        *exitCode = ExitRefused;
        return nullptr;
    }
    tw::NullProgress progress;
    auto counted = tw::analysis::computeCodingFrequency(p, run->codebook, *cases, o, progress);
    if (!counted) {
        io.err << counted.message() << "\n";
        *exitCode = ExitRefused;
        return nullptr;
    }
    // Messages from the count go to standard error but do not change the exit code.
    for (const QString& m : counted->messages)
        io.err << m << "\n";
    run->result = std::move(*counted);
    run->grid = tw::analysis::frequencyGrid(run->result, o);
    return run;
}

} // namespace twcli
