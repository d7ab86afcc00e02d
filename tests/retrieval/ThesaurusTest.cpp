/*
 * Tests Thesaurus, which holds category names with word lists each closed by "|". It expands
 * "@NAME" references into parenthesised OR lists, normalises typed content, and loads and saves a
 * TALLYWEAVE.THS file in a user folder, falling back to a copy in a program folder.
 * insertReference, which places a reference into query text, is tested here too.
 */
#include "retrieval/Thesaurus.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tw::retrieval;

TEST(Thesaurus, ExpandsACategoryIntoAnOrListQuotingOperatorWords)
{
    Thesaurus th;
    th.append("LOVE", "LOVE|PEACE|WAR|");
    th.append("NEG", "never|not|");
    // The expansion is padded with spaces and joins the words with OR. An operator word such as
    // "not" is single-quoted, so it is searched as a word.
    EXPECT_EQ(*th.ExpandReference("@LOVE"), " ( LOVE OR PEACE OR WAR ) ");
    EXPECT_EQ(*th.ExpandReference("@NEG"), " ( never OR 'not' ) ");
}

TEST(Thesaurus, NamesAreComparedExactly)
{
    Thesaurus th;
    th.append("WAR", "war|");
    EXPECT_EQ(th.FindThesaurusCategory("WAR"), 0);
    EXPECT_EQ(th.FindThesaurusCategory("war"), -1);
    auto r = th.ExpandReference("@war");
    ASSERT_FALSE(r);
    EXPECT_EQ(r.message(), "Thesaurus entry war not found!");
}

TEST(Thesaurus, TypedContentIsSortedWithTheFirstSpellingKept)
{
    // Words are split on any whitespace, CRLF included, and sorted. Duplicates differing only in
    // case keep the spelling seen first, so "Peace" wins over "peace".
    EXPECT_EQ(Thesaurus::normaliseContent("war  Peace war peace"), "Peace|war|");
    EXPECT_EQ(Thesaurus::normaliseContent("b\r\na   c"), "a|b|c|");
    EXPECT_FALSE(Thesaurus::nameCharAllowed(u'|'));
    EXPECT_FALSE(Thesaurus::contentCharAllowed(u'@'));
}

TEST(Thesaurus, TheProgramFoldersCopyIsReadAndWrittenToTheUserFolder)
{
    QTemporaryDir user, program;
    ASSERT_TRUE(twtest::writeFile(QDir(program.path()).filePath("TALLYWEAVE.THS"), "WAR\tbattle|war|\r\n"));
    Thesaurus th;
    // With no user file, the program folder's file is read and copied byte for byte into the user
    // folder.
    ASSERT_TRUE(th.LoadThesaurus(user.path(), program.path()).isOk());
    EXPECT_EQ(th.count(), 1);
    EXPECT_EQ(twtest::readFile(QDir(user.path()).filePath("TALLYWEAVE.THS")), QByteArray("WAR\tbattle|war|\r\n"));
}

TEST(Thesaurus, NoFileAnywhereGivesAnEmptyThesaurusAndTheFirstCategoryIsSaved)
{
    QTemporaryDir user, program;
    Thesaurus th;
    ASSERT_TRUE(th.LoadThesaurus(user.path(), program.path()).isOk());
    EXPECT_EQ(th.count(), 0);
    th.append("PEACE", Thesaurus::normaliseContent("peace calm"));
    ASSERT_TRUE(th.SaveThesaurus(user.path()).isOk());
    Thesaurus again;
    ASSERT_TRUE(again.LoadThesaurus(user.path(), program.path()).isOk());
    EXPECT_EQ(again.lines(), QStringList({ "PEACE\tcalm|peace|" }));
}

TEST(Thesaurus, ADamagedFileIsReportedAndNotOverwrittenUntilEdited)
{
    QTemporaryDir user;
    const QString path = QDir(user.path()).filePath("TALLYWEAVE.THS");
    const QByteArray damaged("WAR\tbattle|war|\r\nthis line has no tab\r\n");
    ASSERT_TRUE(twtest::writeFile(path, damaged));
    Thesaurus th;
    // The status names the first unreadable line by number, while the readable category is still
    // loaded.
    tw::Status s = th.LoadThesaurus(user.path(), QString());
    EXPECT_FALSE(s.isOk());
    EXPECT_TRUE(s.message().contains("line 2")) << s.message().toStdString();
    EXPECT_EQ(th.count(), 1); // the readable category is usable
    // A save before any edit leaves the damaged file untouched. After an edit the file is
    // rewritten from the loaded categories only, dropping the unreadable line.
    ASSERT_TRUE(th.SaveThesaurus(user.path()).isOk());
    EXPECT_EQ(twtest::readFile(path), damaged);
    th.append("PEACE", "peace|");
    ASSERT_TRUE(th.SaveThesaurus(user.path()).isOk());
    EXPECT_EQ(twtest::readFile(path), QByteArray("WAR\tbattle|war|\r\nPEACE\tpeace|\r\n"));
}

TEST(Thesaurus, NonAsciiEntriesSurviveARoundTrip)
{
    QTemporaryDir user;
    Thesaurus th;
    th.append("CAFE", QString::fromUtf8("café|łódź|"));
    ASSERT_TRUE(th.SaveThesaurus(user.path()).isOk());
    Thesaurus again;
    ASSERT_TRUE(again.LoadThesaurus(user.path(), QString()).isOk());
    EXPECT_EQ(again.content(0), QString::fromUtf8("café|łódź|"));
}

TEST(Thesaurus, AnInsertedReferenceReplacesTheSelectionAndPutsTheCaretBehindIt)
{
    // The arguments are text, selection start, selection length and name. "war " is 4 characters
    // and "@LOVE" is 5, and a space is added after it, so the caret lands at 10, before "peace".
    // In empty text no spaces are added and the caret is 5.
    InsertedReference r = insertReference("war peace", 4, 0, "LOVE");
    EXPECT_EQ(r.text, "war @LOVE peace");
    EXPECT_EQ(r.caret, 10);
    // The two selected spaces are replaced, and the reference still ends up with one space on each
    // side.
    r = insertReference("war  peace", 3, 2, "LOVE");
    EXPECT_EQ(r.text, "war @LOVE peace");
    r = insertReference("", 0, 0, "LOVE");
    EXPECT_EQ(r.text, "@LOVE");
    EXPECT_EQ(r.caret, 5);
}
