/*
 * Checks start-up language handling in TMain. A Language.es file in the common folder switches the
 * interface to Spanish once and is then deleted, and the chosen id is saved to the program
 * settings. Each later switch through the Language singleton retranslates menus and open dialogs
 * but leaves texts set by code alone. The singleton outlives every window, so the fixture resets
 * it after each test.
 */
#include "TestSupport.h"

#include "platform/ini/IniFile.h"
#include "store/Startup.h"
#include "store/windows/TIntroScreen.h"
#include "store/windows/TSettingDlg.h"
#include "ui/TMain.h"
#include "widgets/Language.h"
#include "widgets/Prompts.h"

#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class StartupLanguageTest : public ::testing::Test {
protected:
    tw::ui::ScriptedPrompts prompts; // message boxes and file questions answered in advance
    void SetUp() override
    {
        // Point the per-user config and data folders into the temporary root so the tests never
        // touch real settings; AppFolders::standard is called only after these are set.
        qputenv("XDG_CONFIG_HOME", (root.path() + "/config").toUtf8());
        qputenv("XDG_DATA_HOME", (root.path() + "/share").toUtf8());
        folders = tw::store::AppFolders::standard();
        folders.program = root.path() + "/program";
        folders.projects = root.path() + "/Documents/Projects";
        tw::store::prepareFolders(folders);
    }
    // Language is a process-wide singleton, so return it to id 9, whose captions are the English
    // ones, before the next test.
    void TearDown() override { tw::ui::Language::instance()->switchTo(9); }
    QStringList menuTitles(TMain& w)
    {
        QStringList t;
        for (QAction* a : w.menuBar()->actions())
            t << a->text();
        return t;
    }
    QTemporaryDir root;
    tw::store::AppFolders folders;
};

} // namespace

TEST_F(StartupLanguageTest, LanguageEsFileSwitchesTheInterfaceToSpanishOnce)
{
    // Only the file's presence matters; its content is empty.
    twtest::writeFile(folders.common + "/Language.es", "");
    {
        TMain w;
        w.setFolders(folders);
        w.FormCreate({ "prog" }, false);
        EXPECT_TRUE(prompts.shown().isEmpty()) << prompts.shown().join("|").toStdString();
        EXPECT_EQ(tw::ui::Language::instance()->current(), 3082);
        // The file is removed after use, which is what makes the switch happen only once.
        EXPECT_FALSE(QFileInfo::exists(folders.common + "/Language.es"));
        EXPECT_EQ(menuTitles(w).value(0), "&Proyecto");
        EXPECT_EQ(w.languageMenu()->title(), "Idioma");
        EXPECT_EQ(w.IntroScreen()->OpenBtn()->text(), "Abrir un proyecto existente");
        EXPECT_EQ(w.SettingDlg()->windowTitle(), "Configuración del programa");
        QStringList items;
        for (QAction* a : w.languageMenu()->actions())
            items << a->text() + (a->isChecked() ? "*" : "");
        EXPECT_EQ(items, (QStringList { "English", "Français", "Español*" }));
        w.close(); // writes the language to the program settings file
    }
    tw::ini::IniFile ini(folders.programSettingsFile());
    EXPECT_EQ(ini.readInteger(u"OPTIONS", u"Language", 0), 3082);

    // The user picks English; the file is gone, so the next start keeps the setting.
    tw::ui::Language::instance()->switchTo(9);
    TMain w;
    w.setFolders(folders);
    w.FormCreate({ "prog" }, false);
    EXPECT_EQ(tw::ui::Language::instance()->current(), 3082);
    w.languageMenu()->actions().at(0)->trigger();
    EXPECT_EQ(tw::ui::Language::instance()->current(), 9);
    EXPECT_EQ(menuTitles(w).value(0), "&Project");
    EXPECT_EQ(w.IntroScreen()->OpenBtn()->text(), "Open an existing project");
}

TEST_F(StartupLanguageTest, EveryOpenWindowRetranslatesOnASwitch)
{
    TMain w;
    w.setFolders(folders);
    w.FormCreate({ "prog" }, false);
    w.show();
    w.SettingDlg()->show();
    int signalled = 0;
    // Counts Language::switched emissions; each of the three switches below must emit exactly
    // once.
    QObject::connect(tw::ui::Language::instance(), &tw::ui::Language::switched, &w, [&](int) { ++signalled; });
    struct Case {
        int language;
        const char* project;
        const char* settings;
    };
    const Case cases[] = { { 12, "&Projet", "Paramètres du programme" },
        { 3082, "&Proyecto", "Configuración del programa" }, { 9, "&Project", "Program settings" } };
    for (const Case& c : cases) {
        // An empty result from switchTo is taken as success.
        EXPECT_TRUE(tw::ui::Language::instance()->switchTo(c.language).isEmpty());
        EXPECT_EQ(menuTitles(w).value(0), QString::fromUtf8(c.project));
        EXPECT_EQ(w.SettingDlg()->windowTitle(), QString::fromUtf8(c.settings));
        EXPECT_EQ(w.settings().language, c.language);
    }
    EXPECT_EQ(signalled, 3);
}

TEST_F(StartupLanguageTest, ATextChangedByTheProgramIsNotRetranslated)
{
    TMain w;
    w.setFolders(folders);
    w.FormCreate({ "prog" }, false);
    QAction* about = w.aboutAction();
    // A caption set by code after creation must survive the switch to 12.
    about->setText("Custom caption");
    tw::ui::Language::instance()->switchTo(12);
    EXPECT_EQ(about->text(), "Custom caption");
}
