// Feeds arbitrary bytes to the RTF reader (both modes) and the source edits.
#include "platform/rtf/RtfEdit.h"
#include "platform/rtf/RtfReader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const tw::rtf::ReadResult full = tw::rtf::readRtf(bytes);
    const tw::rtf::ReadResult fast = tw::rtf::readRtfText(bytes);
    if (full.ok() != fast.ok() || full.document.text != fast.document.text)
        std::abort(); // the two paths must agree on the text
    if (!full.ok())
        return 0;
    const tw::rtf::Document& d = full.document;
    for (const tw::rtf::Bookmark& b : d.bookmarks)
        if (b.start < 0 || b.end < b.start || b.end > d.text.size())
            std::abort();
    tw::rtf::removePictures(bytes);
    if (!d.bookmarks.isEmpty())
        tw::rtf::removeBookmark(bytes, d.bookmarks.first().name);
    const qsizetype n = d.text.size();
    tw::rtf::EditResult ins = tw::rtf::insertBookmark(bytes, u"Z:1&f%k\u00A6", n / 3, n / 2);
    if (ins.ok()) {
        const tw::rtf::Document after = tw::rtf::readRtf(ins.rtf).document;
        if (after.text != d.text)
            std::abort();
    }
    return 0;
}
