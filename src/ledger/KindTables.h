#pragma once

#include <QString>
#include <QStringList>
#include <vector>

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
// Whether the name of a kind's index is held by another table or another table's index.
bool indexNameIsTaken(Database& database, const QString& kindName);
// Whether a table has every column of a kind's table.
bool isKindTable(Database& database, const QString& table);
// An index that serves a listing and that a file lacks, or has worded otherwise: tables made by an
// earlier version, or imported, get theirs when the file is opened.
struct MissingIndex {
    QString name;
    QString statement;
    // An index of that name is there, worded otherwise: it is made anew.
    bool remade;
};
// The material's and every kind table's missing indexes. Making them reads the whole table: a
// large file lacking them takes a while to open the first time.
std::vector<MissingIndex> missingIndexes(Database& database);
void createIndex(Database& database, const MissingIndex& index);

} // namespace KindTables
