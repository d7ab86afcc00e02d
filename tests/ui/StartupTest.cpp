/*
 * Drives the start-up path of TMain: prepareFolders reports whether this is a first run,
 * FormCreate takes the command line and that flag, and FormActivate shows the start-up dialog or
 * opens a project. The dialog is up while FormActivate waits, so each test queues a zero-delay
 * timer that inspects and closes it. ScriptedPrompts records every message instead of showing it.
 * Other tests drive TIntroScreen, TSettingDlg and TIntro directly through replaceable hooks, so no
 * real file picker or browser is used.
 */
#include "TestSupport.h"

#include "platform/ini/IniFile.h"
#include "platform/zip/ReaderArchive.h"
#include "store/Startup.h"
#include "store/windows/TIntro.h"
#include "store/windows/TIntroScreen.h"
#include "store/windows/TSettingDlg.h"
#include "ui/TMain.h"
#include "widgets/Prompts.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Each test gets its own temporary root with config, data, program and projects folders beneath
// it; the projects folder name contains spaces.
class StartupWindowTest : public ::testing::Test {
protected:
    tw::ui::ScriptedPrompts prompts; // message boxes and file questions answered in advance
    void SetUp() override
    {
        qputenv("XDG_CONFIG_HOME", (root.path() + "/config").toUtf8());
        qputenv("XDG_DATA_HOME", (root.path() + "/share").toUtf8());
        folders = tw::store::AppFolders::standard();
        folders.program = root.path() + "/program";
        folders.projects = root.path() + "/Documents/My Northfold Labs Projects";
        QDir().mkpath(folders.program + "/Resources");
    }
    QTemporaryDir root;
    tw::store::AppFolders folders;
};

// What the start-up dialog looked like while it was on screen.
struct IntroSeen {
    // Defaults are the opposite of what the first-run test expects, and both tops at -1 fail the
    // less-than check, so a callback that never ran cannot pass.
    bool shown = false;
    bool reopenEnabled = true;
    bool createVisible = true;
    int openTop = -1;
    int reopenTop = -1;
    bool dontShowChecked = true;
    QStringList texts;
};

} // namespace

TEST_F(StartupWindowTest, FirstRunWithoutSettingsFileShowsTheStartupDialog)
{
    // The program folder holds the default settings file and the sample data.
    twtest::writeFile(folders.program + "/Tallyweave.ini", "[OPTIONS]\r\nPrecision=2\r\n");
    // The archive holds one sample project, which the first-run start is expected to place under
    // the projects folder.
    ASSERT_TRUE(tw::zip::writeArchive(
        folders.program + "/Resources/TWV Data.ZIP", { { "Sample/Sample.wpj", "[OPTIONS]\r\n" } }, QByteArray())
                    .ok);
    // No per-user settings file exists yet; this is the state in which prepareFolders must report
    // a first run.
    ASSERT_FALSE(QFileInfo::exists(folders.programSettingsFile()));

    const tw::store::FolderSetup setup = tw::store::prepareFolders(folders);
    ASSERT_TRUE(setup.firstRun);
    TMain w;
    w.setFolders(folders);
    w.FormCreate({ "tallyweave-reader" }, setup.firstRun);
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.shown().join("|").toStdString();
    EXPECT_TRUE(QFileInfo::exists(folders.projects + "/Sample/Sample.wpj"));
    w.show();

    IntroSeen seen;
    // Runs once FormActivate is processing events with the dialog up. It records the dialog's
    // state, then presses Close so FormActivate can return.
    QTimer::singleShot(0, &w, [&] {
        TIntroScreen* d = w.IntroScreen();
        seen.shown = d->isVisible();
        seen.reopenEnabled = d->ReopenBtn()->isEnabled();
        seen.createVisible = d->CreateBtn()->isVisible();
        seen.openTop = d->OpenBtn()->y();
        seen.reopenTop = d->ReopenBtn()->y();
        seen.dontShowChecked = d->Show()->isChecked();
        seen.texts = { d->OpenBtn()->text(), d->ReopenBtn()->text(), d->Show()->text(), d->CloseBtn()->text() };
        d->CloseBtn()->click();
    });
    EXPECT_TRUE(w.FormActivate());

    // The start says where the sample went; the test's answer (not Yes) leaves it closed.
    ASSERT_EQ(prompts.shown().size(), 1);
    EXPECT_TRUE(prompts.shown().at(0).contains(QDir::toNativeSeparators(folders.projects + "/Sample")))
        << prompts.shown().at(0).toStdString();
    EXPECT_TRUE(seen.shown);
    EXPECT_FALSE(seen.reopenEnabled); // nothing opened yet
    EXPECT_FALSE(seen.createVisible);
    EXPECT_LT(seen.openTop, seen.reopenTop);
    EXPECT_LT(seen.openTop, 48); // moved up into the hidden button's place
    EXPECT_FALSE(seen.dontShowChecked);
    EXPECT_EQ(seen.texts,
        (QStringList { "Open an existing project", "Re-open a recently opened project",
            "Don't show this dialog in the future", "Close" }));
    EXPECT_FALSE(w.project().isOpen());
    // The copied settings reach the settings dialog; the folders default to the projects folder.
    EXPECT_EQ(w.SettingDlg()->Precision()->value(), 2);
    EXPECT_EQ(w.SettingDlg()->ProjectFolder()->text(), folders.projects);
    EXPECT_EQ(w.defaultProjectFolder(), folders.projects);
    // A second activation does nothing.
    EXPECT_TRUE(w.FormActivate());
}

TEST_F(StartupWindowTest, FirstRunOpensTheSampleWhenTheUserSaysYesAndOnlyThen)
{
    // Uses the real data archive from the source tree, so the sample is a full project that can
    // actually be opened.
    ASSERT_TRUE(QFile::copy(QStringLiteral(TW_SOURCE_DIR "/resources/Resources/TWV Data.ZIP"),
        folders.program + "/Resources/TWV Data.ZIP"));
    const tw::store::FolderSetup setup = tw::store::prepareFolders(folders);
    {
        TMain w;
        w.setFolders(folders);
        w.FormCreate({ "prog" }, setup.firstRun);
        // Queued before FormActivate so the question about the sample is answered Yes.
        prompts.answerNextQuestion(QMessageBox::Yes);
        bool introShown = false;
        // If the dialog does appear it is closed so the test cannot hang; the check below expects
        // it never showed because the sample was opened instead.
        QTimer::singleShot(0, &w, [&] {
            introShown = w.IntroScreen()->isVisible();
            w.IntroScreen()->close();
        });
        EXPECT_TRUE(w.FormActivate());
        EXPECT_FALSE(introShown);
        ASSERT_TRUE(w.project().isOpen()) << prompts.shown().join("|").toStdString();
        EXPECT_EQ(QFileInfo(w.project().openedPath()).canonicalFilePath(),
            QFileInfo(folders.projects + "/Sample/Sample.wpj").canonicalFilePath());
    }
    // A later start has nothing new to place and asks nothing.
    prompts.clearShown();
    TMain w;
    w.setFolders(folders);
    w.FormCreate({ "prog" }, false);
    QTimer::singleShot(0, &w, [&] { w.IntroScreen()->close(); });
    EXPECT_TRUE(w.FormActivate());
    EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.shown().join("|").toStdString();
    EXPECT_FALSE(w.project().isOpen());
}

TEST_F(StartupWindowTest, DontShowAgainIsWrittenAtOnceAndSuppressesTheDialog)
{
    tw::store::prepareFolders(folders);
    {
        TMain w;
        w.setFolders(folders);
        w.FormCreate({ "prog" }, false);
        w.show();
        QTimer::singleShot(0, &w, [&] {
            // Clicks the box whose text, as the first test shows, is the don't-show-again option.
            w.IntroScreen()->Show()->click();
            w.IntroScreen()->CloseBtn()->click();
        });
        w.FormActivate();
        // Read while the window still exists, proving the value is written at the click and not at
        // close.
        tw::ini::IniFile ini(folders.programSettingsFile());
        // The default true makes a false result mean the key was written.
        EXPECT_FALSE(ini.readBool(u"OPTIONS", u"Display startup", true));
        EXPECT_FALSE(w.SettingDlg()->DisplayStartup()->isChecked());
    }
    TMain w;
    w.setFolders(folders);
    w.FormCreate({ "prog" }, false);
    bool shown = false;
    QTimer::singleShot(0, &w, [&] {
        shown = w.IntroScreen()->isVisible();
        w.IntroScreen()->close();
    });
    w.FormActivate();
    EXPECT_FALSE(shown);
}

TEST_F(StartupWindowTest, CommandLineProjectMissingIsSaidAndTheStartupDialogShown)
{
    tw::store::prepareFolders(folders);
    TMain w;
    w.setFolders(folders);
    w.FormCreate({ "prog", root.path() + "/missing.wpj" }, false);
    bool shown = false;
    QTimer::singleShot(0, &w, [&] {
        shown = w.IntroScreen()->isVisible();
        w.IntroScreen()->CloseBtn()->click();
    });
    EXPECT_TRUE(w.FormActivate());
    EXPECT_TRUE(shown);
    ASSERT_EQ(prompts.shown().size(), 1);
    // The one message names the missing file, and the dialog was still shown after it.
    EXPECT_TRUE(prompts.shown().first().contains("missing.wpj"));
}

TEST_F(StartupWindowTest, CancelledOpenLeavesTheStartupDialogOnScreen)
{
    TIntroScreen d;
    int opens = 0;
    // openProject only counts calls; projectIsOpen decides whether the dialog hides after Open.
    d.openProject = [&] { ++opens; };
    d.projectIsOpen = [] { return false; };
    d.show();
    d.OpenBtn()->click();
    EXPECT_EQ(opens, 1);
    // With the project still not open, as after a cancelled file choice, the dialog stays.
    EXPECT_TRUE(d.isVisible());
    d.projectIsOpen = [] { return true; };
    d.OpenBtn()->click();
    EXPECT_FALSE(d.isVisible());
}

TEST_F(StartupWindowTest, DataSwitchShowsTheExtractionMessage)
{
    ASSERT_TRUE(
        tw::zip::writeArchive(folders.program + "/Resources/TWV Data.ZIP", { { "A.txt", "a" } }, QByteArray()).ok);
    tw::store::prepareFolders(folders);
    TMain w;
    w.setFolders(folders);
    // The /D argument makes FormCreate extract the archive, which gives exactly one message.
    w.FormCreate({ "prog", "/D" }, false);
    EXPECT_EQ(prompts.shown(), QStringList { "Tallyweave data extracted" });
}

TEST_F(StartupWindowTest, SettingsDialogCancelRestoresTheRememberedFive)
{
    TSettingDlg d;
    tw::store::ProgramSettings s;
    s.projectFolder = "/p";
    s.outputFolder = "/o";
    s.precision = 3;
    s.dateBackup = true;
    s.cycleColor = false;
    s.displayStartup = true;
    // load fills the controls; FormActivate then remembers the five values that the click below
    // puts back.
    d.load(s);
    EXPECT_EQ(d.windowTitle(), "Program settings");
    EXPECT_FALSE(d.AutoBackup()->isVisibleTo(&d));
    EXPECT_FALSE(d.AutoBackupDays()->isEnabled());
    EXPECT_EQ(d.AutoBackupDays()->value(), 7);
    d.FormActivate();
    // Returns a folder only for the project folder's title and current text, so the result proves
    // which start folder and title OpenExclusionLClick passes.
    d.pickFolder = [](const QString& start, const QString& title) {
        return title == "Project Folder" && start == "/p" ? QString("/chosen") : QString();
    };
    d.OpenExclusionLClick();
    EXPECT_EQ(d.ProjectFolder()->text(), "/chosen");
    d.OutputFolder()->setText("/x");
    d.Precision()->setValue(5);
    d.DateBackup()->setChecked(false);
    d.CycleColor()->setChecked(true);
    d.DisplayStartup()->setChecked(false);
    // ElPopupButton2Click puts the five remembered values back into their controls. The don't-show
    // value is not among them and keeps its edit.
    d.ElPopupButton2Click();
    tw::store::ProgramSettings back;
    d.store(back);
    EXPECT_EQ(back.projectFolder, "/p");
    EXPECT_EQ(back.outputFolder, "/o");
    EXPECT_EQ(back.precision, 3);
    EXPECT_TRUE(back.dateBackup);
    EXPECT_FALSE(back.cycleColor);
    EXPECT_FALSE(back.displayStartup); // not one of the five
}

TEST_F(StartupWindowTest, AboutBoxShowsTheVersionLabelAndLinksThroughTheInfoFile)
{
    // Only the first line of info.lnk is appended to the web address when the link is opened, as
    // the URL check below shows.
    twtest::writeFile(folders.program + "/info.lnk", "?from=reader\r\nsecond line\r\n");
    TIntro intro(folders);
    QList<QUrl> opened;
    // Records each URL instead of opening it; returning true reports success.
    intro.openUrl = [&](const QUrl& u) {
        opened << u;
        return true;
    };
    intro.setAboutMode(true);
    intro.show();
    EXPECT_EQ(intro.VersionLbl()->text(), tw::store::versionLabel(tw::store::fileVersion()));
    EXPECT_EQ(intro.VersionLbl()->text(), "Reader v3.2");
    EXPECT_FALSE(intro.TranslatorLbl()->isVisible());
    EXPECT_FALSE(intro.MakerLbl()->isVisible());
    EXPECT_TRUE(intro.OkBtn()->isVisible());
    // A framed, movable window whose web address is drawn as a link; the splash stays bare.
    EXPECT_FALSE(intro.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(intro.findChild<QLabel*>("LinkLbl")->text().contains("<a href"));
    emit intro.findChild<QLabel*>("LinkLbl")->linkActivated("#");
    ASSERT_EQ(opened.size(), 1);
    opened.clear();
    intro.hide();
    // Splash mode is frameless, and its link and program-path clicks still reach openUrl. The
    // second click opens the program folder as a local file URL.
    intro.setAboutMode(false);
    EXPECT_TRUE(intro.windowFlags().testFlag(Qt::FramelessWindowHint));
    intro.LinkLblClick();
    intro.Programpath1Click();
    ASSERT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.at(0).toString(), TIntro::webAddress() + "?from=reader");
    EXPECT_EQ(opened.at(1), QUrl::fromLocalFile(folders.program));
}
