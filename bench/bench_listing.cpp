// The work a user waits for in the records section, with a generated year of records: listing a
// year of one kind and one keystroke of a search. Each is measured through the query object and,
// beside it, as the same statement read with bare SQLite calls.
#include "BenchSqlite.h"

#include "data/Database.h"
#include "data/QueryObject.h"
#include "data/RecordQueries.h"
#include "data/Schema.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

namespace {

constexpr int kRecordsPerYear = 100000;

// A data.mdb with one kind holding a year of purchases and a year of sales in two years each.
class GeneratedData : public BenchDatabase {
public:
    GeneratedData()
    {
        database().execute(Schema::createKindTable(QStringLiteral("Holub")));
        database().execute(Schema::createKindIndex(QStringLiteral("Holub")));
        database().execute(QStringLiteral("BEGIN"));
        const QString insert = RecordQueries::insert(QStringLiteral("Holub"));
        for (int i = 0; i < 2 * kRecordsPerYear; ++i) {
            const QString year = i % 2 ? QStringLiteral("2006") : QStringLiteral("2005");
            for (const QString& side : {QStringLiteral("N"), QStringLiteral("P")}) {
                const QString date =
                    QStringLiteral("%1.%2.%3").arg(i % 28 + 1).arg(i % 12 + 1).arg(year);
                database().execute(insert,
                                   {date, QString::number(i % 50), QStringLiteral("120"),
                                    QString::number(i % 50 * 120), QStringLiteral("K-%1").arg(i),
                                    QStringLiteral("poznámka %1").arg(i), side, year});
            }
        }
        database().execute(QStringLiteral("COMMIT"));
    }
};

GeneratedData& data()
{
    static GeneratedData generated;
    return generated;
}

void ListYear_QueryObject(benchmark::State& state)
{
    QueryObject query(data().database());
    size_t heldBytes = 0;
    for (auto _ : state) {
        query.close();
        const size_t before = mallinfo2().uordblks;
        query.openQuery(RecordQueries::list(QStringLiteral("HOLUB")),
                        {QStringLiteral("N"), QStringLiteral("2006")});
        heldBytes = mallinfo2().uordblks - before;
        benchmark::DoNotOptimize(query.recordCount());
    }
    state.counters["rows"] = query.recordCount();
    // What the snapshot keeps on the heap once it is open.
    state.counters["bytes_per_row"] = double(heldBytes) / query.recordCount();
}

void ListYear_BareSqlite(benchmark::State& state)
{
    sqlite3* db = BenchSqlite::open(data().path());
    for (auto _ : state)
        benchmark::DoNotOptimize(
            BenchSqlite::read(db, RecordQueries::list(QStringLiteral("HOLUB")), {"N", "2006"}));
    sqlite3_close(db);
}

void SearchKeystroke_QueryObject(benchmark::State& state)
{
    QueryObject query(data().database());
    const QString sql =
        RecordQueries::search(QStringLiteral("HOLUB"), QStringLiteral("Identifikace"));
    for (auto _ : state) {
        query.openQuery(sql, {QStringLiteral("k-1%"), QStringLiteral("N"), QStringLiteral("2006")});
        benchmark::DoNotOptimize(query.recordCount());
    }
    state.counters["rows"] = query.recordCount();
}

void SearchKeystroke_BareSqlite(benchmark::State& state)
{
    sqlite3* db = BenchSqlite::open(data().path());
    const QString sql =
        RecordQueries::search(QStringLiteral("HOLUB"), QStringLiteral("Identifikace"));
    for (auto _ : state)
        benchmark::DoNotOptimize(BenchSqlite::read(db, sql, {"k-1%", "N", "2006"}));
    sqlite3_close(db);
}

// The same search with SQLite's built-in LIKE, which folds a to z only: the reference for a
// search text in ASCII.
void SearchKeystroke_BuiltinLike(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open(data().path().toUtf8().constData(), &db);
    const QString sql =
        RecordQueries::search(QStringLiteral("HOLUB"), QStringLiteral("Identifikace"));
    for (auto _ : state)
        benchmark::DoNotOptimize(BenchSqlite::read(db, sql, {"k-1%", "N", "2006"}));
    sqlite3_close(db);
}

void SearchNoMatch_QueryObject(benchmark::State& state)
{
    QueryObject query(data().database());
    const QString sql =
        RecordQueries::search(QStringLiteral("HOLUB"), QStringLiteral("Identifikace"));
    for (auto _ : state) {
        query.openQuery(sql, {QStringLiteral("xyz%"), QStringLiteral("N"), QStringLiteral("2006")});
        benchmark::DoNotOptimize(query.recordCount());
    }
}

void SearchNoMatch_BuiltinLike(benchmark::State& state)
{
    sqlite3* db = nullptr;
    sqlite3_open(data().path().toUtf8().constData(), &db);
    const QString sql =
        RecordQueries::search(QStringLiteral("HOLUB"), QStringLiteral("Identifikace"));
    for (auto _ : state)
        benchmark::DoNotOptimize(BenchSqlite::read(db, sql, {"xyz%", "N", "2006"}));
    sqlite3_close(db);
}

} // namespace

BENCHMARK(ListYear_QueryObject)->Unit(benchmark::kMillisecond);
BENCHMARK(ListYear_BareSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchKeystroke_QueryObject)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchKeystroke_BareSqlite)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchKeystroke_BuiltinLike)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchNoMatch_QueryObject)->Unit(benchmark::kMillisecond);
BENCHMARK(SearchNoMatch_BuiltinLike)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, [] { data(); });
}
