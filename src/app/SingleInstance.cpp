#include "app/SingleInstance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kLockName[] = "stadovar.lock";
constexpr char kShow[] = "show\n";
// How long a start waits to reach a running program's socket at one try.
constexpr int kConnectMs = 200;
constexpr unsigned long kRetryMs = 100;

QByteArray lockPath(const QString& dataFolder)
{
    return QFile::encodeName(QDir(dataFolder).filePath(QLatin1String(kLockName)));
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
    // The lock goes with the descriptor; the file stays for the next start to lock.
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
        m_lockFd =
            ::open(lockPath(m_folder).constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    return m_lockFd >= 0 && ::flock(m_lockFd, LOCK_EX | LOCK_NB) == 0;
}

bool SingleInstance::askToShow() const
{
    // A running program that is busy takes the request when it is free again: it is enough that
    // the request reached its socket.
    QLocalSocket socket;
    socket.connectToServer(socketName(m_folder));
    if (!socket.waitForConnected(kConnectMs))
        return false;
    socket.write(kShow);
    return socket.waitForBytesWritten(kConnectMs);
}

void SingleInstance::listen()
{
    // The lock is held: a socket of that name is a leftover of a program that was killed.
    const QString name = socketName(m_folder);
    QLocalServer::removeServer(name);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(name)) {
        // The window works all the same; only a later start cannot raise it.
        delete std::exchange(m_server, nullptr);
        return;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            const auto answer = [this, socket] {
                if (!socket->readAll().contains('\n'))
                    return;
                emit showRequested();
                socket->disconnectFromServer();
            };
            connect(socket, &QLocalSocket::readyRead, this, answer);
            if (socket->bytesAvailable() > 0)
                answer();
        }
    });
}

void SingleInstance::stopListening()
{
    if (!m_server)
        return;
    m_server->close();
    delete std::exchange(m_server, nullptr);
}
