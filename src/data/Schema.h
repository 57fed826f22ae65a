#pragma once

#include <QString>

namespace Schema {

// The tables delivered with an empty data.mdb: material expenses and the address book.
inline constexpr const char* kDeliveredTables = R"sql(
CREATE TABLE Material (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Druh CHAR(50) CHECK (length(Druh) <= 50),
    Kc CHAR(50) CHECK (length(Kc) <= 50),
    Poznamka CHAR(255) CHECK (length(Poznamka) <= 255),
    Rok CHAR(50) CHECK (length(Rok) <= 50)
);
CREATE TABLE Adresar (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Prijmeni CHAR(50) CHECK (length(Prijmeni) <= 50),
    Jmeno CHAR(50) CHECK (length(Jmeno) <= 50),
    Adresa CHAR(255) CHECK (length(Adresa) <= 255),
    Telefon CHAR(50) CHECK (length(Telefon) <= 50),
    Mobil CHAR(50) CHECK (length(Mobil) <= 50),
    Email CHAR(50) CHECK (length(Email) <= 50)
);
)sql";

// The statement that creates the table of one animal kind.
QString createKindTable(const QString& kindName);
// The statement that drops the table of one animal kind.
QString dropKindTable(const QString& kindName);

} // namespace Schema
