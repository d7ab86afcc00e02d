/*
 * Turns what a QPainter draws into Windows metafile bytes, in either the enhanced (EMF) or the
 * placeable old (WMF) format. MetafileDevice is a paint device whose RecordingEngine appends each
 * shape, text run and picture to a MetafileDrawing, already mapped through the painter's transform
 * into device pixels and flattened to opaque colours. EmfWriter and WmfWriter then walk that item
 * list once, in order, emitting records and reusing the current pen and brush while their style,
 * width and colour stay the same. Both writers collect the records first and put the header in
 * front afterwards, because the header holds sizes and counts that depend on them. The QImage
 * overloads wrap a single picture as a one-item drawing.
 */
#include "analysis/windows/Metafile.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPixmap>
#include <QTransform>
#include <QtEndian>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tw::analysis {

namespace {

// Records what a painter draws, in device pixels. It claims every feature so that the painter
// hands transforms, gradients and text over as they are instead of turning them into pixels.
class RecordingEngine : public QPaintEngine {
public:
    // `drawing` receives every recorded item; `device` supplies the resolution and font metrics
    // used to measure text.
    RecordingEngine(MetafileDrawing* drawing, QPaintDevice* device)
        : QPaintEngine(QPaintEngine::AllFeatures)
        , m_drawing(drawing)
        , m_device(device)
    { }

    // Nothing to set up or flush: each item goes into the drawing as soon as it is drawn.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only pen, brush, transform and opacity are tracked; any other dirty state, such as a clip,
    // is not recorded.
    void updateState(const QPaintEngineState& state) override
    {
        const QPaintEngine::DirtyFlags dirty = state.state();
        if (dirty & DirtyPen)
            m_pen = state.pen();
        if (dirty & DirtyBrush)
            m_brush = state.brush();
        if (dirty & DirtyTransform)
            m_transform = state.transform();
        if (dirty & DirtyOpacity)
            m_opacity = state.opacity();
    }

    // The path is still in the painter's coordinates here; addShape maps it.
    void drawPath(const QPainterPath& path) override { addShape(path, m_brush); }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        // Fewer than two points make no visible shape, so nothing is recorded.
        if (count < 2)
            return;
        QPainterPath path;
        path.moveTo(points[0]);
        for (int i = 1; i < count; ++i)
            path.lineTo(points[i]);
        // A polyline stays open and is only stroked, never filled.
        if (mode == PolylineMode) {
            addShape(path, Qt::NoBrush);
            return;
        }
        path.closeSubpath();
        // WindingMode keeps the winding rule; odd-even and convex modes both fill odd-even, which
        // is the same for a convex polygon.
        path.setFillRule(mode == WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
        addShape(path, m_brush);
    }
    void drawPolygon(const QPoint* points, int count, PolygonDrawMode mode) override
    {
        std::vector<QPointF> f(points, points + count);
        drawPolygon(f.data(), count, mode);
    }

    void drawRects(const QRectF* rects, int count) override
    {
        // Each rectangle becomes its own shape, so each gets its own path records.
        for (int i = 0; i < count; ++i) {
            QPainterPath path;
            path.addRect(rects[i]);
            addShape(path, m_brush);
        }
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QRectF r(rects[i]);
            drawRects(&r, 1);
        }
    }

    // All lines of one call form a single path of separate two-point subpaths, stroked with no
    // fill.
    void drawLines(const QLineF* lines, int count) override
    {
        QPainterPath path;
        for (int i = 0; i < count; ++i) {
            path.moveTo(lines[i].p1());
            path.lineTo(lines[i].p2());
        }
        addShape(path, Qt::NoBrush);
    }
    void drawLines(const QLine* lines, int count) override
    {
        for (int i = 0; i < count; ++i) {
            const QLineF l(lines[i]);
            drawLines(&l, 1);
        }
    }

    void drawEllipse(const QRectF& rect) override
    {
        QPainterPath path;
        path.addEllipse(rect);
        addShape(path, m_brush);
    }
    void drawEllipse(const QRect& rect) override { drawEllipse(QRectF(rect)); }

    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override
    {
        // Pixmaps become images so both kinds of picture go through addPicture.
        addPicture(target, pixmap.toImage(), source);
    }
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source, Qt::ImageConversionFlags) override
    {
        addPicture(target, image, source);
    }

    void drawTextItem(const QPointF& at, const QTextItem& item) override
    {
        const QString text = item.text();
        // Text drawn with no pen would be invisible, so it is not recorded.
        if (m_pen.style() == Qt::NoPen)
            return;
        if (text.isEmpty()) {
            // Glyphs without their characters: drawn as outlines (through drawPath).
            QPaintEngine::drawTextItem(at, item);
            return;
        }
        const QFont font = item.font();
        // The square root of the determinant is the transform's average linear scale: a uniform 2x
        // scale has determinant 4 and gives 2, while a pure rotation gives 1.
        const double scale = std::sqrt(std::abs(m_transform.determinant()));
        // Metrics for the device, so advances are measured at its resolution before being scaled.
        const QFontMetricsF metrics(font, m_device);
        MetafileText t;
        t.baseline = m_transform.map(at);
        t.text = text;
        t.family = font.family();
        // A point size is turned into pixels through the device's logical resolution: 9 pt at 96
        // dpi is 9 * 96 / 72 = 12 px, then multiplied by the transform's scale.
        t.pixelHeight
            = (font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * m_device->logicalDpiY() / 72.0) * scale;
        t.bold = font.weight() >= QFont::DemiBold;
        t.italic = font.italic();
        // The rotation of the transform in degrees; in Qt's y-down space a positive angle turns
        // clockwise, so the sign is flipped for the formats' counter-clockwise escapement. A
        // painter turned 90° clockwise has m11 0 and m12 1, giving -90.
        t.angle = -qRadiansToDegrees(std::atan2(m_transform.m12(), m_transform.m11()));
        t.colour = seen(m_pen.brush().color());
        t.advances.reserve(size_t(text.size()));
        // One advance per UTF-16 unit: a surrogate pair is measured as one character and its
        // second unit gets 0, so "a" followed by an emoji yields three advances, the last 0.
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A high surrogate at the very end has no partner and is measured alone.
            const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size();
            t.advances.push_back(metrics.horizontalAdvance(text.mid(i, pair ? 2 : 1)) * scale);
            if (pair) {
                t.advances.push_back(0);
                ++i;
            }
        }
        m_drawing->items.emplace_back(std::move(t));
    }

private:
    // A colour as it shows over white (the formats have no transparency).
    QColor seen(QColor c) const
    {
        // The colour's alpha is multiplied by the painter's opacity and the colour blended over
        // white per channel as 1 - a + a * c; pure red at alpha 0.5 gives red 1 and green and blue
        // 0.5, a pink.
        const double a = c.alphaF() * m_opacity;
        if (a >= 1)
            return c;
        return QColor::fromRgbF(
            float(1 - a + a * c.redF()), float(1 - a + a * c.greenF()), float(1 - a + a * c.blueF()));
    }

    // A brush as one colour: a gradient by its middle stop, an empty or clear one as no brush.
    QBrush plain(const QBrush& b) const
    {
        // A brush becomes a single solid colour or none, since both writers emit only solid or
        // null brushes.
        if (b.style() == Qt::NoBrush)
            return Qt::NoBrush;
        QColor c = b.color();
        // The middle stop is stops.size() / 2: for three stops the second, for two stops the last.
        if (const QGradient* g = b.gradient(); g && !g->stops().isEmpty())
            c = g->stops().at(g->stops().size() / 2).second;
        // A fully transparent colour or zero opacity leaves nothing to fill.
        if (c.alpha() == 0 || m_opacity <= 0)
            return Qt::NoBrush;
        return QBrush(seen(c));
    }

    void addShape(const QPainterPath& path, const QBrush& brush)
    {
        MetafileShape s;
        // The path is stored in device pixels, so the writers need no transform of their own.
        s.path = m_transform.map(path);
        s.brush = plain(brush);
        // The pen is kept only when it has a style and its brush flattens to a visible colour.
        if (m_pen.style() != Qt::NoPen && plain(m_pen.brush()).style() != Qt::NoBrush) {
            s.pen = m_pen;
            s.pen.setColor(plain(m_pen.brush()).color());
            const double scale = std::sqrt(std::abs(m_transform.determinant()));
            // Cosmetic pens are already in device pixels and get at least 1; others scale with the
            // transform, so width 1.5 under a 2x scale becomes 3.
            s.pen.setWidthF(m_pen.isCosmetic() ? std::max(1.0, m_pen.widthF()) : m_pen.widthF() * scale);
        } else {
            s.pen = Qt::NoPen;
        }
        // A shape with neither outline nor fill would draw nothing and is dropped.
        if (s.pen.style() == Qt::NoPen && s.brush.style() == Qt::NoBrush)
            return;
        m_drawing->items.emplace_back(std::move(s));
    }

    void addPicture(const QRectF& target, const QImage& image, const QRectF& source)
    {
        // A null image has nothing to draw.
        if (image.isNull())
            return;
        MetafilePicture p;
        // mapRect gives the bounding box of the transformed target, so a picture is always placed
        // axis-aligned in that box.
        p.target = m_transform.mapRect(target);
        // The source rectangle is rounded to whole pixels; the image is cut only when that differs
        // from the whole image.
        p.image = source.toRect() == image.rect() ? image : image.copy(source.toRect());
        m_drawing->items.emplace_back(std::move(p));
    }

    // The drawing belongs to the MetafileDevice that also owns this engine.
    MetafileDrawing* m_drawing;
    QPaintDevice* m_device;
    QPen m_pen;
    QBrush m_brush;
    QTransform m_transform;
    // Opacity starts at 1 until the painter reports a change.
    double m_opacity = 1;
};

// Both formats store their numbers little-endian.
void putLe16(QByteArray& b, quint16 v)
{
    char x[2];
    qToLittleEndian(v, x);
    b.append(x, 2);
}
void putLe32(QByteArray& b, quint32 v)
{
    char x[4];
    qToLittleEndian(v, x);
    b.append(x, 4);
}
void putFloat(QByteArray& b, float v)
{
    // The float's IEEE bit pattern is written as one little-endian 32-bit word.
    quint32 bits;
    std::memcpy(&bits, &v, 4);
    putLe32(b, bits);
}

quint32 colorRef(const QColor& c)
{
    // COLORREF layout, red in the low byte and the top byte zero: (255, 128, 0) gives 0x000080FF.
    return quint32(c.red()) | quint32(c.green()) << 8 | quint32(c.blue()) << 16;
}

qint32 px(double v)
{
    // Clamping before rounding keeps the result inside qint32, so a huge coordinate is pinned at
    // ±1e9 instead of overflowing.
    return qint32(std::lround(std::clamp(v, -1e9, 1e9)));
}

// Metafile coordinates are 16-bit.
qint16 px16(double v)
{
    // ±32000 stays inside qint16's range.
    return qint16(std::lround(std::clamp(v, -32000.0, 32000.0)));
}

// BITMAPINFOHEADER and 24-bit rows, bottom row first, each padded to four bytes.
QByteArray dib(const QImage& picture, int dotsPerInch, QByteArray* bitsOut)
{
    // Alpha is dropped: both formats take 24-bit pixels.
    const QImage img = picture.convertToFormat(QImage::Format_RGB888);
    // Each row is padded to a multiple of four bytes: 5 pixels take 15 bytes, padded to 16.
    const int stride = (img.width() * 3 + 3) & ~3;
    QByteArray header;
    // Header fields: its own size 40, width, positive height (rows stored bottom-up), one plane,
    // 24 bits, no compression (0) and the pixel data's size.
    putLe32(header, 40);
    putLe32(header, quint32(img.width()));
    putLe32(header, quint32(img.height()));
    putLe16(header, 1);
    putLe16(header, 24);
    putLe32(header, 0);
    putLe32(header, quint32(stride * img.height()));
    // Dots per inch become dots per metre: 96 / 0.0254 is 3779.5, rounded to 3780.
    const quint32 perMetre = quint32(std::lround(dotsPerInch / 0.0254));
    putLe32(header, perMetre);
    putLe32(header, perMetre);
    putLe32(header, 0);
    putLe32(header, 0);
    QByteArray bits(stride * img.height(), '\0');
    for (int y = 0; y < img.height(); ++y) {
        // Rows are written last to first, as the positive height requires.
        const uchar* src = img.constScanLine(img.height() - 1 - y);
        char* dst = bits.data() + qsizetype(y) * stride;
        for (int x = 0; x < img.width(); ++x) {
            // Pixels are stored blue, green, red, so the red and blue bytes of RGB888 are swapped.
            dst[x * 3] = char(src[x * 3 + 2]);
            dst[x * 3 + 1] = char(src[x * 3 + 1]);
            dst[x * 3 + 2] = char(src[x * 3]);
        }
    }
    *bitsOut = bits;
    // The header comes back as the result and the pixel data through `bitsOut`; both writers place
    // the data right after the header.
    return header;
}

// Pen styles shared by both formats (PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL).
quint32 penStyle(const QPen& pen)
{
    // Any other Qt style, including a custom dash pattern, is written as solid (0).
    switch (pen.style()) {
    case Qt::NoPen:
        return 5;
    case Qt::DashLine:
        return 1;
    case Qt::DotLine:
        return 2;
    case Qt::DashDotLine:
        return 3;
    case Qt::DashDotDotLine:
        return 4;
    default:
        return 0;
    }
}

// ---- Enhanced metafile records ----

class EmfWriter {
public:
    // Holds a reference to the drawing, which must outlive the writer.
    explicit EmfWriter(const MetafileDrawing& d)
        : m_drawing(d)
    { }

    QByteArray write()
    {
        // A transparent background keeps text from painting a box behind its glyphs.
        record(18, { 1 }); // EMR_SETBKMODE: transparent
        record(22, { 24 }); // EMR_SETTEXTALIGN: left, on the baseline
        // Items are written in recorded order, so later ones paint over earlier ones.
        for (const MetafileItem& item : m_drawing.items) {
            if (const auto* s = std::get_if<MetafileShape>(&item))
                shape(*s);
            else if (const auto* t = std::get_if<MetafileText>(&item))
                text(*t);
            else
                picture(std::get<MetafilePicture>(item));
        }
        // Stock objects are selected first so that the created pen, brush and font are no longer
        // selected when they are deleted.
        selectStock(0x80000008); // NULL_PEN
        selectStock(0x80000005); // NULL_BRUSH
        selectStock(0x8000000D); // SYSTEM_FONT
        for (quint32 h : { kPen, kBrush, kFont })
            if (m_made[h])
                record(40, { h }); // EMR_DELETEOBJECT
        // Words of the end record: no palette entries, their offset 16 and the record's own size
        // of 20 bytes.
        record(14, { 0, 16, 20 }); // EMR_EOF: no palette
        // The header is built last because it holds the total byte size and the record count.
        return header() + m_records;
    }

private:
    // Fixed handle numbers; slot 0 belongs to the metafile itself, hence four handles in the
    // header.
    static constexpr quint32 kPen = 1, kBrush = 2, kFont = 3;

    // Each record is its type, its size in bytes and its words: one word makes 8 + 4 = 12 bytes.
    void record(quint32 type, std::initializer_list<quint32> words)
    {
        putLe32(m_records, type);
        putLe32(m_records, quint32(8 + 4 * words.size()));
        for (quint32 w : words)
            putLe32(m_records, w);
        ++m_count;
    }
    // For records with a variable body; the size includes the 8 bytes of type and size.
    void raw(const QByteArray& body, quint32 type)
    {
        putLe32(m_records, type);
        putLe32(m_records, quint32(8 + body.size()));
        m_records += body;
        ++m_count;
    }
    void selectStock(quint32 stock) { record(37, { stock }); }

    void usePen(const QPen& pen)
    {
        const quint32 style = penStyle(pen);
        // A null pen gets width 0; any other is at least one pixel wide.
        const quint32 width = style == 5 ? 0 : quint32(std::max<qint32>(1, px(pen.widthF())));
        const quint32 colour = colorRef(pen.color());
        // An identical pen is already selected, so no records are needed.
        if (m_made[kPen] && style == m_penStyle && width == m_penWidth && colour == m_penColour)
            return;
        selectStock(0x80000008);
        if (m_made[kPen])
            record(40, { kPen });
        // Fields: handle, style, width in x, width in y (unused, 0), colour.
        record(38, { kPen, style, width, 0, colour }); // EMR_CREATEPEN
        record(37, { kPen });
        m_made[kPen] = true;
        m_penStyle = style;
        m_penWidth = width;
        m_penColour = colour;
    }

    void useBrush(const QBrush& brush)
    {
        const quint32 style = brush.style() == Qt::NoBrush ? 1 : 0; // BS_NULL, BS_SOLID
        // A null brush's colour is forced to 0 so all null brushes compare equal and are not
        // recreated.
        const quint32 colour = style ? 0 : colorRef(brush.color());
        if (m_made[kBrush] && style == m_brushStyle && colour == m_brushColour)
            return;
        selectStock(0x80000005);
        if (m_made[kBrush])
            record(40, { kBrush });
        // Fields: handle, style, colour, hatch (none).
        record(39, { kBrush, style, colour, 0 }); // EMR_CREATEBRUSHINDIRECT
        record(37, { kBrush });
        m_made[kBrush] = true;
        m_brushStyle = style;
        m_brushColour = colour;
    }

    void shape(const MetafileShape& s)
    {
        const QRectF box = s.path.boundingRect();
        const bool fill = s.brush.style() != Qt::NoBrush, stroke = s.pen.style() != Qt::NoPen;
        usePen(stroke ? s.pen : QPen(Qt::NoPen));
        useBrush(fill ? s.brush : QBrush(Qt::NoBrush));
        // 2 is the winding fill mode, 1 the alternate (odd-even) one.
        record(19, { s.path.fillRule() == Qt::WindingFill ? 2u : 1u }); // EMR_SETPOLYFILLMODE
        record(59, {}); // EMR_BEGINPATH
        QPointF start;
        for (int i = 0; i < s.path.elementCount(); ++i) {
            const QPainterPath::Element e = s.path.elementAt(i);
            if (e.isMoveTo()) {
                // Qt closes a subpath with a line back to its start, so a subpath ending on its
                // start point is closed before the next one begins.
                if (i > 0 && QPointF(s.path.elementAt(i - 1)) == start)
                    record(61, {}); // EMR_CLOSEFIGURE
                start = e;
                record(27, { quint32(px(e.x)), quint32(px(e.y)) }); // EMR_MOVETOEX
            } else if (e.isLineTo()) {
                record(54, { quint32(px(e.x)), quint32(px(e.y)) }); // EMR_LINETO
            } else if (e.isCurveTo() && i + 2 < s.path.elementCount()) {
                QByteArray body;
                bounds(body, box);
                putLe32(body, 3);
                for (int k = 0; k < 3; ++k) {
                    putLe32(body, quint32(px(s.path.elementAt(i + k).x)));
                    putLe32(body, quint32(px(s.path.elementAt(i + k).y)));
                }
                raw(body, 5); // EMR_POLYBEZIERTO
                i += 2;
            }
        }
        // The last figure is closed by the same rule.
        if (s.path.elementCount() > 1 && QPointF(s.path.elementAt(s.path.elementCount() - 1)) == start)
            record(61, {});
        record(60, {}); // EMR_ENDPATH
        QByteArray body;
        bounds(body, box);
        // The path's bounding box in device pixels serves as the record's bounds.
        raw(body, fill && stroke ? 63 : fill ? 62 : 64); // EMR_STROKEANDFILLPATH, FILLPATH, STROKEPATH
    }

    // A new font is created for every text run, replacing the previous one under the same handle.
    void text(const MetafileText& t)
    {
        // The font: EMR_EXTCREATEFONTINDIRECTW with a LOGFONTW.
        QByteArray font;
        putLe32(font, kFont);
        // A negative height asks for that character height, without internal leading: 12.4 px
        // gives -12, and anything under 1 gives -1.
        putLe32(font, quint32(-std::max(1, px(t.pixelHeight)))); // character height
        putLe32(font, 0);
        // Escapement and orientation are in tenths of a degree: -90° becomes -900, stored as its
        // two's-complement word.
        const quint32 tenths = quint32(px(t.angle * 10));
        putLe32(font, tenths); // escapement
        putLe32(font, tenths); // orientation
        putLe32(font, t.bold ? 700 : 400);
        font.append(char(t.italic ? 1 : 0));
        font.append('\0'); // underline, strike out
        font.append('\0');
        font.append('\1'); // DEFAULT_CHARSET
        font.append(4, '\0'); // precisions, quality, pitch and family
        // The face name takes at most 31 UTF-16 units plus a terminating zero in a 32-unit field.
        const QString face = t.family.left(31);
        for (int i = 0; i < 32; ++i)
            putLe16(font, i < face.size() ? face.at(i).unicode() : 0);
        selectStock(0x8000000D);
        if (m_made[kFont])
            record(40, { kFont });
        raw(font, 82);
        record(37, { kFont });
        m_made[kFont] = true;
        record(24, { colorRef(t.colour) }); // EMR_SETTEXTCOLOR

        // EMR_EXTTEXTOUTW: bounds, graphics mode, scales, then the text and its advances.
        const quint32 n = quint32(t.text.size());
        // The string starts 76 bytes into the record: 8 for type and size, then 68 of bounds,
        // mode, scales, reference point, count, offsets, options, rectangle and advance offset.
        const quint32 stringAt = 76;
        // The string is padded to four bytes: 3 characters take 6 bytes, padded to 8.
        const quint32 stringBytes = (n * 2 + 3) & ~3u;
        QByteArray body;
        double width = 0;
        for (double a : t.advances)
            width += a;
        // The bounds are an estimate: from one pixel height above the baseline, 1.3 heights tall
        // and as wide as the advances add up to, without the angle.
        bounds(body, QRectF(t.baseline.x(), t.baseline.y() - t.pixelHeight, width, t.pixelHeight * 1.3));
        putLe32(body, 1); // GM_COMPATIBLE
        putFloat(body, 1);
        putFloat(body, 1);
        putLe32(body, quint32(px(t.baseline.x())));
        putLe32(body, quint32(px(t.baseline.y())));
        putLe32(body, n);
        putLe32(body, stringAt);
        putLe32(body, 0); // options
        for (int i = 0; i < 4; ++i)
            putLe32(body, 0); // no clipping rectangle
        // The advances follow right after the padded string.
        putLe32(body, stringAt + stringBytes);
        for (QChar c : t.text)
            putLe16(body, c.unicode());
        body.append(qsizetype(stringBytes - n * 2), '\0');
        // Advances rounded so that their sum stays on the true positions.
        double at = 0;
        qint32 placed = 0;
        // Positions are accumulated before rounding: advances 3.4, 3.4, 3.4 reach 3.4, 6.8, 10.2,
        // rounded 3, 7, 10, so the steps written are 3, 4, 3 and the last glyph still lands on 10.
        for (double a : t.advances) {
            at += a;
            const qint32 next = px(at);
            putLe32(body, quint32(next - placed));
            placed = next;
        }
        raw(body, 84);
    }

    void picture(const MetafilePicture& p)
    {
        QByteArray bits;
        const QByteArray info = dib(p.image, m_drawing.dotsPerInch, &bits);
        // The bitmap header starts 80 bytes in: 8 for type and size plus 72 of fixed fields.
        const quint32 fixed = 80;
        QByteArray body;
        bounds(body, p.target);
        putLe32(body, quint32(px(p.target.x()))); // destination x, y
        putLe32(body, quint32(px(p.target.y())));
        putLe32(body, 0); // source x, y, width, height
        putLe32(body, 0);
        putLe32(body, quint32(p.image.width()));
        putLe32(body, quint32(p.image.height()));
        putLe32(body, fixed); // bitmap header offset and size
        putLe32(body, quint32(info.size()));
        putLe32(body, fixed + quint32(info.size())); // bits offset and size
        putLe32(body, quint32(bits.size()));
        putLe32(body, 0); // DIB_RGB_COLORS
        putLe32(body, 0x00CC0020); // SRCCOPY
        // Destination width and height are at least one pixel.
        putLe32(body, quint32(std::max(1, px(p.target.width())))); // destination width, height
        putLe32(body, quint32(std::max(1, px(p.target.height()))));
        body += info + bits;
        raw(body, 81); // EMR_STRETCHDIBITS
    }

    static void bounds(QByteArray& b, const QRectF& r)
    {
        // Left and top are rounded down and right and bottom up, so the whole-pixel box covers the
        // real one: 10.2 to 20.7 becomes 10 to 21.
        putLe32(b, quint32(px(std::floor(r.left()))));
        putLe32(b, quint32(px(std::floor(r.top()))));
        putLe32(b, quint32(px(std::ceil(r.right()))));
        putLe32(b, quint32(px(std::ceil(r.bottom()))));
    }

    QByteArray header() const
    {
        // Bounds are inclusive pixels, hence w - 1 and h - 1.
        const qint32 w = m_drawing.size.width(), h = m_drawing.size.height();
        const quint32 headerSize = 88;
        const double mmPerPixel = 25.4 / m_drawing.dotsPerInch;
        QByteArray out;
        putLe32(out, 1); // EMR_HEADER
        putLe32(out, headerSize);
        putLe32(out, 0); // bounds in device units
        putLe32(out, 0);
        putLe32(out, quint32(w - 1));
        putLe32(out, quint32(h - 1));
        putLe32(out, 0); // frame in hundredths of a millimetre
        putLe32(out, 0);
        // The frame is in hundredths of a millimetre: 800 px at 96 dpi is 800 * 25.4 / 96 = 211.67
        // mm, written as 21167.
        putLe32(out, quint32(std::lround(w * mmPerPixel * 100)));
        putLe32(out, quint32(std::lround(h * mmPerPixel * 100)));
        putLe32(out, 0x464D4520); // " EMF"
        putLe32(out, 0x00010000);
        putLe32(out, headerSize + quint32(m_records.size()));
        // The header counts as a record too, so one is added to the count.
        putLe32(out, quint32(m_count + 1));
        putLe16(out, 4); // handles: the zero entry, pen, brush and font
        putLe16(out, 0);
        putLe32(out, 0); // description
        putLe32(out, 0);
        putLe32(out, 0); // palette entries
        // Reference device: the picture at this resolution.
        putLe32(out, quint32(w));
        putLe32(out, quint32(h));
        // 800 px at 96 dpi gives a reference width of 212 mm.
        putLe32(out, quint32(std::lround(w * mmPerPixel)));
        putLe32(out, quint32(std::lround(h * mmPerPixel)));
        return out;
    }

    const MetafileDrawing& m_drawing;
    QByteArray m_records;
    int m_count = 0;
    bool m_made[4] = {};
    quint32 m_penStyle = 0, m_penWidth = 0, m_penColour = 0, m_brushStyle = 0, m_brushColour = 0;
};

// ---- Windows metafile records ----

class WmfWriter {
public:
    explicit WmfWriter(const MetafileDrawing& d)
        : m_drawing(d)
    { }

    QByteArray write()
    {
        // Coordinates are clamped to 16 bits; the window origin 0 and extent set next make one
        // logical unit one pixel of the drawing.
        const qint16 w = px16(m_drawing.size.width()), h = px16(m_drawing.size.height());
        record(0x020B, { 0, 0 }); // META_SETWINDOWORG (y, x)
        record(0x020C, { quint16(h), quint16(w) }); // META_SETWINDOWEXT
        record(0x0102, { 1 }); // META_SETBKMODE: transparent
        record(0x012E, { 24 }); // META_SETTEXTALIGN: left, on the baseline
        for (const MetafileItem& item : m_drawing.items) {
            if (const auto* s = std::get_if<MetafileShape>(&item))
                shape(*s);
            else if (const auto* t = std::get_if<MetafileText>(&item))
                text(*t);
            else
                picture(std::get<MetafilePicture>(item));
        }
        // The end record is just the three-word record header.
        record(0x0000, {}); // META_EOF

        QByteArray header;
        putLe16(header, 1); // memory metafile
        putLe16(header, 9); // header words
        putLe16(header, 0x0300); // version
        // The file size is counted in 16-bit words: the 18-byte header plus all records.
        putLe32(header, quint32((18 + m_records.size()) / 2));
        // The highest number of object slots ever used at once, as tracked by replace.
        putLe16(header, quint16(m_objects)); // most objects at once
        putLe32(header, m_largest); // largest record, in words
        putLe16(header, 0);

        QByteArray placeable;
        // The placeable header states the bounds in pixels and the drawing's dots per inch as
        // units per inch, giving the picture its physical size.
        putLe32(placeable, 0x9AC6CDD7);
        putLe16(placeable, 0); // handle
        putLe16(placeable, 0); // bounds: left, top, right, bottom
        putLe16(placeable, 0);
        putLe16(placeable, quint16(w));
        putLe16(placeable, quint16(h));
        putLe16(placeable, quint16(m_drawing.dotsPerInch));
        putLe32(placeable, 0);
        quint16 checksum = 0;
        // The checksum is the XOR of the ten words before it: key, handle, bounds, units per inch
        // and the reserved word.
        for (int i = 0; i < 20; i += 2)
            checksum ^= qFromLittleEndian<quint16>(placeable.constData() + i);
        putLe16(placeable, checksum);
        return placeable + header + m_records;
    }

private:
    void raw(quint16 function, const QByteArray& params)
    {
        QByteArray body = params;
        // Parameters are padded to a whole number of 16-bit words.
        if (body.size() % 2)
            body.append('\0');
        // A record's size in words is 3 for the size and function fields plus its parameters; the
        // largest one is remembered for the header.
        const quint32 words = quint32(3 + body.size() / 2);
        putLe32(m_records, words);
        putLe16(m_records, function);
        m_records += body;
        m_largest = std::max(m_largest, words);
    }
    void record(quint16 function, std::initializer_list<quint16> params)
    {
        QByteArray body;
        for (quint16 p : params)
            putLe16(body, p);
        raw(function, body);
    }

    // Objects take the lowest free slot of the table; `slot` is replaced by a new object.
    void replace(int& slot, quint16 function, const QByteArray& params)
    {
        // The new object is created before the old one is deleted, so it gets a different slot:
        // with the pen in 0 and the brush in 1 a new pen takes 2, then 0 is freed and becomes the
        // next object's slot.
        raw(function, params);
        int made = 0;
        while (std::find(m_used.begin(), m_used.end(), made) != m_used.end())
            ++made;
        m_used.push_back(made);
        m_objects = std::max(m_objects, made + 1);
        record(0x012D, { quint16(made) }); // META_SELECTOBJECT
        if (slot >= 0) {
            record(0x01F0, { quint16(slot) }); // META_DELETEOBJECT
            m_used.erase(std::find(m_used.begin(), m_used.end(), slot));
        }
        slot = made;
    }

    void usePen(const QPen& pen)
    {
        const quint16 style = quint16(penStyle(pen));
        // A null pen gets width 0; any other is at least one pixel and fits 16 bits.
        const quint16 width = style == 5 ? 0 : quint16(std::max<qint16>(1, px16(pen.widthF())));
        const quint32 colour = colorRef(pen.color());
        if (m_pen >= 0 && style == m_penStyle && width == m_penWidth && colour == m_penColour)
            return;
        QByteArray p;
        // Fields: style, width as a point (x, then y as 0), colour.
        putLe16(p, style);
        putLe16(p, width);
        putLe16(p, 0);
        putLe32(p, colour);
        replace(m_pen, 0x02FA, p); // META_CREATEPENINDIRECT
        m_penStyle = style;
        m_penWidth = width;
        m_penColour = colour;
    }

    void useBrush(const QBrush& brush)
    {
        const quint16 style = brush.style() == Qt::NoBrush ? 1 : 0; // BS_NULL, BS_SOLID
        // A null brush's colour is forced to 0 so all null brushes compare equal.
        const quint32 colour = style ? 0 : colorRef(brush.color());
        if (m_brush >= 0 && style == m_brushStyle && colour == m_brushColour)
            return;
        QByteArray p;
        // Fields: style, colour, hatch (none).
        putLe16(p, style);
        putLe32(p, colour);
        putLe16(p, 0);
        replace(m_brush, 0x02FC, p); // META_CREATEBRUSHINDIRECT
        m_brushStyle = style;
        m_brushColour = colour;
    }

    static QByteArray points(const QPolygonF& polygon)
    {
        QByteArray b;
        for (const QPointF& p : polygon) {
            putLe16(b, quint16(px16(p.x())));
            putLe16(b, quint16(px16(p.y())));
        }
        return b;
    }

    void shape(const MetafileShape& s)
    {
        // Curves are flattened to line segments here, since only polygons and polylines are
        // written.
        const QList<QPolygonF> polygons = s.path.toSubpathPolygons();
        if (polygons.isEmpty())
            return;
        const bool fill = s.brush.style() != Qt::NoBrush, stroke = s.pen.style() != Qt::NoPen;
        // A part counts as closed when it has more than two points and ends where it starts.
        const bool allClosed = std::all_of(
            polygons.cbegin(), polygons.cend(), [](const QPolygonF& p) { return p.size() > 2 && p.isClosed(); });
        if (fill) {
            // Filled as one polygon set, outlined at once when every part is closed.
            usePen(stroke && allClosed ? s.pen : QPen(Qt::NoPen));
            useBrush(s.brush);
            record(0x0106, { quint16(s.path.fillRule() == Qt::WindingFill ? 2 : 1) }); // META_SETPOLYFILLMODE
            QByteArray p;
            putLe16(p, quint16(polygons.size()));
            for (const QPolygonF& polygon : polygons)
                putLe16(p, quint16(std::min<qsizetype>(polygon.size(), 8000)));
            for (const QPolygonF& polygon : polygons)
                p += points(polygon.mid(0, 8000));
            raw(0x0538, p); // META_POLYPOLYGON
            // When some part is open the fill was drawn without a pen, and every part is then
            // outlined as polylines.
            if (!stroke || allClosed)
                return;
        }
        usePen(s.pen);
        for (const QPolygonF& polygon : polygons) {
            // Long outlines are cut into pieces of 8000 points that share one point, so they join:
            // 12000 points become points 0 to 7999 and 7999 to 11999.
            for (qsizetype from = 0; from + 1 < polygon.size(); from += 7999) {
                const QPolygonF part = polygon.mid(from, 8000);
                QByteArray p;
                putLe16(p, quint16(part.size()));
                p += points(part);
                raw(0x0325, p); // META_POLYLINE
            }
        }
    }

    void text(const MetafileText& t)
    {
        QByteArray font;
        // The 16-bit font record: negative height for character height, at least 1 px, and the
        // face name in Latin-1, at most 31 bytes plus a zero.
        putLe16(font, quint16(-std::max<qint16>(1, px16(t.pixelHeight)))); // character height
        putLe16(font, 0);
        const quint16 tenths = quint16(px16(t.angle * 10));
        putLe16(font, tenths); // escapement
        putLe16(font, tenths); // orientation
        putLe16(font, t.bold ? 700 : 400);
        font.append(char(t.italic ? 1 : 0));
        font.append('\0'); // underline, strike out
        font.append('\0');
        font.append('\0'); // ANSI_CHARSET
        font.append(4, '\0'); // precisions, quality, pitch and family
        QByteArray face = t.family.toLatin1().left(31);
        face.append(32 - face.size(), '\0');
        font += face;
        // A new font replaces the previous one for every text run.
        replace(m_font, 0x02FB, font); // META_CREATEFONTINDIRECT
        QByteArray colour;
        putLe32(colour, colorRef(t.colour));
        // The colour is written as a 32-bit COLORREF, two parameter words.
        raw(0x0209, colour); // META_SETTEXTCOLOR

        // META_EXTTEXTOUT: the text in the ANSI code page, then its advances.
        const QByteArray bytes = t.text.toLatin1();
        QByteArray p;
        // The position is written y first, then x.
        putLe16(p, quint16(px16(t.baseline.y())));
        putLe16(p, quint16(px16(t.baseline.x())));
        putLe16(p, quint16(bytes.size()));
        putLe16(p, 0); // no rectangle
        p += bytes;
        if (p.size() % 2)
            p.append('\0');
        double at = 0;
        qint32 placed = 0;
        // Advance i of the UTF-16 text goes with byte i; a missing one counts as 0, and rounding
        // follows the accumulated positions as in the enhanced format.
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            at += i < qsizetype(t.advances.size()) ? t.advances[size_t(i)] : 0;
            const qint32 next = px(at);
            putLe16(p, quint16(qint16(next - placed)));
            placed = next;
        }
        raw(0x0A32, p);
    }

    // The parameters run in reverse: raster operation, usage, then source and destination, each
    // height, width, y, x.
    void picture(const MetafilePicture& pic)
    {
        QByteArray bits;
        const QByteArray info = dib(pic.image, m_drawing.dotsPerInch, &bits);
        const quint16 w = quint16(pic.image.width()), h = quint16(pic.image.height());
        QByteArray p;
        putLe32(p, 0x00CC0020); // SRCCOPY
        putLe16(p, 0); // DIB_RGB_COLORS
        putLe16(p, h); // source height, width, y, x
        putLe16(p, w);
        putLe16(p, 0);
        putLe16(p, 0);
        putLe16(p, quint16(px16(pic.target.height()))); // destination height, width, y, x
        putLe16(p, quint16(px16(pic.target.width())));
        putLe16(p, quint16(px16(pic.target.y())));
        putLe16(p, quint16(px16(pic.target.x())));
        p += info + bits;
        raw(0x0F43, p); // META_STRETCHDIB
    }

    const MetafileDrawing& m_drawing;
    QByteArray m_records;
    quint32 m_largest = 3;
    int m_objects = 0;
    std::vector<int> m_used;
    int m_pen = -1, m_brush = -1, m_font = -1;
    quint16 m_penStyle = 0, m_penWidth = 0, m_brushStyle = 0;
    quint32 m_penColour = 0, m_brushColour = 0;
};

// A drawing of one picture filling it; large pictures scaled to fit 16-bit coordinates.
MetafileDrawing pictureDrawing(const QImage& picture, int dotsPerInch)
{
    // Oversized pictures are shrunk to fit 16-bit coordinates, keeping their shape: 64000 x 16000
    // becomes 32000 x 8000.
    QImage img = picture;
    if (img.width() > 32000 || img.height() > 32000)
        img = img.scaled(32000, 32000, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    MetafileDrawing d;
    d.size = img.size();
    d.dotsPerInch = dotsPerInch;
    // The one item fills the drawing from its origin.
    d.items.emplace_back(MetafilePicture { QRectF(QPointF(0, 0), QSizeF(img.size())), img });
    return d;
}

} // namespace

// The engine keeps pointers to this device's drawing and to the device itself, so it must not
// outlive the device.
MetafileDevice::MetafileDevice(QSize size, int dotsPerInch)
{
    m_drawing.size = size;
    m_drawing.dotsPerInch = dotsPerInch;
    m_engine = std::make_unique<RecordingEngine>(&m_drawing, this);
}

MetafileDevice::~MetafileDevice() = default;

QPaintEngine* MetafileDevice::paintEngine() const
{
    return m_engine.get();
}

// Every metric follows from the size and resolution: 800 px at 96 dpi reports a width of 212 mm.
int MetafileDevice::metric(PaintDeviceMetric metric) const
{
    const QSize s = m_drawing.size;
    const int dpi = m_drawing.dotsPerInch;
    switch (metric) {
    case PdmWidth:
        return s.width();
    case PdmHeight:
        return s.height();
    case PdmWidthMM:
        return int(std::lround(s.width() * 25.4 / dpi));
    case PdmHeightMM:
        return int(std::lround(s.height() * 25.4 / dpi));
    case PdmNumColors:
        return 1 << 24;
    case PdmDepth:
        return 24;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return dpi;
    case PdmDevicePixelRatio:
        // A ratio of 1 means one device pixel per logical pixel, the unit all recorded items are
        // in.
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    default:
        return QPaintDevice::metric(metric);
    }
}

QByteArray enhancedMetafile(const MetafileDrawing& drawing)
{
    // A fresh writer for each call, as its records and counts only grow.
    return EmfWriter(drawing).write();
}

QByteArray placeableWmf(const MetafileDrawing& drawing)
{
    return WmfWriter(drawing).write();
}

// Both image overloads write one picture through the same writers as a recorded drawing.
QByteArray placeableWmf(const QImage& picture, int dotsPerInch)
{
    return placeableWmf(pictureDrawing(picture, dotsPerInch));
}

QByteArray enhancedMetafile(const QImage& picture, int dotsPerInch)
{
    return enhancedMetafile(pictureDrawing(picture, dotsPerInch));
}

} // namespace tw::analysis
