/*
 * Refills code pickers from a codebook while keeping what the user had picked. A combo box keeps
 * its shown text and a check list keeps its checked names. A check list can also be reset from its
 * own bracketed text.
 */
#include "coding/windows/CodeListHelpers.h"

#include "coding/Codebook.h"
#include "coding/windows/TCheckListEdit.h"

#include <QComboBox>

namespace tw::coding {

// Set false by ReLoadCodeCheckList once a check list matches the codebook again.
bool codeListChanged = false;

void ReLoadCodeList(const Codebook& codebook, QComboBox* box)
{
    const QString shown = box->currentText();
    box->clear();
    for (int i = 0; i < codebook.count(); ++i) {
        const CodebookItem& it = codebook.item(i);
        box->addItem(it.name, i);
    }
    // Exact but case-insensitive match. The result is -1 when the old text is gone, which leaves a
    // non-editable box with no current item.
    const int found = box->findText(shown, Qt::MatchFixedString);
    if (box->isEditable())
        box->setEditText(shown);
    else
        box->setCurrentIndex(found);
}

void ReLoadCodeCheckList(const Codebook& codebook, TCheckListEdit* list)
{
    const QStringList checked = list->checkedNames();
    list->clearItems();
    for (int i = 0; i < codebook.count(); ++i) {
        const CodebookItem& it = codebook.item(i);
        if (it.isCode())
            list->addItem(it.name, it.parent >= 0 ? it.parent : i);
    }
    list->setCheckedNames(checked);
    codeListChanged = false;
}

void FixCheckListBox(TCheckListEdit* list)
{
    const QString text = list->text();
    list->setText(QStringLiteral("[]"));
    list->clearAll();
    // An empty or one-character text leaves every item unchecked.
    if (text.size() <= 1)
        return;
    list->setCheckedNames(splitCheckList(text));
}

} // namespace tw::coding
