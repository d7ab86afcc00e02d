/*
 * Turns the raw bytes of one field inside a record into a number, a day count, a date-time value,
 * a logical or a memo block number, choosing the decoding from the descriptor's type letter and
 * length. decodeNumber hands text-stored numbers to parseAsciiNumber and reads the binary types
 * little-endian. decodeDateTime reads both halves of a T field itself and otherwise reuses
 * decodeDay. No state is kept between calls; each function reads only the bytes it is given, so
 * the caller must pass at least f.length bytes.
 */
#include "platform/dbf/DbfFieldCodec.h"

#include <QDate>

#include <cmath>
#include <cstdlib>

namespace tw::dbf::codec {

// Trims blanks and NULs from both ends, tries a digit-by-digit parse, and falls back to strtod
// only when that parse stops before the end.
bool parseAsciiNumber(const char* p, int len, double* out)
{
    int i = 0;
    while (i < len && (p[i] == ' ' || p[i] == '\0'))
        ++i;
    int end = len;
    while (end > i && (p[end - 1] == ' ' || p[end - 1] == '\0'))
        --end;
    // An all-blank field is a blank value, not zero.
    if (i == end)
        return false;
    // Kept before the sign is skipped, so the slow path hands the sign to strtod as well.
    const int numStart = i;
    bool neg = false;
    if (p[i] == '-' || p[i] == '+') {
        neg = p[i] == '-';
        ++i;
    }
    // Fast path: digits with an optional fraction, as numeric fields nearly always hold.
    std::int64_t mant = 0;
    int digits = 0;
    int fracDigits = 0;
    bool seenDot = false;
    int j = i;
    for (; j < end; ++j) {
        const char c = p[j];
        if (c >= '0' && c <= '9') {
            // Eighteen digits stay below 2^63, so mant cannot overflow; a nineteenth digit sends
            // the text to the slow path.
            if (digits < 18) {
                mant = mant * 10 + (c - '0');
                ++digits;
                if (seenDot)
                    ++fracDigits;
            } else {
                break; // too many digits for the fast path
            }
        } else if ((c == '.' || c == ',') && !seenDot) {
            seenDot = true;
        } else {
            break;
        }
    }
    // Reaching end means every character was consumed. Example: "  -12.50" trims to "-12.50",
    // gives mant 1250 and fracDigits 2, so 1250 / 1e2 = 12.5, negated to -12.5.
    if (j == end) {
        // A lone sign or a lone dot has no digits and is not a number.
        if (digits == 0)
            return false;
        static const double kPow10[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14,
            1e15, 1e16, 1e17, 1e18 };
        double v = double(mant) / kPow10[fracDigits];
        *out = neg ? -v : v;
        return true;
    }
    // Slow path: exponents and long numbers.
    char buf[64];
    const int start = numStart;
    const int n = end - start;
    // The text and its terminator must fit buf; longer text is rejected, not cut.
    if (n <= 0 || n >= int(sizeof buf))
        return false;
    for (int k = 0; k < n; ++k) {
        const char c = p[start + k];
        // Only digits, dots, signs and exponent letters pass, so overflow stars, commas and other
        // text fail here.
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
            return false;
        buf[k] = c;
    }
    buf[n] = '\0';
    char* stop = nullptr;
    const double v = std::strtod(buf, &stop);
    // The whole text must be consumed, and infinities from huge exponents are refused.
    if (stop != buf + n || !std::isfinite(v))
        return false;
    *out = v;
    return true;
}

bool decodeNumber(const FieldDescriptor& f, const char* field, double* out)
{
    switch (f.type) {
    case 'N':
    case 'F':
        return parseAsciiNumber(field, f.length, out);
    // The binary types are decoded only at their fixed lengths; any other length counts as bad.
    case 'I':
        if (f.length != 4)
            return false;
        *out = double(qint32(le32(field)));
        return true;
    case 'B': {
        if (f.length != 8)
            return false;
        double v;
        std::memcpy(&v, field, 8);
        if (!std::isfinite(v))
            return false;
        *out = v;
        return true;
    }
    // Currency is a 64-bit integer scaled by 10000, so a stored 125000 reads as 12.5.
    case 'Y': {
        if (f.length != 8)
            return false;
        qint64 v;
        std::memcpy(&v, field, 8);
        *out = double(v) / 10000.0;
        return true;
    }
    case 'L': {
        // A blank logical sets 0 but returns false.
        const int b = decodeLogical(field);
        *out = b > 0 ? 1.0 : 0.0;
        return b >= 0;
    }
    default:
        return false;
    }
}

int decodeDay(const FieldDescriptor& f, const char* field)
{
    // D fields hold eight ASCII digits: four for the year, then two each for month and day. Any
    // non-digit, such as a blank, gives kBlankDay.
    if (f.type == 'D') {
        if (f.length != 8)
            return kBlankDay;
        int v[3] = { 0, 0, 0 };
        static const int widths[3] = { 4, 2, 2 };
        int pos = 0;
        for (int part = 0; part < 3; ++part) {
            for (int k = 0; k < widths[part]; ++k, ++pos) {
                const char c = field[pos];
                if (c < '0' || c > '9')
                    return kBlankDay;
                v[part] = v[part] * 10 + (c - '0');
            }
        }
        // QDate rejects impossible dates such as month 13 or day 0, and these are treated as blank
        // too.
        const QDate d(v[0], v[1], v[2]);
        if (!d.isValid())
            return kBlankDay;
        return int(d.toJulianDay() - kJulianDayOfDayZero);
    }
    // T fields begin with a little-endian Julian day; zero or a negative value marks a blank.
    if (f.type == 'T' && f.length == 8) {
        const qint32 jd = qint32(le32(field));
        if (jd <= 0)
            return kBlankDay;
        return jd - kJulianDayOfDayZero;
    }
    return kBlankDay;
}

bool decodeDateTime(const FieldDescriptor& f, const char* field, double* out)
{
    if (f.type == 'T' && f.length == 8) {
        const qint32 jd = qint32(le32(field));
        if (jd <= 0)
            return false;
        // The second word holds milliseconds since midnight. Taking it modulo one day keeps the
        // fraction below 1. Example: 43200000 ms adds 0.5.
        const quint32 ms = le32(field + 4);
        *out = double(jd - kJulianDayOfDayZero) + double(ms % 86400000u) / 86400000.0;
        return true;
    }
    const int day = decodeDay(f, field);
    if (day == kBlankDay)
        return false;
    *out = day;
    return true;
}

int decodeLogical(const char* field)
{
    // Only the first byte is read; upper or lower case is accepted.
    switch (field[0]) {
    case 'T':
    case 't':
    case 'Y':
    case 'y':
        return 1;
    case 'F':
    case 'f':
    case 'N':
    case 'n':
        return 0;
    default:
        return -1;
    }
}

qint64 decodeMemoBlock(const FieldDescriptor& f, const char* field)
{
    // Four-byte pointers are binary little-endian. Longer ones, ten bytes in practice, are ASCII
    // digits padded with blanks or NULs.
    if (f.length == 4)
        return qint64(le32(field));
    qint64 v = 0;
    bool any = false;
    for (int i = 0; i < f.length; ++i) {
        const char c = field[i];
        if (c == ' ' || c == '\0')
            continue;
        // The bound keeps v * 10 well inside qint64; any non-digit character gives -1.
        if (c < '0' || c > '9' || v > (qint64(1) << 40))
            return -1;
        v = v * 10 + (c - '0');
        any = true;
    }
    // A pointer made only of blanks means no memo.
    return any ? v : 0;
}

} // namespace tw::dbf::codec
