/*
 * Tests importing QDA-XML exchange archives (.qdpx). The areas covered are round trips through
 * export and import, selections over non-basic-plane and carriage-return text, skipped media
 * sources, hostile archives that must be refused without leaving files behind, output-folder rules
 * of the twv command, picture checks, numbers a field cannot hold, text encodings, long names and
 * the stated limits. The helpers build a project.qde around a body and an archive holding it
 * beside the single text source. importInto writes that archive, imports it into work/P and
 * reopens the result read-only to read back texts and codings. Some tests call importQdpx in
 * process, others run twv and check its exit status and error output.
 */
#include "ExchangeFixtures.h"
#include "TwvRun.h"

#include "platform/zip/ReaderArchive.h"
#include "store/exchange/QdpxExport.h"
#include "store/exchange/QdpxImport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace twexchange;

namespace {

// Hidden and system entries are listed too, so a leftover staging folder with a dotted name still
// shows; only "." and ".." are dropped.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// A minimal project.qde around the given body (Users, CodeBook, Sources, ... in schema order).
QByteArray qde(const QByteArray& body, const QByteArray& prolog = QByteArray())
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + prolog
        + "<Project xmlns=\"urn:QDA-XML:project:1.0\" name=\"Hostile\">" + body + "</Project>\n";
}

// The one codable code; its GUID is the default CodeRef target of textSource, so a coding made
// there resolves to "Joy".
const QByteArray kCodeBook = "<CodeBook><Codes><Code guid=\"11111111-1111-1111-1111-111111111111\" name=\"Joy\" "
                             "isCodable=\"true\" color=\"#FF0000\"/></Codes></CodeBook>";

// One text source "Doc" whose plainTextPath names the member archiveWith adds, with one selection
// [start, end) coded once. The positions count code points, as the carriage-return test shows.
// codeGuid lets a test point the coding at another code.
QByteArray textSource(qint64 start, qint64 end, const char* codeGuid = "11111111-1111-1111-1111-111111111111")
{
    return "<Sources><TextSource guid=\"22222222-2222-2222-2222-222222222222\" name=\"Doc\" "
           "plainTextPath=\"internal://22222222-2222-2222-2222-222222222222.txt\">"
           "<PlainTextSelection guid=\"33333333-3333-3333-3333-333333333333\" startPosition=\""
        + QByteArray::number(start) + "\" endPosition=\"" + QByteArray::number(end)
        + "\"><Coding guid=\"44444444-4444-4444-4444-444444444444\"><CodeRef targetGUID=\"" + codeGuid
        + "\"/></Coding></PlainTextSelection></TextSource></Sources>";
}

// 22 bytes; textSource(0, 5) selects "Hello". The bounds test sets the text limit one byte below
// this size.
const QByteArray kText = "Hello wonderful world\n";

// n attributes "b0=\"\" b1=\"\" ..." for one element.
QByteArray manyAttributes(int n)
{
    QByteArray out;
    // For the many-attributes case, 300 of these plus the a1 attribute added at the call site give
    // 301 on one element, past the 256 the importer allows.
    for (int i = 0; i < n; ++i)
        out += " b" + QByteArray::number(i) + "=\"x\"";
    return out;
}

// Imports the archive in-process into work/P; the result, and the project's texts and codings.
struct Imported {
    // Starts as a failure so that returning early, when the archive cannot be written, leaves a
    // result the tests' ASSERT_TRUE rejects. A project that fails to reopen instead leaves texts
    // and codings empty.
    tw::Result<tw::exchange::ImportResult> result = tw::Status::error(QString());
    QMap<QString, QString> texts;
    CodingList codings;
};
Imported importInto(
    const QTemporaryDir& work, const QList<tw::zip::ArchiveEntry>& entries, tw::exchange::ImportOptions options = {})
{
    Imported out;
    // The archive sits beside the target folder P inside the same temporary folder, so both are
    // removed with it.
    const QString file = work.filePath(QStringLiteral("In.qdpx"));
    if (!tw::zip::writeArchive(file, entries, QByteArray()))
        return out;
    tw::NullProgress progress;
    out.result = tw::exchange::importQdpx(file, work.filePath(QStringLiteral("P")), options, progress);
    // On a refused import there is no project to read, so the caller checks the result and its
    // message.
    if (!out.result)
        return out;
    // Working folder for opening the project; it is removed when importInto returns, after texts
    // and codings have been copied out.
    QTemporaryDir temp;
    tw::store::Project project;
    if (!openReadOnly(project, out.result->projectFile, temp.path()).ok)
        return out;
    out.texts = projectTexts(project);
    out.codings = projectCodings(project);
    return out;
}

QList<tw::zip::ArchiveEntry> archiveWith(const QByteArray& projectXml, QList<tw::zip::ArchiveEntry> more = {})
{
    // The project file comes first and the text member under "Sources/"; extra members are
    // appended after these two, so the hostile members come last in the archive.
    QList<tw::zip::ArchiveEntry> e { { QStringLiteral("project.qde"), projectXml },
        { QStringLiteral("Sources/22222222-2222-2222-2222-222222222222.txt"), kText } };
    return e + more;
}

} // namespace

// Exports the sample fixture, imports that archive, and expects the same counts, no skipped parts
// and no messages. It then expects equal codings, texts and values, and a second export of the
// imported project identical to the first.
TEST_F(SampleExchange, RoundTripKeepsCodingsTextsCodersCommentsCasesAndValues)
{
    QTemporaryDir work;
    tw::NullProgress progress;
    const QString first = work.filePath(QStringLiteral("Sample.qdpx"));
    tw::Result<tw::exchange::ExportResult> e1 = tw::exchange::exportQdpx(project(), first, progress);
    ASSERT_TRUE(e1) << e1.message().toStdString();

    const QString target = work.filePath(QStringLiteral("Imported"));
    tw::Result<tw::exchange::ImportResult> imp = tw::exchange::importQdpx(first, target, {}, progress);
    ASSERT_TRUE(imp) << imp.message().toStdString();
    EXPECT_TRUE(imp->skipped.isEmpty());
    EXPECT_TRUE(imp->messages.isEmpty()) << imp->messages.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(imp->figures.codings, e1->figures.codings);
    EXPECT_EQ(imp->figures.cases, e1->figures.cases);
    EXPECT_EQ(imp->figures.comments, e1->figures.comments);
    EXPECT_EQ(imp->figures.textSources, e1->figures.textSources);
    EXPECT_EQ(imp->figures.pictureSources, e1->figures.pictureSources);

    QTemporaryDir temp;
    tw::store::Project back;
    const tw::store::OpenResult r = openReadOnly(back, imp->projectFile, temp.path());
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(projectCodings(back), projectCodings(project()));
    EXPECT_EQ(projectTexts(back), projectTexts(project()));
    const QMap<QString, QString> values = projectValues(back), expected = projectValues(project());
    // Each expected value is looked up by key so a failure names the key; the size check after the
    // loop also catches extra values in the import.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        EXPECT_EQ(values.value(it.key()).toStdString(), it.value().toStdString()) << it.key().toStdString();
    EXPECT_EQ(values.size(), expected.size());

    // Exported again, the project file is the same byte for byte.
    tw::Result<tw::exchange::QdpxContent> again = tw::exchange::buildQdpx(back, progress);
    tw::Result<tw::exchange::QdpxContent> before = tw::exchange::buildQdpx(project(), progress);
    ASSERT_TRUE(again && before);
    // Split into lines so that a difference reports the first line that differs rather than two
    // whole documents; ASSERT_EQ stops at that line.
    const QStringList a = QString::fromUtf8(again->projectXml).split(QLatin1Char('\n'));
    const QStringList b = QString::fromUtf8(before->projectXml).split(QLatin1Char('\n'));
    for (int i = 0; i < std::min(a.size(), b.size()); ++i)
        ASSERT_EQ(a[i].toStdString(), b[i].toStdString()) << "line " << i + 1;
    // The loop covers only the shorter file, so a missing or extra trailing line is caught here.
    EXPECT_EQ(a.size(), b.size());
}

TEST(QdpxImport, NonBasicPlaneTextAndSelectionsComeBackAtTheSameCharacters)
{
    ProjectFixture fx;
    // A text with a character outside the basic plane (two UTF-16 units), a tab, braces, a
    // backslash, an accented letter and two CJK characters. These are the characters whose
    // positions are easiest to shift.
    const QString text = QStringLiteral("Grin \U0001F600 big smile\ttab {braces} \\ caf\u00E9 \u4E2D\u6587");
    fx.addDocumentCase({ text, QStringLiteral("Second line") },
        { { 8, 17, QStringLiteral("Joy") }, { 5, 7, QStringLiteral("Emoji") }, { 0, 40, QStringLiteral("Joy") } });
    ASSERT_TRUE(fx.open());
    QTemporaryDir work;
    tw::NullProgress progress;
    const QString file = work.filePath(QStringLiteral("Tiny.qdpx"));
    ASSERT_TRUE(tw::exchange::exportQdpx(fx.project, file, progress));
    tw::Result<tw::exchange::ImportResult> imp
        = tw::exchange::importQdpx(file, work.filePath(QStringLiteral("Back")), {}, progress);
    ASSERT_TRUE(imp) << imp.message().toStdString();
    QTemporaryDir temp;
    tw::store::Project back;
    ASSERT_TRUE(openReadOnly(back, imp->projectFile, temp.path()).ok);
    EXPECT_EQ(projectTexts(back), projectTexts(fx.project));
    EXPECT_EQ(projectCodings(back), projectCodings(fx.project));
    const CodingList c = projectCodings(back);
    ASSERT_EQ(c.size(), 3);
    // The emoji selection must come back as the whole character, not half of a surrogate pair,
    // although the exchange file counts it as one position.
    EXPECT_EQ(c[1].text, QStringLiteral("\U0001F600"));
}

TEST(QdpxImport, ForeignTextWithCarriageReturnsKeepsSelectionsOnTheSameCharacters)
{
    // "A\r\nB\U0001F600C": code points A=0 CR=1 LF=2 B=3 emoji=4 C=5; select "B😀C" = [3, 6).
    const QByteArray text = QStringLiteral("A\r\nB\U0001F600C").toUtf8();
    // Selection [3, 6) is in code points of the raw file. The stored text loses the CR, so the
    // import must map the offsets so the coding still reads "B😀C".
    const QByteArray body = kCodeBook + textSource(3, 6);
    QTemporaryDir work;
    const QString file = work.filePath(QStringLiteral("Foreign.qdpx"));
    // The text member is under lower-case "sources/", unlike archiveWith's "Sources/", and the
    // import is still expected to find it.
    ASSERT_TRUE(tw::zip::writeArchive(file,
        { { QStringLiteral("project.qde"), qde(body) },
            { QStringLiteral("sources/22222222-2222-2222-2222-222222222222.txt"), text } },
        QByteArray()));
    tw::NullProgress progress;
    tw::Result<tw::exchange::ImportResult> imp
        = tw::exchange::importQdpx(file, work.filePath(QStringLiteral("P")), {}, progress);
    ASSERT_TRUE(imp) << imp.message().toStdString();
    QTemporaryDir temp;
    tw::store::Project p;
    ASSERT_TRUE(openReadOnly(p, imp->projectFile, temp.path()).ok);
    const CodingList c = projectCodings(p);
    ASSERT_EQ(c.size(), 1);
    EXPECT_EQ(c[0].text, QStringLiteral("B\U0001F600C"));
    EXPECT_EQ(c[0].code, QStringLiteral("Joy"));
    // The CR LF pair is stored as a single LF.
    EXPECT_EQ(projectTexts(p).first(), QStringLiteral("A\nB\U0001F600C"));
}

TEST(QdpxImport, AudioVideoAndPdfSourcesAreListedAndSkipped)
{
    // The replace puts an audio source and a PDF source inside Sources, after the text source, so
    // one text is read and two sources are skipped.
    const QByteArray body = kCodeBook
        + textSource(0, 5).replace("</Sources>",
            "<AudioSource guid=\"55555555-5555-5555-5555-555555555555\" name=\"Talk.m4a\" "
            "path=\"internal://55555555-5555-5555-5555-555555555555.m4a\"/>"
            "<PDFSource guid=\"66666666-6666-6666-6666-666666666666\" name=\"Paper.pdf\"/>"
            "</Sources>");
    QTemporaryDir work;
    const QString file = work.filePath(QStringLiteral("Mixed.qdpx"));
    ASSERT_TRUE(tw::zip::writeArchive(file, archiveWith(qde(body)), QByteArray()));
    const TwvRun run
        = twv({ QStringLiteral("import-qdpx"), file, QStringLiteral("-o"), work.filePath(QStringLiteral("P")) });
    // Exit status 4: the project is written, as the file check below shows, but parts were left
    // out.
    EXPECT_EQ(run.rc, 4) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("Audio source \"Talk.m4a\" skipped"))) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("PDF source \"Paper.pdf\" skipped"))) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(work.filePath(QStringLiteral("P/Mixed.wpj"))));
}

// One archive that importQdpx must refuse. message is a part the refusal must contain, and an
// empty message matches any refusal. limits replaces the extraction limits when set.
struct HostileCase {
    const char* name;
    QList<tw::zip::ArchiveEntry> entries;
    const char* message; // part of the refusal
    tw::zip::ExtractLimits limits = {};
};

TEST(QdpxImport, HostileArchivesAreRefusedWithAMessageAndWriteNothing)
{
    // c expands to 8 copies of b, each of 8 copies of a. Both entity cases expect the refusal to
    // name the document type declaration itself, whatever the entities expand to.
    const QByteArray laughs = "<!DOCTYPE Project [<!ENTITY a \"hahahahahaha\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\">"
                              "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;\">]>\n";
    const QByteArray external = "<!DOCTYPE Project [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n";
    // 1 MiB limits against the 8 MiB member of zeros in the zip bomb case, which compresses small
    // but unpacks past them.
    tw::zip::ExtractLimits small;
    small.maxTotalBytes = 1 << 20;
    small.maxEntryBytes = 1 << 20;
    QList<HostileCase> cases {
        { "parent path member",
            archiveWith(qde(kCodeBook + textSource(0, 5)), { { QStringLiteral("../evil.txt"), "x" } }), ".." },
        { "absolute member",
            archiveWith(qde(kCodeBook + textSource(0, 5)), { { QStringLiteral("/tmp/evil.txt"), "x" } }), "evil" },
        { "link member",
            archiveWith(
                qde(kCodeBook + textSource(0, 5)), { { QStringLiteral("Sources/link"), "/etc/passwd", 0120777 } }),
            "link" },
        { "zip bomb",
            archiveWith(qde(kCodeBook + textSource(0, 5)),
                { { QStringLiteral("Sources/zeros.txt"), QByteArray(8 << 20, '\0') } }),
            "", small },
        { "billion laughs", archiveWith(qde(kCodeBook + "<Description>&c;</Description>", laughs)),
            "document type declaration" },
        { "external entity", archiveWith(qde(kCodeBook + "<Description>&x;</Description>", external)),
            "document type declaration" },
        { "unknown source of a case",
            archiveWith(qde(kCodeBook
                + "<Cases><Case guid=\"77777777-7777-7777-7777-777777777777\" name=\"C\">"
                  "<SourceRef targetGUID=\"88888888-8888-8888-8888-888888888888\"/></Case></Cases>"
                + textSource(0, 5))),
            "88888888-8888-8888-8888-888888888888" },
        { "member outside the sources folder",
            archiveWith(qde(kCodeBook
                + textSource(0, 5).replace(
                    "internal://22222222-2222-2222-2222-222222222222.txt", "internal://../project.qde"))),
            "not a file of the archive" },
        { "not XML", archiveWith("PK not xml at all <"), "project.qde" },
        { "no project file", { { QStringLiteral("readme.txt"), "hello" } }, "holds no project.qde" },
        { "many attributes on one element",
            archiveWith(qde(QByteArray(kCodeBook).replace("<Codes>", "<Codes a1=\"\" " + manyAttributes(300) + ">"))),
            "line 2: an element holds more than 256 attributes" },
        { "two codes with one GUID",
            archiveWith(qde(QByteArray(kCodeBook).replace("</Codes>",
                                "<Code guid=\"11111111-1111-1111-1111-111111111111\" name=\"Sad\"/></Codes>")
                + textSource(0, 5))),
            "the codes \"Joy\" and \"Sad\" have the same GUID 11111111-1111-1111-1111-111111111111" },
    };
    // Each case gets its own work and unpack folders, so one case's leftovers cannot hide or cause
    // another's failure.
    for (const HostileCase& hc : cases) {
        QTemporaryDir work;
        const QString file = work.filePath(QStringLiteral("in.qdpx"));
        ASSERT_TRUE(tw::zip::writeArchive(file, hc.entries, QByteArray())) << hc.name;
        // Taken after the archive is written, so only what the import adds or removes changes the
        // comparison.
        const QStringList before = entriesOf(work.path());
        tw::exchange::ImportOptions options;
        options.limits = hc.limits;
        QTemporaryDir unpackHere;
        // The unpack folder is named here so the test can check that the unpacked archive is
        // removed after a refusal.
        options.tempFolder = unpackHere.path();
        tw::NullProgress progress;
        const tw::Result<tw::exchange::ImportResult> r
            = tw::exchange::importQdpx(file, work.filePath(QStringLiteral("Project")), options, progress);
        ASSERT_FALSE(r) << hc.name;
        EXPECT_TRUE(r.message().contains(QLatin1String(hc.message))) << hc.name << ": " << r.message().toStdString();
        EXPECT_EQ(entriesOf(work.path()), before) << hc.name; // no project, no staging folder
        EXPECT_TRUE(entriesOf(unpackHere.path()).isEmpty()) << hc.name; // the unpacked archive is gone
        // Checked after every case, not only the absolute member, since any member could be
        // written outside the folders.
        EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/evil.txt"))) << hc.name;
    }
}

TEST(QdpxImport, ANonEmptyFolderIsRefusedWithExitTwoAndAnEmptyOneIsUsed)
{
    QTemporaryDir work;
    const QString file = work.filePath(QStringLiteral("Ok.qdpx"));
    ASSERT_TRUE(tw::zip::writeArchive(file, archiveWith(qde(kCodeBook + textSource(0, 5))), QByteArray()));
    const QString full = work.filePath(QStringLiteral("Full"));
    ASSERT_TRUE(twtest::writeFile(full + QStringLiteral("/keep.txt"), "mine"));
    TwvRun run = twv({ QStringLiteral("import-qdpx"), file, QStringLiteral("-o"), full });
    // Exit status 2 for an unusable target folder, and its own file is left as it was.
    EXPECT_EQ(run.rc, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("is not empty"))) << run.err.toStdString();
    EXPECT_EQ(entriesOf(full), QStringList { QStringLiteral("keep.txt") });
    // A file named by -o is not called a folder.
    const QString aFile = full + QStringLiteral("/keep.txt");
    // A file given as the target is reported as not a folder, without the not-empty message, and
    // its content stays "mine".
    run = twv({ QStringLiteral("import-qdpx"), file, QStringLiteral("-o"), aFile });
    EXPECT_EQ(run.rc, 2);
    EXPECT_TRUE(run.err.contains(QStringLiteral("is not a folder"))) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(QStringLiteral("is not empty"))) << run.err.toStdString();
    EXPECT_EQ(twtest::readFile(aFile), QByteArray("mine"));

    const QString empty = work.filePath(QStringLiteral("Empty"));
    ASSERT_TRUE(QDir().mkpath(empty));
    run = twv({ QStringLiteral("import-qdpx"), file, QStringLiteral("-o"), empty });
    // An existing empty folder is used, and the project inside is named after the archive: Ok.qdpx
    // gives Ok.wpj.
    EXPECT_EQ(run.rc, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(empty + QStringLiteral("/Ok.wpj")));
    // Nothing beside the archive but the two folders.
    EXPECT_EQ(entriesOf(work.path()),
        (QStringList { QStringLiteral("Empty"), QStringLiteral("Full"), QStringLiteral("Ok.qdpx") }));
}

TEST_F(SampleExchange, TwvExportsAndImportsTheSample)
{
    project().CloseThefile(false); // twv opens the table exclusively itself
    QTemporaryDir work;
    const QString file = work.filePath(QStringLiteral("Sample.qdpx"));
    TwvRun run
        = twv({ QStringLiteral("export-qdpx"), folder() + QStringLiteral("/Sample.wpj"), QStringLiteral("-o"), file });
    ASSERT_EQ(run.rc, 0) << run.err.toStdString();
    // These counts come from the sample fixture; export and import print the same line, so nothing
    // was dropped either way.
    EXPECT_TRUE(run.out.contains(QStringLiteral("sources 27 (24 text, 3 picture)"))) << run.out.toStdString();
    run = twv({ QStringLiteral("import-qdpx"), file, QStringLiteral("-o"), work.filePath(QStringLiteral("Back")) });
    ASSERT_EQ(run.rc, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("sources 27 (24 text, 3 picture)"))) << run.out.toStdString();
    // The imported project must open again through twv itself.
    run = twv({ QStringLiteral("info"), work.filePath(QStringLiteral("Back/Sample.wpj")) });
    EXPECT_EQ(run.rc, 0) << run.err.toStdString();
}

TEST(QdpxImport, ProposedFolderIsNamedAfterTheFileAndAvoidsTakenNames)
{
    QTemporaryDir projects;
    // The folder is named after the file without its folder or .qdpx extension, placed in the
    // given projects folder.
    EXPECT_EQ(tw::exchange::proposedImportFolder(QStringLiteral("/x/My study.qdpx"), projects.path()),
        projects.filePath(QStringLiteral("My study")));
    ASSERT_TRUE(twtest::writeFile(projects.filePath(QStringLiteral("My study/a.txt")), "x"));
    // Once "My study" holds a file, " 2" is appended to the name.
    EXPECT_EQ(tw::exchange::proposedImportFolder(QStringLiteral("/x/My study.qdpx"), projects.path()),
        projects.filePath(QStringLiteral("My study 2")));
}

TEST(QdpxImport, DrawingsAreSkippedWithAMessageWhateverTheirNameAndPixelPicturesAreKept)
{
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
                           "<text x=\"1\" y=\"15\">Hi</text></svg>";
    QByteArray png;
    {
        // A real PNG made in memory, so the kept case holds bytes a picture reader accepts.
        QImage picture(40, 20, QImage::Format_RGB888);
        picture.fill(Qt::red);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(picture.save(&buffer, "PNG"));
    }
    // One picture member: its name under Sources, its bytes, the expected exit status and a part
    // of the error output; an empty says matches any output.
    struct PictureCase {
        const char* name;
        const char* member;
        QByteArray bytes;
        int rc;
        const char* says;
    } cases[] = {
        { "drawing", "p.svg", svg, 4, "not a bitmap, JPEG, GIF, PNG" },
        { "drawing named as PNG", "p.png", svg, 4, "not a bitmap, JPEG, GIF, PNG" },
        { "compressed drawing", "p.svgz", QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00\x00\x03", 10) + svg, 4,
            "not a bitmap, JPEG, GIF, PNG" },
        { "PNG", "p.png", png, 0, "" },
    };
    // Each case builds a project with one picture source pointing at its member and no text
    // source.
    for (const PictureCase& pc : cases) {
        const QByteArray body = kCodeBook
            + "<Sources><PictureSource guid=\"aaaaaaaa-aaaa-aaaa-aaaa-aaaaaaaaaaaa\" name=\"Pic\" path=\"internal://"
            + pc.member + "\"/></Sources>";
        QTemporaryDir work;
        const QString file = work.filePath(QStringLiteral("Pictures.qdpx"));
        ASSERT_TRUE(tw::zip::writeArchive(file,
            { { QStringLiteral("project.qde"), qde(body) }, { QStringLiteral("Sources/") + pc.member, pc.bytes } },
            QByteArray()));
        const TwvRun run
            = twv({ QStringLiteral("import-qdpx"), file, QStringLiteral("-o"), work.filePath(QStringLiteral("P")) });
        EXPECT_EQ(run.rc, pc.rc) << pc.name << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(pc.says))) << pc.name << ": " << run.err.toStdString();
        // The project is written in every case; a refused drawing only makes the exit status 4.
        EXPECT_TRUE(QFile::exists(work.filePath(QStringLiteral("P/Pictures.wpj")))) << pc.name;
    }
}

TEST(QdpxImport, NumbersTheFieldCannotHoldAreLeftEmptyWithAMessage)
{
    struct NumberCase {
        const char* type;
        const char* element;
        const char* value;
    } cases[] = {
        { "Float", "FloatValue", "NaN" },
        { "Float", "FloatValue", "inf" },
        { "Integer", "IntegerValue", "2147483648" },
        { "Integer", "IntegerValue", "-2147483649" },
    };
    for (const NumberCase& nc : cases) {
        // A variable of the case's type, and one case with one value of it whose SourceRef links
        // the case to the text source.
        const QByteArray body = kCodeBook
            + "<Variables><Variable guid=\"bbbbbbbb-bbbb-bbbb-bbbb-bbbbbbbbbbbb\" name=\"Count\" typeOfVariable=\""
            + nc.type
            + "\"/></Variables><Cases><Case guid=\"77777777-7777-7777-7777-777777777777\" name=\"C\">"
              "<VariableValue><VariableRef targetGUID=\"bbbbbbbb-bbbb-bbbb-bbbb-bbbbbbbbbbbb\"/><"
            + nc.element + ">" + nc.value + "</" + nc.element
            + "></VariableValue>"
              "<SourceRef targetGUID=\"22222222-2222-2222-2222-222222222222\"/></Case></Cases>"
            + textSource(0, 5);
        QTemporaryDir work;
        const QString file = work.filePath(QStringLiteral("Numbers.qdpx"));
        ASSERT_TRUE(tw::zip::writeArchive(file, archiveWith(qde(body)), QByteArray()));
        const TwvRun run
            = twv({ QStringLiteral("import-qdpx"), file, QStringLiteral("-o"), work.filePath(QStringLiteral("P")) });
        // The project is written; the value left out makes the exit status 4, as every part left out.
        EXPECT_EQ(run.rc, 4) << nc.value << ": " << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("\"%1\" is not a value of this variable").arg(nc.value)))
            << nc.value << ": " << run.err.toStdString();
        EXPECT_TRUE(QFile::exists(work.filePath(QStringLiteral("P/Numbers.wpj")))) << nc.value;
        // Nothing is left beside the archive and the written project.
        EXPECT_EQ(entriesOf(work.path()), (QStringList { QStringLiteral("Numbers.qdpx"), QStringLiteral("P") }));
    }
}

TEST(QdpxImport, TextsThatAreNotUtf8AreDecodedAndSaidInAMessage)
{
    struct EncodingCase {
        const char* name;
        QByteArray bytes;
        // Expected message part; the UTF-8 cases expect no "not UTF-8" message at all.
        const char* says; // empty: no message
    } cases[] = {
        { "UTF-8", "caf\xC3\xA9 ok", "" },
        { "UTF-8 with a mark",
            "\xEF\xBB\xBF"
            "caf\xC3\xA9 ok",
            "" },
        { "cp1252", "caf\xE9 ok", "is not UTF-8: it is read as Windows-1252" },
        { "UTF-16LE with a mark",
            QByteArray("\xFF\xFE"
                       "c\0a\0f\0\xE9\0 \0o\0k\0",
                16),
            "read as UTF-16LE" },
        { "UTF-16BE with a mark", QByteArray("\xFE\xFF\0c\0a\0f\0\xE9\0 \0o\0k", 16), "read as UTF-16BE" },
        { "UTF-16LE without a mark", QByteArray("c\0a\0f\0\xE9\0 \0o\0k\0", 14), "read as UTF-16LE" },
    };
    for (const EncodingCase& ec : cases) {
        QTemporaryDir work;
        // Each case replaces the text member with its bytes; textSource(0, 4) selects "café".
        const Imported in = importInto(work,
            { { QStringLiteral("project.qde"), qde(kCodeBook + textSource(0, 4)) },
                { QStringLiteral("Sources/22222222-2222-2222-2222-222222222222.txt"), ec.bytes } });
        ASSERT_TRUE(in.result) << ec.name << ": " << in.result.message().toStdString();
        ASSERT_EQ(in.texts.size(), 1) << ec.name;
        EXPECT_EQ(in.texts.first().trimmed(), QStringLiteral("caf\u00E9 ok")) << ec.name;
        const QString messages = in.result->messages.join(u'\n');
        // A non-empty says is required in the messages; otherwise none may say the text is not
        // UTF-8.
        if (*ec.says)
            EXPECT_TRUE(messages.contains(QLatin1String(ec.says))) << ec.name << ": " << messages.toStdString();
        else
            EXPECT_FALSE(messages.contains(QLatin1String("not UTF-8"))) << ec.name << ": " << messages.toStdString();
        ASSERT_EQ(in.codings.size(), 1) << ec.name;
        // In UTF-8 "café" is 5 bytes and in UTF-16 8 bytes, so this coding checks that positions
        // count decoded characters, not bytes.
        EXPECT_EQ(in.codings.first().text, QStringLiteral("caf\u00E9")) << ec.name;
    }
}

TEST(QdpxImport, LongNamesAreCutToWhatAMarkerHoldsAndTheirCodingsAreKept)
{
    // 255 is at the limit, 256 one past it, and 70000 far past it.
    for (const int length : { 255, 256, 70000 }) {
        const QByteArray name(length, 'n');
        QTemporaryDir work;
        // The code's name and a user's name both get the long name, and the coding names that user
        // as creatingUser, so both the code and the coder name are cut.
        const Imported in = importInto(work,
            archiveWith(qde(QByteArray(kCodeBook).replace("name=\"Joy\"", "name=\"" + name + "\"")
                + "<Users><User guid=\"99999999-0000-0000-0000-000000000000\" name=\"" + name + "\"/></Users>"
                + textSource(0, 5).replace(
                    "<Coding guid", "<Coding creatingUser=\"99999999-0000-0000-0000-000000000000\" guid"))));
        ASSERT_TRUE(in.result) << length << ": " << in.result.message().toStdString();
        ASSERT_EQ(in.codings.size(), 1) << length;
        // The cut name still carries the coding, so the coding is not lost with the long name.
        EXPECT_EQ(in.codings.first().code, QString(std::min(length, 255), u'n')) << length;
        EXPECT_EQ(in.codings.first().coder, QString(std::min(length, 255), u'n')) << length;
        const QString messages = in.result->messages.join(u'\n');
        // The message gives the original length and appears only when something was cut.
        EXPECT_EQ(
            messages.contains(QStringLiteral("The code name of %1 characters is cut to its first 255").arg(length)),
            length > 255)
            << messages.left(300).toStdString();
        EXPECT_EQ(
            messages.contains(QStringLiteral("The coder name of %1 characters is cut").arg(length)), length > 255);
    }
}

TEST(QdpxImport, BoundsOfAnImportAreStatedAndATextOverTheLimitIsSkipped)
{
    const tw::zip::ExtractLimits limits = tw::exchange::defaultImportLimits();
    // 256 MiB per archive member and at most 65536 members, with a separate 64 MiB limit for one
    // text.
    EXPECT_EQ(limits.maxEntryBytes, qint64(256) << 20);
    EXPECT_EQ(limits.maxEntries, 65536);
    EXPECT_EQ(tw::exchange::ImportOptions {}.maxTextBytes, qint64(64) << 20);

    tw::exchange::ImportOptions options;
    // One byte below kText's 22 bytes, so the only text is over the limit and the import still
    // succeeds.
    options.maxTextBytes = qint64(kText.size()) - 1;
    QTemporaryDir work;
    const Imported in = importInto(work, archiveWith(qde(kCodeBook + textSource(0, 5))), options);
    ASSERT_TRUE(in.result) << in.result.message().toStdString();
    // The source may stay in the project without its text, so either no text or an empty one is
    // accepted.
    EXPECT_TRUE(in.texts.isEmpty() || in.texts.first().isEmpty());
    // Exactly one skipped part, saying 22 bytes against the limit of 21.
    EXPECT_EQ(in.result->skipped.join(u'\n'),
        QStringLiteral("The source \"Doc\" is not read: it holds %1 bytes, more than the %2 a text may hold.")
            .arg(kText.size())
            .arg(kText.size() - 1));
}
