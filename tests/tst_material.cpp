/*
 * Tests the expenses through the main window, from the entry fields to the stored rows and the
 * count in status panel 3. Before each test or data row, init builds a new fixture with one kind
 * and the years 2006 and 2005. A test that adds, removes or searches then seeds its rows, calls
 * start, fetches the section by its object name into material_ and works through it. Results are
 * read both from the query behind the grid and straight from the table, so a wrong listing and a
 * wrong store can be told apart.
 */
#include "AppFixture.h"
#include "CharacterLimitCheck.h"
#include "app/MainWindow.h"
#include "core/IniFile.h"
#include "ledger/MaterialQueries.h"
#include "ledger/QueryObject.h"
#include "records/MaterialSection.h"
#include "records/RecordsSection.h"
#include "widgets/DataGrid.h"
#include "widgets/StatusPanels.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

using Kind = RecordingDialogs::Kind;

// The material list: the expenses of the selected year, added under today's year, removed after
// a confirmation and searched as the user types.
class TestMaterial : public QObject {
    Q_OBJECT

private slots:
    // Qt Test knows init and cleanup by name and calls them around each test function, and around
    // each row of one with data.
    void init();
    void cleanup();

    void addStoresAndListsInOrderOfEntry();
    void addIsRefusedWithoutMaterialOrPrice_data();
    void addIsRefusedWithoutMaterialOrPrice();
    void priceThatIsNoWholeNumberIsRefused_data();
    void priceThatIsNoWholeNumberIsRefused();
    void expenseIsFiledUnderTheSelectedYear();
    void withoutYearsTodaysYearJoinsTheList();
    void removalNeedsAFocusedRowAndAYes_data();
    void removalNeedsAFocusedRowAndAYes();
    void search_data();
    void search();
    void fieldsTakeNoMoreThanTheirColumns();

private:
    // Fills the entry as typing would and runs the command itself. material_ must already point to
    // the section of the current fixture, so a test sets it after start and before the first call.
    void add(const QString& material, const QString& price, const QString& note = {})
    {
        named<QLineEdit>("EditMDruh")->setText(material);
        named<QLineEdit>("EditMcena")->setText(price);
        named<QLineEdit>("EditMpoz")->setText(note);
        material_->addExpense();
    }
    // Reads the rows of the open query, hence what is listed now and not all that is stored.
    QStringList listed() const
    {
        return AppFixture::column(*named<QueryObject>("ADOmat"), MaterialQueries::Druh);
    }

    std::unique_ptr<AppFixture> app;
    // Not owned: it points into the window of app and is of no use once that fixture is gone.
    MaterialSection* material_ = nullptr;
};

void TestMaterial::init()
{
    app = std::make_unique<AppFixture>();
    // The order matters to the tests that choose a year by index: 0 is 2006 and 1 is 2005.
    app->prepare({"Holub"}, {"2006", "2005"});
}

void TestMaterial::cleanup()
{
    // Destroys the window at the end of the test. Left to the assignment in init, the old fixture
    // would live on until the new one had been built beside it.
    app.reset();
}

void TestMaterial::addStoresAndListsInOrderOfEntry()
{
    app->start();
    material_ = named<MaterialSection>("MaterialSection");
    add("seno", "1500", QStringLiteral("zimní"));
    add(QStringLiteral("oves"), "007");
    add(QStringLiteral("sláma"), " 30 ");
    QVERIFY(app->dialogs.takeShown().isEmpty());
    // Neither the alphabet nor the price gives this order, so it can only be the order of entry.
    QCOMPARE(listed(), (QStringList{"seno", "oves", QStringLiteral("sláma")}));
    // A plain number is stored as typed, with its leading zeros and outer blanks. Only the
    // grouping and the currency are taken out, as the price test below shows.
    QCOMPARE(AppFixture::column(*named<QueryObject>("ADOmat"), MaterialQueries::Kc),
             (QStringList{"1500", "007", " 30 "}));
    QCOMPARE(named<StatusPanels>("Status")->panelText(3),
             QStringLiteral("MATERIÁL - zobrazených záznamů: 3"));
    QCOMPARE(named<QLineEdit>("EditMDruh")->text(), QString());
    QCOMPARE(named<QLineEdit>("EditMpoz")->text(), QString());
    // The focus moves from the entry to the grid after an expense is added.
    QVERIFY(named<DataGrid>("GridMat")->hasFocus());
}

void TestMaterial::addIsRefusedWithoutMaterialOrPrice_data()
{
    // clang-format off
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("price");
    QTest::newRow("no material") << "" << "10";
    QTest::newRow("no price") << "seno" << "";
    // clang-format on
}

void TestMaterial::addIsRefusedWithoutMaterialOrPrice()
{
    QFETCH(QString, material);
    QFETCH(QString, price);
    app->start();
    material_ = named<MaterialSection>("MaterialSection");
    // The note is given to see it again: a refusal has to leave the entry as it was, so that the
    // user can add what is missing.
    add(material, price, QStringLiteral("poznámka"));
    QCOMPARE(app->dialogs.take(Kind::Inform),
             QStringList{QStringLiteral("Zadejte všechny potřebné údaje!")});
    QCOMPARE(app->database.query("SELECT count(*) FROM Material").cell(0, 0), "0");
    QCOMPARE(named<QLineEdit>("EditMDruh")->text(), material);
    QCOMPARE(named<QLineEdit>("EditMpoz")->text(), QStringLiteral("poznámka"));
}

void TestMaterial::priceThatIsNoWholeNumberIsRefused_data()
{
    // clang-format off
    QTest::addColumn<QString>("price");
    QTest::addColumn<QString>("stored");
    // An empty refusal marks a price that is accepted; then stored holds the text expected in the
    // table.
    QTest::addColumn<QString>("refusal");
    QTest::newRow("thousands apart, as printed") << "1 500" << "1500" << "";
    QTest::newRow("no-break space and crowns") << QStringLiteral("1\u00A0500 Kč") << "1500" << "";
    QTest::newRow("crowns") << QStringLiteral("150 Kč") << "150" << "";
    QTest::newRow("crowns without a space") << QStringLiteral("150Kč") << "150" << "";
    // A decimal comma gets a message of its own, as it is a number but not one of whole crowns.
    QTest::newRow("decimal comma") << "12,5" << "" << QStringLiteral("Cena '12,5' není v celých korunách: zadejte ji bez haléřů.");
    QTest::newRow("a letter") << "12a" << "" << QStringLiteral("'12a' není platné celé číslo.");
    // A blank groups thousands only if three digits follow. In 1 500 it is dropped, while 1 50 is
    // refused and not read as 150.
    QTest::newRow("blanks that group nothing") << "1 50" << "" << QStringLiteral("'1 50' není platné celé číslo.");
    // clang-format on
}

// A price is typed as the program itself prints money, or as a plain number; what is no whole
// number of crowns is refused, and says why.
void TestMaterial::priceThatIsNoWholeNumberIsRefused()
{
    QFETCH(QString, price);
    QFETCH(QString, stored);
    QFETCH(QString, refusal);
    app->start();
    material_ = named<MaterialSection>("MaterialSection");
    // A price that cannot be read is reported as an error, unlike a missing one, which brings only
    // a notice. The call goes through guarded so that the report ends up among the recorded
    // dialogs.
    app->guarded([&] { add("seno", price); });
    if (refusal.isEmpty()) {
        QCOMPARE(app->dialogs.take(Kind::Error), QStringList());
        QCOMPARE(app->database.query("SELECT Kc FROM Material").cell(0, 0), stored);
        return;
    }
    QCOMPARE(app->dialogs.take(Kind::Error), QStringList{refusal});
    QCOMPARE(app->database.query("SELECT count(*) FROM Material").cell(0, 0), "0");
    // The refused text stays in the field to be corrected.
    QCOMPARE(named<QLineEdit>("EditMcena")->text(), price);
}

void TestMaterial::expenseIsFiledUnderTheSelectedYear()
{
    app->start();
    material_ = named<MaterialSection>("MaterialSection");
    // From here the chosen year is 2005. The expense has to follow it, and the choice must not
    // jump to another year when the expense is added.
    named<QComboBox>("ComboRok")->setCurrentIndex(1);
    emit named<QComboBox>("ComboRok")->activated(1);
    add("seno", "100");
    QCOMPARE(listed(), QStringList{"seno"});
    QCOMPARE(named<QComboBox>("ComboRok")->currentText(), "2005");
    QCOMPARE(app->database.query("SELECT Rok FROM Material").cell(0, 0), "2005");
    // Back in 2006 the list is empty, which proves that the expense was filed under one year only.
    named<QComboBox>("ComboRok")->setCurrentIndex(0);
    emit named<QComboBox>("ComboRok")->activated(0);
    QCOMPARE(listed(), QStringList());
}

void TestMaterial::withoutYearsTodaysYearJoinsTheList()
{
    // Replaces the fixture from init, because today's date is given when a fixture is built and
    // the settings must hold no year.
    app = std::make_unique<AppFixture>(QDate(2007, 1, 2));
    app->prepare({"Holub"}, {});
    app->start();
    material_ = named<MaterialSection>("MaterialSection");
    QCOMPARE(named<QComboBox>("ComboRok")->currentText(), "2007");
    // The year is offered and selected but not yet saved. The first expense below writes it to the
    // settings.
    QCOMPARE(IniFile(app->folder.iniPath()).readKeys("Rocniky"), QStringList());
    // The entry tells which year an expense goes to.
    QCOMPARE(named<QGroupBox>("GroupMprid")->title(),
             QStringLiteral(" Přidat záznam do roku 2007 "));
    add("seno", "100");
    QCOMPARE(IniFile(app->folder.iniPath()).readKeys("Rocniky"), QStringList{"2007"});
    QCOMPARE(named<QComboBox>("ComboRok")->currentText(), "2007");
    QCOMPARE(app->database.query("SELECT Rok FROM Material").cell(0, 0), "2007");
    QCOMPARE(listed(), QStringList{"seno"});
}

void TestMaterial::removalNeedsAFocusedRowAndAYes_data()
{
    // clang-format off
    QTest::addColumn<bool>("clickRow");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<QString>("message");

    // The answer is Yes here too, so only the missing row can be what keeps both expenses.
    QTest::newRow("no row clicked") << false << true << QStringList{"seno", "oves"} << "Vyberte záznam!";
    QTest::newRow("answered No") << true << false << QStringList{"seno", "oves"} << "";
    QTest::newRow("answered Yes") << true << true << QStringList{"oves"} << "";
    // clang-format on
}

void TestMaterial::removalNeedsAFocusedRowAndAYes()
{
    QFETCH(bool, clickRow);
    QFETCH(bool, yes);
    QFETCH(QStringList, left);
    QFETCH(QString, message);
    app->insertMaterial("seno", "1", "2006");
    app->insertMaterial("oves", "1", "2006");
    app->start();
    material_ = named<MaterialSection>("MaterialSection");
    if (clickRow)
        AppFixture::clickRow(*named<DataGrid>("GridMat"), 0);
    // Has to be set before the removal, because the question is asked and answered inside that
    // call.
    app->dialogs.answerNext(yes);
    material_->removeCurrentExpense();
    QCOMPARE(app->dialogs.take(Kind::Inform),
             message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(listed(), left);
    QCOMPARE(named<StatusPanels>("Status")->panelText(3),
             QStringLiteral("MATERIÁL - zobrazených záznamů: %1").arg(left.size()));
}

void TestMaterial::search_data()
{
    // clang-format off
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("material, Czech case") << "RadMdruh" << QStringLiteral("SL") << QStringList{QStringLiteral("sláma")};
    // The text may stand anywhere in the price as a part of it: 1 is found in 100 and 10 but not
    // in 250.
    QTest::newRow("price") << "RadMcena" << "1" << QStringList{"seno", QStringLiteral("sláma")};
    QTest::newRow("note") << "RadMpoz" << QStringLiteral("zim") << QStringList{"seno"};
    QTest::newRow("empty lists the year") << "RadMdruh" << "" << QStringList{"seno", "oves", QStringLiteral("sláma")};
    // The underscore acts as the wildcard of LIKE for any one character. It finds the note zimní,
    // which contains no underscore, and passes over the expenses without a note.
    QTest::newRow("underscore") << "RadMpoz" << "_" << QStringList{"seno"};
    // clang-format on
}

void TestMaterial::search()
{
    QFETCH(QString, column);
    QFETCH(QString, text);
    QFETCH(QStringList, expected);
    app->insertMaterial("seno", "100", "2006", QStringLiteral("zimní"));
    app->insertMaterial("oves", "250", "2006");
    app->insertMaterial(QStringLiteral("sláma"), "10", "2006");
    // Matches the searches for zim and for the underscore as well, but lies in 2005. A search that
    // left the selected year would list seno twice.
    app->insertMaterial("seno", "100", "2005", QStringLiteral("zimní"));
    app->start();
    material_ = named<MaterialSection>("MaterialSection");
    app->form().findChild<QRadioButton*>(column)->setChecked(true);
    // setText signals a change only if the text differs. For the row with the empty text the field
    // is empty already, so without this detour no search would run; the others also see a narrower
    // search widened again.
    named<QLineEdit>("EditMHled")->setText(text + "x");
    named<QLineEdit>("EditMHled")->setText(text);
    // Both lists are sorted because this test is about which rows are found, not about their
    // order.
    QStringList found = listed();
    found.sort();
    expected.sort();
    QCOMPARE(found, expected);
    QCOMPARE(named<StatusPanels>("Status")->panelText(3),
             QStringLiteral("MATERIÁL - zobrazených záznamů: %1").arg(expected.size()));
}

void TestMaterial::fieldsTakeNoMoreThanTheirColumns()
{
    // Asking for the form is enough to have the fields; their limits have to hold before any
    // activation.
    app->form();
    checkCharacterLimit(named<QLineEdit>("EditMDruh"), 50);
    checkCharacterLimit(named<QLineEdit>("EditMcena"), 50);
    checkCharacterLimit(named<QLineEdit>("EditMpoz"), 255);
}

QTEST_MAIN(TestMaterial)
#include "tst_material.moc"
