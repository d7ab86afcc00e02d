/*
 * Computes the left panel's three pane heights from the current ones in one pure function. Each
 * pane in turn is restored, collapsed or given freed room by fixed pixel thresholds. Every height
 * is then raised to the caption height, and the last open shown pane absorbs the difference to the
 * panel height.
 */
#include "ui/PaneHeights.h"

#include <algorithm>

namespace tw::ui {

std::array<int, 3> paneHeights(const PaneLayout& in)
{
    constexpr int c = kCollapsedPane;
    std::array<int, 3> s = in.heights;
    // A panel lower than three caption bars is treated as 69 pixels high.
    const int total = std::max(3 * c, in.total);
    const bool rec = in.open[0];
    const bool var = in.open[1];
    const bool code = in.open[2];
    // Cases.
    if (rec && s[0] <= 27)
        s[0] = in.casesTag < c ? 200 : in.casesTag;
    else if (!rec)
        s[0] = c;
    // Variables.
    if (var && s[1] <= 31) {
        s[2] = std::max(s[2], in.codesTag);
        s[1] = 200;
        if (s[0] > 69)
            s[0] /= 2;
    } else if (!var) {
        s[1] = c;
    }
    // Codes.
    if (!code) {
        s[2] = c;
        if (var) {
            s[1] = total - s[0] - c;
        } else if (rec) {
            s[0] = total - 2 * c;
        } else {
            s[2] = in.codesItemTag > c ? in.codesItemTag : total - 2 * c;
            s[0] = s[1] = c;
        }
    } else if (s[2] <= 31) {
        if (s[1] > 92) {
            s[1] /= 2;
        } else if (rec && s[0] > 92) {
            s[0] /= 2;
            s[1] = c;
        }
    }
    // The stack always fills the panel: the last open pane takes what is left over.
    for (int& h : s)
        h = std::max(h, c);
    int sum = 0;
    for (int i = 0; i < 3; ++i)
        if (in.shown[size_t(i)])
            sum += s[size_t(i)];
    for (int i = 2; i >= 0; --i) {
        if (in.open[size_t(i)] && in.shown[size_t(i)]) {
            // Example: shown heights summing to 620 in a 600-pixel panel take 20 from this pane,
            // but it stays at least 28 pixels.
            s[size_t(i)] = std::max(c + 5, s[size_t(i)] + total - sum);
            break;
        }
    }
    return s;
}

} // namespace tw::ui
