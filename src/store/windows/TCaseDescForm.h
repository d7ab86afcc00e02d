#pragma once

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace tw::store {

class CasePane;
class CaseList;

// "Case description": the descriptor template, the variable list that inserts placeholders,
// the grouping (main and secondary variable) and the tree/list choice. "Apply" stores the
// settings in the project, rebuilds the case list and writes "Description" and "Group" to the
// project settings file at once.
class TCaseDescForm : public QDialog {
    Q_OBJECT
public:
    TCaseDescForm(CaseList& list, CasePane* pane, QWidget* parent = nullptr);

    // Fills the lists from the open project's fields and selects the stored grouping.
    // Returns an error text ("Error in CaseDescForm.ReadCaseDescriptor") on failure.
    QString ReadCaseDescriptor();

    QLineEdit* DescString() const { return m_desc; }
    QListWidget* VarList() const { return m_varList; }
    QComboBox* GroupBy() const { return m_groupBy; }
    QComboBox* Secondary() const { return m_secondary; }
    QLabel* SecondaryLabel() const { return m_secondaryLabel; }
    QRadioButton* isTree() const { return m_tree; }
    QRadioButton* isList() const { return m_list; }
    QGroupBox* GroupingFrame() const { return m_frame; }
    QPushButton* BitBtn2() const { return m_apply; }
    QPushButton* CloseBtn() const { return m_close; }

    // Message of the last "Apply" (index failure or build failure), empty when none.
    QString lastApplyMessage() const { return m_lastMessage; }

    void VarListClick(QListWidgetItem* item);
    void GroupByChange();
    void DescStringChange();
    void isTreeClick();
    void BitBtn2Click();
    bool FormCloseQuery() const;

signals:
    // After "Apply": the list was rebuilt; messages to show, if any.
    void applied(const QString& message);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void reject() override;

private:
    CaseList& m_caseList;
    CasePane* m_pane;
    QLineEdit* m_desc = nullptr;
    QListWidget* m_varList = nullptr;
    QComboBox* m_groupBy = nullptr;
    QComboBox* m_secondary = nullptr;
    QLabel* m_secondaryLabel = nullptr;
    QRadioButton* m_tree = nullptr;
    QRadioButton* m_list = nullptr;
    QGroupBox* m_frame = nullptr;
    QPushButton* m_apply = nullptr;
    QPushButton* m_close = nullptr;
    QString m_lastMessage;
};

} // namespace tw::store
