/*
 * Checks the code page helpers: single-byte decoding and encoding for Windows-1252 and other
 * pages, the mapping between DBF header marks and code page numbers, and detection of a text
 * file's encoding from a byte order mark or from the bytes themselves.
 */
#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

using namespace tw::text;

TEST(CodePage, EveryCp1252ByteRoundTrips)
{
    // All 256 byte values go in, so decoding must yield exactly one character per byte and
    // encoding must give every byte back unchanged.
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    const QString text = decode(all, 1252);
    ASSERT_EQ(text.size(), 256);
    EXPECT_EQ(text.at(0xE9), QChar(0xE9));
    // Byte 0x80 does not become U+0080 here: code page 1252 maps it to U+20AC, so decoding is not
    // a plain widening of bytes.
    EXPECT_EQ(text.at(0x80), QChar(0x20AC)); // euro sign
    EXPECT_EQ(text.at(0xA6), QChar(0xA6)); // broken bar, the marker separator
    EXPECT_EQ(text.at(0x86), QChar(0x2020)); // dagger, the in-line break
    bool lossless = false;
    // The flag starts false, so this only passes if encode sets it to true when every character
    // had a byte.
    EXPECT_EQ(encode(text, 1252, &lossless), all);
    EXPECT_TRUE(lossless);
}

TEST(CodePage, UnencodableCharactersBecomeQuestionMarks)
{
    // Starts true so the test sees encode clear it when U+4E2D has no 1252 byte and is written as
    // '?'.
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
    // A mark of 0x00 falls back to code page 1252.
    EXPECT_EQ(codePageFromDbfByte(0x00), 1252);
    EXPECT_EQ(decode("\xC0", 1251), QString(QChar(0x0410)));
}

TEST(CodePage, TextFilesOfUnknownEncodingAreReadByTheirMarkOrTheirBytes)
{
    struct Case {
        QByteArray bytes;
        const char* encoding;
    } cases[] = {
        { "caf\xC3\xA9", "UTF-8" },
        { "", "UTF-8" },
        { "\xEF\xBB\xBF"
          "caf\xC3\xA9",
            "UTF-8 with a byte order mark" },
        { "caf\xE9", "Windows-1252" },
        { QByteArray("\xFF\xFE"
                     "c\0a\0f\0\xE9\0",
              10),
            "UTF-16LE" },
        { QByteArray("\xFE\xFF\0c\0a\0f\0\xE9", 10), "UTF-16BE" },
        { QByteArray("\xFF\xFE\0\0"
                     "c\0\0\0a\0\0\0f\0\0\0\xE9\0\0\0",
              20),
            "UTF-32LE" },
        { QByteArray("\0\0\xFE\xFF\0\0\0c\0\0\0a\0\0\0f\0\0\0\xE9", 20), "UTF-32BE" },
        { QByteArray("c\0a\0f\0\xE9\0", 8), "UTF-16LE" },
        { QByteArray("\0c\0a\0f\0\xE9", 8), "UTF-16BE" },
    };
    // Each case must report the named encoding and give back "café", except empty input, which is
    // reported as UTF-8 with empty text. The last two cases carry no byte order mark, so the
    // UTF-16 byte order has to be found from where the zero bytes fall.
    for (const Case& c : cases) {
        QString encoding;
        const QString text = decodeTextFile(c.bytes, &encoding);
        EXPECT_EQ(encoding, QLatin1String(c.encoding)) << c.bytes.toHex().constData();
        EXPECT_EQ(text, c.bytes.isEmpty() ? QString() : QStringLiteral("caf\u00E9")) << c.bytes.toHex().constData();
    }
    // Only well-formed UTF-8 passes; a lone 0xE9 byte, which is valid in 1252, is rejected.
    EXPECT_TRUE(isValidUtf8("caf\xC3\xA9"));
    EXPECT_FALSE(isValidUtf8("caf\xE9"));
}
