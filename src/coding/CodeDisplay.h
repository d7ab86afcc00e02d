#pragma once

#include <QColor>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// Code display modes: how coded text is marked inside the document itself.
//
//   mode 0 "Normal"       editor default colours
//   mode 1 "Highlight"    highlight background and font colours (pale yellow / black at start)
//   mode 2 "Dim text"     silver characters on white
//   mode 3 "Hide text"    white on white
//   mode 4 "Mask text"    black on black
//   mode 5 "Code colors"  each code's own colour, characters black or white by brightness
//
// Colours are Windows colour values 0x00BBGGRR. A run of characters is coloured from the
// bookmarks enclosing its first character (EnclosingMarkers), nearest start first, keeping
// only markers of the visible marker list whose code is not hidden:
//
//   text "ab[X cd [Y ef X] gh Y]"  (X red 255, Y blue 0xFF0000), mode 5:
//     "cd "  -> background 255, characters white (R+G+B = 255 is not above 349)
//     "ef"   -> two colours: "16711680" sorts before "255", AdjustContrast(blue, red) leaves
//               them (distance 510), so background blue 0xFF0000 and characters red 255
//     " gh"  -> background 0xFF0000, characters white
//
//   AdjustContrast(0xFFFFFF, 0x00FFFF) -> {0xFFFFFF, 0x00E6E6}   (one round: 255 -> 305)
namespace tw::rtf {
struct Document;
}

namespace tw::coding {

class Codebook;

enum CodeViewMode : int {
    CodeViewNormal = 0,
    CodeViewHighlight = 1,
    CodeViewDim = 2,
    CodeViewHide = 3,
    CodeViewMask = 4,
    CodeViewCodeColors = 5,
};
inline constexpr int kCodeViewModes = 6;

inline constexpr int kColourBlack = 0x000000;
inline constexpr int kColourWhite = 0xFFFFFF;
inline constexpr int kColourSilver = 0xC0C0C0;

// The highlight colours of mode 1; they live for the run of the program and are not stored.
struct HighlightColours {
    int font = kColourBlack;
    int background = 0x0080FFFF; // pale yellow, decimal 8454143
    bool operator==(const HighlightColours&) const = default;
};

// A Windows colour value as a QColor.
QColor windowsColour(int value);

// The colours a run gets; `set` false leaves the editor's own colours.
struct AttrColor {
    bool set = false;
    int background = 0;
    int character = 0;
    bool operator==(const AttrColor&) const = default;
};

// Colour distance |R1 - R2| + |G1 - G2| + |B1 - B2|.
int colourDistance(int first, int second);

// Pushes two colours apart until their distance reaches 300 (at most four rounds): the
// brighter one (the second on a tie) is brightened, min(255, round(1.1 x) + 1) per component,
// the other darkened, round(0.9 x); halves round to the even neighbour.
struct ColourPair {
    int first = 0;
    int second = 0;
    bool operator==(const ColourPair&) const = default;
};
ColourPair AdjustContrast(int first, int second);

// The bookmark tags of a document in source order, for the backward walk of EnclosingMarkers.
class BookmarkTags {
public:
    explicit BookmarkTags(const tw::rtf::Document& document);
    // The bookmarks enclosing the character at `position`, nearest start tag first: walking
    // back from the character over the tags (a tag on the character counts), an end tag puts
    // its bookmark into a closed set, a start tag removes it from there or, when it is not
    // there, adds it to the list.
    QStringList EnclosingMarkers(qsizetype position) const;

    struct Tag {
        qsizetype position = 0; // model position the tag stands before
        int bookmark = 0; // index into Document::bookmarks
        bool start = true;
    };
    const QList<Tag>& tags() const { return m_tags; }

private:
    const tw::rtf::Document& m_doc;
    QList<Tag> m_tags;
};

QStringList EnclosingMarkers(const tw::rtf::Document& document, qsizetype position);

// The editor's colour callback for a run whose first character has these enclosing markers:
// each marker is skipped unless it is in `visible` (the document's visible marker list) and
// its code is not hidden. Modes 1 to 4 take the first remaining marker; mode 5 collects the
// colour-table colours of all of them (one: that colour; two: AdjustContrast; three or more:
// silver background, black characters).
AttrColor TheMemoGetAttrColor(const QStringList& enclosing, int mode, const QSet<QString>& visible,
    const Codebook& codebook, const HighlightColours& highlight = {});

// One coloured stretch of model characters [start, end).
struct ColourRun {
    qsizetype start = 0;
    qsizetype end = 0;
    AttrColor colour;
    bool operator==(const ColourRun&) const = default;
};

// Every run of the document the mode colours, in text order; neighbouring runs of the same
// colours are joined. The same colours as TheMemoGetAttrColor over EnclosingMarkers for each
// character, found in one sweep over the tags. Mode 0 gives none.
QList<ColourRun> codeViewRuns(const tw::rtf::Document& document, int mode, const QStringList& visibleMarkers,
    const Codebook& codebook, const HighlightColours& highlight = {});

} // namespace tw::coding
