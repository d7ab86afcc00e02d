/*
 * Tests ScrambleText and UnscrambleText as a pair over cp1252 text. fromCodes turns raw byte codes
 * into a QString, so each character code can be named directly. The tests check one known mapping
 * and round trips over every storable code and several keys. They also check that characters
 * outside the storable range are refused with an empty optional.
 */
#include "platform/ini/UnscrambleText.h"

#include "platform/text/CodePage.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <climits>

using namespace tw::ini;

namespace {

QString fromCodes(const QByteArray& codes)
{
    return tw::text::decode(codes, 1252);
}

} // namespace

TEST(UnscrambleText, FollowsTheFormulaAndKeepsLowCodes)
{
    // key 0, position 1: code 40 -> 8 + 31 = 39; code 31 -> 254, written as a TAB.
    EXPECT_EQ(UnscrambleText(u"(", 0), QStringLiteral("'"));
    EXPECT_EQ(UnscrambleText(QString(QChar(31)), 0), QStringLiteral("\t"));
    QByteArray low;
    for (int c = 0; c <= 30; ++c)
        low.append(char(c));
    // Under the default key, every code from 0 to 30 comes back unchanged.
    EXPECT_EQ(UnscrambleText(fromCodes(low)), fromCodes(low));
    EXPECT_EQ(UnscrambleText(u"").size(), 0);
}

TEST(UnscrambleText, EveryStorableCharacterRoundTripsAtEveryPosition)
{
    // The keys cover the colour key, zero, a negative key and both int extremes. Each text repeats
    // codes 0 to 253 three times, so every code is tried at many positions.
    for (int key : { kColorScrambleKey, 0, -5, INT_MAX, INT_MIN }) {
        QByteArray plain;
        for (int rep = 0; rep < 3; ++rep)
            for (int c = 0; c <= 253; ++c)
                plain.append(char(c));
        const QString text = fromCodes(plain);
        const std::optional<QString> scrambled = ScrambleText(text, key);
        ASSERT_TRUE(scrambled.has_value()) << key;
        // Scrambling keeps the length, one character for one character.
        EXPECT_EQ(scrambled->size(), text.size());
        EXPECT_EQ(UnscrambleText(*scrambled, key), text) << key;
    }
}

TEST(UnscrambleText, ColourValueDecodesToItsFields)
{
    const QString value = QStringLiteral("Ann/x/y/255");
    const std::optional<QString> stored = ScrambleText(value);
    ASSERT_TRUE(stored.has_value());
    EXPECT_NE(*stored, value);
    // The fourth "/"-separated field survives the round trip intact.
    EXPECT_EQ(UnscrambleText(*stored).split(QLatin1Char('/')).value(3), QStringLiteral("255"));
}

TEST(UnscrambleText, CharactersThatCannotBeStoredAreRefused)
{
    EXPECT_FALSE(ScrambleText(u"\u00FE").has_value()); // þ, code 254
    EXPECT_FALSE(ScrambleText(u"\u00FF").has_value()); // ÿ, code 255
    EXPECT_FALSE(ScrambleText(u"\u4E2D").has_value()); // not in cp1252
}
