// Saves pictures of the windows, to look at after a change of a window: not a test, so not in
// the test run. RENDER_DIR names the folder; RENDER_PALETTE=dark renders them under a dark
// palette, as a dark desktop theme gives it; RENDER_LANGUAGE=sk or en in that language:
//   RENDER_DIR=/tmp/pictures QT_QPA_PLATFORM=offscreen build/test/tests/render_windows
#include "AppFixture.h"
#include "ModalHelper.h"
#include "Named.h"
#include "app/Language.h"
#include "app/MainWindow.h"
#include "backups/BackupsDialog.h"
#include "kinds/KindsDialog.h"
#include "ledger/Ledger.h"
#include "ledger/YearHistory.h"
#include "merge/MergeChoicesDialog.h"
#include "preview/ReportPreview.h"
#include "records/RecordEntry.h"
#include "records/TableImportDialog.h"
#include "safety/LedgerSafety.h"
#include "stats/HistoryWindow.h"
#include "stats/StatisticsWindow.h"
#include "widgets/DataGrid.h"
#include "widgets/MessageBoxDialogs.h"

#include <QAction>
#include <QApplication>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPalette>
#include <QRadioButton>
#include <QTest>

namespace {

// Without a folder the paths would begin at the root, as "/backups.png", so qFatal() ends the run
// before a picture is made. The folder must exist already: QPixmap::save() does not create it.
QString renderFolder()
{
    const QString folder = qEnvironmentVariable("RENDER_DIR");
    if (folder.isEmpty())
        qFatal("RENDER_DIR names the folder for the pictures");
    return folder;
}

// Opens a statistics window with a handler of the main window and saves it before it closes.
void look(AppFixture& app, void (MainWindow::*opening)(),
          const std::function<void(StatisticsWindow&)>& save)
{
    // Set up before the window opens: a modal window keeps its opener waiting until it closes, so
    // the saving and the closing have to come from inside its loop.
    whenModal<StatisticsWindow>([&](StatisticsWindow& window) {
        save(window);
        window.closeDialog();
    });
    app.guarded([&] { (app.form().*opening)(); });
}

} // namespace

// QtTest runs initTestCase() first and then the other slots in the order they are declared, so the
// language and the palette are in place before a window is built. Each slot makes its own
// AppFixture, and a picture does not depend on the slots before it.
class RenderWindows : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void mainWindow();
    void statisticsWindows();
    // With 3 kinds over 4 years and with 50 kinds over 20.
    void historyWindows();
    void backupsWindow();
    void tableImport();
    void twoComputers();
};

// One fixture goes through the states of the main window in turn, and each picture shows what the
// steps before it left. Moving a step changes the pictures after it.
void RenderWindows::mainWindow()
{
    const QString target = renderFolder();
    AppFixture app;
    // Saved before prepare() adds the first kinds and the year.
    app.form().grab().save(target + "/main-first-start.png");
    app.prepare({"Holub", QStringLiteral("Králík")}, {"2006"});
    // Days 3, 6, 9 and 12 get a note, the others an empty one. The identifiers run from K-1 to
    // K-12, so the text "K-1" typed below begins four of them: K-1, K-10, K-11 and K-12.
    for (int day = 1; day <= 12; ++day)
        app.insertRecord("Holub", QString("%1.1.2006").arg(day), "N", QString::number(day), "120",
                         QString("K-%1").arg(day), day % 3 ? QString() : QStringLiteral("mláďata"));
    app.insertMaterial("seno", "1500", "2006", QStringLiteral("zimní zásoba"));
    app.insertMaterial("oves", "800", "2006");
    app.start();
    app.form().grab().save(target + "/main-listing.png");
    AppFixture::clickRow(*named<DataGrid>("GridZaz"), 2);
    named<RecordEntry>("RecordEntry")->editCurrentRecord();
    app.form().grab().save(target + "/main-edit.png");
    named<QRadioButton>("RadKrouzek")->click();
    QTest::keyClicks(named<QLineEdit>("EditZHled"), "K-1");
    // Lets the events that the typing posted run before the picture is taken.
    QCoreApplication::processEvents();
    app.form().grab().save(target + "/main-search.png");
    for (const char* surname : {"Novák", "Čermák", "Adámek", "Zeman"}) {
        // Only the surname is bound, as ?1; the rest is the same for all four. The contacts are
        // stored before the switch to RadKontakty, so that they are there when it lists them.
        app.database.execute("INSERT INTO Adresar (Prijmeni, Jmeno, Adresa, Telefon, Mobil, Email)"
                             " VALUES (?1, 'Jan', 'Dolní 5, Brno', '541 000 111', '---',"
                             " 'jan@example.cz')",
                             {QString::fromUtf8(surname)});
    }
    named<QRadioButton>("RadKontakty")->click();
    app.form().grab().save(target + "/main-contacts.png");
    named<QRadioButton>("RadZaznamy")->click();
    DataGrid* grid = named<DataGrid>("GridZaz");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_P, Qt::ControlModifier);
    // This preview is looked up once keyClick() has returned, not caught by whenModal() as the
    // year's preview is. If it did not open, its picture is left out and the kinds dialog still
    // gets one.
    if (auto* preview = app.form().findChild<ReportPreview*>("ListingPreview")) {
        QVERIFY(QTest::qWaitForWindowExposed(preview));
        preview->grab().save(target + "/listing-preview.png");
        preview->close();
    }
    const auto kindsDialog = app.form().makeKindsDialog();
    KindsDialog& dialog = *kindsDialog;
    // grab() also paints a widget that is not on the screen, so the dialog is never shown.
    dialog.grab().save(target + "/kinds-dialog.png");
}

void RenderWindows::statisticsWindows()
{
    const QString target = renderFolder();
    AppFixture app;
    const QStringList kinds{QStringLiteral("Králíci"),        "Holub", "Koza",  "Ovce",
                            QStringLiteral("Morčata_domácí"), "Husa",  "Kachna"};
    app.prepare(kinds, {"2006"});
    // Kind i gets i + 2 pieces at 150 on side N and one piece at 100 * i on side P. For "Ovce", i
    // = 3, that is 5 * 150 = 750 against 300. The N total is the larger one for all seven kinds,
    // up to 1200 against 600 for the last.
    for (int i = 0; i < kinds.size(); ++i) {
        app.insertRecord(kinds[i], "1.1.2006", "N", QString::number(i + 2), "150");
        app.insertRecord(kinds[i], "2.1.2006", "P", "1", QString::number(100 * i));
    }
    // A ten-digit loss, the longest figure a box shows.
    app.insertRecord(kinds[0], "3.1.2006", "N", "2000000000", "1");
    app.insertMaterial("seno", "1200", "2006");
    app.activate();
    look(app, &MainWindow::showKindStatistics,
         [&](StatisticsWindow& window) { window.grab().save(target + "/stats-kind.png"); });
    look(app, &MainWindow::showYearStatistics,
         [&](StatisticsWindow& window) { window.grab().save(target + "/stats-year.png"); });
    // The year's document in its preview, turned to landscape.
    look(app, &MainWindow::showYearStatistics, [&](StatisticsWindow& window) {
        QObject context;
        // Has to be waiting before the key press below, for the same reason as in look(): the
        // preview opens from within keyClick(), while the statistics window is still open.
        whenModal<ReportPreview>(
            [&](ReportPreview& preview) {
                preview.resize(1000, 800);
                // Gives the preview time to lay its page out for the new size.
                QTest::qWait(50);
                preview.grab().save(target + "/year-preview.png");
                // The action is found by its text, translated in the context of Qt's own dialog so
                // that it also matches under another RENDER_LANGUAGE. If no text matches, nothing
                // is triggered and the second picture keeps the orientation of the first.
                for (QAction* action : preview.findChildren<QAction*>()) {
                    if (action->text() ==
                        QCoreApplication::translate("QPrintPreviewDialog", "Landscape"))
                        action->trigger();
                }
                QTest::qWait(50);
                preview.grab().save(target + "/year-preview-landscape.png");
                preview.close();
            },
            &context);
        QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
    });
}

void RenderWindows::historyWindows()
{
    const QString target = renderFolder();
    for (const auto& [kindCount, yearCount] : {std::pair{3, 4}, std::pair{50, 20}}) {
        // A fresh ledger for each size, so the 3 kinds of the first round are not among the 50 of
        // the second.
        AppFixture app;
        QStringList kinds, years;
        // The years start at 2007: up to 2010 for 4 of them, up to 2026 for 20.
        for (int year = 0; year < yearCount; ++year)
            years.append(QString::number(2007 + year));
        for (int kind = 0; kind < kindCount; ++kind) {
            kinds.append(QStringLiteral("Druh%1").arg(kind + 1));
            app.createKind(kinds.last());
            for (int year = 0; year < yearCount; ++year) {
                const QString date = "1.1." + years[year];
                // The N total stays the same over the years: 2 * 100 = 200 for the first kind, 2 *
                // 1913 = 3826 for the fiftieth.
                app.insertRecord(kinds.last(), date, "N", "2", QString::number(100 + 37 * kind));
                // The remainder keeps the P price between 0 and 499 and makes it jump from year to
                // year. The first kind gets 0, 97, 194 and 291, so its P total passes the N total
                // of 200 only in the fourth year; from the sixth kind on, with N at 570 or more,
                // it never does.
                app.insertRecord(kinds.last(), date, "P", "1",
                                 QString::number((year * 97 + kind * 53) % 500));
            }
        }
        // Computed only after all the records are in. The window is declared after the fixture
        // whose dialogs and clock it is given, so it is destroyed first.
        HistoryWindow window(YearHistory::compute(app.database, kinds, years), kinds, app.dialogs,
                             app.clock, nullptr);
        window.show();
        // A failed QVERIFY returns from the slot, so the sizes still to come get no picture
        // either.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(50);
        window.grab().save(target +
                           QStringLiteral("/history-%1x%2.png").arg(kindCount).arg(yearCount));
    }
}

void RenderWindows::backupsWindow()
{
    const QString target = renderFolder();
    AppFixture app;
    app.prepare({"Koza", "Ovce"}, {"2006"});
    Ledger ledger(app.database, app.settings);
    LedgerSafety safety(app.database, app.settings);
    // Even numbers go to Ovce and odd ones to Koza, 600 records each.
    for (int i = 0; i < 1200; ++i)
        app.insertRecord(i % 2 ? "Koza" : "Ovce", "1.1.2006", "N");
    safety.backUp(app.clock.now(), {BackupManifest::Reason::AtStart, {}});
    app.insertMaterial("seno", "100", "2006");
    // The reason is only a label for the list: no kind is removed here. The expense added since
    // the first backup makes the two differ in content.
    safety.backUp(app.clock.now(), {BackupManifest::Reason::BeforeKindRemoval, "Ovce"});
    const QList<Backups::Entry> made = safety.backups().list();
    // last() needs a list that is not empty, so the restore has to follow the backups. It comes
    // before the dialog is built, which then opens on the state after a restore.
    safety.restore(made.last(), app.clock.now());
    app.activate();
    BackupsDialog dialog(SectionContext{ledger, app.settings, app.clock, app.dialogs, safety},
                         &app.form());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.grab().save(target + "/backups.png");
}

// A breeder's table with a record the ledger holds, a day that does not exist and a total
// that differs.
void RenderWindows::tableImport()
{
    const QString target = renderFolder();
    // The fixture's date lies after the latest real day in the table below, 7.3.2026.
    AppFixture app(QDate(2026, 3, 10));
    app.prepare({"Husy", "Kachny"}, {"2026"});
    app.insertRecord("Husy", "5.3.2026", "N", "2", "150", "CZ-26-001");
    // The first row repeats the record above: the same day, 2 pieces at 150 and the same
    // identifier. The third states 3 000 where 3 * 1 250 makes 3 750, and writes its amounts with
    // spaces and a currency. The fourth is consistent, 1 * 400 = 400.
    app.folder.writeFile("nakupy.csv", "Datum;Kusů;Cena za kus;Cena celkem;Identifikace;Poznámka\n"
                                       "5.3.2026;2;150;300;CZ-26-001;Žlutý kohout\n"
                                       "31.2.2026;1;90;90;K-2;\n"
                                       "6.3.2026;3;1 250 Kč;3 000 Kč;K-3;tři kusy\n"
                                       "7.3.2026;1;400;400;K-4;\n");
    Ledger ledger(app.database, app.settings);
    LedgerSafety safety(app.database, app.settings);
    const QString path = app.folder.file("nakupy.csv");
    // The table has no column for the kind or the side, so both are handed over here with the
    // year. headerOf() needs the file written above.
    TableImportDialog dialog(SectionContext{ledger, app.settings, app.clock, app.dialogs, safety},
                             path, TableImport::headerOf(path), {"Husy", "N", "2026"}, &app.form());
    // Checked before the dialog is shown, so that the picture holds the outcome for the rows.
    dialog.checkRows();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.grab().save(target + "/table-import.png");
}

// The records changed on both computers, side by side; the start's question about another
// computer; the main window of a ledger only read.
void RenderWindows::twoComputers()
{
    const QString target = renderFolder();
    // Values stand in the order of the column names beside them. The two versions of the Husy
    // record differ in the pieces, 4 against 3, and in the note; those of the contact only in the
    // address.
    std::vector<MergeConflict> conflicts{
        {"Husy",
         3,
         {{"ID", "Datum", "Ks", "Poznamka"}, {qint64(3), "5.3.2026", "4", "Žlutý kohout"}},
         {{"ID", "Datum", "Ks", "Poznamka"}, {qint64(3), "5.3.2026", "3", "Žlutý kohout, prodán"}},
         false},
        {"Adresar",
         1,
         {{"ID", "Prijmeni", "Adresa"}, {qint64(1), QStringLiteral("Novák"), "Lhota 1"}},
         {{"ID", "Prijmeni", "Adresa"}, {qint64(1), QStringLiteral("Novák"), "Lhota 12"}},
         true}};
    MergeChoicesDialog choices(conflicts, nullptr);
    choices.show();
    QVERIFY(QTest::qWaitForWindowExposed(&choices));
    choices.grab().save(target + "/merge-choices.png");

    // Waits for the box that choose() opens below. reject() closes it without one of the three
    // answers, and what choose() returns is not used.
    whenModal<QMessageBox>([&](QMessageBox& box) {
        box.grab().save(target + "/other-computer.png");
        box.reject();
    });
    MessageBoxDialogs().choose(
        QStringLiteral("Evidenci v této složce právě používá počítač stodola (uživatel jan), od "
                       "18. 12. 2026 8:05. Změny udělané na obou počítačích zároveň by "
                       "synchronizace uložila zvlášť.\n\nOtevřít evidenci jen pro čtení, otevřít "
                       "ji přesto, nebo program ukončit?"),
        {QStringLiteral("Jen pro čtení"), QStringLiteral("Otevřít přesto"),
         QStringLiteral("Ukončit")});

    AppFixture app;
    app.prepare({"Husy"}, {"2006"});
    app.insertRecord("Husy", "5.3.2006", "N", "2", "150", "H-1");
    // Comes after the record is stored and before start(), so the window starts up with its ledger
    // already read-only.
    app.form().openReadOnly("stodola");
    app.start();
    app.form().grab().save(target + "/main-read-only.png");
}

void RenderWindows::initTestCase()
{
    // Texts are translated when a window is built, so this has to run before the first one. A code
    // such as "sk" becomes a language through QLocale; without the variable nothing is installed
    // here.
    if (const QString language = qEnvironmentVariable("RENDER_LANGUAGE"); !language.isEmpty())
        Language::install(*qApp, QLocale(language).language(),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    // Any value but exactly "dark", or none, leaves the palette alone.
    if (qEnvironmentVariable("RENDER_PALETTE") != QLatin1String("dark"))
        return;
    QPalette dark;
    // setColor() without a colour group sets the active, inactive and disabled colours alike, so
    // disabled text looks like enabled text in these pictures.
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::AlternateBase, QColor(50, 50, 55));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(42, 130, 218));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, QColor(60, 60, 64));
    dark.setColor(QPalette::ToolTipText, QColor(230, 230, 230));
    QApplication::setPalette(dark);
}

// Makes the QApplication and runs the slots. A slot named on the command line, such as
// backupsWindow, runs alone, after initTestCase().
QTEST_MAIN(RenderWindows)
#include "render_windows.moc"
