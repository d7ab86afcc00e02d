/*
 * Reads RTF text documents for their codings using the rich-text reader in bookmark-text mode.
 * Each of the three readers first runs the cheap `mayHoldCodings` test. They differ in what they
 * keep: full Coding lists, a stop at the first visible bookmark, or a callback per visible coding.
 * A build without the RTF engine reports an error or returns nothing.
 */
#include "coding/CodingEnumerator.h"

#ifdef TW_CODING_HAS_RTF
#include "platform/rtf/RtfReader.h"
#endif

namespace tw::coding {

DocumentCodings enumerateTextCodings(QByteArrayView rtf, const AccessContext& access, const Codebook* virtualGroups)
{
    // A document that fails the pre-check returns a default result: not loaded, no error, no
    // codings.
    if (!mayHoldCodings(rtf))
        return {};
#ifdef TW_CODING_HAS_RTF
    // Only the coded parts of the text are needed.
    tw::rtf::ReadOptions o;
    o.mode = tw::rtf::ReadMode::BookmarkText;
    const tw::rtf::ReadResult r = tw::rtf::readRtf(rtf, o);
    if (!r.ok()) {
        DocumentCodings out;
        out.error = r.error;
        return out;
    }
    QList<BookmarkSpan> spans;
    spans.reserve(r.document.bookmarks.size());
    for (const tw::rtf::Bookmark& b : r.document.bookmarks) {
        BookmarkSpan s;
        s.name = b.name;
        s.start = int(b.start);
        s.end = int(b.end);
        // The bookmark's text is cut at `textOffset` with the length of its character range end -
        // start.
        s.text = r.document.text.mid(b.textOffset, b.end - b.start);
        spans.append(std::move(s));
    }
    DocumentCodings out = codingsFromBookmarks(spans, access, virtualGroups);
    out.textLength = r.textLength;
    return out;
#else
    (void)access;
    (void)virtualGroups;
    DocumentCodings out;
    out.error = QStringLiteral("text documents cannot be read: the rich-text engine is not part of this build");
    return out;
#endif
}

bool holdsVisibleTextCoding(QByteArrayView rtf, const AccessContext& access)
{
    if (!mayHoldCodings(rtf))
        return false;
#ifdef TW_CODING_HAS_RTF
    const CodingAccessRule rule(access.rights, access.coder);
    bool found = false;
    tw::rtf::ReadOptions o;
    o.mode = tw::rtf::ReadMode::BookmarkText;
    // The callback records whether this bookmark is visible and returns that value, so reading
    // stops at the first visible bookmark. If no bookmark is visible, `found` stays false.
    o.stopAtBookmark = [&](const QString& name) { return found = rule.visible(name); };
    (void)tw::rtf::readRtf(rtf, o);
    return found;
#else
    (void)access;
    return false;
#endif
}

int visitTextCodings(QByteArrayView rtf, const AccessContext& access,
    const std::function<void(const CodingText&)>& visit, QString* error)
{
    if (!mayHoldCodings(rtf))
        return 0;
#ifdef TW_CODING_HAS_RTF
    tw::rtf::ReadOptions o;
    o.mode = tw::rtf::ReadMode::BookmarkText;
    const tw::rtf::ReadResult r = tw::rtf::readRtf(rtf, o);
    if (!r.ok()) {
        if (error)
            *error = r.error;
        return 0;
    }
    // The reader lists each bookmark name once (the first pair wins), as
    // codingsFromBookmarks would keep them.
    const CodingAccessRule rule(access.rights, access.coder);
    int visited = 0;
    for (const tw::rtf::Bookmark& b : r.document.bookmarks) {
        if (!rule.visible(b.name))
            continue;
        visit(CodingText {
            b.name, int(b.start), int(b.end), QStringView(r.document.text).mid(b.textOffset, b.end - b.start) });
        ++visited;
    }
    return visited;
#else
    (void)access;
    (void)visit;
    if (error)
        *error = QStringLiteral("text documents cannot be read: the rich-text engine is not part of this build");
    return 0;
#endif
}

} // namespace tw::coding
