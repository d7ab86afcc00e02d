/*
 * Turns text into RTF and builds two kinds of RTF document from it. escapeText maps each character
 * to a literal byte, an escape or a control word, and both writers pass every piece of user text
 * through it. ReportBuilder collects paragraph markup in m_body, with m_hasParagraph deciding when
 * a \par separator is needed, and toRtf wraps that body in the font table, colour table and page
 * settings. writeTable builds a standalone document from a list of rows, padding short rows to the
 * widest one.
 */
#include "platform/rtf/RtfWriter.h"

#include "platform/text/CodePage.h"

#include <utility>

namespace tw::rtf {

QByteArray escapeText(QStringView text)
{
    // The code page table is indexed by byte and compared with the UTF-16 unit; only bytes 0x80 to
    // 0xFF are searched below, since ASCII is written directly.
    const auto* table = text::singleByteTable(1252);
    QByteArray out;
    out.reserve(text.size() + 16);
    static const char hex[] = "0123456789abcdef";
    // A blank right after a "\uN?" escape is written as an escape too: some readers (pandoc)
    // drop a literal blank there, joining the words around it.
    bool afterUnicode = false;
    for (QChar ch : text) {
        const char16_t c = ch.unicode();
        const bool followsUnicode = std::exchange(afterUnicode, false);
        if (c == u' ' && followsUnicode) {
            out += "\\u32?";
            afterUnicode = true;
            continue;
        }
        switch (c) {
        case u'\\':
            out += "\\\\";
            continue;
        case u'{':
            out += "\\{";
            continue;
        case u'}':
            out += "\\}";
            continue;
        case u'\t':
            out += "\\tab ";
            continue;
        case u'\n':
            out += "\\par\n";
            continue;
        // Carriage returns are dropped and only line feeds make paragraph breaks, so CR LF gives
        // one \par.
        case u'\r':
            continue;
        case u'\u2028':
            out += "\\line ";
            continue;
        default:
            break;
        }
        if (c >= 0x20 && c < 0x80) {
            out += char(c);
            continue;
        }
        // The first matching byte wins; for é (U+00E9) the scan stops at 0xE9 and writes \'e9.
        int byte = -1;
        for (int b = 0x80; b < 256 && byte < 0; ++b)
            if ((*table)[b] == c)
                byte = b;
        if (byte >= 0) {
            out += "\\'";
            out += hex[byte >> 4];
            out += hex[byte & 15];
        } else if (c >= 0x20) {
            out += "\\u" + QByteArray::number(c < 0x8000 ? int(c) : int(c) - 65536) + '?';
            afterUnicode = true;
        }
    }
    return out;
}

ReportBuilder::ReportBuilder() = default;

// Resets the body and the margins but keeps the page size.
void ReportBuilder::ClearText()
{
    m_body.clear();
    m_hasParagraph = false;
    m_left = m_right = m_top = m_bottom = 720;
}

void ReportBuilder::AddTitle(QStringView text)
{
    // Paragraphs are separated here, not terminated; toRtf writes the last \par.
    if (m_hasParagraph)
        m_body += "\\par\n";
    m_body += "\\pard\\qc\\li0\\ri0\\fi0\\sb0\\sa0\\plain\\f0\\fs24\\b ";
    m_body += escapeText(text);
    m_hasParagraph = true;
}

void ReportBuilder::AddText(QStringView text, int leftIndent)
{
    if (m_hasParagraph)
        m_body += "\\par\n";
    // \pard\plain resets paragraph and character formatting, so nothing carries over from the
    // previous paragraph; \fs18 is 9 pt in half-points.
    m_body += "\\pard\\qj\\li" + QByteArray::number(leftIndent) + "\\ri0\\fi0\\sb0\\sa0\\plain\\f0\\fs18 ";
    m_body += escapeText(text);
    m_hasParagraph = true;
}

void ReportBuilder::AddItalicText(QStringView text, int leftIndent)
{
    if (m_hasParagraph)
        m_body += "\\par\n";
    m_body += "\\pard\\qj\\li" + QByteArray::number(leftIndent) + "\\ri0\\fi0\\sb0\\sa0\\plain\\f0\\fs18\\i ";
    m_body += escapeText(text);
    m_hasParagraph = true;
}

void ReportBuilder::AppendText(QStringView text, int kind)
{
    // With no paragraph yet, a plain justified one is opened so the run has a paragraph to belong
    // to.
    if (!m_hasParagraph) {
        m_body += "\\pard\\qj\\plain\\f0\\fs18 ";
        m_hasParagraph = true;
    }
    // Each run is its own group, so its colour, weight and size end at the closing brace. Kinds
    // other than 3 and 4, including 1 and 2, fall to the default blue run.
    switch (kind) {
    case 3:
        m_body += "{\\plain\\f0\\fs18\\cf3\\b ";
        break;
    case 4:
        m_body += "{\\plain\\f0\\fs28 ";
        break;
    default:
        m_body += "{\\plain\\f0\\fs18\\cf3 ";
        break;
    }
    m_body += escapeText(text);
    m_body += '}';
}

void ReportBuilder::setPageSize(int widthTwips, int heightTwips)
{
    m_pageWidth = widthTwips;
    m_pageHeight = heightTwips;
}

void ReportBuilder::setPageMargins(int left, int right, int top, int bottom)
{
    m_left = left;
    m_right = right;
    m_top = top;
    m_bottom = bottom;
}

namespace {

// The editor's default colour table; entry 3 is blue.
const char* kColorTable = "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green128\\blue0;"
                          "\\red0\\green0\\blue255;\\red255\\green255\\blue0;\\red255\\green0\\blue255;"
                          "\\red128\\green0\\blue128;\\red128\\green0\\blue0;\\red0\\green255\\blue0;"
                          "\\red0\\green255\\blue255;\\red0\\green128\\blue128;\\red0\\green0\\blue128;"
                          "\\red255\\green255\\blue255;\\red192\\green192\\blue192;\\red128\\green128\\blue128;"
                          "\\red0\\green0\\blue0;}\n";

} // namespace

QByteArray ReportBuilder::toRtf() const
{
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset0 arial;}}\n";
    out += kColorTable;
    // All page measures are in twips; the header and footer distances and the default tab stop are
    // fixed at 720, half an inch.
    out += "\\paperw" + QByteArray::number(m_pageWidth) + "\\paperh" + QByteArray::number(m_pageHeight) + "\\margl"
        + QByteArray::number(m_left) + "\\margr" + QByteArray::number(m_right) + "\\margt" + QByteArray::number(m_top)
        + "\\margb" + QByteArray::number(m_bottom) + "\\headery720\\footery720\\deftab720\n";
    out += m_body;
    if (m_hasParagraph)
        out += "\\par";
    out += "\n}\n";
    return out;
}

QByteArray writeTable(const QList<QStringList>& rows, const TableWriteOptions& options)
{
    // The plain form every reader takes: the font and size set once before the table, one
    // "\intbl" per row, each cell a group ending in "\cell", line breaks in a cell as "\line".
    // A "\pard" or "\plain" inside a row makes some readers nest a new table in each cell
    // (pandoc then takes time exponential in the row count).
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss\\fcharset0 ";
    out += escapeText(options.fontName);
    out += ";}}\n\\pard\\plain\\f0\\fs" + QByteArray::number(options.halfPoints) + "\n";
    // The widest row sets the column count; shorter rows get empty cells below, so every row has
    // the same cell boundaries.
    qsizetype columns = 0;
    for (const QStringList& r : rows)
        columns = std::max(columns, r.size());
    QByteArray rowDef = "\\trowd\\trgaph108\\trleft0";
    int edge = 0;
    for (qsizetype c = 0; c < columns; ++c) {
        // \cellx takes the right edge of a cell, so the widths accumulate: widths {2000, 0} over
        // three columns give edges 2000, 3440 and 4880.
        edge += c < options.columnWidths.size() && options.columnWidths[c] > 0 ? options.columnWidths[c] : 1440;
        rowDef += "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10"
                  "\\clbrdrr\\brdrs\\brdrw10\\cellx"
            + QByteArray::number(edge);
    }
    QString cell;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        const bool header = r < options.headerRows;
        out += rowDef;
        if (header)
            out += "\\trhdr";
        out += "\n\\intbl\n";
        for (qsizetype c = 0; c < columns; ++c) {
            out += header ? "{\\b " : "{";
            if (c < rows[r].size()) {
                cell = rows[r][c];
                // CR LF is replaced first so it becomes one break, not two. U+2028 makes
                // escapeText write \line, which stays inside the cell, whereas a line feed would
                // become \par.
                cell.replace(QLatin1String("\r\n"), QString(QChar(u'\u2028')));
                cell.replace(QLatin1Char('\n'), QChar(u'\u2028'));
                cell.replace(QLatin1Char('\r'), QChar(u'\u2028'));
                out += escapeText(cell);
            }
            out += "}\\cell\n";
        }
        out += "\\row\n";
    }
    // With no rows this yields just the font preamble and one empty paragraph.
    out += "\\pard\\par\n}\n";
    return out;
}

} // namespace tw::rtf
