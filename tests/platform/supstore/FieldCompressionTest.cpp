/*
 * Checks the framed field compression used by the store. compressField wraps non-empty values in a
 * frame of three marker bytes, a method byte (0 raw, 1 deflated) and a big-endian 32-bit original
 * length, and expandField undoes it. Values without a valid frame header pass through unchanged.
 * Damaged frames fail with an error that mentions damage, and they return no data.
 */
#include "platform/supstore/FieldCompression.h"

#include <gtest/gtest.h>

using namespace tw::supstore;

TEST(FieldCompression, ValuesRoundTripAndAreFramedSoReadersCanTellCompressedFromRaw)
{
    struct Case {
        const char* label;
        QByteArray raw;
        int level;
        int method; // -1: stays empty
    };
    QByteArray noisy;
    for (int i = 0; i < 256; ++i)
        noisy.append(char((i * 131 + 7) & 0xFF));
    // A value that already begins like a frame is still framed as raw, so expandField returns it
    // instead of mistaking it for a deflated frame.
    const Case cases[] = {
        { "empty stays empty", QByteArray(), 9, -1 },
        { "short text stays raw", QByteArray("abc"), 9, 0 },
        { "level 0 stores raw", QByteArray(5000, 'z'), 0, 0 },
        { "incompressible stays raw", noisy, 9, 0 },
        { "repetitive text is deflated", QByteArray(100000, 'q'), 9, 1 },
        { "level 2 deflates too", QByteArray("page ").repeated(2000), 2, 1 },
        { "value that looks framed", QByteArray("TWZ\x01\x00\x00\x00\x05hello", 13), 9, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const QByteArray stored = compressField(c.raw, c.level);
        if (c.method < 0) {
            EXPECT_TRUE(stored.isEmpty());
        } else {
            ASSERT_TRUE(isFramedField(stored));
            EXPECT_EQ(int(stored[3]), c.method);
            // Bytes 4 to 7 hold the raw size big-endian: for example, 100000 is 0x000186A0, which
            // gives the bytes 00 01 86 A0.
            EXPECT_EQ(stored.mid(4, 4),
                QByteArray::fromHex(QByteArray::number(quint32(c.raw.size()), 16).rightJustified(8, '0')));
            if (c.method == 1) {
                EXPECT_LT(stored.size(), c.raw.size());
            }
        }
        const ExpandResult back = expandField(stored);
        ASSERT_TRUE(back.ok) << back.error.toStdString();
        EXPECT_EQ(back.data, c.raw);
    }
    // Exact layout for a short value: the marker, method 0, length 3, then the three bytes
    // untouched.
    EXPECT_EQ(compressField("abc", 9),
        QByteArray("TWZ\x00\x00\x00\x00\x03"
                   "abc",
            11));
}

TEST(FieldCompression, UnframedValuesFromOtherWritersReadAsTheyAre)
{
    // A value too short for a header, one with the unknown method byte 7, and a foreign prefix are
    // all returned as stored.
    for (const QByteArray& raw : { QByteArray("hello"), QByteArray("TWZ"), QByteArray("TWZ\x07\x00\x00\x00\x01x", 9),
             QByteArray("BM\x00\x01", 4) }) {
        const ExpandResult r = expandField(raw);
        EXPECT_TRUE(r.ok);
        EXPECT_EQ(r.data, raw);
    }
}

TEST(FieldCompression, DamagedFramesAreRefusedWithoutTrustingTheLength)
{
    const QByteArray good = compressField(QByteArray(100000, 'q'), 9);
    QByteArray lyingLength = good;
    lyingLength[4] = char(0x7F); // claims about 2 GB from a few hundred bytes
    QByteArray corrupt = good;
    // Flips one byte in the middle of the deflated stream so that inflating it fails.
    corrupt[good.size() / 2] = char(corrupt[good.size() / 2] ^ 0xFF);
    const QByteArray cases[] = {
        lyingLength, good.left(good.size() - 20), corrupt,
        QByteArray("TWZ\x00\x00\x00\x00\x09"
                   "abc",
            11), // raw frame shorter than it says
        QByteArray("TWZ\x01\xFF\xFF\xFF\xFF", 8), // 4 GB from nothing
    };
    for (const QByteArray& stored : cases) {
        const ExpandResult r = expandField(stored);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.data.isEmpty());
        EXPECT_TRUE(r.error.contains(QStringLiteral("damaged"))) << r.error.toStdString();
    }
}
