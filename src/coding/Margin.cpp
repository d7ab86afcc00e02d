#include "coding/Margin.h"

#include "coding/CodeDisplay.h"
#include "coding/Codebook.h"
#include "coding/MarkerName.h"
#include "platform/rtf/RtfDisplay.h"
#include "platform/rtf/RtfDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <vector>

namespace tw::coding {

// --- Geometry -------------------------------------------------------------------

TextDocumentGeometry::TextDocumentGeometry(const QTextDocument* document, const tw::rtf::PositionMap* map)
    : m_doc(document)
    , m_map(map)
{ }

MarginLine TextDocumentGeometry::lineAt(qsizetype modelPos) const
{
    if (!m_doc)
        return {};
    const int docPos = m_map ? m_map->toDocument(modelPos) : int(modelPos);
    QTextBlock block = m_doc->findBlock(docPos);
    if (!block.isValid())
        block = m_doc->lastBlock();
    if (!block.isValid())
        return {};
    QAbstractTextDocumentLayout* layout = m_doc->documentLayout();
    const QRectF rect = layout->blockBoundingRect(block);
    MarginLine line { rect.top() + m_topOffset, rect.height() };
    if (const QTextLayout* tl = block.layout()) {
        const int inBlock = std::clamp(docPos - block.position(), 0, std::max(0, block.length() - 1));
        const QTextLine tline = tl->lineForTextPosition(inBlock);
        if (tline.isValid()) {
            line.top = rect.top() + tline.y() + m_topOffset;
            line.height = tline.height();
        }
    }
    return line;
}

FontLabelMetrics::FontLabelMetrics(const QFont& font)
    : m_font(font)
{ }

int FontLabelMetrics::height() const
{
    return QFontMetrics(m_font).boundingRect(QStringLiteral("jlqo")).height();
}

int FontLabelMetrics::width(const QString& text) const
{
    return QFontMetrics(m_font).horizontalAdvance(text);
}

int FontLabelMetrics::textHeight(const QString& text) const
{
    return text.isEmpty() ? height() : QFontMetrics(m_font).height();
}

// --- Entries --------------------------------------------------------------------

QString ApplyGroupName(const Codebook& codebook, const QString& marker)
{
    QStringList one { marker };
    codebook.GetVirtualCodes(one);
    return one.isEmpty() ? marker : one.first();
}

void placeEntry(LocationSet& e, const MarginGeometry& geometry, int labelHeight)
{
    const double z = geometry.zoom();
    const int scroll = geometry.scrollOffset();
    e.top = int(std::lround(e.startLine.top * z)) - scroll + 1;
    e.bottom = int(std::lround(e.endLine.top * z)) + int(std::lround(e.endLine.height * z)) - scroll - 1;
    // Integer division rounds toward zero, as the layout rule wants.
    e.labelTop = (e.top + e.bottom) / 2 - labelHeight / 2;
    e.x = kMarginFirstX;
}

void CollectLocations(const tw::rtf::Document& document, const MarginGeometry& geometry, const QStringList& allowed,
    const Codebook& codebook, bool byCoder, int labelHeight, QList<LocationSet>& entries)
{
    entries.clear();
    if (allowed.isEmpty())
        return;
    const QSet<QString> allowedSet(allowed.begin(), allowed.end());
    const bool grouping = !codebook.groupMap().isEmpty();
    const qsizetype textEnd = document.text.size();
    entries.reserve(std::min<qsizetype>(document.bookmarks.size(), allowed.size()));
    for (const tw::rtf::Bookmark& bm : document.bookmarks) {
        const QString& name = bm.name;
        if (!allowedSet.contains(name) && !(grouping && allowedSet.contains(ApplyGroupName(codebook, name))))
            continue;
        LocationSet e;
        e.marker = name;
        const qsizetype colon = name.indexOf(u':');
        e.code = colon < 0 ? name : name.left(colon);
        const qsizetype bar = name.indexOf(kCommentSeparator);
        e.hasComment = bar >= 0 && bar != name.size() - 1;
        e.startPosition = bm.start;
        e.startLine = geometry.lineAt(bm.start);
        e.colour = codebook.colourOf(byCoder ? coderField(name) : e.code);
        if (bm.closed) {
            e.endPosition = bm.end;
            e.endLine = geometry.lineAt(bm.end > bm.start ? bm.end - 1 : bm.start);
        } else {
            // No end tag: the coding runs to the end of the document.
            e.unterminated = true;
            e.endPosition = textEnd;
            e.endLine = geometry.lineAt(std::max<qsizetype>(bm.start, textEnd - 1));
        }
        placeEntry(e, geometry, labelHeight);
        entries.append(std::move(e));
    }
}

void assignColumns(QList<LocationSet>& entries, int labelHeight)
{
    // Each entry is compared with every earlier one in list order. Two indexes give the same
    // result without walking all of them: the earlier label tops by value, each with its
    // entries in list order, and the earlier brackets that still reach down to the entry's top
    // (over entries sorted by top, a bracket that ends above one entry's top ends above every
    // later top too, and leaves the index).
    const qsizetype n = entries.size();
    LocationSet* e = entries.data();
    const bool sorted
        = std::is_sorted(entries.cbegin(), entries.cend(), [](const auto& a, const auto& b) { return a.top < b.top; });
    std::map<int, std::vector<qsizetype>> byLabelTop;
    std::vector<qsizetype> reaching;
    if (n > 0) {
        byLabelTop[e[0].labelTop].push_back(0);
        reaching.push_back(0);
    }
    for (qsizetype i = 1; i < n; ++i) {
        // (a) Walking the earlier entries in order, each whose label top t has
        // t <= labelTop <= t + labelHeight moves the label down by the label height.
        int labelTop = e[i].labelTop;
        qsizetype from = 0;
        for (;;) {
            qsizetype next = i;
            for (auto it = byLabelTop.lower_bound(labelTop - labelHeight);
                 it != byLabelTop.end() && it->first <= labelTop; ++it) {
                const auto at = std::lower_bound(it->second.begin(), it->second.end(), from);
                if (at != it->second.end())
                    next = std::min(next, *at);
            }
            if (next >= i)
                break;
            labelTop += labelHeight;
            from = next + 1;
        }
        // (b) The column of every earlier bracket whose bottom is not above this top is taken.
        bool taken[kMarginSlots] = {};
        const int top = e[i].top;
        qsizetype kept = 0;
        for (const qsizetype j : reaching) {
            if (e[j].bottom >= top) {
                taken[std::clamp(e[j].x / kMarginColumnStep, 0, kMarginSlots - 1)] = true;
                reaching[size_t(kept++)] = j;
            } else if (!sorted) {
                reaching[size_t(kept++)] = j;
            }
        }
        reaching.resize(size_t(kept));
        int slot = 0;
        while (slot < kMarginSlots - 1 && taken[slot])
            ++slot;
        e[i].labelTop = labelTop;
        e[i].x = slot * kMarginColumnStep + kMarginFirstX;
        byLabelTop[labelTop].push_back(i);
        reaching.push_back(i);
    }
}

namespace {

int columnOf(int x)
{
    return std::clamp(x / kMarginColumnStep, 0, kMarginSlots - 1);
}

// The rightmost column holding a drawn bracket, for every pixel row from the highest bracket
// top to the lowest bottom: a label's band is then checked row by row. Brackets of one column
// below the last do not overlap (the column rule gives an overlapping coding another column),
// so filling costs at most one pass over the rows per column.
class BracketRows {
public:
    explicit BracketRows(const QList<LocationSet>& entries)
    {
        std::vector<std::pair<int, int>> spans[kMarginSlots];
        int first = std::numeric_limits<int>::max(), last = std::numeric_limits<int>::min();
        for (const LocationSet& e : entries) {
            if (e.hidden || e.bottom < e.top)
                continue;
            spans[columnOf(e.x)].emplace_back(e.top, e.bottom);
            first = std::min(first, e.top);
            last = std::max(last, e.bottom);
        }
        if (first > last)
            return;
        m_first = first;
        m_column.assign(size_t(last - first) + 1, -1);
        for (int c = 0; c < kMarginSlots; ++c) {
            std::vector<std::pair<int, int>>& s = spans[c];
            std::sort(s.begin(), s.end());
            int filled = std::numeric_limits<int>::min(); // rows up to here already hold c
            for (const auto& [top, bottom] : s) {
                for (int r = std::max(top, filled + 1); r <= bottom; ++r)
                    m_column[size_t(r - m_first)] = qint8(c);
                filled = std::max(filled, bottom);
            }
        }
    }

    // The rightmost column with a bracket on any row from y0 to y1, or -1.
    int rightmostIn(int y0, int y1) const
    {
        const int from = std::max(y0, m_first), to = std::min(y1, m_first + int(m_column.size()) - 1);
        int c = -1;
        for (int r = from; r <= to; ++r)
            c = std::max(c, int(m_column[size_t(r - m_first)]));
        return c;
    }

private:
    int m_first = 0;
    std::vector<qint8> m_column;
};

} // namespace

void placeLabels(QList<LocationSet>& entries, const LabelMetrics& metrics, int labelHeight)
{
    constexpr int kLabelGap = 4;
    const int h = std::max(1, labelHeight);
    const BracketRows columns(entries);
    QHash<QString, int> widths; // codes repeat: measure each once
    std::multimap<int, qsizetype> placed; // label top -> entry, of the labels placed so far
    for (qsizetype i = 0; i < entries.size(); ++i) {
        LocationSet& e = entries[i];
        if (e.hidden) {
            e.labelX = -1;
            e.leader = false;
            continue;
        }
        auto known = widths.constFind(e.code);
        if (known == widths.constEnd())
            known = widths.insert(e.code, std::max(1, metrics.width(e.code)));
        const int w = *known;
        int y = e.labelTop;
        int x = 0;
        for (;;) {
            // Right of every bracket beside the label, then below every label it would cover.
            const int c = columns.rightmostIn(y, y + h - 1);
            x = std::max(e.x, c * kMarginColumnStep + kMarginFirstX) + kMarginLabelOffset;
            int below = y;
            for (auto it = placed.lower_bound(y - h + 1); it != placed.end() && it->first < y + h; ++it) {
                const LocationSet& o = entries[it->second];
                // Labels side by side keep a small gap, so their texts do not run together.
                if (x < o.labelX + o.labelWidth + kLabelGap && o.labelX < x + w + kLabelGap)
                    below = std::max(below, o.labelTop + h);
            }
            if (below == y)
                break;
            y = below;
        }
        const int natural = (e.top + e.bottom) / 2 - labelHeight / 2;
        e.labelTop = y;
        e.labelX = x;
        e.labelWidth = w;
        e.leader = y != natural || x != e.x + kMarginLabelOffset;
        placed.emplace(y, i);
    }
}

int marginFitWidth(const QList<LocationSet>& entries, int panelWidth)
{
    int need = kMarginMinWidth;
    for (const LocationSet& e : entries)
        if (!e.hidden)
            need = std::max(
                need, std::max(labelLeft(e) + e.labelWidth, e.x + kMarginBracketRight) + kMarginRightPadding);
    return panelWidth > 0 ? std::min(need, panelWidth / 3) : need;
}

namespace {

double relativeLuminance(const QColor& c)
{
    const auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableTextColour(const QColor& colour, const QColor& background, double minRatio)
{
    if (contrastRatio(colour, background) >= minRatio)
        return colour;
    // Move toward black on a light background (toward white on a dark one) just far enough.
    const bool darken = relativeLuminance(background) > 0.18;
    const double target = darken ? 0.0 : 255.0;
    const auto mix = [&](double t) {
        const auto channel = [&](int v) { return int(std::lround(v + (target - v) * t)); };
        return QColor(channel(colour.red()), channel(colour.green()), channel(colour.blue()));
    };
    double lo = 0.0, hi = 1.0;
    for (int step = 0; step < 24; ++step) {
        const double mid = (lo + hi) / 2;
        if (contrastRatio(mix(mid), background) >= minRatio)
            hi = mid;
        else
            lo = mid;
    }
    return mix(hi);
}

namespace {

// (top + bottom) / 2 rounded to the nearest integer, a half going to the even neighbour.
int middleRoundedEven(int top, int bottom)
{
    const long long sum = (long long)top + bottom;
    const long long half = sum >= 0 ? sum / 2 : -((-sum + 1) / 2); // floor
    if (sum % 2 == 0)
        return int(half);
    return int((half % 2 == 0) ? half : half + 1);
}

} // namespace

MarginHit HitTestMargin(const QList<LocationSet>& entries, const LabelMetrics& metrics, int x, int y)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const LocationSet& e = entries[i];
        const int lx = labelLeft(e);
        const bool inBracket
            = x >= e.x + kMarginBracketLeft && x <= e.x + kMarginBracketRight && y >= e.top && y <= e.bottom;
        bool inLabel = false;
        if (!inBracket && x >= lx && y >= e.labelTop)
            inLabel = x <= lx + metrics.width(e.code) && y <= e.labelTop + metrics.textHeight(e.code);
        if (!inBracket && !inLabel)
            continue;
        const int m = middleRoundedEven(e.top, e.bottom);
        MarginHit hit;
        hit.index = int(i);
        hit.onGrip = x >= e.x + kMarginBracketLeft && x <= e.x + kMarginBracketRight && y >= m - 6 && y <= m + 6;
        return hit;
    }
    return {};
}

QString marginHint(const Codebook& codebook, const LocationSet& entry)
{
    QString hint = GetCodeHint(codebook, entry.marker);
    if (entry.unterminated)
        hint += QStringLiteral("\r\n\r\n") + QString::fromLatin1(kUnterminatedNote);
    return hint;
}

// --- State ----------------------------------------------------------------------

void MarginState::setDocument(const tw::rtf::Document* document)
{
    m_doc = document;
    m_entries.clear();
    m_visible.clear();
    m_selected.clear();
}

void MarginState::setLabelMetrics(const LabelMetrics* metrics)
{
    m_metrics = metrics;
}

int MarginState::selectedIndex() const
{
    if (m_selected.isEmpty())
        return -1;
    for (qsizetype i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].marker == m_selected)
            return int(i);
    return -1;
}

void MarginState::refresh(
    const MarginGeometry& geometry, const Codebook& codebook, const QString& rights, const QString& coder, bool rebuild)
{
    if (m_suspended)
        return;
    if (rebuild || m_entries.isEmpty()) {
        m_visible = m_doc ? m_doc->bookmarkNames() : QStringList();
        CheckCodeListAccess(m_visible, rights, coder);
        m_visible.sort();
    }
    LayoutMargin(geometry, codebook, rebuild);
}

void MarginState::LayoutMargin(const MarginGeometry& geometry, const Codebook& codebook, bool rebuild)
{
    if (m_labelHeight <= 0 && m_metrics)
        m_labelHeight = m_metrics->height();
    if (rebuild) {
        if (m_doc)
            CollectLocations(*m_doc, geometry, m_visible, codebook, m_byCoder, m_labelHeight, m_entries);
        else
            m_entries.clear();
        std::stable_sort(m_entries.begin(), m_entries.end(),
            [](const LocationSet& a, const LocationSet& b) { return a.top < b.top; });
    } else {
        for (LocationSet& e : m_entries)
            placeEntry(e, geometry, m_labelHeight);
    }
    for (LocationSet& e : m_entries)
        e.hidden = codebook.isHidden(e.code);
    assignColumns(m_entries, m_labelHeight);
    if (m_metrics)
        placeLabels(m_entries, *m_metrics, m_labelHeight);
}

void MarginState::FillMargin(QPainter& painter, int width, int height)
{
    painter.fillRect(0, 0, width, height, Qt::white);
}

void MarginState::paint(QPainter& painter, const Codebook& codebook, const QFont& labelFont) const
{
    if (m_visible.isEmpty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor background = Qt::white;
    // Entries wholly above or below the picture are not drawn.
    const int areaBottom = painter.device() ? painter.device()->height() : std::numeric_limits<int>::max();
    const auto outside = [&](const LocationSet& e) {
        const int lowest = std::max(e.bottom, e.labelTop + m_labelHeight), highest = std::min(e.top, e.labelTop);
        return lowest < 0 || highest > areaBottom || codebook.isHidden(e.code);
    };
    // Brackets first, filling exactly their hit boxes: ticks at top and bottom, the stroke on
    // the right.
    for (const LocationSet& e : m_entries) {
        if (outside(e))
            continue;
        const bool selected = !m_selected.isEmpty() && e.marker == m_selected;
        const int pen = selected ? 3 : 2;
        const QColor colour = windowsColour(e.colour);
        const int left = e.x + kMarginBracketLeft, right = e.x + kMarginBracketRight;
        const int width = right - left + 1, height = std::max(1, e.bottom - e.top + 1);
        const int tick = std::min(pen, height);
        painter.fillRect(left, e.top, width, tick, colour);
        painter.fillRect(left, e.top + height - tick, width, tick, colour);
        painter.fillRect(right - pen + 1, e.top, pen, height, colour);
    }
    QFont normal = labelFont;
    normal.setBold(false);
    QFont bold = labelFont;
    bold.setBold(true);
    const QFontMetrics fm(normal);
    // The label box's top is the top of "jlqo"'s ink, as the label height is measured.
    const int baseline = -QFontMetrics(normal).boundingRect(QStringLiteral("jlqo")).top();
    const int h = m_labelHeight > 0 ? m_labelHeight : fm.height();
    QHash<int, QColor> textColours; // by code colour
    const auto textColour = [&](int colour) {
        auto it = textColours.constFind(colour);
        if (it == textColours.constEnd())
            it = textColours.insert(colour, readableTextColour(windowsColour(colour), background));
        return *it;
    };
    // Leader lines, all before the labels, so that none crosses a label's text.
    for (const LocationSet& e : m_entries) {
        if (!e.leader || outside(e))
            continue;
        // From the bracket's stroke, where the bracket comes nearest the label's middle.
        const int mid = e.labelTop + h / 2;
        const int from = std::clamp(mid, e.top, std::max(e.top, e.bottom));
        painter.setPen(QPen(textColour(e.colour), 1));
        painter.drawLine(e.x + kMarginBracketRight + 1, from, labelLeft(e) - 2, mid);
    }
    for (const LocationSet& e : m_entries) {
        if (outside(e))
            continue;
        const bool selected = !m_selected.isEmpty() && e.marker == m_selected;
        const int lx = labelLeft(e);
        // A label covers no bracket and no other label; leader lines passing behind it are hidden.
        if (e.labelWidth > 0)
            painter.fillRect(lx, e.labelTop, e.labelWidth, h, background);
        painter.setFont(selected ? bold : normal);
        painter.setPen(textColour(e.colour));
        painter.setBrush(Qt::NoBrush);
        painter.drawText(lx, e.labelTop + baseline, e.code);
        if (e.hasComment) {
            // On the coding's own bracket, level with its label as far as the bracket reaches.
            const int top = std::clamp(e.labelTop, e.top, std::max(e.top, e.bottom - 12));
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::yellow);
            painter.drawRect(QRect(QPoint(e.x + 2, top), QPoint(e.x + 7, top + 12)));
            painter.setBrush(Qt::white);
        }
    }
    painter.restore();
}

MarginHit MarginState::hitTest(int x, int y) const
{
    if (!m_metrics)
        return {};
    return HitTestMargin(m_entries, *m_metrics, x, y);
}

} // namespace tw::coding
