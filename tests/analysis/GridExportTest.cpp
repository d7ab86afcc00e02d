/*
 * Checks the grid export helpers and the files they write, reading each file back with a separate
 * tool: Python's csv module and html.parser, openpyxl, PSPP, pandoc, LibreOffice and xmllint.
 * resolveTableTarget and formatForExtension turn a typed name and chosen filter into a format and
 * file name, xmlFieldName and spssVariableNames turn headers into field names, and stripMarkup and
 * cellNumber settle each cell's text and number. sampleGrid supplies markup, separators, quotes, a
 * line break, non-Latin text, numbers, percentages, empty cells and a hidden column, and
 * kPlainRows is what a plain reader should get back from it. Saves go through SaveTableToDisk or
 * writeGridFile with a NullProgress or a cancelled progress.
 */
#include "analysis/GridExport.h"

#include <gtest/gtest.h>

#include <iostream>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace tw::analysis;

namespace {

// Runs an independent reader; its standard output, or a failure naming the command.
QByteArray run(const QString& program, const QStringList& args, const QByteArray& input = {});

// An xmllint --xpath answer without its line end.
QString xpath(const QString& expression, const QString& file)
{
    // Expression and file go to xmllint as separate arguments through QProcess, with no shell
    // quoting of the XPath.
    return QString::fromUtf8(run("xmllint", { "--xpath", expression, file })).trimmed();
}

// Writes input only when some is given, then closes standard input so a reader waiting for its end
// can finish. A failed exit records a failure, but the output is still returned so the caller's
// own checks report the rest.
QByteArray run(const QString& program, const QStringList& args, const QByteArray& input)
{
    QProcess p;
    p.start(program, args);
    // Ten seconds to start; a tool that is not installed fails here, named in the message.
    if (!p.waitForStarted(10000)) {
        ADD_FAILURE() << "cannot start " << program.toStdString();
        return {};
    }
    if (!input.isEmpty())
        p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        ADD_FAILURE() << program.toStdString() << " failed: " << p.readAllStandardError().toStdString();
    return p.readAllStandardOutput();
}

// Turns a JSON array of arrays into rows of strings: null becomes an empty string and a number its
// QString::number text.
QList<QStringList> jsonRows(const QByteArray& json)
{
    QList<QStringList> out;
    for (const QJsonValue& r : QJsonDocument::fromJson(json).array()) {
        QStringList row;
        for (const QJsonValue& c : r.toArray())
            row << (c.isNull() ? QString() : c.isDouble() ? QString::number(c.toDouble()) : c.toString());
        out << row;
    }
    return out;
}

// A grid with the awkward cases: markup, separators, quotes, line breaks, non-Latin text,
// numbers, percentages, empty cells and a hidden column.
GridModel sampleGrid()
{
    // Column 1 is hidden, so every reader below should see four columns, with Count at index 1 and
    // Note at index 3.
    GridModel g;
    g.headers = { "Code", "Hidden", "Count", "% Codes", "Note" };
    g.rows = {
        { "<b>Joy</b> &amp; fun", "x", "3", "60.0%", "a, \"quoted\" note" },
        { "Caf\u00e9 \u4e2d", "y", "2", "40.0%", "two\nlines" },
        { "Empty", "z", "", "", "" },
    };
    g.keys = { "K1", "K2", "K3" };
    g.hiddenColumns = { 1 };
    return g;
}

// The header row and three data rows as a plain reader should see them: Hidden gone, the first
// cell's tags removed and its entity decoded, with quotes, comma and line break kept.
const QList<QStringList> kPlainRows = {
    { "Code", "Count", "% Codes", "Note" },
    { "Joy & fun", "3", "60.0%", "a, \"quoted\" note" },
    { "Caf\u00e9 \u4e2d", "2", "40.0%", "two\nlines" },
    { "Empty", "", "", "" },
};

class GridExportFiles : public ::testing::Test {
protected:
    QString path(const QString& name) { return dir.filePath(name); }
    // Saves sampleGrid under the typed name and filter with the title List of codes; returns the
    // path actually written, which can differ from the typed one, or an empty string after a
    // recorded failure.
    QString save(const QString& typed, TableFormat filter)
    {
        auto r = SaveTableToDisk(sampleGrid(), path(typed), filter, QStringLiteral("List of codes"));
        EXPECT_TRUE(r) << r.message().toStdString();
        return r ? *r : QString();
    }
    QTemporaryDir dir;
};

} // namespace

// A typed name and chosen filter in, the expected format and written name out.
struct TargetCase {
    const char* typed;
    TableFormat filter;
    TableFormat format;
    const char* written;
};

TEST(GridExportTarget, TypedExtensionChoosesFormatAndNameKeepsIt)
{
    // A recognised typed extension wins over the filter and keeps its case (results.CSV under Tab
    // stays comma-separated); xls in either case becomes .xlsx; with no extension the filter's
    // default is added, except for Word, which adds none; an unrecognised extension such as .v2 is
    // replaced; a dot in a directory name, as in my.dir, is no extension.
    const TargetCase cases[] = {
        { "results.csv", TableFormat::Text, TableFormat::Comma, "results.csv" },
        { "results.CSV", TableFormat::Tab, TableFormat::Comma, "results.CSV" },
        { "results", TableFormat::Tab, TableFormat::Tab, "results.tab" },
        { "results.v2", TableFormat::Xml, TableFormat::Xml, "results.xml" },
        { "data.XLS", TableFormat::Text, TableFormat::Excel, "data.xlsx" },
        { "data.xls", TableFormat::Text, TableFormat::Excel, "data.xlsx" },
        { "data.XLSX", TableFormat::Text, TableFormat::Excel, "data.XLSX" },
        { "data", TableFormat::Excel, TableFormat::Excel, "data.xlsx" },
        { "report", TableFormat::Word, TableFormat::Word, "report" },
        { "report.DOC", TableFormat::Text, TableFormat::Word, "report.DOC" },
        { "page.HTML", TableFormat::Text, TableFormat::Html, "page.HTML" },
        { "page", TableFormat::Html, TableFormat::Html, "page.htm" },
        { "stats.SAV", TableFormat::Text, TableFormat::Spss, "stats.SAV" },
        { "stats.txt", TableFormat::Spss, TableFormat::Text, "stats.txt" },
        { "my.dir/stats", TableFormat::Spss, TableFormat::Spss, "my.dir/stats.sav" },
    };
    for (const TargetCase& c : cases) {
        const TableTarget t = resolveTableTarget(QString::fromUtf8(c.typed), c.filter);
        EXPECT_EQ(t.format, c.format) << c.typed;
        EXPECT_EQ(t.fileName.toStdString(), c.written) << c.typed;
    }
}

TEST(GridExportNames, XmlFieldNamesFollowTheNamingRules)
{
    // Percent signs become PCT, spaces and other separators collapse into one underscore, a name
    // starting with a digit or underscore gets a D prefix, a lone # becomes no, hyphens stay, and
    // a non-ASCII letter becomes an underscore.
    const std::pair<const char*, const char*> cases[] = {
        { "#", "no" },
        { "Count %", "Count_PCT" },
        { "% Codes", "PCT_Codes" },
        { "Nb Words", "Nb_Words" },
        { "2nd", "D2nd" },
        { "Category", "Category" },
        { "k-Pixels", "k-Pixels" },
        { "Time: start", "Time_start" },
        { "Cat\u00e9gorie", "Cat_gorie" },
        { "_x", "D_x" },
    };
    for (const auto& [header, name] : cases)
        EXPECT_EQ(xmlFieldName(QString::fromUtf8(header), 0).toStdString(), name) << header;
    // An empty header is named from its zero-based index plus one: index 2 gives COL3.
    EXPECT_EQ(xmlFieldName(QString(), 2), QStringLiteral("COL3"));
}

TEST(GridExportNames, SpssNamesAreValidUniqueAndShort)
{
    // A leading digit takes a V prefix here, not the XML D; Nb words, differing from Nb Words only
    // in case, gets _2; the empty fifth header becomes VAR5 from its position; the reserved word
    // AND becomes AND_; and the 80-letter name is cut to 64.
    const QStringList names
        = spssVariableNames({ "% Codes", "Nb Words", "2nd", "Nb words", "", "AND", QString(80, QLatin1Char('a')) });
    EXPECT_EQ(names.mid(0, 6), QStringList({ "PCT_Codes", "Nb_Words", "V2nd", "Nb_words_2", "VAR5", "AND_" }));
    EXPECT_EQ(names[6].size(), 64);
}

TEST(GridExportCells, MarkupIsStrippedAndNumbersRecognised)
{
    // Tags are dropped and entities decoded, <br> becomes a line break, and a lone < or & that
    // forms no tag or entity stays as text.
    EXPECT_EQ(stripMarkup("<b>Joy</b> &amp; fun"), QStringLiteral("Joy & fun"));
    EXPECT_EQ(stripMarkup("a<br>b"), QStringLiteral("a\nb"));
    EXPECT_EQ(stripMarkup("a < b & c"), QStringLiteral("a < b & c"));
    // A trailing percent sign is dropped and the number kept as written (12.5, not 0.125); a comma
    // decimal separator is accepted; inf, text after the number and an empty cell give no number.
    EXPECT_EQ(cellNumber("12.5%").value_or(-1), 12.5);
    EXPECT_EQ(cellNumber("1,5").value_or(-1), 1.5);
    EXPECT_EQ(cellNumber("-3").value_or(0), -3);
    EXPECT_FALSE(cellNumber("inf"));
    EXPECT_FALSE(cellNumber("12 apples"));
    EXPECT_FALSE(cellNumber(""));
}

TEST_F(GridExportFiles, DelimitedFilesReadBackWithPythonCsv)
{
    // The Text filter with a typed .csv or .TAB name still writes comma or tab output and keeps
    // the name as typed.
    for (const auto& [typed, delimiter] : { std::pair { "out.csv", "," }, std::pair { "out.TAB", "\\t" } }) {
        const QString written = save(QString::fromUtf8(typed), TableFormat::Text);
        ASSERT_EQ(QFileInfo(written).fileName(), QString::fromUtf8(typed));
        // The delimiter is spliced into the Python source, so the tab travels as backslash-t for
        // Python to read as a tab character.
        const QByteArray json = run("/usr/bin/python3",
            { "-c",
                QStringLiteral("import csv,json,sys;print(json.dumps(list(csv.reader(open(sys.argv[1],"
                               "newline='',encoding='utf-8'),delimiter='%1'))))")
                    .arg(QString::fromUtf8(delimiter)),
                written });
        QList<QStringList> expected = kPlainRows;
        if (QString::fromUtf8(typed).endsWith(".TAB"))
            expected[2][3] = QStringLiteral("two lines"); // the line break as a space
        EXPECT_EQ(jsonRows(json), expected) << typed;
    }
}

// A tab-delimited file is one row per line, whatever the cells hold; the CSV quotes the break.
TEST_F(GridExportFiles, TabFileKeepsEachRowOnOneLine)
{
    GridModel grid;
    grid.headers = { "Code", "Note" };
    grid.rows = { { "a", "two\nlines" }, { "b", "cr\r\nlf<br>markup" }, { "c", "lone\rcr" } };
    tw::NullProgress progress;
    // The tab file has four line ends, one per row with CRLF, each break and <br> in these cells
    // turned into a space; the CSV's seven also count breaks kept inside its quoted cells.
    for (const auto& [name, lines] : { std::pair { "rows.tab", 4 }, std::pair { "rows.csv", 7 } }) {
        const QString written = path(QString::fromUtf8(name));
        // formatForExtension returns an optional format, dereferenced here because tab and csv are
        // both known suffixes.
        ASSERT_TRUE(writeGridFile(grid, *formatForExtension(QFileInfo(written).suffix()), written, "t", progress));
        QFile f(written);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_EQ(bytes.count('\n'), lines) << name;
        if (QByteArray(name).endsWith(".tab")) {
            EXPECT_EQ(bytes, QByteArray("Code\tNote\r\na\ttwo lines\r\nb\tcr lf markup\r\nc\tlone cr\r\n"));
            EXPECT_EQ(bytes.count('\r'), 4);
        }
    }
}

TEST_F(GridExportFiles, TextFileAlignsColumns)
{
    // No extension under the Text filter gives a .txt name.
    const QString written = save("out", TableFormat::Text);
    ASSERT_TRUE(written.endsWith(".txt"));
    QFile f(written);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(f.readAll()).split('\n');
    ASSERT_GE(lines.size(), 4);
    // Columns are padded so that the Count header and the 3 below it start at the same position;
    // markup is stripped and the hidden column left out.
    EXPECT_EQ(lines[0].indexOf("Count"), lines[1].indexOf("3"));
    EXPECT_TRUE(lines[1].startsWith("Joy & fun"));
    EXPECT_FALSE(lines.join('\n').contains("Hidden"));
}

TEST_F(GridExportFiles, WorkbookReadsBackWithOpenpyxl)
{
    // A typed .XLS under the Text filter writes a workbook renamed to .xlsx.
    const QString written = save("book.XLS", TableFormat::Text);
    ASSERT_EQ(QFileInfo(written).fileName(), QStringLiteral("book.xlsx"));
    // openpyxl reports the active sheet's title, every cell value and the number formats of the
    // first data row.
    const QByteArray json = run("/usr/bin/python3",
        { "-c",
            "import json,sys,openpyxl\n"
            "wb=openpyxl.load_workbook(sys.argv[1])\n"
            "ws=wb.active\n"
            "print(json.dumps({'title':ws.title,'rows':[[c.value for c in r] for r in ws.iter_rows()],"
            "'formats':[c.number_format for c in ws[2]]}))",
            written });
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    // The sheet is named from the title passed to SaveTableToDisk.
    EXPECT_EQ(o["title"].toString(), QStringLiteral("List of codes"));
    const QJsonArray rows = o["rows"].toArray();
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0].toArray()[3].toString(), QStringLiteral("Note"));
    EXPECT_EQ(rows[1].toArray()[0].toString(), QStringLiteral("Joy & fun"));
    // Count is stored as the number 3, and the 60.0% cell as the fraction 0.6 with a 0.0% format,
    // which the spreadsheet shows as 60.0%.
    EXPECT_TRUE(rows[1].toArray()[1].isDouble());
    EXPECT_EQ(rows[1].toArray()[1].toDouble(), 3);
    EXPECT_DOUBLE_EQ(rows[1].toArray()[2].toDouble(), 0.6);
    EXPECT_EQ(o["formats"].toArray()[2].toString(), QStringLiteral("0.0%"));
    EXPECT_EQ(rows[2].toArray()[0].toString(), QString::fromUtf8("Caf\u00e9 \u4e2d"));
    // The line break stays inside the cell.
    EXPECT_EQ(rows[2].toArray()[3].toString(), QStringLiteral("two\nlines"));
    // The last row's empty Count is an empty cell, not zero.
    EXPECT_TRUE(rows[3].toArray()[1].isNull());
}

TEST_F(GridExportFiles, SpssFileReadsBackWithPspp)
{
    // No extension under the Spss filter gives stats.sav.
    const QString written = save("stats", TableFormat::Spss);
    ASSERT_EQ(QFileInfo(written).fileName(), QStringLiteral("stats.sav"));
    // The mended SPSS choice leaves no temporary grid file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({ "stats.sav" }));
    const QString csv = path("back.csv");
    // pspp-convert writes the data as CSV whose first row holds the variable names from
    // spssVariableNames, so % Codes reads back as PCT_Codes.
    run("pspp-convert", { written, csv });
    const QByteArray json = run("/usr/bin/python3",
        { "-c",
            "import csv,json,sys;print(json.dumps(list(csv.reader(open(sys.argv[1],newline='',"
            "encoding='utf-8')))))",
            csv });
    const QList<QStringList> rows = jsonRows(json);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0], QStringList({ "Code", "Count", "PCT_Codes", "Note" }));
    EXPECT_EQ(rows[1][0], QStringLiteral("Joy & fun"));
    EXPECT_EQ(rows[1][1].trimmed().toDouble(), 3);
    // The percentage is kept as 60 here, not the workbook's fraction 0.6.
    EXPECT_EQ(rows[1][2].trimmed().toDouble(), 60);
    EXPECT_EQ(rows[2][0].trimmed(), QString::fromUtf8("Caf\u00e9 \u4e2d"));
    EXPECT_EQ(rows[3][1].trimmed(), QString()); // missing, not zero

    // Numbers are numeric variables, texts strings, headers the labels.
    QFile syntax(path("show.sps"));
    ASSERT_TRUE(syntax.open(QIODevice::WriteOnly));
    // The syntax loads the saved file and lists its dictionary; pspp writes that listing as plain
    // text to standard output.
    syntax.write(QStringLiteral("GET FILE='%1'.\nDISPLAY DICTIONARY.\n").arg(written).toUtf8());
    syntax.close();
    const QString dict
        = QString::fromUtf8(run("pspp", { "-O", "format=txt", "-O", "width=300", "-o", "-", syntax.fileName() }));
    EXPECT_TRUE(dict.contains("% Codes")) << dict.toStdString();
    // The original header % Codes survives as a variable label; Count has a numeric format with no
    // decimals, and Code a string format.
    EXPECT_TRUE(dict.contains(QRegularExpression("Count\\s.*F\\d+\\.0"))) << dict.toStdString();
    EXPECT_TRUE(dict.contains(QRegularExpression("Code\\s.*A\\d+"))) << dict.toStdString();
}

TEST_F(GridExportFiles, WordTableReadsBackWithPandoc)
{
    // pandoc reads the Word output with its RTF reader, and the name gets no extension.
    const QString written = save("table", TableFormat::Word);
    ASSERT_EQ(QFileInfo(written).fileName(), QStringLiteral("table")); // no extension forced
    const QString html = QString::fromUtf8(run("pandoc", { "-f", "rtf", "-t", "html", written }));
    EXPECT_TRUE(html.contains("<table")) << html.toStdString();
    // pandoc escapes the ampersand in its HTML, so the plain cell appears as Joy &amp; fun there.
    for (const char* cell : { "Joy &amp; fun", "60.0%", "Caf\u00e9 \u4e2d", "Note" })
        EXPECT_TRUE(html.contains(QString::fromUtf8(cell))) << cell << "\n" << html.toStdString();
    EXPECT_FALSE(html.contains("Hidden"));
}

// A table the size of a forty-case frequency table, with a line break and non-Latin text in
// cells, is read whole by pandoc (one table, no table nested in a cell) and by LibreOffice.
TEST_F(GridExportFiles, WordTableOfFortyRowsReadsBackWithPandocAndLibreOffice)
{
    // Eleven columns as in the frequency grid and 40 rows, each Description holding a line break;
    // the Category cell is a lone backslash, a character RTF treats specially.
    GridModel grid;
    grid.headers = { "Category", "Code", "Description", "Count", "% Codes", "Cases", "% Cases", "Nb Words", "% Words",
        "k-Pixels", "% Image" };
    for (int r = 1; r <= 40; ++r)
        grid.rows << QStringList { "\\", QStringLiteral("Code %1").arg(r), QStringLiteral("first line\nline %1").arg(r),
            QString::number(r), "2.5%", "1", "2.5%", QString::number(10 * r), "1.0%", "", "" };
    // Braces are also special in RTF and must come back as plain text.
    grid.rows[6][1] = QString::fromUtf8("Caf\u00e9 \u4e2d {x}");
    const QString written = path("forty.doc");
    tw::NullProgress progress;
    ASSERT_TRUE(writeGridFile(grid, TableFormat::Word, written, "List of codes", progress));

    const QString html = QString::fromUtf8(run("pandoc", { "-f", "rtf", "-t", "html", written }));
    // One table of 41 rows: the header and 40 data rows, with no table opened inside a cell.
    EXPECT_EQ(html.count("<table"), 1) << html.left(2000).toStdString();
    EXPECT_EQ(html.count("<tr"), 41);
    EXPECT_TRUE(html.contains("Code 40"));
    EXPECT_TRUE(html.contains(QString::fromUtf8("Caf\u00e9 \u4e2d {x}")));
    // The cell's line break comes back as a break element, with or without a newline after it.
    EXPECT_TRUE(html.contains("first line<br />\nline 7") || html.contains("first line<br />line 7"))
        << html.left(3000).toStdString();

    // LibreOffice is optional: without soffice the check ends here with a note on standard output.
    if (QStandardPaths::findExecutable("soffice").isEmpty()) {
        std::cout << "LibreOffice (soffice) is not installed: the table was read with pandoc only\n";
        return;
    }
    const QString out = path("converted");
    QProcess p;
    // A profile folder inside the temporary directory keeps the conversion off the user's own
    // profile; the document is converted headless to plain text in out.
    p.start("soffice",
        { "-env:UserInstallation=file://" + path("profile"), "--headless", "--convert-to", "txt:Text", "--outdir", out,
            written });
    ASSERT_TRUE(p.waitForStarted(10000));
    // Up to ten minutes to finish.
    ASSERT_TRUE(p.waitForFinished(600000)) << "soffice did not finish";
    // soffice names the text output after the input file, forty.txt.
    QFile text(out + "/forty.txt");
    ASSERT_TRUE(text.open(QIODevice::ReadOnly)) << p.readAllStandardError().toStdString();
    const QString converted = QString::fromUtf8(text.readAll());
    for (const QString& cell : { QStringLiteral("Code 1"), QStringLiteral("Code 40"), QStringLiteral("% Image"),
             QString::fromUtf8("Caf\u00e9 \u4e2d {x}"), QStringLiteral("line 40"), QStringLiteral("400") })
        EXPECT_TRUE(converted.contains(cell)) << cell.toStdString() << "\n" << converted.left(2000).toStdString();
}

TEST_F(GridExportFiles, XmlReadsBackWithXmllint)
{
    // A typed .xml name under the Text filter writes XML; xmllint --noout first checks that it is
    // well formed.
    const QString written = save("grid.xml", TableFormat::Text);
    run("xmllint", { "--noout", written });
    // Elements are named by xmlFieldName, so % Codes is PCT_Codes; XPath counts from 1, Row[1] is
    // the first data row, and the header row is no Row.
    EXPECT_EQ(xpath("string(/Table/Row[1]/PCT_Codes)", written), QStringLiteral("60.0%"));
    EXPECT_EQ(xpath("string(/Table/Row[1]/Code)", written), QStringLiteral("Joy & fun"));
    EXPECT_EQ(xpath("string(/Table/Row[2]/Note)", written), QStringLiteral("two\nlines"));
    EXPECT_EQ(xpath("count(/Table/Row)", written), QStringLiteral("3"));
    // Three Row elements and no Hidden element.
    EXPECT_EQ(xpath("count(/Table/Row/Hidden)", written), QStringLiteral("0"));
}

TEST_F(GridExportFiles, HtmlKeepsMarkupAndParses)
{
    // No extension under the Html filter gives page.htm.
    const QString written = save("page", TableFormat::Html);
    ASSERT_EQ(QFileInfo(written).fileName(), QStringLiteral("page.htm"));
    // The Python parser collects each row's cell text and counts <b> start tags over the whole
    // file.
    const QByteArray json = run("/usr/bin/python3",
        { "-c",
            "import json,sys\nfrom html.parser import HTMLParser\n"
            "class P(HTMLParser):\n"
            "  def __init__(s):\n    super().__init__(); s.rows=[]; s.cell=None; s.bold=0\n"
            "  def handle_starttag(s,t,a):\n"
            "    if t=='tr': s.rows.append([])\n"
            "    elif t in('td','th'): s.cell=''\n"
            "    elif t=='b': s.bold+=1\n"
            "  def handle_endtag(s,t):\n"
            "    if t in('td','th'): s.rows[-1].append(s.cell); s.cell=None\n"
            "  def handle_data(s,d):\n"
            "    if s.cell is not None: s.cell+=d\n"
            "p=P(); p.feed(open(sys.argv[1],encoding='utf-8').read()); "
            "print(json.dumps({'rows':p.rows,'bold':p.bold}))",
            written });
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    EXPECT_EQ(o["bold"].toInt(), 1); // the cell's own markup is kept
    const QJsonArray rows = o["rows"].toArray();
    // Four rows, the header row included; the parser decodes the entity, and the note keeps its
    // quotes and comma.
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[1].toArray()[0].toString(), QStringLiteral("Joy & fun"));
    EXPECT_EQ(rows[1].toArray()[3].toString(), QStringLiteral("a, \"quoted\" note"));
}

TEST_F(GridExportFiles, FailedSaveKeepsTheEarlierFileAndSaysWhy)
{
    // An old keep.csv is written first, so the checks at the end can show that failed saves leave
    // it untouched.
    const QString target = path("keep.csv");
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    tw::CancelFlagProgress cancelled;
    cancelled.cancel();
    // With progress cancelled in advance, Excel and Spss writes both fail with a message.
    for (TableFormat format : { TableFormat::Excel, TableFormat::Spss }) {
        const tw::Status s = writeGridFile(sampleGrid(), format, target, "t", cancelled);
        EXPECT_FALSE(s);
        EXPECT_FALSE(s.message().isEmpty());
    }
    // A target in a folder that does not exist fails, and the message says so.
    auto missing = SaveTableToDisk(sampleGrid(), path("no/such/folder/x.csv"), TableFormat::Text, "t");
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.message().contains("does not exist"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
    // Hidden files included, the folder holds only keep.csv, so no partly written or temporary
    // file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({ "keep.csv" }));
}
