#pragma once

#include "coding/AreaGeometry.h"
#include "coding/CodingOps.h"
#include "platform/text/Progress.h"
#include "platform/text/Result.h"

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

class QPainter;

namespace tw::store {
class Project;
}
namespace tw::supstore {
class SupStore;
}

// Image documents: the picture of an image variable, kept in the supplementary store's MM
// table, and what the image viewer and `twv image` do with it besides the area geometry.
//
// An image document's value is "key TAB width TAB height"; the MM record with that
// MMRandomKey holds the picture (MMContent, by MMType) and MMInfo: the same header line,
// then one area line per coding.
//
//   LoadedPicture p = loadPicture(*project.supStore(), "1860841904\t160\t120", limits);
//   p.state == LoadedPicture::Shown;  p.picture.format() == QImage::Format_RGB888
//   p.lines == {"1860841904\t160\t120", "[10,50,70,95] Neighbours:45334&Ann%...\u00A6", ...}
//
// Pictures come from outside, so nothing is decoded before its declared size is checked
// against the program's limit, and the decoder's allocations are capped as well:
//
//   decodePicture(pngDeclaring100000x100000, MMPngBitmap, {})
//     -> error "The picture is too large to show: 100000 x 100000 pixels (the limit is 100 megapixels)."
namespace tw::coding {

// MMType values.
enum MMType : int {
    MMBitmap = 0, // Windows bitmap
    MMJpeg = 1,
    MMGif = 2,
    MMPngBitmap = 3, // a PNG file converted to a Windows bitmap at import
};

inline constexpr int kDefaultImageLimitMegapixels = 100;

// The most a picture may hold; a program setting ("Image size limit", in megapixels).
struct ImageLimits {
    int megapixels = kDefaultImageLimitMegapixels;
    qint64 maxPixels() const { return qint64(megapixels) * 1000000; }
    // What a decoder may allocate, in megabytes: four bytes a pixel and room for one copy.
    int allocationMB() const;
};

// The message of an image key that is not in the store.
inline constexpr char kGraphicNotFound[] = "LOADMM: Graphic not found!";
inline constexpr char kBufferGraphicNotFound[] = "LoadMMBuffer: Graphic not found!";

// An image document's value: key, width and height.
struct ImageValue {
    QString key; // the first TAB field as written
    int width = 0;
    int height = 0;
    // The key as MMRandomKey; false when it is no number.
    bool keyNumber(qint32* key) const;
};
ImageValue parseImageValue(const QString& value);
QString imageValueText(qint32 key, int width, int height);

// A size declared by a picture's header is accepted.
tw::Status checkPictureSize(QSize declared, const ImageLimits& limits);

// Decodes MMContent (0 and 3 a Windows bitmap, 1 JPEG, 2 GIF) by the format its bytes begin with
// into a 24-bit picture; drawings such as SVG are refused (RasterPicture.h). Checks the
// declared size before decoding and caps the decoder's allocations. A denominator of 2, 4 or 8
// decodes a JPEG at that fraction of its size (the decoder skips the detail: much faster).
tw::Result<QImage> decodePicture(const QByteArray& content, int mmType, const ImageLimits& limits, int denominator = 1);
// The size the picture's header declares (invalid when it cannot be read); nothing is decoded.
QSize declaredPictureSize(const QByteArray& content, int mmType);

// LoadMMFile without the window: the picture and the MMInfo lines of a document value.
struct LoadedPicture {
    enum State {
        Empty, // the value is empty: no picture, no lines
        NotFound, // no MM record has the key (kGraphicNotFound)
        Unreadable, // the record's picture cannot be shown (error says why); lines are kept
        Found, // the record is read, its picture not decoded yet (findPicture)
        Shown,
    };
    State state = Empty;
    QImage picture; // Format_RGB888
    int denominator = 1; // the picture is 1/denominator of the stored one (a preview)
    QStringList lines; // MMInfo lines
    qint32 key = 0;
    int mmType = 0;
    QByteArray content; // the stored picture (findPicture)
    QString error;
};
LoadedPicture loadPicture(const tw::supstore::SupStore& store, const QString& documentValue, const ImageLimits& limits);
// The two halves of loadPicture: the record and its lines, then the decode (Found -> Shown or
// Unreadable), at 1/denominator of the size for a quick first look at a small zoom.
LoadedPicture findPicture(const tw::supstore::SupStore& store, const QString& documentValue);
void decodeFound(LoadedPicture& found, const ImageLimits& limits, int denominator = 1);
// The denominator of a preview good enough for a zoom: the largest of 2, 4, 8 whose fraction
// still holds a pixel for every shown pixel; 1 (no preview) at 50% and above and for pictures
// other than JPEG.
int previewDenominator(int zoom, int mmType, const QByteArray& content);

// A picture file read for "Import...", stored as the viewer stores it: a path whose upper-cased
// text holds ".JP" is kept as JPEG bytes (1), ".GIF" as GIF bytes (2), ".PNG" is decoded with
// libpng into a Windows bitmap (3), anything else is read as a picture and stored as a Windows
// bitmap (0). Every kind is decoded once to learn and check its size.
struct ImportedPicture {
    int mmType = MMBitmap;
    QByteArray content;
    int width = 0;
    int height = 0;
};
tw::Result<ImportedPicture> importPicture(const QString& path, const ImageLimits& limits);
// The same from bytes already read (the path decides the kind).
tw::Result<ImportedPicture> importPictureBytes(const QString& path, const QByteArray& bytes, const ImageLimits& limits);

// A PNG decoded with libpng, its declared size checked against the limit before any row is
// read; 8 bits per channel RGB or RGBA (Format_RGB888 / Format_ARGB32).
tw::Result<QImage> readPng(const QByteArray& bytes, const ImageLimits& limits);
// A 24-bit Windows bitmap file of the picture.
QByteArray bitmapFileBytes(const QImage& picture);

// Import: a fresh MM record for the picture, the case's document value pointing at it, and the
// record of the picture it showed before removed. Refused as every edit is (canEdit).
// Returns the new document value "key TAB width TAB height".
tw::Result<QString> replacePicture(
    const DocumentCell& cell, tw::supstore::SupStore& store, const ImportedPicture& picture, const AccessContext& who);

// Zoom commands: "Zoom in" gives round((zoom + 10) / 10) x 10, "Zoom out" (only above 20)
// round((zoom - 10) / 10) x 10, halves to the even ten: 105 -> 120, 95 -> 100, 23 -> 10.
int zoomInStep(int zoom);
int zoomOutStep(int zoom);
// "Fit to window": the smaller of trunc(100 x box width / picture width) and trunc(100 x box
// height / picture height); 100 when that cannot be computed (no picture, no box).
int fitZoom(QSize box, QSize picture);
// A widget position (scroll included) in picture pixels: round(position / zoom x 100), clamped
// to 0..limit.
int toPicturePixel(double position, int zoom, int limit);
// A picture coordinate on screen: round(coordinate x zoom / 100) minus the scroll position.
int toScreenPixel(int coordinate, int zoom, int scroll);
// Line widths, in picture pixels, by zoom: the outline of a coded area and the selection frame.
int areaOutlineWidth(int zoom);
int selectionFrameWidth(int zoom);

// The rectangle with left <= right and top <= bottom.
AreaRect orderedRect(const AreaRect& r);

// Drawing in picture pixels onto a painter whose device is a 32-bit picture: the outlines of
// coded areas (white, exclusive-or, so they show on any colour) and the selection frame
// (red, no fill).
void drawAreaOutlines(QPainter& painter, const QList<AreaRect>& areas, int zoom);
void drawSelectionFrame(QPainter& painter, const AreaRect& selection, int zoom);
// The picture with the areas outlined as at 100%: what `twv image --areas` writes.
QImage pictureWithAreas(const QImage& picture, const QList<AreaRect>& areas);

// GetBitmapArea: the area copied at full size.
QImage GetBitmapArea(const QImage& picture, const AreaRect& area);
// GetBitmap's picture of an area: the area, scaled to fit `limit` when it is above 0 (first the
// height, then the width, each keeping the proportion), stretched into width + 1 by
// height + 1 pixels. Null when the area has no pixels.
QImage areaThumbnail(const QImage& picture, const AreaRect& area, int limit);
// GetBitmap: the image whose key is the first field of the first line is loaded, then the
// first area line holding `marker` gives the area.
tw::Result<QImage> GetBitmap(const tw::supstore::SupStore& store, const QString& marker, const QStringList& lines,
    int limit, const ImageLimits& limits);

// PackMMTable: removes every MM record whose key is not the first field of any image document
// value of any case (deleted cases count: their values still hold their images). Refused on a
// reader archive. Returns how many records were removed.
tw::Result<int> PackMMTable(const tw::store::Project& project, tw::Progress& progress);

} // namespace tw::coding
