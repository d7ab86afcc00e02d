#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

using namespace tw::text;

TEST(CodePage, EveryCp1252ByteRoundTrips)
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = decode(all, 1252);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text.at(0xE9), QChar(0xE9));
    EXPECT_EQ(text.at(0x80), QChar(0x20AC)); // euro sign
    EXPECT_EQ(text.at(0xA6), QChar(0xA6)); // broken bar, the marker separator
    EXPECT_EQ(text.at(0x86), QChar(0x2020)); // dagger, the in-line break
    bool lossless = false;
    EXPECT_EQ(encode(text, 1252, &lossless), all);
    EXPECT_TRUE(lossless);
}

TEST(CodePage, UnencodableCharactersBecomeQuestionMarks)
{
    bool lossless = true;
    EXPECT_EQ(encode(u"a\u4E2Db", 1252, &lossless), QByteArray("a?b"));
    EXPECT_FALSE(lossless);
}

TEST(CodePage, DbfMarksMapBothWays)
{
    struct Case {
        quint8 mark;
        int page;
    };
    for (const Case c : { Case { 0x03, 1252 }, Case { 0x01, 437 }, Case { 0xC9, 1251 }, Case { 0xC8, 1250 } }) {
        EXPECT_EQ(codePageFromDbfByte(c.mark), c.page);
        EXPECT_EQ(dbfByteFromCodePage(c.page), c.mark);
    }
    EXPECT_EQ(codePageFromDbfByte(0x00), 1252);
    EXPECT_EQ(decode("\xC0", 1251), QString(QChar(0x0410)));
}
