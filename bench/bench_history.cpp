// Year against year over 50 kinds, 20 years and 1,000,000 records: the figures of the window
// "Vývoj podle let" beside bare SQLite computing the same sums with one grouped statement a
// kind, in the same run.
#include "BenchSqlite.h"

#include "ledger/Schema.h"
#include "ledger/YearHistory.h"
#include "sqlite/SqlIdentifier.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

constexpr int kKinds = 50;
constexpr int kYears = 20;
// 20,000 records spread over 20 years leave 1,000 for each year of each kind.
constexpr int kRecordsPerKind = 20000;

// Null until generate() runs; both benchmarks dereference it. It points at a function static, so
// nothing here frees it.
BenchDatabase* ledger = nullptr;
QStringList kinds;
QStringList years;

void generate()
{
    // Static, so that the database outlives this call and the pointer kept in ledger stays valid.
    static BenchDatabase generated;
    ledger = &generated;
    for (int year = 0; year < kYears; ++year)
        years.append(QString::number(2000 + year));
    for (int kind = 0; kind < kKinds; ++kind) {
        kinds.append(QStringLiteral("Druh%1").arg(kind));
        generated.database().execute(Schema::createKindTable(kinds.last()));
        generated.database().execute(Schema::createKindIndex(kinds.last()));
        // Opened after the table and its index exist, since the rows go in over this second
        // connection and not through database().
        sqlite3* db = BenchSqlite::open(generated.path());
        BenchSqlite::insertRecords(db, kinds.last(), kRecordsPerKind, [](int i) {
            // The year cycles by 20 and the section by 3, which share no factor, so each year gets
            // both sections: for 2000, i = 0 is "P", 20 and 40 are "N", 60 is "P" again.
            return BenchSqlite::generatedRecord(i, QByteArray::number(2000 + i % kYears),
                                                i % 3 ? "N" : "P");
        });
        sqlite3_close(db);
    }
}

void history_program(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(YearHistory::compute(ledger->database(), kinds, years));
}

void history_bare_sqlite(benchmark::State& state)
{
    sqlite3* db = BenchSqlite::openWithBuiltinFunctions(ledger->path());
    for (auto _ : state) {
        for (const QString& kind : kinds) {
            // One pass over a kind yields a row per section and year, at most 40 here. The columns
            // are trimmed and cast before summing, and coalesce turns the NULL sum of a group
            // without values into 0.
            BenchSqlite::read(
                db,
                QStringLiteral("SELECT Rok, Sekce,"
                               " coalesce(sum(CAST(trim(Cena_celkem) AS INTEGER)), 0),"
                               " coalesce(sum(CAST(trim(Ks) AS INTEGER)), 0)"
                               " FROM %1 GROUP BY Sekce, Rok")
                    .arg(quoteIdentifier(kind)),
                {});
        }
        BenchSqlite::read(db,
                          QStringLiteral("SELECT Rok, coalesce(sum(CAST(trim(Kc) AS INTEGER)), 0)"
                                         " FROM Material GROUP BY Rok"),
                          {});
    }
    sqlite3_close(db);
}

} // namespace

STADOVAR_BENCHMARK(history_program);
STADOVAR_BENCHMARK(history_bare_sqlite);

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, generate);
}
