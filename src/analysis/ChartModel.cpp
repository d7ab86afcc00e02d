/*
 * Turns the coding frequency table into chart data and stores that data as files. measureLists and
 * measureColumn link each position in the "Plot:" lists to a table column. buildChartPoints reads
 * the selected rows' cells into points, and applyValueAxis and applyMeasureTitles then set the
 * axis and titles from the largest value and the measure. writeChartFile saves the whole model as
 * indented JSON tagged with a kind and version 1. readChartFile reads it back through a Reader
 * that keeps going past a bad key but records the failure in one flag, so any damage ends in a
 * single message.
 */
#include "analysis/ChartModel.h"

#include "analysis/CodingFrequency.h"
#include "platform/text/NumberFormat.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace tw::analysis {

namespace {

// tr() for the texts of this file, in the context their translations are kept under.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(ChartModel)
};

// readChartFile refuses a points array longer than this, which limits how much a single file can
// make the reader build.
constexpr int kMaxChartPoints = 100000;
// Written as the "kind" value and required exactly on reading, so JSON of any other shape is
// refused as not a chart file.
const char* const kFileKind = "tallyweave-chart";

// Examples under the default round-to-nearest mode: 2.5 gives 2, 3.5 gives 4, 25.3 gives 25.
double roundHalfEven(double v)
{
    return std::nearbyint(v);
} // the default rounding mode rounds halves to even

QJsonObject titleJson(const ChartTitle& t)
{
    return { { "text", t.text }, { "font", t.font } };
}

QJsonObject axisJson(const ChartAxis& a)
{
    return { { "automatic", a.automatic }, { "minimum", a.minimum }, { "maximum", a.maximum },
        { "increment", a.increment }, { "labelFormat", a.labelFormat }, { "gridShown", a.gridShown },
        { "gridStyle", a.gridStyle } };
}

// Strict readers: a missing key or a value of the wrong type marks the file as damaged.
class Reader {
public:
    // Starts true and only ever turns false. Each getter still returns the JSON default value, so
    // reading can continue to the end and the caller checks this flag once.
    bool ok = true;
    QString text(const QJsonObject& o, const char* key)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isString())
            ok = false;
        return v.toString();
    }
    double number(const QJsonObject& o, const char* key)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isDouble() || !std::isfinite(v.toDouble()))
            ok = false;
        return v.toDouble();
    }
    // A non-whole or out-of-range value clears ok. Once ok is false, from this read or any earlier
    // one, the result is `low`, so a bad file never yields an int outside its range.
    int integer(const QJsonObject& o, const char* key, int low, int high)
    {
        const double d = number(o, key);
        if (d != std::floor(d) || d < low || d > high)
            ok = false;
        return ok ? int(d) : low;
    }
    bool boolean(const QJsonObject& o, const char* key)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isBool())
            ok = false;
        return v.toBool();
    }
    QJsonObject object(const QJsonObject& o, const char* key)
    {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isObject())
            ok = false;
        return v.toObject();
    }
    ChartTitle title(const QJsonObject& o, const char* key)
    {
        const QJsonObject t = object(o, key);
        return { text(t, "text"), text(t, "font") };
    }
    ChartAxis axis(const QJsonObject& o, const char* key)
    {
        const QJsonObject a = object(o, key);
        ChartAxis x;
        x.automatic = boolean(a, "automatic");
        x.minimum = number(a, "minimum");
        x.maximum = number(a, "maximum");
        x.increment = number(a, "increment");
        x.labelFormat = text(a, "labelFormat");
        x.gridShown = boolean(a, "gridShown");
        x.gridStyle = integer(a, "gridStyle", 0, 4);
        // A negative increment, or a maximum below the minimum, also marks the file damaged even
        // when each number is valid on its own.
        if (x.increment < 0 || x.maximum < x.minimum)
            ok = false;
        return x;
    }
};

} // namespace

MeasureLists measureLists(bool computed, bool documents, bool images)
{
    MeasureLists m;
    const QString frequency = Texts::tr("Frequency"), cases = Texts::tr("No of Cases");
    // Before any computation the lists always offer the word measures: six bar entries and three
    // pie entries.
    if (!computed) {
        m.bar = { frequency, cases, Texts::tr("No of Words"), Texts::tr("% of codes"), Texts::tr("% of cases"),
            Texts::tr("% of words") };
        m.pie = { frequency, cases, Texts::tr("No of Words") };
        return m;
    }
    // After computation, pie holds the counts for the material present, and bar repeats them
    // followed by the matching percentages. With documents and images, bar has 8 entries: four
    // counts, then four percentages.
    m.pie = { frequency, cases };
    if (documents)
        m.pie << Texts::tr("No of words");
    if (images)
        m.pie << Texts::tr("No of pixels");
    m.bar = m.pie;
    m.bar << Texts::tr("% of codes") << Texts::tr("% of cases");
    if (documents)
        m.bar << Texts::tr("% of words");
    if (images)
        m.bar << Texts::tr("% of pixels");
    return m;
}

int measureColumn(int barPosition, bool documents, bool images)
{
    // Builds the columns in the same order measureLists builds the bar list, so a list position
    // indexes this list directly.
    QList<int> columns { ColCount, ColCases };
    if (documents)
        columns << ColWords;
    if (images)
        columns << ColKPixels;
    columns << ColPctCodes << ColPctCases;
    if (documents)
        columns << ColPctWords;
    if (images)
        columns << ColPctImage;
    // With neither documents nor images the order is that of the initial six-entry bar list.
    if (!documents && !images) // before any computation the lists name words
        columns = { ColCount, ColCases, ColWords, ColPctCodes, ColPctCases, ColPctWords };
    // An out-of-range position is clamped: -1 gives ColCount, and a position past the end gives
    // the last column.
    return columns.value(std::clamp(barPosition, 0, int(columns.size()) - 1));
}

// The bar list holds counts in its first half and the matching percentages in its second, so a
// percentage position maps to its count. With 8 bars, position 5 (% of cases) gives 1 (No of
// Cases).
int piePositionForBar(int barPosition, int barCount)
{
    const int half = barCount / 2;
    return barPosition < half ? barPosition : barPosition - half;
}

QList<ChartPoint> buildChartPoints(const GridModel& grid, const QList<int>& selectedRows, int column, bool viewOthers,
    const QList<QStringList>& rowCodes, double* maximum)
{
    QList<ChartPoint> points;
    double others = 0, top = 0;
    for (int r = 0; r < grid.rows.size(); ++r) {
        QString cell = grid.rows[r].value(column);
        cell.remove(QLatin1Char('%'));
        // An unparsable cell counts as 0, just as an empty one does.
        const double value
            = cell.trimmed().isEmpty() ? 0.0 : tw::text::ParseNumber(cell, QLatin1Char('.')).value_or(0.0);
        // Selected rows become points in table order whatever the order of selectedRows;
        // unselected rows add to the Others sum.
        if (selectedRows.contains(r)) {
            points.append({ grid.rows[r].value(ColCode), value, rowCodes.value(r) });
            top = std::max(top, value);
        } else if (viewOthers) {
            others += value;
            // top follows the running Others total, so the maximum also covers the final Others
            // point. Unselected values 4, 3 and 5 make top at least 12.
            top = std::max(top, others);
        }
    }
    // The Others point is appended even when every row is selected; it then has value 0 and no
    // codes.
    if (viewOthers)
        points.append({ Texts::tr("Others"), others, {} });
    if (maximum)
        *maximum = top;
    return points;
}

void applyValueAxis(ChartModel& m, double maximum)
{
    ChartAxis& a = m.valueAxis;
    a.automatic = false;
    a.minimum = 0;
    // Maximum 23 gives round(25.3) = 25. Maximum 10 is not above 10, so the axis stays at about
    // 11, unrounded.
    a.maximum = maximum > 10 ? roundHalfEven(maximum * 1.1) : maximum * 1.1;
    // Maximum 23 gives increment round(2.53) = 3. Maximum 0 gives 0.2 here and an axis maximum of
    // 0, which is then raised to 1.
    if (maximum < 2)
        a.increment = 0.2;
    else if (maximum < 5)
        a.increment = 0.5;
    else
        a.increment = roundHalfEven(maximum * 1.1 / 10);
    // An empty chart still gets a drawable axis.
    if (a.maximum <= 0)
        a.maximum = 1;
    const bool percent = m.measure.contains(QLatin1Char('%'));
    // A whole step keeps one optional decimal and a fractional step keeps one required decimal, so
    // 0.2 steps show as 0.0, 0.2, 0.4. A "%" in the measure name adds the suffix.
    a.labelFormat
        = QString::fromLatin1(a.increment >= 1 ? "#,##0.#" : "#,##0.0") + (percent ? QStringLiteral("%") : QString());
}

void applyMeasureTitles(ChartModel& m)
{
    m.title.text = Texts::tr("Distribution of keywords (") + m.measure + QLatin1Char(')');
    const QString items = Texts::tr("Items");
    // Horizontal bars run values along the bottom, so the measure becomes the bottom title and
    // "Items" the left title. Vertical bars and pies use the opposite.
    if (m.kind == ChartKind::HorizontalBars) {
        m.leftTitle.text = items;
        m.bottomTitle.text = m.measure;
    } else {
        m.leftTitle.text = m.measure;
        m.bottomTitle.text = items;
    }
}

// Only the decimal part of the format is read: each "0" is a required place and each "#" an
// optional one. Grouping comes from the English locale, not from the format's comma. "#,##0.#%"
// with 1234.0 gives "1,234.0", then "1,234.", then "1,234%".
QString formatAxisLabel(double value, const QString& format)
{
    QString f = format;
    const bool percent = f.endsWith(QLatin1Char('%'));
    if (percent)
        f.chop(1);
    const int dot = f.indexOf(QLatin1Char('.'));
    const QString decimals = dot >= 0 ? f.mid(dot + 1) : QString();
    const int required = int(decimals.count(QLatin1Char('0')));
    const int optional = int(decimals.count(QLatin1Char('#')));
    QString s = QLocale(QLocale::English).toString(value, 'f', required + optional);
    if (optional > 0 && s.contains(QLatin1Char('.'))) {
        int keep = int(s.size());
        // Trailing zeros are dropped only up to the count of optional places, so required zeros
        // stay. "#,##0.0#" with 2.5 gives "2.50", then "2.5".
        while (keep > 0 && s.at(keep - 1) == QLatin1Char('0') && s.size() - keep < optional)
            --keep;
        s.truncate(keep);
        if (s.endsWith(QLatin1Char('.')))
            s.chop(1);
    }
    return percent ? s + QLatin1Char('%') : s;
}

QByteArray writeChartFile(const ChartModel& m)
{
    QJsonArray points;
    for (const ChartPoint& p : m.points)
        points.append(QJsonObject {
            { "label", p.label }, { "value", p.value }, { "codes", QJsonArray::fromStringList(p.codes) } });
    const QJsonObject view { { "on", m.view3d.on }, { "percent", m.view3d.percent }, { "rotation", m.view3d.rotation },
        { "elevation", m.view3d.elevation }, { "perspective", m.view3d.perspective }, { "zoom", m.view3d.zoom },
        { "orthogonal", m.view3d.orthogonal } };
    // Every model field is written, which lets readChartFile require each key. The chart kind is
    // stored as its number.
    const QJsonObject o { { "kind", QString::fromLatin1(kFileKind) }, { "version", 1 }, { "chartKind", int(m.kind) },
        { "measure", m.measure }, { "title", titleJson(m.title) }, { "leftTitle", titleJson(m.leftTitle) },
        { "bottomTitle", titleJson(m.bottomTitle) }, { "rightTitle", titleJson(m.rightTitle) },
        { "valueAxis", axisJson(m.valueAxis) }, { "verticalLabels", m.verticalLabels }, { "viewOthers", m.viewOthers },
        { "barShadow", m.barShadow }, { "barWidth", m.barWidth }, { "barDepth", m.barDepth }, { "palette", m.palette },
        { "view3d", view }, { "points", points } };
    return QJsonDocument(o).toJson(QJsonDocument::Indented);
}

tw::Result<ChartModel> readChartFile(const QByteArray& bytes)
{
    const QString damaged = Texts::tr("This is not a chart file, or the chart file is damaged.");
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // Only syntax errors, a non-object root, a wrong kind or version, and a bad points list return
    // early. Every other flaw is gathered in r.ok and reported once at the end with the same
    // message.
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return tw::Result<ChartModel>::error(damaged);
    const QJsonObject o = doc.object();
    Reader r;
    // The range 1..1 makes any version other than 1 fail.
    if (r.text(o, "kind") != QLatin1String(kFileKind) || r.integer(o, "version", 1, 1) != 1)
        return tw::Result<ChartModel>::error(damaged);
    ChartModel m;
    // An out-of-range kind yields VerticalBars with ok cleared, so the file is refused at the end.
    m.kind = ChartKind(r.integer(o, "chartKind", 0, 2));
    m.measure = r.text(o, "measure");
    m.title = r.title(o, "title");
    m.leftTitle = r.title(o, "leftTitle");
    m.bottomTitle = r.title(o, "bottomTitle");
    m.rightTitle = r.title(o, "rightTitle");
    m.valueAxis = r.axis(o, "valueAxis");
    m.verticalLabels = r.boolean(o, "verticalLabels");
    m.viewOthers = r.boolean(o, "viewOthers");
    m.barShadow = r.boolean(o, "barShadow");
    m.barWidth = r.integer(o, "barWidth", 1, 100);
    m.barDepth = r.integer(o, "barDepth", 1, 100);
    m.palette = r.integer(o, "palette", 0, 100);
    const QJsonObject v = r.object(o, "view3d");
    m.view3d.on = r.boolean(v, "on");
    m.view3d.percent = r.integer(v, "percent", 1, 100);
    m.view3d.rotation = r.integer(v, "rotation", -100000, 100000);
    m.view3d.elevation = r.integer(v, "elevation", -100000, 100000);
    m.view3d.perspective = r.integer(v, "perspective", 0, 100);
    m.view3d.zoom = r.integer(v, "zoom", 1, 100);
    m.view3d.orthogonal = r.boolean(v, "orthogonal");
    const QJsonValue pv = o.value(QLatin1String("points"));
    if (!pv.isArray() || pv.toArray().size() > kMaxChartPoints)
        return tw::Result<ChartModel>::error(damaged);
    for (const QJsonValue& p : pv.toArray()) {
        if (!p.isObject())
            return tw::Result<ChartModel>::error(damaged);
        const QJsonObject po = p.toObject();
        ChartPoint point;
        point.label = r.text(po, "label");
        point.value = r.number(po, "value");
        const QJsonValue codes = po.value(QLatin1String("codes"));
        // Each point needs a codes array of strings; a missing key or a non-string entry marks the
        // file damaged.
        if (!codes.isArray())
            r.ok = false;
        for (const QJsonValue& c : codes.toArray()) {
            if (!c.isString())
                r.ok = false;
            point.codes << c.toString();
        }
        m.points << point;
    }
    if (!r.ok)
        return tw::Result<ChartModel>::error(damaged);
    return m;
}

std::optional<ChartFormat> chartFormatForExtension(const QString& extension)
{
    QString e = extension.toLower();
    if (e.startsWith(QLatin1Char('.')))
        e.remove(0, 1);
    if (e == QLatin1String("krt"))
        return ChartFormat::Krt;
    if (e == QLatin1String("bmp"))
        return ChartFormat::Bmp;
    if (e == QLatin1String("wmf"))
        return ChartFormat::Wmf;
    if (e == QLatin1String("emf"))
        return ChartFormat::Emf;
    if (e == QLatin1String("png"))
        return ChartFormat::Png;
    if (e == QLatin1String("jpg") || e == QLatin1String("jpeg"))
        return ChartFormat::Jpeg;
    if (e == QLatin1String("svg"))
        return ChartFormat::Svg;
    if (e == QLatin1String("pdf"))
        return ChartFormat::Pdf;
    return std::nullopt;
}

// An existing suffix is kept as typed, so "chart1.png" with Bmp stays "chart1.png".
QString chartFileName(const QString& typedName, ChartFormat selected)
{
    if (!QFileInfo(typedName).suffix().isEmpty())
        return typedName;
    // Indexed by the enum value, which starts at 1 with Krt. The leading empty entry fills index
    // 0, and the order must follow ChartFormat.
    static const char* const ext[] = { "", ".krt", ".bmp", ".wmf", ".emf", ".png", ".jpg", ".svg", ".pdf" };
    return typedName + QString::fromLatin1(ext[int(selected)]);
}

} // namespace tw::analysis
