/*
 * Wraps BLOB values in a small header that names the storage method and the original length, and
 * unwraps them again. compressField tries zlib and keeps it only when it shrinks the value;
 * otherwise it stores the bytes raw. expandField checks the header against the payload before it
 * trusts the declared length, and passes unframed values through unchanged.
 */
#include "platform/supstore/FieldCompression.h"

#include <zlib.h>

#include <algorithm>

namespace tw::supstore {

namespace {

constexpr char kMethodRaw = 0;
constexpr char kMethodZlib = 1;
// zlib cannot expand data by more than about 1032:1; a longer claimed length is a lie.
constexpr qint64 kMaxZlibRatio = 1040;

QByteArray frame(char method, quint32 length, QByteArrayView payload)
{
    // The length goes big-endian into bytes 4 to 7, so a length of 3 is written as 00 00 00 03.
    QByteArray out;
    out.reserve(kFieldHeaderSize + payload.size());
    out.append(kFieldMagic, 3);
    out.append(method);
    out.append(char((length >> 24) & 0xFF));
    out.append(char((length >> 16) & 0xFF));
    out.append(char((length >> 8) & 0xFF));
    out.append(char(length & 0xFF));
    out.append(payload.data(), payload.size());
    return out;
}

} // namespace

bool isFramedField(QByteArrayView stored)
{
    // A value from another tool is read as framed if it is at least 8 bytes long and starts with
    // TWZ plus a 0 or 1 byte.
    return stored.size() >= kFieldHeaderSize && stored.first(3) == QByteArrayView(kFieldMagic, 3)
        && (stored[3] == kMethodRaw || stored[3] == kMethodZlib);
}

QByteArray compressField(QByteArrayView raw, int level)
{
    // An empty value stays empty and unframed, and expandField reads it back as empty.
    if (raw.isEmpty())
        return {};
    const quint32 length = quint32(std::min<qint64>(raw.size(), 0xFFFFFFFFLL));
    level = std::clamp(level, 0, 9);
    // Level 0 and values over kMaxFieldBytes are stored raw. compress2 updates bound to the
    // compressed size, and the zlib form is kept only if it is strictly smaller, so "abc" is
    // stored raw.
    if (level > 0 && raw.size() <= kMaxFieldBytes) {
        uLongf bound = compressBound(uLong(raw.size()));
        QByteArray packed(qsizetype(bound), Qt::Uninitialized);
        if (compress2(reinterpret_cast<Bytef*>(packed.data()), &bound, reinterpret_cast<const Bytef*>(raw.data()),
                uLong(raw.size()), level)
                == Z_OK
            && qint64(bound) < raw.size()) {
            packed.resize(qsizetype(bound));
            return frame(kMethodZlib, length, packed);
        }
    }
    return frame(kMethodRaw, length, raw);
}

ExpandResult expandField(QByteArrayView stored)
{
    ExpandResult r;
    if (!isFramedField(stored)) {
        r.ok = true;
        r.data = stored.toByteArray();
        return r;
    }
    const auto byte = [&](int i) { return quint32(quint8(stored[i])); };
    const qint64 length = qint64(byte(4) << 24 | byte(5) << 16 | byte(6) << 8 | byte(7));
    const QByteArrayView payload = stored.sliced(kFieldHeaderSize);
    if (stored[3] == kMethodRaw) {
        // For raw storage the header is only a check: the payload must hold exactly the declared
        // number of bytes.
        if (payload.size() != length) {
            r.error = QStringLiteral("A stored value is damaged: it declares %1 bytes but holds %2.")
                          .arg(length)
                          .arg(payload.size());
            return r;
        }
        r.ok = true;
        r.data = payload.toByteArray();
        return r;
    }
    // The declared length is checked before anything is allocated: a 10-byte payload may claim at
    // most (10 + 16) × 1040 = 27040 bytes.
    if (length > kMaxFieldBytes || length > (payload.size() + 16) * kMaxZlibRatio) {
        r.error = QStringLiteral("A stored value is damaged: its declared length %1 is not plausible.").arg(length);
        return r;
    }
    QByteArray out(qsizetype(length), Qt::Uninitialized);
    uLongf outLen = uLongf(length);
    uLong inLen = uLong(payload.size());
    const int rc = uncompress2(
        reinterpret_cast<Bytef*>(out.data()), &outLen, reinterpret_cast<const Bytef*>(payload.data()), &inLen);
    // The stream must fill exactly the declared length; a shorter result, or one that would
    // overrun the buffer, counts as damage.
    if (rc != Z_OK || qint64(outLen) != length) {
        r.error = QStringLiteral("A stored value is damaged: its compressed data cannot be read.");
        return r;
    }
    r.ok = true;
    r.data = std::move(out);
    return r;
}

} // namespace tw::supstore
