// What leaves the program of a year of 100,000 purchases of one kind: the CSV export of the
// listing beside bare SQLite reading the same rows and writing the same bytes (also as durably as
// the program writes a file), the workbook beside
// bare libxlsxwriter, and the memory that an export of the listing as a workbook leaves the
// process; and the contact list's printout in pages a second.
#include "BareYearFile.h"
#include "BenchSqlite.h"

#include "contacts/ContactsReport.h"
#include "io/CsvWriter.h"
#include "io/TableFile.h"
#include "io/XlsxWriter.h"
#include "ledger/QueryObject.h"
#include "ledger/RecordQueries.h"
#include "ledger/Schema.h"

#include <QApplication>
#include <QFile>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kRecords = 100000;
constexpr int kContacts = 20000;
const QString kKind = QStringLiteral("Holub");

BenchDatabase* ledger = nullptr;

void generate()
{
    static BenchDatabase generated;
    ledger = &generated;
    BenchSqlite::insertYearOfPurchases(generated, kKind, kRecords);
}

const QList<TableFile::Column> kColumns{
    {QStringLiteral("Datum"), TableFile::Column::Kind::Text},
    {QStringLiteral("Ks"), TableFile::Column::Kind::Count},
    {QStringLiteral("Cena/Ks"), TableFile::Column::Kind::Price},
    {QStringLiteral("Cena celkem"), TableFile::Column::Kind::Amount},
    {QStringLiteral("Identifikace"), TableFile::Column::Kind::Text},
    {QStringLiteral("Poznámka"), TableFile::Column::Kind::Text}};

using Writer = void (*)(const QString&, const QList<TableFile::Column>&, const TableFile::Rows&);

// As a grid exports its listing: opened as shown, walked row by row through the columns it shows.
void exportListing(Writer write, const QString& target)
{
    QueryObject query(ledger->database());
    query.openQuery(RecordQueries::list(kKind), {QStringLiteral("N"), QStringLiteral("2006")});
    const PagedRows::Walk walk = *query.walk(int(kColumns.size()));
    write(target, kColumns, [&](const TableFile::RowSink& sink) {
        TableFile::Row texts(kColumns.size());
        walk.forEachRow([&](const TextRow& row) {
            for (int column = 0; column < kColumns.size(); ++column)
                texts[column] = row.utf8(column);
            sink(texts);
        });
    });
}

void csv_export_program(benchmark::State& state)
{
    const QString target = ledger->folder() + QStringLiteral("program.csv");
    for (auto _ : state)
        exportListing(&CsvWriter::write, target);
}

// Bare SQLite writing the same bytes; with durable set, as the program keeps a file whole or not at
// all: into a file beside the target, flushed to the disk and renamed over it, the folder flushed.
void csvBareSqlite(benchmark::State& state, bool durable)
{
    const QByteArray target = QFile::encodeName(ledger->folder() + QStringLiteral("bare.csv"));
    const QByteArray written = durable ? target + ".new" : target;
    sqlite3* db = BenchSqlite::open(ledger->path());
    const QByteArray sql = RecordQueries::list(kKind).statement().toUtf8();
    for (auto _ : state) {
        FILE* out = std::fopen(written.constData(), "wb");
        std::fputs("\xEF\xBB\xBF"
                   "Datum;Ks;Cena/Ks;Cena celkem;Identifikace;Poznámka\r\n",
                   out);
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &statement, nullptr);
        sqlite3_bind_text(statement, 1, "N", 1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 2, "2006", 4, SQLITE_STATIC);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            for (int column = 0; column < 6; ++column) {
                const auto* text =
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
                const int size = sqlite3_column_bytes(statement, column);
                // The one quoted field the data holds: a note with a semicolon.
                const bool quoted = size > 0 && std::memchr(text, ';', size_t(size));
                if (quoted)
                    std::fputc('"', out);
                std::fwrite(text, 1, size_t(size), out);
                if (quoted)
                    std::fputc('"', out);
                std::fputs(column < 5 ? ";" : "\r\n", out);
            }
        }
        sqlite3_finalize(statement);
        std::fflush(out);
        if (durable) {
            ::fsync(fileno(out));
            std::fclose(out);
            std::rename(written.constData(), target.constData());
            const int folder = ::open(QFile::encodeName(ledger->folder()).constData(), O_RDONLY);
            ::fsync(folder);
            ::close(folder);
        } else {
            std::fclose(out);
        }
    }
    sqlite3_close(db);
}

void csv_export_bare_sqlite(benchmark::State& state)
{
    csvBareSqlite(state, false);
}

void csv_export_bare_sqlite_durable(benchmark::State& state)
{
    csvBareSqlite(state, true);
}

// The resident memory of the process, in MiB.
double residentMiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return double(pages.value(1).toLongLong()) * double(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

// What a session keeps of an export of the listing as a workbook, once it is written: the resident
// memory after it beside the memory before it.
void workbook_export_memory_kept(benchmark::State& state)
{
    const QString target = ledger->folder() + QStringLiteral("kept.xlsx");
    double before = 0;
    double after = 0;
    for (auto _ : state) {
        before = residentMiB();
        exportListing([](const QString& path, const QList<TableFile::Column>& columns,
                         const TableFile::Rows& rows) { XlsxWriter::write(path, columns, rows); },
                      target);
        after = residentMiB();
    }
    state.counters["resident_before_MiB"] = before;
    state.counters["resident_after_MiB"] = after;
    state.counters["kept_MiB"] = after - before;
}

// The listing as a workbook, beside bare libxlsxwriter writing the same cells (numbers as
// numbers) from bare SQLite, in constant memory as the program does.
void workbook_export_program(benchmark::State& state)
{
    const QString target = ledger->folder() + QStringLiteral("program.xlsx");
    for (auto _ : state) {
        exportListing([](const QString& path, const QList<TableFile::Column>& columns,
                         const TableFile::Rows& rows) { XlsxWriter::write(path, columns, rows); },
                      target);
    }
}

void workbook_export_bare_libxlsxwriter(benchmark::State& state)
{
    const QString target = ledger->folder() + QStringLiteral("bare.xlsx");
    sqlite3* db = BenchSqlite::open(ledger->path());
    for (auto _ : state)
        BareYearFile::writeWorkbook(db, kKind, target);
    sqlite3_close(db);
}

void contacts_printout_pages_per_second(benchmark::State& state)
{
    QList<ContactsReport::Line> lines;
    for (int i = 0; i < kContacts; ++i)
        lines.append({QStringLiteral("Dvořák%1").arg(i), QStringLiteral("Jan"),
                      QStringLiteral("Brno, Husova %1").arg(i), "543 210 000", "603 111 222",
                      "jan@example.cz"});
    int pages = 0;
    for (auto _ : state) {
        const auto report = ContactsReport::layOut(lines, "5.3.2006");
        ContactsReport::writePdf(report, ledger->folder() + QStringLiteral("kontakty.pdf"));
        pages = report.pageCount();
    }
    state.counters["pages"] = pages;
    state.counters["pages_per_second"] =
        benchmark::Counter(double(pages) * double(state.iterations()), benchmark::Counter::kIsRate);
}

} // namespace

STADOVAR_BENCHMARK(csv_export_program);
STADOVAR_BENCHMARK(csv_export_bare_sqlite);
STADOVAR_BENCHMARK(csv_export_bare_sqlite_durable);
STADOVAR_BENCHMARK(workbook_export_memory_kept)->Iterations(1);
STADOVAR_BENCHMARK(workbook_export_program);
STADOVAR_BENCHMARK(workbook_export_bare_libxlsxwriter);
STADOVAR_BENCHMARK(contacts_printout_pages_per_second)->Iterations(1);

int main(int argc, char** argv)
{
    // The documents are painted with the fonts of a GUI application.
    return runBenchmarks<QApplication>(argc, argv, generate);
}
