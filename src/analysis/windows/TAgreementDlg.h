#pragma once

#include "analysis/CoderAgreement.h"
#include "analysis/GridExport.h"

#include <QDialog>

#include <functional>
#include <vector>

class QChartView;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTableView;
class QTableWidget;
class TCheckListEdit;
namespace tw::store {
class ProjectSession;
}

// "Coding Agreement": two coders compared code by code over the current cases' text
// documents. The dialog gathers the coders, documents, codes and threshold, runs the engine as
// a job and shows its rows, a bar chart of kappa by code and, for the selected row, the
// segments that found no partner; clicking one of them shows it in its document.
class TAgreementDlg : public QDialog {
    Q_OBJECT
public:
    explicit TAgreementDlg(tw::store::ProjectSession& session, QWidget* parent = nullptr);

    // The cases to walk, in case-list order (asked at every computation).
    void setCaseSource(std::function<std::vector<int>()> cases) { m_cases = std::move(cases); }
    // The descriptor shown for a case in the segment list.
    void setCaseDescriber(std::function<QString(int)> describe) { m_describe = std::move(describe); }

    // Refills the document variables and the codes (checked choices kept) and starts the job
    // that finds the coders.
    void FormActivate();
    // Starts the job that computes the grid ("Compare"); the grid fills when it ends.
    void SearchBtnClick();
    // Copies the grid, header included, as TAB-separated lines (and as an HTML table).
    void Copytoclipboard1Click();
    // Saves and prints the grid through the shared grid services ("Coding agreement").
    void SaveGridClick();
    void PrintGridClick();
    // The grid in its shown order, as the grid services take it.
    tw::analysis::GridModel grid() const;

    QComboBox* FirstCoder() const { return m_first; }
    QComboBox* SecondCoder() const { return m_second; }
    TCheckListEdit* MemoList() const { return m_memoList; }
    QListWidget* CodeChecks() const { return m_codes; }
    QDoubleSpinBox* Threshold() const { return m_threshold; }
    QTableView* ResultGrid() const { return m_grid; }
    QPushButton* CopyBtn() const { return m_copyBtn; }
    QPushButton* SaveBtn() const { return m_saveBtn; }
    QPushButton* PrintBtn() const { return m_printBtn; }
    QTableWidget* SegmentGrid() const { return m_segments; }
    QChartView* KappaChart() const { return m_chart; }
    QLabel* StatusLabel() const { return m_status; }
    const tw::analysis::AgreementResult& result() const { return m_result; }

signals:
    // A disagreeing segment was clicked: show it in its document.
    void segmentChosen(int caseNumber, const QString& variable, int start, int end);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillCoders(const tw::Result<QStringList>& coders);
    void showResult(tw::Result<tw::analysis::AgreementResult> result);
    void fillGrid();
    void fillChart();
    void showSegmentsOfCurrentRow();

    tw::store::ProjectSession& m_session;
    std::function<std::vector<int>()> m_cases;
    std::function<QString(int)> m_describe;
    tw::analysis::AgreementResult m_result;

    QComboBox* m_first = nullptr;
    QComboBox* m_second = nullptr;
    TCheckListEdit* m_memoList = nullptr;
    QListWidget* m_codes = nullptr;
    QDoubleSpinBox* m_threshold = nullptr;
    QPushButton* m_searchBtn = nullptr;
    QPushButton* m_copyBtn = nullptr;
    QPushButton* m_saveBtn = nullptr;
    QPushButton* m_printBtn = nullptr;
    QStandardItemModel* m_model = nullptr;
    QSortFilterProxyModel* m_proxy = nullptr;
    QTableView* m_grid = nullptr;
    QTableWidget* m_segments = nullptr;
    QChartView* m_chart = nullptr;
    QLabel* m_status = nullptr;
};
