#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <unistd.h>

namespace {

// How long a start waits for the running program to answer.
constexpr int kAnswerMs = 2000;
constexpr char kShow[] = "show\n";

} // namespace

SingleInstance::SingleInstance(const QString& dataFolder, QObject* parent)
    : QObject(parent)
    , m_name(socketName(dataFolder))
{
}

QString SingleInstance::socketName(const QString& dataFolder)
{
    const QString folder = QDir(dataFolder).canonicalPath();
    const QByteArray hash =
        QCryptographicHash::hash(QFile::encodeName(folder), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("stadovar-%1-%2").arg(::getuid()).arg(QString::fromLatin1(hash.left(24)));
}

bool SingleInstance::handOverToARunningOne()
{
    const auto askToShow = [this] {
        QLocalSocket socket;
        socket.connectToServer(m_name);
        if (!socket.waitForConnected(kAnswerMs))
            return false;
        socket.write(kShow);
        return socket.waitForBytesWritten(kAnswerMs) && socket.waitForReadyRead(kAnswerMs);
    };
    if (askToShow())
        return true;
    if (listen())
        return false;
    // Another start may have begun to listen just now; else the name is a leftover of a program
    // that was killed.
    if (askToShow())
        return true;
    QLocalServer::removeServer(m_name);
    listen();
    return false;
}

bool SingleInstance::listen()
{
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(m_name)) {
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (!socket->readAll().contains('\n'))
                    return;
                emit showRequested();
                socket->write("ok\n");
                socket->disconnectFromServer();
            });
        }
    });
    return true;
}
