// Whole copies of a database through SQLite's online backup: a backup made while others may
// write, and a restore that replaces every page in one transaction.
#include "sqlite/Database.h"

#include "sqlite/SqliteFailure.h"

#include <QElapsedTimer>
#include <sqlite3.h>

namespace {

// How long a copy waits for another process's writer, as every other write does.
constexpr qint64 kWaitForWriterMs = 5000;

// Copies every page of one open database into another, waiting for a writer of the source or
// the target to finish, for five seconds at the most. The target is written in one transaction
// of its own. Answers SQLite's result; the target's connection holds the message of a failure.
int copyPages(sqlite3* target, sqlite3* source)
{
    sqlite3_backup* backup = sqlite3_backup_init(target, "main", source, "main");
    if (!backup)
        return sqlite3_errcode(target);
    QElapsedTimer waited;
    waited.start();
    int result = SQLITE_OK;
    do {
        result = sqlite3_backup_step(backup, -1);
        if (result == SQLITE_BUSY || result == SQLITE_LOCKED) {
            if (waited.elapsed() > kWaitForWriterMs)
                break;
            sqlite3_sleep(20);
        }
    } while (result == SQLITE_OK || result == SQLITE_BUSY || result == SQLITE_LOCKED);
    const int finished = sqlite3_backup_finish(backup);
    // A copy given up leaves its reason in the target's connection, as finishing says it.
    return result == SQLITE_DONE ? finished : result;
}

} // namespace

void Database::copyTo(const QString& targetPath)
{
    sqlite3* source = connection();
    // The target is opened bare: the copy brings every table and index along.
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(targetPath.toUtf8().constData(), &raw,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    const SqliteConnection target(raw);
    if (opened != SQLITE_OK)
        throwSqliteFailure(raw, targetPath);
    // A new file that is only ever used whole: a copy that fails is thrown away, and the caller
    // flushes the finished one to the disk. It needs no journal of its own, nor SQLite's flushes.
    sqlite3_exec(raw, "PRAGMA journal_mode = OFF; PRAGMA synchronous = OFF", nullptr, nullptr,
                 nullptr);
    if (const int copied = copyPages(raw, source); copied != SQLITE_OK)
        throwSqliteFailure(copied, QString::fromUtf8(sqlite3_errmsg(raw)), targetPath);
}

void Database::replaceWith(const QString& sourcePath)
{
    sqlite3* target = connection();
    // What the old data lacked is no work on the new.
    stopWhatFollows();
    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(sourcePath.toUtf8().constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const SqliteConnection source(raw);
    if (opened != SQLITE_OK)
        throwSqliteFailure(raw, m_filePath);
    // Statements kept for the old tables belong to the old data.
    m_kept.clear();
    if (const int copied = copyPages(target, source.get()); copied != SQLITE_OK)
        throwSqliteFailure(copied, QString::fromUtf8(sqlite3_errmsg(target)), m_filePath);
}
