/*
 * Runs the ledger's database layer against real SQLite files and compares what comes back as text.
 * Each test makes its own ProgramFolder and works on files inside it, so the tests share only
 * constants and helpers and none needs another to have run. Statements come from Schema,
 * RecordQueries and MaterialQueries, go through a LedgerFile, and return as a TextTable or through
 * a QueryObject. Many tests end a block to close one connection and then open the same path again,
 * since much of the behaviour belongs to opening. Indexes may be made after the opening returns,
 * so a test that expects them finished calls waitForWhatFollows() first.
 */
#include "ProgramFolder.h"
#include "core/AppError.h"
#include "core/DateText.h"
#include "core/Settings.h"
#include "ledger/LedgerFile.h"
#include "ledger/MaterialQueries.h"
#include "ledger/QueryObject.h"
#include "ledger/RecordQueries.h"
#include "ledger/Schema.h"
#include "sqlite/Database.h"
#include "sqlite/SqlIdentifier.h"
#include "sqlite/Transaction.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <cstdio>
#include <sqlite3.h>
#include <thread>

namespace {

// The ledger's own tables, without the change stamps' ("=zmeny=", "=stav=").
const QString kUserTables = QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' "
                                           "AND name NOT GLOB 'sqlite_*' AND name NOT GLOB '=*'"
                                           " ORDER BY name");

// Takes column 0 of every row in the order of the result, so a comparison with a list also checks
// the ORDER BY. A result without rows gives an empty list.
QStringList firstColumn(const TextTable& table)
{
    QStringList texts;
    for (int row = 0; row < table.rowCount(); ++row)
        texts.append(table.cell(row, 0));
    return texts;
}

// The pieces of the rows that the searches run over.
const QStringList kSearchedValues{"1",
                                  "10",
                                  "12",
                                  "21",
                                  QStringLiteral("Čermák"),
                                  QStringLiteral("čáp"),
                                  "Holub",
                                  "",
                                  "5.1.2006",
                                  "15.1.2006",
                                  "a%b",
                                  "a_b",
                                  QStringLiteral("😀"),
                                  QStringLiteral("😀🐐"),
                                  QStringLiteral("😀č")};

// A way of writing a date: the width of its day and month, and blanks around it.
struct DateForm {
    // The least number of digits, filled with zeros from the left: with 2, day 5 becomes "05"
    // while 12 stays "12"; with 1 nothing is filled.
    int width;
    const char* before;
    const char* after;
};
// For 5 March 2006 the three forms give "5.3.2006", "05.03.2006" and "5.3.2006" with a blank
// before it and a tab after it.
constexpr DateForm kDateForms[] = {{1, "", ""}, {2, "", ""}, {1, " ", "\t"}};

// Adds one record through the program's own INSERT. The section is always "N" and the year "2006",
// the two values that the listings here are asked for; a record with others would not be found by
// them. The pieces are bound to two columns, so a limit or conversion in either of them shows.
void insertRecord(Database& db, const QString& table, const QString& date, const QString& pieces,
                  const QString& note = {})
{
    db.execute(RecordQueries::insert(table), {date, pieces, "1", pieces, "", note, "N", "2006"});
}

} // namespace

// data.mdb: its delivered schema, kind tables named by any text, bound values, the engine's
// functions and collation, and the query objects that hold results.
class TestDatabase : public QObject {
    Q_OBJECT

private slots:
    void missingFileGetsTheDeliveredTables();
    // Qt Test calls the slot ending in _data first and then runs the slot of the same name once
    // for each row it made. QFETCH finds a column by its name and type, so both must stay the same
    // in the two slots.
    void transactionKeepsAllOrNothing_data();
    void transactionKeepsAllOrNothing();
    void changeMarkTellsEveryWrite_data();
    void changeMarkTellsEveryWrite();
    void openingAheadPreparesTheMissingIndexes();
    void kindsAfterTheFirstAreIndexedWhileTheFileIsUsed();
    void stoppedPreparationLeavesTheRestToTheNextOpening();
    void existingTablesAreLeftAlone();
    void foreignDatabaseIsRefusedUntouched();
    void fileReplacedByARenameIsOpenedAnew();
    void engineFailuresAboutTheFileAreCzech_data();
    void engineFailuresAboutTheFileAreCzech();
    void unusableFileFailsWithTheEngineMessage_data();
    void unusableFileFailsWithTheEngineMessage();
    void kindTableIsNamedWithoutRegardToCaseOfAtoZ_data();
    void kindTableIsNamedWithoutRegardToCaseOfAtoZ();
    void namesAreComparedAsSqliteComparesThem_data();
    void namesAreComparedAsSqliteComparesThem();
    void adversarialKindNameIsAnOrdinaryTable();
    void tableNamedLikeAnExistingOneFails_data();
    void tableNamedLikeAnExistingOneFails();
    void valuesAreStoredAsTyped();
    void columnLengthsAreChecked_data();
    void columnLengthsAreChecked();
    void idsIncreaseAndAreNotReused();
    void likeMatchesTheBeginning_data();
    void likeMatchesTheBeginning();
    void likeCountsBrokenTextAsCharacters_data();
    void likeCountsBrokenTextAsCharacters();
    void recordsAreListedByDate();
    void dateKeyOfTheIndexIsTheDayOfTheDateRule_data();
    void dateKeyOfTheIndexIsTheDayOfTheDateRule();
    void dateKeyAgreesOnEveryDayAndMonthWritten();
    void listingsUseTheIndexes();
    void indexOfAnEarlierWordingIsMadeAnewOnce_data();
    void indexOfAnEarlierWordingIsMadeAnewOnce();
    void indexNameHeldByATableLeavesTheOtherKindsTheirs();
    void contactsSortInCzechOrder();
    void secondProcessIsWaitedFor();
    void copyGivesUpOnAWriterAfterFiveSeconds();
    void queryObjectKeepsTheCountOfItsOpening();
    void refusedStatementLeavesTheQueryObjectClosed();
    void closingShowsNoRowsWithoutDataChange();
    void titlesOutliveResults();
};

// Constructing the LedgerFile does not yet touch the disk in a way that can fail; the first query
// opens the file, and with no file there it makes one with the two delivered tables, both of them
// empty of the user's kinds.
void TestDatabase::missingFileGetsTheDeliveredTables()
{
    // Declared before the connection in every test: locals are destroyed in reverse order, so the
    // connection goes before the folder that holds its file.
    ProgramFolder folder;
    const QString path = folder.file("data.mdb");
    QVERIFY(!QFile::exists(path));
    LedgerFile db(path);
    QCOMPARE(firstColumn(db.query(kUserTables)), (QStringList{"Adresar", "Material"}));
    QVERIFY(QFile::exists(path));
    QCOMPARE(db.query("SELECT count(*) FROM Material").cell(0, 0), "0");
}

namespace {

// A file of an earlier version or an import: kinds' tables without their indexes, the first one
// in the settings beside it with as many records as given.
void writeUnindexedKinds(const QString& path, int records, const QString& recordsOf = "Koza")
{
    // The settings must lie in the same folder as the database, because the order of the kinds
    // listed there decides which index an opening makes first.
    Settings settings(QFileInfo(path).dir().filePath("data.ini"));
    LedgerFile made(path);
    // The first statement opens the file while it has no kind table yet, so this connection's own
    // opening finds no kind to index and the tables stay without indexes.
    for (const QString kind : {"Koza", "Ovce", "Prase"}) {
        made.execute(Schema::createKindTable(kind));
        settings.addKind(kind);
    }
    // Counts from 1 up to the bound number and inserts one row for each count. The day is i % 28 +
    // 1, which stays within 1 to 28 and so is a real day of January: i = 1 gives 2.1.2006, i = 27
    // gives 28.1.2006 and i = 28 gives 1.1.2006. The first SELECT yields its row without a test,
    // so even a count of 0 inserts one record.
    made.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1)"
                 " INSERT INTO " +
                     quoteIdentifier(recordsOf) +
                     " (Datum, Ks, Sekce, Rok)"
                     " SELECT (i % 28 + 1) || '.1.2006', i, 'N', '2006' FROM n",
                 {qint64(records)});
}

// Counts, as text from "0" to "3", which of the three kinds made by writeUnindexedKinds have their
// index. It takes the base class, so that a plain read-only connection can look without preparing
// anything itself.
QString kindIndexCount(Database& database)
{
    return database
        .query("SELECT count(*) FROM sqlite_master WHERE type = 'index'"
               " AND name IN ('idx:Koza', 'idx:Ovce', 'idx:Prase')")
        .cell(0, 0);
}

} // namespace

// Opens the file on another thread and checks that finishing this opening covers one index, while
// all three are there once the following work is done.
void TestDatabase::openingAheadPreparesTheMissingIndexes()
{
    ProgramFolder folder;
    writeUnindexedKinds(folder.file("data.mdb"), 100);
    LedgerFile database(folder.file("data.mdb"));
    database.openAhead();
    // Without this wait the checks below would race with the other thread, and isPreparing() could
    // still be true.
    database.opened().waitForFinished();
    QVERIFY(!database.isPreparing());
    // Only the kind listed first is waited for; the others follow while the file is used.
    QCOMPARE(database.preparing().piecesToMake, 1);
    QCOMPARE(database.preparing().piecesMade, 1);
    // The two remaining indexes are made after the opening has finished, so counting before this
    // wait could give any number from 1 to 3.
    database.waitForWhatFollows();
    QCOMPARE(kindIndexCount(database), "3");
}

// Puts the many records into the second kind of the settings, whose index is left for later, and
// uses that table before and during the making of the index.
void TestDatabase::kindsAfterTheFirstAreIndexedWhileTheFileIsUsed()
{
    ProgramFolder folder;
    writeUnindexedKinds(folder.file("data.mdb"), 150000, "Ovce");
    LedgerFile database(folder.file("data.mdb"));
    // The large kind is listed and written to before its index is made, and meanwhile.
    QCOMPARE(database.query(RecordQueries::list("Ovce").statement(), {"N", "2006"}).rowCount(),
             150000);
    // One write goes to the table with the pending index and one to a small table, so neither may
    // be refused or lost because of the work going on beside it.
    insertRecord(database, "Ovce", "1.1.2006", "7");
    insertRecord(database, "Koza", "2.1.2006", "8");
    database.waitForWhatFollows();
    QCOMPARE(kindIndexCount(database), "3");
    QCOMPARE(database.query("PRAGMA quick_check").cell(0, 0), "ok");
    QCOMPARE(database.integers("SELECT count(*) FROM Ovce").at(0), 150001);
}

void TestDatabase::stoppedPreparationLeavesTheRestToTheNextOpening()
{
    // Closing the program while a large file is prepared does not wait for the preparation.
    ProgramFolder folder;
    // The many records go to "Koza", the first kind in the settings, so that the opening itself
    // has long work to be stopped in.
    writeUnindexedKinds(folder.file("data.mdb"), 150000);
    {
        // The block ends the connection after the stop, so what is checked below is what the
        // stopped preparation left on the disk.
        LedgerFile database(folder.file("data.mdb"));
        database.openAhead();
        // Holds only while the index of 150000 records is still being made; with a few records the
        // preparation could be over before this line and there would be nothing to stop.
        QVERIFY(database.isPreparing());
        database.stopPreparing();
    }
    // The large kind's index, the first to be made, was given up.
    Database readOnly(folder.file("data.mdb"), Database::Access::ReadOnly);
    // None of the three is there: the first index was abandoned whole and the ones after it were
    // not begun. A LedgerFile would make them on opening, which is why the look goes through a
    // read-only Database.
    QCOMPARE(kindIndexCount(readOnly), "0");
    // A new opening has to find the file undamaged, make all three indexes and still have every
    // record.
    LedgerFile next(folder.file("data.mdb"));
    QCOMPARE(next.query("PRAGMA quick_check").cell(0, 0), "ok");
    next.waitForWhatFollows();
    QCOMPARE(kindIndexCount(next), "3");
    QCOMPARE(next.integers("SELECT count(*) FROM Koza").at(0), 150000);
}

// The delivered tables are made for a new file only. Here "Adresar" is dropped and must not come
// back at the next opening; "Material" remains, and one of the two is enough for the file to be
// taken as the ledger's.
void TestDatabase::existingTablesAreLeftAlone()
{
    ProgramFolder folder;
    const QString path = folder.file("data.mdb");
    {
        LedgerFile db(path);
        db.execute(Schema::createKindTable("Holub"));
        db.execute("DROP TABLE Adresar");
    }
    LedgerFile reopened(path);
    QCOMPARE(firstColumn(reopened.query(kUserTables)), (QStringList{"Holub", "Material"}));
}

// Takes both recognised names away, one by dropping and one by renaming, which leaves a valid
// SQLite file that is not a ledger. Opening must refuse it before writing anything.
void TestDatabase::foreignDatabaseIsRefusedUntouched()
{
    ProgramFolder folder;
    const QString path = folder.file("data.mdb");
    {
        LedgerFile other(path);
        other.execute("DROP TABLE Material");
        other.execute("ALTER TABLE Adresar RENAME TO Faktury");
    }
    // Read after the block has closed the connection, so the bytes are the final ones. If the file
    // cannot be read the array is empty, and the comparison at the end then fails rather than
    // passing unnoticed.
    const QByteArray before = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    LedgerFile db(path);
    try {
        // The refusal comes here and not from the constructor above, which stands outside the try
        // block.
        db.query("SELECT 1");
        QFAIL("the file was opened");
    } catch (const DbError& failure) {
        QCOMPARE(failure.message(),
                 QStringLiteral("Soubor %1 není databáze programu Stadovar: nemá "
                                "tabulku Material ani Adresar.")
                     .arg(QDir::toNativeSeparators(path)));
    }
    QFile after(path);
    QVERIFY(after.open(QIODevice::ReadOnly));
    // Compares the whole file byte by byte, so a table added, an index or even a changed header
    // field would be noticed.
    QCOMPARE(after.readAll(), before);
}

// Keeps one LedgerFile alive while another file takes the place of its own. On systems where an
// open file survives the loss of its name, a connection that did not look again would go on
// reading and writing the old file, which nobody can reach any more.
void TestDatabase::fileReplacedByARenameIsOpenedAnew()
{
    ProgramFolder folder;
    const QString path = folder.file("data.mdb");
    LedgerFile db(path);
    db.execute(MaterialQueries::insert, {"seno", "10", "", "2006"});
    {
        // Closed at the end of the block, so that both rows are in the file before it is moved.
        LedgerFile copy(folder.file("kopie.mdb"));
        copy.execute(MaterialQueries::insert, {"oves", "20", "", "2006"});
        copy.execute(MaterialQueries::insert, {"sláma", "30", "", "2006"});
    }
    // As a restore or a copy from another computer puts a file in place.
    QVERIFY(std::rename(QFile::encodeName(folder.file("kopie.mdb")).constData(),
                        QFile::encodeName(path).constData()) == 0);
    // The old file held only "seno", so these two names can come only from the file put in its
    // place.
    QCOMPARE(firstColumn(db.query("SELECT Druh FROM Material ORDER BY ID")),
             (QStringList{"oves", QStringLiteral("sláma")}));
    QCOMPARE(db.execute(MaterialQueries::insert, {"seno", "10", "", "2006"}), 1);
    // A separate connection opens the path afresh and sees 2 + 1 = 3 rows, which proves that the
    // insert went to the new file and not to the replaced one.
    QCOMPARE(Database(path).query("SELECT count(*) FROM Material").cell(0, 0), "3");
}

void TestDatabase::engineFailuresAboutTheFileAreCzech_data()
{
    // clang-format off
    QTest::addColumn<QString>("statement");
    // "%1" in a message stands for the path, known only once the test has made its folder.
    QTest::addColumn<QString>("message");
    QTest::newRow("missing table") << "SELECT * FROM Holub" << "V databázi %1 chybí tabulka Holub.";
    QTest::newRow("missing column") << "SELECT Vaha FROM Material" << "V databázi %1 chybí sloupec Vaha.";
    // Each of the 5000 rows carries 200 characters, about a million bytes in all, far more than
    // the two pages by which the file may still grow.
    QTest::newRow("full disk") << "INSERT INTO Material (Poznamka) SELECT printf('%.200c', 'x') FROM generate" << "Na disku není místo, změna nebyla uložena.";
    // The statement ends in the middle of an expression. SQLite reports this with its general
    // error code 1, for which there is no message of its own, so the number is shown.
    QTest::newRow("other refusals give the engine's number") << "SELECT 1 +" << "Databáze %1 příkaz odmítla (chyba SQLite 1).";
    // clang-format on
}

// Runs one failing statement against a new ledger and compares the whole message. The view and the
// page limit are set for every row, though only the row with the full disk needs them.
void TestDatabase::engineFailuresAboutTheFileAreCzech()
{
    QFETCH(QString, statement);
    QFETCH(QString, message);
    ProgramFolder folder;
    LedgerFile db(folder.file("data.mdb"));
    // The file may grow by a few pages only: a disk that is full.
    db.execute("CREATE TEMP VIEW generate AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL"
               " SELECT i + 1 FROM n WHERE i < 5000) SELECT i FROM n");
    // Reads the present size in pages and allows two more. The limit belongs to this connection,
    // so the statement has to run on the same one; the view is temporary and takes no page of the
    // file.
    db.integers("PRAGMA max_page_count = " +
                QString::number(db.integers("PRAGMA page_count").at(0) + 2));
    try {
        db.execute(statement);
        QFAIL("the statement was run");
    } catch (const DbError& failure) {
        QCOMPARE(failure.message(), message.arg(QDir::toNativeSeparators(folder.file("data.mdb"))));
    }
}

void TestDatabase::unusableFileFailsWithTheEngineMessage_data()
{
    // clang-format off
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("openedAhead");

    // What tells of the file is said in Czech, the file named.
    // An opening on another thread fails the same way, at the first use.
    for (const bool ahead : {false, true}) {
        // Each of the two cases is added once for either way of opening, which gives four rows
        // whose expected messages do not depend on the way.
        const char* how = ahead ? "opened ahead" : "opened at first use";
        // The content is empty, so the test writes no file, and the folder in the path is not made
        // either.
        QTest::addRow("missing folder, %s", how) << "missing/data.mdb" << QByteArray() << QStringLiteral("Databázi %1 nelze otevřít: složka programu neexistuje nebo do ní " "nelze zapisovat.") << ahead;
        // A page of letters lacks the header by which SQLite knows its files, so the file can be
        // opened and read but not used.
        QTest::addRow("not a database, %s", how) << "data.mdb" << QByteArray(4096, 'x') << QStringLiteral("Soubor %1 není databáze programu nebo je poškozený.") << ahead;
    }
    // clang-format on
}

void TestDatabase::unusableFileFailsWithTheEngineMessage()
{
    QFETCH(QString, relativePath);
    QFETCH(QByteArray, content);
    QFETCH(QString, message);
    QFETCH(bool, openedAhead);
    ProgramFolder folder;
    // Empty content means that there is to be no file. Otherwise the block closes the file, and so
    // writes it out, before the database looks at it.
    if (!content.isEmpty()) {
        QFile file(folder.file(relativePath));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    LedgerFile db(folder.file(relativePath));
    if (openedAhead)
        db.openAhead();
    // Asked twice, because a failed opening must not leave something half open behind: the second
    // query has to fail with the same message as the first.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            db.query("SELECT 1");
            QFAIL("the statement should have failed");
        } catch (const DbError& failure) {
            QCOMPARE(failure.message(),
                     QString(message).replace("%1",
                                              QDir::toNativeSeparators(folder.file(relativePath))));
        }
    }
}

void TestDatabase::kindTableIsNamedWithoutRegardToCaseOfAtoZ_data()
{
    // clang-format off
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("listed");

    QTest::newRow("stored small, used in capitals") << "holub" << "HOLUB";
    QTest::newRow("stored in capitals, used small") << "HOLUB" << "holub";
    QTest::newRow("mixed both ways") << "HoLuB_x" << "hOlUb_X";
    // Only k, r, l and k change their case here; the accented letters are the same in both names,
    // since SQLite does not treat their capitals as equal.
    QTest::newRow("diacritics stay small") << QStringLiteral("králík") << QStringLiteral("KRáLíK");
    // clang-format on
}

// Makes the table under one spelling, writes and lists under the other, and drops it under the
// first. In the end only the delivered tables are left, so no second table arose from the other
// spelling.
void TestDatabase::kindTableIsNamedWithoutRegardToCaseOfAtoZ()
{
    QFETCH(QString, stored);
    QFETCH(QString, listed);
    ProgramFolder folder;
    LedgerFile db(folder.file("data.mdb"));
    db.execute(Schema::createKindTable(stored));
    insertRecord(db, listed, "1.1.2006", "3");
    QCOMPARE(db.query(RecordQueries::list(listed).statement(), {"N", "2006"}).rowCount(), 1);
    db.execute(Schema::dropKindTable(stored));
    QCOMPARE(firstColumn(db.query(kUserTables)), (QStringList{"Adresar", "Material"}));
}

// The rows give no expected answer, because SQLite itself decides in the test. They cover what a
// comparison by Unicode would get wrong: accented letters in two cases, and the German letter that
// folds to "ss".
void TestDatabase::namesAreComparedAsSqliteComparesThem_data()
{
    // clang-format off
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("a to z") << "Holub_x" << "hOLUB_X";
    QTest::newRow("accented capital") << QStringLiteral("Čáp") << QStringLiteral("čáp");
    QTest::newRow("accented small") << QStringLiteral("KRáLíK") << QStringLiteral("KRÁLÍK");
    QTest::newRow("folds to two letters") << QStringLiteral("straße") << "STRASSE";
    QTest::newRow("longer") << "Koza" << "Koza2";
    // clang-format on
}

// Makes a table under the first name and tries the second. If SQLite refuses it the names are the
// same to it, and sameIdentifier() has to say so too. Any failure of the second CREATE counts as
// "same".
void TestDatabase::namesAreComparedAsSqliteComparesThem()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    ProgramFolder folder;
    LedgerFile db(folder.file("data.mdb"));
    db.execute(Schema::createKindTable(first));
    bool sqliteSaysSame = false;
    try {
        db.execute(Schema::createKindTable(second));
    } catch (const DbError&) {
        sqliteSaysSame = true;
    }
    // Asked both ways round, since the answer must not depend on which name comes first.
    QCOMPARE(sameIdentifier(first, second), sqliteSaysSame);
    QCOMPARE(sameIdentifier(second, first), sqliteSaysSame);
}

void TestDatabase::adversarialKindNameIsAnOrdinaryTable()
{
    ProgramFolder folder;
    LedgerFile db(folder.file("data.mdb"));
    // The quotation mark would end a quoted identifier if it were not doubled, and the rest of the
    // name would then be read as SQL. The row's text below tries the same with an apostrophe, but
    // it is bound and so never becomes part of a statement.
    const QString name = QStringLiteral("x\";_DROP_TABLE_Material;_--");
    db.execute(Schema::createKindTable(name));
    insertRecord(db, name, "1.1.2006", "'); DELETE FROM Material; --");
    QCOMPARE(
        db.query(RecordQueries::list(name).statement(), {"N", "2006"}).cell(0, RecordQueries::Ks),
        "'); DELETE FROM Material; --");
    // "Material" is still there, and the odd name is stored letter for letter. It comes last
    // because SQLite orders names by their bytes, where a small "x" follows the capitals.
    QCOMPARE(firstColumn(db.query(kUserTables)), (QStringList{"Adresar", "Material", name}));
}

void TestDatabase::tableNamedLikeAnExistingOneFails_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");

    QTest::newRow("delivered table") << "Material" << "Tabulka Material už v databázi %1 je.";
    QTest::newRow("delivered table in another case") << "adresar" << "Tabulka adresar už v databázi %1 je.";
    QTest::newRow("kind in another case") << "HOLUB" << "Tabulka HOLUB už v databázi %1 je.";
    // clang-format on
}

// Besides the message, checks that a refused CREATE leaves the existing table as it was: the
// record put in beforehand is still listed.
void TestDatabase::tableNamedLikeAnExistingOneFails()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    ProgramFolder folder;
    LedgerFile db(folder.file("data.mdb"));
    db.execute(Schema::createKindTable("holub"));
    insertRecord(db, "holub", "1.1.2006", "1");
    try {
        db.execute(Schema::createKindTable(name));
        QFAIL("the table should have been refused");
    } catch (const DbError& failure) {
        QCOMPARE(failure.message(), message.arg(QDir::toNativeSeparators(folder.file("data.mdb"))));
    }
    QCOMPARE(db.query(RecordQueries::list("holub").statement(), {"N", "2006"}).rowCount(), 1);
}

// The text has blanks at both ends, both kinds of quotes, a per cent sign and digits at its start,
// so trimming, escaping or a conversion to a number would show as a difference.
void TestDatabase::valuesAreStoredAsTyped()
{
    ProgramFolder folder;
    LedgerFile db(folder.file("data.mdb"));
    db.execute(Schema::createKindTable("Koza"));
    const QString typed = QStringLiteral(" 12\"% a 'ž' ");
    insertRecord(db, "Koza", "1.1.2006", typed, typed);
    const TextTable rows = db.query(RecordQueries::list("KOZA").statement(), {"N", "2006"});
    QCOMPARE(rows.cell(0, RecordQueries::Ks), typed);
    QCOMPARE(rows.cell(0, RecordQueries::Poznamka), typed);
}

void TestDatabase::columnLengthsAreChecked_data()
{
    // clang-format off
    QTest::addColumn<int>("piecesLength");
    QTest::addColumn<int>("noteLength");
    QTest::addColumn<bool>("stored");

    // The longest texts that still fit: 50 characters for the pieces and 255 for the note. The
    // next two rows go one over on one side only, so each limit is tested by itself.
    QTest::newRow("both at their limits") << 50 << 255 << true;
    QTest::newRow("pieces one too long") << 51 << 0 << false;
    QTest::newRow("note one too long") << 1 << 256 << false;
    // The letter used takes two bytes in UTF-8, so 50 of them are 100 bytes. They fit only if the
    // limit counts characters.
    QTest::newRow("Czech letters count as one") << 50 << 0 << true;
    // clang-format on
}

void TestDatabase::columnLengthsAreChecked()
{
    QFETCH(int, piecesLength);
    QFETCH(int, noteLength);
    QFETCH(bool, stored);
    ProgramFolder folder;
    LedgerFile db(folder.file("data.mdb"));
    db.execute(Schema::createKindTable("Koza"));
    const QString pieces(piecesLength, QChar(u'ř'));
    const QString note(noteLength, QLatin1Char('n'));
    // Both outcomes are checked: an insert that passes requires that storing was expected, and a
    // failure requires that it was not and that the message speaks of the length.
    try {
        insertRecord(db, "Koza", "1.1.2006", pieces, note);
        QVERIFY(stored);
    } catch (const DbError& failure) {
        QVERIFY2(!stored, qPrintable(failure.message()));
        QVERIFY2(failure.message().startsWith(QStringLiteral("Text je pro databázi příliš dlouhý")),
                 qPrintable(failure.message()));
    }
}

// The deleted record is the last one, with ID 3. By default SQLite gives the next row the highest
// ID plus one, which would be 3 again; the table must instead go on with 4, so that an ID once
// seen never means another record.
void TestDatabase::idsIncreaseAndAreNotReused()
{
    ProgramFolder folder;
    LedgerFile db(folder.file("data.mdb"));
    db.execute(Schema::createKindTable("Koza"));
    for (int i = 0; i < 3; ++i)
        insertRecord(db, "Koza", "1.1.2006", "1");
    // The row is removed as it was listed: its ID, then its listed texts.
    QCOMPARE(
        db.execute(RecordQueries::remove("Koza"), {qint64(3), "1.1.2006", "1", "1", "1", "", ""}),
        1);
    insertRecord(db, "Koza", "1.1.2006", "1");
    const TextTable rows = db.query(RecordQueries::list("Koza").statement(), {"N", "2006"});
    QStringList ids;
    for (int row = 0; row < rows.rowCount(); ++row)
        ids.append(rows.cell(row, RecordQueries::Id));
    QCOMPARE(ids, (QStringList{"1", "2", "4"}));
}

// The expected texts stand in the order of kSearchedValues, because the test enters them in that
// order under one date.
void TestDatabase::likeMatchesTheBeginning_data()
{
    // clang-format off
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("expected");

    // "21" and "5.1.2006" contain a 1 but do not begin with it, so they are left out.
    QTest::newRow("beginning only") << "1%" << QStringList{"1", "10", "12", "15.1.2006"};
    // The pattern asks for at least one character, so the filter keeps every value but the empty
    // one.
    QTest::newRow("underscore is any one character") << "_%" << QStringList(kSearchedValues).filter(QRegularExpression(".+"));
    QTest::newRow("Czech small finds capital") << QStringLiteral("č%") << QStringList{QStringLiteral("Čermák"), QStringLiteral("čáp")};
    // "Čermák" begins with the same letter but has "e" where the pattern has "Á", so only one
    // value is left.
    QTest::newRow("Czech capital finds small") << QStringLiteral("ČÁ%") << QStringList{QStringLiteral("čáp")};
    QTest::newRow("a to z case") << "hOL%" << QStringList{"Holub"};
    QTest::newRow("day five, not fifteen") << "5.%" << QStringList{"5.1.2006"};
    QTest::newRow("per cent inside is a wildcard") << "a%" << QStringList{"a%b", "a_b"};
    QTest::newRow("empty search keeps all") << "%" << kSearchedValues;
    QTest::newRow("no match") << "x%" << QStringList();
    QTest::newRow("a to z does not find a letter with diacritics") << "cer%" << QStringList();
    // The wildcard at the start lets the accented letter match anywhere, and its case is ignored
    // inside the word as well.
    QTest::newRow("typed per cent finds inside") << QStringLiteral("%Á%") << QStringList{QStringLiteral("Čermák"), QStringLiteral("čáp")};
    // The first sign takes two 16-bit units but is one character. It uses up the first part of the
    // pattern, so the sign standing alone has nothing left for the underscore and is not found.
    QTest::newRow("underscore is one character beyond 16 bits") << QStringLiteral("😀_%") << QStringList{QStringLiteral("😀🐐"), QStringLiteral("😀č")};
    // clang-format on
}

void TestDatabase::likeMatchesTheBeginning()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, expected);
    ProgramFolder folder;
    LedgerFile db(folder.file("data.mdb"));
    db.execute(Schema::createKindTable("Koza"));
    // One date for all, so the listing falls back on the order of entry and the found texts can be
    // compared as a list.
    for (const QString& value : kSearchedValues)
        insertRecord(db, "Koza", "1.1.2006", value);
    const TextTable rows =
        db.query(RecordQueries::search("Koza", "Ks").statement(), {pattern, "N", "2006"});
    QStringList found;
    for (int row = 0; row < rows.rowCount(); ++row)
        found.append(rows.cell(row, RecordQueries::Ks));
    QCOMPARE(found, expected);
}

void TestDatabase::likeCountsBrokenTextAsCharacters_data()
{
    // clang-format off
    QTest::addColumn<QString>("utf8Hex");
    QTest::addColumn<QString>("pattern");
    // Each underscore stands for one character as the matching should count them. FF can begin no
    // UTF-8 sequence, so it counts as one by itself and the letter 62, "b", follows it.
    QTest::newRow("a byte that begins nothing") << "FF62" << "_b";
    QTest::newRow("a sequence cut at the end") << "62C3" << "b_";
    // C3 promises a second byte, but 62 is not one that can continue a sequence. The letter must
    // not be swallowed, so this is one broken character and then "b".
    QTest::newRow("a sequence cut before a letter") << "C362" << "_b";
    // C0 AF would spell a character in more bytes than it needs, which UTF-8 forbids. Its two
    // bytes count separately, hence two underscores.
    QTest::newRow("an overlong form, byte by byte") << "C0AF62" << "__b";
    QTest::newRow("three bytes") << "E282AC62" << "_b";
    QTest::newRow("four bytes") << "F09F988062" << "_b";
    // clang-format on
}

void TestDatabase::likeCountsBrokenTextAsCharacters()
{
    // Text written by another program need not be valid UTF-8: a search still reads all of it.
    QFETCH(QString, utf8Hex);
    QFETCH(QString, pattern);
    ProgramFolder folder;
    LedgerFile db(folder.file("data.mdb"));
    // The cast takes the bytes as text without checking them, which a bound QString could not do
    // because it would arrive as valid UTF-8.
    const QString text = "CAST(x'" + utf8Hex + "' AS TEXT)";
    QCOMPARE(db.query("SELECT " + text + " LIKE ?1", {pattern}).cell(0, 0), QString("1"));
    // The same pattern with one more character must not match, so the pair of queries fixes the
    // exact count: a matcher that read past the end or split a character would fail one of them.
    QCOMPARE(db.query("SELECT " + text + " LIKE ?1", {pattern + "_"}).cell(0, 0), QString("0"));
}

// Each record carries its place of entry in the pieces, so the listed order can be read from them.
// Sorted as text, "1.12.2006" would come before "2.1.2006"; by day it is the last of the real
// dates.
void TestDatabase::recordsAreListedByDate()
{
    ProgramFolder folder;
    LedgerFile db(folder.file("data.mdb"));
    db.execute(Schema::createKindTable("Koza"));
    // Two entries are no dates: a word and 31 February. The last one is a date with a blank before
    // it, which must still sort as 3 January.
    const QStringList entered{"10.1.2006", "dnes",      "2.1.2006",  "1.2.2006",
                              "31.2.2006", "10.1.2006", "1.12.2006", " 3.1.2006"};
    for (int i = 0; i < entered.size(); ++i)
        insertRecord(db, "Koza", entered[i], QString::number(i));
    const TextTable rows = db.query(RecordQueries::list("Koza").statement(), {"N", "2006"});
    QStringList order;
    for (int row = 0; row < rows.rowCount(); ++row)
        order.append(rows.cell(row, RecordQueries::Ks));
    // By day, equal days in the order of entry, texts that are no dates last.
    QCOMPARE(order, (QStringList{"2", "7", "0", "5", "3", "6", "1", "4"}));
}

// Gives only the texts, without expected keys: the test works them out with parseDateText(), so
// the rows look for places where the SQL and the C++ rule might part, such as leap years, zero
// parts, missing or extra digits, signs and blanks.
void TestDatabase::dateKeyOfTheIndexIsTheDayOfTheDateRule_data()
{
    // clang-format off
    QTest::addColumn<QString>("text");
    for (const char* text :
         {"5.3.2006",  "05.03.2006", "31.12.1999", "29.2.2004",  "29.2.2006",  "31.4.2006",
          "31.2.2006", "0.1.2006",   "1.0.2006",   "1.13.2006",  "1.1.0000",   "1.1.0001",
          "1.1.06",    "1.1.20061",  "1..2006",    "a.b.cdef",   "123.1.2006", "1.123.2006",
          "dnes",      "",           ".",          " 3.1.2006 ", "\t3.1.2006", "1.1.2006x",
          "1.1.2006.", "+1.1.2006",  "-1.1.2006"})
        QTest::newRow(text) << QString::fromUtf8(text);
    QTest::newRow("no-break space") << QStringLiteral("\u00A05.3.2006");
    // A digit of another script counts as a digit to Unicode but not necessarily to both rules, so
    // they have to agree on it.
    QTest::newRow("Arabic digits") << QStringLiteral("\u0665.3.2006");
    // clang-format on
}

void TestDatabase::dateKeyOfTheIndexIsTheDayOfTheDateRule()
{
    // The index needs SQLite's own functions; its key must order as the program's date rule.
    QFETCH(QString, text);
    ProgramFolder folder;
    LedgerFile db(folder.file("data.mdb"));
    const auto date = parseDateText(text);
    // The day as year, month and day in one number: 5.3.2006 gives 2006 * 10000 + 3 * 100 + 5 =
    // 20060305. A text that is no date gets 100000000, more than 99991231, the key of the last day
    // with a four-digit year, and so sorts after all of those.
    const qint64 expected =
        date ? date->year() * 10000LL + date->month() * 100 + date->day() : 100000000;
    // dateKey() builds SQL around the expression it is given; here that is a parameter, so the
    // text reaches it exactly as it stands.
    QCOMPARE(db.query("SELECT " + Schema::dateKey("?1"), {text}).cell(0, 0),
             QString::number(expected));
}

// Compares the two rules on 4 years, 14 months, 33 days and 3 forms, 5544 texts in all. Months 0
// and 13 and days 0 and 32 lie just outside the calendar, and the shorter months are overrun as
// well.
void TestDatabase::dateKeyAgreesOnEveryDayAndMonthWritten()
{
    // Days 0 to 32 of months 0 to 13, with and without leading zeros, in a leap year, a common
    // one, a century that is not a leap year and the first year there is.
    ProgramFolder folder;
    LedgerFile db(folder.file("data.mdb"));
    const QString key = "SELECT " + Schema::dateKey("?1");
    for (const char* year : {"2004", "2006", "1900", "0001"}) {
        for (int month = 0; month <= 13; ++month) {
            for (int day = 0; day <= 32; ++day) {
                for (const DateForm& form : kDateForms) {
                    // Day 5 of month 3 with width 2 becomes "05.03.2006". The width only fills up,
                    // so numbers of two digits are the same in the first two forms.
                    const QString text = QStringLiteral("%1%2.%3.%4%5")
                                             .arg(QLatin1String(form.before))
                                             .arg(day, form.width, 10, QLatin1Char('0'))
                                             .arg(month, form.width, 10, QLatin1Char('0'))
                                             .arg(QLatin1String(year), QLatin1String(form.after));
                    const auto date = parseDateText(text);
                    const qint64 expected =
                        date ? date->year() * 10000LL + date->month() * 100 + date->day()
                             : 100000000;
                    QCOMPARE(db.query(key, {text}).cell(0, 0), QString::number(expected));
                }
            }
        }
    }
}

void TestDatabase::listingsUseTheIndexes()
{
    ProgramFolder folder;
    {
        // A kind table made before there were indexes gets its index when the file is opened.
        LedgerFile old(folder.file("data.mdb"));
        old.execute(Schema::createKindTable("Koza"));
        // Takes away the index of a delivered table too, so the next opening has to restore that
        // one as well as the kind's.
        old.execute("DROP INDEX \"idx:Material\"");
    }
    LedgerFile db(folder.file("data.mdb"));
    db.waitForWhatFollows();
    // A statement that runs reads the schema the other connection changed; a plan alone would not.
    db.query("SELECT count(*) FROM Koza");
    // Returns the steps of SQLite's plan as one text. The description of a step is in the last
    // column of EXPLAIN QUERY PLAN, and the columns before it only number the steps.
    const auto plan = [&db](const QString& sql, const SqlParams& params) {
        const TextTable rows = db.query("EXPLAIN QUERY PLAN " + sql, params);
        QStringList steps;
        for (int row = 0; row < rows.rowCount(); ++row)
            steps.append(rows.cell(row, rows.columnCount() - 1));
        return steps.join("; ");
    };
    // The listing is asked for in capitals, while the index keeps the name of the table as it was
    // made, so the plan shows "idx:Koza".
    const QString listing = plan(RecordQueries::list("KOZA").statement(), {"N", "2006"});
    QVERIFY2(listing.contains("USING INDEX idx:Koza"), qPrintable(listing));
    // A temporary B-tree would mean that SQLite sorts the rows after reading them. Its absence
    // shows that the index already yields them in the listed order.
    QVERIFY2(!listing.contains("TEMP B-TREE"), qPrintable(listing));
    const QString search =
        plan(RecordQueries::search("Koza", "Identifikace").statement(), {"x%", "N", "2006"});
    QVERIFY2(search.contains("USING INDEX idx:Koza"), qPrintable(search));
    QVERIFY2(!search.contains("TEMP B-TREE"), qPrintable(search));
    const QString material = plan("SELECT * FROM Material WHERE Rok = ?1", {"2006"});
    QVERIFY2(material.contains("USING INDEX idx:Material"), qPrintable(material));
}

void TestDatabase::indexOfAnEarlierWordingIsMadeAnewOnce_data()
{
    // clang-format off
    QTest::addColumn<QString>("kind");
    QTest::newRow("plain") << "Koza";
    // Both the table's and the index's name contain quotation marks here, so a place that did not
    // quote them properly would fail on this row.
    QTest::newRow("quotes, blanks and accents") << QStringLiteral("Kůň \"Ferda\" 2");
    // clang-format on
}

// Replaces the kind's index by one of the same name over other columns, then opens the file twice:
// the first opening has to notice the difference and make the index anew, the second must change
// nothing.
void TestDatabase::indexOfAnEarlierWordingIsMadeAnewOnce()
{
    QFETCH(QString, kind);
    const QString index = Schema::kindIndexName(kind);
    ProgramFolder folder;
    {
        LedgerFile old(folder.file("data.mdb"));
        old.execute(Schema::createKindTable(kind));
        old.execute(Schema::dropIndex(index));
        // This wording orders by the date as text, where "10.1.2006" stands before "2.1.2006". The
        // two records below are chosen so that text order and day order differ.
        old.execute("CREATE INDEX " + quoteIdentifier(index) + " ON " + quoteIdentifier(kind) +
                    " (Sekce, Rok, Datum, ID)");
        insertRecord(old, kind, "2.1.2006", "2");
        insertRecord(old, kind, "10.1.2006", "10");
    }
    // SQLite raises this number with every change of the schema, so an equal number at the next
    // start proves that no index was dropped or made in between.
    const auto schemaVersion = [](Database& db) {
        return db.query("PRAGMA schema_version").cell(0, 0);
    };
    QString remade;
    {
        LedgerFile db(folder.file("data.mdb"));
        db.waitForWhatFollows();
        const TextTable indexes = db.query(Schema::indexes);
        // The index was replaced and not added beside the old one. Its stored SQL, in the second
        // column, must be word for word what createKindIndex() gives, or the next opening would
        // take it for an outdated one again.
        QCOMPARE(firstColumn(indexes).count(index), 1);
        QCOMPARE(indexes.cell(int(firstColumn(indexes).indexOf(index)), 1),
                 Schema::createKindIndex(kind));
        const TextTable rows = db.query(RecordQueries::list(kind).statement(), {"N", "2006"});
        QCOMPARE(rows.rowCount(), 2);
        QCOMPARE(rows.cell(0, RecordQueries::Ks), "2");
        // Read only after waitForWhatFollows(), so that it includes the remaking of the index.
        remade = schemaVersion(db);
    }
    // The next start finds the index as it would make it and leaves the schema alone.
    LedgerFile again(folder.file("data.mdb"));
    QCOMPARE(schemaVersion(again), remade);
}

// Tables and indexes share one set of names in SQLite, so the index of "Ovce" cannot be made while
// a table called "idx:Ovce" exists. The failure is to cost that kind its index and nothing more.
void TestDatabase::indexNameHeldByATableLeavesTheOtherKindsTheirs()
{
    ProgramFolder folder;
    {
        // Kinds of an earlier version, before indexes: one of them is named as the index of
        // another would be.
        LedgerFile old(folder.file("data.mdb"));
        for (const char* kind : {"Koza", "Ovce", "Prase", "idx:Ovce"})
            old.execute(Schema::createKindTable(kind));
    }
    // Has to be set before the file is opened. It also makes the warning a requirement: the test
    // fails if the message never comes.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression("The kind \"Ovce\" lists without its index: .*"));
    LedgerFile db(folder.file("data.mdb"));
    db.waitForWhatFollows();
    const QStringList indexes = firstColumn(db.query(Schema::indexes));
    // "Prase" comes after the kind that fails, so its index shows that the work went on; the table
    // with the awkward name gets one of its own, with the prefix twice.
    for (const char* index : {"idx:Koza", "idx:Prase", "idx:idx:Ovce"})
        QVERIFY2(indexes.contains(index), index);
    QCOMPARE(db.query(RecordQueries::list("Ovce").statement(), {"N", "2006"}).rowCount(), 0);
}

// In Czech "ch" is a letter of its own after "h", and č, ř and š follow c, r and s. By bytes
// "Chalupa" would come before "Cibulka" and the names with an accented first letter after all the
// others.
void TestDatabase::contactsSortInCzechOrder()
{
    ProgramFolder folder;
    LedgerFile db(folder.file("data.mdb"));
    for (const QString& surname :
         {QStringLiteral("Chalupa"), QStringLiteral("Hora"), QStringLiteral("Čermák"),
          QStringLiteral("Cibulka"), QStringLiteral("Řezník"), QStringLiteral("Ryba"),
          QStringLiteral("Šťastný"), QStringLiteral("Sova")})
        db.execute("INSERT INTO Adresar (Prijmeni) VALUES (?1)", {surname});
    QCOMPARE(firstColumn(db.query("SELECT Prijmeni FROM Adresar ORDER BY Prijmeni COLLATE CZECH")),
             (QStringList{"Cibulka", QStringLiteral("Čermák"), "Hora", "Chalupa", "Ryba",
                          QStringLiteral("Řezník"), "Sova", QStringLiteral("Šťastný")}));
}

// The file is opened and the table made before the lock is taken, so it is the insert alone that
// has to wait for the other connection.
void TestDatabase::secondProcessIsWaitedFor()
{
    ProgramFolder folder;
    const QString path = folder.file("data.mdb");
    LedgerFile db(path);
    db.execute(Schema::createKindTable("Koza"));

    // A connection made directly with SQLite stands for another program. It has none of the
    // ledger's own settings and can hold a lock for as long as the test wants.
    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
    QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // The insert below blocks this thread, so the lock has to be released from another one. The
    // pause makes sure in practice that the insert meets the lock first.
    std::thread release([other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    });
    insertRecord(db, "Koza", "1.1.2006", "1");
    // The thread still uses the other connection, so it must have ended before that is closed; a
    // std::thread destroyed without a join would also end the program.
    release.join();
    sqlite3_close(other);
    QCOMPARE(db.query(RecordQueries::list("Koza").statement(), {"N", "2006"}).rowCount(), 1);
}

void TestDatabase::copyGivesUpOnAWriterAfterFiveSeconds()
{
    ProgramFolder folder;
    const QString path = folder.file("data.mdb");
    LedgerFile db(path);
    db.execute(MaterialQueries::insert, {"seno", "10", "", "2006"});
    // Makes a good copy to restore from while nothing is locked, so that only the lock can make
    // the replacement fail.
    db.copyTo(folder.file("kopie.mdb"));
    // Another program holds the file's write lock and does not let it go.
    sqlite3* other = nullptr;
    QCOMPARE(sqlite3_open(path.toUtf8().constData(), &other), SQLITE_OK);
    QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // Started after the lock is held, so it measures just the attempt to replace the file.
    QElapsedTimer waited;
    waited.start();
    try {
        db.replaceWith(folder.file("kopie.mdb"));
        QFAIL("the database was replaced under another program's lock");
    } catch (const DbError& failure) {
        QCOMPARE(failure.message(),
                 QStringLiteral("Databázi %1 právě používá jiný program. Zkuste to prosím znovu "
                                "za chvíli.")
                     .arg(QDir::toNativeSeparators(path)));
    }
    // Leaves room above the five seconds for a slow machine but stays below ten, so waiting out
    // the lock twice in a row would fail.
    QVERIFY2(waited.elapsed() < 9000, qPrintable(QString::number(waited.elapsed())));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

// The count belongs to the moment of opening: a record added later does not change it until the
// query is opened again. Opening the query and moving the current row each give one signal.
void TestDatabase::queryObjectKeepsTheCountOfItsOpening()
{
    ProgramFolder folder;
    LedgerFile db(folder.file("data.mdb"));
    db.execute(Schema::createKindTable("Koza"));
    insertRecord(db, "Koza", "1.1.2006", "3");
    insertRecord(db, "Koza", "2.1.2006", "4");
    QueryObject query(db);
    // Watches the model from here on and reports a failure if its signals and its rows do not
    // agree while it is opened.
    QAbstractItemModelTester tester(&query);
    QSignalSpy changes(&query, &QueryObject::currentRecordChanged);

    query.openQuery(RecordQueries::list("Koza"), {"N", "2006"});
    QCOMPARE(changes.count(), 1);
    QVERIFY(query.isOpen());
    QCOMPARE(query.rowCount(), 2);
    QCOMPARE(query.data(query.index(1, RecordQueries::Ks)).toString(), "4");
    insertRecord(db, "Koza", "3.1.2006", "5");
    // The table now has three records, but the open result still has the two it was opened with.
    QCOMPARE(query.recordCount(), 2);
    query.currentRowMoved();
    QCOMPARE(changes.count(), 2);
}

// A good listing is opened first, so that the refused one has something to leave behind: the old
// rows must be gone and not be shown as if they answered the new query.
void TestDatabase::refusedStatementLeavesTheQueryObjectClosed()
{
    ProgramFolder folder;
    LedgerFile db(folder.file("data.mdb"));
    QueryObject query(db);
    QAbstractItemModelTester tester(&query);
    query.openQuery(MaterialQueries::list(), {"2006"});
    // Attached after the first opening, whose signal would otherwise be counted.
    QSignalSpy changes(&query, &QueryObject::currentRecordChanged);
    QVERIFY_THROWS_EXCEPTION(DbError, query.openQuery(RecordQueries::list("Chybi"), {"N", "2006"}));
    QVERIFY(!query.isOpen());
    QCOMPARE(query.rowCount(), 0);
    QCOMPARE(changes.count(), 0);
}

void TestDatabase::closingShowsNoRowsWithoutDataChange()
{
    ProgramFolder folder;
    LedgerFile db(folder.file("data.mdb"));
    QueryObject query(db);
    db.execute(MaterialQueries::insert, {"seno", "10", "", "2006"});
    query.openQuery(MaterialQueries::list(), {"2006"});
    QCOMPARE(query.rowCount(), 1);
    QSignalSpy changes(&query, &QueryObject::currentRecordChanged);
    query.close();
    QVERIFY(!query.isOpen());
    QCOMPARE(query.rowCount(), 0);
    QCOMPARE(changes.count(), 0);
}

// Titles are set before there is any result and have to hold through two openings. Until the first
// one they alone give the number of columns.
void TestDatabase::titlesOutliveResults()
{
    ProgramFolder folder;
    LedgerFile db(folder.file("data.mdb"));
    QueryObject query(db);
    query.setColumnTitles({"Cena"});
    QCOMPARE(query.columnCount(), 1);
    QCOMPARE(query.headerData(0, Qt::Horizontal).toString(), "Cena");
    query.openQuery(Listing("Material", "Kc, Druh, ID", 2, "", ""));
    QCOMPARE(query.headerData(0, Qt::Horizontal).toString(), "Cena");
    // There is a title only for the first column, so the second shows the name it has in the
    // result.
    QCOMPARE(query.headerData(1, Qt::Horizontal).toString(), "Druh");
    query.openQuery(Listing("Material", "Kc, Druh, ID", 2, "Rok = ?1", ""), {"2006"});
    QCOMPARE(query.headerData(0, Qt::Horizontal).toString(), "Cena");
}

void TestDatabase::transactionKeepsAllOrNothing_data()
{
    QTest::addColumn<bool>("committed");
    QTest::newRow("committed: both rows") << true;
    QTest::newRow("left by an exception: neither") << false;
}

// Leaves the block once through commit() and once through an exception thrown after both inserts.
// In the second case the Transaction is destroyed without a commit, and that has to undo both
// rows.
void TestDatabase::transactionKeepsAllOrNothing()
{
    QFETCH(bool, committed);
    ProgramFolder folder;
    LedgerFile db(folder.file("data.mdb"));
    try {
        Transaction transaction(db);
        db.execute(MaterialQueries::insert, {"seno", "10", "", "2006"});
        db.execute(MaterialQueries::insert, {"oves", "20", "", "2006"});
        if (!committed)
            throw DbError(DbError::Kind::DiskFull, db.filePath());
        transaction.commit();
    } catch (const DbError&) {
    }
    // One row would mean that the two inserts were not kept together; only 2 or 0 is right.
    QCOMPARE(db.integers("SELECT count(*) FROM Material").at(0), committed ? 2 : 0);
    // The connection is out of the transaction either way: another can begin.
    Transaction next(db);
    next.commit();
}

// The mark has to see writes of this connection and of others, and must not move for a mere read,
// or it could not tell a changed file from one only looked at.
void TestDatabase::changeMarkTellsEveryWrite_data()
{
    QTest::addColumn<QString>("write");
    QTest::addColumn<bool>("byAnotherInstance");
    QTest::addColumn<bool>("changed");
    const QString insert = "INSERT INTO Material (Druh, Kc, Rok) VALUES ('seno', '1', '2006')";
    QTest::newRow("nothing written") << QString() << false << false;
    QTest::newRow("a read") << "SELECT count(*) FROM Material" << false << false;
    QTest::newRow("a row written here") << insert << false << true;
    QTest::newRow("a row written by another instance") << insert << true << true;
    // Making a table changes no row as SQLite counts changes; only the schema tells.
    QTest::newRow("a table made here") << "CREATE TABLE Koza (ID INTEGER)" << false << true;
}

void TestDatabase::changeMarkTellsEveryWrite()
{
    QFETCH(QString, write);
    QFETCH(bool, byAnotherInstance);
    QFETCH(bool, changed);
    ProgramFolder folder;
    LedgerFile db(folder.file("data.mdb"));
    const Database::ChangeMark before = db.changeMark();
    if (!write.isEmpty()) {
        // The other instance is a temporary connection that is closed again within the statement,
        // so its write is complete before the mark is read a second time.
        if (byAnotherInstance)
            Database(folder.file("data.mdb")).execute(write);
        else
            db.query(write);
    }
    QCOMPARE(db.changeMark() != before, changed);
}

// Runs the tests with a QCoreApplication, without any display. The class with Q_OBJECT is declared
// in a source file, so the code that moc makes for it has to be included after it.
QTEST_GUILESS_MAIN(TestDatabase)
#include "tst_database.moc"
