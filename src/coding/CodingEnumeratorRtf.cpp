#include "coding/CodingEnumerator.h"

#include "platform/rtf/RtfReader.h"

namespace tw::coding {

DocumentCodings enumerateTextCodings(const QByteArray& rtf, const AccessContext& access,
                                     const Codebook* virtualGroups)
{
    if (!mayHoldCodings(rtf))
        return {};
    const tw::rtf::ReadResult r = tw::rtf::readRtfText(rtf);
    if (!r.ok()) {
        DocumentCodings out;
        out.error = r.error;
        return out;
    }
    QList<BookmarkSpan> spans;
    for (const tw::rtf::Bookmark& b : r.document.bookmarks) {
        BookmarkSpan s;
        s.name = b.name;
        s.start = int(b.start);
        s.end = int(b.end);
        s.text = r.document.text.mid(b.start, b.end - b.start);
        spans.append(s);
    }
    return codingsFromBookmarks(spans, access, virtualGroups);
}

} // namespace tw::coding
