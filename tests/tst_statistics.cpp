/*
 * Checks the yearly purchase, sale and profit figures twice: as the numbers plain functions return
 * or the errors they throw, and as the texts, colours and places a modal window gives them. The
 * function tests store rows through AppFixture and call computeKindFigures or computeYearFigures
 * on its database. Most window tests store their data, call activate and then go through
 * openAndLook, which arranges the check before a main window handler opens the window, since that
 * call does not return until the window closes. Labels and boxes are found by object name, so
 * those names are part of what is tested.
 */
#include "AppFixture.h"
#include "ModalHelper.h"
#include "app/MainWindow.h"
#include "core/AppError.h"
#include "ledger/StatisticsFigures.h"
#include "stats/StatisticsWindow.h"
#include "widgets/PictureButton.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using Kind = RecordingDialogs::Kind;

namespace {

// Reads the palette role a label draws its plain text with, so a colour can be compared without
// painting the window.
QColor colourOf(const QLabel* label)
{
    return label->palette().color(QPalette::WindowText);
}

// Expected for a profit of zero or more, and for the purchase total of a single kind.
const QColor kGreen(0, 128, 0);
const QColor kRed(255, 0, 0);
// The colour a loss takes between two red phases while it blinks.
const QColor kSilver(192, 192, 192);

} // namespace

// The statistics: the figures of a kind and of the whole year as plain functions, and the window
// that shows them.
class TestStatistics : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a slot ending in _data with the slot of the same name and runs that one once
    // for each row; the other slots run once.
    void kindFigures_data();
    void kindFigures();
    void yearFiguresOfTheWorkedExample();
    void yearWithoutKindsOrMaterial();
    void sumsBeyond32Bits();
    void sumBeyond64BitsSaysSo();
    void storedNonNumberStops_data();
    void storedNonNumberStops();
    void failedOpeningLeavesNoWindow();
    void oneKindWindow();
    void tenDigitFiguresFitTheirBox();
    void noKindShownAsksForOne();
    void boxesOfManyKinds_data();
    void boxesOfManyKinds();
    void summaryPlaces_data();
    void summaryPlaces();
    void negativeTotalProfitBlinks();
    void zeroProfitIsGreenAndStill();
    void twoOpeningsInARow();

private:
    // Opens the window with a handler of the main window and runs a check in it before it closes.
    void openAndLook(AppFixture& app, void (MainWindow::*opening)(),
                     const std::function<void(StatisticsWindow&)>& look)
    {
        // The checks sit in a callback. If no window came up they would not run at all and the
        // test would pass, so the flag proves that they did.
        bool seen = false;
        // Has to be arranged before the handler is called: the modal window holds that call in its
        // own event loop, and the check must run inside it.
        whenModal<StatisticsWindow>([&](StatisticsWindow& window) {
            seen = true;
            look(window);
            // A failed QVERIFY or QCOMPARE in the callback returns from the callback alone, so
            // this line is still reached and the modal loop ends instead of hanging the test.
            window.closeDialog();
        });
        app.guarded([&] { (app.form().*opening)(); });
        // An error met while opening is recorded as a dialog. Asked before the flag, it makes a
        // failure print the error's text rather than just a missing window.
        QCOMPARE(app.dialogs.take(Kind::Error), QStringList());
        QVERIFY(seen);
    }
};

// Section N counts as bought and P as sold, and the profit is sales minus purchases.
void TestStatistics::kindFigures_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("rows"); // section:pieces:total:year
    QTest::addColumn<qint64>("bought");
    QTest::addColumn<qint64>("purchases");
    QTest::addColumn<qint64>("sold");
    QTest::addColumn<qint64>("sales");
    QTest::addColumn<qint64>("profit");
    // Pieces 1 + 2 = 3 for 150 + 300 = 450, two sold for 700, so the profit is 700 - 450 = 250.
    QTest::newRow("bought and sold") << QStringList{"N:1:150:2006", "N:2:300:2006", "P:2:700:2006"} << qint64(3) << qint64(450) << qint64(2) << qint64(700) << qint64(250);
    QTest::newRow("purchases only") << QStringList{"N:3:450:2006"} << qint64(3) << qint64(450) << qint64(0) << qint64(0) << qint64(-450);
    // A kind without records gives zeros, not an error.
    QTest::newRow("no records") << QStringList{} << qint64(0) << qint64(0) << qint64(0) << qint64(0) << qint64(0);
    // The figures are asked for 2006, so the purchase of 2005 and the sale of 2007 drop out and
    // the profit is 80.
    QTest::newRow("other years do not count") << QStringList{"N:3:450:2005", "P:1:100:2007", "P:1:80:2006"} << qint64(0) << qint64(0) << qint64(1) << qint64(80) << qint64(80);
    // Blanks around a stored number are ignored: " 3 " and "4 " add up to 7 pieces.
    QTest::newRow("pieces with blanks") << QStringList{"N: 3 :30:2006", "N:4 :40:2006"} << qint64(7) << qint64(70) << qint64(0) << qint64(0) << qint64(-70);
    // Leading zeros and signs are read as part of a number: 007 is 7 and +30 is 30. The negative
    // sale lowers the result to -5 - 30 = -35.
    QTest::newRow("numbers as the entries take them") << QStringList{"N:007:+30:2006", "P:-1:-05:2006"} << qint64(7) << qint64(30) << qint64(-1) << qint64(-5) << qint64(-35);
    // clang-format on
}

void TestStatistics::kindFigures()
{
    QFETCH(QStringList, rows);
    QFETCH(qint64, bought);
    QFETCH(qint64, purchases);
    QFETCH(qint64, sold);
    QFETCH(qint64, sales);
    QFETCH(qint64, profit);
    AppFixture app;
    app.createKind("Holub");
    // Written with plain SQL so that blanks and signs are stored as given and the total need not
    // be pieces times price.
    for (const QString& row : rows) {
        const QStringList parts = row.split(':');
        app.database.execute(
            "INSERT INTO Holub (Sekce, Ks, Cena_celkem, Rok) VALUES (?1, ?2, ?3, ?4)",
            {parts[0], parts[1], parts[2], parts[3]});
    }
    // The kind was created as "Holub"; its figures must be found whatever the case of the name.
    const KindFigures figures = computeKindFigures(app.database, "HOLUB", "2006");
    QCOMPARE(figures.boughtPieces, bought);
    QCOMPARE(figures.purchaseTotal, purchases);
    QCOMPARE(figures.soldPieces, sold);
    QCOMPARE(figures.saleTotal, sales);
    QCOMPARE(figures.profit, profit);
}

// insertRecord takes pieces and the price of one, so A buys for 100 and sells for 3 * 100 = 300,
// and B buys for 5 * 100 = 500. With 50 for material the expenses are 100 + 500 + 50 = 650 and the
// profit is 300 - 650 = -350. The material of 2005 is left out.
void TestStatistics::yearFiguresOfTheWorkedExample()
{
    AppFixture app;
    app.createKind("A");
    app.createKind("B");
    app.insertRecord("A", "1.1.2006", "N", "1", "100");
    app.insertRecord("A", "2.1.2006", "P", "3", "100");
    app.insertRecord("B", "3.1.2006", "N", "5", "100");
    app.insertMaterial("seno", "50", "2006");
    app.insertMaterial("sláma", "999", "2005");
    const YearFigures figures = computeYearFigures(app.database, {"A", "B"}, "2006");
    QCOMPARE(figures.kinds.size(), 2);
    // The kinds come back in the order they were asked for, and their own profit does not carry
    // the material: A has 300 - 100 = 200.
    QCOMPARE(figures.kinds[0].profit, 200);
    QCOMPARE(figures.kinds[1].profit, -500);
    QCOMPARE(figures.kinds[1].soldPieces, 0);
    QCOMPARE(figures.material, 50);
    QCOMPARE(figures.totalExpenses, 650);
    QCOMPARE(figures.totalIncome, 300);
    QCOMPARE(figures.totalProfit, -350);
}

void TestStatistics::yearWithoutKindsOrMaterial()
{
    AppFixture app;
    app.insertMaterial("seno", "70", "2006");
    // With no kinds the year still has its material: 0 - 70 = -70.
    YearFigures figures = computeYearFigures(app.database, {}, "2006");
    QVERIFY(figures.kinds.isEmpty());
    QCOMPARE(figures.totalExpenses, 70);
    QCOMPARE(figures.totalIncome, 0);
    QCOMPARE(figures.totalProfit, -70);
    // A year with nothing stored gives zeros as well.
    figures = computeYearFigures(app.database, {}, "2007");
    QCOMPARE(figures.material, 0);
    QCOMPARE(figures.totalProfit, 0);
}

// The sale is 3 * 1500000000 = 4500000000, past the 32-bit maximum of 2147483647. Expenses are
// 3000000000 + 1, which leaves a profit of 1499999999.
void TestStatistics::sumsBeyond32Bits()
{
    AppFixture app;
    app.createKind("Kun");
    app.insertRecord("Kun", "1.1.2006", "P", "3", "1500000000");
    app.insertRecord("Kun", "2.1.2006", "N", "1", "1");
    app.insertMaterial("stáj", "3000000000", "2006");
    const YearFigures figures = computeYearFigures(app.database, {"Kun"}, "2006");
    QCOMPARE(figures.kinds[0].saleTotal, Q_INT64_C(4500000000));
    QCOMPARE(figures.kinds[0].soldPieces, 3);
    QCOMPARE(figures.totalExpenses, Q_INT64_C(3000000001));
    QCOMPARE(figures.totalProfit, Q_INT64_C(1499999999));
}

// Both totals are the largest qint64, 9223372036854775807, so one fits but two do not. The sum has
// to end in a message instead of wrapping round to a negative figure.
void TestStatistics::sumBeyond64BitsSaysSo()
{
    AppFixture app;
    app.createKind("Kun");
    for (int i = 0; i < 2; ++i) {
        app.database.execute(
            "INSERT INTO Kun (Sekce, Ks, Cena_celkem, Rok) VALUES ('P', '1', ?1, '2006')",
            {QString::number(std::numeric_limits<qint64>::max())});
    }
    try {
        computeKindFigures(app.database, "Kun", "2006");
        // Reached when nothing was thrown; without it a computed sum would pass unnoticed.
        QFAIL("the sum was computed");
    } catch (const AppError& failure) {
        QCOMPARE(failure.message(),
                 QStringLiteral("Součet je příliš velký, statistiku nelze spočítat."));
    }
}

// One value in each row is not a whole number, and the message must quote it and lead to its
// place: kind, section, date and identification for a record, name and year for material.
void TestStatistics::storedNonNumberStops_data()
{
    // clang-format off
    QTest::addColumn<QString>("pieces");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("material");
    QTest::addColumn<QString>("message");
    QTest::newRow("fraction in a total") << "1" << "12,5" << "50" << "'12,5' není platné celé číslo. Najdete ho v záznamu: KOZA, Nákup, datum 2.1.2006, identifikace CZ-7.";
    QTest::newRow("decimal point in a total") << "1" << "450.0" << "50" << "'450.0' není platné celé číslo. Najdete ho v záznamu: KOZA, Nákup, datum 2.1.2006, identifikace CZ-7.";
    // A blank inside a number is refused, unlike the blanks around one in kindFigures_data.
    QTest::newRow("thousands apart in a total") << "1" << "1 500" << "50" << "'1 500' není platné celé číslo. Najdete ho v záznamu: KOZA, Nákup, datum 2.1.2006, identifikace CZ-7.";
    QTest::newRow("fraction in a count") << "1.5" << "10" << "50" << "'1.5' není platné celé číslo. Najdete ho v záznamu: KOZA, Nákup, datum 2.1.2006, identifikace CZ-7.";
    // Its 19 digits would still fit a qint64, yet the value is refused.
    QTest::newRow("beyond 18 digits") << "1" << "1234567890123456789" << "50" << "'1234567890123456789' není platné celé číslo. Najdete ho v záznamu: KOZA, Nákup, datum 2.1.2006, identifikace CZ-7.";
    QTest::newRow("word in the material") << "1" << "10" << "hodně" << "'hodně' není platné celé číslo. Najdete ho v záznamu: materiál seno, rok 2006.";
    // An empty price is an error here and does not count as zero.
    QTest::newRow("empty material price") << "1" << "10" << "" << "'' není platné celé číslo. Najdete ho v záznamu: materiál seno, rok 2006.";
    // clang-format on
}

void TestStatistics::storedNonNumberStops()
{
    QFETCH(QString, pieces);
    QFETCH(QString, total);
    QFETCH(QString, material);
    QFETCH(QString, message);
    AppFixture app;
    app.createKind("Koza");
    // A good record stored first, so the message has to pick out CZ-7 and not simply the first
    // record of the kind.
    app.insertRecord("Koza", "1.1.2006", "N", "1", "10", "CZ-6");
    // Plain SQL again, because the faulty pieces and total have to be stored exactly as given.
    app.database.execute("INSERT INTO Koza (Datum, Sekce, Ks, Cena_celkem, Identifikace, Rok)"
                         " VALUES ('2.1.2006', 'N', ?1, ?2, 'CZ-7', '2006')",
                         {pieces, total});
    app.insertMaterial("seno", material, "2006");
    try {
        computeYearFigures(app.database, {"Koza"}, "2006");
        QFAIL("the figures were computed");
    } catch (const ConversionError& failure) {
        QCOMPARE(failure.message(), message);
    }
}

void TestStatistics::failedOpeningLeavesNoWindow()
{
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    // Stored without an identification, so the expected message ends after the date.
    app.database.execute("INSERT INTO Koza (Datum, Sekce, Ks, Cena_celkem, Rok) VALUES "
                         "('3.1.2006', 'P', '1', '1.5', '2006')");
    app.activate();
    bool shown = false;
    whenModal<StatisticsWindow>(
        [&](StatisticsWindow& window) {
            // Should a window open after all, it is closed at once and the test fails on the flag
            // instead of waiting in a modal loop.
            shown = true;
            window.close();
        },
        &app.form());
    // Both openings compute the same bad total, so each must record the same single error.
    for (auto opening : {&MainWindow::showYearStatistics, &MainWindow::showKindStatistics}) {
        app.guarded([&] { (app.form().*opening)(); });
        QCOMPARE(app.dialogs.take(Kind::Error),
                 QStringList{"'1.5' není platné celé číslo. Najdete ho v záznamu: KOZA, "
                             "Prodej, datum 3.1.2006."});
    }
    QVERIFY(!shown);
    // A window half built when the error came would stay a child of the form; neither it nor its
    // blink timer may be left behind.
    QVERIFY(app.form().findChildren<StatisticsWindow*>().isEmpty());
    QVERIFY(app.form().findChildren<QTimer*>("Timer1").isEmpty());
}

void TestStatistics::tenDigitFiguresFitTheirBox()
{
    AppFixture app;
    app.prepare({"Kun"}, {"2006"});
    // Gives ten digits in the pieces and in the total. The sale for 0 keeps the profit at 0 -
    // 2000000000 and leaves a one-digit count to compare fonts with.
    app.insertRecord("Kun", "1.1.2006", "N", "2000000000", "1");
    app.insertRecord("Kun", "2.1.2006", "P", "1", "0");
    app.activate();
    openAndLook(app, &MainWindow::showKindStatistics, [](StatisticsWindow& window) {
        auto* box = window.findChild<QGroupBox*>("Group2006");
        QVERIFY(box);
        const auto value = [box](const char* name) { return box->findChild<QLabel*>(name); };
        QCOMPARE(value("LabZ0")->text(), "-2000000000 Kcz");
        for (const char* name : {"LabKK0", "LabV0", "LabZ0"}) {
            // The label must end inside the box's frame and, in the next check, the text must fit
            // the label, so that no digit is cut off.
            QVERIFY2(value(name)->geometry().right() < box->width() - 2, name);
            QVERIFY2(value(name)->fontMetrics().horizontalAdvance(value(name)->text()) <=
                         value(name)->width(),
                     name);
        }
        // Short figures keep the box's own font.
        QCOMPARE(value("LabPK0")->font().pointSize(), 8);
        QVERIFY(value("LabZ0")->font().pointSizeF() < 8);
    });
}

// Three pieces at 150 make 450, one sold at 200 makes 200, so the profit is 200 - 450 = -250.
void TestStatistics::oneKindWindow()
{
    AppFixture app;
    app.prepare({QStringLiteral("Králíci")}, {"2006"});
    app.insertRecord(QStringLiteral("Králíci"), "1.1.2006", "N", "3", "150");
    app.insertRecord(QStringLiteral("Králíci"), "1.1.2006", "P", "1", "200");
    app.activate();
    openAndLook(app, &MainWindow::showKindStatistics, [](StatisticsWindow& window) {
        QCOMPARE(window.windowTitle(), "Statistika");
        QCOMPARE(window.size(), QSize(200, 220));
        QCOMPARE(window.findChild<PictureButton*>("ImgZav")->pos(), QPoint(118, 22));
        // With a single kind the box is named after the year, while the year window numbers its
        // boxes from 0.
        auto* box = window.findChild<QGroupBox*>("Group2006");
        QVERIFY(box);
        QCOMPARE(box->geometry(), QRect(8, 6, 185, 120));
        QCOMPARE(box->title(), QStringLiteral(" KRÁLÍCI 2006 "));
        for (int line = 0; line < 5; ++line)
            QVERIFY(box->findChild<QLabel*>(QStringLiteral("LabX%1").arg(line)));
        const auto value = [box](const char* name) { return box->findChild<QLabel*>(name); };
        QCOMPARE(value("LabKK0")->text(), "3");
        QCOMPARE(value("LabV0")->text(), "450 Kcz");
        QCOMPARE(value("LabPK0")->text(), "1");
        QCOMPARE(value("LabP0")->text(), "200 Kcz");
        QCOMPARE(value("LabZ0")->text(), "-250 Kcz");
        QCOMPARE(value("LabZ0")->pos(), QPoint(100, 84));
        QCOMPARE(colourOf(value("LabZ0")), kRed);
        QCOMPARE(colourOf(value("LabV0")), kGreen);
        // The summary labels of the whole year exist in this window too, but stay hidden, and the
        // loss does not blink.
        QVERIFY(window.findChild<QLabel*>("Zisk")->isHidden());
        QVERIFY(window.findChild<QLabel*>("Mater")->isHidden());
        QVERIFY(!window.findChild<QTimer*>("Timer1")->isActive());
    });
}

// No window is expected, so nothing is arranged to close one and the handler must return by itself
// after its message.
void TestStatistics::noKindShownAsksForOne()
{
    AppFixture app;
    app.form().showKindStatistics();
    QCOMPARE(app.dialogs.take(Kind::Inform), QStringList{"Vyberte druh!"});
}

// Boxes stand three to a row: 4 and 7 leave one box in the last row, 300 fills a hundred rows.
void TestStatistics::boxesOfManyKinds_data()
{
    // clang-format off
    QTest::addColumn<int>("kinds");
    QTest::newRow("4") << 4;
    QTest::newRow("7") << 7;
    QTest::newRow("300") << 300;
    // clang-format on
}

void TestStatistics::boxesOfManyKinds()
{
    QFETCH(int, kinds);
    AppFixture app;
    QStringList names;
    for (int i = 0; i < kinds; ++i)
        names.append(QStringLiteral("Druh%1").arg(i));
    // One transaction around all the kinds, so that 300 of them are not committed one by one.
    app.database.execute("BEGIN");
    for (const QString& name : names)
        app.createKind(name);
    app.database.execute("COMMIT");
    app.markFirstRunDone();
    app.activate();
    openAndLook(app, &MainWindow::showYearStatistics, [kinds](StatisticsWindow& window) {
        QCOMPARE(window.windowTitle(), "Statistika za rok 2006");
        QCOMPARE(window.size(), QSize(600, 364));
        QCOMPARE(window.findChildren<QGroupBox*>(QRegularExpression("^Group\\d+$")).size(), kinds);
        for (int i = 0; i < kinds; ++i) {
            auto* box = window.findChild<QGroupBox*>(QStringLiteral("Group%1").arg(i));
            QVERIFY(box);
            // Columns are 190 apart and rows 125: box 4 is in column 1 of row 1, at 8 + 190 = 198
            // and 6 + 125 = 131.
            QCOMPARE(box->pos(), QPoint(8 + (i % 3) * 190, 6 + (i / 3) * 125));
            QCOMPARE(box->title(), QStringLiteral(" DRUH%1 ").arg(i));
            // The box number is followed by the caption line, so the fifth caption of box 12 is
            // LabX124.
            QVERIFY(box->findChild<QLabel*>(QStringLiteral("LabX%1%2").arg(i).arg(4)));
            QVERIFY(box->findChild<QLabel*>(QStringLiteral("LabZ%1").arg(i)));
        }
        // The last row can be scrolled into view.
        auto* scroll = window.findChild<QScrollArea*>("Scrol");
        QCOMPARE(scroll->geometry(), QRect(0, 41, 600, 271));
        // Rounds up: 7 kinds give 9 / 3 = 3 rows and a height of 6 + 2 * 125 + 120 = 376, more
        // than the 271 in view.
        const int rows = (kinds + 2) / 3;
        QCOMPARE(scroll->widget()->height(), 6 + (rows - 1) * 125 + 120);
        QCOMPARE(scroll->verticalScrollBar()->singleStep(), 15);
    });
}

void TestStatistics::summaryPlaces_data()
{
    // clang-format off
    QTest::addColumn<int>("width");
    QTest::addColumn<QList<int>>("lefts");
    // Three texts are centred in thirds of 200: (200 - 150) / 2 = 25, then 225 and 425. The profit
    // ends 10 before the right edge: 600 - 150 - 10 = 440.
    QTest::newRow("150") << 150 << QList<int>{25, 225, 425, 440};
    // An odd width shows the rounding: 24.5 and 424.5 go down, 224.5 goes up.
    QTest::newRow("151") << 151 << QList<int>{24, 225, 424, 439};
    // A text wider than its third starts before it, so the first place is negative.
    QTest::newRow("205") << 205 << QList<int>{-2, 198, 398, 385};
    // clang-format on
}

void TestStatistics::summaryPlaces()
{
    QFETCH(int, width);
    QFETCH(QList<int>, lefts);
    const QList<int> placed{
        summaryLeft(Summary::Material, 600, width), summaryLeft(Summary::Expenses, 600, width),
        summaryLeft(Summary::Income, 600, width), summaryLeft(Summary::Profit, 600, width)};
    QCOMPARE(placed, lefts);
}

// The records of the worked example, seen in the window: a total of -350 made of a profit of 200
// and a loss of 500.
void TestStatistics::negativeTotalProfitBlinks()
{
    AppFixture app;
    app.prepare({"A", "B"}, {"2006"});
    app.insertRecord("A", "1.1.2006", "N", "1", "100");
    app.insertRecord("A", "2.1.2006", "P", "3", "100");
    app.insertRecord("B", "3.1.2006", "N", "5", "100");
    app.insertMaterial("seno", "50", "2006");
    app.activate();
    QTimer* timer = nullptr;
    openAndLook(app, &MainWindow::showYearStatistics, [&timer](StatisticsWindow& window) {
        const auto label = [&window](const char* name) { return window.findChild<QLabel*>(name); };
        QCOMPARE(label("Mater")->text(), QStringLiteral("Výdaje za materiál: 50 Kcz"));
        QCOMPARE(label("Vydaj")->text(), QStringLiteral("Celkové výdaje: 650 Kcz"));
        QCOMPARE(label("Prijem")->text(), QStringLiteral("Celkové příjmy: 300 Kcz"));
        QCOMPARE(label("Zisk")->text(), QStringLiteral("Celkový zisk: -350 Kcz"));
        for (const char* name : {"Mater", "Vydaj", "Prijem", "Zisk"})
            QVERIFY(label(name)->isVisible());
        // The width of a label depends on the font, so the place is worked out from the width it
        // really has.
        QCOMPARE(label("Mater")->x(), summaryLeft(Summary::Material, 600, label("Mater")->width()));
        QCOMPARE(label("Zisk")->x(), summaryLeft(Summary::Profit, 600, label("Zisk")->width()));
        QCOMPARE(label("Zisk")->parentWidget()->objectName(), "LMDPanelFill1");
        QCOMPARE(colourOf(label("Zisk")), kRed);
        QCOMPARE(colourOf(window.findChild<QLabel*>("LabZ1")), kRed);
        QCOMPARE(colourOf(window.findChild<QLabel*>("LabZ0")), kGreen);
        timer = window.findChild<QTimer*>("Timer1");
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 500);
        // Two ticks: silver, then red again.
        QSignalSpy ticks(timer, &QTimer::timeout);
        // Returns at the next tick; 5000 ms is merely the longest wait for a timer that fires
        // every 500.
        QVERIFY(ticks.wait(5000));
        QCOMPARE(colourOf(label("Zisk")), kSilver);
        QVERIFY(ticks.wait(5000));
        QCOMPARE(colourOf(label("Zisk")), kRed);
        // Closing must stop the timer, or it would go on changing a closed window. The closeDialog
        // in openAndLook then meets a window already closed.
        window.close();
        QVERIFY(!timer->isActive());
    });
}

// The boundary case: 100 - 100 = 0 belongs to the profit side.
void TestStatistics::zeroProfitIsGreenAndStill()
{
    AppFixture app;
    app.prepare({"A"}, {"2006"});
    app.insertRecord("A", "1.1.2006", "N", "1", "100");
    app.insertRecord("A", "2.1.2006", "P", "1", "100");
    app.activate();
    openAndLook(app, &MainWindow::showYearStatistics, [](StatisticsWindow& window) {
        QCOMPARE(colourOf(window.findChild<QLabel*>("Zisk")), kGreen);
        QVERIFY(!window.findChild<QTimer*>("Timer1")->isActive());
    });
}

void TestStatistics::twoOpeningsInARow()
{
    AppFixture app;
    app.prepare({"A", "B"}, {"2006"});
    app.activate();
    for (int opening = 0; opening < 2; ++opening) {
        openAndLook(app, &MainWindow::showYearStatistics, [](StatisticsWindow& window) {
            QVERIFY(window.findChild<QGroupBox*>("Group0"));
            QVERIFY(window.findChild<QGroupBox*>("Group1"));
            // Counted while the second window is open too: had the first one stayed with the form,
            // there would be two.
            QCOMPARE(window.parentWidget()->findChildren<StatisticsWindow*>().size(), 1);
        });
        QVERIFY(app.dialogs.takeShown().isEmpty());
    }
    QVERIFY(app.form().findChildren<StatisticsWindow*>().isEmpty());
}

// The Q_OBJECT class is defined in this source, so the code moc makes for it is included after the
// class.
QTEST_MAIN(TestStatistics)
#include "tst_statistics.moc"
