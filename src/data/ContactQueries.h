#pragma once

#include "data/Listing.h"

#include <QString>

// The statements on the address book. Every value is a bound parameter. A listed or searched row
// has the columns in the order of the contacts grid: Prijmeni, Jmeno, Adresa, Email, Mobil,
// Telefon, then ID.
namespace ContactQueries {

enum Position { Prijmeni, Jmeno, Adresa, Email, Mobil, Telefon, Id };

// Every contact by surname in Czech alphabetical order (ch after h, č after c), then in the
// order of entry.
Listing listAll();
// The contacts whose column begins like the pattern (?1), in the order of the full listing.
Listing search(const QString& column);
// Inserts Prijmeni, Jmeno, Adresa, Telefon, Mobil, Email (?1 to ?6).
inline const QString insert =
    QStringLiteral("INSERT INTO Adresar (Prijmeni, Jmeno, Adresa, Telefon, Mobil, Email)"
                   " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
// Sets the same six columns (?1 to ?6) of the contact whose ID is ?7.
inline const QString update =
    QStringLiteral("UPDATE Adresar SET Prijmeni = ?1, Jmeno = ?2, Adresa = ?3, Telefon = ?4,"
                   " Mobil = ?5, Email = ?6 WHERE ID = ?7");
// Deletes the contact whose ID is ?1.
inline const QString remove = QStringLiteral("DELETE FROM Adresar WHERE ID = ?1");

} // namespace ContactQueries
