/*
 * Drives a CodeList pane and the check-list helpers over a seven-item codebook built from section
 * lines. It checks the tree the pane shows, search and find, menu states, the signals it emits and
 * how check-list text is rebuilt. Message boxes and the coder-name prompt go through the static
 * messageHook and inputHook, which tests replace so nothing modal opens; Messages records each
 * text shown. Every pane test hands the pane a codebook with setCodebook before using it, since
 * the tree, search and states all come from that codebook.
 */
#include "coding/windows/CodeList.h"
#include "widgets/CodeListHelpers.h"
#include "widgets/TCheckListEdit.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace tw::coding;

namespace {

// Leading tabs give a category's depth and leading backslashes a code's depth. Later tab fields
// are description, two extra texts, colour and state, so Left is a plain code (F) coloured 255 and
// Right, with state 3, is a grouped code. People's 6 makes it a virtual group.
Codebook makeCodebook()
{
    Codebook cb;
    cb.loadSectionLines({ "Politics", "\tParties", "\\\\Left\tLeft wing\t\t\t255\tF", "\\\\Right\t\t\t\t65280\t3",
        "\tEmpty", "People\t6", "\\Ann" });
    // 0 Politics 1 Parties 2 Left 3 Right 4 Empty 5 People 6 Ann
    return cb;
}

// Captures the messages the pane would show.
struct Messages {
    QStringList shown;
    // Installs the hook on construction, so a test must create Messages before the step whose
    // message it checks.
    Messages()
    {
        CodeList::messageHook = [this](QWidget*, const QString& t) { shown.append(t); };
    }
};

} // namespace

// Politics and People are the only roots. Left sits two levels down under Parties, and its
// description becomes the tooltip.
TEST(CodeListPane, ShowsCodebookExpandedWithDescriptionsAsHints)
{
    Codebook cb = makeCodebook();
    CodeList pane;
    pane.setCodebook(&cb);
    QTreeWidget* tree = pane.tree();
    ASSERT_EQ(tree->topLevelItemCount(), 2);
    QTreeWidgetItem* left = tree->topLevelItem(0)->child(0)->child(0);
    EXPECT_EQ(left->text(0), "Left");
    EXPECT_EQ(left->toolTip(0), "Left wing");
    EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
    EXPECT_FALSE(left->icon(0).isNull());
}

// The leading blanks in "  ri" do not stop the case-insensitive prefix match, which lands on Right
// (index 3). With no match the text turns red, but the selection is left where it was.
TEST(CodeListPane, SearchBoxSelectsFirstPrefixMatchAndTurnsRedWhenNone)
{
    Codebook cb = makeCodebook();
    CodeList pane;
    pane.setCodebook(&cb);
    pane.searchBox()->setText("  ri");
    EXPECT_EQ(pane.selectedIndex(), 3);
    EXPECT_EQ(pane.searchBox()->palette().color(QPalette::Text), QColor(Qt::black));
    pane.searchBox()->setText("zz");
    EXPECT_EQ(pane.searchBox()->palette().color(QPalette::Text), QColor(Qt::red));
    EXPECT_EQ(pane.selectedIndex(), 3) << "selection stays";
}

// openFind takes the current selection as the start mark. The first search runs forward from 4 and
// finds People. The second finds nothing after 5, so it wraps to the top and stops on Left. A miss
// returns false and shows one message.
TEST(CodeListPane, FindNextWrapsFromStartMarkAndReportsNotFound)
{
    Messages m;
    Codebook cb = makeCodebook();
    CodeList pane;
    pane.setCodebook(&cb);
    pane.selectIndex(4); // "Empty"
    pane.openFind(); // start mark 4
    EXPECT_TRUE(pane.findNext("p")); // People
    EXPECT_EQ(pane.selectedIndex(), 5);
    EXPECT_TRUE(pane.findNext("left")); // wraps to the top: mark 5 >= 2
    EXPECT_EQ(pane.selectedIndex(), 2);
    EXPECT_TRUE(m.shown.isEmpty());
    EXPECT_FALSE(pane.findNext("nothing"));
    EXPECT_EQ(m.shown, QStringList { "String not found!" });
}

// For a category, the request carries its codes in check-list form. A category with no codes emits
// nothing and shows a message instead, so the spy count stays at 1.
TEST(CodeListPane, RetrieveSegmentsListsCodesOrSaysThereAreNone)
{
    Messages m;
    Codebook cb = makeCodebook();
    CodeList pane;
    pane.setCodebook(&cb);
    QSignalSpy spy(&pane, &CodeList::retrieveRequested);
    pane.selectIndex(1);
    pane.retrieveSegments();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), "[Left;Right]");
    pane.selectIndex(4);
    pane.retrieveSegments();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(m.shown, QStringList { "No code to retrieve!" });
}

// Each row is a selection and the states it should give. Politics can be hidden and grouped;
// People, a virtual group, shows grouping checked but cannot be hidden; the grouped Right allows
// neither; the plain Left can only be hidden. updateMenuStates copies the computed states onto the
// actions. The two rights strings differ only in their seventh character, which alone switches
// consolidateEnabled.
TEST(CodeListPane, MenuStatesFollowTheSelection)
{
    Codebook cb = makeCodebook();
    CodeList pane;
    pane.setCodebook(&cb);
    struct Case {
        int index;
        bool hideEnabled, groupEnabled, groupChecked;
    } cases[] = {
        { 0, true, true, false }, // root category
        { 3, false, false, false }, // grouped code
        { 5, false, true, true }, // virtual group
        { 2, true, false, false }, // plain code
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        pane.selectIndex(c.index);
        const CodeMenuStates st = pane.menuStates();
        EXPECT_EQ(st.hideEnabled, c.hideEnabled);
        EXPECT_EQ(st.groupEnabled, c.groupEnabled);
        EXPECT_EQ(st.groupChecked, c.groupChecked);
        pane.updateMenuStates();
        EXPECT_EQ(pane.hideCodeMarksAction()->isEnabled(), c.hideEnabled);
    }
    EXPECT_FALSE(pane.virtualGroupingAction()->isVisible()) << "hidden in the pane's pop-up";
    EXPECT_FALSE(pane.dragDropAction()->isChecked());
    EXPECT_TRUE(pane.retrieveAction()->isEnabled());
    pane.setRights("11111101111111111111");
    EXPECT_FALSE(pane.menuStates().consolidateEnabled);
    pane.setRights("11111111111111111111");
    EXPECT_TRUE(pane.menuStates().consolidateEnabled);
}

// Hiding the Parties category hides both of its codes and emits one codeStatesChanged. The
// action's checked state only follows after updateMenuStates.
TEST(CodeListPane, HideCodeMarksChangesStatesAndAsksForRedraw)
{
    Codebook cb = makeCodebook();
    CodeList pane;
    pane.setCodebook(&cb);
    QSignalSpy spy(&pane, &CodeList::codeStatesChanged);
    pane.selectIndex(1);
    pane.hideCodeMarksAction()->trigger();
    EXPECT_EQ(spy.count(), 1);
    EXPECT_TRUE(cb.isHidden("Left"));
    EXPECT_TRUE(cb.isHidden("Right"));
    pane.updateMenuStates();
    EXPECT_TRUE(pane.hideCodeMarksAction()->isChecked());
}

// inputHook stands in for the name dialog: it checks its title and prompt, writes the new value
// through v and returns true to accept it.
TEST(CodeListPane, CoderNameColourModeAndCodeChoice)
{
    Codebook cb = makeCodebook();
    CodeList pane;
    pane.setCodebook(&cb);
    CodeList::inputHook = [](QWidget*, const QString& title, const QString& prompt, QString& v) {
        EXPECT_EQ(title, "Enter coder's name");
        EXPECT_EQ(prompt, "Name:");
        v = "Ann";
        return true;
    };
    pane.coderNameAction()->trigger();
    EXPECT_EQ(pane.coderName(), "Ann");

    // Colour-by-coder and colour-by-code exclude each other: triggering one switches the
    // codebook's mode and unchecks the other.
    pane.byCoderAction()->trigger();
    EXPECT_EQ(cb.colourMode(), ColourMode::ByCoder);
    EXPECT_FALSE(pane.byCodeAction()->isChecked());

    // Selecting the code at index 6 emits codeChosen once, carrying the text Ann.
    QSignalSpy chosen(&pane, &CodeList::codeChosen);
    pane.selectIndex(6);
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toString(), "Ann");
}

// Checked entries show as a bracketed, semicolon-joined list in item order; with none checked the
// text is [].
TEST(CheckListEdit, ShowsCheckedEntriesAndSelectsOrClearsAll)
{
    TCheckListEdit edit;
    edit.setItems({ "A", "B", "C" });
    EXPECT_EQ(edit.text(), "[]");
    edit.setChecked(0, true);
    edit.setChecked(2, true);
    EXPECT_EQ(edit.text(), "[A;C]");
    edit.selectAll();
    EXPECT_EQ(edit.text(), "[A;B;C]");
    edit.clearAll();
    EXPECT_EQ(edit.text(), "[]");
}

// Each case starts with B checked. FixCheckListBox then rebuilds the marks from the text alone, so
// B is cleared, names match without regard to case (c checks C), unknown names such as X drop out,
// and a broken or empty text leaves nothing checked.
TEST(CheckListEdit, FixCheckListBoxTurnsTextIntoCheckMarks)
{
    struct Case {
        const char* text;
        const char* after;
    } cases[] = { { "[A;C]", "[A;C]" }, { "[c;X]", "[C]" }, { "[", "[]" }, { "", "[]" } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TCheckListEdit edit;
        edit.setItems({ "A", "B", "C" });
        edit.setChecked(1, true);
        edit.setText(QString::fromUtf8(c.text));
        FixCheckListBox(&edit);
        EXPECT_EQ(edit.text(), QString::fromUtf8(c.after));
    }
}

// With codeListChanged set, the reload replaces the items with the codebook's three codes and
// stores each code's parent index as item data (Left under Parties at 1, Ann under People at 5).
// It keeps only the checked names that still exist and clears the flag.
TEST(CheckListEdit, ReLoadCodeCheckListKeepsCheckedNamesAndParentIndexes)
{
    Codebook cb = makeCodebook();
    TCheckListEdit edit;
    edit.setItems({ "Right", "Gone" });
    edit.setChecked(0, true);
    edit.setChecked(1, true);
    codeListChanged = true;
    ReLoadCodeCheckList(cb, &edit);
    ASSERT_EQ(edit.count(), 3);
    EXPECT_EQ(edit.itemText(0), "Left");
    EXPECT_EQ(edit.itemData(0), 1);
    EXPECT_EQ(edit.itemData(2), 5);
    EXPECT_EQ(edit.text(), "[Right]");
    EXPECT_FALSE(codeListChanged);

    // ReLoadCodeList fills an editable combo with every codebook item and keeps the text that was
    // being edited.
    QComboBox box;
    box.setEditable(true);
    box.setEditText("Left");
    ReLoadCodeList(cb, &box);
    EXPECT_EQ(box.count(), cb.count());
    EXPECT_EQ(box.currentText(), "Left");
}
