#pragma once

#include <QObject>
#include <QString>
#include <chrono>

class QSocketNotifier;

// One window per ledger. The program that runs on a data folder holds an exclusive lock (flock)
// on the folder for as long as it runs: a bind mount of the folder shares the lock, and a killed
// program's lock ends with its process. It also listens on a Unix-domain socket in the user's
// runtime folder, named after the folder, so that a later start can ask it to
// bring its window to the front. A start while the previous program still finishes its close waits
// for the lock, and opens its own window then.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // The data folder ends with a path separator.
    explicit SingleInstance(const QString& dataFolder, QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Claim {
        Owned,       // this start holds the ledger and listens for later starts
        HandedOver,  // a running program was asked to show its window: this start ends
        NotAnswering // another program holds the ledger and did not take the request in time
    };
    Claim claim(std::chrono::milliseconds patience = std::chrono::seconds(30));

    // Holds the ledger without a window, for a command that changes it; false when a running
    // program holds it.
    bool holdLedger() { return lock(); }

    // A close has begun: later starts wait for the lock instead of asking for the window.
    void stopListening();

    // The local socket of a data folder: the same for every path that reaches the folder.
    static QString socketName(const QString& dataFolder);

signals:
    // A later start on the same folder asks for the window.
    void showRequested();

private:
    bool lock();
    bool askToShow() const;
    void listen();
    void takeRequests();

    QString m_folder;
    int m_lockFd = -1;
    // The listening socket and its path while this start listens.
    int m_socketFd = -1;
    QByteArray m_socketPath;
    QSocketNotifier* m_requests = nullptr;
};
