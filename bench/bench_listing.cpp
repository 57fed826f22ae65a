// The work a user waits for in the records section, with a generated year of 100,000 records of
// one kind: opening the year's listing up to its first screen, reading the whole listing as an
// export and as a printout would, and one keystroke of a search. Each is measured through the query
// object and, beside it, as the same rows read with bare SQLite calls.
#include "BenchSqlite.h"

#include "ledger/QueryObject.h"
#include "ledger/RecordQueries.h"
#include "ledger/Schema.h"
#include "sqlite/Database.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

namespace {

constexpr int kRecordsPerYear = 100000;
// The rows a records grid shows at once, and a few more.
constexpr int kFirstScreenRows = 20;
const QString kKind = QStringLiteral("Holub");

// A data.mdb with one kind holding a year of purchases and a year of sales in two years each,
// entered out of date order.
class GeneratedData : public BenchDatabase {
public:
    GeneratedData()
    {
        database().execute(Schema::createKindTable(kKind));
        database().execute(Schema::createKindIndex(kKind));
        sqlite3* db = BenchSqlite::open(path());
        BenchSqlite::insertRecords(db, kKind, 4 * kRecordsPerYear, [](int i) {
            const QByteArray year = i % 4 < 2 ? "2006" : "2005";
            const int n = i / 4;
            return BenchSqlite::GeneratedRecord{QByteArray::number(n % 28 + 1) + '.' +
                                                    QByteArray::number(n % 12 + 1) + '.' + year,
                                                QByteArray::number(n % 50),
                                                "120",
                                                QByteArray::number(n % 50 * 120),
                                                "K-" + QByteArray::number(n),
                                                "poznámka " + QByteArray::number(n),
                                                i % 2 ? "P" : "N",
                                                year};
        });
        sqlite3_close(db);
    }
};

GeneratedData& data()
{
    static GeneratedData generated;
    return generated;
}

const SqlParams kYear{QStringLiteral("N"), QStringLiteral("2006")};

size_t heapInUse()
{
    return mallinfo2().uordblks;
}

// Opening the listing and reading what its grid shows first, with the count for the status bar.
void FirstScreen_QueryObject(benchmark::State& state)
{
    QueryObject query(data().database());
    for (auto _ : state) {
        query.openQuery(RecordQueries::list(kKind), kYear);
        for (int row = 0; row < kFirstScreenRows; ++row) {
            for (int column = 0; column < query.columnCount(); ++column)
                benchmark::DoNotOptimize(query.text(row, column));
        }
        benchmark::DoNotOptimize(query.recordCount());
    }
    state.counters["rows"] = query.recordCount();
}

// The same with bare SQLite: the count and the first rows.
void FirstScreen_BareSqlite(benchmark::State& state)
{
    sqlite3* db = BenchSqlite::open(data().path());
    const Listing listing = RecordQueries::list(kKind);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            BenchSqlite::readFirstScreen(db, listing, kFirstScreenRows, {"N", "2006"}));
    }
    sqlite3_close(db);
}

// A screen of rows read on a listing just opened, from the row picked by the listing's count.
void screenOfJustOpened(benchmark::State& state, int (*firstRow)(int rows))
{
    QueryObject query(data().database());
    for (auto _ : state) {
        state.PauseTiming();
        query.openQuery(RecordQueries::list(kKind), kYear);
        state.ResumeTiming();
        const int first = firstRow(query.recordCount());
        for (int row = first; row < first + kFirstScreenRows; ++row) {
            for (int column = 0; column < query.columnCount(); ++column)
                benchmark::DoNotOptimize(query.text(row, column));
        }
    }
}

// Ctrl+End on a listing just opened: the last screen of rows read.
void LastScreen_QueryObject(benchmark::State& state)
{
    screenOfJustOpened(state, [](int rows) { return rows - kFirstScreenRows; });
}

// The same rows with bare SQLite: the listing's order read backwards, a screen of rows.
void LastScreen_BareSqlite(benchmark::State& state)
{
    sqlite3* db = BenchSqlite::open(data().path());
    const QString last = RecordQueries::list(kKind).rowsFromTheEndStatement(2);
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            BenchSqlite::read(db, last, {"N", "2006", QByteArray::number(kFirstScreenRows), "0"}));
    }
    sqlite3_close(db);
}

// A drag of the scroll bar to the middle of a listing just opened: a screen of rows read there.
void MiddleScreen_QueryObject(benchmark::State& state)
{
    screenOfJustOpened(state, [](int rows) { return rows / 2; });
}

// The same rows with bare SQLite: the listing's statement with OFFSET to its middle.
void MiddleScreen_BareSqlite(benchmark::State& state)
{
    sqlite3* db = BenchSqlite::open(data().path());
    const QString middle = RecordQueries::list(kKind).statement() + QStringLiteral(" LIMIT ") +
                           QString::number(kFirstScreenRows) + QStringLiteral(" OFFSET ") +
                           QString::number(kRecordsPerYear / 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(BenchSqlite::read(db, middle, {"N", "2006"}));
    sqlite3_close(db);
}

// Every cell of an opened listing read once, row by row, as an export reads it: its UTF-8 copied
// out, as the bare reference copies it. A printout or an export reads the listing its grid shows,
// so the opening, with its count, is not timed here (the first screen above times it). Also how
// much the query object holds beside the text of the whole listing.
void FullWalk_QueryObject(benchmark::State& state)
{
    sqlite3* db = BenchSqlite::open(data().path());
    const qint64 textBytes =
        BenchSqlite::read(db, RecordQueries::list(kKind).statement(), {"N", "2006"});
    sqlite3_close(db);
    QueryObject query(data().database());
    size_t heldOpen = 0;
    size_t heldWalked = 0;
    qint64 bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        query.close();
        const size_t before = heapInUse();
        query.openQuery(RecordQueries::list(kKind), kYear);
        heldOpen = heapInUse() - before;
        state.ResumeTiming();
        std::string cell;
        const int columns = query.columnCount();
        bytes = 0;
        query.forEachRow([&](const TextRow& row) {
            for (int column = 0; column < columns; ++column) {
                const QByteArrayView text = row.utf8(column);
                cell.assign(text.data(), size_t(text.size()));
                bytes += qint64(cell.size());
            }
        });
        heldWalked = heapInUse() - before;
    }
    if (bytes != textBytes)
        state.SkipWithError("the walk read other text than the listing's");
    state.counters["rows"] = query.recordCount();
    state.counters["held_open_per_text"] = double(heldOpen) / double(textBytes);
    state.counters["held_walked_per_text"] = double(heldWalked) / double(textBytes);
    state.counters["held_walked_KiB"] = double(heldWalked) / 1024.0;
}

// The same walk as a printout reads it: each cell made the text it prints.
void FullWalk_QueryObjectAsText(benchmark::State& state)
{
    QueryObject query(data().database());
    for (auto _ : state) {
        state.PauseTiming();
        query.openQuery(RecordQueries::list(kKind), kYear);
        state.ResumeTiming();
        const int columns = query.columnCount();
        query.forEachRow([columns](const TextRow& row) {
            for (int column = 0; column < columns; ++column)
                benchmark::DoNotOptimize(row.text(column));
        });
    }
}

// The references: the listing's statement read with bare SQLite through the kind's index, each
// cell copied as bytes, and each cell made the same text as the query object makes.
void FullWalk_BareSqlite(benchmark::State& state)
{
    sqlite3* db = BenchSqlite::open(data().path());
    const QString statement = RecordQueries::list(kKind).statement();
    for (auto _ : state)
        benchmark::DoNotOptimize(BenchSqlite::read(db, statement, {"N", "2006"}));
    sqlite3_close(db);
}

void FullWalk_BareSqliteAsText(benchmark::State& state)
{
    sqlite3* db = BenchSqlite::open(data().path());
    const QString statement = RecordQueries::list(kKind).statement();
    for (auto _ : state)
        BenchSqlite::readAsText(db, statement, {"N", "2006"});
    sqlite3_close(db);
}

// One keystroke of a search: the listing opens up to its first screen, with its count.
void searchKeystroke(benchmark::State& state, const QString& pattern)
{
    QueryObject query(data().database());
    const Listing search = RecordQueries::search(kKind, QStringLiteral("Identifikace"));
    for (auto _ : state) {
        query.openQuery(search, {pattern, QStringLiteral("N"), QStringLiteral("2006")});
        for (int row = 0; row < std::min(kFirstScreenRows, query.recordCount()); ++row)
            benchmark::DoNotOptimize(query.text(row, 0));
    }
    state.counters["rows"] = query.recordCount();
}

// The same search with SQLite's built-in LIKE, which folds a to z only: the reference for a
// search text in ASCII.
void builtinLike(benchmark::State& state, const QByteArray& pattern)
{
    sqlite3* db = BenchSqlite::openWithBuiltinFunctions(data().path());
    const QString statement =
        RecordQueries::search(kKind, QStringLiteral("Identifikace")).statement();
    for (auto _ : state)
        benchmark::DoNotOptimize(BenchSqlite::read(db, statement, {pattern, "N", "2006"}));
    sqlite3_close(db);
}

void SearchKeystroke_QueryObject(benchmark::State& state)
{
    searchKeystroke(state, QStringLiteral("k-1%"));
}

void SearchKeystroke_BuiltinLike(benchmark::State& state)
{
    builtinLike(state, "k-1%");
}

void SearchNoMatch_QueryObject(benchmark::State& state)
{
    searchKeystroke(state, QStringLiteral("xyz%"));
}

void SearchNoMatch_BuiltinLike(benchmark::State& state)
{
    builtinLike(state, "xyz%");
}

} // namespace

STADOVAR_BENCHMARK(FirstScreen_QueryObject);
STADOVAR_BENCHMARK(FirstScreen_BareSqlite);
STADOVAR_BENCHMARK(LastScreen_QueryObject);
STADOVAR_BENCHMARK(LastScreen_BareSqlite);
STADOVAR_BENCHMARK(MiddleScreen_QueryObject);
STADOVAR_BENCHMARK(MiddleScreen_BareSqlite);
STADOVAR_BENCHMARK(FullWalk_QueryObject);
STADOVAR_BENCHMARK(FullWalk_QueryObjectAsText);
STADOVAR_BENCHMARK(FullWalk_BareSqlite);
STADOVAR_BENCHMARK(FullWalk_BareSqliteAsText);
STADOVAR_BENCHMARK(SearchKeystroke_QueryObject);
STADOVAR_BENCHMARK(SearchKeystroke_BuiltinLike);
STADOVAR_BENCHMARK(SearchNoMatch_QueryObject);
STADOVAR_BENCHMARK(SearchNoMatch_BuiltinLike);

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, [] { data(); });
}
