// Temporary folders go with the program when a signal ends it, and a later run removes those
// of a run that was killed outright.
#include "platform/zip/PrivateFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Builds a folder with a file two levels down, so removing it needs a recursive delete; returns
// false on any failure.
bool makeTree(const QString& root)
{
    if (!QDir().mkpath(root + QStringLiteral("/Sources/deeper")))
        return false;
    for (const QString& name :
        { QStringLiteral("/a.txt"), QStringLiteral("/Sources/b.txt"), QStringLiteral("/Sources/deeper/c.txt") }) {
        QFile f(root + name);
        if (!f.open(QIODevice::WriteOnly) || f.write("data") != 4)
            return false;
    }
    return true;
}

// The id of a process that has ended.
pid_t endedProcess()
{
    // The child exits at once and the parent reaps it with waitpid, so the returned id names no
    // running process.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

} // namespace

TEST(PrivateFolder, ASignalRemovesEveryRegisteredFolderAndEndsTheProgramWithIt)
{
    // For each of the three signals, the folders must be removed and the child must end by that
    // same signal.
    for (const int sig : { SIGINT, SIGTERM, SIGHUP }) {
        QTemporaryDir work;
        const QString unpacked = work.filePath(QStringLiteral("tw-qdpx-1-abcdef"));
        const QString staging = work.filePath(QStringLiteral(".P-import-abcdef"));
        ASSERT_TRUE(makeTree(unpacked));
        ASSERT_TRUE(makeTree(staging));
        // This folder is never registered, so it must survive the child's cleanup.
        const QString kept = work.filePath(QStringLiteral("kept"));
        ASSERT_TRUE(makeTree(kept));
        // The child writes one byte once its handlers are installed, and the parent waits for that
        // byte so the signal cannot arrive first.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = 0;
        {
            // These are registered before fork, so the child inherits both registrations; the
            // child never leaves this block, so they are still in force when the signal comes.
            const tw::zip::RemoveOnSignal first(unpacked), second(staging);
            child = ::fork();
            if (child == 0) {
                tw::zip::installSignalCleanup();
                (void)!::write(ready[1], "r", 1);
                for (;;)
                    ::pause();
            }
        }
        char c = 0;
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        ::close(ready[0]);
        ::close(ready[1]);
        ASSERT_EQ(::kill(child, sig), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // The child must be reported as ended by the signal itself, not by a normal exit after
        // cleanup.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << sig;
        EXPECT_FALSE(QFileInfo::exists(unpacked)) << sig;
        EXPECT_FALSE(QFileInfo::exists(staging)) << sig;
        EXPECT_TRUE(QFileInfo::exists(kept + QStringLiteral("/Sources/deeper/c.txt"))) << sig;
    }
}

TEST(PrivateFolder, StaleFoldersOfEndedProcessesAreSweptAndOthersKept)
{
    QTemporaryDir work;
    const QString dead = QString::number(endedProcess());
    const QString alive = QString::number(::getpid());
    // A swept name is a listed prefix, the id of an ended process, '-' and six characters.
    const QStringList swept { QStringLiteral("tw-qdpx-") + dead + QStringLiteral("-Ab12Cd"),
        QStringLiteral("twv-") + dead + QStringLiteral("-xYz789") };
    // Kept are a folder of this running process, one with no process id, one with an unlisted
    // prefix, and one whose suffix is eight characters long.
    const QStringList kept { QStringLiteral("tw-qdpx-") + alive + QStringLiteral("-Ab12Cd"),
        QStringLiteral("tw-qdpx-Ab12Cd"), QStringLiteral("other-") + dead + QStringLiteral("-Ab12Cd"),
        QStringLiteral("twv-") + dead + QStringLiteral("-toolong1") };
    for (const QString& name : swept + kept)
        ASSERT_TRUE(makeTree(work.filePath(name))) << name.toStdString();
    // The return value counts the folders removed.
    EXPECT_EQ(tw::zip::sweepStaleFolders(work.path(), { QStringLiteral("tw-qdpx-"), QStringLiteral("twv-") }), 2);
    QStringList left = QDir(work.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QStringList expected = kept;
    // Both lists are sorted, so the comparison does not depend on listing order.
    left.sort();
    expected.sort();
    EXPECT_EQ(left, expected);
}

TEST(PrivateFolder, TemplatesNameTheProcess)
{
    // The template is the folder, the prefix, this process id, '-' and six X characters.
    EXPECT_EQ(tw::zip::pidTemplate(QStringLiteral("/tmp"), QStringLiteral("twv-")),
        QStringLiteral("/tmp/twv-%1-XXXXXX").arg(::getpid()));
    QString error;
    auto folder = tw::zip::PrivateFolder::create(QDir::tempPath(), &error);
    ASSERT_TRUE(folder) << error.toStdString();
    // PrivateFolder::create names its folder with the "archive-" prefix followed by this process
    // id.
    EXPECT_TRUE(QFileInfo(folder->path()).fileName().startsWith(QStringLiteral("archive-%1-").arg(::getpid())));
}
