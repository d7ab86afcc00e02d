#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// Per-field compression of the supplementary store's BLOB columns.
//
// A stored value is either empty, or a framed value:
//
//   bytes 0..2  "TWZ"
//   byte  3     method: 0 = raw bytes follow, 1 = zlib stream (RFC 1950) follows
//   bytes 4..7  length of the original bytes, unsigned 32-bit big-endian
//   bytes 8..   payload
//
// Anything else (no "TWZ" + method 0/1 prefix) is a raw value written by another tool and is
// read as it is. compressField falls back to method 0 when zlib would not make the value smaller.
//
//   compressField("")              -> ""
//   compressField("abc", 9)        -> "TWZ\x00\x00\x00\x00\x03abc"
//   compressField(1 MB of zeros,9) -> "TWZ\x01\x00\x10\x00\x00" + ~1 KB of zlib data
//   expandField("hello")           -> "hello"   (unframed raw value)
namespace tw::supstore {

inline constexpr char kFieldMagic[] = "TWZ";
inline constexpr int kFieldHeaderSize = 8;
// Largest original length accepted when reading a framed value.
inline constexpr qint64 kMaxFieldBytes = qint64(1) << 30;

// level 0..9 (the column's creation parameter: 9 for MM, 2 for OUTPUT).
QByteArray compressField(QByteArrayView raw, int level);

// Returns the original bytes. A framed value whose length is beyond kMaxFieldBytes or beyond
// what its payload can expand to, or whose zlib data is damaged, gives ok = false and a message.
struct ExpandResult {
    bool ok = false;
    QByteArray data;
    QString error;
};
ExpandResult expandField(QByteArrayView stored);

bool isFramedField(QByteArrayView stored);

} // namespace tw::supstore
