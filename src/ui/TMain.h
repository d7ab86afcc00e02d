#pragma once

#include "coding/Codebook.h"
#include "store/AppFolders.h"
#include "store/CaseList.h"
#include "store/ProgramSettings.h"
#include "store/Project.h"
#include "store/ProjectSession.h"

#include <QMainWindow>

#include <memory>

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
}
class CodeList;
class TIntro;
class TIntroScreen;
class TSettingDlg;

// One pane of the left panel: a caption bar with open/close and maximize buttons over its content.
class TPane : public QWidget {
    Q_OBJECT
public:
    TPane(QWidget* captionLabel, QWidget* content, QWidget* parent = nullptr);
    QToolButton* openButton() const { return m_open; }
    QToolButton* maxButton() const { return m_max; }
    QWidget* captionBar() const { return m_bar; }

private:
    QWidget* m_bar = nullptr;
    QToolButton* m_open = nullptr;
    QToolButton* m_max = nullptr;
};

// The main window: menu bar, the left panel's three panes (cases, variables, codes), the
// document panel and the status bar. It owns the open project.
class TMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TMain(QWidget* parent = nullptr);
    ~TMain() override;

    // Opens a project (.wpj, .ppj, .dbf, .wpz); failures are shown in a message box.
    void OpenTheFile(const QString& path);
    void CloseThefile();

    tw::store::ProjectSession& session() { return m_session; }
    // Runs the long walks over the session (the case-list build, retrievals, exports).
    tw::ui::JobRunner& jobs() const { return *m_jobs; }
    tw::store::Project& project() { return m_project; }
    tw::coding::Codebook& codebook() { return m_codebook; }
    tw::store::CasePane* casePane() const { return m_casePane; }
    QTableWidget* DataGrid() const { return m_dataGrid; }
    QTextEdit* TheMemo() const;
    tw::coding::DocumentView* documentView() const { return m_docView; }
    QComboBox* codingBarCombo() const { return m_codeCombo; }
    QWidget* CodingBar() const { return m_codingBar; }
    // "Apply code": codes the selection with the coding bar's code.
    void CodeBtnClick();
    QComboBox* TextList() const { return m_textList; }
    QLabel* statusPanel(int i) const { return i == 0 ? m_status0 : m_status1; }
    QSplitter* LeftPanel() const { return m_leftPanel; }
    QStackedWidget* documentArea() const { return m_docStack; }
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

    // Shows the current case; rebuild refills the grid's names.
    void ReadRecord(bool rebuild);
    // Fills the document selector and loads the chosen document.
    void FillDocumentList(const QString& preferred = QString());
    void LoadMemo();
    void ResetView();

    // Pane commands.
    void RecImageClick();
    void VarImageClick();
    void Code2Click();
    void MaxRecClick();
    void MaxVarClick();
    void MaxCodeClick();
    // "Hide variable panel" and "Hide code panel".
    void Hidepanel1Click();
    void Hidecode1Click();
    // The user dragged a splitter: a pane counts as open while it is taller than 27 pixels.
    void LeftPanelPaneResize();
    bool paneOpen(int pane) const { return m_paneOpen[pane - 1]; }
    // 1 cases, 2 variables, 3 codes, 4 documents.
    int activePane() const { return m_activePane; }

public slots:
    void showCase(int caseNumber);
    void Open1Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createMenus();
    void createPanels();
    void rebuildRecentMenu();
    void storeViewState();
    void maximize(int pane);
    void togglePane(int pane);
    void applyPaneHeights();
    void DataGridDblClick(int row);
    void deleteCurrentCase();
    // The rest of an open, once the case list is built.
    void openBuilt(const tw::store::CaseListResult& built);
    // The views let go of the project (subscribed to the session's aboutToClose / closed).
    void projectClosing();
    void projectClosed();
    // While a job runs, the commands that change or close the project are disabled.
    void setBusy(bool busy);
    void readProgramSettings();
    void writeProgramSettings();

    tw::store::AppFolders m_folders;
    tw::store::ProgramSettings m_settings;
    tw::store::RecentList m_recent;
    tw::store::ProjectSession m_session;
    tw::store::Project& m_project { m_session.project() };
    tw::store::CaseList& m_caseList { m_session.caseList() };
    tw::coding::Codebook& m_codebook { m_session.codebook() };
    tw::ui::JobRunner* m_jobs = nullptr;
    QString m_coderName;
    bool m_paneOpen[3] = { true, true, true };
    int m_activePane = 1;
    // Remembered heights: each pane's own, and those kept by the "Record", "Variable" and
    // "Code" items when a pane is opened or closed.
    int m_paneTag[3] = { 0, 0, 0 };
    int m_itemTag[3] = { 0, 0, 0 };

    QMenu* m_projectMenu = nullptr;
    QMenu* m_reopenMenu = nullptr;
    QAction* m_openAction = nullptr;
    QMenu* m_casesMenu = nullptr;
    QMenu* m_variablesMenu = nullptr;
    QMenu* m_codesMenu = nullptr;
    QMenu* m_imageMenu = nullptr;
    QMenu* m_documentMenu = nullptr;
    QMenu* m_analyzeMenu = nullptr;
    QMenu* m_helpMenu = nullptr;

    QSplitter* m_splitter1 = nullptr;
    QSplitter* m_leftPanel = nullptr;
    TPane* m_panes[3] = { nullptr, nullptr, nullptr };
    tw::store::CasePane* m_casePane = nullptr;
    QTableWidget* m_dataGrid = nullptr;
    CodeList* m_codeList = nullptr;
    QWidget* m_rightPanel = nullptr;
    QComboBox* m_textList = nullptr;
    QTabBar* m_textList2 = nullptr;
    QStackedWidget* m_docStack = nullptr;
    tw::coding::DocumentView* m_docView = nullptr;
    QTextEdit* m_plainMemo = nullptr; // plain memo fields
    QWidget* m_codingBar = nullptr;
    QComboBox* m_codeCombo = nullptr;
    QToolButton* m_applyBtn = nullptr;
    QLabel* m_imagePanel = nullptr;
    QLabel* m_status0 = nullptr;
    QLabel* m_status1 = nullptr;
    QProgressBar* m_progress = nullptr;
    QToolButton* m_firstBtn = nullptr;
    QToolButton* m_priorBtn = nullptr;
    QToolButton* m_nextBtn = nullptr;
    QToolButton* m_lastBtn = nullptr;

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
