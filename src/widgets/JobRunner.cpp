/*
 * Runs one worker thread at a time and reports back on the window thread. start registers the job
 * with the host, launches a QThread around the work and starts a 50 ms poll. poll shows
 * JobProgressDialog after the delay and copies the shared Progress into it. Cancel only sets
 * Progress's flag, which update() hands back to the walk. When the thread finishes, finish deletes
 * it and closes the dialog, then shows a caught failure or calls done unless the result is stale.
 */
#include "widgets/JobRunner.h"

#include "widgets/MessageBox.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMutex>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>

namespace tw::ui {

// The walk's progress, written by the worker thread and read by the window's poll.
class JobRunner::Progress final : public tw::Progress {
public:
    // Message and total change together under the mutex, so read() always gets a matching pair;
    // the position restarts at 0 for the new step.
    void start(const QString& message, qint64 total) override
    {
        QMutexLocker lock(&m_mutex);
        m_message = message;
        m_total = total;
        m_position.store(0, std::memory_order_relaxed);
    }
    // Returns false once cancel() has run; this is how Cancel reaches the walk.
    bool update(qint64 position) override
    {
        m_position.store(position, std::memory_order_relaxed);
        return !m_cancelled.load(std::memory_order_relaxed);
    }
    void end() override { }

    void cancel() { m_cancelled.store(true, std::memory_order_relaxed); }
    bool cancelled() const { return m_cancelled.load(std::memory_order_relaxed); }
    qint64 position() const { return m_position.load(std::memory_order_relaxed); }
    void read(QString* message, qint64* total) const
    {
        QMutexLocker lock(&m_mutex);
        *message = m_message;
        *total = m_total;
    }

private:
    mutable QMutex m_mutex;
    QString m_message;
    qint64 m_total = 0;
    std::atomic<qint64> m_position { 0 };
    std::atomic<bool> m_cancelled { false };
};

// A small window with the job's message, a progress bar and Cancel.
class JobProgressDialog : public QDialog {
public:
    JobProgressDialog(const QString& title, QWidget* parent, std::function<void()> onCancel)
        : QDialog(parent)
        , m_cancel(std::move(onCancel))
    {
        setObjectName(QStringLiteral("JobProgress"));
        setWindowTitle(title);
        setModal(false);
        auto* layout = new QVBoxLayout(this);
        m_label = new QLabel(title, this);
        m_bar = new QProgressBar(this);
        m_bar->setMinimumWidth(320);
        m_button = new QPushButton(JobRunner::tr("Cancel"), this);
        m_button->setObjectName(QStringLiteral("JobCancel"));
        layout->addWidget(m_label);
        layout->addWidget(m_bar);
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(m_button);
        layout->addLayout(row);
        connect(m_button, &QPushButton::clicked, this, [this] { cancel(); });
    }
    void show(const QString& message, qint64 total, qint64 position)
    {
        // After Cancel the label keeps "Cancelling..." because the disabled button stops later
        // messages from replacing it.
        if (!message.isEmpty() && m_button->isEnabled())
            m_label->setText(message);
        // An unknown or oversized total (0 or less, or above INT_MAX) shows the busy animation;
        // otherwise the position is capped at the total, e.g. 620 of 500 shows 500.
        if (total <= 0 || total > std::numeric_limits<int>::max()) {
            m_bar->setRange(0, 0);
        } else {
            m_bar->setRange(0, int(total));
            m_bar->setValue(int(std::min(position, total)));
        }
    }
    void cancel()
    {
        m_button->setEnabled(false);
        m_label->setText(JobRunner::tr("Cancelling..."));
        if (m_cancel)
            m_cancel();
    }

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Closing the window asks the job to stop; the window goes when the job has ended.
        cancel();
        event->ignore();
    }
    void reject() override { cancel(); }

private:
    QLabel* m_label = nullptr;
    QProgressBar* m_bar = nullptr;
    QPushButton* m_button = nullptr;
    std::function<void()> m_cancel;
};

JobRunner::JobRunner(tw::JobHost& host, QObject* parent)
    : QObject(parent)
    , m_host(host)
{
    m_poll = new QTimer(this);
    m_poll->setInterval(50);
    connect(m_poll, &QTimer::timeout, this, &JobRunner::poll);
}

JobRunner::~JobRunner()
{
    cancelAndWait();
}

JobRunner& JobRunner::of(tw::JobHost& host)
{
    QObject* owner = host.jobRunnerParent();
    // One runner per host: a direct child of the host's object is reused, else a new one is made
    // as its child and owned by it.
    if (auto* r = owner->findChild<JobRunner*>(QString(), Qt::FindDirectChildrenOnly))
        return *r;
    return *new JobRunner(host, owner);
}

bool JobRunner::start(
    QWidget* owner, const QString& title, std::function<void(tw::Progress&)> work, std::function<void()> done)
{
    // Refuses while a thread exists, and when the host refuses the job, before anything is stored.
    if (m_thread)
        return false;
    auto progress = std::make_shared<Progress>();
    if (!m_host.beginJob([progress] { progress->cancel(); }))
        return false;
    m_progress = progress;
    m_done = std::move(done);
    m_generation = m_host.generation();
    m_owner = owner;
    m_hadOwner = owner != nullptr;
    // A window that goes away under its job stops the walk; its result has nowhere to go.
    if (owner)
        connect(owner, &QObject::destroyed, this, [progress] { progress->cancel(); });
    m_title = title;
    // Each job gets a new number, carried by its finished connection, so finish acts only for the
    // latest job.
    const quint64 job = ++m_job;
    tw::JobHost* host = &m_host;
    auto failure = std::make_shared<QString>();
    m_failure = failure;
    // The worker keeps its own shared Progress and failure text, so both outlive finish's resets;
    // exceptions become the failure text, and the host's endJob follows the work on every path.
    m_thread = QThread::create([work = std::move(work), progress, host, failure] {
        try {
            work(*progress);
        } catch (const std::exception& e) {
            *failure = QString::fromLocal8Bit(e.what());
        } catch (...) {
            *failure = tr("The task failed.");
        }
        host->endJob();
    });
    m_thread->setObjectName(QStringLiteral("TwJob"));
    connect(m_thread, &QThread::finished, this, [this, job] { finish(job); });
    m_startedMs = QDateTime::currentMSecsSinceEpoch();
    m_thread->start();
    m_poll->start();
    // With no delay the first poll runs now, so the dialog shows at once.
    if (m_dialogDelay <= 0)
        poll();
    emit busyChanged(true);
    return true;
}

void JobRunner::poll()
{
    if (!m_thread || !m_progress)
        return;
    // The dialog is made once, after the delay, over the owner's window; finish deletes it, so it
    // must not delete itself on close.
    if (!m_dialog && QDateTime::currentMSecsSinceEpoch() - m_startedMs >= m_dialogDelay) {
        QWidget* parent = m_owner ? m_owner->window() : nullptr;
        m_dialog = new JobProgressDialog(m_title, parent, [this] { cancel(); });
        m_dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        // JobProgressDialog::show(message, total, position) hides QDialog::show, hence the
        // qualified call.
        m_dialog->QDialog::show();
    }
    if (m_dialog) {
        QString message;
        qint64 total = 0;
        m_progress->read(&message, &total);
        m_dialog->show(message, total, m_progress->position());
    }
}

void JobRunner::cancel()
{
    if (m_progress)
        m_progress->cancel();
}

void JobRunner::cancelAndWait()
{
    if (!m_thread)
        return;
    // Clearing done first makes finish treat the result as stale, so done is not called.
    m_done = nullptr;
    cancel();
    wait();
}

void JobRunner::wait()
{
    if (!m_thread)
        return;
    m_thread->wait();
    // finish runs here at once; if the queued finished signal still arrives, it finds m_thread
    // null and returns.
    finish(m_job);
}

void JobRunner::finish(quint64 job)
{
    if (job != m_job || !m_thread)
        return;
    // finished is emitted from the thread before it has fully ended, so it is waited for before it
    // is deleted.
    m_thread->wait();
    delete m_thread;
    m_thread = nullptr;
    m_poll->stop();
    if (m_dialog) {
        m_dialog->hide();
        m_dialog->deleteLater();
        m_dialog = nullptr;
    }
    m_progress.reset();
    // done is moved out before it runs, so it may start the next job on this runner.
    std::function<void()> done = std::move(m_done);
    m_done = nullptr;
    // The worker has ended (waited for above), so its failure text is safe to read.
    const QString failure = m_failure ? *m_failure : QString();
    m_failure.reset();
    // A result of a project that was closed or re-opened meanwhile is stale.
    const bool stale = !done || m_host.generation() != m_generation || (m_hadOwner && !m_owner);
    // busyChanged(false) comes before done, so listeners see the runner free inside done.
    emit busyChanged(false);
    // A failure is shown as a warning over the owner window, and done is not called.
    if (!failure.isEmpty()) {
        MessageBox::warning(m_owner, failure);
        return;
    }
    if (!stale)
        done();
}

bool JobRunner::askToCancel(QWidget* parent)
{
    if (!m_thread)
        return true;
    // Any answer but Yes keeps both the job and the window.
    if (MessageBox::question(parent, tr("A task is still running. Cancel it?")) != QMessageBox::Yes)
        return false;
    cancelAndWait();
    return true;
}

QWidget* JobRunner::progressDialog() const
{
    return m_dialog;
}

} // namespace tw::ui
