/*
 * Logs removed rows, imports, merges and removed kinds in a table of the database itself, so that
 * the newest entry can be taken back, one for each undo. The writers make the log when it is
 * missing and append an entry; undo() reads the entry with the highest ID, chooses the way back by
 * what it holds, and the entry is deleted in the transaction that restores the data. A removed
 * kind is not copied: its table is renamed after the entry's ID, and renamed back. Where the
 * settings change as well, their lock is taken before the transaction and they are written after
 * it.
 */
#include "ledger/RemovalHistory.h"

#include "core/AppError.h"
#include "core/KindName.h"
#include "core/Settings.h"
#include "ledger/KindTables.h"
#include "ledger/Schema.h"
#include "ledger/StoredRowWrite.h"
#include "sqlite/SqlIdentifier.h"
#include "sqlite/Transaction.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// What undo can bring back, newest last: a row's values as JSON, or the table that holds a
// removed kind's records, with the kind's position and its table's counter of IDs.
const QString kCreateLog = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS \"=odstranene=\" (ID INTEGER PRIMARY KEY AUTOINCREMENT,"
    " Cas TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%S', 'now', 'localtime')),"
    " Tabulka TEXT NOT NULL, Hodnoty TEXT, Pozice INTEGER, PosledniID INTEGER, Popis TEXT)");
// Asked before the log is read, as a file in which nothing was ever removed has no such table and
// a SELECT from it would fail.
const QString kLogExists =
    QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = '=odstranene='");
// AUTOINCREMENT gives no ID twice, so the highest ID is the latest entry, whatever the clock wrote
// into Cas.
const QString kNewest = QStringLiteral("SELECT ID, Tabulka, Hodnoty, Pozice, PosledniID, Popis"
                                       " FROM \"=odstranene=\" ORDER BY ID DESC LIMIT 1");
const QString kForgetOne = QStringLiteral("DELETE FROM \"=odstranene=\" WHERE ID = ?1");
// The rows removed from a kind before the kind itself follow the kind to the name it comes back
// under: ?1 the name they wait for, ?2 the kind's name now, ?3 the kind's removal.
const QString kFollowTheKind =
    QStringLiteral("UPDATE \"=odstranene=\" SET Tabulka = ?2 WHERE Hodnoty IS NOT NULL"
                   " AND ID < ?3 AND Tabulka = ?1 COLLATE NOCASE");
// A kind's removal, still waiting to be taken back, whose kept table holds the kind's records.
const QString kKindRemoval =
    QStringLiteral("SELECT ID FROM \"=odstranene=\" WHERE Hodnoty IS NULL"
                   " AND Tabulka = ?1 COLLATE NOCASE ORDER BY ID DESC LIMIT 1");
// Gives no row for a table that has had no insert yet: SQLite adds its line to sqlite_sequence
// with the first one.
const QString kLastId = QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?1");
// Sets the table's counter of IDs to at least ?2: SQLite keeps it in a table of its own.
const QString kKeepLastId =
    QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, ?2) WHERE name = ?1");
// Runs after kKeepLastId, for a table that has no line to update. With a counter of 40 and ?2 of
// 57 the UPDATE sets 57 and this adds nothing; with no line the UPDATE finds nothing and this adds
// 57.
const QString kSetLastId =
    QStringLiteral("INSERT INTO sqlite_sequence (name, seq) SELECT ?1, ?2"
                   " WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = ?1)");

// An import's entry: its table is no kind's, its values the IDs it gave in each kind's table.
const QString kImport = QStringLiteral("=nacteno=");
// A merge's entry: the rows it added, those it changed or removed as they were, the kinds it made.
const QString kMerge = QStringLiteral("=slouceno=");

// The entry with ID 12 keeps its table as "=odstraneno=12". As the log gives no ID twice, two
// removed kinds of the same name do not meet.
QString keptTable(qint64 removal)
{
    return QStringLiteral("=odstraneno=%1").arg(removal);
}

// The column names are kept beside the values, matched by position, so the row can be put back by
// name and not by the table's order of columns.
QJsonObject rowAsObject(const StoredRow& row)
{
    QJsonArray values;
    for (const SqlParam& value : row.values) {
        if (const auto* number = std::get_if<qint64>(&value))
            values.append(*number);
        else if (const auto* text = std::get_if<QString>(&value))
            values.append(*text);
        else
            values.append(QJsonValue::Null);
    }
    return QJsonObject{{QStringLiteral("columns"), QJsonArray::fromStringList(row.columns)},
                       {QStringLiteral("values"), values}};
}

QByteArray rowAsJson(const StoredRow& row)
{
    return QJsonDocument(rowAsObject(row)).toJson(QJsonDocument::Compact);
}

// Reverses rowAsObject(). A missing key reads as an empty array, so the result is then a row
// without columns, not an error.
StoredRow rowFromObject(const QJsonObject& object)
{
    StoredRow row;
    for (const QJsonValue& column : object.value(QStringLiteral("columns")).toArray())
        row.columns.append(column.toString());
    for (const QJsonValue& value : object.value(QStringLiteral("values")).toArray()) {
        // Qt reports isDouble() for whole numbers too, so the integers that rowAsObject() wrote
        // come through this branch.
        if (value.isDouble())
            row.values.emplace_back(qint64(value.toDouble()));
        else if (value.isString())
            row.values.emplace_back(value.toString());
        else
            row.values.emplace_back(std::monostate());
    }
    return row;
}

// A name for a kind that comes back when its own is taken: "Kozy (obnoveno)", then with a number.
QString freeKindName(Database& database, const QStringList& kinds, const QString& taken)
{
    for (int again = 1;; ++again) {
        const QString suffix = again == 1 ? QStringLiteral(" (obnoveno)")
                                          : QStringLiteral(" (obnoveno %1)").arg(again);
        // The name gives up its end, never the suffix, to stay within kMaxLength: " (obnoveno)"
        // takes 11 characters of it, " (obnoveno 2)" 13.
        const QString name = taken.left(KindName::kMaxLength - suffix.size()) + suffix;
        // SQLite compares table names without regard to case, so the settings' kinds are compared
        // in the same way.
        if (!kinds.contains(name, Qt::CaseInsensitive) &&
            database.query(Schema::findOtherHolder, {name, name}).rowCount() == 0)
            return name;
    }
}

} // namespace

// The log entry as undo() read it, handed to the function that takes it back. An import or a merge
// has no row either, so an empty row means a kind only once those two are ruled out.
struct RemovalHistory::Removal {
    qint64 id = 0;
    QString table;
    // A row: its values. A kind: none, its records lie in keptTable(id).
    std::optional<StoredRow> row;
    // The place in the settings' list of kinds, -1 when the kind was not listed there.
    qsizetype kindPosition = -1;
    // The table's counter of IDs when the kind was removed, 0 when it had none.
    qint64 lastId = 0;
    QString broughtBack;
};

// Runs the caller's DELETE and returns how many rows it took. The logged row is found by id alone,
// so the statement must delete that same row of that table.
qint64 RemovalHistory::removeRow(Database& database, const QString& table, const QString& removal,
                                 const SqlParams& params, qint64 id, const QString& broughtBack)
{
    database.execute(kCreateLog);
    return inTransaction(database, [&] {
        // Read before the DELETE and in its transaction, so the values logged are those deleted.
        // SELECT * also keeps columns that the grid does not list.
        const std::optional<StoredRow> row = database.storedRow(
            QStringLiteral("SELECT * FROM %1 WHERE ID = ?1").arg(quoteIdentifier(table)), {id});
        const qint64 removed = database.execute(removal, params);
        // A DELETE that also compares the loaded texts can find nothing although the ID exists;
        // the row is still there then, and an entry would bring back a second one.
        if (removed > 0 && row) {
            database.execute(QStringLiteral("INSERT INTO \"=odstranene=\" (Tabulka, Hodnoty, Popis)"
                                            " VALUES (?1, ?2, ?3)"),
                             {table, QString::fromUtf8(rowAsJson(*row)), broughtBack});
        }
        return removed;
    });
}

// Keeps the first and last ID for each table, not the rows: for records 41 to 60 the undo deletes
// everything between the two, so the range must hold the import's own rows only. No transaction is
// opened here; the entry belongs to the caller's when one is open.
void RemovalHistory::keepImport(Database& database, const QMap<QString, IdRange>& added,
                                const QString& takenBack)
{
    database.execute(kCreateLog);
    QJsonArray tables;
    for (auto range = added.begin(); range != added.end(); ++range) {
        tables.append(QJsonObject{{QStringLiteral("table"), range.key()},
                                  {QStringLiteral("first"), range->first},
                                  {QStringLiteral("last"), range->last}});
    }
    database.execute(
        QStringLiteral(
            "INSERT INTO \"=odstranene=\" (Tabulka, Hodnoty, Popis) VALUES (?1, ?2, ?3)"),
        {kImport, QString::fromUtf8(QJsonDocument(tables).toJson(QJsonDocument::Compact)),
         takenBack});
}

// Unlike an import, a merge is kept ID by ID, together with the full values of the rows it changed
// or removed, since deleting what it added would not bring those back.
void RemovalHistory::keepMerge(Database& database, const MergeUndo& merge, const QString& takenBack)
{
    database.execute(kCreateLog);
    QJsonArray tables;
    // A table may be in one of the maps or in both. Each gets a single object, or the undo would
    // work through it twice; a map without the table gives an empty list.
    QStringList names = merge.added.keys() + merge.before.keys();
    names.removeDuplicates();
    for (const QString& table : std::as_const(names)) {
        QJsonArray added, before;
        for (const qint64 id : merge.added.value(table))
            added.append(id);
        for (const StoredRow& row : merge.before.value(table))
            before.append(rowAsObject(row));
        tables.append(QJsonObject{{QStringLiteral("table"), table},
                                  {QStringLiteral("added"), added},
                                  {QStringLiteral("before"), before}});
    }
    const QJsonObject entry{
        {QStringLiteral("tables"), tables},
        {QStringLiteral("kinds"), QJsonArray::fromStringList(merge.kindsAdded)}};
    database.execute(
        QStringLiteral(
            "INSERT INTO \"=odstranene=\" (Tabulka, Hodnoty, Popis) VALUES (?1, ?2, ?3)"),
        {kMerge, QString::fromUtf8(QJsonDocument(entry).toJson(QJsonDocument::Compact)),
         takenBack});
}

// Renames the kind's table instead of copying its records, so the undo finds them all with their
// IDs.
void RemovalHistory::removeKind(Database& database, Settings& settings, const QString& kindName)
{
    const auto held = settings.lock();
    const qsizetype position = settings.kinds().indexOf(kindName);
    database.execute(kCreateLog);
    const bool hasTable = KindTables::exists(database, kindName);
    inTransaction(database, [&] {
        // Read before the renaming, because SQLite renames the table's line in sqlite_sequence
        // along with the table.
        const std::vector<qint64> lastId = database.integers(kLastId, {kindName});
        // Hodnoty stays NULL, which is what marks the entry as a kind's removal for undo(),
        // isRemovedKind() and forget().
        database.execute(QStringLiteral("INSERT INTO \"=odstranene=\" (Tabulka, Pozice, PosledniID)"
                                        " VALUES (?1, ?2, ?3)"),
                         {kindName, qint64(position), lastId.empty() ? 0 : lastId.front()});
        // The entry has to be inserted first, as its ID names the kept table. It is asked for
        // straight away, before another insert on this connection can change the answer.
        const qint64 removal =
            database.integers(QStringLiteral("SELECT last_insert_rowid()")).at(0);
        // The index goes with the name: a kind of the same name gets its own.
        database.execute(Schema::dropIndex(Schema::kindIndexName(kindName)));
        if (hasTable) {
            database.execute(
                QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                    .arg(quoteIdentifier(kindName), quoteIdentifier(keptTable(removal))));
        } else {
            // A kind that never got a table is given an empty one, so undoKind() can rename and
            // count it like any other.
            database.execute(Schema::createKindTable(keptTable(removal)));
        }
    });
    // The settings let go of the kind only after the transaction has gone through; a failure in
    // the database leaves it listed.
    settings.removeKind(kindName);
}

// Takes back the newest entry, or returns nothing when the log is missing or empty. Calling it
// again goes one entry further back.
std::optional<Undone> RemovalHistory::undo(Database& database, Settings& settings)
{
    if (database.query(kLogExists).rowCount() == 0)
        return std::nullopt;
    const TextTable newest = database.query(kNewest);
    if (newest.rowCount() == 0)
        return std::nullopt;
    Removal removal;
    removal.id = newest.cell(0, 0).toLongLong();
    removal.table = newest.cell(0, 1);
    // Only a plain row is parsed here. Imports and merges keep JSON of another shape, which their
    // own functions read.
    if (!newest.cell(0, 2).isEmpty() && removal.table != kImport && removal.table != kMerge)
        removal.row = rowFromObject(QJsonDocument::fromJson(newest.cell(0, 2).toUtf8()).object());
    removal.kindPosition = newest.cell(0, 3).toLongLong();
    removal.lastId = newest.cell(0, 4).toLongLong();
    removal.broughtBack = newest.cell(0, 5);
    // Imports and merges must leave before the last line: with no row set, they would be taken for
    // a removed kind there.
    if (removal.table == kImport)
        return undoImport(database, removal, newest.cell(0, 2));
    if (removal.table == kMerge)
        return undoMerge(database, settings, removal, newest.cell(0, 2));
    return removal.row ? undoRow(database, removal) : undoKind(database, settings, removal);
}

Undone RemovalHistory::undoRow(Database& database, const Removal& removal)
{
    // Another row may have taken the ID meanwhile (another program's): the row comes back under
    // a new one then.
    const std::optional<qint64> id = storedIdOf(*removal.row);
    const bool idTaken = id && database.query(QStringLiteral("SELECT 1 FROM %1 WHERE ID = ?1")
                                                  .arg(quoteIdentifier(removal.table)),
                                              {*id})
                                       .rowCount() > 0;
    const qint64 newId = inTransaction(database, [&] {
        // Without an ID to keep, the insert gives the row a new one, which it returns.
        const qint64 inserted =
            insertStoredRow(database, removal.table, *removal.row, idTaken ? std::nullopt : id);
        database.execute(kForgetOne, {removal.id});
        return inserted;
    });
    Undone undone{removal.broughtBack, {}, {}, {}, 0};
    // Set only when the ID changed: a row that was 57 and comes back as 83 reports 83, one that is
    // 57 again reports none.
    if (idTaken)
        undone.newId = newId;
    return undone;
}

// Deletes the imported ranges, rows edited since included. The count is of rows really deleted: a
// range of 41 to 60 with two rows already gone gives 18.
Undone RemovalHistory::undoImport(Database& database, const Removal& removal, const QString& added)
{
    const qint64 records = inTransaction(database, [&] {
        qint64 removed = 0;
        for (const QJsonValue& range : QJsonDocument::fromJson(added.toUtf8()).array()) {
            const QString table = range[QStringLiteral("table")].toString();
            // A kind removed since took its records along; its own undo brings them back.
            if (!KindTables::exists(database, table))
                continue;
            removed += database.execute(QStringLiteral("DELETE FROM %1 WHERE ID BETWEEN ?1 AND ?2")
                                            .arg(quoteIdentifier(table)),
                                        {qint64(range[QStringLiteral("first")].toDouble()),
                                         qint64(range[QStringLiteral("last")].toDouble())});
        }
        database.execute(kForgetOne, {removal.id});
        return removed;
    });
    return Undone{removal.broughtBack, {}, {}, {}, records};
}

// Puts the tables back first, then drops the kinds the merge made, all in one transaction; the
// settings follow.
Undone RemovalHistory::undoMerge(Database& database, Settings& settings, const Removal& removal,
                                 const QString& merge)
{
    const QJsonObject entry = QJsonDocument::fromJson(merge.toUtf8()).object();
    const auto held = settings.lock();
    QStringList kindsGone;
    inTransaction(database, [&] {
        for (const QJsonValue& kept : entry.value(QStringLiteral("tables")).toArray()) {
            const QString table = kept[QStringLiteral("table")].toString();
            // A kind removed since took the merged records along; its own undo brings them back.
            if (!KindTables::exists(database, table))
                continue;
            const QString removeOne =
                QStringLiteral("DELETE FROM %1 WHERE ID = ?1").arg(quoteIdentifier(table));
            // Added rows go before the old ones return, so none of them can hold an ID that an old
            // row needs.
            for (const QJsonValue& id : kept[QStringLiteral("added")].toArray())
                database.execute(removeOne, {qint64(id.toDouble())});
            for (const QJsonValue& before : kept[QStringLiteral("before")].toArray()) {
                const StoredRow row = rowFromObject(before.toObject());
                const std::optional<qint64> id = storedIdOf(row);
                // A row the merge changed still lies under its ID and is replaced; for one it
                // removed this deletes nothing. Either way the ID is free for the insert.
                if (id)
                    database.execute(removeOne, {*id});
                insertStoredRow(database, table, row, id);
            }
        }
        // A kind the merge made goes again, unless records were filed under it since.
        for (const QJsonValue& kind : entry.value(QStringLiteral("kinds")).toArray()) {
            const QString name = kind.toString();
            // Counted after the added rows are gone, so a kind holding nothing but merged records
            // is found empty here.
            if (KindTables::exists(database, name) &&
                database.integers(Schema::countRows(name)).at(0) == 0) {
                database.execute(Schema::dropKindTable(name));
                kindsGone.append(name);
            }
        }
        database.execute(kForgetOne, {removal.id});
    });
    // Left until the transaction has gone through, so that a rollback does not leave kinds with
    // tables but out of the settings.
    for (const QString& kind : std::as_const(kindsGone))
        settings.removeKind(kind);
    return Undone{removal.broughtBack, {}, {}, {}, 0};
}

// Renames the kept table back, under the old name or a free one, then lists the kind in the
// settings. The lock is held throughout, so the name chosen from the list stays free in it.
Undone RemovalHistory::undoKind(Database& database, Settings& settings, const Removal& removal)
{
    const auto held = settings.lock();
    const QStringList kinds = settings.kinds();
    // A kind made since, or a table alone, keeps the name, and the returning kind gives way.
    // Renaming onto an existing table would fail.
    const QString name = kinds.contains(removal.table, Qt::CaseInsensitive) ||
                                 KindTables::exists(database, removal.table)
                             ? freeKindName(database, kinds, removal.table)
                             : removal.table;
    const qint64 records = inTransaction(database, [&] {
        database.execute(QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                             .arg(quoteIdentifier(keptTable(removal.id)), quoteIdentifier(name)));
        // IDs that were given once are not given again.
        database.execute(kKeepLastId, {name, removal.lastId});
        database.execute(kSetLastId, {name, removal.lastId});
        // removeKind() dropped the index, and an index is named after its kind, so it is made anew
        // under the name chosen.
        database.execute(Schema::createKindIndex(name));
        database.execute(kForgetOne, {removal.id});
        // If row entry 5 and kind entry 8 are both of "Kozy", and the kind returns as "Kozy
        // (obnoveno)", entry 5 is pointed there; the next undo would otherwise put its row into
        // the other "Kozy".
        if (name != removal.table)
            database.execute(kFollowTheKind, {removal.table, name, removal.id});
        return database.integers(Schema::countRows(name)).at(0);
    });
    try {
        // Comes after the commit, so a failure here can no longer be rolled back and is reversed
        // by statements of its own.
        settings.insertKind(name, removal.kindPosition);
    } catch (const SettingsError&) {
        // The kind is taken back out, as it was before the undo.
        inTransaction(database, [&] {
            database.execute(Schema::dropIndex(Schema::kindIndexName(name)));
            database.execute(
                QStringLiteral("ALTER TABLE %1 RENAME TO %2")
                    .arg(quoteIdentifier(name), quoteIdentifier(keptTable(removal.id))));
            // The old ID is given explicitly, as the kept table is named after it and the entry
            // must again be the newest. Cas is not given, so it takes the present time.
            database.execute(
                QStringLiteral("INSERT INTO \"=odstranene=\" (ID, Tabulka, Pozice,"
                               " PosledniID) VALUES (?1, ?2, ?3, ?4)"),
                {removal.id, removal.table, qint64(removal.kindPosition), removal.lastId});
            if (name != removal.table)
                database.execute(kFollowTheKind, {name, removal.table, removal.id});
        });
        // Passed on once the database is back in order, so the caller learns that nothing was
        // restored.
        throw;
    }
    // Both names are returned, the removed one and the one it came back under; they differ when
    // the old name was taken.
    return Undone{{}, {}, removal.table, name, records};
}

bool RemovalHistory::isRemovedKind(Database& database, const QString& kindName)
{
    if (database.query(kLogExists).rowCount() == 0)
        return false;
    // Looks at the latest removal under the name, in whatever case it is written; the entry counts
    // only while its kept table exists.
    const std::vector<qint64> removal = database.integers(kKindRemoval, {kindName});
    return !removal.empty() && KindTables::exists(database, keptTable(removal.front()));
}

void RemovalHistory::empty(Database& database)
{
    // The condition 1 is true for every entry.
    forget(database, QStringLiteral("1"), {});
}

void RemovalHistory::forgetBefore(Database& database, const QDateTime& time)
{
    // Cas is local time as text down to the second, so the comparison is one of texts and the time
    // given must be local too. An entry from that very second stays.
    forget(database, QStringLiteral("Cas < ?1"), {time.toString(Qt::ISODate)});
}

// The condition is written into both statements as SQL, after an AND in the first, so one with an
// OR would need brackets. Its values are numbered from ?1.
void RemovalHistory::forget(Database& database, const QString& condition, const SqlParams& params)
{
    if (database.query(kLogExists).rowCount() == 0)
        return;
    inTransaction(database, [&] {
        // The kept tables are found through their entries, so they are dropped first; once the
        // entries were gone, nothing would lead to them.
        const std::vector<qint64> kinds = database.integers(
            QStringLiteral("SELECT ID FROM \"=odstranene=\" WHERE Hodnoty IS NULL AND ") +
                condition,
            params);
        for (const qint64 removal : kinds)
            database.execute(Schema::dropKindTable(keptTable(removal)));
        database.execute(QStringLiteral("DELETE FROM \"=odstranene=\" WHERE ") + condition, params);
    });
}

// Counts entries, that is steps of undo, not records: an import of 20 rows is one.
qint64 RemovalHistory::count(Database& database)
{
    if (database.query(kLogExists).rowCount() == 0)
        return 0;
    return database.integers(QStringLiteral("SELECT count(*) FROM \"=odstranene=\"")).at(0);
}
