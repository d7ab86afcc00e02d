/*
 * Finds, decodes, imports and draws the pictures of image variables. A case's image value is the
 * text "key\twidth\theight", and the key names a record in the supplementary store. findPicture
 * fetches that record, and decodePicture (with readPng for PNG) checks the declared size against
 * ImageLimits before any pixels are allocated; loadPicture runs both. Imports keep JPEG and GIF
 * bytes as they are, store other formats as BMP bytes, and replacePicture writes the new record
 * before the case value and removes the old record only afterwards. The remaining functions
 * convert zoom and coordinates, draw area outlines and thumbnails, and PackMMTable deletes store
 * records that no case names.
 */
#include "coding/ImageDocument.h"

#include "coding/CodingOps.h"
#include "platform/dbf/DbfTable.h"
#include "platform/picture/RasterPicture.h"
#include "platform/supstore/SupStore.h"
#include "store/Project.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QRandomGenerator>
#include <QSet>

#include <png.h>

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <vector>

namespace tw::coding {

namespace {

// tr() for the texts of this file, in the context their translations are kept under.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ImageDocument)
};

// n / 10 rounded to the nearest integer, a half going to the even neighbour.
int tenthsRoundedEven(int n)
{
    // Integer division truncates toward zero, so negative numbers are moved down to the floor
    // first. For example, -15 gives q -2 and r 5.
    const int q = n >= 0 ? n / 10 : -((-n + 9) / 10); // floor
    const int r = n - q * 10; // 0..9
    // Ties go to the even neighbour: 25 gives 2, 35 gives 4 and 15 gives 2.
    if (r > 5 || (r == 5 && q % 2 != 0))
        return q + 1;
    return q;
}

// Reads four little-endian bytes. The caller must have checked that at + 3 lies inside the array.
quint32 le32At(const QByteArray& b, qsizetype at)
{
    return quint32(quint8(b[at])) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16
        | quint32(quint8(b[at + 3])) << 24;
}

quint16 le16At(const QByteArray& b, qsizetype at)
{
    return quint16(quint8(b[at]) | quint8(b[at + 1]) << 8);
}

// The size a Windows bitmap's header declares, read before any decoder sees the file (a
// decoder may refuse a size it finds implausible without saying so).
std::optional<QSize> bitmapDeclaredSize(const QByteArray& bytes)
{
    // A size of at least 26 covers every offset read below (14..25). A header size at 14 under 12
    // is not taken as a bitmap header, and the caller then relies on the image reader.
    if (!bytes.startsWith("BM") || bytes.size() < 26 || le32At(bytes, 14) < 12)
        return std::nullopt;
    if (le32At(bytes, 14) == 12) // OS/2 core header: 16-bit sizes
        return QSize(le16At(bytes, 18), le16At(bytes, 20));
    // Width and height are signed. A negative height marks rows stored top-down, so its absolute
    // value is used. A negative width is clamped to -1, so the caller's non-positive check refuses
    // it.
    const qint64 w = qint32(le32At(bytes, 18));
    const qint64 h = qint32(le32At(bytes, 22));
    return QSize(int(std::clamp<qint64>(w, -1, INT32_MAX)), int(std::clamp<qint64>(std::abs(h), 0, INT32_MAX)));
}

// Whether the bytes end as their format says a whole file ends; a cut-off file is refused
// rather than shown half grey.
bool endsComplete(const QByteArray& bytes)
{
    if (bytes.startsWith("\xFF\xD8")) {
        // JPEG: an end-of-image marker after the first scan.
        const qsizetype scan = bytes.indexOf("\xFF\xDA");
        // Only an end marker found after the start of the scan counts, so a file cut off inside
        // its image data is refused.
        return scan >= 0 && bytes.lastIndexOf("\xFF\xD9") > scan;
    }
    if (bytes.startsWith("GIF8")) {
        // GIF: the trailer byte closes the stream; some writers add padding after it.
        const qsizetype tail = std::max<qsizetype>(0, bytes.size() - 16);
        return bytes.indexOf('\x3B', tail) >= 0;
    }
    // At least 34 bytes make the compression field at 30 readable, and a header of 40 or more
    // bytes holds that field.
    if (bytes.startsWith("BM") && bytes.size() >= 34 && le32At(bytes, 14) >= 40) {
        // An uncompressed bitmap holds every row its header declares.
        const quint32 compression = le32At(bytes, 30);
        // For other compressions the row data's length cannot be worked out from the header, so
        // such a file is accepted.
        if (compression != 0 && compression != 3)
            return true;
        const qint64 w = qint32(le32At(bytes, 18));
        const qint64 h = std::abs(qint64(qint32(le32At(bytes, 22))));
        const qint64 bpp = le16At(bytes, 28);
        // Rows are padded to four bytes: width 3 at 24 bits gives (72 + 31) / 32 * 4 = 12 bytes.
        // The file must reach the pixel offset (read at 10) plus stride times height.
        const qint64 stride = (w * bpp + 31) / 32 * 4;
        return bytes.size() >= qint64(le32At(bytes, 10)) + stride * h;
    }
    return true;
}

QString readerError(const QImageReader& reader)
{
    const QString e = reader.errorString();
    return e.isEmpty() ? Texts::tr("the data is not a picture") : e;
}

} // namespace

// For example, 10,000,000 allowed pixels give 80,000,000 bytes, which is 76 MB, plus 16 gives 92.
// The result stays between 16 MB and 1<<20 MB.
int ImageLimits::allocationMB() const
{
    // Four bytes a pixel for the decoded picture, twice over for the conversion's copy.
    const qint64 mb = (maxPixels() * 4 * 2) >> 20;
    return int(std::clamp<qint64>(mb + 16, 16, 1 << 20));
}

bool ImageValue::keyNumber(qint32* out) const
{
    bool ok = false;
    // Surrounding spaces are ignored. Text that is not a number in the qint32 range gives false
    // and leaves *out unchanged.
    const qint32 k = key.trimmed().toInt(&ok);
    if (ok && out)
        *out = k;
    return ok;
}

ImageValue parseImageValue(const QString& value)
{
    // Missing fields become 0: "42" gives key "42", width 0 and height 0.
    const QStringList f = value.split(u'\t');
    ImageValue v;
    v.key = f.value(0).trimmed();
    v.width = f.value(1).trimmed().toInt();
    v.height = f.value(2).trimmed().toInt();
    return v;
}

QString imageValueText(qint32 key, int width, int height)
{
    return QStringLiteral("%1\t%2\t%3").arg(key).arg(width).arg(height);
}

Status checkPictureSize(QSize declared, const ImageLimits& limits)
{
    if (declared.width() <= 0 || declared.height() <= 0)
        return tw::Status::error(Texts::tr("The picture declares no size."));
    // The product is taken in 64 bits, so two large sides cannot overflow int.
    if (qint64(declared.width()) * declared.height() > limits.maxPixels())
        return tw::Status::error(
            Texts::tr("The picture is too large to show: %1 x %2 pixels (the limit is %3 megapixels).")
                .arg(declared.width())
                .arg(declared.height())
                .arg(limits.megapixels));
    return tw::Status::ok();
}

tw::Result<QImage> decodePicture(const QByteArray& content, int /*mmType*/, const ImageLimits& limits, int denominator)
{
    if (content.isEmpty())
        return tw::Status::error(Texts::tr("The picture is empty."));
    // PNG never goes through QImageReader. Its alpha channel is dropped by the conversion to
    // RGB888.
    if (content.startsWith("\x89PNG")) {
        tw::Result<QImage> png = readPng(content, limits);
        if (!png)
            return png.status();
        return png->convertToFormat(QImage::Format_RGB888);
    }
    // A bitmap's own header is checked first, so an oversized BMP is refused before the reader
    // sees it.
    if (const std::optional<QSize> declared = bitmapDeclaredSize(content)) {
        if (declared->width() <= 0 || declared->height() <= 0)
            return tw::Status::error(Texts::tr("The picture cannot be read: its header declares no size."));
        if (tw::Status s = checkPictureSize(*declared, limits); !s)
            return s;
    }
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    // The stored bytes decide when they are another format than the type says; drawings are refused.
    QImageReader reader(&buffer);
    if (!tw::picture::lockReader(reader, content))
        return tw::Status::error(tw::picture::notRasterMessage());
    // Qt keeps this cap for the whole process; every caller asks for the same one.
    if (QImageReader::allocationLimit() != limits.allocationMB())
        QImageReader::setAllocationLimit(limits.allocationMB());
    // reader.size() reads only the header, so the size check runs before any pixel memory is
    // allocated.
    const QSize declared = reader.size();
    if (!declared.isValid())
        return tw::Status::error(Texts::tr("The picture cannot be read: %1.").arg(readerError(reader)));
    if (tw::Status s = checkPictureSize(declared, limits); !s)
        return s;
    if (!endsComplete(content))
        return tw::Status::error(Texts::tr("The picture cannot be read: the file ends early."));
    // The scaled size rounds up: a 1001 x 750 picture with denominator 4 becomes 251 x 188.
    if (denominator > 1)
        reader.setScaledSize(QSize(
            (declared.width() + denominator - 1) / denominator, (declared.height() + denominator - 1) / denominator));
    QImage picture;
    if (!reader.read(&picture) || picture.isNull())
        return tw::Status::error(Texts::tr("The picture cannot be read: %1.").arg(readerError(reader)));
    // Without scaling, the decoded size is checked again, because it may differ from the size the
    // header declared.
    if (denominator <= 1)
        if (tw::Status s = checkPictureSize(picture.size(), limits); !s)
            return s;
    // The clean picture is kept at 24 bits per pixel.
    if (picture.format() != QImage::Format_RGB888)
        picture = std::move(picture).convertToFormat(QImage::Format_RGB888);
    // convertToFormat gives a null image when it cannot allocate.
    if (picture.isNull())
        return tw::Status::error(Texts::tr("The picture cannot be read: not enough memory."));
    return picture;
}

LoadedPicture findPicture(const tw::supstore::SupStore& store, const QString& documentValue)
{
    LoadedPicture out;
    // An empty value leaves the result in its default state, with no "not found" error.
    if (documentValue.trimmed().isEmpty())
        return out;
    const ImageValue value = parseImageValue(documentValue);
    out.state = LoadedPicture::NotFound;
    out.error = QString::fromLatin1(kGraphicNotFound);
    qint32 key = 0;
    if (!value.keyNumber(&key))
        return out;
    std::optional<tw::supstore::MMRecord> record = store.findImage(key);
    if (!record)
        return out;
    out.state = LoadedPicture::Found;
    out.key = key;
    out.mmType = record->MMType;
    out.lines = mmInfoLines(record->MMInfo);
    // The stored bytes are moved out of the record, not duplicated.
    out.content = std::move(record->MMContent);
    out.error.clear();
    return out;
}

QSize declaredPictureSize(const QByteArray& content, int /*mmType*/)
{
    // A bitmap header is read directly. Other formats rely on the reader, and a refused reader
    // gives an invalid QSize.
    if (const std::optional<QSize> bmp = bitmapDeclaredSize(content))
        return *bmp;
    QBuffer buffer;
    buffer.setData(content);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!tw::picture::lockReader(reader, content))
        return {};
    return reader.size();
}

// The denominator grows only while the picture decoded at 1/d stays at least as large as the one
// shown: zoom 30 gives 2, zoom 20 gives 4 and zoom 10 gives 8. GIF-typed records are never scaled,
// even when their bytes start like JPEG.
int previewDenominator(int zoom, int mmType, const QByteArray& content)
{
    // Only JPEG decoders scale while they decode (by 1/2, 1/4 or 1/8).
    if (zoom <= 0 || zoom >= 50 || !content.startsWith("\xFF\xD8") || mmType == MMGif)
        return 1;
    int d = 2;
    while (d < 8 && zoom * d * 2 <= 100)
        d *= 2;
    return d;
}

void decodeFound(LoadedPicture& found, const ImageLimits& limits, int denominator)
{
    // Only a Found picture is decoded. NotFound and earlier states pass through unchanged.
    if (found.state != LoadedPicture::Found)
        return;
    tw::Result<QImage> picture = decodePicture(found.content, found.mmType, limits, denominator);
    if (!picture) {
        found.state = LoadedPicture::Unreadable;
        found.error = Texts::tr("The picture of image %1 cannot be shown. %2").arg(found.key).arg(picture.message());
        return;
    }
    found.picture = std::move(*picture);
    // The denominator is recorded so callers can map the scaled pixels back to full-size
    // coordinates.
    found.denominator = std::max(1, denominator);
    found.state = LoadedPicture::Shown;
}

LoadedPicture loadPicture(const tw::supstore::SupStore& store, const QString& documentValue, const ImageLimits& limits)
{
    LoadedPicture out = findPicture(store, documentValue);
    decodeFound(out, limits, 1);
    // The encoded bytes are released once decoded; only the picture is kept.
    out.content.clear();
    return out;
}

// --- libpng -------------------------------------------------------------------------

namespace {

struct PngRead {
    // A read cursor over the input bytes. error receives libpng's message before the jump back.
    const png_byte* data = nullptr;
    size_t size = 0;
    size_t pos = 0;
    char error[256] = {};
};

void pngRead(png_structp png, png_bytep out, size_t length)
{
    auto* src = static_cast<PngRead*>(png_get_io_ptr(png));
    // Comparing against size - pos rather than pos + length cannot overflow, since pos never
    // exceeds size.
    if (length > src->size - src->pos)
        png_error(png, "the file ends early");
    std::memcpy(out, src->data + src->pos, length);
    src->pos += length;
}

void pngError(png_structp png, png_const_charp message)
{
    auto* src = static_cast<PngRead*>(png_get_error_ptr(png));
    std::snprintf(src->error, sizeof src->error, "%s", message ? message : "damaged data");
    // libpng requires its error handler not to return. The jump lands in pngReadHeader or
    // pngReadRows, which then return 1.
    png_longjmp(png, 1);
}

// Warnings are ignored; only errors stop a read.
void pngWarning(png_structp, png_const_charp) { }

// Everything libpng touches across its longjmp lives here, outside the function that calls
// setjmp, so no object with a destructor is skipped.
struct PngJob {
    PngRead src;
    png_structp png = nullptr;
    png_infop info = nullptr;
    png_uint_32 width = 0;
    png_uint_32 height = 0;
    int channels = 0;
    QImage image;
    // Row pointers into image's scanlines, so libpng writes straight into the QImage.
    std::vector<png_bytep> rows;
};

// 0: header read; 1: libpng error; 2: size refused.
int pngReadHeader(PngJob& job, qint64 maxPixels)
{
    // setjmp returns non-zero when pngError jumps back.
    if (setjmp(png_jmpbuf(job.png)))
        return 1;
    png_set_read_fn(job.png, &job.src, pngRead);
    // libpng's own guards: no dimension beyond what the pixel limit could allow, bounded
    // ancillary chunks.
    const png_uint_32 side = png_uint_32(std::min<qint64>(maxPixels, PNG_UINT_31_MAX));
    png_set_user_limits(job.png, side, side);
    // Ancillary chunks are capped at 8 MiB each.
    png_set_chunk_malloc_max(job.png, 8u << 20);
    png_read_info(job.png, job.info);
    job.width = png_get_image_width(job.png, job.info);
    job.height = png_get_image_height(job.png, job.info);
    if (qint64(job.width) * qint64(job.height) > maxPixels)
        return 2;
    const int colour = png_get_color_type(job.png, job.info);
    // These transforms leave 8-bit RGB or RGBA: palette and grey become RGB, and transparency
    // becomes alpha, so channels should be 3 or 4.
    if (png_get_bit_depth(job.png, job.info) == 16)
        png_set_strip_16(job.png);
    if (colour == PNG_COLOR_TYPE_PALETTE)
        png_set_palette_to_rgb(job.png);
    if (colour == PNG_COLOR_TYPE_GRAY || colour == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(job.png);
    png_set_expand(job.png); // low-depth grey to 8 bits, tRNS to alpha
    png_set_interlace_handling(job.png);
    // Updating the info makes png_get_channels report the layout after the transforms.
    png_read_update_info(job.png, job.info);
    job.channels = png_get_channels(job.png, job.info);
    return 0;
}

int pngReadRows(PngJob& job)
{
    if (setjmp(png_jmpbuf(job.png)))
        return 1;
    png_read_image(job.png, job.rows.data());
    png_read_end(job.png, nullptr);
    return 0;
}

} // namespace

tw::Result<QImage> readPng(const QByteArray& bytes, const ImageLimits& limits)
{
    PngJob job;
    job.src.data = reinterpret_cast<const png_byte*>(bytes.constData());
    job.src.size = size_t(bytes.size());
    // The signature is checked before any libpng structure is created.
    if (bytes.size() < 8 || png_sig_cmp(job.src.data, 0, 8) != 0)
        return tw::Status::error(Texts::tr("The picture cannot be read: it is not a PNG file."));
    job.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &job.src, pngError, pngWarning);
    if (job.png)
        job.info = png_create_info_struct(job.png);
    if (!job.png || !job.info) {
        png_destroy_read_struct(&job.png, nullptr, nullptr);
        return tw::Status::error(Texts::tr("The picture cannot be read: not enough memory."));
    }
    // From here on, the guard destroys the libpng structures on every return, including the error
    // returns.
    struct Cleanup {
        PngJob& job;
        ~Cleanup() { png_destroy_read_struct(&job.png, &job.info, nullptr); }
    } cleanup { job };

    const int header = pngReadHeader(job, limits.maxPixels());
    if (header == 1)
        return tw::Status::error(Texts::tr("The picture cannot be read: %1.").arg(QString::fromLatin1(job.src.error)));
    // A refused size is passed to checkPictureSize to get the usual "too large" message, with each
    // side clamped into int range.
    if (header == 2)
        return checkPictureSize(QSize(int(std::min<png_uint_32>(job.width, PNG_UINT_31_MAX)),
                                    int(std::min<png_uint_32>(job.height, PNG_UINT_31_MAX))),
            limits);
    if (job.channels != 3 && job.channels != 4)
        return tw::Status::error(Texts::tr("The picture cannot be read: unsupported colour layout."));
    // The QImage format matches libpng's byte order: three or four 8-bit channels in RGB(A) order.
    job.image
        = QImage(int(job.width), int(job.height), job.channels == 4 ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (job.image.isNull())
        return tw::Status::error(Texts::tr("The picture cannot be read: not enough memory."));
    job.rows.resize(job.height);
    for (png_uint_32 y = 0; y < job.height; ++y)
        job.rows[y] = job.image.scanLine(int(y));
    if (pngReadRows(job) != 0)
        return tw::Status::error(Texts::tr("The picture cannot be read: %1.").arg(QString::fromLatin1(job.src.error)));
    return std::move(job.image);
}

QByteArray bitmapFileBytes(const QImage& picture)
{
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    // Every stored bitmap is 24 bits per pixel, whatever the input format was.
    picture.convertToFormat(QImage::Format_RGB888).save(&buffer, "BMP");
    return bmp;
}

tw::Result<ImportedPicture> importPictureBytes(const QString& path, const QByteArray& bytes, const ImageLimits& limits)
{
    const QString upper = path.toUpper();
    ImportedPicture out;
    // The format is chosen by matching the upper-cased path. JPEG and GIF keep their own bytes;
    // every other picture is stored as BMP bytes.
    if (upper.contains(QLatin1String(".JP")) || upper.contains(QLatin1String(".GIF"))) {
        // Kept as the file's own bytes; decoded once to learn and check the size.
        out.mmType = upper.contains(QLatin1String(".JP")) ? MMJpeg : MMGif;
        tw::Result<QImage> picture = decodePicture(bytes, out.mmType, limits);
        if (!picture)
            return picture.status();
        out.content = bytes;
        out.width = picture->width();
        out.height = picture->height();
        return out;
    }
    tw::Result<QImage> picture
        = upper.contains(QLatin1String(".PNG")) ? readPng(bytes, limits) : decodePicture(bytes, MMBitmap, limits);
    if (!picture)
        return picture.status();
    // A PNG is stored as BMP bytes but keeps its own type, MMPngBitmap.
    out.mmType = upper.contains(QLatin1String(".PNG")) ? MMPngBitmap : MMBitmap;
    out.content = bitmapFileBytes(*picture);
    out.width = picture->width();
    out.height = picture->height();
    return out;
}

tw::Result<ImportedPicture> importPicture(const QString& path, const ImageLimits& limits)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return tw::Status::error(Texts::tr("%1 cannot be opened: %2").arg(path, f.errorString()));
    // A picture file larger than its pixels could need is not read whole.
    if (f.size() > limits.maxPixels() * 4 + (1 << 20))
        return tw::Status::error(Texts::tr("%1 is too large to import.").arg(path));
    return importPictureBytes(path, f.readAll(), limits);
}

tw::Result<QString> replacePicture(
    const DocumentCell& cell, tw::supstore::SupStore& store, const ImportedPicture& picture, const AccessContext& who)
{
    if (tw::Status s = canEdit(cell, who); !s)
        return s;
    if (!cell.table || !cell.table->isValidRecord(cell.record) || cell.field < 0
        || cell.field >= cell.table->fieldCount() || !cell.table->field(cell.field).isImage())
        return tw::Status::error(Texts::tr("%1: not an image variable.").arg(cell.name));
    if (!store.isOpen())
        return tw::Status::error(Texts::tr("The project has no supplementary store for pictures."));
    tw::dbf::Error err;
    // The old value is read first so that its record can be found and removed once the new one is
    // in place.
    const QString oldValue = QString::fromLatin1(cell.table->memo(cell.record, cell.field, &err));
    if (!err.ok())
        return tw::Status::error(cell.name + QStringLiteral(": ") + err.message);
    // A key not used yet: 0 .. 2147483646.
    qint32 key = 0;
    // Tries up to 100 random keys in 0..2147483646 and stops at the first one imageInfo does not
    // know.
    for (int tries = 0; tries < 100; ++tries) {
        key = qint32(QRandomGenerator::global()->bounded(2147483647u));
        if (!store.imageInfo(key))
            break;
    }
    tw::supstore::MMRecord record;
    record.MMType = picture.mmType;
    record.MMContent = picture.content;
    record.MMRandomKey = key;
    const QString value = imageValueText(key, picture.width, picture.height);
    record.MMInfo = value;
    // New record, then the case's value, then the old record goes: a stop in between leaves
    // the case on its old or its new picture, at worst with an unused record (PackMMTable).
    tw::supstore::Status st;
    if (!store.appendImage(record, &st))
        return tw::Status::error(st.error);
    // If the case value cannot be written, the just-added record is deleted, so the store returns
    // to its earlier contents.
    if (QString e = storeDocument(cell, value.toLatin1()); !e.isEmpty()) {
        if (const std::optional<tw::supstore::MMRecord> added = store.findImage(key))
            (void)store.deleteImage(added->MMId);
        return tw::Status::error(e);
    }
    qint32 oldKey = 0;
    // The old record is removed only when the old value names a key that differs from the new one.
    if (parseImageValue(oldValue).keyNumber(&oldKey) && oldKey != key)
        if (const std::optional<tw::supstore::MMRecord> old = store.findImage(oldKey))
            (void)store.deleteImage(old->MMId);
    return value;
}

// --- Zoom and drawing ---------------------------------------------------------------

int zoomInStep(int zoom)
{
    // 125 becomes 135, which rounds to 14 tenths, giving 140; 100 gives 110.
    return tenthsRoundedEven(zoom + 10) * 10;
}

int zoomOutStep(int zoom)
{
    // Zoom never goes below 20 this way: 25 becomes 15, which rounds to 2 tenths, giving 20.
    if (zoom <= 20)
        return zoom;
    return tenthsRoundedEven(zoom - 10) * 10;
}

int fitZoom(QSize box, QSize picture)
{
    if (picture.width() <= 0 || picture.height() <= 0 || box.width() <= 0 || box.height() <= 0)
        return 100;
    // A box of 800 x 600 and a picture of 1600 x 900 give 50 and 66, so 50. A result of 0 (a
    // picture over 100 times the box) falls back to 100.
    const qint64 zx = qint64(100) * box.width() / picture.width();
    const qint64 zy = qint64(100) * box.height() / picture.height();
    const qint64 z = std::min(zx, zy);
    return z > 0 ? int(std::min<qint64>(z, 100000)) : 100;
}

int toPicturePixel(double position, int zoom, int limit)
{
    if (zoom <= 0)
        return 0;
    // Screen position back to picture pixels: 151 at zoom 50 gives 302, clamped to 0..limit.
    const double p = std::nearbyint(position / zoom * 100.0);
    return int(std::clamp(p, 0.0, double(std::max(0, limit))));
}

int toScreenPixel(int coordinate, int zoom, int scroll)
{
    // Inverse of toPicturePixel, shifted by the scroll offset.
    return int(std::nearbyint(double(coordinate) * zoom / 100.0)) - scroll;
}

int areaOutlineWidth(int zoom)
{
    // Outlines get thicker as zoom falls, so they stay visible on a picture that is drawn small.
    if (zoom < 50)
        return 5;
    if (zoom < 100)
        return 4;
    if (zoom < 200)
        return 2;
    return 1;
}

int selectionFrameWidth(int zoom)
{
    if (zoom < 60)
        return 8;
    if (zoom < 100)
        return 6;
    return 3;
}

AreaRect orderedRect(const AreaRect& r)
{
    return { std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
        std::max(r.top, r.bottom) };
}

void drawAreaOutlines(QPainter& painter, const QList<AreaRect>& areas, int zoom)
{
    if (areas.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // XOR with white inverts the pixels under the outline, so it shows on any colours. Drawing the
    // same outlines again restores them. Antialiasing is off so every pixel is inverted exactly
    // once.
    painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    QPen pen(Qt::white);
    pen.setWidth(areaOutlineWidth(zoom));
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const AreaRect& a : areas) {
        const AreaRect r = orderedRect(a);
        // QRect built from two points includes both corners.
        painter.drawRect(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)));
    }
    painter.restore();
}

void drawSelectionFrame(QPainter& painter, const AreaRect& selection, int zoom)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(QColor(255, 0, 0));
    pen.setWidth(selectionFrameWidth(zoom));
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const AreaRect r = orderedRect(selection);
    painter.drawRect(QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)));
    painter.restore();
}

QImage pictureWithAreas(const QImage& picture, const QList<AreaRect>& areas)
{
    // Draws on a converted copy; the caller's picture is left unchanged.
    QImage out = picture.convertToFormat(QImage::Format_RGB32);
    if (out.isNull())
        return out;
    QPainter p(&out);
    drawAreaOutlines(p, areas, 100);
    p.end();
    return out;
}

QImage GetBitmapArea(const QImage& picture, const AreaRect& area)
{
    const AreaRect r = orderedRect(area);
    // The copy spans right - left by bottom - top pixels. An area with no pixels gives a null
    // image.
    if (r.pixels() == 0)
        return {};
    return picture.copy(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

QImage areaThumbnail(const QImage& picture, const AreaRect& area, int limit)
{
    const QImage part = GetBitmapArea(picture, area);
    if (part.isNull())
        return {};
    int w = part.width();
    int h = part.height();
    // The longer side is brought down to limit, keeping the aspect ratio: 400 x 200 with limit 100
    // becomes 200 x 100, then 100 x 50. The image returned is one pixel larger in each direction.
    if (limit > 0) {
        if (h > limit) {
            w = int(std::nearbyint(double(limit) * w / h));
            h = limit;
        }
        if (w > limit) {
            h = int(std::nearbyint(double(limit) * h / w));
            w = limit;
        }
    }
    return part.scaled(std::max(1, w) + 1, std::max(1, h) + 1, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

tw::Result<QImage> GetBitmap(const tw::supstore::SupStore& store, const QString& marker, const QStringList& lines,
    int limit, const ImageLimits& limits)
{
    // The first line holds the image value; the lines after it describe the areas.
    const LoadedPicture loaded = loadPicture(store, lines.value(0), limits);
    if (loaded.state != LoadedPicture::Shown)
        return tw::Status::error(loaded.error.isEmpty() ? QString::fromLatin1(kGraphicNotFound) : loaded.error);
    const int line = GetLineNo(marker, lines);
    AreaRect area;
    // Fails when the marker's line is not found after the first line or its rectangle cannot be
    // read.
    if (line < 1 || !GetRectangle(lines.at(line), &area))
        return tw::Status::error(marker + QStringLiteral("\r\n Not found!"));
    return areaThumbnail(loaded.picture, area, limit);
}

tw::Result<int> PackMMTable(const tw::store::Project& project, tw::Progress& progress)
{
    DocumentCell cell;
    cell.archivePath = project.archivePath();
    // Checks editing against the archive alone, with an empty access context.
    if (tw::Status s = canEdit(cell, AccessContext {}); !s)
        return s;
    tw::dbf::DbfTable* table = project.table();
    tw::supstore::SupStore* store = project.supStore();
    if (!table || !store || !store->isOpen())
        return tw::Status::error(Texts::tr("The project has no supplementary store for pictures."));
    QList<int> fields;
    for (const QString& name : project.imageVariables())
        if (const int f = table->fieldIndex(name); f >= 0)
            fields.append(f);
    QSet<qint32> keys;
    const int n = table->recordCount();
    progress.start(Texts::tr("Looking for the pictures in use"), n);
    // Records are numbered 1..n. Stopping here returns before anything has been deleted.
    for (int rec = 1; rec <= n; ++rec) {
        if (!progress.update(rec)) {
            progress.end();
            return tw::Status::error(Texts::tr("Stopped: no picture was removed."));
        }
        for (int f : fields) {
            tw::dbf::Error err;
            const QByteArray value = table->memo(rec, f, &err);
            if (!err.ok()) {
                // An unreadable value may name a picture: keep every picture rather than lose one.
                progress.end();
                return tw::Status::error(
                    Texts::tr("Case %1 cannot be read, so no picture was removed: %2").arg(rec).arg(err.message));
            }
            qint32 key = 0;
            if (parseImageValue(QString::fromLatin1(value)).keyNumber(&key))
                keys.insert(key);
        }
    }
    progress.end();
    tw::supstore::Status st;
    // The store keeps only records whose key some case names, and the number removed is returned.
    const std::optional<int> removed = store->removeImagesExcept(keys, &st);
    if (!removed)
        return tw::Status::error(st.error);
    return *removed;
}

} // namespace tw::coding
