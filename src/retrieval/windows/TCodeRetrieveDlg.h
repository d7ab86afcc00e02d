#pragma once

#include "analysis/GridExport.h"
#include "retrieval/CodeResultGrid.h"
#include "retrieval/CodeRetrieval.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TCheckListEdit;

namespace tw::store {
class ProjectSession;
}
namespace tw::ui {
class Navigation;
}

namespace tw::retrieval {

class TReportDlg;

// "Code retrieval" (form CrossDlg): the query page "Search Expression" and the result page
// " Search Hits" with the grid ListGrid. Modeless; the search runs off the window's thread.
class TCodeRetrieveDlg : public QDialog {
    Q_OBJECT
public:
    // The search runs over the session's project with its job runner; the cases, the coder and
    // the shown document come from the navigation. `programSettingsFile` keeps the window
    // positions; `precision` is the program's "Precision" setting.
    TCodeRetrieveDlg(tw::store::ProjectSession& session, tw::ui::Navigation& navigation,
        const QString& programSettingsFile, int precision, QWidget* parent = nullptr);

    // Moves the main window to the case, shows the variable and selects the coding.
    void setSegmentShower(std::function<void(int caseNumber, const QString& variable, const QString& marker)> show)
    {
        m_showSegment = std::move(show);
    }
    // The stored document of a case changed: the main window reloads it.
    void setDocumentChanged(std::function<void(int caseNumber, const QString& variable)> changed)
    {
        m_documentChanged = std::move(changed);
    }
    ~TCodeRetrieveDlg() override;

    // Refills the lists after a project opening (or on the first showing).
    void FormActivate();
    // Enabling, restrictions for image variables, the "Parameter:" group.
    void UpdateButtons();
    // The query as the controls show it.
    CodeQuery query() const;
    // Starts the search off the window's thread; the grid is filled when it ends.
    void RunBtnClick();
    // Retrieves these codes ("[a;b]") in these documents (all when empty), without conditions:
    // the frequency table, its chart and the codebook ask so.
    void retrieve(const QString& codes, const QString& documents);
    // Waits for a running search and fills the grid now (tests).
    void waitForSearch();
    void GroupByChange();
    void DeleteHitClick();
    void CreateReportClick();
    void CopyToClipboardClick();
    void SaveQuoteClick();
    void RemoveCodingClick();
    void CodeClick();
    void CodeAllClick();
    // Sorts by a column (a header click) and shows the grid again.
    void sortByColumn(int column);
    // "Save retrieved segments to disk" / "Print retrieved segments" through the shared grid
    // services.
    void SaveGridClick();
    void PrintGridClick();
    // The segment rows in the order shown (group header rows left out), the visible columns,
    // the key apart.
    tw::analysis::GridModel exportGrid() const;
    // "Save query" / "Load a previously saved query" (kind "C").
    void SaveQueryClick();
    void LoadQueryClick();
    // Applies a stored "C" query field by field; a field that cannot be applied ends the
    // loading, keeping what was applied before it.
    void applySavedQuery(const QString& content);

    const ResultGrid& grid() const { return m_grid; }
    // The engine row of the selected grid line (-1 for none or a group header).
    int selectedRow() const;
    void selectRow(int row);
    // The report built by the last "Create coded segments report" (kept for tests).
    TReportDlg* lastReport() const { return m_report; }
    // With no-modal set, the report is shown without waiting (tests).
    void setReportModal(bool modal) { m_reportModal = modal; }

    // Controls by the names the program uses.
    TCheckListEdit* CodeList1() const { return m_codeList1; }
    TCheckListEdit* MemoList() const { return m_memoList; }
    TCheckListEdit* VarList() const { return m_varList; }
    QCheckBox* isIf() const { return m_isIf; }
    QComboBox* IsBool() const { return m_isBool; }
    QComboBox* Criteria() const { return m_criteria; }
    TCheckListEdit* CodeList2() const { return m_codeList2; }
    QCheckBox* isAnd() const { return m_isAnd; }
    QComboBox* isAndOr() const { return m_isAndOr; }
    QComboBox* isBool2() const { return m_isBool2; }
    QComboBox* Criteria2() const { return m_criteria2; }
    TCheckListEdit* CodeList22() const { return m_codeList22; }
    QSpinBox* DistanceV() const { return m_distance; }
    QGroupBox* ParameterGroup() const { return m_parameter; }
    QLabel* unitLabel() const { return m_unit; }
    QPushButton* RunBtn() const { return m_runBtn; }
    QPushButton* SaveQueryBtn() const { return m_saveQueryBtn; }
    QPushButton* LoadQueryBtn() const { return m_loadQueryBtn; }
    QTabWidget* pages() const { return m_pages; }
    QTreeWidget* ListGrid() const { return m_listGrid; }
    QComboBox* GroupBy() const { return m_groupBy; }
    QCheckBox* MultiLines() const { return m_multiLines; }
    QPushButton* DeleteHitBtn() const { return m_deleteBtn; }
    QPushButton* ReportBtn() const { return m_reportBtn; }
    QPushButton* SaveGridBtn() const { return m_saveGridBtn; }
    QPushButton* PrintGridBtn() const { return m_printGridBtn; }
    QWidget* codingBar() const { return m_codingBar; }
    QMenu* gridMenu() const { return m_gridMenu; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildQueryPage(QWidget* page);
    void buildResultPage(QWidget* page);
    void fillCodeLists();
    void chooseCodes(TCheckListEdit* list);
    void updateConditionLook();
    void updateResultButtons();
    void fillGrid();
    void sizeColumns();
    void showSelectedSegment();
    void gridContextMenu(const QPoint& pos);
    bool codeRow(int row, const QString& code);
    void finishSearch(const std::vector<CodeHit>& hits, const CodeSearchOutcome& outcome);
    // Whether the project's saved queries hold one of kind "C" (enables "Load").
    void refreshSavedQueries();

    tw::store::ProjectSession& m_session;
    tw::ui::Navigation& m_navigation;
    QString m_programSettingsFile;
    int m_precision = 1;
    std::function<void(int, const QString&, const QString&)> m_showSegment;
    std::function<void(int, const QString&)> m_documentChanged;
    ResultGrid m_grid;
    CodeQuery m_lastQuery;
    QString m_lastUnit;
    int m_memoFieldCount = 0;
    QString m_listsForProject; // the project the lists were filled for
    QStringList m_listsForCodes; // the codebook's codes then
    bool m_searching = false;
    bool m_correcting = false;
    bool m_applyingQuery = false;
    bool m_savedQueries = false;
    bool m_reportModal = true;
    int m_shownRow = -1;
    int m_sortColumn = -1;
    bool m_sortAscending = true;
    TReportDlg* m_report = nullptr;

    QTabWidget* m_pages = nullptr;
    TCheckListEdit* m_codeList1 = nullptr;
    TCheckListEdit* m_memoList = nullptr;
    TCheckListEdit* m_varList = nullptr;
    QLabel* m_varLabel = nullptr;
    QCheckBox* m_isIf = nullptr;
    QComboBox* m_isBool = nullptr;
    QComboBox* m_criteria = nullptr;
    TCheckListEdit* m_codeList2 = nullptr;
    QToolButton* m_pick2 = nullptr;
    QCheckBox* m_isAnd = nullptr;
    QComboBox* m_isAndOr = nullptr;
    QComboBox* m_isBool2 = nullptr;
    QComboBox* m_criteria2 = nullptr;
    TCheckListEdit* m_codeList22 = nullptr;
    QToolButton* m_pick22 = nullptr;
    QGroupBox* m_parameter = nullptr;
    QSpinBox* m_distance = nullptr;
    QLabel* m_unit = nullptr;
    QPushButton* m_runBtn = nullptr;
    QPushButton* m_saveQueryBtn = nullptr;
    QPushButton* m_loadQueryBtn = nullptr;

    QTreeWidget* m_listGrid = nullptr;
    QComboBox* m_groupBy = nullptr;
    QCheckBox* m_multiLines = nullptr;
    QPushButton* m_deleteBtn = nullptr;
    QPushButton* m_reportBtn = nullptr;
    QPushButton* m_saveGridBtn = nullptr;
    QPushButton* m_printGridBtn = nullptr;
    QWidget* m_codingBar = nullptr;
    QComboBox* m_codeCombo = nullptr;
    QMenu* m_gridMenu = nullptr;
};

} // namespace tw::retrieval
