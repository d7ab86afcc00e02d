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
    // The coded parts alone (as walks over codings read them) are the same bookmarks, with the
    // same texts, as the whole read finds.
    tw::rtf::ReadOptions coded;
    coded.mode = tw::rtf::ReadMode::BookmarkText;
    const tw::rtf::ReadResult sparse = tw::rtf::readRtf(bytes, coded);
    if (!sparse.ok() || sparse.textLength != d.text.size() || sparse.document.bookmarks.size() != d.bookmarks.size())
        std::abort();
    for (qsizetype i = 0; i < d.bookmarks.size(); ++i) {
        const tw::rtf::Bookmark& a = d.bookmarks[i];
        const tw::rtf::Bookmark& b = sparse.document.bookmarks[i];
        if (a.name != b.name || a.start != b.start || a.end != b.end || b.textOffset < 0
            || b.textOffset + (b.end - b.start) > sparse.document.text.size()
            || QStringView(sparse.document.text).mid(b.textOffset, b.end - b.start)
                != QStringView(d.text).mid(a.start, a.end - a.start))
            std::abort();
    }
    tw::rtf::removePictures(bytes);
    // Removing a bookmark keeps the text and every other bookmark, or is refused with no output.
    if (!d.bookmarks.isEmpty()) {
        const QString name = d.bookmarks.first().name;
        const tw::rtf::EditResult rem = tw::rtf::removeBookmark(bytes, name);
        if (rem.ok()) {
            const tw::rtf::Document after = tw::rtf::readRtfText(rem.rtf).document;
            if (after.text != fast.document.text)
                std::abort();
            for (const tw::rtf::Bookmark& b : after.bookmarks)
                if (b.name == name)
                    std::abort();
        } else if (!rem.rtf.isEmpty()) {
            std::abort();
        }
    }
    const qsizetype n = d.text.size();
    tw::rtf::EditResult ins = tw::rtf::insertBookmark(bytes, u"Z:1&f%k\u00A6", n / 3, n / 2);
    if (ins.ok()) {
        const tw::rtf::Document after = tw::rtf::readRtf(ins.rtf).document;
        if (after.text != d.text)
            std::abort();
        const tw::rtf::Bookmark* added = after.findBookmark(u"Z:1&f%k\u00A6");
        if (!added || added->start != n / 3)
            std::abort();
    } else if (!ins.rtf.isEmpty()) {
        std::abort();
    }
    return 0;
}
