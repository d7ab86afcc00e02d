/*
 * Tests drive CasePane, which shows the cases of an opened project either as a tree grouped under
 * value-label headings or as a flat grid, and TCaseDescForm, the dialog that edits the case
 * description template and the grouping or sorting. Each test builds a PaneFixture: open() writes
 * a six-case project, opens it, and stacks a CaseList on the Project and a CasePane on the list.
 * Display options are changed on the project and flagged for rebuild first. LoadRecordList then
 * reads them, fills the widgets, picks the current case and emits caseChosen.
 */
#include "../StoreFixtures.h"

#include "platform/ini/IniFile.h"
#include "store/CaseList.h"
#include "store/Project.h"
#include "store/windows/CasePane.h"
#include "store/windows/TCaseDescForm.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace tw::store;

namespace {

// Members are destroyed in reverse order, so the pane goes before the list it was built on and the
// list goes before the project, which keeps each reference valid while it is torn down.
struct PaneFixture {
    std::unique_ptr<twtest::FixtureProject> files;
    Project project;
    std::unique_ptr<CaseList> list;
    std::unique_ptr<CasePane> pane;

    // Six cases: NAME, SEX (1 male, 2 female).
    bool open(const QByteArray& wpj = {})
    {
        twtest::ProjectSpec spec;
        spec.fields = "NAME,C,10,0;SEX,N,1,0;TEXT1,BINARY,4,0;";
        // Rows become cases 1 to 6 in this order, so the even cases 2, 4 and 6 are SEX 1 and the
        // odd cases 1, 3 and 5 are SEX 2. The expected orders in the tests rest on this.
        spec.rows = { { "Ann", 2 }, { "Bob", 1 }, { "Cy", 2 }, { "Di", 1 }, { "Ed", 2 }, { "Flo", 1 } };
        // Value labels for SEX supply the tree headings "male" and "female".
        spec.vlb = "SEX\t2\r\n1 = 'male'\r\n2 = 'female'\r\n";
        // An empty argument keeps the default settings, which describe each case by its NAME. A
        // caller's text replaces the whole settings file.
        spec.wpj = wpj.isEmpty() ? QByteArray("[OPTIONS]\r\nDescription={NAME}\r\n") : wpj;
        files = twtest::makeProject(spec);
        // A failed write or open makes the caller's ASSERT_TRUE stop the test before any widget is
        // used.
        if (!files)
            return false;
        OpenEnvironment env;
        env.tempFolder = files->path(QStringLiteral("tmp"));
        if (!project.OpenTheFile(files->wpj, env).ok)
            return false;
        list = std::make_unique<CaseList>(project);
        pane = std::make_unique<CasePane>(*list);
        pane->resize(300, 400);
        return true;
    }
    // Must run before LoadRecordList: it only changes the project options and flags the list for
    // rebuild, so the next load picks them up.
    void grouped(bool tree)
    {
        project.options().caseTree = tree;
        // Groups by SEX with no secondary variable. The tab separates the main and secondary
        // choices, as the Group setting in the dialog test also shows.
        project.options().group = QStringLiteral("SEX\t<None>");
        project.setListRebuild(true);
    }
};

} // namespace

TEST(CasePane, TreeDisplayGroupsUnderCollapsedHeadings)
{
    PaneFixture f;
    ASSERT_TRUE(f.open());
    f.grouped(true);
    QSignalSpy chosen(f.pane.get(), &CasePane::caseChosen);
    // Starting case 0 makes the pane select the first case in tree order, Bob (case 2), and emit
    // caseChosen for it once.
    f.pane->LoadRecordList(0);
    QTreeWidget* tree = f.pane->RecordList();
    EXPECT_TRUE(f.pane->isTreeDisplay());
    // There are only two headings because the six cases hold just the values 1 and 2, and male
    // comes first.
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    EXPECT_EQ(tree->topLevelItem(0)->text(0), QStringLiteral("male"));
    EXPECT_EQ(tree->topLevelItem(0)->childCount(), 3);
    EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), QStringLiteral(" Bob"));
    EXPECT_EQ(f.pane->caption(), QStringLiteral(" CASES:"));
    EXPECT_EQ(f.pane->currentCase(), 2);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), 2);
}

TEST(CasePane, NextAndPriorSkipHeadingsAndStopAtTheEnds)
{
    PaneFixture f;
    ASSERT_TRUE(f.open());
    f.grouped(true);
    f.pane->LoadRecordList(0);
    // Order: male 2 4 6, female 1 3 5.
    const int forward[] = { 4, 6, 1, 3, 5, 5 };
    for (int expected : forward) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_PageDown, Qt::ControlModifier);
        EXPECT_TRUE(f.pane->handleNavigationKey(&key));
        EXPECT_EQ(f.pane->currentCase(), expected);
    }
    // Prior steps back within tree order, from 5 to 3.
    f.pane->PriorCaseBtnClick();
    EXPECT_EQ(f.pane->currentCase(), 3);
    // First and Last land on cases 1 and 6, not on 2 and 5, which open and close the tree order.
    f.pane->FirstCaseBtnClick();
    EXPECT_EQ(f.pane->currentCase(), 1);
    f.pane->LastcaseBtnClick();
    EXPECT_EQ(f.pane->currentCase(), 6);
    // The table's current record follows the pane's selection.
    EXPECT_EQ(f.project.table()->recNo(), 6);
}

TEST(CasePane, ListDisplayFollowsTheTableAndShowsFilterState)
{
    PaneFixture f;
    ASSERT_TRUE(f.open());
    f.grouped(false);
    // The filter keeps cases 1, 3 and 5, and LoadRecordList(3) then starts the grid on case 3.
    f.project.filter().expression = QStringLiteral("SEX=2");
    f.pane->LoadRecordList(3);
    EXPECT_FALSE(f.pane->isTreeDisplay());
    EXPECT_EQ(f.pane->DBGrid1()->model()->rowCount(), 3);
    EXPECT_EQ(f.pane->DBGrid1()->model()->index(0, 0).data().toString(), QStringLiteral(" Ann"));
    // The tooltip repeats the full description shown in the cell.
    EXPECT_EQ(f.pane->DBGrid1()->model()->index(0, 0).data(Qt::ToolTipRole).toString(), QStringLiteral(" Ann"));
    EXPECT_EQ(f.pane->caption(), QStringLiteral(" CASES: (Filtered: 3/6)"));
    // A tinted grid background marks an active filter. The last check confirms the tint goes once
    // the filter is cleared.
    EXPECT_EQ(f.pane->DBGrid1()->palette().color(QPalette::Base), QColor(223, 247, 255));
    EXPECT_EQ(f.pane->currentCase(), 3);
    // Next stops at the last filtered case, 5, instead of moving on to the hidden case 6.
    f.pane->NextCaseBtnClick();
    EXPECT_EQ(f.pane->currentCase(), 5);
    f.pane->NextCaseBtnClick();
    EXPECT_EQ(f.pane->currentCase(), 5);

    f.project.filter().expression.clear();
    f.pane->LoadRecordList(0);
    EXPECT_EQ(f.pane->caption(), QStringLiteral(" CASES:"));
    EXPECT_NE(f.pane->DBGrid1()->palette().color(QPalette::Base), QColor(223, 247, 255));
}

TEST(CasePane, PopupMenuStatesFollowDisplayAndRights)
{
    PaneFixture f;
    ASSERT_TRUE(f.open());
    f.grouped(true);
    f.pane->LoadRecordList(0);
    // Menu states are recomputed only when asked, so each set of checks follows its own call.
    f.pane->updateMenuStates();
    EXPECT_TRUE(f.pane->expandAllAction()->isVisible());
    EXPECT_TRUE(f.pane->filterAction()->isEnabled());
    QString rights = f.project.rights();
    // Needs a rights string of at least 14 characters. The second check combines list display with
    // this right cleared, so its expectations cover both changes together.
    rights[13] = QLatin1Char('0');
    f.project.setRights(rights);
    f.grouped(false);
    f.pane->LoadRecordList(0);
    f.pane->updateMenuStates();
    EXPECT_FALSE(f.pane->expandAllAction()->isVisible());
    EXPECT_FALSE(f.pane->filterAction()->isEnabled());
    EXPECT_FALSE(f.pane->descriptorAction()->isEnabled());
    EXPECT_FALSE(f.pane->deleteCaseAction()->isVisible());
}

TEST(TCaseDescForm, ListsChoicesAndHidesSecondaryWithoutMainGrouping)
{
    PaneFixture f;
    // Group holds the main and secondary variables, separated by a tab.
    ASSERT_TRUE(f.open("[OPTIONS]\r\nDescription={NAME}\r\nGroup=SEX\tNAME\r\n"));
    TCaseDescForm dlg(*f.list, f.pane.get());
    EXPECT_TRUE(dlg.ReadCaseDescriptor().isEmpty());
    // The BINARY field TEXT1 is not offered, and CASENUM is listed ahead of the table's fields.
    EXPECT_EQ(dlg.VarList()->count(), 3); // CASENUM NAME SEX
    EXPECT_EQ(dlg.VarList()->item(0)->text(), QStringLiteral("CASENUM"));
    EXPECT_EQ(dlg.GroupBy()->currentText(), QStringLiteral("SEX"));
    EXPECT_FALSE(dlg.Secondary()->isHidden());
    EXPECT_EQ(dlg.Secondary()->currentText(), QStringLiteral("NAME"));
    // The secondary choices leave out the variable already chosen as the main grouping.
    EXPECT_EQ(dlg.Secondary()->findText(QStringLiteral("SEX")), -1);
    // Index 0 is <None>. With no main grouping, the secondary box and its label are hidden.
    dlg.GroupBy()->setCurrentIndex(0); // <None>
    EXPECT_TRUE(dlg.Secondary()->isHidden());
    EXPECT_TRUE(dlg.SecondaryLabel()->isHidden());

    // The frame title follows the display mode: a tree groups and a list sorts.
    dlg.isTree()->click();
    EXPECT_EQ(dlg.GroupingFrame()->title(), QStringLiteral("        Grouping"));
    dlg.isList()->click();
    EXPECT_EQ(dlg.GroupingFrame()->title(), QStringLiteral("        Sorting"));
}

TEST(TCaseDescForm, BlankTemplateDisablesApplyAndClose)
{
    PaneFixture f;
    ASSERT_TRUE(f.open());
    TCaseDescForm dlg(*f.list, f.pane.get());
    dlg.ReadCaseDescriptor();
    // A template of only spaces blocks Apply and Close, and the close query refuses.
    dlg.DescString()->setText(QStringLiteral("   "));
    EXPECT_FALSE(dlg.BitBtn2()->isEnabled());
    EXPECT_FALSE(dlg.CloseBtn()->isEnabled());
    EXPECT_FALSE(dlg.FormCloseQuery());
    dlg.DescString()->setText(QStringLiteral("#"));
    // Clicking a variable inserts its braced name at the cursor and selects it, so "#" with the
    // cursor after it becomes "#{NAME}".
    dlg.DescString()->setCursorPosition(1);
    dlg.VarListClick(dlg.VarList()->item(1));
    EXPECT_EQ(dlg.DescString()->text(), QStringLiteral("#{NAME}"));
    EXPECT_EQ(dlg.DescString()->selectedText(), QStringLiteral("{NAME}"));
    EXPECT_TRUE(dlg.FormCloseQuery());
}

TEST(TCaseDescForm, ApplyRebuildsTheListAndWritesTheSettings)
{
    PaneFixture f;
    ASSERT_TRUE(f.open());
    TCaseDescForm dlg(*f.list, f.pane.get());
    dlg.ReadCaseDescriptor();
    dlg.DescString()->setText(QStringLiteral("{CASENUM}: {SEX}"));
    dlg.isTree()->click();
    dlg.GroupBy()->setCurrentIndex(dlg.GroupBy()->findText(QStringLiteral("SEX")));
    // Applying writes the template and grouping to the project settings file and rebuilds the
    // pane. An empty message means it went through.
    dlg.BitBtn2Click();
    EXPECT_TRUE(dlg.lastApplyMessage().isEmpty()) << dlg.lastApplyMessage().toStdString();
    ASSERT_EQ(f.pane->RecordList()->topLevelItemCount(), 2);
    // Female is the second heading. Its first child, case 1, is shown through the new template as
    // " 1: female", with the label in place of the SEX code.
    EXPECT_EQ(f.pane->RecordList()->topLevelItem(1)->child(0)->text(0), QStringLiteral(" 1: female"));
    tw::ini::IniFile ini(f.files->wpj);
    EXPECT_EQ(ini.readString(u"OPTIONS", u"Description"), QStringLiteral("{CASENUM}: {SEX}"));
    // The secondary grouping was left at <None>, so that is what is stored after the tab.
    EXPECT_EQ(ini.readString(u"OPTIONS", u"Group"), QStringLiteral("SEX\t<None>"));
}
