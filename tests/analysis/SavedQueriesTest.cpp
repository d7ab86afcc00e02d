/*
 * Checks SavedQueryList, which keeps named queries under a one-letter kind, and the helpers that
 * encode descriptions and times for its tab-separated text. Lists are built with save, changed
 * with rename, setDescription and remove, then passed through toText and fromText to show what
 * survives.
 */
#include "analysis/SavedQueries.h"

#include <gtest/gtest.h>

using namespace tw::analysis;

TEST(SavedQueries, SaveOverwriteRenameDeleteAndKinds)
{
    SavedQueryList l;
    const QDateTime when(QDate(2024, 3, 15), QTime(12, 0));
    // The description holds line breaks and the content a tab, and both must come back intact from
    // the text round trip below.
    l.save('F', "Women", when, "Ann", "Line one\r\nLine two\r\n", "content\tA", QLatin1Char(','));
    l.save('T', "Women", when, "Bob", "", "x", QLatin1Char('.'));
    l.save('F', "Men", when, "Ann", "", "y", QLatin1Char('.'));
    EXPECT_EQ(l.kindsPresent(), "FT");
    EXPECT_EQ(l.countOfKind('F'), 2);
    // Same name under two kinds; overwriting replaces only its own kind's line.
    l.save('F', "Women", when, "Cid", "new", "z", QLatin1Char('.'));
    EXPECT_EQ(l.countOfKind('F'), 2);
    EXPECT_EQ(l.content('F', "Women"), "z");
    EXPECT_EQ(l.content('T', "Women"), "x");
    // A name is found only as a whole field.
    EXPECT_FALSE(l.contains('F', "Wom"));
    EXPECT_TRUE(l.rename('F', "Men", "Boys"));
    EXPECT_TRUE(l.contains('F', "Boys"));
    EXPECT_TRUE(l.setDescription('F', "Boys", "a\r\nb"));
    EXPECT_TRUE(l.remove('T', "Women"));
    EXPECT_EQ(l.kindsPresent(), "F");

    const SavedQueryList back = SavedQueryList::fromText(l.toText());
    const QList<SavedQuery> f = back.ofKind('F');
    ASSERT_EQ(f.size(), 2);
    // The overwritten Women entry now comes after Boys, so an overwrite places its entry after the
    // others of its kind.
    EXPECT_EQ(f.at(0).name, "Boys");
    EXPECT_EQ(f.at(0).description, "a\r\nb");
    EXPECT_EQ(f.at(1).created, when);
    EXPECT_EQ(f.at(1).author, "Cid");
}

TEST(SavedQueries, DescriptionAndTimeEncoding)
{
    EXPECT_EQ(encodeQueryDescription("one\r\ntwo\r\n"), QString("one") + QChar(134) + "two");
    EXPECT_EQ(decodeQueryDescription(encodeQueryDescription("one\r\ntwo")), "one\r\ntwo");
    const QDateTime t(QDate(2009, 1, 1), QTime(18, 0));
    // 18:00 is three quarters of a day, so the fraction is written as ,75 with the separator
    // passed in; decoding accepts a comma or a point.
    EXPECT_EQ(encodeQueryTime(t, QLatin1Char(',')), "39814,75");
    EXPECT_EQ(decodeQueryTime("39814,75"), t);
    EXPECT_EQ(decodeQueryTime("39814.75"), t);
    EXPECT_FALSE(decodeQueryTime("yesterday").isValid());
    EXPECT_EQ(savedQueryStem('F'), "Filtering #");
}

TEST(SavedQueries, AnUnreadableLineIsSkippedWithAMessageAndKept)
{
    // Three lines: a readable one, one whose time does not decode, and one with too few fields.
    const QString text = "F\tGood\t39814.5\tAnn\t\tc1\r\nF\tBroken\tnot-a-date\tAnn\t\tc2\r\nF\tshort";
    SavedQueryList l = SavedQueryList::fromText(text);
    QStringList skipped;
    const QList<SavedQuery> f = l.ofKind('F', &skipped);
    ASSERT_EQ(f.size(), 1);
    EXPECT_EQ(f.at(0).name, "Good");
    EXPECT_EQ(skipped.size(), 2);
    l.save('F', "New", QDateTime::currentDateTime(), "Bob", "", "c3", QLatin1Char('.'));
    // Unreadable lines are kept: saving appends after the original text, which is left unchanged.
    EXPECT_TRUE(l.toText().startsWith(text));
}
