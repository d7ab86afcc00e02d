/*
 * Drives Project through whole open and close cycles on projects that makeProject writes into a
 * temporary folder. Each test checks what OpenTheFile reports and what it loads into the options,
 * the filter and the dictionary, and what the case grid shows. studySpec supplies one table with
 * every field kind, plus dictionary, value-label and settings files, and env fills the
 * OpenEnvironment each open needs. Tests open the settings file, the bare table, an older settings
 * file or a password-protected archive, then read state through accessors or close with
 * CloseThefile and reopen to compare. Failure cases also check that the files on disk keep the
 * same bytes.
 */
#include "StoreFixtures.h"
#include "TestSupport.h"

#include "platform/ini/IniFile.h"
#include "platform/zip/ReaderArchive.h"
#include "store/Project.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace tw::store;
using twtest::makeProject;
using twtest::ProjectSpec;

namespace {

// Three records over nine fields. Ann fills every kind. Bob and Cy carry the values the grid shows
// as blank (AGE -214748364 and -9999, SCORE -1.66e308) and null fields, so one fixture covers
// labels, missing values and empty memos.
ProjectSpec studySpec()
{
    ProjectSpec s;
    s.fields
        = "NAME,C,20,0;AGE,I,4,0;SEX,N,1,0;SCORE,B,8,2;OK,L,1,0;BORN,D,8,0;TEXT1,BINARY,4,0;PIC,IMAGE,4,0;NOTE,M,4,0;";
    s.rows = {
        { "Ann", 34, 2, 3.25, true, QDate(1990, 5, 17), QByteArray("{\\rtf1 Hello}"), QVariant(), QString("a note") },
        { "Bob", -214748364, 1, -1.66e308, false, QVariant(), QVariant(), QVariant(), QVariant() },
        { "Cy", -9999, 3, 7.0, QVariant(), QVariant(), QVariant(), QVariant(), QVariant() },
    };
    // Dictionary lines are tab-separated columns after a header line. AGE's fourteenth column,
    // "Age in years", is its description, which ReadRecord returns as the row hint. SCORE sets
    // only its first five columns, giving it one decimal, so 3.25 shows as 3.3.
    s.str = "header\r\nAGE\t1\t0\t3\t0\t\t1\t\t1\t\t-1\t0\t\tAge in years\r\nSCORE\t1\t0\t8\t1\r\n";
    // SEX has labels for 1 and 2 only, so record 1 (2) shows female, record 2 (1) shows male, and
    // Cy's 3 stays a bare number.
    s.vlb = "SEX\t2\r\n1 = 'male'\r\n2 = 'female'\r\n";
    // The open reads Description, Case tree and Last doc from OPTIONS, and the filter expression
    // lands in filter().expression.
    s.wpj = "[OPTIONS]\r\nDescription={NAME}\r\nCase tree=1\r\nLast record=2\r\nLast doc=TEXT1\r\n"
            "[FILTER]\r\nExpression=AGE>30\r\n";
    return s;
}

// An empty temp leaves the temporary folder unset. The default archive password matches the one
// the archive test writes with.
OpenEnvironment env(const QString& temp = QString())
{
    OpenEnvironment e;
    e.tempFolder = temp;
    e.archivePassword = tw::zip::kDefaultArchivePassword;
    return e;
}

} // namespace

TEST(Project, OpensSettingsFileAndShowsTheCaseGrid)
{
    auto fx = makeProject(studySpec());
    ASSERT_TRUE(fx);
    Project p;
    // The opening steps 901..917 are told as positions 1..17 of one progress.
    struct Steps : tw::Progress {
        QList<qint64> steps;
        qint64 total = 0;
        int ends = 0;
        void start(const QString&, qint64 t) override { total = t; }
        bool update(qint64 s) override
        {
            steps << s;
            return true;
        }
        void end() override { ++ends; }
    } steps;
    OpenEnvironment e = env();
    e.progress = &steps;
    const OpenResult r = p.OpenTheFile(fx->wpj, e);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(steps.total, 17);
    EXPECT_EQ(steps.steps.first(), 1);
    EXPECT_EQ(steps.steps.last(), 17);
    EXPECT_EQ(steps.ends, 1);
    EXPECT_EQ(p.rights(), QStringLiteral("11101111111111111111"));
    // The opening flag stays set after a successful OpenTheFile until finishOpen clears it, which
    // also moves the progress step to 999.
    EXPECT_TRUE(p.openingFlag());
    p.finishOpen();
    EXPECT_FALSE(p.openingFlag());
    EXPECT_EQ(p.progressStep(), 999);
    EXPECT_EQ(p.options().description, QStringLiteral("{NAME}"));
    EXPECT_TRUE(p.options().caseTree);
    EXPECT_EQ(p.filter().expression, QStringLiteral("AGE>30"));
    // All three memo-like fields are offered to the document selector. Only the BINARY one counts
    // as a document and only the IMAGE one as an image; the M memo is neither.
    EXPECT_EQ(p.documentSelectorVariables(), (QStringList { "TEXT1", "PIC", "NOTE" }));
    EXPECT_EQ(p.documentVariables(), QStringList { "TEXT1" });
    EXPECT_EQ(p.imageVariables(), QStringList { "PIC" });
    // For a file opened directly, the caption ends with the absolute path of the settings file.
    EXPECT_EQ(p.caption(), QStringLiteral("Tallyweave Reader - ") + QFileInfo(fx->wpj).absoluteFilePath());

    struct Cell {
        int rec;
        const char* var;
        const char* text;
    };
    // Filled memos show upper-case markers and empty ones lower-case. Booleans show as True/False,
    // SEX shows through its labels, and the missing-value numbers show as empty text.
    for (const Cell c : { Cell { 1, "NAME", "Ann" }, { 1, "AGE", "34" }, { 1, "SEX", "female" }, { 1, "SCORE", "3.3" },
             { 1, "OK", "True" }, { 1, "TEXT1", "[DOCUMENT]" }, { 1, "PIC", "[image]" }, { 1, "NOTE", "[MEMO]" },
             { 2, "AGE", "" }, { 2, "SCORE", "" }, { 2, "SEX", "male" }, { 2, "OK", "False" },
             { 2, "TEXT1", "[document]" }, { 2, "NOTE", "[memo]" }, { 3, "AGE", "" }, { 3, "SEX", "3" } }) {
        const int field = p.dictionary().VariableIndex(c.var);
        EXPECT_EQ(p.cellText(c.rec, field), QString::fromUtf8(c.text)) << c.rec << " " << c.var;
    }
    // ReadRecord gives one row per field, nine here; row 1 is AGE, whose hint is its dictionary
    // description.
    const QList<RecordRow> rows = p.ReadRecord(1);
    ASSERT_EQ(rows.size(), 9);
    EXPECT_EQ(rows.at(1).hint, QStringLiteral("Age in years"));
}

TEST(Project, SecondOpenerIsToldTheProjectIsInUse)
{
    auto fx = makeProject(studySpec());
    ASSERT_TRUE(fx);
    Project first, second;
    ASSERT_TRUE(first.OpenTheFile(fx->wpj, env()).ok);
    const QByteArray before = twtest::readFile(fx->wpj);
    // The first Project still holds the project, so the second open fails with the in-use message.
    // It leaves the second object closed with its opening flag still set, and the settings file
    // keeps its bytes.
    const OpenResult r = second.OpenTheFile(fx->wpj, env());
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, QStringLiteral("The project is currently being used by another user or application!"));
    EXPECT_FALSE(second.isOpen());
    EXPECT_TRUE(second.openingFlag());
    EXPECT_EQ(twtest::readFile(fx->wpj), before);
}

TEST(Project, SettingsWrittenAtCloseReadBackTheSame)
{
    auto fx = makeProject(studySpec());
    ASSERT_TRUE(fx);
    {
        Project p;
        ASSERT_TRUE(p.OpenTheFile(fx->wpj, env()).ok);
        // Changes made while open are what CloseThefile writes. goTo(3) makes 3 the last record
        // saved.
        p.options().group = QStringLiteral("SEX\t<None>");
        p.options().searchItems = QStringList { "war", "peace" };
        p.table()->goTo(3);
        EXPECT_TRUE(p.CloseThefile());
        EXPECT_FALSE(p.isOpen());
        // Closing puts the in-memory options back to a default description, unlike the one saved
        // to the file.
        EXPECT_EQ(p.options().description, QStringLiteral("Case #{CASENUM}"));
    }
    Project p;
    ASSERT_TRUE(p.OpenTheFile(fx->wpj, env()).ok);
    EXPECT_EQ(p.options().description, QStringLiteral("{NAME}"));
    EXPECT_EQ(p.options().group, QStringLiteral("SEX\t<None>"));
    EXPECT_TRUE(p.options().caseTree);
    EXPECT_EQ(p.options().lastRecord, 3);
    EXPECT_EQ(p.options().lastDoc, QStringLiteral("TEXT1"));
    EXPECT_EQ(p.options().searchItems, (QStringList { "war", "peace" }));
    tw::ini::IniFile ini(fx->wpj);
    // Besides the options, the close stamps a Version key into OPTIONS.
    EXPECT_EQ(ini.readString(u"OPTIONS", u"Version"), QStringLiteral("3.2.0.0"));
}

TEST(Project, OlderSettingsFileIsReadButSettingsGoToTheWpj)
{
    ProjectSpec spec = studySpec();
    // Here the wpj holds only the custom keys and a description, while the ppj written next has
    // its own description and a filter.
    spec.wpj = "[OPTIONS]\r\nCustom email=1\r\nCustom caption=Write us\r\nDescription=from wpj\r\n";
    auto fx = makeProject(spec);
    ASSERT_TRUE(fx);
    const QString ppj = fx->path("Study.ppj");
    twtest::writeFile(ppj, "[OPTIONS]\r\nDescription=from ppj\r\n[FILTER]\r\nExpression=( ??? )\r\nCondition=x\r\n");
    {
        Project p;
        // Description comes from the opened ppj, but the custom keys are taken from the wpj beside
        // it. The ppj's filter is dropped, leaving both expression and condition empty.
        ASSERT_TRUE(p.OpenTheFile(ppj, env()).ok);
        EXPECT_EQ(p.options().description, QStringLiteral("from ppj"));
        EXPECT_TRUE(p.options().customEmail);
        EXPECT_EQ(p.options().customCaption, QStringLiteral("Write us"));
        EXPECT_TRUE(p.filter().expression.isEmpty());
        EXPECT_TRUE(p.filter().condition.isEmpty());
        EXPECT_TRUE(p.CloseThefile());
    }
    // Closing writes the settings to the wpj, not the ppj, which gets no Version key.
    EXPECT_EQ(tw::ini::IniFile(fx->wpj).readString(u"OPTIONS", u"Description"), QStringLiteral("from ppj"));
    EXPECT_EQ(tw::ini::IniFile(ppj).readString(u"OPTIONS", u"Version"), QString());
}

TEST(Project, BareDataFileUsesDefaultsAndStaleIndexIsRemoved)
{
    auto fx = makeProject(studySpec());
    ASSERT_TRUE(fx);
    const QString idx = fx->path("Study.IDX");
    twtest::writeFile(idx, "stale");
    Project p;
    // Opening the table itself ignores the Study.wpj beside it and uses the default options. It
    // also deletes the stale Study.IDX.
    ASSERT_TRUE(p.OpenTheFile(fx->dbf, env()).ok);
    EXPECT_FALSE(QFileInfo::exists(idx));
    EXPECT_EQ(p.options().description, QStringLiteral("CASE #{CASENUM}"));
    EXPECT_FALSE(p.options().caseTree);
    EXPECT_TRUE(p.options().codeSearch);
    EXPECT_EQ(p.options().casePanel, -1);
}

TEST(Project, SideFilesAreFoundWithoutRegardToLetterCase)
{
    ProjectSpec spec = studySpec();
    spec.baseName = "Multi";
    spec.wpj.clear();
    auto fx = makeProject(spec);
    ASSERT_TRUE(fx);
    // The dictionary is renamed to other letter case and the settings file is written under a
    // lower-case base name. The open still finds both the settings and AGE's description.
    QFile::rename(fx->path("Multi.STR"), fx->path("MULTI.str"));
    twtest::writeFile(fx->path("multi.WPJ"), "[OPTIONS]\r\nDescription=lower\r\n");
    Project p;
    ASSERT_TRUE(p.OpenTheFile(fx->path("multi.WPJ"), env()).ok);
    EXPECT_EQ(p.options().description, QStringLiteral("lower"));
    EXPECT_EQ(p.dictionary().VariableDescription("AGE"), QStringLiteral("Age in years"));
}

TEST(Project, BadDictionaryColumnStopsTheOpenAndChangesNothing)
{
    ProjectSpec spec = studySpec();
    // x1 in the second column is not an integer, so reading the dictionary fails the whole open
    // with that text in the message.
    spec.str = "header\r\nAGE\tx1\r\n";
    auto fx = makeProject(spec);
    ASSERT_TRUE(fx);
    const QByteArray wpjBefore = twtest::readFile(fx->wpj);
    const QByteArray dbfBefore = twtest::readFile(fx->dbf);
    Project p;
    const OpenResult r = p.OpenTheFile(fx->wpj, env());
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains("'x1' is not a valid integer value")) << r.message.toStdString();
    EXPECT_FALSE(p.isOpen());
    EXPECT_EQ(twtest::readFile(fx->wpj), wpjBefore);
    EXPECT_EQ(twtest::readFile(fx->dbf), dbfBefore);
}

TEST(Project, DamagedTableGivesTheEngineMessageAndChangesNothing)
{
    auto fx = makeProject(studySpec());
    ASSERT_TRUE(fx);
    QByteArray dbf = twtest::readFile(fx->dbf);
    // Cutting the table to 20 bytes makes the table engine refuse it, and its message is passed on
    // as the open's message.
    dbf.truncate(20);
    twtest::writeFile(fx->dbf, dbf);
    const QByteArray wpjBefore = twtest::readFile(fx->wpj);
    Project p;
    const OpenResult r = p.OpenTheFile(fx->wpj, env());
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.message.isEmpty());
    EXPECT_EQ(twtest::readFile(fx->dbf), dbf);
    EXPECT_EQ(twtest::readFile(fx->wpj), wpjBefore);
}

TEST(Project, ReaderArchiveOpensFromTheTemporaryFolderTwice)
{
    auto fx = makeProject(studySpec());
    ASSERT_TRUE(fx);
    QList<tw::zip::ArchiveEntry> entries;
    // The archive holds each side file under the fixed base name TWVReader., which is the name the
    // extracted settings file is expected to have.
    for (const char* ext : { "DBF", "FPT", "STR", "VLB", "WPJ" }) {
        const QString src = Project::sideFile(fx->dbf, ext);
        entries.append({ QStringLiteral("TWVReader.") + ext, twtest::readFile(src), 0 });
    }
    const QString wpz = fx->path("Study.wpz");
    ASSERT_TRUE(tw::zip::writeArchive(wpz, entries, tw::zip::kDefaultArchivePassword).ok);
    QTemporaryDir temp;
    // Both rounds extract into the same temporary folder, so files left by the first round must
    // not block the second.
    for (int round = 0; round < 2; ++round) {
        Project p;
        const OpenResult r = p.OpenTheFile(wpz, env(temp.path()));
        ASSERT_TRUE(r.ok) << r.message.toStdString();
        // archivePath keeps the wpz while openedPath is the extracted settings file, and the
        // caption names only the archive file.
        EXPECT_EQ(p.archivePath(), wpz);
        EXPECT_EQ(p.caption(), QStringLiteral("Tallyweave - Study.wpz"));
        EXPECT_EQ(QFileInfo(p.openedPath()).fileName(), QStringLiteral("TWVReader.wpj"));
        EXPECT_EQ(p.table()->recordCount(), 3);
        EXPECT_EQ(p.options().description, QStringLiteral("{NAME}"));
    }
    Project wrong;
    OpenEnvironment e = env(temp.path());
    // Any other password makes the open fail.
    e.archivePassword = "nope";
    EXPECT_FALSE(wrong.OpenTheFile(wpz, e).ok);
}

TEST(Project, DeleteDataFileSetRemovesSideFilesAndKeepsSettingsWhenAsked)
{
    auto fx = makeProject(studySpec());
    ASSERT_TRUE(fx);
    twtest::writeFile(fx->path("Study.NOTE"), "n");
    // With true, the table, its side files and any other file sharing the base name (Study.NOTE)
    // are deleted while the wpj stays. A second call with false then removes the wpj too.
    Project::DeleteDataFileSet(fx->dbf, true);
    EXPECT_FALSE(QFileInfo::exists(fx->dbf));
    EXPECT_FALSE(QFileInfo::exists(fx->path("Study.STR")));
    EXPECT_FALSE(QFileInfo::exists(fx->path("Study.NOTE")));
    EXPECT_TRUE(QFileInfo::exists(fx->wpj));
    Project::DeleteDataFileSet(fx->dbf, false);
    EXPECT_FALSE(QFileInfo::exists(fx->wpj));
}

TEST(Project, ASettingsFileThatCannotBeWrittenIsReportedAtClose)
{
    ProjectSpec spec = studySpec();
    spec.wpj.clear();
    auto fx = makeProject(spec);
    ASSERT_TRUE(fx);
    // A folder where the settings file would go: the write fails.
    ASSERT_TRUE(QDir(fx->dir.path()).mkdir("Study.wpj"));
    Project p;
    ASSERT_TRUE(p.OpenTheFile(fx->dbf, env()).ok);
    // The failed write still leaves the project closed, and the returned status names the settings
    // file. A second close has nothing to write and succeeds.
    const tw::Status closed = p.CloseThefile();
    EXPECT_FALSE(p.isOpen());
    ASSERT_FALSE(closed);
    EXPECT_TRUE(closed.message().contains("Study.wpj")) << closed.message().toStdString();
    EXPECT_TRUE(p.CloseThefile()); // closing again: nothing to write
}
