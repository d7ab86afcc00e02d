#pragma once

#include "platform/text/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>

class QImageReader;

// Every picture that comes from a document, an archive or the store is decoded here, by the
// format its own bytes begin with and by that decoder alone. Only pixel formats are read:
// drawings (SVG, compressed SVG, PDF) are refused before any decoder sees them, because drawing
// their text needs the fonts of a window system that a command-line run does not have.
//
//   rasterFormat("\x89PNG\r\n\x1a\n...")  -> "png"
//   rasterFormat("<svg ...")              -> ""  (refused)
//   decodeRaster(svgBytes, 1e8)           -> error "The picture cannot be read: it is not a bitmap,
//                                            JPEG, GIF, PNG, TIFF, WebP or icon picture."
namespace tw::picture {

// The format named by the first bytes: "bmp", "jpeg", "gif", "png", "tiff", "webp" or "ico";
// empty for anything else.
QByteArray rasterFormat(QByteArrayView bytes);

// The message of a picture that is not one of those formats.
QString notRasterMessage();

// Points reader (already set on its device) at the bytes' own format and turns off every
// other decoder. False, the reader untouched, when the bytes are not a pixel picture.
bool lockReader(QImageReader& reader, QByteArrayView bytes);

// The picture decoded by its own format, its declared size checked against maxPixels before
// any pixel is decoded.
tw::Result<QImage> decodeRaster(const QByteArray& bytes, qint64 maxPixels);

} // namespace tw::picture
