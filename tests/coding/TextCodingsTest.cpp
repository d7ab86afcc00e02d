#include "coding/CodingEnumerator.h"

#include <gtest/gtest.h>

using namespace tw::coding;

namespace {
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
    EXPECT_EQ(c.end, 9);
}
