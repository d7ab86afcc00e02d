/*
 * Builds and maintains the table a coding retrieval shows, one row per hit. PrepareResultGrid
 * fixes the headers from the query. AddResultRow turns each CodeHit into text cells aligned to
 * those headers. CompleteResultGrid and deleteResultRow keep the hit-count caption current. From
 * then on the cells are the only input for sorting (compareCells parses numbers and dates back out
 * of them), grouping, column selection and the segments report. The headers must be prepared
 * before any row is added, because each row is sized to the header count and its key goes in the
 * last column.
 */
#include "retrieval/CodeResultGrid.h"

#include "platform/rtf/RtfWriter.h"
#include "platform/text/NumberFormat.h"

#include <QCoreApplication>
#include <QDate>

#include <algorithm>
#include <optional>

namespace tw::retrieval {

namespace {

// tr() for the texts of this file, in the context their translations are kept under.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CodeRetrieval)
};

QString upperFirst(QString s)
{
    // An empty string is returned unchanged, which also avoids indexing position 0 of it.
    if (!s.isEmpty())
        s[0] = s[0].toUpper();
    return s;
}

QString isText(bool isNot)
{
    return isNot ? Texts::tr("is not") : Texts::tr("is");
}

// Reverses the formatting AddResultRow applies to the Words and % Words cells. It trims, drops one
// trailing '%' or 'k' ("12,5%" becomes "12,5"), then parses with '.' as the decimal separator and
// falls back to ','. Cells written under either separator therefore compare as numbers. A cell
// that is empty after the chop yields nullopt.
std::optional<double> cellNumber(QString s)
{
    s = s.trimmed();
    if (s.endsWith(u'%') || s.endsWith(u'k'))
        s.chop(1);
    if (s.isEmpty())
        return std::nullopt;
    std::optional<double> v = tw::text::ParseNumber(s, u'.');
    if (!v)
        v = tw::text::ParseNumber(s, u',');
    return v;
}

} // namespace

QString conditionHeader(const CodeQuery& q)
{
    // Without any "is" condition the Condition column stays unused, and visibleColumns hides it.
    if (!q.usesIs())
        return QString();
    QString h;
    if (q.first.on && !q.first.isNot)
        h = relationText(q.first.relation);
    else
        h = relationText(q.second.relation);
    // Both relations are named only when both conditions are "is" and their relations differ. For
    // example, enclosing and overlapping give "Enclosing/overlapping" with the untranslated texts.
    if (q.secondActive() && !q.first.isNot && !q.second.isNot && q.first.relation != q.second.relation)
        h = relationText(q.first.relation) + u'/' + relationText(q.second.relation);
    return upperFirst(h);
}

ResultGrid PrepareResultGrid(const CodeQuery& query, int binaryMemoFields)
{
    ResultGrid g;
    g.conditionInUse = query.usesIs();
    g.addedVariables = query.addVariables;
    // Column 11 names the searched variable when the case table has two or more document or image
    // variables, or when no variables are added. Otherwise the first added variable takes column
    // 11.
    g.variableColumn = binaryMemoFields >= 2 || query.addVariables.isEmpty();
    g.headers = QStringList { QString(), Texts::tr("Category"), Texts::tr("Code"), conditionHeader(query),
        Texts::tr("Case"), Texts::tr("Text"), Texts::tr("Coder"), Texts::tr("Date"), Texts::tr("Words"),
        QStringLiteral("%\u00A0") + Texts::tr("Words"), Texts::tr("Comment") };
    if (g.variableColumn) {
        g.headers << Texts::tr("Variable") << query.addVariables;
    } else {
        // Header count is 11 fixed columns, plus 1 for the variable column when present, plus the
        // added variables, plus the key. Two added variables and no variable column give 14
        // headers, with the key at 13.
        g.headers << query.addVariables;
    }
    g.headers << QString(); // the key
    // Starts at "Code retrieval - 0 Hit" until CompleteResultGrid counts the rows.
    g.caption = resultCaption(0);
    return g;
}

void AddResultRow(ResultGrid& grid, const CodeHit& hit, const GridContext& ctx)
{
    ResultRow row;
    row.caseNumber = hit.caseNumber;
    row.variable = hit.variable;
    row.marker = hit.segment.marker;
    row.image = hit.image;
    row.area = hit.segment.area;
    row.start = hit.segment.start;
    row.end = hit.segment.end;
    QStringList& c = row.cells;
    // Sizing to the headers makes every fixed column index and keyColumn() valid before any cell
    // is written.
    c.resize(grid.headers.size());
    c[grid.keyColumn()] = QString::number(hit.caseNumber) + u'\t' + hit.variable + u'\t' + hit.segment.marker;
    const QString code = hit.segment.code;
    c[ColCategory] = ctx.category ? ctx.category(code) : QString();
    c[ColCode] = code;
    // When no condition uses "is", the cell stays empty to match the empty header.
    if (grid.conditionInUse)
        c[ColCondition] = hit.conditionCodes.join(QStringLiteral("; "));
    c[ColCase] = ctx.describe ? ctx.describe(hit.caseNumber) : QString::number(hit.caseNumber);
    c[ColCoder] = hit.info.coder;
    c[ColDate] = hit.info.date;
    c[ColComment] = hit.info.comment;
    // An image row shows its rectangle as the text and its area in thousands of pixels. For
    // example, 12.3k of a 246k image at precision 1 gives "12.3k" and "5.0%". The percentage is
    // skipped when the image size is unknown (0).
    if (hit.image) {
        c[ColText] = areaText(hit.segment.area);
        c[ColWords] = tw::text::formatFixed(hit.areaKPixels, 1, ctx.decimalSeparator) + u'k';
        if (hit.imageKPixels > 0)
            c[ColPctWords]
                = tw::text::formatFixed(hit.areaKPixels * 100.0 / hit.imageKPixels, ctx.precision, ctx.decimalSeparator)
                + u'%';
    } else {
        // A text row gives its percentage against the document's word count. For example, 30 of
        // 600 words gives "5.0%" at precision 1. The percentage is left empty when the document
        // count is 0.
        c[ColText] = cleanSegmentText(hit.text);
        const int words = segmentWordCount(hit.text);
        c[ColWords] = QString::number(words);
        if (hit.documentWords > 0)
            c[ColPctWords]
                = tw::text::formatFixed(words * 100.0 / hit.documentWords, ctx.precision, ctx.decimalSeparator) + u'%';
    }
    // The variable column, when present, precedes the added variables. groupColumn and
    // buildSegmentsReport rely on this same offset.
    int col = ColVariable;
    if (grid.variableColumn)
        c[col++] = hit.variable;
    for (const QString& v : grid.addedVariables)
        c[col++] = ctx.valueText ? ctx.valueText(hit.caseNumber, v) : QString();
    grid.rows.append(row);
}

void CompleteResultGrid(ResultGrid& grid)
{
    grid.caption = resultCaption(int(grid.rows.size()));
}

QString resultCaption(int hits)
{
    // Both 0 and 1 take the singular " Hit".
    return Texts::tr("Code retrieval - ") + QString::number(hits)
        + (hits <= 1 ? Texts::tr(" Hit") : Texts::tr(" Hits"));
}

void deleteResultRow(ResultGrid& grid, int row)
{
    // An index out of range is ignored, but the caption is still recomputed.
    if (row >= 0 && row < grid.rows.size())
        grid.rows.removeAt(row);
    CompleteResultGrid(grid);
}

QString describeQuery(const CodeQuery& q, const QString& unitLabel)
{
    const auto label = [](const QString& l) { return QStringLiteral("<B>") + l + QStringLiteral("</B> "); };
    const auto list = [](const QStringList& items) { return u'[' + items.join(u';') + u']'; };
    QStringList lines;
    lines << label(Texts::tr("Search in:")) + list(q.searchIn);
    lines << label(Texts::tr("Codes:")) + list(q.codes);
    // The second condition is listed only when the first is on.
    if (q.first.on) {
        lines << label(Texts::tr("Conditions") + u':') + isText(q.first.isNot) + u' ' + relationText(q.first.relation)
                + u' ' + list(q.first.codes);
        if (q.second.on)
            lines << label((q.joinOr ? Texts::tr("or") : Texts::tr("and")) + u':') + isText(q.second.isNot) + u' '
                    + relationText(q.second.relation) + u' ' + list(q.second.codes);
    }
    // Decided from both stored relations, whether or not their conditions are on.
    if (distanceRelevant(q.first.relation, q.second.relation))
        lines << label(Texts::tr("Parameter:")) + QString::number(q.distance) + u' ' + unitLabel;
    if (!q.addVariables.isEmpty())
        lines << label(Texts::tr("Add variables:")) + list(q.addVariables);
    return lines.join(QStringLiteral("\r\n"));
}

QString withoutBoldMarks(QString text)
{
    text.remove(QStringLiteral("<B>"));
    text.remove(QStringLiteral("</B>"));
    return text;
}

int compareCells(int column, const QString& a, const QString& b, const QString& shortDateFormat)
{
    // A value that parses sorts after one that does not. When neither parses, the comparison falls
    // through to locale-aware text comparison.
    if (column == ColWords || column == ColPctWords) {
        const std::optional<double> x = cellNumber(a), y = cellNumber(b);
        if (x && y)
            return *x < *y ? -1 : (*x > *y ? 1 : 0);
        if (x || y)
            return x ? 1 : -1; // empty or unreadable cells first
    } else if (column == ColDate && !shortDateFormat.isEmpty()) {
        const QDate x = QDate::fromString(a.trimmed(), shortDateFormat);
        const QDate y = QDate::fromString(b.trimmed(), shortDateFormat);
        if (x.isValid() && y.isValid())
            return x < y ? -1 : (x > y ? 1 : 0);
        if (x.isValid() || y.isValid())
            return x.isValid() ? 1 : -1;
    }
    return QString::localeAwareCompare(a, b);
}

void sortRows(ResultGrid& grid, int column, bool ascending, const QString& shortDateFormat)
{
    // A column outside the headers leaves the order unchanged.
    if (column < 0 || column >= grid.headers.size())
        return;
    // Stable sorting keeps the earlier order among equal cells, so sorting by one column and then
    // another makes the first column a secondary key. A cell missing from a row reads as empty.
    std::stable_sort(grid.rows.begin(), grid.rows.end(), [&](const ResultRow& l, const ResultRow& r) {
        const int c = compareCells(column, l.cells.value(column), r.cells.value(column), shortDateFormat);
        return ascending ? c < 0 : c > 0;
    });
}

QStringList groupByChoices(const ResultGrid& grid)
{
    return QStringList { Texts::tr("<none>"), Texts::tr("Category"), Texts::tr("Code"), Texts::tr("Case"),
        Texts::tr("Coder") }
    + grid.addedVariables;
}

int groupColumn(const ResultGrid& grid, const QString& choice)
{
    // Matches the translated texts, so the choice must come from groupByChoices under the same
    // translation.
    if (choice == Texts::tr("Category"))
        return ColCategory;
    if (choice == Texts::tr("Code"))
        return ColCode;
    if (choice == Texts::tr("Case"))
        return ColCase;
    if (choice == Texts::tr("Coder"))
        return ColCoder;
    const int added = int(grid.addedVariables.indexOf(choice));
    if (added < 0)
        return -1;
    // For example, with the variable column present, the second added variable is column 11 + 1 +
    // 1 = 13.
    return ColVariable + added + (grid.variableColumn ? 1 : 0);
}

QString areaText(const tw::coding::AreaRect& r)
{
    return QStringLiteral("[%1,%2,%3,%4]").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
}

void buildSegmentsReport(const ResultGrid& grid, const CodeQuery& query, const QString& unitLabel, int binaryMemoFields,
    tw::rtf::ReportBuilder& report)
{
    // The report is rebuilt from scratch, with the query description as its title: bold marks
    // removed, CR LF turned into LF.
    report.ClearText();
    report.AddTitle(
        withoutBoldMarks(describeQuery(query, unitLabel)).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    const auto field = [&](const QString& label, const QString& value) {
        report.AddText(QString(), 0);
        report.AppendText(label, 3);
        report.AppendText(value, 1);
    };
    for (const ResultRow& row : grid.rows) {
        const QStringList& c = row.cells;
        // Per row the order is: the case line; one line for code, coder and date; then condition,
        // variable and added-variable lines when they apply; then the segment text and, if
        // present, its note.
        report.AddText(QString(), 0);
        report.AppendText(Texts::tr("CASE: "), 3);
        report.AppendText(c.value(ColCase), 1);
        report.AddText(QString(), 0);
        report.AppendText(Texts::tr("CODE: "), 3);
        report.AppendText(c.value(ColCode) + QStringLiteral("  \t"), 1);
        report.AppendText(Texts::tr("CODER: "), 3);
        report.AppendText(c.value(ColCoder) + QStringLiteral("  \t"), 1);
        report.AppendText(Texts::tr("DATE: "), 3);
        report.AppendText(c.value(ColDate), 1);
        if (grid.conditionInUse)
            field(grid.headers.value(ColCondition).toUpper() + QStringLiteral(": "), c.value(ColCondition));
        if (binaryMemoFields > 1)
            field(Texts::tr("VARIABLE: "), row.variable);
        // Same offset as in AddResultRow: skip column 11 when it holds the variable.
        int col = ColVariable + (grid.variableColumn ? 1 : 0);
        for (const QString& v : grid.addedVariables)
            field(v + QStringLiteral(": "), c.value(col++));
        report.AddText(c.value(ColText), 500);
        report.AddText(QString(), 300);
        if (!c.value(ColComment).isEmpty()) {
            report.AddItalicText(Texts::tr("NOTE: ") + c.value(ColComment), 800);
            report.AddText(QString(), 300);
        }
    }
}

QList<int> visibleColumns(const ResultGrid& grid)
{
    QList<int> cols;
    // Starting at 1 drops the grouping column. Running to the header count keeps the key as the
    // last column.
    for (int i = 1; i < grid.headers.size(); ++i)
        if (i != ColCondition || grid.conditionInUse)
            cols << i;
    return cols;
}

} // namespace tw::retrieval
