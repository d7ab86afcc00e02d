/*
 * Checks the rectangle arithmetic behind area codings. Overlap, inclusion, nearness and overlap
 * percentage are checked on fixed tables. The pixel union used for coded areas is checked against
 * brute-force counting and at scale. The helpers that read rectangles, areas and line numbers from
 * an image's info lines are checked too; those lines start with a tab-separated header, followed
 * by area lines made of a bracketed rectangle and a marker ending in the comment separator.
 */
#include "coding/AreaGeometry.h"

#include "coding/CodingEnumerator.h"

#include <gtest/gtest.h>

#include <random>

using namespace tw::coding;

namespace {
// The separator as a one-character string, appended to build area lines like the stored ones.
const QString kBar = QString(QChar(kCommentSeparator));
}

TEST(AreaGeometry, RelationTable)
{
    struct Case {
        const char* what;
        AreaRect a, b;
        bool overlap, included;
        int pct;
    };
    // The percentage is the shared pixels over the larger area. For example, 100 shared pixels in
    // a 400-pixel rectangle give 25, whichever rectangle comes first. Inclusion asks whether a
    // lies inside b.
    const Case cases[] = {
        { "equal rectangles", { 0, 0, 10, 10 }, { 0, 0, 10, 10 }, true, true, 100 },
        { "inside one four times its area", { 10, 10, 20, 20 }, { 0, 0, 20, 20 }, true, true, 25 },
        { "holding one four times smaller", { 0, 0, 20, 20 }, { 10, 10, 20, 20 }, true, false, 25 },
        { "crossing wide flat and tall narrow", { 0, 40, 100, 60 }, { 40, 0, 60, 100 }, false, false, 0 },
        { "apart", { 0, 0, 10, 10 }, { 20, 20, 30, 30 }, false, false, 0 },
        { "touching at a corner (borders included)", { 0, 0, 10, 10 }, { 10, 10, 20, 20 }, true, false, 0 },
        { "half shifted", { 0, 0, 10, 10 }, { 5, 0, 15, 10 }, true, false, 50 },
        { "a degenerate line inside", { 2, 2, 2, 8 }, { 0, 0, 10, 10 }, true, true, 0 },
    };
    // The crossing case shares 400 pixels yet is expected to count as no overlap at 0 percent,
    // while rectangles touching at a corner count as overlapping with no shared pixels.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(IsRectOverlap(c.a, c.b), c.overlap);
        EXPECT_EQ(IsRectOverlap(c.b, c.a), c.overlap);
        EXPECT_EQ(IsRectIncluded(c.a, c.b), c.included);
        EXPECT_EQ(PctRectOverlap(c.a, c.b), c.pct);
        EXPECT_EQ(PctRectOverlap(c.b, c.a), c.pct);
    }
}

TEST(AreaGeometry, NearGrowsTheFirstRectangleOnEverySide)
{
    const AreaRect a { 0, 0, 10, 10 };
    // The gap to the right is 5 pixels, so growing a by 4 misses and growing it by 5 touches.
    EXPECT_FALSE(IsRectNear(a, { 15, 0, 25, 10 }, 4));
    EXPECT_TRUE(IsRectNear(a, { 15, 0, 25, 10 }, 5));
    EXPECT_TRUE(IsRectNear(a, { 0, 13, 10, 20 }, 3)); // below
    EXPECT_TRUE(IsRectNear(a, { -8, -8, -3, -3 }, 3)); // above left
    EXPECT_FALSE(IsRectNear(a, { -8, -8, -3, -3 }, 2));
}

TEST(AreaGeometry, PercentageRoundsHalfToEven)
{
    // Shared 25 of 200 pixels: 12.5 -> 12.
    EXPECT_EQ(PctRectOverlap({ 0, 0, 20, 10 }, { 15, 0, 35, 10 }), 25);
    EXPECT_EQ(PctRectOverlap({ 0, 0, 200, 1 }, { 175, 0, 375, 1 }), 12);
    // 37.5 -> 38
    EXPECT_EQ(PctRectOverlap({ 0, 0, 8, 1 }, { 5, 0, 13, 1 }), 38);
}

TEST(AreaGeometry, TotalAreaCountsSharedPixelsOnce)
{
    // The last line contains A: but has no rectangle, so it must not count.
    const QStringList lines { "77\t40\t40", "[0,0,20,10] A:1&Ann%K1" + kBar, "[10,0,30,10] A:1&Ann%K2" + kBar,
        "[0,20,10,30] B:1&Ann%K3" + kBar, "not an area line A:" };
    // The values are covered pixels over 1000. The two A areas of 200 pixels each share 100,
    // giving 300, and B adds 100 more, so the total is 400, or 0.4.
    EXPECT_DOUBLE_EQ(GetTotalArea(QString(), lines), 0.4);
    EXPECT_DOUBLE_EQ(GetCodePixels("A", lines), 0.3);
    EXPECT_DOUBLE_EQ(GetCodePixels("B", lines), 0.1);
    // A full marker selects just the second A area, 200 pixels.
    EXPECT_DOUBLE_EQ(GetCodePixels("A:1&Ann%K2" + kBar, lines), 0.2);
    EXPECT_DOUBLE_EQ(GetCodePixels("C", lines), 0.0);
}

TEST(AreaGeometry, UnionMatchesPixelCountingOnRandomRectangles)
{
    // A fixed seed makes any failing round reproducible.
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pos(0, 60), len(0, 25);
    for (int round = 0; round < 50; ++round) {
        std::vector<AreaRect> rects;
        std::vector<bool> grid(100 * 100, false);
        for (int i = 0; i < 8; ++i) {
            const int l = pos(rng), t = pos(rng);
            // The grid fill treats rectangles as half-open, from left up to right minus one, so a
            // zero length adds no pixels. All edges stay below 86, inside the 100 by 100 grid.
            const AreaRect r { l, t, l + len(rng), t + len(rng) };
            rects.push_back(r);
            for (int x = r.left; x < r.right; ++x)
                for (int y = r.top; y < r.bottom; ++y)
                    grid[y * 100 + x] = true;
        }
        qint64 expected = 0;
        for (bool b : grid)
            expected += b;
        ASSERT_EQ(unionPixels(rects), expected) << "round " << round;
    }
}

TEST(AreaGeometry, UnionOfTenThousandRectangles)
{
    std::vector<AreaRect> rects;
    // Each 2 by 2 square shares only pixel (i+1, i+1) with the next one, so 10000 squares of 4
    // pixels lose 9999 shared pixels.
    for (int i = 0; i < 10000; ++i)
        rects.push_back({ i, i, i + 2, i + 2 }); // each shares one pixel with the next
    EXPECT_EQ(unionPixels(rects), 4 * 10000 - 9999);
}

TEST(AreaGeometry, CodeRectIsTheFirstLineAfterTheHeader)
{
    const QStringList lines { "A:\t1\t1", "[1,2,3,4] A:1&Ann%K1" + kBar, "[5,6,7,8] A:1&Bob%K2" + kBar };
    // A: also appears in the header, yet the rectangle comes from the first area line. Bob matches
    // only the second line, and an absent text gives a default rectangle.
    EXPECT_EQ(GetCodeRect("A:", lines), (AreaRect { 1, 2, 3, 4 }));
    EXPECT_EQ(GetCodeRect("Bob", lines), (AreaRect { 5, 6, 7, 8 }));
    EXPECT_EQ(GetCodeRect("Zed", lines), (AreaRect {}));
    AreaRect r;
    // Three numbers do not make a rectangle.
    EXPECT_FALSE(GetRectangle("[1,2,3] A:1", &r));
    EXPECT_TRUE(GetRectangle("[1,2,3,4] A:1", &r));
}

TEST(AreaGeometry, ReadAreasFindsTheImageByTheValuesFirstField)
{
    const auto lookup = [](const QString& key) {
        // The lookup answers only key 123 and stands in for the store's image info.
        return key == "123" ? QStringLiteral("123\t40\t30\r\n[0,0,10,10] A:1") : QString();
    };
    // The key is the value's first tab field, and the result is the looked-up info, not the value
    // itself.
    EXPECT_EQ(mmInfoLines(ReadAreas("123\t40\t30", lookup)), (QStringList { "123\t40\t30", "[0,0,10,10] A:1" }));
    EXPECT_TRUE(ReadAreas("999\t40\t30", lookup).isEmpty());
    EXPECT_TRUE(ReadAreas("", lookup).isEmpty());
}

TEST(AreaGeometry, LineNumberOfTheFirstLineHoldingAText)
{
    const QStringList lines { "7\t40\t30", "[1,2,3,4] A:1&Ann%K1" + kBar, "[5,6,7,8] B:1&Bob%K2" + kBar,
        "[5,6,7,8] B:1&Bob%K3" + kBar };
    struct Case {
        const char* text;
        int line;
    } cases[] = { { "K2", 2 }, { "B:", 2 }, { "[1,2", 1 }, { "\t40\t", 0 }, { "Zed", -1 } };
    for (const Case& c : cases)
        EXPECT_EQ(GetLineNo(QString::fromLatin1(c.text), lines), c.line) << c.text;
    EXPECT_EQ(GetLineNo("A", {}), -1);
}
