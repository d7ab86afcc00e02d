/*
 * Tests readRtf in each ReadMode and the readRtfText path against literal RTF. The checks cover
 * decoded text and special characters, paragraphs and their formats, bookmarks with their source
 * tag offsets, and fonts, colours, fields and pictures. They also cover refusing non-RTF input and
 * reading broken input on a best-effort basis. Most tests read each sample in several ways and
 * require the same text and bookmarks from each, so the full model, the text-only path and the
 * bookmark-text mode stay in step. The stopAtBookmark callback is tested across all three modes.
 */
#include "platform/rtf/RtfReader.h"

#include <gtest/gtest.h>

using namespace tw::rtf;

namespace {

// Adds a non-fatal failure when the read is not ok but still returns the document, so one bad case
// does not stop a loop over cases.
Document read(const QByteArray& rtf)
{
    ReadResult r = readRtf(rtf);
    EXPECT_TRUE(r.ok()) << r.error.toStdString();
    return r.document;
}

} // namespace

TEST(RtfReader, DecodesTextAndSpecialCharacters)
{
    struct Case {
        const char* rtf;
        const char16_t* text;
    } cases[] = {
        { "{\\rtf1\\ansi Hello\\par World\\par}", u"Hello\nWorld\n" },
        { "{\\rtf1\\ansi caf\\'e9 na\\u239?ve}", u"café naïve" },
        { "{\\rtf1\\ansi\\uc2 x\\u8364\\'80\\'80y}", u"x€y" },
        { "{\\rtf1\\ansi\\ansicpg1251 \\'e4\\'e0}", u"да" },
        { "{\\rtf1 a\\tab b\\line c}", u"a\tb\u2028c" },
        { "{\\rtf1 \\{x\\}\\\\ \\~\\emdash\\lquote}", u"{x}\\ \u00A0\u2014\u2018" },
        { "{\\rtf1 {\\*\\unknown hidden}{\\info {\\title T}}{\\stylesheet{\\s0 Normal;}}shown}", u"shown" },
        { "{\\rtf1 {\\fonttbl{\\f0\\fcharset0 Arial;}{\\f1\\fcharset204 Cyr;}}\\f1 \\'e4\\f0 \\'e4}", u"дä" },
        { "{\\rtf1 raw\xe9\xa6\x86}", u"rawé¦†" },
        { "{\\rtf1 A\\par\\pard\\intbl x\\cell y\\cell\\row\\pard B}", u"A\nx\ny\nB" },
        { "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"http://a.b/\"}{\\fldrslt link}} end}", u"link end" },
        { "{\\rtf1 p{\\*\\shppict{\\pict\\pngblip 89504e47}}{\\nonshppict{\\pict\\wmetafile8 0100}}q}", u"p\uFFFCq" },
    };
    for (const Case& c : cases) {
        Document d = read(c.rtf);
        EXPECT_EQ(d.text, QString::fromUtf16(c.text)) << c.rtf;
        // The text-only path must produce the same text for every case.
        EXPECT_EQ(readRtfText(c.rtf).document.text, d.text) << "text-only path differs for " << c.rtf;
    }
}

TEST(RtfReader, APlainRunEndsAtItsFirstSpecialByteWhereverItFalls)
{
    // Runs are scanned in blocks of sixteen and thirty-two bytes: the byte that ends one at every
    // place of those blocks, with a short or long run after it, in every read.
    struct Stop {
        const char* bytes;
        const char16_t* text;
    } stops[] = { { "\\par ", u"\n" }, { "{\\b x}", u"x" }, { "\r\n", u"" }, { "\n", u"" }, { "\r", u"" },
        { "\\'e9", u"\u00e9" } };
    for (const Stop& stop : stops)
        for (int before = 0; before < 70; ++before)
            for (const int after : { 3, 40 }) {
                const QByteArray rtf
                    = "{\\rtf1\\ansi " + QByteArray(before, 'a') + stop.bytes + QByteArray(after, 'b') + "}";
                const QString text = QString(before, u'a') + QString::fromUtf16(stop.text) + QString(after, u'b');
                EXPECT_EQ(read(rtf).text, text) << rtf.constData();
                EXPECT_EQ(readRtfText(rtf).document.text, text) << rtf.constData();
                ReadOptions o;
                o.mode = ReadMode::BookmarkText;
                // This mode holds only bookmarked characters, yet textLength must still count the
                // full text.
                EXPECT_EQ(readRtf(rtf, o).textLength, text.size()) << rtf.constData();
            }
}

TEST(RtfReader, ParagraphsHaveStartsAndFormats)
{
    Document d = read("{\\rtf1 \\pard\\qc\\li300 One\\par\\pard\\qj Two\\par Three}");
    ASSERT_EQ(d.paragraphs.size(), 3);
    EXPECT_EQ(d.paragraphs[0].start, 0);
    EXPECT_EQ(d.paragraphs[0].length, 3);
    EXPECT_EQ(d.paragraphs[0].format.alignment, Alignment::Center);
    EXPECT_EQ(d.paragraphs[0].format.leftIndent, 300);
    // Paragraph 1 starts at 4: "One" fills offsets 0 to 2, and its paragraph end takes offset 3.
    EXPECT_EQ(d.paragraphs[1].start, 4);
    EXPECT_EQ(d.paragraphs[1].format.alignment, Alignment::Justify);
    EXPECT_EQ(d.paragraphText(2), "Three");
    // Offset 5 falls inside "Two".
    EXPECT_EQ(d.paragraphAt(5), 1);
    EXPECT_EQ(d.paragraphAt(3), 0); // the paragraph end belongs to its paragraph
}

TEST(RtfReader, BookmarkNamesReadTheSameFromRawEscapedAndUnicodeBytes)
{
    const QString expected = QString::fromUtf16(u"A:39814&Ann%K1\u00A6line\u2020two");
    for (const char* rtf : {
             "{\\rtf1 x{\\*\\bkmkstart A:39814&Ann%K1\xa6line\x86two}coded{\\*\\bkmkend "
             "A:39814&Ann%K1\xa6line\x86two}y}",
             "{\\rtf1 x{\\*\\bkmkstart A:39814&Ann%K1\\'a6line\\'86two}coded{\\*\\bkmkend "
             "A:39814&Ann%K1\xa6line\x86two}y}",
             "{\\rtf1 x{\\*\\bkmkstart A:39814&Ann%K1\\u166?line\\u8224?two}coded{\\*\\bkmkend "
             "A:39814&Ann%K1\xa6line\x86two}y}",
         }) {
        // The full reader and the text path are both checked.
        for (const Document& d : { read(rtf), readRtfText(rtf).document }) {
            ASSERT_EQ(d.bookmarks.size(), 1) << rtf;
            EXPECT_EQ(d.bookmarks[0].name, expected);
            EXPECT_EQ(d.bookmarkText(expected), "coded");
            EXPECT_EQ(d.text, "xcodedy");
        }
    }
}

TEST(RtfReader, BookmarksNestOverlapAndKeepTagOffsets)
{
    const QByteArray rtf = "{\\rtf1 a{\\*\\bkmkstart X}b{\\*\\bkmkstart Y}c{\\*\\bkmkend X}d{\\*\\bkmkend Y}e}";
    Document d = read(rtf);
    // X and Y overlap rather than nest: X covers "bc" and Y covers "cd".
    ASSERT_EQ(d.bookmarkNames(), QStringList({ "X", "Y" }));
    const Bookmark* x = d.findBookmark(u"X");
    const Bookmark* y = d.findBookmark(u"Y");
    EXPECT_EQ(d.bookmarkText(u"X"), "bc");
    EXPECT_EQ(d.bookmarkText(u"Y"), "cd");
    // The tag offsets are byte offsets into the source and span the whole group, braces included.
    EXPECT_EQ(rtf.mid(x->startTagBegin, x->startTagEnd - x->startTagBegin), "{\\*\\bkmkstart X}");
    EXPECT_EQ(rtf.mid(y->endTagBegin, y->endTagEnd - y->endTagBegin), "{\\*\\bkmkend Y}");
}

TEST(RtfReader, BookmarkWithoutEndRunsToTheEndOfTheText)
{
    // An end tag with no matching start is ignored. The open bookmark stays unclosed, and its end
    // is the text length, here 4.
    Document d = read("{\\rtf1 ab{\\*\\bkmkstart Open}cd{\\*\\bkmkend Stray}}");
    ASSERT_EQ(d.bookmarks.size(), 1);
    EXPECT_FALSE(d.bookmarks[0].closed);
    EXPECT_EQ(d.bookmarks[0].start, 2);
    EXPECT_EQ(d.bookmarks[0].end, 4);
}

TEST(RtfReader, ReadsFormatsColoursFontsFieldsAndPictures)
{
    // Colour entry 0 is the empty one before the first ";", so it is invalid and \cf1 is red. \fs
    // counts half-points. The \\l argument of HYPERLINK is joined to the target as a "#" fragment.
    Document d = read("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}{\\f1\\fcharset0 Times New Roman;}}"
                      "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue255;}"
                      "plain {\\b\\i\\f1\\fs32\\cf1\\highlight2 rich} "
                      "{\\field{\\*\\fldinst HYPERLINK \"http://x.org/\" \\\\l \"top\"}{\\fldrslt go}}"
                      "{\\pict\\jpegblip\\picwgoal1440\\pichgoal720 ffd8ffe0}}");
    ASSERT_EQ(d.fonts.size(), 2);
    EXPECT_EQ(d.fonts[1].name, "Times New Roman");
    ASSERT_EQ(d.colors.size(), 3);
    EXPECT_FALSE(d.colors[0].isValid());
    EXPECT_EQ(d.color(1), QColor(255, 0, 0));
    const qsizetype rich = d.text.indexOf("rich");
    auto run = std::find_if(d.runs.begin(), d.runs.end(), [&](const FormatRun& r) { return r.start == rich; });
    ASSERT_NE(run, d.runs.end());
    EXPECT_TRUE(run->format.bold && run->format.italic);
    EXPECT_EQ(run->length, 4);
    EXPECT_EQ(run->format.font, 1);
    EXPECT_EQ(run->format.halfPoints, 32);
    EXPECT_EQ(run->format.color, 1);
    EXPECT_EQ(run->format.highlight, 2);
    ASSERT_EQ(d.fields.size(), 1);
    EXPECT_EQ(d.fields[0].target, "http://x.org/#top");
    EXPECT_EQ(d.text.mid(d.fields[0].resultStart, d.fields[0].resultEnd - d.fields[0].resultStart), "go");
    ASSERT_EQ(d.pictures.size(), 1);
    EXPECT_EQ(d.pictures[0].kind, PictureKind::Jpeg);
    // Picture data is the hex text decoded to bytes, and \picwgoal is kept as written, in twips.
    EXPECT_EQ(d.pictures[0].data, QByteArray::fromHex("ffd8ffe0"));
    EXPECT_EQ(d.pictures[0].widthGoal, 1440);
    // The picture's position points at the object character in the text.
    EXPECT_EQ(d.text.at(d.pictures[0].position), QChar(kObjectChar));
}

TEST(RtfReader, RejectsWhatIsNotRtf)
{
    // Refused: empty input, plain text, a cut-off header, the bytes of another file format and a
    // misspelt \rtf word. The error must start with sourceName so the message says where the bytes
    // came from.
    for (const char* bytes : { "", "hello", "{\\rt", "PK\x03\x04", "{\\rtx1 a}" }) {
        ReadOptions o;
        o.sourceName = "case 3, Notes";
        ReadResult r = readRtf(bytes, o);
        EXPECT_FALSE(r.ok()) << bytes;
        EXPECT_TRUE(r.error.startsWith("case 3, Notes: not an RTF document")) << r.error.toStdString();
    }
}

TEST(RtfReader, SurvivesBrokenInputWithABestEffortModel)
{
    // deep nests 100000 groups, and manyOpen opens as many without ever closing them. Nesting must
    // be limited without losing the text, so "deep", "after" and "x" must survive. In the cases, a
    // cut-off \' escape is dropped and \'zz keeps its letters as text. A \bin length running past
    // the data ends the text, and anything after the document's closing brace is ignored.
    const QByteArray deep = "{\\rtf1 " + QByteArray(100000, '{') + "deep" + QByteArray(100000, '}') + "after}";
    const QByteArray manyOpen = "{\\rtf1 " + QByteArray(100000, '{') + "x";
    struct Case {
        QByteArray rtf;
        QString text;
    } cases[] = {
        { "{\\rtf1 unbalanced {\\b bold", "unbalanced bold" },
        { "{\\rtf1 trunc\\'4", "trunc" },
        { "{\\rtf1 trunc\\'zz", "trunczz" },
        { "{\\rtf1 a\\bin999999999999 xyz}", "a" },
        { "{\\rtf1 a{\\pict\\bin2147483647 xyz}}", "a\uFFFC" },
        { "{\\rtf1 a{\\*\\bkmkstart cut", "a" },
        { "{\\rtf1 a\\u", "a" },
        { "{\\rtf1 a\\", "a" },
        { "{\\rtf1 a}}}} b", "a" },
        { deep, "deepafter" },
        { manyOpen, "x" },
    };
    for (const Case& c : cases) {
        for (ReadMode mode : { ReadMode::Full, ReadMode::TextOnly }) {
            ReadOptions o;
            o.mode = mode;
            ReadResult r = readRtf(c.rtf, o);
            ASSERT_TRUE(r.ok()) << c.rtf.left(40).toStdString();
            EXPECT_EQ(r.document.text, c.text) << c.rtf.left(40).toStdString();
        }
    }
    // Only the unclosed run of groups is required to leave a warning, and only in the full read.
    EXPECT_FALSE(readRtf(manyOpen).document.warnings.isEmpty());
}

TEST(RtfReader, BothPathsStopAtTheDocumentsClosingBrace)
{
    // Found by fuzzing: a picture word outside its own group skips to the end of the document
    // group; the text path then kept reading what follows the document.
    const QByteArray rtf = "{\\rtf1 before\\pict\\pngblip{\\pict 01}}{\\pict\\bin4 {}\\x}after\\u233?}";
    const tw::rtf::ReadResult full = tw::rtf::readRtf(rtf);
    const tw::rtf::ReadResult fast = tw::rtf::readRtfText(rtf);
    ASSERT_TRUE(full.ok());
    EXPECT_EQ(fast.document.text, full.document.text);
    // Text after the document group's closing brace is never read.
    EXPECT_FALSE(full.document.text.contains(QStringLiteral("after")));
}

TEST(RtfReader, AResultInsideTheFieldInstructionIsNotText)
{
    // Found by fuzzing: the two paths disagreed on a result group nested in the instruction.
    const QByteArray rtf = "{\\rtf1 A{\\field{\\*\\fldinst HYPERLINK \"http://a\"|{\\fldrslt l}}}B\\par}";
    const tw::rtf::ReadResult full = tw::rtf::readRtf(rtf);
    const tw::rtf::ReadResult fast = tw::rtf::readRtfText(rtf);
    ASSERT_TRUE(full.ok());
    EXPECT_EQ(fast.document.text, full.document.text);
    // A result group inside the instruction is skipped along with the instruction, so "l" never
    // appears.
    EXPECT_EQ(full.document.text, QStringLiteral("AB\n"));
}

TEST(RtfReader, PictureAfterAGroupOfSeveralPicturesGetsItsOwnSourceRange)
{
    // Found by fuzzing: a picture group's closing used the picture's number as the group's,
    // reading past the list of groups once a group held more than one picture.
    const QByteArray rtf = "{\\rtf1 {\\*\\shppict{\\pict\\pngblip 89}{\\pict\\pngblip 50}}x{\\pict\\wmetafile8 01}}";
    const tw::rtf::ReadResult r = tw::rtf::readRtf(rtf);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.document.pictures.size(), 3);
    const tw::rtf::Picture& last = r.document.pictures.at(2);
    // The plain picture after the group gets its own group's byte range.
    EXPECT_EQ(rtf.mid(last.sourceBegin, last.sourceEnd - last.sourceBegin), QByteArray("{\\pict\\wmetafile8 01}"));
    const tw::rtf::Picture& first = r.document.pictures.at(0);
    // A picture inside \shppict takes the range of the whole enclosing group.
    EXPECT_TRUE(rtf.mid(first.sourceBegin, first.sourceEnd - first.sourceBegin).startsWith("{\\*\\shppict"));
}

TEST(RtfReader, AResultWordInsideATableIsIgnoredByBothPaths)
{
    // Found by fuzzing: a field-result word inside the colour table turned the rest of the
    // table into document text in the full reader only.
    const QByteArray rtf = "{\\rtf1{\\colortbl;\\red0\\green0\\blue0;\\fldrslt junk;}Text\\par}";
    const tw::rtf::ReadResult full = tw::rtf::readRtf(rtf);
    const tw::rtf::ReadResult fast = tw::rtf::readRtfText(rtf);
    ASSERT_TRUE(full.ok());
    // Text after the colour table is read normally by both paths.
    EXPECT_EQ(full.document.text, QStringLiteral("Text\n"));
    EXPECT_EQ(fast.document.text, full.document.text);
}

TEST(RtfReader, BookmarkTextModeKeepsTheBookmarkedCharactersAndEveryPosition)
{
    const QByteArray docs[] = {
        "{\\rtf1 Hello {\\*\\bkmkstart A:1}big{\\*\\bkmkend A:1} world\\par Next\\par}",
        // Nested, overlapping, unclosed, repeated, an end without a start, a start at the very end.
        "{\\rtf1 a{\\*\\bkmkstart X}b{\\*\\bkmkstart Y}c\\par d{\\*\\bkmkend X}e\\tab f{\\*\\bkmkend Y}g "
        "{\\*\\bkmkend Z}h{\\*\\bkmkstart X}i{\\*\\bkmkstart U}j caf\\'e9 \\u8364? k{\\*\\bkmkstart E}}",
        "{\\rtf1 {\\*\\bkmkstart A}{\\*\\bkmkend A}empty then {\\b bold {\\*\\bkmkstart B}in}side{\\*\\bkmkend B}}",
        "{\\rtf1 no bookmarks at all\\par}",
        // Rows: a row's end after a cell's end adds no paragraph end of its own.
        "{\\rtf1 A\\par\\trowd\\cellx100\\cellx200\\pard\\intbl x\\cell y\\cell\\row\\pard "
        "{\\*\\bkmkstart R}after{\\*\\bkmkend R} rows\\par x\\cell\\row {\\*\\bkmkstart S}z{\\*\\bkmkend S}}",
    };
    for (const QByteArray& rtf : docs) {
        const ReadResult text = readRtfText(rtf);
        ReadOptions o;
        o.mode = ReadMode::BookmarkText;
        const ReadResult marks = readRtf(rtf, o);
        ASSERT_TRUE(marks.ok());
        // textLength is the full text length in both reads, although the bookmark-text mode holds
        // fewer characters.
        EXPECT_EQ(marks.textLength, text.document.text.size()) << rtf.constData();
        EXPECT_EQ(text.textLength, text.document.text.size());
        ASSERT_EQ(marks.document.bookmarks.size(), text.document.bookmarks.size()) << rtf.constData();
        qsizetype inside = 0;
        for (qsizetype i = 0; i < text.document.bookmarks.size(); ++i) {
            const Bookmark& a = text.document.bookmarks[i];
            const Bookmark& b = marks.document.bookmarks[i];
            EXPECT_EQ(b.name, a.name);
            EXPECT_EQ(b.start, a.start);
            EXPECT_EQ(b.end, a.end);
            // textOffset locates a bookmark's characters in the shorter text this mode holds,
            // while start and end remain offsets in the full text.
            EXPECT_EQ(marks.document.text.mid(b.textOffset, b.end - b.start), text.document.bookmarkText(a.name))
                << rtf.constData() << " " << qPrintable(a.name);
            // inside ends up as the end of the last held character, which must equal the size of
            // the held text.
            inside = std::max(inside, b.textOffset + (b.end - b.start));
        }
        // Only the bookmarked characters are held.
        EXPECT_EQ(marks.document.text.size(), inside) << rtf.constData();
        // This mode records no paragraphs.
        EXPECT_TRUE(marks.document.paragraphs.isEmpty());
    }
}

TEST(RtfReader, AReadingAskedToStopAtABookmarkEndsThereWithoutWarnings)
{
    // X starts a second time after it has closed, and Y is still open when the document ends.
    const QByteArray rtf = "{\\rtf1 a{\\*\\bkmkstart X}b{\\*\\bkmkend X} c{\\*\\bkmkstart Y}d{\\*\\bkmkstart X}"
                           "{\\*\\bkmkstart Z}e{\\*\\bkmkend Z}}";
    struct Case {
        const char* stopAt;
        // The callback must be asked once for each distinct name, even though X starts twice. When
        // it returns true, the read ends and only the bookmarks met so far are listed.
        QStringList asked; // names seen by the callback, each once
        QStringList listed;
    };
    const Case cases[] = {
        { "X", { "X" }, { "X" } },
        { "Y", { "X", "Y" }, { "X", "Y" } },
        { "Z", { "X", "Y", "Z" }, { "X", "Y", "Z" } },
        { "none", { "X", "Y", "Z" }, { "X", "Y", "Z" } },
    };
    for (const Case& c : cases) {
        for (const ReadMode mode : { ReadMode::Full, ReadMode::TextOnly, ReadMode::BookmarkText }) {
            QStringList asked;
            ReadOptions o;
            o.mode = mode;
            o.stopAtBookmark = [&](const QString& name) {
                asked.append(name);
                return name == QLatin1String(c.stopAt);
            };
            const ReadResult r = readRtf(rtf, o);
            ASSERT_TRUE(r.ok());
            EXPECT_EQ(asked, c.asked) << c.stopAt;
            EXPECT_EQ(r.document.bookmarkNames(), c.listed) << c.stopAt;
            // Ending early must not show up as a warning in any mode.
            EXPECT_TRUE(r.document.warnings.isEmpty()) << c.stopAt;
        }
    }
}

// Tags standing in a picture's data, a field's instruction or the colour table mark no text:
// every read ignores them, so the window and the walks over codings list the same bookmarks.
TEST(RtfReader, TagsOutsideTheTextAreNoBookmarksInAnyRead)
{
    // In each document, P sits in picture data, a field instruction, the colour table or a font
    // table inside an instruction. Only K marks text.
    const QByteArray docs[] = {
        "{\\rtf1 a{\\pict\\pngblip {\\*\\bkmkstart P}89504e{\\*\\bkmkend P}}b{\\*\\bkmkstart K}c{\\*\\bkmkend K}}",
        "{\\rtf1 a{\\field{\\*\\fldinst {\\*\\bkmkstart P}HYPERLINK \"x\"{\\*\\bkmkend P}}{\\fldrslt l}}"
        "{\\*\\bkmkstart K}c{\\*\\bkmkend K}}",
        "{\\rtf1 {\\colortbl;\\red255\\green0\\blue0;{\\*\\bkmkstart P}{\\*\\bkmkend P}}a{\\*\\bkmkstart "
        "K}c{\\*\\bkmkend K}}",
        // However deep: a font table opened inside an instruction is still inside it.
        "{\\rtf1 a{\\field{\\*\\fldinst {\\fonttbl{\\*\\bkmkstart P}x{\\*\\bkmkend P}}}{\\fldrslt l}}"
        "{\\*\\bkmkstart K}c{\\*\\bkmkend K}}",
    };
    for (const QByteArray& rtf : docs) {
        ReadOptions o;
        for (ReadMode mode : { ReadMode::Full, ReadMode::TextOnly, ReadMode::BookmarkText }) {
            o.mode = mode;
            const ReadResult r = readRtf(rtf, o);
            ASSERT_TRUE(r.ok()) << rtf.constData();
            ASSERT_EQ(r.document.bookmarks.size(), 1) << rtf.constData() << " mode " << int(mode);
            EXPECT_EQ(r.document.bookmarks[0].name, QStringLiteral("K"));
        }
    }
    // A field's or a colour table's words inside a tag are neither: the name reads the same in
    // every read.
    const QByteArray inTag[] = { "{\\rtf1 a{\\*\\bkmkstart K{\\field*\\fldinst x}1}b{\\*\\bkmkend K*1}}",
        "{\\rtf1 a{\\*\\bkmkstart K*{\\colortbl;\\red1;}1}b{\\*\\bkmkend K*1}}" };
    for (const QByteArray& rtf : inTag)
        for (ReadMode mode : { ReadMode::Full, ReadMode::TextOnly, ReadMode::BookmarkText }) {
            ReadOptions o;
            o.mode = mode;
            const ReadResult r = readRtf(rtf, o);
            ASSERT_EQ(r.document.bookmarks.size(), 1) << rtf.constData() << " mode " << int(mode);
            EXPECT_EQ(r.document.bookmarks[0].name, QStringLiteral("K*1")) << rtf.constData() << " mode " << int(mode);
            EXPECT_TRUE(r.document.bookmarks[0].closed) << rtf.constData() << " mode " << int(mode);
        }
}

// What stands inside picture data, a field instruction or the colour table changes neither
// the text nor the document's code page in the whole read, as the text reads skip it whole.
TEST(RtfReader, GroupsTheTextReadsSkipChangeNothingInTheWholeRead)
{
    // An \ansicpg inside an instruction must not change the code page for the \'e9 that follows
    // the field. A group inside an instruction, a nested field in an IF instruction and a \fldrslt
    // inside picture data add no text.
    const struct {
        const char* rtf;
        QString text;
    } cases[] = {
        { "{\\rtf1\\ansi a{\\field{\\*\\fldinst X\\ansicpg1253}{\\fldrslt b}}\\'e9}", QStringLiteral("ab\u00E9") },
        { "{\\rtf1 a{\\field{\\*\\fldinst X{\\result hidden}}{\\fldrslt b}}c}", QStringLiteral("abc") },
        { "{\\rtf1 a{\\field{\\*\\fldinst IF {\\field{\\*\\fldinst M}{\\fldrslt inner}}}{\\fldrslt b}}c}",
            QStringLiteral("abc") },
        { "{\\rtf1 a{\\pict\\pngblip {\\*\\x{\\fldrslt hidden}}89}c}", QStringLiteral("a\uFFFCc") },
    };
    for (const auto& c : cases) {
        const ReadResult full = readRtf(c.rtf);
        ASSERT_TRUE(full.ok()) << c.rtf;
        EXPECT_EQ(full.document.text, c.text) << c.rtf;
        // The text-only path must give the same text for every case.
        EXPECT_EQ(readRtfText(c.rtf).document.text, c.text) << c.rtf;
    }
}
