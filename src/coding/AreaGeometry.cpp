/*
 * Provides rectangle relations, union area and the parsing of area lines for coded picture
 * regions. Relations treat borders as inside, while pixels() and unionPixels count half-open
 * spans. unionPixels sweeps x over sorted edge events and keeps the covered y length in CoverTree,
 * a segment tree over the distinct y edges. GetTotalArea and GetCodePixels feed it the rectangles
 * of matching area lines, which parseAreaRect reads.
 */
#include "coding/AreaGeometry.h"

#include "coding/CodingEnumerator.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace tw::coding {

namespace {

bool inside(int x, int y, const AreaRect& r)
{
    return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

bool anyCornerInside(const AreaRect& a, const AreaRect& b)
{
    return inside(a.left, a.top, b) || inside(a.right, a.top, b) || inside(a.left, a.bottom, b)
        || inside(a.right, a.bottom, b);
}

AreaRect normalised(const AreaRect& r)
{
    return { std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
        std::max(r.top, r.bottom) };
}

// Segment tree over the elementary y intervals [ys[i], ys[i+1]): cover counts and the
// covered length of each node. Intervals are given as indexes into ys.
class CoverTree {
public:
    // Nodes are stored heap-style from index 1, so four times the edge count is enough room. The
    // root covers ys indexes [0, last), one slot per gap between neighbouring edges.
    explicit CoverTree(const std::vector<qint64>& ys)
        : m_ys(ys.data())
        , m_last(int(ys.size()) - 1)
        , m_count(4 * std::max<size_t>(ys.size(), 1), 0)
        , m_len(4 * std::max<size_t>(ys.size(), 1), 0)
    { }
    void add(int lo, int hi, int delta)
    {
        if (lo >= hi)
            return;
        m_lo = lo;
        m_hi = hi;
        m_delta = delta;
        update(1, 0, m_last);
    }
    qint64 covered() const { return m_len[1]; }

private:
    // Node covers the intervals [l, r) of ys indexes.
    void update(int node, int l, int r)
    {
        // A range that fully covers the node only changes its count. Children are visited only for
        // partial cover, and every node on the path recomputes its length on the way back.
        if (m_lo <= l && r <= m_hi) {
            m_count[node] += m_delta;
        } else {
            const int mid = (l + r) / 2;
            if (m_lo < mid)
                update(2 * node, l, mid);
            if (mid < m_hi)
                update(2 * node + 1, mid, r);
        }
        // A node covered at least once contributes its full span; otherwise a leaf contributes
        // nothing and an inner node contributes the sum of its children. Counts never go negative,
        // because each rectangle's -1 event comes at its right edge, after the +1 at its left, on
        // the same index range.
        if (m_count[node] > 0)
            m_len[node] = m_ys[r] - m_ys[l];
        else if (r - l == 1)
            m_len[node] = 0;
        else
            m_len[node] = m_len[2 * node] + m_len[2 * node + 1];
    }

    const qint64* m_ys;
    int m_last;
    std::vector<int> m_count;
    std::vector<qint64> m_len;
    int m_lo = 0, m_hi = 0, m_delta = 0;
};

std::vector<AreaRect> rectsContaining(const QString& filter, const QStringList& lines)
{
    std::vector<AreaRect> rects;
    for (int i = 1; i < lines.size(); ++i) {
        if (!lines.at(i).contains(filter))
            continue;
        AreaRect r;
        if (GetRectangle(lines.at(i), &r))
            rects.push_back(r);
    }
    return rects;
}

} // namespace

qint64 AreaRect::pixels() const
{
    // Width and height are taken in 64 bits so that extreme int corners cannot overflow.
    const qint64 w = qint64(right) - left;
    const qint64 h = qint64(bottom) - top;
    return w > 0 && h > 0 ? w * h : 0;
}

bool IsRectOverlap(const AreaRect& a, const AreaRect& b)
{
    return anyCornerInside(a, b) || anyCornerInside(b, a);
}

bool IsRectNear(const AreaRect& a, const AreaRect& b, int distance)
{
    const AreaRect grown { a.left - distance, a.top - distance, a.right + distance, a.bottom + distance };
    return IsRectOverlap(grown, b);
}

bool IsRectIncluded(const AreaRect& a, const AreaRect& b)
{
    return inside(a.left, a.top, b) && inside(a.right, a.bottom, b);
}

int PctRectOverlap(const AreaRect& a, const AreaRect& b)
{
    if (!IsRectOverlap(a, b))
        return 0;
    const qint64 pa = a.pixels();
    const qint64 pb = b.pixels();
    // A rectangle without area shares nothing (the quotient would be undefined).
    if (pa == 0 || pb == 0)
        return 0;
    // The shared area is found by inclusion-exclusion over the union. For {0,0,10,10} and
    // {5,0,15,10} it is 100 + 100 - 150 = 50, giving 50 percent. The smaller of the two
    // percentages is the share of the larger rectangle.
    const qint64 shared = pa + pb - unionPixels({ a, b });
    const double pct = std::min(100.0 * double(shared) / double(pa), 100.0 * double(shared) / double(pb));
    return int(std::nearbyint(pct));
}

qint64 unionPixels(const std::vector<AreaRect>& input)
{
    struct Event {
        qint64 x;
        int delta;
        int lo, hi; // indexes of the top and bottom edges in ys
    };
    std::vector<AreaRect> rects;
    std::vector<qint64> ys;
    rects.reserve(input.size());
    ys.reserve(input.size() * 2);
    for (const AreaRect& raw : input) {
        const AreaRect r = normalised(raw);
        // Each rectangle is normalised first and empty ones are dropped, so every kept one has
        // left < right and top < bottom.
        if (r.pixels() == 0)
            continue;
        rects.push_back(r);
        ys.push_back(r.top);
        ys.push_back(r.bottom);
    }
    if (rects.empty())
        return 0;
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    const auto index = [&](qint64 y) { return int(std::lower_bound(ys.begin(), ys.end(), y) - ys.begin()); };
    std::vector<Event> events;
    events.reserve(rects.size() * 2);
    for (const AreaRect& r : rects) {
        const int lo = index(r.top), hi = index(r.bottom);
        events.push_back({ r.left, 1, lo, hi });
        events.push_back({ r.right, -1, lo, hi });
    }
    // Events at the same x may come in any order: the slab between them has zero width, so it adds
    // nothing to the total.
    std::sort(events.begin(), events.end(), [](const Event& l, const Event& r) { return l.x < r.x; });
    CoverTree tree(ys);
    qint64 total = 0;
    qint64 lastX = events.front().x;
    for (const Event& e : events) {
        // Coverage from the previous event to this one is added before the event is applied. For
        // {0,0,20,10} and {10,0,30,10}, the slabs 0-10, 10-20 and 20-30 each add 10 x 10, giving
        // 300.
        total += tree.covered() * (e.x - lastX);
        lastX = e.x;
        tree.add(e.lo, e.hi, e.delta);
    }
    return total;
}

bool parseAreaRect(QStringView line, AreaRect* rect, qsizetype* markerAt)
{
    // "[" l "," t "," r "," b "] " marker; blanks around a number are allowed.
    if (!line.startsWith(u'['))
        return false;
    qsizetype i = 1;
    const qsizetype n = line.size();
    int v[4];
    for (int k = 0; k < 4; ++k) {
        while (i < n && line[i].isSpace())
            ++i;
        bool negative = false;
        if (i < n && (line[i] == u'-' || line[i] == u'+'))
            negative = line[i++] == u'-';
        const qsizetype digits = i;
        qint64 value = 0;
        while (i < n && line[i] >= u'0' && line[i] <= u'9') {
            value = value * 10 + (line[i].unicode() - u'0');
            // Allowing one past INT_MAX lets INT_MIN be read before the sign is applied. The range
            // check below then rejects positive values above INT_MAX.
            if (value > qint64(INT_MAX) + 1)
                return false;
            ++i;
        }
        if (i == digits)
            return false;
        value = negative ? -value : value;
        if (value > INT_MAX || value < INT_MIN)
            return false;
        v[k] = int(value);
        while (i < n && line[i].isSpace())
            ++i;
        const char16_t expected = k < 3 ? u',' : u']';
        if (i >= n || line[i] != expected)
            return false;
        ++i;
    }
    // A single space must follow "]". For "[20,10,120,40] X" the marker starts at index 15.
    if (i >= n || line[i] != u' ')
        return false;
    if (rect)
        *rect = { v[0], v[1], v[2], v[3] };
    if (markerAt)
        *markerAt = i + 1;
    return true;
}

bool GetRectangle(const QString& line, AreaRect* rect)
{
    return parseAreaRect(line, rect, nullptr);
}

double GetTotalArea(const QString& filter, const QStringList& lines)
{
    return double(unionPixels(rectsContaining(filter, lines))) / 1000.0;
}

double GetCodePixels(const QString& codeOrMarker, const QStringList& lines)
{
    // A bare code such as "Shop" becomes "] Shop:", which matches "] Shop:" lines but not "]
    // Shopping:". Text already holding ":" is used as a substring as given.
    const QString filter = codeOrMarker.contains(u':') ? codeOrMarker : QStringLiteral("] ") + codeOrMarker + u':';
    return GetTotalArea(filter, lines);
}

AreaRect GetCodeRect(const QString& text, const QStringList& lines)
{
    for (int i = 1; i < lines.size(); ++i) {
        AreaRect r;
        if (lines.at(i).contains(text) && GetRectangle(lines.at(i), &r))
            return r;
    }
    return {};
}

int GetLineNo(const QString& text, const QStringList& lines)
{
    for (int i = 0; i < lines.size(); ++i)
        if (lines.at(i).contains(text))
            return i;
    return -1;
}

QStringList mmInfoLines(const QString& mmInfo)
{
    // A text ending in a line break yields a trailing empty line, which addAreaCoding keeps last.
    QStringList lines = mmInfo.split(u'\n');
    for (QString& l : lines)
        if (l.endsWith(u'\r'))
            l.chop(1);
    return lines;
}

} // namespace tw::coding
