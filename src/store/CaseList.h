#pragma once

#include "platform/text/Progress.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace tw::store {

class Project;
class VariableDictionary;

// The case list: descriptors, the grouping sort key, the build walk and navigation.
//
//   CaseList list(project);                    // project open
//   list.ActivateDesc();                        // template from project.options().description
//   CaseListResult r = list.LoadRecordList(0);  // rows in index order, under the case filter
//   r.caption;                                   // " CASES:" or " CASES: (Filtered: 3/10)"
//   list.GetDesc(4);                             // " CASE #4" (one blank in front after a build)
//
// Descriptor templates:
//   "Case #{CASENUM}"          case 7           -> "Case #7"
//   "{NAME} ({SEX})"           NAME Ann, SEX 2  -> "Ann (female)"   (labels of SEX)
//   "{name}"                   field NAME       -> "{name}"         (names match with case)

// The "<None>" item of the grouping choices.
QString noneGroupingText();

// Default descriptor template of a closed project.
QString defaultDescriptorTemplate(); // "Case #{CASENUM}"

// The grouping setting: main choice TAB secondary choice.
struct Grouping {
    QString main; // empty or "<None>" for no grouping
    QString secondary; // ignored without a main choice
    static Grouping parse(const QString& setting);
    QString toSetting() const; // main + TAB + secondary
    bool hasMain() const;
    bool hasSecondary() const;
};

// The sort key of a grouping.
//   no main choice              -> "RECNO()"
//   NAME (character)            -> "PADR(TRIM(NAME),100)"
//   AGE (integer), OK (logical) -> "STR(AGE)", "STR(OK)"
//   BORN (date or date-time)    -> "DTOS(BORN)"
//   NAME then AGE               -> "PADR(TRIM(NAME),100)+STR(AGE)"
// `expression` is the key as the index is named in messages; `parts` are the expressions the
// records are ordered by, part after part. Numeric and logical parts order by value (the field
// itself), so negative numbers and fractions sort correctly and false comes before true.
struct SortKey {
    QString expression;
    QStringList parts; // empty for "RECNO()"
};
SortKey sortKeyFor(const VariableDictionary& dict, const Grouping& grouping);

// Names of the fields whose "{" name "}" placeholder occurs in the template, in field order.
QStringList descriptorVariableList(const VariableDictionary& dict, const QString& templ);

// Items of the descriptor dialog's variable list: "CASENUM", then every field that is not a
// binary or memo field, in field order. The grouping choices take "<None>" and the same fields.
QStringList descriptorDialogVariables(const VariableDictionary& dict);
QStringList groupingChoices(const VariableDictionary& dict);
// Secondary choices: the main choice's items without the selected main item.
QStringList secondaryChoices(const QStringList& mainItems, const QString& selectedMain);

// Seam for the case filter's coding conditions ("is coded"/"is uncoded"). Given the project,
// the records in case-list order and the filter state, it returns the visible records (in the
// same order) and the total count, or false with a message. Not installed: a filter with
// coding conditions is refused with a message.
using CustomFilterFn = std::function<bool(
    Project& project, const std::vector<int>& ordered, std::vector<int>* visible, int* total, QString* error)>;

// One row of the case tree: a heading or a case item.
struct CaseRow {
    enum Kind { Heading = 1, Case = 3 }; // the tree's image index
    Kind kind = Case;
    QString text; // heading text or descriptor
    int caseNumber = 0; // 0 for a heading
    int heading = -1; // row index of the case's heading, -1 without grouping
    bool isCase() const { return kind == Case; }
};

struct CaseListResult {
    bool ok = true;
    QString message; // failure text to show (the build was cut short), empty when ok
    QString indexMessage; // "Cannot create index: " + key, when the order could not be made
    bool stopped = false; // the progress asked to stop
    bool tree = false; // tree display (rows hold headings) or list display
    std::vector<CaseRow> rows; // tree: headings and cases; list: cases only
    std::vector<int> cases; // case numbers in display order
    int caseCount = 0; // cases visited by the build (after the filter)
    int totalCount = 0; // every record of the table
    bool filtered = false; // a filter expression is set
    QString caption; // " CASES:" or " CASES: (Filtered: n/m)"
    int currentCase = 0; // the case to move to: the preferred one, else the first listed

    // What the list keeps from the build (taken over by CaseList::acceptBuild).
    std::vector<int> order; // every visible record in case-list order
    bool orderMade = false; // the order was computed by this build
    QString templateInUse; // " " + the project's "Description"
};

// Caption of the case pane.
QString caseListCaption(bool filtered, int caseCount, int totalCount);

// Tree-order navigation over case items, skipping headings. `row` is the selected row (-1 for
// none); returns the row to select, or -1 when there is none (at either end, nothing happens).
int nextCaseRow(const std::vector<CaseRow>& rows, int row);
int priorCaseRow(const std::vector<CaseRow>& rows, int row);
// Row of the case item with that number, or -1.
int rowOfCase(const std::vector<CaseRow>& rows, int caseNumber);

// States of the case pop-up menu and the "&Cases" menu items this list governs.
struct CaseMenuState {
    bool expandCollapseVisible = false; // "Expand all", "Collapse all": tree display only
    bool filterEnabled = false; // "Filter cases...", "&Filter...": rights position 14
    bool descriptorEnabled = false; // "Case descriptor...", "&Grouping/Descriptor...": likewise
};
CaseMenuState caseMenuState(const QString& rights, bool treeDisplay);

// The case list of an open project.
class CaseList {
public:
    explicit CaseList(Project& project);

    Project& project() { return m_project; }

    // Applies the descriptor template (by default the project's "Description"): it becomes
    // the template in use and the descriptor variable list is rebuilt.
    void ActivateDesc();
    void ActivateDesc(const QString& templ);
    QString templateInUse() const { return m_template; }
    const QStringList& descriptorVariables() const { return m_descVars; }

    // Descriptor of a case, and of the case table's current record.
    QString GetDesc(int caseNumber);
    QString GetDesc();

    // Rebuilds the list under the case filter. The order is recomputed when the project's
    // list-rebuild flag is set (then cleared); otherwise the order of the last build is reused.
    // The template in use becomes " " + the project's "Description". The progress is serviced
    // every 100 records; when it asks to stop, the rows so far are kept and `stopped` is set.
    // The case table's current record moves to the result's current case.
    // Same as BuildRecordList followed by acceptBuild and the move.
    CaseListResult LoadRecordList(int preferredCase);
    CaseListResult LoadRecordList(int preferredCase, tw::Progress& progress);

    // The build walk alone: reads the project and the list but changes neither (the current
    // record stays where it is), so it may run on a worker thread while the window reads the
    // project. The window thread then hands the result to acceptBuild().
    CaseListResult BuildRecordList(int preferredCase, tw::Progress& progress) const;
    // Takes over the order and template of a build and clears the project's list-rebuild flag.
    void acceptBuild(const CaseListResult& result);

    // True during LoadRecordList (table scroll and tree focus events are to be ignored).
    bool building() const { return m_building; }
    // Cases visited by the last build.
    int caseCount() const { return m_caseCount; }
    // The cases of the last build in case-list order (after the filter), for walks over them.
    const std::vector<int>& visibleCases() const { return m_visible; }

    void setCustomFilter(CustomFilterFn fn) { m_customFilter = std::move(fn); }

    // After a project closes: default template, empty order.
    void reset();

private:
    bool makeOrder(const SortKey& key, CaseListResult& r, tw::Progress& progress) const;
    // A template cut once into literal text and the places filled for each case, so that a
    // descriptor is built by appending pieces rather than by replacing in the whole text.
    struct DescriptorPiece {
        QString text; // literal text, or the variable's name
        int field = -1; // field of a variable place
        bool asStored = false; // a text variable: its field's text is the value
        enum Kind : uint8_t { Literal, CaseNumber, Variable } kind = Literal;
    };
    using DescriptorPlan = std::vector<DescriptorPiece>;
    static DescriptorPlan planDescriptor(const QString& templ, const QStringList& vars, const std::vector<int>& fields);
    // Marks the places whose value is their field's text as stored.
    static void markStoredPieces(DescriptorPlan& plan, const VariableDictionary& dict);
    QString descriptor(int caseNumber, const DescriptorPlan& plan) const;

    Project& m_project;
    QString m_template = defaultDescriptorTemplate();
    QStringList m_descVars;
    std::vector<int> m_descFields;
    DescriptorPlan m_descPlan = planDescriptor(m_template, {}, {});
    std::vector<int> m_order; // every visible record in case-list order
    std::vector<int> m_visible; // the cases the last build listed
    bool m_haveOrder = false;
    bool m_building = false;
    int m_caseCount = 0;
    CustomFilterFn m_customFilter;
};

} // namespace tw::store
