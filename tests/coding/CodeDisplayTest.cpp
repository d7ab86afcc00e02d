/*
 * Checks how coded text is coloured in the code view. Test documents are RTF with bookmark start
 * and end tags named by coding markers. After reading, EnclosingMarkers gives the markers around a
 * character, TheMemoGetAttrColor turns them into one colour pair for a display mode, and
 * codeViewRuns must give the same answer as merged runs over the whole text. The colours depend on
 * which markers are visible and on the codebook's colour table. AdjustContrast is checked
 * separately against a table of colour pairs.
 */
#include "coding/CodeDisplay.h"

#include "coding/Codebook.h"
#include "coding/MarkerName.h"
#include "platform/rtf/RtfReader.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

using namespace tw::coding;

namespace {

// Bookmark names are the marker followed by the 0xA6 byte, which the reader gives back as the
// trailing separator of each name.
QByteArray start(const QByteArray& name)
{
    return "{\\*\\bkmkstart " + name + "\xA6}";
}
QByteArray end(const QByteArray& name)
{
    return "{\\*\\bkmkend " + name + "\xA6}";
}

// Red2 and Red3 share the code and coder of Red but differ in key, so they are separate codings of
// one code.
const QByteArray kRed = "Red:45000&Ann%RRRRRRRRRRRR", kBlue = "Blue:45000&Ann%BBBBBBBBBBBB",
                 kGreen = "Green:45000&Bob%GGGGGGGGGGGG", kHid = "Hid:45000&Ann%HHHHHHHHHHHH",
                 kRed2 = "Red:45000&Ann%DDDDDDDDDDDD", kRed3 = "Red:45000&Ann%EEEEEEEEEEEE";

// Red holds "abc def ghi jk", Blue "def ghi jk lm", Green (another coder) "ghi", the hidden
// code "no", and the same code twice over "pq".
tw::rtf::Document overlapping()
{
    // The tags sit directly around the words, so each word's first character lies inside exactly
    // the codings the comment above lists.
    const QByteArray rtf = "{\\rtf1\\ansi 0123 " + start(kRed) + "abc " + start(kBlue) + "def " + start(kGreen) + "ghi"
        + end(kGreen) + " jk" + end(kRed) + " lm" + end(kBlue) + " " + start(kHid) + "no" + end(kHid) + " "
        + start(kRed2) + start(kRed3) + "pq" + end(kRed2) + end(kRed3) + " rs\\par}";
    return tw::rtf::readRtf(rtf).document;
}

Codebook codebook()
{
    Codebook c;
    // Each entry gives a code after a backslash, a colour number in the fifth tab field and a
    // final flag. The Hid entry, flagged T, is expected to colour nothing.
    c.loadSectionLines({ "Cat", "\\Red\t\t\t\t255\tF", "\\Blue\t\t\t\t16711680\tF", "\\Green\t\t\t\t65280\tF",
        "\\Hid\t\t\t\t12345\tT" });
    return c;
}

QStringList allMarkers(const tw::rtf::Document& d)
{
    // Sorted so the list comes out in the same order on every run.
    QStringList names = d.bookmarkNames();
    names.sort();
    return names;
}

// The colours of the first character of `piece` under the literal callback.
AttrColor literalAt(const tw::rtf::Document& d, const QString& piece, int mode, const QStringList& visible,
    const Codebook& book, const HighlightColours& highlight = {})
{
    // Only the first occurrence of the piece is looked at.
    const qsizetype at = d.text.indexOf(piece);
    EXPECT_GE(at, 0) << piece.toStdString();
    return TheMemoGetAttrColor(
        EnclosingMarkers(d, at), mode, QSet<QString>(visible.begin(), visible.end()), book, highlight);
}

AttrColor runAt(const QList<ColourRun>& runs, qsizetype pos)
{
    // A position that no run covers gives a default AttrColor, the uncoloured value the tables
    // call none.
    for (const ColourRun& r : runs)
        if (pos >= r.start && pos < r.end)
            return r.colour;
    return {};
}

} // namespace

TEST(CodeDisplay, AdjustContrastPushesColoursApartAsTheRulesSay)
{
    struct Case {
        int first, second;
        int wantFirst, wantSecond;
    } cases[] = {
        { 0xFF0000, 0x0000FF, 0xFF0000, 0x0000FF }, // blue and red: distance 510, no change
        { 0xFFFFFF, 0x00FFFF, 0xFFFFFF, 0x00E6E6 }, // white and yellow: one round, 255 -> 305
        { 0xFF00FF, 0xFFFFFF, 0xE600E6, 0xFFFFFF }, // the brighter second is brightened
        { 0x646464, 0x000000, 0x646464, 0x000000 }, // distance exactly 300: no change
        { 0x636464, 0x000000, 0x6E6F6F, 0x000000 }, // 299: one round
        { 0x808080, 0x808080, 0x555555, 0xC0C0C0 }, // a tie brightens the second
        { 0x000005, 0x000005, 0x000004, 0x04040D }, // halves go to the even neighbour (4.5 -> 4)
        { 0x0F0F0F, 0x050505, 0x1A1A1A, 0x040404 }, // four rounds at most (distance still 66)
        { 0x00FF00, 0x008000, 0x04FF04, 0x005500 }, // saturated components stay at 255
    };
    for (const Case& c : cases) {
        const ColourPair p = AdjustContrast(c.first, c.second);
        EXPECT_EQ(p.first, c.wantFirst) << std::hex << c.first << " " << c.second;
        EXPECT_EQ(p.second, c.wantSecond) << std::hex << c.first << " " << c.second;
    }
    // The distance is the sum of the component differences: 255 for one component and 25 for each
    // of the other two give 305, which reaches the 300 the table treats as enough.
    EXPECT_EQ(colourDistance(0xFFFFFF, 0x00E6E6), 305);
}

TEST(CodeDisplay, EnclosingMarkersListsTheNearestStartFirst)
{
    const tw::rtf::Document d = overlapping();
    auto names = [&](const char* piece) { return EnclosingMarkers(d, d.text.indexOf(QLatin1String(piece))); };
    auto n = [](const QByteArray& b) { return QString::fromLatin1(b + "\xA6"); };
    // Text before the first start tag lies in no coding.
    EXPECT_EQ(names("0123"), QStringList {});
    EXPECT_EQ(names("abc"), QStringList { n(kRed) });
    EXPECT_EQ(names("ghi"), (QStringList { n(kGreen), n(kBlue), n(kRed) }));
    // An end tag on the character itself closes the coding before it.
    EXPECT_EQ(names(" jk"), (QStringList { n(kBlue), n(kRed) }));
    EXPECT_EQ(names(" lm"), QStringList { n(kBlue) });
    // Red3 opened after Red2, so it comes first although Red2 closes first.
    EXPECT_EQ(names("pq"), (QStringList { n(kRed3), n(kRed2) }));
    EXPECT_EQ(names(" rs"), QStringList {});
}

TEST(CodeDisplay, EachModeColoursOverlappingCodingsAsItsTableSays)
{
    const tw::rtf::Document d = overlapping();
    const Codebook book = codebook();
    const QStringList visible = allMarkers(d);
    const AttrColor none;
    // Modes 1 to 4 give one fixed pair wherever a visible, non-hidden coding lies. Mode 5 depends
    // on the code colours that meet there: one code gives its colour over white, the two on def
    // give both colours, and the three on ghi give silver.
    const AttrColor highlight { true, 0x0080FFFF, 0 }, dim { true, 0xFFFFFF, 0xC0C0C0 },
        hide { true, 0xFFFFFF, 0xFFFFFF }, mask { true, 0, 0 };
    const AttrColor red { true, 255, 0xFFFFFF }, blueRed { true, 0xFF0000, 255 }, silver { true, 0xC0C0C0, 0 },
        blue { true, 0xFF0000, 0xFFFFFF };
    struct Case {
        const char* piece;
        AttrColor modes[6];
    } cases[] = {
        { "0123", { none, none, none, none, none, none } }, { "abc", { none, highlight, dim, hide, mask, red } },
        { "def", { none, highlight, dim, hide, mask, blueRed } },
        { "ghi", { none, highlight, dim, hide, mask, silver } }, // three colours
        { " jk", { none, highlight, dim, hide, mask, blueRed } }, { " lm", { none, highlight, dim, hide, mask, blue } },
        { "no", { none, none, none, none, none, none } }, // a hidden code only
        { "pq", { none, highlight, dim, hide, mask, red } }, // one code twice: one colour
    };
    // Each mode is checked twice: at the piece's first character through the callback, and over
    // every character of the piece through the runs.
    for (int mode = 0; mode < kCodeViewModes; ++mode) {
        const QList<ColourRun> runs = codeViewRuns(d, mode, visible, book);
        for (const Case& c : cases) {
            const QString piece = QLatin1String(c.piece);
            EXPECT_EQ(literalAt(d, piece, mode, visible, book), c.modes[mode]) << c.piece << " mode " << mode;
            for (qsizetype i = d.text.indexOf(piece); i < d.text.indexOf(piece) + piece.size(); ++i)
                EXPECT_EQ(runAt(runs, i), c.modes[mode]) << c.piece << " mode " << mode << " at " << i;
        }
    }
}

TEST(CodeDisplay, OnlyVisibleMarkersAndTheirColourTableEntriesCount)
{
    const tw::rtf::Document d = overlapping();
    Codebook book = codebook();
    // Ann may not see Bob's coding: "ghi" has two colours, like "def".
    QStringList visible = allMarkers(d);
    // The access check edits the list in place, and the next line confirms Bob's marker is gone
    // before any colouring.
    CheckCodeListAccess(visible, "11111110111111111111", "Ann");
    ASSERT_FALSE(visible.contains(QString::fromLatin1(kGreen + "\xA6")));
    EXPECT_EQ(literalAt(d, "ghi", CodeViewCodeColors, visible, book), (AttrColor { true, 0xFF0000, 255 }));
    EXPECT_EQ(runAt(codeViewRuns(d, CodeViewCodeColors, visible, book), d.text.indexOf("ghi")),
        (AttrColor { true, 0xFF0000, 255 }));

    // Colours by coder: code names are no coder names, so no coding adds a colour.
    book.setCoderColours({ { "Ann", 0x00FF00 }, { "Bob", 0x0000FF } });
    book.setColourMode(ColourMode::ByCoder);
    // GetColorList runs after the colour settings change and before any colouring is checked.
    book.GetColorList();
    visible = allMarkers(d);
    EXPECT_EQ(literalAt(d, "abc", CodeViewCodeColors, visible, book), AttrColor {});
    EXPECT_TRUE(codeViewRuns(d, CodeViewCodeColors, visible, book).isEmpty());
    // The fixed colours of modes 1 to 4 do not need the colour table.
    EXPECT_EQ(literalAt(d, "abc", CodeViewMask, visible, book), (AttrColor { true, 0, 0 }));

    const HighlightColours picked { 0x0000FF, 0x00FF00 };
    // The picked pair comes back in swapped order, with the second picked colour first.
    EXPECT_EQ(literalAt(d, "abc", CodeViewHighlight, visible, book, picked), (AttrColor { true, 0x00FF00, 0x0000FF }));
}

// The sweep over the tags gives, character by character, what the literal callback gives.
TEST(CodeDisplay, RunsEqualTheCallbackOnEveryCharacterOfARandomDocument)
{
    // With a fixed seed, the document and its 150 codings are the same on every run.
    QRandomGenerator rng(7);
    constexpr int kChars = 3000;
    QList<QPair<int, QByteArray>> tags;
    QStringList codes { "Red", "Blue", "Green", "Hid", "Gone" };
    for (int i = 0; i < 150; ++i) {
        const int s = int(rng.bounded(kChars - 10));
        // Each coding spans 1 to 399 characters. Ends past the text are clamped to its length and
        // written after the last character.
        const int e = s + int(rng.bounded(1, 400));
        const QByteArray name = codes[int(rng.bounded(codes.size()))].toLatin1() + ":45000&"
            + (rng.bounded(3) == 0 ? "Bob" : "Ann") + "%K" + QByteArray::number(i);
        tags.append({ s, start(name) });
        tags.append({ std::min(e, kChars), end(name) });
    }
    // Some codings without an end tag.
    tags.append({ 2500, start("Blue:45000&Ann%OPEN") });
    // Stable sorting keeps tags at the same position in the order they were made, so the written
    // document does not depend on how the sort breaks ties.
    std::stable_sort(tags.begin(), tags.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QByteArray rtf = "{\\rtf1\\ansi ";
    int t = 0;
    for (int pos = 0; pos < kChars; ++pos) {
        while (t < tags.size() && tags[t].first == pos)
            rtf += tags[t++].second;
        // Every 97th character is a paragraph break, which must count as one character of text, as
        // the size assertion checks.
        rtf += pos % 97 == 96 ? QByteArray("\\par ") : QByteArray(1, char('a' + pos % 26));
    }
    while (t < tags.size())
        rtf += tags[t++].second;
    rtf += "}";
    const tw::rtf::Document d = tw::rtf::readRtf(rtf).document;
    ASSERT_EQ(d.text.size(), kChars);
    const Codebook book = codebook();
    QStringList visible = allMarkers(d);
    CheckCodeListAccess(visible, "11111110111111111111", "Ann");
    const QSet<QString> visibleSet(visible.begin(), visible.end());
    const BookmarkTags tagList(d);
    // Mode 0 is left out; the table test expects it to colour nothing.
    for (int mode = 1; mode < kCodeViewModes; ++mode) {
        const QList<ColourRun> runs = codeViewRuns(d, mode, visible, book);
        // Neighbouring runs must either leave a gap or differ in colour, so equal adjacent runs
        // are expected to be merged.
        for (int i = 1; i < runs.size(); ++i)
            ASSERT_TRUE(runs[i - 1].end < runs[i].start || runs[i - 1].colour != runs[i].colour);
        // BookmarkTags is built once and asked at each position, giving the reference answer for
        // every character, including those after the unclosed OPEN coding.
        for (qsizetype pos = 0; pos < d.text.size(); ++pos)
            ASSERT_EQ(runAt(runs, pos), TheMemoGetAttrColor(tagList.EnclosingMarkers(pos), mode, visibleSet, book))
                << "mode " << mode << " at " << pos;
    }
}
