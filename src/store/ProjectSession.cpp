/*
 * Keeps one open project together with its case list and codebook, announces opening, closing and
 * case changes through signals, and lets one worker job run at a time. open, close,
 * reopenDataFile, deleteCase and setFilter stop a running job and wait for it before they touch
 * the project, so a job never reads a table that is being replaced. The generation counter rises
 * at each open, close and reopen, so a job can tell that its result is stale.
 */
#include "store/ProjectSession.h"

namespace tw::store {

ProjectSession::ProjectSession(QObject* parent)
    : QObject(parent)
{ }

// The running job is stopped before the project closes, so the worker's walk has returned before
// the table goes away.
ProjectSession::~ProjectSession()
{
    // No signals here: the subscribers may be half destroyed already.
    cancelJobAndWait();
    (void)m_project.CloseThefile(false); // writes nothing
}

OpenResult ProjectSession::open(const QString& path, const OpenEnvironment& env)
{
    // The window closes the open project itself first, and reports a failed settings write.
    (void)close();
    // The counter rises before the open is tried, so even a failed open makes the results of
    // earlier jobs stale.
    ++m_generation;
    const OpenResult r = m_project.OpenTheFile(path, env);
    if (!r.ok)
        return r;
    m_caseList.reset();
    m_codebook.LoadCode(m_project.dataFilePath());
    emit opened();
    return r;
}

tw::Status ProjectSession::close(bool writeSettings)
{
    cancelJobAndWait();
    if (!m_project.isOpen())
        return tw::Status::ok();
    emit aboutToClose();
    ++m_generation;
    const tw::Status saved = m_project.CloseThefile(writeSettings);
    m_codebook.clear();
    m_caseList.reset();
    emit closed();
    return saved;
}

OpenResult ProjectSession::reopenDataFile()
{
    cancelJobAndWait();
    if (!m_project.isOpen())
        return m_project.ReopenDataFile();
    emit aboutToClose();
    ++m_generation;
    const OpenResult r = m_project.ReopenDataFile();
    if (r.ok)
        emit opened();
    else
        (void)close(false); // writes nothing
    return r;
}

tw::dbf::Error ProjectSession::deleteCase(int recno)
{
    cancelJobAndWait();
    const tw::dbf::Error e = m_project.deleteCase(recno);
    if (e.ok()) {
        m_project.setListRebuild(true);
        emit casesChanged();
    }
    return e;
}

void ProjectSession::setFilter(const FilterState& filter)
{
    cancelJobAndWait();
    m_project.filter() = filter;
    m_project.setListRebuild(true);
    emit filterChanged();
}

void ProjectSession::notifyDocumentStored(int recno, int field)
{
    emit documentStored(recno, field);
}

void ProjectSession::notifyCasesChanged()
{
    m_project.setListRebuild(true);
    emit casesChanged();
}

bool ProjectSession::beginJob(std::function<void()> cancel)
{
    QMutexLocker lock(&m_jobMutex);
    if (m_jobRunning)
        return false;
    m_jobRunning = true;
    m_cancelJob = std::move(cancel);
    return true;
}

void ProjectSession::endJob()
{
    QMutexLocker lock(&m_jobMutex);
    m_jobRunning = false;
    m_cancelJob = nullptr;
    m_jobEnded.wakeAll();
}

bool ProjectSession::jobRunning() const
{
    QMutexLocker lock(&m_jobMutex);
    return m_jobRunning;
}

void ProjectSession::cancelJobAndWait()
{
    // The cancel callback runs with this mutex held, so it must not call this session's job
    // methods. The wait releases the mutex so endJob can take it, clear the flag and wake this
    // loop.
    QMutexLocker lock(&m_jobMutex);
    if (!m_jobRunning)
        return;
    if (m_cancelJob)
        m_cancelJob();
    while (m_jobRunning)
        m_jobEnded.wait(&m_jobMutex);
}

} // namespace tw::store
