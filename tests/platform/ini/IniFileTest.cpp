/*
 * Checks IniFile through its public calls only. Content comes in through loadFromBytes or load,
 * values come back through typed getters that take defaults, and edits go through the write, erase
 * and raw-section calls. Output is compared byte for byte through toBytes or a saved file. Most
 * tests build the object from literal bytes with the local fromText helper, so no disk is touched.
 * The load and save tests work in a QTemporaryDir, which is deleted with everything in it when it
 * goes out of scope.
 */
#include "platform/ini/IniFile.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>

using tw::ini::IniFile;

namespace {

// Builds an IniFile from raw bytes without any file. Whatever loadFromBytes reports is discarded,
// so a test that needs a load result calls load itself.
IniFile fromText(const QByteArray& bytes)
{
    IniFile ini;
    ini.loadFromBytes(bytes);
    return ini;
}

} // namespace

TEST(IniFile, MissingFileReadsAsDefaults)
{
    QTemporaryDir dir;
    IniFile ini;
    QString error;
    // A path that does not exist counts as a successful load with empty error text, so every
    // getter below falls back to its default.
    EXPECT_TRUE(ini.load(dir.filePath("none.wpj"), &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(ini.readString(u"OPTIONS", u"Description", QStringLiteral("CASE #{CASENUM}")),
        QStringLiteral("CASE #{CASENUM}"));
    EXPECT_EQ(ini.readInteger(u"OPTIONS", u"Code Panel", 100), 100);
    EXPECT_TRUE(ini.readBool(u"OPTIONS", u"Display startup", true));
    EXPECT_TRUE(ini.sectionLines(u"CODES").isEmpty());
    // Reading must not create the file as a side effect.
    EXPECT_FALSE(QFile::exists(dir.filePath("none.wpj")));
}

TEST(IniFile, SectionsAndKeysMatchWithoutRegardToCase)
{
    // Lookups ignore case and the spaces around keys and values. "Case Tree=1" and "Case tree=0"
    // differ only in case, and the first one in the file is read, so the next readBool returns
    // true.
    IniFile ini = fromText("[OPTIONS]\r\nCase Tree=1\r\n Display startup = 0 \r\nCase tree=0\r\n");
    EXPECT_TRUE(ini.readBool(u"options", u"Case tree", false));
    EXPECT_FALSE(ini.readBool(u"Options", u"Display Startup", true));
    EXPECT_TRUE(ini.hasSection(u"oPtIoNs"));
    // The write replaces the first matching line in place and keeps that line's own spelling.
    // keys() still lists all three lines in file order, duplicate included, and both remaining
    // values are now 0.
    EXPECT_TRUE(ini.writeString(u"OPTIONS", u"CASE TREE", QStringLiteral("0")));
    EXPECT_EQ(ini.keys(u"OPTIONS"), (QStringList { "Case Tree", "Display startup", "Case tree" }));
    EXPECT_FALSE(ini.readBool(u"OPTIONS", u"case tree", true));
}

TEST(IniFile, IntegersReadAsDecimalOrHexadecimal)
{
    struct Case {
        const char* value;
        int expected;
    };
    // Each value is stored as K in section A and read with default 99, so an expected 99 marks a
    // refused value. "$" and "0x" both mean hexadecimal. Hex is taken as 32 bits, so $FFFFFFFF
    // wraps to -1 while $100000000, which needs 33 bits, is refused. Decimal values outside int
    // range, trailing letters, empty text, a bare "$" and fractions are also refused.
    const Case cases[] = {
        { "42", 42 },
        { "-7", -7 },
        { "$1F", 31 },
        { "0x1f", 31 },
        { "0X10", 16 },
        { " 12 ", 12 },
        { "$FFFFFFFF", -1 },
        { "-$10", -16 },
        { "2147483647", INT_MAX },
        { "-2147483648", INT_MIN },
        { "2147483648", 99 },
        { "99999999999", 99 },
        { "$100000000", 99 },
        { "12abc", 99 },
        { "", 99 },
        { "$", 99 },
        { "1.5", 99 },
        { "wide", 99 },
    };
    for (const Case& c : cases) {
        IniFile ini = fromText(QByteArray("[A]\nK=") + c.value + "\n");
        EXPECT_EQ(ini.readInteger(u"A", u"K", 99), c.expected) << c.value;
    }
}

TEST(IniFile, BooleansAreIntegersAndAnythingButZeroIsTrue)
{
    struct Case {
        const char* value;
        bool defaultValue;
        bool expected;
    };
    // Booleans go through integer parsing. Any nonzero value is true, while an unparsable value
    // such as "yes" or an empty one gives back the caller's default rather than false.
    const Case cases[] = {
        { "1", false, true },
        { "0", true, false },
        { "5", false, true },
        { "-1", false, true },
        { "yes", false, false },
        { "yes", true, true },
        { "", true, true },
    };
    for (const Case& c : cases) {
        IniFile ini = fromText(QByteArray("[A]\nK=") + c.value + "\n");
        EXPECT_EQ(ini.readBool(u"A", u"K", c.defaultValue), c.expected) << c.value;
    }
    IniFile ini;
    ini.writeBool(u"A", u"On", true);
    ini.writeBool(u"A", u"Off", false);
    // writeBool stores 1 and 0, and a file created in memory uses CRLF line ends.
    EXPECT_EQ(ini.toBytes(), QByteArray("[A]\r\nOn=1\r\nOff=0\r\n"));
}

TEST(IniFile, ValuesAreReadBackAtMost2047CharactersLong)
{
    IniFile ini;
    ini.writeString(u"OPTIONS", u"File desc", QString(3000, QLatin1Char('x')));
    // 3000 characters are written, but a keyed read returns only the first 2047.
    EXPECT_EQ(ini.readString(u"OPTIONS", u"File desc").size(), 2047);
    // Raw codebook lines are not cut.
    ini.setSectionLines(u"CODES", { QString(3000, QLatin1Char('y')) });
    EXPECT_EQ(ini.sectionLines(u"CODES").at(0).size(), 3000);
}

TEST(IniFile, SavingKeepsLineOrderCommentsAndUnknownLines)
{
    // The sample mixes a leading comment, a line without "=", a blank line and tab-separated
    // codebook lines, all of which must come back unchanged.
    const QByteArray original = "; made on Windows\r\n"
                                "[OPTIONS]\r\n"
                                "Version=3.1.0.7\r\n"
                                "odd line without equals\r\n"
                                "Last record=4\r\n"
                                "\r\n"
                                "[CODES]\r\n"
                                "Topic\t0\r\n"
                                "\\Alpha\tdesc\t\t\t255\tF\t\r\n";
    IniFile ini = fromText(original);
    // With no edits, the output is identical to the input.
    EXPECT_EQ(ini.toBytes(), original);
    ini.writeInteger(u"Options", u"last record", 9);
    ini.writeString(u"OPTIONS", u"Last doc", QStringLiteral("Interview"));
    ini.writeInteger(u"FILTER", u"Var1", 2);
    // An existing key is rewritten on its own line. A new key in an existing section goes after
    // that section's last key line, before the blank line. A new section is appended at the end,
    // after a blank separator line in the file's CRLF style.
    EXPECT_EQ(ini.toBytes(),
        QByteArray("; made on Windows\r\n"
                   "[OPTIONS]\r\n"
                   "Version=3.1.0.7\r\n"
                   "odd line without equals\r\n"
                   "Last record=9\r\n"
                   "Last doc=Interview\r\n"
                   "\r\n"
                   "[CODES]\r\n"
                   "Topic\t0\r\n"
                   "\\Alpha\tdesc\t\t\t255\tF\t\r\n"
                   "\r\n"
                   "[FILTER]\r\n"
                   "Var1=2\r\n"));
    EXPECT_EQ(fromText("[A]\nK=1\n").toBytes(), QByteArray("[A]\nK=1\n")); // LF files stay LF
}

TEST(IniFile, RawSectionLinesKeepLeadingTabsAndEndAtTheNextHeader)
{
    // The lowercase [codes] header is found by an uppercase name. By default the blank line inside
    // the section is dropped, while leading tabs and backslashes stay. Passing true keeps the
    // blank line, which gives four lines.
    IniFile ini
        = fromText("[codes]\r\nRoot\t0\r\n\r\n\tChild\t6\r\n\\\\Code\t\t\t\t12\r\n[COLORS]\r\nForeground=1\r\n");
    EXPECT_EQ(ini.sectionLines(u"CODES"), (QStringList { "Root\t0", "\tChild\t6", "\\\\Code\t\t\t\t12" }));
    EXPECT_EQ(ini.sectionLines(u"CODES", true).size(), 4);
    EXPECT_EQ(ini.sectionLines(u"colors"), QStringList { "Foreground=1" });
    // A raw line shaped like a section header makes the whole call fail, and the section keeps its
    // three lines.
    EXPECT_FALSE(ini.setSectionLines(u"CODES", { "ok", "[injected]" }));
    EXPECT_EQ(ini.sectionLines(u"CODES").size(), 3);
}

TEST(IniFile, EraseSectionRemovesEveryCopyAndNothingElse)
{
    // [FILTER] appears twice, in different case. One erase removes both blocks with their keys and
    // leaves [OPTIONS] byte for byte as it was.
    IniFile ini = fromText("[FILTER]\nExpression=a\n[OPTIONS]\nX=1\n[filter]\nCondition=b\n");
    ini.eraseSection(u"Filter");
    EXPECT_FALSE(ini.hasSection(u"FILTER"));
    EXPECT_EQ(ini.readString(u"FILTER", u"Condition"), QString());
    EXPECT_EQ(ini.toBytes(), QByteArray("[OPTIONS]\nX=1\n"));
    // deleteKey matches the key without regard to case too.
    ini.deleteKey(u"OPTIONS", u"x");
    EXPECT_FALSE(ini.hasKey(u"OPTIONS", u"X"));
}

TEST(IniFile, WrittenLineBreaksCannotStartNewKeysOrSections)
{
    IniFile ini;
    // CR, LF and CRLF inside a value are each written as one U+2020. After a round trip through
    // bytes, the injected [CODES] header is therefore still part of the value and no new section
    // appears.
    EXPECT_TRUE(ini.writeString(u"FILTER", u"Expression", QStringLiteral("a\r\n[CODES]\nx=1\ry")));
    const IniFile back = fromText(ini.toBytes());
    EXPECT_FALSE(back.hasSection(u"CODES"));
    EXPECT_EQ(back.readString(u"FILTER", u"Expression"), QStringLiteral("a\u2020[CODES]\u2020x=1\u2020y"));
    // Keys holding "=" or a line break, section names holding "]" and an empty section name are
    // refused with false.
    EXPECT_FALSE(ini.writeString(u"FILTER", u"a=b", QStringLiteral("1")));
    EXPECT_FALSE(ini.writeString(u"FILTER", u"a\nb", QStringLiteral("1")));
    EXPECT_FALSE(ini.writeString(u"A]B", u"K", QStringLiteral("1")));
    EXPECT_FALSE(ini.writeString(u"", u"K", QStringLiteral("1")));
}

TEST(IniFile, EncodingIsDetectedOnReadAndChosenOnWrite)
{
    struct Case {
        QByteArray bytes;
        IniFile::Encoding encoding;
    };
    // The inputs are cp1252 bytes, UTF-8 without a BOM and UTF-8 with a BOM. All three decode to
    // the same "café", and sourceEncoding reports which of the three was seen.
    const Case cases[] = {
        { "[A]\r\nK=caf\xE9\r\n", IniFile::Encoding::Cp1252 },
        { "[A]\r\nK=caf\xC3\xA9\r\n", IniFile::Encoding::Utf8 },
        { "\xEF\xBB\xBF[A]\r\nK=caf\xC3\xA9\r\n", IniFile::Encoding::Utf8WithBom },
    };
    for (const Case& c : cases) {
        const IniFile ini = fromText(c.bytes);
        EXPECT_EQ(ini.sourceEncoding(), c.encoding);
        EXPECT_EQ(ini.readString(u"A", u"K"), QStringLiteral("café"));
        EXPECT_EQ(ini.toBytes(), QByteArray("[A]\r\nK=caf\xE9\r\n")); // every character fits cp1252
    }
    IniFile wide;
    wide.writeString(u"MRU", u"1", QStringLiteral("/home/\u4E2D/p.wpj"));
    // One character outside cp1252 makes toBytes write the whole file as UTF-8 with a BOM, and
    // reading it back gives the same path.
    EXPECT_EQ(wide.toBytes(), QByteArray("\xEF\xBB\xBF[MRU]\r\n1=/home/\xE4\xB8\xAD/p.wpj\r\n"));
    EXPECT_EQ(fromText(wide.toBytes()).readString(u"MRU", u"1"), QStringLiteral("/home/\u4E2D/p.wpj"));
}

TEST(IniFile, Cp1252BytesThatWouldReadAsUtf8AreWrittenAsUtf8)
{
    // "Ã©" in cp1252 is C3 A9, which reads back as UTF-8 "é".
    IniFile ini;
    ini.writeString(u"OPTIONS", u"Description", QStringLiteral("\u00C3\u00A9"));
    // Both characters fit cp1252, but their cp1252 bytes would be taken for UTF-8 on reading, so
    // the writer must choose UTF-8 with a BOM.
    EXPECT_TRUE(ini.toBytes().startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(fromText(ini.toBytes()).readString(u"OPTIONS", u"Description"), QStringLiteral("\u00C3\u00A9"));
}

TEST(IniFile, SaveWritesAtomicallyAndReportsFailures)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Multi.wpj");
    // The constructor that takes a path ties the object to that file for save(). Constructing back
    // with the same path later loads the saved values.
    IniFile ini(path);
    // A tab inside a value must be kept as is.
    ini.writeString(u"OPTIONS", u"Group", QStringLiteral("<None>\tAge"));
    ini.writeFloat(u"SearchDlg", u"Dist", 2.5);
    const tw::Status saved = ini.save();
    ASSERT_TRUE(saved) << saved.message().toStdString();
    const IniFile back(path);
    EXPECT_EQ(back.readString(u"OPTIONS", u"Group"), QStringLiteral("<None>\tAge"));
    EXPECT_DOUBLE_EQ(back.readFloat(u"SearchDlg", u"Dist", 0), 2.5);
    // Only the final file is left in the folder, so saving leaves no temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { "Multi.wpj" });

    IniFile elsewhere;
    const QString bad = dir.filePath("no/such/folder/x.ini");
    // saveAs into a folder that does not exist fails, and the message names the path it tried.
    const tw::Status failed = elsewhere.saveAs(bad);
    EXPECT_FALSE(failed);
    EXPECT_TRUE(failed.message().contains(bad)) << failed.message().toStdString();
}

TEST(IniFile, UnreadableFileGivesMessageAndEmptyContent)
{
    QTemporaryDir dir;
    // Content is preloaded so the test can see a failed load discard it.
    IniFile ini = fromText("[A]\nK=1\n");
    QString error;
    EXPECT_FALSE(ini.load(dir.path(), &error)); // a folder is no file
    EXPECT_TRUE(error.contains(dir.path())) << error.toStdString();
    EXPECT_FALSE(ini.hasSection(u"A"));
}

TEST(IniFile, StrayCarriageReturnsSurviveSaving)
{
    // Only LF splits lines here. The lone CRs in "\rmid" and "L=\r\r" stay inside their lines, and
    // a second read after toBytes gives the same three lines.
    const IniFile ini = fromText("[A]\nK=1\n\rmid\r\nL=\r\r");
    const QStringList lines = ini.sectionLines(u"A", true);
    EXPECT_EQ(lines, (QStringList { "K=1", "\rmid", "L=\r\r" }));
    EXPECT_EQ(fromText(ini.toBytes()).sectionLines(u"A", true), lines);
}
