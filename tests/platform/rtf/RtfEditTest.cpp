#include "platform/rtf/RtfEdit.h"
#include "platform/rtf/RtfReader.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace tw::rtf;

TEST(RtfEdit, BookmarkNamesAreWrittenByteForByteUnlessTheyHoldRtfSpecials)
{
    struct Case {
        const char16_t* name;
        QByteArray bytes;
    } cases[] = {
        { u"A:39814&Ann%K1\u00A6", "A:39814&Ann%K1\xa6" },
        { u"A:1&Ann%K\u00A6line\u2020two caf\u00E9", "A:1&Ann%K\xa6line\x86two caf\xe9" },
        { u"A:1&Ann%K\u00A6see {x} C:\\dir", "A:1&Ann%K\xa6see \\{x\\} C:\\\\dir" },
        { u"A:1&Ann%K\u00A6\u4E2D", "A:1&Ann%K\xa6\\u20013?" },
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf16(c.name);
        EXPECT_EQ(encodeBookmarkName(name), c.bytes);
        // The written tag reads back to the same name.
        const QByteArray rtf = "{\\rtf1 a" + bookmarkStartTag(name) + "b" + bookmarkEndTag(name) + "c}";
        Document d = readRtf(rtf).document;
        ASSERT_EQ(d.bookmarks.size(), 1);
        EXPECT_EQ(d.bookmarks[0].name, name);
        EXPECT_EQ(d.bookmarkText(name), "b");
        EXPECT_EQ(d.text, "abc");
    }
}

TEST(RtfEdit, RemoveBookmarkDeletesOnlyItsTags)
{
    const QByteArray rtf = "{\\rtf1\\ansi {\\b a}{\\*\\bkmkstart K:1&Ann%x\xa6}b{\\*\\bkmkstart Y}c"
                           "{\\*\\bkmkend K:1&Ann%x\xa6}d{\\*\\bkmkend Y}\\par}";
    EditResult r = removeBookmark(rtf, QString::fromUtf16(u"K:1&Ann%x\u00A6"));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.changes, 2);
    EXPECT_EQ(r.rtf, "{\\rtf1\\ansi {\\b a}b{\\*\\bkmkstart Y}cd{\\*\\bkmkend Y}\\par}");
    Document d = readRtf(r.rtf).document;
    EXPECT_EQ(d.text, "abcd\n");
    EXPECT_EQ(d.bookmarkNames(), QStringList { "Y" });

    EditResult missing = removeBookmark(rtf, u"nope");
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.rtf.isEmpty());
}

// A bookmark tag right after a control word is that word's delimiter: removing it must not join
// the word to the text behind it ("\par{...}First" -> "\parFirst" lost a paragraph and a word).
TEST(RtfEdit, RemoveBookmarkKeepsTheDelimiterOfAControlWordBeforeIt)
{
    struct Case {
        const char* rtf;
        const char* expected; // the source after removal
    } cases[] = {
        { "{\\rtf1 Start\\par{\\*\\bkmkstart M}First{\\*\\bkmkend M} line\\par}",
            "{\\rtf1 Start\\par First line\\par}" },
        { "{\\rtf1 a\\tab{\\*\\bkmkstart M}2024{\\*\\bkmkend M}\\par}", "{\\rtf1 a\\tab 2024\\par}" },
        { "{\\rtf1 \\ldblquote{\\*\\bkmkstart M}Hello{\\*\\bkmkend M}\\rdblquote\\par}",
            "{\\rtf1 \\ldblquote Hello\\rdblquote\\par}" },
        { "{\\rtf1 x\\par{\\*\\bkmkstart M} spaced{\\*\\bkmkend M}\\par}", "{\\rtf1 x\\par  spaced\\par}" },
        { "{\\rtf1 {\\fs24{\\*\\bkmkstart M}7{\\*\\bkmkend M}}-1\\par}", "{\\rtf1 {\\fs24 7}-1\\par}" },
        { "{\\rtf1 a\\line{\\*\\bkmkstart M}{\\*\\bkmkend M}b\\par}", "{\\rtf1 a\\line b\\par}" },
        // No control word before the tag: nothing is added.
        { "{\\rtf1 a\\\\par{\\*\\bkmkstart M}x{\\*\\bkmkend M}\\par}", "{\\rtf1 a\\\\parx\\par}" },
        { "{\\rtf1 a\\par {\\*\\bkmkstart M}x{\\*\\bkmkend M}\\par}", "{\\rtf1 a\\par x\\par}" },
        { "{\\rtf1 a\\'e9{\\*\\bkmkstart M}x{\\*\\bkmkend M}\\par}", "{\\rtf1 a\\'e9x\\par}" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rtf);
        const Document before = readRtf(c.rtf).document;
        const EditResult r = removeBookmark(c.rtf, u"M");
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_EQ(r.rtf, QByteArray(c.expected));
        const Document after = readRtf(r.rtf).document;
        EXPECT_EQ(after.text, before.text);
        EXPECT_TRUE(after.bookmarks.isEmpty());
    }
}

TEST(RtfEdit, RemoveBookmarkRefusesWhatWouldChangeTheTextAndKeepsTheOthers)
{
    // The other bookmark keeps its place.
    const QByteArray rtf
        = "{\\rtf1 a\\par{\\*\\bkmkstart M}{\\*\\bkmkstart N}bc{\\*\\bkmkend M}d{\\*\\bkmkend N}\\par}";
    const EditResult r = removeBookmark(rtf, u"M");
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    const Document after = readRtf(r.rtf).document;
    EXPECT_EQ(after.text, "a\nbcd\n");
    ASSERT_EQ(after.bookmarks.size(), 1);
    EXPECT_EQ(after.bookmarks[0].name, "N");
    EXPECT_EQ(after.bookmarks[0].start, 2);
    EXPECT_EQ(after.bookmarks[0].end, 5);

    // A tag inside a hex escape: taking it out would make "\'e" and "9" one character.
    const QByteArray split = "{\\rtf1 a\\'e{\\*\\bkmkstart M}9x{\\*\\bkmkend M}\\par}";
    const Document before = readRtf(split).document;
    const EditResult refused = removeBookmark(split, u"M");
    if (refused.ok())
        EXPECT_EQ(readRtf(refused.rtf).document.text, before.text);
    else
        EXPECT_TRUE(refused.rtf.isEmpty());
}

TEST(RtfEdit, RemovePicturesRemovesEveryPictureGroupAndKeepsTheRest)
{
    const QByteArray rtf = "{\\rtf1 a{\\*\\shppict{\\pict\\pngblip 8950}}{\\nonshppict{\\pict\\wmetafile8 0100}}b"
                           "{\\pict\\jpegblip ffd8}c{\\shp{\\*\\shpinst{\\sp{\\sn pib}{\\sv {\\pict\\pngblip 00}}}}}d"
                           "{\\shp{\\*\\shpinst{\\shptxt box}}}e\\par}";
    EditResult r = removePictures(rtf);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.changes, 3);
    EXPECT_EQ(r.rtf, "{\\rtf1 abcd{\\shp{\\*\\shpinst{\\shptxt box}}}e\\par}");
    EXPECT_TRUE(readRtf(r.rtf).document.pictures.isEmpty());
}

TEST(RtfEdit, InsertBookmarkWrapsTheModelRange)
{
    struct Case {
        QByteArray rtf;
        qsizetype start, end;
        QString expectedText;
        QByteArray expectedRtf; // empty: only check the read-back
    } cases[] = {
        { "{\\rtf1 abc}", 1, 2, "b", "{\\rtf1 a{\\*\\bkmkstart N}b{\\*\\bkmkend N}c}" },
        { "{\\rtf1 {\\b ab}c\\par d}", 0, 3, "abc", "" },
        { "{\\rtf1 ab\\par cd}", 1, 4, "b\nc", "{\\rtf1 a{\\*\\bkmkstart N}b\\par c{\\*\\bkmkend N}d}" },
        { "{\\rtf1 x\\u233?y}", 1, 2, QString::fromUtf16(u"é"),
            "{\\rtf1 x{\\*\\bkmkstart N}\\u233?{\\*\\bkmkend N}y}" },
        { "{\\rtf1 a{\\*\\shppict{\\pict\\pngblip 00}}b}", 1, 2, QString(QChar(kObjectChar)),
            "{\\rtf1 a{\\*\\bkmkstart N}{\\*\\shppict{\\pict\\pngblip 00}}{\\*\\bkmkend N}b}" },
        { "{\\rtf1 abc}", 3, 3, "", "{\\rtf1 abc{\\*\\bkmkstart N}{\\*\\bkmkend N}}" },
        { "{\\rtf1 a{\\*\\bkmkstart O}bc{\\*\\bkmkend O}}", 0, 3, "abc", "" },
    };
    for (const Case& c : cases) {
        EditResult r = insertBookmark(c.rtf, u"N", c.start, c.end);
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        if (!c.expectedRtf.isEmpty()) {
            EXPECT_EQ(r.rtf, c.expectedRtf);
        }
        Document before = readRtf(c.rtf).document;
        Document after = readRtf(r.rtf).document;
        EXPECT_EQ(after.text, before.text) << r.rtf.toStdString();
        EXPECT_EQ(after.bookmarkText(u"N"), c.expectedText) << r.rtf.toStdString();
        const Bookmark* b = after.findBookmark(u"N");
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->start, c.start);
        EXPECT_EQ(b->end, c.end);
    }
    EXPECT_FALSE(insertBookmark("{\\rtf1 abc}", u"N", 2, 9).ok());
    EXPECT_FALSE(insertBookmark("{\\rtf1 abc}", u"N", 2, 1).ok());
    EXPECT_FALSE(insertBookmark("not rtf", u"N", 0, 0).ok());
}

TEST(RtfEdit, InsertNeverChangesTheTextEvenPastTheDepthLimit)
{
    // Found by fuzzing: groups nested past the depth limit, where a pair placed in the source
    // used to shift the text. The edit must either read back to the same text or be refused.
    QFile f(QStringLiteral(TW_TEST_DATA "/rtf/insert-past-depth-limit.rtf"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray rtf = f.readAll();
    const tw::rtf::Document before = tw::rtf::readRtf(rtf).document;
    const qsizetype n = before.text.size();
    const tw::rtf::EditResult r = tw::rtf::insertBookmark(rtf, u"Z:1&f%k\u00A6", n / 3, n / 2);
    if (r.ok()) {
        const tw::rtf::Document after = tw::rtf::readRtf(r.rtf).document;
        EXPECT_EQ(after.text, before.text);
        EXPECT_NE(after.findBookmark(u"Z:1&f%k\u00A6"), nullptr);
    } else {
        EXPECT_TRUE(r.error.contains(QStringLiteral("cannot place")));
    }
}
