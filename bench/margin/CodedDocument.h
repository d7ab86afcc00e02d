// The large coded document the margin and display benchmarks share: 300,000 characters in
// paragraphs of about 500, holding 5,000 codings of 20 to 2,000 characters (or to `longest`)
// at random places (40 codes, one coder).
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>

inline constexpr int kChars = 300000;
inline constexpr int kCodings = 5000;

inline QByteArray makeCodedDocument(int longest = 2000)
{
    QRandomGenerator rng(42);
    QList<QPair<int, QByteArray>> tags; // model position, tag
    for (int i = 0; i < kCodings; ++i) {
        const int start = int(rng.bounded(kChars - 2100));
        const int end = start + 20 + int(rng.bounded(longest - 20));
        const QByteArray name
            = "Code" + QByteArray::number(i % 40) + ":45000&Ann%" + QByteArray::number(100000000000LL + i) + '\xA6';
        tags.append({ start, "{\\*\\bkmkstart " + name + "}" });
        tags.append({ end, "{\\*\\bkmkend " + name + "}" });
    }
    std::stable_sort(tags.begin(), tags.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 ";
    rtf.reserve(kChars + tags.size() * 40 + 64);
    int t = 0;
    static const char words[] = "the quick brown fox jumps over a lazy dog and ";
    for (int pos = 0; pos < kChars; ++pos) {
        while (t < tags.size() && tags[t].first == pos)
            rtf += tags[t++].second;
        if (pos % 500 == 499)
            rtf += "\\par\n";
        else
            rtf += words[pos % (sizeof(words) - 1)];
    }
    while (t < tags.size())
        rtf += tags[t++].second;
    rtf += "\\par}";
    return rtf;
}

// The codebook lines of its 40 codes, each in its own colour.
inline QStringList codedDocumentCodebook()
{
    QStringList lines { "Cat" };
    for (int i = 0; i < 40; ++i)
        lines << QStringLiteral("\\Code%1\t\t\t\t%2\tF").arg(i).arg(i * 1000);
    return lines;
}
