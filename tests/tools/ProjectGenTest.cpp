/*
 * Tests check the project generator's writers against the program's own readers. RTF with
 * bookmarks is read back by the RTF reader and the coding enumerator, codebook lines by Codebook,
 * and a whole generated corpus by opening it as a Project. Marker names built by markerName carry
 * a coding's code, coder, key and comment inside a bookmark name. SeededRandom and the corpus test
 * check that a seed repeats its output, so generated files can be compared byte for byte.
 */
#include "projectgen/ProjectGen.h"

#include "TestSupport.h"
#include "coding/Codebook.h"
#include "coding/CodingEnumerator.h"
#include "platform/dbf/DbfTable.h"
#include "platform/rtf/RtfReader.h"
#include "platform/supstore/SupStore.h"
#include "store/Project.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tw::projectgen;

namespace {

const QString kAll = QStringLiteral("11111111111111111111");

// Segments in [start, end) of "Alpha beta gamma\nDelta epsilon\n".
struct SpanCase {
    // This label is printed with each failure, so the failing span case is known.
    const char* what;
    QList<Segment> segments;
};

} // namespace

TEST(DocumentRtf, BookmarksReadBackWithTheSpansAndNamesWritten)
{
    const QStringList paragraphs { QStringLiteral("Alpha beta gamma"), QStringLiteral("Delta epsilon") };
    // Offsets count in the 31-character plain text: "Alpha beta gamma" is 0 to 16, its newline is
    // at 16, "Delta epsilon" is 17 to 30, and the last newline is at 30. So 11 to 22 spans
    // "gamma", the break and "Delta", and 0 to 31 covers everything.
    const QList<SpanCase> cases {
        { "nested", { { 0, 16, QStringLiteral("A:1") }, { 6, 10, QStringLiteral("B:2") } } },
        { "crossing", { { 0, 10, QStringLiteral("A:1") }, { 6, 16, QStringLiteral("B:2") } } },
        { "adjacent", { { 0, 5, QStringLiteral("A:1") }, { 5, 10, QStringLiteral("B:2") } } },
        { "same span", { { 6, 10, QStringLiteral("A:1") }, { 6, 10, QStringLiteral("B:2") } } },
        { "across paragraphs", { { 11, 22, QStringLiteral("A:1") } } },
        { "whole text", { { 0, 31, QStringLiteral("A:1") } } },
    };
    // Each paragraph ends with a newline in the plain text, as the single-paragraph check further
    // down also shows.
    const QString text = documentPlainText(paragraphs);
    for (const SpanCase& c : cases) {
        const tw::rtf::ReadResult r = tw::rtf::readRtf(documentRtf(paragraphs, c.segments));
        ASSERT_TRUE(r.ok()) << c.what;
        EXPECT_EQ(r.document.text, text) << c.what;
        // Even identical spans give one bookmark each, because their names differ.
        ASSERT_EQ(r.document.bookmarks.size(), c.segments.size()) << c.what;
        for (const Segment& s : c.segments) {
            const tw::rtf::Bookmark* b = r.document.findBookmark(s.marker);
            ASSERT_NE(b, nullptr) << c.what;
            EXPECT_EQ(b->start, s.start) << c.what;
            EXPECT_EQ(b->end, s.end) << c.what;
        }
    }
}

TEST(DocumentRtf, EscapesTextAndWritesMarkerBytesAsTheyAre)
{
    // The expected marker shows the layout: the code, a colon, the number as given, '&' and the
    // coder, '%' and the key, U+00A6, then the comment with each newline turned into U+2020.
    const QString marker = markerName(QStringLiteral("Café"), 39814, QStringLiteral("Ann"),
        QStringLiteral("0123456789ab"), QStringLiteral("one\ntwo"));
    EXPECT_EQ(marker, QStringLiteral("Café:39814&Ann%0123456789ab\u00A6one\u2020two"));
    const QStringList paragraphs { QStringLiteral("a {b} \\c café – d") };
    const QByteArray rtf = documentRtf(paragraphs, { { 0, 5, marker } });
    // The marker goes into the bookmark as single-byte characters without RTF escapes, while the
    // body text below is escaped.
    EXPECT_TRUE(rtf.contains("{\\*\\bkmkstart Caf\xE9:39814&Ann%0123456789ab\xA6one\x86two}"));
    EXPECT_TRUE(rtf.contains("a \\{b\\}{\\*\\bkmkend "));
    // Braces and backslashes in the text are escaped, non-ASCII characters become hex escapes, and
    // each paragraph closes with \par.
    EXPECT_TRUE(rtf.contains("} \\\\c caf\\'e9 \\'96 d\\par"));
    const tw::rtf::ReadResult r = tw::rtf::readRtf(rtf);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.document.text, paragraphs.first() + QLatin1Char('\n'));
    // Read back, the marker yields one coding. Its code and comment come from the name, with
    // U+2020 restored as CRLF, and its text is the first five characters, "a {b}".
    const tw::coding::DocumentCodings codings = tw::coding::enumerateTextCodings(rtf, { kAll, QString() });
    ASSERT_EQ(codings.codings.size(), 1);
    EXPECT_EQ(codings.codings.first().info.code, QStringLiteral("Café"));
    EXPECT_EQ(codings.codings.first().info.comment, QStringLiteral("one\r\ntwo"));
    EXPECT_EQ(codings.codings.first().text, QStringLiteral("a {b}"));
}

TEST(DocumentRtf, EmptyAndOutOfRangeSegmentsAreClampedOrLeftOut)
{
    // "abc" plus its paragraph newline is 4 characters long. A's end of 99 is cut to 4, B's start
    // of -5 is raised to 0, and the empty span C (2 to 2) gets no bookmark.
    const QByteArray rtf = documentRtf({ QStringLiteral("abc") },
        { { 2, 99, QStringLiteral("A:1") }, { -5, 1, QStringLiteral("B:1") }, { 2, 2, QStringLiteral("C:1") } });
    const tw::rtf::ReadResult r = tw::rtf::readRtf(rtf);
    ASSERT_TRUE(r.ok());
    ASSERT_EQ(r.document.bookmarks.size(), 2);
    EXPECT_EQ(r.document.findBookmark(u"A:1")->start, 2);
    EXPECT_EQ(r.document.findBookmark(u"A:1")->end, 4);
    EXPECT_EQ(r.document.findBookmark(u"B:1")->start, 0);
    EXPECT_EQ(r.document.findBookmark(u"C:1"), nullptr);
}

TEST(CodebookLines, ReadBackToTheSameTree)
{
    CodebookLines cb;
    cb.addCategory(QStringLiteral("Work"), 0);
    cb.addCategory(QStringLiteral("Employment"), 1);
    // The arguments after the name are depth, description, colour, state and shortcut. Categories
    // take a name, a depth and optionally a state.
    cb.addCode(QStringLiteral("Job loss"), 2, QStringLiteral("Laid off\nor fired"), 255, CodeState::Plain,
        QStringLiteral("J"));
    cb.addCategory(QStringLiteral("Health"), 0, 6);
    cb.addCode(QStringLiteral("Sleep"), 1, QString(), rgbColour(0, 128, 255), CodeState::Grouped);
    cb.addCode(QStringLiteral("Note"), 1, QString(), 0, CodeState::Hidden);
    // These two lines pin the text format that Codebook must read. The description's newline is
    // written as U+2020.
    EXPECT_EQ(cb.lines().at(1), QStringLiteral("\tEmployment\t0"));
    EXPECT_EQ(cb.lines().at(2), QStringLiteral("\\\\Job loss\tLaid off\u2020or fired\t\t\t255\tF\tJ"));

    tw::coding::Codebook book;
    book.loadSectionLines(cb.lines());
    ASSERT_EQ(book.count(), 6);
    // The expected states show the loader's mapping. Categories read 0 unless given a state, so
    // Health keeps 6. Plain, Grouped and Hidden codes read 2, 3 and 4.
    const QList<std::tuple<QString, int, int, QString>> expected {
        // name, state, depth, parent
        { QStringLiteral("Work"), 0, 0, QString() },
        { QStringLiteral("Employment"), 0, 1, QStringLiteral("Work") },
        { QStringLiteral("Job loss"), 2, 2, QStringLiteral("Employment") },
        { QStringLiteral("Health"), 6, 0, QString() },
        { QStringLiteral("Sleep"), 3, 1, QStringLiteral("Health") },
        { QStringLiteral("Note"), 4, 1, QStringLiteral("Health") },
    };
    for (int i = 0; i < book.count(); ++i) {
        const auto& [name, state, depth, parent] = expected.at(i);
        const tw::coding::CodebookItem& item = book.item(i);
        EXPECT_EQ(item.name, name);
        EXPECT_EQ(item.state, state) << name.toStdString();
        EXPECT_EQ(item.depth, depth) << name.toStdString();
        // A negative parent marks a top-level item.
        EXPECT_EQ(item.parent < 0 ? QString() : book.item(item.parent).name, parent);
    }
    // The U+2020 in the stored description comes back as CRLF.
    EXPECT_EQ(book.item(2).description, QStringLiteral("Laid off\r\nor fired"));
    EXPECT_EQ(book.item(2).shortcut, QStringLiteral("J"));
    EXPECT_EQ(book.item(4).colour, rgbColour(0, 128, 255));
}

TEST(SeededRandom, SameSeedSameSequenceAndKeysOfTheRightAlphabet)
{
    SeededRandom a(7), b(7), c(8);
    QStringList ka, kb, kc;
    for (int i = 0; i < 20; ++i) {
        ka << a.segmentKey();
        kb << b.segmentKey();
        kc << c.segmentKey();
    }
    // Seed 7 twice gives the same twenty keys, and seed 8 gives a different list.
    EXPECT_EQ(ka, kb);
    EXPECT_NE(ka, kc);
    for (const QString& k : ka) {
        ASSERT_EQ(k.size(), 12);
        for (QChar ch : k)
            EXPECT_TRUE(ch.isDigit() || (ch.unicode() < 128 && ch.isLetter()));
    }
}

TEST(Corpus, OpensWithTheRequestedShapeAndRepeatsFromTheSeed)
{
    QTemporaryDir one, two, other;
    CorpusOptions opt;
    opt.cases = 5;
    opt.paragraphsPerDocument = 4;
    opt.codingsPerDocument = 6;
    opt.imageVariables = 1;
    opt.seed = 42;
    // Two writes with seed 42 must match file by file. The SUP store is left out of the
    // comparison.
    ASSERT_TRUE(writeProject(one.path(), corpusProject(opt)).ok);
    ASSERT_TRUE(writeProject(two.path(), corpusProject(opt)).ok);
    opt.seed = 43;
    ASSERT_TRUE(writeProject(other.path(), corpusProject(opt)).ok);
    for (const char* name : { "Corpus.dbf", "Corpus.FPT", "Corpus.STR", "Corpus.VLB", "Corpus.wpj" })
        EXPECT_EQ(twtest::readFile(one.filePath(name)), twtest::readFile(two.filePath(name))) << name;
    // Changing only the seed changes the memo file, so the seed reaches the generated content.
    EXPECT_NE(twtest::readFile(one.filePath("Corpus.FPT")), twtest::readFile(other.filePath("Corpus.FPT")));

    tw::store::Project p;
    tw::store::OpenEnvironment env;
    env.readOnly = true;
    const tw::store::OpenResult r = p.OpenTheFile(one.filePath("Corpus.wpj"), env);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(p.table()->recordCount(), 5);
    EXPECT_EQ(p.imageVariables(), QStringList { QStringLiteral("IMG1") });
    const int text1 = p.table()->fieldIndex(u"TEXT1");
    const int img1 = p.table()->fieldIndex(u"IMG1");
    for (int rec = 1; rec <= 5; ++rec) {
        const tw::coding::DocumentCodings d
            = tw::coding::enumerateTextCodings(p.table()->memo(rec, text1), { kAll, QString() });
        EXPECT_EQ(d.codings.size(), 6) << rec;
        const tw::rtf::ReadResult doc = tw::rtf::readRtf(p.table()->memo(rec, text1));
        EXPECT_EQ(doc.document.paragraphs.size(), 4);
        // The image variable's memo holds tab-separated text whose first field is the image's
        // number in the SUP store.
        const QString value = QString::fromLatin1(p.table()->memo(rec, img1));
        ASSERT_NE(p.supStore(), nullptr);
        const auto image = p.supStore()->findImage(value.section(QLatin1Char('\t'), 0, 0).toInt());
        ASSERT_TRUE(image.has_value()) << rec;
        const tw::coding::DocumentCodings areas = tw::coding::enumerateImageCodings(image->MMInfo, { kAll, QString() });
        // Three image areas are expected regardless of codingsPerDocument.
        EXPECT_EQ(areas.codings.size(), 3);
    }
}
