/*
 * Counts, per codebook code, how often it was coded, in how many cases, over how many words and,
 * on images, over how many thousand pixels, then lays the figures out as a grid.
 * computeCodingFrequency resolves the requested variables and builds the rows with frequencyRows.
 * It then reads each case's documents with readDocument, which takes text codings from RTF
 * bookmarks and image codings from the stored areas. Each coding adds to its row's count, to its
 * case count once per case, and to its words or rectangles, which are unioned per row and
 * document. frequencyGrid shows the figures against the totals, and retrieveCodeList joins the
 * rows' codes, expanding virtual groups.
 */
#include "analysis/CodingFrequency.h"

#include "coding/Codebook.h"
#include "platform/dbf/DbfTable.h"
#include "platform/rtf/RtfReader.h"
#include "platform/supstore/SupStore.h"
#include "platform/text/NumberFormat.h"
#include "store/Project.h"

#include <QCoreApplication>
#include <QHash>
#include <QRect>
#include <QRegion>
#include <QSet>

#include <cmath>

namespace tw::analysis {

namespace {

// tr() for the texts of this file, in the context their translations are kept under.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CodingFrequency)
};

// One document variable to read.
struct Source {
    QString name;
    int field = -1;
    bool image = false;
};

// The codings of one case's document, read with the coding enumerator: visible codings with
// grouped codes reported under their group, plus the document's own totals.
struct ReadDocument {
    tw::coding::DocumentCodings codings;
    qint64 documentWords = 0; // text documents with codings
    double imageKPixels = 0; // images whose area list was read
    // Set when the document was read and its totals should be added.
    bool counted = false;
};

ReadDocument readDocument(tw::store::Project& project, const tw::coding::Codebook& codebook, const Source& source,
    int caseNumber, const tw::coding::AccessContext& access)
{
    ReadDocument out;
    const QByteArray stored = project.table()->memo(caseNumber, source.field);
    if (source.image) {
        // Numeric keys are looked up as image records in the sup store; a key that is not numeric,
        // is not found, or has no sup store resolves to an empty string.
        auto lookup = [&](const QString& key) -> QString {
            bool ok = false;
            const qint32 k = key.toInt(&ok);
            if (!ok || !project.supStore())
                return QString();
            const auto rec = project.supStore()->findImage(k);
            return rec ? rec->MMInfo : QString();
        };
        const QString areas = tw::coding::ReadAreas(QString::fromUtf8(stored), lookup);
        out.codings = tw::coding::enumerateImageCodings(areas, access, &codebook);
        // Only a loaded image counts. Its area is in thousands of pixels, so 800 by 600 gives 480.
        if (out.codings.loaded) {
            out.counted = true;
            out.imageKPixels = double(out.codings.imageWidth) * double(out.codings.imageHeight) / 1000.0;
        }
        return out;
    }
    // A text document that cannot hold codings is left uncounted, so its words stay out of the
    // total.
    if (!tw::coding::mayHoldCodings(stored))
        return out;
    const tw::rtf::ReadResult r = tw::rtf::readRtfText(stored);
    if (!r.ok()) {
        out.codings.error = r.error;
        return out;
    }
    QList<tw::coding::BookmarkSpan> spans;
    spans.reserve(r.document.bookmarks.size());
    // Each bookmark becomes a span carrying the text it covers, cut from the plain text between
    // its start and end.
    for (const tw::rtf::Bookmark& b : r.document.bookmarks)
        spans.append({ b.name, int(b.start), int(b.end), r.document.text.mid(b.start, b.end - b.start) });
    out.codings = tw::coding::codingsFromBookmarks(spans, access, &codebook);
    out.documentWords = documentWordCount(r.document.text);
    out.counted = true;
    return out;
}

QString percent(double part, double whole, const FrequencyOptions& o)
{
    // The number of decimals is clamped to 0..5; callers pass a whole above zero.
    return tw::text::formatFixed(part / whole * 100.0, std::clamp(o.precision, 0, 5), o.decimalSeparator)
        + QLatin1Char('%');
}

} // namespace

QList<FrequencyRow> frequencyRows(const tw::coding::Codebook& codebook)
{
    QList<FrequencyRow> rows;
    for (int i = 0; i < codebook.count(); ++i) {
        const tw::coding::CodebookItem& it = codebook.item(i);
        // Only codes, hidden codes and virtual groups become rows, in codebook order.
        if (it.state != tw::coding::StateCode && it.state != tw::coding::StateHiddenCode
            && it.state != tw::coding::StateVirtualGroup)
            continue;
        FrequencyRow r;
        r.item = i;
        r.code = it.name;
        QStringList path;
        // Parent names are collected upward and prepended, so parents A then B under it give the
        // category "A\B"; a top-level item gets a single backslash.
        for (int p = it.parent; p >= 0; p = codebook.item(p).parent)
            path.prepend(codebook.item(p).name);
        r.category = path.isEmpty() ? QStringLiteral("\\") : path.join(QLatin1Char('\\'));
        r.description = it.description;
        r.description.replace(QChar(0x2020), QLatin1String("\r\n"));
        if (it.state == tw::coding::StateVirtualGroup) {
            r.isVirtualGroup = true;
            // Only grouped codes directly listed under the group are kept; retrieveCodeList uses
            // them in place of the group's name.
            for (int c : codebook.itemsUnder(i))
                if (codebook.item(c).state == tw::coding::StateGroupedCode)
                    r.groupedCodes << codebook.item(c).name;
        }
        rows << r;
    }
    return rows;
}

qint64 documentWordCount(QStringView text)
{
    qint64 n = 0;
    ushort previous = 0; // a paragraph start counts as a separator before it
    for (const QChar c : text) {
        // A line break inside a paragraph separates like any control character.
        const ushort u = c.unicode() == 0x2028 ? ushort(10) : c.unicode();
        // A word starts at each character above 64 that follows one at or below 64, or the text
        // start; "Hi there" counts 2.
        if (u > 64 && previous <= 64)
            ++n;
        previous = u;
    }
    return n;
}

qint64 segmentWordCount(QStringView text)
{
    qint64 n = 0;
    bool inWord = false;
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u <= 3)
            continue; // dropped, so it neither ends nor starts a word
        // Word characters are letters, digits and '$' at code 32 or above, and a word is a run of
        // them. Example: "a1$ b" counts 2.
        const bool wordChar = u >= 32 && (c.isLetterOrNumber() || u == '$');
        if (wordChar && !inWord)
            ++n;
        inWord = wordChar;
    }
    return n;
}

double unionAreaKPixels(const QList<QRect>& rects)
{
    // QRegion unions the valid rectangles so that overlaps count once, and the area is summed over
    // the region's disjoint rectangles. Example: the same 10 by 10 rectangle twice gives 100
    // pixels, that is 0.1.
    QRegion region;
    for (const QRect& r : rects)
        if (r.isValid())
            region += r;
    qint64 area = 0;
    for (const QRect& r : region)
        area += qint64(r.width()) * r.height();
    return double(area) / 1000.0;
}

tw::Result<FrequencyResult> computeCodingFrequency(tw::store::Project& project, const tw::coding::Codebook& codebook,
    const std::vector<int>& cases, const FrequencyOptions& options, tw::Progress& progress)
{
    if (!project.table())
        return tw::Result<FrequencyResult>::error(Texts::tr("No project is open."));
    const QStringList documents = project.documentVariables();
    const QStringList images = project.imageVariables();
    QList<Source> sources;
    // Names are matched without regard to case, first against document variables and then image
    // variables, with an image match winning. A name that matches neither, or has no table field,
    // refuses the whole run.
    for (const QString& name : options.variables) {
        Source s;
        for (const QString& d : documents)
            if (d.compare(name, Qt::CaseInsensitive) == 0)
                s.name = d;
        for (const QString& d : images)
            if (d.compare(name, Qt::CaseInsensitive) == 0) {
                s.name = d;
                s.image = true;
            }
        s.field = project.table()->fieldIndex(s.name);
        if (s.name.isEmpty() || s.field < 0)
            return tw::Result<FrequencyResult>::error(Texts::tr("Unknown document variable: %1").arg(name));
        sources << s;
    }

    FrequencyResult result;
    result.rows = frequencyRows(codebook);
    for (const Source& s : sources)
        (s.image ? result.images : result.documents) = true;
    QHash<QString, int> rowOf; // upper-cased code -> row
    // Rows are found by upper-cased code; when two rows share a name, the first wins.
    for (int i = 0; i < result.rows.size(); ++i)
        if (!rowOf.contains(result.rows[i].code.toUpper()))
            rowOf.insert(result.rows[i].code.toUpper(), i);

    progress.start(Texts::tr("Coding frequency"), qint64(cases.size()));
    QSet<int> seenInCase;
    QHash<int, QList<QRect>> rectsOfRow;
    for (size_t i = 0; i < cases.size(); ++i) {
        if (!progress.update(qint64(i))) {
            result.stopped = true;
            break;
        }
        const int caseNumber = cases[i];
        ++result.casesVisited;
        // seenInCase lets a row's case count rise once per case, however many codings or documents
        // of that case carry the code.
        seenInCase.clear();
        for (const Source& source : sources) {
            const ReadDocument doc = readDocument(project, codebook, source, caseNumber, options.access);
            if (!doc.codings.error.isEmpty())
                result.messages << Texts::tr("Case %1, %2: %3").arg(caseNumber).arg(source.name, doc.codings.error);
            if (!doc.counted)
                continue;
            result.totalWords += doc.documentWords;
            result.totalKPixels += doc.imageKPixels;
            // Rectangles are collected per document, so areas are unioned within one image and
            // then summed over documents.
            rectsOfRow.clear();
            for (const tw::coding::Coding& c : doc.codings.codings) {
                // Every enumerated coding counts here, including codings whose code has no row,
                // and this total is the whole for % Codes.
                ++result.totalSegments;
                const auto found = rowOf.constFind(c.info.code.toUpper());
                if (found == rowOf.constEnd())
                    continue;
                FrequencyRow& row = result.rows[*found];
                ++row.count;
                if (!seenInCase.contains(*found)) {
                    seenInCase.insert(*found);
                    ++row.cases;
                }
                if (source.image)
                    rectsOfRow[*found] << QRect(QPoint(c.left, c.top), QPoint(c.right - 1, c.bottom - 1));
                else
                    row.words += segmentWordCount(c.text);
            }
            for (auto it = rectsOfRow.constBegin(); it != rectsOfRow.constEnd(); ++it) {
                const double area = unionAreaKPixels(it.value());
                if (area > 0)
                    result.rows[it.key()].kpixels += area;
            }
        }
    }
    progress.end();
    return result;
}

GridModel frequencyGrid(const FrequencyResult& result, const FrequencyOptions& options)
{
    GridModel g;
    g.headers = { Texts::tr("Category"), Texts::tr("Code"), Texts::tr("Description"), Texts::tr("Count"),
        Texts::tr("% Codes"), Texts::tr("Cases"), Texts::tr("% Cases"), Texts::tr("Nb Words"), Texts::tr("% Words") };
    if (result.images)
        g.headers << Texts::tr("k-Pixels") << Texts::tr("% Image");
    // Without text documents the word columns are still built but hidden.
    if (!result.documents)
        g.hiddenColumns = { ColWords, ColPctWords };
    for (const FrequencyRow& r : result.rows) {
        QStringList cells { r.category, r.code, r.description };
        if (r.count > 0) {
            cells << QString::number(r.count) << percent(double(r.count), double(result.totalSegments), options)
                  << QString::number(r.cases)
                  << (result.casesVisited > 0 ? percent(double(r.cases), result.casesVisited, options) : QString())
                  << QString::number(r.words)
                  << (result.totalWords > 0 ? percent(double(r.words), double(result.totalWords), options) : QString());
            // The area is added only when a code has some on an image: a code coded in documents
            // alone keeps both cells empty, as a code that never occurred does.
            if (result.images && r.kpixels > 0)
                cells << tw::text::formatFixed(r.kpixels, 1, options.decimalSeparator)
                      << (result.totalKPixels > 0 ? percent(r.kpixels, result.totalKPixels, options) : QString());
            else if (result.images)
                cells << QString() << QString();
        } else {
            // A code that never occurred gets empty cells in every figure column.
            while (cells.size() < g.headers.size())
                cells << QString();
        }
        g.rows << cells;
        g.keys << QString::number(r.item);
    }
    return g;
}

QString retrieveCodeList(const QList<FrequencyRow>& rows)
{
    QStringList codes;
    for (const FrequencyRow& r : rows) {
        // A virtual group contributes its grouped codes rather than its own name.
        if (r.isVirtualGroup)
            codes << r.groupedCodes;
        else
            codes << r.code;
    }
    return tw::coding::joinCheckList(codes);
}

} // namespace tw::analysis
