#pragma once

#include <QDialog>

class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace tw::retrieval {
class Thesaurus;
}

// "Category Editor": one category's name (upper case; no blank, ",", ";", "|") and its
// content (no "(", ")", ",", "@"). OK only while both are filled.
class TCategoryEditorDlg : public QDialog {
    Q_OBJECT
public:
    explicit TCategoryEditorDlg(QWidget* parent = nullptr);
    QLineEdit* nameEdit() const { return m_name; }
    QPlainTextEdit* contentEdit() const { return m_content; }
    QPushButton* okButton() const { return m_ok; }
    QString name() const;
    QString content() const;
    void setCategory(const QString& name, const QString& content);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refresh();
    QLineEdit* m_name = nullptr;
    QPlainTextEdit* m_content = nullptr;
    QPushButton* m_ok = nullptr;
};

// "Thesaurus Editor": the categories, sorted, with the selected one's entries; New, Edit,
// Delete, Insert and Close. Changes take effect in the thesaurus at once.
class TThesaurusDlg : public QDialog {
    Q_OBJECT
public:
    TThesaurusDlg(tw::retrieval::Thesaurus& thesaurus, QWidget* parent = nullptr);

    QListWidget* categories() const { return m_categories; }
    QListWidget* contentList() const { return m_content; }
    QPushButton* newButton() const { return m_new; }
    QPushButton* editButton() const { return m_edit; }
    QPushButton* deleteButton() const { return m_delete; }
    QPushButton* insertButton() const { return m_insert; }
    // The category to insert after "Insert"; empty otherwise.
    QString inserted() const { return m_inserted; }

    // The category editor the next "New"/"Edit" opens (tests fill it in advance and call
    // these with accept = true instead of showing it).
    void NewClick(TCategoryEditorDlg* prepared = nullptr);
    void EditClick(TCategoryEditorDlg* prepared = nullptr);
    void DeleteClick();
    void InsertClick();

private:
    void fill(const QString& select = QString());
    void refresh();
    tw::retrieval::Thesaurus& m_thesaurus;
    QListWidget* m_categories = nullptr;
    QListWidget* m_content = nullptr;
    QPushButton* m_new = nullptr;
    QPushButton* m_edit = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_insert = nullptr;
    QString m_inserted;
};

// Shows the thesaurus editor modally; the category name to insert, or empty.
QString EditThesaurus(tw::retrieval::Thesaurus& thesaurus, QWidget* parent);
