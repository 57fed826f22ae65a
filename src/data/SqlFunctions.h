#pragma once

struct sqlite3;

// Registers what the statements need beyond SQLite's own functions:
// - like(), which ignores the case of every letter, Czech letters with diacritics included;
// - datum_key(), the sortable day of a date text (year, month and day as one number); a text
//   that is no date gets a key after every date;
// - the collation CZECH, the Czech alphabetical order (ch after h, č after c).
void registerSqlFunctions(sqlite3* db);
