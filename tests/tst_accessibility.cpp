/*
 * Opens the main window and two dialogs on prepared data and questions them through Qt's
 * accessibility interfaces. walk() goes down the tree of a window and gathers each fault as a
 * text, so that one run reports them together; faultsOf() starts it with the titles of the
 * window's groups, and the naming tests expect an empty list. The remaining tests ask the grids
 * for their column headings and switch a section by the action a screen reader would use. A window
 * has to be shown before it is walked, because invisible nodes are passed over.
 */
#include "AppFixture.h"
#include "app/MainWindow.h"
#include "io/TableImport.h"
#include "kinds/KindsDialog.h"
#include "ledger/Ledger.h"
#include "records/TableImportDialog.h"
#include "safety/LedgerSafety.h"
#include "widgets/ObjectNames.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

// What a screen reader finds in the windows, walked as Orca walks them over AT-SPI: every command
// a named button it can press, every field named by its caption, not by its group.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void mainWindowCommandsAndFieldsAreNamed_data();
    void mainWindowCommandsAndFieldsAreNamed();
    void kindsDialogIsNamed();
    void tableImportDialogIsNamed();
    void gridsOfferTheColumnsTheyShow_data();
    void gridsOfferTheColumnsTheyShow();
    void sectionFollowsItsRadioToggledByAScreenReader();

private:
    static QStringList faultsOf(QWidget& window);
};

namespace {

// What a reader offers: a control that is hidden or disabled is passed over.
bool isShown(QAccessibleInterface* node)
{
    // One of the three states is enough to pass a node over, so a control reported as offscreen is
    // not checked either.
    const QAccessible::State state = node->state();
    return !state.invisible && !state.offscreen && !state.disabled;
}

// The titles of the group boxes of a window: a field named like one is named after its group.
QStringList groupTitles(QWidget& window)
{
    // Boxes nested in other boxes are found too. The titles are trimmed as walk() trims the names,
    // so that the two compare equal.
    QStringList titles;
    for (const QGroupBox* group : window.findChildren<QGroupBox*>())
        titles.append(group->title().trimmed());
    return titles;
}

// Looks at a node first and then at its children, depth first, adding to the one list of faults
// handed down through the calls.
void walk(QAccessibleInterface* node, const QStringList& groups, QStringList& faults)
{
    if (!node)
        return;
    // The hidden push buttons beside the pictures are out of the tree: a command is found once.
    if (const auto* twin = qobject_cast<const QPushButton*>(node->object());
        twin && twin->isHidden())
        faults.append(QStringLiteral("a hidden twin in the tree: %1").arg(twin->objectName()));
    // This has to follow the check for twins: a hidden button would leave here unreported.
    // Returning also skips everything below the node.
    if (!isShown(node))
        return;
    const QString name = node->text(QAccessible::Name).trimmed();
    // A node need not stand for a QObject, as with the cells of a table; its fault is then
    // reported without an object name.
    const QString what = node->object() ? node->object()->objectName() : QString();
    switch (node->role()) {
    case QAccessible::Button: {
        if (name.isEmpty())
            faults.append(QStringLiteral("an unnamed command %1").arg(what));
        QAccessibleActionInterface* actions = node->actionInterface();
        // Judged apart from the name: a button that lacks both a name and the press action gives
        // two faults.
        if (!actions || !actions->actionNames().contains(QAccessibleActionInterface::pressAction()))
            faults.append(QStringLiteral("a command that cannot be pressed: %1").arg(what));
        break;
    }
    // Qt falls back to the title of the parent group box when a field has no label as its buddy. A
    // field in a box titled "Material" that calls itself "Material" therefore lacks a caption of
    // its own.
    case QAccessible::EditableText:
        if (name.isEmpty())
            faults.append(QStringLiteral("an unnamed field %1").arg(what));
        else if (groups.contains(name))
            faults.append(QStringLiteral("a field named after its group: %1 (%2)").arg(what, name));
        break;
    // Other roles, such as a combo box or a table, are not judged themselves; the walk only passes
    // through them to their children.
    default:
        break;
    }
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), groups, faults);
}

} // namespace

QStringList TestAccessibility::faultsOf(QWidget& window)
{
    QStringList faults;
    walk(QAccessible::queryAccessibleInterface(&window), groupTitles(window), faults);
    return faults;
}

void TestAccessibility::mainWindowCommandsAndFieldsAreNamed_data()
{
    QTest::addColumn<bool>("contacts");
    QTest::newRow("records and material") << false;
    QTest::newRow("contacts") << true;
}

void TestAccessibility::mainWindowCommandsAndFieldsAreNamed()
{
    QFETCH(bool, contacts);
    AppFixture app;
    app.prepare({"Holub"}, {"2006"});
    // Stored before start(), which makes the window, so that the window opens on a kind that
    // already has a record.
    app.insertRecord("Holub", "1.1.2006", "N");
    app.start();
    if (contacts)
        app.form().showContactsSection();
    const QStringList faults = faultsOf(app.form());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestAccessibility::kindsDialogIsNamed()
{
    AppFixture app;
    app.prepare({"Holub"}, {"2006"});
    // Declared after the fixture, so the dialog is destroyed before the main window that made it.
    const std::unique_ptr<KindsDialog> dialog = app.form().makeKindsDialog();
    dialog->show();
    // Exposure is enough here: the walk needs visible widgets, not the keyboard focus that start()
    // waits for.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    const QStringList faults = faultsOf(*dialog);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void TestAccessibility::tableImportDialogIsNamed()
{
    AppFixture app;
    app.prepare({"Holub"}, {"2006"});
    app.folder.writeFile("tabulka.csv", "Datum;Ks;Cena/Ks\n1.1.2006;1;10\n");
    // form() is never called in this test, so there is no main window: the dialog works on a
    // ledger over the fixture's own connection. The ledger and the safety object are declared
    // before the dialog and so outlive it.
    Ledger ledger(app.database, app.settings);
    LedgerSafety safety(app.database, app.settings);
    const QString path = app.folder.file("tabulka.csv");
    TableImportDialog dialog(SectionContext{ledger, app.settings, app.clock, app.dialogs, safety},
                             path, TableImport::headerOf(path), {"Holub", "N", "2006"}, nullptr);
    dialog.checkRows();
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QStringList faults = faultsOf(dialog);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    // Each choice of a column is named by its field.
    for (const char* name : ObjectNames::ComboTab) {
        // walk() judges only buttons and text fields, so these choices are looked up by object
        // name and asked one by one.
        QAccessibleInterface* choice =
            QAccessible::queryAccessibleInterface(dialog.findChild<QWidget*>(name));
        QVERIFY2(!choice->text(QAccessible::Name).isEmpty(), name);
    }
}

void TestAccessibility::gridsOfferTheColumnsTheyShow_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("lastColumn");
    QTest::newRow("records") << "GridZaz" << QStringLiteral("Poznámka");
    QTest::newRow("material") << "GridMat" << QStringLiteral("Poznámka");
    QTest::newRow("contacts") << "GridKon" << QStringLiteral("Telefon");
}

void TestAccessibility::gridsOfferTheColumnsTheyShow()
{
    QFETCH(QString, grid);
    QFETCH(QString, lastColumn);
    AppFixture app;
    app.prepare({"Holub"}, {"2006"});
    app.insertRecord("Holub", "1.1.2006", "N");
    app.insertMaterial("seno", "100", "2006");
    app.start();
    // Both sections are visited before a grid is asked, whichever data row runs, and the records
    // section is the one left open.
    app.form().showContactsSection();
    app.form().showRecordsSection();
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(named<QWidget>(qPrintable(grid)))->tableInterface();
    QVERIFY(table);
    const int columns = table->columnCount();
    // Columns count from 0, so the last is the count less one. A grid that also counted a hidden
    // column behind the last shown one would answer with the wrong heading.
    QCOMPARE(table->columnDescription(columns - 1), lastColumn);
}

void TestAccessibility::sectionFollowsItsRadioToggledByAScreenReader()
{
    const QString action = QAccessibleActionInterface::toggleAction();
    AppFixture app;
    app.prepare({"Holub"}, {"2006"});
    app.start();
    QAccessibleInterface* contacts =
        QAccessible::queryAccessibleInterface(named<QRadioButton>("RadKontakty"));
    // Checked first, so that a missing action fails on this line and not as a section that never
    // appears.
    QVERIFY(contacts->actionInterface()->actionNames().contains(action));
    contacts->actionInterface()->doAction(action);
    // Polls until the contacts grid appears, so the switch may also finish from the event queue.
    // The records grid is checked only after that.
    QTRY_VERIFY(named<QWidget>("GridKon")->isVisible());
    QVERIFY(!named<QWidget>("GridZaz")->isVisible());
    // A click on the section shown lists it again, once.
    QSignalSpy listed(named<QAbstractItemModel>("ADOkon"), &QAbstractItemModel::modelReset);
    // The radio button is already checked, so this click changes no state and the reset must come
    // from the click itself. The count is read without waiting: the listing has to be done when
    // the click returns, and a second one would make it 2.
    QTest::mouseClick(named<QRadioButton>("RadKontakty"), Qt::LeftButton);
    QCOMPARE(listed.count(), 1);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
