/*
 * Shifts each cp1252 code of a text by a position-dependent amount within the codes 31 to 254, and
 * shifts it back. UnscrambleText subtracts the key plus the 1-based position, and ScrambleText
 * adds them. Both reduce the result through positiveMod so that it stays within the 224-code span.
 * Codes 0 to 30 pass through unchanged in both directions.
 */
#include "platform/ini/UnscrambleText.h"

#include "platform/text/CodePage.h"

namespace tw::ini {

namespace {

constexpr int kSpan = 224; // codes 31..254
constexpr int kFirst = 31;
constexpr int kTabCode = 254;

// C++ % keeps the dividend's sign, so -5 % 224 is -5. Adding m turns that into 219, which lies in
// 0..m-1.
int positiveMod(qint64 v, int m)
{
    const qint64 r = v % m;
    return int(r < 0 ? r + m : r);
}

} // namespace

QString UnscrambleText(QStringView text, int key)
{
    const QByteArray codes = text::encode(text, text::kDefaultCodePage);
    QByteArray out(codes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const int c = static_cast<unsigned char>(codes[i]);
        if (c <= 30) {
            out[i] = char(c);
            continue;
        }
        const qint64 p = i + 1;
        // With key 73, code 100 at position 1 gives 100-31-73-1 = -5, which becomes 219, plus 31
        // gives 250. Scrambling 250 back gives (250-31+73+1) mod 224 = 69, plus 31 gives 100.
        const int r = positiveMod(qint64(c) - kFirst - key - p, kSpan) + kFirst;
        out[i] = r == kTabCode ? '\t' : char(r);
    }
    return text::decode(out, text::kDefaultCodePage);
}

std::optional<QString> ScrambleText(QStringView text, int key)
{
    bool lossless = false;
    const QByteArray codes = text::encode(text, text::kDefaultCodePage, &lossless);
    if (!lossless)
        return std::nullopt;
    QByteArray out(codes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const int d = static_cast<unsigned char>(codes[i]);
        if (d <= 30) {
            out[i] = char(d);
            continue;
        }
        // 254 would unscramble to a TAB, and 255 lies outside the span, so a text holding either
        // cannot be written.
        if (d >= kTabCode)
            return std::nullopt;
        const qint64 p = i + 1;
        out[i] = char(positiveMod(qint64(d) - kFirst + key + p, kSpan) + kFirst);
    }
    return text::decode(out, text::kDefaultCodePage);
}

} // namespace tw::ini
