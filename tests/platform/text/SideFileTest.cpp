/*
 * Tests finding a file that has another file's base name plus a given extension, matching letters
 * without regard to case. Also tests the lookup of a single name in a folder, ignoring case.
 */
#include "platform/text/SideFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using tw::text::findFileIgnoringCase;
using tw::text::findSideFile;

TEST(SideFile, FindsSideFilesWithoutRegardToLetterCase)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Several names differ only in letter case, and one folder is named like a side file, so the
    // rules for picking a match and for skipping folders are both exercised.
    for (const char* name : { "Multi.wpj", "Multi.DBF", "Multi.Fpt", "MULTI.STR", "multi.idx", "Multi.IDX",
             ".Hidden.vlb", "Other.wpj", "Study.backup.dbf" })
        ASSERT_TRUE(QFile(dir.filePath(name)).open(QIODevice::WriteOnly)) << name;
    ASSERT_TRUE(QDir(dir.path()).mkdir("Multi.sup")); // a folder is no side file

    const QString wpj = dir.filePath("Multi.wpj");
    struct Case {
        const char* extension;
        const char* found; // empty: none
    } cases[] = {
        { "dbf", "Multi.DBF" },
        { "FPT", "Multi.Fpt" },
        { "str", "MULTI.STR" },
        { "IDX", "Multi.IDX" }, // the exact name wins over another letter case
        { "Idx", "Multi.IDX" }, // else the first in name order ("M" sorts before "m")
        { "wpj", "Multi.wpj" },
        { "VLB", "" },
        { "sup", "" },
        { "", "" },
    };
    for (const Case& c : cases) {
        // An empty found entry means the search must return an empty string.
        const QString expected = *c.found ? dir.filePath(c.found) : QString();
        EXPECT_EQ(findSideFile(wpj, c.extension), expected) << c.extension;
    }
    // The base name runs up to the last dot, so "Study.backup" is matched whole; a name that
    // starts with a dot works too.
    EXPECT_EQ(findSideFile(dir.filePath("Study.backup.wpj"), "DBF"), dir.filePath("Study.backup.dbf"));
    EXPECT_EQ(findSideFile(dir.filePath(".hidden.x"), "VLB"), dir.filePath(".Hidden.vlb"));
    EXPECT_EQ(findFileIgnoringCase(dir.path(), "other.WPJ"), dir.filePath("Other.wpj"));
    // A name containing a path part is refused rather than followed out of the folder, and a
    // missing folder gives an empty result.
    EXPECT_EQ(findFileIgnoringCase(dir.path(), "../Other.wpj"), QString());
    EXPECT_EQ(findFileIgnoringCase(dir.filePath("absent"), "Other.wpj"), QString());
}
