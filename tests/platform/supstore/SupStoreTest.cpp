/*
 * Tests SupStore, a SQLite file kept beside a data file (Study.dbf maps to Study.SUP) that holds
 * images in MM, a log in LogT, typed records in Miscdata and report pages in OUTPUT. The helpers
 * open their own sqlite3 connection or query the store's handle, both to build older layouts and
 * to look at tables the class does not expose. The fixture gives each test a fresh temporary
 * directory. The tests close a store before reopening it. Opening creates missing tables, refuses
 * unusable files without altering them, and finds the store whatever its letter case.
 */
#include "platform/supstore/SupStore.h"
#include "platform/supstore/FieldCompression.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <sqlite3.h>

using namespace tw::supstore;

namespace {

// Runs SQL on a store file outside the class, to build legacy layouts and to look inside.
void sql(const QString& path, const char* text)
{
    // Opens a separate connection for each call. An ASSERT failure returns from this void helper
    // at once, and the error text that sqlite3_exec allocates is freed either way.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, text, nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

QStringList tableNames(const SupStore& store)
{
    QStringList names;
    sqlite3_stmt* q = nullptr;
    // Skips SQLite's own tables, such as the sqlite_sequence table that AUTOINCREMENT creates, and
    // sorts by name so lists compare in a fixed order.
    sqlite3_prepare_v2(store.handle(),
        "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite_%' ORDER BY name", -1, &q,
        nullptr);
    while (sqlite3_step(q) == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
    sqlite3_finalize(q);
    return names;
}

QStringList columnNames(const SupStore& store, const char* table)
{
    QStringList names;
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(store.handle(), (QByteArray("SELECT name FROM pragma_table_info('") + table + "')").constData(),
        -1, &q, nullptr);
    while (sqlite3_step(q) == SQLITE_ROW)
        names << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(q, 0)));
    sqlite3_finalize(q);
    return names;
}

class SupStoreTest : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    // The store path comes from the data file path: Study.dbf in the same folder maps to
    // Study.SUP, as the first test checks.
    QString dataFile() const { return tmp.path() + QStringLiteral("/Study.dbf"); }
    QString supFile() const { return tmp.path() + QStringLiteral("/Study.SUP"); }
};

} // namespace

TEST_F(SupStoreTest, OpeningWithoutAStoreCreatesTheFourTablesTwoPagesAndThePageTree)
{
    SupStore store;
    const Status s = store.OpenSupDB(dataFile(), QStringLiteral("Anna"));
    ASSERT_TRUE(s) << s.error.toStdString();
    EXPECT_EQ(store.path(), supFile());
    EXPECT_TRUE(QFileInfo::exists(supFile()));
    EXPECT_EQ(tableNames(store), (QStringList { "LogT", "MM", "Miscdata", "OUTPUT" }));
    EXPECT_EQ(columnNames(store, "MM"), (QStringList { "MMId", "MMInfo", "MMType", "MMContent", "MMRandomKey" }));
    EXPECT_EQ(columnNames(store, "LogT"), (QStringList { "SessionNo", "LogDate", "Command", "Options", "Comment" }));
    EXPECT_EQ(columnNames(store, "Miscdata"), (QStringList { "Type", "Info", "Content" }));
    EXPECT_EQ(columnNames(store, "OUTPUT"),
        (QStringList { "PageId", "PageDate", "PageInfo", "PageType", "PageContent", "PageComment", "PageRandomKey" }));

    const QList<OutputPage> pages = store.pages();
    ASSERT_EQ(pages.size(), 2);
    // PageInfo is "Q", the user name and a title, separated by tabs: first the study name taken
    // from the data file, then "Sample note".
    EXPECT_EQ(pages[0].PageInfo, QStringLiteral("Q\tAnna\tStudy"));
    EXPECT_EQ(pages[1].PageInfo, QStringLiteral("Q\tAnna\tSample note"));
    for (const OutputPage& p : pages) {
        EXPECT_EQ(p.PageType, 10);
        EXPECT_TRUE(p.PageComment.isEmpty());
        EXPECT_TRUE(p.PageDate.isValid());
        // Allows up to 120 seconds between page creation and this check.
        EXPECT_LE(qAbs(p.PageDate.secsTo(QDateTime::currentDateTime())), 120);
    }

    QString error;
    const auto tree = store.pageTree(&error);
    ASSERT_TRUE(tree) << error.toStdString();
    // The root, titled "Project Study" with type 10, points to the first page; its single child
    // "Notes" with type 0 points to the second, and the root page's content is this tree as JSON.
    const PageTreeNode expected { QStringLiteral("Project Study"), 10, pages[0].PageId,
        { PageTreeNode { QStringLiteral("Notes"), 0, pages[1].PageId, {} } } };
    EXPECT_EQ(*tree, expected);
    EXPECT_EQ(pages[0].PageContent, pageTreeToJson(expected));

    EXPECT_TRUE(store.images().isEmpty());
    EXPECT_FALSE(store.miscContent(1).has_value());
}

TEST_F(SupStoreTest, AStoreWithMMButNoLogOrMiscTableGetsThemAddedWithoutTouchingMM)
{
    // Builds a legacy store with only MM and one raw, unframed image; opening adds LogT and
    // Miscdata but not OUTPUT.
    sql(supFile(),
        "CREATE TABLE MM (MMId INTEGER PRIMARY KEY AUTOINCREMENT, MMInfo TEXT, MMType INTEGER, MMContent BLOB, "
        "MMRandomKey INTEGER);"
        "INSERT INTO MM (MMInfo, MMType, MMContent, MMRandomKey) VALUES ('77\t10\t20', 1, x'FFD8FFE0', 77);");
    SupStore store;
    const Status s = store.OpenSupDB(dataFile(), QStringLiteral("Anna"));
    ASSERT_TRUE(s) << s.error.toStdString();
    EXPECT_EQ(tableNames(store), (QStringList { "LogT", "MM", "Miscdata" }));
    const QList<MMRecord> images = store.images();
    ASSERT_EQ(images.size(), 1);
    EXPECT_EQ(images[0].MMInfo, QStringLiteral("77\t10\t20"));
    EXPECT_EQ(images[0].MMContent, QByteArray("\xFF\xD8\xFF\xE0", 4)); // raw value read as it is
    EXPECT_EQ(images[0].MMRandomKey, 77);

    // Only Miscdata missing: LogT is kept with its rows.
    store.CloseSUP();
    // Second case: the store lacks only Miscdata, and LogT has one row; reopening must recreate
    // Miscdata and keep that row.
    sql(supFile(), "DROP TABLE Miscdata; INSERT INTO LogT (Command) VALUES ('OP');");
    ASSERT_TRUE(store.OpenSupDB(dataFile(), QStringLiteral("Anna")));
    EXPECT_EQ(tableNames(store), (QStringList { "LogT", "MM", "Miscdata" }));
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(store.handle(), "SELECT count(*) FROM LogT", -1, &q, nullptr);
    ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(q, 0), 1);
    sqlite3_finalize(q);
}

TEST_F(SupStoreTest, UnusableStoresGiveAMessageNamingTheFileAndAreLeftAsTheyWere)
{
    struct Case {
        const char* label;
        QByteArray bytes; // empty: built with SQL below
        const char* sqlText;
    };
    // A file of foreign bytes and a SQLite file that lacks MM must both fail.
    const Case cases[] = {
        { "a file of another store engine", QByteArray("ABS-DB\x01\x02 legacy store bytes").repeated(40), nullptr },
        { "a store without MM", QByteArray(), "CREATE TABLE LogT (SessionNo INTEGER);" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QTemporaryDir dir;
        const QString sup = dir.path() + QStringLiteral("/Study.SUP");
        if (c.sqlText)
            sql(sup, c.sqlText);
        else
            ASSERT_TRUE(twtest::writeFile(sup, c.bytes));
        const QByteArray before = twtest::readFile(sup);
        SupStore store;
        // The data file's extension is upper case here, while the store is named Study.SUP.
        const Status s = store.OpenSupDB(dir.path() + QStringLiteral("/Study.DBF"), QStringLiteral("Anna"));
        EXPECT_FALSE(s.ok);
        EXPECT_TRUE(s.error.contains(QStringLiteral("Study.SUP"))) << s.error.toStdString();
        EXPECT_FALSE(store.isOpen());
        // Comparing the bytes before and after shows that a failed open writes nothing, not even
        // the missing tables.
        EXPECT_EQ(twtest::readFile(sup), before);
        // Accessors on a closed store are harmless.
        EXPECT_TRUE(store.images().isEmpty());
        EXPECT_FALSE(store.setMiscContent(1, QStringLiteral("x")).ok);
    }
}

TEST_F(SupStoreTest, FindsAStoreWhoseNameDiffersInLetterCase)
{
    const QString lower = tmp.path() + QStringLiteral("/study.sup");
    {
        // Scoped so that the maker goes out of scope before the second open.
        SupStore maker;
        ASSERT_TRUE(maker.CreateStore(lower, QStringLiteral("study"), QStringLiteral("Ben")));
    }
    SupStore store;
    ASSERT_TRUE(store.OpenSupDB(tmp.path() + QStringLiteral("/STUDY.DBF"), QStringLiteral("Anna")));
    EXPECT_EQ(store.path(), lower);
    // Only study.sup exists afterwards, so no second store was created, and its first page keeps
    // the creator's name Ben rather than the opener's.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files), QStringList { QStringLiteral("study.sup") });
    EXPECT_EQ(store.pages().value(0).PageInfo, QStringLiteral("Q\tBen\tstudy"));
}

TEST_F(SupStoreTest, LoggingAndReportAppendsLeaveTheStoreUnchanged)
{
    SupStore store;
    ASSERT_TRUE(store.OpenSupDB(dataFile(), QStringLiteral("Anna")));
    // A first open and close creates the store, so the byte snapshot covers only the calls below.
    store.CloseSUP();
    const QByteArray before = twtest::readFile(supFile());
    ASSERT_TRUE(store.OpenSupDB(dataFile(), QStringLiteral("Anna")));
    store.KeepLog(QStringLiteral("OP"), QString(), QString(), 1);
    store.KeepLog(QStringLiteral("RAF"), QStringLiteral("<B>Filter</B>x"), QStringLiteral("AGE > 3"), 4);
    store.AppendChart(QImage(10, 10, QImage::Format_RGB32), QStringLiteral("chart"));
    store.AppendBitmap(QImage(4, 4, QImage::Format_RGB32), QStringLiteral("picture"));
    store.AppendGrid({ { QStringLiteral("a"), QStringLiteral("b") } }, QStringLiteral("grid"));
    store.AppendRTF("{\\rtf1 hi}", QStringLiteral("text"));
    store.CloseSUP();
    // KeepLog and each Append call leave the file byte-for-byte as it was.
    EXPECT_EQ(twtest::readFile(supFile()), before);
}

TEST_F(SupStoreTest, ImagesAreStoredCompressedAndReadBack)
{
    SupStore store;
    ASSERT_TRUE(store.OpenSupDB(dataFile(), QStringLiteral("Anna")));
    MMRecord picture;
    picture.MMInfo = QStringLiteral("4242\t640\t480\n[1,2,30,40] CODE:45000&Anna%ABCDEFGHIJKL");
    picture.MMType = 0;
    // A 200002-byte value that deflates well, so the stored frame must come in under 5000 bytes.
    picture.MMContent = QByteArray("BM") + QByteArray(200000, '\x11');
    picture.MMRandomKey = 4242;
    Status s;
    const auto id = store.appendImage(picture, &s);
    ASSERT_TRUE(id) << s.error.toStdString();
    MMRecord other = picture;
    other.MMRandomKey = 7;
    other.MMContent = "GIF89a";
    ASSERT_TRUE(store.appendImage(other));

    // The BLOB column holds a deflated frame, not the picture bytes.
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(store.handle(), "SELECT MMContent FROM MM WHERE MMId = ?", -1, &q, nullptr);
    sqlite3_bind_int64(q, 1, *id);
    ASSERT_EQ(sqlite3_step(q), SQLITE_ROW);
    const QByteArray raw(static_cast<const char*>(sqlite3_column_blob(q, 0)), sqlite3_column_bytes(q, 0));
    sqlite3_finalize(q);
    EXPECT_TRUE(isFramedField(raw));
    EXPECT_LT(raw.size(), 5000);

    // findImage looks up by MMRandomKey, not MMId, and returns the content expanded back to the
    // original bytes.
    const auto found = store.findImage(4242);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->MMId, *id);
    EXPECT_EQ(found->MMContent, picture.MMContent);
    EXPECT_EQ(found->MMInfo, picture.MMInfo);
    EXPECT_FALSE(store.findImage(999).has_value());

    ASSERT_TRUE(store.updateImageInfo(*id, QStringLiteral("4242\t640\t480")));
    EXPECT_EQ(store.findImage(4242)->MMInfo, QStringLiteral("4242\t640\t480"));

    // Removes each image whose MMRandomKey is not listed and returns how many went: here only the
    // one with key 4242.
    EXPECT_EQ(store.removeImagesExcept({ 7 }), 1);
    ASSERT_EQ(store.images().size(), 1);
    EXPECT_EQ(store.images()[0].MMRandomKey, 7);
    ASSERT_TRUE(store.deleteImage(store.images()[0].MMId));
    EXPECT_TRUE(store.images().isEmpty());
}

TEST_F(SupStoreTest, MiscRecordsAreKeptPerTypeAndWordIndexClearingRemovesTypes3And4)
{
    SupStore store;
    ASSERT_TRUE(store.OpenSupDB(dataFile(), QStringLiteral("Anna")));
    // Text with quotes and SQL goes through bound values untouched.
    const QString list
        = QStringLiteral("F\tO'Brien \"x\"; DROP TABLE MM;--\t45000.5\tAnna\t\tAGE > 3\r\nT\tq\t1\tAnna\t\tpower");
    // Quotes, a semicolon and SQL text are stored verbatim; a second setMiscContent for type 1
    // replaces the first.
    ASSERT_TRUE(store.setMiscContent(1, list));
    EXPECT_EQ(store.miscContent(1), list);
    ASSERT_TRUE(store.setMiscContent(1, QStringLiteral("second")));
    EXPECT_EQ(store.miscContent(1), QStringLiteral("second"));
    EXPECT_TRUE(store.hasTable(QStringLiteral("MM")));

    for (int type : { 3, 4, 5 })
        ASSERT_TRUE(store.setMiscContent(type, QStringLiteral("t%1").arg(type)));
    // Inserts a second type 3 row directly, so the checks below can tell which rows ClearWordIndex
    // deletes.
    sql(supFile(), "INSERT INTO Miscdata (Type, Content) VALUES (3, 'another 3');");
    ASSERT_TRUE(store.ClearWordIndex());
    EXPECT_EQ(store.miscContent(3), QStringLiteral("another 3")); // only the first of type 3 goes
    EXPECT_FALSE(store.miscContent(4).has_value());
    EXPECT_EQ(store.miscContent(5), QStringLiteral("t5"));
    EXPECT_EQ(store.miscContent(1), QStringLiteral("second"));
    ASSERT_TRUE(store.deleteMisc(1));
    EXPECT_FALSE(store.miscContent(1).has_value());
}

TEST(PageTree, RoundTripsAndRefusesWhatIsNotATree)
{
    PageTreeNode deep { QStringLiteral("root"), 10, 1, {} };
    deep.children
        = { PageTreeNode { QStringLiteral("Notes \"1\""), 0, 2, { PageTreeNode { QStringLiteral("é"), 3, 9, {} } } } };
    EXPECT_EQ(pageTreeFromJson(pageTreeToJson(deep)), deep);

    // Builds 200 nested objects, which pageTreeFromJson is expected to refuse as too deep.
    QByteArray tooDeep;
    for (int i = 0; i < 200; ++i)
        tooDeep += "{\"title\":\"x\",\"children\":[";
    tooDeep += "{}";
    for (int i = 0; i < 200; ++i)
        tooDeep += "]}";
    // Besides depth, the refusals cover text that is not JSON, a top-level array and a child that
    // is not an object; each must set a non-empty error.
    for (const QByteArray& bad :
        { QByteArray("not json"), QByteArray("[1,2]"), QByteArray("{\"children\":[5]}"), tooDeep }) {
        QString error;
        EXPECT_FALSE(pageTreeFromJson(bad, &error).has_value()) << bad.left(40).constData();
        EXPECT_FALSE(error.isEmpty());
    }
}
