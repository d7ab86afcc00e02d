// What comes across an import or a round trip: parts left out with a line each and the rest
// imported, descriptions, notes and sets kept where the project has a place, coder names, value
// labels, marker names and texts as they were.
#include "ExchangeFixtures.h"
#include "TwvRun.h"

#include "coding/CodingEnumerator.h"
#include "platform/dbf/DbfTable.h"
#include "platform/zip/ReaderArchive.h"
#include "store/exchange/QdpxExport.h"
#include "store/exchange/QdpxImport.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace twexchange;

namespace {

// Fixed GUIDs shared by the built project.qde, the archive member names and the selections below.
const char kCode[] = "11111111-1111-1111-1111-111111111111";
const char kDoc[] = "22222222-2222-2222-2222-222222222222";
const char kPic[] = "55555555-5555-5555-5555-555555555555";
// 21 characters: [6, 15) is "wonderful" and [16, 21) is "world".
const QByteArray kDocText = "Hello wonderful world";

// A foreign project.qde: the parts in schema order around a code "Joy" and the text source "Doc"
// (kDocText, coded [6, 15) with Joy) unless the body replaces them.
struct Qde {
    // Each part is spliced in verbatim; an empty users, cases or sets part leaves its wrapper
    // element out entirely, while extraCodes and extraSources are appended inside Codes and
    // Sources.
    QByteArray users, extraCodes, cases, extraSources, sets;
    // The default body of Doc, one selection [6, 15) coded with Joy; tests append further
    // selections or replace it.
    QByteArray docInner = QByteArray("<PlainTextSelection guid=\"33333333-3333-3333-3333-333333333333\" "
                                     "startPosition=\"6\" endPosition=\"15\"><Coding "
                                     "guid=\"44444444-4444-4444-4444-444444444444\"><CodeRef targetGUID=\"")
        + kCode + "\"/></Coding></PlainTextSelection>";
    // Placed before docInner, so a Description becomes the first child of the TextSource.
    QByteArray docDescription;
    QByteArray xml() const
    {
        // Parts are joined in the order Users, CodeBook, Cases, Sources, Sets; a test needing
        // another element, such as Variables, splices it into the returned bytes.
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Project xmlns=\"urn:QDA-XML:project:1.0\" name=\"F\">"
            + (users.isEmpty() ? QByteArray() : "<Users>" + users + "</Users>") + "<CodeBook><Codes><Code guid=\""
            + kCode + "\" name=\"Joy\" isCodable=\"true\"/>" + extraCodes + "</Codes></CodeBook>"
            + (cases.isEmpty() ? QByteArray() : "<Cases>" + cases + "</Cases>") + "<Sources><TextSource guid=\"" + kDoc
            + "\" name=\"Doc\" plainTextPath=\"internal://" + kDoc + ".txt\">" + docDescription + docInner
            + "</TextSource>" + extraSources + "</Sources>"
            + (sets.isEmpty() ? QByteArray() : "<Sets>" + sets + "</Sets>") + "</Project>\n";
    }
};

// A solid-colour picture; its 40x30 size lets a selection reach one pixel past the right edge.
QByteArray pngBytes(int w = 40, int h = 30)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(10, 120, 200));
    QByteArray out;
    QBuffer buf(&out);
    buf.open(QIODevice::WriteOnly);
    // Saving into the buffer fills out with PNG bytes, a real picture the importer can read.
    img.save(&buf, "PNG");
    return out;
}

QByteArray pictureSource(const QByteArray& path, const QByteArray& inner = QByteArray())
{
    // Every picture source carries the same GUID kPic, so a project.qde can hold only one of them.
    return QByteArray("<PictureSource guid=\"") + kPic + "\" name=\"Photo\" path=\"" + path + "\">" + inner
        + "</PictureSource>";
}

struct Imported {
    // Starts as an error, so a test whose import never ran sees a false result.
    tw::Result<tw::exchange::ImportResult> result = tw::Status::error(QString());
    QTemporaryDir work, temp;
    tw::store::Project project;
    // False until the imported project opens; an ASSERT_TRUE inside importArchive returns only
    // from the helper, so callers check this flag and stop.
    bool opened = false;
};

// Writes the archive (project.qde, the document under sources/, more members) and imports it.
void importArchive(Imported& out, const QByteArray& xml, QList<tw::zip::ArchiveEntry> more = {})
{
    const QString file = out.work.filePath(QStringLiteral("In.qdpx"));
    // Every archive holds project.qde and Doc's text under sources/<kDoc>.txt; more adds members
    // such as a picture.
    QList<tw::zip::ArchiveEntry> entries { { QStringLiteral("project.qde"), xml },
        { QStringLiteral("sources/%1.txt").arg(QLatin1String(kDoc)), kDocText } };
    ASSERT_TRUE(tw::zip::writeArchive(file, entries + more, QByteArray()));
    tw::NullProgress progress;
    // The project is created as P inside work; projectFile in the result names the file to open.
    out.result = tw::exchange::importQdpx(file, out.work.filePath(QStringLiteral("P")), {}, progress);
    ASSERT_TRUE(out.result) << out.result.message().toStdString();
    out.opened = openReadOnly(out.project, out.result->projectFile, out.temp.path()).ok;
    ASSERT_TRUE(out.opened);
}

QString joined(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n'));
}

// The stored marker names of every coding, in case, variable and marker order.
QStringList rawMarkers(tw::store::Project& p)
{
    // Only document variables are read, so picture codings add nothing to the list.
    QStringList out;
    tw::dbf::DbfTable* t = p.table();
    const tw::coding::AccessContext all { QStringLiteral("11111111111111111111"), QString() };
    for (int rec = 1; rec <= t->recordCount(); ++rec)
        for (const QString& var : p.documentVariables()) {
            const tw::coding::DocumentCodings d
                = tw::coding::enumerateTextCodings(t->memo(rec, t->fieldIndex(var)), all);
            for (const tw::coding::Coding& c : d.codings)
                out.append(c.marker);
        }
    // Sorting means two projects compare equal when they hold the same markers, counting repeats,
    // in any order.
    out.sort();
    return out;
}

struct RoundTrip {
    QTemporaryDir work, temp;
    tw::exchange::ExportResult exported;
    tw::Result<tw::exchange::ImportResult> imported = tw::Status::error(QString());
    tw::store::Project back;
};

// Exports to Out.qdpx, imports that into Back and opens the result; the export result is kept for
// its figures and messages. Callers check rt.imported, because a failing ASSERT here leaves only
// this helper.
void roundTrip(RoundTrip& rt, tw::store::Project& project)
{
    tw::NullProgress progress;
    const QString file = rt.work.filePath(QStringLiteral("Out.qdpx"));
    tw::Result<tw::exchange::ExportResult> e = tw::exchange::exportQdpx(project, file, progress);
    ASSERT_TRUE(e) << e.message().toStdString();
    rt.exported = *e;
    rt.imported = tw::exchange::importQdpx(file, rt.work.filePath(QStringLiteral("Back")), {}, progress);
    ASSERT_TRUE(rt.imported) << rt.imported.message().toStdString();
    ASSERT_TRUE(openReadOnly(rt.back, rt.imported->projectFile, rt.temp.path()).ok);
}

} // namespace

// Each case adds one bad source or selection beside the good document, expects its line among the
// skipped parts, and expects Doc with its one coding to arrive intact.
TEST(QdpxFidelity, UnusableSourcesAndSelectionsAreListedAndTheRestIsImported)
{
    const QByteArray png = pngBytes();
    const QString picMember = QStringLiteral("sources/%1.png").arg(QLatin1String(kPic));
    // Each case adds at most one selection, so one pair of GUIDs serves them all.
    auto selection = [](qint64 start, qint64 end, const char* code = kCode) {
        return QByteArray("<PlainTextSelection guid=\"66666666-6666-6666-6666-666666666666\" startPosition=\"")
            + QByteArray::number(start) + "\" endPosition=\"" + QByteArray::number(end)
            + "\"><Coding guid=\"77777777-7777-7777-7777-777777777777\"><CodeRef targetGUID=\"" + code
            + "\"/></Coding></PlainTextSelection>";
    };
    struct Case {
        const char* name;
        QByteArray extraSources; // beside the good document
        QByteArray docSelection; // a second selection of the good document
        QList<tw::zip::ArchiveEntry> members;
        const char* says;
        // How many picture sources the import should keep; only the last case gives a readable
        // picture in the archive.
        int pictures;
    };
    // In order: an absolute path, an empty path, an internal path with no member, a member that is
    // not an image, an external text, a selection [5, 22) ending one past the 21 characters, a
    // start after the end, a negative start, a code GUID not in the codebook, and an area whose
    // secondX 41 lies one past the 40-pixel width; in that last case the picture itself is kept
    // and only the area is listed.
    const QList<Case> cases {
        { "external picture", pictureSource("absolute:///home/u/photo.png"), {}, {},
            "The source \"Photo\" is an external file (absolute:///home/u/photo.png)", 0 },
        { "picture without a path", pictureSource(""), {}, {}, "The source \"Photo\" names no file.", 0 },
        { "picture not in the archive", pictureSource("internal://" + QByteArray(kPic) + ".png"), {}, {},
            "The source \"Photo\": the archive does not hold internal://", 0 },
        { "unreadable picture", pictureSource("internal://" + QByteArray(kPic) + ".png"), {},
            { { picMember, "not a picture" } }, "The source \"Photo\" (internal://", 0 },
        { "external text",
            "<TextSource guid=\"88888888-8888-8888-8888-888888888888\" name=\"Far\" "
            "plainTextPath=\"absolute:///etc/passwd\"/>",
            {}, {}, "The source \"Far\" is an external file (absolute:///etc/passwd)", 0 },
        { "selection one past the end", {}, selection(5, 22), {},
            "The source \"Doc\": the selection [5, 22) lies outside the text of 21 characters", 0 },
        { "start after end", {}, selection(9, 4), {}, "The source \"Doc\": the selection [9, 4) lies outside", 0 },
        { "negative start", {}, selection(-1, 3), {}, "The source \"Doc\": the selection [-1, 3) lies outside", 0 },
        { "unknown code", {}, selection(0, 5, "99999999-9999-9999-9999-999999999999"), {},
            "The source \"Doc\": the selection [0, 5) is coded with the code 99999999-9999-9999-9999-999999999999", 0 },
        { "area outside the picture",
            pictureSource("internal://" + QByteArray(kPic) + ".png",
                QByteArray("<PictureSelection guid=\"99999999-0000-0000-0000-000000000001\" firstX=\"0\" firstY=\"0\" "
                           "secondX=\"41\" secondY=\"10\"><Coding guid=\"99999999-0000-0000-0000-000000000002\">"
                           "<CodeRef targetGUID=\"")
                    + kCode + "\"/></Coding></PictureSelection>"),
            {}, { { picMember, png } }, "The source \"Photo\": the area [0,0,41,10] lies outside its 40x30 picture",
            1 },
    };
    for (const Case& c : cases) {
        Qde q;
        q.extraSources = c.extraSources;
        q.docInner += c.docSelection;
        Imported in;
        importArchive(in, q.xml(), c.members);
        // importArchive has already recorded the failure; the next case still runs.
        if (!in.opened)
            continue;
        const tw::exchange::ImportResult& r = *in.result;
        EXPECT_TRUE(joined(r.skipped).contains(QLatin1String(c.says)))
            << c.name << ": " << joined(r.skipped).toStdString();
        // The good document and its coding came across.
        EXPECT_EQ(r.figures.textSources, 1) << c.name;
        EXPECT_EQ(r.figures.pictureSources, c.pictures) << c.name;
        EXPECT_EQ(r.figures.codings, 1) << c.name;
        const CodingList codings = projectCodings(in.project);
        ASSERT_EQ(codings.size(), 1) << c.name;
        // The good coding still covers [6, 15).
        EXPECT_EQ(codings[0].text, QStringLiteral("wonderful")) << c.name;
    }

    // twv says each on standard error and exits 4.
    QTemporaryDir work;
    Qde q;
    q.extraSources = pictureSource("absolute:///home/u/photo.png");
    const QString file = work.filePath(QStringLiteral("Ext.qdpx"));
    ASSERT_TRUE(tw::zip::writeArchive(file,
        { { QStringLiteral("project.qde"), q.xml() },
            { QStringLiteral("sources/%1.txt").arg(QLatin1String(kDoc)), kDocText } },
        QByteArray()));
    // The same kind of archive run through the command line: skipped lines go to standard error
    // and the figures, here one coding, to standard output.
    const TwvRun run = twv({ QStringLiteral("import-qdpx"), file, QStringLiteral("-o"), work.filePath("P") });
    EXPECT_EQ(run.rc, 4) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("is an external file"))) << run.err.toStdString();
    EXPECT_TRUE(run.out.contains(QStringLiteral("codings 1"))) << run.out.toStdString();
}

TEST(QdpxFidelity, DescriptionsNotesAndSetsAreKeptOrListed)
{
    Qde q;
    // A category (not codable) with a description, a source description, a selection description
    // on a coding and one on a selection without a coding, two sets.
    q.extraCodes = "<Code guid=\"aaaaaaaa-0000-0000-0000-000000000001\" name=\"Moods\" isCodable=\"false\">"
                   "<Description>Feelings of the speakers</Description>"
                   "<Code guid=\"aaaaaaaa-0000-0000-0000-000000000002\" name=\"Calm\" isCodable=\"true\"/></Code>";
    q.docDescription = "<Description>Recorded in March</Description>";
    // The second selection has a description but no Coding, so no coding comment can carry it.
    q.docInner = QByteArray("<PlainTextSelection guid=\"33333333-3333-3333-3333-333333333333\" startPosition=\"6\" "
                            "endPosition=\"15\"><Description>Said with a smile</Description><Coding "
                            "guid=\"44444444-4444-4444-4444-444444444444\"><CodeRef targetGUID=\"")
        + kCode
        + "\"/></Coding></PlainTextSelection>"
          "<PlainTextSelection guid=\"33333333-3333-3333-3333-333333333334\" startPosition=\"16\" "
          "endPosition=\"21\"><Description>Check this word</Description></PlainTextSelection>";
    // Other carries its text inline in PlainTextContent, so no archive member is needed; it
    // becomes the second case.
    q.extraSources = "<TextSource guid=\"bbbbbbbb-0000-0000-0000-000000000001\" name=\"Other\">"
                     "<PlainTextContent>Second text</PlainTextContent></TextSource>";
    // First wave holds a source and Key codes only a code; only the first has a place in the
    // project.
    q.sets = QByteArray("<Set guid=\"cccccccc-0000-0000-0000-000000000001\" name=\"First wave\">"
                        "<Description>Spring</Description><MemberSource targetGUID=\"")
        + kDoc
        + "\"/></Set>"
          "<Set guid=\"cccccccc-0000-0000-0000-000000000002\" name=\"Key codes\">"
          "<MemberCode targetGUID=\""
        + kCode + "\"/></Set>";
    Imported in;
    importArchive(in, q.xml());
    if (!in.opened)
        return;
    const tw::exchange::ImportResult& r = *in.result;
    const QString skipped = joined(r.skipped);
    EXPECT_TRUE(skipped.contains(
        QStringLiteral("The description of the category \"Moods\" has no place in the project and is left out: "
                       "Feelings of the speakers")))
        << skipped.toStdString();
    EXPECT_TRUE(skipped.contains(QStringLiteral("The set \"Key codes\": its 1 code(s) and 0 note(s) have no place")))
        << skipped.toStdString();
    // Exactly the two parts above are listed; the source and selection descriptions and the set of
    // sources are kept rather than skipped.
    EXPECT_EQ(r.skipped.size(), 2) << skipped.toStdString();
    // The set becomes a logical variable named SET_FIRST_ for "First wave", true for the one case
    // holding its member.
    EXPECT_TRUE(joined(r.messages)
                    .contains(QStringLiteral(
                        "The set \"First wave\" is kept as the logical variable SET_FIRST_ (true for 1 case(s)).")))
        << joined(r.messages).toStdString();

    const QMap<QString, QString> values = projectValues(in.project);
    // Case 1 holds Doc, the set's member, so it reads True; case 2, from Other, reads False.
    EXPECT_EQ(values.value(QStringLiteral("1/SET_FIRST_")), QStringLiteral("True"))
        << QStringList(values.keys()).join(' ').toStdString();
    EXPECT_EQ(values.value(QStringLiteral("2/SET_FIRST_")), QStringLiteral("False"));
    tw::dbf::DbfTable* table = in.project.table();
    // Notes without any other place are expected in the field SRC_NOTES.
    const int notesField = table->fieldIndex(u"SRC_NOTES");
    ASSERT_GE(notesField, 0);
    const QString notes = table->text(1, notesField);
    EXPECT_TRUE(notes.contains(QStringLiteral("TEXT1 (Doc): Recorded in March"))) << notes.toStdString();
    // The note of the uncoded selection quotes its range and the text it covers, [16, 21) "world".
    EXPECT_TRUE(notes.contains(QStringLiteral("[16, 21) \"world\": Check this word"))) << notes.toStdString();
    EXPECT_TRUE(table->text(2, notesField).isEmpty());

    const CodingList codings = projectCodings(in.project);
    ASSERT_EQ(codings.size(), 1);
    // The description of the coded selection becomes the coding's comment.
    EXPECT_EQ(codings[0].comment, QStringLiteral("Said with a smile"));

    // twv exits 4: two parts were left out.
    const TwvRun run = twv({ QStringLiteral("import-qdpx"), in.work.filePath(QStringLiteral("In.qdpx")),
        QStringLiteral("-o"), in.work.filePath(QStringLiteral("Again")) });
    // The exit code 4 comes from parts being left out even though the import succeeded.
    EXPECT_EQ(run.rc, 4) << run.err.toStdString();
}

TEST(QdpxFidelity, OnlyNamesTheMarkerCannotHoldAreRenamedAndEachRenameIsSaid)
{
    // user is the name after XML decoding, coder the name the coding should carry, said whether a
    // rename message is expected.
    struct Case {
        const char* user;
        const char* coder; // in the project
        bool said;
        const char* xml; // the user's name in project.qde
    };
    const QList<Case> cases {
        { "Bob+Ann", "Bob+Ann", false, "Bob+Ann" }, // "+" joins coders: Ann and Bob both see the coding
        { "Tom&Jerry", "Tom&Jerry", false, "Tom&amp;Jerry" }, // the coder field runs from the day's "&" to "%"
        { "Ann: senior", "Ann: senior", false, "Ann: senior" },
        { "50%Off", "50-Off", true, "50%Off" }, // "%" would end the coder field
    };
    for (const Case& c : cases) {
        Qde q;
        q.users = QByteArray("<User guid=\"dddddddd-0000-0000-0000-000000000001\" name=\"") + c.xml + "\"/>";
        // Gives the one default coding this user as its creator, so its coder comes from the
        // user's name.
        q.docInner.replace("<Coding ", "<Coding creatingUser=\"dddddddd-0000-0000-0000-000000000001\" ");
        // Code names: "+" stays, "&" (the start of the coder field) does not.
        q.extraCodes = "<Code guid=\"aaaaaaaa-0000-0000-0000-000000000003\" name=\"R+D\" isCodable=\"true\"/>"
                       "<Code guid=\"aaaaaaaa-0000-0000-0000-000000000004\" name=\"Q&amp;A\" isCodable=\"true\"/>";
        Imported in;
        importArchive(in, q.xml());
        if (!in.opened)
            continue;
        const CodingList codings = projectCodings(in.project);
        ASSERT_EQ(codings.size(), 1) << c.user;
        EXPECT_EQ(codings[0].coder, QString::fromUtf8(c.coder)) << c.user;
        const QString said = QStringLiteral("The user \"%1\" is named \"%2\" in the project.")
                                 .arg(QString::fromUtf8(c.user), QString::fromUtf8(c.coder));
        // A rename message appears only when the name changed, as for "50%Off".
        EXPECT_EQ(in.result->messages.contains(said), c.said) << joined(in.result->messages).toStdString();
        // In every case "Q&A" is renamed with "-" in place of "&", while "R+D" keeps its name.
        EXPECT_TRUE(in.result->messages.contains(QStringLiteral("The code \"Q&A\" is named \"Q-A\" in the project.")))
            << joined(in.result->messages).toStdString();
        EXPECT_FALSE(joined(in.result->messages).contains(QStringLiteral("\"R+D\" is named")));
        // A rename is not a loss: nothing is listed as skipped.
        EXPECT_TRUE(in.result->skipped.isEmpty()) << joined(in.result->skipped).toStdString();
    }
}

TEST(QdpxFidelity, RoundTripKeepsLabelsWithApostrophesMarkerFormsAndTexts)
{
    tw::store::ProjectSpec spec;
    spec.baseName = QStringLiteral("Forms");
    tw::store::VariableSpec answer;
    answer.name = QStringLiteral("ANSWER");
    answer.type = QStringLiteral("I");
    answer.length = 4;
    answer.displayDecimals = 0;
    // Labels are quoted with apostrophes, and an apostrophe inside a label is doubled: 'Don''t
    // know' reads as Don't know.
    answer.labels = { QStringLiteral("1 = 'Yes'"), QStringLiteral("3 = 'Don''t know'") };
    tw::store::VariableSpec text;
    text.name = QStringLiteral("TEXT1");
    text.type = QStringLiteral("T");
    text.length = 4;
    spec.variables = { answer, text };
    // The codebook lists only Joy under Themes; every marker below uses that code.
    spec.codebook = { QStringLiteral("Themes\t0"), QStringLiteral("\\Joy\t\t\t\t255\tF\t") };
    // Markers in every form a document may hold them.
    const QList<tw::store::Segment> segments {
        { 0, 5, QStringLiteral("Joy:45000&Ann%Key000000001") }, // no comment separator
        { 6, 15, QStringLiteral("Joy:45001&Ann%Key000000002\u00A6") }, // separator, no comment
        { 16, 21, QStringLiteral("Joy:45002&Ann%Key000000003\u00A6first\u2020second") },
        { 0, 21, QStringLiteral("Joy:1") }, // no day, no coder, a short key
        { 6, 21, QStringLiteral("Joy:45003&Bob+Ann%Key000000004") },
    };
    // One text ends with a paragraph end, one without.
    spec.cases.append({ 3.0, tw::store::documentRtfOfText(QString::fromLatin1(kDocText), segments) });
    // Case 1 has the value 3 and the coded text; case 2 has the value 1 and a text whose last line
    // ends in a line feed, so both endings are covered.
    spec.cases.append({ 1.0, tw::store::documentRtfOfText(QStringLiteral("Line one\nLine two\n"), {}) });
    QTemporaryDir dir, temp;
    ASSERT_TRUE(tw::store::writeProject(dir.path(), spec).ok);
    tw::store::Project project;
    ASSERT_TRUE(openReadOnly(project, dir.filePath(QStringLiteral("Forms.wpj")), temp.path()).ok);

    RoundTrip rt;
    roundTrip(rt, project);
    if (!rt.imported)
        return;
    EXPECT_TRUE(rt.imported->skipped.isEmpty()) << joined(rt.imported->skipped).toStdString();
    const QMap<QString, QString> values = projectValues(rt.back);
    // Value 3 shows its label, so the apostrophe must have crossed the export and import intact.
    EXPECT_EQ(values.value(QStringLiteral("1/ANSWER")), QStringLiteral("Don't know"));
    // Values, raw markers and plain texts must match before and after; markers are compared as
    // stored strings, so every form in the segments above must survive unchanged.
    EXPECT_EQ(values, projectValues(project));
    EXPECT_EQ(rawMarkers(rt.back), rawMarkers(project));
    EXPECT_EQ(projectTexts(rt.back), projectTexts(project));
    EXPECT_EQ(projectTexts(rt.back).value(QStringLiteral("1/TEXT1")), QString::fromLatin1(kDocText));

    // The exported texts are the documents' texts, under sources/.
    tw::NullProgress progress;
    tw::Result<tw::exchange::QdpxContent> c = tw::exchange::buildQdpx(project, progress);
    ASSERT_TRUE(c);
    QStringList texts;
    // Apart from project.qde, every member must be a text source under sources/ holding the
    // document's plain text.
    for (const tw::zip::ArchiveEntry& e : c->members) {
        if (e.name == QLatin1String("project.qde"))
            continue;
        EXPECT_TRUE(e.name.startsWith(QLatin1String("sources/"))) << e.name.toStdString();
        texts.append(QString::fromUtf8(e.data));
    }
    // Sorting makes the comparison independent of member order; the second text keeps its one
    // trailing line feed.
    texts.sort();
    EXPECT_EQ(texts, (QStringList { QString::fromLatin1(kDocText), QStringLiteral("Line one\nLine two\n") }));
}

TEST(QdpxFidelity, AForeignTextComesBackWithoutAnAddedLineEnd)
{
    // An imported text without a final line end exports exactly as it came, with no line feed
    // added, unlike the fixture text in the export test that gains one.
    Imported in;
    importArchive(in, Qde().xml());
    if (!in.opened)
        return;
    EXPECT_EQ(projectTexts(in.project).value(QStringLiteral("1/TEXT1")), QString::fromLatin1(kDocText));
    tw::NullProgress progress;
    tw::Result<tw::exchange::QdpxContent> c = tw::exchange::buildQdpx(in.project, progress);
    ASSERT_TRUE(c);
    // Two members: project.qde and the one text, taken as members[1].
    ASSERT_EQ(c->members.size(), 2);
    EXPECT_EQ(c->members[1].data, kDocText);
}

TEST(QdpxFidelity, APictureThatIsNotInTheStoreIsLeftOutOfTheExportAndSaidSo)
{
    tw::store::ProjectSpec spec;
    spec.baseName = QStringLiteral("Pics");
    tw::store::VariableSpec photo;
    photo.name = QStringLiteral("PHOTO");
    photo.type = QStringLiteral("G");
    photo.length = 4;
    spec.variables = { photo };
    // Two cases with no values; the store gets one picture under key 4242.
    spec.cases = { { QVariant() }, { QVariant() } };
    tw::store::ImageSpec image;
    image.picture = QImage::fromData(pngBytes());
    image.key = 4242;
    spec.images = { { 0, 0, image } };
    QTemporaryDir dir, temp;
    ASSERT_TRUE(tw::store::writeProject(dir.path(), spec).ok);
    {
        // Case 2 names a picture the store does not hold.
        tw::dbf::Error err;
        // The table is opened directly and destroyed at the end of the block, before the project
        // opens the files.
        auto table = tw::dbf::DbfTable::open(dir.filePath(QStringLiteral("Pics.dbf")), &err);
        ASSERT_TRUE(table) << err.message.toStdString();
        // Field 0 of record 2 now names picture 777, which the store does not hold.
        ASSERT_TRUE(table->writeMemo(2, 0, "777\t40\t30").ok());
    }
    tw::store::Project project;
    ASSERT_TRUE(openReadOnly(project, dir.filePath(QStringLiteral("Pics.wpj")), temp.path()).ok);
    RoundTrip rt;
    roundTrip(rt, project);
    if (!rt.imported)
        return;
    // Only the stored picture is exported; the missing one is reported in the export messages with
    // its case and variable.
    EXPECT_EQ(rt.exported.figures.pictureSources, 1);
    EXPECT_TRUE(joined(rt.exported.messages)
                    .contains(QStringLiteral("Case 2, PHOTO: the picture 777 is not in the "
                                             "supplementary store; it is left out.")))
        << joined(rt.exported.messages).toStdString();
    EXPECT_EQ(rt.imported->figures.pictureSources, 1);
    // The import sees one valid picture and lists nothing as skipped, because the missing picture
    // never reached the archive.
    EXPECT_TRUE(rt.imported->skipped.isEmpty()) << joined(rt.imported->skipped).toStdString();
}

TEST(QdpxFidelity, DescriptionsEndingInALineBreakComeBackWithoutCarriageReturns)
{
    Qde q;
    q.extraCodes = "<Code guid=\"aaaaaaaa-0000-0000-0000-000000000005\" name=\"Group\" isCodable=\"false\">"
                   "<Code guid=\"aaaaaaaa-0000-0000-0000-000000000006\" name=\"Calm\" isCodable=\"true\">"
                   "<Description>Calm words\n</Description></Code></Code>";
    q.cases = "<Case guid=\"ffffffff-0000-0000-0000-000000000001\" name=\"C1\"><SourceRef targetGUID=\""
        + QByteArray(kDoc) + "\"/></Case>";
    // Qde has no slot for Variables, so they are spliced in before Cases, as the schema order
    // requires.
    QByteArray xml = q.xml();
    xml.replace("<Cases>",
        "<Variables><Variable guid=\"eeeeeeee-0000-0000-0000-000000000001\" name=\"AGE\" typeOfVariable=\"Integer\">"
        "<Description>Age in years\r\nat the interview\n</Description></Variable></Variables><Cases>");
    // A project Description is added as the last child of Project.
    xml.replace("</Project>", "<Description>A study\n</Description></Project>");
    Imported in;
    importArchive(in, xml);
    if (!in.opened)
        return;
    tw::NullProgress progress;
    tw::Result<tw::exchange::QdpxContent> c = tw::exchange::buildQdpx(in.project, progress);
    ASSERT_TRUE(c);
    const QString out = QString::fromUtf8(c->projectXml);
    // Trailing line breaks are dropped from every description, and an inner \r\n comes back as \n.
    EXPECT_TRUE(out.contains(QStringLiteral("<Description>Calm words</Description>"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("<Description>Age in years\nat the interview</Description>")))
        << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("<Description>A study</Description>"))) << out.toStdString();
    // Neither a raw carriage return nor its character reference may remain anywhere in the
    // exported XML.
    EXPECT_FALSE(out.contains(QLatin1Char('\r')));
    EXPECT_FALSE(out.contains(QStringLiteral("&#13;")));
    // The settings note keeps the project's own form for the import; the rest has none of it.
    EXPECT_FALSE(out.left(out.indexOf(QStringLiteral("<Notes>"))).contains(QChar(u'\u2020')));
}
