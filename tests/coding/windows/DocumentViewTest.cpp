/*
 * Checks DocumentView's coding margin and coding commands on an RTF sample with nested,
 * overlapping and same-line codings. A fixture loads a Codebook with one colour per code. The
 * tests read the margin's laid-out entries (MarginState), its rendered picture, its hit tests,
 * hints and cursors. They then apply and remove a coding against a DBF memo to confirm that the
 * stored RTF returns byte for byte. codingBarStates is tested on its own, and failed codings are
 * checked to report a step number and change nothing.
 */
#include "coding/windows/DocumentView.h"
#include "coding/windows/CodingMargin.h"

#include "coding/Codebook.h"
#include "platform/dbf/DbfTable.h"

#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

using namespace tw::coding;

namespace {

const char kBar = '\xA6';

QByteArray tag(const char* kind, const QByteArray& name)
{
    return QByteArray("{\\*\\") + kind + " " + name + kBar + "}";
}

// Nested (Outer holds Inner), overlapping (Outer and Cross) and same-line (Word, Word2) codings.
QByteArray sampleDocument()
{
    // Two markers share the code Word but have different tails, so they count as two separate
    // codings on the same text.
    const QByteArray outer = "Outer:45000&Ann%OOOOOOOOOOOO", inner = "Inner:45000&Ann%IIIIIIIIIIII",
                     cross = "Cross:45000&Bob%XXXXXXXXXXXX", word = "Word:45000&Ann%WWWWWWWWWWWW",
                     word2 = "Word:45000&Ann%VVVVVVVVVVVV";
    // Cross starts inside Inner and ends after Outer, so it overlaps Outer without nesting in it;
    // Word and Word2 open and close around the same word.
    return "{\\rtf1\\ansi\\ansicpg1252 " + tag("bkmkstart", outer) + "First paragraph of the interview.\\par "
        + tag("bkmkstart", inner) + "Second paragraph, " + tag("bkmkstart", cross) + "nested inside.\\par "
        + tag("bkmkend", inner) + "Third paragraph.\\par " + tag("bkmkend", outer) + "Fourth " + tag("bkmkstart", word)
        + tag("bkmkstart", word2) + "one" + tag("bkmkend", word) + tag("bkmkend", word2) + " line.\\par "
        + tag("bkmkend", cross) + "Fifth paragraph.\\par}";
}

struct ViewFixture {
    ViewFixture()
    {
        codebook.loadSectionLines({ "Cat", "\\Outer\t\t\t\t255\tF", "\\Inner\t\t\t\t32768\tF",
            "\\Cross\t\t\t\t16711680\tF", "\\Word\t\t\t\t8388736\tF" });
        view.setCodebook(&codebook);
        view.resize(700, 400);
        view.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    Codebook codebook;
    DocumentView view;
};

// Returns the index of the first entry with the given code, or -1 when no entry has it.
int entryIndex(const MarginState& s, const QString& code)
{
    for (int i = 0; i < s.entries().size(); ++i)
        if (s.entries()[i].code == code)
            return i;
    return -1;
}

} // namespace

TEST(DocumentView, MarginDrawsNestedOverlappingAndSameLineCodings)
{
    ViewFixture f;
    ASSERT_TRUE(f.view.loadDocument(sampleDocument()).isEmpty());
    const MarginState& s = f.view.marginState();
    ASSERT_EQ(s.entries().size(), 5);
    const LocationSet& outer = s.entries()[entryIndex(s, "Outer")];
    const LocationSet& inner = s.entries()[entryIndex(s, "Inner")];
    // Outer sits in the first column at x 5, and Inner, nested inside it, sits one column further
    // in at x 15, with its span strictly inside Outer's.
    EXPECT_EQ(outer.x, 5);
    EXPECT_EQ(inner.x, 15);
    EXPECT_LT(outer.top, inner.top);
    EXPECT_GT(outer.bottom, inner.bottom);
    // The same-line pair: labels stacked one label height apart, brackets side by side.
    QList<LocationSet> words;
    for (const LocationSet& e : s.entries())
        if (e.code == "Word")
            words.append(e);
    ASSERT_EQ(words.size(), 2);
    EXPECT_EQ(words[0].top, words[1].top);
    EXPECT_EQ(words[1].labelTop - words[0].labelTop, s.labelHeight());
    EXPECT_NE(words[0].x, words[1].x);
    // The outer bracket is drawn in red in the margin picture, its stroke on the right of its box.
    const QImage pic = f.view.margin()->picture();
    // x + 6 is the rightmost column of the bracket stroke, which spans x + 2 to x + 6 as the next
    // test checks; the pixel at (1, 1) is plain background.
    EXPECT_EQ(pic.pixelColor(outer.x + 6, (outer.top + outer.bottom) / 2), QColor(255, 0, 0));
    EXPECT_EQ(pic.pixelColor(1, 1), QColor(Qt::white));
    if (qEnvironmentVariableIsSet("TW_SCREENSHOT_DIR"))
        f.view.grab().save(qEnvironmentVariable("TW_SCREENSHOT_DIR") + "/coding-margin.png");
}

TEST(DocumentView, BracketsFillTheirHitBoxesAndMovedOrPaleLabelsStayReadableAndLinked)
{
    ViewFixture f;
    // Word in a near-white colour.
    f.codebook.loadSectionLines({ "Cat", "\\Outer\t\t\t\t255\tF", "\\Inner\t\t\t\t32768\tF",
        "\\Cross\t\t\t\t16711680\tF", "\\Word\t\t\t\t15790320\tF" });
    ASSERT_TRUE(f.view.loadDocument(sampleDocument()).isEmpty());
    const MarginState& s = f.view.marginState();
    const QImage pic = f.view.margin()->picture();

    // Outer's bracket is the only pure red (its label text is darkened): it fills its hit box.
    const int outerIndex = entryIndex(s, "Outer");
    const LocationSet& outer = s.entries()[outerIndex];
    // Unions every pure-red pixel into one rectangle. With outer.x = 5 the expected box runs from
    // x 7 to 11, between Outer's top and bottom.
    QRect red;
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            if (pic.pixelColor(x, y) == QColor(255, 0, 0))
                red |= QRect(x, y, 1, 1);
    EXPECT_EQ(red, QRect(QPoint(outer.x + 2, outer.top), QPoint(outer.x + 6, outer.bottom)));
    for (const QPoint& corner : { red.topLeft(), red.topRight(), red.bottomLeft(), red.bottomRight() })
        EXPECT_EQ(s.hitTest(corner.x(), corner.y()).index, outerIndex);
    EXPECT_EQ(s.hitTest(red.left() - 1, red.top()).index, -1);

    // The near-white Word codings: brackets in the code's colour, label text dark enough to
    // read, and the second label, stacked below the first, joined to its bracket.
    QList<LocationSet> words;
    for (const LocationSet& e : s.entries())
        if (e.code == "Word")
            words.append(e);
    ASSERT_EQ(words.size(), 2);
    const QColor pale(240, 240, 240);
    EXPECT_EQ(pic.pixelColor(words[0].x + 6, (words[0].top + words[0].bottom) / 2), pale);
    QColor darkest(Qt::white);
    // Finds the darkest pixel inside the first Word label's box; its contrast with white must
    // reach 4 even though the code's own colour is near white.
    for (int y = words[0].labelTop; y < words[0].labelTop + s.labelHeight(); ++y)
        for (int x = labelLeft(words[0]); x < labelLeft(words[0]) + words[0].labelWidth; ++x)
            if (pic.pixelColor(x, y).lightness() < darkest.lightness())
                darkest = pic.pixelColor(x, y);
    EXPECT_GE(contrastRatio(darkest, Qt::white), 4.0); // anti-aliased ink at most a little lighter
    ASSERT_TRUE(words[1].leader);
    const int mid = words[1].labelTop + s.labelHeight() / 2;
    // Two pixels left of the second label is its leader line, drawn in readableTextColour of the
    // pale colour against white.
    EXPECT_EQ(pic.pixelColor(labelLeft(words[1]) - 2, mid), readableTextColour(pale, Qt::white));
}

TEST(DocumentView, HintsAndCursorsFollowTheEntryUnderTheMouse)
{
    ViewFixture f;
    f.view.loadDocument(sampleDocument());
    const MarginState& s = f.view.marginState();
    const LocationSet& outer = s.entries()[entryIndex(s, "Outer")];
    // Four pixels right of Outer's x and two below its top lies on the bracket stroke.
    const QPoint onBracket(outer.x + 4, outer.top + 2);
    EXPECT_TRUE(f.view.margin()->hintAt(onBracket).startsWith("Category: Cat\r\nCode: Outer\r\n"));
    EXPECT_EQ(f.view.margin()->cursorAt(onBracket), Qt::PointingHandCursor);
    // The margin's top-right pixel is outside every entry, so it gives no hint and the arrow
    // cursor.
    EXPECT_TRUE(f.view.margin()->hintAt(QPoint(f.view.margin()->width() - 1, 1)).isEmpty());
    EXPECT_EQ(f.view.margin()->cursorAt(QPoint(f.view.margin()->width() - 1, 1)), Qt::ArrowCursor);
}

TEST(DocumentView, ClickingACodingSelectsItsTextAndASecondClickSelectsTheCoding)
{
    ViewFixture f;
    f.view.loadDocument(sampleDocument());
    const MarginState& s = f.view.marginState();
    const LocationSet inner = s.entries()[entryIndex(s, "Inner")];
    // A point of Inner's bracket that no earlier label covers.
    QPoint at;
    // Scans down Inner's bracket for the first point whose hit test returns Inner itself, since a
    // label drawn earlier may cover part of the bracket.
    for (int y = inner.top; y <= inner.bottom && at.isNull(); ++y)
        if (s.hitTest(inner.x + 4, y).index == entryIndex(s, "Inner"))
            at = QPoint(inner.x + 4, y);
    ASSERT_FALSE(at.isNull());
    QTest::mouseClick(f.view.margin(), Qt::LeftButton, {}, at);
    // The first click selects the coded text, including the paragraph break before Inner's end
    // tag; only the second click selects the coding's marker.
    EXPECT_EQ(f.view.selectedText(), "Second paragraph, nested inside.\n");
    EXPECT_TRUE(s.selectedMarker().isEmpty());
    QTest::mouseClick(f.view.margin(), Qt::LeftButton, {}, at);
    EXPECT_EQ(s.selectedMarker(), inner.marker);
    // Moving the selection in the document lets the coding go.
    f.view.setSelection(0, 3);
    EXPECT_TRUE(s.selectedMarker().isEmpty());
}

TEST(DocumentView, CodingAppliedAndRemovedInTheViewLeavesTheStoredRtfByteIdentical)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Cases.dbf");
    // The new table's single field TEXT1 holds the sample, so record 1, field 0 is the cell the
    // view stores its edits into.
    ASSERT_TRUE(tw::dbf::DbfTable::create(path, "TEXT1,BINARY,4,0;").ok());
    tw::dbf::Error err;
    auto table = tw::dbf::DbfTable::open(path, &err);
    ASSERT_TRUE(table);
    const QByteArray original = sampleDocument();
    ASSERT_TRUE(table->appendRecord({ original }).ok());
    ViewFixture f;
    f.view.setAccess("11111111111111111111", "Ann");
    DocumentCell cell;
    cell.table = table.get();
    cell.record = 1;
    cell.field = 0;
    cell.name = "case 1, TEXT1";
    f.view.loadDocument(original, cell);

    // "First " takes positions 0 to 5, so 6 to 15 covers the nine letters.
    f.view.setSelection(6, 15); // "paragraph"
    EXPECT_TRUE(codingBarStates(f.view.selectedText(), "Cat\\Word").applyEnabled);
    // With ctrlHeld true the selection stays after coding, which the selectedText check relies on;
    // an empty result means no error.
    ASSERT_EQ(f.view.CodeBtnClick("Cat\\Word", /*ctrlHeld=*/true), "");
    const MarginState& s = f.view.marginState();
    EXPECT_EQ(s.entries().size(), 6);
    EXPECT_EQ(f.view.selectedText(), "paragraph");
    // The memo now holds new RTF equal to the view's, so the change was stored as soon as the
    // coding was applied.
    EXPECT_NE(table->memo(1, 0), original);
    EXPECT_EQ(table->memo(1, 0), f.view.rtf());

    // Right click on the new coding, then "Remove coding".
    int added = -1;
    // The new coding is the entry that starts at model position 6.
    for (int i = 0; i < s.entries().size(); ++i)
        if (s.entries()[i].startPosition == 6)
            added = i;
    ASSERT_GE(added, 0);
    const LocationSet e = s.entries()[added];
    QTest::mousePress(f.view.margin(), Qt::RightButton, {}, QPoint(e.x + 4, e.top + 1));
    // The action is triggered directly below, so the menu opened by the right press is closed
    // first.
    f.view.margin()->codingMenu()->hide();
    ASSERT_EQ(s.selectedMarker(), e.marker);
    f.view.margin()->removeCodingAction()->trigger();
    // Removal restores the original bytes exactly, not just equivalent RTF.
    EXPECT_EQ(table->memo(1, 0), original);
    EXPECT_EQ(s.entries().size(), 5);
    EXPECT_TRUE(s.selectedMarker().isEmpty());
}

TEST(DocumentView, CodingBarStatesFollowSelectionAndDropDown)
{
    // A selection of only whitespace counts as empty. Apply needs a non-blank selection and a
    // drop-down text, while quote and plus need only the selection.
    struct Case {
        const char* selection;
        const char* dropDown;
        bool apply, quote;
    } cases[] = { { "word", "Code", true, true }, { "  \n", "Code", false, false }, { "word", "", false, true },
        { "", "", false, false } };
    for (const Case& c : cases) {
        const CodingBarStates s = codingBarStates(c.selection, c.dropDown);
        EXPECT_EQ(s.applyEnabled, c.apply) << c.selection << "|" << c.dropDown;
        EXPECT_EQ(s.quoteEnabled, c.quote);
        EXPECT_EQ(s.plusEnabled, c.quote);
    }
}

TEST(DocumentView, FailedCodingSaysWhichStepFailedAndStoresNothing)
{
    ViewFixture f;
    f.view.setAccess("11111111111111111111", "Ann");
    f.view.loadDocument(sampleDocument());
    f.view.setSelection(6, 15);
    // A code containing ':' and a code missing from the codebook both fail at step 2; an empty
    // selection fails at step 6.
    EXPECT_TRUE(f.view.CodeBtnClick("Bad:name").startsWith("Error on line #2"));
    EXPECT_TRUE(f.view.CodeBtnClick("Absent").startsWith("Error on line #2"));
    f.view.setSelection(6, 6);
    EXPECT_TRUE(f.view.CodeBtnClick("Word").startsWith("Error on line #6"));
    EXPECT_EQ(f.view.rtf(), sampleDocument());
}
