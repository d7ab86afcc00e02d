/*
 * Tests for the project session cover several behaviours: stopping a case-list build that another
 * thread is running when the session closes, the order of the open, change and close signals,
 * allowing one job at a time, and a build that neither moves the current record nor replaces the
 * list until acceptBuild. Builds run between beginJob and endJob. The cancel callback given to
 * beginJob is the only thing that releases a held walk, so close must run it to stop that walk.
 */
#include "StoreFixtures.h"

#include "store/ProjectSession.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace tw::store;

namespace {

// Enough cases that a build is still walking when the test acts.
twtest::ProjectSpec manyCases(int count)
{
    twtest::ProjectSpec spec;
    spec.fields = "NAME,C,20,0;GRP,N,3,0;";
    for (int i = 1; i <= count; ++i)
        spec.rows.push_back({ QStringLiteral("Case %1").arg(i), i % 7 });
    // The project file turns on a tree grouped by GRP, so each build both sorts and groups.
    spec.wpj = "[OPTIONS]\r\nDescription={NAME}\r\nGroup=GRP\t<None>\r\nCase tree=1\r\n";
    return spec;
}

// Holds the walk at its first progress step until it is asked to stop, so the test acts while
// the build is surely in the middle of its walk.
struct HeldProgress : tw::Progress {
    // Both flags are atomic because the walking thread and the test thread each read or write
    // them.
    std::atomic<bool> reached { false };
    std::atomic<bool> cancelled { false };
    qint64 total = 0;
    void start(const QString&, qint64 t) override { total = t; }
    bool update(qint64 position) override
    {
        if (position > 0)
            reached = true;
        // Only positive positions block. Once cancelled, every update returns false, which stops
        // the build.
        while (position > 0 && !cancelled)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return !cancelled;
    }
    void end() override { }
};

OpenEnvironment envFor(const twtest::FixtureProject& fx)
{
    OpenEnvironment env;
    env.tempFolder = fx.path(QStringLiteral("tmp"));
    return env;
}

} // namespace

TEST(ProjectSession, ACloseAskedInTheMiddleOfABuildStopsTheBuildFirst)
{
    auto fx = twtest::makeProject(manyCases(3000));
    ASSERT_TRUE(fx);
    ProjectSession session;
    ASSERT_TRUE(session.open(fx->wpj, envFor(*fx)).ok);
    int closing = 0;
    QObject::connect(&session, &ProjectSession::aboutToClose, [&] { ++closing; });

    HeldProgress progress;
    // The cancel callback sets cancelled, which releases HeldProgress and makes its update return
    // false.
    ASSERT_TRUE(session.beginJob([&progress] { progress.cancelled = true; }));
    CaseListResult built;
    bool tableWhileWalking = false;
    // The walk runs on its own thread and calls endJob itself after reading the table, so the test
    // can check the table was still there when the walk finished.
    std::thread walk([&] {
        built = session.caseList().BuildRecordList(0, progress);
        tableWhileWalking = session.table() != nullptr;
        session.endJob();
    });
    // Waits for the first update at 100, where the walk is now held.
    while (!progress.reached)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));

    session.close(); // returns only once the walk has ended
    EXPECT_FALSE(session.jobRunning());
    walk.join();

    EXPECT_TRUE(built.stopped);
    // The walk stopped at its first update, so it holds 100 cases.
    EXPECT_EQ(built.caseCount, 100);
    EXPECT_TRUE(tableWhileWalking); // the table stayed until the walk was over
    EXPECT_FALSE(session.isOpen());
    EXPECT_EQ(session.table(), nullptr);
    EXPECT_EQ(closing, 1);
    EXPECT_EQ(session.caseList().caseCount(), 0);
    // The session is usable again.
    ASSERT_TRUE(session.open(fx->wpj, envFor(*fx)).ok);
    EXPECT_EQ(session.caseList().LoadRecordList(0).caseCount, 3000);
}

TEST(ProjectSession, AnnouncesItsLifeAndWindowsStillSeeTheTableBeforeTheClose)
{
    auto fx = twtest::makeProject(manyCases(5));
    ASSERT_TRUE(fx);
    ProjectSession session;
    QStringList events;
    QObject::connect(&session, &ProjectSession::opened, [&] { events << "opened"; });
    QObject::connect(&session, &ProjectSession::aboutToClose,
        [&] { events << (session.table() ? "aboutToClose(table)" : "aboutToClose(none)"); });
    QObject::connect(
        &session, &ProjectSession::closed, [&] { events << (session.isOpen() ? "closed(open)" : "closed"); });
    QObject::connect(&session, &ProjectSession::casesChanged, [&] { events << "casesChanged"; });
    QObject::connect(&session, &ProjectSession::filterChanged, [&] { events << "filterChanged"; });
    QObject::connect(&session, &ProjectSession::documentStored,
        [&](int rec, int field) { events << QStringLiteral("documentStored %1 %2").arg(rec).arg(field); });

    ASSERT_TRUE(session.open(fx->wpj, envFor(*fx)).ok);
    ASSERT_TRUE(session.deleteCase(2).ok());
    FilterState f;
    f.expression = QStringLiteral("GRP>2");
    session.setFilter(f);
    session.notifyDocumentStored(1, 0);
    // The second open emits aboutToClose and closed for the first project before its own opened,
    // as the expected events show.
    ASSERT_TRUE(session.open(fx->wpj, envFor(*fx)).ok); // a second open closes the first
    session.close();
    session.close(); // nothing open: no announcement

    EXPECT_EQ(events,
        (QStringList { "opened", "casesChanged", "filterChanged", "documentStored 1 0", "aboutToClose(table)", "closed",
            "opened", "aboutToClose(table)", "closed" }));
}

TEST(ProjectSession, OneJobAtATime)
{
    ProjectSession session;
    // An empty cancel callback is accepted. A second beginJob fails while the first job is
    // running.
    EXPECT_TRUE(session.beginJob({}));
    EXPECT_FALSE(session.beginJob({}));
    EXPECT_TRUE(session.jobRunning());
    session.endJob();
    EXPECT_FALSE(session.jobRunning());
    session.cancelJobAndWait(); // no job: returns at once
}

TEST(CaseListBuild, TheWalkLeavesTheCurrentRecordAndTheListAlone)
{
    auto fx = twtest::makeProject(manyCases(30));
    ASSERT_TRUE(fx);
    ProjectSession session;
    ASSERT_TRUE(session.open(fx->wpj, envFor(*fx)).ok);
    // Placing the table on record 17 checks that the build walks without moving it.
    session.table()->goTo(17);
    tw::NullProgress none;
    const CaseListResult r = session.caseList().BuildRecordList(0, none);
    EXPECT_EQ(session.table()->recNo(), 17);
    EXPECT_EQ(session.caseList().caseCount(), 0); // not taken over yet
    EXPECT_EQ(r.caseCount, 30);
    // acceptBuild takes over the result: the count becomes 30, the template in use gains a leading
    // space, and the rebuild flag clears.
    session.caseList().acceptBuild(r);
    EXPECT_EQ(session.caseList().caseCount(), 30);
    EXPECT_EQ(session.caseList().templateInUse(), QStringLiteral(" {NAME}"));
    EXPECT_FALSE(session.project().listRebuild());
}
