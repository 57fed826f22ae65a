#pragma once

#include "sqlite/FileIdentity.h"
#include "sqlite/SqliteHandles.h"
#include "sqlite/StatementCache.h"
#include "sqlite/TextTable.h"

#include <QFuture>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

// A value bound to a statement: every stored value is text, only the row key is a number; a
// missing value (NULL) is the empty alternative.
using SqlParam = std::variant<QString, qint64, std::monostate>;
using SqlParams = std::vector<SqlParam>;

// One stored row as it lies in the file: its column names and values, NULL kept apart from the
// empty text.
struct StoredRow {
    QStringList columns;
    SqlParams values;
};

class Database;

// The work a file lacks, piece by piece: what its first use needs, made before it is used (an
// opening ahead tells it and can stop it), and what may follow, made afterwards on a connection of
// its own while the file is used.
struct Lacking {
    using Piece = std::function<void(Database&)>;
    std::vector<Piece> first;
    std::vector<Piece> following;
};

// What the owner of a file does when the file is opened for writing: looks at it first (fills an
// empty one, refuses a foreign one by throwing DbError), then does the work that the file lacks.
// A file opened without steps is only opened.
struct OpeningSteps {
    std::function<void(Database&)> lookAt;
    std::function<Lacking(Database&)> lacking;
};

// One connection to an SQLite file. It opens on first use, or ahead of it on a thread of its own
// (openAhead()). Every value is bound as a parameter; a refused statement throws DbError with the
// engine's message and number.
class Database {
public:
    // A file opened read-only is only read: nothing is made in it, not even what it lacks. A file
    // read through once, as a command writes the year's files from it, is read in SQLite's own
    // small cache and not mapped, so that the memory it takes does not grow with the file.
    enum class Access { ReadWrite, ReadOnly, ReadThrough };
    explicit Database(QString filePath, Access access = Access::ReadWrite, OpeningSteps steps = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& filePath() const { return m_filePath; }

    // Runs a statement that returns rows and reads its whole result.
    TextTable query(const QString& sql, const SqlParams& params = {});
    // Runs a statement that returns rows and hands them to the reader as they are read, in tables
    // of the given rows (the last one fewer), while the reader answers true. The statement stays
    // open meanwhile: the reader must not use the database.
    void queryInParts(const QString& sql, const SqlParams& params, int rows,
                      const std::function<bool(const TextTable&)>& reader);
    // Runs a statement that returns rows and reads the first column of each as a whole number.
    std::vector<qint64> integers(const QString& sql, const SqlParams& params = {});
    // Runs a statement that returns no rows; answers how many rows it changed.
    qint64 execute(const QString& sql, const SqlParams& params = {});
    // The ID of the row that this connection inserted last.
    qint64 lastInsertedId();
    // The first row of a statement's result as stored; none when there is no row.
    std::optional<StoredRow> storedRow(const QString& sql, const SqlParams& params = {});

    // What changes whenever anything is written to the file, by this connection or another, or
    // another file is put in its place: two equal marks mean that nothing was written between.
    struct ChangeMark {
        qint64 connection = 0;
        qint64 otherWriters = 0;
        qint64 ownChanges = 0;
        qint64 schema = 0;
        bool operator==(const ChangeMark&) const = default;
    };
    ChangeMark changeMark();

    // Copies the whole database, as one consistent state, into a new file through SQLite's
    // online backup, while other connections may write; throws DbError. The copy is not flushed
    // to the disk: its caller does that once it is checked.
    void copyTo(const QString& targetPath);
    // Replaces the whole database by the one in a file, in one transaction of this connection:
    // another process sees the old or the new database, never a mix; throws DbError.
    void replaceWith(const QString& sourcePath);

    // Opens the connection on a thread of its own while the caller goes on, and does there the
    // work the file lacks (see isPreparing()). The first use of the database waits for the
    // opening, and throws what the opening threw.
    void openAhead();
    // Finishes when the opening ahead is done (at once when there is none): a window watches it
    // instead of asking.
    QFuture<void> opened() const;

    // Whether the opening ahead is making what the file lacks (the ledger's indexes of an older or
    // an imported file): for a large file that takes a while, which a window spends shown. Waits
    // only until the opening has looked at the file.
    bool isPreparing();
    struct Preparing {
        int piecesMade;
        int piecesToMake;
    };
    // How far the preparation has got.
    Preparing preparing() const;
    // Stops the preparation as soon as it can, keeping the pieces made: for a program that is
    // closed meanwhile. The next opening makes the rest.
    void stopPreparing();
    // Waits until the work that follows the first use is done.
    void waitForWhatFollows();

private:
    // A statement in use; when the use ends it is reset and kept for the next use of its text.
    struct StatementReturner {
        Database* database;
        QString sql;
        void operator()(sqlite3_stmt* statement) const;
    };
    using StatementLease = std::unique_ptr<sqlite3_stmt, StatementReturner>;

    // What the opening ahead has made of the missing indexes, shared with its thread.
    struct Preparation;
    // A connection opened on another thread, with what was made on it there.
    struct Opened {
        SqliteConnection db;
        FileIdentity identity;
        StatementCache kept;
        std::vector<Lacking::Piece> following;
    };

    sqlite3* connection();
    sqlite3* open();
    bool fileWasReplaced() const;
    void closeConnection();
    void adoptOpened();
    void lookAtFile();
    void makeWhatIsLacking();
    void startWhatFollows();
    void stopWhatFollows();
    StatementLease prepare(const QString& sql, const SqlParams& params);
    int step(sqlite3_stmt* statement);
    [[noreturn]] void fail(sqlite3* db) const;

    QString m_filePath;
    Access m_access;
    OpeningSteps m_steps;
    SqliteConnection m_db;
    // The file that the connection has open, and how many connections were opened on it.
    FileIdentity m_identity;
    qint64 m_connectionsOpened = 0;
    // Prepared statements for reuse; they go before the connection.
    StatementCache m_kept;
    // The preparation of the opening ahead (on both threads' Database); none for an opening here.
    std::shared_ptr<Preparation> m_preparation;
    // The opening on another thread, until the first use takes it over; it goes first, waiting
    // for the thread.
    std::optional<QFuture<Opened>> m_opening;
    // The work that follows the first use, until it starts on a connection of its own; then the
    // work, which a closing connection stops and waits for.
    std::vector<Lacking::Piece> m_following;
    std::shared_ptr<std::atomic<bool>> m_followingStopped;
    std::optional<QFuture<void>> m_followingWork;
};
