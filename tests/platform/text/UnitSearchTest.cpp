/*
 * Checks findUnits, which searches UTF-16 text for a needle by code units, against
 * QString::indexOf.
 */
#include "platform/text/UnitSearch.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

using tw::text::findUnits;

// Every find, from every start, is the one QString::indexOf gives.
TEST(UnitSearch, FindsWhatIndexOfFinds)
{
    // Repeated prefixes, a long run of x and a surrogate pair near the end give partial matches
    // and one match that crosses a surrogate pair.
    const QString hay = QStringLiteral("POWERS OF POWER; EMPOWER. POW POWER") + QString(40, u'x')
        + QStringLiteral("POWER") + QString::fromUtf16(u"\U00010400") + QStringLiteral("PP");
    const QString needles[] = { QStringLiteral("POWER"), QStringLiteral("P"), QStringLiteral("PP"),
        QStringLiteral("POW"), QStringLiteral("xxxxxxxxxxP"), QString::fromUtf16(u"\U00010400P"),
        QStringLiteral("ABSENT"), QStringLiteral("PPX") };
    // Starts run one past the end of the text, so out-of-range starts must also give indexOf's -1.
    for (const QString& n : needles)
        for (qsizetype from = 0; from <= hay.size() + 1; ++from)
            ASSERT_EQ(findUnits(hay, n, from), hay.indexOf(n, from)) << qPrintable(n) << " from " << from;
}

TEST(UnitSearch, EmptyNeedleShortTextAndBadStart)
{
    // In these cases findUnits departs from indexOf: an empty needle and a negative start both
    // give -1.
    EXPECT_EQ(findUnits(u"abc", u""), -1);
    EXPECT_EQ(findUnits(u"ab", u"abc"), -1);
    EXPECT_EQ(findUnits(u"abc", u"c", -1), -1);
    EXPECT_EQ(findUnits(u"abc", u"abc"), 0);
    EXPECT_EQ(findUnits(u"abc", u"abc", 1), -1);
}

} // namespace
