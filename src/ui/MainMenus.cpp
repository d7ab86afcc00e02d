/*
 * Builds the main window's menu bar and a detached variable pop-up from static item tables, and
 * registers each menu, each captioned item and each named separator under its object name so the
 * rest of the program reaches them through action() and menu(). Captions are translated in one
 * context and set again on every language change of the window, except captions the program has
 * changed itself. ResetMenus, AnalyzeOpening, MaintenanceOpening and VariablesOpening turn a
 * MenuContext, and its string of '1' rights flags, into visibility and enabled states. ResetMenus
 * and chooseLevel end with SetMenu, so every name in the fixed hidden set is hidden after those
 * calls. Each submenu's aboutToShow is passed on as aboutToShowMenu with the menu's object name.
 */
#include "ui/MainMenus.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

namespace {

// The untranslated caption an item keeps for a change of language.
const char* const kSource = "twMenuSource";
// The caption last set by the menus: a caption the program changed since is left alone.
const char* const kShown = "twMenuShown";

// Sets the text and also records it as the menus' own caption. retranslate compares an item's
// current text with this record to tell its own captions apart from text the program set directly
// with setText.
void setShownCaption(QAction* a, const QString& text)
{
    a->setText(text);
    a->setProperty(kShown, text);
}
// Captions are translated in the main window's context.
const char* const kContext = "TMain";

// Bits can be combined. For example, Radio | Checked marks the item of a radio group that starts
// out chosen.
enum Flag : unsigned {
    Menu = 1, // a submenu (depth 0: a menu of the menu bar)
    Separator = 2,
    Checkable = 4,
    Radio = 8, // checkable, exclusive within its submenu
    Hidden = 16, // hidden from the start
    Checked = 32,
};

// The parent of a row is the most recent Menu row one level shallower. A row's depth may therefore
// be at most one more than that of the last Menu row, and non-menu rows need a depth of at least
// 1.
struct ItemDef {
    int depth; // 0 the menu bar, 1 a menu's items, 2 a submenu's items ...
    const char* name; // object name
    const char* caption;
    const char* keys;
    unsigned flags;
};

// The menu bar in order. Items nobody connects are present without effect.
const ItemDef kMenuBar[] = {
    { 0, "Project1", QT_TRANSLATE_NOOP("TMain", "&Project"), "", Menu },
    { 1, "New1", QT_TRANSLATE_NOOP("TMain", "&New..."), "", 0 },
    { 1, "Open1", QT_TRANSLATE_NOOP("TMain", "&Open..."), "", 0 },
    { 1, "Reopen1", QT_TRANSLATE_NOOP("TMain", "&Reopen"), "", Menu },
    { 1, "ExportQdpx1", QT_TRANSLATE_NOOP("TMain", "Export project (REFI-QDA)..."), "", 0 },
    { 1, "", "", "", Separator },
    { 1, "ProjectExport1", QT_TRANSLATE_NOOP("TMain", "Export"), "", Menu },
    { 2, "ExportProjectFile1", QT_TRANSLATE_NOOP("TMain", "Project File..."), "", 0 },
    { 2, "ExportCodeStatistics1", QT_TRANSLATE_NOOP("TMain", "Code Statistics..."), "", 0 },
    { 2, "ExportCodedSegments1", QT_TRANSLATE_NOOP("TMain", "Coded Segments..."), "", 0 },
    { 2, "ExportDocuments1", QT_TRANSLATE_NOOP("TMain", "Documents..."), "", 0 },
    { 1, "Teamwork1", QT_TRANSLATE_NOOP("TMain", "Teamwork"), "", Menu },
    { 2, "DuplicateProject1", QT_TRANSLATE_NOOP("TMain", "Duplicate Project..."), "", 0 },
    { 2, "SendByEmail1", QT_TRANSLATE_NOOP("TMain", "Send by Email..."), "", 0 },
    { 2, "Merge1", QT_TRANSLATE_NOOP("TMain", "Merge..."), "", 0 },
    { 2, "UsersSettings1", QT_TRANSLATE_NOOP("TMain", "Users Settings..."), "", 0 },
    { 1, "", "", "", Separator },
    { 1, "RevertChanges1", QT_TRANSLATE_NOOP("TMain", "Revert Changes..."), "", 0 },
    { 1, "KeepChanges1", QT_TRANSLATE_NOOP("TMain", "Keep Changes"), "Ctrl+K", 0 },
    { 1, "", "", "", Separator },
    { 1, "Maintenance1", QT_TRANSLATE_NOOP("TMain", "Maintenance"), "", Menu },
    { 2, "Backup1", QT_TRANSLATE_NOOP("TMain", "Backup"), "", Menu },
    { 3, "CreateBackup1", QT_TRANSLATE_NOOP("TMain", "Create..."), "", 0 },
    { 3, "RestoreBackup1", QT_TRANSLATE_NOOP("TMain", "Restore..."), "", 0 },
    { 2, "PackDatafile1", QT_TRANSLATE_NOOP("TMain", "Pack datafile"), "", 0 },
    { 2, "ClearCodings1", QT_TRANSLATE_NOOP("TMain", "Clear all Codings..."), "", 0 },
    { 2, "RetrieveMisplaced1", QT_TRANSLATE_NOOP("TMain", "Retrieve Misplaced Codes..."), "", 0 },
    { 1, "Properties1", QT_TRANSLATE_NOOP("TMain", "Properties..."), "", 0 },
    { 1, "", "", "", Separator },
    { 1, "Notes1", QT_TRANSLATE_NOOP("TMain", "Notes..."), "F3", 0 },
    { 1, "ReportManager1", QT_TRANSLATE_NOOP("TMain", "Report Manager..."), "", 0 },
    { 1, "CommandLog1", QT_TRANSLATE_NOOP("TMain", "Command Log..."), "Ctrl+L", 0 },
    { 1, "", "", "", Separator },
    { 1, "PrinterSetup1", QT_TRANSLATE_NOOP("TMain", "Printer Setup..."), "", 0 },
    { 1, "ProgramSetup1", QT_TRANSLATE_NOOP("TMain", "Program Setup..."), "", 0 },
    { 1, "MenuLevel1", QT_TRANSLATE_NOOP("TMain", "Menu Level"), "", Menu },
    { 2, "FullMode1", QT_TRANSLATE_NOOP("TMain", "Full mode"), "", Radio | Checked },
    { 2, "SimpleMode1", QT_TRANSLATE_NOOP("TMain", "Simple mode"), "", Radio },
    { 2, "CustomMode1", QT_TRANSLATE_NOOP("TMain", "Custom mode"), "", Radio },
    { 1, "Language1", QT_TRANSLATE_NOOP("TMain", "Language"), "", Menu },
    { 1, "UserLogoff1", QT_TRANSLATE_NOOP("TMain", "User Logoff..."), "", Hidden },
    { 1, "", "", "", Separator },
    { 1, "Exit1", QT_TRANSLATE_NOOP("TMain", "&Exit"), "", 0 },

    { 0, "Cases1", QT_TRANSLATE_NOOP("TMain", "&Cases"), "", Menu },
    { 1, "AddCase1", QT_TRANSLATE_NOOP("TMain", "&Add..."), "", 0 },
    { 1, "AppendDocuments1", QT_TRANSLATE_NOOP("TMain", "Append Documents/Images..."), "", 0 },
    { 1, "AppendDatafile1", QT_TRANSLATE_NOOP("TMain", "Append from a Datafile..."), "", 0 },
    { 1, "DeleteCase1", QT_TRANSLATE_NOOP("TMain", "&Delete..."), "", 0 },
    { 1, "DeleteCases1", QT_TRANSLATE_NOOP("TMain", "Delete Cases..."), "", 0 },
    { 1, "", "", "", Separator },
    { 1, "Filter1", QT_TRANSLATE_NOOP("TMain", "&Filter..."), "", 0 },
    { 1, "CaseDescriptor1", QT_TRANSLATE_NOOP("TMain", "&Grouping/Descriptor..."), "", 0 },
    { 1, "", "", "", Separator },
    { 1, "ExpandAll1", QT_TRANSLATE_NOOP("TMain", "&Expand All"), "", 0 },
    { 1, "CollapseAll1", QT_TRANSLATE_NOOP("TMain", "&Collapse All"), "", 0 },

    { 0, "Variables1", QT_TRANSLATE_NOOP("TMain", "&Variables"), "", Menu },
    { 1, "AddVariable1", QT_TRANSLATE_NOOP("TMain", "Add..."), "", 0 },
    { 1, "DeleteVariable1", QT_TRANSLATE_NOOP("TMain", "Delete..."), "", 0 },
    { 1, "Compute1", QT_TRANSLATE_NOOP("TMain", "Compute..."), "", 0 },
    { 1, "Transform1", QT_TRANSLATE_NOOP("TMain", "Transform"), "", Menu },
    { 2, "StringToDocument1", QT_TRANSLATE_NOOP("TMain", "String -> Document"), "", 0 },
    { 2, "StringToNominal1", QT_TRANSLATE_NOOP("TMain", "String -> Nominal"), "", 0 },
    { 2, "NominalToString1", QT_TRANSLATE_NOOP("TMain", "Nominal -> String"), "", 0 },
    { 2, "IntegerToReal1", QT_TRANSLATE_NOOP("TMain", "Integer -> Real"), "", 0 },
    { 2, "IntegerToString1", QT_TRANSLATE_NOOP("TMain", "Integer -> String"), "", 0 },
    { 2, "IntegerToNominal1", QT_TRANSLATE_NOOP("TMain", "Integer -> Nominal"), "", 0 },
    { 2, "RealToInteger1", QT_TRANSLATE_NOOP("TMain", "Real -> Integer"), "", 0 },
    { 2, "RealToString1", QT_TRANSLATE_NOOP("TMain", "Real -> String"), "", 0 },
    { 2, "RealToNominal1", QT_TRANSLATE_NOOP("TMain", "Real -> Nominal"), "", 0 },
    { 2, "", "", "", Separator },
    { 2, "Recode1", QT_TRANSLATE_NOOP("TMain", "Recode"), "", 0 },
    { 1, "Reorder1", QT_TRANSLATE_NOOP("TMain", "Reorder..."), "", 0 },
    { 1, "AppendFile1", QT_TRANSLATE_NOOP("TMain", "Append from a file..."), "", 0 },
    { 1, "VariableProperties1", QT_TRANSLATE_NOOP("TMain", "Properties..."), "", 0 },
    { 1, "Statistics1", QT_TRANSLATE_NOOP("TMain", "Statistics..."), "", 0 },

    { 0, "Codes1", QT_TRANSLATE_NOOP("TMain", "&Codes"), "", Menu },
    { 1, "AddCode1", QT_TRANSLATE_NOOP("TMain", "Add..."), "", 0 },
    { 1, "EditCode1", QT_TRANSLATE_NOOP("TMain", "Edit..."), "", 0 },
    { 1, "DeleteCode1", QT_TRANSLATE_NOOP("TMain", "Delete..."), "", 0 },
    { 1, "MergeCode1", QT_TRANSLATE_NOOP("TMain", "Merge into..."), "", 0 },
    { 1, "SplitCode1", QT_TRANSLATE_NOOP("TMain", "Split Code..."), "", 0 },
    { 1, "SearchReplace1", QT_TRANSLATE_NOOP("TMain", "Search && Replace..."), "", 0 },
    { 1, "SortCodebook1", QT_TRANSLATE_NOOP("TMain", "Sort Codebook"), "", 0 },
    { 1, "ImportCodes1", QT_TRANSLATE_NOOP("TMain", "Import..."), "", 0 },
    { 1, "Consolidate1", QT_TRANSLATE_NOOP("TMain", "Consolidate"), "", Menu },
    { 2, "ConsolidateManual1", QT_TRANSLATE_NOOP("TMain", "Manual..."), "", 0 },
    { 2, "ConsolidateAutomatic1", QT_TRANSLATE_NOOP("TMain", "Automatic"), "", 0 },
    { 1, "", "", "", Separator },
    { 1, "CodesExpandAll1", QT_TRANSLATE_NOOP("TMain", "Expand All"), "", 0 },
    { 1, "CodesCollapseAll1", QT_TRANSLATE_NOOP("TMain", "Collapse All"), "", 0 },
    { 1, "", "", "", Separator },
    { 1, "HideCodeMarks1", QT_TRANSLATE_NOOP("TMain", "Hide Code Marks"), "", Checkable },
    { 1, "VirtualGrouping1", QT_TRANSLATE_NOOP("TMain", "Virtual Grouping"), "", Checkable },
    { 1, "RetrieveSegments1", QT_TRANSLATE_NOOP("TMain", "Retrieve segments..."), "", 0 },
    { 1, "ListComments1", QT_TRANSLATE_NOOP("TMain", "List Comments..."), "", 0 },
    { 1, "", "", "", Separator },
    { 1, "CoderName1", QT_TRANSLATE_NOOP("TMain", "Coder Name..."), "", 0 },
    { 1, "CodeMarksColor1", QT_TRANSLATE_NOOP("TMain", "Code Marks Color"), "", Menu },
    { 2, "ColorByCode1", QT_TRANSLATE_NOOP("TMain", "By code"), "", Radio | Checked },
    { 2, "ColorByCoder1", QT_TRANSLATE_NOOP("TMain", "By coder"), "", Radio },
    { 1, "", "", "", Separator },
    { 1, "PrintCodebook1", QT_TRANSLATE_NOOP("TMain", "Print Codebook..."), "", 0 },

    { 0, "Image1", QT_TRANSLATE_NOOP("TMain", "Image"), "", Menu },
    { 1, "ImageFile1", QT_TRANSLATE_NOOP("TMain", "File"), "", Menu },
    { 2, "ImageImport1", QT_TRANSLATE_NOOP("TMain", "Import..."), "", 0 },
    { 2, "ImageExport1", QT_TRANSLATE_NOOP("TMain", "Export..."), "", 0 },
    { 1, "ZoomIn1", QT_TRANSLATE_NOOP("TMain", "Zoom in"), "", 0 },
    { 1, "ZoomOut1", QT_TRANSLATE_NOOP("TMain", "Zoom out"), "", 0 },
    { 1, "Zoom1", QT_TRANSLATE_NOOP("TMain", "Zoom"), "", Menu },
    { 2, "Zoom25", "25%", "", 0 },
    { 2, "Zoom50", "50%", "", 0 },
    { 2, "Zoom75", "75%", "", 0 },
    { 2, "Zoom100", "100%", "", 0 },
    { 2, "Zoom150", "150%", "", 0 },
    { 2, "Zoom200", "200%", "", 0 },
    { 2, "Zoom300", "300%", "", 0 },
    { 2, "", "", "", Separator },
    { 2, "FitWindow1", QT_TRANSLATE_NOOP("TMain", "Fit window"), "", 0 },
    { 1, "", "", "", Separator },
    { 1, "ViewImageToolbar1", QT_TRANSLATE_NOOP("TMain", "View toolbar"), "", Checkable | Checked },
    { 1, "ViewImageCodingBar1", QT_TRANSLATE_NOOP("TMain", "View coding bar"), "", Checkable },
    { 1, "ImageEdit1", QT_TRANSLATE_NOOP("TMain", "Edit"), "", Hidden },

    { 0, "Document1", QT_TRANSLATE_NOOP("TMain", "&Document"), "", Menu },

    { 0, "Analyze1", QT_TRANSLATE_NOOP("TMain", "&Analyze"), "", Menu },
    { 1, "TextRetrieval1", QT_TRANSLATE_NOOP("TMain", "Text Retrieval..."), "", 0 },
    { 1, "QueryByExample1", QT_TRANSLATE_NOOP("TMain", "Query by Example..."), "", 0 },
    { 1, "SectionRetrieval1", QT_TRANSLATE_NOOP("TMain", "Section Retrieval..."), "", 0 },
    { 1, "KeywordRetrieval1", QT_TRANSLATE_NOOP("TMain", "Keyword Retrieval..."), "", 0 },
    { 1, "", "", "", Separator },
    { 1, "CodingFrequency1", QT_TRANSLATE_NOOP("TMain", "Coding Frequency..."), "", 0 },
    { 1, "CodingRetrieval1", QT_TRANSLATE_NOOP("TMain", "Coding Retrieval..."), "", 0 },
    { 1, "CodingCooccurrences1", QT_TRANSLATE_NOOP("TMain", "Coding Co-occurrences..."), "", 0 },
    { 1, "CodingSequences1", QT_TRANSLATE_NOOP("TMain", "Coding Sequences..."), "", 0 },
    { 1, "CodingByVariables1", QT_TRANSLATE_NOOP("TMain", "Coding by Variables..."), "", 0 },
    { 1, "CodingAgreement1", QT_TRANSLATE_NOOP("TMain", "Coding Agreement..."), "", 0 },
    { 1, "AnalysisSeparator1", "", "", Separator },
    { 1, "ContentAnalysis1", QT_TRANSLATE_NOOP("TMain", "&Content Analysis..."), "", 0 },
    { 1, "StatisticalAnalysis1", QT_TRANSLATE_NOOP("TMain", "&Statistical Analysis..."), "", 0 },

    { 0, "Help1", QT_TRANSLATE_NOOP("TMain", "&Help"), "", Menu },
    { 1, "Contents1", QT_TRANSLATE_NOOP("TMain", "Contents"), "", 0 },
    { 1, "", "", "", Separator },
    { 1, "HomePage1", QT_TRANSLATE_NOOP("TMain", "Tallyweave Home Page"), "", 0 },
    { 1, "MakerPage1", QT_TRANSLATE_NOOP("TMain", "Northfold Labs Home Page"), "", 0 },
    { 1, "Forum1", QT_TRANSLATE_NOOP("TMain", "Northfold Labs forum"), "", 0 },
    { 1, "Email1", QT_TRANSLATE_NOOP("TMain", "Email Northfold Labs"), "", 0 },
    { 1, "WebUpdate1", QT_TRANSLATE_NOOP("TMain", "Web Update..."), "", 0 },
    { 1, "", "", "", Separator },
    { 1, "ListShortcuts1", QT_TRANSLATE_NOOP("TMain", "List Shortcuts..."), "F4", 0 },
    { 1, "WhatsNew1", QT_TRANSLATE_NOOP("TMain", "What's new in v3.2"), "", Hidden },
    { 1, "", "", "", Separator },
    { 1, "About1", QT_TRANSLATE_NOOP("TMain", "&About..."), "", 0 },
};

// The variable pop-up's twins of the "&Variables" items.
const ItemDef kVarPopup[] = {
    { 1, "PopupAddVariable", QT_TRANSLATE_NOOP("TMain", "Add..."), "", 0 },
    { 1, "PopupDeleteVariable", QT_TRANSLATE_NOOP("TMain", "Delete..."), "", 0 },
    { 1, "PopupCompute", QT_TRANSLATE_NOOP("TMain", "Compute..."), "", 0 },
    { 1, "PopupTransform", QT_TRANSLATE_NOOP("TMain", "Transform"), "", 0 },
    { 1, "PopupReorder", QT_TRANSLATE_NOOP("TMain", "Reorder..."), "", 0 },
    { 1, "PopupVariableProperties", QT_TRANSLATE_NOOP("TMain", "Properties..."), "", 0 },
    { 1, "PopupStatistics", QT_TRANSLATE_NOOP("TMain", "Statistics..."), "", 0 },
};

#undef TR

// The fixed reduced menu set: hidden at every level. "Coding Agreement..." is left out: this
// edition offers the coder agreement window.
const char* const kFixedHidden[] = {
    "New1",
    "ProjectExport1",
    "Teamwork1",
    "RevertChanges1",
    "KeepChanges1",
    "Maintenance1",
    "Properties1",
    "Notes1",
    "CommandLog1",
    "ProgramSetup1",
    "ReportManager1",
    "MenuLevel1",
    "AddCase1",
    "AppendDocuments1",
    "AppendDatafile1",
    "DeleteCase1",
    "DeleteCases1",
    "CaseDescriptor1",
    "Variables1",
    "Codes1",
    "Document1",
    "QueryByExample1",
    "SectionRetrieval1",
    "KeywordRetrieval1",
    "CodingCooccurrences1",
    "CodingSequences1",
    "CodingByVariables1",
    "ContentAnalysis1",
    "StatisticalAnalysis1",
    "WebUpdate1",
    "ListShortcuts1",
    "WhatsNew1",
    "Forum1",
    "Email1",
    "AddCode1",
    "DeleteCode1",
    "EditCode1",
    "SearchReplace1",
    "SplitCode1",
    "MergeCode1",
    "ImportCodes1",
    "PrintCodebook1",
    "SortCodebook1",
    "AddVariable1",
    "DeleteVariable1",
    "Transform1",
};

// Enabled only with an open project.
const char* const kNeedProject[] = {
    "ImportCodes1",
    "ProjectExport1",
    "DuplicateProject1",
    "Teamwork1",
    "SendByEmail1",
    "ReportManager1",
    "Merge1",
    "PackDatafile1",
    "ClearCodings1",
    "RetrieveMisplaced1",
    "Notes1",
    "AppendDocuments1",
    "CommandLog1",
    "CreateBackup1",
};

// The lookup uses the same context that the tables mark with QT_TRANSLATE_NOOP, so the marked
// captions are found. If no translation is loaded, the source text comes back unchanged.
QString translated(const QByteArray& source)
{
    return QCoreApplication::translate(kContext, source.constData());
}

} // namespace

// Positions are 1-based, and only the character '1' grants a right. With rights "1010", position 3
// is true, position 2 is false, and position 5 is false because it lies past the end. Position 0
// or a negative position is always false.
bool rightOn(const QString& rights, int position)
{
    return position >= 1 && rights.size() >= position && rights.at(position - 1) == u'1';
}

// Picks which Transform submenu items apply to a variable of the given kind. Every kind except
// Other also enables the Transform entry and Recode.
TransformOffer transformOffer(TransformKind kind, bool hasValueLabels)
{
    TransformOffer o;
    switch (kind) {
    case TransformKind::Character:
        o.items = { QStringLiteral("StringToDocument1"), QStringLiteral("StringToNominal1") };
        break;
    case TransformKind::Integer:
        // An integer variable with value labels is treated as nominal, so only the conversion back
        // to string is offered.
        o.items = hasValueLabels ? QStringList { QStringLiteral("NominalToString1") }
                                 : QStringList { QStringLiteral("IntegerToReal1"), QStringLiteral("IntegerToString1"),
                                       QStringLiteral("IntegerToNominal1") };
        break;
    case TransformKind::Real:
        o.items
            = { QStringLiteral("RealToInteger1"), QStringLiteral("RealToString1"), QStringLiteral("RealToNominal1") };
        break;
    case TransformKind::Memo:
        o.items = { QStringLiteral("StringToDocument1") };
        break;
    case TransformKind::Other:
        // Returns straight away, so enabled and recode keep the values the offer was constructed
        // with.
        return o;
    }
    o.enabled = true;
    o.recode = true;
    return o;
}

// Parented to the window, so it is deleted with it. The event filter is installed only after
// build, so a language change always finds a fully built menu set.
MainMenus::MainMenus(QMenuBar* bar, QWidget* window)
    : QObject(window)
    , m_window(window)
{
    setObjectName(QStringLiteral("MainMenus"));
    build(bar);
    m_window->installEventFilter(this);
}

MainMenus::~MainMenus()
{
    // The pop-up is created without a parent in build, so this delete is the only thing that frees
    // it.
    delete m_varPopup;
}

// Walks kMenuBar once, using a stack of open menus to place each row under its parent. It then
// wires the three menu-level radio items and builds the variable pop-up from kVarPopup.
void MainMenus::build(QMenuBar* bar)
{
    // menus[d] is the menu that items of depth d + 1 go into.
    QList<QMenu*> menus;
    QActionGroup* group = nullptr;
    QMenu* groupMenu = nullptr;
    // Example: after Project1 and Maintenance1 the stack holds [Project, Maintenance]. Backup1
    // (depth 2) is pushed as a third entry, CreateBackup1 (depth 3) goes into Backup, and
    // PackDatafile1 (depth 2) cuts the stack back to two entries and goes into Maintenance.
    for (const ItemDef& d : kMenuBar) {
        const QByteArray source(d.caption);
        if (d.flags & Menu) {
            QMenu* m = d.depth == 0 ? bar->addMenu(translated(source))
                                    : menus.value(d.depth - 1)->addMenu(translated(source));
            m->setObjectName(QLatin1String(d.name));
            m->menuAction()->setObjectName(QLatin1String(d.name));
            m->menuAction()->setProperty(kSource, source);
            // The menu's title is recorded as its shown caption, so retranslate treats the title
            // as the menus' own caption.
            m->menuAction()->setProperty(kShown, m->title());
            m_translated.append(m->menuAction());
            m_menus.insert(QLatin1String(d.name), m);
            m_actions.insert(QLatin1String(d.name), m->menuAction());
            // Drops any deeper submenus that are now closed before this menu becomes the parent
            // for the following rows.
            menus.resize(d.depth);
            menus.append(m);
            connect(m, &QMenu::aboutToShow, this,
                [this, name = QString::fromLatin1(d.name)] { emit aboutToShowMenu(name); });
            continue;
        }
        menus.resize(d.depth);
        QMenu* parent = menus.value(d.depth - 1);
        if (d.flags & Separator) {
            QAction* s = parent->addSeparator();
            // Only named separators are registered, so that ResetMenus can toggle
            // AnalysisSeparator1. Unnamed separators cannot be reached by name.
            if (*d.name)
                m_actions.insert(QLatin1String(d.name), s);
            continue;
        }
        // The zoom factors are numbers, not words.
        const bool words = !source.endsWith('%');
        // A zoom caption keeps its literal text and is not added to m_translated, so retranslate
        // never touches it.
        QAction* a = parent->addAction(words ? translated(source) : QString::fromLatin1(source));
        a->setObjectName(QLatin1String(d.name));
        if (words) {
            a->setProperty(kSource, source);
            a->setProperty(kShown, a->text());
            m_translated.append(a);
        }
        if (*d.keys)
            a->setShortcut(QKeySequence(QLatin1String(d.keys)));
        if (d.flags & (Checkable | Radio))
            a->setCheckable(true);
        if (d.flags & Radio) {
            // A new exclusive group starts whenever a radio item's menu differs from that of the
            // previous radio item. This gives the three mode items one group and the two colour
            // items another.
            if (groupMenu != parent) {
                group = new QActionGroup(parent);
                group->setExclusive(true);
                groupMenu = parent;
            }
            group->addAction(a);
        }
        a->setChecked(d.flags & Checked);
        if (d.flags & Hidden)
            a->setVisible(false);
        m_actions.insert(QLatin1String(d.name), a);
    }
    // Kept so the level items can be handled as one exclusive set. It requires FullMode1 to exist
    // as a Radio row.
    m_levelGroup = action(QStringLiteral("FullMode1"))->actionGroup();
    const QList<QPair<const char*, int>> levels { { "FullMode1", 1 }, { "SimpleMode1", 2 }, { "CustomMode1", 3 } };
    for (const auto& [name, level] : levels)
        connect(action(QLatin1String(name)), &QAction::triggered, this, [this, level = level] {
            chooseLevel(level);
            emit levelChosen(level);
        });

    // The pop-up's items are registered in m_actions and m_translated just like menu bar items, so
    // name lookup and retranslation cover them too.
    m_varPopup = new QMenu;
    m_varPopup->setObjectName(QStringLiteral("VarPopup"));
    for (const ItemDef& d : kVarPopup) {
        QAction* a = m_varPopup->addAction(translated(d.caption));
        a->setObjectName(QLatin1String(d.name));
        a->setProperty(kSource, QByteArray(d.caption));
        a->setProperty(kShown, a->text());
        m_translated.append(a);
        m_actions.insert(QLatin1String(d.name), a);
    }
}

// Returns null for a name that was never registered, such as an unnamed separator.
QAction* MainMenus::action(const QString& name) const
{
    return m_actions.value(name);
}

QMenu* MainMenus::menu(const QString& name) const
{
    return m_menus.value(name);
}

void MainMenus::setCaption(const QString& name, const QString& text)
{
    if (QAction* a = action(name))
        setShownCaption(a, text);
}

void MainMenus::setDocumentItems(const QList<QAction*>& items)
{
    // Appends the given actions after whatever the document menu already holds and removes none of
    // them.
    documentMenu()->addActions(items);
}

bool MainMenus::eventFilter(QObject* watched, QEvent* event)
{
    // The filter only reacts to this event and returns the base result, so the window still
    // receives the language change itself.
    if (watched == m_window && event->type() == QEvent::LanguageChange)
        retranslate();
    return QObject::eventFilter(watched, event);
}

// Translates every tracked item again from its stored source text. An item is skipped when its
// text no longer matches the caption last set through setShownCaption.
void MainMenus::retranslate()
{
    for (QAction* a : std::as_const(m_translated))
        if (a->text() == a->property(kShown).toString())
            setShownCaption(a, translated(a->property(kSource).toByteArray()));
    // The Transform caption is made from a translated prefix and the variable name, so it is built
    // again here instead of being taken from its plain source text.
    if (!m_transformVariable.isEmpty())
        setShownCaption(action(QStringLiteral("Transform1")), translated("Transform ") + m_transformVariable);
    // A custom contact caption is never translated, so it is set again over the default caption
    // restored by the loop.
    if (m_context.customContact)
        setShownCaption(action(QStringLiteral("Email1")), m_context.customCaption);
}

void MainMenus::setVisible(const char* name, bool on)
{
    // An unknown name is ignored silently, and so is a separator with no name.
    if (QAction* a = action(QLatin1String(name)))
        a->setVisible(on);
}

void MainMenus::setEnabled(const char* name, bool on)
{
    if (QAction* a = action(QLatin1String(name)))
        a->setEnabled(on);
}

// Sets the general visibility and enabled states for a new context. The context is stored so that
// retranslate can set the custom contact caption again. Rights positions used here: 1 for
// properties and user settings, 2 and 3 together with 14 for adding cases and for variables, 10
// for content analysis, 11 for statistical analysis, and 14 for the case list.
void MainMenus::ResetMenus(const MenuContext& c)
{
    m_context = c;
    const bool open = c.projectOpen;
    const auto r = [&c](int position) { return rightOn(c.rights, position); };

    for (const char* name : { "Analyze1", "Cases1", "Codes1" })
        setVisible(name, open);
    setVisible("Document1", open && c.documentPanel);
    setVisible("Image1", open && c.imagePanel);

    for (const char* name : kNeedProject)
        setEnabled(name, open);
    setEnabled("Properties1", open && r(1));
    setEnabled("UsersSettings1", open && r(1));

    // Adding, deleting and appending cases needs rights 2 and 14.
    const bool adding = r(2) && r(14);
    for (const char* name : { "AddCase1", "DeleteCases1", "AppendDocuments1" })
        setVisible(name, adding);
    setVisible("Variables1", open && r(3) && r(14));

    // In simple mode these analysis items are hidden whatever the rights. In other modes the
    // rights decide.
    if (m_simpleMode) {
        for (const char* name : { "ImportCodes1", "ContentAnalysis1", "StatisticalAnalysis1", "CodingByVariables1" })
            setVisible(name, false);
    } else {
        setVisible("ContentAnalysis1", r(10) && r(14));
        setVisible("StatisticalAnalysis1", r(11) && r(14));
        setVisible("CodingByVariables1", r(14));
    }
    // Uses the visibility just set for the two analysis items, so the divider shows only if at
    // least one of them is visible at this point.
    setVisible("AnalysisSeparator1",
        action(QStringLiteral("ContentAnalysis1"))->isVisible()
            || action(QStringLiteral("StatisticalAnalysis1"))->isVisible());
    // With a custom contact, the context's caption replaces the translated default.
    setShownCaption(
        action(QStringLiteral("Email1")), c.customContact ? c.customCaption : translated("Email Northfold Labs"));

    // The case list's commands (filter and descriptor follow position 14).
    setEnabled("Filter1", open && r(14) && !c.busy);
    setEnabled("CaseDescriptor1", open && r(14));
    setEnabled("Open1", !c.busy);
    setVisible("ExpandAll1", c.treeDisplay);
    setVisible("CollapseAll1", c.treeDisplay);

    // Must run last: it hides the fixed set again after everything set above.
    SetMenu();
}

// Clamps a level outside 1–3 to 1. For example, chooseLevel(5) checks "Full mode" and turns simple
// mode off.
void MainMenus::chooseLevel(int level)
{
    m_level = level >= 1 && level <= 3 ? level : 1;
    m_simpleMode = m_level == 2;
    const char* names[] = { "FullMode1", "SimpleMode1", "CustomMode1" };
    action(QLatin1String(names[m_level - 1]))->setChecked(true);
    SetMenu();
}

// Hides every name in kFixedHidden. Every path that changes visibility calls this afterwards, so
// those items stay hidden.
void MainMenus::SetMenu()
{
    for (const char* name : kFixedHidden)
        setVisible(name, false);
    // The variable grid's pop-up is detached: it never opens.
    m_varPopup->menuAction()->setVisible(false);
}

void MainMenus::AnalyzeOpening(const MenuContext& c)
{
    m_context = c;
    const auto r = [&c](int position) { return rightOn(c.rights, position); };
    // Coding analyses need at least one codebook item, at least one case, and rights 5 and 9. Text
    // searches need cases and a document variable. The two external analyses also need their
    // program to be present.
    const bool coding = c.codebookItems >= 1 && c.cases >= 1 && r(5) && r(9);
    for (const char* name : { "CodingRetrieval1", "CodingCooccurrences1", "CodingByVariables1", "CodingFrequency1" })
        setEnabled(name, coding);
    setEnabled("CodingSequences1", coding && c.selectorDocumentVariable);
    const bool text = c.cases > 0 && c.documentVariable;
    for (const char* name : { "TextRetrieval1", "KeywordRetrieval1", "SectionRetrieval1", "QueryByExample1" })
        setEnabled(name, text);
    setEnabled("ContentAnalysis1", c.contentProgram && c.cases > 0 && r(10));
    setEnabled("StatisticalAnalysis1", c.statisticsProgram && c.cases > 0 && r(11));
}

// Merge needs every right from 2 through 9, and clearing codings needs rights 5 through 8. With
// rights "111111110", position 9 is '0', so Merge is disabled while Clear all Codings stays
// enabled. Unlike the other calls, this one does not store the context.
void MainMenus::MaintenanceOpening(const MenuContext& c)
{
    const bool open = c.projectOpen;
    bool merge = open;
    for (int p = 2; p <= 9; ++p)
        merge = merge && rightOn(c.rights, p);
    bool clear = open;
    for (int p = 5; p <= 8; ++p)
        clear = clear && rightOn(c.rights, p);
    setEnabled("Merge1", merge);
    setEnabled("ClearCodings1", clear);
    setEnabled("RetrieveMisplaced1", open && rightOn(c.rights, 6));
}

// Adjusts the Transform submenu for the selected variable and copies the variable menu's
// visibility onto the pop-up. The variable name is kept so that retranslate can rebuild the
// Transform caption.
void MainMenus::VariablesOpening(TransformKind kind, bool hasValueLabels, const QString& variable)
{
    const TransformOffer offer = transformOffer(kind, hasValueLabels);
    m_transformVariable = variable;
    QAction* transform = action(QStringLiteral("Transform1"));
    setShownCaption(transform, translated("Transform ") + variable);
    transform->setEnabled(offer.enabled);
    // Separators and Recode1 keep their visibility. Every other Transform item is shown only if
    // the offer lists its object name.
    for (QAction* a : menu(QStringLiteral("Transform1"))->actions())
        if (!a->isSeparator() && a->objectName() != QLatin1String("Recode1"))
            a->setVisible(offer.items.contains(a->objectName()));
    setEnabled("Recode1", offer.recode);
    // The pop-up's items mirror the visibility of their menu twins.
    const QList<QPair<const char*, const char*>> twins { { "PopupAddVariable", "AddVariable1" },
        { "PopupDeleteVariable", "DeleteVariable1" }, { "PopupCompute", "Compute1" },
        { "PopupTransform", "Transform1" }, { "PopupReorder", "Reorder1" },
        { "PopupVariableProperties", "VariableProperties1" }, { "PopupStatistics", "Statistics1" } };
    // Each pop-up item copies its twin's visibility as it stands now, including anything SetMenu
    // hid. A later change to a twin is not copied until this method runs again.
    for (const auto& [popup, twin] : twins)
        setVisible(popup, action(QLatin1String(twin))->isVisible());
}

QString MainMenus::webPage(const QString& address, const QString& programFolder)
{
    // Reads only the first line of the file and trims it. If the file cannot be opened, the
    // address is returned unchanged.
    QFile f(programFolder + QStringLiteral("/info.lnk"));
    if (!f.open(QIODevice::ReadOnly))
        return address;
    return address + QString::fromUtf8(f.readLine()).trimmed();
}

// Returns a fixed address that depends neither on language nor on context.
QString MainMenus::homePage()
{
    return QStringLiteral("https://www.northfoldlabs.com/tallyweave/");
}

QString MainMenus::makerPage()
{
    return QStringLiteral("https://www.northfoldlabs.com/");
}
