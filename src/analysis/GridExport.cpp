/*
 * Saves a GridModel as a table file in one of eight formats. SaveTableToDisk turns the typed name
 * and the chosen filter into a format and a file name with resolveTableTarget. writeGridFile then
 * drops hidden columns with visibleColumns and either passes Excel and SPSS to their library
 * writers (libxlsxwriter and ReadStat) or builds the bytes with gridText for text, tab, comma,
 * HTML, XML and the RTF-based Word table. Cells may hold HTML markup; stripMarkup turns it into
 * plain text for every format except HTML, which keeps marked-up cells as they are. The Excel and
 * SPSS writers use numericColumns to decide which columns to store as numbers.
 */
#include "analysis/GridExport.h"

#include "platform/rtf/RtfWriter.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/OutputFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamWriter>

#include <readstat.h>
#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>

namespace tw::analysis {

namespace {

// The Excel and SPSS writers check progress on every 1000th row, so a cancel is noticed within
// 1000 rows.
constexpr qint64 kRowsPerUpdate = 1000;

struct FormatInfo {
    TableFormat format;
    const char* extension; // added in lower case
};

// Extensions that resolveTableTarget adds when the typed name's suffix does not match the chosen
// format.
const FormatInfo kFormats[] = {
    { TableFormat::Text, "txt" },
    { TableFormat::Tab, "tab" },
    { TableFormat::Comma, "csv" },
    { TableFormat::Excel, "xlsx" },
    { TableFormat::Word, "doc" },
    { TableFormat::Html, "htm" },
    { TableFormat::Xml, "xml" },
    { TableFormat::Spss, "sav" },
};

QString addedExtension(TableFormat f)
{
    for (const FormatInfo& i : kFormats)
        if (i.format == f)
            return QString::fromLatin1(i.extension);
    return QString();
}

// The suffix after the last dot of the file part, or empty.
QString suffixOf(const QString& name)
{
    const QString file = QFileInfo(name).fileName();
    const int dot = file.lastIndexOf(QLatin1Char('.'));
    // Requiring dot > 0 means a name such as ".profile" has no suffix; "a." gives an empty suffix.
    return dot > 0 ? file.mid(dot + 1) : QString();
}

QString withExtension(const QString& name, const QString& extension)
{
    const QString suffix = suffixOf(name);
    // Strips the old suffix and any trailing dot, so "data.tab" becomes "data.csv" and "report."
    // becomes "report.csv" for "csv".
    QString base = suffix.isEmpty() ? name : name.left(name.size() - suffix.size() - 1);
    if (base.endsWith(QLatin1Char('.')))
        base.chop(1);
    return base + QLatin1Char('.') + extension;
}

QString cellAt(const QStringList& row, int c)
{
    // Rows shorter than the header list read as empty cells past their end.
    return c < row.size() ? row.at(c) : QString();
}

const QRegularExpression& tagPattern()
{
    // Comments are matched lazily, even across lines. A tag must start with a letter after "<" or
    // "</", so text such as "a < b" or "<3" is not taken for markup.
    static const QRegularExpression re(
        QStringLiteral("<!--.*?-->|</?[A-Za-z][^<>]*>"), QRegularExpression::DotMatchesEverythingOption);
    return re;
}

bool hasMarkup(const QString& cell)
{
    // The cheap "<" test spares the regular expression on most cells.
    return cell.contains(QLatin1Char('<')) && tagPattern().match(cell).hasMatch();
}

QString oneLine(QString s)
{
    s.replace(QLatin1String("\r\n"), QLatin1String(" "));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return s;
}

// Rows of plain cell texts, the header row first.
QList<QStringList> plainRows(const GridModel& grid, bool withHeader = true)
{
    // Every row is padded or cut to the header count, so later writers can index each column
    // safely.
    QList<QStringList> out;
    out.reserve(grid.rows.size() + 1);
    const int columns = int(grid.headers.size());
    if (withHeader) {
        QStringList h;
        for (const QString& s : grid.headers)
            h << stripMarkup(s);
        out << h;
    }
    for (const QStringList& r : grid.rows) {
        QStringList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row << stripMarkup(cellAt(r, c));
        out << row;
    }
    return out;
}

QByteArray textTable(const QList<QStringList>& rows)
{
    // Column widths come from the longest cell in each column after line breaks become spaces,
    // counted in UTF-16 units.
    QList<int> widths;
    for (const QStringList& r : rows)
        for (int c = 0; c < r.size(); ++c) {
            if (widths.size() <= c)
                widths << 0;
            widths[c] = std::max(widths[c], int(oneLine(r[c]).size()));
        }
    QString out;
    for (const QStringList& r : rows) {
        QString line;
        for (int c = 0; c < r.size(); ++c) {
            const QString cell = oneLine(r[c]);
            line += cell;
            if (c + 1 < r.size())
                line += QString(widths[c] - cell.size() + 2, QLatin1Char(' '));
        }
        // Trailing spaces from empty last cells are removed from the line.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        out += line;
        out += QLatin1Char('\n');
    }
    return out.toUtf8();
}

// Comma-delimited files quote a cell holding a line break (RFC 4180); tab-delimited files are
// read a line at a time, so there a line break in a cell is written as a space.
QByteArray delimited(const QList<QStringList>& rows, QChar delimiter)
{
    const bool breaksAsSpaces = delimiter == QLatin1Char('\t');
    QString out;
    for (const QStringList& r : rows) {
        for (int c = 0; c < r.size(); ++c) {
            if (c > 0)
                out += delimiter;
            const QString cell = breaksAsSpaces ? oneLine(r[c]) : r[c];
            // A cell holding the delimiter, a quote or a line break is quoted with its quotes
            // doubled, so say "5" tall becomes "say ""5"" tall". Every row ends in CRLF.
            if (cell.contains(delimiter) || cell.contains(QLatin1Char('"')) || cell.contains(QLatin1Char('\n'))
                || cell.contains(QLatin1Char('\r'))) {
                QString q = cell;
                q.replace(QLatin1Char('"'), QLatin1String("\"\""));
                out += QLatin1Char('"') + q + QLatin1Char('"');
            } else {
                out += cell;
            }
        }
        out += QLatin1String("\r\n");
    }
    return out.toUtf8();
}

QString htmlCell(const QString& cell)
{
    // Cells that already hold markup go out unescaped; other cells are escaped, with line breaks
    // written as "<br>".
    if (hasMarkup(cell))
        return cell;
    QString s = cell.toHtmlEscaped();
    s.replace(QLatin1Char('\n'), QLatin1String("<br>"));
    return s;
}

QByteArray htmlTable(const GridModel& grid, const QString& title)
{
    QString out = QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>")
        + title.toHtmlEscaped() + QStringLiteral("</title>\n</head>\n<body>\n<table border=\"1\">\n<tr>");
    for (const QString& h : grid.headers)
        out += QStringLiteral("<th>") + htmlCell(h) + QStringLiteral("</th>");
    out += QStringLiteral("</tr>\n");
    for (const QStringList& r : grid.rows) {
        out += QStringLiteral("<tr>");
        for (int c = 0; c < grid.headers.size(); ++c)
            out += QStringLiteral("<td>") + htmlCell(cellAt(r, c)) + QStringLiteral("</td>");
        out += QStringLiteral("</tr>\n");
    }
    out += QStringLiteral("</table>\n</body>\n</html>\n");
    return out.toUtf8();
}

QByteArray xmlTable(const GridModel& grid)
{
    // Element names come from the plain headers through xmlFieldName. No header row is written:
    // each grid row is one Row element holding one element per column.
    QStringList names;
    for (int c = 0; c < grid.headers.size(); ++c)
        names << xmlFieldName(stripMarkup(grid.headers[c]), c);
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.writeStartDocument();
    w.writeStartElement(QStringLiteral("Table"));
    for (const QStringList& r : grid.rows) {
        w.writeStartElement(QStringLiteral("Row"));
        for (int c = 0; c < names.size(); ++c) {
            QString text = stripMarkup(cellAt(r, c));
            // Characters XML 1.0 cannot carry at all are left out.
            text.removeIf([](QChar ch) {
                const ushort u = ch.unicode();
                return u < 0x20 && u != 0x09 && u != 0x0A && u != 0x0D;
            });
            w.writeTextElement(names[c], text);
        }
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

QByteArray wordTable(const GridModel& grid)
{
    // Uses the plain rows including the header row, so header length also counts toward column
    // widths.
    const QList<QStringList> rows = plainRows(grid);
    tw::rtf::TableWriteOptions options;
    for (int c = 0; c < grid.headers.size(); ++c) {
        int longest = 0;
        for (const QStringList& r : rows)
            longest = std::max(longest, int(cellAt(r, c).size()));
        // Width is 110 per character of the longest cell plus 240, clamped to 720..4320 in the RTF
        // writer's units: a 10-character column gets 1340.
        options.columnWidths << std::clamp(longest * 110 + 240, 720, 4320);
    }
    return tw::rtf::writeTable(rows, options);
}

// Columns whose every non-empty cell is a number.
QList<bool> numericColumns(const QList<QStringList>& rows, int columns)
{
    // A column is numeric only if every non-empty trimmed cell parses through cellNumber and at
    // least one such cell exists. An all-blank column is therefore written as strings, and a
    // column is skipped after its first failure.
    QList<bool> numeric(columns, true);
    QList<bool> any(columns, false);
    for (const QStringList& r : rows)
        for (int c = 0; c < columns; ++c) {
            if (!numeric[c])
                continue;
            const QString cell = cellAt(r, c).trimmed();
            if (cell.isEmpty())
                continue;
            any[c] = true;
            if (!cellNumber(cell))
                numeric[c] = false;
        }
    for (int c = 0; c < columns; ++c)
        numeric[c] = numeric[c] && any[c];
    return numeric;
}

// Counts the digits after the last "." or "," once a trailing "%" is removed: "12.50%" gives 2 and
// "1,234" gives 3. Anything with an exponent "e" gives 0.
int decimalsOf(const QString& cell)
{
    QString s = cell.trimmed();
    if (s.endsWith(QLatin1Char('%')))
        s.chop(1);
    const int dot = std::max(s.lastIndexOf(QLatin1Char('.')), s.lastIndexOf(QLatin1Char(',')));
    if (dot < 0 || s.contains(QLatin1Char('e'), Qt::CaseInsensitive))
        return 0;
    return int(s.size()) - dot - 1;
}

// Cuts the UTF-8 bytes at maxBytes, then steps back while b[n], the first byte dropped, is a
// continuation byte (10xxxxxx), so no character is split. For "é" (two bytes) and maxBytes 1 the
// result is empty.
QByteArray truncatedUtf8(const QString& s, int maxBytes)
{
    QByteArray b = s.toUtf8();
    if (b.size() <= maxBytes)
        return b;
    int n = maxBytes;
    while (n > 0 && (uchar(b[n]) & 0xC0) == 0x80)
        --n;
    return b.left(n);
}

tw::Status writeExcel(const GridModel& grid, const QString& fileName, const QString& title, tw::Progress& progress)
{
    // The workbook is written to the OutputPath's own path and reaches fileName only through
    // commit() after a clean close.
    tw::text::OutputPath temp(fileName);
    if (tw::Status s = temp.open(); !s)
        return s;
    const QList<QStringList> rows = plainRows(grid, false);
    const int columns = int(grid.headers.size());
    const QList<bool> numeric = numericColumns(rows, columns);

    const QByteArray path = QFile::encodeName(temp.path());
    const QByteArray tmpdir = QFile::encodeName(QFileInfo(fileName).absolutePath());
    lxw_workbook_options options {};
    // Constant-memory mode streams rows to temporary files in the target's folder, and it needs
    // rows to be written in increasing order. That is why headers go to row 0 first and data rows
    // follow from 1.
    options.constant_memory = LXW_TRUE;
    options.tmpdir = const_cast<char*>(tmpdir.constData());
    lxw_workbook* wb = workbook_new_opt(path.constData(), &options);
    if (!wb)
        return tw::Status::error(QObject::tr("Cannot write %1").arg(fileName));

    // Sheet names: at most 31 characters, none of []:*?/\ and no apostrophe at either end.
    QString sheet = title;
    sheet.replace(QRegularExpression(QStringLiteral("[\\[\\]:*?/\\\\]")), QStringLiteral(" "));
    sheet = sheet.trimmed().left(31);
    while (sheet.startsWith(QLatin1Char('\'')))
        sheet.remove(0, 1);
    while (sheet.endsWith(QLatin1Char('\'')))
        sheet.chop(1);
    // A title left empty after cleaning gives the sheet name "Sheet1".
    if (sheet.trimmed().isEmpty())
        sheet = QStringLiteral("Sheet1");
    const QByteArray sheetName = sheet.toUtf8();
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheetName.constData());
    // If the library refuses the cleaned name, a sheet with the library's default name is added
    // instead.
    if (!ws)
        ws = workbook_add_worksheet(wb, nullptr);
    lxw_format* bold = workbook_add_format(wb);
    format_set_bold(bold);
    QHash<int, lxw_format*> percentFormats;
    // Makes one percent number format per decimal count, clamped to 0..6, and caches it: 2
    // decimals gives "0.00%".
    auto percentFormat = [&](int decimals) {
        decimals = std::clamp(decimals, 0, 6);
        if (lxw_format* f = percentFormats.value(decimals))
            return f;
        lxw_format* f = workbook_add_format(wb);
        const QByteArray pattern
            = decimals == 0 ? QByteArray("0%") : QByteArray("0.") + QByteArray(decimals, '0') + QByteArray("%");
        format_set_num_format(f, pattern.constData());
        percentFormats.insert(decimals, f);
        return f;
    };

    for (int c = 0; c < columns; ++c) {
        const QByteArray h = truncatedUtf8(stripMarkup(grid.headers[c]), 32767);
        worksheet_write_string(ws, 0, lxw_col_t(c), h.constData(), bold);
    }
    progress.start(QObject::tr("Saving"), rows.size());
    lxw_error err = LXW_NO_ERROR;
    for (qsizetype r = 0; r < rows.size() && err == LXW_NO_ERROR; ++r) {
        // A cancel still closes the workbook before returning. The temporary output is never
        // committed, so no file appears under fileName.
        if (r % kRowsPerUpdate == 0 && !progress.update(r)) {
            workbook_close(wb);
            progress.end();
            return tw::Status::error(QObject::tr("Saving was cancelled."));
        }
        const QStringList& row = rows[r];
        for (int c = 0; c < columns && err == LXW_NO_ERROR; ++c) {
            const QString cell = cellAt(row, c);
            // Blank cells are skipped and stay empty in the sheet.
            if (cell.trimmed().isEmpty())
                continue;
            const auto xr = lxw_row_t(r + 1);
            if (numeric[c]) {
                // Safe to dereference: numericColumns has already parsed every non-blank cell of a
                // numeric column.
                const double v = *cellNumber(cell);
                // A percent cell is stored as a fraction with a matching format: "12.5%" becomes
                // 0.125 shown as "0.0%".
                if (cell.trimmed().endsWith(QLatin1Char('%')))
                    err = worksheet_write_number(ws, xr, lxw_col_t(c), v / 100.0, percentFormat(decimalsOf(cell)));
                else
                    err = worksheet_write_number(ws, xr, lxw_col_t(c), v, nullptr);
            } else {
                const QByteArray s = truncatedUtf8(cell, 32767);
                err = worksheet_write_string(ws, xr, lxw_col_t(c), s.constData(), nullptr);
            }
        }
    }
    // Closing writes out the file, so its error is reported as well; the message uses the first
    // write error if there is one, otherwise the close error.
    const lxw_error closed = workbook_close(wb);
    progress.end();
    if (err != LXW_NO_ERROR || closed != LXW_NO_ERROR)
        return tw::Status::error(
            QObject::tr("Cannot write %1: %2")
                .arg(fileName, QString::fromUtf8(lxw_strerror(err != LXW_NO_ERROR ? err : closed))));
    return temp.commit();
}

// SPSS reserved words. A generated variable name equal to one of them, in any case, gets "_"
// appended.
const char* const kSpssReserved[]
    = { "ALL", "AND", "BY", "EQ", "GE", "GT", "LE", "LT", "NE", "NOT", "OR", "TO", "WITH" };

// ReadStat's data writer callback. ctx is the OutputFile given to readstat_begin_writing_sav;
// returning len reports success and -1 tells ReadStat the write failed.
ssize_t spssWrite(const void* data, size_t len, void* ctx)
{
    auto* f = static_cast<tw::text::OutputFile*>(ctx);
    return f->write(QByteArrayView(static_cast<const char*>(data), qsizetype(len))) ? ssize_t(len) : -1;
}

tw::Status writeSpss(const GridModel& grid, const QString& fileName, const QString& title, tw::Progress& progress)
{
    const QList<QStringList> rows = plainRows(grid, false);
    const int columns = int(grid.headers.size());
    if (columns == 0)
        return tw::Status::error(QObject::tr("The table has no columns to save."));
    const QList<bool> numeric = numericColumns(rows, columns);
    const QStringList names = spssVariableNames(grid.headers);

    tw::text::OutputFile f(fileName);
    if (tw::Status s = f.open(); !s)
        return s;

    readstat_writer_t* w = readstat_writer_init();
    // Every failure path frees the writer, cancels the output file and ends progress, so a
    // half-written .sav is never committed.
    auto fail = [&](readstat_error_t e) {
        readstat_writer_free(w);
        // A refused write says why in the file's own words (a full disk), else ReadStat's.
        const QString reason = f.device().error() != QFileDevice::NoError
            ? f.device().errorString()
            : QString::fromUtf8(readstat_error_message(e));
        f.cancel();
        progress.end();
        return tw::Status::error(QObject::tr("Cannot write %1: %2").arg(fileName, reason));
    };
    readstat_set_data_writer(w, spssWrite);
    // SPSS file labels are limited to 64 bytes.
    const QByteArray label = truncatedUtf8(title, 64);
    readstat_writer_set_file_label(w, label.constData());

    QList<readstat_variable_t*> vars;
    QList<QByteArray> keep; // ReadStat keeps pointers to names and labels until the end
    for (int c = 0; c < columns; ++c) {
        keep << names[c].toUtf8();
        readstat_variable_t* v = nullptr;
        if (numeric[c]) {
            v = readstat_add_variable(w, keep.last().constData(), READSTAT_TYPE_DOUBLE, 0);
            int decimals = 0;
            for (const QStringList& r : rows)
                if (!cellAt(r, c).trimmed().isEmpty())
                    decimals = std::max(decimals, decimalsOf(cellAt(r, c)));
            // The display format is F(width).(decimals) with width max(8, decimals + 10): 2
            // decimals gives "F12.2" and 0 gives "F10.0". Decimals are capped at 16.
            decimals = std::min(decimals, 16);
            keep << QByteArray("F") + QByteArray::number(std::max(8, decimals + 10)) + '.'
                    + QByteArray::number(decimals);
            readstat_variable_set_format(v, keep.last().constData());
            readstat_variable_set_measure(v, READSTAT_MEASURE_SCALE);
        } else {
            // The string width is the longest cell in UTF-8 bytes, at least 1 and at most 32767;
            // cells are later cut to the same limit.
            int width = 1;
            for (const QStringList& r : rows)
                width = std::max(width, int(cellAt(r, c).toUtf8().size()));
            width = std::min(width, 32767);
            v = readstat_add_variable(w, keep.last().constData(), READSTAT_TYPE_STRING, size_t(width));
            readstat_variable_set_measure(v, READSTAT_MEASURE_NOMINAL);
        }
        // The unstripped header becomes the variable label, cut to 255 bytes; the variable name is
        // the shortened form.
        keep << truncatedUtf8(stripMarkup(grid.headers[c]), 255);
        readstat_variable_set_label(v, keep.last().constData());
        vars << v;
    }

    // ReadStat needs the row count before any row is written.
    readstat_error_t e = readstat_begin_writing_sav(w, &f, long(rows.size()));
    if (e != READSTAT_OK)
        return fail(e);
    progress.start(QObject::tr("Saving"), rows.size());
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (r % kRowsPerUpdate == 0 && !progress.update(r)) {
            readstat_writer_free(w);
            f.cancel();
            progress.end();
            return tw::Status::error(QObject::tr("Saving was cancelled."));
        }
        if ((e = readstat_begin_row(w)) != READSTAT_OK)
            return fail(e);
        for (int c = 0; c < columns; ++c) {
            const QString cell = cellAt(rows[r], c);
            if (numeric[c]) {
                // Blank cells in a numeric column become SPSS system-missing values.
                if (cell.trimmed().isEmpty())
                    e = readstat_insert_missing_value(w, vars[c]);
                else
                    e = readstat_insert_double_value(w, vars[c], *cellNumber(cell));
            } else {
                const QByteArray s = truncatedUtf8(cell, 32767);
                e = readstat_insert_string_value(w, vars[c], s.constData());
            }
            if (e != READSTAT_OK)
                return fail(e);
        }
        if ((e = readstat_end_row(w)) != READSTAT_OK)
            return fail(e);
    }
    if ((e = readstat_end_writing(w)) != READSTAT_OK)
        return fail(e);
    readstat_writer_free(w);
    progress.end();
    return f.commit();
}

} // namespace

// Case-insensitive with an optional leading dot, so ".Csv" maps to Comma; both "xls" and "xlsx"
// map to Excel.
std::optional<TableFormat> formatForExtension(const QString& extension)
{
    QString e = extension.toUpper();
    if (e.startsWith(QLatin1Char('.')))
        e.remove(0, 1);
    if (e == QLatin1String("TXT"))
        return TableFormat::Text;
    if (e == QLatin1String("TAB"))
        return TableFormat::Tab;
    if (e == QLatin1String("CSV"))
        return TableFormat::Comma;
    if (e == QLatin1String("XLS") || e == QLatin1String("XLSX"))
        return TableFormat::Excel;
    if (e == QLatin1String("DOC"))
        return TableFormat::Word;
    if (e == QLatin1String("HTM") || e == QLatin1String("HTML"))
        return TableFormat::Html;
    if (e == QLatin1String("XML"))
        return TableFormat::Xml;
    if (e == QLatin1String("SAV"))
        return TableFormat::Spss;
    return std::nullopt;
}

std::optional<TableFormat> formatForName(const QString& name)
{
    // "doc" and "html" are checked first, then any extension name such as "csv" or "sav" is
    // accepted too.
    const QString n = name.toLower();
    if (n == QLatin1String("doc"))
        return TableFormat::Word;
    if (n == QLatin1String("html"))
        return TableFormat::Html;
    return formatForExtension(n);
}

TableTarget resolveTableTarget(const QString& typedName, TableFormat selectedFilter)
{
    TableTarget t;
    const QString suffix = suffixOf(typedName);
    // A typed suffix that names a format wins over the selected filter.
    t.format = formatForExtension(suffix).value_or(selectedFilter);
    // Word files keep the typed name exactly as typed, whatever its suffix.
    if (t.format == TableFormat::Word) {
        t.fileName = typedName;
        return t;
    }
    const std::optional<TableFormat> typed = formatForExtension(suffix);
    // Otherwise the name is kept only when its suffix names the same format, and ".xls" is still
    // rewritten. With filter Comma: "out" becomes "out.csv", "my.report" becomes "my.csv",
    // "out.txt" stays as Text, and "out.xls" becomes "out.xlsx".
    const bool keep = typed == t.format
        && !(t.format == TableFormat::Excel && suffix.compare(QLatin1String("xlsx"), Qt::CaseInsensitive) != 0);
    t.fileName = keep ? typedName : withExtension(typedName, addedExtension(t.format));
    return t;
}

GridModel visibleColumns(const GridModel& grid)
{
    // The returned grid has no hidden columns; keys are copied unchanged, one per row.
    if (grid.hiddenColumns.isEmpty())
        return grid;
    GridModel out;
    QList<int> shown;
    for (int c = 0; c < grid.headers.size(); ++c)
        if (!grid.hiddenColumns.contains(c)) {
            shown << c;
            out.headers << grid.headers[c];
        }
    out.rows.reserve(grid.rows.size());
    for (const QStringList& r : grid.rows) {
        QStringList row;
        row.reserve(shown.size());
        for (int c : shown)
            row << cellAt(r, c);
        out.rows << row;
    }
    out.keys = grid.keys;
    return out;
}

QString stripMarkup(const QString& cell)
{
    // Only cells that tagPattern finds markup in are touched, so plain text containing "&amp;" is
    // kept as it is.
    if (!hasMarkup(cell))
        return cell;
    QString s = cell;
    static const QRegularExpression lineBreak(
        QStringLiteral("<br\\s*/?>|</p>|</div>|</li>"), QRegularExpression::CaseInsensitiveOption);
    // Line-break tags and block ends become "\n" before the other tags are removed, so paragraphs
    // stay on separate lines.
    s.replace(lineBreak, QStringLiteral("\n"));
    s.remove(tagPattern());
    s.replace(QLatin1String("&nbsp;"), QLatin1String(" "));
    s.replace(QLatin1String("&lt;"), QLatin1String("<"));
    s.replace(QLatin1String("&gt;"), QLatin1String(">"));
    s.replace(QLatin1String("&quot;"), QLatin1String("\""));
    s.replace(QLatin1String("&#39;"), QLatin1String("'"));
    // "&amp;" is decoded last, so "&amp;lt;" becomes "&lt;" rather than "<".
    s.replace(QLatin1String("&amp;"), QLatin1String("&"));
    while (s.endsWith(QLatin1Char('\n')))
        s.chop(1);
    return s;
}

QString xmlFieldName(const QString& header, int column)
{
    QString s = header;
    // "% Cases" becomes "PCT_Cases" and "# of" becomes "no_of". An empty header becomes "COL" plus
    // the 1-based column, such as "COL3", and a name starting with anything but a letter gets a
    // "D" prefix.
    s.replace(QLatin1Char('#'), QLatin1String("no"));
    s.replace(QLatin1Char('%'), QLatin1String("PCT"));
    for (QChar& ch : s) {
        const ushort u = ch.unicode();
        const bool ok = u == '-' || u == '.' || u == '_' || (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z')
            || (u >= 'a' && u <= 'z');
        // ":" would make the name a namespace prefix that no declaration binds, which XML
        // readers reject, so it becomes "_" like any other character outside the set.
        if (!ok)
            ch = QLatin1Char('_');
    }
    s.replace(QLatin1String("__"), QLatin1String("_"));
    if (s.isEmpty())
        s = QStringLiteral("COL") + QString::number(column + 1);
    const ushort first = s.at(0).unicode();
    if (!((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z')))
        s.prepend(QLatin1Char('D'));
    return s;
}

QStringList spssVariableNames(const QStringList& headers)
{
    QStringList out;
    QSet<QString> used;
    for (int c = 0; c < headers.size(); ++c) {
        QString s = stripMarkup(headers[c]);
        s.replace(QLatin1Char('#'), QLatin1String("no"));
        s.replace(QLatin1Char('%'), QLatin1String("PCT"));
        QString n;
        // Keeps ASCII letters and digits and turns each run of other characters into one "_", so
        // "% Codes" gives "PCT_Codes" and "Nb Words" gives "Nb_Words". Leading separators are
        // dropped.
        for (QChar ch : s) {
            const ushort u = ch.unicode();
            const bool ok = (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
            if (ok)
                n += ch;
            else if (!n.isEmpty() && !n.endsWith(QLatin1Char('_')))
                n += QLatin1Char('_');
        }
        while (n.endsWith(QLatin1Char('_')))
            n.chop(1);
        // A name left empty becomes "VAR" plus the 1-based column; one starting with a digit gets
        // a "V" prefix.
        if (n.isEmpty())
            n = QStringLiteral("VAR") + QString::number(c + 1);
        else if (!n.at(0).isLetter())
            n.prepend(QLatin1Char('V'));
        n = n.left(64);
        for (const char* r : kSpssReserved)
            if (n.compare(QLatin1String(r), Qt::CaseInsensitive) == 0)
                n += QLatin1Char('_');
        // Duplicates are compared case-insensitively and get "_2", "_3" and so on. The base is
        // shortened so the whole name stays within 64 characters.
        QString unique = n;
        for (int k = 2; used.contains(unique.toUpper()); ++k) {
            const QString tail = QLatin1Char('_') + QString::number(k);
            unique = n.left(64 - tail.size()) + tail;
        }
        used.insert(unique.toUpper());
        out << unique;
    }
    return out;
}

// A trailing "%" is ignored and "." is the decimal separator, so "12.5%" parses as 12.5.
std::optional<double> cellNumber(const QString& cell)
{
    QString s = cell.trimmed();
    if (s.endsWith(QLatin1Char('%')))
        s.chop(1);
    return tw::text::ParseNumber(s, QLatin1Char('.'));
}

QByteArray gridText(const GridModel& shown, TableFormat format, const QString& title)
{
    const GridModel grid = visibleColumns(shown);
    switch (format) {
    case TableFormat::Text:
        return textTable(plainRows(grid));
    case TableFormat::Tab:
        return delimited(plainRows(grid), QLatin1Char('\t'));
    case TableFormat::Comma:
        return delimited(plainRows(grid), QLatin1Char(','));
    case TableFormat::Html:
        return htmlTable(grid, title);
    case TableFormat::Xml:
        return xmlTable(grid);
    case TableFormat::Word:
        return wordTable(grid);
    case TableFormat::Excel:
    // Excel and SPSS produce no bytes here, because they are written straight to a file by their
    // writers.
    case TableFormat::Spss:
        break;
    }
    return QByteArray();
}

tw::Status writeGridFile(
    const GridModel& shown, TableFormat format, const QString& fileName, const QString& title, tw::Progress& progress)
{
    // The name and the folder are checked before any format-specific writer runs.
    if (fileName.isEmpty())
        return tw::Status::error(QObject::tr("No file name was given."));
    const QFileInfo fi(fileName);
    if (!fi.absoluteDir().exists())
        return tw::Status::error(
            QObject::tr("The folder %1 does not exist.").arg(QDir::toNativeSeparators(fi.absolutePath())));
    const GridModel grid = visibleColumns(shown);
    switch (format) {
    case TableFormat::Excel:
        return writeExcel(grid, fileName, title, progress);
    case TableFormat::Spss:
        return writeSpss(grid, fileName, title, progress);
    default:
        break;
    }
    // Text formats are built in memory in one step, so progress has a single step.
    progress.start(QObject::tr("Saving"), 1);
    const QByteArray bytes = gridText(grid, format, title);
    progress.end();
    return tw::text::writeOutputFile(fileName, bytes);
}

tw::Result<QString> SaveTableToDisk(const GridModel& grid, const QString& typedName, TableFormat selectedFilter,
    const QString& title, tw::Progress& progress)
{
    // An empty typed name is not an error: it gives an empty name, meaning nothing was saved.
    if (typedName.isEmpty())
        return QString();
    const TableTarget target = resolveTableTarget(typedName, selectedFilter);
    const tw::Status s = writeGridFile(grid, target.format, target.fileName, title, progress);
    if (!s)
        return s;
    // Returns the name actually written, which may carry a different extension from the one typed.
    return target.fileName;
}

tw::Result<QString> SaveTableToDisk(
    const GridModel& grid, const QString& typedName, TableFormat selectedFilter, const QString& title)
{
    // Overload for callers without a progress display.
    tw::NullProgress none;
    return SaveTableToDisk(grid, typedName, selectedFilter, title, none);
}

} // namespace tw::analysis
