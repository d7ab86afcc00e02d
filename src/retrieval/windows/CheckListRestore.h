#pragma once

#include <QString>

class TCheckListEdit;

namespace tw::retrieval {

// Restores a check list from a list text kept in a saved query: an item is checked exactly
// when the text names it (checkedByStoredText); an empty text leaves the list as it was.
//
//   items {A, B, AB}, stored "[AB;A]"  ->  A and AB checked, B unchecked
void restoreChecks(TCheckListEdit& list, const QString& stored);

} // namespace tw::retrieval
