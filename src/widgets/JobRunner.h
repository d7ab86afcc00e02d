#pragma once

#include "platform/text/JobHost.h"
#include "platform/text/Progress.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

class QThread;
class QTimer;
class QWidget;

namespace tw::ui {

class JobProgressDialog;

// Runs one long walk at a time over a job host (the project session, platform/text/JobHost.h)
// on a worker thread, with a progress bar and a Cancel button, while the window stays
// responsive. The walk is an engine function taking a tw::Progress&; the result is handed to
// `done` on the window thread.
//
//   JobRunner& jobs = JobRunner::of(session);
//   jobs.run(this, tr("Text retrieval"),
//            [query, &session](tw::Progress& p) { return retrieve(session.project(), query, p); },
//            [this](RetrievalResult r) { fillGrid(r); });
//
//   connect(&jobs, &JobRunner::busyChanged, this, [this](bool busy) { openAction->setEnabled(!busy); });
//
// Rules for the walk: it reads the project through the session (by record number, never
// moving the current record), shows no dialog, and calls progress.update() often (every 100
// records is plenty) so that Cancel stops it within 100 ms. The case table's reads by record
// number are safe from two threads (memo reads are positioned, no shared offset, no cache), so
// the window keeps reading the current case meanwhile; the current record and every write stay
// on the window's thread, and the commands that write are disabled while a job runs.
//
// `done` is called on the window thread when the walk returns, also after Cancel (the engine's
// result says it stopped). It is not called when the project was closed or re-opened meanwhile
// (the session's close stops the job and waits for it first), nor after cancelAndWait(), nor
// when the owner window was destroyed meanwhile (its destruction also cancels the walk).
// The progress dialog appears when the walk takes longer than a moment.
class JobRunner : public QObject {
    Q_OBJECT
public:
    explicit JobRunner(tw::JobHost& host, QObject* parent = nullptr);
    ~JobRunner() override; // stops a running job and waits for it

    // The runner of a host (made on first use, owned by the host's object).
    static JobRunner& of(tw::JobHost& host);

    // Starts a job; false (and nothing runs) when one is running already.
    template <class Work, class Done> bool run(QWidget* owner, const QString& title, Work work, Done done)
    {
        using R = std::invoke_result_t<Work&, tw::Progress&>;
        auto result = std::make_shared<std::optional<R>>();
        return start(
            owner, title, [work = std::move(work), result](tw::Progress& p) mutable { result->emplace(work(p)); },
            [done = std::move(done), result]() mutable {
                if (result->has_value())
                    done(std::move(**result));
            });
    }

    bool busy() const { return m_thread != nullptr; }
    // Asks the running job to stop (the walk returns soon; `done` still follows).
    void cancel();
    // Stops the running job and returns once it has ended; `done` is not called.
    void cancelAndWait();
    // Waits for the running job to end and calls its `done` now (tests, shutdown).
    void wait();
    // Closing while a job runs: asks whether to cancel it. True when no job runs any more
    // (none ran, or the user agreed and the job was stopped); false to keep the window open.
    bool askToCancel(QWidget* parent);

    // The dialog showing the running job (null when none is shown).
    QWidget* progressDialog() const;
    // Milliseconds before the progress dialog shows (0: at once).
    void setDialogDelay(int ms) { m_dialogDelay = ms; }

signals:
    void busyChanged(bool busy);

private:
    class Progress;
    bool start(
        QWidget* owner, const QString& title, std::function<void(tw::Progress&)> work, std::function<void()> done);
    void finish(quint64 job);
    void poll();

    tw::JobHost& m_host;
    QThread* m_thread = nullptr;
    std::shared_ptr<Progress> m_progress;
    std::function<void()> m_done;
    quint64 m_job = 0;
    quint64 m_generation = 0;
    QPointer<QWidget> m_owner;
    bool m_hadOwner = false; // a job started for a window: its result is dropped once the window is gone
    QString m_title;
    QPointer<JobProgressDialog> m_dialog;
    QTimer* m_poll = nullptr;
    qint64 m_startedMs = 0;
    int m_dialogDelay = 400;
    std::shared_ptr<QString> m_failure; // written by the worker, read once it has ended
};

} // namespace tw::ui
