#include "platform/zip/PrivateFolder.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <limits>
#include <mutex>

#include <fcntl.h>
#include <ftw.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tw::zip {

namespace {

// Folders to remove when a signal ends the program. The handler only reads slots whose flag
// is set; the paths are fixed buffers so the handler needs no allocation.
constexpr int kSlots = 64;
struct Slot {
    std::atomic<bool> used { false };
    char path[PATH_MAX] = {};
};
Slot g_slots[kSlots];
std::mutex g_slotMutex;

int registerFolder(const QByteArray& native)
{
    if (native.size() >= PATH_MAX)
        return -1;
    const std::lock_guard<std::mutex> lock(g_slotMutex);
    for (int i = 0; i < kSlots; ++i)
        if (!g_slots[i].used.load()) {
            std::memcpy(g_slots[i].path, native.constData(), size_t(native.size()) + 1);
            g_slots[i].used.store(true);
            return i;
        }
    return -1;
}

void unregisterFolder(int slot)
{
    if (slot < 0)
        return;
    const std::lock_guard<std::mutex> lock(g_slotMutex);
    g_slots[slot].used.store(false);
}

int removeEntry(const char* path, const struct stat*, int type, struct FTW*)
{
    if (type == FTW_DP)
        ::rmdir(path);
    else
        ::unlink(path);
    return 0;
}

void removeTree(const char* path)
{
    ::nftw(path, removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

// The layout of a directory entry as the getdents64 system call returns it.
struct DirEntry64 {
    std::uint64_t d_ino;
    std::int64_t d_off;
    unsigned short d_reclen;
    unsigned char d_type;
    char d_name[1];
};

// Removes name (a file, or a folder with everything in it) inside the folder parentFd, with
// calls that are safe in a signal handler only: openat, getdents64, unlinkat, lseek, close. No
// link is followed. Folders deeper than the depth bound are left.
void removeTreeInSignal(int parentFd, const char* name, int depth)
{
    if (::unlinkat(parentFd, name, 0) == 0 || errno == ENOENT)
        return;
    const int fd = ::openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return;
    if (depth < 24) {
        alignas(8) char buffer[2048];
        // Entries removed while a folder is read may hide others: read it again until a pass
        // removes nothing.
        for (int pass = 0; pass < 64; ++pass) {
            bool removed = false;
            ::lseek(fd, 0, SEEK_SET);
            for (;;) {
                const long n = ::syscall(SYS_getdents64, fd, buffer, sizeof buffer);
                if (n <= 0)
                    break;
                for (long at = 0; at < n;) {
                    const auto* e = reinterpret_cast<const DirEntry64*>(buffer + at);
                    at += e->d_reclen;
                    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0)
                        continue;
                    removeTreeInSignal(fd, e->d_name, depth + 1);
                    removed = true;
                }
            }
            if (!removed)
                break;
        }
    }
    ::close(fd);
    ::unlinkat(parentFd, name, AT_REMOVEDIR);
}

extern "C" void cleanupAndExit(int sig)
{
    const int savedErrno = errno;
    for (Slot& s : g_slots)
        if (s.used.load())
            removeTreeInSignal(AT_FDCWD, s.path, 0);
    errno = savedErrno;
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

bool processRuns(qint64 pid)
{
    return pid > 0 && pid <= std::numeric_limits<pid_t>::max() && (::kill(pid_t(pid), 0) == 0 || errno == EPERM);
}

} // namespace

std::unique_ptr<PrivateFolder> PrivateFolder::create(const QString& parent, QString* error)
{
    if (!QDir().mkpath(parent)) {
        *error = QStringLiteral("The temporary folder \"%1\" cannot be created.").arg(QDir::toNativeSeparators(parent));
        return nullptr;
    }
    QByteArray templ = QFile::encodeName(pidTemplate(QDir(parent).absolutePath(), QStringLiteral("archive-")));
    if (!::mkdtemp(templ.data())) {
        *error = QStringLiteral("A private folder cannot be made in \"%1\": %2")
                     .arg(QDir::toNativeSeparators(parent), QString::fromLocal8Bit(std::strerror(errno)));
        return nullptr;
    }
    const int slot = registerFolder(templ);
    return std::unique_ptr<PrivateFolder>(new PrivateFolder(QFile::decodeName(templ), slot));
}

PrivateFolder::PrivateFolder(QString path, int slot)
    : m_path(std::move(path))
    , m_slot(slot)
{ }

PrivateFolder::~PrivateFolder()
{
    removeTree(QFile::encodeName(m_path).constData());
    unregisterFolder(m_slot);
}

RemoveOnSignal::RemoveOnSignal(const QString& folder)
    : m_slot(folder.isEmpty() ? -1 : registerFolder(QFile::encodeName(QDir(folder).absolutePath())))
{ }

RemoveOnSignal::~RemoveOnSignal()
{
    unregisterFolder(m_slot);
}

void installSignalCleanup()
{
    struct sigaction sa { };
    sa.sa_handler = cleanupAndExit;
    sigemptyset(&sa.sa_mask);
    // One cleanup at a time: the other signals wait until it ends the program.
    sigaddset(&sa.sa_mask, SIGINT);
    sigaddset(&sa.sa_mask, SIGTERM);
    sigaddset(&sa.sa_mask, SIGHUP);
    sa.sa_flags = SA_RESETHAND;
    ::sigaction(SIGINT, &sa, nullptr);
    ::sigaction(SIGTERM, &sa, nullptr);
    ::sigaction(SIGHUP, &sa, nullptr);
}

QString pidTemplate(const QString& parent, const QString& prefix)
{
    return QDir(parent).filePath(prefix + QString::number(::getpid()) + QStringLiteral("-XXXXXX"));
}

int sweepStaleFolders(const QString& parent, const QStringList& prefixes)
{
    int removed = 0;
    const QDir dir(parent);
    const uid_t me = ::getuid();
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        for (const QString& prefix : prefixes) {
            if (!name.startsWith(prefix))
                continue;
            // "<prefix><pid>-" and the six characters of the template.
            const QStringView rest = QStringView(name).mid(prefix.size());
            const qsizetype dash = rest.indexOf(u'-');
            bool ok = false;
            const qint64 pid = dash > 0 ? rest.left(dash).toLongLong(&ok) : 0;
            if (!ok || rest.size() - dash - 1 != 6 || processRuns(pid))
                continue;
            const QByteArray path = QFile::encodeName(dir.filePath(name));
            struct stat st { };
            if (::lstat(path.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != me)
                continue;
            removeTree(path.constData());
            ++removed;
        }
    }
    return removed;
}

} // namespace tw::zip
