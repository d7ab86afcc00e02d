#pragma once

#include <QString>
#include <QStringList>

namespace tw::ini {
class IniFile;
}

namespace tw::store {

// The program settings file: OPTIONS keys and the recent-projects list (MRU).
struct ProgramSettings {
    int codePanel = 100;
    int leftPanel = 200;
    int pane1 = -1, pane2 = -1, pane3 = -1; // -1: a third of the left panel
    int exportFormat = 4;
    int menuLevel = 1;
    int language = 9; // 9 English, 12 French, 3082 Spanish
    QString projectFolder;
    QString outputFolder;
    int precision = 1;
    int importTextLength = 150;
    bool dateBackup = true;
    bool sessionBackup = true;
    bool compressBackup = false;
    bool cycleColor = false;
    bool displayStartup = true;
    bool searchBar = true;
    // The reader-archive password; kept as a setting so it can be changed without a new build.
    QString archivePassword;
    // The most a reader archive may unpack to, in megabytes ("Archive size limit", 2 GB).
    int archiveSizeLimitMB = 2048;
    // The largest picture an image document may show or import, in megapixels ("Image size
    // limit", 100): a picture declaring more is refused before it is decoded.
    int imageSizeLimitMP = 100;

    // Reads every key; projectsFolder is the default of the two folders when it exists.
    void read(const tw::ini::IniFile& ini, const QString& projectsFolder);
    // Keys written when the main window closes; the pane sizes only when `withSizes` (a session
    // that never showed a project has no sizes worth keeping).
    void writeLayout(tw::ini::IniFile& ini, bool withSizes = true) const;
    // Keys written by "Program Setup..." OK.
    void writeSetup(tw::ini::IniFile& ini) const;
};

// Recent projects: up to 10 paths, newest first.
class RecentList {
public:
    static constexpr int kMax = 10;
    // A path already in the list (any letter case) keeps its place; a new one goes on top.
    void add(const QString& path);
    const QStringList& items() const { return m_items; }
    // Reads keys "10" down to "1", adding each existing file, so "1" ends on top.
    void read(const tw::ini::IniFile& ini);
    void write(tw::ini::IniFile& ini) const;

private:
    QStringList m_items;
};

} // namespace tw::store
