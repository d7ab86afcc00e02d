/*
 * Works out highlight colours for coded text, where each coding is a bookmark named by its marker
 * in a parsed document. BookmarkTags sorts the start and end tags of all bookmarks into source
 * order, so EnclosingMarkers can find the markers open at a position. TheMemoGetAttrColor turns
 * such a list into one colour pair. codeViewRuns sweeps the same tags once to produce merged
 * colour runs over the whole text. In the code-colour mode, colours come from the codebook, and
 * AdjustContrast separates two of them when they are too alike.
 */
#include "coding/CodeDisplay.h"

#include "coding/Codebook.h"
#include "platform/rtf/RtfDocument.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace tw::coding {

QColor windowsColour(int value)
{
    // Colours are packed with red in the lowest byte, then green, then blue; QColor takes them
    // apart in that order.
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

namespace {

int red(int c)
{
    return c & 0xFF;
}
int green(int c)
{
    return (c >> 8) & 0xFF;
}
int blue(int c)
{
    return (c >> 16) & 0xFF;
}
int rgb(int r, int g, int b)
{
    return r | (g << 8) | (b << 16);
}
int brightness(int c)
{
    return red(c) + green(c) + blue(c);
}

// round(numerator / 10) for a non-negative numerator, halves to the even neighbour.
int roundTenths(int numerator)
{
    // Halves go to the even neighbour: 45 gives 4 and 55 gives 6. Other remainders round normally,
    // so 1408 gives 141.
    const int whole = numerator / 10;
    const int rest = numerator % 10;
    if (rest > 5 || (rest == 5 && whole % 2 == 1))
        return whole + 1;
    return whole;
}

int brighten(int x)
{
    // About 10 percent brighter plus one, capped at 255, so a channel at 0 still moves; 200
    // becomes 221.
    return std::min(255, roundTenths(11 * x) + 1);
}
int darken(int x)
{
    return roundTenths(9 * x);
}
int brightened(int c)
{
    return rgb(brighten(red(c)), brighten(green(c)), brighten(blue(c)));
}
int darkened(int c)
{
    return rgb(darken(red(c)), darken(green(c)), darken(blue(c)));
}

QString codeOf(const QString& marker)
{
    const qsizetype colon = marker.indexOf(u':');
    return colon < 0 ? marker : marker.left(colon);
}

AttrColor modeColours(int mode, const HighlightColours& highlight)
{
    switch (mode) {
    case CodeViewHighlight:
        return { true, highlight.background, highlight.font };
    case CodeViewDim:
        return { true, kColourWhite, kColourSilver };
    case CodeViewHide:
        return { true, kColourWhite, kColourWhite };
    case CodeViewMask:
        return { true, kColourBlack, kColourBlack };
    default:
        return {};
    }
}

// The distinct colours of a run in mode 5. Only whether there are one, two or more matters,
// so at most three are kept.
struct Distinct {
    int colours[3] = { 0, 0, 0 };
    int count = 0;
    void add(int colour)
    {
        for (int i = 0; i < count; ++i)
            if (colours[i] == colour)
                return;
        if (count < 3)
            colours[count++] = colour;
    }
    bool full() const { return count == 3; }
};

// Mode 5 over the distinct colours of a run and the colours of the last coloured marker: two
// colours are taken in the order of their decimal texts ("16711680" before "255").
AttrColor codeColours(const Distinct& distinct, const AttrColor& last)
{
    if (distinct.count == 2) {
        int a = distinct.colours[0], b = distinct.colours[1];
        // The comparison is on decimal texts, not numbers. This fixes the pair's order for any two
        // colours, and with it which colour AdjustContrast brightens when both are equally bright.
        if (QString::number(b) < QString::number(a))
            std::swap(a, b);
        const ColourPair p = AdjustContrast(a, b);
        return { true, p.first, p.second };
    }
    if (distinct.count > 2)
        return { true, kColourSilver, kColourBlack };
    return last;
}

// The colour of one marker in mode 5: the colour table's entry for its code.
bool markerColour(const Codebook& codebook, const QString& code, AttrColor* out)
{
    if (!codebook.hasColour(code))
        return false;
    const int c = codebook.colourOf(code);
    out->set = true;
    out->background = c;
    // Text is black when the channel sum exceeds 349 and white otherwise. A colour with only red
    // at 255 sums to 255 and gets white text.
    out->character = brightness(c) > 349 ? kColourBlack : kColourWhite;
    return true;
}

} // namespace

int colourDistance(int first, int second)
{
    return std::abs(red(first) - red(second)) + std::abs(green(first) - green(second))
        + std::abs(blue(first) - blue(second));
}

ColourPair AdjustContrast(int first, int second)
{
    ColourPair p { first, second };
    // Runs up to four rounds while the channel distance is under 300. The brighter colour is
    // brightened and the other darkened, with the second counting as brighter on a tie. Two greys
    // of 128 go to 115 and 142, then 104 and 157, then 94 and 174, and end as 85 and 192, a
    // distance of 321.
    for (int round = 0; round < 4 && colourDistance(p.first, p.second) < 300; ++round) {
        if (brightness(p.first) > brightness(p.second)) {
            p.first = brightened(p.first);
            p.second = darkened(p.second);
        } else {
            p.second = brightened(p.second);
            p.first = darkened(p.first);
        }
    }
    return p;
}

BookmarkTags::BookmarkTags(const tw::rtf::Document& document)
    : m_doc(document)
{
    struct Keyed {
        Tag tag;
        qsizetype source;
    };
    QList<Keyed> keyed;
    keyed.reserve(document.bookmarks.size() * 2);
    for (int i = 0; i < document.bookmarks.size(); ++i) {
        const tw::rtf::Bookmark& b = document.bookmarks.at(i);
        // Each tag carries the source offset of its tag bytes. An end tag is added only for a
        // closed bookmark, so an unclosed one stays open to the end of the text.
        keyed.append({ { b.start, i, true }, b.startTagBegin });
        if (b.closed)
            keyed.append({ { b.end, i, false }, b.endTagBegin });
    }
    // Source order: positions never decrease along the source; tags at one position keep the
    // order of their bytes (a start before its own end when the bytes are unknown).
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.tag.position != b.tag.position)
            return a.tag.position < b.tag.position;
        // Source offsets break ties only when both are known. Otherwise a bookmark's start is
        // placed before its own end, and other ties keep insertion order through stable_sort.
        if (a.source >= 0 && b.source >= 0 && a.source != b.source)
            return a.source < b.source;
        if (a.tag.bookmark == b.tag.bookmark)
            return a.tag.start && !b.tag.start;
        return false;
    });
    m_tags.reserve(keyed.size());
    for (const Keyed& k : keyed)
        m_tags.append(k.tag);
}

QStringList BookmarkTags::EnclosingMarkers(qsizetype position) const
{
    QStringList enclosing;
    std::set<int> closedSet;
    // upper_bound takes every tag at or before the position. Walking back, an end tag marks its
    // bookmark closed, and a start with no such later end encloses the position. With A starting
    // at 0 and B spanning 5 to 10, position 7 gives {B, A} and position 10 gives {A}, because B's
    // end tag sits at 10.
    auto it = std::upper_bound(
        m_tags.begin(), m_tags.end(), position, [](qsizetype p, const Tag& t) { return p < t.position; });
    while (it != m_tags.begin()) {
        --it;
        if (!it->start) {
            closedSet.insert(it->bookmark);
        } else if (closedSet.erase(it->bookmark) == 0) {
            enclosing.append(m_doc.bookmarks.at(it->bookmark).name);
        }
    }
    return enclosing;
}

QStringList EnclosingMarkers(const tw::rtf::Document& document, qsizetype position)
{
    return BookmarkTags(document).EnclosingMarkers(position);
}

AttrColor TheMemoGetAttrColor(const QStringList& enclosing, int mode, const QSet<QString>& visible,
    const Codebook& codebook, const HighlightColours& highlight)
{
    if (mode <= CodeViewNormal || mode >= kCodeViewModes)
        return {};
    AttrColor colour;
    Distinct distinct;
    for (const QString& marker : enclosing) {
        if (!visible.contains(marker))
            continue;
        const QString code = codeOf(marker);
        if (codebook.isHidden(code))
            continue;
        // In any mode but the code-colour one, the first visible, non-hidden marker decides, and
        // the mode's fixed colours are returned.
        if (mode != CodeViewCodeColors)
            return modeColours(mode, highlight);
        if (markerColour(codebook, code, &colour))
            distinct.add(colour.background);
    }
    return codeColours(distinct, colour);
}

QList<ColourRun> codeViewRuns(const tw::rtf::Document& document, int mode, const QStringList& visibleMarkers,
    const Codebook& codebook, const HighlightColours& highlight)
{
    QList<ColourRun> runs;
    if (mode <= CodeViewNormal || mode >= kCodeViewModes || document.bookmarks.isEmpty())
        return runs;
    const BookmarkTags tags(document);
    const QSet<QString> visible(visibleMarkers.begin(), visibleMarkers.end());

    // What each bookmark contributes, worked out once: skipped, or its colours.
    struct Contribution {
        bool counts = false;
        AttrColor colour; // mode 5: the code's colour; not set when the code has none
    };
    // Visibility, hiding and codebook colour depend only on the bookmark, so they are looked up
    // once here rather than at each tag position.
    QList<Contribution> contribution(document.bookmarks.size());
    for (int i = 0; i < document.bookmarks.size(); ++i) {
        const QString& marker = document.bookmarks.at(i).name;
        if (!visible.contains(marker))
            continue;
        const QString code = codeOf(marker);
        if (codebook.isHidden(code))
            continue;
        contribution[i].counts = true;
        if (mode == CodeViewCodeColors)
            markerColour(codebook, code, &contribution[i].colour);
    }
    const AttrColor fixed = modeColours(mode, highlight);

    // Active bookmarks keyed by the rank of their start tag: the highest rank is the nearest start.
    std::map<int, int> active; // rank -> bookmark
    QList<int> rankOf(document.bookmarks.size(), -1);
    auto colourNow = [&]() -> AttrColor {
        AttrColor last;
        Distinct distinct;
        // Walking from the highest rank visits the most recently started bookmark first. The walk
        // stops once three colours are seen, because more would change nothing.
        for (auto it = active.rbegin(); it != active.rend(); ++it) {
            const Contribution& c = contribution.at(it->second);
            if (!c.counts)
                continue;
            if (mode != CodeViewCodeColors)
                return fixed;
            if (c.colour.set) {
                last = c.colour;
                distinct.add(c.colour.background);
                if (distinct.full())
                    break; // three colours or more: silver whatever follows
            }
        }
        return codeColours(distinct, last);
    };
    auto addRun = [&runs](qsizetype start, qsizetype end, const AttrColor& colour) {
        if (end <= start || !colour.set)
            return;
        if (!runs.isEmpty() && runs.last().end == start && runs.last().colour == colour)
            runs.last().end = end;
        else
            runs.append({ start, end, colour });
    };

    const QList<BookmarkTags::Tag>& list = tags.tags();
    const qsizetype textEnd = document.text.size();
    qsizetype i = 0;
    while (i < list.size()) {
        const qsizetype at = list.at(i).position;
        for (; i < list.size() && list.at(i).position == at; ++i) {
            const BookmarkTags::Tag& t = list.at(i);
            // All tags at one position are applied before a run is emitted. A bookmark's old entry
            // is dropped first, so a start re-enters it at its new rank and an end leaves it out.
            if (rankOf[t.bookmark] >= 0)
                active.erase(rankOf[t.bookmark]);
            rankOf[t.bookmark] = -1;
            if (t.start) {
                rankOf[t.bookmark] = int(i);
                active.emplace(int(i), t.bookmark);
            }
        }
        if (active.empty())
            continue;
        const qsizetype next = i < list.size() ? list.at(i).position : textEnd;
        // A run lasts until the next tag position or the text end, whichever comes first. A
        // position at or past the end gives an empty run, which addRun skips, as it does a run
        // whose colour is unset.
        addRun(at, std::min(next, textEnd), colourNow());
    }
    return runs;
}

} // namespace tw::coding
