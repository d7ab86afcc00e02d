// The typical road: open a project, "Text Retrieval...", the default expression by
// paragraphs, and a hit shown in the main window with its codings bracketed.
#include "RetrievalFixture.h"
#include "TestSupport.h"

#include "analysis/SavedQueries.h"
#include "coding/Margin.h"
#include "coding/windows/DocumentView.h"
#include "retrieval/windows/TSearchDlg.h"
#include "retrieval/windows/TThesaurusDlg.h"
#include "ui/TMain.h"
#include "widgets/GridPrint.h"
#include "widgets/JobRunner.h"
#include "widgets/Prompts.h"
#include "widgets/TCheckListEdit.h"
#include "widgets/TQueryDlg.h"
#include "widgets/TableSaveDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// Every test points the configuration and data folders at a fresh temporary folder, so saved
// settings, history and saved queries start empty.
class TextRetrievalRoad : public ::testing::Test {
protected:
    tw::ui::ScriptedPrompts prompts; // message boxes and file questions answered in advance
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qputenv("XDG_DATA_HOME", config.path().toUtf8());
    }
    // The folder lives as long as the fixture, and SetUp points the environment at it.
    QTemporaryDir config;
};

// Gives the first action whose text matches exactly, or null if there is none.
QAction* findAction(QMenu* menu, const QString& text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// Answers the next modal dialog of type D once it is open; any other modal window is closed so
// that the test never waits on it.
template <class D> void answerNextModal(std::function<void(D&)> answer)
{
    // The zero timer fires once events are processed, which happens inside the modal dialog's own
    // event loop, so the answer runs after the dialog is open.
    QTimer::singleShot(0, [answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* d = qobject_cast<D*>(modal))
            answer(*d);
        else if (modal)
            modal->close();
    });
}

void runSearch(TSearchDlg* dlg)
{
    QSignalSpy finished(dlg, &TSearchDlg::searchFinished);
    dlg->RunBtn()->click();
    // The search may already have finished during the click. Then the spy holds the signal and no
    // wait is needed; otherwise the test waits up to ten seconds.
    ASSERT_TRUE(finished.count() > 0 || finished.wait(10000));
}

} // namespace

TEST_F(TextRetrievalRoad, DefaultQueryByParagraphsShowsTheHitInTheMainWindow)
{
    auto fx = twtest::makeProject(twtest::retrievalSpec());
    ASSERT_TRUE(fx);
    TMain w;
    w.show();
    w.OpenTheFile(fx->dbf);
    w.jobs().wait(); // the case list is built as a job
    ASSERT_TRUE(w.project().isOpen()) << prompts.shown().join("|").toStdString();

    QAction* item = findAction(w.analyzeMenu(), "Text Retrieval...");
    ASSERT_TRUE(item);
    item->trigger();
    TSearchDlg* dlg = w.searchDlg();
    ASSERT_TRUE(dlg);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(dlg->windowTitle(), "Text Retrieval");
    EXPECT_TRUE(dlg->windowFlags() & Qt::WindowStaysOnTopHint);
    // The hits page stays disabled until a search has produced hits.
    EXPECT_FALSE(dlg->pages()->isTabEnabled(1));
    EXPECT_EQ(dlg->MemoList()->text(), "[TEXT1]");
    EXPECT_EQ(dlg->SearchUnit()->currentText(), "Paragraphs");
    EXPECT_EQ(dlg->ExpressionStr()->currentText(), "(power OR conflict) AND NOT war");
    EXPECT_TRUE(dlg->RunBtn()->isEnabled());

    runSearch(dlg);
    // Four paragraphs qualify. Case 1: "The conflict grows. Then peace came." (its other
    // paragraphs with power contain war). Case 2: "Calm power games" and "A conflict of
    // interest.". Case 3: "Only power here." once its markup is decoded. Case 4 has no document.
    EXPECT_EQ(dlg->windowTitle(), "Text Retrieval - 4 Hits");
    EXPECT_TRUE(dlg->pages()->isTabEnabled(1));
    EXPECT_EQ(dlg->pages()->currentIndex(), 1);
    QTableWidget* grid = dlg->HitGrid();
    ASSERT_EQ(grid->rowCount(), 4);
    EXPECT_TRUE(grid->isColumnHidden(0));
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "1");
    EXPECT_EQ(grid->horizontalHeaderItem(6)->text(), "Text");
    EXPECT_EQ(grid->item(0, 6)->text(), "The <B>CONFLICT</B> grows. Then peace came.");

    // The first hit is shown: case 1, paragraph 3 selected.
    EXPECT_EQ(w.project().table()->recNo(), 1);
    EXPECT_EQ(w.documentView()->selectedText(), "The conflict grows. Then peace came.");

    // Choosing the hit of case 2: its paragraph is selected and its coding bracketed.
    grid->setCurrentCell(1, 1);
    EXPECT_EQ(w.project().table()->recNo(), 2);
    EXPECT_EQ(w.documentView()->selectedText(), "Calm power games");
    EXPECT_EQ(w.documentView()->marginState().entries().size(), 1);
    EXPECT_EQ(dlg->ExpressionStr()->count(), 1); // the history holds the expression once
}

TEST_F(TextRetrievalRoad, RefusedExpressionsAreShownAndNothingIsSearched)
{
    auto fx = twtest::makeProject(twtest::retrievalSpec());
    ASSERT_TRUE(fx);
    TMain w;
    w.show();
    w.OpenTheFile(fx->dbf);
    w.jobs().wait(); // the case list is built as a job
    w.TextRetrieval1Click();
    TSearchDlg* dlg = w.searchDlg();
    dlg->ExpressionStr()->setEditText("(power");
    dlg->RunBtn()->click();
    // A refused expression shows the compile message, starts no search and leaves the title
    // without a hit count.
    EXPECT_FALSE(dlg->searching());
    EXPECT_EQ(prompts.shown().value(0), "Missing closing parenthesis");
    EXPECT_EQ(dlg->windowTitle(), "Text Retrieval");

    // Enabling: a blank expression disables Search unless every unit is retrieved.
    dlg->ExpressionStr()->setEditText("  ");
    EXPECT_FALSE(dlg->RunBtn()->isEnabled());
    dlg->isRetrieveAll()->setChecked(true);
    EXPECT_TRUE(dlg->RunBtn()->isEnabled());
    EXPECT_FALSE(dlg->ExpressionStr()->isEnabled());
    EXPECT_FALSE(dlg->WholeWord()->isEnabled());
    // Unit 0 hides the uncoded and multiline options; unit 3 shows the choice of codes.
    dlg->SearchUnit()->setCurrentIndex(0);
    EXPECT_FALSE(dlg->UncodedBtn()->isVisibleTo(dlg));
    EXPECT_FALSE(dlg->MultilinesGrid()->isVisibleTo(dlg));
    dlg->SearchUnit()->setCurrentIndex(3);
    EXPECT_TRUE(dlg->CodeSelected()->isVisibleTo(dlg));
    dlg->CodeSelected()->setChecked(true);
    // With "selected codes" on and no code checked, Search stays disabled.
    EXPECT_FALSE(dlg->RunBtn()->isEnabled()); // no code checked
}

TEST_F(TextRetrievalRoad, CancelKeepsTheHitsAndSaysSo)
{
    auto fx = twtest::makeProject(twtest::retrievalSpec());
    ASSERT_TRUE(fx);
    TMain w;
    w.show();
    w.OpenTheFile(fx->dbf);
    w.jobs().wait(); // the case list is built as a job
    w.TextRetrieval1Click();
    TSearchDlg* dlg = w.searchDlg();
    // Calling cancel while nothing is running must not change anything.
    dlg->cancelSearch(); // nothing running: harmless
    QSignalSpy finished(dlg, &TSearchDlg::searchFinished);
    dlg->RunBtn()->click();
    EXPECT_TRUE(dlg->searching());
    EXPECT_TRUE(dlg->progressBar()->isVisibleTo(dlg));
    dlg->CancelBtn()->click();
    ASSERT_TRUE(finished.count() > 0 || finished.wait(10000));
    EXPECT_FALSE(dlg->searching());
    // Either the search ended before the cancel arrived or it says it was cancelled.
    const QString title = dlg->windowTitle();
    EXPECT_TRUE(title == "Text Retrieval - 4 Hits" || title.endsWith("(search cancelled)")) << title.toStdString();
    // Cancelled or not, the grid shows exactly the hits kept in the last result.
    EXPECT_EQ(dlg->HitGrid()->rowCount(), int(dlg->lastResult().hits.size()));
}

TEST_F(TextRetrievalRoad, ThesaurusCategoriesAreCreatedAndInserted)
{
    tw::retrieval::Thesaurus th;
    TThesaurusDlg dlg(th);
    EXPECT_FALSE(dlg.insertButton()->isEnabled());
    TCategoryEditorDlg ed;
    EXPECT_FALSE(ed.okButton()->isEnabled());
    // The words are stored sorted and with one entry each: "war  conflict War" becomes
    // "conflict|war|", and the list shows two entries.
    ed.setCategory("STRIFE", "war  conflict War");
    EXPECT_TRUE(ed.okButton()->isEnabled());
    dlg.NewClick(&ed);
    ASSERT_EQ(th.count(), 1);
    EXPECT_EQ(th.lines().first(), "STRIFE\tconflict|war|");
    EXPECT_EQ(dlg.contentList()->count(), 2);
    // Adding a second category with the same name is refused with a prompt, and the count stays at
    // one.
    dlg.NewClick(&ed);
    EXPECT_EQ(th.count(), 1);
    EXPECT_EQ(prompts.shown().value(0), "A category with this name already exists!");
    EXPECT_TRUE(dlg.insertButton()->isEnabled());
    dlg.InsertClick();
    EXPECT_EQ(dlg.inserted(), "STRIFE");
    dlg.DeleteClick();
    EXPECT_EQ(th.count(), 0);
}

TEST_F(TextRetrievalRoad, HitsAreSavedPrintedAndCopiedThroughTheGridServicesWithoutTheKey)
{
    auto fx = twtest::makeProject(twtest::retrievalSpec());
    ASSERT_TRUE(fx);
    TMain w;
    w.show();
    w.OpenTheFile(fx->dbf);
    w.jobs().wait(); // the case list is built as a job
    w.TextRetrieval1Click();
    TSearchDlg* dlg = w.searchDlg();
    ASSERT_TRUE(dlg);
    EXPECT_FALSE(dlg->SaveGridBtn()->isEnabled());
    runSearch(dlg);
    ASSERT_EQ(dlg->HitGrid()->rowCount(), 4);
    ASSERT_TRUE(dlg->SaveGridBtn()->isEnabled());

    QTemporaryDir out;
    prompts.pickNextSaveFile(out.filePath("hits.csv"), int(tw::analysis::TableFormat::Text) - 1);
    dlg->SaveGridBtn()->click();
    const QByteArray csv = twtest::readFile(out.filePath("hits.csv"));
    // The output has a header and four hit rows.
    const QList<QByteArray> lines = csv.trimmed().split('\n');
    ASSERT_EQ(lines.size(), 5) << csv.toStdString();
    EXPECT_EQ(lines[0].trimmed(), "Case #,Case,Variable,Paragraph,Nb hits,Text");
    // The found words lose their bold marks; the key (fields joined by tabs) is not written.
    EXPECT_TRUE(lines[1].trimmed().endsWith(",TEXT1,3,1,The CONFLICT grows. Then peace came."))
        << lines[1].toStdString();
    // No tab appears, because the hidden key column, whose fields are joined by tabs, is not
    // written.
    EXPECT_FALSE(csv.contains('\t'));

    // With the same format choice, the .htm name produces an HTML page with lower-case bold tags.
    prompts.pickNextSaveFile(out.filePath("hits.htm"), int(tw::analysis::TableFormat::Text) - 1);
    dlg->SaveGridBtn()->click();
    const QByteArray htm = twtest::readFile(out.filePath("hits.htm"));
    EXPECT_TRUE(htm.contains("<title>Text retrieval listing</title>"));
    EXPECT_TRUE(htm.contains("The <b>CONFLICT</b> grows.")) << htm.toStdString();

    // The print title is asked for, prefilled; the header row prints white on black, the
    // cells wrap with "Multilines grid".
    dlg->PrintGridBtn()->click();
    EXPECT_EQ(prompts.textQuestions().value(0), "List of retrieved text segments");
    QString html = prompts.lastPrintedHtml();
    EXPECT_TRUE(html.contains("background-color:black; color:white"));
    EXPECT_TRUE(html.contains("The <b>CONFLICT</b> grows."));
    // Without "Multilines grid" the table prints with border 0; after it is checked the border is
    // 1.
    EXPECT_TRUE(html.contains("border=\"0\""));
    dlg->MultilinesGrid()->setChecked(true);
    prompts.answerNextText("Hits");
    dlg->PrintGridBtn()->click();
    html = prompts.lastPrintedHtml();
    EXPECT_TRUE(html.contains(">Hits<"));
    EXPECT_TRUE(html.contains("border=\"1\""));

    // "Copy to clipboard" copies the selected row's cells.
    dlg->HitGrid()->selectRow(0);
    ASSERT_TRUE(dlg->gridMenu());
    ASSERT_EQ(dlg->gridMenu()->actions().size(), 1);
    EXPECT_EQ(dlg->gridMenu()->actions()[0]->text(), "Copy to clipboard");
    dlg->gridMenu()->actions()[0]->trigger();
    const QStringList cells = QApplication::clipboard()->text().split('\t');
    // Six cells are copied: the grid's seven columns minus the hidden key column.
    ASSERT_EQ(cells.size(), 6) << QApplication::clipboard()->text().toStdString();
    EXPECT_EQ(cells[0], "1");
    EXPECT_EQ(cells[5], "The CONFLICT grows. Then peace came.");
}

TEST_F(TextRetrievalRoad, SavedQueryComesBackIntoTheControls)
{
    auto fx = twtest::makeProject(twtest::retrievalSpec());
    ASSERT_TRUE(fx);
    TMain w;
    w.show();
    w.OpenTheFile(fx->dbf);
    w.jobs().wait(); // the case list is built as a job
    w.TextRetrieval1Click();
    TSearchDlg* dlg = w.searchDlg();
    ASSERT_TRUE(dlg);
    // The save button's enabled state follows the Search button.
    EXPECT_TRUE(dlg->SaveQueryBtn()->isEnabled()); // follows Search
    EXPECT_FALSE(dlg->LoadQueryBtn()->isEnabled()); // nothing saved yet

    dlg->SearchUnit()->setCurrentIndex(3);
    dlg->CodesList()->setCheckedNames({ "Tax" });
    ASSERT_TRUE(dlg->CodeSelected()->isChecked());
    dlg->ExpressionStr()->setEditText("tax OR power");
    dlg->WholeWord()->setChecked(false);
    dlg->CaseSensitive()->setChecked(true);

    QString proposed, description;
    answerNextModal<tw::analysis::TQueryDlg>([&](tw::analysis::TQueryDlg& d) {
        proposed = d.nameEdit()->text();
        if (auto* desc = d.findChild<QPlainTextEdit*>("QueryDesc"))
            description = desc->toPlainText();
        d.nameEdit()->setText("Taxes");
        d.saveButton()->click();
    });
    dlg->SaveQueryBtn()->click();
    EXPECT_EQ(proposed, "Text Retrieval #1");
    EXPECT_EQ(description, "Coded Segments containing \"tax OR power\"");
    EXPECT_TRUE(dlg->LoadQueryBtn()->isEnabled());
    const auto stored = tw::analysis::readSavedQueries(w.project());
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->list.ofKind('T').size(), 1);
    // The fields are joined by character 30: the text fields, unit index 3, code mode T, the
    // codes, the expression, and "FT" for whole words off and case sensitivity on.
    EXPECT_EQ(stored->list.ofKind('T')[0].content,
        QStringList({ "[TEXT1]", "3", "T", "[Tax]", "tax OR power", "FT", "[]" }).join(QChar(30)));

    // Changed controls, then the saved query loaded back.
    dlg->SearchUnit()->setCurrentIndex(1);
    dlg->CodesList()->clearAll();
    dlg->CodeAll()->setChecked(true);
    dlg->MemoList()->clearAll();
    dlg->ExpressionStr()->setEditText("war");
    dlg->WholeWord()->setChecked(true);
    dlg->CaseSensitive()->setChecked(false);
    // After the field list is cleared, Search is disabled.
    EXPECT_FALSE(dlg->RunBtn()->isEnabled());
    answerNextModal<tw::analysis::TQueryDlg>([](tw::analysis::TQueryDlg& d) {
        d.nameCombo()->setCurrentText("Taxes");
        d.openButton()->click();
    });
    dlg->LoadQueryBtn()->click();
    EXPECT_EQ(dlg->MemoList()->checkedNames(), QStringList { "TEXT1" });
    EXPECT_EQ(dlg->SearchUnit()->currentIndex(), 3);
    EXPECT_TRUE(dlg->CodeSelected()->isChecked());
    EXPECT_EQ(dlg->CodesList()->checkedNames(), QStringList { "Tax" });
    EXPECT_EQ(dlg->ExpressionStr()->currentText(), "tax OR power");
    EXPECT_FALSE(dlg->WholeWord()->isChecked());
    EXPECT_TRUE(dlg->CaseSensitive()->isChecked());
    EXPECT_TRUE(dlg->RunBtn()->isEnabled());

    // An unreadable unit ends the loading: the lists before it are applied, the rest kept.
    dlg->MemoList()->clearAll();
    // The unit "x" cannot be read, so only the field list before it is applied. The unit, codes
    // and expression keep their current values.
    dlg->applySavedQuery(QStringList({ "[TEXT1]", "x", "F", "", "war", "TF", "" }).join(QChar(30)));
    EXPECT_EQ(dlg->MemoList()->checkedNames(), QStringList { "TEXT1" });
    EXPECT_EQ(dlg->SearchUnit()->currentIndex(), 3);
    EXPECT_EQ(dlg->ExpressionStr()->currentText(), "tax OR power");
}
