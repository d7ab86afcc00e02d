#pragma once

#include <QString>

namespace tw::store {

// The program's folders on Linux.
//
//   user folder      ~/.config/Northfold Labs/          (the program settings file)
//   common folder    ~/.local/share/Northfold Labs/
//   projects folder  ~/Documents/My Northfold Labs Projects/
//   temporary folder a private folder (mode 0700) under the system temporary folder
//   program folder   <prefix>/share/tallyweave, or the source tree's resources/ when run from a build
struct AppFolders {
    QString program;
    QString user;
    QString common;
    QString projects;
    QString temporary;

    // The folders for this user; the temporary folder is created (0700) when missing.
    static AppFolders standard();
    // The program folder for a program file in programDir: the installed data folder beside it
    // (<prefix>/share/tallyweave for <prefix>/bin), else the source tree's resources/ for a
    // build that allows it, else programDir itself.
    static QString programFolderFor(const QString& programDir);
    // The program settings file in the user folder.
    QString programSettingsFile() const;
};

} // namespace tw::store
