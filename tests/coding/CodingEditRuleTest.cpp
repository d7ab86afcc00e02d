/*
 * Tests the rules that guard writing codings into a stored document: canEdit, applyCoding and
 * removeStoredCoding. Each call gets a DocumentCell naming one memo of a DBF table and an
 * AccessContext holding a rights string and a coder name. The fixture writes one record whose
 * TEXT1 memo holds a short RTF text, and loads a codebook with the codes Power and Conflict under
 * Cat. Every test then reads the memo back to prove what was or was not written.
 */
#include "coding/Codebook.h"
#include "coding/CodingOps.h"

#include "platform/dbf/DbfTable.h"
#include "platform/rtf/RtfReader.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tw::coding;

namespace {

// Separator that ends a marker's key, before any comment.
const QString kBar = QString(QChar(kCommentSeparator));
const QString kAllRights = "11111111111111111111";
// Differs from full rights only in the eighth character, which limits a coder to codings whose
// coder list names them.
const QString kOwnCodingsOnly = "11111110111111111111";

class EditRule : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath("Cases.dbf");
        // The field spec gives a 10-character NAME and a binary TEXT1 memo. The record is flushed
        // so the memo is stored before the cell reads it.
        ASSERT_TRUE(tw::dbf::DbfTable::create(path, "NAME,C,10,0;TEXT1,BINARY,4,0;").ok());
        tw::dbf::Error err;
        table = tw::dbf::DbfTable::open(path, &err);
        ASSERT_TRUE(table) << err.message.toStdString();
        ASSERT_TRUE(table->appendRecord({ QString("one"), original }).ok());
        ASSERT_TRUE(table->flush().ok());
        cell.table = table.get();
        // Records count from 1, so this is the row just appended.
        cell.record = 1;
        cell.field = table->fieldIndex(u"TEXT1");
        cell.name = "case 1, TEXT1";
        codebook.loadSectionLines({ "Cat", "\\Power\t\t\t\t255\tF", "\\Conflict\t\t\t\t255\tF" });
    }
    QTemporaryDir dir;
    QString path;
    std::unique_ptr<tw::dbf::DbfTable> table;
    DocumentCell cell;
    Codebook codebook;
    // The plain text is "We talked about power and conflict.". "We talked about " is 16
    // characters, so power spans 16 to 21 despite the italic group around it.
    const QByteArray original = "{\\rtf1\\ansi\\ansicpg1252 We talked about {\\i power} and conflict.\\par}";
};

// Builds a request with only code and range set; all other fields keep their defaults.
ApplyCodingRequest request(const QString& code, qsizetype start, qsizetype end)
{
    ApplyCodingRequest r;
    r.code = code;
    r.start = start;
    r.end = end;
    return r;
}

} // namespace

TEST_F(EditRule, CanEditRefusesArchivesReadOnlyVariablesAndCodingsTheCoderMayNotSee)
{
    DocumentCell archive = cell;
    archive.archivePath = "/data/Study.wpz";
    DocumentCell readOnly = cell;
    readOnly.readOnly = true;
    // Bob's marker and a marker shared by Bob and Ann. A string not in marker form counts as no
    // coding at all, so it is refused too.
    const QString bobs = "Power:45000&Bob%KKKKKKKKKKKK" + kBar;
    const QString shared = "Power:45000&Bob+Ann%KKKKKKKKKKKK" + kBar;
    struct Case {
        const char* what;
        DocumentCell cell;
        AccessContext who;
        QString marker;
        const char* says; // empty: allowed
    } cases[] = {
        { "ordinary document", cell, { kAllRights, "Ann" }, QString(), "" },
        { "reader archive", archive, { kAllRights, "Ann" }, QString(), "reader archive" },
        { "read-only variable", readOnly, { kAllRights, "Ann" }, QString(), "read-only" },
        { "another coder's coding, all visible", cell, { kAllRights, "Ann" }, bobs, "" },
        { "another coder's coding, own only", cell, { kOwnCodingsOnly, "Ann" }, bobs, "may see" },
        { "a shared coding, own only", cell, { kOwnCodingsOnly, "Ann" }, shared, "" },
        { "not a coding at all", cell, { kAllRights, "Ann" }, "plain bookmark", "may see" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const tw::Status s = canEdit(c.cell, c.who, c.marker);
        if (*c.says == 0) {
            EXPECT_TRUE(s.isOk()) << s.message().toStdString();
        } else {
            EXPECT_FALSE(s.isOk());
            EXPECT_TRUE(s.message().contains(c.says)) << s.message().toStdString();
        }
    }
}

TEST_F(EditRule, ApplyCodingStoresTheCodingAndRemovalRestoresTheBytes)
{
    // The code may be given as a category path, but the marker keeps only its last part. Fixing
    // the day and key makes the whole marker predictable.
    ApplyCodingRequest fixed = request("Cat\\Power", 16, 21);
    fixed.dayNumber = 45000;
    fixed.key = "AbCdEfGhIjKl";
    int step = -1;
    // step receives the stage applyCoding reached; the refusal cases below check it.
    const tw::Result<CodingEdit> added = applyCoding(cell, fixed, codebook, { kAllRights, "Ann" }, {}, &step);
    ASSERT_TRUE(added) << added.message().toStdString();
    EXPECT_EQ(added->marker, "Power:45000&Ann%AbCdEfGhIjKl" + kBar);
    // The stored memo equals the returned RTF, and the new bookmark covers the text power.
    EXPECT_EQ(table->memo(1, cell.field), added->rtf);
    EXPECT_EQ(tw::rtf::readRtf(added->rtf).document.bookmarkText(added->marker), "power");

    // Bob may not remove Ann's coding when he sees only his own.
    EXPECT_FALSE(removeStoredCoding(cell, added->marker, { kOwnCodingsOnly, "Bob" }));
    EXPECT_EQ(table->memo(1, cell.field), added->rtf);

    const tw::Result<CodingEdit> removed = removeStoredCoding(cell, added->marker, { kOwnCodingsOnly, "Ann" });
    ASSERT_TRUE(removed) << removed.message().toStdString();
    // Removing the only coding gives back the original bytes exactly, not just the same text.
    EXPECT_EQ(table->memo(1, cell.field), original);
}

TEST_F(EditRule, RefusedCodingsSayWhichStepAndWriteNothing)
{
    DocumentCell archive = cell;
    archive.archivePath = "/data/Study.wpz";
    DocumentCell readOnly = cell;
    readOnly.readOnly = true;
    // Refusals come from three stages. ApplyRefused covers the cell itself, and ApplyMarker a
    // coder or code that cannot form a marker. ApplyInsert covers a range that is empty, negative,
    // past the text or only blanks (index 2 is the space after We).
    struct Case {
        const char* what;
        DocumentCell cell;
        ApplyCodingRequest request;
        QString coder;
        int step;
        const char* says;
    } cases[] = {
        { "reader archive", archive, request("Power", 16, 21), "Ann", ApplyRefused, "reader archive" },
        { "read-only variable", readOnly, request("Power", 16, 21), "Ann", ApplyRefused, "read-only" },
        { "blank coder", cell, request("Power", 16, 21), "  ", ApplyMarker, "coder" },
        { "code not in the codebook", cell, request("Peace", 16, 21), "Ann", ApplyMarker, "not in the codebook" },
        { "a category is not a code", cell, request("Cat", 16, 21), "Ann", ApplyMarker, "not in the codebook" },
        { "code with a colon", cell, request("Po:wer", 16, 21), "Ann", ApplyMarker, "\":\"" },
        { "range past the text", cell, request("Power", 16, 999), "Ann", ApplyInsert, "not inside the text" },
        { "empty range", cell, request("Power", 16, 16), "Ann", ApplyInsert, "not inside the text" },
        { "negative start", cell, request("Power", -1, 3), "Ann", ApplyInsert, "not inside the text" },
        { "only blanks", cell, request("Power", 2, 3), "Ann", ApplyInsert, "no text" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int step = -1;
        const tw::Result<CodingEdit> r = applyCoding(c.cell, c.request, codebook, { kAllRights, c.coder }, {}, &step);
        ASSERT_FALSE(r);
        EXPECT_EQ(step, c.step);
        EXPECT_TRUE(r.message().contains(c.says)) << r.message().toStdString();
    }
    // No refused case changed the stored memo.
    EXPECT_EQ(table->memo(1, cell.field), original);
}
