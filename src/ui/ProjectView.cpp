/*
 * Builds and drives the project window's main area. A left splitter holds three captioned panes:
 * the case list, a two-column grid of the current case's values, and the code list. A right panel
 * holds a document selector, a coding bar and a stack that shows the chosen document as rich text,
 * plain text or an image. showCase moves the table, ReadRecord refills the grid and LoadMemo picks
 * the page from the variable's field and memo kind. Pane toggle and maximize slots change open
 * flags and remembered heights and end in ResetView, which applies rights and lays panes out
 * through paneHeights.
 */
#include "ui/ProjectView.h"

#include "coding/CodingOps.h"
#include "coding/windows/CodeList.h"
#include "coding/windows/DocumentView.h"
#include "coding/windows/TMMEditDlg.h"
#include "platform/text/CodePage.h"
#include "store/ProjectSession.h"
#include "store/windows/CasePane.h"
#include "ui/DocumentTabs.h"
#include "ui/PaneHeights.h"
#include "widgets/CodeListHelpers.h"
#include "widgets/JobRunner.h"
#include "widgets/MessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

using tw::ui::MessageBox;

namespace {

// Shorthand for the caption-bar height shared with paneHeights, so thresholds and minimum heights
// here agree with it.
constexpr int kCollapsed = tw::ui::kCollapsedPane;

QLabel* captionLabel(const QString& text, const QString& name)
{
    auto* l = new QLabel(text);
    l->setObjectName(name);
    return l;
}

// A fixed 18 by 18 auto-raise button with a text glyph and tooltip.
QToolButton* smallButton(const QString& text, const QString& hint)
{
    auto* b = new QToolButton;
    b->setText(text);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setFixedSize(18, 18);
    return b;
}

} // namespace

// Stacks a caption bar over the content with no margins or spacing; the caller keeps pointers to
// both widgets.
TPane::TPane(QWidget* captionLabel, QWidget* content, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_bar = new QWidget(this);
    // The bar is one pixel lower than kCollapsedPane, the pane's minimum height, so a pane
    // squeezed to its minimum still shows its whole bar.
    m_bar->setFixedHeight(kCollapsed - 1);
    m_bar->setAutoFillBackground(true);
    QPalette pal = m_bar->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Dark));
    pal.setColor(QPalette::WindowText, Qt::white);
    m_bar->setPalette(pal);
    captionLabel->setPalette(pal);
    auto* bar = new QHBoxLayout(m_bar);
    bar->setContentsMargins(2, 0, 2, 0);
    bar->addWidget(captionLabel, 1);
    // Initial glyph only; applyPaneHeights resets both buttons' glyphs on every layout step.
    m_open = smallButton(QStringLiteral("\u25BE"), tr("Open/close section"));
    m_max = smallButton(QStringLiteral("\u25A1"), tr("Maximize/restore window"));
    bar->addWidget(m_open);
    bar->addWidget(m_max);
    layout->addWidget(m_bar);
    layout->addWidget(content, 1);
    setMinimumHeight(kCollapsed);
}

// Lambdas connected before m_docView, m_imageViewer and m_status1 are created use them, so nothing
// between those connections and the creation of these widgets may emit the connected signals.
ProjectView::ProjectView(tw::store::ProjectSession& session, tw::ui::JobRunner& jobs, QWidget* parent)
    : QSplitter(Qt::Horizontal, parent)
    , m_session(session)
    , m_jobs(jobs)
{
    setObjectName(QStringLiteral("Splitter1"));

    // Left panel: cases, variables, codes.
    m_leftPanel = new QSplitter(Qt::Vertical, this);
    m_leftPanel->setObjectName(QStringLiteral("LeftPanel"));
    m_leftPanel->setHandleWidth(3);
    // Panes cannot be dragged to zero; with TPane's minimum height, each pane stays at least its
    // caption bar high.
    m_leftPanel->setChildrenCollapsible(false);

    // The case pane works on the session's case list and supplies its own caption label; choosing
    // a case in it calls showCase.
    m_casePane = new tw::store::CasePane(m_session.caseList());
    m_casePane->setObjectName(QStringLiteral("Pane1Content"));
    m_panes[0] = new TPane(m_casePane->captionLabel(), m_casePane);
    m_panes[0]->setObjectName(QStringLiteral("Pane1"));
    connect(m_casePane, &tw::store::CasePane::caseChosen, this, &ProjectView::showCase);
    // The case grid's single column follows the pane's width.
    m_casePane->DBGrid1()->horizontalHeader()->setStretchLastSection(true);

    // Column 0 holds variable names and column 1 their values for the current case; ReadRecord
    // fills both, and rows are read-only and picked whole.
    m_dataGrid = new QTableWidget(0, 2);
    m_dataGrid->setObjectName(QStringLiteral("DataGrid"));
    m_dataGrid->horizontalHeader()->hide();
    m_dataGrid->verticalHeader()->hide();
    m_dataGrid->horizontalHeader()->setStretchLastSection(true);
    m_dataGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_dataGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_dataGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_dataGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { DataGridDblClick(row); });
    m_panes[1]
        = new TPane(captionLabel(QCoreApplication::translate("TMain", " VARIABLES"), QStringLiteral("CaptionVariable")),
            m_dataGrid);
    m_panes[1]->setObjectName(QStringLiteral("Pane2"));

    m_codeList = new CodeList;
    m_codeList->setCodebook(&m_session.codebook());
    m_panes[2] = new TPane(
        captionLabel(QCoreApplication::translate("TMain", " CODES"), QStringLiteral("CaptionCode")), m_codeList);
    m_panes[2]->setObjectName(QStringLiteral("Pane3"));
    m_panes[2]->openButton()->setToolTip(QCoreApplication::translate("TMain", "Open/close window"));

    // Added in order 0, 1, 2, so sizes() indices match m_panes, m_paneOpen and PaneLayout.
    for (TPane* p : m_panes)
        m_leftPanel->addWidget(p);
    connect(m_panes[0]->openButton(), &QToolButton::clicked, this, &ProjectView::RecImageClick);
    connect(m_panes[1]->openButton(), &QToolButton::clicked, this, &ProjectView::VarImageClick);
    connect(m_panes[2]->openButton(), &QToolButton::clicked, this, &ProjectView::Code2Click);
    connect(m_panes[0]->maxButton(), &QToolButton::clicked, this, &ProjectView::MaxRecClick);
    connect(m_panes[1]->maxButton(), &QToolButton::clicked, this, &ProjectView::MaxVarClick);
    connect(m_panes[2]->maxButton(), &QToolButton::clicked, this, &ProjectView::MaxCodeClick);
    connect(m_leftPanel, &QSplitter::splitterMoved, this, &ProjectView::LeftPanelPaneResize);

    // Right panel: document selector over the document or image.
    m_rightPanel = new QWidget(this);
    m_rightPanel->setObjectName(QStringLiteral("RightPanel"));
    auto* rl = new QVBoxLayout(m_rightPanel);
    rl->setContentsMargins(0, 0, 0, 0);
    rl->setSpacing(0);
    auto* caption = new QWidget;
    caption->setObjectName(QStringLiteral("CaptionText"));
    caption->setAutoFillBackground(true);
    QPalette pal = caption->palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Dark));
    pal.setColor(QPalette::WindowText, Qt::white);
    caption->setPalette(pal);
    auto* cl = new QHBoxLayout(caption);
    cl->setContentsMargins(2, 1, 2, 1);
    auto* docCaption = new QLabel(QCoreApplication::translate("TMain", "  DOCUMENTS:"));
    docCaption->setPalette(pal);
    cl->addWidget(docCaption);
    // The document selector: a hidden drop-down and the tabs that show it.
    m_textList = new QComboBox;
    m_textList->setObjectName(QStringLiteral("TextList"));
    m_textList->setMinimumWidth(160);
    // Hidden, the combo keeps variable names in selector order; its current text is what showMemo
    // and storeViewState read as the shown document.
    m_textList->hide();
    cl->addWidget(m_textList);
    m_textList2 = new TDocumentTabs;
    cl->addWidget(m_textList2, 1);
    rl->addWidget(caption);
    // activated fires only on a user's choice, so setCurrentIndex calls elsewhere do not loop back
    // into TextListChange.
    connect(m_textList, &QComboBox::activated, this, &ProjectView::TextListChange);
    // tabBarClicked passes -1 for a click beside the tabs, which TextList2Change ignores.
    connect(m_textList2, &QTabBar::tabBarClicked, this, &ProjectView::TextList2Change);

    // Coding bar: the code to apply, "Apply code" and the case navigation buttons.
    m_codingBar = new QWidget;
    m_codingBar->setObjectName(QStringLiteral("CodingBar"));
    auto* cb = new QHBoxLayout(m_codingBar);
    cb->setContentsMargins(4, 2, 4, 2);
    cb->addWidget(new QLabel(QCoreApplication::translate("TMain", "CODE:")));
    m_codeCombo = new QComboBox;
    m_codeCombo->setEditable(true);
    m_codeCombo->setMinimumWidth(200);
    cb->addWidget(m_codeCombo);
    m_applyBtn = new QToolButton;
    m_applyBtn->setText(QCoreApplication::translate("TMain", "Apply code"));
    m_applyBtn->setEnabled(false);
    cb->addWidget(m_applyBtn);
    auto* removeBtn = new QToolButton;
    removeBtn->setText(QCoreApplication::translate("TMain", "Remove code"));
    removeBtn->setEnabled(false);
    cb->addWidget(removeBtn);
    cb->addSpacing(12);
    m_firstBtn = smallButton(QStringLiteral("|\u25C0"), QCoreApplication::translate("TMain", "Move to first case"));
    m_priorBtn
        = smallButton(QStringLiteral("\u25C0"), QCoreApplication::translate("TMain", "Move to prior case - Ctrl-PgUp"));
    m_nextBtn
        = smallButton(QStringLiteral("\u25B6"), QCoreApplication::translate("TMain", "Move to next case - Ctrl-PgDn"));
    m_lastBtn = smallButton(QStringLiteral("\u25B6|"), QCoreApplication::translate("TMain", "Move to last case"));
    for (QToolButton* b : { m_firstBtn, m_priorBtn, m_nextBtn, m_lastBtn })
        cb->addWidget(b);
    cb->addStretch(1);
    rl->addWidget(m_codingBar);
    connect(m_applyBtn, &QToolButton::clicked, this, &ProjectView::CodeBtnClick);
    connect(m_codeCombo, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        // A chosen category gives the first code at or after it; a path keeps its last part.
        const QString code = m_session.codebook().codingBarText(text);
        // The rewritten text is set with signals blocked so this handler does not run again for
        // its own change; the apply state then uses the rewritten text.
        if (code != text) {
            QSignalBlocker block(m_codeCombo);
            m_codeCombo->setCurrentText(code);
        }
        const tw::coding::CodingBarStates st
            = tw::coding::codingBarStates(m_docView->selectedText(), m_codeCombo->currentText());
        m_applyBtn->setEnabled(st.applyEnabled);
    });
    connect(
        m_codeList, &CodeList::codeChosen, this, [this](const QString& name) { m_codeCombo->setCurrentText(name); });
    // A new coder name goes to both viewers with the project's rights, their marks are redrawn,
    // and the name is passed on.
    connect(m_codeList, &CodeList::coderNameChanged, this, [this](const QString& name) {
        m_coderName = name;
        m_docView->setAccess(m_session.project().rights(), m_coderName);
        m_docView->RefreshMarks(true);
        m_imageViewer->setAccess(m_session.project().rights(), m_coderName);
        m_imageViewer->RefreshGMarks();
        emit coderNameChanged(name);
    });
    connect(m_codeList, &CodeList::codeStatesChanged, this, [this] {
        m_docView->RefreshMarks(true);
        m_imageViewer->RefreshGMarks();
    });
    connect(m_codeList, &CodeList::colourModeChanged, this, [this](tw::coding::ColourMode mode) {
        m_docView->RefreshMarks(true);
        m_imageViewer->setByCoder(mode == tw::coding::ColourMode::ByCoder);
    });

    // Pages are the rich-text view, read-only plain text and the image panel; showMemo switches by
    // widget, not by index.
    m_docStack = new QStackedWidget;
    m_docView = new tw::coding::DocumentView;
    m_docView->setObjectName(QStringLiteral("DocPanel"));
    m_docView->setCodebook(&m_session.codebook());
    connect(m_docView, &tw::coding::DocumentView::statusTextChanged, this,
        [this](const QString& t) { m_status1->setText(t); });
    connect(m_docView, &tw::coding::DocumentView::errorOccurred, this,
        [this](const QString& t) { MessageBox::warning(this, t); });
    connect(m_docView, &tw::coding::DocumentView::codingBarStatesChanged, this, [this] {
        m_applyBtn->setEnabled(
            tw::coding::codingBarStates(m_docView->selectedText(), m_codeCombo->currentText()).applyEnabled);
    });
    m_plainMemo = new QTextEdit;
    m_plainMemo->setReadOnly(true);
    // The image viewer fills the image panel, without a border.
    m_imagePanel = new QWidget;
    m_imagePanel->setObjectName(QStringLiteral("ImagePanel"));
    auto* il = new QVBoxLayout(m_imagePanel);
    il->setContentsMargins(0, 0, 0, 0);
    m_imageViewer = new tw::coding::TMMEditDlg;
    // Qt::Widget makes the viewer a plain child inside the image panel rather than a window of its
    // own.
    m_imageViewer->setWindowFlags(Qt::Widget);
    m_imageViewer->setJobRunner(&m_jobs);
    il->addWidget(m_imageViewer, 1);
    // After the image viewer stores a document, the value grid is read again for the current case.
    connect(m_imageViewer, &tw::coding::TMMEditDlg::documentStored, this, [this] { ReadRecord(false); });
    connect(m_imageViewer, &tw::coding::TMMEditDlg::statusTextChanged, this,
        [this](const QString& t) { m_status1->setText(t); });
    m_docStack->addWidget(m_docView);
    m_docStack->addWidget(m_plainMemo);
    m_docStack->addWidget(m_imagePanel);
    rl->addWidget(m_docStack, 1);
    // Extra width on resize goes to the right panel; the left panel keeps its width.
    setStretchFactor(1, 1);

    // The active pane follows the keyboard focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        for (int i = 0; i < 3; ++i)
            if (now && m_panes[i]->isAncestorOf(now))
                m_activePane = i + 1;
        if (now && m_rightPanel->isAncestorOf(now))
            m_activePane = 4;
    });

    // Status bar: case number, a message, the progress bar and the navigation buttons.
    m_status0 = new QLabel;
    m_status0->setMinimumWidth(220);
    m_status1 = new QLabel;
    m_status1->setMinimumWidth(500);
    m_status1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(m_firstBtn, &QToolButton::clicked, m_casePane, &tw::store::CasePane::FirstCaseBtnClick);
    connect(m_priorBtn, &QToolButton::clicked, m_casePane, &tw::store::CasePane::PriorCaseBtnClick);
    connect(m_nextBtn, &QToolButton::clicked, m_casePane, &tw::store::CasePane::NextCaseBtnClick);
    connect(m_lastBtn, &QToolButton::clicked, m_casePane, &tw::store::CasePane::LastcaseBtnClick);
    // Ctrl+PgUp and Ctrl+PgDn work anywhere in the window, while Ctrl+Del below works only when
    // the case grid has focus.
    auto* prior = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
    prior->setContext(Qt::WindowShortcut);
    connect(prior, &QShortcut::activated, m_casePane, &tw::store::CasePane::PriorCaseBtnClick);
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
    next->setContext(Qt::WindowShortcut);
    connect(next, &QShortcut::activated, m_casePane, &tw::store::CasePane::NextCaseBtnClick);
    auto* del = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), m_casePane->DBGrid1());
    del->setContext(Qt::WidgetShortcut);
    connect(del, &QShortcut::activated, this, &ProjectView::deleteCurrentCase);
    // The views let go of the project when the session announces its close.
    connect(&m_session, &tw::store::ProjectSession::aboutToClose, this, &ProjectView::projectClosing);
    connect(&m_session, &tw::store::ProjectSession::closed, this, &ProjectView::projectClosed);
}

ProjectView::~ProjectView()
{
    // The document view outlives the coding bar while children are destroyed: its last
    // selection signals must not reach this view.
    disconnect(m_docView, nullptr, this, nullptr);
}

void ProjectView::projectClosing()
{
    m_docView->clearDocument();
    m_imageViewer->clearDocument();
    m_casePane->clear();
}

// Returns the view to its empty state: unlocks documents, reloads the code list and empties the
// grid, both selectors, the plain text and the code combo.
void ProjectView::projectClosed()
{
    m_documentsLocked = false;
    m_codeList->reload();
    m_dataGrid->setRowCount(0);
    m_textList->clear();
    while (m_textList2->count() > 0)
        m_textList2->removeTab(0);
    m_plainMemo->clear();
    m_codeCombo->clear();
}

// Saves pane heights as rounded percentages of the panel, e.g. 150 of 600 pixels gives 25; the
// total is at least 1 so an unlaid-out panel cannot divide by zero.
void ProjectView::storeViewState()
{
    if (!m_session.project().isOpen())
        return;
    tw::store::ProjectOptions& o = m_session.project().options();
    const int total = std::max(1, m_leftPanel->height());
    const QList<int> s = m_leftPanel->sizes();
    o.casePanel = qRound(100.0 * s.value(0) / total);
    o.variablePanel = qRound(100.0 * s.value(1) / total);
    // A margin share of 0.3 is stored as 30; no share is stored as -1, which projectOpened reads
    // back as 0.
    o.codePanelShare = m_docView->marginShare() > 0 ? 100.0 * m_docView->marginShare() : -1;
    o.lastDoc = m_textList->currentText();
    o.description = m_session.caseList().templateInUse().trimmed().isEmpty() ? o.description : o.description;
}

// Moves the tabs to the combo's index, loads the document and focuses the shown page unless it is
// the image panel.
void ProjectView::TextListChange(int index)
{
    if (index < 0)
        return;
    m_textList2->setCurrentIndex(index);
    LoadMemo();
    if (m_docStack->currentWidget() != m_imagePanel)
        m_docStack->currentWidget()->setFocus();
}

// Both selectors move, then showCase reads the record and document again, so the value grid
// refreshes too.
void ProjectView::TextList2Change(int index)
{
    if (index < 0 || !m_session.project().isOpen())
        return;
    m_textList->setCurrentIndex(index);
    m_textList2->setCurrentIndex(index);
    // The current case is shown again with the chosen document.
    showCase(m_session.project().table()->recNo());
    if (m_docStack->currentWidget() == m_docView)
        m_docView->editor()->setFocus();
    m_docView->RefreshMarks(true);
}

void ProjectView::setDocumentsLocked(bool on)
{
    m_documentsLocked = on;
}

// The checked state lets showMemo restore the bar on the rich-text page; here it shows only on
// that page with a project open.
void ProjectView::setCodingBarChecked(bool on)
{
    m_codingBarChecked = on;
    m_codingBar->setVisible(on && m_docStack->currentWidget() == m_docView && m_session.project().isOpen());
}

std::vector<int> ProjectView::visibleCases() const
{
    return m_casePane->visibleCases();
}

QString ProjectView::shownDocument() const
{
    return m_textList->currentText();
}

// Moves to the case only when another is current and selects the document unless already shown; a
// variable missing from the selector ends it quietly.
void ProjectView::showCoding(int caseNumber, const QString& variable, const QString& marker)
{
    tw::store::Project& project = m_session.project();
    if (!project.isOpen() || !project.table()->isValidRecord(caseNumber))
        return;
    if (project.table()->recNo() != caseNumber) {
        m_casePane->MoveToRecord(caseNumber);
        showCase(caseNumber);
    }
    if (m_textList->currentText() != variable && !selectDocument(variable))
        return;
    if (m_docStack->currentWidget() == m_docView) {
        // The cursor is scrolled into view only when the marker was found; marks are redrawn
        // either way.
        if (m_docView->selectCoding(marker))
            m_docView->editor()->ensureCursorVisible();
        m_docView->RefreshMarks(true);
    } else {
        m_imageViewer->GBookmarkSelect(marker);
    }
}

// Always reloads the case; a variable missing from the selector falls back to its first entry
// through FillDocumentList, and the range is still set in the rich-text view.
void ProjectView::showRange(int caseNumber, const QString& variable, int start, int end)
{
    tw::store::Project& project = m_session.project();
    if (!project.isOpen() || !project.table()->isValidRecord(caseNumber))
        return;
    m_casePane->MoveToRecord(caseNumber);
    showCase(caseNumber);
    if (m_textList->currentText() != variable)
        FillDocumentList(variable);
    m_docView->setSelection(start, end);
}

// While locked the shown case stays; when goTo reports failure nothing is read. The grid is read
// before the document so the document's status messages survive ReadRecord's clear.
void ProjectView::showCase(int caseNumber)
{
    if (m_documentsLocked)
        return;
    if (!m_session.project().isOpen() || !m_session.project().table()->goTo(caseNumber))
        return;
    ReadRecord(false);
    LoadMemo();
}

// True, after emptying grid, text views and status, when an open project's filter leaves no
// visible case; otherwise the navigation buttons are re-enabled.
bool ProjectView::showsNoCase()
{
    // A filter that keeps no case: nothing to show, nowhere to go.
    const bool none = m_session.project().isOpen() && m_session.caseList().visibleCases().empty();
    for (QToolButton* b : { m_firstBtn, m_priorBtn, m_nextBtn, m_lastBtn })
        b->setEnabled(!none);
    if (none) {
        m_dataGrid->setRowCount(0);
        m_docView->clearDocument();
        m_plainMemo->clear();
        m_status1->setText(QCoreApplication::translate("TMain", "No case meets the filter."));
    }
    return none;
}

// Fills the value grid for the current record; names are rebuilt only when asked or when the row
// count changed, while values are written every time.
void ProjectView::ReadRecord(bool rebuild)
{
    if (!m_session.project().isOpen() || m_documentsLocked)
        return;
    if (showsNoCase())
        return;
    tw::dbf::DbfTable* t = m_session.project().table();
    const int recno = t->recNo();
    const QList<tw::store::RecordRow> rows = m_session.project().ReadRecord(recno);
    if (rebuild || m_dataGrid->rowCount() != rows.size()) {
        m_dataGrid->setRowCount(rows.size());
        QFont bold = m_dataGrid->font();
        bold.setBold(true);
        for (int i = 0; i < rows.size(); ++i) {
            auto* name = new QTableWidgetItem(rows.at(i).name);
            name->setFont(bold);
            name->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            name->setToolTip(rows.at(i).hint);
            m_dataGrid->setItem(i, 0, name);
        }
        m_dataGrid->resizeColumnToContents(0);
        m_dataGrid->setColumnWidth(0, std::max(85, m_dataGrid->columnWidth(0)));
    }
    for (int i = 0; i < rows.size(); ++i) {
        auto* value = new QTableWidgetItem(rows.at(i).text);
        value->setToolTip(rows.at(i).hint);
        m_dataGrid->setItem(i, 1, value);
    }
    const int count = t->recordCount();
    m_status0->setText(QStringLiteral("%1 / %2").arg(recno).arg(count));
    // Record numbers are 1-based: on record 1 of 5, First and Prior are disabled and Next and Last
    // enabled.
    m_nextBtn->setEnabled(recno < count);
    m_lastBtn->setEnabled(recno < count);
    m_priorBtn->setEnabled(recno > 1);
    m_firstBtn->setEnabled(recno > 1);
    m_status1->clear();
}

// Matches the row's variable name against the selector; a row whose variable is not offered as a
// document does nothing.
void ProjectView::DataGridDblClick(int row)
{
    QTableWidgetItem* name = m_dataGrid->item(row, 0);
    if (!name)
        return;
    const int i = m_textList->findText(name->text());
    if (i < 0)
        return;
    m_textList->setCurrentIndex(i);
    m_textList2->setCurrentIndex(i);
    LoadMemo();
}

bool ProjectView::selectDocument(const QString& variable)
{
    const int i = m_textList->findText(variable);
    if (i < 0)
        return false;
    m_textList->setCurrentIndex(i);
    m_textList2->setCurrentIndex(i);
    LoadMemo();
    return true;
}

// Flags the list for a rebuild and runs it as a job from the current case; when done, any message
// is shown and record and document are read again.
void ProjectView::rebuildCaseList()
{
    m_session.project().setListRebuild(true);
    m_casePane->startBuild(m_casePane->currentCase(), &m_jobs, [this](const tw::store::CaseListResult& built) {
        if (!built.message.isEmpty())
            MessageBox::warning(this, built.message);
        ReadRecord(false);
        LoadMemo();
    });
}

// Fills both selectors in the same order so indices stay aligned. With A, B, C, preferred C gives
// index 2, while Z or an empty name gives 0; with no variables nothing loads.
void ProjectView::FillDocumentList(const QString& preferred)
{
    m_textList->clear();
    while (m_textList2->count() > 0)
        m_textList2->removeTab(0);
    const QStringList vars = m_session.project().documentSelectorVariables();
    for (const QString& v : vars) {
        m_textList->addItem(v);
        // A tab reads as the variable's description when it has one; the name stays in its tooltip.
        const tw::store::VariableInfo* info = m_session.project().dictionary().FindVariable(v);
        const QString description = info ? info->Description.trimmed() : QString();
        const int tab = m_textList2->addTab(description.isEmpty() ? v : description);
        m_textList2->setTabToolTip(tab, description.isEmpty() ? QString() : v);
    }
    if (vars.isEmpty())
        return;
    const int i = preferred.isEmpty() ? 0 : std::max(0, int(vars.indexOf(preferred)));
    m_textList->setCurrentIndex(i);
    m_textList2->setCurrentIndex(i);
    LoadMemo();
}

// documentLoaded is emitted even when showMemo returned early.
void ProjectView::LoadMemo()
{
    showMemo();
    emit documentLoaded();
}

// Branches in order: unknown variable or field clears the rich text; a read error shows its
// message as plain text; an image binary memo goes to the image viewer; a plain memo is decoded
// with the table's code page; anything else loads as rich text.
void ProjectView::showMemo()
{
    if (!m_session.project().isOpen() || m_documentsLocked)
        return;
    if (m_session.caseList().visibleCases().empty())
        return;
    const QString var = m_textList->currentText();
    const tw::store::VariableInfo* v = m_session.project().dictionary().FindVariable(var);
    tw::dbf::DbfTable* t = m_session.project().table();
    const int field = t->fieldIndex(var);
    m_status1->clear();
    if (!v || field < 0) {
        m_docView->clearDocument();
        return;
    }
    const int recno = t->recNo();
    tw::dbf::Error err;
    const QByteArray bytes = t->memo(recno, field, &err);
    if (!err.ok()) {
        // A damaged document is not shown as an empty one: its message takes its place.
        m_status1->setText(err.message);
        m_codingBar->hide();
        m_docStack->setCurrentWidget(m_plainMemo);
        m_plainMemo->setPlainText(QCoreApplication::translate("TMain", "This document cannot be read (case %1, %2): %3")
                                      .arg(recno)
                                      .arg(var, err.message));
        return;
    }
    if (v->FieldType == tw::store::FtBinaryMemo && v->memoKind == tw::store::MemoKind::Image) {
        // Image documents: the image viewer takes the editor's place.
        m_codingBar->hide();
        m_docStack->setCurrentWidget(m_imagePanel);
        m_imageViewer->setProject(&m_session.project(), &m_session.codebook());
        m_imageViewer->setAccess(m_session.project().rights(), m_coderName);
        m_imageViewer->setCurrent(recno, field);
        m_imageViewer->LoadMMFile();
        return;
    }
    if (v->FieldType == tw::store::FtMemo) {
        m_codingBar->hide();
        m_docStack->setCurrentWidget(m_plainMemo);
        m_plainMemo->setPlainText(tw::text::decode(bytes, t->codePage()));
        return;
    }
    m_docStack->setCurrentWidget(m_docView);
    m_codingBar->setVisible(m_codingBarChecked);
    // The code panel follows "View Code Panel" and rights position 5.
    m_docView->setAccess(m_session.project().rights(), m_coderName);
    // The edit rule's facts (reader archive, read-only variable) come with the cell.
    tw::coding::DocumentCell cell = tw::coding::documentCellOf(m_session.project(), recno, field);
    cell.name = QStringLiteral("case %1, %2").arg(recno).arg(v->Description.isEmpty() ? var : v->Description);
    if (bytes.isEmpty()) {
        // An empty memo loads as a minimal RTF document so the editor starts from a valid empty
        // text.
        m_docView->loadDocument(QByteArray("{\\rtf1\\ansi }"), cell);
        return;
    }
    const QString error = m_docView->loadDocument(bytes, cell);
    if (!error.isEmpty())
        m_status1->setText(error);
}

// Returns whether a coder name is set; the code list is asked for one at most once, and only while
// the name is empty and the view would accept codings.
bool ProjectView::ensureCoderName()
{
    // Only a coding that could be stored asks: a refusal (a reader archive) is said as it is.
    if (m_coderName.trimmed().isEmpty() && !m_coderNameAsked && m_docView->acceptsCodings()) {
        m_coderNameAsked = true;
        m_codeList->askCoderName();
    }
    return !m_coderName.trimmed().isEmpty();
}

// Nothing happens without an open project or while a job runs; Ctrl held at the press is passed
// on, and the record is read again afterwards.
void ProjectView::CodeBtnClick()
{
    if (!m_session.project().isOpen() || m_jobs.busy())
        return;
    ensureCoderName(); // without one, the edit rule refuses with its message
    const bool ctrl = QApplication::keyboardModifiers() & Qt::ControlModifier;
    const QString error = m_docView->CodeBtnClick(m_codeCombo->currentText(), ctrl);
    if (!error.isEmpty())
        MessageBox::warning(this, error);
    ReadRecord(false);
}

// Not available in tree display or while a job runs; asks for confirmation first.
void ProjectView::deleteCurrentCase()
{
    if (!m_session.project().isOpen() || m_casePane->isTreeDisplay())
        return;
    if (m_jobs.busy())
        return;
    const int recno = m_session.project().table()->recNo();
    if (MessageBox::question(this, QCoreApplication::translate("TMain", "Delete case %1?").arg(recno))
        != QMessageBox::Yes)
        return;
    const tw::dbf::Error e = m_session.deleteCase(recno);
    if (!e.ok()) {
        MessageBox::warning(this, e.message);
        return;
    }
    // Rebuilds from the same record number, or the new last one: deleting 10 of 10 continues at 9;
    // ReadRecord(true) rebuilds the name column too.
    m_casePane->startBuild(
        std::min(recno, m_session.project().table()->recordCount()), &m_jobs, [this](const tw::store::CaseListResult&) {
            ReadRecord(true);
            LoadMemo();
        });
}

// Hides the whole view without a project; otherwise remembers tall closed panes, applies rights 14
// and 5 to the variables and codes panes, and lays the panes out.
void ProjectView::ResetView()
{
    const bool open = m_session.project().isOpen();
    setVisible(open);
    if (!open)
        return;
    m_session.project().setListRebuild(true);
    m_leftPanel->setHandleWidth(3);

    // A visible pane that is closed but still tall remembers its height.
    QList<int> sizes = m_leftPanel->sizes();
    // A closed pane still 180 pixels high keeps 180 in m_paneTag before the layout shrinks it.
    for (int i = 0; i < 3; ++i)
        if (m_panes[i]->isVisible() && sizes.value(i) > 30 && !m_paneOpen[i])
            m_paneTag[i] = sizes.value(i);

    const int total = std::max(3 * kCollapsed, m_leftPanel->height());
    const int third = total / 3;
    // Rights 14 and 5 take the variables and codes panes away; given back, a pane gets a third.
    if (!m_session.project().right(14)) {
        // Without right 14 the variables pane is also marked closed; without right 5 the codes
        // pane is hidden but its flag is kept.
        m_paneOpen[1] = false;
        m_panes[1]->hide();
    } else if (m_panes[1]->isHidden()) {
        m_panes[1]->show();
        sizes[1] = third;
    }
    if (!m_session.project().right(5)) {
        m_panes[2]->hide();
    } else if (m_panes[2]->isHidden()) {
        m_panes[2]->show();
        sizes[2] = third;
    }
    m_dataGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);

    applyPaneHeights();
}

// Feeds heights, open flags, visibility and remembered heights to paneHeights, applies the result,
// then sets each pane's button glyphs.
void ProjectView::applyPaneHeights()
{
    tw::ui::PaneLayout layout;
    const QList<int> current = m_leftPanel->sizes();
    for (int i = 0; i < 3; ++i) {
        layout.heights[size_t(i)] = current.value(i);
        layout.open[size_t(i)] = m_paneOpen[i];
        // isVisibleTo is relative to the panel, so a rights-hidden pane counts as not shown even
        // while the window itself is hidden.
        layout.shown[size_t(i)] = m_panes[i]->isVisibleTo(m_leftPanel);
    }
    layout.total = m_leftPanel->height();
    layout.casesTag = m_paneTag[0];
    layout.codesTag = m_paneTag[2];
    layout.codesItemTag = m_itemTag[2];
    const std::array<int, 3> h = tw::ui::paneHeights(layout);
    const QList<int> s { h[0], h[1], h[2] };
    m_leftPanel->setSizes(s);
    int openCount = 0;
    for (bool b : m_paneOpen)
        openCount += b ? 1 : 0;
    for (int i = 0; i < 3; ++i) {
        // Only the sole open pane shows the restore glyph, where pressing it brings all three
        // back.
        m_panes[i]->maxButton()->setText(
            openCount == 1 && m_paneOpen[i] ? QStringLiteral("\u2750") : QStringLiteral("\u25A1"));
        // The arrow points the way the pane goes when pressed: down to open, up to close.
        m_panes[i]->openButton()->setText(m_paneOpen[i] ? QStringLiteral("\u25B4") : QStringLiteral("\u25BE"));
    }
}

// For panes 0 and 1: opening restores heights saved at closing when over 23 pixels, for this pane
// and the codes pane; closing saves both.
void ProjectView::togglePane(int pane)
{
    // Cases and variables: opening gives back the heights their items remember, closing
    // remembers the pane's and the codes pane's heights.
    const QList<int> s = m_leftPanel->sizes();
    m_paneOpen[pane] = !m_paneOpen[pane];
    QList<int> sizes = s;
    if (m_paneOpen[pane]) {
        if (m_itemTag[pane] > kCollapsed)
            sizes[pane] = m_itemTag[pane];
        if (m_itemTag[2] > kCollapsed)
            sizes[2] = m_itemTag[2];
        m_leftPanel->setSizes(sizes);
    } else {
        m_itemTag[pane] = s.value(pane);
        m_itemTag[2] = s.value(2);
    }
    ResetView();
}

// Unlike togglePane, saves and restores no heights.
void ProjectView::Code2Click()
{
    m_paneOpen[2] = !m_paneOpen[2];
    // Closing every pane is impossible: the variables pane opens again.
    if (!m_paneOpen[0] && !m_paneOpen[1] && !m_paneOpen[2])
        m_paneOpen[1] = true;
    ResetView();
}

// If the pane is already the only open one, all three open at equal thirds, e.g. 200 each at 600
// pixels; otherwise only this pane stays open.
void ProjectView::maximize(int pane)
{
    const bool onlyOpen = m_paneOpen[pane] && !m_paneOpen[(pane + 1) % 3] && !m_paneOpen[(pane + 2) % 3];
    for (int i = 0; i < 3; ++i)
        m_paneOpen[i] = onlyOpen ? true : i == pane;
    if (onlyOpen) {
        // Back to three panes: start them from equal shares.
        const int third = std::max(3 * kCollapsed, m_leftPanel->height()) / 3;
        m_leftPanel->setSizes({ third, third, third });
    }
    ResetView();
}

// After a drag a pane counts as open when taller than 27 pixels, the threshold paneHeights uses
// for the cases pane.
void ProjectView::LeftPanelPaneResize()
{
    const QList<int> s = m_leftPanel->sizes();
    for (int i = 0; i < 3; ++i)
        m_paneOpen[i] = s.value(i) > 27;
    m_docView->RefreshMarks(false);
}

// Only closes; an already closed pane stays closed.
void ProjectView::Hidepanel1Click()
{
    if (m_paneOpen[1])
        VarImageClick();
}

void ProjectView::Hidecode1Click()
{
    if (m_paneOpen[2])
        Code2Click();
}

QTextEdit* ProjectView::TheMemo() const
{
    return m_docView->editor();
}
void ProjectView::RecImageClick()
{
    togglePane(0);
}
void ProjectView::VarImageClick()
{
    togglePane(1);
}
void ProjectView::MaxRecClick()
{
    maximize(0);
}
void ProjectView::MaxVarClick()
{
    maximize(1);
}
void ProjectView::MaxCodeClick()
{
    maximize(2);
}

// ResetView runs first so rights have hidden panes; then at 600 pixels, shares 25 and -1 give
// cases 150 and variables 200, and codes takes the remaining 250, but at least 23.
void ProjectView::projectOpened()
{
    const tw::store::ProjectOptions& o = m_session.project().options();
    ResetView();
    // Pane shares of the left panel: a third each unless the project says otherwise.
    const int total = std::max(3 * kCollapsed, m_leftPanel->height());
    const int third = total / 3;
    const int cases = o.casePanel >= 0 ? qRound(total * o.casePanel / 100.0) : third;
    const int vars = o.variablePanel >= 0 ? qRound(total * o.variablePanel / 100.0) : third;
    m_leftPanel->setSizes({ cases, vars, std::max(kCollapsed, total - cases - vars) });
    m_codeList->setSearchBarVisible(o.codeSearch);
    m_docView->setMarginShare(o.codePanelShare > 0 ? o.codePanelShare / 100.0 : 0);
    m_session.caseList().ActivateDesc();
}

// Rebuilds the grid and selector and returns to the saved case when it lies within 1 to the record
// count. It reopens the saved document if the selector still has it, then reloads codes under the
// project's rights.
void ProjectView::showOpenedProject(const tw::store::CaseListResult&)
{
    tw::store::Project& project = m_session.project();
    const tw::store::ProjectOptions& o = project.options();
    ReadRecord(true);
    FillDocumentList();
    if (o.lastRecord > 0 && o.lastRecord <= project.table()->recordCount())
        m_casePane->MoveToRecord(o.lastRecord);
    if (!o.lastDoc.isEmpty() && m_textList->findText(o.lastDoc) >= 0)
        FillDocumentList(o.lastDoc);
    m_codeList->setRights(project.rights());
    m_codeList->reload();
    // The previous project's code is no code of this one.
    m_codeCombo->setEditText(QString());
    tw::coding::ReLoadCodeList(m_session.codebook(), m_codeCombo);
    m_docView->RefreshMarks(true);
}

// Filter and descriptor need right 14 and no job, deleting needs no job, and Apply code also needs
// the coding bar's states.
void ProjectView::setBusy(bool busy)
{
    const tw::store::Project& project = m_session.project();
    m_casePane->filterAction()->setEnabled(!busy && project.right(14));
    m_casePane->descriptorAction()->setEnabled(!busy && project.right(14));
    m_casePane->deleteCaseAction()->setEnabled(!busy);
    m_applyBtn->setEnabled(
        !busy && tw::coding::codingBarStates(m_docView->selectedText(), m_codeCombo->currentText()).applyEnabled);
}
