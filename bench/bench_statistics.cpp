// The statistics of a year over many kinds: 50 kinds of 20,000 records each, half of them in the
// year, and the material. Measured through the program's own function and, beside it, as the
// same statements run with bare SQLite calls.
#include "BenchSqlite.h"

#include "ledger/RecordQueries.h"
#include "ledger/Schema.h"
#include "ledger/StatisticsFigures.h"
#include "ledger/StatisticsQueries.h"
#include "sqlite/Database.h"

#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

constexpr int kKinds = 50;
// Odd i fall in 2006 and even i in 2005, so each kind has 10,000 records in the year measured.
constexpr int kRecordsPerKind = 20000;

class GeneratedBreeding : public BenchDatabase {
public:
    // Tables and indexes are made for all kinds first, through database(); one bare connection
    // then fills them and is closed before the constructor ends.
    GeneratedBreeding()
    {
        for (int kind = 0; kind < kKinds; ++kind) {
            m_kinds.append(QStringLiteral("Druh%1").arg(kind));
            database().execute(Schema::createKindTable(m_kinds.last()));
            database().execute(Schema::createKindIndex(m_kinds.last()));
        }
        sqlite3* db = BenchSqlite::open(path());
        for (const QString& kind : m_kinds) {
            BenchSqlite::insertRecords(db, kind, kRecordsPerKind, [](int i) {
                // Year and section repeat every six records: of the odd i, which are 2006, 1 and 5
                // are "N" and 3 is "P", so a third of the year is "P".
                const QByteArray year = i % 2 ? "2006" : "2005";
                const QByteArray pieces = QByteArray::number(i % 9 + 1);
                // Days stop at 28, so each date exists in whatever month it meets: i = 31 gives
                // "4.8.2006". The total agrees with pieces times price: i = 10 has 2 pieces at
                // 150, so 300.
                return BenchSqlite::GeneratedRecord{QByteArray::number(i % 28 + 1) + '.' +
                                                        QByteArray::number(i % 12 + 1) + '.' + year,
                                                    pieces,
                                                    "150",
                                                    QByteArray::number((i % 9 + 1) * 150),
                                                    "K-" + QByteArray::number(i),
                                                    "",
                                                    i % 3 ? "N" : "P",
                                                    year};
            });
        }
        // The amounts are the row numbers, so the 500 rows of 2006 hold the odd numbers 1 to 999
        // and sum to 250,000.
        BenchSqlite::insertMany(db,
                                QStringLiteral("INSERT INTO Material (Druh, Kc, Rok)"
                                               " VALUES ('seno', ?1, ?2)"),
                                1000, [](sqlite3_stmt* row, int i) {
                                    BenchSqlite::bindText(row, 1, QByteArray::number(i));
                                    BenchSqlite::bindText(row, 2, i % 2 ? "2006" : "2005");
                                });
        sqlite3_close(db);
    }

    const QStringList& kinds() const { return m_kinds; }

private:
    QStringList m_kinds;
};

GeneratedBreeding& data()
{
    // Built on the first call and kept until the process exits; later calls only return it, which
    // keeps the calls inside the timed loops cheap.
    static GeneratedBreeding generated;
    return generated;
}

void YearStatistics_Program(benchmark::State& state)
{
    for (auto _ : state) {
        const YearFigures figures =
            computeYearFigures(data().database(), data().kinds(), QStringLiteral("2006"));
        benchmark::DoNotOptimize(figures.totalProfit);
    }
}

void YearStatistics_BareSqlite(benchmark::State& state)
{
    sqlite3* db = BenchSqlite::open(data().path());
    // The statement texts are put together before the loop, so that only running them is timed.
    QStringList statements;
    for (const QString& kind : data().kinds())
        statements.append(StatisticsQueries::sectionSums(kind));
    for (auto _ : state) {
        qint64 bytes = 0;
        for (const QString& statement : statements) {
            // The same text runs once for each section, with the section bound first and the year
            // second. With the material that makes 2 * 50 + 1 = 101 reads an iteration.
            bytes += BenchSqlite::read(db, statement, {"N", "2006"});
            bytes += BenchSqlite::read(db, statement, {"P", "2006"});
        }
        bytes += BenchSqlite::read(db, StatisticsQueries::materialSum(), {"2006"});
        benchmark::DoNotOptimize(bytes);
    }
    sqlite3_close(db);
}

} // namespace

STADOVAR_BENCHMARK(YearStatistics_Program)->MinTime(3);
STADOVAR_BENCHMARK(YearStatistics_BareSqlite)->MinTime(3);

int main(int argc, char** argv)
{
    // Calling data() as the setup step builds the ledger there, and not within the first benchmark
    // that asks for it.
    return runBenchmarks(argc, argv, [] { data(); });
}
