// `twv comments`.
#include "CommentsCommand.h"

#include "GridOutput.h"
#include "ProjectOpen.h"
#include "analysis/CommentList.h"
#include "store/CaseList.h"

namespace twcli {

// Runs in order: grid output check, project open, case list, then the comment listing over those
// cases, with trimmed case descriptions. If printing fails, its status is returned and the damaged
// documents are not reported.
int runComments(const CliOptions& opts, CommandIo& io)
{
    if (const int rc = checkGridOutput(opts, io); rc != ExitOk)
        return rc;
    int rc = 0;
    auto cp = openProject(opts, io, &rc);
    if (!cp)
        return rc;
    tw::store::Project& p = cp->project;
    tw::store::CaseList list(p);
    const std::optional<std::vector<int>> cases = listedCases(list, p, opts, io);
    if (!cases)
        return ExitRefused;
    tw::analysis::CommentListOptions o;
    o.access = { p.rights(), opts.value(QStringLiteral("coder")) };
    o.describe = [&list](int n) { return list.GetDesc(n).trimmed(); };
    tw::NullProgress progress;
    const auto r = tw::analysis::listComments(p, *cases, o, progress);
    if (!r) {
        io.err << r.message() << "\n";
        return ExitRefused;
    }
    const int printed = printGrid(opts, io, tw::analysis::commentGrid(*r),
        tw::analysis::commentListCaption(r->rows.size()), QStringLiteral("List of comments"));
    if (printed != ExitOk)
        return printed;
    return reportUnread(io, r->damaged, p);
}

} // namespace twcli
