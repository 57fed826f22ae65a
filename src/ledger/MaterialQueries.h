#pragma once

#include "ledger/Listing.h"
#include "sqlite/Database.h"

#include <QString>

// The statements on the material table. A listed or searched row has the columns in the order
// of the material grid: Druh, Kc, Poznamka, ID, then Rok.
namespace MaterialQueries {

enum Position { Druh, Kc, Poznamka, Id };

inline const QString table = QStringLiteral("Material");

// The expenses of a year (?1) in the order of entry.
Listing list();
// Inserts Druh, Kc, Poznamka, Rok (?1 to ?4).
inline const QString insert =
    QStringLiteral("INSERT INTO Material (Druh, Kc, Poznamka, Rok) VALUES (?1, ?2, ?3, ?4)");
// Deletes the expense whose ID is ?1, while Druh, Kc and Poznamka hold the listed texts (?2 to ?4).
extern const QString remove;
// The parameters of the listing of a year.
SqlParams listParams(const QString& year);
// The expenses of a year (?2) whose column begins like the pattern (?1), in the order of entry.
Listing search(const QString& column);
// The parameters of the search of a year for a pattern.
SqlParams searchParams(const QString& pattern, const QString& year);

} // namespace MaterialQueries
