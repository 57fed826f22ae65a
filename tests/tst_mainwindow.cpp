/*
 * Drives the main window the way a user does and compares what it then shows, stores and asks.
 * AppFixture supplies the program folder, the settings, the database, the form and dialogs that
 * are recorded instead of shown; widgets are fetched by object name through named. A test seeds
 * kinds, years and rows first, then runs the first activation with activate or start, because the
 * window takes its kind list, year and listing from what it finds at that moment. After that it
 * acts by clicks, keys, emitted signals or direct calls, and reads the open queries, the status
 * panels and the recorded dialogs. Every test function builds its own fixture, so nothing carries
 * over between tests or data rows.
 */
#include "AppFixture.h"
#include "ModalHelper.h"
#include "app/MainWindow.h"
#include "core/IniFile.h"
#include "kinds/KindsDialog.h"
#include "ledger/ContactQueries.h"
#include "ledger/QueryObject.h"
#include "ledger/RecordQueries.h"
#include "records/MaterialSection.h"
#include "records/RecordEntry.h"
#include "records/RecordSearch.h"
#include "records/RecordsSection.h"
#include "widgets/DataGrid.h"
#include "widgets/PictureButton.h"
#include "widgets/StatusPanels.h"

#include <QComboBox>
#include <QDir>
#include <QFont>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using Kind = RecordingDialogs::Kind;

// The main window: its frame, the activation flow, the listing of the selected kind, year and
// side with the status counts, and the section switch.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    // Qt Test finds the tests among the private slots by name. A slot ending in _data is not a
    // test itself: it fills the table for the slot of the same name, which then runs once for each
    // row.
    void frameBeforeTheFirstActivation();
    void placesAndSizes_data();
    void placesAndSizes();
    void commandsArePicturesWithHints_data();
    void commandsArePicturesWithHints();
    void firstStartAsksForKinds();
    void firstRunMarker_data();
    void firstRunMarker();
    void normalStartListsTheFirstKindInTodaysYear();
    void yearSelectedAtStart_data();
    void yearSelectedAtStart();
    void choosingKindYearOrSideListsAgain();
    void recordsGridShowsDatesInOrder();
    void longYearScrollsToItsLastRow();
    void sectionSwitch();
    void rowPicturesClickedActOnTheClickedRow_data();
    void rowPicturesClickedActOnTheClickedRow();
    void failedListingKeepsTheCount();
    void unusableDatabaseShowsTheErrorBox();
    void unreadableSettingsBesideADatabaseShowTheErrorBox();
    void infoShowsTheAuthor();
    void exitClosesAndReleases();
    void windowComesFirstWhileTheDataIsPrepared();
    void closedWhileTheDataIsPreparedEndsAtOnce();
};

// Neither activate nor start is called, so this is the state the window has before it looks at the
// settings or the database.
void TestMainWindow::frameBeforeTheFirstActivation()
{
    AppFixture app;
    MainWindow& form = app.form();
    QCOMPARE(form.windowTitle(), "Stadovar 2006");
    QCOMPARE(form.size(), QSize(842, 484));
    // Equal minimum and maximum sizes are what keeps the user from resizing the window.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QCOMPARE(named<QGroupBox>("GroupZaz")->title(), QStringLiteral("ZÁZNAMY"));
    // isHidden tells whether the widget itself was hidden. isVisible would be false for every
    // child here, as the window has not been shown, and could not tell the two states apart.
    QVERIFY(named<QGroupBox>("GroupRok")->isHidden());
    QVERIFY(named<DataGrid>("GridZaz")->isHidden());
    QVERIFY(named<QGroupBox>("GroupZobraz")->isHidden());
    QVERIFY(!named<QGroupBox>("GroupMat")->isHidden());
    QVERIFY(!named<QWidget>("Panel1")->isHidden());
    QVERIFY(named<QWidget>("Panel2")->isHidden());
    QVERIFY(named<QRadioButton>("RadZaznamy")->isChecked());
    // Panels 0 and 3 take the counts of the listings, so they stay empty until the first
    // activation has listed something.
    QCOMPARE(named<StatusPanels>("Status")->panelText(0), QString());
    QCOMPARE(named<StatusPanels>("Status")->panelText(2), "1.1 beta");
    QCOMPARE(named<StatusPanels>("Status")->panelText(3), QString());
    // Building the window must not create the database; firstStartAsksForKinds shows that the file
    // is there after the activation.
    QVERIFY(!QFile::exists(app.folder.file("data.mdb")));
}

void TestMainWindow::placesAndSizes_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    // A widget's geometry is relative to its parent, so a place is a position inside the control's
    // own container, not in the window. A control moved to another parent would need new numbers
    // here even if it looked the same on screen.
    QTest::addColumn<QRect>("place");

    // The bars and the panel stack without a gap: 65 + 372 = 437, 437 + 28 = 465 and 465 + 19 =
    // 484, the height of the window. A change to one height has to be carried through the rows
    // below it. Both panels have the same rectangle because the section switch shows one in place
    // of the other.
    QTest::newRow("top bar") << "LMDPanelFill1" << QRect(0, 0, 842, 65);
    QTest::newRow("records panel") << "Panel1" << QRect(0, 65, 842, 372);
    QTest::newRow("contacts panel") << "Panel2" << QRect(0, 65, 842, 372);
    QTest::newRow("bottom bar") << "LMDPanelFill2" << QRect(0, 437, 842, 28);
    QTest::newRow("status bar") << "Status" << QRect(0, 465, 842, 19);
    QTest::newRow("exit") << "ImgExit" << QRect(504, 12, 30, 30);
    QTest::newRow("section switch") << "GroupSekce" << QRect(664, 4, 169, 41);
    QTest::newRow("year group") << "GroupRok" << QRect(8, 4, 81, 45);
    QTest::newRow("year list") << "ComboRok" << QRect(8, 16, 65, 21);
    QTest::newRow("statistics group") << "GroupSoucty" << QRect(96, 4, 273, 45);
    QTest::newRow("statistics of a kind") << "ImgSouc" << QRect(56, 14, 97, 21);
    QTest::newRow("statistics of all") << "ImgSoucVse" << QRect(176, 14, 81, 21);
    QTest::newRow("maker caption") << "LabInf" << QRect(390, 4, 70, 13);
    QTest::newRow("info picture") << "ImgInf" << QRect(470, 5, 12, 12);
    QTest::newRow("kind list") << "ComboDruh" << QRect(16, 10, 289, 21);
    QTest::newRow("records group") << "GroupZaz" << QRect(8, 10, 545, 353);
    QTest::newRow("kinds command") << "ImgUpDruh" << QRect(424, 0, 113, 21);
    QTest::newRow("side group") << "GroupZobraz" << QRect(8, 24, 89, 57);
    QTest::newRow("search group") << "GroupHledat" << QRect(104, 24, 433, 57);
    QTest::newRow("remove picture") << "ImgSmaz" << QRect(14, 86, 16, 16);
    QTest::newRow("edit picture") << "ImgUpra" << QRect(36, 86, 16, 16);
    QTest::newRow("records grid") << "GridZaz" << QRect(11, 104, 520, 169);
    QTest::newRow("entry group") << "GroupPridat" << QRect(8, 288, 529, 57);
    QTest::newRow("material group") << "GroupMat" << QRect(560, 12, 273, 351);
    QTest::newRow("material grid") << "GridMat" << QRect(8, 102, 254, 169);
    // clang-format on
}

void TestMainWindow::placesAndSizes()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    AppFixture app;
    // The rows name controls of different classes, so the lookup goes by the common base QWidget
    // and the object name alone. The check after it stops the row before a null pointer is used.
    const auto* control = app.form().findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), place);
}

void TestMainWindow::commandsArePicturesWithHints_data()
{
    // clang-format off
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("hint");
    // The twin is the push button that shares the picture's place. An empty twin means that there
    // is none to check, and the caption of such a row is not read.
    QTest::addColumn<QString>("twin");
    QTest::addColumn<QString>("caption");

    QTest::newRow("exit") << "ImgExit" << QStringLiteral("Ukončí aplikaci") << "" << "";
    QTest::newRow("statistics of a kind") << "ImgSouc" << QStringLiteral("Zobrazí zisky pro níže zvolený druh") << "ButSoucty" << QStringLiteral("Pro zvolený druh");
    QTest::newRow("statistics of all") << "ImgSoucVse" << QStringLiteral("Zobrazí zisky pro všechny zadané druhy včetně materiálu") << "ButSoucVse" << QStringLiteral("Kompletní");
    QTest::newRow("kinds") << "ImgUpDruh" << QStringLiteral("Umožní přidat/odebrat druh zvířat") << "ButUpDruh" << QStringLiteral("Upravit druhy");
    QTest::newRow("save record") << "ImgPridat" << QStringLiteral("Přidá záznam") << "ButPridat" << QStringLiteral("Přidat");
    QTest::newRow("save material") << "ImgMpridat" << QStringLiteral("Přidá záznam") << "ButMpridat" << QStringLiteral("Přidat");
    QTest::newRow("edit record") << "ImgUpra" << QStringLiteral("Upravit záznam") << "" << "";
    QTest::newRow("unlock date") << "ImgDat" << QStringLiteral("Umožní změnit datum") << "" << "";
    QTest::newRow("remove record") << "ImgSmaz" << QStringLiteral("Odstranit záznam") << "" << "";
    QTest::newRow("remove material") << "ImgMsmaz" << QStringLiteral("Odstranit záznam") << "" << "";
    // clang-format on
}

void TestMainWindow::commandsArePicturesWithHints()
{
    QFETCH(QString, picture);
    QFETCH(QString, hint);
    QFETCH(QString, twin);
    QFETCH(QString, caption);
    AppFixture app;
    const auto* button = app.form().findChild<PictureButton*>(picture);
    QVERIFY(button);
    QCOMPARE(button->toolTip(), hint);
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    // Returning here ends the row as passed, with only the picture's hint and cursor checked.
    if (twin.isEmpty())
        return;
    const auto* push = app.form().findChild<QPushButton*>(twin);
    QVERIFY(push);
    // The push button exists but stays hidden, and the picture lies exactly where it would be. Its
    // caption and place are still compared, so the pair has to be moved together.
    QVERIFY(push->isHidden());
    QCOMPARE(push->text(), caption);
    QCOMPARE(push->geometry(), button->geometry());
}

void TestMainWindow::firstStartAsksForKinds()
{
    AppFixture app;
    bool asked = false;
    // The handler has to be set before activate, because the dialog runs inside that call: asked
    // is read right after it returns. The handler must also close the dialog, or activate would
    // not come back.
    whenModal<KindsDialog>([&](KindsDialog& dialog) {
        asked = true;
        named<QLineEdit>("EditDruh")->setText("Holub");
        dialog.addKind();
        dialog.closeDialog();
    });
    app.activate();
    QVERIFY(asked);
    QCOMPARE(app.dialogs.takeShown().size(), 0);
    // Compared as raw bytes, so the order of the sections, the CRLF line ends and the empty value
    // after the kind's name are fixed as well. No year is written: a start alone does not add
    // today's year to the settings.
    QCOMPARE(app.folder.iniBytes(), QByteArray("[DruhyZ]\r\nHolub=\r\n[View]\r\nex=1\r\n"));
    QCOMPARE(named<QGroupBox>("GroupZaz")->title(), "HOLUB");
    QCOMPARE(named<StatusPanels>("Status")->panelText(0),
             QStringLiteral("HOLUB - zobrazených záznamů: 0"));
    // The material is listed on a first start too; a count of 0 is shown, unlike the empty panel
    // before the activation.
    QCOMPARE(named<StatusPanels>("Status")->panelText(3),
             QStringLiteral("MATERIÁL - zobrazených záznamů: 0"));
    QVERIFY(QFile::exists(app.folder.file("data.mdb")));
}

void TestMainWindow::firstRunMarker_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("view");
    // The marker is the key ex in the section View. Missing or 0 means a first run, which asks for
    // kinds and then leaves 1 behind; another value means that the program ran before, and is left
    // as it is.
    QTest::addColumn<bool>("firstRun");
    QTest::addColumn<QString>("markerAfter");

    QTest::newRow("no View section") << QByteArray() << true << "1";
    QTest::newRow("zero") << QByteArray("[View]\r\nex=0\r\n") << true << "1";
    QTest::newRow("one") << QByteArray("[View]\r\nex=1\r\n") << false << "1";
    QTest::newRow("two") << QByteArray("[View]\r\nex=2\r\n") << false << "2";
    // A key that is present but empty is not the same as a missing one: it does not count as a
    // first run, and stays empty.
    QTest::newRow("empty value") << QByteArray("[View]\r\nex=\r\n") << false << "";
    // clang-format on
}

void TestMainWindow::firstRunMarker()
{
    QFETCH(QByteArray, view);
    QFETCH(bool, firstRun);
    QFETCH(QString, markerAfter);
    AppFixture app;
    app.createKind("Koza");
    // The section is added after what createKind wrote, so the settings list a kind in every row
    // and only the marker differs.
    app.folder.writeIni(app.folder.iniBytes() + view);
    bool asked = false;
    if (firstRun) {
        whenModal<KindsDialog>([&](KindsDialog& dialog) {
            asked = true;
            dialog.closeDialog();
        });
    }
    app.activate();
    QCOMPARE(asked, firstRun);
    // A first run whose settings list kinds shows the first of them once the dialog closes, so
    // that the kind list and the records group agree.
    QCOMPARE(named<QComboBox>("ComboDruh")->currentText(), "KOZA");
    QCOMPARE(named<QGroupBox>("GroupZaz")->title(), "KOZA");
    // The listing has to be open in either case, whether the dialog came first or not.
    QVERIFY(named<QueryObject>("ADOQuery")->isOpen());
    QCOMPARE(IniFile(app.folder.iniPath()).readValue("View", "ex", "0"), markerAfter);
}

void TestMainWindow::normalStartListsTheFirstKindInTodaysYear()
{
    AppFixture app;
    app.prepare({"Holub", "Koza"}, {"2005", "2006", "2007"});
    // Each row after the first two fails the listing for one reason only: 5 is on the other side,
    // 6 is in another year and 7 belongs to another kind. The different Ks values tell which rows
    // came through, so 3 and 4 alone are right.
    app.insertRecord("Holub", "1.1.2006", "N", "3");
    app.insertRecord("Holub", "2.1.2006", "N", "4");
    app.insertRecord("Holub", "3.1.2006", "P", "5");
    app.insertRecord("Holub", "4.1.2005", "N", "6");
    app.insertRecord("Koza", "5.1.2006", "N", "7");
    app.insertMaterial("seno", "100", "2006");
    app.insertMaterial("sláma", "50", "2005");
    app.activate();
    QCOMPARE(app.dialogs.takeShown().size(), 0);
    QCOMPARE(named<QComboBox>("ComboDruh")->count(), 2);
    QCOMPARE(named<QComboBox>("ComboDruh")->currentText(), "HOLUB");
    QCOMPARE(named<QListWidget>("ListTlacDruh")->count(), 2);
    // The year stands in the middle of the settings' list, so neither taking the first nor taking
    // the last one would pass.
    QCOMPARE(named<QComboBox>("ComboRok")->currentText(), "2006");
    QCOMPARE(named<QGroupBox>("GroupZaz")->title(), "HOLUB");
    QVERIFY(!named<QGroupBox>("GroupRok")->isHidden());
    QVERIFY(!named<DataGrid>("GridZaz")->isHidden());
    // The fixture's today is 5 March 2006 unless a test gives another day. The date is offered
    // without leading zeros.
    QCOMPARE(named<QLineEdit>("EditDatum")->text(), "5.3.2006");
    QCOMPARE(AppFixture::column(*named<QueryObject>("ADOQuery"), RecordQueries::Ks),
             (QStringList{"3", "4"}));
    QCOMPARE(named<StatusPanels>("Status")->panelText(0),
             QStringLiteral("HOLUB - zobrazených záznamů: 2"));
    QCOMPARE(named<StatusPanels>("Status")->panelText(3),
             QStringLiteral("MATERIÁL - zobrazených záznamů: 1"));
}

void TestMainWindow::yearSelectedAtStart_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("years");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("selected");
    // The count also proves which year was listed: the test stores one record of 2006, two of 2005
    // and none of 2007.
    QTest::addColumn<int>("listed");

    QTest::newRow("today's year") << QStringList{"2005", "2006"} << QDate(2006, 3, 5) << "2006" << 1;
    // The settings do not know 2007 yet, and no record of it exists, so the year is selected with
    // an empty listing.
    QTest::newRow("1 January: the new year, not the oldest") << QStringList{"2005", "2006"} << QDate(2007, 1, 1) << "2007" << 0;
    QTest::newRow("no year at all: today's year is listed") << QStringList{} << QDate(2005, 6, 1) << "2005" << 2;
    // clang-format on
}

void TestMainWindow::yearSelectedAtStart()
{
    QFETCH(QStringList, years);
    QFETCH(QDate, today);
    QFETCH(QString, selected);
    QFETCH(int, listed);
    // The day is handed to the fixture when it is built, before the activation that chooses the
    // year by it.
    AppFixture app(today);
    app.prepare({"Koza"}, years);
    app.insertRecord("Koza", "1.1.2006", "N");
    app.insertRecord("Koza", "1.1.2005", "N");
    app.insertRecord("Koza", "2.1.2005", "N");
    app.activate();
    QCOMPARE(named<QComboBox>("ComboRok")->currentText(), selected);
    QCOMPARE(named<QueryObject>("ADOQuery")->recordCount(), listed);
    // Today's year is offered in its place, but joins the settings only with a record of it.
    QStringList offered = years;
    // A year missing from the settings is expected at the end of the list. With 2005 and 2006
    // stored and today in 2007 the list shows 2005, 2006, 2007, while the settings still hold two
    // years; with none stored it shows 2005 alone.
    if (!offered.contains(selected))
        offered.append(selected);
    QStringList shown;
    for (int i = 0; i < named<QComboBox>("ComboRok")->count(); ++i)
        shown.append(named<QComboBox>("ComboRok")->itemText(i));
    QCOMPARE(shown, offered);
    QCOMPARE(app.settings.years(), years);
}

void TestMainWindow::choosingKindYearOrSideListsAgain()
{
    AppFixture app;
    app.prepare({"Holub", QStringLiteral("Králík")}, {"2006", "2005"});
    // The Ks values 1 to 4 name the records, and each step below changes one choice so that
    // exactly one other record is left: 2 after the kind, 3 after the side, 4 after the year.
    app.insertRecord("Holub", "1.1.2006", "N", "1");
    app.insertRecord(QStringLiteral("Králík"), "1.1.2006", "N", "2");
    app.insertRecord(QStringLiteral("Králík"), "2.1.2006", "P", "3");
    app.insertRecord(QStringLiteral("Králík"), "3.1.2005", "P", "4");
    app.insertMaterial("seno", "100", "2005");
    app.activate();

    // Typed only to see it go: listing another kind has to empty the entry, or a half-typed record
    // could end up under the wrong kind.
    named<QLineEdit>("EditKs")->setText("9");
    named<QComboBox>("ComboDruh")->setCurrentIndex(1);
    // setCurrentIndex called from code does not emit activated, which Qt keeps for a choice made
    // by the user, so the test emits it.
    emit named<QComboBox>("ComboDruh")->activated(1);
    QCOMPARE(named<QGroupBox>("GroupZaz")->title(), QStringLiteral("KRÁLÍK"));
    QCOMPARE(AppFixture::column(*named<QueryObject>("ADOQuery"), RecordQueries::Ks),
             QStringList{"2"});
    QCOMPARE(named<StatusPanels>("Status")->panelText(0),
             QStringLiteral("KRÁLÍK - zobrazených záznamů: 1"));
    QCOMPARE(named<QLineEdit>("EditKs")->text(), QString());

    named<QRadioButton>("RadProdej")->click();
    QCOMPARE(AppFixture::column(*named<QueryObject>("ADOQuery"), RecordQueries::Ks),
             QStringList{"3"});

    // Index 1 is 2005, because the settings list 2006 first. Kind and side stay as chosen above,
    // which leaves the record with Ks 4.
    named<QComboBox>("ComboRok")->setCurrentIndex(1);
    emit named<QComboBox>("ComboRok")->activated(1);
    QCOMPARE(AppFixture::column(*named<QueryObject>("ADOQuery"), RecordQueries::Ks),
             QStringList{"4"});
    // The year rules the material as well: the only expense is filed under 2005, so it is counted
    // now.
    QCOMPARE(named<StatusPanels>("Status")->panelText(3),
             QStringLiteral("MATERIÁL - zobrazených záznamů: 1"));

    // The side that is checked already lists again too, and empties the entry.
    named<QLineEdit>("EditKs")->setText("9");
    // A click on a radio button that is already checked emits clicked but not toggled. A listing
    // tied to toggled would pass the steps above and fail here.
    named<QRadioButton>("RadProdej")->click();
    QCOMPARE(named<QLineEdit>("EditKs")->text(), QString());
    QVERIFY(app.dialogs.takeShown().isEmpty());
}

void TestMainWindow::recordsGridShowsDatesInOrder()
{
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    // Stored later date first. As text, 10.1.2006 also sorts before 2.1.2006, so only an order by
    // the real date puts the second record on top.
    app.insertRecord("Koza", "10.1.2006", "N", "1");
    app.insertRecord("Koza", "2.1.2006", "N", "2");
    app.activate();
    const DataGrid& grid = *named<DataGrid>("GridZaz");
    QCOMPARE(grid.model()->headerData(0, Qt::Horizontal).toString(), "Datum");
    QCOMPARE(grid.model()->headerData(2, Qt::Horizontal).toString(), "Cena/Ks");
    QCOMPARE(grid.columnWidth(3), 90);
    // The ID and the scope after it are the grid's to read, not shown and not in its model.
    QCOMPARE(grid.model()->columnCount(), int(RecordQueries::Id));
    QCOMPARE(grid.model()->index(0, 0).data().toString(), "2.1.2006");
    QCOMPARE(grid.model()->index(1, 0).data().toString(), "10.1.2006");
}

void TestMainWindow::longYearScrollsToItsLastRow()
{
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    // One transaction around the thousand inserts, as committing each on its own would make the
    // test slow.
    app.database.execute("BEGIN");
    for (int i = 0; i < 1000; ++i) {
        // The day runs from 1 to 28, so it exists in every month: i = 0 gives 1.1.2006, i = 27
        // gives 28.4.2006 and i = 28 gives 1.5.2006. The dates repeat after 84 records, while Ks
        // is i and stays unique.
        const QString date = QString("%1.%2.2006").arg(i % 28 + 1).arg(i % 12 + 1);
        app.insertRecord("Koza", date, "N", QString::number(i));
    }
    app.database.execute("COMMIT");
    // The same statement run directly gives the expected order. Many records share a date, so
    // their places cannot be worked out from the loop above.
    const TextTable all =
        app.database.query(RecordQueries::list("Koza").statement(), {"N", "2006"});
    // The window has to be on screen for keys, focus and scrolling, hence start instead of
    // activate.
    app.start();
    QCOMPARE(named<StatusPanels>("Status")->panelText(0),
             QStringLiteral("KOZA - zobrazených záznamů: 1000"));

    DataGrid& grid = *named<DataGrid>("GridZaz");
    grid.setFocus();
    // Ctrl+End goes to the last cell of the grid; with 1000 records that is row 999.
    QTest::keyClick(&grid, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(grid.currentIndex().row(), 999);
    // The whole cell has to lie inside the viewport. A row that is current but scrolled halfway
    // out fails.
    QVERIFY(grid.viewport()->rect().contains(grid.visualRect(grid.currentIndex())));
    QCOMPARE(grid.currentIndex().siblingAtColumn(RecordQueries::Ks).data().toString(),
             all.cell(999, RecordQueries::Ks));
    // How far a page goes depends on the height of the rows, so the test asks only that the row
    // moved up and then compares it with the expected row of the same number.
    QTest::keyClick(&grid, Qt::Key_PageUp);
    const int row = grid.currentIndex().row();
    QVERIFY(row < 999);
    QCOMPARE(grid.currentIndex().siblingAtColumn(RecordQueries::Datum).data().toString(),
             all.cell(row, RecordQueries::Datum));
}

void TestMainWindow::sectionSwitch()
{
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    app.insertRecord("Koza", "1.1.2006", "N");
    app.insertMaterial("seno", "1", "2006");
    app.insertMaterial("oves", "1", "2006");
    app.database.execute("INSERT INTO Adresar (Prijmeni) VALUES ('Novák')");
    app.activate();

    named<QRadioButton>("RadKontakty")->click();
    QVERIFY(named<QWidget>("Panel1")->isHidden());
    QVERIFY(!named<QWidget>("Panel2")->isHidden());
    // The year and the statistics are disabled and not hidden: they have no meaning for contacts,
    // but the top bar keeps its look.
    QVERIFY(!named<QGroupBox>("GroupRok")->isEnabled());
    QVERIFY(!named<QGroupBox>("GroupSoucty")->isEnabled());
    // Panel 0 serves both sections and takes the contacts' count, while panel 3 belongs to the
    // material and is emptied.
    QCOMPARE(named<StatusPanels>("Status")->panelText(0),
             QStringLiteral("KONTAKTY - zobrazených záznamů: 1"));
    QCOMPARE(named<StatusPanels>("Status")->panelText(3), QString());

    // The way back has to restore both counts. One record against two expenses shows that they are
    // not mixed up.
    named<QRadioButton>("RadZaznamy")->click();
    QVERIFY(!named<QWidget>("Panel1")->isHidden());
    QVERIFY(named<QWidget>("Panel2")->isHidden());
    QVERIFY(named<QGroupBox>("GroupRok")->isEnabled());
    QVERIFY(named<QGroupBox>("GroupSoucty")->isEnabled());
    QCOMPARE(named<StatusPanels>("Status")->panelText(0),
             QStringLiteral("KOZA - zobrazených záznamů: 1"));
    QCOMPARE(named<StatusPanels>("Status")->panelText(3),
             QStringLiteral("MATERIÁL - zobrazených záznamů: 2"));
    QVERIFY(app.dialogs.takeShown().isEmpty());
}

void TestMainWindow::rowPicturesClickedActOnTheClickedRow_data()
{
    // clang-format off
    QTest::addColumn<bool>("contacts");
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("picture");
    // An edit loads the row into its entry; a removal asks first.
    QTest::addColumn<QString>("loadedField");
    QTest::addColumn<QString>("loadedText");

    // K-1 is the last value of the record the test inserts, so finding it in the entry proves that
    // this row was loaded.
    QTest::newRow("edit a record") << false << "GridZaz" << "ImgUpra" << "EditKrouzek" << "K-1";
    // An empty field name marks a removal, for which the test expects the question instead of a
    // filled entry.
    QTest::newRow("remove a record") << false << "GridZaz" << "ImgSmaz" << QString() << QString();
    QTest::newRow("remove an expense") << false << "GridMat" << "ImgMsmaz" << QString() << QString();
    QTest::newRow("edit a contact") << true << "GridKon" << "ImgKonUp" << "EditPrij" << QStringLiteral("Novák");
    QTest::newRow("remove a contact") << true << "GridKon" << "ImgKonSmaz" << QString() << QString();
    // clang-format on
}

void TestMainWindow::rowPicturesClickedActOnTheClickedRow()
{
    // Clicked with the mouse, as a user does: a picture that took the focus from the grid
    // would answer "Vyberte záznam!" to every click.
    QFETCH(bool, contacts);
    QFETCH(QString, grid);
    QFETCH(QString, picture);
    QFETCH(QString, loadedField);
    QFETCH(QString, loadedText);
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    app.insertRecord("Koza", "1.1.2006", "N", "1", "10", "K-1");
    app.insertMaterial("seno", "1", "2006");
    app.database.execute(ContactQueries::insert,
                         {QStringLiteral("Novák"), "Jan", "---", "---", "---", "---"});
    app.start();
    if (contacts)
        named<QRadioButton>("RadKontakty")->click();

    // The click makes row 0 current and gives the grid the focus. Both must still hold when the
    // picture is clicked.
    AppFixture::clickRow(*named<DataGrid>(qPrintable(grid)), 0);
    auto* pictureButton = named<PictureButton>(qPrintable(picture));
    // A picture that is hidden or in the other section's panel could not be clicked by a user, so
    // the row fails here rather than at a missing answer.
    QVERIFY(pictureButton->isVisible());
    QTest::mouseClick(pictureButton, Qt::LeftButton, {}, pictureButton->rect().center());

    // The question alone proves that the clicked row was accepted. An edit has to go through
    // without any dialog, so everything recorded is checked, not just one kind.
    if (loadedField.isEmpty()) {
        QCOMPARE(app.dialogs.take(Kind::Confirm),
                 QStringList{QStringLiteral("Opravdu chcete záznam odstranit?")});
    } else {
        QVERIFY(app.dialogs.takeShown().isEmpty());
        QCOMPARE(named<QLineEdit>(qPrintable(loadedField))->text(), loadedText);
    }
}

void TestMainWindow::failedListingKeepsTheCount()
{
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    app.insertRecord("Koza", "1.1.2006", "N");
    app.activate();
    // The table goes away behind the window's back, after a listing that worked. The next listing
    // is the first to notice.
    app.database.execute("DROP TABLE Koza");

    named<QRadioButton>("RadProdej")->click();
    QCOMPARE(app.dialogs.take(Kind::Error),
             QStringList{QStringLiteral("V databázi %1 chybí tabulka Koza.")
                             .arg(QDir::toNativeSeparators(app.folder.file("data.mdb")))});
    // The failed listing leaves no old rows behind: the query is closed and the grid is empty.
    // Only the count in the status bar is still that of the last listing that succeeded.
    QVERIFY(!named<QueryObject>("ADOQuery")->isOpen());
    QCOMPARE(named<DataGrid>("GridZaz")->model()->rowCount(), 0);
    QCOMPARE(named<StatusPanels>("Status")->panelText(0),
             QStringLiteral("KOZA - zobrazených záznamů: 1"));
}

void TestMainWindow::unusableDatabaseShowsTheErrorBox()
{
    AppFixture app;
    app.prepare({}, {});
    // Written straight into the settings, so that a kind is listed while the place of data.mdb is
    // still free. If a database file were there already, the folder could not be made below.
    IniFile(app.folder.iniPath()).writeValue("DruhyZ", "Koza", "");
    // A folder in the place of the database file cannot be opened as a file, whatever rights the
    // user running the test has.
    QVERIFY(QDir().mkpath(app.folder.file("data.mdb")));
    app.activate();
    QCOMPARE(app.dialogs.take(Kind::Error),
             QStringList{QStringLiteral("Databázi %1 nelze otevřít: složka programu neexistuje "
                                        "nebo do ní nelze zapisovat.")
                             .arg(QDir::toNativeSeparators(app.folder.file("data.mdb")))});
}

void TestMainWindow::unreadableSettingsBesideADatabaseShowTheErrorBox()
{
    AppFixture app;
    app.createKind("Koza");
    // Root reads every file: a folder in the place of data.ini cannot be read.
    QVERIFY(QFile::remove(app.folder.iniPath()));
    QVERIFY(QDir().mkpath(app.folder.iniPath()));
    app.activate();
    // The message names the settings file and not the database. Settings that cannot be read must
    // be told apart from empty ones, which would look like a first start.
    QCOMPARE(app.dialogs.take(Kind::Error),
             QStringList{QStringLiteral("Soubor nastavení %1 nelze přečíst.")
                             .arg(QDir::toNativeSeparators(app.folder.iniPath()))});
}

void TestMainWindow::infoShowsTheAuthor()
{
    AppFixture app;
    // Called without any activation: the info needs neither settings nor a listing, which is why
    // it can stay available while the data is prepared.
    app.form().showAuthorInfo();
    QCOMPARE(app.dialogs.take(Kind::Inform), QStringList{"E-mail autora: autor@stadovar.cz"});
}

void TestMainWindow::exitClosesAndReleases()
{
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    // Shown first, so that the check after the exit sees a change and not a window that was never
    // visible.
    app.form().show();
    app.activate();
    // Without this check the closed query below would prove nothing, as a query that was never
    // opened is closed too.
    QVERIFY(named<QueryObject>("ADOQuery")->isOpen());
    app.form().exitProgram();
    QVERIFY(!app.form().isVisible());
    QVERIFY(!named<QueryObject>("ADOQuery")->isOpen());
    QVERIFY(!named<QueryObject>("ADOmat")->isOpen());
}

namespace {
// A kind whose table an older version or an import left without its index, with a large year.
void makeUnindexedYear(AppFixture& app, int records)
{
    app.prepare({"Holub"}, {"2006"});
    // The statement has no IF EXISTS, so it relies on prepare having created the index under
    // exactly this name. The quotes are needed for the colon.
    app.database.execute(QStringLiteral("DROP INDEX \"idx:Holub\""));
    // The database generates the rows itself, which is far quicker than one insert for each. The
    // counter runs from 1 to the bound number; i = 1 gives 2.1.2006, i = 27 gives 28.1.2006 and i
    // = 28 gives 1.1.2006. Every row has the side N and the year 2006, so a normal start lists
    // them all.
    app.database.execute(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?1)"
        " INSERT INTO Holub (Datum, Ks, Sekce, Rok) SELECT (i % 28 + 1) || '.1.2006', i, 'N',"
        " '2006' FROM n",
        {qint64(records)});
}

// The window shown over such a kind of 150,000 records, its first activation run.
void showWhileTheDataIsPrepared(AppFixture& app)
{
    // The number has to be large enough for the preparation to be still running when the tests
    // look. A much smaller one could finish first, and the checks of the disabled panels would
    // fail.
    makeUnindexedYear(app, 150000);
    app.form().show();
    QVERIFY(QTest::qWaitForWindowExposed(&app.form()));
    // Lets events that are already queued run, then returns without waiting for the data to be
    // ready.
    QCoreApplication::processEvents();
}
} // namespace

void TestMainWindow::windowComesFirstWhileTheDataIsPrepared()
{
    AppFixture app;
    showWhileTheDataIsPrepared(app);
    // Shown at once, saying what it does; only the exit and the info take commands meanwhile.
    QVERIFY(named<StatusPanels>("Status")->panelText(0).startsWith(
        QStringLiteral("Připravuji data k prvnímu otevření… ")));
    QVERIFY(!named<QWidget>("Panel1")->isEnabled());
    QVERIFY(!named<QGroupBox>("GroupSekce")->isEnabled());
    // The way out has to stay open during the wait; the next test uses it.
    QVERIFY(named<PictureButton>("ImgExit")->isEnabled());
    // Then listed as any start lists.
    QTRY_COMPARE_WITH_TIMEOUT(named<StatusPanels>("Status")->panelText(0),
                              QStringLiteral("HOLUB - zobrazených záznamů: 150000"), 60000);
    // Reached only once the count is shown. The wait above keeps processing events and gives up
    // after 60000 ms; by the time the count appears, the controls have to be enabled again.
    QVERIFY(named<QWidget>("Panel1")->isEnabled());
    QVERIFY(named<QGroupBox>("GroupSekce")->isEnabled());
    QCOMPARE(app.dialogs.takeShown().size(), 0);
}

void TestMainWindow::closedWhileTheDataIsPreparedEndsAtOnce()
{
    AppFixture app;
    showWhileTheDataIsPrepared(app);
    // Makes sure that the preparation is still running. Otherwise the exit below would be an
    // ordinary one, which exitClosesAndReleases covers.
    QVERIFY(!named<QWidget>("Panel1")->isEnabled());
    app.form().exitProgram();
    QVERIFY(!app.form().isVisible());
    // Nothing of a session was started or ended: no backup.
    QVERIFY(!QDir(app.folder.file("zalohy")).exists() || QDir(app.folder.file("zalohy")).isEmpty());
    // Leaving in the middle is no error and needs no confirmation, so no dialog may have been
    // recorded.
    QCOMPARE(app.dialogs.takeShown().size(), 0);
}

// Supplies main with the application object that widgets need. The moc output is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
