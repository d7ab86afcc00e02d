// Zoom, selection and the two margins of the image viewer, without widgets.
#include "coding/Codebook.h"
#include "coding/ImageDocument.h"
#include "coding/ImageMargin.h"

#include <gtest/gtest.h>

using namespace tw::coding;

namespace {

// The comment separator as a string, appended to each area line so that its comment starts after
// it.
const QString kBar = QString(QChar(kCommentSeparator));
// Rights with every position at "1", so the areas of every coder are shown.
const QString kAll = QStringLiteral("11111111111111111111");
const QString kOwn = QStringLiteral("11111110111111111111"); // position 8 "0": own codings only

// Labels 10 pixels high, 6 pixels a character (7 in bold).
class FixedMetrics : public LabelMetrics {
public:
    explicit FixedMetrics(int charWidth = 6)
        : m_w(charWidth)
    { }
    int height() const override { return 10; }
    int width(const QString& text) const override { return int(text.size()) * m_w; }

private:
    int m_w;
};

// Builds "[l,t,r,b] Code:45000&coder%Kcodecoder" plus the separator and the comment; "%K" is not a
// placeholder and stays as written, so the key is "K" followed by the code and the coder.
QString line(int l, int t, int r, int b, const QString& code, const QString& coder, const QString& comment = {})
{
    return QStringLiteral("[%1,%2,%3,%4] %5:45000&%6%K%7").arg(l).arg(t).arg(r).arg(b).arg(code, coder, code + coder)
        + kBar + comment;
}

// Park's last field is "T", and the hidden-code test expects its area to be left out; the colour
// and hidden lists are built before the codebook is shared.
Codebook codebook()
{
    Codebook cb;
    cb.loadSectionLines({ "Places", "\\Shop\t\t\t\t255\tF", "\\Street\t\t\t\t65280\tF", "\\Park\t\t\t\t16711680\tT" });
    cb.GetColorList();
    cb.GetInvisibleList();
    return cb;
}

// Puts a header line first, as the stored info text starts with one, then filters the areas by
// codebook, rights and coder before placing them at the given zoom and scroll; the metrics and the
// codebook are static, built once for all calls.
ImageMarginState placed(const QStringList& areaLines, const QString& rights = kAll, const QString& coder = "Ann",
    int zoom = 100, QPoint scroll = {})
{
    static FixedMetrics normal(6), bold(7);
    static const Codebook cb = codebook();
    ImageMarginState m;
    m.setLines(QStringList { "7\t400\t300" } + areaLines);
    m.build(cb, rights, coder, false);
    m.place(zoom, scroll, normal, bold);
    return m;
}

} // namespace

// The expected values match moving by 10 and rounding to a multiple of ten with halves to even:
// 105 goes to 115, then 11.5, then 12, so 120.
TEST(ImageZoom, StepsRoundHalvesToTheEvenTen)
{
    struct Case {
        int from, in, out;
    } cases[] = {
        { 100, 110, 90 },
        { 105, 120, 100 }, // 11.5 -> 12; 9.5 -> 10
        { 95, 100, 80 }, // 10.5 -> 10; 8.5 -> 8
        { 23, 30, 10 }, // out: 1.3 -> 1
        { 20, 30, 20 }, // out does nothing at 20 or below
        { 15, 20, 15 },
        { 300, 310, 290 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        EXPECT_EQ(zoomInStep(c.from), c.in);
        EXPECT_EQ(zoomOutStep(c.from), c.out);
    }
}

// The zoom is the smaller of the width and height ratios as a truncated percent, e.g. 500/2000
// gives 25; an empty view, an empty picture or a result under 1 gives 100.
TEST(ImageZoom, FitTakesTheSmallerRatioAndFallsBackTo100)
{
    EXPECT_EQ(fitZoom({ 500, 500 }, { 2000, 1000 }), 25);
    EXPECT_EQ(fitZoom({ 500, 500 }, { 1000, 2000 }), 25);
    EXPECT_EQ(fitZoom({ 999, 700 }, { 1000, 700 }), 99); // truncated
    EXPECT_EQ(fitZoom({ 800, 600 }, { 160, 120 }), 500);
    EXPECT_EQ(fitZoom({ 500, 500 }, { 0, 0 }), 100);
    EXPECT_EQ(fitZoom({ 0, 0 }, { 200, 100 }), 100);
    EXPECT_EQ(fitZoom({ 10, 10 }, { 200000, 100 }), 100); // under 1 percent
}

// A screen position is multiplied by 100 over the zoom, rounded half to even and clamped to 0
// through the last argument: 51 at 200 is 25.5, which gives 26. Going back, 25 at 300 is 75, and
// taking away the scroll of 10 gives 65.
TEST(ImageZoom, PositionsMapToClampedPicturePixels)
{
    EXPECT_EQ(toPicturePixel(50, 200, 100), 25);
    EXPECT_EQ(toPicturePixel(51, 200, 100), 26); // 25.5 -> 26 (even)
    EXPECT_EQ(toPicturePixel(53, 200, 100), 26); // 26.5 -> 26
    EXPECT_EQ(toPicturePixel(-5, 100, 100), 0);
    EXPECT_EQ(toPicturePixel(500, 100, 160), 160);
    EXPECT_EQ(toScreenPixel(25, 300, 10), 65);
    EXPECT_EQ(toScreenPixel(5, 50, 0), 2); // 2.5 -> 2
}

// The outline is 5 below a zoom of 50, 4 up to 99, 2 up to 199 and 1 from 200; the frame is 8
// below 60, 6 up to 99 and 3 from 100; the listed zooms sit on both sides of each step.
TEST(ImageZoom, LineWidthsFollowTheZoom)
{
    const int zooms[] = { 10, 49, 50, 59, 60, 99, 100, 199, 200, 300 };
    const int outline[] = { 5, 5, 4, 4, 4, 4, 2, 2, 1, 1 };
    const int frame[] = { 8, 8, 8, 8, 6, 6, 3, 3, 3, 3 };
    for (size_t i = 0; i < std::size(zooms); ++i) {
        EXPECT_EQ(areaOutlineWidth(zooms[i]), outline[i]) << zooms[i];
        EXPECT_EQ(selectionFrameWidth(zooms[i]), frame[i]) << zooms[i];
    }
}

// The smaller x and the smaller y become the top-left corner, whichever corner the drag started
// from.
TEST(ImageSelection, CornersAreOrderedForCoding)
{
    EXPECT_EQ(orderedRect({ 120, 80, 20, 10 }), (AreaRect { 20, 10, 120, 80 }));
    EXPECT_EQ(orderedRect({ 20, 80, 120, 10 }), (AreaRect { 20, 10, 120, 80 }));
}

// At zoom 100 with no scroll, columns are 10 pixels apart starting at x 5; an area takes the first
// column not held by an earlier area whose bottom reaches its top, so extents meeting at 100 still
// count as overlapping.
TEST(ImageMargins, RightMarginColumnsFollowTheTextMarginRule)
{
    struct Case {
        const char* what;
        QStringList lines;
        QList<int> xs; // in order of y1
    } cases[] = {
        { "vertically overlapping extents take columns 0 and 1",
            { line(0, 10, 50, 100, "Shop", "Ann"), line(200, 60, 250, 150, "Street", "Ann") }, { 5, 15 } },
        { "an area below every earlier one goes back to column 0",
            { line(0, 10, 50, 100, "Shop", "Ann"), line(0, 60, 50, 150, "Street", "Ann"),
                line(0, 160, 50, 200, "Shop", "Ann") },
            { 5, 15, 5 } },
        { "touching extents share no column",
            { line(0, 10, 50, 100, "Shop", "Ann"), line(0, 100, 50, 150, "Shop", "Ann") }, { 5, 15 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ImageMarginState m = placed(c.lines);
        QList<int> xs;
        for (const LocationSet& e : m.right())
            xs << e.x;
        EXPECT_EQ(xs, c.xs);
    }
}

TEST(ImageMargins, RightMarginLabelsSitAtTheMiddleAndArePushedDown)
{
    // Two areas with the same vertical extent: the second label one label height lower.
    const ImageMarginState m = placed({ line(0, 10, 50, 100, "Shop", "Ann"), line(60, 10, 90, 100, "Street", "Ann") });
    ASSERT_EQ(m.right().size(), 2);
    EXPECT_EQ(m.right()[0].labelTop, 55); // (10 + 100) / 2
    EXPECT_EQ(m.right()[1].labelTop, 65);
    // At 50% the extents halve: (5 + 50) / 2 toward zero.
    const ImageMarginState half = placed({ line(0, 10, 50, 100, "Shop", "Ann") }, kAll, "Ann", 50);
    EXPECT_EQ(half.right()[0].top, 5);
    EXPECT_EQ(half.right()[0].bottom, 50);
    EXPECT_EQ(half.right()[0].labelTop, 27);
}

// Row 0 is at 5 and the next row at 16. In the sorted case Street spans 0..220 and its 42-pixel
// bold label ends at 268, so both Shops leave row 0; the Shop at 10..30 ends its label at 64,
// before 200, so the third area shares row 16 with it.
TEST(ImageMargins, BottomMarginRowsAreSharedUnlessALabelReaches)
{
    struct Case {
        const char* what;
        QStringList lines;
        QList<int> rows; // in order of x1
    } cases[] = {
        // "Shop" in bold is 28 pixels: the first label ends at 50 + 6 + 28 = 84.
        { "apart: both in row 0", { line(0, 0, 50, 10, "Shop", "Ann"), line(100, 0, 150, 10, "Shop", "Ann") },
            { 5, 5 } },
        { "the first label reaches the second's left edge",
            { line(0, 0, 50, 10, "Shop", "Ann"), line(84, 0, 150, 10, "Shop", "Ann") }, { 5, 16 } },
        { "the label ends just before", { line(0, 0, 50, 10, "Shop", "Ann"), line(85, 0, 150, 10, "Shop", "Ann") },
            { 5, 5 } },
        { "sorted by x1 first",
            { line(200, 0, 260, 10, "Shop", "Ann"), line(0, 0, 220, 10, "Street", "Ann"),
                line(10, 0, 30, 10, "Shop", "Ann") },
            { 5, 16, 16 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ImageMarginState m = placed(c.lines);
        QList<int> rows;
        for (const BottomEntry& e : m.bottom())
            rows << e.row;
        EXPECT_EQ(rows, c.rows);
    }
}

// Both areas belong to the fixture's coder: Shop sits in the column at x 5 with its middle at 80,
// Street's middle is (200 + 260) / 2 = 230, and only Shop carries a comment.
TEST(ImageMargins, HitTestsFindTheEntryAndItsGrip)
{
    const ImageMarginState m = placed(
        { line(20, 40, 80, 120, "Shop", "Ann", "a note"), line(100, 200, 140, 260, "Street", "Ann") }, kAll, "Ann");
    const QString shop = m.areas()[0].marker;
    const QString street = m.areas()[1].marker;
    struct RightCase {
        int x, y;
        QString marker;
        bool grip;
    } right[] = {
        { 7, 40, shop, false }, // bracket box x + 2 .. x + 6, top .. bottom
        { 11, 40, shop, false },
        { 12, 40, QString(), false },
        { 7, 80, shop, true }, // middle 80, grip 74 .. 86
        { 7, 74, shop, true },
        { 7, 73, shop, false },
        { 15, 80, shop, false }, // the label: x + 10 .. + width, label top .. + height
        { 39, 90, shop, false },
        { 40, 90, QString(), false },
        { 7, 230, street, true },
        { 7, 150, QString(), false },
    };
    for (const RightCase& c : right) {
        SCOPED_TRACE(QStringLiteral("right %1,%2").arg(c.x).arg(c.y).toStdString());
        const ImageMarginState::Hit h = m.hitTestRight(c.x, c.y);
        EXPECT_EQ(h.marker, c.marker);
        EXPECT_EQ(h.onGrip, c.grip);
    }
    struct BottomCase {
        int x, y;
        QString marker;
        bool grip;
    } bottom[] = {
        { 20, 5, shop, false }, // box x1 .. x2 + 4 + width, row .. row + 8
        { 20, 13, shop, false }, { 20, 14, QString(), false }, { 19, 5, QString(), false },
        { 108, 5, shop, false }, // 80 + 4 + 24
        { 109, 5, QString(), false }, { 50, 7, shop, true }, // m = 50, grip 44 .. 56, row + 2 .. row + 6
        { 56, 11, shop, true }, { 57, 11, shop, false }, { 50, 12, shop, false },
        { 120, 19, street, true }, // the shop's label reaches x 100: the street takes row 16
    };
    for (const BottomCase& c : bottom) {
        SCOPED_TRACE(QStringLiteral("bottom %1,%2").arg(c.x).arg(c.y).toStdString());
        const ImageMarginState::Hit h = m.hitTestBottom(c.x, c.y);
        EXPECT_EQ(h.marker, c.marker);
        EXPECT_EQ(h.onGrip, c.grip);
    }
    EXPECT_TRUE(m.hitTestRight(7, 80).hasComment);
    EXPECT_FALSE(m.hitTestRight(7, 230).hasComment);
}

TEST(ImageMargins, ScrollingMovesTheEntries)
{
    // Picture coordinates are doubled at zoom 200 and then the scroll is taken away: x1 = 20 * 2 -
    // 30 = 10, y2 = 120 * 2 - 50 = 190.
    const ImageMarginState m = placed({ line(20, 40, 80, 120, "Shop", "Ann") }, kAll, "Ann", 200, { 30, 50 });
    ASSERT_EQ(m.areas().size(), 1);
    EXPECT_EQ(m.areas()[0].x1, 10);
    EXPECT_EQ(m.areas()[0].x2, 130);
    EXPECT_EQ(m.areas()[0].y1, 30);
    EXPECT_EQ(m.areas()[0].y2, 190);
}

// The coder is given as "ann" in lower case yet keeps the area coded by "Ann", so the match
// ignores case; the other coder's Shop area leaves the area list, both margins, the outlines and
// the hit tests.
TEST(ImageMargins, AnotherCodersAreaIsNotOutlinedBracketedOrHit)
{
    const QStringList lines { line(20, 40, 80, 120, "Shop", "Bob"), line(100, 10, 140, 60, "Street", "Ann") };
    const ImageMarginState own = placed(lines, kOwn, "ann");
    ASSERT_EQ(own.areas().size(), 1);
    EXPECT_EQ(own.areas()[0].code, "Street");
    EXPECT_EQ(own.right().size(), 1);
    EXPECT_EQ(own.bottom().size(), 1);
    EXPECT_EQ(own.outlines({}), (QList<AreaRect> { { 100, 10, 140, 60 } }));
    EXPECT_FALSE(own.hitTestRight(7, 80).found()); // where Bob's bracket would be
    EXPECT_FALSE(own.hitTestBottom(30, 5).found());
    // Every coder's areas with position 8 at "1".
    EXPECT_EQ(placed(lines, kAll, "ann").areas().size(), 2);
}

// The outline left out is the one whose top-left corner equals the ordered selection's: 20,40
// drops Shop even with a different size, while 20,41 keeps both outlines.
TEST(ImageMargins, HiddenCodesAreLeftOutAndTheSelectedAreaIsNotOutlined)
{
    const ImageMarginState m = placed({ line(20, 40, 80, 120, "Shop", "Ann"), line(100, 10, 140, 60, "Park", "Ann"),
        line(0, 0, 10, 10, "Street", "Ann") });
    ASSERT_EQ(m.areas().size(), 2); // Park is hidden
    EXPECT_EQ(m.outlines({ 20, 40, 30, 50 }), (QList<AreaRect> { { 0, 0, 10, 10 } }));
    EXPECT_EQ(m.outlines({ 80, 120, 20, 40 }).size(), 1); // a frame dragged backwards: its corners ordered
    EXPECT_EQ(m.outlines({ 20, 41, 80, 120 }).size(), 2);
}

// A line with no coder, key or separator still forms an area, and its unknown code falls back to
// colour 255.
TEST(ImageMargins, ColoursComeFromTheColourTable)
{
    const ImageMarginState m
        = placed({ line(0, 0, 10, 10, "Shop", "Ann"), line(0, 0, 10, 10, "Street", "Ann"), "[1,1,2,2] Gone:1" });
    ASSERT_EQ(m.areas().size(), 3);
    EXPECT_EQ(m.areas()[0].colour, 255);
    EXPECT_EQ(m.areas()[1].colour, 65280);
    EXPECT_EQ(m.areas()[2].colour, 255); // not in the codebook
}
