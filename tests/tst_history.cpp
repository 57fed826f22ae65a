#include "AppFixture.h"
#include "KeptForReview.h"
#include "ModalHelper.h"
#include "app/MainWindow.h"
#include "core/AppError.h"
#include "ledger/YearHistory.h"
#include "preview/ReportPreview.h"
#include "stats/HistoryWindow.h"
#include "stats/StatisticsWindow.h"
#include "widgets/ObjectNames.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QDebug>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QPainter>
#include <QPdfWriter>
#include <QPicture>
#include <QProcess>
#include <QTest>
#include <QTreeWidget>
#include <memory>

using YearHistory::YearRow;

namespace {

// profit|change|percent of each year, "—" where there is no change.
QStringList profits(const YearHistory::Line& line)
{
    QStringList texts;
    for (const YearRow& row : line.years) {
        // An empty optional prints as a dash, so a missing change cannot be mistaken for a change
        // of 0. Two decimals also round: a fall from 4000000000 to -500 is slightly over 100
        // percent, yet reads -100.00.
        texts.append(
            QStringLiteral("%1|%2|%3")
                .arg(row.profit)
                .arg(row.change ? QString::number(*row.change) : "—")
                .arg(row.changePercent ? QString::number(*row.changePercent, 'f', 2) : "—"));
    }
    return texts;
}

// The window over one kind's two years: a sale of 300 in 2005, a purchase of 2 for 200 in 2006.
std::unique_ptr<HistoryWindow> windowOverTwoYears(AppFixture& app)
{
    // The kind and both years are set up before the records that use them. The window works with
    // this fixture's own dialogs, which tests go on setting after it is built, so the fixture must
    // outlive the returned window: declare it first.
    app.prepare({"A"}, {"2005", "2006"});
    app.insertRecord("A", "1.1.2005", "P", "1", "300");
    // The last two arguments are count and unit price, so 2 at 100 gives the 200 spent and a
    // profit of -200.
    app.insertRecord("A", "1.1.2006", "N", "2", "100");
    return std::make_unique<HistoryWindow>(
        YearHistory::compute(app.database, {"A"}, {"2005", "2006"}), QStringList{"A"}, app.dialogs,
        app.clock, nullptr);
}

} // namespace

// Year against year: the figures of every kind and the whole ledger, and the chart.
class TestHistory : public QObject {
    Q_OBJECT

private slots:
    void figuresOfAWorkedLedger();
    void chartIsDescribedForAScreenReader();
    void storedNonNumberStopsAsTheStatisticsDo();
    // Qt Test does not run this slot as a test: by its _data suffix it supplies the rows for
    // changeRule, which runs once per row.
    void changeRule_data();
    void changeRule();
    void barsShowLossesInTheirYearsColour();
    void tableOfYearsIsExported();
    void chosenKindShowsItsLines();
    void printedChartReachesThePaper();
    void manyKindsAreNarrowedWithANote();
    void emptyLedgerShowsZerosAndANote();
    void chartIsSavedAsPng();
    void opensFromTheYearsStatistics();
};

void TestHistory::figuresOfAWorkedLedger()
{
    AppFixture app;
    // The years are given out of order on purpose; the first row must still be 2005, because each
    // change is measured against the row before it.
    app.prepare({"A", "B"}, {"2007", "2005", "2006"});
    app.insertRecord("A", "1.1.2005", "N", "1", "100");
    app.insertRecord("A", "1.1.2007", "P", "3", "100");
    // 2 pieces at 2000000000 make 4000000000, more than a signed 32-bit integer holds, so this
    // record fails if any step of the sum is narrowed.
    app.insertRecord("B", "1.1.2005", "P", "2", "2000000000");
    app.insertRecord("B", "1.1.2006", "N", "1", "500");
    app.insertRecord("B", "1.1.2007", "P", "1", "1000");
    // Material belongs to the year and not to a kind: it lowers the whole ledger's 2006 from -500
    // to -550 and leaves the lines of A and B alone.
    app.insertMaterial("seno", "50", "2006");
    const QList<YearHistory::Line> lines =
        YearHistory::compute(app.database, {"A", "B"}, app.settings.years());
    // Two kinds give three lines, as the whole ledger comes first.
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0].years[0].year, "2005");
    // A: purchases only, then a year without data, then a profit.
    QCOMPARE(lines[1].years[0].bought, 1);
    QCOMPARE(lines[1].years[0].spent, 100);
    // The percentage is taken from the absolute value of the earlier profit: from -100 to 0 is
    // +100, or 100 percent. 2006 has no data itself but still gets a change; 2007 gets none
    // because the year before it is the one without data.
    QCOMPARE(profits(lines[1]), (QStringList{"-100|—|—", "0|100|100.00", "300|—|—"}));
    // B: four billion earned, a loss, then a profit.
    QCOMPARE(lines[2].years[0].earned, Q_INT64_C(4000000000));
    QCOMPARE(profits(lines[2]),
             (QStringList{"4000000000|—|—", "-500|-4000000500|-100.00", "1000|1500|300.00"}));
    // The whole ledger, the material in 2006.
    QCOMPARE(lines[0].years[1].material, 50);
    QCOMPARE(lines[0].years[1].spent, 550);
    QCOMPARE(lines[0].years[2].sold, 4);
    // The totals are compared afresh, not added up from the kinds' changes: 1300 - (-550) = 1850,
    // and 1850 / 550 = 336.36 percent. 2007 has a change here although A alone has none, since B
    // and the material give the ledger data in 2006.
    QCOMPARE(profits(lines[0]),
             (QStringList{"3999999900|—|—", "-550|-4000000450|-100.00", "1300|1850|336.36"}));
}

void TestHistory::storedNonNumberStopsAsTheStatisticsDo()
{
    AppFixture app;
    app.prepare({"A"}, {"2005", "2006"});
    app.insertRecord("A", "1.1.2005", "N", "1", "100");
    // Written by SQL directly, so that a total with a blank inside it is in the database when the
    // figures are computed.
    app.database.execute("INSERT INTO A (Datum, Sekce, Ks, Cena_celkem, Rok)"
                         " VALUES ('2.1.2006', 'P', '1', '1 500', '2006')");
    try {
        YearHistory::compute(app.database, {"A"}, {"2005", "2006"});
        // Reached only if nothing was thrown; without it, a silently accepted value would let the
        // test pass.
        QFAIL("the figures were computed");
    } catch (const ConversionError& failure) {
        // The message must lead the user to the record, so it names the kind, the section and the
        // date as well as the unreadable value.
        QCOMPARE(failure.message(), QStringLiteral("'1 500' není platné celé číslo. Najdete "
                                                   "ho v záznamu: A, Prodej, datum 2.1.2006."));
    }
}

void TestHistory::changeRule_data()
{
    // clang-format off
    QTest::addColumn<QList<qint64>>("profits"); // a zero year without data is written as 0 with no spending
    QTest::addColumn<QList<bool>>("withData");
    QTest::addColumn<QStringList>("expected");
    // Each expected text is profit|change|percent, as the profits helper writes it.
    QTest::newRow("first year has none") << QList<qint64>{50} << QList<bool>{true} << QStringList{"50|—|—"};
    QTest::newRow("profit grows by half") << QList<qint64>{200, 300} << QList<bool>{true, true} << QStringList{"200|—|—", "300|100|50.00"};
    // 100 - (-200) = 300, and 300 / 200 = 150 percent; dividing by the signed -200 would turn an
    // improvement into a negative percentage.
    QTest::newRow("loss turns into profit") << QList<qint64>{-200, 100} << QList<bool>{true, true} << QStringList{"-200|—|—", "100|300|150.00"};
    // A previous profit of exactly 0 leaves both the change and the percentage empty, even though
    // that year has data.
    QTest::newRow("year before made nothing") << QList<qint64>{0, 100} << QList<bool>{true, true} << QStringList{"0|—|—", "100|—|—"};
    QTest::newRow("year before has no data") << QList<qint64>{0, 100} << QList<bool>{false, true} << QStringList{"0|—|—", "100|—|—"};
    // clang-format on
}

void TestHistory::changeRule()
{
    QFETCH(QList<qint64>, profits);
    QFETCH(QList<bool>, withData);
    QFETCH(QStringList, expected);
    YearHistory::Line line;
    for (int i = 0; i < profits.size(); ++i) {
        YearRow row;
        row.year = QString::number(2000 + i);
        row.profit = profits[i];
        // Whether a year has data shows in its amounts, so a year with data always gets some. The
        // extra 10 keeps a zero profit distinct from an empty year: 0 becomes 10 earned and 10
        // spent, -200 becomes 10 earned and 210 spent.
        row.earned = withData[i] ? qMax<qint64>(profits[i], 0) + 10 : 0;
        row.spent = withData[i] ? row.earned - profits[i] : 0;
        line.years.append(row);
    }
    YearHistory::fillChanges(line.years);
    // The :: is needed because the fetched column named profits hides the helper function here.
    QCOMPARE(::profits(line), expected);
}

void TestHistory::barsShowLossesInTheirYearsColour()
{
    AppFixture app;
    app.prepare({"A", "B"}, {"2005", "2006"});
    app.insertRecord("A", "1.1.2005", "P", "1", "300");
    app.insertRecord("A", "1.1.2006", "N", "1", "100");
    app.insertRecord("B", "1.1.2006", "P", "1", "700");
    HistoryWindow window(YearHistory::compute(app.database, {"A", "B"}, {"2005", "2006"}),
                         {"A", "B"}, app.dialogs, app.clock, nullptr);
    const QList<QAbstractSeries*> series = window.chart()->series();
    // All years share one bar series: each year is a set, and each kind is an index within every
    // set.
    QCOMPARE(series.size(), 1);
    auto* bars = qobject_cast<QBarSeries*>(series.first());
    QVERIFY(bars);
    QCOMPARE(bars->count(), 2);
    QBarSet* year2005 = bars->barSets()[0];
    QBarSet* year2006 = bars->barSets()[1];
    QCOMPARE(year2005->label(), "2005");
    // B has no record in 2005 but still holds a 0 at its index; otherwise the later values would
    // slide under the wrong kind.
    QCOMPARE((QList<qreal>{year2005->at(0), year2005->at(1)}), (QList<qreal>{300, 0}));
    QCOMPARE((QList<qreal>{year2006->at(0), year2006->at(1)}), (QList<qreal>{-100, 700}));
    // A loss is its year's colour, the one the legend shows.
    QVERIFY(!year2006->isBarSelected(0));
    QVERIFY(year2006->color() != year2005->color());
    // A year keeps its colour when an earlier year is shown beside it.
    HistoryWindow longer(YearHistory::compute(app.database, {"A", "B"}, {"2004", "2005", "2006"}),
                         {"A", "B"}, app.dialogs, app.clock, nullptr);
    const QList<QBarSet*> sets =
        qobject_cast<QBarSeries*>(longer.chart()->series().first())->barSets();
    QCOMPARE(sets[1]->label(), "2005");
    QCOMPARE(sets[1]->color(), year2005->color());
    QCOMPARE(sets[2]->color(), year2006->color());
    auto* kinds = qobject_cast<QBarCategoryAxis*>(window.chart()->axes(Qt::Horizontal).first());
    QCOMPARE(kinds->categories(), (QStringList{"A", "B"}));
    QVERIFY(!kinds->truncateLabels());
}

void TestHistory::chosenKindShowsItsLines()
{
    AppFixture app;
    const auto shown = windowOverTwoYears(app);
    HistoryWindow& window = *shown;
    auto* table = window.findChild<QTreeWidget*>("ListVyvoj");
    // Item 0 is the whole ledger, so item 1 is A and its second child is the year 2006. Choosing a
    // year's row is enough to switch the chart from bars to the lines of its kind.
    table->setCurrentItem(table->topLevelItem(1)->child(1));
    const QList<QAbstractSeries*> series = window.chart()->series();
    QCOMPARE(series.size(), 3);
    const auto* profit = qobject_cast<QLineSeries*>(series[2]);
    QCOMPARE(profit->name(), "Zisk");
    // The horizontal value is the year as a number, which the category axis below must match: its
    // label 2005 ends at 2005.0.
    QCOMPARE(profit->points(), (QList<QPointF>{{2005, 300}, {2006, -200}}));
    // Column 6 is the profit, after the name, the two counts, spending, income and material.
    QCOMPARE(table->topLevelItem(1)->child(1)->text(6), "-200");
    // One label a year, written as a year.
    auto* years = qobject_cast<QCategoryAxis*>(window.chart()->axes(Qt::Horizontal).first());
    QVERIFY(years);
    QCOMPARE(years->categoriesLabels(), (QStringList{"2005", "2006"}));
    QCOMPARE(years->endValue("2005"), 2005.0);
}

void TestHistory::manyKindsAreNarrowedWithANote()
{
    AppFixture app;
    QStringList kinds;
    for (int i = 0; i < 12; ++i) {
        kinds.append(QStringLiteral("Druh%1").arg(i));
        app.createKind(kinds.last());
        // Income rises from 10 for Druh0 to 120 for Druh11, so the eight largest are Druh4 to
        // Druh11.
        app.insertRecord(kinds.last(), "1.1.2006", "P", "1", QString::number((i + 1) * 10));
    }
    HistoryWindow window(YearHistory::compute(app.database, kinds, {"2006"}), kinds, app.dialogs,
                         app.clock, nullptr);
    auto* axis = qobject_cast<QBarCategoryAxis*>(window.chart()->axes(Qt::Horizontal).first());
    // The kinds kept stay in the order they were given, not largest first.
    QCOMPARE(axis->categories(), (kinds.mid(4)));
    QCOMPARE(window.findChild<QLabel*>("LabPozn")->text(),
             QStringLiteral("Zobrazeno 8 druhů s největším obratem z 12."));
}

void TestHistory::emptyLedgerShowsZerosAndANote()
{
    AppFixture app;
    app.prepare({"A"}, {"2006"});
    HistoryWindow window(YearHistory::compute(app.database, {"A"}, {"2006"}), {"A"}, app.dialogs,
                         app.clock, nullptr);
    // No records means no series at all, yet the table below still has its row for the year, with
    // a profit of 0.
    QVERIFY(window.chart()->series().isEmpty());
    QCOMPARE(window.findChild<QLabel*>("LabPozn")->text(),
             QStringLiteral("V evidenci zatím nejsou žádné záznamy."));
    auto* table = window.findChild<QTreeWidget*>("ListVyvoj");
    QCOMPARE(table->topLevelItem(1)->child(0)->text(6), "0");
}

void TestHistory::chartIsSavedAsPng()
{
    AppFixture app;
    app.prepare({"A"}, {"2006"});
    app.insertRecord("A", "1.1.2006", "P", "1", "300");
    HistoryWindow window(YearHistory::compute(app.database, {"A"}, {"2006"}), {"A"}, app.dialogs,
                         app.clock, nullptr);
    // The window is shown first so that the chart has its laid-out size, which the size of the
    // picture is measured against.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.saveChartPng(app.folder.file("graf.png"));
    const QImage image(app.folder.file("graf.png"));
    // A picture that cannot be written is told, not lost unseen.
    QVERIFY(QDir().mkdir(app.folder.file("obsazeno.png")));
    QVERIFY_THROWS_EXCEPTION(AppError, window.saveChartPng(app.folder.file("obsazeno.png")));
    // As the user saves it: Ctrl+S asks where, and the suffix is added to a name typed without.
    app.dialogs.saveWith(app.folder.file("graf2"));
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    const auto* chart = window.findChild<QWidget*>(ObjectNames::ChartVyvoj);
    QCOMPARE(QImage(app.folder.file("graf2.png")).size(), chart->size() * HistoryWindow::kPngScale);
    // Checked before the next Ctrl+S, while it still concerns the save that went through.
    QVERIFY2(app.dialogs.suggestedPath().endsWith("/vyvoj.png"),
             qPrintable(app.dialogs.suggestedPath()));
    app.dialogs.saveWith(app.folder.file("obsazeno.png"));
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    const QStringList told = app.dialogs.take(RecordingDialogs::Kind::Error);
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].contains("obsazeno.png"), qPrintable(told[0]));
    // Drawn for a document: twice the window's size.
    QCOMPARE(image.size(), chart->size() * HistoryWindow::kPngScale);
    // As printed: the table of years with its units, then the chart drawn for the paper.
    const PagedReport::Document document = window.printedPages();
    const QList<PagedReport::Page> pages = document.pages();
    QCOMPARE(pages.size(), 2);
    const auto picture = std::find_if(pages[1].begin(), pages[1].end(), [](const auto& item) {
        return item.style == PagedReport::Style::Picture;
    });
    QVERIFY(picture != pages[1].end());
    // The chart travels to the page as recorded drawing commands in a QPicture, which is what lets
    // its texts stay text in the PDF.
    QVERIFY(picture->drawing && !picture->drawing->isNull());
    QVERIFY(PagedReport::writePdf(document, app.folder.file("graf.pdf"), "graf"));
    // The chart's texts are text in the PDF, not pixels.
    QProcess reader;
    // Page 2 holds the chart; the final dash sends the text to standard output, where it is read
    // once the process has ended.
    reader.start("pdftotext", {"-f", "2", "-l", "2", app.folder.file("graf.pdf"), "-"});
    QVERIFY(reader.waitForFinished(60000));
    const QString chartText = QString::fromUtf8(reader.readAllStandardOutput());
    QVERIFY2(chartText.contains(QStringLiteral("Zisk podle druhů a let")), qPrintable(chartText));
    reader.start("pdftotext", {"-layout", "-f", "1", "-l", "1", app.folder.file("graf.pdf"), "-"});
    QVERIFY(reader.waitForFinished(60000));
    // The -layout option keeps a table row on one line, and simplified() shrinks the padding
    // between columns to single blanks, so a whole row can be searched for as one string.
    const QString tableText = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
    QVERIFY2(tableText.contains(QStringLiteral("Zisk (Kč)")), qPrintable(tableText));
    // In portrait the narrow columns' titles wrap, and keep their units.
    for (const QString& unit : {QStringLiteral("(ks)"), QStringLiteral("(%)")})
        QVERIFY2(tableText.contains(unit), qPrintable(tableText));
    // Year, bought, sold, spent and earned: one piece sold for 300 and nothing bought.
    QVERIFY2(tableText.contains(QStringLiteral("2006 0 1 0 Kč 300 Kč")), qPrintable(tableText));
    // A picture of the window is saved only when this variable names a directory; the test's
    // result does not depend on it.
    if (const QString target = qEnvironmentVariable("STADOVAR_RENDER_DIR"); !target.isEmpty())
        window.grab().save(target + "/history.png");
}

void TestHistory::tableOfYearsIsExported()
{
    AppFixture app;
    const auto shown = windowOverTwoYears(app);
    HistoryWindow& window = *shown;
    const QString target = app.folder.file("vyvoj.csv");
    app.dialogs.saveWith(target);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(window.findChild<QTreeWidget*>("ListVyvoj"), Qt::Key_E, Qt::ControlModifier);
    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The first three bytes are the UTF-8 byte order mark, dropped so that the first heading
    // compares equal. Rows end with CR LF.
    const QStringList lines = QString::fromUtf8(file.readAll().mid(3)).split("\r\n");
    QCOMPARE(lines[0], QStringLiteral("Druh / rok;Koupeno (ks);Prodáno (ks);Výdaje (Kč);Příjmy "
                                      "(Kč);Materiál (Kč);Zisk (Kč);Změna (Kč);Změna (%)"));
    // Row 0 is the heading, rows 1 to 3 the whole ledger and its two years, and 4 to 6 kind A and
    // its years. A kind's own row carries only its name.
    QCOMPARE(lines[4], QStringLiteral("A;;;;;;;;"));
    // -200 - 300 = -500, and -500 / 300 gives -166,7 with one decimal and a comma. Material stays
    // empty for a single kind.
    QCOMPARE(lines[6], QStringLiteral("2006;2;0;200;0;;-200;-500;-166,7"));
}

void TestHistory::opensFromTheYearsStatistics()
{
    AppFixture app;
    app.prepare({"A", "B"}, {"2006"});
    app.insertRecord("A", "1.1.2006", "P", "1", "300");
    app.activate();
    bool opened = false;
    // Handlers are registered before the step that opens their dialog, because that step does not
    // return until the dialog is closed. Hence the nesting: the handler for the history is set
    // inside the one for the statistics, just before Ctrl+G.
    whenModal<StatisticsWindow>([&](StatisticsWindow& statistics) {
        whenModalNamed<QDialog>("FormVyvoj", [&](QDialog& history) {
            opened = true;
            history.reject();
        });
        QTest::keyClick(&statistics, Qt::Key_G, Qt::ControlModifier);
        statistics.closeDialog();
    });
    app.guarded([&] { app.form().showYearStatistics(); });
    // Had the history never opened, its handler would not have run and nothing else here would
    // notice.
    QVERIFY(opened);
    QVERIFY(app.dialogs.takeShown().isEmpty());
}

// The chart as it reaches paper through the preview's "Uložit jako PDF": drawn in its box on the
// page, not scaled off it by the printer's resolution.
void TestHistory::printedChartReachesThePaper()
{
    AppFixture app;
    const auto shown = windowOverTwoYears(app);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    const QString pdf = app.folder.file("vyvoj.pdf");
    bool saved = false;
    whenModal<ReportPreview>([&](ReportPreview& preview) {
        // The PDF is saved from inside the handler while the preview is open; closing the preview
        // then lets the Ctrl+P below return.
        saved = preview.saveAsPdf(pdf);
        preview.close();
    });
    QTest::keyClick(shown.get(), Qt::Key_P, Qt::ControlModifier);
    QVERIFY(saved);
    keepForReview(pdf);
    QProcess render;
    // 30 dots per inch is coarse but enough to measure coloured area. pdftoppm adds the page
    // number to the given name, a single digit while the document has fewer than ten pages, hence
    // strana-2.png.
    render.start("pdftoppm",
                 {"-r", "30", "-f", "2", "-l", "2", "-png", pdf, app.folder.file("strana")});
    QVERIFY(render.waitForFinished(60000) && render.exitCode() == 0);
    const QImage page(app.folder.file("strana-2.png"));
    QVERIFY(!page.isNull());
    // The bars of both years, in the middle of the page below its title.
    int coloured = 0;
    for (int y = page.height() / 8; y < page.height() * 7 / 8; ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel = page.pixelColor(x, y);
            // Saturation runs from 0 to 255, so white paper, black text and grey grid lines stay
            // below 80 and only coloured areas count.
            coloured += pixel.hsvSaturation() > 80 ? 1 : 0;
        }
    }
    // At least a fiftieth of the page must be coloured: a page of 248 by 351 pixels needs more
    // than 1740. A chart shrunk into a corner or pushed off the page falls short.
    QVERIFY2(coloured > page.width() * page.height() / 50, qPrintable(QString::number(coloured)));
}

void TestHistory::chartIsDescribedForAScreenReader()
{
    AppFixture app;
    app.prepare({"A"}, {"2006"});
    app.insertRecord("A", "1.1.2006", "P", "1", "1500");
    HistoryWindow window(YearHistory::compute(app.database, {"A"}, {"2006"}), {"A"}, app.dialogs,
                         app.clock, nullptr);
    const auto* chart = window.findChild<QWidget*>(ObjectNames::ChartVyvoj);
    QCOMPARE(chart->accessibleName(), "Zisk podle druhů a let");
    QCOMPARE(chart->accessibleDescription(), "A: 2006 1\u00a0500 Kč");
    // A kind chosen in the table: its lines, year by year.
    auto* table = window.findChild<QTreeWidget*>(ObjectNames::ListVyvoj);
    // Here the kind's own row is chosen, not one of its years. The name and description must
    // follow the selection, since they stand in for a chart that has just changed from bars to
    // lines.
    table->setCurrentItem(table->topLevelItem(1));
    QCOMPARE(chart->accessibleName(), "A");
    QCOMPARE(chart->accessibleDescription(),
             "2006: příjmy 1\u00a0500 Kč, výdaje 0 Kč, zisk 1\u00a0500 Kč");
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestHistory)
#include "tst_history.moc"
