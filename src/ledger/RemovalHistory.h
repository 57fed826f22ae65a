#pragma once

#include "sqlite/Database.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <optional>

class Settings;

// What undo brought back: a row, with the words its removal was kept with and its new ID when
// another row took its own meanwhile; or a kind with its records, under the name it came back as
// when another kind took its own.
struct Undone {
    QString broughtBack;
    std::optional<qint64> newId;
    QString kind;
    QString cameBackAs;
    qint64 records = 0;
    bool isKind() const { return !kind.isEmpty(); }
};

// The removals that Ctrl+Z takes back (and the imports, whose records it removes), newest first,
// kept in the ledger file itself, so that undo works after a restart, after another program's
// changes and after a reopened connection. A row comes back with the same values and the same ID,
// and so in the same place of its listing (under a new ID when another row took its ID meanwhile);
// a kind comes back with its table, every record of it, the table's counter of IDs and its place in
// the kind list, under a free name when another kind took its name meanwhile. A removed row is kept
// in the table "=odstranene=", a removed kind's table is kept under the name "=odstraneno=N": no
// kind's name holds "=", and the kinds' lists pass over both.
class RemovalHistory {
public:
    // Removes the row with this ID by a statement that finds it only as it was loaded, and keeps
    // it for undo with the text that tells what came back. Answers how many rows went (0 when the
    // row is gone or changed). Throws DbError.
    qint64 removeRow(Database& database, const QString& table, const QString& removal,
                     const SqlParams& params, qint64 id, const QString& broughtBack);
    // Keeps an import for undo: the IDs it gave in each kind's table, from the first to the last,
    // with the words that tell what undo took back. Within the import's transaction.
    struct IdRange {
        qint64 first = 0;
        qint64 last = 0;
    };
    void keepImport(Database& database, const QMap<QString, IdRange>& added,
                    const QString& takenBack);
    // Keeps a merge for undo: the rows it added (by ID) and the rows it changed or removed as they
    // were before, per table, and the kinds it made. Within the merge's transaction.
    struct MergeUndo {
        QMap<QString, QList<qint64>> added;
        QMap<QString, std::vector<StoredRow>> before;
        QStringList kindsAdded;
    };
    void keepMerge(Database& database, const MergeUndo& merge, const QString& takenBack);
    // Removes a kind with its records from the kinds, keeping its table for undo.
    void removeKind(Database& database, Settings& settings, const QString& kindName);

    // Takes back the newest removal; answers what came back, none when nothing is left to take
    // back. The removal is kept when taking it back fails (AppError).
    std::optional<Undone> undo(Database& database, Settings& settings);
    // Empties what undo could bring back ("Vysypat"): the kept rows and kinds leave the file.
    void empty(Database& database);
    // Lets go of the removals made before a time.
    void forgetBefore(Database& database, const QDateTime& time);
    // Whether a kind's removal is kept with the kind's records: a kind still listed under that
    // name is one whose removal was killed before the settings followed.
    static bool isRemovedKind(Database& database, const QString& kindName);
    // How many removals undo can take back.
    qint64 count(Database& database);

private:
    struct Removal;
    Undone undoRow(Database& database, const Removal& removal);
    Undone undoKind(Database& database, Settings& settings, const Removal& removal);
    Undone undoImport(Database& database, const Removal& removal, const QString& added);
    Undone undoMerge(Database& database, Settings& settings, const Removal& removal,
                     const QString& merge);
    void forget(Database& database, const QString& condition, const SqlParams& params);
};
