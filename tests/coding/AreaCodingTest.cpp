// Coding, uncoding and recoding image areas through the store, refusals, and a kill test.
#include "ImageFixture.h"
#include "TestSupport.h"

#include "coding/AreaCoding.h"
#include "coding/Codebook.h"
#include "coding/ImageDocument.h"
#include "platform/dbf/DbfTable.h"
#include "platform/supstore/SupStore.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <csignal>
#include <iostream>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tw::coding;

namespace {

// Rights strings passed with a coder name to every coding call. kOwn differs from kAll only at
// position 8, and the refusal cases expect that 0 to block work on another coder's area.
const QString kAll = QStringLiteral("11111111111111111111");
const QString kOwn = QStringLiteral("11111110111111111111");

// Reads the image's info text by opening a separate store on the project file as Ann, so each
// check sees what was written to the file, not what the project under test holds in memory. The
// two fallback texts make a missing store or image fail any equality check with a readable value.
QString storedInfo(const QString& dataFile)
{
    tw::supstore::SupStore store;
    if (!store.OpenSupDB(dataFile, "Ann"))
        return QStringLiteral("<no store>");
    return store.imageInfo(twtest::kImageKey).value_or(QStringLiteral("<no image>"));
}

// Bundles a freshly written image project with its opened project, its codebook and the PHOTO
// column. open must succeed before cell or store are used, and original keeps the info text as
// written so tests can compare the store against it.
struct Opened {
    twtest::ImageProject fixture;
    std::unique_ptr<tw::store::Project> project;
    Codebook codebook;
    int photo = -1;
    QString original;

    bool open()
    {
        if (!fixture.write())
            return false;
        project = fixture.open();
        if (!project)
            return false;
        // Codes are checked against this codebook. The refusal cases expect Beach to be missing
        // from it and Places to be a category.
        codebook.LoadCode(project->dataFilePath());
        photo = project->table()->fieldIndex(u"PHOTO");
        original = storedInfo(fixture.wpj());
        // open reports success only when PHOTO was found at a non-negative index.
        return photo >= 0;
    }
    // Record defaults to 1, the case holding the picture. The tests use record 2 as the case
    // without one.
    DocumentCell cell(int record = 1) const { return documentCellOf(*project, record, photo); }
    tw::supstore::SupStore& store() const { return *project->supStore(); }
};

} // namespace

TEST(AreaCoding, CodeRecodeAndRemoveRoundTripThroughTheStore)
{
    Opened o;
    ASSERT_TRUE(o.open());
    // Dragged from bottom right to top left: stored with ordered corners.
    const tw::Result<AreaEdit> added = addAreaCoding(
        o.cell(), o.store(), { 150, 90, 100, 20 }, "Places\\Park", o.codebook, { kAll, "Ann" }, 45100, "CCCCCCCCCCCC");
    ASSERT_TRUE(added) << added.message().toStdString();
    // The stored line is the ordered rectangle, a space and the marker. The marker joins the code,
    // the id after the colon, the coder after the ampersand and the key after the percent sign,
    // and ends in the separator character.
    const QString line = QStringLiteral("[100,20,150,90] Park:45100&Ann%CCCCCCCCCCCC\u00A6");
    EXPECT_EQ(added->marker, "Park:45100&Ann%CCCCCCCCCCCC\u00A6");
    // The new line is appended after the existing info with CR LF, and earlier lines stay
    // untouched.
    EXPECT_EQ(storedInfo(o.fixture.wpj()), o.original + "\r\n" + line);

    // The walk's readers see it, with its rectangle and the pixels it covers.
    const DocumentCodings codings = enumerateImageCodings(storedInfo(o.fixture.wpj()), { kAll, "Ann" });
    // The walk returns the codings visible with full rights. Park is picked out by its code, and
    // its left and bottom show that the dragged corners were put in order.
    ASSERT_EQ(codings.codings.size(), 3);
    const auto park = std::find_if(
        codings.codings.begin(), codings.codings.end(), [](const Coding& c) { return c.info.code == "Park"; });
    ASSERT_NE(park, codings.codings.end());
    EXPECT_EQ(park->left, 100);
    EXPECT_EQ(park->bottom, 90);
    // The area is 50 by 70 pixels, 3500 in all, and the expected 3.5 is that count divided by
    // 1000, as in the geometry tests.
    EXPECT_DOUBLE_EQ(GetCodePixels("Park", mmInfoLines(storedInfo(o.fixture.wpj()))), 3.5);

    // Recoding is addressed by the marker returned from the add, so it must follow the add. Only
    // the code name changes; the rectangle, id, coder and key stay.
    const tw::Result<AreaEdit> recoded
        = recodeAreaCoding(o.cell(), o.store(), added->marker, "Shop", o.codebook, { kAll, "Ann" });
    ASSERT_TRUE(recoded) << recoded.message().toStdString();
    EXPECT_EQ(recoded->oldCode, "Park");
    EXPECT_EQ(recoded->marker, "Shop:45100&Ann%CCCCCCCCCCCC\u00A6");
    EXPECT_EQ(storedInfo(o.fixture.wpj()), o.original + "\r\n[100,20,150,90] Shop:45100&Ann%CCCCCCCCCCCC\u00A6");

    // Removal takes the recoded marker, because after the recode the Park marker no longer exists
    // in the store.
    const tw::Result<AreaEdit> removed = removeAreaCoding(o.cell(), o.store(), recoded->marker, { kAll, "Ann" });
    ASSERT_TRUE(removed) << removed.message().toStdString();
    EXPECT_EQ(storedInfo(o.fixture.wpj()), o.original);
    // The returned lines are the image's info after the removal, split into lines, and they equal
    // the original lines.
    EXPECT_EQ(removed->lines, mmInfoLines(o.original));
}

TEST(AreaCoding, RecodingReplacesEveryOldCodePrefixOfThatLineOnly)
{
    Opened o;
    ASSERT_TRUE(o.open());
    // A comment that names the code again; and a second line with the same code.
    ASSERT_TRUE(o.store().editImageInfo(twtest::kImageKey, [](const QString& info) {
        return tw::supstore::SupStore::EditOutcome::change(
            info + "\r\n[1,1,5,5] Shop:45002&Ann%DDDDDDDDDDDD\u00A6see Shop:here");
    }));
    // The full stored marker, comment included, selects the line to recode.
    const tw::Result<AreaEdit> r = recodeAreaCoding(
        o.cell(), o.store(), "Shop:45002&Ann%DDDDDDDDDDDD\u00A6see Shop:here", "Street", o.codebook, { kAll, "Ann" });
    ASSERT_TRUE(r) << r.message().toStdString();
    const QStringList lines = mmInfoLines(storedInfo(o.fixture.wpj()));
    EXPECT_EQ(lines.value(1), twtest::annArea()); // the first Shop area is another coding
    EXPECT_EQ(lines.value(3), "[1,1,5,5] Street:45002&Ann%DDDDDDDDDDDD\u00A6see Street:here");
}

TEST(AreaCoding, RefusalsSayWhyAndLeaveTheStoreAsItWas)
{
    Opened o;
    ASSERT_TRUE(o.open());
    // Markers are cut from the fixture's area lines by dropping everything up to and including the
    // closing bracket and the space after it.
    const QString ann = twtest::annArea().mid(twtest::annArea().indexOf("] ") + 2);
    const QString bob = twtest::bobArea().mid(twtest::bobArea().indexOf("] ") + 2);
    // Variants of the same cell: one inside a reader archive, one read-only, and one on the NAME
    // column, which is no image variable.
    DocumentCell archive = o.cell();
    archive.archivePath = "/tmp/Photos.wpz";
    DocumentCell readOnly = o.cell();
    readOnly.readOnly = true;
    const DocumentCell name = documentCellOf(*o.project, 1, o.project->table()->fieldIndex(u"NAME"));
    // Each case gives a name for the trace, runs one edit, and names a phrase the refusal message
    // must contain.
    struct Case {
        const char* what;
        std::function<tw::Result<AreaEdit>()> run;
        const char* says;
    } cases[] = {
        { "a reader archive",
            [&] {
                return addAreaCoding(archive, o.store(), { 1, 1, 9, 9 }, "Shop", o.codebook, { kAll, "Ann" });
            },
            "reader archive" },
        { "a reader archive, removal",
            [&] {
                return removeAreaCoding(archive, o.store(), ann, { kAll, "Ann" });
            },
            "reader archive" },
        { "a read-only variable",
            [&] {
                return recodeAreaCoding(readOnly, o.store(), ann, "Park", o.codebook, { kAll, "Ann" });
            },
            "read-only" },
        { "another coder's area while position 8 is 0",
            [&] {
                return removeAreaCoding(o.cell(), o.store(), bob, { kOwn, "Ann" });
            },
            "may see" },
        { "recoding another coder's area",
            [&] {
                return recodeAreaCoding(o.cell(), o.store(), bob, "Park", o.codebook, { kOwn, "Ann" });
            },
            "may see" },
        { "a code not in the codebook",
            [&] {
                return addAreaCoding(o.cell(), o.store(), { 1, 1, 9, 9 }, "Beach", o.codebook, { kAll, "Ann" });
            },
            "not in the codebook" },
        { "a category",
            [&] {
                return addAreaCoding(o.cell(), o.store(), { 1, 1, 9, 9 }, "Places", o.codebook, { kAll, "Ann" });
            },
            "not in the codebook" },
        { "recoding to a missing code",
            [&] {
                return recodeAreaCoding(o.cell(), o.store(), ann, "Beach", o.codebook, { kAll, "Ann" });
            },
            "not in the codebook" },
        { "no coder",
            [&] {
                return addAreaCoding(o.cell(), o.store(), { 1, 1, 9, 9 }, "Shop", o.codebook, { kAll, "" });
            },
            "coder" },
        { "a selection without pixels",
            [&] {
                // Left and right are both 5, so the rectangle holds no pixel although it spans
                // eight rows.
                return addAreaCoding(o.cell(), o.store(), { 5, 1, 5, 9 }, "Shop", o.codebook, { kAll, "Ann" });
            },
            "at least one pixel" },
        { "outside the picture",
            [&] {
                // A right edge of 201 is expected to fall outside the picture.
                return addAreaCoding(o.cell(), o.store(), { 150, 50, 201, 90 }, "Shop", o.codebook, { kAll, "Ann" });
            },
            "outside the picture" },
        { "a case without a picture",
            [&] {
                return addAreaCoding(o.cell(2), o.store(), { 1, 1, 9, 9 }, "Shop", o.codebook, { kAll, "Ann" });
            },
            "holds no picture" },
        { "not an image variable",
            [&] {
                return addAreaCoding(name, o.store(), { 1, 1, 9, 9 }, "Shop", o.codebook, { kAll, "Ann" });
            },
            "not an image variable" },
        { "a marker no area has",
            [&] {
                // A well-formed marker that matches no stored line.
                return removeAreaCoding(o.cell(), o.store(), "Shop:1&Ann%ZZZ", { kAll, "Ann" });
            },
            "no area is coded" },
    };
    // ASSERT_FALSE stops the loop at the first case that succeeds. Each refused case must also
    // leave the stored info equal to the original.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const tw::Result<AreaEdit> r = c.run();
        ASSERT_FALSE(r);
        EXPECT_TRUE(r.message().contains(QLatin1String(c.says))) << r.message().toStdString();
        EXPECT_EQ(storedInfo(o.fixture.wpj()), o.original);
    }
    // The own coding is still removable with position 8 at "0".
    EXPECT_TRUE(removeAreaCoding(o.cell(), o.store(), ann, { kOwn, "ann" }));
}

TEST(AreaCoding, ImportReplacesThePictureAndItsRecord)
{
    Opened o;
    ASSERT_TRUE(o.open());
    // The picture is encoded to PNG in memory, so the import works from bytes alone.
    const QImage picture = twtest::testPicture(30, 20);
    QByteArray png;
    {
        QBuffer buf(&png);
        buf.open(QIODevice::WriteOnly);
        picture.save(&buf, "PNG");
    }
    const tw::Result<ImportedPicture> imported = importPictureBytes("new.png", png, {});
    ASSERT_TRUE(imported) << imported.message().toStdString();
    DocumentCell archive = o.cell();
    archive.archivePath = "/tmp/Photos.wpz";
    // Replacing a picture inside a reader archive is refused, as area edits are.
    EXPECT_FALSE(replacePicture(archive, o.store(), *imported, { kAll, "Ann" }));

    const tw::Result<QString> value = replacePicture(o.cell(), o.store(), *imported, { kAll, "Ann" });
    ASSERT_TRUE(value) << value.message().toStdString();
    // The new cell value ends with the width and height, 30 and 20, separated by tabs, and the
    // PHOTO memo holds exactly that value.
    EXPECT_TRUE(value->endsWith("\t30\t20"));
    EXPECT_EQ(QString::fromLatin1(o.project->table()->memo(1, o.photo)), *value);
    EXPECT_FALSE(o.store().imageInfo(twtest::kImageKey)); // the old picture is gone
    const LoadedPicture loaded = loadPicture(o.store(), *value, {});
    ASSERT_EQ(loaded.state, LoadedPicture::Shown);
    EXPECT_EQ(loaded.mmType, MMPngBitmap);
    // A new picture has no area lines, so the loaded lines are only the value itself.
    EXPECT_EQ(loaded.lines, QStringList { *value });
    // The empty case gets its first picture.
    EXPECT_TRUE(replacePicture(o.cell(2), o.store(), *imported, { kAll, "Ann" }));
    // Record 1's replacement leaves one image and record 2 adds a second, so the store holds two.
    EXPECT_EQ(o.store().images().size(), 2);
}

TEST(AreaCoding, PackingKeepsThePicturesCasesReferTo)
{
    Opened o;
    ASSERT_TRUE(o.open());
    // An image record under key 5 that no case refers to. Packing is expected to delete exactly
    // this one and keep the fixture's image.
    tw::supstore::MMRecord orphan;
    orphan.MMRandomKey = 5;
    orphan.MMInfo = "5\t1\t1";
    orphan.MMContent = "x";
    ASSERT_TRUE(o.store().appendImage(orphan));
    tw::NullProgress progress;
    const tw::Result<int> removed = PackMMTable(*o.project, progress);
    ASSERT_TRUE(removed) << removed.message().toStdString();
    EXPECT_EQ(*removed, 1);
    EXPECT_TRUE(o.store().imageInfo(twtest::kImageKey));
    EXPECT_FALSE(o.store().imageInfo(5));
}

// An area coding killed at random instants: afterwards the store opens, passes SQLite's
// integrity check, and holds the image's lines either as they were or with the new line.
TEST(AreaCoding, KilledAtAnyInstantLeavesTheCodingWholeOrAbsent)
{
    twtest::ImageProject pristine;
    ASSERT_TRUE(pristine.write());
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(pristine.dir.path()).entryList(QDir::Files))
        files.insert(name, twtest::readFile(pristine.dir.filePath(name)));
    const QString original = storedInfo(pristine.wpj());
    const QString line = QStringLiteral("[30,20,90,70] Park:45100&Ann%KKKKKKKKKKKK\u00A6");

    // Runs one whole add in a freshly opened project. It returns 0 on success, 2 on a refused
    // coding and 3 when the project does not open, and in the child this value becomes the exit
    // status.
    const auto code = [](const QString& wpj, const QString& temp) {
        tw::store::Project project;
        tw::store::OpenEnvironment env;
        env.tempFolder = temp;
        env.coderName = QStringLiteral("Ann");
        if (!project.OpenTheFile(wpj, env).ok)
            return 3;
        Codebook codebook;
        codebook.LoadCode(project.dataFilePath());
        const DocumentCell cell = documentCellOf(project, 1, project.table()->fieldIndex(u"PHOTO"));
        const tw::Result<AreaEdit> r = addAreaCoding(cell, *project.supStore(), { 30, 20, 90, 70 }, "Park", codebook,
            { QStringLiteral("11111111111111111111"), QStringLiteral("Ann") }, 45100, QStringLiteral("KKKKKKKKKKKK"));
        return r ? 0 : 2;
    };
    // Writes the snapshot of the pristine project's files into a directory, so every round starts
    // from identical bytes.
    const auto lay = [&](const QTemporaryDir& dir) {
        for (auto it = files.begin(); it != files.end(); ++it)
            if (!twtest::writeFile(dir.filePath(it.key()), it.value()))
                return false;
        return true;
    };

    // A run that is not killed first checks that the coding completes and measures how long it
    // takes, which bounds the random kill delays.
    qint64 runMicros = 0;
    {
        QTemporaryDir dir, temp;
        ASSERT_TRUE(lay(dir));
        QElapsedTimer timer;
        timer.start();
        ASSERT_EQ(code(dir.filePath("Photos.wpj"), temp.path()), 0);
        runMicros = timer.nsecsElapsed() / 1000;
        EXPECT_EQ(storedInfo(dir.filePath("Photos.wpj")), original + "\r\n" + line);
    }

    int present = 0, absent = 0, finished = 0;
    for (int round = 0; round < 30; ++round) {
        SCOPED_TRACE(round);
        QTemporaryDir dir, temp;
        ASSERT_TRUE(lay(dir));
        const QString wpj = dir.filePath("Photos.wpj");
        // The child writes one byte once it is running, and the parent reads it before starting
        // the delay. The delay therefore counts from inside the child, not from before the fork.
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(started[0]);
            const char go = 'g';
            (void)!write(started[1], &go, 1);
            // _exit leaves without running the destructors and exit handlers copied from the
            // parent.
            _exit(code(wpj, temp.path()));
        }
        close(started[1]);
        char go = 0;
        (void)!read(started[0], &go, 1);
        close(started[0]);
        // The delay is drawn below 5/4 of the measured run, so some kills land after the child has
        // finished. The +1 keeps the bound positive when the run took under a microsecond.
        usleep(useconds_t(QRandomGenerator::global()->bounded(qint64(runMicros * 5 / 4 + 1))));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        // Only a child that exited on its own counts as finished; a killed child reports a signal
        // instead.
        if (WIFEXITED(status))
            ++finished;

        // Opening for writing rolls back a transaction the kill left open.
        tw::supstore::SupStore store;
        ASSERT_TRUE(store.OpenSupDB(wpj, "Ann"));
        sqlite3_stmt* check = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(store.handle(), "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
        // Any answer from the integrity check other than ok means the kill left the database
        // damaged.
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
        sqlite3_finalize(check);
        const QString info = store.imageInfo(twtest::kImageKey).value_or(QString());
        // The info must equal either the text before the add or that text plus the whole new line.
        // Anything else is a torn write.
        if (info == original)
            ++absent;
        else if (info == original + "\r\n" + line)
            ++present;
        else
            ADD_FAILURE() << "torn lines: " << info.toStdString();
        // The add creates no image, so exactly one must remain after every kill.
        EXPECT_EQ(store.images().size(), 1);
    }
    // The counts are printed, not asserted, since the random delays decide how many rounds land on
    // each side.
    std::cout << "area coding present after " << present << " runs, absent after " << absent << " (" << finished
              << " runs ended before the kill)\n";
}
