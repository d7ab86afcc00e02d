/*
 * Drives the coding frequency window, TCodeListDlg, and its chart window, TBarChartDlg, on a copy
 * of the sample project, with ScriptedPrompts answering message boxes, file choices and text
 * questions in advance. Each test opens the window on the shared session, counts through count,
 * which starts the job and waits for it, then works on the result table VCodeList: sorting,
 * selecting rows, saving, copying, printing, retrieving and charting. The chart test builds its
 * chart from rows selected in the dialog's grid, and the last test reaches the window from the
 * main window's Analyze menu and saves the grid as a tab-delimited file.
 */
#include "TestSupport.h"
#include "analysis/windows/ChartDraw.h"
#include "analysis/windows/TBarChartDlg.h"
#include "analysis/windows/TCodeListDlg.h"
#include "coding/Codebook.h"
#include "store/CaseList.h"
#include "store/Project.h"
#include "store/ProjectSession.h"
#include "ui/TMain.h"
#include "widgets/GridPrint.h"
#include "widgets/JobRunner.h"
#include "widgets/Prompts.h"
#include "widgets/TCheckListEdit.h"
#include "widgets/TableSaveDialog.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

using namespace tw::analysis;

namespace {

class FrequencyDialog : public ::testing::Test {
protected:
    tw::ui::ScriptedPrompts prompts; // message boxes and file questions answered in advance
    // Settings and data paths point into a temporary directory, so whatever the windows store
    // lands there; the sample copy is opened read-only.
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qputenv("XDG_DATA_HOME", config.path().toUtf8());
        tw::store::OpenEnvironment env;
        env.readOnly = true;
        ASSERT_TRUE(session.open(twtest::copySample(dir.path()), env).ok);
    }
    // Counts and waits for the job to end.
    void count(TCodeListDlg& dlg)
    {
        // ShowStatClick only starts the count as a job on the session; wait blocks until it ends,
        // so results can be read right after.
        dlg.ShowStatClick();
        tw::ui::JobRunner::of(session).wait();
    }

    // Declared before session, so both temporary directories are removed only after the session
    // opened from them is destroyed.
    QTemporaryDir config;
    QTemporaryDir dir;
    tw::store::ProjectSession session;
};

} // namespace

TEST_F(FrequencyDialog, CountsOffTheWindowThreadAndFillsTheTable)
{
    // With the empty second argument, MemoList starts with all three document and image variables
    // of the sample.
    TCodeListDlg dlg(session, QString());
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Coding Frequency"));
    EXPECT_EQ(dlg.MemoList()->text(), QStringLiteral("[TEXT1;TEXT2;PHOTO]"));
    // Charting stays disabled until a count has produced results.
    EXPECT_FALSE(dlg.ChartFrequency()->isEnabled());
    count(dlg);
    ASSERT_TRUE(dlg.hasResults());
    QTableWidget* grid = dlg.VCodeList();
    // Eleven columns, the k-pixel columns among them, since PHOTO is counted.
    EXPECT_EQ(grid->columnCount(), 11);
    EXPECT_EQ(grid->horizontalHeaderItem(9)->text(), QStringLiteral("k-Pixels"));
    EXPECT_TRUE(dlg.ChartFrequency()->isEnabled());
    EXPECT_EQ(dlg.result().casesVisited, 12);

    // Numeric columns sort by number, not by text.
    grid->sortItems(3, Qt::DescendingOrder);
    // Column 3 is Count: every non-empty count below the first must be no larger, and empty cells
    // belong to codes that never occurred.
    const int first = grid->item(0, 3)->text().toInt();
    for (int r = 1; r < grid->rowCount(); ++r) {
        if (!grid->item(r, 3)->text().isEmpty()) {
            EXPECT_LE(grid->item(r, 3)->text().toInt(), first);
        }
    }

    // Only the photos: no word columns shown, pixels counted.
    dlg.MemoList()->clearAll();
    // Clearing the list and checking only PHOTO makes the next count run on the image variable
    // alone.
    dlg.MemoList()->setCheckedNames({ "PHOTO" });
    count(dlg);
    // Column 7 is Nb Words, hidden when no document is counted; column 9 is k-Pixels, shown.
    EXPECT_TRUE(grid->isColumnHidden(7));
    EXPECT_FALSE(grid->isColumnHidden(9));
}

TEST_F(FrequencyDialog, CommandsChartSaveCopyRetrieveAndPrint)
{
    TCodeListDlg dlg(session, QString());
    dlg.show();
    count(dlg);
    QTableWidget* grid = dlg.VCodeList();

    // Charting needs a selection.
    bool opened = false;
    // The sub-window handler records whether a chart window was shown and rejects it at once.
    prompts.onSubWindow([&](QDialog&) {
        opened = true;
        return int(QDialog::Rejected);
    });
    // No rows are selected yet, so only the prompt appears and no chart window opens.
    dlg.ChartFrequencyClick();
    EXPECT_FALSE(opened);
    EXPECT_EQ(prompts.shown().value(0), QStringLiteral("Please select rows to chart"));

    // Save through the shared service, as typed.
    prompts.pickNextSaveFile(dir.filePath("codes.CSV"), int(tw::analysis::TableFormat::Text) - 1);
    // The chosen filter is Text (the position passed is the enum value less one), but the typed
    // .CSV extension selects comma-separated output and the name is kept as typed.
    dlg.SaveItemClick();
    QFile csv(dir.filePath("codes.CSV"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_TRUE(csv.readLine().startsWith("Category,Code,Description,Count,% Codes"));

    // Retrieve: the selected codes, a virtual group standing for its grouped codes.
    QString codes, documents;
    // retrieveRequested carries the code list and the document list; the handler keeps both.
    QObject::connect(&dlg, &TCodeListDlg::retrieveRequested, [&](const QString& c, const QString& d) {
        codes = c;
        documents = d;
    });
    grid->clearSelection();
    // Rows 0 and 1 are selected across every column.
    for (int r = 0; r < 2; ++r)
        grid->selectRow(r), grid->setRangeSelected(QTableWidgetSelectionRange(r, 0, r, grid->columnCount() - 1), true);
    dlg.RetrieveSegments1Click();
    EXPECT_TRUE(codes.startsWith("[") && codes.endsWith("]")) << codes.toStdString();
    // No empty name appears between separators, even where a selected row is a virtual group
    // expanded into its codes.
    EXPECT_FALSE(codes.contains(";;"));
    EXPECT_EQ(documents, QStringLiteral("[TEXT1;TEXT2;PHOTO]"));

    // Now that rows are selected, the chart window opens.
    dlg.ChartFrequencyClick();
    EXPECT_TRUE(opened);

    dlg.Copytoclipboard1Click();
    // The clipboard holds tab-separated text starting with the header row.
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Category\tCode\t"));

    // The text answer becomes the printed title, and the printed HTML also carries the black
    // header styling.
    prompts.answerNextText(QStringLiteral("My codes"));
    dlg.PrintSegmentsClick();
    EXPECT_TRUE(prompts.lastPrintedHtml().contains("My codes"));
    EXPECT_TRUE(prompts.lastPrintedHtml().contains("background-color:black; color:white"));
    prompts.answerNextText(QString(), false); // Cancel prints nothing
    EXPECT_FALSE(PrintTheGrid(&dlg, "List of codes", dlg.grid()));

    // MultiLines turns word wrap on in the grid.
    dlg.MultiLines()->trigger();
    EXPECT_TRUE(grid->wordWrap());
}

TEST_F(FrequencyDialog, ChartWindowMeasuresKindsTitlesAndFiles)
{
    TCodeListDlg dlg(session, QString());
    dlg.show();
    count(dlg);
    QTableWidget* grid = dlg.VCodeList();
    // Sorted by Count descending with the top three rows selected, so the chart points are the
    // three most frequent codes in grid order.
    grid->sortItems(3, Qt::DescendingOrder);
    grid->setRangeSelected(QTableWidgetSelectionRange(0, 0, 2, grid->columnCount() - 1), true);

    TBarChartDlg chart(dlg);
    chart.show();
    EXPECT_EQ(chart.windowTitle(), QStringLiteral("Chart"));
    EXPECT_EQ(chart.TheLeftAxis()->count(), 8); // documents and images counted
    // The second measure list offers four entries.
    EXPECT_EQ(chart.TheLeftAxis2()->count(), 4);
    ASSERT_EQ(chart.model().points.size(), 3);
    EXPECT_EQ(chart.model().points[0].label, grid->item(0, 1)->text());
    // Labels come from the Code column 1 and values from the Count column 3 of the selected rows.
    EXPECT_EQ(chart.model().points[0].value, grid->item(0, 3)->text().toDouble());
    EXPECT_EQ(chart.model().title.text, QStringLiteral("Distribution of keywords (Frequency)"));

    // isOthers appends a final point named Others after the selected ones.
    chart.isOthers()->setChecked(true);
    EXPECT_EQ(chart.model().points.last().label, QStringLiteral("Others"));

    // Switching orientation swaps the axis titles each time.
    EXPECT_EQ(chart.model().leftTitle.text, QStringLiteral("Frequency"));
    // Horizontal bars move the measure's title to the bottom axis and hide isVertical; returning
    // to bars puts the title back on the left.
    chart.asHBarChartClick();
    EXPECT_EQ(chart.model().kind, ChartKind::HorizontalBars);
    EXPECT_EQ(chart.model().bottomTitle.text, QStringLiteral("Frequency"));
    EXPECT_FALSE(chart.isVertical()->isVisible());
    chart.AsBarChartClick();
    EXPECT_EQ(chart.model().leftTitle.text, QStringLiteral("Frequency"));

    // Index 4 of the first list is % of codes, so the value labels end with a percent sign.
    chart.TheLeftAxis()->setCurrentIndex(4); // % of codes
    EXPECT_TRUE(chart.model().valueAxis.labelFormat.endsWith('%'));
    chart.AsPieChartClick();
    EXPECT_EQ(chart.model().kind, ChartKind::Pie);
    EXPECT_EQ(chart.TheLeftAxis2()->currentIndex(), 0); // position 4 of 8 maps to 0

    // The 3-D view turns with the mouse.
    chart.AsBarChartClick();
    // Clicking View3D turns view3d on.
    chart.View3D()->click();
    EXPECT_TRUE(chart.model().view3d.on);

    // Right-click menu of a point.
    QMenu* menu = chart.pointMenu(0);
    ASSERT_EQ(menu->actions().size(), 2);
    EXPECT_EQ(menu->actions()[0]->text(),
        QStringLiteral("Retrieve ") + chart.model().points[0].label.toUpper() + QStringLiteral(" segments..."));
    const qsizetype before = chart.model().points.size();
    chart.removePoint(0);
    EXPECT_EQ(chart.model().points.size(), before - 1);

    // Save as .krt and open again; a damaged file gives a message and changes nothing.
    const ChartModel saved = chart.model();
    // Typed without extension under the Krt filter, the chart is written as chart1.krt.
    prompts.pickNextSaveFile(dir.filePath("chart1"), int(tw::analysis::ChartFormat::Krt) - 1);
    chart.SpeedButton2Click();
    ASSERT_TRUE(QFile::exists(dir.filePath("chart1.krt")));
    // Switching to a pie before reopening makes the equality check show that the load restored the
    // saved model.
    chart.AsPieChartClick();
    prompts.pickNextOpenFile(dir.filePath("chart1.krt"));
    chart.SpeedButton4Click();
    EXPECT_EQ(chart.model(), saved);
    QFile bad(dir.filePath("bad.krt"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // Truncated JSON: the object is never closed.
    bad.write("{\"kind\": \"tallyweave-chart\", \"version\": 1");
    bad.close();
    prompts.clearShown();
    prompts.pickNextOpenFile(bad.fileName());
    // Opening it shows a message mentioning damage and leaves the model as it was.
    chart.SpeedButton4Click();
    EXPECT_TRUE(prompts.shown().value(0).contains("damaged"));
    EXPECT_EQ(chart.model(), saved);

    // Bitmap saved under a PNG name keeps the name and is a bitmap.
    prompts.pickNextSaveFile(dir.filePath("chart2.png"), int(tw::analysis::ChartFormat::Bmp) - 1);
    // Bmp filter with a png name: the name is kept and the file starts with the BM signature.
    chart.SpeedButton2Click();
    QFile b(dir.filePath("chart2.png"));
    ASSERT_TRUE(b.open(QIODevice::ReadOnly));
    EXPECT_TRUE(b.read(2) == "BM");

    // CopyAsBitmap puts an image on the clipboard; CopyAsMetafile puts SVG data.
    chart.CopyAsBitmap();
    EXPECT_FALSE(QApplication::clipboard()->image().isNull());
    chart.CopyAsMetafile();
    EXPECT_TRUE(QApplication::clipboard()->mimeData()->hasFormat("image/svg+xml"));
}

// The typical road: open a project, count, and save the grid as a delimited text file.
TEST_F(FrequencyDialog, RoadFromOpeningToTheSavedDelimitedGrid)
{
    QTemporaryDir work;
    const QString wpj = twtest::copySample(work.path());
    TMain main;
    main.show();
    // OpenTheFile builds the case list as a job, so the wait comes before checking that the
    // project is open; the shown prompts help explain a failure.
    main.OpenTheFile(wpj);
    tw::ui::JobRunner::of(main.session()).wait(); // the case list is built as a job
    ASSERT_TRUE(main.project().isOpen()) << prompts.shown().join('\n').toStdString();
    const QString out = work.filePath("results.tab");
    bool driven = false;
    // trigger below runs the window modally and does not return until it closes, so these steps
    // are queued to run once its event loop starts; a failed assertion inside only leaves the
    // lambda, and driven then stays false.
    QTimer::singleShot(0, [&] {
        auto* dlg = qobject_cast<TCodeListDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        // SearchBtn starts the count as a job, awaited before saving.
        dlg->SearchBtn()->click();
        tw::ui::JobRunner::of(main.session()).wait();
        prompts.pickNextSaveFile(out, int(tw::analysis::TableFormat::Text) - 1);
        dlg->SaveItemClick();
        driven = true;
        // accept closes the modal window and lets trigger return.
        dlg->accept();
    });
    QAction* frequency = nullptr;
    // The menu action is found by its visible text.
    for (QAction* a : main.analyzeMenu()->actions())
        if (a->text() == QStringLiteral("Coding Frequency..."))
            frequency = a;
    ASSERT_NE(frequency, nullptr);
    frequency->trigger();
    ASSERT_TRUE(driven);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    // The tab-delimited header row starts with the frequency grid's first six columns.
    EXPECT_TRUE(lines[0].startsWith("Category\tCode\tDescription\tCount\t% Codes\tCases"));
    EXPECT_GT(lines.size(), 5);
    int counted = 0;
    // Column 3 is Count; a short or empty line, such as the one after the final line end, adds 0
    // to the sum.
    for (int i = 1; i < lines.size(); ++i)
        counted += lines[i].split('\t').value(3).toInt();
    EXPECT_GT(counted, 50);
}
