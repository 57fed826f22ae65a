/*
 * Drives the record entry form of a started application under Qt Test and checks the outcome in
 * the form's fields, the grid's query and the Holub table. Before each test function and each data
 * row, init builds a fresh fixture and looks the widgets up by object name; cleanup destroys that
 * fixture, so tests don't build on one another. A typical test seeds rows, lists them, clicks one,
 * edits, saves or removes it, and reads the table back. Dialogs are recorded: an answer is queued
 * before the action, and the shown texts are taken after it. Calls expected to end in an Error
 * dialog run through app->guarded.
 */
#include "AppFixture.h"
#include "CharacterLimitCheck.h"
#include "app/MainWindow.h"
#include "core/IniFile.h"
#include "ledger/MaterialQueries.h"
#include "ledger/QueryObject.h"
#include "ledger/RecordQueries.h"
#include "records/RecordEntry.h"
#include "records/RecordsSection.h"
#include "widgets/DataGrid.h"
#include "widgets/PictureButton.h"
#include "widgets/StatusPanels.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using Kind = RecordingDialogs::Kind;

namespace {

// Reads the table directly instead of through the grid's query, so a stale listing can't hide a
// wrong write. Each row becomes one string with its cells joined by '|', in ID order; empty cells
// leave adjacent bars, as in "1.6.2005|2|50|100|||P|2005". The column order here is the one all
// expected strings in the tests follow, so changing it means changing them too.
QStringList storedRecords(AppFixture& app)
{
    const TextTable rows = app.database.query(
        "SELECT Datum, Ks, Cena_Ks, Cena_celkem, Identifikace, Poznamka, Sekce, Rok FROM Holub "
        "ORDER BY ID");
    QStringList records;
    for (int row = 0; row < rows.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < rows.columnCount(); ++column)
            cells.append(rows.cell(row, column));
        records.append(cells.join('|'));
    }
    return records;
}

// Overwrites all four fields: a call with only pieces and price also clears identification and
// note. The date is left alone, so tests that need another one set it separately, and the total is
// left to the form, which recomputes it when setText changes pieces or price.
void fill(const QString& pieces, const QString& price, const QString& identification = {},
          const QString& note = {})
{
    named<QLineEdit>("EditKs")->setText(pieces);
    named<QLineEdit>("EditCena")->setText(price);
    named<QLineEdit>("EditKrouzek")->setText(identification);
    named<QLineEdit>("EditPoz")->setText(note);
}

} // namespace

// The record entry: the computed total, saving new and edited records with their year, the edit
// and remove pictures on the grid's row, and the date lock.
class TestRecordEntry : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the slots by name: init and cleanup surround every test function and every
    // data row, and a slot ending in _data fills the table for the slot of the same name without
    // that ending. Renaming one of a pair breaks the link.
    void init();
    void cleanup();

    void totalFollowsPiecesAndPrice_data();
    void totalFollowsPiecesAndPrice();
    void saveStoresANewRecord();
    void saveOfAnotherYearListsThatYear();
    void yearIsWrittenOnceInOrderOfFirstUse();
    void settingsFailureStoresNothingAndKeepsTheEntry();
    void saveIsRefused_data();
    void saveIsRefused();
    void editSavesTheLoadedRow();
    void editedRowShowsItsStoredTotal();
    void rowActionsNeedAFocusedGridWithARow_data();
    void rowActionsNeedAFocusedGridWithARow();
    void removalAsksFirst_data();
    void removalAsksFirst();
    void removingTheEditedRowEndsTheEdit();
    void removingAnotherRowKeepsTheEdit();
    void updateOfAVanishedRowSaysSo();
    void rowChangedByAnotherProgramIsNotOverwritten_data();
    void rowChangedByAnotherProgramIsNotOverwritten();
    void failedSaveKeepsTheListing();
    void dateUnlocksOnlyForANewRecord();
    void fieldsTakeNoMoreThanTheirColumns();

private:
    // Replaced for every test. The two raw pointers below are looked up from the running
    // application and are not deleted here.
    std::unique_ptr<AppFixture> app;
    RecordEntry* entry = nullptr;
    RecordsSection* records = nullptr;
};

// The fixture is prepared with the table Holub and the year 2006, which is why later checks find
// "2006" already in the year list. The start must show no dialog, since a leftover one would be
// counted by the tests that compare shown dialogs. If this check fails, Qt Test skips the test
// function.
void TestRecordEntry::init()
{
    app = std::make_unique<AppFixture>();
    app->prepare({"Holub"}, {"2006"});
    app->start();
    records = named<RecordsSection>("RecordsSection");
    entry = named<RecordEntry>("RecordEntry");
    QVERIFY(app->dialogs.takeShown().isEmpty());
}

// Runs after a failed test as well. The pointers entry and records keep their old values here, so
// nothing may use them until the next init sets them again.
void TestRecordEntry::cleanup()
{
    app.reset();
}

// An empty number counts as 0, while text that is not a whole 32-bit number, including a lone
// minus or only blanks, leaves the total empty.
void TestRecordEntry::totalFollowsPiecesAndPrice_data()
{
    // clang-format off
    QTest::addColumn<QString>("pieces");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("total");

    QTest::newRow("product") << "3" << "12" << "36";
    QTest::newRow("empty pieces count as 0") << "" << "12" << "0";
    QTest::newRow("negative") << "-2" << "5" << "-10";
    QTest::newRow("blanks around") << " 3 " << "12 " << "36";
    QTest::newRow("plus sign") << "+4" << "2" << "8";
    QTest::newRow("minus typed first") << "-" << "5" << "";
    QTest::newRow("letters") << "3a" << "5" << "";
    QTest::newRow("decimal") << "3" << "1,5" << "";
    QTest::newRow("blanks only") << "  " << "5" << "";
    // Each factor must fit 32 bits but the product needs 64: 2147483647 squared is
    // 4611686014132420609.
    QTest::newRow("largest product") << "2147483647" << "2147483647" << "4611686014132420609";
    QTest::newRow("smallest times largest") << "-2147483648" << "2147483647" << "-4611686016279904256";
    // One above the largest signed 32-bit value, so the total is empty even though the product
    // would be small.
    QTest::newRow("beyond 32 bits") << "2147483648" << "1" << "";
    // clang-format on
}

void TestRecordEntry::totalFollowsPiecesAndPrice()
{
    QFETCH(QString, pieces);
    QFETCH(QString, price);
    QFETCH(QString, total);
    // Typed key by key, so the form also sees each unfinished value on the way, such as "-" before
    // "-2". None of these may raise a dialog, which the last check confirms. An empty string sends
    // no key at all; in that row the price alone brings about the total.
    QTest::keyClicks(named<QLineEdit>("EditKs"), pieces);
    QTest::keyClicks(named<QLineEdit>("EditCena"), price);
    QCOMPARE(named<QLineEdit>("EditCelkem")->text(), total);
    QVERIFY(app->dialogs.takeShown().isEmpty());
}

// Pieces are stored as typed, blanks included, while the total is computed from the trimmed
// number: " 3 " and 12 give 36. The quotes, the percent sign and the accented letters in the note
// must come back from the table unchanged.
void TestRecordEntry::saveStoresANewRecord()
{
    fill(" 3 ", "12", "K-1", QStringLiteral("mláďata \"A\" 5%"));
    entry->saveRecord();
    QVERIFY(app->dialogs.takeShown().isEmpty());
    QCOMPARE(storedRecords(*app),
             QStringList{QStringLiteral("5.3.2006| 3 |12|36|K-1|mláďata \"A\" 5%|N|2006")});
    // After a save the form is ready for the next record: the number fields are empty, the date is
    // filled in, and focus is on the grid, where the row actions need it.
    QCOMPARE(named<QLineEdit>("EditKs")->text(), QString());
    QCOMPARE(named<QLineEdit>("EditCelkem")->text(), QString());
    QCOMPARE(named<QLineEdit>("EditDatum")->text(), "5.3.2006");
    QVERIFY(named<DataGrid>("GridZaz")->hasFocus());
    QCOMPARE(named<QueryObject>("ADOQuery")->recordCount(), 1);
    QCOMPARE(named<StatusPanels>("Status")->panelText(0),
             QStringLiteral("HOLUB - zobrazených záznamů: 1"));
}

// Saving under a year other than the selected one switches the whole window to that year. One
// material is seeded per year, so the material list shows which year is in force: only "oves"
// belongs to 2005.
void TestRecordEntry::saveOfAnotherYearListsThatYear()
{
    app->insertMaterial("seno", "100", "2006");
    app->insertMaterial("oves", "50", "2005");
    // This choice is what makes the stored Sekce "P"; records saved without it get "N".
    named<QRadioButton>("RadProdej")->click();
    entry->unlockDate();
    named<QLineEdit>("EditDatum")->setText("1.6.2005");
    fill("2", "50");
    entry->saveRecord();
    QCOMPARE(storedRecords(*app), QStringList{"1.6.2005|2|50|100|||P|2005"});
    QCOMPARE(IniFile(app->folder.iniPath()).readKeys("Rocniky"), (QStringList{"2006", "2005"}));
    QCOMPARE(named<QComboBox>("ComboRok")->currentText(), "2005");
    QCOMPARE(AppFixture::column(*named<QueryObject>("ADOQuery"), RecordQueries::Datum),
             QStringList{"1.6.2005"});
    // The material list follows the selected year.
    QCOMPARE(AppFixture::column(*named<QueryObject>("ADOmat"), MaterialQueries::Druh),
             QStringList{"oves"});
    QCOMPARE(named<StatusPanels>("Status")->panelText(3),
             QStringLiteral("MATERIÁL - zobrazených záznamů: 1"));
}

// The dates alternate between 2006 and 2004, so each year comes up twice. The prepared 2006 stays
// first, 2004 is appended once, and the selection ends on 2004 because the last saved record
// belongs to it.
void TestRecordEntry::yearIsWrittenOnceInOrderOfFirstUse()
{
    for (const QString date : {"1.1.2006", "2.1.2004", "3.1.2006", "4.1.2004"}) {
        entry->unlockDate();
        named<QLineEdit>("EditDatum")->setText(date);
        fill("1", "1");
        entry->saveRecord();
    }
    QCOMPARE(IniFile(app->folder.iniPath()).readKeys("Rocniky"), (QStringList{"2006", "2004"}));
    QCOMPARE(named<QComboBox>("ComboRok")->count(), 2);
    QCOMPARE(named<QComboBox>("ComboRok")->currentText(), "2004");
}

void TestRecordEntry::settingsFailureStoresNothingAndKeepsTheEntry()
{
    // A folder where the write's temporary file goes makes the write fail.
    QVERIFY(QDir().mkpath(app->folder.iniPath() + ".tmp"));
    // A year that the year list does not hold yet.
    entry->unlockDate();
    named<QLineEdit>("EditDatum")->setText("5.3.2005");
    fill("3", "12");
    app->guarded([this] { entry->saveRecord(); });
    // The message names the file by its absolute path with the platform's separators, and a full
    // stop is joined to the end.
    QCOMPARE(app->dialogs.take(Kind::Error),
             QStringList{QStringLiteral("Do souboru %1 nelze zapisovat")
                             .arg(QDir::toNativeSeparators(
                                 QFileInfo(app->folder.iniPath()).absoluteFilePath())) +
                         "."});
    // The year is written first: no record is stored under a year that no list reaches, and
    // the entry keeps what was typed.
    QVERIFY(storedRecords(*app).isEmpty());
    QCOMPARE(named<QLineEdit>("EditKs")->text(), "3");
}

// Missing or malformed input is answered with an Inform dialog, a number that can't be converted
// with an Error dialog. The kind travels as int, which a test table can hold without registering
// the enum as a metatype.
void TestRecordEntry::saveIsRefused_data()
{
    // clang-format off
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("pieces");
    QTest::addColumn<QString>("price");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");

    // Within this function the name hides the helper function fill, so the helper can't be called
    // here.
    const QString fill = QStringLiteral("Zadejte všechny potřebné údaje!");
    const QString badDate = QStringLiteral(
        "Zadejte datum ve tvaru den.měsíc.rok se čtyřmístným rokem, například 5.3.2006.");
    const int inform = int(Kind::Inform), error = int(Kind::Error);
    QTest::newRow("no pieces") << "5.3.2006" << "" << "12" << inform << fill;
    QTest::newRow("no price") << "5.3.2006" << "3" << "" << inform << fill;
    QTest::newRow("slashes") << "13/12/2006" << "3" << "12" << inform << badDate;
    QTest::newRow("no such day") << "31.2.2006" << "3" << "12" << inform << QStringLiteral("Datum 31.2.2006 v kalendáři není: takový den měsíc nemá.");
    // The leading blank is dropped for the check and in the message, yet the field must still show
    // it afterwards. 2007 is not a leap year.
    QTest::newRow("no 29 February") << " 29.2.2007" << "3" << "12" << inform << QStringLiteral("Datum 29.2.2007 v kalendáři není: takový den měsíc nemá.");
    QTest::newRow("no day") << "5.2006" << "3" << "12" << inform << badDate;
    QTest::newRow("no full stops") << "5032006" << "3" << "12" << inform << badDate;
    QTest::newRow("pieces no number") << "5.3.2006" << " 3a " << "12" << error << "'3a' není platné celé číslo.";
    QTest::newRow("price no number") << "5.3.2006" << "3" << "1,5" << error << "'1,5' není platné celé číslo.";
    // 3000000000 is above 2147483647, the largest signed 32-bit value, so it is refused like text
    // that is no number.
    QTest::newRow("pieces beyond 32 bits") << "5.3.2006" << "3000000000" << "1" << error << "'3000000000' není platné celé číslo.";
    // clang-format on
}

void TestRecordEntry::saveIsRefused()
{
    QFETCH(QString, date);
    QFETCH(QString, pieces);
    QFETCH(QString, price);
    QFETCH(int, kind);
    QFETCH(QString, message);
    entry->unlockDate();
    named<QLineEdit>("EditDatum")->setText(date);
    fill(pieces, price, "K-1");
    app->guarded([&] { entry->saveRecord(); });
    const QList<RecordingDialogs::Shown> shown = app->dialogs.takeShown();
    // Exactly one dialog: a refusal must stop the save at the first problem instead of reporting
    // several.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(int(shown.first().kind), kind);
    QCOMPARE(shown.first().text, message);
    QVERIFY(storedRecords(*app).isEmpty());
    // A refused save leaves the fields exactly as typed, so the user can correct them. The year
    // list must stay unchanged too, even for the row dated 2007, so checking comes before the year
    // is written.
    QCOMPARE(named<QLineEdit>("EditDatum")->text(), date);
    QCOMPARE(named<QLineEdit>("EditKs")->text(), pieces);
    QCOMPARE(named<QLineEdit>("EditKrouzek")->text(), "K-1");
    QCOMPARE(IniFile(app->folder.iniPath()).readKeys("Rocniky"), QStringList{"2006"});
}

void TestRecordEntry::editSavesTheLoadedRow()
{
    app->insertRecord("Holub", "1.1.2006", "N", "1", "10", "A");
    app->insertRecord("Holub", "2.1.2006", "N", "2", "10", "B");
    records->listRecords();
    // Grid rows count from 0, so this is the record of 2.1.2006. The click also gives the grid the
    // focus that editCurrentRecord demands.
    AppFixture::clickRow(*named<DataGrid>("GridZaz"), 1);
    entry->editCurrentRecord();
    QCOMPARE(named<QLineEdit>("EditDatum")->text(), "2.1.2006");
    QCOMPARE(named<QLineEdit>("EditKs")->text(), "2");
    QCOMPARE(named<QLineEdit>("EditCelkem")->text(), "20");
    QCOMPARE(named<QLineEdit>("EditKrouzek")->text(), "B");
    QCOMPARE(named<QPushButton>("ButPridat")->text(), "Upravit");
    QCOMPARE(named<QPushButton>("ButPridat")->text(), "Upravit");
    // While a row is edited, the two pictures swap places. isHidden reports only whether the
    // widget itself was hidden, so the check doesn't depend on its parents being visible.
    QVERIFY(named<PictureButton>("ImgPridat")->isHidden());
    QVERIFY(!named<PictureButton>("ImgPridatUp")->isHidden());

    named<QLineEdit>("EditKs")->setText("5");
    named<PictureButton>("ImgPridatUp")->clicked();
    // Pieces 5 at price 10 give the new total 50. The first row is compared as well, to show that
    // the update touches no other record.
    QCOMPARE(storedRecords(*app),
             (QStringList{"1.1.2006|1|10|10|A||N|2006", "2.1.2006|5|10|50|B||N|2006"}));
    QCOMPARE(named<QPushButton>("ButPridat")->text(), QStringLiteral("Přidat"));
    QVERIFY(!named<PictureButton>("ImgPridat")->isHidden());
    QVERIFY(named<PictureButton>("ImgPridatUp")->isHidden());
}

// The stored total 25 deliberately differs from 2 times 10. Loading the row must show 25, although
// filling pieces and price would compute 20; only a later change recomputes it, here 2 times 11 to
// 22.
void TestRecordEntry::editedRowShowsItsStoredTotal()
{
    app->database.execute(RecordQueries::insert("Holub"),
                          {"1.1.2006", "2", "10", "25", "", "", "N", "2006"});
    records->listRecords();
    AppFixture::clickRow(*named<DataGrid>("GridZaz"), 0);
    entry->editCurrentRecord();
    QCOMPARE(named<QLineEdit>("EditCelkem")->text(), "25");
    named<QLineEdit>("EditCena")->setText("11");
    QCOMPARE(named<QLineEdit>("EditCelkem")->text(), "22");
}

void TestRecordEntry::rowActionsNeedAFocusedGridWithARow_data()
{
    // clang-format off
    QTest::addColumn<bool>("withRow");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("remove");

    QTest::newRow("edit, grid without focus") << true << false << false;
    QTest::newRow("edit, grid without rows") << false << true << false;
    QTest::newRow("remove, grid without focus") << true << false << true;
    QTest::newRow("remove, grid without rows") << false << true << true;
    // clang-format on
}

void TestRecordEntry::rowActionsNeedAFocusedGridWithARow()
{
    QFETCH(bool, withRow);
    QFETCH(bool, focused);
    QFETCH(bool, remove);
    if (withRow)
        app->insertRecord("Holub", "1.1.2006", "N");
    records->listRecords();
    if (focused)
        named<DataGrid>("GridZaz")->setFocus();
    else
        named<QLineEdit>("EditKs")->setFocus();
    // Queued although no question is expected: if the removal went ahead and asked, it would be
    // told Yes, and the row count below would reveal it.
    app->dialogs.answerNext(true);
    remove ? entry->removeCurrentRecord() : entry->editCurrentRecord();
    QCOMPARE(app->dialogs.take(Kind::Inform), QStringList{"Vyberte záznam!"});
    QCOMPARE(storedRecords(*app).size(), withRow ? 1 : 0);
    QCOMPARE(named<QPushButton>("ButPridat")->text(), QStringLiteral("Přidat"));
}

void TestRecordEntry::removalAsksFirst_data()
{
    // clang-format off
    QTest::addColumn<bool>("yes");
    QTest::newRow("No keeps the row") << false;
    QTest::newRow("Yes removes it") << true;
    // clang-format on
}

// The answer has to be queued before the call, since the question is asked inside it. The table
// and the grid's query are both counted, so a removal must also refresh the listing. The
// half-typed note belongs to a new record and must survive either answer.
void TestRecordEntry::removalAsksFirst()
{
    QFETCH(bool, yes);
    app->insertRecord("Holub", "1.1.2006", "N", "1");
    app->insertRecord("Holub", "2.1.2006", "N", "2");
    records->listRecords();
    named<QLineEdit>("EditPoz")->setText("rozepsáno");
    AppFixture::clickRow(*named<DataGrid>("GridZaz"), 0);
    app->dialogs.answerNext(yes);
    entry->removeCurrentRecord();
    QCOMPARE(app->dialogs.take(Kind::Confirm), QStringList{"Opravdu chcete záznam odstranit?"});
    QCOMPARE(storedRecords(*app).size(), yes ? 1 : 2);
    QCOMPARE(named<QueryObject>("ADOQuery")->recordCount(), yes ? 1 : 2);
    QCOMPARE(named<QLineEdit>("EditPoz")->text(), QStringLiteral("rozepsáno"));
}

// Once its row is gone the edit has nothing left to update, so the form returns to entering a new
// record with its fields cleared.
void TestRecordEntry::removingTheEditedRowEndsTheEdit()
{
    app->insertRecord("Holub", "1.1.2006", "N", "1");
    records->listRecords();
    AppFixture::clickRow(*named<DataGrid>("GridZaz"), 0);
    entry->editCurrentRecord();
    AppFixture::clickRow(*named<DataGrid>("GridZaz"), 0);
    app->dialogs.answerNext(true);
    entry->removeCurrentRecord();
    QVERIFY(storedRecords(*app).isEmpty());
    QCOMPARE(named<QPushButton>("ButPridat")->text(), QStringLiteral("Přidat"));
    QCOMPARE(named<QLineEdit>("EditKs")->text(), QString());
    QCOMPARE(named<QPushButton>("ButPridat")->text(), QStringLiteral("Přidat"));
    QVERIFY(!named<PictureButton>("ImgPridat")->isHidden());
}

void TestRecordEntry::removingAnotherRowKeepsTheEdit()
{
    app->insertRecord("Holub", "1.1.2006", "N", "1");
    app->insertRecord("Holub", "2.1.2006", "N", "2");
    records->listRecords();
    AppFixture::clickRow(*named<DataGrid>("GridZaz"), 0);
    entry->editCurrentRecord();
    named<QLineEdit>("EditKs")->setText("7");
    AppFixture::clickRow(*named<DataGrid>("GridZaz"), 1);
    // Row 1 is removed while row 0 is being edited. The edit must stay tied to the record it
    // loaded and not to the grid's current row, and the typed 7 must outlast the refreshed
    // listing.
    app->dialogs.answerNext(true);
    entry->removeCurrentRecord();
    QCOMPARE(app->dialogs.take(Kind::Confirm).size(), 1);
    QCOMPARE(named<QPushButton>("ButPridat")->text(), "Upravit");
    entry->saveRecord();
    // Passes only because take above already removed the confirmation from the recorded dialogs.
    QVERIFY(app->dialogs.takeShown().isEmpty());
    // The price 10 comes from the seeded record, so 7 pieces give 70.
    QCOMPARE(storedRecords(*app), QStringList{"1.1.2006|7|10|70|||N|2006"});
}

void TestRecordEntry::updateOfAVanishedRowSaysSo()
{
    app->insertRecord("Holub", "1.1.2006", "N", "1");
    records->listRecords();
    AppFixture::clickRow(*named<DataGrid>("GridZaz"), 0);
    entry->editCurrentRecord();
    // Deleting behind the form's back leaves the loaded edit pointing at a missing record. The
    // save must report this, neither passing silently nor inserting the record anew, and the form
    // stays in edit mode.
    app->database.execute("DELETE FROM Holub");
    app->guarded([this] { entry->saveRecord(); });
    QCOMPARE(app->dialogs.take(Kind::Error),
             QStringList{QStringLiteral("Upravovaný záznam již neexistuje.")});
    QCOMPARE(named<QPushButton>("ButPridat")->text(), "Upravit");
    QVERIFY(storedRecords(*app).isEmpty());
}

// The foreign changes touch columns other than the pieces edited in the test, so a difference in
// any of these must be noticed, not only a clash on the same field.
void TestRecordEntry::rowChangedByAnotherProgramIsNotOverwritten_data()
{
    // clang-format off
    QTest::addColumn<bool>("edit");
    QTest::addColumn<QString>("otherChange");
    QTest::newRow("edit after another note") << true << "UPDATE Holub SET Poznamka = 'nemocný'";
    QTest::newRow("edit after a note that was empty emptied") << true << "UPDATE Holub SET Identifikace = NULL, Poznamka = 'x'";
    QTest::newRow("removal after another price") << false << "UPDATE Holub SET Cena_Ks = '12', Cena_celkem = '12'";
    // clang-format on
}

void TestRecordEntry::rowChangedByAnotherProgramIsNotOverwritten()
{
    QFETCH(bool, edit);
    QFETCH(QString, otherChange);
    app->insertRecord("Holub", "1.1.2006", "N", "1", "10", "CZ-1");
    records->listRecords();
    AppFixture::clickRow(*named<DataGrid>("GridZaz"), 0);
    entry->editCurrentRecord();
    named<QLineEdit>("EditKs")->setText("2");
    // Another window on the same ledger saves its own change meanwhile.
    app->database.execute(otherChange);
    // Taken after the foreign change, so equality at the end means that change survived and
    // nothing of ours was written.
    const QStringList before = storedRecords(*app);
    // Matters for the removal: even a confirmed one must be refused when the row has changed. The
    // edit stays open with the typed 2 in both cases.
    app->dialogs.answerNext(true);
    app->guarded([&] { edit ? entry->saveRecord() : entry->removeCurrentRecord(); });
    QCOMPARE(app->dialogs.take(Kind::Error),
             QStringList{QStringLiteral("Záznam mezitím změnil jiný program. Načtěte ho znovu.")});
    QCOMPARE(storedRecords(*app), before);
    QCOMPARE(named<QPushButton>("ButPridat")->text(), "Upravit");
    QCOMPARE(named<QLineEdit>("EditKs")->text(), "2");
}

void TestRecordEntry::failedSaveKeepsTheListing()
{
    app->insertRecord("Holub", "1.1.2006", "N");
    app->insertRecord("Holub", "2.1.2006", "N");
    records->listRecords();
    AppFixture::clickRow(*named<DataGrid>("GridZaz"), 0);
    entry->editCurrentRecord();
    // The file refuses the write, as a full disk does.
    app->database.execute("CREATE TRIGGER refuse BEFORE UPDATE ON Holub"
                          " BEGIN SELECT RAISE(FAIL, 'database or disk is full'); END");
    named<QLineEdit>("EditKs")->setText("3");
    app->guarded([this] { entry->saveRecord(); });
    // Only the number of dialogs is checked, not the text. The grid's query must still hold both
    // rows after the error.
    QCOMPARE(app->dialogs.take(Kind::Error).size(), 1);
    QCOMPARE(named<QueryObject>("ADOQuery")->recordCount(), 2);
    QCOMPARE(AppFixture::column(*named<QueryObject>("ADOQuery"), RecordQueries::Datum),
             (QStringList{"1.1.2006", "2.1.2006"}));
}

// Unlocking focuses the date and selects all of it, so typing replaces it; moving the focus
// elsewhere locks it again. During an edit the same picture gives only a message and the field
// stays read-only.
void TestRecordEntry::dateUnlocksOnlyForANewRecord()
{
    QVERIFY(named<QLineEdit>("EditDatum")->isReadOnly());
    named<PictureButton>("ImgDat")->clicked();
    QVERIFY(!named<QLineEdit>("EditDatum")->isReadOnly());
    QVERIFY(named<QLineEdit>("EditDatum")->hasFocus());
    QCOMPARE(named<QLineEdit>("EditDatum")->selectedText(), "5.3.2006");
    named<QLineEdit>("EditKs")->setFocus();
    QVERIFY(named<QLineEdit>("EditDatum")->isReadOnly());

    app->insertRecord("Holub", "1.1.2006", "N");
    records->listRecords();
    AppFixture::clickRow(*named<DataGrid>("GridZaz"), 0);
    entry->editCurrentRecord();
    named<PictureButton>("ImgDat")->clicked();
    QCOMPARE(app->dialogs.take(Kind::Inform),
             QStringList{QStringLiteral("Datum lze měnit pouze u nového záznamu.")});
    QVERIFY(named<QLineEdit>("EditDatum")->isReadOnly());
}

// The note may hold 255 characters, each of the other four fields 50.
void TestRecordEntry::fieldsTakeNoMoreThanTheirColumns()
{
    for (QLineEdit* field : {named<QLineEdit>("EditDatum"), named<QLineEdit>("EditKs"),
                             named<QLineEdit>("EditCena"), named<QLineEdit>("EditKrouzek")})
        checkCharacterLimit(field, 50);
    checkCharacterLimit(named<QLineEdit>("EditPoz"), 255);
}

// Supplies main with the application object and runs the private slots. The moc include has to
// follow because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestRecordEntry)
#include "tst_recordentry.moc"
