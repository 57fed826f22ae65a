#pragma once

#include <QString>

struct sqlite3;

// Throws the failure that a connection reports as a DbError of the kind the program tells apart
// (full disk, read-only, damaged, a table or column missing...), with the file named as the user
// knows it.
[[noreturn]] void throwSqliteFailure(sqlite3* db, const QString& filePath);
// The same for a result code and the engine's words that came without a connection.
[[noreturn]] void throwSqliteFailure(int code, const QString& engineMessage,
                                     const QString& filePath);
