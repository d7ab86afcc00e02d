#include "platform/rtf/RtfReader.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace tw::rtf;

// Each tests/data/rtf/fidelity/<name>.rtf has <name>.txt: the text LibreOffice extracts from it
// (see tests/data/rtf/fidelity/README.md for the commands).
//
// Two things LibreOffice's text export adds on its own are evened out on both sides: list labels
// (it renders its own indent and label where the document holds the label and a tab) and empty
// paragraphs at the very end.
namespace {

QString normalized(QStringList lines)
{
    static const QRegularExpression label(QStringLiteral("^\\s*(\u2022|\\d+[.)])[\\t ]+"));
    for (QString& l : lines)
        l.replace(label, QStringLiteral("\\1 "));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines.join('\n');
}

} // namespace

TEST(RtfFidelity, TextAndParagraphsMatchLibreOfficeExtraction)
{
    QDir dir(twtest::dataPath("rtf/fidelity"));
    const QStringList samples = dir.entryList({ "*.rtf" }, QDir::Files, QDir::Name);
    ASSERT_FALSE(samples.isEmpty());
    for (const QString& name : samples) {
        const QByteArray rtf = twtest::readFile(dir.filePath(name));
        QString expected = QString::fromUtf8(twtest::readFile(dir.filePath(QString(name).replace(".rtf", ".txt"))));
        if (expected.startsWith(QChar(0xFEFF)))
            expected.remove(0, 1);
        expected.replace("\r\n", "\n");
        ReadResult r = readRtf(rtf);
        ASSERT_TRUE(r.ok()) << name.toStdString();
        QStringList ours;
        for (int i = 0; i < r.document.paragraphs.size(); ++i)
            ours << r.document.paragraphText(i).replace(QChar(kLineBreak), QChar('\n'));
        QStringList theirs = expected.split('\n');
        EXPECT_EQ(normalized(ours).toStdString(), normalized(theirs).toStdString()) << name.toStdString();
    }
}

// The fast text path (retrieval) and the full model (display, edits) read the same text,
// paragraphs and bookmarks from every sample.
TEST(RtfFidelity, FastTextPathAndFullModelAgreeOnEverySample)
{
    QDir dir(twtest::dataPath("rtf/fidelity"));
    QStringList samples;
    for (const QString& name : dir.entryList({ "*.rtf" }, QDir::Files, QDir::Name))
        samples << dir.filePath(name);
    samples << twtest::dataPath("rtf/insert-past-depth-limit.rtf");
    ASSERT_GE(samples.size(), 4);
    for (const QString& path : samples) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray rtf = twtest::readFile(path);
        ASSERT_FALSE(rtf.isEmpty());
        const ReadResult full = readRtf(rtf);
        const ReadResult fast = readRtfText(rtf);
        ASSERT_EQ(full.ok(), fast.ok()) << full.error.toStdString() << fast.error.toStdString();
        EXPECT_EQ(fast.document.text, full.document.text);
        ASSERT_EQ(fast.document.paragraphs.size(), full.document.paragraphs.size());
        for (int i = 0; i < full.document.paragraphs.size(); ++i) {
            EXPECT_EQ(fast.document.paragraphs[i].start, full.document.paragraphs[i].start) << i;
            EXPECT_EQ(fast.document.paragraphs[i].length, full.document.paragraphs[i].length) << i;
        }
        ASSERT_EQ(fast.document.bookmarks.size(), full.document.bookmarks.size());
        for (int i = 0; i < full.document.bookmarks.size(); ++i) {
            const Bookmark& a = fast.document.bookmarks[i];
            const Bookmark& b = full.document.bookmarks[i];
            EXPECT_EQ(a.name, b.name);
            EXPECT_EQ(a.start, b.start) << a.name.toStdString();
            EXPECT_EQ(a.end, b.end) << a.name.toStdString();
            EXPECT_EQ(a.closed, b.closed) << a.name.toStdString();
        }
    }
}
