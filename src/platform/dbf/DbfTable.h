#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// FoxPro-compatible case tables: a .DBF file with an optional .FPT memo file.
//
// The table is read into memory once when opened (records are small; memos stay in the
// .FPT and are read on demand), so record access and expression evaluation work on raw
// record bytes. The .DBF (and .FPT) are locked for as long as the table is open: a read-write
// open holds an exclusive lock, a read-only open (read-only handles) a shared one, so readers
// run side by side while a writer excludes everyone; a refused opener, in this process or
// another, gets error 7008. Only ordinary files open (a named pipe or device is refused).
// The header is checked against its field list and the file size (duplicate field names,
// a header length that does not reach past the field list, a remainder that is no record).
//
//   Error err;
//   auto t = DbfTable::open("/p/Multi.DBF", &err);      // null with err.code 7008 when in use
//   t->recordCount();                                  // every physical record
//   t->text(3, t->fieldIndex("NAME"));                 // "Smith" (shown text, trailing blanks cut)
//   t->number(3, t->fieldIndex("AGE"));                // 42.0
//   t->memo(3, t->fieldIndex("TEXT1"), &err);           // raw bytes of the document
//
//   DbfTable::create("/p/New.dbf", "NAME,C,20,0;AGE,I,4,0;TEXT1,BINARY,4,0;");
namespace tw::dbf {

// Engine error numbers.
enum ErrorCode : int {
    kOk = 0,
    kErrorOpen = 7001, // file missing or cannot be opened
    kErrorInUse = 7008, // the table is held by another opener
    kErrorCorrupt = 7011, // damaged table header, fields or records
    kErrorMemo = 7012, // damaged or missing memo file, bad memo pointer
    kErrorWrite = 7020, // a write, flush or rename failed
    kErrorArgument = 7030, // bad record number, field, value or field definition
};

struct Error {
    int code = kOk;
    QString message;
    bool ok() const { return code == kOk; }
};

// What a binary memo field holds: a rich-text document (memo data type binary) or an image.
enum class MemoType { None, Document, Image };

// Variable kinds by field (numbers as the variable dictionary uses them).
enum FieldKind : int {
    kKindCharacter = 1,
    kKindShortInteger = 2,
    kKindInteger = 3,
    kKindLogical = 5,
    kKindFloat = 6,
    kKindDate = 9,
    kKindTime = 10,
    kKindDateTime = 11,
    kKindBinaryMemo = 15, // document (MemoType::Document) or image (MemoType::Image)
    kKindMemo = 16,
};

enum FieldFlag : quint8 {
    kFlagSystem = 0x01,
    kFlagNullable = 0x02,
    kFlagBinary = 0x04,
    kFlagAutoIncrement = 0x0C,
};

struct FieldDescriptor {
    QString name; // as stored (upper case in tables we create)
    char type = 'C'; // type letter: C V N F I B Y L D T M W G P
    int length = 0; // bytes in the record
    int decimals = 0;
    quint8 flags = 0;
    int offset = 0; // byte offset in the record (the deleted flag is byte 0)
    int kind = kKindCharacter;
    MemoType memoType = MemoType::None;

    bool isMemo() const { return type == 'M' || type == 'W' || type == 'G' || type == 'P'; }
    bool isDocument() const { return memoType == MemoType::Document; }
    bool isImage() const { return memoType == MemoType::Image; }
};

// The variable kind and memo data type of a field from its type letter, length, decimals and flags.
int fieldKind(char type, int length, int decimals, quint8 flags);
MemoType memoTypeOf(char type, quint8 flags);

// Day numbers count days from 30 December 1899.
int dayNumber(const QDate& date);
QDate dateFromDayNumber(int day);

// What a table takes from its surroundings to show values: the format of shown dates,
// "MM/DD/YYYY" (the default), "DD.MM.YYYY", "YYYY-MM-DD", ... Each table carries its own
// (DbfTable::setContext), so nothing is shared between tables or threads.
struct TableContext {
    QString dateFormat = QStringLiteral("MM/DD/YYYY");
};

// A date in an engine date format:
//   formatEngineDate(QDate(1990, 5, 17), "DD.MM.YYYY") -> "17.05.1990"
QString formatEngineDate(const QDate& date, const QString& format);

class DbfTable {
public:
    enum class Mode { ReadWrite, ReadOnly };

    // Opens and locks a table (and its memo file, found by base name without regard to case).
    // Returns null and fills *error on failure; nothing is written.
    static std::unique_ptr<DbfTable> open(const QString& path, Error* error, Mode mode = Mode::ReadWrite);

    // Creates an empty Visual FoxPro table (memo block size 64) from the field-definition text:
    // name "," type "," length "," decimals ";" per field. Types: C, N, F, I, L, D, T (date-time),
    // M, Y, "DOUBLE" (or B), "BINARY" (binary memo: document), "IMAGE" (or G: image), "MEMO".
    // Replaces an existing file only when overwrite is set.
    static Error create(
        const QString& path, const QString& fieldDefinitions, int codePage = 1252, bool overwrite = false);

    ~DbfTable(); // flushes and releases the lock
    DbfTable(const DbfTable&) = delete;
    DbfTable& operator=(const DbfTable&) = delete;

    QString path() const;
    QString memoPath() const; // empty without memo file
    // The context shown values follow (set before the table is shared with other threads).
    const TableContext& context() const;
    void setContext(const TableContext& context);
    int codePage() const;
    quint8 version() const;
    bool isReadOnly() const;

    const std::vector<FieldDescriptor>& fields() const;
    int fieldCount() const;
    int fieldIndex(QStringView name) const; // without regard to case; -1 when absent
    const FieldDescriptor& field(int index) const;

    int recordCount() const; // every physical record, deleted ones included
    int recordLength() const;
    qint64 memoFileSize() const; // bytes in the memo file; 0 without one
    bool isDeleted(int recno) const;
    bool isValidRecord(int recno) const { return recno >= 1 && recno <= recordCount(); }

    // Current record (1..recordCount, 0 when the table is empty). goTo fails for bad numbers.
    bool goTo(int recno);
    int recNo() const;
    // First / next visible (not deleted) record after recno; 0 at the end.
    int firstRecord() const;
    int nextRecord(int recno) const;

    // Raw record bytes including the deleted flag at byte 0; null for a bad number.
    const char* recordData(int recno) const;
    QByteArrayView rawField(int recno, int field) const;

    // Shown text: character fields without trailing blanks (decoded by the code page); numbers
    // as stored (trimmed) or in decimal; logical "T"/"F"/""; dates in the engine date format
    // (empty for blank dates); date-times with " hh:mm:ss"; memos the memo text (binary memos
    // as Latin-1 bytes); "" for bad record or field numbers.
    QString text(int recno, int field) const;
    // A character field's text (C V Q) appended to `out` without a string of its own, for
    // lists that build a line from many fields; false (nothing appended) for other kinds.
    bool appendCharacterText(int recno, int field, std::u16string& out) const;

    // Typed values. Empty when the field is blank, of another kind, or the numbers are bad.
    std::optional<double> number(int recno, int field) const; // N F I B Y
    std::optional<QDate> date(int recno, int field) const; // D T
    std::optional<int> dayNumber(int recno, int field) const; // D T
    std::optional<QDateTime> dateTime(int recno, int field) const; // T D
    std::optional<bool> logical(int recno, int field) const; // L
    // QVariant of the natural type: QString, double, QDate, QDateTime, bool, QByteArray (memo); null when blank.
    QVariant value(int recno, int field, Error* error = nullptr) const;

    // xBase EMPTY(): blank text, zero number, blank date, false logical, empty memo.
    bool isEmpty(int recno, int field) const;

    // Memo bytes; empty for an empty memo. A pointer into the memo header or past the end of
    // the memo file, an absurd length or a damaged block gives an error naming the memo file,
    // the block and the field.
    QByteArray memo(int recno, int field, Error* error = nullptr) const;
    // The same into *out, whose memory is used again when it is large enough and not shared
    // (a walk over many memos then allocates once).
    void memoInto(int recno, int field, QByteArray* out, Error* error = nullptr) const;
    // Hands the memo's bytes to `use` (not called on an error): a memo of kMappedMemo bytes or
    // more straight from a read-only mapping of the memo file, never copied, a smaller one
    // read into *buffer (whose memory is used again).
    static constexpr qint64 kMappedMemo = qint64(1) << 20;
    void withMemo(int recno, int field, QByteArray* buffer, const std::function<void(QByteArrayView)>& use,
        Error* error = nullptr) const;
    bool memoIsEmpty(int recno, int field) const; // no memo block at all, or length 0

    // Stores a memo crash-safely: the new block is appended to the memo file and flushed,
    // then the record points at it and is flushed, then the memo header's next-free pointer
    // is updated. A crash leaves the old or the new memo, never a torn one. The block goes at
    // the end of the file whatever the header's next-free pointer claims; a write that fails
    // (a full disk) cuts the file back to its old end and gives the system's reason.
    Error writeMemo(int recno, int field, QByteArrayView bytes);

    // Appends a record (values by field index; missing or null values leave the field blank).
    // QString for C/V/M (encoded by the code page), numbers for N/F/I/B/Y, QDate, QDateTime,
    // bool, QByteArray for memos. Not flushed; call flush() after bulk appends.
    Error appendRecord(const QList<QVariant>& values);
    // Replaces a non-memo field of a record (written through, not flushed).
    Error setValue(int recno, int field, const QVariant& value);

    Error deleteRecord(int recno, bool deleted = true);

    // Removes deleted records (numbers close up) through a temporary file and an atomic rename.
    // The memo file is kept as is.
    Error pack();

    Error flush(); // writes the header and syncs both files

    struct Impl;

private:
    explicit DbfTable(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d;
};

} // namespace tw::dbf
