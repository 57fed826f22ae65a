#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/AppError.h"

class Database;
class Settings;

// A backup that could not be made, and why.
class BackupError : public AppError {
public:
    explicit BackupError(const QString& reason)
        : AppError(QStringLiteral("Zálohu dat nelze vytvořit: %1").arg(reason))
        , m_reason(reason)
    {
    }
    // Why, as a clause: "složku … nelze vytvořit."
    const QString& reason() const { return m_reason; }

private:
    QString m_reason;
};

// The backups of a ledger: the folder "zalohy" in the data folder holds one folder a backup,
// named by its date and time, with a copy of data.mdb and data.ini. A backup is made in a folder
// of its own name that begins with a full stop, checked and flushed to the disk, and only then
// renamed into place: a kill or a failure leaves no backup half-made among the others.
class Backups {
public:
    struct Entry {
        QString name;
        QDateTime taken;
        // The backup's folder, with a path separator at its end.
        QString folder;
        bool operator==(const Entry&) const = default;
    };
    // What a backup holds, for the list the user restores from.
    struct Summary {
        QStringList kinds;
        qint64 records = 0;
        qint64 contacts = 0;
        // The copy of the database fails its check: it cannot be restored.
        bool damaged = false;
    };

    // The data folder ends with a path separator.
    explicit Backups(const QString& dataFolder);

    const QString& folder() const { return m_folder; }

    // Copies the database, through SQLite's online backup, and the settings file (made empty
    // first when there is none yet); then removes the backups that the keeping rule lets go, but
    // never the one to keep. Throws AppError, in Czech, when the backup cannot be made; nothing of
    // it is left then.
    Entry make(Database& database, const QString& iniPath, const QDateTime& now,
               const std::optional<Entry>& keep = std::nullopt);
    // The whole backups, newest first: a folder without either file, or whose database holds no
    // ledger, is not one.
    QList<Entry> list() const;
    // Clears what kills left: unfinished folders of processes that have ended, and empty folders.
    void clearLeftovers() const;
    static Summary summarize(const Entry& entry);

    // The backups to remove: all but the newest kKeptNewest and the newest of each of the twelve
    // months up to today's. The list is newest first.
    static QList<Entry> toRemove(const QList<Entry>& newestFirst, QDate today);

    // Replaces the ledger by a backup: the backup is copied whole first, then the database is
    // replaced in one transaction, then the settings file. A marker names the backup meanwhile, so
    // that a start after a kill finishes the restore (finishInterruptedRestore) instead of opening
    // a mix of both. Throws AppError when the backup is damaged or cannot be read, and leaves the
    // ledger as it was: a database already replaced goes back to the copy at undoPath.
    void restore(const Entry& entry, Database& database, Settings& settings,
                 const QString& undoPath) const;
    // Finishes a restore that a kill interrupted; nothing when there is none.
    void finishInterruptedRestore(Database& database, Settings& settings) const;

    static constexpr int kKeptNewest = 10;
    static constexpr int kKeptMonths = 12;

private:
    void apply(const QString& staged, Database& database, Settings& settings,
               const QString& undoPath) const;
    void remove(const Entry& entry) const;
    void removeUnfinished() const;
    QString markerPath() const;

    QString m_folder;
};
