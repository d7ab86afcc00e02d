/*
 * Checks the Codebook model: loading a [CODES] section into a pre-ordered tree, the per-code
 * fields, state codes and their check flags, and the state changes for hiding and virtual
 * grouping. It also covers lookups by name, shortcut and category, and colour by code or by coder.
 * Most tests start from sample(), whose lines mix valid entries with ones the loader must skip or
 * merge, so every later expectation depends on that filtering. joinCheckList and splitCheckList
 * give the bracketed [A;B] form that retrieveSegmentsText also returns.
 */
#include "coding/Codebook.h"

#include "platform/ini/IniFile.h"
#include "platform/ini/UnscrambleText.h"
#include "support/TestSupport.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tw::coding;

namespace {

// A small project codebook exercising the depth, duplicate and state rules.
QStringList sampleLines()
{
    // Several lines are ignored: those outside [CODES], the code before any category, blank lines,
    // the second Left and the code named like a category. The second "parties" category merges
    // with Parties, so Right ends up beside Left. The last three fields of a code are colour,
    // state and shortcut.
    return QStringList {
        QStringLiteral("[OPTIONS]"),
        QStringLiteral("Code search=1"),
        QStringLiteral("[CODES]"),
        QStringLiteral("\\Early\tbefore any category"),
        QStringLiteral("Politics"),
        QStringLiteral(""),
        QStringLiteral("\tParties"),
        QString::fromUtf8("\\\\Left\tLeft wing\xE2\x80\xA0parties\tx1\tx2\t255\tF\tL"),
        QStringLiteral("\\Tax\t\t\t\t65280\tT\t1"),
        QStringLiteral("\tEconomy"),
        QStringLiteral("\\\\LEFT\tduplicate in another case"),
        QStringLiteral("\\\\Jobs\t\t\t\tblue\t3"),
        QStringLiteral("People\t6"),
        QStringLiteral("\\Ann\t\t\t\t16711680\tF"),
        QStringLiteral("\tparties"),
        QStringLiteral("\\\\Right\t\t\t\t16711680\t2\tR"),
        QStringLiteral("Broken\tx"),
        QStringLiteral("\\Politics\tcode named like a category"),
        QStringLiteral("[COLORS]"),
        QStringLiteral("\\Late\tafter the section"),
    };
}

Codebook sample()
{
    Codebook cb;
    cb.loadFromLines(sampleLines());
    return cb;
}

// One row of the loaded tree; parent holds the parent's name rather than its index.
struct Expected {
    const char* name;
    int state;
    int depth;
    const char* parent; // nullptr at the root
};

} // namespace

TEST(CodebookLoad, ReadsTreeInPreOrderWithDepthDuplicateAndStateRules)
{
    const Codebook cb = sample();
    // Pre-order with Parties merged puts Right right after Left, though it comes much later in the
    // lines. Broken's unreadable state x still leaves it a category. Five categories and five
    // codes remain.
    const Expected expected[] = {
        { "Politics", StateCategory, 0, nullptr },
        { "Parties", StateCategory, 1, "Politics" },
        { "Left", StateCode, 2, "Parties" },
        { "Right", StateCode, 2, "Parties" },
        { "Tax", StateHiddenCode, 1, "Politics" },
        { "Economy", StateCategory, 1, "Politics" },
        { "Jobs", StateGroupedCode, 2, "Economy" },
        { "People", StateVirtualGroup, 0, nullptr },
        { "Ann", StateCode, 1, "People" },
        { "Broken", StateCategory, 0, nullptr },
    };
    ASSERT_EQ(cb.count(), int(std::size(expected)));
    for (int i = 0; i < cb.count(); ++i) {
        SCOPED_TRACE(expected[i].name);
        const CodebookItem& it = cb.item(i);
        EXPECT_EQ(it.name, QString::fromUtf8(expected[i].name));
        EXPECT_EQ(it.state, expected[i].state);
        EXPECT_EQ(it.depth, expected[i].depth);
        EXPECT_EQ(it.parent < 0 ? QString() : cb.item(it.parent).name, QString::fromUtf8(expected[i].parent));
    }
    EXPECT_EQ(cb.categoryCount(), 5);
    EXPECT_EQ(cb.codeCount(), 5);
}

TEST(CodebookLoad, CodeFieldsColoursAndLineBreaks)
{
    const Codebook cb = sample();
    const CodebookItem& left = cb.item(cb.indexOf("left"));
    // The character between wing and parties loads as a CR LF pair.
    EXPECT_EQ(left.description, QStringLiteral("Left wing\r\nparties"));
    EXPECT_EQ(left.extraText1, "x1");
    EXPECT_EQ(left.extraText2, "x2");
    EXPECT_EQ(left.shortcut, "L");
    EXPECT_EQ(left.colour, 255);
    EXPECT_EQ(cb.item(cb.indexOf("Tax")).colour, 65280);
    EXPECT_EQ(cb.item(cb.indexOf("Jobs")).colour, 255) << "a colour that is not a whole number is red";
    // Check flags: grouped and hidden codes and virtual groups are set.
    EXPECT_TRUE(cb.item(cb.indexOf("Tax")).checked);
    EXPECT_TRUE(cb.item(cb.indexOf("Jobs")).checked);
    EXPECT_TRUE(cb.item(cb.indexOf("People")).checked);
    EXPECT_FALSE(cb.item(cb.indexOf("Broken")).checked) << "unreadable category state keeps the category, flag clear";
}

TEST(CodebookLoad, CodeStateFieldForms)
{
    // In the state field, T and 4 give a hidden code and 3 a grouped one, and each of these sets
    // checked. F, 2, empty and unreadable text give a plain code with checked clear.
    struct Case {
        const char* field;
        int state;
        bool checked;
    } cases[] = { { "T", 4, true }, { "F", 2, false }, { "2", 2, false }, { "3", 3, true }, { "4", 4, true },
        { "", 2, false }, { "zz", 2, false } };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        Codebook cb;
        cb.loadSectionLines(
            { QStringLiteral("Cat"), QStringLiteral("\\Code\t\t\t\t1\t") + QString::fromUtf8(c.field) });
        ASSERT_EQ(cb.count(), 2);
        EXPECT_EQ(cb.item(1).state, c.state);
        EXPECT_EQ(cb.item(1).checked, c.checked);
    }
}

// A lines list with no [CODES] section and a DBF path whose folder does not exist both leave the
// codebook empty.
TEST(CodebookLoad, MissingSectionOrFileGivesEmptyCodebook)
{
    Codebook cb;
    cb.loadFromLines({ QStringLiteral("[OPTIONS]"), QStringLiteral("A=1") });
    EXPECT_TRUE(cb.isEmpty());
    cb.LoadCode(QStringLiteral("/nonexistent/folder/Study.dbf"));
    EXPECT_TRUE(cb.isEmpty());
}

// LoadCode looks beside the DBF for the same base name with the settings extension in any letter
// case (.WPJ here). The section header is matched without regard to case too.
TEST(CodebookLoad, LoadCodeFindsSettingsFileInAnyLetterCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // cp1252 bytes: 0x86 in a description is a line break.
    QByteArray bytes = "[OPTIONS]\r\nVersion=1\r\n[codes]\r\nTopic\r\n\\Alpha\tone\x86two\t\t\t32768\tF\tA\r\n";
    ASSERT_TRUE(twtest::writeFile(dir.filePath("Study.WPJ"), bytes));
    Codebook cb;
    cb.LoadCode(dir.filePath("Study.dbf"));
    ASSERT_EQ(cb.count(), 2);
    EXPECT_EQ(cb.item(1).name, "Alpha");
    EXPECT_EQ(cb.item(1).description, QStringLiteral("one\r\ntwo"));
    EXPECT_EQ(cb.colourOf("ALPHA"), 32768);
}

TEST(CodebookStates, UpdateItemStateTable)
{
    Codebook cb;
    cb.loadSectionLines({ "Root\t6", "\tInner", "\\\\Code", "Other" });
    // indexes: 0 Root(6) 1 Inner 2 Code 3 Other
    struct Case {
        int index;
        int state;
        bool checked;
        bool hide;
        int expected;
    } cases[] = {
        { 2, 2, true, true, 4 },
        { 2, 2, true, false, 3 },
        { 2, 4, false, true, 2 },
        { 2, 3, false, false, 2 },
        { 1, 0, true, false, 0 }, // under a virtual group: no second group
        { 3, 0, true, false, 6 },
        { 3, 6, true, true, 6 },
        { 3, 0, true, true, 0 },
        { 3, 6, false, false, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "item " << c.index << " state " << c.state << " hide " << c.hide);
        // Each case works on a copy, so earlier rows cannot change the states that later rows
        // start from. const_cast is how the test forces a state the loader would not produce.
        Codebook copy = cb;
        auto& it = const_cast<CodebookItem&>(copy.item(c.index));
        it.state = c.state;
        it.checked = c.checked;
        copy.UpdateItemState(c.index, c.hide);
        EXPECT_EQ(copy.item(c.index).state, c.expected);
    }
    // HasNoGroupAncestor looks only above the item: Root is a group yet reports true, and Inner,
    // under it, reports false.
    EXPECT_TRUE(cb.HasNoGroupAncestor(0));
    EXPECT_FALSE(cb.HasNoGroupAncestor(1));
    EXPECT_TRUE(cb.HasNoGroupAncestor(2)) << "always true for codes";
}

TEST(CodebookStates, HidingCategoryHidesEveryCodeAndHidingAgainRestoresPlainCodes)
{
    Codebook cb = sample();
    const int politics = cb.indexOf("Politics");
    cb.hideCodeMarks(politics);
    // hiddenCodes lists every hidden code in name order. This includes Jobs, which was grouped,
    // and Tax, which was already hidden.
    EXPECT_EQ(cb.hiddenCodes(), (QStringList { "Jobs", "Left", "Right", "Tax" }));
    EXPECT_TRUE(cb.isHidden("jobs"));
    // refreshCheckFlag reports the category's flag as set while its codes are hidden, and clear
    // once they are shown again.
    EXPECT_TRUE(cb.refreshCheckFlag(politics));
    // A second call shows every code again as a plain code; Jobs does not go back to grouped.
    cb.hideCodeMarks(politics);
    for (const char* name : { "Left", "Right", "Tax", "Jobs" })
        EXPECT_EQ(cb.item(cb.indexOf(name)).state, StateCode) << name << " (Jobs was grouped before)";
    EXPECT_TRUE(cb.hiddenCodes().isEmpty());
    EXPECT_FALSE(cb.refreshCheckFlag(politics));
}

TEST(CodebookStates, HidingSingleCodeTogglesIt)
{
    Codebook cb = sample();
    const int ann = cb.indexOf("Ann");
    cb.hideCodeMarks(ann);
    EXPECT_EQ(cb.item(ann).state, StateHiddenCode);
    cb.hideCodeMarks(ann);
    EXPECT_EQ(cb.item(ann).state, StateCode);
}

TEST(CodebookStates, VirtualGroupingGroupsCodesAndUnhidesThem)
{
    Codebook cb = sample();
    const int parties = cb.indexOf("Parties");
    // Grouping Parties makes it a virtual group, groups Left and Right, and unhides Left, which
    // was hidden just before. groupMap keys are code, tab, group. Jobs, grouped at load with no
    // group above it, maps to its root category Politics. Grouping again undoes all of it.
    cb.hideCodeMarks(cb.indexOf("Left"));
    cb.virtualGrouping(parties);
    EXPECT_EQ(cb.item(parties).state, StateVirtualGroup);
    EXPECT_EQ(cb.item(cb.indexOf("Left")).state, StateGroupedCode);
    EXPECT_EQ(cb.item(cb.indexOf("Right")).state, StateGroupedCode);
    EXPECT_TRUE(cb.groupMap().contains("Left\tParties"));
    EXPECT_TRUE(cb.groupMap().contains("Jobs\tPolitics")) << "no group above: the root category";
    EXPECT_FALSE(cb.isHidden("Left"));
    cb.virtualGrouping(parties);
    EXPECT_EQ(cb.item(parties).state, StateCategory);
    EXPECT_EQ(cb.item(cb.indexOf("Left")).state, StateCode);
}

TEST(CodebookStates, VirtualGroupingOfEmptyCategoryChangesNothingVisible)
{
    Codebook cb;
    cb.loadSectionLines({ "Empty", "Other", "\\Code" });
    // A category with no codes is not turned into a group and adds nothing to groupMap.
    cb.virtualGrouping(0);
    EXPECT_EQ(cb.item(0).state, StateCategory);
    EXPECT_TRUE(cb.groupMap().isEmpty());
}

TEST(CodebookLookups, GetVirtualCodesRewritesGroupedPrefixesOnly)
{
    Codebook cb = sample(); // Jobs is grouped under Politics
    // A marker's prefix is replaced by the group only when its text before the first colon is a
    // grouped code's name, in any case. A later Jobs: and the shorter name Job stay as they are.
    QStringList list
        = QStringList { QString::fromUtf8("Jobs:39814&Ann%K1\xC2\xA6"), "jobs:1&B%K2", "Left:1&A%K3 Jobs:", "Job:1" };
    cb.GetVirtualCodes(list);
    EXPECT_EQ(list,
        (QStringList {
            QString::fromUtf8("Politics:39814&Ann%K1\xC2\xA6"), "Politics:1&B%K2", "Left:1&A%K3 Jobs:", "Job:1" }));
}

TEST(CodebookLookups, FindCategoryShortcutAndCodingBarTable)
{
    const Codebook cb = sample();
    // FindCategory gives the backslash path of a code's categories. It matches the name exactly
    // and returns empty for categories.
    EXPECT_EQ(cb.FindCategory("Left"), "Politics\\Parties");
    EXPECT_EQ(cb.FindCategory("Tax"), "Politics");
    EXPECT_EQ(cb.FindCategory("left"), "") << "exact name";
    EXPECT_EQ(cb.FindCategory("Parties"), "") << "categories are not codes";
    EXPECT_EQ(cb.ShortCutToCodeName('L'), "Left");
    EXPECT_EQ(cb.ShortCutToCodeName('1'), "Tax");
    EXPECT_EQ(cb.ShortCutToCodeName('Z'), "");
    // For a category, codingBarText gives its first code in tree order, or empty if it has none.
    // For a path it uses the last part, and a code or an unknown name comes back as given.
    struct Case {
        const char* chosen;
        const char* text;
    } cases[] = { { "Politics", "Left" }, { "Economy", "Jobs" }, { "Broken", "" },
        { "Politics\\Parties\\Right", "Right" }, { "Ann", "Ann" }, { "Unknown", "Unknown" } };
    for (const Case& c : cases)
        EXPECT_EQ(cb.codingBarText(QString::fromUtf8(c.chosen)), QString::fromUtf8(c.text)) << c.chosen;
}

TEST(CodebookLookups, RetrieveSegmentsText)
{
    const Codebook cb = sample();
    // A category gives its codes and a code gives itself, in check-list form; a category with no
    // codes gives [].
    EXPECT_EQ(cb.retrieveSegmentsText(cb.indexOf("Parties")), "[Left;Right]");
    EXPECT_EQ(cb.retrieveSegmentsText(cb.indexOf("Ann")), "[Ann]");
    EXPECT_EQ(cb.retrieveSegmentsText(cb.indexOf("Broken")), "[]") << "nothing to retrieve";
}

TEST(CodebookColours, ByCodeAndByCoder)
{
    Codebook cb = sample();
    // By code, colour lookup ignores case, and a name that is not a code gives 255.
    EXPECT_EQ(cb.colourOf("right"), 16711680);
    EXPECT_EQ(cb.colourOf("Nobody"), 255);

    // Entries are written scrambled for the reader to unscramble. Each one reads name, two more
    // fields, then colour, and Foreground holds the entry count.
    auto scrambled = [](const char* s) { return *tw::ini::ScrambleText(QString::fromUtf8(s)); };
    tw::ini::IniFile ini;
    ini.writeInteger(u"COLORS", u"Foreground", 3);
    ini.writeString(u"COLORS", u"Color #1", scrambled("Ann/a/b/4210752"));
    ini.writeString(u"COLORS", u"Color #2", scrambled("Bob/a/b/green"));
    ini.writeString(u"COLORS", u"Color #3", scrambled("Cy"));
    cb.setCoderColours(readCoderColours(ini));
    cb.setColourMode(ColourMode::ByCoder);
    // GetColorList is called after setting the coder colours and the mode, before any lookup. A
    // coder without a readable colour gets 0, unlike a code's unreadable colour at load, which
    // gives 255.
    cb.GetColorList();
    EXPECT_EQ(cb.colourOf("ANN"), 4210752);
    EXPECT_EQ(cb.colourOf("Bob"), 0) << "not a whole number: black";
    EXPECT_EQ(cb.colourOf("Cy"), 0);
    EXPECT_EQ(cb.colourOf("Left"), 255) << "codes are not in the coder table";

    ini.writeInteger(u"COLORS", u"Foreground", 1);
    EXPECT_TRUE(readCoderColours(ini).isEmpty()) << "a count of 1 loads no coder colours";
}

TEST(CheckListText, JoinAndSplit)
{
    // Join wraps names in brackets, separated by semicolons. Split reverses this and gives an
    // empty list for [] and for an unclosed [.
    EXPECT_EQ(joinCheckList({ "A", "B" }), "[A;B]");
    EXPECT_EQ(joinCheckList({}), "[]");
    EXPECT_EQ(splitCheckList("[A;B]"), (QStringList { "A", "B" }));
    EXPECT_TRUE(splitCheckList("[]").isEmpty());
    EXPECT_TRUE(splitCheckList("[").isEmpty());
}
