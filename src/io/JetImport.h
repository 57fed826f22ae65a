#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

class JetSource;
class Settings;

// Brings a ledger kept in the Jet format over into a new SQLite data.mdb.
namespace JetImport {

struct Summary {
    // The tables copied and their rows, in the order they were copied.
    QList<QPair<QString, qint64>> copied;
    // The tables the program does not know, not copied.
    QStringList leftOut;
    // Where the Jet file is kept as it was.
    QString original;
};

// Told of the table being read and the rows copied of all; answers false to cancel the import,
// which then leaves the folder as it was.
using Progress = std::function<bool(const QString& table, qint64 copied, qint64 total)>;

// Imports the Jet file data.mdb of a data folder (ending with a path separator): a new database
// is made beside it with the program's schema and every row of Material, Adresar and each kind
// table (the kinds of the settings, then any other table with a kind table's columns, added to
// the kinds at the end), every text as stored and the IDs kept. The row counts are checked
// against the source; only then is the Jet file renamed to a name of its own (data.mdb.jet, never
// overwritten) and the new database put in its place. A failure throws AppError and leaves the
// folder as it was.
Summary importFolder(JetSource& source, const QString& dataFolder, Settings& settings,
                     const Progress& progress = {});
// The same for a Jet file elsewhere: a byte copy of it is kept in the data folder, and the new
// database replaces the folder's data.mdb (which the caller has backed up).
Summary importFile(JetSource& source, const QString& jetPath, const QString& dataFolder,
                   Settings& settings);

} // namespace JetImport
