/*
 * Keeps what a removal takes away and puts it back on undo. m_removals is a stack: removeRow()
 * pushes the values of one row, removeKind() pushes the name of a temporary table holding a copy
 * of the kind's records, and undo() works on the last entry. An entry leaves the stack only after
 * its undo has succeeded. The temporary tables belong to the connection, so removal and undo must
 * use the same Database.
 */
#include "data/RemovalHistory.h"

#include "core/AppError.h"
#include "core/KindName.h"
#include "core/Settings.h"
#include "data/KindStore.h"
#include "data/Schema.h"
#include "data/SqlIdentifier.h"
#include "data/Transaction.h"

#include <QLocale>

namespace {

// Both the copy into the temporary table and the copy back use this list, so the values line up by
// position.
QString kindColumns()
{
    return QStringLiteral("ID, ") + Schema::kindColumnNames().join(QStringLiteral(", "));
}

// SQLite writes a row here at the first insert into an AUTOINCREMENT table, so a kind that never
// had a record yields no row.
const QString kLastId = QStringLiteral("SELECT seq FROM sqlite_sequence WHERE name = ?1");
// Sets the table's counter of IDs to at least ?2: SQLite keeps it in a table of its own.
const QString kKeepLastId =
    QStringLiteral("UPDATE sqlite_sequence SET seq = max(seq, ?2) WHERE name = ?1");
// Covers a kind that comes back without records: its new table has no counter row yet, so the
// update above would change nothing.
const QString kSetLastId =
    QStringLiteral("INSERT INTO sqlite_sequence (name, seq) SELECT ?1, ?2"
                   " WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = ?1)");

// A name for a kind that comes back when its own is taken: "Kozy (obnoveno)", then with a number.
QString freeKindName(Database& database, const QStringList& kinds, const QString& taken)
{
    // For a taken "Ovce" this tries "Ovce (obnoveno)", then "Ovce (obnoveno 2)" and so on, until
    // neither the kind list nor the database holds the name.
    for (int again = 1;; ++again) {
        const QString suffix = again == 1 ? QStringLiteral(" (obnoveno)")
                                          : QStringLiteral(" (obnoveno %1)").arg(again);
        // The old name is cut, not the suffix: " (obnoveno)" takes 11 characters, so at most
        // kMaxLength - 11 of the old name stay.
        const QString name = taken.left(KindName::kMaxLength - suffix.size()) + suffix;
        if (!kinds.contains(name, Qt::CaseInsensitive) &&
            database.query(Schema::findOtherHolder, {name, name}).rowCount() == 0)
            return name;
    }
}

// "1 záznamem", "2 záznamy", "5 záznamy": the records a kind came back with.
QString recordsCount(qint64 count)
{
    return count == 1 ? QStringLiteral("1 záznamem")
                      : QStringLiteral("%1 záznamy").arg(QLocale(QLocale::Czech).toString(count));
}

} // namespace

qint64 RemovalHistory::removeRow(Database& database, const QString& table, const QString& removal,
                                 const SqlParams& params, qint64 id, const QString& broughtBack)
{
    // Reading and deleting share one transaction, and the reading comes first, as the values are
    // gone after the deletion.
    return inTransaction(database, [&] {
        std::optional<StoredRow> row = database.storedRow(
            QStringLiteral("SELECT * FROM %1 WHERE ID = ?1").arg(quoteIdentifier(table)), {id});
        const qint64 removed = database.execute(removal, params);
        // A statement that matched nothing leaves no entry, so undo() cannot insert a row that is
        // still there.
        if (removed > 0 && row)
            m_removals.push_back({table, std::move(row), {}, -1, 0, broughtBack});
        return removed;
    });
}

void RemovalHistory::removeKind(Database& database, Settings& settings, const QString& kindName)
{
    // Held to the end, so that the position read here still fits the list that the removal
    // changes.
    const auto held = settings.lock();
    const qsizetype position = settings.kinds().indexOf(kindName);
    const std::vector<qint64> lastId = database.integers(kLastId, {kindName});
    // The number grows with each attempt, failed ones included, so no two copies on this object
    // share a name.
    const QString kept = QStringLiteral("odstraneny_druh_%1").arg(++m_keptTables);
    database.execute(QStringLiteral("CREATE TEMP TABLE %1 AS SELECT %2 FROM main.%3")
                         .arg(quoteIdentifier(kept), kindColumns(), quoteIdentifier(kindName)));
    try {
        KindStore(database, settings).remove(kindName);
    } catch (const AppError&) {
        // The kind was not removed, so its copy is of no use.
        database.execute(QStringLiteral("DROP TABLE temp.") + quoteIdentifier(kept));
        throw;
    }
    // A missing counter is kept as 0, which cannot lower a later one because the update takes the
    // larger value.
    m_removals.push_back(
        {kindName, std::nullopt, kept, position, lastId.empty() ? 0 : lastId.front(), {}});
}

QString RemovalHistory::undo(Database& database, Settings& settings)
{
    if (m_removals.empty())
        return {};
    const Removal& newest = m_removals.back();
    const QString broughtBack =
        newest.row ? undoRow(database, newest) : undoKind(database, settings, newest);
    // Popped last: newest refers into the vector, and an exception above must leave the entry for
    // another try.
    m_removals.pop_back();
    return broughtBack;
}

QString RemovalHistory::undoRow(Database& database, const Removal& removal)
{
    // Another row may have taken the ID meanwhile (another program's): the row comes back under
    // a new one then.
    const qsizetype idColumn = removal.row->columns.indexOf(QStringLiteral("ID"));
    const bool idTaken =
        idColumn >= 0 && database.query(QStringLiteral("SELECT 1 FROM %1 WHERE ID = ?1")
                                            .arg(quoteIdentifier(removal.table)),
                                        {removal.row->values[size_t(idColumn)]})
                                 .rowCount() > 0;
    QStringList columns, places;
    SqlParams values;
    for (int i = 0; i < removal.row->columns.size(); ++i) {
        if (idTaken && i == idColumn)
            continue;
        columns.append(quoteIdentifier(removal.row->columns[i]));
        // Places are numbered by the values taken so far, not by the column. With columns ID,
        // Druh, Kc and a taken ID, Druh gets ?1 and Kc ?2.
        places.append(QStringLiteral("?%1").arg(values.size() + 1));
        values.push_back(removal.row->values[size_t(i)]);
    }
    database.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(quoteIdentifier(removal.table), columns.join(QStringLiteral(", ")),
                              places.join(QStringLiteral(", "))),
                     values);
    if (!idTaken)
        return removal.broughtBack;
    // Must directly follow the insert on the same connection, as another insert would change the
    // answer.
    const qint64 newId = database.integers(QStringLiteral("SELECT last_insert_rowid()")).at(0);
    return removal.broughtBack +
           QStringLiteral(" (jeho číslo mezitím dostal jiný záznam, má nové číslo %1)").arg(newId);
}

QString RemovalHistory::undoKind(Database& database, Settings& settings, const Removal& removal)
{
    const auto held = settings.lock();
    const QStringList kinds = settings.kinds();
    // Case is ignored because SQLite treats table names that differ only in ASCII case as the
    // same.
    const QString name = kinds.contains(removal.table, Qt::CaseInsensitive)
                             ? freeKindName(database, kinds, removal.table)
                             : removal.table;
    const qint64 records = inTransaction(database, [&] {
        database.execute(Schema::createKindTable(name));
        const qint64 inserted = database.execute(
            QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM temp.%3")
                .arg(quoteIdentifier(name), kindColumns(), quoteIdentifier(removal.keptTable)));
        // IDs that were given once are not given again.
        database.execute(kKeepLastId, {name, removal.lastId});
        // Does nothing when the update found a counter row. Records 3 and 7 with a kept counter of
        // 9: the copy sets 7 and the update raises it to 9; without records this line inserts 9.
        database.execute(kSetLastId, {name, removal.lastId});
        database.execute(Schema::createKindIndex(name));
        return inserted;
    });
    try {
        settings.insertKind(name, removal.kindPosition);
    } catch (const SettingsError&) {
        // The transaction is already committed, so the new table is dropped by hand; the temporary
        // copy stays for the next undo.
        database.execute(Schema::dropKindTable(name));
        throw;
    }
    database.execute(QStringLiteral("DROP TABLE temp.") + quoteIdentifier(removal.keptTable));
    const QString shown = KindName::capitals(removal.table);
    if (name == removal.table)
        return QStringLiteral("Obnoven druh %1 s %2").arg(shown, recordsCount(records));
    return QStringLiteral("Obnoven druh %1 s %2, pod názvem %3, protože název %1 mezitím dostal "
                          "jiný druh")
        .arg(shown, recordsCount(records), KindName::capitals(name));
}

void RemovalHistory::clear()
{
    m_removals.clear();
}
