/*
 * Clears a project's word index through its supplementary store, resetting the index-update
 * counter first so it reaches 0 even without an open store.
 */
#include "store/WordIndex.h"

#include "store/Project.h"

namespace tw::store {

tw::supstore::Status ClearWordIndex(Project& project)
{
    project.options().indexUpdate = 0;
    tw::supstore::SupStore* sup = project.supStore();
    if (!sup || !sup->isOpen())
        return tw::supstore::Status::failure(QStringLiteral("No supplementary store is open."));
    return sup->ClearWordIndex();
}

} // namespace tw::store
