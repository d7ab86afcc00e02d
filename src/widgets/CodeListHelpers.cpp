/*
 * Refills codebook drop-downs and check lists from a Codebook while keeping the user's text or
 * check marks across the reload. Each drop-down entry carries its codebook index as data and its
 * depth in a custom role; a private delegate reads that depth to indent the entry.
 */
#include "widgets/CodeListHelpers.h"

#include "coding/Codebook.h"
#include "widgets/TCheckListEdit.h"

#include <QComboBox>
#include <QFont>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

namespace tw::coding {

bool codeListChanged = false;

namespace {

// Draws a drop-down entry indented by its depth in the codebook (the entry's text stays the
// bare name, which is what the box shows and codes with).
class CodeDepthDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem indented = option;
        // Each level indents by 14 px, so an item at depth 2 starts 28 px to the right.
        indented.rect.setLeft(option.rect.left() + 14 * index.data(kDepthRole).toInt());
        QStyledItemDelegate::paint(painter, indented, index);
    }
    static constexpr int kDepthRole = Qt::UserRole + 1;
};

} // namespace

void ReLoadCodeList(const Codebook& codebook, QComboBox* box)
{
    // The text is kept before clear() so it can be put back after the refill.
    const QString shown = box->currentText();
    box->clear();
    // The delegate is found by its type, so it is installed only on the first reload.
    if (!dynamic_cast<CodeDepthDelegate*>(box->itemDelegate()))
        box->setItemDelegate(new CodeDepthDelegate(box));
    auto* model = qobject_cast<QStandardItemModel*>(box->model());
    for (int i = 0; i < codebook.count(); ++i) {
        const CodebookItem& it = codebook.item(i);
        // The data is the codebook index i, for categories as well as for codes.
        box->addItem(it.name, i);
        box->setItemData(box->count() - 1, it.depth, CodeDepthDelegate::kDepthRole);
        // Categories show where the codes belong but cannot be chosen.
        if (it.isCategory() && model)
            if (QStandardItem* entry = model->item(box->count() - 1)) {
                entry->setFlags(entry->flags() & ~(Qt::ItemIsSelectable | Qt::ItemIsEnabled));
                QFont bold = entry->font();
                bold.setBold(true);
                entry->setFont(bold);
            }
    }
    // The search ignores letter case but needs the whole text to match; when nothing matches,
    // found is -1, which leaves a non-editable box with nothing selected.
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
        // Only codes are listed; categories are skipped.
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
    // An empty or one-character text leaves nothing to check once everything is cleared.
    if (text.size() <= 1)
        return;
    list->setCheckedNames(splitCheckList(text));
}

} // namespace tw::coding
