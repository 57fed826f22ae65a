#include "sqlite/SqliteFailure.h"

#include "core/AppError.h"
#include "core/Logging.h"
#include "sqlite/SqliteHandles.h"

#include <QDir>
#include <QRegularExpression>
#include <sqlite3.h>
#include <utility>

void SqliteConnectionCloser::operator()(sqlite3* db) const
{
    sqlite3_close_v2(db);
}

void SqliteStatementFinalizer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

namespace {

// A value that a table's rules refuse: the rule is named as the engine words it.
[[noreturn]] void throwConstraintFailure(const QString& engineMessage)
{
    const QString rule = engineMessage.section(QStringLiteral(": "), 1);
    if (engineMessage.startsWith(QLatin1String("CHECK")))
        throw DbError(QStringLiteral("Text je pro databázi příliš dlouhý (%1).").arg(rule));
    if (engineMessage.startsWith(QLatin1String("UNIQUE")))
        throw DbError(QStringLiteral("Záznam s tímto číslem už v databázi je (%1).").arg(rule));
    throw DbError(
        QStringLiteral("Změnu nelze uložit: odporuje pravidlům databáze (%1).").arg(rule));
}

} // namespace

const QString kDiskFull = QStringLiteral("database or disk is full");

void throwSqliteFailure(sqlite3* db, const QString& filePath)
{
    if (!db)
        throwSqliteFailure(SQLITE_NOMEM, QString(), filePath);
    throwSqliteFailure(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)),
                       filePath);
}

void throwSqliteFailure(int code, const QString& engineMessage, const QString& filePath)
{
    // A program folder that cannot be written is named, in Czech, instead of the engine's words.
    const QString file = QDir::toNativeSeparators(filePath);
    switch (code & 0xff) {
    case SQLITE_FULL:
        throw DbError(QStringLiteral("Na disku není místo, změna nebyla uložena."), kDiskFull);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        throw DbError(QStringLiteral("Databázi %1 právě používá jiný program. Zkuste to prosím "
                                     "znovu za chvíli.")
                          .arg(file));
    case SQLITE_IOERR:
        throw DbError(
            QStringLiteral("Databázi %1 nelze číst ani do ní zapisovat: chyba disku.").arg(file));
    case SQLITE_INTERRUPT:
        throw DbError(QStringLiteral("Práce s databází %1 byla přerušena.").arg(file),
                      engineMessage);
    case SQLITE_NOMEM:
        throw DbError(QStringLiteral("Pro práci s databází %1 není dost paměti.").arg(file));
    case SQLITE_CONSTRAINT:
        throwConstraintFailure(engineMessage);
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
        if (engineMessage.startsWith(engineWords)) {
            throw DbError(QStringLiteral("V databázi %1 chybí %2 %3.")
                              .arg(file, czech, engineMessage.mid(engineWords.size())));
        }
    }
    static const QRegularExpression tableExists(
        QStringLiteral("^table \"?(.*?)\"? already exists$"));
    if (const auto found = tableExists.match(engineMessage); found.hasMatch()) {
        throw DbError(
            QStringLiteral("Tabulka %1 už v databázi %2 je.").arg(found.captured(1), file),
            engineMessage);
    }
    if (engineMessage == QLatin1String("integer overflow"))
        throw DbError(QStringLiteral("Výsledek výpočtu je příliš velké číslo."), engineMessage);
    // Whatever else the engine says is in English: the user gets its number, the log its words.
    qCWarning(lcData) << "SQLite refused a statement on" << file << ":" << engineMessage;
    throw DbError(
        QStringLiteral("Databáze %1 příkaz odmítla (chyba SQLite %2).").arg(file).arg(code),
        engineMessage);
}
