#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// The scrambling of stored coder-colour values ("Color #n" in the COLORS section).
//
// Works on the cp1252 code c of each character at 1-based position p: codes 0 to 30
// are kept; otherwise t = c - 31 - key - p is brought into 0..223 and the result is
// t + 31, except that 254 stands for a TAB.
//
//   ScrambleText(u"Ann/x/y/255")  -> scrambled text of the same length
//   UnscrambleText(that)          -> u"Ann/x/y/255"
namespace tw::ini {

// The one key used wherever colour values are written and read.
constexpr int kColorScrambleKey = 73;

QString UnscrambleText(QStringView text, int key = kColorScrambleKey);

// The inverse, for writing colour values and test fixtures. Every character that
// unscrambling can produce round-trips: codes 0 to 30 (TAB included) and cp1252 codes
// 31 to 253. A text holding another character (cp1252 254 "þ" or 255 "ÿ", or one cp1252
// lacks) cannot be stored and gives nullopt.
std::optional<QString> ScrambleText(QStringView text, int key = kColorScrambleKey);

} // namespace tw::ini
