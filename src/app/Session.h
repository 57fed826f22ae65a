#pragma once

#include <QString>
#include <optional>

class Clock;
class Dialogs;
class LedgerSafety;

// The program's session over the ledger's safety: the backups of its start and its close, and
// what it tells of them. A backup that fails is told once a session and does not stop what
// follows it; a restore found interrupted is told at the start.
class Session {
public:
    Session(LedgerSafety& safety, const Clock& clock, Dialogs& dialogs);

    // The start: a restore that a kill interrupted is finished, and the ledger is backed up off
    // this thread when it changed since the newest backup.
    void start();
    // The close: the backup of a changed ledger starts, off this thread. Nothing is told yet:
    // the window is closing.
    void end();
    // Once the window has gone: waits for the backup of the close and tells a failure of its
    // start.
    void finish();
    // Tells the failure of a backup, once a session.
    void tellFailureOnce(const QString& failure);

private:
    LedgerSafety& m_safety;
    const Clock& m_clock;
    Dialogs& m_dialogs;
    bool m_failureTold = false;
    std::optional<QString> m_closeFailure;
};
