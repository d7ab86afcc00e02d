/*
 * Runs a compiled text query over a list of cases, retrieving whole documents, paragraphs,
 * sentences or coded segments, and turns each retrieved unit into a grid row. RunTextSearch
 * compiles the query and maps the document variables to table fields. It then hands each case to a
 * CaseSearcher, which reads, pre-checks, decodes, counts and evaluates each document and returns a
 * CaseOutcome. Each worker thread has its own searcher with its own copy of the query. The caller
 * adds the rows strictly in case-list order, filling the case-level cells and the running sentence
 * number. Workers may run ahead of it by a bounded window, and a shared stop flag ends them on
 * cancel or on an evaluator error.
 */
#include "retrieval/TextSearch.h"

#include "retrieval/DocumentCache.h"

#include "coding/Codebook.h"
#include "coding/MarkerName.h"
#include "platform/dbf/DbfTable.h"
#include "platform/rtf/RtfReader.h"
#include "retrieval/Thesaurus.h"
#include "store/CaseList.h"
#include "store/Project.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <thread>

namespace tw::retrieval {

namespace {

// tr() for the texts of this file, in the context their translations are kept under.
struct Texts {
    // Gives Texts a static tr() whose translation context is TSearchDlg, so these strings are
    // looked up under that context rather than this struct's name.
    Q_DECLARE_TR_FUNCTIONS(TSearchDlg)
};

// One hit as a worker finds it; the case-level cells are added in case-list order.
struct PartialHit {
    int field = 0; // index into the checked document variables
    int paragraph = 0;
    int sentence = 0; // 1-based among the sentences cut in this case
    // Where the shown sentence starts within its paragraph: the cut's start plus any leading
    // characters displayText dropped; length is the shown text's length.
    int offset = 0;
    int length = 0;
    int nbHits = 0;
    // Absolute positions in the decoded document text; they stay -1 unless a unit sets them.
    int start = -1, end = -1;
    QString marker;
    QString code;
    QString text;
    // Cells made on the worker (the case-list order adds the rest): the hidden key, the
    // unit's cell (but for sentences, numbered across cases) and the count of terms found.
    QString key;
    // For sentences this stays empty here; emitCase fills it with the number counted across cases.
    QString unitCell;
    QString nbCell;
};

// Everything a worker learns about one case, handed whole to the caller, which alone turns it into
// rows.
struct CaseOutcome {
    bool hit = false; // Documents: the case is a hit
    int nbHits = 0; // Documents
    std::vector<PartialHit> hits;
    // Counts every sentence cut, including those skipped as too short, coded or not retrieved, so
    // the running numbering across cases follows the cutting itself.
    int sentencesCut = 0;
    QString error; // evaluator error: the walk stops after the hits before it
    QStringList warnings;
};

// True when every character is a space or control character, a line break or an object place; an
// empty unit is blank.
bool isBlankUnit(QStringView s)
{
    for (QChar c : s)
        if (c.unicode() > u' ' && c != tw::rtf::kLineBreak && c != tw::rtf::kObjectChar)
            return false;
    return true;
}

// What one worker needs: read-only shared state and its own copy of the query.
class CaseSearcher {
public:
    // Keeps references to the shared read-only state, which must outlive the searcher, and copies
    // the query so counters and caches belong to this worker.
    CaseSearcher(const tw::dbf::DbfTable& table, const std::vector<int>& fields, const TextSearchOptions& options,
        const TextQuery& query, const std::atomic<bool>& stop)
        : m_table(table)
        , m_fields(fields)
        , m_opt(options)
        , m_query(query)
        , m_stop(stop)
    { }

    // With Documents the whole case is one unit; otherwise each document variable is searched in
    // turn, and the key and count cells are then filled for every hit.
    CaseOutcome run(int recno)
    {
        CaseOutcome out;
        if (m_opt.unit == SearchUnit::Documents) {
            documents(recno, out);
            return out;
        }
        // Stops at the first evaluator error, so hits found after it in later fields are never
        // collected.
        for (size_t f = 0; f < m_fields.size() && out.error.isEmpty(); ++f) {
            if (m_stop.load(std::memory_order_relaxed))
                break;
            document(recno, int(f), out);
        }
        const QString number = QString::number(recno);
        for (PartialHit& h : out.hits) {
            const QString& variable = m_opt.documentVariables.at(h.field);
            switch (m_opt.unit) {
            case SearchUnit::Paragraphs:
                h.unitCell = QString::number(h.paragraph);
                h.key = number + u'\t' + variable + u'\t' + h.unitCell;
                break;
            case SearchUnit::Sentences:
                // The key names the sentence by case, variable, paragraph, offset and length, e.g.
                // "12\tTEXT\t3\t40\t25".
                h.key = QStringLiteral("%1\t%2\t%3\t%4\t%5")
                            .arg(recno)
                            .arg(variable)
                            .arg(h.paragraph)
                            .arg(h.offset)
                            .arg(h.length);
                break;
            case SearchUnit::CodedSegments:
                h.unitCell = h.code;
                // A coded segment is keyed by its marker instead of a unit number.
                h.key = number + u'\t' + variable + u'\t' + h.marker;
                break;
            case SearchUnit::Documents:
                break;
            }
            h.nbCell = QString::number(h.nbHits);
        }
        return out;
    }

private:
    // The stored document, or empty; a read failure becomes a warning.
    // (Read into a buffer this worker keeps, valid until the next read.)
    const QByteArray& stored(int recno, int f, CaseOutcome& out)
    {
        tw::dbf::Error err;
        // Reads into the reused m_stored buffer, so the returned reference is overwritten by the
        // next read.
        m_table.memoInto(recno, m_fields[size_t(f)], &m_stored, &err);
        if (err.code != 0) {
            out.warnings.append(
                Texts::tr("Case %1, %2: %3").arg(recno).arg(m_opt.documentVariables.at(f), err.message));
            // A failed read leaves an empty buffer, which callers treat as an empty document and
            // skip.
            m_stored.resize(0);
        }
        return m_stored;
    }

    // The decoded document when it passes the pre-check; null when it is skipped. The raw
    // test is the fast path; a document it rejects is confirmed on its decoded text, since
    // markup can split a word in the source.
    std::shared_ptr<const CachedDocument> passing(int recno, int f, CaseOutcome& out, bool codedSegments)
    {
        // A new document (it may even sit where the last one was freed).
        m_indexedOf = nullptr;
        const int field = m_fields[size_t(f)];
        // The raw field value goes to the cache with the record and field to look up the decoded
        // document.
        const QByteArrayView pointer = m_table.rawField(recno, field);
        std::shared_ptr<const CachedDocument> doc = m_opt.cache ? m_opt.cache->find(recno, field, pointer) : nullptr;
        if (doc) {
            // Codings are built from bookmarks, so a coded-segment search can skip a cached
            // document with none.
            if (codedSegments && doc->bookmarks.isEmpty())
                return nullptr;
            // The decoded text is already at hand, so it is tested first; the stored RTF is read
            // only when it fails.
            if (decodedPasses(*doc))
                return doc;
            // Only the stored text can tell now (a piece may stand in its markup).
            const QByteArray& bytes = stored(recno, f, out);
            return m_query.PreCheckRaw(bytes) ? doc : nullptr;
        }
        const QByteArray& bytes = stored(recno, f, out);
        if (bytes.isEmpty())
            return nullptr;
        // Skips decoding when the raw bytes cannot hold codings.
        if (codedSegments && !tw::coding::mayHoldCodings(bytes))
            return nullptr;
        // The raw test runs before decoding; when it passes, the decoded test is not needed.
        const bool rawPass = m_query.PreCheckRaw(bytes);
        tw::rtf::ReadResult r = tw::rtf::readRtfText(bytes);
        if (!r.ok()) {
            out.warnings.append(Texts::tr("Case %1, %2: %3").arg(recno).arg(m_opt.documentVariables.at(f), r.error));
            return nullptr;
        }
        // The decoded document is cached even when it then fails the pre-check, so a later search
        // reuses it.
        doc = m_opt.cache ? m_opt.cache->insert(recno, field, pointer, std::move(r.document))
                          : makeCachedDocument(std::move(r.document));
        if (rawPass)
            return doc;
        return decodedPasses(*doc) ? doc : nullptr;
    }

    // The document's text as the terms are compared with it (upper-cased unless the search
    // is case sensitive, as the decoded document keeps it); null when upper-casing would
    // change the length (each unit is then upper-cased alone).
    const QString* prepared(const CachedDocument& doc)
    {
        if (m_query.caseSensitive())
            return &doc.text;
        // An empty text returns its upper form even when that is null, which reads as empty.
        if (!doc.upper.isNull() || doc.text.isEmpty())
            return &doc.upper;
        return nullptr;
    }

    // Uses the prepared form when there is one, so the text is not upper-cased again for the test.
    bool decodedPasses(const CachedDocument& doc)
    {
        if (const QString* p = prepared(doc))
            return m_query.PreCheckPrepared(*p);
        return m_query.PreCheckDecoded(doc.text);
    }

    // Where each term occurs in the prepared document, so that its many units are counted
    // without searching each one again.
    void indexDocument(const CachedDocument& doc)
    {
        // Cleared first so that a document that cannot be indexed leaves no index of an earlier
        // one behind.
        m_indexedOf = nullptr;
        const QString* p = prepared(doc);
        // Retrieve-all keeps no terms, and without a prepared form positions would not line up, so
        // units are then counted one by one.
        if (!p || m_opt.retrieveAll)
            return;
        m_query.IndexDocument(*p);
        // Remembers which document the positions belong to; count uses them only for this one, and
        // passing clears it for each new document.
        m_indexedOf = &doc;
    }

    // Counts the terms of a unit at [start, start + length) of a document.
    int count(const CachedDocument& doc, qsizetype start, qsizetype length)
    {
        // Three paths: the positions of an indexed document, a slice of the upper-cased text, or
        // CountTerms on the raw slice (case sensitive, or no length-preserving upper form).
        if (m_indexedOf == &doc)
            return m_query.CountIndexedUnit(*prepared(doc), start, length);
        if (const QString* p = prepared(doc); p && !m_query.caseSensitive())
            return m_query.CountPreparedTerms(QStringView(*p).mid(start, length));
        return m_query.CountTerms(QStringView(doc.text).mid(start, length));
    }

    // Counters are reset once, so every field's counts add up into a single unit and the
    // expression is evaluated once per case.
    void documents(int recno, CaseOutcome& out)
    {
        m_query.resetCounters();
        int total = 0;
        if (!m_opt.retrieveAll) {
            for (size_t f = 0; f < m_fields.size(); ++f) {
                std::shared_ptr<const CachedDocument> doc = passing(recno, int(f), out, false);
                if (doc && !doc->text.isEmpty())
                    total += count(*doc, 0, doc->text.size());
            }
            tw::Result<bool> v = m_query.EvaluateUnit();
            if (!v) {
                out.error = v.message();
                return;
            }
            // The count is the sum over fields of the terms found, e.g. fields finding 1 and 2
            // terms give 3.
            out.hit = *v;
        } else {
            // Retrieve-all makes every case a hit with a count of 0.
            out.hit = true;
        }
        out.nbHits = total;
    }

    // Evaluates one unit; false when it is not retrieved or an error stopped the walk.
    bool evaluate(const CachedDocument& doc, qsizetype start, qsizetype length, int* nb, CaseOutcome& out)
    {
        m_query.resetCounters();
        *nb = 0;
        // Retrieve-all retrieves every unit with a count of 0, without counting or evaluating.
        if (m_opt.retrieveAll)
            return true;
        *nb = count(doc, start, length);
        tw::Result<bool> v = m_query.EvaluateUnit();
        if (!v) {
            out.error = v.message();
            return false;
        }
        return *v;
    }

    void document(int recno, int f, CaseOutcome& out)
    {
        // A coded-segment search asks for the early skip of documents that cannot hold codings.
        std::shared_ptr<const CachedDocument> doc = passing(recno, f, out, m_opt.unit == SearchUnit::CodedSegments);
        if (!doc)
            return;
        indexDocument(*doc);
        // The uncoded-only option applies to paragraphs and sentences only.
        const bool uncoded
            = m_opt.uncodedOnly && (m_opt.unit == SearchUnit::Paragraphs || m_opt.unit == SearchUnit::Sentences);
        tw::coding::DocumentCodings codings;
        // Codings are built only when needed; otherwise the list stays empty and isCoded is always
        // false.
        if (uncoded || m_opt.unit == SearchUnit::CodedSegments) {
            QList<tw::coding::BookmarkSpan> spans;
            for (const tw::rtf::Bookmark& b : doc->bookmarks)
                spans.append({ b.name, int(b.start), int(b.end), doc->text.mid(b.start, b.end - b.start) });
            codings = tw::coding::codingsFromBookmarks(spans, m_opt.access);
        }
        // Whether the character range [a, b) overlaps any coding of this document.
        auto isCoded = [&](int a, int b) {
            for (const tw::coding::Coding& c : codings.codings)
                if (overlapsCoded(a, b, c.start, c.end))
                    return true;
            return false;
        };

        if (m_opt.unit == SearchUnit::CodedSegments) {
            for (const tw::coding::Coding& c : codings.codings) {
                if (m_stop.load(std::memory_order_relaxed))
                    return;
                // Only markers holding a colon are searched.
                if (!c.marker.contains(u':'))
                    continue;
                if (m_opt.selectedCodes && !m_opt.codes.contains(c.info.code))
                    continue;
                int nb = 0;
                // A unit that is not retrieved is skipped; an evaluator error ends this document,
                // and run then stops the case.
                if (!evaluate(*doc, c.start, c.end - c.start, &nb, out)) {
                    if (!out.error.isEmpty())
                        return;
                    continue;
                }
                // A retrieved segment whose shown text is empty is not listed.
                const QString shown = displayText(c.text);
                if (shown.isEmpty())
                    continue;
                PartialHit h;
                h.field = f;
                h.marker = c.marker;
                h.code = c.info.code;
                h.nbHits = nb;
                h.start = c.start;
                h.end = c.end;
                h.text = m_opt.retrieveAll ? shown : m_query.HighlightTerms(shown);
                out.hits.push_back(std::move(h));
            }
            return;
        }

        const QString& text = doc->text;
        for (qsizetype p = 0; p < doc->paragraphs.size(); ++p) {
            // The stop flag is checked on paragraphs 0, 64, 128 and so on, to keep the atomic load
            // off every paragraph.
            if ((p & 63) == 0 && m_stop.load(std::memory_order_relaxed))
                return;
            const tw::rtf::Paragraph& para = doc->paragraphs.at(p);
            const QStringView paraText = QStringView(text).mid(para.start, para.length);
            if (m_opt.unit == SearchUnit::Paragraphs) {
                if (uncoded && isCoded(int(para.start), int(para.start + para.length)))
                    continue;
                int nb = 0;
                if (isBlankUnit(paraText)) {
                    // Never listed, and no term can be found in it: only an evaluation
                    // error (the same for every unit with no term found) matters.
                    if (!m_opt.retrieveAll) {
                        m_query.resetCounters();
                        if (tw::Result<bool> v = m_query.EvaluateUnit(); !v) {
                            out.error = v.message();
                            return;
                        }
                    }
                    continue;
                }
                if (!evaluate(*doc, para.start, para.length, &nb, out)) {
                    if (!out.error.isEmpty())
                        return;
                    continue;
                }
                const QString shown = displayText(paraText);
                if (shown.isEmpty())
                    continue;
                PartialHit h;
                h.field = f;
                h.paragraph = int(p + 1);
                h.nbHits = nb;
                h.start = int(para.start);
                h.end = int(para.start + para.length);
                h.text = m_opt.retrieveAll ? shown : m_query.HighlightTerms(shown);
                out.hits.push_back(std::move(h));
                continue;
            }
            // Sentences.
            for (const SentenceCut& s : cutSentences(paraText.toString())) {
                // The number is taken before any filtering, so skipped sentences still use up a
                // number.
                const int number = ++out.sentencesCut;
                const QString shownPlain = displayText(s.text);
                // Shown sentences of two characters or fewer are never listed, e.g. "A.".
                if (shownPlain.size() <= 2)
                    continue;
                // The number of leading characters displayText dropped, e.g. 2 for "  Hi there."
                // shown as "Hi there."; the max below keeps a not-found -1 from shifting the
                // offset.
                const int lead = int(s.text.indexOf(shownPlain.at(0)));
                // The coded test and the counting cover the whole raw sentence, not just its shown
                // text.
                const int a = int(para.start) + s.start;
                if (uncoded && isCoded(a, a + int(s.text.size())))
                    continue;
                int nb = 0;
                if (!evaluate(*doc, para.start + s.start, s.text.size(), &nb, out)) {
                    if (!out.error.isEmpty())
                        return;
                    continue;
                }
                PartialHit h;
                h.field = f;
                h.paragraph = int(p + 1);
                h.sentence = number;
                h.offset = s.start + std::max(lead, 0);
                h.length = int(shownPlain.size());
                h.nbHits = nb;
                // Start and end cover the shown text, so the highlighted row and the stored range
                // match.
                h.start = int(para.start) + h.offset;
                h.end = h.start + h.length;
                h.text = m_opt.retrieveAll ? shownPlain : m_query.HighlightTerms(shownPlain);
                out.hits.push_back(std::move(h));
            }
        }
    }

    const tw::dbf::DbfTable& m_table;
    const std::vector<int>& m_fields;
    const TextSearchOptions& m_opt;
    TextQuery m_query;
    const std::atomic<bool>& m_stop;

    QByteArray m_stored; // the stored document last read
    // The current document prepared for comparison.
    const CachedDocument* m_indexedOf = nullptr; // the document the query has indexed
};

} // namespace

// The unit's label, also the start of a saved query's description.
QString searchUnitText(SearchUnit unit)
{
    switch (unit) {
    case SearchUnit::Documents:
        return Texts::tr("Documents");
    case SearchUnit::Paragraphs:
        return Texts::tr("Paragraphs");
    case SearchUnit::Sentences:
        return Texts::tr("Sentence");
    case SearchUnit::CodedSegments:
        return Texts::tr("Coded Segments");
    }
    return {};
}

// Documents rows have three cells and other units six, then the added variables; emitCase builds
// cells in this same order.
QStringList hitGridColumns(SearchUnit unit, const QStringList& addVariables)
{
    QStringList c { Texts::tr("Case #"), Texts::tr("Case") };
    switch (unit) {
    case SearchUnit::Documents:
        c << Texts::tr("Nb hits");
        break;
    case SearchUnit::Paragraphs:
        c << Texts::tr("Variable") << Texts::tr("Paragraph") << Texts::tr("Nb hits") << Texts::tr("Text");
        break;
    case SearchUnit::Sentences:
        c << Texts::tr("Variable") << Texts::tr("Sentence") << Texts::tr("Nb hits") << Texts::tr("Text");
        break;
    case SearchUnit::CodedSegments:
        c << Texts::tr("Variable") << Texts::tr("Segment") << Texts::tr("Nb hits") << Texts::tr("Text");
        break;
    }
    return c + addVariables;
}

// Uses the singular for 0 or 1 hits, e.g. "Text Retrieval - 0 Hit".
QString searchCaption(int hits)
{
    return Texts::tr("Text Retrieval - ") + QString::number(hits)
        + (hits <= 1 ? Texts::tr(" Hit") : Texts::tr(" Hits"));
}

QString cancelledCaption(int hits)
{
    return searchCaption(hits) + Texts::tr(" (search cancelled)");
}

tw::Result<TextQuery> compileSearch(const TextSearchOptions& o, const Thesaurus* thesaurus)
{
    return TextQuery::CompileQuery(o.expression, o.caseSensitive, o.wholeWords, o.language, thesaurus, o.retrieveAll);
}

// A sentence ends at '.', '!' or '?' at index 3 or later when that mark ends the text, is followed
// by a line break, or is followed by a space and the next letter is upper case and not the last
// character. E.g. "It is. Then." gives {0, "It is."} and {7, "Then."}. Spaces around each cut are
// trimmed but still counted in the start positions.
std::vector<SentenceCut> cutSentences(const QString& paragraph)
{
    std::vector<SentenceCut> out;
    QString rem = paragraph;
    int remPos = 0;
    while (!rem.isEmpty()) {
        const qsizetype len = rem.size();
        qsizetype cut = len; // characters in the sentence
        // Starting at 3 means the first three characters of a sentence never end it.
        for (qsizetype i = 3; i < len; ++i) {
            const QChar c = rem.at(i);
            if (c != u'.' && c != u'!' && c != u'?')
                continue;
            if (i == len - 1) {
                cut = i + 1;
                break;
            }
            const QChar next = rem.at(i + 1);
            if (next == u'\r' || next == u'\n') {
                cut = i + 1;
                break;
            }
            if (next == u' ') {
                qsizetype j = i + 1;
                while (j < len && !rem.at(j).isLetter())
                    ++j;
                // A lower-case next letter keeps the sentence going, e.g. "e.g. the"; when no
                // letter follows, there is no cut.
                if (j < len - 1 && rem.at(j) == rem.at(j).toUpper()) {
                    cut = i + 1;
                    break;
                }
            }
        }
        out.push_back({ remPos, rem.left(cut) });
        QString rest = rem.mid(cut);
        qsizetype lead = 0;
        while (lead < rest.size() && rest.at(lead) == u' ')
            ++lead;
        qsizetype tail = rest.size();
        while (tail > lead && rest.at(tail - 1) == u' ')
            --tail;
        remPos += int(cut + lead);
        rem = rest.mid(lead, tail - lead);
    }
    return out;
}

// True when a or b lies strictly inside (c, d), or [c, d] lies within [a, b]. E.g. a=10, b=20
// overlaps c=15, d=30, but not c=20, d=30: ranges that only touch do not overlap.
bool overlapsCoded(int a, int b, int c, int d)
{
    return (c < a && a < d) || (c < b && b < d) || (c >= a && d <= b);
}

// Compile errors and an unknown document variable are returned before any case is read.
tw::Result<TextSearchResult> RunTextSearch(tw::store::Project& project, tw::store::CaseList& caseList,
    const std::vector<int>& cases, const Thesaurus* thesaurus, const TextSearchOptions& options, tw::Progress& progress,
    const std::function<void(const TextHit&)>& onHit)
{
    tw::Result<TextQuery> compiled = compileSearch(options, thesaurus);
    if (!compiled)
        return compiled.status();
    const tw::dbf::DbfTable* table = project.table();
    if (!table)
        return tw::Status::error(Texts::tr("No project is open."));

    TextSearchResult result;
    result.unit = options.unit;
    result.columns = hitGridColumns(options.unit, options.addVariables);

    std::vector<int> fields;
    for (const QString& v : options.documentVariables) {
        const int f = table->fieldIndex(v);
        if (f < 0)
            return tw::Status::error(Texts::tr("Unknown document variable: ") + v);
        fields.push_back(f);
    }
    std::vector<int> addFields;
    for (const QString& v : options.addVariables)
        addFields.push_back(table->fieldIndex(v));

    const int total = int(cases.size());
    progress.start(Texts::tr("Text Retrieval"), total);
    std::atomic<bool> stop { false };

    // Sentences cut in the cases already emitted; this is why rows are added only on the caller,
    // in order.
    int runningSentence = 0;
    // hitCount counts every hit; with keepHits, onHit sees the stored copy, otherwise the
    // temporary.
    auto addHit = [&](TextHit&& h) {
        ++result.hitCount;
        if (options.keepHits) {
            result.hits.push_back(std::move(h));
            if (onHit)
                onHit(result.hits.back());
        } else if (onHit) {
            onHit(h);
        }
    };
    // Returns false after an evaluator error, once the hits found before it have been added.
    auto emitCase = [&](int recno, CaseOutcome& o) {
        result.warnings += o.warnings;
        QString desc;
        QString number; // the case number's cell, shared by the case's hits
        QStringList added;
        bool caseCellsMade = false;
        // The description and added-variable values are looked up only for cases that produce a
        // row.
        auto caseCells = [&] {
            if (caseCellsMade)
                return;
            caseCellsMade = true;
            desc = caseList.GetDesc(recno);
            number = QString::number(recno);
            for (size_t i = 0; i < addFields.size(); ++i) {
                const int f = addFields[i];
                added.append(f < 0 ? QString()
                                   : project.dictionary().FormatValue(
                                       options.addVariables.at(qsizetype(i)), table->text(recno, f)));
            }
        };
        if (options.unit == SearchUnit::Documents) {
            // A case with an evaluator error adds no Documents row.
            if (o.error.isEmpty() && o.hit) {
                caseCells();
                TextHit h;
                h.caseNumber = recno;
                h.key = QString::number(recno);
                h.cells = QStringList { QString::number(recno), desc, QString::number(o.nbHits) } + added;
                addHit(std::move(h));
            }
        }
        for (PartialHit& p : o.hits) {
            caseCells();
            TextHit h;
            h.caseNumber = recno;
            h.variable = options.documentVariables.at(p.field);
            h.paragraph = p.paragraph;
            h.offset = p.offset;
            h.length = p.length;
            h.marker = p.marker;
            h.start = p.start;
            h.end = p.end;
            h.key = std::move(p.key);
            if (options.unit == SearchUnit::Sentences)
                p.unitCell = QString::number(runningSentence + p.sentence);
            h.cells = QStringList { number, desc, h.variable, std::move(p.unitCell), std::move(p.nbCell),
                std::move(p.text) };
            if (!added.isEmpty())
                h.cells += added;
            addHit(std::move(h));
        }
        runningSentence += o.sentencesCut;
        ++result.casesVisited;
        if (!o.error.isEmpty()) {
            result.error = o.error;
            return false;
        }
        return true;
    };

    // Zero or less means the hardware thread count, clamped to between 1 and 4.
    int threads = options.threads;
    if (threads <= 0)
        threads = std::clamp(int(std::thread::hardware_concurrency()), 1, 4);
    // Retrieve-all over documents reads nothing; one thread is plenty.
    if (options.unit == SearchUnit::Documents && options.retrieveAll)
        threads = 1;
    // Never more threads than cases, and at least one when there are no cases.
    threads = std::min(threads, std::max(total, 1));

    bool cancelled = false;
    if (threads <= 1) {
        CaseSearcher searcher(*table, fields, options, *compiled, stop);
        for (int i = 0; i < total; ++i) {
            CaseOutcome o = searcher.run(cases[size_t(i)]);
            if (!emitCase(cases[size_t(i)], o))
                break;
            if (!progress.update(i + 1)) {
                cancelled = true;
                break;
            }
        }
    } else {
        // Workers take cases in order and may run ahead of the caller by a bounded window;
        // the caller adds the rows in case-list order.
        constexpr int kWindow = 256;
        std::mutex mu;
        std::condition_variable ready, room;
        std::map<int, CaseOutcome> done;
        int next = 0;
        int emitted = 0;
        auto worker = [&] {
            CaseSearcher searcher(*table, fields, options, *compiled, stop);
            while (true) {
                int i;
                {
                    std::unique_lock lock(mu);
                    // A worker takes a case only within kWindow of the last emitted one, e.g. up
                    // to index 265 once 10 are emitted, which bounds the outcomes held in memory.
                    room.wait(lock, [&] { return stop.load() || next < emitted + kWindow; });
                    if (stop.load() || next >= total)
                        return;
                    i = next++;
                }
                // The case runs outside the lock so that workers search in parallel.
                CaseOutcome o = searcher.run(cases[size_t(i)]);
                {
                    std::lock_guard lock(mu);
                    done.emplace(i, std::move(o));
                }
                ready.notify_all();
            }
        };
        std::vector<std::thread> pool;
        for (int t = 0; t < threads; ++t)
            pool.emplace_back(worker);
        for (int i = 0; i < total; ++i) {
            std::optional<CaseOutcome> o;
            {
                std::unique_lock lock(mu);
                while (!done.count(i)) {
                    // Waits in 20 ms steps so the caller keeps updating progress, and can cancel,
                    // while a slow case runs.
                    ready.wait_for(lock, std::chrono::milliseconds(20));
                    if (!done.count(i)) {
                        // The lock is released around the progress update so that workers are not
                        // held up meanwhile.
                        lock.unlock();
                        const bool go = progress.update(i);
                        lock.lock();
                        if (!go) {
                            cancelled = true;
                            break;
                        }
                    }
                }
                if (cancelled)
                    break;
                o = std::move(done[i]);
                done.erase(i);
                // Advancing emitted widens the workers' window; room is notified once the lock is
                // dropped.
                emitted = i + 1;
            }
            room.notify_all();
            if (!emitCase(cases[size_t(i)], *o))
                break;
            if (!progress.update(i + 1)) {
                cancelled = true;
                break;
            }
        }
        {
            std::lock_guard lock(mu);
            // Setting stop under the mutex means a worker between its predicate check and its wait
            // cannot miss the notify. Searchers also read the flag and abandon a case mid-way.
            stop.store(true);
        }
        room.notify_all();
        for (std::thread& t : pool)
            t.join();
    }
    progress.end();

    const int n = result.hitCount;
    if (cancelled) {
        result.cancelled = true;
        result.caption = cancelledCaption(n);
    } else if (result.error.isEmpty()) {
        result.caption = searchCaption(n);
    }
    return result;
}

namespace {
// The character that separates the fields of a saved query's content.
const QChar kSavedFieldSeparator(30);
QString flag(bool on)
{
    return on ? QStringLiteral("T") : QStringLiteral("F");
}
} // namespace

QString savedTextQueryDescription(const TextSearchOptions& o)
{
    return searchUnitText(o.unit) + Texts::tr(" containing ") + u'"' + o.expression + u'"';
}

// Seven fields in a fixed order that parseSavedTextQuery reads back. Codes are saved only for
// coded segments, and the options field holds two flags, e.g. "TF" for whole words on and case
// sensitivity off.
QString savedTextQueryContent(const TextSearchOptions& o)
{
    const QStringList fields { tw::coding::joinCheckList(o.documentVariables), QString::number(int(o.unit)),
        flag(o.selectedCodes), o.unit == SearchUnit::CodedSegments ? tw::coding::joinCheckList(o.codes) : QString(),
        o.expression, flag(o.wholeWords) + flag(o.caseSensitive), tw::coding::joinCheckList(o.addVariables) };
    return fields.join(kSavedFieldSeparator);
}

SavedTextQuery parseSavedTextQuery(const QString& content)
{
    SavedTextQuery s;
    // Missing fields read as empty through value(), and fields records how many were present.
    const QStringList f = content.split(kSavedFieldSeparator);
    s.fields = int(f.size());
    s.documents = f.value(0);
    bool ok = false;
    const int unit = f.value(1).trimmed().toInt(&ok);
    // A unit field that is not an integer becomes -1.
    s.unit = ok ? unit : -1;
    s.selectedCodes = f.value(2).startsWith(u'T');
    s.codes = f.value(3);
    s.expression = f.value(4);
    const QString options = f.value(5);
    s.wholeWords = options.startsWith(u'T');
    // The second flag of the options field; a one-character field leaves it off.
    s.caseSensitive = options.mid(1, 1) == QLatin1String("T");
    s.addVariables = f.value(6);
    return s;
}

} // namespace tw::retrieval
