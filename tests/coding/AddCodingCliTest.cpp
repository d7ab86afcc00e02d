/*
 * Tests add-coding and remove-coding on a small fixture project: two cases whose TEXT1 memo holds
 * an RTF document, and a codebook with Politics over Power and Tax. A coding is added, then
 * reported by codings with ISO dates, and removing it restores the exact bytes. Refused arguments
 * and a reader archive leave every file as it was. Runs killed with SIGKILL at random moments
 * leave the coding either whole or absent. snapshot and storedDocument read the folder and the
 * memo directly, so the checks do not depend on twv itself.
 */
#include "cli/TwvRun.h"

#include "TestSupport.h"
#include "coding/CodingOps.h"
#include "platform/dbf/DbfTable.h"
#include "platform/rtf/RtfReader.h"
#include "store/StoreFixtures.h"

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Case 1's document has no bookmarks. Counting from 0, "power" spans offsets 16 to 21, end
// excluded, which is the range the tests code.
const QByteArray kPlain = "{\\rtf1\\ansi\\ansicpg1252 We talked about power and conflict.\\par}";
// Case 2's document already holds one Tax bookmark around "taxes", by coder Bob. It must stay byte
// for byte the same whatever happens to case 1.
const QByteArray kOther = "{\\rtf1\\ansi\\ansicpg1252 A second case {\\*\\bkmkstart Tax:39815&Bob%BBBBBBBBBBBB\xA6}"
                          "taxes{\\*\\bkmkend Tax:39815&Bob%BBBBBBBBBBBB\xA6}.\\par}";

std::unique_ptr<twtest::FixtureProject> project()
{
    twtest::ProjectSpec spec;
    // NAME is a character field and TEXT1 a memo field; each row gives a name and the RTF that
    // goes into TEXT1.
    spec.fields = "NAME,C,20,0;TEXT1,BINARY,4,0;";
    spec.rows = { { "Ann", kPlain }, { "Bob", kOther } };
    spec.wpj = "[OPTIONS]\r\n[CODES]\r\nPolitics\r\n\\Power\t\t\t\t255\tF\r\n\\Tax\t\t\t\t65280\tF\r\n";
    return twtest::makeProject(spec);
}

// Reads a record's TEXT1 memo straight from the table, opened read-only; records count from 1. If
// the table cannot be opened it returns an empty array, which then fails any comparison.
QByteArray storedDocument(const QString& dbf, int recno)
{
    tw::dbf::Error err;
    auto t = tw::dbf::DbfTable::open(dbf, &err, tw::dbf::DbfTable::Mode::ReadOnly);
    return t ? t->memo(recno, t->fieldIndex(u"TEXT1")) : QByteArray();
}

QStringList addArgs(
    const QString& dbf, const QString& start, const QString& end, const QString& code = "Politics\\Power")
{
    // Gives 14 arguments, with --coder Ann last; mid(0, 12) therefore drops just the coder. The
    // variable is written in lower case here, while other calls use TEXT1.
    return { "add-coding", dbf, "--case", "1", "--variable", "text1", "--code", code, "--start", start, "--end", end,
        "--coder", "Ann" };
}

// Every file of a folder, by name.
QMap<QString, QByteArray> snapshot(const QString& folder)
{
    // Holds only plain files, not folders. QMap keeps the names sorted, so comparing two
    // snapshots, or their keys, does not depend on listing order.
    QMap<QString, QByteArray> files;
    const QDir d(folder);
    for (const QString& name : d.entryList(QDir::Files))
        files.insert(name, twtest::readFile(d.filePath(name)));
    return files;
}

} // namespace

TEST(TwvAddCoding, CodesTheRangeAndCodingsReportsItWithAnIsoDate)
{
    auto p = project();
    ASSERT_TRUE(p);
    const TwvRun r = twv(addArgs(p->dbf, "16", "21"));
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("Added coding Power:")) << r.out.toStdString();

    const TwvRun codings = twv({ "codings", p->dbf, "--json" });
    ASSERT_EQ(codings.rc, 0) << codings.err.toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(codings.out.toUtf8()).object()["rows"].toArray();
    // The two rows are the new coding in case 1 and Bob's existing Tax coding in case 2.
    ASSERT_EQ(rows.size(), 2);
    // The new coding is rows[0] because case 1 is listed before case 2.
    const QJsonObject added = rows[0].toObject();
    EXPECT_EQ(added["case"].toInt(), 1);
    EXPECT_EQ(added["code"].toString(), "Power");
    EXPECT_EQ(added["coder"].toString(), "Ann");
    EXPECT_EQ(added["text"].toString(), "power");
    EXPECT_EQ(added["start"].toInt(), 16);
    EXPECT_EQ(added["end"].toInt(), 21);
    // A newly added coding is dated today, written as yyyy-MM-dd.
    EXPECT_EQ(added["date"].toString(), QDate::currentDate().toString("yyyy-MM-dd"));
    // The stored day number 39815 is 2 January 2009, whatever the locale's short format.
    EXPECT_EQ(rows[1].toObject()["date"].toString(), "2009-01-02");

    // Removing the new coding gives back the document byte for byte.
    const TwvRun removed = twv(
        { "remove-coding", p->dbf, "--case", "1", "--variable", "TEXT1", "--marker", added["marker"].toString() });
    ASSERT_EQ(removed.rc, 0) << removed.err.toStdString();
    EXPECT_EQ(storedDocument(p->dbf, 1), kPlain);
}

TEST(TwvAddCoding, RefusedCodingsSayWhyAndChangeNothing)
{
    auto p = project();
    ASSERT_TRUE(p);
    // Taken before any refused run, so that the final check covers all of them together.
    const auto before = snapshot(p->dir.path());
    struct Case {
        QStringList args;
        int rc;
        const char* says;
    } cases[] = {
        { { "add-coding", p->dbf, "--case", "1", "--variable", "TEXT1", "--code", "Power", "--start", "1" }, 1,
            "--end" },
        { addArgs(p->dbf, "x", "20"), 1, "--start" },
        { addArgs(p->dbf, "16", "21", "Peace"), 2, "not in the codebook" },
        { addArgs(p->dbf, "16", "21", "Politics"), 2, "not in the codebook" },
        { addArgs(p->dbf, "16", "999"), 2, "not inside the text" },
        { addArgs(p->dbf, "21", "16"), 2, "not inside the text" },
        { addArgs(p->dbf, "-1", "4"), 2, "not inside the text" },
        { addArgs(p->dbf, "16", "21").mid(0, 12), 2, "coder" },
        { { "add-coding", p->dbf, "--case", "7", "--variable", "TEXT1", "--code", "Power", "--start", "0", "--end", "2",
              "--coder", "Ann" },
            2, "no case 7" },
        { { "add-coding", p->dbf, "--case", "1", "--variable", "NAME", "--code", "Power", "--start", "0", "--end", "2",
              "--coder", "Ann" },
            2, "not a text document" },
    };
    for (const Case& c : cases) {
        const TwvRun r = twv(c.args);
        EXPECT_EQ(r.rc, c.rc) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.says)) << c.args.join(' ').toStdString() << ": " << r.err.toStdString();
    }
    // No refused run may change, add or remove any file in the folder.
    EXPECT_EQ(snapshot(p->dir.path()), before);
}

TEST(TwvAddCoding, AReaderArchiveIsRefusedAndLeftAsItWas)
{
    QTemporaryDir dir;
    const QDir src(QStringLiteral(TW_SOURCE_DIR "/resources/sample"));
    ASSERT_TRUE(QFile::copy(src.filePath("Sample.wpz"), dir.filePath("Sample.wpz")));
    const QByteArray before = twtest::readFile(dir.filePath("Sample.wpz"));
    const TwvRun codings = twv({ "codings", dir.filePath("Sample.wpz"), "--json" });
    ASSERT_EQ(codings.rc, 0);
    // The archive's first coding supplies a real case, variable, code and marker, so the refusal
    // comes from the archive itself and not from a bad target.
    const QJsonObject first = QJsonDocument::fromJson(codings.out.toUtf8()).object()["rows"].toArray()[0].toObject();
    const QStringList target { "--case", QString::number(first["case"].toInt()), "--variable",
        first["variable"].toString() };

    const TwvRun add = twv(QStringList { "add-coding", dir.filePath("Sample.wpz") } + target
        + QStringList { "--code", first["code"].toString(), "--start", "0", "--end", "5", "--coder", "Ann" });
    EXPECT_EQ(add.rc, 2);
    EXPECT_TRUE(add.err.contains("reader archive")) << add.err.toStdString();
    const TwvRun remove = twv(QStringList { "remove-coding", dir.filePath("Sample.wpz") } + target
        + QStringList { "--marker", first["marker"].toString() });
    EXPECT_EQ(remove.rc, 2);
    EXPECT_TRUE(remove.err.contains("reader archive")) << remove.err.toStdString();
    EXPECT_EQ(twtest::readFile(dir.filePath("Sample.wpz")), before);
    // The archive is unchanged and no temporary or backup file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList { "Sample.wpz" });
}

// `twv add-coding` killed at random instants: the project opens afterwards with the new coding
// either fully present or absent, and every other byte of the project as it was.
TEST(TwvAddCoding, KilledAtAnyInstantLeavesTheCodingWholeOrAbsent)
{
    auto pristine = project();
    ASSERT_TRUE(pristine);
    const auto original = snapshot(pristine->dir.path());
    const QString dbfName = QFileInfo(pristine->dbf).fileName();
    QString fptName;
    // The memo file is found by its extension, ignoring case, because its name is not fixed by the
    // test.
    for (const QString& name : original.keys())
        if (name.endsWith(".fpt", Qt::CaseInsensitive))
            fptName = name;
    ASSERT_FALSE(fptName.isEmpty()) << original.keys().join(',').toStdString();

    // How long one whole run takes here, so that the kills spread over all of it.
    qint64 runMicros = 0;
    {
        QTemporaryDir dir;
        for (auto it = original.begin(); it != original.end(); ++it)
            ASSERT_TRUE(twtest::writeFile(dir.filePath(it.key()), it.value()));
        QElapsedTimer timer;
        timer.start();
        // This timed run is done on its own copy, so the rounds below all start from the untouched
        // files.
        ASSERT_EQ(twv(addArgs(dir.filePath(dbfName), "16", "21")).rc, 0);
        runMicros = timer.nsecsElapsed() / 1000;
    }

    int present = 0, absent = 0, finished = 0;
    // Each round starts from a fresh copy of the original files.
    for (int round = 0; round < 40; ++round) {
        QTemporaryDir dir;
        for (auto it = original.begin(); it != original.end(); ++it)
            ASSERT_TRUE(twtest::writeFile(dir.filePath(it.key()), it.value()));
        const QString dbf = dir.filePath(dbfName);
        const QStringList args = addArgs(dbf, "16", "21");
        // The child says when it starts, so that the delay counts from there.
        int started[2];
        // The child writes one byte just before it calls twv, and the parent waits in read for
        // that byte, so the random delay is measured from the start of twv and not from the fork.
        ASSERT_EQ(pipe(started), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(started[0]);
            const char go = 'g';
            (void)!write(started[1], &go, 1);
            const TwvRun r = twv(args);
            // _exit ends the child with twv's exit code without running atexit handlers or the
            // test framework's own shutdown in the child.
            _exit(r.rc);
        }
        close(started[1]);
        char go = 0;
        (void)!read(started[0], &go, 1);
        close(started[0]);
        // The delay is drawn from 0 up to 1.25 times the timed run, so some kills land after a
        // normal run would have ended. The +1 keeps the bound positive when the timed run measured
        // 0. For example, a 8000 µs run gives delays from 0 to 9999 µs.
        usleep(useconds_t(QRandomGenerator::global()->bounded(qint64(runMicros * 5 / 4 + 1))));
        // If the child has already ended, the kill has no effect; waitpid then reports a normal
        // exit, and that round counts as finished.
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        if (WIFEXITED(status))
            ++finished;

        SCOPED_TRACE(round);
        const auto after = snapshot(dir.path());
        // Files other than the table and its memo file are untouched.
        for (auto it = original.begin(); it != original.end(); ++it) {
            if (it.key() == fptName || it.key() == dbfName)
                continue;
            EXPECT_EQ(after.value(it.key()), it.value()) << it.key().toStdString();
        }
        // The same set of names as before: no temporary file is left and none is removed.
        EXPECT_EQ(after.keys(), original.keys());
        // In the table only the date of last update and one memo pointer (at most 10 bytes) may change.
        const QByteArray dbfBefore = original.value(dbfName), dbfAfter = after.value(dbfName);
        ASSERT_EQ(dbfAfter.size(), dbfBefore.size());
        qsizetype firstChange = -1, lastChange = -1;
        // Starts at byte 4, skipping the DBF version byte and the three-byte last-update date. All
        // other changes must lie within a 10-byte stretch; when nothing changed, both indexes stay
        // -1 and the difference is 0.
        for (qsizetype i = 4; i < dbfBefore.size(); ++i)
            if (dbfBefore[i] != dbfAfter[i]) {
                if (firstChange < 0)
                    firstChange = i;
                lastChange = i;
            }
        EXPECT_LT(lastChange - firstChange, 10);
        // The memo file keeps every earlier block; only its next-free pointer and the end move.
        const QByteArray fptBefore = original.value(fptName), fptAfter = after.value(fptName);
        // The memo file may only grow. mid(4) skips the four-byte next-free pointer at the start,
        // and every old byte after it must be unchanged.
        ASSERT_GE(fptAfter.size(), fptBefore.size());
        EXPECT_EQ(fptAfter.mid(4, fptBefore.size() - 4), fptBefore.mid(4));

        tw::dbf::Error err;
        auto t = tw::dbf::DbfTable::open(dbf, &err, tw::dbf::DbfTable::Mode::ReadOnly);
        ASSERT_TRUE(t) << err.message.toStdString();
        ASSERT_EQ(t->recordCount(), 2);
        const int f = t->fieldIndex(u"TEXT1");
        // Field 0 is NAME; both records must still be there and in order.
        EXPECT_EQ(t->text(1, 0), "Ann");
        EXPECT_EQ(t->text(2, 0), "Bob");
        EXPECT_EQ(t->memo(2, f), kOther);
        const QByteArray doc = t->memo(1, f);
        // An unchanged case 1 document means the coding is absent; anything else must be exactly
        // the one new coding.
        if (doc == kPlain) {
            ++absent;
            continue;
        }
        ++present;
        const tw::rtf::ReadResult read = tw::rtf::readRtf(doc);
        ASSERT_TRUE(read.ok()) << read.error.toStdString();
        // Exactly one bookmark, the new Power one, covering offsets 16 to 21.
        ASSERT_EQ(read.document.bookmarks.size(), 1) << doc.toStdString();
        const tw::rtf::Bookmark& b = read.document.bookmarks.first();
        EXPECT_TRUE(b.name.startsWith("Power:")) << b.name.toStdString();
        EXPECT_EQ(b.start, 16);
        EXPECT_EQ(b.end, 21);
        // Removing that bookmark must give back kPlain, so nothing else in the document changed.
        const tw::coding::CodingResult undone = tw::coding::removeCoding(doc, b.name);
        ASSERT_TRUE(undone.ok()) << undone.error.toStdString();
        EXPECT_EQ(undone.rtf, kPlain);
    }
    // The counts are printed, not asserted, because the random delays decide how many rounds end
    // each way.
    std::cout << "coding present after " << present << " runs, absent after " << absent << " (" << finished
              << " runs ended before the kill)\n";
}
