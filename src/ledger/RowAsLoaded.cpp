/*
 * Builds the SQL test that ties a write to a row's loaded texts and, once such a write matched
 * nothing, looks the row up by ID alone to choose which failure to throw.
 */
#include "ledger/RowAsLoaded.h"

#include "core/AppError.h"
#include "sqlite/Database.h"
#include "sqlite/SqlIdentifier.h"

namespace RowAsLoaded {

QString condition(const QStringList& columns, int firstParam)
{
    QStringList same;
    int param = firstParam;
    // Each column uses one parameter number twice: with firstParam 2, two columns bind ?2 and ?3,
    // so texts must follow the columns' order.
    for (const QString& column : columns) {
        // Compared as the column itself, so that the column's own type rules the comparison.
        same.append(QStringLiteral("(%1 = ?%2 OR (%1 IS NULL AND ?%2 = ''))")
                        .arg(quoteIdentifier(column))
                        .arg(param++));
    }
    return same.join(QStringLiteral(" AND "));
}

void failUnchanged(Database& database, const QString& table, qint64 id, Failure::Kind whenGone)
{
    // count(*) gives one row even when no ID matches, so at(0) has a value.
    const bool stillThere =
        database
            .integers(QStringLiteral("SELECT count(*) FROM ") + quoteIdentifier(table) +
                          QStringLiteral(" WHERE ID = ?1"),
                      {id})
            .at(0) > 0;
    throw Failure(stillThere ? Failure::Kind::RowChangedMeanwhile : whenGone);
}

} // namespace RowAsLoaded
