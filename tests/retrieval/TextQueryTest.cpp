/*
 * Tests the text query engine. CompileQuery turns a typed expression into a normalised text, an
 * ordered term list and filter pieces. For each text unit the counters are reset, CountTerms marks
 * which terms occur, and EvaluateUnit turns those marks into the unit's truth. The counters carry
 * state from one unit to the next, so every test resets them before counting a new unit.
 * Parameterised suites pin the normalised form, single-term matching, truth values and truth
 * strings. Other tests cover thesaurus expansion and its refusals, highlighting, the raw and
 * decoded pre-checks, and that counting through an index built by IndexDocument agrees with
 * counting each unit directly.
 */
#include "retrieval/TextQuery.h"
#include "platform/rtf/RtfDocument.h"
#include "retrieval/Thesaurus.h"

#include <gtest/gtest.h>

using namespace tw::retrieval;

namespace {

// The defaults are case-insensitive, whole words and English operator words. A failed compile is
// recorded as a test failure carrying the engine's message and yields a default query, so the
// calling test fails on its own checks instead of stopping.
TextQuery compile(const QString& e, bool cs = false, bool whole = true, QueryLanguage lang = QueryLanguage::English,
    const Thesaurus* th = nullptr)
{
    tw::Result<TextQuery> r = TextQuery::CompileQuery(e, cs, whole, lang, th);
    EXPECT_TRUE(r.isOk()) << r.message().toStdString();
    return r ? *r : TextQuery();
}

// The term texts are listed in compiled order, so comparisons show both dropped operator words and
// kept duplicates.
QStringList termTexts(const TextQuery& q)
{
    QStringList out;
    for (const QueryTerm& t : q.terms())
        out.append(t.text);
    return out;
}

// Counts and evaluates one unit.
std::optional<bool> unitTruth(TextQuery& q, const QString& unit)
{
    // The counters are reset first so that the truth reflects this unit alone.
    q.resetCounters();
    q.CountTerms(unit);
    tw::Result<bool> v = q.EvaluateUnit();
    // An evaluator error becomes nullopt, which the Evaluation suite expects when truth is -1.
    if (!v)
        return std::nullopt;
    return *v;
}

} // namespace

// Each case holds the typed expression, the language whose operator words are recognised, and the
// exact normalised text, with its outer blanks.
struct NormaliseCase {
    const char* typed;
    QueryLanguage language;
    const char* normalised;
};

class Normalisation : public ::testing::TestWithParam<NormaliseCase> { };

TEST_P(Normalisation, GivesTheNormalisedExpression)
{
    const NormaliseCase& c = GetParam();
    EXPECT_EQ(compile(QString::fromUtf8(c.typed), false, true, c.language).normalised().toStdString(),
        std::string(c.normalised));
}

// Adjacent words and adjacent groups get an implicit AND, but "a NOT b" gets none. A quoted phrase
// joins its words with one underscore per blank, so "new  york" gives NEW__YORK. An unclosed quote
// stays in the term. ET and Y become AND only under French and Spanish, so in English ET is a
// term, and NON is a plain word in French.
INSTANTIATE_TEST_SUITE_P(Examples, Normalisation,
    ::testing::Values(NormaliseCase { "power conflict", QueryLanguage::English, " POWER AND CONFLICT " },
        NormaliseCase { "power OR conflict", QueryLanguage::English, " POWER OR CONFLICT " },
        NormaliseCase { "(a)(b)", QueryLanguage::English, " ( A ) AND ( B ) " },
        NormaliseCase { "(a OR b) c", QueryLanguage::English, " ( A OR B ) AND C " },
        NormaliseCase { "a NOT b", QueryLanguage::English, " A NOT B " },
        NormaliseCase { "\"new york\" city", QueryLanguage::English, " NEW_YORK AND CITY " },
        NormaliseCase { "\"new  york\"", QueryLanguage::English, " NEW__YORK " },
        NormaliseCase { "say \"hi", QueryLanguage::English, " SAY AND \"HI " },
        NormaliseCase { "guerre ET paix", QueryLanguage::French, " GUERRE AND PAIX " },
        NormaliseCase { "NON guerre", QueryLanguage::French, " NON AND GUERRE " },
        NormaliseCase { "guerra y paz", QueryLanguage::Spanish, " GUERRA AND PAZ " },
        NormaliseCase { "guerre ET paix", QueryLanguage::English, " GUERRE AND ET AND PAIX " },
        NormaliseCase { "  a     b  ", QueryLanguage::English, " A AND   B " }));

// Operator words leave no term, while a word repeated in the expression gives one term per
// occurrence.
TEST(TextQuery, TermsKeepOrderAndDuplicatesButNotOperatorWords)
{
    EXPECT_EQ(termTexts(compile("(power OR conflict) AND NOT war")), QStringList({ "POWER", "CONFLICT", "WAR" }));
    EXPECT_EQ(termTexts(compile("a OR a")), QStringList({ "A", "A" }));
    EXPECT_TRUE(compile("AND OR not").terms().empty());
}

TEST(TextQuery, ParenthesisErrorsNameThePositionInTheNormalisedText)
{
    // Positions count from 1 in the normalised text without its leading blank: "a)" becomes "a )",
    // where the parenthesis is the third character.
    auto r = TextQuery::CompileQuery("a)", false, true, QueryLanguage::English, nullptr);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.message(), "Missing open parenthesis at 3");
    r = TextQuery::CompileQuery("(a", false, true, QueryLanguage::English, nullptr);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.message(), "Missing closing parenthesis");
    // "war)x" -> "war ) x": the parenthesis is the fifth character.
    r = TextQuery::CompileQuery("war)x", false, true, QueryLanguage::English, nullptr);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.message(), "Missing open parenthesis at 5");
}

TEST(TextQuery, FilterPiecesAreTheLongestAsciiRunAndOneShortPieceSwitchesThePreCheckOff)
{
    // For "e-mail*" the runs are E and MAIL, so MAIL is kept; for "new_york", YORK (four letters)
    // beats NEW (three).
    EXPECT_EQ(compile("(power OR conflict) AND NOT war").filterPieces(), QStringList({ "POWER", "CONFLICT", "WAR" }));
    EXPECT_EQ(compile("e-mail* new_york").filterPieces(), QStringList({ "MAIL", "YORK" }));
    // The piece of "x#" is the single letter X. That empties the whole list, and PreCheck then
    // accepts any text, even one without POWER.
    TextQuery q = compile("power x#");
    EXPECT_TRUE(q.filterPieces().isEmpty());
    EXPECT_TRUE(q.PreCheck("{\\rtf1 nothing}"));
}

// Each case holds one term, one unit, the two match options and whether CountTerms must find the
// term.
struct MatchCase {
    const char* term;
    const char* unit;
    bool caseSensitive;
    bool wholeWords;
    bool found;
};

class Matching : public ::testing::TestWithParam<MatchCase> { };

TEST_P(Matching, FindsTheTermOrNot)
{
    const MatchCase& c = GetParam();
    TextQuery q = compile(QString::fromUtf8(c.term), c.caseSensitive, c.wholeWords);
    q.resetCounters();
    EXPECT_EQ(q.CountTerms(QString::fromUtf8(c.unit)), c.found ? 1 : 0) << c.term << " in " << c.unit;
}

// In whole-word mode a term touching letters or digits is rejected ("war2"), but punctuation
// around it is accepted. Case folding covers accented letters. A trailing * accepts any ending,
// but the start must still begin a word. ? stands for one character, and a lone * finds nothing. A
// phrase needs the same number of blanks. # stands for one digit. With whole words off, "ar*" is
// found inside "warfare".
INSTANTIATE_TEST_SUITE_P(Examples, Matching,
    ::testing::Values(MatchCase { "war", "warfare", false, true, false },
        MatchCase { "war", "war2", false, true, false }, MatchCase { "war", "a war, then", false, true, true },
        MatchCase { "war", "(war)", false, true, true }, MatchCase { "war", "warfare", false, false, true },
        MatchCase { "Power", "power", true, true, false }, MatchCase { "Power", "Power", true, true, true },
        MatchCase { "power", "POWER", false, true, true }, MatchCase { "café", "Le CAFÉ noir", false, true, true },
        MatchCase { "conflict*", "the conflicts", false, true, true },
        MatchCase { "conflict*", "the conflict", false, true, true },
        MatchCase { "conflict*", "nonconflict", false, true, false }, MatchCase { "?ar", "a car", false, true, true },
        MatchCase { "?ar", "the war", false, true, true }, MatchCase { "?ar", "the star", false, true, false },
        MatchCase { "*", "anything", false, true, false },
        MatchCase { "\"new york\"", "in new york city", false, true, true },
        MatchCase { "\"new york\"", "in new  york city", false, true, false },
        MatchCase { "\"new  york\"", "in new  york city", false, true, true },
        MatchCase { "\"new  york\"", "in new york city", false, true, false },
        MatchCase { "e-mail*", "send e-mails now", false, true, true }, MatchCase { "#", "room 12", false, true, true },
        MatchCase { "#", "no digit", false, true, false }, MatchCase { "ar*", "warfare", false, false, true },
        MatchCase { "ar*", "warfare", false, true, false },
        // A "[" without "]" counts as one position (the fragment is "AB"): the search ends.
        MatchCase { "ab[c", "ab[c", false, true, false }, MatchCase { "ab[c", "abc", false, false, false }));

// A counter records presence, not frequency: five occurrences and one occurrence both give a count
// of 1 and a counter of 1.
TEST(TextQuery, ATermCountsOncePerUnitHoweverOftenItOccurs)
{
    TextQuery q = compile("war");
    q.resetCounters();
    EXPECT_EQ(q.CountTerms(u"war war war war war"), 1);
    EXPECT_EQ(q.counters().at(0), 1);
    q.resetCounters();
    EXPECT_EQ(q.CountTerms(u"one war"), 1);
    EXPECT_EQ(q.counters().at(0), 1);
}

TEST(TextQuery, WildcardMatchesFillTheMatchedWordListSortedWithoutDuplicates)
{
    // CAR also fits ?ar but comes after WAR in the unit, and it is not listed: each term adds only
    // the word it first matched. The list is sorted, so CONFLICTS comes before WAR.
    TextQuery q = compile("?ar OR conflict*");
    q.resetCounters();
    q.CountTerms(u"The war of the conflicts and a car");
    EXPECT_EQ(q.matchedWords(), QStringList({ "CONFLICTS", "WAR" }));
}

struct TruthCase {
    const char* expression;
    const char* unit;
    int truth; // 1 true, 0 false, -1 evaluator error
};

// Each case runs unitTruth on a freshly compiled query, so no counter state passes between cases.
class Evaluation : public ::testing::TestWithParam<TruthCase> { };

TEST_P(Evaluation, GivesTheUnitsTruth)
{
    const TruthCase& c = GetParam();
    TextQuery q = compile(QString::fromUtf8(c.expression));
    const std::optional<bool> v = unitTruth(q, QString::fromUtf8(c.unit));
    if (c.truth < 0)
        EXPECT_FALSE(v.has_value()) << c.expression;
    else
        EXPECT_EQ(v, std::optional<bool>(c.truth == 1)) << c.expression << " on " << c.unit;
}

// "a OR b AND c" on "a" groups as TRUE OR (FALSE AND FALSE), so it is true. An expression made
// only of operator words is false. A NOT joining two operands without AND is an error, and so are
// a trailing OR and an empty group.
INSTANTIATE_TEST_SUITE_P(Examples, Evaluation,
    ::testing::Values(TruthCase { "(power OR conflict) AND NOT war", "power games", 1 },
        TruthCase { "(power OR conflict) AND NOT war", "power and war", 0 },
        TruthCase { "(power OR conflict) AND NOT war", "peace", 0 },
        // A leading NOT: "NOT FALSE" is true, "NOT TRUE" false.
        TruthCase { "NOT war", "peace", 1 }, TruthCase { "NOT war", "war", 0 },
        TruthCase { "NOT (war OR peace)", "nothing", 1 }, TruthCase { "NOT (war OR peace)", "peace", 0 },
        TruthCase { "power conflict", "power only", 0 }, TruthCase { "power conflict", "conflict of power", 1 },
        TruthCase { "a OR b AND c", "a", 1 }, TruthCase { "a OR b AND c", "b", 0 },
        TruthCase { "AND OR", "anything", 0 }, TruthCase { "NOT", "anything", 0 }, TruthCase { "a NOT b", "a", -1 },
        TruthCase { "(power OR conflict) NOT war", "power", -1 }, TruthCase { "a AND NOT b", "a", 1 },
        TruthCase { "NOT NOT a AND (b OR NOT (c))", "a", 1 }, TruthCase { "NOT NOT a AND (b OR NOT (c))", "a c", 0 },
        TruthCase { "a AND NOT b OR c", "a b c", 1 }, TruthCase { "(a OR b) AND (NOT a OR b)", "a", 0 },
        TruthCase { "NOT a OR", "a", -1 }, TruthCase { "a AND ( ) OR NOT b", "a", -1 }));

// Lower-case "and" and "not" are still read as operators in case-sensitive mode; the terms keep
// their typed case, so "power" no longer matches "Power".
TEST(TextQuery, CaseSensitiveKeepsLowerCaseOperatorWords)
{
    TextQuery q = compile("Power and not war", true);
    EXPECT_EQ(termTexts(q), QStringList({ "Power", "war" }));
    EXPECT_EQ(unitTruth(q, "Power games"), std::optional<bool>(true));
    EXPECT_EQ(unitTruth(q, "power games"), std::optional<bool>(false));
}

// Every whole-word occurrence of a term, and every matched wildcard word, is wrapped in <B> and
// written in upper case. The "power" inside "empowerment" stays plain.
TEST(TextQuery, HighlightMarksTermsAndMatchedWordsInUpperCase)
{
    TextQuery q = compile("power OR conflict*");
    q.resetCounters();
    const QString unit = "Power, empowerment and conflicts.";
    q.CountTerms(unit);
    EXPECT_EQ(q.HighlightTerms(unit), "<B>POWER</B>, empowerment and <B>CONFLICTS</B>.");
}

// WAR is marked in "war2" even though counting whole words does not find war there. The B inside
// the inserted </B> is not marked again.
TEST(TextQuery, HighlightLetsDigitsTouchAWholeWordAndNeverMarksInsideAMark)
{
    TextQuery q = compile("war OR b");
    q.resetCounters();
    q.CountTerms(u"war2 b");
    EXPECT_EQ(q.HighlightTerms("war2 b"), "<B>WAR</B>2 <B>B</B>");
}

// PreCheckRaw works on the raw RTF bytes, so it misses a term broken by a group or written as an
// escape. PreCheck confirms each such rejection against the decoded text and accepts both.
TEST(TextQuery, PreCheckConfirmsARawRejectionOnTheDecodedText)
{
    TextQuery q = compile("power");
    const QByteArray split = "{\\rtf1\\ansi The pow{\\i er} of words\\par}";
    EXPECT_FALSE(q.PreCheckRaw(split));
    EXPECT_TRUE(q.PreCheck(split));
    const QByteArray escaped = "{\\rtf1\\ansi The \\'70ower\\par}";
    EXPECT_FALSE(q.PreCheckRaw(escaped));
    EXPECT_TRUE(q.PreCheck(escaped));
    TextQuery u = compile("power");
    EXPECT_TRUE(u.PreCheck("{\\rtf1\\ansi \\u80?ower\\par}"));
    EXPECT_FALSE(u.PreCheck("{\\rtf1\\ansi nothing here\\par}"));
}

// @NAME becomes "( members joined by OR )". Names are looked up with their case, so @war is not
// found. A reference runs up to the next blank, so "(@WAR)" looks up "WAR)".
TEST(TextQuery, ThesaurusReferencesExpandAndUnknownOnesStopTheSearch)
{
    Thesaurus th;
    th.append("WAR", "battle|conflict|war|");
    EXPECT_EQ(compile("@WAR AND peace", false, true, QueryLanguage::English, &th).normalised().toStdString(),
        " ( BATTLE OR CONFLICT OR WAR )  AND PEACE "); // one pass leaves a double space
    auto r = TextQuery::CompileQuery("@war", false, true, QueryLanguage::English, &th);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.message(), "Thesaurus entry war not found!");
    r = TextQuery::CompileQuery("(@WAR)", false, true, QueryLanguage::English, &th);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.message(), "Thesaurus entry WAR) not found!");
}

// A category whose content refers back to itself makes the compile fail.
TEST(TextQuery, ASelfReferringCategoryIsRefusedInsteadOfGrowingForever)
{
    Thesaurus th;
    th.append("LOOP", "a|@LOOP|");
    auto r = TextQuery::CompileQuery("@LOOP", false, true, QueryLanguage::English, &th);
    EXPECT_FALSE(r);
}

struct PrefixCase {
    const char* typed;
    const char* normalised;
};

class ReferencesSharingAStart : public ::testing::TestWithParam<PrefixCase> { };

// Categories whose names start alike: each reference is replaced whole, whatever the order.
TEST_P(ReferencesSharingAStart, ExpandEachReferenceWhole)
{
    Thesaurus th;
    th.append("FAM", "family|");
    th.append("FAMX", "children|");
    th.append("F", "father|");
    const PrefixCase& c = GetParam();
    EXPECT_EQ(compile(c.typed, false, true, QueryLanguage::English, &th).normalised().toStdString(),
        std::string(c.normalised));
}

// A reference glued to a word still splits off: "x@FAM" becomes X AND ( FAMILY ). A shorter name
// never eats the start of a longer one.
INSTANTIATE_TEST_SUITE_P(Examples, ReferencesSharingAStart,
    ::testing::Values(PrefixCase { "@FAM OR @FAMX", " ( FAMILY )  OR  ( CHILDREN ) " },
        PrefixCase { "@FAMX OR @FAM", " ( CHILDREN )  OR  ( FAMILY ) " },
        PrefixCase { "@F OR @FAM OR @FAMX", " ( FATHER )  OR  ( FAMILY )  OR  ( CHILDREN ) " },
        PrefixCase { "@FAMX @FAM @FAMX", " ( CHILDREN ) AND   ( FAMILY ) AND   ( CHILDREN ) " },
        PrefixCase { "x@FAM OR @FAMX", " X AND ( FAMILY )  OR  ( CHILDREN ) " }));

// Expanding the references in either order must give the same truth as typing the words out.
TEST(TextQuery, ReferencesSharingAStartFindTheSameUnitsInEitherOrder)
{
    Thesaurus th;
    th.append("FAM", "family|");
    th.append("FAMX", "children|");
    for (const char* typed : { "@FAM OR @FAMX", "@FAMX OR @FAM", "family OR children" }) {
        TextQuery q = compile(typed, false, true, QueryLanguage::English, &th);
        EXPECT_EQ(unitTruth(q, "the children play"), true) << typed;
        EXPECT_EQ(unitTruth(q, "a family"), true) << typed;
        EXPECT_EQ(unitTruth(q, "nobody"), false) << typed;
    }
}

// A cycle is refused whether it is entered directly (A to B to A) or through another category (C
// to B). A chain without a cycle, D to E, nests its expansions.
TEST(TextQuery, CategoriesNamingEachOtherAreRefused)
{
    Thesaurus th;
    th.append("A", "a|@B|");
    th.append("B", "b|@A|");
    th.append("C", "c|@B|");
    th.append("D", "d|@E|");
    th.append("E", "e|");
    for (const char* typed : { "@A", "@C", "x OR @B" }) {
        auto r = TextQuery::CompileQuery(typed, false, true, QueryLanguage::English, &th);
        ASSERT_FALSE(r) << typed;
        EXPECT_TRUE(r.message().endsWith(" refers to itself!")) << r.message().toStdString();
    }
    EXPECT_EQ(compile("@D", false, true, QueryLanguage::English, &th).normalised().toStdString(), " ( D OR  ( E )  ) ");
}

TEST(TextQuery, AnExpansionPastTheLimitIsRefusedAsTooLong)
{
    // About 1.6 million characters once expanded: refused for its size, not as a loop.
    QString content;
    // 200000 entries of 5 to 8 characters each push the expansion past the limit of 1048576 named
    // in the message.
    for (int i = 0; i < 200000; ++i)
        content += QStringLiteral("w%1|").arg(i);
    Thesaurus th;
    th.append("BIG", content);
    auto r = TextQuery::CompileQuery("@BIG", false, true, QueryLanguage::English, &th);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.message().toStdString(),
        "The search expression with thesaurus entry BIG is longer than 1048576 characters: use a smaller "
        "category.");
}

TEST(TextQuery, ALargeCategoryEvaluatesLikeItsWordsTypedOut)
{
    // 20,000 words: the truth string is made in one pass (a pass per term took seconds).
    QString content;
    QStringList typed;
    for (int i = 0; i < 20000; ++i) {
        content += QStringLiteral("word%1|").arg(i, 5, 10, QLatin1Char('0'));
        typed += QStringLiteral("word%1").arg(i, 5, 10, QLatin1Char('0'));
    }
    Thesaurus th;
    th.append("MANY", content);
    TextQuery q = compile("@MANY AND NOT word00007", false, true, QueryLanguage::English, &th);
    // 20000 category words plus word00007 give 20001 terms.
    ASSERT_EQ(q.terms().size(), 20001u);
    EXPECT_EQ(unitTruth(q, "only word19999 here"), true);
    EXPECT_EQ(unitTruth(q, "word19999 and word00007"), false);
    EXPECT_EQ(unitTruth(q, "none of them"), false);
    TextQuery typedOut = compile("( " + typed.join(" OR ") + " ) AND NOT word00007");
    q.resetCounters();
    q.CountTerms(u"word00001 word00002");
    typedOut.resetCounters();
    typedOut.CountTerms(u"word00001 word00002");
    // Both truth strings are compared after simplified(), because the expansion leaves blanks that
    // typing does not.
    EXPECT_EQ(q.truthString().simplified(), typedOut.truthString().simplified());
}

struct TruthStringCase {
    const char* typed;
    const char* unit;
    const char* truth;
};

class TruthStrings : public ::testing::TestWithParam<TruthStringCase> { };

TEST_P(TruthStrings, PutTheValueOfEachTermInItsPlace)
{
    const TruthStringCase& c = GetParam();
    TextQuery q = compile(c.typed);
    q.resetCounters();
    q.CountTerms(QString::fromUtf8(c.unit));
    EXPECT_EQ(q.truthString().toStdString(), std::string(c.truth));
}

// Each term is replaced in place by TRUE or FALSE. The normalised spacing between words is kept,
// and the outer blanks go: "  a     b  " gives "FALSE AND   TRUE".
INSTANTIATE_TEST_SUITE_P(Examples, TruthStrings,
    ::testing::Values(TruthStringCase { "(power OR conflict) AND NOT war", "power", "( TRUE OR FALSE ) AND NOT FALSE" },
        TruthStringCase { "war war", "war", "TRUE AND TRUE" },
        TruthStringCase { "  a     b  ", "b", "FALSE AND   TRUE" }, TruthStringCase { "a,b", "a b", "TRUE AND,B" },
        TruthStringCase { "NOT", "x", "NOT" }, TruthStringCase { "power NOT war", "war", "FALSE NOT TRUE" }));

// In globMatch, * matches any run and ? matches exactly one character. # is taken literally, so
// "#" does not match "1", unlike # in a query term.
TEST(TextQuery, GlobMatchesStarAndQuestionMark)
{
    EXPECT_TRUE(globMatch(u"*A?C*", u"XXABCYY"));
    EXPECT_FALSE(globMatch(u"A?C", u"AC"));
    EXPECT_TRUE(globMatch(u"#1", u"#1"));
    EXPECT_FALSE(globMatch(u"#", u"1"));
}

namespace {

// Each unit is counted twice: once on the indexed query through CountIndexedUnit, and once on the
// plain copy through CountPreparedTerms on the same slice. Counts, counters and matched words must
// agree. Units start every 7 characters with lengths 0, 1, 5, 13 and 40, plus the whole document,
// so they cut words and overlap.
TEST(TextQueryIndex, CountingFromTermPlacesMatchesSearchingEachUnit)
{
    // A document cut into units of every kind of boundary: paragraph ends, mid-word cuts,
    // overlapping ranges, empty ones.
    const QString doc = QStringLiteral("Power and war. WAR2 warfare (war) powers\n"
                                       "new york, new  york; e-mail e-mails x# 12 power-play\n"
                                       "conflict*conflicts aaa aa café CAFÉ straße war")
                            .toUpper();
    std::vector<std::pair<qsizetype, qsizetype>> units;
    for (qsizetype a = 0; a < doc.size(); a += 7)
        for (qsizetype len : { 0, 1, 5, 13, 40 })
            if (a + len <= doc.size())
                units.push_back({ a, len });
    units.push_back({ 0, doc.size() });
    const char* expressions[] = { "power OR war", "war* OR ?ar", "\"new york\" OR e-mail*", "x# AND aa",
        "conflict OR café", "NOT war", "straße", "pow" };
    for (const bool whole : { true, false })
        for (const char* e : expressions) {
            TextQuery indexed = compile(QString::fromUtf8(e), false, whole);
            // The copy is taken before IndexDocument, so only `indexed` carries the index.
            TextQuery plain = indexed;
            indexed.IndexDocument(doc);
            for (const auto& [start, length] : units) {
                indexed.resetCounters();
                plain.resetCounters();
                const int a = indexed.CountIndexedUnit(doc, start, length);
                const int b = plain.CountPreparedTerms(QStringView(doc).mid(start, length));
                ASSERT_EQ(a, b) << e << " whole " << whole << " at " << start << "+" << length;
                ASSERT_EQ(indexed.counters(), plain.counters()) << e << " at " << start;
                ASSERT_EQ(indexed.matchedWords(), plain.matchedWords()) << e << " at " << start;
            }
        }
}

TEST(TextQueryIndex, UpperCasingAndFoldingAsQtDoes)
{
    const QString texts[] = { QStringLiteral("plain ascii 123"), QStringLiteral("café naïve ÿ µ ı ſ K"),
        QString::fromUtf16(u"\U00010428 deseret"), QString(QChar(0xD800)) + QStringLiteral("lone"),
        QStringLiteral("straße"), QStringLiteral("ŉ ǰ ﬀ"),
        // Long runs go eight units at a time: letters next to A and Z, a block with one
        // accented letter, a surrogate pair across a block's end.
        QStringLiteral("@AZ[`az{ MIXED Case Text, then MORE AND MORE"), QStringLiteral("ABCDEFGHIJKLMÉNOPQRSTUVWXYZ"),
        QString::fromUtf16(u"ABCDEFG𐐀HIJKLMNOPQ") };
    for (const QString& t : texts) {
        QString up;
        // upperCaseInto reports whether the upper case keeps the length. Only then must its output
        // equal toUpper; "straße" grows to STRASSE, so it returns false. caseFoldInto must always
        // equal toCaseFolded.
        const bool same = upperCaseInto(t, up);
        EXPECT_EQ(same, t.toUpper().size() == t.size()) << qPrintable(t);
        if (same)
            EXPECT_EQ(up, t.toUpper()) << qPrintable(t);
        QString folded;
        caseFoldInto(t, folded);
        EXPECT_EQ(folded, t.toCaseFolded()) << qPrintable(t);
    }
}

// Hit texts: control characters, line breaks and objects become blanks, blanks at either
// end go; long texts are mapped eight units at a time, so the units sit at every position.
TEST(TextQueryDisplay, HitTextsShowBlanksForControlsBreaksAndObjects)
{
    const QChar odd[] = { QChar(0x01), QChar(0x1F), QChar(0x7F), QChar(tw::rtf::kLineBreak),
        QChar(tw::rtf::kObjectChar), QChar(u'\t') };
    // Each odd character is tried at positions 0 to 18, one block after another. The trailing
    // U+0080, U+2029 and U+FFFD stay unchanged in the expected text. At position 0 the resulting
    // blank is the leading one, so it is dropped.
    for (qsizetype at = 0; at < 19; ++at)
        for (QChar c : odd) {
            QString text = QStringLiteral("abcdefghijklmnopqrstu") + QChar(0x80) + QChar(0x2029) + QChar(0xFFFD);
            text[at] = c;
            QString expected = text;
            expected[at] = u' ';
            EXPECT_EQ(displayText(text), at == 0 ? expected.mid(1) : expected) << at;
        }
    // Blanks made at either end are trimmed, and a text made only of such characters becomes
    // empty.
    EXPECT_EQ(displayText(u" \t\u2028 word \uFFFC "), QStringLiteral("word"));
    EXPECT_EQ(displayText(u"\u2028\u2028"), QString());
}

} // namespace
