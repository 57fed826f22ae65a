#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/AppError.h"
#include "safety/BackupManifest.h"

class Database;
class Settings;

// A backup that could not be made, and why: one of the kinds Failure::Kind::Backup...
class BackupError : public Failure {
public:
    using Failure::Failure;
};

// Why a backup is made, as its manifest keeps it.
struct BackupOccasion {
    BackupManifest::Reason reason = BackupManifest::Reason::ByHand;
    // The kind about to be removed.
    QString kind;
};

// The backups of a ledger: the folder "zalohy" in the data folder holds one folder a backup,
// named by its date and time, with a copy of data.mdb and data.ini and its manifest. A backup is
// made in a folder of its own name that begins with a full stop, checked and flushed to the disk,
// and only then renamed into place: a kill or a failure leaves no backup half-made among the
// others.
class Backups {
public:
    struct Entry {
        QString name;
        QDateTime taken;
        // The backup's folder, with a path separator at its end.
        QString folder;
        // None for a backup of an earlier version.
        std::optional<BackupManifest> manifest;
        bool operator==(const Entry&) const = default;

        bool madeBeforeARestore() const
        {
            return manifest && manifest->reason == BackupManifest::Reason::BeforeRestore;
        }
    };
    using Occasion = BackupOccasion;

    // The data folder ends with a path separator.
    explicit Backups(const QString& dataFolder);
    // The backups in a folder of their own, such as a ledger's folder in the second place.
    struct InFolder {
        QString folder;
    };
    explicit Backups(InFolder folder);

    const QString& folder() const { return m_folder; }

    // Copies the database, through SQLite's online backup, and the settings file (made empty
    // first when there is none yet), and writes the manifest; then removes the backups that the
    // keeping rule lets go, but never the one to keep. A state that the newest backup holds
    // already is not stored again: that backup is answered. Throws AppError, in Czech, when the
    // backup cannot be made; nothing of it is left then.
    Entry make(Database& database, const QString& iniPath, const QDateTime& now,
               const Occasion& occasion = {}, const std::optional<Entry>& keep = std::nullopt);
    // The whole backups, newest first: a folder without either file, or whose database holds no
    // ledger, is not one.
    QList<Entry> list() const;
    // Clears what kills left: unfinished folders of processes that have ended, and empty folders.
    void clearLeftovers() const;

    // The second place that every backup is copied to as well (a USB disk, a network share),
    // kept in the backups' folder, not in the ledger that a restore replaces; empty for none.
    QString secondPlace() const;
    // Names the second place, or none for an empty folder; throws AppError when it cannot be kept,
    // or when the folder lies in the data folder (its copies would be lost with it).
    void setSecondPlace(const QString& folder) const;
    // The folder of this ledger's copies in the second place: "stadovar-" and the ledger's own
    // random id, so that ledgers sharing a disk keep their copies apart and never prune or list
    // each other's.
    QString secondPlaceFolder() const;
    // Copies a backup into this ledger's folder of the second place, checks the copy against the
    // manifest and prunes the backups there by the same rule; why, when it could not. What a copy
    // killed half-way left there is cleared first.
    std::optional<Failure> copyToSecondPlace(const Entry& entry, QDate today) const;

    // The backups to remove, of a list newest first. Kept: the newest kKeptNewest of those not
    // made before a restore, and the newest kKeptNewest of those made before one, so that no
    // round of restores pushes the others out; and the first backup of each of the last kKeptDays
    // days, of each of the last kKeptMonths months and of each year.
    static QList<Entry> toRemove(const QList<Entry>& newestFirst, QDate today);

    // Replaces the ledger by a backup: its files are checked against its manifest (a backup without
    // one, by the database's check) and copied whole first, then the database is
    // replaced in one transaction, then the settings file. A marker names the backup meanwhile, so
    // that a start after a kill finishes the restore (finishInterruptedRestore) instead of opening
    // a mix of both. Throws AppError when the backup is damaged or cannot be read, and leaves the
    // ledger as it was: a database already replaced goes back to the copy at undoPath.
    void restore(const Entry& entry, Database& database, Settings& settings,
                 const QString& undoPath) const;
    // What a start found of a restore that a kill interrupted.
    struct InterruptedRestore {
        enum class State {
            None,
            Finished,
            // The database is neither the one the restore replaced nor the backup it brought
            // (a ledger copied in meanwhile): it is not overwritten.
            LedgerChanged,
        };
        State state = State::None;
        QString backup;
    };
    // Finishes a restore that a kill interrupted, when the ledger is still the one it was
    // replacing or the one it had begun to bring; a ledger that changed since is left as it is.
    InterruptedRestore finishInterruptedRestore(Database& database, Settings& settings) const;
    // Forgets a restore that was not finished: its marker and its copy of the backup.
    void dropInterruptedRestore() const;

    static constexpr int kKeptNewest = 10;
    static constexpr int kKeptDays = 14;
    static constexpr int kKeptMonths = 12;

private:
    void apply(const QString& staged, Database& database, Settings& settings,
               const QString& undoPath) const;
    void remove(const Entry& entry) const;
    void removeUnfinished() const;
    QString markerPath() const;

    QString m_folder;
};
