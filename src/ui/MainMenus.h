#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QAction;
class QActionGroup;
class QMenu;
class QMenuBar;
class QWidget;

// What the main window's menu rules look at.
struct MenuContext {
    bool projectOpen = false;
    QString rights; // the 20-character user rights string
    bool documentPanel = false; // a rich-text document (or memo) is shown
    bool imagePanel = false; // an image document is shown
    bool treeDisplay = false; // the case list shows as a tree
    int cases = 0; // records of the case table
    int codebookItems = 0;
    bool documentVariable = false; // the table has a document variable
    bool selectorDocumentVariable = false; // the document selector offers a document variable
    bool contentProgram = false; // the sibling analysis programs are installed
    bool statisticsProgram = false; // (kContentProgram, kStatisticsProgram in the program folder)
    bool customContact = false; // the project's custom contact item
    QString customCaption;
    bool busy = false; // a job runs: the commands that change or close the project wait
};

// The sibling analysis programs whose presence in the program folder enables "&Content Analysis..."
// and "&Statistical Analysis..." of the Analyze menu.
inline constexpr const char* kContentProgram = "tallyweave-content";
inline constexpr const char* kStatisticsProgram = "tallyweave-stats";

// Whether position (1-based) of a rights string is "1".
bool rightOn(const QString& rights, int position);

// The transform submenu of the "&Variables" menu for a variable: the object names of the
// conversions it offers, and whether "Recode" is enabled. Kinds as the variable dictionary
// names them: character, integer (with or without value labels), floating point, memo; any
// other kind disables the submenu (empty list).
struct TransformOffer {
    bool enabled = false;
    QStringList items; // "StringToDocument1", ...
    bool recode = false;
};
enum class TransformKind { Character, Integer, Real, Memo, Other };
TransformOffer transformOffer(TransformKind kind, bool hasValueLabels);

// The main window's menu bar: every item of every menu in order, with its caption, shortcut
// and object name, and the rules that show, hide and enable items (each view reset, the fixed
// reduced set of this edition, and the states set when a menu opens). The commands are the
// subsystems' own: the main window connects each item to its subsystem's handler; an item
// nobody connects is present without effect.
//
//   MainMenus menus(mainWindow->menuBar(), mainWindow);
//   connect(menus.action("Open1"), &QAction::triggered, ...);
//   menus.ResetMenus(context);      // after every view reset
//
// Captions are translated in the main window's context and follow every language switch.
class MainMenus : public QObject {
    Q_OBJECT
public:
    MainMenus(QMenuBar* bar, QWidget* window);
    ~MainMenus() override;

    // An item by object name ("Open1", "TextRetrieval1", "Zoom50", ...), or a submenu's
    // menu action ("Maintenance1", "Transform1", ...); null when unknown.
    QAction* action(const QString& name) const;
    QMenu* menu(const QString& name) const;
    // Sets an item's caption as the menus' own (it then still follows a change of language
    // only through whoever set it).
    void setCaption(const QString& name, const QString& text);
    QMenu* projectMenu() const { return menu(QStringLiteral("Project1")); }
    QMenu* casesMenu() const { return menu(QStringLiteral("Cases1")); }
    QMenu* variablesMenu() const { return menu(QStringLiteral("Variables1")); }
    QMenu* codesMenu() const { return menu(QStringLiteral("Codes1")); }
    QMenu* imageMenu() const { return menu(QStringLiteral("Image1")); }
    QMenu* documentMenu() const { return menu(QStringLiteral("Document1")); }
    QMenu* analyzeMenu() const { return menu(QStringLiteral("Analyze1")); }
    QMenu* helpMenu() const { return menu(QStringLiteral("Help1")); }
    // The variable pop-up: twins of the "&Variables" items, detached by the fixed menu set.
    QMenu* VarPopup() const { return m_varPopup; }

    // Puts the "&Document" menu's items (owned by the document commands) into its menu.
    void setDocumentItems(const QList<QAction*>& items);

    // Menu rules of each view reset, then the fixed set.
    void ResetMenus(const MenuContext& context);
    // The menu level: 1 "Full mode", 2 "Simple mode", 3 "Custom mode". Checks the level's item,
    // sets or clears the simple-mode flag and applies the fixed set.
    void chooseLevel(int level);
    // The fixed reduced menu set of this edition (every level applies it).
    void SetMenu();
    int menuLevel() const { return m_level; }
    bool simpleMode() const { return m_simpleMode; }

    // States set when a menu opens.
    void AnalyzeOpening(const MenuContext& context);
    void MaintenanceOpening(const MenuContext& context);
    void VariablesOpening(TransformKind kind, bool hasValueLabels, const QString& variable);

    // The home pages (each followed by the first line of "info.lnk" of the program folder when
    // that file exists) and the contact address.
    static QString homePage();
    static QString makerPage();
    static QString webPage(const QString& address, const QString& programFolder);

signals:
    // A menu is about to show: the window gives the rules their context (the "&Analyze",
    // "Maintenance" and "&Variables" menus) and stores pending document edits.
    void aboutToShowMenu(const QString& name);
    // A level item was chosen.
    void levelChosen(int level);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build(QMenuBar* bar);
    void retranslate();
    void setVisible(const char* name, bool on);
    void setEnabled(const char* name, bool on);

    QWidget* m_window;
    QHash<QString, QAction*> m_actions;
    QHash<QString, QMenu*> m_menus;
    QList<QAction*> m_translated; // every item whose caption follows the language
    QMenu* m_varPopup = nullptr;
    QActionGroup* m_levelGroup = nullptr;
    int m_level = 1;
    bool m_simpleMode = false;
    QString m_transformVariable;
    MenuContext m_context;
};
