#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QImage>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct sqlite3;

// The supplementary store: one SQLite file "<base>.SUP" beside the case table with the tables
//
//   MM       "MMId" key, "MMInfo" text, "MMType", "MMContent" blob (zlib level 9), "MMRandomKey"
//   LogT     "SessionNo", "LogDate", "Command" (3 chars), "Options" text, "Comment" text
//   Miscdata "Type", "Info" text, "Content" text      (Type 1 = the saved-query list)
//   OUTPUT   "PageId" key, "PageDate", "PageInfo" text, "PageType", "PageContent" blob,
//            "PageComment" blob (both zlib level 2), "PageRandomKey"
//
// Keys are INTEGER PRIMARY KEY AUTOINCREMENT, date-times ISO-8601 text, memo columns UTF-8 text,
// BLOB columns framed as FieldCompression.h describes. Every statement binds its values.
//
// A new store holds two OUTPUT pages: page 1 "Q\t<coder>\t<base name>" whose PageContent is the
// page tree as JSON, and page 2 "Q\t<coder>\tSample note"; the tree is
//
//   {"title":"Project Study","image":10,"page":1,"children":[
//       {"title":"Notes","image":0,"page":2,"children":[]}]}
//
// Command logging and the report-append operations record nothing in this edition.
namespace tw::supstore {

struct Status {
    bool ok = true;
    QString error;

    static Status success() { return {}; }
    static Status failure(const QString& message) { return { false, message }; }
    explicit operator bool() const { return ok; }
};

// A node of the report page tree.
struct PageTreeNode {
    QString title;
    int imageIndex = 0;
    qint64 pageId = 0;
    QList<PageTreeNode> children;

    bool operator==(const PageTreeNode&) const = default;
};

// Deepest tree accepted when reading a page tree.
inline constexpr int kMaxPageTreeDepth = 64;

QByteArray pageTreeToJson(const PageTreeNode& root);
// std::nullopt with *error set when the text is not a page tree (or nests too deep).
std::optional<PageTreeNode> pageTreeFromJson(const QByteArray& json, QString* error = nullptr);

// One MM record (an image of an image variable).
struct MMRecord {
    qint64 MMId = 0;
    QString MMInfo;
    int MMType = 0;
    QByteArray MMContent; // the picture's bytes, already expanded
    qint32 MMRandomKey = 0;
};

// One OUTPUT record (a report page).
struct OutputPage {
    qint64 PageId = 0;
    QDateTime PageDate;
    QString PageInfo;
    int PageType = 0;
    QByteArray PageContent; // expanded
    QByteArray PageComment; // expanded
    qint64 PageRandomKey = 0;
};

inline constexpr char kStoreExtension[] = ".SUP";

// The store path of a data file: its path with the extension replaced by ".SUP".
QString storePathForDataFile(const QString& dataFilePath);

class SupStore {
public:
    SupStore();
    ~SupStore();
    SupStore(const SupStore&) = delete;
    SupStore& operator=(const SupStore&) = delete;

    enum class Access { ReadWrite, ReadOnly };

    // Opens the store of a data file, closing any store open before. When the .SUP file does
    // not exist it is created (CreateStore). An existing store must hold MM; a missing LogT or
    // Miscdata is added without touching the other tables. A file that is not a store is left
    // as it is and gives a message naming it. ReadOnly opens an existing store with a
    // read-only handle and changes nothing: no store is created (success, isOpen() false) and
    // no table is added.
    Status OpenSupDB(const QString& dataFilePath, const QString& coderName, Access access = Access::ReadWrite);

    // The first read that failed because the store is damaged (a query that could not run, a
    // picture that does not expand), naming the store; empty while every read succeeded.
    QString damage() const { return m_damage; }

    // Creates the store file with OUTPUT (two pages and the page tree), MM, LogT and Miscdata;
    // when the file exists it is only opened. projectBaseName titles page 1 and the tree root.
    Status CreateStore(const QString& supPath, const QString& projectBaseName, const QString& coderName);

    void CloseSUP();

    bool isOpen() const;
    QString path() const;
    bool hasTable(const QString& name) const;

    // Command log and report appends: no effect in this edition.
    void KeepLog(const QString& command, const QString& options, const QString& comment, int category);
    void AppendChart(const QImage& chart, const QString& title);
    void AppendBitmap(const QImage& picture, const QString& title);
    void AppendGrid(const QList<QStringList>& rows, const QString& title);
    void AppendRTF(const QByteArray& rtf, const QString& title);

    // MM: image records.
    std::optional<MMRecord> findImage(qint32 randomKey) const;
    QList<MMRecord> images() const;
    // The MMInfo text of an image, without reading its picture; std::nullopt when no record
    // has that key.
    std::optional<QString> imageInfo(qint32 randomKey) const;
    // Rewrites the MMInfo of the first record with that key in one transaction that holds
    // the write lock from the read to the commit, so two writers never lose each other's
    // lines and a process killed at any instant leaves the old or the new text. `edit` gets
    // the stored text and returns the new one, or an error message (nothing is written).
    //
    //   store.editImageInfo(42, [](const QString& info) -> EditOutcome {
    //       return EditOutcome::change(info + "\r\n[0,0,5,5] A:45000&Ann%K\u00A6");
    //   });
    struct EditOutcome {
        QString info;
        QString error; // not empty: refused, the record is left as it was
        static EditOutcome change(const QString& info) { return { info, {} }; }
        static EditOutcome refuse(const QString& error) { return { {}, error }; }
    };
    Status editImageInfo(qint32 randomKey, const std::function<EditOutcome(const QString& info)>& edit);
    // Appends a record; MMId is assigned and returned.
    std::optional<qint64> appendImage(const MMRecord& record, Status* status = nullptr);
    Status updateImageInfo(qint64 mmId, const QString& info);
    Status deleteImage(qint64 mmId);
    // Removes every image whose key is not in keys; returns how many were removed.
    std::optional<int> removeImagesExcept(const QSet<qint32>& keys, Status* status = nullptr);

    // Miscdata: the Content of the first record of a type (std::nullopt when there is none).
    std::optional<QString> miscContent(int type) const;
    // Stores Content into the first record of the type, creating it when missing.
    Status setMiscContent(int type, const QString& content);
    // Deletes the first record of the type (none is fine).
    Status deleteMisc(int type);
    // Deletes the first record of type 3 and of type 4. The caller resets "Index update".
    Status ClearWordIndex();

    // OUTPUT: report pages in PageId order, and the page tree of page 1.
    QList<OutputPage> pages() const;
    std::optional<PageTreeNode> pageTree(QString* error = nullptr) const;

    // The raw handle for callers that need a statement this class does not offer.
    sqlite3* handle() const { return m_db; }

private:
    Status createOutTable(const QString& projectBaseName, const QString& coderName);
    Status createTable(const char* name);
    Status openFile(const QString& supPath, bool create, bool readOnly = false);
    QString where() const;
    void noteDamage(const QString& what) const;

    sqlite3* m_db = nullptr;
    QString m_path;
    mutable QString m_damage;
};

} // namespace tw::supstore
