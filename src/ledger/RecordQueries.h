#pragma once

#include "ledger/Listing.h"
#include "ledger/RecordScope.h"
#include "sqlite/Database.h"

#include <QString>

// The statements on a kind's table. Every value is a bound parameter; the table is written as a
// quoted identifier. A listed or searched row has the columns in the order of the records grid:
// Datum, Ks, Cena_Ks, Cena_celkem, Identifikace, Poznamka, ID, then Sekce and Rok.
namespace RecordQueries {

// The column positions of a listed record.
enum Position { Datum, Ks, CenaKs, CenaCelkem, Identifikace, Poznamka, Id };

// The records of a section code (?1) and year (?2), by date and then in the order of entry;
// a date text that is no date comes after the dated ones.
Listing list(const QString& table);
// The parameters of the listing of a scope's side and year.
SqlParams listParams(const RecordScope& scope);
// The records of a section code (?2) and year (?3) whose column begins like the pattern (?1), in
// the order of the listing.
Listing search(const QString& table, const QString& column);
// The parameters of the search of a scope's side and year for a pattern.
SqlParams searchParams(const RecordScope& scope, const QString& pattern);
// Inserts Datum, Ks, Cena_Ks, Cena_celkem, Identifikace, Poznamka, Sekce, Rok (?1 to ?8).
QString insert(const QString& table);
// Sets the same eight columns (?1 to ?8) of the row whose ID is ?9, while its six listed columns
// Datum to Poznamka still hold the texts loaded from them (?10 to ?15).
QString update(const QString& table);
// Deletes the row whose ID is ?1, while its six listed columns hold the loaded texts (?2 to ?7).
QString remove(const QString& table);

} // namespace RecordQueries
