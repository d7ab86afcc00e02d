/*
 * Tests walkCodings and codingsOfDocument. walkCodings visits each document of a case list in the
 * list's order and passes its visible codings to a visitor; codingsOfDocument reads one cell. The
 * fixture has three cases with two text variables each. Access rights, a coder name and a variable
 * list narrow what is reported. A walk stops when its progress is cancelled or the visitor returns
 * false, and it must keep case order for any thread count. The sample project shows image
 * variables drawing their areas from the store through the image key.
 */
#include "TestSupport.h"

#include "coding/CodingOps.h"
#include "coding/CodingWalk.h"

#include "platform/zip/ReaderArchive.h"
#include "store/CaseList.h"
#include "store/Project.h"
#include "store/StoreFixtures.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace tw::coding;

namespace {

// Builds RTF whose text is text, a space, then "coded" inside the marker's bookmark. With "one",
// the coding spans characters 4..9.
QByteArray coded(const QByteArray& text, const QByteArray& marker)
{
    return "{\\rtf1\\ansi\\ansicpg1252 " + text + " {\\*\\bkmkstart " + marker + "\xA6}coded{\\*\\bkmkend " + marker
        + "\xA6} end\\par}";
}

// Three cases; the filter keeps cases 1 and 3; the case list orders them by NAME (Cy before Ann).
twtest::ProjectSpec spec()
{
    // Bea, aged 20, fails AGE>30. Bea's TEXT2 is empty, and Cy's TEXT2 marker names the joint
    // coder Bob+Ann.
    twtest::ProjectSpec s;
    s.fields = "NAME,C,10,0;AGE,N,3,0;TEXT1,BINARY,4,0;TEXT2,BINARY,4,0;";
    s.rows = { { "Zed", 40, coded("one", "A:39814&Ann%AAAAAAAAAAAA"), coded("two", "B:39814&Bob%BBBBBBBBBBBB") },
        { "Bea", 20, coded("three", "A:39814&Ann%CCCCCCCCCCCC"), QVariant() },
        { "Cy", 50, QByteArray("{\\rtf1 no codings here}"), coded("four", "A:39814&Bob+Ann%DDDDDDDDDDDD") } };
    s.wpj = "[OPTIONS]\r\nCase tree=1\r\nGroup=NAME\t\r\n[FILTER]\r\nExpression=AGE>30\r\n";
    return s;
}

// Opens the project read-only, using the default archive password and the caller's temp folder.
tw::store::OpenEnvironment env(const QString& temp)
{
    tw::store::OpenEnvironment e;
    e.tempFolder = temp;
    e.archivePassword = tw::zip::kDefaultArchivePassword;
    e.readOnly = true;
    return e;
}

// Reduces one visitor call to its case, variable and code list. The defaulted == lets lists of
// visits be compared in order.
struct Visit {
    int caseNumber;
    QString variable;
    QStringList codes;
    bool operator==(const Visit&) const = default;
};

} // namespace

// The project of spec(), open.
class CodingWalk : public ::testing::Test {
protected:
    void SetUp() override
    {
        fx = twtest::makeProject(spec());
        ASSERT_TRUE(fx);
        ASSERT_TRUE(p.OpenTheFile(fx->wpj, env(temp.path())).ok);
    }
    // fx is declared before p, so p is destroyed first and the fixture files outlive the open
    // project.
    decltype(twtest::makeProject(spec())) fx;
    QTemporaryDir temp;
    tw::store::Project p;
};

TEST_F(CodingWalk, VisitsTheFilteredCasesInCaseListOrderWithTheVisibleCodings)
{
    tw::store::CaseList list(p);
    const tw::store::CaseListResult cases = list.LoadRecordList(0);
    ASSERT_TRUE(cases.ok) << cases.message.toStdString();
    // The case list holds only the filtered cases, ordered by NAME.
    ASSERT_EQ(cases.cases, (std::vector<int> { 3, 1 }));

    // Case 3's TEXT1 has no codings but is still visited, with an empty list. Restricted rights
    // with coder "ann" drop Bob's coding in case 1 TEXT2 but keep the joint Bob+Ann one. Naming
    // "text2" still selects TEXT2.
    struct Case {
        const char* what;
        QString rights, coder;
        QStringList variables;
        QList<Visit> expected;
    } table[] = {
        { "every coder, every document", "11111111111111111111", "", {},
            { { 3, "TEXT1", {} }, { 3, "TEXT2", { "A" } }, { 1, "TEXT1", { "A" } }, { 1, "TEXT2", { "B" } } } },
        { "own codings only", "11111110111111111111", "ann", {},
            { { 3, "TEXT1", {} }, { 3, "TEXT2", { "A" } }, { 1, "TEXT1", { "A" } }, { 1, "TEXT2", {} } } },
        { "one variable, any letter case", "11111111111111111111", "", { "text2" },
            { { 3, "TEXT2", { "A" } }, { 1, "TEXT2", { "B" } } } },
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.what);
        CodingWalkOptions options;
        options.access = { c.rights, c.coder };
        options.variables = c.variables;
        QList<Visit> seen;
        tw::NullProgress progress;
        const tw::Result<CodingWalkSummary> r
            = walkCodings(p, cases.cases, options, progress, [&](const WalkedDocument& d) {
                  Visit v { d.caseNumber, d.variable, {} };
                  for (const Coding& coding : d.codings.codings)
                      v.codes << coding.info.code;
                  seen << v;
                  return true;
              });
        ASSERT_TRUE(r) << r.message().toStdString();
        EXPECT_EQ(seen, c.expected);
        // cases counts cases visited, two here, not documents.
        EXPECT_EQ(r->cases, 2);
        EXPECT_FALSE(r->stopped);
        EXPECT_TRUE(r->damaged.isEmpty());
    }
}

TEST_F(CodingWalk, CodingsCarryTheirTextAndRangeAndAnUnknownVariableIsRefused)
{
    const WalkedDocument d
        = codingsOfDocument(p, 1, p.table()->fieldIndex(u"TEXT1"), { { "11111111111111111111", "" } });
    ASSERT_EQ(d.codings.codings.size(), 1);
    const Coding& c = d.codings.codings.first();
    EXPECT_EQ(c.text, "coded");
    EXPECT_EQ(c.start, 4);
    EXPECT_EQ(c.end, 9);
    EXPECT_EQ(c.info.coder, "Ann");
    EXPECT_EQ(c.info.dayNumber, 39814);

    CodingWalkOptions options;
    options.variables = { "NAME" };
    tw::NullProgress progress;
    // A variable that is not a document fails the whole walk with this message.
    const tw::Result<CodingWalkSummary> r = walkCodings(p, { 1, 2 }, options, progress, {});
    ASSERT_FALSE(r);
    EXPECT_EQ(r.message(), "Unknown document variable: NAME");
}

TEST_F(CodingWalk, ProgressCancelAndVisitorStopTheWalk)
{
    CodingWalkOptions options;
    options.access = { "11111111111111111111", "" };

    // Cancelled while visiting the first case: no further case is read.
    tw::CancelFlagProgress cancel;
    // The cancel flag is set on the first visit, but case 1's second document is still visited
    // before the walk stops. total() shows that progress was set up for all three cases.
    int visited = 0;
    tw::Result<CodingWalkSummary> r = walkCodings(p, { 1, 2, 3 }, options, cancel, [&](const WalkedDocument&) {
        ++visited;
        cancel.cancel();
        return true;
    });
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->stopped);
    EXPECT_EQ(visited, 2); // the two documents of case 1
    EXPECT_EQ(cancel.total(), 3);

    tw::NullProgress progress;
    visited = 0;
    // ++visited reaches 3 on the third call and returns false, which ends the walk early with
    // stopped set.
    r = walkCodings(p, { 1, 2, 3 }, options, progress, [&](const WalkedDocument&) { return ++visited < 3; });
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->stopped);
    EXPECT_EQ(visited, 3);
}

TEST_F(CodingWalk, ALongCaseListIsVisitedInItsOrderWhateverTheThreads)
{
    // Enough cases for many batches, in an order that is not the table's.
    std::vector<int> cases;
    // (i*7)%3 cycles through 0, 1, 2, so the cases run 1, 2, 3, 1, ... For example, i=1 gives
    // 7%3=1, which is case 2.
    for (int i = 0; i < 1000; ++i)
        cases.push_back(1 + (i * 7) % 3);
    // Each visit as "case variable codes".
    const QStringList ofCase[]
        = { {}, { "1 TEXT1 A", "1 TEXT2 B" }, { "2 TEXT1 A", "2 TEXT2 " }, { "3 TEXT1 ", "3 TEXT2 A" } };
    QStringList expected;
    for (const int c : cases)
        expected << ofCase[c];
    // Each thread count must produce the same sequence, so reading in parallel cannot reorder the
    // visits.
    for (const int threads : { 1, 2, 3 }) {
        SCOPED_TRACE(threads);
        CodingWalkOptions options;
        options.access = { "11111111111111111111", "" };
        options.threads = threads;
        QStringList seen;
        tw::NullProgress progress;
        const tw::Result<CodingWalkSummary> r = walkCodings(p, cases, options, progress, [&](const WalkedDocument& d) {
            QStringList codes;
            for (const Coding& coding : d.codings.codings)
                codes << coding.info.code;
            seen << QStringLiteral("%1 %2 %3").arg(d.caseNumber).arg(d.variable, codes.join(u','));
            return true;
        });
        ASSERT_TRUE(r);
        EXPECT_EQ(r->cases, 1000);
        EXPECT_EQ(seen, expected);
    }
}

TEST(CodingWalkOnTheSample, ImageCodingsComeFromTheStoreThroughTheImageKey)
{
    QTemporaryDir dir, temp;
    twtest::copySample(dir.path());
    tw::store::Project p;
    ASSERT_TRUE(p.OpenTheFile(dir.filePath("Sample.wpj"), env(temp.path())).ok);
    std::vector<int> all;
    for (int i = 1; i <= p.table()->recordCount(); ++i)
        all.push_back(i);
    CodingWalkOptions options;
    options.access = { "11111111111111111111", "" };
    // Only image variables are walked. Every document and coding must be flagged as an image, each
    // area must have left below right, and the picture width must be known.
    options.variables = p.imageVariables();
    ASSERT_FALSE(options.variables.isEmpty());
    int areas = 0;
    tw::NullProgress progress;
    const tw::Result<CodingWalkSummary> r = walkCodings(p, all, options, progress, [&](const WalkedDocument& d) {
        EXPECT_TRUE(d.image);
        for (const Coding& c : d.codings.codings) {
            EXPECT_TRUE(c.image);
            EXPECT_LT(c.left, c.right);
            EXPECT_GT(d.codings.imageWidth, 0);
            ++areas;
        }
        return true;
    });
    ASSERT_TRUE(r) << r.message().toStdString();
    EXPECT_EQ(areas, 9); // three coded areas on each of three photos
    EXPECT_EQ(r->codings, 9);
}
