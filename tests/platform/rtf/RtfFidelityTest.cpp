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
