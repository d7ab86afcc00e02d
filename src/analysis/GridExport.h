#pragma once

#include "platform/text/Progress.h"
#include "platform/text/Result.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// Saving a result grid to a file: the one export service behind "Save grid to disk" in every
// result window (coding frequency, text retrieval, coding retrieval, comment list) and behind
// `twv ... --format F -o FILE`.
//
// A window copies its grid into a GridModel (windows/GridModelFromView.h does it for a Qt item
// model), lets the user pick a name (windows/TableSaveDialog.h) and calls SaveTableToDisk:
//
//   tw::analysis::GridModel grid;
//   grid.headers = {"Category", "Code", "Count", "% Codes"};
//   grid.rows = {{"\\", "Anger", "3", "60.0%"}, {"\\", "Joy", "2", "40.0%"}};
//   grid.keys = {"A1", "A2"};                          // hidden; never written to a file
//   auto written = tw::analysis::SaveTableToDisk(grid, "/tmp/results.CSV",
//                                                tw::analysis::TableFormat::Text, "List of codes");
//   // format chosen by the typed extension: comma-delimited, written to "/tmp/results.CSV"
//   if (!written) show(written.message()); else use(*written);
//
// Formats, chosen by the typed extension compared without regard to case (any other extension
// leaves the format of the selected filter):
//
//   .txt  Text   columns padded with spaces          .tab  Tab    tab-delimited
//   .csv  Comma  comma-delimited (RFC 4180 quoting)  .xls/.xlsx  Excel  Office Open XML workbook
//   .doc  Word   RTF table                           .htm/.html  Html   HTML table, markup kept
//   .xml  Xml    <Table><Row><Field>..</Field></Row></Table>
//   .sav  Spss   SPSS system file
//
// The name keeps its extension as typed when it already is the format's; otherwise the format's
// extension replaces it, in lower case ("results" + Tab -> "results.tab"; "data.XLS" ->
// "data.xlsx"). Word files keep the name exactly as entered. Every format but HTML strips HTML
// markup from the cells. Files are written atomically: a failed export leaves any earlier file
// with that name untouched.
namespace tw::analysis {

// A result grid as the windows show it. Every row has one text per header (missing cells are
// empty). Cells may hold simple HTML markup (bold, line breaks).
struct GridModel {
    QStringList headers;
    QList<QStringList> rows;
    QStringList keys; // hidden key column, one per row (twv prints it as "key")
    QList<int> hiddenColumns; // columns kept in the grid but shown with zero width: not exported
};

// The filter numbers of the table save dialog, in its order.
enum class TableFormat { Text = 1, Tab = 2, Comma = 3, Excel = 4, Word = 5, Html = 6, Xml = 7, Spss = 8 };

struct TableTarget {
    TableFormat format = TableFormat::Text;
    QString fileName; // the name that will be written
};

// The format an extension selects ("csv", ".CSV" -> Comma); nothing for an unknown one.
std::optional<TableFormat> formatForExtension(const QString& extension);
// The format named as twv names it: txt tab csv xlsx doc html xml sav.
std::optional<TableFormat> formatForName(const QString& name);

// Format and final file name for a name typed in the save dialog with a filter selected.
TableTarget resolveTableTarget(const QString& typedName, TableFormat selectedFilter);

// The grid's visible columns (hidden ones removed), markup kept.
GridModel visibleColumns(const GridModel& grid);

// A cell without its HTML markup ("<b>Joy</b> &amp; fun" -> "Joy & fun", "<br>" -> line break).
QString stripMarkup(const QString& cell);

// The XML element name for a header cell: "#" -> "no", "%" -> "PCT", characters other than
// "-", ".", digits, letters A-Z a-z and "_" -> "_", "__" -> "_" in one pass, empty -> "COL" +
// (column + 1), a first character that is not a letter gets "D" in front.
//   "% Codes" -> "PCT_Codes", "Nb Words" -> "Nb_Words", "2nd" -> "D2nd", "#" -> "no"
QString xmlFieldName(const QString& header, int column);

// The SPSS variable names for a grid's headers: "#" -> "no", "%" -> "PCT", other characters
// than ASCII letters, digits and "_" -> "_" (runs of "_" shortened, none at either end), "V" in
// front when the first is not a letter, "VAR" + (column + 1) when empty, at most 64 bytes,
// never a reserved word (a "_" is added), unique without regard to case ("_2", "_3" ...).
//   {"% Codes", "Nb Words", "2nd", "Nb words"} -> {"PCT_Codes", "Nb_Words", "V2nd", "Nb_words_2"}
QStringList spssVariableNames(const QStringList& headers);

// A cell as a number: "12", "-3.5", "1,5", "12.5%" (a trailing "%" ignored); nothing otherwise.
std::optional<double> cellNumber(const QString& cell);

// Writes the grid in the format to exactly this file name (atomically).
tw::Status writeGridFile(
    const GridModel& grid, TableFormat format, const QString& fileName, const QString& title, tw::Progress& progress);

// The table save service: resolves the format and name, writes the file, returns the name
// written. An empty typed name writes nothing and returns an empty name.
tw::Result<QString> SaveTableToDisk(const GridModel& grid, const QString& typedName, TableFormat selectedFilter,
    const QString& title, tw::Progress& progress);
tw::Result<QString> SaveTableToDisk(
    const GridModel& grid, const QString& typedName, TableFormat selectedFilter, const QString& title);

// The grid as text in one of the text formats (Text, Tab, Comma, Html, Xml), for standard output.
QByteArray gridText(const GridModel& grid, TableFormat format, const QString& title);

} // namespace tw::analysis
