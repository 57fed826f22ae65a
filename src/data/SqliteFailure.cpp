/*
 * Releases SQLite handles and turns the connection's last error into a DbError with a message for
 * the user. The error is read from the connection, so throwSqliteFailure() has to be called before
 * another call on it replaces that error. Every path through it throws.
 */
#include "data/SqliteFailure.h"

#include "core/AppError.h"
#include "data/SqliteHandles.h"

#include <QDir>
#include <sqlite3.h>
#include <utility>

void SqliteConnectionCloser::operator()(sqlite3* db) const
{
    // The v2 form waits for statements still open on the connection, so handles may be released in
    // either order.
    sqlite3_close_v2(db);
}

void SqliteStatementFinalizer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

void throwSqliteFailure(sqlite3* db, const QString& filePath)
{
    // SQLite leaves no connection object only when it could not allocate one, so there is no
    // message to ask for.
    if (!db)
        throw DbError(QStringLiteral("out of memory"));
    // A program folder that cannot be written is named, in Czech, instead of the engine's words.
    const QString file = QDir::toNativeSeparators(filePath);
    const QString engineMessage = QString::fromUtf8(sqlite3_errmsg(db));
    switch (sqlite3_errcode(db)) {
    case SQLITE_FULL:
        throw DbError(QStringLiteral("Na disku není místo, změna nebyla uložena."));
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        throw DbError(
            QStringLiteral("Soubor %1 není databáze programu nebo je poškozený.").arg(file));
    case SQLITE_CANTOPEN:
        throw DbError(QStringLiteral("Databázi %1 nelze otevřít: složka programu neexistuje nebo "
                                     "do ní nelze zapisovat.")
                          .arg(file));
    case SQLITE_READONLY:
    case SQLITE_PERM:
        throw DbError(QStringLiteral("Do databáze %1 nelze zapisovat: složka programu nebo soubor "
                                     "jsou jen pro čtení.")
                          .arg(file));
    default:
        break;
    }
    // A damaged or foreign file lacks what the statements name.
    for (const auto& [engineWords, czech] :
         {std::pair{QLatin1String("no such table: "), QStringLiteral("tabulka")},
          std::pair{QLatin1String("no such column: "), QStringLiteral("sloupec")}}) {
        // These failures share SQLite's general error code, so only the text tells them apart: "no
        // such table: Material" is reported as "tabulka Material".
        if (engineMessage.startsWith(engineWords)) {
            throw DbError(QStringLiteral("V databázi %1 chybí %2 %3.")
                              .arg(file, czech, engineMessage.mid(engineWords.size())));
        }
    }
    throw DbError(engineMessage);
}
