/*
 * Tests enumerateTextCodings and visitTextCodings on RTF text. A document without the bookmark
 * start word is not loaded; otherwise bookmark pairs named by markers become codings with parsed
 * marker info, a start and end in the plain text and the covered text, while other bookmarks such
 * as _Toc1 are skipped. The visiting walk must yield the same codings in the same order as the
 * listing, including for a document the reader rejects.
 */
#include "coding/CodingEnumerator.h"

#include <gtest/gtest.h>

using namespace tw::coding;

namespace {
// Full rights with no coder name, so no coding is filtered out.
const AccessContext kSeeAll { "11111111111111111111", "" };
}

TEST(TextCodings, DocumentWithoutMarkerStartWordIsNotLoaded)
{
    const DocumentCodings got = enumerateTextCodings("{\\rtf1\\ansi plain\\par}", kSeeAll);
    EXPECT_FALSE(got.loaded);
    EXPECT_TRUE(got.codings.isEmpty());
}

TEST(TextCodings, BookmarkPairsWithSeparatorBytesReadBack)
{
    // Marker bytes are stored unescaped: 0xA6 before the comment, 0x86 inside it.
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252 Hello "
                           "{\\*\\bkmkstart Left:39814&Ann%0123456789ab\xA6one\x86two}big"
                           "{\\*\\bkmkstart _Toc1}{\\*\\bkmkend _Toc1}"
                           "{\\*\\bkmkend Left:39814&Ann%0123456789ab\xA6one\x86two} world\\par}";
    const DocumentCodings got = enumerateTextCodings(rtf, kSeeAll);
    ASSERT_TRUE(got.error.isEmpty()) << got.error.toStdString();
    ASSERT_EQ(got.codings.size(), 1);
    const Coding& c = got.codings[0];
    EXPECT_EQ(c.info.code, "Left");
    EXPECT_EQ(c.info.coder, "Ann");
    EXPECT_EQ(c.info.key, "0123456789ab");
    EXPECT_EQ(c.info.comment, "one\r\ntwo");
    EXPECT_EQ(c.text, "big");
    EXPECT_EQ(c.start, 6);
    // "Hello " is 6 characters, so "big" spans 6 to 9; the 0x86 byte in the comment comes back as
    // CRLF.
    EXPECT_EQ(c.end, 9);
}

// Walks that format codings without keeping them visit exactly what the listing gives:
// the same codings in the same order, ranges and texts, and the same parts of their names.
TEST(TextCodings, VisitedCodingsAreTheListedOnes)
{
    // The document has a repeated start for A, B with an out-of-calendar day, C started but never
    // ended, D shared by Ann and Bob with hex and Unicode escapes, and a plain _Toc1 pair.
    const QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252 Hello "
                           "{\\*\\bkmkstart A:39814&Ann%K1\xA6one\x86two}big"
                           "{\\*\\bkmkstart A:39814&Ann%K1\xA6one\x86two}{\\*\\bkmkstart _Toc1}{\\*\\bkmkend _Toc1}"
                           "{\\*\\bkmkstart B:99999999&Bob%K2}x{\\*\\bkmkend A:39814&Ann%K1\xA6one\x86two} y"
                           "{\\*\\bkmkend B:99999999&Bob%K2}{\\*\\bkmkstart C:39815&Bob%K3}open"
                           "{\\*\\bkmkstart D:39816&Ann+Bob%K4}\\'e9t\\u233?{\\*\\bkmkend D:39816&Ann+Bob%K4}\\par}";
    // Rights of all zeros restrict the listing to Ann's codings, so both walks must filter alike.
    const AccessContext annOnly { "00000000000000000000", "Ann" };
    for (const AccessContext& access : { kSeeAll, annOnly }) {
        const DocumentCodings listed = enumerateTextCodings(rtf, access);
        ASSERT_TRUE(listed.error.isEmpty());
        QList<CodingText> visited;
        // The visit's fields are views, so they are copied to strings inside the callback.
        QStringList texts, markers; // the views live only during the visit
        QString error;
        const int n = visitTextCodings(
            rtf, access,
            [&](const CodingText& c) {
                visited.append(c);
                texts.append(c.text.toString());
                markers.append(c.marker.toString());
            },
            &error);
        EXPECT_TRUE(error.isEmpty());
        ASSERT_EQ(n, listed.codings.size());
        ASSERT_EQ(visited.size(), listed.codings.size());
        for (qsizetype i = 0; i < visited.size(); ++i) {
            const Coding& c = listed.codings[i];
            EXPECT_EQ(markers[i], c.marker);
            EXPECT_EQ(texts[i], c.text);
            EXPECT_EQ(visited[i].start, c.start);
            EXPECT_EQ(visited[i].end, c.end);
            const MarkerParts m = splitMarker(markers[i]);
            EXPECT_EQ(m.code.toString(), c.info.code);
            EXPECT_EQ(m.error(), c.info.error);
            // Coder, key and date are compared only when splitMarker did not flag the marker as
            // bad.
            if (!m.bad) {
                EXPECT_EQ(m.coder.toString(), c.info.coder);
                EXPECT_EQ(m.key.toString(), c.info.key);
                EXPECT_EQ(m.hasDate, c.info.hasDate);
                EXPECT_EQ(m.dayNumber, c.info.dayNumber);
            }
        }
    }
    // A document the reader refuses is named as the listing names it, and nothing is visited.
    const QByteArray broken = "not rich text, though it says bkmkstart";
    QString error;
    EXPECT_EQ(visitTextCodings(
                  broken, kSeeAll, [](const CodingText&) { FAIL(); }, &error),
        0);
    EXPECT_EQ(error, enumerateTextCodings(broken, kSeeAll).error);
}
