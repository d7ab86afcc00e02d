/*
 * Searches the documents of a list of cases for a piece of text. documentTextOf turns one case's
 * variable into searchable text: RTF documents become the reader's model text, and plain memos
 * become decoded text with "\n" line ends. findText finds one match in that text, going down or
 * up, with optional case matching and whole-word rules. findInCases moves along the case list one
 * case at a time, away from a start index, and calls both for each case until a match is found,
 * the list ends or the progress stops it.
 */
#include "coding/DocumentFind.h"

#include "platform/dbf/DbfTable.h"
#include "platform/rtf/RtfReader.h"
#include "platform/text/CodePage.h"
#include "store/Project.h"

#include <QCoreApplication>

namespace tw::coding {

namespace {

// Letters, digits and '_' count as word characters, so in "one_two" the "one" is not a whole word.
bool wordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// A match is whole when the text's edge or a non-word character lies on each side: in "bone one",
// "one" at 1 fails because 'b' precedes it, while "one" at 5 passes.
bool wholeWordAt(const QString& text, qsizetype at, qsizetype length)
{
    return (at == 0 || !wordChar(text.at(at - 1))) && (at + length >= text.size() || !wordChar(text.at(at + length)));
}

} // namespace

QString expandFindText(const QString& text)
{
    QString out = text;
    out.replace(QStringLiteral("^t"), QStringLiteral("\t"));
    out.replace(QStringLiteral("^p"), QStringLiteral("\n"));
    return out;
}

qsizetype findText(const QString& text, const QString& what, qsizetype from, const FindOptions& options)
{
    // An empty search text is refused rather than matching at every position.
    if (what.isEmpty() || what.size() > text.size())
        return -1;
    const Qt::CaseSensitivity cs = options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (!options.up) {
        // A negative `from` is treated as 0. A candidate refused by the whole-word rule resumes
        // the search at the next character, so overlapping matches are still tried.
        for (qsizetype at = text.indexOf(what, std::max<qsizetype>(0, from), cs); at >= 0;
             at = text.indexOf(what, at + 1, cs))
            if (!options.wholeWord || wholeWordAt(text, at, what.size()))
                return at;
        return -1;
    }
    // The latest start that still lets the match end at or before `from`: text of 11 characters,
    // from 8 and "one" give 5, and lastIndexOf then finds 0.
    const qsizetype last = std::min(from, text.size()) - what.size();
    if (last < 0)
        return -1;
    // Stops at 0 instead of calling lastIndexOf with -1, which Qt reads as "from the last
    // character" and would search the whole text again.
    for (qsizetype at = text.lastIndexOf(what, last, cs); at >= 0;
         at = at > 0 ? text.lastIndexOf(what, at - 1, cs) : -1)
        if (!options.wholeWord || wholeWordAt(text, at, what.size()))
            return at;
    return -1;
}

QString documentTextOf(const tw::store::Project& project, int caseNumber, const QString& variable)
{
    const tw::dbf::DbfTable* table = project.table();
    // Any unreadable or unsuitable cell gives empty text, which findText answers with -1.
    if (!table || !table->isValidRecord(caseNumber))
        return {};
    const int field = table->fieldIndex(variable);
    if (field < 0)
        return {};
    const tw::dbf::FieldDescriptor& f = table->field(field);
    if (!f.isMemo() || f.isImage())
        return {};
    tw::dbf::Error err;
    const QByteArray bytes = table->memo(caseNumber, field, &err);
    if (!err.ok() || bytes.isEmpty())
        return {};
    // RTF is recognised from the field type or from the bytes themselves; an RTF parse failure
    // gives empty text.
    if (f.isDocument() || tw::rtf::looksLikeRtf(bytes)) {
        const tw::rtf::ReadResult r = tw::rtf::readRtfText(bytes);
        return r.ok() ? r.document.text : QString();
    }
    // Line ends as the plain memo editor shows them: one "\n" each.
    QString text = tw::text::decode(bytes, table->codePage());
    // "\r\n" must be replaced before lone "\r", or each Windows line end would become two "\n".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

FindHit findInCases(const tw::store::Project& project, const std::vector<int>& cases, int fromIndex,
    const QString& variable, const QString& what, const FindOptions& options, tw::Progress& progress)
{
    FindHit hit;
    const int step = options.up ? -1 : 1;
    // The number of cases to search: with 10 cases and fromIndex 3, down searches indices 4..9 (6
    // cases) and up searches indices 2..0 (3 cases).
    const qint64 total = options.up ? fromIndex : qint64(cases.size()) - fromIndex - 1;
    progress.start(QCoreApplication::translate("DocumentFind", "Searching"), std::max<qint64>(total, 0));
    qint64 done = 0;
    // cases[fromIndex] itself is skipped; down with fromIndex -1 starts at index 0.
    for (int i = fromIndex + step; i >= 0 && i < int(cases.size()); i += step) {
        if (!progress.update(done++)) {
            hit.stopped = true;
            break;
        }
        const int caseNumber = cases[size_t(i)];
        hit.lastVisited = caseNumber;
        const QString text = documentTextOf(project, caseNumber, variable);
        // Each case is searched in full: from its end going up, from its start going down.
        const qsizetype at = findText(text, what, options.up ? text.size() : 0, options);
        if (at >= 0) {
            hit.caseNumber = caseNumber;
            hit.start = at;
            hit.length = what.size();
            break;
        }
    }
    progress.end();
    return hit;
}

} // namespace tw::coding
