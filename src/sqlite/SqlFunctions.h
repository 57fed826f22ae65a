#pragma once

struct sqlite3;

// Registers what the statements need beyond SQLite's own functions:
// - like(), which ignores the case of every letter, Czech letters with diacritics included;
// - the collation CZECH, the Czech alphabetical order (ch after h, č after c).
void registerSqlFunctions(sqlite3* db);
