/*
 * Loads and saves the program-wide settings and the recent-projects list through an IniFile, with
 * options in the OPTIONS section and recent paths in MRU. read fills every field at once and
 * clamps the two size limits. The writes are split: writeLayout stores the panel sizes, export
 * format, menu level and language, and writeSetup stores the folders, precision and the backup and
 * display flags. archivePassword and the two size limits are only read here. RecentList keeps at
 * most kMax paths, newest first: read rebuilds it from keys numbered kMax down to 1, and write
 * replaces the whole section with keys 1..n.
 */
#include "store/ProgramSettings.h"

#include "platform/ini/IniFile.h"
#include "platform/zip/ReaderArchive.h"

#include <QFileInfo>

#include <algorithm>

namespace tw::store {

namespace {
const QString kOptions = QStringLiteral("OPTIONS");
const QString kMru = QStringLiteral("MRU");
} // namespace

void ProgramSettings::read(const tw::ini::IniFile& ini, const QString& projectsFolder)
{
    codePanel = ini.readInteger(kOptions, u"Code Panel", 100);
    leftPanel = ini.readInteger(kOptions, u"Left panel", 200);
    // A stored zero would leave no left panel, so it becomes 30; a missing key gets 200.
    if (leftPanel == 0)
        leftPanel = 30;
    pane1 = ini.readInteger(kOptions, u"Pane 1", -1);
    pane2 = ini.readInteger(kOptions, u"Pane 2", -1);
    pane3 = ini.readInteger(kOptions, u"Pane 3", -1);
    exportFormat = ini.readInteger(kOptions, u"Export format", 4);
    menuLevel = ini.readInteger(kOptions, u"Menu level", 1);
    language = ini.readInteger(kOptions, u"Language", 9);
    // When projectsFolder is not an existing directory, both folder defaults are the empty string.
    const QString defFolder = QFileInfo(projectsFolder).isDir() ? projectsFolder : QString();
    projectFolder = ini.readString(kOptions, u"Project folder", defFolder);
    outputFolder = ini.readString(kOptions, u"Output folder", defFolder);
    precision = ini.readInteger(kOptions, u"Precision", 1);
    importTextLength = ini.readInteger(kOptions, u"Import text length", 150);
    dateBackup = ini.readBool(kOptions, u"Date Backup", true);
    sessionBackup = ini.readBool(kOptions, u"Session backup", true);
    compressBackup = ini.readBool(kOptions, u"Compress backup", false);
    cycleColor = ini.readBool(kOptions, u"Cycle color", false);
    displayStartup = ini.readBool(kOptions, u"Display Startup", true);
    searchBar = ini.readBool(kOptions, u"Search bar", true);
    archivePassword
        = ini.readString(kOptions, u"Archive password", QString::fromLatin1(tw::zip::kDefaultArchivePassword));
    // At least 1 MB, so a stored 0 or a negative number reads as 1.
    archiveSizeLimitMB = std::max(1, ini.readInteger(kOptions, u"Archive size limit", 2048));
    // Kept within 1..2000 megapixels: a stored 5000 reads as 2000, and 0 reads as 1.
    imageSizeLimitMP = std::clamp(ini.readInteger(kOptions, u"Image size limit", 100), 1, 2000);
}

void ProgramSettings::writeLayout(tw::ini::IniFile& ini, bool withSizes) const
{
    // A pane still at -1 (never sized) gets no key written, so -1 is never put in the file.
    if (withSizes) {
        ini.writeInteger(kOptions, u"Code Panel", codePanel);
        ini.writeInteger(kOptions, u"Left panel", leftPanel);
        if (pane1 >= 0)
            ini.writeInteger(kOptions, u"Pane 1", pane1);
        if (pane2 >= 0)
            ini.writeInteger(kOptions, u"Pane 2", pane2);
        if (pane3 >= 0)
            ini.writeInteger(kOptions, u"Pane 3", pane3);
    }
    ini.writeInteger(kOptions, u"Export format", exportFormat);
    ini.writeInteger(kOptions, u"Menu level", menuLevel);
    ini.writeInteger(kOptions, u"Language", language);
}

void ProgramSettings::writeSetup(tw::ini::IniFile& ini) const
{
    ini.writeString(kOptions, u"Project folder", projectFolder);
    ini.writeString(kOptions, u"Output folder", outputFolder);
    ini.writeInteger(kOptions, u"Precision", precision);
    ini.writeInteger(kOptions, u"Import text length", importTextLength);
    ini.writeBool(kOptions, u"Date Backup", dateBackup);
    ini.writeBool(kOptions, u"Session backup", sessionBackup);
    ini.writeBool(kOptions, u"Compress backup", compressBackup);
    ini.writeBool(kOptions, u"Cycle color", cycleColor);
    ini.writeBool(kOptions, u"Display startup", displayStartup);
    ini.writeBool(kOptions, u"Search bar", searchBar);
}

void RecentList::add(const QString& path)
{
    // The duplicate check ignores letter case, so "/p/Study.wpj" and "/P/study.WPJ" count as one
    // entry, and the one already listed keeps its place.
    for (const QString& p : m_items)
        if (p.compare(path, Qt::CaseInsensitive) == 0)
            return;
    m_items.prepend(path);
    // Trims from the end, so the oldest paths go once there are more than kMax.
    while (m_items.size() > kMax)
        m_items.removeLast();
}

void RecentList::read(const tw::ini::IniFile& ini)
{
    m_items.clear();
    // Reading from the highest key down makes each prepend push earlier ones back: with 1=A, 2=B
    // and 3=C, C is added first and A last, so the list reads A, B, C. Empty keys and files that
    // no longer exist are skipped, so the list can shrink.
    for (int i = kMax; i >= 1; --i) {
        const QString p = ini.readString(kMru, QString::number(i));
        if (!p.isEmpty() && QFileInfo::exists(p))
            add(p);
    }
}

void RecentList::write(tw::ini::IniFile& ini) const
{
    // The section is erased first so that keys from an earlier, longer list (for example "7" when
    // only 5 paths remain) do not survive.
    ini.eraseSection(kMru);
    for (int i = 0; i < m_items.size(); ++i)
        ini.writeString(kMru, QString::number(i + 1), m_items.at(i));
}

} // namespace tw::store
