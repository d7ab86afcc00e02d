/*
 * The main window of the program. It builds the menus and the ProjectView used as the central
 * widget, routes menu commands to the session, the view and the retrieval, filter and export
 * dialogs, and writes the program settings. Opening a project runs in this order: OpenTheFile
 * closes the old session and opens the new one, then resets the view and the menus and starts the
 * case-list build as a job; when that job finishes, openBuilt shows the first case. The job
 * runner's busy state flows through setBusy into every command that changes the project. Closing
 * the window asks about running jobs, closes the project and saves the layout and geometry.
 */
#include "ui/TMain.h"

#include "TwVersion.h"
#include "analysis/CaseFilter.h"
#include "analysis/windows/AgreementController.h"
#include "analysis/windows/TCodeListDlg.h"
#include "analysis/windows/TCommentListDlg.h"
#include "analysis/windows/TSimpleQuery.h"
#include "coding/CodingOps.h"
#include "coding/windows/CodeList.h"
#include "coding/windows/DocumentView.h"
#include "coding/windows/TMMEditDlg.h"
#include "platform/dbf/DbfTable.h"
#include "platform/ini/IniFile.h"
#include "retrieval/windows/TCodeRetrieveDlg.h"
#include "retrieval/windows/TSearchDlg.h"
#include "store/DataModule.h"
#include "store/exchange/QdpxExport.h"
#include "store/exchange/QdpxImport.h"
#include "store/windows/CasePane.h"
#include "store/windows/TIntroScreen.h"
#include "ui/DocumentCommands.h"
#include "ui/MainMenus.h"
#include "widgets/CodeListHelpers.h"
#include "widgets/DialogSettings.h"
#include "widgets/JobRunner.h"
#include "widgets/Language.h"
#include "widgets/MessageBox.h"
#include "widgets/SafeOpen.h"
#include "widgets/TCheckListEdit.h"
#include "widgets/TableSaveDialog.h"
#include "widgets/WindowController.h"

#include <QApplication>
#include <QCheckBox>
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
#include <QPrintDialog>
#include <QPrinter>
#include <QProgressBar>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using tw::ui::MessageBox;

TMain::TMain(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Main"));
    setWindowTitle(tw::designCaption());
    resize(1100, 750);
    m_folders = tw::store::AppFolders::standard();
    // The settings must be read before anything below uses them: the menu level, the panel sizes
    // and the limits applied when a project opens all come from m_settings.
    readProgramSettings();
    // m_jobs must be set before createMenus, because rebuildRecentMenu calls m_jobs->busy() while
    // the menus are being built.
    m_jobs = &tw::ui::JobRunner::of(m_session);
    createMenus();
    m_menus->chooseLevel(m_settings.menuLevel);

    m_view = new ProjectView(m_session, *m_jobs, this);
    // Each subsystem's controller wires its menu items and windows to the session and the view.
    addController(new tw::analysis::AgreementController(
        m_session, *m_view, m_menus->action(QStringLiteral("CodingAgreement1")), this));
    connect(
        m_view->codeList(), &CodeList::retrieveRequested, this, [this](const QString& codes) { FastRetrieve(codes); });
    setCentralWidget(m_view);
    m_docCommands = new DocumentCommands(m_session, *m_jobs, *m_view, this);
    m_menus->setDocumentItems(m_docCommands->documentMenuActions());
    wireViewItems();
    // The left panel takes its stored width and the document side starts at 900; the splitter
    // scales these to the space it actually has.
    m_view->setSizes({ m_settings.leftPanel, 900 });
    // Stored pane heights are applied only when all three are positive; otherwise the left panel
    // keeps its own default split.
    if (m_settings.pane1 > 0 && m_settings.pane2 > 0 && m_settings.pane3 > 0)
        m_view->LeftPanel()->setSizes({ m_settings.pane1, m_settings.pane2, m_settings.pane3 });
    // The code panel's share is measured against a total of 900, with at least 100 left for the
    // text. For example, codePanel 250 gives {650, 250}, while codePanel 850 gives {100, 850}.
    if (auto* codeSplitter = m_view->documentView()->findChild<QSplitter*>(QStringLiteral("Splitter2")))
        codeSplitter->setSizes({ std::max(100, 900 - m_settings.codePanel), m_settings.codePanel });

    // Status bar: case number, the progress bar, a message (the view fills the two labels).
    m_progress = new QProgressBar;
    m_progress->setObjectName(QStringLiteral("ProgressBar1"));
    m_progress->setMaximumWidth(200);
    m_progress->hide();
    // The view owns the two labels; the status bar places label 0 first, then the hidden progress
    // bar, and label 1 permanently on the right.
    statusBar()->addWidget(m_view->statusPanel(0));
    statusBar()->addWidget(m_progress);
    statusBar()->addPermanentWidget(m_view->statusPanel(1));

    m_filterDlg = new tw::analysis::TSimpleQuery(this);
    m_filterDlg->follow(m_session);
    connect(m_view->casePane(), &tw::store::CasePane::filterRequested, this, &TMain::FilterCmdClick);
    // The case filter's access context includes the coder name, so the filter is installed again
    // whenever the name in the codes pane changes.
    connect(m_view, &ProjectView::coderNameChanged, this, &TMain::installCaseFilter);
    connect(m_jobs, &tw::ui::JobRunner::busyChanged, this, &TMain::setBusy);
    // Called last because ResetView reaches m_docCommands, the menus and the controllers, all of
    // which are built above.
    ResetView();
}

TMain::~TMain()
{
    // An open text search is stopped and any job is cancelled and waited for before the session is
    // closed.
    if (m_searchDlg)
        m_searchDlg->cancelSearch();
    m_jobs->cancelAndWait();
    (void)m_session.close(false);
}

void TMain::setBusy(bool busy)
{
    m_openAction->setEnabled(!busy);
    // Reopen is enabled only when there is at least one recent project and no job is running.
    m_reopenMenu->setEnabled(!busy && !m_recent.items().isEmpty());
    // Entries whose action has already been destroyed are null here and are skipped.
    for (const QPointer<QAction>& a : std::as_const(m_projectCommands))
        if (a)
            a->setEnabled(!busy);
    // This comes after the loop because m_filterAction is also in m_projectCommands; this line
    // tightens its state with the open project and right 14.
    m_filterAction->setEnabled(!busy && m_project.isOpen() && m_project.right(14));
    m_exportQdpx->setEnabled(!busy && m_project.isOpen());
    m_view->setBusy(busy);
    if (m_introScreen)
        m_introScreen->setEnabled(!busy);
}

void TMain::addCommand(QMenu* menu, QAction* action, bool changesProject)
{
    menu->addAction(action);
    if (changesProject) {
        // Guarded pointers: the window's own actions are destroyed after its members.
        m_projectCommands << QPointer<QAction>(action);
        // The new action takes the current busy state straight away, since setBusy only updates
        // the list when the busy state changes.
        action->setEnabled(!m_jobs->busy());
    }
}

void TMain::setFilterItemState()
{
    m_filterAction->setEnabled(!m_jobs->busy() && m_project.isOpen() && m_project.right(14));
}

void TMain::ResetView()
{
    m_view->ResetView();
    m_docCommands->ResetView();
    resetMenus();
}

MenuContext TMain::menuContext() const
{
    MenuContext c;
    c.projectOpen = m_project.isOpen();
    c.rights = m_project.rights();
    // The shown page decides the panel type: the page named "ImagePanel" counts as the image
    // panel, and any other shown page counts as the document panel.
    QWidget* shown = m_view ? m_view->documentArea()->currentWidget() : nullptr;
    c.imagePanel = shown && shown->objectName() == QLatin1String("ImagePanel");
    c.documentPanel = shown && !c.imagePanel;
    c.treeDisplay = m_view && m_view->casePane()->isTreeDisplay();
    c.busy = m_jobs->busy();
    // With no project open, every field below keeps its default value.
    if (!c.projectOpen)
        return c;
    c.cases = m_project.table() ? m_project.table()->recordCount() : 0;
    c.codebookItems = m_codebook.count();
    c.documentVariable = !m_project.documentVariables().isEmpty();
    // This is true as soon as any entry in the document selector names one of the project's
    // document variables.
    for (int i = 0; m_view && i < m_view->TextList()->count(); ++i)
        c.selectorDocumentVariable
            = c.selectorDocumentVariable || m_project.documentVariables().contains(m_view->TextList()->itemText(i));
    // The two helper programs count as present when a file of that name exists in the program
    // folder.
    c.contentProgram = QFileInfo::exists(m_folders.program + u'/' + QLatin1String(kContentProgram));
    c.statisticsProgram = QFileInfo::exists(m_folders.program + u'/' + QLatin1String(kStatisticsProgram));
    c.customContact = m_project.options().customEmail;
    c.customCaption = m_project.options().customCaption;
    return c;
}

void TMain::resetMenus()
{
    m_menus->ResetMenus(menuContext());
    // The fixed menu set: documents stay read-only, the coding bar is hidden until a rich-text
    // document shows it again, the codes pop-up offers no dragging.
    if (m_project.isOpen() && m_project.rights().size() >= 4 && m_project.rights().at(3) != u'0') {
        QString rights = m_project.rights();
        rights[3] = u'0';
        m_project.setRights(rights);
    }
    m_view->codeList()->dragDropAction()->setChecked(false);
    m_view->codeList()->dragDropAction()->setVisible(false);
    m_view->DataGrid()->setContextMenuPolicy(Qt::NoContextMenu);
    m_reopenMenu->menuAction()->setEnabled(!m_recent.items().isEmpty() && !m_jobs->busy());
    // The subsystem controllers update their own items after the main menus are reset.
    for (tw::ui::WindowController* c : m_controllers)
        c->updateItems();
}

void TMain::addController(tw::ui::WindowController* controller)
{
    m_controllers.push_back(controller);
}

// Runs just before a menu opens and sets its items from a fresh MenuContext; it matches the menu
// by object name.
void TMain::menuOpening(const QString& name)
{
    const MenuContext c = menuContext();
    if (name == QLatin1String("Analyze1")) {
        m_menus->AnalyzeOpening(c);
    } else if (name == QLatin1String("Maintenance1")) {
        m_menus->MaintenanceOpening(c);
    } else if (name == QLatin1String("Cases1")) {
        m_view->casePane()->updateMenuStates();
        for (const char* item : { "ExpandAll1", "CollapseAll1" })
            m_menus->action(QLatin1String(item))->setVisible(c.treeDisplay);
        m_menus->action(QStringLiteral("Filter1"))->setEnabled(c.projectOpen && rightOn(c.rights, 14) && !c.busy);
    } else if (name == QLatin1String("Project1")) {
        m_exportQdpx->setEnabled(c.projectOpen && !c.busy);
    } else if (name == QLatin1String("Codes1")) {
        CodeList* codes = m_view->codeList();
        codes->updateMenuStates();
        // These menu items mirror the code list's own actions, which wireViewItems connects them
        // to, so they take their enabled and checked state from those actions.
        const QList<QPair<const char*, QAction*>> twins { { "HideCodeMarks1", codes->hideCodeMarksAction() },
            { "VirtualGrouping1", codes->virtualGroupingAction() }, { "RetrieveSegments1", codes->retrieveAction() } };
        for (const auto& [item, twin] : twins) {
            m_menus->action(QLatin1String(item))->setEnabled(twin->isEnabled());
            m_menus->action(QLatin1String(item))->setChecked(twin->isChecked());
        }
        m_menus->action(QStringLiteral("ConsolidateManual1"))->setEnabled(rightOn(c.rights, 7));
    } else if (name == QLatin1String("Variables1")) {
        // For the Variables menu, the variable named in the first column of the current grid row
        // is looked up in the dictionary (after trimming) to choose the transform kind; for
        // example, short integer and integer fields both map to Integer.
        TransformKind kind = TransformKind::Other;
        bool labels = false;
        QString variable;
        const int row = m_view->DataGrid()->currentRow();
        const QTableWidgetItem* cell = row >= 0 ? m_view->DataGrid()->item(row, 0) : nullptr;
        if (c.projectOpen && cell) {
            if (const tw::store::VariableInfo* v = m_project.dictionary().FindVariable(cell->text().trimmed())) {
                variable = v->Name;
                labels = !v->Labels.isEmpty();
                switch (v->FieldType) {
                case tw::store::FtCharacter:
                    kind = TransformKind::Character;
                    break;
                case tw::store::FtShortInteger:
                case tw::store::FtInteger:
                    kind = TransformKind::Integer;
                    break;
                case tw::store::FtFloat:
                    kind = TransformKind::Real;
                    break;
                case tw::store::FtMemo:
                    kind = TransformKind::Memo;
                    break;
                // Other field types, or no matching variable at all, leave the kind as Other with
                // no labels.
                default:
                    break;
                }
            }
        }
        m_menus->VariablesOpening(kind, labels, variable);
    }
    // Every controller sees every menu name and reacts only to its own menus.
    for (tw::ui::WindowController* controller : m_controllers)
        controller->menuOpening(name);
}

void TMain::readProgramSettings()
{
    tw::ini::IniFile ini(m_folders.programSettingsFile());
    m_settings.read(ini, m_folders.projects);
    m_recent.read(ini);
    // The window geometry is read from the same program settings file.
    restoreWindowGeometry(ini);
}

void TMain::keepLayout()
{
    // Sizes are taken only while a project is shown: without one the panels are hidden or
    // squashed, and their sizes say nothing about the user's layout.
    if (!m_project.isOpen() || !m_view->LeftPanel()->isVisible())
        return;
    // A zero width means the panel is collapsed, and that size is not stored.
    if (m_view->sizes().value(0) > 0)
        m_settings.leftPanel = m_view->sizes().value(0);
    if (auto* codeSplitter = m_view->documentView()->findChild<QSplitter*>(QStringLiteral("Splitter2")))
        if (codeSplitter->sizes().value(1) > 0)
            m_settings.codePanel = codeSplitter->sizes().value(1);
    const QList<int> sizes = m_view->LeftPanel()->sizes();
    // All three heights must be positive, so a pane squeezed to nothing does not overwrite the
    // saved heights.
    if (sizes.value(0) > 0 && sizes.value(1) > 0 && sizes.value(2) > 0) {
        m_settings.pane1 = sizes.value(0);
        m_settings.pane2 = sizes.value(1);
        m_settings.pane3 = sizes.value(2);
    }
    // This flag is passed to writeLayout so it can tell whether any layout was taken from a shown
    // project during this run.
    m_layoutKept = true;
}

void TMain::keepWindowGeometry()
{
    // A window that is not visible has no geometry worth keeping, so the earlier value stays.
    if (!isVisible())
        return;
    m_windowMaximized = isMaximized();
    // For a maximized window the normal geometry is kept, so the next start restores that size and
    // then maximizes.
    m_windowGeometry = m_windowMaximized ? normalGeometry() : geometry();
}

void TMain::restoreWindowGeometry(const tw::ini::IniFile& ini)
{
    const QString section = QStringLiteral("Main window");
    const QRect stored(ini.readInteger(section, u"Left", 0), ini.readInteger(section, u"Top", 0),
        ini.readInteger(section, u"Width", 0), ini.readInteger(section, u"Height", 0));
    // A missing section reads as zeros and fails this check, so the window keeps its default
    // 1100×750.
    if (stored.width() < 200 || stored.height() < 150)
        return;
    setGeometry(stored);
    tw::ui::FitFormToMonitors(this);
    if (ini.readBool(section, u"Maximized", false))
        setWindowState(windowState() | Qt::WindowMaximized);
}

void TMain::writeProgramSettings()
{
    tw::ini::IniFile ini(m_folders.programSettingsFile());
    // The user folder may not exist yet, so it is created before the file is saved.
    QDir().mkpath(m_folders.user);
    keepLayout();
    keepWindowGeometry();
    m_settings.writeLayout(ini, m_layoutKept);
    // Geometry is written only if it was kept at some point, which requires the window to have
    // been visible; otherwise the stored values stay as they were.
    if (m_windowGeometry.isValid()) {
        const QString section = QStringLiteral("Main window");
        ini.writeInteger(section, u"Left", m_windowGeometry.left());
        ini.writeInteger(section, u"Top", m_windowGeometry.top());
        ini.writeInteger(section, u"Width", m_windowGeometry.width());
        ini.writeInteger(section, u"Height", m_windowGeometry.height());
        ini.writeBool(section, u"Maximized", m_windowMaximized);
    }
    m_recent.write(ini);
    if (const tw::Status saved = ini.save(); !saved)
        MessageBox::warning(this, saved.message());
}

void TMain::createMenus()
{
    m_menus = new MainMenus(menuBar(), this);
    MainMenus& m = *m_menus;
    m_projectMenu = m.projectMenu();
    m_casesMenu = m.casesMenu();
    m_variablesMenu = m.variablesMenu();
    m_codesMenu = m.codesMenu();
    m_imageMenu = m.imageMenu();
    m_documentMenu = m.documentMenu();
    m_analyzeMenu = m.analyzeMenu();
    m_helpMenu = m.helpMenu();
    // Menu items are looked up by object name in MainMenus.
    const auto item = [&m](const char* name) { return m.action(QLatin1String(name)); };

    m_openAction = item("Open1");
    connect(m_openAction, &QAction::triggered, this, &TMain::Open1Click);
    m_reopenMenu = m.menu(QStringLiteral("Reopen1"));
    m_exportQdpx = item("ExportQdpx1");
    connect(m_exportQdpx, &QAction::triggered, this, &TMain::ExportQdpx1Click);
    connect(item("PrinterSetup1"), &QAction::triggered, this, &TMain::PrinterSetup1Click);
    m_programSetup = item("ProgramSetup1");
    connect(m_programSetup, &QAction::triggered, this, &TMain::Programsettings1Click);
    m_languageMenu = m.menu(QStringLiteral("Language1"));
    connect(item("Exit1"), &QAction::triggered, this, &QWidget::close);
    // The chosen menu level is held in m_settings and written with the other settings when the
    // window closes.
    connect(&m, &MainMenus::levelChosen, this, [this](int level) { m_settings.menuLevel = level; });
    rebuildRecentMenu();

    m_filterAction = item("Filter1");
    connect(m_filterAction, &QAction::triggered, this, &TMain::FilterCmdClick);
    // Added to the project commands so setBusy disables it while a job runs; it is not registered
    // through addCommand.
    m_projectCommands << QPointer<QAction>(m_filterAction);

    m_textRetrieval = item("TextRetrieval1");
    connect(m_textRetrieval, &QAction::triggered, this, &TMain::TextRetrieval1Click);
    connect(item("CodingRetrieval1"), &QAction::triggered, this, &TMain::CodingRetrieval1Click);
    m_frequencyAction = item("CodingFrequency1");
    connect(m_frequencyAction, &QAction::triggered, this, &TMain::List1Click);

    connect(item("Contents1"), &QAction::triggered, this, &TMain::Contents1Click);
    connect(item("HomePage1"), &QAction::triggered, this,
        [this] { tw::ui::openUrlSafely(QUrl(MainMenus::webPage(MainMenus::homePage(), m_folders.program))); });
    connect(item("MakerPage1"), &QAction::triggered, this,
        [this] { tw::ui::openUrlSafely(QUrl(MainMenus::webPage(MainMenus::makerPage(), m_folders.program))); });
    connect(item("Email1"), &QAction::triggered, this, [this] {
        const tw::store::ProjectOptions& o = m_project.options();
        // The mail link opens only for an open project that enables a custom contact and has a
        // non-empty address.
        if (m_project.isOpen() && o.customEmail && !o.customAddress.isEmpty())
            tw::ui::openUrlSafely(QUrl(QStringLiteral("mailto:") + o.customAddress), tw::ui::LocalFiles::Refused);
    });
    m_about = item("About1");
    connect(m_about, &QAction::triggered, this, &TMain::About1Click);
    connect(item("ListComments1"), &QAction::triggered, this, &TMain::Listcomments1Click);
    connect(&m, &MainMenus::aboutToShowMenu, this, &TMain::menuOpening);
}

void TMain::rebuildRecentMenu()
{
    m_reopenMenu->clear();
    for (const QString& path : m_recent.items()) {
        QAction* a = m_reopenMenu->addAction(path);
        // The path is captured by value, and it is added to the recent list again before opening
        // even when the file has disappeared; the settings are then written straight away.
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

QStringList TMain::openDialogFilters() const
{
    // Every kind the program opens first, so that no project is hidden at the first look.
    return { tr("All projects (*.wpj *.ppj *.dbf *.wpz *.qdpx *.WPJ *.PPJ *.DBF *.WPZ *.QDPX)"),
        tr("Tallyweave Reader (*.wpz *.WPZ)"), tr("Tallyweave project file (*.wpj *.ppj *.WPJ *.PPJ)"),
        tr("Statloom data file (*.dbf *.DBF)"), tr("REFI-QDA project (*.qdpx *.QDPX)") };
}

QString TMain::openDialogFolder() const
{
    // The folder of the last project opened, else the projects folder of the settings.
    for (const QString& recent : m_recent.items()) {
        const QFileInfo info(recent);
        if (info.dir().exists())
            return info.absolutePath();
        break;
    }
    return m_settings.projectFolder.isEmpty() ? m_folders.projects : m_settings.projectFolder;
}

void TMain::Open1Click()
{
    const QString folder = openDialogFolder();
    const QString filter = openDialogFilters().join(QStringLiteral(";;"));
    const QString path = QFileDialog::getOpenFileName(this, tr("Open"), folder, filter);
    if (path.isEmpty())
        return;
    // A .qdpx file, in any letter case, is imported as a new project rather than opened directly.
    if (path.endsWith(QStringLiteral(".qdpx"), Qt::CaseInsensitive))
        openExchangeFile(path);
    else
        OpenTheFile(path);
    rebuildRecentMenu();
}

void TMain::openExchangeFile(const QString& qdpxPath)
{
    // An exchange file becomes a new project: ask for its folder.
    const QString proposed = tw::exchange::proposedImportFolder(qdpxPath, m_folders.projects);
    // The save dialog only asks for a target name, so overwrite confirmation is switched off.
    const QString target = QFileDialog::getSaveFileName(
        this, tr("Folder of the new project"), proposed, QString(), nullptr, QFileDialog::DontConfirmOverwrite);
    if (!target.isEmpty())
        importQdpxInto(qdpxPath, target);
}

void TMain::ExportQdpx1Click()
{
    if (!m_project.isOpen())
        return;
    const QFileInfo data(m_project.dataFilePath());
    // The proposed name is the data file's base name in the projects folder. For example,
    // study.dbf becomes <projects>/study.qdpx.
    const QString proposed = QDir(m_folders.projects).filePath(data.completeBaseName() + QStringLiteral(".qdpx"));
    QString path = QFileDialog::getSaveFileName(
        this, tr("Export project (REFI-QDA)"), proposed, tr("REFI-QDA project (*.qdpx)"));
    if (path.isEmpty())
        return;
    // The extension is added when the user typed a name without it.
    if (!path.endsWith(QStringLiteral(".qdpx"), Qt::CaseInsensitive))
        path += QStringLiteral(".qdpx");
    exportProjectTo(path);
}

bool TMain::exportProjectTo(const QString& qdpxPath)
{
    // An export cannot start while another job is running.
    if (!m_project.isOpen() || m_jobs->busy())
        return false;
    // The walk runs as a job: progress, Cancel, and the window stays alive.
    tw::store::Project* project = &m_project;
    auto shown = std::make_shared<bool>(false);
    // Returns false when the job runner did not start the job; the result handler runs later with
    // either the error or the figures of the export.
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
            // Messages about parts that could not be read fully are added to the success report
            // after a blank line.
            if (!r->messages.isEmpty())
                text += QStringLiteral("\n\n") + tr("Not fully read:") + QStringLiteral("\n")
                    + r->messages.join(QLatin1Char('\n'));
            MessageBox::information(this, text);
        });
    return started;
}

bool TMain::importQdpxInto(const QString& qdpxPath, const QString& folder)
{
    // Unlike export, the import runs synchronously under a wait cursor and reports no progress.
    tw::NullProgress progress;
    tw::exchange::ImportOptions options;
    options.coderName = m_view->coderName();
    options.tempFolder = m_folders.temporary;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const tw::Result<tw::exchange::ImportResult> r = tw::exchange::importQdpx(qdpxPath, folder, options, progress);
    QApplication::restoreOverrideCursor();
    if (!r) {
        MessageBox::warning(this, r.message());
        return false;
    }
    // The skipped parts and the import messages are shown together in one box, separated by a
    // blank line, and only when there is something to report.
    QString said;
    if (!r->skipped.isEmpty())
        said = tr("These parts of the file have no place in a project and were skipped:") + QStringLiteral("\n")
            + r->skipped.join(QLatin1Char('\n'));
    if (!r->messages.isEmpty())
        said += (said.isEmpty() ? QString() : QStringLiteral("\n\n")) + r->messages.join(QLatin1Char('\n'));
    if (!said.isEmpty())
        MessageBox::information(this, said);
    // Opens the project the import created; the return value tells whether that project is now
    // open.
    OpenTheFile(r->projectFile);
    return m_project.isOpen();
}

void TMain::OpenTheFile(const QString& path)
{
    // Opening is refused while a job runs, because closing the session would pull the project out
    // from under that job.
    if (m_jobs->busy())
        return;
    // The old project's pane shares and chosen document are stored while it is still open.
    m_view->storeViewState();
    tw::store::OpenEnvironment env;
    env.tempFolder = m_folders.temporary;
    env.archivePassword = m_settings.archivePassword.toLatin1();
    // Megabytes are converted to bytes by shifting 20 bits; the value is widened to qint64 first,
    // so 4096 MB gives 4294967296 without overflowing int.
    env.maxArchiveBytes = qint64(m_settings.archiveSizeLimitMB) << 20;
    m_view->imageViewer()->setLimits({ m_settings.imageSizeLimitMP });
    env.coderName = m_view->coderName();
    env.tableContext = tw::store::dataModuleContext();
    // The views let go of the old project when the session announces its close; a settings
    // file that cannot be written is said before the next project opens.
    if (m_session.isOpen())
        if (const tw::Status saved = m_session.close(); !saved)
            MessageBox::warning(this, saved.message());
    const tw::store::OpenResult r = m_session.open(path, env);
    if (!r.ok) {
        // The old project is already closed at this point, so the view and menus are reset to show
        // no project before the error is reported.
        ResetView();
        // The in-use message says which project is held.
        MessageBox::warning(this,
            r.engineError == tw::dbf::kErrorInUse ? r.message + QStringLiteral("\n\n") + QDir::toNativeSeparators(path)
                                                  : r.message);
        return;
    }
    // The recent list takes the path the project reports as opened, which is not necessarily the
    // path the user chose.
    m_recent.add(m_project.openedPath());
    rebuildRecentMenu();
    if (const QString store = m_project.storeProblem(); !store.isEmpty())
        MessageBox::warning(this, store);
    // Order matters here: the view and menus reset for the new rights, the pane shares are set,
    // and the filter is installed before the case-list build starts, so the first list is already
    // filtered; the build finishes in openBuilt.
    ResetView();
    m_view->projectOpened();
    installCaseFilter();
    setFilterItemState();
    m_view->casePane()->startBuild(0, m_jobs, [this](const tw::store::CaseListResult& built) { openBuilt(built); });
}

void TMain::openBuilt(const tw::store::CaseListResult& built)
{
    // The project may have been closed while the build job ran; in that case nothing is shown.
    if (!m_project.isOpen())
        return;
    const tw::store::ProjectOptions& o = m_project.options();
    if (!built.indexMessage.isEmpty())
        MessageBox::warning(this, built.indexMessage);
    if (!built.message.isEmpty())
        MessageBox::warning(this, built.message);
    m_view->showOpenedProject(built);
    setWindowTitle(m_project.caption());
    if (o.showDescription == QLatin1String("1") && !o.fileDesc.isEmpty()) {
        QString desc = o.fileDesc;
        // Each U+2020 character in the stored description marks a line break.
        desc.replace(QChar(0x2020), QLatin1Char('\n'));
        MessageBox::information(this, desc);
    }
    // finishOpen runs only after the first case and its document are shown.
    m_project.finishOpen();
    ReadRecord(false);
    // An open text-search dialog is set up again for the new project.
    if (m_searchDlg)
        m_searchDlg->InitAll(true);
    for (tw::ui::WindowController* c : m_controllers)
        c->updateItems();
}

void TMain::TextRetrieval1Click()
{
    if (!m_project.isOpen())
        return;
    // The search dialog is created once and reused; it is initialized again and moved to its first
    // page every time it is shown.
    if (!m_searchDlg) {
        m_searchDlg = new TSearchDlg(m_session, *m_view, m_thesaurus, m_folders.programSettingsFile(), this);
        m_searchDlg->setHitShower([this](const TextHitTarget& t) { showTextHit(t); });
        m_searchDlg->setShortcutCoding([this](QChar key) { shortcutCoding(key); });
        // F2 in the hit list runs the main window's "List Shortcuts..." command.
        m_searchDlg->setShortcutList([this] {
            if (QAction* list = m_menus ? m_menus->action(QStringLiteral("ListShortcuts1")) : nullptr)
                list->trigger();
        });
    }
    m_searchDlg->initialize();
    m_searchDlg->pages()->setCurrentIndex(0);
    m_searchDlg->showNormal();
    m_searchDlg->raise();
    m_searchDlg->activateWindow();
}

void TMain::shortcutCoding(QChar key)
{
    if (!m_project.isOpen())
        return;
    // The key is upper-cased, so 'a' and 'A' select the same code.
    const QString code = m_codebook.ShortCutToCodeName(key.toUpper());
    tw::coding::DocumentView* doc = documentView();
    // Shortcut coding works only when a code is assigned to the key and the text document, not the
    // image or memo, is the shown page.
    if (code.isEmpty() || documentArea()->currentWidget() != doc)
        return;
    // Nothing selected: the whole document is coded.
    if (doc->editor()->textCursor().selectedText().isEmpty()) {
        QTextCursor all = doc->editor()->textCursor();
        all.select(QTextCursor::Document);
        doc->editor()->setTextCursor(all);
    }
    m_view->ensureCoderName();
    // A non-empty return is the reason the coding was refused, and it is shown to the user.
    const QString refused = doc->AddCodeInmemo(code, false);
    if (!refused.isEmpty())
        MessageBox::warning(this, refused);
}

void TMain::showTextHit(const TextHitTarget& hit)
{
    if (!m_project.isOpen())
        return;
    // The case changes only when the hit belongs to a different case, so a hit in the current case
    // keeps the document and position that are shown.
    if (m_project.table()->recNo() != hit.caseNumber) {
        m_view->casePane()->MoveToRecord(hit.caseNumber);
        showCase(hit.caseNumber);
    }
    if (hit.variable.isEmpty())
        return; // a case hit keeps the document shown
    // The hit's document is selected when it is not already shown; if the selector does not offer
    // it, nothing is highlighted.
    if (TextList()->currentText() != hit.variable && !m_view->selectDocument(hit.variable))
        return;
    tw::coding::DocumentView* doc = documentView();
    // A coding marker takes precedence over a text range; with neither, the document is only
    // scrolled to the cursor.
    if (!hit.marker.isEmpty())
        doc->selectCoding(hit.marker);
    else if (hit.start >= 0)
        doc->setSelection(hit.start, hit.end);
    TheMemo()->ensureCursorVisible();
    doc->RefreshMarks(false);
}

void TMain::installCaseFilter()
{
    // The coding-condition filter checks codings with the project's rights and the current coder
    // name.
    tw::analysis::installCodingConditionFilter(
        m_caseList, tw::coding::AccessContext { m_project.rights(), m_view->coderName() });
}

void TMain::FilterCmdClick()
{
    if (!m_project.isOpen() || m_jobs->busy() || !m_project.right(14))
        return;
    const auto result = m_filterDlg->execFor(m_project, m_view->coderName());
    // Any result other than Cancel or Apply leaves f empty, so the session receives an empty
    // filter before the list is rebuilt.
    if (result == tw::analysis::TSimpleQuery::Cancel)
        return;
    tw::store::FilterState f;
    if (result == tw::analysis::TSimpleQuery::Apply) {
        f.expression = m_filterDlg->applied().expression;
        f.condition = m_filterDlg->applied().condition;
    }
    // The filter is installed again so the rebuild uses the current rights and coder name.
    installCaseFilter();
    m_session.setFilter(f);
    m_view->rebuildCaseList();
}

void TMain::CodingRetrieval1Click()
{
    if (!m_project.isOpen())
        return;
    if (!m_codeRetrieval) {
        m_codeRetrieval = new tw::retrieval::TCodeRetrieveDlg(
            m_session, *m_view, m_folders.programSettingsFile(), m_settings.precision, this);
        m_codeRetrieval->setSegmentShower([this](int n, const QString& v, const QString& m) { showSegment(n, v, m); });
        // After the dialog edits a document, the view reloads it only when that case and variable
        // are the ones shown.
        m_codeRetrieval->setDocumentChanged([this](int n, const QString& v) {
            if (m_project.table()->recNo() == n && m_view->TextList()->currentText() == v)
                m_view->LoadMemo();
        });
    }
    m_codeRetrieval->pages()->setCurrentIndex(0);
    // Asked from a modal window (the coding frequency), the dialog must take input above it;
    // otherwise it stays modeless beside the main window.
    QWidget* modal = QApplication::activeModalWidget();
    // For example, a request from the modal coding-frequency dialog makes this dialog
    // application-modal, so it takes input above that dialog.
    const Qt::WindowModality modality = modal && modal != m_codeRetrieval ? Qt::ApplicationModal : Qt::NonModal;
    // A window's modality only takes effect when it is shown again, so the dialog is hidden before
    // the modality changes and is then shown below.
    if (m_codeRetrieval->windowModality() != modality) {
        m_codeRetrieval->hide();
        m_codeRetrieval->setWindowModality(modality);
    }
    m_codeRetrieval->showNormal();
    m_codeRetrieval->raise();
    m_codeRetrieval->activateWindow();
    m_codeRetrieval->FormActivate();
}

void TMain::FastRetrieve(const QString& codes, const QString& documents)
{
    CodingRetrieval1Click();
    // CodingRetrieval1Click shows nothing when no project is open, so the retrieval runs only if
    // the dialog exists and is visible.
    if (!m_codeRetrieval || !m_codeRetrieval->isVisible())
        return;
    m_codeRetrieval->retrieve(codes, documents);
}

void TMain::showSegment(int caseNumber, const QString& variable, const QString& marker)
{
    if (!m_project.isOpen())
        return;
    // Unlike showTextHit, this always moves to the case and shows it again, even when it is
    // already the current case.
    m_view->casePane()->MoveToRecord(caseNumber);
    showCase(caseNumber);
    if (TextList()->currentText() != variable && !m_view->selectDocument(variable))
        return;
    tw::coding::DocumentView* doc = documentView();
    // The marks are refreshed only when the document view is the shown page and the marker was
    // found in it.
    if (documentArea()->currentWidget() == doc && doc->selectCoding(marker)) {
        doc->editor()->ensureCursorVisible();
        doc->RefreshMarks(true);
    }
}

void TMain::List1Click()
{
    if (!m_project.isOpen())
        return;
    tw::analysis::setTableOutputFolder(m_settings.outputFolder);
    TCodeListDlg dialog(m_session, m_view->coderName(), this);
    dialog.setPrecision(m_settings.precision);
    // A retrieval asked for from this modal dialog reaches CodingRetrieval1Click while the dialog
    // is the active modal widget, so the retrieval window opens application-modal above it.
    connect(&dialog, &TCodeListDlg::retrieveRequested, this, &TMain::FastRetrieve);
    dialog.exec();
}

void TMain::wireViewItems()
{
    const auto item = [this](const char* name) { return m_menus->action(QLatin1String(name)); };
    tw::store::CasePane* cases = m_view->casePane();
    // These menu items simply trigger the case pane's own actions, so their behaviour lives in the
    // pane.
    connect(item("ExpandAll1"), &QAction::triggered, cases->expandAllAction(), &QAction::trigger);
    connect(item("CollapseAll1"), &QAction::triggered, cases->collapseAllAction(), &QAction::trigger);

    // The "&Codes" menu's working items are the codebook pane's commands.
    CodeList* codes = m_view->codeList();
    const QList<QPair<const char*, QAction*>> codeTwins { { "CodesExpandAll1", codes->expandAllAction() },
        { "CodesCollapseAll1", codes->collapseAllAction() }, { "HideCodeMarks1", codes->hideCodeMarksAction() },
        { "VirtualGrouping1", codes->virtualGroupingAction() }, { "RetrieveSegments1", codes->retrieveAction() },
        { "CoderName1", codes->coderNameAction() }, { "ColorByCode1", codes->byCodeAction() },
        { "ColorByCoder1", codes->byCoderAction() } };
    for (const auto& [name, twin] : codeTwins)
        connect(item(name), &QAction::triggered, twin, &QAction::trigger);
    connect(codes, &CodeList::listCommentsRequested, this, &TMain::Listcomments1Click);

    // The "Image" menu drives the image viewer of the image panel.
    tw::coding::TMMEditDlg* image = m_view->imageViewer();
    connect(item("ImageImport1"), &QAction::triggered, image, &tw::coding::TMMEditDlg::LoadButtonClick);
    connect(item("ZoomIn1"), &QAction::triggered, image, &tw::coding::TMMEditDlg::ZoomInClick);
    connect(item("ZoomOut1"), &QAction::triggered, image, &tw::coding::TMMEditDlg::ZoomOutClick);
    // Each zoom item's object name is built from its percentage; for example, 150 gives "Zoom150".
    for (int zoom : { 25, 50, 75, 100, 150, 200, 300 })
        connect(item(QStringLiteral("Zoom%1").arg(zoom).toLatin1().constData()), &QAction::triggered, image,
            [image, zoom] { image->AdjustZoom(zoom); });
    connect(item("FitWindow1"), &QAction::triggered, image, &tw::coding::TMMEditDlg::FitImageClick);
    QAction* toolbar = item("ViewImageToolbar1");
    // The menu check starts from the toolbar's actual visibility and then drives it.
    toolbar->setChecked(!image->toolBar()->isHidden());
    connect(toolbar, &QAction::toggled, image->toolBar(), &QWidget::setVisible);
    connect(item("ImageEdit1"), &QAction::triggered, image, &tw::coding::TMMEditDlg::EditClick);

    // The image menu follows the shown document.
    connect(m_view, &ProjectView::documentLoaded, this, &TMain::resetMenus);

    // Ctrl+1 / Ctrl+2: the window moves to the first or second monitor.
    for (int monitor : { 0, 1 }) {
        // Monitor 0 gets Ctrl+1 and monitor 1 gets Ctrl+2; the shortcut works anywhere in this
        // window.
        auto* key = new QShortcut(QKeySequence(Qt::CTRL | (monitor == 0 ? Qt::Key_1 : Qt::Key_2)), this);
        key->setContext(Qt::WindowShortcut);
        connect(key, &QShortcut::activated, this, [this, monitor] { moveToMonitor(monitor); });
    }
}

bool TMain::moveToMonitor(int monitor)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    // With fewer than two screens, or an index that is out of range, the window stays where it is.
    if (screens.size() < 2 || monitor < 0 || monitor >= screens.size())
        return false;
    // The window is restored first so the move takes effect. One pixel inside the target screen's
    // left edge places it on that screen, keeping its vertical position, and it is then maximized
    // there.
    showNormal();
    move(screens.at(monitor)->geometry().left() + 1, y());
    showMaximized();
    return true;
}

QString TMain::manualIndex() const
{
    // The installed manual, else the one beside the source tree's resources.
    const QString app = QCoreApplication::applicationDirPath();
    const QStringList candidates { app + QStringLiteral("/../share/doc/tallyweave-reader/manual/index.html"),
        m_folders.program + QStringLiteral("/../doc/tallyweave-reader/manual/index.html"),
        m_folders.program + QStringLiteral("/manual/index.html"),
        m_folders.program + QStringLiteral("/../docs/manual/index.html") };
    // The first candidate that exists as a file is returned as a canonical path; an empty string
    // means none of them was found.
    for (const QString& c : candidates)
        if (QFileInfo(c).isFile())
            return QFileInfo(c).canonicalFilePath();
    return QString();
}

void TMain::Contents1Click()
{
    const QString index = manualIndex();
    if (index.isEmpty()) {
        MessageBox::warning(this, tr("The user manual was not found."));
        return;
    }
    tw::ui::openUrlSafely(QUrl::fromLocalFile(index));
}

void TMain::PrinterSetup1Click()
{
    // The printer is static, so choices made in this dialog last for the rest of the program run.
    static QPrinter printer;
    QPrintDialog dialog(&printer, this);
    dialog.setWindowTitle(tr("Printer Setup"));
    dialog.exec();
}

void TMain::Listcomments1Click()
{
    // Refused while a job runs, as well as when no project is open.
    if (!m_project.isOpen() || m_jobs->busy())
        return;
    tw::analysis::TCommentListDlg dialog(m_session, *m_view, this);
    dialog.exec();
}

void TMain::CloseThefile()
{
    // A running job is stopped first (the session waits for it).
    m_jobs->cancelAndWait();
    // The layout must be taken before the close, because keepLayout ignores the panels once no
    // project is open.
    keepLayout();
    m_view->storeViewState();
    if (const tw::Status saved = m_session.close(); !saved)
        MessageBox::warning(this, saved.message());
    setWindowTitle(tw::designCaption());
    ResetView();
}

void TMain::closeEvent(QCloseEvent* event)
{
    // A running job: the user chooses between cancelling it and keeping the window.
    if (!m_jobs->askToCancel(this)) {
        event->ignore();
        return;
    }
    // The geometry is kept while the window is still visible and before the close resets the view.
    keepWindowGeometry();
    CloseThefile();
    // The keepLayout call inside writeProgramSettings finds no open project at this point and
    // returns early, so the layout saved here is the one CloseThefile already kept.
    writeProgramSettings();
    event->accept();
}
