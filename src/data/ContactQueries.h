#pragma once

#include <QString>

// The statements on the address book. A listed row has the columns in the order of the contacts
// grid: Prijmeni, Jmeno, Adresa, Email, Mobil, Telefon, then ID.
namespace ContactQueries {

// Every contact by surname in Czech alphabetical order, then in the order of entry.
inline const QString listAll =
    QStringLiteral("SELECT Prijmeni, Jmeno, Adresa, Email, Mobil, Telefon, ID FROM Adresar"
                   " ORDER BY Prijmeni COLLATE CZECH, ID");

} // namespace ContactQueries
