// Query compiler: the first line of the input (UTF-8) is a search expression, the rest a unit
// of text. The expression is compiled in each language and both case modes against a small
// thesaurus (one category refers to itself); when it compiles, the unit is counted, evaluated
// and highlighted, and the pre-check runs on the unit as stored text.
#include "retrieval/TextQuery.h"
#include "retrieval/Thesaurus.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static tw::retrieval::Thesaurus thesaurus = [] {
        tw::retrieval::Thesaurus t;
        t.append(QStringLiteral("WAR"), QStringLiteral("battle|not|war|"));
        t.append(QStringLiteral("LOOP"), QStringLiteral("a|@LOOP|"));
        return t;
    }();
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const qsizetype nl = bytes.indexOf('\n');
    const QString expression = QString::fromUtf8(nl < 0 ? bytes : bytes.left(nl));
    const QString unit = nl < 0 ? QString() : QString::fromUtf8(bytes.mid(nl + 1));
    for (auto lang : { tw::retrieval::QueryLanguage::English, tw::retrieval::QueryLanguage::French }) {
        for (bool cs : { false, true }) {
            auto q = tw::retrieval::TextQuery::CompileQuery(expression, cs, !cs, lang, &thesaurus);
            if (!q)
                continue;
            q->resetCounters();
            q->CountTerms(unit);
            (void)q->EvaluateUnit();
            (void)q->HighlightTerms(tw::retrieval::displayText(unit));
            (void)q->PreCheck(bytes);
            // Counting a part of a document from the places its terms were found gives what
            // searching that part alone gives.
            QString prepared;
            if (!cs && tw::retrieval::upperCaseInto(unit, prepared)) {
                tw::retrieval::TextQuery indexed = *q;
                tw::retrieval::TextQuery plain = *q;
                indexed.IndexDocument(prepared);
                const qsizetype start = prepared.size() / 3;
                const qsizetype length = prepared.size() / 2;
                indexed.resetCounters();
                plain.resetCounters();
                if (indexed.CountIndexedUnit(prepared, start, length)
                        != plain.CountPreparedTerms(QStringView(prepared).mid(start, length))
                    || indexed.counters() != plain.counters() || indexed.matchedWords() != plain.matchedWords())
                    std::abort();
            }
        }
    }
    return 0;
}
