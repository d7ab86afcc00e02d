#include "platform/text/OutputFile.h"

#include "platform/text/FileKind.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTemporaryFile>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace tw::text {

namespace {

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

tw::Status cannotWrite(const QString& target, const QString& reason)
{
    return tw::Status::error(QObject::tr("Cannot write %1: %2").arg(target, reason));
}

// fsync on a file system that keeps nothing to sync (or cannot) is not a failure of the write.
bool syncFailed(int fd, int* error)
{
    if (::fsync(fd) == 0)
        return false;
    *error = errno;
    return *error != EINVAL && *error != EROFS && *error != ENOTSUP;
}

} // namespace

QString outputTargetProblem(const QString& path)
{
    if (const QString kind = notRegularFile(path); !kind.isEmpty())
        return kind;
    struct stat st { };
    const QByteArray name = QFile::encodeName(path);
    if (::stat(name.constData(), &st) != 0)
        return {}; // a new name
    // A file nobody may write is read-only for this program too, also when the user could
    // replace it (the owner of the folder, or root).
    if ((st.st_mode & 0222) == 0 || ::access(name.constData(), W_OK) != 0)
        return QStringLiteral("is read-only");
    return {};
}

tw::Status checkOutputTarget(const QString& path)
{
    const QString problem = outputTargetProblem(path);
    if (problem.isEmpty())
        return tw::Status::ok();
    if (problem == QLatin1String("is read-only"))
        return cannotWrite(path, QObject::tr("the file is read-only."));
    return cannotWrite(path, QObject::tr("it %1; only an ordinary file or a new name can be written.").arg(problem));
}

OutputFile::OutputFile(const QString& target)
    : m_target(target)
    , m_file(target)
{ }

OutputFile::~OutputFile()
{
    cancel();
}

tw::Status OutputFile::failure(const QString& reason) const
{
    return cannotWrite(m_target, reason);
}

tw::Status OutputFile::open()
{
    if (tw::Status s = checkOutputTarget(m_target); !s)
        return s;
    if (!m_file.open(QIODevice::WriteOnly))
        return failure(m_file.errorString());
    return tw::Status::ok();
}

bool OutputFile::write(QByteArrayView bytes)
{
    return m_file.write(bytes.data(), bytes.size()) == bytes.size();
}

tw::Status OutputFile::commit()
{
    if (!m_file.isOpen())
        return failure(QObject::tr("the file is not open."));
    // QSaveFile::commit does not look at the flush of its buffer: a write that only fails
    // there (a full disk under a small output) would still replace the earlier file.
    if (!m_file.flush() || m_file.error() != QFileDevice::NoError) {
        const QString reason = m_file.errorString();
        cancel();
        return failure(reason);
    }
    int error = 0;
    if (syncFailed(m_file.handle(), &error)) {
        cancel();
        return failure(errnoText(error));
    }
    if (!m_file.commit())
        return failure(m_file.errorString());
    return tw::Status::ok();
}

void OutputFile::cancel()
{
    if (!m_file.isOpen())
        return;
    m_file.cancelWriting();
    (void)m_file.commit(); // removes the new file; the target is not touched
}

QString writeOutputFileError(const QString& target, QByteArrayView bytes)
{
    const tw::Status s = writeOutputFile(target, bytes);
    if (s)
        return QString();
    // The message is "Cannot write TARGET: reason".
    const QString prefix = cannotWrite(target, QString()).message();
    return s.message().startsWith(prefix) ? s.message().mid(prefix.size()) : s.message();
}

tw::Status writeOutputFile(const QString& target, QByteArrayView bytes)
{
    OutputFile out(target);
    if (tw::Status s = out.open(); !s)
        return s;
    if (!out.write(bytes)) {
        const QString reason = out.device().errorString();
        out.cancel();
        return cannotWrite(target, reason);
    }
    return out.commit();
}

OutputPath::OutputPath(const QString& target)
    : m_target(target)
{ }

OutputPath::~OutputPath()
{
    if (!m_path.isEmpty() && !m_committed)
        QFile::remove(m_path);
}

tw::Status OutputPath::open()
{
    if (tw::Status s = checkOutputTarget(m_target); !s)
        return s;
    const QFileInfo fi(m_target);
    QTemporaryFile t(fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + QStringLiteral(".XXXXXX"));
    t.setAutoRemove(false);
    if (!t.open())
        return cannotWrite(m_target, t.errorString());
    m_path = t.fileName();
    t.close();
    return tw::Status::ok();
}

tw::Status OutputPath::commit()
{
    const QByteArray from = QFile::encodeName(m_path);
    const QByteArray to = QFile::encodeName(m_target);
    const int fd = ::open(from.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return cannotWrite(m_target, errnoText(errno));
    int error = 0;
    const bool failed = syncFailed(fd, &error);
    ::close(fd);
    if (failed)
        return cannotWrite(m_target, errnoText(error));
    // The new file takes the earlier file's permissions, or the usual ones for a new file.
    struct stat st { };
    mode_t mode = 0;
    if (::stat(to.constData(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::chmod(from.constData(), mode);
    if (std::rename(from.constData(), to.constData()) != 0)
        return cannotWrite(m_target, errnoText(errno));
    m_committed = true;
    return tw::Status::ok();
}

} // namespace tw::text
