/*
 * Tests reading program settings from an INI file, including the defaults used for zero or missing
 * values, and the recent-projects list's cap, ordering and round trip through an INI file.
 */
#include "TestSupport.h"

#include "platform/ini/IniFile.h"
#include "store/ProgramSettings.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tw::store;

TEST(ProgramSettings, DefaultsAndZeroLeftPanel)
{
    tw::ini::IniFile ini;
    ini.loadFromBytes("[OPTIONS]\r\nLeft panel=0\r\nDisplay startup=0\r\n");
    ProgramSettings s;
    s.read(ini, QStringLiteral("/no/such/folder"));
    // A left panel of 0 is replaced by 30. With the folder argument naming no real path,
    // projectFolder stays empty.
    EXPECT_EQ(s.leftPanel, 30);
    EXPECT_EQ(s.codePanel, 100);
    EXPECT_EQ(s.language, 9);
    EXPECT_FALSE(s.displayStartup);
    EXPECT_TRUE(s.projectFolder.isEmpty());
    EXPECT_EQ(s.archivePassword, QStringLiteral("kEmRoT"));
}

TEST(RecentList, KeepsPlacesCapsAtTenAndReadsKeyOneOnTop)
{
    QTemporaryDir dir;
    QStringList files;
    for (int i = 0; i < 12; ++i) {
        files << dir.filePath(QStringLiteral("p%1.wpj").arg(i));
        twtest::writeFile(files.last(), "");
    }
    RecentList r;
    for (const QString& f : files)
        r.add(f);
    EXPECT_EQ(r.items().size(), 10);
    EXPECT_EQ(r.items().first(), files.at(11));
    // Re-adding an entry in upper case leaves the newest file on top.
    r.add(files.at(5).toUpper());
    EXPECT_EQ(r.items().first(), files.at(11));

    tw::ini::IniFile ini;
    r.write(ini);
    EXPECT_EQ(ini.readString(u"MRU", u"1"), files.at(11));
    // Deleting a listed file makes read skip it, leaving nine entries.
    QFile::remove(files.at(10));
    RecentList back;
    back.read(ini);
    EXPECT_EQ(back.items().size(), 9);
    EXPECT_EQ(back.items().first(), files.at(11));
}
