#pragma once

#include "analysis/GridExport.h"
#include "coding/CodingEnumerator.h"
#include "platform/text/Progress.h"
#include "platform/text/Result.h"

#include <QChar>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <vector>

// Coding frequency: per code of the codebook, how many codings, in how many cases, how many
// words in documents and how much area in images, over the cases of the case list.
//
//   tw::store::CaseList list(project);
//   const auto cases = list.LoadRecordList(0).cases;          // filtered, in case-list order
//   tw::coding::Codebook cb; cb.LoadCode(project.dataFilePath());
//   FrequencyOptions o; o.variables = {"Interview", "Photo"}; o.access = {project.rights(), coder};
//   auto r = computeCodingFrequency(project, cb, cases, o, progress);
//   if (r) grid = frequencyGrid(*r, o);   // the "Coding Frequency" table, 9 or 11 columns
//
// Rows: every plain code, hidden code and virtual group of the codebook in tree order; codings
// of a grouped code count on its virtual group's row. Only codings the current coder may see
// count. A text document without codings adds nothing to the words total, so "% Words" relates
// to coded documents; an image's width x height / 1000 adds to the image total whenever its
// area list can be read. A code's k-pixels on one image are the area of the union of its
// rectangles there, so overlapping areas count once.
namespace tw::store {
class Project;
}
namespace tw::coding {
class Codebook;
}

namespace tw::analysis {

// Column numbers of the table.
enum FrequencyColumn {
    ColCategory = 0,
    ColCode,
    ColDescription,
    ColCount,
    ColPctCodes,
    ColCases,
    ColPctCases,
    ColWords,
    ColPctWords,
    ColKPixels,
    ColPctImage
};

struct FrequencyOptions {
    QStringList variables; // checked document and image variables ("Search in:")
    tw::coding::AccessContext access;
    int precision = 1; // decimals of percentages (the "Precision" setting, 1 to 5)
    QChar decimalSeparator = QLatin1Char('.');
};

struct FrequencyRow {
    int item = -1; // codebook index
    QString category; // "Parent\Child", "\" at the top level
    QString code;
    QString description; // line breaks restored
    bool isVirtualGroup = false;
    QStringList groupedCodes; // a virtual group's codes
    qint64 count = 0;
    qint64 cases = 0;
    qint64 words = 0;
    double kpixels = 0; // thousands of pixels
};

struct FrequencyResult {
    QList<FrequencyRow> rows;
    int casesVisited = 0;
    qint64 totalSegments = 0; // every visible coding counted, with or without a row
    qint64 totalWords = 0; // words of the coded documents
    double totalKPixels = 0; // area of the images read, thousands of pixels
    bool documents = false; // a document variable was counted
    bool images = false; // an image variable was counted
    bool stopped = false; // the progress asked to stop: counts so far
    QStringList messages; // documents that could not be read (they count as uncoded)
};

// The rows of a codebook, counts empty.
QList<FrequencyRow> frequencyRows(const tw::coding::Codebook& codebook);

// Words as the editor counts them for a document: a word starts at each character above "@"
// (code 64) that follows a character of code 64 or less, or starts a paragraph.
qint64 documentWordCount(QStringView text);
// Words of a segment: maximal runs of letters, digits and "$"; characters 0 to 3 are dropped.
qint64 segmentWordCount(QStringView text);
// Area of the union of rectangles (left, top, right, bottom; right and bottom excluded) in
// thousands of pixels.
double unionAreaKPixels(const QList<QRect>& rects);

// Counts over the cases (case numbers in case-list order). Unknown variable names are refused.
tw::Result<FrequencyResult> computeCodingFrequency(tw::store::Project& project, const tw::coding::Codebook& codebook,
    const std::vector<int>& cases, const FrequencyOptions& options, tw::Progress& progress);

// The table: headers "Category", "Code", "Description", "Count", "% Codes", "Cases", "% Cases",
// "Nb Words", "% Words" and, with an image variable, "k-Pixels", "% Image". Cells of a code
// that never occurred stay empty; percentages in fixed notation with the precision's decimals
// and "%". Without a document variable the word columns are hidden. The key is the codebook index.
GridModel frequencyGrid(const FrequencyResult& result, const FrequencyOptions& options);

// "Retrieve Segments...": "[" + the rows' codes joined by ";" + "]", a virtual group standing for
// its grouped codes.
QString retrieveCodeList(const QList<FrequencyRow>& rows);

} // namespace tw::analysis
