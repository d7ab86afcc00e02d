// `twv image`: the picture of an image document as PNG, with its areas framed when asked.
#include "ImageFixture.h"
#include "cli/TwvRun.h"

#include "platform/dbf/DbfTable.h"
#include "platform/supstore/SupStore.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Writes the image fixture before each test. out() places output files in the fixture's temp
// folder.
class TwvImage : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(fixture.write()); }
    QString out(const char* name) const { return fixture.temp.filePath(QLatin1String(name)); }
    twtest::ImageProject fixture;
};

} // namespace

TEST_F(TwvImage, WritesThePictureAndFramesTheAreasWhenAsked)
{
    // The variable is named in lower case here and upper case below, and both select PHOTO. The
    // plain PNG must match the test picture at the sampled pixels.
    const TwvRun plain = twv({ "image", fixture.wpj(), "--case", "1", "--variable", "photo", "-o", out("plain.png") });
    ASSERT_EQ(plain.rc, 0) << plain.err.toStdString();
    EXPECT_EQ(plain.out, "Wrote " + out("plain.png") + " (200 x 100 pixels)\n");
    const QImage picture(out("plain.png"));
    ASSERT_EQ(picture.size(), QSize(200, 100));
    EXPECT_EQ(picture.pixel(30, 20), twtest::testPicture().pixel(30, 20));
    EXPECT_EQ(picture.pixel(20, 30), twtest::testPicture().pixel(20, 30));

    const TwvRun framed = twv(
        { "image", fixture.wpj(), "--case", "1", "--variable", "PHOTO", "-o", out("areas.png"), "--areas", "--json" });
    ASSERT_EQ(framed.rc, 0) << framed.err.toStdString();
    // The --json summary gives the area count, the width and the variable in its stored spelling.
    const QJsonObject o = QJsonDocument::fromJson(framed.out.toUtf8()).object();
    EXPECT_EQ(o["areas"].toInt(), 2);
    EXPECT_EQ(o["width"].toInt(), 200);
    EXPECT_EQ(o["variable"].toString(), "PHOTO");
    const QImage areas(out("areas.png"));
    // The frame of Shop ([20,10,80,60]) inverts the picture under it; inside it is left as it is.
    EXPECT_EQ(areas.pixel(20, 30), qRgb(255, 255, 255) ^ (twtest::testPicture().pixel(20, 30) & 0xffffff));
    EXPECT_EQ(areas.pixel(50, 30), twtest::testPicture().pixel(50, 30));

    // Only the current coder's areas with position 8 of the rights at "0".
    const TwvRun own = twv({ "image", fixture.wpj(), "--case", "1", "--variable", "PHOTO", "-o", out("own.png"),
        "--areas", "--coder", "Bob", "--rights", "11111110111111111111" });
    ASSERT_EQ(own.rc, 0) << own.err.toStdString();
    // With Bob and restricted rights, one of the two areas remains and is framed.
    EXPECT_TRUE(own.out.endsWith("1 areas framed)\n")) << own.out.toStdString();
}

TEST_F(TwvImage, RefusalsSayWhyAndWriteNothing)
{
    {
        // Case 2 points at a picture that is not in the store; a record holds a GIF bomb.
        tw::supstore::SupStore store;
        ASSERT_TRUE(store.OpenSupDB(fixture.wpj(), "Ann"));
        // The header of key 99 claims 65535 x 65535 pixels. Key 98 holds SVG text that draws a
        // word. The braces end the store's scope before any command runs.
        tw::supstore::MMRecord bomb;
        bomb.MMRandomKey = 99;
        bomb.MMType = 2;
        bomb.MMContent = QByteArray("GIF89a\xff\xff\xff\xff\x80\x00\x00\x00\x00\x00\xff\xff\xff"
                                    ",\x00\x00\x00\x00\xff\xff\xff\xff\x00\x02\x02\x4c\x01\x00;",
            36);
        bomb.MMInfo = "99\t65535\t65535";
        ASSERT_TRUE(store.appendImage(bomb));
        // A drawing with text, stored as a bitmap: drawing its text would need fonts.
        tw::supstore::MMRecord drawing;
        drawing.MMRandomKey = 98;
        drawing.MMType = 0;
        drawing.MMContent = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
                            "<text x=\"1\" y=\"15\">Hi</text></svg>";
        drawing.MMInfo = "98\t40\t20";
        ASSERT_TRUE(store.appendImage(drawing));
    }
    struct Case {
        QStringList args;
        int rc;
        const char* says;
    } cases[] = {
        { { "--case", "1", "--variable", "PHOTO" }, 1, "-o FILE.png" },
        { { "--case", "1", "--variable", "PHOTO", "-o", out("x.jpg") }, 1, "must end in .png" },
        { { "--case", "x", "--variable", "PHOTO", "-o", out("x.png") }, 1, "case number" },
        { { "--case", "1", "--variable", "NAME", "-o", out("x.png") }, 2, "No image variable named NAME" },
        { { "--case", "9", "--variable", "PHOTO", "-o", out("x.png") }, 2, "no case 9" },
        { { "--case", "2", "--variable", "PHOTO", "-o", out("x.png") }, 2, "holds no picture" },
    };
    for (const Case& c : cases) {
        const TwvRun r = twv(QStringList { "image", fixture.wpj() } + c.args);
        EXPECT_EQ(r.rc, c.rc) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.says))) << r.err.toStdString();
    }
    // None of the refused runs may create the output file.
    EXPECT_FALSE(QFile::exists(out("x.png")));

    // Damaged pictures: exit 4, the program's message.
    for (const auto& [value, says] :
        { std::pair<QByteArray, const char*> { "1234\t5\t5", "LOADMM: Graphic not found!" },
            std::pair<QByteArray, const char*> { "99\t65535\t65535", "too large to show: 65535 x 65535" },
            std::pair<QByteArray, const char*> { "98\t40\t20", "not a bitmap, JPEG, GIF, PNG" } }) {
        {
            // The table handle lives only inside this scope, so it is gone before twv opens the
            // project.
            tw::dbf::Error err;
            auto table = tw::dbf::DbfTable::open(fixture.dir.filePath("Photos.dbf"), &err);
            ASSERT_TRUE(table) << err.message.toStdString();
            ASSERT_TRUE(table->writeMemo(2, table->fieldIndex(u"PHOTO"), value).ok());
        }
        const TwvRun r = twv({ "image", fixture.wpj(), "--case", "2", "--variable", "PHOTO", "-o", out("x.png") });
        EXPECT_EQ(r.rc, 4) << says;
        EXPECT_TRUE(r.err.contains(QLatin1String(says))) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(out("x.png")));
    }
    // The export meets the drawing too (case 2 now shows it): said, and the rest exported.
    const TwvRun exported = twv({ "export-qdpx", fixture.wpj(), "-o", out("x.qdpx") });
    EXPECT_EQ(exported.rc, 4) << exported.err.toStdString();
    EXPECT_TRUE(exported.err.contains(QLatin1String("Case 2, PHOTO: the picture 98 cannot be read")))
        << exported.err.toStdString();
    EXPECT_TRUE(QFile::exists(out("x.qdpx")));
}

TEST(TwvImageAreas, FramesExactlyTheAreasThatCodingsListsForEveryCoderRule)
{
    // A joint coding of Ann and Bob ("Ann+Bob") and one of a hidden code beside Ann's and Bob's own.
    twtest::ImageProject fixture;
    // Adds a joint Ann+Bob area and an area coded Hidden to the first image, and adds Hidden to
    // the codebook.
    fixture.spec.images[0].image.areaLines << QStringLiteral("[30,20,60,50] Street:45002&Ann+Bob%CCCCCCCCCCCC\u00A6")
                                           << QStringLiteral("[0,0,10,10] Hidden:45003&Ann%DDDDDDDDDDDD\u00A6");
    fixture.spec.codebook.append(QStringLiteral("\\Hidden\t\t\t\t255\tT\t"));
    ASSERT_TRUE(fixture.write());
    const QString png = fixture.temp.filePath(QStringLiteral("a.png"));
    struct Case {
        const char* coder;
        const char* rights;
    } cases[] = {
        { "Ann", "11111110111111111111" },
        { "Bob", "11111110111111111111" },
        { "Eve", "11111110111111111111" },
        { "", "11111111111111111111" },
    };
    // For each coder and rights pair, the number of rows the codings command lists for PHOTO must
    // equal the number of areas the image command frames. This ties the image command's filtering
    // to the listing's.
    for (const Case& c : cases) {
        const QStringList who { "--coder", c.coder, "--rights", c.rights };
        const TwvRun listed = twv(QStringList { "codings", fixture.wpj(), "--in", "[PHOTO]", "--json" } + who);
        ASSERT_EQ(listed.rc, 0) << listed.err.toStdString();
        const qsizetype rows = QJsonDocument::fromJson(listed.out.toUtf8()).object()["rows"].toArray().size();
        const TwvRun framed = twv(
            QStringList { "image", fixture.wpj(), "--case", "1", "--variable", "PHOTO", "-o", png, "--areas", "--json" }
            + who);
        ASSERT_EQ(framed.rc, 0) << framed.err.toStdString();
        EXPECT_EQ(QJsonDocument::fromJson(framed.out.toUtf8()).object()["areas"].toInt(), rows) << c.coder;
    }
    // Ann sees her own area, the joint one and the hidden code's.
    const TwvRun ann = twv({ "image", fixture.wpj(), "--case", "1", "--variable", "PHOTO", "-o", png, "--areas",
        "--coder", "Ann", "--rights", "11111110111111111111" });
    EXPECT_TRUE(ann.out.endsWith("3 areas framed)\n")) << ann.out.toStdString();
}
