/*
 * Turns the rows of the simple case-filter dialog into an xBase filter expression plus a
 * tab-separated list of coding conditions. Each row holds a variable, an operator, criteria and a
 * combination word, and at most four rows count. "Is coded" and "is uncoded" become placeholders
 * @1..@n, which ApplyCustomFilter settles per record through a CodedTest, replacing them with TRUE
 * or FALSE before testing. The rows can also be described, saved as fields separated by character
 * 30, and parsed back. Operators are matched by their translated texts throughout.
 */
#include "analysis/CaseFilter.h"

#include "platform/dbf/DbfTable.h"
#include "platform/ini/IniFile.h"
#include "platform/text/DateFormat.h"
#include "platform/xbase/XbaseExpr.h"
#include "store/Project.h"
#include "store/VariableDictionary.h"

#include <QCoreApplication>

#include <array>

namespace tw::analysis {

namespace {

using tw::store::VariableDictionary;

// tr() for the texts of this file, in the context their translations are kept under.
struct Texts {
    // Texts::tr looks texts up under the TSimpleQuery context, the same context as the
    // QT_TRANSLATE_NOOP marks below.
    Q_DECLARE_TR_FUNCTIONS(TSimpleQuery)
};

struct OpName {
    FilterOp op;
    const char* text;
};

// Operator texts; translated through the dialog's context.
constexpr std::array<OpName, 14> kOpNames { {
    { FilterOp::Contains, QT_TRANSLATE_NOOP("TSimpleQuery", "contains") },
    { FilterOp::NotContains, QT_TRANSLATE_NOOP("TSimpleQuery", "does not contain") },
    { FilterOp::IsEmpty, QT_TRANSLATE_NOOP("TSimpleQuery", "is empty") },
    { FilterOp::IsNotEmpty, QT_TRANSLATE_NOOP("TSimpleQuery", "is not empty") },
    { FilterOp::IsTrue, QT_TRANSLATE_NOOP("TSimpleQuery", "is true") },
    { FilterOp::IsFalse, QT_TRANSLATE_NOOP("TSimpleQuery", "is false") },
    { FilterOp::Equals, QT_TRANSLATE_NOOP("TSimpleQuery", "equals") },
    { FilterOp::NotEquals, QT_TRANSLATE_NOOP("TSimpleQuery", "does not equal") },
    { FilterOp::Greater, QT_TRANSLATE_NOOP("TSimpleQuery", "is greater than") },
    { FilterOp::Lower, QT_TRANSLATE_NOOP("TSimpleQuery", "is lower than") },
    { FilterOp::GreaterEq, QT_TRANSLATE_NOOP("TSimpleQuery", "is greater or equal to") },
    { FilterOp::LowerEq, QT_TRANSLATE_NOOP("TSimpleQuery", "is lower or equal to") },
    { FilterOp::IsCoded, QT_TRANSLATE_NOOP("TSimpleQuery", "is coded") },
    { FilterOp::IsUncoded, QT_TRANSLATE_NOOP("TSimpleQuery", "is uncoded") },
} };

// In English this holds for IsEmpty and IsNotEmpty ("is empty", "is not empty"); the result
// follows the loaded translation.
bool isEmptyOp(FilterOp op)
{
    // The operator texts holding the word "empty" in the interface language.
    return operatorText(op).contains(Texts::tr("empty"));
}

// Coded operators, like the empty ones, need no criteria.
bool isCodedOp(FilterOp op)
{
    return op == FilterOp::IsCoded || op == FilterOp::IsUncoded;
}

// French ET/OU and Spanish Y/O map to AND/OR, and an empty word means AND. Any other word is
// returned trimmed and uppercased, e.g. " or " gives "OR".
QString combinationWord(const QString& word)
{
    const QString w = word.trimmed().toUpper();
    if (w == QLatin1String("ET") || w == QLatin1String("Y"))
        return QStringLiteral("AND");
    if (w == QLatin1String("OU") || w == QLatin1String("O"))
        return QStringLiteral("OR");
    return w.isEmpty() ? QStringLiteral("AND") : w;
}

// Character 30 ends each saved filter field; parseSavedFilter turns it into tabs before splitting.
constexpr QChar kSep = QChar(30);

} // namespace

// An index out of range counts as a string. Field types not listed (numbers) are Labelled when the
// variable has value labels.
FilterKind filterKindOf(const VariableDictionary& dict, int index)
{
    if (index < 0 || index >= dict.count())
        return FilterKind::String;
    switch (dict.at(index).FieldType) {
    case tw::store::FtCharacter:
        return FilterKind::String;
    case tw::store::FtLogical:
        return FilterKind::Logical;
    case tw::store::FtDate:
    case tw::store::FtTime:
    case tw::store::FtDateTime:
        return FilterKind::Date;
    case tw::store::FtBinaryMemo:
        return FilterKind::Binary;
    case tw::store::FtMemo:
        return FilterKind::Memo;
    default:
        return dict.HasValueLabels(index) ? FilterKind::Labelled : FilterKind::Number;
    }
}

// Dates and numbers share the ordered comparisons; a kind missing from the switch gets no
// operators.
QList<FilterOp> operatorsFor(FilterKind kind)
{
    using enum FilterOp;
    static const QList<FilterOp> ordered { Equals, NotEquals, Greater, Lower, GreaterEq, LowerEq, IsEmpty, IsNotEmpty };
    switch (kind) {
    case FilterKind::String:
        return { Contains, NotContains, IsEmpty, IsNotEmpty };
    case FilterKind::Logical:
        return { IsTrue, IsFalse };
    case FilterKind::Date:
    case FilterKind::Number:
        return ordered;
    case FilterKind::Labelled:
        return { Equals, NotEquals, IsEmpty, IsNotEmpty };
    case FilterKind::Binary:
        return { IsEmpty, IsNotEmpty, IsCoded, IsUncoded };
    case FilterKind::Memo:
        return { IsEmpty, IsNotEmpty };
    }
    return {};
}

QString operatorText(FilterOp op)
{
    for (const OpName& n : kOpNames)
        if (n.op == op)
            return Texts::tr(n.text);
    return {};
}

// Compares translated texts, so a text in another interface language gives nullopt.
std::optional<FilterOp> operatorFromText(const QString& text)
{
    for (const OpName& n : kOpNames)
        if (Texts::tr(n.text) == text)
            return n.op;
    return std::nullopt;
}

QString noneVariableText()
{
    return Texts::tr("<none>");
}

// Labels come from the variable named by LabelSource when that index is valid, else from the
// variable itself. The item is the text after the first quote with a closing quote dropped, e.g.
// "1 'Yes'" gives Yes. A line without a quote is kept whole, since indexOf gives -1 and mid(0) is
// the line. Items starting with '*' are left out.
QStringList valueListItems(const VariableDictionary& dict, int index)
{
    QStringList items;
    if (index < 0 || index >= dict.count())
        return items;
    const tw::store::VariableInfo& v = dict.at(index);
    const QStringList& lines
        = (v.LabelSource >= 0 && v.LabelSource < dict.count()) ? dict.at(v.LabelSource).Labels : v.Labels;
    for (const QString& line : lines) {
        const int q = line.indexOf(QLatin1Char('\''));
        QString item = line.mid(q + 1);
        if (item.endsWith(QLatin1Char('\'')))
            item.chop(1);
        if (!item.startsWith(QLatin1Char('*')))
            items.append(item);
    }
    return items;
}

// e.g. 5 March 2021 gives STOD('20210305').
QString dateCriteria(const QDate& date)
{
    return QStringLiteral("STOD('%1%2%3')")
        .arg(date.year())
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.day(), 2, 10, QLatin1Char('0'));
}

// Counts leading usable rows, never more than four. It stops at the first row lacking a variable
// or operator, or lacking criteria when the operator needs some. Rows after such a gap are ignored
// even when complete.
int completeRowCount(const QList<FilterRow>& rows)
{
    int count = 0;
    for (const FilterRow& r : rows) {
        if (count >= 4 || r.variable.isEmpty() || !r.op)
            break;
        if (r.criteria.isEmpty() && !isEmptyOp(*r.op) && !isCodedOp(*r.op))
            break;
        ++count;
    }
    return count;
}

// Builds two equivalent tests and keeps the shorter. E.g. AGE with labels coded 1 and 3 gives the
// OR form "((AGE=1)OR(AGE=3))", which beats "('|'+ALLTRIM(STR(AGE,10,0))+'|'$'|1|3|')". On a tie
// the OR form is kept.
QString ValueListCondition(const VariableDictionary& dict, int index, const QStringList& labels, bool notEqual)
{
    const QString v = index >= 0 && index < dict.count() ? dict.at(index).Name : QString();
    QString orForm;
    QString codes;
    int n = 0;
    for (const QString& label : labels) {
        const QString code = dict.LookupLabelValue(index, label);
        orForm
            += (n == 0 ? QStringLiteral("(") : QStringLiteral("OR(")) + v + QLatin1Char('=') + code + QLatin1Char(')');
        codes += QLatin1Char('|') + code;
        ++n;
    }
    // The outer parentheses, added only for several terms, make a leading NOT cover the whole
    // disjunction.
    if (n > 1)
        orForm = QLatin1Char('(') + orForm + QLatin1Char(')');
    const QString listForm
        = QStringLiteral("('|'+ALLTRIM(STR(") + v + QStringLiteral(",10,0))+'|'$'") + codes + QStringLiteral("|')");
    QString result = listForm.size() < orForm.size() ? listForm : orForm;
    if (notEqual)
        result = QStringLiteral("NOT ") + result;
    return result;
}

// Each row's piece is parenthesized and preceded by a space, its combination word and a space; the
// first row has no word. E.g. two rows give "  (AGE>30) AND (OK)". Criteria go in verbatim, so
// they must already be valid xBase, such as a quoted string or a dateCriteria call.
FilterExpression BuildFilterExpression(const QList<FilterRow>& rows, const VariableDictionary& dict)
{
    FilterExpression out;
    const int complete = completeRowCount(rows);
    int placeholder = 0;
    for (int k = 0; k < complete; ++k) {
        const FilterRow& r = rows.at(k);
        const QString& v = r.variable;
        const QString& c = r.criteria;
        QString piece;
        // Value-list criteria are labels joined by ';'; NotEquals negates the whole list test.
        if (r.valueList) {
            const QStringList labels = c.split(QLatin1Char(';'), Qt::SkipEmptyParts);
            piece = ValueListCondition(dict, dict.VariableIndex(v), labels, *r.op == FilterOp::NotEquals);
        } else {
            QString cond;
            switch (*r.op) {
            case FilterOp::Contains:
                // xBase '$' is a substring test: true when the criteria text occurs in the trimmed
                // field.
                cond = QLatin1Char('\'') + c + QStringLiteral("' $ TRIM(") + v + QLatin1Char(')');
                break;
            case FilterOp::NotContains:
                cond = QStringLiteral("Not('") + c + QStringLiteral("' $ TRIM(") + v + QStringLiteral("))");
                break;
            case FilterOp::Equals:
                cond = v + QLatin1Char('=') + c;
                break;
            case FilterOp::NotEquals:
                cond = v + QStringLiteral("<>") + c;
                break;
            case FilterOp::Greater:
                cond = v + QLatin1Char('>') + c;
                break;
            case FilterOp::Lower:
                cond = v + QLatin1Char('<') + c;
                break;
            case FilterOp::GreaterEq:
                cond = v + QStringLiteral(">=") + c;
                break;
            case FilterOp::LowerEq:
                cond = v + QStringLiteral("<=") + c;
                break;
            case FilterOp::IsTrue:
                cond = v;
                break;
            case FilterOp::IsFalse:
                cond = QStringLiteral("Not ") + v;
                break;
            case FilterOp::IsEmpty:
                cond = QStringLiteral("EMPTY(") + v + QLatin1Char(')');
                break;
            case FilterOp::IsNotEmpty:
                cond = QStringLiteral("NOT EMPTY(") + v + QLatin1Char(')');
                break;
            // Each coded test takes the next placeholder number. Its variable, prefixed with '#'
            // for "is uncoded", is appended to the condition list with a tab, so list position k-1
            // belongs to @k.
            case FilterOp::IsCoded:
            case FilterOp::IsUncoded:
                ++placeholder;
                cond = QLatin1Char('@') + QString::number(placeholder);
                out.condition
                    += (*r.op == FilterOp::IsUncoded ? QStringLiteral("#") : QString()) + v + QLatin1Char('\t');
                break;
            }
            if (!cond.isEmpty())
                piece = QLatin1Char('(') + cond + QLatin1Char(')');
        }
        if (!piece.isEmpty()) {
            const QString word = k == 0 ? QString() : combinationWord(r.combination);
            out.expression += QLatin1Char(' ') + word + QLatin1Char(' ') + piece;
        }
    }
    return out;
}

// The description is marked with <B> tags, uses CRLF line ends and non-breaking spaces around the
// operator. The "Operator #k" line, showing the combination as typed, precedes "Filter #k+1".
QString FilterDescription(const QList<FilterRow>& rows)
{
    const int complete = completeRowCount(rows);
    const QString crlf = QStringLiteral("\r\n");
    const QChar nbsp(160);
    QString out;
    for (int k = 0; k < complete; ++k) {
        const FilterRow& r = rows.at(k);
        if (k > 0)
            out += QStringLiteral("<B>") + Texts::tr("Operator #") + QString::number(k) + QStringLiteral(": </B>")
                + r.combination + crlf;
        QString value;
        if (r.dateShown)
            value = QStringLiteral("Date(") + tw::text::formatShortDate(r.date, tw::text::shortDateFormat())
                + QLatin1Char(')');
        else if (r.valueList)
            value = QLatin1Char('[') + r.criteria + QLatin1Char(']');
        else
            value = r.criteria;
        out += QStringLiteral("<B>") + Texts::tr("Filter #") + QString::number(k + 1) + QStringLiteral(": </B>")
            + r.variable + nbsp + operatorText(*r.op) + nbsp + value + crlf;
    }
    return out;
}

namespace {

// Entries of the coding-condition list: the variable and whether it is "is uncoded".
struct CodingCondition {
    QString variable;
    bool uncoded = false;
};

// Empty entries are skipped and at most four are read, matching the four rows that can be
// complete; a leading '#' marks "is uncoded".
QList<CodingCondition> codingConditions(const QString& list)
{
    QList<CodingCondition> out;
    for (const QString& e : list.split(QLatin1Char('\t'), Qt::SkipEmptyParts)) {
        if (out.size() == 4)
            break;
        CodingCondition c;
        c.uncoded = e.startsWith(QLatin1Char('#'));
        c.variable = c.uncoded ? e.mid(1) : e;
        out.append(c);
    }
    return out;
}

// The expression with "@1".."@n" replaced by TRUE/FALSE as the bits say (bit k-1 for "@k").
// Higher numbers are replaced first so that "@1" never eats the start of "@12".
QString substitute(QString expr, int n, unsigned bits)
{
    // e.g. n=2, bits=1: @2 becomes FALSE, then @1 becomes TRUE.
    for (int k = n; k >= 1; --k)
        expr.replace(QLatin1Char('@') + QString::number(k),
            (bits & (1u << (k - 1))) ? QStringLiteral("TRUE") : QStringLiteral("FALSE"));
    return expr;
}

} // namespace

// Compiles with every placeholder TRUE (bits ~0u), enough to find syntax and unknown fields, and
// requires a logical result. An empty expression passes.
tw::Status checkFilterExpression(const tw::store::Project& project, const FilterExpression& filter)
{
    if (filter.expression.trimmed().isEmpty())
        return tw::Status::ok();
    const int n = int(codingConditions(filter.condition).size());
    QString error;
    const auto e = tw::xbase::Expression::compile(substitute(filter.expression, n, ~0u), project.table(), &error);
    if (!e.isValid())
        return tw::Status::error(error);
    if (e.type() != tw::xbase::ValueType::Logical)
        return tw::Status::error(
            QCoreApplication::translate("TSimpleQuery", "The filter is not a logical expression."));
    return tw::Status::ok();
}

// Clears both outputs, then tests each record of ordered in turn, counting it in total and
// appending passing records to visible. An unknown coded variable is refused before any record is
// read. A compile or evaluation error, or a cancel, stops the walk, leaving visible holding the
// records accepted so far.
tw::Status ApplyCustomFilter(tw::store::Project& project, const FilterExpression& filter,
    const std::vector<int>& ordered, const CodedTest& coded, std::vector<int>* visible, int* total,
    tw::Progress& progress)
{
    visible->clear();
    *total = 0;
    tw::dbf::DbfTable* table = project.table();
    if (!table)
        return tw::Status::error(QStringLiteral("No project is open."));
    const QList<CodingCondition> conds = codingConditions(filter.condition);
    const int n = int(conds.size());
    std::vector<int> fields;
    for (const CodingCondition& c : conds) {
        const int f = table->fieldIndex(c.variable);
        if (f < 0)
            return tw::Status::error(
                QCoreApplication::translate("TSimpleQuery", "Unknown variable in the filter: %1").arg(c.variable));
        fields.push_back(f);
    }
    // At most 16 truth combinations: each is compiled once, when first needed.
    std::array<std::optional<tw::xbase::Expression>, 16> compiled;
    progress.start(QCoreApplication::translate("TSimpleQuery", "Filtering cases"), qint64(ordered.size()));
    qint64 done = 0;
    // The expression of a truth combination, compiled when first needed; null when it is
    // refused (the error is reported only if that combination is the record's own).
    auto expressionFor = [&](unsigned bits) -> tw::xbase::Expression* {
        // bits indexes compiled directly; codingConditions returns at most four entries, so 16
        // slots cover every mask.
        std::optional<tw::xbase::Expression>& e = compiled[bits];
        if (!e) {
            QString error;
            e = tw::xbase::Expression::compile(substitute(filter.expression, n, bits), table, &error);
        }
        // A refused compile stays cached and is not retried through this path.
        return e->isValid() ? &*e : nullptr;
    };
    // Whether the record's value is the same whatever the untested conditions (from `first`
    // on) are, given the tested ones in `bits`: the variable part decides (an AND with a
    // false side, an OR with a true side), and the remaining coded tests are not needed.
    auto decidedWithout = [&](int rec, unsigned bits, int first) {
        std::optional<bool> common;
        // Tries every value of the untested placeholders with the tested ones fixed; e.g. n=3 and
        // first=1 tries 4 masks over @2 and @3.
        for (unsigned rest = 0; rest < (1u << (n - first)); ++rest) {
            tw::xbase::Expression* e = expressionFor(bits | (rest << first));
            if (!e)
                return false;
            QString error;
            const std::optional<bool> v = e->test(rec, &error);
            // A failed test or a disagreement means the next coded test must be run.
            if (!v || (common && *common != *v))
                return false;
            common = v;
        }
        return true;
    };
    for (int rec : ordered) {
        ++*total;
        unsigned bits = 0;
        // Coded tests run in order. The walk stops once the remaining ones cannot change the
        // outcome, which spares CodedTest calls.
        for (int k = 0; k < n; ++k) {
            if (decidedWithout(rec, bits, k))
                break;
            const bool isCoded = coded(rec, fields[size_t(k)]);
            // Bit k is set when condition k holds: coded for "is coded", not coded for "is
            // uncoded".
            if (isCoded != conds.at(k).uncoded)
                bits |= 1u << k;
        }
        // After an early break the untested bits stay zero, which decidedWithout showed gives the
        // same result as any other values.
        std::optional<tw::xbase::Expression>& e = compiled[bits];
        // Recompiling a refused entry here recovers its error message, which expressionFor
        // discards.
        if (!e || !e->isValid()) {
            QString error;
            e = tw::xbase::Expression::compile(substitute(filter.expression, n, bits), table, &error);
            if (!e->isValid()) {
                progress.end();
                return tw::Status::error(error);
            }
        }
        QString error;
        const std::optional<bool> pass = e->test(rec, &error);
        if (!pass) {
            progress.end();
            return tw::Status::error(error);
        }
        if (*pass)
            visible->push_back(rec);
        // Progress is reported every 256 records; a false update means the user cancelled.
        if ((++done & 255) == 0 && !progress.update(done)) {
            progress.end();
            return tw::Status::error(QCoreApplication::translate("TSimpleQuery", "Filtering was cancelled."));
        }
    }
    progress.update(done);
    progress.end();
    return tw::Status::ok();
}

// Writes up to four rows, each field followed by character 30. The first row has five fields:
// variable, operator, day number, bracketed list, criteria. Later rows add a leading combination
// flag, 1 for OR and 0 otherwise. A later row without a variable is skipped whole, so the offsets
// 0, 5, 11, 17 used by parseSavedFilter hold.
QString savedFilterContent(const QList<FilterRow>& rows)
{
    QString out;
    auto field = [&](const QString& s) {
        out += s;
        out += kSep;
    };
    for (int k = 0; k < rows.size() && k < 4; ++k) {
        const FilterRow& r = rows.at(k);
        if (k > 0) {
            if (r.variable.isEmpty())
                continue;
            field(combinationWord(r.combination) == QLatin1String("OR") ? QStringLiteral("1") : QStringLiteral("0"));
        }
        field(r.variable.isEmpty() ? noneVariableText() : r.variable);
        field(r.op ? operatorText(*r.op) : QString());
        // A shown date is saved as its day number; an invalid date saves nothing.
        field(r.dateShown && r.date.isValid() ? QString::number(tw::text::dayNumberFromDate(r.date)) : QString());
        field(r.valueList ? QLatin1Char('[') + r.criteria + QLatin1Char(']') : QString());
        // Criteria are saved only when typed by hand, not for lists, dates, true/false, empty or
        // coded operators.
        const bool criteriaShown = !r.valueList && !r.dateShown && r.op && *r.op != FilterOp::IsTrue
            && *r.op != FilterOp::IsFalse && !isEmptyOp(*r.op) && !isCodedOp(*r.op);
        field(criteriaShown ? r.criteria : QString());
    }
    return out;
}

// Reads rows at field offsets 0, 5, 11 and 17, and a missing field reads as empty. A later row is
// read only while its combination field is non-empty. Criteria are set in turn from the true/false
// operator text, the date, the list and the typed text, each later one winning.
QList<FilterRow> parseSavedFilter(const QString& content)
{
    QList<FilterRow> rows;
    if (content.isEmpty())
        return rows;
    const QStringList f = QString(content).replace(kSep, QLatin1Char('\t')).split(QLatin1Char('\t'));
    auto at = [&](int i) { return i < f.size() ? f.at(i) : QString(); };
    auto readRow = [&](int base, bool hasCombination) {
        FilterRow r;
        int i = base;
        if (hasCombination)
            r.combination = at(i++) == QLatin1String("1") ? QStringLiteral("OR") : QStringLiteral("AND");
        const QString var = at(i++);
        r.variable = var == noneVariableText() ? QString() : var;
        r.op = operatorFromText(at(i++));
        if (r.op && (*r.op == FilterOp::IsTrue || *r.op == FilterOp::IsFalse))
            r.criteria = operatorText(*r.op);
        const QString date = at(i++);
        bool ok = false;
        const qint64 day = date.toLongLong(&ok);
        if (ok) {
            r.dateShown = true;
            r.date = tw::text::dateFromDayNumber(day);
            r.criteria = dateCriteria(r.date);
        }
        const QString list = at(i++);
        if (!list.isEmpty()) {
            r.valueList = true;
            // Drops the brackets that savedFilterContent put around the list.
            r.criteria = list.mid(1, list.size() - 2);
        }
        const QString crit = at(i++);
        if (!crit.isEmpty())
            r.criteria = crit;
        return r;
    };
    rows.append(readRow(0, false));
    for (int base : { 5, 11, 17 }) {
        if (at(base).isEmpty())
            break;
        rows.append(readRow(base, true));
    }
    return rows;
}

// Erasing the section first removes control keys written by an earlier save that this one no
// longer has.
void writeFilterSection(
    tw::ini::IniFile& settings, const FilterExpression& applied, const QList<QPair<QString, QString>>& controls)
{
    const QString section = QStringLiteral("FILTER");
    settings.eraseSection(section);
    settings.writeString(section, QStringLiteral("Expression"), applied.expression);
    settings.writeString(section, QStringLiteral("Condition"), applied.condition);
    for (const auto& [key, value] : controls)
        settings.writeString(section, key, value);
}

} // namespace tw::analysis

#include "coding/CodingEnumerator.h"
#include "platform/supstore/SupStore.h"
#include "store/CaseList.h"

namespace tw::analysis {

// The test keeps a reference to project, which must outlive it. A missing table counts as uncoded.
// For image fields, the memo's area keys are resolved to image records of the project's sup store,
// and the field counts as coded when any image coding is visible under access. Other fields ask
// the stored text for a visible coding.
CodedTest projectCodedTest(tw::store::Project& project, const tw::coding::AccessContext& access)
{
    return [&project, access](int record, int field) {
        tw::dbf::DbfTable* table = project.table();
        if (!table)
            return false;
        const QByteArray stored = table->memo(record, field);
        if (table->field(field).isImage()) {
            auto lookup = [&project](const QString& key) -> QString {
                bool ok = false;
                // A key that is not an integer, or a project without a sup store, gives empty
                // image info.
                const qint32 k = key.toInt(&ok);
                if (!ok || !project.supStore())
                    return QString();
                const auto rec = project.supStore()->findImage(k);
                return rec ? rec->MMInfo : QString();
            };
            const QString areas = tw::coding::ReadAreas(QString::fromUtf8(stored), lookup);
            return !tw::coding::enumerateImageCodings(areas, access).codings.isEmpty();
        }
        return tw::coding::holdsVisibleTextCoding(stored, access);
    };
}

// Each filter run rebuilds the expression and condition from the project's stored filter and runs
// without progress or cancel. On failure the message is copied only when error is not null.
void installCodingConditionFilter(tw::store::CaseList& list, const tw::coding::AccessContext& access)
{
    list.setCustomFilter([access](tw::store::Project& project, const std::vector<int>& ordered,
                             std::vector<int>* visible, int* total, QString* error) {
        const FilterExpression filter { project.filter().expression, project.filter().condition };
        tw::NullProgress progress;
        const tw::Status st
            = ApplyCustomFilter(project, filter, ordered, projectCodedTest(project, access), visible, total, progress);
        if (!st && error)
            *error = st.message();
        return st.isOk();
    });
}

} // namespace tw::analysis
