// A backup of a ledger of 1,000,000 records (50 kinds of 20,000): the program's own backup (the
// online copy, its check, the flush to the disk and the rename) beside the sqlite3 shell's
// ".backup" of the same file, in the same run.
#include "BenchSqlite.h"

#include "ledger/Schema.h"
#include "safety/Backups.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <benchmark/benchmark.h>

namespace {

constexpr int kKinds = 50;
constexpr int kRecordsPerKind = 20000;

// Null until generate() has run, which runBenchmarks does before any benchmark.
BenchDatabase* ledger = nullptr;

void generate()
{
    // Static, so the folder and its database outlive this function and last through the
    // benchmarks.
    static BenchDatabase generated;
    ledger = &generated;
    for (int kind = 0; kind < kKinds; ++kind) {
        const QString name = QStringLiteral("Druh%1").arg(kind);
        generated.database().execute(Schema::createKindTable(name));
        generated.database().execute(Schema::createKindIndex(name));
        sqlite3* db = BenchSqlite::open(generated.path());
        BenchSqlite::insertRecords(db, name, kRecordsPerKind, [](int i) {
            // Every third record goes to section P: 6667 of a kind's 20000, the other 13333 to N.
            return BenchSqlite::generatedRecord(i, "2006", i % 3 ? "N" : "P");
        });
        sqlite3_close(db);
    }
    // The settings file is closed, and so written out, when this object goes out of scope, before
    // a backup reads it.
    QFile settings(generated.folder() + QStringLiteral("data.ini"));
    settings.open(QIODevice::WriteOnly);
    settings.write("[DruhyZ]\r\nDruh0=\r\n");
}

void backup_program(benchmark::State& state)
{
    Backups backups(ledger->folder());
    for (auto _ : state) {
        const Backups::Entry made = backups.make(ledger->database(), ledger->folder() + "data.ini",
                                                 QDateTime::currentDateTime());
        state.PauseTiming();
        // Removed untimed, so that copies do not pile up on the disk.
        QDir(made.folder).removeRecursively();
        state.ResumeTiming();
    }
}

void backup_sqlite3_shell(benchmark::State& state)
{
    const QString target = ledger->folder() + QStringLiteral("shell-copy.mdb");
    for (auto _ : state) {
        QProcess shell;
        // QProcess passes the arguments without a system shell; the quotes are for sqlite3, which
        // splits its dot commands at spaces.
        shell.start(QStringLiteral("sqlite3"),
                    {ledger->path(), QStringLiteral(".backup '%1'").arg(target)});
        // -1 lifts QProcess's limit of 30 seconds; a shell that cannot be started also answers
        // false here.
        if (!shell.waitForFinished(-1) || shell.exitCode() != 0)
            state.SkipWithError("the sqlite3 shell failed");
        state.PauseTiming();
        QFile::remove(target);
        state.ResumeTiming();
    }
}

} // namespace

STADOVAR_BENCHMARK(backup_program);
STADOVAR_BENCHMARK(backup_sqlite3_shell);

int main(int argc, char** argv)
{
    return runBenchmarks(argc, argv, generate);
}
