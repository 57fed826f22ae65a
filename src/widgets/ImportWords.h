#pragma once

#include "io/TableColumns.h"
#include "io/TableImport.h"

#include <QString>

// The words of a table's import, for the dialog and the command line: the fields, why a row
// cannot be a record or is left out, and what came in.
namespace ImportWords {

// "Datum", "Ks", "Cena/Ks", …, as the records' columns are headed.
QString fieldName(TableColumns::Field field);
// The fields joined: "Datum, Ks".
QString fieldNames(const QList<TableColumns::Field>& fields);
// Why a row stands as it does: "den 31.2.2026 neexistuje", "už je v evidenci", "opakuje se"; empty
// for a row that comes in.
QString standingText(const TableImport::CheckedRow& row);
// "Načteno 214 záznamů do 3 druhů, 5 vynecháno."
QString summaryText(const TableImport::Summary& summary);
// What undo says it took back: "Vráceno načtení tabulky zaznamy.xlsx".
QString takenBackText(const QString& fileName);

} // namespace ImportWords
