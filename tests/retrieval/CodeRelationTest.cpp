/*
 * Pins the retrieval rules of code queries as tables of inputs and expected outcomes.
 * textRelationHolds and areaRelationHolds decide one relation between two segments.
 * evaluateSegments applies a query's codes and up to two conditions to a list of segments and
 * reports each hit through a callback. The rest covers image restrictions, whether a query can
 * run, word counting and the saved-query format.
 */
#include "retrieval/CodeRetrieval.h"

#include <gtest/gtest.h>

using namespace tw::retrieval;

namespace {

// A text segment by positions and paragraphs.
SegmentInfo text(int start, int end, int startPar = 0, int endPar = 0)
{
    SegmentInfo s;
    s.start = start;
    s.end = end;
    s.startParagraph = startPar;
    s.endParagraph = endPar;
    return s;
}

// Builds an image segment from left, top, right and bottom edges, leaving the text fields at their
// defaults.
SegmentInfo area(int l, int t, int r, int b)
{
    SegmentInfo s;
    s.area = { l, t, r, b };
    return s;
}

// One table row: the relation tested from A to B, the distance passed in (paragraphs for text,
// pixels for areas), and whether the relation must hold.
struct RelationCase {
    const char* what;
    Relation relation;
    SegmentInfo a, b;
    int distance;
    bool holds;
};

} // namespace

// At distance 2, EqualTo accepts a start off by 1 and an end off by 2, but not 2 and 2. Ranges are
// closed, so a shared end position overlaps. FollowedBy needs B to start strictly after A's end
// and at most distance paragraphs later, and PrecededBy mirrors this. Near accepts either order
// and holds for overlapping segments even at distance 0.
TEST(CodeRelation, TextRelationTable)
{
    const RelationCase cases[] = {
        { "equal: 1 + 2 < 4", Relation::EqualTo, text(100, 150), text(101, 152), 2, true },
        { "equal: 2 + 2 = 4 is not", Relation::EqualTo, text(100, 150), text(102, 152), 2, false },
        { "equal: identical", Relation::EqualTo, text(5, 9), text(5, 9), 2, true },
        { "enclosing", Relation::Enclosing, text(10, 50), text(20, 30), 2, true },
        { "enclosing: same range", Relation::Enclosing, text(10, 50), text(10, 50), 2, true },
        { "enclosing: B starts before A", Relation::Enclosing, text(10, 50), text(5, 30), 2, false },
        { "included in", Relation::IncludedIn, text(20, 30), text(10, 50), 2, true },
        { "included in: A wider", Relation::IncludedIn, text(10, 50), text(20, 30), 2, false },
        { "overlapping", Relation::Overlapping, text(10, 20), text(15, 30), 2, true },
        { "overlapping: ranges closed, a shared end", Relation::Overlapping, text(10, 20), text(20, 30), 2, true },
        { "overlapping: apart", Relation::Overlapping, text(10, 20), text(21, 30), 2, false },
        { "followed by: two paragraphs later", Relation::FollowedBy, text(0, 10, 1, 1), text(40, 50, 3, 3), 2, true },
        { "followed by: three later", Relation::FollowedBy, text(0, 10, 1, 1), text(60, 70, 4, 4), 2, false },
        { "followed by: same paragraph", Relation::FollowedBy, text(0, 10, 1, 1), text(12, 15, 1, 1), 2, true },
        { "followed by: B starts before A's end", Relation::FollowedBy, text(0, 10, 1, 1), text(8, 15, 1, 1), 2,
            false },
        { "followed by: B at A's end", Relation::FollowedBy, text(0, 10, 1, 1), text(10, 15, 1, 1), 2, false },
        { "preceded by: two paragraphs earlier", Relation::PrecededBy, text(40, 50, 3, 3), text(0, 10, 1, 1), 2, true },
        { "preceded by: three earlier", Relation::PrecededBy, text(60, 70, 4, 4), text(0, 10, 1, 1), 2, false },
        { "preceded by: B ends after A's start", Relation::PrecededBy, text(8, 15, 1, 1), text(0, 10, 1, 1), 2, false },
        { "near: B two paragraphs after", Relation::Near, text(0, 10, 1, 1), text(40, 50, 3, 3), 2, true },
        { "near: B two paragraphs before", Relation::Near, text(40, 50, 3, 3), text(0, 10, 1, 1), 2, true },
        { "near: overlapping segments", Relation::Near, text(0, 30, 1, 2), text(10, 20, 1, 1), 0, true },
        { "near: too far", Relation::Near, text(0, 10, 1, 1), text(90, 99, 5, 5), 2, false },
    };
    for (const RelationCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(textRelationHolds(c.relation, c.a, c.b, c.distance), c.holds);
    }
}

// a spans paragraphs 1 to 2 and b spans 4 to 5, so the gap depends on which ends are compared.
// Checking both orders at distances 0 to 3 shows Near answers the same either way.
TEST(CodeRelation, NearIsSymmetric)
{
    const SegmentInfo a = text(0, 10, 1, 2), b = text(40, 50, 4, 5), far = text(90, 99, 8, 8);
    for (int n : { 0, 1, 2, 3 }) {
        EXPECT_EQ(textRelationHolds(Relation::Near, a, b, n), textRelationHolds(Relation::Near, b, a, n));
        EXPECT_EQ(textRelationHolds(Relation::Near, a, far, n), textRelationHolds(Relation::Near, far, a, n));
    }
}

// For areas, EqualTo holds down to 85 percent: 100x85 matches 100x100, but 100x84 does not. Two
// equal 100x20 and 20x100 bars crossing in a 20x20 square are neither equal nor overlapping, so
// intersecting alone is not enough. FollowedBy and PrecededBy never hold for areas, even at
// distance 100. Near measures the pixel gap: edges at 10 and 15 are 5 apart, which passes at 5 but
// not at 4.
TEST(CodeRelation, AreaRelationTable)
{
    const RelationCase cases[] = {
        { "equal: identical", Relation::EqualTo, area(0, 0, 100, 100), area(0, 0, 100, 100), 2, true },
        { "equal: 85 percent", Relation::EqualTo, area(0, 0, 100, 100), area(0, 0, 100, 85), 2, true },
        { "equal: 84 percent is not", Relation::EqualTo, area(0, 0, 100, 100), area(0, 0, 100, 84), 2, false },
        { "equal: crossing areas never", Relation::EqualTo, area(0, 40, 100, 60), area(40, 0, 60, 100), 2, false },
        { "enclosing: B inside A", Relation::Enclosing, area(0, 0, 20, 20), area(5, 5, 10, 10), 2, true },
        { "enclosing: A inside B is not", Relation::Enclosing, area(5, 5, 10, 10), area(0, 0, 20, 20), 2, false },
        { "included in: A inside B", Relation::IncludedIn, area(5, 5, 10, 10), area(0, 0, 20, 20), 2, true },
        { "included in: B inside A is not", Relation::IncludedIn, area(0, 0, 20, 20), area(5, 5, 10, 10), 2, false },
        { "overlapping: a corner inside", Relation::Overlapping, area(0, 0, 10, 10), area(5, 5, 15, 15), 2, true },
        { "overlapping: crossing is not", Relation::Overlapping, area(0, 40, 100, 60), area(40, 0, 60, 100), 2, false },
        { "overlapping: apart", Relation::Overlapping, area(0, 0, 10, 10), area(20, 0, 30, 10), 2, false },
        { "followed by: never", Relation::FollowedBy, area(0, 0, 10, 10), area(20, 0, 30, 10), 100, false },
        { "preceded by: never", Relation::PrecededBy, area(20, 0, 30, 10), area(0, 0, 10, 10), 100, false },
        { "near: within N pixels", Relation::Near, area(0, 0, 10, 10), area(15, 0, 25, 10), 5, true },
        { "near: beyond N pixels", Relation::Near, area(0, 0, 10, 10), area(15, 0, 25, 10), 4, false },
    };
    for (const RelationCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(areaRelationHolds(c.relation, c.a, c.b, c.distance), c.holds);
    }
}

namespace {

// A text segment lying in one paragraph, carrying a code, with a marker made of the code plus
// ":1".
SegmentInfo coded(const QString& code, int start, int end, int par = 0)
{
    SegmentInfo s = text(start, end, par, par);
    s.code = code;
    s.marker = code + ":1";
    return s;
}

struct Found {
    int index;
    QStringList codes;
};

// Collects each callback's segment index and noted condition codes in the order reported; image is
// passed through as the evaluation flag.
QList<Found> evaluate(const CodeQuery& q, const std::vector<SegmentInfo>& segs, bool image = false)
{
    QList<Found> got;
    evaluateSegments(q, image, segs, [&](int i, const QStringList& codes) { got.append({ i, codes }); });
    return got;
}

} // namespace

// With no condition, exactly the segments carrying a query code qualify: indexes 0 and 2, not the
// B segment between them.
TEST(CodeConditions, WithoutIfEveryTargetQualifies)
{
    CodeQuery q;
    q.codes = { "A" };
    const auto got = evaluate(q, { coded("A", 0, 5), coded("B", 0, 5), coded("A", 9, 12) });
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0].index, 0);
    EXPECT_EQ(got[1].index, 2);
}

// A lone A segment cannot meet its own overlap condition, but two overlapping A segments meet each
// other's and note A.
TEST(CodeConditions, SegmentsWithTheSameCodeMeetEachOthersConditionButNeverTheirOwn)
{
    CodeQuery q;
    q.codes = { "A" };
    q.first = { true, false, Relation::Overlapping, { "A" } };
    EXPECT_EQ(evaluate(q, { coded("A", 0, 5) }).size(), 0);
    const auto got = evaluate(q, { coded("A", 0, 5), coded("A", 3, 9) });
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0].codes, QStringList { "A" });
}

// The negated condition drops the A segment that overlaps X at positions 4 to 5 and keeps the one
// at 20 to 25 with no codes noted. A query whose only condition is negated reports usesIs() as
// false.
TEST(CodeConditions, IsNotQualifiesWhenNoSegmentMeetsTheRelationAndNotesNothing)
{
    CodeQuery q;
    q.codes = { "A" };
    q.first = { true, true, Relation::Overlapping, { "X" } };
    const auto got = evaluate(q, { coded("A", 0, 5), coded("X", 4, 8), coded("A", 20, 25) });
    ASSERT_EQ(got.size(), 1);
    EXPECT_EQ(got[0].index, 2);
    EXPECT_TRUE(got[0].codes.isEmpty());
    EXPECT_FALSE(q.usesIs());
}

// The first A (0 to 10) overlaps y and two X segments, and it notes X and y once each, in that
// order. The A at 50 to 60 qualifies through the second condition alone, and the last A meets
// neither. Under AND, no A overlaps codes from both conditions, so nothing qualifies.
TEST(CodeConditions, OrJoinQualifiesOnEitherAndListsTheCodesFoundSortedWithoutDuplicates)
{
    CodeQuery q;
    q.codes = { "A" };
    q.first = { true, false, Relation::Overlapping, { "y", "X" } };
    q.second = { true, false, Relation::Overlapping, { "Z" } };
    q.joinOr = true;
    const auto got = evaluate(q,
        { coded("A", 0, 10), coded("y", 1, 2), coded("X", 3, 4), coded("X", 5, 6), coded("A", 50, 60),
            coded("Z", 55, 56), coded("A", 90, 95) });
    ASSERT_EQ(got.size(), 2);
    EXPECT_EQ(got[0].codes, (QStringList { "X", "y" }));
    EXPECT_EQ(got[1].index, 4);
    EXPECT_EQ(got[1].codes, QStringList { "Z" });
    q.joinOr = false;
    EXPECT_EQ(evaluate(q, { coded("A", 0, 10), coded("X", 3, 4), coded("A", 50, 60), coded("Z", 55, 56) }).size(), 0);
}

// With the image flag set, an overlapping area qualifies A, yet no codes are noted.
TEST(CodeConditions, ImageSegmentsQualifyButAreNotNoted)
{
    CodeQuery q;
    q.codes = { "A" };
    q.first = { true, false, Relation::Overlapping, { "B" } };
    SegmentInfo a = area(0, 0, 10, 10), b = area(5, 5, 20, 20);
    a.code = "A";
    b.code = "B";
    const auto got = evaluate(q, { a, b }, true);
    ASSERT_EQ(got.size(), 1);
    EXPECT_TRUE(got[0].codes.isEmpty());
}

// In the first call, FollowedBy becomes Overlapping with a message and distances are in pixels.
// With both flags set, NEAR is refused with a single message, both conditions come back as
// Overlapping (even the second one's EqualTo), and the unit becomes paragraphs.
TEST(CodeQueryRules, ImageRestrictionsCorrectTheRelationsWithTheirMessages)
{
    CodeQuery q;
    q.first = { true, false, Relation::FollowedBy, { "X" } };
    Restriction r = applyImageRestrictions(q, true, false);
    EXPECT_EQ(r.messages, QStringList { "The FOLLOWED BY operator is not supported with graphic types!" });
    EXPECT_EQ(q.first.relation, Relation::Overlapping);
    EXPECT_EQ(r.unitLabel, "pixels");

    q.first.relation = Relation::Near;
    q.second = { true, false, Relation::EqualTo, { "Y" } };
    r = applyImageRestrictions(q, true, true);
    EXPECT_EQ(
        r.messages, QStringList { "The NEAR operator is not supported for analysing both text and graphic data" });
    EXPECT_EQ(q.first.relation, Relation::Overlapping);
    EXPECT_EQ(q.second.relation, Relation::Overlapping);
    EXPECT_EQ(r.unitLabel, "paragraphs");

    q.first.relation = Relation::Near;
    r = applyImageRestrictions(q, true, false); // only images: near is measured in pixels
    EXPECT_TRUE(r.messages.isEmpty());
    EXPECT_EQ(q.first.relation, Relation::Near);
}

// A query runs only with codes and at least one variable to search in, and each enabled condition
// needs codes of its own.
TEST(CodeQueryRules, EnablingNeedsCodesAndVariablesAndConditionCodes)
{
    CodeQuery q;
    EXPECT_FALSE(queryRunnable(q));
    q.codes = { "A" };
    q.searchIn = { "TEXT1" };
    EXPECT_TRUE(queryRunnable(q));
    q.first.on = true;
    EXPECT_FALSE(queryRunnable(q));
    q.first.codes = { "B" };
    EXPECT_TRUE(queryRunnable(q));
    q.second.on = true;
    EXPECT_FALSE(queryRunnable(q));
}

// cleanSegmentText trims the text and turns each whitespace run into one space. filterPieces keeps
// the longest slash-separated piece, and a list that includes "A" comes back empty.
TEST(CodeQueryRules, WordCountsAndPieces)
{
    EXPECT_EQ(documentWordCount(u"Hello big world\nNext one\n"), 5);
    EXPECT_EQ(documentWordCount(u"a1b 22 x"), 3); // a digit ends a word ("a1b" is two); digits start none
    EXPECT_EQ(segmentWordCount(u"costs $40, (twice) a-b"), 5);
    EXPECT_EQ(cleanSegmentText(u"  one\ttwo\nthree  "), "one two three");
    EXPECT_EQ(filterPieces({ "Conflict", "Tax/Money" }), (QStringList { "Conflict", "Money" })); // the longest piece
    EXPECT_TRUE(filterPieces({ "Conflict", "A" }).isEmpty());
}

// The saved content is thirteen fields joined by character 30. Lists are stored bracketed and
// joined with semicolons, Overlapping is stored as 3, the second condition's negation as isBool2
// 1, and the distance as text. checkedByStoredText selects B and C but not BC, so it matches whole
// list entries.
TEST(CodeSavedQuery, ThirteenFieldsRoundTrip)
{
    CodeQuery q;
    q.searchIn = { "TEXT1", "PHOTO" };
    q.codes = { "A" };
    q.first = { true, false, Relation::Overlapping, { "B", "C" } };
    q.second = { false, true, Relation::Near, { "D" } };
    q.addVariables = { "AGE" };
    q.distance = 7;
    const QString content = savedQueryContent(q);
    EXPECT_EQ(content.split(QChar(30)).size(), 13);
    EXPECT_EQ(savedQueryDescription(q), "Search for codes [A]");
    const SavedCodeQuery s = parseSavedQuery(content);
    EXPECT_EQ(s.searchIn, "[TEXT1;PHOTO]");
    EXPECT_TRUE(s.ifOn);
    EXPECT_EQ(s.relation, 3);
    EXPECT_EQ(s.firstCodes, "[B;C]");
    EXPECT_FALSE(s.secondOn);
    EXPECT_EQ(s.secondCodes, ""); // the second condition was off: its list is not stored
    EXPECT_EQ(s.isBool2, 1);
    EXPECT_EQ(s.distance, "7");
    EXPECT_EQ(checkedByStoredText({ "B", "C", "BC" }, s.firstCodes), (QStringList { "B", "C" }));
    EXPECT_EQ(parseSavedQuery("[X]\x1e[A]\x1eT\x1ezz").isBool, -1); // unreadable index: no selection
}
