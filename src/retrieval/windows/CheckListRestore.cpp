/*
 * Sets each check-list item's check from a saved query's list text, using checkedByStoredText over
 * the item texts; an empty text returns early and changes nothing.
 */
#include "retrieval/windows/CheckListRestore.h"

#include "retrieval/CodeRetrieval.h"
#include "widgets/TCheckListEdit.h"

namespace tw::retrieval {

void restoreChecks(TCheckListEdit& list, const QString& stored)
{
    if (stored.isEmpty())
        return;
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    const QStringList checked = checkedByStoredText(items, stored);
    for (int i = 0; i < list.count(); ++i)
        list.setChecked(i, checked.contains(items[i]));
}

} // namespace tw::retrieval
