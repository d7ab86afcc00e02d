#pragma once

#include "platform/rtf/RtfDocument.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <memory>
#include <mutex>

// Decoded documents kept between the searches of one open project, so that a second search
// neither reads nor decodes them again. A document is known by its case, its field and its
// memo pointer: a document stored anew has a new pointer and is decoded afresh. Safe to use
// from several worker threads. Bounded: past the budget, documents are no longer kept.
namespace tw::retrieval {

struct CachedDocument {
    QString text;
    // The text upper-cased unit by unit, as searches that ignore case compare it, made once
    // when the document is decoded; null when upper-casing would change its length.
    QString upper;
    QList<tw::rtf::Paragraph> paragraphs;
    QList<tw::rtf::Bookmark> bookmarks;
};

class DocumentCache {
public:
    explicit DocumentCache(qint64 budgetBytes = qint64(768) << 20)
        : m_budget(budgetBytes)
    { }

    std::shared_ptr<const CachedDocument> find(int recno, int field, QByteArrayView memoPointer) const;
    // Keeps a decoded document (when the budget allows) and returns the shared copy.
    std::shared_ptr<const CachedDocument> insert(
        int recno, int field, QByteArrayView memoPointer, tw::rtf::Document&& document);
    void clear();
    qint64 usedBytes() const;

private:
    static QByteArray key(int recno, int field, QByteArrayView memoPointer);
    mutable std::mutex m_mutex;
    QHash<QByteArray, std::shared_ptr<const CachedDocument>> m_docs;
    qint64 m_budget;
    qint64 m_used = 0;
};

// A document decoded for a search.
std::shared_ptr<const CachedDocument> makeCachedDocument(tw::rtf::Document&& document);

} // namespace tw::retrieval
