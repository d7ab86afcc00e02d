/*
 * Lists the codings stored in one document. A text document's bookmark spans and an image's MMInfo
 * area lines both become lists of marker names. Both paths then pass through `collect`, which
 * drops names the reader may not see, maps names to their virtual groups when a codebook is given,
 * and parses each name into a Coding. Through the `fill` callback, each caller adds its own
 * position data: a character range and text for bookmarks, a rectangle for image areas.
 */
#include "coding/CodingEnumerator.h"

#include "coding/AreaGeometry.h"
#include "coding/Codebook.h"

#include "platform/text/StringHash.h"

#include <QHash>

#include <unordered_map>
#include <vector>

namespace tw::coding {

namespace {

// Steps 3 and 4 of every reader: visibility, virtual groups, parsing. `fill` gets the index
// of the name in `names`.
void collect(const QStringList& names, const AccessContext& access, const Codebook* virtualGroups,
    const std::function<void(qsizetype index, Coding& coding)>& fill, DocumentCodings& out)
{
    // Hidden names are dropped first, and `from` keeps each survivor's position in `names`. For
    // example, names [X, Y, Z] with Y hidden gives visible [X, Z] and from [0, 2], so fill(2, …)
    // reaches the source data of Z.
    const CodingAccessRule rule(access.rights, access.coder);
    QStringList visible;
    std::vector<qsizetype> from; // index in `names` of each visible name
    visible.reserve(names.size());
    from.reserve(size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i)
        if (rule.visible(names[i])) {
            visible.append(names[i]);
            from.push_back(i);
        }
    // GetVirtualCodes rewrites a copy, so `marker` keeps the stored name while `reported`, and the
    // CodeInfo parsed from it, may carry the group name instead.
    QStringList reported = visible;
    if (virtualGroups)
        virtualGroups->GetVirtualCodes(reported);
    out.codings.reserve(out.codings.size() + visible.size());
    for (qsizetype i = 0; i < visible.size(); ++i) {
        Coding c;
        c.marker = visible.at(i);
        c.reported = reported.at(i);
        c.info = GetCodeInfo(c.reported);
        // A marker that does not parse still yields a Coding; its parse error is also gathered in
        // `messages`.
        if (!c.info.error.isEmpty())
            out.messages.append(c.info.error);
        fill(from[size_t(i)], c);
        out.codings.append(std::move(c));
    }
}

} // namespace

bool mayHoldCodings(QByteArrayView storedText)
{
    // A raw byte search with no RTF parsing. A document whose bytes lack this control word cannot
    // hold a bookmark and is skipped.
    return storedText.contains(QByteArrayView("bkmkstart"));
}

DocumentCodings codingsFromBookmarks(
    const QList<BookmarkSpan>& bookmarks, const AccessContext& access, const Codebook* virtualGroups)
{
    DocumentCodings out;
    out.loaded = true;
    // One coding per name, the first bookmark of a name winning. Documents hold few
    // bookmarks, so they are compared directly; a long list is indexed.
    QStringList names;
    std::vector<int> first; // index in `bookmarks` of each name
    names.reserve(bookmarks.size());
    first.reserve(size_t(bookmarks.size()));
    // For short lists, a linear `contains` over the names kept so far is used. Longer lists go
    // through `byName`, which is left empty and unused otherwise.
    constexpr qsizetype kCompareUpTo = 24;
    std::unordered_map<QString, int, tw::text::StringHash> byName;
    for (int i = 0; i < bookmarks.size(); ++i) {
        const QString& name = bookmarks[i].name;
        bool seen = false;
        if (bookmarks.size() <= kCompareUpTo)
            seen = names.contains(name);
        else
            seen = !byName.emplace(name, i).second;
        if (seen)
            continue;
        names.append(name);
        first.push_back(i);
    }
    collect(
        names, access, virtualGroups,
        [&](qsizetype index, Coding& c) {
            // `first` maps a position in `names` back to the bookmark that introduced it. For
            // bookmarks "A", "B", "A", names is [A, B] and first is [0, 1].
            const BookmarkSpan& b = bookmarks[first[size_t(index)]];
            c.start = b.start;
            c.end = b.end;
            c.text = b.text;
        },
        out);
    return out;
}

void GBookmarkGetList(QStringList& lines)
{
    // The loop walks from the end so that removeAt never shifts a line that is still to be
    // visited. The surviving lines keep their order.
    for (int i = int(lines.size()) - 1; i >= 0; --i) {
        const QString& line = lines.at(i);
        const int close = line.indexOf(QLatin1String("] "));
        if (!line.startsWith(u'[') || close < 0)
            lines.removeAt(i);
        else
            lines[i] = line.mid(close + 2);
    }
}

QString ReadAreas(const QString& documentValue, const MmInfoLookup& mmInfoByKey)
{
    // Only the first TAB field counts, trimmed. An empty key or an unset lookup returns an empty
    // string instead of calling the lookup.
    const QString key = documentValue.section(u'\t', 0, 0).trimmed();
    if (key.isEmpty() || !mmInfoByKey)
        return QString();
    return mmInfoByKey(key);
}

bool parseAreaLine(const QString& line, Coding& area)
{
    AreaRect r;
    qsizetype markerAt = 0;
    if (!parseAreaRect(line, &r, &markerAt))
        return false;
    area.image = true;
    area.left = r.left;
    area.top = r.top;
    area.right = r.right;
    area.bottom = r.bottom;
    area.marker = line.mid(markerAt);
    return true;
}

DocumentCodings enumerateImageCodings(const QString& mmInfo, const AccessContext& access, const Codebook* virtualGroups)
{
    DocumentCodings out;
    // With no MMInfo the result stays unloaded and empty.
    if (mmInfo.isEmpty())
        return out;
    out.loaded = true;
    QStringList lines = mmInfo.split(u'\n');
    // CRLF line ends are reduced to LF so the marker names taken from each line carry no trailing
    // '\r'.
    for (QString& l : lines)
        if (l.endsWith(u'\r'))
            l.chop(1);
    const QStringList header = lines.value(0).split(u'\t');
    // A header with missing fields gives an empty value, which toInt turns into 0.
    out.imageWidth = header.value(1).trimmed().toInt();
    out.imageHeight = header.value(2).trimmed().toInt();

    // Rectangle of the first area line of each marker name.
    QHash<QString, Coding> areas;
    for (int i = 1; i < lines.size(); ++i) {
        Coding a;
        // Only the first area line of a marker name keeps its rectangle; later lines with the same
        // name are ignored.
        if (parseAreaLine(lines[i], a) && !areas.contains(a.marker))
            areas.insert(a.marker, a);
    }
    QStringList names = lines;
    // The header line does not start with '[', so GBookmarkGetList removes it along with any other
    // non-area line.
    GBookmarkGetList(names);
    collect(
        names, access, virtualGroups,
        [&](qsizetype index, Coding& c) {
            const auto it = areas.constFind(names[index]);
            // A name with no parsed rectangle is still an image coding, left with the zero
            // rectangle.
            if (it == areas.constEnd()) {
                c.image = true;
                return;
            }
            c.image = true;
            c.left = it->left;
            c.top = it->top;
            c.right = it->right;
            c.bottom = it->bottom;
        },
        out);
    return out;
}

} // namespace tw::coding
