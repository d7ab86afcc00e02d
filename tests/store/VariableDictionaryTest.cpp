/*
 * Tests VariableDictionary on its own: the defaults reset gives by field type, reading dictionary
 * and value-label files into the variables, and formatting raw values through labels and
 * missing-value rules. dictionary() builds the same six variables for every test, so indexes 0 to
 * 5 are NAME, SEX, SEX2, SCORE, N and DOC.
 */
#include "TestSupport.h"

#include "store/VariableDictionary.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tw::store;

namespace {

VariableDictionary dictionary()
{
    VariableDictionary d;
    d.reset({ { "NAME", FtCharacter, 20, MemoKind::None }, { "SEX", FtInteger, 4, MemoKind::None },
        { "SEX2", FtInteger, 4, MemoKind::None }, { "SCORE", FtFloat, 8, MemoKind::None },
        { "N", FtInteger, 4, MemoKind::None }, { "DOC", FtBinaryMemo, 4, MemoKind::Document } });
    return d;
}

} // namespace

TEST(VariableDictionary, DefaultsByFieldKind)
{
    VariableDictionary d = dictionary();
    // Character fields default Attr2 to 0 and integers to 1. The document memo gets width 8 though
    // its field size is 4, and integers start with two decimals and no label source.
    EXPECT_EQ(d.at(0).Attr2, 0);
    EXPECT_EQ(d.at(1).Attr2, 1);
    EXPECT_EQ(d.at(0).Width, 20);
    EXPECT_EQ(d.at(5).Width, 8);
    EXPECT_EQ(d.at(1).Decimals, 2);
    EXPECT_EQ(d.at(1).LabelSource, -1);
}

TEST(VariableDictionary, ShortLineLeavesOtherAttributesAtDefaults)
{
    QTemporaryDir dir;
    const QString str = dir.filePath("p.STR");
    // SEX fills many columns, and the 0x86 byte in its last column becomes a line break. SCORE
    // sets two columns, so its width and decimals keep their defaults. A line for an unknown name
    // is ignored, and NAME's =formula lands in Attr15 without the equals sign.
    twtest::writeFile(str,
        "hdr\r\n"
        "SEX\t5\t1\t9\t3\tA6\t7\tA8\t9\tA10\t-1\t12\tA13\tSex\t\t\t\tline1\x86line2\r\n"
        "SCORE\t4\t0\r\n"
        "UNKNOWN\t1\t1\r\n"
        "NAME\t\t\t\t\t\t\t\t\t\t\t\t\t=formula\r\n");
    VariableDictionary d = dictionary();
    ASSERT_TRUE(d.applyDictionaryFile(str).isEmpty());
    const VariableInfo& sex = d.at(1);
    EXPECT_EQ(sex.Attr2, 5);
    EXPECT_EQ(sex.ReadOnly, 1);
    EXPECT_EQ(sex.Width, 9);
    EXPECT_EQ(sex.Decimals, 3);
    EXPECT_EQ(sex.Attr12, 12);
    EXPECT_EQ(sex.Description, QStringLiteral("Sex"));
    EXPECT_EQ(sex.Attr18, QStringLiteral("line1\r\nline2"));
    const VariableInfo& score = d.at(3);
    EXPECT_EQ(score.Attr2, 4);
    EXPECT_EQ(score.Width, 8);
    EXPECT_EQ(score.Decimals, 2);
    EXPECT_EQ(score.Attr7, 1);
    EXPECT_TRUE(score.Description.isEmpty());
    EXPECT_EQ(d.at(0).Attr15, QStringLiteral("formula"));
}

TEST(VariableDictionary, UnquotedLabelsAreNormalisedAndTheFileRewritten)
{
    QTemporaryDir dir;
    const QString vlb = dir.filePath("p.VLB");
    // The file has a junk line before the first header, a header with a trailing space, an
    // unquoted label, a label with a stray quote, an unknown variable and a tab-separated label.
    twtest::writeFile(vlb,
        "junk line\r\nSEX \t3\r\n1 = 'male'\r\n2=female\r\n3 = 'other'  '\r\n"
        "GONE\t1\r\n1 = 'x'\r\nSCORE\t1\r\n2.5\thalf\r\n");
    VariableDictionary d = dictionary();
    // True means the file needed normalising, and it is written back. The junk line and the GONE
    // block are dropped, so reading the rewritten file again returns false.
    EXPECT_TRUE(d.applyValueLabelFile(vlb));
    EXPECT_EQ(d.at(1).Labels, (QStringList { "1 = 'male'", "2 = 'female'", "3 = 'other''" }));
    EXPECT_EQ(d.LookupValueLabel(1, 2), QStringLiteral("female"));
    EXPECT_EQ(twtest::readFile(vlb),
        QByteArray("SEX\t3\r\n1 = 'male'\r\n2 = 'female'\r\n3 = 'other''\r\n"
                   "SCORE\t1\r\n2.5 = 'half'\r\n\r\n"));
    VariableDictionary again = dictionary();
    EXPECT_FALSE(again.applyValueLabelFile(vlb));
}

TEST(VariableDictionary, FormatValueTable)
{
    VariableDictionary d = dictionary();
    d.variables()[1].Labels = QStringList { "1 = 'male'", "2 = 'fe''male'" };
    d.variables()[2].LabelSource = 1;
    d.variables()[3].Labels = QStringList { "2.5 = 'half'" };
    struct Case {
        const char* var;
        const char* raw;
        const char* shown;
        const char* shownAt;
    };
    // For missing values FormatValue gives empty text while FormatValueAt gives (missing). Text
    // that is not a number passes through both unchanged.
    const Case cases[] = {
        { "SEX", "2", "fe'male", "fe'male" },
        { "SEX2", "1", "male", "male" }, // labels through the label source
        { "SEX", "3", "3", "3" }, // integer with labels: decimals forced to 0
        { "SCORE", "2.5", "half", "half" },
        { "SCORE", "2,5", "half", "half" }, // either decimal separator
        { "SCORE", "1.23456", "1.23", "1.23" },
        { "SCORE", "-1.66e+308", "", "(missing)" },
        { "N", "-214748364", "", "(missing)" },
        { "N", "-9999", "", "(missing)" },
        { "N", "abc", "abc", "abc" },
        { "NAME", "12", "12", "12" },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(d.FormatValue(c.var, c.raw), QString::fromUtf8(c.shown)) << c.var << " " << c.raw;
        EXPECT_EQ(d.FormatValueAt(d.VariableIndex(c.var), c.raw), QString::fromUtf8(c.shownAt)) << c.var;
    }
    // MALE finds male regardless of letter case, while text matching no label comes back
    // unchanged.
    EXPECT_EQ(d.LookupLabelValue(1, " Fe'male "), QStringLiteral(" Fe'male ")); // the quote is doubled in the file
    EXPECT_EQ(d.LookupLabelValue(1, "MALE"), QStringLiteral("1"));
    // SEX2 counts as labelled through its label source, while N has no labels.
    EXPECT_TRUE(d.HasValueLabels(2));
    EXPECT_FALSE(d.HasValueLabels(4));
}

TEST(VariableDictionary, IntegerDecimalsDropOnceALabelLookupRan)
{
    // Formatting always looks the label up, so an integer shows without decimals even the
    // first time, with labels or without.
    VariableDictionary d = dictionary();
    const int n = d.VariableIndex("N");
    EXPECT_EQ(d.at(n).Decimals, 2);
    EXPECT_EQ(d.FormatValue("N", "3"), QStringLiteral("3"));
    EXPECT_EQ(d.at(n).Decimals, 0);
    VariableDictionary fresh = dictionary();
    // LookupValueLabel alone drops the decimals, even when there is no label to find.
    fresh.LookupValueLabel(n, 3);
    EXPECT_EQ(fresh.at(n).Decimals, 0);
    EXPECT_EQ(fresh.FormatValueAt(n, "3"), QStringLiteral("3"));
}
