#include "ProgramFolder.h"
#include "core/AppError.h"
#include "core/Settings.h"
#include "ledger/ChangeStamps.h"
#include "ledger/Ledger.h"
#include "ledger/LedgerFile.h"

#include <QFile>
#include <QProcess>
#include <QTest>

// Two copies of one ledger that went apart, as a sync tool leaves them on two computers, merged
// record by record from their change stamps; one undo takes the merge back.
class TestMerge : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theShellsChangesAreStamped();
    void changesOfBothSidesComeTogether();
    void theMergeGoesWithOneUndo();
    void aCopyMergedOnceBringsNothing();
    void aChangeOnOneSideOutlivesARemovalOnTheOther();
    void laterChangesOfOneComputerHold();
    void copiesThatCannotBeMerged_data();
    void copiesThatCannotBeMerged();

private:
    // One computer's program folder with its ledger open.
    struct Computer {
        explicit Computer(const QString& name);
        Computer(const QString& name, const Computer& syncedFrom);
        void open(const QString& name);
        qint64 addRecord(const QString& identification, const QString& pieces = "1");
        QString table(const QString& sql) { return database->query(sql).cell(0, 0); }
        QString dump(const QString& table);

        ProgramFolder folder;
        std::optional<LedgerFile> database;
        std::optional<Settings> settings;
        std::optional<Ledger> ledger;
    };
    // The laptop's ledger beside the home ledger, named as Syncthing names a conflict copy.
    QString conflictCopy();

    std::optional<Computer> m_home;
    std::optional<Computer> m_laptop;
};

TestMerge::Computer::Computer(const QString& name)
{
    open(name);
}

TestMerge::Computer::Computer(const QString& name, const Computer& syncedFrom)
{
    for (const char* file : {"data.mdb", "data.ini"})
        QVERIFY(QFile::copy(syncedFrom.folder.file(file), folder.file(file)));
    open(name);
}

void TestMerge::Computer::open(const QString& name)
{
    database.emplace(folder.file("data.mdb"));
    settings.emplace(folder.iniPath());
    ledger.emplace(*database, *settings);
    // Each test computer stamps its changes under a name of its own.
    database->execute("SELECT 1");
    ChangeStamps::setComputer(*database, name);
}

qint64 TestMerge::Computer::addRecord(const QString& identification, const QString& pieces)
{
    return ledger->saveRecord({"Kralici", RecordScope::Purchases, "2026"},
                              {"5.3.2026", pieces, "100", "", identification, ""}, std::nullopt);
}

QString TestMerge::Computer::dump(const QString& table)
{
    QStringList rows;
    const TextTable read = database->query(
        QStringLiteral("SELECT ID, Ks, Identifikace FROM \"%1\" ORDER BY ID").arg(table));
    for (int row = 0; row < read.rowCount(); ++row)
        rows.append(read.cell(row, 0) + ':' + read.cell(row, 1) + ':' + read.cell(row, 2));
    return rows.join(' ');
}

void TestMerge::init()
{
    m_home.emplace("home");
    m_home->ledger->addKind("Kralici");
    for (const char* identification : {"K-1", "K-2", "K-3", "K-4"})
        m_home->addRecord(identification);
    m_home->ledger->saveContact({"Novák", "Jan", "Lhota 1", "---", "---", "---"}, std::nullopt);
    m_home->database.reset();
    m_laptop.emplace("laptop", *m_home);
    m_home->open("home");
}

void TestMerge::cleanup()
{
    m_laptop.reset();
    m_home.reset();
}

QString TestMerge::conflictCopy()
{
    const QString copy = m_home->folder.file("data.sync-conflict-20261218-101010-ABCDEFG.mdb");
    m_laptop->database.reset();
    QFile::remove(copy);
    if (!QFile::copy(m_laptop->folder.file("data.mdb"), copy))
        return {};
    m_laptop->open("laptop");
    return copy;
}

void TestMerge::theShellsChangesAreStamped()
{
    // The stamps need nothing of the program: a row the sqlite3 shell writes gets one.
    m_home->database.reset();
    QProcess shell;
    shell.start("sqlite3", {m_home->folder.file("data.mdb"),
                            "INSERT INTO Kralici (Datum, Ks) VALUES ('1.1.2026', '7');"
                            " UPDATE Kralici SET Ks = '9' WHERE ID = 1;"
                            " DELETE FROM Kralici WHERE ID = 2;"});
    QVERIFY(shell.waitForFinished());
    QCOMPARE(shell.readAllStandardError(), QByteArray());
    m_home->open("home");
    const TextTable stamps =
        m_home->database->query("SELECT ID, Vznik < Zmena, Zmenil, Odstraneno FROM \"=zmeny=\""
                                " WHERE Tabulka = 'Kralici' AND ID IN (1, 2, 5) ORDER BY ID");
    QCOMPARE(stamps.rowCount(), 3);
    QCOMPARE(stamps.cell(0, 1), "1");
    QCOMPARE(stamps.cell(1, 3), "1");
    QCOMPARE(stamps.cell(2, 0), "5");
    QCOMPARE(stamps.cell(2, 1), "0");
}

void TestMerge::changesOfBothSidesComeTogether()
{
    // Home: a new record, K-1 changed, K-2 removed.
    m_home->addRecord("home-new");
    m_home->database->execute("UPDATE Kralici SET Ks = '10' WHERE Identifikace = 'K-1'");
    m_home->database->execute("DELETE FROM Kralici WHERE Identifikace = 'K-2'");
    // Laptop: a new record under the same ID, K-1 and K-3 changed, K-4 removed, the contact
    // changed, a kind added with a record of a new year.
    m_laptop->addRecord("laptop-new");
    m_laptop->database->execute("UPDATE Kralici SET Ks = '11' WHERE Identifikace = 'K-1'");
    m_laptop->database->execute("UPDATE Kralici SET Ks = '30' WHERE Identifikace = 'K-3'");
    m_laptop->database->execute("DELETE FROM Kralici WHERE Identifikace = 'K-4'");
    m_laptop->database->execute("UPDATE Adresar SET Adresa = 'Lhota 2'");
    m_laptop->ledger->addKind("Kozy");
    m_laptop->ledger->saveRecord({"Kozy", RecordScope::Sales, "2027"},
                                 {"1.2.2027", "2", "900", "", "Micka", ""}, std::nullopt);

    MergePlan plan = m_home->ledger->planMerge(conflictCopy());
    QCOMPARE(plan.kindsAdded, QStringList{"Kozy"});
    QCOMPARE(plan.conflicts.size(), size_t(1));
    const MergeConflict& conflict = plan.conflicts.front();
    QCOMPARE(conflict.table, "Kralici");
    QCOMPARE(std::get<QString>(conflict.here.values[2]), "10");
    QCOMPARE(std::get<QString>(conflict.copy.values[2]), "11");
    plan.conflicts.front().takeCopy = true;

    const MergeCounts counts = m_home->ledger->merge(plan, "Vráceno sloučení");
    QCOMPARE(counts.added, 2);
    QCOMPARE(counts.changed, 3);
    QCOMPARE(counts.removed, 1);
    QCOMPARE(m_home->dump("Kralici"), "1:11:K-1 3:30:K-3 5:1:home-new 6:1:laptop-new");
    QCOMPARE(m_home->table("SELECT Adresa FROM Adresar"), "Lhota 2");
    QCOMPARE(m_home->dump("Kozy"), "1:2:Micka");
    QCOMPARE(m_home->settings->kinds(), (QStringList{"Kralici", "Kozy"}));
    QVERIFY(m_home->settings->years().contains("2027"));
}

void TestMerge::theMergeGoesWithOneUndo()
{
    m_home->database->execute("UPDATE Kralici SET Ks = '10' WHERE ID = 1");
    const QString before = m_home->dump("Kralici");
    const QStringList kindsBefore = m_home->settings->kinds();
    m_laptop->database->execute("UPDATE Kralici SET Ks = '30' WHERE ID = 3");
    m_laptop->database->execute("DELETE FROM Kralici WHERE ID = 4");
    m_laptop->addRecord("laptop-new");
    m_laptop->ledger->addKind("Kozy");

    m_home->ledger->merge(m_home->ledger->planMerge(conflictCopy()), "Vráceno sloučení");
    QCOMPARE(m_home->dump("Kralici"), "1:10:K-1 2:1:K-2 3:30:K-3 5:1:laptop-new");
    const std::optional<Undone> undone = m_home->ledger->undo();
    QVERIFY(undone);
    QCOMPARE(undone->broughtBack, "Vráceno sloučení");
    QCOMPARE(m_home->dump("Kralici"), before);
    QCOMPARE(m_home->settings->kinds(), kindsBefore);
    QCOMPARE(m_home->table("SELECT count(*) FROM sqlite_master WHERE name = 'Kozy'"), "0");
}

void TestMerge::aCopyMergedOnceBringsNothing()
{
    m_laptop->addRecord("laptop-new");
    m_laptop->database->execute("DELETE FROM Kralici WHERE ID = 4");
    const QString copy = conflictCopy();
    m_home->ledger->merge(m_home->ledger->planMerge(copy), "Vráceno sloučení");
    // The same copy again (the sync tool put it back), and an older state of the laptop's.
    QVERIFY(m_home->ledger->planMerge(copy).bringsNothing());
    m_home->addRecord("home-later");
    QVERIFY(m_home->ledger->planMerge(copy).bringsNothing());
}

void TestMerge::aChangeOnOneSideOutlivesARemovalOnTheOther()
{
    m_home->database->execute("UPDATE Kralici SET Ks = '5' WHERE ID = 1");
    m_home->database->execute("DELETE FROM Kralici WHERE ID = 2");
    m_laptop->database->execute("DELETE FROM Kralici WHERE ID = 1");
    m_laptop->database->execute("UPDATE Kralici SET Ks = '6' WHERE ID = 2");
    const MergePlan plan = m_home->ledger->planMerge(conflictCopy());
    QVERIFY(plan.conflicts.empty());
    m_home->ledger->merge(plan, "Vráceno sloučení");
    // Nothing changed is lost: K-1 as home changed it, K-2 as the laptop changed it.
    QCOMPARE(m_home->dump("Kralici"), "1:5:K-1 2:6:K-2 3:1:K-3 4:1:K-4");
}

void TestMerge::laterChangesOfOneComputerHold()
{
    // The laptop changed K-1 twice; home holds the first change, synced before the second.
    m_laptop->database->execute("UPDATE Kralici SET Ks = '2' WHERE ID = 1");
    m_home->database.reset();
    QVERIFY(QFile::remove(m_home->folder.file("data.mdb")));
    m_laptop->database.reset();
    QVERIFY(QFile::copy(m_laptop->folder.file("data.mdb"), m_home->folder.file("data.mdb")));
    m_home->open("home");
    m_laptop->open("laptop");
    m_home->addRecord("home-new");
    m_laptop->database->execute("UPDATE Kralici SET Ks = '3' WHERE ID = 1");
    const MergePlan plan = m_home->ledger->planMerge(conflictCopy());
    QVERIFY(plan.conflicts.empty());
    m_home->ledger->merge(plan, "Vráceno sloučení");
    QCOMPARE(m_home->dump("Kralici"), "1:3:K-1 2:1:K-2 3:1:K-3 4:1:K-4 5:1:home-new");
}

void TestMerge::copiesThatCannotBeMerged_data()
{
    QTest::addColumn<QString>("copy");
    QTest::addColumn<int>("kind");
    QTest::newRow("cut short by the sync") << "cut" << int(Failure::Kind::MergeCopyDamaged);
    QTest::newRow("not a database") << "text" << int(Failure::Kind::MergeCopyDamaged);
    QTest::newRow("another ledger") << "another" << int(Failure::Kind::MergeCopyOfAnotherLedger);
    QTest::newRow("a database of another program")
        << "foreign" << int(Failure::Kind::MergeCopyNotALedger);
    QTest::newRow("a ledger without stamps")
        << "unstamped" << int(Failure::Kind::MergeCopyWithoutStamps);
}

void TestMerge::copiesThatCannotBeMerged()
{
    QFETCH(QString, copy);
    QFETCH(int, kind);
    const QString path = m_home->folder.file("data (conflicted copy 2026-12-18 101010).mdb");
    const auto write = [&](const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    if (copy == "cut") {
        for (int i = 0; i < 300; ++i)
            m_laptop->addRecord(QString("L-%1").arg(i));
        QFile whole(conflictCopy());
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        write(bytes.left(bytes.size() / 2));
    } else if (copy == "text") {
        write("Syncthing: nothing here yet\n");
    } else if (copy == "another") {
        Computer another("another");
        another.database.reset();
        QVERIFY(QFile::copy(another.folder.file("data.mdb"), path));
    } else {
        Database foreign(path);
        foreign.execute(copy == "foreign" ? "CREATE TABLE Zbozi (ID INTEGER PRIMARY KEY)"
                                          : "CREATE TABLE Material (ID INTEGER PRIMARY KEY)");
        if (copy == "unstamped")
            foreign.execute("CREATE TABLE Adresar (ID INTEGER PRIMARY KEY)");
    }
    const QString before = m_home->dump("Kralici");
    try {
        m_home->ledger->planMerge(path);
        QFAIL("The copy was taken for a ledger to merge");
    } catch (const Failure& failure) {
        QCOMPARE(int(failure.kind()), kind);
    }
    QCOMPARE(m_home->dump("Kralici"), before);
    QVERIFY(QFile::exists(path));
}

QTEST_GUILESS_MAIN(TestMerge)
#include "tst_merge.moc"
