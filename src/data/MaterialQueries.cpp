/*
 * Describes the listings of one year's Material rows, whole or narrowed by a pattern.
 */
#include "data/MaterialQueries.h"

#include "data/SqlIdentifier.h"

namespace MaterialQueries {

namespace {
const QString kColumns = QStringLiteral("Druh, Kc, Poznamka, ID, Rok");
}

Listing list()
{
    return Listing(QStringLiteral("Material"), kColumns, Id, QStringLiteral("Rok = ?1"), QString());
}

Listing search(const QString& column)
{
    // A column name cannot be bound, hence the quoting. The year is ?2 here but ?1 in list().
    return Listing(QStringLiteral("Material"), kColumns, Id,
                   quoteIdentifier(column) + QStringLiteral(" LIKE ?1 AND Rok = ?2"), QString());
}

} // namespace MaterialQueries
