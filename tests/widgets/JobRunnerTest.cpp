#include "StoreFixtures.h"

#include "platform/text/JobHost.h"
#include "store/ProjectSession.h"
#include "store/windows/CasePane.h"
#include "widgets/JobRunner.h"
#include "widgets/Prompts.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace tw::store;
using tw::ui::JobRunner;

namespace {

twtest::ProjectSpec manyCases(int count)
{
    twtest::ProjectSpec spec;
    spec.fields = "NAME,C,20,0;GRP,N,3,0;";
    for (int i = 1; i <= count; ++i)
        spec.rows.push_back({ QStringLiteral("Case %1").arg(i), i % 7 });
    spec.wpj = "[OPTIONS]\r\nDescription={NAME}\r\n";
    return spec;
}

// Passes the runner's progress on, holding the walk at its first step until it is told to stop,
// so the test acts while the build is surely in the middle of its walk.
struct HeldProgress : tw::Progress {
    explicit HeldProgress(tw::Progress& inner, std::atomic<bool>& reached)
        : inner(inner)
        , reached(reached)
    { }
    void start(const QString& m, qint64 t) override { inner.start(m, t); }
    bool update(qint64 position) override
    {
        if (position == 0)
            return inner.update(position);
        reached = true;
        while (inner.update(position))
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return false;
    }
    void end() override { inner.end(); }
    tw::Progress& inner;
    std::atomic<bool>& reached;
};

struct Fixture {
    std::unique_ptr<twtest::FixtureProject> files;
    ProjectSession session;
    std::unique_ptr<CasePane> pane;
    JobRunner* jobs = nullptr;
    std::atomic<bool> reached { false };

    bool open(int cases)
    {
        files = twtest::makeProject(manyCases(cases));
        if (!files)
            return false;
        OpenEnvironment env;
        env.tempFolder = files->path(QStringLiteral("tmp"));
        if (!session.open(files->wpj, env).ok)
            return false;
        pane = std::make_unique<CasePane>(session.caseList());
        QObject::connect(&session, &ProjectSession::aboutToClose, pane.get(), &CasePane::clear);
        jobs = &JobRunner::of(session);
        jobs->setDialogDelay(0);
        return true;
    }
    // The case pane's build as a job, held in the middle of its walk.
    bool startHeldBuild(std::function<void(CaseListResult)> done)
    {
        CaseList* list = &session.caseList();
        return jobs->run(
            pane.get(), QStringLiteral("Building the case list"),
            [list, this](tw::Progress& p) {
                HeldProgress held(p, reached);
                return list->BuildRecordList(0, held);
            },
            std::move(done));
    }
    void waitUntilReached()
    {
        while (!reached)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
};

} // namespace

TEST(JobRunner, CancelStopsTheCaseListBuildAndTheSessionStaysUsable)
{
    Fixture f;
    ASSERT_TRUE(f.open(5000));
    QSignalSpy busy(f.jobs, &JobRunner::busyChanged);
    std::optional<CaseListResult> shown;
    ASSERT_TRUE(f.startHeldBuild([&](CaseListResult r) {
        f.pane->showBuild(r);
        shown = r;
    }));
    EXPECT_TRUE(f.jobs->busy());
    EXPECT_FALSE(f.startHeldBuild({})); // one job at a time
    f.waitUntilReached();

    // The user presses Cancel in the progress window.
    ASSERT_TRUE(f.jobs->progressDialog());
    auto* cancel = f.jobs->progressDialog()->findChild<QPushButton*>(QStringLiteral("JobCancel"));
    ASSERT_TRUE(cancel);
    cancel->click();
    f.jobs->wait();

    ASSERT_TRUE(shown.has_value());
    EXPECT_TRUE(shown->stopped);
    EXPECT_EQ(shown->caseCount, 100);
    EXPECT_EQ(f.pane->caption(), QStringLiteral(" CASES:"));
    EXPECT_FALSE(f.jobs->busy());
    EXPECT_FALSE(f.session.jobRunning());
    EXPECT_EQ(f.jobs->progressDialog(), nullptr);
    ASSERT_EQ(busy.count(), 2);
    EXPECT_TRUE(busy.at(0).at(0).toBool());
    EXPECT_FALSE(busy.at(1).at(0).toBool());

    // The next build runs to the end.
    std::optional<CaseListResult> full;
    ASSERT_TRUE(f.pane->startBuild(0, f.jobs, [&](const CaseListResult& r) { full = r; }));
    f.jobs->wait();
    ASSERT_TRUE(full.has_value());
    EXPECT_FALSE(full->stopped);
    EXPECT_EQ(full->caseCount, 5000);
    EXPECT_EQ(f.session.table()->recNo(), 1);
}

TEST(JobRunner, ACloseAskedDuringTheCaseListBuildStopsItAndDropsItsResult)
{
    Fixture f;
    ASSERT_TRUE(f.open(5000));
    bool doneCalled = false;
    ASSERT_TRUE(f.startHeldBuild([&](CaseListResult) { doneCalled = true; }));
    f.waitUntilReached();

    f.session.close(); // from the window thread, while the walk is in the middle
    EXPECT_FALSE(f.session.isOpen());
    EXPECT_FALSE(f.session.jobRunning());
    f.jobs->wait(); // the runner ends its job when it hears the thread finished

    EXPECT_FALSE(doneCalled); // the result belongs to a project that is gone
    EXPECT_FALSE(f.jobs->busy());
    EXPECT_EQ(f.pane->RecordList()->topLevelItemCount(), 0);
    EXPECT_EQ(f.pane->caption(), QStringLiteral(" CASES:"));
    EXPECT_EQ(f.session.caseList().caseCount(), 0);
}

TEST(JobRunner, TheWindowKeepsReadingTheCurrentCaseWhileAJobWalks)
{
    Fixture f;
    ASSERT_TRUE(f.open(3000));
    f.session.table()->goTo(42);
    bool doneCalled = false;
    ASSERT_TRUE(f.startHeldBuild([&](CaseListResult) { doneCalled = true; }));
    f.waitUntilReached();
    // Reads of the window thread while the worker walks the same table.
    EXPECT_EQ(f.session.table()->text(42, 0), QStringLiteral("Case 42"));
    EXPECT_EQ(f.session.project().ReadRecord(42).value(0).text, QStringLiteral("Case 42"));
    f.jobs->cancel();
    f.jobs->wait();
    EXPECT_TRUE(doneCalled);
    EXPECT_EQ(f.session.table()->recNo(), 42); // the walk did not move the current record
}

TEST(JobRunner, AFailingWalkIsReportedAndEndsTheJob)
{
    tw::ui::ScriptedPrompts prompts;
    ProjectSession session;
    JobRunner& jobs = JobRunner::of(session);
    EXPECT_EQ(&jobs, &JobRunner::of(session));
    bool doneCalled = false;
    ASSERT_TRUE(jobs.run(
        nullptr, QStringLiteral("t"), [](tw::Progress&) -> int { throw std::runtime_error("disk on fire"); },
        [&](int) { doneCalled = true; }));
    jobs.wait();
    EXPECT_FALSE(doneCalled);
    EXPECT_FALSE(jobs.busy());
    EXPECT_EQ(prompts.shown(), QStringList { "disk on fire" });
}

TEST(JobRunner, AWindowDestroyedUnderItsJobStopsTheWalkAndGetsNoResult)
{
    Fixture f;
    ASSERT_TRUE(f.open(3000));
    auto owner = std::make_unique<QWidget>();
    bool doneCalled = false;
    CaseList* list = &f.session.caseList();
    ASSERT_TRUE(f.jobs->run(
        owner.get(), QStringLiteral("Building the case list"),
        [list, &f](tw::Progress& p) {
            HeldProgress held(p, f.reached);
            return list->BuildRecordList(0, held);
        },
        [&](CaseListResult) { doneCalled = true; }));
    f.waitUntilReached();
    owner.reset(); // the dialog closes while its walk is held in the middle
    f.jobs->wait();
    EXPECT_FALSE(doneCalled);
    EXPECT_FALSE(f.jobs->busy());
}

// A host that is no project session: the runner asks it before each walk and tells it after.
struct CountingHost : tw::JobHost {
    bool beginJob(std::function<void()> cancel) override
    {
        if (running)
            return false;
        running = true;
        ++begun;
        cancelJob = std::move(cancel);
        return true;
    }
    void endJob() override
    {
        running = false;
        ++ended;
    }
    quint64 generation() const override { return gen; }
    QObject* jobRunnerParent() override { return &owner; }

    QObject owner;
    std::atomic<bool> running { false };
    std::atomic<int> begun { 0 };
    std::atomic<int> ended { 0 };
    quint64 gen = 1;
    std::function<void()> cancelJob;
};

TEST(JobRunner, RunsOverAnyJobHostAndDropsAResultOfAnotherGeneration)
{
    CountingHost host;
    JobRunner& jobs = JobRunner::of(host);
    EXPECT_EQ(&jobs, &JobRunner::of(host));
    EXPECT_EQ(jobs.parent(), &host.owner);

    int result = 0;
    ASSERT_TRUE(jobs.run(
        nullptr, QStringLiteral("t"), [](tw::Progress&) { return 7; }, [&](int r) { result = r; }));
    jobs.wait();
    EXPECT_EQ(result, 7);
    EXPECT_EQ(host.begun.load(), 1);
    EXPECT_EQ(host.ended.load(), 1);

    // The host refuses while it runs another job: nothing starts.
    host.running = true;
    EXPECT_FALSE(jobs.run(
        nullptr, QStringLiteral("t"), [](tw::Progress&) { return 1; }, [](int) {}));
    host.running = false;

    // The data was replaced while the walk ran: its result is stale and not handed on.
    std::atomic<bool> go { false };
    result = 0;
    ASSERT_TRUE(jobs.run(
        nullptr, QStringLiteral("t"),
        [&go](tw::Progress&) {
            while (!go)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return 9;
        },
        [&](int r) { result = r; }));
    host.gen = 2;
    go = true;
    jobs.wait();
    EXPECT_EQ(result, 0);
    EXPECT_EQ(host.ended.load(), 2);
}
