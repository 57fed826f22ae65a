/*
 * Answers from the database's own schema at each call and keeps nothing in between, so a table
 * made or dropped meanwhile is seen by the next call.
 */
#include "data/KindTables.h"

#include "data/Database.h"
#include "data/Schema.h"

namespace KindTables {

namespace {
// An empty result gives an empty list, which the callers take as nothing found.
QStringList firstColumn(const TextTable& rows)
{
    QStringList cells;
    for (int row = 0; row < rows.rowCount(); ++row)
        cells.append(rows.cell(row, 0));
    return cells;
}
} // namespace

QStringList userTables(Database& database)
{
    return firstColumn(database.query(Schema::userTables));
}

bool exists(Database& database, const QString& table)
{
    return database.query(Schema::findTable, {table}).rowCount() > 0;
}

bool isKindTable(Database& database, const QString& table)
{
    const QStringList present = firstColumn(database.query(Schema::tableColumns, {table}));
    const QStringList needed = Schema::kindColumnNames();
    // Order and further columns do not matter, and names are compared without case.
    return std::all_of(needed.begin(), needed.end(), [&](const QString& column) {
        return present.contains(column, Qt::CaseInsensitive);
    });
}

void createIndexes(Database& database)
{
    // Only the missing indexes are made: even a statement that finds its index made reads the
    // long date key, and a start looks at every kind.
    const QStringList indexes = firstColumn(database.query(Schema::indexNames));
    const auto missing = [&indexes](const QString& name) {
        return !indexes.contains(name, Qt::CaseInsensitive);
    };
    if (missing(Schema::materialIndexName))
        database.execute(Schema::createMaterialIndex);
    // The list of tables is complete before the first index is made. The name is tested first, so
    // the columns are queried only for tables whose index is missing.
    for (const QString& table : userTables(database)) {
        if (missing(Schema::kindIndexName(table)) && isKindTable(database, table))
            database.execute(Schema::createKindIndex(table));
    }
}

} // namespace KindTables
