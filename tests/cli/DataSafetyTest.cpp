// Damaged and hostile projects through the read commands: a clear message, the right exit
// status, what could be read still printed, and nothing written.
#include "TestSupport.h"
#include "TwvRun.h"

#include "platform/dbf/DbfTable.h"
#include "store/Project.h"
#include "store/StoreFixtures.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace {

// A private copy of the bundled sample project.
QString copySample(const QString& folder)
{
    // The folder and its parents are created if needed. Only the sample's top-level files are
    // copied, then made owner read/write so the tests can overwrite or remove them. The returned
    // path is the copied Sample.wpj.
    QDir().mkpath(folder);
    const QDir src(QStringLiteral(TW_SOURCE_DIR "/resources/sample"));
    for (const QString& name : src.entryList(QDir::Files))
        QFile::copy(src.filePath(name), QDir(folder).filePath(name));
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        QFile::setPermissions(QDir(folder).filePath(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return QDir(folder).filePath(QStringLiteral("Sample.wpj"));
}

// Byte offset of a field of a record in the sample's table.
qint64 fieldOffset(const QByteArray& dbf, int recno, int fieldOffsetInRecord)
{
    // A dBASE header stores its length in bytes 8–9 and the record length in bytes 10–11, both
    // little-endian. Records count from 1. With a header of 385, records of 100 bytes, recno 3 and
    // field offset 64, the result is 385 + 2·100 + 64 = 649.
    const int headerLength = quint8(dbf[8]) | (quint8(dbf[9]) << 8);
    const int recordLength = quint8(dbf[10]) | (quint8(dbf[11]) << 8);
    return headerLength + qint64(recno - 1) * recordLength + fieldOffsetInRecord;
}

// The offset counts the one-byte deletion flag, then NAME 30, four 4-byte integers (16), SCORE 8,
// INTDATE 8 and CONSENT 1: 1 + 30 + 16 + 8 + 8 + 1 = 64.
constexpr int kText1 = 64; // NAME C30, AGE GENDER REGION BIRTHREG I4, SCORE B8, INTDATE D8, CONSENT L1

// Reads the little-endian block number stored in a memo field. The top byte is widened to quint32
// before the shift by 24 so that a byte of 0x80 or more does not shift into an int's sign bit.
quint32 le32(const QByteArray& b, qint64 at)
{
    return quint8(b[at]) | (quint8(b[at + 1]) << 8) | (quint8(b[at + 2]) << 16) | (quint32(quint8(b[at + 3])) << 24);
}

// Writes most significant byte first, the order the memo file uses for its block headers. Damage
// to a block's length goes through this.
void putBe32(QByteArray& b, qint64 at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * (3 - i))) & 0xFF);
}

int codingRows(const TwvRun& r)
{
    // Output that is not JSON parses to an empty object, so a failed run counts as 0 rows instead
    // of crashing the test.
    return int(QJsonDocument::fromJson(r.out.toUtf8()).object()["rows"].toArray().size());
}

// Every file under a folder with its bytes and modification time.
QMap<QString, QPair<QByteArray, qint64>> snapshot(const QString& folder)
{
    QMap<QString, QPair<QByteArray, qint64>> out;
    // Hidden files and subfolders are included, so a journal, lock or side file that a command
    // leaves behind also shows up as a difference.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        // Keeping both bytes and modification time catches a rewrite that puts back the same
        // content.
        out.insert(f, { twtest::readFile(f), QFileInfo(f).lastModified().toMSecsSinceEpoch() });
    }
    return out;
}

} // namespace

// The table of damaged inputs: each named, with the command, the exit status and words of
// the message. Exit 4: the command printed what it could read and named what it could not.
TEST(TwvDamagedInputs, EachIsNamedWithTheRightExitStatus)
{
    QTemporaryDir good;
    const QString sampleWpj = copySample(good.path());
    const TwvRun clean = twv({ "codings", sampleWpj, "--json" });
    ASSERT_EQ(clean.rc, 0) << clean.err.toStdString();
    // The count from an undamaged copy is the upper bound the damaged runs must stay below.
    const int allCodings = codingRows(clean);
    // Read once from the clean copy. Each case damages its own copy of these bytes, so the cases
    // do not affect one another.
    const QByteArray dbf = twtest::readFile(good.filePath("Sample.dbf"));
    const QByteArray fpt = twtest::readFile(good.filePath("Sample.FPT"));
    // Block number of case 3's TEXT1 memo. It must be nonzero so the damage at block3 * 64 lands
    // on a real memo block in a file of 64-byte blocks.
    const quint32 block3 = le32(dbf, fieldOffset(dbf, 3, kText1));
    ASSERT_GT(block3, 0u);

    struct Case {
        const char* name;
        // Receives mutable copies of the table, memo and store bytes. An empty lambda leaves all
        // three intact.
        std::function<void(QByteArray& dbf, QByteArray& fpt, QByteArray& sup)> damage;
        // The command without the project path, which the loop inserts after the command name.
        QStringList command;
        int rc;
        const char* words;
    };
    const std::vector<Case> cases = {
        { "memo-pointer-past-end",
            [&](QByteArray& d, QByteArray&, QByteArray&) { d[fieldOffset(d, 3, kText1) + 3] = 0x10; },
            { "codings", "--json" }, 4, "case 3, TEXT1: " },
        { "memo-length-2-31",
            [&](QByteArray&, QByteArray& m, QByteArray&) { putBe32(m, block3 * 64 + 4, 0x80000000u); },
            { "codings", "--json" }, 4, "case 3, TEXT1: " },
        { "memo-length-2-32-minus-1",
            [&](QByteArray&, QByteArray& m, QByteArray&) { putBe32(m, block3 * 64 + 4, 0xFFFFFFFFu); },
            { "codings", "--json" }, 4, "case 3, TEXT1: " },
        { "memo-file-truncated", [&](QByteArray&, QByteArray& m, QByteArray&) { m.truncate(block3 * 64 + 16); },
            { "codings", "--json" }, 4, "TEXT1: " },
        { "memo-wrong-block-size", [&](QByteArray&, QByteArray& m, QByteArray&) { m[7] = char(0x20); },
            { "codings", "--json" }, 4, "wrong block size" },
        { "record-of-damaged-memo",
            [&](QByteArray&, QByteArray& m, QByteArray&) { putBe32(m, block3 * 64 + 4, 0xFFFFFFFFu); },
            { "record", "--case", "3" }, 4, "case 3, TEXT1: " },
        { "header-one-byte-short", [](QByteArray& d, QByteArray&, QByteArray&) { d[8] = char(d[8] - 1); }, { "info" },
            3, "shorter than its field list" },
        { "header-ends-at-field-list",
            [](QByteArray& d, QByteArray&, QByteArray&) {
                // 32 bytes of file header, 11 field descriptors of 32 bytes, and one terminator
                // byte: 32 + 352 + 1 = 385. It is written low byte then high byte, and it must
                // still be refused as too short.
                const int end = 32 + 32 * 11 + 1;
                d[8] = char(end & 0xFF);
                d[9] = char(end >> 8);
            },
            { "cases" }, 3, "shorter than its field list" },
        { "duplicate-field-name",
            [](QByteArray& d, QByteArray&, QByteArray&) {
                // Eleven bytes is the width of a descriptor's name slot, zero-padded.
                QByteArray name(11, '\0');
                name.replace(0, 5, "TEXT1");
                // Overwrites the name of the descriptor at 32 + 32·9, the tenth field, with TEXT1,
                // so that name occurs twice.
                d.replace(32 + 32 * 9, 11, name);
            },
            { "codings" }, 3, "occurs twice" },
        { "store-not-sqlite", [](QByteArray&, QByteArray&, QByteArray& s) { s = QByteArray(4096, 'x'); },
            { "codings", "--json" }, 4, "Sample.SUP" },
        { "store-truncated", [](QByteArray&, QByteArray&, QByteArray& s) { s.truncate(s.size() / 2); },
            { "codings", "--json" }, 4, "Sample.SUP" },
        { "store-bit-flipped",
            [](QByteArray&, QByteArray&, QByteArray& s) {
                // The first byte of every page but the first: the schema reads, the tables do not.
                const int pageSize = (quint8(s[16]) << 8) | quint8(s[17]);
                for (qsizetype at = pageSize; at < s.size(); at += pageSize)
                    s[at] = char(s[at] ^ 0xFF);
            },
            { "codings", "--json" }, 4, "Sample.SUP" },
        { "group-option-refused", [](QByteArray&, QByteArray&, QByteArray&) {}, { "cases", "--group", "NOPE,AGE" }, 2,
            "Cannot create index" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder per case, so damage and anything a command might write cannot reach the
        // next case.
        QTemporaryDir dir;
        const QString wpj = copySample(dir.path());
        QByteArray d = dbf, m = fpt, s = twtest::readFile(dir.filePath("Sample.SUP"));
        c.damage(d, m, s);
        ASSERT_TRUE(twtest::writeFile(dir.filePath("Sample.dbf"), d));
        ASSERT_TRUE(twtest::writeFile(dir.filePath("Sample.FPT"), m));
        ASSERT_TRUE(twtest::writeFile(dir.filePath("Sample.SUP"), s));
        // Taken after the damage is written, so any difference afterwards comes from the command
        // alone.
        const auto before = snapshot(dir.path());
        QStringList args = c.command;
        args.insert(1, wpj);
        const TwvRun r = twv(args);
        EXPECT_EQ(r.rc, c.rc) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.words))) << r.err.toStdString();
        // The partial-output checks apply only to codings runs that exited 4. The other commands
        // either print a single record or print nothing.
        if (c.rc == 4 && c.command.first() == QLatin1String("codings")) {
            // What could be read is there; the store's problem is said once.
            if (QByteArray(c.name) != "memo-wrong-block-size") { // every memo is then unreadable
                EXPECT_GT(codingRows(r), 0);
            }
            // Strictly fewer rows than the clean run shows the damaged record was left out rather
            // than printed with bad text.
            EXPECT_LT(codingRows(r), allCodings);
            // The store's problem is reported at most once, not once per record.
            EXPECT_LE(r.err.count(QStringLiteral("Sample.SUP")), 1) << r.err.toStdString();
        }
        EXPECT_EQ(snapshot(dir.path()), before) << "a read command changed the project";
    }
}

TEST(TwvReadCommands, WriteNothingAndCreateNothing)
{
    QTemporaryDir dir;
    const QString wpj = copySample(dir.path());
    // Without a store file, a read command that created one would show up both in the snapshot and
    // in the existence check.
    ASSERT_TRUE(QFile::remove(dir.filePath("Sample.SUP")));
    const auto before = snapshot(dir.path());
    for (const QStringList& args : { QStringList { "info" }, QStringList { "cases" },
             QStringList { "record", "--case", "2" }, QStringList { "codebook" }, QStringList { "codings" } }) {
        QStringList a = args;
        a.insert(1, wpj);
        const TwvRun r = twv(a);
        EXPECT_EQ(r.rc, 0) << args.first().toStdString() << ": " << r.err.toStdString();
    }
    EXPECT_EQ(snapshot(dir.path()), before);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("Sample.SUP")));
}

// The first half makes every file owner-read-only, then holds a read-only Project open while the
// command reads beside it. The second half restores write permission and opens with
// writesDocuments set. While that open is held, the command must exit 3 with the in-use message.
TEST(TwvReadCommands, ReadOnlyFilesOpenAndReadersShareWhileAWriterExcludes)
{
    QTemporaryDir dir;
    const QString wpj = copySample(dir.path());
    for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
        QFile::setPermissions(dir.filePath(name), QFileDevice::ReadOwner);
    tw::store::OpenEnvironment reading;
    reading.readOnly = true;
    tw::store::Project reader;
    ASSERT_TRUE(reader.OpenTheFile(wpj, reading).ok);
    // A second reader (the command) runs beside the first.
    EXPECT_EQ(twv({ "info", wpj }).rc, 0);
    reader.CloseThefile(false);

    for (const QString& name : QDir(dir.path()).entryList(QDir::Files))
        QFile::setPermissions(dir.filePath(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    tw::store::OpenEnvironment writing;
    writing.readOnly = true;
    writing.writesDocuments = true;
    tw::store::Project writer;
    ASSERT_TRUE(writer.OpenTheFile(wpj, writing).ok);
    const TwvRun refused = twv({ "info", wpj });
    EXPECT_EQ(refused.rc, 3);
    EXPECT_TRUE(refused.err.contains("currently being used")) << refused.err.toStdString();
}

TEST(TwvReadCommands, NonRegularSettingsFileIsRefusedAtOnce)
{
    QTemporaryDir dir;
    copySample(dir.path());
    const QString fifo = dir.filePath("Pipe.wpj");
    // mkfifo makes a named pipe. Opening one to read would block until some writer appeared, so
    // the command must refuse it from its type before opening, or the test would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const TwvRun r = twv({ "info", fifo });
    EXPECT_EQ(r.rc, 3);
    EXPECT_TRUE(r.err.contains("named pipe")) << r.err.toStdString();
    // A folder with the settings file's extension is refused with the same exit status.
    ASSERT_TRUE(QDir().mkdir(dir.filePath("Folder.wpj")));
    EXPECT_EQ(twv({ "info", dir.filePath("Folder.wpj") }).rc, 3);
}

TEST(TwvReadCommands, OnlyAWpzExtensionMakesAnArchive)
{
    QTemporaryDir dir;
    // The folder name contains ".wpz" but the file is still Sample.wpj. Reading 12 cases shows the
    // project was opened as a plain project, not as an archive.
    const QString wpj = copySample(dir.filePath("study.wpz-files"));
    const TwvRun r = twv({ "info", wpj, "--json" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    EXPECT_EQ(QJsonDocument::fromJson(r.out.toUtf8()).object()["cases"].toInt(), 12);
}

TEST(TwvAlignedOutput, LongCellsWrapAtSixtyCharactersAndNothingIsCut)
{
    twtest::ProjectSpec spec;
    spec.fields = "NAME,C,20,0;TEXT1,BINARY,4,0;";
    QString longText;
    // 40 words, each followed by a space, so the text is far longer than 60 characters and ends in
    // a space.
    for (int i = 0; i < 40; ++i)
        longText += QStringLiteral("word%1 ").arg(i);
    // The bookmark start and end tags wrap exactly longText, so the coding's segment is that text
    // and nothing else.
    const QByteArray rtf = "{\\rtf1\\ansi a {\\*\\bkmkstart Tax:39815&Bob%BBBBBBBBBBBB\xA6}" + longText.toLatin1()
        + "{\\*\\bkmkend Tax:39815&Bob%BBBBBBBBBBBB\xA6} b\\par}";
    spec.rows = { { "Ann", rtf } };
    spec.wpj = "[OPTIONS]\r\n[CODES]\r\n\\Tax\t\t\t\t65280\tF\r\n";
    auto p = twtest::makeProject(spec);
    ASSERT_TRUE(p);
    const TwvRun r = twv({ "codings", p->dbf });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GT(lines.size(), 2);
    // Wrapped pieces begin at the SEGMENT header's column on every line.
    const int segmentColumn = int(lines.first().indexOf(QLatin1String("SEGMENT")));
    QString joined;
    for (const QString& l : lines.mid(1)) {
        // The part of each line from the segment column on must be 60 characters or fewer.
        EXPECT_LE(l.size() - segmentColumn, 60) << l.toStdString();
        joined += l.mid(segmentColumn);
    }
    // The pieces joined with nothing between them must give back longText, spaces included, so
    // wrapping neither drops nor adds a character.
    EXPECT_EQ(joined, longText);
    // The JSON output carries the segment unwrapped.
    const TwvRun json = twv({ "codings", p->dbf, "--json" });
    EXPECT_EQ(QJsonDocument::fromJson(json.out.toUtf8()).object()["rows"].toArray()[0].toObject()["text"].toString(),
        longText);
}

// Thousands of nested codings: every coding is listed once with exactly its own text, and the
// JSON rows are the same whether written at once or streamed.
TEST(TwvHostileDocuments, NestedCodingsAreListedEachWithItsText)
{
    constexpr int kDepth = 2000;
    QByteArray rtf = "{\\rtf1\\ansi ";
    // Start tag i comes after i x's, and every end tag comes after all 2000 x's. Coding i
    // therefore covers x's i through 1999. For example, coding 1999 starts at 1999, ends at 2000
    // and holds one x.
    for (int i = 0; i < kDepth; ++i)
        rtf += "{\\*\\bkmkstart T:1&A%" + QByteArray::number(i).rightJustified(12, '0') + "\xA6}x";
    for (int i = kDepth - 1; i >= 0; --i)
        rtf += "{\\*\\bkmkend T:1&A%" + QByteArray::number(i).rightJustified(12, '0') + "\xA6}";
    rtf += "\\par}";
    twtest::ProjectSpec spec;
    spec.fields = "NAME,C,20,0;TEXT1,BINARY,4,0;";
    spec.rows = { { "Ann", rtf } };
    auto p = twtest::makeProject(spec);
    ASSERT_TRUE(p);
    const TwvRun r = twv({ "codings", p->dbf, "--json" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(r.out.toUtf8()).object()["rows"].toArray();
    ASSERT_EQ(rows.size(), kDepth);
    for (const QJsonValue& v : rows) {
        const QJsonObject o = v.toObject();
        // The key is the zero-padded index, so "000000000042" reads back as 42.
        const int i = o["key"].toString().toInt();
        EXPECT_EQ(o["start"].toInt(), i);
        EXPECT_EQ(o["end"].toInt(), kDepth);
        ASSERT_EQ(o["text"].toString(), QString(kDepth - i, u'x'));
    }
}

// Removing a coding whose start tag followed "\par" with no blank kept "Start\nFirst line" as
// "Startline" and said "Removed coding"; the text must come back unchanged.
TEST(TwvRemoveCoding, KeepsTheTextWhenTheTagFollowedAControlWord)
{
    const QString marker = QString::fromLatin1("Tax:39815&Bob%BBBBBBBBBBBB\xA6");
    const QByteArray tag = marker.toLatin1();
    twtest::ProjectSpec spec;
    spec.fields = "NAME,C,20,0;TEXT1,BINARY,4,0;";
    spec.rows = { { "Ann",
        QByteArray(
            "{\\rtf1\\ansi Start\\par{\\*\\bkmkstart " + tag + "}First{\\*\\bkmkend " + tag + "} line\\par}") } };
    auto p = twtest::makeProject(spec);
    ASSERT_TRUE(p);
    // Removes the coding with this marker from TEXT1 of case 1. The memo is then read back through
    // the table, not through the command's output.
    const TwvRun r = twv({ "remove-coding", p->dbf, "--case", "1", "--variable", "TEXT1", "--marker", marker });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    tw::dbf::Error err;
    auto t = tw::dbf::DbfTable::open(p->dbf, &err, tw::dbf::DbfTable::Mode::ReadOnly);
    ASSERT_TRUE(t) << err.message.toStdString();
    // A space must follow \par, because "\parFirst" would be read in RTF as a single control word,
    // and the word "First" would be lost.
    EXPECT_EQ(t->memo(1, 1), QByteArray("{\\rtf1\\ansi Start\\par First line\\par}"));
}
