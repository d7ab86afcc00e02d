/*
 * Opens a table file made of a header, 32-byte field descriptors and fixed-length records, loads
 * every record into memory, and serves typed values from that copy through the shared field codec.
 * Each write goes to the file first, at the record's offset, and then to the memory copy, so the
 * two stay alike. Appended records raise the count in memory and mark the header dirty until flush
 * or the destructor writes it. Memo fields hold block numbers into a side file of big-endian
 * blocks, which are read on demand and appended at its end. Both files stay under flock for the
 * handle's life.
 */
#include "platform/dbf/DbfTable.h"
#include "platform/text/DateFormat.h"

#include "platform/dbf/DbfFieldCodec.h"
#include "platform/text/CodePage.h"
#include "platform/text/OutputFile.h"
#include "platform/text/SideFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tw::dbf {

namespace {

// Memo blocks starting below this offset would overlap the memo file header; readMemo rejects
// pointers into it, and writeMemoBlock never appends below it.
constexpr int kMemoHeaderSize = 512;
// Length of the link area that versions 0x30 to 0x32 keep after the field list's end mark. create
// reserves it, and open requires room for it.
constexpr int kVfpBacklinkSize = 263;
constexpr qint64 kMaxMemoLength = qint64(1) << 30; // 1 GiB: anything larger is damage
// Caps the descriptor loop in open, so a damaged header length cannot produce an unbounded field
// list.
constexpr int kMaxFields = 2048;

// Little-endian writers and readers serve the table header and the binary field values. The memo
// file uses big-endian, hence put32be and be32.
void put16(char* p, quint16 v)
{
    p[0] = char(v & 0xFF);
    p[1] = char(v >> 8);
}
void put32(char* p, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char((v >> (8 * i)) & 0xFF);
}
void put32be(char* p, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = char((v >> (8 * (3 - i))) & 0xFF);
}
quint32 be32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return (quint32(u[0]) << 24) | (quint32(u[1]) << 16) | (quint32(u[2]) << 8) | quint32(u[3]);
}
quint16 le16(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint16(u[0] | (u[1] << 8));
}

Error makeError(int code, const QString& message)
{
    return Error { code, message };
}

QString fileLabel(const QString& path)
{
    return QFileInfo(path).fileName();
}

// pwrite may write less than asked, so the loop continues until everything is written and retries
// on EINTR. Positioned writes leave the descriptor's file offset untouched.
bool writeAll(int fd, const char* data, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t n = ::pwrite(fd, data, size_t(size), off_t(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= n;
        offset += n;
    }
    return true;
}

// Returns false at end of file (n == 0) as well as on error, so a short file reads as a failure
// instead of leaving stale bytes in data.
bool readAll(int fd, char* data, qint64 size, qint64 offset)
{
    while (size > 0) {
        const ssize_t n = ::pread(fd, data, size_t(size), off_t(offset));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (n == 0)
            return false;
        data += n;
        size -= n;
        offset += n;
    }
    return true;
}

// -1 when fstat fails; callers treat a negative size as an error or as too small.
qint64 fileSize(int fd)
{
    struct stat st { };
    if (::fstat(fd, &st) != 0)
        return -1;
    return qint64(st.st_size);
}

QString systemReason(int e)
{
    return QString::fromLocal8Bit(std::strerror(e));
}

// Opens and locks a file; 7008 when another opener holds the lock. A reader takes a shared
// lock (readers run side by side), a writer an exclusive one (no reader while it writes).
// Only ordinary files are opened: the open does not wait on a named pipe.
int openLocked(const QString& path, bool readOnly, Error* error)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), (readOnly ? O_RDONLY : O_RDWR) | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        *error = makeError(kErrorOpen, QStringLiteral("Cannot open %1: %2").arg(path, systemReason(errno)));
        return -1;
    }
    struct stat st { };
    // fstat runs on the opened descriptor, so the check applies to the file actually opened.
    // O_NONBLOCK is cleared once the file is known to be ordinary, so later reads and writes block
    // as usual.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        *error = makeError(kErrorOpen, QStringLiteral("Cannot open %1: it is not an ordinary file").arg(path));
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // LOCK_NB makes a lock held elsewhere fail at once with EWOULDBLOCK instead of waiting; that
    // case alone becomes kErrorInUse, and other failures are open errors.
    if (::flock(fd, (readOnly ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
        const int e = errno;
        ::close(fd);
        if (e == EWOULDBLOCK)
            *error = makeError(kErrorInUse,
                QStringLiteral("The table %1 is in use by another program or handle").arg(fileLabel(path)));
        else
            *error = makeError(kErrorOpen, QStringLiteral("Cannot lock %1: %2").arg(path, systemReason(e)));
        return -1;
    }
    return fd;
}

// The type letters open accepts; any other letter fails the open as corrupt.
bool knownType(char t)
{
    return QByteArrayView("CVNFIBYLDTMWGP0Q").contains(t);
}

} // namespace

// Maps a type to the kind callers use to choose a representation. N fields with decimals are
// floats; without decimals, widths up to 4 are short integers, 5 to 9 integers, and wider ones
// floats. Example: N(7,0) is kKindInteger and N(7,2) is kKindFloat. Unknown letters fall back to
// character.
int fieldKind(char type, int length, int decimals, quint8 flags)
{
    switch (type) {
    case 'C':
    case 'V':
        return kKindCharacter;
    case 'N':
        if (decimals > 0)
            return kKindFloat;
        if (length <= 4)
            return kKindShortInteger;
        if (length <= 9)
            return kKindInteger;
        return kKindFloat;
    case 'I':
        return kKindInteger;
    case 'F':
    case 'B':
    case 'Y':
        return kKindFloat;
    case 'L':
        return kKindLogical;
    case 'D':
        return kKindDate;
    case 'T':
        return kKindDateTime;
    case 'M':
        return (flags & kFlagBinary) ? kKindBinaryMemo : kKindMemo;
    case 'W':
    case 'G':
    case 'P':
        return kKindBinaryMemo;
    default:
        return kKindCharacter;
    }
}

// G and P are images, W and binary-flagged M are documents, and any other type, plain M included,
// is None.
MemoType memoTypeOf(char type, quint8 flags)
{
    if (type == 'G' || type == 'P')
        return MemoType::Image;
    if (type == 'W' || (type == 'M' && (flags & kFlagBinary)))
        return MemoType::Document;
    return MemoType::None;
}

int dayNumber(const QDate& date)
{
    return int(tw::text::dayNumberFromDate(date));
}

QDate dateFromDayNumber(int day)
{
    return tw::text::dateFromDayNumber(day);
}

// Replaces YYYY, YY, MM and DD in the upper-cased format with zero-padded date parts; YYYY is
// tried before YY, so four Ys give the full year. Other characters are copied from the format as
// given. Example: "dd.mm.yyyy" gives day, dot, month, dot, four-digit year. An invalid date gives
// an empty string.
QString formatEngineDate(const QDate& date, const QString& format)
{
    if (!date.isValid())
        return QString();
    QString f = format.toUpper();
    QString out;
    for (int i = 0; i < f.size();) {
        if (f.mid(i, 4) == QLatin1String("YYYY")) {
            out += QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0'));
            i += 4;
        } else if (f.mid(i, 2) == QLatin1String("YY")) {
            out += QStringLiteral("%1").arg(date.year() % 100, 2, 10, QLatin1Char('0'));
            i += 2;
        } else if (f.mid(i, 2) == QLatin1String("MM")) {
            out += QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'));
            i += 2;
        } else if (f.mid(i, 2) == QLatin1String("DD")) {
            out += QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0'));
            i += 2;
        } else {
            out += format.at(i);
            ++i;
        }
    }
    return out;
}

// State of one open table: the locked descriptors, the header bytes, every record in memory, and
// what is needed to find memos in the side file.
struct DbfTable::Impl {
    QString path;
    QString memoPath;
    bool readOnly = false;
    int fd = -1;
    int memoFd = -1;
    quint8 version = 0x30;
    int codePage = 1252;
    const std::array<char16_t, 256>* charTable = nullptr; // decoding table of codePage
    int headerLength = 0;
    int recordLength = 1;
    int recordCount = 0;
    // Replaced on open by the block size read from the memo file, when the table has one.
    int memoBlockSize = 64;
    qint64 memoSize = 0; // the memo file's size (it is locked, so only we change it)
    // current is a 1-based record number, or 0 when the table has no records.
    int current = 0;
    // Set when a record is appended; the count on disk stays stale until writeHeader succeeds.
    bool headerDirty = false;
    QByteArray header; // header bytes as read (rewritten with the new count on flush)
    QByteArray records; // recordCount * recordLength bytes
    // Public field indexes refer to this list, which leaves out '0'-typed and system-flagged
    // descriptors; offsets in both lists describe the same record layout.
    std::vector<FieldDescriptor> fields;
    std::vector<FieldDescriptor> allFields; // including system fields
    TableContext context;

    // Closing the descriptors also gives up their flock locks.
    ~Impl()
    {
        if (fd >= 0)
            ::close(fd);
        if (memoFd >= 0)
            ::close(memoFd);
    }

    // Record numbers are 1-based, and callers check the range first. Example: with headerLength
    // 328 and recordLength 50, record 3 starts at byte 100 of records and at byte 428 of the file.
    const char* rec(int recno) const { return records.constData() + qint64(recno - 1) * recordLength; }
    char* recMut(int recno) { return records.data() + qint64(recno - 1) * recordLength; }
    qint64 recordOffset(int recno) const { return qint64(headerLength) + qint64(recno - 1) * recordLength; }
    // Prefixes the table's file name, not the full path, to the message.
    Error tableError(int code, const QString& problem) const
    {
        return makeError(code, QStringLiteral("%1: %2").arg(fileLabel(path), problem));
    }

    // With `mapped`, a memo of at least kMappedMemo bytes is not read: *mapped gets a view of
    // it in a read-only mapping of the memo file (*mapping and *mappingSize to unmap it).
    Error readMemo(const FieldDescriptor& f, const char* field, QByteArray* out, QByteArrayView* mapped = nullptr,
        void** mapping = nullptr, size_t* mappingSize = nullptr) const;
    Error writeMemoBlock(const QByteArrayView bytes, int blockType, quint32* block, bool sync);
    Error writeHeader();
};

// Checks the pointer against the memo header and the file size before reading anything, so a
// damaged pointer gives an error instead of a read from an arbitrary place.
Error DbfTable::Impl::readMemo(const FieldDescriptor& f, const char* field, QByteArray* out, QByteArrayView* mapped,
    void** mapping, size_t* mappingSize) const
{
    out->resize(0); // keeps the memory for the next memo
    const qint64 block = codec::decodeMemoBlock(f, field);
    // Block 0 means no memo: empty output and no error.
    if (block == 0)
        return {};
    auto label = [this] { return fileLabel(memoPath.isEmpty() ? path : memoPath); };
    if (block < 0)
        return makeError(
            kErrorMemo, QStringLiteral("%1: memo pointer of field %2 is not a number").arg(fileLabel(path), f.name));
    if (memoFd < 0)
        return makeError(kErrorMemo, QStringLiteral("%1: the memo file is missing").arg(fileLabel(path)));
    const qint64 size = memoSize;
    // Example: block 8 with block size 64 starts at byte 512, right after the memo header.
    const qint64 offset = block * memoBlockSize;
    if (offset < kMemoHeaderSize)
        return makeError(kErrorMemo,
            QStringLiteral("%1: memo pointer %2 of field %3 points into the memo header (wrong block size?)")
                .arg(label())
                .arg(block)
                .arg(f.name));
    // At least the 8-byte block header, type and length, must lie inside the file.
    if (offset + 8 > size)
        return makeError(kErrorMemo,
            QStringLiteral("%1: memo pointer %2 of field %3 is past the end of the memo file")
                .arg(label())
                .arg(block)
                .arg(f.name));
    // One read for the block header and, usually, the whole memo.
    char first[1024];
    // Reads up to 1024 bytes in one go, fewer near the end of the file; the size check above
    // guarantees at least 8.
    const qint64 firstSize = std::min<qint64>(sizeof first, size - offset);
    if (!readAll(memoFd, first, firstSize, offset))
        return makeError(kErrorMemo, QStringLiteral("%1: cannot read memo block %2").arg(label()).arg(block));
    // The block header is big-endian: the type, then the data length. A type above 2 is treated as
    // damage.
    const quint32 type = be32(first);
    const qint64 length = be32(first + 4);
    if (type > 2)
        return makeError(kErrorMemo,
            QStringLiteral("%1: memo block %2 of field %3 is damaged (block type %4; wrong block size?)")
                .arg(label())
                .arg(block)
                .arg(f.name)
                .arg(type));
    // kMaxMemoLength caps the allocation, and the end check keeps a claimed length from reaching
    // past the file.
    if (length > kMaxMemoLength || offset + 8 + length > size)
        return makeError(kErrorMemo,
            QStringLiteral("%1: memo block %2 of field %3 claims %4 bytes past the end of the memo file")
                .arg(label())
                .arg(block)
                .arg(f.name)
                .arg(length));
    // mmap offsets must be page-aligned, so the mapping starts at the page holding the memo data
    // and the view skips the lead-in. Example: page 4096 and data at 10000 give start 8192, with
    // the view 1808 bytes in. A failed mmap falls through to an ordinary read.
    if (mapped && length >= kMappedMemo) {
        const qint64 page = sysconf(_SC_PAGESIZE);
        const qint64 start = (offset + 8) / page * page;
        const size_t size = size_t(offset + 8 + length - start);
        void* m = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, memoFd, off_t(start));
        if (m != MAP_FAILED) {
            *mapping = m;
            *mappingSize = size;
            *mapped = QByteArrayView(static_cast<const char*>(m) + (offset + 8 - start), length);
            return {};
        }
    }
    out->resize(length);
    // The first read already holds up to 1016 data bytes; only the rest is read again, starting
    // right after them.
    const qint64 inFirst = std::min<qint64>(length, firstSize - 8);
    if (inFirst > 0)
        std::memcpy(out->data(), first + 8, size_t(inFirst));
    if (length > inFirst && !readAll(memoFd, out->data() + inFirst, length - inFirst, offset + 8 + inFirst)) {
        // Emptied, so a failed read leaves no partial memo behind.
        out->resize(0);
        return makeError(kErrorMemo, QStringLiteral("%1: cannot read memo block %2").arg(label()).arg(block));
    }
    return {};
}

// Appends one block, made of an 8-byte big-endian header (type, length) and the data, zero-padded
// to a multiple of the block size, and returns its number in *block. The memo header's next-free
// pointer is not changed here; writeMemo and flush set it afterwards.
Error DbfTable::Impl::writeMemoBlock(QByteArrayView bytes, int blockType, quint32* block, bool sync)
{
    if (memoFd < 0)
        return tableError(kErrorMemo, QStringLiteral("the memo file is missing"));
    if (bytes.size() > kMaxMemoLength)
        return tableError(kErrorArgument, QStringLiteral("memo of %1 bytes is too large").arg(bytes.size()));
    char head[8];
    // Fails early when the memo header itself cannot be read.
    if (!readAll(memoFd, head, 8, 0))
        return tableError(kErrorMemo, QStringLiteral("cannot read the memo header"));
    const qint64 size = fileSize(memoFd);
    if (size < 0)
        return tableError(kErrorMemo, QStringLiteral("cannot read the memo file: %1").arg(systemReason(errno)));
    // Append behind everything in the file: a block written before a crash and not yet
    // counted in the header may already be pointed at by a record. The header's next-free
    // pointer is not trusted: one past the end of the file (damage) would grow the file to
    // wherever it points. It is set to the true end once the record points at the new block.
    qint64 start = std::max(size, qint64(kMemoHeaderSize));
    // Rounds up to a block boundary. Example: a file of 1000 bytes with block size 64 starts the
    // new block at 1024, which is block 16.
    start = (start + memoBlockSize - 1) / memoBlockSize * memoBlockSize;
    const qint64 used = 8 + bytes.size();
    // Example: 100 data bytes need 108 with the header, padded to 128, which is two blocks of 64.
    const qint64 padded = (used + memoBlockSize - 1) / memoBlockSize * memoBlockSize;
    // Block numbers are stored in 32 bits, so the end of the new block must still be addressable.
    if ((start + padded) / memoBlockSize > qint64(0xFFFFFFFFu))
        return tableError(kErrorWrite, QStringLiteral("the memo file is full"));
    QByteArray blockBytes(padded, '\0');
    put32be(blockBytes.data(), quint32(blockType));
    put32be(blockBytes.data() + 4, quint32(bytes.size()));
    if (!bytes.isEmpty())
        std::memcpy(blockBytes.data() + 8, bytes.data(), size_t(bytes.size()));
    // With sync, the block reaches the disk before any record is made to point at it.
    if (!writeAll(memoFd, blockBytes.constData(), padded, start) || (sync && ::fdatasync(memoFd) != 0)) {
        // Take the partial block back (a full disk): the file ends where it ended before.
        const int e = errno;
        // errno was saved before this call because ftruncate and fdatasync can overwrite it. A
        // failing truncate is not reported; the write error is.
        if (::ftruncate(memoFd, off_t(size)) == 0)
            ::fdatasync(memoFd);
        return tableError(kErrorWrite, QStringLiteral("cannot write the memo file: %1").arg(systemReason(e)));
    }
    // Keeps readMemo's end-of-file check in step with the new blocks.
    memoSize = std::max(memoSize, start + padded);
    *block = quint32(start / memoBlockSize);
    return {};
}

// Rewrites the first 8 header bytes: the current date as two-digit year, month and day, then the
// record count at byte 4. Then it puts the 0x1A end mark after the last counted record and
// truncates the file just past it, which drops any bytes beyond the counted records. Does nothing
// on a read-only handle.
Error DbfTable::Impl::writeHeader()
{
    if (readOnly)
        return {};
    char* h = header.data();
    const QDate today = QDate::currentDate();
    h[1] = char(today.year() % 100);
    h[2] = char(today.month());
    h[3] = char(today.day());
    put32(h + 4, quint32(recordCount));
    const qint64 end = qint64(headerLength) + qint64(recordCount) * recordLength;
    const char eof = 0x1A;
    if (!writeAll(fd, h, 8, 0) || !writeAll(fd, &eof, 1, end) || ::ftruncate(fd, off_t(end + 1)) != 0)
        return tableError(kErrorWrite, QStringLiteral("cannot write the table header"));
    // Cleared only when all three writes succeed, so a failed header write is tried again on the
    // next flush.
    headerDirty = false;
    return {};
}

DbfTable::DbfTable(std::unique_ptr<Impl> impl)
    : d(std::move(impl))
{ }

// Writes a pending record count on destruction; an error returned by flush cannot reach the caller
// here.
DbfTable::~DbfTable()
{
    if (d && d->headerDirty)
        flush();
}

// Checks the header step by step and returns nullptr with the error set at the first problem. On
// every failure path, unique_ptr destroys impl, and its destructor closes any descriptors already
// opened.
std::unique_ptr<DbfTable> DbfTable::open(const QString& path, Error* error, Mode mode)
{
    Error local;
    // err aliases the caller's Error or a local one, so the code below sets it the same way in
    // both cases.
    Error& err = error ? *error : local;
    err = {};
    auto impl = std::make_unique<Impl>();
    impl->path = path;
    impl->readOnly = mode == Mode::ReadOnly;
    impl->fd = openLocked(path, impl->readOnly, &err);
    if (impl->fd < 0)
        return nullptr;
    const QString name = fileLabel(path);
    auto fail = [&](int code, const QString& problem) {
        err = makeError(code, QStringLiteral("%1: %2").arg(name, problem));
        return nullptr;
    };
    const qint64 size = fileSize(impl->fd);
    // Anything shorter than the 32-byte main header cannot be a table.
    if (size < 32)
        return fail(kErrorCorrupt, QStringLiteral("the table header is truncated (%1 bytes)").arg(size));
    char h32[32];
    if (!readAll(impl->fd, h32, 32, 0))
        return fail(kErrorCorrupt, QStringLiteral("cannot read the table header"));
    impl->version = quint8(h32[0]);
    // Main header layout: record count at bytes 4 to 7, header length at 8 to 9, record length at
    // 10 to 11, code-page byte at 29, all little-endian.
    const quint32 count = codec::le32(h32 + 4);
    impl->headerLength = le16(h32 + 8);
    impl->recordLength = le16(h32 + 10);
    impl->codePage = text::codePageFromDbfByte(quint8(h32[29]));
    impl->charTable = text::singleByteTable(impl->codePage);
    // An unknown code page falls back to the default table, so charTable is set after open
    // succeeds.
    if (!impl->charTable)
        impl->charTable = text::singleByteTable(text::kDefaultCodePage);
    // 33 is the 32-byte main header plus the field list's end mark; the header cannot extend past
    // the file either.
    if (impl->headerLength < 33 || impl->headerLength > size)
        return fail(kErrorCorrupt,
            QStringLiteral("the table header is truncated or its length (%1) is wrong").arg(impl->headerLength));
    // At least the deletion flag plus one data byte.
    if (impl->recordLength < 2)
        return fail(kErrorCorrupt, QStringLiteral("the record length %1 is invalid").arg(impl->recordLength));
    impl->header.resize(impl->headerLength);
    if (!readAll(impl->fd, impl->header.data(), impl->headerLength, 0))
        return fail(kErrorCorrupt, QStringLiteral("cannot read the table header"));

    // Field descriptors: 32 bytes each, ended by 0x0D.
    int offset = 1;
    bool terminated = false;
    int fieldListEnd = 0; // one past the end mark
    // Offsets are assigned in list order, starting at 1 because byte 0 of every record is the
    // deletion flag; the offset stored in each descriptor is not read.
    for (int pos = 32; pos + 1 <= impl->headerLength; pos += 32) {
        // 0x0D ends the list; fieldListEnd records where the link area may begin.
        if (impl->header.at(pos) == '\x0D') {
            terminated = true;
            fieldListEnd = pos + 1;
            break;
        }
        // A partial descriptor ends the loop with terminated still false, so the open fails as
        // truncated.
        if (pos + 32 > impl->headerLength)
            break;
        if (int(impl->allFields.size()) >= kMaxFields)
            return fail(kErrorCorrupt, QStringLiteral("too many fields"));
        const char* p = impl->header.constData() + pos;
        FieldDescriptor f;
        // Names take up to 11 bytes and end at the first NUL.
        const int nameLen = int(qstrnlen(p, 11));
        f.name = QString::fromLatin1(p, nameLen).trimmed();
        f.type = char(std::toupper(static_cast<unsigned char>(p[11])));
        f.length = quint8(p[16]);
        f.decimals = quint8(p[17]);
        f.flags = quint8(p[18]);
        if (!knownType(f.type))
            return fail(kErrorCorrupt,
                QStringLiteral("field %1 has the unknown type \"%2\"").arg(f.name, QString::fromLatin1(&p[11], 1)));
        if (f.length == 0)
            return fail(kErrorCorrupt, QStringLiteral("field %1 has length 0").arg(f.name));
        if (f.name.isEmpty())
            return fail(kErrorCorrupt, QStringLiteral("field %1 has no name").arg(impl->allFields.size() + 1));
        // fieldIndex matches names case-insensitively, so names that differ only in case are
        // refused here.
        for (const FieldDescriptor& other : impl->allFields)
            if (other.name.compare(f.name, Qt::CaseInsensitive) == 0)
                return fail(kErrorCorrupt, QStringLiteral("the field name %1 occurs twice").arg(f.name));
        // Binary, date, date-time and memo fields must have their fixed lengths, because the codec
        // reads them only at those lengths.
        if ((f.type == 'I' && f.length != 4) || ((f.type == 'B' || f.type == 'Y' || f.type == 'T') && f.length != 8)
            || (f.type == 'D' && f.length != 8) || (f.isMemo() && f.length != 4 && f.length != 10))
            return fail(kErrorCorrupt,
                QStringLiteral("field %1 of type %2 has the invalid length %3")
                    .arg(f.name, QString(QChar(f.type)))
                    .arg(f.length));
        f.offset = offset;
        offset += f.length;
        f.kind = fieldKind(f.type, f.length, f.decimals, f.flags);
        f.memoType = memoTypeOf(f.type, f.flags);
        impl->allFields.push_back(f);
        // '0'-typed and system fields stay in allFields only: they take space in the record but
        // get no public index.
        if (!(f.type == '0' || (f.flags & kFlagSystem)))
            impl->fields.push_back(f);
    }
    if (!terminated)
        return fail(kErrorCorrupt, QStringLiteral("the field list is truncated (no end mark)"));
    // Visual FoxPro tables keep a 263-byte link area between the field list and the records.
    const bool visualFoxPro = impl->version == 0x30 || impl->version == 0x31 || impl->version == 0x32;
    const int minimumHeader = fieldListEnd + (visualFoxPro ? kVfpBacklinkSize : 0);
    if (impl->headerLength < minimumHeader)
        return fail(kErrorCorrupt,
            QStringLiteral("the header length %1 is shorter than its field list (%2 bytes)")
                .arg(impl->headerLength)
                .arg(minimumHeader));
    if (impl->fields.empty())
        return fail(kErrorCorrupt, QStringLiteral("the table has no fields"));
    // The field lengths plus the flag byte must add up to the stored record length.
    if (offset != impl->recordLength)
        return fail(kErrorCorrupt,
            QStringLiteral("the record length %1 does not match the fields (%2)").arg(impl->recordLength).arg(offset));
    // Whole records that fit after the header; the stored count may not exceed this.
    const qint64 available = (size - impl->headerLength) / impl->recordLength;
    if (qint64(count) > available)
        return fail(kErrorCorrupt,
            QStringLiteral("the header counts %1 records but the file holds %2").arg(count).arg(available));
    // Keeps recordCount and later record offsets inside int.
    if (count > 0x7FFFFFF0u)
        return fail(kErrorCorrupt, QStringLiteral("absurd record count %1").arg(count));
    // Behind the counted records come whole records (appended before a crash) and at most an
    // end-of-file mark; any other remainder means the header length or record length is off.
    const qint64 rest = size - impl->headerLength - qint64(count) * impl->recordLength;
    // Example: header 296, record length 50, count 10 and size 797 leave rest 1, the end mark,
    // which passes; size 798 leaves 2, which fails. A rest of 51, one extra record plus the mark,
    // also passes.
    if (rest % impl->recordLength > 1)
        return fail(kErrorCorrupt,
            QStringLiteral("the header length %1 and record length %2 do not match the file size (%3 bytes)")
                .arg(impl->headerLength)
                .arg(impl->recordLength)
                .arg(size));
    impl->recordCount = int(count);
    // Only counted records are loaded. Uncounted ones behind them are overwritten by appendRecord
    // and cut off by writeHeader.
    impl->records.resize(qint64(count) * impl->recordLength);
    if (count > 0 && !readAll(impl->fd, impl->records.data(), impl->records.size(), impl->headerLength))
        return fail(kErrorCorrupt, QStringLiteral("cannot read the records"));

    // Memo file.
    bool hasMemo = false;
    for (const auto& f : impl->fields)
        hasMemo = hasMemo || f.isMemo();
    if (hasMemo) {
        // The memo file is looked up next to the table by its FPT suffix.
        impl->memoPath = tw::text::findSideFile(path, QStringLiteral("FPT"));
        if (impl->memoPath.isEmpty())
            return fail(kErrorMemo, QStringLiteral("the memo file (.FPT) is missing"));
        // Locked with the table's mode, so the memo file has the same readers-or-one-writer rule.
        impl->memoFd = openLocked(impl->memoPath, impl->readOnly, &err);
        if (impl->memoFd < 0)
            return nullptr;
        const qint64 msize = fileSize(impl->memoFd);
        char mh[8];
        if (msize < kMemoHeaderSize || !readAll(impl->memoFd, mh, 8, 0))
            return fail(kErrorMemo, QStringLiteral("the memo file header is truncated"));
        impl->memoSize = msize;
        // The block size is a big-endian 16-bit value at bytes 6 and 7 of the memo header; 0 would
        // make every block offset zero.
        impl->memoBlockSize = (quint8(mh[6]) << 8) | quint8(mh[7]);
        if (impl->memoBlockSize == 0)
            return fail(kErrorMemo, QStringLiteral("the memo file has block size 0"));
    }
    // Position starts on record 1, or 0 for an empty table.
    impl->current = impl->recordCount > 0 ? 1 : 0;
    return std::unique_ptr<DbfTable>(new DbfTable(std::move(impl)));
}

// Parses entries of the form name,type[,length[,decimals]], separated by semicolons, into
// descriptors, then writes a table with no records and, when any field is a memo, an empty memo
// file next to it. Names are upper-cased and must be 1 to 10 ASCII letters, digits or underscores
// that start with a letter. The table is not opened; an empty Error means success.
Error DbfTable::create(const QString& path, const QString& fieldDefinitions, int codePage, bool overwrite)
{
    const QString name = fileLabel(path);
    auto fail = [&](const QString& problem) {
        return makeError(kErrorArgument, QStringLiteral("%1: %2").arg(name, problem));
    };
    std::vector<FieldDescriptor> fields;
    int offset = 1;
    bool hasMemo = false;
    const QStringList defs = fieldDefinitions.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    for (const QString& rawDef : defs) {
        const QString def = rawDef.trimmed();
        if (def.isEmpty())
            continue;
        const QStringList parts = def.split(QLatin1Char(','));
        if (parts.size() < 2)
            return fail(QStringLiteral("field definition \"%1\" needs name and type").arg(def));
        FieldDescriptor f;
        f.name = parts[0].trimmed().toUpper();
        const QString type = parts[1].trimmed().toUpper();
        bool okLen = true, okDec = true;
        // A missing or blank length or decimals value reads as 0; types with a fixed size ignore
        // the length given.
        const int length = parts.size() > 2 && !parts[2].trimmed().isEmpty() ? parts[2].trimmed().toInt(&okLen) : 0;
        const int decimals = parts.size() > 3 && !parts[3].trimmed().isEmpty() ? parts[3].trimmed().toInt(&okDec) : 0;
        if (!okLen || !okDec || length < 0 || decimals < 0)
            return fail(QStringLiteral("field definition \"%1\" has a bad length or decimals").arg(def));
        const QByteArray latin = f.name.toLatin1();
        if (f.name.isEmpty() || f.name.size() > 10 || !f.name.at(0).isLetter())
            return fail(QStringLiteral("field name \"%1\" is invalid").arg(f.name));
        for (QChar c : f.name)
            if (!(c.isLetterOrNumber() || c == QLatin1Char('_')) || c.unicode() > 127)
                return fail(QStringLiteral("field name \"%1\" is invalid").arg(f.name));
        for (const auto& other : fields)
            if (other.name == f.name)
                return fail(QStringLiteral("field name \"%1\" occurs twice").arg(f.name));
        if (type == QLatin1String("C") || type == QLatin1String("CHARACTER")) {
            f.type = 'C';
            f.length = length;
            if (length < 1 || length > 254)
                return fail(QStringLiteral("field %1 needs a length of 1 to 254").arg(f.name));
        } else if (type == QLatin1String("N") || type == QLatin1String("F") || type == QLatin1String("NUMERIC")) {
            f.type = type == QLatin1String("F") ? 'F' : 'N';
            f.length = length;
            f.decimals = decimals;
            // Decimals must leave room for the point and at least one digit before it: N(5,3)
            // passes and N(5,4) fails.
            if (length < 1 || length > 20 || decimals > 15 || (decimals > 0 && decimals >= length - 1))
                return fail(QStringLiteral("field %1 has an invalid numeric size").arg(f.name));
        } else if (type == QLatin1String("I") || type == QLatin1String("INTEGER")) {
            f.type = 'I';
            f.length = 4;
        } else if (type == QLatin1String("B") || type == QLatin1String("DOUBLE")) {
            f.type = 'B';
            f.length = 8;
            // B keeps decimals only for display, capped at 18; the stored value is a raw double
            // either way.
            f.decimals = std::min(decimals, 18);
        } else if (type == QLatin1String("Y") || type == QLatin1String("CURRENCY")) {
            f.type = 'Y';
            f.length = 8;
            f.decimals = 4;
        } else if (type == QLatin1String("L") || type == QLatin1String("LOGICAL")) {
            f.type = 'L';
            f.length = 1;
        } else if (type == QLatin1String("D") || type == QLatin1String("DATE")) {
            f.type = 'D';
            f.length = 8;
        } else if (type == QLatin1String("T") || type == QLatin1String("TIMESTAMP")) {
            f.type = 'T';
            f.length = 8;
        } else if (type == QLatin1String("M") || type == QLatin1String("MEMO")) {
            f.type = 'M';
            f.length = 4;
        } else if (type == QLatin1String("BINARY")) {
            f.type = 'M';
            f.length = 4;
            f.flags = kFlagBinary;
        } else if (type == QLatin1String("G") || type == QLatin1String("IMAGE")) {
            f.type = 'G';
            f.length = 4;
        } else {
            return fail(QStringLiteral("field %1 has the unknown type \"%2\"").arg(f.name, type));
        }
        f.offset = offset;
        offset += f.length;
        // The record length is stored in 16 bits, so the total must stay below that.
        if (offset > 65500)
            return fail(QStringLiteral("the record is too long"));
        f.kind = fieldKind(f.type, f.length, f.decimals, f.flags);
        f.memoType = memoTypeOf(f.type, f.flags);
        hasMemo = hasMemo || f.isMemo();
        fields.push_back(f);
        // Checked after the push, so a 256th field fails.
        if (fields.size() > 255)
            return fail(QStringLiteral("too many fields"));
    }
    if (fields.empty())
        return fail(QStringLiteral("no fields defined"));
    // All definitions are checked before the file is touched, so a bad definition leaves an
    // existing file alone.
    if (!overwrite && QFileInfo::exists(path))
        return makeError(kErrorWrite, QStringLiteral("%1: the file already exists").arg(name));

    // Main header, one 32-byte descriptor per field, the end mark, and the zero-filled link area.
    // Example: three fields give 32 + 96 + 1 + 263 = 392 bytes.
    const int headerLength = 32 + 32 * int(fields.size()) + 1 + kVfpBacklinkSize;
    QByteArray header(headerLength, '\0');
    char* h = header.data();
    h[0] = char(0x30);
    const QDate today = QDate::currentDate();
    h[1] = char(today.year() % 100);
    h[2] = char(today.month());
    h[3] = char(today.day());
    put32(h + 4, 0);
    put16(h + 8, quint16(headerLength));
    put16(h + 10, quint16(offset));
    // Byte 28 gets 0x02 when the table has a memo file.
    h[28] = char(hasMemo ? 0x02 : 0x00);
    h[29] = char(text::dbfByteFromCodePage(codePage));
    for (size_t i = 0; i < fields.size(); ++i) {
        char* p = h + 32 + 32 * i;
        const QByteArray n = fields[i].name.toLatin1();
        std::memcpy(p, n.constData(), size_t(n.size()));
        p[11] = fields[i].type;
        // The offset at bytes 12 to 15 is written for other readers; open computes offsets itself.
        put32(p + 12, quint32(fields[i].offset));
        p[16] = char(fields[i].length);
        p[17] = char(fields[i].decimals);
        p[18] = char(fields[i].flags);
    }
    h[32 + 32 * fields.size()] = '\x0D';
    // A table with no records ends right after the header with the 0x1A end mark.
    header.append('\x1A');

    if (!tw::text::writeOutputFileError(path, header).isEmpty())
        return makeError(kErrorWrite, QStringLiteral("%1: cannot write the table").arg(name));
    if (hasMemo) {
        const QFileInfo fi(path);
        const QString suffix = fi.suffix();
        // The memo suffix follows the case of the table's suffix: .dbf gives .fpt, and .DBF or no
        // suffix gives .FPT.
        const bool lower = !suffix.isEmpty() && suffix.at(0).isLower();
        const QString memoPath = fi.absoluteDir().filePath(
            fi.completeBaseName() + (lower ? QStringLiteral(".fpt") : QStringLiteral(".FPT")));
        QByteArray mh(kMemoHeaderSize, '\0');
        // Next-free block at bytes 0 to 3 is 512 / 64 = 8, the first block after the header; the
        // block size 64 goes in bytes 6 and 7.
        put32be(mh.data(), kMemoHeaderSize / 64);
        mh[6] = 0;
        mh[7] = 64;
        if (!tw::text::writeOutputFileError(memoPath, mh).isEmpty())
            return makeError(kErrorWrite, QStringLiteral("%1: cannot write the memo file").arg(name));
    }
    return {};
}

QString DbfTable::path() const
{
    return d->path;
}
QString DbfTable::memoPath() const
{
    return d->memoPath;
}
const TableContext& DbfTable::context() const
{
    return d->context;
}

void DbfTable::setContext(const TableContext& context)
{
    d->context = context;
}

int DbfTable::codePage() const
{
    return d->codePage;
}
quint8 DbfTable::version() const
{
    return d->version;
}
bool DbfTable::isReadOnly() const
{
    return d->readOnly;
}
const std::vector<FieldDescriptor>& DbfTable::fields() const
{
    return d->fields;
}
int DbfTable::fieldCount() const
{
    return int(d->fields.size());
}
const FieldDescriptor& DbfTable::field(int index) const
{
    return d->fields.at(size_t(index));
}
int DbfTable::recordCount() const
{
    return d->recordCount;
}
qint64 DbfTable::memoFileSize() const
{
    // 0 when the table has no memo file.
    return d->memoFd >= 0 ? d->memoSize : 0;
}
int DbfTable::recordLength() const
{
    return d->recordLength;
}

int DbfTable::fieldIndex(QStringView name) const
{
    // The name is trimmed and matched case-insensitively against the public fields; the first
    // match wins, and -1 means none.
    const QStringView n = name.trimmed();
    for (size_t i = 0; i < d->fields.size(); ++i)
        if (n.compare(d->fields[i].name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

bool DbfTable::isDeleted(int recno) const
{
    // An asterisk in the flag byte marks a deleted record; an invalid record number counts as not
    // deleted.
    return isValidRecord(recno) && d->rec(recno)[0] == '*';
}

bool DbfTable::goTo(int recno)
{
    if (!isValidRecord(recno))
        return false;
    d->current = recno;
    return true;
}

int DbfTable::recNo() const
{
    return d->current;
}

int DbfTable::firstRecord() const
{
    return nextRecord(0);
}

// Returns the first record after recno that is not marked deleted, or 0 when there is none; a
// recno of 0 or below starts the search at record 1.
int DbfTable::nextRecord(int recno) const
{
    for (int r = std::max(recno + 1, 1); r <= d->recordCount; ++r)
        if (d->rec(r)[0] != '*')
            return r;
    return 0;
}

const char* DbfTable::recordData(int recno) const
{
    // Points into the memory copy; appendRecord and pack can move that copy, so the pointer should
    // not be kept across them.
    return isValidRecord(recno) ? d->rec(recno) : nullptr;
}

QByteArrayView DbfTable::rawField(int recno, int field) const
{
    // A default view is null, which the typed readers below test with isNull.
    if (!isValidRecord(recno) || field < 0 || field >= fieldCount())
        return {};
    const FieldDescriptor& f = d->fields[size_t(field)];
    return QByteArrayView(d->rec(recno) + f.offset, f.length);
}

std::optional<double> DbfTable::number(int recno, int field) const
{
    const QByteArrayView raw = rawField(recno, field);
    if (raw.isNull())
        return std::nullopt;
    double v;
    // Logical fields give no number here, although decodeNumber would map them to 0 or 1.
    if (d->fields[size_t(field)].type == 'L' || !codec::decodeNumber(d->fields[size_t(field)], raw.data(), &v))
        return std::nullopt;
    return v;
}

std::optional<int> DbfTable::dayNumber(int recno, int field) const
{
    const QByteArrayView raw = rawField(recno, field);
    if (raw.isNull())
        return std::nullopt;
    const int day = codec::decodeDay(d->fields[size_t(field)], raw.data());
    if (day == codec::kBlankDay)
        return std::nullopt;
    return day;
}

std::optional<QDate> DbfTable::date(int recno, int field) const
{
    const auto day = dayNumber(recno, field);
    if (!day)
        return std::nullopt;
    return dateFromDayNumber(*day);
}

std::optional<QDateTime> DbfTable::dateTime(int recno, int field) const
{
    const QByteArrayView raw = rawField(recno, field);
    if (raw.isNull())
        return std::nullopt;
    const FieldDescriptor& f = d->fields[size_t(field)];
    // T fields build the date from the Julian day directly; D fields go through date() and get
    // midnight.
    if (f.type == 'T') {
        const qint32 jd = qint32(codec::le32(raw.data()));
        if (jd <= 0)
            return std::nullopt;
        // The modulo keeps the time within one day even when the stored milliseconds are larger.
        const quint32 ms = codec::le32(raw.data() + 4) % 86400000u;
        return QDateTime(QDate::fromJulianDay(jd), QTime::fromMSecsSinceStartOfDay(int(ms)));
    }
    const auto dd = date(recno, field);
    if (!dd)
        return std::nullopt;
    return QDateTime(*dd, QTime(0, 0));
}

std::optional<bool> DbfTable::logical(int recno, int field) const
{
    const QByteArrayView raw = rawField(recno, field);
    if (raw.isNull() || d->fields[size_t(field)].type != 'L')
        return std::nullopt;
    const int b = codec::decodeLogical(raw.data());
    if (b < 0)
        return std::nullopt;
    return b == 1;
}

QByteArray DbfTable::memo(int recno, int field, Error* error) const
{
    QByteArray out;
    memoInto(recno, field, &out, error);
    return out;
}

// A memo of at least kMappedMemo bytes reaches use as a view into a mapping that is unmapped as
// soon as use returns, so use must not keep the view. Smaller memos come through buffer, which
// keeps its memory across calls. use is not called on error.
void DbfTable::withMemo(
    int recno, int field, QByteArray* buffer, const std::function<void(QByteArrayView)>& use, Error* error) const
{
    Error err;
    const QByteArrayView raw = rawField(recno, field);
    QByteArrayView mapped;
    void* mapping = nullptr;
    size_t mappingSize = 0;
    if (raw.isNull() || !d->fields[size_t(field)].isMemo()) {
        buffer->resize(0);
        err = d->tableError(kErrorArgument, QStringLiteral("record %1 field %2 is not a memo").arg(recno).arg(field));
    } else {
        err = d->readMemo(d->fields[size_t(field)], raw.data(), buffer, &mapped, &mapping, &mappingSize);
    }
    if (error)
        *error = err;
    if (!err.ok())
        return;
    if (mapping) {
        use(mapped);
        ::munmap(mapping, mappingSize);
    } else {
        use(*buffer);
    }
}

void DbfTable::memoInto(int recno, int field, QByteArray* out, Error* error) const
{
    Error err;
    const QByteArrayView raw = rawField(recno, field);
    if (raw.isNull() || !d->fields[size_t(field)].isMemo()) {
        out->resize(0);
        err = d->tableError(kErrorArgument, QStringLiteral("record %1 field %2 is not a memo").arg(recno).arg(field));
    } else {
        // No mapping is requested, so every memo is copied into out.
        err = d->readMemo(d->fields[size_t(field)], raw.data(), out);
    }
    if (error)
        *error = err;
}

// Reads only the 8-byte block header and tests the length word. A blank pointer, a missing memo
// file or an unreadable block all count as empty, without the range checks readMemo makes.
bool DbfTable::memoIsEmpty(int recno, int field) const
{
    const QByteArrayView raw = rawField(recno, field);
    if (raw.isNull() || !d->fields[size_t(field)].isMemo())
        return true;
    const FieldDescriptor& f = d->fields[size_t(field)];
    const qint64 block = codec::decodeMemoBlock(f, raw.data());
    if (block <= 0 || d->memoFd < 0)
        return true;
    char head[8];
    if (!readAll(d->memoFd, head, 8, block * d->memoBlockSize))
        return true;
    return be32(head + 4) == 0;
}

// Appends the decoded, right-trimmed text of a C, V or Q field to out without building a QString,
// and returns false for other types. out grows by the trimmed byte count before the bytes are
// decoded into the new space.
bool DbfTable::appendCharacterText(int recno, int field, std::u16string& out) const
{
    const QByteArrayView raw = rawField(recno, field);
    if (raw.isNull())
        return false;
    const char type = d->fields[size_t(field)].type;
    if (type != 'C' && type != 'V' && type != 'Q')
        return false;
    const std::array<char16_t, 256>* table = d->charTable;
    if (!table)
        return false;
    const int n = codec::trimmedLength(raw.data(), int(raw.size()));
    const size_t at = out.size();
    out.resize(at + size_t(n));
    text::decodeInto(raw.first(n), *table, out.data() + at);
    return true;
}

QString DbfTable::text(int recno, int field) const
{
    const QByteArrayView raw = rawField(recno, field);
    if (raw.isNull())
        return QString();
    const FieldDescriptor& f = d->fields[size_t(field)];
    switch (f.type) {
    case 'C':
    case 'V':
    case 'Q':
        // Trailing blanks and NULs are dropped before decoding; leading blanks stay.
        return text::decode(raw.first(codec::trimmedLength(raw.data(), int(raw.size()))), d->codePage);
    case 'N':
    case 'F':
        // N and F return their stored text trimmed, not a reparsed number, so the field's own
        // decimals show.
        return QString::fromLatin1(raw).trimmed();
    case 'I':
    case 'Y': {
        const auto v = number(recno, field);
        if (!v)
            return QString();
        // Currency always shows four decimals, the scale it is stored in.
        return f.type == 'I' ? QString::number(qint64(*v)) : QString::number(*v, 'f', 4);
    }
    case 'B': {
        const auto v = number(recno, field);
        if (!v)
            return QString();
        // B uses the declared decimals when there are any, otherwise the shortest text that reads
        // back as the same double.
        return f.decimals > 0 ? QString::number(*v, 'f', f.decimals)
                              : QString::number(*v, 'g', QLocale::FloatingPointShortest);
    }
    case 'L': {
        const int b = codec::decodeLogical(raw.data());
        return b < 0 ? QString() : (b ? QStringLiteral("T") : QStringLiteral("F"));
    }
    case 'D': {
        const auto dd = date(recno, field);
        return dd ? formatEngineDate(*dd, d->context.dateFormat) : QString();
    }
    case 'T': {
        const auto dt = dateTime(recno, field);
        return dt
            ? formatEngineDate(dt->date(), d->context.dateFormat) + dt->time().toString(QStringLiteral(" hh:mm:ss"))
            : QString();
    }
    // Text memos are decoded through the table's code page; image and document memos go through
    // Latin-1, which maps each byte to one character.
    default: {
        const QByteArray m = memo(recno, field);
        if (f.memoType == MemoType::None)
            return text::decode(m, d->codePage);
        return QString::fromLatin1(m);
    }
    }
}

QVariant DbfTable::value(int recno, int field, Error* error) const
{
    if (error)
        *error = {};
    // Checked up front so that only this path reports an argument error; the typed readers below
    // just return an empty QVariant for a blank value.
    if (!isValidRecord(recno) || field < 0 || field >= fieldCount()) {
        if (error)
            *error = d->tableError(kErrorArgument, QStringLiteral("no record %1 field %2").arg(recno).arg(field));
        return {};
    }
    const FieldDescriptor& f = d->fields[size_t(field)];
    switch (f.type) {
    case 'C':
    case 'V':
    case 'Q':
        return text(recno, field);
    case 'N':
    case 'F':
    case 'I':
    case 'B':
    case 'Y': {
        const auto v = number(recno, field);
        return v ? QVariant(*v) : QVariant();
    }
    case 'L': {
        const auto v = logical(recno, field);
        return v ? QVariant(*v) : QVariant();
    }
    case 'D': {
        const auto v = date(recno, field);
        return v ? QVariant(*v) : QVariant();
    }
    case 'T': {
        const auto v = dateTime(recno, field);
        return v ? QVariant(*v) : QVariant();
    }
    default: {
        Error err;
        const QByteArray m = memo(recno, field, &err);
        if (error)
            *error = err;
        return err.ok() ? QVariant(m) : QVariant();
    }
    }
}

// Only a true logical counts as non-empty. Blank dates, blank or all-whitespace text, and numbers
// that are blank, bad or 0 all count as empty.
bool DbfTable::isEmpty(int recno, int field) const
{
    const QByteArrayView raw = rawField(recno, field);
    if (raw.isNull())
        return true;
    const FieldDescriptor& f = d->fields[size_t(field)];
    if (f.isMemo())
        return memoIsEmpty(recno, field);
    switch (f.type) {
    case 'L':
        return codec::decodeLogical(raw.data()) != 1;
    case 'D':
    case 'T':
        return codec::decodeDay(f, raw.data()) == codec::kBlankDay;
    case 'C':
    case 'V':
    case 'Q':
        // The second test also treats tabs and other ASCII whitespace as blank.
        return codec::trimmedLength(raw.data(), int(raw.size())) == 0 || QByteArrayView(raw).trimmed().isEmpty();
    default: {
        double v;
        return !codec::decodeNumber(f, raw.data(), &v) || v == 0;
    }
    }
}

// An empty bytes writes pointer 0 and no block. Otherwise the block is written and synced, then
// the record pointer is written and synced, then the memo header; so on disk the record never
// points at a block that is not yet written. The block the record pointed at before stays in the
// memo file.
Error DbfTable::writeMemo(int recno, int field, QByteArrayView bytes)
{
    if (d->readOnly)
        return d->tableError(kErrorArgument, QStringLiteral("the table is open read-only"));
    if (!isValidRecord(recno) || field < 0 || field >= fieldCount() || !d->fields[size_t(field)].isMemo())
        return d->tableError(kErrorArgument, QStringLiteral("record %1 field %2 is not a memo").arg(recno).arg(field));
    const FieldDescriptor& f = d->fields[size_t(field)];
    quint32 block = 0;
    if (!bytes.isEmpty()) {
        // 1. the new block, flushed
        const Error e = d->writeMemoBlock(bytes, f.memoType == MemoType::Image ? 0 : 1, &block, true);
        if (!e.ok())
            return e;
    }
    // 2. the record points at it, flushed
    QByteArray pointer(f.length, f.length == 4 ? '\0' : ' ');
    // Four-byte pointers are binary little-endian; ten-byte ones are the block number as
    // right-aligned digits in blanks, or all blanks for none.
    if (f.length == 4)
        put32(pointer.data(), block);
    else if (block != 0) {
        const QByteArray digits = QByteArray::number(block);
        std::memcpy(pointer.data() + (f.length - digits.size()), digits.constData(), size_t(digits.size()));
    }
    if (!writeAll(d->fd, pointer.constData(), f.length, d->recordOffset(recno) + f.offset) || ::fdatasync(d->fd) != 0)
        return d->tableError(
            kErrorWrite, QStringLiteral("cannot write record %1: %2").arg(recno).arg(systemReason(errno)));
    // The memory copy changes only after the disk write has succeeded.
    std::memcpy(d->recMut(recno) + f.offset, pointer.constData(), size_t(f.length));
    // 3. the memo header's next-free pointer
    if (block != 0) {
        const qint64 end = fileSize(d->memoFd);
        char next[4];
        // The next-free pointer is the file end rounded up to whole blocks. Example: an end of
        // 1152 with block size 64 gives 18.
        put32be(next, quint32((end + d->memoBlockSize - 1) / d->memoBlockSize));
        if (!writeAll(d->memoFd, next, 4, 0) || ::fdatasync(d->memoFd) != 0)
            return d->tableError(
                kErrorWrite, QStringLiteral("cannot update the memo header: %1").arg(systemReason(errno)));
    }
    return {};
}

namespace {

// Writes a value into a record's field bytes; false when the value does not fit the field.
bool encodeValue(const FieldDescriptor& f, const QVariant& v, int codePage, char* out, QString* problem)
{
    // out must hold f.length bytes. On success every byte of the field has been written; on false,
    // problem holds the reason.
    const int len = f.length;
    const bool blank = !v.isValid() || v.isNull();
    // I, B and Y check the conversion here, because their cases below convert without checking.
    if (!blank && (f.type == 'I' || f.type == 'B' || f.type == 'Y')) {
        bool ok = false;
        const double x = v.toDouble(&ok);
        if (!ok || !std::isfinite(x)) {
            *problem = QStringLiteral("\"%1\" is not a number").arg(v.toString());
            return false;
        }
    }
    switch (f.type) {
    case 'C':
    case 'V':
    case 'Q': {
        std::memset(out, ' ', size_t(len));
        if (blank)
            return true;
        const QByteArray b = text::encode(v.toString(), codePage);
        // Text longer than the field is cut to len bytes; shorter text stays padded with blanks on
        // the right.
        std::memcpy(out, b.constData(), size_t(std::min<qsizetype>(b.size(), len)));
        return true;
    }
    case 'N':
    case 'F': {
        std::memset(out, ' ', size_t(len));
        if (blank)
            return true;
        bool ok = false;
        const double x = v.toDouble(&ok);
        if (!ok || !std::isfinite(x)) {
            *problem = QStringLiteral("\"%1\" is not a number").arg(v.toString());
            return false;
        }
        // Right-aligned with f.decimals digits after the point. Example: 12.5 in N(8,2) becomes "
        // 12.50". Text wider than the field is refused.
        QByteArray s = QByteArray::number(x, 'f', f.decimals);
        if (s.size() > len) {
            *problem = QStringLiteral("%1 does not fit in %2 characters").arg(QString::fromLatin1(s)).arg(len);
            return false;
        }
        std::memcpy(out + (len - s.size()), s.constData(), size_t(s.size()));
        return true;
    }
    case 'I': {
        const double x = blank ? 0 : v.toDouble();
        // Range-checked before llround, so the 32-bit cast sees only values that fit.
        if (x < -2147483648.0 || x > 2147483647.0) {
            *problem = QStringLiteral("%1 does not fit an integer field").arg(x);
            return false;
        }
        put32(out, quint32(qint32(std::llround(x))));
        return true;
    }
    case 'B': {
        const double x = blank ? 0 : v.toDouble();
        std::memcpy(out, &x, 8);
        return true;
    }
    case 'Y': {
        // Scaled by 10000 and rounded. Example: 12.345 is stored as 123450.
        const qint64 x = blank ? 0 : qint64(std::llround(v.toDouble() * 10000.0));
        std::memcpy(out, &x, 8);
        return true;
    }
    case 'L':
        // A blank logical is a blank byte, which decodeLogical reads as -1.
        out[0] = blank ? ' ' : (v.toBool() ? 'T' : 'F');
        return true;
    case 'D': {
        std::memset(out, ' ', 8);
        if (blank)
            return true;
        // QDateTime values give their date part. Years 1 to 9999 keep the yyyyMMdd text at exactly
        // 8 bytes.
        const QDate date = v.typeId() == QMetaType::QDateTime ? v.toDateTime().date() : v.toDate();
        if (!date.isValid() || date.year() < 1 || date.year() > 9999) {
            *problem = QStringLiteral("\"%1\" is not a date").arg(v.toString());
            return false;
        }
        const QByteArray s = date.toString(QStringLiteral("yyyyMMdd")).toLatin1();
        std::memcpy(out, s.constData(), 8);
        return true;
    }
    case 'T': {
        std::memset(out, 0, 8);
        if (blank)
            return true;
        // A blank T is all zeros, which decodeDay and decodeDateTime read as blank because the
        // Julian day is not above 0.
        const QDateTime dt = v.typeId() == QMetaType::QDate ? QDateTime(v.toDate(), QTime(0, 0)) : v.toDateTime();
        if (!dt.isValid()) {
            *problem = QStringLiteral("\"%1\" is not a date-time").arg(v.toString());
            return false;
        }
        put32(out, quint32(qint32(dt.date().toJulianDay())));
        put32(out + 4, quint32(dt.time().msecsSinceStartOfDay()));
        return true;
    }
    // Memo types never reach here: appendRecord and setValue handle them first.
    default:
        *problem = QStringLiteral("field %1 cannot be set here").arg(f.name);
        return false;
    }
}

} // namespace

// Builds the whole record in memory, with missing values blank, and writes memo blocks as their
// fields come up. The record is then written at the slot after the last counted record. Memo
// blocks are written without sync, and the header count and memo next-free pointer wait for flush.
Error DbfTable::appendRecord(const QList<QVariant>& values)
{
    if (d->readOnly)
        return d->tableError(kErrorArgument, QStringLiteral("the table is open read-only"));
    if (d->recordCount >= 0x7FFFFFF0)
        return d->tableError(kErrorArgument, QStringLiteral("the table is full"));
    QByteArray rec(d->recordLength, ' ');
    for (const FieldDescriptor& f : d->allFields) {
        // System and '0' fields are zero-filled instead of left blank.
        if (f.type == '0' || (f.flags & kFlagSystem))
            std::memset(rec.data() + f.offset, 0, size_t(f.length));
    }
    for (size_t i = 0; i < d->fields.size(); ++i) {
        const FieldDescriptor& f = d->fields[i];
        const QVariant v = qsizetype(i) < values.size() ? values[qsizetype(i)] : QVariant();
        char* out = rec.data() + f.offset;
        if (f.isMemo()) {
            quint32 block = 0;
            QByteArray bytes;
            if (v.typeId() == QMetaType::QByteArray)
                bytes = v.toByteArray();
            else if (v.isValid() && !v.isNull())
                bytes = text::encode(v.toString(), d->codePage);
            if (!bytes.isEmpty()) {
                // The last argument is false, so these blocks are not synced one by one.
                const Error e = d->writeMemoBlock(bytes, f.memoType == MemoType::Image ? 0 : 1, &block, false);
                if (!e.ok())
                    return e;
            }
            if (f.length == 4) {
                put32(out, block);
            } else {
                std::memset(out, ' ', size_t(f.length));
                if (block) {
                    const QByteArray digits = QByteArray::number(block);
                    std::memcpy(out + (f.length - digits.size()), digits.constData(), size_t(digits.size()));
                }
            }
            continue;
        }
        QString problem;
        if (!encodeValue(f, v, d->codePage, out, &problem))
            return d->tableError(kErrorArgument, QStringLiteral("field %1: %2").arg(f.name, problem));
    }
    if (!writeAll(d->fd, rec.constData(), rec.size(), d->recordOffset(d->recordCount + 1)))
        return d->tableError(kErrorWrite, QStringLiteral("cannot append a record"));
    d->records.append(rec);
    ++d->recordCount;
    // The count on disk still holds the old value until flush or the destructor runs writeHeader.
    d->headerDirty = true;
    if (d->current == 0)
        d->current = 1;
    return {};
}

Error DbfTable::setValue(int recno, int field, const QVariant& value)
{
    if (d->readOnly)
        return d->tableError(kErrorArgument, QStringLiteral("the table is open read-only"));
    if (!isValidRecord(recno) || field < 0 || field >= fieldCount())
        return d->tableError(kErrorArgument, QStringLiteral("no record %1 field %2").arg(recno).arg(field));
    const FieldDescriptor& f = d->fields[size_t(field)];
    // Memo values go through writeMemo: a byte array is stored as is, and anything else as text in
    // the table's code page.
    if (f.isMemo())
        return writeMemo(recno, field,
            value.typeId() == QMetaType::QByteArray ? value.toByteArray()
                                                    : text::encode(value.toString(), d->codePage));
    QByteArray bytes(f.length, ' ');
    QString problem;
    if (!encodeValue(f, value, d->codePage, bytes.data(), &problem))
        return d->tableError(kErrorArgument, QStringLiteral("field %1: %2").arg(f.name, problem));
    // Unlike writeMemo, this write is not followed by fdatasync.
    if (!writeAll(d->fd, bytes.constData(), f.length, d->recordOffset(recno) + f.offset))
        return d->tableError(kErrorWrite, QStringLiteral("cannot write record %1").arg(recno));
    std::memcpy(d->recMut(recno) + f.offset, bytes.constData(), size_t(f.length));
    return {};
}

Error DbfTable::deleteRecord(int recno, bool deleted)
{
    if (d->readOnly)
        return d->tableError(kErrorArgument, QStringLiteral("the table is open read-only"));
    if (!isValidRecord(recno))
        return d->tableError(kErrorArgument, QStringLiteral("no record %1").arg(recno));
    // Only the flag byte at the start of the record is written; the data is kept, so the record
    // can be recalled.
    const char flag = deleted ? '*' : ' ';
    if (!writeAll(d->fd, &flag, 1, d->recordOffset(recno)))
        return d->tableError(kErrorWrite, QStringLiteral("cannot write record %1").arg(recno));
    d->recMut(recno)[0] = flag;
    return {};
}

// Writes the header with the new count, the kept records and the end mark through QSaveFile, which
// replaces the table by a rename only on commit. setDirectWriteFallback(false) refuses to fall
// back to writing in place. Memo blocks of removed records stay in the memo file.
Error DbfTable::pack()
{
    if (d->readOnly)
        return d->tableError(kErrorArgument, QStringLiteral("the table is open read-only"));
    QByteArray kept;
    kept.reserve(d->records.size());
    int count = 0;
    for (int r = 1; r <= d->recordCount; ++r) {
        if (d->rec(r)[0] == '*')
            continue;
        kept.append(d->rec(r), d->recordLength);
        ++count;
    }
    QByteArray header = d->header;
    // Only the count changes in the copied header; the write date keeps its old value.
    put32(header.data() + 4, quint32(count));
    QSaveFile out(d->path);
    out.setDirectWriteFallback(false);
    if (!out.open(QIODevice::WriteOnly) || out.write(header) != header.size() || out.write(kept) != kept.size()
        || !out.putChar('\x1A') || !out.flush() || ::fsync(out.handle()) != 0 || !out.commit())
        return d->tableError(kErrorWrite, QStringLiteral("cannot write the packed table"));
    // The renamed file is a new inode: lock it before giving up the old one.
    Error err;
    // The new inode gets its exclusive lock before the old descriptor, and with it the old lock,
    // is closed.
    const int fd = openLocked(d->path, false, &err);
    if (fd < 0)
        return d->tableError(kErrorWrite, QStringLiteral("cannot reopen the packed table: %1").arg(err.message));
    ::close(d->fd);
    d->fd = fd;
    d->header = header;
    d->records = kept;
    d->recordCount = count;
    d->headerDirty = false;
    // Record numbers shift after a pack. The position is only clamped into range, and 0 remains
    // only when no records are left.
    if (d->current > count)
        d->current = count;
    if (d->current == 0 && count > 0)
        d->current = 1;
    return {};
}

// Writes a pending record count, sets the memo header's next-free pointer to the end of the memo
// file, then syncs the table data. Read-only handles do nothing.
Error DbfTable::flush()
{
    if (d->readOnly)
        return {};
    if (d->headerDirty) {
        const Error e = d->writeHeader();
        if (!e.ok())
            return e;
    }
    if (d->memoFd >= 0) {
        // Derived from the actual file size, which covers blocks appended without sync by
        // appendRecord.
        const qint64 end = fileSize(d->memoFd);
        char next[4];
        put32be(next, quint32((end + d->memoBlockSize - 1) / d->memoBlockSize));
        if (!writeAll(d->memoFd, next, 4, 0) || ::fdatasync(d->memoFd) != 0)
            return d->tableError(
                kErrorWrite, QStringLiteral("cannot update the memo header: %1").arg(systemReason(errno)));
    }
    if (::fdatasync(d->fd) != 0)
        return d->tableError(kErrorWrite, QStringLiteral("cannot flush the table"));
    return {};
}

} // namespace tw::dbf
