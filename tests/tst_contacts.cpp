/*
 * Runs the contacts section inside a real main window and checks what reaches the database, the
 * grid, the entry fields, the status bar and the dialogs. Each test gets its own application from
 * the fixture, puts rows straight into the database, then shows the section again so that the list
 * takes them in. It then acts through the widgets, found by object name, or through the shared
 * entry object, and reads the result back from the table or the list query. Dialogs are recorded
 * by the fixture instead of being answered by a person, so an answer has to be queued before the
 * call that asks.
 */
#include "AppFixture.h"
#include "CharacterLimitCheck.h"
#include "ModalHelper.h"
#include "app/MainWindow.h"
#include "contacts/ContactEntry.h"
#include "contacts/ContactsSection.h"
#include "ledger/ContactQueries.h"
#include "ledger/QueryObject.h"
#include "widgets/DataGrid.h"
#include "widgets/PictureButton.h"
#include "widgets/StatusPanels.h"

#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using Kind = RecordingDialogs::Kind;

// The contacts section: saving, editing and removing contacts, the search as the user types, the
// Czech order, the status count and the printer icon.
class TestContacts : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this pair around each test function, and again for each data row, so rows of
    // one table never see each other's contacts.
    void init();
    void cleanup();

    // Qt Test pairs a test with its table by the _data suffix, so renaming one of the two means
    // renaming the other.
    void panelLooksAsDrawn_data();
    void panelLooksAsDrawn();
    void saveStoresEachFieldInItsColumn_data();
    void saveStoresEachFieldInItsColumn();
    void saveNeedsASurname();
    void editKeepsTheDashesAndSavesOverTheRow();
    void rowActionsNeedAFocusedGridWithARow_data();
    void rowActionsNeedAFocusedGridWithARow();
    void removalAsksFirst_data();
    void removalAsksFirst();
    void changeOfAVanishedContactSaysSo_data();
    void changeOfAVanishedContactSaysSo();
    void contactChangedByAnotherProgramIsNotOverwritten_data();
    void contactChangedByAnotherProgramIsNotOverwritten();
    void savedContactStaysTheCurrentRow_data();
    void savedContactStaysTheCurrentRow();
    void printerTakesItsTabStopBesideTheRowPictures();
    void builtWhenShownInTheWindowsTabOrder();
    void fullListingIsInCzechOrder();
    void searchByColumn_data();
    void searchByColumn();
    void saveShowsTheFullListAgain();
    void enterSavesAndEscapeEndsAnEdit();
    void fieldsTakeNoMoreThanTheirColumns_data();
    void fieldsTakeNoMoreThanTheirColumns();
    void printerIconDoesNothingWithoutContacts();
    void printerIconOpensTheShownContacts();
    void returnFromThePreviewKeepsTheContactsCount();

private:
    // Uses the section's own insert statement but bypasses the form, so an open list doesn't show
    // the row until showContacts() is called again. The address can't be chosen here and is stored
    // as three dashes, the same mark that a save writes for a field left empty.
    void insertContact(const QString& surname, const QString& firstName = QStringLiteral("---"),
                       const QString& telephone = QStringLiteral("---"),
                       const QString& mobile = QStringLiteral("---"),
                       const QString& email = QStringLiteral("---"))
    {
        app->database.execute(ContactQueries::insert, {surname, firstName, QStringLiteral("---"),
                                                       telephone, mobile, email});
    }
    // The stored contacts: surname|first name|address|telephone|mobile|e-mail, in entry order.
    QStringList stored() const
    {
        // Reads the table directly, not through the list's query, so neither a search nor the
        // Czech order affects the result. Ordering by ID also lets a test tell an update in place
        // from a removal followed by an insert.
        const TextTable rows = app->database.query(
            "SELECT Prijmeni, Jmeno, Adresa, Telefon, Mobil, Email FROM Adresar ORDER BY ID");
        QStringList contacts;
        for (int row = 0; row < rows.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < rows.columnCount(); ++column)
                cells.append(rows.cell(row, column));
            contacts.append(cells.join('|'));
        }
        return contacts;
    }
    // Reads one column of the query behind the contacts list, the surnames by default, so it
    // reflects the current search and sort order, unlike stored().
    QStringList shown(int position = ContactQueries::Prijmeni) const
    {
        return AppFixture::column(*named<QueryObject>("ADOkon"), position);
    }
    // Texts are matched to fields by position, and a shorter list leaves the remaining fields
    // untouched. At most six texts may be passed, since the index goes straight into the array of
    // field names.
    void type(const QStringList& texts) const
    {
        // The order here is surname, first name, address, e-mail, mobile, telephone. stored()
        // returns the last three the other way round: telephone, mobile, e-mail.
        const char* fields[] = {"EditPrij", "EditJmen", "EditAdres",
                                "EditMail", "EditMob",  "EditTel"};
        for (int i = 0; i < texts.size(); ++i)
            named<QLineEdit>(fields[i])->setText(texts[i]);
    }
    // Clicking the radio button lists the contacts afresh even when it is already checked, which
    // the tests rely on after inserting rows. Dialogs recorded so far are dropped, so later checks
    // see just those caused by the step under test.
    void showContacts()
    {
        named<QRadioButton>("RadKontakty")->click();
        app->dialogs.takeShown();
    }

    std::unique_ptr<AppFixture> app;
    // Not owned: the object is found inside the main window and goes away with it. The pointer is
    // valid from the end of init() until cleanup() and must not be kept beyond that.
    ContactEntry* entry = nullptr;
};

void TestContacts::init()
{
    app = std::make_unique<AppFixture>();
    app->prepare({"Holub"}, {"2006"});
    app->start();
    // The contacts are built when first shown.
    QVERIFY(!app->form().findChild<ContactEntry*>());
    // Has to come before the lookup below, because there is no ContactEntry to find until the
    // section has been shown once.
    showContacts();
    entry = named<ContactEntry>("ContactEntry");
}

void TestContacts::cleanup()
{
    // Destroys the window and the fixture now, not at the next init(), so nothing of a finished
    // test is still alive when the next one builds its own.
    app.reset();
}

void TestContacts::panelLooksAsDrawn_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");
    // Positions are relative to each widget's parent, as QWidget::geometry() reports them, so
    // equal numbers in different groups are different places in the window.
    QTest::newRow("group") << "LMDGroupBox2" << QRect(8, 10, 825, 353);
    QTest::newRow("search group") << "GroupKonHled" << QRect(8, 22, 417, 57);
    QTest::newRow("search text") << "EditHledat" << QRect(288, 28, 121, 21);
    QTest::newRow("remove") << "ImgKonSmaz" << QRect(14, 86, 16, 16);
    QTest::newRow("edit") << "ImgKonUp" << QRect(36, 86, 16, 16);
    QTest::newRow("print") << "ImgTisk" << QRect(58, 86, 14, 16);
    QTest::newRow("grid") << "GridKon" << QRect(11, 104, 798, 169);
    QTest::newRow("entry group") << "LMDGroupBox5" << QRect(8, 288, 809, 57);
    QTest::newRow("surname") << "EditPrij" << QRect(8, 30, 120, 21);
    QTest::newRow("address") << "EditAdres" << QRect(258, 30, 170, 21);
    QTest::newRow("telephone") << "EditTel" << QRect(641, 30, 100, 21);
    // This picture and the two in the following rows share one rectangle. Which of them is visible
    // depends on whether a contact is being added or edited, so moving one means moving all three.
    QTest::newRow("add") << "ImgKonPrid" << QRect(751, 30, 51, 21);
    QTest::newRow("save edit") << "ImgKup" << QRect(751, 30, 51, 21);
    QTest::newRow("hidden twin") << "ButKonPrid" << QRect(751, 30, 51, 21);
    // clang-format on
}

void TestContacts::panelLooksAsDrawn()
{
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QCOMPARE(named<QWidget>(qPrintable(name))->geometry(), place);
    QCOMPARE(named<QGroupBox>("LMDGroupBox2")->title(), " KONTAKTY ");
    QVERIFY(named<QRadioButton>("RadPrij")->isChecked());
    // isHidden() tells whether the widget itself was hidden, regardless of its parents. The button
    // stays out of sight, yet its text follows the entry mode, and other tests read it for that:
    // "Přidat" while adding, "Upravit" while editing.
    QVERIFY(named<QPushButton>("ButKonPrid")->isHidden());
    QVERIFY(named<PictureButton>("ImgKup")->isHidden());
    QCOMPARE(named<PictureButton>("ImgTisk")->toolTip(), "Tisknout zobrazené kontakty");
    const QAbstractItemModel* grid = named<DataGrid>("GridKon")->model();
    QStringList titles;
    for (int column = 0; column < grid->columnCount(); ++column)
        titles.append(grid->headerData(column, Qt::Horizontal).toString());
    // Just the first six titles are compared; the model may carry further columns behind them
    // without failing the test.
    QCOMPARE(titles.mid(0, 6), (QStringList{QStringLiteral("Příjmení"), QStringLiteral("Jméno"),
                                            "Adresa", "E-mail", "Mobil", "Telefon"}));
}

void TestContacts::saveStoresEachFieldInItsColumn_data()
{
    // clang-format off
    QTest::addColumn<QStringList>("typed");
    QTest::addColumn<QString>("expected");
    QTest::newRow("surname only") << QStringList{QStringLiteral("Novák")} << QStringLiteral("Novák|---|---|---|---|---");
    QTest::newRow("every field, each to its column") << QStringList{"Dvořák", "Petr", "Brno 5", "p@d.cz", "777", "541"} << QStringLiteral("Dvořák|Petr|Brno 5|541|777|p@d.cz");
    // Blanks are neither trimmed nor taken for an empty field: the single space passes as a
    // surname, and the first name is stored as a space instead of dashes.
    QTest::newRow("a space is a surname") << QStringList{" ", " "} << " | |---|---|---|---";
    // clang-format on
}

void TestContacts::saveStoresEachFieldInItsColumn()
{
    QFETCH(QStringList, typed);
    QFETCH(QString, expected);
    showContacts();
    type(typed);
    entry->saveContact();
    QCOMPARE(stored(), QStringList{expected});
    // After a successful save the form is empty again, the focus is in the grid and the status bar
    // counts the new contact.
    QCOMPARE(named<QLineEdit>("EditPrij")->text(), QString());
    QVERIFY(named<DataGrid>("GridKon")->hasFocus());
    QCOMPARE(named<StatusPanels>("Status")->panelText(0),
             QStringLiteral("KONTAKTY - zobrazených záznamů: 1"));
    QCOMPARE(named<StatusPanels>("Status")->panelText(3), QString());
}

// A refused save writes nothing and leaves the other fields as typed, so the user only has to add
// the surname.
void TestContacts::saveNeedsASurname()
{
    showContacts();
    type({"", "Petr"});
    entry->saveContact();
    QCOMPARE(app->dialogs.take(Kind::Inform), QStringList{QStringLiteral("Zadejte příjmení!")});
    QVERIFY(stored().isEmpty());
    QCOMPARE(named<QLineEdit>("EditJmen")->text(), "Petr");
}

void TestContacts::editKeepsTheDashesAndSavesOverTheRow()
{
    insertContact("Novák", "Jan");
    insertContact("Adámek");
    showContacts();
    // Novák was entered first but is listed second, after Adámek, hence row 1.
    AppFixture::clickRow(*named<DataGrid>("GridKon"), 1);
    entry->editCurrentContact();
    QCOMPARE(named<QLineEdit>("EditPrij")->text(), QStringLiteral("Novák"));
    // The dashes of an empty column are loaded into the field as they are, and the comparison
    // below shows that they are written back unchanged.
    QCOMPARE(named<QLineEdit>("EditMail")->text(), "---");
    QCOMPARE(named<QPushButton>("ButKonPrid")->text(), "Upravit");
    QVERIFY(!named<PictureButton>("ImgKup")->isHidden());
    named<QLineEdit>("EditMob")->setText("603 111 222");
    named<PictureButton>("ImgKup")->clicked();
    // Novák is still first by ID and there are still two rows, so the save changed the existing
    // row and didn't add another.
    QCOMPARE(stored(), (QStringList{QStringLiteral("Novák|Jan|---|---|603 111 222|---"),
                                    QStringLiteral("Adámek|---|---|---|---|---")}));
    QCOMPARE(named<QPushButton>("ButKonPrid")->text(), QStringLiteral("Přidat"));
}

// Covers both ways a row action can lack its row: contacts exist but the focus is in the search
// field, or the grid has the focus but is empty.
void TestContacts::rowActionsNeedAFocusedGridWithARow_data()
{
    // clang-format off
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("withContacts");
    QTest::newRow("edit, focus in the search") << true << true;
    QTest::newRow("remove, focus in the search") << false << true;
    QTest::newRow("edit, empty list") << true << false;
    QTest::newRow("remove, empty list") << false << false;
    // clang-format on
}

void TestContacts::rowActionsNeedAFocusedGridWithARow()
{
    QFETCH(bool, edit);
    QFETCH(bool, withContacts);
    if (withContacts)
        insertContact("Novák");
    showContacts();
    if (withContacts)
        named<QLineEdit>("EditHledat")->setFocus();
    else
        named<DataGrid>("GridKon")->setFocus();
    // Both actions must end in the same message, without starting an edit and without touching the
    // table.
    edit ? entry->editCurrentContact() : entry->removeCurrentContact();
    QCOMPARE(app->dialogs.take(Kind::Inform), QStringList{"Vyberte záznam!"});
    QCOMPARE(named<QPushButton>("ButKonPrid")->text(), QStringLiteral("Přidat"));
    QCOMPARE(stored().size(), withContacts ? 1 : 0);
}

void TestContacts::removalAsksFirst_data()
{
    // clang-format off
    QTest::addColumn<bool>("yes");
    QTest::newRow("no") << false;
    QTest::newRow("yes") << true;
    // clang-format on
}

void TestContacts::removalAsksFirst()
{
    QFETCH(bool, yes);
    insertContact("Novák");
    insertContact("Adámek");
    showContacts();
    // Row 0 is Adámek, which sorts before Novák although it was entered later.
    AppFixture::clickRow(*named<DataGrid>("GridKon"), 0);
    // An edit is opened first so that the test can see what the removal does to it under either
    // answer.
    entry->editCurrentContact();
    // Must be queued before the removal, which asks its question during the call.
    app->dialogs.answerNext(yes);
    entry->removeCurrentContact();
    QCOMPARE(app->dialogs.take(Kind::Confirm),
             QStringList{QStringLiteral("Opravdu chcete záznam odstranit?")});
    QCOMPARE(stored().size(), yes ? 1 : 2);
    // No leaves a pending edit as it was; a removal drops it.
    QCOMPARE(named<QPushButton>("ButKonPrid")->text(), yes ? QStringLiteral("Přidat") : "Upravit");
    QCOMPARE(named<QLineEdit>("EditPrij")->text(), yes ? QString() : QStringLiteral("Adámek"));
    QCOMPARE(shown().size(), yes ? 1 : 2);
}

void TestContacts::changeOfAVanishedContactSaysSo_data()
{
    // clang-format off
    QTest::addColumn<bool>("edit");
    QTest::newRow("update") << true;
    QTest::newRow("removal") << false;
    // clang-format on
}

void TestContacts::changeOfAVanishedContactSaysSo()
{
    QFETCH(bool, edit);
    insertContact("Novák");
    showContacts();
    AppFixture::clickRow(*named<DataGrid>("GridKon"), 0);
    // The contact has to be loaded while it still exists; the row is deleted behind the form's
    // back only afterwards.
    entry->editCurrentContact();
    // Another instance removes the contact meanwhile.
    app->database.execute("DELETE FROM Adresar");
    // Serves the removal case, which asks before it deletes. The update asks nothing.
    app->dialogs.answerNext(true);
    // The failure is expected to come out as an Error dialog recorded by the fixture, so the call
    // goes through guarded() instead of being made directly.
    app->guarded([&] { edit ? entry->saveContact() : entry->removeCurrentContact(); });
    QCOMPARE(app->dialogs.take(Kind::Error),
             QStringList{edit ? QStringLiteral("Upravovaný záznam již neexistuje.")
                              : QStringLiteral("Odstraňovaný záznam již neexistuje.")});
}

void TestContacts::contactChangedByAnotherProgramIsNotOverwritten_data()
{
    // clang-format off
    QTest::addColumn<bool>("edit");
    QTest::newRow("new first name over a new telephone") << true;
    QTest::newRow("removal of a contact with a new telephone") << false;
    // clang-format on
}

// The two changes touch different columns, yet the save is refused: a change anywhere in the row
// since it was loaded counts as a conflict, and the columns are not merged. The same holds for a
// removal.
void TestContacts::contactChangedByAnotherProgramIsNotOverwritten()
{
    QFETCH(bool, edit);
    insertContact("Novák", "Jan");
    showContacts();
    AppFixture::clickRow(*named<DataGrid>("GridKon"), 0);
    entry->editCurrentContact();
    named<QLineEdit>("EditJmen")->setText("Josef");
    // The second window saves a new telephone first.
    app->database.execute("UPDATE Adresar SET Telefon = '543 210 000'");
    app->dialogs.answerNext(true);
    app->guarded([&] { edit ? entry->saveContact() : entry->removeCurrentContact(); });
    QCOMPARE(app->dialogs.take(Kind::Error),
             QStringList{QStringLiteral("Záznam mezitím změnil jiný program. Načtěte ho znovu.")});
    // The table keeps the other program's telephone and the old first name "Jan", while the form
    // keeps the typed "Josef" and stays in edit mode, so the user's input is not lost.
    QCOMPARE(stored(), QStringList{QStringLiteral("Novák|Jan|---|543 210 000|---|---")});
    QCOMPARE(named<QLineEdit>("EditJmen")->text(), "Josef");
    QCOMPARE(named<QPushButton>("ButKonPrid")->text(), "Upravit");
}

void TestContacts::savedContactStaysTheCurrentRow_data()
{
    // clang-format off
    QTest::addColumn<bool>("edit");
    QTest::newRow("edited") << true;
    QTest::newRow("added") << false;
    // clang-format on
}

void TestContacts::savedContactStaysTheCurrentRow()
{
    QFETCH(bool, edit);
    for (const char* surname : {"Adámek", "Novák", "Svoboda", "Zeman"})
        insertContact(QString::fromUtf8(surname));
    showContacts();
    // Row 2 of Adámek, Novák, Svoboda, Zeman is Svoboda, the row the edit case changes.
    AppFixture::clickRow(*named<DataGrid>("GridKon"), 2);
    if (edit) {
        entry->editCurrentContact();
        named<QLineEdit>("EditJmen")->setText("Petr");
    } else {
        // Pokorný sorts between Novák and Svoboda, so the row that was current moves down by one
        // and the new contact has to become current in its place.
        type({"Pokorný", "Jan"});
    }
    entry->saveContact();
    QVERIFY(app->dialogs.takeShown().isEmpty());
    const DataGrid* grid = named<DataGrid>("GridKon");
    QCOMPARE(grid->currentText(ContactQueries::Prijmeni),
             edit ? QStringLiteral("Svoboda") : QStringLiteral("Pokorný"));
    QCOMPARE(grid->currentText(ContactQueries::Jmeno), edit ? "Petr" : "Jan");
}

void TestContacts::printerTakesItsTabStopBesideTheRowPictures()
{
    insertContact("Novák");
    showContacts();
    // Starts on the remove picture, so the three Tabs should pass the edit picture and the printer
    // and end in the grid.
    named<PictureButton>("ImgKonSmaz")->setFocus(Qt::TabFocusReason);
    QStringList walked;
    for (int i = 0; i < 3; ++i) {
        // The key goes to whichever widget has the focus at that moment, so every round continues
        // from where the previous Tab led.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(walked, (QStringList{"ImgKonUp", "ImgTisk", "GridKon"}));
}

void TestContacts::builtWhenShownInTheWindowsTabOrder()
{
    // The section is built after the window: Tab still reaches it after the material and before
    // the status bar's info picture, as when everything was built at once.
    QStringList chain;
    // The focus chain is a ring, so the walk ends when it comes back to the window itself. Widgets
    // without an object name are skipped, which makes the last entry the last named widget.
    for (QWidget* widget = app->form().nextInFocusChain(); widget != &app->form();
         widget = widget->nextInFocusChain()) {
        if (!widget->objectName().isEmpty())
            chain.append(widget->objectName());
    }
    QVERIFY(chain.indexOf("GridMat") < chain.indexOf("EditHledat"));
    QVERIFY(chain.indexOf("EditHledat") < chain.indexOf("GridKon"));
    QCOMPARE(chain.last(), "ImgInf");
}

// Czech sorting treats č, ř, š and ž as letters of their own after c, r, s and z, and "ch" as a
// letter after h. So Cibula comes before Čermák although "i" follows "e", and Chalupa stands
// between Hora and Ibl. The lower-case "adam" shows that case doesn't matter.
void TestContacts::fullListingIsInCzechOrder()
{
    const QStringList entered{"Zeman",
                              QStringLiteral("Čermák"),
                              "adam",
                              "Chalupa",
                              "Hora",
                              "Cibula",
                              QStringLiteral("Řezník"),
                              "Rada",
                              QStringLiteral("Šťastný"),
                              "Svoboda",
                              QStringLiteral("Žák"),
                              "Ibl"};
    for (const QString& surname : entered)
        insertContact(surname);
    showContacts();
    QCOMPARE(shown(), (QStringList{"adam", "Cibula", QStringLiteral("Čermák"), "Hora", "Chalupa",
                                   "Ibl", "Rada", QStringLiteral("Řezník"), "Svoboda",
                                   QStringLiteral("Šťastný"), "Zeman", QStringLiteral("Žák")}));
}

void TestContacts::searchByColumn_data()
{
    // clang-format off
    QTest::addColumn<QString>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("found");
    QTest::newRow("surname, Czech case") << "RadPrij" << QStringLiteral("č") << QStringList{QStringLiteral("Čermák")};
    // The typed text has to match from the start of the value: "er" is inside Čermák but doesn't
    // begin it, so nothing is found.
    QTest::newRow("surname, beginning only") << "RadPrij" << "er" << QStringList();
    // The SQL wildcards keep their meaning when typed: "_e" accepts one character before the "e",
    // which fits both Čermák and Zeman, and "%e" in the next row accepts any beginning.
    QTest::newRow("surname, underscore") << "RadPrij" << "_e" << QStringList{QStringLiteral("Čermák"), "Zeman"};
    QTest::newRow("surname, per cent") << "RadPrij" << "%e" << QStringList{QStringLiteral("Čermák"), "Zeman"};
    // Letters with and without an accent differ in a search: "ma" occurs in Zeman, while Čermák
    // has "má". Case is ignored, as "č" and "JA" in the other rows show.
    QTest::newRow("surname, diacritics count") << "RadPrij" << "%ma" << QStringList{"Zeman"};
    QTest::newRow("first name") << "RadJmen" << "JA" << QStringList{"Zeman"};
    QTest::newRow("e-mail") << "RadMail" << "c@" << QStringList{QStringLiteral("Čermák")};
    QTest::newRow("mobile") << "RadMob" << "6" << QStringList{"Zeman"};
    QTest::newRow("telephone") << "RadTel" << "5" << QStringList{QStringLiteral("Čermák")};
    QTest::newRow("empty keeps all, in order") << "RadPrij" << "" << QStringList{"Adam", QStringLiteral("Čermák"), "Zeman"};
    // clang-format on
}

void TestContacts::searchByColumn()
{
    QFETCH(QString, column);
    QFETCH(QString, typed);
    QFETCH(QStringList, found);
    insertContact("Zeman", "Jan", "---", "603", "z@z.cz");
    insertContact(QStringLiteral("Čermák"), "Petr", "541", "---", "c@c.cz");
    insertContact("Adam");
    showContacts();
    named<QRadioButton>(qPrintable(column))->click();
    QVERIFY(named<QLineEdit>("EditHledat")->hasFocus());
    // QLineEdit reports a change only when the text really differs. Without this first text, the
    // row that types an empty string would change nothing and no search would run.
    named<QLineEdit>("EditHledat")->setText("x");
    named<QLineEdit>("EditHledat")->setText(typed);
    // The surnames are compared whichever column was searched, so the results name the contacts
    // found and not the matching values.
    QCOMPARE(shown(), found);
    QCOMPARE(named<StatusPanels>("Status")->panelText(0),
             QStringLiteral("KONTAKTY - zobrazených záznamů: %1").arg(found.size()));
}

void TestContacts::saveShowsTheFullListAgain()
{
    insertContact("Zeman");
    insertContact("Adam");
    showContacts();
    named<QLineEdit>("EditHledat")->setText("Z");
    QCOMPARE(shown(), QStringList{"Zeman"});
    // Bárta doesn't match the search "Z", so the new contact could not appear if the filter stayed
    // in force after the save.
    type({"Bárta"});
    entry->saveContact();
    QCOMPARE(shown(), (QStringList{"Adam", QStringLiteral("Bárta"), "Zeman"}));
    // The search text itself is left in its field although the list no longer follows it.
    QCOMPARE(named<QLineEdit>("EditHledat")->text(), "Z");
}

void TestContacts::enterSavesAndEscapeEndsAnEdit()
{
    insertContact("Zeman");
    showContacts();
    type({"Adam", "Jan"});
    // Return in an entry field, not just the surname, saves the contact.
    QTest::keyClick(named<QLineEdit>("EditJmen"), Qt::Key_Return);
    QCOMPARE(shown(), (QStringList{"Adam", "Zeman"}));

    AppFixture::clickRow(*named<DataGrid>("GridKon"), 1);
    entry->editCurrentContact();
    // Escape leaves edit mode and empties the fields without saving.
    QTest::keyClick(named<QLineEdit>("EditPrij"), Qt::Key_Escape);
    QCOMPARE(named<QPushButton>("ButKonPrid")->text(), QStringLiteral("Přidat"));
    QCOMPARE(named<QLineEdit>("EditPrij")->text(), QString());

    // Row actions need a focused grid with a current row, so the row is clicked again before
    // Delete. The question alone is checked here; removalAsksFirst() covers what follows each
    // answer.
    AppFixture::clickRow(*named<DataGrid>("GridKon"), 1);
    QTest::keyClick(named<DataGrid>("GridKon"), Qt::Key_Delete);
    QCOMPARE(app->dialogs.take(Kind::Confirm),
             QStringList{QStringLiteral("Opravdu chcete záznam odstranit?")});
}

// The limits mirror the column widths: 255 characters for the address and 50 for each of the
// others.
void TestContacts::fieldsTakeNoMoreThanTheirColumns_data()
{
    // clang-format off
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("length");
    QTest::newRow("surname") << "EditPrij" << 50;
    QTest::newRow("first name") << "EditJmen" << 50;
    QTest::newRow("address") << "EditAdres" << 255;
    QTest::newRow("e-mail") << "EditMail" << 50;
    QTest::newRow("mobile") << "EditMob" << 50;
    QTest::newRow("telephone") << "EditTel" << 50;
    // clang-format on
}

void TestContacts::fieldsTakeNoMoreThanTheirColumns()
{
    QFETCH(QString, field);
    QFETCH(int, length);
    checkCharacterLimit(named<QLineEdit>(qPrintable(field)), length);
}

// The table does hold a contact, but the search hides it. What counts for printing is the shown
// list, and an empty one opens no preview and gives no message.
void TestContacts::printerIconDoesNothingWithoutContacts()
{
    insertContact("Zeman");
    showContacts();
    named<QLineEdit>("EditHledat")->setText("x");
    QCOMPARE(shown().size(), 0);
    named<PictureButton>("ImgTisk")->clicked();
    QVERIFY(app->form().findChildren<QDialog*>("ContactsPreview").isEmpty());
    QVERIFY(app->dialogs.takeShown().isEmpty());
}

void TestContacts::printerIconOpensTheShownContacts()
{
    insertContact("Zeman");
    insertContact("Adam");
    showContacts();
    named<PictureButton>("ImgTisk")->clicked();
    const auto previews = app->form().findChildren<QDialog*>("ContactsPreview");
    QCOMPARE(previews.size(), 1);
    QVERIFY(previews.first()->isVisible());
    // The preview must leave the main window usable while it is open.
    QVERIFY(!previews.first()->isModal());
    previews.first()->close();
    // The closed preview may be destroyed only once the event loop runs, so the check is repeated
    // until it is gone or the time runs out.
    QTRY_VERIFY(app->form().findChildren<QDialog*>("ContactsPreview").isEmpty());
}

void TestContacts::returnFromThePreviewKeepsTheContactsCount()
{
    app->insertRecord("Holub", "1.1.2006", "N");
    insertContact("Zeman");
    showContacts();
    named<PictureButton>("ImgTisk")->clicked();
    auto* preview = app->form().findChild<QDialog*>("ContactsPreview");
    // The preview has to become the active window first; otherwise going back would be no change
    // of activation and the flow under test would not start.
    QVERIFY(QTest::qWaitForWindowActive(preview));
    preview->close();
    app->form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&app->form()));
    // The activation flow ran again: the records are listed anew behind the contacts...
    QTRY_COMPARE(named<QueryObject>("ADOQuery")->recordCount(), 1);
    // ... and the status bar still describes the contacts.
    QCOMPARE(named<StatusPanels>("Status")->panelText(0),
             QStringLiteral("KONTAKTY - zobrazených záznamů: 1"));
    QCOMPARE(named<StatusPanels>("Status")->panelText(3), QString());
}

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestContacts)
#include "tst_contacts.moc"
