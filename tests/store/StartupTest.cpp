/*
 * Tests the start-up steps that run before any project opens. These are preparing the user, common
 * and projects folders, moving older files into place, deleting stale language files, extracting
 * the sample data archives, choosing the language, reading the command line and building the
 * version label. StartupTest builds a full AppFolders tree under one temporary root in SetUp, so
 * each test works on fresh folders. writeZip makes the password-less archives that extraction
 * reads. The free tests call functions that need no folders, and ProgramFolderTest checks how
 * programFolderFor finds its resources from the binary's folder.
 */
#include "TestSupport.h"

#include "platform/supstore/SupStore.h"
#include "platform/zip/ReaderArchive.h"
#include "store/Startup.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tw::store;

namespace {

class StartupTest : public ::testing::Test {
protected:
    // Every folder sits under root. Only program/Resources exists at the start; the rest is left
    // for prepareFolders or the tests to create.
    void SetUp() override
    {
        f.program = root.path() + "/program";
        f.user = root.path() + "/config/Northfold Labs";
        f.common = root.path() + "/share/Northfold Labs";
        f.projects = root.path() + "/Documents/My Northfold Labs Projects";
        f.temporary = root.path() + "/tmp";
        QDir().mkpath(f.program + "/Resources");
    }
    QString read(const QString& p) { return QString::fromUtf8(twtest::readFile(p)); }
    void writeZip(const QString& path, const QList<tw::zip::ArchiveEntry>& entries)
    {
        // An empty password writes an archive without one, matching the empty password the tests
        // pass to extractSampleData.
        ASSERT_TRUE(tw::zip::writeArchive(path, entries, QByteArray()).ok);
    }
    QTemporaryDir root;
    AppFolders f;
};

} // namespace

TEST_F(StartupTest, FirstRunCopiesTheSettingsFileFromTheProgramFolder)
{
    twtest::writeFile(f.program + "/Tallyweave.ini", "[OPTIONS]\r\nDisplay startup=1\r\n");
    // With a template in the program folder and no user copy, prepareFolders copies the template
    // into place, reports a first run and creates the common folder.
    const FolderSetup s = prepareFolders(f);
    EXPECT_TRUE(s.firstRun);
    EXPECT_TRUE(QFileInfo(f.common).isDir());
    EXPECT_EQ(read(f.programSettingsFile()), "[OPTIONS]\r\nDisplay startup=1\r\n");

    // The next start finds the user's own file and is no first run; the user's file stays.
    twtest::writeFile(f.programSettingsFile(), "[OPTIONS]\r\nLanguage=12\r\n");
    EXPECT_FALSE(prepareFolders(f).firstRun);
    EXPECT_EQ(read(f.programSettingsFile()), "[OPTIONS]\r\nLanguage=12\r\n");
}

TEST_F(StartupTest, NoSettingsFileAnywhereIsNoFirstRun)
{
    // With neither template nor user file, the user folder is still created but no settings file
    // appears, and this does not count as a first run.
    const FolderSetup s = prepareFolders(f);
    EXPECT_FALSE(s.firstRun);
    EXPECT_TRUE(QFileInfo(f.user).isDir());
    EXPECT_FALSE(QFileInfo::exists(f.programSettingsFile()));
}

TEST_F(StartupTest, CdmFileMovesFromProgramFolderAndDesktopIntoTheUserFolder)
{
    const QString desktop = root.path() + "/Desktop";
    // The CDM file is moved into the user folder under a new name. A later copy on the desktop
    // replaces the one already moved.
    twtest::writeFile(f.program + "/TWV3.CDM", "program");
    prepareFolders(f, desktop);
    EXPECT_EQ(read(f.user + "/Tallyweave.CDM"), "program");
    EXPECT_FALSE(QFileInfo::exists(f.program + "/TWV3.CDM"));

    twtest::writeFile(desktop + "/TWV3.CDM", "desktop");
    prepareFolders(f, desktop);
    EXPECT_EQ(read(f.user + "/Tallyweave.CDM"), "desktop");
    EXPECT_FALSE(QFileInfo::exists(desktop + "/TWV3.CDM"));
}

TEST_F(StartupTest, StaleLanguageFilesAreDeletedInProgramAndCommonFolders)
{
    // Both naming forms with both language suffixes must go from both folders, while an unrelated
    // file stays.
    const QStringList names = { "Tallyweave3.FR", "Tallyweave.FR", "Tallyweave3.ESN", "Tallyweave.ESN" };
    for (const QString& folder : { f.program, f.common })
        for (const QString& n : names)
            twtest::writeFile(folder + "/" + n, "x");
    twtest::writeFile(f.common + "/Keep.txt", "x");
    deleteStaleLanguageFiles(f);
    for (const QString& folder : { f.program, f.common })
        for (const QString& n : names)
            EXPECT_FALSE(QFileInfo::exists(folder + "/" + n)) << n.toStdString();
    EXPECT_TRUE(QFileInfo::exists(f.common + "/Keep.txt"));
}

TEST_F(StartupTest, SampleDataIsExtractedWithoutOverwritingAProjectOfTheSameName)
{
    // Entries keep their folders under the projects folder. Sample/Study.wpj clashes with the
    // user's study.WPJ only when letter case is ignored.
    writeZip(f.program + "/Resources/TWV Data.ZIP",
        { { "Sample/Study.wpj", "from archive" }, { "Sample/Study.DBF", "table" }, { "Other.txt", "other" } });
    // The user already has a project of the same name (a Windows copy in other letter case).
    twtest::writeFile(f.projects + "/Sample/study.WPJ", "mine");
    // The clashing entry is skipped and listed in kept, with no error. The other entries, in and
    // outside Sample, are still written.
    const SampleDataResult r = extractSampleData(f, true, true, QByteArray());
    EXPECT_TRUE(r.errors.isEmpty()) << r.errors.join("|").toStdString();
    EXPECT_EQ(r.messages, QStringList { "Tallyweave data extracted" });
    EXPECT_EQ(read(f.projects + "/Sample/study.WPJ"), "mine");
    EXPECT_FALSE(QFileInfo::exists(f.projects + "/Sample/Study.wpj"));
    EXPECT_EQ(read(f.projects + "/Sample/Study.DBF"), "table");
    EXPECT_EQ(read(f.projects + "/Other.txt"), "other");
    EXPECT_EQ(r.kept, QStringList { "Sample/Study.wpj" });
    // Nothing is left behind in the temporary folder.
    EXPECT_TRUE(QDir(f.temporary).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(StartupTest, SampleDataWaitsForAMissingSettingsFileAndShowsMessagesOnlyWithTheSwitch)
{
    writeZip(f.program + "/Resources/TWV Data.ZIP", { { "A.txt", "a" } });
    twtest::writeFile(f.programSettingsFile(), "[OPTIONS]\r\n");
    // While the user's settings file exists and the first flag is false, nothing is extracted,
    // though the projects folder is still created.
    SampleDataResult r = extractSampleData(f, false, true, QByteArray());
    EXPECT_TRUE(r.written.isEmpty());
    EXPECT_TRUE(QFileInfo(f.projects).isDir());

    QFile::remove(f.programSettingsFile());
    // Once the settings file is gone, extraction runs. With the last flag false, no messages are
    // returned.
    r = extractSampleData(f, false, false, QByteArray());
    EXPECT_EQ(r.written, QStringList { "A.txt" });
    EXPECT_TRUE(r.messages.isEmpty());
}

TEST_F(StartupTest, LexitallySettingsAreCopiedAndItsDataExtracted)
{
    // The second settings template is copied into the user folder and its own archive is
    // extracted. Only the archive that exists yields a message.
    twtest::writeFile(f.program + "/Lexitally.ini", "[L]\r\n");
    writeZip(f.program + "/Resources/Lexitally Data.ZIP", { { "Lexi/L.txt", "l" } });
    QDir().mkpath(f.user);
    const SampleDataResult r = extractSampleData(f, false, true, QByteArray());
    EXPECT_EQ(read(f.user + "/Lexitally.ini"), "[L]\r\n");
    EXPECT_EQ(read(f.projects + "/Lexi/L.txt"), "l");
    EXPECT_EQ(r.messages, QStringList { "Lexitally data extracted" });
}

TEST_F(StartupTest, DamagedOrHostileSampleArchiveChangesNothingAndNamesTheArchive)
{
    const QString zip = f.program + "/Resources/TWV Data.ZIP";
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    QTemporaryDir scratch;
    const QString hostile = scratch.path() + "/h.zip";
    // This archive's only entry has a path that climbs out of the target folder.
    ASSERT_TRUE(tw::zip::writeArchive(hostile, { { "../escape.txt", "x" } }, QByteArray()).ok);
    const Case cases[] = { { "not a zip", QByteArray("this is not a zip archive") },
        { "path outside the target", twtest::readFile(hostile) } };
    // Each bad archive must give exactly one error naming the archive, no message, an empty
    // projects folder and no file one level above it.
    for (const Case& c : cases) {
        twtest::writeFile(zip, c.bytes);
        const SampleDataResult r = extractSampleData(f, true, true, QByteArray());
        ASSERT_EQ(r.errors.size(), 1) << c.name;
        EXPECT_TRUE(r.errors.at(0).contains("TWV Data.ZIP")) << r.errors.at(0).toStdString();
        EXPECT_TRUE(r.messages.isEmpty()) << c.name;
        EXPECT_TRUE(QDir(f.projects).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty()) << c.name;
        EXPECT_FALSE(QFileInfo::exists(QFileInfo(f.projects).absolutePath() + "/escape.txt")) << c.name;
    }
}

TEST_F(StartupTest, LanguageFileInTheCommonFolderActsOnce)
{
    struct Case {
        int setting;
        const char* file;
        int expected;
    };
    // Each case is a stored setting, an optional file in the common folder and the expected
    // choice. Setting 1031 without a file gives 9, and a file's suffix decides the result whatever
    // its letter case.
    const Case cases[] = { { 9, nullptr, 9 }, { 12, nullptr, 12 }, { 3082, nullptr, 3082 }, { 1031, nullptr, 9 },
        { 9, "Language.es", 3082 }, { 3082, "Language.fr", 12 }, { 9, "LANGUAGE.ES", 3082 } };
    for (const Case& c : cases) {
        QDir().mkpath(f.common);
        if (c.file)
            twtest::writeFile(f.common + "/" + c.file, "");
        EXPECT_EQ(pickLanguage(c.setting, f.common), c.expected) << c.setting << " " << (c.file ? c.file : "");
        // The file acts only once: it is deleted, and a second call gives the same result as a
        // common folder that does not exist.
        if (c.file) {
            EXPECT_FALSE(QFileInfo::exists(f.common + "/" + c.file));
            EXPECT_EQ(pickLanguage(c.setting, f.common), pickLanguage(c.setting, root.path() + "/none"));
        }
    }
}

TEST(StartupArguments, FirstArgumentNamesTheProjectOrTheDataSwitch)
{
    // Only /D, in either letter case, as the first argument counts as the data switch.
    // commandLineProject ignores that switch and resolves a relative path against the current
    // folder.
    EXPECT_TRUE(isDataSwitch({ "prog", "/D" }));
    EXPECT_TRUE(isDataSwitch({ "prog", "/d" }));
    EXPECT_FALSE(isDataSwitch({ "prog" }));
    EXPECT_FALSE(isDataSwitch({ "prog", "x", "/D" }));
    EXPECT_EQ(commandLineProject({ "prog" }), QString());
    EXPECT_EQ(commandLineProject({ "prog", "/D" }), QString());
    EXPECT_EQ(commandLineProject({ "prog", "/data/Study.wpj" }), "/data/Study.wpj");
    EXPECT_EQ(commandLineProject({ "prog", "Study.wpj" }), QDir::current().absoluteFilePath("Study.wpj"));
}

TEST(StartupVersion, VersionLabelDropsTheBuildNumberAndTrailingZeros)
{
    const std::pair<const char*, const char*> cases[]
        = { { "3.2.0.15", "Reader v3.2" }, { "3.2.1.15", "Reader v3.2.1" }, { "3.0.0.0", "Reader v3" },
              { "3.2.0.5", "Reader v3.2" }, { "4.1.2.300", "Reader v4.1.20" }, { "3.2", "Reader v3.2" } };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(versionLabel(in), out) << in;
    // fileVersion always has four dot-separated parts.
    EXPECT_EQ(fileVersion().count('.'), 3);
}

TEST(ProgramFolderTest, InstalledDataFolderBesideTheProgramComesFirst)
{
    QTemporaryDir prefix;
    ASSERT_TRUE(QDir().mkpath(prefix.path() + "/bin"));
    ASSERT_TRUE(QDir().mkpath(prefix.path() + "/share/tallyweave"));
    // When the data folder exists under share beside bin, it is returned as the program folder.
    EXPECT_EQ(AppFolders::programFolderFor(prefix.path() + "/bin"), QDir(prefix.path() + "/share/tallyweave").path());
}

TEST(ProgramFolderTest, ABuildTreeProgramUsesTheSourceResources)
{
    // A program under build/bin has no share/tallyweave beside it: the tests' build allows the
    // source tree's resources/, where the settings template and sample archive are.
    QTemporaryDir build;
    ASSERT_TRUE(QDir().mkpath(build.path() + "/bin"));
    const QString folder = AppFolders::programFolderFor(build.path() + "/bin");
    EXPECT_TRUE(QFileInfo::exists(folder + "/Tallyweave.ini")) << folder.toStdString();
    EXPECT_TRUE(QFileInfo::exists(folder + "/Resources/TWV Data.ZIP")) << folder.toStdString();
}
