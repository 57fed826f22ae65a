// The waits of the main window with a large data.mdb: 50 kinds and 1,000,000 records, the first
// kind with 100,000 purchases in each of the last two years. Start-up is timed as a whole
// process up to the main window's first paint, beside an empty Qt Widgets window timed the same
// way; the same program on a folder with one kind and no records, and a window with one line of
// text, show how much of it is the data and how much any window with text costs. Choosing a year
// is timed in the window up to the records grid's first screen painted and the count in the
// status bar.
#include "BenchSqlite.h"

#include "app/TFormDefault.h"
#include "core/Clock.h"
#include "core/Settings.h"
#include "data/RecordQueries.h"
#include "data/Schema.h"
#include "widgets/DataGrid.h"
#include "widgets/MessageBoxDialogs.h"
#include "widgets/StatusPanels.h"

#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QProcess>
#include <benchmark/benchmark.h>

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

FolderWithoutRecords& noRecords()
{
    static FolderWithoutRecords generated;
    return generated;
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

// Chooses the other of the first kind's two years, as the year list does.
void ChooseYear_Window(benchmark::State& state)
{
    SystemClock clock;
    MessageBoxDialogs dialogs;
    ProgramFiles files(data().folder());
    TFormDefault window(files, clock, dialogs);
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
STADOVAR_BENCHMARK(ChooseYear_Window);
STADOVAR_BENCHMARK(ChooseYear_BareSqlite);

int main(int argc, char** argv)
{
    return runBenchmarks<QApplication>(argc, argv, [] {
        data();
        noRecords();
    });
}
