#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>

// Code pages of stored text (tables, RTF, settings files).
//
//   decode("caf\xE9", 1252)        -> u"café"
//   encode(u"café", 1252)          -> "caf\xE9"
//   codePageFromDbfByte(0x03)      -> 1252
//   codePageFromDbfByte(0x00)      -> 1252 (unmarked tables are read as cp1252)
namespace tw::text {

constexpr int kDefaultCodePage = 1252;

// Single-byte code pages have a 256-entry table; returns nullptr for code pages
// that are not single-byte or not known.
const std::array<char16_t, 256>* singleByteTable(int codePage);

bool isKnownCodePage(int codePage);

// Decodes bytes in a code page (unknown code pages decode as cp1252).
QString decode(QByteArrayView bytes, int codePage = kDefaultCodePage);
// Decodes bytes through a code page's table into `out`, which has room for bytes.size() units.
void decodeInto(QByteArrayView bytes, const std::array<char16_t, 256>& table, char16_t* out);

// Encodes text; characters the code page lacks become '?', and *lossless is set false.
QByteArray encode(QStringView text, int codePage = kDefaultCodePage, bool* lossless = nullptr);

// The code-page byte of a DBF header (offset 29) and back.
int codePageFromDbfByte(quint8 mark);
quint8 dbfByteFromCodePage(int codePage);

} // namespace tw::text
