/*
 * Drives the main window and the kinds dialog with simulated key presses and checks the outcome in
 * the widgets, the open queries, the database and the recorded messages. Each run starts from a
 * fresh application holding one record and one material row, so the expected counts and totals
 * follow from that small stock. A function ending in _data fills the table that QFETCH reads in
 * the test of the same name, so column names and types must agree in both. Answers to questions
 * are queued before the key press that raises them, because the press runs the whole action before
 * it returns.
 */
#include "AppFixture.h"
#include "ModalHelper.h"
#include "app/MainWindow.h"
#include "kinds/KindsDialog.h"
#include "ledger/MaterialQueries.h"
#include "ledger/QueryObject.h"
#include "ledger/RecordQueries.h"
#include "widgets/DataGrid.h"
#include "widgets/PictureButton.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>
#include <QTreeWidget>

using Kind = RecordingDialogs::Kind;

// The keyboard in the records entry, the material list and the kinds dialog: Enter saves, Escape
// ends an edit, Tab walks the controls and leaves a grid, Delete in a grid asks to remove its row,
// Space and Enter press the focused picture button.
class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and again before each data row, so no row sees
    // what an earlier one saved or deleted.
    void init();
    void cleanup();

    void enterInAnyRecordFieldSaves_data();
    void enterInAnyRecordFieldSaves();
    void escapeEndsAnEdit();
    void escapeWithoutAnEditKeepsTheEntry();
    void enterInAMaterialFieldAdds_data();
    void enterInAMaterialFieldAdds();
    void enterInTheKindNameAdds();
    void tabLeavesAGrid_data();
    void tabLeavesAGrid();
    void deleteInAGridAsksToRemove_data();
    void deleteInAGridAsksToRemove();
    void tabFromTheLastFieldReachesTheButton_data();
    void tabFromTheLastFieldReachesTheButton();
    void spaceAndEnterPressAPictureButton_data();
    void spaceAndEnterPressAPictureButton();
    void dateStaysUnlockedAcrossAMessageBox();
    void enterOrF2InAGridEditsItsRow_data();
    void enterOrF2InAGridEditsItsRow();
    void picturesReachedByTabFromTheGridActOnItsRow_data();
    void picturesReachedByTabFromTheGridActOnItsRow();
    void picturesReachedFromElsewhereAskForARow();
    void gridTellsItsKeysWhenItFirstTakesTheFocus();

private:
    // Built anew by init() and destroyed by cleanup(), so it is null between runs and must not be
    // used outside a test function.
    std::unique_ptr<AppFixture> app;
};

void TestKeyboard::init()
{
    app = std::make_unique<AppFixture>();
    app->prepare({"Holub"}, {"2006"});
    // The rows go in before start(), so the window has them from its first showing. The tests
    // count on exactly one record and one material.
    app->insertRecord("Holub", "1.1.2006", "N", "2", "10", "A");
    app->insertMaterial("seno", "100", "2006");
    app->start();
    // A message raised by the start would be mistaken for the answer to a key press. A failure
    // here makes Qt Test skip the test function itself.
    QVERIFY(app->dialogs.takeShown().isEmpty());
}

void TestKeyboard::cleanup()
{
    // Runs after a failed test too, where QVERIFY or QCOMPARE has returned early, so the window
    // and its data do not outlive the run.
    app.reset();
}

void TestKeyboard::enterInAnyRecordFieldSaves_data()
{
    // clang-format off
    QTest::addColumn<QString>("field");
    // The row's name doubles as the object name of the field that gets the key press.
    for (const char* field : {"EditKs", "EditCena", "EditKrouzek", "EditPoz"})
        QTest::newRow(field) << field;
    // clang-format on
}

void TestKeyboard::enterInAnyRecordFieldSaves()
{
    QFETCH(QString, field);
    // Both fields are filled whichever one gets the key, so each row saves the same record and
    // only the place of the key press differs.
    named<QLineEdit>("EditKs")->setText("3");
    named<QLineEdit>("EditCena")->setText("7");
    QLineEdit* typedIn = named<QLineEdit>(qPrintable(field));
    typedIn->setFocus();
    QTest::keyClick(typedIn, Qt::Key_Return);
    // The record from init() gives 2 x 10 = 20 and the typed one 3 x 7 = 21. The second total is
    // there only if Enter saved the entry.
    QCOMPARE(AppFixture::column(*named<QueryObject>("ADOQuery"), RecordQueries::CenaCelkem),
             (QStringList{"20", "21"}));
    QCOMPARE(named<QLineEdit>("EditKs")->text(), QString());
}

void TestKeyboard::escapeEndsAnEdit()
{
    DataGrid* grid = named<DataGrid>("GridZaz");
    AppFixture::clickRow(*grid, 0);
    named<PictureButton>("ImgUpra")->clicked();
    // The record's 2 in the field proves that the edit has begun; without this check the empty
    // field after Escape would prove nothing.
    QCOMPARE(named<QLineEdit>("EditKs")->text(), "2");
    named<QLineEdit>("EditKs")->setFocus();
    QTest::keyClick(named<QLineEdit>("EditKs"), Qt::Key_Escape);
    QCOMPARE(named<QLineEdit>("EditKs")->text(), QString());
    QCOMPARE(named<QPushButton>("ButPridat")->text(), QStringLiteral("Přidat"));
    // The loaded record is dated 1.1.2006, so another date here shows that Escape also replaced
    // the date the edit had brought in.
    QCOMPARE(named<QLineEdit>("EditDatum")->text(), "5.3.2006");
    QCOMPARE(named<QPushButton>("ButPridat")->text(), QStringLiteral("Přidat"));
    QVERIFY(!named<PictureButton>("ImgPridat")->isHidden());
    QVERIFY(named<PictureButton>("ImgPridatUp")->isHidden());

    // In the grid too, where the focus stays after the row is loaded.
    AppFixture::clickRow(*grid, 0);
    named<PictureButton>("ImgUpra")->clicked();
    QTest::keyClick(grid, Qt::Key_Escape);
    QCOMPARE(named<QPushButton>("ButPridat")->text(), QStringLiteral("Přidat"));
}

void TestKeyboard::escapeWithoutAnEditKeepsTheEntry()
{
    // Typed with no row loaded for editing, so Escape has nothing to end and the 4 must survive.
    named<QLineEdit>("EditKs")->setText("4");
    named<QLineEdit>("EditKs")->setFocus();
    QTest::keyClick(named<QLineEdit>("EditKs"), Qt::Key_Escape);
    QCOMPARE(named<QLineEdit>("EditKs")->text(), "4");
}

void TestKeyboard::enterInAMaterialFieldAdds_data()
{
    // clang-format off
    QTest::addColumn<QString>("field");
    for (const char* field : {"EditMDruh", "EditMcena", "EditMpoz"})
        QTest::newRow(field) << field;
    // clang-format on
}

void TestKeyboard::enterInAMaterialFieldAdds()
{
    QFETCH(QString, field);
    named<QLineEdit>("EditMDruh")->setText("oves");
    named<QLineEdit>("EditMcena")->setText("40");
    // Key_Enter is the keypad's key, while the record fields are tested with Key_Return, the main
    // one. Qt reports them as two different keys, so both need handling.
    QTest::keyClick(named<QLineEdit>(qPrintable(field)), Qt::Key_Enter);
    QCOMPARE(AppFixture::column(*named<QueryObject>("ADOmat"), MaterialQueries::Druh),
             (QStringList{"seno", "oves"}));
}

void TestKeyboard::enterInTheKindNameAdds()
{
    // Must stay alive to the end of the test, because the fields looked up below belong to the
    // dialog.
    const auto dialog = app->form().makeKindsDialog();
    named<QLineEdit>("EditDruh")->setText("Koza");
    QTest::keyClick(named<QLineEdit>("EditDruh"), Qt::Key_Return);
    QCOMPARE(app->settings.kinds(), (QStringList{"Holub", "Koza"}));
    QCOMPARE(named<QLineEdit>("EditDruh")->text(), QString());
    // Holub comes from init() and Koza from the key press.
    QCOMPARE(named<QTreeWidget>("ListDruh")->topLevelItemCount(), 2);
}

void TestKeyboard::tabLeavesAGrid_data()
{
    // clang-format off
    QTest::addColumn<QString>("grid");
    QTest::newRow("records") << "GridZaz";
    QTest::newRow("material") << "GridMat";
    // clang-format on
}

void TestKeyboard::tabLeavesAGrid()
{
    QFETCH(QString, grid);
    DataGrid* focused = named<DataGrid>(qPrintable(grid));
    focused->setFocus();
    QVERIFY(focused->hasFocus());
    QTest::keyClick(focused, Qt::Key_Tab);
    QVERIFY(!focused->hasFocus());
    // An invalid index has row -1, so 0 shows that the grid kept its current row when the focus
    // left.
    QCOMPARE(focused->currentIndex().row(), 0);
}

void TestKeyboard::deleteInAGridAsksToRemove_data()
{
    // clang-format off
    QTest::addColumn<QString>("grid");
    // The database table behind the grid, counted directly so that the check does not rely on what
    // the grid displays.
    QTest::addColumn<QString>("table");
    QTest::newRow("records") << "GridZaz" << "Holub";
    QTest::newRow("material") << "GridMat" << "Material";
    // clang-format on
}

void TestKeyboard::deleteInAGridAsksToRemove()
{
    QFETCH(QString, grid);
    QFETCH(QString, table);
    DataGrid* focused = named<DataGrid>(qPrintable(grid));
    AppFixture::clickRow(*focused, 0);
    QTest::keyClick(focused, Qt::Key_Delete);
    // No answer was queued for this press, and the row is still there afterwards: the question
    // alone removes nothing.
    QCOMPARE(app->dialogs.take(Kind::Confirm),
             QStringList{QStringLiteral("Opravdu chcete záznam odstranit?")});
    QCOMPARE(app->database.query("SELECT count(*) FROM " + table).cell(0, 0), "1");

    // The same key with a yes waiting removes the only row, so the count goes from 1 to 0.
    app->dialogs.answerNext(true);
    QTest::keyClick(focused, Qt::Key_Delete);
    QCOMPARE(app->database.query("SELECT count(*) FROM " + table).cell(0, 0), "0");
}

void TestKeyboard::tabFromTheLastFieldReachesTheButton_data()
{
    // clang-format off
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("button");
    QTest::newRow("records") << "EditPoz" << "ImgPridat";
    QTest::newRow("material") << "EditMpoz" << "ImgMpridat";
    // clang-format on
}

void TestKeyboard::tabFromTheLastFieldReachesTheButton()
{
    QFETCH(QString, last);
    QFETCH(QString, button);
    QLineEdit* field = named<QLineEdit>(qPrintable(last));
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Tab);
    // The picture itself must take the focus, since the keys that press it go to the focused
    // widget.
    QCOMPARE(QApplication::focusWidget(), named<PictureButton>(qPrintable(button)));
}

void TestKeyboard::spaceAndEnterPressAPictureButton_data()
{
    // clang-format off
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("space") << Qt::Key_Space;
    QTest::newRow("enter") << Qt::Key_Return;
    // clang-format on
}

void TestKeyboard::spaceAndEnterPressAPictureButton()
{
    QFETCH(Qt::Key, key);
    named<QLineEdit>("EditKs")->setText("1");
    named<QLineEdit>("EditCena")->setText("5");
    PictureButton* save = named<PictureButton>("ImgPridat");
    save->setFocus();
    QVERIFY(save->hasFocus());
    QTest::keyClick(save, key);
    // One record from init() plus the one just saved; a count of 1 would mean that the key did not
    // press the picture.
    QCOMPARE(named<QueryObject>("ADOQuery")->recordCount(), 2);
}

void TestKeyboard::dateStaysUnlockedAcrossAMessageBox()
{
    QLineEdit* date = named<QLineEdit>("EditDatum");
    named<PictureButton>("ImgDat")->clicked();
    QVERIFY(!date->isReadOnly());
    // Waits with the event loop running, as the focus need not have arrived when clicked()
    // returns.
    QTRY_VERIFY(date->hasFocus());

    // A message box takes the focus for a moment: the date stays unlocked for its correction.
    whenModal<QMessageBox>([](QMessageBox& box) { box.accept(); });
    // exec() returns only when the box is closed, so the callback that accepts it has to be in
    // place beforehand.
    QMessageBox box(QMessageBox::NoIcon, "Stadovar 2006", "x", QMessageBox::Ok, &app->form());
    box.exec();
    QVERIFY(!date->isReadOnly());
    // The window manager gives the main window back its activation.
    app->form().activateWindow();
    // A widget reports the focus only while its window is active, so the activation is awaited
    // before the field is checked.
    QVERIFY(QTest::qWaitForWindowActive(&app->form()));
    QTRY_VERIFY(date->hasFocus());

    // Moving on to another control locks it.
    QTest::keyClick(date, Qt::Key_Tab);
    QVERIFY(!date->hasFocus());
    QVERIFY(date->isReadOnly());
}

void TestKeyboard::enterOrF2InAGridEditsItsRow_data()
{
    // clang-format off
    QTest::addColumn<bool>("contacts");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("firstField");
    QTest::addColumn<QString>("loaded");
    // The loaded text is the expected content of the first field: 2 from the record of init(), or
    // the surname inserted by the test.
    QTest::newRow("records, Enter") << false << Qt::Key_Return << "EditKs" << "2";
    QTest::newRow("records, keypad Enter") << false << Qt::Key_Enter << "EditKs" << "2";
    QTest::newRow("records, F2") << false << Qt::Key_F2 << "EditKs" << "2";
    QTest::newRow("contacts, Enter") << true << Qt::Key_Return << "EditPrij" << QStringLiteral("Novák");
    QTest::newRow("contacts, F2") << true << Qt::Key_F2 << "EditPrij" << QStringLiteral("Novák");
    // clang-format on
}

void TestKeyboard::enterOrF2InAGridEditsItsRow()
{
    QFETCH(bool, contacts);
    QFETCH(Qt::Key, key);
    QFETCH(QString, firstField);
    QFETCH(QString, loaded);
    if (contacts) {
        // Inserted before the contacts are switched on, so that the grid has a row when the key
        // arrives.
        app->database.execute("INSERT INTO Adresar (Prijmeni) VALUES ('Novák')");
        named<QRadioButton>("RadKontakty")->click();
    }
    DataGrid* grid = named<DataGrid>(contacts ? "GridKon" : "GridZaz");
    // No row is clicked. Coming in by the keyboard must be enough to give the key a row, and no
    // message may ask for one.
    grid->setFocus(Qt::TabFocusReason);
    QTest::keyClick(grid, key);
    QVERIFY(app->dialogs.takeShown().isEmpty());
    // The button's caption tells the two states apart: Upravit while a row is being edited, Přidat
    // otherwise.
    QCOMPARE(named<QPushButton>(contacts ? "ButKonPrid" : "ButPridat")->text(), "Upravit");
    QCOMPARE(named<QLineEdit>(qPrintable(firstField))->text(), loaded);
    QCOMPARE(QApplication::focusWidget(), named<QLineEdit>(qPrintable(firstField)));
}

void TestKeyboard::picturesReachedByTabFromTheGridActOnItsRow_data()
{
    // clang-format off
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("picture");
    // The number of Shift+Tab steps from the grid back to the picture. In the records the pencil
    // comes first and the red cross second, hence 2; in the material list the red cross is the
    // first, hence 1.
    QTest::addColumn<int>("backTabs");
    QTest::addColumn<QString>("table");
    QTest::newRow("records, red cross") << "GridZaz" << "ImgSmaz" << 2 << "Holub";
    QTest::newRow("material, red cross") << "GridMat" << "ImgMsmaz" << 1 << "Material";
    // clang-format on
}

void TestKeyboard::picturesReachedByTabFromTheGridActOnItsRow()
{
    QFETCH(QString, grid);
    QFETCH(QString, picture);
    QFETCH(int, backTabs);
    QFETCH(QString, table);
    DataGrid* focused = named<DataGrid>(qPrintable(grid));
    focused->setFocus(Qt::TabFocusReason);
    // Each press goes to the widget focused at that moment, because the second step starts from
    // the pencil and no longer from the grid.
    for (int i = 0; i < backTabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), named<PictureButton>(qPrintable(picture)));
    app->dialogs.answerNext(true);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(app->dialogs.take(Kind::Confirm),
             QStringList{QStringLiteral("Opravdu chcete záznam odstranit?")});
    QCOMPARE(app->database.query("SELECT count(*) FROM " + table).cell(0, 0), "0");
}

void TestKeyboard::picturesReachedFromElsewhereAskForARow()
{
    // The pencil, with the focus come from the entry's date picture rather than the grid.
    named<PictureButton>("ImgDat")->setFocus(Qt::TabFocusReason);
    // The reason given is that of Shift+Tab, the same as when coming from the grid, so only the
    // place the focus came from can make the difference.
    named<PictureButton>("ImgUpra")->setFocus(Qt::BacktabFocusReason);
    QTest::keyClick(named<PictureButton>("ImgUpra"), Qt::Key_Space);
    QCOMPARE(app->dialogs.take(Kind::Inform), QStringList{"Vyberte záznam!"});
    // From the grid, the pencil edits the grid's row.
    named<DataGrid>("GridZaz")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), named<PictureButton>("ImgUpra"));
    QTest::keyClick(named<PictureButton>("ImgUpra"), Qt::Key_Space);
    QVERIFY(app->dialogs.takeShown().isEmpty());
    // The same key on the same picture now starts an edit.
    QCOMPARE(named<QPushButton>("ButPridat")->text(), "Upravit");
}

void TestKeyboard::gridTellsItsKeysWhenItFirstTakesTheFocus()
{
    // The tooltip is shared by the whole application and may take a moment to vanish, so the test
    // waits until none is left.
    QToolTip::hideText();
    QTRY_VERIFY(QToolTip::text().isEmpty());
    named<DataGrid>("GridZaz")->setFocus(Qt::TabFocusReason);
    // Only the beginning is compared; on a failure the whole text is printed.
    QVERIFY2(QToolTip::text().startsWith(QStringLiteral("Ctrl+E export, Ctrl+P tisk")),
             qPrintable(QToolTip::text()));
    // Once: a second visit is left in peace.
    QToolTip::hideText();
    QTRY_VERIFY(QToolTip::text().isEmpty());
    // The focus has to leave first, since setting it on a widget that already has it brings no new
    // focus event.
    named<QLineEdit>("EditZHled")->setFocus(Qt::TabFocusReason);
    // The hint shows as the focus arrives, as it did on the first visit.
    named<DataGrid>("GridZaz")->setFocus(Qt::TabFocusReason);
    QCOMPARE(QToolTip::text(), QString());
}

// The class is declared in a .cpp file, so its moc output has to be included below the
// declaration.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
