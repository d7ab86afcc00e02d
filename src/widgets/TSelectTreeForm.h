#pragma once

#include <QDialog>
#include <QList>
#include <QString>

#include <optional>

class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TCheckListEdit;

namespace tw::coding {

class Codebook;

// "Code selection": the codebook as a tree, in one of two forms.
//
// Single choice (ReadTree): one code is chosen; "&Ok" is enabled for a code other than the one
// the picker was opened for. The image viewer's "Recode to..." uses it:
//
//   TSelectTreeForm picker(codebook, viewer);
//   picker.ReadTree(codebook.indexOf("Anger"), false);   // "Change from ANGER to..."
//   if (picker.exec() == QDialog::Accepted) use(picker.chosenCode());
//
// Multiple choice (LoadItems / SaveItems): the checks of a check-list drop-down of codes. A
// category shows checked when it has children and every code under it is checked; checking
// or unchecking it sets everything under it alike. The retrieval dialogs' "..." buttons:
//
//   TSelectTreeForm picker(codebook, dialog);
//   picker.LoadItems(codeList);
//   if (picker.exec() == QDialog::Accepted) picker.SaveItems(codeList);
class TSelectTreeForm : public QDialog {
    Q_OBJECT
public:
    TSelectTreeForm(const Codebook& codebook, QWidget* parent = nullptr);

    // Prepares the single-choice form for the code at `index` (merge: the merge caption and
    // question).
    void ReadTree(int index, bool merge);
    // Prepares the multiple-choice form from a check list of codes.
    void LoadItems(const TCheckListEdit* list);
    // Writes the tree's checks back: every entry unchecked, then each entry named like a
    // checked item checked.
    void SaveItems(TCheckListEdit* list) const;

    // Single choice: the selected code's name.
    QString chosenCode() const;
    QTreeWidget* tree() const { return m_tree; }
    QPushButton* OkBtn() const { return m_ok; }
    // The tree item of a name (null when not in the tree).
    QTreeWidgetItem* itemNamed(const QString& name) const;

    // The single-choice picker shown modally for the code at `index`: the chosen code, or
    // nothing when cancelled. An answer given in advance to CodeChoiceDlg is taken unshown.
    static std::optional<QString> chooseCode(QWidget* parent, const Codebook& codebook, int index, bool merge);

    // The "&Ok" of the single-choice form (in the merge form it asks first).
    void OkBtnClick();

private:
    void copyItems();
    void fitAndPlace(int width);
    void selectionChanged();
    void itemChanged(QTreeWidgetItem* item);
    void updateCategoryChecks();
    bool isCodeItem(const QTreeWidgetItem* item) const;

    const Codebook& m_codebook;
    QTreeWidget* m_tree = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_define = nullptr;
    int m_index = -1; // the code the single-choice form was opened for
    bool m_merge = false;
    bool m_multiple = false;
    bool m_updating = false;
};

} // namespace tw::coding
