/*
 * Exercises RunTextSearch on the retrieval fixture opened read-only, along with the sentence
 * cutter and the saved-query text format. open() loads the project and its case list, and search()
 * fills in the document variable and access rights before each call, so a test sets only the
 * options it checks. Results are compared by hit keys (tab-separated case, variable, paragraph,
 * and for sentences offset and length), by cell texts such as the bolded match in the Text column,
 * and by the caption. Further tests vary the unit, workers, cancellation, streaming, caching and
 * access, and expect the same rows or a predictable subset.
 */
#include "retrieval/TextSearch.h"
#include "retrieval/DocumentCache.h"

#include "RetrievalFixture.h"
#include "retrieval/Thesaurus.h"
#include "store/CaseList.h"
#include "store/Project.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tw::retrieval;

namespace {

// The marker name of the fixture's coded segment; a coded-segment key ends with it.
const QByteArray kMarker = twtest::kRetrievalMarker;

// Keeps everything a search needs alive together. list is declared after project, so it is
// destroyed first, since it is built from that project.
struct Opened {
    std::unique_ptr<twtest::FixtureProject> files;
    QTemporaryDir temp;
    tw::store::Project project;
    std::unique_ptr<tw::store::CaseList> list;
    std::vector<int> cases;
};

// Opens the fixture read-only with its own temp folder, calling finishOpen after a successful
// OpenTheFile and before the case list is built. Returns null when the fixture or the open fails,
// and callers turn that into an ASSERT failure.
std::unique_ptr<Opened> open()
{
    auto o = std::make_unique<Opened>();
    o->files = twtest::makeProject(twtest::retrievalSpec());
    if (!o->files)
        return nullptr;
    tw::store::OpenEnvironment env;
    env.tempFolder = o->temp.path();
    env.readOnly = true;
    const tw::store::OpenResult r = o->project.OpenTheFile(o->files->dbf, env);
    EXPECT_TRUE(r.ok) << r.message.toStdString();
    if (!r.ok)
        return nullptr;
    o->project.finishOpen();
    o->list = std::make_unique<tw::store::CaseList>(o->project);
    o->cases = o->list->LoadRecordList(0).cases;
    return o;
}

// opt is taken by value, so the defaults and rights filled in here never reach the caller's copy.
// A refused search records a test failure and returns an empty result.
TextSearchResult search(Opened& o, TextSearchOptions opt, tw::Progress* progress = nullptr)
{
    if (opt.documentVariables.isEmpty())
        opt.documentVariables = { "TEXT1" };
    opt.access.rights = o.project.rights();
    tw::NullProgress none;
    auto r = RunTextSearch(o.project, *o.list, o.cases, nullptr, opt, progress ? *progress : none);
    EXPECT_TRUE(r.isOk()) << r.message().toStdString();
    return r ? *r : TextSearchResult();
}

QStringList keys(const TextSearchResult& r)
{
    QStringList k;
    for (const TextHit& h : r.hits)
        k.append(h.key);
    return k;
}

} // namespace

TEST(TextSearch, ParagraphsSatisfyingTheDefaultQueryAreListedInCaseAndDocumentOrder)
{
    auto o = open();
    ASSERT_TRUE(o);
    // Default options search paragraphs of TEXT1. The columns list has six entries and no key.
    // Cell 4 is the hit count and cell 5 the paragraph, with the match upper-cased between <B>
    // tags.
    TextSearchResult r = search(*o, {});
    EXPECT_EQ(keys(r), QStringList({ "1\tTEXT1\t3", "2\tTEXT1\t1", "2\tTEXT1\t2", "3\tTEXT1\t1" }));
    EXPECT_EQ(r.columns, QStringList({ "Case #", "Case", "Variable", "Paragraph", "Nb hits", "Text" }));
    ASSERT_EQ(r.hits.size(), 4u);
    EXPECT_EQ(r.hits[0].cells.at(0), "1");
    EXPECT_EQ(r.hits[0].cells.at(4), "1");
    EXPECT_EQ(r.hits[0].cells.at(5), "The <B>CONFLICT</B> grows. Then peace came.");
    EXPECT_EQ(r.caption, "Text Retrieval - 4 Hits");
}

TEST(TextSearch, WithoutKeptHitsEachHitGoesToTheCallerInOrderAndIsCounted)
{
    auto o = open();
    ASSERT_TRUE(o);
    // For each unit the options first run with hits kept, then with keepHits false and a callback.
    // The streamed hits must match the kept ones key for key and cell for cell, while hitCount
    // still counts them.
    for (const SearchUnit unit : { SearchUnit::Documents, SearchUnit::Paragraphs, SearchUnit::Sentences }) {
        TextSearchOptions opt;
        opt.unit = unit;
        opt.expression = "power OR conflict OR war";
        opt.threads = 2;
        const TextSearchResult kept = search(*o, opt);
        ASSERT_FALSE(kept.hits.empty());
        opt.keepHits = false;
        // These two are set again because search() filled them only in its own copy.
        opt.access.rights = o->project.rights();
        opt.documentVariables = { "TEXT1" };
        QStringList streamedKeys;
        QList<QStringList> streamedCells;
        tw::NullProgress none;
        auto r = RunTextSearch(o->project, *o->list, o->cases, nullptr, opt, none, [&](const TextHit& h) {
            streamedKeys.append(h.key);
            streamedCells.append(h.cells);
        });
        ASSERT_TRUE(r.isOk());
        EXPECT_TRUE(r->hits.empty());
        EXPECT_EQ(r->hitCount, int(kept.hits.size()));
        EXPECT_EQ(kept.hitCount, int(kept.hits.size()));
        EXPECT_EQ(r->caption, kept.caption);
        EXPECT_EQ(streamedKeys, keys(kept));
        // Bounded by both sizes, so a count mismatch (already reported by the key comparison) does
        // not index past the end.
        for (size_t i = 0; i < kept.hits.size() && i < size_t(streamedCells.size()); ++i)
            EXPECT_EQ(streamedCells.at(qsizetype(i)), kept.hits[i].cells);
    }
}

TEST(TextSearch, ALeadingNotRetrievesTheParagraphsWithoutTheWordInDocumentsThatMentionIt)
{
    auto o = open();
    ASSERT_TRUE(o);
    TextSearchOptions opt;
    opt.expression = "NOT war";
    // Only case 1 mentions war; its blank paragraphs are never listed.
    EXPECT_EQ(keys(search(*o, opt)), QStringList({ "1\tTEXT1\t3", "1\tTEXT1\t6" }));
    // In the documents unit NOT war is judged on the whole document, so cases 2, 3 and 4 are hits,
    // shown in three columns.
    opt.unit = SearchUnit::Documents;
    TextSearchResult docs = search(*o, opt);
    EXPECT_EQ(keys(docs), QStringList({ "2", "3", "4" }));
    EXPECT_EQ(docs.columns, QStringList({ "Case #", "Case", "Nb hits" }));
}

TEST(TextSearch, AWordSplitByMarkupInTheSourceIsStillFound)
{
    auto o = open();
    ASSERT_TRUE(o);
    TextSearchOptions opt;
    opt.expression = "power";
    const TextSearchResult r = search(*o, opt);
    // The case 3 paragraph counts as a hit even though its stored text breaks the word with
    // markup.
    EXPECT_TRUE(keys(r).contains("3\tTEXT1\t1")) << keys(r).join(" | ").toStdString();
}

TEST(TextSearch, SentencesAreNumberedAcrossTheSearchAndKeyedByOffsetAndLength)
{
    auto o = open();
    ASSERT_TRUE(o);
    TextSearchOptions opt;
    opt.unit = SearchUnit::Sentences;
    const TextSearchResult r = search(*o, opt);
    // Sentence numbers in cell 3 run across all searched sentences: the hits are sentences 3, 7, 8
    // and 9. The first key is paragraph 3 of case 1, offset 0, length 19, which is "The conflict
    // grows." with 3+1+8+1+6 characters.
    ASSERT_EQ(r.hits.size(), 4u);
    EXPECT_EQ(r.hits[0].key, "1\tTEXT1\t3\t0\t19");
    EXPECT_EQ(r.hits[0].cells.at(3), "3");
    EXPECT_EQ(r.hits[1].cells.at(3), "7");
    EXPECT_EQ(r.hits[2].cells.at(3), "8");
    EXPECT_EQ(r.hits[2].key, "2\tTEXT1\t2\t0\t23");
    EXPECT_EQ(r.hits[3].cells.at(3), "9");
}

TEST(TextSearch, SentenceCuttingFollowsTheFullStopRules)
{
    // Formats each cut as its start offset, a colon and its text.
    auto texts = [](const QString& p) {
        QStringList out;
        for (const SentenceCut& s : cutSentences(p))
            out.append(QString::number(s.start) + ":" + s.text);
        return out;
    };
    // "Mr." before a capital is not cut, and a full stop before a lower-case word is not cut
    // either.
    EXPECT_EQ(texts("Mr. Smith arrived."), QStringList({ "0:Mr. Smith arrived." }));
    EXPECT_EQ(texts("It rained. then"), QStringList({ "0:It rained. then" }));
    EXPECT_EQ(texts("It rained. Then"), QStringList({ "0:It rained.", "11:Then" }));
    // Spaces between sentences belong to neither sentence. "Go on!" is 6 characters, the two
    // spaces put "Yes." at offset 8, and "Ok" starts at 8+4+1 = 13.
    EXPECT_EQ(texts("Go on!  Yes. Ok"), QStringList({ "0:Go on!", "8:Yes.", "13:Ok" }));
}

TEST(TextSearch, UncodedRetrieveAllListsTheParagraphsNoCodingTouches)
{
    auto o = open();
    ASSERT_TRUE(o);
    TextSearchOptions opt;
    // With retrieveAll and no expression, the paragraphs no coding touches are listed, and with
    // nothing to match each hit count cell is "0".
    opt.retrieveAll = true;
    opt.uncodedOnly = true;
    const TextSearchResult r = search(*o, opt);
    EXPECT_EQ(keys(r),
        QStringList({ "1\tTEXT1\t1", "1\tTEXT1\t2", "1\tTEXT1\t3", "1\tTEXT1\t6", "2\tTEXT1\t2", "3\tTEXT1\t1" }));
    for (const TextHit& h : r.hits)
        EXPECT_EQ(h.cells.at(4), "0");
}

TEST(TextSearch, CodedSegmentsAreUnitsShownWithTheirCode)
{
    auto o = open();
    ASSERT_TRUE(o);
    TextSearchOptions opt;
    opt.unit = SearchUnit::CodedSegments;
    opt.expression = "power";
    const TextSearchResult r = search(*o, opt);
    ASSERT_EQ(r.hits.size(), 1u);
    // The key ends with the marker name instead of a paragraph number. Cell 3 holds the code and
    // cell 5 the segment text alone.
    EXPECT_EQ(r.hits[0].key, "2\tTEXT1\t" + QString::fromLatin1(kMarker));
    EXPECT_EQ(r.hits[0].cells.at(3), "Tax");
    EXPECT_EQ(r.hits[0].cells.at(5), "<B>POWER</B>");
    // A coder who may not see Bob's codings gets nothing.
    opt.access.coder = "Ann";
    opt.documentVariables = { "TEXT1" };
    tw::NullProgress none;
    opt.access.rights = "11111110111111111111";
    // Called directly rather than through search(), which would overwrite these rights with the
    // project's.
    auto hidden = RunTextSearch(o->project, *o->list, o->cases, nullptr, opt, none);
    ASSERT_TRUE(hidden);
    EXPECT_TRUE(hidden->hits.empty());
}

TEST(TextSearch, AnEvaluatorErrorStopsTheSearchKeepingEarlierHits)
{
    auto o = open();
    ASSERT_TRUE(o);
    TextSearchOptions opt;
    // "power OR conflict AND war AND,x": the comma leaves a word the evaluator cannot read,
    // which only the full evaluation meets (paragraph 2 of case 1).
    opt.expression = "power OR conflict AND war,x";
    // A failed evaluation still returns a result rather than a refusal: the earlier hit is kept,
    // the error is set and the caption stays empty.
    const TextSearchResult r = search(*o, opt);
    EXPECT_EQ(keys(r), QStringList({ "1\tTEXT1\t1" }));
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_TRUE(r.caption.isEmpty());
}

TEST(TextSearch, ARefusedQuerySearchesNothing)
{
    auto o = open();
    ASSERT_TRUE(o);
    TextSearchOptions opt;
    opt.documentVariables = { "TEXT1" };
    opt.expression = "(power";
    tw::NullProgress none;
    // A query refused before the search gives a failed result that holds the message and no hits.
    auto r = RunTextSearch(o->project, *o->list, o->cases, nullptr, opt, none);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.message(), "Missing closing parenthesis");
    // retrieveAll does not skip checking the expression, so an unknown thesaurus reference is
    // still refused.
    opt.retrieveAll = true;
    opt.expression = "@NOWHERE";
    r = RunTextSearch(o->project, *o->list, o->cases, nullptr, opt, none);
    ASSERT_FALSE(r);
    EXPECT_EQ(r.message(), "Thesaurus entry NOWHERE not found!");
}

TEST(TextSearch, WorkersGiveTheSameRowsAsOneThread)
{
    auto o = open();
    ASSERT_TRUE(o);
    for (SearchUnit unit :
        { SearchUnit::Documents, SearchUnit::Paragraphs, SearchUnit::Sentences, SearchUnit::CodedSegments }) {
        TextSearchOptions opt;
        opt.unit = unit;
        opt.expression = "power OR conflict OR peace";
        // One worker and three must give the same cells row for row, so the row order may not
        // depend on the number of workers.
        opt.threads = 1;
        const TextSearchResult one = search(*o, opt);
        opt.threads = 3;
        const TextSearchResult three = search(*o, opt);
        ASSERT_EQ(one.hits.size(), three.hits.size());
        for (size_t i = 0; i < one.hits.size(); ++i)
            EXPECT_EQ(one.hits[i].cells, three.hits[i].cells);
    }
}

namespace {
// Asks for cancellation once progress reaches position 1 and still passes the update on, so the
// search sees the flag through the base class.
class CancelAfterFirstCase : public tw::CancelFlagProgress {
public:
    bool update(qint64 position) override
    {
        if (position >= 1)
            cancel();
        return tw::CancelFlagProgress::update(position);
    }
};
} // namespace

TEST(TextSearch, CancellingKeepsTheHitsFoundSoFarAndSaysSoInTheCaption)
{
    auto o = open();
    ASSERT_TRUE(o);
    // With one or two workers, cancelling keeps only the first case's hit and adds the cancelled
    // note to the caption, with "Hit" singular for one.
    for (int threads : { 1, 2 }) {
        TextSearchOptions opt;
        opt.threads = threads;
        CancelAfterFirstCase progress;
        const TextSearchResult r = search(*o, opt, &progress);
        EXPECT_TRUE(r.cancelled);
        EXPECT_EQ(keys(r), QStringList({ "1\tTEXT1\t3" }));
        EXPECT_EQ(r.caption, "Text Retrieval - 1 Hit (search cancelled)");
    }
}

TEST(TextSearch, AddedVariablesFollowTheVisibleColumns)
{
    auto o = open();
    ASSERT_TRUE(o);
    TextSearchOptions opt;
    opt.unit = SearchUnit::Documents;
    // Added variables become extra columns after the shown ones, and each row's value comes from
    // its hit's case.
    opt.addVariables = { "NAME" };
    const TextSearchResult r = search(*o, opt);
    EXPECT_EQ(r.columns.last(), "NAME");
    ASSERT_FALSE(r.hits.empty());
    EXPECT_EQ(r.hits[0].cells.last(), "Bob");
}

TEST(TextSearch, ASecondSearchFromKeptDocumentsGivesTheSameRows)
{
    auto o = open();
    ASSERT_TRUE(o);
    // One cache serves every expression of the loop. The first cached run fills it and the second
    // reads from it, and both must list what the uncached run does.
    tw::retrieval::DocumentCache cache;
    for (const char* e : { "(power OR conflict) AND NOT war", "NOT war", "power" }) {
        TextSearchOptions opt;
        opt.expression = e;
        const TextSearchResult plain = search(*o, opt);
        opt.cache = &cache;
        const TextSearchResult first = search(*o, opt);
        const TextSearchResult again = search(*o, opt);
        EXPECT_EQ(keys(first), keys(plain)) << e;
        EXPECT_EQ(keys(again), keys(plain)) << e;
    }
    EXPECT_GT(cache.usedBytes(), 0);
}

TEST(TextSavedQuery, SevenFieldsComposedPerUnit)
{
    struct Case {
        SearchUnit unit;
        bool selected, wholeWords, caseSensitive;
        QString description, content;
    };
    const QChar s(30);
    // Fields in order: document list, unit number, "T" or "F" for selected codes, code list,
    // expression, whole-words flag then case-sensitive flag, and added variables. For example,
    // CodedSegments with only case sensitivity gives unit "3" and flags "FT".
    const Case cases[] = {
        { SearchUnit::Paragraphs, false, true, false, "Paragraphs containing \"power AND war\"",
            QStringList { "[TEXT1;TEXT2]", "1", "F", "", "power AND war", "TF", "[AGE]" }.join(s) },
        // The codes are kept for Coded Segments only; "Selected:" is kept whatever the unit.
        { SearchUnit::CodedSegments, true, false, true, "Coded Segments containing \"power AND war\"",
            QStringList { "[TEXT1;TEXT2]", "3", "T", "[Tax;Power]", "power AND war", "FT", "[AGE]" }.join(s) },
        { SearchUnit::Documents, true, false, false, "Documents containing \"power AND war\"",
            QStringList { "[TEXT1;TEXT2]", "0", "T", "", "power AND war", "FF", "[AGE]" }.join(s) },
    };
    for (const Case& c : cases) {
        TextSearchOptions o;
        o.documentVariables = { "TEXT1", "TEXT2" };
        o.unit = c.unit;
        o.selectedCodes = c.selected;
        o.codes = { "Tax", "Power" };
        o.expression = "power AND war";
        o.wholeWords = c.wholeWords;
        o.caseSensitive = c.caseSensitive;
        o.retrieveAll = true; // not saved
        o.uncodedOnly = true; // not saved
        o.addVariables = { "AGE" };
        EXPECT_EQ(savedTextQueryDescription(o), c.description);
        const QString content = savedTextQueryContent(o);
        EXPECT_EQ(content, c.content);

        // Parsing must return each field the content was built from, with a field count of 7.
        const SavedTextQuery back = parseSavedTextQuery(content);
        EXPECT_EQ(back.fields, 7);
        EXPECT_EQ(back.documents, "[TEXT1;TEXT2]");
        EXPECT_EQ(back.unit, int(c.unit));
        EXPECT_EQ(back.selectedCodes, c.selected);
        EXPECT_EQ(back.codes, c.unit == SearchUnit::CodedSegments ? "[Tax;Power]" : "");
        EXPECT_EQ(back.expression, "power AND war");
        EXPECT_EQ(back.wholeWords, c.wholeWords);
        EXPECT_EQ(back.caseSensitive, c.caseSensitive);
        EXPECT_EQ(back.addVariables, "[AGE]");
    }
}

TEST(TextSavedQuery, ShortOrDamagedContentGivesWhatItHolds)
{
    // The field count reflects what was read, even when a later field stops loading.
    const SavedTextQuery a = parseSavedTextQuery(QStringList { "[TEXT1]", "x2" }.join(QChar(30)));
    EXPECT_EQ(a.fields, 2);
    EXPECT_EQ(a.documents, "[TEXT1]");
    EXPECT_EQ(a.unit, -1); // not a whole number: loading stops there

    const SavedTextQuery b = parseSavedTextQuery(QStringList { "", "2", "T", "", "war", "T" }.join(QChar(30)));
    EXPECT_EQ(b.fields, 6);
    EXPECT_EQ(b.documents, ""); // the list stays as it was
    EXPECT_EQ(b.unit, 2);
    EXPECT_TRUE(b.wholeWords);
    EXPECT_FALSE(b.caseSensitive); // the second option character is missing
}
