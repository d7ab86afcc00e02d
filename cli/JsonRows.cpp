#include "JsonRows.h"

#include "platform/text/CpuFeatures.h"

#include <QFileDevice>
#include <QIODevice>
#include <QJsonDocument>

#include <algorithm>
#include <charconv>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace twcli {

namespace {

char hexDigit(unsigned v)
{
    return char(v < 10 ? '0' + v : 'a' + v - 10);
}

// The members of an object written compact, without the braces.
QByteArray membersBytes(const QJsonObject& o)
{
    const QByteArray text = QJsonDocument(o).toJson(QJsonDocument::Compact);
    return text.mid(1, text.size() - 2);
}

// Blocks of this size go to the device at once.
constexpr qsizetype kBlock = qsizetype(1) << 16;

// The most bytes a string literal of `units` UTF-16 units takes: every unit as \uXXXX.
qsizetype jsonStringRoom(qsizetype units)
{
    return units * 6 + 2;
}

#if defined(__SSE2__)
// All ones in each of eight units that is not printable ASCII, or is a quote or a backslash.
__m128i needsWork(__m128i v)
{
    const __m128i w = _mm_sub_epi16(v, _mm_set1_epi16(0x20));
    const __m128i printable
        = _mm_and_si128(_mm_cmpgt_epi16(w, _mm_set1_epi16(-1)), _mm_cmplt_epi16(w, _mm_set1_epi16(0x80 - 0x20)));
    const __m128i special
        = _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16('"')), _mm_cmpeq_epi16(v, _mm_set1_epi16('\\')));
    return _mm_or_si128(special, _mm_andnot_si128(printable, _mm_set1_epi16(-1)));
}
#endif

#if defined(__x86_64__)
// needsWork for sixteen units, on processors that have AVX2.
__attribute__((target("avx2"))) __m256i needsWorkAvx2(__m256i v)
{
    const __m256i none = _mm256_set1_epi16(-1);
    const __m256i w = _mm256_sub_epi16(v, _mm256_set1_epi16(0x20));
    const __m256i printable
        = _mm256_and_si256(_mm256_cmpgt_epi16(w, none), _mm256_cmpgt_epi16(_mm256_set1_epi16(0x80 - 0x20), w));
    const __m256i special = _mm256_or_si256(
        _mm256_cmpeq_epi16(v, _mm256_set1_epi16('"')), _mm256_cmpeq_epi16(v, _mm256_set1_epi16('\\')));
    return _mm256_or_si256(special, _mm256_andnot_si256(printable, none));
}

// Copies the printable ASCII units that need no escape from s to o as bytes, thirty-two at a
// time, while whole blocks of them follow; returns how many it copied.
__attribute__((target("avx2"))) qsizetype copyPlainAvx2(const char16_t* s, qsizetype n, char* o)
{
    qsizetype i = 0;
    for (; i + 32 <= n; i += 32) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s + i + 16));
        const __m256i work = _mm256_or_si256(needsWorkAvx2(a), needsWorkAvx2(b));
        if (!_mm256_testz_si256(work, work))
            break;
        // The pack works within each half; the permutation puts the four quarters in order.
        _mm256_storeu_si256(
            reinterpret_cast<__m256i*>(o + i), _mm256_permute4x64_epi64(_mm256_packus_epi16(a, b), 0xD8));
    }
    return i;
}

#endif

// Writes `text` as a JSON string literal at o, which has jsonStringRoom() bytes; returns the
// end of what was written.
char* writeJsonString(char* o, QStringView text)
{
    *o++ = '"';
    const char16_t* s = text.utf16();
    const char16_t* const end = s + text.size();
    while (s < end) {
#if defined(__x86_64__)
        if (tw::text::haveAvx2() && end - s >= 32) {
            const qsizetype copied = copyPlainAvx2(s, end - s, o);
            s += copied;
            o += copied;
        }
#endif
#if defined(__SSE2__)
        // Printable ASCII units that need no escape go out as bytes, sixteen or eight at once.
        while (end - s >= 16) {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 8));
            if (_mm_movemask_epi8(_mm_or_si128(needsWork(a), needsWork(b))) != 0)
                break;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_packus_epi16(a, b));
            o += 16;
            s += 16;
        }
        if (s == end)
            break;
        if (end - s >= 8) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
            if (_mm_movemask_epi8(needsWork(v)) == 0) {
                _mm_storel_epi64(reinterpret_cast<__m128i*>(o), _mm_packus_epi16(v, v));
                o += 8;
                s += 8;
                continue;
            }
        }
#endif
        const char16_t u = *s++;
        if (u < 0x80) {
            if (u >= 0x20 && u != u'"' && u != u'\\') {
                *o++ = char(u);
                continue;
            }
            *o++ = '\\';
            switch (u) {
            case u'"':
                *o++ = '"';
                break;
            case u'\\':
                *o++ = '\\';
                break;
            case 0x8:
                *o++ = 'b';
                break;
            case 0xC:
                *o++ = 'f';
                break;
            case 0xA:
                *o++ = 'n';
                break;
            case 0xD:
                *o++ = 'r';
                break;
            case 0x9:
                *o++ = 't';
                break;
            default: // other control characters
                *o++ = 'u';
                *o++ = '0';
                *o++ = '0';
                *o++ = hexDigit(u >> 4);
                *o++ = hexDigit(u & 0xF);
                break;
            }
        } else if (u < 0x800) {
            *o++ = char(0xC0 | (u >> 6));
            *o++ = char(0x80 | (u & 0x3F));
        } else if (u < 0xD800 || u > 0xDFFF) {
            *o++ = char(0xE0 | (u >> 12));
            *o++ = char(0x80 | ((u >> 6) & 0x3F));
            *o++ = char(0x80 | (u & 0x3F));
        } else if (u <= 0xDBFF && s < end && *s >= 0xDC00 && *s <= 0xDFFF) {
            // A surrogate pair goes out as its UTF-8 form.
            const char32_t c = 0x10000 + ((char32_t(u) - 0xD800) << 10) + (char32_t(*s++) - 0xDC00);
            *o++ = char(0xF0 | (c >> 18));
            *o++ = char(0x80 | ((c >> 12) & 0x3F));
            *o++ = char(0x80 | ((c >> 6) & 0x3F));
            *o++ = char(0x80 | (c & 0x3F));
        } else { // a lone surrogate
            const char e[6] = { '\\', 'u', hexDigit((u >> 12) & 0xF), hexDigit((u >> 8) & 0xF),
                hexDigit((u >> 4) & 0xF), hexDigit(u & 0xF) };
            for (char c : e)
                *o++ = c;
        }
    }
    *o++ = '"';
    return o;
}

} // namespace

void appendJsonString(QByteArray& out, QStringView text)
{
    // Room for the worst case, written through a pointer and cut to what was used: one pass,
    // no growing.
    const qsizetype at = out.size();
    out.resize(at + jsonStringRoom(text.size()));
    out.resize(writeJsonString(out.data() + at, text) - out.constData());
}

void writeUtf8(QTextStream& out, QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return;
    if (QIODevice* device = out.device()) {
        out.flush();
        if (device->write(bytes.data(), bytes.size()) != bytes.size())
            out.setStatus(QTextStream::WriteFailed);
        return;
    }
    out << QString::fromUtf8(bytes);
}

QString outputFailure(QTextStream& out)
{
    out.flush();
    auto* file = qobject_cast<QFileDevice*>(out.device());
    if (file && !file->flush())
        out.setStatus(QTextStream::WriteFailed);
    if (out.status() != QTextStream::WriteFailed)
        return QString();
    if (file && file->error() != QFileDevice::NoError)
        return file->errorString();
    return QStringLiteral("the output was refused");
}

char* JsonRow::room(qsizetype n)
{
    // The buffer's size is its room; m_size counts what is written.
    if (m_text.size() < m_size + n)
        m_text.resize(std::max(m_size + n, 2 * m_text.size()));
    return m_text.data() + m_size;
}

void JsonRow::separate(bool keyed, qsizetype more)
{
    char* o = room(2 + more);
    if (!m_open) {
        if (m_kept > 0) // after the rows kept so far
            *o++ = ',';
        m_rowStart = o - m_text.constData();
        *o++ = keyed ? '{' : '[';
        m_keys = keyed;
        m_open = true;
    } else {
        *o++ = ',';
    }
    m_size = o - m_text.constData();
}

void JsonRow::key(QStringView key, qsizetype more)
{
    separate(true, jsonStringRoom(key.size()) + 1 + more);
    char* o = writeJsonString(m_text.data() + m_size, key);
    *o++ = ':';
    m_size = o - m_text.constData();
}

JsonRow& JsonRow::add(QStringView key, QStringView value)
{
    this->key(key, jsonStringRoom(value.size()));
    m_size = writeJsonString(m_text.data() + m_size, value) - m_text.constData();
    return *this;
}

JsonRow& JsonRow::add(QStringView key, qint64 value)
{
    constexpr qsizetype kDigits = 24;
    this->key(key, kDigits);
    const auto r = std::to_chars(m_text.data() + m_size, m_text.data() + m_size + kDigits, value);
    m_size = r.ptr - m_text.constData();
    return *this;
}

JsonRow& JsonRow::add(QStringView key, const QJsonValue& value)
{
    // A lone value is written as the one element of an array, whose brackets are dropped.
    const QByteArray array = QJsonDocument(QJsonArray { value }).toJson(QJsonDocument::Compact);
    this->key(key, array.size());
    std::memcpy(m_text.data() + m_size, array.constData() + 1, size_t(array.size() - 2));
    m_size += array.size() - 2;
    return *this;
}

JsonRow& JsonRow::addNull(QStringView key)
{
    this->key(key, 4);
    std::memcpy(m_text.data() + m_size, "null", 4);
    m_size += 4;
    return *this;
}

JsonRow& JsonRow::append(QStringView value)
{
    separate(false, jsonStringRoom(value.size()));
    m_size = writeJsonString(m_text.data() + m_size, value) - m_text.constData();
    return *this;
}

void JsonRow::clear()
{
    m_size = m_kept = m_rowStart = 0;
    m_keys = m_open = false;
}

void JsonRow::close()
{
    if (!m_open)
        separate(false, 0);
    *room(1) = m_keys ? '}' : ']';
    ++m_size;
    m_open = false;
}

QByteArrayView JsonRow::text()
{
    close();
    const QByteArrayView row(m_text.constData() + m_rowStart, m_size - m_rowStart);
    m_size = m_kept; // what is added next starts a new row
    return row;
}

void JsonRow::endRow()
{
    close();
    m_kept = m_size;
}

void JsonRow::reserve(qsizetype bytes)
{
    room(bytes);
}

QByteArray JsonRow::takeRows()
{
    if (m_kept == 0) { // nothing to hand over: the buffer stays
        clear();
        return QByteArray();
    }
    QByteArray rows = std::move(m_text);
    rows.resize(m_kept);
    m_text = QByteArray();
    clear();
    return rows;
}

JsonRowWriter::JsonRowWriter(QTextStream& out, const QJsonObject& head)
    : m_out(out)
{
    m_pending.reserve(kBlock + kBlock / 4);
    m_pending.append('{');
    if (!head.isEmpty())
        m_pending.append(membersBytes(head)).append(',');
    m_pending.append("\"rows\":[");
}

JsonRowWriter::~JsonRowWriter()
{
    flush();
}

void JsonRowWriter::flush()
{
    writeUtf8(m_out, m_pending);
    m_pending.resize(0);
    // Each block is pushed out and checked, so that a full disk stops a long listing early.
    if (!outputFailed(m_out))
        (void)outputFailure(m_out);
}

void JsonRowWriter::addBytes(QByteArrayView json)
{
    if (!m_first)
        m_pending.append(',');
    m_first = false;
    if (json.size() >= kBlock) {
        flush();
        writeUtf8(m_out, json);
        return;
    }
    m_pending.append(json);
    if (m_pending.size() >= kBlock)
        flush();
}

void JsonRowWriter::addRows(QByteArrayView json)
{
    addBytes(json);
}

void JsonRowWriter::add(JsonRow& row)
{
    addBytes(row.text());
    row.clear();
}

void JsonRowWriter::add(const QJsonObject& row)
{
    addBytes(QJsonDocument(row).toJson(QJsonDocument::Compact));
}

void JsonRowWriter::add(const QJsonArray& row)
{
    addBytes(QJsonDocument(row).toJson(QJsonDocument::Compact));
}

void JsonRowWriter::finish(const QJsonObject& tail)
{
    m_pending.append(']');
    if (!tail.isEmpty())
        m_pending.append(',').append(membersBytes(tail));
    m_pending.append("}\n");
    flush();
}

} // namespace twcli
