/*
 * Measures how far two coders agree on each code over the text documents of a set of cases, and
 * formats the figures for a result grid. CompareCoders checks rights, coders, threshold and
 * variables. walkTextCodings then reads every coding of each document and hands the document to an
 * AgreementCounter. Its addDocument splits the codings between the two coders with belongsTo and
 * gathers each code's segments into that Tally's scratch lists; countDocument turns them into
 * character counts and segment matches and clears the scratch before the next document. finish()
 * orders the rows and sums the total row, from which the AgreementRow methods derive Po, Pe, kappa
 * and percent agreed.
 */
#include "analysis/CoderAgreement.h"

#include "coding/Codebook.h"
#include "coding/MarkerName.h"
#include "platform/dbf/DbfTable.h"
#include "platform/text/NumberFormat.h"
#include "store/Project.h"

#include <QCoreApplication>
#include <QMap>

#include <algorithm>
#include <limits>

namespace tw::analysis {

namespace {

// tr() for the texts of this file, in the context their translations are kept under.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CoderAgreement)
};

// A rights string under which only the named coder's codings are visible.
const QString& ownCodingsOnly()
{
    static const QString rights(20, u'0');
    return rights;
}

// Which codings belong to a coder: the visibility rule for that coder alone. The rule keeps
// the order of the names, so the kept names are walked beside the codings.
std::vector<char> belongsTo(const QList<tw::coding::Coding>& codings, const QString& coder)
{
    // The check is handed the list of markers, and the walk below reads names afterwards as the
    // markers kept for this coder.
    QStringList names;
    names.reserve(codings.size());
    for (const tw::coding::Coding& c : codings)
        names.append(c.marker);
    tw::coding::CheckCodeListAccess(names, ownCodingsOnly(), coder);
    std::vector<char> mine(size_t(codings.size()), 0);
    qsizetype j = 0;
    // Trace: markers [A, B, A] with kept names [A, A] marks coding 0 (j becomes 1), skips coding 1
    // since B is not A, and marks coding 2.
    for (qsizetype i = 0; i < codings.size() && j < names.size(); ++i)
        if (codings.at(i).marker == names.at(j)) {
            mine[size_t(i)] = 1;
            ++j;
        }
    return mine;
}

// Sorts segments and merges them into disjoint spans (a character counts once).
std::vector<std::pair<int, int>> unionOf(std::vector<std::pair<int, int>> spans)
{
    // Sorting by start, then end, lets one pass merge. A span that starts at or before the last
    // merged end extends that span, so touching spans such as [0,5) and [5,8) also join, and empty
    // or reversed spans are dropped. Example: [5,15), [0,10), [20,20) sorts to [0,10), [5,15),
    // [20,20) and yields [0,15).
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<int, int>> out;
    for (const auto& s : spans) {
        if (s.second <= s.first)
            continue;
        if (!out.empty() && s.first <= out.back().second)
            out.back().second = std::max(out.back().second, s.second);
        else
            out.push_back(s);
    }
    return out;
}

// Sums the lengths of the spans; each character is counted once only because the spans come from
// unionOf and so are disjoint.
qint64 lengthOf(const std::vector<std::pair<int, int>>& spans)
{
    qint64 n = 0;
    for (const auto& s : spans)
        n += s.second - s.first;
    return n;
}

// Sweeps two sorted, disjoint span lists at once. Each step adds the overlap of the current pair,
// then moves past whichever span ends first, since that span cannot meet any later span of the
// other list. Example: a = [0,10), b = [5,15) adds 5; a ends first, so the loop stops with 5.
qint64 intersectionOf(const std::vector<std::pair<int, int>>& a, const std::vector<std::pair<int, int>>& b)
{
    qint64 n = 0;
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const int lo = std::max(a[i].first, b[j].first);
        const int hi = std::min(a[i].second, b[j].second);
        if (hi > lo)
            n += hi - lo;
        if (a[i].second < b[j].second)
            ++i;
        else
            ++j;
    }
    return n;
}

// The comparison overlap * 100 >= threshold * longer avoids a division. Example: [0,10) and [1,10)
// at threshold 90 have longer 10 and overlap 9, and 900 >= 900, so they agree. Two empty segments
// agree only when they sit at the same place.
bool segmentsAgree(int s1, int e1, int s2, int e2, double threshold)
{
    const int longer = std::max(e1 - s1, e2 - s2);
    if (longer <= 0)
        return s1 == s2 && e1 == e2;
    const int overlap = std::min(e1, e2) - std::max(s1, s2);
    return overlap > 0 && double(overlap) * 100.0 >= threshold * double(longer);
}

} // namespace

// --- Rows ---------------------------------------------------------------------------------

std::optional<double> AgreementRow::observed() const
{
    // Po is the share of characters on which the coders did the same thing, both coding or both
    // leaving the character uncoded.
    const qint64 n = units();
    if (n <= 0)
        return std::nullopt;
    return double(both + neither) / double(n);
}

std::optional<double> AgreementRow::expected() const
{
    const qint64 n = units();
    if (n <= 0)
        return std::nullopt;
    // p1 and p2 are each coder's share of coded characters. Example: n = 20, both 2, onlyFirst 2,
    // onlySecond 2 gives p1 = p2 = 0.2 and Pe = 0.04 + 0.64 = 0.68.
    const double p1 = double(both + onlyFirst) / double(n);
    const double p2 = double(both + onlySecond) / double(n);
    return p1 * p2 + (1.0 - p1) * (1.0 - p2);
}

std::optional<double> AgreementRow::kappa() const
{
    const qint64 n = units();
    if (n <= 0)
        return std::nullopt;
    // Pe is 1 exactly when both coders coded every unit or both coded none.
    const qint64 first = both + onlyFirst;
    const qint64 second = both + onlySecond;
    // This guard keeps the denominator below from being zero.
    if ((first == 0 && second == 0) || (first == n && second == n))
        return std::nullopt;
    // (Po - Pe) / (1 - Pe) multiplied out over n * n in whole numbers, so that equal agreement
    // gives exactly 1 and chance agreement exactly 0.
    using Wide = __int128;
    // chance is Pe times n squared; 128-bit integers keep products of large character counts from
    // overflowing 64 bits. Example: n = 20, both = onlyFirst = onlySecond = neither = 5 gives
    // chance = 10*10 + 10*10 = 200, numerator = 20*10 - 200 = 0, so kappa is 0.
    const Wide chance = Wide(first) * second + Wide(n - first) * (n - second);
    const Wide numerator = Wide(n) * (both + neither) - chance;
    const Wide denominator = Wide(n) * n - chance;
    return double(numerator) / double(denominator);
}

std::optional<double> AgreementRow::percentAgreed() const
{
    // Each coder's segments are counted on their own side, so a matched pair adds one agreed
    // segment on each side. Example: 3 + 2 segments with 2 + 2 agreed gives 80%.
    const int segments = segmentsFirst + segmentsSecond;
    if (segments <= 0)
        return std::nullopt;
    return double(agreedFirst + agreedSecond) * 100.0 / double(segments);
}

// --- Counter ------------------------------------------------------------------------------

AgreementCounter::AgreementCounter(const AgreementOptions& options, const tw::coding::Codebook* codebook)
    : m_options(options)
    , m_codebook(codebook)
    , m_fixedCodes(!options.codes.isEmpty())
{
    // With a fixed code list, rows are created up front in the given order. Empty codes and
    // case-insensitive duplicates are skipped, keeping the first spelling, and tallyFor later
    // refuses any other code.
    for (const QString& code : options.codes)
        if (!code.isEmpty() && !m_tallyByCode.contains(code.toUpper())) {
            Tally t;
            t.code = code;
            m_tallies.push_back(std::move(t));
            m_tallyByCode.insert(code.toUpper(), int(m_tallies.size()) - 1);
        }
}

int AgreementCounter::tallyFor(const QString& code)
{
    // Lookup ignores letter case. With a fixed list an unknown code gives -1 and its coding is
    // ignored; otherwise a new row is appended under the first spelling met.
    const QString key = code.toUpper();
    const auto it = m_tallyByCode.constFind(key);
    if (it != m_tallyByCode.constEnd())
        return it.value();
    if (m_fixedCodes)
        return -1;
    Tally t;
    t.code = code;
    m_tallies.push_back(std::move(t));
    const int index = int(m_tallies.size()) - 1;
    m_tallyByCode.insert(key, index);
    return index;
}

bool AgreementCounter::addDocument(const AgreementDocument& document)
{
    // A document without codings, or in which either coder owns none, is not compared. It adds
    // neither characters nor a document count.
    if (!document.codings || document.codings->isEmpty())
        return false;
    const QList<tw::coding::Coding>& codings = *document.codings;
    const std::vector<char> mine[2]
        = { belongsTo(codings, m_options.firstCoder), belongsTo(codings, m_options.secondCoder) };
    for (const std::vector<char>& m : mine)
        if (std::find(m.begin(), m.end(), char(1)) == m.end())
            return false;

    ++m_documents;
    const int length = std::max(0, document.textLength);
    m_characters += length;
    // m_touched lists the rows that got segments in this document, so that countDocument runs only
    // for them. A row is listed when both its scratch lists are still empty, which holds because
    // countDocument clears them.
    m_touched.clear();
    for (qsizetype i = 0; i < codings.size(); ++i) {
        const tw::coding::Coding& c = codings.at(i);
        // Image codings, codings without a code and codings of neither coder are skipped.
        if (c.image || c.info.code.isEmpty() || !(mine[0][size_t(i)] || mine[1][size_t(i)]))
            continue;
        const int row = tallyFor(c.info.code);
        if (row < 0)
            continue;
        Tally& t = m_tallies[size_t(row)];
        if (t.scratch[0].empty() && t.scratch[1].empty())
            m_touched.push_back(row);
        // Bounds are clamped into [0, length] with end never below start, so a coding running past
        // the text end is cut at the end.
        const int start = std::clamp(c.start, 0, length);
        const int end = std::clamp(c.end, start, length);
        // A coding owned by both coders goes into both scratch lists.
        for (int k = 0; k < 2; ++k)
            if (mine[k][size_t(i)])
                t.scratch[k].push_back({ start, end, int(i) });
    }
    for (int row : m_touched)
        countDocument(m_tallies[size_t(row)], document);
    return true;
}

void AgreementCounter::countDocument(Tally& t, const AgreementDocument& document)
{
    std::vector<std::pair<int, int>> spans[2];
    // Each coder's segments are merged so that overlapping ones count once. coded[k] gains the
    // merged length, and both gains the overlap of the two merged lists.
    for (int k = 0; k < 2; ++k) {
        spans[k].reserve(t.scratch[k].size());
        for (const Seg& s : t.scratch[k])
            spans[k].emplace_back(s.start, s.end);
        spans[k] = unionOf(std::move(spans[k]));
        t.coded[k] += lengthOf(spans[k]);
    }
    t.both += intersectionOf(spans[0], spans[1]);

    // Each segment of one coder is tested against every segment of the other coder for the same
    // code and document. A segment may match a partner that other segments also match. With
    // collectDisagreements set, unmatched segments are kept with the coding's marker and text.
    for (int k = 0; k < 2; ++k) {
        const std::vector<Seg>& own = t.scratch[k];
        const std::vector<Seg>& other = t.scratch[1 - k];
        t.segments[k] += int(own.size());
        for (const Seg& s : own) {
            const bool agreed = std::any_of(other.begin(), other.end(),
                [&](const Seg& o) { return segmentsAgree(s.start, s.end, o.start, o.end, m_options.threshold); });
            if (agreed) {
                ++t.agreed[k];
            } else if (m_options.collectDisagreements) {
                const tw::coding::Coding& c = document.codings->at(s.index);
                AgreementSegment miss;
                miss.coder = k;
                miss.caseNumber = document.caseNumber;
                miss.variable = document.variable;
                miss.code = c.info.code;
                miss.marker = c.marker;
                miss.start = s.start;
                miss.end = s.end;
                miss.text = c.text;
                t.misses.append(miss);
            }
        }
    }
    // Clearing the scratch lists is what lets addDocument see the row as untouched in the next
    // document.
    t.scratch[0].clear();
    t.scratch[1].clear();
}

AgreementResult AgreementCounter::finish() const
{
    AgreementResult r;
    r.firstCoder = m_options.firstCoder;
    r.secondCoder = m_options.secondCoder;
    r.threshold = m_options.threshold;
    r.documents = m_documents;

    // Row order: the chosen codes as given; else codebook order, then the others by name.
    std::vector<int> order(m_tallies.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = int(i);
    // Free rows are ranked by codebook position, with codes absent from the codebook last. Ties
    // are broken by case-insensitive name, and stable_sort keeps first-met order among equal
    // names.
    if (!m_fixedCodes) {
        auto rank = [&](int i) {
            const int at = m_codebook ? m_codebook->indexOf(m_tallies[size_t(i)].code) : -1;
            return at < 0 ? std::numeric_limits<int>::max() : at;
        };
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const int ra = rank(a), rb = rank(b);
            if (ra != rb)
                return ra < rb;
            return m_tallies[size_t(a)].code.compare(m_tallies[size_t(b)].code, Qt::CaseInsensitive) < 0;
        });
    }

    // The total row keeps an empty code, which agreementCells shows as Total.
    r.total.code.clear();
    for (int i : order) {
        const Tally& t = m_tallies[size_t(i)];
        AgreementRow row;
        row.code = t.code;
        // A code found only in the codebook spelling keeps that spelling.
        if (m_codebook && !m_fixedCodes) {
            const int at = m_codebook->indexOf(t.code);
            if (at >= 0)
                row.code = m_codebook->item(at).name;
        }
        row.both = t.both;
        row.onlyFirst = t.coded[0] - t.both;
        row.onlySecond = t.coded[1] - t.both;
        // neither covers the characters of all compared documents, including documents where this
        // code never appeared, and is counted by inclusion–exclusion. Example: 20 characters,
        // coded 10 and 10, both 5 gives 20 - 10 - 10 + 5 = 5.
        row.neither = m_characters - t.coded[0] - t.coded[1] + t.both;
        row.segmentsFirst = t.segments[0];
        row.segmentsSecond = t.segments[1];
        row.agreedFirst = t.agreed[0];
        row.agreedSecond = t.agreed[1];
        r.rows.append(row);
        // Misses are appended row by row, so the disagreements come grouped in row order.
        r.disagreements += t.misses;

        r.total.both += row.both;
        r.total.onlyFirst += row.onlyFirst;
        r.total.onlySecond += row.onlySecond;
        r.total.neither += row.neither;
        r.total.segmentsFirst += row.segmentsFirst;
        r.total.segmentsSecond += row.segmentsSecond;
        r.total.agreedFirst += row.agreedFirst;
        r.total.agreedSecond += row.agreedSecond;
    }
    return r;
}

// --- Walks --------------------------------------------------------------------------------

bool agreementAllowed(const QString& rights)
{
    // The character at index 7 (position 8) must be '1'; a shorter string allows nothing.
    return rights.size() >= 8 && rights.at(7) == u'1';
}

bool codingAgreementEnabled(const QString& rights, int codebookItems, int caseCount)
{
    // on() takes 1-based positions, so on(5) reads index 4; a string too short for a position
    // counts as off.
    auto on = [&](int position) { return rights.size() >= position && rights.at(position - 1) == u'1'; };
    return agreementAllowed(rights) && codebookItems > 0 && caseCount > 0 && on(5) && on(9);
}

namespace {

// The text document variables to read, or a refusal.
tw::Result<QStringList> textVariables(const tw::store::Project& project, const QStringList& asked)
{
    // Each requested name is matched without regard to case and returned in the project's
    // spelling, with duplicates dropped. The name of an image variable gets its own refusal, and
    // any other unknown name a general one.
    const QStringList documents = project.documentVariables();
    if (asked.isEmpty())
        return documents;
    QStringList out;
    for (const QString& name : asked) {
        const auto found = std::find_if(documents.begin(), documents.end(),
            [&](const QString& v) { return v.compare(name, Qt::CaseInsensitive) == 0; });
        if (found == documents.end()) {
            for (const QString& v : project.imageVariables())
                if (v.compare(name, Qt::CaseInsensitive) == 0)
                    return tw::Result<QStringList>::error(Texts::tr("%1 is not a text document variable.").arg(v));
            return tw::Result<QStringList>::error(Texts::tr("Unknown document variable: %1").arg(name));
        }
        if (!out.contains(*found))
            out.append(*found);
    }
    return out;
}

// Visits the text documents of the cases that may hold codings, in case-list order.
// visit(caseNumber, variable, codings) ; returns false when the progress stopped the walk.
template <typename Visit>
bool walkTextCodings(tw::store::Project& project, const std::vector<int>& cases, const QStringList& variables,
    tw::Progress& progress, QStringList& messages, Visit visit)
{
    // Fields are resolved once. A variable without a field, or every variable when there is no
    // table, is skipped for every case.
    tw::dbf::DbfTable* table = project.table();
    std::vector<int> fields;
    for (const QString& v : variables)
        fields.push_back(table ? table->fieldIndex(v) : -1);
    // Every coding is read; which coder each belongs to is decided afterwards.
    const tw::coding::AccessContext everyone { QString(20, u'1'), QString() };
    progress.start(Texts::tr("Comparing coders..."), qint64(cases.size()));
    bool stopped = false;
    for (size_t i = 0; i < cases.size(); ++i) {
        // Progress gets the count of cases done before each case, and a false return stops the
        // walk. The final update to the full count is sent only when the walk ran to the end.
        if (!progress.update(qint64(i))) {
            stopped = true;
            break;
        }
        for (qsizetype v = 0; v < variables.size(); ++v) {
            if (fields[size_t(v)] < 0)
                continue;
            tw::dbf::Error err;
            const QByteArray stored = table->memo(cases[i], fields[size_t(v)], &err);
            // A memo read error is reported for that case and variable, and the document is
            // skipped.
            if (!err.ok()) {
                messages.append(Texts::tr("Case %1, %2: %3").arg(cases[i]).arg(variables.at(v), err.message));
                continue;
            }
            // Documents that cannot hold codings are skipped without enumerating them.
            if (!tw::coding::mayHoldCodings(stored))
                continue;
            const tw::coding::DocumentCodings found = tw::coding::enumerateTextCodings(stored, everyone);
            // An enumeration error is reported, but the codings found are still visited.
            if (!found.error.isEmpty())
                messages.append(Texts::tr("Case %1, %2: %3").arg(cases[i]).arg(variables.at(v), found.error));
            visit(cases[i], variables.at(v), found);
        }
    }
    if (!stopped)
        progress.update(qint64(cases.size()));
    progress.end();
    return !stopped;
}

} // namespace

tw::Result<QStringList> codersFound(
    tw::store::Project& project, const std::vector<int>& cases, const QStringList& variables, tw::Progress& progress)
{
    if (!project.isOpen())
        return tw::Result<QStringList>::error(Texts::tr("No project is open."));
    const tw::Result<QStringList> vars = textVariables(project, variables);
    if (!vars)
        return vars.status();
    // QMap iterates in key order, so the list returned is sorted by upper-cased name.
    QMap<QString, QString> byKey; // upper-cased -> first spelling
    QStringList messages;
    walkTextCodings(
        project, cases, *vars, progress, messages, [&](int, const QString&, const tw::coding::DocumentCodings& found) {
            for (const tw::coding::Coding& c : found.codings)
                for (const QString& name : tw::coding::coderField(c.marker).split(u'+')) {
                    const QString trimmed = name.trimmed();
                    if (!trimmed.isEmpty() && !byKey.contains(trimmed.toUpper()))
                        byKey.insert(trimmed.toUpper(), trimmed);
                }
        });
    return QStringList(byKey.values());
}

tw::Result<AgreementResult> CompareCoders(tw::store::Project& project, const std::vector<int>& cases,
    const AgreementOptions& options, const tw::coding::Codebook* codebook, tw::Progress& progress)
{
    using R = tw::Result<AgreementResult>;
    if (!project.isOpen())
        return R::error(Texts::tr("No project is open."));
    if (!agreementAllowed(project.rights()))
        return R::error(Texts::tr("Comparing coders needs the right to see every coder's codings."));
    AgreementOptions o = options;
    // Names are trimmed before the empty and same-coder checks, so " Ann" and "ann" count as the
    // same coder.
    o.firstCoder = o.firstCoder.trimmed();
    o.secondCoder = o.secondCoder.trimmed();
    if (o.firstCoder.isEmpty() || o.secondCoder.isEmpty())
        return R::error(Texts::tr("Choose two coders."));
    if (o.firstCoder.compare(o.secondCoder, Qt::CaseInsensitive) == 0)
        return R::error(Texts::tr("Choose two different coders."));
    // Written as a negated range test so that a NaN threshold is refused too.
    if (!(o.threshold > 0.0 && o.threshold <= 100.0))
        return R::error(Texts::tr("The threshold must be a percentage above 0 and at most 100."));
    const tw::Result<QStringList> vars = textVariables(project, o.variables);
    if (!vars)
        return vars.status();

    AgreementCounter counter(o, codebook);
    QStringList messages;
    const bool finished = walkTextCodings(project, cases, *vars, progress, messages,
        [&](int caseNumber, const QString& variable, const tw::coding::DocumentCodings& found) {
            AgreementDocument d;
            d.caseNumber = caseNumber;
            d.variable = variable;
            d.textLength = int(found.textLength);
            // d points at codings owned by found, which exists only during this visit. addDocument
            // uses them at once, and its misses copy the strings they need.
            d.codings = &found.codings;
            counter.addDocument(d);
        });
    // The counter is finished even after a stop, so the figures of a stopped walk are partial and
    // marked by stopped.
    AgreementResult r = counter.finish();
    r.messages = messages;
    r.stopped = !finished;
    return r;
}

// --- Texts --------------------------------------------------------------------------------

namespace {
const QString kUndefined = QStringLiteral("\u2013");
}

QString formatObserved(const std::optional<double>& observed)
{
    if (!observed)
        return kUndefined;
    // Po is a share, so it is scaled to percent; percentAgreed is already a percentage.
    return tw::text::formatFixed(*observed * 100.0, 1, tw::text::systemDecimalSeparator()) + u'%';
}

QString formatKappa(const std::optional<double>& kappa)
{
    if (!kappa)
        return kUndefined;
    return tw::text::formatFixed(*kappa, 3, tw::text::systemDecimalSeparator());
}

QString formatPercentAgreed(const std::optional<double>& percent)
{
    if (!percent)
        return kUndefined;
    return tw::text::formatFixed(*percent, 1, tw::text::systemDecimalSeparator()) + u'%';
}

QStringList agreementColumns()
{
    return { Texts::tr("Code"), Texts::tr("Only first"), Texts::tr("Only second"), Texts::tr("Both"),
        Texts::tr("Neither"), Texts::tr("Observed"), Texts::tr("Kappa"), Texts::tr("Segments first"),
        Texts::tr("Segments second"), Texts::tr("Agreed first"), Texts::tr("Agreed second"), Texts::tr("% Agreed") };
}

QStringList agreementCells(const AgreementRow& row)
{
    // Cells follow the order of agreementColumns; counts print as plain integers.
    return { row.code.isEmpty() ? Texts::tr("Total") : row.code, QString::number(row.onlyFirst),
        QString::number(row.onlySecond), QString::number(row.both), QString::number(row.neither),
        formatObserved(row.observed()), formatKappa(row.kappa()), QString::number(row.segmentsFirst),
        QString::number(row.segmentsSecond), QString::number(row.agreedFirst), QString::number(row.agreedSecond),
        formatPercentAgreed(row.percentAgreed()) };
}

} // namespace tw::analysis
