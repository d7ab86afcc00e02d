#include "coding/AreaGeometry.h"

#include "coding/CodingEnumerator.h"

#include <algorithm>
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
// covered length of each node.
class CoverTree {
public:
    explicit CoverTree(const std::vector<qint64>& ys)
        : m_ys(ys)
        , m_count(4 * std::max<size_t>(ys.size(), 1), 0)
        , m_len(4 * std::max<size_t>(ys.size(), 1), 0)
    { }
    void add(qint64 y1, qint64 y2, int delta)
    {
        const int lo = int(std::lower_bound(m_ys.begin(), m_ys.end(), y1) - m_ys.begin());
        const int hi = int(std::lower_bound(m_ys.begin(), m_ys.end(), y2) - m_ys.begin());
        if (lo < hi)
            update(1, 0, int(m_ys.size()) - 1, lo, hi, delta);
    }
    qint64 covered() const { return m_len[1]; }

private:
    // Node covers the intervals [l, r) of ys indices.
    void update(int node, int l, int r, int lo, int hi, int delta)
    {
        if (hi <= l || r <= lo)
            return;
        if (lo <= l && r <= hi) {
            m_count[node] += delta;
        } else {
            const int mid = (l + r) / 2;
            update(2 * node, l, mid, lo, hi, delta);
            update(2 * node + 1, mid, r, lo, hi, delta);
        }
        if (m_count[node] > 0)
            m_len[node] = m_ys[r] - m_ys[l];
        else if (r - l == 1)
            m_len[node] = 0;
        else
            m_len[node] = m_len[2 * node] + m_len[2 * node + 1];
    }

    const std::vector<qint64>& m_ys;
    std::vector<int> m_count;
    std::vector<qint64> m_len;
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
    const qint64 shared = pa + pb - unionPixels({ a, b });
    const double pct = std::min(100.0 * double(shared) / double(pa), 100.0 * double(shared) / double(pb));
    return int(std::nearbyint(pct));
}

qint64 unionPixels(const std::vector<AreaRect>& input)
{
    struct Event {
        qint64 x;
        int delta;
        qint64 y1, y2;
    };
    std::vector<Event> events;
    std::vector<qint64> ys;
    events.reserve(input.size() * 2);
    ys.reserve(input.size() * 2);
    for (const AreaRect& raw : input) {
        const AreaRect r = normalised(raw);
        if (r.pixels() == 0)
            continue;
        events.push_back({ r.left, 1, r.top, r.bottom });
        events.push_back({ r.right, -1, r.top, r.bottom });
        ys.push_back(r.top);
        ys.push_back(r.bottom);
    }
    if (events.empty())
        return 0;
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    std::sort(events.begin(), events.end(), [](const Event& l, const Event& r) { return l.x < r.x; });
    CoverTree tree(ys);
    qint64 total = 0;
    qint64 lastX = events.front().x;
    for (const Event& e : events) {
        total += tree.covered() * (e.x - lastX);
        lastX = e.x;
        tree.add(e.y1, e.y2, e.delta);
    }
    return total;
}

bool GetRectangle(const QString& line, AreaRect* rect)
{
    Coding area;
    if (!parseAreaLine(line, area))
        return false;
    *rect = { area.left, area.top, area.right, area.bottom };
    return true;
}

double GetTotalArea(const QString& filter, const QStringList& lines)
{
    return double(unionPixels(rectsContaining(filter, lines))) / 1000.0;
}

double GetCodePixels(const QString& codeOrMarker, const QStringList& lines)
{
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
    QStringList lines = mmInfo.split(u'\n');
    for (QString& l : lines)
        if (l.endsWith(u'\r'))
            l.chop(1);
    return lines;
}

} // namespace tw::coding
