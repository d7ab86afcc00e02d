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

// True when bytes are well-formed UTF-8.
bool isValidUtf8(QByteArrayView bytes);

// A plain-text file of unknown encoding: a byte order mark (UTF-8, UTF-16, UTF-32) decides, else
// well-formed UTF-8, else UTF-16 without a mark when every other byte of a mostly Latin text is
// zero, else cp1252. The mark is not part of the text. *encoding (when given) names what was
// used: "UTF-8", "UTF-8 with a byte order mark", "UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE"
// or "Windows-1252".
//   decodeTextFile("caf\xC3\xA9")        -> u"café", "UTF-8"
//   decodeTextFile("caf\xE9")             -> u"café", "Windows-1252"
//   decodeTextFile("\xFF\xFEh\0i\0")    -> u"hi", "UTF-16LE"
QString decodeTextFile(QByteArrayView bytes, QString* encoding = nullptr);

// The code-page byte of a DBF header (offset 29) and back.
int codePageFromDbfByte(quint8 mark);
quint8 dbfByteFromCodePage(int codePage);

} // namespace tw::text
