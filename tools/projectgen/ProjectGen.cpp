#include "projectgen/ProjectGen.h"

namespace tw::projectgen {

// --- SeededRandom --------------------------------------------------------------------------

std::uint64_t SeededRandom::next()
{
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int SeededRandom::below(int bound)
{
    if (bound <= 0)
        return 0;
    return int(next() % std::uint64_t(bound));
}

int SeededRandom::between(int low, int high)
{
    if (high <= low)
        return low;
    return low + below(high - low + 1);
}

QString SeededRandom::segmentKey()
{
    static const char kChars[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    QString key;
    key.reserve(12);
    for (int i = 0; i < 12; ++i)
        key.append(QLatin1Char(kChars[below(62)]));
    return key;
}

Segment segmentOver(const QString& text, const QString& phrase, const QString& marker, int from)
{
    const int at = int(text.indexOf(phrase, from));
    if (at < 0 || phrase.isEmpty())
        return { 0, -1, marker };
    return { at, at + int(phrase.size()), marker };
}

} // namespace tw::projectgen
