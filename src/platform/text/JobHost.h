#pragma once

#include <QtGlobal>

#include <functional>

class QObject;

namespace tw {

// What lets one long job at a time run over its data: the project session. The window layer's
// job runner asks it before a walk starts and tells it when the walk has returned; whatever
// closes or replaces the data first stops the running job through the cancel function.
//
//   if (!host.beginJob([progress] { progress->cancel(); }))   // one runs already
//       return false;
//   const quint64 started = host.generation();
//   ... the walk, on a worker thread ...
//   host.endJob();                                            // its last touch of the data
//   if (host.generation() != started) ...                     // the result is stale: dropped
class JobHost {
public:
    virtual ~JobHost() = default;

    // Marks the start of a job; `cancel` asks it to stop and may be called from any thread.
    // False when a job is running already.
    virtual bool beginJob(std::function<void()> cancel) = 0;
    // The job's walk has returned; called on the worker thread.
    virtual void endJob() = 0;
    // Changes whenever the data the jobs read is opened or closed.
    virtual quint64 generation() const = 0;
    // The object the host's job runner lives under (it is made there on first use).
    virtual QObject* jobRunnerParent() = 0;
};

} // namespace tw
