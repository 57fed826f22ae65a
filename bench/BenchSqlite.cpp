#include "BenchSqlite.h"

#include "data/SqlFunctions.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

int runBenchmarks(int argc, char** argv, const std::function<void()>& generate)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    generate();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

namespace BenchSqlite {

sqlite3* open(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    registerSqlFunctions(db);
    // The settings of the program's own connection.
    sqlite3_exec(db, "PRAGMA cache_size = -65536; PRAGMA mmap_size = 268435456", nullptr, nullptr,
                 nullptr);
    return db;
}

qint64 read(sqlite3* db, const QString& sql, std::initializer_list<QByteArray> params)
{
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement, nullptr);
    int index = 1;
    for (const QByteArray& param : params)
        bindText(statement, index++, param);
    qint64 bytes = 0;
    std::string cell;
    while (sqlite3_step(statement) == SQLITE_ROW) {
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* value =
                reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            cell.assign(value ? value : "", size_t(sqlite3_column_bytes(statement, column)));
            bytes += qint64(cell.size());
        }
    }
    sqlite3_finalize(statement);
    return bytes;
}

void insertMany(sqlite3* db, const QString& sql, int rows,
                const std::function<void(sqlite3_stmt*, int)>& bindRow)
{
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* statement = nullptr;
    const QByteArray text = sql.toUtf8();
    sqlite3_prepare_v2(db, text.constData(), int(text.size()), &statement, nullptr);
    for (int row = 0; row < rows; ++row) {
        bindRow(statement, row);
        sqlite3_step(statement);
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
}

void bindText(sqlite3_stmt* statement, int index, const QByteArray& text)
{
    sqlite3_bind_text(statement, index, text.constData(), int(text.size()), SQLITE_TRANSIENT);
}

} // namespace BenchSqlite
