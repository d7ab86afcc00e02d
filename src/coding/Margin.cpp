#include "coding/Margin.h"

#include "coding/CodeDisplay.h"
#include "coding/Codebook.h"
#include "coding/MarkerName.h"
#include "platform/rtf/RtfDisplay.h"
#include "platform/rtf/RtfDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QPainter>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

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
    const qsizetype n = entries.size();
    LocationSet* e = entries.data();
    for (qsizetype i = 1; i < n; ++i) {
        bool taken[kMarginSlots] = {};
        int labelTop = e[i].labelTop;
        const int top = e[i].top;
        for (qsizetype j = 0; j < i; ++j) {
            const LocationSet& o = e[j];
            if (o.labelTop <= labelTop && labelTop <= o.labelTop + labelHeight)
                labelTop += labelHeight;
            if (o.bottom >= top)
                taken[std::clamp(o.x / kMarginColumnStep, 0, kMarginSlots - 1)] = true;
        }
        int slot = 0;
        while (slot < kMarginSlots - 1 && taken[slot])
            ++slot;
        e[i].labelTop = labelTop;
        e[i].x = slot * kMarginColumnStep + kMarginFirstX;
    }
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
        const int lx = e.x + kMarginLabelOffset;
        const bool inBracket = x >= e.x + 2 && x <= e.x + 6 && y >= e.top && y <= e.bottom;
        bool inLabel = false;
        if (!inBracket && x >= lx && y >= e.labelTop)
            inLabel = x <= lx + metrics.width(e.code) && y <= e.labelTop + metrics.textHeight(e.code);
        if (!inBracket && !inLabel)
            continue;
        const int m = middleRoundedEven(e.top, e.bottom);
        MarginHit hit;
        hit.index = int(i);
        hit.onGrip = x >= e.x + 2 && x <= e.x + 6 && y >= m - 6 && y <= m + 6;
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
    assignColumns(m_entries, m_labelHeight);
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
    // What lies wholly above or below the picture is not drawn (it would not show anyway).
    const int height = painter.device() ? painter.device()->height() : std::numeric_limits<int>::max();
    const int reach = std::max(m_labelHeight, 16);
    auto offPicture = [height, reach](int top, int bottom) { return bottom < -reach || top > height + reach; };
    // Brackets first, labels on top of them.
    for (const LocationSet& e : m_entries) {
        if (codebook.isHidden(e.code) || offPicture(e.top, e.bottom))
            continue;
        const bool selected = !m_selected.isEmpty() && e.marker == m_selected;
        QPen pen(windowsColour(e.colour));
        pen.setWidth(selected ? 3 : 2);
        painter.setPen(pen);
        const QPoint pts[4] = { { e.x, e.top }, { e.x + kMarginBracketWidth, e.top },
            { e.x + kMarginBracketWidth, e.bottom }, { e.x, e.bottom } };
        painter.drawPolyline(pts, 4);
    }
    QFont normal = labelFont;
    normal.setBold(false);
    QFont bold = labelFont;
    bold.setBold(true);
    const QFontMetrics fm(normal);
    for (const LocationSet& e : m_entries) {
        if (codebook.isHidden(e.code) || offPicture(e.labelTop, e.labelTop + reach))
            continue;
        const bool selected = !m_selected.isEmpty() && e.marker == m_selected;
        painter.setFont(selected ? bold : normal);
        painter.setPen(windowsColour(e.colour));
        painter.setBrush(Qt::NoBrush);
        painter.drawText(e.x + kMarginLabelOffset, e.labelTop + fm.ascent(), e.code);
        if (e.hasComment) {
            painter.setPen(QPen(Qt::black, 1));
            painter.setBrush(Qt::yellow);
            painter.drawRect(QRect(QPoint(e.x + 2, e.labelTop), QPoint(e.x + 7, e.labelTop + 12)));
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
