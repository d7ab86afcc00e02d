/*
 * Table-driven check of tw::ui::paneHeights, which turns a PaneLayout (three current heights, the
 * panel total, open and shown flags, and remembered heights) into three new heights. The loop
 * copies each row into a PaneLayout and compares the result. As the rows show, a closed pane drops
 * to a 23-pixel caption, and a pane hidden by rights is left out of the total.
 */
#include "ui/PaneHeights.h"

#include <gtest/gtest.h>

using tw::ui::paneHeights;
using tw::ui::PaneLayout;

namespace {

// One scenario, with heights and flags indexed cases, variables, codes. The three tags are
// remembered heights where 0 means none, as the reopen rows show: cases get 200 with tag 0 and 300
// with tag 300.
struct Case {
    const char* what;
    std::array<int, 3> heights;
    int total;
    std::array<bool, 3> open;
    std::array<bool, 3> shown;
    int casesTag, codesTag, codesItemTag;
    std::array<int, 3> expected;
};

// Used for both open and shown when every pane is open and allowed.
constexpr std::array<bool, 3> all { true, true, true };

} // namespace

TEST(PaneHeights, FollowTheOpenFlagsAndRememberedHeights)
{
    // Worked example for codes reopened beside tall variables: the variables' 377 is halved to
    // 188, and codes get 600 - 200 - 188 = 212.
    const Case cases[] = {
        { "all open, nothing to do", { 200, 200, 200 }, 600, all, all, 0, 0, 0, { 200, 200, 200 } },
        { "all open, the codes pane takes what is left", { 200, 200, 150 }, 600, all, all, 0, 0, 0, { 200, 200, 200 } },
        { "cases closed: caption only, codes take the rest", { 200, 200, 200 }, 600, { false, true, true }, all, 0, 0,
            0, { 23, 200, 377 } },
        { "cases opened again without a remembered height", { 23, 200, 377 }, 600, all, all, 0, 0, 0,
            { 200, 200, 200 } },
        { "cases opened again with a remembered height", { 23, 200, 377 }, 600, all, all, 300, 0, 0,
            { 300, 200, 100 } },
        { "variables opened again: 200, cases halved, codes keep their tag", { 300, 23, 277 }, 600, all, all, 0, 250, 0,
            { 150, 200, 250 } },
        { "codes closed: the variables take their room", { 200, 200, 200 }, 600, { true, true, false }, all, 0, 0, 0,
            { 200, 377, 23 } },
        { "codes and variables closed: the cases take the panel", { 200, 200, 200 }, 600, { true, false, false }, all,
            0, 0, 0, { 554, 23, 23 } },
        { "only codes shut, nothing else open: codes get their item height", { 200, 200, 200 }, 600,
            { false, false, false }, all, 0, 0, 300, { 23, 23, 300 } },
        { "codes opened again while the variables are tall: variables halved", { 200, 377, 23 }, 600, all, all, 0, 0, 0,
            { 200, 188, 212 } },
        { "codes opened again, variables short: cases halved, variables shut", { 400, 90, 23 }, 600, all, all, 0, 0, 0,
            { 200, 23, 377 } },
        { "variables taken away by the rights: not counted", { 300, 0, 300 }, 600, { true, false, true },
            { true, false, true }, 0, 0, 0, { 300, 23, 300 } },
        { "codes taken away by the rights: the variables fill", { 200, 200, 0 }, 600, { true, true, true },
            { true, true, false }, 0, 0, 0, { 200, 400, 23 } },
        { "every pane shrunk: cases and variables reopen and halve, codes keep a little more than a caption",
            { 10, 10, 10 }, 30, all, all, 0, 0, 0, { 100, 100, 28 } },
    };
    for (const Case& c : cases) {
        PaneLayout in;
        in.heights = c.heights;
        in.total = c.total;
        in.open = c.open;
        in.shown = c.shown;
        in.casesTag = c.casesTag;
        in.codesTag = c.codesTag;
        in.codesItemTag = c.codesItemTag;
        EXPECT_EQ(paneHeights(in), c.expected) << c.what;
    }
}
