/*
 * Shows a report in a rich-text editor and lets the user edit it, save it as RTF, print it or
 * preview it. The report text is held in a ReportBuilder (`m_builder`). Each Add or Append call,
 * and loadReport, passes the builder through RTF and replaces the editor's whole document with the
 * result. The page layout `m_page` is kept in points and converted from and to RTF twips, at 20
 * twips per point. When a settings file is given, the window position is restored on the first
 * activation and stored each time the window loses activation.
 */
#include "retrieval/windows/TReportDlg.h"

#include "platform/ini/IniFile.h"
#include "platform/rtf/RtfDisplay.h"
#include "platform/rtf/RtfReader.h"
#include "platform/text/OutputFile.h"
#include "widgets/DialogSettings.h"
#include "widgets/MessageBox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

using tw::ui::MessageBox;

namespace tw::retrieval {

namespace {

// A toolbar icon drawn from a glyph, so the buttons keep a face when their captions are blank.
QIcon glyphIcon(const QString& glyph, bool bold = false, bool italic = false, bool underline = false)
{
    // Draws the glyph at 14 pixels, centred on a transparent 20×20 pixmap, with the requested
    // bold, italic and underline styles.
    QPixmap pm(20, 20);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    QFont f;
    f.setPixelSize(14);
    f.setBold(bold);
    f.setItalic(italic);
    f.setUnderline(underline);
    p.setFont(f);
    p.drawText(pm.rect(), Qt::AlignCenter, glyph);
    return QIcon(pm);
}

// Divides every twips value by 20 to get points; for example 12240×15840 twips gives a 612×792
// point page, and a 720-twip margin gives 36 points. The orientation is always portrait.
QPageLayout layoutFor(int widthTwips, int heightTwips, int left, int right, int top, int bottom)
{
    const QPageSize size(QSizeF(widthTwips / 20.0, heightTwips / 20.0), QPageSize::Point);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(left / 20.0, top / 20.0, right / 20.0, bottom / 20.0),
        QPageLayout::Point);
}

} // namespace

// The editor has to exist before createMenus and createToolBars, because their actions connect to
// `m_editor`. The toolbars sit under the menu bar, and the editor takes all the remaining height
// (stretch 1).
TReportDlg::TReportDlg(const QString& programSettingsFile, QWidget* parent)
    : QDialog(parent)
    , m_settingsFile(programSettingsFile)
{
    setObjectName(QStringLiteral("ReportDlg"));
    setWindowTitle(tr("Report"));
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    resize(720, 600);
    auto* layout = new QVBoxLayout(this);
    m_menuBar = new QMenuBar(this);
    layout->setMenuBar(m_menuBar);
    m_editor = new QTextEdit(this);
    m_editor->setObjectName(QStringLiteral("RtfMemo"));
    m_editor->setAcceptRichText(true);
    createMenus();
    createToolBars();
    for (QToolBar* t : m_toolBars)
        layout->addWidget(t);
    layout->addWidget(m_editor, 1);
    // Starts from the page size and margins that the builder holds before any text is added.
    m_page = layoutFor(m_builder.pageWidth(), m_builder.pageHeight(), m_builder.marginLeft(), m_builder.marginRight(),
        m_builder.marginTop(), m_builder.marginBottom());
    // The default font is a property of the editor's current QTextDocument, so a document swapped
    // in later by replaceDocument does not inherit it.
    m_editor->document()->setDefaultFont(QFont(QStringLiteral("arial"), 9));
}

TReportDlg::~TReportDlg() = default;

void TReportDlg::createMenus()
{
    QMenu* file = m_menuBar->addMenu(tr("&File"));
    // An empty key sequence leaves the action without a shortcut; the action is returned so the
    // caller can keep it, as with `m_printerSetupAction`.
    const auto add = [this](QMenu* menu, const QString& text, const QKeySequence& key, auto slot) {
        QAction* a = menu->addAction(text);
        if (!key.isEmpty())
            a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add(file, tr("&New"), QKeySequence(QStringLiteral("Ctrl+N")), &TReportDlg::New1Click);
    add(file, tr("&Open..."), QKeySequence(QStringLiteral("Ctrl+O")), &TReportDlg::Open1Click);
    add(file, tr("&Save"), QKeySequence(QStringLiteral("Ctrl+S")), &TReportDlg::Save1Click);
    add(file, tr("&Save as..."), QKeySequence(), &TReportDlg::SaveAs1Click);
    // Not connected here; it is hidden again on every showing and every activation (see showEvent
    // and restorePosition).
    m_appendAction = file->addAction(tr("Append to report"));
    m_appendAction->setVisible(false);
    add(file, tr("Page setup..."), QKeySequence(), &TReportDlg::PageSetup1Click);
    // Opens the same page-setup dialog as "Page setup...", and is hidden.
    m_printerSetupAction = add(file, tr("Printer setup..."), QKeySequence(), &TReportDlg::PageSetup1Click);
    m_printerSetupAction->setVisible(false);
    add(file, tr("&Print"), QKeySequence(QStringLiteral("Ctrl+P")), &TReportDlg::Print1Click);
    add(file, tr("Print pre&view..."), QKeySequence(), &TReportDlg::PrintPreview1Click);
    file->addSeparator();
    QAction* close = file->addAction(tr("&Close"));
    close->setShortcut(QKeySequence(QStringLiteral("Ctrl+Q")));
    connect(close, &QAction::triggered, this, &QDialog::accept);

    QMenu* edit = m_menuBar->addMenu(tr("&Edit"));
    QAction* cut = edit->addAction(tr("&Cut"));
    cut->setShortcut(QKeySequence(QStringLiteral("Ctrl+X")));
    connect(cut, &QAction::triggered, m_editor, &QTextEdit::cut);
    QAction* copy = edit->addAction(tr("C&opy"));
    copy->setShortcut(QKeySequence(QStringLiteral("Ctrl+C")));
    connect(copy, &QAction::triggered, m_editor, &QTextEdit::copy);
    QAction* paste = edit->addAction(tr("&Paste"));
    paste->setShortcut(QKeySequence(QStringLiteral("Ctrl+V")));
    connect(paste, &QAction::triggered, m_editor, &QTextEdit::paste);
    QAction* erase = edit->addAction(tr("&Erase"));
    erase->setShortcut(QKeySequence(Qt::Key_Delete));
    // Removes only the selected text; with no selection the cursor stays as it is and nothing is
    // deleted.
    connect(erase, &QAction::triggered, this, [this] { m_editor->textCursor().removeSelectedText(); });
    QAction* all = edit->addAction(tr("Select &All"));
    all->setShortcut(QKeySequence(QStringLiteral("Ctrl+A")));
    connect(all, &QAction::triggered, m_editor, &QTextEdit::selectAll);
    // Limits these editing shortcuts to when focus is inside this dialog, so the same keys
    // elsewhere in the program are not taken over.
    for (QAction* a : { cut, copy, paste, erase, all })
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);

    QMenu* search = m_menuBar->addMenu(tr("&Search"));
    add(search, tr("&Find..."), QKeySequence(QStringLiteral("Ctrl+F")), &TReportDlg::Find1Click);
    add(search, tr("&Replace..."), QKeySequence(QStringLiteral("Ctrl+R")), &TReportDlg::Replace1Click);
}

void TReportDlg::createToolBars()
{
    auto* format = new QToolBar(tr("Format"), this);
    // Each button builds a format holding only the one property it toggles and merges it into the
    // selection, so other character properties stay untouched. The new value is the opposite of
    // the format at the cursor.
    const auto charAction = [&](const QString& name, const QIcon& icon, auto apply) {
        QAction* a = format->addAction(icon, name);
        a->setToolTip(name);
        connect(a, &QAction::triggered, this, [this, apply] {
            QTextCharFormat f;
            apply(f, m_editor->textCursor().charFormat());
            m_editor->mergeCurrentCharFormat(f);
        });
    };
    charAction(tr("Bold"), glyphIcon(QStringLiteral("B"), true), [](QTextCharFormat& f, const QTextCharFormat& cur) {
        // Any weight of at least bold becomes normal; anything lighter becomes bold.
        f.setFontWeight(cur.fontWeight() >= QFont::Bold ? QFont::Normal : QFont::Bold);
    });
    charAction(tr("Italic"), glyphIcon(QStringLiteral("I"), false, true),
        [](QTextCharFormat& f, const QTextCharFormat& cur) { f.setFontItalic(!cur.fontItalic()); });
    charAction(tr("Underline"), glyphIcon(QStringLiteral("U"), false, false, true),
        [](QTextCharFormat& f, const QTextCharFormat& cur) { f.setFontUnderline(!cur.fontUnderline()); });
    charAction(tr("Strike out"), glyphIcon(QStringLiteral("S")),
        [](QTextCharFormat& f, const QTextCharFormat& cur) { f.setFontStrikeOut(!cur.fontStrikeOut()); });
    charAction(
        tr("Subscript"), glyphIcon(QStringLiteral("x\u2082")), [](QTextCharFormat& f, const QTextCharFormat& cur) {
            // Subscript returns to normal; any other alignment, superscript included, becomes
            // subscript.
            f.setVerticalAlignment(cur.verticalAlignment() == QTextCharFormat::AlignSubScript
                    ? QTextCharFormat::AlignNormal
                    : QTextCharFormat::AlignSubScript);
        });
    format->addSeparator();
    const auto alignAction = [&](const QString& name, const QString& glyph, Qt::Alignment a) {
        QAction* act = format->addAction(glyphIcon(glyph), name);
        act->setToolTip(name);
        // Applies to every paragraph that the current selection touches.
        connect(act, &QAction::triggered, this, [this, a] { m_editor->setAlignment(a); });
    };
    alignAction(tr("Align left"), QStringLiteral("\u2190"), Qt::AlignLeft);
    alignAction(tr("Centre"), QStringLiteral("\u2194"), Qt::AlignHCenter);
    alignAction(tr("Align right"), QStringLiteral("\u2192"), Qt::AlignRight);
    alignAction(tr("Justify"), QStringLiteral("\u2261"), Qt::AlignJustify);
    format->addSeparator();
    const auto command = [&](const QString& name, const QString& glyph, auto slot) {
        QAction* a = format->addAction(glyphIcon(glyph), name);
        a->setToolTip(name);
        connect(a, &QAction::triggered, this, slot);
    };
    command(tr("Open"), QStringLiteral("\u21E7"), &TReportDlg::Open1Click);
    command(tr("Save"), QStringLiteral("\u21E9"), &TReportDlg::Save1Click);
    command(tr("Print"), QStringLiteral("P"), &TReportDlg::Print1Click);
    command(tr("Find"), QStringLiteral("?"), &TReportDlg::Find1Click);
    QAction* undo = format->addAction(glyphIcon(QStringLiteral("\u21B6")), tr("Undo"));
    connect(undo, &QAction::triggered, m_editor, &QTextEdit::undo);
    QAction* closeBtn = format->addAction(glyphIcon(QStringLiteral("\u2715")), tr("Close"));
    connect(closeBtn, &QAction::triggered, this, &QDialog::accept);
    // Icon-only style together with the glyph icons keeps the buttons recognisable after
    // ClearButtons blanks their texts.
    format->setToolButtonStyle(Qt::ToolButtonIconOnly);
    m_toolBars << format;
}

// Sets the text of every non-separator toolbar action to a single space. Menu entries keep their
// captions, and tooltips that were set explicitly are kept.
void TReportDlg::ClearButtons()
{
    for (QToolBar* t : m_toolBars)
        for (QAction* a : t->actions())
            if (!a->isSeparator())
                a->setText(QStringLiteral(" "));
}

// Unlike the constructor, this keeps the builder's page size but sets every margin to 720 twips,
// which is 36 points or half an inch.
void TReportDlg::ClearText()
{
    m_builder.ClearText();
    m_page = layoutFor(m_builder.pageWidth(), m_builder.pageHeight(), 720, 720, 720, 720);
    refreshFromBuilder();
}

void TReportDlg::AddTitle(const QString& text)
{
    // Each call re-serialises and reloads the whole report, so edits typed into the editor since
    // the last rebuild are replaced by the builder's text.
    m_builder.AddTitle(text);
    refreshFromBuilder();
}

void TReportDlg::AddText(const QString& text, int leftIndent)
{
    m_builder.AddText(text, leftIndent);
    refreshFromBuilder();
}

void TReportDlg::AddItalicText(const QString& text, int leftIndent)
{
    m_builder.AddItalicText(text, leftIndent);
    refreshFromBuilder();
}

void TReportDlg::AppendText(const QString& text, int kind)
{
    m_builder.AppendText(text, kind);
    refreshFromBuilder();
}

// Takes a copy of the builder, so later changes to the caller's builder do not reach this window.
// Its page size and margins become the print layout.
void TReportDlg::loadReport(const tw::rtf::ReportBuilder& builder)
{
    m_builder = builder;
    m_page = layoutFor(builder.pageWidth(), builder.pageHeight(), builder.marginLeft(), builder.marginRight(),
        builder.marginTop(), builder.marginBottom());
    refreshFromBuilder();
}

// Passes the builder's RTF through the reader and the display builder, so the editor shows the
// report exactly as its RTF reads back. The cursor then moves to the start.
void TReportDlg::refreshFromBuilder()
{
    const tw::rtf::ReadResult r = tw::rtf::readRtf(m_builder.toRtf());
    tw::rtf::DisplayDocument d = tw::rtf::buildTextDocument(r.document);
    replaceDocument(d.document.release());
    m_editor->moveCursor(QTextCursor::Start);
}

// The QPointer becomes null if the old document is already gone. Only a document parented to the
// editor by an earlier call is deleted, and the delete is deferred so that events still queued for
// it are handled first.
void TReportDlg::replaceDocument(QTextDocument* document)
{
    // The editor deletes the document it made itself; one of ours is deleted here.
    QPointer<QTextDocument> old = m_editor->document();
    document->setParent(m_editor);
    m_editor->setDocument(document);
    if (old && old != document && old->parent() == m_editor)
        old->deleteLater();
}

tw::rtf::RtfPage TReportDlg::rtfPage() const
{
    tw::rtf::RtfPage p;
    const QSizeF size = m_page.pageSize().size(QPageSize::Point);
    const QMarginsF m = m_page.margins(QPageLayout::Point);
    p.widthTwips = int(size.width() * 20);
    p.heightTwips = int(size.height() * 20);
    p.left = int(m.left() * 20);
    p.right = int(m.right() * 20);
    p.top = int(m.top() * 20);
    p.bottom = int(m.bottom() * 20);
    return p;
}

// Serialises what the editor currently shows, user edits included, not the builder's content.
QByteArray TReportDlg::rtf() const
{
    return tw::rtf::textDocumentToRtf(*m_editor->document(), rtfPage());
}

// Returns an empty string on success, otherwise a message. At most 512 MiB is read. The file name
// is remembered only after the RTF was read successfully.
QString TReportDlg::openFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return tr("Cannot open %1: %2").arg(path, f.errorString());
    const QByteArray bytes = f.read(512 * 1024 * 1024);
    const tw::rtf::ReadResult r = tw::rtf::readRtf(bytes);
    if (!r.ok())
        return r.error;
    tw::rtf::DisplayDocument d = tw::rtf::buildTextDocument(r.document);
    replaceDocument(d.document.release());
    m_fileName = path;
    return QString();
}

// As with openFile, an empty string means success, and only then does the path become the file
// used by Save.
QString TReportDlg::saveFile(const QString& path)
{
    if (const tw::Status s = tw::text::writeOutputFile(path, rtf()); !s)
        return s.message();
    m_fileName = path;
    return QString();
}

void TReportDlg::applyPage(QPrinter& printer) const
{
    printer.setPageLayout(m_page);
}

// Prints the current editor content to a PDF using the page layout, and reports success when the
// file exists after printing.
QString TReportDlg::printToFile(const QString& pdfPath)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdfPath);
    applyPage(printer);
    m_editor->document()->print(&printer);
    return QFile::exists(pdfPath) ? QString() : tr("Cannot write %1").arg(pdfPath);
}

// Forgetting the file name makes the next Save ask for one.
void TReportDlg::New1Click()
{
    ClearText();
    m_fileName.clear();
}

void TReportDlg::Open1Click()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Open"), QString(), tr("Rich text (*.rtf);;All (*)"));
    if (path.isEmpty())
        return;
    const QString e = openFile(path);
    if (!e.isEmpty())
        MessageBox::warning(this, e);
}

void TReportDlg::Save1Click()
{
    if (m_fileName.isEmpty()) {
        SaveAs1Click();
        return;
    }
    const QString e = saveFile(m_fileName);
    if (!e.isEmpty())
        MessageBox::warning(this, e);
}

// A cancelled dialog does nothing. The extension is checked without regard to case: "a.RTF" is
// kept as it is, while "a" becomes "a.rtf".
void TReportDlg::SaveAs1Click()
{
    QString path = QFileDialog::getSaveFileName(this, tr("Save as"), m_fileName, tr("Rich text (*.rtf)"));
    if (path.isEmpty())
        return;
    if (!path.endsWith(QLatin1String(".rtf"), Qt::CaseInsensitive))
        path += QLatin1String(".rtf");
    const QString e = saveFile(path);
    if (!e.isEmpty())
        MessageBox::warning(this, e);
}

// The dialog starts from the current layout, and the result is stored only when it is accepted.
void TReportDlg::PageSetup1Click()
{
    QPrinter printer(QPrinter::HighResolution);
    applyPage(printer);
    QPageSetupDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        m_page = printer.pageLayout();
}

// Printing starts from the stored layout; changes made in the print dialog apply to this print
// only and are not stored.
void TReportDlg::Print1Click()
{
    QPrinter printer(QPrinter::HighResolution);
    applyPage(printer);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        m_editor->document()->print(&printer);
}

// The preview calls paintRequested every time it needs pages, and each time the current document
// is printed into its printer.
void TReportDlg::PrintPreview1Click()
{
    QPrinter printer(QPrinter::HighResolution);
    applyPage(printer);
    QPrintPreviewDialog preview(&printer, this);
    connect(
        &preview, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* p) { m_editor->document()->print(p); });
    preview.exec();
}

// Searches forward from the cursor. On a miss it moves the cursor to the start and searches once
// more, so the search wraps around; false means the text does not occur at all.
bool TReportDlg::findNext(const QString& text, QTextDocument::FindFlags flags)
{
    if (text.isEmpty())
        return false;
    if (m_editor->find(text, flags))
        return true;
    QTextCursor c = m_editor->textCursor();
    c.movePosition(QTextCursor::Start);
    m_editor->setTextCursor(c);
    return m_editor->find(text, flags);
}

// All replacements form one edit block, so a single undo reverts them. Each search resumes after
// the inserted text; replacing "a" with "aa" in "aa" therefore gives "aaaa" and a count of 2
// rather than looping.
int TReportDlg::replaceAll(const QString& text, const QString& replacement, QTextDocument::FindFlags flags)
{
    if (text.isEmpty())
        return 0;
    QTextDocument* doc = m_editor->document();
    QTextCursor edit(doc);
    edit.beginEditBlock();
    int count = 0;
    QTextCursor found = doc->find(text, 0, flags);
    while (!found.isNull()) {
        found.insertText(replacement);
        ++count;
        found = doc->find(text, found.position(), flags);
    }
    edit.endEditBlock();
    return count;
}

void TReportDlg::Find1Click()
{
    showFindDialog(false);
}

void TReportDlg::Replace1Click()
{
    showFindDialog(true);
}

// The lambdas capture the local widgets by reference, which holds because exec blocks until the
// dialog closes. The "Find what" field starts with the current selection.
void TReportDlg::showFindDialog(bool replace)
{
    QDialog dialog(this);
    dialog.setWindowTitle(replace ? tr("Replace") : tr("Find"));
    auto* form = new QFormLayout(&dialog);
    auto* what = new QLineEdit(&dialog);
    what->setText(m_editor->textCursor().selectedText());
    form->addRow(tr("Find what:"), what);
    // Created in both modes so the replace handlers can always refer to it; in find mode it is
    // only hidden.
    auto* with = new QLineEdit(&dialog);
    if (replace)
        form->addRow(tr("Replace with:"), with);
    else
        with->hide();
    auto* matchCase = new QCheckBox(tr("Match case"), &dialog);
    auto* wholeWords = new QCheckBox(tr("Whole words only"), &dialog);
    form->addRow(matchCase);
    form->addRow(wholeWords);
    auto* box = new QDialogButtonBox(&dialog);
    QPushButton* next = box->addButton(tr("Find next"), QDialogButtonBox::ActionRole);
    QPushButton* one = replace ? box->addButton(tr("Replace"), QDialogButtonBox::ActionRole) : nullptr;
    QPushButton* all = replace ? box->addButton(tr("Replace all"), QDialogButtonBox::ActionRole) : nullptr;
    box->addButton(QDialogButtonBox::Close);
    form->addRow(box);
    const auto flags = [&] {
        QTextDocument::FindFlags f;
        if (matchCase->isChecked())
            f |= QTextDocument::FindCaseSensitively;
        if (wholeWords->isChecked())
            f |= QTextDocument::FindWholeWords;
        return f;
    };
    // The Close button's rejected signal closes the dialog.
    connect(box, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    connect(next, &QPushButton::clicked, &dialog, [&] {
        if (!findNext(what->text(), flags()))
            MessageBox::information(&dialog, tr("\"%1\" not found").arg(what->text()));
    });
    if (one)
        connect(one, &QPushButton::clicked, &dialog, [&] {
            // Replaces the selection only if it equals the search text, matching case when "Match
            // case" is checked, then moves to the next match. A first click with no matching
            // selection therefore only finds the next match.
            QTextCursor c = m_editor->textCursor();
            const Qt::CaseSensitivity cs = matchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
            if (c.hasSelection() && c.selectedText().compare(what->text(), cs) == 0)
                c.insertText(with->text());
            findNext(what->text(), flags());
        });
    if (all)
        connect(all, &QPushButton::clicked, &dialog, [&] {
            const int n = replaceAll(what->text(), with->text(), flags());
            MessageBox::information(&dialog, tr("%1 replaced").arg(n));
        });
    dialog.exec();
}

void TReportDlg::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    m_appendAction->setVisible(false);
}

// Does nothing without a settings file. Gaining activation restores the position; losing it stores
// the position.
void TReportDlg::changeEvent(QEvent* event)
{
    QDialog::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || m_settingsFile.isEmpty())
        return;
    if (isActiveWindow())
        restorePosition();
    else
        storePosition();
}

// `m_restored` makes the restore happen on the first activation only, so later activations do not
// undo moves made by the user.
void TReportDlg::restorePosition()
{
    m_appendAction->setVisible(false);
    if (m_restored)
        return;
    m_restored = true;
    tw::ui::RestoreDialogSettings(this, tw::ini::IniFile(m_settingsFile));
}

void TReportDlg::storePosition()
{
    // The result of saving the settings file is discarded, so a failed write goes unreported.
    tw::ini::IniFile ini(m_settingsFile);
    tw::ui::SaveDialogSettings(this, ini);
    (void)ini.save();
}

} // namespace tw::retrieval
