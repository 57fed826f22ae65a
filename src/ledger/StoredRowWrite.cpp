/*
 * Turns a stored row back into one INSERT with numbered places, and picks a row's own ID out of
 * its values. Both go through the same test for the ID column, so the column that the insert
 * leaves out is the one the ID is read from.
 */
#include "ledger/StoredRowWrite.h"

#include "sqlite/SqlIdentifier.h"

#include <QStringList>

namespace {

bool isIdColumn(const QString& column)
{
    return column.compare(QLatin1String("ID"), Qt::CaseInsensitive) == 0;
}

} // namespace

qint64 insertStoredRow(Database& database, const QString& table, const StoredRow& row,
                       std::optional<qint64> id)
{
    QStringList columns;
    SqlParams values;
    if (id) {
        columns.append(QStringLiteral("ID"));
        values.push_back(*id);
    }
    // Columns and values are matched by position, so row.values has to be at least as long as
    // row.columns.
    for (qsizetype i = 0; i < row.columns.size(); ++i) {
        if (isIdColumn(row.columns[i]))
            continue;
        columns.append(quoteIdentifier(row.columns[i]));
        values.push_back(row.values[size_t(i)]);
    }
    // Columns and values grew together, so place n binds value n: an ID and two further columns
    // give "?1, ?2, ?3".
    QStringList places;
    for (qsizetype place = 1; place <= columns.size(); ++place)
        places.append(QStringLiteral("?%1").arg(place));
    database.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                         .arg(quoteIdentifier(table), columns.join(QStringLiteral(", ")),
                              places.join(QStringLiteral(", "))),
                     values);
    return database.lastInsertedId();
}

std::optional<qint64> storedIdOf(const StoredRow& row)
{
    for (qsizetype i = 0; i < row.columns.size(); ++i) {
        if (isIdColumn(row.columns[i])) {
            // An ID column that holds anything but a qint64 counts as no ID.
            if (const auto* id = std::get_if<qint64>(&row.values[size_t(i)]))
                return *id;
        }
    }
    return std::nullopt;
}
