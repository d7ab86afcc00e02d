#pragma once

#include "analysis/GridExport.h"
#include "retrieval/DocumentCache.h"
#include "retrieval/TextSearch.h"

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class TCheckListEdit;

namespace tw::store {
class ProjectSession;
}
namespace tw::retrieval {
class Thesaurus;
class DocumentCache;
} // namespace tw::retrieval
namespace tw::ui {
class Navigation;
}

// Where a hit is shown in the main window.
struct TextHitTarget {
    int unit = 1; // 0 Documents .. 3 Coded Segments
    int caseNumber = 0;
    QString variable;
    int start = -1; // character range in the document
    int end = -1;
    QString marker;
};

// "Text Retrieval": the search expression page and the hit list. Modeless, on top of the
// main window; lives for the whole run and keeps its settings and hits between showings.
class TSearchDlg : public QDialog {
    Q_OBJECT
public:
    // The search runs over the session's project with its job runner; the cases, the coder and
    // the shown document come from the navigation. `settingsFile` keeps the dialog's position.
    TSearchDlg(tw::store::ProjectSession& session, tw::ui::Navigation& navigation, tw::retrieval::Thesaurus& thesaurus,
        const QString& settingsFile, QWidget* parent = nullptr);
    ~TSearchDlg() override;

    // Shows a hit in the main window.
    void setHitShower(std::function<void(const TextHitTarget&)> show) { m_showHit = std::move(show); }
    // Ctrl+Shift+key in the hit list codes with that shortcut; F2 lists the shortcuts.
    void setShortcutCoding(std::function<void(QChar key)> code) { m_shortcutCoding = std::move(code); }
    void setShortcutList(std::function<void()> list) { m_shortcutList = std::move(list); }

    // Opening: lists brought in line with the project, the unit defaulted, controls refreshed.
    void initialize();
    // After a project opens (clear) or when the lists need refilling.
    void InitAll(bool clear);
    void RefreshButtons();
    void RunBtnClick();
    void HitGridSelectCell(int row);
    void cancelSearch();
    bool searching() const { return m_running; }
    // Waits until a running search has ended (tests, closing).
    void waitForSearch();

    // Hits page: save, print and copy through the shared grid services.
    void SaveGridClick();
    void PrintGridClick();
    void CopyToClipboardClick();
    // The hit list as the grid services take it: the visible columns, the key apart, the
    // found words of the "Text" cells as bold markup.
    tw::analysis::GridModel exportGrid() const;

    // "Save query" / "Load a previously saved query" (kind "T").
    void SaveQueryClick();
    void LoadQueryClick();
    // Applies a stored "T" query to the controls; a field that cannot be applied ends the
    // loading, keeping what was applied before it.
    void applySavedQuery(const QString& content);

    // Controls (tests drive them).
    QTabWidget* pages() const { return m_pages; }
    TCheckListEdit* MemoList() const { return m_memoList; }
    QComboBox* SearchUnit() const { return m_unit; }
    QRadioButton* isRetrieveAll() const { return m_retrieveAll; }
    QRadioButton* IsExpression() const { return m_isExpression; }
    QComboBox* ExpressionStr() const { return m_expression; }
    QCheckBox* CaseSensitive() const { return m_caseSensitive; }
    QCheckBox* WholeWord() const { return m_wholeWord; }
    QToolButton* ThesaurusBtn() const { return m_thesaurusBtn; }
    QCheckBox* UncodedBtn() const { return m_uncoded; }
    QRadioButton* CodeAll() const { return m_codeAll; }
    QRadioButton* CodeSelected() const { return m_codeSelected; }
    TCheckListEdit* CodesList() const { return m_codesList; }
    TCheckListEdit* VarList() const { return m_varList; }
    QPushButton* RunBtn() const { return m_runBtn; }
    QPushButton* CancelBtn() const { return m_cancelBtn; }
    QProgressBar* progressBar() const { return m_progressBar; }
    QTableWidget* HitGrid() const { return m_grid; }
    QCheckBox* MultilinesGrid() const { return m_multiline; }
    QToolButton* SaveQueryBtn() const { return m_saveQueryBtn; }
    QToolButton* LoadQueryBtn() const { return m_loadQueryBtn; }
    QToolButton* SaveGridBtn() const { return m_saveGridBtn; }
    QToolButton* PrintGridBtn() const { return m_printGridBtn; }
    QMenu* gridMenu() const { return m_gridMenu; }
    const tw::retrieval::TextSearchResult& lastResult() const { return m_result; }

signals:
    void searchFinished();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The one place a search leaves the window's thread.
    void startSearchJob(std::function<void(tw::Progress&)> work);
    void onProgress(int percent);
    void addHitRow(const tw::retrieval::TextHit& hit);
    void finishSearch();
    void setUpColumns(tw::retrieval::SearchUnit unit, const QStringList& columns);
    void applyMultiline();
    void ThesaurusBtnClick();
    tw::retrieval::TextSearchOptions gatherOptions() const;
    void restorePosition();
    void savePosition();
    // Whether the project's saved queries hold one of kind "T" (enables "Load").
    void refreshSavedQueries();

    tw::store::ProjectSession& m_session;
    tw::ui::Navigation& m_navigation;
    tw::retrieval::Thesaurus& m_thesaurus;
    QString m_settingsFile;
    std::function<void(const TextHitTarget&)> m_showHit;
    std::function<void(QChar)> m_shortcutCoding;
    std::function<void()> m_shortcutList;
    QTabWidget* m_pages = nullptr;
    TCheckListEdit* m_memoList = nullptr;
    QComboBox* m_unit = nullptr;
    QRadioButton* m_retrieveAll = nullptr;
    QRadioButton* m_isExpression = nullptr;
    QComboBox* m_expression = nullptr;
    QCheckBox* m_caseSensitive = nullptr;
    QCheckBox* m_wholeWord = nullptr;
    QToolButton* m_thesaurusBtn = nullptr;
    QCheckBox* m_uncoded = nullptr;
    QGroupBox* m_codePanel = nullptr;
    QRadioButton* m_codeAll = nullptr;
    QRadioButton* m_codeSelected = nullptr;
    TCheckListEdit* m_codesList = nullptr;
    QToolButton* m_codePickBtn = nullptr;
    QGroupBox* m_varPanel = nullptr;
    TCheckListEdit* m_varList = nullptr;
    QPushButton* m_runBtn = nullptr;
    QToolButton* m_saveQueryBtn = nullptr;
    QToolButton* m_loadQueryBtn = nullptr;
    QPushButton* m_cancelBtn = nullptr;
    QProgressBar* m_progressBar = nullptr;
    QWidget* m_statusBar = nullptr;
    QTableWidget* m_grid = nullptr;
    QCheckBox* m_multiline = nullptr;
    QToolButton* m_saveGridBtn = nullptr;
    QToolButton* m_printGridBtn = nullptr;
    QMenu* m_gridMenu = nullptr;

    bool m_firstOpening = true;
    bool m_positionRestored = false;
    bool m_running = false;
    bool m_savedQueries = false;
    int m_lastCaseShown = 0;
    QString m_lastKeyShown;
    int m_codebookCount = -1;
    tw::retrieval::TextSearchResult m_result;
    class Job;
    std::unique_ptr<Job> m_job;
    // Documents decoded by a search, kept for the next one until the project closes.
    std::unique_ptr<tw::retrieval::DocumentCache> m_cache = std::make_unique<tw::retrieval::DocumentCache>();
};
