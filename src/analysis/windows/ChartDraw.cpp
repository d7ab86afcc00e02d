#include "analysis/windows/ChartDraw.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QtCharts/QValueAxis>
#include <QtEndian>
#include <QtMath>

#include <cmath>

namespace tw::analysis {

namespace {

// Qt's printf-style axis format for one of ours: "#,##0.#%" -> "%.0f%%".
QString qtLabelFormat(const ChartAxis& a)
{
    const bool percent = a.labelFormat.endsWith(QLatin1Char('%'));
    const int dot = a.labelFormat.indexOf(QLatin1Char('.'));
    int decimals = 0;
    if (dot >= 0) {
        const QString tail = a.labelFormat.mid(dot + 1);
        decimals = int(tail.count(QLatin1Char('0')));
        // Optional decimals are shown only when the steps need them.
        if (a.increment < 1)
            decimals += int(tail.count(QLatin1Char('#')));
    }
    return QStringLiteral("%.") + QString::number(decimals) + QStringLiteral("f")
        + (percent ? QStringLiteral("%%") : QString());
}

Qt::PenStyle gridPen(int style)
{
    static const Qt::PenStyle styles[]
        = { Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine };
    return styles[std::clamp(style, 0, 4)];
}

QFont titleFont(const ChartTitle& t, const QFont& fallback)
{
    QFont f = fallback;
    if (!t.font.isEmpty())
        f.fromString(t.font);
    return f;
}

// Category labels must be unique for the category axis: repeats get trailing blanks.
QStringList uniqueLabels(const QList<ChartPoint>& points)
{
    QStringList out;
    for (const ChartPoint& p : points) {
        QString l = p.label;
        while (out.contains(l))
            l += QLatin1Char(' ');
        out << l;
    }
    return out;
}

double pieTotal(const QList<ChartPoint>& points)
{
    double t = 0;
    for (const ChartPoint& p : points)
        t += std::max(0.0, p.value);
    return t;
}

QString piePercent(double value, double total)
{
    return total > 0 ? formatAxisLabel(value / total * 100.0, QStringLiteral("##0.0%")) : QStringLiteral("0.0%");
}

} // namespace

QColor chartColour(int index)
{
    static const QRgb palette[] = { 0xff0000, 0x00a000, 0xffff00, 0x0000ff, 0xffffff, 0x808080, 0xff00ff, 0x008080,
        0x000080, 0x800000, 0x00ff00, 0x808000, 0x800080, 0xc0c0c0, 0x00ffff, 0xff8000 };
    static const int count = int(sizeof(palette) / sizeof(palette[0]));
    QColor c(palette[((index % count) + count) % count]);
    if (c == Qt::white)
        c = QColor(0x4080c0);
    return c;
}

ChartCanvas::ChartCanvas(QWidget* parent)
    : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::NoRubberBand);
    setModel(ChartModel());
}

void ChartCanvas::setModel(const ChartModel& model)
{
    m_model = model;
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(m_model.title.text);
    chart->setTitleFont(titleFont(m_model.title, chart->titleFont()));
    chart->setBackgroundRoundness(0);

    const QList<ChartPoint>& points = m_model.points;
    if (m_model.kind == ChartKind::Pie) {
        if (!m_model.view3d.on) {
            auto* series = new QPieSeries;
            const double total = pieTotal(points);
            for (int i = 0; i < points.size(); ++i) {
                QPieSlice* s = series->append(points[i].label + QLatin1Char(' ') + piePercent(points[i].value, total),
                    std::max(0.0, points[i].value));
                s->setBrush(chartColour(i));
                s->setLabelVisible(true);
            }
            series->setPieSize(0.6);
            chart->addSeries(series);
        }
    } else {
        const bool vertical = m_model.kind == ChartKind::VerticalBars;
        auto* set = new QBarSet(m_model.measure);
        set->setColor(chartColour(0));
        for (const ChartPoint& p : points)
            *set << p.value;
        QAbstractBarSeries* series = vertical ? static_cast<QAbstractBarSeries*>(new QBarSeries)
                                              : static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries);
        series->append(set);
        series->setBarWidth(m_model.barWidth / 100.0);
        series->setLabelsVisible(false);
        chart->addSeries(series);

        auto* categories = new QBarCategoryAxis;
        categories->append(uniqueLabels(points));
        categories->setGridLineVisible(false);
        auto* values = new QValueAxis;
        const ChartAxis& a = m_model.valueAxis;
        if (!a.automatic) {
            values->setRange(a.minimum, std::max(a.maximum, a.minimum + 1e-9));
            if (a.increment > 0 && (a.maximum - a.minimum) / a.increment <= 200) {
                values->setTickType(QValueAxis::TicksDynamic);
                values->setTickAnchor(a.minimum);
                values->setTickInterval(a.increment);
            }
        }
        values->setLabelFormat(qtLabelFormat(a));
        values->setGridLineVisible(a.gridShown);
        QPen grid = values->gridLinePen();
        grid.setStyle(gridPen(a.gridStyle));
        values->setGridLinePen(grid);
        values->setMinorTickCount(0);
        if (vertical) {
            chart->addAxis(categories, Qt::AlignBottom);
            chart->addAxis(values, Qt::AlignLeft);
            categories->setTitleText(m_model.bottomTitle.text);
            values->setTitleText(m_model.leftTitle.text);
            categories->setTitleFont(titleFont(m_model.bottomTitle, categories->titleFont()));
            values->setTitleFont(titleFont(m_model.leftTitle, values->titleFont()));
            categories->setLabelsAngle(m_model.verticalLabels ? -90 : 0);
        } else {
            chart->addAxis(categories, Qt::AlignLeft);
            chart->addAxis(values, Qt::AlignBottom);
            categories->setReverse(true); // first row on top
            categories->setTitleText(m_model.leftTitle.text);
            values->setTitleText(m_model.bottomTitle.text);
            categories->setTitleFont(titleFont(m_model.leftTitle, categories->titleFont()));
            values->setTitleFont(titleFont(m_model.bottomTitle, values->titleFont()));
        }
        series->attachAxis(categories);
        series->attachAxis(values);
    }
    if (m_model.view3d.on && m_model.kind != ChartKind::Pie) {
        const QPointF off = depthOffset();
        chart->setMargins(QMargins(10, 10 + int(std::ceil(-off.y())), 10 + int(std::ceil(off.x())), 10));
    }
    QChart* old = this->chart();
    setChart(chart);
    delete old;
    viewport()->update();
}

QPointF ChartCanvas::depthOffset() const
{
    const int n = std::max<int>(1, int(m_model.points.size()));
    const double span = m_model.kind == ChartKind::HorizontalBars ? height() : width();
    const double slot = std::max(20.0, span * 0.75 / n);
    const double length
        = std::min(60.0, slot * m_model.barDepth / 100.0 * m_model.view3d.percent / 100.0 * m_model.view3d.zoom / 73.0);
    const double angle = qDegreesToRadians(std::clamp(45.0 + (m_model.view3d.rotation - 341), 5.0, 85.0));
    const double lift = std::clamp(1.0 + (m_model.view3d.elevation - 344) / 30.0, 0.2, 2.0);
    return { length * std::cos(angle), -length * std::sin(angle) * lift };
}

QRectF ChartCanvas::barRect(int index) const
{
    QChart* c = chart();
    if (!c || c->series().isEmpty() || index < 0 || index >= m_model.points.size())
        return {};
    QAbstractSeries* s = c->series().constFirst();
    const double w = m_model.barWidth / 100.0 / 2.0;
    const double v = m_model.points[index].value;
    QPointF a, b;
    if (m_model.kind == ChartKind::VerticalBars) {
        a = c->mapToPosition(QPointF(index - w, v), s);
        b = c->mapToPosition(QPointF(index + w, 0), s);
    } else {
        a = c->mapToPosition(QPointF(0, index - w), s);
        b = c->mapToPosition(QPointF(v, index + w), s);
    }
    return QRectF(c->mapToScene(a), c->mapToScene(b)).normalized();
}

void ChartCanvas::draw3dBars(QPainter& p) const
{
    const QPointF off = depthOffset();
    const QColor base = chartColour(0);
    p.setPen(QPen(base.darker(160), 1));
    for (int i = 0; i < m_model.points.size(); ++i) {
        const QRectF r = barRect(i);
        if (r.isNull())
            continue;
        const QPolygonF top { r.topLeft(), r.topRight(), r.topRight() + off, r.topLeft() + off };
        const QPolygonF side { r.topRight(), r.bottomRight(), r.bottomRight() + off, r.topRight() + off };
        if (m_model.barShadow) {
            p.setBrush(QColor(0, 0, 0, 60));
            p.drawRect(r.translated(off * 1.5));
        }
        p.setBrush(base.lighter(130));
        p.drawPolygon(top);
        p.setBrush(base.darker(140));
        p.drawPolygon(side);
    }
}

void ChartCanvas::draw3dPie(QPainter& p) const
{
    QChart* c = chart();
    const QRectF area = c->mapRectToScene(c->plotArea());
    const double total = pieTotal(m_model.points);
    const double width = std::min(area.width(), area.height() * 1.8) * 0.7;
    const double tilt = std::clamp(0.45 + (m_model.view3d.elevation - 344) / 100.0, 0.15, 1.0);
    const double height = width * tilt;
    const double depth = std::max(2.0, height * m_model.barDepth / 100.0 * m_model.view3d.percent / 100.0);
    const QRectF top(area.center().x() - width / 2, area.center().y() - height / 2 - depth / 2, width, height);
    const double start = 90.0 + (m_model.view3d.rotation - 341) * 3.6;
    // The rim: each slice's colour, darker, stacked downwards.
    for (int k = int(depth); k >= 1; --k) {
        double angle = start;
        for (int i = 0; i < m_model.points.size(); ++i) {
            const double span = total > 0 ? -std::max(0.0, m_model.points[i].value) / total * 360.0 : 0;
            p.setPen(Qt::NoPen);
            p.setBrush(chartColour(i).darker(150));
            p.drawPie(top.translated(0, k), int(angle * 16), int(span * 16));
            angle += span;
        }
    }
    double angle = start;
    QFont font = p.font();
    for (int i = 0; i < m_model.points.size(); ++i) {
        const double span = total > 0 ? -std::max(0.0, m_model.points[i].value) / total * 360.0 : 0;
        p.setPen(QPen(Qt::black, 0.5));
        p.setBrush(chartColour(i));
        p.drawPie(top, int(angle * 16), int(span * 16));
        const double mid = qDegreesToRadians(angle + span / 2);
        const QPointF at(top.center().x() + std::cos(mid) * width * 0.62,
            top.center().y() - std::sin(mid) * height * 0.62 + (std::sin(mid) < 0 ? depth : 0));
        const QString label = m_model.points[i].label + QLatin1Char(' ') + piePercent(m_model.points[i].value, total);
        const QRectF box = QFontMetricsF(font).boundingRect(label);
        p.setPen(Qt::black);
        p.drawText(QPointF(at.x() - (std::cos(mid) < 0 ? box.width() : 0), at.y() + box.height() / 3), label);
        angle += span;
    }
}

void ChartCanvas::drawForeground(QPainter* painter, const QRectF& rect)
{
    QChartView::drawForeground(painter, rect);
    if (!m_model.view3d.on || !chart())
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    if (m_model.kind == ChartKind::Pie)
        draw3dPie(*painter);
    else
        draw3dBars(*painter);
    painter->restore();
}

int ChartCanvas::pointAt(const QPoint& position) const
{
    const QPointF scene = mapToScene(position);
    if (m_model.kind != ChartKind::Pie) {
        for (int i = 0; i < m_model.points.size(); ++i)
            if (barRect(i).adjusted(-1, -1, 1, 1).contains(scene))
                return i;
        return -1;
    }
    const QRectF area = chart()->mapRectToScene(chart()->plotArea());
    const QPointF d = scene - area.center();
    if (std::hypot(d.x(), d.y()) > std::min(area.width(), area.height()) / 2)
        return -1;
    // Angles clockwise from 12 o'clock, as the pie series lays its slices out.
    double angle = qRadiansToDegrees(std::atan2(d.x(), -d.y()));
    if (angle < 0)
        angle += 360;
    const double total = pieTotal(m_model.points);
    double at = 0;
    for (int i = 0; i < m_model.points.size(); ++i) {
        at += total > 0 ? std::max(0.0, m_model.points[i].value) / total * 360.0 : 0;
        if (angle <= at)
            return i;
    }
    return -1;
}

void ChartCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        const int point = pointAt(event->position().toPoint());
        if (point >= 0)
            emit pointContextRequested(point, event->globalPosition().toPoint());
        return;
    }
    if (event->button() == Qt::LeftButton && m_model.view3d.on) {
        m_dragging = true;
        m_dragStart = event->position().toPoint();
        m_startRotation = m_model.view3d.rotation;
        m_startElevation = m_model.view3d.elevation;
        return;
    }
    QChartView::mousePressEvent(event);
}

void ChartCanvas::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_dragging) {
        QChartView::mouseMoveEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    m_model.view3d.rotation
        = m_startRotation + int(std::lround(double(at.x() - m_dragStart.x()) / std::max(1, width()) * 100));
    m_model.view3d.elevation
        = m_startElevation + int(std::lround(double(m_dragStart.y() - at.y()) / std::max(1, height()) * 100));
    if (m_model.kind != ChartKind::Pie) {
        const QPointF off = depthOffset();
        chart()->setMargins(QMargins(10, 10 + int(std::ceil(-off.y())), 10 + int(std::ceil(off.x())), 10));
    }
    viewport()->update();
    emit viewTurned();
}

void ChartCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_dragging && event->button() == Qt::LeftButton) {
        m_dragging = false;
        return;
    }
    QChartView::mouseReleaseEvent(event);
}

QImage ChartCanvas::picture(QSize size)
{
    resize(size);
    if (m_model.view3d.on)
        setModel(m_model); // the depth follows the new size
    return grab().toImage();
}

void ChartCanvas::paintInto(QPainter& painter, const QRectF& target)
{
    resize(target.size().toSize());
    if (m_model.view3d.on)
        setModel(m_model);
    grab(); // lays the chart out at this size
    render(&painter, target, rect());
}

namespace {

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

// BITMAPINFOHEADER and 24-bit rows, bottom row first, each padded to four bytes.
QByteArray dib(const QImage& picture, int dotsPerInch, QByteArray* bitsOut)
{
    const QImage img = picture.convertToFormat(QImage::Format_RGB888);
    const int stride = (img.width() * 3 + 3) & ~3;
    QByteArray header;
    putLe32(header, 40);
    putLe32(header, quint32(img.width()));
    putLe32(header, quint32(img.height()));
    putLe16(header, 1);
    putLe16(header, 24);
    putLe32(header, 0);
    putLe32(header, quint32(stride * img.height()));
    const quint32 perMetre = quint32(std::lround(dotsPerInch / 0.0254));
    putLe32(header, perMetre);
    putLe32(header, perMetre);
    putLe32(header, 0);
    putLe32(header, 0);
    QByteArray bits(stride * img.height(), '\0');
    for (int y = 0; y < img.height(); ++y) {
        const uchar* src = img.constScanLine(img.height() - 1 - y);
        char* dst = bits.data() + qsizetype(y) * stride;
        for (int x = 0; x < img.width(); ++x) {
            dst[x * 3] = char(src[x * 3 + 2]);
            dst[x * 3 + 1] = char(src[x * 3 + 1]);
            dst[x * 3 + 2] = char(src[x * 3]);
        }
    }
    *bitsOut = bits;
    return header;
}

tw::Status saveBytes(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        return tw::Status::error(QObject::tr("Cannot write %1: %2").arg(fileName, f.errorString()));
    return tw::Status::ok();
}

} // namespace

QByteArray placeableWmf(const QImage& picture, int dotsPerInch)
{
    // Metafile coordinates are 16-bit: pictures larger than that are scaled down.
    QImage img = picture;
    if (img.width() > 32000 || img.height() > 32000)
        img = img.scaled(32000, 32000, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray bits;
    const QByteArray info = dib(img, dotsPerInch, &bits);
    const auto w = quint16(img.width()), h = quint16(img.height());

    QByteArray records;
    // META_SETWINDOWORG (0, 0) and META_SETWINDOWEXT (width, height).
    putLe32(records, 5);
    putLe16(records, 0x020B);
    putLe16(records, 0);
    putLe16(records, 0);
    putLe32(records, 5);
    putLe16(records, 0x020C);
    putLe16(records, h);
    putLe16(records, w);
    // META_STRETCHDIB: the whole picture into the whole window, SRCCOPY, RGB colours.
    const QByteArray dibBytes = info + bits;
    const quint32 stretchWords = quint32((6 + 4 + 2 + 8 * 2 + dibBytes.size() + 1) / 2);
    putLe32(records, stretchWords);
    putLe16(records, 0x0F43);
    putLe32(records, 0x00CC0020);
    putLe16(records, 0);
    putLe16(records, h); // source height, width, y, x
    putLe16(records, w);
    putLe16(records, 0);
    putLe16(records, 0);
    putLe16(records, h); // destination height, width, y, x
    putLe16(records, w);
    putLe16(records, 0);
    putLe16(records, 0);
    records += dibBytes;
    if (records.size() % 2)
        records.append('\0');
    // META_EOF
    putLe32(records, 3);
    putLe16(records, 0x0000);

    QByteArray header;
    putLe16(header, 1); // memory metafile
    putLe16(header, 9); // header words
    putLe16(header, 0x0300); // version
    putLe32(header, quint32((18 + records.size()) / 2));
    putLe16(header, 0); // objects
    putLe32(header, stretchWords); // largest record
    putLe16(header, 0);

    QByteArray placeable;
    putLe32(placeable, 0x9AC6CDD7);
    putLe16(placeable, 0); // handle
    putLe16(placeable, 0); // bounds: left, top, right, bottom
    putLe16(placeable, 0);
    putLe16(placeable, w);
    putLe16(placeable, h);
    putLe16(placeable, quint16(dotsPerInch));
    putLe32(placeable, 0);
    quint16 checksum = 0;
    for (int i = 0; i < 20; i += 2)
        checksum ^= qFromLittleEndian<quint16>(placeable.constData() + i);
    putLe16(placeable, checksum);
    return placeable + header + records;
}

QByteArray enhancedMetafile(const QImage& picture, int dotsPerInch)
{
    QByteArray bits;
    const QByteArray info = dib(picture, dotsPerInch, &bits);
    const qint32 w = picture.width(), h = picture.height();

    QByteArray stretch;
    const quint32 fixed = 80;
    putLe32(stretch, 81); // EMR_STRETCHDIBITS
    putLe32(stretch, fixed + quint32(info.size() + bits.size()));
    putLe32(stretch, 0); // bounds
    putLe32(stretch, 0);
    putLe32(stretch, quint32(w - 1));
    putLe32(stretch, quint32(h - 1));
    putLe32(stretch, 0); // destination x, y
    putLe32(stretch, 0);
    putLe32(stretch, 0); // source x, y, width, height
    putLe32(stretch, 0);
    putLe32(stretch, quint32(w));
    putLe32(stretch, quint32(h));
    putLe32(stretch, fixed); // bitmap header offset and size
    putLe32(stretch, quint32(info.size()));
    putLe32(stretch, fixed + quint32(info.size())); // bits offset and size
    putLe32(stretch, quint32(bits.size()));
    putLe32(stretch, 0); // DIB_RGB_COLORS
    putLe32(stretch, 0x00CC0020); // SRCCOPY
    putLe32(stretch, quint32(w)); // destination width, height
    putLe32(stretch, quint32(h));
    stretch += info + bits;

    QByteArray eof;
    putLe32(eof, 14); // EMR_EOF
    putLe32(eof, 20);
    putLe32(eof, 0);
    putLe32(eof, 16);
    putLe32(eof, 20);

    const quint32 headerSize = 88;
    const quint32 total = headerSize + quint32(stretch.size() + eof.size());
    const double mmPerPixel = 25.4 / dotsPerInch;
    QByteArray header;
    putLe32(header, 1); // EMR_HEADER
    putLe32(header, headerSize);
    putLe32(header, 0); // bounds in device units
    putLe32(header, 0);
    putLe32(header, quint32(w - 1));
    putLe32(header, quint32(h - 1));
    putLe32(header, 0); // frame in hundredths of a millimetre
    putLe32(header, 0);
    putLe32(header, quint32(std::lround(w * mmPerPixel * 100)));
    putLe32(header, quint32(std::lround(h * mmPerPixel * 100)));
    putLe32(header, 0x464D4520); // " EMF"
    putLe32(header, 0x00010000);
    putLe32(header, total);
    putLe32(header, 3); // records
    putLe16(header, 1); // handles (the zero entry)
    putLe16(header, 0);
    putLe32(header, 0); // description
    putLe32(header, 0);
    putLe32(header, 0); // palette entries
    // Reference device: the picture at this resolution.
    putLe32(header, quint32(w));
    putLe32(header, quint32(h));
    putLe32(header, quint32(std::lround(w * mmPerPixel)));
    putLe32(header, quint32(std::lround(h * mmPerPixel)));
    return header + stretch + eof;
}

tw::Status writeChartFile(const ChartModel& model, ChartFormat format, const QString& fileName, QSize size)
{
    if (format == ChartFormat::Krt)
        return saveBytes(fileName, writeChartFile(model));
    ChartCanvas canvas;
    canvas.setModel(model);
    switch (format) {
    case ChartFormat::Svg: {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setTitle(model.title.text);
        QPainter p(&svg);
        canvas.paintInto(p, QRectF(QPointF(0, 0), size));
        p.end();
        return saveBytes(fileName, buffer.data());
    }
    case ChartFormat::Pdf: {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setTitle(model.title.text);
        pdf.setPageOrientation(size.width() >= size.height() ? QPageLayout::Landscape : QPageLayout::Portrait);
        QPainter p(&pdf);
        const QRectF page(QPointF(0, 0), QSizeF(pdf.width(), pdf.height()));
        const double scale = std::min(page.width() / size.width(), page.height() / size.height());
        p.scale(scale, scale);
        canvas.paintInto(p, QRectF(QPointF(0, 0), size));
        p.end();
        return saveBytes(fileName, buffer.data());
    }
    default:
        break;
    }
    const QImage image = canvas.picture(size);
    if (format == ChartFormat::Wmf)
        return saveBytes(fileName, placeableWmf(image));
    if (format == ChartFormat::Emf)
        return saveBytes(fileName, enhancedMetafile(image));
    const char* kind = format == ChartFormat::Bmp ? "BMP" : format == ChartFormat::Png ? "PNG" : "JPEG";
    QSaveFile f(fileName);
    if (!f.open(QIODevice::WriteOnly))
        return tw::Status::error(QObject::tr("Cannot write %1: %2").arg(fileName, f.errorString()));
    QImageWriter writer(&f, kind);
    if (format == ChartFormat::Jpeg)
        writer.setQuality(95);
    if (!writer.write(image) || !f.commit())
        return tw::Status::error(QObject::tr("Cannot write %1: %2").arg(fileName, writer.errorString()));
    return tw::Status::ok();
}

} // namespace tw::analysis
