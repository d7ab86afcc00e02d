#pragma once

#include <array>

namespace tw::ui {

// Height of a closed pane: its caption bar alone.
constexpr int kCollapsedPane = 23;

// The left panel's three panes (0 cases, 1 variables, 2 codes) before a layout step.
struct PaneLayout {
    std::array<int, 3> heights {}; // current heights
    int total = 0; // the panel's height
    std::array<bool, 3> open { true, true, true };
    std::array<bool, 3> shown { true, true, true }; // false: taken away by the rights
    int casesTag = 0; // remembered height of the cases pane
    int codesTag = 0; // remembered height of the codes pane
    int codesItemTag = 0; // height the "Code" item keeps for the codes pane
};

// The heights after a layout step: an open pane that had shrunk to its caption gets its
// remembered height (or 200), a closed pane shrinks to its caption, a closed codes pane gives its
// room to the pane above, and the last open shown pane takes what is left so the panes fill
// the panel. Every height is at least kCollapsedPane.
//
//   heights {200,200,200}, total 600, all open            -> {200,200,200}
//   heights {200,200,200}, total 600, codes closed        -> {200,377,23}
//   heights {23,200,377},  total 600, cases opened again   -> {200,200,200}
std::array<int, 3> paneHeights(const PaneLayout& layout);

} // namespace tw::ui
