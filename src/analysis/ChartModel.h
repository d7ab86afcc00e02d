#pragma once

#include "analysis/GridExport.h"
#include "platform/text/Result.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The coding frequency chart as data: its kind, measure, points, axes, titles and 3-D look.
// The chart window and `twv chart` build one from the frequency table and draw it with the
// same drawing code; ".krt" chart files are this model as JSON.
//
//   ChartModel m;
//   m.measure = "Frequency";
//   m.points = buildChartPoints(grid, {0, 2}, ColCount, /*viewOthers=*/true, codesOfRows);
//   applyValueAxis(m);        // maximum 10 -> axis 0..11 step 1, labels "#,##0.#"
//   QByteArray krt = writeChartFile(m);  auto back = readChartFile(krt);  // *back == m
namespace tw::analysis {

enum class ChartKind { VerticalBars = 0, HorizontalBars = 1, Pie = 2 };

struct ChartPoint {
    QString label;
    double value = 0;
    QStringList codes; // the codes behind the point (a virtual group's grouped codes)
    bool operator==(const ChartPoint&) const = default;
};

struct ChartAxis {
    bool automatic = false;
    double minimum = 0;
    double maximum = 1;
    double increment = 0.2;
    QString labelFormat = QStringLiteral("#,##0.0");
    bool gridShown = true;
    int gridStyle = 0; // 0 solid, 1 dashed, 2 dotted, 3 dash dot, 4 dash dot dot
    bool operator==(const ChartAxis&) const = default;
};

struct ChartTitle {
    QString text;
    QString font; // QFont::toString(); empty: the default font
    bool operator==(const ChartTitle&) const = default;
};

struct Chart3D {
    bool on = false;
    int percent = 50;
    int rotation = 341;
    int elevation = 344;
    int perspective = 25;
    int zoom = 73;
    bool orthogonal = false;
    bool operator==(const Chart3D&) const = default;
};

struct ChartModel {
    ChartKind kind = ChartKind::VerticalBars;
    QString measure = QStringLiteral("Frequency");
    ChartTitle title; // "Distribution of keywords (" + measure + ")"
    ChartTitle leftTitle; // value axis for vertical bars
    ChartTitle bottomTitle;
    ChartTitle rightTitle;
    ChartAxis valueAxis;
    bool verticalLabels = false;
    bool viewOthers = false;
    bool barShadow = false;
    int barWidth = 70; // percent of the slot
    int barDepth = 40; // percent, also the pie depth
    int palette = 2;
    Chart3D view3d;
    QList<ChartPoint> points;
    bool operator==(const ChartModel&) const = default;
};

// The measure lists ("Plot:"). Before any computation: the initial lists.
struct MeasureLists {
    QStringList bar;
    QStringList pie;
};
MeasureLists measureLists(bool computed, bool documents, bool images);

// Table column of a bar-list position, as the frequency table numbers its columns.
int measureColumn(int barPosition, bool documents, bool images);
// The pie position that follows a bar position, and back.
int piePositionForBar(int barPosition, int barCount);

// Points from the table: selected rows in table order labelled with their code (column 1), the
// others summed into a last "Others" point when asked. A cell is read with "%" removed, "." or
// "," as separator; empty gives 0. rowCodes[i] are the codes behind row i.
QList<ChartPoint> buildChartPoints(const GridModel& grid, const QList<int>& selectedRows, int column, bool viewOthers,
    const QList<QStringList>& rowCodes, double* maximum = nullptr);

// The value axis for points up to `maximum`: minimum 0; maximum x 1.1, a whole number when the
// maximum exceeds 10; increment 0.2 below 2, 0.5 below 5, else maximum x 1.1 / 10 rounded
// (halves to even). Label format with "%" when the measure holds one.
//   10 -> 0..11 step 1 "#,##0.#";  1.5 -> 0..1.65 step 0.2 "#,##0.0"
void applyValueAxis(ChartModel& model, double maximum);

// Titles for a measure: chart "Distribution of keywords (measure)", value axis the measure,
// category axis "Items".
void applyMeasureTitles(ChartModel& model);

// A format such as "#,##0.#%" applied to a value: "1,234.5%".
QString formatAxisLabel(double value, const QString& format);

// ".krt" files: JSON of the whole model, read back exactly. A damaged file gives a message.
QByteArray writeChartFile(const ChartModel& model);
tw::Result<ChartModel> readChartFile(const QByteArray& bytes);

// Chart save formats, in the save dialog's filter order; SVG and PDF follow.
enum class ChartFormat { Krt = 1, Bmp, Wmf, Emf, Png, Jpeg, Svg, Pdf };
// The selected filter's extension is appended ("chart1" + Bmp -> "chart1.bmp") when the name
// has none; the file is written in the selected format whatever its extension.
QString chartFileName(const QString& typedName, ChartFormat selected);
// A format from an extension ("png", ".JPEG"); nothing for an unknown one.
std::optional<ChartFormat> chartFormatForExtension(const QString& extension);

} // namespace tw::analysis
