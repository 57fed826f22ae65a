#include "app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

constexpr char kShow[] = "show\n";
// How long a start waits to reach a running program's socket at one try.
constexpr int kConnectMs = 200;
constexpr unsigned long kRetryMs = 100;

// The folder itself is locked: the note of the computer in it (stadovar.lock) is replaced whole
// whenever it is refreshed, which a lock on it would not survive.
QByteArray lockPath(const QString& dataFolder)
{
    return QFile::encodeName(QDir(dataFolder).absolutePath());
}

// The address of a socket path; false when the path is too long for one.
bool addressOf(const QByteArray& path, sockaddr_un& address)
{
    address = {};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof(address.sun_path)))
        return false;
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    return true;
}

// A request read from a later start: it is whole once its line has come, within a moment.
bool readsRequest(int client)
{
    QByteArray read;
    pollfd waiting{client, POLLIN, 0};
    while (!read.contains('\n') && ::poll(&waiting, 1, kConnectMs) == 1) {
        char part[16];
        const ssize_t got = ::read(client, part, sizeof part);
        if (got <= 0)
            break;
        read.append(part, qsizetype(got));
    }
    return read.contains('\n');
}

} // namespace

SingleInstance::SingleInstance(const QString& dataFolder, QObject* parent)
    : QObject(parent)
    , m_folder(dataFolder)
{
}

SingleInstance::~SingleInstance()
{
    stopListening();
    // The lock goes with the descriptor.
    if (m_lockFd >= 0)
        ::close(m_lockFd);
}

QString SingleInstance::socketName(const QString& dataFolder)
{
    struct stat file {};
    const bool found = ::stat(lockPath(dataFolder).constData(), &file) == 0;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return QStringLiteral("%1/stadovar-%2-%3")
        .arg(folder)
        .arg(found ? qulonglong(file.st_dev) : 0)
        .arg(found ? qulonglong(file.st_ino) : 0);
}

SingleInstance::Claim SingleInstance::claim(std::chrono::milliseconds patience)
{
    const QDeadlineTimer deadline(patience);
    for (;;) {
        if (lock()) {
            listen();
            return Claim::Owned;
        }
        if (askToShow())
            return Claim::HandedOver;
        if (deadline.hasExpired())
            return Claim::NotAnswering;
        QThread::msleep(kRetryMs);
    }
}

bool SingleInstance::lock()
{
    if (m_lockFd < 0)
        m_lockFd = ::open(lockPath(m_folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return m_lockFd >= 0 && ::flock(m_lockFd, LOCK_EX | LOCK_NB) == 0;
}

bool SingleInstance::askToShow() const
{
    // A running program that is busy takes the request when it is free again: it is enough that
    // the request reached its socket, whose queue holds it meanwhile.
    sockaddr_un address;
    if (!addressOf(QFile::encodeName(socketName(m_folder)), address))
        return false;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return false;
    const ssize_t length = ssize_t(std::strlen(kShow));
    const bool sent =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::send(socket, kShow, size_t(length), MSG_NOSIGNAL) == length;
    ::close(socket);
    return sent;
}

void SingleInstance::listen()
{
    // The lock is held: a socket of that name is a leftover of a program that was killed.
    const QByteArray path = QFile::encodeName(socketName(m_folder));
    sockaddr_un address;
    if (!addressOf(path, address))
        return;
    ::unlink(path.constData());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    // Only the user reaches it: the socket is made without access for others.
    const mode_t before = ::umask(0077);
    const bool listening =
        socket >= 0 &&
        ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
        ::listen(socket, 8) == 0;
    ::umask(before);
    if (!listening) {
        // The window works all the same; only a later start cannot raise it.
        if (socket >= 0)
            ::close(socket);
        return;
    }
    m_socketFd = socket;
    m_socketPath = path;
    m_requests = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    connect(m_requests, &QSocketNotifier::activated, this, &SingleInstance::takeRequests);
}

void SingleInstance::takeRequests()
{
    for (;;) {
        const int client = ::accept4(m_socketFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            return;
        const bool asked = readsRequest(client);
        ::close(client);
        if (asked)
            emit showRequested();
    }
}

void SingleInstance::stopListening()
{
    if (m_socketFd < 0)
        return;
    delete std::exchange(m_requests, nullptr);
    ::close(std::exchange(m_socketFd, -1));
    ::unlink(m_socketPath.constData());
}
