#include "data/MaterialQueries.h"

#include "data/SqlIdentifier.h"

QString MaterialQueries::search(const QString& column)
{
    return QStringLiteral("SELECT Druh, Kc, Poznamka, ID, Rok FROM Material WHERE ") +
           quoteIdentifier(column) + QStringLiteral(" LIKE ?1 AND Rok = ?2 ORDER BY ID");
}
