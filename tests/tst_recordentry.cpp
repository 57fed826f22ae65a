#include "AppFixture.h"
#include "widgets/DataGrid.h"
#include "core/IniFile.h"
#include "widgets/PictureButton.h"
#include "widgets/StatusPanels.h"
#include "app/TFormDefault.h"
#include "data/QueryObject.h"
#include "records/RecordEntry.h"
#include "data/RecordQueries.h"
#include "records/RecordsSection.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using Kind = RecordingDialogs::Kind;

namespace {

QStringList storedRecords(TFormDefault& form)
{
    const TextTable rows = form.database.query(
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

void fill(RecordEntry& entry, const QString& pieces, const QString& price,
          const QString& identification = {}, const QString& note = {})
{
    entry.EditKs->setText(pieces);
    entry.EditCena->setText(price);
    entry.EditKrouzek->setText(identification);
    entry.EditPoz->setText(note);
}

} // namespace

// The record entry: the computed total, saving new and edited records with their year, the edit
// and remove pictures on the grid's row, and the date lock.
class TestRecordEntry : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void totalFollowsPiecesAndPrice_data();
    void totalFollowsPiecesAndPrice();
    void saveStoresANewRecord();
    void saveOfAnotherYearListsThatYear();
    void yearIsWrittenOnceInOrderOfFirstUse();
    void settingsFailureAfterSaveKeepsTheEntry();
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
    void dateUnlocksOnlyForANewRecord();
    void fieldsTakeNoMoreThanTheirColumns();

private:
    std::unique_ptr<AppFixture> app;
    RecordEntry* entry = nullptr;
    RecordsSection* records = nullptr;
};

void TestRecordEntry::init()
{
    app = std::make_unique<AppFixture>();
    app->prepare({"Holub"}, {"2006"});
    app->start();
    records = &app->records();
    entry = records->entry;
    QVERIFY(app->dialogs.takeShown().isEmpty());
}

void TestRecordEntry::cleanup()
{
    app.reset();
}

void TestRecordEntry::totalFollowsPiecesAndPrice_data()
{
    QTest::addColumn<QString>("pieces");
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("total");

    QTest::newRow("product") << "3"
                             << "12"
                             << "36";
    QTest::newRow("empty pieces count as 0") << ""
                                             << "12"
                                             << "0";
    QTest::newRow("negative") << "-2"
                              << "5"
                              << "-10";
    QTest::newRow("blanks around") << " 3 "
                                   << "12 "
                                   << "36";
    QTest::newRow("plus sign") << "+4"
                               << "2"
                               << "8";
    QTest::newRow("minus typed first") << "-"
                                       << "5"
                                       << "";
    QTest::newRow("letters") << "3a"
                             << "5"
                             << "";
    QTest::newRow("decimal") << "3"
                             << "1,5"
                             << "";
    QTest::newRow("blanks only") << "  "
                                 << "5"
                                 << "";
    QTest::newRow("largest product") << "2147483647"
                                     << "2147483647"
                                     << "4611686014132420609";
    QTest::newRow("smallest times largest") << "-2147483648"
                                            << "2147483647"
                                            << "-4611686016279904256";
    QTest::newRow("beyond 32 bits") << "2147483648"
                                    << "1"
                                    << "";
}

void TestRecordEntry::totalFollowsPiecesAndPrice()
{
    QFETCH(QString, pieces);
    QFETCH(QString, price);
    QFETCH(QString, total);
    QTest::keyClicks(entry->EditKs, pieces);
    QTest::keyClicks(entry->EditCena, price);
    QCOMPARE(entry->EditCelkem->text(), total);
    QVERIFY(app->dialogs.takeShown().isEmpty());
}

void TestRecordEntry::saveStoresANewRecord()
{
    fill(*entry, " 3 ", "12", "K-1", QStringLiteral("mláďata \"A\" 5%"));
    entry->ButPridatClick();
    QVERIFY(app->dialogs.takeShown().isEmpty());
    QCOMPARE(storedRecords(app->form()),
             QStringList{QStringLiteral("5.3.2006| 3 |12|36|K-1|mláďata \"A\" 5%|N|2006")});
    QCOMPARE(entry->EditKs->text(), QString());
    QCOMPARE(entry->EditCelkem->text(), QString());
    QCOMPARE(entry->EditDatum->text(), "5.3.2006");
    QVERIFY(records->GridZaz->hasFocus());
    QCOMPARE(app->form().ADOQuery->recordCount(), 1);
    QCOMPARE(app->form().Status->panelText(0), QStringLiteral("HOLUB - zobrazených záznamů: 1"));
}

void TestRecordEntry::saveOfAnotherYearListsThatYear()
{
    app->insertMaterial("seno", "100", "2006");
    records->RadProdej->click();
    entry->ImgDatClick();
    entry->EditDatum->setText("1.6.2005");
    fill(*entry, "2", "50");
    entry->ButPridatClick();
    QCOMPARE(storedRecords(app->form()), QStringList{"1.6.2005|2|50|100|||P|2005"});
    QCOMPARE(IniFile(app->folder.iniPath()).readKeys("Rocniky"), (QStringList{"2006", "2005"}));
    QCOMPARE(records->ComboRok->currentText(), "2005");
    QCOMPARE(AppFixture::column(*app->form().ADOQuery, RecordQueries::Datum),
             QStringList{"1.6.2005"});
    // The material grid keeps the year it listed.
    QCOMPARE(app->form().ADOmat->recordCount(), 1);
}

void TestRecordEntry::yearIsWrittenOnceInOrderOfFirstUse()
{
    for (const QString date : {"1.1.2006", "2.1.2004", "3.1.2006", "4.1.2004"}) {
        entry->ImgDatClick();
        entry->EditDatum->setText(date);
        fill(*entry, "1", "1");
        entry->ButPridatClick();
    }
    QCOMPARE(IniFile(app->folder.iniPath()).readKeys("Rocniky"), (QStringList{"2006", "2004"}));
    QCOMPARE(records->ComboRok->count(), 2);
    QCOMPARE(records->ComboRok->currentText(), "2004");
}

void TestRecordEntry::settingsFailureAfterSaveKeepsTheEntry()
{
    QFile::remove(app->folder.iniPath());
    QVERIFY(QDir().mkpath(app->folder.iniPath()));
    fill(*entry, "3", "12");
    app->form().guarded([this] { entry->ButPridatClick(); });
    QCOMPARE(
        app->dialogs.take(Kind::Error),
        QStringList{"Unable to write to " +
                    QDir::toNativeSeparators(QFileInfo(app->folder.iniPath()).absoluteFilePath()) +
                    "."});
    // The record is stored; its year is not listed, and the entry keeps what was typed.
    QCOMPARE(storedRecords(app->form()), QStringList{"5.3.2006|3|12|36|||N|2006"});
    QCOMPARE(entry->EditKs->text(), "3");
}

void TestRecordEntry::saveIsRefused_data()
{
    QTest::addColumn<QString>("date");
    QTest::addColumn<QString>("pieces");
    QTest::addColumn<QString>("price");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");

    const QString fill = QStringLiteral("Zadejte všechny potřebné údaje!");
    const QString badDate = QStringLiteral(
        "Zadejte datum ve tvaru den.měsíc.rok se čtyřmístným rokem, například 5.3.2006.");
    const int inform = int(Kind::Inform), error = int(Kind::Error);
    QTest::newRow("no pieces") << "5.3.2006"
                               << ""
                               << "12" << inform << fill;
    QTest::newRow("no price") << "5.3.2006"
                              << "3"
                              << "" << inform << fill;
    QTest::newRow("slashes") << "13/12/2006"
                             << "3"
                             << "12" << inform << badDate;
    QTest::newRow("no such day") << "31.2.2006"
                                 << "3"
                                 << "12" << inform << badDate;
    QTest::newRow("no day") << "5.2006"
                            << "3"
                            << "12" << inform << badDate;
    QTest::newRow("no full stops") << "5032006"
                                   << "3"
                                   << "12" << inform << badDate;
    QTest::newRow("pieces no number") << "5.3.2006"
                                      << " 3a "
                                      << "12" << error << "'3a' is not a valid integer value.";
    QTest::newRow("price no number") << "5.3.2006"
                                     << "3"
                                     << "1,5" << error << "'1,5' is not a valid integer value.";
    QTest::newRow("pieces beyond 32 bits")
        << "5.3.2006"
        << "3000000000"
        << "1" << error << "'3000000000' is not a valid integer value.";
}

void TestRecordEntry::saveIsRefused()
{
    QFETCH(QString, date);
    QFETCH(QString, pieces);
    QFETCH(QString, price);
    QFETCH(int, kind);
    QFETCH(QString, message);
    entry->ImgDatClick();
    entry->EditDatum->setText(date);
    fill(*entry, pieces, price, "K-1");
    app->form().guarded([&] { entry->ButPridatClick(); });
    const QList<RecordingDialogs::Shown> shown = app->dialogs.takeShown();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(int(shown.first().kind), kind);
    QCOMPARE(shown.first().text, message);
    QVERIFY(storedRecords(app->form()).isEmpty());
    QCOMPARE(entry->EditDatum->text(), date);
    QCOMPARE(entry->EditKs->text(), pieces);
    QCOMPARE(entry->EditKrouzek->text(), "K-1");
    QCOMPARE(IniFile(app->folder.iniPath()).readKeys("Rocniky"), QStringList{"2006"});
}

void TestRecordEntry::editSavesTheLoadedRow()
{
    app->insertRecord("Holub", "1.1.2006", "N", "1", "10", "A");
    app->insertRecord("Holub", "2.1.2006", "N", "2", "10", "B");
    records->RadNakupClick();
    AppFixture::clickRow(*records->GridZaz, 1);
    entry->ImgUpraClick();
    QCOMPARE(entry->EditDatum->text(), "2.1.2006");
    QCOMPARE(entry->EditKs->text(), "2");
    QCOMPARE(entry->EditCelkem->text(), "20");
    QCOMPARE(entry->EditKrouzek->text(), "B");
    QCOMPARE(entry->EditStav->text(), "1");
    QCOMPARE(entry->EditID->text(), "2");
    QCOMPARE(entry->ButPridat->text(), "Upravit");
    QVERIFY(entry->ImgPridat->isHidden());
    QVERIFY(!entry->ImgPridatUp->isHidden());

    entry->EditKs->setText("5");
    entry->ImgPridatUp->clicked();
    QCOMPARE(storedRecords(app->form()),
             (QStringList{"1.1.2006|1|10|10|A||N|2006", "2.1.2006|5|10|50|B||N|2006"}));
    QCOMPARE(entry->EditStav->text(), QString());
    QCOMPARE(entry->ButPridat->text(), QStringLiteral("Přidat"));
    QVERIFY(!entry->ImgPridat->isHidden());
    QVERIFY(entry->ImgPridatUp->isHidden());
}

void TestRecordEntry::editedRowShowsItsStoredTotal()
{
    app->form().database.execute(RecordQueries::insert("Holub"),
                                 {"1.1.2006", "2", "10", "25", "", "", "N", "2006"});
    records->RadNakupClick();
    AppFixture::clickRow(*records->GridZaz, 0);
    entry->ImgUpraClick();
    QCOMPARE(entry->EditCelkem->text(), "25");
    entry->EditCena->setText("11");
    QCOMPARE(entry->EditCelkem->text(), "22");
}

void TestRecordEntry::rowActionsNeedAFocusedGridWithARow_data()
{
    QTest::addColumn<bool>("withRow");
    QTest::addColumn<bool>("focused");
    QTest::addColumn<bool>("remove");

    QTest::newRow("edit, grid without focus") << true << false << false;
    QTest::newRow("edit, grid without rows") << false << true << false;
    QTest::newRow("remove, grid without focus") << true << false << true;
    QTest::newRow("remove, grid without rows") << false << true << true;
}

void TestRecordEntry::rowActionsNeedAFocusedGridWithARow()
{
    QFETCH(bool, withRow);
    QFETCH(bool, focused);
    QFETCH(bool, remove);
    if (withRow)
        app->insertRecord("Holub", "1.1.2006", "N");
    records->RadNakupClick();
    if (focused)
        records->GridZaz->setFocus();
    else
        entry->EditKs->setFocus();
    app->dialogs.answerNext(true);
    remove ? entry->ImgSmazClick() : entry->ImgUpraClick();
    QCOMPARE(app->dialogs.take(Kind::Inform), QStringList{"Vyberte záznam!"});
    QCOMPARE(storedRecords(app->form()).size(), withRow ? 1 : 0);
    QCOMPARE(entry->EditStav->text(), QString());
}

void TestRecordEntry::removalAsksFirst_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("No keeps the row") << false;
    QTest::newRow("Yes removes it") << true;
}

void TestRecordEntry::removalAsksFirst()
{
    QFETCH(bool, yes);
    app->insertRecord("Holub", "1.1.2006", "N", "1");
    app->insertRecord("Holub", "2.1.2006", "N", "2");
    records->RadNakupClick();
    entry->EditPoz->setText("rozepsáno");
    AppFixture::clickRow(*records->GridZaz, 0);
    app->dialogs.answerNext(yes);
    entry->ImgSmazClick();
    QCOMPARE(app->dialogs.take(Kind::Confirm), QStringList{"Opravdu chcete záznam odstranit?"});
    QCOMPARE(storedRecords(app->form()).size(), yes ? 1 : 2);
    QCOMPARE(app->form().ADOQuery->recordCount(), yes ? 1 : 2);
    QCOMPARE(entry->EditPoz->text(), QStringLiteral("rozepsáno"));
}

void TestRecordEntry::removingTheEditedRowEndsTheEdit()
{
    app->insertRecord("Holub", "1.1.2006", "N", "1");
    records->RadNakupClick();
    AppFixture::clickRow(*records->GridZaz, 0);
    entry->ImgUpraClick();
    AppFixture::clickRow(*records->GridZaz, 0);
    app->dialogs.answerNext(true);
    entry->ImgSmazClick();
    QVERIFY(storedRecords(app->form()).isEmpty());
    QCOMPARE(entry->EditStav->text(), QString());
    QCOMPARE(entry->EditKs->text(), QString());
    QCOMPARE(entry->ButPridat->text(), QStringLiteral("Přidat"));
    QVERIFY(!entry->ImgPridat->isHidden());
}

void TestRecordEntry::removingAnotherRowKeepsTheEdit()
{
    app->insertRecord("Holub", "1.1.2006", "N", "1");
    app->insertRecord("Holub", "2.1.2006", "N", "2");
    records->RadNakupClick();
    AppFixture::clickRow(*records->GridZaz, 0);
    entry->ImgUpraClick();
    entry->EditKs->setText("7");
    AppFixture::clickRow(*records->GridZaz, 1);
    app->dialogs.answerNext(true);
    entry->ImgSmazClick();
    QCOMPARE(app->dialogs.take(Kind::Confirm).size(), 1);
    QCOMPARE(entry->EditStav->text(), "1");
    QCOMPARE(entry->EditID->text(), "1");
    entry->ButPridatClick();
    QVERIFY(app->dialogs.takeShown().isEmpty());
    QCOMPARE(storedRecords(app->form()), QStringList{"1.1.2006|7|10|70|||N|2006"});
}

void TestRecordEntry::updateOfAVanishedRowSaysSo()
{
    app->insertRecord("Holub", "1.1.2006", "N", "1");
    records->RadNakupClick();
    AppFixture::clickRow(*records->GridZaz, 0);
    entry->ImgUpraClick();
    app->form().database.execute("DELETE FROM Holub");
    app->form().guarded([this] { entry->ButPridatClick(); });
    QCOMPARE(app->dialogs.take(Kind::Error),
             QStringList{QStringLiteral("Upravovaný záznam již neexistuje.")});
    QCOMPARE(entry->EditStav->text(), "1");
    QVERIFY(storedRecords(app->form()).isEmpty());
}

void TestRecordEntry::dateUnlocksOnlyForANewRecord()
{
    QVERIFY(entry->EditDatum->isReadOnly());
    entry->ImgDat->clicked();
    QVERIFY(!entry->EditDatum->isReadOnly());
    QVERIFY(entry->EditDatum->hasFocus());
    QCOMPARE(entry->EditDatum->selectedText(), "5.3.2006");
    entry->EditKs->setFocus();
    QVERIFY(entry->EditDatum->isReadOnly());

    app->insertRecord("Holub", "1.1.2006", "N");
    records->RadNakupClick();
    AppFixture::clickRow(*records->GridZaz, 0);
    entry->ImgUpraClick();
    entry->ImgDat->clicked();
    QCOMPARE(app->dialogs.take(Kind::Inform),
             QStringList{QStringLiteral("Datum lze měnit pouze u nového záznamu.")});
    QVERIFY(entry->EditDatum->isReadOnly());
}

void TestRecordEntry::fieldsTakeNoMoreThanTheirColumns()
{
    for (QLineEdit* field : {entry->EditDatum, entry->EditKs, entry->EditCena, entry->EditKrouzek})
        QCOMPARE(field->maxLength(), 50);
    QCOMPARE(entry->EditPoz->maxLength(), 255);
}

QTEST_MAIN(TestRecordEntry)
#include "tst_recordentry.moc"
