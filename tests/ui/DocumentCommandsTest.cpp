/*
 * Tests the document editor's commands. A table-driven case checks the pure enable-state function
 * on its own. A fixture builds a three-case project, opens it in a main window and drives the menu
 * items, pop-up menu, find dialog, highlight dialog, picture removal, document tabs, view toggles
 * and language switch through their slots and actions. Each fixture test gets a new main window
 * and a new temporary configuration folder, so stored choices such as the code view mode or the
 * index counter do not carry over. Actions are looked up by object name through item().
 */
#include "StoreFixtures.h"

#include "coding/windows/CodingMargin.h"
#include "coding/windows/DocumentView.h"
#include "coding/windows/THighlightSettingsDlg.h"
#include "platform/dbf/DbfTable.h"
#include "platform/rtf/RtfReader.h"
#include "store/windows/CasePane.h"
#include "ui/DocumentCommands.h"
#include "ui/DocumentTabs.h"
#include "ui/TFindDialog.h"
#include "ui/TMain.h"
#include "widgets/JobRunner.h"
#include "widgets/Language.h"
#include "widgets/Prompts.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

using tw::ui::ScriptedPrompts;

// Each row pairs an EditContext with the exact EditCommandStates expected. Fields left out of the
// designated initialisers keep the struct's defaults, so a row also asserts that every command it
// does not name is off.
TEST(EditCommandStates, FollowSelectionEditabilityUndoStackAndClipboard)
{
    struct Case {
        EditContext in;
        EditCommandStates want;
    } cases[] = {
        // Read-only, nothing selected: nothing but what the undo stack allows.
        { {}, {} },
        { { .canUndo = true }, { .undo = true } },
        { { .canRedo = true }, { .redo = true } },
        // A selection in a read-only document: copy (and the quote that follows it), find similar.
        { { .selectionLength = 25 }, { .copy = true, .saveQuote = true, .findSimilar = true } },
        // ... not in an image or memo variable for "Find similar".
        { { .selectionLength = 3, .documentVariable = false }, { .copy = true, .saveQuote = true } },
        // Editable: cut needs a selection, paste a filled clipboard.
        { { .selectionLength = 1, .editable = true },
            { .cut = true,
                .copy = true,
                .saveQuote = true,
                .replace = true,
                .spellCheck = true,
                .import = true,
                .format = true,
                .findSimilar = true } },
        { { .editable = true, .clipboardHasData = true },
            { .paste = true, .replace = true, .spellCheck = true, .import = true, .format = true } },
        { { .clipboardHasData = true }, {} },
        // A plain memo has no formatting.
        { { .editable = true, .richText = false }, { .replace = true, .spellCheck = true, .import = true } },
    };
    int row = 0;
    for (const Case& c : cases)
        EXPECT_EQ(editCommandStates(c.in), c.want) << "row " << row++;
}

namespace {

// A 1 x 1 picture.
const QByteArray kPng = "{\\pict\\pngblip\\picw1\\pich1 "
                        "89504e470d0a1a0a0000000d4948445200000001000000010802000000907753de0000"
                        "000c49444154789c63f8cfc0000003010100c9fe92ef0000000049454e44ae426082}";
// Used as the name of a bookmark in case 2's text, followed by the byte \xA6; the same name with
// that byte is passed to bookmarkText after the pictures are removed.
const QByteArray kTax = "Tax:45000&Ann%TTTTTTTTTTTT";

class DocumentCommandsTest : public ::testing::Test {
protected:
    tw::ui::ScriptedPrompts prompts; // message boxes and file questions answered in advance
    // The XDG folders are pointed into the temporary directory before TMain is created, so
    // anything it reads or writes through those paths stays in the test's own folder.
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qputenv("XDG_DATA_HOME", config.path().toUtf8());
        twtest::ProjectSpec s;
        // Three variables: NAME, the rich-text document TEXT1 and the memo NOTE. Later tests read
        // TEXT1 through the table and show NOTE through the plain memo tab.
        s.fields = "NAME,C,20,0;TEXT1,BINARY,4,0;NOTE,M,4,0;";
        // Case 1 has more than 25 characters and no "power". Case 2 has "Power", a tab, and a
        // picture inside a bookmark that runs from "in " to " the". Case 3 has "power" at offset
        // 10 of "Peace and power.". Only case 1 fills NOTE.
        s.rows = {
            { "Ann", QByteArray("{\\rtf1\\ansi First words of the first case, twenty-five and more.\\par}"),
                QString("plain memo") },
            { "Bob",
                "{\\rtf1\\ansi Power\\tab and conflict {\\*\\bkmkstart " + kTax + "\xA6}in " + kPng
                    + " the{\\*\\bkmkend " + kTax + "\xA6} second case.\\par}",
                QVariant() },
            { "Cy", QByteArray("{\\rtf1\\ansi Peace and power.\\par}"), QVariant() },
        };
        // Codeview=3 is the stored mode that TheStoredModeIsApplied... expects to find applied
        // when the project opens.
        s.wpj = "[OPTIONS]\r\nCodeview=3\r\nLast doc=TEXT1\r\n[CODES]\r\nPolitics\r\n\\Tax\t\t\t\t255\tF\r\n";
        fx = twtest::makeProject(s);
        // A fatal failure in SetUp makes gtest skip the test body, so later tests never run
        // against a missing project.
        ASSERT_TRUE(fx);
        w = std::make_unique<TMain>();
        w->resize(1000, 700);
        w->show();
        w->OpenTheFile(fx->wpj);
        w->jobs().wait(); // the case list is built as a job
        // If the project fails to open, the messages the scripted prompts answered are streamed
        // into the failure.
        ASSERT_TRUE(w->project().isOpen()) << prompts.shown().join("|").toStdString();
        c = w->documentCommands();
        doc = w->documentView();
    }
    // The main window is destroyed here, while the scripted prompts and the temporary folders are
    // still alive.
    void TearDown() override { w.reset(); }
    // A name that matches no action records a non-fatal failure carrying that name, and the null
    // pointer is returned to the caller.
    QAction* item(const char* name) const
    {
        QAction* a = c->action(QLatin1String(name));
        EXPECT_TRUE(a) << name;
        return a;
    }
    // The current case is the table's record number, starting at 1 for the first case.
    int currentCase() const { return w->project().table()->recNo(); }

    QTemporaryDir config;
    std::unique_ptr<twtest::FixtureProject> fx;
    std::unique_ptr<TMain> w;
    DocumentCommands* c = nullptr;
    tw::coding::DocumentView* doc = nullptr;
};

} // namespace

TEST_F(DocumentCommandsTest, DocumentMenuHoldsTheEditorCommandsWithTheirKeys)
{
    // Separators are skipped and order is kept, so the comparison checks both the order and the
    // number of items.
    QStringList texts;
    for (QAction* a : w->documentMenu()->actions())
        if (!a->isSeparator())
            texts << a->text();
    EXPECT_EQ(texts,
        (QStringList { "Undo", "Redo", "Cut", "Copy", "Paste", "Save Quote", "Select All", "Find...", "Replace...",
            "Document File", "Format", "Spell Check Document...", "Spell Check Setting...", "Coded text", "Text View",
            "View Tool Bar", "View Coding Bar", "View Ruler", "View Code Panel", "View Line Numbers", "Read Only" }));
    // The menu and its Select All and Read Only items are hidden, yet Read Only stays checked and
    // the memo really is read-only.
    EXPECT_FALSE(w->documentMenu()->menuAction()->isVisible());
    EXPECT_FALSE(item("SelectAll1")->isVisible());
    EXPECT_FALSE(item("ReadOnly1")->isVisible());
    EXPECT_TRUE(item("ReadOnly1")->isChecked());
    EXPECT_TRUE(w->TheMemo()->isReadOnly());
    EXPECT_EQ(item("Undo1")->shortcut(), QKeySequence("Ctrl+Z"));
    EXPECT_EQ(item("Paste1")->shortcut(), QKeySequence("Ctrl+P"));
    EXPECT_EQ(item("Find1")->shortcut(), QKeySequence("Ctrl+F"));
    EXPECT_TRUE(item("DraftMode1")->isChecked());
    EXPECT_TRUE(item("ViewCodePanel1")->isChecked());
    // Separators are written as "-" so the comparison also checks where the separator sits, just
    // before Settings....
    QStringList modes;
    for (QAction* a : c->codedTextMenu()->actions())
        modes << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(modes,
        (QStringList {
            "Normal", "Highlight", "Dim text", "Hide text", "Mask text", "Code colors", "-", "Settings..." }));
    // The keys work although this edition hides the menu.
    w->activateWindow();
    // The key click reaches the Ctrl+F action only once the window is active and the memo has
    // focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    w->TheMemo()->setFocus();
    QTest::keyClick(w->TheMemo(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_TRUE(c->findDialog()->isVisible());
    c->findDialog()->hide();
    // Documents are read-only: the commands that would change them are disabled.
    EXPECT_FALSE(item("Cut1")->isEnabled());
    EXPECT_FALSE(item("Paste1")->isEnabled());
    EXPECT_FALSE(item("Format1")->isEnabled());
}

TEST_F(DocumentCommandsTest, TheStoredModeIsAppliedAndBothGroupsFollowEveryChoice)
{
    // "Codeview=3" in the project settings file.
    EXPECT_EQ(c->codeViewMode(), 3);
    EXPECT_EQ(doc->codeViewMode(), 3);
    EXPECT_TRUE(item("CodeView3")->isChecked());
    EXPECT_TRUE(item("CodeViewP3")->isChecked());

    // Choosing through the pop-up group (CodeViewP*) must also check the matching Document-menu
    // item (CodeView*) and write the mode into the project options.
    c->AdjustCodeView(item("CodeViewP5"));
    EXPECT_EQ(doc->codeViewMode(), 5);
    // For each of the six modes, 0 to 5, only mode 5 is checked in either group.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(c->action(QStringLiteral("CodeView%1").arg(i))->isChecked(), i == 5) << i;
        EXPECT_EQ(c->action(QStringLiteral("CodeViewP%1").arg(i))->isChecked(), i == 5) << i;
    }
    EXPECT_EQ(w->project().options().codeview, 5);
    // Triggering a menu item works the other way round: the pop-up twin follows.
    item("CodeView1")->trigger();
    EXPECT_EQ(doc->codeViewMode(), 1);
    EXPECT_TRUE(item("CodeViewP1")->isChecked());
}

TEST_F(DocumentCommandsTest, HighlightSettingsGiveTheHighlightModeItsColours)
{
    tw::coding::THighlightSettingsDlg* dlg = c->highlightDialog();
    EXPECT_EQ(dlg->windowTitle(), "Hilghlight Settings");
    // The dialog's starting state: font "Black", and a background that matches no named entry,
    // shown as "Custom ...".
    EXPECT_EQ(dlg->fontColour()->currentText(), "Black");
    EXPECT_EQ(dlg->backgroundColour()->currentText(), "Custom ...");
    EXPECT_EQ(dlg->backgroundColour()->selectedColour(), 0x0080FFFF);
    dlg->show();
    QApplication::processEvents();
    // The font combo must start 5 pixels past the label. right() is the label's last pixel column,
    // so right() + 1 is the first free column.
    EXPECT_EQ(dlg->fontColour()->x(), dlg->fontLabel()->geometry().right() + 1 + 5);
    dlg->hide();

    // Mode 1 is the Highlight entry, the mode whose colours the dialog sets.
    c->SetCodeViewMode(1);
    // Settings2Click does not return until the dialog closes, so the choices are made from a
    // zero-delay timer that fires inside its event loop. OKBtnClick ends the loop.
    QTimer::singleShot(0, dlg, [dlg] {
        dlg->fontColour()->setSelectedColour(0xFFFFFF);
        dlg->backgroundColour()->setSelectedColour(0x800000);
        dlg->OKBtnClick();
    });
    c->Settings2Click();
    // The chosen pair reaches the document view. The background combo now shows the named entry
    // "Navy" for 0x800000 instead of "Custom ...".
    EXPECT_EQ(doc->highlightColours(), (tw::coding::HighlightColours { 0xFFFFFF, 0x800000 }));
    EXPECT_EQ(dlg->backgroundColour()->currentText(), "Navy");
}

TEST_F(DocumentCommandsTest, CutCountsTheSelectionPasteCountsOneAndNeitherChangesTheText)
{
    const QString before = w->TheMemo()->toPlainText();
    // indexUpdate counts edits. Cutting the 25-character selection adds 2 and pasting adds 1 more,
    // so a starting value of 7 becomes 9, then 10.
    const int counter = w->project().options().indexUpdate;
    doc->setSelection(0, 25);
    c->Cut1Click();
    EXPECT_EQ(w->project().options().indexUpdate, counter + 2);
    c->Paste1Click();
    EXPECT_EQ(w->project().options().indexUpdate, counter + 3);
    // Redo then Undo leave the text as it was before the cut. The document is read-only, so the
    // counter rises while the text does not change.
    c->Redo1Click();
    c->Undo1Click();
    EXPECT_EQ(w->TheMemo()->toPlainText(), before);
    // The selection survives the cut, so Copy puts its first 25 characters on the clipboard.
    c->Copy1Click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), before.left(25));
}

TEST_F(DocumentCommandsTest, ThePopupOffersCopyCodedTextExportAndPrint)
{
    doc->setSelection(0, 5);
    // MemoPopup2Popup refreshes which items are visible and enabled; only the visible ones are
    // listed.
    c->MemoPopup2Popup();
    QStringList shown;
    for (QAction* a : c->MemoPopup2()->actions())
        if (a->isVisible())
            shown << (a->isSeparator() ? QStringLiteral("-") : a->text());
    EXPECT_EQ(shown, (QStringList { "Copy", "-", "Export...", "Print...", "-", "Coded text" }));
    EXPECT_TRUE(item("PopupCopy")->isEnabled());
    // The Code-as item is titled after the coding bar combo's current code.
    EXPECT_EQ(item("PopupCodeAs")->text(), "Code as \"" + w->codingBarCombo()->currentText() + "\"");
    // A selection from 3 to 3 holds nothing, so Copy is disabled.
    doc->setSelection(3, 3);
    c->MemoPopup2Popup();
    EXPECT_FALSE(item("PopupCopy")->isEnabled());
}

TEST_F(DocumentCommandsTest, FindWalksOnThroughTheCasesUntilNothingIsLeft)
{
    ASSERT_EQ(currentCase(), 1);
    c->Find1Click();
    TFindDialog* find = c->findDialog();
    find->setFindText("power");
    c->FindDialogFind(); // not in case 1: the following cases are searched as a job
    w->jobs().wait();
    EXPECT_EQ(currentCase(), 2);
    // The search ignores case: "power" selects "Power" in case 2.
    EXPECT_EQ(doc->selectedText(), "Power");
    c->FindDialogFind(); // on from the selection: case 3
    w->jobs().wait();
    EXPECT_EQ(currentCase(), 3);
    // In "Peace and power." the match starts at offset 10.
    EXPECT_EQ(doc->selectionStart(), 10);
    prompts.clearShown();
    c->FindDialogFind(); // the last case: said at once
    // From the last case searching downwards there is nothing left to search, so no job starts and
    // the message comes at once.
    EXPECT_FALSE(w->jobs().busy());
    EXPECT_EQ(prompts.shown(), QStringList { "Search string not found!" });
    EXPECT_EQ(currentCase(), 3);

    // Upwards, and a tab written as "^t".
    find->setOptions({ .up = true });
    find->setFindText("power^tand");
    c->FindDialogFind();
    w->jobs().wait();
    EXPECT_EQ(currentCase(), 2);
    EXPECT_EQ(doc->selectedText(), "Power\tand");

    // Nothing anywhere: the last case searched stays current.
    find->setOptions({});
    find->setFindText("absent");
    prompts.clearShown();
    c->FindDialogFind();
    w->jobs().wait();
    EXPECT_EQ(prompts.shown(), QStringList { "Search string not found!" });
    EXPECT_EQ(currentCase(), 3);
}

TEST_F(DocumentCommandsTest, CtrlAltGRemovesEveryPictureAfterTheQuestionKeepingTheCoding)
{
    tw::dbf::DbfTable* table = w->project().table();
    const int field = table->fieldIndex(u"TEXT1");
    // Case 2's raw stored bytes, kept to show that answering No leaves the stored text untouched.
    const QByteArray before = table->memo(2, field);
    ASSERT_EQ(tw::rtf::readRtf(before).document.pictures.size(), 1);

    // Answering No: no job starts and nothing is written.
    prompts.answerNextQuestion(QMessageBox::No);
    QTest::keyClick(w->TheMemo(), Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_FALSE(w->jobs().busy());
    EXPECT_EQ(table->memo(2, field), before);
    ASSERT_FALSE(prompts.shown().isEmpty());
    EXPECT_EQ(prompts.shown().last(), "Are you sure you want to remove all graphics from all documents?");

    // The removal works on all documents, whichever case is current. Only case 2 has a picture,
    // hence "1 picture(s) removed from 1 document(s).".
    w->casePane()->MoveToRecord(3);
    prompts.answerNextQuestion(QMessageBox::Yes);
    QTest::keyClick(w->TheMemo(), Qt::Key_G, Qt::ControlModifier | Qt::AltModifier);
    w->jobs().wait();
    EXPECT_TRUE(prompts.shown().last().startsWith("1 picture(s) removed from 1 document(s)."))
        << prompts.shown().last().toStdString();
    const tw::rtf::Document after = tw::rtf::readRtf(table->memo(2, field)).document;
    EXPECT_TRUE(after.pictures.isEmpty());
    // The bookmark survives with the picture gone: "in " + " the" gives two spaces.
    EXPECT_EQ(after.bookmarkText(QString::fromLatin1(kTax + "\xA6")), "in  the");
    EXPECT_EQ(currentCase(), 1); // the first case is shown afterwards
    // The documents are unlocked again once the job has finished.
    EXPECT_FALSE(w->view()->documentsLocked());
}

TEST_F(DocumentCommandsTest, TheTabsChooseTheDocumentAndTheDropDownStaysHidden)
{
    // The drop-down document list stays hidden. The tabs, one each for TEXT1 and NOTE, replace it.
    EXPECT_FALSE(w->TextList()->isVisible());
    auto* tabs = qobject_cast<TDocumentTabs*>(w->view()->TextList2());
    ASSERT_TRUE(tabs);
    ASSERT_EQ(tabs->count(), 2);
    // Tab 1 is NOTE, a plain memo, so the stacked document area switches to the plain memo widget.
    // Tab 0 brings back the rich-text view.
    w->view()->TextList2Change(1);
    EXPECT_EQ(w->TextList()->currentText(), "NOTE");
    EXPECT_EQ(w->documentArea()->currentWidget(), w->view()->plainMemo());
    EXPECT_EQ(w->view()->plainMemo()->toPlainText(), "plain memo");
    w->view()->TextList2Change(0);
    EXPECT_EQ(w->documentArea()->currentWidget(), doc);
    // Captions: at least 2 pixels from the tab's left edge, 4 below its top.
    EXPECT_EQ(TDocumentTabs::captionOrigin(QRect(10, 0, 40, 20), 100), QPoint(12, 4));
    EXPECT_EQ(TDocumentTabs::captionOrigin(QRect(10, 0, 40, 20), 20), QPoint(20, 4));
}

TEST_F(DocumentCommandsTest, ViewOptionsToggleTheirPartsAndTheCodingBarTwins)
{
    // The Document-menu items and their coding-bar twins share state: triggering either one flips
    // the feature and checks or unchecks the other.
    item("ViewRuler1")->trigger();
    EXPECT_TRUE(doc->rulerVisible());
    EXPECT_TRUE(item("BarViewRuler")->isChecked());
    item("BarViewRuler")->trigger();
    EXPECT_FALSE(doc->rulerVisible());
    EXPECT_FALSE(item("ViewRuler1")->isChecked());
    item("ViewLineNumbers1")->trigger();
    EXPECT_TRUE(doc->lineNumbersVisible());
    // Page mode and draft mode exclude each other, so turning page mode on unchecks DraftMode1.
    item("PageMode1")->trigger();
    EXPECT_TRUE(doc->pageMode());
    EXPECT_FALSE(item("DraftMode1")->isChecked());
    item("ViewCodePanel1")->trigger();
    EXPECT_FALSE(doc->margin()->isVisible());
    w->casePane()->NextCaseBtnClick(); // another document keeps the choice
    EXPECT_FALSE(doc->margin()->isVisible());
    item("ViewCodePanel1")->trigger();
    EXPECT_TRUE(doc->margin()->isVisible());
    // The coding-bar twin hides the coding bar itself and unchecks the menu item.
    item("BarViewCodeBar")->trigger();
    EXPECT_FALSE(w->CodingBar()->isVisible());
    EXPECT_FALSE(item("ViewCodingBar1")->isChecked());
    item("ViewCodingBar1")->trigger();
    EXPECT_TRUE(w->CodingBar()->isVisible());
}

TEST_F(DocumentCommandsTest, ASwitchOfLanguageRetitlesTheItems)
{
    tw::ui::Language::instance()->switchTo(12); // French
    QApplication::processEvents();
    EXPECT_EQ(item("PopupCopy")->text(), "Copier");
    EXPECT_EQ(c->codedTextMenu()->title(), "Texte codé");
    EXPECT_EQ(item("CodeView5")->text(), "Couleurs des codes");
    // The language is a single instance shared by every test in the process, so the test switches
    // back to 9 and checks English again before it ends.
    tw::ui::Language::instance()->switchTo(9);
    QApplication::processEvents();
    EXPECT_EQ(item("PopupCopy")->text(), "Copy");
}
