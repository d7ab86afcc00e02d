#pragma once

#include <QString>
#include <QStringList>

#include <memory>

// A private folder for one extracted reader archive: made with mkdtemp (mode 0700, a new
// name each time, so two opens or two program instances never share or replace each other's
// files) and removed with everything in it when the object goes: when the project closes or
// the program ends. While it exists it is also registered for removal on SIGINT, SIGTERM and
// SIGHUP (installSignalCleanup), so an interrupted run leaves no decrypted copy behind.
//
// Other temporary folders are registered the same way with RemoveOnSignal. Their names carry
// the process id (pidTemplate), so that a later run can remove those of a run that was killed
// outright (sweepStaleFolders).
//
//   QString error;
//   auto folder = PrivateFolder::create("/tmp/tallyweave-1000", &error);  // ".../archive-Xa81Qz"
//   extractArchive(path, folder->path(), password);
//   folder.reset();                                                     // the copy is gone
namespace tw::zip {

class PrivateFolder {
public:
    // Makes "<parent>/archive-XXXXXX" (parent created when missing); null with *error set when
    // it cannot be made.
    static std::unique_ptr<PrivateFolder> create(const QString& parent, QString* error);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    QString path() const { return m_path; }

private:
    explicit PrivateFolder(QString path, int slot);
    QString m_path;
    int m_slot = -1;
};

// Registers a folder for removal, with everything in it, when SIGINT, SIGTERM or SIGHUP ends the
// program; the registration ends with the object (the folder's owner removes it as usual).
class RemoveOnSignal {
public:
    explicit RemoveOnSignal(const QString& folder);
    ~RemoveOnSignal();
    RemoveOnSignal(const RemoveOnSignal&) = delete;
    RemoveOnSignal& operator=(const RemoveOnSignal&) = delete;

private:
    int m_slot = -1;
};

// Installs SIGINT, SIGTERM and SIGHUP handlers that remove every registered folder (with calls
// safe in a signal handler only) and then end the program with the signal's usual effect. Call
// once from main(); harmless when called again.
void installSignalCleanup();

// A temporary folder template naming this process: "<parent>/<prefix><pid>-XXXXXX".
QString pidTemplate(const QString& parent, const QString& prefix);

// Removes the folders in parent named "<prefix><pid>-......" (one of prefixes) that belong to
// this user and whose process is no longer running; returns how many were removed.
int sweepStaleFolders(const QString& parent, const QStringList& prefixes);

} // namespace tw::zip
