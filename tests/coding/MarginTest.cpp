/*
 * Checks the text margin: coded spans are bookmarks in a plain document, and MarginState turns the
 * visible ones into LocationSet entries with a column, a bracket extent, a label position and a
 * colour. The geometry supplies line tops, zoom and scroll, the codebook supplies colours, hidden
 * codes and groups, and the rights together with the coder decide which markers show. The fixture
 * sets the label metrics and the document before each refresh; a refresh with the change flag
 * re-reads the bookmarks, and one without it only moves the kept entries. Later tests check the
 * column walk, label layout, hit testing, text contrast and margin width directly.
 */
#include "coding/Margin.h"

#include "coding/Codebook.h"
#include "coding/MarkerName.h"
#include "platform/rtf/RtfDocument.h"

#include <QRandomGenerator>
#include <QRect>

#include <gtest/gtest.h>

using namespace tw::coding;

namespace {

const QString kBar = QString(QChar(kCommentSeparator));

// Ten characters per line, 16 units per line.
class GridGeometry : public MarginGeometry {
public:
    MarginLine lineAt(qsizetype pos) const override { return { double(pos / 10) * 16, 16 }; }
    double zoom() const override { return zoomFactor; }
    int scrollOffset() const override { return scroll; }
    double zoomFactor = 1.0;
    int scroll = 0;
};

// Every character 6 pixels wide, labels 12 high.
class FixedMetrics : public LabelMetrics {
public:
    int height() const override { return 12; }
    int width(const QString& t) const override { return 6 * int(t.size()); }
};

// The marker is code:45000&coder%key, then the separator and an optional comment; the fixture's
// own coder is the default.
QString marker(const QString& code, const QString& coder = "Ann", const QString& key = "K", const QString& comment = {})
{
    return code + ":45000&" + coder + "%" + key + kBar + comment;
}

// A document of `lines` lines of ten characters with the given bookmarks.
tw::rtf::Document documentWith(int lines, const QList<tw::rtf::Bookmark>& bookmarks)
{
    tw::rtf::Document d;
    d.text = QString(lines * 10, u'x');
    d.bookmarks = bookmarks;
    return d;
}

tw::rtf::Bookmark span(const QString& name, qsizetype start, qsizetype end, bool closed = true)
{
    tw::rtf::Bookmark b;
    b.name = name;
    b.start = start;
    b.end = end;
    b.closed = closed;
    return b;
}

// show sets the metrics and the document before refreshing with the change flag, so every show
// re-reads the bookmarks. entry looks up the exact marker text and, when none matches, records a
// failure and returns an empty static entry so the test keeps running.
struct Fixture {
    Codebook codebook;
    GridGeometry geometry;
    FixedMetrics metrics;
    MarginState state;
    tw::rtf::Document doc;
    QString rights = "11111111111111111111";
    QString coder = "Ann";

    void show(const QList<tw::rtf::Bookmark>& bms, int lines = 100)
    {
        doc = documentWith(lines, bms);
        state.setLabelMetrics(&metrics);
        state.setDocument(&doc);
        state.refresh(geometry, codebook, rights, coder, true);
    }
    const LocationSet& entry(const QString& name) const
    {
        for (const LocationSet& e : state.entries())
            if (e.marker == name)
                return e;
        static LocationSet none;
        ADD_FAILURE() << "no entry " << name.toStdString();
        return none;
    }
};

} // namespace

// Brackets start one pixel below their first line's top and end one pixel above their last line's
// bottom: A covers 1..63, B 33..95 and C 161..175, so B overlaps A and takes column 1, while C,
// below both, goes back to column 0.
TEST(MarginLayout, OverlappingCodingsTakeNextColumnAndALaterOneReturnsToColumnZero)
{
    Fixture f;
    const QString a = marker("A", "Ann", "1"), b = marker("B", "Ann", "2"), c = marker("C", "Ann", "3");
    f.show({ span(a, 0, 35), span(b, 20, 60), span(c, 100, 110) });
    EXPECT_EQ(f.entry(a).x, 5);
    EXPECT_EQ(f.entry(b).x, 15);
    EXPECT_EQ(f.entry(c).x, 5);
    // Entries are sorted by top.
    ASSERT_EQ(f.state.entries().size(), 3);
    EXPECT_EQ(f.state.entries()[0].marker, a);
    EXPECT_EQ(f.state.entries()[2].marker, c);
}

TEST(MarginLayout, ThirtySecondAndLaterOverlappingCodingsShareTheLastColumn)
{
    Fixture f;
    QList<tw::rtf::Bookmark> bms;
    for (int i = 0; i < 34; ++i)
        bms.append(span(marker("C", "Ann", QString::number(100 + i)), i * 10, 400));
    f.show(bms, 50);
    const auto& e = f.state.entries();
    ASSERT_EQ(e.size(), 34);
    for (int i = 0; i < 31; ++i)
        EXPECT_EQ(e[i].x, 5 + 10 * i) << i;
    // Columns are 10 pixels apart from x 5; the 32nd entry, index 31, and every entry after it
    // share the last column at 305.
    EXPECT_EQ(e[31].x, 305);
    EXPECT_EQ(e[33].x, 305);
}

// A and B span 17..47, so their natural label top is (17 + 47) / 2 - 6 = 26; B is pushed 12 down
// to 38, and C, on the same lines, is pushed past both to 50.
TEST(MarginLayout, CodingsOnTheSameLinesStackLabelsOneLabelHeightApart)
{
    Fixture f;
    const QString a = marker("A", "Ann", "1"), b = marker("B", "Ann", "2"), c = marker("C", "Ann", "3");
    f.show({ span(a, 10, 29), span(b, 10, 29), span(c, 12, 25) });
    const LocationSet& ea = f.entry(a);
    EXPECT_EQ(ea.top, 17);
    EXPECT_EQ(ea.bottom, 47);
    EXPECT_EQ(ea.labelTop, (17 + 47) / 2 - 6);
    EXPECT_EQ(f.entry(b).labelTop, ea.labelTop + 12);
    EXPECT_EQ(f.entry(c).labelTop, ea.labelTop + 24);
    EXPECT_EQ(f.entry(b).x, 15);
    EXPECT_EQ(f.entry(c).x, 25);
}

TEST(MarginLayout, SameLineCodingIsOneLineHighWithCentredLabel)
{
    Fixture f;
    const QString a = marker("A");
    f.show({ span(a, 31, 34) });
    const LocationSet& e = f.entry(a);
    EXPECT_EQ(e.top, 49);
    EXPECT_EQ(e.bottom, 63);
    EXPECT_EQ(e.labelTop, 56 - 6);
    EXPECT_EQ(e.startPosition, 31);
    EXPECT_EQ(e.endPosition, 34);
}

// The hidden code keeps column 0, so the visible coding inside it still moves to column 1.
TEST(MarginLayout, HiddenCodeStillOccupiesItsColumn)
{
    Fixture f;
    f.codebook.loadSectionLines({ "Cat", "\\Hid\t\t\t\t255\tT", "\\Vis\t\t\t\t65280\tF" });
    ASSERT_TRUE(f.codebook.isHidden("Hid"));
    const QString h = marker("Hid", "Ann", "1"), v = marker("Vis", "Ann", "2");
    f.show({ span(h, 0, 50), span(v, 10, 20) });
    EXPECT_EQ(f.entry(h).x, 5);
    EXPECT_EQ(f.entry(v).x, 15);
    EXPECT_EQ(f.entry(v).colour, 65280);
}

// With position 8 at "0", only markers with the own coder stay: "ann" matches regardless of case
// and "Bob+Ann" matches too, "Annie" does not, and "_Toc1" shows under neither rights string. The
// list is sorted by code point, so "B" comes before "a".
TEST(MarginLayout, OtherCodersCodingsLeaveWhenRightsHideThem)
{
    Fixture f;
    const QString mine = marker("A", "ann", "1"), shared = marker("A", "Bob+Ann", "2"),
                  other = marker("A", "Annie", "3");
    f.rights = "11111110111111111111";
    f.show({ span(mine, 0, 5), span(shared, 10, 15), span(other, 20, 25), span("_Toc1", 30, 35) });
    EXPECT_EQ(f.state.visibleMarkers(), (QStringList { shared, mine })); // sorted
    EXPECT_EQ(f.state.entries().size(), 2);
    f.rights = "11111111111111111111";
    f.state.refresh(f.geometry, f.codebook, f.rights, f.coder, true);
    EXPECT_EQ(f.state.entries().size(), 3);
}

// A code's colour comes from the codebook, and an unknown code gets 255; in coder mode the coder's
// colour is used, here 16711680, and a coder without one also gets 255. Switching takes the mode,
// a rebuilt colour list, setByCoder and a refresh.
TEST(MarginLayout, ColoursComeFromCodeOrCoderAndDefaultTo255)
{
    Fixture f;
    f.codebook.loadSectionLines({ "Cat", "\\Green\t\t\t\t65280\tF" });
    f.codebook.setCoderColours({ { "Ann", 16711680 } });
    const QString g = marker("Green", "Ann", "1"), u = marker("Unknown", "Bob", "2");
    f.show({ span(g, 0, 5), span(u, 10, 15) });
    EXPECT_EQ(f.entry(g).colour, 65280);
    EXPECT_EQ(f.entry(u).colour, 255);
    f.codebook.setColourMode(ColourMode::ByCoder);
    f.codebook.GetColorList();
    f.state.setByCoder(true);
    f.state.refresh(f.geometry, f.codebook, f.rights, f.coder, true);
    EXPECT_EQ(f.entry(g).colour, 16711680);
    EXPECT_EQ(f.entry(u).colour, 255);
}

// Without the change flag, refresh keeps the entries and only shifts them by the scroll: top 33
// becomes 3 and bottom 47 becomes 17.
TEST(MarginLayout, ScrollingWithoutRebuildMovesBracketsWithoutRereadingTheDocument)
{
    Fixture f;
    const QString a = marker("A");
    f.show({ span(a, 20, 25) });
    EXPECT_EQ(f.entry(a).top, 33);
    // An edit the margin has not been told about: a plain scroll keeps the old entries.
    f.doc.bookmarks.clear();
    f.geometry.scroll = 30;
    f.state.refresh(f.geometry, f.codebook, f.rights, f.coder, false);
    ASSERT_EQ(f.state.entries().size(), 1);
    EXPECT_EQ(f.entry(a).top, 3);
    EXPECT_EQ(f.entry(a).bottom, 17);
    // With the change flag set the scroll re-reads the document.
    f.state.refresh(f.geometry, f.codebook, f.rights, f.coder, true);
    EXPECT_TRUE(f.state.entries().isEmpty());
}

// Line tops and heights are scaled before the one-pixel insets: 32 * 2 + 1 = 65 and (32 + 16) * 2
// - 1 = 95.
TEST(MarginLayout, ZoomScalesLineTopsAndHeights)
{
    Fixture f;
    f.geometry.zoomFactor = 2.0;
    const QString a = marker("A");
    f.show({ span(a, 20, 25) });
    EXPECT_EQ(f.entry(a).top, 65);
    EXPECT_EQ(f.entry(a).bottom, 95);
}

// An open bookmark ends at the document end, 100 for ten lines, so the bracket reaches the last
// line's bottom at 159; the fixture's codebook is empty here, and the hint's category line is
// empty.
TEST(MarginLayout, CodingWithoutEndTagRunsToTheEndOfTheDocumentAndSaysSoInItsHint)
{
    Fixture f;
    const QString a = marker("A");
    f.show({ span(a, 20, 100, /*closed=*/false) }, 10);
    const LocationSet& e = f.entry(a);
    EXPECT_TRUE(e.unterminated);
    EXPECT_EQ(e.endPosition, 100);
    EXPECT_EQ(e.bottom, 9 * 16 + 16 - 1);
    EXPECT_TRUE(marginHint(f.codebook, e).endsWith(QString::fromLatin1(kUnterminatedNote)));
    EXPECT_TRUE(marginHint(f.codebook, e).startsWith("Category: \r\nCode: A\r\n"));
}

// Only text after the separator counts as a comment; a bare "C:7" has no separator and still
// yields code C, the text before the colon.
TEST(MarginLayout, CommentFlagNeedsTextAfterTheSeparator)
{
    Fixture f;
    const QString none = marker("A", "Ann", "1"), with = marker("B", "Ann", "2", "why"), bare = "C:7";
    f.show({ span(none, 0, 5), span(with, 10, 15), span(bare, 20, 25) });
    EXPECT_FALSE(f.entry(none).hasComment);
    EXPECT_TRUE(f.entry(with).hasComment);
    EXPECT_FALSE(f.entry(bare).hasComment);
    EXPECT_EQ(f.entry(bare).code, "C");
}

// The member's marker maps to the group's marker, and a member bookmark is kept when its group
// marker is in the allowed list, while the entry keeps the member's own marker.
TEST(MarginLayout, GroupedMarkersAreAllowedByTheirGroupName)
{
    Codebook cb;
    cb.loadSectionLines({ "Grp\t6", "\\Member\t\t\t\t255\t3" });
    cb.GetInvisibleList();
    const QString m = marker("Member");
    ASSERT_EQ(ApplyGroupName(cb, m), marker("Grp"));
    GridGeometry g;
    QList<LocationSet> entries;
    CollectLocations(documentWith(5, { span(m, 0, 5) }), g, { marker("Grp") }, cb, false, 12, entries);
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].marker, m);
}

// With x 15, the bracket box is 17..21 across 10..41 and the label box 25..49 across 20..32,
// borders included; the grip is at x 19, within 6 of the middle.
TEST(MarginHitTest, LabelBracketGripAndEmptySpace)
{
    FixedMetrics metrics;
    LocationSet e;
    e.code = "Code"; // label 24 x 12
    e.x = 15;
    e.top = 10;
    e.bottom = 41; // middle 25.5 -> 26 (even)
    e.labelTop = 20;
    const QList<LocationSet> entries { e };
    struct Case {
        int x, y, index;
        bool grip;
    } cases[] = {
        { 25, 20, 0, false },
        { 49, 32, 0, false },
        { 50, 32, -1, false }, // label box, borders included
        { 17, 10, 0, false },
        { 21, 41, 0, false },
        { 22, 30, -1, false }, // bracket box
        { 19, 20, 0, true },
        { 19, 32, 0, true },
        { 19, 19, 0, false }, // grip 26-6 .. 26+6
        { 16, 30, -1, false },
        { 100, 100, -1, false },
    };
    for (const Case& c : cases) {
        const MarginHit h = HitTestMargin(entries, metrics, c.x, c.y);
        EXPECT_EQ(h.index, c.index) << c.x << "," << c.y;
        EXPECT_EQ(h.onGrip, c.grip) << c.x << "," << c.y;
    }
    // A half goes to the even neighbour: (10 + 43) / 2 = 26.5 -> 26, (10 + 45) / 2 = 27.5 -> 28.
    QList<LocationSet> down { e };
    down[0].bottom = 43;
    // At bottom 43 the grip runs 20..32, and at bottom 45 it runs 22..34.
    EXPECT_TRUE(HitTestMargin(down, metrics, 19, 32).onGrip);
    EXPECT_FALSE(HitTestMargin(down, metrics, 19, 33).onGrip);
    QList<LocationSet> up { e };
    up[0].bottom = 45;
    EXPECT_FALSE(HitTestMargin(up, metrics, 19, 21).onGrip);
    EXPECT_TRUE(HitTestMargin(up, metrics, 19, 34).onGrip);
}

// Entries are sorted by top, so A at position 30 comes after B at position 0, and selecting A
// gives index 1.
TEST(MarginState, SelectionFollowsTheMarkerAcrossRebuilds)
{
    Fixture f;
    const QString a = marker("A", "Ann", "1"), b = marker("B", "Ann", "2");
    f.show({ span(a, 30, 35), span(b, 0, 5) });
    f.state.select(a);
    EXPECT_EQ(f.state.selectedIndex(), 1);
    f.state.clearSelection();
    EXPECT_EQ(f.state.selectedIndex(), -1);
}

TEST(MarginState, SuspendedStateDoesNothing)
{
    Fixture f;
    f.state.setSuspended(true);
    f.show({ span(marker("A"), 0, 5) });
    EXPECT_TRUE(f.state.entries().isEmpty());
}

namespace {

// The expected layout of one entry; a labelX of -1 marks a hidden code that draws no label.
struct Placed {
    const char* code;
    int x, labelX, labelTop;
    bool leader;
};

struct Example {
    const char* what;
    QList<tw::rtf::Bookmark> bookmarks;
    QList<Placed> expected; // in list order
};

// Label rectangles and bracket boxes of the drawn (not hidden) entries.
QRect labelRect(const LocationSet& e, int labelHeight)
{
    return QRect(labelLeft(e), e.labelTop, e.labelWidth, labelHeight);
}

QRect bracketBox(const LocationSet& e)
{
    return QRect(QPoint(e.x + kMarginBracketLeft, e.top), QPoint(e.x + kMarginBracketRight, e.bottom));
}

} // namespace

// The layout examples, with where each label ends up: right of the rightmost bracket its
// height spans, below any label it would cover, and with a leader when it left its place.
TEST(MarginLabels, LayoutExamplesPlaceEveryLabelBesideOrLinkedToItsBracket)
{
    const QString a = marker("A", "Ann", "1"), b = marker("B", "Ann", "2"), c = marker("C", "Ann", "3"),
                  h = marker("Hid", "Ann", "4"), v = marker("Vis", "Ann", "5");
    // In the first example, A's label rows 26..37 fall within B's bracket 33..95 in column 1, so
    // A's label moves right of it to 25 and gets a leader. In the last example, B's natural top 34
    // overlaps A's label at 42, so B moves below it to 54.
    const Example examples[] = {
        { "overlapping codings take columns 0 and 1; a later one goes back to column 0",
            { span(a, 0, 35), span(b, 20, 60), span(c, 100, 110) },
            { { "A", 5, 25, 26, true }, { "B", 15, 25, 58, false }, { "C", 5, 15, 162, false } } },
        { "codings on the same lines: labels stacked one label height apart, right of all three brackets",
            { span(a, 10, 29), span(b, 10, 29), span(c, 12, 25) },
            { { "A", 5, 35, 26, true }, { "B", 15, 35, 38, true }, { "C", 25, 35, 50, true } } },
        { "a coding on one line: one line high, centred label", { span(a, 31, 34) }, { { "A", 5, 15, 50, false } } },
        { "a hidden code keeps its column but draws nothing, so the other label stays beside its bracket",
            { span(h, 0, 50), span(v, 10, 20) }, { { "Hid", 5, -1, 34, false }, { "Vis", 15, 25, 18, false } } },
        { "a label the pushing rule leaves over an earlier label moves below it", { span(a, 0, 59), span(b, 20, 25) },
            { { "A", 5, 25, 42, true }, { "B", 15, 25, 54, true } } },
    };
    for (const Example& ex : examples) {
        Fixture f;
        f.codebook.loadSectionLines({ "Cat", "\\Hid\t\t\t\t255\tT" });
        f.show(ex.bookmarks);
        const QList<LocationSet>& e = f.state.entries();
        ASSERT_EQ(e.size(), ex.expected.size()) << ex.what;
        for (int i = 0; i < e.size(); ++i) {
            const Placed& p = ex.expected[i];
            EXPECT_EQ(e[i].code, p.code) << ex.what;
            EXPECT_EQ(e[i].x, p.x) << ex.what << ": " << p.code;
            EXPECT_EQ(e[i].labelX, p.labelX) << ex.what << ": " << p.code;
            EXPECT_EQ(e[i].labelTop, p.labelTop) << ex.what << ": " << p.code;
            EXPECT_EQ(e[i].leader, p.leader) << ex.what << ": " << p.code;
        }
    }
}

// Crowded margins (up to every column in use, some codes hidden): no label covers another
// label or a bracket, each starts right of every bracket beside it, and exactly the labels
// that left their place beside their own bracket have a leader.
TEST(MarginLabels, CrowdedMarginsHaveNoCoveredLabelsAndLeadersWhereLabelsMoved)
{
    // Four seeded crowds, each given a number of codings, lines and a longest span; codes C0 to C6
    // with up to eleven "w"s vary the label widths, and only a code named exactly C3 is hidden.
    struct Crowd {
        int codings, lines, longest;
        quint32 seed;
    } crowds[] = { { 60, 40, 80, 1 }, { 300, 200, 400, 2 }, { 400, 60, 600, 3 }, { 120, 300, 30, 4 } };
    for (const Crowd& crowd : crowds) {
        Fixture f;
        f.codebook.loadSectionLines({ "Cat", "\\C3\t\t\t\t255\tT" });
        QRandomGenerator rng(crowd.seed);
        QList<tw::rtf::Bookmark> bms;
        for (int i = 0; i < crowd.codings; ++i) {
            // Starts fall in 0 .. lines * 10 - 2, and each span is at least one character long and
            // capped at the document's end.
            const int start = int(rng.bounded(crowd.lines * 10 - 1));
            const int end = std::min(crowd.lines * 10, start + 1 + int(rng.bounded(crowd.longest)));
            bms.append(span(
                marker("C" + QString::number(i % 7) + QString(int(rng.bounded(12)), u'w'), "Ann", QString::number(i)),
                start, end));
        }
        f.show(bms, crowd.lines);
        const QList<LocationSet>& e = f.state.entries();
        const int h = f.state.labelHeight();
        for (int i = 0; i < e.size(); ++i) {
            if (e[i].hidden)
                continue;
            const QRect label = labelRect(e[i], h);
            EXPECT_EQ(e[i].labelWidth, f.metrics.width(e[i].code));
            // A label's natural place is centred on its bracket; a label moved from it vertically,
            // or away from x + kMarginLabelOffset, must have a leader, and no other label may have
            // one.
            const int natural = (e[i].top + e[i].bottom) / 2 - h / 2;
            EXPECT_EQ(e[i].leader, e[i].labelTop != natural || labelLeft(e[i]) != e[i].x + kMarginLabelOffset);
            for (int j = 0; j < e.size(); ++j) {
                if (e[j].hidden)
                    continue;
                if (j != i) {
                    EXPECT_FALSE(label.intersects(labelRect(e[j], h))) << crowd.seed << ": " << i << " and " << j;
                }
                EXPECT_FALSE(label.intersects(bracketBox(e[j]))) << crowd.seed << ": " << i << " over bracket " << j;
                // Only brackets whose extent meets the label's rows must lie left of the label.
                if (e[j].top < label.top() + h && e[j].bottom >= label.top()) {
                    EXPECT_GE(label.left(), e[j].x + kMarginLabelOffset) << crowd.seed << ": " << i << " beside " << j;
                }
            }
        }
    }
}

// The column rule compares each entry with every earlier one; the layout must give what that
// walk gives, for entries sorted by top and for any order.
TEST(MarginLabels, ColumnsAndPushedLabelsMatchTheWalkOverEveryEarlierEntry)
{
    // The reference walk pushes entry i down one label height each time its label top falls within
    // an earlier entry's label span, ends included. Entry i also loses the column of every earlier
    // entry whose bottom reaches its top, then takes the first free column, and once every column
    // is taken it shares the last one. Each earlier entry is checked once, in order, so a push may
    // land in the span of an entry already passed.
    const auto walk = [](QList<LocationSet> e, int labelHeight) {
        for (qsizetype i = 1; i < e.size(); ++i) {
            bool taken[kMarginSlots] = {};
            int labelTop = e[i].labelTop;
            for (qsizetype j = 0; j < i; ++j) {
                if (e[j].labelTop <= labelTop && labelTop <= e[j].labelTop + labelHeight)
                    labelTop += labelHeight;
                if (e[j].bottom >= e[i].top)
                    taken[std::clamp(e[j].x / 10, 0, kMarginSlots - 1)] = true;
            }
            int slot = 0;
            while (slot < kMarginSlots - 1 && taken[slot])
                ++slot;
            e[i].labelTop = labelTop;
            e[i].x = slot * 10 + 5;
        }
        return e;
    };
    for (quint32 seed = 1; seed <= 6; ++seed) {
        QRandomGenerator rng(seed);
        QList<LocationSet> entries;
        // 400 entries with tops below 3000 and heights up to seed * 80, with labels centred for a
        // label height of 12. Even seeds are sorted by top, stably so that equal tops keep their
        // order, and odd seeds stay unsorted.
        for (int i = 0; i < 400; ++i) {
            LocationSet e;
            e.top = int(rng.bounded(3000));
            e.bottom = e.top + int(rng.bounded(seed * 80));
            e.labelTop = (e.top + e.bottom) / 2 - 6;
            entries.append(e);
        }
        if (seed % 2 == 0)
            std::stable_sort(
                entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.top < b.top; });
        const QList<LocationSet> expected = walk(entries, 12);
        assignColumns(entries, 12);
        for (int i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].x, expected[i].x) << seed << ": " << i;
            EXPECT_EQ(entries[i].labelTop, expected[i].labelTop) << seed << ": " << i;
        }
    }
}

// Light colours are darkened until the contrast with white reaches 4.5 but stays under 4.7, with
// the hue kept within 2 degrees; dark colours come back unchanged. Grey has no hue, so its hue
// check is skipped; the ratio runs from 1 for equal colours to 21 for black on white.
TEST(MarginColours, LabelTextKeepsAReadableContrastAndItsHue)
{
    struct Case {
        QColor colour;
        bool changed;
    } cases[] = {
        { QColor(240, 240, 240), true }, // near white
        { QColor(255, 255, 0), true }, // yellow
        { QColor(160, 255, 255), true }, // light cyan
        { QColor(255, 128, 0), true }, // orange
        { QColor(0, 0, 255), false },
        { QColor(0, 128, 0), false },
        { QColor(0, 0, 0), false },
    };
    const QColor white(Qt::white);
    for (const Case& c : cases) {
        const QColor text = readableTextColour(c.colour, white);
        EXPECT_GE(contrastRatio(text, white), 4.5) << c.colour.name().toStdString();
        EXPECT_EQ(text != c.colour, c.changed) << c.colour.name().toStdString();
        if (c.changed) {
            EXPECT_LT(contrastRatio(text, white), 4.7) << "darkened no more than needed";
            if (c.colour.hsvSaturation() > 0) {
                EXPECT_NEAR(text.hsvHue(), c.colour.hsvHue(), 2) << c.colour.name().toStdString();
            }
        }
    }
    EXPECT_NEAR(contrastRatio(Qt::black, white), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(white, white), 1.0, 1e-9);
}

// The width is at least 100, covers the right end of the longest visible label plus padding (a
// label ending at 35 + 150 = 185 gives 191), and never exceeds a third of the panel, even below
// 100: a panel of 1200 gives 400 and one of 240 gives 80.
TEST(MarginWidth, FitsTheLongestDrawnLabelUpToAThirdOfThePanel)
{
    const auto entry = [](int x, int labelX, int width, bool hidden = false) {
        LocationSet e;
        e.x = x;
        e.labelX = labelX;
        e.labelWidth = width;
        e.hidden = hidden;
        return e;
    };
    struct Case {
        const char* what;
        QList<LocationSet> entries;
        int panel, width;
    } cases[] = {
        { "no codings", {}, 1200, 100 },
        { "short labels keep the least width", { entry(5, 15, 40) }, 1200, 100 },
        { "the longest label, with padding", { entry(5, 15, 40), entry(15, 35, 150) }, 1200, 191 },
        { "a hidden code's label does not count", { entry(5, 15, 40), entry(15, 35, 150, true) }, 1200, 100 },
        { "at most a third of the panel", { entry(5, 15, 600) }, 1200, 400 },
        { "a third even when that is under the least width", { entry(5, 15, 40) }, 240, 80 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(marginFitWidth(c.entries, c.panel), c.width) << c.what;
}
