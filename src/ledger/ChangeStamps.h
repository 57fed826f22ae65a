#pragma once

#include <QHash>
#include <QString>

class Database;

// The stamps that tell two copies of one ledger apart, row by row, kept in the file itself by
// triggers of plain SQL, so that the sqlite3 shell's changes are stamped as the program's are.
// "=zmeny=" holds a stamp per row of every kind, of the material and of the address book: the
// change counter and the computer when the row was made (its identity, beside its ID) and when it
// last changed, and whether it was removed (a removal leaves its stamp behind). "=stav=" holds the
// ledger's identity (made once, copied with the file), the change counter, the computer that
// writes now and, per computer, the counter of its newest change the file holds ("videno:…"). A row
// made before the stamps has none: it counts as made and last changed at 0.
namespace ChangeStamps {

// Makes the stamps' tables and every table's triggers that the file lacks, and drops triggers
// left on a table renamed since (a removed kind's kept table). Within the caller's transaction.
void install(Database& database);
// Names the computer whose changes the triggers stamp from now on.
void setComputer(Database& database, const QString& computer);
// This computer as the stamps name it: its host name and the start of its machine ID, which
// tells apart two computers of the same host name.
QString thisComputer();

// The ledger's identity, none when the file has no stamps yet.
QString identity(Database& database);
// The change counter; 0 when the file has no stamps yet.
qint64 counter(Database& database);
// The counter of each computer's newest change that the file holds, as changed or as a later change
// overwrote it; and adding what another copy held, as a merge does.
QHash<QString, qint64> seen(Database& database);
void addSeen(Database& database, const QHash<QString, qint64>& seen);
// Raises the change counter to at least a value: a merge continues after both copies' changes.
void raiseCounter(Database& database, qint64 atLeast);

} // namespace ChangeStamps
