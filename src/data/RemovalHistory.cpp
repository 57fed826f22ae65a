#include "data/RemovalHistory.h"

#include "core/AppError.h"
#include "core/Settings.h"
#include "data/KindStore.h"
#include "data/Schema.h"
#include "data/SqlIdentifier.h"
#include "data/Transaction.h"

namespace {

QString kindColumns()
{
    return QStringLiteral("ID, ") + Schema::kindColumnNames().join(QStringLiteral(", "));
}

} // namespace

qint64 RemovalHistory::removeRow(Database& database, const QString& table, const QString& removal,
                                 const SqlParams& params, qint64 id, const QString& broughtBack)
{
    return inTransaction(database, [&] {
        std::optional<StoredRow> row = database.storedRow(
            QStringLiteral("SELECT * FROM %1 WHERE ID = ?1").arg(quoteIdentifier(table)), {id});
        const qint64 removed = database.execute(removal, params);
        if (removed > 0 && row)
            m_removals.push_back({table, std::move(row), {}, -1, broughtBack});
        return removed;
    });
}

void RemovalHistory::removeKind(Database& database, Settings& settings, const QString& kindName,
                                const QString& broughtBack)
{
    const auto held = settings.lock();
    const qsizetype position = settings.kinds().indexOf(kindName);
    const QString kept = QStringLiteral("odstraneny_druh_%1").arg(++m_keptTables);
    database.execute(QStringLiteral("CREATE TEMP TABLE %1 AS SELECT %2 FROM main.%3")
                         .arg(quoteIdentifier(kept), kindColumns(), quoteIdentifier(kindName)));
    try {
        KindStore(database, settings).remove(kindName);
    } catch (const AppError&) {
        database.execute(QStringLiteral("DROP TABLE temp.") + quoteIdentifier(kept));
        throw;
    }
    m_removals.push_back({kindName, std::nullopt, kept, position, broughtBack});
}

QString RemovalHistory::undo(Database& database, Settings& settings)
{
    if (m_removals.empty())
        return {};
    const Removal& newest = m_removals.back();
    if (newest.row)
        undoRow(database, newest);
    else
        undoKind(database, settings, newest);
    const QString broughtBack = newest.broughtBack;
    m_removals.pop_back();
    return broughtBack;
}

void RemovalHistory::undoRow(Database& database, const Removal& removal)
{
    QStringList columns, places;
    for (int i = 0; i < removal.row->columns.size(); ++i) {
        columns.append(quoteIdentifier(removal.row->columns[i]));
        places.append(QStringLiteral("?%1").arg(i + 1));
    }
    database.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(quoteIdentifier(removal.table), columns.join(QStringLiteral(", ")),
                              places.join(QStringLiteral(", "))),
                     removal.row->values);
}

void RemovalHistory::undoKind(Database& database, Settings& settings, const Removal& removal)
{
    const auto held = settings.lock();
    if (settings.kinds().contains(removal.table, Qt::CaseInsensitive))
        throw AppError(QStringLiteral("Druh [%1] již existuje.").arg(removal.table));
    inTransaction(database, [&] {
        database.execute(Schema::createKindTable(removal.table));
        database.execute(QStringLiteral("INSERT INTO main.%1 (%2) SELECT %2 FROM temp.%3")
                             .arg(quoteIdentifier(removal.table), kindColumns(),
                                  quoteIdentifier(removal.keptTable)));
        database.execute(Schema::createKindIndex(removal.table));
        return true;
    });
    try {
        settings.insertKind(removal.table, removal.kindPosition);
    } catch (const SettingsError&) {
        database.execute(Schema::dropKindTable(removal.table));
        throw;
    }
    database.execute(QStringLiteral("DROP TABLE temp.") + quoteIdentifier(removal.keptTable));
}

void RemovalHistory::clear()
{
    m_removals.clear();
}
