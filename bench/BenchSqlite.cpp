/*
 * Opens bare SQLite connections, fills tables with generated rows, reads results cell by cell and
 * runs a benchmark program's steps in order. Generated purchases pass from record to bound
 * parameters to one prepared insert inside one transaction, while all reading shares a single
 * stepping loop that hands cells to a callback. Whoever opens a connection closes it, and uses it
 * from one thread at a time, since it has no mutex.
 */
#include "BenchSqlite.h"

#include "ledger/RecordQueries.h"
#include "ledger/Schema.h"
#include "sqlite/SqlFunctions.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

int runGeneratedBenchmarks(int argc, char** argv, const std::function<void()>& generate)
{
    // Initialize takes the library's own flags out of argv; the data must exist before the run
    // because the benchmarks only read what generate left.
    benchmark::Initialize(&argc, argv);
    generate();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

namespace BenchSqlite {

sqlite3* openWithBuiltinFunctions(const QString& path)
{
    sqlite3* db = nullptr;
    // Opened as the program opens its own connection: without SQLite's per-call mutex, which
    // would otherwise cost the reference a lock around every cell it reads, and with its cache.
    sqlite3_open_v2(path.toUtf8().constData(), &db,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    // A negative cache_size counts KiB, so this is 64 MiB of cache beside 256 MiB of mapped file;
    // both settings belong to the connection and are not stored in the database.
    sqlite3_exec(db, "PRAGMA cache_size = -65536; PRAGMA mmap_size = 268435456", nullptr, nullptr,
                 nullptr);
    return db;
}

sqlite3* open(const QString& path)
{
    sqlite3* db = openWithBuiltinFunctions(path);
    // Functions are registered per connection, so SQL that calls the program's own cannot be
    // prepared on one opened without this step.
    registerSqlFunctions(db);
    return db;
}

namespace {

// Runs a statement with text parameters and hands every cell of its result to the reader.
template <typename CellReader>
void forEachCell(sqlite3* db, const QString& sql, std::initializer_list<QByteArray> params,
                 CellReader&& readCell)
{
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement, nullptr);
    int index = 1;
    for (const QByteArray& param : params)
        bindText(statement, index++, param);
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            // The text is fetched before its size, so that the size is that of the UTF-8 form. An
            // SQL NULL reaches the reader as an empty text of 0 bytes, and the pointer holds only
            // during the call.
            const auto* value =
                reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            readCell(value ? value : "", sqlite3_column_bytes(statement, column));
        }
    }
    sqlite3_finalize(statement);
}

} // namespace

qint64 read(sqlite3* db, const QString& sql, std::initializer_list<QByteArray> params)
{
    qint64 bytes = 0;
    // One string serves all cells, so its buffer is reused while every byte is still copied.
    std::string cell;
    forEachCell(db, sql, params, [&](const char* value, int size) {
        cell.assign(value, size_t(size));
        bytes += qint64(cell.size());
    });
    return bytes;
}

qint64 readFirstScreen(sqlite3* db, const Listing& listing, int rows,
                       std::initializer_list<QByteArray> params)
{
    // The sum includes the count's own digits: a count of 10000 adds 5 bytes. The listing's
    // statement must not end in a LIMIT of its own.
    return read(db, listing.countStatement(), params) +
           read(db, listing.statement() + QStringLiteral(" LIMIT ") + QString::number(rows),
                params);
}

void readAsText(sqlite3* db, const QString& sql, std::initializer_list<QByteArray> params)
{
    forEachCell(db, sql, params, [](const char* value, int size) {
        benchmark::DoNotOptimize(QString::fromUtf8(value, size));
    });
}

void insertMany(sqlite3* db, const QString& sql, int rows,
                const std::function<void(sqlite3_stmt*, int)>& bindRow)
{
    // A single commit covers all rows, where otherwise each insert would be a transaction by
    // itself.
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement, nullptr);
    for (int row = 0; row < rows; ++row) {
        bindRow(statement, row);
        sqlite3_step(statement);
        // The reset readies the statement for the next row but keeps its bindings: a parameter
        // that bindRow leaves out repeats the previous row's value.
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

GeneratedRecord generatedRecord(int i, const QByteArray& year, const QByteArray& section,
                                const QByteArray& note)
{
    // For i = 30 and 2006 this gives 3.7.2006, 4 pieces, total 600 and K-30; days stop at 28, so
    // the date exists in every month.
    return {QByteArray::number(i % 28 + 1) + '.' + QByteArray::number(i % 12 + 1) + '.' + year,
            QByteArray::number(i % 9 + 1),
            "150",
            QByteArray::number((i % 9 + 1) * 150),
            "K-" + QByteArray::number(i),
            note,
            section,
            year};
}

void insertRecords(sqlite3* db, const QString& kind, int count,
                   const std::function<GeneratedRecord(int)>& recordOf)
{
    insertMany(db, RecordQueries::insert(kind), count, [&](sqlite3_stmt* row, int i) {
        const GeneratedRecord record = recordOf(i);
        // The array's order must match the insert's parameters, which count from 1.
        for (size_t column = 0; column < record.size(); ++column)
            bindText(row, int(column) + 1, record[column]);
    });
}

void insertYearOfPurchases(BenchDatabase& ledger, const QString& kind, int count)
{
    // The table has to exist before the second connection prepares its insert.
    ledger.database().execute(Schema::createKindTable(kind));
    ledger.database().execute(Schema::createKindIndex(kind));
    sqlite3* db = open(ledger.path());
    insertRecords(db, kind, count, [](int i) {
        return generatedRecord(i, "2006", "N", i % 5 ? QByteArray() : QByteArray("mláďata; odběr"));
    });
    sqlite3_close(db);
}

void bindText(sqlite3_stmt* statement, int index, const QByteArray& text)
{
    // SQLite copies the bytes, since a caller's array may be gone before the step, as the record
    // in insertRecords is.
    sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

} // namespace BenchSqlite
