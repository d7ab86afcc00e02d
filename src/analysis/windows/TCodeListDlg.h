#pragma once

#include "analysis/CodingFrequency.h"

#include <QDialog>

#include <functional>
#include <vector>

class QAction;
class QLabel;
class QTableWidget;
class QToolButton;
class TCheckListEdit;

namespace tw::store {
class ProjectSession;
}

// "Coding Frequency": one row per code of the codebook with its counts over the cases of the
// case list, for the checked document and image variables. The counting runs as a job of the
// session's job runner (worker thread, progress bar and Cancel); the table can be charted,
// saved, printed, copied, and its selected codes retrieved.
//
//   TCodeListDlg dlg(session, coder, this);
//   dlg.exec();
class TCodeListDlg : public QDialog {
    Q_OBJECT
public:
    TCodeListDlg(tw::store::ProjectSession& session, const QString& coder, QWidget* parent = nullptr);
    ~TCodeListDlg() override;

    // Decimals of percentages (the program's "Precision" setting).
    void setPrecision(int decimals) { m_precision = decimals; }

    // Rebuilds the rows and the variable list (done when the dialog is first shown).
    void FormActivate();
    // Re-reads the variable list keeping the checked variables checked.
    void GetMemoList();
    // Starts the counting job; the table is filled when it ends (JobRunner::wait() in tests).
    void ShowStatClick();
    void ChartFrequencyClick();
    void SaveItemClick();
    void PrintSegmentsClick();
    void Copytoclipboard1Click();
    void RetrieveSegments1Click();
    void MultiLinesClick();

    QTableWidget* VCodeList() const { return m_grid; }
    TCheckListEdit* MemoList() const { return m_memoList; }
    QToolButton* SearchBtn() const { return m_searchBtn; }
    QToolButton* ChartFrequency() const { return m_chartBtn; }
    QAction* MultiLines() const { return m_multiLines; }
    // The counts of the last computation, and the table made from them.
    const tw::analysis::FrequencyResult& result() const { return m_result; }
    bool hasResults() const { return m_hasResults; }
    tw::analysis::GridModel grid() const;
    // The grid restricted to the selected rows, in table order; the others in `others`.
    QList<int> selectedRows() const;
    QString memoListText() const;
    const tw::analysis::FrequencyOptions& options() const { return m_options; }

signals:
    // After each computation (the chart window's list adjustment follows it).
    void resultsAvailable();
    // "Retrieve Segments...": the coding retrieval is asked for these codes in these documents
    // (check-list texts).
    void retrieveRequested(const QString& codes, const QString& documents);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillGrid();
    void sizeColumns();
    tw::analysis::FrequencyRow rowOfGridRow(int gridRow) const;

    void showCounts(tw::Result<tw::analysis::FrequencyResult> counted);

    tw::store::ProjectSession& m_session;
    QString m_coder;
    int m_precision = 1;
    bool m_activated = false;
    bool m_hasResults = false;
    bool m_counting = false; // a counting job of this dialog is running
    tw::analysis::FrequencyOptions m_options;
    tw::analysis::FrequencyResult m_result;
    tw::analysis::GridModel m_gridModel;

    QLabel* m_searchLabel = nullptr;
    TCheckListEdit* m_memoList = nullptr;
    QToolButton* m_searchBtn = nullptr;
    QToolButton* m_chartBtn = nullptr;
    QToolButton* m_saveBtn = nullptr;
    QToolButton* m_printBtn = nullptr;
    QToolButton* m_reportBtn = nullptr;
    QTableWidget* m_grid = nullptr;
    QAction* m_copy = nullptr;
    QAction* m_retrieve = nullptr;
    QAction* m_multiLines = nullptr;
};
