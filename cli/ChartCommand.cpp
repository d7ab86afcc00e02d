// `twv chart`.
#include "ChartCommand.h"

#include "FrequencyRun.h"

#include "analysis/ChartModel.h"
#include "analysis/windows/ChartDraw.h"
#include "platform/text/OutputFile.h"

#include <QApplication>
#include <QFileInfo>

#include <algorithm>

namespace twcli {

namespace {

// Ties a --measure word to the measure list's text and to the frequency grid column it charts.
struct MeasureName {
    const char* option;
    const char* text; // the measure list's text
    int column;
};

const MeasureName kMeasures[] = {
    { "count", "Frequency", tw::analysis::ColCount },
    { "cases", "No of Cases", tw::analysis::ColCases },
    { "pct-codes", "% of codes", tw::analysis::ColPctCodes },
    { "pct-cases", "% of cases", tw::analysis::ColPctCases },
    { "words", "No of words", tw::analysis::ColWords },
    { "pct-words", "% of words", tw::analysis::ColPctWords },
    { "kpixels", "No of pixels", tw::analysis::ColKPixels },
    { "pct-image", "% of pixels", tw::analysis::ColPctImage },
};

} // namespace

int runChart(const CliOptions& opts, CommandIo& io)
{
    using namespace tw::analysis;
    const QString out = opts.value(QStringLiteral("o"));
    if (out.isEmpty()) {
        io.err << "twv chart: -o FILE is required (.png .jpg .bmp .svg .pdf .emf .wmf .krt)\n";
        return ExitUsage;
    }
    // The output name and type are checked before anything is counted, so a bad -o fails at once.
    const auto format = chartFormatForExtension(QFileInfo(out).suffix());
    if (!format) {
        io.err << "twv chart: -o " << out << ": the name must end in .png .jpg .bmp .svg .pdf .emf .wmf or .krt\n";
        return ExitUsage;
    }
    if (const tw::Status target = tw::text::checkOutputTarget(out); !target) {
        io.err << target.message() << "\n";
        return ExitRefused;
    }
    // Without --type a vertical bar chart is drawn.
    const QString type = opts.value(QStringLiteral("type"), QStringLiteral("bar"));
    ChartModel model;
    if (type == QLatin1String("bar"))
        model.kind = ChartKind::VerticalBars;
    else if (type == QLatin1String("hbar"))
        model.kind = ChartKind::HorizontalBars;
    else if (type == QLatin1String("pie"))
        model.kind = ChartKind::Pie;
    else {
        io.err << "twv chart: --type must be bar, hbar or pie\n";
        return ExitUsage;
    }
    const QString measureOption = opts.value(QStringLiteral("measure"), QStringLiteral("count"));
    const MeasureName* measure = nullptr;
    // Option words match exactly, case included.
    for (const MeasureName& m : kMeasures)
        if (measureOption == QLatin1String(m.option))
            measure = &m;
    if (!measure) {
        io.err << "twv chart: --measure must be count, cases, pct-codes, pct-cases, words, pct-words, kpixels or "
                  "pct-image\n";
        return ExitUsage;
    }
    // The four "pct-" measures are refused for a pie chart.
    if (model.kind == ChartKind::Pie && QByteArray(measure->option).startsWith("pct-")) {
        io.err << "twv chart: a pie chart plots counts, not percentages\n";
        return ExitUsage;
    }
    // The GUI application check comes before the frequency run, so no counting is done when
    // nothing could be drawn.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        io.err << "twv chart: drawing needs a GUI application\n";
        return ExitUsage;
    }

    int rc = 0;
    auto run = runFrequencyFor(opts, io, &rc);
    if (!run)
        return rc;
    const bool words = measure->column == ColWords || measure->column == ColPctWords;
    const bool pixels = measure->column == ColKPixels || measure->column == ColPctImage;
    // The word measures need a document variable among those counted, the pixel measures an image
    // one.
    if ((words && !run->result.documents) || (pixels && !run->result.images)) {
        io.err << "The measure " << measureOption << " needs a " << (words ? "document" : "image")
               << " variable among those counted.\n";
        return ExitRefused;
    }

    // The rows to chart: the --codes list, else every code that occurred.
    QStringList wanted = tw::coding::splitCheckList(opts.value(QStringLiteral("codes")));
    // rowCodes gets one entry for every row, selected or not, so its indexes line up with
    // run->result.rows; a virtual group row lists its grouped codes.
    QList<int> selected;
    QList<QStringList> rowCodes;
    for (int r = 0; r < run->result.rows.size(); ++r) {
        const FrequencyRow& row = run->result.rows[r];
        rowCodes << (row.isVirtualGroup ? row.groupedCodes : QStringList { row.code });
        const bool named = std::any_of(wanted.begin(), wanted.end(),
            [&](const QString& w) { return w.compare(row.code, Qt::CaseInsensitive) == 0; });
        // Without --codes only rows with a count above zero are charted; with it, the named rows
        // are charted whatever their count, matched ignoring case, so "A;a" selects the one row
        // once.
        if (wanted.isEmpty() ? row.count > 0 : named)
            selected << r;
    }
    // Every listed code must match some row, else the command is refused before any file is
    // written.
    for (const QString& w : wanted) {
        const bool known = std::any_of(run->result.rows.begin(), run->result.rows.end(),
            [&](const FrequencyRow& row) { return w.compare(row.code, Qt::CaseInsensitive) == 0; });
        if (!known) {
            io.err << "Unknown code: " << w << "\n";
            return ExitRefused;
        }
    }

    model.measure = QString::fromLatin1(measure->text);
    double maximum = 0;
    // buildChartPoints reports the largest plotted value through `maximum`, which then sets the
    // value axis.
    model.points = buildChartPoints(run->grid, selected, measure->column, false, rowCodes, &maximum);
    applyValueAxis(model, maximum);
    applyMeasureTitles(model);
    model.view3d.on = opts.flags.contains(QStringLiteral("3d"));
    const tw::Status s = tw::analysis::writeChartFile(model, *format, out);
    if (!s) {
        io.err << s.message() << "\n";
        return ExitRefused;
    }
    return ExitOk;
}

} // namespace twcli
