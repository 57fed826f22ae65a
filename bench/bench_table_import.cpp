// A breeder's table read into the ledger: a workbook of purchases as Excel keeps one (its texts
// shared, its days dates) brought into one kind by `stadovar --import-table`, a whole process,
// beside bare libxlsxwriter writing the same workbook; and the import's peak memory for 25,000
// and 100,000 rows, which does not grow with them.
#include "BenchSqlite.h"
#include "ChildProcess.h"

#include "core/Settings.h"
#include "ledger/Schema.h"

#include <QDir>
#include <QFile>
#include <benchmark/benchmark.h>
#include <chrono>
#include <xlsxwriter.h>

namespace {

const QString kKind = QStringLiteral("Holub");

BenchDatabase* ledger = nullptr;

QString workbookOf(int rows)
{
    return ledger->folder() + QStringLiteral("nakupy-%1.xlsx").arg(rows);
}

// The purchases of a year as a breeder's sheet holds them: a header, then a day, pieces, a
// price, a total, an identification and now and then a note.
void writeWorkbook(const QString& path, int rows)
{
    lxw_workbook* workbook = workbook_new(QFile::encodeName(path).constData());
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, nullptr);
    lxw_format* day = workbook_add_format(workbook);
    format_set_num_format(day, "d.m.yyyy");
    const char* titles[] = {"Datum", "Ks", "Cena/Ks", "Cena celkem", "Identifikace", "Poznámka"};
    for (lxw_col_t column = 0; column < 6; ++column)
        worksheet_write_string(sheet, 0, column, titles[column], nullptr);
    for (int i = 0; i < rows; ++i) {
        const auto row = lxw_row_t(i + 1);
        lxw_datetime date{2006, i % 12 + 1, i % 28 + 1, 0, 0, 0};
        worksheet_write_datetime(sheet, row, 0, &date, day);
        worksheet_write_number(sheet, row, 1, i % 9 + 1, nullptr);
        worksheet_write_number(sheet, row, 2, 150, nullptr);
        worksheet_write_number(sheet, row, 3, (i % 9 + 1) * 150, nullptr);
        worksheet_write_string(sheet, row, 4, QByteArray("K-" + QByteArray::number(i)).constData(),
                               nullptr);
        if (i % 5 == 0)
            worksheet_write_string(sheet, row, 5, "mláďata; odběr", nullptr);
    }
    workbook_close(workbook);
}

void generate()
{
    static BenchDatabase generated;
    ledger = &generated;
    ChildProcess::generateApart([] {
        ledger->database().execute(Schema::createKindTable(kKind));
        ledger->database().execute(Schema::createKindIndex(kKind));
        Settings settings(ledger->folder() + QStringLiteral("data.ini"));
        settings.addKind(kKind);
        settings.addYear(QStringLiteral("2006"));
        settings.markFirstRunDone();
        for (const int rows : {25000, 100000})
            writeWorkbook(workbookOf(rows), rows);
    });
}

void workbook_bare_libxlsxwriter(benchmark::State& state)
{
    const int rows = int(state.range(0));
    for (auto _ : state)
        writeWorkbook(workbookOf(rows), rows);
}

// Each import starts from the empty kind: a ledger folder copied afresh.
void import_program(benchmark::State& state)
{
    const int rows = int(state.range(0));
    const QString folder = ledger->folder() + QStringLiteral("import/");
    ChildProcess::Finished finished;
    for (auto _ : state) {
        QDir(folder).removeRecursively();
        QDir().mkpath(folder);
        for (const QString& file : {QStringLiteral("data.mdb"), QStringLiteral("data.ini")})
            QFile::copy(ledger->folder() + file, folder + file);
        const auto start = std::chrono::steady_clock::now();
        finished = ChildProcess::run({STADOVAR_PROGRAM, "--data", folder, "--import-table",
                                      workbookOf(rows), "--kind", kKind});
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    if (!finished.succeeded)
        state.SkipWithError("the import failed");
    state.counters["peak_resident_MiB"] = finished.peakMiB;
}

} // namespace

// The imports first: a process started from this one counts this one's peak among its own, and
// libxlsxwriter holds a whole workbook until it writes it.
STADOVAR_BENCHMARK(import_program)->Arg(25000)->Iterations(1)->UseManualTime();
STADOVAR_BENCHMARK(import_program)->Arg(100000)->Iterations(3)->UseManualTime();
STADOVAR_BENCHMARK(workbook_bare_libxlsxwriter)->Arg(100000)->Iterations(3);

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, generate);
}
