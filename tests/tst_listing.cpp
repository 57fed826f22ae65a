#include "ProgramFolder.h"
#include "ledger/ContactQueries.h"
#include "ledger/LedgerFile.h"
#include "ledger/PagedRows.h"
#include "ledger/QueryObject.h"
#include "ledger/RecordQueries.h"
#include "ledger/Schema.h"
#include "sqlite/Database.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <sqlite3.h>

namespace {

const QString kKind = QStringLiteral("Koza");
constexpr int kPage = PagedRows::kPageRows;

// A year of records of one kind, entered out of date order, with a text that is no date now and
// then, among records of the other section and another year. Each listed record has its entry
// number as its pieces.
class LongYear {
public:
    explicit LongYear(int records)
        : database(folder.file("data.mdb"))
    {
        database.execute(Schema::createKindTable(kKind));
        database.execute(Schema::createKindIndex(kKind));
        database.execute("BEGIN");
        for (int i = 0; i < records; ++i) {
            const QString date =
                i % 50 == 7
                    ? QStringLiteral("dnes")
                    : QStringLiteral("%1.%2.2006").arg((i * 37) % 28 + 1).arg((i * 11) % 12 + 1);
            insert(date, QString::number(i), "N", "2006");
            insert(date, "x", "P", "2006");
            insert("1.1.2005", "y", "N", "2005");
        }
        database.execute("COMMIT");
    }

    void insert(const QString& date, const QString& pieces, const QString& section,
                const QString& year)
    {
        database.execute(RecordQueries::insert(kKind),
                         {date, pieces, "1", pieces, "K-" + pieces, "", section, year});
    }

    // A column of the whole listing, read at once.
    QStringList expected(const Listing& listing, const SqlParams& params, int position)
    {
        const TextTable rows = database.query(listing.statement(), params);
        QStringList cells;
        for (int row = 0; row < rows.rowCount(); ++row)
            cells.append(rows.cell(row, position));
        return cells;
    }

    ProgramFolder folder;
    LedgerFile database;
};

// Another connection to the same file, as a second instance of the program has, which does not
// wait for a lock: a write that finds the file held fails at once.
class OtherInstance {
public:
    explicit OtherInstance(const QString& path) { sqlite3_open(path.toUtf8().constData(), &m_db); }
    ~OtherInstance() { sqlite3_close(m_db); }

    int run(const QString& sql)
    {
        return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr);
    }

private:
    sqlite3* m_db = nullptr;
};

} // namespace

// A listing in its grid: read a page at a time, in the listing's order, whatever the order of
// reading, and with another instance writing to the file.
class TestListing : public QObject {
    Q_OBJECT

private slots:
    void readsEveryRowInTheListingsOrder_data();
    void readsEveryRowInTheListingsOrder();
    void walkHandsEveryRowInTheListingsOrder_data();
    void walkHandsEveryRowInTheListingsOrder();
    void searchReadsEveryMatchInOrder();
    void firstPageShowsBeforeTheCount_data();
    void firstPageShowsBeforeTheCount();
    void lateCountOfAnEarlierListingIsLeftAlone();
    void anotherInstanceWritesWhileListed();
    void listsWhileAnotherInstanceHoldsAnUncommittedWrite();
    void contactsReadOnInCzechOrder();
};

void TestListing::readsEveryRowInTheListingsOrder_data()
{
    // clang-format off
    QTest::addColumn<int>("records");
    QTest::addColumn<QString>("reading");
    for (const int records : {0, 1, kPage - 1, kPage, kPage + 1, 5 * kPage / 2, 1000}) {
        for (const char* reading : {"forward", "backward", "jumps"})
            QTest::addRow("%d %s", records, reading) << records << QString(reading);
    }
    // More pages than are kept, read twice.
    QTest::addRow("many pages") << int(PagedRows::kKeptPages + 3) * kPage << "forward twice";
    // The second half read backwards from the end, the first from the start.
    QTest::addRow("many pages, backward") << int(PagedRows::kReadOnPages + 5) * kPage + 7 << "backward";
    // clang-format on
}

void TestListing::readsEveryRowInTheListingsOrder()
{
    QFETCH(int, records);
    QFETCH(QString, reading);
    LongYear year(records);
    const Listing listing = RecordQueries::list(kKind);
    const QStringList expected = year.expected(listing, {"N", "2006"}, RecordQueries::Ks);
    QCOMPARE(expected.size(), records);

    QueryObject query(year.database);
    QAbstractItemModelTester tester(&query);
    query.openQuery(listing, {"N", "2006"});
    QCOMPARE(query.recordCount(), records);

    std::vector<int> order;
    for (int row = 0; row < records; ++row)
        order.push_back(row);
    if (reading == "backward")
        std::reverse(order.begin(), order.end());
    if (reading == "jumps") {
        // The last row first, as a grid scrolled to its end, then back and forth.
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = int((size_t(records) - 1 - i * 7919 % size_t(records)) % size_t(records));
    }
    if (reading == "forward twice")
        order.insert(order.end(), order.begin(), order.end());
    QStringList read(records);
    for (const int row : order) {
        const QString cell = query.data(query.index(row, RecordQueries::Ks)).toString();
        QCOMPARE(cell, expected[row]);
        read[row] = cell;
    }
    QCOMPARE(read, expected);
}

void TestListing::walkHandsEveryRowInTheListingsOrder_data()
{
    // clang-format off
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("afterJumps");
    for (const int records :
         {0, 1, kPage, kPage + 1, 1000, int(PagedRows::kKeptPages + 3) * kPage}) {
        QTest::addRow("%d", records) << records << false;
        QTest::addRow("%d after jumps", records) << records << true;
    }
    // clang-format on
}

void TestListing::walkHandsEveryRowInTheListingsOrder()
{
    QFETCH(int, records);
    QFETCH(bool, afterJumps);
    LongYear year(records);
    const Listing listing = RecordQueries::list(kKind);
    const QStringList expected = year.expected(listing, {"N", "2006"}, RecordQueries::Ks);
    QueryObject query(year.database);
    query.openQuery(listing, {"N", "2006"});
    // A grid scrolled to the end and back to the middle keeps reads that the walk passes through.
    if (afterJumps && records > 0) {
        QCOMPARE(query.text(records - 1, RecordQueries::Ks), expected.last());
        QCOMPARE(query.text(records / 2, RecordQueries::Ks), expected[records / 2]);
    }

    QStringList walked;
    query.forEachRow([&walked](const TextRow& row) {
        walked.append(row.text(RecordQueries::Ks));
        QCOMPARE(QString::fromUtf8(row.utf8(RecordQueries::Ks)), walked.last());
    });
    QCOMPARE(walked, expected);

    // An export's walk on another thread reads only the columns it shows, the first ones.
    const PagedRows::Walk shown = *query.walk(RecordQueries::Ks + 1);
    QCOMPARE(shown.columns.size(), RecordQueries::Ks + 1);
    QStringList exported;
    shown.forEachRow(
        [&exported](const TextRow& row) { exported.append(row.text(RecordQueries::Ks)); });
    QCOMPARE(exported, expected);
}

void TestListing::searchReadsEveryMatchInOrder()
{
    LongYear year(1000);
    const Listing search = RecordQueries::search(kKind, "Identifikace");
    const SqlParams params{"k-1%", "N", "2006"};
    const QStringList expected = year.expected(search, params, RecordQueries::Ks);
    QCOMPARE(expected.size(), 111); // K-1, K-10 to K-19, K-100 to K-199

    QueryObject query(year.database);
    QAbstractItemModelTester tester(&query);
    query.openQuery(search, params);
    QCOMPARE(query.recordCount(), expected.size());
    for (int row = int(expected.size()) - 1; row >= 0; --row)
        QCOMPARE(query.text(row, RecordQueries::Ks), expected[row]);
}

void TestListing::firstPageShowsBeforeTheCount_data()
{
    QTest::addColumn<int>("records");
    QTest::addColumn<bool>("counted");
    QTest::newRow("shorter than a page") << kPage - 1 << true;
    QTest::newRow("a page and a row") << kPage + 1 << false;
    QTest::newRow("1000") << 1000 << false;
}

void TestListing::firstPageShowsBeforeTheCount()
{
    QFETCH(int, records);
    QFETCH(bool, counted);
    LongYear year(records);
    QueryObject query(year.database);
    QAbstractItemModelTester tester(&query, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy grown(&query, &QAbstractItemModel::rowsInserted);
    QSignalSpy told(&query, &QueryObject::currentRecordChanged);
    query.openQuery(RecordQueries::list(kKind), {"N", "2006"});
    // The grid has its first screen at once; the count follows, and the grid grows to it.
    QCOMPARE(query.rowCount(), std::min(records, kPage));
    QCOMPARE(query.knownRecordCount().has_value(), counted);
    QTRY_COMPARE(query.knownRecordCount(), std::optional<int>(records));
    QCOMPARE(query.rowCount(), records);
    QCOMPARE(grown.size(), counted ? 0 : 1);
    QCOMPARE(told.size(), counted ? 1 : 2);
    QCOMPARE(query.text(records - 1, RecordQueries::Ks),
             year.expected(RecordQueries::list(kKind), {"N", "2006"}, RecordQueries::Ks).last());
}

void TestListing::lateCountOfAnEarlierListingIsLeftAlone()
{
    LongYear year(1000);
    QueryObject query(year.database);
    QAbstractItemModelTester tester(&query, QAbstractItemModelTester::FailureReportingMode::QtTest);
    query.openQuery(RecordQueries::list(kKind), {"N", "2006"});
    // The second listing is empty: the first one's count, arriving after it, is not its.
    query.openQuery(RecordQueries::list(kKind), {"N", "2004"});
    QTest::qWait(100);
    QCOMPARE(query.rowCount(), 0);
    QCOMPARE(query.recordCount(), 0);
    QCOMPARE(query.knownRecordCount(), std::optional<int>(0));
}

void TestListing::anotherInstanceWritesWhileListed()
{
    LongYear year(8 * kPage);
    const Listing listing = RecordQueries::list(kKind);
    const QStringList ids = year.expected(listing, {"N", "2006"}, RecordQueries::Id);
    const QStringList pieces = year.expected(listing, {"N", "2006"}, RecordQueries::Ks);
    QueryObject query(year.database);
    QAbstractItemModelTester tester(&query);
    query.openQuery(listing, {"N", "2006"});
    // Reading on from the first page reads pages 1 and 2; pages 3 to 6 are read after the writes.
    QCOMPARE(query.text(kPage + 2, RecordQueries::Ks), pieces[kPage + 2]);

    // The listing holds no lock between reads: the other instance writes at once.
    OtherInstance other(year.folder.file("data.mdb"));
    const int gone = 5 * kPage + 4;
    const int changed = 5 * kPage + 5;
    QCOMPARE(other.run("DELETE FROM Koza WHERE ID = " + ids[gone]), SQLITE_OK);
    QCOMPARE(other.run("UPDATE Koza SET Poznamka = 'nová' WHERE ID = " + ids[changed]), SQLITE_OK);
    QCOMPARE(other.run("INSERT INTO Koza (Datum, Ks, Sekce, Rok) VALUES ('31.12.2005', 'new', 'N', "
                       "'2006')"),
             SQLITE_OK);

    // The count stays that of the opening; the pages read after the writes show the rows as they
    // are now: the deleted row nowhere, the change, and only rows of the kind's year.
    QCOMPARE(query.recordCount(), 8 * kPage);
    QStringList shown;
    for (int row = 3 * kPage; row < 7 * kPage; ++row)
        shown.append(query.text(row, RecordQueries::Ks));
    QVERIFY(!shown.contains(pieces[gone]));
    for (const QString& cell : shown)
        QVERIFY2(cell.isEmpty() || pieces.contains(cell) || cell == "new", qPrintable(cell));
    QStringList notes;
    for (int row = 3 * kPage; row < 7 * kPage; ++row)
        notes.append(query.text(row, RecordQueries::Poznamka));
    QVERIFY(notes.contains("nová"));
    // A walk hands as many rows as counted, the deleted one nowhere.
    QStringList walked;
    query.forEachRow([&walked](const TextRow& row) { walked.append(row.text(RecordQueries::Ks)); });
    QCOMPARE(walked.size(), 8 * kPage);
    QVERIFY(!walked.contains(pieces[gone]));

    // The next listing shows the writes.
    query.openQuery(listing, {"N", "2006"});
    QCOMPARE(query.recordCount(), 8 * kPage);
    QCOMPARE(query.text(0, RecordQueries::Ks), QString("new"));
}

void TestListing::listsWhileAnotherInstanceHoldsAnUncommittedWrite()
{
    LongYear year(3 * kPage);
    OtherInstance other(year.folder.file("data.mdb"));
    QCOMPARE(other.run("BEGIN IMMEDIATE; INSERT INTO Koza (Datum, Ks, Sekce, Rok)"
                       " VALUES ('1.1.2006', 'new', 'N', '2006')"),
             SQLITE_OK);
    const Listing listing = RecordQueries::list(kKind);
    const QStringList pieces = year.expected(listing, {"N", "2006"}, RecordQueries::Ks);
    QueryObject query(year.database);
    query.openQuery(listing, {"N", "2006"});
    QCOMPARE(query.recordCount(), 3 * kPage);
    for (int row = 0; row < query.recordCount(); ++row)
        QCOMPARE(query.text(row, RecordQueries::Ks), pieces[row]);
    // Nothing of the listing holds the file: the other instance commits without waiting.
    QCOMPARE(other.run("COMMIT"), SQLITE_OK);
}

void TestListing::contactsReadOnInCzechOrder()
{
    // Pages that begin among equal surnames, among surnames Czech order sorts apart from the
    // byte order, and among surnames that are NULL (a file edited by hand), which compare to
    // nothing.
    ProgramFolder folder;
    LedgerFile database(folder.file("data.mdb"));
    const QStringList surnames{"Čermák", "cibula", "Chalupa", "Hora", "Šťastný", "žák", "Adam"};
    database.execute("BEGIN");
    for (int i = 0; i < 3 * kPage; ++i) {
        if (i % 3 == 0)
            database.execute("INSERT INTO Adresar (Jmeno) VALUES (?1)", {QString::number(i)});
        else
            database.execute(ContactQueries::insert,
                             {surnames[i % surnames.size()], QString::number(i), "", "", "", ""});
    }
    database.execute("COMMIT");
    const Listing listing = ContactQueries::listAll();
    const TextTable all = database.query(listing.statement());

    QueryObject query(database);
    QAbstractItemModelTester tester(&query);
    query.openQuery(listing);
    QCOMPARE(query.recordCount(), 3 * kPage);
    for (int row = 0; row < 3 * kPage; ++row)
        QCOMPARE(query.text(row, ContactQueries::Jmeno), all.cell(row, ContactQueries::Jmeno));
}

QTEST_GUILESS_MAIN(TestListing)
#include "tst_listing.moc"
