#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

// One window per ledger: the first start on a data folder listens on a local socket named after
// the folder; a later start on the same folder asks it to bring its window to the front, and ends.
// Another folder has another name, so it opens another window.
class SingleInstance : public QObject {
    Q_OBJECT

public:
    // The data folder ends with a path separator.
    explicit SingleInstance(const QString& dataFolder, QObject* parent = nullptr);

    // Asks a running program on the folder to show its window; true when one answered, and this
    // start should end. Otherwise this start listens from now on.
    bool handOverToARunningOne();

    // The local socket's name of a data folder: the same for every spelling of the folder.
    static QString socketName(const QString& dataFolder);

signals:
    // A later start on the same folder asks for the window.
    void showRequested();

private:
    bool listen();

    QString m_name;
    QLocalServer* m_server = nullptr;
};
