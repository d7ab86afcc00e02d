/*
 * Shows a case-list build either as a tree of headings and cases or as a one-column grid, stacked
 * so that one view is visible at a time, and turns focus changes and navigation into moves of the
 * project table's current record. showBuild is the single place that fills the views, whether the
 * result comes from LoadRecordList on this thread or from startBuild's runner callback. m_rows is
 * the row list both views index, and in tree mode m_items runs parallel to it. The flags m_filling
 * and m_movesSuppressed, together with the list's building state, keep filling and programmatic
 * selection from starting a second move. goToCase moves the table and emits caseChosen unless
 * refreshing is suppressed.
 */
#include "store/windows/CasePane.h"

#include "platform/dbf/DbfTable.h"
#include "store/Project.h"
#include "widgets/JobRunner.h"

#include <QAbstractTableModel>
#include <QCursor>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QTableView>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace tw::store {

namespace {

// kCaseRole carries the row's case number. kImageRole carries the row's kind as an int, and
// RecordListItemFocused ignores items whose kind is below 2.
constexpr int kCaseRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;

// The Base colour of both views while the shown build is filtered.
const QColor kFilteredBackground(223, 247, 255);

} // namespace

// The flat list: one read-only column, each row drawn as its case's descriptor.
class CaseGridModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    // Copies the rows inside a model reset so the grid drops stale indexes. An empty vector
    // empties the grid, which is what the tree display passes.
    void setRows(const std::vector<CaseRow>& rows)
    {
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 1; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Rows past the end give an empty variant rather than reading outside m_rows.
        if (!index.isValid() || size_t(index.row()) >= m_rows.size())
            return {};
        // The tooltip shows a descriptor whole when the column cuts it.
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
            return m_rows[size_t(index.row())].text;
        if (role == kCaseRole)
            return m_rows[size_t(index.row())].caseNumber;
        return {};
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        // ItemIsEditable is never set, so the grid stays read-only alongside NoEditTriggers.
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
    }

private:
    std::vector<CaseRow> m_rows;
};

CasePane::CasePane(CaseList& list, QWidget* parent)
    : QWidget(parent)
    , m_list(list)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Starts with the unfiltered wording and zero counts, the same text clear() restores. The
    // event filter lets a click on the label open the pop-up menu.
    m_caption = new QLabel(tw::store::caseListCaption(false, 0, 0), this);
    m_caption->setObjectName(QStringLiteral("CaptionCase"));
    m_caption->installEventFilter(this);
    layout->addWidget(m_caption);

    m_stack = new QStackedWidget(this);
    m_tree = new QTreeWidget(m_stack);
    m_tree->setObjectName(QStringLiteral("RecordList"));
    m_tree->setHeaderHidden(true);
    m_tree->setColumnCount(1);
    m_tree->setUniformRowHeights(true);
    m_tree->setContextMenuPolicy(Qt::CustomContextMenu);
    m_grid = new QTableView(m_stack);
    m_grid->setObjectName(QStringLiteral("DBGrid1"));
    m_model = new CaseGridModel(m_grid);
    m_grid->setModel(m_model);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // The grid is added first, so it is the current page until the first build chooses a view.
    m_stack->addWidget(m_grid);
    m_stack->addWidget(m_tree);
    layout->addWidget(m_stack, 1);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("RecordPopupMenu"));
    m_expandAll = m_menu->addAction(tr("Expand all"));
    m_collapseAll = m_menu->addAction(tr("Collapse all"));
    m_menu->addSeparator();
    m_filterAction = m_menu->addAction(tr("Filter cases..."));
    m_descriptorAction = m_menu->addAction(tr("Case descriptor..."));
    m_menu->addSeparator();
    m_addCase = m_menu->addAction(tr("Add case..."));
    m_appendCase = m_menu->addAction(tr("Append documents..."));
    m_deleteCase = m_menu->addAction(tr("Delete cases..."));
    // Nothing in the pane makes these three visible; the accessors hand them to the main window.
    m_addCase->setVisible(false);
    m_appendCase->setVisible(false);
    m_deleteCase->setVisible(false);

    connect(m_expandAll, &QAction::triggered, m_tree, &QTreeWidget::expandAll);
    connect(m_collapseAll, &QAction::triggered, m_tree, &QTreeWidget::collapseAll);
    connect(m_filterAction, &QAction::triggered, this, &CasePane::filterRequested);
    connect(m_descriptorAction, &QAction::triggered, this, &CasePane::descriptorRequested);
    // Before every showing, a pending grid edit is ended and the items are set for the current
    // rights and display.
    connect(m_menu, &QMenu::aboutToShow, this, [this] {
        emit pendingEditsRequested();
        updateMenuStates();
    });
    // Opens at the global cursor position rather than at the widget-relative point the signal
    // carries.
    auto popup = [this](const QPoint&) { m_menu->popup(QCursor::pos()); };
    connect(m_tree, &QWidget::customContextMenuRequested, this, popup);
    connect(m_grid, &QWidget::customContextMenuRequested, this, popup);

    connect(m_tree, &QTreeWidget::currentItemChanged, this,
        [this](QTreeWidgetItem* item, QTreeWidgetItem*) { RecordListItemFocused(item); });
    // A new current grid row moves to its case, except while filling, during a build, while moves
    // are suppressed, or when the index is invalid after a reset.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this](const QModelIndex& index, const QModelIndex&) {
            if (m_filling || m_list.building() || m_movesSuppressed || !index.isValid())
                return;
            goToCase(index.data(kCaseRole).toInt());
        });
}

CasePane::~CasePane() = default;

// Heading rows are skipped, so only case numbers remain, in display order.
std::vector<int> CasePane::visibleCases() const
{
    std::vector<int> cases;
    for (const CaseRow& row : m_rows)
        if (row.isCase())
            cases.push_back(row.caseNumber);
    return cases;
}

bool CasePane::isTreeDisplay() const
{
    return m_stack->currentWidget() == m_tree;
}

QString CasePane::caption() const
{
    return m_caption->text();
}

void CasePane::clear()
{
    // Keeps the emptied tree and model from reaching the selection handlers.
    m_filling = true;
    m_tree->clear();
    m_items.clear();
    m_rows.clear();
    m_model->setRows(m_rows);
    m_current = 0;
    m_captionCounts = {};
    m_caption->setText(tw::store::caseListCaption(false, 0, 0));
    m_tree->setPalette(QPalette());
    m_grid->setPalette(QPalette());
    m_filling = false;
}

// Builds all items in one pass. A non-case row becomes a top-level heading, and the case rows with
// heading >= 0 that follow it are attached to it when the next heading or the end comes. Cases
// with heading < 0 go to the top level. For example, rows H1, c1(0), c2(0), H2, c3(-1) give
// top-level items H1, H2 and c3, with c1 and c2 under H1. m_items[i] keeps row i's item for
// selectRow and selectedRow.
void CasePane::fillTree(const CaseListResult& r)
{
    m_tree->setUpdatesEnabled(false);
    m_tree->clear();
    m_items.assign(r.rows.size(), nullptr);
    QList<QTreeWidgetItem*> topLevel;
    QTreeWidgetItem* heading = nullptr;
    QList<QTreeWidgetItem*> children;
    auto flushChildren = [&] {
        if (heading && !children.isEmpty())
            heading->addChildren(children);
        children.clear();
    };
    for (size_t i = 0; i < r.rows.size(); ++i) {
        const CaseRow& row = r.rows[i];
        auto* item = new QTreeWidgetItem(QStringList { row.text });
        item->setToolTip(0, row.text);
        item->setData(0, kImageRole, int(row.kind));
        item->setData(0, kCaseRole, row.caseNumber);
        m_items[i] = item;
        if (!row.isCase()) {
            flushChildren();
            heading = item;
            topLevel.push_back(item);
        } else if (row.heading >= 0) {
            children.push_back(item);
        } else {
            topLevel.push_back(item);
        }
    }
    flushChildren();
    m_tree->addTopLevelItems(topLevel);
    // Every build shows its headings collapsed.
    m_tree->collapseAll();
    m_tree->setUpdatesEnabled(true);
}

CaseListResult CasePane::LoadRecordList(int preferredCase)
{
    // The synchronous build reports no progress and offers no cancel.
    tw::NullProgress progress;
    const CaseListResult r = m_list.BuildRecordList(preferredCase, progress);
    showBuild(r);
    return r;
}

// Without a runner, the build and `then` run at once and the call returns true. With a runner, the
// walk captures only the const list, and the pane is filled in the completion callback; the
// runner's answer is returned.
bool CasePane::startBuild(int preferredCase, tw::ui::JobRunner* runner, std::function<void(const CaseListResult&)> then)
{
    if (!runner) {
        const CaseListResult r = LoadRecordList(preferredCase);
        if (then)
            then(r);
        return true;
    }
    const CaseList* list = &m_list;
    return runner->run(
        this, tr("Building the case list"),
        [list, preferredCase](tw::Progress& progress) { return list->BuildRecordList(preferredCase, progress); },
        [this, then = std::move(then)](CaseListResult r) {
            showBuild(r);
            if (then)
                then(r);
        });
}

void CasePane::showBuild(const CaseListResult& r)
{
    // The case list takes the result over before the views show it.
    m_list.acceptBuild(r);
    const bool tree = r.tree;
    // The grid column follows the caption width minus 20, with at least 20 pixels: a 300-pixel
    // caption gives 280, a 30-pixel caption gives 20.
    m_grid->setColumnWidth(0, std::max(m_caption->width() - 20, 20));
    m_stack->setCurrentWidget(tree ? static_cast<QWidget*>(m_tree) : m_grid);
    m_filling = true;
    m_rows = r.rows;
    // Only the chosen view holds rows. In list mode m_items is emptied, so the tree helpers find
    // nothing.
    if (tree) {
        fillTree(r);
        m_model->setRows({});
    } else {
        m_tree->clear();
        m_items.clear();
        m_model->setRows(m_rows);
    }
    m_filling = false;

    // Kept so changeEvent can word the caption again.
    m_captionCounts = { r.filtered, r.caseCount, r.totalCount };
    m_caption->setText(r.caption);
    QPalette pal;
    if (r.filtered)
        pal.setColor(QPalette::Base, kFilteredBackground);
    m_tree->setPalette(pal);
    m_grid->setPalette(pal);

    // The current record moves here, on the window's thread, never in the walk.
    m_current = 0;
    if (dbf::DbfTable* t = m_list.project().table(); t && t->isValidRecord(r.currentCase))
        t->goTo(r.currentCase);
    if (r.currentCase > 0)
        MoveToRecord(r.currentCase);
}

// In the tree, the current item is searched linearly in m_items, giving -1 when none. In the grid,
// without a current index, the row of m_current is used.
int CasePane::selectedRow() const
{
    if (isTreeDisplay()) {
        QTreeWidgetItem* cur = m_tree->currentItem();
        if (!cur)
            return -1;
        for (size_t i = 0; i < m_items.size(); ++i) {
            if (m_items[i] == cur)
                return int(i);
        }
        return -1;
    }
    const QModelIndex cur = m_grid->currentIndex();
    return cur.isValid() ? cur.row() : rowOfCase(m_rows, m_current);
}

// Out-of-range rows are ignored. The selection change itself moves the record through
// currentItemChanged or currentRowChanged.
void CasePane::selectRow(int row)
{
    if (row < 0 || size_t(row) >= m_rows.size())
        return;
    if (isTreeDisplay()) {
        QTreeWidgetItem* item = m_items[size_t(row)];
        m_tree->setCurrentItem(item);
        m_tree->scrollToItem(item);
    } else {
        m_grid->setCurrentIndex(m_model->index(row, 0));
    }
}

// m_current changes only when the table exists and goTo succeeds.
void CasePane::goToCase(int caseNumber)
{
    dbf::DbfTable* t = m_list.project().table();
    if (!t || !t->goTo(caseNumber))
        return;
    m_current = caseNumber;
    if (!m_refreshSuppressed)
        emit caseChosen(caseNumber);
}

void CasePane::RecordListItemFocused(QTreeWidgetItem* item)
{
    if (m_filling || m_list.building() || m_movesSuppressed || !item)
        return;
    // Items with a stored kind below 2 never move the record.
    if (item->data(0, kImageRole).toInt() < 2)
        return;
    goToCase(item->data(0, kCaseRole).toInt());
}

// In the tree, a case not listed leaves the record where it is. Selecting the row usually moves it
// through the focus handler; goToCase runs directly only when m_current still differs. In the
// grid, or with moves suppressed, the table moves first, and the grid row is then synced.
void CasePane::MoveToRecord(int caseNumber)
{
    if (!m_movesSuppressed && isTreeDisplay()) {
        const int row = rowOfCase(m_rows, caseNumber);
        if (row < 0)
            return;
        selectRow(row);
        if (m_current == caseNumber)
            return;
        goToCase(caseNumber);
        return;
    }
    goToCase(caseNumber);
    if (!isTreeDisplay() && !m_movesSuppressed) {
        const int row = rowOfCase(m_rows, caseNumber);
        if (row >= 0) {
            // The existing comment already explains this line; no further comment is needed here.
            m_filling = true; // the grid follows the table; no second move
            m_grid->setCurrentIndex(m_model->index(row, 0));
            m_filling = false;
        }
    }
}

// First and Last use record numbers (1 and recordCount) through MoveToRecord, so in the tree a
// filtered-out case leaves the record unmoved.
void CasePane::FirstCaseBtnClick()
{
    emit pendingEditsRequested();
    MoveToRecord(1);
}

void CasePane::LastcaseBtnClick()
{
    emit pendingEditsRequested();
    const dbf::DbfTable* t = m_list.project().table();
    if (t)
        MoveToRecord(t->recordCount());
}

// Next and Prior follow list order from the selected row. A result of -1 means there is no further
// case, and nothing happens.
void CasePane::NextCaseBtnClick()
{
    emit pendingEditsRequested();
    const int row = nextCaseRow(m_rows, selectedRow());
    if (row >= 0)
        selectRow(row);
}

void CasePane::PriorCaseBtnClick()
{
    emit pendingEditsRequested();
    const int row = priorCaseRow(m_rows, selectedRow());
    if (row >= 0)
        selectRow(row);
}

bool CasePane::handleNavigationKey(QKeyEvent* event)
{
    // Without Ctrl the key is left to the caller by returning false.
    if (!(event->modifiers() & Qt::ControlModifier))
        return false;
    if (event->key() == Qt::Key_PageDown) {
        NextCaseBtnClick();
        return true;
    }
    if (event->key() == Qt::Key_PageUp) {
        PriorCaseBtnClick();
        return true;
    }
    return false;
}

void CasePane::updateMenuStates()
{
    // caseMenuState decides visibility and enabling from the project's rights and the display
    // mode.
    const CaseMenuState s = caseMenuState(m_list.project().rights(), isTreeDisplay());
    m_expandAll->setVisible(s.expandCollapseVisible);
    m_collapseAll->setVisible(s.expandCollapseVisible);
    m_filterAction->setEnabled(s.filterEnabled);
    m_descriptorAction->setEnabled(s.descriptorEnabled);
}

void CasePane::CaptionCaseClick()
{
    // m_captionDownPos is the global position recorded on the last press over the caption.
    m_menu->popup(m_captionDownPos);
}

void CasePane::changeEvent(QEvent* event)
{
    // The caption is the case list's, in the interface language.
    if (event->type() == QEvent::LanguageChange)
        m_caption->setText(
            caseListCaption(m_captionCounts.filtered, m_captionCounts.caseCount, m_captionCounts.totalCount));
    QWidget::changeEvent(event);
}

bool CasePane::eventFilter(QObject* watched, QEvent* event)
{
    // A press records its global position. The release opens the menu there and is consumed, so
    // the label never sees it.
    if (watched == m_caption) {
        if (event->type() == QEvent::MouseButtonPress) {
            m_captionDownPos = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        } else if (event->type() == QEvent::MouseButtonRelease) {
            CaptionCaseClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace tw::store
