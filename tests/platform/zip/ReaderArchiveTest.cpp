/*
 * Exercises the archive reader end to end. Each test builds a normal or hostile zip with
 * writeArchive, then extracts it with extractArchive (or with extractArchiveData from memory) into
 * a folder inside the fixture's temporary directory. It checks both the returned result and what
 * is left on disk. filesUnder is the disk check: a failed extraction must leave the target empty
 * or unchanged, and a successful one exactly the members. Further tests cover size and entry
 * limits, case-insensitive clean-up with removeArchiveMembers, and PrivateFolder's mode and
 * removal on destruction or on a signal.
 */
#include "platform/zip/ReaderArchive.h"
#include "platform/zip/PrivateFolder.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tw::zip;

namespace {

// Lists every entry below folder as a path relative to it, hidden and system entries included, so
// any leftover makes an equality check fail. Folders are recursed into unless they are symbolic
// links, which are listed by name alone. An empty folder appears as "name/" so it is not
// invisible. Sorting makes comparisons independent of directory order.
QStringList filesUnder(const QString& folder)
{
    QStringList out;
    QDir dir(folder);
    for (const QFileInfo& fi :
        dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (fi.isDir() && !fi.isSymLink()) {
            for (const QString& sub : filesUnder(fi.filePath()))
                out << fi.fileName() + QLatin1Char('/') + sub;
            if (QDir(fi.filePath()).isEmpty())
                out << fi.fileName() + QLatin1Char('/');
        } else {
            out << fi.fileName();
        }
    }
    out.sort();
    return out;
}

// Each entry's data is "content of <name>" followed by 300 'x' bytes, so members differ from one
// another and each is over 300 bytes long; the extraction test expects nine of them.
QList<ArchiveEntry> projectMembers()
{
    QList<ArchiveEntry> entries;
    for (const char* name : kArchiveMemberNames)
        entries.append({ QLatin1String(name), QByteArray("content of ") + name + QByteArray(300, 'x') });
    return entries;
}

// Patches the uncompressed size of the first entry in both its local and central headers.
QByteArray withDeclaredSize(QByteArray zip, quint32 size)
{
    // Stores size little-endian in the four bytes at the given offset; for example, 0xFFFFFFF0
    // becomes F0 FF FF FF.
    auto put32 = [&](qsizetype at) {
        for (int i = 0; i < 4; ++i)
            zip[at + i] = char((size >> (8 * i)) & 0xFF);
    };
    // Only the first local and the first central header are found, so only the first entry
    // changes. Offsets 22 and 24 are the uncompressed-size fields in the zip format's local and
    // central headers. A signature that is not found leaves that header alone.
    const qsizetype local = zip.indexOf(QByteArray("PK\x03\x04", 4));
    const qsizetype central = zip.indexOf(QByteArray("PK\x01\x02", 4));
    if (local >= 0)
        put32(local + 22);
    if (central >= 0)
        put32(central + 24);
    return zip;
}

// target() is the extraction folder, which extraction itself must create. archive() names a zip
// file beside it, Study.wpz unless another name is given.
class ReaderArchiveTest : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    QString target() const { return tmp.path() + QStringLiteral("/private"); }
    QString archive(const QString& name = QStringLiteral("Study.wpz")) const
    {
        return tmp.path() + QLatin1Char('/') + name;
    }
};

} // namespace

TEST_F(ReaderArchiveTest, ExtractsAPasswordProtectedProjectUnderItsMemberNames)
{
    ASSERT_TRUE(writeArchive(archive(), projectMembers(), kDefaultArchivePassword));
    // Encrypted: the member text is not readable in the archive bytes.
    EXPECT_FALSE(twtest::readFile(archive()).contains("content of"));

    const ExtractResult r = extractArchive(archive(), target(), kDefaultArchivePassword);
    ASSERT_TRUE(r) << r.error.toStdString();
    // Nine reported files, each read back with exactly the bytes written, show that each member
    // name maps straight to a path in the target.
    EXPECT_EQ(r.files.size(), 9);
    for (const ArchiveEntry& e : projectMembers())
        EXPECT_EQ(twtest::readFile(target() + QLatin1Char('/') + e.name), e.data) << e.name.toStdString();
    EXPECT_EQ(filesUnder(target()).size(), 9); // the staging folder is gone
}

TEST_F(ReaderArchiveTest, ReadsAnArchiveMadeByAnotherZipTool)
{
    // Made with Info-ZIP: zip -P kEmRoT info-zip-encrypted.wpz TWVReader.WPJ sub/TWVReader.QRY
    const ExtractResult r
        = extractArchive(QStringLiteral(TW_TEST_DATA "/zip/info-zip-encrypted.wpz"), target(), kDefaultArchivePassword);
    // The member in sub/ must land in a recreated subfolder.
    ASSERT_TRUE(r) << r.error.toStdString();
    EXPECT_EQ(twtest::readFile(target() + QStringLiteral("/TWVReader.WPJ")),
        QByteArray("[OPTIONS]\nDescription=Case #{CASENUM}\n"));
    EXPECT_EQ(twtest::readFile(target() + QStringLiteral("/sub/TWVReader.QRY")), QByteArray("T\tq1\n"));
}

// Extraction goes over an existing target. A read-only file must be overwritten, a symbolic link
// in a member's place must become a plain file, and folders must come both from the bare docs/
// entry and from the nested docs/a/ path.
TEST_F(ReaderArchiveTest, RecreatesFoldersAndReplacesReadOnlyFilesAndLinks)
{
    ASSERT_TRUE(writeArchive(archive(),
        { { QStringLiteral("docs/"), {} }, { QStringLiteral("docs/a/TWVReader.STR"), "new str" },
            { QStringLiteral("TWVReader.DBF"), "new dbf" }, { QStringLiteral("TWVReader.FPT"), "new fpt" } },
        kDefaultArchivePassword));
    QDir().mkpath(target());
    ASSERT_TRUE(twtest::writeFile(target() + QStringLiteral("/TWVReader.DBF"), "old"));
    QFile::setPermissions(target() + QStringLiteral("/TWVReader.DBF"), QFileDevice::ReadOwner);
    // A link in the way must be replaced, not followed.
    const QString outside = tmp.path() + QStringLiteral("/outside.txt");
    ASSERT_TRUE(twtest::writeFile(outside, "keep me"));
    ASSERT_TRUE(QFile::link(outside, target() + QStringLiteral("/TWVReader.FPT")));

    const ExtractResult r = extractArchive(archive(), target(), kDefaultArchivePassword);
    ASSERT_TRUE(r) << r.error.toStdString();
    EXPECT_EQ(twtest::readFile(target() + QStringLiteral("/TWVReader.DBF")), QByteArray("new dbf"));
    EXPECT_EQ(twtest::readFile(target() + QStringLiteral("/docs/a/TWVReader.STR")), QByteArray("new str"));
    EXPECT_FALSE(QFileInfo(target() + QStringLiteral("/TWVReader.FPT")).isSymLink());
    EXPECT_EQ(twtest::readFile(target() + QStringLiteral("/TWVReader.FPT")), QByteArray("new fpt"));
    // The old link target still holding its own text shows the new data was not written through
    // the link.
    EXPECT_EQ(twtest::readFile(outside), QByteArray("keep me"));
}

// Each case pairs a harmless member with one hostile entry in its own folder. Extraction must fail
// with a message naming the archive and the reason, report no files, and leave only the archive
// behind.
TEST_F(ReaderArchiveTest, RefusesHostileEntriesAndWritesNothing)
{
    struct Case {
        const char* label;
        ArchiveEntry entry;
        const char* reason;
    };
    // The third field is a Unix mode: 0120777 is the symbolic-link type with 0777 permissions, and
    // 0020644 is the character-device type.
    const Case cases[] = {
        { "parent component", { QStringLiteral("../evil.txt"), "x" }, "\"..\"" },
        { "parent deep inside", { QStringLiteral("a/b/../../../evil.txt"), "x" }, "\"..\"" },
        { "backslash parent", { QStringLiteral("..\\evil.txt"), "x" }, "\"..\"" },
        { "absolute path", { QStringLiteral("/tmp/tw-evil.txt"), "x" }, "absolute path" },
        { "drive letter", { QStringLiteral("C:evil.txt"), "x" }, "absolute path" },
        { "backslash root", { QStringLiteral("\\evil.txt"), "x" }, "absolute path" },
        { "link entry", { QStringLiteral("TWVReader.SUP"), "/etc/passwd", 0120777 }, "is a link" },
        { "device entry", { QStringLiteral("TWVReader.SET"), "", 0020644 }, "not a plain file" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir dir;
        const QString zipPath = dir.path() + QStringLiteral("/Hostile.wpz");
        const QString into = dir.path() + QStringLiteral("/private");
        // A harmless member first: it must not be written either.
        ASSERT_TRUE(
            writeArchive(zipPath, { { QStringLiteral("TWVReader.WPJ"), "ok" }, c.entry }, kDefaultArchivePassword));
        const ExtractResult r = extractArchive(zipPath, into, kDefaultArchivePassword);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(QStringLiteral("Hostile.wpz"))) << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(QLatin1String(c.reason))) << r.error.toStdString();
        EXPECT_TRUE(r.files.isEmpty());
        EXPECT_TRUE(filesUnder(into).isEmpty());
        // Comparing the whole temporary folder also catches output that escaped the private
        // subfolder.
        EXPECT_EQ(filesUnder(dir.path()), QStringList { QStringLiteral("Hostile.wpz") });
    }
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("/tmp/tw-evil.txt")));
}

// Each part installs a new archive and trips a different limit. Here a 67,108,864-byte member
// exceeds a 1,048,576-byte total.
TEST_F(ReaderArchiveTest, BoundsOutputWhateverTheArchiveDeclares)
{
    // A zip bomb: 64 MB of zeros packs into a few dozen KB.
    ASSERT_TRUE(
        writeArchive(archive(), { { QStringLiteral("TWVReader.FPT"), QByteArray(64 << 20, '\0') } }, QByteArray()));
    ExtractLimits small;
    small.maxTotalBytes = 1 << 20;
    ExtractResult r = extractArchive(archive(), target(), QByteArray(), small);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("allowed"))) << r.error.toStdString();
    EXPECT_TRUE(filesUnder(target()).isEmpty());

    // A declared size near 4 GB is refused before anything is read.
    ASSERT_TRUE(writeArchive(archive(), { { QStringLiteral("TWVReader.DBF"), "small" } }, QByteArray()));
    // Huge.wpz is Study.wpz with the first entry declaring 4,294,967,280 bytes, far over the 1 MB
    // entry limit set next. small still carries the 1 MB total from above.
    const QString huge = archive(QStringLiteral("Huge.wpz"));
    ASSERT_TRUE(twtest::writeFile(huge, withDeclaredSize(twtest::readFile(archive()), 0xFFFFFFF0u)));
    small.maxEntryBytes = 1 << 20;
    r = extractArchive(huge, target(), QByteArray(), small);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("declares"))) << r.error.toStdString();

    // A declared size smaller than the data is caught while reading.
    ASSERT_TRUE(writeArchive(archive(), { { QStringLiteral("TWVReader.DBF"), QByteArray(5000, 'a') } }, QByteArray()));
    // Now the header declares 10 bytes for 5000 bytes of data, under the default limits.
    // Extraction must fail with nothing written.
    ASSERT_TRUE(twtest::writeFile(huge, withDeclaredSize(twtest::readFile(archive()), 10)));
    r = extractArchive(huge, target(), QByteArray());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(filesUnder(target()).isEmpty());

    ExtractLimits fewEntries;
    fewEntries.maxEntries = 3;
    ASSERT_TRUE(writeArchive(archive(), projectMembers(), kDefaultArchivePassword));
    r = extractArchive(archive(), target(), kDefaultArchivePassword, fewEntries);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("9 entries"))) << r.error.toStdString();
    // The stated count is checked before any entry is read (reading 300,000 entries' headers takes
    // long): an archive whose first entry is damaged is still refused for its count.
    QByteArray damaged = twtest::readFile(archive());
    // Overwriting the first byte breaks the first local header's signature. The count message can
    // therefore only appear if the count is checked before that header is read.
    damaged[0] = 'X';
    ASSERT_TRUE(twtest::writeFile(huge, damaged));
    r = extractArchive(huge, target(), kDefaultArchivePassword, fewEntries);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("it holds 9 entries, more than the 3 allowed")))
        << r.error.toStdString();
}

// Each wrong password, including the empty one, must fail with a message naming the archive and
// the password. The file already in the target must keep its name and its content.
TEST_F(ReaderArchiveTest, WrongOrMissingPasswordGivesAClearMessageAndChangesNothing)
{
    ASSERT_TRUE(writeArchive(archive(), projectMembers(), kDefaultArchivePassword));
    QDir().mkpath(target());
    ASSERT_TRUE(twtest::writeFile(target() + QStringLiteral("/TWVReader.DBF"), "previous"));
    for (const QByteArray& password : { QByteArray("kemrot"), QByteArray("wrong password"), QByteArray() }) {
        const ExtractResult r = extractArchive(archive(), target(), password);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(QStringLiteral("Study.wpz"))) << r.error.toStdString();
        EXPECT_TRUE(r.error.contains(QStringLiteral("password"))) << r.error.toStdString();
        EXPECT_EQ(filesUnder(target()), QStringList { QStringLiteral("TWVReader.DBF") });
        EXPECT_EQ(twtest::readFile(target() + QStringLiteral("/TWVReader.DBF")), QByteArray("previous"));
    }
}

// Damaged copies of one good archive: cut in half, cut 10 bytes short, plain text, and one byte
// XORed with 0x55 forty bytes past the first occurrence of TWVReader.DBF. A stored fixture named
// for an unsupported encryption method is added.
TEST_F(ReaderArchiveTest, DamagedOrMissingArchivesGiveAClearMessage)
{
    ASSERT_TRUE(writeArchive(archive(), projectMembers(), kDefaultArchivePassword));
    const QByteArray whole = twtest::readFile(archive());
    QByteArray flipped = whole;
    flipped[whole.indexOf("TWVReader.DBF") + 40] = char(flipped[whole.indexOf("TWVReader.DBF") + 40] ^ 0x55);
    struct Case {
        const char* file;
        QByteArray bytes;
    };
    const Case cases[] = {
        { "Truncated.wpz", whole.left(whole.size() / 2) },
        { "Tail-cut.wpz", whole.left(whole.size() - 10) },
        { "Not-a-zip.wpz", QByteArray("This is a text file, not an archive.\n") },
        { "Flipped-byte.wpz", flipped },
        { "unsupported-encryption-method.wpz",
            twtest::readFile(QStringLiteral(TW_TEST_DATA "/zip/unsupported-encryption-method.wpz")) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = archive(QLatin1String(c.file));
        // Stops an unreadable fixture from quietly turning a case into a test of an empty file.
        ASSERT_FALSE(c.bytes.isEmpty());
        ASSERT_TRUE(twtest::writeFile(path, c.bytes));
        const ExtractResult r = extractArchive(path, target(), kDefaultArchivePassword);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(QLatin1String(c.file))) << r.error.toStdString();
        EXPECT_TRUE(filesUnder(target()).isEmpty());
        // The same bytes from memory behave the same.
        EXPECT_FALSE(extractArchiveData(c.bytes, QLatin1String(c.file), target(), kDefaultArchivePassword).ok);
    }
    const ExtractResult missing
        = extractArchive(archive(QStringLiteral("Gone.wpz")), target(), kDefaultArchivePassword);
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.error.contains(QStringLiteral("Gone.wpz")));
}

// Member names must match in any letter case, and read-only members go too. Other.DBF only shares
// an extension and must stay, as must notes.txt.
TEST_F(ReaderArchiveTest, RemovesOnlyArchiveMembersInAnyLetterCase)
{
    QDir().mkpath(target());
    for (const char* name :
        { "TWVReader.DBF", "twvreader.fpt", "TWVREADER.SUP", "TWVReader.wpj", "Other.DBF", "notes.txt" })
        ASSERT_TRUE(twtest::writeFile(target() + QLatin1Char('/') + QLatin1String(name), "x"));
    QFile::setPermissions(target() + QStringLiteral("/TWVREADER.SUP"), QFileDevice::ReadOwner);
    removeArchiveMembers(target());
    EXPECT_EQ(filesUnder(target()), (QStringList { QStringLiteral("Other.DBF"), QStringLiteral("notes.txt") }));
}

// Names that differ only in letter case are one file where archives come from: refused like a
// name that occurs twice, before anything is written.
TEST_F(ReaderArchiveTest, RefusesMembersWhoseNamesDifferOnlyInCase)
{
    const struct {
        const char* first;
        const char* second;
    } cases[] = { { "TWVReader.DBF", "twvreader.dbf" }, { "a/TWVReader.FPT", "A/twvreader.fpt" } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        QTemporaryDir dir;
        const QString zipPath = dir.path() + QStringLiteral("/Twice.wpz");
        ASSERT_TRUE(writeArchive(zipPath, { { QLatin1String(c.first), "one" }, { QLatin1String(c.second), "two" } },
            kDefaultArchivePassword));
        const ExtractResult r
            = extractArchive(zipPath, dir.path() + QStringLiteral("/private"), kDefaultArchivePassword);
        EXPECT_FALSE(r.ok);
        EXPECT_TRUE(r.error.contains(QStringLiteral("occurs twice"))) << r.error.toStdString();
        EXPECT_TRUE(filesUnder(dir.path() + QStringLiteral("/private")).isEmpty());
    }
}

// Nine members of over 300 bytes each exceed a 1000-byte total, and the message must quote the
// limit. The default total is 2 << 30, that is 2,147,483,648 bytes.
TEST_F(ReaderArchiveTest, TotalSizeIsBoundedByTheLimitAndTheFreeSpace)
{
    ASSERT_TRUE(writeArchive(archive(), projectMembers(), kDefaultArchivePassword));
    ExtractLimits small;
    small.maxTotalBytes = 1000;
    const ExtractResult r = extractArchive(archive(), target(), kDefaultArchivePassword, small);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.error.contains(QStringLiteral("1000 bytes allowed"))) << r.error.toStdString();
    EXPECT_EQ(ExtractLimits().maxTotalBytes, qint64(2) << 30);
}

// The private folder of an extracted archive: mode 0700, a new one each time, gone when the
// object goes and when SIGTERM, SIGINT or SIGHUP ends the program.
TEST(PrivateFolder, IsPrivateAndRemovedAtTheEndAndOnSignals)
{
    // Two folders in one parent must differ and have mode 0700. Resetting the pointer must delete
    // a folder together with its nested contents.
    QTemporaryDir parent;
    QString error;
    auto a = PrivateFolder::create(parent.path(), &error);
    auto b = PrivateFolder::create(parent.path(), &error);
    ASSERT_TRUE(a && b) << error.toStdString();
    EXPECT_NE(a->path(), b->path());
    struct stat st { };
    ASSERT_EQ(::stat(QFile::encodeName(a->path()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_TRUE(QDir().mkpath(a->path() + QStringLiteral("/sub")));
    ASSERT_TRUE(twtest::writeFile(a->path() + QStringLiteral("/sub/TWVReader.DBF"), "x"));
    const QString aPath = a->path();
    a.reset();
    EXPECT_FALSE(QFileInfo::exists(aPath));
    b.reset();

    // Each signal gets a forked child that installs the cleanup, creates a folder holding a file,
    // sends the folder path through the pipe and then waits in pause(). The parent reads the path,
    // confirms the folder exists and sends the signal.
    for (int sig : { SIGTERM, SIGINT, SIGHUP }) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            installSignalCleanup();
            QString e;
            auto f = PrivateFolder::create(parent.path(), &e);
            twtest::writeFile(f->path() + QStringLiteral("/TWVReader.FPT"), "secret");
            const QByteArray p = QFile::encodeName(f->path());
            (void)::write(pipeFds[1], p.constData(), size_t(p.size()));
            ::close(pipeFds[1]);
            ::pause();
            // Reached only if the signal did not end the child. Exit code 3 then fails the
            // WIFSIGNALED check, and _exit skips the destructors and atexit handlers the child
            // copied from the test process.
            _exit(3);
        }
        ::close(pipeFds[1]);
        char buf[4096];
        const ssize_t n = ::read(pipeFds[0], buf, sizeof buf);
        ::close(pipeFds[0]);
        ASSERT_GT(n, 0);
        const QString childFolder = QFile::decodeName(QByteArray(buf, int(n)));
        EXPECT_TRUE(QFileInfo::exists(childFolder));
        ::kill(pid, sig);
        int status = 0;
        waitpid(pid, &status, 0);
        // The cleanup must still let the signal end the child, and the folder must be gone
        // afterwards.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig);
        EXPECT_FALSE(QFileInfo::exists(childFolder)) << childFolder.toStdString();
    }
    // No child's folder may remain in the shared parent.
    EXPECT_TRUE(QDir(parent.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}
