#pragma once

#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QMenu;
class QToolButton;
class QFrame;

// A drop-down of check boxes whose text shows the checked entries as
// "[" + names joined by ";" + "]". Its list has a pop-up menu with
// "Select all" and "Clear all". Used by the filter, retrieval and frequency dialogs.
class TCheckListEdit : public QWidget {
    Q_OBJECT
public:
    explicit TCheckListEdit(QWidget* parent = nullptr);

    // Entries in order; each may carry a number (e.g. the absolute codebook index).
    void setItems(const QStringList& names, const QList<int>& data = {});
    void addItem(const QString& name, int data = -1);
    void clearItems();
    int count() const;
    QString itemText(int row) const;
    int itemData(int row) const;
    bool isChecked(int row) const;
    void setChecked(int row, bool checked);
    // Checks the entries with these names (letter case ignored); unknown names are ignored.
    void setCheckedNames(const QStringList& names);
    QStringList checkedNames() const;

    // "[a;b]" of the checked entries.
    QString text() const;
    // Sets the shown text as is (FixCheckListBox then turns it into check marks).
    void setText(const QString& text);

    void selectAll();
    void clearAll();

    QListWidget* list() const { return m_list; }
    QMenu* listMenu() const { return m_menu; }
    QLineEdit* lineEdit() const { return m_edit; }
    void showDropDown();
    void hideDropDown();

signals:
    void checkedChanged();

private:
    void refreshText();

    QLineEdit* m_edit = nullptr;
    QToolButton* m_button = nullptr;
    QFrame* m_popup = nullptr;
    QListWidget* m_list = nullptr;
    QMenu* m_menu = nullptr;
    bool m_updating = false;
};
