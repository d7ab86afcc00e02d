/*
 * Builds and drives the document window's commands: the Document menu's item list, the editor's
 * pop-up and the coding bar's pop-up. All of them are QActions owned by this object and found
 * again by object name. Edit commands gather an EditContext from the editor, the clipboard and the
 * project and pass it to the pure editCommandStates, which decides what is enabled; the pop-up
 * copies visibility from its menu twins each time it opens. The code-view mode is mirrored in two
 * exclusive item groups and in the project options. Find searches the shown text and then the
 * other visible cases in a background job, and picture removal runs as a job with the documents
 * locked.
 */
#include "ui/DocumentCommands.h"

#include "coding/DocumentFind.h"
#include "coding/PictureRemoval.h"
#include "coding/windows/DocumentView.h"
#include "coding/windows/THighlightSettingsDlg.h"
#include "platform/text/OutputFile.h"
#include "store/ProjectSession.h"
#include "store/windows/CasePane.h"
#include "ui/ProjectView.h"
#include "ui/TFindDialog.h"
#include "widgets/JobRunner.h"
#include "widgets/MessageBox.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QStackedWidget>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

using tw::ui::MessageBox;

// Pure rules with no widgets. Cut needs a selection in an editable view, copy only a selection,
// paste clipboard data plus editability, and formatting rich text plus editability. Example: a
// read-only rich document with 5 characters selected enables copy and save-quote but not cut,
// paste or format.
EditCommandStates editCommandStates(const EditContext& c)
{
    EditCommandStates s;
    const bool selection = c.selectionLength > 0;
    s.undo = c.canUndo;
    s.redo = c.canRedo;
    s.cut = selection && c.editable;
    s.copy = selection;
    s.paste = c.clipboardHasData && c.editable;
    s.saveQuote = s.copy;
    s.replace = c.editable;
    s.spellCheck = c.editable;
    s.import = c.editable;
    s.format = c.editable && c.richText;
    s.findSimilar = selection && c.documentVariable;
    return s;
}

namespace {

// The untranslated caption an item keeps for a change of language.
const char* const kSourceText = "twSourceText";

// Indexed by code-view mode 0 to 5. QT_TRANSLATE_NOOP only marks the captions; addItem translates
// them with tr under this class's context.
const char* const kModeCaptions[] = {
    QT_TRANSLATE_NOOP("DocumentCommands", "Normal"),
    QT_TRANSLATE_NOOP("DocumentCommands", "Highlight"),
    QT_TRANSLATE_NOOP("DocumentCommands", "Dim text"),
    QT_TRANSLATE_NOOP("DocumentCommands", "Hide text"),
    QT_TRANSLATE_NOOP("DocumentCommands", "Mask text"),
    QT_TRANSLATE_NOOP("DocumentCommands", "Code colors"),
};

// The pop-up's items and their twins in the Document menu.
const QList<QPair<const char*, const char*>>& popupTwins()
{
    // Pairs of a pop-up item and its Document-menu item, by object name. MemoPopup2Popup gives
    // each pop-up item its twin's visibility.
    static const QList<QPair<const char*, const char*>> twins {
        { "PopupCut", "Cut1" },
        { "PopupCopy", "Copy1" },
        { "PopupPaste", "Paste1" },
        { "PopupSaveQuote", "SaveQuote1" },
        { "PopupFont", "Font1" },
        { "PopupParagraph", "Paragraph1" },
        { "PopupBorder", "Border1" },
        { "PopupTabStops", "TabStops1" },
        { "PopupBullets", "Bullets1" },
        { "PopupPage", "Page1" },
        { "PopupImport", "Import1" },
        { "PopupExport", "Export1" },
        { "PopupPrint", "Print1" },
        { "PopupCodedText", "CodedText1" },
    };
    return twins;
}

// The formatting items are enabled together from the format state, and hidden together afterwards.
const char* const kPopupFormatting[]
    = { "PopupFont", "PopupParagraph", "PopupBorder", "PopupTabStops", "PopupBullets", "PopupPage" };

} // namespace

DocumentCommands::DocumentCommands(
    tw::store::ProjectSession& session, tw::ui::JobRunner& jobs, ProjectView& view, QWidget* window)
    : QObject(window)
    , m_session(session)
    , m_jobs(jobs)
    , m_view(view)
    , m_window(window)
    , m_doc(view.documentView())
{
    setObjectName(QStringLiteral("DocumentCommands"));
    // The menus must exist before the connections below and updateEditStates, which look items up
    // by name.
    createDocumentMenu();
    createMemoPopup();
    createCodeBarPopup();

    QTextEdit* editor = m_doc->editor();
    editor->setContextMenuPolicy(Qt::CustomContextMenu);
    // States are refreshed before the pop-up opens at the click point. aboutToShow repeats the
    // refresh for any other way of opening it.
    connect(editor, &QWidget::customContextMenuRequested, this, [this, editor](const QPoint& at) {
        MemoPopup2Popup();
        m_memoPopup->popup(editor->mapToGlobal(at));
    });
    connect(m_memoPopup, &QMenu::aboutToShow, this, &DocumentCommands::MemoPopup2Popup);
    connect(editor, &QTextEdit::selectionChanged, this, &DocumentCommands::updateEditStates);
    connect(editor, &QTextEdit::undoAvailable, this, &DocumentCommands::updateEditStates);
    connect(editor, &QTextEdit::redoAvailable, this, &DocumentCommands::updateEditStates);
    // A clipboard change anywhere alters paste's state, so the whole set is computed again.
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &DocumentCommands::updateEditStates);
    connect(m_doc, &tw::coding::DocumentView::removePicturesRequested, this, &DocumentCommands::RemoveAllPictures);
    connect(&m_session, &tw::store::ProjectSession::opened, this, &DocumentCommands::projectOpened);
    connect(&m_view, &ProjectView::documentLoaded, this, &DocumentCommands::ResetView);
    // Language changes are delivered to the window, not to this QObject, so the filter catches
    // them there.
    m_window->installEventFilter(this);
    updateEditStates();
}

DocumentCommands::~DocumentCommands()
{
    // Menus are created without a parent and are deleted here through m_menus. Actions have this
    // object as parent and go with it.
    qDeleteAll(m_menus);
}

// --- building the menus -------------------------------------------------------------------

QAction* DocumentCommands::addItem(
    QList<QAction*>& list, const char* caption, const QString& name, void (DocumentCommands::*handler)())
{
    // The caption is translated now, and its untranslated bytes are stored so retranslate can
    // translate it again after a language change.
    auto* a = new QAction(tr(caption), this);
    a->setObjectName(name);
    a->setProperty(kSourceText, QByteArray(caption));
    if (handler)
        connect(a, &QAction::triggered, this, handler);
    list.append(a);
    // m_owned is the only table action() searches, so an item missing from it cannot be found by
    // name.
    m_owned.append(a);
    return a;
}

QAction* DocumentCommands::addItem(
    QMenu* menu, const char* caption, const QString& name, void (DocumentCommands::*handler)())
{
    // The throwaway list only satisfies the list overload; ownership is still recorded in m_owned.
    QList<QAction*> one;
    QAction* a = addItem(one, caption, name, handler);
    menu->addAction(a);
    return a;
}

QMenu* DocumentCommands::newMenu(const char* title)
{
    auto* menu = new QMenu(tr(title));
    // A submenu's own action is in m_owned only if the caller adds it. retranslate reaches it
    // through m_menus either way.
    menu->menuAction()->setProperty(kSourceText, QByteArray(title));
    m_menus.append(menu);
    return menu;
}

void DocumentCommands::retranslate()
{
    // Separators and other actions without a stored source text are skipped by the empty check.
    QList<QAction*> items = m_owned;
    for (QMenu* menu : std::as_const(m_menus))
        items.append(menu->menuAction());
    for (QAction* a : std::as_const(items))
        if (const QByteArray source = a->property(kSourceText).toByteArray(); !source.isEmpty())
            a->setText(tr(source.constData()));
}

bool DocumentCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window && event->type() == QEvent::LanguageChange)
        retranslate();
    // The base result is returned, so the language change still reaches the window.
    return QObject::eventFilter(watched, event);
}

QAction* DocumentCommands::separator()
{
    // Separators have no name and never enter m_owned; this object is their parent.
    auto* a = new QAction(this);
    a->setSeparator(true);
    return a;
}

QAction* DocumentCommands::action(const QString& objectName) const
{
    // Linear search where the first match wins, so object names must be unique across all three
    // menus.
    for (QAction* a : m_owned)
        if (a->objectName() == objectName)
            return a;
    return nullptr;
}

void DocumentCommands::setShortcut(const QString& name, const QString& keys)
{
    // The keys work in the whole window, also while this edition hides the "&Document" menu.
    if (QAction* a = action(name)) {
        // Unknown names are ignored without notice.
        a->setShortcut(QKeySequence(keys));
        m_window->addAction(a);
    }
}

// Built twice, with prefixes CodeView and CodeViewP, giving names such as CodeView3 and
// CodeViewP3. SetCodeViewMode finds both sets through these names.
QMenu* DocumentCommands::createCodedTextMenu(const QString& prefix, bool withSettings)
{
    auto* menu = newMenu(QT_TR_NOOP("Coded text"));
    auto* group = new QActionGroup(menu);
    group->setExclusive(true);
    for (int mode = 0; mode < 6; ++mode) {
        QAction* a = addItem(menu, kModeCaptions[mode], prefix + QString::number(mode), nullptr);
        a->setCheckable(true);
        a->setChecked(mode == 0);
        // The mode number travels in data(), and AdjustCodeView reads it back.
        a->setData(mode); // the item's tag
        group->addAction(a);
        // The handler passed to addItem is nullptr, so this lambda is the only connection; it
        // hands the item itself to AdjustCodeView.
        connect(a, &QAction::triggered, this, [this, a] { AdjustCodeView(a); });
    }
    if (withSettings) {
        menu->addSeparator();
        addItem(menu, QT_TR_NOOP("Settings..."), QStringLiteral("Settings2"), &DocumentCommands::Settings2Click);
    }
    return menu;
}

void DocumentCommands::createDocumentMenu()
{
    // Top-level items are collected into the list m_menuActions rather than into a QMenu.
    QList<QAction*>& l = m_menuActions;
    addItem(l, QT_TR_NOOP("Undo"), QStringLiteral("Undo1"), &DocumentCommands::Undo1Click);
    addItem(l, QT_TR_NOOP("Redo"), QStringLiteral("Redo1"), &DocumentCommands::Redo1Click);
    l.append(separator());
    addItem(l, QT_TR_NOOP("Cut"), QStringLiteral("Cut1"), &DocumentCommands::Cut1Click);
    addItem(l, QT_TR_NOOP("Copy"), QStringLiteral("Copy1"), &DocumentCommands::Copy1Click);
    addItem(l, QT_TR_NOOP("Paste"), QStringLiteral("Paste1"), &DocumentCommands::Paste1Click);
    addItem(l, QT_TR_NOOP("Save Quote"), QStringLiteral("SaveQuote1"));
    // Select All keeps its handler but stays hidden.
    addItem(l, QT_TR_NOOP("Select All"), QStringLiteral("SelectAll1"), &DocumentCommands::SelectAll1Click)
        ->setVisible(false);
    l.append(separator());
    addItem(l, QT_TR_NOOP("Find..."), QStringLiteral("Find1"), &DocumentCommands::Find1Click);
    addItem(l, QT_TR_NOOP("Replace..."), QStringLiteral("Replace1"));
    l.append(separator());

    auto* file = newMenu(QT_TR_NOOP("Document File"));
    // Document File's submenu action is not added to m_owned, so action("DocumentFile1") returns
    // null.
    file->menuAction()->setObjectName(QStringLiteral("DocumentFile1"));
    addItem(file, QT_TR_NOOP("Import..."), QStringLiteral("Import1"), nullptr);
    addItem(file, QT_TR_NOOP("Export..."), QStringLiteral("Export1"), &DocumentCommands::Export1Click);
    addItem(file, QT_TR_NOOP("Print..."), QStringLiteral("Print1"), &DocumentCommands::Print1Click);
    l.append(file->menuAction());

    auto* format = newMenu(QT_TR_NOOP("Format"));
    format->menuAction()->setObjectName(QStringLiteral("Format1"));
    // Format's submenu action is added to m_owned so that updateEditStates can enable "Format1" by
    // name.
    m_owned.append(format->menuAction());
    addItem(format, QT_TR_NOOP("Font..."), QStringLiteral("Font1"), nullptr);
    addItem(format, QT_TR_NOOP("Page..."), QStringLiteral("Page1"), nullptr);
    addItem(format, QT_TR_NOOP("Paragraph..."), QStringLiteral("Paragraph1"), nullptr);
    addItem(format, QT_TR_NOOP("Border..."), QStringLiteral("Border1"), nullptr);
    addItem(format, QT_TR_NOOP("Bullets..."), QStringLiteral("Bullets1"), nullptr);
    addItem(format, QT_TR_NOOP("Tab stops..."), QStringLiteral("TabStops1"), &DocumentCommands::TabStops1Click);
    l.append(format->menuAction());
    addItem(l, QT_TR_NOOP("Spell Check Document..."), QStringLiteral("SpellCheck1"));
    addItem(l, QT_TR_NOOP("Spell Check Setting..."), QStringLiteral("SpellSetting1"));
    l.append(separator());

    m_codedText = createCodedTextMenu(QStringLiteral("CodeView"), true);
    m_codedText->menuAction()->setObjectName(QStringLiteral("CodedText1"));
    // Added to m_owned so the pop-up twin pair PopupCodedText and CodedText1 can find it.
    m_owned.append(m_codedText->menuAction());
    l.append(m_codedText->menuAction());

    auto* textView = newMenu(QT_TR_NOOP("Text View"));
    textView->menuAction()->setObjectName(QStringLiteral("TextView1"));
    // QActionGroup is exclusive by default, so draft and page mode uncheck each other.
    auto* layoutGroup = new QActionGroup(textView);
    QAction* draft
        = addItem(textView, QT_TR_NOOP("Draft mode"), QStringLiteral("DraftMode1"), &DocumentCommands::DraftMode1Click);
    QAction* page
        = addItem(textView, QT_TR_NOOP("Page mode"), QStringLiteral("PageMode1"), &DocumentCommands::PageMode1Click);
    for (QAction* a : { draft, page }) {
        a->setCheckable(true);
        layoutGroup->addAction(a);
    }
    // Draft mode starts checked, matching the default of setPageMode(false).
    draft->setChecked(true);
    l.append(textView->menuAction());
    l.append(separator());

    addItem(l, QT_TR_NOOP("View Tool Bar"), QStringLiteral("ViewToolBar1"));
    QAction* codingBar = addItem(
        l, QT_TR_NOOP("View Coding Bar"), QStringLiteral("ViewCodingBar1"), &DocumentCommands::ViewCodingBar1Click);
    QAction* ruler
        = addItem(l, QT_TR_NOOP("View Ruler"), QStringLiteral("ViewRuler1"), &DocumentCommands::ViewRuler1Click);
    QAction* codePanel = addItem(
        l, QT_TR_NOOP("View Code Panel"), QStringLiteral("ViewCodePanel1"), &DocumentCommands::ViewCodePanel1Click);
    QAction* lineNumbers = addItem(l, QT_TR_NOOP("View Line Numbers"), QStringLiteral("ViewLineNumbers1"),
        &DocumentCommands::ViewLineNumbers1Click);
    QAction* readOnly
        = addItem(l, QT_TR_NOOP("Read Only"), QStringLiteral("ReadOnly1"), &DocumentCommands::ReadOnly1Click);
    for (QAction* a : { codingBar, ruler, codePanel, lineNumbers, readOnly })
        a->setCheckable(true);
    // Initial checks: coding bar, code panel and read-only are on; read-only is also hidden from
    // the menu.
    codingBar->setChecked(true);
    codePanel->setChecked(true);
    readOnly->setChecked(true);
    readOnly->setVisible(false);

    setShortcut(QStringLiteral("Undo1"), QStringLiteral("Ctrl+Z"));
    setShortcut(QStringLiteral("Redo1"), QStringLiteral("Ctrl+Y"));
    setShortcut(QStringLiteral("Cut1"), QStringLiteral("Ctrl+X"));
    setShortcut(QStringLiteral("Copy1"), QStringLiteral("Ctrl+C"));
    setShortcut(QStringLiteral("Paste1"), QStringLiteral("Ctrl+P"));
    setShortcut(QStringLiteral("Find1"), QStringLiteral("Ctrl+F"));
}

void DocumentCommands::createMemoPopup()
{
    // Parentless; the destructor deletes it through m_menus.
    m_memoPopup = new QMenu;
    m_memoPopup->setObjectName(QStringLiteral("MemoPopup2"));
    m_menus.append(m_memoPopup);
    QMenu* p = m_memoPopup;
    addItem(p, QT_TR_NOOP("Code as"), QStringLiteral("PopupCodeAs"), nullptr);
    // The named separators are found again, like the unnamed ones, by the separator loop at the
    // end of MemoPopup2Popup.
    p->addSeparator()->setObjectName(QStringLiteral("PopupSepCode"));
    addItem(p, QT_TR_NOOP("Cut"), QStringLiteral("PopupCut"), &DocumentCommands::Cut1Click);
    addItem(p, QT_TR_NOOP("Copy"), QStringLiteral("PopupCopy"), &DocumentCommands::Copy1Click);
    addItem(p, QT_TR_NOOP("Paste"), QStringLiteral("PopupPaste"), &DocumentCommands::Paste1Click);
    addItem(p, QT_TR_NOOP("Save quote"), QStringLiteral("PopupSaveQuote"), nullptr);
    p->addSeparator();
    addItem(p, QT_TR_NOOP("Find similar"), QStringLiteral("PopupFindSimilar"), nullptr);
    p->addSeparator()->setObjectName(QStringLiteral("PopupSepFormat"));
    addItem(p, QT_TR_NOOP("Font..."), QStringLiteral("PopupFont"), nullptr);
    addItem(p, QT_TR_NOOP("Paragraph..."), QStringLiteral("PopupParagraph"), nullptr);
    addItem(p, QT_TR_NOOP("Border..."), QStringLiteral("PopupBorder"), nullptr);
    addItem(p, QT_TR_NOOP("Tab stops..."), QStringLiteral("PopupTabStops"), &DocumentCommands::TabStops1Click);
    addItem(p, QT_TR_NOOP("Bullets..."), QStringLiteral("PopupBullets"), nullptr);
    addItem(p, QT_TR_NOOP("Page..."), QStringLiteral("PopupPage"), nullptr);
    p->addSeparator();
    addItem(p, QT_TR_NOOP("Import..."), QStringLiteral("PopupImport"), nullptr);
    addItem(p, QT_TR_NOOP("Export..."), QStringLiteral("PopupExport"), &DocumentCommands::Export1Click);
    addItem(p, QT_TR_NOOP("Print..."), QStringLiteral("PopupPrint"), &DocumentCommands::Print1Click);
    p->addSeparator();
    // The pop-up's coded-text menu has no Settings item.
    m_codedTextP = createCodedTextMenu(QStringLiteral("CodeViewP"), false);
    m_codedTextP->menuAction()->setObjectName(QStringLiteral("PopupCodedText"));
    m_owned.append(m_codedTextP->menuAction());
    p->addAction(m_codedTextP->menuAction());
}

void DocumentCommands::createCodeBarPopup()
{
    m_codeBarPopup = new QMenu;
    m_codeBarPopup->setObjectName(QStringLiteral("Codebarpopup"));
    m_menus.append(m_codeBarPopup);
    addItem(m_codeBarPopup, QT_TR_NOOP("View Tool Bar"), QStringLiteral("BarViewToolBar"), nullptr);
    // The code-bar items share their handlers with the Document menu; those handlers set both
    // items' checks, so the two menus stay in step.
    QAction* bar = addItem(m_codeBarPopup, QT_TR_NOOP("View Code Bar"), QStringLiteral("BarViewCodeBar"),
        &DocumentCommands::ViewCodingBar1Click);
    QAction* ruler = addItem(
        m_codeBarPopup, QT_TR_NOOP("View Ruler"), QStringLiteral("BarViewRuler"), &DocumentCommands::ViewRuler1Click);
    bar->setCheckable(true);
    bar->setChecked(true);
    ruler->setCheckable(true);
    QWidget* codingBar = m_view.CodingBar();
    codingBar->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(codingBar, &QWidget::customContextMenuRequested, this,
        [this, codingBar](const QPoint& at) { m_codeBarPopup->popup(codingBar->mapToGlobal(at)); });
}

// --- code display modes ---------------------------------------------------------------------

void DocumentCommands::AdjustCodeView(QAction* item)
{
    // A null item is ignored.
    if (item)
        SetCodeViewMode(item->data().toInt());
}

void DocumentCommands::SetCodeViewMode(int mode)
{
    // Out-of-range modes are clamped: 9 becomes 5 and -1 becomes 0. Both item sets are then
    // checked to match, so a choice in the pop-up also updates the menu.
    m_codeViewMode = std::clamp(mode, 0, 5);
    for (const QString& prefix : { QStringLiteral("CodeView"), QStringLiteral("CodeViewP") })
        for (int i = 0; i < 6; ++i)
            if (QAction* a = action(prefix + QString::number(i)))
                a->setChecked(i == m_codeViewMode);
    // The mode goes into the project options only while a project is open; the view is updated
    // either way.
    if (m_session.isOpen())
        m_session.project().options().codeview = m_codeViewMode;
    m_doc->setCodeViewMode(m_codeViewMode);
    m_doc->RefreshMarks(true);
}

tw::coding::THighlightSettingsDlg* DocumentCommands::highlightDialog()
{
    // Created on first use and kept for later calls, parented to the window.
    if (!m_highlightDlg)
        m_highlightDlg = new tw::coding::THighlightSettingsDlg(m_window);
    return m_highlightDlg;
}

void DocumentCommands::Settings2Click()
{
    tw::coding::THighlightSettingsDlg* dlg = highlightDialog();
    // New colours are taken only when execFor reports acceptance; the code colours are repainted
    // even after a cancel.
    if (dlg->execFor(m_doc->highlightColours()))
        m_doc->setHighlightColours(dlg->colours());
    m_doc->repaintCodeColours();
}

void DocumentCommands::projectOpened()
{
    // Restores the project's stored mode and makes the next find start from the top.
    SetCodeViewMode(m_session.project().options().codeview);
    m_newSearch = true;
}

// --- edit commands --------------------------------------------------------------------------

bool DocumentCommands::documentEditable() const
{
    // Editable needs the rich document view to be the one shown and not read-only; the plain memo
    // never counts.
    return m_view.documentArea()->currentWidget() == m_doc && !m_doc->isReadOnly();
}

EditContext DocumentCommands::editContext() const
{
    EditContext c;
    QTextEdit* editor = m_doc->editor();
    // Undo, redo and selection come from the rich editor only. While the plain memo is shown they
    // read as unavailable and empty.
    const bool rich = m_view.documentArea()->currentWidget() == m_doc;
    c.canUndo = rich && editor->document()->isUndoAvailable();
    c.canRedo = rich && editor->document()->isRedoAvailable();
    // Selection length in document positions: a selection from 12 to 20 gives 8.
    c.selectionLength = rich ? m_doc->selectionEnd() - m_doc->selectionStart() : 0;
    c.editable = documentEditable();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // Any format at all on the clipboard counts as pasteable data.
    c.clipboardHasData = data && !data->formats().isEmpty();
    c.richText = rich;
    c.documentVariable = false;
    if (m_session.isOpen())
        c.documentVariable = m_session.project().documentVariables().contains(m_view.TextList()->currentText());
    return c;
}

void DocumentCommands::updateEditStates()
{
    const EditCommandStates s = editCommandStates(editContext());
    // Items missing by name are skipped by the lookup.
    auto enable = [this](const char* name, bool on) {
        if (QAction* a = action(QLatin1String(name)))
            a->setEnabled(on);
    };
    enable("Undo1", s.undo);
    enable("Redo1", s.redo);
    enable("Cut1", s.cut);
    enable("Copy1", s.copy);
    enable("Paste1", s.paste);
    enable("SaveQuote1", s.saveQuote);
    enable("Replace1", s.replace);
    enable("SpellCheck1", s.spellCheck);
    enable("Import1", s.import);
    enable("Format1", s.format);
}

void DocumentCommands::Undo1Click()
{
    m_doc->editor()->undo();
    m_doc->RefreshMarks(true);
}

void DocumentCommands::Redo1Click()
{
    // The editor's redo is not called: only the margin is drawn again.
    m_doc->RefreshMarks(true);
}

void DocumentCommands::Cut1Click()
{
    // The edit counter grows by a tenth of the cut length; the text stays.
    const qsizetype length = m_doc->selectionEnd() - m_doc->selectionStart();
    // Only counted with a project open, using integer division: a 47-character selection adds 4.
    if (m_session.isOpen())
        m_session.project().options().indexUpdate += int(length / 10);
    m_doc->RefreshMarks(true);
}

void DocumentCommands::Copy1Click()
{
    // Copies from whichever view is shown, the plain memo or the rich editor.
    if (m_view.documentArea()->currentWidget() == m_view.plainMemo())
        m_view.plainMemo()->copy();
    else
        m_doc->editor()->copy();
    m_doc->RefreshMarks(true);
}

void DocumentCommands::Paste1Click()
{
    if (m_session.isOpen())
        m_session.project().options().indexUpdate += 1;
    m_doc->editor()->paste(); // a read-only editor takes nothing
    m_doc->RefreshMarks(true);
}

void DocumentCommands::SelectAll1Click()
{
    m_doc->editor()->selectAll();
}

void DocumentCommands::TabStops1Click()
{
    QTextEdit* editor = m_doc->editor();
    // Pixels per centimetre from the logical DPI. At 96 dpi that is 96/2.54 ≈ 37.8, so an 80-pixel
    // distance is offered as 2.12 cm.
    const double perCm = editor->logicalDpiX() / 2.54;
    bool ok = false;
    // Accepts 0.1 to 20 cm with two decimals. A cancel leaves the distance as it was, but the
    // margin is still redrawn.
    const double cm = QInputDialog::getDouble(m_window, tr("Tab stops"), tr("Distance between tab stops (cm):"),
        editor->tabStopDistance() / perCm, 0.1, 20.0, 2, &ok);
    if (ok)
        editor->setTabStopDistance(cm * perCm);
    m_doc->RefreshMarks(true);
}

void DocumentCommands::Export1Click()
{
    if (!m_session.isOpen())
        return;
    // The plain memo offers only text. The rich document offers RTF, text and HTML, and the chosen
    // filter string decides the format.
    const bool rich = m_view.documentArea()->currentWidget() == m_doc;
    const QString rtfFilter = tr("Rich Text Format (*.rtf)");
    const QString textFilter = tr("Text (*.txt)");
    const QString htmlFilter = tr("HTML (*.htm *.html)");
    QString chosen;
    const QString filters
        = rich ? QStringList { rtfFilter, textFilter, htmlFilter }.join(QStringLiteral(";;")) : textFilter;
    // The suggested file name is the current text variable's name.
    const QString path
        = QFileDialog::getSaveFileName(m_window, tr("Export"), m_view.TextList()->currentText(), filters, &chosen);
    if (path.isEmpty())
        return;
    QByteArray bytes;
    // Text export takes the model's plain text. RTF is used when the chosen filter is neither the
    // text nor the HTML one.
    if (!rich)
        bytes = m_view.plainMemo()->toPlainText().toUtf8();
    else if (chosen == textFilter)
        bytes = m_doc->model().text.toUtf8();
    else if (chosen == htmlFilter)
        bytes = m_doc->editor()->document()->toHtml().toUtf8();
    else
        bytes = m_doc->rtf();
    // writeOutputFileError returns an empty string on success, so a non-empty text is shown with
    // the path.
    if (const QString error = tw::text::writeOutputFileError(path, bytes); !error.isEmpty())
        MessageBox::warning(m_window, tr("The document could not be saved as %1: %2").arg(path, error));
}

void DocumentCommands::Print1Click()
{
    if (!m_session.isOpen())
        return;
    QPrinter printer;
    QPrintDialog dialog(&printer, m_window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // Prints whichever view is shown, with the printer set up in the dialog.
    if (m_view.documentArea()->currentWidget() == m_view.plainMemo())
        m_view.plainMemo()->print(&printer);
    else
        m_doc->editor()->print(&printer);
}

// --- find across cases ----------------------------------------------------------------------

TFindDialog* DocumentCommands::findDialog()
{
    // Created on first use; its find-next signal is connected only this once.
    if (!m_findDlg) {
        m_findDlg = new TFindDialog(m_window);
        connect(m_findDlg, &TFindDialog::findNextRequested, this, &DocumentCommands::FindDialogFind);
    }
    return m_findDlg;
}

void DocumentCommands::Find1Click()
{
    if (!m_session.isOpen())
        return;
    TFindDialog* dlg = findDialog();
    // Opening the dialog makes the next find start from the top of the shown document.
    m_newSearch = true;
    dlg->show();
    dlg->raise();
    dlg->activateWindow();
}

QString DocumentCommands::shownText() const
{
    QWidget* shown = m_view.documentArea()->currentWidget();
    // Uses the same choice of view as selectShownText, so found positions refer to the view that
    // is shown.
    if (shown == m_doc)
        return m_doc->model().text;
    if (shown == m_view.plainMemo())
        return m_view.plainMemo()->toPlainText();
    // Any other view gives empty text, so nothing can be found in it.
    return {};
}

void DocumentCommands::selectShownText(qsizetype start, qsizetype length)
{
    if (m_view.documentArea()->currentWidget() == m_view.plainMemo()) {
        QTextEdit* memo = m_view.plainMemo();
        QTextCursor c(memo->document());
        // In the plain memo the selection is made with a cursor: anchor at start, position at
        // start plus length.
        c.setPosition(int(start));
        c.setPosition(int(start + length), QTextCursor::KeepAnchor);
        memo->setTextCursor(c);
        memo->ensureCursorVisible();
        return;
    }
    // In the rich view positions go to the document view, and the margins are redrawn.
    m_doc->setSelection(start, start + length);
    m_doc->editor()->ensureCursorVisible();
    m_doc->RefreshMarks(true);
}

void DocumentCommands::FindDialogFind()
{
    if (!m_session.isOpen() || !m_findDlg)
        return;
    const QString text = m_findDlg->findText();
    if (text.isEmpty())
        return;
    // A changed search string counts as a new search even without reopening the dialog.
    if (text != m_lastSearch) {
        m_lastSearch = text;
        m_newSearch = true;
    }
    // The hit is selected with the expanded text's length, so the selection covers what was
    // actually searched for.
    const QString what = tw::coding::expandFindText(text);
    const tw::coding::FindOptions options = m_findDlg->options();
    const QString shown = shownText();
    qsizetype at = -1;
    if (m_newSearch) {
        // A new search starts at the beginning of the shown document.
        tw::coding::FindOptions forward = options;
        forward.up = false;
        at = tw::coding::findText(shown, what, 0, forward);
    } else {
        qsizetype start = 0, end = 0;
        if (m_view.documentArea()->currentWidget() == m_view.plainMemo()) {
            start = m_view.plainMemo()->textCursor().selectionStart();
            end = m_view.plainMemo()->textCursor().selectionEnd();
        } else {
            start = m_doc->selectionStart();
            end = m_doc->selectionEnd();
        }
        // A continued search goes up from the selection start or down from the selection end, so
        // the current hit is skipped. A hit selected at 10..15 searched downward resumes at 15.
        at = tw::coding::findText(shown, what, options.up ? start : end, options);
    }
    // Cleared before the result is known, so even after a miss the next call continues rather than
    // restarting.
    m_newSearch = false;
    if (at >= 0) {
        selectShownText(at, what.size());
        return;
    }
    // No hit in the shown text, so the search goes on into the other visible cases.
    searchOtherCases(what);
}

void DocumentCommands::searchOtherCases(const QString& what)
{
    const tw::coding::FindOptions options = m_findDlg->options();
    // Only the cases the case pane shows, in its order.
    const std::vector<int> cases = m_view.casePane()->visibleCases();
    const int current = m_session.project().table()->recNo();
    const auto it = std::find(cases.begin(), cases.end(), current);
    // If the current record is not among them, index is placed just outside the list in the search
    // direction: -1 downward, size upward. For cases {3,7,9} with current 7 the index is 1; with
    // current 9 searching down, 2+1 >= 3, so the end has been reached.
    const int index = it == cases.end() ? (options.up ? int(cases.size()) : -1) : int(it - cases.begin());
    const bool atEnd = options.up ? index <= 0 : index + 1 >= int(cases.size());
    if (atEnd) {
        MessageBox::information(m_window, tr("Search string not found!"));
        return;
    }
    // While another job runs, the search stops without a message.
    if (m_jobs.busy())
        return;
    // The worker captures a project pointer and copies of the cases, variable, text and options.
    const tw::store::Project* project = &m_session.project();
    const QString variable = m_view.TextList()->currentText();
    m_jobs.run(
        m_window, tr("Find"),
        [project, cases, index, variable, what, options](tw::Progress& progress) {
            return tw::coding::findInCases(*project, cases, index, variable, what, options, progress);
        },
        [this](tw::coding::FindHit hit) {
            // A stopped search shows nothing.
            if (hit.stopped)
                return;
            if (!hit.found()) {
                // The last case searched stays current.
                if (hit.lastVisited > 0)
                    m_view.casePane()->MoveToRecord(hit.lastVisited);
                MessageBox::information(m_window, tr("Search string not found!"));
                return;
            }
            // The hit's case is moved to first, and then the hit is selected in the shown text.
            m_view.casePane()->MoveToRecord(hit.caseNumber);
            selectShownText(hit.start, hit.length);
        });
}

// --- view options ---------------------------------------------------------------------------

void DocumentCommands::DraftMode1Click()
{
    // The item is checked here as well, in case the call did not come from the menu.
    action(QStringLiteral("DraftMode1"))->setChecked(true);
    m_doc->setPageMode(false);
}

void DocumentCommands::PageMode1Click()
{
    action(QStringLiteral("PageMode1"))->setChecked(true);
    m_doc->setPageMode(true);
}

void DocumentCommands::ViewRuler1Click()
{
    // Toggles from the view's state, not the item's, and sets the Document menu and code-bar
    // pop-up items alike, whichever was clicked.
    const bool on = !m_doc->rulerVisible();
    action(QStringLiteral("ViewRuler1"))->setChecked(on);
    action(QStringLiteral("BarViewRuler"))->setChecked(on);
    m_doc->setRulerVisible(on);
}

void DocumentCommands::ViewCodePanel1Click()
{
    // The code panel has no code-bar twin, so only its menu item is updated.
    const bool on = !m_doc->codePanelChecked();
    action(QStringLiteral("ViewCodePanel1"))->setChecked(on);
    m_doc->setCodePanelVisible(on);
}

void DocumentCommands::ViewLineNumbers1Click()
{
    const bool on = !m_doc->lineNumbersVisible();
    action(QStringLiteral("ViewLineNumbers1"))->setChecked(on);
    m_doc->setLineNumbersVisible(on);
}

void DocumentCommands::ViewCodingBar1Click()
{
    // The coding bar's state lives in the project view; both matching items follow it.
    const bool on = !m_view.codingBarChecked();
    action(QStringLiteral("ViewCodingBar1"))->setChecked(on);
    action(QStringLiteral("BarViewCodeBar"))->setChecked(on);
    m_view.setCodingBarChecked(on);
}

void DocumentCommands::ReadOnly1Click()
{
    // Kept in its own flag. ResetView may force it back on when the document cannot be edited.
    m_readOnlyChecked = !m_readOnlyChecked;
    action(QStringLiteral("ReadOnly1"))->setChecked(m_readOnlyChecked);
    m_doc->setReadOnly(m_readOnlyChecked);
    updateEditStates();
}

void DocumentCommands::ResetView()
{
    // Documents are editable only with rights position 4 and a variable that is not read-only;
    // opening a project sets position 4 to "0", so "Read Only" stays checked.
    bool editable = false;
    if (m_session.isOpen()) {
        const tw::store::VariableInfo* v
            = m_session.project().dictionary().FindVariable(m_view.TextList()->currentText());
        // Both conditions must hold: with rights position 4 granted and the variable's ReadOnly
        // equal to 0 the document is editable, and with either missing it is not.
        editable = m_session.project().right(4) && v && v->ReadOnly == 0;
    }
    // An editable document keeps the last Read Only choice; a non-editable one forces it on.
    if (!editable)
        m_readOnlyChecked = true;
    action(QStringLiteral("ReadOnly1"))->setChecked(m_readOnlyChecked);
    m_doc->setReadOnly(m_readOnlyChecked);
    // "View Code Panel" is offered for rich-text documents with rights position 5.
    const bool rich = m_view.documentArea()->currentWidget() == m_doc;
    // Hidden while the plain memo shows, with no project, or without rights position 5.
    action(QStringLiteral("ViewCodePanel1"))->setVisible(rich && m_session.isOpen() && m_session.project().right(5));
    updateEditStates();
}

// --- pop-up and keys ----------------------------------------------------------------------

void DocumentCommands::MemoPopup2Popup()
{
    const EditCommandStates s = editCommandStates(editContext());
    // Each pop-up item first takes its twin's visibility; pairs with a missing item are skipped.
    for (const auto& [item, twin] : popupTwins()) {
        QAction* a = action(QLatin1String(item));
        QAction* t = action(QLatin1String(twin));
        if (a && t)
            a->setVisible(t->isVisible());
    }
    // "Find similar" follows "Query by Example..." of the Analyze menu.
    bool queryByExample = false;
    // Matched by translated caption among all of the window's actions; if none is visible, "Find
    // similar" is hidden.
    for (QAction* a : m_window->findChildren<QAction*>())
        if (a->text() == tr("Query by Example...") && a->isVisible())
            queryByExample = true;
    action(QStringLiteral("PopupFindSimilar"))->setVisible(queryByExample);
    action(QStringLiteral("PopupCut"))->setEnabled(s.cut);
    action(QStringLiteral("PopupCopy"))->setEnabled(s.copy);
    action(QStringLiteral("PopupSaveQuote"))->setEnabled(s.saveQuote);
    for (const char* name : kPopupFormatting)
        action(QLatin1String(name))->setEnabled(s.format);
    action(QStringLiteral("PopupFindSimilar"))->setEnabled(s.findSimilar);
    QAction* codeAs = action(QStringLiteral("PopupCodeAs"));
    // The caption names the coding bar's current code in quotes, e.g. Code as "Theme".
    codeAs->setText(tr("Code as") + QStringLiteral(" \"") + m_view.codingBarCombo()->currentText() + u'"');
    // Coding, cutting, pasting, quotes, formatting and importing are not offered in this edition.
    for (const char* name : { "PopupCodeAs", "PopupCut", "PopupPaste", "PopupSaveQuote", "PopupImport" })
        action(QLatin1String(name))->setVisible(false);
    for (const char* name : kPopupFormatting)
        action(QLatin1String(name))->setVisible(false);
    // A separator shows only between visible items, never twice in a row.
    const QList<QAction*> items = m_memoPopup->actions();
    bool itemBefore = false;
    for (int i = 0; i < items.size(); ++i) {
        if (!items[i]->isSeparator()) {
            // itemBefore records whether a visible item has appeared since the last shown
            // separator.
            itemBefore = itemBefore || items[i]->isVisible();
            continue;
        }
        bool itemAfter = false;
        for (int j = i + 1; j < items.size() && !itemAfter; ++j)
            itemAfter = !items[j]->isSeparator() && items[j]->isVisible();
        // Example: hidden Cut, separator, Copy, separator, separator, Find. The first separator
        // hides (nothing visible before it), the second shows, and the third hides because showing
        // the second reset itemBefore.
        items[i]->setVisible(itemBefore && itemAfter);
        if (items[i]->isVisible())
            itemBefore = false;
    }
}

void DocumentCommands::RemoveAllPictures()
{
    // Does nothing without a project or while another job runs.
    if (!m_session.isOpen() || m_jobs.busy())
        return;
    if (MessageBox::question(m_window, tr("Are you sure you want to remove all graphics from all documents?"))
        != QMessageBox::Yes)
        return;
    // The job writes the case table: the window reads no case until it ends.
    m_view.setDocumentsLocked(true);
    tw::store::Project* project = &m_session.project();
    // run returns false when the job did not start; the lock is then lifted at once below.
    const bool started = m_jobs.run(
        m_window, tr("Removing pictures"),
        [project](tw::Progress& progress) { return tw::coding::removeAllPictures(*project, progress); },
        [this](tw::Result<tw::coding::PictureRemovalResult> r) {
            // The documents are unlocked first, on success and on failure alike.
            m_view.setDocumentsLocked(false);
            if (!r) {
                MessageBox::warning(m_window, r.message());
                // Emitted on failure as well, so listeners always hear when the removal ends.
                emit picturesRemoved();
                return;
            }
            // Each changed document is reported to the session by record number and field.
            for (const auto& [recno, field] : r->changedDocuments)
                m_session.notifyDocumentStored(recno, field);
            // The first case becomes current ("Pack datafile" has no effect in this edition).
            const std::vector<int> cases = m_view.casePane()->visibleCases();
            if (!cases.empty()) {
                m_view.casePane()->MoveToRecord(cases.front());
                m_view.showCase(cases.front());
            }
            // The message holds the summary, then one line per skipped read-only variable, then
            // the documents left as they were.
            QString text = r->summary();
            for (const QString& v : r->skippedVariables)
                text += QLatin1Char('\n')
                    + tr("The variable %1 is read-only: its documents were left as they are.").arg(v);
            if (!r->problems.isEmpty())
                text += QLatin1Char('\n') + tr("Left as they were:") + QLatin1Char('\n')
                    + r->problems.join(QLatin1Char('\n'));
            MessageBox::information(m_window, text);
            emit picturesRemoved();
        });
    // Without a started job no completion handler will run, so the lock must be lifted here.
    if (!started)
        m_view.setDocumentsLocked(false);
}
