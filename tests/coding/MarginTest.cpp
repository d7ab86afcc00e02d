#include "coding/Margin.h"

#include "coding/Codebook.h"
#include "coding/MarkerName.h"
#include "platform/rtf/RtfDocument.h"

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
    EXPECT_EQ(e[31].x, 305);
    EXPECT_EQ(e[33].x, 305);
}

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

TEST(MarginLayout, ZoomScalesLineTopsAndHeights)
{
    Fixture f;
    f.geometry.zoomFactor = 2.0;
    const QString a = marker("A");
    f.show({ span(a, 20, 25) });
    EXPECT_EQ(f.entry(a).top, 65);
    EXPECT_EQ(f.entry(a).bottom, 95);
}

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
    EXPECT_TRUE(HitTestMargin(down, metrics, 19, 32).onGrip);
    EXPECT_FALSE(HitTestMargin(down, metrics, 19, 33).onGrip);
    QList<LocationSet> up { e };
    up[0].bottom = 45;
    EXPECT_FALSE(HitTestMargin(up, metrics, 19, 21).onGrip);
    EXPECT_TRUE(HitTestMargin(up, metrics, 19, 34).onGrip);
}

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
