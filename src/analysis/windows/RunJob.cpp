#include "analysis/windows/RunJob.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>

namespace tw::analysis {

namespace {

// Progress shared between the walk's thread and the window's timer.
class SharedProgress final : public tw::Progress {
public:
    void start(const QString&, qint64 total) override { total_.store(total); }
    bool update(qint64 position) override
    {
        position_.store(position);
        return !cancelled_.load();
    }
    void end() override { }
    void cancel() { cancelled_.store(true); }
    qint64 position() const { return position_.load(); }
    qint64 total() const { return total_.load(); }

private:
    std::atomic<qint64> total_ { 0 };
    std::atomic<qint64> position_ { 0 };
    std::atomic<bool> cancelled_ { false };
};

} // namespace

void runJob(QWidget* parent, const QString& message, const std::function<void(tw::Progress&)>& walk)
{
    SharedProgress progress;
    QProgressDialog dialog(message, QProgressDialog::tr("Cancel"), 0, 100, parent);
    dialog.setWindowModality(Qt::WindowModal);
    dialog.setMinimumDuration(300);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog, [&] { progress.cancel(); });

    QEventLoop loop;
    QThread* thread = QThread::create([&] { walk(progress); });
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &dialog, [&] {
        const qint64 total = progress.total();
        dialog.setValue(total > 0 ? int(progress.position() * 100 / total) : 0);
    });
    timer.start(100);
    thread->start();
    loop.exec();
    thread->wait();
    delete thread;
    timer.stop();
    dialog.close();
}

} // namespace tw::analysis
