/*
 * Runs coding retrievals over a case table. For each case and each searched memo variable, it
 * reads either RTF text or image area data and keeps the codings whose code matters to the query
 * as SegmentInfo entries. evaluateSegments then tests each target segment against the condition
 * codes with the chosen relation, and each qualifying one goes to the sink as a CodeHit. Cheap
 * checks (a coding-content test and literal pieces of the code names) skip documents before any
 * RTF decoding. The remaining helpers name and parse relations, count words, adjust queries for
 * image data, and store or restore a query as separator-joined fields.
 */
#include "retrieval/CodeRetrieval.h"

#include "platform/dbf/DbfTable.h"
#include "platform/rtf/RtfReader.h"

#include <QCoreApplication>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstdlib>

namespace tw::retrieval {

namespace {

// Indexed by int(Relation), so the order must follow the enum. The marked English texts are kept
// for translation lookup by relationText and matched literally by relationFromWord.
const char* const kRelationTexts[kRelationCount] = {
    QT_TRANSLATE_NOOP("CodeRetrieval", "equal to"),
    QT_TRANSLATE_NOOP("CodeRetrieval", "enclosing"),
    QT_TRANSLATE_NOOP("CodeRetrieval", "included in"),
    QT_TRANSLATE_NOOP("CodeRetrieval", "overlapping"),
    QT_TRANSLATE_NOOP("CodeRetrieval", "followed by"),
    QT_TRANSLATE_NOOP("CodeRetrieval", "preceded by"),
    QT_TRANSLATE_NOOP("CodeRetrieval", "near"),
};
// Short forms accepted by relationFromWord, parallel to kRelationTexts.
const char* const kRelationWords[kRelationCount]
    = { "equal", "enclosing", "included", "overlapping", "followed", "preceded", "near" };

// tr() for the texts of this file, in the context their translations are kept under.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CodeRetrieval)
};

bool isDistanceRelation(Relation r)
{
    return r == Relation::FollowedBy || r == Relation::PrecededBy || r == Relation::Near;
}

// The code is the part of a marker before its first colon, so "Anger:3" gives "Anger". A marker
// without a colon yields an empty code.
QString codeOf(const QString& marker)
{
    const int colon = marker.indexOf(u':');
    return colon < 0 ? QString() : marker.left(colon);
}

} // namespace

QString relationText(Relation r)
{
    return Texts::tr(kRelationTexts[int(r)]);
}

// Accepts the short word, the English text or the translated text, trimmed and without regard to
// case; " Followed " gives FollowedBy. On no match, *r is left unchanged.
bool relationFromWord(const QString& word, Relation* r)
{
    const QString w = word.trimmed().toLower();
    for (int i = 0; i < kRelationCount; ++i) {
        if (w == QLatin1String(kRelationWords[i]) || w == QLatin1String(kRelationTexts[i])
            || w == relationText(Relation(i)).toLower()) {
            *r = Relation(i);
            return true;
        }
    }
    return false;
}

bool CodeQuery::usesIs() const
{
    return (first.on && !first.isNot) || (secondActive() && !second.isNot);
}

// a is the target segment and b the condition segment. n is the distance in paragraphs.
bool textRelationHolds(Relation r, const SegmentInfo& a, const SegmentInfo& b, int n)
{
    switch (r) {
    case Relation::EqualTo:
        // The summed start and end offsets must stay under the tolerance. For example, starts 1
        // apart and ends 1 apart give 2.
        return std::abs(b.start - a.start) + std::abs(b.end - a.end) < kEqualTextTolerance;
    case Relation::Enclosing:
        return a.start <= b.start && b.end <= a.end;
    case Relation::IncludedIn:
        return b.start <= a.start && a.end <= b.end;
    case Relation::Overlapping:
        return a.start <= b.end && b.start <= a.end;
    case Relation::FollowedBy:
        // b must start after a ends and within n paragraphs. For example, a ends in paragraph 4
        // and b starts in 6: this holds for n = 2.
        return b.start > a.end && b.startParagraph - a.endParagraph <= n;
    case Relation::PrecededBy:
        return a.start > b.end && a.startParagraph - b.endParagraph <= n;
    case Relation::Near:
        // Either order within n paragraphs counts, and overlapping segments also satisfy this.
        return std::abs(a.startParagraph - b.endParagraph) <= n || std::abs(b.startParagraph - a.endParagraph) <= n;
    }
    return false;
}

bool areaRelationHolds(Relation r, const SegmentInfo& a, const SegmentInfo& b, int n)
{
    using namespace tw::coding;
    switch (r) {
    case Relation::EqualTo:
        return PctRectOverlap(a.area, b.area) > kEqualAreaPercent;
    case Relation::Enclosing:
        return IsRectIncluded(b.area, a.area);
    case Relation::IncludedIn:
        return IsRectIncluded(a.area, b.area);
    case Relation::Overlapping:
        return IsRectOverlap(a.area, b.area);
    case Relation::FollowedBy:
    // Sequence relations have no meaning for areas, so they never hold here.
    case Relation::PrecededBy:
        return false;
    case Relation::Near:
        return IsRectNear(a.area, b.area, n);
    }
    return false;
}

int documentWordCount(QStringView text)
{
    // A paragraph end counts as a character of code 64 or below before the next paragraph.
    int words = 0;
    char16_t previous = 0;
    const char16_t* p = text.utf16();
    const char16_t* const end = p + text.size();
    for (; p != end; ++p) {
        const char16_t c = *p;
        words += c > 64 && previous <= 64;
        previous = c == u'\n' ? 0 : c;
    }
    return words;
}

int segmentWordCount(QStringView text)
{
    int words = 0;
    bool inWord = false;
    for (const QChar ch : text) {
        // Letters, ASCII digits and '$' make up a word. Each run of them counts once.
        const bool part = ch.isLetter() || (ch >= u'0' && ch <= u'9') || ch == u'$';
        if (part && !inWord)
            ++words;
        inWord = part;
    }
    return words;
}

QString cleanSegmentText(QStringView text)
{
    QString s = text.toString();
    for (QChar& ch : s)
        if (ch.unicode() < 32 || ch == QChar(0x2028) || ch == QChar(0x2029))
            ch = u' ';
    return s.trimmed();
}

// For each term, keeps its longest run of ASCII letters, digits and spaces, for example
// "Anger/Fear" gives "Anger"; ties keep the first. If any term yields fewer than 2 such
// characters, the whole list comes back empty, and runCodeSearch then does no byte prefilter at
// all.
QStringList filterPieces(const QStringList& terms)
{
    QStringList pieces;
    for (const QString& term : terms) {
        QString best, current;
        const auto flush = [&] {
            if (current.size() > best.size())
                best = current;
            current.clear();
        };
        for (const QChar ch : term) {
            const char16_t c = ch.unicode();
            const bool plain
                = c == u' ' || (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
            if (plain)
                current += ch;
            else
                flush();
        }
        flush();
        if (best.size() < 2)
            return {};
        pieces.append(best);
    }
    return pieces;
}

bool queryRunnable(const CodeQuery& q)
{
    if (q.codes.isEmpty() || q.searchIn.isEmpty())
        return false;
    if (q.first.on && q.first.codes.isEmpty())
        return false;
    if (q.secondActive() && q.second.codes.isEmpty())
        return false;
    return true;
}

bool distanceRelevant(Relation first, Relation second)
{
    return isDistanceRelation(first) || isDistanceRelation(second);
}

Restriction applyImageRestrictions(CodeQuery& q, bool anyImage, bool anyText)
{
    Restriction r;
    r.unitLabel = Texts::tr("paragraphs");
    if (!anyImage)
        return r;
    // Only the first condition with a sequence relation is switched to Overlapping, because of the
    // else-if.
    const auto sequence = [](Relation x) { return x == Relation::FollowedBy || x == Relation::PrecededBy; };
    if (q.first.on && sequence(q.first.relation)) {
        r.messages << Texts::tr("The %1 operator is not supported with graphic types!")
                          .arg(relationText(q.first.relation).toUpper());
        q.first.relation = Relation::Overlapping;
    } else if (q.secondActive() && sequence(q.second.relation)) {
        r.messages << Texts::tr("The %1 operator is not supported with graphic types!")
                          .arg(relationText(q.second.relation).toUpper());
        q.second.relation = Relation::Overlapping;
    }
    // When text and images are searched together, a Near on either condition resets both
    // relations.
    if (anyText
        && ((q.first.on && q.first.relation == Relation::Near)
            || (q.secondActive() && q.second.relation == Relation::Near))) {
        r.messages << Texts::tr("The NEAR operator is not supported for analysing both text and graphic data");
        q.first.relation = Relation::Overlapping;
        q.second.relation = Relation::Overlapping;
    }
    // Distances count pixels only when no text variable is searched.
    if (!anyText)
        r.unitLabel = Texts::tr("pixels");
    return r;
}

void evaluateSegments(const CodeQuery& query, bool image, const std::vector<SegmentInfo>& segments,
    const std::function<void(int, const QStringList&)>& hit)
{
    const QSet<QString> targets(query.codes.begin(), query.codes.end());
    const QSet<QString> firstCodes(query.first.codes.begin(), query.first.codes.end());
    const QSet<QString> secondCodes(query.second.codes.begin(), query.second.codes.end());
    const bool noteAll = query.usesIs();
    const int n = query.distance;
    // Image rows are tested by area relations and text rows by character and paragraph positions.
    const auto test = image ? areaRelationHolds : textRelationHolds;

    for (int i = 0; i < int(segments.size()); ++i) {
        const SegmentInfo& a = segments[size_t(i)];
        if (!targets.contains(a.code))
            continue;
        // Without a first condition, every segment with a target code is a hit, with no condition
        // codes.
        if (!query.first.on) {
            hit(i, {});
            continue;
        }
        // Collects the matching condition codes once per code, without regard to case. values()
        // lists them in order of the lowered code.
        QMap<QString, QString> noted; // folded code -> code: sorted without regard to case
        const auto scan = [&](const CodeCondition& c, const QSet<QString>& codes) {
            bool found = false;
            for (int j = 0; j < int(segments.size()); ++j) {
                if (j == i)
                    continue;
                const SegmentInfo& b = segments[size_t(j)];
                if (!codes.contains(b.code) || !test(c.relation, a, b, n))
                    continue;
                found = true;
                // With no "is" condition, only presence matters, so the first match ends the scan.
                // Otherwise all matches are scanned to list their codes, and only text rows note
                // them.
                if (!noteAll)
                    break;
                if (!image)
                    noted.insert(b.code.toLower(), b.code);
            }
            return c.isNot ? !found : found;
        };
        bool c1 = scan(query.first, firstCodes);
        bool c2 = true;
        if (query.secondActive()) {
            c2 = scan(query.second, secondCodes);
            // Under "or", one true condition makes the pair true. Under "and", both must hold.
            if (query.joinOr && (c1 || c2))
                c1 = c2 = true;
        }
        if (c1 && c2)
            hit(i, noted.values());
    }
}

CodeSearchOutcome runCodeSearch(const CodeQuery& query, const CodeSearchSource& source,
    const std::function<void(const CodeHit&)>& sink, tw::Progress& progress)
{
    CodeSearchOutcome out;
    tw::dbf::DbfTable* table = source.table;
    // Without a table, the empty outcome returns before progress starts.
    if (!table)
        return out;

    // Codes of every active list. Bookmarks and codings with other codes are dropped before
    // evaluation.
    QSet<QString> interest(query.codes.begin(), query.codes.end());
    if (query.first.on)
        interest.unite(QSet<QString>(query.first.codes.begin(), query.first.codes.end()));
    if (query.secondActive())
        interest.unite(QSet<QString>(query.second.codes.begin(), query.second.codes.end()));
    QList<QByteArray> pieces;
    for (const QString& p : filterPieces(query.codes))
        pieces.append(p.toLatin1());
    // Positions are computed only when a condition is on, since relations are tested only then.
    const bool positions = query.first.on;

    struct Target {
        QString name;
        int field;
        bool image;
    };
    QList<Target> targets;
    for (const QString& v : query.searchIn) {
        const int field = table->fieldIndex(v);
        // Searched variables missing from the table are skipped without a message.
        if (field < 0)
            continue;
        bool image = false;
        for (const QString& iv : source.imageVariables)
            image = image || iv.compare(v, Qt::CaseInsensitive) == 0;
        targets.append({ v, field, image });
    }

    progress.start(QCoreApplication::translate("CodeRetrieval", "Searching..."), qint64(source.cases.size()));
    std::vector<SegmentInfo> segments;
    std::vector<const tw::coding::Coding*> codingOf;
    for (size_t ci = 0; ci < source.cases.size(); ++ci) {
        // The progress object returning false cancels the search and keeps the hits already
        // delivered.
        if (!progress.update(qint64(ci))) {
            out.cancelled = true;
            break;
        }
        const int caseNumber = source.cases[ci];
        for (const Target& t : targets) {
            // Rebuilt for each case and variable. codingOf points into found.codings, so the
            // pointers hold only until this iteration ends.
            segments.clear();
            codingOf.clear();
            tw::coding::DocumentCodings found;
            tw::rtf::Document doc;
            QStringList lines;
            double imageK = 0;
            if (t.image) {
                const QString value = QString::fromLatin1(table->memo(caseNumber, t.field));
                const QString mmInfo = tw::coding::ReadAreas(value, source.mmInfo);
                if (mmInfo.isEmpty())
                    continue;
                lines = tw::coding::mmInfoLines(mmInfo);
                const QStringList header = lines.value(0).split(u'\t');
                bool okW = false, okH = false;
                const double w = header.value(1).trimmed().toDouble(&okW);
                const double h = header.value(2).trimmed().toDouble(&okH);
                // Fields 1 and 2 of the first tab-separated line are read as width and height; 800
                // by 600 gives 480k. Unreadable values give 0, and AddResultRow then leaves the
                // percentage empty.
                imageK = okW && okH ? w * h / 1000.0 : 0.0;
                found = tw::coding::enumerateImageCodings(mmInfo, source.access);
            } else {
                tw::dbf::Error err;
                const QByteArray stored = table->memo(caseNumber, t.field, &err);
                // Two cheap byte checks come first, so RTF decoding runs only on documents that
                // can hold a wanted code.
                if (!tw::coding::mayHoldCodings(stored))
                    continue;
                if (!pieces.isEmpty() && std::none_of(pieces.begin(), pieces.end(), [&](const QByteArray& p) {
                        return stored.contains(p);
                    }))
                    continue;
                tw::rtf::ReadResult r = tw::rtf::readRtfText(stored);
                if (!r.ok()) {
                    // A document that fails to decode is listed with its case and variable, and
                    // the search goes on.
                    out.damaged << QStringLiteral("case %1, %2: %3").arg(caseNumber).arg(t.name, r.error);
                    continue;
                }
                ++out.decodedDocuments;
                doc = std::move(r.document);
                QList<tw::coding::BookmarkSpan> spans;
                spans.reserve(doc.bookmarks.size());
                for (const tw::rtf::Bookmark& b : doc.bookmarks)
                    if (interest.contains(codeOf(b.name)))
                        spans.append({ b.name, int(b.start), int(b.end), QString() });
                found = tw::coding::codingsFromBookmarks(spans, source.access);
            }
            out.messages << found.messages;
            for (const tw::coding::Coding& c : found.codings) {
                SegmentInfo s;
                s.marker = c.marker;
                s.code = codeOf(c.marker);
                if (!c.marker.contains(u':') || !interest.contains(s.code))
                    continue;
                if (positions) {
                    if (t.image) {
                        s.area = { c.left, c.top, c.right, c.bottom };
                    } else {
                        s.start = c.start;
                        // A reversed range is clamped to empty. The end paragraph uses end - 1, so
                        // a segment ending exactly at a paragraph break belongs to the paragraph
                        // it covers.
                        s.end = std::max(c.start, c.end);
                        s.startParagraph = doc.paragraphAt(s.start);
                        s.endParagraph = doc.paragraphAt(std::max(s.start, s.end - 1));
                    }
                }
                segments.push_back(s);
                codingOf.push_back(&c);
            }
            if (segments.empty())
                continue;
            // Counted lazily, once per document and only if the document has a hit.
            int docWords = -1; // counted at the document's first hit
            evaluateSegments(query, t.image, segments, [&](int index, const QStringList& codes) {
                const tw::coding::Coding& c = *codingOf[size_t(index)];
                CodeHit h;
                h.caseNumber = caseNumber;
                h.variable = t.name;
                h.image = t.image;
                h.segment = segments[size_t(index)];
                h.info = c.info;
                h.conditionCodes = codes;
                if (t.image) {
                    h.segment.area = { c.left, c.top, c.right, c.bottom };
                    h.areaKPixels = tw::coding::GetCodePixels(c.marker, lines);
                    h.imageKPixels = imageK;
                } else {
                    h.segment.start = c.start;
                    h.segment.end = c.end;
                    // Takes the coding's own range; the length is clamped at 0 for a reversed
                    // range.
                    h.text = doc.text.mid(c.start, std::max(0, c.end - c.start));
                    if (docWords < 0)
                        docWords = documentWordCount(doc.text);
                    h.documentWords = docWords;
                }
                ++out.hits;
                sink(h);
            });
        }
    }
    // A final update moves progress to the full count even after cancelling.
    progress.update(qint64(source.cases.size()));
    progress.end();
    return out;
}

} // namespace tw::retrieval

namespace tw::retrieval {

namespace {
const QChar kFieldSeparator(30);
QString listText(const QStringList& items)
{
    return u'[' + items.join(u';') + u']';
}
// Gives -1 for a field that is not an integer.
int indexField(const QString& s)
{
    bool ok = false;
    const int v = s.trimmed().toInt(&ok);
    return ok ? v : -1;
}
} // namespace

QString savedQueryDescription(const CodeQuery& q)
{
    return QStringLiteral("Search for codes ") + listText(q.codes);
}

// Thirteen fields in a fixed order that parseSavedQuery reads by position. On-flags are stored as
// T/F, while negation and join are stored as 1/0. A condition's code list is left empty when that
// condition is off.
QString savedQueryContent(const CodeQuery& q)
{
    const auto tf = [](bool b) { return b ? QStringLiteral("T") : QStringLiteral("F"); };
    const QStringList fields { listText(q.searchIn), listText(q.codes), tf(q.first.on),
        QString::number(q.first.isNot ? 1 : 0), QString::number(int(q.first.relation)),
        q.first.on ? listText(q.first.codes) : QString(), tf(q.second.on), QString::number(q.joinOr ? 1 : 0),
        QString::number(q.second.isNot ? 1 : 0), QString::number(int(q.second.relation)),
        q.second.on ? listText(q.second.codes) : QString(), listText(q.addVariables), QString::number(q.distance) };
    // A field containing the separator would shift every later field when parsed.
    return fields.join(kFieldSeparator);
}

SavedCodeQuery parseSavedQuery(const QString& content)
{
    SavedCodeQuery s;
    const QStringList f = content.split(kFieldSeparator);
    // Shorter contents still parse: missing fields read as empty strings or -1, and fields lets
    // the caller check the count.
    s.fields = int(f.size());
    s.searchIn = f.value(0);
    s.codes = f.value(1);
    s.ifOn = f.value(2).startsWith(u'T');
    s.isBool = f.size() > 3 ? indexField(f[3]) : -1;
    s.relation = f.size() > 4 ? indexField(f[4]) : -1;
    s.firstCodes = f.value(5);
    s.secondOn = f.value(6).startsWith(u'T');
    s.join = f.size() > 7 ? indexField(f[7]) : -1;
    s.isBool2 = f.size() > 8 ? indexField(f[8]) : -1;
    s.relation2 = f.size() > 9 ? indexField(f[9]) : -1;
    s.secondCodes = f.value(10);
    s.addVariables = f.value(11);
    s.distance = f.value(12);
    return s;
}

// Expects the "[a;b]" form listText writes. It overwrites the brackets with ';' to get ";a;b;", so
// each item matches only whole. For items {a, ab} and "[ab]", only ab is checked. An empty stored
// text checks nothing.
QStringList checkedByStoredText(const QStringList& items, const QString& stored)
{
    if (stored.isEmpty())
        return {};
    QString t = stored;
    t[0] = u';';
    t[t.size() - 1] = u';';
    QStringList out;
    for (const QString& item : items)
        if (t.contains(u';' + item + u';'))
            out << item;
    return out;
}

} // namespace tw::retrieval
