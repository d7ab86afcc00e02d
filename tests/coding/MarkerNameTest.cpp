/*
 * Tests the marker-name helpers of the coding module: GetCodeInfo splits a marker of the form
 * code:day&coder%key, then a separator and a comment, into its fields, and CheckCodeListAccess
 * filters a marker list by rights and coder. It also checks that composeMarkerName output parses
 * back through GetCodeInfo, that MakeSegmentKey yields distinct keys of one form, and that
 * GetCodeHint joins the codebook category with the parsed fields.
 */
#include "coding/MarkerName.h"

#include "coding/Codebook.h"
#include "platform/text/DateFormat.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace tw::coding;

namespace {
// The separator characters come from the library's constants, so markers are built without
// spelling those characters out.
const QString kBar = QString(QChar(kCommentSeparator));
const QString kBreak = QString(QChar(kCommentLineBreak));
// Expected dates are formatted the same way, so the cases follow the platform's short date format
// rather than a fixed string.
QString dayText(int day)
{
    return tw::text::formatDayNumber(day, tw::text::shortDateFormat());
}
} // namespace

TEST(GetCodeInfo, ParsesMarkerNamesTable)
{
    // Each case gives a marker and the five fields it must yield; every case must also leave the
    // error empty. The expected rows show the split: the code ends at the first ":", the day at
    // the next "&", the coder at the next "%", and the key at the separator.
    struct Case {
        QString marker;
        QString code, date, coder, key, comment;
    } cases[] = {
        { "A:39814&Ann%0123456789ab" + kBar, "A", dayText(39814), "Ann", "0123456789ab", "" },
        // separators inside the comment: each separator is taken at its first occurrence
        { "A:39814&Ann%K" + kBar + "x:y&z%w", "A", dayText(39814), "Ann", "K", "x:y&z%w" },
        { "A:39814&Ann%K" + kBar + "one" + kBreak + "two", "A", dayText(39814), "Ann", "K", "one\r\ntwo" },
        // a coder holding "&" parses; one holding "%" does not
        { "A:39814&Ann&Bob%K" + kBar, "A", dayText(39814), "Ann&Bob", "K", "" },
        { "A:39814&Ann%Bob%K" + kBar, "A", dayText(39814), "Ann", "Bob%K", "" },
        // a code holding "&" parses
        { "R&D:39814&Ann%K" + kBar, "R&D", dayText(39814), "Ann", "K", "" },
        // a letter, ":" and a digit: the digit is the key
        { "A:1", "A", "", "", "1", "" },
        { "A:x&Ann%K", "A", "", "Ann", "K", "" }, // day number not an integer
        { "A:39814Ann%K", "A", "", "39814Ann", "K", "" }, // no "&": no date, the day stays in the coder
        { "A:39814&AnnK" + kBar + "c", "A", dayText(39814), "", "AnnK", "c" }, // no "%": no coder
        { "A:39814&Ann%KEY", "A", dayText(39814), "Ann", "KEY", "" }, // no separator: no comment
        { "NoColon%K", "", "", "NoColon", "K", "" },
    };
    for (const Case& c : cases) {
        // The trace names the failing marker, since all cases share one test.
        SCOPED_TRACE(c.marker.toStdString());
        const CodeInfo info = GetCodeInfo(c.marker);
        EXPECT_EQ(info.code, c.code);
        EXPECT_EQ(info.date, c.date);
        EXPECT_EQ(info.coder, c.coder);
        EXPECT_EQ(info.key, c.key);
        EXPECT_EQ(info.comment, c.comment);
        EXPECT_TRUE(info.error.isEmpty());
    }
}

// 99999999 is outside the calendar: the code parsed before the failure is kept, the date stays
// empty, and the error holds "GetCodeinfo" followed by everything after the colon.
TEST(GetCodeInfo, DayOutsideCalendarIsAnErrorValueWithResultsSoFar)
{
    const CodeInfo info = GetCodeInfo("A:99999999&Ann%K" + kBar);
    EXPECT_EQ(info.code, "A");
    EXPECT_EQ(info.date, "");
    EXPECT_EQ(info.error, "GetCodeinfo 99999999&Ann%K" + kBar);
}

TEST(GetCodeInfo, FirstOfJanuary2009)
{
    const CodeInfo info = GetCodeInfo("A:39814&Ann%0123456789ab" + kBar);
    // Besides the formatted date, the raw day number is kept; dateFromDayNumber maps 39814 to 1
    // January 2009.
    EXPECT_EQ(info.dayNumber, 39814);
    EXPECT_EQ(tw::text::dateFromDayNumber(info.dayNumber), QDate(2009, 1, 1));
}

TEST(CheckCodeListAccess, CoderVisibilityTable)
{
    // Only the "0" at position 8 separates the two rights strings.
    const QString own = "11111110000000000000"; // position 8 "0": own codings only
    const QString all = "11111111000000000000";
    // With own-only rights, Ann sees "ann" (case ignored) and "Bob+Ann" (one of several coders),
    // but not "Annie" or the "R&D" marker, although GetCodeInfo reads Ann as that marker's coder.
    // "plain" has no ":" and is dropped even with full rights. Empty rights behave like own-only,
    // and an empty coder sees only "A:1".
    const QStringList markers { "A:1&ann%K1", "A:1&Bob+Ann%K2", "A:1&Annie%K3", "R&D:1&Ann%K4", "plain", "A:1" };
    struct Case {
        QString rights, coder;
        QStringList visible;
    } cases[] = {
        { own, "Ann", { "A:1&ann%K1", "A:1&Bob+Ann%K2" } },
        { own, "Bob", { "A:1&Bob+Ann%K2" } },
        { own, "", { "A:1" } }, // no "&": empty coder field
        { all, "Ann", { "A:1&ann%K1", "A:1&Bob+Ann%K2", "A:1&Annie%K3", "R&D:1&Ann%K4", "A:1" } },
        { "", "Ann", { "A:1&ann%K1", "A:1&Bob+Ann%K2" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.rights + "/" + c.coder).toStdString());
        // CheckCodeListAccess filters the list in place, so each case works on its own copy.
        QStringList names = markers;
        CheckCodeListAccess(names, c.rights, c.coder);
        EXPECT_EQ(names, c.visible);
    }
}

TEST(MarkerName, ComposedNameParsesBack)
{
    const QString key = MakeSegmentKey();
    const QString marker = composeMarkerName("Left", 39814, "Ann", key);
    // With no comment, the composed marker still ends with the separator.
    EXPECT_TRUE(marker.endsWith(kBar));
    const CodeInfo info = GetCodeInfo(marker);
    EXPECT_EQ(info.code, "Left");
    EXPECT_EQ(info.coder, "Ann");
    EXPECT_EQ(info.key, key);
    EXPECT_EQ(info.dayNumber, 39814);
    EXPECT_EQ(info.comment, "");
}

TEST(MarkerName, SegmentKeysAreTwelveAlphanumericsAndDistinct)
{
    const QRegularExpression form("^[0-9A-Za-z]{12}$");
    QSet<QString> seen;
    // Fifty keys must each match the pattern; a set size of 50 means none repeated.
    for (int i = 0; i < 50; ++i) {
        const QString k = MakeSegmentKey();
        EXPECT_TRUE(form.match(k).hasMatch()) << k.toStdString();
        seen.insert(k);
    }
    EXPECT_EQ(seen.size(), 50);
}

TEST(MarkerName, HintNamesCategoryCodeDateCoderAndComment)
{
    Codebook cb;
    // The tab and backslash indents nest the sections, so Left sits under Politics\Parties.
    cb.loadSectionLines({ "Politics", "\tParties", "\\\\Left" });
    // Hint lines are joined with CRLF, and the comment follows after a blank line.
    EXPECT_EQ(GetCodeHint(cb, "Left:39814&Ann%K" + kBar + "why"),
        "Category: Politics\\Parties\r\nCode: Left\r\nDate: " + dayText(39814) + "\r\nCoder: Ann\r\n\r\nwhy");
    // A code missing from the codebook gives an empty category, "1" is read as the key so the date
    // is empty, and with no comment no blank line is added.
    EXPECT_EQ(GetCodeHint(cb, "X:1"), "Category: \r\nCode: X\r\nDate: \r\nCoder: ");
}
