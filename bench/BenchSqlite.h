#pragma once

#include "ledger/LedgerFile.h"
#include "ledger/Listing.h"
#include "sqlite/Database.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <sqlite3.h>
#include <string>
#include <vector>

// A program folder in a temporary folder with its data.mdb, for the data that a benchmark
// generates. With STADOVAR_BENCH_KEEP set, the folder stays after the run, for a profiler to
// start the program on; its path is printed.
class BenchDatabase {
public:
    BenchDatabase()
        : m_database(m_dir.path() + QStringLiteral("/data.mdb"))
    {
        if (qEnvironmentVariableIsSet("STADOVAR_BENCH_KEEP")) {
            m_dir.setAutoRemove(false);
            std::fprintf(stderr, "kept: %s\n", qPrintable(m_dir.path()));
        }
    }
    QString folder() const { return m_dir.path() + QLatin1Char('/'); }
    QString path() const { return m_database.filePath(); }
    Database& database() { return m_database; }

private:
    QTemporaryDir m_dir;
    LedgerFile m_database;
};

// The main of a benchmark program: generates its data first, so that the generation is not
// measured, then runs the benchmarks.
int runGeneratedBenchmarks(int argc, char** argv, const std::function<void()>& generate);
template <typename Application = QCoreApplication>
int runBenchmarks(int argc, char** argv, const std::function<void()>& generate)
{
    Application application(argc, argv);
    return runGeneratedBenchmarks(argc, argv, generate);
}

// The least of repeated measurements: on a shared machine the other loads only ever add time, so
// the least is the steadiest figure for a ratio (--benchmark_repetitions=N prints it as _min).
inline double leastOf(const std::vector<double>& values)
{
    return *std::min_element(values.begin(), values.end());
}

// Registers a benchmark as every figure here is reported: in milliseconds, with the least of its
// repetitions beside the median and mean. Further settings chain on. (Google Benchmark registers
// by a declaration, which only a chain of settings can follow.)
#define STADOVAR_REPORTED ->Unit(benchmark::kMillisecond)->ComputeStatistics("min", leastOf)
#define STADOVAR_BENCHMARK(function) BENCHMARK(function) STADOVAR_REPORTED
// The same for a function that takes arguments after the state, named function/name.
#define STADOVAR_BENCHMARK_CAPTURE(function, name, ...)                                            \
    BENCHMARK_CAPTURE(function, name, __VA_ARGS__) STADOVAR_REPORTED

// Bare SQLite calls, the reference beside which the program's own reading is measured, and a
// fast bulk insert for generating data.
namespace BenchSqlite {

// A connection opened and set up as the program's own, with SQLite's built-in functions only.
sqlite3* openWithBuiltinFunctions(const QString& path);
// The same with the program's SQL functions, as the program's own connection has them.
sqlite3* open(const QString& path);

// Runs a statement with text parameters and reads every cell of its result once; answers the
// bytes read.
qint64 read(sqlite3* db, const QString& sql, std::initializer_list<QByteArray> params);

// The same, each cell made a QString as the program shows it.
void readAsText(sqlite3* db, const QString& sql, std::initializer_list<QByteArray> params);

// What a grid needs of a listing before its first screen: the count of the listing's rows and
// its first rows; answers the bytes read.
qint64 readFirstScreen(sqlite3* db, const Listing& listing, int rows,
                       std::initializer_list<QByteArray> params);

// Inserts rows in one transaction through one prepared statement: the row maker binds the
// parameters of row i.
void insertMany(sqlite3* db, const QString& sql, int rows,
                const std::function<void(sqlite3_stmt*, int)>& bindRow);

// One generated record of a kind: date, pieces, price, total, identification, note, section
// and year.
using GeneratedRecord = std::array<QByteArray, 8>;
// The i-th record of a year as the benchmarks generate it: a day by i, 1 to 9 pieces at 150,
// identification K-i, in the section given, with the note given.
GeneratedRecord generatedRecord(int i, const QByteArray& year, const QByteArray& section,
                                const QByteArray& note = {});
// Inserts generated records into a kind's table in one transaction.
void insertRecords(sqlite3* db, const QString& kind, int count,
                   const std::function<GeneratedRecord(int)>& recordOf);

// A kind's table with its index, holding a year (2006) of generated purchases, every fifth with a
// note.
void insertYearOfPurchases(BenchDatabase& ledger, const QString& kind, int count);

// Binds a text parameter (copied).
void bindText(sqlite3_stmt* statement, int index, const QByteArray& text);

} // namespace BenchSqlite
