#include "platform/rtf/RtfDisplay.h"

#include "platform/picture/RasterPicture.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

#include <algorithm>
#include <set>

namespace tw::rtf {

// Takes the last span starting at or before modelPos and adds the offset, clamped to that span.
// With spans {0,0,5} and {5,7,3}, model 6 falls in the second span at offset 1 and gives 7+1 = 8.
int PositionMap::toDocument(qsizetype modelPos) const
{
    if (spans.isEmpty())
        return 0;
    auto it = std::upper_bound(
        spans.begin(), spans.end(), modelPos, [](qsizetype p, const Span& s) { return p < s.modelStart; });
    if (it != spans.begin())
        --it;
    const qsizetype off = std::clamp<qsizetype>(modelPos - it->modelStart, 0, it->length);
    return it->docStart + int(off);
}

// With the same spans, doc 6 lies past the first span's length of 5 and so maps to the next span's
// modelStart, 5. Doc 9 gives 5+2 = 7, and doc 20 lies past everything and gives 5+3 = 8.
qsizetype PositionMap::toModel(int docPos) const
{
    if (spans.isEmpty())
        return 0;
    auto it = std::upper_bound(spans.begin(), spans.end(), docPos, [](int p, const Span& s) { return p < s.docStart; });
    if (it == spans.begin())
        return spans.first().modelStart;
    --it;
    const qsizetype off = docPos - it->docStart;
    if (off < it->length)
        return it->modelStart + off;
    // a position the model lacks (table frames): the next model character
    ++it;
    if (it == spans.end())
        return spans.last().modelStart + spans.last().length;
    return it->modelStart;
}

namespace {

// The most pixels a picture inside a document may have to be shown.
constexpr qint64 kMaxShownPixels = 100000000;

QTextBlockFormat blockFormat(const ParagraphFormat& f)
{
    QTextBlockFormat b;
    // AlignAbsolute keeps left and right from being mirrored in right-to-left text.
    switch (f.alignment) {
    case Alignment::Left:
        b.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
        break;
    case Alignment::Center:
        b.setAlignment(Qt::AlignHCenter);
        break;
    case Alignment::Right:
        b.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
        break;
    case Alignment::Justify:
        b.setAlignment(Qt::AlignJustify);
        break;
    }
    // twips -> points (1/20) -> pixels at 96 dpi (4/3)
    auto px = [](int twips) { return twips / 15.0; };
    b.setLeftMargin(px(f.leftIndent));
    b.setRightMargin(px(f.rightIndent));
    b.setTextIndent(px(f.firstIndent));
    b.setTopMargin(px(f.spaceBefore));
    b.setBottomMargin(px(f.spaceAfter));
    return b;
}

QImage placeholder(int w, int h)
{
    // Each side is clamped to 16..2000, so a 0 x 0 request still yields a visible 16 x 16 crossed
    // frame.
    QImage img(std::clamp(w, 16, 2000), std::clamp(h, 16, 2000), QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setPen(QPen(Qt::gray, 1));
    p.drawRect(0, 0, img.width() - 1, img.height() - 1);
    p.drawLine(0, 0, img.width() - 1, img.height() - 1);
    p.drawLine(0, img.height() - 1, img.width() - 1, 0);
    return img;
}

class Builder {
public:
    // pictureAt and fontNames keep the last entry inserted for a repeated position or font number,
    // because QHash::insert replaces the earlier value.
    explicit Builder(const Document& m)
        : model(m)
        , doc(std::make_unique<QTextDocument>())
        , cursor(doc.get())
    {
        for (int i = 0; i < model.pictures.size(); ++i)
            pictureAt.insert(model.pictures[i].position, i);
        for (const Font& f : model.fonts)
            fontNames.insert(f.number, f.name);
    }

    DisplayDocument build()
    {
        doc->setUndoRedoEnabled(false);
        const auto& paras = model.paragraphs;
        // The cursor starts in the document's empty first block, so the first paragraph writes
        // into that block. Each later paragraph opens a new block first.
        bool needBlock = false;
        for (qsizetype i = 0; i < paras.size();) {
            if (paras[i].table >= 0) {
                qsizetype j = i;
                int rows = 0, cols = 0;
                // A table is a run of consecutive paragraphs sharing one table index. Its size is
                // the largest row and cell index plus one, with a minimum of 1 x 1, so paragraphs
                // with row or cell -1 land in cell 0,0.
                while (j < paras.size() && paras[j].table == paras[i].table) {
                    rows = std::max(rows, paras[j].row + 1);
                    cols = std::max(cols, paras[j].cell + 1);
                    ++j;
                }
                if (needBlock)
                    cursor.insertBlock();
                QTextTableFormat tf;
                tf.setBorder(1);
                tf.setCellPadding(2);
                tf.setCellSpacing(0);
                QTextTable* table = cursor.insertTable(std::max(rows, 1), std::max(cols, 1), tf);
                int lastRow = -1, lastCell = -1;
                for (qsizetype k = i; k < j; ++k) {
                    const Paragraph& p = paras[k];
                    QTextTableCell cell = table->cellAt(std::max(p.row, 0), std::max(p.cell, 0));
                    cursor = cell.lastCursorPosition();
                    // The first paragraph of a cell uses the cell's existing empty block, and a
                    // further paragraph in the same cell gets a new block.
                    if (p.row == lastRow && p.cell == lastCell)
                        cursor.insertBlock();
                    lastRow = p.row;
                    lastCell = p.cell;
                    cursor.setBlockFormat(blockFormat(p.format));
                    paragraph(p);
                }
                // This moves the cursor to the block that follows the table frame. needBlock stays
                // false so the next paragraph writes there instead of adding an empty line.
                cursor = table->lastCursorPosition();
                cursor.movePosition(QTextCursor::NextBlock);
                needBlock = false;
                i = j;
                continue;
            }
            if (needBlock)
                cursor.insertBlock();
            cursor.setBlockFormat(blockFormat(paras[i].format));
            paragraph(paras[i]);
            needBlock = true;
            ++i;
        }
        DisplayDocument out;
        out.map = std::move(map);
        out.document = std::move(doc);
        return out;
    }

private:
    const Document& model;
    std::unique_ptr<QTextDocument> doc;
    QTextCursor cursor;
    PositionMap map;
    QHash<qsizetype, int> pictureAt;
    QHash<int, QString> fontNames;

    // Uses the last run that starts at or before pos. Without such a run, only the hyperlink
    // styling below applies. The size is halfPoints / 2, so the default 24 gives 12 pt. A
    // highlight index takes precedence over the background index, and index 0 sets no colour.
    QTextCharFormat charFormat(qsizetype pos) const
    {
        QTextCharFormat f;
        if (!model.runs.isEmpty()) {
            auto it = std::upper_bound(
                model.runs.begin(), model.runs.end(), pos, [](qsizetype p, const FormatRun& r) { return p < r.start; });
            if (it != model.runs.begin()) {
                const CharFormat& c = (it - 1)->format;
                if (c.bold)
                    f.setFontWeight(QFont::Bold);
                f.setFontItalic(c.italic);
                f.setFontUnderline(c.underline);
                f.setFontStrikeOut(c.strike);
                if (c.vertical)
                    f.setVerticalAlignment(
                        c.vertical > 0 ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignSubScript);
                const int font = c.font >= 0 ? c.font : model.defaultFont;
                const QString name = fontNames.value(font);
                if (!name.isEmpty())
                    f.setFontFamilies({ name });
                f.setFontPointSize(c.halfPoints / 2.0);
                const QColor fg = c.color > 0 ? model.color(c.color) : QColor();
                if (fg.isValid())
                    f.setForeground(fg);
                const int bgIndex = c.highlight > 0 ? c.highlight : c.background;
                const QColor bg = bgIndex > 0 ? model.color(bgIndex) : QColor();
                if (bg.isValid())
                    f.setBackground(bg);
            }
        }
        // Every hyperlink whose result range contains pos overrides the colour and underline. When
        // ranges overlap, the field that comes last in the list sets the href.
        for (const Field& fl : model.fields)
            if (fl.isHyperlink() && pos >= fl.resultStart && pos < fl.resultEnd) {
                f.setAnchor(true);
                f.setAnchorHref(fl.target);
                f.setFontUnderline(true);
                f.setForeground(QColor(Qt::blue));
            }
        return f;
    }

    // Only PNG and JPEG data are decoded, and other kinds, failed decodes or missing entries get a
    // placeholder. The size is goal twips times scale percent / 100 / 15, so 1440 twips at 50%
    // gives 48 pixels. Without goals the decoded size is used, and failing that 64 x 48.
    void picture(qsizetype pos, const QTextCharFormat& base)
    {
        const int idx = pictureAt.value(pos, -1);
        QImage img;
        int w = 64, h = 48;
        if (idx >= 0) {
            const Picture& pic = model.pictures[idx];
            if (pic.kind == PictureKind::Png || pic.kind == PictureKind::Jpeg)
                if (tw::Result<QImage> decoded = tw::picture::decodeRaster(pic.data, kMaxShownPixels))
                    img = std::move(*decoded);
            if (pic.widthGoal > 0 && pic.heightGoal > 0) {
                w = pic.widthGoal * std::max(pic.scaleX, 1) / 100 / 15;
                h = pic.heightGoal * std::max(pic.scaleY, 1) / 100 / 15;
            } else if (!img.isNull()) {
                w = img.width();
                h = img.height();
            }
        }
        if (img.isNull())
            img = placeholder(w, h);
        // The URL is unique per model position, so each picture keeps its own image in the
        // document's resource store.
        const QString url = QStringLiteral("twpict://%1").arg(pos);
        doc->addResource(QTextDocument::ImageResource, QUrl(url), img);
        QTextImageFormat f;
        f.merge(base);
        f.setName(url);
        f.setWidth(std::clamp(w, 1, 4000));
        f.setHeight(std::clamp(h, 1, 4000));
        cursor.insertImage(f);
    }

    void paragraph(const Paragraph& p)
    {
        PositionMap::Span span;
        span.modelStart = p.start;
        span.docStart = cursor.position();
        const qsizetype end = p.start + p.length;
        // The span also counts the paragraph end, except after the last text character. For
        // "ab\ncd" the first span has length 3 and the second has length 2, and the block
        // separator maps back to the '\n'.
        span.length = p.length + (end < model.text.size() ? 1 : 0);
        map.spans.append(span);

        // Breaks: format runs, hyperlink ends and pictures.
        std::set<qsizetype> breaks { p.start, end };
        auto addBreak = [&](qsizetype b) {
            if (b > p.start && b < end)
                breaks.insert(b);
        };
        // This starts at the first run beginning after p.start, because the run covering p.start
        // needs no extra break.
        auto it = std::upper_bound(
            model.runs.begin(), model.runs.end(), p.start, [](qsizetype q, const FormatRun& r) { return q < r.start; });
        for (; it != model.runs.end() && it->start < end; ++it)
            addBreak(it->start);
        for (const Field& f : model.fields)
            if (f.isHyperlink()) {
                addBreak(f.resultStart);
                addBreak(f.resultEnd);
            }
        // Breaks on both sides make each picture character a piece of its own.
        for (qsizetype i = p.start; i < end; ++i)
            if (model.text[i] == QChar(kObjectChar)) {
                addBreak(i);
                addBreak(i + 1);
            }
        for (auto b = breaks.begin(); b != breaks.end(); ++b) {
            auto next = std::next(b);
            if (next == breaks.end())
                break;
            const QTextCharFormat f = charFormat(*b);
            if (model.text[*b] == QChar(kObjectChar)) {
                picture(*b, f);
                continue;
            }
            QString piece = model.text.mid(*b, *next - *b);
            // One character replaces one character, so positions still match. QTextDocument keeps
            // a line separator inside the block.
            piece.replace(QChar(kLineBreak), QChar(QChar::LineSeparator));
            cursor.insertText(piece, f);
        }
    }
};

} // namespace

DisplayDocument buildTextDocument(const Document& model)
{
    Builder b(model);
    return b.build();
}

} // namespace tw::rtf
