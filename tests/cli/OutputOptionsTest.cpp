// --format and -o: honoured by every command that prints a table, refused (exit 1) by the
// others, before anything is read or written.
#include "TestSupport.h"
#include "TwvRun.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Copies each plain file of the bundled sample folder into folder and gives the copies owner read
// and write permission, so commands may change them. It returns the path of the copied Sample.wpj.
// QFile::copy does not overwrite an existing file, so folder is expected to be a fresh
// QTemporaryDir.
QString copySample(const QString& folder)
{
    const QDir src(QStringLiteral(TW_SOURCE_DIR "/resources/sample"));
    for (const QString& name : src.entryList(QDir::Files)) {
        QFile::copy(src.filePath(name), QDir(folder).filePath(name));
        QFile::setPermissions(QDir(folder).filePath(name), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return QDir(folder).filePath(QStringLiteral("Sample.wpj"));
}

// Splits on CRLF and drops empty pieces, so a final CRLF adds no empty line; for example
// "A,B\r\n1,2\r\n" gives ["A,B", "1,2"]. Text broken only by "\n" stays one element.
QStringList csvLines(const QString& text)
{
    return text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

} // namespace

TEST(TwvOutputOptions, TableCommandsWriteTheirTableAndTheOthersRefuse)
{
    QTemporaryDir dir;
    const QString wpj = copySample(dir.path());
    // rc is the expected exit code; header is matched exactly against the first output line when
    // rc is 0, and otherwise as a substring of standard error.
    struct Case {
        QStringList args; // after the project
        int rc;
        const char* header; // first line of the CSV written, or the words of the refusal
    };
    const std::vector<Case> cases = {
        { { "codings", "--format", "csv" }, 0, "CASE,VARIABLE,CODE,CODER,DATE,KEY,COMMENT,SEGMENT" },
        { { "cases", "--format", "csv" }, 0, "CASE,DESCRIPTOR,HEADING" },
        { { "codebook", "--format", "csv" }, 0, "ITEM,STATE,SHORTCUT,COLOUR,DESCRIPTION" },
        { { "queries", "--format", "csv" }, 0, "KIND,NAME,DATE,AUTHOR,DESCRIPTION" },
        { { "info", "--format", "csv" }, 1, "--format is not taken here: the command writes no table" },
        { { "info", "-o", "info.csv" }, 1, "-o is not taken here" },
        { { "filter", "--expr", "AGE>40", "--format", "csv" }, 1, "--format is not taken here" },
        { { "remove-pictures", "-o", "x.csv" }, 1, "-o is not taken here" },
        { { "image", "--case", "1", "--variable", "PHOTO", "-o", "p.png", "--format", "csv" }, 1,
            "the file's kind comes from the -o name" },
        { { "export-qdpx", "-o", "x.qdpx", "--format", "xml" }, 1, "--format is not taken here" },
    };
    for (const Case& c : cases) {
        QStringList args = c.args;
        // Putting the project at index 1 places it straight after the command name, for example
        // "codings <wpj> --format csv".
        args.insert(1, wpj);
        const TwvRun r = twv(args);
        EXPECT_EQ(r.rc, c.rc) << c.args.join(' ').toStdString() << ": " << r.err.toStdString();
        if (c.rc == 0) {
            // value(0) yields an empty string when nothing was printed, so an empty output fails
            // the comparison instead of indexing past the end.
            EXPECT_EQ(csvLines(r.out).value(0), QString::fromUtf8(c.header)) << c.args.join(' ').toStdString();
        } else {
            EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.header))) << r.err.toStdString();
            // A refused command must also print nothing on standard output.
            EXPECT_TRUE(r.out.isEmpty());
        }
    }
    // Nothing was written by a refused command; the sample's project files are all there is.
    for (const char* name : { "info.csv", "x.csv", "p.png", "x.qdpx" })
        EXPECT_FALSE(QFile::exists(dir.filePath(QString::fromUtf8(name)))) << name;
    // "info.csv" was given as a relative name and twv runs inside this process, so it would
    // resolve against the test's own working directory; that place is checked too.
    EXPECT_FALSE(QFile::exists(QDir::current().filePath(QStringLiteral("info.csv"))));
}

TEST(TwvOutputOptions, CodingsAndCasesGoToAFileWithTheirWholeCells)
{
    QTemporaryDir dir;
    const QString wpj = copySample(dir.path());
    const QString codings = dir.filePath(QStringLiteral("codings.tab"));
    // The -o name ends in .tab and no --format is given, so the table goes to the file and
    // standard output stays empty.
    const TwvRun r = twv({ "codings", wpj, "-o", codings });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
    const QStringList lines = csvLines(QString::fromUtf8(twtest::readFile(codings)));
    const TwvRun json = twv({ "codings", wpj, "--json" });
    // Expects one header line plus one line per coding. The JSON output has one "marker" key per
    // coding row, so counting that key's occurrences counts the codings.
    EXPECT_EQ(lines.size(), 1 + json.out.count(QStringLiteral("\"marker\"")));
    // A comment of two lines is one cell of one line, its break a space.
    EXPECT_TRUE(lines.join('\n').contains(QStringLiteral("Sleep problems linked to money. Ask about support schemes")));
    // Every line has eight tab-separated cells, hence seven tabs; a tab or line break left inside
    // a cell would change this count.
    for (const QString& line : lines)
        EXPECT_EQ(line.count('\t'), 7) << line.toStdString();

    const QString cases = dir.filePath(QStringLiteral("cases.xlsx"));
    // Only checks that a non-empty .xlsx was written for the grouped case list; its contents are
    // not read.
    const TwvRun c = twv({ "cases", wpj, "--group", "GENDER", "-o", cases });
    ASSERT_EQ(c.rc, 0) << c.err.toStdString();
    EXPECT_TRUE(QFileInfo(cases).size() > 0);
}

// The frequency table's k-Pixels and % Image stay empty for a code that has no coded area.
TEST(TwvOutputOptions, FrequencyLeavesImageCellsEmptyWithoutArea)
{
    QTemporaryDir dir;
    const QString wpj = copySample(dir.path());
    const TwvRun r = twv({ "frequency", wpj, "--format", "csv" });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    int withArea = 0, withoutArea = 0;
    // mid(1) skips the header line.
    for (const QString& line : csvLines(r.out).mid(1)) {
        // Job loss under Work\Employment has no coded area, so its last two cells are empty and
        // its line ends in ",,". Neighbours does have an area, so its line must not end that way.
        if (line.startsWith(QLatin1String("Work\\Employment,Job loss,")))
            EXPECT_TRUE(line.endsWith(QLatin1String(",,"))) << line.toStdString();
        if (line.contains(QLatin1String(",Neighbours,")))
            EXPECT_FALSE(line.endsWith(QLatin1String(",,"))) << line.toStdString();
        (line.endsWith(QLatin1String(",,")) ? withoutArea : withArea)++;
        // A code with no area must show empty cells, never zeros.
        EXPECT_FALSE(line.endsWith(QLatin1String(",0.0,0.0%"))) << line.toStdString();
    }
    EXPECT_GT(withArea, 0);
    EXPECT_GT(withoutArea, 0);
}
