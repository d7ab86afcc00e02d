/*
 * Exercises the DBF table class against real fixture files and tables built in a temporary folder:
 * creation from a field-definition string, reading every field kind, writes, memos, packing,
 * locking between handles and processes, and refusal of damaged or unusual files. Most tests build
 * the three-record People table with makePeople, then reopen it, or copy its bytes, change chosen
 * header, record or memo bytes at known offsets, and check the error code and the words in the
 * message. Several tests close a handle inside an inner scope before reopening, because a write
 * handle locks the table against any second open. Tests that need a separate process fork and
 * report through the child's exit status.
 */
#include "platform/dbf/DbfTable.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <csignal>
#include <cstring>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tw::dbf;

namespace {

QString fixture(const char* name)
{
    // TW_TEST_DATA is a string literal joined at compile time, so the result is the fixture folder
    // path followed by the bare file name.
    return QStringLiteral(TW_TEST_DATA "/dbf/") + QLatin1String(name);
}

// Each definition is NAME,TYPE,LENGTH,DECIMALS ending in a semicolon. The word types expand to
// one-letter types, as CreateMapsFieldDefinitionsToKinds checks: BINARY to a binary memo M, IMAGE
// to G, DOUBLE to B. N fields take their kind from length and decimals: N4 short integer, N9
// integer, N10 and N(8,2) float.
constexpr const char* kAllKinds
    = "NAME,C,20,0;AGE,I,4,0;OK,L,1,0;RATE,DOUBLE,8,2;BORN,D,10,0;TEXT1,BINARY,4,0;PIC,IMAGE,4,0;"
      "N4,N,4,0;N9,N,9,0;N10,N,10,0;AMOUNT,N,8,2;NOTE,M,4,0;SEEN,T,8,0;";

// On failure the open error is reported as a non-fatal expectation and a null pointer is returned,
// so callers still ASSERT_TRUE before dereferencing.
std::unique_ptr<DbfTable> openOk(const QString& path, DbfTable::Mode mode = DbfTable::Mode::ReadWrite)
{
    Error err;
    auto t = DbfTable::open(path, &err, mode);
    EXPECT_TRUE(t) << err.message.toStdString();
    return t;
}

// A small table: NAME C(10), AGE I, TEXT1 binary memo; three records with documents.
QString makePeople(const QTemporaryDir& dir)
{
    // The damage tests depend on this layout: a record is one deletion byte, NAME at offset 1 (10
    // bytes), AGE at 11 (4 bytes) and the 4-byte TEXT1 block pointer at 15. The memo file is
    // People.fpt beside it.
    const QString path = dir.filePath(QStringLiteral("People.dbf"));
    EXPECT_TRUE(DbfTable::create(path, QStringLiteral("NAME,C,10,0;AGE,I,4,0;TEXT1,BINARY,4,0;")).ok());
    auto t = openOk(path);
    EXPECT_TRUE(t->appendRecord({ QStringLiteral("Ann"), 31, QByteArray("{\\rtf1 ann}") }).ok());
    EXPECT_TRUE(t->appendRecord({ QStringLiteral("Bob"), 25, QByteArray("{\\rtf1 bob}") }).ok());
    // Cy gets an empty document, so record 3 has no memo block, which the memo-writing tests rely
    // on.
    EXPECT_TRUE(t->appendRecord({ QStringLiteral("Cy"), 47, QByteArray() }).ok());
    EXPECT_TRUE(t->flush().ok());
    return path;
}

} // namespace

TEST(DbfTable, ReadsVisualFoxProTableWrittenByPythonDbf)
{
    // The fixture comes from the Python dbf library, so this checks compatibility with a table
    // this code did not write.
    auto t = openOk(fixture("pydbf-vfp-people.dbf"), DbfTable::Mode::ReadOnly);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->recordCount(), 3);
    ASSERT_EQ(t->fieldCount(), 9);
    // The lower-case "name" finds the NAME field, so field lookup ignores case.
    const int name = t->fieldIndex(u"name"), age = t->fieldIndex(u"AGE"), score = t->fieldIndex(u"SCORE"),
              count = t->fieldIndex(u"COUNT"), ratio = t->fieldIndex(u"RATIO"), ok = t->fieldIndex(u"OK"),
              born = t->fieldIndex(u"BORN"), seen = t->fieldIndex(u"SEEN"), note = t->fieldIndex(u"NOTE");
    EXPECT_EQ(t->field(age).kind, kKindShortInteger);
    EXPECT_EQ(t->field(score).kind, kKindFloat);
    EXPECT_EQ(t->field(count).kind, kKindInteger);
    EXPECT_EQ(t->field(ratio).kind, kKindFloat);
    EXPECT_EQ(t->field(ok).kind, kKindLogical);
    EXPECT_EQ(t->field(born).kind, kKindDate);
    EXPECT_EQ(t->field(seen).kind, kKindDateTime);
    EXPECT_EQ(t->field(note).kind, kKindMemo);

    EXPECT_EQ(t->text(1, name), QStringLiteral("Smith"));
    EXPECT_EQ(t->text(2, name), QStringLiteral("M\u00fcller"));
    EXPECT_EQ(t->number(1, age), 42.0);
    EXPECT_EQ(t->number(2, score), -3.75);
    EXPECT_EQ(t->number(2, count), -2.0);
    EXPECT_EQ(t->number(1, ratio), 0.25);
    EXPECT_EQ(t->logical(1, ok), true);
    EXPECT_EQ(t->logical(2, ok), false);
    EXPECT_EQ(t->date(1, born), QDate(1980, 5, 17));
    EXPECT_EQ(t->dayNumber(1, born), dayNumber(QDate(1980, 5, 17)));
    EXPECT_EQ(t->dateTime(1, seen), QDateTime(QDate(2021, 3, 4), QTime(5, 6, 7)));
    Error err;
    EXPECT_EQ(t->memo(1, note, &err), QByteArray("First note"));
    EXPECT_TRUE(err.ok());
    // Memo text is decoded with the table's code page; the 20 repeats make the note longer than a
    // single short block.
    EXPECT_EQ(t->text(2, note), QStringLiteral("Caf\u00e9 au lait ").repeated(20));

    // The blank record.
    EXPECT_FALSE(t->number(3, age).has_value());
    // Blank fields read as no value rather than zero or an invalid date.
    EXPECT_FALSE(t->date(3, born).has_value());
    EXPECT_TRUE(t->isEmpty(3, born));
    EXPECT_TRUE(t->isEmpty(3, note));
    EXPECT_TRUE(t->memoIsEmpty(3, note));
    EXPECT_FALSE(t->isEmpty(1, note));
}

TEST(DbfTable, ReadsFoxPro2TableWithTextMemoPointersAndDeletedRecord)
{
    // In this FoxPro 2 fixture record 2 carries the deletion mark, and its memo pointers are
    // stored as text digits, hence a memo field length of 10 instead of 4.
    auto t = openOk(fixture("pydbf-fp-deleted.dbf"), DbfTable::Mode::ReadOnly);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->codePage(), 1252);
    ASSERT_EQ(t->recordCount(), 3);
    EXPECT_FALSE(t->isDeleted(1));
    EXPECT_TRUE(t->isDeleted(2));
    EXPECT_EQ(t->firstRecord(), 1);
    // nextRecord skips the deleted record 2 and returns 0 past the last record, which ends a walk.
    EXPECT_EQ(t->nextRecord(1), 3);
    EXPECT_EQ(t->nextRecord(3), 0);
    const int memo = t->fieldIndex(u"MEMO");
    EXPECT_EQ(t->field(memo).length, 10);
    EXPECT_EQ(t->memo(3, memo), QByteArray("memo of C3"));
    EXPECT_EQ(t->text(2, t->fieldIndex(u"QTY")), QStringLiteral("20"));
}

TEST(DbfTable, CreateMapsFieldDefinitionsToKinds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kinds.dbf"));
    ASSERT_TRUE(DbfTable::create(path, QString::fromLatin1(kAllKinds)).ok());
    auto t = openOk(path);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->codePage(), 1252);
    // A newly created table takes the Visual FoxPro header byte 0x30 and code page 1252.
    EXPECT_EQ(t->version(), 0x30);
    EXPECT_EQ(t->recordCount(), 0);
    struct Case {
        const char* name;
        char type;
        int kind;
        MemoType memo;
    };
    const Case cases[] = {
        { "NAME", 'C', kKindCharacter, MemoType::None },
        { "AGE", 'I', kKindInteger, MemoType::None },
        { "OK", 'L', kKindLogical, MemoType::None },
        { "RATE", 'B', kKindFloat, MemoType::None },
        { "BORN", 'D', kKindDate, MemoType::None },
        { "TEXT1", 'M', kKindBinaryMemo, MemoType::Document },
        { "PIC", 'G', kKindBinaryMemo, MemoType::Image },
        { "N4", 'N', kKindShortInteger, MemoType::None },
        { "N9", 'N', kKindInteger, MemoType::None },
        { "N10", 'N', kKindFloat, MemoType::None },
        { "AMOUNT", 'N', kKindFloat, MemoType::None },
        { "NOTE", 'M', kKindMemo, MemoType::None },
        { "SEEN", 'T', kKindDateTime, MemoType::None },
    };
    ASSERT_EQ(t->fieldCount(), int(std::size(cases)));
    for (const Case& c : cases) {
        const int i = t->fieldIndex(QString::fromLatin1(c.name));
        ASSERT_GE(i, 0) << c.name;
        EXPECT_EQ(t->field(i).type, c.type) << c.name;
        EXPECT_EQ(t->field(i).kind, c.kind) << c.name;
        EXPECT_EQ(t->field(i).memoType, c.memo) << c.name;
    }
    // Only the binary memo carries the binary flag; NOTE is an M field of plain memo kind.
    EXPECT_TRUE(t->field(t->fieldIndex(u"TEXT1")).flags & kFlagBinary);
    EXPECT_FALSE(t->memoPath().isEmpty());
}

TEST(DbfTable, CreateRefusesBadDefinitionsAndWritesNothing)
{
    QTemporaryDir dir;
    // Covers an empty list, zero length, an unknown type, a name starting with a digit, a
    // duplicate name, a name over ten characters, a non-numeric length and a definition with no
    // commas.
    const char* bad[] = { "", "NAME,C,0,0;", "NAME,X,4,0;", "1AB,C,4,0;", "A,C,4,0;A,C,4,0;", "TOOLONGNAME1,C,4,0;",
        "NAME,C,abc,0;", "NAME" };
    for (const char* defs : bad) {
        // One path is enough for every case because each refusal must leave no file behind.
        const QString path = dir.filePath(QStringLiteral("Bad.dbf"));
        const Error e = DbfTable::create(path, QString::fromLatin1(defs));
        EXPECT_EQ(e.code, kErrorArgument) << defs;
        EXPECT_TRUE(e.message.contains(QStringLiteral("Bad.dbf"))) << e.message.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path)) << defs;
    }
}

TEST(DbfTable, ValuesRoundTripThroughAppendAndShownText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Kinds.dbf"));
    ASSERT_TRUE(DbfTable::create(path, QString::fromLatin1(kAllKinds)).ok());
    {
        auto t = openOk(path);
        // The values follow the field order of kAllKinds; -214748364 and 1234567890 test the
        // integer and N10 ranges near their limits.
        ASSERT_TRUE(t->appendRecord({ QStringLiteral("Caf\u00e9"), -214748364, true, 2.5, QDate(2024, 2, 29),
                                        QByteArray("{\\rtf1 doc}"), QByteArray("img"), 12, 123456, 1234567890, -12.345,
                                        QStringLiteral("plain \u00e9"), QDateTime(QDate(2020, 1, 2), QTime(3, 4, 5)) })
                        .ok());
        // An empty list appends a record with every field blank.
        ASSERT_TRUE(t->appendRecord({}).ok());
    }
    auto t = openOk(path);
    ASSERT_EQ(t->recordCount(), 2);
    EXPECT_EQ(t->context().dateFormat, QStringLiteral("MM/DD/YYYY"));
    // The shown date follows the context format; setContext({}) later restores the MM/DD/YYYY
    // default.
    t->setContext({ QStringLiteral("DD.MM.YYYY") });
    // Shown numbers keep the field's decimals: 2.5 in RATE becomes "2.50" and -12.345 in N(8,2)
    // rounds to "-12.35".
    const QStringList expected = { QStringLiteral("Caf\u00e9"), QStringLiteral("-214748364"), QStringLiteral("T"),
        QStringLiteral("2.50"), QStringLiteral("29.02.2024"), QStringLiteral("{\\rtf1 doc}"), QStringLiteral("img"),
        QStringLiteral("12"), QStringLiteral("123456"), QStringLiteral("1234567890"), QStringLiteral("-12.35"),
        QStringLiteral("plain \u00e9"), QStringLiteral("02.01.2020 03:04:05") };
    for (int f = 0; f < t->fieldCount(); ++f) {
        EXPECT_EQ(t->text(1, f), expected[f]) << f;
        EXPECT_TRUE(t->isEmpty(2, f) || t->field(f).type == 'I' || t->field(f).type == 'B') << f;
    }
    t->setContext({});
    EXPECT_EQ(t->text(1, t->fieldIndex(u"BORN")), QStringLiteral("02/29/2024"));
    EXPECT_EQ(t->value(1, t->fieldIndex(u"OK")), QVariant(true));
    EXPECT_EQ(t->value(1, t->fieldIndex(u"TEXT1")), QVariant(QByteArray("{\\rtf1 doc}")));
    EXPECT_FALSE(t->value(2, t->fieldIndex(u"BORN")).isValid());
    // The eighth value lands in N4, whose four digits cannot hold 123456, so the whole append
    // fails and the record count stays at 2.
    EXPECT_EQ(t->appendRecord({ QStringLiteral("x"), 1, true, 1.0, QDate(), QVariant(), QVariant(), 123456 }).code,
        kErrorArgument); // 123456 does not fit N(4)
    EXPECT_EQ(t->recordCount(), 2);
}

TEST(DbfTable, SecondOpenerGetsError7008InSameProcessAndAnother)
{
    QTemporaryDir dir;
    const QString path = makePeople(dir);
    auto first = openOk(path);
    Error err;
    // A second handle is refused even within the same process, and in read-only mode too, while a
    // write handle is open.
    EXPECT_FALSE(DbfTable::open(path, &err));
    EXPECT_EQ(err.code, kErrorInUse);
    EXPECT_TRUE(err.message.contains(QStringLiteral("People.dbf")));
    EXPECT_FALSE(DbfTable::open(path, &err, DbfTable::Mode::ReadOnly));
    EXPECT_EQ(err.code, kErrorInUse);

    // The child opens the table in another process and turns the result into exit status 0 or 1,
    // so the lock must also hold across processes.
    const pid_t pid = fork();
    if (pid == 0) {
        Error childErr;
        auto t = DbfTable::open(path, &childErr);
        _exit(!t && childErr.code == kErrorInUse ? 0 : 1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    // Dropping the first handle releases the lock; the open after it must succeed.
    first.reset();
    EXPECT_TRUE(DbfTable::open(path, &err)) << err.message.toStdString();
}

TEST(DbfTable, WriteMemoReplacesDocumentAndSurvivesReopen)
{
    QTemporaryDir dir;
    const QString path = makePeople(dir);
    {
        auto t = openOk(path);
        const int f = t->fieldIndex(u"TEXT1");
        EXPECT_TRUE(t->memoIsEmpty(3, f));
        // Record 3 had no block, so this gives it a new one; the 1000 bytes span many 64-byte
        // blocks.
        ASSERT_TRUE(t->writeMemo(3, f, QByteArray(1000, 'x')).ok());
        ASSERT_TRUE(t->writeMemo(1, f, QByteArray("{\\rtf1 new}")).ok());
        // Writing an empty document makes the memo read as empty after reopening.
        ASSERT_TRUE(t->writeMemo(2, f, QByteArray()).ok());
        EXPECT_EQ(t->writeMemo(2, t->fieldIndex(u"AGE"), "x").code, kErrorArgument);
        // Record 9 does not exist, so the write is refused as an argument error.
        EXPECT_EQ(t->writeMemo(9, f, "x").code, kErrorArgument);
    }
    auto t = openOk(path);
    const int f = t->fieldIndex(u"TEXT1");
    EXPECT_EQ(t->memo(1, f), QByteArray("{\\rtf1 new}"));
    EXPECT_TRUE(t->memoIsEmpty(2, f));
    EXPECT_EQ(t->memo(3, f), QByteArray(1000, 'x'));
}

TEST(DbfTable, MemoWriteAfterInterruptedHeaderUpdateKeepsEarlierDocument)
{
    // A crash after the record points at a new block but before the memo header moves on
    // leaves the header's next-free pointer behind; the next write must not reuse that block.
    QTemporaryDir dir;
    const QString path = makePeople(dir);
    const QString fpt = dir.filePath(QStringLiteral("People.fpt"));
    // The bytes saved here include the memo header as it was before the write below.
    const QByteArray before = twtest::readFile(fpt);
    {
        auto t = openOk(path);
        ASSERT_TRUE(t->writeMemo(1, t->fieldIndex(u"TEXT1"), QByteArray("{\\rtf1 kept}")).ok());
    }
    QByteArray after = twtest::readFile(fpt);
    // The first four bytes of the memo file are the big-endian next-free block pointer; putting
    // back the old value makes the header point at the block record 1 now uses.
    after.replace(0, 4, before.left(4)); // the header as it was before the write
    ASSERT_TRUE(twtest::writeFile(fpt, after));
    {
        auto t = openOk(path);
        ASSERT_TRUE(t->writeMemo(2, t->fieldIndex(u"TEXT1"), QByteArray("{\\rtf1 other}")).ok());
    }
    auto t = openOk(path);
    EXPECT_EQ(t->memo(1, t->fieldIndex(u"TEXT1")), QByteArray("{\\rtf1 kept}"));
    EXPECT_EQ(t->memo(2, t->fieldIndex(u"TEXT1")), QByteArray("{\\rtf1 other}"));
}

TEST(DbfTable, PackRemovesDeletedRecordsAndKeepsLockAndMemos)
{
    QTemporaryDir dir;
    const QString path = makePeople(dir);
    auto t = openOk(path);
    ASSERT_TRUE(t->deleteRecord(1).ok());
    EXPECT_TRUE(t->isDeleted(1));
    // After the pack the records renumber: Bob becomes 1 and Cy 2, and Bob's memo must still be
    // found through the rewritten pointer.
    ASSERT_TRUE(t->pack().ok());
    EXPECT_EQ(t->recordCount(), 2);
    const int f = t->fieldIndex(u"TEXT1");
    EXPECT_EQ(t->text(1, t->fieldIndex(u"NAME")), QStringLiteral("Bob"));
    EXPECT_EQ(t->memo(1, f), QByteArray("{\\rtf1 bob}"));
    EXPECT_EQ(t->text(2, t->fieldIndex(u"NAME")), QStringLiteral("Cy"));
    Error err;
    // The packed table is a new file, yet it stays locked against a second opener.
    EXPECT_FALSE(DbfTable::open(path, &err));
    EXPECT_EQ(err.code, kErrorInUse);
    // Writes after the pack go to the new file.
    ASSERT_TRUE(t->appendRecord({ QStringLiteral("Dee"), 60 }).ok());
    t.reset();
    t = openOk(path);
    EXPECT_EQ(t->recordCount(), 3);
    EXPECT_EQ(t->text(3, 0), QStringLiteral("Dee"));
    const QStringList leftovers = QDir(dir.path()).entryList(QDir::Files);
    // Only the .dbf and its memo file should remain, so the pack leaves no temporary or backup
    // files.
    EXPECT_EQ(leftovers.size(), 2) << leftovers.join(QLatin1Char(',')).toStdString();
}

TEST(DbfTable, DamagedTablesGiveClearErrorsAndAreNotWritten)
{
    QTemporaryDir dir;
    const QString good = makePeople(dir);
    const QByteArray dbf = twtest::readFile(good);
    const QByteArray fpt = twtest::readFile(dir.filePath(QStringLiteral("People.fpt")));
    // Bytes 8-9 of a DBF header hold the little-endian header length, which is where the first
    // record starts.
    const int recStart = quint8(dbf[8]) | (quint8(dbf[9]) << 8);
    struct Case {
        const char* name;
        std::function<void(QByteArray&, QByteArray&)> damage;
        int code;
        const char* words;
    };
    // Offsets follow the DBF header: byte 7 is the high byte of the 32-bit record count, byte 10
    // the low byte of the record length, field descriptors are 32 bytes from byte 32 with the type
    // at +11 and the length at +16, so 64+16 is the length of AGE.
    const std::vector<Case> cases = {
        { "truncated-header", [](QByteArray& d, QByteArray&) { d.truncate(20); }, kErrorCorrupt, "truncated" },
        { "no-field-end", [](QByteArray& d, QByteArray&) { d.truncate(32 + 32 * 3); }, kErrorCorrupt, "truncated" },
        { "record-length-mismatch", [](QByteArray& d, QByteArray&) { d[10] = char(d[10] + 1); }, kErrorCorrupt,
            "does not match the fields" },
        { "absurd-record-count", [](QByteArray& d, QByteArray&) { d[7] = char(0x7F); }, kErrorCorrupt, "records" },
        { "unknown-field-type", [](QByteArray& d, QByteArray&) { d[32 + 11] = 'Z'; }, kErrorCorrupt, "unknown type" },
        { "absurd-integer-length", [](QByteArray& d, QByteArray&) { d[64 + 16] = char(200); }, kErrorCorrupt,
            "invalid length" },
        { "memo-header-truncated", [](QByteArray&, QByteArray& m) { m.truncate(100); }, kErrorMemo, "memo" },
        // The records would be read one byte early ("AGE 8736").
        { "header-one-byte-short", [](QByteArray& d, QByteArray&) { d[8] = char(d[8] - 1); }, kErrorCorrupt,
            "shorter than its field list" },
        // The records would be read from the link area behind the field list (every case "(0)").
        { "header-ends-at-field-list",
            [](QByteArray& d, QByteArray&) {
                // 32 header bytes plus three 32-byte descriptors plus the one terminator byte
                // gives 129 as the header length.
                d[8] = char(32 + 32 * 3 + 1);
                d[9] = 0;
            },
            kErrorCorrupt, "shorter than its field list" },
        // One document's codings would be listed twice and another's hidden.
        { "duplicate-field-name",
            [](QByteArray& d, QByteArray&) {
                // The second descriptor's 11-byte name slot is overwritten with NAME padded with
                // zero bytes, so NAME appears twice.
                QByteArray name(11, '\0');
                name.replace(0, 4, "NAME");
                d.replace(64, 11, name);
            },
            kErrorCorrupt, "occurs twice" },
        { "remainder-is-no-record", [](QByteArray& d, QByteArray&) { d.append("xyz"); }, kErrorCorrupt,
            "do not match the file size" },
    };
    for (const Case& c : cases) {
        QByteArray d = dbf, m = fpt;
        c.damage(d, m);
        const QString path = dir.filePath(QStringLiteral("%1.dbf").arg(QLatin1String(c.name)));
        ASSERT_TRUE(twtest::writeFile(path, d));
        ASSERT_TRUE(twtest::writeFile(dir.filePath(QStringLiteral("%1.fpt").arg(QLatin1String(c.name))), m));
        Error err;
        // Each damaged copy must fail to open, with a message holding both the expected words and
        // the file name, which is the case name.
        EXPECT_FALSE(DbfTable::open(path, &err)) << c.name;
        EXPECT_EQ(err.code, c.code) << c.name << ": " << err.message.toStdString();
        EXPECT_TRUE(err.message.contains(QLatin1String(c.words))) << c.name << ": " << err.message.toStdString();
        EXPECT_TRUE(err.message.contains(QLatin1String(c.name))) << err.message.toStdString();
        // The bytes on disk must be unchanged, so a refused open writes nothing to the file.
        EXPECT_EQ(twtest::readFile(path), d) << c.name;
    }

    // Memo pointers past the end: the table opens, the memo read fails with a message.
    QByteArray d = dbf;
    // The TEXT1 pointer follows the deletion byte, the 10-byte NAME and the 4-byte AGE: 1 + 10 + 4
    // = 15.
    const int textOffset = 1 + 10 + 4;
    // The pointer is little-endian; setting its two low bytes to 0xFF and 0x7F makes the block
    // number at least 0x7FFF, about 2 MB into a file of a few hundred bytes.
    d[recStart + textOffset] = char(0xFF);
    d[recStart + textOffset + 1] = char(0x7F);
    const QString path = dir.filePath(QStringLiteral("memo-pointer-past-end.dbf"));
    ASSERT_TRUE(twtest::writeFile(path, d));
    // The memo file is written as .FPT in capitals here, so finding it also relies on the
    // case-blind lookup.
    ASSERT_TRUE(twtest::writeFile(dir.filePath(QStringLiteral("memo-pointer-past-end.FPT")), fpt));
    auto t = openOk(path);
    ASSERT_TRUE(t);
    Error err;
    EXPECT_TRUE(t->memo(1, 2, &err).isEmpty());
    EXPECT_EQ(err.code, kErrorMemo);
    EXPECT_TRUE(err.message.contains(QStringLiteral("past the end"))) << err.message.toStdString();
    // The failure is per memo: record 2's pointer is intact, so its document still reads.
    EXPECT_TRUE(t->memo(2, 2, &err) == QByteArray("{\\rtf1 bob}"));

    // A memo length past the end of the file.
    const int recLen = quint8(dbf[10]) | (quint8(dbf[11]) << 8);
    // Only the two low bytes of record 2's pointer are read, enough for a block number in this
    // small file.
    const int block2
        = quint8(dbf[recStart + recLen + textOffset]) | (quint8(dbf[recStart + recLen + textOffset + 1]) << 8);
    QByteArray m = fpt;
    // A memo block starts with a 4-byte type and a 4-byte big-endian length; byte +4 is the high
    // byte, so the length becomes at least 0x7F000000.
    m[block2 * 64 + 4] = char(0x7F);
    ASSERT_TRUE(twtest::writeFile(dir.filePath(QStringLiteral("memo-pointer-past-end.FPT")), m));
    // The table is reopened after the memo file was rewritten, so the damaged bytes are the ones
    // read.
    t.reset();
    t = openOk(path);
    EXPECT_TRUE(t->memo(2, 2, &err).isEmpty());
    EXPECT_EQ(err.code, kErrorMemo);
}

TEST(DbfTable, MissingMemoFileIsAnError)
{
    QTemporaryDir dir;
    const QString path = makePeople(dir);
    // A table with memo fields and no memo file is refused at open rather than failing on the
    // first memo read.
    ASSERT_TRUE(QFile::remove(dir.filePath(QStringLiteral("People.fpt"))));
    Error err;
    EXPECT_FALSE(DbfTable::open(path, &err));
    EXPECT_EQ(err.code, kErrorMemo);
}

TEST(DbfTable, MemoFileIsFoundWithoutRegardToCase)
{
    QTemporaryDir dir;
    const QString path = makePeople(dir);
    ASSERT_TRUE(QFile::rename(dir.filePath(QStringLiteral("People.fpt")), dir.filePath(QStringLiteral("PEOPLE.Fpt"))));
    auto t = openOk(path);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->memo(1, 2), QByteArray("{\\rtf1 ann}"));
}

TEST(DbfTable, GoToAndSetValueWriteThrough)
{
    QTemporaryDir dir;
    const QString path = makePeople(dir);
    {
        auto t = openOk(path);
        EXPECT_EQ(t->recNo(), 1);
        EXPECT_TRUE(t->goTo(3));
        // goTo refuses 4 and 0 for a three-record table and leaves the current record at 3.
        EXPECT_FALSE(t->goTo(4));
        EXPECT_FALSE(t->goTo(0));
        EXPECT_EQ(t->recNo(), 3);
        ASSERT_TRUE(t->setValue(2, 0, QStringLiteral("Robert")).ok());
        ASSERT_TRUE(t->setValue(2, 1, 26).ok());
        // A text value for the integer AGE is refused, as is any record number past the end.
        EXPECT_EQ(t->setValue(2, 1, QStringLiteral("x")).code, kErrorArgument);
        EXPECT_EQ(t->setValue(7, 1, 1).code, kErrorArgument);
    }
    auto t = openOk(path);
    EXPECT_EQ(t->text(2, 0), QStringLiteral("Robert"));
    EXPECT_EQ(t->number(2, 1), 26.0);
    // create refuses a path that already exists instead of overwriting the table.
    EXPECT_EQ(DbfTable::create(path, QStringLiteral("A,C,1,0;")).code, kErrorWrite); // exists
}

// A damaged memo is an error naming the field; the table and the other memos stay readable.
TEST(DbfTable, DamagedMemosAreErrorsNamingTheField)
{
    QTemporaryDir dir;
    const QString good = makePeople(dir);
    const QByteArray dbf = twtest::readFile(good);
    const QByteArray fpt = twtest::readFile(dir.filePath(QStringLiteral("People.fpt")));
    const int recStart = quint8(dbf[8]) | (quint8(dbf[9]) << 8);
    const int recLen = quint8(dbf[10]) | (quint8(dbf[11]) << 8);
    const int textOffset = 1 + 10 + 4;
    // Reads the 4-byte little-endian TEXT1 pointer of a record from the original table bytes.
    auto blockOf = [&](int recno) {
        const char* p = dbf.constData() + recStart + (recno - 1) * recLen + textOffset;
        return quint8(p[0]) | (quint8(p[1]) << 8) | (quint8(p[2]) << 16) | (quint8(p[3]) << 24);
    };
    const int block1 = blockOf(1);
    // Writes a big-endian length into bytes 4-7 of record 1's memo block header, with 64-byte
    // blocks.
    auto setLength = [block1](QByteArray& m, quint32 length) {
        for (int i = 0; i < 4; ++i)
            m[block1 * 64 + 4 + i] = char((length >> (8 * (3 - i))) & 0xFF);
    };
    struct Case {
        const char* name;
        std::function<void(QByteArray&, QByteArray&)> damage;
        const char* words;
    };
    // In order: byte 2 of the pointer set to 0x10 moves the block number up by 0x100000; lengths
    // of 2^31 and 2^32-1 must not wrap; the file is cut 2 bytes into record 1's data; byte 7, the
    // low byte of the block size, becomes 32; block 2 lies at byte 128, inside the memo header.
    const std::vector<Case> cases = {
        { "memo-pointer-past-end", [&](QByteArray& d, QByteArray&) { d[recStart + textOffset + 2] = char(0x10); },
            "past the end" },
        { "memo-length-2-31", [&](QByteArray&, QByteArray& m) { setLength(m, 0x80000000u); }, "bytes past the end" },
        { "memo-length-2-32-minus-1", [&](QByteArray&, QByteArray& m) { setLength(m, 0xFFFFFFFFu); },
            "bytes past the end" },
        { "memo-file-truncated", [&](QByteArray&, QByteArray& m) { m.truncate(block1 * 64 + 10); }, "past the end" },
        { "memo-wrong-block-size", [&](QByteArray&, QByteArray& m) { m[7] = char(32); }, "memo" },
        { "memo-pointer-into-header", [&](QByteArray& d, QByteArray&) { d[recStart + textOffset] = char(2); },
            "memo header" },
    };
    for (const Case& c : cases) {
        QByteArray d = dbf, m = fpt;
        c.damage(d, m);
        const QString path = dir.filePath(QStringLiteral("%1.dbf").arg(QLatin1String(c.name)));
        ASSERT_TRUE(twtest::writeFile(path, d));
        ASSERT_TRUE(twtest::writeFile(dir.filePath(QStringLiteral("%1.fpt").arg(QLatin1String(c.name))), m));
        // Opening must succeed: memo damage shows up only when that memo is read.
        auto t = openOk(path, DbfTable::Mode::ReadOnly);
        ASSERT_TRUE(t) << c.name;
        Error err;
        EXPECT_TRUE(t->memo(1, 2, &err).isEmpty()) << c.name;
        EXPECT_EQ(err.code, kErrorMemo) << c.name;
        EXPECT_TRUE(err.message.contains(QLatin1String(c.words))) << c.name << ": " << err.message.toStdString();
        // Each message names the TEXT1 field, and record 1's NAME still reads, so the rest of the
        // record is usable.
        EXPECT_TRUE(err.message.contains(QLatin1String("TEXT1"))) << c.name << ": " << err.message.toStdString();
        EXPECT_EQ(t->text(1, 0), QStringLiteral("Ann")) << c.name;
    }
}

TEST(DbfTable, ReadersShareTheTableAndAWriterExcludesThem)
{
    QTemporaryDir dir;
    const QString path = makePeople(dir);
    auto r1 = openOk(path, DbfTable::Mode::ReadOnly);
    // Two read-only handles share the table, while a write open is refused until both are gone.
    auto r2 = openOk(path, DbfTable::Mode::ReadOnly);
    ASSERT_TRUE(r1 && r2);
    Error err;
    EXPECT_FALSE(DbfTable::open(path, &err));
    EXPECT_EQ(err.code, kErrorInUse);
    r1.reset();
    r2.reset();
    auto writer = openOk(path);
    // The reverse also holds: a write handle keeps out even read-only opens.
    EXPECT_FALSE(DbfTable::open(path, &err, DbfTable::Mode::ReadOnly));
    EXPECT_EQ(err.code, kErrorInUse);
    writer.reset();

    // A read-only open writes nothing, not even the header date.
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    const QByteArray before = twtest::readFile(path);
    {
        auto t = openOk(path, DbfTable::Mode::ReadOnly);
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->isReadOnly());
        // A read-only handle refuses memo writes with an argument error.
        EXPECT_EQ(t->writeMemo(1, 2, "x").code, kErrorArgument);
    }
    EXPECT_EQ(twtest::readFile(path), before);
}

TEST(DbfTable, NonRegularFilesAreRefusedAtOnce)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("Pipe.dbf"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString folder = dir.filePath(QStringLiteral("Folder.dbf"));
    ASSERT_TRUE(QDir().mkdir(folder));
    // A FIFO, a folder and a character device each end with the "not an ordinary file" message or
    // an open error; a blocking open of the FIFO would wait for a writer.
    for (const QString& path : { fifo, folder, QStringLiteral("/dev/zero") }) {
        for (DbfTable::Mode mode : { DbfTable::Mode::ReadOnly, DbfTable::Mode::ReadWrite }) {
            Error err;
            EXPECT_FALSE(DbfTable::open(path, &err, mode)) << path.toStdString();
            EXPECT_TRUE(err.message.contains(QStringLiteral("not an ordinary file")) || err.code == kErrorOpen)
                << err.message.toStdString();
        }
    }
}

// A next-free pointer far past the end of the memo file must not grow the file to it.
TEST(DbfTable, MemoNextFreePointerPastTheEndIsNotTrusted)
{
    QTemporaryDir dir;
    const QString path = makePeople(dir);
    const QString fpt = dir.filePath(QStringLiteral("People.fpt"));
    QByteArray m = twtest::readFile(fpt);
    const qint64 oldSize = m.size();
    // The next-free pointer is big-endian, so these bytes make it 0x10000000 blocks, which at 64
    // bytes each is 16 GiB.
    m[0] = char(0x10);
    m[1] = m[2] = m[3] = 0;
    ASSERT_TRUE(twtest::writeFile(fpt, m));
    {
        auto t = openOk(path);
        ASSERT_TRUE(t->writeMemo(3, 2, QByteArray("{\\rtf1 cy}")).ok());
    }
    const QByteArray after = twtest::readFile(fpt);
    // The new 10-byte document plus its 8-byte block header needs one block, so growth is held to
    // at most two 64-byte blocks.
    EXPECT_LE(after.size(), oldSize + 128);
    const quint32 next
        = (quint8(after[0]) << 24) | (quint8(after[1]) << 16) | (quint8(after[2]) << 8) | quint8(after[3]);
    // After the write the header's next-free pointer times 64 must equal the actual file size.
    EXPECT_EQ(qint64(next) * 64, after.size());
    auto t = openOk(path);
    EXPECT_EQ(t->memo(3, 2), QByteArray("{\\rtf1 cy}"));
    EXPECT_EQ(t->memo(1, 2), QByteArray("{\\rtf1 ann}"));
}

// A memo write that fails part-way (the file may grow no further) cuts its partial block back,
// says why, and leaves the record pointing at the old document.
TEST(DbfTable, FailedMemoWriteTakesItsPartialBlockBackAndSaysWhy)
{
    QTemporaryDir dir;
    const QString path = makePeople(dir);
    const QString fpt = dir.filePath(QStringLiteral("People.fpt"));
    const QByteArray before = twtest::readFile(fpt);
    const pid_t pid = fork();
    if (pid == 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        Error err;
        auto t = DbfTable::open(path, &err);
        // Exit codes 10, 11 and 12 tell the parent which step failed: the open, an unexpected
        // success, or a message lacking the EFBIG text.
        if (!t)
            _exit(10);
        // The limit is 100 bytes above the current size, far short of the 5000-byte document, so
        // the write fails part-way.
        struct rlimit lim {
            rlim_t(before.size() + 100), rlim_t(before.size() + 100)
        };
        ::setrlimit(RLIMIT_FSIZE, &lim);
        const Error e = t->writeMemo(1, 2, QByteArray(5000, 'x'));
        if (e.ok())
            _exit(11);
        if (!e.message.contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
            _exit(12);
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // The memo file must match its bytes from before the write, so the partial block was cut back.
    EXPECT_EQ(twtest::readFile(fpt), before);
    auto t = openOk(path);
    // Record 1 must still point at its old document.
    EXPECT_EQ(t->memo(1, 2), QByteArray("{\\rtf1 ann}"));
}
