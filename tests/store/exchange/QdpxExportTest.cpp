/*
 * Tests of the QDPX export against the sample project and a small fixture written on the fly.
 * readFacts walks the exported project.qde independently of the exporter, counting elements and
 * checking GUID uniqueness, references, source members and selection ranges against the unpacked
 * archive. Each test then compares those facts with the project's own codings or with fixed
 * numbers. Other tests validate the XML with xmllint against the REFI-QDA schema when both are
 * present, check that two exports are byte-identical, and pin how positions count characters
 * outside the Basic Multilingual Plane.
 */
#include "ExchangeFixtures.h"

#include "coding/CodingEnumerator.h"
#include "platform/zip/ReaderArchive.h"
#include "store/exchange/QdpxExport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

using namespace twexchange;

namespace {

// What an independent reading of project.qde finds.
struct QdeFacts {
    // Empty when the walk found nothing wrong; otherwise the first problem, after which the counts
    // are only partial.
    QString error;
    int codes = 0, textSources = 0, pictureSources = 0, textSelections = 0, pictureSelections = 0, notes = 0, cases = 0,
        users = 0, variables = 0, values = 0;
    QList<QStringList> selections; // text selections: member, start, end, name
};

// Reads project.qde with a plain QXmlStreamReader walk: every GUID once, every reference to a
// GUID of the file, every selection inside its text, every source member present.
QdeFacts readFacts(const QByteArray& xml, const QString& unpacked)
{
    QdeFacts f;
    QXmlStreamReader r(xml);
    QSet<QString> guids;
    QStringList refs;
    // File of the last TextSource started; the selections that follow are checked against it and
    // recorded with it.
    QString member;
    // Length of that text in code points, not UTF-16 units, matching how exported positions count.
    qint64 points = 0;
    while (!r.atEnd()) {
        // Only start elements are inspected; text, end tags and the document start are passed
        // over.
        if (r.readNext() != QXmlStreamReader::StartElement)
            continue;
        // The first element outside the REFI-QDA project namespace ends the walk.
        if (r.namespaceUri() != QLatin1String("urn:QDA-XML:project:1.0")) {
            f.error = QStringLiteral("element outside the namespace: ") + r.name().toString();
            return f;
        }
        const QXmlStreamAttributes a = r.attributes();
        if (a.hasAttribute(QStringLiteral("guid"))) {
            const QString g = a.value(QStringLiteral("guid")).toString();
            if (guids.contains(g)) {
                f.error = QStringLiteral("GUID twice: ") + g;
                return f;
            }
            guids.insert(g);
        }
        // References are only collected here and checked after the walk, since a reference may
        // name a GUID declared later in the file.
        for (const char* ref : { "targetGUID", "creatingUser" })
            if (a.hasAttribute(QLatin1String(ref)))
                refs.append(a.value(QLatin1String(ref)).toString());
        const QStringView n = r.name();
        // Adding a bool counts each matching element by 0 or 1.
        f.codes += n == QLatin1String("Code");
        f.notes += n == QLatin1String("Note");
        f.cases += n == QLatin1String("Case");
        f.users += n == QLatin1String("User");
        f.variables += n == QLatin1String("Variable");
        f.values += n == QLatin1String("VariableValue");
        f.pictureSelections += n == QLatin1String("PictureSelection");
        if (n == QLatin1String("PictureSource")) {
            ++f.pictureSources;
            const QString path = a.value(QStringLiteral("path")).toString();
            if (!QFile::exists(QDir(unpacked).filePath(QStringLiteral("sources/") + path.mid(11)))) {
                f.error = QStringLiteral("missing picture ") + path;
                return f;
            }
        }
        if (n == QLatin1String("TextSource")) {
            ++f.textSources;
            const QString path = a.value(QStringLiteral("plainTextPath")).toString();
            member = QDir(unpacked).filePath(QStringLiteral("sources/") + path.mid(11));
            QFile file(member);
            if (!path.startsWith(QLatin1String("internal://")) || !file.open(QIODevice::ReadOnly)) {
                f.error = QStringLiteral("missing text ") + path;
                return f;
            }
            // toUcs4 makes a character outside the Basic Multilingual Plane count once.
            points = QString::fromUtf8(file.readAll()).toUcs4().size();
        }
        if (n == QLatin1String("PlainTextSelection")) {
            ++f.textSelections;
            const qint64 s = a.value(QStringLiteral("startPosition")).toLongLong();
            const qint64 e = a.value(QStringLiteral("endPosition")).toLongLong();
            // A selection must satisfy 0 <= start < end <= length: with 21 points, [6, 15) passes
            // while [5, 22) and [9, 4) fail.
            if (s < 0 || e <= s || e > points) {
                f.error = QStringLiteral("selection [%1, %2) outside %3 characters").arg(s).arg(e).arg(points);
                return f;
            }
            f.selections.append(
                { member, QString::number(s), QString::number(e), a.value(QStringLiteral("name")).toString() });
        }
    }
    // Reached only when no check returned early; a parse error then becomes the reported problem.
    if (r.hasError())
        f.error = r.errorString();
    for (const QString& g : refs)
        if (!guids.contains(g)) {
            f.error = QStringLiteral("reference to an unknown GUID ") + g;
            break;
        }
    return f;
}

QString schemaPath()
{
    const QString p = QStringLiteral(TW_SOURCE_DIR "/../shared/refi-qda/Project-mrt2019.xsd");
    // An empty path tells the schema test to skip.
    return QFile::exists(p) ? p : QString();
}

} // namespace

TEST_F(SampleExchange, ExportedSampleHoldsEveryCodingCaseAndSourceWithValidReferences)
{
    tw::NullProgress progress;
    tw::Result<tw::exchange::QdpxContent> c = tw::exchange::buildQdpx(project(), progress);
    ASSERT_TRUE(c) << c.message().toStdString();
    const QString unpacked = unpack(*c);
    const QdeFacts f = readFacts(c->projectXml, unpacked);
    ASSERT_TRUE(f.error.isEmpty()) << f.error.toStdString();

    // Every coding of every coder, as the enumerators list them.
    const CodingList all = projectCodings(project());
    // Expected selection counts come from the project's own codings split into text and picture
    // ones, and the comment count from codings with a non-empty comment.
    int text = 0, image = 0, comments = 0;
    for (const CodingRow& row : all) {
        text += !row.image;
        image += row.image;
        comments += !row.comment.isEmpty();
    }
    EXPECT_EQ(f.textSelections, text);
    EXPECT_EQ(f.pictureSelections, image);
    // Fixed counts of the bundled sample.
    EXPECT_EQ(f.cases, 12);
    EXPECT_EQ(f.textSources, 24);
    EXPECT_EQ(f.pictureSources, 3);
    EXPECT_EQ(f.users, 2);
    EXPECT_EQ(f.codes, 21); // 6 categories, 15 codes
    EXPECT_EQ(f.variables, 8);
    EXPECT_EQ(c->result.figures.textSources, 24);
    EXPECT_EQ(c->result.figures.codings, text + image);
    EXPECT_EQ(c->result.figures.comments, comments);
    EXPECT_TRUE(c->result.messages.isEmpty()) << c->result.messages.join(QLatin1Char('\n')).toStdString();

    // Each selection's characters in the exported text are the coded text (its name is their start).
    for (const QStringList& s : f.selections) {
        // Positions are code points, so the coded part is cut from the UCS-4 form of the text, not
        // from the QString.
        const QList<uint> points = QString::fromUtf8(twtest::readFile(s[0])).toUcs4();
        const QList<uint> part = points.mid(s[1].toInt(), s[2].toInt() - s[1].toInt());
        const QString coded = QString::fromUcs4(reinterpret_cast<const char32_t*>(part.constData()), part.size());
        QString name = s[3];
        // A name ending in "..." is a shortened start of the text, so the dots are dropped;
        // simplified() folds the coded text's whitespace before the prefix check.
        if (name.endsWith(QLatin1String("...")))
            name.chop(3);
        EXPECT_TRUE(coded.simplified().startsWith(name)) << name.toStdString() << " / " << coded.toStdString();
    }
}

TEST_F(SampleExchange, ExportedProjectFileValidatesAgainstTheSchema)
{
    const QString xsd = schemaPath();
    // Both skips leave the test passing as skipped, so a machine without the schema or xmllint
    // still runs the rest of the suite.
    if (xsd.isEmpty())
        GTEST_SKIP() << "REFI-QDA schema not found (../shared/refi-qda): schema validation skipped";
    if (QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty())
        GTEST_SKIP() << "xmllint not installed (Debian libxml2-utils): schema validation skipped";
    tw::NullProgress progress;
    tw::Result<tw::exchange::QdpxContent> c = tw::exchange::buildQdpx(project(), progress);
    ASSERT_TRUE(c);
    QTemporaryDir dir;
    const QString qde = dir.filePath(QStringLiteral("project.qde"));
    ASSERT_TRUE(twtest::writeFile(qde, c->projectXml));
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("xmllint")),
        { QStringLiteral("--noout"), QStringLiteral("--schema"), xsd, qde });
    // Allows xmllint 60 seconds; exit code 0 means the file validated, and its standard error
    // explains a failure.
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
}

TEST_F(SampleExchange, TheSameProjectGivesTheSameArchiveBytes)
{
    QTemporaryDir dir;
    tw::NullProgress progress;
    const QString a = dir.filePath(QStringLiteral("a.qdpx")), b = dir.filePath(QStringLiteral("b.qdpx"));
    ASSERT_TRUE(tw::exchange::exportQdpx(project(), a, progress));
    ASSERT_TRUE(tw::exchange::exportQdpx(project(), b, progress));
    const QByteArray first = twtest::readFile(a);
    // The size check keeps two empty or tiny outputs from passing the equality by accident.
    EXPECT_GT(first.size(), 1000);
    // Equal bytes require the export to write nothing that differs between two runs on the same
    // project.
    EXPECT_EQ(first, twtest::readFile(b));
}

TEST(QdpxExport, PositionsCountCodePointsOutsideTheBasicPlane)
{
    // "Grin 😀 big smile": the smile emoji takes two UTF-16 units but one code point.
    ProjectFixture fx;
    const QString text = QStringLiteral("Grin \U0001F600 big smile");
    // indexOf counts UTF-16 units: "Grin " is 5, the emoji 2 and the space 1, so "big" starts at
    // 8.
    const int start = int(text.indexOf(QStringLiteral("big")));
    // The span covers the 9 characters of "big smile", ending at 17 in UTF-16 units.
    fx.addDocumentCase({ text }, { { start, start + 9, QStringLiteral("Joy") } });
    ASSERT_TRUE(fx.open());
    tw::NullProgress progress;
    tw::Result<tw::exchange::QdpxContent> c = tw::exchange::buildQdpx(fx.project, progress);
    ASSERT_TRUE(c);
    const QString xml = QString::fromUtf8(c->projectXml);
    EXPECT_EQ(start, 8);
    // In code points the emoji counts once, so the same span is [7, 16) in the export.
    EXPECT_TRUE(xml.contains(QStringLiteral("startPosition=\"7\" endPosition=\"16\""))) << xml.toStdString();
    const QString unpacked = fx.unpack(*c);
    const QdeFacts f = readFacts(c->projectXml, unpacked);
    ASSERT_TRUE(f.error.isEmpty()) << f.error.toStdString();
    ASSERT_EQ(f.selections.size(), 1);
    // The exported text is the paragraph plus a closing line feed, stored as UTF-8.
    EXPECT_EQ(twtest::readFile(f.selections[0][0]), (text + QLatin1Char('\n')).toUtf8());
}
