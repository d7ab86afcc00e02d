#include "coding/CodingWalk.h"

#include "platform/dbf/DbfTable.h"
#include "platform/supstore/SupStore.h"
#include "platform/text/OrderedParallel.h"
#include "store/Project.h"

#include <QCoreApplication>

#include <algorithm>

namespace tw::coding {

QString imageAreasOf(const tw::store::Project& project, const QString& imageKey)
{
    bool ok = false;
    const qint32 key = imageKey.toInt(&ok);
    if (!ok || !project.supStore())
        return QString();
    // Only the text: the picture is not read (nor expanded) to find the areas.
    return project.supStore()->imageInfo(key).value_or(QString());
}

tw::Result<QStringList> codingVariables(const tw::store::Project& project, const QStringList& names)
{
    const QStringList all = project.documentVariables() + project.imageVariables();
    if (names.isEmpty())
        return all;
    QStringList chosen;
    for (const QString& name : names) {
        QString found;
        for (const QString& v : all)
            if (v.compare(name.trimmed(), Qt::CaseInsensitive) == 0)
                found = v;
        if (found.isEmpty())
            return tw::Status::error(
                QCoreApplication::translate("CodingWalk", "Unknown document variable: %1").arg(name));
        chosen.append(found);
    }
    return chosen;
}

namespace {

// What the walk knows of one chosen field before it reads anything.
struct WalkField {
    int field = -1;
    QString variable;
    bool image = false;
};

WalkField walkField(const tw::store::Project& project, int field)
{
    WalkField f;
    f.field = field;
    const tw::dbf::DbfTable* table = project.table();
    if (!table || field < 0 || field >= table->fieldCount())
        return f;
    f.variable = table->field(field).name;
    f.image
        = field < project.dictionary().count() && project.dictionary().at(field).memoKind == tw::store::MemoKind::Image;
    return f;
}

// Hands a text document's stored bytes to `use`, read into a buffer this thread keeps; a
// failed read becomes the document's error. Reads the case table only, so that several
// threads may do it at once.
void withStoredText(
    const tw::dbf::DbfTable& table, WalkedDocument& d, const std::function<void(QByteArrayView stored)>& use)
{
    tw::dbf::Error err;
    thread_local QByteArray buffer; // one buffer per thread for every document it reads
    table.withMemo(d.caseNumber, d.field, &buffer, use, &err);
    if (!err.ok())
        d.codings.error = err.message;
}

// The codings of a text document: reads the case table and decodes, nothing else.
void readTextDocument(const tw::dbf::DbfTable& table, WalkedDocument& d, const CodingWalkOptions& options)
{
    withStoredText(table, d, [&](QByteArrayView stored) {
        d.codings = enumerateTextCodings(stored, options.access, options.virtualGroups);
    });
}

// The codings of an image document, through the supplementary store (this thread only).
void readImageDocument(const tw::store::Project& project, WalkedDocument& d, const CodingWalkOptions& options)
{
    tw::dbf::Error err;
    const QByteArray stored = project.table()->memo(d.caseNumber, d.field, &err);
    if (!err.ok()) {
        d.codings.error = err.message;
        return;
    }
    const QString areas
        = ReadAreas(QString::fromUtf8(stored), [&](const QString& key) { return imageAreasOf(project, key); });
    d.codings = enumerateImageCodings(areas, options.access, options.virtualGroups);
}

} // namespace

WalkedDocument codingsOfDocument(
    const tw::store::Project& project, int caseNumber, int field, const CodingWalkOptions& options)
{
    WalkedDocument d;
    d.caseNumber = caseNumber;
    d.field = field;
    const tw::dbf::DbfTable* table = project.table();
    if (!table || field < 0 || field >= table->fieldCount())
        return d;
    const WalkField f = walkField(project, field);
    d.variable = f.variable;
    d.image = f.image;
    if (f.image)
        readImageDocument(project, d, options);
    else
        readTextDocument(*table, d, options);
    d.codingCount = int(d.codings.codings.size());
    return d;
}

tw::Result<CodingWalkSummary> walkCodings(const tw::store::Project& project, const std::vector<int>& cases,
    const CodingWalkOptions& options, tw::Progress& progress, const CodingVisitor& visit)
{
    const tw::dbf::DbfTable* table = project.table();
    if (!table)
        return tw::Status::error(QCoreApplication::translate("CodingWalk", "No project is open."));
    tw::Result<QStringList> variables = codingVariables(project, options.variables);
    if (!variables)
        return variables.status();
    std::vector<WalkField> fields;
    for (const QString& v : *variables) {
        const int field = table->fieldIndex(v);
        if (field >= 0)
            fields.push_back(walkField(project, field));
    }

    // Text documents are read and decoded on worker threads, case by case; the visitor sees
    // them on this thread in case-list order, with the image documents read here.
    using CaseDocuments = std::vector<WalkedDocument>;
    auto readCase = [&](int i) {
        CaseDocuments docs;
        const int caseNumber = cases[size_t(i)];
        if (!table->isValidRecord(caseNumber))
            return docs;
        docs.reserve(fields.size());
        for (const WalkField& f : fields) {
            WalkedDocument& d = docs.emplace_back();
            d.caseNumber = caseNumber;
            d.position = i;
            d.field = f.field;
            d.variable = f.variable;
            d.image = f.image;
            if (!f.image && options.formatStored) {
                withStoredText(
                    *table, d, [&](QByteArrayView stored) { d.formatted = options.formatStored(d, stored); });
            } else if (!f.image) {
                readTextDocument(*table, d, options);
                d.codingCount = int(d.codings.codings.size());
                if (options.format) {
                    d.formatted = options.format(d);
                    if (!options.keepCodings)
                        d.codings.codings = {};
                }
            }
        }
        return docs;
    };

    CodingWalkSummary summary;
    progress.start(QCoreApplication::translate("CodingWalk", "Reading the codings..."), qint64(cases.size()));
    const int threads = options.threads > 0 ? options.threads : tw::workerThreads();
    // The workers take cases a batch at a time: handing over every case alone would cost more
    // in thread wake-ups than reading a small document. A batch holds about half a megabyte of
    // stored documents, judged from the memo file's size, so that the batches in flight stay
    // small in a project of long transcripts.
    constexpr qint64 kBatchBytes = 512 * 1024;
    const qint64 perCase = table->memoFileSize() / std::max(1, table->recordCount());
    const int batchSize = int(std::clamp<qint64>(kBatchBytes / std::max<qint64>(perCase, 1), 1, 64));
    const int total = int(cases.size());
    const int batches = (total + batchSize - 1) / batchSize;
    auto readBatch = [&](int b) {
        std::vector<CaseDocuments> batch;
        batch.reserve(batchSize);
        for (int i = b * batchSize; i < std::min(total, (b + 1) * batchSize); ++i)
            batch.push_back(readCase(i));
        return batch;
    };
    auto visitCase = [&](int i, CaseDocuments& docs) {
        if (!progress.update(qint64(i))) {
            summary.stopped = true;
            return false;
        }
        if (!table->isValidRecord(cases[size_t(i)]))
            return true;
        ++summary.cases;
        for (WalkedDocument& d : docs) {
            if (d.image) {
                readImageDocument(project, d, options);
                d.codingCount = int(d.codings.codings.size());
                if (options.format)
                    d.formatted = options.format(d);
            }
            ++summary.documents;
            summary.codings += d.codingCount;
            if (!d.codings.error.isEmpty())
                summary.damaged.append(
                    QStringLiteral("case %1, %2: %3").arg(d.caseNumber).arg(d.variable, d.codings.error));
            summary.messages += d.codings.messages;
            if (visit && !visit(d)) {
                summary.stopped = true;
                return false;
            }
        }
        return true;
    };
    tw::orderedParallel<std::vector<CaseDocuments>>(
        batches, threads, readBatch,
        [&](int b, std::vector<CaseDocuments>&& batch) {
            for (size_t k = 0; k < batch.size(); ++k)
                if (!visitCase(b * batchSize + int(k), batch[k]))
                    return false;
            return true;
        },
        8);
    if (!summary.stopped)
        progress.update(qint64(cases.size()));
    progress.end();
    return summary;
}

} // namespace tw::coding
