#include "ledger/KindTables.h"

#include "core/AppError.h"
#include "core/Logging.h"
#include "ledger/Schema.h"
#include "sqlite/Database.h"
#include "sqlite/SqlIdentifier.h"
#include "sqlite/Transaction.h"

#include <algorithm>
#include <optional>

namespace KindTables {

namespace {
QStringList firstColumn(const TextTable& rows)
{
    QStringList cells;
    for (int row = 0; row < rows.rowCount(); ++row)
        cells.append(rows.cell(row, 0));
    return cells;
}

// Drops and makes an index in one transaction, so that a failure keeps the old one.
void remakeIndex(Database& database, const QString& name, const QString& statement)
{
    Transaction transaction(database);
    database.execute(Schema::dropIndex(name));
    database.execute(statement);
    transaction.commit();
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

QStringList withTables(Database& database, const QStringList& kinds)
{
    const QStringList tables = userTables(database);
    QStringList present;
    for (const QString& kind : kinds) {
        if (std::any_of(tables.begin(), tables.end(),
                        [&](const QString& table) { return sameIdentifier(table, kind); }))
            present.append(kind);
    }
    return present;
}

bool indexNameIsTaken(Database& database, const QString& kindName)
{
    return database.query(Schema::findOtherHolder, {Schema::kindIndexName(kindName), kindName})
               .rowCount() > 0;
}

bool isKindTable(Database& database, const QString& table)
{
    const QStringList present = firstColumn(database.query(Schema::tableColumns, {table}));
    const QStringList needed = Schema::kindColumnNames();
    return std::all_of(needed.begin(), needed.end(), [&](const QString& column) {
        return present.contains(column, Qt::CaseInsensitive);
    });
}

std::vector<MissingIndex> missingIndexes(Database& database)
{
    // Only the indexes a file lacks are made: even a statement that finds its index made parses
    // the long date key, and a start looks at every kind. An index made from an earlier wording
    // is made anew, since SQLite uses an index on an expression only for the same expression.
    const TextTable present = database.query(Schema::indexes);
    const QStringList names = firstColumn(present);
    const auto madeAs = [&](const QString& name) -> std::optional<QString> {
        const auto found = std::find_if(names.begin(), names.end(), [&](const QString& index) {
            return sameIdentifier(index, name);
        });
        if (found == names.end())
            return std::nullopt;
        return present.cell(int(found - names.begin()), 1);
    };
    std::vector<MissingIndex> missing;
    if (!madeAs(Schema::materialIndexName))
        missing.push_back({Schema::materialIndexName, Schema::createMaterialIndex, false});
    const QStringList tables = userTables(database);
    const auto isTable = [&](const QString& name) {
        return std::any_of(tables.begin(), tables.end(),
                           [&](const QString& table) { return sameIdentifier(table, name); });
    };
    for (const QString& table : tables) {
        const QString wanted = Schema::createKindIndex(table);
        const QString name = Schema::kindIndexName(table);
        const std::optional<QString> made = madeAs(name);
        // An earlier version let a table take the name of a kind's index: that kind keeps listing
        // without its index, and the kinds after it still get theirs.
        if (made == wanted || !isKindTable(database, table))
            continue;
        if (isTable(name)) {
            qCWarning(lcData) << "The kind" << table << "lists without its index: the table" << name
                              << "holds the index's name";
            continue;
        }
        missing.push_back({name, wanted, made.has_value()});
    }
    return missing;
}

void createIndex(Database& database, const MissingIndex& index)
{
    if (index.remade)
        remakeIndex(database, index.name, index.statement);
    else
        database.execute(index.statement);
}

} // namespace KindTables
