/*
 * Tests pin the checked-in sample project. Regenerating it must reproduce the stored files, and
 * opening a copy must show the expected cases, variable kinds, value labels, missing values, coded
 * documents, codebook, coder colours and stored picture. SampleProject copies all seven sample
 * files into a temporary folder and opens them read-only with the default archive password, so no
 * test writes into the source tree. The contains and crosses helpers classify pairs of codings
 * when counting overlaps, and the last test opens the .wpz archive on its own.
 */
#include "projectgen/ProjectGen.h"

#include "TestSupport.h"
#include "coding/Codebook.h"
#include "coding/CodingEnumerator.h"
#include "platform/dbf/DbfTable.h"
#include "platform/ini/IniFile.h"
#include "platform/rtf/RtfReader.h"
#include "platform/supstore/SupStore.h"
#include "platform/zip/ReaderArchive.h"
#include "store/Project.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tw::projectgen;

namespace {

const QString kAll = QStringLiteral("11111111111111111111");
// These are every file the sample ships with. SetUp copies each one and fails if any copy fails.
const char* const kSampleFiles[]
    = { "Sample.dbf", "Sample.FPT", "Sample.STR", "Sample.VLB", "Sample.wpj", "Sample.SUP", "Sample.wpz" };

QString sampleFolder()
{
    return QStringLiteral(TW_SOURCE_DIR "/resources/sample");
}

// A copy of the checked-in sample opened read-only, so the tests never touch the originals.
class SampleProject : public ::testing::Test {
protected:
    // An ASSERT in SetUp ends the test before its body runs when a copy or the open fails.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        for (const char* name : kSampleFiles)
            ASSERT_TRUE(QFile::copy(QDir(sampleFolder()).filePath(name), m_dir.filePath(name))) << name;
        tw::store::OpenEnvironment env;
        env.readOnly = true;
        env.tempFolder = m_temp.path();
        env.archivePassword = tw::zip::kDefaultArchivePassword;
        const tw::store::OpenResult r = m_project.OpenTheFile(m_dir.filePath("Sample.wpj"), env);
        ASSERT_TRUE(r.ok) << r.message.toStdString();
    }

    // Looks up a column by name. The kinds test checks that the index is not negative before using
    // it.
    int field(const char* name) const { return m_project.table()->fieldIndex(QString::fromLatin1(name)); }

    QTemporaryDir m_dir;
    QTemporaryDir m_temp;
    tw::store::Project m_project;
};

// True when inner lies within outer and is strictly shorter, so identical spans, and a coding
// paired with itself, do not count. Example: outer 0 to 10 holds inner 2 to 5, but 2 to 5 against
// 2 to 5 is false.
bool contains(const tw::coding::Coding& outer, const tw::coding::Coding& inner)
{
    return outer.start <= inner.start && inner.end <= outer.end
        && (outer.end - outer.start) > (inner.end - inner.start);
}

// True when a starts first, b starts inside a, and b runs past a's end, so a 0 to 10 and b 6 to 16
// cross. Swapping them gives false, so each crossing pair is counted once.
bool crosses(const tw::coding::Coding& a, const tw::coding::Coding& b)
{
    return a.start < b.start && b.start < a.end && a.end < b.end;
}

} // namespace

TEST(SampleFiles, CheckedInFilesAreWhatTheGeneratorWrites)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeProject(dir.path(), sampleProject()).ok);
    // The store and the archive carry creation times; the other files repeat byte for byte.
    for (const char* name : { "Sample.dbf", "Sample.FPT", "Sample.STR", "Sample.VLB", "Sample.wpj" }) {
        // readFile returns empty on failure, so without this check two missing files would compare
        // equal.
        const QByteArray fresh = twtest::readFile(dir.filePath(name));
        ASSERT_FALSE(fresh.isEmpty()) << name;
        EXPECT_EQ(twtest::readFile(QDir(sampleFolder()).filePath(name)), fresh)
            << name << " is out of date: run make-sample resources/sample";
    }
}

TEST_F(SampleProject, HasADozenCasesWithEveryVariableKind)
{
    const tw::dbf::DbfTable* t = m_project.table();
    EXPECT_EQ(t->recordCount(), 12);
    // TEXT1 and PHOTO have the same field kind. The document and image variable lists checked next
    // are where they differ.
    const QList<std::pair<const char*, int>> kinds { { "NAME", tw::dbf::kKindCharacter },
        { "AGE", tw::dbf::kKindInteger }, { "GENDER", tw::dbf::kKindInteger }, { "SCORE", tw::dbf::kKindFloat },
        { "INTDATE", tw::dbf::kKindDate }, { "CONSENT", tw::dbf::kKindLogical }, { "TEXT1", tw::dbf::kKindBinaryMemo },
        { "PHOTO", tw::dbf::kKindBinaryMemo } };
    for (const auto& [name, kind] : kinds) {
        ASSERT_GE(field(name), 0) << name;
        EXPECT_EQ(t->field(field(name)).kind, kind) << name;
    }
    // TEXT2 is listed as a document variable although it is not among the kinds checked above.
    EXPECT_EQ(m_project.documentVariables(), (QStringList { QStringLiteral("TEXT1"), QStringLiteral("TEXT2") }));
    EXPECT_EQ(m_project.imageVariables(), QStringList { QStringLiteral("PHOTO") });
    EXPECT_EQ(m_project.dictionary().VariableDescription(QStringLiteral("TEXT1")), QStringLiteral("Interview"));
    EXPECT_EQ(m_project.dictionary().VariableDescription(QStringLiteral("TEXT2")), QStringLiteral("Notes"));
    EXPECT_EQ(m_project.ReadProjectSetting(QStringLiteral("OPTIONS"), QStringLiteral("Description")),
        QStringLiteral("{NAME} ({AGE})"));
    // Memo cells show placeholders instead of their contents. Case 2's photo placeholder is lower
    // case, unlike case 1's.
    EXPECT_EQ(m_project.cellText(1, field("TEXT1")), QStringLiteral("[DOCUMENT]"));
    EXPECT_EQ(m_project.cellText(1, field("PHOTO")), QStringLiteral("[IMAGE]"));
    EXPECT_EQ(m_project.cellText(2, field("PHOTO")), QStringLiteral("[image]"));
}

TEST_F(SampleProject, ShowsLabelsSharedLabelsAndMissingValues)
{
    tw::store::VariableDictionary& dict = m_project.dictionary();
    const int gender = dict.VariableIndex(QStringLiteral("GENDER"));
    const int birth = dict.VariableIndex(QStringLiteral("BIRTHREG"));
    const int region = dict.VariableIndex(QStringLiteral("REGION"));
    EXPECT_TRUE(dict.HasValueLabels(gender));
    // GENDER, REGION and BIRTHREG all resolve through value labels. REGION value 4 gives West and
    // BIRTHREG value 2 gives South.
    EXPECT_EQ(dict.FormatValueAt(gender, QStringLiteral("1")), QStringLiteral("Female"));
    EXPECT_EQ(dict.FormatValueAt(region, QStringLiteral("4")), QStringLiteral("West"));
    EXPECT_EQ(dict.FormatValueAt(birth, QStringLiteral("2")), QStringLiteral("South"));
    // Case 6 gave no age, case 8 no score.
    const int age = dict.VariableIndex(QStringLiteral("AGE"));
    const int score = dict.VariableIndex(QStringLiteral("SCORE"));
    // The dictionary formats case 6's blank age as "(missing)", while cellText leaves the same
    // cell empty.
    EXPECT_EQ(dict.FormatValueAt(age, m_project.table()->text(6, field("AGE"))), QStringLiteral("(missing)"));
    EXPECT_EQ(m_project.cellText(6, field("AGE")), QString());
    EXPECT_EQ(m_project.cellText(8, field("SCORE")), QString());
    EXPECT_EQ(m_project.cellText(1, field("NAME")), QStringLiteral("Maria Lopez"));
    // Case 1's score is present, which contrasts with case 8's blank one.
    EXPECT_FALSE(m_project.cellText(1, field("SCORE")).isEmpty());
    EXPECT_FALSE(dict.FormatValueAt(score, m_project.table()->text(1, field("SCORE"))).isEmpty());
}

TEST_F(SampleProject, DocumentsHoldProseAndNestedOverlappingCodingsOfTwoCoders)
{
    tw::coding::Codebook book;
    book.LoadCode(m_dir.filePath("Sample.wpj"));
    QSet<QString> coders;
    int withComment = 0, multiLineComment = 0, nested = 0, crossing = 0, sameParagraph = 0;
    // Both document variables of all 12 cases are scanned. Every coding is compared with every
    // coding of the same document, itself included.
    for (const char* var : { "TEXT1", "TEXT2" }) {
        for (int rec = 1; rec <= 12; ++rec) {
            const QByteArray rtf = m_project.table()->memo(rec, field(var));
            const tw::rtf::ReadResult doc = tw::rtf::readRtf(rtf);
            ASSERT_TRUE(doc.ok());
            // Interview documents need at least 9 paragraphs, and notes need at least 3.
            EXPECT_GE(doc.document.paragraphs.size(), QString::fromLatin1(var) == QLatin1String("TEXT1") ? 9 : 3);
            const tw::coding::DocumentCodings d = tw::coding::enumerateTextCodings(rtf, { kAll, QString() });
            EXPECT_TRUE(d.error.isEmpty());
            EXPECT_FALSE(d.codings.isEmpty()) << var << " case " << rec;
            for (const tw::coding::Coding& c : d.codings) {
                coders.insert(c.info.coder);
                // Every coded name must exist in the project's codebook.
                EXPECT_GE(book.indexOf(c.info.code), 0) << c.info.code.toStdString();
                EXPECT_TRUE(c.info.hasDate);
                EXPECT_EQ(c.info.key.size(), 12);
                EXPECT_FALSE(c.text.isEmpty());
                withComment += !c.info.comment.isEmpty();
                multiLineComment += c.info.comment.contains(QStringLiteral("\r\n"));
                for (const tw::coding::Coding& o : d.codings) {
                    nested += contains(c, o);
                    crossing += crosses(c, o);
                    // Counts ordered pairs in which c, a single-paragraph coding, ends at or
                    // before o starts and no newline lies between c's start and o's end, so both
                    // sit in the same paragraph with c first. The address check leaves out c
                    // paired with itself.
                    sameParagraph += &c != &o && !c.text.contains(QLatin1Char('\n')) && c.end <= o.start
                        && !doc.document.text.mid(c.start, o.end - c.start).contains(QLatin1Char('\n'));
                }
            }
        }
    }
    // There must be exactly the two coders, Ann and Ben.
    EXPECT_EQ(coders, (QSet<QString> { QStringLiteral("Ann"), QStringLiteral("Ben") }));
    // These are lower bounds only, so the sample can gain codings without breaking the checks.
    EXPECT_GE(withComment, 5);
    EXPECT_GE(multiLineComment, 1);
    EXPECT_GE(nested, 5);
    EXPECT_GE(crossing, 3);
    EXPECT_GE(sameParagraph, 10);
}

TEST_F(SampleProject, CodebookHasNestedCategoriesColoursAVirtualGroupAndAHiddenCode)
{
    tw::coding::Codebook book;
    book.LoadCode(m_dir.filePath("Sample.wpj"));
    ASSERT_GE(book.codeCount(), 12);
    const int jobLoss = book.indexOf(QStringLiteral("Job loss"));
    ASSERT_GE(jobLoss, 0);
    EXPECT_EQ(book.item(jobLoss).depth, 2);
    // FindCategory gives the path of categories above a code, joined by backslashes.
    EXPECT_EQ(book.FindCategory(QStringLiteral("Job loss")), QStringLiteral("Work\\Employment"));
    EXPECT_EQ(book.item(book.indexOf(QStringLiteral("Health"))).state, tw::coding::StateVirtualGroup);
    EXPECT_EQ(book.item(book.indexOf(QStringLiteral("Mental health"))).state, tw::coding::StateGroupedCode);
    EXPECT_EQ(book.item(book.indexOf(QStringLiteral("Interviewer note"))).state, tw::coding::StateHiddenCode);
    EXPECT_EQ(book.ShortCutToCodeName(QLatin1Char('M')), QStringLiteral("Money worries"));
    QSet<int> colours;
    // Each code must have its own colour, so the set of colours must be as large as the code
    // count.
    for (const tw::coding::CodebookItem& item : book.items())
        if (item.isCode())
            colours.insert(item.colour);
    EXPECT_EQ(colours.size(), book.codeCount());

    const tw::ini::IniFile ini(m_dir.filePath("Sample.wpj"));
    // Coder colours are stored in the .wpj and are read in the order Ann, then Ben.
    const QList<tw::coding::CoderColour> cc = tw::coding::readCoderColours(ini);
    ASSERT_EQ(cc.size(), 2);
    EXPECT_EQ(cc.at(0).coder, QStringLiteral("Ann"));
    EXPECT_EQ(cc.at(0).colour, rgbColour(0, 0, 255));
    EXPECT_EQ(cc.at(1).coder, QStringLiteral("Ben"));
    EXPECT_EQ(cc.at(1).colour, rgbColour(255, 128, 0));
}

TEST_F(SampleProject, PhotoIsAStoredPictureWithAreasCodedByBothCoders)
{
    // The photo memo holds three tab-separated fields: the store record number, then the picture's
    // width and height, which the decoded BMP must match.
    const QString value = QString::fromLatin1(m_project.table()->memo(1, field("PHOTO")));
    const QStringList parts = value.split(QLatin1Char('\t'));
    ASSERT_EQ(parts.size(), 3);
    ASSERT_NE(m_project.supStore(), nullptr);
    const auto rec = m_project.supStore()->findImage(parts.at(0).toInt());
    ASSERT_TRUE(rec.has_value());
    EXPECT_EQ(rec->MMType, 3);
    const QImage picture = QImage::fromData(rec->MMContent, "BMP");
    EXPECT_EQ(picture.width(), parts.at(1).toInt());
    EXPECT_EQ(picture.height(), parts.at(2).toInt());
    const tw::coding::DocumentCodings areas = tw::coding::enumerateImageCodings(rec->MMInfo, { kAll, QString() });
    EXPECT_EQ(areas.imageWidth, picture.width());
    ASSERT_EQ(areas.codings.size(), 3);
    QSet<QString> coders;
    for (const tw::coding::Coding& a : areas.codings) {
        coders.insert(a.info.coder);
        // Each area must fit inside the picture.
        EXPECT_LE(a.right, picture.width());
        EXPECT_LE(a.bottom, picture.height());
    }
    EXPECT_EQ(coders.size(), 2);
}

// Opens only the .wpz, copied alone into a fresh folder, and expects the same 12 cases and two
// document variables as the loose files.
TEST(SampleFiles, ReaderArchiveOpensAsTheSameProject)
{
    QTemporaryDir dir, temp;
    ASSERT_TRUE(QFile::copy(QDir(sampleFolder()).filePath("Sample.wpz"), dir.filePath("Sample.wpz")));
    tw::store::Project p;
    tw::store::OpenEnvironment env;
    env.readOnly = true;
    env.tempFolder = temp.path();
    env.archivePassword = tw::zip::kDefaultArchivePassword;
    const tw::store::OpenResult r = p.OpenTheFile(dir.filePath("Sample.wpz"), env);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_EQ(p.table()->recordCount(), 12);
    EXPECT_EQ(p.documentVariables().size(), 2);
    // Opening the archive unpacks into the temporary folder, where the store file TWVReader.SUP
    // must appear.
    EXPECT_TRUE(QFileInfo::exists(temp.filePath("TWVReader.SUP")));
    // Without the password nothing is extracted.
    QTemporaryDir other;
    EXPECT_FALSE(tw::zip::extractArchive(dir.filePath("Sample.wpz"), other.path(), "wrong").ok);
}
