/*
 * Opens the sample reader archive in the main window, selects five characters of the current
 * document and applies the last code in the coding bar's list. It then checks that a refusal
 * message was shown and that nothing changed: the stored memo, the view's RTF, the archive's bytes
 * and the folder's file list are all as before.
 */
#include "TestSupport.h"

#include "coding/windows/DocumentView.h"
#include "platform/dbf/DbfTable.h"
#include "ui/TMain.h"
#include "widgets/JobRunner.h"
#include "widgets/Prompts.h"

#include <QComboBox>
#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Codes applied in a project opened from a reader archive would go into the throw-away
// extraction: the window refuses with a clear message and stores nothing.
TEST(ApplyCodeInAReaderArchive, IsRefusedWithAClearMessageAndWritesNothing)
{
    QTemporaryDir config, dir;
    // Both XDG variables point into a temporary folder, so the window's settings and data
    // locations stay out of the user's own.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    qputenv("XDG_DATA_HOME", config.path().toUtf8());
    tw::ui::ScriptedPrompts prompts;
    const QString wpz = dir.filePath("Sample.wpz");
    ASSERT_TRUE(QFile::copy(QStringLiteral(TW_SOURCE_DIR "/resources/sample/Sample.wpz"), wpz));
    const QByteArray archiveBefore = twtest::readFile(wpz);

    TMain w;
    w.resize(1000, 700);
    w.show();
    w.OpenTheFile(wpz);
    w.jobs().wait(); // the case list is built as a job
    ASSERT_TRUE(w.project().isOpen()) << prompts.shown().join("|").toStdString();
    ASSERT_EQ(w.project().archivePath(), wpz);
    tw::coding::DocumentView* view = w.documentView();
    ASSERT_FALSE(view->rtf().isEmpty());
    tw::dbf::DbfTable* table = w.project().table();
    // recNo and the field named in the TextList combo identify the memo cell that a refused coding
    // must leave untouched.
    const int recno = table->recNo();
    const int field = table->fieldIndex(w.TextList()->currentText());
    ASSERT_GE(field, 0);
    const QByteArray storedBefore = table->memo(recno, field);

    view->setSelection(0, 5);
    // Any code will do, so the last entry in the list is picked; the next line checks that it is
    // not empty.
    w.codingBarCombo()->setCurrentText(w.codingBarCombo()->itemText(w.codingBarCombo()->count() - 1));
    ASSERT_FALSE(w.codingBarCombo()->currentText().isEmpty());
    w.CodeBtnClick();

    ASSERT_FALSE(prompts.shown().isEmpty());
    const QString message = prompts.shown().last();
    EXPECT_TRUE(message.contains("A reader archive cannot be changed")) << message.toStdString();
    EXPECT_FALSE(message.contains("Error on line")) << message.toStdString();
    EXPECT_EQ(table->memo(recno, field), storedBefore);
    EXPECT_EQ(view->rtf(), storedBefore);
    EXPECT_EQ(twtest::readFile(wpz), archiveBefore);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { "Sample.wpz" });
}
