/*
 * Shows how often each code of the codebook occurs in the chosen memo variables and lets the user
 * chart, save, print, copy or retrieve the counted rows. On first show the table lists the
 * codebook rows without counts. The search button starts a background count whose result is turned
 * into a grid model, which fills the table. Column 0 of each table row keeps the row's codebook
 * index, so sorted rows can still be mapped back to their frequency rows for retrieval and
 * charting.
 */
#include "analysis/windows/TCodeListDlg.h"

#include "analysis/windows/TBarChartDlg.h"
#include "coding/Codebook.h"
#include "platform/text/NumberFormat.h"
#include "store/Project.h"
#include "store/ProjectSession.h"
#include "store/VariableDictionary.h"
#include "widgets/GridModelFromView.h"
#include "widgets/GridPrint.h"
#include "widgets/JobRunner.h"
#include "widgets/MessageBox.h"
#include "widgets/Prompts.h"
#include "widgets/TCheckListEdit.h"
#include "widgets/TableSaveDialog.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace tw::analysis;

namespace {

// Columns after the third sort by their number (a trailing "%" ignored); empty cells first.
class NumericItem : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    // Cells that do not parse as a number count as -1, so they sort before any non-negative count
    // or percentage.
    bool operator<(const QTableWidgetItem& other) const override { return value(text()) < value(other.text()); }

private:
    static double value(const QString& s) { return cellNumber(s).value_or(-1.0); }
};

// The top panel: clicking it re-reads the variable list.
class ClickPanel : public QWidget {
public:
    explicit ClickPanel(std::function<void()> onClick, QWidget* parent = nullptr)
        : QWidget(parent)
        , m_onClick(std::move(onClick))
    { }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        // The callback runs before the base handler, so the list is re-read on every press, even
        // one that only focuses the panel.
        m_onClick();
        QWidget::mousePressEvent(e);
    }

private:
    std::function<void()> m_onClick;
};

} // namespace

TCodeListDlg::TCodeListDlg(tw::store::ProjectSession& session, const QString& coder, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
    , m_coder(coder)
{
    setObjectName(QStringLiteral("CodeListDlg"));
    setWindowTitle(tr("Coding Frequency"));
    resize(900, 520);

    auto* top = new ClickPanel([this] { GetMemoList(); }, this);
    auto* topLayout = new QHBoxLayout(top);
    m_searchLabel = new QLabel(tr("Search in:"), top);
    m_memoList = new TCheckListEdit(top);
    m_memoList->setObjectName(QStringLiteral("MemoList"));
    topLayout->addWidget(m_searchLabel);
    topLayout->addWidget(m_memoList, 1);

    // Each button is added to the top layout in call order, so the buttons appear left to right in
    // the order created below.
    auto button = [&](const QString& name, const QString& hint, QStyle::StandardPixmap icon) {
        auto* b = new QToolButton(top);
        b->setObjectName(name);
        b->setToolTip(hint);
        b->setIcon(style()->standardIcon(icon));
        topLayout->addWidget(b);
        return b;
    };
    m_searchBtn = button(QStringLiteral("SearchBtn"), tr("Perform search"), QStyle::SP_MediaPlay);
    m_chartBtn = button(QStringLiteral("ChartFrequency"), tr("Chart selected rows"), QStyle::SP_FileDialogDetailedView);
    m_saveBtn = button(QStringLiteral("SaveItem"), tr("Save segments to disk"), QStyle::SP_DialogSaveButton);
    m_printBtn = button(QStringLiteral("PrintSegments"), tr("Print segment list"), QStyle::SP_FileIcon);
    m_reportBtn = button(QStringLiteral("AppendReport"), tr("Append to report"), QStyle::SP_FileLinkIcon);
    // Stays disabled until a count produces more than four columns (see showCounts).
    m_chartBtn->setEnabled(false);

    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("VCodeList"));
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setWordWrap(false);
    m_grid->verticalHeader()->hide();
    // In the current row of a selection the text is white.
    m_grid->setStyleSheet(QStringLiteral("QTableWidget::item:selected { color: white; }"));
    // The three actions below form the right-click menu of the table.
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_copy = new QAction(tr("Copy to clipboard"), m_grid);
    m_retrieve = new QAction(tr("Retrieve Segments..."), m_grid);
    m_multiLines = new QAction(tr("Multiple lines"), m_grid);
    m_multiLines->setCheckable(true);
    m_grid->addActions({ m_copy, m_retrieve, m_multiLines });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(top);
    layout->addWidget(m_grid, 1);

    connect(m_searchBtn, &QToolButton::clicked, this, &TCodeListDlg::ShowStatClick);
    connect(m_chartBtn, &QToolButton::clicked, this, &TCodeListDlg::ChartFrequencyClick);
    connect(m_saveBtn, &QToolButton::clicked, this, &TCodeListDlg::SaveItemClick);
    connect(m_printBtn, &QToolButton::clicked, this, &TCodeListDlg::PrintSegmentsClick);
    connect(m_copy, &QAction::triggered, this, &TCodeListDlg::Copytoclipboard1Click);
    connect(m_retrieve, &QAction::triggered, this, &TCodeListDlg::RetrieveSegments1Click);
    connect(m_multiLines, &QAction::triggered, this, &TCodeListDlg::MultiLinesClick);
    // Without word wrap, row heights do not depend on column width, so rows are re-fitted only in
    // multi-line mode.
    connect(m_grid->horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (m_multiLines->isChecked())
            m_grid->resizeRowsToContents();
    });
}

TCodeListDlg::~TCodeListDlg()
{
    // A count still running stops before the dialog it reports to goes away.
    if (m_counting)
        tw::ui::JobRunner::of(m_session).cancelAndWait();
}

void TCodeListDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Runs only once, so hiding and re-showing the dialog keeps the last counts instead of
    // resetting the table.
    if (!m_activated)
        FormActivate();
}

void TCodeListDlg::FormActivate()
{
    m_activated = true;
    m_reportBtn->hide();
    // Starts from the bare codebook rows; m_hasResults stays false until a count succeeds, which
    // keeps fillGrid from restoring a description width.
    m_result = FrequencyResult();
    m_result.rows = frequencyRows(m_session.codebook());
    m_hasResults = false;
    GetMemoList();
    fillGrid();
}

void TCodeListDlg::GetMemoList()
{
    const QStringList wasChecked = m_memoList->checkedNames();
    // An empty list means this is the first fill. Then every variable is checked; later calls keep
    // the user's earlier choice.
    const bool first = m_memoList->count() == 0;
    QStringList names;
    // Only binary memo fields are offered as places to search.
    for (const tw::store::VariableInfo& v : m_session.project().dictionary().variables())
        if (v.FieldType == tw::store::FtBinaryMemo)
            names << v.Name;
    m_memoList->setItems(names);
    if (first)
        m_memoList->selectAll();
    else
        m_memoList->setCheckedNames(wasChecked);
}

QString TCodeListDlg::memoListText() const
{
    return m_memoList->text();
}

void TCodeListDlg::ShowStatClick()
{
    m_options = FrequencyOptions();
    m_options.variables = m_memoList->checkedNames();
    m_options.access = { m_session.project().rights(), m_coder };
    m_options.precision = m_precision;
    m_options.decimalSeparator = tw::text::systemDecimalSeparator();
    // The job gets a session pointer and a copy of the options, not the dialog, so the worker
    // thread never reads widgets or members that the user may be changing.
    tw::store::ProjectSession* session = &m_session;
    const FrequencyOptions options = m_options;
    // The walk lists the cases under the filter in list order, then counts them; it reads the
    // project by record number only.
    const bool started = tw::ui::JobRunner::of(m_session).run(
        this, tr("Coding frequency"),
        [session, options](tw::Progress& progress) {
            const std::vector<int> cases = session->caseList().BuildRecordList(0, progress).cases;
            return computeCodingFrequency(session->project(), session->codebook(), cases, options, progress);
        },
        [self = QPointer<TCodeListDlg>(this)](tw::Result<FrequencyResult> counted) {
            if (self) {
                self->m_counting = false;
                self->showCounts(std::move(counted));
            }
        });
    // run returns false when another job holds the runner; then no count is pending and the user
    // is told to retry.
    m_counting = started;
    if (!started)
        tw::ui::MessageBox::information(
            this, tr("Another task is still running. Please try again when it has finished."));
}

void TCodeListDlg::showCounts(tw::Result<FrequencyResult> counted)
{
    // On failure the previous table and chart button state are left as they were.
    if (!counted) {
        tw::ui::MessageBox::warning(this, counted.message());
        return;
    }
    m_result = std::move(*counted);
    m_hasResults = true;
    fillGrid();
    m_chartBtn->setEnabled(m_grid->columnCount() > 4);
    emit resultsAvailable();
}

void TCodeListDlg::fillGrid()
{
    m_gridModel = frequencyGrid(m_result, m_options);
    // The user's description width is read before clear(), so a recount does not undo a manual
    // resize.
    const int descriptionWidth = m_grid->columnCount() > ColDescription ? m_grid->columnWidth(ColDescription) : 0;
    // Sorting is off while items are set, because with sorting on the table could reorder rows
    // partway through the fill and misplace later cells.
    m_grid->setSortingEnabled(false);
    m_grid->clear();
    m_grid->setColumnCount(int(m_gridModel.headers.size()));
    m_grid->setRowCount(int(m_gridModel.rows.size()));
    m_grid->setHorizontalHeaderLabels(m_gridModel.headers);
    for (int r = 0; r < m_gridModel.rows.size(); ++r)
        for (int c = 0; c < m_gridModel.headers.size(); ++c) {
            const QString text = m_gridModel.rows[r].value(c);
            QTableWidgetItem* item = c > ColDescription ? new NumericItem(text) : new QTableWidgetItem(text);
            if (c > ColDescription)
                item->setTextAlignment(Qt::AlignCenter);
            if (c == 0)
                item->setData(Qt::UserRole, m_gridModel.keys.value(r).toInt());
            m_grid->setItem(r, c, item);
        }
    for (int c = 0; c < m_grid->columnCount(); ++c)
        m_grid->setColumnHidden(c, m_gridModel.hiddenColumns.contains(c));
    m_grid->setSortingEnabled(true);
    // Sorting stays available by header click; only the arrow is hidden until the user sorts.
    m_grid->horizontalHeader()->setSortIndicatorShown(false);
    sizeColumns();
    if (descriptionWidth > 0 && m_hasResults)
        m_grid->setColumnWidth(ColDescription, descriptionWidth);
}

void TCodeListDlg::sizeColumns()
{
    m_grid->resizeColumnsToContents();
    // Adds 10 pixels of padding to every column. For example, a description needing 420 becomes
    // 430, then is capped to 300 below.
    for (int c = 0; c < m_grid->columnCount(); ++c)
        m_grid->setColumnWidth(c, m_grid->columnWidth(c) + 10);
    if (m_grid->columnCount() > ColDescription)
        m_grid->setColumnWidth(ColDescription, std::min(m_grid->columnWidth(ColDescription), 300));
}

GridModel TCodeListDlg::grid() const
{
    // Read from the view, so saving, printing and copying follow the current sort order.
    return gridModelFromView(*m_grid);
}

QList<int> TCodeListDlg::selectedRows() const
{
    QList<int> rows;
    // selectedRows reports only rows whose every column is selected; with row selection that is
    // each selected row. Sorting gives top-to-bottom view order.
    for (const QModelIndex& i : m_grid->selectionModel()->selectedRows())
        rows << i.row();
    std::sort(rows.begin(), rows.end());
    return rows;
}

FrequencyRow TCodeListDlg::rowOfGridRow(int gridRow) const
{
    const QTableWidgetItem* item = m_grid->item(gridRow, 0);
    // A missing item gives -1, which matches no codebook row, so an empty FrequencyRow is
    // returned.
    const int codebookIndex = item ? item->data(Qt::UserRole).toInt() : -1;
    for (const FrequencyRow& r : m_result.rows)
        if (r.item == codebookIndex)
            return r;
    return {};
}

void TCodeListDlg::ChartFrequencyClick()
{
    if (selectedRows().isEmpty()) {
        tw::ui::MessageBox::information(this, tr("Please select rows to chart"));
        return;
    }
    // Modal and stack-owned: the chart reads this dialog as its source while open and is destroyed
    // when exec returns.
    TBarChartDlg chart(*this, this);
    // A retrieve request from a chart point is passed on as this dialog's own retrieve request.
    connect(&chart, &TBarChartDlg::retrieveRequested, this, &TCodeListDlg::retrieveRequested);
    tw::ui::prompts().exec(chart);
}

void TCodeListDlg::SaveItemClick()
{
    tw::analysis::SaveTableToDisk(this, true, tr("List of codes"), grid());
}

void TCodeListDlg::PrintSegmentsClick()
{
    GridPrintOptions o;
    o.multiLine = m_multiLines->isChecked();
    o.invertedHeader = true;
    PrintTheGrid(this, tr("List of codes"), grid(), o);
}

void TCodeListDlg::Copytoclipboard1Click()
{
    const GridModel g = grid();
    auto* mime = new QMimeData;
    // The clipboard gets both tab-separated text and an HTML table titled with the window title;
    // the clipboard takes ownership of the QMimeData.
    mime->setText(QString::fromUtf8(gridText(g, TableFormat::Tab, QString())));
    mime->setHtml(QString::fromUtf8(gridText(g, TableFormat::Html, windowTitle())));
    QApplication::clipboard()->setMimeData(mime);
}

void TCodeListDlg::RetrieveSegments1Click()
{
    QList<FrequencyRow> rows;
    // Rows follow the current view order, not codebook order.
    for (int r : selectedRows())
        rows << rowOfGridRow(r);
    if (rows.isEmpty())
        return;
    // Segments are asked for in the memo variables currently checked in the search list.
    emit retrieveRequested(retrieveCodeList(rows), m_memoList->text());
}

void TCodeListDlg::MultiLinesClick()
{
    // Wrapping alone does not change existing row heights, so rows are re-fitted at once.
    m_grid->setWordWrap(m_multiLines->isChecked());
    m_grid->resizeRowsToContents();
}
