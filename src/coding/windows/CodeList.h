#pragma once

#include "coding/Codebook.h"

#include <QIcon>
#include <QWidget>

#include <functional>

class QAction;
class QActionGroup;
class QLineEdit;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

// Enabled and checked states of the codebook commands for the current selection,
// shared by the pane's pop-up and the main window's "Codes" menu.
struct CodeMenuStates {
    bool editEnabled = false; // "Edit...", "Delete...": an item is selected
    bool mergeEnabled = false; // "Merge into...": the selection is not at the root
    bool splitEnabled = false; // "Split Code...": the selection is a code
    bool groupEnabled = false; // "Virtual Grouping": a category with no group above it
    bool groupChecked = false; // the selection is a virtual group
    bool hideEnabled = false; // "Hide Code Marks": selection neither grouped code nor group
    bool hideChecked = false; // the selection's check flag (recomputed for categories)
    bool retrieveEnabled = false; // "Retrieve segments...", "Print codebook...": more than one item
    bool consolidateEnabled = false; // "Consolidate" > "Manual...": rights position 7
};

// The codebook pane: the search box (SearchCodePanel) above the codebook tree,
// with icons by item state, descriptions as hints, Ctrl+F find and the pop-up
// commands. The main window places it and connects its signals.
class CodeList : public QWidget {
    Q_OBJECT
public:
    explicit CodeList(QWidget* parent = nullptr);

    // The codebook shown (not owned). Call reload() after it was loaded.
    void setCodebook(tw::coding::Codebook* codebook);
    tw::coding::Codebook* codebook() const { return m_codebook; }
    // Rebuilds the tree from the codebook, fully expanded.
    void reload();

    // The 20-character user rights string of the open project.
    void setRights(const QString& rights);
    // Whether "Retrieve segments..." is visible (it follows "Coding Retrieval...").
    void setRetrieveVisible(bool visible);

    QTreeWidget* tree() const { return m_tree; }
    QLineEdit* searchBox() const { return m_search; }
    QWidget* searchBar() const { return m_searchBar; }
    QMenu* popupMenu() const { return m_menu; }

    void setSearchBarVisible(bool visible);
    bool searchBarVisible() const;

    int selectedIndex() const;
    void selectIndex(int index);

    QString coderName() const { return m_coderName; }
    void setCoderName(const QString& name);

    // States of the codebook commands for the selection (recomputes a category's flag).
    CodeMenuStates menuStates();
    // Sets the pop-up's enabled, visible and checked states for the selection.
    void updateMenuStates();

    // Commands, also reachable from the main window's "Codes" menu.
    void expandAll();
    void collapseAll();
    void hideCodeMarks();
    void virtualGrouping();
    void retrieveSegments();
    void askCoderName();
    void setColourMode(tw::coding::ColourMode mode);
    // Search box change: selects the first item whose name begins with the text.
    void searchTextChanged(const QString& text);
    // One "Find Next" from the find dialog; false when "String not found!" was shown.
    bool findNext(const QString& text);
    // Opens the find dialog (Ctrl+F in the tree).
    void openFind();

    // Shows a message; tests may replace it. Default: an information box.
    static std::function<void(QWidget*, const QString&)> messageHook;
    // Asks for a text; tests may replace it. Returns false on Cancel.
    static std::function<bool(QWidget*, const QString& title, const QString& prompt, QString& value)> inputHook;

    QAction* expandAllAction() const { return m_expandAll; }
    QAction* collapseAllAction() const { return m_collapseAll; }
    QAction* hideCodeMarksAction() const { return m_hide; }
    QAction* virtualGroupingAction() const { return m_group; }
    QAction* retrieveAction() const { return m_retrieve; }
    QAction* listCommentsAction() const { return m_listComments; }
    QAction* searchBarAction() const { return m_searchBarAction; }
    QAction* coderNameAction() const { return m_coderAction; }
    QAction* byCodeAction() const { return m_byCode; }
    QAction* byCoderAction() const { return m_byCoder; }
    QAction* dragDropAction() const { return m_dragDrop; }
    QAction* printAction() const { return m_print; }

signals:
    // A code was selected, or a category standing for its first code: for the coding bars.
    void codeChosen(const QString& name);
    // Hidden or grouped states changed: the margin must be redrawn.
    void codeStatesChanged();
    // The colour mode changed and the colour table was rebuilt.
    void colourModeChanged(tw::coding::ColourMode mode);
    void coderNameChanged(const QString& name);
    // "Retrieve segments..." with a non-empty code list ("[a;b]").
    void retrieveRequested(const QString& codes);
    // "List comments...": the comment list of the visible codings.
    void listCommentsRequested();
    void searchBarToggled(bool visible);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenu();
    void applyIcon(QTreeWidgetItem* node, int index);
    void refreshIcons();
    QTreeWidgetItem* nodeOf(int index) const;
    void showMessage(const QString& text);

    tw::coding::Codebook* m_codebook = nullptr;
    QString m_rights;
    QString m_coderName;
    QWidget* m_searchBar = nullptr;
    QLineEdit* m_search = nullptr;
    QTreeWidget* m_tree = nullptr;
    QList<QTreeWidgetItem*> m_nodes; // by absolute index
    QMenu* m_menu = nullptr;
    QAction* m_expandAll = nullptr;
    QAction* m_collapseAll = nullptr;
    QAction* m_hide = nullptr;
    QAction* m_group = nullptr;
    QAction* m_retrieve = nullptr;
    QAction* m_listComments = nullptr;
    QAction* m_searchBarAction = nullptr;
    QAction* m_coderAction = nullptr;
    QAction* m_byCode = nullptr;
    QAction* m_byCoder = nullptr;
    QAction* m_dragDrop = nullptr;
    QAction* m_print = nullptr;
    QList<QAction*> m_inert; // present commands without effect
    int m_findMark = 0;
    bool m_retrieveVisible = true;
};
