#pragma once

#include "store/CaseList.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QStackedWidget;
class QTableView;
class QTreeWidget;
class QTreeWidgetItem;

namespace tw::ui {
class JobRunner;
}

namespace tw::store {

class CaseGridModel;

// The case pane: the caption, the case tree `RecordList` (headings and cases) or the flat list
// `DBGrid1`, and the case pop-up menu `RecordPopupMenu`. The main window places it, connects
// caseChosen() to show the case, and forwards Ctrl+PgUp / Ctrl+PgDn and the navigation buttons.
//
//   auto* pane = new CasePane(caseList, parent);
//   connect(pane, &CasePane::caseChosen, main, &TMain::showCase);
//   pane->startBuild(0, &jobs, [](const CaseListResult& r) { ... });   // after an open
//   pane->LoadRecordList(0);          // the same, at once on this thread (small lists, tests)
class CasePane : public QWidget {
    Q_OBJECT
public:
    explicit CasePane(CaseList& list, QWidget* parent = nullptr);
    ~CasePane() override;

    CaseList& caseList() { return m_list; }

    // Rebuilds the list (the project's "Case tree" chooses tree or list). Returns the result;
    // its message (and the index message) are for the caller to show.
    CaseListResult LoadRecordList(int preferredCase);
    // Rebuilds the list as a job of the runner (on a worker thread, with progress and Cancel);
    // the pane is filled when the walk returns, then `then` is called with the result.
    // Without a runner the build runs at once. False when the runner is busy.
    bool startBuild(int preferredCase, tw::ui::JobRunner* runner, std::function<void(const CaseListResult&)> then = {});
    // Fills the pane with a build's result (taken over by the case list first).
    void showBuild(const CaseListResult& result);
    // Makes case n current (selects its tree item in the tree display).
    void MoveToRecord(int caseNumber);
    // The current case (0 when none).
    int currentCase() const { return m_current; }
    // The listed cases in display order (the case filter applied).
    std::vector<int> visibleCases() const;
    // The listed cases in display order (the walk order of retrieval).
    std::vector<int> listedCases() const { return visibleCases(); }
    // Clears the pane (project closed).
    void clear();

    // Suppresses case moves / view refreshing (retrieval walks, opening).
    void setMovesSuppressed(bool on) { m_movesSuppressed = on; }
    void setRefreshSuppressed(bool on) { m_refreshSuppressed = on; }

    bool isTreeDisplay() const;
    QString caption() const;
    QTreeWidget* RecordList() const { return m_tree; }
    QTableView* DBGrid1() const { return m_grid; }
    QMenu* RecordPopupMenu() const { return m_menu; }
    QLabel* captionLabel() const { return m_caption; }

    // Menu items the main window connects or mirrors.
    QAction* expandAllAction() const { return m_expandAll; }
    QAction* collapseAllAction() const { return m_collapseAll; }
    QAction* filterAction() const { return m_filterAction; }
    QAction* descriptorAction() const { return m_descriptorAction; }
    QAction* addCaseAction() const { return m_addCase; }
    QAction* appendCaseAction() const { return m_appendCase; }
    QAction* deleteCaseAction() const { return m_deleteCase; }

    // Sets the pop-up items' states for the rights string and display (before showing it).
    void updateMenuStates();
    // Opens the pop-up menu at the position of the last mouse-down on the caption.
    void CaptionCaseClick();
    // Ctrl+PgDn / Ctrl+PgUp from the main window's key handler; true when handled.
    bool handleNavigationKey(QKeyEvent* event);

public slots:
    void FirstCaseBtnClick();
    void PriorCaseBtnClick();
    void NextCaseBtnClick();
    void LastcaseBtnClick();

signals:
    // A case became current through the pane (tree focus, navigation): show it.
    void caseChosen(int caseNumber);
    // Before a navigation or the pop-up menu: end or save a pending edit of the variable grid.
    void pendingEditsRequested();
    void filterRequested();
    void descriptorRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void RecordListItemFocused(QTreeWidgetItem* item);
    void goToCase(int caseNumber);
    void fillTree(const CaseListResult& r);
    int selectedRow() const;
    void selectRow(int row);

    CaseList& m_list;
    QLabel* m_caption = nullptr;
    // The counts the caption shows, kept to word it again in another language.
    struct CaptionCounts {
        bool filtered = false;
        int caseCount = 0;
        int totalCount = 0;
    } m_captionCounts;
    QStackedWidget* m_stack = nullptr;
    QTreeWidget* m_tree = nullptr;
    QTableView* m_grid = nullptr;
    CaseGridModel* m_model = nullptr;
    QMenu* m_menu = nullptr;
    QAction* m_expandAll = nullptr;
    QAction* m_collapseAll = nullptr;
    QAction* m_filterAction = nullptr;
    QAction* m_descriptorAction = nullptr;
    QAction* m_addCase = nullptr;
    QAction* m_appendCase = nullptr;
    QAction* m_deleteCase = nullptr;
    std::vector<CaseRow> m_rows;
    std::vector<QTreeWidgetItem*> m_items; // by row
    QPoint m_captionDownPos;
    int m_current = 0;
    bool m_movesSuppressed = false;
    bool m_refreshSuppressed = false;
    bool m_filling = false;
};

} // namespace tw::store
