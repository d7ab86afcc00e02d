/*
 * Turns doubles into decimal text and reads such text back. Formatting goes through Digits:
 * toDigits spells a value out in 17 significant digits, roundTo cuts them to the wanted count, and
 * renderFixed or renderScientific lay them out around the given separator. Parsing tries
 * plainDigits first, then swaps one separator to '.', checks the shape with isPlainNumber and
 * converts with from_chars.
 */
#include "platform/text/NumberFormat.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace tw::text {

namespace {

// A finite double as decimal digits: value = d0.d1d2... x 10^exp.
struct Digits {
    bool negative = false;
    std::string digits; // no leading zero unless the value is zero
    int exp = 0;

    // An empty digit string also counts as zero.
    bool isZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

Digits toDigits(double value)
{
    // 17 significant digits name every double exactly enough for decimal rounding
    // ("%.16e"; to_chars writes the same without the C library's locale handling).
    char buf[64];
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf - 1, value, std::chars_format::scientific, 16);
    *(ec == std::errc() ? end : buf) = '\0';
    Digits d;
    d.digits.reserve(17);
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits.push_back(*p);
    if (*p == 'e')
        d.exp = std::atoi(p + 1);
    return d;
}

// Keeps n significant digits, rounding halves away from zero.
void roundTo(Digits& d, int n)
{
    if (n >= int(d.digits.size()))
        return;
    // A negative count keeps nothing, so the value rounds to zero.
    if (n < 0) {
        d.digits = "0";
        return;
    }
    // Only the first dropped digit decides, so 2.5 kept to one digit gives 3.
    const bool up = d.digits[size_t(n)] >= '5';
    d.digits.resize(size_t(n));
    if (up) {
        int i = n - 1;
        // Carries through nines; when every kept digit was 9, a leading 1 goes in and the exponent
        // grows: digits "9996" at exponent 1, kept to three, become "100" at exponent 2.
        while (i >= 0 && d.digits[size_t(i)] == '9') {
            d.digits[size_t(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            d.digits.resize(size_t(std::max(n, 1)));
            ++d.exp;
        } else {
            ++d.digits[size_t(i)];
        }
    }
    if (d.digits.empty())
        d.digits = "0";
}

void stripTrailingZeros(Digits& d)
{
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
}

char digitAt(const Digits& d, int power)
{
    // The index counts from the first digit: digits "125" at exponent 0 give '2' for power -1.
    // Powers outside the digits read as '0', which pads both ends.
    const int index = d.exp - power;
    return index >= 0 && index < int(d.digits.size()) ? d.digits[size_t(index)] : '0';
}

// Fixed notation with exactly `decimals` places from already rounded digits.
QString renderFixed(const Digits& d, int decimals, QChar sep)
{
    QString out;
    // No sign is written when the rounded digits are zero: -0.0004 at two places gives "0.00".
    if (d.negative && !d.isZero())
        out += QLatin1Char('-');
    for (int power = std::max(d.exp, 0); power >= 0; --power)
        out += QLatin1Char(digitAt(d, power));
    if (decimals > 0) {
        out += sep;
        for (int power = -1; power >= -decimals; --power)
            out += QLatin1Char(digitAt(d, power));
    }
    return out;
}

QString renderScientific(const Digits& d, QChar sep)
{
    QString out;
    if (d.negative)
        out += QLatin1Char('-');
    out += QLatin1Char(d.digits[0]);
    // The exponent has no plus sign or padding: digits "166" at exponent 308 give "1.66E308".
    if (d.digits.size() > 1) {
        out += sep;
        out += QString::fromLatin1(d.digits.data() + 1, qsizetype(d.digits.size() - 1));
    }
    out += QLatin1Char('E');
    out += QString::number(d.exp);
    return out;
}

QString nonFinite(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

bool isPlainNumber(const std::string& s)
{
    // Accepts a sign, digits, an optional point with more digits and an optional exponent with at
    // least one digit, with nothing after; "5." and ".5" pass, "." and "1e" do not.
    size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    size_t intDigits = 0, fracDigits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
        ++i;
        ++intDigits;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            ++fracDigits;
        }
    }
    if (intDigits + fracDigits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        size_t expDigits = 0;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return false;
    }
    return i == s.size();
}

} // namespace

QChar systemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.size() == 1 ? point.at(0) : QLatin1Char('.');
}

namespace {

// Plain digits (a sign before them at most), the usual content of a numeric field.
std::optional<double> plainDigits(QStringView text)
{
    const QStringView t = text.trimmed();
    qsizetype i = 0;
    const bool negative = !t.isEmpty() && t.front() == QLatin1Char('-');
    if (!t.isEmpty() && (t.front() == QLatin1Char('-') || t.front() == QLatin1Char('+')))
        ++i;
    // Empty or sign-only text and more than 15 digits leave this path; 15 digits stay below 2^53,
    // so the value is exact.
    if (t.size() <= i || t.size() - i > 15)
        return std::nullopt;
    qint64 v = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        v = v * 10 + (c - u'0');
    }
    return negative ? -double(v) : double(v);
}

} // namespace

std::optional<double> ParseNumber(QStringView text)
{
    if (const std::optional<double> v = plainDigits(text))
        return v;
    return ParseNumber(text, systemDecimalSeparator());
}

std::optional<double> ParseNumber(QStringView text, QChar decimalSeparator)
{
    if (const std::optional<double> v = plainDigits(text))
        return v;
    QString s = text.trimmed().toString();
    // With '.', the first ',' becomes '.': "1,000.5" turns into "1.000.5", which the shape check
    // rejects.
    if (decimalSeparator == QLatin1Char('.')) {
        const qsizetype comma = s.indexOf(QLatin1Char(','));
        if (comma >= 0)
            s[comma] = QLatin1Char('.');
    } else {
        // Otherwise the first '.' becomes the separator and then the first separator becomes '.':
        // with ',', "2.5" goes to "2,5" and then back to "2.5".
        const qsizetype dot = s.indexOf(QLatin1Char('.'));
        if (dot >= 0)
            s[dot] = decimalSeparator;
        // Back to the C form for the conversion below.
        const qsizetype sep = s.indexOf(decimalSeparator);
        if (sep >= 0)
            s[sep] = QLatin1Char('.');
    }
    // Non-ASCII characters are refused, so each byte handed on is one character.
    for (QChar c : s)
        if (c.unicode() > 0x7F)
            return std::nullopt;
    std::string ascii = s.toStdString();
    if (!isPlainNumber(ascii))
        return std::nullopt;
    const char* begin = ascii.data();
    // from_chars takes no leading '+', so it is stepped over.
    if (*begin == '+')
        ++begin;
    double value = 0;
    const auto [end, ec] = std::from_chars(begin, ascii.data() + ascii.size(), value);
    if (ec != std::errc() || end != ascii.data() + ascii.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString formatGeneral(double value, QChar decimalSeparator)
{
    if (!std::isfinite(value))
        return nonFinite(value);
    Digits d = toDigits(value);
    // Fifteen digits hide binary noise: 0.1 + 0.2 spells out as "30000000000000004" at exponent
    // -1, rounds to "300000000000000", strips to "3" and prints "0.3".
    roundTo(d, 15);
    stripTrailingZeros(d);
    if (d.isZero())
        return QStringLiteral("0");
    // Exponent -5 (0.00001) still prints in fixed form; exponent 15 means sixteen integer digits.
    if (d.exp < -5 || d.exp >= 15)
        return renderScientific(d, decimalSeparator);
    // The places are the digits after the units: digits "15" at exponent 2 need none and print
    // "150".
    const int decimals = std::max(0, int(d.digits.size()) - 1 - d.exp);
    return renderFixed(d, decimals, decimalSeparator);
}

QString formatFixed(double value, int decimals, QChar decimalSeparator)
{
    constexpr int kPrecision = 10;
    if (!std::isfinite(value))
        return nonFinite(value);
    decimals = std::clamp(decimals, 0, 18);
    // A whole number of at most ten digits keeps every digit: written without the digit walk.
    if (std::abs(value) < 1e10 && value == std::trunc(value)) {
        const qint64 whole = qint64(value);
        QString out = QString::number(whole);
        if (decimals > 0) {
            out += decimalSeparator;
            out.resize(out.size() + decimals, QLatin1Char('0'));
        }
        return out;
    }
    Digits d = toDigits(value);
    if (d.isZero()) {
        d.negative = false;
        return renderFixed(d, decimals, decimalSeparator);
    }
    // More than ten integer digits: 12345678901.5 keeps "1234567890", strips to "123456789" and
    // prints "1.23456789E10".
    if (d.exp + 1 > kPrecision) {
        roundTo(d, kPrecision);
        stripTrailingZeros(d);
        return renderScientific(d, decimalSeparator);
    }
    // The kept digits are the integer digits plus the places, at most ten. 3.14159265358979 at 12
    // places keeps "3141592654" and pads to "3.141592654000". 0.006 at 2 places gives n 0 and
    // rounds up to "0.01".
    roundTo(d, std::min(kPrecision, d.exp + 1 + decimals));
    return renderFixed(d, decimals, decimalSeparator);
}

} // namespace tw::text
