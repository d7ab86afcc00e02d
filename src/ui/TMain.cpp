#include "ui/TMain.h"

#include "ui/PaneHeights.h"

#include "analysis/windows/TCodeListDlg.h"
#include "analysis/windows/TableSaveDialog.h"

#include "TwVersion.h"
#include "analysis/CaseFilter.h"
#include "analysis/windows/TSimpleQuery.h"
#include "coding/CodingEnumerator.h"
#include "coding/CodingOps.h"
#include "coding/windows/CodeList.h"
#include "coding/windows/CodeListHelpers.h"
#include "coding/windows/DocumentView.h"
#include "platform/ini/IniFile.h"
#include "platform/rtf/RtfDisplay.h"
#include "platform/rtf/RtfReader.h"
#include "platform/text/CodePage.h"
#include "retrieval/windows/TCodeRetrieveDlg.h"
#include "retrieval/windows/TSearchDlg.h"
#include "store/DataModule.h"
#include "store/exchange/QdpxExport.h"
#include "store/exchange/QdpxImport.h"
#include "store/windows/CasePane.h"
#include "store/windows/TIntroScreen.h"
#include "widgets/JobRunner.h"
#include "widgets/Language.h"
#include "widgets/MessageBox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

using tw::ui::MessageBox;

namespace {

constexpr int kCollapsed = 23;

QLabel* captionLabel(const QString& text, const QString& name)
{
    auto* l = new QLabel(text);
    l->setObjectName(name);
    return l;
}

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

TPane::TPane(QWidget* captionLabel, QWidget* content, QWidget* parent)
    : QWidget(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_bar = new QWidget(this);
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
    m_open = smallButton(QStringLiteral("\u25BE"), tr("Open/close section"));
    m_max = smallButton(QStringLiteral("\u25A1"), tr("Maximize/restore window"));
    bar->addWidget(m_open);
    bar->addWidget(m_max);
    layout->addWidget(m_bar);
    layout->addWidget(content, 1);
    setMinimumHeight(kCollapsed);
}

TMain::TMain(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(tw::designCaption());
    resize(1100, 750);
    m_folders = tw::store::AppFolders::standard();
    readProgramSettings();
    m_jobs = &tw::ui::JobRunner::of(m_session);
    createMenus();
    createPanels();
    m_filterDlg = new tw::analysis::TSimpleQuery(this);
    connect(&m_session, &tw::store::ProjectSession::opened, m_filterDlg, &tw::analysis::TSimpleQuery::projectOpened);
    connect(&m_session, &tw::store::ProjectSession::aboutToClose, this,
        [this] { m_filterDlg->SaveFilter(m_session.project()); });
    connect(&m_session, &tw::store::ProjectSession::aboutToClose, this, &TMain::projectClosing);
    connect(&m_session, &tw::store::ProjectSession::closed, this, &TMain::projectClosed);
    connect(m_jobs, &tw::ui::JobRunner::busyChanged, this, &TMain::setBusy);
    ResetView();
}

TMain::~TMain()
{
    // The document view outlives the coding bar while children are destroyed: its last
    // selection signals must not reach this window.
    if (m_docView)
        disconnect(m_docView, nullptr, this, nullptr);
    if (m_searchDlg)
        m_searchDlg->cancelSearch();
    m_jobs->cancelAndWait();
    (void)m_session.close(false);
}

void TMain::projectClosing()
{
    closeAgreementDialog();
    if (m_searchDlg)
        m_searchDlg->InitAll(true);
    m_docView->clearDocument();
    m_casePane->clear();
}

void TMain::projectClosed()
{
    m_codeList->reload();
    m_dataGrid->setRowCount(0);
    m_textList->clear();
    while (m_textList2->count() > 0)
        m_textList2->removeTab(0);
    m_plainMemo->clear();
    m_codeCombo->clear();
}

void TMain::setBusy(bool busy)
{
    m_openAction->setEnabled(!busy);
    m_reopenMenu->setEnabled(!busy && !m_recent.items().isEmpty());
    m_casePane->filterAction()->setEnabled(!busy && m_project.right(14));
    m_filterAction->setEnabled(!busy && m_project.isOpen() && m_project.right(14));
    m_casePane->descriptorAction()->setEnabled(!busy && m_project.right(14));
    m_casePane->deleteCaseAction()->setEnabled(!busy);
    m_applyBtn->setEnabled(
        !busy && tw::coding::codingBarStates(m_docView->selectedText(), m_codeCombo->currentText()).applyEnabled);
    if (m_introScreen)
        m_introScreen->setEnabled(!busy);
}

void TMain::readProgramSettings()
{
    tw::ini::IniFile ini(m_folders.programSettingsFile());
    m_settings.read(ini, m_folders.projects);
    m_recent.read(ini);
}

void TMain::writeProgramSettings()
{
    tw::ini::IniFile ini(m_folders.programSettingsFile());
    QDir().mkpath(m_folders.user);
    // Sizes are kept only when the panels were laid out (they are hidden without a project).
    if (m_splitter1->sizes().value(0) > 0)
        m_settings.leftPanel = m_splitter1->sizes().value(0);
    if (auto* codeSplitter = m_docView->findChild<QSplitter*>(QStringLiteral("Splitter2")))
        if (codeSplitter->sizes().value(1) > 0)
            m_settings.codePanel = codeSplitter->sizes().value(1);
    const QList<int> sizes = m_leftPanel->sizes();
    if (sizes.value(0) > 0 && sizes.value(1) > 0 && sizes.value(2) > 0) {
        m_settings.pane1 = sizes.value(0);
        m_settings.pane2 = sizes.value(1);
        m_settings.pane3 = sizes.value(2);
    }
    m_settings.writeLayout(ini);
    m_recent.write(ini);
    if (const tw::Status saved = ini.save(); !saved)
        MessageBox::warning(this, saved.message());
}

void TMain::createMenus()
{
    QMenuBar* bar = menuBar();
    m_projectMenu = bar->addMenu(tr("&Project"));
    m_openAction = m_projectMenu->addAction(tr("&Open..."));
    m_openAction->setShortcut(QKeySequence::Open);
    connect(m_openAction, &QAction::triggered, this, &TMain::Open1Click);
    m_reopenMenu = m_projectMenu->addMenu(tr("&Reopen"));
    m_exportQdpx = m_projectMenu->addAction(tr("Export project (REFI-QDA)..."));
    connect(m_exportQdpx, &QAction::triggered, this, &TMain::ExportQdpx1Click);
    connect(m_projectMenu, &QMenu::aboutToShow, this,
        [this] { m_exportQdpx->setEnabled(m_project.isOpen() && !m_jobs->busy()); });
    m_projectMenu->addSeparator();
    QAction* quit = m_projectMenu->addAction(tr("&Exit"));
    connect(quit, &QAction::triggered, this, &QWidget::close);
    rebuildRecentMenu();

    m_casesMenu = bar->addMenu(tr("&Cases"));
    m_filterAction = m_casesMenu->addAction(tr("&Filter..."));
    m_filterAction->setEnabled(false);
    connect(m_filterAction, &QAction::triggered, this, &TMain::FilterCmdClick);
    m_variablesMenu = bar->addMenu(tr("&Variables"));
    m_codesMenu = bar->addMenu(tr("&Codes"));
    m_imageMenu = bar->addMenu(tr("Image"));
    m_documentMenu = bar->addMenu(tr("&Document"));
    m_analyzeMenu = bar->addMenu(tr("&Analyze"));
    m_textRetrieval = m_analyzeMenu->addAction(tr("Text Retrieval..."));
    connect(m_textRetrieval, &QAction::triggered, this, &TMain::TextRetrieval1Click);
    // Present in this edition without an action.
    m_analyzeMenu->addAction(tr("Section Retrieval..."));
    m_analyzeMenu->addAction(tr("Keyword Retrieval..."));
    connect(
        m_analyzeMenu->addAction(tr("Coding Retrieval...")), &QAction::triggered, this, &TMain::CodingRetrieval1Click);
    m_frequencyAction = m_analyzeMenu->addAction(tr("Coding Frequency..."));
    connect(m_frequencyAction, &QAction::triggered, this, &TMain::List1Click);
    createAgreementItem();
    m_helpMenu = bar->addMenu(tr("&Help"));
}

void TMain::rebuildRecentMenu()
{
    m_reopenMenu->clear();
    for (const QString& path : m_recent.items()) {
        QAction* a = m_reopenMenu->addAction(path);
        connect(a, &QAction::triggered, this, [this, path] {
            m_recent.add(path);
            if (QFileInfo::exists(path))
                OpenTheFile(path);
            else
                MessageBox::warning(this, tr("File not found!"));
            writeProgramSettings();
        });
    }
    m_reopenMenu->setEnabled(!m_recent.items().isEmpty() && !m_jobs->busy());
}

void TMain::createPanels()
{
    m_splitter1 = new QSplitter(Qt::Horizontal, this);
    m_splitter1->setObjectName(QStringLiteral("Splitter1"));
    setCentralWidget(m_splitter1);

    // Left panel: cases, variables, codes.
    m_leftPanel = new QSplitter(Qt::Vertical, m_splitter1);
    m_leftPanel->setObjectName(QStringLiteral("LeftPanel"));
    m_leftPanel->setHandleWidth(3);
    m_leftPanel->setChildrenCollapsible(false);

    m_casePane = new tw::store::CasePane(m_caseList);
    m_casePane->setObjectName(QStringLiteral("Pane1Content"));
    m_panes[0] = new TPane(m_casePane->captionLabel(), m_casePane);
    m_panes[0]->setObjectName(QStringLiteral("Pane1"));
    connect(m_casePane, &tw::store::CasePane::caseChosen, this, &TMain::showCase);
    connect(m_casePane, &tw::store::CasePane::filterRequested, this, &TMain::FilterCmdClick);
    // The case grid's single column follows the pane's width.
    m_casePane->DBGrid1()->horizontalHeader()->setStretchLastSection(true);

    m_dataGrid = new QTableWidget(0, 2);
    m_dataGrid->setObjectName(QStringLiteral("DataGrid"));
    m_dataGrid->horizontalHeader()->hide();
    m_dataGrid->verticalHeader()->hide();
    m_dataGrid->horizontalHeader()->setStretchLastSection(true);
    m_dataGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_dataGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_dataGrid->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_dataGrid, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { DataGridDblClick(row); });
    m_panes[1] = new TPane(captionLabel(QStringLiteral(" VARIABLES"), QStringLiteral("CaptionVariable")), m_dataGrid);
    m_panes[1]->setObjectName(QStringLiteral("Pane2"));

    m_codeList = new CodeList;
    m_codeList->setCodebook(&m_codebook);
    m_panes[2] = new TPane(captionLabel(QStringLiteral(" CODES"), QStringLiteral("CaptionCode")), m_codeList);
    m_panes[2]->setObjectName(QStringLiteral("Pane3"));
    m_panes[2]->openButton()->setToolTip(tr("Open/close window"));

    for (TPane* p : m_panes)
        m_leftPanel->addWidget(p);
    connect(m_panes[0]->openButton(), &QToolButton::clicked, this, &TMain::RecImageClick);
    connect(m_panes[1]->openButton(), &QToolButton::clicked, this, &TMain::VarImageClick);
    connect(m_panes[2]->openButton(), &QToolButton::clicked, this, &TMain::Code2Click);
    connect(m_panes[0]->maxButton(), &QToolButton::clicked, this, &TMain::MaxRecClick);
    connect(m_panes[1]->maxButton(), &QToolButton::clicked, this, &TMain::MaxVarClick);
    connect(m_panes[2]->maxButton(), &QToolButton::clicked, this, &TMain::MaxCodeClick);
    connect(m_leftPanel, &QSplitter::splitterMoved, this, &TMain::LeftPanelPaneResize);

    // Right panel: document selector over the document or image.
    m_rightPanel = new QWidget(m_splitter1);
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
    auto* docCaption = new QLabel(QStringLiteral("  DOCUMENTS:"));
    docCaption->setPalette(pal);
    cl->addWidget(docCaption);
    m_textList = new QComboBox;
    m_textList->setObjectName(QStringLiteral("TextList"));
    m_textList->setMinimumWidth(160);
    cl->addWidget(m_textList);
    m_textList2 = new QTabBar;
    m_textList2->setObjectName(QStringLiteral("TextList2"));
    m_textList2->setDrawBase(false);
    cl->addWidget(m_textList2, 1);
    rl->addWidget(caption);
    connect(m_textList, &QComboBox::activated, this, [this](int i) {
        m_textList2->setCurrentIndex(i);
        LoadMemo();
        m_docView->editor()->setFocus();
    });
    connect(m_textList2, &QTabBar::tabBarClicked, this, [this](int i) {
        if (i < 0)
            return;
        m_textList->setCurrentIndex(i);
        LoadMemo();
    });

    // Coding bar: the code to apply, "Apply code" and the case navigation buttons.
    m_codingBar = new QWidget;
    m_codingBar->setObjectName(QStringLiteral("CodingBar"));
    auto* cb = new QHBoxLayout(m_codingBar);
    cb->setContentsMargins(4, 2, 4, 2);
    cb->addWidget(new QLabel(tr("CODE:")));
    m_codeCombo = new QComboBox;
    m_codeCombo->setEditable(true);
    m_codeCombo->setMinimumWidth(200);
    cb->addWidget(m_codeCombo);
    m_applyBtn = new QToolButton;
    m_applyBtn->setText(tr("Apply code"));
    m_applyBtn->setEnabled(false);
    cb->addWidget(m_applyBtn);
    auto* removeBtn = new QToolButton;
    removeBtn->setText(tr("Remove code"));
    removeBtn->setEnabled(false);
    cb->addWidget(removeBtn);
    cb->addSpacing(12);
    m_firstBtn = smallButton(QStringLiteral("|\u25C0"), tr("Move to first case"));
    m_priorBtn = smallButton(QStringLiteral("\u25C0"), tr("Move to prior case - Ctrl-PgUp"));
    m_nextBtn = smallButton(QStringLiteral("\u25B6"), tr("Move to next case - Ctrl-PgDn"));
    m_lastBtn = smallButton(QStringLiteral("\u25B6|"), tr("Move to last case"));
    for (QToolButton* b : { m_firstBtn, m_priorBtn, m_nextBtn, m_lastBtn })
        cb->addWidget(b);
    cb->addStretch(1);
    rl->addWidget(m_codingBar);
    connect(m_applyBtn, &QToolButton::clicked, this, &TMain::CodeBtnClick);
    connect(m_codeCombo, &QComboBox::currentTextChanged, this, [this](const QString& text) {
        // A chosen category gives the first code at or after it; a path keeps its last part.
        const QString code = m_codebook.codingBarText(text);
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
    connect(m_codeList, &CodeList::coderNameChanged, this, [this](const QString& name) {
        m_coderName = name;
        installCaseFilter();
        m_docView->setAccess(m_project.rights(), m_coderName);
        m_docView->RefreshMarks(true);
    });
    connect(m_codeList, &CodeList::codeStatesChanged, this, [this] { m_docView->RefreshMarks(true); });
    connect(m_codeList, &CodeList::colourModeChanged, this,
        [this](tw::coding::ColourMode) { m_docView->RefreshMarks(true); });

    m_docStack = new QStackedWidget;
    m_docView = new tw::coding::DocumentView;
    m_docView->setObjectName(QStringLiteral("DocPanel"));
    m_docView->setCodebook(&m_codebook);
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
    m_imagePanel = new QLabel;
    m_imagePanel->setObjectName(QStringLiteral("ImagePanel"));
    m_imagePanel->setAlignment(Qt::AlignCenter);
    m_imagePanel->setFrameShape(QFrame::Box);
    m_docStack->addWidget(m_docView);
    m_docStack->addWidget(m_plainMemo);
    m_docStack->addWidget(m_imagePanel);
    rl->addWidget(m_docStack, 1);
    m_splitter1->setStretchFactor(1, 1);
    m_splitter1->setSizes({ m_settings.leftPanel, 900 });
    if (m_settings.pane1 > 0 && m_settings.pane2 > 0 && m_settings.pane3 > 0)
        m_leftPanel->setSizes({ m_settings.pane1, m_settings.pane2, m_settings.pane3 });
    if (auto* codeSplitter = m_docView->findChild<QSplitter*>(QStringLiteral("Splitter2")))
        codeSplitter->setSizes({ std::max(100, 900 - m_settings.codePanel), m_settings.codePanel });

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
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setMaximumWidth(200);
    m_progress->hide();
    statusBar()->addWidget(m_status0);
    statusBar()->addWidget(m_progress);
    statusBar()->addPermanentWidget(m_status1);
    connect(m_firstBtn, &QToolButton::clicked, m_casePane, &tw::store::CasePane::FirstCaseBtnClick);
    connect(m_priorBtn, &QToolButton::clicked, m_casePane, &tw::store::CasePane::PriorCaseBtnClick);
    connect(m_nextBtn, &QToolButton::clicked, m_casePane, &tw::store::CasePane::NextCaseBtnClick);
    connect(m_lastBtn, &QToolButton::clicked, m_casePane, &tw::store::CasePane::LastcaseBtnClick);
    auto* prior = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
    prior->setContext(Qt::WindowShortcut);
    connect(prior, &QShortcut::activated, m_casePane, &tw::store::CasePane::PriorCaseBtnClick);
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
    next->setContext(Qt::WindowShortcut);
    connect(next, &QShortcut::activated, m_casePane, &tw::store::CasePane::NextCaseBtnClick);
    auto* del = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete), m_casePane->DBGrid1());
    del->setContext(Qt::WidgetShortcut);
    connect(del, &QShortcut::activated, this, &TMain::deleteCurrentCase);
}

void TMain::Open1Click()
{
    QString folder = m_settings.projectFolder;
    if (folder.isEmpty())
        folder = m_folders.projects;
    const QString filter = tr("Tallyweave Reader (*.wpz *.WPZ)") + QStringLiteral(";;")
        + tr("Tallyweave project file (*.wpj *.ppj *.WPJ *.PPJ)") + QStringLiteral(";;")
        + tr("Statloom data file (*.dbf *.DBF)") + QStringLiteral(";;") + tr("REFI-QDA project (*.qdpx *.QDPX)");
    const QString path = QFileDialog::getOpenFileName(this, tr("Open"), folder, filter);
    if (path.isEmpty())
        return;
    if (path.endsWith(QStringLiteral(".qdpx"), Qt::CaseInsensitive)) {
        // An exchange file becomes a new project: ask for its folder.
        const QString proposed = tw::exchange::proposedImportFolder(path, m_folders.projects);
        const QString target = QFileDialog::getSaveFileName(
            this, tr("Folder of the new project"), proposed, QString(), nullptr, QFileDialog::DontConfirmOverwrite);
        if (!target.isEmpty())
            importQdpxInto(path, target);
        rebuildRecentMenu();
        return;
    }
    OpenTheFile(path);
    rebuildRecentMenu();
}

void TMain::ExportQdpx1Click()
{
    if (!m_project.isOpen())
        return;
    const QFileInfo data(m_project.dataFilePath());
    const QString proposed = QDir(m_folders.projects).filePath(data.completeBaseName() + QStringLiteral(".qdpx"));
    QString path = QFileDialog::getSaveFileName(
        this, tr("Export project (REFI-QDA)"), proposed, tr("REFI-QDA project (*.qdpx)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QStringLiteral(".qdpx"), Qt::CaseInsensitive))
        path += QStringLiteral(".qdpx");
    exportProjectTo(path);
}

bool TMain::exportProjectTo(const QString& qdpxPath)
{
    if (!m_project.isOpen() || m_jobs->busy())
        return false;
    // The walk runs as a job: progress, Cancel, and the window stays alive.
    tw::store::Project* project = &m_project;
    auto shown = std::make_shared<bool>(false);
    const bool started = m_jobs->run(
        this, tr("Export project (REFI-QDA)"),
        [project, qdpxPath](tw::Progress& progress) { return tw::exchange::exportQdpx(*project, qdpxPath, progress); },
        [this, qdpxPath, shown](tw::Result<tw::exchange::ExportResult> r) {
            *shown = true;
            if (!r) {
                MessageBox::warning(this, r.message());
                return;
            }
            QString text = tr("The project was exported to %1:\n%2")
                               .arg(QDir::toNativeSeparators(qdpxPath), r->figures.summary());
            if (!r->messages.isEmpty())
                text += QStringLiteral("\n\n") + tr("Not fully read:") + QStringLiteral("\n")
                    + r->messages.join(QLatin1Char('\n'));
            MessageBox::information(this, text);
        });
    return started;
}

bool TMain::importQdpxInto(const QString& qdpxPath, const QString& folder)
{
    tw::NullProgress progress;
    tw::exchange::ImportOptions options;
    options.coderName = m_coderName;
    options.tempFolder = m_folders.temporary;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const tw::Result<tw::exchange::ImportResult> r = tw::exchange::importQdpx(qdpxPath, folder, options, progress);
    QApplication::restoreOverrideCursor();
    if (!r) {
        MessageBox::warning(this, r.message());
        return false;
    }
    if (!r->skipped.isEmpty())
        MessageBox::information(this,
            tr("These parts of the file have no place in a project and were skipped:") + QStringLiteral("\n")
                + r->skipped.join(QLatin1Char('\n')));
    OpenTheFile(r->projectFile);
    return m_project.isOpen();
}

void TMain::storeViewState()
{
    if (!m_project.isOpen())
        return;
    tw::store::ProjectOptions& o = m_project.options();
    const int total = std::max(1, m_leftPanel->height());
    const QList<int> s = m_leftPanel->sizes();
    o.casePanel = qRound(100.0 * s.value(0) / total);
    o.variablePanel = qRound(100.0 * s.value(1) / total);
    o.lastDoc = m_textList->currentText();
    o.description = m_caseList.templateInUse().trimmed().isEmpty() ? o.description : o.description;
}

void TMain::OpenTheFile(const QString& path)
{
    if (m_jobs->busy())
        return;
    storeViewState();
    tw::store::OpenEnvironment env;
    env.tempFolder = m_folders.temporary;
    env.archivePassword = m_settings.archivePassword.toLatin1();
    env.maxArchiveBytes = qint64(m_settings.archiveSizeLimitMB) << 20;
    env.coderName = m_coderName;
    env.tableContext = tw::store::dataModuleContext();
    // The views let go of the old project when the session announces its close; a settings
    // file that cannot be written is said before the next project opens.
    if (m_session.isOpen())
        if (const tw::Status saved = m_session.close(); !saved)
            MessageBox::warning(this, saved.message());
    const tw::store::OpenResult r = m_session.open(path, env);
    if (!r.ok) {
        m_dataGrid->setRowCount(0);
        m_docView->clearDocument();
        ResetView();
        MessageBox::warning(this, r.message);
        return;
    }
    m_recent.add(m_project.openedPath());
    rebuildRecentMenu();
    if (const QString store = m_project.storeProblem(); !store.isEmpty())
        MessageBox::warning(this, store);
    const tw::store::ProjectOptions& o = m_project.options();

    ResetView();
    // Pane shares of the left panel: a third each unless the project says otherwise.
    const int total = std::max(3 * kCollapsed, m_leftPanel->height());
    const int third = total / 3;
    const int cases = o.casePanel >= 0 ? qRound(total * o.casePanel / 100.0) : third;
    const int vars = o.variablePanel >= 0 ? qRound(total * o.variablePanel / 100.0) : third;
    m_leftPanel->setSizes({ cases, vars, std::max(kCollapsed, total - cases - vars) });
    m_codeList->setSearchBarVisible(o.codeSearch);

    m_caseList.ActivateDesc();
    installCaseFilter();
    m_filterAction->setEnabled(m_project.right(14));
    m_casePane->startBuild(0, m_jobs, [this](const tw::store::CaseListResult& built) { openBuilt(built); });
}

void TMain::openBuilt(const tw::store::CaseListResult& built)
{
    if (!m_project.isOpen())
        return;
    const tw::store::ProjectOptions& o = m_project.options();
    if (!built.indexMessage.isEmpty())
        MessageBox::warning(this, built.indexMessage);
    if (!built.message.isEmpty())
        MessageBox::warning(this, built.message);
    ReadRecord(true);
    FillDocumentList();
    if (o.lastRecord > 0 && o.lastRecord <= m_project.table()->recordCount())
        m_casePane->MoveToRecord(o.lastRecord);
    if (!o.lastDoc.isEmpty() && m_textList->findText(o.lastDoc) >= 0)
        FillDocumentList(o.lastDoc);

    m_codeList->setRights(m_project.rights());
    m_codeList->reload();
    tw::coding::ReLoadCodeList(m_codebook, m_codeCombo);
    m_docView->RefreshMarks(true);
    setWindowTitle(m_project.caption());
    if (o.showDescription == QLatin1String("1") && !o.fileDesc.isEmpty()) {
        QString desc = o.fileDesc;
        desc.replace(QChar(0x2020), QLatin1Char('\n'));
        MessageBox::information(this, desc);
    }
    m_project.finishOpen();
    ReadRecord(false);
    if (m_searchDlg)
        m_searchDlg->InitAll(true);
    setAgreementItemState();
}

void TMain::TextRetrieval1Click()
{
    if (!m_project.isOpen())
        return;
    if (!m_searchDlg) {
        m_searchDlg = new TSearchDlg(this);
        SearchDlgHost host;
        host.project = &m_project;
        host.caseList = &m_caseList;
        host.codebook = &m_codebook;
        host.thesaurus = &m_thesaurus;
        host.jobs = m_jobs;
        host.coder = m_coderName;
        host.language = [] {
            const int l = tw::ui::Language::instance()->current();
            return l == 12 ? QStringLiteral("fr") : l == 3082 ? QStringLiteral("es") : QStringLiteral("en");
        };
        host.settingsFile = m_folders.programSettingsFile();
        host.cases = [this] { return m_casePane->listedCases(); };
        host.shownDocument = [this] { return m_textList->currentText(); };
        host.showHit = [this](const TextHitTarget& t) { showTextHit(t); };
        m_searchDlg->setHost(host);
    }
    m_searchDlg->initialize();
    m_searchDlg->pages()->setCurrentIndex(0);
    m_searchDlg->showNormal();
    m_searchDlg->raise();
    m_searchDlg->activateWindow();
}

void TMain::showTextHit(const TextHitTarget& hit)
{
    if (!m_project.isOpen())
        return;
    if (m_project.table()->recNo() != hit.caseNumber) {
        m_casePane->MoveToRecord(hit.caseNumber);
        showCase(hit.caseNumber);
    }
    if (hit.variable.isEmpty())
        return; // a case hit keeps the document shown
    if (m_textList->currentText() != hit.variable) {
        const int i = m_textList->findText(hit.variable);
        if (i < 0)
            return;
        m_textList->setCurrentIndex(i);
        m_textList2->setCurrentIndex(i);
        LoadMemo();
    }
    if (!hit.marker.isEmpty())
        m_docView->selectCoding(hit.marker);
    else if (hit.start >= 0)
        m_docView->setSelection(hit.start, hit.end);
    TheMemo()->ensureCursorVisible();
    m_docView->RefreshMarks(false);
}

void TMain::installCaseFilter()
{
    tw::analysis::installCodingConditionFilter(
        m_caseList, tw::coding::AccessContext { m_project.rights(), m_coderName });
}

void TMain::rebuildCaseList()
{
    m_project.setListRebuild(true);
    m_casePane->startBuild(m_casePane->currentCase(), m_jobs, [this](const tw::store::CaseListResult& built) {
        if (!built.message.isEmpty())
            MessageBox::warning(this, built.message);
        ReadRecord(false);
        LoadMemo();
    });
}

void TMain::FilterCmdClick()
{
    if (!m_project.isOpen() || m_jobs->busy() || !m_project.right(14))
        return;
    const auto result = m_filterDlg->execFor(m_project, m_coderName);
    if (result == tw::analysis::TSimpleQuery::Cancel)
        return;
    tw::store::FilterState f;
    if (result == tw::analysis::TSimpleQuery::Apply) {
        f.expression = m_filterDlg->applied().expression;
        f.condition = m_filterDlg->applied().condition;
    }
    installCaseFilter();
    m_session.setFilter(f);
    rebuildCaseList();
}

void TMain::CloseThefile()
{
    // A running job is stopped first (the session waits for it).
    m_jobs->cancelAndWait();
    storeViewState();
    if (const tw::Status saved = m_session.close(); !saved)
        MessageBox::warning(this, saved.message());
    setWindowTitle(tw::designCaption());
    ResetView();
}

void TMain::CodingRetrieval1Click()
{
    if (!m_project.isOpen())
        return;
    if (!m_codeRetrieval) {
        tw::retrieval::CodeRetrievalHost host;
        host.project = &m_project;
        host.codebook = &m_codebook;
        host.coder = m_coderName;
        host.programSettingsFile = m_folders.programSettingsFile();
        host.precision = m_settings.precision;
        host.jobs = m_jobs;
        host.visibleCases = [this] { return m_casePane->visibleCases(); };
        host.describe = [this](int n) { return m_caseList.GetDesc(n); };
        host.currentDocumentVariable = [this] { return m_textList->currentText(); };
        host.showSegment = [this](int n, const QString& v, const QString& m) { showSegment(n, v, m); };
        host.documentChanged = [this](int n, const QString& v) {
            if (m_project.table()->recNo() == n && m_textList->currentText() == v)
                LoadMemo();
        };
        m_codeRetrieval = new tw::retrieval::TCodeRetrieveDlg(host, this);
    }
    m_codeRetrieval->pages()->setCurrentIndex(0);
    m_codeRetrieval->showNormal();
    m_codeRetrieval->raise();
    m_codeRetrieval->activateWindow();
    m_codeRetrieval->FormActivate();
}

void TMain::showSegment(int caseNumber, const QString& variable, const QString& marker)
{
    if (!m_project.isOpen())
        return;
    m_casePane->MoveToRecord(caseNumber);
    showCase(caseNumber);
    if (m_textList->currentText() != variable) {
        const int i = m_textList->findText(variable);
        if (i < 0)
            return;
        m_textList->setCurrentIndex(i);
        m_textList2->setCurrentIndex(i);
        LoadMemo();
    }
    if (m_docStack->currentWidget() == m_docView && m_docView->selectCoding(marker)) {
        m_docView->editor()->ensureCursorVisible();
        m_docView->RefreshMarks(true);
    }
}

void TMain::showCase(int caseNumber)
{
    if (!m_project.isOpen() || !m_project.table()->goTo(caseNumber))
        return;
    ReadRecord(false);
    LoadMemo();
}

void TMain::ReadRecord(bool rebuild)
{
    if (!m_project.isOpen())
        return;
    tw::dbf::DbfTable* t = m_project.table();
    const int recno = t->recNo();
    const QList<tw::store::RecordRow> rows = m_project.ReadRecord(recno);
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
    m_nextBtn->setEnabled(recno < count);
    m_lastBtn->setEnabled(recno < count);
    m_priorBtn->setEnabled(recno > 1);
    m_firstBtn->setEnabled(recno > 1);
    m_status1->clear();
}

void TMain::DataGridDblClick(int row)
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

void TMain::FillDocumentList(const QString& preferred)
{
    m_textList->clear();
    while (m_textList2->count() > 0)
        m_textList2->removeTab(0);
    const QStringList vars = m_project.documentSelectorVariables();
    for (const QString& v : vars) {
        m_textList->addItem(v);
        m_textList2->addTab(v);
    }
    if (vars.isEmpty())
        return;
    const int i = preferred.isEmpty() ? 0 : std::max(0, int(vars.indexOf(preferred)));
    m_textList->setCurrentIndex(i);
    m_textList2->setCurrentIndex(i);
    LoadMemo();
}

QTextEdit* TMain::TheMemo() const
{
    return m_docView->editor();
}

void TMain::LoadMemo()
{
    if (!m_project.isOpen())
        return;
    const QString var = m_textList->currentText();
    const tw::store::VariableInfo* v = m_project.dictionary().FindVariable(var);
    tw::dbf::DbfTable* t = m_project.table();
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
        m_plainMemo->setPlainText(
            tr("This document cannot be read (case %1, %2): %3").arg(recno).arg(var, err.message));
        return;
    }
    if (v->FieldType == tw::store::FtBinaryMemo && v->memoKind == tw::store::MemoKind::Image) {
        // Image documents: a framed placeholder until the image view lands.
        m_codingBar->hide();
        m_docStack->setCurrentWidget(m_imagePanel);
        m_imagePanel->setText(bytes.isEmpty() ? tr("[image]") : tr("[IMAGE] %1").arg(var));
        return;
    }
    if (v->FieldType == tw::store::FtMemo) {
        m_codingBar->hide();
        m_docStack->setCurrentWidget(m_plainMemo);
        m_plainMemo->setPlainText(tw::text::decode(bytes, t->codePage()));
        return;
    }
    m_docStack->setCurrentWidget(m_docView);
    m_codingBar->show();
    m_docView->setAccess(m_project.rights(), m_coderName);
    m_docView->setCodePanelVisible(m_project.right(5));
    // The edit rule's facts (reader archive, read-only variable) come with the cell.
    tw::coding::DocumentCell cell = tw::coding::documentCellOf(m_project, recno, field);
    cell.name = QStringLiteral("case %1, %2").arg(recno).arg(v->Description.isEmpty() ? var : v->Description);
    if (bytes.isEmpty()) {
        m_docView->loadDocument(QByteArray("{\\rtf1\\ansi }"), cell);
        return;
    }
    const QString error = m_docView->loadDocument(bytes, cell);
    if (!error.isEmpty())
        m_status1->setText(error);
}

void TMain::CodeBtnClick()
{
    if (!m_project.isOpen() || m_jobs->busy())
        return;
    const bool ctrl = QApplication::keyboardModifiers() & Qt::ControlModifier;
    const QString error = m_docView->CodeBtnClick(m_codeCombo->currentText(), ctrl);
    if (!error.isEmpty())
        MessageBox::warning(this, error);
    ReadRecord(false);
}

void TMain::deleteCurrentCase()
{
    if (!m_project.isOpen() || m_casePane->isTreeDisplay())
        return;
    if (m_jobs->busy())
        return;
    const int recno = m_project.table()->recNo();
    if (MessageBox::question(this, tr("Delete case %1?").arg(recno)) != QMessageBox::Yes)
        return;
    const tw::dbf::Error e = m_session.deleteCase(recno);
    if (!e.ok()) {
        MessageBox::warning(this, e.message);
        return;
    }
    m_casePane->startBuild(
        std::min(recno, m_project.table()->recordCount()), m_jobs, [this](const tw::store::CaseListResult&) {
            ReadRecord(true);
            LoadMemo();
        });
}

void TMain::ResetView()
{
    const bool open = m_project.isOpen();
    m_splitter1->setVisible(open);
    for (QMenu* m : { m_casesMenu, m_analyzeMenu })
        m->menuAction()->setVisible(open);
    setAgreementItemState();
    // This edition hides the editing menus.
    for (QMenu* m : { m_variablesMenu, m_codesMenu, m_documentMenu, m_imageMenu })
        m->menuAction()->setVisible(false);
    if (!open)
        return;
    m_project.setListRebuild(true);
    m_leftPanel->setHandleWidth(3);

    // A visible pane that is closed but still tall remembers its height.
    QList<int> sizes = m_leftPanel->sizes();
    for (int i = 0; i < 3; ++i)
        if (m_panes[i]->isVisible() && sizes.value(i) > 30 && !m_paneOpen[i])
            m_paneTag[i] = sizes.value(i);

    const int total = std::max(3 * kCollapsed, m_leftPanel->height());
    const int third = total / 3;
    // Rights 14 and 5 take the variables and codes panes away; given back, a pane gets a third.
    if (!m_project.right(14)) {
        m_paneOpen[1] = false;
        m_panes[1]->hide();
    } else if (m_panes[1]->isHidden()) {
        m_panes[1]->show();
        sizes[1] = third;
    }
    if (!m_project.right(5)) {
        m_panes[2]->hide();
    } else if (m_panes[2]->isHidden()) {
        m_panes[2]->show();
        sizes[2] = third;
    }
    m_dataGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);

    applyPaneHeights();
}

void TMain::applyPaneHeights()
{
    tw::ui::PaneLayout layout;
    const QList<int> current = m_leftPanel->sizes();
    for (int i = 0; i < 3; ++i) {
        layout.heights[size_t(i)] = current.value(i);
        layout.open[size_t(i)] = m_paneOpen[i];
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
    for (int i = 0; i < 3; ++i)
        m_panes[i]->maxButton()->setText(
            openCount == 1 && m_paneOpen[i] ? QStringLiteral("\u2750") : QStringLiteral("\u25A1"));
}

void TMain::togglePane(int pane)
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

void TMain::RecImageClick()
{
    togglePane(0);
}

void TMain::VarImageClick()
{
    togglePane(1);
}

void TMain::Code2Click()
{
    m_paneOpen[2] = !m_paneOpen[2];
    // Closing every pane is impossible: the variables pane opens again.
    if (!m_paneOpen[0] && !m_paneOpen[1] && !m_paneOpen[2])
        m_paneOpen[1] = true;
    ResetView();
}

void TMain::maximize(int pane)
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

void TMain::LeftPanelPaneResize()
{
    const QList<int> s = m_leftPanel->sizes();
    for (int i = 0; i < 3; ++i)
        m_paneOpen[i] = s.value(i) > 27;
    m_docView->RefreshMarks(false);
}

void TMain::Hidepanel1Click()
{
    if (m_paneOpen[1])
        VarImageClick();
}

void TMain::Hidecode1Click()
{
    if (m_paneOpen[2])
        Code2Click();
}

void TMain::MaxRecClick()
{
    maximize(0);
}
void TMain::MaxVarClick()
{
    maximize(1);
}
void TMain::MaxCodeClick()
{
    maximize(2);
}

void TMain::closeEvent(QCloseEvent* event)
{
    // A running job: the user chooses between cancelling it and keeping the window.
    if (!m_jobs->askToCancel(this)) {
        event->ignore();
        return;
    }
    CloseThefile();
    writeProgramSettings();
    event->accept();
}

void TMain::List1Click()
{
    if (!m_project.isOpen())
        return;
    tw::analysis::setTableOutputFolder(m_settings.outputFolder);
    TCodeListDlg dialog(m_session, m_coderName, this);
    dialog.setPrecision(m_settings.precision);
    connect(&dialog, &TCodeListDlg::retrieveRequested, this, [this] { CodingRetrieval1Click(); });
    dialog.exec();
}
