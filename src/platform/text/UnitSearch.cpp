#include "platform/text/UnitSearch.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tw::text {

qsizetype findUnits(QStringView text, QStringView needle, qsizetype from)
{
    const qsizetype n = needle.size();
    const qsizetype size = text.size();
    if (n == 0 || from < 0 || size - from < n)
        return -1;
    const char16_t* s = text.utf16();
    const char16_t* w = needle.utf16();
    const char16_t first = w[0];
    const char16_t last = w[n - 1];
    const qsizetype end = size - n; // the last place the needle fits
    auto rest = [&](qsizetype i) { return n <= 2 || std::memcmp(s + i + 1, w + 1, size_t(n - 2) * 2) == 0; };
    qsizetype i = from;
#if defined(__SSE2__)
    const __m128i f = _mm_set1_epi16(short(first));
    const __m128i l = _mm_set1_epi16(short(last));
    for (; i + 8 <= end + 1; i += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i + n - 1));
        unsigned bits = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(a, f), _mm_cmpeq_epi16(b, l))));
        while (bits) {
            const int lane = __builtin_ctz(bits) / 2;
            if (rest(i + lane))
                return i + lane;
            bits &= ~(3u << (lane * 2));
        }
    }
#endif
    for (; i <= end; ++i)
        if (s[i] == first && s[i + n - 1] == last && rest(i))
            return i;
    return -1;
}

} // namespace tw::text
