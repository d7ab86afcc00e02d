/*
 * Tests the case filter: how filter rows become an expression plus a coding condition, how value
 * lists and saved filters are written, and how ApplyCustomFilter and the case list apply an
 * expression whose @n placeholders ask whether a document field holds a coding the reader may see.
 * The coding tests build small projects through StoreFixtures and open them read-only with a
 * temporary folder.
 */
#include "analysis/CaseFilter.h"
#include "analysis/SavedQueries.h"
#include "coding/CodingEnumerator.h"
#include "store/CaseList.h"
#include "store/Project.h"
#include "store/VariableDictionary.h"

#include "StoreFixtures.h"

#include <gtest/gtest.h>

using namespace tw::analysis;

namespace {

// Variable 2 (Q) carries value labels; the starred label is expected to be left out, and the
// others map the label text to the number before the equals sign.
tw::store::VariableDictionary dictionary()
{
    using namespace tw::store;
    VariableDictionary d;
    d.reset({ { "NAME", FtCharacter, 20, MemoKind::None }, { "AGE", FtInteger, 3, MemoKind::None },
        { "Q", FtInteger, 1, MemoKind::None }, { "OK", FtLogical, 1, MemoKind::None },
        { "BORN", FtDate, 8, MemoKind::None }, { "TEXT1", FtBinaryMemo, 4, MemoKind::Document },
        { "TEXT2", FtBinaryMemo, 4, MemoKind::Document }, { "NOTES", FtMemo, 4, MemoKind::None } });
    d.variables()[2].Labels = QStringList { "1 = 'yes'", "2 = '*unused'", "3 = 'no'", "4 = 'maybe'" };
    return d;
}

// The combination joins a row to the one before it and defaults to AND; criteria may stay empty
// for operators that need none.
FilterRow row(const QString& var, FilterOp op, const QString& criteria = {}, const QString& comb = "AND")
{
    FilterRow r;
    r.variable = var;
    r.op = op;
    r.criteria = criteria;
    r.combination = comb;
    return r;
}

FilterRow listRow(const QString& var, FilterOp op, const QString& labels, const QString& comb = "AND")
{
    FilterRow r = row(var, op, labels, comb);
    // criteria then holds labels separated by semicolons, which become numbers through the
    // variable's label lines.
    r.valueList = true;
    return r;
}

} // namespace

TEST(CaseFilterExpression, BuildsTheExpressionOfTheCompleteRows)
{
    const auto d = dictionary();
    struct Case {
        const char* what;
        QList<FilterRow> rows;
        QString expression;
        QString condition;
    };
    // The expected results show ET and Y giving AND, and O and OU giving OR. Coding rows become
    // @1, @2 in order with one tab-ended field per placeholder in condition, # marking is uncoded.
    // An empty criteria box stops the rows there, so the third row is dropped although it is
    // complete.
    const QList<Case> cases {
        { "string contains, OR integer greater",
            { row("NAME", FilterOp::Contains, "abc"), row("AGE", FilterOp::Greater, "30", "OR") },
            "  ('abc' $ TRIM(NAME)) OR (AGE>30)", "" },
        { "does not contain", { row("NAME", FilterOp::NotContains, "x") }, "  (Not('x' $ TRIM(NAME)))", "" },
        { "comparisons", { row("AGE", FilterOp::GreaterEq, "1"), row("AGE", FilterOp::LowerEq, "9", "ET") },
            "  (AGE>=1) AND (AGE<=9)", "" },
        { "equals, does not equal, lower",
            { row("AGE", FilterOp::Equals, "5"), row("AGE", FilterOp::NotEquals, "6", "O"),
                row("AGE", FilterOp::Lower, "7", "Y") },
            "  (AGE=5) OR (AGE<>6) AND (AGE<7)", "" },
        { "logical", { row("OK", FilterOp::IsTrue, "is true"), row("OK", FilterOp::IsFalse, "is false") },
            "  (OK) AND (Not OK)", "" },
        { "empty rows are complete without a criterion",
            { row("NAME", FilterOp::IsEmpty), row("NOTES", FilterOp::IsNotEmpty, "", "OU") },
            "  (EMPTY(NAME)) OR (NOT EMPTY(NOTES))", "" },
        { "date", { row("BORN", FilterOp::Greater, dateCriteria(QDate(2024, 3, 5))) }, "  (BORN>STOD('20240305'))",
            "" },
        { "two coding conditions", { row("TEXT1", FilterOp::IsCoded), row("TEXT2", FilterOp::IsUncoded) },
            "  (@1) AND (@2)", "TEXT1\t#TEXT2\t" },
        { "value list, one label", { listRow("Q", FilterOp::Equals, "yes") }, "  (Q=1)", "" },
        { "value list, does not equal, row 2",
            { row("AGE", FilterOp::Greater, "3"), listRow("Q", FilterOp::NotEquals, "yes;no") },
            "  (AGE>3) AND NOT ((Q=1)OR(Q=3))", "" },
        { "an empty criteria box ends the complete rows",
            { row("AGE", FilterOp::Greater, "3"), row("NAME", FilterOp::Contains, ""),
                row("AGE", FilterOp::Lower, "9") },
            "  (AGE>3)", "" },
        { "no variable, no filter", { FilterRow {} }, "", "" },
    };
    for (const Case& c : cases) {
        const FilterExpression e = BuildFilterExpression(c.rows, d);
        EXPECT_EQ(e.expression, c.expression) << c.what;
        EXPECT_EQ(e.condition, c.condition) << c.what;
    }
}

TEST(CaseFilterExpression, ValueListTakesTheShorterFormAndOrOnATie)
{
    auto d = dictionary();
    // Many codes: the list form is shorter than the OR form.
    QStringList labels;
    QStringList lines;
    for (int i = 1; i <= 9; ++i) {
        lines << QStringLiteral("%1 = 'L%1'").arg(i);
        labels << QStringLiteral("L%1").arg(i);
    }
    d.variables()[2].Labels = lines;
    // Nine codes written as one delimited list come out shorter than nine OR terms, while two
    // codes stay in the OR form.
    EXPECT_EQ(ValueListCondition(d, 2, labels, false), "('|'+ALLTRIM(STR(Q,10,0))+'|'$'|1|2|3|4|5|6|7|8|9|')");
    EXPECT_EQ(ValueListCondition(d, 2, { "L2", "L4" }, false), "((Q=2)OR(Q=4))");
    // A label without a line is used as it stands.
    EXPECT_EQ(ValueListCondition(d, 2, { "7" }, true), "NOT (Q=7)");
}

TEST(CaseFilterExpression, ValueListLeavesOutStarredLabelsAndOperatorsFollowTheKind)
{
    const auto d = dictionary();
    // Label 2 starts with a star and is dropped, leaving three items in line order.
    EXPECT_EQ(valueListItems(d, 2), (QStringList { "yes", "no", "maybe" }));
    EXPECT_EQ(filterKindOf(d, 0), FilterKind::String);
    EXPECT_EQ(filterKindOf(d, 1), FilterKind::Number);
    EXPECT_EQ(filterKindOf(d, 2), FilterKind::Labelled);
    // TEXT1, a document binary memo, has the Binary kind, whose operators include the two coding
    // tests.
    EXPECT_EQ(filterKindOf(d, 5), FilterKind::Binary);
    EXPECT_EQ(operatorsFor(FilterKind::Binary),
        (QList<FilterOp> { FilterOp::IsEmpty, FilterOp::IsNotEmpty, FilterOp::IsCoded, FilterOp::IsUncoded }));
    EXPECT_EQ(operatorFromText("is greater or equal to"), FilterOp::GreaterEq);
}

TEST(CaseFilterExpression, SavedFilterContentRoundTrips)
{
    QList<FilterRow> rows { row("NAME", FilterOp::Contains, "abc"), listRow("Q", FilterOp::NotEquals, "yes;no", "OR"),
        row("OK", FilterOp::IsTrue, "is true") };
    FilterRow date = row("BORN", FilterOp::Lower, dateCriteria(QDate(2001, 2, 3)));
    date.dateShown = true;
    date.date = QDate(2001, 2, 3);
    rows << date;
    const QString content = savedFilterContent(rows);
    // The separator count is pinned at 23 (5 + 3 * 6) for these four rows, so any change to the
    // saved layout shows here.
    EXPECT_EQ(content.count(QChar(30)), 5 + 3 * 6);
    const QList<FilterRow> back = parseSavedFilter(content);
    ASSERT_EQ(back.size(), 4);
    const auto d = dictionary();
    // Rows read back are compared by the expression they build, plus the OR combination and the
    // date field kept beside the criteria.
    EXPECT_EQ(BuildFilterExpression(back, d).expression, BuildFilterExpression(rows, d).expression);
    EXPECT_EQ(back.at(1).combination, "OR");
    EXPECT_EQ(back.at(3).date, QDate(2001, 2, 3));
}

namespace {

QByteArray codedDoc(const char* coder)
{
    // One document coding "big" with A by the given coder; the key is the same in every call.
    return QByteArray("{\\rtf1 Hello {\\*\\bkmkstart A:45000&") + coder + "%KEY1\xA6}big{\\*\\bkmkend A:45000&" + coder
        + "%KEY1\xA6} world}";
}

} // namespace

TEST(CaseFilterCoding, IsCodedFollowsTheStoredCodingsAndTheReadersVisibility)
{
    twtest::ProjectSpec spec;
    spec.fields = "NAME,C,20,0;AGE,N,3,0;TEXT1,BINARY,4,0;";
    // Record 2's text only contains the word bkmkstart and record 4 has no document, so both count
    // as uncoded.
    spec.rows = { { "Ann", 34, codedDoc("Ann") }, { "Bob", 51, QByteArray("{\\rtf1 bkmkstart is only a word}") },
        { "Cid", 45, codedDoc("Bob") }, { "Dee", 60, QVariant() } };
    auto fx = twtest::makeProject(spec);
    ASSERT_TRUE(fx);
    tw::store::Project p;
    tw::store::OpenEnvironment env;
    env.readOnly = true;
    QTemporaryDir tmp;
    env.tempFolder = tmp.path();
    ASSERT_TRUE(p.OpenTheFile(fx->dbf, env).ok);

    const FilterExpression coded { "  (@1) AND (AGE>40)", "TEXT1\t" };
    const FilterExpression uncoded { "  (@1)", "#TEXT1\t" };
    // Records are visited in this order and matches come out in it, hence 4, 2 below.
    const std::vector<int> order { 4, 3, 2, 1 };
    struct Case {
        const char* what;
        FilterExpression filter;
        QString rights;
        QString coder;
        std::vector<int> expected;
    };
    const QString all = "11111111111111111111";
    QString own = all;
    own[7] = QLatin1Char('0'); // position 8 off: a coder sees only their own codings
    // Record 1 is coded but aged 34, so the age test leaves only record 3, coded by Bob; with own
    // rights Ann cannot see Bob's coding and nothing matches, while Bob can.
    const QList<Case> cases {
        { "coded and older than 40, every coder visible", coded, all, "Ann", { 3 } },
        { "uncoded, in list order", uncoded, all, "Ann", { 4, 2 } },
        { "only Ann's codings visible", coded, own, "Ann", {} },
        { "only Bob's codings visible", coded, own, "Bob", { 3 } },
    };
    for (const Case& c : cases) {
        p.setRights(c.rights);
        std::vector<int> visible;
        int total = 0;
        tw::NullProgress progress;
        const tw::Status st = ApplyCustomFilter(p, c.filter, order,
            projectCodedTest(p, tw::coding::AccessContext { c.rights, c.coder }), &visible, &total, progress);
        ASSERT_TRUE(st.isOk()) << c.what << st.message().toStdString();
        EXPECT_EQ(visible, c.expected) << c.what;
        // total counts every record in the order, matched or not.
        EXPECT_EQ(total, 4) << c.what;
    }

    // A refused expression names its problem and applies nothing.
    EXPECT_FALSE(checkFilterExpression(p, { "  (@1) AND (AGEX>3)", "TEXT1\t" }).isOk());
    EXPECT_TRUE(checkFilterExpression(p, coded).isOk());
}

// The counting wrapper logs each record:field the filter asks about, showing that the AGE part is
// evaluated first and a coded test is asked only while the result still depends on it, whichever
// side the placeholder was written on.
TEST(CaseFilterCoding, TheVariablePartDecidesBeforeAnyDocumentIsRead)
{
    twtest::ProjectSpec spec;
    spec.fields = "NAME,C,20,0;AGE,N,3,0;TEXT1,BINARY,4,0;TEXT2,BINARY,4,0;";
    spec.rows = { { "Ann", 34, codedDoc("Ann"), QVariant() }, { "Bob", 51, QVariant(), codedDoc("Bob") },
        { "Cid", 45, codedDoc("Cid"), codedDoc("Cid") }, { "Dee", 60, QVariant(), QVariant() } };
    auto fx = twtest::makeProject(spec);
    ASSERT_TRUE(fx);
    tw::store::Project p;
    tw::store::OpenEnvironment env;
    env.readOnly = true;
    QTemporaryDir tmp;
    env.tempFolder = tmp.path();
    ASSERT_TRUE(p.OpenTheFile(fx->dbf, env).ok);
    const std::vector<int> order { 1, 2, 3, 4 };
    struct Case {
        const char* what;
        FilterExpression filter;
        std::vector<int> expected;
        QStringList tested; // the coded tests asked for, as record:field
    };
    // TEXT1 is field 2 and TEXT2 field 3.
    const QList<Case> cases {
        { "AND with a false side", { "  (AGE>40) AND (@1)", "TEXT1\t" }, { 3 }, { "2:2", "3:2", "4:2" } },
        { "AND, the condition first", { "  (@1) AND (AGE>40)", "TEXT1\t" }, { 3 }, { "2:2", "3:2", "4:2" } },
        { "OR with a true side", { "  (AGE>40) OR (@1)", "TEXT1\t" }, { 1, 2, 3, 4 }, { "1:2" } },
        { "is uncoded", { "  (AGE<50) AND (@1)", "#TEXT1\t" }, {}, { "1:2", "3:2" } },
        { "two conditions: the second only while it matters", { "  (AGE>40) AND (@1) OR (@2)", "TEXT1\tTEXT2\t" },
            { 2, 3 }, { "1:2", "1:3", "2:2", "2:3", "3:2", "4:2", "4:3" } },
        { "nothing to decide by", { "  (@1)", "TEXT1\t" }, { 1, 3 }, { "1:2", "2:2", "3:2", "4:2" } },
    };
    const tw::coding::AccessContext access { "11111111111111111111", "Ann" };
    // For example with (AGE>40) AND (@1) record 1 is 34 and is never tested, and with (AGE>40) OR
    // (@1) only record 1 is; in the two-condition case record 3 is settled once TEXT1 proves
    // coded, so TEXT2 is never asked for it.
    for (const Case& c : cases) {
        const CodedTest real = projectCodedTest(p, access);
        QStringList tested;
        const CodedTest counting = [&](int record, int field) {
            tested.append(QString::number(record) + ":" + QString::number(field));
            return real(record, field);
        };
        std::vector<int> visible;
        int total = 0;
        tw::NullProgress progress;
        const tw::Status st = ApplyCustomFilter(p, c.filter, order, counting, &visible, &total, progress);
        ASSERT_TRUE(st.isOk()) << c.what << st.message().toStdString();
        EXPECT_EQ(visible, c.expected) << c.what;
        EXPECT_EQ(tested, c.tested) << c.what << ": " << tested.join(' ').toStdString();
        EXPECT_EQ(total, 4) << c.what;
    }
}

// The quick test and the full enumeration must agree in every case: a bookmark counts only inside
// an RTF document, only when its start tag is complete, and only when the rights let this reader
// see its coder.
TEST(CaseFilterCoding, TheCodedTestAnswersAsTheListedCodings)
{
    const QString all = "11111111111111111111";
    QString own = all;
    own[7] = QLatin1Char('0');
    const QByteArray twoCoders
        = QByteArray("{\\rtf1 a {\\*\\bkmkstart A:45000&Bob%K1\xA6}b{\\*\\bkmkend A:45000&Bob%K1\xA6} ")
        + "c {\\*\\bkmkstart B:45000&Ann%K2\xA6}d{\\*\\bkmkend B:45000&Ann%K2\xA6}}";
    struct Case {
        const char* what;
        QByteArray rtf;
        QString rights;
        QString coder;
        bool coded;
    };
    const QList<Case> cases {
        { "no bookmark", "{\\rtf1 plain}", all, "Ann", false },
        { "the word only", "{\\rtf1 bkmkstart is a word}", all, "Ann", false },
        { "not RTF", "bkmkstart {\\*\\bkmkstart A:1&Ann%K\xA6}", all, "Ann", false },
        { "every coder seen", codedDoc("Bob"), all, "Ann", true },
        { "another coder's only", codedDoc("Bob"), own, "Ann", false },
        { "the visible one second", twoCoders, own, "Ann", true },
        { "neither visible", twoCoders, own, "Cid", false },
        { "cut off inside the tag", "{\\rtf1 x {\\*\\bkmkstart A:1&Ann%K", all, "Ann", false },
        { "unclosed document", "{\\rtf1 x {\\*\\bkmkstart A:1&Ann%K\xA6} y", all, "Ann", true },
    };
    for (const Case& c : cases) {
        const tw::coding::AccessContext access { c.rights, c.coder };
        EXPECT_EQ(tw::coding::holdsVisibleTextCoding(c.rtf, access), c.coded) << c.what;
        EXPECT_EQ(!tw::coding::enumerateTextCodings(c.rtf, access).codings.isEmpty(), c.coded) << c.what;
    }
}

// The filter stored in the project file is applied by the case list once the coding condition
// filter is installed; record 2 has no document, so two of three cases remain and the caption says
// so.
TEST(CaseFilterCoding, CaseListAppliesAStoredCodingConditionWithTheFilteredCaption)
{
    twtest::ProjectSpec spec;
    spec.fields = "NAME,C,20,0;TEXT1,BINARY,4,0;";
    spec.rows = { { "Ann", codedDoc("Ann") }, { "Bob", QVariant() }, { "Cid", codedDoc("Cid") } };
    spec.wpj = "[FILTER]\r\nExpression=  (@1)\r\nCondition=TEXT1\t\r\n";
    auto fx = twtest::makeProject(spec);
    ASSERT_TRUE(fx);
    tw::store::Project p;
    tw::store::OpenEnvironment env;
    env.readOnly = true;
    QTemporaryDir tmp;
    env.tempFolder = tmp.path();
    ASSERT_TRUE(p.OpenTheFile(fx->wpj, env).ok);
    tw::store::CaseList list(p);
    installCodingConditionFilter(list, { p.rights(), QString() });
    const tw::store::CaseListResult r = list.LoadRecordList(0);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(r.cases, (std::vector<int> { 1, 3 }));
    EXPECT_EQ(r.caption, " CASES: (Filtered: 2/3)");
}
