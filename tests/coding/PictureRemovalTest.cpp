/*
 * Tests picture removal from RTF, both through removeDocumentPictures and through the twv
 * "remove-pictures" command run on a fixture project. Helpers build RTF whose bookmarks mark
 * codings, read it with readRtf, and compare the plain text and the text each bookmark covers
 * before and after removal, with the picture object character dropped first. The command tests
 * also compare the stored table cells byte by byte, check the JSON counts, run the command twice,
 * and cover read-only variables and reader archives.
 */
#include "cli/TwvRun.h"

#include "coding/PictureRemoval.h"
#include "platform/dbf/DbfTable.h"
#include "platform/rtf/RtfReader.h"
#include "store/StoreFixtures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// kWrapped pairs a shppict group with a nonshppict fallback, and the reader counts the pair as one
// picture: pictured() holds four kPng and one kWrapped, and 5 pictures are expected.
const QByteArray kPng = "{\\pict\\pngblip\\picw1\\pich1\\picwgoal15\\pichgoal15 89504e470d0a1a0a}";
const QByteArray kWrapped = "{\\*\\shppict{\\pict\\pngblip 89504e47}}{\\nonshppict{\\pict\\wmetafile8 0100}}";

QByteArray tagged(const char* kind, const QByteArray& name)
{
    // Builds a bookmark destination; the trailing byte is the separator before an empty comment.
    return QByteArray("{\\*\\") + kind + " " + name + "\xA6}";
}

// A picture before a coding, one inside it, one at its start and end, and one in a table cell.
QByteArray pictured()
{
    // Both markers carry twelve-character keys; a and b overlap, and pictures fall at their edges,
    // so removal must keep both ranges.
    const QByteArray a = "Tax:45000&Ann%AAAAAAAAAAAA", b = "Law:45000&Bob%BBBBBBBBBBBB";
    return "{\\rtf1\\ansi\\ansicpg1252 " + kPng + "Intro " + tagged("bkmkstart", a) + "taxes " + kWrapped + "are"
        + tagged("bkmkstart", b) + kPng + " high" + tagged("bkmkend", a) + kPng + tagged("bkmkend", b)
        + ".\\par\\trowd\\cellx2000\\intbl cell " + kPng + "\\cell\\row Last line.\\par}";
}

QString withoutObjects(QString s)
{
    // The reader puts kObjectChar where a picture was, so the text before removal matches the text
    // after only once it is dropped.
    s.remove(QChar(tw::rtf::kObjectChar));
    return s;
}

// Marker -> the text it covers, pictures aside.
QMap<QString, QString> codingTexts(const tw::rtf::Document& d)
{
    QMap<QString, QString> out;
    for (const tw::rtf::Bookmark& b : d.bookmarks)
        out.insert(b.name, withoutObjects(d.text.mid(b.start, b.end - b.start)));
    return out;
}

std::unique_ptr<twtest::FixtureProject> project(const QByteArray& str = {})
{
    twtest::ProjectSpec spec;
    spec.fields = "NAME,C,20,0;TEXT1,BINARY,4,0;TEXT2,BINARY,4,0;PIC,IMAGE,4,0;NOTE,M,4,0;";
    const QByteArray plain = "{\\rtf1\\ansi Nothing to remove " + tagged("bkmkstart", "Tax:45000&Ann%CCCCCCCCCCCC")
        + "here" + tagged("bkmkend", "Tax:45000&Ann%CCCCCCCCCCCC") + ".\\par}";
    // Pictures per row: Ann's TEXT1 has 5 and her TEXT2 none, and Bob's TEXT2 has 1, which gives 6
    // pictures in 2 documents over 3 cases. PIC holds image bytes, NOTE a memo with "\pict", and
    // Cy's TEXT2 is not RTF at all, so none of these count.
    spec.rows = {
        { "Ann", pictured(), plain, QByteArray("\x89PNG\r\n\x1a\nimage bytes"), QByteArray("a \\pict note") },
        { "Bob", plain, "{\\rtf1 " + kPng + "only a picture\\par}", QVariant(), QVariant() },
        { "Cy", QVariant(), "not rtf at all \\pict", QVariant(), QVariant() },
    };
    // The second test uses this to mark TEXT2 read-only.
    spec.str = str;
    spec.wpj = "[OPTIONS]\r\n[CODES]\r\nPolitics\r\n\\Tax\t\t\t\t255\tF\r\n\\Law\t\t\t\t65280\tF\r\n";
    return twtest::makeProject(spec);
}

QList<QByteArray> storedCells(const QString& dbf)
{
    tw::dbf::Error err;
    auto t = tw::dbf::DbfTable::open(dbf, &err, tw::dbf::DbfTable::Mode::ReadOnly);
    QList<QByteArray> out;
    if (!t)
        return out;
    // Fields are read from index 1 on, four per record here, so cell i belongs to record i / 4 + 1
    // and field i % 4 in the order TEXT1, TEXT2, PIC, NOTE.
    for (int rec = 1; rec <= t->recordCount(); ++rec)
        for (int f = 1; f < t->fieldCount(); ++f)
            out << t->memo(rec, f);
    return out;
}

// `twv codings --json`: case, variable and marker -> the coded text without pictures.
QMap<QString, QString> codings(const QString& dbf)
{
    // Full rights list every coding whatever its coder; each row is keyed by case, variable and
    // marker.
    const TwvRun r = twv({ "codings", dbf, "--json", "--rights", "11111111111111111111" });
    EXPECT_EQ(r.rc, 0) << r.err.toStdString();
    QMap<QString, QString> out;
    for (const QJsonValue& v : QJsonDocument::fromJson(r.out.toUtf8()).object().value("rows").toArray()) {
        const QJsonObject o = v.toObject();
        out.insert(QString::number(o.value("case").toInt()) + u'|' + o.value("variable").toString() + u'|'
                + o.value("marker").toString(),
            withoutObjects(o.value("text").toString()));
    }
    return out;
}

} // namespace

TEST(PictureRemoval, RemovesEveryPictureAndKeepsTheTextAndEveryCoding)
{
    const QByteArray documents[] = {
        pictured(),
        "{\\rtf1 " + kWrapped + "a{\\*\\bkmkstart X:1&A%K\xA6}" + kPng + "{\\*\\bkmkend X:1&A%K\xA6}b\\par}",
        "{\\rtf1\\ansi no pictures {\\*\\bkmkstart X:1&A%K\xA6}here{\\*\\bkmkend X:1&A%K\xA6}\\par}",
    };
    // Counts for the three documents: pictured() holds 5, the second holds kWrapped and kPng
    // inside a bookmark (2), and the third holds none.
    const int pictures[] = { 5, 2, 0 };
    for (int i = 0; i < 3; ++i) {
        const tw::rtf::Document before = tw::rtf::readRtf(documents[i]).document;
        ASSERT_EQ(before.pictures.size(), pictures[i]) << i;
        const tw::Result<tw::coding::DocumentPictureRemoval> r = tw::coding::removeDocumentPictures(documents[i]);
        ASSERT_TRUE(r) << r.message().toStdString();
        EXPECT_EQ(r->pictures, pictures[i]);
        const tw::rtf::Document after = tw::rtf::readRtf(r->rtf).document;
        EXPECT_TRUE(after.pictures.isEmpty()) << i;
        EXPECT_FALSE(after.text.contains(QChar(tw::rtf::kObjectChar))) << i;
        EXPECT_EQ(after.text, withoutObjects(before.text)) << i;
        EXPECT_EQ(codingTexts(after), codingTexts(before)) << i;
        if (pictures[i] == 0) {
            // When nothing is removed, the output bytes equal the input.
            EXPECT_EQ(r->rtf, documents[i]);
        }
    }
    // Input that is not RTF gives a failed Result.
    EXPECT_FALSE(tw::coding::removeDocumentPictures("plain text"));
}

TEST(TwvRemovePictures, StoresEveryDocumentWithoutPicturesAndKeepsEveryCoding)
{
    auto p = project();
    ASSERT_TRUE(p);
    const QMap<QString, QString> codingsBefore = codings(p->dbf);
    // Four codings: a and b in Ann's TEXT1, and the C marker in both Ann's TEXT2 and Bob's TEXT1.
    ASSERT_EQ(codingsBefore.size(), 4);
    const QList<QByteArray> before = storedCells(p->dbf);

    const TwvRun r = twv({ "remove-pictures", p->dbf, "--json" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(o.value("pictures").toInt(), 6);
    EXPECT_EQ(o.value("documents").toInt(), 2);
    EXPECT_EQ(o.value("cases").toInt(), 3);

    const QList<QByteArray> after = storedCells(p->dbf);
    ASSERT_EQ(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i) {
        const int field = 1 + i % 4; // TEXT1, TEXT2, PIC, NOTE
        // Fields 3 and 4 are PIC and NOTE; Cy's TEXT2 is non-RTF despite its "\pict", so it must
        // stay as it was too.
        if (field > 2 || !tw::rtf::looksLikeRtf(before[i])) {
            EXPECT_EQ(after[i], before[i]) << "cell " << i; // images, memos and non-RTF untouched
            continue;
        }
        const tw::rtf::Document b = tw::rtf::readRtf(before[i]).document;
        const tw::rtf::Document a = tw::rtf::readRtf(after[i]).document;
        EXPECT_TRUE(a.pictures.isEmpty()) << "cell " << i;
        EXPECT_EQ(a.text, withoutObjects(b.text)) << "cell " << i;
        EXPECT_EQ(codingTexts(a), codingTexts(b)) << "cell " << i;
    }
    EXPECT_EQ(codings(p->dbf), codingsBefore);

    // A second run finds nothing more to remove.
    const TwvRun again = twv({ "remove-pictures", p->dbf });
    EXPECT_EQ(again.rc, 0);
    // The second run must report zero and leave every stored byte unchanged.
    EXPECT_TRUE(again.out.startsWith("0 picture(s) removed from 0 document(s).")) << again.out.toStdString();
    EXPECT_EQ(storedCells(p->dbf), after);
}

TEST(TwvRemovePictures, LeavesReadOnlyVariablesAndRefusesReaderArchives)
{
    auto p = project("header\r\nTEXT2\t0\t1\r\n");
    ASSERT_TRUE(p);
    const QList<QByteArray> before = storedCells(p->dbf);
    const TwvRun r = twv({ "remove-pictures", p->dbf });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("Variable TEXT2 is read-only")) << r.out.toStdString();
    const QList<QByteArray> after = storedCells(p->dbf);
    // after[0] is case 1 TEXT1 and after[5] is case 2 TEXT2, whose single picture stays because
    // the variable is read-only.
    EXPECT_NE(after[0], before[0]); // case 1, TEXT1 had pictures
    EXPECT_EQ(after[5], before[5]); // case 2, TEXT2 keeps its picture

    QTemporaryDir dir;
    // The archive is copied to a temporary directory so the refused run cannot touch the source
    // file; exit code 2 and identical bytes show nothing was written.
    const QString wpz = dir.filePath("Sample.wpz");
    ASSERT_TRUE(QFile::copy(QStringLiteral(TW_SOURCE_DIR "/resources/sample/Sample.wpz"), wpz));
    QFile f(wpz);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray archive = f.readAll();
    f.close();
    const TwvRun refused = twv({ "remove-pictures", wpz });
    EXPECT_EQ(refused.rc, 2);
    EXPECT_TRUE(refused.err.contains("A reader archive cannot be changed")) << refused.err.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), archive);
}
