#include "ProgramFolder.h"
#include "core/IniText.h"
#include "core/Settings.h"
#include "ledger/KindStore.h"
#include "ledger/KindTables.h"
#include "ledger/LedgerFile.h"
#include "ledger/RecordQueries.h"
#include "ledger/RemovalHistory.h"
#include "ledger/Schema.h"
#include "safety/Backups.h"
#include "safety/LedgerSafety.h"
#include "sqlite/Database.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

#ifndef STORAGE_DRIVER
#error "STORAGE_DRIVER names the driver program"
#endif
#ifndef KILL_POINT
#error "KILL_POINT names the library that kills the driver at a chosen call"
#endif

namespace {

// How many kills a run makes; STADOVAR_CRASH_KILLS asks for more (a long round).
int killCount()
{
    bool ok = false;
    const int asked = qEnvironmentVariableIntValue("STADOVAR_CRASH_KILLS", &ok);
    return ok && asked > 0 ? asked : 30;
}

QStringList column(const TextTable& rows)
{
    QStringList cells;
    for (int row = 0; row < rows.rowCount(); ++row)
        cells.append(rows.cell(row, 0));
    return cells;
}

// Starts the storage driver and kills it after a random while of at least shortestMs; false when
// it did not start, or did not end by the kill.
bool runDriverUntilKilled(const QStringList& arguments, QRandomGenerator& random, int shortestMs,
                          int spreadMs)
{
    QProcess driver;
    driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    driver.start(QStringLiteral(STORAGE_DRIVER), arguments);
    if (!driver.waitForStarted())
        return false;
    QTest::qSleep(int(shortestMs + random.bounded(spreadMs)));
    ::kill(pid_t(driver.processId()), SIGKILL);
    return driver.waitForFinished() && driver.exitStatus() == QProcess::CrashExit;
}

// Runs one step of the driver with the kill-point library: killed just before its Nth
// file-changing call, or whole (0) counting them. The number of calls of a whole run, or -1 when
// it failed; for a kill, 1 when the driver was killed there, 0 when it ended before (a step may
// make a call or two less than the run that counted, as the backup it makes is new or not).
int runStep(const QStringList& arguments, int killAt)
{
    QProcess driver;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LD_PRELOAD", QStringLiteral(KILL_POINT));
    // The sanitizers' library comes second then, which they accept when told.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") +
                                           QStringLiteral(":verify_asan_link_order=0"));
    const QTemporaryDir counted;
    if (killAt > 0)
        environment.insert("STADOVAR_KILL_AT", QString::number(killAt));
    else
        environment.insert("STADOVAR_KILL_COUNT", counted.filePath("calls"));
    driver.setProcessEnvironment(environment);
    driver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    driver.start(QStringLiteral(STORAGE_DRIVER), arguments);
    if (!driver.waitForFinished(60000))
        return -1;
    if (killAt > 0)
        return driver.exitStatus() == QProcess::CrashExit ? 1 : 0;
    QFile calls(counted.filePath("calls"));
    if (driver.exitCode() != 0 || !calls.open(QIODevice::ReadOnly))
        return -1;
    return calls.readAll().trimmed().toInt();
}

// The kill points of a step to try: every one, or evenly spread ones when a step makes many.
QList<int> killPoints(int calls)
{
    constexpr int kMostTried = 120;
    QList<int> points;
    const int stride = std::max(1, calls / kMostTried);
    for (int call = 1; call <= calls; call += stride)
        points.append(call);
    if (points.last() != calls)
        points.append(calls);
    return points;
}

// The files and folders under a folder, hidden ones too, with their paths from it.
QStringList everythingIn(const QString& folder)
{
    QStringList found;
    QDirIterator walk(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext())
        found.append(QDir(folder).relativeFilePath(walk.next()));
    found.sort();
    return found;
}

qint64 rowsOf(Database& database, const QString& table)
{
    return database.integers(Schema::countRows(table)).at(0);
}

// A ledger of two kinds: Koza with five records, Ovce with two.
void makeLedger(const QString& folder)
{
    Settings settings(folder + "data.ini");
    LedgerFile database(folder + "data.mdb");
    for (const char* kind : {"Koza", "Ovce"})
        KindStore(database, settings).add(kind);
    settings.addYear("2006");
    settings.markFirstRunDone();
    for (int i = 0; i < 7; ++i) {
        database.execute(RecordQueries::insert(i < 5 ? "Koza" : "Ovce"),
                         {"1.1.2006", "1", "10", "10", QString::number(i), "", "N", "2006"});
    }
}

// The next start as the window makes it: an interrupted restore, leftovers, the kinds in step.
void startAgain(Database& database, Settings& settings)
{
    LedgerSafety(database, settings).startSession(QDateTime::currentDateTime());
    KindStore(database, settings).reconcile();
}

QSet<QString> folded(const QStringList& names)
{
    QSet<QString> set;
    for (const QString& name : names)
        set.insert(name.toCaseFolded());
    return set;
}

} // namespace

// The program's storage steps killed at random instants: every time, the next start finds the
// settings whole, the database sound, every committed record and expense under a listed year,
// and the kinds in step with their tables.
class TestCrash : public QObject {
    Q_OBJECT

private slots:
    void killedAtRandomLosesNothing();
    void twoInstancesKeepEachOthersChanges();
    void killedRestoreOpensOneStateOrTheOther();
    void killedSafetyStepLeavesAWholeLedger_data();
    void killedSafetyStepLeavesAWholeLedger();
    void kindRemovalKilledAtEachCallLeavesNoKindEmptied();
    void restoreKilledAtEachCallNeverOverwritesALedgerCopiedIn();
    void workbookReplacedKilledAtEachCallKeepsOneWholeFile();
    void secondPlaceCopyKilledAtEachCallLeavesNothingThere();
    void tableImportKilledAtEachCallComesInWholeOrNot();

private:
    // The checks after a kill; false after a failed QVERIFY/QCOMPARE.
    bool checkAfterKill(const ProgramFolder& folder, int kill);
};

void TestCrash::killedAtRandomLosesNothing()
{
    ProgramFolder folder;
    const int kills = killCount();
    QRandomGenerator random(20061215);
    QElapsedTimer clock;
    clock.start();
    int steps = 0;
    for (int kill = 0; kill < kills; ++kill) {
        QVERIFY(runDriverUntilKilled(
            {QStringLiteral("churn"), folder.path(), QString::number(kill + 1)}, random, 40, 200));
        if (!checkAfterKill(folder, kill))
            return;
        steps = int(QFile(folder.file("journal.txt")).size());
    }
    qInfo("%d kills in %lld ms, journal of %d bytes", kills, clock.elapsed(), steps);
}

bool TestCrash::checkAfterKill(const ProgramFolder& folder, int kill)
{
    const QString round = QStringLiteral("after kill %1").arg(kill + 1);
    // The settings file reads whole in its code page.
    const QByteArray bytes = folder.iniBytes();
    QStringDecoder windows1250("windows-1250");
    const QString text = windows1250.decode(bytes);
    [&] { QVERIFY2(!windows1250.hasError(), qPrintable(round)); }();
    if (!bytes.isEmpty())
        [&] { QVERIFY2(text.endsWith("\r\n"), qPrintable(round)); }();

    // The start of the program.
    Settings settings(folder.iniPath());
    LedgerFile database(folder.file("data.mdb"));
    settings.removeLeftovers();
    KindStore(database, settings).reconcile();
    [&] { QVERIFY2(!QFile::exists(folder.iniPath() + ".tmp"), qPrintable(round)); }();

    [&] { QCOMPARE(database.query("PRAGMA integrity_check").cell(0, 0), "ok"); }();
    // Every backup made is whole; one killed half-way is not among them.
    for (const Backups::Entry& backup : Backups(folder.path()).list())
        [&] {
            QVERIFY2(backup.manifest && BackupManifest::sha256Of(backup.folder + "data.mdb") ==
                                            backup.manifest->databaseSha256,
                     qPrintable(backup.name));
        }();
    const QStringList kinds = settings.kinds();
    QStringList kindTables = column(database.query(Schema::userTables));
    kindTables.removeAll("Material");
    kindTables.removeAll("Adresar");
    [&] { QCOMPARE(folded(kinds), folded(kindTables)); }();

    const QStringList listedYears = settings.years();
    const QSet<QString> years(listedYears.begin(), listedYears.end());
    QFile journalFile(folder.file("journal.txt"));
    journalFile.open(QIODevice::ReadOnly);
    const QStringList journal =
        QString::fromUtf8(journalFile.readAll()).split('\n', Qt::SkipEmptyParts);
    // Where each kind's last removal began: its records before it may be gone.
    QHash<QString, qsizetype> lastRemoval;
    for (qsizetype line = 0; line < journal.size(); ++line) {
        if (journal[line].startsWith(QLatin1String("removing ")))
            lastRemoval[journal[line].mid(9)] = line;
    }
    for (qsizetype line = 0; line < journal.size(); ++line) {
        const QStringList words = journal[line].split(' ');
        if (words[0] == "expense") {
            [&] {
                QVERIFY2(years.contains(words[2]), qPrintable(journal[line]));
                const TextTable found =
                    database.query("SELECT Rok FROM Material WHERE Poznamka = ?1", {words[1]});
                QVERIFY2(found.rowCount() == 1, qPrintable(journal[line] + " is missing"));
                QCOMPARE(found.cell(0, 0), words[2]);
            }();
        } else if (words[0] == "record") {
            const QString& kind = words[1];
            const bool removedLater = lastRemoval.value(kind, -1) > line;
            if (removedLater || !kinds.contains(kind))
                continue;
            [&] {
                QVERIFY2(years.contains(words[3]), qPrintable(journal[line]));
                const TextTable found = database.query(
                    QStringLiteral("SELECT Rok FROM \"%1\" WHERE Identifikace = ?1").arg(kind),
                    {words[2]});
                QVERIFY2(found.rowCount() == 1, qPrintable(journal[line] + " is missing"));
                QCOMPARE(found.cell(0, 0), words[3]);
            }();
        }
        if (QTest::currentTestFailed())
            return false;
    }
    return !QTest::currentTestFailed();
}

void TestCrash::twoInstancesKeepEachOthersChanges()
{
    ProgramFolder folder;
    Settings(folder.iniPath()).addKind("Holub");
    QProcess first;
    QProcess second;
    first.start(QStringLiteral(STORAGE_DRIVER), {"years", folder.path(), "1000", "60"});
    second.start(QStringLiteral(STORAGE_DRIVER), {"years", folder.path(), "2000", "60"});
    QVERIFY(first.waitForFinished(120000));
    QVERIFY(second.waitForFinished(120000));
    QCOMPARE(first.exitCode(), 0);
    QCOMPARE(second.exitCode(), 0);
    Settings settings(folder.iniPath());
    QCOMPARE(settings.kinds(), QStringList{"Holub"});
    QStringList years = settings.years();
    QCOMPARE(years.size(), 120);
    years.sort();
    for (int i = 0; i < 60; ++i) {
        QCOMPARE(years[i], QString::number(1000 + i));
        QCOMPARE(years[60 + i], QString::number(2000 + i));
    }
}

void TestCrash::killedRestoreOpensOneStateOrTheOther()
{
    // Two backups of different ledgers, restored in turn by another process that is killed.
    ProgramFolder folder;
    QList<QPair<QStringList, QByteArray>> states;
    QStringList names;
    {
        Settings settings(folder.iniPath());
        LedgerFile database(folder.file("data.mdb"));
        Backups backups(folder.path());
        for (const char* kind : {"Koza", "Ovce"}) {
            KindStore(database, settings).add(kind);
            for (int i = 0; i < 200; ++i) {
                database.execute(
                    RecordQueries::insert(kind),
                    {"1.1.2006", "1", "10", "10", QString::number(i), "", "N", "2006"});
            }
            names.append(
                backups.make(database, folder.iniPath(), QDateTime::currentDateTime()).name);
            states.append({column(database.query("SELECT name FROM sqlite_master ORDER BY name")),
                           folder.iniBytes()});
        }
    }
    QRandomGenerator random(20061216);
    const int kills = std::max(10, killCount() / 3);
    for (int kill = 0; kill < kills; ++kill) {
        QVERIFY(runDriverUntilKilled({QStringLiteral("restore"), folder.path(), names[0], names[1]},
                                     random, 20, 150));
        // The next start finishes a restore that was under way.
        Settings settings(folder.iniPath());
        LedgerFile database(folder.file("data.mdb"));
        Backups(folder.path()).finishInterruptedRestore(database, settings);
        const QPair<QStringList, QByteArray> now{
            column(database.query("SELECT name FROM sqlite_master ORDER BY name")),
            folder.iniBytes()};
        QVERIFY2(states.contains(now), qPrintable(QStringLiteral("after kill %1").arg(kill + 1)));
    }
}

void TestCrash::killedSafetyStepLeavesAWholeLedger_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("backups at close, pruning and restores") << "safety";
    QTest::newRow("conversions of a Jet ledger") << "convert";
}

void TestCrash::killedSafetyStepLeavesAWholeLedger()
{
    QFETCH(QString, mode);
    ProgramFolder folder;
    {
        Settings settings(folder.iniPath());
        LedgerFile database(folder.file("data.mdb"));
        KindStore(database, settings).add("Koza");
        settings.addYear("2006");
        QFile jet(folder.file("evidence.mdb"));
        QVERIFY(jet.open(QIODevice::WriteOnly));
        jet.write("jet bytes");
    }
    QRandomGenerator random(20061217);
    const int kills = std::max(10, killCount() / 3);
    for (int kill = 0; kill < kills; ++kill) {
        QVERIFY(runDriverUntilKilled(mode == "safety"
                                         ? QStringList{mode, folder.path(), QString::number(kill)}
                                         : QStringList{mode, folder.path()},
                                     random, 30, 250));
        const QString after = QStringLiteral("after kill %1").arg(kill + 1);
        // The next start: an interrupted restore is finished, leftovers are cleared.
        QVERIFY2(QFile::exists(folder.file("data.mdb")), qPrintable(after));
        Settings settings(folder.iniPath());
        LedgerFile database(folder.file("data.mdb"));
        LedgerSafety(database, settings).startSession(QDateTime::currentDateTime());
        QCOMPARE(database.query("PRAGMA quick_check").cell(0, 0), "ok");
        QVERIFY2(KindTables::exists(database, "Material"), qPrintable(after));
        QCOMPARE(KindTables::withTables(database, settings.kinds()), settings.kinds());
        // Every backup listed restores: both files, a sound database with the kinds it lists.
        for (const Backups::Entry& entry : Backups(folder.path()).list()) {
            const QString which = after + QStringLiteral(", backup ") + entry.name;
            Database copy(entry.folder + "data.mdb", Database::Access::ReadOnly);
            QVERIFY2(copy.query("PRAGMA quick_check").cell(0, 0) == "ok", qPrintable(which));
            const QStringList kinds = Settings(entry.folder + "data.ini").kinds();
            QVERIFY2(KindTables::withTables(copy, kinds) == kinds, qPrintable(which));
        }
    }
}

// A kind removal killed at any of its calls: the kind is listed with all its records, or gone
// and brought back whole by undo; never listed emptied.
void TestCrash::kindRemovalKilledAtEachCallLeavesNoKindEmptied()
{
    const int calls = [] {
        ProgramFolder folder;
        makeLedger(folder.path());
        return runStep({"remove-kind", folder.path(), "Koza"}, 0);
    }();
    QVERIFY(calls > 0);
    for (const int call : killPoints(calls)) {
        const QString at = QStringLiteral("killed at call %1 of %2").arg(call).arg(calls);
        ProgramFolder folder;
        makeLedger(folder.path());
        QVERIFY2(runStep({"remove-kind", folder.path(), "Koza"}, call) >= 0, qPrintable(at));
        Settings settings(folder.iniPath());
        LedgerFile database(folder.file("data.mdb"));
        startAgain(database, settings);
        QVERIFY2(database.query("PRAGMA quick_check").cell(0, 0) == "ok", qPrintable(at));
        QVERIFY2(settings.kinds().contains("Ovce") && rowsOf(database, "Ovce") == 2,
                 qPrintable(at));
        if (!settings.kinds().contains("Koza")) {
            RemovalHistory removals;
            QVERIFY2(removals.undo(database, settings), qPrintable(at));
        }
        QVERIFY2(settings.kinds().contains("Koza"), qPrintable(at));
        QVERIFY2(rowsOf(database, "Koza") == 5, qPrintable(at));
    }
}

// A restore killed at any of its calls, then the ledger of another computer copied in, as the
// README tells for a move: the next start keeps the ledger copied in, and never restores over it.
void TestCrash::restoreKilledAtEachCallNeverOverwritesALedgerCopiedIn()
{
    const ProgramFolder other;
    {
        Settings settings(other.iniPath());
        LedgerFile database(other.file("data.mdb"));
        KindStore(database, settings).add("Kralik");
        settings.addYear("2006");
        settings.markFirstRunDone();
        for (int i = 0; i < 3; ++i) {
            database.execute(RecordQueries::insert("Kralik"),
                             {"2.2.2006", "1", "10", "10", QString::number(i), "", "P", "2006"});
        }
    }
    // The ledger holds a backup of its first state, and a third kind since.
    const auto prepare = [](const ProgramFolder& folder) {
        makeLedger(folder.path());
        Settings settings(folder.iniPath());
        LedgerFile database(folder.file("data.mdb"));
        const QString name = Backups(folder.path())
                                 .make(database, folder.iniPath(), QDateTime::currentDateTime())
                                 .name;
        KindStore(database, settings).add("Husa");
        return name;
    };
    const int calls = [&] {
        ProgramFolder folder;
        return runStep({"restore-one", folder.path(), prepare(folder)}, 0);
    }();
    QVERIFY(calls > 0);
    for (const int call : killPoints(calls)) {
        const QString at = QStringLiteral("killed at call %1 of %2").arg(call).arg(calls);
        ProgramFolder folder;
        const QString name = prepare(folder);
        QVERIFY2(runStep({"restore-one", folder.path(), name}, call) >= 0, qPrintable(at));
        for (const char* file : {"data.mdb", "data.ini"}) {
            QFile::remove(folder.file(file));
            QVERIFY(QFile::copy(other.file(file), folder.file(file)));
        }
        QFile::remove(folder.file("data.mdb-journal"));
        Settings settings(folder.iniPath());
        LedgerFile database(folder.file("data.mdb"));
        startAgain(database, settings);
        QVERIFY2(settings.kinds() == QStringList{"Kralik"}, qPrintable(at));
        QVERIFY2(rowsOf(database, "Kralik") == 3, qPrintable(at));
        QVERIFY2(!KindTables::exists(database, "Koza"), qPrintable(at));
    }
}

// A workbook written over an older one, killed at any call: the old workbook or the new one is
// there whole, and what the write left behind goes with the next write into the folder.
void TestCrash::workbookReplacedKilledAtEachCallKeepsOneWholeFile()
{
    ProgramFolder folder;
    const QString path = folder.file("vypis.xlsx");
    QVERIFY(runStep({"workbook", path, "3"}, 0) > 0);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    const int calls = runStep({"workbook", path, "400"}, 0);
    QVERIFY(calls > 0);
    for (const int call : killPoints(calls)) {
        const QString at = QStringLiteral("killed at call %1 of %2").arg(call).arg(calls);
        QVERIFY(runStep({"workbook", path, "3"}, 0) > 0);
        QVERIFY2(runStep({"workbook", path, "400"}, call) >= 0, qPrintable(at));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(at));
        const QByteArray found = file.readAll();
        file.close();
        if (found != old) {
            QProcess unzip;
            unzip.start("unzip", {"-tq", path});
            QVERIFY2(unzip.waitForFinished() && unzip.exitCode() == 0, qPrintable(at));
        }
        QVERIFY(runStep({"workbook", folder.file("jiny.xlsx"), "1"}, 0) > 0);
        const QStringList left = everythingIn(folder.path());
        QVERIFY2(left == (QStringList{"jiny.xlsx", "vypis.xlsx"}),
                 qPrintable(at + ": " + left.join(", ")));
    }
}

// A backup copied to the second place, killed at any call: the next backup clears what the copy
// left there, and every copy listed there is whole.
void TestCrash::secondPlaceCopyKilledAtEachCallLeavesNothingThere()
{
    const QTemporaryDir usb;
    const auto prepare = [&](const ProgramFolder& folder) {
        makeLedger(folder.path());
        Backups(folder.path()).setSecondPlace(usb.path());
    };
    const int calls = [&] {
        ProgramFolder folder;
        prepare(folder);
        return runStep({"back-up", folder.path()}, 0);
    }();
    QVERIFY(calls > 0);
    for (const int call : killPoints(calls)) {
        const QString at = QStringLiteral("killed at call %1 of %2").arg(call).arg(calls);
        ProgramFolder folder;
        prepare(folder);
        QVERIFY2(runStep({"back-up", folder.path()}, call) >= 0, qPrintable(at));
        QVERIFY2(runStep({"back-up", folder.path()}, 0) > 0, qPrintable(at));
        const QString there = Backups(folder.path()).secondPlaceFolder();
        for (const QString& name : everythingIn(there))
            QVERIFY2(!name.startsWith('.'), qPrintable(at + ": " + name));
        const QList<Backups::Entry> copies = Backups(Backups::InFolder{there}).list();
        QVERIFY2(!copies.isEmpty(), qPrintable(at));
        for (const Backups::Entry& copy : copies) {
            QVERIFY2(BackupManifest::sha256Of(copy.folder + "data.mdb") ==
                         copy.manifest->databaseSha256,
                     qPrintable(at + ": " + copy.name));
        }
    }
}

// A table's import killed at any of its calls: the next start finds every record of the table
// with the year it brings and one undo for them all, or none of it.
void TestCrash::tableImportKilledAtEachCallComesInWholeOrNot()
{
    const auto prepare = [](const ProgramFolder& folder) {
        makeLedger(folder.path());
        QByteArray table = "Datum;Ks;Cena/Ks;Identifikace\n";
        for (int row = 0; row < 30; ++row)
            table += QByteArray::number(row % 28 + 1) + ".3.2007;2;150;T-" +
                     QByteArray::number(row) + "\n";
        folder.writeFile("tabulka.csv", table);
        return folder.file("tabulka.csv");
    };
    const int calls = [&] {
        ProgramFolder folder;
        return runStep({"import-table", folder.path(), prepare(folder), "Koza"}, 0);
    }();
    QVERIFY(calls > 0);
    for (const int call : killPoints(calls)) {
        const QString at = QStringLiteral("killed at call %1 of %2").arg(call).arg(calls);
        ProgramFolder folder;
        const QString table = prepare(folder);
        QVERIFY2(runStep({"import-table", folder.path(), table, "Koza"}, call) >= 0,
                 qPrintable(at));
        Settings settings(folder.iniPath());
        LedgerFile database(folder.file("data.mdb"));
        startAgain(database, settings);
        QVERIFY2(database.query("PRAGMA quick_check").cell(0, 0) == "ok", qPrintable(at));
        const qint64 records = rowsOf(database, "Koza");
        QVERIFY2(records == 5 || records == 35, qPrintable(at));
        RemovalHistory removals;
        if (records == 35) {
            QVERIFY2(settings.years().contains("2007"), qPrintable(at));
            QVERIFY2(removals.undo(database, settings), qPrintable(at));
        }
        QVERIFY2(rowsOf(database, "Koza") == 5, qPrintable(at));
        QVERIFY2(!removals.undo(database, settings), qPrintable(at));
    }
}

// Qt Test stops a test function after five minutes unless told otherwise: a long round is given
// time by its number of kills, unless QTEST_FUNCTION_TIMEOUT is set already.
int main(int argc, char* argv[])
{
    constexpr qint64 kMsPerKill = 2000;
    constexpr qint64 kQtDefaultMs = 300000;
    if (!qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT")) {
        qputenv("QTEST_FUNCTION_TIMEOUT",
                QByteArray::number(std::max(kQtDefaultMs, killCount() * kMsPerKill)));
    }
    QCoreApplication application(argc, argv);
    TestCrash test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_crash.moc"
