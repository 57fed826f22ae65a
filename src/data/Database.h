#pragma once

#include "data/TextTable.h"

#include <QString>
#include <memory>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// A value bound to a statement: every stored value is text, only the row key is a number.
using SqlParam = std::variant<QString, qint64>;
using SqlParams = std::vector<SqlParam>;

// The one connection to data.mdb, an SQLite file. It opens on first use; a database without any
// table, such as a file that did not exist, first gets the delivered empty tables Material and
// Adresar. Every value is bound as a parameter; a refused statement throws DbError with the
// engine's message.
class Database {
public:
    explicit Database(QString filePath);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    const QString& filePath() const { return m_filePath; }

    // Runs a statement that returns rows and reads its whole result.
    TextTable query(const QString& sql, const SqlParams& params = {});
    // Runs a statement that returns rows and reads the first column of each as a whole number.
    std::vector<qint64> integers(const QString& sql, const SqlParams& params = {});
    // Runs a statement that returns no rows; answers how many rows it changed.
    qint64 execute(const QString& sql, const SqlParams& params = {});

private:
    struct ConnectionCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
    // A statement in use; when the use ends it is reset and kept for the next use of its text.
    struct StatementReturner {
        Database* database;
        QString sql;
        void operator()(sqlite3_stmt* statement) const;
    };
    using StatementLease = std::unique_ptr<sqlite3_stmt, StatementReturner>;
    struct KeptStatement {
        QString sql;
        StatementPtr statement;
    };

    sqlite3* connection();
    void createDeliveredTablesIfEmpty();
    StatementLease prepare(const QString& sql, const SqlParams& params);
    StatementPtr takeKept(const QString& sql);
    void keep(const QString& sql, sqlite3_stmt* statement);
    int step(sqlite3_stmt* statement);
    [[noreturn]] void fail(sqlite3* db) const;

    QString m_filePath;
    std::unique_ptr<sqlite3, ConnectionCloser> m_db;
    // Prepared statements for reuse, the latest used first; they go before the connection.
    std::vector<KeptStatement> m_kept;
};
