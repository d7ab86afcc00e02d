#pragma once

#include <QString>

#include <memory>

// A private folder for one extracted reader archive: made with mkdtemp (mode 0700, a new
// name each time, so two opens or two program instances never share or replace each other's
// files) and removed with everything in it when the object goes: when the project closes or
// the program ends. While it exists it is also registered for removal on SIGINT and SIGTERM
// (installSignalCleanup), so an interrupted run leaves no decrypted copy behind.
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

// Installs SIGINT and SIGTERM handlers that remove every live private folder and then end the
// program with the signal's usual effect. Call once from main(); harmless when called again.
void installSignalCleanup();

} // namespace tw::zip
