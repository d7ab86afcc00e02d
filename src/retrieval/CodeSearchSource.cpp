/*
 * Reads an open project to fill a code search's source: the searchable variables, the addable
 * variables, and a lookup from image key to MMInfo text. Each function only reads the project. The
 * returned lookup keeps a reference to the project instead of copying anything.
 */
#include "retrieval/CodeRetrieval.h"

#include "platform/supstore/SupStore.h"
#include "store/Project.h"

namespace tw::retrieval {

QStringList searchableVariables(const tw::store::Project& p)
{
    const QStringList documents = p.documentVariables();
    const QStringList images = p.imageVariables();
    QStringList out;
    // The document selector sets the order; a selector variable that is neither a document nor an
    // image variable is left out.
    for (const QString& v : p.documentSelectorVariables())
        if (documents.contains(v) || images.contains(v))
            out << v;
    return out;
}

QStringList addableVariables(const tw::store::Project& p)
{
    QStringList out;
    for (const tw::store::VariableInfo& v : p.dictionary().variables()) {
        switch (v.FieldType) {
        case tw::store::FtCharacter:
        case tw::store::FtShortInteger:
        case tw::store::FtInteger:
        case tw::store::FtLogical:
        case tw::store::FtFloat:
        case tw::store::FtDate:
        case tw::store::FtDateTime:
            out << v.Name;
            break;
        default:
            break;
        }
    }
    return out;
}

tw::coding::MmInfoLookup mmInfoLookup(const tw::store::Project& p)
{
    // The lookup holds the project by reference, so the project must outlive it. A key that does
    // not parse as an integer, a missing supplementary store or an unknown image all give an empty
    // string.
    return [&p](const QString& key) -> QString {
        bool ok = false;
        const qint32 k = key.toInt(&ok);
        if (!ok || !p.supStore())
            return QString();
        const auto rec = p.supStore()->findImage(k);
        return rec ? rec->MMInfo : QString();
    };
}

} // namespace tw::retrieval
