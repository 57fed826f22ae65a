#pragma once

#include "data/Database.h"

#include <QString>
#include <vector>

class Settings;

// The removals of a session, so that each can be taken back, newest first: a row comes back with
// the same values and the same ID, and so in the same place of its listing (under a new ID when
// another row took its ID meanwhile); a kind comes back with its table, every record of it, the
// table's counter of IDs and its place in the kind list, under a free name when another kind took
// its name meanwhile. A removed kind's records are kept in a temporary table of the connection
// until the program closes.
class RemovalHistory {
public:
    // Removes the row with this ID by a statement that finds it only as it was loaded, and keeps
    // it for undo with the text that tells what came back. Answers how many rows went (0 when the
    // row is gone or changed). Throws DbError.
    qint64 removeRow(Database& database, const QString& table, const QString& removal,
                     const SqlParams& params, qint64 id, const QString& broughtBack);
    // Removes a kind with its table and records, as KindStore does, and keeps them for undo.
    void removeKind(Database& database, Settings& settings, const QString& kindName);

    bool isEmpty() const { return m_removals.empty(); }
    // Takes back the newest removal; answers the text that tells exactly what came back. The
    // removal is kept when taking it back fails (AppError).
    QString undo(Database& database, Settings& settings);
    // Forgets every removal, as when the data are replaced by a backup.
    void clear();

private:
    struct Removal {
        QString table;
        // A row: its stored values. A kind: none, its rows lie in keptTable.
        std::optional<StoredRow> row;
        QString keptTable;
        qsizetype kindPosition = -1;
        // The table's counter of IDs, which making the table again would start anew.
        qint64 lastId = 0;
        QString broughtBack;
    };
    QString undoRow(Database& database, const Removal& removal);
    QString undoKind(Database& database, Settings& settings, const Removal& removal);

    std::vector<Removal> m_removals;
    int m_keptTables = 0;
};
