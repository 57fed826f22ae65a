#include "data/ContactQueries.h"

#include "data/SqlIdentifier.h"

namespace ContactQueries {

namespace {
const QString kColumns = QStringLiteral("Prijmeni, Jmeno, Adresa, Email, Mobil, Telefon, ID");
const QString kOrder = QStringLiteral("Prijmeni COLLATE CZECH, ID");
} // namespace

Listing listAll()
{
    return Listing(QStringLiteral("Adresar"), kColumns, QString(), kOrder);
}

Listing search(const QString& column)
{
    return Listing(QStringLiteral("Adresar"), kColumns,
                   quoteIdentifier(column) + QStringLiteral(" LIKE ?1"), kOrder);
}

} // namespace ContactQueries
