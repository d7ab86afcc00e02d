/*
 * Runs twv in-process on a copy of the bundled sample project and checks what several commands
 * report. The codings command gives text codings with start before end and image codings with a
 * four-number rect. The reader archive Sample.wpz reports the same case and code counts as the
 * project. The comment list has fixed columns and a three-part key, and a coder restricted by a
 * rights string sees only their own rows.
 */
#include "TestSupport.h"
#include "TwvRun.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace { } // namespace

TEST(TwvOnSample, CodingsOfTextAndImageDocuments)
{
    QTemporaryDir dir;
    const QString wpj = twtest::copySample(dir.path());
    const TwvRun r = twv({ "codings", wpj, "--json" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(r.out.toUtf8()).object()["rows"].toArray();
    int text = 0, image = 0;
    for (const QJsonValue& v : rows) {
        const QJsonObject o = v.toObject();
        // Only image codings carry a "rect"; every other row is counted as text and must have a
        // non-empty range.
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
    twtest::copySample(dir.path());
    // Sample.wpz is copied beside Sample.wpj by copySample, so the returned project path is not
    // needed here.
    const TwvRun r = twv({ "info", dir.filePath("Sample.wpz"), "--json" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    EXPECT_EQ(o["cases"].toInt(), 12);
    EXPECT_EQ(o["codes"].toInt(), 15);
}

TEST(TwvOnSample, CommentsListEveryVisibleCommentedCodingWithTheWindowsColumns)
{
    QTemporaryDir dir;
    const QString wpj = twtest::copySample(dir.path());
    const TwvRun r = twv({ "comments", wpj, "--json" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8()).object();
    const QJsonArray columns = o["columns"].toArray();
    QStringList headers;
    for (const QJsonValue& c : columns)
        headers << c.toString();
    EXPECT_EQ(headers, (QStringList { "Comment", "Case", "Code", "Coder", "Date", "Text", "Variable", "key" }));
    const QJsonArray rows = o["rows"].toArray();
    ASSERT_FALSE(rows.isEmpty());
    // The caption's count must equal the number of rows returned.
    EXPECT_EQ(o["caption"].toString(), QStringLiteral("Comment list (%1 comments)").arg(rows.size()));
    int images = 0;
    for (const QJsonValue& v : rows) {
        const QJsonArray cells = v.toArray();
        ASSERT_EQ(cells.size(), 8);
        EXPECT_FALSE(cells[0].toString().isEmpty());
        // The key: case TAB variable TAB marker, the marker holding the comment.
        const QStringList key = cells[7].toString().split(u'\t');
        ASSERT_EQ(key.size(), 3);
        // The key's second field must equal the Variable column, and its third field must start
        // with the Code column followed by a colon.
        EXPECT_EQ(key[1], cells[6].toString());
        EXPECT_TRUE(key[2].startsWith(cells[2].toString() + u':'));
        // An image coding shows its text as "[image WxH]", for example "[image 640x480]", in place
        // of quoted words.
        if (cells[5].toString().startsWith("[image ")) {
            ++images;
            EXPECT_TRUE(QRegularExpression("^\\[image \\d+x\\d+\\]$").match(cells[5].toString()).hasMatch());
        }
    }
    EXPECT_GT(images, 0);

    // A reader who may not see other coders' work sees only their own comments.
    const TwvRun ann = twv({ "comments", wpj, "--json", "--coder", "Ann", "--rights", "11111110111111111111" });
    ASSERT_EQ(ann.rc, 0) << ann.err.toStdString();
    const QJsonArray annRows = QJsonDocument::fromJson(ann.out.toUtf8()).object()["rows"].toArray();
    // Strictly fewer rows, so the sample must hold comments by other coders that the restricted
    // run hides.
    EXPECT_LT(annRows.size(), rows.size());
    for (const QJsonValue& v : annRows)
        EXPECT_EQ(v.toArray()[3].toString(), QStringLiteral("Ann"));
}
