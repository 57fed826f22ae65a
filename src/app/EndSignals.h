#pragma once

#include <QObject>

class QSocketNotifier;

// SIGTERM and SIGHUP, which a desktop sends when the session ends (a logout, a shutdown), turned
// into a signal on the window's thread: the program then closes as its exit picture closes it,
// with the backup of the session, instead of ending where it stands.
class EndSignals : public QObject {
    Q_OBJECT

public:
    explicit EndSignals(QObject* parent = nullptr);
    ~EndSignals() override;
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

signals:
    void endRequested();

private:
    QSocketNotifier* m_notifier = nullptr;
};
