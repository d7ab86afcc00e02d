/*
 * Draws a ChartModel as a flat pie, vertical bars or horizontal bars in a Qt Charts view, and
 * exports it as an image or document file. setModel builds a fresh QChart each time. fitLabels
 * then adapts the category labels or pie labels to the view's width, and it runs again on every
 * resize. drawForeground paints what the series cannot: pie labels spread apart with leader lines,
 * and the depth faces of 3D bars or a whole hand-drawn 3D pie. Mouse handling adds right-click hit
 * tests and left-drag turning of the 3D view. writeChartFile paints an off-screen canvas into a
 * vector device or grabs it as a raster image.
 */
#include "analysis/windows/ChartDraw.h"

#include "platform/text/OutputFile.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QMouseEvent>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QBarSeries>
#include <QtCharts/QBarSet>
#include <QtCharts/QHorizontalBarSeries>
#include <QtCharts/QPieSeries>
#include <QtCharts/QPieSlice>
#include <QtCharts/QValueAxis>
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
        // Worked example: "#,##0.#%" has the tail "#%", which holds no '0' and one '#'. With an
        // increment of 0.5 this gives 1 decimal, "%.1f%%", and with an increment of 2 it gives
        // "%.0f%%".
        decimals = int(tail.count(QLatin1Char('0')));
        // Optional decimals are shown only when the steps need them.
        if (a.increment < 1)
            decimals += int(tail.count(QLatin1Char('#')));
    }
    // In a printf-style format "%%" prints one literal percent sign after the number.
    return QStringLiteral("%.") + QString::number(decimals) + QStringLiteral("f")
        + (percent ? QStringLiteral("%%") : QString());
}

Qt::PenStyle gridPen(int style)
{
    static const Qt::PenStyle styles[]
        = { Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine };
    // Out-of-range styles are clamped: 7 gives DashDotDotLine and -1 gives SolidLine.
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
        // Each repeat gets one more trailing blank than the previous copy, so "A", "A", "A" become
        // "A", "A ", "A  ".
        while (out.contains(l))
            l += QLatin1Char(' ');
        out << l;
    }
    return out;
}

// Labels wider than `limit` broken into lines at their blanks (as rich text, "<br>" between
// lines); a single word wider than that stays whole.
QStringList wrappedLabels(const QStringList& labels, const QFontMetricsF& metrics, double limit)
{
    QStringList out;
    for (const QString& label : labels) {
        // A label is kept as is when it fits, or when it has no inner blank to break at.
        if (metrics.horizontalAdvance(label) <= limit || !label.trimmed().contains(QLatin1Char(' '))) {
            out << label;
            continue;
        }
        QStringList lines;
        QString line;
        for (const QString& word : label.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            // Greedy filling: a word joins the current line while the line still fits. The first
            // word of a line is always taken, even if it alone is wider than the limit.
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > limit) {
                // Escaping keeps characters such as & and < in names from being read as markup
                // once the lines are joined with "<br>".
                lines << line.toHtmlEscaped();
                line = word;
            } else {
                line = longer;
            }
        }
        lines << line.toHtmlEscaped();
        QString joined = lines.join(QStringLiteral("<br>"));
        // Repeated names stay apart as the category axis needs.
        while (out.contains(joined))
            joined += QLatin1Char(' ');
        out << joined;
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
    // A zero total (no points, or none above zero) shows "0.0%" instead of dividing by zero.
    // Worked example: 25 of 200 gives 12.5, formatted with "##0.0%".
    return total > 0 ? formatAxisLabel(value / total * 100.0, QStringLiteral("##0.0%")) : QStringLiteral("0.0%");
}

QString pieLabelText(const QList<ChartPoint>& points, int i, double total)
{
    return points[i].label + QLatin1Char(' ') + piePercent(points[i].value, total);
}

// Spreads one side's labels (sorted top to bottom) apart so that none overlaps the next, as
// near their wished tops as the room allows: true when they fit between top and bottom.
bool spreadLabels(std::vector<PieLabel*>& side, double top, double bottom)
{
    constexpr double gap = 2;
    // Sorting by wished top lets each box be compared only with its neighbour.
    std::stable_sort(
        side.begin(), side.end(), [](const PieLabel* a, const PieLabel* b) { return a->box.top() < b->box.top(); });
    // Downward pass: each box is pushed below the one above it plus the gap. Boxes with tops 10
    // and 12 and a height of 14 end with the second at 26.
    for (size_t i = 1; i < side.size(); ++i) {
        const double lowest = side[i - 1]->box.bottom() + gap;
        if (side[i]->box.top() < lowest)
            side[i]->box.moveTop(lowest);
    }
    // Upward pass: from the last box back, each box is pulled up above the bottom, or above the
    // next box less the gap.
    for (size_t i = side.size(); i-- > 0;) {
        const double limit = i + 1 < side.size() ? side[i + 1]->box.top() - gap : bottom;
        if (side[i]->box.bottom() > limit)
            side[i]->box.moveBottom(limit);
    }
    // The labels fit only if the upward pass left the first box no more than half a pixel above
    // the top.
    return side.empty() || side.front()->box.top() >= top - 0.5;
}

} // namespace

bool placePieLabels(std::vector<PieLabel>& labels, const QRectF& bounds)
{
    std::vector<PieLabel*> left, right;
    bool fits = true;
    for (PieLabel& l : labels) {
        (l.right ? right : left).push_back(&l);
        // A side's label also fails if its box pokes past that side's horizontal edge of the
        // bounds.
        fits = fits && (l.right ? l.box.right() <= bounds.right() + 0.5 : l.box.left() >= bounds.left() - 0.5);
    }
    // spreadLabels is called before "&& fits", so both sides are always spread, even when an
    // earlier test has already failed.
    fits = spreadLabels(left, bounds.top(), bounds.bottom()) && fits;
    fits = spreadLabels(right, bounds.top(), bounds.bottom()) && fits;
    return fits;
}

namespace {

// Slices run clockwise in both modes. With clockwiseFromTop the angle grows clockwise from 12
// o'clock. Otherwise it is a mathematical angle from 3 o'clock that shrinks as each span is
// subtracted, which matches the negative spans drawn in draw3dPie.
std::vector<PieLabel> pieLabels(
    const ChartModel& model, const QFont& font, QPointF centre, QSizeF radii, double startAngle, bool clockwiseFromTop)
{
    const QFontMetricsF metrics(font);
    const double total = pieTotal(model.points);
    std::vector<PieLabel> out;
    double angle = startAngle;
    for (int i = 0; i < model.points.size(); ++i) {
        // With a zero total every span is 0, so all labels point along the start angle.
        const double span = total > 0 ? std::max(0.0, model.points[i].value) / total * 360.0 : 0;
        const double mid = qDegreesToRadians(angle + (clockwiseFromTop ? span / 2 : -span / 2));
        angle += clockwiseFromTop ? span : -span;
        // Unit direction of the slice's middle on screen.
        const QPointF dir
            = clockwiseFromTop ? QPointF(std::sin(mid), -std::cos(mid)) : QPointF(std::cos(mid), -std::sin(mid));
        PieLabel l;
        l.point = i;
        l.text = pieLabelText(model.points, i, total);
        l.anchor = centre + QPointF(dir.x() * radii.width(), dir.y() * radii.height());
        // A slice pointing straight up or down (x of 0) is put on the right side.
        l.right = dir.x() >= 0;
        // The 2 pixels of padding match the 1-pixel text inset used in drawPieLabels.
        const QSizeF size(metrics.horizontalAdvance(l.text) + 2, metrics.height());
        const QPointF wished = centre + QPointF(dir.x() * (radii.width() + 14), dir.y() * (radii.height() + 14));
        // Each box is wished 14 px outside the rim. Near the top or bottom it is also kept at
        // least 35% of the radius plus 14 px to the side of the centre. On the left the box's
        // right edge sits at that x.
        const double x = l.right ? std::max(wished.x(), centre.x() + radii.width() * 0.35 + 14)
                                 : std::min(wished.x(), centre.x() - radii.width() * 0.35 - 14) - size.width();
        // The box is centred vertically on the wished point, so spreadLabels moves it from there.
        l.box = QRectF(QPointF(x, wished.y() - size.height() / 2), size);
        out.push_back(l);
    }
    return out;
}

} // namespace

QColor chartColour(int index)
{
    // Eight colours told apart with every common colour-vision deficiency, then the same
    // eight lighter and darker: neighbouring slices never share a colour.
    static const QRgb palette[] = { 0x0072b2, 0xe69f00, 0x009e73, 0xcc79a7, 0x56b4e9, 0xd55e00, 0xf0e442, 0x999999 };
    constexpr int count = int(sizeof(palette) / sizeof(palette[0]));
    // Wraps any index, negative ones included, into 0..23. Index 10 gives the lighter form of
    // entry 2, and -1 gives (-1 + 24) % 24 = 23, the darker form of entry 7.
    const int i = ((index % (3 * count)) + 3 * count) % (3 * count);
    const QColor c(palette[i % count]);
    return i < count ? c : i < 2 * count ? c.lighter(135) : c.darker(135);
}

ChartCanvas::ChartCanvas(QWidget* parent)
    : QChartView(parent)
{
    setRenderHint(QPainter::Antialiasing);
    setRubberBand(QChartView::NoRubberBand);
    // An empty model gives the view a chart from construction on, which is what chart() users
    // below expect.
    setModel(ChartModel());
}

void ChartCanvas::setModel(const ChartModel& model)
{
    m_model = model;
    // A whole new chart is built on each call rather than the old one being edited, and the old
    // chart is deleted once this one is in place.
    auto* chart = new QChart;
    chart->legend()->hide();
    chart->setAnimationOptions(QChart::NoAnimation);
    chart->setTitle(m_model.title.text);
    chart->setTitleFont(titleFont(m_model.title, chart->titleFont()));
    chart->setBackgroundRoundness(0);

    const QList<ChartPoint>& points = m_model.points;
    if (m_model.kind == ChartKind::Pie) {
        // A 3D pie gets no series at all; draw3dPie paints it in drawForeground over the chart's
        // plot area.
        if (!m_model.view3d.on) {
            auto* series = new QPieSeries;
            const double total = pieTotal(points);
            for (int i = 0; i < points.size(); ++i) {
                // The slice text carries the percentage, so the legend that fitLabels may show
                // names each slice with its share.
                QPieSlice* s = series->append(pieLabelText(points, i, total), std::max(0.0, points[i].value));
                s->setBrush(chartColour(i));
                s->setBorderColor(Qt::white);
                // The labels are placed by the canvas, apart from each other (drawForeground).
                s->setLabelVisible(false);
            }
            series->setPieSize(0.6);
            chart->addSeries(series);
            // The legend was hidden above; it appears only when fitLabels finds that the labels
            // cannot stand apart.
            chart->legend()->setAlignment(Qt::AlignRight);
        }
    } else {
        const bool vertical = m_model.kind == ChartKind::VerticalBars;
        // All points go into one bar set, so every bar shares the first palette colour.
        auto* set = new QBarSet(m_model.measure);
        set->setColor(chartColour(0));
        for (const ChartPoint& p : points)
            *set << p.value;
        QAbstractBarSeries* series = vertical ? static_cast<QAbstractBarSeries*>(new QBarSeries)
                                              : static_cast<QAbstractBarSeries*>(new QHorizontalBarSeries);
        series->append(set);
        // barWidth is a percentage of the category slot, so 80 becomes 0.8.
        series->setBarWidth(m_model.barWidth / 100.0);
        series->setLabelsVisible(false);
        chart->addSeries(series);

        auto* categories = new QBarCategoryAxis;
        categories->append(uniqueLabels(points));
        categories->setGridLineVisible(false);
        auto* values = new QValueAxis;
        const ChartAxis& a = m_model.valueAxis;
        if (!a.automatic) {
            // Equal or reversed bounds still give a span of at least 1e-9, so the axis range is
            // never empty.
            values->setRange(a.minimum, std::max(a.maximum, a.minimum + 1e-9));
            // A fixed tick step is used only for 200 steps or fewer. A range of 0..100 in steps of
            // 0.1 (1000 steps) keeps Qt's own ticks.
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
    // The margins leave room above (off.y is negative) and to the right (off.x) for the depth
    // faces drawn in draw3dBars.
    if (m_model.view3d.on && m_model.kind != ChartKind::Pie) {
        const QPointF off = depthOffset();
        chart->setMargins(QMargins(10, 10 + int(std::ceil(-off.y())), 10 + int(std::ceil(off.x())), 10));
    }
    // QChartView::setChart gives up ownership of the previous chart, so that chart is deleted here
    // after the swap.
    QChart* old = this->chart();
    setChart(chart);
    delete old;
    // Label fitting reads the new chart's axes, so it must come after setChart.
    fitLabels();
    viewport()->update();
}

void ChartCanvas::resizeEvent(QResizeEvent* event)
{
    QChartView::resizeEvent(event);
    // Wrapping and label angles depend on the view width, so they are worked out again on each
    // resize.
    fitLabels();
}

QRectF ChartCanvas::pieArea(bool laidOut) const
{
    QChart* c = chart();
    QRectF area = c && laidOut ? c->mapRectToScene(c->plotArea()) : QRectF();
    // Not laid out yet, or asked ahead of the layout: the view less the title and the margins.
    if (area.width() < 2 || area.height() < 2)
        area = QRectF(0, 0, width(), height()).adjusted(20, m_model.title.text.isEmpty() ? 20 : 50, -20, -20);
    return area;
}

std::vector<PieLabel> ChartCanvas::placedPieLabels(bool* fits) const
{
    // Deciding (fits asked): from the view's size, whatever the legend takes now.
    const QRectF area = pieArea(fits == nullptr);
    std::vector<PieLabel> labels;
    if (m_model.view3d.on) {
        // These sizes and angles repeat draw3dPie's formulas, so the leader lines start on the rim
        // actually drawn.
        const double width = std::min(area.width(), area.height() * 1.8) * 0.7;
        const double tilt = std::clamp(0.45 + (m_model.view3d.elevation - 344) / 100.0, 0.15, 1.0);
        const double start = 90.0 + (m_model.view3d.rotation - 341) * 3.6;
        labels = pieLabels(m_model, font(), area.center(), QSizeF(width / 2, width * tilt / 2), start, false);
    } else {
        // The factor 0.6 matches setPieSize(0.6) in setModel.
        const double radius = std::min(area.width(), area.height()) / 2 * 0.6;
        labels = pieLabels(m_model, font(), area.center(), QSizeF(radius, radius), 0, true);
    }
    // Labels may reach to within 4 px of the view's edges, whatever the plot area is.
    const bool ok = placePieLabels(labels, QRectF(0, 0, width(), height()).adjusted(4, 4, -4, -4));
    if (fits)
        *fits = ok;
    return labels;
}

void ChartCanvas::fitLabels()
{
    QChart* c = chart();
    if (!c)
        return;
    if (m_model.kind == ChartKind::Pie) {
        // Labels that cannot all stand apart beside the pie go to a legend instead.
        bool fits = true;
        // A 3D pie never gets the legend; its labels are always drawn.
        if (!m_model.view3d.on)
            (void)placedPieLabels(&fits);
        // drawForeground reads m_pieLegend to skip the labels while the legend stands in for them.
        m_pieLegend = !m_model.view3d.on && !fits;
        c->legend()->setVisible(m_pieLegend);
        return;
    }
    if (m_model.kind == ChartKind::HorizontalBars) {
        // Names wider than a quarter of the chart are wrapped at their blanks, never cut.
        for (QAbstractAxis* axis : c->axes(Qt::Vertical)) {
            auto* categories = qobject_cast<QBarCategoryAxis*>(axis);
            if (!categories)
                continue;
            const QFontMetricsF metrics(categories->labelsFont());
            // Labels are made unique before wrapping, so repeated names stay distinct categories.
            const QStringList wrapped = wrappedLabels(uniqueLabels(m_model.points), metrics, width() * 0.25);
            categories->setTruncateLabels(false);
            // The categories are replaced only when wrapping changed them, so a resize that alters
            // nothing leaves the axis as it is.
            if (categories->categories() != wrapped) {
                categories->clear();
                categories->append(wrapped);
            }
        }
        return;
    }
    if (m_model.kind != ChartKind::VerticalBars)
        return;
    // Category names wider than their slot are turned upright instead of being cut.
    for (QAbstractAxis* axis : c->axes(Qt::Horizontal)) {
        auto* categories = qobject_cast<QBarCategoryAxis*>(axis);
        if (!categories)
            continue;
        categories->setTruncateLabels(false);
        if (m_model.verticalLabels) {
            categories->setLabelsAngle(-90);
            continue;
        }
        const QFontMetricsF metrics(categories->labelsFont());
        double widest = 0;
        for (const ChartPoint& p : m_model.points)
            widest = std::max(widest, metrics.horizontalAdvance(p.label));
        // Slot estimate: for a 600 px view and 5 points it is (600 − 100) / 5 = 100 px. A 95 px
        // label then needs 95 + 6 > 100, so it turns upright.
        const double slot = std::max(1.0, (width() - 100.0) / std::max<qsizetype>(1, m_model.points.size()));
        categories->setLabelsAngle(widest + 6 > slot ? -90 : 0);
    }
}

QPointF ChartCanvas::depthOffset() const
{
    const int n = std::max<int>(1, int(m_model.points.size()));
    const double span = m_model.kind == ChartKind::HorizontalBars ? height() : width();
    // Worked example: an 800 px wide view with 4 points gives a slot of 150. With barDepth 100,
    // percent 100 and zoom 73 the length is min(60, 150) = 60. At rotation 341 and elevation 344
    // the angle is 45° and the lift is 1, so the offset is about (42.4, −42.4).
    const double slot = std::max(20.0, span * 0.75 / n);
    const double length
        = std::min(60.0, slot * m_model.barDepth / 100.0 * m_model.view3d.percent / 100.0 * m_model.view3d.zoom / 73.0);
    const double angle = qDegreesToRadians(std::clamp(45.0 + (m_model.view3d.rotation - 341), 5.0, 85.0));
    const double lift = std::clamp(1.0 + (m_model.view3d.elevation - 344) / 30.0, 0.2, 2.0);
    // The y value is negative, so the depth goes up and to the right on screen.
    return { length * std::cos(angle), -length * std::sin(angle) * lift };
}

QRectF ChartCanvas::barRect(int index) const
{
    QChart* c = chart();
    if (!c || c->series().isEmpty() || index < 0 || index >= m_model.points.size())
        return {};
    QAbstractSeries* s = c->series().constFirst();
    // This is half the bar's width in category units; index ± w gives the bar's two edges on the
    // category axis.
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
    // Normalizing keeps the width and height positive for negative values, whose bars hang below
    // zero.
    return QRectF(c->mapToScene(a), c->mapToScene(b)).normalized();
}

void ChartCanvas::draw3dBars(QPainter& p) const
{
    const QPointF off = depthOffset();
    const QColor base = chartColour(0);
    p.setPen(QPen(base.darker(160), 1));
    for (int i = 0; i < m_model.points.size(); ++i) {
        const QRectF r = barRect(i);
        // A null rectangle means there is no series or the index is out of range, so nothing is
        // drawn for that bar.
        if (r.isNull())
            continue;
        // Qt paints the bar's front face. The top and right faces are parallelograms that join the
        // front edges to the same edges shifted by the depth offset.
        const QPolygonF top { r.topLeft(), r.topRight(), r.topRight() + off, r.topLeft() + off };
        const QPolygonF side { r.topRight(), r.bottomRight(), r.bottomRight() + off, r.topRight() + off };
        if (m_model.barShadow) {
            p.setBrush(QColor(0, 0, 0, 60));
            // The shadow is drawn first, shifted by 1.5 times the depth, so the faces cover it.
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
    // The rim is at least 2 px deep, even for a very flat tilt or a small depth setting.
    const double depth = std::max(2.0, height * m_model.barDepth / 100.0 * m_model.view3d.percent / 100.0);
    // The top ellipse is raised by half the depth, so the top and the rim together stay centred in
    // the plot area.
    const QRectF top(area.center().x() - width / 2, area.center().y() - height / 2 - depth / 2, width, height);
    const double start = 90.0 + (m_model.view3d.rotation - 341) * 3.6;
    // The rim: each slice's colour, darker, stacked downwards.
    for (int k = int(depth); k >= 1; --k) {
        double angle = start;
        for (int i = 0; i < m_model.points.size(); ++i) {
            const double span = total > 0 ? -std::max(0.0, m_model.points[i].value) / total * 360.0 : 0;
            p.setPen(Qt::NoPen);
            p.setBrush(chartColour(i).darker(150));
            // QPainter::drawPie takes angles in sixteenths of a degree; a negative span runs
            // clockwise.
            p.drawPie(top.translated(0, k), int(angle * 16), int(span * 16));
            angle += span;
        }
    }
    double angle = start;
    for (int i = 0; i < m_model.points.size(); ++i) {
        const double span = total > 0 ? -std::max(0.0, m_model.points[i].value) / total * 360.0 : 0;
        p.setPen(QPen(Qt::black, 0.5));
        p.setBrush(chartColour(i));
        p.drawPie(top, int(angle * 16), int(span * 16));
        angle += span;
    }
    // Labels are drawn last so they lie over the pie.
    drawPieLabels(p);
}

void ChartCanvas::drawPieLabels(QPainter& p) const
{
    p.setFont(font());
    const QFontMetricsF metrics(font());
    // Passing nullptr places the labels against the laid-out plot area, the same area the pie was
    // drawn in.
    for (const PieLabel& l : placedPieLabels(nullptr)) {
        // The leader line runs from the rim to the side of the box that faces the pie.
        const QPointF end(l.right ? l.box.left() : l.box.right(), l.box.center().y());
        p.setPen(QPen(QColor(0x55, 0x55, 0x55), 0.8));
        p.drawLine(l.anchor, end);
        p.setPen(Qt::black);
        p.drawText(QPointF(l.box.left() + 1, l.box.top() + metrics.ascent()), l.text);
    }
}

void ChartCanvas::drawForeground(QPainter* painter, const QRectF& rect)
{
    // The base chart is drawn first, and the extras are painted over it.
    QChartView::drawForeground(painter, rect);
    if (!chart())
        return;
    if (m_model.kind == ChartKind::Pie && !m_model.view3d.on) {
        // A flat pie gets only its labels, and only when the legend is not standing in for them.
        if (!m_pieLegend) {
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            drawPieLabels(*painter);
            painter->restore();
        }
        return;
    }
    if (!m_model.view3d.on)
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
    // Points farther from the centre than half of the plot area's smaller side count as outside
    // the pie.
    if (std::hypot(d.x(), d.y()) > std::min(area.width(), area.height()) / 2)
        return -1;
    // Angles clockwise from 12 o'clock, as the pie series lays its slices out.
    double angle = qRadiansToDegrees(std::atan2(d.x(), -d.y()));
    if (angle < 0)
        angle += 360;
    const double total = pieTotal(m_model.points);
    double at = 0;
    for (int i = 0; i < m_model.points.size(); ++i) {
        // The running end angle of each slice is compared with the click. With values 1 and 3,
        // slice 0 ends at 90° and slice 1 at 360°, so a click at 120° picks 1.
        at += total > 0 ? std::max(0.0, m_model.points[i].value) / total * 360.0 : 0;
        if (angle <= at)
            return i;
    }
    return -1;
}

void ChartCanvas::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        // A right click never reaches the base view, and a signal is sent only when a bar or slice
        // is hit.
        const int point = pointAt(event->position().toPoint());
        if (point >= 0)
            emit pointContextRequested(point, event->globalPosition().toPoint());
        return;
    }
    // A left drag turns the view only in 3D; otherwise the press goes to the base view.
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
    // A drag across the full width changes the rotation by 100. Dragging 200 px right on a 400 px
    // view adds 50, and dragging up raises the elevation.
    m_model.view3d.rotation
        = m_startRotation + int(std::lround(double(at.x() - m_dragStart.x()) / std::max(1, width()) * 100));
    m_model.view3d.elevation
        = m_startElevation + int(std::lround(double(m_dragStart.y() - at.y()) / std::max(1, height()) * 100));
    // The depth offset changes with the rotation and elevation, so the bar margins are set again
    // as in setModel. A pie has no such margins.
    if (m_model.kind != ChartKind::Pie) {
        const QPointF off = depthOffset();
        chart()->setMargins(QMargins(10, 10 + int(std::ceil(-off.y())), 10 + int(std::ceil(off.x())), 10));
    }
    viewport()->update();
    // viewTurned is emitted on every move step of the drag, not only when the button is released.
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
    // depthOffset and the margins derived from it depend on the view size, so the chart is rebuilt
    // after the resize.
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
    // The whole widget rectangle is scaled onto the target rectangle of the painter.
    render(&painter, target, rect());
}

namespace {

tw::Status saveBytes(const QString& fileName, const QByteArray& bytes)
{
    return tw::text::writeOutputFile(fileName, bytes);
}

} // namespace

QByteArray chartMetafile(ChartCanvas& canvas, ChartFormat format, QSize size)
{
    // The canvas is painted into a metafile device of the asked size. Its drawing is then turned
    // into a placeable WMF or an enhanced metafile.
    MetafileDevice device(size);
    QPainter p(&device);
    canvas.paintInto(p, QRectF(QPointF(0, 0), size));
    p.end();
    return format == ChartFormat::Wmf ? placeableWmf(device.drawing()) : enhancedMetafile(device.drawing());
}

tw::Status writeChartFile(const ChartModel& model, ChartFormat format, const QString& fileName, QSize size)
{
    // Krt files are written from the model alone, with no drawing.
    if (format == ChartFormat::Krt)
        return saveBytes(fileName, writeChartFile(model));
    // The canvas is never shown; it exists only to lay out and paint the chart.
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
        // The chart keeps its aspect ratio on the page. For a 9000×6000 page and an 800×600 chart
        // the scale is min(11.25, 10) = 10.
        const double scale = std::min(page.width() / size.width(), page.height() / size.height());
        p.scale(scale, scale);
        canvas.paintInto(p, QRectF(QPointF(0, 0), size));
        p.end();
        return saveBytes(fileName, buffer.data());
    }
    case ChartFormat::Wmf:
    case ChartFormat::Emf:
        return saveBytes(fileName, chartMetafile(canvas, format, size));
    default:
        break;
    }
    // Bmp, Png and Jpeg reach this point, and so does any other format; anything that is not Bmp
    // or Png is written as JPEG.
    const QImage image = canvas.picture(size);
    const char* kind = format == ChartFormat::Bmp ? "BMP" : format == ChartFormat::Png ? "PNG" : "JPEG";
    tw::text::OutputFile f(fileName);
    // A failure to open the file is returned as it is, and nothing is written.
    if (tw::Status s = f.open(); !s)
        return s;
    QImageWriter writer(&f.device(), kind);
    if (format == ChartFormat::Jpeg)
        writer.setQuality(95);
    if (!writer.write(image))
        return tw::Status::error(QObject::tr("Cannot write %1: %2").arg(fileName, writer.errorString()));
    return f.commit();
}

} // namespace tw::analysis
