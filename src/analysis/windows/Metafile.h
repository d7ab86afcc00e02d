#pragma once

#include <QBrush>
#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPaintDevice>
#include <QPainterPath>
#include <QPen>
#include <QSize>

#include <memory>
#include <variant>
#include <vector>

class QPaintEngine;

// Vector metafiles of our own writing: a QPainter draws on a MetafileDevice, which keeps what
// is drawn as shapes, texts and pictures in device pixels; the drawing is then written as an
// enhanced metafile (paths, fonts, text runs, brushes and pens) or as a placeable Windows
// metafile (polygons, polylines, fonts and text; curves flattened, as that format has no paths).
//
//   MetafileDevice device(QSize(800, 600));
//   { QPainter p(&device); p.drawRect(10, 10, 100, 50); p.drawText(20, 40, "Anger"); }
//   QByteArray emf = enhancedMetafile(device.drawing());
//   QByteArray wmf = placeableWmf(device.drawing());
namespace tw::analysis {

struct MetafileShape {
    QPainterPath path; // in device pixels, with its fill rule
    QPen pen; // Qt::NoPen: not stroked; width in device pixels (0: one pixel)
    QBrush brush; // Qt::NoBrush: not filled
};

struct MetafileText {
    QPointF baseline; // where the text starts, on its baseline
    QString text;
    QString family;
    double pixelHeight = 12; // the font's size in device pixels
    bool bold = false;
    bool italic = false;
    double angle = 0; // degrees, counter-clockwise
    QColor colour;
    std::vector<double> advances; // per UTF-16 unit, in device pixels
};

struct MetafilePicture {
    QRectF target;
    QImage image;
};

using MetafileItem = std::variant<MetafileShape, MetafileText, MetafilePicture>;

struct MetafileDrawing {
    QSize size;
    int dotsPerInch = 96;
    std::vector<MetafileItem> items;
};

class MetafileDevice : public QPaintDevice {
public:
    explicit MetafileDevice(QSize size, int dotsPerInch = 96);
    ~MetafileDevice() override;

    const MetafileDrawing& drawing() const { return m_drawing; }
    QPaintEngine* paintEngine() const override;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    MetafileDrawing m_drawing;
    std::unique_ptr<QPaintEngine> m_engine;
};

// The drawing as an enhanced metafile (EMF) and as a placeable Windows metafile (WMF).
QByteArray enhancedMetafile(const MetafileDrawing& drawing);
QByteArray placeableWmf(const MetafileDrawing& drawing);

// A picture alone, as either metafile holding one device-independent bitmap.
QByteArray placeableWmf(const QImage& picture, int dotsPerInch = 96);
QByteArray enhancedMetafile(const QImage& picture, int dotsPerInch = 96);

} // namespace tw::analysis
