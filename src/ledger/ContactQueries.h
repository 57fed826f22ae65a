#pragma once

#include "ledger/Listing.h"
#include "sqlite/Database.h"

#include <QString>

// The statements on the address book. Every value is a bound parameter. A listed or searched row
// has the columns in the order of the contacts grid: Prijmeni, Jmeno, Adresa, Email, Mobil,
// Telefon, then ID.
namespace ContactQueries {

enum Position { Prijmeni, Jmeno, Adresa, Email, Mobil, Telefon, Id };

inline const QString table = QStringLiteral("Adresar");

// Every contact by surname in Czech alphabetical order (ch after h, č after c), then in the
// order of entry.
Listing listAll();
// The contacts whose column begins like the pattern (?1), in the order of the full listing.
Listing search(const QString& column);
// The parameters of the search for a pattern.
SqlParams searchParams(const QString& pattern);
// Inserts Prijmeni, Jmeno, Adresa, Telefon, Mobil, Email (?1 to ?6).
inline const QString insert =
    QStringLiteral("INSERT INTO Adresar (Prijmeni, Jmeno, Adresa, Telefon, Mobil, Email)"
                   " VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
// Sets the same six columns (?1 to ?6) of the contact whose ID is ?7, while its listed columns
// Prijmeni to Telefon, in the grid's order, hold the texts loaded from them (?8 to ?13).
extern const QString update;
// Deletes the contact whose ID is ?1, while its listed columns hold the loaded texts (?2 to ?7).
extern const QString remove;

} // namespace ContactQueries
