#include "data/ContactQueries.h"

#include "data/SqlIdentifier.h"

QString ContactQueries::search(const QString& column)
{
    return QStringLiteral("SELECT Prijmeni, Jmeno, Adresa, Email, Mobil, Telefon, ID FROM Adresar"
                          " WHERE ") +
           quoteIdentifier(column) + QStringLiteral(" LIKE ?1 ORDER BY Prijmeni COLLATE CZECH, ID");
}
