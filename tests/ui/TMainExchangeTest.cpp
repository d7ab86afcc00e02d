/*
 * Checks REFI-QDA exchange through TMain. A project built from fixtures is exported to a .qdpx
 * file and imported into an empty folder, after which the imported copy is the open project.
 * Export and import run as jobs, so each step waits on jobs() before checking, and results are
 * read from ScriptedPrompts.
 */
#include "StoreFixtures.h"
#include "TestSupport.h"

#include "store/Startup.h"
#include "ui/TMain.h"
#include "widgets/JobRunner.h"
#include "widgets/Prompts.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class TMainExchangeTest : public ::testing::Test {
protected:
    tw::ui::ScriptedPrompts prompts; // message boxes and file questions answered in advance
    void SetUp() override
    {
        // Config and data share one temporary folder, keeping the tests away from real settings.
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qputenv("XDG_DATA_HOME", config.path().toUtf8());
    }
    QTemporaryDir config;
};

} // namespace

TEST_F(TMainExchangeTest, ExportsTheOpenProjectAndOpensTheImportedCopy)
{
    twtest::ProjectSpec s;
    s.fields = "NAME,C,20,0;AGE,I,4,0;TEXT1,BINARY,4,0;";
    // Ann's document carries one coding bookmark for the code Joy, which the export report must
    // count as one coding; Bob has no document.
    s.rows = { { "Ann", 34,
                   QByteArray("{\\rtf1\\ansi Hello {\\*\\bkmkstart Joy:45000&Ann%AbCdEf012345\\'a6}world"
                              "{\\*\\bkmkend Joy:45000&Ann%AbCdEf012345\\'a6}\\par}") },
        { "Bob", 51, QVariant() } };
    // The codebook defines Joy under Themes so the coding refers to a known code.
    s.wpj = "[OPTIONS]\r\nDescription={NAME}\r\n[CODES]\r\nThemes\t0\r\n\\Joy\t\t\t\t255\tF\t\r\n";
    auto p = twtest::makeProject(s);
    ASSERT_TRUE(p);
    TMain w;
    w.OpenTheFile(p->wpj);
    w.jobs().wait(); // the case list is built as a job
    ASSERT_TRUE(w.project().isOpen());

    QStringList items;
    for (QAction* a : w.projectMenu()->actions())
        items << a->text();
    EXPECT_TRUE(items.contains(QStringLiteral("Export project (REFI-QDA)..."))) << items.join(u'|').toStdString();

    QTemporaryDir work;
    const QString file = work.filePath(QStringLiteral("Study.qdpx"));
    ASSERT_TRUE(w.exportProjectTo(file));
    w.jobs().wait();
    // The report is checked only after the export job has finished.
    ASSERT_FALSE(prompts.shown().isEmpty());
    EXPECT_TRUE(prompts.shown().last().contains(QStringLiteral("codings 1"))) << prompts.shown().last().toStdString();

    const QString folder = work.filePath(QStringLiteral("Imported"));
    ASSERT_TRUE(w.importQdpxInto(file, folder));
    w.jobs().wait();
    // The open project's data now lives in the target folder, so it is the imported copy and not
    // the original.
    EXPECT_EQ(QFileInfo(w.project().dataFilePath()).absolutePath(), QFileInfo(folder).absoluteFilePath());
    EXPECT_EQ(w.project().table()->recordCount(), 2);

    // A second import into the same, now full, folder is refused with a message.
    prompts.clearShown();
    // The target now holds the first import, so the same call returns false and gives one message.
    EXPECT_FALSE(w.importQdpxInto(file, folder));
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(prompts.shown().first().contains(QStringLiteral("is not empty")));
}

TEST_F(TMainExchangeTest, AnExchangeFileOnTheCommandLineIsImportedIntoTheFolderChosen)
{
    // A double-click on a .qdpx file starts the program with it: it is imported as "Open" does.
    twtest::ProjectSpec s;
    s.fields = "NAME,C,20,0;TEXT1,BINARY,4,0;";
    s.rows = { { "Ann", QByteArray("{\\rtf1\\ansi Hello\\par}") }, { "Bob", QVariant() } };
    s.wpj = "[OPTIONS]\r\nDescription={NAME}\r\n";
    auto p = twtest::makeProject(s);
    ASSERT_TRUE(p);
    QTemporaryDir work;
    const QString file = work.filePath(QStringLiteral("Study.qdpx"));
    {
        // Scoped so the export finishes and this window is gone before the second one starts.
        TMain exporter;
        exporter.OpenTheFile(p->wpj);
        exporter.jobs().wait();
        ASSERT_TRUE(exporter.exportProjectTo(file));
        exporter.jobs().wait();
    }

    tw::store::AppFolders folders = tw::store::AppFolders::standard();
    folders.program = work.filePath(QStringLiteral("program"));
    tw::store::prepareFolders(folders);
    TMain w;
    w.setFolders(folders);
    // With the .qdpx file as the only argument, FormActivate asks for a target folder.
    w.FormCreate({ "tallyweave-reader", file }, false);
    const QString folder = work.filePath(QStringLiteral("Imported"));
    bool asked = false;
    QTimer poll;
    // FormActivate waits in a modal file dialog, so a 20 ms poll finds the active one, fills in
    // the target and accepts it.
    QObject::connect(&poll, &QTimer::timeout, &w, [&] {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            asked = true;
            d->selectFile(folder);
            if (auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(folder); // the name as typed, whatever the view has loaded yet
            static_cast<QDialog*>(d)->accept(); // QFileDialog::accept checks the name given
        }
    });
    poll.start(20);
    EXPECT_TRUE(w.FormActivate());
    poll.stop();
    w.jobs().wait();
    EXPECT_TRUE(asked);
    ASSERT_TRUE(w.project().isOpen());
    EXPECT_EQ(QFileInfo(w.project().dataFilePath()).absolutePath(), QFileInfo(folder).absoluteFilePath());
    EXPECT_EQ(w.project().table()->recordCount(), 2);
}
