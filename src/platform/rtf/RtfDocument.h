#pragma once

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// The document model read from RTF.
//
// Plain text holds one QChar per character:
//   paragraph end (\par, \cell, \sect, \page)  kParagraphEnd  u'\n'
//   \tab                                        u'\t'
//   \line                                       kLineBreak    U+2028
//   a picture                                   kObjectChar   U+FFFC
// Bookmark tags take no character position.
//
//   {\rtf1 Hello {\*\bkmkstart A:1}big{\*\bkmkend A:1} world\par Next\par}
//     text            "Hello big world\nNext\n"
//     paragraphs      [{start 0, length 15}, {start 16, length 4}]
//     bookmarks       [{name "A:1", start 6, end 9}]
namespace tw::rtf {

inline constexpr char16_t kParagraphEnd = u'\n';
inline constexpr char16_t kLineBreak = u'\u2028';
inline constexpr char16_t kObjectChar = u'\uFFFC';

struct Font {
    int number = 0; // \fN
    QString name;
    int charset = -1; // \fcharsetN, -1 when absent
    int codePage = 0; // from \cpgN or the charset, 0 when it follows the document
};

enum class Alignment { Left, Center, Right, Justify };

struct ParagraphFormat {
    Alignment alignment = Alignment::Left;
    int leftIndent = 0; // twips (\li)
    int rightIndent = 0; // twips (\ri)
    int firstIndent = 0; // twips (\fi)
    int spaceBefore = 0; // twips (\sb)
    int spaceAfter = 0; // twips (\sa)
    bool operator==(const ParagraphFormat&) const = default;
};

struct Paragraph {
    qsizetype start = 0; // offset of the first character in Document::text
    qsizetype length = 0; // characters, without the paragraph end
    ParagraphFormat format;
    int table = -1; // index into Document::tables, -1 outside tables
    int row = -1;
    int cell = -1;
};

struct CharFormat {
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strike = false;
    int vertical = 0; // -1 subscript, 1 superscript
    int font = -1; // \fN, -1 default font
    int halfPoints = 24; // \fsN
    int color = 0; // \cfN (0 = automatic)
    int highlight = 0; // \highlightN (0 = none)
    int background = 0; // \cbN (0 = none)
    bool operator==(const CharFormat&) const = default;
};

struct FormatRun {
    qsizetype start = 0;
    qsizetype length = 0;
    CharFormat format;
};

struct Bookmark {
    QString name;
    qsizetype start = 0; // first character inside
    qsizetype end = 0; // one past the last character inside
    bool closed = true; // false: no end tag; end is then the end of the text
    // Source byte ranges [begin, end) of the "{\*\bkmkstart ...}" and "{\*\bkmkend ...}" groups;
    // -1 when the tag is missing.
    qsizetype startTagBegin = -1;
    qsizetype startTagEnd = -1;
    qsizetype endTagBegin = -1;
    qsizetype endTagEnd = -1;
    qsizetype textOffset = -1; // ReadMode::BookmarkText: where its characters begin in Document::text
};

enum class PictureKind { Png, Jpeg, Dib, Wmf, Emf, Bitmap, Other };

struct Picture {
    qsizetype position = 0; // its kObjectChar in the text
    PictureKind kind = PictureKind::Other;
    QByteArray data; // decoded picture bytes (hex or \bin)
    int width = 0; // \picw, pixels or metafile units
    int height = 0; // \pich
    int widthGoal = 0; // \picwgoal, twips
    int heightGoal = 0; // \pichgoal, twips
    int scaleX = 100; // \picscalex, percent
    int scaleY = 100;
    // Source byte range of the outermost group that holds the picture
    // ({\*\shppict ...}, {\pict ...}, {\object ...}, {\shp ...}).
    qsizetype sourceBegin = -1;
    qsizetype sourceEnd = -1;
};

struct Field {
    QString instruction; // the \fldinst text, trimmed
    QString target; // HYPERLINK target (with "#" + \l anchor), empty otherwise
    qsizetype resultStart = 0;
    qsizetype resultEnd = 0;
    bool isHyperlink() const { return !target.isEmpty(); }
};

struct Table {
    int rows = 0;
    int columns = 0; // the widest row
    QList<QList<int>> cellRightEdges; // per row: \cellx values in twips
};

struct Document {
    QString text;
    QList<Paragraph> paragraphs; // in order; every paragraph end closes one, trailing text makes a last one
    QList<Bookmark> bookmarks; // in start-tag order, one entry per name
    QList<FormatRun> runs; // cover the text in order (full read only)
    QList<QColor> colors; // \colortbl; an invalid QColor is "automatic"
    QList<Font> fonts; // \fonttbl
    QList<Picture> pictures;
    QList<Field> fields;
    QList<Table> tables;
    int codePage = 1252; // \ansicpg
    int defaultFont = 0; // \deffN
    QStringList warnings; // problems the reader worked around

    // Index of the paragraph holding position pos (a paragraph end belongs to its paragraph);
    // -1 when there are none.
    int paragraphAt(qsizetype pos) const;
    QString paragraphText(int index) const;
    // Bookmark by exact name, nullptr when absent.
    const Bookmark* findBookmark(QStringView name) const;
    // Every bookmark name once, in start-tag order.
    QStringList bookmarkNames() const;
    // The plain text a bookmark spans; empty when absent.
    QString bookmarkText(QStringView name) const;
    // Colour of a \cf / \highlight index; invalid for automatic or out of range.
    QColor color(int index) const;
};

} // namespace tw::rtf
