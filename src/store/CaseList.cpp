/*
 * Builds the case list of an open project. A grouping setting becomes a sort key, the table's
 * records are ordered by that key and then filtered, and each visible record becomes a row whose
 * text is made from a descriptor template. Heading rows are added between groups for tree display.
 * BuildRecordList does the walk without changing anything and returns a CaseListResult.
 * acceptBuild stores that result's order, template and cases, and LoadRecordList runs both and
 * then moves the table's current record. Templates are cut once into pieces by planDescriptor, so
 * each row's text is made by appending pieces.
 */
#include "store/CaseList.h"

#include "platform/dbf/DbfTable.h"
#include "platform/xbase/XbaseExpr.h"
#include "store/Project.h"
#include "store/VariableDictionary.h"

#include <QCoreApplication>

#include <algorithm>
#include <charconv>
#include <numeric>
#include <string>
#include <utility>

namespace tw::store {

namespace {

// Progress is serviced once per 100 records, both while sort keys are made and while rows are
// built.
constexpr int kProgressEvery = 100;

const QString kCaseNum = QStringLiteral("{CASENUM}");

// An empty choice and the "<None>" item both mean no grouping.
bool isNone(const QString& choice)
{
    return choice.isEmpty() || choice == noneGroupingText();
}

// Clears a flag when the build ends, however it ends.
struct FlagGuard {
    bool& flag;
    // The flag is set on construction and cleared in the destructor, so a build that leaves by an
    // exception also clears it.
    explicit FlagGuard(bool& f)
        : flag(f)
    {
        flag = true;
    }
    ~FlagGuard() { flag = false; }
};

// Returns the expression shown in the index name and writes the expression actually ordered by to
// orderPart. Character values are trimmed and padded to 100 characters so they compare at a fixed
// width. Numbers and logicals order by the raw field but display as STR. Without a variable, the
// type is 0.
QString sortKeyPart(const VariableInfo* v, const QString& name, QString* orderPart)
{
    const int type = v ? v->FieldType : 0;
    switch (type) {
    case FtCharacter: {
        QString p = QStringLiteral("PADR(TRIM(%1),100)").arg(name);
        *orderPart = p;
        return p;
    }
    case FtShortInteger:
    case FtInteger:
    case FtLogical:
    case FtFloat:
        // The engine orders a numeric or logical field itself by value (false before true).
        *orderPart = name;
        return QStringLiteral("STR(%1)").arg(name);
    case FtDate:
    case FtDateTime: {
        QString p = QStringLiteral("DTOS(%1)").arg(name);
        *orderPart = p;
        return p;
    }
    default:
        *orderPart = name;
        return name;
    }
}

} // namespace

QString noneGroupingText()
{
    return QStringLiteral("<None>");
}

QString defaultDescriptorTemplate()
{
    return QStringLiteral("Case #{CASENUM}");
}

// A setting without a tab gives an empty secondary choice, for example "AGE" gives main AGE and no
// secondary; any parts after the second tab are ignored.
Grouping Grouping::parse(const QString& setting)
{
    Grouping g;
    const QStringList parts = setting.split(QLatin1Char('\t'));
    g.main = parts.value(0);
    g.secondary = parts.value(1);
    return g;
}

QString Grouping::toSetting() const
{
    return main + QLatin1Char('\t') + secondary;
}

bool Grouping::hasMain() const
{
    return !isNone(main);
}

bool Grouping::hasSecondary() const
{
    return hasMain() && !isNone(secondary);
}

SortKey sortKeyFor(const VariableDictionary& dict, const Grouping& grouping)
{
    SortKey key;
    // RECNO() comes with no parts, which makeOrder takes as the natural record order.
    if (!grouping.hasMain()) {
        key.expression = QStringLiteral("RECNO()");
        return key;
    }
    QString order;
    key.expression = sortKeyPart(dict.FindVariable(grouping.main), grouping.main, &order);
    key.parts << order;
    // For NAME then AGE, the parts become "PADR(TRIM(NAME),100)" and "AGE", while the expression
    // shows "STR(AGE)".
    if (grouping.hasSecondary()) {
        key.expression
            += QLatin1Char('+') + sortKeyPart(dict.FindVariable(grouping.secondary), grouping.secondary, &order);
        key.parts << order;
    }
    return key;
}

QStringList descriptorVariableList(const VariableDictionary& dict, const QString& templ)
{
    QStringList names;
    for (const VariableInfo& v : dict.variables()) {
        // The match is exact and case-sensitive, and each variable is listed at most once, however
        // often it occurs.
        if (templ.contains(QLatin1Char('{') + v.Name + QLatin1Char('}')))
            names << v.Name;
    }
    return names;
}

QStringList groupingChoicesFields(const VariableDictionary& dict)
{
    QStringList names;
    for (const VariableInfo& v : dict.variables()) {
        if (v.FieldType != FtBinaryMemo && v.FieldType != FtMemo)
            names << v.Name;
    }
    return names;
}

QStringList descriptorDialogVariables(const VariableDictionary& dict)
{
    return QStringList { QStringLiteral("CASENUM") } + groupingChoicesFields(dict);
}

QStringList groupingChoices(const VariableDictionary& dict)
{
    return QStringList { noneGroupingText() } + groupingChoicesFields(dict);
}

QStringList secondaryChoices(const QStringList& mainItems, const QString& selectedMain)
{
    QStringList items = mainItems;
    // Only the first occurrence is removed; a main item that is not in the list leaves the list
    // unchanged.
    const int i = items.indexOf(selectedMain);
    if (i >= 0)
        items.removeAt(i);
    return items;
}

QString caseListCaption(bool filtered, int caseCount, int totalCount)
{
    if (!filtered)
        return QCoreApplication::translate("tw::store::CaseList", " CASES:");
    return QCoreApplication::translate("tw::store::CaseList", " CASES: (Filtered: %1/%2)")
        .arg(caseCount)
        .arg(totalCount);
}

int nextCaseRow(const std::vector<CaseRow>& rows, int row)
{
    // A row of -1 starts the search at row 0.
    for (int i = std::max(row + 1, 0); i < int(rows.size()); ++i) {
        if (rows[size_t(i)].isCase())
            return i;
    }
    return -1;
}

int priorCaseRow(const std::vector<CaseRow>& rows, int row)
{
    if (row < 0)
        return -1;
    // A row past the end is clamped, so the search starts from the last row.
    for (int i = std::min(row, int(rows.size())) - 1; i >= 0; --i) {
        if (rows[size_t(i)].isCase())
            return i;
    }
    return -1;
}

int rowOfCase(const std::vector<CaseRow>& rows, int caseNumber)
{
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].isCase() && rows[i].caseNumber == caseNumber)
            return int(i);
    }
    return -1;
}

CaseMenuState caseMenuState(const QString& rights, bool treeDisplay)
{
    CaseMenuState s;
    s.expandCollapseVisible = treeDisplay;
    // Position 14 is index 13; a rights string shorter than 14 characters disables both items.
    const bool filterRight = rights.size() >= 14 && rights.at(13) == QLatin1Char('1');
    s.filterEnabled = filterRight;
    s.descriptorEnabled = filterRight;
    return s;
}

CaseList::CaseList(Project& project)
    : m_project(project)
{ }

void CaseList::ActivateDesc()
{
    ActivateDesc(m_project.options().description);
}

void CaseList::ActivateDesc(const QString& templ)
{
    m_template = templ;
    m_descVars = descriptorVariableList(m_project.dictionary(), templ);
    m_descFields.clear();
    const dbf::DbfTable* t = m_project.table();
    // Without an open table, every descriptor variable gets field -1.
    for (const QString& name : m_descVars)
        m_descFields.push_back(t ? t->fieldIndex(name) : -1);
    m_descPlan = planDescriptor(m_template, m_descVars, m_descFields);
    markStoredPieces(m_descPlan, m_project.dictionary());
}

void CaseList::markStoredPieces(DescriptorPlan& plan, const VariableDictionary& dict)
{
    // Only variable places whose values the dictionary does not format are marked; their field
    // text is used as it is.
    for (DescriptorPiece& piece : plan)
        piece.asStored = piece.kind == DescriptorPiece::Variable && !dict.FormatsValues(piece.text);
}

CaseList::DescriptorPlan CaseList::planDescriptor(
    const QString& templ, const QStringList& vars, const std::vector<int>& fields)
{
    // Each "{NAME}" of a descriptor variable (and "{CASENUM}") is a place; everything else,
    // unknown names in braces included, is literal text.
    DescriptorPlan plan;
    QString literal;
    qsizetype i = 0;
    // For "{AGE} yrs {foo}" with vars [AGE], this gives Variable AGE, then Literal " yrs {foo}",
    // because "{foo}" matches nothing and stays as text.
    while (i < templ.size()) {
        const qsizetype open = templ.indexOf(QLatin1Char('{'), i);
        if (open < 0) {
            literal += QStringView(templ).mid(i);
            break;
        }
        literal += QStringView(templ).mid(i, open - i);
        const QStringView rest = QStringView(templ).mid(open);
        DescriptorPiece place;
        qsizetype used = 0;
        if (rest.startsWith(kCaseNum)) {
            place.kind = DescriptorPiece::CaseNumber;
            used = kCaseNum.size();
        } else {
            // The closing brace must follow the name directly, so a name that is a prefix of a
            // longer name does not match it; the first match in vars order wins.
            for (qsizetype v = 0; v < vars.size(); ++v) {
                const QString& name = vars.at(v);
                if (rest.size() >= name.size() + 2 && rest.mid(1, name.size()) == name
                    && rest.at(name.size() + 1) == QLatin1Char('}')) {
                    place.kind = DescriptorPiece::Variable;
                    place.text = name;
                    place.field = size_t(v) < fields.size() ? fields[size_t(v)] : -1;
                    used = name.size() + 2;
                    break;
                }
            }
        }
        // An unmatched brace is kept as literal text, and scanning resumes just after it, so a
        // later brace is still examined.
        if (used == 0) {
            literal += QLatin1Char('{');
            i = open + 1;
            continue;
        }
        // std::exchange moves the gathered text out and leaves literal empty, so neighbouring
        // literal runs merge into one piece.
        if (!literal.isEmpty())
            plan.push_back({ std::exchange(literal, QString()), -1, DescriptorPiece::Literal });
        plan.push_back(std::move(place));
        i = open + used;
    }
    if (!literal.isEmpty())
        plan.push_back({ literal, -1, DescriptorPiece::Literal });
    return plan;
}

QString CaseList::descriptor(int caseNumber, const DescriptorPlan& plan) const
{
    const dbf::DbfTable* t = m_project.table();
    VariableDictionary& dict = m_project.dictionary();
    // Pieces gather in a buffer each thread keeps; the descriptor itself is one exact-size copy,
    // so a long list holds no spare capacity per case.
    thread_local std::u16string d;
    d.clear(); // keeps the capacity
    auto add = [](const QString& s) { d.append(reinterpret_cast<const char16_t*>(s.constData()), size_t(s.size())); };
    for (const DescriptorPiece& piece : plan) {
        switch (piece.kind) {
        case DescriptorPiece::Literal:
            add(piece.text);
            break;
        case DescriptorPiece::CaseNumber: {
            char digits[16];
            // Sixteen characters hold any int, sign included.
            const auto r = std::to_chars(digits, digits + sizeof digits, caseNumber);
            d.append(digits, r.ptr); // ASCII digits widen one to one
            break;
        }
        case DescriptorPiece::Variable:
            // When appendCharacterText returns false, and for every place not marked as stored,
            // the value comes from FormatValue; without a table that is the formatting of an empty
            // string.
            if (piece.asStored && t && t->appendCharacterText(caseNumber, piece.field, d))
                break;
            add(dict.FormatValue(piece.text, t ? t->text(caseNumber, piece.field) : QString()));
            break;
        }
    }
    return QString(reinterpret_cast<const QChar*>(d.data()), qsizetype(d.size()));
}

QString CaseList::GetDesc(int caseNumber)
{
    return descriptor(caseNumber, m_descPlan);
}

QString CaseList::GetDesc()
{
    const dbf::DbfTable* t = m_project.table();
    // Without a table, the descriptor is made for case 0.
    return GetDesc(t ? t->recNo() : 0);
}

void CaseList::reset()
{
    m_template = defaultDescriptorTemplate();
    m_descVars.clear();
    m_descFields.clear();
    m_descPlan = planDescriptor(m_template, {}, {});
    m_order.clear();
    // With no order kept, the next build has to make the order again.
    m_haveOrder = false;
    m_caseCount = 0;
    m_visible.clear();
}

// Orders every visible record by the key parts into r.order; on failure the natural order is
// used and the index message is set.
bool CaseList::makeOrder(const SortKey& key, CaseListResult& r, tw::Progress& progress) const
{
    // Requires an open table; BuildRecordList calls this only when it has one.
    const dbf::DbfTable& t = *m_project.table();
    std::vector<int> natural;
    natural.reserve(size_t(t.recordCount()));
    for (int rec = t.firstRecord(); rec > 0; rec = t.nextRecord(rec))
        natural.push_back(rec);

    // On failure, r.order falls back to the natural order and the index message is set; the caller
    // keeps using r.order.
    auto fail = [&] {
        r.indexMessage = QStringLiteral("Cannot create index: ") + key.expression;
        r.order = std::move(natural);
        return false;
    };

    if (key.parts.isEmpty()) {
        r.order = std::move(natural);
        return true;
    }
    std::vector<xbase::Expression> exprs;
    for (const QString& part : key.parts) {
        QString err;
        xbase::Expression e = xbase::Expression::compile(part, &t, &err);
        if (!e.isValid())
            return fail();
        exprs.push_back(std::move(e));
    }
    const size_t n = natural.size();
    const size_t parts = exprs.size();
    // Keys sit in one flat array with part p of record i at i*parts+p; for 3 records and 2 parts
    // there are 6 keys, and record 1's part 0 is at 2.
    std::vector<QByteArray> keys(n * parts);
    for (size_t i = 0; i < n; ++i) {
        for (size_t p = 0; p < parts; ++p) {
            QString err;
            if (!exprs[p].key(natural[i], &keys[i * parts + p], &err))
                return fail();
        }
        // A stop asked while the keys are made leaves the natural order (the rows stop at once).
        if ((i + 1) % kProgressEvery == 0 && !progress.update(0)) {
            r.stopped = true;
            r.order = std::move(natural);
            return true;
        }
    }
    std::vector<size_t> idx(n);
    std::iota(idx.begin(), idx.end(), size_t(0));
    // The sort is stable, so records with equal keys keep their natural order; keys compare byte
    // by byte.
    std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) {
        for (size_t p = 0; p < parts; ++p) {
            const int c = keys[a * parts + p].compare(keys[b * parts + p]);
            if (c != 0)
                return c < 0;
        }
        return false;
    });
    r.order.clear();
    r.order.reserve(n);
    for (size_t i : idx)
        r.order.push_back(natural[i]);
    return true;
}

CaseListResult CaseList::LoadRecordList(int preferredCase)
{
    tw::NullProgress progress;
    return LoadRecordList(preferredCase, progress);
}

CaseListResult CaseList::LoadRecordList(int preferredCase, tw::Progress& progress)
{
    CaseListResult r;
    {
        FlagGuard building(m_building);
        r = BuildRecordList(preferredCase, progress);
    }
    acceptBuild(r);
    dbf::DbfTable* table = m_project.table();
    // preferredCase is not checked against the list, so the move happens only when it is a valid
    // record.
    if (table && table->isValidRecord(r.currentCase))
        table->goTo(r.currentCase);
    return r;
}

void CaseList::acceptBuild(const CaseListResult& r)
{
    // A reused order is not stored again.
    if (r.orderMade) {
        m_order = r.order;
        m_haveOrder = true;
    }
    ActivateDesc(r.templateInUse);
    m_project.setListRebuild(false);
    m_caseCount = r.caseCount;
    m_visible = r.cases;
}

CaseListResult CaseList::BuildRecordList(int preferredCase, tw::Progress& progress) const
{
    CaseListResult r;
    const ProjectOptions& opts = m_project.options();
    const FilterState& filter = m_project.filter();
    r.tree = opts.caseTree;
    r.filtered = !filter.expression.isEmpty();
    const dbf::DbfTable* table = m_project.table();
    // The leading blank ends up in every descriptor, for example " Case #7".
    r.templateInUse = QLatin1Char(' ') + opts.description;

    progress.start(
        QCoreApplication::translate("tw::store::CaseList", "Building the case list"), table ? table->recordCount() : 0);
    const Grouping grouping = Grouping::parse(opts.group);
    const SortKey key = sortKeyFor(m_project.dictionary(), grouping);

    if (!table) {
        r.ok = false;
        r.message = QStringLiteral("No project is open.");
    } else {
        // The order is recomputed when the project's rebuild flag is set or no order has been kept
        // yet.
        if (m_project.listRebuild() || !m_haveOrder) {
            makeOrder(key, r, progress);
            r.orderMade = true;
        } else {
            r.order = m_order;
        }
        r.totalCount = table->recordCount();

        // The records the filter lets through, in case-list order.
        std::vector<int> visible;
        // A stop during ordering gives no rows and a case count of 0, while ok stays true.
        bool filterOk = !r.stopped;
        if (!filterOk) {
            // Stopped while ordering: no rows.
        } else if (!filter.condition.isEmpty()) {
            QString err;
            int total = r.totalCount;
            // The coding-condition path takes precedence over the filter expression and may change
            // the total count.
            if (!m_customFilter) {
                err = QStringLiteral("Filtering by coding conditions is not available.");
                filterOk = false;
            } else {
                filterOk = m_customFilter(m_project, r.order, &visible, &total, &err);
                r.totalCount = total;
            }
            if (!filterOk) {
                r.ok = false;
                r.message = err;
            }
        } else if (r.filtered) {
            std::vector<int> passing;
            QString err;
            if (!xbase::filterRecords(*table, filter.expression, &passing, &err)) {
                filterOk = false;
                r.ok = false;
                r.message = err;
            } else {
                // The flags are indexed by record number, so there is one slot more than the
                // record count; for 10 records, slots 1 to 10 are used, and out-of-range numbers
                // returned by the filter are ignored.
                std::vector<char> pass(size_t(table->recordCount()) + 1, 0);
                for (int rec : passing) {
                    if (rec >= 1 && rec <= table->recordCount())
                        pass[size_t(rec)] = 1;
                }
                visible.reserve(passing.size());
                for (int rec : r.order) {
                    if (pass[size_t(rec)])
                        visible.push_back(rec);
                }
            }
        } else {
            visible = r.order;
        }

        // Grouping fields; a missing variable means no headings.
        VariableDictionary& dict = m_project.dictionary();
        const int mainVar = grouping.hasMain() ? dict.VariableIndex(grouping.main) : -1;
        const int secVar = grouping.hasSecondary() ? dict.VariableIndex(grouping.secondary) : -1;
        const int mainField = mainVar >= 0 ? table->fieldIndex(grouping.main) : -1;
        const int secField = secVar >= 0 ? table->fieldIndex(grouping.secondary) : -1;
        // Headings need a tree display and a main variable that exists both in the dictionary and
        // in the table.
        const bool headings = r.tree && mainField >= 0;

        // The descriptor of each row, by the template the build makes current.
        const QStringList descVars = descriptorVariableList(dict, r.templateInUse);
        std::vector<int> descFields;
        for (const QString& name : descVars)
            descFields.push_back(table->fieldIndex(name));
        DescriptorPlan descPlan = planDescriptor(r.templateInUse, descVars, descFields);
        markStoredPieces(descPlan, dict);

        if (filterOk) {
            // The heading room is a guess of one heading per 8 cases.
            r.rows.reserve(visible.size() + (headings ? visible.size() / 8 : 0));
            r.cases.reserve(visible.size());
            int current = -1;
            int count = 0;
            for (int rec : visible) {
                CaseRow row;
                row.text = descriptor(rec, descPlan);
                row.caseNumber = rec;
                ++count;
                if (headings) {
                    QString h = dict.FormatValueAt(mainVar, table->text(rec, mainField));
                    if (secField >= 0)
                        h += QStringLiteral(" / ") + dict.FormatValueAt(secVar, table->text(rec, secField));
                    // Only consecutive rows share a heading, so main values A, A, B, A give three
                    // headings: A, B, A.
                    if (current < 0 || r.rows[size_t(current)].text != h) {
                        CaseRow head;
                        head.kind = CaseRow::Heading;
                        head.text = h;
                        current = int(r.rows.size());
                        r.rows.push_back(std::move(head));
                    }
                    row.heading = current;
                }
                r.rows.push_back(std::move(row));
                r.cases.push_back(rec);
                // The row that triggers a stop is kept, so a stop asked at the 100th case leaves
                // 100 rows.
                if (count % kProgressEvery == 0 && !progress.update(count)) {
                    r.stopped = true;
                    break;
                }
            }
            r.caseCount = count;
        }
    }
    // Caption and current case apply however the build ended.
    progress.end();
    // The preferred case is used even when it is not listed; otherwise the first listed case is
    // used, and with no cases the current case stays 0.
    if (preferredCase > 0)
        r.currentCase = preferredCase;
    else if (!r.cases.empty())
        r.currentCase = r.cases.front();
    // After a stop, the caption counts only the cases built so far.
    r.caption = caseListCaption(r.filtered, r.caseCount, r.totalCount);
    return r;
}

} // namespace tw::store
