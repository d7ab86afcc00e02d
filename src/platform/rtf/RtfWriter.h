#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// RTF writers: the report builder and the grid table export.
namespace tw::rtf {

// Text as RTF: cp1252 bytes, \'xx above 0x7F, \uN? for other characters, \{ \} \\ escaped,
// tab -> \tab, line feed -> \par, U+2028 -> \line; a blank right after a \uN? escape as \u32?.
QByteArray escapeText(QStringView text);

// Builds a report document paragraph by paragraph.
//   ReportBuilder r; r.ClearText(); r.AddTitle(u"Codes"); r.AddText(u"A segment", 300);
//   r.AppendText(u" (case 3)", 3); QByteArray rtf = r.toRtf();
class ReportBuilder {
public:
    ReportBuilder();

    // Empties the document; font "arial" 9 pt; page margins 720 twips (page size unchanged).
    void ClearText();
    // New paragraph: 12 pt bold, centred, no indents or spacing.
    void AddTitle(QStringView text);
    // New paragraph in the current attributes, justified, left indent in twips.
    void AddText(QStringView text, int leftIndent);
    // As AddText, italic.
    void AddItalicText(QStringView text, int leftIndent);
    // A run appended to the last paragraph: kinds 1 and 2 blue (colour entry 3), kind 3 blue
    // bold, kind 4 at 14 pt.
    void AppendText(QStringView text, int kind);

    void setPageSize(int widthTwips, int heightTwips);
    void setPageMargins(int left, int right, int top, int bottom);
    int pageWidth() const { return m_pageWidth; }
    int pageHeight() const { return m_pageHeight; }
    int marginLeft() const { return m_left; }
    int marginRight() const { return m_right; }
    int marginTop() const { return m_top; }
    int marginBottom() const { return m_bottom; }

    QByteArray toRtf() const;

private:
    int m_pageWidth = 12240, m_pageHeight = 15840;
    int m_left = 1880, m_right = 1880, m_top = 1440, m_bottom = 1440;
    QByteArray m_body;
    bool m_hasParagraph = false;
};

struct TableWriteOptions {
    int headerRows = 1; // written bold and repeated on each page
    QList<int> columnWidths; // twips; missing columns get 1440
    QString fontName = QStringLiteral("Arial");
    int halfPoints = 18;
};

// A grid as an RTF table (the "MS Word" export): one row per QStringList.
QByteArray writeTable(const QList<QStringList>& rows, const TableWriteOptions& options = {});

} // namespace tw::rtf
