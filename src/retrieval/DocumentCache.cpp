/*
 * Decodes documents into shared read-only copies and keeps them in a hash keyed by case, field and
 * memo pointer. A single mutex guards the hash and the byte count. insert always returns the
 * decoded copy but stores it only while the estimated size stays within the budget; clear empties
 * both.
 */
#include "retrieval/DocumentCache.h"

#include "retrieval/TextQuery.h"

namespace tw::retrieval {

std::shared_ptr<const CachedDocument> makeCachedDocument(tw::rtf::Document&& document)
{
    auto d = std::make_shared<CachedDocument>();
    d->text = std::move(document.text);
    // When upper-casing would change the length, upper is left null, so readers must allow for a
    // null upper copy.
    if (!upperCaseInto(d->text, d->upper))
        d->upper = QString();
    d->paragraphs = std::move(document.paragraphs);
    d->bookmarks = std::move(document.bookmarks);
    return d;
}

QByteArray DocumentCache::key(int recno, int field, QByteArrayView memoPointer)
{
    QByteArray k;
    k.reserve(8 + memoPointer.size());
    // The key is the raw bytes of recno, then field, then the memo pointer bytes, so the same
    // pointer under another case or field gives a different key.
    k.append(reinterpret_cast<const char*>(&recno), sizeof recno);
    k.append(reinterpret_cast<const char*>(&field), sizeof field);
    k.append(memoPointer.data(), memoPointer.size());
    return k;
}

std::shared_ptr<const CachedDocument> DocumentCache::find(int recno, int field, QByteArrayView memoPointer) const
{
    const QByteArray k = key(recno, field, memoPointer);
    std::lock_guard lock(m_mutex);
    return m_docs.value(k);
}

std::shared_ptr<const CachedDocument> DocumentCache::insert(
    int recno, int field, QByteArrayView memoPointer, tw::rtf::Document&& document)
{
    std::shared_ptr<const CachedDocument> d = makeCachedDocument(std::move(document));
    // Two bytes per UTF-16 unit of text and upper copy, plus the paragraph records and 64 bytes.
    // For example, 1000 units with an upper copy and 10 paragraphs give 4000 + 10 ×
    // sizeof(Paragraph) + 64.
    const qint64 bytes
        = (d->text.size() + d->upper.size()) * 2 + d->paragraphs.size() * qint64(sizeof(tw::rtf::Paragraph)) + 64;
    std::lock_guard lock(m_mutex);
    // Past the budget nothing is evicted: the new document is simply not kept, yet it is still
    // returned to the caller.
    if (m_used + bytes <= m_budget) {
        m_docs.insert(key(recno, field, memoPointer), d);
        m_used += bytes;
    }
    return d;
}

void DocumentCache::clear()
{
    std::lock_guard lock(m_mutex);
    m_docs.clear();
    m_used = 0;
}

qint64 DocumentCache::usedBytes() const
{
    std::lock_guard lock(m_mutex);
    return m_used;
}

} // namespace tw::retrieval
