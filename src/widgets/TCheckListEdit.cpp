/*
 * Builds a read-only line edit with an arrow button that opens a pop-up frame holding a checkable
 * list. The line edit's text is rebuilt from the checked names through joinCheckList whenever the
 * checks change. Bulk operations set m_updating so the list's itemChanged handler stays quiet
 * while they change many items; they then refresh the text and emit checkedChanged once. Single
 * changes, through setChecked or a click in the list, go through that handler instead and refresh
 * the text on each change. setText writes the shown text directly and leaves the check marks
 * alone.
 */
#include "widgets/TCheckListEdit.h"

#include "coding/Codebook.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

TCheckListEdit::TCheckListEdit(QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_edit = new QLineEdit(this);
    m_edit->setReadOnly(true);
    // Shows the empty-list form until refreshText first runs.
    m_edit->setText(QStringLiteral("[]"));
    m_button = new QToolButton(this);
    m_button->setArrowType(Qt::DownArrow);
    layout->addWidget(m_edit, 1);
    layout->addWidget(m_button);

    // Qt::Popup makes the frame a separate top-level window that closes when the user clicks
    // outside it; showDropDown sizes and places it.
    m_popup = new QFrame(this, Qt::Popup);
    m_popup->setFrameShape(QFrame::Box);
    auto* popupLayout = new QVBoxLayout(m_popup);
    popupLayout->setContentsMargins(0, 0, 0, 0);
    m_list = new QListWidget(m_popup);
    popupLayout->addWidget(m_list);

    m_menu = new QMenu(this);
    QAction* all = m_menu->addAction(tr("Select all"));
    QAction* none = m_menu->addAction(tr("Clear all"));
    connect(all, &QAction::triggered, this, &TCheckListEdit::selectAll);
    connect(none, &QAction::triggered, this, &TCheckListEdit::clearAll);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    // The context-menu position arrives in viewport coordinates, so it is mapped to global from
    // the viewport rather than from the list.
    connect(m_list, &QListWidget::customContextMenuRequested, this,
        [this](const QPoint& pos) { m_menu->popup(m_list->viewport()->mapToGlobal(pos)); });
    // Fires for checks changed by the user or by setChecked; m_updating silences it during bulk
    // changes, so those emit checkedChanged only once.
    connect(m_list, &QListWidget::itemChanged, this, [this](QListWidgetItem*) {
        if (m_updating)
            return;
        refreshText();
        emit checkedChanged();
    });
    connect(m_button, &QToolButton::clicked, this, &TCheckListEdit::showDropDown);
}

void TCheckListEdit::setItems(const QStringList& names, const QList<int>& data)
{
    clearItems();
    // Missing data entries default to -1: names {a, b, c} with data {5} give 5, -1, -1.
    for (int i = 0; i < names.size(); ++i)
        addItem(names[i], i < data.size() ? data[i] : -1);
}

void TCheckListEdit::addItem(const QString& name, int data)
{
    // Setting up a new item can fire itemChanged; the guard keeps addItem from rebuilding the text
    // or emitting checkedChanged.
    m_updating = true;
    auto* item = new QListWidgetItem(name, m_list);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setData(Qt::UserRole, data);
    m_updating = false;
}

void TCheckListEdit::clearItems()
{
    // The text is refreshed explicitly because clearing the list is not a check change.
    m_list->clear();
    refreshText();
}

int TCheckListEdit::count() const
{
    return m_list->count();
}

QString TCheckListEdit::itemText(int row) const
{
    // row must be in 0..count()-1, since the returned item is used at once; the same holds for
    // itemData, isChecked and setChecked.
    return m_list->item(row)->text();
}

int TCheckListEdit::itemData(int row) const
{
    return m_list->item(row)->data(Qt::UserRole).toInt();
}

bool TCheckListEdit::isChecked(int row) const
{
    return m_list->item(row)->checkState() == Qt::Checked;
}

void TCheckListEdit::setChecked(int row, bool checked)
{
    // Not guarded by m_updating, so the itemChanged handler refreshes the text and emits
    // checkedChanged.
    m_list->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void TCheckListEdit::setCheckedNames(const QStringList& names)
{
    m_updating = true;
    for (int i = 0; i < m_list->count(); ++i) {
        QListWidgetItem* item = m_list->item(i);
        // Only adds check marks: entries already checked but not named stay checked. Matching
        // ignores case, so "Alpha" checks "alpha".
        if (names.contains(item->text(), Qt::CaseInsensitive))
            item->setCheckState(Qt::Checked);
    }
    m_updating = false;
    // The text and the signal follow once, even when no entry matched.
    refreshText();
    emit checkedChanged();
}

QStringList TCheckListEdit::checkedNames() const
{
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i)
        if (m_list->item(i)->checkState() == Qt::Checked)
            out.append(m_list->item(i)->text());
    return out;
}

QString TCheckListEdit::text() const
{
    return m_edit->text();
}

void TCheckListEdit::setText(const QString& text)
{
    m_edit->setText(text);
}

void TCheckListEdit::selectAll()
{
    m_updating = true;
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setCheckState(Qt::Checked);
    m_updating = false;
    refreshText();
    emit checkedChanged();
}

void TCheckListEdit::clearAll()
{
    m_updating = true;
    for (int i = 0; i < m_list->count(); ++i)
        m_list->item(i)->setCheckState(Qt::Unchecked);
    m_updating = false;
    refreshText();
    emit checkedChanged();
}

void TCheckListEdit::showDropDown()
{
    // At least 160 pixels wide and 200 high, placed just below the widget's bottom-left corner in
    // screen coordinates.
    m_popup->resize(qMax(width(), 160), 200);
    m_popup->move(mapToGlobal(QPoint(0, height())));
    m_popup->show();
}

void TCheckListEdit::hideDropDown()
{
    m_popup->hide();
}

void TCheckListEdit::refreshText()
{
    m_edit->setText(tw::coding::joinCheckList(checkedNames()));
}
