// The picture decoders of documents, archives and the store: any bytes give a picture or a
// message, never a crash or an abort, also without a window system (drawings are refused
// before a decoder that would need fonts sees them).
#include "coding/ImageDocument.h"
#include "platform/picture/RasterPicture.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    tw::coding::ImageLimits limits;
    limits.megapixels = 4;
    (void)tw::picture::decodeRaster(bytes, limits.maxPixels());
    (void)tw::coding::decodePicture(bytes, tw::coding::MMBitmap, limits);
    (void)tw::coding::declaredPictureSize(bytes, tw::coding::MMJpeg);
    (void)tw::coding::readPng(bytes, limits);
    return 0;
}
