/*
 * Shows every visible commented coding as a table and lets the user jump to, print, save or copy
 * them. The first showEvent calls FormActivate, which runs listComments over the navigation's
 * visible cases as a JobRunner job; its completion callback stores the CommentListResult, fillGrid
 * turns it into items, and MultiLinesClick sets the text column width and row heights. m_busy is
 * true from the start of the job until its callback runs, or is reset at once if the job does not
 * start; while it is set, FormActivate and row selection do nothing. Print, save and copy read
 * m_result or the selected items, never the hidden column.
 */
#include "analysis/windows/TCommentListDlg.h"

#include "store/ProjectSession.h"
#include "widgets/GridPrint.h"
#include "widgets/JobRunner.h"
#include "widgets/MessageBox.h"
#include "widgets/Navigation.h"
#include "widgets/TableSaveDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace tw::analysis {

namespace {
// The appended "RecordInfo" column, last of the 8; it stays hidden, copy skips it and
// MultiLinesClick leaves it out of the width sum.
constexpr int kRecordInfoColumn = 7;
// Holds the picture for image rows, is aligned left/top and gets the width left over by the other
// columns.
constexpr int kTextColumn = 5;
// Pixel cap on every row after rows are fitted to their contents.
constexpr int kMaxRowHeight = 200;
} // namespace

TCommentListDlg::TCommentListDlg(tw::store::ProjectSession& session, tw::ui::Navigation& navigation, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
    , m_navigation(navigation)
{
    setObjectName(QStringLiteral("CommentListDlg"));
    setWindowTitle(tr("Comment list"));
    resize(900, 520);
    auto* layout = new QVBoxLayout(this);
    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("VCodeList"));
    m_grid->setColumnCount(8);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->verticalHeader()->hide();
    // A custom menu lets the handler below select only the clicked cell before the menu opens.
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // Header row white bold on black; the current row's text white.
    m_grid->setStyleSheet(QStringLiteral("QHeaderView::section { background: black; color: white; font-weight: bold; }"
                                         "QTableWidget { selection-color: white; }"));
    layout->addWidget(m_grid, 1);

    auto* buttons = new QHBoxLayout;
    m_multiLines = new QCheckBox(tr("Multiple lines"), this);
    m_print = new QPushButton(tr("Print list"), this);
    m_save = new QPushButton(tr("Save to disk"), this);
    m_report = new QPushButton(tr("Append table to report"), this);
    auto* close = new QPushButton(tr("Close dialog"), this);
    buttons->addWidget(m_multiLines);
    buttons->addStretch();
    for (QPushButton* b : { m_print, m_save, m_report, close })
        buttons->addWidget(b);
    layout->addLayout(buttons);

    m_gridMenu = new QMenu(this);
    connect(m_gridMenu->addAction(tr("Copy to clipboard")), &QAction::triggered, this,
        &TCommentListDlg::CopyToClipboardClick);

    connect(m_multiLines, &QCheckBox::toggled, this, &TCommentListDlg::MultiLinesClick);
    connect(m_print, &QPushButton::clicked, this, &TCommentListDlg::PrintListClick);
    connect(m_save, &QPushButton::clicked, this, &TCommentListDlg::SaveToDiskClick);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    // Both signals lead to VCodeListSelectCell; its m_lastRecordInfo check keeps a single click
    // from showing the same coding twice.
    connect(
        m_grid, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) { VCodeListSelectCell(row); });
    connect(m_grid, &QTableWidget::cellClicked, this, [this](int row, int) { VCodeListSelectCell(row); });
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The clicked cell alone is selected, then the menu opens.
        const QModelIndex index = m_grid->indexAt(at);
        if (index.isValid()) {
            // Item selection lets one cell be chosen alone; exec blocks, so row selection is
            // restored once the menu closes.
            m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
            m_grid->clearSelection();
            m_grid->item(index.row(), index.column())->setSelected(true);
        }
        m_gridMenu->exec(m_grid->viewport()->mapToGlobal(at));
        m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    });
}

TCommentListDlg::~TCommentListDlg() = default;

void TCommentListDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Filled once per showing of the dialog, not again after the print or save dialogs.
    if (!m_filledOnce) {
        m_filledOnce = true;
        FormActivate();
    }
}

void TCommentListDlg::FormActivate()
{
    // A running job or a closed project leaves the grid as it is.
    if (m_busy || !m_session.isOpen())
        return;
    // The table stays empty until the job's callback fills it.
    m_grid->setRowCount(0);
    m_grid->setColumnHidden(kRecordInfoColumn, true);
    m_busy = true;
    CommentListOptions o;
    o.access = { m_session.project().rights(), m_navigation.coderName() };
    // The callback holds a pointer to the session's case list and trims each description by case
    // number.
    o.describe = [caseList = &m_session.caseList()](int n) { return caseList->GetDesc(n).trimmed(); };
    const std::vector<int> cases = m_navigation.visibleCases();
    const tw::store::Project* project = &m_session.project();
    // The worker lambda gets copies of the case list and options plus a pointer to the session's
    // project, so it does not touch the dialog's widgets.
    const bool started = tw::ui::JobRunner::of(m_session).run(
        this, tr("Comment list"),
        [project, cases, o](tw::Progress& progress) { return listComments(*project, cases, o, progress); },
        [this](tw::Result<CommentListResult> r) {
            m_busy = false;
            // On failure the warning is shown, m_result keeps its old rows and the grid stays
            // empty.
            if (!r) {
                tw::ui::MessageBox::warning(this, r.message());
                return;
            }
            m_result = std::move(*r);
            fillGrid();
            emit filled();
        });
    // Without this a job that never starts would leave m_busy set, and every later FormActivate
    // and row click would be ignored.
    if (!started)
        m_busy = false;
}

void TCommentListDlg::fillGrid()
{
    QStringList headers = commentHeaders();
    headers << QStringLiteral("RecordInfo");
    m_grid->setHorizontalHeaderLabels(headers);
    m_grid->setRowCount(int(m_result.rows.size()));
    for (int r = 0; r < m_result.rows.size(); ++r) {
        const CommentRow& row = m_result.rows.at(r);
        QStringList cells = commentCells(row);
        cells << commentRecordInfo(row);
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QTableWidgetItem;
            // Image rows show their picture; the cell text goes to the tooltip, which
            // CopyToClipboardClick uses when the item text is empty.
            if (c == kTextColumn && row.image) {
                item->setData(Qt::DecorationRole, row.picture);
                item->setToolTip(cells.at(c));
            } else {
                item->setText(cells.at(c));
            }
            // The first column and the text column read top-left; every other column is centred.
            item->setTextAlignment(c == 0 || c == kTextColumn ? Qt::AlignLeft | Qt::AlignTop : Qt::AlignCenter);
            m_grid->setItem(r, c, item);
        }
    }
    m_grid->setColumnHidden(kRecordInfoColumn, true);
    // Fixed starting widths for the first and text columns; MultiLinesClick then widens the text
    // column to fill the grid.
    m_grid->setColumnWidth(0, 200);
    m_grid->setColumnWidth(kTextColumn, 200);
    for (int c : { 1, 2, 3, 4, 6 })
        m_grid->resizeColumnToContents(c);
    MultiLinesClick();
    setWindowTitle(commentListCaption(m_result.rows.size()));
}

void TCommentListDlg::MultiLinesClick()
{
    // The text column gets the grid width minus 19 pixels and minus the other visible columns, at
    // least 300. Example: a 900-pixel grid with 500 pixels of other columns gives 381; with 700 it
    // gives 300.
    int others = 0;
    for (int c = 0; c < m_grid->columnCount(); ++c)
        if (c != kTextColumn && c != kRecordInfoColumn)
            others += m_grid->columnWidth(c);
    m_grid->setColumnWidth(kTextColumn, std::max(300, m_grid->width() - 19 - others));
    const bool wrap = m_multiLines->isChecked();
    m_grid->setWordWrap(wrap);
    // Rows are fitted first; without wrapping, text rows go back to the default height while image
    // rows keep the height of their picture. QList::value gives a default row for an index past
    // the end.
    m_grid->resizeRowsToContents();
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        if (!wrap && !m_result.rows.value(r).image)
            m_grid->setRowHeight(r, m_grid->verticalHeader()->defaultSectionSize());
        if (m_grid->rowHeight(r) > kMaxRowHeight)
            m_grid->setRowHeight(r, kMaxRowHeight);
    }
}

void TCommentListDlg::VCodeListSelectCell(int row)
{
    // Row -1, sent when the current cell is cleared, and rows outside m_result are ignored.
    if (m_busy || row < 0 || row >= m_result.rows.size())
        return;
    const CommentRow& r = m_result.rows.at(row);
    const QString info = commentRecordInfo(r);
    // The record info identifies the coding, so the same coding is not shown again.
    if (info == m_lastRecordInfo)
        return;
    m_lastRecordInfo = info;
    m_navigation.showCoding(r.caseNumber, r.variable, r.marker);
}

GridModel TCommentListDlg::grid() const
{
    // Built from m_result, so hidden columns and wrapping on screen do not change what is printed
    // or saved.
    return commentGrid(m_result);
}

void TCommentListDlg::PrintListClick()
{
    GridPrintOptions o;
    o.multiLine = m_multiLines->isChecked();
    o.invertedHeader = true;
    PrintTheGrid(this, tr("List of comments"), grid(), o);
}

void TCommentListDlg::SaveToDiskClick()
{
    // The second argument is false when there are no rows to save.
    SaveTableToDisk(this, !m_result.rows.isEmpty(), tr("List of comments"), grid());
}

void TCommentListDlg::CopyToClipboardClick()
{
    // The selected cells, a line per row and a TAB between cells.
    QMap<int, QMap<int, QString>> cells;
    for (const QTableWidgetItem* item : m_grid->selectedItems())
        if (item->column() != kRecordInfoColumn)
            cells[item->row()][item->column()] = item->text().isEmpty() ? item->toolTip() : item->text();
    QStringList lines;
    for (auto row = cells.cbegin(); row != cells.cend(); ++row)
        lines << QStringList(row->values()).join(u'\t');
    // With nothing selected the clipboard is left unchanged.
    if (!lines.isEmpty())
        QApplication::clipboard()->setText(lines.join(u'\n'));
}

} // namespace tw::analysis
