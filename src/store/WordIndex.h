#pragma once

#include "platform/supstore/SupStore.h"

namespace tw::store {

class Project;

// Clears the open project's word index: the first Miscdata record of type 3 and of type 4 go,
// and the "Index update" edit counter returns to 0 (written with the other OPTIONS at close).
// Without an open store only the counter is reset and the result says so.
tw::supstore::Status ClearWordIndex(Project& project);

} // namespace tw::store
