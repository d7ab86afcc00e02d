/*
 * Shows the codebook as a tree in a tool dialog that either picks one code or edits the checks of
 * a check-list drop-down. copyItems rebuilds the tree from the codebook and tags each node with
 * its codebook index. ReadTree and LoadItems each call copyItems and set the mode flag m_multiple,
 * which the selection, check and Ok handlers branch on. In single mode the Ok button follows the
 * selection and may ask before a merge. In multiple mode category checks are kept in step with the
 * codes beneath them, m_updating mutes the check handler while the code changes checks itself, and
 * SaveItems copies the final checks back to the list.
 */
#include "widgets/TSelectTreeForm.h"

#include "coding/Codebook.h"
#include "widgets/MessageBox.h"
#include "widgets/Prompts.h"
#include "widgets/TCheckListEdit.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <functional>

namespace tw::coding {

namespace {
// Each tree node holds the index of its codebook item under this role; isCodeItem,
// selectionChanged and LoadItems read it back to reach the item.
constexpr int kIndexRole = Qt::UserRole;
constexpr int kPickerWidth = 300;
} // namespace

TSelectTreeForm::TSelectTreeForm(const Codebook& codebook, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
    , m_codebook(codebook)
{
    setObjectName(QStringLiteral("SelectTreeForm"));
    setWindowTitle(tr("Code selection"));
    setSizeGripEnabled(true);
    auto* layout = new QVBoxLayout(this);
    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("CodeTree"));
    m_tree->setHeaderHidden(true);
    layout->addWidget(m_tree, 1);
    auto* buttons = new QHBoxLayout;
    m_define = new QPushButton(tr("Define new code"), this); // present, no effect
    m_ok = new QPushButton(tr("&Ok"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    m_ok->setDefault(true);
    buttons->addWidget(m_define);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    connect(m_ok, &QPushButton::clicked, this, &TSelectTreeForm::OkBtnClick);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_tree, &QTreeWidget::itemSelectionChanged, this, &TSelectTreeForm::selectionChanged);
    connect(m_tree, &QTreeWidget::itemChanged, this, &TSelectTreeForm::itemChanged);
    // Double-clicking acts as Ok only in single mode and only when Ok is already enabled, so a
    // category or the code the form was opened for cannot be chosen this way.
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (!m_multiple && m_ok->isEnabled())
            OkBtnClick();
    });
}

// Builds nodes in codebook order, so an item's parent index must name an earlier item to be found
// in nodes; a negative parent or one not yet built puts the item at the top level. m_updating
// stays set meanwhile so itemChanged ignores the nodes being made.
void TSelectTreeForm::copyItems()
{
    m_updating = true;
    m_tree->clear();
    QList<QTreeWidgetItem*> nodes;
    for (int i = 0; i < m_codebook.count(); ++i) {
        const CodebookItem& it = m_codebook.item(i);
        QTreeWidgetItem* parent = it.parent >= 0 && it.parent < nodes.size() ? nodes.at(it.parent) : nullptr;
        auto* node = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(m_tree);
        node->setText(0, it.name);
        node->setData(0, kIndexRole, i);
        nodes.append(node);
    }
    m_updating = false;
}

bool TSelectTreeForm::isCodeItem(const QTreeWidgetItem* item) const
{
    const int index = item ? item->data(0, kIndexRole).toInt() : -1;
    return index >= 0 && index < m_codebook.count() && m_codebook.item(index).isCode();
}

QTreeWidgetItem* TSelectTreeForm::itemNamed(const QString& name) const
{
    // MatchFixedString without MatchCaseSensitive compares the whole text regardless of case, and
    // MatchRecursive searches every level; value(0) gives the first match, or null when there is
    // none.
    const QList<QTreeWidgetItem*> found = m_tree->findItems(name, Qt::MatchFixedString | Qt::MatchRecursive);
    return found.value(0);
}

// Counts every node after expanding all, takes row 0's height for every row, and adds what the
// buttons and margins need beyond the tree. For example 10 nodes of 20 pixels give 208, plus an
// extra of 40 makes 248; on an available area 1000 high the cap is 800, so the dialog is 248 high,
// and never under 200 unless 80% of the screen is smaller.
void TSelectTreeForm::fitAndPlace(int width)
{
    // Tall enough for every item, at most 80% of the screen; centred vertically, the left edge
    // from the picker's usual width.
    QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    const QRect area = shown->availableGeometry();
    m_tree->expandAll();
    int count = 0;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        ++count;
    const int itemHeight = std::max(1, m_tree->sizeHintForRow(0));
    const int wanted = itemHeight * count + 8;
    const int extra = sizeHint().height() - m_tree->sizeHint().height();
    const int height = std::min(int(area.height() * 0.8), std::max(200, wanted + extra));
    resize(width, height);
    move(area.left() + (area.width() - kPickerWidth) / 2 - 1, area.top() + (area.height() - height) / 2);
}

// m_multiple is cleared before copyItems, and Ok starts disabled until selectionChanged sees a
// code other than the one at index. An index outside the codebook leaves the code in the caption
// empty.
void TSelectTreeForm::ReadTree(int index, bool merge)
{
    m_multiple = false;
    copyItems();
    m_index = index;
    m_merge = merge;
    const QString code = index >= 0 && index < m_codebook.count() ? m_codebook.item(index).name.toUpper() : QString();
    setWindowTitle(merge ? tr("Merge %1 into...").arg(code) : tr("Change from %1 to...").arg(code));
    m_ok->setEnabled(false);
    fitAndPlace(kPickerWidth);
}

std::optional<QString> TSelectTreeForm::chooseCode(QWidget* parent, const Codebook& codebook, int index, bool merge)
{
    // The picker lives on the stack; the callback handed to the prompts runs exec and turns a
    // cancel, or a category as the current item, into no result.
    TSelectTreeForm picker(codebook, parent);
    picker.ReadTree(index, merge);
    return tw::ui::prompts().code(picker.windowTitle(), [&]() -> std::optional<QString> {
        if (picker.exec() != QDialog::Accepted || picker.chosenCode().isEmpty())
            return std::nullopt;
        return picker.chosenCode();
    });
}

void TSelectTreeForm::selectionChanged()
{
    if (m_multiple)
        return;
    const QTreeWidgetItem* item = m_tree->currentItem();
    // Ok needs a selected current item that is a code and is not the code the form was opened for,
    // so recoding a code to itself cannot be confirmed.
    m_ok->setEnabled(item && item->isSelected() && isCodeItem(item) && item->data(0, kIndexRole).toInt() != m_index);
}

QString TSelectTreeForm::chosenCode() const
{
    const QTreeWidgetItem* item = m_tree->currentItem();
    // Empty when nothing is current or the current node is a category.
    return item && isCodeItem(item) ? item->text(0) : QString();
}

void TSelectTreeForm::OkBtnClick()
{
    // In merge mode a No answer rejects the whole dialog rather than returning to the tree;
    // multiple mode and plain recoding accept at once.
    if (!m_multiple && m_merge) {
        const QString from = m_index >= 0 && m_index < m_codebook.count() ? m_codebook.item(m_index).name : QString();
        const bool yes
            = tw::ui::MessageBox::question(
                  this, tr("Are you sure you want to merge %1 into %2").arg(from.toUpper(), chosenCode().toUpper()))
            == QMessageBox::Yes;
        yes ? accept() : reject();
        return;
    }
    accept();
}

void TSelectTreeForm::LoadItems(const TCheckListEdit* list)
{
    m_multiple = true;
    m_index = -1;
    copyItems();
    // List names differing only in case collapse to one entry, with the later entry's check
    // winning.
    QHash<QString, bool> entries; // upper-cased name -> checked
    for (int i = 0; i < list->count(); ++i)
        entries.insert(list->itemText(i).toUpper(), list->isChecked(i));
    m_updating = true;
    // From the last item to the first: grouped codes and childless plain categories that the
    // list does not name go (categories emptied on the way too).
    QList<QTreeWidgetItem*> order;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        order.append(*it);
    // Walking the pre-order list backwards visits children before their parent, so a category
    // whose children were all deleted has childCount 0 when reached, and deleting a node only
    // frees children already passed. For example a category holding just one grouped code absent
    // from the list loses that code first and is then deleted itself.
    for (qsizetype i = order.size() - 1; i >= 0; --i) {
        QTreeWidgetItem* node = order.at(i);
        const CodebookItem& item = m_codebook.item(node->data(0, kIndexRole).toInt());
        if (entries.contains(item.name.toUpper()))
            continue;
        const bool grouped = item.state == StateGroupedCode;
        const bool emptyCategory = item.state == StateCategory && node->childCount() == 0;
        if (grouped || emptyCategory)
            delete node;
    }
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it) {
        QTreeWidgetItem* node = *it;
        // Every remaining node, categories included, becomes checkable; a node the list does not
        // name starts unchecked, and categories are then recomputed from their codes.
        node->setFlags(node->flags() | Qt::ItemIsUserCheckable);
        const auto entry = entries.constFind(node->text(0).toUpper());
        node->setCheckState(0, entry != entries.cend() && *entry ? Qt::Checked : Qt::Unchecked);
    }
    m_updating = false;
    updateCategoryChecks();
    // Ok is enabled whatever is checked, since no selection is needed in this mode.
    m_ok->setEnabled(true);
    fitAndPlace(std::max(kPickerWidth, list->width()));
}

void TSelectTreeForm::updateCategoryChecks()
{
    // A category is checked when it has children and every code under it is checked.
    m_updating = true;
    const std::function<bool(QTreeWidgetItem*)> allChecked = [&](QTreeWidgetItem* node) {
        if (isCodeItem(node))
            return node->checkState(0) == Qt::Checked;
        bool all = node->childCount() > 0;
        for (int i = 0; i < node->childCount(); ++i)
            all = allChecked(node->child(i)) && all;
        node->setCheckState(0, all ? Qt::Checked : Qt::Unchecked);
        return all;
    };
    for (int i = 0; i < m_tree->topLevelItemCount(); ++i)
        allChecked(m_tree->topLevelItem(i));
    m_updating = false;
}

void TSelectTreeForm::itemChanged(QTreeWidgetItem* item)
{
    // setCheckState emits itemChanged, so m_updating keeps the code's own changes from re-entering
    // here; single mode has no checks to follow.
    if (m_updating || !m_multiple || !item)
        return;
    if (!isCodeItem(item)) {
        // A category's check goes to everything under it.
        m_updating = true;
        const Qt::CheckState state = item->checkState(0);
        const std::function<void(QTreeWidgetItem*)> setAll = [&](QTreeWidgetItem* node) {
            for (int i = 0; i < node->childCount(); ++i) {
                node->child(i)->setCheckState(0, state);
                setAll(node->child(i));
            }
        };
        setAll(item);
        m_updating = false;
    }
    // Runs after every change, so checking a category with no codes under it is undone at once,
    // and checking a code updates all its ancestors.
    updateCategoryChecks();
}

// Names are compared upper-cased, and checked categories are collected as well as codes, so a list
// entry named like a checked category is checked too.
void TSelectTreeForm::SaveItems(TCheckListEdit* list) const
{
    QSet<QString> checked;
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if ((*it)->checkState(0) == Qt::Checked)
            checked.insert((*it)->text(0).toUpper());
    for (int i = 0; i < list->count(); ++i)
        list->setChecked(i, checked.contains(list->itemText(i).toUpper()));
}

} // namespace tw::coding
