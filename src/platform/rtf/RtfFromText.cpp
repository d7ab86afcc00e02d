/*
 * Serialises a QTextDocument to RTF in one pass over its blocks. Each block becomes a \pard
 * paragraph carrying its alignment and twip indents and spacing, and each fragment becomes a
 * braced \plain run. Fonts and colours get table indices only as runs refer to them. So the body
 * is built first into its own buffer. The header, with the font and colour tables those lookups
 * filled, is written afterwards and the body is appended to it.
 */
#include "platform/rtf/RtfFromText.h"

#include "platform/rtf/RtfWriter.h"

#include <QColor>
#include <QStringList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <cmath>

namespace tw::rtf {

namespace {

// Pixels of the document's layout (96 per inch) to twips.
int twips(qreal pixels)
{
    // 1440 twips per inch divided by 96 pixels per inch is 15; e.g. a 10.4-pixel margin gives
    // lround(156.0) = 156 twips.
    return int(std::lround(pixels * 15.0));
}

// Every export's colour table starts with this list. colourIndex searches it before appending, so
// a run coloured pure red reuses index 1 instead of adding an entry.
const QList<QColor>& defaultColours()
{
    static const QList<QColor> colours { QColor(0, 0, 0), QColor(255, 0, 0), QColor(0, 128, 0), QColor(0, 0, 255),
        QColor(255, 255, 0), QColor(255, 0, 255), QColor(128, 0, 128), QColor(128, 0, 0), QColor(0, 255, 0),
        QColor(0, 255, 255), QColor(0, 128, 128), QColor(0, 0, 128), QColor(255, 255, 255), QColor(192, 192, 192),
        QColor(128, 128, 128), QColor(0, 0, 0) };
    return colours;
}

} // namespace

QByteArray textDocumentToRtf(const QTextDocument& document, const RtfPage& page)
{
    QStringList fonts;
    // A copy, because colourIndex appends to it.
    QList<QColor> colours = defaultColours();
    // Returns a family's index in the font table, appending families not yet seen. An empty family
    // is stored as "arial" so that every run still names a font. Repeated families map to their
    // first index.
    const auto fontIndex = [&](const QString& family) {
        const QString f = family.isEmpty() ? QStringLiteral("arial") : family;
        qsizetype i = fonts.indexOf(f);
        if (i < 0) {
            fonts << f;
            i = fonts.size() - 1;
        }
        return int(i);
    };
    // Returns the first index whose rgb() matches and appends new colours at the end. rgb()
    // carries no transparency, so colours that differ only in alpha share one entry.
    const auto colourIndex = [&](const QColor& c) {
        for (int i = 0; i < colours.size(); ++i)
            if (colours[i].rgb() == c.rgb())
                return i;
        colours << c;
        return int(colours.size()) - 1;
    };
    // Registered before any run so the document's default family gets index 0, which the header's
    // \deff0 names as the default font.
    fontIndex(document.defaultFont().family());

    QByteArray body;
    // Every block, including each table cell, becomes one paragraph ended by \par; table structure
    // itself is not written.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat bf = block.blockFormat();
        body += "\\pard";
        const Qt::Alignment a = bf.alignment();
        // The first matching flag wins. Anything else, including AlignLeft and the default
        // alignment, writes \ql.
        if (a & Qt::AlignHCenter)
            body += "\\qc";
        else if (a & Qt::AlignRight)
            body += "\\qr";
        else if (a & Qt::AlignJustify)
            body += "\\qj";
        else
            body += "\\ql";
        // The block format's margins and indent are converted from pixels to twips. The trailing
        // space ends the last control word before the runs.
        body += "\\li" + QByteArray::number(twips(bf.leftMargin())) + "\\ri"
            + QByteArray::number(twips(bf.rightMargin())) + "\\fi" + QByteArray::number(twips(bf.textIndent())) + "\\sb"
            + QByteArray::number(twips(bf.topMargin())) + "\\sa" + QByteArray::number(twips(bf.bottomMargin())) + ' ';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            // Invalid fragments write nothing.
            if (!frag.isValid())
                continue;
            const QTextCharFormat cf = frag.charFormat();
            QByteArray run = "{\\plain\\f" + QByteArray::number(fontIndex(cf.font().family()));
            // A fragment with no explicit point size (fontPointSize() of 0) takes the document's
            // default. \fs is in half points, so 10.5 pt writes \fs21.
            const qreal pt = cf.fontPointSize() > 0 ? cf.fontPointSize() : document.defaultFont().pointSizeF();
            run += "\\fs" + QByteArray::number(int(std::lround(pt * 2)));
            // QFont::Bold and heavier weights write \b. Lighter ones write nothing, because \plain
            // has already reset bold.
            if (cf.fontWeight() >= QFont::Bold)
                run += "\\b";
            if (cf.fontItalic())
                run += "\\i";
            if (cf.fontUnderline())
                run += "\\ul";
            if (cf.fontStrikeOut())
                run += "\\strike";
            if (cf.verticalAlignment() == QTextCharFormat::AlignSubScript)
                run += "\\sub";
            else if (cf.verticalAlignment() == QTextCharFormat::AlignSuperScript)
                run += "\\super";
            // Only an explicitly set foreground brush that is not NoBrush writes \cf. Otherwise
            // the run keeps the colour that \plain sets.
            if (cf.hasProperty(QTextFormat::ForegroundBrush) && cf.foreground().style() != Qt::NoBrush)
                run += "\\cf" + QByteArray::number(colourIndex(cf.foreground().color()));
            QString text = frag.text();
            text.replace(QChar::LineSeparator, QChar(0x2028));
            // Object replacement characters, which stand for inline objects such as images, are
            // dropped, since only text is written.
            text.remove(QChar::ObjectReplacementCharacter);
            // The space separates the last control word from the run's text.
            run += ' ' + escapeText(text) + '}';
            body += run;
        }
        body += "\\par\n";
    }

    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl";
    for (int i = 0; i < fonts.size(); ++i)
        out += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 " + escapeText(fonts[i]) + ";}";
    out += "}\n{\\colortbl";
    for (const QColor& c : colours)
        out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue"
            + QByteArray::number(c.blue()) + ';';
    // Page size and margins come straight from RtfPage, which already holds twips. \deftab720 sets
    // default tab stops every 720 twips, which is half an inch.
    out += "}\n\\paperw" + QByteArray::number(page.widthTwips) + "\\paperh" + QByteArray::number(page.heightTwips)
        + "\\margl" + QByteArray::number(page.left) + "\\margr" + QByteArray::number(page.right) + "\\margt"
        + QByteArray::number(page.top) + "\\margb" + QByteArray::number(page.bottom) + "\\deftab720\n";
    out += body;
    out += "}\n";
    return out;
}

} // namespace tw::rtf
