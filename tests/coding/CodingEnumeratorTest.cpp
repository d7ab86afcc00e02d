/*
 * Checks how coding markers in RTF bookmarks and image area lines become Coding records. A marker
 * holds a code, a day number, a coder and a key, and ends in the comment separator. The enumerator
 * parses the marker and filters it by the AccessContext. Given a Codebook, it reports a member
 * coding under its group. The image tests also cover the area-line grammar and the header that
 * gives the picture size.
 */
#include "coding/CodingEnumerator.h"

#include "coding/Codebook.h"

#include <gtest/gtest.h>

using namespace tw::coding;

namespace {
// The tests append this one-character separator to each well-formed marker. kSeeAll uses an
// all-'1' rights string, so access filters nothing where it is used.
const QString kBar = QString(QChar(kCommentSeparator));
const AccessContext kSeeAll { "11111111111111111111", "Ann" };
} // namespace

TEST(CodingEnumerator, PreCheckNeedsMarkerStartWord)
{
    // A document holding a bookmark start passes the pre-check. Plain RTF without one is rejected
    // before any parsing.
    EXPECT_TRUE(mayHoldCodings("{\\rtf1 {\\*\\bkmkstart A:1}x{\\*\\bkmkend A:1}}"));
    EXPECT_FALSE(mayHoldCodings("{\\rtf1 plain text}"));
}

TEST(CodingEnumerator, BookmarksBecomeCodingsOnlyWhenTheyAreMarkers)
{
    // The third span matches the first in every visible part except its key, and it still yields
    // its own coding. The _Toc bookmark is dropped because it has no marker shape, which leaves 3.
    // "B:7" has no coder or key part, yet its key is read as "7".
    const QList<BookmarkSpan> spans {
        { "Left:39814&Ann%K1" + kBar, 0, 5, "Hello" },
        { "_Toc123", 0, 5, "Hello" }, // an ordinary bookmark
        { "Left:39814&Ann%K2" + kBar, 0, 5, "Hello" }, // same code, coder, day, text: distinct
        { "B:7", 6, 11, "world" },
    };
    const DocumentCodings got = codingsFromBookmarks(spans, kSeeAll);
    ASSERT_EQ(got.codings.size(), 3);
    EXPECT_EQ(got.codings[0].info.key, "K1");
    EXPECT_EQ(got.codings[1].info.key, "K2");
    EXPECT_EQ(got.codings[2].info.key, "7");
    EXPECT_EQ(got.codings[2].text, "world");
    EXPECT_EQ(got.codings[2].start, 6);
    EXPECT_EQ(got.codings[2].end, 11);
}

TEST(CodingEnumerator, VirtualGroupsReportedUnderTheGroupButStoredNameKept)
{
    Codebook cb;
    // Member sits under Group in the codebook. The coding is reported with code Group, while
    // marker keeps the stored text unchanged.
    cb.loadSectionLines({ "Group\t6", "\\Member\t\t\t\t1\t3" });
    const DocumentCodings got = codingsFromBookmarks({ { "Member:1&Ann%K" + kBar, 0, 1, "x" } }, kSeeAll, &cb);
    ASSERT_EQ(got.codings.size(), 1);
    EXPECT_EQ(got.codings[0].info.code, "Group");
    EXPECT_EQ(got.codings[0].marker, "Member:1&Ann%K" + kBar);
}

TEST(CodingEnumerator, GBookmarkGetListKeepsAreaMarkersOnly)
{
    // The first line is the image header, and "note" has no bracketed box. Both are discarded, and
    // each area line is cut down, in place, to the marker after its coordinates.
    QStringList lines { "123\t640\t480", "[1,2,3,4] A:1&Ann%K1" + kBar, "note", "[5,6,7,8] B:2&Bob%K2" + kBar + "c" };
    GBookmarkGetList(lines);
    EXPECT_EQ(lines, (QStringList { "A:1&Ann%K1" + kBar, "B:2&Bob%K2" + kBar + "c" }));
}

TEST(CodingEnumerator, AreaLineTable)
{
    // A valid line has exactly four integer coordinates in brackets, then one space, then the
    // marker. The failing rows break each of these rules in turn: three numbers, a letter, a
    // header line, and a missing space.
    struct Case {
        QString line;
        bool ok;
        int l, t, r, b;
        QString marker;
    } cases[] = {
        { "[10,20,110,220] A:1", true, 10, 20, 110, 220, "A:1" },
        { "[1,2,3] A:1", false, 0, 0, 0, 0, "" },
        { "[a,2,3,4] A:1", false, 0, 0, 0, 0, "" },
        { "123\t640\t480", false, 0, 0, 0, 0, "" },
        { "[1,2,3,4]A:1", false, 0, 0, 0, 0, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        Coding a;
        EXPECT_EQ(parseAreaLine(c.line, a), c.ok);
        if (c.ok) {
            EXPECT_EQ(a.left, c.l);
            EXPECT_EQ(a.top, c.t);
            EXPECT_EQ(a.right, c.r);
            EXPECT_EQ(a.bottom, c.b);
            EXPECT_EQ(a.marker, c.marker);
        }
    }
}

TEST(CodingEnumerator, ImageCodingsWithAccessAndHeaderSize)
{
    // The header 77\t640\t480 gives a width of 640 and a height of 480. The rights string has '0'
    // at position 8, with coder "ann". Only Ann's area survives, so the coder match ignores letter
    // case. With kSeeAll both areas are returned.
    const QString mmInfo
        = "77\t640\t480\r\n[10,20,110,220] A:39814&Ann%K1" + kBar + "\r\n[0,0,5,5] B:39814&Bob%K2" + kBar;
    const DocumentCodings own = enumerateImageCodings(mmInfo, { "11111110000000000000", "ann" });
    EXPECT_EQ(own.imageWidth, 640);
    EXPECT_EQ(own.imageHeight, 480);
    ASSERT_EQ(own.codings.size(), 1);
    EXPECT_TRUE(own.codings[0].image);
    EXPECT_EQ(own.codings[0].info.code, "A");
    EXPECT_EQ(own.codings[0].right, 110);
    EXPECT_EQ(enumerateImageCodings(mmInfo, kSeeAll).codings.size(), 2);
}

TEST(CodingEnumerator, ReadAreasLooksUpTheImageKey)
{
    // The lookup stands in for the image store and answers only key 77. An unknown key, or empty
    // input, makes ReadAreas return an empty string.
    auto lookup = [](const QString& key) { return key == "77" ? QString("77\t1\t1") : QString(); };
    EXPECT_EQ(ReadAreas("77\t1\t1", lookup), "77\t1\t1");
    EXPECT_EQ(ReadAreas("78\t1\t1", lookup), "");
    EXPECT_EQ(ReadAreas("", lookup), "");
}
