#pragma once

#include <QString>
#include <QStringList>

class Database;

// What the database itself tells of the kinds' tables.
namespace KindTables {

// The tables that are not SQLite's own, in the order they were made.
QStringList userTables(Database& database);
// Whether a table of that name exists, named without regard to the case of a to z.
bool exists(Database& database, const QString& table);
// The kinds of a list that still have their table, in list order: another instance may have
// removed a kind since the list was read.
QStringList withTables(Database& database, const QStringList& kinds);
// Whether a kind of that name would take a name that is not free: SQLite keeps the names that
// begin "sqlite_" for itself, and the name of the kind's index may be held by another table or
// another table's index.
bool isReserved(const QString& kindName);
bool indexNameIsTaken(Database& database, const QString& kindName);
// Whether a table has every column of a kind's table.
bool isKindTable(Database& database, const QString& table);
// Gives the material and every kind table the index that serves its listing, where it has none
// or has one worded otherwise: tables made by an earlier version get theirs when the file is
// opened.
void createIndexes(Database& database);

} // namespace KindTables
