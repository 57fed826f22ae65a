/*
 * Checks that a kind of animal comes and goes in all its places together: its database table, its
 * key in the settings section DruhyZ, the dialog's list and the main window's two lists. Each test
 * builds its own AppFixture, prepares kinds in it or leaves it as on a first run, and then acts
 * through KindsDialog, or through KindStore and RemovalHistory directly. The helpers read each
 * place back as a list of names, so that one comparison covers content and order. Answers are
 * queued before the call that asks, and callbacks for modal windows are set up before the windows
 * open, since those calls return only when the window has closed.
 */
#include "AppFixture.h"
#include "ModalHelper.h"
#include "app/MainWindow.h"
#include "core/AppError.h"
#include "core/IniFile.h"
#include "core/KindName.h"
#include "kinds/KindsDialog.h"
#include "ledger/KindStore.h"
#include "ledger/QueryObject.h"
#include "ledger/RemovalHistory.h"
#include "ledger/Schema.h"
#include "records/RecordsSection.h"
#include "stats/StatisticsWindow.h"
#include "widgets/PictureButton.h"
#include "widgets/StatusPanels.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTreeWidget>

using Kind = RecordingDialogs::Kind;

namespace {

// Returns the names in the order shown. The list belongs to the dialog, so a KindsDialog must be
// alive.
QStringList dialogKinds()
{
    QStringList kinds;
    for (int i = 0; i < named<QTreeWidget>("ListDruh")->topLevelItemCount(); ++i)
        kinds.append(named<QTreeWidget>("ListDruh")->topLevelItem(i)->text(0));
    return kinds;
}

// Reads a list of the main window, so unlike dialogKinds() it works with no dialog open. It keeps
// the names as they are stored.
QStringList hiddenKinds()
{
    QStringList kinds;
    for (int i = 0; i < named<QListWidget>("ListTlacDruh")->count(); ++i)
        kinds.append(named<QListWidget>("ListTlacDruh")->item(i)->text());
    return kinds;
}

// The combo box shows the names in capitals, so Koza is read back as KOZA and must be compared in
// that form.
QStringList comboKinds()
{
    QStringList kinds;
    for (int i = 0; i < named<QComboBox>("ComboDruh")->count(); ++i)
        kinds.append(named<QComboBox>("ComboDruh")->itemText(i));
    return kinds;
}

// For comparisons where the tables may have been made in another order than the keys. Duplicates
// vanish as well, so it cannot show that a name occurs twice.
QSet<QString> asSet(const QStringList& names)
{
    return QSet<QString>(names.begin(), names.end());
}

// The kinds' tables; a removed kind's table is kept for undo under a name of its own.
QStringList tables(AppFixture& app)
{
    // GLOB takes the underscore literally, where LIKE would match any character. A name beginning
    // with = cannot be a kind's, as that character is refused in kind names, so the pattern leaves
    // out just the tables kept for undo. Ordering by rowid gives the order of creation, which lets
    // most tests compare with the order of the settings keys.
    const TextTable rows = app.database.query(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT GLOB 'sqlite_*' "
        "AND name NOT GLOB '=*' AND name NOT IN ('Material', 'Adresar') ORDER BY rowid");
    QStringList names;
    for (int row = 0; row < rows.rowCount(); ++row)
        names.append(rows.cell(row, 0));
    return names;
}

// Calls the dialog without a guard, so an exception for a refused name reaches the caller. Tests
// that expect one wrap the call in app.guarded().
void add(KindsDialog& dialog, const QString& typed)
{
    named<QLineEdit>("EditDruh")->setText(typed);
    dialog.addKind();
}

// Chooses a kind in the dialog's list and removes it, guarded as a click would be.
void remove(AppFixture& app, KindsDialog& dialog, int index)
{
    // The index must be that of a listed kind, since topLevelItem() returns null outside the list.
    // An answer for the question has to be queued before this helper is called.
    named<QTreeWidget>("ListDruh")
        ->setCurrentItem(named<QTreeWidget>("ListDruh")->topLevelItem(index));
    app.guarded([&] { dialog.removeKind(); });
}

} // namespace

// The kinds dialog: kinds come and go with their tables, settings keys and the main window's
// lists, and the dialog guards the first run.
class TestKindsDialog : public QObject {
    Q_OBJECT

private slots:
    void dialogLooksAsDrawn();
    void addingCreatesTableKeyAndListEntries();
    void spacesBecomeUnderscores_data();
    void spacesBecomeUnderscores();
    void emptyNameIsRefused();
    void refusedNameChangesNothing_data();
    void refusedNameChangesNothing();
    void adversarialNameIsAnOrdinaryKind();
    void settingsWriteFailureTakesTheTableBack();
    void afterAddingTheFirstKindIsShown();
    void removingTakesTableKeyAndListEntries();
    void innerNoBreakSpaceRoundTrips();
    void startBringsKindsAndTablesInStep_data();
    void startBringsKindsAndTablesInStep();
    void startMakesOneTableForKeysNamedAlike();
    void additionTakesOverATableWithoutItsKey_data();
    void additionTakesOverATableWithoutItsKey();
    void nameWhoseIndexNameIsTakenIsRefused_data();
    void nameWhoseIndexNameIsTakenIsRefused();
    void removalOfAKindWhoseTableIsGone();
    void removalRefusals_data();
    void removalRefusals();
    void kindInUseIsNotRemoved();
    void answeringNoChangesNothing();
    void listsStayInStepOnAFirstRunWithKinds();
    void listsStayInStepAfterAnySequence();
    void closeNeedsAKind_data();
    void closeNeedsAKind();
    void closeMarksTheFirstRunDone();
    void closeOnAFolderThatCannotBeWritten_data();
    void closeOnAFolderThatCannotBeWritten();
    void firstRunWithoutAKindCanBeLeft();
    void listShowsWhatItStandsOnWhenFocused();
    void kindRemovedByAnotherInstanceIsSkipped();
};

void TestKindsDialog::dialogLooksAsDrawn()
{
    AppFixture app;
    const auto kindsDialog = app.form().makeKindsDialog();
    KindsDialog& dialog = *kindsDialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Druhy zvířat"));
    // The sizes are exact pixels. They fit together: the list begins at 8 and is 193 wide, which
    // leaves 209 - 201 = 8 on the right as well.
    QCOMPARE(dialog.size(), QSize(209, 278));
    QCOMPARE(named<QLineEdit>("EditDruh")->geometry(), QRect(8, 24, 129, 21));
    QCOMPARE(named<QTreeWidget>("ListDruh")->geometry(), QRect(8, 56, 193, 185));
    QCOMPARE(named<QTreeWidget>("ListDruh")->headerItem()->text(0), QStringLiteral("Seznam druhů"));
    QCOMPARE(named<PictureButton>("ImgPrid")->geometry(), QRect(144, 24, 59, 21));
    QCOMPARE(named<PictureButton>("ImgOdstr")->geometry(), QRect(8, 248, 75, 25));
    QCOMPARE(named<PictureButton>("ImgZav")->geometry(), QRect(125, 248, 75, 25));
    // isHidden() is true only for a widget that is hidden itself. isVisible() would be false for
    // every widget here, because the dialog is never shown.
    for (const QPushButton* twin : {named<QPushButton>("ButPrid"), named<QPushButton>("ButOdstr"),
                                    named<QPushButton>("ButZav")})
        QVERIFY(twin->isHidden());
    QCOMPARE(named<QPushButton>("ButOdstr")->text(), "Odstranit");
}

void TestKindsDialog::addingCreatesTableKeyAndListEntries()
{
    AppFixture app;
    const auto kindsDialog = app.form().makeKindsDialog();
    KindsDialog& dialog = *kindsDialog;
    // Nothing was prepared and the window was never activated, so this is the state in which a new
    // user adds the first kind.
    add(dialog, "Holub");
    add(dialog, QStringLiteral("Králík"));
    QCOMPARE(tables(app), (QStringList{"Holub", QStringLiteral("Králík")}));
    // The file is read afresh from disk, so the check does not depend on what the application
    // holds in memory.
    QCOMPARE(IniFile(app.folder.iniPath()).readKeys("DruhyZ"),
             (QStringList{"Holub", QStringLiteral("Králík")}));
    QCOMPARE(dialogKinds(), (QStringList{"Holub", QStringLiteral("Králík")}));
    QCOMPARE(hiddenKinds(), (QStringList{"Holub", QStringLiteral("Králík")}));
    // The accented letters are raised too: á becomes Á and í becomes Í.
    QCOMPARE(comboKinds(), (QStringList{"HOLUB", QStringLiteral("KRÁLÍK")}));
    QCOMPARE(named<QLineEdit>("EditDruh")->text(), QString());
    // Adding is silent; a message of any sort would fail here.
    QVERIFY(app.dialogs.takeShown().isEmpty());
}

void TestKindsDialog::spacesBecomeUnderscores_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");

    QTest::newRow("inner spaces") << QStringLiteral("holub domácí") << QStringLiteral("holub_domácí");
    // Spaces are replaced one for one and nothing is trimmed, so a name of three spaces is not
    // empty but becomes three underscores.
    QTest::newRow("spaces only") << "   " << "___";
    QTest::newRow("leading and trailing") << " koza " << "_koza_";
    // clang-format on
}

void TestKindsDialog::spacesBecomeUnderscores()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    AppFixture app;
    const auto kindsDialog = app.form().makeKindsDialog();
    KindsDialog& dialog = *kindsDialog;
    add(dialog, typed);
    QCOMPARE(IniFile(app.folder.iniPath()).readKeys("DruhyZ"), QStringList{stored});
    QCOMPARE(tables(app), QStringList{stored});
    // The only kind is also the one shown, so the title has to carry the stored name in capitals
    // and not the typed one.
    QCOMPARE(named<QGroupBox>("GroupZaz")->title(), KindName::capitals(stored));
}

void TestKindsDialog::emptyNameIsRefused()
{
    AppFixture app;
    const auto kindsDialog = app.form().makeKindsDialog();
    KindsDialog& dialog = *kindsDialog;
    add(dialog, "");
    // An empty name is answered with a notice instead of an exception, so the call above needs no
    // guard.
    QCOMPARE(app.dialogs.take(Kind::Inform), QStringList{QStringLiteral("Zadejte druh zvířete!")});
    QVERIFY(tables(app).isEmpty());
    // The refusal comes before anything is written: not even an empty settings file is made.
    QVERIFY(!QFile::exists(app.folder.iniPath()));
}

void TestKindsDialog::refusedNameChangesNothing_data()
{
    // clang-format off
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");

    // In a settings file = ends a key, [ opens a section and ; at the start of a line begins a
    // comment, so a key with these would not be read back as the same name.
    QTest::newRow("equals sign") << "a=b" << QStringLiteral("Název druhu nesmí obsahovat znak \"=\".");
    QTest::newRow("bracket") << "[x]" << QStringLiteral("Název druhu nesmí obsahovat znak \"[\".");
    QTest::newRow("semicolon first") << ";x" << QStringLiteral("Název druhu nesmí začínat znakem \";\".");
    QTest::newRow("tab") << "a\tb" << QStringLiteral("Název druhu nesmí obsahovat řídicí znaky.");
    QTest::newRow("outside the code page") << QStringLiteral("猫") << QStringLiteral("Název druhu obsahuje znak \"猫\", který nelze " "uložit do souboru nastavení.");
    // One character over the limit of 64.
    QTest::newRow("too long") << QString(65, QLatin1Char('k')) << QStringLiteral("Název druhu může mít nejvýše 64 znaků.");
    // Only the plain space is turned into an underscore. Other kinds of space stay as typed, and
    // at either end they are refused.
    QTest::newRow("no-break space first") << QStringLiteral("\u00A0Koza") << QStringLiteral("Název druhu nesmí začínat ani končit mezerou.");
    QTest::newRow("em space last") << QStringLiteral("Koza\u2003") << QStringLiteral("Název druhu nesmí začínat ani končit mezerou.");
    // Names that are taken are refused in Czech before anything is made.
    QTest::newRow("same kind") << "Koza" << QStringLiteral("Druh [Koza] již existuje.");
    // The message names the kind as it is stored, Koza, and not as it was typed.
    QTest::newRow("kind in another case") << "KOZA" << QStringLiteral("Druh [Koza] již existuje.");
    // The delivered table is called Material. SQLite compares table names without regard to case,
    // so the lower-case name would meet the same table.
    QTest::newRow("delivered table") << "material" << QStringLiteral("Název [material] nelze použít, patří jiné tabulce databáze.");
    QTest::newRow("SQLite's own name") << "sqlite_x" << QStringLiteral("Název [sqlite_x] nelze použít, je vyhrazen databázi.");
    // SQLite reserves the prefix sqlite_ in any capitals, so both spellings need a refusal of
    // their own.
    QTest::newRow("SQLite's own name in capitals") << "SQLITE_Koza" << QStringLiteral("Název [SQLITE_Koza] nelze použít, je vyhrazen databázi.");
    // clang-format on
}

void TestKindsDialog::refusedNameChangesNothing()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    AppFixture app;
    // One kind exists beforehand, so the rows about taken names have something to collide with and
    // the checks below can see that it is untouched.
    app.prepare({"Koza"}, {});
    app.activate();
    const auto kindsDialog = app.form().makeKindsDialog();
    KindsDialog& dialog = *kindsDialog;
    // The refusal is thrown as an exception, and guarded() turns it into the recorded error
    // message.
    app.guarded([&] { add(dialog, typed); });
    QCOMPARE(app.dialogs.take(Kind::Error), QStringList{message});
    QCOMPARE(tables(app), QStringList{"Koza"});
    QCOMPARE(IniFile(app.folder.iniPath()).readKeys("DruhyZ"), QStringList{"Koza"});
    QCOMPARE(dialogKinds(), QStringList{"Koza"});
    QCOMPARE(hiddenKinds(), QStringList{"Koza"});
    QCOMPARE(comboKinds(), QStringList{"KOZA"});
    // The refused text stays in the field so that it can be corrected instead of typed again.
    QCOMPARE(named<QLineEdit>("EditDruh")->text(), typed);
}

void TestKindsDialog::adversarialNameIsAnOrdinaryKind()
{
    AppFixture app;
    const auto kindsDialog = app.form().makeKindsDialog();
    KindsDialog& dialog = *kindsDialog;
    // A quote inside the name would end a quoted SQL identifier if it were not doubled, and the
    // rest would then be read as statements.
    app.guarded([&] { add(dialog, "x\"; DROP TABLE Material; --"); });
    QVERIFY(app.dialogs.takeShown().isEmpty());
    // The four spaces become underscores while the quote and the semicolons stay. A semicolon is
    // refused only as the first character.
    const QString stored = "x\";_DROP_TABLE_Material;_--";
    QCOMPARE(tables(app), QStringList{stored});
    // The query fails if the table is gone; 0 is the count of the untouched, empty table.
    QCOMPARE(app.database.query("SELECT count(*) FROM Material").cell(0, 0), "0");
    QCOMPARE(named<QGroupBox>("GroupZaz")->title(), KindName::capitals(stored));
    QCOMPARE(named<StatusPanels>("Status")->panelText(0),
             KindName::capitals(stored) + QStringLiteral(" - zobrazených záznamů: 0"));
}

void TestKindsDialog::settingsWriteFailureTakesTheTableBack()
{
    AppFixture app;
    // A folder where the write's temporary file goes makes the write fail.
    QVERIFY(QDir().mkpath(app.folder.iniPath() + ".tmp"));
    const auto kindsDialog = app.form().makeKindsDialog();
    KindsDialog& dialog = *kindsDialog;
    // The table is made before the key is written, so when the write fails the table already
    // exists and has to be dropped again.
    app.guarded([&] { add(dialog, "Koza"); });
    QCOMPARE(app.dialogs.take(Kind::Error),
             QStringList{QStringLiteral("Do souboru %1 nelze zapisovat")
                             .arg(QDir::toNativeSeparators(
                                 QFileInfo(app.folder.iniPath()).absoluteFilePath())) +
                         "."});
    // No table is left behind that no list shows: the name can be added again.
    QVERIFY(tables(app).isEmpty());
    // The lists must not run ahead of the settings file: a name shows up only once its key is
    // stored.
    QVERIFY(dialogKinds().isEmpty());
    QVERIFY(hiddenKinds().isEmpty());
}

void TestKindsDialog::afterAddingTheFirstKindIsShown()
{
    AppFixture app;
    app.prepare({"Holub"}, {});
    app.activate();
    const auto kindsDialog = app.form().makeKindsDialog();
    KindsDialog& dialog = *kindsDialog;
    add(dialog, "Koza");
    // Adding Koza does not switch to it. The window returns to the first kind in the list, which
    // is Holub.
    QCOMPARE(named<QGroupBox>("GroupZaz")->title(), "HOLUB");
    QCOMPARE(named<QComboBox>("ComboDruh")->currentText(), "HOLUB");
}

void TestKindsDialog::removingTakesTableKeyAndListEntries()
{
    AppFixture app;
    app.prepare({"Holub", "Koza", "Ovce"}, {});
    // The kind to be removed holds a record, so the removal is tested on a table that is not
    // empty.
    app.insertRecord("Koza", "1.1.2006", "N");
    app.activate();
    const auto kindsDialog = app.form().makeKindsDialog();
    KindsDialog& dialog = *kindsDialog;
    app.dialogs.answerNext(true);
    // Index 1 is Koza. Index 0, Holub, is the kind on display, and that one may not be removed.
    remove(app, dialog, 1);
    QCOMPARE(app.dialogs.take(Kind::Confirm),
             QStringList{QStringLiteral("Opravdu chcete druh [Koza] odstranit? Odstraní se tak i "
                                        "všechny záznamy k tomuto druhu.")});
    // The removed table may live on under its undo name, which tables() leaves out.
    QCOMPARE(tables(app), (QStringList{"Holub", "Ovce"}));
    QCOMPARE(IniFile(app.folder.iniPath()).readKeys("DruhyZ"), (QStringList{"Holub", "Ovce"}));
    QCOMPARE(dialogKinds(), (QStringList{"Holub", "Ovce"}));
    QCOMPARE(hiddenKinds(), (QStringList{"Holub", "Ovce"}));
    QCOMPARE(comboKinds(), (QStringList{"HOLUB", "OVCE"}));
    QCOMPARE(named<QGroupBox>("GroupZaz")->title(), "HOLUB");
    // Holub stayed on display throughout, so its query must still be open after the removal.
    QVERIFY(named<QueryObject>("ADOQuery")->isOpen());
}

void TestKindsDialog::innerNoBreakSpaceRoundTrips()
{
    // Pasted from a web page: a no-break space inside the name is kept, and the kind is listed,
    // shown and removed like any other.
    const QString pasted = QStringLiteral("Koza\u00A0bílá");
    AppFixture app;
    app.prepare({"Holub"}, {"2006"});
    app.activate();
    const auto kindsDialog = app.form().makeKindsDialog();
    KindsDialog& dialog = *kindsDialog;
    add(dialog, pasted);
    QCOMPARE(app.settings.kinds(), (QStringList{"Holub", pasted}));
    QCOMPARE(tables(app), (QStringList{"Holub", pasted}));

    // setCurrentIndex() does not emit activated(), which QComboBox keeps for a choice made by the
    // user. The signal is therefore emitted by hand to make the window switch kinds.
    named<QComboBox>("ComboDruh")->setCurrentIndex(1);
    emit named<QComboBox>("ComboDruh")->activated(1);
    QCOMPARE(named<QGroupBox>("GroupZaz")->title(), QStringLiteral("KOZA\u00A0BÍLÁ"));
    QVERIFY(named<QueryObject>("ADOQuery")->isOpen());
    QVERIFY(app.dialogs.takeShown().isEmpty());

    // Back to Holub first, because a kind on display cannot be removed.
    named<QComboBox>("ComboDruh")->setCurrentIndex(0);
    emit named<QComboBox>("ComboDruh")->activated(0);
    app.dialogs.answerNext(true);
    remove(app, dialog, 1);
    QCOMPARE(app.settings.kinds(), QStringList{"Holub"});
    QCOMPARE(tables(app), QStringList{"Holub"});
}

void TestKindsDialog::startBringsKindsAndTablesInStep_data()
{
    // clang-format off
    QTest::addColumn<bool>("withRecords");
    QTest::newRow("empty table without its key") << false;
    QTest::newRow("table with records without its key") << true;
    // clang-format on
}

void TestKindsDialog::startBringsKindsAndTablesInStep()
{
    // What a program killed between the table and the key leaves: a table that no key names
    // (an addition) and a key whose table is gone (a removal).
    QFETCH(bool, withRecords);
    AppFixture app;
    app.prepare({"Holub", "Ovce"}, {"2006"});
    // Ovce now has a key without a table, and the next line gives Koza a table without a key.
    app.database.execute("DROP TABLE Ovce");
    app.database.execute(Schema::createKindTable("Koza"));
    if (withRecords)
        app.insertRecord("Koza", "1.1.2006", "N");
    app.activate();
    QVERIFY(app.dialogs.takeShown().isEmpty());
    // A table that holds records gets its missing key, added at the end, while an empty one is
    // dropped. Ovce keeps its key in both cases and gets a new table.
    const QStringList kinds =
        withRecords ? QStringList{"Holub", "Ovce", "Koza"} : QStringList{"Holub", "Ovce"};
    QCOMPARE(app.settings.kinds(), kinds);
    // Compared as sets, because the table of Ovce is made again after that of Koza, while its key
    // stands before Koza's.
    QCOMPARE(asSet(tables(app)), asSet(kinds));
    QCOMPARE(hiddenKinds(), kinds);
}

void TestKindsDialog::startMakesOneTableForKeysNamedAlike()
{
    // A hand-edited settings file may name one table twice, in other capitals.
    AppFixture app;
    app.prepare({"Holub"}, {"2006"});
    // Replaces the whole file, so the year and the first-run marker have to be written again along
    // with the kinds.
    app.folder.writeIni(
        "[DruhyZ]\r\nHolub=\r\nkoza=\r\nKOZA=\r\n[Rocniky]\r\n2006=\r\n[View]\r\nex=1\r\n");
    // The settings keep both spellings as separate kinds; only the database sees one name in them.
    QCOMPARE(app.settings.kinds(), (QStringList{"Holub", "koza", "KOZA"}));
    app.activate();
    QVERIFY(app.dialogs.takeShown().isEmpty());
    // The table takes the spelling of the first key. A second attempt for KOZA would fail in
    // SQLite, as the table already exists there, so the empty message list matters as much as the
    // names.
    QCOMPARE(asSet(tables(app)), asSet({"Holub", "koza"}));
}

void TestKindsDialog::additionTakesOverATableWithoutItsKey_data()
{
    // clang-format off
    QTest::addColumn<bool>("withIndex");
    QTest::newRow("made before its index") << false;
    QTest::newRow("made with its index") << true;
    // clang-format on
}

void TestKindsDialog::additionTakesOverATableWithoutItsKey()
{
    QFETCH(bool, withIndex);
    AppFixture app;
    app.database.execute(Schema::createKindTable("Koza"));
    if (withIndex)
        app.database.execute(Schema::createKindIndex("Koza"));
    // Called without any window, and with other capitals than the table has. The table is found
    // all the same, whether or not its index was made.
    KindStore(app.database, app.settings).add("KOZA");
    QCOMPARE(app.settings.kinds(), QStringList{"KOZA"});
    // The key takes the spelling just given, while the table keeps the one it was created with.
    QCOMPARE(tables(app), QStringList{"Koza"});
}

void TestKindsDialog::nameWhoseIndexNameIsTakenIsRefused_data()
{
    // clang-format off
    QTest::addColumn<QString>("holder");
    // In SQLite tables and indexes share one set of names, compared without regard to case. A
    // table or an index of either spelling therefore blocks the index idx:Ovce that the new kind
    // needs.
    QTest::newRow("a table") << "CREATE TABLE \"idx:Ovce\" (a)";
    QTest::newRow("another table's index, in other capitals") << "CREATE INDEX \"IDX:ovce\" ON Material (Druh)";
    // clang-format on
}

void TestKindsDialog::nameWhoseIndexNameIsTakenIsRefused()
{
    // Made, the kind would have had no index, and SQLite's own message in English.
    QFETCH(QString, holder);
    AppFixture app;
    app.database.execute(holder);
    // In the first row the blocking table is itself listed by tables(), so the result is compared
    // with this list and not with an empty one.
    const QStringList before = tables(app);
    try {
        KindStore(app.database, app.settings).add("Ovce");
        // Reached only if add() did not throw. Without it a name wrongly accepted would pass
        // unnoticed.
        QFAIL("the name was taken");
    } catch (const AppError& refusal) {
        QCOMPARE(refusal.message(),
                 QStringLiteral("Název [Ovce] nelze použít, patří jiné tabulce databáze."));
    }
    // The refusal has to come before the kind's table is made, or a table without an index and key
    // would be left.
    QCOMPARE(tables(app), before);
    QVERIFY(app.settings.kinds().isEmpty());
}

void TestKindsDialog::removalOfAKindWhoseTableIsGone()
{
    AppFixture app;
    app.prepare({"Holub", "Koza"}, {"2006"});
    app.database.execute("DROP TABLE Koza");
    // An exception for the missing table would end the test as failed, as nothing catches it here.
    // The key has to go although there is no table to set aside for undo.
    RemovalHistory().removeKind(app.database, app.settings, "Koza");
    QCOMPARE(app.settings.kinds(), QStringList{"Holub"});
}

void TestKindsDialog::removalRefusals_data()
{
    // clang-format off
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("message");

    // With -1 the list is left as it opened, with no kind chosen.
    QTest::newRow("nothing chosen") << -1 << QStringLiteral("Zvolte druh ze seznamu!");
    // The first kind is the one on display after activate(), so index 0 is the kind in use.
    QTest::newRow("kind in use") << 0 << QStringLiteral("Nelze odebrat, druh [králík] je právě " "používán aplikací.");
    // clang-format on
}

void TestKindsDialog::removalRefusals()
{
    QFETCH(int, chosen);
    QFETCH(QString, message);
    AppFixture app;
    app.prepare({QStringLiteral("králík"), "Koza"}, {});
    app.activate();
    const auto kindsDialog = app.form().makeKindsDialog();
    KindsDialog& dialog = *kindsDialog;
    if (chosen >= 0)
        named<QTreeWidget>("ListDruh")
            ->setCurrentItem(named<QTreeWidget>("ListDruh")->topLevelItem(chosen));
    // Neither case throws, so no guard is needed, and no answer is queued because neither gets as
    // far as the question.
    dialog.removeKind();
    QCOMPARE(app.dialogs.take(Kind::Inform), QStringList{message});
    QCOMPARE(tables(app).size(), 2);
}

void TestKindsDialog::kindInUseIsNotRemoved()
{
    AppFixture app;
    app.prepare({"Holub", "Koza"}, {});
    app.activate();
    named<QComboBox>("ComboDruh")->setCurrentIndex(1);
    // Puts Koza on display, so that the kind in use is not simply the first one in the list.
    emit named<QComboBox>("ComboDruh")->activated(1);
    const auto kindsDialog = app.form().makeKindsDialog();
    KindsDialog& dialog = *kindsDialog;
    // A yes is waiting although no question should come. If it were asked, the kind would really
    // be removed and the check of the tables would show it.
    app.dialogs.answerNext(true);
    remove(app, dialog, 1);
    QCOMPARE(app.dialogs.take(Kind::Inform),
             QStringList{QStringLiteral("Nelze odebrat, druh [Koza] je právě používán aplikací.")});
    QCOMPARE(tables(app), (QStringList{"Holub", "Koza"}));
}

void TestKindsDialog::answeringNoChangesNothing()
{
    AppFixture app;
    app.prepare({"Holub", "Koza"}, {});
    app.activate();
    const auto kindsDialog = app.form().makeKindsDialog();
    KindsDialog& dialog = *kindsDialog;
    app.dialogs.answerNext(false);
    remove(app, dialog, 1);
    // The question was asked once, so the lists below are unchanged because of the answer and not
    // because nothing happened.
    QCOMPARE(app.dialogs.take(Kind::Confirm).size(), 1);
    QCOMPARE(tables(app), (QStringList{"Holub", "Koza"}));
    QCOMPARE(dialogKinds(), (QStringList{"Holub", "Koza"}));
    QCOMPARE(comboKinds(), (QStringList{"HOLUB", "KOZA"}));
}

void TestKindsDialog::listsStayInStepOnAFirstRunWithKinds()
{
    // A first run whose settings already list kinds: the window has listed nothing yet.
    AppFixture app;
    // The kinds are made without marking the first run as done, and the window is never activated.
    app.createKind("Holub");
    app.createKind("Koza");
    app.createKind("Ovce");
    const auto kindsDialog = app.form().makeKindsDialog();
    KindsDialog& dialog = *kindsDialog;
    app.dialogs.answerNext(true);
    // Takes Ovce, the last one. The later addition then shows whether each list put Husa in the
    // place that became free.
    remove(app, dialog, 2);
    QCOMPARE(app.dialogs.take(Kind::Error), QStringList());
    add(dialog, "Husa");
    QCOMPARE(dialogKinds(), (QStringList{"Holub", "Koza", "Husa"}));
    // The dialog's list was checked by name just above, so the others can be measured against it.
    QCOMPARE(hiddenKinds(), dialogKinds());
    QCOMPARE(comboKinds(), (QStringList{"HOLUB", "KOZA", "HUSA"}));
    QCOMPARE(tables(app), (QStringList{"Holub", "Koza", "Husa"}));
}

void TestKindsDialog::listsStayInStepAfterAnySequence()
{
    AppFixture app;
    app.prepare({"A1", "B2"}, {});
    app.activate();
    // Each round starts with two kinds and ends with two. Round 0 goes from A1, B2 to A1, B2, C0,
    // D0; removing index 4 - 3 = 1 takes B2, removing index 1 again takes C0, and A1, D0 remain
    // for round 1. A1 at index 0 is on display and is never touched.
    for (int round = 0; round < 3; ++round) {
        // A new dialog each round, so its list is filled from what the round before left behind.
        const auto kindsDialog = app.form().makeKindsDialog();
        KindsDialog& dialog = *kindsDialog;
        add(dialog, QStringLiteral("C%1").arg(round));
        add(dialog, QStringLiteral("D%1").arg(round));
        app.dialogs.answerNext(true);
        remove(app, dialog, named<QTreeWidget>("ListDruh")->topLevelItemCount() - 3);
        // Queued only after the first removal has used up its own answer.
        app.dialogs.answerNext(true);
        remove(app, dialog, 1);
        QCOMPARE(app.dialogs.take(Kind::Error), QStringList());
        const QStringList listed = dialogKinds();
        QCOMPARE(hiddenKinds(), listed);
        QStringList raised;
        for (const QString& kind : listed)
            raised.append(KindName::capitals(kind));
        QCOMPARE(comboKinds(), raised);
        QCOMPARE(IniFile(app.folder.iniPath()).readKeys("DruhyZ"), listed);
        // The tables match in order too, since each new kind comes last both in the database and
        // in the settings.
        QCOMPARE(tables(app), listed);
    }
}

void TestKindsDialog::closeNeedsAKind_data()
{
    // clang-format off
    QTest::addColumn<int>("way");
    // The number selects the branch in the test below.
    QTest::newRow("close picture") << 0;
    QTest::newRow("close box") << 1;
    QTest::newRow("escape") << 2;
    // clang-format on
}

void TestKindsDialog::closeNeedsAKind()
{
    QFETCH(int, way);
    AppFixture app;
    // Starts as true so that the test also fails if the dialog never opens and the callback does
    // not run.
    bool closedEmpty = true;
    // Set up before activate(), which opens the dialog and returns only after it has closed.
    whenModal<KindsDialog>([&](KindsDialog& dialog) {
        if (way == 0)
            dialog.closeDialog();
        else if (way == 1)
            dialog.close();
        else
            QTest::keyClick(&dialog, Qt::Key_Escape);
        closedEmpty = !dialog.isVisible();
        // With a kind in the list the dialog may close. Without this step the modal dialog would
        // stay open and activate() would not return.
        add(dialog, "Koza");
        dialog.closeDialog();
    });
    app.activate();
    QVERIFY(!closedEmpty);
    QCOMPARE(app.dialogs.take(Kind::Inform),
             QStringList{QStringLiteral("Nebyl zadán žádný druh zvířat. Zadání je nutné pro "
                                        "pokračování aplikace.")});
    // The marker is written only by the close that succeeded, after the kind was added.
    QCOMPARE(IniFile(app.folder.iniPath()).readValue("View", "ex", "0"), "1");
}

void TestKindsDialog::closeMarksTheFirstRunDone()
{
    AppFixture app;
    app.createKind("Koza");
    const auto kindsDialog = app.form().makeKindsDialog();
    KindsDialog& dialog = *kindsDialog;
    // More than a question: when closing is allowed, canClose() also writes the first-run marker,
    // as the next check shows.
    QVERIFY(dialog.canClose());
    QCOMPARE(IniFile(app.folder.iniPath()).readValue("View", "ex", "0"), "1");
}

void TestKindsDialog::closeOnAFolderThatCannotBeWritten_data()
{
    // clang-format off
    QTest::addColumn<bool>("markerSet");
    QTest::addColumn<QStringList>("errors");

    QTest::newRow("marker set: nothing to write") << true << QStringList();
    // The text keeps its %1, because the folder is known only once the test has built its fixture.
    QTest::newRow("marker to write: told, closed all the same") << false << QStringList{QStringLiteral("Do souboru %1 nelze zapisovat.")};
    // clang-format on
}

void TestKindsDialog::closeOnAFolderThatCannotBeWritten()
{
    QFETCH(bool, markerSet);
    QFETCH(QStringList, errors);
    AppFixture app;
    app.createKind("Koza");
    // Has to come before the obstacle below, which makes later writes of the settings fail.
    if (markerSet)
        app.markFirstRunDone();
    // A folder where the new file is written makes every write of data.ini fail.
    QVERIFY(QDir().mkpath(app.folder.iniPath() + ".tmp"));
    const auto kindsDialog = app.form().makeKindsDialog();
    // The dialog must really be on screen, or the check after Escape would hold without any
    // closing.
    kindsDialog->show();
    QTest::keyClick(kindsDialog.get(), Qt::Key_Escape);
    QVERIFY(!kindsDialog->isVisible());
    // QFETCH gives a local copy, so filling in the path leaves the data table alone. With an empty
    // list the loop does nothing and no error is expected.
    for (QString& error : errors)
        error = error.arg(QDir::toNativeSeparators(app.folder.iniPath()));
    QCOMPARE(app.dialogs.take(Kind::Error), errors);
}

void TestKindsDialog::firstRunWithoutAKindCanBeLeft()
{
    AppFixture app;
    whenModal<KindsDialog>([&](KindsDialog& dialog) {
        // Agrees to the question about quitting. It has to be queued before Escape, which raises
        // that question.
        app.dialogs.answerNext(true);
        QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    // The window's first activation asks for the kinds.
    app.form().show();
    // The activation arrives through the event loop, so the test waits until the dialog has been
    // left and the window has closed in turn.
    QTRY_VERIFY(!app.form().isVisible());
    const QList<RecordingDialogs::Shown> shown = app.dialogs.takeShown();
    // The first message comes before the question about quitting; only the second is checked by
    // its text.
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[1].kind, Kind::Confirm);
    QCOMPARE(shown[1].text, QStringLiteral("Ukončit program?"));
    // The marker stays unset, so the next start counts as a first run again and asks for the
    // kinds.
    QCOMPARE(IniFile(app.folder.iniPath()).readValue("View", "ex", "0"), "0");
}

void TestKindsDialog::listShowsWhatItStandsOnWhenFocused()
{
    AppFixture app;
    for (const char* kind : {"Koza", "Ovce", "Prase"})
        app.createKind(kind);
    const auto kindsDialog = app.form().makeKindsDialog();
    kindsDialog->show();
    // Focus events reach the list only in an active window, and the selection under test depends
    // on them.
    QVERIFY(QTest::qWaitForWindowActive(kindsDialog.get()));
    auto* list = named<QTreeWidget>("ListDruh");
    list->setFocus(Qt::TabFocusReason);
    QCOMPARE(list->selectedItems().size(), 1);
    // Arriving by Tab selects the first kind, so the user sees what the remove command would act
    // on.
    QCOMPARE(list->selectedItems().first()->text(0), "Koza");
    QTest::keyClick(list, Qt::Key_End);
    QCOMPARE(list->selectedItems().first()->text(0), "Prase");
    app.dialogs.answerNext(true);
    // Removes Prase, which the End key chose, without any mouse click in the list.
    kindsDialog->removeKind();
    QCOMPARE(dialogKinds(), (QStringList{"Koza", "Ovce"}));
}

void TestKindsDialog::kindRemovedByAnotherInstanceIsSkipped()
{
    AppFixture app;
    app.prepare({"Koza", "Ovce"}, {"2006"});
    // Gives Koza something to count, so that the statistics have a kind to show.
    app.insertRecord("Koza", "1.1.2006", "P", "1", "100");
    app.activate();
    // The other window on the same ledger removes a kind this one still lists.
    RemovalHistory().removeKind(app.database, app.settings, "Ovce");

    QStringList captions;
    // The captions are collected while the window exists; closing it lets showYearStatistics()
    // return.
    whenModal<StatisticsWindow>([&](StatisticsWindow& window) {
        for (const QGroupBox* box : window.findChildren<QGroupBox*>())
            captions.append(box->title());
        window.close();
    });
    app.guarded([&] { app.form().showYearStatistics(); });
    QVERIFY(app.dialogs.take(Kind::Error).isEmpty());
    // The captions are joined and searched, so the kind's name may be just a part of a caption.
    QVERIFY(captions.join('|').contains("KOZA"));
    QVERIFY(!captions.join('|').contains("OVCE"));

    // The combo box still lists OVCE at index 1, since the removal went past this window.
    named<QComboBox>("ComboDruh")->setCurrentIndex(1);
    emit named<QComboBox>("ComboDruh")->activated(1);
    QCOMPARE(app.dialogs.take(Kind::Inform),
             QStringList{QStringLiteral("Druh [Ovce] mezitím odstranil jiný program.")});
    // Choosing the missing kind drops it from the list, and the window falls back to KOZA with its
    // query open.
    QCOMPARE(comboKinds(), QStringList{"KOZA"});
    QCOMPARE(named<QGroupBox>("GroupZaz")->title(), "KOZA");
    QVERIFY(named<QueryObject>("ADOQuery")->isOpen());
}

// Qt Test runs the slots in the order they are declared, but no test here depends on it, since
// each builds its own fixture.
QTEST_MAIN(TestKindsDialog)
#include "tst_kindsdialog.moc"
