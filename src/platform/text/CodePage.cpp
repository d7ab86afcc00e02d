/*
 * Converts text between Unicode and single-byte code pages through 256-entry tables, each built on
 * first use by running a Qt decoder over every byte and then cached for the whole process behind
 * one mutex. Encoding uses a reverse hash built from the same table, cached beside it. DBF header
 * marks map to code page numbers and back. A text file of unknown encoding is decided by its byte
 * order mark, then UTF-8 validity, then its pattern of zero bytes, with cp1252 as the last resort.
 */
#include "platform/text/CodePage.h"

#include <QHash>
#include <QMutex>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

namespace tw::text {

namespace {

// Gives the decoder name for each supported code page. Any other number gets nullptr, so it has no
// table, and decode and encode fall back to kDefaultCodePage.
const char* icuName(int codePage)
{
    switch (codePage) {
    case 437:
        return "IBM437";
    case 850:
        return "IBM850";
    case 852:
        return "IBM852";
    case 866:
        return "IBM866";
    case 874:
        return "windows-874";
    case 1250:
        return "windows-1250";
    case 1251:
        return "windows-1251";
    case 1252:
        return "windows-1252";
    case 1253:
        return "windows-1253";
    case 1254:
        return "windows-1254";
    case 1255:
        return "windows-1255";
    case 1256:
        return "windows-1256";
    case 1257:
        return "windows-1257";
    case 1258:
        return "windows-1258";
    case 10000:
        return "macintosh";
    case 28591:
        return "ISO-8859-1";
    default:
        return nullptr;
    }
}

// Decodes each byte on its own. A byte that does not yield exactly one UTF-16 unit maps to itself
// below 0x80 and to U+FFFD above. For example, 0xE9 in cp1252 yields "é".
std::unique_ptr<std::array<char16_t, 256>> buildTable(int codePage)
{
    const char* name = icuName(codePage);
    if (!name)
        return nullptr;
    QStringDecoder dec(name);
    if (!dec.isValid())
        return nullptr;
    auto table = std::make_unique<std::array<char16_t, 256>>();
    for (int b = 0; b < 256; ++b) {
        const char c = char(b);
        QString s = dec.decode(QByteArrayView(&c, 1));
        // The reset keeps a byte that starts a multi-byte sequence from affecting how the next
        // byte decodes.
        dec.resetState();
        (*table)[b] = s.size() == 1 ? s.at(0).unicode() : char16_t(b < 0x80 ? b : 0xFFFD);
    }
    // cp1252 leaves five bytes undefined; keep them as the C1 controls so bytes round-trip.
    if (codePage == 1252) {
        for (int b : { 0x81, 0x8D, 0x8F, 0x90, 0x9D })
            (*table)[b] = char16_t(b);
    }
    return table;
}

// Entries are only ever added, never replaced or removed, so a pointer taken from byPage stays
// valid for the life of the process.
struct Tables {
    QMutex mutex;
    QHash<int, std::shared_ptr<std::array<char16_t, 256>>> byPage;
    QHash<int, std::shared_ptr<QHash<char16_t, char>>> reverse;
};

Tables& tables()
{
    static Tables t;
    return t;
}

} // namespace

const std::array<char16_t, 256>* singleByteTable(int codePage)
{
    Tables& t = tables();
    QMutexLocker lock(&t.mutex);
    auto it = t.byPage.find(codePage);
    if (it != t.byPage.end())
        return it->get();
    // A null result is cached too, so an unknown code page is not rebuilt on each call.
    std::shared_ptr<std::array<char16_t, 256>> table(buildTable(codePage).release());
    t.byPage.insert(codePage, table);
    return table.get();
}

bool isKnownCodePage(int codePage)
{
    return singleByteTable(codePage) != nullptr;
}

// Produces one UTF-16 unit per input byte, so the output length always equals the byte count.
QString decode(QByteArrayView bytes, int codePage)
{
    const std::array<char16_t, 256>* table = singleByteTable(codePage);
    if (!table)
        table = singleByteTable(kDefaultCodePage);
    QString out(bytes.size(), Qt::Uninitialized);
    decodeInto(bytes, *table, reinterpret_cast<char16_t*>(out.data()));
    return out;
}

void decodeInto(QByteArrayView bytes, const std::array<char16_t, 256>& table, char16_t* out)
{
    const auto* src = reinterpret_cast<const unsigned char*>(bytes.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = table[src[i]];
}

// Each UTF-16 unit becomes exactly one byte. A unit the table lacks becomes '?', and a surrogate
// pair becomes two of them.
QByteArray encode(QStringView text, int codePage, bool* lossless)
{
    if (!singleByteTable(codePage))
        codePage = kDefaultCodePage;
    std::shared_ptr<QHash<char16_t, char>> rev;
    {
        Tables& t = tables();
        // The table is fetched before the lock is taken because singleByteTable locks the same
        // non-recursive mutex itself, and calling it under the lock would deadlock.
        const std::array<char16_t, 256>* table = singleByteTable(codePage);
        QMutexLocker lock(&t.mutex);
        auto it = t.reverse.find(codePage);
        if (it == t.reverse.end()) {
            auto map = std::make_shared<QHash<char16_t, char>>();
            // Bytes are inserted from 255 down to 0, so when several bytes decode to the same
            // character, the lowest byte wins. This happens, for example, when several undefined
            // bytes all decode to U+FFFD.
            for (int b = 255; b >= 0; --b)
                map->insert((*table)[b], char(b));
            it = t.reverse.insert(codePage, map);
        }
        rev = *it;
    }
    QByteArray out;
    out.resize(text.size());
    bool ok = true;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // ASCII is written unchanged without a lookup.
        if (c < 0x80) {
            out[i] = char(c);
            continue;
        }
        auto it = rev->constFind(c);
        if (it == rev->constEnd()) {
            out[i] = '?';
            ok = false;
        } else {
            out[i] = *it;
        }
    }
    if (lossless)
        *lossless = ok;
    return out;
}

// Any mark not listed, including 0x00, reads as kDefaultCodePage.
int codePageFromDbfByte(quint8 mark)
{
    switch (mark) {
    case 0x01:
        return 437;
    case 0x02:
        return 850;
    case 0x03:
        return 1252;
    case 0x04:
        return 10000;
    case 0x64:
        return 852;
    case 0x65:
        return 866;
    case 0x7C:
        return 874;
    case 0x7D:
        return 1255;
    case 0x7E:
        return 1256;
    case 0xC8:
        return 1250;
    case 0xC9:
        return 1251;
    case 0xCA:
        return 1254;
    case 0xCB:
        return 1253;
    case 0xCC:
        return 1257;
    default:
        return kDefaultCodePage;
    }
}

// Code page 1252 and every unlisted page, such as 28591, are written as 0x03, which
// codePageFromDbfByte reads back as 1252.
quint8 dbfByteFromCodePage(int codePage)
{
    switch (codePage) {
    case 437:
        return 0x01;
    case 850:
        return 0x02;
    case 10000:
        return 0x04;
    case 852:
        return 0x64;
    case 866:
        return 0x65;
    case 874:
        return 0x7C;
    case 1255:
        return 0x7D;
    case 1256:
        return 0x7E;
    case 1250:
        return 0xC8;
    case 1251:
        return 0xC9;
    case 1254:
        return 0xCA;
    case 1253:
        return 0xCB;
    case 1257:
        return 0xCC;
    default:
        return 0x03;
    }
}

bool isValidUtf8(QByteArrayView bytes)
{
    // The Stateless flag makes a sequence cut off at the end count as an error, instead of being
    // held back for more input.
    QStringDecoder dec(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = dec.decode(bytes);
    return !dec.hasError();
}

namespace {

// UTF-16 without a mark: an even number of bytes, most of one parity zero and few of the other.
std::optional<QStringDecoder::Encoding> unmarkedUtf16(QByteArrayView bytes)
{
    // Fewer than 4 bytes or an odd count cannot be judged as UTF-16. Only the first 65536 bytes
    // are sampled.
    if (bytes.size() < 4 || bytes.size() % 2 != 0)
        return std::nullopt;
    const qsizetype sample = std::min<qsizetype>(bytes.size(), 1 << 16);
    qsizetype zeroEven = 0, zeroOdd = 0;
    for (qsizetype i = 0; i + 1 < sample; i += 2) {
        zeroEven += bytes[i] == 0;
        zeroOdd += bytes[i + 1] == 0;
    }
    const qsizetype pairs = sample / 2;
    // This is little-endian when at least 70% of odd-offset bytes are zero and under 10% of
    // even-offset ones are. For "h\0i\0", zeroOdd is 2, zeroEven is 0 and pairs is 2, so 20 >= 14
    // and 0 < 2 selects Utf16LE.
    if (zeroOdd * 10 >= pairs * 7 && zeroEven * 10 < pairs)
        return QStringDecoder::Utf16LE;
    if (zeroEven * 10 >= pairs * 7 && zeroOdd * 10 < pairs)
        return QStringDecoder::Utf16BE;
    return std::nullopt;
}

QString decodeWith(QByteArrayView bytes, QStringDecoder::Encoding e)
{
    QStringDecoder dec(e, QStringDecoder::Flag::Stateless);
    return dec.decode(bytes);
}

} // namespace

QString decodeTextFile(QByteArrayView bytes, QString* encoding)
{
    struct Mark {
        const char* bytes;
        qsizetype size;
        QStringDecoder::Encoding encoding;
        const char* name;
    };
    // UTF-32LE before UTF-16LE: its mark begins with the other's.
    static const Mark marks[] = {
        { "\xEF\xBB\xBF", 3, QStringDecoder::Utf8, "UTF-8 with a byte order mark" },
        { "\xFF\xFE\0\0", 4, QStringDecoder::Utf32LE, "UTF-32LE" },
        { "\0\0\xFE\xFF", 4, QStringDecoder::Utf32BE, "UTF-32BE" },
        { "\xFF\xFE", 2, QStringDecoder::Utf16LE, "UTF-16LE" },
        { "\xFE\xFF", 2, QStringDecoder::Utf16BE, "UTF-16BE" },
    };
    auto named = [&](const char* name) {
        if (encoding)
            *encoding = QString::fromLatin1(name);
    };
    for (const Mark& m : marks) {
        // The mark is sliced off before decoding, so it never appears in the text.
        if (bytes.size() >= m.size && std::memcmp(bytes.data(), m.bytes, size_t(m.size)) == 0) {
            named(m.name);
            return decodeWith(bytes.sliced(m.size), m.encoding);
        }
    }
    if (isValidUtf8(bytes)) {
        named("UTF-8");
        return QString::fromUtf8(bytes);
    }
    // This is reached only for bytes that are not well-formed UTF-8.
    if (const std::optional<QStringDecoder::Encoding> e = unmarkedUtf16(bytes)) {
        named(*e == QStringDecoder::Utf16LE ? "UTF-16LE" : "UTF-16BE");
        return decodeWith(bytes, *e);
    }
    // cp1252 always has a decoder table entry for every byte, so this last step never fails.
    named("Windows-1252");
    return decode(bytes, 1252);
}

} // namespace tw::text
