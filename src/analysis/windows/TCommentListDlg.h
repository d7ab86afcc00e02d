#pragma once

#include "analysis/CommentList.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QMenu;
class QPushButton;
class QTableWidget;

namespace tw::store {
class ProjectSession;
}
namespace tw::ui {
class Navigation;
}

namespace tw::analysis {

// "Comment list": every visible coding with a comment, filled (as a job) when the dialog is
// first shown; choosing a row shows the coding in the main window.
//
//   TCommentListDlg dialog(session, projectView, mainWindow);
//   dialog.exec();
class TCommentListDlg : public QDialog {
    Q_OBJECT
public:
    TCommentListDlg(tw::store::ProjectSession& session, tw::ui::Navigation& navigation, QWidget* parent = nullptr);
    ~TCommentListDlg() override;

    // Fills the grid (the walk runs as a job; `filled` follows).
    void FormActivate();
    // Lays out the rows for the "Multiple lines" check box.
    void MultiLinesClick();
    // Shows the coding of a row (ignored while filling and for the row chosen last).
    void VCodeListSelectCell(int row);
    void PrintListClick();
    void SaveToDiskClick();
    void CopyToClipboardClick();

    QTableWidget* VCodeList() const { return m_grid; }
    QCheckBox* MultiLines() const { return m_multiLines; }
    QPushButton* PrintBtn() const { return m_print; }
    QPushButton* SaveBtn() const { return m_save; }
    QMenu* gridMenu() const { return m_gridMenu; }
    bool busy() const { return m_busy; }
    const CommentListResult& result() const { return m_result; }
    // The grid as the save and print services take it (pictures as "[image WxH]").
    GridModel grid() const;

signals:
    void filled();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void fillGrid();

    tw::store::ProjectSession& m_session;
    tw::ui::Navigation& m_navigation;
    QTableWidget* m_grid = nullptr;
    QCheckBox* m_multiLines = nullptr;
    QPushButton* m_print = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_report = nullptr;
    QMenu* m_gridMenu = nullptr;
    CommentListResult m_result;
    bool m_busy = false;
    bool m_filledOnce = false;
    QString m_lastRecordInfo;
};

} // namespace tw::analysis
