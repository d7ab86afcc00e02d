#include "coding/CodingWalk.h"

#include "platform/dbf/DbfTable.h"
#include "platform/supstore/SupStore.h"
#include "store/Project.h"

#include <QCoreApplication>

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

WalkedDocument codingsOfDocument(
    const tw::store::Project& project, int caseNumber, int field, const CodingWalkOptions& options)
{
    WalkedDocument d;
    d.caseNumber = caseNumber;
    d.field = field;
    const tw::dbf::DbfTable* table = project.table();
    if (!table || field < 0 || field >= table->fieldCount())
        return d;
    d.variable = table->field(field).name;
    const bool image
        = field < project.dictionary().count() && project.dictionary().at(field).memoKind == tw::store::MemoKind::Image;
    d.image = image;
    tw::dbf::Error err;
    const QByteArray stored = table->memo(caseNumber, field, &err);
    if (!err.ok()) {
        d.codings.error = err.message;
        return d;
    }
    if (image) {
        const QString areas
            = ReadAreas(QString::fromUtf8(stored), [&](const QString& key) { return imageAreasOf(project, key); });
        d.codings = enumerateImageCodings(areas, options.access, options.virtualGroups);
    } else {
        d.codings = enumerateTextCodings(stored, options.access, options.virtualGroups);
    }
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
    QList<int> fields;
    for (const QString& v : *variables)
        fields.append(table->fieldIndex(v));

    CodingWalkSummary summary;
    progress.start(QCoreApplication::translate("CodingWalk", "Reading the codings..."), qint64(cases.size()));
    for (size_t i = 0; i < cases.size() && !summary.stopped; ++i) {
        if (!progress.update(qint64(i))) {
            summary.stopped = true;
            break;
        }
        const int caseNumber = cases[i];
        if (!table->isValidRecord(caseNumber))
            continue;
        ++summary.cases;
        for (const int field : fields) {
            if (field < 0)
                continue;
            WalkedDocument d = codingsOfDocument(project, caseNumber, field, options);
            d.position = int(i);
            ++summary.documents;
            summary.codings += int(d.codings.codings.size());
            if (!d.codings.error.isEmpty())
                summary.damaged.append(
                    QStringLiteral("case %1, %2: %3").arg(caseNumber).arg(d.variable, d.codings.error));
            summary.messages += d.codings.messages;
            if (visit && !visit(d)) {
                summary.stopped = true;
                break;
            }
        }
    }
    if (!summary.stopped)
        progress.update(qint64(cases.size()));
    progress.end();
    return summary;
}

} // namespace tw::coding
