/*
 * Identifies a raster picture by its leading signature bytes and decodes it with only the matching
 * Qt image handler. rasterFormat names the format. lockReader pins a QImageReader to that format
 * with format guessing switched off. decodeRaster wraps the bytes in a QBuffer and locks the
 * reader. It then rejects an oversized declared size before any pixel is read and checks the
 * decoded size again afterwards. Every failure comes back as an error Result carrying a
 * user-facing message.
 */
#include "platform/picture/RasterPicture.h"

#include <QBuffer>
#include <QImageReader>

#include <cstring>

namespace tw::picture {

QByteArray rasterFormat(QByteArrayView b)
{
    // Each test first requires at least n bytes, so short input never reads past its end and
    // simply matches nothing.
    auto starts
        = [&](const char* magic, qsizetype n) { return b.size() >= n && std::memcmp(b.data(), magic, size_t(n)) == 0; };
    if (starts("\x89PNG\r\n\x1a\n", 8))
        return QByteArrayLiteral("png");
    if (starts("\xFF\xD8\xFF", 3))
        return QByteArrayLiteral("jpeg");
    if (starts("GIF87a", 6) || starts("GIF89a", 6))
        return QByteArrayLiteral("gif");
    if (starts("BM", 2) && b.size() >= 26)
        return QByteArrayLiteral("bmp");
    if (starts("II*\0", 4) || starts("MM\0*", 4))
        return QByteArrayLiteral("tiff");
    if (starts("RIFF", 4) && b.size() >= 12 && std::memcmp(b.data() + 8, "WEBP", 4) == 0)
        return QByteArrayLiteral("webp");
    if (starts("\0\0\1\0", 4) && b.size() >= 6 && (b[4] != 0 || b[5] != 0))
        return QByteArrayLiteral("ico");
    return {};
}

QString notRasterMessage()
{
    return QStringLiteral(
        "The picture cannot be read: it is not a bitmap, JPEG, GIF, PNG, TIFF, WebP or icon picture.");
}

bool lockReader(QImageReader& reader, QByteArrayView bytes)
{
    const QByteArray format = rasterFormat(bytes);
    if (format.isEmpty())
        return false;
    reader.setFormat(format);
    // Both switches are needed. With either one left on, QImageReader may choose a handler from
    // the device or the content instead of the format set just above.
    reader.setAutoDetectImageFormat(false);
    reader.setDecideFormatFromContent(false);
    return true;
}

tw::Result<QImage> decodeRaster(const QByteArray& bytes, qint64 maxPixels)
{
    if (bytes.isEmpty())
        return tw::Status::error(QStringLiteral("The picture is empty."));
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!lockReader(reader, bytes))
        return tw::Status::error(notRasterMessage());
    const QSize declared = reader.size();
    // An invalid declared size, from a handler that cannot tell the size before decoding, skips
    // this check. The product is taken in 64 bits, so 50000 x 50000 = 2.5e9 does not overflow.
    if (declared.isValid() && qint64(declared.width()) * declared.height() > maxPixels)
        return tw::Status::error(
            QStringLiteral("The picture is too large: %1 x %2 pixels.").arg(declared.width()).arg(declared.height()));
    QImage picture;
    if (!reader.read(&picture) || picture.isNull()) {
        // Qt may leave the error string empty, so a generic reason fills the message in that case.
        const QString why = reader.errorString();
        return tw::Status::error(QStringLiteral("The picture cannot be read: %1.")
                                     .arg(why.isEmpty() ? QStringLiteral("the data is not a picture") : why));
    }
    // The size is checked again after decoding because the declared size may have been unavailable
    // or may differ from the real one.
    if (qint64(picture.width()) * picture.height() > maxPixels)
        return tw::Status::error(
            QStringLiteral("The picture is too large: %1 x %2 pixels.").arg(picture.width()).arg(picture.height()));
    return picture;
}

} // namespace tw::picture
