#pragma once

#include "analysis/CaseFilter.h"

#include <QDialog>

#include <array>

class QComboBox;
class QDateEdit;
class QPushButton;

namespace tw::store {
class Project;
class ProjectSession;
} // namespace tw::store

namespace tw::analysis {

// "Filtering cases": up to four conditions on variables. Apply builds the filter expression
// and coding-condition list (BuildFilterExpression); Ignore removes the filter; Cancel (the
// close button) leaves it as it was.
//
//   TSimpleQuery dlg(mainWindow);
//   dlg.follow(session);                        // fresh at each opening, FILTER kept at each closing
//   if (dlg.execFor(project) == TSimpleQuery::Apply) project.filter() = dlg.applied() ...
class TSimpleQuery : public QDialog {
    Q_OBJECT
public:
    enum Result { Cancel = 0, Apply = 1, Ignore = 2 };

    explicit TSimpleQuery(QWidget* parent = nullptr);

    // A project was opened: the next activation rebuilds the lists and restores FILTER.
    void projectOpened() { m_fresh = true; }
    // Follows the session: projectOpened() at each opening, SaveFilter() before each closing.
    void follow(tw::store::ProjectSession& session);

    // Shows the dialog modally for the project and returns Apply, Ignore or Cancel. With Apply,
    // the new filter has been checked by the evaluator and is in applied().
    Result execFor(tw::store::Project& project, const QString& coder = QString());

    // Binds the dialog to the project and activates it (execFor does this before showing).
    void beginFor(tw::store::Project& project, const QString& coder = QString());
    void end() { m_project = nullptr; }

    // The filter built by the last Apply.
    const FilterExpression& applied() const { return m_applied; }
    Result lastResult() const { return m_lastResult; }

    // Writes the FILTER section of the project settings file (nothing without a project, for a
    // read-only project, or while fresh).
    void SaveFilter(tw::store::Project& project);
    void LoadFilter(tw::store::Project& project);

    // Handlers (public so that tests can drive the rows).
    void FormActivate();
    void Var1Change(int row);
    void Operator2Change(int row);
    void DisplayControls(bool fromCriteria = false);
    void ShowCriteria();
    bool OKBtnClick();
    void IgnoreClick();
    void SaveQueryBtnClick();
    void LoadQueryBtnClick();
    void loadSavedFilter(const QString& content);

    QComboBox* varList(int row) const { return m_rows[size_t(row)].var; }
    QComboBox* operatorList(int row) const { return m_rows[size_t(row)].op; }
    QComboBox* criteriaBox(int row) const { return m_rows[size_t(row)].criteria; }
    QComboBox* boolList(int row) const { return m_rows[size_t(row)].boolean; }
    QDateEdit* datePicker(int row) const { return m_rows[size_t(row)].date; }
    QWidget* valueList(int row) const;
    void setValueListChecked(int row, const QStringList& labels);
    QList<FilterRow> rows() const;
    int completeRows() const { return m_complete; }
    QPushButton* loadButton() const { return m_loadBtn; }

protected:
    void reject() override;
    void changeEvent(QEvent* event) override;

private:
    FilterKind kindOf(int row) const;
    void fillVariableLists();
    QList<QPair<QString, QString>> controlValues() const;

    struct Row {
        QComboBox* var = nullptr;
        QComboBox* op = nullptr;
        QComboBox* criteria = nullptr;
        QWidget* values = nullptr; // TCheckListEdit
        QDateEdit* date = nullptr;
        QComboBox* boolean = nullptr; // rows 2..4
        bool dateSet = false;
    };
    std::array<Row, 4> m_rows;
    tw::store::Project* m_project = nullptr; // only while the dialog is shown
    QString m_coder;
    bool m_fresh = true;
    int m_complete = 0;
    FilterExpression m_applied;
    Result m_lastResult = Cancel;
    QPushButton* m_loadBtn = nullptr;
    QPushButton* m_saveBtn = nullptr;
};

} // namespace tw::analysis
