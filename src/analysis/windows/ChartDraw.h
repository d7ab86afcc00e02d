#pragma once

#include "analysis/ChartModel.h"
#include "analysis/windows/Metafile.h"
#include "platform/text/Result.h"

#include <QByteArray>
#include <QImage>
#include <QSize>

#include <vector>

#include <QtCharts/QChartView>

class QPainter;

// Drawing a chart model with Qt Charts: the chart window shows a ChartCanvas, `twv chart` and
// the save and copy commands render one off screen. The 3-D look (bar depth and pie rim, turned
// by rotation and elevation) is painted over the chart by the canvas itself.
//
//   tw::analysis::ChartCanvas canvas;
//   canvas.setModel(model);
//   QImage picture = canvas.picture({800, 600});
//   tw::Status s = tw::analysis::writeChartFile(model, ChartFormat::Png, "chart.png");
namespace tw::analysis {

// A pie slice's label: its text, the rim point its line starts from and the box it stands in.
struct PieLabel {
    int point = 0;
    QString text;
    QPointF anchor;
    bool right = true; // on the right of the pie
    QRectF box;
};

// Moves the labels of each side up or down so that no two overlap (a line joins each to its
// slice); true when they all fit inside `bounds` that way.
bool placePieLabels(std::vector<PieLabel>& labels, const QRectF& bounds);

class ChartCanvas : public QChartView {
    Q_OBJECT
public:
    explicit ChartCanvas(QWidget* parent = nullptr);

    // Rebuilds the chart from the model.
    void setModel(const ChartModel& model);
    const ChartModel& model() const { return m_model; }

    // The chart drawn at that size (the widget is resized to it).
    QImage picture(QSize size);
    // The chart drawn by a painter into a target rectangle (vector devices keep it vector).
    void paintInto(QPainter& painter, const QRectF& target);

    // Index of the point under a position of the widget, or -1.
    int pointAt(const QPoint& position) const;

    // Whether the pie's labels stand in a legend (too many to stand apart beside the pie).
    bool pieLegendShown() const { return m_pieLegend; }

signals:
    // A right click on a bar or slice: the point and the global position.
    void pointContextRequested(int point, const QPoint& globalPosition);
    // The 3-D view was turned by the mouse.
    void viewTurned();

protected:
    void drawForeground(QPainter* painter, const QRectF& rect) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF barRect(int index) const;
    void draw3dBars(QPainter& painter) const;
    void draw3dPie(QPainter& painter) const;
    QPointF depthOffset() const;
    // Label layout for the current size: bar names turned when too wide, pie labels in a legend
    // when they cannot stand apart.
    void fitLabels();
    QRectF pieArea(bool laidOut) const;
    std::vector<PieLabel> placedPieLabels(bool* fits) const;
    void drawPieLabels(QPainter& painter) const;

    ChartModel m_model;
    bool m_dragging = false;
    QPoint m_dragStart;
    int m_startRotation = 0;
    int m_startElevation = 0;
    bool m_pieLegend = false;
};

// The palette's colours (palette 2): bars take the first, pie slices one each.
QColor chartColour(int index);

// Writes the chart to a file in a format, atomically; `size` for the pictures.
tw::Status writeChartFile(
    const ChartModel& model, ChartFormat format, const QString& fileName, QSize size = QSize(800, 600));

// The chart drawn as a vector metafile (ChartFormat::Emf or ChartFormat::Wmf) at that size.
QByteArray chartMetafile(ChartCanvas& canvas, ChartFormat format, QSize size);

} // namespace tw::analysis
