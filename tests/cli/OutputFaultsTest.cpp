// Outputs that cannot be written: the real twv program with its standard output on a full
// device, its -o file on a full disk, a device, a named pipe or a read-only file. Each run
// exits 2 with the reason, and whatever had the name before is left as it was.
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>

#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

const QString kTwv = QStringLiteral(TW_TWV_BINARY);

// A private copy of the bundled sample project.
QString copySample(const QString& folder)
{
    const QDir src(QStringLiteral(TW_SOURCE_DIR "/resources/sample"));
    for (const QString& name : src.entryList(QDir::Files)) {
        QFile::copy(src.filePath(name), QDir(folder).filePath(name));
        QFile::setPermissions(QDir(folder).filePath(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return QDir(folder).filePath(QStringLiteral("Sample.wpj"));
}

struct ProcessRun {
    int rc = -1;
    QString err;
};

ProcessRun run(const QString& program, const QStringList& args, const QString& stdoutFile = QString())
{
    QProcess p;
    p.setProgram(program);
    p.setArguments(args);
    if (!stdoutFile.isEmpty())
        p.setStandardOutputFile(stdoutFile);
    p.setStandardInputFile(QProcess::nullDevice());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start();
    p.waitForFinished(-1);
    ProcessRun r;
    r.rc = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// The command lines that write a file, with the name's extension; PROJECT and -o come first.
struct Writer {
    QStringList args;
    const char* extension;
};

const std::vector<Writer>& writers()
{
    static const std::vector<Writer> all = {
        { { "frequency", "--format", "txt" }, "txt" },
        { { "frequency", "--format", "tab" }, "tab" },
        { { "frequency", "--format", "csv" }, "csv" },
        { { "frequency", "--format", "html" }, "html" },
        { { "frequency", "--format", "xml" }, "xml" },
        { { "frequency", "--format", "sav" }, "sav" },
        { { "frequency", "--format", "xlsx" }, "xlsx" },
        { { "frequency", "--format", "doc" }, "doc" },
        { { "codings", "--format", "csv" }, "csv" },
        { { "cases", "--format", "tab" }, "tab" },
        { { "chart", "--type", "bar" }, "pdf" },
        { { "chart", "--type", "pie" }, "png" },
        { { "chart", "--type", "bar" }, "svg" },
        { { "chart", "--type", "bar" }, "krt" },
        { { "image", "--case", "1", "--variable", "PHOTO" }, "png" },
        { { "export-qdpx" }, "qdpx" },
    };
    return all;
}

QStringList commandLine(const Writer& w, const QString& project, const QString& target)
{
    QStringList args { w.args.first(), project, QStringLiteral("-o"), target };
    args += w.args.mid(1);
    return args;
}

} // namespace

// Standard output on a device that is always full: every command says so and exits 2, also
// those whose whole output fits in a buffer written only at the end.
TEST(TwvOutputFaults, StandardOutputThatCannotBeWrittenExitsTwo)
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        GTEST_SKIP() << "no /dev/full on this system";
    QTemporaryDir dir;
    const QString wpj = copySample(dir.path());
    const QList<QStringList> commands = {
        { "info", "--json" },
        { "cases", "--json" },
        { "frequency", "--json" },
        { "codings", "--json" },
        { "codings" },
        { "frequency", "--format", "csv" },
        { "text-search", "--expr", "money", "--json" },
    };
    for (const QStringList& c : commands) {
        QStringList args = c;
        args.insert(1, wpj);
        const ProcessRun r = run(kTwv, args, QStringLiteral("/dev/full"));
        EXPECT_EQ(r.rc, 2) << c.join(' ').toStdString() << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("cannot write the output: No space left on device")))
            << c.join(' ').toStdString() << ": " << r.err.toStdString();
    }
    // The same commands with somewhere to write succeed.
    const ProcessRun fine = run(kTwv, { "codings", wpj, "--json" }, dir.filePath("codings.json"));
    EXPECT_EQ(fine.rc, 0) << fine.err.toStdString();
}

// -o naming something that is not an ordinary file, or a read-only one: refused by every
// writer, and the thing is still there as it was.
TEST(TwvOutputFaults, OnlyAnOrdinaryFileOrANewNameIsWritten)
{
    QTemporaryDir dir;
    const QString wpj = copySample(dir.path());
    struct Target {
        const char* kind;
        std::function<bool(const QString&)> make;
        std::function<bool(const QString&)> unchanged;
        const char* says;
    };
    const std::vector<Target> targets = {
        { "named pipe", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0644) == 0; },
            [](const QString& p) {
                struct stat st { };
                return ::lstat(QFile::encodeName(p).constData(), &st) == 0 && S_ISFIFO(st.st_mode);
            },
            "is a named pipe" },
        { "device",
            [](const QString& p) {
                return ::mknod(QFile::encodeName(p).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
            },
            [](const QString& p) {
                struct stat st { };
                return ::lstat(QFile::encodeName(p).constData(), &st) == 0 && S_ISCHR(st.st_mode);
            },
            "is a device" },
        { "read-only file",
            [](const QString& p) {
                return twtest::writeFile(p, "mine")
                    && QFile::setPermissions(
                        p, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
            },
            [](const QString& p) {
                return twtest::readFile(p) == "mine" && !(QFileInfo(p).permissions() & QFileDevice::WriteOwner);
            },
            "read-only" },
        { "folder", [](const QString& p) { return QDir().mkpath(p); },
            [](const QString& p) { return QFileInfo(p).isDir(); }, "is a folder" },
    };
    int n = 0;
    for (const Target& t : targets) {
        for (const Writer& w : writers()) {
            const QString target = dir.filePath(QStringLiteral("t%1.%2").arg(++n).arg(w.extension));
            if (!t.make(target)) {
                std::cout << "cannot make a " << t.kind << " here; those cases are skipped\n";
                break;
            }
            const QStringList args = commandLine(w, wpj, target);
            const ProcessRun r = run(kTwv, args);
            const std::string what = std::string(t.kind) + ": " + args.join(' ').toStdString();
            EXPECT_EQ(r.rc, 2) << what << "\n" << r.err.toStdString();
            EXPECT_TRUE(r.err.contains(QLatin1String(t.says))) << what << "\n" << r.err.toStdString();
            EXPECT_TRUE(t.unchanged(target)) << what;
        }
    }
}

// A disk that fills up during the write: a tmpfs of a few pages, mounted in a private mount
// namespace where the system allows it (skipped otherwise). Each writer exits 2 with the
// reason, the earlier file keeps its bytes, and no new file is left beside it.
TEST(TwvOutputFaults, FullDiskKeepsTheEarlierFile)
{
    if (run(QStringLiteral("unshare"), { "-rm", "sh", "-c", "mount -t tmpfs -o size=16k tmpfs /mnt" }).rc != 0)
        GTEST_SKIP() << "no private mounts here (unshare -rm with a tmpfs)";
    QTemporaryDir dir;
    const QString wpj = copySample(dir.path());
    const QString disk = dir.filePath(QStringLiteral("disk"));
    ASSERT_TRUE(QDir().mkpath(disk));
    // The earlier file, then a filler taking every free page; what the namespace saw is
    // copied out before it ends.
    const QString script = QStringLiteral("mount -t tmpfs -o size=64k tmpfs \"$1\" || exit 99\n"
                                          "printf earlier > \"$1/$2\"\n"
                                          "head -c 1048576 /dev/zero > \"$1/fill\" 2>/dev/null\n"
                                          "shift 2\n"
                                          "\"$@\"\n"
                                          "rc=$?\n"
                                          "cat \"$DISK/$NAME\" > \"$DISK.kept\"\n"
                                          "ls -A \"$DISK\" > \"$DISK.listing\"\n"
                                          "exit $rc\n");
    for (const Writer& w : writers()) {
        const QString name = QStringLiteral("out.%1").arg(w.extension);
        const QString target = disk + QLatin1Char('/') + name;
        QStringList args { "-rm", "env", "DISK=" + disk, "NAME=" + name, "sh", "-c", script, "sh", disk, name, kTwv };
        args += commandLine(w, wpj, target);
        const ProcessRun r = run(QStringLiteral("unshare"), args);
        const std::string what = commandLine(w, wpj, target).join(' ').toStdString();
        EXPECT_EQ(r.rc, 2) << what << "\n" << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("Cannot write"))) << what << "\n" << r.err.toStdString();
        EXPECT_EQ(twtest::readFile(disk + QStringLiteral(".kept")), QByteArray("earlier")) << what;
        EXPECT_EQ(
            QString::fromUtf8(twtest::readFile(disk + QStringLiteral(".listing"))).split('\n', Qt::SkipEmptyParts),
            QStringList({ "fill", name }))
            << what;
    }
}
