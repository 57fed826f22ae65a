// The waits of the main window with a large data.mdb: 50 kinds and 1,000,000 records, the first
// kind with 100,000 purchases in each of the last two years. Start-up is timed as a whole
// process up to the main window's first paint, beside an empty Qt Widgets window timed the same
// way; the same program on a folder with one kind and no records, and a window with one line of
// text, show how much of it is the data and how much any window with text costs. Paired starts
// give the median ratio of the program to an empty window, and of a first start over the same
// ledger without its indexes (an older file, an import) to a daily start. Choosing a year
// is timed in the window up to the records grid's first screen painted and the count in the
// status bar.
#include "BenchSqlite.h"

#include "app/MainWindow.h"
#include "backups/BackupsDialog.h"
#include "core/Clock.h"
#include "core/Settings.h"
#include "ledger/Ledger.h"
#include "ledger/RecordQueries.h"
#include "ledger/Schema.h"
#include "safety/Backups.h"
#include "safety/LedgerSafety.h"
#include "widgets/DataGrid.h"
#include "widgets/MessageBoxDialogs.h"
#include "widgets/SectionContext.h"
#include "widgets/StatusPanels.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <ctime>
#include <map>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr int kKinds = 50;
constexpr int kRecords = 1000000;
constexpr int kYearOfTheFirstKind = 100000;

const QString kThisYear = QString::number(QDate::currentDate().year());
const QString kLastYear = QString::number(QDate::currentDate().year() - 1);

// A program folder whose kinds are made as the kinds dialog makes them.
class ProgramFolder : public BenchDatabase {
protected:
    void addKind(Settings& settings, const QString& kind)
    {
        database().execute(Schema::createKindTable(kind));
        database().execute(Schema::createKindIndex(kind));
        settings.addKind(kind);
    }
};

class GeneratedFolder : public ProgramFolder {
public:
    GeneratedFolder()
    {
        Settings settings(folder() + QStringLiteral("data.ini"));
        QStringList kinds;
        for (int kind = 0; kind < kKinds; ++kind) {
            kinds.append(QStringLiteral("Druh%1").arg(kind));
            addKind(settings, kinds.last());
        }
        settings.addYear(kLastYear);
        settings.addYear(kThisYear);
        settings.markFirstRunDone();

        sqlite3* db = BenchSqlite::open(path());
        const auto record = [](int i, const QByteArray& year, const QByteArray& section) {
            return BenchSqlite::GeneratedRecord{QByteArray::number(i % 28 + 1) + '.' +
                                                    QByteArray::number(i % 12 + 1) + '.' + year,
                                                "1",
                                                "150",
                                                "150",
                                                "K-" + QByteArray::number(i),
                                                "",
                                                section,
                                                year};
        };
        BenchSqlite::insertRecords(db, kinds[0], 2 * kYearOfTheFirstKind, [&](int i) {
            return record(i, (i % 2 ? kThisYear : kLastYear).toUtf8(), "N");
        });
        const int perKind = (kRecords - 2 * kYearOfTheFirstKind) / (kKinds - 1);
        for (int kind = 1; kind < kKinds; ++kind) {
            BenchSqlite::insertRecords(db, kinds[kind], perKind, [&](int i) {
                return record(i, QByteArray::number(QDate::currentDate().year() - i % 7),
                              i % 3 ? "N" : "P");
            });
        }
        sqlite3_close(db);
    }
};

GeneratedFolder& data()
{
    static GeneratedFolder generated;
    return generated;
}

// A program folder with one kind and no records.
class FolderWithoutRecords : public ProgramFolder {
public:
    FolderWithoutRecords()
    {
        Settings settings(folder() + QStringLiteral("data.ini"));
        addKind(settings, QStringLiteral("Druh0"));
        settings.addYear(kThisYear);
        settings.markFirstRunDone();
    }
};

// A program folder with one kind and as many purchases this year as asked.
class FolderWithYear : public ProgramFolder {
public:
    explicit FolderWithYear(int records)
    {
        Settings settings(folder() + QStringLiteral("data.ini"));
        addKind(settings, QStringLiteral("Druh0"));
        settings.addYear(kThisYear);
        settings.markFirstRunDone();
        sqlite3* db = BenchSqlite::open(path());
        BenchSqlite::insertRecords(db, QStringLiteral("Druh0"), records, [](int i) {
            return BenchSqlite::generatedRecord(i, kThisYear.toUtf8(), "N");
        });
        sqlite3_close(db);
    }
};

FolderWithYear& yearOf(int records)
{
    static std::map<int, std::unique_ptr<FolderWithYear>> generated;
    std::unique_ptr<FolderWithYear>& folder = generated[records];
    if (!folder)
        folder = std::make_unique<FolderWithYear>(records);
    return *folder;
}

FolderWithoutRecords& noRecords()
{
    static FolderWithoutRecords generated;
    return generated;
}

// The same ledger as an older version or an import leaves it: the kinds' tables without their
// indexes. Each start is given a fresh copy, as a start that is ended early keeps the indexes
// made so far.
class UnindexedFolder : public ProgramFolder {
public:
    UnindexedFolder()
    {
        QFile::copy(data().folder() + QStringLiteral("data.ini"),
                    folder() + QStringLiteral("data.ini"));
        QFile::copy(data().path(), m_pristine.filePath(QStringLiteral("data.mdb")));
        sqlite3* db = BenchSqlite::open(m_pristine.filePath(QStringLiteral("data.mdb")));
        for (int kind = 0; kind < kKinds; ++kind) {
            const QByteArray drop = "DROP INDEX \"idx:Druh" + QByteArray::number(kind) + "\"";
            sqlite3_exec(db, drop.constData(), nullptr, nullptr, nullptr);
        }
        sqlite3_close(db);
    }
    void renew()
    {
        QFile::remove(path());
        QFile::copy(m_pristine.filePath(QStringLiteral("data.mdb")), path());
    }

private:
    QTemporaryDir m_pristine;
};

UnindexedFolder& unindexed()
{
    static UnindexedFolder generated;
    return generated;
}

// A whole start up to the first paint: its time, and the pages it touched for the first time (its
// page faults), which on a virtual machine are a large part of a start.
struct Start {
    double milliseconds;
    double pageFaults;
};

long pageFaultsOfChildren()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// From the launch to the first paint, as the probe prints it.
Start timedStart(const QString& program, const QStringList& arguments)
{
    const long faultsBefore = pageFaultsOfChildren();
    QProcess probe;
    const qint64 launched = monotonicNs();
    probe.start(program, arguments);
    if (!probe.waitForFinished(-1) || probe.exitCode() != 0)
        return {-1, 0};
    const QByteArray painted = probe.readAllStandardOutput();
    const qsizetype at = painted.lastIndexOf("painted ");
    if (at < 0)
        return {-1, 0};
    const qint64 paintedNs = painted.mid(at + 8).trimmed().toLongLong();
    return {double(paintedNs - launched) / 1e6, double(pageFaultsOfChildren() - faultsBefore)};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Starts of the program and of its reference one after the other, in pairs, so that a load on
// the shared machine meets both alike: the median of the pairs' ratios, beside the median times.
void pairedStarts(benchmark::State& state, const std::function<Start()>& program,
                  const std::function<Start()>& reference)
{
    std::vector<double> programTimes, referenceTimes, ratios, programFaults, referenceFaults;
    for (auto _ : state) {
        const Start ofProgram = program();
        const Start ofReference = reference();
        if (ofProgram.milliseconds < 0 || ofReference.milliseconds < 0)
            return state.SkipWithError("a probe failed");
        programTimes.push_back(ofProgram.milliseconds);
        referenceTimes.push_back(ofReference.milliseconds);
        ratios.push_back(ofProgram.milliseconds / ofReference.milliseconds);
        programFaults.push_back(ofProgram.pageFaults);
        referenceFaults.push_back(ofReference.pageFaults);
    }
    state.counters["program_ms"] = median(programTimes);
    state.counters["reference_ms"] = median(referenceTimes);
    state.counters["median_ratio"] = median(ratios);
    state.counters["program_faults"] = median(programFaults);
    state.counters["reference_faults"] = median(referenceFaults);
}

// The daily start over the large ledger beside an empty window.
void Startup_PairedWithEmptyWindow(benchmark::State& state)
{
    pairedStarts(
        state, [] { return timedStart(QStringLiteral(FIRST_PAINT_PROGRAM), {data().folder()}); },
        [] { return timedStart(QStringLiteral(FIRST_PAINT_EMPTY), {}); });
}

// A fresh copy of the ledger without its indexes, made untimed.
void renewUnindexed(benchmark::State& state)
{
    state.PauseTiming();
    unindexed().renew();
    state.ResumeTiming();
}

// The first start over the ledger without its indexes beside the daily start of the same
// ledger: the window comes first, the indexes are made behind it.
void Startup_UnindexedPairedWithDaily(benchmark::State& state)
{
    pairedStarts(
        state,
        [&state] {
            renewUnindexed(state);
            return timedStart(QStringLiteral(FIRST_PAINT_PROGRAM), {unindexed().folder()});
        },
        [] { return timedStart(QStringLiteral(FIRST_PAINT_PROGRAM), {data().folder()}); });
}

// The first start over the ledger without its indexes, up to the first kind's rows painted and
// counted, beside the sqlite3 shell building one plain index (Sekce, Rok, Datum, ID) on every kind
// of the same file: the floor of any index that orders the listings.
void Startup_UnindexedRowsPairedWithPlainIndexes(benchmark::State& state)
{
    QString statements;
    for (int kind = 0; kind < kKinds; ++kind)
        statements += QStringLiteral("CREATE INDEX \"plain:Druh%1\" ON \"Druh%1\" (Sekce, Rok, "
                                     "Datum, ID);\n")
                          .arg(kind);
    pairedStarts(
        state,
        [&state] {
            renewUnindexed(state);
            return timedStart(QStringLiteral(FIRST_PAINT_PROGRAM),
                              {unindexed().folder(), QStringLiteral("--counted")});
        },
        [&state, &statements] {
            renewUnindexed(state);
            QProcess shell;
            const qint64 launched = monotonicNs();
            shell.start(QStringLiteral("sqlite3"), {unindexed().path()});
            shell.write(statements.toUtf8());
            shell.closeWriteChannel();
            if (!shell.waitForFinished(-1) || shell.exitCode() != 0)
                return Start{-1, 0};
            return Start{double(monotonicNs() - launched) / 1e6, 0};
        });
}

// The daily start up to the first kind's rows painted (their count follows beside them), beside
// an empty window: over the large ledger, and over one kind with 10,000 and with 1,000,000
// purchases in the year shown.
void Startup_RowsPairedWithEmptyWindow(benchmark::State& state)
{
    const QString folder =
        state.range(0) == 0 ? data().folder() : yearOf(int(state.range(0))).folder();
    pairedStarts(
        state,
        [&folder] {
            return timedStart(QStringLiteral(FIRST_PAINT_PROGRAM),
                              {folder, QStringLiteral("--rows")});
        },
        [] { return timedStart(QStringLiteral(FIRST_PAINT_EMPTY), {}); });
}

// The first start of a copied ledger, whose backup is due, beside the daily start: the window
// paints first, the backup runs behind it.
void Startup_BackupDuePairedWithDaily(benchmark::State& state)
{
    const QString backups = data().folder() + QStringLiteral("zalohy");
    const QString kept = data().folder() + QStringLiteral("zalohy-daily");
    // A daily start finds the backup of an earlier one.
    timedStart(QStringLiteral(FIRST_PAINT_PROGRAM), {data().folder()});
    pairedStarts(
        state,
        [&] {
            state.PauseTiming();
            QDir(kept).removeRecursively();
            QDir().rename(backups, kept);
            state.ResumeTiming();
            const Start due = timedStart(QStringLiteral(FIRST_PAINT_PROGRAM), {data().folder()});
            state.PauseTiming();
            QDir(backups).removeRecursively();
            QDir().rename(kept, backups);
            state.ResumeTiming();
            return due;
        },
        [] { return timedStart(QStringLiteral(FIRST_PAINT_PROGRAM), {data().folder()}); });
}

void startProcess(benchmark::State& state, const QString& program, const QStringList& arguments)
{
    for (auto _ : state) {
        if (QProcess::execute(program, arguments) != 0)
            state.SkipWithError("the probe failed");
    }
}

void Startup_Program(benchmark::State& state)
{
    startProcess(state, QStringLiteral(FIRST_PAINT_PROGRAM), {data().folder()});
}

void Startup_EmptyWindow(benchmark::State& state)
{
    startProcess(state, QStringLiteral(FIRST_PAINT_EMPTY), {});
}

void Startup_ProgramWithoutRecords(benchmark::State& state)
{
    startProcess(state, QStringLiteral(FIRST_PAINT_PROGRAM), {noRecords().folder()});
}

void Startup_WindowWithText(benchmark::State& state)
{
    startProcess(state, QStringLiteral(FIRST_PAINT_TEXT), {});
}

// Notes when a window is hidden: the request that takes it off the screen has gone to the
// display server then.
class HideWatch : public QObject {
public:
    explicit HideWatch(QWidget& window) { window.installEventFilter(this); }
    qint64 hiddenAt = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && hiddenAt == 0)
            hiddenAt = monotonicNs();
        return QObject::eventFilter(watched, event);
    }
};

struct Close {
    double gone;
    double ended;
};

// A session in the window over the large ledger, with one record saved by another connection
// or none, then closed: from the close to the window gone, and to the end of the close, which
// waits for the backup of the session.
Close timedClose(bool changed)
{
    SystemClock clock;
    MessageBoxDialogs dialogs;
    ProgramFiles files(data().folder());
    MainWindow window(files, clock, dialogs);
    QEventLoop started;
    QObject::connect(&window, &MainWindow::startBackupDone, &started, &QEventLoop::quit);
    window.show();
    started.exec();
    if (changed) {
        sqlite3* db = BenchSqlite::open(data().path());
        BenchSqlite::insertRecords(db, QStringLiteral("Druh1"), 1, [](int i) {
            return BenchSqlite::generatedRecord(i, "2006", "N");
        });
        sqlite3_close(db);
    }
    HideWatch watch(window);
    const qint64 closed = monotonicNs();
    window.close();
    const qint64 ended = monotonicNs();
    return {double(watch.hiddenAt - closed) / 1e6, double(ended - closed) / 1e6};
}

// The close after one change beside a close without one, in pairs.
void Close_AfterOneChangePairedWithoutChange(benchmark::State& state)
{
    std::vector<double> goneChanged, goneUnchanged, endedChanged, endedUnchanged, ratios;
    for (auto _ : state) {
        const Close afterChange = timedClose(true);
        const Close withoutChange = timedClose(false);
        goneChanged.push_back(afterChange.gone);
        goneUnchanged.push_back(withoutChange.gone);
        endedChanged.push_back(afterChange.ended);
        endedUnchanged.push_back(withoutChange.ended);
        ratios.push_back(afterChange.gone / withoutChange.gone);
    }
    state.counters["gone_after_change_ms"] = median(goneChanged);
    state.counters["gone_without_change_ms"] = median(goneUnchanged);
    state.counters["median_ratio"] = median(ratios);
    state.counters["ended_after_change_ms"] = median(endedChanged);
    state.counters["ended_without_change_ms"] = median(endedUnchanged);
}

// The large ledger with 22 backups: one made by the program, the others its hard links under the
// names of the days before, as a ledger used daily for three weeks has them.
class FolderWithBackups : public ProgramFolder {
public:
    FolderWithBackups()
    {
        QFile::copy(data().folder() + QStringLiteral("data.ini"),
                    folder() + QStringLiteral("data.ini"));
        QFile::remove(path());
        ::link(QFile::encodeName(data().path()).constData(), QFile::encodeName(path()).constData());
        Backups backups(folder());
        const QDateTime now = QDateTime::currentDateTime();
        const Backups::Entry made =
            backups.make(database(), folder() + QStringLiteral("data.ini"), now);
        for (int day = 1; day < kBackups; ++day) {
            const QString copy = backups.folder() +
                                 now.addDays(-day).toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) +
                                 QLatin1Char('/');
            QDir().mkpath(copy);
            for (const char* file : {"data.mdb", "data.ini", "manifest.json"})
                ::link(QFile::encodeName(made.folder + QLatin1String(file)).constData(),
                       QFile::encodeName(copy + QLatin1String(file)).constData());
        }
    }
    static constexpr int kBackups = 22;
};

FolderWithBackups& withBackups()
{
    static FolderWithBackups generated;
    return generated;
}

// "Zálohy" opened over the 22 backups, up to its list painted.
void BackupsWindow_Shown(benchmark::State& state)
{
    SystemClock clock;
    MessageBoxDialogs dialogs;
    ProgramFiles files(withBackups().folder());
    LedgerSafety safety(files.database, files.settings);
    Ledger ledger(files.database, files.settings);
    const SectionContext context{ledger, files.settings, clock, dialogs, safety};
    int listed = 0;
    for (auto _ : state) {
        BackupsDialog window(context, nullptr);
        window.show();
        auto* list = window.findChild<QTreeWidget*>(QStringLiteral("ListZal"));
        benchmark::DoNotOptimize(list->viewport()->grab());
        listed = list->topLevelItemCount();
    }
    state.counters["listed"] = listed;
}

// Chooses the other of the first kind's two years, as the year list does.
void ChooseYear_Window(benchmark::State& state)
{
    SystemClock clock;
    MessageBoxDialogs dialogs;
    ProgramFiles files(data().folder());
    MainWindow window(files, clock, dialogs);
    window.show();
    QCoreApplication::processEvents();
    auto* years = window.findChild<QComboBox*>(QStringLiteral("ComboRok"));
    auto* grid = window.findChild<DataGrid*>(QStringLiteral("GridZaz"));
    auto* status = window.findChild<StatusPanels*>(QStringLiteral("Status"));
    for (auto _ : state) {
        const int other = years->currentIndex() == 0 ? 1 : 0;
        years->setCurrentIndex(other);
        emit years->activated(other);
        benchmark::DoNotOptimize(grid->viewport()->grab());
        benchmark::DoNotOptimize(status->panelText(0));
    }
    state.SetLabel(status->panelText(0).toStdString());
}

// The same with bare SQLite: the count and the first rows of the year.
void ChooseYear_BareSqlite(benchmark::State& state)
{
    sqlite3* db = BenchSqlite::open(data().path());
    const Listing listing = RecordQueries::list(QStringLiteral("Druh0"));
    bool thisYear = false;
    for (auto _ : state) {
        thisYear = !thisYear;
        const QByteArray year = (thisYear ? kThisYear : kLastYear).toUtf8();
        benchmark::DoNotOptimize(BenchSqlite::readFirstScreen(db, listing, 20, {"N", year}));
    }
    sqlite3_close(db);
}

} // namespace

STADOVAR_BENCHMARK(Startup_Program)->UseRealTime()->MinTime(2);
STADOVAR_BENCHMARK(Startup_EmptyWindow)->UseRealTime()->MinTime(2);
STADOVAR_BENCHMARK(Startup_ProgramWithoutRecords)->UseRealTime()->MinTime(2);
STADOVAR_BENCHMARK(Startup_WindowWithText)->UseRealTime()->MinTime(2);
STADOVAR_BENCHMARK(Startup_PairedWithEmptyWindow)->Iterations(21);
STADOVAR_BENCHMARK(Startup_UnindexedPairedWithDaily)->Iterations(21);
STADOVAR_BENCHMARK(Startup_BackupDuePairedWithDaily)->Iterations(21);
STADOVAR_BENCHMARK(Startup_UnindexedRowsPairedWithPlainIndexes)->Iterations(7);
STADOVAR_BENCHMARK(Startup_RowsPairedWithEmptyWindow)
    ->Arg(0)
    ->Arg(10000)
    ->Arg(1000000)
    ->Iterations(21);
STADOVAR_BENCHMARK(Close_AfterOneChangePairedWithoutChange)->Iterations(11);
STADOVAR_BENCHMARK(BackupsWindow_Shown);
STADOVAR_BENCHMARK(ChooseYear_Window);
STADOVAR_BENCHMARK(ChooseYear_BareSqlite);

int main(int argc, char** argv)
{
    return runBenchmarks<QApplication>(argc, argv, [] {
        data();
        noRecords();
        yearOf(10000);
        yearOf(1000000);
        unindexed();
        withBackups();
    });
}
