#pragma once

#include "store/CaseList.h"
#include "widgets/Navigation.h"

#include <QSplitter>

class QComboBox;
class QLabel;
class QStackedWidget;
class QTabBar;
class QTableWidget;
class QTextEdit;
class QToolButton;

namespace tw::store {
class CasePane;
class ProjectSession;
} // namespace tw::store
namespace tw::coding {
class DocumentView;
class TMMEditDlg;
} // namespace tw::coding
namespace tw::ui {
class JobRunner;
}
class CodeList;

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

// The project view: the left panel's three panes (cases, variables, codes) beside the document
// panel (document selector, document or image, coding bar). It shows the session's project and
// follows its announcements; it holds no table pointer of its own. The main window places it
// as its central widget and puts its two status labels in the status bar. It is the navigation
// the subsystem windows are given (widgets/Navigation.h).
//
//   ProjectView view(session, jobs);
//   view.projectOpened();               // pane shares from the project's settings
//   view.showOpenedProject(built);      // after the case-list build: first case, document
class ProjectView : public QSplitter, public tw::ui::Navigation {
    Q_OBJECT
public:
    ProjectView(tw::store::ProjectSession& session, tw::ui::JobRunner& jobs, QWidget* parent = nullptr);
    ~ProjectView() override;

    tw::store::CasePane* casePane() const { return m_casePane; }
    QTableWidget* DataGrid() const { return m_dataGrid; }
    QTextEdit* TheMemo() const;
    tw::coding::DocumentView* documentView() const { return m_docView; }
    // The image viewer, embedded in the image panel.
    tw::coding::TMMEditDlg* imageViewer() const { return m_imageViewer; }
    CodeList* codeList() const { return m_codeList; }
    QComboBox* codingBarCombo() const { return m_codeCombo; }
    QToolButton* NextCaseBtn() const { return m_nextBtn; }
    QToolButton* FirstCaseBtn() const { return m_firstBtn; }
    QWidget* CodingBar() const { return m_codingBar; }
    QComboBox* TextList() const { return m_textList; }
    QTabBar* TextList2() const { return m_textList2; }
    // The editor of plain memo variables.
    QTextEdit* plainMemo() const { return m_plainMemo; }
    QLabel* statusPanel(int i) const { return i == 0 ? m_status0 : m_status1; }
    QSplitter* LeftPanel() const { return m_leftPanel; }
    QStackedWidget* documentArea() const { return m_docStack; }
    QString coderName() const override { return m_coderName; }
    // The cases the case pane lists, in its order.
    std::vector<int> visibleCases() const override;
    // The document variable chosen in the document selector.
    QString shownDocument() const override;
    // A comment list or retrieval row: its case, its document (or picture) and its coding selected.
    void showCoding(int caseNumber, const QString& variable, const QString& marker) override;
    // A coded segment: its case, its document and its text selected.
    void showRange(int caseNumber, const QString& variable, int start, int end) override;
    // Before a coding: with no coder name set, asks for it once per program run (the name is
    // not stored). True when a name is set.
    bool ensureCoderName();
    // Empties the grid and the document and disables the navigation when the list holds no
    // case (a filter kept none); true then.
    bool showsNoCase();

    // "Apply code": codes the selection with the coding bar's code.
    void CodeBtnClick();
    // Shows the current case; rebuild refills the grid's names.
    void ReadRecord(bool rebuild);
    // Fills the document selector and loads the chosen document.
    void FillDocumentList(const QString& preferred = QString());
    // The drop-down chose a document: it is loaded and the tabs follow.
    void TextListChange(int index);
    // A tab was chosen: the drop-down follows, the current case is shown again with it.
    void TextList2Change(int index);
    // While a job writes documents of the case table, the view reads no case (it keeps what it
    // shows); unlocking does not reload.
    void setDocumentsLocked(bool on);
    bool documentsLocked() const { return m_documentsLocked; }
    // "View Coding Bar": the coding bar shows with rich-text documents while it is checked.
    void setCodingBarChecked(bool on);
    bool codingBarChecked() const { return m_codingBarChecked; }
    void LoadMemo();
    // Shows the current case's document of that variable; false when it is not in the selector.
    bool selectDocument(const QString& variable);
    // Builds the case list again as a job, keeping the current case, and shows it.
    void rebuildCaseList();
    // Shows or hides the view for the open project and lays out the panes for the rights.
    void ResetView();
    // A project was opened: the pane shares of the left panel from its settings.
    void projectOpened();
    // The case list of a newly opened project is built: the first (or last-used) case, its
    // document and the codebook.
    void showOpenedProject(const tw::store::CaseListResult& built);
    // Keeps the pane shares and the chosen document in the project's settings (before a close).
    void storeViewState();
    // While a job runs, the commands that change the project are disabled.
    void setBusy(bool busy);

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

signals:
    // A message for the user (shown in a message box by the main window).
    void warning(const QString& text);
    // The reader named in the codes pane changed.
    void coderNameChanged(const QString& name);
    // LoadMemo showed the chosen document (or its placeholder).
    void documentLoaded();

private:
    void maximize(int pane);
    void togglePane(int pane);
    void applyPaneHeights();
    void DataGridDblClick(int row);
    void deleteCurrentCase();
    void projectClosing();
    // LoadMemo's work: the chosen document, image or memo of the current case.
    void showMemo();
    void projectClosed();

    tw::store::ProjectSession& m_session;
    tw::ui::JobRunner& m_jobs;
    QString m_coderName;
    bool m_coderNameAsked = false; // one main window per run: asked once per run
    bool m_documentsLocked = false;
    bool m_codingBarChecked = true;
    bool m_paneOpen[3] = { true, true, true };
    int m_activePane = 1;
    // Remembered heights: each pane's own, and those kept by the "Record", "Variable" and
    // "Code" items when a pane is opened or closed.
    int m_paneTag[3] = { 0, 0, 0 };
    int m_itemTag[3] = { 0, 0, 0 };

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
    QWidget* m_imagePanel = nullptr;
    tw::coding::TMMEditDlg* m_imageViewer = nullptr;
    QLabel* m_status0 = nullptr;
    QLabel* m_status1 = nullptr;
    QToolButton* m_firstBtn = nullptr;
    QToolButton* m_priorBtn = nullptr;
    QToolButton* m_nextBtn = nullptr;
    QToolButton* m_lastBtn = nullptr;
};
