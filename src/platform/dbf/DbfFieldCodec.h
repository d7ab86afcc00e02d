#pragma once

#include "platform/dbf/DbfTable.h"

#include <cstdint>
#include <cstring>

// Decoding of single field values straight from raw record bytes, shared by the table and the
// expression evaluator so both read a field the same way.
namespace tw::dbf::codec {

constexpr int kBlankDay = -2147483647;
constexpr int kJulianDayOfDayZero = 2415019; // 30 December 1899

inline quint32 le32(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) | (quint32(u[1]) << 8) | (quint32(u[2]) << 16) | (quint32(u[3]) << 24);
}

// Parses an ASCII number as N and F fields store it ("  -12.50", "1.5E+3"); false for blanks,
// overflow stars or other text.
bool parseAsciiNumber(const char* p, int len, double* out);

// Numeric value of an N F I B Y field (or a logical as 0/1); false when blank or bad.
bool decodeNumber(const FieldDescriptor& f, const char* field, double* out);

// Day number of a D field (or the date part of a T field); kBlankDay for a blank date.
int decodeDay(const FieldDescriptor& f, const char* field);

// Days since day zero with the time of day as a fraction, for T and D fields; false when blank.
bool decodeDateTime(const FieldDescriptor& f, const char* field, double* out);

// Logical field: 1 true, 0 false, -1 blank.
int decodeLogical(const char* field);

// Memo block number of a memo field: 0 for no memo; -1 when the pointer is not a number.
qint64 decodeMemoBlock(const FieldDescriptor& f, const char* field);

// Length of a character field without trailing blanks (and NULs).
inline int trimmedLength(const char* p, int len)
{
    while (len > 0 && (p[len - 1] == ' ' || p[len - 1] == '\0'))
        --len;
    return len;
}

} // namespace tw::dbf::codec
