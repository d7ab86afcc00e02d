/*
 * Blocks of output are buffered in memory until their total passes the budget; then every held
 * block is moved to a temporary file, and each block's size is recorded so replay can read it back
 * whole. add fills the spool, and replay is called once the result is complete. replay hands over
 * the file's blocks first and then the ones still in memory, which keeps the order in which they
 * were added. The first failed write is kept in m_status and stops all later work.
 */
#include "RowSpool.h"

#include <QDir>

namespace twcli {

RowSpool::RowSpool(qsizetype budget)
    : m_budget(budget)
{ }

RowSpool::~RowSpool() = default;

tw::Status RowSpool::add(QByteArray block)
{
    if (!m_status || block.isEmpty())
        return m_status;
    m_heldBytes += block.size();
    m_held.append(std::move(block));
    // Example: with the 16 MiB budget and 1 MiB blocks, sixteen blocks stay in memory; the
    // seventeenth makes 17 MiB, and all seventeen go to the file.
    if (m_heldBytes > m_budget)
        m_status = spill();
    return m_status;
}

tw::Status RowSpool::spill()
{
    if (!m_file) {
        m_file = std::make_unique<QTemporaryFile>(QDir(QDir::tempPath()).filePath(QStringLiteral("twv-rows-XXXXXX")));
        if (!m_file->open())
            return tw::Status::error(
                QStringLiteral("Cannot write a temporary file in %1: %2").arg(QDir::tempPath(), m_file->errorString()));
    }
    for (const QByteArray& b : std::as_const(m_held)) {
        if (m_file->write(b) != b.size())
            return tw::Status::error(QStringLiteral("Cannot write the temporary file %1: %2")
                                         .arg(m_file->fileName(), m_file->errorString()));
        m_spilled.push_back(b.size());
    }
    m_held.clear();
    m_heldBytes = 0;
    return tw::Status::ok();
}

tw::Status RowSpool::replay(const std::function<void(QByteArrayView)>& block)
{
    if (!m_status)
        return m_status;
    if (m_file) {
        // Flushing makes the written bytes readable before seeking back to the start. Each read
        // uses the recorded size, so one block's bytes never run into the next; the single buffer
        // is reused for every block.
        if (!m_file->flush() || !m_file->seek(0))
            return tw::Status::error(
                QStringLiteral("Cannot read the temporary file %1: %2").arg(m_file->fileName(), m_file->errorString()));
        QByteArray buffer;
        for (const qsizetype size : m_spilled) {
            buffer.resize(size);
            if (m_file->read(buffer.data(), size) != size)
                return tw::Status::error(QStringLiteral("Cannot read the temporary file %1: %2")
                                             .arg(m_file->fileName(), m_file->errorString()));
            block(buffer);
        }
    }
    for (const QByteArray& b : std::as_const(m_held))
        block(b);
    return tw::Status::ok();
}

} // namespace twcli
