#pragma once

#include "ledger/RemovalHistory.h"
#include "safety/Backups.h"
#include "sqlite/Database.h"

#include <QByteArray>
#include <QDateTime>
#include <QFuture>
#include <QString>
#include <optional>
#include <utility>

class Settings;

// What keeps a breeder's work from being lost: backups at the start and the close of a session
// and before whatever removes much, a restore that can itself be taken back, and undo of the
// removals of the last twelve months. The backups of the start and the close of a session run
// off the calling thread, from a connection of their own; whatever else backs up or restores
// waits for such a backup first.
class LedgerSafety {
public:
    LedgerSafety(Database& database, Settings& settings);
    // Waits for the backup that runs: the process ends once it is written.
    ~LedgerSafety();
    LedgerSafety(const LedgerSafety&) = delete;
    LedgerSafety& operator=(const LedgerSafety&) = delete;

    Backups& backups() { return m_backups; }
    // How long a removal can be taken back.
    static constexpr int kMonthsOfUndo = 12;

    // Backs up the ledger as it is now, and copies the backup to the second place when one is
    // named; throws AppError when the backup cannot be made (a second place that cannot be
    // reached leaves a warning, see takeSecondPlaceWarning()).
    Backups::Entry backUp(const QDateTime& now, const Backups::Occasion& occasion = {});
    // The warning that the second place could not be reached, once a session.
    std::optional<Failure> takeSecondPlaceWarning();
    // A restore that a kill interrupted after the ledger's files had changed: the ledger as it was
    // found is kept, in a backup of its own.
    struct KeptLedger {
        QString interruptedBackup;
        QString keptIn;
    };
    // The start of a session: a restore that a kill interrupted is finished (or, when the files
    // changed meanwhile, given up: see takeKeptLedger()), and the ledger is backed up, off this
    // thread, when its files changed since the newest backup. Throws AppError.
    void startSession(const QDateTime& now);
    // The ledger kept as found at the start, once.
    std::optional<KeptLedger> takeKeptLedger() { return std::exchange(m_keptLedger, {}); }
    // The close of a session: a backup, off this thread, when the files changed during it.
    void endSession(const QDateTime& now);
    // The backup of the start or the close of the session that runs off the calling thread, or
    // the last one: the message to tell when it failed. Finished when none runs.
    QFuture<std::optional<QString>> runningBackup() const { return m_running; }
    void waitForBackup() { m_running.waitForFinished(); }
    // Backs up the ledger as it is, then replaces it by a backup, with the removals that undo
    // can take back as the backup holds them. Throws AppError.
    void restore(const Backups::Entry& entry, const QDateTime& now);

    // Backs up the ledger before a removal of much; why, when no backup could be made.
    std::optional<BackupError> tryBackUp(const QDateTime& now, const Backups::Occasion& occasion);

private:
    Backups::Entry backUpFrom(Database& source, const QDateTime& now,
                              const Backups::Occasion& occasion);
    void backUpOffThread(const QDateTime& now, const Backups::Occasion& occasion);
    void copyToSecondPlace(const Backups::Entry& entry, const QDateTime& now);
    // When the ledger's files were last written, as a backup compares them.
    QDateTime filesWritten() const;

    Database& m_database;
    Settings& m_settings;
    Backups m_backups;
    RemovalHistory m_removals;
    // What the ledger was at the start of the session: a close backs it up when it differs.
    struct State {
        std::optional<Database::ChangeMark> database;
        QByteArray settings;
        bool operator==(const State&) const = default;
    };
    State currentState() const;
    State m_atStart;
    bool m_secondPlaceFailed = false;
    std::optional<Failure> m_secondPlaceWarning;
    std::optional<KeptLedger> m_keptLedger;
    QFuture<std::optional<QString>> m_running;
};
