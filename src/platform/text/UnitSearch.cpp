/*
 * Finds the first occurrence of a UTF-16 needle in a text. findUnits checks the bounds, packs text
 * and needle into a Needle and picks the widest scan the build and processor allow. Each scan
 * keeps only places where the needle's first and last units both match and confirms the middle
 * with memcmp. Each scan hands the places it cannot fill a full vector with to the next narrower
 * scan, ending in findPlain, so the result is the same on every path.
 */
#include "platform/text/UnitSearch.h"
#include "platform/text/CpuFeatures.h"

#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// Defined only on x86 builds; elsewhere findUnits uses findPlain alone.
#define TW_UNIT_SEARCH_X86 1
#endif

namespace tw::text {

namespace {

struct Needle {
    const char16_t* s;
    qsizetype size; // text size
    const char16_t* w;
    qsizetype n; // needle size
    // end is size - n, so s[i .. i+n-1] stays inside the text for every i <= end.
    qsizetype end; // the last place the needle fits
    // Compares units 1 to n-2 only, since callers have already matched the first and last; for n
    // <= 2 nothing is left to compare.
    bool rest(qsizetype i) const { return n <= 2 || std::memcmp(s + i + 1, w + 1, size_t(n - 2) * 2) == 0; }
};

// Units one by one from i.
qsizetype findPlain(const Needle& k, qsizetype i)
{
    const char16_t first = k.w[0];
    const char16_t last = k.w[k.n - 1];
    for (; i <= k.end; ++i)
        if (k.s[i] == first && k.s[i + k.n - 1] == last && k.rest(i))
            return i;
    return -1;
}

#ifdef TW_UNIT_SEARCH_X86
// Eight places at a time (SSE2, always there on x86-64).
qsizetype findSse2(const Needle& k, qsizetype i)
{
    const __m128i f = _mm_set1_epi16(short(k.w[0]));
    const __m128i l = _mm_set1_epi16(short(k.w[k.n - 1]));
    // i + 8 <= end + 1 keeps all eight starting places valid, so the second load, reaching up to
    // unit i+7+n-1, stays inside the text.
    for (; i + 8 <= k.end + 1; i += 8) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(k.s + i));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(k.s + i + k.n - 1));
        // Each matching 16-bit lane sets two mask bits, so the lowest set bit divided by two gives
        // the lane: bits 0b1100 give lane 1.
        unsigned bits = unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(a, f), _mm_cmpeq_epi16(b, l))));
        while (bits) {
            const int lane = __builtin_ctz(bits) / 2;
            if (k.rest(i + lane))
                return i + lane;
            // Clears both bits of the rejected lane so the next candidate is tried in order,
            // keeping the returned match the earliest one.
            bits &= ~(3u << (lane * 2));
        }
    }
    // Fewer than eight places remain; the unit loop finishes them from i.
    return findPlain(k, i);
}

// Sixteen places at a time, on processors that have AVX2.
__attribute__((target("avx2"))) qsizetype findAvx2(const Needle& k, qsizetype i)
{
    const __m256i f = _mm256_set1_epi16(short(k.w[0]));
    const __m256i l = _mm256_set1_epi16(short(k.w[k.n - 1]));
    for (; i + 16 <= k.end + 1; i += 16) {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(k.s + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(k.s + i + k.n - 1));
        unsigned bits
            = unsigned(_mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi16(a, f), _mm256_cmpeq_epi16(b, l))));
        while (bits) {
            const int lane = __builtin_ctz(bits) / 2;
            if (k.rest(i + lane))
                return i + lane;
            bits &= ~(3u << (lane * 2));
        }
    }
    // Fewer than sixteen places remain; the SSE2 loop takes them and passes its own rest to
    // findPlain.
    return findSse2(k, i);
}

#endif

} // namespace

qsizetype findUnits(QStringView text, QStringView needle, qsizetype from)
{
    const qsizetype n = needle.size();
    const qsizetype size = text.size();
    // size - from < n also rejects a start too near the end: size 5, n 3, from 4 gives 1 < 3, so
    // -1.
    if (n == 0 || from < 0 || size - from < n)
        return -1;
    const Needle k { text.utf16(), size, needle.utf16(), n, size - n };
#ifdef TW_UNIT_SEARCH_X86
    // The AVX2 function is called only when haveAvx2() reports true, since its instructions are
    // compiled for that feature alone.
    return haveAvx2() ? findAvx2(k, from) : findSse2(k, from);
#else
    return findPlain(k, from);
#endif
}

} // namespace tw::text
