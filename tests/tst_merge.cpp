/*
 * Checks how two copies of one ledger file are merged, from planning the merge to undoing it, both
 * directly and through the main window. The record tests share the two computers built by init():
 * each changes rows in its own database, conflictCopy() lays the laptop's file beside home's,
 * planMerge() compares the two and merge() writes the plan. Each computer's name has to be set
 * before it changes anything, because the stamps tell the sides apart by it. The window tests
 * build a program fixture of their own and leave the changed copy in its folder before the window
 * starts. The note tests read a lock file at a given time.
 */
#include "AppFixture.h"
#include "ModalHelper.h"
#include "ProgramFolder.h"
#include "app/ComputerCheck.h"
#include "app/MainWindow.h"
#include "core/AppError.h"
#include "core/Cancelled.h"
#include "core/Settings.h"
#include "ledger/ChangeStamps.h"
#include "ledger/Ledger.h"
#include "ledger/LedgerFile.h"

#include "merge/MergeChoicesDialog.h"
#include "safety/ComputerLock.h"
#include "safety/ConflictCopies.h"
#include "widgets/DataGrid.h"
#include "widgets/ObjectNames.h"
#include "widgets/PictureButton.h"
#include "widgets/StatusPanels.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// Two copies of one ledger that went apart, as a sync tool leaves them on two computers, merged
// record by record from their change stamps; one undo takes the merge back.
class TestMerge : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after each test function, and again for each data
    // row, so no test sees the changes of another. A slot ending in _data supplies the rows for
    // the test of the same name.
    void init();
    void cleanup();

    void theShellsChangesAreStamped();
    void changesOfBothSidesComeTogether();
    void theMergeGoesWithOneUndo();
    void aCopyMergedOnceBringsNothing();
    void aMergeCancelledHalfWayLeavesTheLedgerAsItWas();
    void aChangeOnOneSideOutlivesARemovalOnTheOther();
    void laterChangesOfOneComputerHold();
    void copiesThatCannotBeMerged_data();
    void copiesThatCannotBeMerged();

    void eachSyncToolsCopyIsRecognised_data();
    void eachSyncToolsCopyIsRecognised();
    void theNoteTellsWhoUsesTheLedger_data();
    void theNoteTellsWhoUsesTheLedger();
    void theNoteIsThisComputersWhileItRuns();
    void anotherComputerIsToldWithItsNameAndTime();

    void theWindowMergesACopyAndUndoTakesItBack();
    void theWindowShowsChangesOfBothSidesForAChoice();
    void aLedgerOnlyReadRefusesEveryChange();

private:
    // One computer's program folder with its ledger open.
    struct Computer {
        explicit Computer(const QString& name);
        Computer(const QString& name, const Computer& syncedFrom);
        void open(const QString& name);
        qint64 addRecord(const QString& identification, const QString& pieces = "1");
        // Gives the first cell of the first row, so it suits queries for a single value such as
        // count(*).
        QString table(const QString& sql) { return database->query(sql).cell(0, 0); }
        QString dump(const QString& table);

        // The order matters: the ledger is built on the database and the settings, and members are
        // destroyed in reverse, so it goes before them and the folder goes last. The optionals let
        // a test close the database file with reset() and open it again while the folder stays.
        ProgramFolder folder;
        std::optional<LedgerFile> database;
        std::optional<Settings> settings;
        std::optional<Ledger> ledger;
    };
    // The laptop's ledger beside the home ledger, named as Syncthing names a conflict copy.
    QString conflictCopy();

    // Both are made anew by init(). The laptop is built from home's files, so home has to exist
    // first.
    std::optional<Computer> m_home;
    std::optional<Computer> m_laptop;
};

TestMerge::Computer::Computer(const QString& name)
{
    open(name);
}

// Starts from the other computer's ledger and settings, so both hold the same records under the
// same IDs. The other database has to be closed by then. A copy that fails is recorded as a test
// failure and leaves the constructor before open().
TestMerge::Computer::Computer(const QString& name, const Computer& syncedFrom)
{
    for (const char* file : {"data.mdb", "data.ini"})
        QVERIFY(QFile::copy(syncedFrom.folder.file(file), folder.file(file)));
    open(name);
}

// Used for the first opening and for each reopening: emplace() replaces whatever the optionals
// still hold. The ledger comes last because it takes the other two. The name has to be given again
// at each opening, as all the callers do.
void TestMerge::Computer::open(const QString& name)
{
    database.emplace(folder.file("data.mdb"));
    settings.emplace(folder.iniPath());
    ledger.emplace(*database, *settings);
    // Each test computer stamps its changes under a name of its own.
    database->execute("SELECT 1");
    ChangeStamps::setComputer(*database, name);
}

// Saves a purchase of the kind Kralici through the ledger, with the price fixed at 100, and
// returns its ID. The nullopt at the end stands where an existing record would be named, so each
// call adds a row: the four calls in init() give IDs 1 to 4.
qint64 TestMerge::Computer::addRecord(const QString& identification, const QString& pieces)
{
    return ledger->saveRecord({"Kralici", RecordScope::Purchases, "2026"},
                              {"5.3.2026", pieces, "100", "", identification, ""}, std::nullopt);
}

// Writes each row as ID:Ks:Identifikace and joins the rows with spaces, so a whole table is
// compared as one string. After init() the table Kralici reads "1:1:K-1 2:1:K-2 3:1:K-3 4:1:K-4".
// Sorting by ID keeps the string the same whatever order the rows were written in; an empty table
// gives an empty string.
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
    // The file is copied while no connection to it is open. The ledger built on this database must
    // not be used until open() has replaced it below.
    m_home->database.reset();
    m_laptop.emplace("laptop", *m_home);
    m_home->open("home");
}

void TestMerge::cleanup()
{
    m_laptop.reset();
    m_home.reset();
}

// Copies the laptop's present state, so it is called after the laptop's changes. It returns the
// path for planMerge(), or an empty string when the file could not be copied.
QString TestMerge::conflictCopy()
{
    const QString copy = m_home->folder.file("data.sync-conflict-20261218-101010-ABCDEFG.mdb");
    // The laptop's database is closed so that all it wrote is in the one file being copied.
    m_laptop->database.reset();
    // QFile::copy() does not overwrite, so a copy left by an earlier call has to go first.
    QFile::remove(copy);
    if (!QFile::copy(m_laptop->folder.file("data.mdb"), copy))
        return {};
    // Opened again under the same name, so a test can go on changing the laptop after taking the
    // copy.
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
    // Also false when the sqlite3 program could not be started, so this test needs it on the path.
    // An error in the SQL shows on the error output, which has to stay empty.
    QVERIFY(shell.waitForFinished());
    QCOMPARE(shell.readAllStandardError(), QByteArray());
    m_home->open("home");
    // IDs 1 to 4 come from init(), so the row inserted by the shell is 5. The comparison Vznik <
    // Zmena gives 1 for a row changed after it was made and 0 for one that is only new.
    const TextTable stamps =
        m_home->database->query("SELECT ID, Vznik < Zmena, Zmenil, Odstraneno FROM \"=zmeny=\""
                                " WHERE Tabulka = 'Kralici' AND ID IN (1, 2, 5) ORDER BY ID");
    // The removed row 2 still has its stamp, with Odstraneno set to 1; without it a merge could
    // not tell a removed record from one the other side never had.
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

    // K-1 was changed on both sides to different values, so it is the single conflict. K-3, K-4
    // and the contact were touched by the laptop alone and K-2 by home alone, so they need no
    // choice.
    MergePlan plan = m_home->ledger->planMerge(conflictCopy());
    QCOMPARE(plan.kindsAdded, QStringList{"Kozy"});
    QCOMPARE(plan.conflicts.size(), size_t(1));
    const MergeConflict& conflict = plan.conflicts.front();
    QCOMPARE(conflict.table, "Kralici");
    // Index 2 of the values is Ks here: 10 as home has it and 11 as the copy has it.
    QCOMPARE(std::get<QString>(conflict.here.values[2]), "10");
    QCOMPARE(std::get<QString>(conflict.copy.values[2]), "11");
    // Chooses the copy's side of the conflict. The choice is made in the plan before merge() gets
    // it, which is why the plan is not const here.
    plan.conflicts.front().takeCopy = true;

    const MergeCounts counts = m_home->ledger->merge(plan, "Vráceno sloučení");
    // Added are laptop-new and the Kozy record; changed are K-1, K-3 and the contact; removed is
    // K-4. Home's own changes are not counted.
    QCOMPARE(counts.added, 2);
    QCOMPARE(counts.changed, 3);
    QCOMPARE(counts.removed, 1);
    // Both new records had ID 5. Home's keeps it and the laptop's gets the next free one, 6. K-2
    // stays removed although the copy still holds it.
    QCOMPARE(m_home->dump("Kralici"), "1:11:K-1 3:30:K-3 5:1:home-new 6:1:laptop-new");
    QCOMPARE(m_home->table("SELECT Adresa FROM Adresar"), "Lhota 2");
    QCOMPARE(m_home->dump("Kozy"), "1:2:Micka");
    QCOMPARE(m_home->settings->kinds(), (QStringList{"Kralici", "Kozy"}));
    QVERIFY(m_home->settings->years().contains("2027"));
}

void TestMerge::theMergeGoesWithOneUndo()
{
    m_home->database->execute("UPDATE Kralici SET Ks = '10' WHERE ID = 1");
    // Taken after home's own change and before the merge, so the undo has to stop at 10 for K-1
    // and not go back to the 1 it had at first.
    const QString before = m_home->dump("Kralici");
    const QStringList kindsBefore = m_home->settings->kinds();
    m_laptop->database->execute("UPDATE Kralici SET Ks = '30' WHERE ID = 3");
    m_laptop->database->execute("DELETE FROM Kralici WHERE ID = 4");
    m_laptop->addRecord("laptop-new");
    m_laptop->ledger->addKind("Kozy");

    m_home->ledger->merge(m_home->ledger->planMerge(conflictCopy()), "Vráceno sloučení");
    // Home added nothing this time, so laptop-new keeps its ID 5.
    QCOMPARE(m_home->dump("Kralici"), "1:10:K-1 2:1:K-2 3:30:K-3 5:1:laptop-new");
    // One call has to take back the changed, the removed and the added record together with the
    // new kind. The text given to merge() comes back in broughtBack, to be told to the user.
    const std::optional<Undone> undone = m_home->ledger->undo();
    QVERIFY(undone);
    QCOMPARE(undone->broughtBack, "Vráceno sloučení");
    QCOMPARE(m_home->dump("Kralici"), before);
    QCOMPARE(m_home->settings->kinds(), kindsBefore);
    // The kind has a table of its own, so besides leaving the settings it has to be gone from the
    // database's schema.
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
    // A record made at home after the merge is missing in the copy. That must not count as a
    // removal, nor make the copy look new again.
    m_home->addRecord("home-later");
    QVERIFY(m_home->ledger->planMerge(copy).bringsNothing());
}

void TestMerge::aMergeCancelledHalfWayLeavesTheLedgerAsItWas()
{
    m_laptop->addRecord("laptop-new");
    m_laptop->ledger->addKind("Kozy");
    m_laptop->database->execute("DELETE FROM Kralici WHERE ID = 4");
    const MergePlan plan = m_home->ledger->planMerge(conflictCopy());
    // One step adds laptop-new and one removes K-4. The new kind has no records and is no step of
    // its own, so the callback below can reach its second call.
    QCOMPARE(plan.steps.size(), size_t(2));
    const QString before = m_home->dump("Kralici");
    const QStringList kindsBefore = m_home->settings->kinds();
    int written = 0;
    // The callback lets the first call pass and throws at the second, so the merge breaks off with
    // work already begun. The exception has to come through merge() to the caller after everything
    // is taken back.
    QVERIFY_THROWS_EXCEPTION(Cancelled, m_home->ledger->merge(plan, "Vráceno sloučení", [&] {
        if (++written == 2)
            throw Cancelled();
    }));
    QCOMPARE(m_home->dump("Kralici"), before);
    QCOMPARE(m_home->settings->kinds(), kindsBefore);
    QCOMPARE(m_home->table("SELECT count(*) FROM sqlite_master WHERE name = 'Kozy'"), "0");
    // Nothing may stay behind for undo either, or a later undo would bring back a merge that never
    // happened.
    QCOMPARE(m_home->ledger->removalsKept(), 0);
}

void TestMerge::aChangeOnOneSideOutlivesARemovalOnTheOther()
{
    // Two crossed cases: K-1 is changed at home and removed on the laptop, K-2 the other way
    // round. Neither side may win just for being home or the copy.
    m_home->database->execute("UPDATE Kralici SET Ks = '5' WHERE ID = 1");
    m_home->database->execute("DELETE FROM Kralici WHERE ID = 2");
    m_laptop->database->execute("DELETE FROM Kralici WHERE ID = 1");
    m_laptop->database->execute("UPDATE Kralici SET Ks = '6' WHERE ID = 2");
    const MergePlan plan = m_home->ledger->planMerge(conflictCopy());
    // A change against a removal is settled without asking, so the user gets no choice to make.
    QVERIFY(plan.conflicts.empty());
    m_home->ledger->merge(plan, "Vráceno sloučení");
    // Nothing changed is lost: K-1 as home changed it, K-2 as the laptop changed it.
    QCOMPARE(m_home->dump("Kralici"), "1:5:K-1 2:6:K-2 3:1:K-3 4:1:K-4");
}

void TestMerge::laterChangesOfOneComputerHold()
{
    // The laptop changed K-1 twice; home holds the first change, synced before the second.
    m_laptop->database->execute("UPDATE Kralici SET Ks = '2' WHERE ID = 1");
    // Stands for a sync that replaced home's file with the laptop's. Both databases are closed
    // around it, and the old file is removed first because QFile::copy() does not overwrite.
    m_home->database.reset();
    QVERIFY(QFile::remove(m_home->folder.file("data.mdb")));
    m_laptop->database.reset();
    QVERIFY(QFile::copy(m_laptop->folder.file("data.mdb"), m_home->folder.file("data.mdb")));
    m_home->open("home");
    m_laptop->open("laptop");
    m_home->addRecord("home-new");
    m_laptop->database->execute("UPDATE Kralici SET Ks = '3' WHERE ID = 1");
    const MergePlan plan = m_home->ledger->planMerge(conflictCopy());
    // K-1 is 2 at home and 3 in the copy, but home's 2 is itself the laptop's change. The later
    // stamp of the same computer simply follows it, so there is nothing to choose.
    QVERIFY(plan.conflicts.empty());
    m_home->ledger->merge(plan, "Vráceno sloučení");
    QCOMPARE(m_home->dump("Kralici"), "1:3:K-1 2:1:K-2 3:1:K-3 4:1:K-4 5:1:home-new");
}

void TestMerge::copiesThatCannotBeMerged_data()
{
    QTest::addColumn<QString>("copy");
    // The kind of failure travels as an int, since the enumeration would need registering as a
    // metatype to be a data column.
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
    // The file is a local of the lambda, so it is flushed and closed before planMerge() reads it.
    // A QVERIFY in here leaves the lambda, not the test.
    const auto write = [&](const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    if (copy == "cut") {
        // Enough records for the file to grow well past its first pages. The half that is kept
        // then starts like a proper database and lacks its later pages.
        for (int i = 0; i < 300; ++i)
            m_laptop->addRecord(QString("L-%1").arg(i));
        QFile whole(conflictCopy());
        QVERIFY(whole.open(QIODevice::ReadOnly));
        const QByteArray bytes = whole.readAll();
        write(bytes.left(bytes.size() / 2));
    } else if (copy == "text") {
        write("Syncthing: nothing here yet\n");
    } else if (copy == "another") {
        // Made from nothing instead of from home's files, so it is a sound ledger that shares no
        // origin with home's.
        Computer another("another");
        another.database.reset();
        QVERIFY(QFile::copy(another.folder.file("data.mdb"), path));
    } else {
        // The two databases differ in their tables: Zbozi alone is no ledger at all, while
        // Material with Adresar looks like a ledger but has no change stamps. The connection
        // closes at the end of this block, before the file is read.
        Database foreign(path);
        foreign.execute(copy == "foreign" ? "CREATE TABLE Zbozi (ID INTEGER PRIMARY KEY)"
                                          : "CREATE TABLE Material (ID INTEGER PRIMARY KEY)");
        if (copy == "unstamped")
            foreign.execute("CREATE TABLE Adresar (ID INTEGER PRIMARY KEY)");
    }
    const QString before = m_home->dump("Kralici");
    try {
        m_home->ledger->planMerge(path);
        // Reached only when planMerge() did not throw. An exception other than Failure is not
        // caught here and fails the test as well.
        QFAIL("The copy was taken for a ledger to merge");
    } catch (const Failure& failure) {
        QCOMPARE(int(failure.kind()), kind);
    }
    // A refused copy changes nothing: the records are as before, and the file stays where it was
    // for the user to look at.
    QCOMPARE(m_home->dump("Kralici"), before);
    QVERIFY(QFile::exists(path));
}

void TestMerge::eachSyncToolsCopyIsRecognised_data()
{
    QTest::addColumn<QString>("name");
    // The expected kind of file as an int, or -1 for a name that is not a conflict copy.
    QTest::addColumn<int>("of");
    const int ledger = int(ConflictCopies::Copy::Of::Ledger);
    const int settings = int(ConflictCopies::Copy::Of::Settings);
    QTest::newRow("Syncthing") << "data.sync-conflict-20261218-101010-ABCDEFG.mdb" << ledger;
    QTest::newRow("Syncthing, settings")
        << "data.sync-conflict-20261218-101010-Q2W3E4R.ini" << settings;
    QTest::newRow("Nextcloud") << "data (conflicted copy 2026-12-18 101010).mdb" << ledger;
    QTest::newRow("Nextcloud with its user")
        << "data (conflicted copy from Jan 2026-12-18 101010).ini" << settings;
    QTest::newRow("Dropbox") << "data (Počítač's conflicted copy 2026-12-18).mdb" << ledger;
    QTest::newRow("Dropbox, second of the day")
        << "data (Počítač's conflicted copy 2026-12-18 (1)).mdb" << ledger;
    QTest::newRow("a bracket that is no number") << "data (conflicted copy (draft)).mdb" << -1;
    QTest::newRow("the ledger itself") << "data.mdb" << -1;
    QTest::newRow("a converted Jet file") << "data.mdb.jet" << -1;
    QTest::newRow("Syncthing's file being written") << ".syncthing.data.mdb.tmp" << -1;
    QTest::newRow("another file's copy")
        << "zaznamy.sync-conflict-20261218-101010-ABCDEFG.xlsx" << -1;
}

void TestMerge::eachSyncToolsCopyIsRecognised()
{
    QFETCH(QString, name);
    QFETCH(int, of);
    // Starts as Ledger, so the rows for settings prove that the function writes its answer. For a
    // name that is no copy the value is not looked at.
    ConflictCopies::Copy::Of found = ConflictCopies::Copy::Of::Ledger;
    QCOMPARE(ConflictCopies::isConflictCopy(name, &found), of >= 0);
    if (of >= 0)
        QCOMPARE(int(found), of);
}

void TestMerge::theNoteTellsWhoUsesTheLedger_data()
{
    // The notes are judged at 10:00 UTC by a computer called dum:0000. One refreshed at 9:59 is in
    // use and one last refreshed at 9:00 is old, so the limit lies between a minute and an hour.
    // The computer's own note is Ours.
    QTest::addColumn<QByteArray>("note");
    QTest::addColumn<int>("state");
    QTest::newRow("none") << QByteArray() << int(ComputerLock::State::Free);
    QTest::newRow("another computer's, refreshed a minute ago")
        << QByteArray("pocitac=stodola:1234abcd\nnazev=stodola\nuzivatel=jan\n"
                      "od=2026-12-18T08:00:00Z\nobnoveno=2026-12-18T09:59:00Z\n")
        << int(ComputerLock::State::InUse);
    QTest::newRow("another computer's, silent for an hour")
        << QByteArray("pocitac=stodola:1234abcd\nnazev=stodola\nuzivatel=jan\n"
                      "od=2026-12-18T08:00:00Z\nobnoveno=2026-12-18T09:00:00Z\n")
        << int(ComputerLock::State::Old);
    QTest::newRow("this computer's, left by a crash")
        << QByteArray("pocitac=dum:0000\nnazev=dum\nuzivatel=jan\n"
                      "od=2026-12-18T08:00:00Z\nobnoveno=2026-12-18T09:59:00Z\n")
        << int(ComputerLock::State::Ours);
    QTest::newRow("garbage") << QByteArray("\x00\x01PK\x03\x04 nonsense")
                             << int(ComputerLock::State::Unreadable);
    QTest::newRow("cut short by the sync") << QByteArray("pocitac=stodola:1234abcd\nnazev=stod")
                                           << int(ComputerLock::State::Unreadable);
    QTest::newRow("the empty lock file of an earlier version")
        << QByteArray("") << int(ComputerLock::State::Unreadable);
}

void TestMerge::theNoteTellsWhoUsesTheLedger()
{
    QFETCH(QByteArray, note);
    QFETCH(int, state);
    ProgramFolder folder;
    // For Free no file is written at all. An empty file would be a different case, Unreadable.
    if (state != int(ComputerLock::State::Free))
        folder.writeFile("stadovar.lock", note);
    // The time is passed to look() instead of being read from the clock, so the ages of the notes
    // do not depend on when the test runs.
    const ComputerLock lock(folder.path(), "dum:0000");
    const ComputerLock::Found found =
        lock.look(QDateTime(QDate(2026, 12, 18), QTime(10, 0), Qt::UTC));
    QCOMPARE(int(found.state), state);
    if (found.state == ComputerLock::State::InUse)
        QCOMPARE(found.holder.host, "stodola");
}

void TestMerge::theNoteIsThisComputersWhileItRuns()
{
    ProgramFolder folder;
    const QDateTime start(QDate(2026, 12, 18), QTime(10, 0), Qt::UTC);
    ComputerLock here(folder.path(), "dum:0000");
    QVERIFY(here.refresh(start));
    // The second refresh moves the time of refreshing by a minute but has to keep the time since
    // when the ledger is used, as checked below.
    QVERIFY(here.refresh(start.addSecs(60)));
    // The other computer sees it as the sync brings it: who, since when, refreshed when.
    const ComputerLock::Found seen =
        ComputerLock(folder.path(), "stodola:1234").look(start.addSecs(120));
    QCOMPARE(int(seen.state), int(ComputerLock::State::InUse));
    // The host is the part of dum:0000 before the colon.
    QCOMPARE(seen.holder.host, "dum");
    QCOMPARE(seen.holder.since, start);
    QCOMPARE(seen.holder.refreshed, start.addSecs(60));
    // Hidden files are listed too, so a temporary file left over from writing the note would show
    // here.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{"stadovar.lock"});
    // Another computer's note is not this one's to remove.
    ComputerLock(folder.path(), "stodola:1234").release();
    QVERIFY(QFileInfo::exists(here.path()));
    here.release();
    QVERIFY(!QFileInfo::exists(here.path()));
}

void TestMerge::anotherComputerIsToldWithItsNameAndTime()
{
    RecordingDialogs dialogs;
    // These times are local, not UTC as in the notes above, so the text says 8:05 whatever time
    // zone the machine is in.
    ComputerLock::Found found{ComputerLock::State::InUse,
                              {"stodola:1234", "stodola", "jan",
                               QDateTime(QDate(2026, 12, 18), QTime(8, 5)),
                               QDateTime(QDate(2026, 12, 18), QTime(9, 59))}};
    // Queues the first choice for the next question. For a ledger in use that choice is reading
    // only.
    dialogs.chooseNext(0);
    QCOMPARE(askAboutOtherComputer(found, dialogs), ComputerChoice::ReadOnly);
    const QString told = dialogs.take(RecordingDialogs::Kind::Choose).value(0);
    QVERIFY2(told.contains("stodola (uživatel jan), od 18. 12. 2026 8:05"), qPrintable(told));
    // An old note offers taking the ledger over first; closing the box ends the program.
    found.state = ComputerLock::State::Old;
    dialogs.chooseNext(0);
    QCOMPARE(askAboutOtherComputer(found, dialogs), ComputerChoice::Use);
    // No answer is queued for this call, which stands for closing the box without choosing.
    QCOMPARE(askAboutOtherComputer(found, dialogs), ComputerChoice::End);
    QVERIFY(dialogs.take(RecordingDialogs::Kind::Choose).value(0).contains("neozval"));
    // A computer that opened the ledger meanwhile is named with its time as well.
    QVERIFY(anotherComputerMeanwhile(found.holder)
                .contains("používá i počítač stodola (uživatel jan), od 18. 12. 2026 8:05"));
}

namespace {

// A copy of the window's ledger changed on a laptop, left in the folder as Syncthing leaves it.
QString laptopCopy(AppFixture& app, const QStringList& changes)
{
    // The copy is taken from the file as it is now, so records meant to be common to both sides
    // have to be inserted before the call.
    const QString copy = app.folder.file("data.sync-conflict-20261218-101010-ABCDEFG.mdb");
    if (!QFile::copy(app.folder.file("data.mdb"), copy))
        return {};
    Database laptop(copy);
    // Set before the changes run, or they would not be stamped as the laptop's. The connection
    // closes when the function returns, leaving a finished file for the window to find.
    ChangeStamps::setComputer(laptop, "laptop");
    for (const QString& change : changes)
        laptop.execute(change);
    return copy;
}

} // namespace

void TestMerge::theWindowMergesACopyAndUndoTakesItBack()
{
    AppFixture app;
    app.prepare({"Husy"}, {"2006"});
    app.insertRecord("Husy", "5.3.2006", "N", "2", "150", "H-1");
    laptopCopy(app, {"INSERT INTO Husy (Datum, Ks, Cena_Ks, Cena_celkem, Identifikace, Sekce, Rok)"
                     " VALUES ('6.3.2006', '1', '100', '100', 'H-2', 'N', '2006')"});
    // The question comes while the window starts, so its answer has to be queued beforehand.
    app.dialogs.answerNext(true);
    app.start();
    const QString putAway =
        app.folder.file("zalohy/data.sync-conflict-20261218-101010-ABCDEFG.mdb");
    // The merge runs from the event loop after the start, so the test waits for it. The merged
    // copy being moved among the backups is the sign that it is over.
    QTRY_VERIFY(QFileInfo::exists(putAway));
    QCOMPARE(app.dialogs.take(RecordingDialogs::Kind::Confirm),
             QStringList{"Na jiném počítači vznikly změny, které synchronizace uložila zvlášť "
                         "(data.sync-conflict-20261218-101010-ABCDEFG.mdb). Sloučit je?"});
    QCOMPARE(named<StatusPanels>("Status")->panelText(0),
             "Sloučeno: 1 nový, 0 změněných, 0 odstraněných záznamů");
    QCOMPARE(app.database.query("SELECT count(*) FROM Husy").cell(0, 0), "2");
    // The merge leaves one entry to undo, which the Ctrl+Z below uses up.
    QCOMPARE(app.database.query("SELECT count(*) FROM \"=odstranene=\"").cell(0, 0), "1");
    QVERIFY(!QDir(app.folder.file("zalohy"))
                 .entryList({"*"}, QDir::Dirs | QDir::NoDotAndDotDot)
                 .isEmpty());
    // One Ctrl+Z takes the merge back.
    named<DataGrid>(ObjectNames::GridZaz)->setFocus();
    // The key is sent to the grid of records, which was given the focus first. The count then
    // falls from 2 back to 1, as H-2 came with the merge.
    QTest::keyClick(named<DataGrid>(ObjectNames::GridZaz), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(named<StatusPanels>("Status")->panelText(0),
             "Vráceno sloučení kopie data.sync-conflict-20261218-101010-ABCDEFG.mdb");
    QCOMPARE(app.database.query("SELECT count(*) FROM Husy").cell(0, 0), "1");
}

void TestMerge::theWindowShowsChangesOfBothSidesForAChoice()
{
    AppFixture app;
    app.prepare({"Husy"}, {"2006"});
    app.insertRecord("Husy", "5.3.2006", "N", "2", "150", "H-1");
    laptopCopy(app, {"UPDATE Husy SET Ks = '3'"});
    // The record had 2 pieces on both sides; now the copy says 3 and the window's ledger 4, which
    // makes a conflict.
    app.database.execute("UPDATE Husy SET Ks = '4'");
    app.dialogs.answerNext(true);
    QStringList shown;
    // Prepared before the window is shown, because a modal dialog holds up the code that opens it.
    // The values are gathered in shown and compared later, outside the handler.
    whenModalNamed<MergeChoicesDialog>(ObjectNames::FormSlouceni, [&](MergeChoicesDialog& dialog) {
        auto* grid = dialog.findChild<QTableWidget*>(ObjectNames::GridSpory);
        for (int column = 0; column < grid->columnCount(); ++column)
            shown.append(grid->item(0, column)->text());
        // Column 2 holds the copy's value, so ticking it takes 3 in place of 4.
        grid->item(0, 2)->setCheckState(Qt::Checked);
        dialog.findChild<QPushButton*>(ObjectNames::ButSloucit)->click();
    });
    // The choice opens over the window while it starts.
    app.form().show();
    QTRY_COMPARE(app.database.query("SELECT Ks FROM Husy").cell(0, 0), "3");
    QCOMPARE(shown, (QStringList{"HUSY, číslo 1", "Ks: 4", "Ks: 3"}));
    QTRY_COMPARE(named<StatusPanels>("Status")->panelText(0),
                 "Sloučeno: 0 nových, 1 změněný, 0 odstraněných záznamů");
}

void TestMerge::aLedgerOnlyReadRefusesEveryChange()
{
    AppFixture app;
    app.prepare({"Husy"}, {"2006"});
    app.insertRecord("Husy", "5.3.2006", "N", "2", "150", "H-1");
    laptopCopy(app, {"UPDATE Husy SET Ks = '3'"});
    // Said before the start, so that the start itself already leaves out the backup and the
    // question about the copy.
    app.form().openReadOnly("stodola");
    app.start();
    for (const char* command : {ObjectNames::ImgPridat, ObjectNames::ImgSmaz, ObjectNames::ImgUpra,
                                ObjectNames::ImgUpDruh}) {
        auto* picture = named<PictureButton>(command);
        QVERIFY2(!picture->isEnabled(), command);
        QVERIFY(picture->toolTip().contains("jen pro čtení, protože ji používá počítač stodola"));
    }
    // Nothing of the session is written, no copy is offered, and undo says why it does nothing.
    QVERIFY(!QFileInfo::exists(app.folder.file("zalohy")));
    QCOMPARE(app.dialogs.take(RecordingDialogs::Kind::Confirm), QStringList());
    // The rows are changed straight in the database, past the window's disabled commands. The
    // record is put back so that the listing has its one row at the end.
    app.database.execute("DELETE FROM Husy");
    app.insertRecord("Husy", "5.3.2006", "N", "2", "150", "H-1");
    named<DataGrid>(ObjectNames::GridZaz)->setFocus();
    QTest::keyClick(named<DataGrid>(ObjectNames::GridZaz), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(app.dialogs.take(RecordingDialogs::Kind::Error),
             QStringList{"Evidence je otevřena jen pro čtení, protože ji používá počítač stodola. "
                         "Změny v ní nejsou možné."});
    // The listing and the outputs read as ever.
    QCOMPARE(named<DataGrid>(ObjectNames::GridZaz)->model()->rowCount(), 1);
}

// The class with Q_OBJECT is defined in this source, so what moc makes of it has to be included at
// its end.
QTEST_MAIN(TestMerge)
#include "tst_merge.moc"
