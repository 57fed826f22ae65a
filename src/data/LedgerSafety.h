#pragma once

#include "data/Backups.h"
#include "data/RemovalHistory.h"

#include <QDateTime>
#include <QString>
#include <utility>

class Database;
class Settings;

// What keeps a breeder's work from being lost: backups at the start and the close of a session
// and before whatever removes much, a restore that can itself be taken back, and undo of the
// session's removals.
class LedgerSafety {
public:
    LedgerSafety(Database& database, Settings& settings);

    Backups& backups() { return m_backups; }
    RemovalHistory& removals() { return m_removals; }

    // Backs up the ledger as it is now; throws AppError.
    Backups::Entry backUp(const QDateTime& now);
    // The start of a session: a restore that a kill interrupted is finished, and the ledger is
    // backed up when its files changed since the newest backup. Throws AppError.
    void startSession(const QDateTime& now);
    // The close of a session: a backup when the files changed during it. Throws AppError.
    void endSession(const QDateTime& now);
    // Backs up the ledger as it is, then replaces it by a backup; the removals of the session no
    // longer apply. Throws AppError.
    void restore(const Backups::Entry& entry, const QDateTime& now);

    // Whether a failed backup is to be told: once a session.
    bool tellBackupFailure() { return !std::exchange(m_backupFailureTold, true); }

private:
    // When the ledger's files were last written, as a backup compares them.
    QDateTime filesWritten() const;

    Database& m_database;
    Settings& m_settings;
    Backups m_backups;
    RemovalHistory m_removals;
    QDateTime m_writtenAtStart;
    bool m_backupFailureTold = false;
};
