/*
 * A non-modal two-page dialog for retrieving coded segments: the first page builds a CodeQuery
 * from check lists, condition combos and a distance box, and the second page shows the hits in a
 * tree grid. UpdateButtons re-derives the query after changes to the query controls, applies image
 * restrictions and enables Search. RunBtnClick snapshots the project into a CodeSearchSource and
 * hands the walk to the session's JobRunner, whose completion calls finishSearch to fill m_grid.
 * fillGrid rebuilds the tree from m_grid and tags each item with its row index under kRowRole, so
 * selection, deletion, export and coding all map items back to m_grid rows. Selecting a hit calls
 * m_showSegment, and coding edits call m_documentChanged.
 */
#include "retrieval/windows/TCodeRetrieveDlg.h"

#include "coding/Codebook.h"
#include "coding/CodingOps.h"
#include "coding/MarkerName.h"
#include "platform/dbf/DbfTable.h"
#include "platform/ini/IniFile.h"
#include "platform/rtf/RtfWriter.h"
#include "platform/supstore/SupStore.h"
#include "platform/text/DateFormat.h"
#include "platform/text/NumberFormat.h"
#include "retrieval/windows/CheckListRestore.h"
#include "retrieval/windows/TReportDlg.h"
#include "store/Project.h"
#include "store/ProjectSession.h"
#include "widgets/CodeListHelpers.h"
#include "widgets/DialogSettings.h"
#include "widgets/GridPrint.h"
#include "widgets/JobRunner.h"
#include "widgets/MessageBox.h"
#include "widgets/Navigation.h"
#include "widgets/TCheckListEdit.h"
#include "widgets/TQueryDlg.h"
#include "widgets/TSelectTreeForm.h"
#include "widgets/TableSaveDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <iterator>
#include <mutex>

using tw::analysis::TQueryDlg;
using tw::ui::MessageBox;

namespace tw::retrieval {

namespace {

// Item data role holding the index into m_grid.rows; group header items store -1, so they map to
// no row.
constexpr int kRowRole = Qt::UserRole + 1;

// Row heights fitted to the content and kept between 15 and 200 pixels.
class RowHeightDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Only the height is clamped; the width comes from the base delegate unchanged.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        s.setHeight(std::clamp(s.height(), 15, 200));
        return s;
    }
};

// Combo entries are listed in Relation order, so a combo's current index converts straight back
// with Relation(index).
QStringList relationTexts()
{
    QStringList l;
    for (int i = 0; i < kRelationCount; ++i)
        l << relationText(Relation(i));
    return l;
}

// Index 0 is "is" and index 1 is "is not"; conditionOf reads index 1 as isNot.
void fillIsList(QComboBox* box)
{
    box->addItems(
        { QCoreApplication::translate("CodeRetrieval", "is"), QCoreApplication::translate("CodeRetrieval", "is not") });
}

// Reads one condition row into a CodeCondition; a relation combo with no selection (index -1) is
// clamped to relation 0.
CodeCondition conditionOf(QCheckBox* on, QComboBox* isBool, QComboBox* criteria, TCheckListEdit* codes)
{
    CodeCondition c;
    c.on = on->isChecked();
    c.isNot = isBool->currentIndex() == 1;
    c.relation = Relation(std::max(0, criteria->currentIndex()));
    c.codes = codes->checkedNames();
    return c;
}

} // namespace

TCodeRetrieveDlg::TCodeRetrieveDlg(tw::store::ProjectSession& session, tw::ui::Navigation& navigation,
    const QString& programSettingsFile, int precision, QWidget* parent)
    : QDialog(parent)
    , m_session(session)
    , m_navigation(navigation)
    , m_programSettingsFile(programSettingsFile)
    , m_precision(precision)
{
    setObjectName(QStringLiteral("CrossDlg"));
    setWindowTitle(tr("Code retrieval"));
    setModal(false);
    setMinimumSize(640, 295);
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    auto* layout = new QVBoxLayout(this);
    m_pages = new QTabWidget(this);
    layout->addWidget(m_pages);
    auto* queryPage = new QWidget;
    auto* resultPage = new QWidget;
    m_pages->addTab(queryPage, tr("Search Expression"));
    m_pages->addTab(resultPage, tr(" Search Hits"));
    buildQueryPage(queryPage);
    buildResultPage(resultPage);
    // The hits tab stays disabled until finishSearch finds at least one row.
    m_pages->setTabEnabled(1, false);
    // A placeholder grid from an empty query with one memo field, so fillGrid and sortByColumn
    // have headers and a key column before the first search.
    m_grid = PrepareResultGrid(CodeQuery(), 1);
    // Sets the enabled states from the initial controls; Search stays off until queryRunnable
    // accepts the query.
    UpdateButtons();
}

// Dialog settings go to the program settings file on destruction; with no settings path nothing is
// written, and the save result is ignored.
TCodeRetrieveDlg::~TCodeRetrieveDlg()
{
    if (!m_programSettingsFile.isEmpty()) {
        tw::ini::IniFile ini(m_programSettingsFile);
        tw::ui::SaveDialogSettings(this, ini);
        (void)ini.save();
    }
}

// Lays out the query controls on a six-column grid: codes, search-in fields, added variables, two
// condition rows, the distance box and the buttons. Each list, checkbox and combo that shapes the
// query is connected to UpdateButtons.
void TCodeRetrieveDlg::buildQueryPage(QWidget* page)
{
    auto* grid = new QGridLayout(page);
    // Each "..." button opens the code picker for its own list, because the lambda captures that
    // list pointer by value.
    const auto pickButton = [&](TCheckListEdit* list) {
        auto* b = new QToolButton(page);
        b->setText(QStringLiteral("..."));
        connect(b, &QToolButton::clicked, this, [this, list] { chooseCodes(list); });
        return b;
    };
    m_codeList1 = new TCheckListEdit(page);
    m_codeList1->setObjectName(QStringLiteral("CodeList1"));
    grid->addWidget(new QLabel(tr("Codes:"), page), 0, 0);
    grid->addWidget(m_codeList1, 0, 1, 1, 4);
    grid->addWidget(pickButton(m_codeList1), 0, 5);

    m_memoList = new TCheckListEdit(page);
    m_memoList->setObjectName(QStringLiteral("MemoList"));
    grid->addWidget(new QLabel(tr("Search in:"), page), 1, 0);
    grid->addWidget(m_memoList, 1, 1, 1, 4);

    m_varLabel = new QLabel(tr("Add variables:"), page);
    m_varList = new TCheckListEdit(page);
    m_varList->setObjectName(QStringLiteral("VarList"));
    grid->addWidget(m_varLabel, 2, 0);
    grid->addWidget(m_varList, 2, 1, 1, 4);

    m_isIf = new QCheckBox(tr("If:"), page);
    m_isIf->setObjectName(QStringLiteral("isIf"));
    m_isBool = new QComboBox(page);
    m_isBool->setObjectName(QStringLiteral("IsBool"));
    fillIsList(m_isBool);
    m_criteria = new QComboBox(page);
    m_criteria->setObjectName(QStringLiteral("Criteria"));
    m_criteria->addItems(relationTexts());
    m_codeList2 = new TCheckListEdit(page);
    m_codeList2->setObjectName(QStringLiteral("CodeList2"));
    m_pick2 = pickButton(m_codeList2);
    grid->addWidget(m_isIf, 3, 0);
    grid->addWidget(m_isBool, 3, 1);
    grid->addWidget(m_criteria, 3, 2);
    grid->addWidget(m_codeList2, 3, 3, 1, 2);
    grid->addWidget(m_pick2, 3, 5);

    // Second condition row; its checkbox has no text of its own, and the and/or combo beside it
    // labels the row.
    m_isAnd = new QCheckBox(page);
    m_isAnd->setObjectName(QStringLiteral("isAnd"));
    m_isAndOr = new QComboBox(page);
    m_isAndOr->setObjectName(QStringLiteral("isAndOr"));
    m_isAndOr->addItems(
        { QCoreApplication::translate("CodeRetrieval", "and"), QCoreApplication::translate("CodeRetrieval", "or") });
    m_isBool2 = new QComboBox(page);
    m_isBool2->setObjectName(QStringLiteral("isBool2"));
    fillIsList(m_isBool2);
    m_criteria2 = new QComboBox(page);
    m_criteria2->setObjectName(QStringLiteral("Criteria2"));
    m_criteria2->addItems(relationTexts());
    m_codeList22 = new TCheckListEdit(page);
    m_codeList22->setObjectName(QStringLiteral("CodeList22"));
    m_pick22 = pickButton(m_codeList22);
    auto* andRow = new QHBoxLayout;
    andRow->addWidget(m_isAnd);
    andRow->addWidget(m_isAndOr);
    grid->addLayout(andRow, 4, 0);
    grid->addWidget(m_isBool2, 4, 1);
    grid->addWidget(m_criteria2, 4, 2);
    grid->addWidget(m_codeList22, 4, 3, 1, 2);
    grid->addWidget(m_pick22, 4, 5);

    m_parameter = new QGroupBox(tr("Parameter:"), page);
    auto* pl = new QHBoxLayout(m_parameter);
    pl->addWidget(new QLabel(tr("Separated by less than:"), m_parameter));
    m_distance = new QSpinBox(m_parameter);
    m_distance->setObjectName(QStringLiteral("DistanceV"));
    // The distance runs from 1 to 100 with a default of 2; the unit label next to it is rewritten
    // by UpdateButtons from the restriction result.
    m_distance->setRange(1, 100);
    m_distance->setValue(2);
    pl->addWidget(m_distance);
    m_unit = new QLabel(QCoreApplication::translate("CodeRetrieval", "paragraphs"), m_parameter);
    pl->addWidget(m_unit);
    pl->addStretch();
    grid->addWidget(m_parameter, 5, 0, 1, 6);

    auto* buttons = new QHBoxLayout;
    m_runBtn = new QPushButton(tr("Search"), page);
    m_saveQueryBtn = new QPushButton(tr("Save query"), page);
    m_loadQueryBtn = new QPushButton(tr("Load a previously saved query"), page);
    auto* close = new QPushButton(tr("Close dialog"), page);
    buttons->addWidget(m_runBtn);
    buttons->addWidget(m_saveQueryBtn);
    buttons->addWidget(m_loadQueryBtn);
    buttons->addStretch();
    buttons->addWidget(close);
    grid->addLayout(buttons, 6, 0, 1, 6);
    // Row 7 absorbs spare height and column 3, which holds the condition code lists, absorbs spare
    // width.
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(3, 1);

    connect(m_runBtn, &QPushButton::clicked, this, &TCodeRetrieveDlg::RunBtnClick);
    connect(m_saveQueryBtn, &QPushButton::clicked, this, &TCodeRetrieveDlg::SaveQueryClick);
    connect(m_loadQueryBtn, &QPushButton::clicked, this, &TCodeRetrieveDlg::LoadQueryClick);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // The distance spin box is not connected here; its value is only read when a query is built.
    for (TCheckListEdit* l : { m_codeList1, m_memoList, m_varList, m_codeList2, m_codeList22 })
        connect(l, &TCheckListEdit::checkedChanged, this, &TCodeRetrieveDlg::UpdateButtons);
    for (QCheckBox* b : { m_isIf, m_isAnd })
        connect(b, &QCheckBox::toggled, this, &TCodeRetrieveDlg::UpdateButtons);
    for (QComboBox* c : { m_isBool, m_criteria, m_isAndOr, m_isBool2, m_criteria2 })
        connect(c, &QComboBox::currentIndexChanged, this, &TCodeRetrieveDlg::UpdateButtons);
}

// Builds the result page: a group-by combo, a multi-line toggle, a coding bar, the hit tree, the
// export buttons and a context menu for the selected hit.
void TCodeRetrieveDlg::buildResultPage(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Group by:"), page));
    m_groupBy = new QComboBox(page);
    m_groupBy->setObjectName(QStringLiteral("GroupBy"));
    // The group choices depend on the grid's headers; RunBtnClick refills them for each new grid.
    m_groupBy->addItems(groupByChoices(m_grid));
    top->addWidget(m_groupBy);
    m_multiLines = new QCheckBox(tr("Multilines grid"), page);
    m_multiLines->setChecked(true);
    top->addWidget(m_multiLines);
    top->addStretch();
    layout->addLayout(top);

    m_codingBar = new QWidget(page);
    auto* bar = new QHBoxLayout(m_codingBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(new QLabel(tr("Code:"), m_codingBar));
    m_codeCombo = new QComboBox(m_codingBar);
    bar->addWidget(m_codeCombo, 1);
    auto* codeBtn = new QPushButton(tr("Code"), m_codingBar);
    auto* codeAllBtn = new QPushButton(tr("Code all"), m_codingBar);
    bar->addWidget(codeBtn);
    bar->addWidget(codeAllBtn);
    // The bar starts hidden; FormActivate shows it according to two rights flags, and
    // updateResultButtons hides it each time it runs.
    m_codingBar->hide();
    layout->addWidget(m_codingBar);
    connect(codeBtn, &QPushButton::clicked, this, &TCodeRetrieveDlg::CodeClick);
    connect(codeAllBtn, &QPushButton::clicked, this, &TCodeRetrieveDlg::CodeAllClick);

    m_listGrid = new QTreeWidget(page);
    m_listGrid->setObjectName(QStringLiteral("ListGrid"));
    m_listGrid->setRootIsDecorated(false);
    // Rows may differ in height because wrapped text is allowed; RowHeightDelegate bounds each
    // row.
    m_listGrid->setUniformRowHeights(false);
    m_listGrid->setItemDelegate(new RowHeightDelegate(m_listGrid));
    m_listGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    m_listGrid->header()->setSectionsClickable(true);
    m_listGrid->setAlternatingRowColors(false);
    layout->addWidget(m_listGrid, 1);

    auto* buttons = new QHBoxLayout;
    m_deleteBtn = new QPushButton(tr("Delete hit from the list"), page);
    m_reportBtn = new QPushButton(tr("Create coded segments report"), page);
    m_saveGridBtn = new QPushButton(tr("Save retrieved segments to disk"), page);
    m_printGridBtn = new QPushButton(tr("Print retrieved segments"), page);
    auto* close = new QPushButton(tr("Close dialog"), page);
    for (QPushButton* b : { m_deleteBtn, m_reportBtn, m_saveGridBtn, m_printGridBtn })
        buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(close);
    layout->addLayout(buttons);

    m_gridMenu = new QMenu(this);
    connect(m_gridMenu->addAction(tr("Copy to clipboard")), &QAction::triggered, this,
        &TCodeRetrieveDlg::CopyToClipboardClick);
    connect(m_gridMenu->addAction(tr("Save quote")), &QAction::triggered, this, &TCodeRetrieveDlg::SaveQuoteClick);
    connect(
        m_gridMenu->addAction(tr("Remove coding")), &QAction::triggered, this, &TCodeRetrieveDlg::RemoveCodingClick);

    connect(close, &QPushButton::clicked, this, &QDialog::close);
    connect(m_groupBy, &QComboBox::currentIndexChanged, this, &TCodeRetrieveDlg::GroupByChange);
    // Toggling multi-line rebuilds the tree, so word wrap and row heights are worked out again.
    connect(m_multiLines, &QCheckBox::toggled, this, [this] { fillGrid(); });
    connect(m_deleteBtn, &QPushButton::clicked, this, &TCodeRetrieveDlg::DeleteHitClick);
    connect(m_reportBtn, &QPushButton::clicked, this, &TCodeRetrieveDlg::CreateReportClick);
    connect(m_saveGridBtn, &QPushButton::clicked, this, &TCodeRetrieveDlg::SaveGridClick);
    connect(m_printGridBtn, &QPushButton::clicked, this, &TCodeRetrieveDlg::PrintGridClick);
    // A selection change may move the main window to the chosen segment.
    connect(m_listGrid, &QTreeWidget::itemSelectionChanged, this, &TCodeRetrieveDlg::showSelectedSegment);
    connect(m_listGrid, &QTreeWidget::customContextMenuRequested, this, &TCodeRetrieveDlg::gridContextMenu);
    // Header clicks sort m_grid itself rather than only the view, so grouping, export and printing
    // follow the new order.
    connect(m_listGrid->header(), &QHeaderView::sectionClicked, this, &TCodeRetrieveDlg::sortByColumn);
    // Expanding or collapsing a group changes which rows are visible, so the column widths are
    // fitted again.
    connect(m_listGrid, &QTreeWidget::itemExpanded, this, [this] { sizeColumns(); });
    connect(m_listGrid, &QTreeWidget::itemCollapsed, this, [this] { sizeColumns(); });
}

// Each time the dialog is shown, its lists are brought in line with the open project.
void TCodeRetrieveDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

// Closing returns to the query page, so the dialog reopens on it.
void TCodeRetrieveDlg::closeEvent(QCloseEvent* event)
{
    m_pages->setCurrentIndex(0);
    QDialog::closeEvent(event);
}

// Synchronises the lists with the project. For a project not loaded before, it restores the
// settings, reloads every list and checks the document the main window shows. For the same project
// it keeps the memo checks and refills the code lists only when the codebook's names have changed.
void TCodeRetrieveDlg::FormActivate()
{
    tw::store::Project* p = &m_session.project();
    if (!p || !p->isOpen())
        return;
    const QStringList memoFields = searchableVariables(*p);
    m_memoFieldCount = int(memoFields.size());
    // Comparing against the data file path of the last loaded project decides between a full
    // reload and a merge that keeps the checks.
    const bool newProject = m_listsForProject != p->dataFilePath();
    if (newProject) {
        if (!m_programSettingsFile.isEmpty())
            tw::ui::RestoreDialogSettings(this, tw::ini::IniFile(m_programSettingsFile));
        m_listsForProject = p->dataFilePath();
        m_memoList->setItems(memoFields);
        m_memoList->setCheckedNames({ m_navigation.shownDocument() });
        const QStringList addable = addableVariables(*p);
        m_varList->setItems(addable);
        fillCodeLists();
        // A combo with no current index already reads as relation 0 in query(); setting it makes
        // the display match that value.
        if (m_criteria->currentIndex() < 0)
            m_criteria->setCurrentIndex(0);
        if (m_criteria2->currentIndex() < 0)
            m_criteria2->setCurrentIndex(0);
    } else {
        // Keep the checks, follow the table's fields.
        const QStringList checked = m_memoList->checkedNames();
        m_memoList->setItems(memoFields);
        m_memoList->setCheckedNames(checked);
        if (m_session.codebook().codeNames() != m_listsForCodes)
            fillCodeLists();
    }
    const QString rights = p->rights();
    // The added-variables row and the coding bar follow single-character flags of the project's
    // rights text; a rights text too short for the index gives an empty mid(), which hides them.
    const bool varsAllowed = rights.mid(13, 1) == QLatin1String("1");
    m_varLabel->setVisible(varsAllowed);
    m_varList->setVisible(varsAllowed);
    m_codingBar->setVisible(rights.mid(4, 1) == QLatin1String("1") && rights.mid(6, 1) == QLatin1String("1"));
    // This also runs UpdateButtons, through refreshSavedQueries.
    refreshSavedQueries();
}

// Fills the three code lists and the coding combo from the codebook and reapplies each list's
// previous checks after replacing its items. It stores the names so FormActivate can tell when the
// codebook has changed.
void TCodeRetrieveDlg::fillCodeLists()
{
    const QStringList codes = m_session.codebook().codeNames();
    m_listsForCodes = codes;
    for (TCheckListEdit* l : { m_codeList1, m_codeList2, m_codeList22 }) {
        const QStringList checked = l->checkedNames();
        l->setItems(codes);
        l->setCheckedNames(checked);
    }
    m_codeCombo->clear();
    m_codeCombo->addItems(codes);
}

void TCodeRetrieveDlg::chooseCodes(TCheckListEdit* list)
{
    // The code picker tree on the list; OK copies its checks back.
    tw::coding::TSelectTreeForm picker(m_session.codebook(), this);
    picker.LoadItems(list);
    // A cancelled picker leaves the list untouched.
    if (picker.exec() != QDialog::Accepted)
        return;
    picker.SaveItems(list);
    UpdateButtons();
}

// Builds the CodeQuery directly from the controls. Added variables are taken when the list is
// visible or already has checks, so checks restored from a saved query still apply while the row
// is hidden.
CodeQuery TCodeRetrieveDlg::query() const
{
    CodeQuery q;
    q.searchIn = m_memoList->checkedNames();
    q.codes = m_codeList1->checkedNames();
    q.first = conditionOf(m_isIf, m_isBool, m_criteria, m_codeList2);
    q.second = conditionOf(m_isAnd, m_isBool2, m_criteria2, m_codeList22);
    // The second condition counts only with the first one on; for example, with "and" ticked but
    // "If" unticked, second.on becomes false, matching what updateConditionLook enables.
    q.second.on = q.second.on && q.first.on;
    q.joinOr = m_isAndOr->currentIndex() == 1;
    q.distance = m_distance->value();
    if (m_varList->isVisible() || !m_varList->checkedNames().isEmpty())
        q.addVariables = m_varList->checkedNames();
    return q;
}

// The first condition row is enabled only with "If" ticked, and the second row only with both "If"
// and its own box ticked; the second box itself follows "If".
void TCodeRetrieveDlg::updateConditionLook()
{
    const bool first = m_isIf->isChecked();
    const bool second = first && m_isAnd->isChecked();
    m_isAnd->setEnabled(first);
    for (QWidget* w : std::initializer_list<QWidget*> { m_isBool, m_criteria, m_codeList2, m_pick2 })
        w->setEnabled(first);
    for (QWidget* w : std::initializer_list<QWidget*> { m_isAndOr, m_isBool2, m_criteria2, m_codeList22, m_pick22 })
        w->setEnabled(second);
}

// The central refresh after a change. The two guards stop re-entry while this method corrects the
// combos itself and while a saved query is applied step by step.
void TCodeRetrieveDlg::UpdateButtons()
{
    if (m_correcting || m_applyingQuery)
        return;
    updateConditionLook();
    CodeQuery q = query();
    const QStringList images = m_session.project().imageVariables();
    bool anyImage = false, anyText = false;
    // Classifies the checked search fields as image or text variables; for example, one image
    // field and one memo field set both flags.
    for (const QString& v : q.searchIn)
        (images.contains(v) ? anyImage : anyText) = true;
    // When messages come back, the combos are set to q's relations, which the call may have
    // adjusted. m_correcting is raised so the resulting index signals return early instead of
    // recursing, and each message is shown once.
    const Restriction r = applyImageRestrictions(q, anyImage, anyText);
    if (!r.messages.isEmpty()) {
        m_correcting = true;
        m_criteria->setCurrentIndex(int(q.first.relation));
        m_criteria2->setCurrentIndex(int(q.second.relation));
        m_correcting = false;
        for (const QString& m : r.messages)
            MessageBox::information(this, m);
    }
    m_unit->setText(r.unitLabel);
    // The distance group is shown only when either relation uses a distance; an index of -1 is
    // read as relation 0.
    m_parameter->setVisible(distanceRelevant(
        Relation(std::max(0, m_criteria->currentIndex())), Relation(std::max(0, m_criteria2->currentIndex()))));
    // Search and Save query stay disabled during a search; Load query also needs a saved query of
    // kind 'C' in the project.
    m_runBtn->setEnabled(queryRunnable(q) && !m_searching);
    m_saveQueryBtn->setEnabled(m_runBtn->isEnabled());
    m_loadQueryBtn->setEnabled(m_savedQueries && !m_searching);
}

// Checks whether the project holds any query of kind 'C', the kind this dialog saves, which is
// what enables Load query.
void TCodeRetrieveDlg::refreshSavedQueries()
{
    tw::store::Project* p = &m_session.project();
    m_savedQueries = p && p->isOpen() && TQueryDlg::kindsPresent(*p).contains(QLatin1Char('C'));
    UpdateButtons();
}

// Saves the current query as kind 'C' under the coder's name, with a readable description and the
// field-by-field content that applySavedQuery reads back. Nothing happens while Save is disabled.
void TCodeRetrieveDlg::SaveQueryClick()
{
    tw::store::Project* p = &m_session.project();
    if (!p || !p->isOpen() || !m_saveQueryBtn->isEnabled())
        return;
    const CodeQuery q = query();
    TQueryDlg::SaveQuery(
        this, *p, QLatin1Char('C'), m_navigation.coderName(), savedQueryDescription(q), savedQueryContent(q));
    refreshSavedQueries();
}

void TCodeRetrieveDlg::LoadQueryClick()
{
    tw::store::Project* p = &m_session.project();
    if (!p || !p->isOpen())
        return;
    // An empty content means no query was chosen, so the controls keep their values.
    const QString content = TQueryDlg::LoadQuery(this, *p, QLatin1Char('C'));
    refreshSavedQueries();
    if (!content.isEmpty())
        applySavedQuery(content);
}

void TCodeRetrieveDlg::applySavedQuery(const QString& content)
{
    const SavedCodeQuery s = parseSavedQuery(content);
    // One step per stored field, in field order; the loading ends at the first field missing.
    const std::function<void()> steps[] = {
        [&] { restoreChecks(*m_memoList, s.searchIn); },
        [&] { restoreChecks(*m_codeList1, s.codes); },
        [&] { m_isIf->setChecked(s.ifOn); },
        [&] { m_isBool->setCurrentIndex(s.isBool); },
        [&] { m_criteria->setCurrentIndex(s.relation); },
        [&] { restoreChecks(*m_codeList2, s.firstCodes); },
        [&] { m_isAnd->setChecked(s.secondOn); },
        [&] { m_isAndOr->setCurrentIndex(s.join); },
        [&] { m_isBool2->setCurrentIndex(s.isBool2); },
        [&] { m_criteria2->setCurrentIndex(s.relation2); },
        [&] { restoreChecks(*m_codeList22, s.secondCodes); },
        [&] { restoreChecks(*m_varList, s.addVariables); },
        [&] {
            bool ok = false;
            // A distance text that is not a number leaves the spin box unchanged; setValue clamps
            // other values into 1..100.
            const int distance = s.distance.trimmed().toInt(&ok);
            if (ok)
                m_distance->setValue(distance);
        },
    };
    // The controls are refreshed once, at the end: no restriction message for a half-loaded query.
    m_applyingQuery = true;
    // s.fields counts the stored fields; for example, 5 fields restore search-in, codes, "If",
    // is/is not and the first relation, and later controls keep their values.
    for (int i = 0; i < s.fields && i < int(std::size(steps)); ++i)
        steps[i]();
    m_applyingQuery = false;
    UpdateButtons();
}

// Outside entry point: unticks the condition, sets the code list (and the search-in list when one
// is given) from text, then starts a search. The search only runs if UpdateButtons enabled Search,
// because RunBtnClick checks the button.
void TCodeRetrieveDlg::retrieve(const QString& codes, const QString& documents)
{
    m_isIf->setChecked(false);
    m_codeList1->setText(codes);
    tw::coding::FixCheckListBox(m_codeList1);
    if (!documents.isEmpty()) {
        m_memoList->setText(documents);
        tw::coding::FixCheckListBox(m_memoList);
    }
    UpdateButtons();
    RunBtnClick();
}

// Starts a search. It remembers the query and unit for the report, then snapshots what the walk
// needs into a CodeSearchSource so the worker touches no widgets. It rebuilds the empty grid and
// the group choices before handing the walk to the session's JobRunner.
void TCodeRetrieveDlg::RunBtnClick()
{
    tw::store::Project* p = &m_session.project();
    if (!p || !p->isOpen() || !m_runBtn->isEnabled())
        return;
    const CodeQuery q = query();
    m_lastQuery = q;
    m_lastUnit = m_unit->text();

    CodeSearchSource source;
    source.table = p->table();
    source.imageVariables = p->imageVariables();
    source.access = { p->rights(), m_navigation.coderName() };
    source.cases = m_navigation.visibleCases();
    source.mmInfo = mmInfoLookup(*p);

    m_grid = PrepareResultGrid(q, m_memoFieldCount);
    const QString chosenGroup = m_groupBy->currentText();
    // Signals are blocked so refilling the combo does not run fillGrid on the half-built grid; the
    // previous group choice is kept if the new grid offers it, and the first entry is used
    // otherwise.
    m_groupBy->blockSignals(true);
    m_groupBy->clear();
    m_groupBy->addItems(groupByChoices(m_grid));
    const int keep = m_groupBy->findText(chosenGroup);
    m_groupBy->setCurrentIndex(std::max(0, keep));
    m_groupBy->blockSignals(false);

    // The walk reads the project off the window's thread; the rows are filled here afterwards.
    struct Found {
        std::vector<CodeHit> hits;
        CodeSearchOutcome outcome;
    };
    // The work captures q and source by value because it runs after this method returns; the hits
    // gather in a local Found and reach m_grid only in finishSearch.
    auto work = [q, source](tw::Progress& progress) {
        Found f;
        f.outcome = runCodeSearch(
            q, source, [&f](const CodeHit& h) { f.hits.push_back(h); }, progress);
        return f;
    };
    // m_searching disables Search and Load and stops a selection from moving the main window.
    m_searching = true;
    UpdateButtons();
    const auto done = [this](Found f) { finishSearch(f.hits, f.outcome); };
    // When run returns false, the flag is reset here; otherwise finishSearch resets it.
    if (!tw::ui::JobRunner::of(m_session).run(this, tr("Code retrieval"), work, done)) {
        m_searching = false;
        UpdateButtons();
    }
}

void TCodeRetrieveDlg::waitForSearch()
{
    tw::ui::JobRunner::of(m_session).wait();
}

// Completion handler: clears m_searching, then turns each hit into a row using lookups bound to
// the current project (case descriptor, cell text, code category, precision and decimal
// separator). It resets the sort and shown-row state and enables the hits page only when rows
// exist. It shows one warning per damaged entry that the walk reported.
void TCodeRetrieveDlg::finishSearch(const std::vector<CodeHit>& hits, const CodeSearchOutcome& outcome)
{
    m_searching = false;
    tw::store::Project* p = &m_session.project();
    // If the project is no longer open, the hits are dropped.
    if (!p || !p->isOpen())
        return;
    GridContext ctx;
    ctx.describe = [caseList = &m_session.caseList()](int n) { return caseList->GetDesc(n); };
    ctx.valueText = [p](int n, const QString& v) { return p->cellText(n, p->table()->fieldIndex(v)); };
    tw::coding::Codebook* cb = &m_session.codebook();
    ctx.category = [cb](const QString& code) { return cb ? cb->FindCategory(code) : QString(); };
    ctx.precision = m_precision;
    ctx.decimalSeparator = tw::text::systemDecimalSeparator();
    for (const CodeHit& h : hits)
        AddResultRow(m_grid, h, ctx);
    CompleteResultGrid(m_grid);
    m_sortColumn = -1;
    m_shownRow = -1;
    setWindowTitle(m_grid.caption);
    fillGrid();
    if (!m_grid.rows.isEmpty()) {
        m_pages->setTabEnabled(1, true);
        m_pages->setCurrentIndex(1);
        // Selecting row 0 shows its segment, because m_searching is already false when
        // showSelectedSegment runs.
        selectRow(0);
    } else {
        m_pages->setTabEnabled(1, false);
    }
    for (const QString& d : outcome.damaged)
        MessageBox::warning(this, d);
    UpdateButtons();
    updateResultButtons();
}

// Rebuilds the tree from m_grid, either flat or grouped by the chosen column. In grouped mode the
// rows are stable-sorted by the locale-aware group text, so rows within one group keep their
// m_grid order. A bold header item spanning all columns, with role -1, starts each group.
void TCodeRetrieveDlg::fillGrid()
{
    m_listGrid->setUpdatesEnabled(false);
    // Filling selects nothing: no segment is shown while the rows are rebuilt.
    const QSignalBlocker quiet(m_listGrid);
    m_listGrid->clear();
    m_listGrid->setColumnCount(int(m_grid.headers.size()));
    m_listGrid->setHeaderLabels(m_grid.headers);
    const int group = groupColumn(m_grid, m_groupBy->currentText());
    m_listGrid->setWordWrap(m_multiLines->isChecked());
    // Columns whose header is found in this text stay left-aligned, as does the group column, and
    // the rest are centred; the test is a substring match, so for example "Code" matches.
    const QString centred = QStringLiteral(" Category Code Text Comment ");
    const auto makeItem = [&](int row) {
        auto* it = new QTreeWidgetItem;
        const ResultRow& r = m_grid.rows[row];
        for (int c = 0; c < r.cells.size(); ++c) {
            it->setText(c, r.cells[c]);
            const QString h = m_grid.headers.value(c);
            if (!(!h.isEmpty() && centred.contains(h)) && c != ColGroup)
                it->setTextAlignment(c, Qt::AlignCenter);
        }
        it->setData(0, kRowRole, row);
        return it;
    };
    // A negative group means the group-by choice names no column, so the rows are listed flat.
    if (group < 0) {
        for (int i = 0; i < m_grid.rows.size(); ++i)
            m_listGrid->addTopLevelItem(makeItem(i));
    } else {
        QList<int> order;
        for (int i = 0; i < m_grid.rows.size(); ++i)
            order << i;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            return QString::localeAwareCompare(m_grid.rows[a].cells.value(group), m_grid.rows[b].cells.value(group))
                < 0;
        });
        QTreeWidgetItem* header = nullptr;
        QString current;
        for (int i : order) {
            const QString value = m_grid.rows[i].cells.value(group);
            // A header starts whenever the group value changes; after the sort, equal values are
            // adjacent, so the values B, A, B become A, B, B and give two headers.
            if (!header || value != current) {
                header = new QTreeWidgetItem;
                header->setText(0, value);
                header->setData(0, kRowRole, -1);
                QFont f = header->font(0);
                f.setBold(true);
                header->setFont(0, f);
                for (int c = 0; c < m_grid.headers.size(); ++c)
                    header->setBackground(c, palette().brush(QPalette::Dark));
                m_listGrid->addTopLevelItem(header);
                header->setFirstColumnSpanned(true);
                header->setExpanded(true);
                current = value;
            }
            header->addChild(makeItem(i));
        }
        m_listGrid->expandAll();
    }
    for (int c = 0; c < m_grid.headers.size(); ++c)
        m_listGrid->setColumnHidden(c, false);
    // The key column is never shown; in grouped mode the group column is hidden as well, since its
    // value is already in the header row.
    m_listGrid->setColumnHidden(m_grid.keyColumn(), true);
    // A width of 0 pixels: the grouping marks without grouping, "Condition" without an "is".
    m_listGrid->setColumnHidden(ColGroup, group < 0);
    m_listGrid->setColumnHidden(ColCondition, !m_grid.conditionInUse);
    if (group >= 0)
        m_listGrid->setColumnHidden(group, true);
    m_listGrid->setRootIsDecorated(group >= 0);
    sizeColumns();
    m_listGrid->setUpdatesEnabled(true);
}

// Fits each visible column except the text column to its content and caps comment, case and
// category at 250 px. The text column gets the remaining viewport width, with a minimum of 300;
// for example, a 1000 px viewport with 400 px of other columns gives 1000 - 19 - 400 = 581.
void TCodeRetrieveDlg::sizeColumns()
{
    if (m_grid.rows.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool grouped = groupColumn(m_grid, m_groupBy->currentText()) >= 0;
    int others = 0;
    for (int c = 0; c < m_grid.headers.size(); ++c) {
        if (m_listGrid->isColumnHidden(c) || c == ColText)
            continue;
        // The group column is a 20 px indent when grouping and 0 px otherwise.
        if (c == ColGroup)
            m_listGrid->setColumnWidth(c, grouped ? 20 : 0);
        else
            m_listGrid->resizeColumnToContents(c);
        if (c == ColComment || c == ColCase || c == ColCategory)
            m_listGrid->setColumnWidth(c, std::min(m_listGrid->columnWidth(c), 250));
        others += m_listGrid->columnWidth(c) + 1;
    }
    m_listGrid->setColumnWidth(ColText, std::max(300, m_listGrid->viewport()->width() - 19 - others));
    QApplication::restoreOverrideCursor();
}

// Maps the selected item to its m_grid row; the result is -1 when nothing is selected or when a
// group header is selected.
int TCodeRetrieveDlg::selectedRow() const
{
    const QList<QTreeWidgetItem*> sel = m_listGrid->selectedItems();
    if (sel.isEmpty())
        return -1;
    return sel.first()->data(0, kRowRole).toInt();
}

// Searches every item, group children included, for the row index and makes that item current; an
// index with no item selects nothing.
void TCodeRetrieveDlg::selectRow(int row)
{
    QTreeWidgetItemIterator it(m_listGrid);
    while (*it) {
        if ((*it)->data(0, kRowRole).toInt() == row) {
            m_listGrid->setCurrentItem(*it);
            m_listGrid->scrollToItem(*it);
            return;
        }
        ++it;
    }
}

// Returns early while searching, for header items, for out-of-range rows and for the row already
// shown, so selecting the same hit again does not move the main window.
void TCodeRetrieveDlg::showSelectedSegment()
{
    updateResultButtons();
    if (m_searching)
        return;
    const int row = selectedRow();
    if (row < 0 || row >= m_grid.rows.size() || row == m_shownRow)
        return;
    m_shownRow = row;
    const ResultRow& r = m_grid.rows[row];
    if (m_showSegment)
        m_showSegment(r.caseNumber, r.variable, r.marker);
}

// Report, save and print need at least one row; Delete needs a selected hit.
void TCodeRetrieveDlg::updateResultButtons()
{
    const bool any = !m_grid.rows.isEmpty();
    m_reportBtn->setEnabled(any);
    m_saveGridBtn->setEnabled(any);
    m_printGridBtn->setEnabled(any);
    m_deleteBtn->setEnabled(selectedRow() >= 0);
    m_codingBar->hide();
}

// Builds the export model in display order by walking the tree, so grouping and sorting carry
// over. Header items (role -1) are skipped, and the key column is left out of the cells but kept
// per row in keys.
tw::analysis::GridModel TCodeRetrieveDlg::exportGrid() const
{
    tw::analysis::GridModel g;
    QList<int> columns = visibleColumns(m_grid);
    columns.removeAll(m_grid.keyColumn());
    for (int c : columns)
        g.headers << m_grid.headers.value(c);
    for (QTreeWidgetItemIterator it(m_listGrid); *it; ++it) {
        const int row = (*it)->data(0, kRowRole).toInt();
        if (row < 0 || row >= m_grid.rows.size())
            continue;
        const QStringList& cells = m_grid.rows[row].cells;
        QStringList out;
        for (int c : columns)
            out << cells.value(c);
        g.rows << out;
        g.keys << cells.value(m_grid.keyColumn());
    }
    return g;
}

void TCodeRetrieveDlg::SaveGridClick()
{
    tw::analysis::SaveTableToDisk(this, !m_grid.rows.isEmpty(), tr("Code listing"), exportGrid());
}

void TCodeRetrieveDlg::PrintGridClick()
{
    if (m_grid.rows.isEmpty())
        return;
    tw::analysis::GridPrintOptions o;
    o.multiLine = m_multiLines->isChecked();
    o.invertedHeader = true;
    tw::analysis::PrintTheGrid(this, tr("List of retrieved segments"), exportGrid(), o);
}

void TCodeRetrieveDlg::GroupByChange()
{
    fillGrid();
}

// Only data columns sort: clicks on the group column and on anything from the key column onward
// are ignored. Clicking the same column again flips the direction, while a new column starts
// ascending; dates are compared using the short date format.
void TCodeRetrieveDlg::sortByColumn(int column)
{
    if (column <= ColGroup || column >= m_grid.keyColumn())
        return;
    m_sortAscending = column == m_sortColumn ? !m_sortAscending : true;
    m_sortColumn = column;
    sortRows(m_grid, column, m_sortAscending, tw::text::shortDateFormat());
    // Sorting changes the row indices, so the shown segment is forgotten.
    m_shownRow = -1;
    fillGrid();
}

// Removes the hit from m_grid only, refreshes the caption and selects the row now at the same
// index, or the last row; for example, deleting index 4 of 5 rows selects index 3.
void TCodeRetrieveDlg::DeleteHitClick()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    deleteResultRow(m_grid, row);
    setWindowTitle(m_grid.caption);
    m_shownRow = -1;
    fillGrid();
    if (!m_grid.rows.isEmpty())
        selectRow(std::min(row, int(m_grid.rows.size()) - 1));
    updateResultButtons();
}

// Builds the report from the grid together with the query and unit stored when the search started,
// not from the current controls. An earlier report window is deleted first; with m_reportModal
// set, the report runs modally and is freed at once.
void TCodeRetrieveDlg::CreateReportClick()
{
    if (m_grid.rows.isEmpty())
        return;
    tw::rtf::ReportBuilder builder;
    buildSegmentsReport(m_grid, m_lastQuery, m_lastUnit, m_memoFieldCount, builder);
    delete m_report;
    m_report = new TReportDlg(m_programSettingsFile, this);
    m_report->ClearButtons();
    m_report->loadReport(builder);
    if (m_reportModal) {
        m_report->exec();
        delete m_report;
        m_report = nullptr;
    } else {
        m_report->show();
    }
}

// Copies the selected row's visible cells, except the key, in m_grid column order and separated by
// tabs.
void TCodeRetrieveDlg::CopyToClipboardClick()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    QStringList cells;
    for (int c : visibleColumns(m_grid))
        if (c != m_grid.keyColumn())
            cells << m_grid.rows[row].cells.value(c);
    QGuiApplication::clipboard()->setText(cells.join(u'\t'));
}

void TCodeRetrieveDlg::SaveQuoteClick()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const ResultRow& r = m_grid.rows[row];
    // The report store's quote append records nothing in this edition.
    MessageBox::information(this,
        tr("Case: ") + r.cells.value(ColCase).trimmed() + u'\n'
            + tw::coding::GetCodeHint(m_session.codebook(), r.marker));
}

// Removes the row's coding from its stored document, drops the hit from the list, then shows
// whichever hit is now selected.
void TCodeRetrieveDlg::RemoveCodingClick()
{
    const int row = selectedRow();
    tw::store::Project* p = &m_session.project();
    if (row < 0 || !p || !p->table())
        return;
    // This is a copy, not a reference, because DeleteHitClick below erases this row from m_grid.
    const ResultRow r = m_grid.rows[row];
    if (r.image)
        return; // areas are removed in the image window
    // The shared edit rule refuses a reader archive, a read-only variable and another
    // coder's coding with its own message.
    const tw::coding::DocumentCell cell
        = tw::coding::documentCellOf(*p, r.caseNumber, p->table()->fieldIndex(r.variable));
    const auto done = tw::coding::removeStoredCoding(cell, r.marker, { p->rights(), m_navigation.coderName() });
    if (!done) {
        MessageBox::warning(this, done.message());
        return;
    }
    if (m_documentChanged)
        m_documentChanged(r.caseNumber, r.variable);
    DeleteHitClick();
    // m_shownRow is reset so the newly selected hit is shown even when its index equals the
    // removed one.
    m_shownRow = -1;
    showSelectedSegment();
}

// Applies the code to the row's character range in its stored document under the current rights
// and coder. Image rows and empty ranges (end <= start) return false, and a refusal from
// applyCoding is shown before returning false.
bool TCodeRetrieveDlg::codeRow(int row, const QString& code)
{
    tw::store::Project* p = &m_session.project();
    if (!p || !p->table() || row < 0 || row >= m_grid.rows.size())
        return false;
    const ResultRow& r = m_grid.rows[row];
    if (r.image || r.end <= r.start)
        return false;
    const tw::coding::DocumentCell cell
        = tw::coding::documentCellOf(*p, r.caseNumber, p->table()->fieldIndex(r.variable));
    tw::coding::ApplyCodingRequest request;
    request.code = code;
    request.start = r.start;
    request.end = r.end;
    const auto done
        = tw::coding::applyCoding(cell, request, m_session.codebook(), { p->rights(), m_navigation.coderName() });
    if (!done) {
        MessageBox::warning(this, done.message());
        return false;
    }
    if (m_documentChanged)
        m_documentChanged(r.caseNumber, r.variable);
    return true;
}

void TCodeRetrieveDlg::CodeClick()
{
    // Coding is skipped entirely when the project has an archive path.
    if (!m_session.project().archivePath().isEmpty())
        return;
    codeRow(selectedRow(), m_codeCombo->currentText());
}

void TCodeRetrieveDlg::CodeAllClick()
{
    if (!m_session.project().archivePath().isEmpty() || m_grid.rows.isEmpty())
        return;
    if (MessageBox::question(this, tr("Are you sure you want to code all %1 segments?").arg(m_grid.rows.size()))
        != QMessageBox::Yes)
        return;
    // Rows are coded in order and the loop stops at the first failure, so the rows before it stay
    // coded.
    const QString code = m_codeCombo->currentText();
    for (int i = 0; i < m_grid.rows.size(); ++i)
        if (!codeRow(i, code))
            break;
}

// A right-click first makes the item under the pointer current so the menu actions act on it; on
// empty space the previous selection stays.
void TCodeRetrieveDlg::gridContextMenu(const QPoint& pos)
{
    if (QTreeWidgetItem* it = m_listGrid->itemAt(pos))
        m_listGrid->setCurrentItem(it);
    m_gridMenu->popup(m_listGrid->viewport()->mapToGlobal(pos));
}

} // namespace tw::retrieval
