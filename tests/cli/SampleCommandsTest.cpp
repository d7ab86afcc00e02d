#include "TestSupport.h"
#include "TwvRun.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A private copy of the bundled sample project.
QString copySample(const QTemporaryDir& dir)
{
    const QDir src(QStringLiteral(TW_SOURCE_DIR "/resources/sample"));
    for (const QString& name : src.entryList(QDir::Files))
        QFile::copy(src.filePath(name), dir.filePath(name));
    return dir.filePath(QStringLiteral("Sample.wpj"));
}

} // namespace

TEST(TwvOnSample, CodingsOfTextAndImageDocuments)
{
    QTemporaryDir dir;
    const QString wpj = copySample(dir);
    const TwvRun r = twv({ "codings", wpj, "--json" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(r.out.toUtf8()).object()["rows"].toArray();
    int text = 0, image = 0;
    for (const QJsonValue& v : rows) {
        const QJsonObject o = v.toObject();
        if (o.contains("rect")) {
            ++image;
            EXPECT_EQ(o["rect"].toArray().size(), 4);
        } else {
            ++text;
            EXPECT_LT(o["start"].toInt(), o["end"].toInt());
        }
    }
    EXPECT_GT(text, 50);
    EXPECT_EQ(image, 9); // three coded areas on each of three photos

    // A coder who is not allowed to see other coders' work sees only their own.
    const TwvRun ann = twv({ "codings", wpj, "--json", "--coder", "Ann", "--rights", "11111110111111111111" });
    ASSERT_EQ(ann.rc, 0) << ann.err.toStdString();
    for (const QJsonValue& v : QJsonDocument::fromJson(ann.out.toUtf8()).object()["rows"].toArray())
        EXPECT_EQ(v.toObject()["coder"].toString(), QStringLiteral("Ann"));
}

TEST(TwvOnSample, ReaderArchiveOpensLikeTheProject)
{
    QTemporaryDir dir;
    copySample(dir);
    const TwvRun r = twv({ "info", dir.filePath("Sample.wpz"), "--json" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(o["cases"].toInt(), 12);
    EXPECT_EQ(o["codes"].toInt(), 15);
}
