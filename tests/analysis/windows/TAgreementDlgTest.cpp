/*
 * Drives TAgreementDlg, the coding agreement window, against a two-coder fixture project. It
 * offers the coders and codes found, compares them in a background job, and fills a result grid, a
 * bar chart and a list of disagreeing segments for the selected row, which it can save, copy and
 * print. The AgreementWindow fixture opens the project read-only in a ProjectSession. Tests call
 * finishJob after FormActivate and again after SearchBtnClick, because both start jobs whose
 * results the checks read. Further tests cover the main window's Analyze menu item, which depends
 * on the rights string, a codebook and cases, and the bundled sample project.
 */
#include "AgreementFixture.h"

#include "analysis/windows/AgreementController.h"
#include "analysis/windows/TAgreementDlg.h"
#include "coding/Codebook.h"
#include "coding/windows/DocumentView.h"
#include "platform/dbf/DbfTable.h"
#include "store/Project.h"
#include "store/ProjectSession.h"
#include "ui/TMain.h"
#include "widgets/GridPrint.h"
#include "widgets/JobRunner.h"
#include "widgets/Prompts.h"
#include "widgets/TCheckListEdit.h"
#include "widgets/TableSaveDialog.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>

#include <gtest/gtest.h>

namespace {

class AgreementWindow : public ::testing::Test {
protected:
    tw::ui::ScriptedPrompts prompts; // message boxes and file questions answered in advance
    void SetUp() override
    {
        // Config and data homes point at the temporary folder, so settings written during the test
        // stay out of the user's own files.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qputenv("XDG_DATA_HOME", config.path().toUtf8());
        fx = twtest::twoCodersProject();
        ASSERT_TRUE(fx);
        tw::store::OpenEnvironment env;
        env.tempFolder = config.path();
        env.readOnly = true;
        ASSERT_TRUE(session.open(fx->wpj, env).ok);
        session.project().finishOpen();
    }
    // Runs the dialog's pending job to its end.
    void finishJob() { tw::ui::JobRunner::of(session).wait(); }
    // Members are destroyed in reverse order of declaration, so the session closes before the
    // fixture files and this temporary folder go away.
    QTemporaryDir config;
    std::unique_ptr<twtest::FixtureProject> fx;
    tw::store::ProjectSession session;
};

// Searches the first column because sorting can change row order, and returns -1 when the code has
// no row.
int rowOfCode(QAbstractItemModel* m, const QString& code)
{
    for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, 0).data().toString() == code)
            return r;
    return -1;
}

} // namespace

TEST_F(AgreementWindow, OffersTheCodersFoundAndComparesThem)
{
    TAgreementDlg dlg(session);
    // Cases 1 to 3 are offered for comparison, in place of a list taken from the main window.
    dlg.setCaseSource([] { return std::vector<int> { 1, 2, 3 }; });
    dlg.FormActivate();
    finishJob();
    // Ann and Ben are the two coders found and are preselected in that order; the memo list shows
    // the document variable in brackets.
    ASSERT_EQ(dlg.FirstCoder()->count(), 2);
    EXPECT_EQ(dlg.FirstCoder()->itemText(0), "Ann");
    EXPECT_EQ(dlg.FirstCoder()->currentText(), "Ann");
    EXPECT_EQ(dlg.SecondCoder()->currentText(), "Ben");
    EXPECT_EQ(dlg.MemoList()->text(), "[TEXT1]");
    EXPECT_EQ(dlg.CodeChecks()->count(), 2);

    dlg.SearchBtnClick();
    finishJob();
    QAbstractItemModel* grid = dlg.ResultGrid()->model();
    // Rows X, Y and Total are expected, and column 6 holds kappa; if the count is wrong, the
    // status text is printed.
    ASSERT_EQ(grid->rowCount(), 3) << dlg.StatusLabel()->text().toStdString();
    EXPECT_EQ(grid->index(0, 0).data().toString(), "X");
    EXPECT_EQ(grid->index(0, 6).data().toString(), "0.526");
    EXPECT_EQ(grid->index(2, 0).data().toString(), "Total");
    EXPECT_TRUE(dlg.StatusLabel()->text().contains("2 documents compared"));

    // The chart has a bar per code.
    auto* series = qobject_cast<QBarSeries*>(dlg.KappaChart()->chart()->series().value(0));
    ASSERT_TRUE(series);
    EXPECT_EQ(series->barSets().value(0)->count(), 2);

    // Sorting by kappa either way keeps the total row last.
    dlg.ResultGrid()->sortByColumn(6, Qt::DescendingOrder);
    EXPECT_EQ(grid->index(2, 0).data().toString(), "Total");
    EXPECT_EQ(grid->index(0, 0).data().toString(), "X");
    dlg.ResultGrid()->sortByColumn(6, Qt::AscendingOrder);
    EXPECT_EQ(grid->index(2, 0).data().toString(), "Total");
    EXPECT_EQ(grid->index(0, 0).data().toString(), "Y");

    // Copy gives the header and every row.
    dlg.Copytoclipboard1Click();
    const QStringList lines = QApplication::clipboard()->text().split('\n', Qt::SkipEmptyParts);
    // One header line plus the three grid rows.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("Code\tOnly first"));
}

TEST_F(AgreementWindow, SelectingARowListsItsDisagreeingSegmentsOneClickFromTheDocument)
{
    TAgreementDlg dlg(session);
    dlg.setCaseSource([] { return std::vector<int> { 1, 2, 3 }; });
    // Cases are described as Case n, which is what the segment grid's second column shows.
    dlg.setCaseDescriber([](int n) { return QStringLiteral("Case %1").arg(n); });
    dlg.FormActivate();
    finishJob();
    dlg.SearchBtnClick();
    finishJob();
    QAbstractItemModel* grid = dlg.ResultGrid()->model();
    const int x = rowOfCode(grid, "X");
    ASSERT_GE(x, 0);
    dlg.ResultGrid()->setCurrentIndex(grid->index(x, 0));
    QTableWidget* segments = dlg.SegmentGrid();
    // Code X has a single disagreeing segment: Ann coded the text Some in case 2.
    ASSERT_EQ(segments->rowCount(), 1);
    EXPECT_EQ(segments->item(0, 0)->text(), "Ann");
    EXPECT_EQ(segments->item(0, 1)->text(), "Case 2");
    EXPECT_EQ(segments->item(0, 2)->text(), "Some");

    QSignalSpy chosen(&dlg, &TAgreementDlg::segmentChosen);
    // Clicking the text cell emits case 2, variable TEXT1 and the offsets 0 and 4 around Some.
    emit segments->cellClicked(0, 2);
    ASSERT_EQ(chosen.size(), 1);
    EXPECT_EQ(chosen[0][0].toInt(), 2);
    EXPECT_EQ(chosen[0][1].toString(), "TEXT1");
    EXPECT_EQ(chosen[0][2].toInt(), 0);
    EXPECT_EQ(chosen[0][3].toInt(), 4);
}

TEST_F(AgreementWindow, RefusalIsShownInTheWindow)
{
    TAgreementDlg dlg(session);
    dlg.setCaseSource([] { return std::vector<int> { 1, 2, 3 }; });
    dlg.FormActivate();
    finishJob();
    // Index 0 is Ann, so both coders are the same person; the search is refused with a status
    // message and the grid stays empty.
    dlg.SecondCoder()->setCurrentIndex(0);
    dlg.SearchBtnClick();
    finishJob();
    EXPECT_TRUE(dlg.StatusLabel()->text().contains("different coders"));
    EXPECT_EQ(dlg.ResultGrid()->model()->rowCount(), 0);
}

TEST_F(AgreementWindow, MenuItemFollowsRightsPositionEightAndShowsTheSegment)
{
    // The fixture's session is closed so that TMain can open the same project itself.
    ASSERT_TRUE(session.close(false));
    TMain w;
    w.show();
    // The agreement subsystem's controller owns the item and the window.
    auto* agreement = w.findChild<tw::analysis::AgreementController*>();
    ASSERT_TRUE(agreement);
    ASSERT_TRUE(agreement->action());
    EXPECT_TRUE(w.analyzeMenu()->actions().contains(agreement->action()));
    EXPECT_EQ(agreement->action()->text(), "Coding Agreement...");
    // The item is disabled while no project is open.
    EXPECT_FALSE(agreement->action()->isEnabled());
    w.OpenTheFile(fx->wpj);
    w.jobs().wait(); // the case list is built as a job
    ASSERT_TRUE(w.project().isOpen());
    EXPECT_TRUE(agreement->action()->isVisible());
    EXPECT_TRUE(agreement->action()->isEnabled());

    agreement->action()->trigger();
    ASSERT_TRUE(agreement->dialog());
    EXPECT_TRUE(agreement->dialog()->isVisible());
    // A disagreeing segment shows its case with its text selected.
    emit agreement->dialog()->segmentChosen(2, "TEXT1", 5, 10);
    EXPECT_EQ(w.project().table()->recNo(), 2);
    EXPECT_EQ(w.documentView()->selectedText(), "words");

    // A 0 in the eighth place of the rights string withdraws the item, and the state is checked
    // again when the menu is about to show.
    w.project().setRights("11111110111111111111");
    emit w.analyzeMenu()->aboutToShow();
    EXPECT_FALSE(agreement->action()->isEnabled());
    w.CloseThefile();
    // Closing the file also disposes of the dialog, so the controller no longer returns one.
    EXPECT_FALSE(agreement->dialog());
}

TEST(CodingAgreementItem, EnabledOnlyWithItsRightsACodebookAndCases)
{
    using tw::analysis::codingAgreementEnabled;
    // The item needs a 1 in the fifth, eighth and ninth places of the rights string and both
    // counts above zero; losing any one of these disables it.
    EXPECT_TRUE(codingAgreementEnabled("11111111111111111111", 3, 2));
    EXPECT_FALSE(codingAgreementEnabled("11111110111111111111", 3, 2));
    EXPECT_FALSE(codingAgreementEnabled("11110111111111111111", 3, 2));
    EXPECT_FALSE(codingAgreementEnabled("11111111011111111111", 3, 2));
    EXPECT_FALSE(codingAgreementEnabled("11111111111111111111", 0, 2));
    EXPECT_FALSE(codingAgreementEnabled("11111111111111111111", 3, 0));
}

TEST_F(AgreementWindow, TableIsSavedAndPrintedThroughTheGridServices)
{
    TAgreementDlg dlg(session);
    dlg.setCaseSource([] { return std::vector<int> { 1, 2, 3 }; });
    dlg.FormActivate();
    finishJob();
    // Save and Print stay disabled until a comparison has filled the grid.
    EXPECT_FALSE(dlg.SaveBtn()->isEnabled()); // nothing compared yet
    EXPECT_FALSE(dlg.PrintBtn()->isEnabled());
    dlg.SearchBtnClick();
    finishJob();
    ASSERT_TRUE(dlg.SaveBtn()->isEnabled());
    ASSERT_TRUE(dlg.CopyBtn()->isEnabled());

    QTemporaryDir out;
    // The same filter index is passed for both files, yet the .htm name below yields HTML.
    prompts.pickNextSaveFile(out.filePath("agreement.tab"), int(tw::analysis::TableFormat::Text) - 1);
    dlg.SaveBtn()->click();
    QFile tab(out.filePath("agreement.tab"));
    ASSERT_TRUE(tab.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = tab.readAll().trimmed().split('\n');
    // Header, X, Y and Total, with the total row still last in the saved file.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("Code\tOnly first"));
    EXPECT_TRUE(lines[3].startsWith("Total\t")); // the total row stays last

    prompts.pickNextSaveFile(out.filePath("agreement.htm"), int(tw::analysis::TableFormat::Text) - 1);
    dlg.SaveBtn()->click();
    QFile htm(out.filePath("agreement.htm"));
    ASSERT_TRUE(htm.open(QIODevice::ReadOnly));
    EXPECT_TRUE(htm.readAll().contains("<title>Coding agreement</title>"));

    // The print title is asked for, prefilled.
    dlg.PrintBtn()->click();
    // Exactly one text question is asked, and it is prefilled with the default title.
    EXPECT_EQ(prompts.textQuestions(), QStringList { "Coding agreement" });
    const QString html = prompts.lastPrintedHtml();
    EXPECT_TRUE(html.contains("0.526"));
    EXPECT_TRUE(html.contains(">Total<"));
}

// The bundled sample: its two coders compared over every case, a row per code and the total.
TEST(AgreementWindowOnTheSample, ComparesItsTwoCoders)
{
    QTemporaryDir dir;
    qputenv("XDG_CONFIG_HOME", dir.filePath("config").toUtf8());
    tw::ui::ScriptedPrompts prompts;
    // The sample's files are copied into the temporary folder and opened from there.
    const QDir src(QStringLiteral(TW_SOURCE_DIR "/resources/sample"));
    for (const QString& name : src.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(src.filePath(name), dir.filePath(name)));
    tw::store::ProjectSession session;
    tw::store::OpenEnvironment env;
    env.tempFolder = dir.path();
    env.readOnly = true;
    ASSERT_TRUE(session.open(dir.filePath("Sample.wpj"), env).ok);
    session.project().finishOpen();
    const int cases = session.project().table()->recordCount();

    TAgreementDlg dlg(session);
    // Every record number from 1 to the table's record count is offered as a case.
    dlg.setCaseSource([cases] {
        std::vector<int> all;
        for (int n = 1; n <= cases; ++n)
            all.push_back(n);
        return all;
    });
    dlg.FormActivate();
    tw::ui::JobRunner::of(session).wait();
    EXPECT_EQ(dlg.FirstCoder()->currentText(), "Ann");
    EXPECT_EQ(dlg.SecondCoder()->currentText(), "Ben");
    dlg.SearchBtnClick();
    tw::ui::JobRunner::of(session).wait();
    QAbstractItemModel* grid = dlg.ResultGrid()->model();
    // At least one code row plus Total is expected.
    ASSERT_GT(grid->rowCount(), 2) << dlg.StatusLabel()->text().toStdString();
    EXPECT_EQ(grid->index(grid->rowCount() - 1, 0).data().toString(), "Total");
    // When TW_SCREENSHOT names a file, the filled window is grabbed and saved there.
    if (qEnvironmentVariableIsSet("TW_SCREENSHOT")) {
        dlg.resize(1100, 640);
        dlg.show();
        dlg.grab().save(qEnvironmentVariable("TW_SCREENSHOT"));
    }
}
