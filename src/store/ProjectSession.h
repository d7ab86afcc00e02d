#pragma once

#include "coding/Codebook.h"
#include "platform/dbf/DbfTable.h"
#include "platform/text/JobHost.h"
#include "store/CaseList.h"
#include "store/Project.h"

#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <functional>

namespace tw::store {

// The open project of the program: the project (files, case table, dictionary, settings,
// supplementary store), its case list and its codebook, and the announcements of their life.
// Windows subscribe to the signals and keep no table pointer across them: they ask the session
// again when they need the table.
//
//   ProjectSession session;
//   connect(&session, &ProjectSession::aboutToClose, view, &View::clear);   // let go of the table
//   connect(&session, &ProjectSession::opened, view, &View::fill);
//   OpenResult r = session.open("/data/Study.wpj", env);   // closes the open project first
//   session.caseList().LoadRecordList(0);
//   session.close();                                       // aboutToClose, settings written, closed
//
// Long work over the session runs as one job at a time on a worker thread (see
// widgets/JobRunner.h). A job walks cases by record number and never moves the current record.
// Everything that closes or changes the project first asks a running job to stop and waits for
// it to end, so a walk never reads a table that is going away.
class ProjectSession : public QObject, public tw::JobHost {
    Q_OBJECT
public:
    explicit ProjectSession(QObject* parent = nullptr);
    ~ProjectSession() override; // stops a running job, closes without writing settings

    Project& project() { return m_project; }
    const Project& project() const { return m_project; }
    CaseList& caseList() { return m_caseList; }
    tw::coding::Codebook& codebook() { return m_codebook; }
    const tw::coding::Codebook& codebook() const { return m_codebook; }
    bool isOpen() const { return m_project.isOpen(); }
    // The case table of the open project; null when none. Not to be kept across signals.
    tw::dbf::DbfTable* table() const { return m_project.table(); }

    // Opens a project (closing the open one first) and loads its codebook; emits opened() on
    // success. The case list is not built: the caller builds it (usually as a job).
    OpenResult open(const QString& path, const OpenEnvironment& env);
    // Announces aboutToClose(), writes the per-project settings (unless writeSettings is
    // false), closes, then announces closed(). Harmless when nothing is open. The result says
    // whether the settings could be written.
    tw::Status close(bool writeSettings = true);
    // Re-opens the case table (aboutToClose/opened are announced around it).
    OpenResult reopenDataFile();

    // Removes a case (see Project::deleteCase) and announces casesChanged().
    tw::dbf::Error deleteCase(int recno);
    // Replaces the case filter and announces filterChanged(); the case list is to be rebuilt.
    void setFilter(const FilterState& filter);
    // A document of a case was written back (a coding applied or removed).
    void notifyDocumentStored(int recno, int field);
    // The cases changed in another way (values written, list order to be rebuilt).
    void notifyCasesChanged();

    // Changes at every open and close; a job's result is stale when it differs from the
    // generation the job started in.
    quint64 generation() const override { return m_generation; }

    // --- jobs (one at a time) -------------------------------------------------------------
    // Marks the start of a job; `cancel` asks it to stop and may be called from any thread.
    // False when a job is running already.
    bool beginJob(std::function<void()> cancel) override;
    // The job's walk has returned; called on the worker thread as its last touch of the session.
    void endJob() override;
    // The session's job runner lives under it.
    QObject* jobRunnerParent() override { return this; }
    bool jobRunning() const;
    // Asks a running job to stop and returns once it has ended. No-op without a job.
    void cancelJobAndWait();

signals:
    void opened();
    // Still open: windows drop what they hold of the project (documents, rows, table pointers).
    void aboutToClose();
    void closed();
    void documentStored(int recno, int field);
    void casesChanged();
    void filterChanged();

private:
    Project m_project;
    CaseList m_caseList { m_project };
    tw::coding::Codebook m_codebook;
    quint64 m_generation = 0;

    mutable QMutex m_jobMutex;
    QWaitCondition m_jobEnded;
    bool m_jobRunning = false;
    std::function<void()> m_cancelJob;
};

} // namespace tw::store
