// `twv codebook` and `twv codings`.
#include "CodebookCommands.h"

#include "ProjectOpen.h"
#include "coding/Codebook.h"
#include "coding/CodingEnumerator.h"
#include "platform/supstore/SupStore.h"
#include "store/CaseList.h"
#include "store/Project.h"

#include <QJsonArray>
#include <QJsonObject>

namespace twcli {

namespace {

QString stateName(int state)
{
    switch (state) {
    case tw::coding::StateCategory:
        return QStringLiteral("category");
    case tw::coding::StateVirtualGroup:
        return QStringLiteral("virtual group");
    case tw::coding::StateCode:
        return QStringLiteral("code");
    case tw::coding::StateGroupedCode:
        return QStringLiteral("grouped code");
    case tw::coding::StateHiddenCode:
        return QStringLiteral("hidden code");
    default:
        return QString::number(state);
    }
}

// One line of aligned output: line breaks shown as a visible mark.
QString oneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" | "));
    text.replace(QChar(u'\n'), QStringLiteral(" | "));
    text.replace(QChar(u'\r'), QStringLiteral(" | "));
    text.replace(QChar(u'\u2028'), QStringLiteral(" | "));
    return text;
}

} // namespace

int runCodebook(const CliOptions& opts, CommandIo& io)
{
    int rc = 0;
    auto cp = openProject(opts, io, &rc);
    if (!cp)
        return rc;
    tw::coding::Codebook cb;
    cb.LoadCode(cp->project.dataFilePath());
    if (opts.flags.contains(QStringLiteral("json"))) {
        QJsonArray items;
        for (const tw::coding::CodebookItem& it : cb.items()) {
            const QJsonValue parent = it.parent >= 0 ? QJsonValue(cb.item(it.parent).name) : QJsonValue();
            items.append(QJsonObject { { "name", it.name }, { "state", it.state }, { "depth", it.depth },
                { "parent", parent }, { "description", it.description }, { "shortcut", it.shortcut },
                { "colour", it.isCode() ? QJsonValue(it.colour) : QJsonValue() } });
        }
        printJson(io.out, QJsonDocument(QJsonObject { { "items", items } }));
        return ExitOk;
    }
    QList<QStringList> rows { { "ITEM", "STATE", "SHORTCUT", "COLOUR", "DESCRIPTION" } };
    for (const tw::coding::CodebookItem& it : cb.items()) {
        rows.append({ QString(it.depth * 2, u' ') + it.name, stateName(it.state), it.shortcut,
            it.isCode() ? QString::number(it.colour) : QString(), oneLine(it.description) });
    }
    printAligned(io.out, rows);
    io.out << cb.categoryCount() << " categories, " << cb.codeCount() << " codes\n";
    return ExitOk;
}

int runCodings(const CliOptions& opts, CommandIo& io)
{
    int rc = 0;
    auto cp = openProject(opts, io, &rc);
    if (!cp)
        return rc;
    tw::store::Project& p = cp->project;
    const QStringList documents = p.documentVariables();
    const QStringList images = p.imageVariables();

    // Which document variables to read: all document and image variables, or the --in list.
    QStringList chosen;
    if (opts.values.contains(QStringLiteral("in"))) {
        for (const QString& name : tw::coding::splitCheckList(opts.value(QStringLiteral("in")))) {
            QString found;
            for (const QString& v : documents + images)
                if (v.compare(name, Qt::CaseInsensitive) == 0)
                    found = v;
            if (found.isEmpty()) {
                io.err << "Unknown document variable: " << name << "\n";
                return ExitRefused;
            }
            chosen.append(found);
        }
    } else {
        chosen = documents + images;
    }

    tw::store::CaseList list(p);
    const tw::store::CaseListResult cases = list.LoadRecordList(0);
    if (!cases.ok) {
        io.err << cases.message << "\n";
        return ExitRefused;
    }

    const tw::coding::AccessContext access { p.rights(), opts.value(QStringLiteral("coder")) };
    tw::dbf::DbfTable* table = p.table();
    auto mmInfo = [&](const QString& key) -> QString {
        bool ok = false;
        const qint32 k = key.toInt(&ok);
        if (!ok || !p.supStore())
            return QString();
        const auto rec = p.supStore()->findImage(k);
        return rec ? rec->MMInfo : QString();
    };

    const bool json = opts.flags.contains(QStringLiteral("json"));
    QJsonArray jsonRows;
    QList<QStringList> rows { { "CASE", "VARIABLE", "CODE", "CODER", "DATE", "KEY", "COMMENT", "SEGMENT" } };
    for (const tw::store::CaseRow& row : cases.rows) {
        if (!row.isCase())
            continue;
        for (const QString& variable : chosen) {
            const int field = table->fieldIndex(variable);
            if (field < 0)
                continue;
            const bool image = images.contains(variable);
            const QByteArray stored = table->memo(row.caseNumber, field);
            const tw::coding::DocumentCodings found = image
                ? tw::coding::enumerateImageCodings(tw::coding::ReadAreas(QString::fromUtf8(stored), mmInfo), access)
                : tw::coding::enumerateTextCodings(stored, access);
            for (const QString& m : found.messages)
                io.err << m << "\n";
            for (const tw::coding::Coding& c : found.codings) {
                if (json) {
                    QJsonObject o { { "case", row.caseNumber }, { "variable", variable }, { "marker", c.marker },
                        { "code", c.info.code }, { "coder", c.info.coder }, { "date", c.info.date },
                        { "key", c.info.key }, { "comment", c.info.comment } };
                    if (c.image)
                        o.insert("rect", QJsonArray { c.left, c.top, c.right, c.bottom });
                    else {
                        o.insert("text", c.text);
                        o.insert("start", c.start);
                        o.insert("end", c.end);
                    }
                    jsonRows.append(o);
                } else {
                    const QString segment = c.image
                        ? QStringLiteral("[%1,%2,%3,%4]").arg(c.left).arg(c.top).arg(c.right).arg(c.bottom)
                        : oneLine(c.text);
                    rows.append({ QString::number(row.caseNumber), variable, c.info.code, c.info.coder, c.info.date,
                        c.info.key, oneLine(c.info.comment), segment });
                }
            }
        }
    }
    if (json) {
        printJson(io.out, QJsonDocument(QJsonObject { { "rows", jsonRows } }));
        return ExitOk;
    }
    printAligned(io.out, rows);
    return ExitOk;
}

} // namespace twcli
