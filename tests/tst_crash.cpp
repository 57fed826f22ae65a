#include "ProgramFolder.h"
#include "core/IniText.h"
#include "core/Settings.h"
#include "data/Backups.h"
#include "data/Database.h"
#include "data/KindStore.h"
#include "data/KindTables.h"
#include "data/LedgerSafety.h"
#include "data/RecordQueries.h"
#include "data/Schema.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QStringDecoder>
#include <QTest>
#include <csignal>

#ifndef STORAGE_DRIVER
#error "STORAGE_DRIVER names the driver program"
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
    Database database(folder.file("data.mdb"));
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
        Database database(folder.file("data.mdb"));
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
        Database database(folder.file("data.mdb"));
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
        Database database(folder.file("data.mdb"));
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
        Database database(folder.file("data.mdb"));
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
