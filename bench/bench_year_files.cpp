// The memory of the year's files for a year of a million purchases of one kind
// (STADOVAR_BENCH_RECORDS sets another number): the peak resident memory of the command line
// `stadovar --export-year` writing the year's PDF and its workbook, each beside a bare program
// that reads the same rows with SQLite and writes them with QPdfWriter or libxlsxwriter. Each is
// a whole process, so a peak is that file's alone.
#include "BenchSqlite.h"
#include "ChildProcess.h"

#include "core/Settings.h"

#include <QStringList>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

const QString kKind = QStringLiteral("Holub");

BenchDatabase* ledger = nullptr;

void generate()
{
    static BenchDatabase generated;
    ledger = &generated;
    ChildProcess::generateApart([] {
        bool given = false;
        const int records = qEnvironmentVariableIntValue("STADOVAR_BENCH_RECORDS", &given);
        BenchSqlite::insertYearOfPurchases(*ledger, kKind, given ? records : 1000000);
        Settings settings(ledger->folder() + QStringLiteral("data.ini"));
        settings.addKind(kKind);
        settings.addYear(QStringLiteral("2006"));
        settings.markFirstRunDone();
    });
}

// The program's command line and the bare program write the same year to a file of the suffix.
void yearFile(benchmark::State& state, const QString& suffix, bool program)
{
    const QString target = ledger->folder() + (program ? "program." : "bare.") + suffix;
    const QStringList arguments = program
                                      ? QStringList{STADOVAR_PROGRAM, "--data", ledger->folder(),
                                                    "--export-year",  "2006",   target}
                                      : QStringList{YEAR_FILE_BARE, ledger->path(), kKind, target};
    ChildProcess::Finished finished;
    for (auto _ : state)
        finished = ChildProcess::run(arguments);
    if (!finished.succeeded)
        state.SkipWithError("the process failed");
    state.counters["peak_resident_MiB"] = finished.peakMiB;
    rusage own{};
    getrusage(RUSAGE_SELF, &own);
    state.counters["peak_resident_of_the_bench_MiB"] = double(own.ru_maxrss) / 1024;
}

} // namespace

BENCHMARK_CAPTURE(yearFile, pdf_program, QStringLiteral("pdf"), true)
STADOVAR_REPORTED->Iterations(1);
BENCHMARK_CAPTURE(yearFile, pdf_bare, QStringLiteral("pdf"), false)
STADOVAR_REPORTED->Iterations(1);
BENCHMARK_CAPTURE(yearFile, workbook_program, QStringLiteral("xlsx"), true)
STADOVAR_REPORTED->Iterations(1);
BENCHMARK_CAPTURE(yearFile, workbook_bare, QStringLiteral("xlsx"), false)
STADOVAR_REPORTED->Iterations(1);

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, generate);
}
