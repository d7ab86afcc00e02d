/*
 * Keeps a SQLite file beside a data file, holding report pages (OUTPUT), images (MM), a log table
 * and typed text entries (Miscdata). OpenSupDB or CreateStore must succeed before the other
 * methods do anything useful: without an open database every statement reports SQLITE_MISUSE, so
 * reads come back empty and writes fail. Blob columns go through compressField on write and
 * expandField on read, at level 9 for images and 2 for pages. Read errors do not stop the caller;
 * the first one is kept in m_damage through noteDamage, and every message starts with where() so
 * it names the file.
 */
#include "platform/supstore/SupStore.h"

#include "platform/supstore/FieldCompression.h"
#include "platform/text/SideFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <sqlite3.h>

namespace tw::supstore {

namespace {

constexpr int kMMLevel = 9;
constexpr int kOutputLevel = 2;

// A prepared statement that finalizes itself. Values are always bound, never spliced in.
class Stmt {
public:
    // With no database the statement stays null and m_rc records SQLITE_MISUSE; a failed prepare
    // leaves m_stmt null and the error code in m_rc, which step then returns.
    Stmt(sqlite3* db, const char* sql)
    {
        if (db)
            m_rc = sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr);
        else
            m_rc = SQLITE_MISUSE;
    }
    // sqlite3_finalize accepts a null statement, so a failed prepare needs no check here.
    ~Stmt() { sqlite3_finalize(m_stmt); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;

    bool ok() const { return m_stmt != nullptr && m_rc == SQLITE_OK; }

    // The bind methods return the statement for chaining and do nothing on a null statement, whose
    // step then fails anyway.
    Stmt& bind(int i, qint64 v)
    {
        if (m_stmt)
            sqlite3_bind_int64(m_stmt, i, v);
        return *this;
    }
    Stmt& bind(int i, const QString& v)
    {
        if (m_stmt) {
            const QByteArray utf8 = v.toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because utf8 is
            // destroyed at the end of this block.
            sqlite3_bind_text(m_stmt, i, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        }
        return *this;
    }
    Stmt& bindBlob(int i, const QByteArray& v)
    {
        if (m_stmt)
            sqlite3_bind_blob(m_stmt, i, v.isNull() ? "" : v.constData(), int(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Stmt& bindNull(int i)
    {
        if (m_stmt)
            sqlite3_bind_null(m_stmt, i);
        return *this;
    }

    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step()
    {
        if (!m_stmt)
            return m_rc == SQLITE_OK ? SQLITE_MISUSE : m_rc;
        return sqlite3_step(m_stmt);
    }
    // Only SQLITE_DONE counts as success: a statement that yields a row, or any error, is reported
    // as a failure.
    bool run() { return step() == SQLITE_DONE; }

    qint64 integer(int col) const { return sqlite3_column_int64(m_stmt, col); }
    bool isNull(int col) const { return sqlite3_column_type(m_stmt, col) == SQLITE_NULL; }
    QString text(int col) const
    {
        // SQL NULL gives a null QString; the text is fetched before its byte count, so the count
        // is for the UTF-8 form.
        const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, col));
        return p ? QString::fromUtf8(p, sqlite3_column_bytes(m_stmt, col)) : QString();
    }
    QByteArray blob(int col) const
    {
        // SQLite returns a null pointer for both NULL and zero-length blobs, so both read as a
        // null QByteArray, which expandField treats as an empty unframed value.
        const void* p = sqlite3_column_blob(m_stmt, col);
        return p ? QByteArray(static_cast<const char*>(p), sqlite3_column_bytes(m_stmt, col)) : QByteArray();
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
    int m_rc = SQLITE_OK;
};

bool exec(sqlite3* db, const char* sql)
{
    // A null database counts as a failure; on a real one the error text is left for
    // sqlite3_errmsg.
    return db && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

struct TableDef {
    const char* name;
    const char* createSql;
};

// Field order follows the tables as the program has always created them.
constexpr TableDef kTables[] = {
    { "OUTPUT",
        "CREATE TABLE \"OUTPUT\" (\"PageId\" INTEGER PRIMARY KEY AUTOINCREMENT, \"PageDate\" TEXT, "
        "\"PageInfo\" TEXT, \"PageType\" INTEGER, \"PageContent\" BLOB, \"PageComment\" BLOB, "
        "\"PageRandomKey\" INTEGER)" },
    { "MM",
        "CREATE TABLE \"MM\" (\"MMId\" INTEGER PRIMARY KEY AUTOINCREMENT, \"MMInfo\" TEXT, "
        "\"MMType\" INTEGER, \"MMContent\" BLOB, \"MMRandomKey\" INTEGER)" },
    { "LogT",
        "CREATE TABLE \"LogT\" (\"SessionNo\" INTEGER, \"LogDate\" TEXT, \"Command\" TEXT, "
        "\"Options\" TEXT, \"Comment\" TEXT)" },
    { "Miscdata", "CREATE TABLE \"Miscdata\" (\"Type\" INTEGER, \"Info\" TEXT, \"Content\" TEXT)" },
};

// An unknown name gives nullptr, which createTable reports as a failure.
const char* createSqlFor(const char* name)
{
    for (const TableDef& t : kTables)
        if (qstrcmp(t.name, name) == 0)
            return t.createSql;
    return nullptr;
}

QString nowText()
{
    // Local time as ISO 8601 text, the format pages() parses back.
    return QDateTime::currentDateTime().toString(Qt::ISODate);
}

QJsonObject nodeToJson(const PageTreeNode& node)
{
    QJsonArray children;
    for (const PageTreeNode& child : node.children)
        children.append(nodeToJson(child));
    QJsonObject o;
    o.insert(QStringLiteral("title"), node.title);
    o.insert(QStringLiteral("image"), node.imageIndex);
    // JSON numbers are doubles, so the page id is written and read back through double.
    o.insert(QStringLiteral("page"), double(node.pageId));
    o.insert(QStringLiteral("children"), children);
    return o;
}

// Depth counts from 0 at the root, so trees of up to kMaxPageTreeDepth + 1 levels are accepted.
// Missing fields read as empty text, 0 or no children.
bool nodeFromJson(const QJsonValue& value, int depth, PageTreeNode* node, QString* error)
{
    if (depth > kMaxPageTreeDepth) {
        *error = QStringLiteral("the page tree nests deeper than %1 levels").arg(kMaxPageTreeDepth);
        return false;
    }
    if (!value.isObject()) {
        *error = QStringLiteral("a page tree node is not an object");
        return false;
    }
    const QJsonObject o = value.toObject();
    node->title = o.value(QStringLiteral("title")).toString();
    node->imageIndex = o.value(QStringLiteral("image")).toInt();
    node->pageId = qint64(o.value(QStringLiteral("page")).toDouble());
    node->children.clear();
    const QJsonArray children = o.value(QStringLiteral("children")).toArray();
    for (const QJsonValue& c : children) {
        // Each child is built on its own and appended only after it parses; on failure the node
        // keeps the children read so far, and false goes up with the message.
        PageTreeNode child;
        if (!nodeFromJson(c, depth + 1, &child, error))
            return false;
        node->children.append(std::move(child));
    }
    return true;
}

} // namespace

QByteArray pageTreeToJson(const PageTreeNode& root)
{
    return QJsonDocument(nodeToJson(root)).toJson(QJsonDocument::Compact);
}

std::optional<PageTreeNode> pageTreeFromJson(const QByteArray& json, QString* error)
{
    QString message;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(json, &parseError);
    PageTreeNode root;
    // A valid top-level array makes doc.object() empty, which parses as an empty node;
    // doc.isObject() then leads to the "not an object" message, since nodeFromJson set none.
    if (parseError.error != QJsonParseError::NoError)
        message = QStringLiteral("the page tree is not valid JSON (%1)").arg(parseError.errorString());
    else if (nodeFromJson(doc.object(), 0, &root, &message) && doc.isObject())
        return root;
    else if (message.isEmpty())
        message = QStringLiteral("the page tree is not an object");
    if (error)
        *error = message;
    return std::nullopt;
}

QString storePathForDataFile(const QString& dataFilePath)
{
    const QFileInfo fi(dataFilePath);
    QString base = fi.fileName();
    // Only the last extension is removed, and a leading dot is kept: "/x/study.data" gives
    // "/x/study" and "/x/a.b.c" gives "/x/a.b", each followed by kStoreExtension, while ".hidden"
    // stays whole.
    const qsizetype dot = base.lastIndexOf(QLatin1Char('.'));
    if (dot > 0)
        base.truncate(dot);
    return QDir(fi.path()).filePath(base + QLatin1String(kStoreExtension));
}

SupStore::SupStore() = default;

SupStore::~SupStore()
{
    CloseSUP();
}

QString SupStore::where() const
{
    return QStringLiteral("The supplementary store \"%1\"").arg(QDir::toNativeSeparators(m_path));
}

void SupStore::noteDamage(const QString& what) const
{
    // Only the first damage is kept, so later reads cannot overwrite the report of what went wrong
    // first; const readers write m_damage too.
    if (m_damage.isEmpty())
        m_damage = where() + QStringLiteral(" is damaged: ") + what;
}

Status SupStore::openFile(const QString& supPath, bool create, bool readOnly)
{
    // Any previous store is closed and its damage report cleared before opening; m_path is set
    // even on failure, so messages name the file that was tried.
    CloseSUP();
    m_path = supPath;
    m_damage.clear();
    sqlite3* db = nullptr;
    // In read-only mode the create flag is ignored.
    const int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    const int rc = sqlite3_open_v2(QFile::encodeName(supPath).constData(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 may hand back a handle even when it fails; that handle's message is more
        // specific than the generic code text, and the handle must still be closed.
        const QString reason = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(rc));
        sqlite3_close(db);
        return Status::failure(where() + QStringLiteral(" cannot be opened: %1.").arg(reason));
    }
    // When another connection holds a lock, a statement waits up to 2000 ms before it gives
    // SQLITE_BUSY.
    sqlite3_busy_timeout(db, 2000);
    // Reading the schema is the first touch of the file: it tells a store from other files.
    Stmt probe(db, "SELECT count(*) FROM sqlite_master");
    // A file that is not a SQLite database opens without error and fails here, which is why m_db
    // is set only after this read.
    if (!probe.ok() || probe.step() != SQLITE_ROW) {
        const QString reason = QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_close(db);
        return Status::failure(where() + QStringLiteral(" cannot be read: %1.").arg(reason));
    }
    m_db = db;
    return Status::success();
}

Status SupStore::OpenSupDB(const QString& dataFilePath, const QString& coderName, Access access)
{
    CloseSUP();
    const bool readOnly = access == Access::ReadOnly;
    const QFileInfo dataInfo(dataFilePath);
    const QString wanted = storePathForDataFile(dataFilePath);
    // The store is looked up in the data file's folder with a case-insensitive name comparison, so
    // an existing file whose name differs only in letter case is reused.
    const QString existing = tw::text::findFileIgnoringCase(dataInfo.path(), QFileInfo(wanted).fileName());
    // When no store exists, read-only access succeeds with nothing open (isOpen is false and every
    // query comes back empty). Otherwise a new store is created under the wanted name, with that
    // file name minus its last suffix as the project name.
    if (existing.isEmpty()) {
        if (readOnly)
            return Status::success();
        return CreateStore(wanted, QFileInfo(wanted).completeBaseName(), coderName);
    }

    if (Status s = openFile(existing, false, readOnly); !s)
        return s;
    if (!hasTable(QStringLiteral("MM"))) {
        const Status s = Status::failure(where() + QStringLiteral(" has no table MM."));
        // The store is closed but m_path is kept, so path() and later messages still name the
        // rejected file.
        CloseSUP();
        m_path = existing;
        return s;
    }
    // A store without the log or the miscellaneous table gets them; failures here leave the
    // store usable without them.
    if (readOnly)
        return Status::success();
    if (!hasTable(QStringLiteral("LogT")))
        createTable("LogT");
    if (!hasTable(QStringLiteral("Miscdata")))
        createTable("Miscdata");
    return Status::success();
}

Status SupStore::CreateStore(const QString& supPath, const QString& projectBaseName, const QString& coderName)
{
    // An existing file is opened as it is, not rebuilt.
    if (QFileInfo::exists(supPath))
        return openFile(supPath, false);
    if (Status s = openFile(supPath, true); !s)
        return s;
    // One transaction, so a store is either complete or not there at all.
    bool ok = exec(m_db, "BEGIN");
    Status s;
    if (ok) {
        s = createOutTable(projectBaseName, coderName);
        ok = s.ok;
    }
    // Each step runs only while all the steps before it succeeded; s keeps the first failing
    // Status.
    for (const char* name : { "MM", "LogT", "Miscdata" }) {
        if (ok) {
            s = createTable(name);
            ok = s.ok;
        }
    }
    if (ok)
        ok = exec(m_db, "COMMIT");
    if (!ok) {
        // When s is still ok, the failure was in BEGIN or COMMIT itself, so SQLite's message is
        // used; otherwise the message of the failing table step already names the store.
        const QString reason = s.ok ? QString::fromUtf8(sqlite3_errmsg(m_db)) : s.error;
        const QString path = m_path;
        // The connection is closed before the half-built file is deleted, so a later open starts
        // over.
        CloseSUP();
        QFile::remove(path);
        m_path = path;
        return Status::failure(s.ok ? where() + QStringLiteral(" cannot be created: %1.").arg(reason) : reason);
    }
    return Status::success();
}

Status SupStore::createTable(const char* name)
{
    const char* sql = createSqlFor(name);
    if (!sql || !exec(m_db, sql))
        return Status::failure(where()
            + QStringLiteral(": the table %1 cannot be created: %2.")
                  .arg(QLatin1String(name), QString::fromUtf8(sqlite3_errmsg(m_db))));
    return Status::success();
}

Status SupStore::createOutTable(const QString& projectBaseName, const QString& coderName)
{
    const auto failed = [this](const char* what) {
        return Status::failure(
            where() + QStringLiteral(": %1: %2.").arg(QLatin1String(what), QString::fromUtf8(sqlite3_errmsg(m_db))));
    };
    // Dropping the table first means the call always starts from an empty page list, even on a
    // store that already has pages.
    if (!exec(m_db, "DROP TABLE IF EXISTS \"OUTPUT\""))
        return failed("the old report pages cannot be removed");
    if (Status s = createTable("OUTPUT"); !s)
        return s;

    qint64 ids[2] = { 0, 0 };
    const QString titles[2] = { projectBaseName, QStringLiteral("Sample note") };
    // Two pages of type 10 are added with empty contents; PageInfo holds Q, the coder name and the
    // title, separated by tabs.
    for (int i = 0; i < 2; ++i) {
        Stmt insert(m_db,
            "INSERT INTO \"OUTPUT\" (\"PageDate\", \"PageInfo\", \"PageType\", \"PageContent\", "
            "\"PageComment\") VALUES (?, ?, 10, ?, ?)");
        insert.bind(1, nowText())
            .bind(2, QStringLiteral("Q\t%1\t%2").arg(coderName, titles[i]))
            .bindBlob(3, QByteArray())
            .bindBlob(4, QByteArray());
        if (!insert.run())
            return failed("a report page cannot be added");
        // The AUTOINCREMENT key of each new row is kept so that the tree can point at both pages.
        ids[i] = sqlite3_last_insert_rowid(m_db);
    }

    // The project page is the root and has one Notes child that points at the second page. The
    // tree is stored compressed as the first page's content, which is where pageTree reads it.
    PageTreeNode notes { QStringLiteral("Notes"), 0, ids[1], {} };
    PageTreeNode root { QStringLiteral("Project ") + projectBaseName, 10, ids[0], { notes } };
    Stmt update(m_db, "UPDATE \"OUTPUT\" SET \"PageContent\" = ? WHERE \"PageId\" = ?");
    update.bindBlob(1, compressField(pageTreeToJson(root), kOutputLevel)).bind(2, ids[0]);
    if (!update.run())
        return failed("the page tree cannot be stored");
    return Status::success();
}

void SupStore::CloseSUP()
{
    if (m_db) {
        // m_path and m_damage are left as they are, so where() still names the last store.
        sqlite3_close_v2(m_db);
        m_db = nullptr;
    }
}

bool SupStore::isOpen() const
{
    return m_db != nullptr;
}

QString SupStore::path() const
{
    return m_path;
}

bool SupStore::hasTable(const QString& name) const
{
    // Table names match case-insensitively; with no database the step fails and the answer is
    // false.
    Stmt q(m_db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE");
    q.bind(1, name);
    return q.step() == SQLITE_ROW;
}

void SupStore::KeepLog(const QString&, const QString&, const QString&, int)
{
    // The command log records nothing in this edition.
}

void SupStore::AppendChart(const QImage&, const QString&) { }
void SupStore::AppendBitmap(const QImage&, const QString&) { }
void SupStore::AppendGrid(const QList<QStringList>&, const QString&) { }
void SupStore::AppendRTF(const QByteArray&, const QString&) { }

namespace {

MMRecord readImage(const Stmt& q, QString* damage)
{
    MMRecord r;
    // Columns are read in the order of kSelectImages; MMRandomKey is narrowed to 32 bits.
    r.MMId = q.integer(0);
    r.MMInfo = q.text(1);
    r.MMType = int(q.integer(2));
    ExpandResult content = expandField(q.blob(3));
    if (content.ok)
        r.MMContent = std::move(content.data); // damaged content reads as no picture
    else
        *damage = QStringLiteral("the picture of image record %1 cannot be read").arg(r.MMId);
    r.MMRandomKey = qint32(q.integer(4));
    return r;
}

constexpr char kSelectImages[] = "SELECT \"MMId\", \"MMInfo\", \"MMType\", \"MMContent\", \"MMRandomKey\" FROM \"MM\"";

} // namespace

std::optional<MMRecord> SupStore::findImage(qint32 randomKey) const
{
    // When several records share the key, the one with the lowest MMId is returned.
    Stmt q(m_db, (QByteArray(kSelectImages) + " WHERE \"MMRandomKey\" = ? ORDER BY \"MMId\" LIMIT 1").constData());
    q.bind(1, randomKey);
    const int rc = q.step();
    // No matching row is a plain absence; any other result code is noted as damage.
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE)
            noteDamage(QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : "not open"));
        return std::nullopt;
    }
    QString problem;
    MMRecord r = readImage(q, &problem);
    if (!problem.isEmpty())
        noteDamage(problem);
    return r;
}

QList<MMRecord> SupStore::images() const
{
    QList<MMRecord> out;
    Stmt q(m_db, (QByteArray(kSelectImages) + " ORDER BY \"MMId\"").constData());
    int rc = SQLITE_ROW;
    // A record with a damaged picture is still listed, with empty content, and the damage is
    // noted.
    while ((rc = q.step()) == SQLITE_ROW) {
        QString problem;
        out.append(readImage(q, &problem));
        if (!problem.isEmpty())
            noteDamage(problem);
    }
    // A stop before SQLITE_DONE means the list is partial: the error is noted and the rows read so
    // far are returned.
    if (rc != SQLITE_DONE)
        noteDamage(QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : "not open"));
    return out;
}

std::optional<QString> SupStore::imageInfo(qint32 randomKey) const
{
    Stmt q(m_db, "SELECT \"MMInfo\" FROM \"MM\" WHERE \"MMRandomKey\" = ? ORDER BY \"MMId\" LIMIT 1");
    q.bind(1, randomKey);
    const int rc = q.step();
    if (rc != SQLITE_ROW) {
        if (rc != SQLITE_DONE)
            noteDamage(QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : "not open"));
        return std::nullopt;
    }
    return q.text(0);
}

Status SupStore::editImageInfo(qint32 randomKey, const std::function<EditOutcome(const QString& info)>& edit)
{
    // The error text is read before ROLLBACK, which would replace it.
    const auto failed = [this](const QString& what) {
        const QString reason = QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : "not open");
        exec(m_db, "ROLLBACK");
        return Status::failure(where() + QStringLiteral(": %1: %2.").arg(what, reason));
    };
    // IMMEDIATE takes the write lock before the read: no other writer can slip in between.
    if (!exec(m_db, "BEGIN IMMEDIATE"))
        return failed(QStringLiteral("the image information cannot be locked"));
    qint64 mmId = 0;
    QString info;
    {
        Stmt q(m_db, "SELECT \"MMId\", \"MMInfo\" FROM \"MM\" WHERE \"MMRandomKey\" = ? ORDER BY \"MMId\" LIMIT 1");
        q.bind(1, randomKey);
        const int rc = q.step();
        if (rc == SQLITE_DONE) {
            exec(m_db, "ROLLBACK");
            return Status::failure(where() + QStringLiteral(": there is no image %1.").arg(randomKey));
        }
        if (rc != SQLITE_ROW)
            return failed(QStringLiteral("the image information cannot be read"));
        mmId = q.integer(0);
        info = q.text(1);
    }
    // The callback runs while the write lock is held, so no other writer can change the value
    // between the read and the update; an error from the callback rolls back with nothing written.
    const EditOutcome outcome = edit(info);
    if (!outcome.error.isEmpty()) {
        exec(m_db, "ROLLBACK");
        return Status::failure(outcome.error);
    }
    {
        Stmt u(m_db, "UPDATE \"MM\" SET \"MMInfo\" = ? WHERE \"MMId\" = ?");
        u.bind(1, outcome.info).bind(2, mmId);
        if (!u.run())
            return failed(QStringLiteral("the image information cannot be stored"));
    }
    if (!exec(m_db, "COMMIT"))
        return failed(QStringLiteral("the image information cannot be stored"));
    return Status::success();
}

std::optional<qint64> SupStore::appendImage(const MMRecord& record, Status* status)
{
    // Content is compressed at level 9 before it is stored; the new row's MMId comes from
    // sqlite3_last_insert_rowid.
    Stmt q(m_db, "INSERT INTO \"MM\" (\"MMInfo\", \"MMType\", \"MMContent\", \"MMRandomKey\") VALUES (?, ?, ?, ?)");
    q.bind(1, record.MMInfo)
        .bind(2, record.MMType)
        .bindBlob(3, compressField(record.MMContent, kMMLevel))
        .bind(4, record.MMRandomKey);
    if (!q.run()) {
        if (status)
            *status = Status::failure(where()
                + QStringLiteral(": the image cannot be stored: %1.")
                      .arg(QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : "not open")));
        return std::nullopt;
    }
    if (status)
        *status = Status::success();
    return sqlite3_last_insert_rowid(m_db);
}

Status SupStore::updateImageInfo(qint64 mmId, const QString& info)
{
    Stmt q(m_db, "UPDATE \"MM\" SET \"MMInfo\" = ? WHERE \"MMId\" = ?");
    q.bind(1, info).bind(2, mmId);
    // An id that matches no row still finishes with SQLITE_DONE, so it reports success.
    if (!q.run())
        return Status::failure(where() + QStringLiteral(": the image information cannot be stored."));
    return Status::success();
}

Status SupStore::deleteImage(qint64 mmId)
{
    Stmt q(m_db, "DELETE FROM \"MM\" WHERE \"MMId\" = ?");
    q.bind(1, mmId);
    // As in updateImageInfo, an id with no row is not an error.
    if (!q.run())
        return Status::failure(where() + QStringLiteral(": the image cannot be removed."));
    return Status::success();
}

std::optional<int> SupStore::removeImagesExcept(const QSet<qint32>& keys, Status* status)
{
    // The ids are collected first and deleted after the SELECT is finalized, all in one
    // transaction, so either every unused image is removed or none is.
    QList<qint64> doomed;
    {
        Stmt q(m_db, "SELECT \"MMId\", \"MMRandomKey\" FROM \"MM\"");
        while (q.step() == SQLITE_ROW)
            if (q.isNull(1) || !keys.contains(qint32(q.integer(1))))
                doomed.append(q.integer(0));
    }
    bool ok = exec(m_db, "BEGIN");
    for (qint64 id : doomed) {
        if (ok)
            ok = deleteImage(id).ok;
    }
    ok = ok && exec(m_db, "COMMIT");
    if (!ok) {
        exec(m_db, "ROLLBACK");
        if (status)
            *status = Status::failure(where() + QStringLiteral(": unused images cannot be removed."));
        return std::nullopt;
    }
    if (status)
        *status = Status::success();
    // The count is the number of records found to remove: with 10 records, 3 of them keyed outside
    // the set, it is 3.
    return int(doomed.size());
}

std::optional<QString> SupStore::miscContent(int type) const
{
    // Only the first row of a type, by rowid, is read; further rows of that type are ignored.
    Stmt q(m_db, "SELECT \"Content\" FROM \"Miscdata\" WHERE \"Type\" = ? ORDER BY rowid LIMIT 1");
    q.bind(1, type);
    if (q.step() != SQLITE_ROW)
        return std::nullopt;
    return q.text(0);
}

Status SupStore::setMiscContent(int type, const QString& content)
{
    Stmt update(m_db,
        "UPDATE \"Miscdata\" SET \"Content\" = ? WHERE rowid = "
        "(SELECT rowid FROM \"Miscdata\" WHERE \"Type\" = ? ORDER BY rowid LIMIT 1)");
    update.bind(1, content).bind(2, type);
    bool ok = update.run();
    // When no row of this type exists, the UPDATE changes nothing and a new row is inserted; with
    // several rows of the type, only the first one is changed.
    if (ok && sqlite3_changes(m_db) == 0) {
        Stmt insert(m_db, "INSERT INTO \"Miscdata\" (\"Type\", \"Content\") VALUES (?, ?)");
        insert.bind(1, type).bind(2, content);
        ok = insert.run();
    }
    if (!ok)
        return Status::failure(where()
            + QStringLiteral(": the data cannot be stored: %1.")
                  .arg(QString::fromUtf8(m_db ? sqlite3_errmsg(m_db) : "not open")));
    return Status::success();
}

Status SupStore::deleteMisc(int type)
{
    // Only the first row of the type is deleted; a type with no row still counts as a success.
    Stmt q(m_db,
        "DELETE FROM \"Miscdata\" WHERE rowid = "
        "(SELECT rowid FROM \"Miscdata\" WHERE \"Type\" = ? ORDER BY rowid LIMIT 1)");
    q.bind(1, type);
    if (!q.run())
        return Status::failure(where() + QStringLiteral(": the data cannot be removed."));
    return Status::success();
}

Status SupStore::ClearWordIndex()
{
    // Types 3 and 4 are removed in that order, and a failure on 3 leaves 4 untouched.
    if (Status s = deleteMisc(3); !s)
        return s;
    return deleteMisc(4);
}

QList<OutputPage> SupStore::pages() const
{
    QList<OutputPage> out;
    Stmt q(m_db,
        "SELECT \"PageId\", \"PageDate\", \"PageInfo\", \"PageType\", \"PageContent\", "
        "\"PageComment\", \"PageRandomKey\" FROM \"OUTPUT\" ORDER BY \"PageId\"");
    while (q.step() == SQLITE_ROW) {
        OutputPage p;
        p.PageId = q.integer(0);
        // Text that is not ISO 8601 gives an invalid QDateTime.
        p.PageDate = QDateTime::fromString(q.text(1), Qt::ISODate);
        p.PageInfo = q.text(2);
        p.PageType = int(q.integer(3));
        // A value that cannot be expanded reads as empty here, with no damage noted.
        p.PageContent = expandField(q.blob(4)).data;
        p.PageComment = expandField(q.blob(5)).data;
        p.PageRandomKey = q.integer(6);
        out.append(std::move(p));
    }
    return out;
}

std::optional<PageTreeNode> SupStore::pageTree(QString* error) const
{
    // The page with the lowest PageId carries the tree, as createOutTable stores it.
    Stmt q(m_db, "SELECT \"PageContent\" FROM \"OUTPUT\" ORDER BY \"PageId\" LIMIT 1");
    if (q.step() != SQLITE_ROW) {
        if (error)
            *error = where() + QStringLiteral(" has no report pages.");
        return std::nullopt;
    }
    const ExpandResult content = expandField(q.blob(0));
    if (!content.ok) {
        if (error)
            *error = where() + QStringLiteral(": ") + content.error;
        return std::nullopt;
    }
    QString reason;
    auto tree = pageTreeFromJson(content.data, &reason);
    // Every reason is prefixed with where(), so the message names the store.
    if (!tree && error)
        *error = where() + QStringLiteral(": ") + reason + QLatin1Char('.');
    return tree;
}

} // namespace tw::supstore
