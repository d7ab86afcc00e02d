/*
 * Tests for the case list cover several areas: sort keys derived from a grouping setting,
 * descriptor templates, flat and grouped lists built from a fixture table, filtering, progress and
 * stopping, row navigation, menu states and dialog choices. Most tests start from a ten-record
 * fixture through open(), which writes the table files, opens a Project on them and wraps it in a
 * CaseList. The tests then set options or the filter on the project before each LoadRecordList
 * call and inspect the CaseListResult it returns. Grouping order is recomputed only when the
 * project's rebuild flag is set, so tests that change the grouping set it first.
 */
#include "StoreFixtures.h"

#include "store/CaseList.h"
#include "store/Project.h"

#include <gtest/gtest.h>

using namespace tw::store;

namespace {

// Ten cases: NAME (character), SEX (labelled number, -9999 missing), OK (logical),
// SCORE (real), BORN (date).
twtest::ProjectSpec tenCases()
{
    twtest::ProjectSpec spec;
    spec.fields = "NAME,C,20,0;SEX,N,5,0;OK,L,1,0;SCORE,N,8,2;BORN,D,8,0;TEXT1,BINARY,4,0;";
    const char* names[] = { "Jo", "Ann", "Bob", "Cy", "Di", "Ed", "Flo", "Gus", "Hal", "Ivy" };
    // Record 4 (Cy) holds the missing code, which the tree test expects under a (missing) heading
    // and the descriptor test expects to print as nothing.
    const int sex[] = { 2, 1, 2, -9999, 1, 2, 1, 2, 1, 2 };
    const double score[] = { 3.5, -2, 10, 0.25, -7.5, 3.25, 1, 2, 0, 9 };
    // Each row lists values in field order. OK is true for records 1, 4, 7 and 10. BORN is
    // 1990-01-01 plus 10 minus the index in days, so record 1 has the latest date and record 10
    // the earliest. TEXT1 is left null.
    for (int i = 0; i < 10; ++i) {
        spec.rows.push_back({ QString::fromLatin1(names[i]), sex[i], i % 3 == 0, score[i],
            QDate(1990, 1, 1).addDays(10 - i), QVariant() });
    }
    // Value labels for SEX, which headings and the {SEX} placeholder show instead of 1 and 2.
    spec.vlb = "SEX\t2\r\n1 = 'male'\r\n2 = 'female'\r\n";
    return spec;
}

// Members are destroyed in reverse order, so the list goes before the project and the fixture
// files go last.
struct Opened {
    std::unique_ptr<twtest::FixtureProject> files;
    std::unique_ptr<Project> project;
    std::unique_ptr<CaseList> list;
};

// Returns with a null list when the fixture cannot be written, which each test's
// ASSERT_TRUE(o.list) catches. A failed OpenTheFile is only reported through EXPECT_TRUE, so the
// list is still made.
Opened open(const twtest::ProjectSpec& spec)
{
    Opened o;
    o.files = twtest::makeProject(spec);
    if (!o.files)
        return o;
    o.project = std::make_unique<Project>();
    OpenEnvironment env;
    env.tempFolder = o.files->path(QStringLiteral("tmp"));
    const OpenResult r = o.project->OpenTheFile(o.files->dbf, env);
    EXPECT_TRUE(r.ok) << r.message.toStdString();
    o.list = std::make_unique<CaseList>(*o.project);
    return o;
}

// Collects the text of the rows of one kind in row order, so heading checks also check heading
// order.
std::vector<QString> texts(const CaseListResult& r, CaseRow::Kind kind)
{
    std::vector<QString> out;
    for (const CaseRow& row : r.rows) {
        if (row.kind == kind)
            out.push_back(row.text);
    }
    return out;
}

} // namespace

// A primary of <None>, or an empty setting, gives record order whatever the secondary is.
// Character fields are trimmed and padded to 100, numbers and logicals go through STR, dates and
// datetimes through DTOS, and memo or unknown names pass through bare. Two parts are joined with
// +. The parts list keeps the wrapped form for character and date keys but the bare name for STR
// keys, as the AGE rows show.
TEST(CaseListSortKey, FollowsTheGroupingVariablesKinds)
{
    VariableDictionary dict;
    dict.reset({ { "NAME", FtCharacter, 20, MemoKind::None }, { "AGE", FtInteger, 4, MemoKind::None },
        { "OK", FtLogical, 1, MemoKind::None }, { "SCORE", FtFloat, 8, MemoKind::None },
        { "BORN", FtDate, 8, MemoKind::None }, { "AT", FtDateTime, 8, MemoKind::None },
        { "NOTE", FtMemo, 4, MemoKind::None } });
    struct Case {
        const char* group;
        const char* expression;
        QStringList parts;
    } cases[] = {
        { "", "RECNO()", {} },
        { "<None>\tAGE", "RECNO()", {} },
        { "NAME\t<None>", "PADR(TRIM(NAME),100)", { "PADR(TRIM(NAME),100)" } },
        { "AGE\t", "STR(AGE)", { "AGE" } },
        { "OK", "STR(OK)", { "OK" } },
        { "SCORE", "STR(SCORE)", { "SCORE" } },
        { "BORN", "DTOS(BORN)", { "DTOS(BORN)" } },
        { "AT", "DTOS(AT)", { "DTOS(AT)" } },
        { "NOTE", "NOTE", { "NOTE" } },
        { "GONE", "GONE", { "GONE" } },
        { "NAME\tAGE", "PADR(TRIM(NAME),100)+STR(AGE)", { "PADR(TRIM(NAME),100)", "AGE" } },
    };
    for (const Case& c : cases) {
        const SortKey k = sortKeyFor(dict, Grouping::parse(QString::fromLatin1(c.group)));
        EXPECT_EQ(k.expression, QString::fromLatin1(c.expression)) << c.group;
        EXPECT_EQ(k.parts, c.parts) << c.group;
    }
}

// Each result begins with a space. Placeholders match names case-sensitively, so {name} stays as
// written, and {CASENUM} gives the record number. Record 4's missing SEX prints as nothing, and
// SCORE keeps its two decimals, giving -2.00 for record 2.
TEST(CaseListDescriptor, ReplacesCaseNumberAndVariablePlaceholders)
{
    Opened o = open(tenCases());
    ASSERT_TRUE(o.list);
    struct Case {
        const char* templ;
        int recno;
        const char* expected;
    } cases[] = {
        { "Case #{CASENUM}", 2, " Case #2" },
        { "{CASENUM}", 7, " 7" },
        { "Same for all", 3, " Same for all" },
        { "{NAME} ({SEX}) {NAME}", 2, " Ann (male) Ann" },
        { "{name}", 2, " {name}" },
        { "{NAME}: {SEX}", 4, " Cy: " }, // missing value: empty
        { "{SCORE}", 2, " -2.00" },
    };
    for (const Case& c : cases) {
        o.project->options().description = QString::fromLatin1(c.templ);
        // Each template change is followed by a list load before GetDesc reads it.
        o.list->LoadRecordList(0);
        EXPECT_EQ(o.list->GetDesc(c.recno), QString::fromLatin1(c.expected)) << c.templ;
    }
    o.project->options().description = QStringLiteral("{SEX} {NAME}");
    // descriptorVariables lists NAME before SEX, even though the template names SEX first.
    o.list->ActivateDesc();
    EXPECT_EQ(o.list->descriptorVariables(), (QStringList { "NAME", "SEX" }));
}

// Without grouping, cases come in record order, the caption has no count, the first case is
// current, and the load leaves the rebuild flag clear.
TEST(CaseListBuild, FlatListInRecordOrderWithUnfilteredCaption)
{
    Opened o = open(tenCases());
    ASSERT_TRUE(o.list);
    o.project->options().description = QStringLiteral("{NAME}");
    const CaseListResult r = o.list->LoadRecordList(0);
    EXPECT_TRUE(r.ok);
    EXPECT_FALSE(r.tree);
    EXPECT_EQ(r.caption, QStringLiteral(" CASES:"));
    EXPECT_EQ(r.cases, (std::vector<int> { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10 }));
    EXPECT_EQ(r.rows.front().text, QStringLiteral(" Jo"));
    EXPECT_EQ(r.currentCase, 1);
    EXPECT_EQ(r.caseCount, 10);
    EXPECT_FALSE(o.project->listRebuild());
}

TEST(CaseListBuild, TreeGroupsByLabelledNumberWithMissingHeading)
{
    Opened o = open(tenCases());
    ASSERT_TRUE(o.list);
    o.project->options().caseTree = true;
    o.project->options().group = QStringLiteral("SEX\t<None>");
    o.project->setListRebuild(true);
    const CaseListResult r = o.list->LoadRecordList(0);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_TRUE(r.indexMessage.isEmpty());
    EXPECT_EQ(texts(r, CaseRow::Heading), (std::vector<QString> { "(missing)", "male", "female" }));
    // SEX by record is 2,1,2,missing,1,2,1,2,1,2. Sorting by STR(SEX) puts record 4 first, then
    // the ones (2,5,7,9), then the twos (1,3,6,8,10), keeping record order within each heading.
    EXPECT_EQ(r.cases, (std::vector<int> { 4, 2, 5, 7, 9, 1, 3, 6, 8, 10 }));
    // Every case item hangs under the heading above it.
    for (size_t i = 0; i < r.rows.size(); ++i) {
        if (r.rows[i].isCase()) {
            ASSERT_GE(r.rows[i].heading, 0);
            EXPECT_EQ(r.rows[size_t(r.rows[i].heading)].kind, CaseRow::Heading);
            EXPECT_LT(r.rows[i].heading, int(i));
        }
    }
    // The current case is the first one in the built order, not record 1.
    EXPECT_EQ(r.currentCase, 4);
}

TEST(CaseListBuild, TwoGroupingVariablesJoinHeadings)
{
    Opened o = open(tenCases());
    ASSERT_TRUE(o.list);
    o.project->options().caseTree = true;
    // OK is true for records 1, 4, 7 and 10. The false block holds records 2,3,5,6,8,9, whose
    // sexes are only male and female, and the true block adds record 4's missing SEX.
    o.project->options().group = QStringLiteral("OK\tSEX");
    o.project->setListRebuild(true);
    const CaseListResult r = o.list->LoadRecordList(0);
    ASSERT_TRUE(r.ok);
    // Logical false sorts before true.
    EXPECT_EQ(texts(r, CaseRow::Heading),
        (std::vector<QString> { "F / male", "F / female", "T / (missing)", "T / male", "T / female" }));
}

TEST(CaseListBuild, OrdersNumbersByValueAndDatesChronologically)
{
    Opened o = open(tenCases());
    ASSERT_TRUE(o.list);
    o.project->options().group = QStringLiteral("SCORE");
    o.project->setListRebuild(true);
    // Scores by record are 3.5,-2,10,0.25,-7.5,3.25,1,2,0,9. Sorted by value, -7.5 (record 5)
    // comes first and 10 (record 3) last, after 9 as a number rather than before 2 as text.
    EXPECT_EQ(o.list->LoadRecordList(0).cases, (std::vector<int> { 5, 2, 9, 4, 7, 8, 6, 1, 10, 3 }));
    o.project->options().group = QStringLiteral("BORN");
    o.project->setListRebuild(true);
    // BORN falls by one day per record, so chronological order is reverse record order.
    EXPECT_EQ(o.list->LoadRecordList(0).cases, (std::vector<int> { 10, 9, 8, 7, 6, 5, 4, 3, 2, 1 }));
}

TEST(CaseListBuild, OrderIsKeptUntilTheRebuildFlagIsSet)
{
    Opened o = open(tenCases());
    ASSERT_TRUE(o.list);
    o.project->options().group = QStringLiteral("BORN");
    o.project->setListRebuild(true);
    o.list->LoadRecordList(0);
    // Clearing the grouping without the rebuild flag keeps the BORN order with record 10 first.
    // Setting the flag brings back record order.
    o.project->options().group = QString();
    EXPECT_EQ(o.list->LoadRecordList(0).cases.front(), 10);
    o.project->setListRebuild(true);
    EXPECT_EQ(o.list->LoadRecordList(0).cases.front(), 1);
}

TEST(CaseListBuild, MissingGroupingVariableFailsTheIndexAndKeepsNaturalOrder)
{
    Opened o = open(tenCases());
    ASSERT_TRUE(o.list);
    o.project->options().caseTree = true;
    o.project->options().group = QStringLiteral("GONE\tSEX");
    o.project->setListRebuild(true);
    const CaseListResult r = o.list->LoadRecordList(0);
    EXPECT_TRUE(r.ok);
    // GONE is not a field, so the key GONE+STR(SEX) cannot be indexed. The load still succeeds,
    // shows no headings and keeps record order.
    EXPECT_EQ(r.indexMessage, QStringLiteral("Cannot create index: GONE+STR(SEX)"));
    EXPECT_TRUE(texts(r, CaseRow::Heading).empty());
    EXPECT_EQ(r.cases.size(), 10u);
    EXPECT_EQ(r.cases.front(), 1);
}

TEST(CaseListBuild, FilterShowsCountsInCaption)
{
    Opened o = open(tenCases());
    ASSERT_TRUE(o.list);
    o.project->filter().expression = QStringLiteral("(SEX=1) AND NOT (TRIM(NAME)='Hal')");
    const CaseListResult r = o.list->LoadRecordList(0);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    // SEX=1 matches records 2, 5, 7 and 9. Hal is record 9, which leaves three of ten.
    EXPECT_EQ(r.cases, (std::vector<int> { 2, 5, 7 }));
    EXPECT_TRUE(r.filtered);
    EXPECT_EQ(r.caption, QStringLiteral(" CASES: (Filtered: 3/10)"));
    EXPECT_EQ(o.list->caseCount(), 3);
}

TEST(CaseListBuild, RejectedFilterReportsAndStillSetsCaption)
{
    Opened o = open(tenCases());
    ASSERT_TRUE(o.list);
    // One filter names an unknown field and one is an incomplete expression. Each leaves no cases,
    // a caption counting zero of ten, and the list no longer building.
    for (const char* bad : { "NOSUCH=1", "SEX+" }) {
        o.project->filter().expression = QString::fromLatin1(bad);
        const CaseListResult r = o.list->LoadRecordList(0);
        EXPECT_FALSE(r.ok) << bad;
        EXPECT_FALSE(r.message.isEmpty()) << bad;
        EXPECT_TRUE(r.cases.empty()) << bad;
        EXPECT_EQ(r.caption, QStringLiteral(" CASES: (Filtered: 0/10)")) << bad;
        EXPECT_FALSE(o.list->building());
    }
}

TEST(CaseListBuild, CodingConditionsGoThroughTheCustomFilterSeam)
{
    Opened o = open(tenCases());
    ASSERT_TRUE(o.list);
    // Without a custom filter, this coding condition on TEXT1 fails the load and leaves no cases.
    o.project->filter().expression = QStringLiteral("(@1)");
    o.project->filter().condition = QStringLiteral("TEXT1\t");
    CaseListResult r = o.list->LoadRecordList(0);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.cases.empty());

    // The custom filter receives the ordered cases and fills the visible list and the total. Here
    // it keeps the first two of ten, and the caption takes 10 from the total it set.
    o.list->setCustomFilter(
        [](Project&, const std::vector<int>& ordered, std::vector<int>* visible, int* total, QString*) {
            *total = int(ordered.size());
            visible->assign(ordered.begin(), ordered.begin() + 2);
            return true;
        });
    r = o.list->LoadRecordList(0);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.cases, (std::vector<int> { 1, 2 }));
    EXPECT_EQ(r.caption, QStringLiteral(" CASES: (Filtered: 2/10)"));
}

TEST(CaseListBuild, SkipsDeletedRecords)
{
    twtest::ProjectSpec spec = tenCases();
    // Records 3 and 4 are marked deleted, so they are left out of cases but still counted in
    // totalCount.
    spec.deleted = { 3, 4 };
    Opened o = open(spec);
    ASSERT_TRUE(o.list);
    const CaseListResult r = o.list->LoadRecordList(0);
    EXPECT_EQ(r.cases, (std::vector<int> { 1, 2, 5, 6, 7, 8, 9, 10 }));
    EXPECT_EQ(r.totalCount, 10);
}

namespace {
// Records every position passed to update and stops the build by returning false when the position
// equals stopAt. In the first run no update reports 0, so nothing stops.
struct RecordingProgress : tw::Progress {
    std::vector<int> updates;
    qint64 maximum = -1;
    int ends = 0;
    int stopAt = 0;
    void start(const QString&, qint64 m) override { maximum = m; }
    bool update(qint64 pos) override
    {
        updates.push_back(int(pos));
        return pos != stopAt;
    }
    void end() override { ++ends; }
};
} // namespace

TEST(CaseListBuild, ProgressIsServicedEveryHundredRecordsAndCanStop)
{
    twtest::ProjectSpec spec;
    spec.fields = "N,N,5,0;";
    for (int i = 0; i < 250; ++i)
        spec.rows.push_back({ i });
    Opened o = open(spec);
    ASSERT_TRUE(o.list);
    RecordingProgress p;
    CaseListResult r = o.list->LoadRecordList(0, p);
    EXPECT_EQ(p.maximum, 250);
    // With 250 records the build reports at 100 and 200 only, with no report at the end.
    EXPECT_EQ(p.updates, (std::vector<int> { 100, 200 }));
    EXPECT_EQ(p.ends, 1);
    EXPECT_EQ(r.caseCount, 250);

    RecordingProgress stopping;
    stopping.stopAt = 100;
    // Returning false at 100 stops the build with the 100 cases walked so far, and end is still
    // called once.
    r = o.list->LoadRecordList(0, stopping);
    EXPECT_TRUE(r.stopped);
    EXPECT_EQ(r.caseCount, 100);
    EXPECT_EQ(stopping.ends, 1);
}

TEST(CaseListNavigation, NextAndPriorSkipHeadingsAndStopAtTheEnds)
{
    // Rows are heading, case 4, heading, case 2, case 5, heading. Next and prior step over
    // headings, -1 as a start means before the first row, and -1 is returned when no case row lies
    // that way.
    auto h = [] { return CaseRow { CaseRow::Heading, "h", 0, -1 }; };
    auto c = [](int n, int head) { return CaseRow { CaseRow::Case, "c", n, head }; };
    const std::vector<CaseRow> rows = { h(), c(4, 0), h(), c(2, 2), c(5, 2), h() };
    struct Case {
        int from, next, prior;
    } cases[] = { { -1, 1, -1 }, { 0, 1, -1 }, { 1, 3, -1 }, { 3, 4, 1 }, { 4, -1, 3 }, { 5, -1, 4 } };
    for (const Case& k : cases) {
        EXPECT_EQ(nextCaseRow(rows, k.from), k.next) << k.from;
        EXPECT_EQ(priorCaseRow(rows, k.from), k.prior) << k.from;
    }
    const std::vector<CaseRow> headingsOnly = { h(), h() };
    EXPECT_EQ(nextCaseRow(headingsOnly, -1), -1);
    // rowOfCase maps a case number to its row index, or to -1 when no row holds it.
    EXPECT_EQ(rowOfCase(rows, 5), 4);
    EXPECT_EQ(rowOfCase(rows, 9), -1);
}

TEST(CaseListMenu, StatesFollowDisplayAndRights)
{
    const QString all = QStringLiteral("11111111111111111111");
    QString noFilter = all;
    noFilter[13] = QLatin1Char('0');
    // A full rights string with display on enables all three. The second call changes both the
    // rights and the display flag, so it shows only that together they turn all three off.
    CaseMenuState s = caseMenuState(all, true);
    EXPECT_TRUE(s.expandCollapseVisible);
    EXPECT_TRUE(s.filterEnabled);
    EXPECT_TRUE(s.descriptorEnabled);
    s = caseMenuState(noFilter, false);
    EXPECT_FALSE(s.expandCollapseVisible);
    EXPECT_FALSE(s.filterEnabled);
    EXPECT_FALSE(s.descriptorEnabled);
    // A rights string too short to reach the cleared position leaves filtering disabled.
    EXPECT_FALSE(caseMenuState(QStringLiteral("111"), true).filterEnabled);
}

TEST(CaseListDialogChoices, ListFieldsThatAreNotMemos)
{
    VariableDictionary dict;
    dict.reset({ { "NAME", FtCharacter, 20, MemoKind::None }, { "TEXT1", FtBinaryMemo, 4, MemoKind::Document },
        { "AGE", FtInteger, 4, MemoKind::None }, { "NOTE", FtMemo, 4, MemoKind::None } });
    // Memo and binary memo fields are left out of both lists. The descriptor list starts with
    // CASENUM and the grouping list with <None>.
    EXPECT_EQ(descriptorDialogVariables(dict), (QStringList { "CASENUM", "NAME", "AGE" }));
    EXPECT_EQ(groupingChoices(dict), (QStringList { "<None>", "NAME", "AGE" }));
    // The secondary choices drop the field already chosen as primary.
    EXPECT_EQ(secondaryChoices(groupingChoices(dict), "NAME"), (QStringList { "<None>", "AGE" }));
    const Grouping g = Grouping::parse(QStringLiteral("NAME\tAGE"));
    EXPECT_EQ(g.toSetting(), QStringLiteral("NAME\tAGE"));
    EXPECT_TRUE(g.hasSecondary());
}
