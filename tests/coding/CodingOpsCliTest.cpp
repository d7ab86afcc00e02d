/*
 * Runs the twv remove-coding command on a one-case fixture and checks both the messages and the
 * stored memo. The fixture document holds one Tax coding by Bob. A successful removal must turn
 * the stored RTF back into kPlain byte for byte. Every refused call must leave kCoded in place.
 */
#include "cli/TwvRun.h"

#include "platform/dbf/DbfTable.h"
#include "store/StoreFixtures.h"

#include <gtest/gtest.h>

namespace {

const QByteArray kPlain = "{\\rtf1\\ansi\\ansicpg1252 Hello big world\\par}";
// kCoded is kPlain with bookmark start and end groups around "big", so a correct removal gives
// exactly kPlain.
const QByteArray kCoded = "{\\rtf1\\ansi\\ansicpg1252 Hello {\\*\\bkmkstart Tax:39815&Bob%BBBBBBBBBBBB\xA6}big"
                          "{\\*\\bkmkend Tax:39815&Bob%BBBBBBBBBBBB\xA6} world\\par}";
const QString kMarker = QString::fromLatin1("Tax:39815&Bob%BBBBBBBBBBBB\xA6");

std::unique_ptr<twtest::FixtureProject> project()
{
    twtest::ProjectSpec spec;
    // TEXT1 is a binary memo that holds the RTF. NAME is a character field, used to test a
    // variable that is not a document.
    spec.fields = "NAME,C,20,0;TEXT1,BINARY,4,0;";
    spec.rows = { { "Ann", kCoded } };
    spec.wpj = "[OPTIONS]\r\n[CODES]\r\nPolitics\r\n\\Tax\t\t\t\t65280\tF\r\n";
    return twtest::makeProject(spec);
}

// Opens the table read-only with its own handle, not the command's. Returns record 1's TEXT1 memo,
// or an empty array if opening fails.
QByteArray storedDocument(const QString& dbf)
{
    tw::dbf::Error err;
    auto t = tw::dbf::DbfTable::open(dbf, &err, tw::dbf::DbfTable::Mode::ReadOnly);
    return t ? t->memo(1, t->fieldIndex(u"TEXT1")) : QByteArray();
}

} // namespace

TEST(TwvRemoveCoding, RemovesTheCodingAndStoresTheDocument)
{
    auto p = project();
    ASSERT_TRUE(p);
    const TwvRun r = twv({ "remove-coding", p->dbf, "--case", "1", "--variable", "TEXT1", "--marker", kMarker });
    ASSERT_EQ(r.rc, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith("Removed coding Tax:")) << r.out.toStdString();
    EXPECT_EQ(storedDocument(p->dbf), kPlain);
}

TEST(TwvRemoveCoding, RefusedRemovalsSayWhyAndChangeNothing)
{
    auto p = project();
    ASSERT_TRUE(p);
    // Exit code 1 marks bad arguments: a missing --marker or a non-numeric case. Exit code 2 marks
    // a request the project refuses. These are an absent case, an unknown or non-document
    // variable, a marker not in the document, or Bob's coding hidden from coder Ann by the rights.
    struct Case {
        QStringList args;
        int rc;
        const char* says;
    } cases[] = {
        { { "--case", "1", "--variable", "TEXT1" }, 1, "--marker" },
        { { "--case", "x", "--variable", "TEXT1", "--marker", kMarker }, 1, "case number" },
        { { "--case", "7", "--variable", "TEXT1", "--marker", kMarker }, 2, "no case 7" },
        { { "--case", "1", "--variable", "NOPE", "--marker", kMarker }, 2, "No variable" },
        { { "--case", "1", "--variable", "NAME", "--marker", kMarker }, 2, "not a text document" },
        { { "--case", "1", "--variable", "TEXT1", "--marker", "Tax:1&Bob%X" }, 2, "bookmark not found" },
        { { "--case", "1", "--variable", "TEXT1", "--marker", kMarker, "--coder", "Ann", "--rights",
              "11111110111111111111" },
            2, "may see" },
    };
    for (const Case& c : cases) {
        const TwvRun r = twv(QStringList { "remove-coding", p->dbf } + c.args);
        EXPECT_EQ(r.rc, c.rc) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
    }
    // This is checked once, after every refusal, to show that none of them wrote the memo.
    EXPECT_EQ(storedDocument(p->dbf), kCoded);
}
