/*
 * Composes the address book's statements. Both listings share one column order and one sort key,
 * while the update and the removal also match the six shown columns against the loaded texts, so a
 * contact changed since it was loaded is not found.
 */
#include "ledger/ContactQueries.h"

#include "ledger/RowAsLoaded.h"
#include "sqlite/SqlIdentifier.h"

namespace ContactQueries {

namespace {
const QString kColumns = QStringLiteral("Prijmeni, Jmeno, Adresa, Email, Mobil, Telefon, ID");
const QString kSortKey = QStringLiteral("Prijmeni COLLATE CZECH");
const QStringList kShownColumns{QStringLiteral("Prijmeni"), QStringLiteral("Jmeno"),
                                QStringLiteral("Adresa"),   QStringLiteral("Email"),
                                QStringLiteral("Mobil"),    QStringLiteral("Telefon")};
} // namespace

// The ID is ?7, so the loaded texts start at 8; the removal has only the ID before them and starts
// at 2.
const QString update =
    QStringLiteral("UPDATE Adresar SET Prijmeni = ?1, Jmeno = ?2, Adresa = ?3, Telefon = ?4,"
                   " Mobil = ?5, Email = ?6 WHERE ID = ?7 AND ") +
    RowAsLoaded::condition(kShownColumns, 8);
const QString remove = QStringLiteral("DELETE FROM Adresar WHERE ID = ?1 AND ") +
                       RowAsLoaded::condition(kShownColumns, 2);

Listing listAll()
{
    return Listing(table, kColumns, Id, QString(), kSortKey);
}

Listing search(const QString& column)
{
    return Listing(table, kColumns, Id, quoteIdentifier(column) + QStringLiteral(" LIKE ?1"),
                   kSortKey);
}

SqlParams searchParams(const QString& pattern)
{
    return {pattern};
}

} // namespace ContactQueries
