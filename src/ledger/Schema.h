#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace Schema {

// The statements that make the tables delivered with an empty data.mdb: the material expenses
// and the address book.
QStringList deliveredTables();

// The statement that creates the table of one animal kind.
QString createKindTable(const QString& kindName);
// The sortable day of a date text as one number (year, month and day), with SQLite's own
// functions only, so that an index on it needs nothing of the program: a real date written
// day.month.year with a four-digit year, blanks around it allowed; any other text gets a key
// after every date.
QString dateKey(const QString& column);
// The key that dateKey() gives a day as the program writes it: year, month and day as one number.
qint64 dateKeyOf(QDate day);
// The index that serves the records listing of a kind: section, year, date key, entry order.
// The statement is worded as SQLite keeps it in the file's schema, so that an index made from
// an earlier wording can be told apart.
QString kindIndexName(const QString& kindName);
QString createKindIndex(const QString& kindName);
QString dropIndex(const QString& indexName);
// The index that serves the material listing of a year.
inline const QString materialIndexName = QStringLiteral("idx:Material");
inline const QString createMaterialIndex =
    QStringLiteral("CREATE INDEX IF NOT EXISTS \"idx:Material\" ON Material (Rok)");
// The names of the indexes of the database and the statements that made them.
inline const QString indexes =
    QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'index'");

// The text columns of a kind's table, in their order.
QStringList kindColumnNames();
// The statement that drops the table of one animal kind, when it is there.
QString dropKindTable(const QString& kindName);

// The name of the table (?1), compared as table names are, without regard to the case of a to z;
// no row when there is none.
inline const QString findTable = QStringLiteral(
    "SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
// What holds the name ?1, other than an index of the table ?2, with names compared without
// regard to the case of a to z; no row when nothing does.
inline const QString findOtherHolder =
    QStringLiteral("SELECT type FROM sqlite_master WHERE name = ?1 COLLATE NOCASE"
                   " AND NOT (type = 'index' AND tbl_name = ?2 COLLATE NOCASE)");
// The names of the tables that are not SQLite's own, in the order they were made.
// The removals kept for undo ("=odstranene=", "=odstraneno=N") are none of them: no kind's name
// holds "=".
inline const QString userTables = QStringLiteral(
    "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT GLOB 'sqlite_*'"
    " AND name NOT GLOB '=*' ORDER BY rowid");
// The statement that counts a table's rows.
QString countRows(const QString& table);
// The column names of a table (?1).
inline const QString tableColumns = QStringLiteral("SELECT name FROM pragma_table_info(?1)");

} // namespace Schema
