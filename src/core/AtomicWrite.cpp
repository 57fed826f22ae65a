#include "core/AtomicWrite.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Six random letters and digits, as mkstemp makes them; a name of small letters only, such as a
// user's "data.ini.backup", is not taken for one.
bool isTemporarySuffix(QStringView suffix)
{
    const auto isCapitalOrDigit = [](QChar c) {
        return (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    };
    const auto isLetterOrDigit = [&](QChar c) {
        return isCapitalOrDigit(c) || (c >= u'a' && c <= u'z');
    };
    return suffix.size() == 6 && std::all_of(suffix.begin(), suffix.end(), isLetterOrDigit) &&
           std::any_of(suffix.begin(), suffix.end(), isCapitalOrDigit);
}

constexpr char kTemporarySuffix[] = ".tmp";

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t chunk =
            ::write(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (chunk < 0 && errno == EINTR)
            continue;
        if (chunk <= 0)
            return false;
        written += chunk;
    }
    return true;
}

} // namespace

void keepModeOf(int fd, const QString& path)
{
    struct stat old {};
    if (::lstat(QFile::encodeName(path).constData(), &old) != 0 || !S_ISREG(old.st_mode))
        return;
    // Only root may give a file away; another user's file keeps at least its mode.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM)
        return;
    ::fchmod(fd, old.st_mode & 07777);
}

bool flushToDisk(const QString& path)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool flushed = ::fsync(fd) == 0;
    ::close(fd);
    return flushed;
}

bool writeAtomically(const QString& path, const QByteArray& bytes)
{
    const QByteArray target = QFile::encodeName(path);
    const QByteArray temporary = target + kTemporarySuffix;
    ::unlink(temporary.constData());
    const int fd =
        ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    keepModeOf(fd, path);
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temporary.constData(), target.constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    // The rename itself is made durable; it happened whether or not the folder can be flushed.
    flushToDisk(QFileInfo(path).absolutePath());
    return true;
}

bool processHasEnded(qint64 pid)
{
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

bool removeWithoutFollowing(const QString& path)
{
    // "link/" would name what the link points to.
    const QByteArray name = QFile::encodeName(QDir::cleanPath(path));
    struct stat found {};
    if (::lstat(name.constData(), &found) != 0)
        return errno == ENOENT;
    // Qt's recursive removal removes the links it meets inside a folder, but lists the folder a
    // link names as if it were the folder asked for.
    if (!S_ISDIR(found.st_mode))
        return ::unlink(name.constData()) == 0;
    return QDir(path).removeRecursively();
}

QStringList leftoverTemporaries(const QString& path)
{
    QStringList found;
    if (QFile::exists(path + QLatin1String(kTemporarySuffix)))
        found.append(path + QLatin1String(kTemporarySuffix));
    const QFileInfo file(path);
    const QString prefix = file.fileName() + QLatin1Char('.');
    for (const QString& name :
         QDir(file.absolutePath()).entryList({prefix + QStringLiteral("*")}, QDir::Files)) {
        if (isTemporarySuffix(QStringView(name).mid(prefix.size())))
            found.append(file.absoluteDir().filePath(name));
    }
    return found;
}
