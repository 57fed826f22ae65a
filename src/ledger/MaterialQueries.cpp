/*
 * Describes the material table's listing and search as Listing objects, whose filters number their
 * parameters in the order in which listParams() and searchParams() supply the values.
 */
#include "ledger/MaterialQueries.h"

#include "ledger/RowAsLoaded.h"
#include "sqlite/SqlIdentifier.h"

namespace MaterialQueries {

namespace {
// ID must stay at position 3, the value of Id that the listings pass on.
const QString kColumns = QStringLiteral("Druh, Kc, Poznamka, ID, Rok");
} // namespace

const QString remove =
    QStringLiteral("DELETE FROM Material WHERE ID = ?1 AND ") +
    RowAsLoaded::condition(
        {QStringLiteral("Druh"), QStringLiteral("Kc"), QStringLiteral("Poznamka")}, 2);

Listing list()
{
    return Listing(table, kColumns, Id, QStringLiteral("Rok = ?1"), QString());
}

Listing search(const QString& column)
{
    // A column name cannot be a bound parameter, so it is quoted into the text.
    return Listing(table, kColumns, Id,
                   quoteIdentifier(column) + QStringLiteral(" LIKE ?1 AND Rok = ?2"), QString());
}

SqlParams listParams(const QString& year)
{
    return {year};
}

SqlParams searchParams(const QString& pattern, const QString& year)
{
    return {pattern, year};
}

} // namespace MaterialQueries
