/*
 * Runs the backup, restore and undo code against ledgers built on disk and compares their full
 * state before and after. Tests that need a ledger build their own AppFixture, which holds the
 * data folder, the open database, the settings, a clock and recorded dialogs. Some call Backups,
 * LedgerSafety or RemovalHistory directly, while others press keys in the main window and work
 * inside modal dialogs. Dialog answers are queued before the action that asks for them, and taking
 * the recorded messages of a kind empties that record. State is compared through contents() for
 * the database and the raw bytes or kind list for the settings, so a change to either shows.
 */
#include "AppFixture.h"
#include "FileSizeLimit.h"
#include "ModalHelper.h"
#include "app/MainWindow.h"
#include "app/Session.h"
#include "backups/BackupsDialog.h"
#include "core/AppError.h"
#include "core/AtomicWrite.h"
#include "core/IniFile.h"
#include "kinds/KindsDialog.h"
#include "ledger/ContactQueries.h"
#include "ledger/KindStore.h"
#include "ledger/KindTables.h"
#include "ledger/QueryObject.h"
#include "ledger/RecordQueries.h"
#include "ledger/RemovalHistory.h"
#include "safety/LedgerSafety.h"
#include "widgets/DataGrid.h"
#include "widgets/StatusPanels.h"
#include "widgets/UndoneText.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <sqlite3.h>

using Kind = RecordingDialogs::Kind;

namespace {

// What undo brought back, as the status bar tells it; empty when nothing came back.
QString told(const std::optional<Undone>& undone)
{
    return undone ? undoneText(*undone) : QString();
}

// Every row of every table, in a text that compares two databases. The change stamps are left
// out: they record that a removal and its undo happened, as they should.
QStringList contents(Database& database)
{
    QStringList rows;
    // GLOB takes the underscore literally, where LIKE would match any character. Leaving out
    // sqlite_* also drops SQLite's own counters, so a shifted AUTOINCREMENT counter is not seen
    // here. The tables that keep removals for undo stay in: an entry left over after an undo makes
    // two texts differ.
    const TextTable tables = database.query(
        "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT GLOB 'sqlite_*' "
        "AND name NOT IN ('=zmeny=', '=stav=') ORDER BY name");
    for (int table = 0; table < tables.rowCount(); ++table) {
        const QString name = tables.cell(table, 0);
        // Sorting by ID makes the text independent of the order in which rows were written, so
        // each table compared needs an ID column. The quotes are needed for names with spaces,
        // brackets or equals signs, such as "Kozy (obnoveno)".
        const TextTable all = database.query("SELECT * FROM \"" + name + "\" ORDER BY ID");
        for (int row = 0; row < all.rowCount(); ++row) {
            // The table's name leads each line, so the same row in another table does not compare
            // as equal. A table without rows adds no line, and so its presence or absence goes
            // unnoticed.
            QStringList cells{name};
            for (int column = 0; column < all.columnCount(); ++column)
                cells.append(all.cell(row, column));
            rows.append(cells.join('|'));
        }
    }
    return rows;
}

QStringList leftoversIn(const QString& folder)
{
    // Hidden entries count, because the folders of unfinished work start with a dot
    // (.rozpracovana-, .obnovovana) and would otherwise be missed.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

} // namespace

// Backups of the ledger, their keeping, restore, and undo of removals.
class TestBackups : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs these slots in the order of their declaration. One ending in _data is no test
    // of its own: it supplies the rows for the slot of the same name without the ending, which
    // then runs once per row.
    void backupOfALiveDatabaseEqualsItsSource();
    void keepingRule_data();
    void keepingRule();
    void yearOfRestoresKeepsItsDaysAndMonths();
    void failedBackupLeavesNothing_data();
    void failedBackupLeavesNothing();
    void restoreCanBeTakenBack();
    void killedRestoreIsFinishedAtTheNextStart_data();
    void killedRestoreIsFinishedAtTheNextStart();
    void failedRestoreChangesNothingNowOrLater();
    void chosenBackupIsNeverPruned();
    void onlyWholeBackupsAreListed_data();
    void onlyWholeBackupsAreListed();
    void firstBackupHoldsTheSettingsToo();
    void leftoversAreClearedAtStart();
    void linksInTheBackupsFolderAreNeverFollowed();
    void backupsOfOneSecondKeepTheirOwnFolders();
    void startAndCloseBackUpAChangedLedger();
    void backupFailureOfTheSessionIsToldOnce();
    void changedBackupIsRefused();
    void undoBringsBackEachRemoval_data();
    void undoBringsBackEachRemoval();
    void undoOfAKindPutsItBackInItsPlace();
    void kindComesBackUnderAFreeNameWithItsCounter();
    void kindRemovalKilledBeforeTheSettingsIsFinished();
    void rowWhoseIdWasTakenComesBackUnderANewOne();
    void undoWorksAfterARestart();
    void removalsLeaveAfterAYearOrWhenEmptied();
    void secondPlaceGetsEveryBackupUntilItIsGone();
    void ledgersSharingASecondPlaceKeepTheirCopiesApart();
    void removalWithoutABackupAsksAgain_data();
    void removalWithoutABackupAsksAgain();
    void undoInATextFieldUndoesTheTyping();
    void windowListsAndRestores();
    void chosenSecondPlaceGetsTheLedgerAsItIsNow();
    void emptyingAsksInTheNumbersCzech();
};

void TestBackups::backupOfALiveDatabaseEqualsItsSource()
{
    AppFixture app;
    app.prepare({"Koza", QStringLiteral("Králík")}, {"2006"});
    // The days run from 1 to 28 and start again (i = 28 gives 1.1.2006 once more), so each date
    // exists in January.
    for (int i = 0; i < 300; ++i)
        app.insertRecord("Koza", QStringLiteral("%1.1.2006").arg(i % 28 + 1), "N");
    app.insertMaterial("seno", "100", "2006");
    // Another connection is in the middle of a read while the copy is made.
    LedgerFile other(app.folder.file("data.mdb"));
    // The query stays in scope until the end of the test, so its connection is still there while
    // the copy is made and compared.
    QueryObject reading(other);
    reading.openQuery(RecordQueries::list("Koza"), {"N", "2006"});
    Backups backups(app.folder.path());
    const Backups::Entry made = backups.make(app.database, app.folder.iniPath(), app.clock.now());
    // Opened for reading only, so that the comparison itself cannot alter the copy.
    Database copy(made.folder + "data.mdb", Database::Access::ReadOnly);
    QCOMPARE(contents(copy), contents(app.database));
    QCOMPARE(copy.query("PRAGMA integrity_check").cell(0, 0), "ok");
    // The settings travel with the database: the copied file must list the kinds in their order,
    // accented letters included.
    QCOMPARE(IniFile(made.folder + "data.ini").readKeys("DruhyZ"),
             (QStringList{"Koza", QStringLiteral("Králík")}));
    QCOMPARE(backups.list(), QList<Backups::Entry>{made});
    // Nothing but the finished backup may stand in the folder, neither a working folder nor a
    // temporary file.
    QCOMPARE(leftoversIn(backups.folder()), QStringList{made.name});
}

void TestBackups::keepingRule_data()
{
    // Newest first; "r" marks a backup made before a restore. Today is 15.12.2026.
    // clang-format off
    QTest::addColumn<QStringList>("taken");
    // The names expected to go, in the same newest-first order as the input, as the two lists are
    // compared element by element.
    QTest::addColumn<QStringList>("removed");
    QTest::newRow("ten kept") << QStringList{"2026-12-11T12:00", "2026-12-10T12:00", "2026-12-09T12:00", "2026-12-08T12:00", "2026-12-07T12:00", "2026-12-06T12:00", "2026-12-05T12:00", "2026-12-04T12:00", "2026-12-03T12:00", "2026-12-02T12:00"} << QStringList{};
    // Twelve backups: the newest ten end with 12:00 on 2 December. Of the two beyond them, 08:00
    // is the first of that day and stays, so only 10:00 goes.
    QTest::newRow("beyond the ten, the first of its day stays") << QStringList{"2026-12-11T12:00", "2026-12-10T12:00", "2026-12-09T12:00", "2026-12-08T12:00", "2026-12-07T12:00", "2026-12-06T12:00", "2026-12-05T12:00", "2026-12-04T12:00", "2026-12-03T12:00", "2026-12-02T12:00", "2026-12-02T10:00", "2026-12-02T08:00"} << QStringList{"2026-12-02T10:00"};
    // Backups made before a restore have ten places of their own. Here 14:12 down to 14:03 fill
    // them, 14:02 is the eleventh and goes, and 14:01 stays as the first of its day. The ten made
    // at close, 14 down to 5 December, are untouched although twelve newer backups stand before
    // them.
    QTest::newRow("a round of restores pushes nothing out") << QStringList{"2026-12-15T14:12r", "2026-12-15T14:11r", "2026-12-15T14:10r", "2026-12-15T14:09r", "2026-12-15T14:08r", "2026-12-15T14:07r", "2026-12-15T14:06r", "2026-12-15T14:05r", "2026-12-15T14:04r", "2026-12-15T14:03r", "2026-12-15T14:02r", "2026-12-15T14:01r", "2026-12-14T12:00", "2026-12-13T12:00", "2026-12-12T12:00", "2026-12-11T12:00", "2026-12-10T12:00", "2026-12-09T12:00", "2026-12-08T12:00", "2026-12-07T12:00", "2026-12-06T12:00", "2026-12-05T12:00"} << QStringList{"2026-12-15T14:02r"};
    // Days no longer count for the backups older than the first ten here, but months and years do.
    // 10 November stays as the first of its month, so 20 November goes. For 2025 only the first of
    // the year is held: 1 March stays, and 1 June goes although it is the first of its month in
    // the list.
    QTest::newRow("the first of a month and of a year stay") << QStringList{"2026-12-11T12:00", "2026-12-10T12:00", "2026-12-09T12:00", "2026-12-08T12:00", "2026-12-07T12:00", "2026-12-06T12:00", "2026-12-05T12:00", "2026-12-04T12:00", "2026-12-03T12:00", "2026-12-02T12:00", "2026-11-20T12:00", "2026-11-10T12:00", "2025-06-01T12:00", "2025-03-01T12:00"} << QStringList{"2026-11-20T12:00", "2025-06-01T12:00"};
    // clang-format on
}

// The decision is made from the entries alone: the folders named here do not exist, so only time
// and reason can matter.
void TestBackups::keepingRule()
{
    QFETCH(QStringList, taken);
    QFETCH(QStringList, removed);
    QList<Backups::Entry> entries;
    for (const QString& name : taken) {
        BackupManifest manifest;
        manifest.reason = name.endsWith('r') ? BackupManifest::Reason::BeforeRestore
                                             : BackupManifest::Reason::AtClose;
        // The first 16 characters are the time without the mark: "2026-12-15T14:12r" gives
        // "2026-12-15T14:12". The whole text remains the entry's name, so the result can be
        // compared with the row as written.
        const QDateTime when = QDateTime::fromString(name.left(16), "yyyy-MM-ddTHH:mm");
        entries.append({name, when, name + "/", manifest});
    }
    QStringList gone;
    for (const Backups::Entry& entry : Backups::toRemove(entries, QDate(2026, 12, 15)))
        gone.append(entry.name);
    QCOMPARE(gone, removed);
}

// Pruning runs after each new backup, as in real use, since a rule that is right for one list may
// still lose a day or a month when applied again and again to what it left.
void TestBackups::yearOfRestoresKeepsItsDaysAndMonths()
{
    // A year of daily closes with 50 restores among them, pruned as they are made.
    QList<Backups::Entry> kept;
    QDateTime now(QDate(2026, 1, 1), QTime(18, 0));
    for (int day = 0; day < 365; ++day, now = now.addDays(1)) {
        // True for days 0, 7, 14 and so on up to 343, which makes exactly 50 restores, one a week.
        const int restores = day % 7 == 0 && day / 7 < 50 ? 1 : 0;
        for (int made = 0; made < 1 + restores; ++made) {
            BackupManifest manifest;
            manifest.reason =
                made == 0 ? BackupManifest::Reason::AtClose : BackupManifest::Reason::BeforeRestore;
            // The close is at 18:00 and the restore's backup at 18:01 of the same day, so the
            // names, made from the time, stay distinct and removeAll() takes out one entry only.
            const QDateTime when = now.addSecs(made * 60);
            // Prepending keeps the list newest first, the order in which toRemove() is given its
            // entries everywhere in these tests.
            kept.prepend({when.toString(Qt::ISODate), when, QString(), manifest});
            for (const Backups::Entry& gone : Backups::toRemove(kept, when.date()))
                kept.removeAll(gone);
        }
    }
    // After 365 steps from 1.1.2026 the time stands at 1.1.2027, so one day back is 31.12.2026,
    // the day of the last backup.
    const QDate today = now.addDays(-1).date();
    QSet<int> months;
    int lastFortnight = 0;
    for (const Backups::Entry& entry : kept) {
        months.insert(entry.taken.date().month());
        // The comparison is strict, so the span is today and the kKeptDays - 1 days before it.
        // With one close a day, a full span counts exactly kKeptDays, which the check below
        // expects.
        if (entry.taken.date() > today.addDays(-Backups::kKeptDays) && !entry.madeBeforeARestore())
            ++lastFortnight;
    }
    QCOMPARE(months.size(), 12);
    QCOMPARE(lastFortnight, Backups::kKeptDays);
}

void TestBackups::failedBackupLeavesNothing_data()
{
    // clang-format off
    QTest::addColumn<bool>("fullDisk");
    QTest::newRow("zalohy is a file") << false;
    QTest::newRow("full disk") << true;
    // clang-format on
}

// Both rows must end in the same kind of error, with the ledger and its settings as they were. The
// first stops the making of the folder, the second lets the folder be used and stops the copy part
// of the way.
void TestBackups::failedBackupLeavesNothing()
{
    QFETCH(bool, fullDisk);
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    // 2000 rows with a 40-character text hold at least 80,000 bytes, more than the limit of 64 *
    // 1024 = 65,536 set below. With fewer rows the copy could fit and the full disk would not be
    // met.
    for (int i = 0; i < 2000; ++i)
        app.insertRecord("Koza", "1.1.2006", "N", "1", "10", QString(40, 'x'));
    const QStringList before = contents(app.database);
    const QByteArray iniBefore = app.folder.iniBytes();
    Backups backups(app.folder.path());
    if (!fullDisk) {
        QFile file(app.folder.file("zalohy"));
        QVERIFY(file.open(QIODevice::WriteOnly));
    } else {
        // The folder is made beforehand, so that after the failure it can be looked into and must
        // be empty.
        QVERIFY(QDir().mkpath(backups.folder()));
    }
    try {
        // Declared inside the try block, so it is destroyed before the catch block runs and the
        // checks that follow are not made under the limit. std::in_place builds it within the
        // optional, with no copy or move.
        const std::optional<FileSizeLimit> limit =
            fullDisk ? std::optional<FileSizeLimit>(std::in_place, 64 * 1024) : std::nullopt;
        backups.make(app.database, app.folder.iniPath(), app.clock.now());
        QFAIL("the backup was made");
    } catch (const AppError& failure) {
        // The message must say that the backup failed, whatever caused it, so that the user does
        // not take it for a fault of the ledger.
        QVERIFY2(failure.message().startsWith(QStringLiteral("Zálohu dat nelze vytvořit")),
                 qPrintable(failure.message()));
        // The ledger's change was saved: only its copy did not fit.
        QVERIFY2(!failure.message().contains(QStringLiteral("nebyla uložena")),
                 qPrintable(failure.message()));
    }
    // In the other row zalohy is a file, and there is no folder to list.
    if (fullDisk)
        QCOMPARE(leftoversIn(backups.folder()), QStringList());
    QCOMPARE(contents(app.database), before);
    QCOMPARE(app.folder.iniBytes(), iniBefore);
}

// Two states are built that differ in rows, tables and kinds, then the ledger is moved from the
// second to the first and back. Each move must bring the database and the settings together.
void TestBackups::restoreCanBeTakenBack()
{
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    app.insertRecord("Koza", "1.1.2006", "N");
    LedgerSafety safety(app.database, app.settings);
    const Backups::Entry first = safety.backUp(app.clock.now());
    const QStringList firstState = contents(app.database);
    const QByteArray firstIni = app.folder.iniBytes();

    // The second state has a table the backup lacks and lacks a row the backup has, so a restore
    // must both take away and give back.
    app.createKind("Ovce");
    app.insertRecord("Ovce", "2.1.2006", "P");
    app.database.execute("DELETE FROM Koza");
    const QStringList secondState = contents(app.database);
    const QByteArray secondIni = app.folder.iniBytes();

    safety.restore(first, app.clock.now());
    QCOMPARE(contents(app.database), firstState);
    QCOMPARE(app.folder.iniBytes(), firstIni);
    // The restore backed up what it replaced: restoring that brings the second state back.
    const Backups::Entry beforeRestore = safety.backups().list().first();
    QVERIFY(beforeRestore.name != first.name);
    safety.restore(beforeRestore, app.clock.now());
    QCOMPARE(contents(app.database), secondState);
    QCOMPARE(app.folder.iniBytes(), secondIni);
    // The marker of a running restore must be gone after a finished one, or the next start would
    // take the restore for a broken one.
    QVERIFY(!QFile::exists(safety.backups().folder() + "obnova"));
}

void TestBackups::killedRestoreIsFinishedAtTheNextStart_data()
{
    // clang-format off
    QTest::addColumn<QString>("found");
    QTest::addColumn<bool>("finished");
    QTest::newRow("the ledger it was replacing") << "replaced" << true;
    QTest::newRow("the ledger it had brought already") << "brought" << true;
    QTest::newRow("a ledger copied in meanwhile") << "copied in" << false;
    QTest::newRow("a marker of an earlier version, naming no ledger") << "earlier" << false;
    // clang-format on
}

// A kill after the backup was staged and the marker written: the next start finishes the restore
// only over the ledger the marker names; another one is kept, backed up first, and told.
void TestBackups::killedRestoreIsFinishedAtTheNextStart()
{
    // What stands in the data folder when the program starts again; the branches below prepare
    // each case by hand.
    QFETCH(QString, found);
    QFETCH(bool, finished);
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    app.insertRecord("Koza", "1.1.2006", "N");
    LedgerSafety safety(app.database, app.settings);
    const Backups::Entry first = safety.backUp(app.clock.now());
    const QStringList firstState = contents(app.database);
    // A kind added after the backup makes the current ledger and its settings differ from the
    // backed up ones, so a finished restore can be told from an untouched ledger.
    app.createKind("Ovce");
    // The state of a killed restore is built without running one: the backup's two files in the
    // staging folder, and then the marker beside it.
    const QString staged = safety.backups().folder() + ".obnovovana/";
    QVERIFY(QDir().mkpath(staged));
    for (const char* file : {"data.mdb", "data.ini"})
        QVERIFY(QFile::copy(first.folder + file, staged + file));
    // Identifies a ledger by a hash over its database file, so that a start can tell which ledger
    // it has in front of it.
    const auto stamp = [](const QString& database) {
        return QString::fromLatin1(BackupManifest::pagesSha256Of(database));
    };
    // The marker names the backup, the ledger being replaced (nahrazuje) and the ledger being
    // brought (obnoveno). It is put together before the branches below change the ledger, so
    // "replaced" matches the first hash, "brought" the second and "copied in" neither. The earlier
    // form is the bare name of the backup, which gives nothing to compare with.
    const QByteArray marker =
        found == "earlier"
            ? first.name.toUtf8()
            : QJsonDocument(QJsonObject{{"zaloha", first.name},
                                        {"nahrazuje", stamp(app.database.filePath())},
                                        {"obnoveno", stamp(staged + "data.mdb")}})
                  .toJson();
    QVERIFY(writeAtomically(safety.backups().folder() + "obnova", marker));
    // The kill came after the database was replaced and before the settings were: the database is
    // already the old one, while the settings still list Ovce.
    if (found == "brought")
        app.database.replaceWith(staged + "data.mdb");
    // One more record is enough for the ledger to match neither hash in the marker.
    if (found == "copied in")
        app.insertRecord("Ovce", "2.1.2006", "N");
    const QStringList foundState = contents(app.database);
    const QStringList foundKinds = app.settings.kinds();
    // A new object stands for the new process, which knows of the restore only what it finds on
    // the disk.
    LedgerSafety restarted(app.database, app.settings);
    Session(restarted, app.clock, app.dialogs).start();
    // In all four rows the marker and the staged files are gone after the start, so the question
    // is settled once and does not come back at the next one.
    QVERIFY(!QFile::exists(safety.backups().folder() + "obnova"));
    QVERIFY(!QFile::exists(staged));
    if (finished) {
        QCOMPARE(contents(app.database), firstState);
        // In the "brought" row this is the check that counts: the database was right before the
        // start, and only the settings had still to follow.
        QCOMPARE(app.settings.kinds(), QStringList{"Koza"});
        QCOMPARE(app.dialogs.take(RecordingDialogs::Kind::Inform), QStringList());
        return;
    }
    QCOMPARE(contents(app.database), foundState);
    QCOMPARE(app.settings.kinds(), foundKinds);
    const QStringList told = app.dialogs.take(RecordingDialogs::Kind::Inform);
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].contains(QStringLiteral("byla přerušena")), qPrintable(told[0]));
    // The ledger found is in the newest backup, made before a restore.
    const Backups::Entry kept = safety.backups().list().first();
    QVERIFY(kept.madeBeforeARestore());
    QVERIFY(told[0].contains(kept.name));
    // The hashes of the two files are compared, which ties the backup to the very ledger that was
    // found and kept.
    QCOMPARE(BackupManifest::pagesSha256Of(kept.folder + "data.mdb"),
             BackupManifest::pagesSha256Of(app.database.filePath()));
}

// A restore that fails at the settings must put the database back as well, and must leave nothing
// that a later start would carry on with.
void TestBackups::failedRestoreChangesNothingNowOrLater()
{
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    app.insertRecord("Koza", "1.1.2006", "N");
    LedgerSafety safety(app.database, app.settings);
    const Backups::Entry first = safety.backUp(app.clock.now());
    app.createKind("Ovce");
    app.insertRecord("Ovce", "2.1.2006", "N");
    const QStringList state = contents(app.database);
    const QByteArray ini = app.folder.iniBytes();
    // The settings file cannot be replaced: a folder stands where its new copy is written.
    QVERIFY(QDir().mkpath(app.folder.iniPath() + ".tmp"));
    // The restore gets a time one second later than the first backup, so the two do not share a
    // moment.
    QVERIFY_THROWS_EXCEPTION(AppError, safety.restore(first, app.clock.now().addSecs(1)));
    QCOMPARE(contents(app.database), state);
    QCOMPARE(app.folder.iniBytes(), ini);
    // With a marker left behind, the next start could finish the failed restore over records
    // entered in the meantime.
    QVERIFY(!QFile::exists(safety.backups().folder() + "obnova"));
    // A record entered after the failure is kept by the next start.
    app.insertRecord("Ovce", "3.1.2006", "N");
    // The obstacle is taken away before the start. A start that still meant to finish the restore
    // could now do so, and the check below would show it.
    QVERIFY(QDir().rmdir(app.folder.iniPath() + ".tmp"));
    const QStringList later = contents(app.database);
    LedgerSafety(app.database, app.settings).startSession(app.clock.now().addSecs(2));
    QCOMPARE(contents(app.database), later);
}

// The backup being restored must survive the pruning that goes with the restore's own new backup.
void TestBackups::chosenBackupIsNeverPruned()
{
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    LedgerSafety safety(app.database, app.settings);
    QDateTime when = app.clock.now();
    // Each round changes the ledger before backing it up and moves the time on by a second, so the
    // backups differ and their order is certain. The first of them holds a single record with Ks =
    // 1.
    for (int i = 0; i < Backups::kKeptNewest; ++i) {
        app.insertRecord("Koza", "1.1.2006", "N", QString::number(i + 1));
        safety.backUp(when = when.addSecs(1));
    }
    // The oldest of a full list: the backup made before the restore would push it out.
    const Backups::Entry oldest = safety.backups().list().last();
    // This comes one second after the newest backup, so the backup of the replaced state is the
    // newest of all.
    safety.restore(oldest, when.addSecs(1));
    // A single value is enough to tell the backups apart: only the oldest has Ks = 1 as its one
    // and only row, and the current ledger has kKeptNewest rows.
    QCOMPARE(app.database.query("SELECT Ks FROM Koza").cell(0, 0), "1");
    QVERIFY(safety.backups().list().contains(oldest));
}

void TestBackups::onlyWholeBackupsAreListed_data()
{
    QTest::addColumn<QString>("removed");
    // Three meanings share this column: null leaves the database alone, empty but not null empties
    // the file, and "tables" puts a foreign database in its place.
    QTest::addColumn<QByteArray>("database");
    QTest::newRow("whole") << QString() << QByteArray();
    QTest::newRow("without its settings") << "data.ini" << QByteArray();
    QTest::newRow("without its database") << "data.mdb" << QByteArray();
    // QByteArray("") is empty but not null, which is what sets this row apart from the ones with
    // QByteArray().
    QTest::newRow("an empty database") << QString() << QByteArray("");
    QTest::newRow("a database without tables") << QString() << QByteArray("tables");
}

void TestBackups::onlyWholeBackupsAreListed()
{
    QFETCH(QString, removed);
    QFETCH(QByteArray, database);
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    LedgerSafety safety(app.database, app.settings);
    const Backups::Entry made = safety.backUp(app.clock.now());
    if (!removed.isEmpty())
        QVERIFY(QFile::remove(made.folder + removed));
    if (database == "tables") {
        // Another program's database in a backup of an earlier version, without a manifest that
        // says what it holds: no table of a ledger.
        QVERIFY(QFile::remove(made.folder + "manifest.json"));
        // sqlite3_open() creates a missing file but opens an existing one. Without this removal
        // the new table would be added to the ledger's own and the backup would still hold a
        // ledger.
        QVERIFY(QFile::remove(made.folder + "data.mdb"));
        sqlite3* other = nullptr;
        // SQLite expects the path in UTF-8, whatever the encoding of the system.
        QCOMPARE(sqlite3_open((made.folder + "data.mdb").toUtf8().constData(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "CREATE TABLE Other (x)", nullptr, nullptr, nullptr),
                 SQLITE_OK);
        sqlite3_close(other);
    } else if (database.isEmpty() && !database.isNull()) {
        // Opening with Truncate is what empties the file; nothing needs to be written.
        QFile file(made.folder + "data.mdb");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    }
    // Only the row that removes nothing and leaves the database null is a whole backup. An empty
    // array that is not null counts as damage here.
    const bool whole = removed.isEmpty() && database.isNull();
    QCOMPARE(safety.backups().list().size(), whole ? 1 : 0);
}

void TestBackups::firstBackupHoldsTheSettingsToo()
{
    AppFixture app;
    // A new ledger: a database and no settings file yet.
    app.database.query("SELECT 1");
    // Makes sure that the data.ini found in the backup below cannot be a copy of an existing file.
    QVERIFY(!QFile::exists(app.folder.iniPath()));
    LedgerSafety safety(app.database, app.settings);
    const Backups::Entry made = safety.backUp(app.clock.now());
    // A backup without data.ini is not listed, so a ledger that has no settings yet still needs
    // this file in its backup, or its first backup could not be restored.
    QVERIFY(QFile::exists(made.folder + "data.ini"));
    QCOMPARE(safety.backups().list(), QList<Backups::Entry>{made});
}

// Lays out by hand what killed processes leave behind, lets a start clear it, and checks that the
// one real backup is still there.
void TestBackups::leftoversAreClearedAtStart()
{
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    LedgerSafety safety(app.database, app.settings);
    safety.backUp(app.clock.now());
    const QString folder = safety.backups().folder();
    // An empty folder of a pruning killed half-way, and an unfinished one of an ended process.
    QVERIFY(QDir().mkpath(folder + "2006-01-01_10-00-00"));
    // The inner folder makes it non-empty, so the clean-up has to remove the contents as well and
    // not just the folder.
    QVERIFY(QDir().mkpath(folder + ".rozpracovana-999999999-2006-01-01_10-00-01/x"));
    // A restore killed before its marker: its copy of the backup and the marker's temporary file.
    QVERIFY(QDir().mkpath(folder + ".obnovovana"));
    for (const QString& name :
         {folder + ".obnovovana/data.mdb", folder + "obnova.tmp", app.folder.iniPath() + ".lock"}) {
        // All three files get the same text, which has the form of a lock file: process number,
        // program and host. For the first two only their presence matters.
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("999999999\nstadovar\nhost\n");
    }
    LedgerSafety(app.database, app.settings).startSession(app.clock.now());
    app.settings.removeLeftovers();
    QVERIFY(!QFile::exists(folder + "2006-01-01_10-00-00"));
    QVERIFY(!QFile::exists(folder + ".rozpracovana-999999999-2006-01-01_10-00-01"));
    QVERIFY(!QFile::exists(folder + ".obnovovana"));
    QVERIFY(!QFile::exists(folder + "obnova.tmp"));
    QVERIFY(!QFile::exists(app.folder.iniPath() + ".lock"));
    // The real backup survives the clean-up, and as nothing has changed since it was made, the
    // start adds no second one.
    QCOMPARE(safety.backups().list().size(), 1);
}

// A link in the backups' folder is never followed: not by the clean-up of unfinished folders, nor
// by the pruning of old backups, nor by the list.
void TestBackups::linksInTheBackupsFolderAreNeverFollowed()
{
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    LedgerSafety safety(app.database, app.settings);
    safety.backUp(app.clock.now());
    const QString folder = safety.backups().folder();
    // Stands for a folder of the user's outside the backups. What lies in it must be the same
    // after all the work below.
    const QString elsewhere = app.folder.file("jinde/");
    QVERIFY(QDir().mkpath(elsewhere + "slozka"));
    app.folder.writeFile("jinde/dulezite.txt", "kept");
    // Named like an unfinished backup of an ended process, and like an old backup.
    QVERIFY(QFile::link(elsewhere, folder + ".rozpracovana-999999999-2006-01-01_10-00-01"));
    // Taken before the second link is made, while the list can hold only the one real backup.
    const Backups::Entry made = safety.backups().list().first();
    // With both files copied in, the linked folder looks like a whole backup. Without them the
    // list would leave the link out as incomplete, and the test would say nothing about links.
    QVERIFY(QFile::copy(made.folder + "data.ini", elsewhere + "data.ini"));
    QVERIFY(QFile::copy(made.folder + "data.mdb", elsewhere + "data.mdb"));
    QVERIFY(QFile::link(elsewhere, folder + "2001-01-01_10-00-00"));
    // Two more than the number kept, each after a change of the ledger, so pruning has to choose
    // what to remove while the link with the oldest date lies in the folder.
    for (int i = 0; i < Backups::kKeptNewest + 2; ++i) {
        app.insertRecord("Koza", "1.1.2006", "N");
        safety.backUp(app.clock.now().addSecs(i + 1));
    }
    LedgerSafety(app.database, app.settings).startSession(app.clock.now().addSecs(100));
    QVERIFY(QFile::exists(elsewhere + "dulezite.txt"));
    QVERIFY(QFileInfo(elsewhere + "slozka").isDir());
    // The link itself is cleared away while its target stays. isSymLink() asks about the link,
    // where exists() would follow it to the folder behind.
    QVERIFY(!QFileInfo(folder + ".rozpracovana-999999999-2006-01-01_10-00-01").isSymLink());
    for (const Backups::Entry& entry : safety.backups().list())
        QVERIFY2(entry.name != "2001-01-01_10-00-00", "a link was listed as a backup");
}

void TestBackups::backupsOfOneSecondKeepTheirOwnFolders()
{
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    // Two windows closed within one second: each backup keeps a folder of its own.
    const Backups::Entry first =
        Backups(app.folder.path()).make(app.database, app.folder.iniPath(), app.clock.now());
    // The ledgers differ between the two copies, so the second backup is not merely a repetition
    // of the first.
    app.insertRecord("Koza", "1.1.2006", "N");
    const Backups::Entry second =
        Backups(app.folder.path()).make(app.database, app.folder.iniPath(), app.clock.now());
    // The time given is the same for both, so the name cannot come from the second alone.
    QVERIFY(first.name != second.name);
    QCOMPARE(Backups(app.folder.path()).list().size(), 2);
}

// Follows the number of backups through three sessions' steps: a first start makes one, a start
// and a close without a change make none, and a session with a new record makes one more.
void TestBackups::startAndCloseBackUpAChangedLedger()
{
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    app.insertRecord("Koza", "1.1.2006", "N");
    Backups backups(app.folder.path());
    // The spy must exist before the session starts. wait() answers only to a signal that comes
    // while it waits, so the test also relies on the start's backup being reported from the event
    // loop, after startSession() has returned.
    QSignalSpy backedUp(&app.form(), &MainWindow::startBackupDone);
    app.form().startSession();
    QVERIFY(backedUp.wait());
    QCOMPARE(backups.list().size(), 1);
    // Nothing changed since: a start and a close make none.
    app.form().startSession();
    app.closeAndFinish();
    QCOMPARE(backups.list().size(), 1);

    app.form().show();
    app.form().startSession();
    app.insertRecord("Koza", "2.1.2006", "N");
    app.closeAndFinish();
    const QList<Backups::Entry> made = backups.list();
    QCOMPARE(made.size(), 2);
    Database newest(made.first().folder + "data.mdb", Database::Access::ReadOnly);
    // Two records, the one from before and the one entered in the session, show that the newest
    // backup holds the ledger as it was at the close.
    QCOMPARE(newest.query("SELECT count(*) FROM Koza").cell(0, 0), "2");
    QVERIFY(app.dialogs.take(Kind::Error).isEmpty());
}

void TestBackups::backupFailureOfTheSessionIsToldOnce()
{
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    app.insertRecord("Koza", "1.1.2006", "N");
    // A file where the backups' folder should be: no backup can be made.
    QFile blocker(app.folder.path() + "/zalohy");
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    // Closing ends only the access; the empty file stays on the disk and keeps blocking both the
    // start's backup and the one at close.
    blocker.close();
    QSignalSpy backedUp(&app.form(), &MainWindow::startBackupDone);
    app.form().startSession();
    QVERIFY(backedUp.wait());
    // Taking the messages empties the record, so the check after the close sees only what the
    // close itself has told.
    QCOMPARE(app.dialogs.take(Kind::Error).size(), 1);
    app.insertRecord("Koza", "2.1.2006", "N");
    app.closeAndFinish();
    QCOMPARE(app.dialogs.take(Kind::Error), QStringList());
}

void TestBackups::changedBackupIsRefused()
{
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    // The text serves as a landmark that can be found in the raw bytes of the database file.
    app.insertRecord("Koza", "1.1.2006", "N", "1", "10", "ZMENA-A");
    LedgerSafety safety(app.database, app.settings);
    const Backups::Entry made = safety.backUp(app.clock.now());
    app.insertRecord("Koza", "2.1.2006", "N");
    const QStringList state = contents(app.database);
    // One byte inside a row changes: the database's own check still passes.
    {
        // The braces close the file, and so flush it, before the database is opened again below.
        QFile copy(made.folder + "data.mdb");
        QVERIFY(copy.open(QIODevice::ReadWrite));
        QByteArray bytes = copy.readAll();
        const qsizetype at = bytes.indexOf("ZMENA-A");
        QVERIFY(at > 0);
        // The last letter of the landmark: offset 6 of "ZMENA-A" is its closing A. A letter for a
        // letter keeps all lengths, so the structure of the database stays valid and only the
        // value is wrong.
        bytes[at + 6] = 'B';
        // readAll() leaves the position at the end, and writing from there would append a second
        // copy instead of replacing the first.
        QVERIFY(copy.seek(0));
        copy.write(bytes);
    }
    // Shows that SQLite's check is not enough to notice the change, so the refusal below must come
    // from comparing the backup with what was recorded when it was made.
    QCOMPARE(Database(made.folder + "data.mdb", Database::Access::ReadOnly)
                 .query("PRAGMA quick_check")
                 .cell(0, 0),
             "ok");
    try {
        // The changed backup is still listed; it is turned down when it is restored.
        safety.restore(safety.backups().list().last(), app.clock.now().addSecs(1));
        QFAIL("a changed backup was restored");
    } catch (const AppError& failure) {
        QVERIFY2(failure.message().contains(QStringLiteral("se od zálohování změnil")),
                 qPrintable(failure.message()));
    }
    QCOMPARE(contents(app.database), state);
}

void TestBackups::undoBringsBackEachRemoval_data()
{
    // clang-format off
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("broughtBack");
    QTest::newRow("record") << "GridZaz" << "Koza" << QStringLiteral("Obnoven záznam: KOZA, Nákup, 2.1.2006");
    QTest::newRow("expense") << "GridMat" << "Material" << QStringLiteral("Obnoven výdaj za materiál: oves");
    QTest::newRow("contact") << "GridKon" << "Adresar" << QStringLiteral("Obnoven kontakt: Novák Jan");
    // clang-format on
}

// Goes the way of the user: choose the second row, press Delete, agree, press Ctrl+Z. Database,
// status bar and listing must then agree that the row is back.
void TestBackups::undoBringsBackEachRemoval()
{
    QFETCH(QString, grid);
    QFETCH(QString, table);
    QFETCH(QString, broughtBack);
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    app.insertRecord("Koza", "1.1.2006", "N");
    // The row to be removed has its optional fields filled in with values of its own, so an undo
    // that lost a column would show in the comparison.
    app.insertRecord("Koza", "2.1.2006", "N", "3", "7", "CZ-2", QStringLiteral("poznámka"));
    app.insertRecord("Koza", "3.1.2006", "N");
    app.insertMaterial("seno", "10", "2006");
    app.insertMaterial("oves", "20", "2006", "pytel");
    app.database.execute(ContactQueries::insert, {"Adam", "---", "---", "---", "---", "---"});
    app.database.execute(ContactQueries::insert,
                         {QStringLiteral("Novák"), "Jan", "Brno", "1", "2", "a@b.cz"});
    app.database.execute("UPDATE Adresar SET Mobil = NULL WHERE Prijmeni = 'Adam'");
    app.start();
    // The contacts are behind a radio button, so their grid has to be brought up before it can be
    // clicked.
    if (grid == "GridKon")
        named<QRadioButton>("RadKontakty")->click();
    const QStringList before = contents(app.database);
    DataGrid* shown = named<DataGrid>(qPrintable(grid));
    AppFixture::clickRow(*shown, 1);
    // The answer is queued first, because the question is asked while the key press is still being
    // handled.
    app.dialogs.answerNext(true);
    QTest::keyClick(shown, Qt::Key_Delete);
    QVERIFY(contents(app.database) != before);

    QTest::keyClick(shown, Qt::Key_Z, Qt::ControlModifier);
    // contents() also covers the table of removals, so this says both that the row is back under
    // its old ID and that its undo entry is used up.
    QCOMPARE(contents(app.database), before);
    QCOMPARE(named<StatusPanels>("Status")->panelText(0), broughtBack);
    // Back in its place of the listing.
    QCOMPARE(shown->model()->rowCount(), 2 + (table == "Koza"));
    AppFixture::clickRow(*shown, 1);
    QCOMPARE(shown->currentText(table == "Adresar" ? ContactQueries::Prijmeni : 0),
             table == "Koza"       ? "2.1.2006"
             : table == "Material" ? "oves"
                                   : QStringLiteral("Novák"));
    // Nothing more to take back.
    QTest::keyClick(shown, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(contents(app.database), before);
}

void TestBackups::undoOfAKindPutsItBackInItsPlace()
{
    AppFixture app;
    app.prepare({"Koza", "Ovce", "Prase"}, {"2006"});
    app.insertRecord("Ovce", "1.1.2006", "N", "2", "50", "O-1");
    app.insertRecord("Ovce", "5.1.2006", "P", "1", "80");
    app.start();
    const QStringList before = contents(app.database);
    // Set up before the dialog opens: editKinds() runs it modally, and the callback does the work
    // of the user inside and then closes it.
    whenModal<KindsDialog>([&](KindsDialog& dialog) {
        auto* list = dialog.findChild<QTreeWidget*>("ListDruh");
        // Item 1 is Ovce, the middle one of the three. A kind put back at the end or the beginning
        // of the list would therefore be noticed.
        list->setCurrentItem(list->topLevelItem(1));
        app.dialogs.answerNext(true);
        dialog.removeKind();
        dialog.closeDialog();
    });
    app.form().editKinds();
    QCOMPARE(app.settings.kinds(), (QStringList{"Koza", "Prase"}));
    // The removal was backed up first: the state that the start's backup holds is not stored
    // twice.
    QCOMPARE(Backups(app.folder.path()).list().size(), 1);

    // The offscreen platform gives the focus back to no window after the dialog.
    app.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&app.form()));
    // The focus goes to the grid, because Ctrl+Z in a text field undoes the typing there and would
    // not reach the removals.
    named<DataGrid>("GridZaz")->setFocus();
    QTest::keyClick(named<DataGrid>("GridZaz"), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(app.dialogs.take(Kind::Error), QStringList());
    QCOMPARE(app.settings.kinds(), (QStringList{"Koza", "Ovce", "Prase"}));
    QCOMPARE(contents(app.database), before);
    // The two Ovce records inserted above give the number in the message.
    QCOMPARE(named<StatusPanels>("Status")->panelText(0),
             QStringLiteral("Obnoven druh OVCE s 2 záznamy"));
    // The choice of kinds in the window is refreshed as well, with Ovce at its old position 1.
    QCOMPARE(named<QComboBox>("ComboDruh")->itemText(1), "OVCE");
}

// The IDs tell the story: rows 1 to 3 exist, 3 is removed, then the kind goes with rows 1 and 2.
// Undo works backwards, first the kind and then the row.
void TestBackups::kindComesBackUnderAFreeNameWithItsCounter()
{
    AppFixture app;
    app.prepare({"Kozy"}, {"2006"});
    for (int i = 0; i < 3; ++i)
        app.insertRecord("Kozy", "1.1.2006", "N");
    // The row of the highest ID goes first: the table's counter is ahead of its rows.
    RemovalHistory removals;
    // The result is the number of rows removed.
    QCOMPARE(removals.removeRow(app.database, "Kozy", "DELETE FROM Kozy WHERE ID = ?1", {qint64(3)},
                                3, "Obnoven záznam"),
             1);
    removals.removeKind(app.database, app.settings, "Kozy");
    // Another kind takes the name meanwhile.
    app.createKind("kozy");
    // SQLite does not tell table names apart by case, so "Kozy" cannot stand beside "kozy" and the
    // returning kind needs another name.
    QCOMPARE(told(removals.undo(app.database, app.settings)),
             QStringLiteral("Obnoven druh KOZY s 2 záznamy, pod názvem KOZY (OBNOVENO), protože "
                            "název KOZY mezitím dostal jiný druh"));
    QCOMPARE(app.settings.kinds(), (QStringList{"Kozy (obnoveno)", "kozy"}));
    QCOMPARE(app.database.query("SELECT count(*) FROM \"Kozy (obnoveno)\"").cell(0, 0), "2");
    // A record added now does not take the ID of the removed row.
    app.insertRecord("Kozy (obnoveno)", "2.1.2006", "N");
    // The highest ID is 4 although only rows 1 and 2 came back, so the counter returned with the
    // table. Without it the new record would get 3, the ID that the removed row still needs.
    QCOMPARE(app.database.query("SELECT max(ID) FROM \"Kozy (obnoveno)\"").cell(0, 0), "4");
    // The row removed before its kind follows the kind to its new name, not into "kozy".
    QCOMPARE(told(removals.undo(app.database, app.settings)), "Obnoven záznam");
    // Two rows that came with the kind, the one added since and the one just brought back make
    // four.
    QCOMPARE(app.database.query("SELECT count(*) FROM \"Kozy (obnoveno)\"").cell(0, 0), "4");
    QCOMPARE(app.database.query("SELECT count(*) FROM kozy").cell(0, 0), "0");
}

// A kill after the kind's table went to the undo store, before the settings followed: the next
// start finishes the removal, instead of listing the kind emptied; undo brings it back whole.
void TestBackups::kindRemovalKilledBeforeTheSettingsIsFinished()
{
    AppFixture app;
    app.prepare({"Kozy", "Ovce"}, {"2006"});
    for (int i = 0; i < 3; ++i)
        app.insertRecord("Kozy", "1.1.2006", "N");
    // Keeping the bytes from before the removal allows the settings to be put back below, which
    // gives the state left by a kill: the table is gone while the kind is still listed.
    const QByteArray listedBefore = app.folder.iniBytes();
    RemovalHistory removals;
    removals.removeKind(app.database, app.settings, "Kozy");
    app.folder.writeIni(listedBefore);
    KindStore(app.database, app.settings).reconcile();
    QCOMPARE(app.settings.kinds(), QStringList{"Ovce"});
    QVERIFY(!KindTables::exists(app.database, "Kozy"));
    // The optional holds a value only when something was brought back.
    QVERIFY(removals.undo(app.database, app.settings));
    // Kozy returns to the front, so its place was remembered although the removal was finished by
    // a later start.
    QCOMPARE(app.settings.kinds(), (QStringList{"Kozy", "Ovce"}));
    QCOMPARE(app.database.query("SELECT count(*) FROM Kozy").cell(0, 0), "3");
}

void TestBackups::rowWhoseIdWasTakenComesBackUnderANewOne()
{
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    app.insertRecord("Koza", "1.1.2006", "N", "7");
    RemovalHistory removals;
    // The last two arguments are the ID of the row and the text that undo tells later; an undo may
    // add to that text, as it does below.
    removals.removeRow(app.database, "Koza", "DELETE FROM Koza WHERE ID = ?1", {qint64(1)}, 1,
                       "Obnoven záznam KOZA");
    // Another program puts a row under the same ID.
    app.database.execute("INSERT INTO Koza (ID, Ks, Sekce, Rok) VALUES (1, '9', 'N', '2006')");
    QCOMPARE(told(removals.undo(app.database, app.settings)),
             QStringLiteral("Obnoven záznam KOZA (jeho číslo mezitím dostal jiný záznam, má nové "
                            "číslo 2)"));
    // Ordered by ID, the intruder with Ks = 9 stays first under 1 and the returned row with Ks = 7
    // is second under 2. Neither overwrites the other.
    QCOMPARE(app.database.query("SELECT Ks FROM Koza ORDER BY ID").cell(1, 0), "7");
    // A return under a new ID uses up the entry like any other, so it cannot be undone twice.
    QCOMPARE(removals.count(app.database), 0);
}

void TestBackups::undoWorksAfterARestart()
{
    AppFixture app;
    app.prepare({"Koza", "Ovce"}, {"2006"});
    app.insertRecord("Koza", "1.1.2006", "N", "4");
    app.insertRecord("Ovce", "1.1.2006", "N", "5");
    app.insertMaterial("seno", "100", "2006");
    const QStringList before = contents(app.database);
    {
        // The block ends the life of the first history, so whatever undo uses later has to come
        // from the database file.
        RemovalHistory session;
        session.removeRow(app.database, "Material", "DELETE FROM Material WHERE ID = ?1",
                          {qint64(1)}, 1, "Obnoven výdaj za materiál: seno");
        session.removeKind(app.database, app.settings, "Ovce");
    }
    // A restart: another connection, another history, another settings object.
    LedgerFile reopened(app.folder.file("data.mdb"));
    Settings settings(app.folder.iniPath());
    RemovalHistory next;
    QCOMPARE(next.count(reopened), 2);
    // Of the kinds asked about, only those with a table of their own are returned, and the table
    // of Ovce is put away.
    QCOMPARE(KindTables::withTables(reopened, settings.kinds()), QStringList{"Koza"});
    // The last removal comes back first: the kind, then the expense. The third call finds nothing
    // and returns no value.
    QCOMPARE(told(next.undo(reopened, settings)), QStringLiteral("Obnoven druh OVCE s 1 záznamem"));
    QCOMPARE(told(next.undo(reopened, settings)),
             QStringLiteral("Obnoven výdaj za materiál: seno"));
    QVERIFY(!next.undo(reopened, settings));
    QCOMPARE(settings.kinds(), (QStringList{"Koza", "Ovce"}));
    QCOMPARE(contents(reopened), before);
}

// Two removals of different age show that a start drops only the old one; emptying then drops the
// rest.
void TestBackups::removalsLeaveAfterAYearOrWhenEmptied()
{
    AppFixture app;
    app.prepare({"Koza", "Ovce"}, {"2006"});
    app.insertRecord("Koza", "1.1.2006", "N");
    RemovalHistory removals;
    removals.removeKind(app.database, app.settings, "Ovce");
    removals.removeRow(app.database, "Koza", "DELETE FROM Koza WHERE ID = ?1", {qint64(1)}, 1,
                       "Obnoven záznam");
    // The kind was removed thirteen months ago.
    app.database.execute("UPDATE \"=odstranene=\" SET Cas = '2005-02-01T10:00:00' WHERE"
                         " Tabulka = 'Ovce'");
    // The start is where old removals are dropped. The kind's entry goes and the record's stays,
    // hence the count of 1.
    LedgerSafety(app.database, app.settings).startSession(app.clock.now());
    QCOMPARE(removals.count(app.database), 1);
    // The rows of a removed kind are kept in a table of their own, which has to go with its entry.
    // Otherwise it would stay in the database with nothing leading to it.
    QCOMPARE(
        app.database.query("SELECT count(*) FROM sqlite_master WHERE name GLOB '=odstraneno=*'")
            .cell(0, 0),
        "0");
    removals.empty(app.database);
    QCOMPARE(removals.count(app.database), 0);
    QVERIFY(!removals.undo(app.database, app.settings));
}

void TestBackups::secondPlaceGetsEveryBackupUntilItIsGone()
{
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    app.insertRecord("Koza", "1.1.2006", "N");
    const QTemporaryDir disk;
    // A folder inside the temporary one, so that it can be deleted later as if the disk were
    // unplugged.
    const QString usb = disk.filePath("usb");
    QVERIFY(QDir().mkpath(usb));
    LedgerSafety safety(app.database, app.settings);
    safety.backups().setSecondPlace(usb);
    const Backups::Entry first = safety.backUp(app.clock.now());
    // The copy there is whole: its files match the manifest.
    const QList<Backups::Entry> there =
        Backups(Backups::InFolder{safety.backups().secondPlaceFolder()}).list();
    QCOMPARE(there.size(), 1);
    QCOMPARE(there.first().manifest, first.manifest);
    QCOMPARE(BackupManifest::sha256Of(there.first().folder + "data.mdb"),
             first.manifest->databaseSha256);
    QCOMPARE(safety.takeSecondPlaceWarning(), std::nullopt);
    // The disk is unplugged: the local backups still count, and it is told once.
    QVERIFY(QDir(usb).removeRecursively());
    // Two failures in a row must lead to one warning, so one failure would not be enough here.
    for (int i = 0; i < 2; ++i) {
        app.insertRecord("Koza", "2.1.2006", "N");
        safety.backUp(app.clock.now());
    }
    // One backup from before and two since: the lost second place did not stop the local ones.
    QCOMPARE(safety.backups().list().size(), 3);
    // Taking the warning clears it, as the second call below shows. It names the folder in the
    // form that the system's user knows.
    const std::optional<Failure> warning = safety.takeSecondPlaceWarning();
    QVERIFY(warning);
    QCOMPARE(warning->facts(), QStringList{QDir::toNativeSeparators(usb)});
    QCOMPARE(safety.takeSecondPlaceWarning(), std::nullopt);
}

// Two ledgers on one USB disk: each keeps its copies in a folder of its own, prunes only its own,
// and neither's are listed as backups of a ledger kept in that folder.
void TestBackups::ledgersSharingASecondPlaceKeepTheirCopiesApart()
{
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    const QTemporaryDir disk;
    const QString usb = disk.path();
    QVERIFY(QDir().mkpath(app.folder.file("druha")));
    Settings otherSettings(app.folder.file("druha/data.ini"));
    LedgerFile otherDatabase(app.folder.file("druha/data.mdb"));
    // Adding a kind turns the two new files into a second ledger with content of its own.
    KindStore(otherDatabase, otherSettings).add("Ovce");
    LedgerSafety safety(app.database, app.settings);
    LedgerSafety other(otherDatabase, otherSettings);
    // The data folder itself is no second place: it would go with the ledger.
    QVERIFY_THROWS_EXCEPTION(AppError, safety.backups().setSecondPlace(app.folder.path()));
    safety.backups().setSecondPlace(usb);
    other.backups().setSecondPlace(usb);
    QVERIFY(safety.backups().secondPlaceFolder() != other.backups().secondPlaceFolder());
    const Backups::Entry theirs = other.backUp(app.clock.now());
    // A copy killed half-way is cleared by the next one.
    const QString mine = safety.backups().secondPlaceFolder();
    QVERIFY(QDir().mkpath(mine + ".rozpracovana-999999999-2006-01-01_10-00-00/x"));
    // Three more than the number kept, so pruning runs in the second place too. If it counted the
    // other ledger's copies, the single one there would be the oldest and in danger.
    for (int i = 0; i < Backups::kKeptNewest + 3; ++i) {
        app.insertRecord("Koza", "1.1.2006", "N");
        safety.backUp(app.clock.now().addSecs(i + 1));
    }
    QVERIFY(!QFile::exists(mine + ".rozpracovana-999999999-2006-01-01_10-00-00"));
    // Both places must end with the same number of backups, so the second one is pruned like the
    // first.
    QCOMPARE(Backups(Backups::InFolder{mine}).list().size(), safety.backups().list().size());
    const QList<Backups::Entry> kept =
        Backups(Backups::InFolder{other.backups().secondPlaceFolder()}).list();
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.first().manifest, theirs.manifest);
    // A ledger lying in the root of the disk would look for backups in zalohy there, and must not
    // find these copies among its own.
    QCOMPARE(Backups(usb).list(), QList<Backups::Entry>());
}

void TestBackups::removalWithoutABackupAsksAgain_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Ne: the kind stays") << false;
    QTest::newRow("Ano: removed all the same") << true;
}

void TestBackups::removalWithoutABackupAsksAgain()
{
    QFETCH(bool, yes);
    AppFixture app;
    app.prepare({"Koza", "Ovce"}, {"2006"});
    app.insertRecord("Ovce", "1.1.2006", "N");
    app.insertRecord("Ovce", "2.1.2006", "N");
    // No backup can be made: a file stands where the backups' folder should be.
    {
        // Opening creates the file, and the end of the block closes it and leaves it in place.
        QFile blocker(app.folder.file("zalohy"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    }
    app.activate();
    const auto dialog = app.form().makeKindsDialog();
    auto* list = dialog->findChild<QTreeWidget*>("ListDruh");
    list->setCurrentItem(list->topLevelItem(1));
    // Answers are used in the order queued: yes to the usual question about the removal, then the
    // row's answer to the question asked because the backup failed.
    app.dialogs.answerNext(true);
    app.dialogs.answerNext(yes);
    app.guarded([&] { dialog->removeKind(); });
    const QStringList asked = app.dialogs.take(Kind::Confirm);
    // Two questions also in the "Ne" row, as the refusal is given to the second one.
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked[1],
             QStringLiteral("Zálohu nelze vytvořit (složku %1 nelze vytvořit). Přesto odstranit "
                            "druh OVCE se všemi 2 záznamy?")
                 .arg(QDir::toNativeSeparators(app.folder.file("zalohy/"))));
    QCOMPARE(app.settings.kinds(), yes ? QStringList{"Koza"} : (QStringList{"Koza", "Ovce"}));
}

void TestBackups::undoInATextFieldUndoesTheTyping()
{
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    app.insertRecord("Koza", "1.1.2006", "N");
    app.insertRecord("Koza", "2.1.2006", "N");
    app.start();
    // A record is removed first, so there is a removal that a wrongly directed Ctrl+Z would bring
    // back.
    AppFixture::clickRow(*named<DataGrid>("GridZaz"), 0);
    app.dialogs.answerNext(true);
    QTest::keyClick(named<DataGrid>("GridZaz"), Qt::Key_Delete);
    auto* note = named<QLineEdit>("EditPoz");
    note->setFocus();
    QTest::keyClicks(note, "abc");
    QTest::keyClick(note, Qt::Key_Z, Qt::ControlModifier);
    // The line edit takes back the typed run of letters in one step, so a single Ctrl+Z empties
    // it.
    QCOMPARE(note->text(), QString());
    // Of two records one is still removed: the key was used by the text field alone.
    QCOMPARE(app.database.query("SELECT count(*) FROM Koza").cell(0, 0), "1");
}

// Naming the second place copies the ledger as it is now, not an older backup.
void TestBackups::chosenSecondPlaceGetsTheLedgerAsItIsNow()
{
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    app.insertRecord("Koza", "1.1.2006", "N");
    app.start();
    // Entered after the start, so a backup made by the start knows only one record. The number 2
    // below can come only from a copy made at the moment of the choice.
    app.insertRecord("Koza", "2.1.2006", "N");
    const QTemporaryDir disk;
    // Without this flag a dialog that never opened would leave the callback, and any check in it,
    // silently unrun.
    bool seen = false;
    whenModal<BackupsDialog>([&](BackupsDialog& dialog) {
        seen = true;
        // The folder is queued before the dialog asks for it, like the answers to questions.
        app.dialogs.chooseFolderNext(disk.path());
        app.guarded([&] { dialog.chooseSecondPlace(); });
        dialog.reject();
    });
    QTest::keyClick(&app.form(), Qt::Key_B, Qt::ControlModifier);
    QVERIFY(seen);
    QCOMPARE(app.dialogs.take(Kind::Error), QStringList());
    // A new object finds the second place without being told, so the choice was stored and not
    // just held by the dialog.
    LedgerSafety safety(app.database, app.settings);
    const QList<Backups::Entry> there =
        Backups(Backups::InFolder{safety.backups().secondPlaceFolder()}).list();
    QCOMPARE(there.size(), 1);
    QCOMPARE(there.first().manifest->records, 2);
}

// "Vysypat 1 odstraněnou položku?", not "1 odstraněných položek".
void TestBackups::emptyingAsksInTheNumbersCzech()
{
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    app.insertRecord("Koza", "1.1.2006", "N");
    // A passing history object is enough, as the removal is written to the database, where the
    // window finds it.
    RemovalHistory().removeRow(app.database, "Koza", "DELETE FROM Koza WHERE ID = ?1", {qint64(1)},
                               1, "Obnoven záznam");
    app.start();
    bool seen = false;
    whenModal<BackupsDialog>([&](BackupsDialog& dialog) {
        seen = true;
        // The answer is no: only the wording matters here, and the number 1 calls for the singular
        // form.
        app.dialogs.answerNext(false);
        app.guarded([&] { dialog.emptyRemovals(); });
        dialog.reject();
    });
    QTest::keyClick(&app.form(), Qt::Key_B, Qt::ControlModifier);
    QVERIFY(seen);
    QCOMPARE(app.dialogs.take(Kind::Confirm),
             QStringList{QStringLiteral(
                 "Vysypat 1 odstraněnou položku? Ctrl+Z je pak už nevrátí; zálohy zůstanou.")});
}

// Restores through the window from a list of two backups, first a damaged one that must be refused
// and then a good one. The refusal must leave the dialog usable for the second attempt.
void TestBackups::windowListsAndRestores()
{
    AppFixture app;
    app.prepare({"Koza", "Ovce"}, {"2006"});
    app.insertRecord("Koza", "1.1.2006", "N");
    app.insertRecord("Ovce", "1.1.2006", "N");
    app.database.execute(ContactQueries::insert, {"Adam", "---", "---", "---", "---", "---"});
    // The start backs the ledger up; a backup by hand follows a change, and is damaged later.
    app.start();
    LedgerSafety safety(app.database, app.settings);
    app.insertRecord("Koza", "2.1.2006", "N");
    // One second later than the fixture's clock, so this backup is listed above the one made at
    // the start.
    const Backups::Entry damaged = safety.backUp(app.clock.now().addSecs(1));
    // Only the database is cut short. The manifest stays whole, and so the backup is still listed
    // with its details.
    QFile(damaged.folder + "data.mdb").resize(1000);

    bool seen = false;
    whenModal<BackupsDialog>([&](BackupsDialog& dialog) {
        seen = true;
        auto* list = dialog.findChild<QTreeWidget*>("ListZal");
        // Newest first, as their manifests tell, without opening them.
        QCOMPARE(list->topLevelItemCount(), 2);
        QCOMPARE(list->topLevelItem(0)->text(1), QStringLiteral("ručně"));
        QCOMPARE(list->topLevelItem(1)->text(1), QStringLiteral("při spuštění"));
        QStringList counts;
        for (int column = 2; column < 6; ++column)
            counts.append(list->topLevelItem(1)->text(column));
        // The numbers of the start's backup: two kinds, two records (one in each), no expense and
        // one contact. The record of 2.1.2006 came later and is not counted.
        QCOMPARE(counts, (QStringList{"2", "2", "0", "1"}));
        // The damaged one is refused when it is chosen, after the one question.
        list->setCurrentItem(list->topLevelItem(0));
        app.dialogs.answerNext(true);
        app.guarded([&] { dialog.restoreChosen(); });
        const QStringList refused = app.dialogs.take(Kind::Error);
        QCOMPARE(refused.size(), 1);
        QVERIFY2(refused[0].contains(QStringLiteral("se od zálohování změnil")),
                 qPrintable(refused[0]));
        list->setCurrentItem(list->topLevelItem(1));
        app.dialogs.answerNext(true);
        dialog.restoreChosen();
        // The earlier question, about the damaged backup, has not been taken and is still in the
        // record, so the last one belongs to this restore.
        QCOMPARE(app.dialogs.take(Kind::Confirm).last(),
                 QStringLiteral("Obnovit data ze zálohy z 5.3.2006 12:00:00 (při spuštění)? "
                                "Současná data se nejprve zálohují, obnovu lze tak vrátit."));
        dialog.reject();
    });
    QTest::keyClick(&app.form(), Qt::Key_B, Qt::ControlModifier);
    QVERIFY(seen);
    // Koza had one record at the start and got a second one afterwards; one is left, so the
    // start's state is back.
    QCOMPARE(app.database.query("SELECT count(*) FROM Koza").cell(0, 0), "1");
    // Shown at once, without a restart.
    QCOMPARE(named<QueryObject>("ADOQuery")->recordCount(), 1);
    QCOMPARE(named<StatusPanels>("Status")->panelText(0),
             QStringLiteral("Data obnovena ze zálohy"));
}

// The class with Q_OBJECT is defined in a .cpp file, so the code that moc generates for it has to
// be included at the end, after the definition.
QTEST_MAIN(TestBackups)
#include "tst_backups.moc"
