#include "platform/rtf/RtfDisplay.h"
#include "platform/rtf/RtfReader.h"

#include <QBuffer>
#include <QImage>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

using namespace tw::rtf;

namespace {

// Encodes a red 4 by 3 PNG as hex text so it can be embedded after \pngblip. The test later
// expects the shown image to keep this size.
QByteArray pngHex()
{
    QImage img(4, 3, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return png.toHex();
}

} // namespace

TEST(RtfDisplay, PlainDocumentMapsPositionsOneToOne)
{
    Document m = readRtf("{\\rtf1 {\\b Bold} text\\par\\qc Second\\tab x\\line y\\par}").document;
    DisplayDocument d = buildTextDocument(m);
    const QString plain = d.document->toPlainText();
    EXPECT_EQ(plain, "Bold text\nSecond\tx\ny"); // toPlainText shows line breaks as line feeds
    // With no tables or pictures, each model offset maps to the same display offset in both
    // directions.
    for (qsizetype p = 0; p < m.text.size(); ++p) {
        EXPECT_EQ(d.map.toDocument(p), int(p));
        EXPECT_EQ(d.map.toModel(int(p)), p);
    }
    QTextCursor c(d.document.get());
    c.setPosition(1);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    EXPECT_EQ(d.document->findBlockByNumber(1).blockFormat().alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
}

TEST(RtfDisplay, TablesPicturesAndHyperlinksGoThroughThePositionMap)
{
    const QByteArray rtf = "{\\rtf1 Before\\par\\pard\\intbl A1\\cell B1\\cell\\row\\pard\\intbl A2\\cell B2\\cell\\row"
                           "\\pard After {\\pict\\pngblip "
        + pngHex()
        + "}{\\pict\\emfblip 0100}"
          "{\\field{\\*\\fldinst HYPERLINK \"https://example.org/\"}{\\fldrslt here}}\\par}";
    Document m = readRtf(rtf).document;
    DisplayDocument d = buildTextDocument(m);
    ASSERT_EQ(m.tables.size(), 1);
    // Every model character lands on the same character in the display.
    for (qsizetype p = 0; p < m.text.size(); ++p) {
        const QChar mc = m.text[p];
        // Paragraph ends are left out of the character comparison; every other character must
        // match.
        if (mc == QChar(kParagraphEnd))
            continue;
        const int dp = d.map.toDocument(p);
        EXPECT_EQ(d.document->characterAt(dp), mc) << "model position " << p;
        EXPECT_EQ(d.map.toModel(dp), p);
    }
    QTextCursor c(d.document.get());
    c.setPosition(d.map.toDocument(m.text.indexOf("B2")));
    ASSERT_NE(c.currentTable(), nullptr);
    EXPECT_EQ(c.currentTable()->cellAt(c).column(), 1);
    // The +1 is needed because a QTextCursor reports the format of the character just before its
    // position.
    c.setPosition(d.map.toDocument(m.text.indexOf("here")) + 1);
    EXPECT_EQ(c.charFormat().anchorHref(), "https://example.org/");
    c.setPosition(d.map.toDocument(m.pictures[0].position) + 1);
    ASSERT_TRUE(c.charFormat().isImageFormat());
    const QImage shown = d.document->resource(QTextDocument::ImageResource, QUrl(c.charFormat().toImageFormat().name()))
                             .value<QImage>();
    EXPECT_EQ(shown.size(), QSize(4, 3));
    // The EMF picture is expected to show as an image too.
    c.setPosition(d.map.toDocument(m.pictures[1].position) + 1);
    EXPECT_TRUE(c.charFormat().isImageFormat()); // the framed placeholder
}
