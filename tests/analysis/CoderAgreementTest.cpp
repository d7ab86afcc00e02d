/*
 * Checks inter-coder agreement counting. Codings built from marker strings are grouped into
 * documents and fed to an AgreementCounter, with Ann as first coder and Ben as second; finish()
 * yields one row per code plus a total. Each row counts characters coded by the first coder only,
 * the second only, both, or neither. From those counts it derives observed and expected agreement
 * and kappa, and it counts segments whose overlap reaches the threshold percentage. Cases cover
 * edge inputs, a hand-worked example, the total, the threshold, row order, paragraph ends parsed
 * from RTF, and the rights check.
 */
#include "analysis/CoderAgreement.h"

#include "coding/CodingEnumerator.h"
#include "coding/MarkerName.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tw::analysis;
using tw::coding::Coding;

namespace {

// A coding of `code` by `coder` over [start, end).
Coding coding(const char* code, const char* coder, int start, int end)
{
    // The static serial, zero-padded to 12 digits, gives every marker made during the run its own
    // text, so two codings of the same code by the same coder stay distinct.
    static int serial = 0;
    Coding c;
    c.marker = QStringLiteral("%1:45000&%2%%3\u00A6")
                   .arg(QString::fromUtf8(code), QString::fromUtf8(coder))
                   .arg(++serial, 12, 10, QLatin1Char('0'));
    c.reported = c.marker;
    c.info = tw::coding::GetCodeInfo(c.marker);
    c.start = start;
    c.end = end;
    return c;
}

struct Doc {
    int length;
    QList<Coding> codings;
};

// Ann is the first coder and Ben the second; documents get case numbers counted from 1 in order,
// all under variable TEXT1.
AgreementResult compare(const QList<Doc>& docs, const QStringList& codes = {}, double threshold = 90)
{
    AgreementOptions o;
    o.firstCoder = QStringLiteral("Ann");
    o.secondCoder = QStringLiteral("Ben");
    o.codes = codes;
    o.threshold = threshold;
    AgreementCounter counter(o);
    int n = 0;
    for (const Doc& d : docs) {
        AgreementDocument a;
        a.caseNumber = ++n;
        a.variable = QStringLiteral("TEXT1");
        a.textLength = d.length;
        a.codings = &d.codings;
        counter.addDocument(a);
    }
    return counter.finish();
}

// Returns a pointer into r.rows, valid while r lives, or null when no row has that code.
const AgreementRow* rowOf(const AgreementResult& r, const QString& code)
{
    for (const AgreementRow& row : r.rows)
        if (row.code == code)
            return &row;
    return nullptr;
}

constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();

} // namespace

// Each case: documents, the row of code X expected (characters, kappa, segments), the number
// of documents compared.
TEST(CoderAgreement, EdgeCasesOfOneCode)
{
    // Fields in order: characters coded by the first coder only, the second only, both, neither;
    // kappa; each coder's segments and how many of them agreed; documents compared; and an
    // optional list of chosen codes.
    struct Case {
        const char* name;
        QList<Doc> docs;
        qint64 onlyFirst, onlySecond, both, neither;
        double kappa; // NaN: undefined
        int segmentsFirst, segmentsSecond, agreedFirst, agreedSecond;
        int documents;
        QStringList codes = {};
    } cases[] = {
        { "identical codings", { { 20, { coding("X", "Ann", 0, 10), coding("X", "Ben", 0, 10) } } }, 0, 0, 10, 10, 1.0,
            1, 1, 1, 1, 1 },
        { "disjoint codings", { { 20, { coding("X", "Ann", 0, 5), coding("X", "Ben", 10, 15) } } }, 5, 5, 0, 10,
            -1.0 / 3, 1, 1, 0, 0, 1 },
        { "second coder never used the code", { { 20, { coding("X", "Ann", 0, 10), coding("Y", "Ben", 0, 10) } } }, 10,
            0, 0, 10, 0.0, 1, 0, 0, 0, 1 },
        { "neither coder used a chosen code: Pe is 1",
            { { 20, { coding("Y", "Ann", 0, 10), coding("Y", "Ben", 0, 10) } } }, 0, 0, 0, 20, kUndefined, 0, 0, 0, 0,
            1, { "X" } },
        { "nested segments of one coder count each character once",
            { { 20, { coding("X", "Ann", 0, 10), coding("X", "Ann", 2, 5), coding("X", "Ben", 0, 10) } } }, 0, 0, 10,
            10, 1.0, 2, 1, 1, 1, 1 },
        { "crossing segments of one coder count each character once",
            { { 20, { coding("X", "Ann", 0, 6), coding("X", "Ann", 4, 10), coding("X", "Ben", 0, 10) } } }, 0, 0, 10,
            10, 1.0, 2, 1, 0, 0, 1 },
        { "overlap of exactly the threshold agrees",
            { { 20, { coding("X", "Ann", 0, 10), coding("X", "Ben", 0, 9) } } }, 1, 0, 9, 10, 0.9, 1, 1, 1, 1, 1 },
        { "coder field in another letter case", { { 20, { coding("X", "ann", 0, 10), coding("X", "BEN", 0, 10) } } }, 0,
            0, 10, 10, 1.0, 1, 1, 1, 1, 1 },
        { "coder field joined with + belongs to both", { { 20, { coding("X", "Ann+Ben", 0, 10) } } }, 0, 0, 10, 10, 1.0,
            1, 1, 1, 1, 1 },
        { "a longer name is another coder", { { 20, { coding("X", "Annie", 0, 10), coding("X", "Ben", 0, 10) } } }, 0,
            0, 0, 0, kUndefined, 0, 0, 0, 0, 0, { "X" } },
        { "a document one coder left uncoded is not compared",
            { { 20, { coding("X", "Ann", 0, 10), coding("X", "Ben", 0, 10) } }, { 50, { coding("X", "Ann", 0, 10) } } },
            0, 0, 10, 10, 1.0, 1, 1, 1, 1, 1 },
        { "segments out of the text are clamped to it",
            { { 10, { coding("X", "Ann", 5, 30), coding("X", "Ben", 5, 10) } } }, 0, 0, 5, 5, 1.0, 1, 1, 1, 1, 1 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Worked for the disjoint case: of 20 characters, 5 are coded by each coder alone and 10
        // by neither, so Po = 10/20 = 0.5, p1 = p2 = 0.25, Pe = 0.25 × 0.25 + 0.75 × 0.75 = 0.625,
        // and kappa = (0.5 − 0.625) / 0.375 = −1/3. In the threshold case Po = 0.95 and Pe = 0.5 ×
        // 0.45 + 0.5 × 0.55 = 0.5, so kappa = 0.9.
        const AgreementResult r = compare(c.docs, c.codes);
        EXPECT_EQ(r.documents, c.documents);
        // Row X must exist even when no document was compared, as in the Annie case, where X is
        // among the chosen codes.
        const AgreementRow* row = rowOf(r, QStringLiteral("X"));
        ASSERT_TRUE(row);
        EXPECT_EQ(row->onlyFirst, c.onlyFirst);
        EXPECT_EQ(row->onlySecond, c.onlySecond);
        EXPECT_EQ(row->both, c.both);
        EXPECT_EQ(row->neither, c.neither);
        // An undefined kappa is an empty optional and is formatted as an en dash.
        if (std::isnan(c.kappa)) {
            EXPECT_FALSE(row->kappa().has_value());
            EXPECT_EQ(formatKappa(row->kappa()), QStringLiteral("\u2013"));
        } else {
            ASSERT_TRUE(row->kappa().has_value());
            EXPECT_NEAR(*row->kappa(), c.kappa, 1e-12);
        }
        // In the crossing case neither of Ann's segments, [0,6) and [4,10), reaches the threshold
        // against Ben's [0,10), so nothing agrees. In the nested case Ann's [0,10) matches Ben's
        // exactly, so one segment of each coder agrees.
        EXPECT_EQ(row->segmentsFirst, c.segmentsFirst);
        EXPECT_EQ(row->segmentsSecond, c.segmentsSecond);
        EXPECT_EQ(row->agreedFirst, c.agreedFirst);
        EXPECT_EQ(row->agreedSecond, c.agreedSecond);
    }
}

// Worked by hand. Document 1 (40 characters): Ann X [0,20), Ben X [5,20).
// Document 2 (60 characters): Ann X [10,30), Ben X [10,28) and [40,50).
//   Ann coded 20 + 20 = 40, Ben 15 + 28 = 43, both 15 + 18 = 33 of 100 characters
//   onlyFirst 7, onlySecond 10, neither 100 - 40 - 43 + 33 = 50, Po = 83/100
//   Pe = 0.40 * 0.43 + 0.60 * 0.57 = 0.514, kappa = (0.83 - 0.514) / 0.486 = 0.650206
//   Segments at 90 %: [0,20)/[5,20) overlap 15 of 20 (75 %) no; [10,30)/[10,28) 18 of 20
//   (90 %) yes; [40,50) no partner: agreed 1 of 2 and 1 of 3, (1 + 1) * 100 / 5 = 40 %
TEST(CoderAgreement, HandComputedExampleMatchesTheRow)
{
    const AgreementResult r = compare({ { 40, { coding("X", "Ann", 0, 20), coding("X", "Ben", 5, 20) } },
        { 60, { coding("X", "Ann", 10, 30), coding("X", "Ben", 10, 28), coding("X", "Ben", 40, 50) } } });
    ASSERT_EQ(r.rows.size(), 1);
    const AgreementRow& x = r.rows[0];
    EXPECT_EQ(x.onlyFirst, 7);
    EXPECT_EQ(x.onlySecond, 10);
    EXPECT_EQ(x.both, 33);
    EXPECT_EQ(x.neither, 50);
    EXPECT_DOUBLE_EQ(*x.observed(), 0.83);
    EXPECT_NEAR(*x.expected(), 0.514, 1e-12);
    EXPECT_NEAR(*x.kappa(), 0.316 / 0.486, 1e-12);
    EXPECT_DOUBLE_EQ(*x.percentAgreed(), 40.0);
    const QStringList cells = agreementCells(x);
    // Cells: the code, the four counts, Po as a percent, kappa to three places, each coder's
    // segment count, each coder's agreed count, and the percent agreed.
    EXPECT_EQ(cells, (QStringList { "X", "7", "10", "33", "50", "83.0%", "0.650", "2", "3", "1", "1", "40.0%" }));
    // The disagreeing segments: Ann's first, Ben's first and Ben's last.
    ASSERT_EQ(r.disagreements.size(), 3);
    // Coder 0 is the first coder: Ann's [0,20) in case 1 comes first, and Ben's unpartnered
    // [40,50) in case 2 comes last.
    EXPECT_EQ(r.disagreements[0].coder, 0);
    EXPECT_EQ(r.disagreements[0].caseNumber, 1);
    EXPECT_EQ(r.disagreements[2].start, 40);
    EXPECT_EQ(r.disagreements[2].caseNumber, 2);
}

TEST(CoderAgreement, TotalRowCountsCharacterCodePairs)
{
    // 20 characters, two codes: X agreed fully, Y coded by Ann only.
    const AgreementResult r
        = compare({ { 20, { coding("X", "Ann", 0, 10), coding("X", "Ben", 0, 10), coding("Y", "Ann", 10, 20) } } });
    ASSERT_EQ(r.rows.size(), 2);
    // 20 characters times 2 codes give 40 character-code pairs.
    EXPECT_EQ(r.total.units(), 40);
    EXPECT_EQ(r.total.both, 10);
    EXPECT_EQ(r.total.onlyFirst, 10);
    EXPECT_EQ(r.total.onlySecond, 0);
    EXPECT_EQ(r.total.neither, 20);
    // Po = 30/40, p1 = 20/40, p2 = 10/40, Pe = 0.125 + 0.375 = 0.5, kappa = 0.5
    EXPECT_NEAR(*r.total.kappa(), 0.5, 1e-12);
    EXPECT_EQ(agreementCells(r.total).value(0), "Total");
}

TEST(CoderAgreement, ThresholdDecidesWhetherSegmentsAgree)
{
    const QList<Doc> docs { { 20, { coding("X", "Ann", 0, 10), coding("X", "Ben", 0, 9) } } };
    // Ben's [0,9) covers 90 % of Ann's [0,10), so the pair agrees at 90 but not at 95 or 100:
    // reaching the threshold exactly counts as agreement.
    EXPECT_EQ(compare(docs, {}, 90).rows[0].agreedFirst, 1);
    EXPECT_EQ(compare(docs, {}, 95).rows[0].agreedFirst, 0);
    EXPECT_EQ(compare(docs, {}, 100).rows[0].agreedFirst, 0);
}

TEST(CoderAgreement, RowsFollowTheChosenCodesElseTheirNames)
{
    // With no chosen codes, rows are sorted by name ignoring letter case (A, b, C). With chosen
    // codes, rows follow the list as spelled, including codes no coder used, such as "a" and "Z".
    const QList<Doc> docs { { 20, { coding("b", "Ann", 0, 1), coding("A", "Ben", 0, 1), coding("C", "Ben", 2, 3) } } };
    QStringList names;
    for (const AgreementRow& row : compare(docs).rows)
        names << row.code;
    EXPECT_EQ(names, (QStringList { "A", "b", "C" }));
    names.clear();
    for (const AgreementRow& row : compare(docs, { "C", "a", "Z" }).rows)
        names << row.code;
    EXPECT_EQ(names, (QStringList { "C", "a", "Z" }));
}

TEST(CoderAgreement, SegmentsSpanningParagraphsCountTheParagraphEndOnce)
{
    // "Hello\nworld\n": both coders code "lo\nwor" (positions 3 to 9).
    const QByteArray rtf
        = "{\\rtf1\\ansi Hel{\\*\\bkmkstart X:45000&Ann%K1\xA6}{\\*\\bkmkstart X:45000&Ben%K2\xA6}lo\\par "
          "wor{\\*\\bkmkend X:45000&Ann%K1\xA6}{\\*\\bkmkend X:45000&Ben%K2\xA6}ld\\par}";
    const tw::coding::DocumentCodings found
        = tw::coding::enumerateTextCodings(rtf, { QStringLiteral("11111111111111111111"), QString() });
    ASSERT_TRUE(found.error.isEmpty());
    // The two paragraph ends count one character each: "Hello" plus one and "world" plus one make
    // 12.
    EXPECT_EQ(found.textLength, 12);
    AgreementOptions o;
    o.firstCoder = QStringLiteral("Ann");
    o.secondCoder = QStringLiteral("Ben");
    AgreementCounter counter(o);
    // Positions 3 to 9 cover "lo", the first paragraph end and "wor": 6 characters coded by both
    // coders, with the other 6 coded by neither.
    ASSERT_TRUE(counter.addDocument({ 1, QStringLiteral("TEXT1"), int(found.textLength), &found.codings }));
    const AgreementResult r = counter.finish();
    ASSERT_EQ(r.rows.size(), 1);
    EXPECT_EQ(r.rows[0].both, 6);
    EXPECT_EQ(r.rows[0].neither, 6);
    EXPECT_EQ(r.rows[0].agreedFirst, 1);
}

TEST(CoderAgreement, OnlyRightsPositionEightMayCompareCoders)
{
    // The allowed and refused strings differ only in their eighth character; an empty rights
    // string is refused.
    EXPECT_TRUE(agreementAllowed(QStringLiteral("11111111111111111111")));
    EXPECT_FALSE(agreementAllowed(QStringLiteral("11111110111111111111")));
    EXPECT_FALSE(agreementAllowed(QString()));
}
