/*
 * Tests the edits made directly on RTF source: encodeBookmarkName and the tag builders,
 * removeBookmark, removePictures and insertBookmark. Each edit returns an EditResult carrying the
 * new bytes, a change count and an error. Every edit is checked by reading the result back with
 * readRtf and comparing text, bookmarks and pictures with the unedited document. An edit may add
 * or remove tags, but the document text must stay the same.
 */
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
    // Both tags of the named bookmark are removed, counted as two changes. The other bookmark's
    // tags and all the text stay.
    EditResult r = removeBookmark(rtf, QString::fromUtf16(u"K:1&Ann%x\u00A6"));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.changes, 2);
    EXPECT_EQ(r.rtf, "{\\rtf1\\ansi {\\b a}b{\\*\\bkmkstart Y}cd{\\*\\bkmkend Y}\\par}");
    Document d = readRtf(r.rtf).document;
    EXPECT_EQ(d.text, "abcd\n");
    EXPECT_EQ(d.bookmarkNames(), QStringList { "Y" });

    // An unknown name fails and yields empty bytes, not the unchanged input.
    EditResult missing = removeBookmark(rtf, u"nope");
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.rtf.isEmpty());
}

TEST(RtfEdit, RemovePicturesRemovesEveryPictureGroupAndKeepsTheRest)
{
    const QByteArray rtf = "{\\rtf1 a{\\*\\shppict{\\pict\\pngblip 8950}}{\\nonshppict{\\pict\\wmetafile8 0100}}b"
                           "{\\pict\\jpegblip ffd8}c{\\shp{\\*\\shpinst{\\sp{\\sn pib}{\\sv {\\pict\\pngblip 00}}}}}d"
                           "{\\shp{\\*\\shpinst{\\shptxt box}}}e\\par}";
    // Picture groups are removed whole, including the shape whose property value holds a picture.
    // The shape that holds only text stays.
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
        // Inserting the tags must not change the text.
        EXPECT_EQ(after.text, before.text) << r.rtf.toStdString();
        EXPECT_EQ(after.bookmarkText(u"N"), c.expectedText) << r.rtf.toStdString();
        const Bookmark* b = after.findBookmark(u"N");
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->start, c.start);
        EXPECT_EQ(b->end, c.end);
    }
    // Refused: an end past the text, an end before the start, and input that is not RTF.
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
    // The range runs from a third to a half of the text's length.
    const tw::rtf::EditResult r = tw::rtf::insertBookmark(rtf, u"Z:1&f%k\u00A6", n / 3, n / 2);
    if (r.ok()) {
        const tw::rtf::Document after = tw::rtf::readRtf(r.rtf).document;
        EXPECT_EQ(after.text, before.text);
        EXPECT_NE(after.findBookmark(u"Z:1&f%k\u00A6"), nullptr);
    } else {
        EXPECT_TRUE(r.error.contains(QStringLiteral("cannot place")));
    }
}
