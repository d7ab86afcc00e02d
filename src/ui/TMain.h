#pragma once

#include "coding/Codebook.h"
#include "retrieval/Thesaurus.h"
#include "store/AppFolders.h"
#include "store/CaseList.h"
#include "store/ProgramSettings.h"
#include "store/Project.h"
#include "store/ProjectSession.h"
#include "ui/MainMenus.h"
#include "ui/ProjectView.h"

#include <QMainWindow>
#include <QPointer>
#include <QRect>

#include <memory>
#include <vector>

namespace tw::retrieval {
class TCodeRetrieveDlg;
}
namespace tw::analysis {
class TSimpleQuery;
}

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QSplitter;
class QStackedWidget;
class QTabBar;
class QTableWidget;
class QTextDocument;
class QTextEdit;
class QToolButton;

namespace tw::store {
class CasePane;
}
namespace tw::coding {
class DocumentView;
}
namespace tw::ui {
class JobRunner;
class WindowController;
} // namespace tw::ui
class CodeList;
class DocumentCommands;
class TIntro;
class TIntroScreen;
class TSettingDlg;
class TSearchDlg;
struct TextHitTarget;

// The main window, a shell around the project view: the menu bar (each subsystem's windows
// contribute their commands), the status bar, start-up and shut-down, the program settings and
// the opening and closing of projects. It owns the project session and its job runner; the
// panes and the document panel are the ProjectView (ui/ProjectView.h).
namespace tw::ini {
class IniFile;
}

class TMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TMain(QWidget* parent = nullptr);
    ~TMain() override;

    // Opens a project (.wpj, .ppj, .dbf, .wpz); failures are shown in a message box.
    void OpenTheFile(const QString& path);
    // The Open dialog's filters (the first, every project kind, is selected) and its folder.
    QStringList openDialogFilters() const;
    QString openDialogFolder() const;
    void CloseThefile();

    tw::store::ProjectSession& session() { return m_session; }
    // Runs the long walks over the session (the case-list build, retrievals, exports).
    tw::ui::JobRunner& jobs() const { return *m_jobs; }

    // "Export project (REFI-QDA)...": asks for the file and writes the open project to it.
    void ExportQdpx1Click();
    // Writes the open project to a REFI-QDA file; the figures or the failure go to a message box.
    bool exportProjectTo(const QString& qdpxPath);
    // Writes a new project from a REFI-QDA file into a new or empty folder and opens it; skipped
    // sources and failures go to message boxes.
    bool importQdpxInto(const QString& qdpxPath, const QString& folder);
    // Opens a REFI-QDA file as "Open" does: asks for the new project's folder, then imports it.
    void openExchangeFile(const QString& qdpxPath);

    tw::store::Project& project() { return m_project; }
    tw::coding::Codebook& codebook() { return m_codebook; }
    ProjectView* view() const { return m_view; }
    // The "&Document" menu's commands, the document pop-up and the editor keys.
    DocumentCommands* documentCommands() const { return m_docCommands; }
    // The project view's parts (tests and the start-up code reach them through the shell).
    tw::store::CasePane* casePane() const { return m_view->casePane(); }
    QTableWidget* DataGrid() const { return m_view->DataGrid(); }
    QTextEdit* TheMemo() const { return m_view->TheMemo(); }
    tw::coding::DocumentView* documentView() const { return m_view->documentView(); }
    QComboBox* codingBarCombo() const { return m_view->codingBarCombo(); }
    QWidget* CodingBar() const { return m_view->CodingBar(); }
    // "&Filter..." / "Filter cases...": the filter dialog, then the case list rebuilt under it.
    void FilterCmdClick();
    tw::analysis::TSimpleQuery* filterDialog() const { return m_filterDlg; }
    void CodeBtnClick() { m_view->CodeBtnClick(); }
    QComboBox* TextList() const { return m_view->TextList(); }
    QLabel* statusPanel(int i) const { return m_view->statusPanel(i); }
    QSplitter* LeftPanel() const { return m_view->LeftPanel(); }
    QStackedWidget* documentArea() const { return m_view->documentArea(); }
    const tw::store::RecentList& recentList() const { return m_recent; }

    // The top-level menus in menu-bar order.
    QMenu* projectMenu() const { return m_projectMenu; }
    QMenu* casesMenu() const { return m_casesMenu; }
    QMenu* variablesMenu() const { return m_variablesMenu; }
    QMenu* codesMenu() const { return m_codesMenu; }
    QMenu* imageMenu() const { return m_imageMenu; }
    QMenu* documentMenu() const { return m_documentMenu; }
    QMenu* analyzeMenu() const { return m_analyzeMenu; }
    QMenu* helpMenu() const { return m_helpMenu; }
    // The whole menu bar with its rules (items by object name).
    MainMenus* menus() const { return m_menus; }
    // What the menu rules look at now.
    MenuContext menuContext() const;
    // The menu rules of a view reset, then the fixed menu set.
    void resetMenus();
    // A menu of the menu bar is about to show: the states it sets then.
    void menuOpening(const QString& name);
    // Ctrl+1 / Ctrl+2: with two monitors or more, the window is restored, moved to the left
    // edge of that monitor plus one pixel and maximized again. False with fewer monitors.
    bool moveToMonitor(int monitor);
    // "Contents": the user manual's index page (empty when the manual is not installed).
    QString manualIndex() const;
    void Contents1Click();
    void PrinterSetup1Click();
    // "List Comments...": the comment list, shown modally.
    void Listcomments1Click();

    // Registers a subsystem's controller (a child of the window): it is told when its items'
    // states are to be read again.
    void addController(tw::ui::WindowController* controller);
    // Adds a subsystem window's command to a menu of the menu bar. A command that changes or
    // closes the project (open, re-open, delete case, coding, filter) is disabled while a job runs.
    void addCommand(QMenu* menu, QAction* action, bool changesProject);

    void ReadRecord(bool rebuild) { m_view->ReadRecord(rebuild); }
    void FillDocumentList(const QString& preferred = QString()) { m_view->FillDocumentList(preferred); }
    void LoadMemo() { m_view->LoadMemo(); }
    // Shows the menus and the project view for the open project.
    void ResetView();

    void RecImageClick() { m_view->RecImageClick(); }
    void VarImageClick() { m_view->VarImageClick(); }
    void Code2Click() { m_view->Code2Click(); }
    void MaxRecClick() { m_view->MaxRecClick(); }
    void MaxVarClick() { m_view->MaxVarClick(); }
    void MaxCodeClick() { m_view->MaxCodeClick(); }
    void Hidepanel1Click() { m_view->Hidepanel1Click(); }
    void Hidecode1Click() { m_view->Hidecode1Click(); }
    void LeftPanelPaneResize() { m_view->LeftPanelPaneResize(); }
    bool paneOpen(int pane) const { return m_view->paneOpen(pane); }
    int activePane() const { return m_view->activePane(); }

    // Text retrieval: the dialog (created on first use), the thesaurus, showing a hit.
    void TextRetrieval1Click();
    TSearchDlg* searchDlg() const { return m_searchDlg; }
    QAction* textRetrievalAction() const { return m_textRetrieval; }
    tw::retrieval::Thesaurus& thesaurus() { return m_thesaurus; }
    tw::store::CaseList& caseList() { return m_caseList; }
    // Moves to the hit's case, shows its document and selects its text (or its coding).
    void showTextHit(const TextHitTarget& hit);
    // "Coding Retrieval...": the modeless coding retrieval dialog, created on first use.
    void CodingRetrieval1Click();
    // Opens the coding retrieval with these codes ("[a;b]") and, when given, these documents,
    // without conditions, and runs it (the frequency table, its chart and the codebook ask so).
    void FastRetrieve(const QString& codes, const QString& documents = QString());
    // Codes the document view's selection (the whole document when nothing is selected) with
    // the code whose shortcut is this letter or digit (Ctrl+Shift+key in the text retrieval hits).
    void shortcutCoding(QChar key);
    tw::retrieval::TCodeRetrieveDlg* codeRetrievalDialog() const { return m_codeRetrieval; }
    // Moves to a case, shows the variable and selects a coding in it (a retrieval result).
    void showSegment(int caseNumber, const QString& variable, const QString& marker);
    // "Coding Frequency...": a new frequency dialog over the cases of the case list.
    void List1Click();

public slots:
    void showCase(int caseNumber) { m_view->showCase(caseNumber); }
    void Open1Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();
    // Connects the items whose commands belong to the project view's parts.
    void wireViewItems();
    void rebuildRecentMenu();
    void readProgramSettings();
    void writeProgramSettings();
    // Takes the pane sizes from the view while a project is shown.
    void keepLayout();
    void keepWindowGeometry();
    void restoreWindowGeometry(const tw::ini::IniFile& ini);
    // The rest of an open, once the case list is built.
    void openBuilt(const tw::store::CaseListResult& built);
    // While a job runs, the commands that change or close the project are disabled.
    void setBusy(bool busy);
    // The case list applies coding conditions for the current reader.
    void installCaseFilter();
    // "&Filter..." is enabled for an open project whose rights show the variables.
    void setFilterItemState();

    tw::store::AppFolders m_folders;
    tw::store::ProgramSettings m_settings;
    bool m_layoutKept = false; // pane sizes were taken from a shown project this session
    QRect m_windowGeometry; // the normal geometry when the window was last visible
    bool m_windowMaximized = false;
    tw::store::RecentList m_recent;
    tw::store::ProjectSession m_session;
    tw::analysis::TSimpleQuery* m_filterDlg = nullptr;
    QAction* m_filterAction = nullptr;
    tw::store::Project& m_project { m_session.project() };
    tw::store::CaseList& m_caseList { m_session.caseList() };
    tw::coding::Codebook& m_codebook { m_session.codebook() };
    tw::ui::JobRunner* m_jobs = nullptr;
    ProjectView* m_view = nullptr;
    DocumentCommands* m_docCommands = nullptr;
    QList<QPointer<QAction>> m_projectCommands; // disabled while a job runs
    tw::retrieval::Thesaurus m_thesaurus;
    TSearchDlg* m_searchDlg = nullptr;
    QAction* m_textRetrieval = nullptr;
    tw::retrieval::TCodeRetrieveDlg* m_codeRetrieval = nullptr;
    QAction* m_frequencyAction = nullptr;
    std::vector<tw::ui::WindowController*> m_controllers; // children of the window

    MainMenus* m_menus = nullptr;
    QMenu* m_projectMenu = nullptr;
    QAction* m_exportQdpx = nullptr;
    QMenu* m_reopenMenu = nullptr;
    QAction* m_openAction = nullptr;
    QMenu* m_casesMenu = nullptr;
    QMenu* m_variablesMenu = nullptr;
    QMenu* m_codesMenu = nullptr;
    QMenu* m_imageMenu = nullptr;
    QMenu* m_documentMenu = nullptr;
    QMenu* m_analyzeMenu = nullptr;
    QMenu* m_helpMenu = nullptr;

    QProgressBar* m_progress = nullptr;

    // --- start-up (TMainStartup.cpp) ---
public:
    // Main-window creation: stale language files, projects folder, sample data (with "/D" as
    // the first argument its messages are shown), default folders, the interface language,
    // the "Language", "Program Setup..." and "&About..." items and the start-up dialogs.
    // Failures show "Error in Main.FormCreate"; the window still opens.
    void FormCreate(const QStringList& arguments, bool firstRun);
    // The first activation (later calls return at once): program settings, recent list,
    // settings dialog, menu level, view reset, then the command-line project or the start-up
    // dialog. A failure shows "Error in Main.FormActivate #" + the step; returns false then.
    bool FormActivate();
    // Closing: the open project is closed and the program settings file written.
    void FormClose();
    // Deletes the stale language files again; failures are ignored.
    void FormDestroy();
    // Called after every language switch: help file and the "Delete Cases..." caption.
    void LangSwitched(int language);
    void Quit1Click();
    void Programsettings1Click();
    void About1Click();
    // Clears the open project's word index (Miscdata types 3 and 4, "Index update" to 0).
    void ClearWordIndex();

    // Folders in use (tests point them at a temporary tree; the settings are read again).
    void setFolders(const tw::store::AppFolders& folders);
    const tw::store::AppFolders& folders() const { return m_folders; }
    const tw::store::ProgramSettings& settings() const { return m_settings; }
    bool firstRun() const { return m_firstRun; }
    int activationStep() const { return m_activationStep; }
    QString helpFile() const { return m_helpFile; }
    QString modelsFolder() const { return m_modelsFolder; }
    QString defaultProjectFolder() const { return m_defaultProjectFolder; }
    QMenu* languageMenu() const { return m_languageMenu; }
    QAction* programSetupAction() const { return m_programSetup; }
    QAction* aboutAction() const { return m_about; }
    TIntroScreen* IntroScreen() const { return m_introScreen; }
    TSettingDlg* SettingDlg() const { return m_settingDlg; }
    TIntro* Intro() const { return m_intro; }

private:
    void showIntroScreen();
    void applySettingsToDialog();
    bool m_firstRun = false;
    QString m_sampleToOffer; // the sample project placed by this start, offered once it is shown
    bool m_firstActivation = true;
    int m_activationStep = 0;
    QStringList m_arguments;
    QString m_helpFile;
    QString m_modelsFolder;
    QString m_defaultProjectFolder;
    QMenu* m_languageMenu = nullptr;
    QAction* m_programSetup = nullptr;
    QAction* m_about = nullptr;
    TIntroScreen* m_introScreen = nullptr;
    TSettingDlg* m_settingDlg = nullptr;
    TIntro* m_intro = nullptr;
    // ---
};
