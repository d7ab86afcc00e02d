#include "platform/zip/PrivateFolder.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <csignal>
#include <cstring>
#include <mutex>

#include <ftw.h>
#include <limits.h>
#include <unistd.h>

namespace tw::zip {

namespace {

// Folders to remove when a signal ends the program. The handler only reads slots whose flag
// is set; the paths are fixed buffers so the handler needs no allocation.
constexpr int kSlots = 32;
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

extern "C" void cleanupAndExit(int sig)
{
    for (Slot& s : g_slots)
        if (s.used.load())
            removeTree(s.path);
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

} // namespace

std::unique_ptr<PrivateFolder> PrivateFolder::create(const QString& parent, QString* error)
{
    if (!QDir().mkpath(parent)) {
        *error = QStringLiteral("The temporary folder \"%1\" cannot be created.").arg(QDir::toNativeSeparators(parent));
        return nullptr;
    }
    QByteArray templ = QFile::encodeName(QDir(parent).absoluteFilePath(QStringLiteral("archive-XXXXXX")));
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

void installSignalCleanup()
{
    struct sigaction sa { };
    sa.sa_handler = cleanupAndExit;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESETHAND;
    ::sigaction(SIGINT, &sa, nullptr);
    ::sigaction(SIGTERM, &sa, nullptr);
}

} // namespace tw::zip
