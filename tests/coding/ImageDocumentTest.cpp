// Decoding, import and loading of image documents, hostile pictures included.
#include "ImageFixture.h"

#include "coding/ImageDocument.h"
#include "platform/supstore/SupStore.h"

#include <QBuffer>
#include <QtEndian>

#include <gtest/gtest.h>

#include <zlib.h>

using namespace tw::coding;

namespace {

// GIF goes through the fixture's own encoder; every other format is saved by Qt into an in-memory
// buffer, and a format this Qt cannot write leaves the array empty, which the decoding test
// reports as a failure instead of decoding it.
QByteArray encoded(const QImage& img, const char* format)
{
    if (qstrcmp(format, "GIF") == 0)
        return twtest::gifBytes(img);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format);
    return bytes;
}

// Four bytes, most significant first, as PNG stores chunk lengths, sizes and CRCs: 0x01020304
// gives 01 02 03 04.
QByteArray be32(quint32 v)
{
    QByteArray b(4, '\0');
    qToBigEndian(v, b.data());
    return b;
}

QByteArray le16(quint16 v)
{
    QByteArray b(2, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

QByteArray le32(quint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// A chunk is the data length, the type, the data and a CRC-32 over type and data only, so the
// length leaves out the type and an empty IEND chunk has length 0.
QByteArray pngChunk(const char* type, const QByteArray& data)
{
    QByteArray body = QByteArray(type) + data;
    const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size())));
    return be32(quint32(data.size())) + body + be32(crc);
}

// A PNG whose header declares width x height and whose data is a few bytes.
QByteArray pngDeclaring(quint32 width, quint32 height)
{
    // Only width and height vary, and the five bytes after them stay fixed, so each hostile PNG
    // differs from a readable one only in its declared size.
    QByteArray ihdr = be32(width) + be32(height) + QByteArray("\x08\x02\x00\x00\x00", 5);
    // Sixty-four zero bytes are compressed as the only image data, so the file stays small however
    // large the declared size is.
    QByteArray row(64, '\0');
    // compressBound gives zlib's worst case for the input; compress writes the size it used back
    // into len, and the resize drops the unused tail.
    uLongf len = compressBound(uLong(row.size()));
    QByteArray z(qsizetype(len), '\0');
    compress(
        reinterpret_cast<Bytef*>(z.data()), &len, reinterpret_cast<const Bytef*>(row.constData()), uLong(row.size()));
    z.resize(qsizetype(len));
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr) + pngChunk("IDAT", z) + pngChunk("IEND", {});
}

// A GIF whose logical screen and only frame declare 65535 x 65535 pixels, from 30 bytes.
QByteArray gifBomb()
{
    QByteArray g = "GIF89a";
    // 65535 is the largest 16-bit size, so the screen and the frame below declare about 4.3
    // billion pixels while the whole file is 30 bytes.
    g += le16(65535) + le16(65535);
    g += QByteArray("\x80\x00\x00", 3); // global colour table of 2 entries
    g += QByteArray("\x00\x00\x00\xff\xff\xff", 6);
    // An image descriptor with origin 0,0 and the same 65535 x 65535 size as the screen.
    g += QByteArray(",", 1) + le16(0) + le16(0) + le16(65535) + le16(65535) + QByteArray("\x00", 1);
    g += QByteArray("\x02\x02\x4c\x01\x00", 5); // LZW min size 2, one sub-block
    g += ";";
    return g;
}

// A bitmap header declaring 100000 x 100000 pixels at 24 bits, with no pixel data.
QByteArray bmpDeclaring(qint32 width, qint32 height)
{
    // A 40-byte info header: its own size, then width and height taken bit for bit, so -5 is
    // written as 0xfffffffb, then one plane and 24 bits per pixel.
    QByteArray info = le32(40) + le32(quint32(width)) + le32(quint32(height)) + le16(1) + le16(24) + le32(0) + le32(0)
        + le32(2835) + le32(2835) + le32(0) + le32(0);
    // The 14-byte file header gives 54 both as the file size and as the offset of the pixel data,
    // so the pixels would start exactly where the returned bytes end.
    QByteArray file = "BM" + le32(14 + 40) + le32(0) + le32(14 + 40);
    return file + info;
}

// A fixed seed makes the noise the same on every run, so a failure repeats; unsigned arithmetic
// wraps modulo 2^32, and each byte takes the top eight bits of the state.
QByteArray randomBytes(int n)
{
    QByteArray b(n, '\0');
    quint32 x = 12345;
    for (char& c : b) {
        x = x * 1103515245u + 12345u;
        c = char(x >> 24);
    }
    return b;
}

} // namespace

// Each case must decode to the 64 x 48 picture in RGB888; the last two store bytes under a type
// that does not match them and still expect success.
TEST(ImageDecoding, EveryStoredKindReadsAsA24BitPicture)
{
    const QImage picture = twtest::testPicture(64, 48);
    struct Case {
        const char* what;
        QByteArray bytes;
        int type;
    } cases[] = {
        { "bitmap", bitmapFileBytes(picture), MMBitmap },
        { "bitmap from PNG", bitmapFileBytes(picture), MMPngBitmap },
        { "JPEG", encoded(picture, "JPEG"), MMJpeg },
        { "GIF", encoded(picture, "GIF"), MMGif },
        { "PNG bytes under a bitmap type", encoded(picture, "PNG"), MMBitmap },
        { "JPEG bytes under the GIF type", encoded(picture, "JPEG"), MMGif },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.bytes.isEmpty()) {
            ADD_FAILURE() << "this Qt cannot write the format";
            continue;
        }
        const tw::Result<QImage> r = decodePicture(c.bytes, c.type, {});
        ASSERT_TRUE(r) << r.message().toStdString();
        EXPECT_EQ(r->size(), QSize(64, 48));
        EXPECT_EQ(r->format(), QImage::Format_RGB888);
        // Pixel 30,20 lies inside the block filled with 230,200,40 at 20..79 x 10..59; the
        // tolerance of 30 covers JPEG loss and the GIF encoder, which turns red 230 into 255.
        EXPECT_NEAR(qRed(r->pixel(30, 20)), 230, 30); // inside the yellow block (GIF: 3-3-2 colours)
    }
}

// Every case must fail with a message containing the given phrase: "too large to show" for sizes
// declared over the default limit of 100 megapixels, "ends early" or "cannot be read" for cut or
// broken data, and "empty" for no bytes.
TEST(ImageDecoding, HostilePicturesGiveAMessageAndNothingIsDecoded)
{
    const QImage picture = twtest::testPicture(400, 300);
    const QByteArray png = encoded(picture, "PNG");
    const QByteArray jpeg = encoded(picture, "JPEG");
    const QByteArray gif = encoded(picture, "GIF");
    const QByteArray bmp = bitmapFileBytes(picture);
    struct Case {
        const char* what;
        QByteArray bytes;
        int type;
        const char* says;
    } cases[] = {
        { "PNG declaring 100,000 x 100,000 pixels", pngDeclaring(100000, 100000), MMPngBitmap,
            "too large to show: 100000 x 100000 pixels (the limit is 100 megapixels)" },
        { "PNG declaring 2^31 - 1 pixels wide", pngDeclaring(0x7fffffff, 1), MMPngBitmap, "cannot be read" },
        { "GIF bomb: 30 bytes declaring 65535 x 65535", gifBomb(), MMGif, "too large to show: 65535 x 65535" },
        { "bitmap declaring 100,000 x 100,000", bmpDeclaring(100000, 100000), MMBitmap,
            "too large to show: 100000 x 100000" },
        { "bitmap declaring a negative width", bmpDeclaring(-5, 10), MMBitmap, "cannot be read" },
        { "PNG cut in half", png.left(png.size() / 2), MMPngBitmap, "cannot be read" },
        { "PNG without its end", png.left(png.size() - 12), MMPngBitmap, "cannot be read" },
        { "JPEG cut in half", jpeg.left(jpeg.size() / 2), MMJpeg, "ends early" },
        { "JPEG cut in its header", jpeg.left(100), MMJpeg, "cannot be read" },
        { "GIF cut in half", gif.left(gif.size() / 2), MMGif, "ends early" },
        { "bitmap cut in half", bmp.left(bmp.size() / 2), MMBitmap, "ends early" },
        { "random bytes", randomBytes(4000), MMJpeg, "cannot be read" },
        { "a JPEG header and noise", jpeg.left(20) + randomBytes(3000), MMJpeg, "cannot be read" },
        { "nothing", QByteArray(), MMBitmap, "empty" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const tw::Result<QImage> r = decodePicture(c.bytes, c.type, {});
        ASSERT_FALSE(r);
        EXPECT_TRUE(r.message().contains(QLatin1String(c.says))) << r.message().toStdString();
    }
}

// The 3000 x 2000 picture is exactly 6,000,000 pixels: a limit of 6 megapixels lets it through, so
// a size equal to the limit passes, while 5 refuses it and names the limit in the message.
TEST(ImageDecoding, TheLimitIsAProgramSetting)
{
    const QByteArray jpeg = encoded(twtest::testPicture(3000, 2000), "JPEG");
    EXPECT_TRUE(decodePicture(jpeg, MMJpeg, ImageLimits { 6 }));
    const tw::Result<QImage> refused = decodePicture(jpeg, MMJpeg, ImageLimits { 5 });
    ASSERT_FALSE(refused);
    EXPECT_TRUE(refused.message().contains("the limit is 5 megapixels")) << refused.message().toStdString();
    // libpng is held to the same limit before it reads a row.
    const tw::Result<QImage> png = readPng(encoded(twtest::testPicture(3000, 2000), "PNG"), ImageLimits { 5 });
    ASSERT_FALSE(png);
    EXPECT_TRUE(png.message().contains("3000 x 2000")) << png.message().toStdString();
}

// The extension is matched without regard to case; PNG, bitmap and unknown extensions are stored
// re-encoded as a bitmap file starting with "BM", JPEG and GIF keep the file's bytes, and every
// result must decode back to 64 x 48.
TEST(ImageImport, ThePathDecidesHowThePictureIsStored)
{
    const QImage picture = twtest::testPicture(64, 48);
    const QByteArray png = encoded(picture, "PNG");
    const QByteArray jpeg = encoded(picture, "JPEG");
    const QByteArray gif = encoded(picture, "GIF");
    const QByteArray bmp = bitmapFileBytes(picture);
    struct Case {
        QString path;
        QByteArray bytes;
        int type;
        bool keepsBytes; // stored as the file's bytes; otherwise as a bitmap
    } cases[] = {
        { "/tmp/street.png", png, MMPngBitmap, false }, { "/tmp/STREET.PNG", png, MMPngBitmap, false },
        { "/tmp/street.jpg", jpeg, MMJpeg, true }, { "/tmp/street.JPEG", jpeg, MMJpeg, true },
        { "/tmp/street.gif", gif, MMGif, true }, { "/tmp/street.bmp", bmp, MMBitmap, false },
        { "/tmp/street.pict", png, MMBitmap, false }, // any other name: read and kept as a bitmap
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        const tw::Result<ImportedPicture> r = importPictureBytes(c.path, c.bytes, {});
        ASSERT_TRUE(r) << r.message().toStdString();
        EXPECT_EQ(r->mmType, c.type);
        EXPECT_EQ(r->width, 64);
        EXPECT_EQ(r->height, 48);
        if (c.keepsBytes)
            EXPECT_EQ(r->content, c.bytes);
        else
            EXPECT_TRUE(r->content.startsWith("BM"));
        const tw::Result<QImage> back = decodePicture(r->content, r->mmType, {});
        ASSERT_TRUE(back) << back.message().toStdString();
        EXPECT_EQ(back->size(), QSize(64, 48));
    }
    // Import refuses what decoding refuses: the oversized PNG and GIF, a JPEG cut in half, and a
    // path that does not exist.
    EXPECT_FALSE(importPictureBytes("/tmp/bomb.png", pngDeclaring(100000, 100000), {}));
    EXPECT_FALSE(importPictureBytes("/tmp/bomb.gif", gifBomb(), {}));
    EXPECT_FALSE(importPictureBytes("/tmp/cut.jpg", jpeg.left(jpeg.size() / 2), {}));
    EXPECT_FALSE(importPicture("/nonexistent/file.png", {}));
}

// Value texts here are a key, a width and a height separated by tabs; a record whose content is
// noise is added under key 777 so that the unreadable state can be reached.
TEST(ImageLoading, StatesOfADocumentValue)
{
    twtest::ImageProject fixture;
    ASSERT_TRUE(fixture.write());
    tw::supstore::SupStore store;
    ASSERT_TRUE(store.OpenSupDB(fixture.wpj(), "Ann"));
    // A record whose picture is noise.
    tw::supstore::MMRecord noise;
    noise.MMRandomKey = 777;
    noise.MMType = MMJpeg;
    noise.MMContent = randomBytes(500);
    // The info text starts with a header line for key 777 and holds one area line after a CRLF, so
    // the unreadable picture still reports two lines.
    noise.MMInfo = "777\t10\t10\r\n[0,0,5,5] Shop:1";
    ASSERT_TRUE(store.appendImage(noise));

    const LoadedPicture shown = loadPicture(store, imageValueText(twtest::kImageKey, 200, 100), {});
    EXPECT_EQ(shown.state, LoadedPicture::Shown);
    EXPECT_EQ(shown.picture.size(), QSize(200, 100));
    EXPECT_EQ(shown.picture.format(), QImage::Format_RGB888);
    // The three lines are the header and the fixture's two area lines, so the first area line is
    // at index 1.
    EXPECT_EQ(shown.lines.size(), 3);
    EXPECT_EQ(shown.lines.value(1), twtest::annArea());

    EXPECT_EQ(loadPicture(store, "", {}).state, LoadedPicture::Empty);
    const LoadedPicture missing = loadPicture(store, "999\t1\t1", {});
    EXPECT_EQ(missing.state, LoadedPicture::NotFound);
    EXPECT_EQ(missing.error, "LOADMM: Graphic not found!");
    EXPECT_EQ(loadPicture(store, "abc\t1\t1", {}).state, LoadedPicture::NotFound);
    const LoadedPicture damaged = loadPicture(store, "777\t10\t10", {});
    EXPECT_EQ(damaged.state, LoadedPicture::Unreadable);
    EXPECT_EQ(damaged.lines.size(), 2); // the areas are still known
    EXPECT_TRUE(damaged.error.contains("cannot be read")) << damaged.error.toStdString();
}

// Cutting an area takes right minus left and bottom minus top whichever corner comes first, and
// zero width gives a null picture; thumbnails shrink the longer side to the limit and add one
// pixel each way.
TEST(ImageLoading, AreaPicturesAreCutAndScaledToTheLimit)
{
    const QImage picture = twtest::testPicture(200, 100);
    EXPECT_EQ(GetBitmapArea(picture, { 20, 10, 80, 60 }).size(), QSize(60, 50));
    EXPECT_EQ(GetBitmapArea(picture, { 80, 60, 20, 10 }).size(), QSize(60, 50));
    EXPECT_TRUE(GetBitmapArea(picture, { 20, 10, 20, 60 }).isNull());
    struct Case {
        AreaRect area;
        int limit;
        QSize size;
    } cases[] = {
        { { 20, 10, 80, 60 }, 0, { 61, 51 } }, // no limit: one pixel more each way
        { { 20, 10, 80, 60 }, 200, { 61, 51 } },
        { { 0, 0, 200, 100 }, 50, { 51, 26 } }, // width first cut to 50, height 25
        { { 0, 0, 100, 100 }, 30, { 31, 31 } }, { { 0, 0, 40, 100 }, 50, { 21, 51 } }, // height 50, width 20
    };
    // A limit of 200 on a 60 x 50 area leaves it as it is, so the limit never enlarges; 100 x 100
    // at a limit of 30 becomes 30 x 30 plus the extra pixel.
    for (const Case& c : cases)
        EXPECT_EQ(areaThumbnail(picture, c.area, c.limit).size(), c.size) << c.limit;

    twtest::ImageProject fixture;
    ASSERT_TRUE(fixture.write());
    tw::supstore::SupStore store;
    ASSERT_TRUE(store.OpenSupDB(fixture.wpj(), "Ann"));
    const QStringList lines = mmInfoLines(store.imageInfo(twtest::kImageKey).value_or(QString()));
    // GetBitmap picks the area line carrying this marker text, the 50 x 40 area at 120,40,170,80,
    // and scales it to the limit of 20.
    const tw::Result<QImage> thumb = GetBitmap(store, "Street:45001", lines, 20, {});
    ASSERT_TRUE(thumb) << thumb.message().toStdString();
    EXPECT_EQ(thumb->size(), QSize(21, 17)); // 50 x 40 -> 20 x 16
    EXPECT_NEAR(qGreen(thumb->pixel(10, 8)), 160, 12); // the green block
    EXPECT_FALSE(GetBitmap(store, "Nowhere:1", lines, 20, {}));
}
