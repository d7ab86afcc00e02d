#pragma once

#include "retrieval/CodeRetrieval.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace tw::rtf {
class ReportBuilder;
}

// The result grid of a coding retrieval: one row per qualifying segment.
//
//   columns  0 (grouping)  1 Category  2 Code  3 Condition  4 Case  5 Text  6 Coder  7 Date
//            8 Words  9 "% Words"  10 Comment  11 Variable (or the first added variable)
//            then the added variables, and last the hidden key "case \t variable \t marker".
//
//   ResultGrid g = PrepareResultGrid(query, binaryMemoFields);
//   runCodeSearch(query, source, [&](const CodeHit& h) { AddResultRow(g, h, context); }, progress);
//   CompleteResultGrid(g);        // g.caption == "Code retrieval - 3 Hits"
namespace tw::retrieval {

enum ResultColumn {
    ColGroup = 0,
    ColCategory = 1,
    ColCode = 2,
    ColCondition = 3,
    ColCase = 4,
    ColText = 5,
    ColCoder = 6,
    ColDate = 7,
    ColWords = 8,
    ColPctWords = 9,
    ColComment = 10,
    ColVariable = 11,
};

struct ResultRow {
    QStringList cells; // every column, the key last
    int caseNumber = 0;
    QString variable;
    QString marker;
    bool image = false;
    int start = 0, end = 0; // text rows: the coded range of the decoded document
    tw::coding::AreaRect area; // image rows: shown as text until pictures are drawn
};

struct ResultGrid {
    QStringList headers; // every column, the key's (empty) last
    QList<ResultRow> rows; // segment rows only
    bool conditionInUse = false; // a condition uses "is"
    bool variableColumn = true; // column 11 names the variable (else the first added variable)
    QStringList addedVariables; // in list order
    QString caption;
    int keyColumn() const { return int(headers.size()) - 1; }
};

// What filling a row reads from the project.
struct GridContext {
    std::function<QString(int caseNumber)> describe; // GetDesc
    std::function<QString(int caseNumber, const QString& variable)> valueText; // added variables
    std::function<QString(const QString& code)> category; // FindCategory
    int precision = 1; // "Precision"
    QChar decimalSeparator = u'.';
};

// Columns, the "Condition" header and the added-variable headers for a query.
// binaryMemoFields: the number of document and image variables of the case table.
ResultGrid PrepareResultGrid(const CodeQuery& query, int binaryMemoFields);
// The "Condition" header ("" when no condition uses "is"), first letter upper case.
QString conditionHeader(const CodeQuery& query);
void AddResultRow(ResultGrid& grid, const CodeHit& hit, const GridContext& context);
void CompleteResultGrid(ResultGrid& grid);
// "Code retrieval - n Hits" (" Hit" for 0 and 1).
QString resultCaption(int hits);
// Removes a row ("Delete hit from the list") and updates the caption.
void deleteResultRow(ResultGrid& grid, int row);

// The query description with "<B>" labels, lines joined by CR LF.
QString describeQuery(const CodeQuery& query, const QString& unitLabel);
QString withoutBoldMarks(QString text);

// Sort order of two cells of a column: "Words" and "% Words" as numbers (a trailing "%" or
// "k" ignored), "Date" as dates in the short date format, the others as text.
int compareCells(int column, const QString& a, const QString& b, const QString& shortDateFormat);
void sortRows(ResultGrid& grid, int column, bool ascending, const QString& shortDateFormat);

// "Group by:" choices and the column each groups by (-1 for "<none>").
QStringList groupByChoices(const ResultGrid& grid);
int groupColumn(const ResultGrid& grid, const QString& choice);

// The area rectangle as an image row shows it: "[l,t,r,b]".
QString areaText(const tw::coding::AreaRect& r);

// "Create coded segments report": the rows in their order into a report.
void buildSegmentsReport(const ResultGrid& grid, const CodeQuery& query, const QString& unitLabel, int binaryMemoFields,
    tw::rtf::ReportBuilder& report);

// A grid as rows of cells for printing as text or JSON: the visible columns (no grouping
// column, no unused "Condition"), the key last.
QList<int> visibleColumns(const ResultGrid& grid);

} // namespace tw::retrieval
