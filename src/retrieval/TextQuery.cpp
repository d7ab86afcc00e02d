#include "retrieval/TextQuery.h"

#include "platform/rtf/RtfDocument.h"
#include "platform/rtf/RtfReader.h"
#include "platform/text/UnitSearch.h"
#include "platform/xbase/XbaseExpr.h"
#include "retrieval/Thesaurus.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <optional>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tw::retrieval {

namespace {

constexpr QStringView kWildcards = u"*?#[_";
// Expanding references may not go on without end (categories naming each other) nor grow the
// expression past what a search can hold.
constexpr int kMaxReferenceRounds = 1000;
constexpr qsizetype kMaxExpandedLength = 1 << 20;

bool isWildcard(QChar c)
{
    return kWildcards.contains(c);
}
bool isAsciiAlnum(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
}
bool isAlnum(QChar c)
{
    return c.isLetterOrNumber();
}

bool isOperatorWord(QStringView token)
{
    return token.compare(u"AND", Qt::CaseInsensitive) == 0 || token.compare(u"OR", Qt::CaseInsensitive) == 0
        || token.compare(u"NOT", Qt::CaseInsensitive) == 0;
}

// Spaces and control characters off both ends.
QString trimControl(const QString& s)
{
    qsizetype a = 0, b = s.size();
    while (a < b && s.at(a).unicode() <= u' ')
        ++a;
    while (b > a && s.at(b - 1).unicode() <= u' ')
        --b;
    return s.mid(a, b - a);
}

// tr() for the texts of this file, in the context their translations are kept under.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(TSearchDlg)
};

// Whether `word` stands in `text` bounded by non-alphanumeric characters or the ends.
bool containsWord(QStringView text, QStringView word)
{
    qsizetype from = 0;
    while (true) {
        const qsizetype i = text.indexOf(word, from, Qt::CaseInsensitive);
        if (i < 0)
            return false;
        const qsizetype e = i + word.size();
        const bool before = i == 0 || !isAlnum(text.at(i - 1));
        const bool after = e >= text.size() || !isAlnum(text.at(e));
        if (before && after)
            return true;
        from = i + 1;
    }
}

void addMatchedWord(QStringList& list, const QString& word)
{
    auto less = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    auto it = std::lower_bound(list.begin(), list.end(), word, less);
    if (it != list.end() && it->compare(word, Qt::CaseInsensitive) == 0)
        return;
    list.insert(it, word);
}

QueryTerm prepareTerm(const QString& text)
{
    QueryTerm t;
    t.text = text;
    for (QChar c : text)
        if (isWildcard(c))
            t.wildcard = true;
    if (!t.wildcard)
        return t;
    t.pattern = text;
    t.pattern.replace(u'_', u' ');

    // The literal fragment: bracket groups count as one position, then the fragment is cut at
    // its first wildcard (a "*" first) on the longer side, until none is left.
    QString frag = text;
    for (qsizetype i = frag.indexOf(u'['); i >= 0; i = frag.indexOf(u'[', i + 1)) {
        const qsizetype j = frag.indexOf(u']', i + 1);
        if (j < 0)
            break;
        frag.replace(i, j - i + 1, QStringLiteral("?"));
    }
    while (std::any_of(frag.cbegin(), frag.cend(), isWildcard)) {
        qsizetype k = frag.indexOf(u'*');
        if (k < 0) {
            k = frag.size();
            for (QChar w : QStringView(u"?#_["))
                if (const qsizetype x = frag.indexOf(w); x >= 0)
                    k = std::min(k, x);
        }
        // k is 0-based here; the rule compares the 1-based position with half the length.
        if (k + 1 > frag.size() / 2)
            frag = frag.left(k);
        else
            frag = frag.mid(k + 1);
    }
    t.fragment = frag;

    qsizetype p = frag.isEmpty() ? 0 : text.indexOf(frag);
    if (p < 0)
        p = 0;
    t.leftSpaces = int(QStringView(text).left(p).count(u'_'));
    t.rightSpaces = int(QStringView(text).mid(p).count(u'_'));
    for (QChar c : text)
        if (!isWildcard(c) && !isAsciiAlnum(c) && !isAlnum(c) && !t.punctuation.contains(c))
            t.punctuation.append(c);
    return t;
}

// Every whole occurrence of the reference `ref` in `s` (one followed by a space: a reference
// runs up to the next space) replaced by `expansion`; nothing when the result would be longer
// than `limit`. A reference that starts another one ("@FAM" in "@FAMX ") stays as it is.
std::optional<QString> replaceReference(const QString& s, const QString& ref, const QString& expansion, qsizetype limit)
{
    std::vector<qsizetype> places;
    for (qsizetype i = s.indexOf(ref); i >= 0; i = s.indexOf(ref, i + 1))
        if (i + ref.size() < s.size() && s.at(i + ref.size()) == u' ') {
            places.push_back(i);
            i += ref.size() - 1;
        }
    const qsizetype length = s.size() + qsizetype(places.size()) * (expansion.size() - ref.size());
    if (length > limit)
        return std::nullopt;
    QString out;
    out.reserve(length);
    qsizetype from = 0;
    for (qsizetype i : places) {
        out += QStringView(s).mid(from, i - from);
        out += expansion;
        from = i + ref.size();
    }
    out += QStringView(s).mid(from);
    return out;
}

// Whether category `name` comes back to itself through the references ("@NAME", up to the
// next space or "|") in its content and the contents it refers to.
bool refersToItself(const Thesaurus& thesaurus, const QString& name)
{
    QSet<QString> seen;
    QStringList pending { name };
    while (!pending.isEmpty()) {
        const int index = thesaurus.FindThesaurusCategory(pending.takeLast());
        if (index < 0)
            continue;
        const QString content = thesaurus.content(index);
        for (qsizetype at = content.indexOf(u'@'); at >= 0; at = content.indexOf(u'@', at + 1)) {
            qsizetype end = at + 1;
            while (end < content.size() && content.at(end) != u' ' && content.at(end) != u'|')
                ++end;
            const QString target = content.mid(at + 1, end - at - 1);
            if (target == name)
                return true;
            if (!seen.contains(target)) {
                seen.insert(target);
                pending.append(target);
            }
        }
    }
    return false;
}

// The value of an upper-cased truth string made only of TRUE, FALSE, NOT, AND, OR and
// parentheses, NOT binding tighter than AND and AND tighter than OR; nothing for any other
// text or a malformed one. One pass with two stacks: no limit of length or depth.
std::optional<bool> evaluateTruthWords(QStringView text)
{
    enum Op : char { Not = 3, And = 2, Or = 1, Open = 0 };
    std::vector<char> ops;
    std::vector<bool> values;
    auto reduce = [&]() -> bool {
        const char op = ops.back();
        ops.pop_back();
        if (op == Not) {
            if (values.empty())
                return false;
            values.back() = !values.back();
            return true;
        }
        if (values.size() < 2)
            return false;
        const bool b = values.back();
        values.pop_back();
        values.back() = op == And ? (values.back() && b) : (values.back() || b);
        return true;
    };
    bool operand = true; // an operand is expected next
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text.at(i);
        if (c == u' ') {
            ++i;
            continue;
        }
        qsizetype end = i + 1;
        if (c != u'(' && c != u')')
            while (end < text.size() && text.at(end) != u' ' && text.at(end) != u'(' && text.at(end) != u')')
                ++end;
        const QStringView word = text.mid(i, end - i);
        i = end;
        if (operand) {
            if (word == u"NOT")
                ops.push_back(Not);
            else if (word == u"(")
                ops.push_back(Open);
            else if (word == u"TRUE" || word == u"FALSE") {
                values.push_back(word == u"TRUE");
                operand = false;
            } else
                return std::nullopt;
            continue;
        }
        if (word == u"AND" || word == u"OR") {
            const char op = word == u"AND" ? And : Or;
            while (!ops.empty() && ops.back() != Open && ops.back() >= op)
                if (!reduce())
                    return std::nullopt;
            ops.push_back(op);
            operand = true;
        } else if (word == u")") {
            while (!ops.empty() && ops.back() != Open)
                if (!reduce())
                    return std::nullopt;
            if (ops.empty())
                return std::nullopt;
            ops.pop_back();
        } else {
            return std::nullopt;
        }
    }
    if (operand)
        return std::nullopt;
    while (!ops.empty())
        if (ops.back() == Open || !reduce())
            return std::nullopt;
    if (values.size() != 1)
        return std::nullopt;
    return values.front();
}

} // namespace

QueryLanguage queryLanguageFromCode(const QString& code)
{
    if (code.compare(u"fr", Qt::CaseInsensitive) == 0)
        return QueryLanguage::French;
    if (code.compare(u"es", Qt::CaseInsensitive) == 0)
        return QueryLanguage::Spanish;
    return QueryLanguage::English;
}

QString TextQuery::FixQuotes(QString text)
{
    qsizetype open = text.indexOf(u'"');
    while (open >= 0) {
        const qsizetype close = text.indexOf(u'"', open + 1);
        if (close < 0)
            break;
        for (qsizetype i = open + 1; i < close; ++i)
            if (text.at(i) == u' ')
                text[i] = u'_';
        text.remove(close, 1);
        text.remove(open, 1);
        open = text.indexOf(u'"');
    }
    return text;
}

QString TextQuery::FrenchToEnglish(QString text)
{
    text.replace(u'(', QStringLiteral(" ( "));
    text.replace(u')', QStringLiteral(" ) "));
    static const char16_t* const table[][2] = { { u" ET ", u" AND " }, { u" OU ", u" OR " }, { u" NON ", u" NOT " },
        { u" et ", u" AND " }, { u" ou ", u" OR " }, { u" non ", u" NOT " }, { u" Et ", u" AND " },
        { u" Ou ", u" OR " }, { u" Non ", u" NOT " }, { u" Y ", u" AND " }, { u" O ", u" OR " }, { u" NO ", u" NOT " },
        { u" y ", u" AND " }, { u" o ", u" OR " }, { u" no ", u" NOT " }, { u" No ", u" NOT " } };
    for (const auto& row : table)
        text.replace(QString::fromUtf16(row[0]), QString::fromUtf16(row[1]));
    return text;
}

QString TextQuery::FixBoolean(const QString& text)
{
    struct Token {
        qsizetype start, end;
    };
    std::vector<Token> tokens;
    auto isSep = [](QChar c) { return c == u' ' || c == u'(' || c == u')' || c == u',' || c == u';'; };
    for (qsizetype i = 0; i < text.size();) {
        if (isSep(text.at(i))) {
            ++i;
            continue;
        }
        const qsizetype s = i;
        while (i < text.size() && !isSep(text.at(i)))
            ++i;
        tokens.push_back({ s, i });
    }
    // The places that get " AND", found from the last pair back, then written in one pass.
    std::vector<qsizetype> inserts;
    for (qsizetype k = qsizetype(tokens.size()) - 2; k >= 0; --k) {
        const Token& a = tokens[size_t(k)];
        const Token& b = tokens[size_t(k + 1)];
        if (isOperatorWord(QStringView(text).mid(a.start, a.end - a.start))
            || isOperatorWord(QStringView(text).mid(b.start, b.end - b.start)))
            continue;
        // Behind the token and any closing parentheses that follow it.
        qsizetype at = a.end;
        for (qsizetype q = a.end; q < b.start; ++q) {
            if (text.at(q) == u')')
                at = q + 1;
            else if (text.at(q) != u' ')
                break;
        }
        inserts.push_back(at);
    }
    QString out;
    out.reserve(text.size() + qsizetype(inserts.size()) * 4);
    qsizetype from = 0;
    for (auto it = inserts.rbegin(); it != inserts.rend(); ++it) {
        out += QStringView(text).mid(from, *it - from);
        out += QLatin1StringView(" AND");
        from = *it;
    }
    out += QStringView(text).mid(from);
    return out;
}

tw::Result<TextQuery> TextQuery::CompileQuery(const QString& expression, bool caseSensitive, bool wholeWords,
    QueryLanguage language, const Thesaurus* thesaurus, bool retrieveAll)
{
    TextQuery q;
    q.m_caseSensitive = caseSensitive;
    q.m_wholeWords = wholeWords;

    QString s = FixQuotes(expression) + u' ';
    int rounds = 0;
    for (qsizetype at = s.indexOf(u'@'); at >= 0; at = s.indexOf(u'@')) {
        qsizetype sp = s.indexOf(u' ', at);
        if (sp < 0)
            sp = s.size();
        const QString ref = s.mid(at, sp - at);
        const QString name = ref.mid(1);
        if (!thesaurus)
            return tw::Status::error(Texts::tr("Thesaurus entry ") + name + Texts::tr(" not found!"));
        tw::Result<QString> expansion = thesaurus->ExpandReference(ref);
        if (!expansion)
            return expansion.status();
        if (++rounds > kMaxReferenceRounds || refersToItself(*thesaurus, name))
            return tw::Status::error(Texts::tr("Thesaurus entry ") + name + Texts::tr(" refers to itself!"));
        std::optional<QString> replaced = replaceReference(s, ref, *expansion, kMaxExpandedLength);
        if (!replaced)
            return tw::Status::error(
                Texts::tr("The search expression with thesaurus entry %1 is longer than %2 characters: "
                          "use a smaller category.")
                    .arg(name)
                    .arg(kMaxExpandedLength));
        s = std::move(*replaced);
    }
    s.replace(u'(', QStringLiteral(" ( "));
    s.replace(u')', QStringLiteral(" ) "));
    s.replace(QStringLiteral("  "), QStringLiteral(" "));
    s = trimControl(s);
    if (language != QueryLanguage::English)
        s = FrenchToEnglish(s);
    s = FixBoolean(s);

    q.m_normalised = u' ' + (caseSensitive ? s : s.toUpper()) + u' ';
    if (retrieveAll) {
        q.buildTruthTemplate();
        return q;
    }

    // Terms and the parenthesis check.
    const QString scanned = caseSensitive ? s : s.toUpper();
    QStringList terms;
    QString token;
    int depth = 0;
    auto finish = [&] {
        if (!token.isEmpty() && !isOperatorWord(token))
            terms.append(token);
        token.clear();
    };
    for (qsizetype i = 0; i < scanned.size(); ++i) {
        const QChar c = scanned.at(i);
        if (c == u'\t' || c == u'\n' || c == u'\r' || c == u' ' || c == u'(' || c == u')' || c == u',') {
            finish();
            if (c == u'(')
                ++depth;
            else if (c == u')' && --depth < 0)
                return tw::Status::error(Texts::tr("Missing open parenthesis at ") + QString::number(i + 1));
        } else {
            token.append(c);
        }
    }
    finish();
    if (depth > 0)
        return tw::Status::error(Texts::tr("Missing closing parenthesis"));

    for (const QString& t : terms)
        q.m_terms.push_back(prepareTerm(t));
    q.m_counters.assign(q.m_terms.size(), 0);

    // Filter pieces: the longest run of ASCII letters, digits and spaces of each term.
    for (const QString& t : terms) {
        QString best, cur;
        auto close = [&] {
            if (cur.size() > best.size())
                best = cur;
            cur.clear();
        };
        for (QChar c : t) {
            if (c == u' ' || isAsciiAlnum(c))
                cur.append(c);
            else
                close();
        }
        close();
        if (best.size() < 2) {
            q.m_pieces.clear();
            break;
        }
        q.m_pieces.append(best);
    }
    for (const QString& p : q.m_pieces)
        q.m_pieceBytes.append(p.toLatin1());
    q.buildTruthTemplate();
    return q;
}

void TextQuery::buildTruthTemplate()
{
    // A term stands in the truth string where a blank-bounded word of the normalised form is
    // its text; the first term of that text decides (all of them count alike).
    QHash<QStringView, int> firstOfText;
    for (size_t i = m_terms.size(); i-- > 0;)
        firstOfText.insert(m_terms[i].text, int(i));
    m_truthWords.clear();
    m_truthSlots.clear();
    const QStringView all(m_normalised);
    for (qsizetype from = 0;;) {
        const qsizetype sp = all.indexOf(u' ', from);
        const QStringView word = all.mid(from, (sp < 0 ? all.size() : sp) - from);
        const auto it = firstOfText.constFind(word);
        m_truthSlots.push_back(sp >= 0 && from > 0 && it != firstOfText.cend() ? it.value() : -1);
        m_truthWords.push_back(word.toString());
        if (sp < 0)
            break;
        from = sp + 1;
    }
}

bool TextQuery::PreCheckRaw(QByteArrayView stored) const
{
    if (m_pieceBytes.isEmpty())
        return true;
    if (m_caseSensitive) {
        for (const QByteArray& p : m_pieceBytes)
            if (stored.indexOf(p) >= 0)
                return true;
        return false;
    }
    // Pieces are ASCII and upper case: compare against the stored bytes ASCII upper-cased,
    // a slice at a time (the slices overlap by a piece's length less one).
    qsizetype longest = 0;
    for (const QByteArray& p : m_pieceBytes)
        longest = std::max(longest, p.size());
    constexpr qsizetype kSlice = 64 * 1024;
    char upper[kSlice];
    const qsizetype step = std::max<qsizetype>(kSlice - (longest - 1), 1);
    const char* src = stored.data();
    for (qsizetype at = 0; at < stored.size(); at += step) {
        const qsizetype n = std::min(kSlice, stored.size() - at);
        for (qsizetype i = 0; i < n; ++i) {
            const uchar c = uchar(src[at + i]);
            upper[i] = char(c - (unsigned(c - 'a') < 26u ? 32 : 0));
        }
        const QByteArrayView slice(upper, n);
        for (const QByteArray& p : m_pieceBytes)
            if (slice.indexOf(p) >= 0)
                return true;
        if (at + n >= stored.size())
            break;
    }
    return false;
}

bool TextQuery::PreCheckDecoded(QStringView text) const
{
    if (m_pieces.isEmpty())
        return true;
    const QString t = m_caseSensitive ? text.toString() : text.toString().toUpper();
    for (const QString& p : m_pieces)
        if (t.contains(p))
            return true;
    return false;
}

bool TextQuery::PreCheckPrepared(QStringView prepared) const
{
    if (m_pieces.isEmpty())
        return true;
    for (const QString& p : m_pieces)
        if (tw::text::findUnits(prepared, p) >= 0)
            return true;
    return false;
}

bool TextQuery::PreCheck(QByteArrayView stored) const
{
    if (PreCheckRaw(stored))
        return true;
    const tw::rtf::ReadResult r = tw::rtf::readRtfText(stored);
    return PreCheckDecoded(r.document.text);
}

void TextQuery::resetCounters()
{
    std::fill(m_counters.begin(), m_counters.end(), 0);
}

void TextQuery::IndexDocument(QStringView prepared)
{
    m_places.resize(m_terms.size());
    for (size_t t = 0; t < m_terms.size(); ++t) {
        const QueryTerm& term = m_terms[t];
        TermPlaces& p = m_places[t];
        p.positions.clear();
        // A unit is matched with a blank on either side: a needle with an outer blank could
        // find one of those, so it names nothing the unit itself must hold.
        p.needle = term.wildcard ? term.fragment : term.text;
        if (p.needle.isEmpty() || p.needle.front() == u' ' || p.needle.back() == u' ') {
            p.needle.clear();
            continue;
        }
        // A plain word of letters and digits is found exactly where it occurs bounded by the
        // unit's ends or non-alphanumeric characters (a failed place cannot hide another).
        p.settled = !term.wildcard
            && (!m_wholeWords || std::all_of(p.needle.begin(), p.needle.end(), [](QChar c) { return isAlnum(c); }));
        for (qsizetype i = tw::text::findUnits(prepared, p.needle); i >= 0;
             i = tw::text::findUnits(prepared, p.needle, i + 1))
            p.positions.push_back(i);
    }
}

int TextQuery::CountIndexedUnit(QStringView prepared, qsizetype start, qsizetype length)
{
    if (m_places.size() != m_terms.size())
        return CountPreparedTerms(prepared.mid(start, length));
    m_matched.clear();
    const qsizetype end = start + length;
    bool padded = false; // m_prepared holds the unit
    int found = 0;
    for (size_t t = 0; t < m_terms.size(); ++t) {
        const TermPlaces& p = m_places[t];
        bool hit = false;
        if (!p.needle.isEmpty()) {
            const qsizetype n = p.needle.size();
            auto it = std::lower_bound(p.positions.begin(), p.positions.end(), start);
            if (it == p.positions.end() || *it + n > end)
                continue; // the unit does not hold the text: the term is not found
            if (p.settled) {
                for (; it != p.positions.end() && *it + n <= end && !hit; ++it) {
                    const qsizetype i = *it;
                    hit = !m_wholeWords
                        || ((i == start || !isAlnum(prepared.at(i - 1)))
                            && (i + n == end || !isAlnum(prepared.at(i + n))));
                }
                if (hit) {
                    ++m_counters[t];
                    ++found;
                }
                continue;
            }
        }
        if (!padded) {
            padUnit(prepared.mid(start, length));
            padded = true;
        }
        found += countTerm(t) ? 1 : 0;
    }
    return found;
}

void TextQuery::padUnit(QStringView preparedUnit)
{
    m_prepared.clear();
    m_prepared.reserve(preparedUnit.size() + 2);
    m_prepared.append(u' ');
    m_prepared.append(preparedUnit);
    m_prepared.append(u' ');
}

bool TextQuery::countTerm(size_t t)
{
    m_word.clear();
    if (!matchTerm(m_terms[t], m_prepared, &m_word))
        return false;
    ++m_counters[t];
    if (!m_word.isEmpty())
        addMatchedWord(m_matched, m_word);
    return true;
}

namespace {

// What QString::toUpper makes of each UTF-16 unit outside the surrogates; 0 for a unit that
// becomes several (and for U+0000 itself, which stays as it is).
const std::vector<char16_t>& upperTable()
{
    static const std::vector<char16_t> table = [] {
        std::vector<char16_t> t(0x10000);
        for (unsigned u = 0; u < 0x10000; ++u) {
            if (u >= 0xD800 && u <= 0xDFFF) {
                t[u] = char16_t(u);
                continue;
            }
            const QString up = QString(QChar(char16_t(u))).toUpper();
            t[u] = up.size() == 1 ? up.at(0).unicode() : 0;
        }
        return t;
    }();
    return table;
}

} // namespace

void caseFoldInto(QStringView text, QString& out)
{
    out.resize(text.size());
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    // One unit (or a surrogate pair); the index of the next.
    auto fold = [&](qsizetype i) {
        const char16_t u = s[i];
        if (u < 0x80) {
            o[i] = char16_t(unsigned(u - u'A') < 26u ? u + 32 : u);
        } else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(s[i + 1])) {
            const char32_t f = QChar::toCaseFolded(QChar::surrogateToUcs4(u, s[i + 1]));
            o[i] = QChar::highSurrogate(f);
            o[i + 1] = QChar::lowSurrogate(f);
            return i + 2;
        } else {
            o[i] = char16_t(QChar::toCaseFolded(char32_t(u)));
        }
        return i + 1;
    };
    qsizetype i = 0;
#if defined(__SSE2__)
    // Eight ASCII units at a time (only A to Z change); a block with any other unit goes
    // unit by unit.
    const __m128i high = _mm_set1_epi16(short(0xFF80));
    const __m128i zero = _mm_setzero_si128();
    const __m128i beforeA = _mm_set1_epi16('A' - 1);
    const __m128i afterZ = _mm_set1_epi16('Z' + 1);
    const __m128i toLower = _mm_set1_epi16(32);
    while (i + 8 <= n) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        if (_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_and_si128(v, high), zero)) != 0xFFFF) {
            for (const qsizetype stop = i + 8; i < stop;)
                i = fold(i);
            continue;
        }
        const __m128i upper = _mm_and_si128(_mm_cmpgt_epi16(v, beforeA), _mm_cmplt_epi16(v, afterZ));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + i), _mm_add_epi16(v, _mm_and_si128(upper, toLower)));
        i += 8;
    }
#endif
    while (i < n)
        i = fold(i);
}

bool upperCaseInto(QStringView text, QString& out)
{
    const std::vector<char16_t>& table = upperTable();
    out.resize(text.size());
    char16_t* o = reinterpret_cast<char16_t*>(out.data());
    const char16_t* s = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = s[i];
        if (u < 0x80) {
            o[i] = char16_t(unsigned(u - u'a') < 26u ? u - 32 : u);
            continue;
        }
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < n && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            const QString up = text.mid(i, 2).toString().toUpper();
            if (up.size() != 2)
                return false;
            o[i] = up.at(0).unicode();
            o[i + 1] = up.at(1).unicode();
            ++i;
            continue;
        }
        const char16_t m = table[u];
        if (m == 0)
            return false;
        o[i] = m;
    }
    return true;
}

bool TextQuery::matchTerm(const QueryTerm& term, QStringView u, QString* matched) const
{
    if (!term.wildcard) {
        const qsizetype n = term.text.size();
        qsizetype from = 0;
        while (true) {
            const qsizetype i = u.indexOf(term.text, from);
            if (i < 0)
                return false;
            if (!m_wholeWords)
                return true;
            const bool before = i == 0 || !isAlnum(u.at(i - 1));
            const bool after = i + n >= u.size() || !isAlnum(u.at(i + n));
            if (before && after)
                return true;
            from = i + n;
        }
    }
    if (term.fragment.isEmpty()) {
        if (!term.text.contains(u'#'))
            return false;
        return std::any_of(u.begin(), u.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    }
    QString pattern = term.pattern;
    if (!m_wholeWords) {
        if (!pattern.startsWith(u'*'))
            pattern.prepend(u'*');
        if (!pattern.endsWith(u'*'))
            pattern.append(u'*');
    }
    auto extends = [&](QChar c) { return isAlnum(c) || term.punctuation.contains(c); };
    qsizetype from = 0;
    while (true) {
        const qsizetype i = u.indexOf(term.fragment, from);
        if (i < 0)
            return false;
        qsizetype a = i;
        int allow = term.leftSpaces;
        while (a > 0) {
            const QChar c = u.at(a - 1);
            if (extends(c))
                --a;
            else if (c == u' ' && allow > 0) {
                --allow;
                --a;
            } else
                break;
        }
        qsizetype b = i + term.fragment.size();
        allow = term.rightSpaces;
        while (b < u.size()) {
            const QChar c = u.at(b);
            if (extends(c))
                ++b;
            else if (c == u' ' && allow > 0) {
                --allow;
                ++b;
            } else
                break;
        }
        const QStringView candidate = u.mid(a, b - a);
        if (globMatch(pattern, candidate)) {
            if (matched)
                *matched = candidate.toString();
            return true;
        }
        from = b;
    }
}

int TextQuery::CountTerms(QStringView unitText)
{
    if (m_caseSensitive)
        return CountPreparedTerms(unitText);
    return CountPreparedTerms(unitText.toString().toUpper());
}

int TextQuery::CountPreparedTerms(QStringView preparedUnit)
{
    padUnit(preparedUnit);
    m_matched.clear();
    int found = 0;
    for (size_t i = 0; i < m_terms.size(); ++i)
        found += countTerm(i) ? 1 : 0;
    return found;
}

QString TextQuery::truthString() const
{
    // One pass over the blank-separated words: each term's word becomes TRUE or FALSE.
    QString s;
    s.reserve(m_normalised.size() + qsizetype(m_truthWords.size()) * 5);
    for (size_t w = 0; w < m_truthWords.size(); ++w) {
        if (w > 0)
            s += u' ';
        const int t = m_truthSlots[w];
        if (t < 0)
            s += m_truthWords[w];
        else
            s += m_counters[size_t(t)] >= 1 ? QLatin1StringView("TRUE") : QLatin1StringView("FALSE");
    }
    return trimControl(s);
}

tw::Result<bool> TextQuery::EvaluateUnit()
{
    std::string& key = m_truthKey; // reused: one key per unit, no allocation
    key.assign(m_counters.size(), '0');
    for (size_t i = 0; i < m_counters.size(); ++i)
        if (m_counters[i] >= 1)
            key[i] = '1';
    if (auto it = m_truthCache.find(key); it != m_truthCache.end())
        return it->second;

    auto decide = [&]() -> tw::Result<bool> {
        const QString s = truthString();
        if (s == u"FALSE")
            return false;
        if (s == u"TRUE")
            return true;
        const QString u = s.toUpper();
        const bool hasTrue = u.contains(u"TRUE");
        const bool hasFalse = u.contains(u"FALSE");
        // Only operator words (no term at all): nothing is retrieved.
        if (!hasTrue && !hasFalse)
            return false;
        // NOT anywhere, the very start included, needs the full evaluation: the short cuts
        // below would read "NOT FALSE" as false.
        if (!containsWord(u, u"NOT")) {
            if (!hasTrue)
                return false;
            if (!hasFalse)
                return true;
            if (!u.contains(u" AND "))
                return true;
            if (!u.contains(u" OR "))
                return false;
        }
        if (const std::optional<bool> v = evaluateTruthWords(u))
            return *v;
        // Anything else is the xBase evaluator's to judge (and to name the fault of).
        QString error;
        const std::optional<bool> v = tw::xbase::evaluateTruthString(u, &error);
        if (!v)
            return tw::Status::error(error);
        return *v;
    };
    tw::Result<bool> r = decide();
    m_truthCache.emplace(key, r);
    return r;
}

QString TextQuery::HighlightTerms(const QString& display) const
{
    // Every term, then every matched word, marks its occurrences; a place already marked is
    // not marked again, so a later word never lands inside an earlier mark.
    struct Mark {
        qsizetype start, end;
        QString word;
    };
    thread_local std::vector<Mark> marks; // kept between units: no allocation per hit
    marks.clear();
    auto overlaps = [&](qsizetype s, qsizetype e) {
        for (const Mark& m : marks)
            if (s < m.end && m.start < e)
                return true;
        return false;
    };
    // Ignoring case, the words are looked for in case-folded copies: the same places as a
    // case-insensitive search finds, without folding again at every step.
    thread_local QString foldedDisplay, foldedWord;
    if (!m_caseSensitive)
        caseFoldInto(display, foldedDisplay);
    const QString& haystack = m_caseSensitive ? display : foldedDisplay;
    auto markWord = [&](const QString& word) {
        if (word.isEmpty())
            return;
        if (!m_caseSensitive)
            caseFoldInto(word, foldedWord);
        const QString& needle = m_caseSensitive ? word : foldedWord;
        QString shown; // the word as a mark shows it, made at the first mark
        qsizetype from = 0;
        while (true) {
            const qsizetype i = tw::text::findUnits(haystack, needle, from);
            if (i < 0)
                return;
            const qsizetype e = i + word.size();
            bool ok = true;
            if (m_wholeWords) {
                const bool before = i == 0 || !display.at(i - 1).isLetter();
                const bool after = e >= display.size() || !display.at(e).isLetter();
                ok = before && after;
            }
            if (ok && !overlaps(i, e)) {
                if (shown.isNull())
                    shown = word.toUpper();
                marks.push_back({ i, e, shown });
                from = e;
            } else {
                from = i + 1;
            }
        }
    };
    for (const QueryTerm& t : m_terms)
        markWord(t.text);
    for (const QString& w : m_matched)
        markWord(w);
    if (marks.empty())
        return display;
    std::sort(marks.begin(), marks.end(), [](const Mark& a, const Mark& b) { return a.start < b.start; });
    QString out;
    out.reserve(display.size() + qsizetype(marks.size()) * 7);
    qsizetype at = 0;
    for (const Mark& m : marks) {
        out += QStringView(display).mid(at, m.start - at);
        out += QLatin1StringView("<B>");
        out += m.word;
        out += QLatin1StringView("</B>");
        at = m.end;
    }
    out += QStringView(display).mid(at);
    return out;
}

QString displayText(QStringView unit)
{
    // Control characters, line breaks and objects show as blanks; blanks at either end go.
    const auto blank
        = [](char16_t u) { return u <= 0x20 || u == 0x7F || u == tw::rtf::kLineBreak || u == tw::rtf::kObjectChar; };
    const char16_t* in = unit.utf16();
    qsizetype a = 0, b = unit.size();
    while (a < b && blank(in[a]))
        ++a;
    while (b > a && blank(in[b - 1]))
        --b;
    // The one copy, each unit mapped as it goes (a blank stays a blank).
    QString s(b - a, Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(s.data()) - a;
    qsizetype i = a;
#if defined(__SSE2__)
    // Eight units at a time.
    const __m128i space = _mm_set1_epi16(0x20);
    const __m128i del = _mm_set1_epi16(0x7F);
    const __m128i lineBreak = _mm_set1_epi16(short(tw::rtf::kLineBreak));
    const __m128i object = _mm_set1_epi16(short(tw::rtf::kObjectChar));
    for (; i + 8 <= b; i += 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
        const __m128i control = _mm_cmpeq_epi16(_mm_subs_epu16(v, space), _mm_setzero_si128()); // v <= 0x20
        const __m128i other = _mm_or_si128(
            _mm_cmpeq_epi16(v, del), _mm_or_si128(_mm_cmpeq_epi16(v, lineBreak), _mm_cmpeq_epi16(v, object)));
        const __m128i mask = _mm_or_si128(control, other);
        _mm_storeu_si128(
            reinterpret_cast<__m128i*>(out + i), _mm_or_si128(_mm_and_si128(mask, space), _mm_andnot_si128(mask, v)));
    }
#endif
    for (; i < b; ++i)
        out[i] = blank(in[i]) ? u' ' : in[i];
    return s;
}

bool globMatch(QStringView p, QStringView t)
{
    qsizetype pi = 0, ti = 0, star = -1, mark = 0;
    while (ti < t.size()) {
        if (pi < p.size() && (p.at(pi) == u'?' || (p.at(pi) != u'*' && p.at(pi) == t.at(ti)))) {
            ++pi;
            ++ti;
        } else if (pi < p.size() && p.at(pi) == u'*') {
            star = pi++;
            mark = ti;
        } else if (star >= 0) {
            pi = star + 1;
            ti = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p.at(pi) == u'*')
        ++pi;
    return pi == p.size();
}

} // namespace tw::retrieval
