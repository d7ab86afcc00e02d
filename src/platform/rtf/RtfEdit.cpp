/*
 * Edits RTF source bytes by splicing, so bytes the edit does not concern stay unchanged. Each edit
 * first runs detail::parse with ParseExtras to learn tag byte ranges, picture groups or the byte
 * offsets of watched model positions, and then copies the original source around them. Bookmark
 * tags carry names encoded in the document's code page with RTF escapes. insertBookmark reads its
 * own output back and returns an error unless the text and the new bookmark range match what was
 * asked.
 */
#include "platform/rtf/RtfEdit.h"

#include "platform/rtf/RtfParser.h"
#include "platform/text/CodePage.h"

#include <algorithm>

namespace tw::rtf {

QByteArray encodeBookmarkName(QStringView name, int codePage)
{
    // An unknown code page falls back to the default table.
    const auto* table = text::singleByteTable(codePage);
    if (!table)
        table = text::singleByteTable(text::kDefaultCodePage);
    QByteArray out;
    out.reserve(name.size() + 8);
    for (QChar ch : name) {
        const char16_t c = ch.unicode();
        if (c == u'{' || c == u'}' || c == u'\\') {
            out += '\\';
            out += char(c);
            continue;
        }
        int byte = -1;
        // ASCII passes through unchanged. Other characters are searched for in the upper half of
        // the table, and the first match wins.
        if (c < 0x80) {
            byte = c;
        } else {
            for (int b = 0x80; b < 256; ++b)
                if ((*table)[b] == c) {
                    byte = b;
                    break;
                }
        }
        if (byte >= 0 && byte != '\r' && byte != '\n') {
            out += char(byte);
        } else {
            out += "\\u" + QByteArray::number(c < 0x8000 ? int(c) : int(c) - 65536) + '?';
        }
    }
    return out;
}

QByteArray bookmarkStartTag(QStringView name, int codePage)
{
    return "{\\*\\bkmkstart " + encodeBookmarkName(name, codePage) + '}';
}

QByteArray bookmarkEndTag(QStringView name, int codePage)
{
    return "{\\*\\bkmkend " + encodeBookmarkName(name, codePage) + '}';
}

namespace {

// Copies the source without the given byte ranges (sorted, not overlapping).
QByteArray without(QByteArrayView src, QList<QPair<qsizetype, qsizetype>> ranges)
{
    // Sorting by start lets one pass copy the gaps between ranges. A range starting before the
    // copy point is skipped, and an end past the source is clamped. For example, "abcdef" without
    // (1,2) and (4,5) gives "acdf".
    std::sort(ranges.begin(), ranges.end());
    QByteArray out;
    out.reserve(src.size());
    qsizetype at = 0;
    for (const auto& r : ranges) {
        if (r.first < at)
            continue;
        out.append(src.sliced(at, r.first - at));
        at = std::min(r.second, src.size());
    }
    out.append(src.sliced(at));
    return out;
}

} // namespace

EditResult removeBookmark(QByteArrayView rtf, QStringView name)
{
    EditResult r;
    detail::ParseExtras x;
    ReadOptions o;
    o.mode = ReadMode::TextOnly;
    ReadResult parsed = detail::parse(rtf, o, &x);
    if (!parsed.ok()) {
        r.error = parsed.error;
        return r;
    }
    QList<QPair<qsizetype, qsizetype>> ranges;
    // Both start and end tags carrying the name are collected, so an ordinary pair counts as 2
    // changes.
    for (const detail::Tag& t : x.tags)
        if (t.name == name)
            ranges.append({ t.begin, t.end });
    if (ranges.isEmpty()) {
        r.error = QStringLiteral("bookmark not found: %1").arg(name);
        return r;
    }
    r.rtf = without(rtf, ranges);
    r.changes = int(ranges.size());
    return r;
}

EditResult removePictures(QByteArrayView rtf)
{
    EditResult r;
    detail::ParseExtras x;
    ReadResult parsed = detail::parse(rtf, ReadOptions {}, &x);
    if (!parsed.ok()) {
        r.error = parsed.error;
        return r;
    }
    r.rtf = without(rtf, x.pictureGroups);
    // The count is the number of pictures in the model, not the number of groups cut out.
    r.changes = int(parsed.document.pictures.size());
    return r;
}

EditResult insertBookmark(QByteArrayView rtf, QStringView name, qsizetype start, qsizetype end)
{
    EditResult r;
    if (name.isEmpty()) {
        r.error = QStringLiteral("a bookmark needs a name");
        return r;
    }
    if (start < 0 || end < start) {
        r.error = QStringLiteral("invalid bookmark range %1..%2").arg(start).arg(end);
        return r;
    }
    detail::ParseExtras x;
    x.watchStart = start;
    // An empty range sets no end watch, and both tags then go at the start offset.
    x.watchEnd = end > start ? end : -1;
    ReadResult parsed = detail::parse(rtf, ReadOptions {}, &x);
    if (!parsed.ok()) {
        r.error = parsed.error;
        return r;
    }
    // This check runs after parsing because only the parse gives the text length.
    if (end > parsed.document.text.size()) {
        r.error = QStringLiteral("bookmark range %1..%2 lies beyond the text (%3 characters)")
                      .arg(start)
                      .arg(end)
                      .arg(parsed.document.text.size());
        return r;
    }
    for (const detail::Tag& t : x.tags)
        if (t.name == name) {
            r.error = QStringLiteral("bookmark already present: %1").arg(name);
            return r;
        }
    const int cp = parsed.document.codePage;
    const qsizetype a = x.startOffset;
    const qsizetype b = end > start ? x.endOffset : a;
    if (a < 0 || b < a) {
        r.error = QStringLiteral("cannot place bookmark range %1..%2").arg(start).arg(end);
        return r;
    }
    r.rtf.reserve(rtf.size() + 2 * name.size() + 32);
    // The output is the source up to a, the start tag, the bytes from a to b, the end tag, and
    // then the rest of the source.
    r.rtf.append(rtf.sliced(0, a));
    r.rtf.append(bookmarkStartTag(name, cp));
    r.rtf.append(rtf.sliced(a, b - a));
    r.rtf.append(bookmarkEndTag(name, cp));
    r.rtf.append(rtf.sliced(b));
    // Check the result reads back as the same text with the new pair around the range; in
    // pathological sources (groups nested past the depth limit) the tags could be dropped or
    // shift the text, and a coding must never change a document.
    const ReadResult check = readRtf(r.rtf);
    const Bookmark* added = check.ok() ? check.document.findBookmark(name) : nullptr;
    // An empty range must read back with its end equal to its start.
    if (!added || check.document.text != parsed.document.text || added->start != start
        || added->end != (end > start ? end : start)) {
        // A fresh result is returned so that the spliced bytes are not handed back with the error.
        EditResult refused;
        refused.error = QStringLiteral("cannot place bookmark range %1..%2 in this document").arg(start).arg(end);
        return refused;
    }
    r.changes = 2;
    return r;
}

} // namespace tw::rtf
