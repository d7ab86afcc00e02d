#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QActionGroup;
class QMenu;
class QWidget;
class ProjectView;
class TFindDialog;

namespace tw::store {
class ProjectSession;
}
namespace tw::ui {
class JobRunner;
}
namespace tw::coding {
class DocumentView;
class THighlightSettingsDlg;
} // namespace tw::coding

// What the enabling of the edit commands depends on.
struct EditContext {
    bool canUndo = false; // the editor's undo stack
    bool canRedo = false;
    qsizetype selectionLength = 0;
    bool editable = false; // the editor is not read-only
    bool clipboardHasData = false; // the clipboard holds any format
    bool richText = true; // the shown document is rich text (not a plain memo)
    bool documentVariable = true; // the shown variable is a document variable
};

struct EditCommandStates {
    bool undo = false;
    bool redo = false;
    bool cut = false;
    bool copy = false;
    bool paste = false;
    bool saveQuote = false; // follows "Copy"
    bool replace = false;
    bool spellCheck = false;
    bool import = false;
    bool format = false; // the "Format" submenu and the pop-up's formatting items
    bool findSimilar = false;
    bool operator==(const EditCommandStates&) const = default;
};

// The enabling rules of the "&Document" menu and the document pop-up:
//   Undo / Redo   the undo stack can undo / redo
//   Cut           a selection of at least one character in an editable document
//   Copy          a selection ("Save Quote" follows it)
//   Paste         the clipboard holds any format and the document is editable
//   Replace..., Spell Check Document..., Import...   an editable document
//   Format        an editable rich-text document
//   Find similar  a selection in a document variable
EditCommandStates editCommandStates(const EditContext& context);

// The commands acting on the document shown in the main window: the "&Document" menu with its
// code view modes ("Coded text"), edit commands, find across cases and view options, the
// document pop-up menu `MemoPopup2`, the coding bar's pop-up, and the editor's Ctrl+Alt+G
// (every picture of every document removed, as a job).
//
//   DocumentCommands* c = new DocumentCommands(session, jobs, *view, mainWindow);
//   for (QAction* a : c->documentMenuActions())
//       mainWindow->addCommand(documentMenu, a, false);
class DocumentCommands : public QObject {
    Q_OBJECT
public:
    DocumentCommands(tw::store::ProjectSession& session, tw::ui::JobRunner& jobs, ProjectView& view, QWidget* window);
    ~DocumentCommands() override;

    // The items of the "&Document" menu in order: actions, submenus (as their menu actions)
    // and separators.
    const QList<QAction*>& documentMenuActions() const { return m_menuActions; }
    QMenu* MemoPopup2() const { return m_memoPopup; }
    QMenu* Codebarpopup() const { return m_codeBarPopup; }
    QMenu* codedTextMenu() const { return m_codedText; }
    QMenu* popupCodedTextMenu() const { return m_codedTextP; }
    // An item of the Document menu, the pop-up or the coding-bar pop-up by its object name
    // ("Undo1", "Cut1", "CodeView3", "CodeViewP3", "PopupCopy", "ViewRuler1", ...).
    QAction* action(const QString& objectName) const;

    // --- code display modes ----------------------------------------------------------
    // Handler of the twelve mode items: SetCodeViewMode with the item's tag.
    void AdjustCodeView(QAction* item);
    // Stores the mode, checks "CodeView" + mode and "CodeViewP" + mode, colours the document.
    void SetCodeViewMode(int mode);
    int codeViewMode() const { return m_codeViewMode; }
    // "Settings...": the highlight settings dialog, then the document repainted.
    void Settings2Click();
    tw::coding::THighlightSettingsDlg* highlightDialog();

    // --- edit commands -----------------------------------------------------------------
    void Undo1Click();
    void Redo1Click();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    void SelectAll1Click();
    void TabStops1Click();
    void Export1Click();
    void Print1Click();
    // Recomputes the enabling of the edit commands.
    void updateEditStates();
    EditContext editContext() const;

    // --- find across cases ----------------------------------------------------------
    // "Find...": opens the find dialog and marks a new search.
    void Find1Click();
    TFindDialog* findDialog();
    // "Find Next" of the find dialog. Searching other cases runs as a job.
    void FindDialogFind();
    bool newSearch() const { return m_newSearch; }
    QString lastSearch() const { return m_lastSearch; }

    // --- view options ----------------------------------------------------------------
    void DraftMode1Click();
    void PageMode1Click();
    void ViewRuler1Click();
    void ViewCodePanel1Click();
    void ViewLineNumbers1Click();
    void ViewCodingBar1Click();
    void ReadOnly1Click();

    // --- pop-up and keys -------------------------------------------------------------
    // The document pop-up opening: visibility from the Document menu, enabling, then the
    // items this edition does not offer hidden.
    void MemoPopup2Popup();
    // Ctrl+Alt+G: after the question, every picture of every rich-text document of every
    // case is removed (a job); then the first case is shown.
    void RemoveAllPictures();

    // Each view reset: "Read Only" checked when the document is not editable, the editor's
    // read-only state from it.
    void ResetView();

signals:
    // A picture removal job ended (tests wait for it).
    void picturesRemoved();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Items and menus keep their untranslated caption, so a change of language retitles them.
    QAction* addItem(QMenu* menu, const char* caption, const QString& name, void (DocumentCommands::*handler)());
    QAction* addItem(
        QList<QAction*>& list, const char* caption, const QString& name, void (DocumentCommands::*handler)() = nullptr);
    QMenu* newMenu(const char* title);
    void retranslate();
    QAction* separator();
    void createDocumentMenu();
    void createMemoPopup();
    void createCodeBarPopup();
    QMenu* createCodedTextMenu(const QString& prefix, bool withSettings);
    void projectOpened();
    bool documentEditable() const;
    void selectShownText(qsizetype start, qsizetype length);
    QString shownText() const;
    void searchOtherCases(const QString& what);
    void setShortcut(const QString& name, const QString& keys);

    tw::store::ProjectSession& m_session;
    tw::ui::JobRunner& m_jobs;
    ProjectView& m_view;
    QWidget* m_window;
    tw::coding::DocumentView* m_doc;
    QList<QAction*> m_menuActions;
    QList<QAction*> m_owned; // every action, for lookups by name
    QMenu* m_codedText = nullptr;
    QMenu* m_codedTextP = nullptr;
    QMenu* m_memoPopup = nullptr;
    QMenu* m_codeBarPopup = nullptr;
    QList<QMenu*> m_menus; // owned menus
    int m_codeViewMode = 0;
    QPointer<tw::coding::THighlightSettingsDlg> m_highlightDlg;
    QPointer<TFindDialog> m_findDlg;
    QString m_lastSearch;
    bool m_newSearch = true;
    bool m_readOnlyChecked = true;
};
