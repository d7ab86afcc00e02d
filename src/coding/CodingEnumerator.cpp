#include "coding/CodingEnumerator.h"

#include "coding/AreaGeometry.h"
#include "coding/Codebook.h"

#include <QHash>

namespace tw::coding {

namespace {

// Steps 3 and 4 of every reader: visibility, virtual groups, parsing.
void collect(const QStringList& names, const AccessContext& access, const Codebook* virtualGroups,
    const std::function<void(const QString& marker, Coding& coding)>& fill, DocumentCodings& out)
{
    QStringList visible = names;
    CheckCodeListAccess(visible, access.rights, access.coder);
    QStringList reported = visible;
    if (virtualGroups)
        virtualGroups->GetVirtualCodes(reported);
    for (int i = 0; i < visible.size(); ++i) {
        Coding c;
        c.marker = visible.at(i);
        c.reported = reported.at(i);
        c.info = GetCodeInfo(c.reported);
        if (!c.info.error.isEmpty())
            out.messages.append(c.info.error);
        fill(c.marker, c);
        out.codings.append(c);
    }
}

} // namespace

bool mayHoldCodings(QByteArrayView storedText)
{
    return storedText.contains(QByteArrayView("bkmkstart"));
}

DocumentCodings codingsFromBookmarks(
    const QList<BookmarkSpan>& bookmarks, const AccessContext& access, const Codebook* virtualGroups)
{
    DocumentCodings out;
    out.loaded = true;
    QStringList names;
    QHash<QString, int> byName;
    for (int i = 0; i < bookmarks.size(); ++i) {
        if (byName.contains(bookmarks[i].name))
            continue;
        byName.insert(bookmarks[i].name, i);
        names.append(bookmarks[i].name);
    }
    collect(
        names, access, virtualGroups,
        [&](const QString& marker, Coding& c) {
            const BookmarkSpan& b = bookmarks[byName.value(marker)];
            c.start = b.start;
            c.end = b.end;
            c.text = b.text;
        },
        out);
    return out;
}

void GBookmarkGetList(QStringList& lines)
{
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
    if (mmInfo.isEmpty())
        return out;
    out.loaded = true;
    QStringList lines = mmInfo.split(u'\n');
    for (QString& l : lines)
        if (l.endsWith(u'\r'))
            l.chop(1);
    const QStringList header = lines.value(0).split(u'\t');
    out.imageWidth = header.value(1).trimmed().toInt();
    out.imageHeight = header.value(2).trimmed().toInt();

    // Rectangle of the first area line of each marker name.
    QHash<QString, Coding> areas;
    for (int i = 1; i < lines.size(); ++i) {
        Coding a;
        if (parseAreaLine(lines[i], a) && !areas.contains(a.marker))
            areas.insert(a.marker, a);
    }
    QStringList names = lines;
    GBookmarkGetList(names);
    collect(
        names, access, virtualGroups,
        [&](const QString& marker, Coding& c) {
            const auto it = areas.constFind(marker);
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
