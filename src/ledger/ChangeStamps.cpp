/*
 * Has SQLite itself record, by triggers, the latest insertion, change or removal of each row in
 * the ledger's user tables, numbered by one counter and signed with the computer's name. The
 * counter, that name and the ledger's identity live in "=stav=", the stamps in "=zmeny=". install
 * must come before setComputer, addSeen and raiseCounter, which write to "=stav=", while identity,
 * counter and seen answer with an empty value or zero without it. Changes are signed with the name
 * last given to setComputer.
 */
#include "ledger/ChangeStamps.h"

#include "ledger/KindTables.h"
#include "sqlite/Database.h"
#include "sqlite/SqlIdentifier.h"

#include <QCryptographicHash>
#include <QSysInfo>

namespace ChangeStamps {

namespace {

// The triggers are named after the stamps' table, the table they stamp and their event.
const QString kTriggerPrefix = QStringLiteral("=zmeny=");
// The key allows one stamp per row of a table, so a later change overwrites the earlier one. A
// removed row keeps its stamp, with Odstraneno at 1.
const QString kCreateStamps = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS \"=zmeny=\" (Tabulka TEXT NOT NULL, ID INTEGER NOT NULL,"
    " Vznik INTEGER NOT NULL, Zalozil TEXT NOT NULL, Zmena INTEGER NOT NULL,"
    " Zmenil TEXT NOT NULL, Odstraneno INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (Tabulka, ID))"
    " WITHOUT ROWID");
// Hodnota has no declared type, so it holds the counter as a number beside the identity as text.
const QString kCreateState = QStringLiteral(
    "CREATE TABLE IF NOT EXISTS \"=stav=\" (Klic TEXT PRIMARY KEY, Hodnota) WITHOUT ROWID");
// The identity is random: two ledgers started apart never share it.
const QString kFirstState =
    QStringLiteral("INSERT OR IGNORE INTO \"=stav=\" (Klic, Hodnota) VALUES"
                   " ('evidence', lower(hex(randomblob(16)))), ('citac', 0), ('pocitac', '')");
const QString kTriggers = QStringLiteral(
    "SELECT name, tbl_name FROM sqlite_master WHERE type = 'trigger' AND name GLOB '=zmeny=*'");
const QString kStateValue = QStringLiteral("SELECT Hodnota FROM \"=stav=\" WHERE Klic = ?1");
const QString kStateExists =
    QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = '=stav='");

// What a trigger's statements share: the counter moves on, then the row's stamp is written from
// it; a stamp already there keeps when its row was made.
QString stampStatements(const QString& table, const QString& row, const QString& made,
                        const QString& removed)
{
    // A trigger's body cannot take bound parameters, so the name is written in as a literal with
    // its quotes doubled: O'K becomes 'O''K'.
    QString literal = table;
    literal.replace(QLatin1Char('\''), QStringLiteral("''"));
    // With the counter at 41 and computer PC, inserting row 7 stamps it Vznik 42, Zmena 42; an
    // update then sets Zmena 43 and leaves Vznik 42, and "videno:PC" follows to 43. A row inserted
    // again under a removed ID gets Odstraneno back to 0. The WHERE before each ON CONFLICT is
    // needed: without it SQLite could read ON as part of a join.
    return QStringLiteral(
               " BEGIN UPDATE \"=stav=\" SET Hodnota = Hodnota + 1 WHERE Klic = 'citac';"
               " INSERT INTO \"=zmeny=\" (Tabulka, ID, Vznik, Zalozil, Zmena, Zmenil, Odstraneno)"
               " SELECT '%1', %2.ID, %3, c.Hodnota, p.Hodnota, %4"
               " FROM \"=stav=\" AS c, \"=stav=\" AS p WHERE c.Klic = 'citac' AND p.Klic = "
               "'pocitac'"
               " ON CONFLICT (Tabulka, ID) DO UPDATE SET Zmena = excluded.Zmena,"
               " Zmenil = excluded.Zmenil, Odstraneno = excluded.Odstraneno;"
               " INSERT INTO \"=stav=\" (Klic, Hodnota) SELECT 'videno:' || p.Hodnota, c.Hodnota"
               " FROM \"=stav=\" AS c, \"=stav=\" AS p WHERE c.Klic = 'citac' AND p.Klic = "
               "'pocitac'"
               " ON CONFLICT (Klic) DO UPDATE SET Hodnota = excluded.Hodnota; END")
        .arg(literal, row, made, removed);
}

// The fields are pieces of SQL put into the trigger's text as they stand. made fills two columns,
// Vznik and Zalozil, and so holds two values with a comma.
struct Trigger {
    const char* suffix;
    const char* event;
    // A removed row can be read only as OLD, an inserted one only as NEW.
    const char* row;
    // When the row was made, and by whom: an insertion makes it now, a change or a removal of a
    // row without a stamp finds one made before the stamps.
    const char* made;
    const char* removed;
};
constexpr Trigger kTriggerKinds[] = {
    {"=i", "INSERT", "NEW", "c.Hodnota, p.Hodnota", "0"},
    {"=u", "UPDATE", "NEW", "0, ''", "0"},
    {"=d", "DELETE", "OLD", "0, ''", "1"},
};

QString triggerName(const QString& table, const Trigger& trigger)
{
    // For a table Psi the insertion trigger is "=zmeny=Psi=i".
    return kTriggerPrefix + table + QLatin1String(trigger.suffix);
}

// Lets the reading functions work on a database where install has not run, instead of failing on a
// missing table.
bool hasStamps(Database& database)
{
    return database.query(kStateExists).rowCount() > 0;
}

} // namespace

// Can be run again at any time: what exists is kept and what is missing is added. A table created
// or renamed since the last run gets its triggers only here.
void install(Database& database)
{
    database.execute(kCreateStamps);
    database.execute(kCreateState);
    // On a later run the keys exist, so the new random identity is ignored and the counter keeps
    // its value.
    database.execute(kFirstState);
    QStringList present;
    const TextTable triggers = database.query(kTriggers);
    for (int row = 0; row < triggers.rowCount(); ++row) {
        const QString name = triggers.cell(row, 0);
        const QString table = triggers.cell(row, 1);
        // A trigger stamps the rows under the name its table had when it was made.
        bool fits = false;
        // When Psi is renamed to Kocky, SQLite moves the trigger to the new table but leaves its
        // name and the literal 'Psi' inside. "=zmeny=Psi=i" then fits no name expected for Kocky,
        // so it is dropped and the loop below makes a new one.
        for (const Trigger& trigger : kTriggerKinds)
            fits = fits || name == triggerName(table, trigger);
        if (fits)
            present.append(name);
        else
            database.execute(QStringLiteral("DROP TRIGGER IF EXISTS ") + quoteIdentifier(name));
    }
    for (const QString& table : KindTables::userTables(database)) {
        for (const Trigger& trigger : kTriggerKinds) {
            const QString name = triggerName(table, trigger);
            // Presence is judged by name alone, so a change to the statements does not reach
            // triggers that already exist.
            if (present.contains(name))
                continue;
            // AFTER matters for insertions: an ID that SQLite assigns itself is not yet known in a
            // BEFORE trigger.
            database.execute(QStringLiteral("CREATE TRIGGER %1 AFTER %2 ON %3 FOR EACH ROW")
                                 .arg(quoteIdentifier(name), QLatin1String(trigger.event),
                                      quoteIdentifier(table)) +
                             stampStatements(table, QLatin1String(trigger.row),
                                             QLatin1String(trigger.made),
                                             QLatin1String(trigger.removed)));
        }
    }
}

void setComputer(Database& database, const QString& computer)
{
    // The second condition spares a write to the file when the name is already the same.
    database.execute(QStringLiteral("UPDATE \"=stav=\" SET Hodnota = ?1"
                                    " WHERE Klic = 'pocitac' AND Hodnota IS NOT ?1"),
                     {computer});
}

QString thisComputer()
{
    const QByteArray machine = QSysInfo::machineUniqueId();
    const QString host = QSysInfo::machineHostName();
    if (machine.isEmpty())
        return host;
    // Eight hex digits of the hash tell apart computers of the same host name, as in
    // "host:1a2b3c4d", without storing the machine's ID itself.
    return host + QLatin1Char(':') +
           QString::fromLatin1(
               QCryptographicHash::hash(machine, QCryptographicHash::Sha256).toHex().left(8));
}

QString identity(Database& database)
{
    // The row is there whenever install has finished, since it fills the table right after
    // creating it.
    return hasStamps(database)
               ? database.query(kStateValue, {QStringLiteral("evidence")}).cell(0, 0)
               : QString();
}

qint64 counter(Database& database)
{
    if (!hasStamps(database))
        return 0;
    const std::vector<qint64> value = database.integers(kStateValue, {QStringLiteral("citac")});
    return value.empty() ? 0 : value.front();
}

QHash<QString, qint64> seen(Database& database)
{
    QHash<QString, qint64> newest;
    if (!hasStamps(database))
        return newest;
    // "videno:" has 7 characters and SQL counts from 1, so the computer's name starts at 8:
    // "videno:PC" gives "PC".
    const TextTable read = database.query(QStringLiteral(
        "SELECT substr(Klic, 8), Hodnota FROM \"=stav=\" WHERE Klic GLOB 'videno:*'"));
    for (int row = 0; row < read.rowCount(); ++row)
        newest.insert(read.cell(row, 0), read.cell(row, 1).toLongLong());
    return newest;
}

void addSeen(Database& database, const QHash<QString, qint64>& seen)
{
    for (auto computer = seen.constBegin(); computer != seen.constEnd(); ++computer) {
        // Only ever raises a number: with 40 stored, 35 changes nothing and 52 becomes the new
        // value. The order of the computers therefore does not matter.
        database.execute(QStringLiteral("INSERT INTO \"=stav=\" (Klic, Hodnota) VALUES (?1, ?2)"
                                        " ON CONFLICT (Klic) DO UPDATE SET"
                                        " Hodnota = max(Hodnota, excluded.Hodnota)"),
                         {QStringLiteral("videno:") + computer.key(), computer.value()});
    }
}

void raiseCounter(Database& database, qint64 atLeast)
{
    // Raised from 40 to 55, the counter gives the next change 56, so it counts as newer than
    // everything up to 55. A smaller number has no effect.
    database.execute(QStringLiteral("UPDATE \"=stav=\" SET Hodnota = max(Hodnota, ?1)"
                                    " WHERE Klic = 'citac'"),
                     {atLeast});
}

} // namespace ChangeStamps
