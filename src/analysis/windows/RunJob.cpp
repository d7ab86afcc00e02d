/*
 * Runs a walk on a worker thread behind a window-modal progress dialog. The two threads share only
 * three atomics: the walk writes its total and position through JobProgress and reads the cancel
 * flag on each update. On the window thread, a 50 ms timer turns those counters into a percentage,
 * and a local event loop keeps the window working until the thread's finished signal quits it.
 */
#include "analysis/windows/RunJob.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

namespace {

// The walk's side of the job: every field is read by the window thread while the walk writes it.
class JobProgress final : public tw::Progress {
public:
    void start(const QString&, qint64 total) override { m_total.store(total); }
    bool update(qint64 position) override
    {
        m_position.store(position);
        return !m_cancelled.load();
    }
    void end() override { }
    void cancel() { m_cancelled.store(true); }
    bool cancelled() const { return m_cancelled.load(); }
    qint64 total() const { return m_total.load(); }
    qint64 position() const { return m_position.load(); }

private:
    std::atomic<qint64> m_total { 0 };
    std::atomic<qint64> m_position { 0 };
    std::atomic<bool> m_cancelled { false };
};

} // namespace

bool runJob(QWidget* parent, const QString& title, const std::function<void(tw::Progress&)>& work)
{
    JobProgress progress;
    // The lambda holds progress and work by reference; both outlive the thread because runJob
    // waits for it before returning.
    std::unique_ptr<QThread> thread(QThread::create([&] { work(progress); }));

    QProgressDialog dialog(title, QObject::tr("Cancel"), 0, 100, parent);
    dialog.setWindowTitle(title);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(400);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] { progress.cancel(); });

    // The bar follows the walk's position; the walk itself never touches the window.
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
        const qint64 total = progress.total();
        if (total > 0)
            dialog.setValue(int(std::min<qint64>(100, progress.position() * 100 / total)));
    });

    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    poll.start();
    loop.exec();
    thread->wait();
    poll.stop();
    dialog.reset();
    return !progress.cancelled();
}
