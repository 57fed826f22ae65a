/*
 * Exercises Ledger against a real database and settings file in a folder made anew for each test.
 * init() builds folder, database, settings and ledger in that order, and cleanup() takes them down
 * in reverse. The tests act through m_ledger, then check the outcome with plain SQL on m_database,
 * so a wrong answer from the ledger cannot hide a wrong row. m_scope and m_record are the shared
 * input; kind Kralici exists before each test starts.
 */
#include "ProgramFolder.h"
#include "core/AppError.h"
#include "core/Settings.h"
#include "ledger/Ledger.h"
#include "ledger/LedgerFile.h"

#include <QDir>
#include <QFile>
#include <QTest>

// The ledger as the windows change it: a save files its year and answers the row's ID, an edit
// or a removal acts on a row only as it was loaded, and a removal comes back by undo.
class TestLedger : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savingARecordFilesItsYearFirst();
    void savesAnswerTheRowsId();
    void rowsAreFoundOnlyAsLoaded_data();
    void rowsAreFoundOnlyAsLoaded();
    void aRemovedRowComesBackWithItsId();

private:
    // The listed year, 2006, differs from the year of m_record's date, 2007, so a save that took
    // its year from the scope would show.
    const RecordScope m_scope{QStringLiteral("Kralici"), RecordScope::Purchases,
                              QStringLiteral("2006")};
    const RecordFields m_record{QStringLiteral("5.3.2007"), QStringLiteral("2"),
                                QStringLiteral("150"),      QStringLiteral("300"),
                                QStringLiteral("K-12"),     QStringLiteral("")};
    // Optional so that one test object can replace them between tests. Keep this order: the ledger
    // is built from the database and settings, and those from paths in the folder.
    std::optional<ProgramFolder> m_folder;
    std::optional<LedgerFile> m_database;
    std::optional<Settings> m_settings;
    std::optional<Ledger> m_ledger;
};

// Qt Test runs this before each test function and before each data row, so rows never see one
// another's changes.
void TestLedger::init()
{
    m_folder.emplace();
    m_database.emplace(m_folder->file(QStringLiteral("data.mdb")));
    m_settings.emplace(m_folder->iniPath());
    m_ledger.emplace(*m_database, *m_settings);
    m_ledger->addKind(QStringLiteral("Kralici"));
}

void TestLedger::cleanup()
{
    m_ledger.reset();
    m_settings.reset();
    m_database.reset();
    m_folder.reset();
}

void TestLedger::savingARecordFilesItsYearFirst()
{
    // The record is filed under the year of its date, not the year listed.
    m_ledger->saveRecord(m_scope, m_record, std::nullopt);
    QCOMPARE(m_settings->years(), QStringList{"2007"});
    QCOMPARE(m_database->query("SELECT Rok, Sekce FROM Kralici").cell(0, 0), "2007");

    // A year that cannot be listed stops the save before the row is written.
    QVERIFY(QFile::remove(m_folder->iniPath()));
    // A directory now stands where the ini file belongs, so the settings cannot be written there.
    QVERIFY(QDir().mkdir(m_folder->iniPath()));
    RecordFields later = m_record;
    later.date = "1.1.2008";
    QVERIFY_THROWS_EXCEPTION(SettingsError, m_ledger->saveRecord(m_scope, later, std::nullopt));
    // Still 1, the row of the first save: the failed one left nothing behind.
    QCOMPARE(m_database->query("SELECT count(*) FROM Kralici").cell(0, 0), "1");
}

void TestLedger::savesAnswerTheRowsId()
{
    const qint64 first = m_ledger->saveRecord(m_scope, m_record, std::nullopt);
    const qint64 second = m_ledger->saveRecord(m_scope, m_record, std::nullopt);
    // Equal fields are no duplicate to the ledger: without a loaded row each save adds a new row.
    QVERIFY(second > first);
    const qint64 expense = m_ledger->addExpense("2006", {"seno", "120", ""});
    const qint64 contact =
        m_ledger->saveContact({"Novák", "Jan", "---", "---", "---", "---"}, std::nullopt);
    // Comparing the whole vector also proves that the table holds exactly one row.
    QCOMPARE(m_database->integers("SELECT ID FROM Material"), std::vector<qint64>{expense});
    QCOMPARE(m_database->integers("SELECT ID FROM Adresar"), std::vector<qint64>{contact});

    // An edit answers the ID of the row it changed, which keeps it.
    const LoadedRow loaded{contact, {"Novák", "Jan", "---", "---", "---", "---"}};
    QCOMPARE(m_ledger->saveContact({"Nováková", "Jana", "---", "---", "---", "---"}, loaded),
             contact);
    QCOMPARE(m_database->query("SELECT Prijmeni FROM Adresar").cell(0, 0), "Nováková");
}

void TestLedger::rowsAreFoundOnlyAsLoaded_data()
{
    QTest::addColumn<QString>("meanwhile");
    QTest::addColumn<bool>("removing");
    QTest::addColumn<int>("failed");
    // The change touches only Poznamka, which the edit below leaves as it was, so a conflict
    // counts even in a field the user did not alter.
    const QString change = "UPDATE Kralici SET Poznamka = 'jiný program'";
    const QString removal = "DELETE FROM Kralici";
    QTest::newRow("edit of a row changed meanwhile")
        << change << false << int(Failure::Kind::RowChangedMeanwhile);
    QTest::newRow("edit of a row removed meanwhile")
        << removal << false << int(Failure::Kind::EditedRowGone);
    QTest::newRow("removal of a row changed meanwhile")
        << change << true << int(Failure::Kind::RowChangedMeanwhile);
    QTest::newRow("removal of a row removed meanwhile")
        << removal << true << int(Failure::Kind::RemovedRowGone);
}

void TestLedger::rowsAreFoundOnlyAsLoaded()
{
    QFETCH(QString, meanwhile);
    QFETCH(bool, removing);
    QFETCH(int, failed);
    const qint64 id = m_ledger->saveRecord(m_scope, m_record, std::nullopt);
    const LoadedRow loaded{id, {"5.3.2007", "2", "150", "300", "K-12", ""}};
    m_database->execute(meanwhile);
    // Sums up the table in one text: "1:2jiný program" after the change, "0:" after the removal.
    // Without ifnull the empty table would give NULL, as group_concat has no rows to join. An edit
    // wrongly written would turn the 2 into 3.
    const QString table = "SELECT count(*) || ':' || ifnull(group_concat(Ks || Poznamka), '')"
                          " FROM Kralici";
    const QString before = m_database->query(table).cell(0, 0);
    try {
        if (removing)
            m_ledger->removeRow(Ledger::Area::Records, m_scope.table, loaded, "Obnoven záznam");
        else
            m_ledger->saveRecord(m_scope, {"5.3.2007", "3", "150", "450", "K-12", ""}, loaded);
        // Reached only when nothing was thrown; it fails the test and returns.
        QFAIL("The row was written as it was not loaded");
    } catch (const Failure& failure) {
        QCOMPARE(int(failure.kind()), failed);
    }
    QCOMPARE(m_database->query(table).cell(0, 0), before);
    // A refused removal must not leave an entry that undo would later bring back.
    QCOMPARE(m_ledger->removalsKept(), 0);
}

void TestLedger::aRemovedRowComesBackWithItsId()
{
    m_ledger->saveRecord(m_scope, m_record, std::nullopt);
    const qint64 expense = m_ledger->addExpense("2006", {"seno", "120", "balíky"});
    // The table name is empty here, while a removal in Area::Records names its kind's table.
    m_ledger->removeRow(Ledger::Area::Material, {}, {expense, {"seno", "120", "balíky"}},
                        "Obnoven výdaj za materiál: seno");
    QCOMPARE(m_database->query("SELECT count(*) FROM Material").cell(0, 0), "0");
    QCOMPARE(m_ledger->removalsKept(), 1);
    const std::optional<Undone> undone = m_ledger->undo();
    QVERIFY(undone && !undone->isKind());
    QCOMPARE(undone->broughtBack, "Obnoven výdaj za materiál: seno");
    // No new ID is reported because the row got its old one back, as the next check confirms.
    QCOMPARE(undone->newId, std::nullopt);
    QCOMPARE(m_database->integers("SELECT ID FROM Material"), std::vector<qint64>{expense});
    // The one kept removal is used up, so a second undo has nothing to answer.
    QVERIFY(!m_ledger->undo());
}

QTEST_GUILESS_MAIN(TestLedger)
#include "tst_ledger.moc"
