#include "StoreFixtures.h"
#include "TestSupport.h"

#include "coding/windows/CodeList.h"
#include "coding/windows/DocumentView.h"
#include "platform/ini/IniFile.h"
#include "store/AppFolders.h"
#include "store/windows/CasePane.h"
#include "ui/ProjectView.h"
#include "ui/TMain.h"
#include "widgets/JobRunner.h"
#include "widgets/Prompts.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

class TMainTest : public ::testing::Test {
protected:
    tw::ui::ScriptedPrompts prompts; // message boxes and file questions answered in advance
    void SetUp() override
    {
        // Keep the user's real settings out of the tests.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qputenv("XDG_DATA_HOME", config.path().toUtf8());
    }
    QTemporaryDir config;
};

twtest::ProjectSpec spec()
{
    twtest::ProjectSpec s;
    s.fields = "NAME,C,20,0;AGE,I,4,0;TEXT1,BINARY,4,0;NOTE,M,4,0;";
    s.rows = { { "Ann", 34, QByteArray("{\\rtf1\\ansi Hello {\\b world}\\par Second}"), QString("plain memo") },
        { "Bob", 51, QVariant(), QVariant() } };
    s.str = "hdr\r\nAGE\t1\t0\t3\t0\t\t1\t\t1\t\t-1\t0\t\tAge in years\r\n";
    s.wpj = "[OPTIONS]\r\nDescription={NAME}\r\nLast doc=TEXT1\r\n";
    return s;
}

} // namespace

TEST_F(TMainTest, ShowsDesignCaptionAndTopLevelMenusInOrder)
{
    TMain w;
    w.show();
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Tallyweave Reader v3.2"));
    QStringList titles;
    for (QAction* a : w.menuBar()->actions())
        titles << a->text();
    EXPECT_EQ(titles,
        (QStringList { "&Project", "&Cases", "&Variables", "&Codes", "Image", "&Document", "&Analyze", "&Help" }));
    EXPECT_FALSE(w.LeftPanel()->isVisible());
}

TEST_F(TMainTest, OpeningShowsTheFirstCaseItsVariablesAndDocument)
{
    auto fx = twtest::makeProject(spec());
    ASSERT_TRUE(fx);
    TMain w;
    w.show();
    w.OpenTheFile(fx->wpj);
    w.jobs().wait(); // the case list is built as a job
    ASSERT_TRUE(w.project().isOpen()) << prompts.shown().join("|").toStdString();
    EXPECT_TRUE(w.LeftPanel()->isVisible());
    EXPECT_TRUE(w.windowTitle().startsWith("Tallyweave Reader - "));
    QTableWidget* grid = w.DataGrid();
    ASSERT_EQ(grid->rowCount(), 4);
    EXPECT_EQ(grid->item(0, 0)->text(), QStringLiteral("NAME"));
    EXPECT_TRUE(grid->item(0, 0)->font().bold());
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("Ann"));
    EXPECT_EQ(grid->item(1, 1)->toolTip(), QStringLiteral("Age in years"));
    EXPECT_EQ(grid->item(2, 1)->text(), QStringLiteral("[DOCUMENT]"));
    EXPECT_EQ(w.statusPanel(0)->text(), QStringLiteral("1 / 2"));
    EXPECT_EQ(w.TextList()->currentText(), QStringLiteral("TEXT1"));
    EXPECT_TRUE(w.TheMemo()->toPlainText().contains("Hello world"));
    EXPECT_TRUE(w.TheMemo()->isReadOnly());

    w.casePane()->NextCaseBtnClick();
    EXPECT_EQ(w.statusPanel(0)->text(), QStringLiteral("2 / 2"));
    EXPECT_EQ(grid->item(0, 1)->text(), QStringLiteral("Bob"));
    EXPECT_EQ(grid->item(2, 1)->text(), QStringLiteral("[document]"));

    w.CloseThefile();
    EXPECT_FALSE(w.project().isOpen());
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Tallyweave Reader v3.2"));
}

TEST_F(TMainTest, ASecondProgramIsToldTheProjectIsInUse)
{
    auto fx = twtest::makeProject(spec());
    ASSERT_TRUE(fx);
    TMain first, second;
    first.OpenTheFile(fx->wpj);
    first.jobs().wait(); // the case list is built as a job
    ASSERT_TRUE(first.project().isOpen());
    second.OpenTheFile(fx->wpj);
    second.jobs().wait(); // the case list is built as a job
    EXPECT_FALSE(second.project().isOpen());
    ASSERT_FALSE(prompts.shown().isEmpty());
    // The message names the project that is held.
    const QString said = prompts.shown().last();
    EXPECT_TRUE(said.startsWith("The project is currently being used by another user or application!"))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(fx->wpj))) << said.toStdString();

    // The Open dialog offers every project kind first and starts in the last project's folder.
    EXPECT_TRUE(first.openDialogFilters().first().startsWith("All projects (*.wpj *.ppj *.dbf *.wpz *.qdpx"));
    EXPECT_EQ(first.openDialogFilters().size(), 5);
    EXPECT_EQ(first.openDialogFolder(), QFileInfo(fx->wpj).absolutePath());
}

TEST_F(TMainTest, ClosingTheLastPanesReopensTheVariables)
{
    auto fx = twtest::makeProject(spec());
    ASSERT_TRUE(fx);
    TMain w;
    w.resize(1000, 700);
    w.show();
    w.OpenTheFile(fx->wpj);
    w.jobs().wait(); // the case list is built as a job
    w.VarImageClick();
    w.RecImageClick();
    EXPECT_FALSE(w.paneOpen(1));
    EXPECT_FALSE(w.paneOpen(2));
    w.Code2Click();
    EXPECT_TRUE(w.paneOpen(2));
    w.MaxRecClick();
    EXPECT_TRUE(w.paneOpen(1));
    EXPECT_FALSE(w.paneOpen(2));
    EXPECT_FALSE(w.paneOpen(3));
    w.MaxRecClick();
    EXPECT_TRUE(w.paneOpen(1) && w.paneOpen(2) && w.paneOpen(3));
}

TEST_F(TMainTest, PaneHeightsFollowTheOpenFlags)
{
    auto fx = twtest::makeProject(spec());
    ASSERT_TRUE(fx);
    TMain w;
    w.resize(1000, 700);
    w.show();
    w.OpenTheFile(fx->wpj);
    w.jobs().wait(); // the case list is built as a job
    QSplitter* left = w.LeftPanel();
    const int total = left->height();

    // Codes closed while the variables are closed and the cases open: cases take everything.
    w.VarImageClick();
    w.Code2Click();
    QList<int> s = left->sizes();
    EXPECT_EQ(s[1], 23);
    EXPECT_EQ(s[2], 23);
    EXPECT_GE(s[0], total - 2 * 23 - 2 * left->handleWidth());

    // Opening the codes again gives them room; the cases pane keeps its flag.
    w.Code2Click();
    s = left->sizes();
    EXPECT_GT(s[2], 27);
    EXPECT_TRUE(w.paneOpen(1));

    // Dragging a pane down to its caption clears its flag.
    left->setSizes({ s[0] + s[1] - 25, 25, s[2] });
    w.LeftPanelPaneResize();
    EXPECT_FALSE(w.paneOpen(2));
    EXPECT_TRUE(w.paneOpen(1) && w.paneOpen(3));
}

TEST_F(TMainTest, RightsPositionFourteenRemovesTheVariablesPane)
{
    auto fx = twtest::makeProject(spec());
    ASSERT_TRUE(fx);
    TMain w;
    w.resize(1000, 700);
    w.show();
    w.OpenTheFile(fx->wpj);
    w.jobs().wait(); // the case list is built as a job
    QString rights = w.project().rights();
    rights[13] = '0';
    w.project().setRights(rights);
    w.ResetView();
    EXPECT_FALSE(w.paneOpen(2));
    EXPECT_FALSE(w.LeftPanel()->widget(1)->isVisible());
    rights[13] = '1';
    w.project().setRights(rights);
    w.ResetView();
    EXPECT_TRUE(w.LeftPanel()->widget(1)->isVisible());
}

namespace {

// Enough cases that the case-list build is a walk worth a job.
twtest::ProjectSpec manyCases(int count)
{
    twtest::ProjectSpec s;
    s.fields = "NAME,C,20,0;GRP,N,3,0;TEXT1,BINARY,4,0;";
    for (int i = 1; i <= count; ++i)
        s.rows.push_back({ QStringLiteral("Case %1").arg(i), i % 7, QVariant() });
    s.wpj = "[OPTIONS]\r\nDescription={NAME}\r\nGroup=GRP\t<None>\r\nCase tree=1\r\n";
    return s;
}

QAction* actionNamed(QMenu* menu, QLatin1String text)
{
    for (QAction* a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

} // namespace

TEST_F(TMainTest, WhileTheCaseListBuildsTheProjectCommandsAreDisabled)
{
    auto fx = twtest::makeProject(manyCases(2000));
    ASSERT_TRUE(fx);
    TMain w;
    w.show();
    QAction* open = actionNamed(w.projectMenu(), QLatin1String("&Open..."));
    QAction* filter = actionNamed(w.casesMenu(), QLatin1String("&Filter..."));
    ASSERT_TRUE(open);
    ASSERT_TRUE(filter);
    // What the commands look like at the moment the job starts and ends.
    QList<bool> openEnabled;
    QList<bool> filterEnabled;
    QObject::connect(&w.jobs(), &tw::ui::JobRunner::busyChanged, &w, [&](bool) {
        openEnabled << open->isEnabled();
        filterEnabled << filter->isEnabled();
    });
    w.OpenTheFile(fx->wpj);
    w.jobs().wait();
    EXPECT_EQ(openEnabled, (QList<bool> { false, true }));
    EXPECT_EQ(filterEnabled, (QList<bool> { false, true }));
    EXPECT_TRUE(w.project().isOpen());
    EXPECT_EQ(w.casePane()->caption(), QStringLiteral(" CASES:"));
    EXPECT_EQ(w.casePane()->RecordList()->topLevelItemCount(), 7); // one heading per group
    EXPECT_EQ(w.statusPanel(0)->text(), QStringLiteral("7 / 2000")); // first case of the first group
}

TEST_F(TMainTest, ACloseAskedDuringTheOpeningBuildLeavesAClosedConsistentWindow)
{
    auto fx = twtest::makeProject(manyCases(20000));
    ASSERT_TRUE(fx);
    TMain w;
    w.show();
    w.OpenTheFile(fx->wpj);
    // The build is running or has just finished; either way the close waits for it.
    w.CloseThefile();
    EXPECT_FALSE(w.session().jobRunning());
    w.jobs().wait();
    EXPECT_FALSE(w.jobs().busy());
    EXPECT_FALSE(w.project().isOpen());
    EXPECT_EQ(w.project().table(), nullptr);
    // The build's result was dropped: nothing of the closed project is shown.
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Tallyweave Reader v3.2"));
    EXPECT_EQ(w.casePane()->RecordList()->topLevelItemCount(), 0);
    EXPECT_EQ(w.DataGrid()->rowCount(), 0);
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.shown().join("|").toStdString();
    // The same window opens the project again.
    w.OpenTheFile(fx->wpj);
    w.jobs().wait();
    EXPECT_TRUE(w.project().isOpen());
    // The close kept the case that was current then: the interrupted build never moved it.
    EXPECT_EQ(w.statusPanel(0)->text(), QStringLiteral("1 / 20000"));
}

TEST_F(TMainTest, ClosingTheWindowWhileAJobRunsAsksToCancelItFirst)
{
    TMain w;
    w.show();
    std::atomic<bool> walking { true };
    ASSERT_TRUE(w.jobs().run(
        &w, QStringLiteral("A long walk"),
        [&](tw::Progress& p) {
            while (p.update(0))
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            walking = false;
            return 0;
        },
        [](int) {}));
    prompts.answerNextQuestion(QMessageBox::No);
    EXPECT_FALSE(w.close()); // the user keeps the job: the window stays
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.jobs().busy());
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_EQ(prompts.shown().last(), QStringLiteral("A task is still running. Cancel it?"));

    prompts.answerNextQuestion(QMessageBox::Yes);
    EXPECT_TRUE(w.close());
    EXPECT_FALSE(walking);
    EXPECT_FALSE(w.jobs().busy());
}

// Ctrl+Shift+key in the text retrieval hits codes with the code whose shortcut is that key:
// the selection, or the whole document when nothing is selected. An unknown key codes nothing.
TEST_F(TMainTest, ShortcutCodingCodesTheSelectionOrTheWholeDocument)
{
    twtest::ProjectSpec s = spec();
    s.wpj += "[CODES]\r\nTopics\r\n\\Joy\t\t\t\t255\tF\tJ\r\n";
    auto fx = twtest::makeProject(s);
    ASSERT_TRUE(fx);
    TMain w;
    w.show();
    w.OpenTheFile(fx->wpj);
    w.jobs().wait();
    ASSERT_TRUE(w.project().isOpen()) << prompts.shown().join("|").toStdString();
    emit w.view()->codeList()->coderNameChanged("Ann");
    const QByteArray before = w.documentView()->rtf();

    w.shortcutCoding(QChar('q')); // no code has this shortcut
    EXPECT_EQ(w.documentView()->rtf(), before);

    w.shortcutCoding(QChar('j'));
    const QByteArray after = w.documentView()->rtf();
    EXPECT_TRUE(after.contains("bkmkstart Joy:")) << after.toStdString();
    // The whole document: the coding starts before the first word and ends after the last.
    EXPECT_LT(after.indexOf("bkmkstart Joy:"), after.indexOf("Hello"));
    EXPECT_GT(after.indexOf("bkmkend Joy:"), after.indexOf("Second"));
}

// A session that shows no project keeps the remembered layout; a session with a project writes
// the sizes it showed; the main window's geometry and maximised state come back.
TEST_F(TMainTest, LayoutMemorySurvivesASessionWithoutAProject)
{
    const QString file = tw::store::AppFolders::standard().programSettingsFile();
    QDir().mkpath(QFileInfo(file).path());
    ASSERT_TRUE(twtest::writeFile(file,
        "[OPTIONS]\r\nLeft panel=260\r\nPane 1=300\r\nPane 2=200\r\nPane 3=150\r\n"
        "[Main window]\r\nLeft=40\r\nTop=50\r\nWidth=900\r\nHeight=640\r\nMaximized=0\r\n"));
    {
        TMain w; // started without a project, then closed
        w.show();
        EXPECT_EQ(w.size(), QSize(900, 640));
        w.close();
    }
    {
        tw::ini::IniFile ini(file);
        EXPECT_EQ(ini.readInteger(QStringLiteral("OPTIONS"), u"Left panel", 0), 260);
        EXPECT_EQ(ini.readInteger(QStringLiteral("OPTIONS"), u"Pane 1", 0), 300);
        EXPECT_EQ(ini.readInteger(QStringLiteral("OPTIONS"), u"Pane 3", 0), 150);
        EXPECT_EQ(ini.readInteger(QStringLiteral("Main window"), u"Width", 0), 900);
    }
    {
        TMain w; // started again: the panes as before
        w.show();
        auto fx = twtest::makeProject(spec());
        ASSERT_TRUE(fx);
        w.OpenTheFile(fx->wpj);
        w.jobs().wait();
        ASSERT_TRUE(w.project().isOpen());
        EXPECT_EQ(w.view()->sizes().value(0), 260);
        w.view()->setSizes({ 300, 600 });
        w.close();
    }
    tw::ini::IniFile ini(file);
    EXPECT_EQ(ini.readInteger(QStringLiteral("OPTIONS"), u"Left panel", 0), 300);
}

// The coding bar's drop-down lists the codebook with its categories (not choosable) and starts
// empty for each project; a coding without a coder name asks for the name once per run.
TEST_F(TMainTest, CodingBarListsTheCodebookAndAsksTheCoderNameOnce)
{
    twtest::ProjectSpec s = spec();
    s.wpj += "[CODES]\r\nTopics\r\n\\Joy\t\t\t\t255\tF\r\n";
    auto fx = twtest::makeProject(s);
    ASSERT_TRUE(fx);
    TMain w;
    w.show();
    w.view()->codingBarCombo()->setEditText("FromBefore");
    w.OpenTheFile(fx->wpj);
    w.jobs().wait();
    ASSERT_TRUE(w.project().isOpen());
    QComboBox* box = w.view()->codingBarCombo();
    EXPECT_EQ(box->currentText(), "");
    ASSERT_EQ(box->count(), 2);
    EXPECT_EQ(box->itemText(0), "Topics");
    EXPECT_EQ(box->itemText(1), "Joy");
    auto* model = qobject_cast<QStandardItemModel*>(box->model());
    ASSERT_TRUE(model);
    EXPECT_FALSE(model->item(0)->flags() & Qt::ItemIsSelectable);
    EXPECT_TRUE(model->item(1)->flags() & Qt::ItemIsSelectable);

    int asked = 0;
    const auto keep = CodeList::inputHook;
    CodeList::inputHook = [&](QWidget*, const QString&, const QString&, QString& value) {
        ++asked;
        value = "Zoe";
        return true;
    };
    box->setEditText("Joy");
    QTextCursor c = w.TheMemo()->textCursor();
    c.setPosition(0);
    c.setPosition(5, QTextCursor::KeepAnchor);
    w.TheMemo()->setTextCursor(c);
    w.view()->CodeBtnClick();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(w.view()->coderName(), "Zoe");
    EXPECT_TRUE(w.documentView()->rtf().contains("bkmkstart Joy:")) << prompts.shown().join("|").toStdString();
    EXPECT_TRUE(w.documentView()->rtf().contains("&Zoe%"));
    CodeList::inputHook = keep;
}

// A stored filter that keeps no case: the list says so, the grid and the document are empty
// and the navigation buttons do nothing.
TEST_F(TMainTest, AFilterThatKeepsNoCaseLeavesNothingShown)
{
    twtest::ProjectSpec s = spec();
    s.wpj += "[FILTER]\r\nExpression=  (AGE>100)\r\nCondition=\r\n";
    auto fx = twtest::makeProject(s);
    ASSERT_TRUE(fx);
    TMain w;
    w.show();
    w.OpenTheFile(fx->wpj);
    w.jobs().wait();
    ASSERT_TRUE(w.project().isOpen()) << prompts.shown().join("|").toStdString();
    EXPECT_EQ(w.DataGrid()->rowCount(), 0);
    EXPECT_TRUE(w.TheMemo()->toPlainText().isEmpty());
    EXPECT_FALSE(w.view()->NextCaseBtn()->isEnabled());
    EXPECT_FALSE(w.view()->FirstCaseBtn()->isEnabled());
    EXPECT_TRUE(w.statusPanel(1)->text().contains("No case meets the filter"))
        << w.statusPanel(1)->text().toStdString();
}
