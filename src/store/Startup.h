#pragma once

#include "store/AppFolders.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// Program start-up: folder set-up before any window exists, the sample-data archives,
// the interface language chosen at start and the project named on the command line.
//
//   FolderSetup s = prepareFolders(folders, desktop);   // s.firstRun: settings file was copied in
//   SampleDataResult d = extractSampleData(folders, s.firstRun, isDataSwitch(args), password);
//   int lang = pickLanguage(9, folders.common);         // "Language.es" there -> 3082, file deleted
//   versionLabel("3.2.0.15")                            // -> "Reader v3.2"
namespace tw::store {

// The program file's name: the program settings file is kProgramName + ".ini".
inline constexpr char kProgramName[] = "Tallyweave";

// Interface languages (Windows language identifiers, as the program settings file keeps them).
inline constexpr int kLangEnglish = 9;
inline constexpr int kLangFrench = 12;
inline constexpr int kLangSpanish = 3082;

struct FolderSetup {
    bool firstRun = false; // the settings file was missing in the user folder and was copied there
    QStringList problems; // files that could not be copied or deleted (start-up goes on)
};

// Folder set-up at program start: deletes "Tallyweave.FR" in the program folder, creates the
// user and common folders, copies the program settings file from the program folder when the
// user folder lacks it (setting the first-run flag), and moves "TWV3.CDM" from the program
// folder and then from desktopFolder (when not empty) over the user folder's "Tallyweave.CDM".
FolderSetup prepareFolders(const AppFolders& folders, const QString& desktopFolder = QString());

// Deletes the stale language files "Tallyweave3.FR", "Tallyweave.FR", "Tallyweave3.ESN" and
// "Tallyweave.ESN" in the program folder and in the common folder; failures are ignored.
void deleteStaleLanguageFiles(const AppFolders& folders);

struct SampleDataResult {
    QStringList messages; // "Tallyweave data extracted" / "Lexitally data extracted" (only with "/D")
    QStringList errors; // one clear message per archive that could not be extracted
    QStringList written; // files placed into the projects folder (relative paths)
    QStringList kept; // files already present in the projects folder and left alone
};

// Main-window creation steps 4 to 6: creates the projects folder, and extracts
// "Resources/TWV Data.ZIP" (when the settings file is missing or on a first run) and, with
// "Lexitally.ini" (copied into the user folder), "Resources/Lexitally Data.ZIP" into the
// projects folder. Existing files are never overwritten. The archives are unpacked into the
// private temporary folder first, so a damaged archive leaves the projects folder untouched.
SampleDataResult extractSampleData(
    const AppFolders& folders, bool firstRun, bool showMessages, const QByteArray& password);

// Extracts one archive into targetFolder without replacing files that exist there (any letter
// case). stagingParent receives a short-lived folder. Returns an empty text on success.
QString extractWithoutOverwriting(const QString& archivePath, const QString& targetFolder, const QString& stagingParent,
    const QByteArray& password, QStringList* written = nullptr, QStringList* kept = nullptr);

// The language at start: the setting, replaced by 12 when the common folder holds
// "Language.fr" and by 3082 when it holds "Language.es"; the file found is deleted, so it
// acts once. Values other than 9, 12 and 3082 fall back to 9.
int pickLanguage(int settingLanguage, const QString& commonFolder);

// True when the first argument after the program is "/D" (show sample-data messages).
bool isDataSwitch(const QStringList& arguments);
// The first argument after the program, expanded to a full path; empty for none.
QString commandLineProject(const QStringList& arguments);

// The program's file version, four numbers joined by ".".
QString fileVersion();
// The about box's version label: "Reader v" + the file version with its third "." and the two
// characters after it removed, then a final ".0" removed twice.
QString versionLabel(const QString& fileVersion);

// Models folder: projects folder + "/Models" when it exists, else program folder + "/models".
QString modelsFolder(const AppFolders& folders);

} // namespace tw::store
