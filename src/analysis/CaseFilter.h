#pragma once

#include "platform/text/Progress.h"
#include "platform/text/Result.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace tw::store {
class Project;
class VariableDictionary;
} // namespace tw::store

namespace tw::ini {
class IniFile;
}

// The case filter: up to four conditions on variables, turned into one xBase expression plus a
// list of "is coded" / "is uncoded" conditions that the expression refers to as "@1", "@2", ...
//
//   row 1: NAME  contains        abc
//   row 2: OR AGE is greater than 30
//     -> expression "  ('abc' $ TRIM(NAME)) OR (AGE>30)", condition ""
//
//   row 1: INTERVIEW is coded
//   row 2: AND NOTES is uncoded
//     -> expression "  (@1) AND (@2)", condition "INTERVIEW\t#NOTES\t"
//
//   value list of Q with the labels of the codes 1 and 3, "does not equal"
//     -> "NOT ((Q=1)OR(Q=3))"   (the shorter of the OR form and the list form
//                                "('|'+ALLTRIM(STR(Q,10,0))+'|'$'|1|3|')")
namespace tw::analysis {

// How the filter sees a variable, by its field data type.
enum class FilterKind { String, Logical, Date, Labelled, Number, Binary, Memo };

enum class FilterOp {
    Contains,
    NotContains,
    IsEmpty,
    IsNotEmpty,
    IsTrue,
    IsFalse,
    Equals,
    NotEquals,
    Greater,
    Lower,
    GreaterEq,
    LowerEq,
    IsCoded,
    IsUncoded,
};

FilterKind filterKindOf(const tw::store::VariableDictionary& dict, int index);
// The operators offered for a kind, in the order the operator list shows them.
QList<FilterOp> operatorsFor(FilterKind kind);
// The operator's text in the interface language ("contains", "is greater than", ...).
QString operatorText(FilterOp op);
// The operator whose text (in the interface language) is `text`.
std::optional<FilterOp> operatorFromText(const QString& text);
// "<none>" of the variable lists.
QString noneVariableText();

// The value list of a labelled variable: each label line "v = 'label'" gives "label"; labels
// beginning with "*" are left out.
QStringList valueListItems(const tw::store::VariableDictionary& dict, int index);

// The criteria text a picked date gives: "STOD('20240315')".
QString dateCriteria(const QDate& date);

// One condition row as the dialog holds it.
struct FilterRow {
    QString variable; // empty for "<none>"
    std::optional<FilterOp> op;
    QString criteria; // the criteria text (also set for logical, date and value-list rows)
    bool valueList = false; // the row's value list is the criterion control
    QStringList checkedLabels; // value-list rows: the checked labels in list order
    bool dateShown = false; // the row's date picker is the criterion control
    QDate date;
    QString combination = QStringLiteral("AND"); // rows 2..4: "AND"/"OR" (also "ET","OU","Y","O")
};

// Number of leading complete rows (0..4).
int completeRowCount(const QList<FilterRow>& rows);

struct FilterExpression {
    QString expression;
    QString condition; // "NAME\t" per "is coded", "#NAME\t" per "is uncoded", in placeholder order
};

// The expression of the complete rows.
FilterExpression BuildFilterExpression(const QList<FilterRow>& rows, const tw::store::VariableDictionary& dict);

// The value-list condition of variable v over the checked labels.
QString ValueListCondition(
    const tw::store::VariableDictionary& dict, int index, const QStringList& labels, bool notEqual);

// Description of the complete rows (bold labels, CR LF line ends).
QString FilterDescription(const QList<FilterRow>& rows);

// Checks an expression before it is applied: placeholders "@k" count as TRUE. Returns the
// evaluator's message (with its position) when the expression is refused.
tw::Status checkFilterExpression(const tw::store::Project& project, const FilterExpression& filter);

// Whether a case's document or image variable holds a coding the current reader may see.
using CodedTest = std::function<bool(int record, int field)>;

// The visible records of a filter with coding conditions, in the order of `ordered`.
// Each record's placeholders become TRUE or FALSE by the coded test of their variable, and the
// expression decides. `total` receives the number of records tested.
tw::Status ApplyCustomFilter(tw::store::Project& project, const FilterExpression& filter,
    const std::vector<int>& ordered, const CodedTest& coded, std::vector<int>* visible, int* total,
    tw::Progress& progress);

// Saved filters: the rows as one line of fields, each followed by the character 30.
QString savedFilterContent(const QList<FilterRow>& rows);
// The rows of a saved filter's content (rows 2..4 only when present). Dates are day numbers.
QList<FilterRow> parseSavedFilter(const QString& content);

// The FILTER section of the project settings file: expression and condition, then one key per
// shown control of the dialog ("Var1", "Operator1", "Criteria1", "ValueList1", "Date1", "Bool2"...).
void writeFilterSection(
    tw::ini::IniFile& settings, const FilterExpression& applied, const QList<QPair<QString, QString>>& controls);

} // namespace tw::analysis

namespace tw::coding {
struct AccessContext;
}
namespace tw::store {
class CaseList;
}

namespace tw::analysis {

// The coded test of an open project: a document is coded when it holds a coding the reader
// may see (the stored text's "bkmkstart" is the quick first test); an image when its area
// list holds such a coding.
CodedTest projectCodedTest(tw::store::Project& project, const tw::coding::AccessContext& access);

// Lets the case list apply a filter with coding conditions for this reader.
void installCodingConditionFilter(tw::store::CaseList& list, const tw::coding::AccessContext& access);

} // namespace tw::analysis
