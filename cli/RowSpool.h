#pragma once

#include "platform/text/Result.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QTemporaryFile>

#include <functional>
#include <memory>
#include <vector>

// Rows kept while a result is still being found, for outputs whose first bytes depend on the
// whole result (a count in the head, column widths): blocks of rows are held in memory up to a
// fixed budget, then moved to an unnamed temporary file, so memory stays flat however many rows
// there are. Blocks come back in order, each whole, as they were added.
//
//   RowSpool spool;
//   spool.add(block);                                     // rows, whole ones per block
//   spool.replay([&](QByteArrayView b) { write(b); });
namespace twcli {

inline constexpr qsizetype kSpoolBudget = 16 * 1024 * 1024;

class RowSpool {
public:
    explicit RowSpool(qsizetype budget = kSpoolBudget);
    ~RowSpool();
    RowSpool(const RowSpool&) = delete;
    RowSpool& operator=(const RowSpool&) = delete;

    // Keeps a block; the first failure (the temporary file cannot be written) is kept and
    // returned by every later call.
    tw::Status add(QByteArray block);
    // Hands every block, in the order added, to `block`.
    tw::Status replay(const std::function<void(QByteArrayView)>& block);

private:
    tw::Status spill();
    qsizetype m_budget;
    QList<QByteArray> m_held; // blocks not yet in the file
    qsizetype m_heldBytes = 0;
    std::unique_ptr<QTemporaryFile> m_file;
    std::vector<qsizetype> m_spilled; // sizes of the blocks in the file, in order
    tw::Status m_status;
};

} // namespace twcli
