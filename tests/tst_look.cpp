#include "AppFixture.h"
#include "ModalHelper.h"
#include "app/MainWindow.h"
#include "kinds/KindsDialog.h"
#include "ledger/QueryObject.h"
#include "ledger/RecordQueries.h"
#include "widgets/DataGrid.h"
#include "widgets/Look.h"
#include "widgets/MessageBoxDialogs.h"
#include "widgets/StatusPanels.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTest>
#include <QToolTip>

// What the user reads: Qt's texts in Czech, the window titles as given, kind names in Czech
// capitals, today's date whole in its field, grid titles before any listing, the confirmation
// that does not remove on Enter, whole texts of cut cells.
class TestLook : public QObject {
    Q_OBJECT

private slots:
    void confirmationDefaultsToNo();
    void boxesAreWideEnoughForTheirTitle_data();
    void boxesAreWideEnoughForTheirTitle();
    void confirmationButtonsSpeakCzech();
    void qtDialogsLeaveNoEnglish();
    void statusTextTooLongKeepsItsBeginning();
    void windowsCarryTheProgramsIcon();
    void platformThemesFontGivesWay();
    void windowTitlesAreTheirOwn();
    void kindsInCzechCapitals_data();
    void kindsInCzechCapitals();
    void longestDateFitsTheDateField();
    void gridsShowTheirTitlesBeforeAnyListing_data();
    void gridsShowTheirTitlesBeforeAnyListing();
    void cutCellShowsItsWholeText();
    void totalLooksReadOnly();
};

namespace {

// The buttons of the next confirmation box, and presses Enter in it.
struct ConfirmationSeen {
    QString title;
    QString yes;
    QString no;
    bool noIsDefault = false;
};

ConfirmationSeen confirmWithEnter(bool& answer)
{
    ConfirmationSeen seen;
    whenModal<QMessageBox>([&seen](QMessageBox& box) {
        seen.title = box.windowTitle();
        seen.yes = box.button(QMessageBox::Yes)->text();
        seen.no = box.button(QMessageBox::No)->text();
        seen.noIsDefault = box.defaultButton() == box.button(QMessageBox::No);
        QTest::keyClick(&box, Qt::Key_Return);
    });
    MessageBoxDialogs dialogs;
    answer = dialogs.confirm(QStringLiteral("Opravdu chcete záznam odstranit?"));
    return seen;
}

} // namespace

void TestLook::confirmationDefaultsToNo()
{
    AppFixture app;
    bool answer = true;
    const ConfirmationSeen seen = confirmWithEnter(answer);
    QVERIFY(seen.noIsDefault);
    QVERIFY(!answer);
    QCOMPARE(seen.title, QStringLiteral("Potvrzení"));
}

void TestLook::boxesAreWideEnoughForTheirTitle_data()
{
    // clang-format off
    QTest::addColumn<int>("kind");
    QTest::newRow("information") << 0;
    QTest::newRow("confirmation") << 1;
    QTest::newRow("error") << 2;
    // clang-format on
}

void TestLook::boxesAreWideEnoughForTheirTitle()
{
    QFETCH(int, kind);
    AppFixture app;
    int width = 0;
    int titleWidth = 0;
    whenModal<QMessageBox>([&](QMessageBox& box) {
        width = box.width();
        titleWidth = box.fontMetrics().horizontalAdvance(box.windowTitle());
        box.done(0);
    });
    MessageBoxDialogs dialogs;
    const QString shortText = QStringLiteral("Vyberte záznam!");
    if (kind == 0)
        dialogs.inform(shortText);
    else if (kind == 1)
        dialogs.confirm(shortText);
    else
        dialogs.error(shortText);
    // The title, in a window manager's larger bold font, beside the icon and three buttons.
    QVERIFY2(width >= titleWidth * 13 / 10 + 150, qPrintable(QString::number(width)));
}

void TestLook::confirmationButtonsSpeakCzech()
{
    AppFixture app;
    bool answer = true;
    const ConfirmationSeen seen = confirmWithEnter(answer);
    QCOMPARE(seen.yes, "&Ano");
    QCOMPARE(seen.no, "&Ne");
}

// Every text a dialog shows on its labels, buttons, boxes, tabs, lists and in its views' first
// rows.
QStringList shownTexts(const QWidget& dialog)
{
    QStringList texts;
    for (const auto* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    for (const auto* button : dialog.findChildren<QAbstractButton*>())
        texts << button->text();
    for (const auto* box : dialog.findChildren<QGroupBox*>())
        texts << box->title();
    for (const auto* tabs : dialog.findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i);
    }
    for (const auto* list : dialog.findChildren<QComboBox*>()) {
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
    }
    for (const auto* view : dialog.findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* model = view->model();
        for (int row = 0; model && row < model->rowCount(view->rootIndex()); ++row) {
            for (int column = 0; column < model->columnCount(view->rootIndex()); ++column)
                texts << model->index(row, column, view->rootIndex()).data().toString();
        }
    }
    return texts;
}

// The texts that Qt's Czech translation leaves English in its print and file dialogs.
void TestLook::qtDialogsLeaveNoEnglish()
{
    AppFixture app;
    QVERIFY(QDir().mkpath(app.folder.file("slozka")));
    QPrinter printer;
    QPrintDialog print(&printer);
    print.show();
    QFileDialog files(nullptr, "Uložit", app.folder.path());
    files.setOption(QFileDialog::DontUseNativeDialog);
    files.show();
    QTRY_VERIFY(shownTexts(files).contains(QStringLiteral("Složka")));
    const QStringList shown = shownTexts(print) + shownTexts(files);
    for (const char* english : {"Pages", "Off", "Double Sided Printing", "Long side binding",
                                "Short side binding", "Folder"})
        QVERIFY2(!shown.contains(QLatin1String(english)), english);
    QVERIFY(shown.contains(QStringLiteral("Strany")));
}

// A status text wider than its panel keeps its beginning, the part that says what happened, and
// tells its caller it was not shown whole.
void TestLook::statusTextTooLongKeepsItsBeginning()
{
    AppFixture app;
    StatusPanels panels(nullptr);
    panels.resize(842, 19);
    panels.show();
    auto* first = panels.findChild<QLabel*>(QStringLiteral("StatusPanel0"));
    QVERIFY(first);
    QVERIFY(panels.setPanelText(0, QStringLiteral("KOZY - zobrazených záznamů: 12")));
    QCOMPARE(first->text(), QStringLiteral("KOZY - zobrazených záznamů: 12"));
    const QString warning = QStringLiteral("Záloha je jen ve složce dat: druhé místo záloh nelze "
                                           "použít (složka /media/usb/zalohy-chovu není dostupná)");
    QVERIFY(!panels.setPanelText(0, warning));
    QVERIFY2(first->text().startsWith(QStringLiteral("Záloha je jen ve složce dat")),
             qPrintable(first->text()));
    QVERIFY(first->text().endsWith(QChar(0x2026)));
    QCOMPARE(first->toolTip(), warning);
    QCOMPARE(panels.panelText(0), warning);
}

void TestLook::platformThemesFontGivesWay()
{
    // As qt6ct does once the application runs: its font for every window.
    applyLook(*qApp);
    QApplication::setFont(QFont(QStringLiteral("DejaVu Serif"), 14));
    QTRY_COMPARE(QApplication::font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QApplication::font().pointSize(), 8);
}

void TestLook::windowsCarryTheProgramsIcon()
{
    // The icon's pictures are read when first asked for: every size is there then.
    applyLook(*qApp);
    const QIcon icon = QApplication::windowIcon();
    QCOMPARE(icon.availableSizes(),
             (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
    for (const int size : {16, 32, 64}) {
        const QImage picture = icon.pixmap(size, size).toImage();
        QCOMPARE(picture.size(), QSize(size, size));
        // The money-green disc fills the middle; the corners are clear.
        QVERIFY(qAlpha(picture.pixel(0, 0)) == 0);
        QVERIFY(qGreen(picture.pixel(size / 2, size / 4)) >
                qRed(picture.pixel(size / 2, size / 4)));
    }
}

void TestLook::windowTitlesAreTheirOwn()
{
    AppFixture app;
    QCOMPARE(app.form().windowTitle(), "Stadovar 2006");
    QCOMPARE(app.form().makeKindsDialog()->windowTitle(), QStringLiteral("Druhy zvířat"));
    // Qt appends a display name that was set to every title; none is: the display name still
    // follows the application name.
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName("jiný název");
    QCOMPARE(QGuiApplication::applicationDisplayName(), "jiný název");
    QCoreApplication::setApplicationName(name);
}

void TestLook::kindsInCzechCapitals_data()
{
    // clang-format off
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Králíci") << QStringLiteral("Králíci") << QStringLiteral("KRÁLÍCI");
    QTest::newRow("Morčata_domácí") << QStringLiteral("Morčata_domácí") << QStringLiteral("MORČATA_DOMÁCÍ");
    // clang-format on
}

void TestLook::kindsInCzechCapitals()
{
    QFETCH(QString, kind);
    QFETCH(QString, shown);
    AppFixture app;
    app.prepare({kind}, {"2006"});
    app.insertRecord(kind, "1.1.2006", "N");
    app.activate();
    QCOMPARE(named<QComboBox>("ComboDruh")->currentText(), shown);
    QCOMPARE(named<QGroupBox>("GroupZaz")->title(), shown);
    QCOMPARE(named<StatusPanels>("Status")->panelText(0),
             shown + QStringLiteral(" - zobrazených záznamů: 1"));
    QVERIFY(app.dialogs.takeShown().isEmpty());
}

void TestLook::longestDateFitsTheDateField()
{
    AppFixture app(QDate(2026, 12, 28));
    app.prepare({"Holub"}, {"2026"});
    app.start();
    QLineEdit* date = named<QLineEdit>("EditDatum");
    QCOMPARE(date->text(), "28.12.2026");
    // A text that does not fit scrolls: the cursor at its end would then stand less than the
    // text's width away from the cursor at its start.
    const auto cursorAt = [date](int position) {
        date->setCursorPosition(position);
        // The field scrolls its text when it paints.
        date->repaint();
        return date->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    };
    const QRect start = cursorAt(0);
    const QRect end = cursorAt(int(date->text().size()));
    QCOMPARE(end.x() - start.x(), date->fontMetrics().horizontalAdvance(date->text()));
    QVERIFY(end.center().x() < date->contentsRect().right());
}

void TestLook::gridsShowTheirTitlesBeforeAnyListing_data()
{
    // clang-format off
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("records") << "GridZaz" << QStringList{"Datum",       "Ks",           "Cena/Ks", "Cena celkem", "Identifikace", "Poznámka"};
    QTest::newRow("material") << "GridMat" << QStringList{"Druh", "Cena", "Poznámka"};
    // clang-format on
}

void TestLook::gridsShowTheirTitlesBeforeAnyListing()
{
    QFETCH(QString, grid);
    QFETCH(QStringList, titles);
    AppFixture app;
    app.form();
    const QAbstractItemModel* model = named<DataGrid>(qPrintable(grid))->model();
    QStringList shown;
    for (int column = 0; column < model->columnCount(); ++column)
        shown.append(model->headerData(column, Qt::Horizontal).toString());
    QCOMPARE(shown, titles);
    QCOMPARE(model->rowCount(), 0);
}

void TestLook::cutCellShowsItsWholeText()
{
    AppFixture app;
    app.prepare({"Holub"}, {"2006"});
    const QString note = QStringLiteral("poznámka, která se do sloupce nevejde celá");
    app.insertRecord("Holub", "1.1.2006", "N", "1", "10", "K", note);
    app.start();
    DataGrid* grid = named<DataGrid>("GridZaz");

    const auto tooltipAt = [grid](int column) {
        const QRect cell = grid->visualRect(grid->model()->index(0, column));
        QHelpEvent help(QEvent::ToolTip, cell.center(),
                        grid->viewport()->mapToGlobal(cell.center()));
        QCoreApplication::sendEvent(grid->viewport(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    };
    QCOMPARE(tooltipAt(RecordQueries::Identifikace), QString());
    QCOMPARE(tooltipAt(RecordQueries::Poznamka), note);
}

void TestLook::totalLooksReadOnly()
{
    AppFixture app;
    app.form();
    const QLineEdit* total = named<QLineEdit>("EditCelkem");
    QVERIFY(total->isReadOnly());
    QVERIFY(total->palette().color(QPalette::Base) !=
            named<QLineEdit>("EditKs")->palette().color(QPalette::Base));
}

QTEST_MAIN(TestLook)
#include "tst_look.moc"
