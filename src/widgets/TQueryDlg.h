#pragma once

#include "analysis/SavedQueries.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QMenu;

namespace tw::store {
class Project;
}

namespace tw::analysis {

// Saving and loading queries of one kind: "Save Query" asks for a name and a description,
// "Load Query" offers the saved queries of the kind.
//
//   TQueryDlg::SaveQuery(this, project, 'F', coder, QString(), content);
//   QString content = TQueryDlg::LoadQuery(this, project, 'F');   // empty when cancelled
class TQueryDlg : public QDialog {
    Q_OBJECT
public:
    enum class Mode { Save, Load };
    TQueryDlg(QWidget* parent, tw::store::Project& project, Mode mode, QChar kind);

    static void SaveQuery(QWidget* parent, tw::store::Project& project, QChar kind, const QString& author,
        const QString& description, const QString& content);
    static QString LoadQuery(QWidget* parent, tw::store::Project& project, QChar kind);
    // Kind letters of the project's saved queries, each once (empty when they cannot be read).
    static QString kindsPresent(const tw::store::Project& project);

    void setAuthor(const QString& a) { m_author = a; }
    void setContent(const QString& c) { m_content = c; }
    void setDescription(const QString& d);
    QString chosenContent() const { return m_chosen; }

    // Exposed for tests.
    QTreeWidget* queryList() const { return m_list; }
    QLineEdit* nameEdit() const { return m_nameS; }
    QComboBox* nameCombo() const { return m_nameL; }
    QPushButton* saveButton() const { return m_save; }
    QPushButton* openButton() const { return m_open; }
    bool SaveBtnClick();
    void OpenBtnClick();
    void deleteSelected();
    void renameSelected(const QString& newName);
    void editSelectedDescription(const QString& description);

private:
    void LoadLists();
    void updateButtons();
    void selectionChanged();
    bool store();

    tw::store::Project& m_project;
    Mode m_mode;
    QChar m_kind;
    SavedQueryList m_queries;
    QString m_author;
    QString m_content;
    QString m_chosen;
    QTreeWidget* m_list = nullptr;
    QLineEdit* m_nameS = nullptr;
    QComboBox* m_nameL = nullptr;
    QPlainTextEdit* m_desc = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_open = nullptr;
    QMenu* m_menu = nullptr;
};

} // namespace tw::analysis
