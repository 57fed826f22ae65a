/*
 * Drives the records search through the widgets of a started application and checks which rows end
 * up in the query behind the grid. Qt Test calls init() before each test function and each data
 * row, and cleanup() after it, so the ledger is written anew and nothing typed or clicked carries
 * over. A test picks a column with a radio button, changes the text of EditZHled, then reads
 * ADOQuery through found(), the count in the status panel, or the dialogs the fixture collected.
 * The rows have to be in the ledger before the application starts, and the expected lists are
 * worked out from them.
 */
#include "AppFixture.h"
#include "app/MainWindow.h"
#include "ledger/QueryObject.h"
#include "ledger/RecordQueries.h"
#include "records/RecordEntry.h"
#include "records/RecordSearch.h"
#include "records/RecordsSection.h"
#include "widgets/DataGrid.h"
#include "widgets/StatusPanels.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using Kind = RecordingDialogs::Kind;

// The records search: as the user types, it keeps the records of the kind, side and year whose
// chosen column begins with the text.
class TestRecordSearch : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void searchByColumn_data();
    void searchByColumn();
    void everyKeystrokeSearchesAndCounts();
    void columnChoiceMovesTheFocus();
    void searchLeavesTheEditAndTheMaterial();
    void afterTypingTheRowActionsNeedAClickedRow();
    void listingReplacesTheResult();
    void resultComesInTheListingOrder();
    void emptiedFieldShowsTheListingItself();

private:
    // Reads the column out of the query itself, in row order, so a test sees the result of the
    // search and not what the grid happens to paint.
    QStringList found(int position) const
    {
        return AppFixture::column(*named<QueryObject>("ADOQuery"), position);
    }

    std::unique_ptr<AppFixture> app;
    RecordSearch* search = nullptr;
};

void TestRecordSearch::init()
{
    app = std::make_unique<AppFixture>();
    app->prepare({"Holub", "Koza"}, {"2006", "2005"});
    // The first four rows are the purchases of Holub in 2006, which the searches run over. Each of
    // the three after them differs in one thing only, the side P, the year 2005 or the kind Koza,
    // so a search that drops one of these conditions brings in a row too many.
    app->insertRecord("Holub", "5.1.2006", "N", "1", "10", QStringLiteral("Čermák"), "na chov");
    app->insertRecord("Holub", "15.1.2006", "N", "10", "100", QStringLiteral("čáp"), "50% sleva");
    app->insertRecord("Holub", "5.2.2006", "N", "12", "120", "Holub", "5_kusu");
    app->insertRecord("Holub", "6.2.2006", "N", "21", "7", "", "");
    app->insertRecord("Holub", "5.3.2006", "P", "1", "10", "prodej", "");
    app->insertRecord("Holub", "5.3.2005", "N", "1", "10", "loni", "");
    app->insertRecord("Koza", "5.3.2006", "N", "1", "10", "koza", "");
    app->insertMaterial("seno", "100", "2006");
    app->start();
    search = named<RecordSearch>("RecordSearch");
}

void TestRecordSearch::cleanup()
{
    app.reset();
}

void TestRecordSearch::searchByColumn_data()
{
    // clang-format off
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("identifications");

    QTest::newRow("date: fifth day, not fifteenth") << "RadDatum" << "5." << QStringList{QStringLiteral("Čermák"), "Holub"};
    // The pieces are 1, 10, 12 and 21. The last one contains a 1 but does not begin with it, so it
    // stays out.
    QTest::newRow("pieces begin with 1") << "RadKs" << "1" << QStringList{QStringLiteral("Čermák"), QStringLiteral("čáp"), "Holub"};
    QTest::newRow("price per piece") << "RadCena" << "10" << QStringList{QStringLiteral("Čermák"), QStringLiteral("čáp")};
    // The total is pieces times price: 10 * 100 gives 1000, while the others come to 10, 1440 and
    // 147.
    QTest::newRow("total") << "RadCelkem" << "1000" << QStringList{QStringLiteral("čáp")};
    // SQLite's LIKE by default ignores case for the letters a to z only, so a capital with a háček
    // needs more than that.
    QTest::newRow("Czech small finds both cases") << "RadKrouzek" << QStringLiteral("č") << QStringList{QStringLiteral("Čermák"), QStringLiteral("čáp")};
    QTest::newRow("a to z case") << "RadKrouzek" << "HOL" << QStringList{"Holub"};
    // As a pattern the underscore stands for one character, so the record with an empty
    // identification is the one left out.
    QTest::newRow("underscore keeps one character or more") << "RadKrouzek" << "_" << QStringList{QStringLiteral("Čermák"), QStringLiteral("čáp"), "Holub"};
    // In "5_kusu" the per cent takes "5_", then "kus" follows and the rest is free.
    QTest::newRow("per cent is any run") << "RadPoznam" << "%kus" << QStringList{"Holub"};
    QTest::newRow("note") << "RadPoznam" << "na" << QStringList{QStringLiteral("Čermák")};
    QTest::newRow("empty text lists all of the side and year") << "RadKrouzek" << "" << QStringList{QStringLiteral("Čermák"), QStringLiteral("čáp"), "Holub", ""};
    QTest::newRow("no match") << "RadKs" << "9" << QStringList();
    // clang-format on
}

void TestRecordSearch::searchByColumn()
{
    QFETCH(QString, column);
    QFETCH(QString, text);
    QFETCH(QStringList, identifications);
    app->form().findChild<QRadioButton*>(column)->click();
    // A line edit signals a change only when its text differs. Without the extra "x" the row with
    // an empty text would set what is already there, and no search would run.
    named<QLineEdit>("EditZHled")->setText(text + "x");
    named<QLineEdit>("EditZHled")->setText(text);
    QStringList result = found(RecordQueries::Identifikace);
    // Sorted on both sides, because this test is about which rows are found. Their order is
    // checked in resultComesInTheListingOrder().
    result.sort();
    identifications.sort();
    QCOMPARE(result, identifications);
    QVERIFY(app->dialogs.takeShown().isEmpty());
}

void TestRecordSearch::everyKeystrokeSearchesAndCounts()
{
    named<QRadioButton>("RadKs")->click();
    // Goes in as a key press, one character at a time: "1" leaves the pieces 1, 10 and 12, and
    // "12" leaves one row.
    QTest::keyClick(named<QLineEdit>("EditZHled"), '1');
    QCOMPARE(named<StatusPanels>("Status")->panelText(0),
             QStringLiteral("HOLUB - zobrazených záznamů: 3"));
    QTest::keyClick(named<QLineEdit>("EditZHled"), '2');
    QCOMPARE(found(RecordQueries::Ks), QStringList{"12"});
    QCOMPARE(named<StatusPanels>("Status")->panelText(0),
             QStringLiteral("HOLUB - zobrazených záznamů: 1"));
}

void TestRecordSearch::columnChoiceMovesTheFocus()
{
    // The focus is put elsewhere first, so the check cannot pass just because the field had it
    // from the start.
    named<DataGrid>("GridZaz")->setFocus();
    named<QRadioButton>("RadCelkem")->click();
    QVERIFY(named<QLineEdit>("EditZHled")->hasFocus());
}

void TestRecordSearch::searchLeavesTheEditAndTheMaterial()
{
    RecordEntry& entry = *named<RecordEntry>("RecordEntry");
    AppFixture::clickRow(*named<DataGrid>("GridZaz"), 0);
    // Row 0 is the purchase of 5.1.2006 with 1 piece. The search then replaces the rows under the
    // edit, and the form must keep both its button text and its values.
    entry.editCurrentRecord();
    named<QLineEdit>("EditZHled")->setText("5.");
    QCOMPARE(named<QPushButton>("ButPridat")->text(), "Upravit");
    QCOMPARE(named<QLineEdit>("EditKs")->text(), "1");
    QCOMPARE(named<QueryObject>("ADOmat")->recordCount(), 1);
}

void TestRecordSearch::afterTypingTheRowActionsNeedAClickedRow()
{
    QTest::keyClicks(named<QLineEdit>("EditZHled"), "5");
    // The search leaves no row chosen, so editing asks for one instead of opening whichever record
    // came first in the result.
    named<RecordEntry>("RecordEntry")->editCurrentRecord();
    QCOMPARE(app->dialogs.take(Kind::Inform), QStringList{"Vyberte záznam!"});
    AppFixture::clickRow(*named<DataGrid>("GridZaz"), 0);
    named<RecordEntry>("RecordEntry")->editCurrentRecord();
    QVERIFY(app->dialogs.takeShown().isEmpty());
    QCOMPARE(named<QPushButton>("ButPridat")->text(), "Upravit");
}

void TestRecordSearch::listingReplacesTheResult()
{
    // No column is chosen here, so the search uses the one set at the start: only the date
    // 15.1.2006 begins with 15.
    named<QLineEdit>("EditZHled")->setText("15");
    QCOMPARE(named<QueryObject>("ADOQuery")->recordCount(), 1);
    named<QRadioButton>("RadNakup")->click();
    QCOMPARE(found(RecordQueries::Datum),
             (QStringList{"5.1.2006", "15.1.2006", "5.2.2006", "6.2.2006"}));
    QCOMPARE(named<QLineEdit>("EditZHled")->text(), "15");
}

void TestRecordSearch::resultComesInTheListingOrder()
{
    // Entered out of date order: the listing sorts by date, then by entry.
    app->insertRecord("Holub", "1.1.2006", "N", "13", "1", "pozdě zapsaný");
    app->insertRecord("Holub", "5.1.2006", "N", "14", "1", "týž den");
    named<QRadioButton>("RadNakup")->click();
    const QStringList listing = found(RecordQueries::Ks);
    // The pieces identify the rows: 13 is from 1.1., then come 1 and 14, both from 5.1. with the
    // later entry second, then 10, 12 and 21.
    QCOMPARE(listing, (QStringList{"13", "1", "14", "10", "12", "21"}));

    named<QRadioButton>("RadKs")->click();
    named<QLineEdit>("EditZHled")->setText("1");
    // Only 21 drops out; the others keep the places they had in the listing.
    QCOMPARE(found(RecordQueries::Ks), (QStringList{"13", "1", "14", "10", "12"}));
    named<QLineEdit>("EditZHled")->clear();
    QCOMPARE(found(RecordQueries::Ks), listing);
}

void TestRecordSearch::emptiedFieldShowsTheListingItself()
{
    // A record without an identification is in the listing, though no pattern matches it.
    app->database.execute("UPDATE Holub SET Identifikace = NULL WHERE Datum = '6.2.2006'");
    named<QRadioButton>("RadKrouzek")->click();
    QTest::keyClick(named<QLineEdit>("EditZHled"), 'H');
    QCOMPARE(found(RecordQueries::Datum), QStringList{"5.2.2006"});
    QTest::keyClick(named<QLineEdit>("EditZHled"), Qt::Key_Backspace);
    // The row of 6.2.2006 is back although its identification is NULL. A search for "anything" in
    // that column would have left it out and counted 3.
    QCOMPARE(found(RecordQueries::Datum),
             (QStringList{"5.1.2006", "15.1.2006", "5.2.2006", "6.2.2006"}));
    QCOMPARE(named<StatusPanels>("Status")->panelText(0),
             QStringLiteral("HOLUB - zobrazených záznamů: 4"));
}

QTEST_MAIN(TestRecordSearch)
#include "tst_recordsearch.moc"
