/*
 * Dialog that compares two coders and shows the result. showEvent defers FormActivate, which
 * refills the variable and code lists and starts a job that finds the coders; fillCoders puts them
 * in both combo boxes. Compare runs CompareCoders as a job, and showResult keeps the result in
 * m_result, then fills the grid and the kappa chart from it. Selecting a grid row lists that
 * code's unmatched segments, and clicking one emits segmentChosen. Copy, save and print read the
 * grid through grid(), so they follow the order the user sorted it in.
 */
#include "analysis/windows/TAgreementDlg.h"

#include "coding/Codebook.h"
#include "store/ProjectSession.h"
#include "widgets/GridModelFromView.h"
#include "widgets/GridPrint.h"
#include "widgets/JobRunner.h"
#include "widgets/TCheckListEdit.h"
#include "widgets/TableSaveDialog.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableView>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

// Each cell's value for sorting; it is an invalid QVariant for the code column, which sends that
// column to the text comparison.
constexpr int kSortRole = Qt::UserRole + 1;
// Set on every cell of the total row, so lessThan can recognise that row whichever column is
// sorted.
constexpr int kTotalRole = Qt::UserRole + 2;

// Sorts by each cell's number (text for the code column); the total row stays last in either
// direction.
class AgreementSortProxy : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    // The view reverses lessThan in descending order. Reporting the total as "not less" in
    // ascending order and as "less" in descending order therefore keeps it at the bottom both
    // ways.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        const bool leftTotal = left.data(kTotalRole).toBool();
        const bool rightTotal = right.data(kTotalRole).toBool();
        if (leftTotal != rightTotal)
            return leftTotal ? sortOrder() == Qt::DescendingOrder : sortOrder() == Qt::AscendingOrder;
        const QVariant l = left.data(kSortRole);
        const QVariant r = right.data(kSortRole);
        // A numeric comparison is used as soon as either side carries a Double-typed variant; the
        // code column carries none and falls through to text.
        if (l.typeId() == QMetaType::Double || r.typeId() == QMetaType::Double) {
            // An undefined figure sorts below every number.
            const double lv = l.isValid() ? l.toDouble() : -1e300;
            const double rv = r.isValid() ? r.toDouble() : -1e300;
            return lv < rv;
        }
        // The code column compares its shown text, ignoring case.
        return left.data().toString().compare(right.data().toString(), Qt::CaseInsensitive) < 0;
    }
};

// An absent figure becomes a Double-typed variant with no value, so the column still counts as
// numeric in lessThan.
QVariant number(const std::optional<double>& v)
{
    return v ? QVariant(*v) : QVariant(QMetaType(QMetaType::Double));
}

} // namespace

TAgreementDlg::TAgreementDlg(tw::store::ProjectSession& session, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
{
    setObjectName(QStringLiteral("AgreementDlg"));
    setWindowTitle(tr("Coding Agreement"));
    resize(900, 700);

    auto* top = new QWidget;
    auto* form = new QFormLayout(top);
    m_first = new QComboBox;
    m_first->setObjectName(QStringLiteral("FirstCoder"));
    m_second = new QComboBox;
    m_second->setObjectName(QStringLiteral("SecondCoder"));
    form->addRow(tr("First coder:"), m_first);
    form->addRow(tr("Second coder:"), m_second);
    m_memoList = new TCheckListEdit;
    m_memoList->setObjectName(QStringLiteral("MemoList"));
    form->addRow(tr("Search in:"), m_memoList);
    m_threshold = new QDoubleSpinBox;
    m_threshold->setObjectName(QStringLiteral("Threshold"));
    // A whole percentage from 1 to 100, passed to the engine as options.threshold.
    m_threshold->setRange(1, 100);
    m_threshold->setDecimals(0);
    m_threshold->setValue(tw::analysis::kDefaultAgreementThreshold);
    m_threshold->setSuffix(QStringLiteral(" %"));
    m_threshold->setToolTip(tr("A segment agrees when the other coder's segment of the same code overlaps it "
                               "by at least this share of the longer of the two"));
    form->addRow(tr("Segment overlap:"), m_threshold);

    m_codes = new QListWidget;
    m_codes->setObjectName(QStringLiteral("CodeChecks"));
    m_codes->setToolTip(tr("Codes to compare; none checked: every code either coder used"));
    auto* codeBox = new QWidget;
    auto* codeLayout = new QVBoxLayout(codeBox);
    codeLayout->setContentsMargins(0, 0, 0, 0);
    codeLayout->addWidget(new QLabel(tr("Codes:")));
    codeLayout->addWidget(m_codes);

    auto* buttons = new QHBoxLayout;
    m_searchBtn = new QPushButton(tr("Compare"));
    m_searchBtn->setObjectName(QStringLiteral("SearchBtn"));
    m_searchBtn->setToolTip(tr("Perform search"));
    m_copyBtn = new QPushButton(tr("Copy to clipboard"));
    m_copyBtn->setObjectName(QStringLiteral("CopyBtn"));
    m_saveBtn = new QPushButton(tr("Save to disk"));
    m_saveBtn->setObjectName(QStringLiteral("SaveBtn"));
    m_saveBtn->setToolTip(tr("Save the table to disk"));
    m_printBtn = new QPushButton(tr("Print"));
    m_printBtn->setObjectName(QStringLiteral("PrintBtn"));
    m_printBtn->setToolTip(tr("Print the table"));
    auto* close = new QPushButton(tr("Close"));
    buttons->addWidget(m_searchBtn);
    buttons->addWidget(m_copyBtn);
    buttons->addWidget(m_saveBtn);
    buttons->addWidget(m_printBtn);
    buttons->addStretch(1);
    buttons->addWidget(close);
    // The table commands wait for a comparison.
    for (QPushButton* b : { m_copyBtn, m_saveBtn, m_printBtn })
        b->setEnabled(false);
    // The slots are plain public methods, so they can also be called directly without a click.
    connect(m_searchBtn, &QPushButton::clicked, this, &TAgreementDlg::SearchBtnClick);
    connect(m_copyBtn, &QPushButton::clicked, this, &TAgreementDlg::Copytoclipboard1Click);
    connect(m_saveBtn, &QPushButton::clicked, this, &TAgreementDlg::SaveGridClick);
    connect(m_printBtn, &QPushButton::clicked, this, &TAgreementDlg::PrintGridClick);
    connect(close, &QPushButton::clicked, this, &QDialog::close);

    auto* options = new QHBoxLayout;
    options->addWidget(top, 2);
    options->addWidget(codeBox, 1);

    m_model = new QStandardItemModel(this);
    m_proxy = new AgreementSortProxy(this);
    m_proxy->setSourceModel(m_model);
    m_grid = new QTableView;
    m_grid->setObjectName(QStringLiteral("ResultGrid"));
    m_grid->setModel(m_proxy);
    m_grid->setSortingEnabled(true);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->hide();
    // Moving the current row refills the segment list; the lambda ignores the rows that the signal
    // passes.
    connect(m_grid->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
        [this] { showSegmentsOfCurrentRow(); });

    m_chart = new QChartView;
    m_chart->setObjectName(QStringLiteral("KappaChart"));
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->setMinimumHeight(180);

    m_segments = new QTableWidget(0, 3);
    m_segments->setObjectName(QStringLiteral("SegmentGrid"));
    m_segments->setHorizontalHeaderLabels({ tr("Coder"), tr("Case"), tr("Text") });
    m_segments->horizontalHeader()->setStretchLastSection(true);
    m_segments->verticalHeader()->hide();
    m_segments->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_segments->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_segments->setSelectionMode(QAbstractItemView::SingleSelection);
    m_segments->setToolTip(tr("Segments without a partner of the other coder; click one to show it"));
    // Column 0 of each segment row holds, in Qt::UserRole, the segment's index in
    // m_result.disagreements, stored by showSegmentsOfCurrentRow.
    connect(m_segments, &QTableWidget::cellClicked, this, [this](int row, int) {
        const QTableWidgetItem* item = m_segments->item(row, 0);
        if (!item)
            return;
        const int index = item->data(Qt::UserRole).toInt();
        // The index is checked against the current result, so an out-of-range value emits nothing.
        if (index < 0 || index >= m_result.disagreements.size())
            return;
        const tw::analysis::AgreementSegment& s = m_result.disagreements.at(index);
        emit segmentChosen(s.caseNumber, s.variable, s.start, s.end);
    });

    auto* lower = new QSplitter(Qt::Horizontal);
    lower->addWidget(m_chart);
    lower->addWidget(m_segments);
    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(m_grid);
    split->addWidget(lower);
    // The grid gets two parts of the height and the chart with the segment list gets one.
    split->setStretchFactor(0, 2);
    split->setStretchFactor(1, 1);

    m_status = new QLabel;
    m_status->setObjectName(QStringLiteral("StatusLabel"));
    m_status->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(options);
    layout->addLayout(buttons);
    layout->addWidget(split, 1);
    layout->addWidget(m_status);
}

void TAgreementDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // After the window is up: the coders are found by a walk with its own progress window.
    QTimer::singleShot(0, this, &TAgreementDlg::FormActivate);
}

void TAgreementDlg::FormActivate()
{
    // No project open: the lists and the coder boxes stay as they are.
    if (!m_session.isOpen())
        return;
    // Text document variables, all checked at first; checked ones stay checked.
    const QStringList wasChecked = m_memoList->checkedNames();
    // The list is empty only before its first fill, when every variable starts checked. Later
    // refills check again the names that were checked before.
    const bool firstFill = m_memoList->count() == 0;
    m_memoList->setItems(m_session.project().documentVariables());
    if (firstFill)
        m_memoList->selectAll();
    else
        m_memoList->setCheckedNames(wasChecked);

    // Codes of the codebook in tree order (virtual groups are not merged here).
    QStringList checkedCodes;
    // Code checks are saved by name before the list is cleared. A code no longer in the codebook
    // loses its check, and a new code starts unchecked.
    for (int i = 0; i < m_codes->count(); ++i)
        if (m_codes->item(i)->checkState() == Qt::Checked)
            checkedCodes << m_codes->item(i)->text();
    m_codes->clear();
    for (const QString& code : m_session.codebook().codeNames()) {
        auto* item = new QListWidgetItem(code, m_codes);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(checkedCodes.contains(code) ? Qt::Checked : Qt::Unchecked);
    }

    // The coders found in the documents, by a walk run as a job.
    const std::vector<int> cases = m_cases ? m_cases() : std::vector<int>();
    tw::store::Project* project = &m_session.project();
    // The walk gets the project and a copy of the cases, not the dialog; only the finishing
    // callback touches the widgets.
    const bool started = tw::ui::JobRunner::of(m_session).run(
        this, tr("Coding Agreement"),
        [project, cases](tw::Progress& progress) { return tw::analysis::codersFound(*project, cases, {}, progress); },
        [this](tw::Result<QStringList> coders) { fillCoders(coders); });
    // run reports false when it did not start the job, and the status line then says why.
    if (!started)
        m_status->setText(tr("Another job is running; try again when it has ended."));
}

void TAgreementDlg::fillCoders(const tw::Result<QStringList>& coders)
{
    // Earlier choices are kept by name. The first box falls back to index 0; the second falls back
    // to index 1 when there are two or more coders, so the boxes start on different coders.
    // Example: coders {A, B, C} with nothing chosen gives A and B. With one coder both boxes show
    // it, and with none min(1, -1) leaves no current item.
    const QString first = m_first->currentText();
    const QString second = m_second->currentText();
    m_first->clear();
    m_second->clear();
    if (coders) {
        m_first->addItems(*coders);
        m_second->addItems(*coders);
    } else {
        // On failure both boxes stay empty and the message replaces the status line.
        m_status->setText(coders.message());
    }
    m_first->setCurrentIndex(std::max(0, m_first->findText(first)));
    const int secondAt = m_second->findText(second);
    m_second->setCurrentIndex(secondAt >= 0 ? secondAt : std::min(1, m_second->count() - 1));
}

void TAgreementDlg::SearchBtnClick()
{
    tw::analysis::AgreementOptions options;
    options.firstCoder = m_first->currentText();
    options.secondCoder = m_second->currentText();
    options.variables = m_memoList->checkedNames();
    options.threshold = m_threshold->value();
    // No code checked leaves options.codes empty.
    for (int i = 0; i < m_codes->count(); ++i)
        if (m_codes->item(i)->checkState() == Qt::Checked)
            options.codes << m_codes->item(i)->text();
    // This check comes before the session test, so the hint shows even when no project is open.
    if (options.variables.isEmpty()) {
        m_status->setText(tr("Check at least one document variable."));
        return;
    }
    if (!m_session.isOpen())
        return;
    const std::vector<int> cases = m_cases ? m_cases() : std::vector<int>();
    tw::store::Project* project = &m_session.project();
    const tw::coding::Codebook* codebook = &m_session.codebook();
    const bool started = tw::ui::JobRunner::of(m_session).run(
        this, tr("Coding Agreement"),
        [project, codebook, cases, options](tw::Progress& progress) {
            return tw::analysis::CompareCoders(*project, cases, options, codebook, progress);
        },
        [this](tw::Result<tw::analysis::AgreementResult> r) { showResult(std::move(r)); });
    if (!started)
        m_status->setText(tr("Another job is running; try again when it has ended."));
}

void TAgreementDlg::showResult(tw::Result<tw::analysis::AgreementResult> r)
{
    // On failure the earlier result, grid and chart stay in place and only the status changes.
    if (!r) {
        m_status->setText(r.message());
        return;
    }
    m_result = std::move(*r);
    // %n is the number of documents compared and picks the plural form; %1 and %2 are the coders'
    // names.
    QString status = tr("%1 and %2: %n documents compared", nullptr, m_result.documents)
                         .arg(m_result.firstCoder, m_result.secondCoder);
    if (m_result.stopped)
        status += tr(" (cancelled: the figures are partial)");
    for (const QString& m : m_result.messages)
        status += u'\n' + m;
    m_status->setText(status);
    fillGrid();
    fillChart();
}

void TAgreementDlg::fillGrid()
{
    // Sorting is off while the rows go in and comes back on afterwards. sortByColumn(-1) then
    // shows the rows in model order, with the total last.
    m_grid->setSortingEnabled(false);
    m_model->clear();
    m_model->setHorizontalHeaderLabels(tw::analysis::agreementColumns());
    auto addRow = [&](const tw::analysis::AgreementRow& row, bool total) {
        const QStringList cells = tw::analysis::agreementCells(row);
        // One entry per column, in column order: counts as doubles, and ratios through number() so
        // an undefined one stays typed but empty. The first entry is invalid, for the code column.
        const QVariant numbers[] = { QVariant(), QVariant(double(row.onlyFirst)), QVariant(double(row.onlySecond)),
            QVariant(double(row.both)), QVariant(double(row.neither)), number(row.observed()), number(row.kappa()),
            QVariant(double(row.segmentsFirst)), QVariant(double(row.segmentsSecond)),
            QVariant(double(row.agreedFirst)), QVariant(double(row.agreedSecond)), number(row.percentAgreed()) };
        QList<QStandardItem*> items;
        for (int c = 0; c < cells.size(); ++c) {
            auto* item = new QStandardItem(cells.at(c));
            item->setData(numbers[c], kSortRole);
            item->setData(total, kTotalRole);
            if (c > 0)
                item->setTextAlignment(Qt::AlignCenter);
            if (total) {
                QFont f = item->font();
                f.setBold(true);
                item->setFont(f);
            }
            items << item;
        }
        // The row's code is kept on its first cell; showSegmentsOfCurrentRow reads it back to
        // filter the segments.
        items.first()->setData(row.code, Qt::UserRole);
        m_model->appendRow(items);
    };
    for (const tw::analysis::AgreementRow& row : m_result.rows)
        addRow(row, false);
    // The total row is appended last and marked, so AgreementSortProxy keeps it last.
    addRow(m_result.total, true);
    m_grid->setSortingEnabled(true);
    m_grid->sortByColumn(-1, Qt::AscendingOrder);
    m_grid->resizeColumnsToContents();
    // The segment list is cleared because its indexes pointed into the earlier result.
    m_segments->setRowCount(0);
    for (QPushButton* b : { m_copyBtn, m_saveBtn, m_printBtn })
        b->setEnabled(true);
}

void TAgreementDlg::fillChart()
{
    // A new chart is built on every result.
    auto* chart = new QChart;
    chart->setTitle(tr("Kappa by code"));
    chart->legend()->hide();
    auto* set = new QBarSet(tr("Kappa"));
    QStringList categories;
    for (const tw::analysis::AgreementRow& row : m_result.rows) {
        categories << row.code;
        // An undefined kappa has no bar.
        *set << row.kappa().value_or(0.0);
    }
    auto* series = new QBarSeries;
    series->append(set);
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(categories);
    chart->addAxis(x, Qt::AlignBottom);
    series->attachAxis(x);
    auto* y = new QValueAxis;
    // The axis is fixed to the range of kappa, from -1 to 1, whatever the values are.
    y->setRange(-1.0, 1.0);
    y->setLabelFormat(QStringLiteral("%.1f"));
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(y);
    QChart* old = m_chart->chart();
    m_chart->setChart(chart);
    // setChart gives up its ownership of the earlier chart, so the old chart is deleted here.
    delete old;
}

void TAgreementDlg::showSegmentsOfCurrentRow()
{
    m_segments->setRowCount(0);
    const QModelIndex current = m_grid->currentIndex();
    if (!current.isValid())
        return;
    // The current index is a proxy index; taking column 0 of the same proxy row gets that sorted
    // row's code cell.
    const QModelIndex codeCell = m_proxy->index(current.row(), 0);
    // The total row has no code of its own and lists no segments.
    if (codeCell.data(kTotalRole).toBool())
        return;
    const QString code = codeCell.data(Qt::UserRole).toString();
    const QString coders[2] = { m_result.firstCoder, m_result.secondCoder };
    for (int i = 0; i < m_result.disagreements.size(); ++i) {
        const tw::analysis::AgreementSegment& s = m_result.disagreements.at(i);
        // Segments are matched to the row's code ignoring case.
        if (s.code.compare(code, Qt::CaseInsensitive) != 0)
            continue;
        const int row = m_segments->rowCount();
        m_segments->insertRow(row);
        // s.coder picks the name: 0 for the first coder, 1 for the second.
        auto* coder = new QTableWidgetItem(coders[s.coder]);
        coder->setData(Qt::UserRole, i);
        m_segments->setItem(row, 0, coder);
        m_segments->setItem(
            row, 1, new QTableWidgetItem(m_describe ? m_describe(s.caseNumber) : tr("Case #%1").arg(s.caseNumber)));
        QString text = s.text;
        // Line breaks become spaces so that each segment fits on one table row.
        text.replace(QChar(u'\n'), QChar(u' '));
        m_segments->setItem(row, 2, new QTableWidgetItem(text));
    }
    m_segments->resizeColumnToContents(0);
    m_segments->resizeColumnToContents(1);
}

tw::analysis::GridModel TAgreementDlg::grid() const
{
    // The grid is read from the view, so the rows come in the order the user sorted them.
    return tw::analysis::gridModelFromView(*m_grid);
}

void TAgreementDlg::Copytoclipboard1Click()
{
    const tw::analysis::GridModel g = grid();
    auto* mime = new QMimeData;
    // The tab-separated text has no title; the HTML version takes the window title.
    mime->setText(QString::fromUtf8(tw::analysis::gridText(g, tw::analysis::TableFormat::Tab, QString())));
    mime->setHtml(QString::fromUtf8(tw::analysis::gridText(g, tw::analysis::TableFormat::Html, windowTitle())));
    // The clipboard takes ownership of the mime data.
    QApplication::clipboard()->setMimeData(mime);
}

void TAgreementDlg::SaveGridClick()
{
    // After a comparison the model holds at least the total row, so the flag is true from then on.
    tw::analysis::SaveTableToDisk(this, m_model->rowCount() > 0, tr("Coding agreement"), grid());
}

void TAgreementDlg::PrintGridClick()
{
    if (m_model->rowCount() == 0)
        return;
    tw::analysis::GridPrintOptions o;
    // The grid is printed with the invertedHeader print option on.
    o.invertedHeader = true;
    tw::analysis::PrintTheGrid(this, tr("Coding agreement"), grid(), o);
}
