/*
 * Builds, lays out, hit-tests and paints the right and bottom margins of an image document from
 * its MMInfo lines. build turns the area lines into visible AreaLocations carrying code, comment
 * flag and colour. place converts those to screen pixels at one zoom and scroll position, copies
 * them into right-margin and bottom-margin entries and runs both layouts. The hit tests and
 * painters only read those lists, so build must come before place, and place before either. The
 * hit tests also keep a pointer to the normal metrics given to place, so that object must outlive
 * the later calls.
 */
#include "coding/ImageMargin.h"

#include "coding/Codebook.h"
#include "coding/CodingEnumerator.h"
#include "coding/ImageDocument.h"
#include "coding/MarkerName.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace tw::coding {

namespace {

// The low byte is red, the next green, the next blue: 0x0000FF gives pure red, 0xFF0000 pure blue.
QColor fromWindowsColour(int c)
{
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// (a + b) / 2 rounded to the nearest integer, a half going to the even neighbour.
int middleRoundedEven(int a, int b)
{
    // The sum is taken in 64 bits so two large coordinates cannot overflow. floorHalf is floor(sum
    // / 2) for negative sums too: sum -3 gives -2. An odd sum then picks the even one of floorHalf
    // and floorHalf + 1: 3 and 4 give 4, 3 and 6 give 4.
    const long long sum = (long long)a + b;
    const long long floorHalf = sum >= 0 ? sum / 2 : -((-sum + 1) / 2);
    if (sum % 2 == 0)
        return int(floorHalf);
    return int(floorHalf % 2 == 0 ? floorHalf : floorHalf + 1);
}

bool hasCommentText(const QString& marker)
{
    // Only the first separator counts. A marker ending in the separator, with nothing after it,
    // has no comment.
    const qsizetype bar = marker.indexOf(kCommentSeparator);
    return bar >= 0 && bar != marker.size() - 1;
}

} // namespace

bool areaVisible(const QString& marker, const Codebook& codebook, const QString& rights, const QString& coder)
{
    // mid(7, 1) is the eighth character; a shorter rights string yields "" and so applies the
    // coder filter.
    if (rights.mid(7, 1) != QLatin1String("1") && !marker.toUpper().contains(u'&' + coder.toUpper() + u'%'))
        return false;
    // The code is the text before the first colon, or the whole marker when it has none.
    const qsizetype colon = marker.indexOf(u':');
    return !codebook.isHidden(colon < 0 ? marker : marker.left(colon));
}

void layoutRightMargin(QList<LocationSet>& entries, int labelHeight)
{
    // The sort is stable, so entries with equal tops keep their line order for the column rule.
    std::stable_sort(
        entries.begin(), entries.end(), [](const LocationSet& a, const LocationSet& b) { return a.top < b.top; });
    for (LocationSet& e : entries) {
        // Integer division truncates: tops -5 and 2 give -1, not -2.
        e.labelTop = (e.top + e.bottom) / 2; // toward zero
        e.x = kMarginFirstX;
    }
    assignColumns(entries, labelHeight);
}

void layoutBottomMargin(QList<BottomEntry>& entries, int labelHeight, const LabelMetrics& bold)
{
    std::stable_sort(
        entries.begin(), entries.end(), [](const BottomEntry& a, const BottomEntry& b) { return a.x1 < b.x1; });
    const int step = labelHeight + 1;
    // Entries are handled left to right, so only earlier ones can block a row. Each earlier entry
    // whose label end reaches this x1 marks the slot its row came from. Example: label height 12
    // (step 13), a first entry at row 5 with labelEnd 40, a second at x1 20: slot 0 is taken and
    // the second goes to row 18.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        BottomEntry& e = entries[i];
        e.labelEnd = e.x2 + 6 + bold.width(e.code);
        bool taken[kMarginSlots] = {};
        for (qsizetype j = 0; j < i; ++j)
            if (entries[j].labelEnd >= e.x1)
                taken[std::clamp(step > 0 ? (entries[j].row - kBottomFirstRow) / step : 0, 0, kMarginSlots - 1)] = true;
        int slot = 0;
        // When every lower slot is taken, the entry lands on the last slot, shared or not.
        while (slot < kMarginSlots - 1 && taken[slot])
            ++slot;
        e.row = slot * step + kBottomFirstRow;
    }
}

MarginHit hitTestBottomMargin(const QList<BottomEntry>& entries, const LabelMetrics& metrics, int x, int y)
{
    // Entries are tried in list order (sorted by x1 after place), so where boxes overlap the
    // leftmost entry wins.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const BottomEntry& e = entries[i];
        if (x < e.x1 || y < e.row || y > e.row + 8)
            continue;
        if (x > e.x2 + 4 + metrics.width(e.code))
            continue;
        // Example: x1 10 and x2 21 give m 16 (15.5 to even), so the grip spans x 10..22.
        const int m = middleRoundedEven(e.x1, e.x2);
        MarginHit hit;
        hit.index = int(i);
        hit.onGrip = x >= m - 6 && x <= m + 6 && y >= e.row + 2 && y <= e.row + 6;
        return hit;
    }
    return {};
}

void ImageMarginState::build(const Codebook& codebook, const QString& rights, const QString& coder, bool byCoder)
{
    m_areas.clear();
    // Index 0 is the header line. Lines that do not start with '[' or do not parse are skipped.
    for (int i = 1; i < m_lines.size(); ++i) {
        const QString& line = m_lines.at(i);
        if (!line.startsWith(u'['))
            continue;
        Coding parsed;
        if (!parseAreaLine(line, parsed))
            continue;
        if (!areaVisible(parsed.marker, codebook, rights, coder))
            continue;
        AreaLocation a;
        a.marker = parsed.marker;
        const qsizetype colon = a.marker.indexOf(u':');
        a.code = colon < 0 ? a.marker : a.marker.left(colon);
        a.hasComment = hasCommentText(a.marker);
        // With byCoder the colour is looked up by the marker's coder field, otherwise by its code.
        a.colour = codebook.colourOf(byCoder ? coderField(a.marker) : a.code);
        a.area = { parsed.left, parsed.top, parsed.right, parsed.bottom };
        m_areas.append(a);
    }
}

void ImageMarginState::place(int zoom, QPoint scroll, const LabelMetrics& normal, const LabelMetrics& bold)
{
    m_normal = &normal;
    // The label height is kept from the first call with a positive height; later metrics do not
    // change it.
    if (m_labelHeight <= 0)
        m_labelHeight = normal.height();
    m_right.clear();
    m_bottom.clear();
    m_right.reserve(m_areas.size());
    m_bottom.reserve(m_areas.size());
    for (AreaLocation& a : m_areas) {
        a.x1 = toScreenPixel(a.area.left, zoom, scroll.x());
        a.x2 = toScreenPixel(a.area.right, zoom, scroll.x());
        a.y1 = toScreenPixel(a.area.top, zoom, scroll.y());
        a.y2 = toScreenPixel(a.area.bottom, zoom, scroll.y());
        LocationSet r;
        r.code = a.code;
        r.marker = a.marker;
        r.hasComment = a.hasComment;
        r.colour = a.colour;
        r.top = a.y1;
        r.bottom = a.y2;
        m_right.append(r);
        // labelEnd 0 and the first row are placeholders that layoutBottomMargin overwrites.
        m_bottom.append({ a.code, a.marker, a.hasComment, a.colour, a.x1, a.x2, 0, kBottomFirstRow });
    }
    layoutRightMargin(m_right, m_labelHeight);
    layoutBottomMargin(m_bottom, m_labelHeight, bold);
}

ImageMarginState::Hit ImageMarginState::hitTestRight(int x, int y) const
{
    // Before the first place there are no metrics, so nothing is hit.
    if (!m_normal)
        return {};
    const MarginHit h = HitTestMargin(m_right, *m_normal, x, y);
    if (h.index < 0)
        return {};
    const LocationSet& e = m_right.at(h.index);
    return { e.marker, h.onGrip, e.hasComment };
}

ImageMarginState::Hit ImageMarginState::hitTestBottom(int x, int y) const
{
    if (!m_normal)
        return {};
    const MarginHit h = hitTestBottomMargin(m_bottom, *m_normal, x, y);
    if (h.index < 0)
        return {};
    const BottomEntry& e = m_bottom.at(h.index);
    return { e.marker, h.onGrip, e.hasComment };
}

QList<AreaRect> ImageMarginState::outlines(const AreaRect& selection) const
{
    const AreaRect sel = orderedRect(selection);
    QList<AreaRect> out;
    out.reserve(m_areas.size());
    // Every area whose left and top match the ordered selection is skipped, so the selected area
    // shows only by its frame.
    for (const AreaLocation& a : m_areas)
        if (!(a.area.left == sel.left && a.area.top == sel.top))
            out.append(a.area);
    return out;
}

bool ImageMarginState::areaOf(const QString& marker, AreaRect* area) const
{
    // The first area with the marker answers; area may be null to test presence alone.
    for (const AreaLocation& a : m_areas)
        if (a.marker == marker) {
            if (area)
                *area = a.area;
            return true;
        }
    return false;
}

int ImageMarginState::selectedIndex() const
{
    if (m_selected.isEmpty())
        return -1;
    // -1 both when nothing is selected and when the selected marker is not among the visible
    // areas.
    for (qsizetype i = 0; i < m_areas.size(); ++i)
        if (m_areas[i].marker == m_selected)
            return int(i);
    return -1;
}

void ImageMarginState::paintRight(QPainter& painter, const QFont& font) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // All brackets are drawn before any label so that labels lie over brackets, not under them.
    // The selected entry's lines are 3 pixels wide, the others 2.
    for (const LocationSet& e : m_right) {
        const bool selected = !m_selected.isEmpty() && e.marker == m_selected;
        QPen pen(fromWindowsColour(e.colour));
        pen.setWidth(selected ? 3 : 2);
        painter.setPen(pen);
        const QPoint pts[4] = { { e.x, e.top }, { e.x + kMarginBracketWidth, e.top },
            { e.x + kMarginBracketWidth, e.bottom }, { e.x, e.bottom } };
        painter.drawPolyline(pts, 4);
    }
    QFont normal = font;
    normal.setBold(false);
    QFont bold = font;
    bold.setBold(true);
    const int ascent = QFontMetrics(normal).ascent();
    for (const LocationSet& e : m_right) {
        const bool selected = !m_selected.isEmpty() && e.marker == m_selected;
        painter.setFont(selected ? bold : normal);
        painter.setPen(fromWindowsColour(e.colour));
        painter.setBrush(Qt::NoBrush);
        painter.drawText(e.x + kMarginLabelOffset, e.labelTop + ascent, e.code);
        if (e.hasComment) {
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::yellow);
            // The comment box is a 5 by 12 pixel yellow mark at the label's top.
            painter.drawRect(QRect(QPoint(e.x + 2, e.labelTop), QPoint(e.x + 7, e.labelTop + 12)));
            painter.setBrush(Qt::white);
        }
    }
    painter.restore();
}

void ImageMarginState::paintBottom(QPainter& painter, const QFont& font) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    QFont normal = font;
    normal.setBold(false);
    QFont bold = font;
    bold.setBold(true);
    const int ascent = QFontMetrics(normal).ascent();
    for (const BottomEntry& e : m_bottom) {
        const bool selected = !m_selected.isEmpty() && e.marker == m_selected;
        QPen pen(fromWindowsColour(e.colour));
        pen.setWidth(selected ? 3 : 2);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        const QPoint pts[4] = { { e.x1, e.row }, { e.x1, e.row + kBottomBracketDepth },
            { e.x2, e.row + kBottomBracketDepth }, { e.x2, e.row } };
        painter.drawPolyline(pts, 4);
        painter.setFont(selected ? bold : normal);
        painter.setPen(fromWindowsColour(e.colour));
        // The label's baseline is raised a third of the label height above the bracket row.
        painter.drawText(e.x2 + 4, e.row - m_labelHeight / 3 + ascent, e.code);
        if (e.hasComment) {
            // This middle truncates, so the box can sit one pixel left of the grip, whose middle
            // rounds half to even.
            const int m = (e.x1 + e.x2) / 2;
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::yellow);
            painter.drawRect(QRect(QPoint(m - 6, e.row + 4), QPoint(m + 6, e.row + 9)));
            painter.setBrush(Qt::white);
        }
    }
    painter.restore();
}

} // namespace tw::coding
