#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

// Numbers as the program reads and shows them.
//
//   ParseNumber(u"2,5", '.')           -> 2.5    (either separator is accepted)
//   ParseNumber(u"2.5", ',')           -> 2.5
//   ParseNumber(u"1.000,5", ',')       -> nullopt (only one separator may be swapped)
//   formatGeneral(2.0)                 -> "2"
//   formatGeneral(2.5)                 -> "2.5"
//   formatGeneral(1e20)                -> "1E20"
//   formatGeneral(-1.66e308)           -> "-1.66E308"
//   formatFixed(3.0, 2)                -> "3.00"
//   formatFixed(2.5, 0)                -> "3"     (halves round away from zero)
//   formatFixed(3.14159265358979, 12)  -> "3.141592654000" (10 significant digits)
namespace tw::text {

// The decimal separator of the system's locale ('.' or ',').
QChar systemDecimalSeparator();

// Converts a number written with "." or "," as decimal separator: with '.' as the
// system separator the first "," becomes "."; otherwise the first "." becomes ",".
// The result must then be a plain number (optional sign, digits, one separator,
// optional exponent, blanks around it); anything else, infinities and NaN give nullopt.
std::optional<double> ParseNumber(QStringView text, QChar decimalSeparator);
// The same with the system's separator (asked only when the text is more than plain digits).
std::optional<double> ParseNumber(QStringView text);

// Shortest general form: up to 15 significant digits, no trailing zeros; scientific
// ("1.5E-7", "1E20") below 0.00001 or with more than 15 integer digits.
QString formatGeneral(double value, QChar decimalSeparator = QLatin1Char('.'));

// Fixed notation with 10 significant digits and `decimals` decimal places (0 to 18);
// digits past the tenth significant one are shown as zeros. A value with more than
// 10 integer digits is shown in the general scientific form with 10 significant digits.
QString formatFixed(double value, int decimals, QChar decimalSeparator = QLatin1Char('.'));

} // namespace tw::text
