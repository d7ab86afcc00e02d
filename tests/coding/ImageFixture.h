/*
 * Builds the shared image test data: a drawn picture with two coloured blocks at known places, a
 * small GIF encoder, two area lines, and ImageProject, which describes a project with one image
 * and a three-code codebook. ImageProject only fills its spec when it is constructed; write() puts
 * the files into its temporary directory, and only after that can open() or a store read wpj().
 * Both temporary directories are removed with the object, so the project files last only as long
 * as the fixture.
 */
#pragma once

#include "coding/CodingEnumerator.h"
#include "platform/zip/ReaderArchive.h"
#include "store/Project.h"
#include "store/ProjectWriter.h"

#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace twtest {

// A project with an image variable: case 1 holds a 200 x 100 picture with two coded areas
// (one by Ann with a comment, one by Bob), case 2 an empty image value.
//
//   ImageProject p;                 // written into p.dir
//   auto project = p.open();        // opened for writing, as the program opens it
inline constexpr qint32 kImageKey = 424242;

// The blocks cover 20..79 x 10..59 and 120..169 x 40..79, which are the places the area lines
// below and the tests' pixel checks point at.
inline QImage testPicture(int w = 200, int h = 100)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(40, 90, 160));
    QPainter p(&img);
    p.fillRect(20, 10, 60, 50, QColor(230, 200, 40));
    p.fillRect(120, 40, 50, 40, QColor(30, 160, 60));
    return img;
}

// A GIF of the picture (Qt reads GIF but does not write it): a 3-3-2 colour table and LZW
// codes that never grow past 9 bits (a clear code every 250 pixels).
inline QByteArray gifBytes(const QImage& picture)
{
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    auto le16 = [](int v) { return QByteArray(1, char(v & 0xff)) + char((v >> 8) & 0xff); };
    QByteArray g = "GIF89a";
    g += le16(img.width()) + le16(img.height());
    g += char(0xF7); // global table of 256 entries
    g += char(0);
    g += char(0);
    // Index i keeps its top three bits as red, the next three as green and the last two as blue,
    // each stretched to 0..255: 248 gives 255, 218, 0.
    for (int i = 0; i < 256; ++i) {
        g += char(((i >> 5) & 7) * 255 / 7);
        g += char(((i >> 2) & 7) * 255 / 7);
        g += char((i & 3) * 255 / 3);
    }
    g += ',';
    g += le16(0) + le16(0) + le16(img.width()) + le16(img.height());
    g += char(0);
    g += char(8); // LZW minimum code size
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    // Appends a 9-bit code lowest bit first and flushes whole bytes: the first clear code 256
    // writes one zero byte and leaves one bit pending.
    auto put = [&](int code) {
        bits |= quint32(code) << count;
        count += 9;
        while (count >= 8) {
            data += char(bits & 0xff);
            bits >>= 8;
            count -= 8;
        }
    };
    // With 8-bit codes the table starts at 258 entries and gains at most one per code, so a clear
    // after 250 pixels keeps it under 512 and 9 bits stay enough.
    int run = 0;
    put(256);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            // Uses the same bit split as the table: 230,200,40 gives 7<<5 | 6<<2 | 0 = 248.
            put((qRed(c) >> 5) << 5 | (qGreen(c) >> 5) << 2 | (qBlue(c) >> 6));
            if (++run == 250) {
                put(256);
                run = 0;
            }
        }
    put(257);
    if (count > 0)
        data += char(bits & 0xff);
    // The data goes out in sub-blocks of at most 255 bytes, each led by its length, and a
    // zero-length block ends the image before the trailer.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        g += char(block.size());
        g += block;
    }
    g += char(0);
    g += ';';
    return g;
}

// An area line holds the corners, a code with a number, the coder after "&", a key after "%" and a
// comment after the broken-bar separator; the second line's comment is empty.
inline QString annArea()
{
    return QStringLiteral("[20,10,80,60] Shop:45000&Ann%AAAAAAAAAAAA\u00A6A note");
}
inline QString bobArea()
{
    return QStringLiteral("[120,40,170,80] Street:45001&Bob%BBBBBBBBBBBB\u00A6");
}

struct ImageProject {
    QTemporaryDir dir;
    QTemporaryDir temp;
    tw::store::ProjectSpec spec;

    // Only fills the spec; nothing is written until write().
    explicit ImageProject(const QImage& picture = testPicture())
    {
        spec.baseName = QStringLiteral("Photos");
        tw::store::VariableSpec name;
        name.name = QStringLiteral("NAME");
        name.type = QStringLiteral("C");
        name.length = 20;
        tw::store::VariableSpec photo;
        photo.name = QStringLiteral("PHOTO");
        photo.type = QStringLiteral("G");
        photo.length = 4;
        photo.description = QStringLiteral("Photo");
        spec.variables = { name, photo };
        spec.cases = { { QStringLiteral("Ann"), QVariant() }, { QStringLiteral("Bob"), QVariant() } };
        tw::store::ImageSpec image;
        image.picture = picture;
        image.key = kImageKey;
        image.areaLines = { annArea(), bobArea() };
        spec.images.append({ 0, 1, image });
        tw::store::CodebookLines cb;
        cb.addCategory(QStringLiteral("Places"), 0);
        cb.addCode(QStringLiteral("Shop"), 1, QString(), 255);
        cb.addCode(QStringLiteral("Street"), 1, QString(), 65280);
        cb.addCode(QStringLiteral("Park"), 1, QString(), 16711680);
        spec.codebook = cb.lines();
        spec.coderName = QStringLiteral("Ann");
    }
    bool write()
    {
        const tw::store::ProjectWriteStatus w = tw::store::writeProject(dir.path(), spec);
        EXPECT_TRUE(w.ok) << w.error.toStdString();
        return w.ok;
    }
    QString wpj() const { return dir.filePath(spec.baseName + QStringLiteral(".wpj")); }
    QString sup() const { return dir.filePath(spec.baseName + QStringLiteral(".SUP")); }

    // Opens the written project with its own temporary folder and calls finishOpen only after
    // OpenTheFile succeeds; a failure is recorded as a test failure and returns nullptr.
    std::unique_ptr<tw::store::Project> open(const QString& path = QString())
    {
        auto project = std::make_unique<tw::store::Project>();
        tw::store::OpenEnvironment env;
        env.tempFolder = temp.path();
        env.archivePassword = tw::zip::kDefaultArchivePassword;
        env.coderName = QStringLiteral("Ann");
        const tw::store::OpenResult r = project->OpenTheFile(path.isEmpty() ? wpj() : path, env);
        EXPECT_TRUE(r.ok) << r.message.toStdString();
        if (!r.ok)
            return nullptr;
        project->finishOpen();
        return project;
    }
};

} // namespace twtest
