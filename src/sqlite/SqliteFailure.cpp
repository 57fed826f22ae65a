/*
 * Turns SQLite's result codes and messages into a thrown DbError, and releases its handles. Both
 * ways to report a failure meet in the overload that takes a code: kindOfCode looks at the code
 * first and at the message where the code says too little, then subjectOf cuts the name out of the
 * same message. The matching rests on the engine's own wording.
 */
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
    // Unlike sqlite3_close, this does not refuse while statements are still open: the connection
    // is then freed with the last of them.
    sqlite3_close_v2(db);
}

void SqliteStatementFinalizer::operator()(sqlite3_stmt* statement) const
{
    sqlite3_finalize(statement);
}

namespace {

// What SQLite's words name after "no such table: " and the like.
struct Named {
    const char* prefix;
    DbError::Kind kind;
};
constexpr Named kNamed[] = {{"no such table: ", DbError::Kind::TableMissing},
                            {"no such column: ", DbError::Kind::ColumnMissing}};

const QRegularExpression& tableExistsWords()
{
    static const QRegularExpression words(QStringLiteral("^table \"?(.*?)\"? already exists$"));
    return words;
}

DbError::Kind kindOfCode(int code, const QString& engineMessage)
{
    // The low byte is the primary code, the rest its extension: 2067, a broken UNIQUE rule, gives
    // 19, SQLITE_CONSTRAINT.
    switch (code & 0xff) {
    case SQLITE_FULL:
        return DbError::Kind::DiskFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DbError::Kind::Busy;
    case SQLITE_IOERR:
        return DbError::Kind::DiskFailed;
    case SQLITE_INTERRUPT:
        return DbError::Kind::Interrupted;
    case SQLITE_NOMEM:
        return DbError::Kind::OutOfMemory;
    case SQLITE_CONSTRAINT:
        if (engineMessage.startsWith(QLatin1String("CHECK")))
            return DbError::Kind::TextTooLong;
        // A repeated primary key is worded as UNIQUE too.
        if (engineMessage.startsWith(QLatin1String("UNIQUE")))
            return DbError::Kind::IdTaken;
        return DbError::Kind::RuleBroken;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return DbError::Kind::Damaged;
    case SQLITE_CANTOPEN:
        return DbError::Kind::CannotOpen;
    case SQLITE_READONLY:
    case SQLITE_PERM:
        return DbError::Kind::ReadOnly;
    default:
        break;
    }
    // SQLite reports a missing table and a syntax error under one general code, so from here the
    // message decides.
    for (const Named& named : kNamed) {
        if (engineMessage.startsWith(QLatin1String(named.prefix)))
            return named.kind;
    }
    if (tableExistsWords().match(engineMessage).hasMatch())
        return DbError::Kind::TableExists;
    if (engineMessage == QLatin1String("integer overflow"))
        return DbError::Kind::NumberTooLarge;
    return DbError::Kind::Refused;
}

// What the refusal names: the rule a value broke, the table or column missing or already there.
QString subjectOf(DbError::Kind kind, const QString& engineMessage)
{
    switch (kind) {
    case DbError::Kind::TextTooLong:
    case DbError::Kind::IdTaken:
    case DbError::Kind::RuleBroken:
    case DbError::Kind::TableMissing:
    case DbError::Kind::ColumnMissing:
        // All after the first separator: "UNIQUE constraint failed: t.id" gives "t.id", a message
        // without one gives an empty text.
        return engineMessage.section(QStringLiteral(": "), 1);
    case DbError::Kind::TableExists:
        return tableExistsWords().match(engineMessage).captured(1);
    default:
        return {};
    }
}

} // namespace

void throwSqliteFailure(sqlite3* db, const QString& filePath)
{
    // Opening leaves no handle when SQLite has no memory for one.
    if (!db)
        throwSqliteFailure(SQLITE_NOMEM, QString(), filePath);
    throwSqliteFailure(sqlite3_extended_errcode(db), QString::fromUtf8(sqlite3_errmsg(db)),
                       filePath);
}

void throwSqliteFailure(int code, const QString& engineMessage, const QString& filePath)
{
    const DbError::Kind kind = kindOfCode(code, engineMessage);
    // Whatever the program has no words for is told by its number; the log keeps the engine's.
    if (kind == DbError::Kind::Refused)
        qCWarning(lcData) << "SQLite refused a statement on" << filePath << ":" << engineMessage;
    throw DbError(kind, QDir::toNativeSeparators(filePath), engineMessage, code,
                  subjectOf(kind, engineMessage));
}
