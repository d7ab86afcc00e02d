/*
 * Shows the codebook as a tree with a search bar and a context menu, and turns user actions into
 * codebook calls and signals. reload builds one tree node per codebook item and keeps it in
 * m_nodes at the item's own index, tagged with that index in Qt::UserRole. Selection, icons and
 * menu states therefore translate between node and index without searching. State changes go to
 * the codebook first, then refresh the icons and emit codeStatesChanged. Messages and text input
 * pass through replaceable static hooks, so they can be answered without dialogs.
 */
#include "coding/windows/CodeList.h"

#include "coding/CodeDisplay.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

using tw::coding::Codebook;
using tw::coding::CodebookItem;
using tw::coding::ColourMode;

// Static and replaceable; showMessage calls it, and when it is empty messages are dropped.
std::function<void(QWidget*, const QString&)> CodeList::messageHook
    = [](QWidget* parent, const QString& text) { QMessageBox::information(parent, QString(), text); };

// Returns false on cancel and leaves value unchanged. On accept, value holds the typed text.
std::function<bool(QWidget*, const QString&, const QString&, QString&)> CodeList::inputHook
    = [](QWidget* parent, const QString& title, const QString& prompt, QString& value) {
          QInputDialog d(parent);
          d.setWindowTitle(title);
          d.setLabelText(prompt);
          d.setTextValue(value);
          // Wide enough that a window manager does not cut the title short.
          const QFontMetrics titleFont(QApplication::font("QMdiSubWindowTitleBar"));
          // Example: a title 200 pixels wide gives a dialog at least 360 wide.
          d.setMinimumWidth(titleFont.horizontalAdvance(title) + 160);
          if (d.exec() != QDialog::Accepted)
              return false;
          value = d.textValue();
          return true;
      };

namespace {

// Small pictures telling the item states apart: a folder for categories (with a
// link mark for virtual groups), a dot in the code's colour for codes (framed for
// grouped codes, hollow grey for hidden ones).
QIcon stateIcon(const CodebookItem& item)
{
    // Drawn at the screen's scale so the icon stays sharp; coordinates are 16 x 16 all the same.
    const qreal ratio = qApp->devicePixelRatio();
    // At ratio 2 the pixmap is 32 by 32 pixels, while the drawing below still uses 16 by 16
    // coordinates.
    QPixmap pm((QSizeF(16, 16) * ratio).toSize());
    pm.setDevicePixelRatio(ratio);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Categories are tested first, so the hidden look applies to codes only.
    if (item.isCategory()) {
        p.setPen(QColor(140, 110, 30));
        p.setBrush(QColor(240, 200, 90));
        p.drawRect(1, 4, 13, 10);
        p.drawRect(1, 2, 6, 2);
        if (item.state == tw::coding::StateVirtualGroup) {
            p.setPen(QPen(QColor(30, 60, 160), 2));
            p.drawLine(5, 9, 11, 9);
            p.drawLine(8, 6, 8, 12);
        }
    } else if (item.state == tw::coding::StateHiddenCode) {
        p.setPen(QPen(Qt::gray, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(3, 3, 10, 10);
    } else {
        // Grouped codes get a square with a thick blue frame and other codes a thin black circle,
        // both filled with the code's colour.
        p.setPen(item.state == tw::coding::StateGroupedCode ? QPen(QColor(30, 60, 160), 2) : QPen(Qt::black, 1));
        p.setBrush(tw::coding::windowsColour(item.colour));
        if (item.state == tw::coding::StateGroupedCode)
            p.drawRect(3, 3, 10, 10);
        else
            p.drawEllipse(3, 3, 10, 10);
    }
    return QIcon(pm);
}

} // namespace

CodeList::CodeList(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Pane3Codes"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    m_searchBar = new QWidget(this);
    m_searchBar->setObjectName(QStringLiteral("SearchCodePanel"));
    auto* searchLayout = new QHBoxLayout(m_searchBar);
    searchLayout->setContentsMargins(2, 2, 2, 2);
    m_search = new QLineEdit(m_searchBar);
    m_search->setObjectName(QStringLiteral("SearchCode"));
    m_search->setClearButtonEnabled(true);
    searchLayout->addWidget(m_search);
    layout->addWidget(m_searchBar);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QStringLiteral("CodeList"));
    m_tree->setHeaderHidden(true);
    m_tree->setToolTip(tr("Codebook"));
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_tree->setDragEnabled(false);
    // Filtering the tree's keys lets Ctrl+F open the find dialog before the tree handles the key.
    m_tree->installEventFilter(this);
    layout->addWidget(m_tree, 1);

    buildMenu();

    connect(m_search, &QLineEdit::textChanged, this, &CodeList::searchTextChanged);
    connect(m_tree, &QTreeWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // States are recomputed from the current selection each time the menu opens.
        updateMenuStates();
        m_menu->popup(m_tree->viewport()->mapToGlobal(pos));
    });
    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node, QTreeWidgetItem*) {
        if (!node || !m_codebook)
            return;
        // Reads the node's stored codebook index; categories emit nothing.
        const int index = node->data(0, Qt::UserRole).toInt();
        if (index >= 0 && index < m_codebook->count() && m_codebook->item(index).isCode())
            emit codeChosen(m_codebook->item(index).name);
    });
}

void CodeList::buildMenu()
{
    m_menu = new QMenu(this);
    // Collected in m_inert in creation order. updateMenuStates addresses them by position, so the
    // order of the calls below must stay as it is.
    auto inert = [this](const QString& text) {
        QAction* a = m_menu->addAction(text);
        a->setVisible(false); // editing commands have no effect in this edition
        m_inert.append(a);
        return a;
    };
    inert(tr("Add code..."));
    inert(tr("Edit..."));
    inert(tr("Delete..."));
    inert(tr("Merge into..."));
    inert(tr("Split Code..."));
    inert(tr("Search && Replace..."));
    inert(tr("Sort Codebook"));
    inert(tr("Import..."));
    m_expandAll = m_menu->addAction(tr("Expand All"), this, &CodeList::expandAll);
    m_collapseAll = m_menu->addAction(tr("Collapse All"), this, &CodeList::collapseAll);
    m_menu->addSeparator();
    m_hide = m_menu->addAction(tr("Hide code marks"), this, &CodeList::hideCodeMarks);
    m_hide->setCheckable(true);
    m_group = m_menu->addAction(tr("Virtual grouping"), this, &CodeList::virtualGrouping);
    m_group->setCheckable(true);
    // Hidden, but updateMenuStates still enables and checks it.
    m_group->setVisible(false);
    m_retrieve = m_menu->addAction(tr("Retrieve segments..."), this, &CodeList::retrieveSegments);
    m_listComments = m_menu->addAction(tr("List comments..."), this, &CodeList::listCommentsRequested);
    m_menu->addSeparator();
    m_searchBarAction = m_menu->addAction(tr("View search bar"));
    m_searchBarAction->setCheckable(true);
    m_searchBarAction->setChecked(true);
    connect(m_searchBarAction, &QAction::toggled, this, [this](bool on) {
        m_searchBar->setVisible(on);
        emit searchBarToggled(on);
    });
    m_dragDrop = m_menu->addAction(tr("Drag && drop"));
    m_dragDrop->setCheckable(true);
    m_dragDrop->setChecked(false);
    m_dragDrop->setVisible(false);
    // Hidden, but toggling it switches the tree's dragging directly.
    connect(m_dragDrop, &QAction::toggled, m_tree, &QTreeWidget::setDragEnabled);
    m_coderAction = m_menu->addAction(tr("Coder Name..."), this, &CodeList::askCoderName);
    QMenu* colours = m_menu->addMenu(tr("Code Marks Color"));
    // The group makes the two colour entries mutually exclusive.
    auto* group = new QActionGroup(this);
    m_byCode = colours->addAction(tr("By code"));
    m_byCoder = colours->addAction(tr("By coder"));
    for (QAction* a : { m_byCode, m_byCoder }) {
        a->setCheckable(true);
        group->addAction(a);
    }
    m_byCode->setChecked(true);
    connect(m_byCode, &QAction::triggered, this, [this] { setColourMode(ColourMode::ByCode); });
    connect(m_byCoder, &QAction::triggered, this, [this] { setColourMode(ColourMode::ByCoder); });
    m_menu->addSeparator();
    m_print = m_menu->addAction(tr("Print codebook...")); // no effect in this edition
}

void CodeList::setCodebook(Codebook* codebook)
{
    m_codebook = codebook;
    reload();
}

void CodeList::reload()
{
    m_tree->clear();
    m_nodes.clear();
    if (!m_codebook)
        return;
    for (int i = 0; i < m_codebook->count(); ++i) {
        const CodebookItem& it = m_codebook->item(i);
        // A parent must come earlier in the codebook than its children: a parent index not yet
        // built puts the item at the top level.
        QTreeWidgetItem* node = it.parent >= 0 && it.parent < m_nodes.size() ? new QTreeWidgetItem(m_nodes[it.parent])
                                                                             : new QTreeWidgetItem(m_tree);
        node->setText(0, it.name);
        // The codebook index travels with the node; selectedIndex and the currentItemChanged
        // handler read it back.
        node->setData(0, Qt::UserRole, i);
        if (!it.description.isEmpty())
            node->setToolTip(0, it.description);
        m_nodes.append(node);
        applyIcon(node, i);
    }
    m_tree->expandAll();
}

void CodeList::applyIcon(QTreeWidgetItem* node, int index)
{
    node->setIcon(0, stateIcon(m_codebook->item(index)));
}

void CodeList::refreshIcons()
{
    // Bounded by both lists, so after a codebook change without reload only indices present in
    // both are updated.
    for (int i = 0; i < m_nodes.size() && m_codebook && i < m_codebook->count(); ++i)
        applyIcon(m_nodes[i], i);
}

QTreeWidgetItem* CodeList::nodeOf(int index) const
{
    return index >= 0 && index < m_nodes.size() ? m_nodes[index] : nullptr;
}

void CodeList::setRights(const QString& rights)
{
    m_rights = rights;
}

void CodeList::setRetrieveVisible(bool visible)
{
    m_retrieveVisible = visible;
    m_retrieve->setVisible(visible);
}

void CodeList::setSearchBarVisible(bool visible)
{
    m_searchBarAction->setChecked(visible);
    m_searchBar->setVisible(visible);
}

bool CodeList::searchBarVisible() const
{
    return m_searchBarAction->isChecked();
}

int CodeList::selectedIndex() const
{
    QTreeWidgetItem* node = m_tree->currentItem();
    // A current item that is not selected counts as no selection, -1.
    return node && node->isSelected() ? node->data(0, Qt::UserRole).toInt() : -1;
}

void CodeList::selectIndex(int index)
{
    QTreeWidgetItem* node = nodeOf(index);
    if (!node)
        return;
    m_tree->setCurrentItem(node);
    // Selecting explicitly makes selectedIndex report this index.
    node->setSelected(true);
    m_tree->scrollToItem(node);
}

void CodeList::setCoderName(const QString& name)
{
    // An unchanged name emits nothing.
    if (m_coderName == name)
        return;
    m_coderName = name;
    emit coderNameChanged(name);
}

CodeMenuStates CodeList::menuStates()
{
    CodeMenuStates st;
    const int sel = selectedIndex();
    const bool has = m_codebook && sel >= 0 && sel < m_codebook->count();
    if (has) {
        const CodebookItem& item = m_codebook->item(sel);
        st.editEnabled = true;
        // Merge needs a parent. Grouping needs a category with no group ancestor, and grouped
        // codes and virtual groups cannot be hidden.
        st.mergeEnabled = item.parent >= 0;
        st.splitEnabled = item.isCode();
        st.groupEnabled = item.isCategory() && m_codebook->HasNoGroupAncestor(sel);
        st.groupChecked = item.state == tw::coding::StateVirtualGroup;
        st.hideEnabled = item.state != tw::coding::StateGroupedCode && item.state != tw::coding::StateVirtualGroup;
        st.hideChecked = m_codebook->refreshCheckFlag(sel);
    }
    // Needs more than one item; the print entry follows the same flag.
    st.retrieveEnabled = m_codebook && m_codebook->count() > 1;
    // A '1' at index 6 of the rights enables consolidation.
    st.consolidateEnabled = m_rights.size() >= 7 && m_rights.at(6) == u'1';
    return st;
}

void CodeList::updateMenuStates()
{
    const CodeMenuStates st = menuStates();
    // Inert entries in menu order: Add, Edit, Delete, Merge, Split, ...
    m_inert[1]->setEnabled(st.editEnabled);
    m_inert[2]->setEnabled(st.editEnabled);
    m_inert[3]->setEnabled(st.mergeEnabled);
    m_inert[4]->setEnabled(st.splitEnabled);
    m_group->setEnabled(st.groupEnabled);
    m_group->setChecked(st.groupChecked);
    m_hide->setEnabled(st.hideEnabled);
    m_hide->setChecked(st.hideChecked);
    // The visibility set by setRetrieveVisible is reapplied each time the menu opens.
    m_retrieve->setVisible(m_retrieveVisible);
    m_retrieve->setEnabled(st.retrieveEnabled);
    m_print->setEnabled(st.retrieveEnabled);
}

void CodeList::expandAll()
{
    m_tree->expandAll();
}

void CodeList::collapseAll()
{
    m_tree->collapseAll();
}

void CodeList::hideCodeMarks()
{
    const int sel = selectedIndex();
    // Acts on the selected item; nothing happens without a selection.
    if (!m_codebook || sel < 0)
        return;
    m_codebook->hideCodeMarks(sel);
    refreshIcons();
    emit codeStatesChanged();
}

void CodeList::virtualGrouping()
{
    const int sel = selectedIndex();
    if (!m_codebook || sel < 0 || !m_codebook->item(sel).isCategory())
        return;
    m_codebook->virtualGrouping(sel);
    refreshIcons();
    emit codeStatesChanged();
}

void CodeList::retrieveSegments()
{
    const int sel = selectedIndex();
    // Without a codebook or a selection the text is "[]", and any text of two characters or fewer
    // is treated as having no codes.
    const QString codes = m_codebook && sel >= 0 ? m_codebook->retrieveSegmentsText(sel) : QStringLiteral("[]");
    if (codes.size() <= 2) {
        showMessage(tr("No code to retrieve!"));
        return;
    }
    // Coding retrieval connects to this signal; it is the only way the request travels.
    emit retrieveRequested(codes);
}

void CodeList::askCoderName()
{
    QString value = m_coderName;
    // An unset hook or a cancel leaves the name as it was.
    if (inputHook && inputHook(this, tr("Enter coder's name"), tr("Name:"), value))
        setCoderName(value);
}

void CodeList::setColourMode(ColourMode mode)
{
    // Both checks are set here too, so calls from outside keep the menu in step. GetColorList runs
    // right after the codebook gets the mode, and the signal is emitted even when the mode did not
    // change.
    m_byCode->setChecked(mode == ColourMode::ByCode);
    m_byCoder->setChecked(mode == ColourMode::ByCoder);
    if (m_codebook) {
        m_codebook->setColourMode(mode);
        m_codebook->GetColorList();
    }
    emit colourModeChanged(mode);
}

void CodeList::searchTextChanged(const QString& text)
{
    // Matches a case-insensitive prefix on the trimmed text and takes the first hit in codebook
    // order, so empty text selects the first item. Example: "ab " selects the first name starting
    // with "AB".
    const QString wanted = text.toUpper().trimmed();
    int found = -1;
    for (int i = 0; m_codebook && i < m_codebook->count(); ++i) {
        if (m_codebook->item(i).name.toUpper().startsWith(wanted)) {
            found = i;
            break;
        }
    }
    QPalette pal = m_search->palette();
    // Red text shows that nothing matched; the selection is left as it was.
    pal.setColor(QPalette::Text, found >= 0 ? Qt::black : Qt::red);
    m_search->setPalette(pal);
    if (found >= 0)
        selectIndex(found);
}

bool CodeList::findNext(const QString& text)
{
    if (!m_codebook)
        return false;
    // Matches a substring anywhere with case ignored, unlike the prefix search of the search bar.
    auto matches = [&](int i) { return m_codebook->item(i).name.contains(text, Qt::CaseInsensitive); };
    const int count = m_codebook->count();
    // With no selection the search starts at index 0.
    for (int i = selectedIndex() + 1; i < count; ++i) {
        if (matches(i)) {
            selectIndex(i);
            m_findMark = i;
            return true;
        }
    }
    // Wrap-around covers the indices below m_findMark and runs only when m_findMark is 2 or more.
    // Example: with mark 5 and no hit after the selection, indices 0 to 4 are searched.
    if (m_findMark >= 2) {
        for (int i = 0; i < m_findMark && i < count; ++i) {
            if (matches(i)) {
                selectIndex(i);
                m_findMark = i;
                return true;
            }
        }
    }
    showMessage(tr("String not found!"));
    return false;
}

void CodeList::openFind()
{
    // The wrap-around limit starts at the selection present when the dialog opens.
    m_findMark = selectedIndex();
    auto* dialog = new QDialog(this);
    // The dialog is modeless and deleted on close; each Ctrl+F opens a new one.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowTitle(tr("Find"));
    auto* layout = new QHBoxLayout(dialog);
    auto* edit = new QLineEdit(dialog);
    auto* next = new QPushButton(tr("Find Next"), dialog);
    next->setDefault(true);
    layout->addWidget(new QLabel(tr("Find what:"), dialog));
    layout->addWidget(edit);
    layout->addWidget(next);
    connect(next, &QPushButton::clicked, this, [this, edit] { findNext(edit->text()); });
    // Placed at the tree's top-right corner so it does not cover the list.
    dialog->move(m_tree->mapToGlobal(QPoint(m_tree->width(), 0)));
    dialog->show();
}

bool CodeList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tree && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Modifiers must be exactly Ctrl, so Ctrl+Shift+F is not caught.
        if (key->key() == Qt::Key_F && key->modifiers() == Qt::ControlModifier) {
            openFind();
            // Returning true keeps the tree from also handling the key.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CodeList::showMessage(const QString& text)
{
    // With no hook set, the message is dropped silently.
    if (messageHook)
        messageHook(this, text);
}
