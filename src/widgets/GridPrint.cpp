/*
 * Renders a grid as one HTML page and prints it. gridPrintHtml builds a title paragraph and a
 * table from the grid's visible columns. printGrid lays that HTML out in a QTextDocument on the
 * printer. PrintTheGrid first asks for the title, then gives the prompts' print preview both the
 * HTML and a printGrid callback.
 */
#include "widgets/GridPrint.h"

#include "widgets/Prompts.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPrinter>
#include <QTextDocument>

#include <optional>

namespace tw::analysis {

namespace {

// tr() for the texts of this file, in the context their translations are kept under.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(GridPrint)
};

// Text that stripMarkup changes is taken as markup and kept as it is; any other text is
// HTML-escaped and its line breaks become <br>.
QString cellHtml(const QString& cell)
{
    if (stripMarkup(cell) != cell)
        return cell;
    QString s = cell.toHtmlEscaped();
    s.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return s;
}

} // namespace

QString gridPrintHtml(const QString& title, const GridModel& all, const GridPrintOptions& options)
{
    // Headers and rows below index only the columns that visibleColumns keeps.
    const GridModel grid = visibleColumns(all);
    // Multi-line grids get border="1", a line around every cell; the others keep only the outer
    // frame from the table's style.
    const QString border = options.multiLine ? QStringLiteral("1") : QStringLiteral("0");
    QString html = QStringLiteral("<html><body>");
    if (!title.isEmpty())
        html += QStringLiteral("<p align=\"center\" style=\"font-family:Arial; font-size:14pt; font-weight:bold; "
                               "margin-bottom:10px\">")
            + title.toHtmlEscaped() + QStringLiteral("</p>");
    html += QStringLiteral("<table align=\"center\" cellspacing=\"0\" cellpadding=\"3\" border=\"") + border
        + QStringLiteral("\" style=\"border: 1px solid black; border-collapse: collapse\"><thead><tr>");
    const QString headerStyle = options.invertedHeader
        ? QStringLiteral(" style=\"background-color:black; color:white; font-weight:bold\"")
        : QStringLiteral(" style=\"font-weight:bold\"");
    for (const QString& h : grid.headers)
        html += QStringLiteral("<th") + headerStyle + QLatin1Char('>') + cellHtml(h) + QStringLiteral("</th>");
    html += QStringLiteral("</tr></thead><tbody>");
    for (const QStringList& r : grid.rows) {
        html += QStringLiteral("<tr>");
        // Each row gets one cell per header: a row of 2 texts under 3 headers gets an empty third
        // cell, and texts past the last header are not printed.
        for (int c = 0; c < grid.headers.size(); ++c)
            html += QStringLiteral("<td>") + cellHtml(c < r.size() ? r[c] : QString()) + QStringLiteral("</td>");
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</tbody></table></body></html>");
    return html;
}

void printGrid(QPrinter& printer, const QString& title, const GridModel& grid, const GridPrintOptions& options)
{
    // Left, right, header and footer margins of 50 (hundredths of an inch), page centred.
    printer.setPageMargins(QMarginsF(12.7, 12.7, 12.7, 12.7), QPageLayout::Millimeter);
    QTextDocument doc;
    doc.setHtml(gridPrintHtml(title, grid, options));
    doc.print(&printer);
}

bool PrintTheGrid(QWidget* parent, const QString& title, const GridModel& grid, const GridPrintOptions& options)
{
    const std::optional<QString> chosen
        = tw::ui::prompts().text(parent, Texts::tr("Print title"), Texts::tr("Title:"), title);
    // A cancelled title prompt gives an empty optional, so no preview is shown and the result is
    // false.
    if (!chosen)
        return false;
    // The callback holds chosen, grid and options by reference, so it is only usable while this
    // call runs.
    tw::ui::prompts().printPreview(
        parent, gridPrintHtml(*chosen, grid, options), [&](QPrinter* p) { printGrid(*p, *chosen, grid, options); });
    return true;
}

} // namespace tw::analysis
