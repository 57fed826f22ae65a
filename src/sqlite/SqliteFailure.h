#pragma once

#include <QString>

struct sqlite3;

// Throws the failure that a connection reports as a DbError: in Czech where it tells of the file
// (full disk, read-only, damaged or foreign, a table or column missing), else in the engine's own
// words. The file is named as the user knows it.
[[noreturn]] void throwSqliteFailure(sqlite3* db, const QString& filePath);
// The same for a result code and the engine's words that came without a connection.
[[noreturn]] void throwSqliteFailure(int code, const QString& engineMessage,
                                     const QString& filePath);

// The engine's words that a DbError of a full disk carries, whatever the statement was.
extern const QString kDiskFull;
