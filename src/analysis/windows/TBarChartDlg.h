#pragma once

#include "analysis/ChartModel.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QToolButton;
class TCodeListDlg;

namespace tw::analysis {
class ChartCanvas;
}

// "Chart": the rows selected in the coding frequency table as vertical bars, horizontal bars
// or a pie, for one measure of the table; saved, opened, copied and printed.
//
//   TBarChartDlg chart(frequencyDialog, &frequencyDialog);
//   chart.exec();
class TBarChartDlg : public QDialog {
    Q_OBJECT
public:
    explicit TBarChartDlg(TCodeListDlg& source, QWidget* parent = nullptr);
    ~TBarChartDlg() override;

    // Rebuilds both measure lists for the last computation, keeping their positions.
    void AdjustLists();
    // Rebuilds the chart from the table (measure, "View Others").
    void ShowChart();
    void AsBarChartClick();
    void asHBarChartClick();
    void AsPieChartClick();
    void isVerticalClick();
    void View3DClick();
    void SpeedButton4Click(); // open chart
    void SpeedButton2Click(); // save chart
    void HelpBtnClick(); // print chart
    void CopyAsBitmap();
    void CopyAsMetafile();
    void SpeedButton1Click(); // chart options
    // The right-click menu of a point, and its two commands.
    QMenu* pointMenu(int point);
    void retrievePoint(int point);
    void removePoint(int point);

    // Applies a changed model (options dialog, tests).
    void applyModel(const tw::analysis::ChartModel& model);
    const tw::analysis::ChartModel& model() const;
    tw::analysis::ChartCanvas* BarChart() const { return m_canvas; }
    QComboBox* TheLeftAxis() const { return m_barList; }
    QComboBox* TheLeftAxis2() const { return m_pieList; }
    QCheckBox* isOthers() const { return m_others; }
    QToolButton* isVertical() const { return m_vertical; }
    QToolButton* View3D() const { return m_view3d; }

signals:
    // "Retrieve ... segments...": the coding retrieval is asked for these codes in these documents.
    void retrieveRequested(const QString& codes, const QString& documents);

private:
    void applyKind();
    void openPointMenu(int point, const QPoint& globalPosition);

    TCodeListDlg& m_source;
    tw::analysis::ChartCanvas* m_canvas = nullptr;
    QToolButton* m_vbar = nullptr;
    QToolButton* m_hbar = nullptr;
    QToolButton* m_pie = nullptr;
    QLabel* m_plotLabel = nullptr;
    QComboBox* m_barList = nullptr;
    QComboBox* m_pieList = nullptr;
    QCheckBox* m_others = nullptr;
    QToolButton* m_vertical = nullptr;
    QToolButton* m_view3d = nullptr;
    int m_lastOrientation = 1; // 1 vertical, 2 horizontal
    bool m_building = false;
};

// "Chart options": axis, titles and 3-D settings, applied to the chart at once.
class TChartOptions3 : public QDialog {
    Q_OBJECT
public:
    explicit TChartOptions3(TBarChartDlg& chart, QWidget* parent = nullptr);

private:
    void apply(const std::function<void(tw::analysis::ChartModel&)>& change);
    TBarChartDlg& m_chart;
    bool m_filling = true;
};

namespace tw::analysis {

// The chart save dialog ("Tallyweave chart (*.krt)", bitmap, metafiles, PNG, JPEG, then SVG and
// PDF): writes the chart and returns the name written, empty when cancelled or failed. The name
// is asked through the installed prompts (filter n of the list is ChartFormat n + 1).
QString SaveChartToDisk(QWidget* parent, const ChartModel& model);
QStringList chartSaveFilters();

} // namespace tw::analysis
