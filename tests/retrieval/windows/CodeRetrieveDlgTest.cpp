/*
 * Drives the code retrieval dialog inside a full main window opened on a two-case fixture whose
 * documents hold bookmark-coded segments of the codes Conflict and Power. SetUp points the
 * configuration folders at a temporary one, opens the project, waits for the case-list job and
 * opens the dialog with reports made modeless. Tests then check codes, run searches, and read the
 * grid, the main window's document view and the stored table. Modal prompts are answered ahead of
 * time through ScriptedPrompts or answerNextModal, so no test waits on a dialog.
 */
#include "StoreFixtures.h"
#include "TestSupport.h"

#include "analysis/SavedQueries.h"
#include "coding/windows/CodeList.h"
#include "coding/windows/DocumentView.h"
#include "platform/dbf/DbfTable.h"
#include "retrieval/windows/TCodeRetrieveDlg.h"
#include "retrieval/windows/TReportDlg.h"
#include "ui/ProjectView.h"
#include "ui/TMain.h"
#include "widgets/GridPrint.h"
#include "widgets/JobRunner.h"
#include "widgets/Prompts.h"
#include "widgets/TCheckListEdit.h"
#include "widgets/TQueryDlg.h"
#include "widgets/TableSaveDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>

#include <gtest/gtest.h>

using tw::analysis::TQueryDlg;
using tw::retrieval::TCodeRetrieveDlg;

namespace {

// Answers the next modal dialog of type D once it is open; any other modal window is closed so
// that the test never waits on it.
template <class D> void answerNextModal(std::function<void(D&)> answer)
{
    // A zero-delay timer fires once the modal's own event loop runs, so the dialog opened by the
    // next call is already the active modal widget.
    QTimer::singleShot(0, [answer] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* d = qobject_cast<D*>(modal))
            answer(*d);
        else if (modal)
            modal->close();
    });
}

// Builds an RTF bookmark group of kind "start" or "end"; a start and an end with the same name
// bound one coded segment.
QByteArray tag(const char* kind, const char* name)
{
    return QByteArray("{\\*\\bkmk") + kind + " " + name + "\xA6}";
}

// Case 1: "Conflict" overlapped by "Power"; case 2: a lone "Conflict" with a comment.
const QByteArray kDoc1 = "{\\rtf1\\ansi\\ansicpg1252 " + tag("start", "Conflict:39814&Ann%AAAAAAAAAAAA") + "We fight "
    + tag("start", "Power:39814&Bob%BBBBBBBBBBBB") + "about" + tag("end", "Conflict:39814&Ann%AAAAAAAAAAAA") + " power"
    + tag("end", "Power:39814&Bob%BBBBBBBBBBBB") + ".\\par}";
// The words after the name in this bookmark show up as the segment's note in reports. The plain
// quotes in the text and the note must survive into reports and saved grids.
const QByteArray kDoc2 = "{\\rtf1\\ansi\\ansicpg1252 Before. "
    + QByteArray("{\\*\\bkmkstart Conflict:45000&Ann%CCCCCCCCCCCC\xA6quoted \"note\"}") + "An \"open\" quarrel"
    + QByteArray("{\\*\\bkmkend Conflict:45000&Ann%CCCCCCCCCCCC\xA6quoted \"note\"}") + " after.\\par}";

// Two records with NAME, AGE and a TEXT1 document. The project file declares a Topics category
// holding Conflict and Power, the codes the dialog lists.
twtest::ProjectSpec spec()
{
    twtest::ProjectSpec s;
    s.fields = "NAME,C,20,0;AGE,I,4,0;TEXT1,BINARY,4,0;";
    s.rows = { { "Ann", 34, kDoc1 }, { "Bob", 51, kDoc2 } };
    s.wpj = "[OPTIONS]\r\nDescription={NAME}\r\nLast doc=TEXT1\r\n[CODES]\r\nTopics\r\n\\Conflict\t\t\t\t255\tF\r\n"
            "\\Power\t\t\t\t255\tF\r\n";
    return s;
}

class CodeRetrieveDlgTest : public ::testing::Test {
protected:
    // Declared before main, so it is destroyed after the main window.
    tw::ui::ScriptedPrompts prompts; // message boxes and file questions answered in advance
    void SetUp() override
    {
        // Both XDG variables point into this test's temporary folder, so settings written during
        // one test do not reach the next.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qputenv("XDG_DATA_HOME", config.path().toUtf8());
        project = twtest::makeProject(spec());
        ASSERT_TRUE(project);
        main = std::make_unique<TMain>();
        main->OpenTheFile(project->wpj);
        main->jobs().wait(); // the case list is built as a job
        main->CodingRetrieval1Click();
        dlg = main->codeRetrievalDialog();
        ASSERT_NE(dlg, nullptr);
        // Reports open modeless, so CreateReportClick returns and the test can inspect lastReport.
        dlg->setReportModal(false);
    }
    // main is destroyed here, while the project files and the configuration folder still exist.
    void TearDown() override { main.reset(); }
    // Checks codes and runs the search.
    void search(const QStringList& codes)
    {
        dlg->CodeList1()->setCheckedNames(codes);
        // UpdateButtons brings the buttons in line with the new check marks before RunBtn is
        // tested.
        dlg->UpdateButtons();
        ASSERT_TRUE(dlg->RunBtn()->isEnabled());
        dlg->RunBtnClick();
        dlg->waitForSearch();
    }
    // Cell c of every grid row; QList::value gives an empty string where a row is shorter.
    QStringList column(int c) const
    {
        QStringList out;
        for (const auto& r : dlg->grid().rows)
            out << r.cells.value(c);
        return out;
    }

    QTemporaryDir config;
    std::unique_ptr<twtest::FixtureProject> project;
    std::unique_ptr<TMain> main;
    TCodeRetrieveDlg* dlg = nullptr;
};

} // namespace

TEST_F(CodeRetrieveDlgTest, OpensWithItsListsAndEnablesSearchOnceACodeIsChecked)
{
    // A fresh dialog has TEXT1 as its document list, both codes listed, "equal to" as the relation
    // and a distance of 2. Search, the result page, "And" and the relation list start disabled.
    EXPECT_EQ(dlg->objectName(), "CrossDlg");
    EXPECT_EQ(dlg->windowTitle(), "Code retrieval");
    EXPECT_EQ(dlg->MemoList()->text(), "[TEXT1]");
    EXPECT_EQ(dlg->CodeList1()->count(), 2);
    EXPECT_EQ(dlg->Criteria()->currentText(), "equal to");
    EXPECT_EQ(dlg->DistanceV()->value(), 2);
    EXPECT_FALSE(dlg->RunBtn()->isEnabled());
    EXPECT_FALSE(dlg->pages()->isTabEnabled(1));
    EXPECT_FALSE(dlg->isAnd()->isEnabled());
    EXPECT_FALSE(dlg->Criteria()->isEnabled());

    dlg->CodeList1()->setCheckedNames({ "Conflict" });
    dlg->UpdateButtons();
    EXPECT_TRUE(dlg->RunBtn()->isEnabled());
    // Checking "If" refreshes the buttons by itself, and Search then waits for a code in the
    // second list.
    dlg->isIf()->setChecked(true);
    EXPECT_FALSE(dlg->RunBtn()->isEnabled()); // the condition has no code yet
    EXPECT_TRUE(dlg->isAnd()->isEnabled());
    dlg->CodeList2()->setCheckedNames({ "Power" });
    dlg->UpdateButtons();
    EXPECT_TRUE(dlg->RunBtn()->isEnabled());
    EXPECT_TRUE(dlg->ParameterGroup()->isHidden());
    // Relation indexes follow the Relation enum. FollowedBy shows the distance group, with its
    // unit in paragraphs.
    dlg->Criteria()->setCurrentIndex(int(tw::retrieval::Relation::FollowedBy));
    EXPECT_FALSE(dlg->ParameterGroup()->isHidden());
    EXPECT_EQ(dlg->unitLabel()->text(), "paragraphs");
}

TEST_F(CodeRetrieveDlgTest, SearchFillsTheGridShowsTheFirstSegmentAndGroupsByCode)
{
    dlg->isIf()->setChecked(false);
    // Three segments: Conflict and Power overlap in case 1, giving "We fight about" and "about
    // power", and Conflict stands alone in case 2. The result tab becomes current.
    search({ "Conflict", "Power" });
    EXPECT_EQ(dlg->windowTitle(), "Code retrieval - 3 Hits");
    EXPECT_TRUE(dlg->pages()->isTabEnabled(1));
    EXPECT_EQ(dlg->pages()->currentIndex(), 1);
    EXPECT_EQ(column(tw::retrieval::ColText), (QStringList { "We fight about", "about power", "An \"open\" quarrel" }));
    // The first segment is shown in the main window with its text selected.
    EXPECT_EQ(main->documentView()->selectedText(), "We fight about");

    // Grouping by Code puts segments under one top-level item per code, and hides the Code column
    // that the grouping repeats.
    dlg->GroupBy()->setCurrentText("Code");
    QTreeWidget* grid = dlg->ListGrid();
    ASSERT_EQ(grid->topLevelItemCount(), 2);
    EXPECT_EQ(grid->topLevelItem(0)->text(0), "Conflict");
    EXPECT_EQ(grid->topLevelItem(0)->childCount(), 2);
    EXPECT_EQ(grid->topLevelItem(1)->text(0), "Power");
    EXPECT_TRUE(grid->isColumnHidden(tw::retrieval::ColCode));
    EXPECT_TRUE(grid->isColumnHidden(tw::retrieval::ColCondition)); // no "is" condition
    if (qEnvironmentVariableIsSet("TW_SCREENSHOT")) {
        dlg->resize(1000, 420);
        dlg->grab().save(qEnvironmentVariable("TW_SCREENSHOT"));
    }

    // Showing a segment of the second case moves the main window there.
    grid->setCurrentItem(grid->topLevelItem(0)->child(1));
    EXPECT_EQ(main->project().table()->recNo(), 2);
    EXPECT_EQ(main->documentView()->selectedText(), "An \"open\" quarrel");

    // Deleting the current row updates the hit count in the title.
    dlg->DeleteHitClick();
    EXPECT_EQ(dlg->windowTitle(), "Code retrieval - 2 Hits");
    EXPECT_EQ(dlg->grid().rows.size(), 2);
}

// The frequency table, its chart and the codebook ask for the segments of some codes: the
// dialog opens with exactly those codes and no condition, and runs the search. Asked from a
// modal window, it takes input above that window.
TEST_F(CodeRetrieveDlgTest, FastRetrieveRunsTheSearchForTheCodesAsked)
{
    dlg->isIf()->setChecked(true);
    dlg->CodeList1()->setCheckedNames({ "Conflict" });
    // The timer runs the request inside frequency's exec, so a modal window sits above the main
    // one. The dialog's modality is read before that window is rejected.
    QDialog frequency(main.get());
    Qt::WindowModality whileModal = Qt::NonModal;
    QTimer::singleShot(0, &frequency, [&] {
        main->FastRetrieve("[Power]", "[TEXT1]");
        dlg->waitForSearch();
        whileModal = dlg->windowModality();
        frequency.reject();
    });
    frequency.exec();
    EXPECT_EQ(whileModal, Qt::ApplicationModal);
    // FastRetrieve clears "If" and the earlier check mark, and checks only the requested code.
    EXPECT_FALSE(dlg->isIf()->isChecked());
    EXPECT_EQ(dlg->CodeList1()->checkedNames(), QStringList { "Power" });
    EXPECT_EQ(dlg->windowTitle(), "Code retrieval - 1 Hit");
    EXPECT_EQ(column(tw::retrieval::ColText), QStringList { "about power" });

    main->CodingRetrieval1Click(); // from the menu: modeless again
    EXPECT_EQ(dlg->windowModality(), Qt::NonModal);
}

TEST_F(CodeRetrieveDlgTest, ConditionColumnNamesTheCodesMet)
{
    dlg->isIf()->setChecked(true);
    dlg->CodeList2()->setCheckedNames({ "Power" });
    // Overlapping with Power keeps only the Conflict segment of case 1. The Condition header names
    // the relation, and its cell names the code met.
    dlg->Criteria()->setCurrentIndex(int(tw::retrieval::Relation::Overlapping));
    search({ "Conflict" });
    EXPECT_EQ(dlg->windowTitle(), "Code retrieval - 1 Hit");
    EXPECT_EQ(dlg->grid().headers.value(tw::retrieval::ColCondition), "Overlapping");
    EXPECT_EQ(column(tw::retrieval::ColCondition), QStringList { "Power" });
}

TEST_F(CodeRetrieveDlgTest, RemoveCodingStoresTheDocumentAndDropsTheRow)
{
    search({ "Power" });
    ASSERT_EQ(dlg->grid().rows.size(), 1);
    // Removing the coding writes the document back without that code's bookmarks, keeps the other
    // code and drops the row. The title still says "Hit" for zero.
    dlg->selectRow(0);
    dlg->RemoveCodingClick();
    EXPECT_EQ(dlg->windowTitle(), "Code retrieval - 0 Hit");
    // The table is held by the open project: read the stored document through it.
    tw::dbf::DbfTable* t = main->project().table();
    const QByteArray stored = t->memo(1, t->fieldIndex(u"TEXT1"));
    EXPECT_FALSE(stored.contains("Power:")) << stored.toStdString();
    EXPECT_TRUE(stored.contains("Conflict:"));
    // The main window shows the stored document again.
    EXPECT_FALSE(main->documentView()->rtf().contains("Power:"));
}

TEST_F(CodeRetrieveDlgTest, ReportSavedAsRtfKeepsTheQuotesForAnIndependentReader)
{
    search({ "Conflict" });
    // The report holds each segment's text and its note, prefixed "NOTE:".
    dlg->CreateReportClick();
    tw::retrieval::TReportDlg* report = dlg->lastReport();
    ASSERT_NE(report, nullptr);
    EXPECT_EQ(report->windowTitle(), "Report");
    const QString shown = report->RtfMemo()->toPlainText();
    EXPECT_TRUE(shown.contains("We fight about"));
    EXPECT_TRUE(shown.contains("NOTE: quoted \"note\""));
    EXPECT_EQ(report->pageLayout().margins(QPageLayout::Point).left(), 36.0); // 720 twips

    QTemporaryDir out;
    const QString rtfPath = out.filePath("report.rtf");
    // saveFile returns an empty string when the file is written and an error text otherwise.
    ASSERT_EQ(report->saveFile(rtfPath), QString());
    // The saved RTF is read back by an outside converter found on the path, and the rest is
    // skipped without it. Output is plain text without wrapping, so each phrase stays on one line.
    const QString pandoc = QStandardPaths::findExecutable("pandoc");
    if (pandoc.isEmpty())
        GTEST_SKIP() << "pandoc is not installed";
    QProcess p;
    p.start(pandoc, { "-f", "rtf", "-t", "plain", "--wrap=none", rtfPath });
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains("We fight about")) << text.toStdString();
    EXPECT_TRUE(text.contains("An \"open\" quarrel")) << text.toStdString();
    EXPECT_TRUE(text.contains("CASE:")) << text.toStdString();
    EXPECT_TRUE(text.contains("Codes: [Conflict]")) << text.toStdString();
}

TEST_F(CodeRetrieveDlgTest, ReportWindowMenusFindReplaceAndPdf)
{
    tw::retrieval::TReportDlg report(QString(), nullptr);
    QStringList menus;
    for (QAction* a : report.menus()->actions())
        menus << a->text();
    // Only the File menu's entries with shortcuts are collected. The append action stays hidden in
    // this window.
    EXPECT_EQ(menus, (QStringList { "&File", "&Edit", "&Search" }));
    QStringList shortcuts;
    for (QAction* a : report.menus()->actions().first()->menu()->actions())
        if (!a->shortcut().isEmpty())
            shortcuts << a->text() + "=" + a->shortcut().toString();
    EXPECT_EQ(shortcuts,
        (QStringList { "&New=Ctrl+N", "&Open...=Ctrl+O", "&Save=Ctrl+S", "&Print=Ctrl+P", "&Close=Ctrl+Q" }));
    EXPECT_FALSE(report.appendToReportAction()->isVisible());

    report.ClearText();
    report.AddTitle("Title");
    // findNext selects the match. replaceAll returns the number of replacements, 2 for the two
    // "alpha"s.
    report.AddText("alpha beta alpha", 300);
    report.AppendText(" gamma", 3);
    EXPECT_TRUE(report.findNext("beta"));
    EXPECT_EQ(report.RtfMemo()->textCursor().selectedText(), "beta");
    EXPECT_EQ(report.replaceAll("alpha", "omega"), 2);
    EXPECT_TRUE(report.RtfMemo()->toPlainText().contains("omega beta omega gamma"));

    QTemporaryDir out;
    const QString pdf = out.filePath("report.pdf");
    ASSERT_EQ(report.printToFile(pdf), QString());
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // A PDF starts with "%PDF", which is enough to show that printToFile wrote one.
    EXPECT_TRUE(f.read(5).startsWith("%PDF"));

    // Saved and opened again, the text and the bold run survive.
    const QString rtfPath = out.filePath("again.rtf");
    ASSERT_EQ(report.saveFile(rtfPath), QString());
    tw::retrieval::TReportDlg reopened(QString(), nullptr);
    ASSERT_EQ(reopened.openFile(rtfPath), QString());
    EXPECT_TRUE(reopened.RtfMemo()->toPlainText().contains("omega beta omega gamma"));
    EXPECT_NE(reopened.openFile(out.filePath("missing.rtf")), QString());
}

TEST_F(CodeRetrieveDlgTest, SegmentsAreSavedAndPrintedThroughTheGridServicesWithoutTheKey)
{
    // Save and Print stay disabled until a search has filled the grid.
    EXPECT_FALSE(dlg->SaveGridBtn()->isEnabled());
    search({ "Conflict" });
    ASSERT_TRUE(dlg->SaveGridBtn()->isEnabled());
    ASSERT_TRUE(dlg->PrintGridBtn()->isEnabled());

    QTemporaryDir out;
    // The same type choice gives CSV for ".csv" here and HTML for ".htm" below, so the extension
    // decides the format.
    prompts.pickNextSaveFile(out.filePath("segments.csv"), int(tw::analysis::TableFormat::Text) - 1);
    dlg->SaveGridBtn()->click();
    const QByteArray csv = twtest::readFile(out.filePath("segments.csv"));
    const QList<QByteArray> lines = csv.trimmed().split('\n');
    // A header plus two Conflict rows. The quarrel row is quoted, with its inner quotes doubled as
    // CSV requires.
    ASSERT_EQ(lines.size(), 3) << csv.toStdString();
    // Neither the grouping column nor the unused "Condition" column; the key is not a column.
    EXPECT_TRUE(lines[0].startsWith("Category,Code,Case,Text,Coder,Date,")) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].contains("We fight about"));
    EXPECT_TRUE(lines[2].contains("\"An \"\"open\"\" quarrel\""));
    EXPECT_FALSE(csv.contains("AAAAAAAAAAAA")) << "the key's marker name was written";

    prompts.pickNextSaveFile(out.filePath("segments.htm"), int(tw::analysis::TableFormat::Text) - 1);
    dlg->SaveGridBtn()->click();
    EXPECT_TRUE(twtest::readFile(out.filePath("segments.htm")).contains("<title>Code listing</title>"));

    // The print title is asked for, prefilled; the header row prints white on black.
    dlg->PrintGridBtn()->click();
    EXPECT_EQ(prompts.textQuestions().value(0), "List of retrieved segments");
    const QString html = prompts.lastPrintedHtml();
    EXPECT_TRUE(html.contains("background-color:black; color:white"));
    EXPECT_TRUE(html.contains("We fight about"));
    EXPECT_FALSE(html.contains("AAAAAAAAAAAA"));
    EXPECT_TRUE(html.contains("border=\"1\"")); // "Multilines grid" is on by default
}

TEST_F(CodeRetrieveDlgTest, SavedQueryComesBackIntoTheControls)
{
    EXPECT_FALSE(dlg->SaveQueryBtn()->isEnabled()); // follows Search
    EXPECT_FALSE(dlg->LoadQueryBtn()->isEnabled()); // nothing saved yet
    dlg->CodeList1()->setCheckedNames({ "Conflict" });
    dlg->isIf()->setChecked(true);
    dlg->IsBool()->setCurrentIndex(1);
    dlg->Criteria()->setCurrentIndex(int(tw::retrieval::Relation::Near));
    dlg->CodeList2()->setCheckedNames({ "Power" });
    dlg->DistanceV()->setValue(5);
    dlg->UpdateButtons();
    ASSERT_TRUE(dlg->SaveQueryBtn()->isEnabled());
    // The coder named after the dialog was made is the author.
    emit main->view()->codeList()->coderNameChanged("Zoe");

    QString proposed;
    // The callback reads the proposed name, renames the query and saves it, all inside the query
    // dialog opened by the click below.
    answerNextModal<TQueryDlg>([&](TQueryDlg& d) {
        proposed = d.nameEdit()->text();
        d.nameEdit()->setText("Conflicts near power");
        d.saveButton()->click();
    });
    dlg->SaveQueryBtn()->click();
    EXPECT_EQ(proposed, "Coding Retrieval #1");
    EXPECT_TRUE(dlg->LoadQueryBtn()->isEnabled());
    // This dialog's saved queries have kind 'C', and the description names only the first code
    // list.
    const auto stored = tw::analysis::readSavedQueries(main->project());
    ASSERT_TRUE(stored);
    const QList<tw::analysis::SavedQuery> queries = stored->list.ofKind('C');
    ASSERT_EQ(queries.size(), 1);
    EXPECT_EQ(queries[0].description, "Search for codes [Conflict]");
    EXPECT_EQ(queries[0].author, "Zoe");

    // Changed controls, then the saved query loaded back.
    dlg->CodeList1()->clearAll();
    dlg->CodeList1()->setCheckedNames({ "Power" });
    dlg->Criteria()->setCurrentIndex(0);
    dlg->CodeList2()->clearAll();
    dlg->isIf()->setChecked(false);
    dlg->DistanceV()->setValue(9);
    answerNextModal<TQueryDlg>([](TQueryDlg& d) {
        d.nameCombo()->setCurrentText("Conflicts near power");
        d.openButton()->click();
    });
    dlg->LoadQueryBtn()->click();
    EXPECT_EQ(dlg->CodeList1()->checkedNames(), QStringList { "Conflict" });
    EXPECT_EQ(dlg->MemoList()->checkedNames(), QStringList { "TEXT1" });
    EXPECT_TRUE(dlg->isIf()->isChecked());
    EXPECT_EQ(dlg->IsBool()->currentIndex(), 1);
    EXPECT_EQ(dlg->Criteria()->currentIndex(), int(tw::retrieval::Relation::Near));
    EXPECT_EQ(dlg->CodeList2()->checkedNames(), QStringList { "Power" });
    // "And" was unchecked when saved and stays unchecked after loading.
    EXPECT_FALSE(dlg->isAnd()->isChecked());
    EXPECT_EQ(dlg->DistanceV()->value(), 5);
    EXPECT_FALSE(dlg->ParameterGroup()->isHidden());
    EXPECT_TRUE(dlg->RunBtn()->isEnabled());
}

TEST_F(CodeRetrieveDlgTest, ALoadingThatFailsKeepsTheFieldsAppliedBeforeIt)
{
    dlg->CodeList1()->setCheckedNames({ "Power" });
    dlg->DistanceV()->setValue(9);
    // Three fields: the lists and "If:" are applied, the rest is missing.
    const QChar s(30);
    dlg->applySavedQuery(QStringList { "", "[Conflict]", "T" }.join(s));
    EXPECT_EQ(dlg->MemoList()->checkedNames(), QStringList { "TEXT1" }); // empty field: kept
    EXPECT_EQ(dlg->CodeList1()->checkedNames(), QStringList { "Conflict" });
    EXPECT_TRUE(dlg->isIf()->isChecked());
    // Loading stops at the missing fields, so the distance keeps 9, yet the buttons are still
    // refreshed.
    EXPECT_EQ(dlg->DistanceV()->value(), 9);
    EXPECT_FALSE(dlg->RunBtn()->isEnabled()); // refreshed: the condition has no code
}
