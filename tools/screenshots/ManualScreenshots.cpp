// manual-screenshots: draws the windows of the program on a copy of the sample project and saves
// each as a PNG for the user manual. It runs on the offscreen platform (no display, no window
// manager) and writes nothing but the pictures; the settings go to a temporary folder.
//
//   manual-screenshots SAMPLE_FOLDER OUTPUT_FOLDER
#include "analysis/windows/AgreementController.h"
#include "analysis/windows/TAgreementDlg.h"
#include "analysis/windows/TBarChartDlg.h"
#include "analysis/windows/TCodeListDlg.h"
#include "analysis/windows/TSimpleQuery.h"
#include "coding/windows/CodeList.h"
#include "coding/windows/DocumentView.h"
#include "coding/windows/THighlightSettingsDlg.h"
#include "coding/windows/TMMEditDlg.h"
#include "retrieval/windows/TCodeRetrieveDlg.h"
#include "retrieval/windows/TReportDlg.h"
#include "retrieval/windows/TSearchDlg.h"
#include "retrieval/windows/TThesaurusDlg.h"
#include "store/windows/CasePane.h"
#include "ui/DocumentCommands.h"
#include "ui/ProjectView.h"
#include "ui/TMain.h"
#include "widgets/JobRunner.h"
#include "widgets/Language.h"
#include "widgets/Prompts.h"
#include "widgets/TCheckListEdit.h"
#include "widgets/TQueryDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>

namespace {

// Size limit for one saved picture: 150 × 1024 = 153,600 bytes. A first PNG larger than this is
// written again as an indexed image.
constexpr qint64 kMaxBytes = 150 * 1024;

// Output folder, set once in main from the second argument before any picture is saved; save joins
// each name onto it.
QString g_out;
// Counts pictures and windows that could not be made. The run carries on past a failure, and main
// turns any nonzero count into exit code 2.
int g_failures = 0;

// Lets pending layouts and paints run (a few turns of the event loop, no input is taken).
void settle(int ms = 80)
{
    // A local loop that a single-shot timer quits, so exec blocks for about ms milliseconds while
    // queued layouts and paints run; a grab made after it sees the drawn state.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Saves a picture as name.png, as small as the PNG writer makes it; a picture still above the
// size limit is reduced to 256 colours, which keeps window pictures sharp.
void save(const QImage& picture, const QString& name)
{
    // For example, output folder "/tmp/out" and name "filter" give "/tmp/out/filter.png".
    const QString path = g_out + QLatin1Char('/') + name + QStringLiteral(".png");
    QImageWriter writer(path, "png");
    writer.setQuality(0); // strongest compression
    // A failed write is reported and counted, and nothing more is tried for that picture.
    if (!writer.write(picture)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        ++g_failures;
        return;
    }
    // The size is read from disk after the first write. For example, a 200,000-byte file is over
    // 153,600, so a second writer overwrites the same path with the 256-colour version.
    if (QFileInfo(path).size() > kMaxBytes) {
        QImageWriter again(path, "png");
        again.setQuality(0);
        again.write(picture.convertToFormat(QImage::Format_Indexed8, Qt::DiffuseDither));
    }
    // The printed size is read from the file again, so it is the size of whichever write came
    // last.
    std::printf("%s (%dx%d, %lld bytes)\n", qPrintable(path), picture.width(), picture.height(),
        static_cast<long long>(QFileInfo(path).size()));
}

// Lets the widget settle first, so that a resize, show or selection made just before the call is
// laid out and painted, then renders the widget itself.
void shoot(QWidget* w, const QString& name)
{
    settle();
    save(w->grab().toImage(), name);
}

// Copies each plain file of the sample folder, not subfolders, into the target and refuses a
// folder without Sample.wpj. The first failed copy stops the loop and returns false, leaving the
// files already copied in place.
bool copySample(const QString& from, const QString& to)
{
    const QDir src(from);
    const QStringList names = src.entryList(QDir::Files);
    if (!names.contains(QStringLiteral("Sample.wpj")))
        return false;
    for (const QString& name : names)
        if (!QFile::copy(src.filePath(name), QDir(to).filePath(name)))
            return false;
    return true;
}

// A small thesaurus for the text retrieval pictures.
void writeThesaurus(const QString& path)
{
    // If the file cannot be opened, nothing is written and no error is raised. Each line is a
    // category, a tab, then words that each end in '|', with CRLF line ends.
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write("MONEY\tbills|debt|money|pay|rent|wages|\r\nFAMILY\tchildren|daughter|father|husband|mother|son|\r\n");
}

// The main window with the first case, then its document in "Code colors" and the picture.
void mainWindow(TMain& main)
{
    main.casePane()->MoveToRecord(1);
    main.showCase(1);
    shoot(&main, QStringLiteral("main-window"));

    // Each mode is drawn from the document area only. Mode 0 is set again before the dialogs, so
    // later pictures see the view as it started.
    main.documentCommands()->SetCodeViewMode(5);
    shoot(main.view()->documentArea(), QStringLiteral("code-colors"));
    main.documentCommands()->SetCodeViewMode(1);
    shoot(main.view()->documentArea(), QStringLiteral("highlight"));
    main.documentCommands()->SetCodeViewMode(0);

    tw::coding::THighlightSettingsDlg highlight(&main);
    highlight.show();
    shoot(&highlight, QStringLiteral("highlight-settings"));
    highlight.hide();

    // Showing PHOTO brings up the image viewer; the fixed 300 ms wait gives the decoding thread
    // time before the viewer is asked for.
    main.FillDocumentList(QStringLiteral("PHOTO"));
    settle(300); // the picture is decoded on a worker thread
    if (tw::coding::TMMEditDlg* viewer = main.view()->imageViewer()) {
        // Fit and outlines are switched only when off, because trigger and ShowAreasClick toggle;
        // calling them unconditionally would turn an already-on state off.
        if (!viewer->fitAction()->isChecked())
            viewer->fitAction()->trigger();
        if (!viewer->outlinesShown())
            viewer->ShowAreasClick();
    }
    shoot(&main, QStringLiteral("image-window"));
    // TEXT1 is shown again, so later steps start from a text document.
    main.FillDocumentList(QStringLiteral("TEXT1"));
}

// Chooses an item by its text.
void choose(QComboBox* box, const QString& text)
{
    // findText gives -1 when no item matches; the box then keeps its current item and nothing is
    // reported.
    const int i = box->findText(text);
    if (i >= 0)
        box->setCurrentIndex(i);
}

// Fills the text search with an expression, a search unit and two documents, and draws it. It then
// runs the search, waits for it and draws the hits.
void textRetrieval(TMain& main)
{
    main.TextRetrieval1Click();
    TSearchDlg* dlg = main.searchDlg();
    if (!dlg) {
        ++g_failures;
        return;
    }
    dlg->resize(1000, 640);
    dlg->ExpressionStr()->setEditText(QStringLiteral("(@MONEY OR job*) AND NOT children"));
    dlg->SearchUnit()->setCurrentIndex(1); // paragraphs
    dlg->MemoList()->setCheckedNames({ QStringLiteral("TEXT1"), QStringLiteral("TEXT2") });
    // Called after the fields are filled by code, so the buttons match them in the picture.
    dlg->RefreshButtons();
    dlg->pages()->setCurrentIndex(0);
    shoot(dlg, QStringLiteral("text-retrieval"));
    dlg->RunBtnClick();
    dlg->waitForSearch();
    dlg->MultilinesGrid()->click();
    shoot(dlg, QStringLiteral("text-retrieval-hits"));

    // Built on the main window's thesaurus, which main loaded from the file written by
    // writeThesaurus, with the search window as its parent.
    TThesaurusDlg thesaurus(main.thesaurus(), dlg);
    thesaurus.show();
    thesaurus.categories()->setCurrentRow(0);
    shoot(&thesaurus, QStringLiteral("thesaurus"));
    thesaurus.hide();
    // The search window is only hidden, not destroyed; savedQueries gets the same window back
    // through searchDlg.
    dlg->hide();
}

// Answers the "Save Query" window that is about to open: name and description typed, the window
// drawn when a picture name is given, then saved.
void answerSaveQuery(const QString& name, const QString& description, const QString& picture)
{
    // Queued with a zero timer because SaveQueryClick opens a modal window and blocks in its loop.
    // The timer fires inside that loop, while the window is the active modal widget, so this must
    // be set up just before the click.
    QTimer::singleShot(0, [=] {
        auto* d = qobject_cast<tw::analysis::TQueryDlg*>(QApplication::activeModalWidget());
        if (!d) {
            ++g_failures;
            return;
        }
        d->nameEdit()->setText(name);
        // The description goes into the first plain-text editor found in the window.
        if (auto* memo = d->findChild<QPlainTextEdit*>())
            memo->setPlainText(description);
        if (!picture.isEmpty())
            shoot(d, picture);
        // The result of SaveBtnClick picks accept or reject, so a refused save still closes the
        // window and the run goes on.
        if (d->SaveBtnClick())
            d->accept();
        else
            d->reject();
    });
}

// Two text retrieval queries saved by Ann, then the "Load Query" window that lists them.
void savedQueries(TMain& main)
{
    TSearchDlg* dlg = main.searchDlg();
    if (!dlg) {
        ++g_failures;
        return;
    }
    // The coder name stays Ann while both queries are saved and is cleared at the end of this
    // function.
    main.view()->codeList()->setCoderName(QStringLiteral("Ann"));
    dlg->show();
    dlg->pages()->setCurrentIndex(0);
    dlg->ExpressionStr()->setEditText(QStringLiteral("(rent OR bills) AND NOT children"));
    dlg->RefreshButtons();
    answerSaveQuery(QStringLiteral("Rent and bills"), QStringLiteral("Money troubles, leaving out the children."),
        QStringLiteral("save-query"));
    dlg->SaveQueryClick();
    dlg->ExpressionStr()->setEditText(QStringLiteral("job* OR work*"));
    dlg->RefreshButtons();
    // An empty picture name means the second window is answered but not drawn.
    answerSaveQuery(QStringLiteral("Work"), QStringLiteral("Every paragraph about jobs and work."), QString());
    dlg->SaveQueryClick();

    // The same queued answer is used for the window that LoadQueryClick opens below. The first
    // listed query is selected, the window is drawn, and then it is rejected.
    QTimer::singleShot(0, [] {
        auto* d = qobject_cast<tw::analysis::TQueryDlg*>(QApplication::activeModalWidget());
        if (!d) {
            ++g_failures;
            return;
        }
        d->queryList()->setCurrentItem(d->queryList()->topLevelItem(0));
        shoot(d, QStringLiteral("load-query"));
        d->reject();
    });
    dlg->LoadQueryClick();
    dlg->hide();
    main.view()->codeList()->setCoderName(QString());
}

// Draws the coding search set up with a condition, then a search over two codes with its results
// grouped by code, then the report made from them.
void codingRetrieval(TMain& main)
{
    main.CodingRetrieval1Click();
    tw::retrieval::TCodeRetrieveDlg* dlg = main.codeRetrievalDialog();
    if (!dlg) {
        ++g_failures;
        return;
    }
    dlg->resize(1000, 600);
    dlg->CodeList1()->setCheckedNames({ QStringLiteral("Money worries") });
    dlg->MemoList()->setCheckedNames({ QStringLiteral("TEXT1"), QStringLiteral("TEXT2") });
    dlg->isIf()->setChecked(true);
    dlg->IsBool()->setCurrentIndex(0); // is
    dlg->Criteria()->setCurrentIndex(6); // near
    dlg->CodeList2()->setCheckedNames({ QStringLiteral("Mental health"), QStringLiteral("Second job") });
    dlg->DistanceV()->setValue(2);
    dlg->UpdateButtons();
    dlg->pages()->setCurrentIndex(0);
    shoot(dlg, QStringLiteral("coding-retrieval"));

    // The results of every segment of two codes, grouped by code.
    dlg->isIf()->setChecked(false);
    dlg->CodeList1()->setCheckedNames({ QStringLiteral("Money worries"), QStringLiteral("Mental health") });
    dlg->UpdateButtons();
    dlg->RunBtnClick();
    dlg->waitForSearch();
    // Grouping is chosen after the search has finished; if there is no "Code" item, the grouping
    // stays as it was.
    choose(dlg->GroupBy(), QStringLiteral("Code"));
    shoot(dlg, QStringLiteral("coding-retrieval-results"));

    // Made non-modal before the report is created, so CreateReportClick returns and the window is
    // reached through lastReport.
    dlg->setReportModal(false);
    dlg->CreateReportClick();
    if (tw::retrieval::TReportDlg* report = dlg->lastReport()) {
        report->resize(900, 600);
        shoot(report, QStringLiteral("report"));
        report->hide();
    }
    dlg->hide();
}

void filter(TMain& main)
{
    // Row indices 0 and 1 are filled in turn. After each choice, Var1Change or Operator2Change is
    // called by hand for that row, before the next choice. The rows read: AGE is greater than 40,
    // AND TEXT1 is coded.
    tw::analysis::TSimpleQuery* dlg = main.filterDialog();
    dlg->beginFor(main.project(), main.view()->coderName());
    choose(dlg->varList(0), QStringLiteral("AGE"));
    dlg->Var1Change(0);
    choose(dlg->operatorList(0), QStringLiteral("is greater than"));
    dlg->Operator2Change(0);
    dlg->criteriaBox(0)->setEditText(QStringLiteral("40"));
    choose(dlg->boolList(1), QStringLiteral("AND"));
    choose(dlg->varList(1), QStringLiteral("TEXT1"));
    dlg->Var1Change(1);
    choose(dlg->operatorList(1), QStringLiteral("is coded"));
    dlg->Operator2Change(1);
    dlg->show();
    shoot(dlg, QStringLiteral("filter"));
    dlg->hide();
    // end pairs with beginFor; the dialog belongs to the main window and is only borrowed here.
    dlg->end();
}

void frequencyAndCharts(TMain& main)
{
    // A frequency window of its own, on the stack. The session's job runner is waited on after
    // ShowStatClick, so the picture shows finished counts.
    TCodeListDlg dlg(main.session(), main.view()->coderName(), &main);
    dlg.resize(1180, 560);
    dlg.show();
    dlg.ShowStatClick();
    tw::ui::JobRunner::of(main.session()).wait();
    shoot(&dlg, QStringLiteral("frequency"));

    QTableWidget* grid = dlg.VCodeList();
    // Column 3 is sorted descending and rows 0 to 7 (eight rows) are selected across all columns,
    // before the chart window is built from the list window.
    grid->sortItems(3, Qt::DescendingOrder);
    grid->setRangeSelected(QTableWidgetSelectionRange(0, 0, 7, grid->columnCount() - 1), true);
    TBarChartDlg chart(dlg);
    chart.resize(900, 600);
    chart.show();
    shoot(&chart, QStringLiteral("chart-bar"));
    chart.AsPieChartClick();
    shoot(&chart, QStringLiteral("chart-pie"));
    chart.hide();
    dlg.hide();
}

void agreement(TMain& main)
{
    // Found among the main window's children.
    auto* controller = main.findChild<tw::analysis::AgreementController*>();
    controller->open();
    TAgreementDlg* dlg = controller->dialog();
    if (!dlg) {
        ++g_failures;
        return;
    }
    dlg->resize(1180, 800);
    // FormActivate and SearchBtnClick are each followed by a wait on the job runner, so each later
    // step starts after the earlier step's queued work is done.
    dlg->FormActivate();
    tw::ui::JobRunner::of(main.session()).wait();
    dlg->SearchBtnClick();
    tw::ui::JobRunner::of(main.session()).wait();
    // The kappa chart beside the disagreements gets half the width, as a user would drag it.
    for (QSplitter* split : dlg->findChildren<QSplitter*>())
        if (split->orientation() == Qt::Horizontal)
            split->setSizes({ 550, 550 });
    shoot(dlg, QStringLiteral("agreement"));
    dlg->hide();
}

// The main window and the text retrieval in French.
void french(TMain& main)
{
    // Switched for one picture and switched to 9 after it; settle lets the retranslated window
    // repaint before the grab.
    tw::ui::Language::instance()->switchTo(12);
    settle();
    shoot(&main, QStringLiteral("main-window-fr"));
    tw::ui::Language::instance()->switchTo(9);
}

} // namespace

// The offscreen platform says that it cannot raise or size windows natively; that is expected.
void quietPlatform(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Messages starting with this text are dropped and all others are printed. A fatal message
    // then aborts.
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    if (type == QtFatalMsg)
        std::abort();
}

// Builds an isolated environment, opens a copy of the sample and runs the picture steps in a fixed
// order on one main window. Returns 1 on a setup failure, 2 if any step failed, otherwise 0.
int main(int argc, char** argv)
{
    // Installed first, so platform messages during startup are filtered too.
    qInstallMessageHandler(quietPlatform);
    // Set only when the caller chose no platform, and before QApplication exists, since the
    // platform is picked when it is constructed.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // The temporary folder and everything in it are removed when home goes out of scope at the end
    // of main.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    // Settings, thesaurus and the projects folder live in the temporary folder only.
    setenv("HOME", qPrintable(home.path()), 1);
    setenv("XDG_CONFIG_HOME", qPrintable(home.filePath(QStringLiteral("config"))), 1);
    setenv("XDG_DATA_HOME", qPrintable(home.filePath(QStringLiteral("data"))), 1);
    setenv("XDG_RUNTIME_DIR", qPrintable(home.path()), 1);

    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Northfold Labs"));
    QApplication::setApplicationName(QStringLiteral("Tallyweave"));
    // Checked after QApplication is built, which takes argc by reference and may remove Qt's own
    // arguments.
    if (argc != 3) {
        std::fprintf(stderr, "usage: manual-screenshots SAMPLE_FOLDER OUTPUT_FOLDER\n");
        return 1;
    }
    g_out = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(g_out);
    const QString projectDir = home.filePath(QStringLiteral("project"));
    QDir().mkpath(projectDir);
    if (!copySample(QString::fromLocal8Bit(argv[1]), projectDir)) {
        std::fprintf(stderr, "no sample project in %s\n", argv[1]);
        return 1;
    }
    tw::ui::ScriptedPrompts prompts; // a message is noted, never waited for
    prompts.showOtherWindows(true);

    TMain main;
    main.FormCreate({ QStringLiteral("tallyweave-reader") }, false);
    const QString thesaurus = home.filePath(QStringLiteral("TALLYWEAVE.THS"));
    writeThesaurus(thesaurus);
    (void)main.thesaurus().loadFile(thesaurus);
    main.resize(1200, 800);
    main.show();
    settle();
    // The copy is opened, so the sample folder itself is never changed. Opening runs as a job, and
    // after the wait isOpen decides; on failure the prompts noted so far are printed.
    main.OpenTheFile(QDir(projectDir).filePath(QStringLiteral("Sample.wpj")));
    main.jobs().wait();
    if (!main.project().isOpen()) {
        std::fprintf(stderr, "the sample did not open: %s\n", qPrintable(prompts.shown().join(QLatin1Char('\n'))));
        return 1;
    }
    settle(200);

    // savedQueries reuses the search window that textRetrieval leaves hidden, so these two must
    // stay in this order.
    mainWindow(main);
    textRetrieval(main);
    savedQueries(main);
    codingRetrieval(main);
    filter(main);
    frequencyAndCharts(main);
    agreement(main);
    french(main);

    // Messages noted by the scripted prompts are printed to stderr; they do not count as failures.
    const QStringList messages = prompts.shown();
    for (const QString& m : messages)
        std::fprintf(stderr, "message: %s\n", qPrintable(m));
    main.CloseThefile();
    return g_failures == 0 ? 0 : 2;
}
