#pragma once

#include <QByteArray>

class QTextDocument;

// An edited QTextDocument written back as RTF (the report window's "Save"): paragraphs with
// their alignment, indents (twips) and spacing, runs with font, size, bold, italic, underline,
// strike-out, sub/superscript and colour. Table cells are written as paragraphs. The colour
// table starts with the editor's 16 default entries, so entry 3 stays blue.
//
//   QTextDocument d; d.setPlainText("a{b}");  textDocumentToRtf(d)
//     -> "{\rtf1\ansi\ansicpg1252 ... \pard\ql ... {\plain\f0\fs24 a\{b\}}\par ...}"
namespace tw::rtf {

struct RtfPage {
    int widthTwips = 12240;
    int heightTwips = 15840;
    int left = 1880, right = 1880, top = 1440, bottom = 1440;
};

QByteArray textDocumentToRtf(const QTextDocument& document, const RtfPage& page = {});

} // namespace tw::rtf
