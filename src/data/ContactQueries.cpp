/*
 * Builds the full and the filtered address book listing from one shared column list and sort key.
 */
#include "data/ContactQueries.h"

#include "data/SqlIdentifier.h"

namespace ContactQueries {

namespace {
const QString kColumns = QStringLiteral("Prijmeni, Jmeno, Adresa, Email, Mobil, Telefon, ID");
const QString kSortKey = QStringLiteral("Prijmeni COLLATE CZECH");
} // namespace

Listing listAll()
{
    return Listing(QStringLiteral("Adresar"), kColumns, Id, QString(), kSortKey);
}

Listing search(const QString& column)
{
    // SQL cannot bind a column name, so it is quoted into the text.
    return Listing(QStringLiteral("Adresar"), kColumns, Id,
                   quoteIdentifier(column) + QStringLiteral(" LIKE ?1"), kSortKey);
}

} // namespace ContactQueries
