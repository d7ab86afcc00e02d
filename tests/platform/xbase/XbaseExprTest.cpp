/*
 * Tests compiling and running xBase-style expressions against a DBF table. Covered are parsing
 * errors that give a 1-based position and evaluation of functions and operators on one record.
 * Also covered are filtering and ordering of all live records, sort keys as bytes, and copies of
 * one compiled expression used on two threads. Each test builds a fresh table through Fixture, and
 * an expression that names fields is tied to the table it was compiled against.
 */
#include "platform/xbase/XbaseExpr.h"

#include <QTemporaryDir>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

using namespace tw::xbase;
using tw::dbf::DbfTable;

namespace {

// NAME C(12), AGE I, Q N(3), OK L, BORN D, TEXT1 binary memo, NOTE memo.
struct Fixture {
    // Declared before table, so the table is destroyed before its folder is removed.
    QTemporaryDir dir;
    std::unique_ptr<DbfTable> table;

    Fixture()
    {
        const QString path = dir.filePath(QStringLiteral("Cases.dbf"));
        // Fields are given as name, type, length and decimals, separated by ';'.
        EXPECT_TRUE(DbfTable::create(path,
            QStringLiteral("NAME,C,12,0;AGE,I,4,0;Q,N,3,0;OK,L,1,0;BORN,D,8,0;"
                           "TEXT1,BINARY,4,0;NOTE,M,4,0;"))
                        .ok());
        tw::dbf::Error err;
        table = DbfTable::open(path, &err);
        EXPECT_TRUE(table) << err.message.toStdString();
        // Six records numbered from 1. Record 3 has a blank date, record 6 a blank OK, and only
        // record 1 a NOTE value.
        const QList<QList<QVariant>> rows = {
            { QStringLiteral("xabcx"), 20, 1, true, QDate(1990, 1, 1), QByteArray("{\\rtf1 \\bkmkstart A}"),
                QStringLiteral("n") },
            { QStringLiteral("Bob"), 31, 3, false, QDate(1985, 6, 30), QByteArray(), QVariant() },
            { QStringLiteral("abc"), 18, 2, true, QVariant(), QByteArray("{\\rtf1 plain}"), QVariant() },
            { QStringLiteral("Bob"), 31, 1, false, QDate(2001, 2, 3), QByteArray(), QVariant() },
            { QStringLiteral("gone abc"), 99, 1, true, QDate(2000, 1, 1), QByteArray(), QVariant() },
            { QStringLiteral("Al"), 40, 0, QVariant(), QDate(1990, 1, 1), QByteArray(), QVariant() },
        };
        for (const auto& r : rows)
            EXPECT_TRUE(table->appendRecord(r).ok());
        // Record 5 is deleted, so every filter and order must skip it. Its name contains "abc" and
        // its AGE of 99 is the largest, so it would show in results if it leaked through.
        EXPECT_TRUE(table->deleteRecord(5).ok());
    }
};

// Runs a filter and returns the numbers of matching records. A failure is reported along with the
// message, and whatever out holds is still returned.
std::vector<int> filter(const DbfTable& t, const char* expr)
{
    std::vector<int> out;
    QString err;
    EXPECT_TRUE(filterRecords(t, QString::fromUtf8(expr), &out, &err)) << expr << ": " << err.toStdString();
    return out;
}

// Same as filter, but returns record numbers in key order.
std::vector<int> order(const DbfTable& t, const char* expr)
{
    std::vector<int> out;
    QString err;
    EXPECT_TRUE(orderRecords(t, QString::fromUtf8(expr), &out, &err)) << expr << ": " << err.toStdString();
    return out;
}

} // namespace

TEST(XbaseExpr, TruthStringsFollowNotAndOrPrecedence)
{
    // NOT binds tighter than AND, and AND tighter than OR. Keywords ignore letter case, and the
    // dotted forms .T., .F., .AND. and .NOT. are accepted.
    const std::pair<const char*, bool> cases[] = {
        { "TRUE", true },
        { "FALSE", false },
        { "TRUE OR FALSE AND FALSE", true },
        { "(TRUE OR FALSE) AND FALSE", false },
        { "NOT TRUE OR TRUE", true },
        { "NOT (TRUE OR TRUE)", false },
        { "TRUE AND NOT FALSE", true },
        { "true and not false", true },
        { ".T. .AND. .NOT. .F.", true },
        { "FALSE OR NOT NOT FALSE", false },
        { "( ( TRUE ) ) AND ( FALSE OR TRUE )", true },
    };
    for (const auto& [text, expected] : cases) {
        QString err;
        const auto r = evaluateTruthString(QString::fromLatin1(text), &err);
        ASSERT_TRUE(r.has_value()) << text << ": " << err.toStdString();
        EXPECT_EQ(*r, expected) << text;
    }
}

TEST(XbaseExpr, BadExpressionsNameTheProblemAndPosition)
{
    Fixture fx;
    // Positions count from 1 and point at the offending token, or one past the end when input runs
    // out (9 for the eight-character "TRUE AND"). Type errors point at the operator or the
    // argument.
    const std::pair<const char*, const char*> cases[] = {
        { "(TRUE OR FALSE) NOT FALSE", "Unexpected \"NOT\" at position 17" },
        { "TRUE AND", "Unexpected end of expression at position 9" },
        { "(TRUE", "Missing closing parenthesis at position 6" },
        { "TRUE)", "Unexpected \")\" at position 5" },
        { "AGEX > 3", "Unknown name \"AGEX\" at position 1" },
        { "FOO(1)", "Unknown function \"FOO\" at position 1" },
        { "NAME > 3", "Type mismatch: cannot compare Character and Numeric at position 6" },
        { "AGE AND TRUE", "Type mismatch" },
        { "'abc", "Unterminated string at position 1" },
        { "TRIM(AGE)", "argument 1 of TRIM() is Numeric at position 6" },
        { "STR()", "Wrong number of arguments for STR() at position 1" },
        { "AGE ~ 3", "Unexpected character \"~\" at position 5" },
        { "", "Empty expression" },
    };
    for (const auto& [text, words] : cases) {
        QString err;
        const Expression e = Expression::compile(QString::fromLatin1(text), fx.table.get(), &err);
        EXPECT_FALSE(e.isValid()) << text;
        EXPECT_TRUE(err.contains(QLatin1String(words))) << text << " -> " << err.toStdString();
    }
    QString err;
    // A truth string must evaluate to a logical value, so a number is refused with a message.
    EXPECT_FALSE(evaluateTruthString(u"1 + 2", &err).has_value());
    EXPECT_FALSE(err.isEmpty());
}

TEST(XbaseExpr, DeepOrLongInputIsRefusedNotCrashing)
{
    QString err;
    // Five thousand levels of parentheses exceed the nesting limit and give an error. A 3001-term
    // sum and a run of 3000 prefix characters are refused as well.
    const QString deep = QString(5000, QLatin1Char('(')) + QStringLiteral("TRUE") + QString(5000, QLatin1Char(')'));
    EXPECT_FALSE(evaluateTruthString(deep, &err).has_value());
    EXPECT_TRUE(err.contains(QStringLiteral("nested too deeply"))) << err.toStdString();
    QString chain = QStringLiteral("1");
    for (int i = 0; i < 3000; ++i)
        chain += QStringLiteral("+1");
    EXPECT_FALSE(Expression::compile(chain, nullptr, &err).isValid());
    EXPECT_FALSE(evaluateTruthString(QString(3000, QLatin1Char('!')) + QStringLiteral("TRUE"), &err).has_value());
}

TEST(XbaseExpr, ValuesOfFunctionsAndOperators)
{
    Fixture fx;
    // All are evaluated on record 1: NAME "xabcx" padded to 12, AGE 20, Q 1, BORN 1 January 1990.
    // STR pads to width 10 by default and fills with asterisks when the number does not fit. '-'
    // between strings joins them and moves the trailing spaces of the left one to the end.
    const std::pair<const char*, const char*> cases[] = {
        { "TRIM(NAME)+'|'", "xabcx|" },
        { "PADR(TRIM(NAME),8)+'|'", "xabcx   |" },
        { "PADL('ab',4,'*')", "**ab" },
        { "STR(AGE)", "        20" },
        { "STR(Q,10,0)", "         1" },
        { "STR(-2.5,6,1)", "  -2.5" },
        { "STR(123456,3)", "***" },
        { "ALLTRIM(STR(AGE,10,0))", "20" },
        { "DTOS(BORN)", "19900101" },
        { "DTOS(STOD('20240229'))", "20240229" },
        { "DTOS(BORN+31)", "19900201" },
        { "UPPER('caf\xc3\xa9')", "CAF\xc3\x89" },
        { "LOWER('ABC')", "abc" },
        { "SUBSTR('abcdef',2,3)", "bcd" },
        { "LEFT('abcdef',2)", "ab" },
        { "LTRIM('  a ')+'|'", "a |" },
        { "'ab  '-'cd'", "abcd  " },
    };
    for (const auto& [text, expected] : cases) {
        QString err;
        const Expression e = Expression::compile(QString::fromUtf8(text), fx.table.get(), &err);
        ASSERT_TRUE(e.isValid()) << text << ": " << err.toStdString();
        Value v;
        ASSERT_TRUE(e.evaluate(1, &v, &err)) << text << ": " << err.toStdString();
        EXPECT_EQ(v.text, QString::fromUtf8(expected)) << text;
    }
    // LEN counts the padded field width, 12, and dates subtract to a day count, so 29 February
    // 2024 to 1 March is 1.
    const std::pair<const char*, double> numbers[] = {
        { "AGE*2+1", 41 },
        { "VAL('12abc')", 12 },
        { "VAL('x')", 0 },
        { "LEN(NAME)", 12 },
        { "LEN(TRIM(NAME))", 5 },
        { "RECNO()", 1 },
        { "-AGE/4", -5 },
        { "STOD('20240301')-STOD('20240229')", 1 },
        { "(1+2)*3", 9 },
    };
    for (const auto& [text, expected] : numbers) {
        QString err;
        const Expression e = Expression::compile(QString::fromLatin1(text), fx.table.get(), &err);
        ASSERT_TRUE(e.isValid()) << text << ": " << err.toStdString();
        Value v;
        ASSERT_TRUE(e.evaluate(1, &v, &err)) << text;
        EXPECT_EQ(v.type, ValueType::Number) << text;
        EXPECT_DOUBLE_EQ(v.number, expected) << text;
    }
    QString err;
    // On record 1, Q is 1, so the divisor is zero and evaluation fails with a message.
    const Expression div = Expression::compile(u"AGE/(Q-1)", fx.table.get(), &err);
    Value v;
    EXPECT_FALSE(div.evaluate(1, &v, &err));
    EXPECT_TRUE(err.contains(QStringLiteral("Division by zero")));
}

TEST(XbaseExpr, FiltersAsTheCaseFilterWritesThem)
{
    Fixture fx;
    const DbfTable& t = *fx.table;
    using R = std::vector<int>;
    // On strings, '=' matches when the field starts with the right side, so NAME = 'Bo' finds both
    // Bob records, while '==' needs the whole padded value. A blank date counts as not equal, and
    // a blank logical counts as false.
    const std::pair<const char*, R> cases[] = {
        { "  ('abc' $ TRIM(NAME)) OR (AGE>30)", R { 1, 2, 3, 4, 6 } },
        { "  ('abc' $ TRIM(NAME)) AND (AGE<20)", R { 3 } },
        { "  (Not('abc' $ TRIM(NAME)))", R { 2, 4, 6 } },
        { "  NOT ((Q=1)OR(Q=3))", R { 3, 6 } },
        { "  ('|'+ALLTRIM(STR(Q,10,0))+'|'$'|1|3|')", R { 1, 2, 4 } },
        { "  (OK)", R { 1, 3 } },
        { "  (Not OK)", R { 2, 4, 6 } },
        { "  (BORN=STOD('19900101'))", R { 1, 6 } },
        { "  (BORN>=STOD('19900101'))", R { 1, 4, 6 } },
        { "  (BORN<>STOD('19900101'))", R { 2, 3, 4 } },
        { "  (EMPTY(BORN))", R { 3 } },
        { "  (NOT EMPTY(TEXT1))", R { 1, 3 } },
        { "  (EMPTY(NOTE))", R { 2, 3, 4, 6 } },
        { "  ('bkmkstart' $ TEXT1)", R { 1 } },
        { "  (NAME = 'Bo')", R { 2, 4 } },
        { "  (NAME == 'Bo')", R {} },
        { "  (AGE>=31) AND (AGE<=31) OR (Q=0)", R { 2, 4, 6 } },
        { "  (TRUE) AND (NOT FALSE)", R { 1, 2, 3, 4, 6 } },
        { "RECNO() > 4", R { 6 } },
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(filter(t, text), expected) << text;
    std::vector<int> out;
    QString err;
    EXPECT_FALSE(filterRecords(t, u"AGE + 1", &out, &err));
    EXPECT_FALSE(filterRecords(t, u"AGE > 'x'", &out, &err));
    EXPECT_TRUE(err.contains(QStringLiteral("position")));
}

TEST(XbaseExpr, OrdersByKeyWithRecordNumberBreakingTies)
{
    Fixture fx;
    const DbfTable& t = *fx.table;
    using R = std::vector<int>;
    // Keys compare by code unit, so "Al" and "Bob" come before "abc" and "xabcx". The two Bob
    // records share an AGE, so they fall back to record order, 2 before 4.
    EXPECT_EQ(order(t, "PADR(TRIM(NAME),100)+STR(AGE)"), (R { 6, 2, 4, 3, 1 }));
    EXPECT_EQ(order(t, "STR(AGE)"), (R { 3, 1, 2, 4, 6 }));
    EXPECT_EQ(order(t, "STR(OK)"), (R { 2, 4, 6, 1, 3 })); // false (and blank) before true
    EXPECT_EQ(order(t, "OK"), (R { 2, 4, 6, 1, 3 }));
    EXPECT_EQ(order(t, "DTOS(BORN)"), (R { 3, 2, 1, 6, 4 })); // blank date first
    EXPECT_EQ(order(t, "BORN"), (R { 3, 2, 1, 6, 4 }));
    // Negating AGE reverses the order to 40, 31, 31, 20, 18, and records 2 and 4 are still tied by
    // record number.
    EXPECT_EQ(order(t, "-AGE"), (R { 6, 2, 4, 1, 3 }));
    EXPECT_EQ(order(t, "RECNO()"), (R { 1, 2, 3, 4, 6 }));

    // Ordering a filter's result.
    std::vector<int> subset = filter(t, "AGE > 19"), out;
    QString err;
    const Expression key = Expression::compile(u"STR(AGE)", &t, &err);
    // The last argument limits the ordering to the given records, here the four with AGE above 19,
    // sorted by age.
    ASSERT_TRUE(orderRecords(t, key, &out, &err, &subset));
    EXPECT_EQ(out, (R { 1, 2, 4, 6 }));
}

TEST(XbaseExpr, KeyBytesCompareLikeValues)
{
    QString err;
    // Constant expressions need no table, and their keys are taken at record 0.
    const Expression neg = Expression::compile(u"-2.5", nullptr, &err);
    const Expression small = Expression::compile(u"-1", nullptr, &err);
    const Expression big = Expression::compile(u"10", nullptr, &err);
    QByteArray a, b, c;
    ASSERT_TRUE(neg.key(0, &a, &err));
    ASSERT_TRUE(small.key(0, &b, &err));
    ASSERT_TRUE(big.key(0, &c, &err));
    // Key bytes sort in numeric order, even across the sign: -2.5 before -1 before 10.
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
}

TEST(XbaseExpr, ExpressionForAnotherTableIsRefused)
{
    Fixture a, b;
    QString err;
    const Expression e = Expression::compile(u"AGE > 1", a.table.get(), &err);
    std::vector<int> out;
    // Running an expression on a table other than its own is refused by filterRecords and by
    // orderRecords.
    EXPECT_FALSE(filterRecords(*b.table, e, &out, &err));
    EXPECT_TRUE(err.contains(QStringLiteral("another table")));
    EXPECT_FALSE(orderRecords(*b.table, e, &out, &err));
    // Constant expressions belong to no table.
    EXPECT_TRUE(filterRecords(*b.table, Expression::compile(u"TRUE", nullptr, &err), &out, &err));
    // All five live records of table b pass the constant TRUE.
    EXPECT_EQ(out.size(), 5u);
}

// Copies of a compiled expression share the program but not the scratch of their evaluations,
// so two threads may each evaluate their own copy at once.
TEST(XbaseExpr, CopiesEvaluateOnTwoThreadsAtOnce)
{
    Fixture f;
    QString error;
    const Expression compiled
        = Expression::compile(u"PADR(TRIM(NAME),100)+STR(AGE)+UPPER(TRIM(NAME))", f.table.get(), &error);
    ASSERT_TRUE(compiled.isValid()) << error.toStdString();
    std::vector<QByteArray> expected;
    // Reference keys computed on one thread for records 1 to 6, including deleted record 5.
    for (int r = 1; r <= 6; ++r) {
        QByteArray key;
        ASSERT_TRUE(compiled.key(r, &key, &error)) << error.toStdString();
        expected.push_back(key);
    }
    std::atomic<int> mismatches { 0 };
    auto work = [&](Expression copy) {
        QByteArray key;
        QString e;
        for (int round = 0; round < 3000; ++round)
            for (int r = 1; r <= 6; ++r)
                if (!copy.key(r, &key, &e) || key != expected[size_t(r - 1)])
                    ++mismatches;
    };
    // Each std::thread gets its own copy of compiled, which is then passed by value to work; 3000
    // rounds per thread make overlapping evaluations likely.
    std::thread a(work, compiled), b(work, compiled);
    a.join();
    b.join();
    EXPECT_EQ(mismatches.load(), 0);
}

// Shown dates follow the table's own context.
TEST(XbaseExpr, DatesShowInTheTablesDateFormat)
{
    Fixture f;
    QString error;
    const Expression born = Expression::compile(u"BORN", f.table.get(), &error);
    ASSERT_TRUE(born.isValid()) << error.toStdString();
    Value v;
    ASSERT_TRUE(born.evaluate(1, &v, &error));
    EXPECT_EQ(v.text, QStringLiteral("01/01/1990"));
    // The new context takes effect on the already compiled expression at its next evaluation.
    f.table->setContext({ QStringLiteral("DD.MM.YYYY") });
    ASSERT_TRUE(born.evaluate(2, &v, &error));
    EXPECT_EQ(v.text, QStringLiteral("30.06.1985"));
}
