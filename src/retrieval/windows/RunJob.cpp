/*
 * Runs the work on a std::thread while the caller's thread spins a local event loop behind a
 * window-modal progress dialog. A 50 ms timer turns the shared progress into a percentage and
 * quits the loop once the worker has set done. Cancel only raises the flag that the work must poll
 * itself.
 */
#include "retrieval/windows/RunJob.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <thread>

namespace tw::retrieval {

bool runWithProgress(QWidget* parent, const QString& label, const std::function<void(tw::Progress&)>& work)
{
    tw::CancelFlagProgress progress;
    std::atomic<bool> done { false };
    QProgressDialog dialog(label, QProgressDialog::tr("Cancel"), 0, 100, parent);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(300);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    QEventLoop loop;
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&progress] { progress.cancel(); });
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
        const qint64 total = progress.total();
        if (total > 0)
            dialog.setValue(int(progress.position() * 100 / total));
        if (done.load())
            loop.quit();
    });
    std::thread worker([&] {
        work(progress);
        done.store(true);
    });
    poll.start();
    if (!done.load())
        loop.exec();
    // The worker captures these locals by reference, so it has to be joined before they go out of
    // scope.
    worker.join();
    poll.stop();
    return !progress.cancelled();
}

} // namespace tw::retrieval
