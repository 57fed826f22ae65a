/*
 * Checks the reading of Jet databases and their import into the SQLite ledger. JetReader is
 * compared with the output of mdbtools, run as separate processes on sample databases. Most import
 * tests instead hand JetImport::importFolder() a MemorySource, so data.mdb in the folder holds
 * only a few marker bytes, which show whether the original was moved or left alone. A refused
 * import throws AppError, and the tests then list the folder to prove that nothing was added or
 * changed.
 */
#include "MemoryJetSource.h"
#include "ProgramFolder.h"
#include "app/ImportSummary.h"
#include "core/AppError.h"
#include "core/Settings.h"
#include "io/JetImport.h"
#include "io/JetReader.h"
#include "ledger/LedgerFile.h"
#include "ledger/MaterialQueries.h"
#include "sqlite/Database.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTest>

namespace {

// The macro has to expand to a string literal, as it is joined with the next one at compile time.
// The trailing slash lets the tests append a bare file name.
const QString kJetFolder = QStringLiteral(STADOVAR_SOURCE_DIR "/tests/data/jet/");

// A file that cannot be opened gives a null array, which compares equal to an empty one. Where it
// matters whether the file exists, the test has to ask that separately.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// By default a failing QVERIFY marks the test as failed but returns only from this helper, so the
// calling test goes on without its file.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// What Debian's mdbtools print, read as the program reads Jet 3 text.
QStringList mdbTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Jet 3 text is stored in single bytes, so the tool must be told the code page. The variable
    // is set for the child process only, not for the test program.
    environment.insert("MDB_JET3_CHARSET", "CP1250");
    process.setProcessEnvironment(environment);
    process.start(tool, arguments);
    process.waitForFinished(60000);
    // Each output line becomes one entry and empty lines are dropped. A tool that cannot be
    // started gives an empty list, so the comparison with the reader fails instead of being
    // skipped.
    return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// The values in the rows below follow this order by position, so a changed column here means
// changing every row of Koza and Ovce too.
const QStringList kKindColumns{"ID",           "Datum",    "Ks",    "Cena_Ks", "Cena_celkem",
                               "Identifikace", "Poznamka", "Sekce", "Rok"};

// A small ledger in memory. The IDs have gaps (3 and 7, 5 and 9) so that an import which numbered
// the rows afresh would be noticed, and Faktury is a table that does not belong to the ledger.
MemorySource ledgerSource()
{
    MemorySource source;
    source.add("Material", {{"ID", "Druh", "Kc", "Poznamka", "Rok"},
                            {{"3", "seno", "100", "", "2006"},
                             {"7", QStringLiteral("sláma"), "50", "pytle", "2006"}}});
    source.add("Adresar", {{"ID", "Prijmeni", "Jmeno", "Adresa", "Telefon", "Mobil", "Email"},
                           {{"2", QStringLiteral("Dvořák"), "Jan", "Brno", "---", "---", "---"}}});
    source.add("Koza", {kKindColumns,
                        {{"5", "1.1.2006", "2", "150", "300", "K-1", QStringLiteral("mláďata"), "N",
                          "2006"},
                         {"9", "3.1.2006", "1", "90", "90", "", "", "P", "2006"}}});
    source.add("Ovce", {kKindColumns, {{"1", "2.2.2006", "1", "10", "10", "", "", "N", "2006"}}});
    source.add("Faktury", {{"ID", "Cislo"}, {{"1", "2006/1"}}});
    return source;
}

} // namespace

// A ledger kept in the Jet format, read through mdbtools and brought over.
class TestJet : public QObject {
    Q_OBJECT

private slots:
    void readerAgreesWithMdbtools_data();
    void readerAgreesWithMdbtools();
    void headerTellsTheFormat();
    void unreadableFilesAreNamed_data();
    void unreadableFilesAreNamed();
    void importKeepsEveryRowAndId();
    void countThatDiffersStopsWithTheOriginalInPlace();
    void laterImportKeepsTheFirstOriginal();
    void progressIsToldAndCancelLeavesTheFolder();
    void publicFileWithoutALedgerIsRefused();
    void kindOfTheSettingsMustBeWhole_data();
    void kindOfTheSettingsMustBeWhole();
};

void TestJet::readerAgreesWithMdbtools_data()
{
    // clang-format off
    QTest::addColumn<QString>("file");
    QTest::newRow("Jet 4") << "DateTestDatabase.mdb";
    QTest::newRow("Jet 3, a table named with a non-ASCII letter") << "nwind.mdb";
    // clang-format on
}

void TestJet::readerAgreesWithMdbtools()
{
    QFETCH(QString, file);
    const QString path = kJetFolder + file;
    JetReader jet(path);
    // The option -1 prints one table per line, so the order of the tables is compared as well as
    // their names.
    QCOMPARE(jet.tables(), mdbTool("mdb-tables", {"-1", path}));
    for (const QString& table : jet.tables()) {
        const qint64 counted = mdbTool("mdb-count", {path, table}).value(0).toLongLong();
        QCOMPARE(jet.rowCount(table), counted);
        // Checked after the reading: a check inside the reader would leave only the reader.
        QList<qsizetype> widths;
        jet.readRows(table, [&](const QStringList& row) { widths.append(row.size()); });
        QCOMPARE(widths.size(), counted);
        // Counts the rows that are exactly as wide as the column list. When that equals the number
        // of all rows, none was cut short or padded.
        QCOMPARE(widths.count(jet.columns(table).size()), counted);
    }
    if (file == "nwind.mdb") {
        QVERIFY(jet.tables().contains(QStringLiteral("Umsätze")));
        QStringList names;
        jet.readRows("Shippers", [&](const QStringList& row) { names.append(row[1]); });
        QStringList exported;
        // Without a header and quotes, and with "|" between the fields, field 1 counted from zero
        // is the same column as row[1] above.
        for (const QString& line : mdbTool("mdb-export", {"-H", "-Q", "-d", "|", path, "Shippers"}))
            exported.append(line.section('|', 1, 1));
        QCOMPARE(names, exported);
    }
}

void TestJet::headerTellsTheFormat()
{
    ProgramFolder folder;
    // The length is given because the text starts with a zero byte and would otherwise end at
    // once: 4 bytes and the 15 letters and blanks of the name make 19.
    writeFile(folder.file("access2007.accdb"),
              QByteArray("\0\1\0\0Standard ACE DB", 19) + QByteArray(100, '\0'));
    QCOMPARE(JetReader::kindOf(kJetFolder + "nwind.mdb"), JetReader::Kind::Jet);
    QCOMPARE(JetReader::kindOf(folder.file("access2007.accdb")), JetReader::Kind::Access2007);
    // The ledger is an SQLite database in spite of its .mdb name, so the kind must be told from
    // the header and not from the extension.
    LedgerFile(folder.file("data.mdb")).query("SELECT 1");
    QCOMPARE(JetReader::kindOf(folder.file("data.mdb")), JetReader::Kind::Sqlite);
    // This file was never made. kindOf() answers Missing for it and does not throw, unlike the
    // constructor of JetReader.
    QCOMPARE(JetReader::kindOf(folder.file("chybi.mdb")), JetReader::Kind::Missing);
}

void TestJet::unreadableFilesAreNamed_data()
{
    // clang-format off
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("why");
    // The first 2048 bytes still hold the Jet header, so the file is recognised as Jet and the
    // fault reported is damage, not a foreign format.
    QTest::newRow("truncated") << readAll(kJetFolder + "nwind.mdb").left(2048) << QStringLiteral("soubor je poškozený nebo neúplný.");
    QTest::newRow("Access 2007") << QByteArray("\0\1\0\0Standard ACE DB", 19) + QByteArray(4096, '\0') << QStringLiteral("je to soubor Access 2007 a novějších (.accdb), který program neumí číst.");
    QTest::newRow("SQLite") << QByteArray("SQLite format 3\0", 16) + QByteArray(4096, '\0') << QStringLiteral("je to databáze SQLite, ne Jet.");
    QTest::newRow("missing") << QByteArray() << QStringLiteral("soubor neexistuje.");
    // clang-format on
}

void TestJet::unreadableFilesAreNamed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, why);
    ProgramFolder folder;
    if (!bytes.isNull())
        writeFile(folder.file("data.mdb"), bytes);
    try {
        JetReader jet(folder.file("data.mdb"));
        QFAIL("the file was read");
    } catch (const AppError& failure) {
        QCOMPARE(failure.message(),
                 QStringLiteral("Databázi Jet %1 nelze přečíst: %2")
                     .arg(QDir::toNativeSeparators(folder.file("data.mdb")), why));
    }
    // A failed opening must not create the missing file, and must leave an existing one byte for
    // byte as it was.
    QCOMPARE(QFile::exists(folder.file("data.mdb")), !bytes.isNull());
    if (!bytes.isNull())
        QCOMPARE(readAll(folder.file("data.mdb")), bytes);
}

void TestJet::importKeepsEveryRowAndId()
{
    ProgramFolder folder;
    writeFile(folder.file("data.mdb"), "jet bytes");
    Settings settings(folder.iniPath());
    // Only Koza is in the settings before the import. Ovce has to be recognised as a kind from the
    // source and added, which the comparison of kinds() below checks.
    settings.addKind("Koza");
    MemorySource source = ledgerSource();
    const JetImport::Summary summary = JetImport::importFolder(source, folder.path(), settings);
    QCOMPARE(summary.leftOut, QStringList{"Faktury"});
    // The four are Material, Adresar, Koza and Ovce. Faktury is reported in leftOut and not
    // copied.
    QCOMPARE(summary.copied.size(), 4);
    QCOMPARE(summary.original, folder.file("data.mdb.jet"));
    QCOMPARE(readAll(folder.file("data.mdb.jet")), "jet bytes");
    QCOMPARE(settings.kinds(), (QStringList{"Koza", "Ovce"}));
    // The old bytes have moved to data.mdb.jet by now, and the name data.mdb belongs to the new
    // SQLite ledger.
    LedgerFile db(folder.file("data.mdb"));
    QCOMPARE(db.query("SELECT ID, Druh, Poznamka FROM Material ORDER BY ID").rowCount(), 2);
    QCOMPARE(db.query("SELECT group_concat(ID) FROM Koza").cell(0, 0), "5,9");
    QCOMPARE(db.query("SELECT Poznamka FROM Koza WHERE ID = 5").cell(0, 0),
             QStringLiteral("mláďata"));
    QCOMPARE(db.query("SELECT Prijmeni FROM Adresar WHERE ID = 2").cell(0, 0),
             QStringLiteral("Dvořák"));
    // The next new row takes the next number.
    db.execute(MaterialQueries::insert, {"oves", "10", "", "2006"});
    // The highest imported ID is 7, so the new row gets 8. Starting again from 1 or from the row
    // count would give a lower number, and the maximum would stay 7.
    QCOMPARE(db.query("SELECT max(ID) FROM Material").cell(0, 0), "8");
    QVERIFY(!QFile::exists(folder.file("data.mdb.importovana")));
    QVERIFY(!importSummaryText(summary).isEmpty());
}

void TestJet::countThatDiffersStopsWithTheOriginalInPlace()
{
    ProgramFolder folder;
    writeFile(folder.file("data.mdb"), "jet bytes");
    Settings settings(folder.iniPath());
    MemorySource source = ledgerSource();
    // The source now claims three rows for Koza but delivers two. The import has to compare what
    // it copied with what was announced, and stop.
    source.tablesByName["Koza"].claimedCount = 3;
    try {
        JetImport::importFolder(source, folder.path(), settings);
        QFAIL("the import went through");
    } catch (const AppError& failure) {
        QVERIFY2(failure.message().startsWith(QStringLiteral("Import zastaven: tabulka Koza má")),
                 qPrintable(failure.message()));
    }
    // The full listing shows that neither a half-made database nor a data.ini with imported kinds
    // remains, so the import can simply be tried again.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"data.mdb"});
    QCOMPARE(readAll(folder.file("data.mdb")), "jet bytes");
}

// With data.mdb.jet taken, the second original gets the next free name, data.mdb.2.jet. Moving it
// to the usual name would overwrite the first one.
void TestJet::laterImportKeepsTheFirstOriginal()
{
    ProgramFolder folder;
    writeFile(folder.file("data.mdb.jet"), "first");
    writeFile(folder.file("data.mdb"), "second");
    Settings settings(folder.iniPath());
    MemorySource source = ledgerSource();
    const JetImport::Summary summary = JetImport::importFolder(source, folder.path(), settings);
    QCOMPARE(summary.original, folder.file("data.mdb.2.jet"));
    QCOMPARE(readAll(folder.file("data.mdb.jet")), "first");
    QCOMPARE(readAll(folder.file("data.mdb.2.jet")), "second");
}

void TestJet::progressIsToldAndCancelLeavesTheFolder()
{
    ProgramFolder folder;
    writeFile(folder.file("data.mdb"), "jet bytes");
    Settings settings(folder.iniPath());
    MemorySource source = ledgerSource();
    // The new IDs start at 10 and so do not clash with the row 1 that Ovce already has.
    for (int i = 0; i < 2500; ++i)
        source.tablesByName["Ovce"].rows.append(
            {QString::number(i + 10), "2.2.2006", "1", "10", "10", "", "", "N", "2006"});
    QStringList told;
    try {
        JetImport::importFolder(
            source, folder.path(), settings,
            [&](const QString& table, qint64 copied, qint64 total) {
                told.append(QStringLiteral("%1 %2/%3").arg(table).arg(copied).arg(total));
                // Returning false asks the import to stop, here once 2000 rows are copied, which
                // falls in the middle of Ovce.
                return copied < 2000;
            });
        QFAIL("the import went through");
    } catch (const AppError& failure) {
        QCOMPARE(failure.message(),
                 QStringLiteral("Import byl zrušen, původní databáze zůstala na místě."));
    }
    QCOMPARE(told.first(), "Material 0/2507");
    // Five rows of Material, Adresar and Koza come first, so 1005 is a report after 1000 rows of
    // Ovce: progress is told within a table too. The total 2507 is the 2500 added rows and the
    // seven of ledgerSource(), the one of Faktury included.
    QVERIFY(told.contains("Ovce 1005/2507"));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"data.mdb"});
    QCOMPARE(readAll(folder.file("data.mdb")), "jet bytes");
}

// The sample is a sound Jet file that simply holds other tables. Being readable is not enough: the
// import must refuse it and name the tables it found.
void TestJet::publicFileWithoutALedgerIsRefused()
{
    ProgramFolder folder;
    const QByteArray original = readAll(kJetFolder + "nwind.mdb");
    writeFile(folder.file("data.mdb"), original);
    Settings settings(folder.iniPath());
    JetReader jet(folder.file("data.mdb"));
    try {
        JetImport::importFolder(jet, folder.path(), settings);
        QFAIL("a file without a ledger was converted");
    } catch (const AppError& failure) {
        QCOMPARE(
            failure.message(),
            QStringLiteral("Soubor %1 neobsahuje data evidence (nalezeny tabulky: %2).")
                .arg(QDir::toNativeSeparators(folder.file("data.mdb")), jet.tables().join(", ")));
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"data.mdb"});
    QCOMPARE(readAll(folder.file("data.mdb")), original);
}

void TestJet::kindOfTheSettingsMustBeWhole_data()
{
    QTest::addColumn<QStringList>("kindColumns");
    QTest::addColumn<QString>("message");
    // An empty column list means that the test adds no Koza table at all, while the second row
    // adds one with columns that do not fit a kind.
    QTest::newRow("the kind's table is missing") << QStringList()
                                                 << "V databázi Jet %1 chybí tabulka druhu Koza, "
                                                    "který je v nastavení. Nic nebylo převedeno.";
    QTest::newRow("the kind's table has other columns")
        << QStringList{"ID", "Jmeno"}
        << "Tabulka Koza v databázi Jet %1 nemá sloupce druhu zvířat. Nic nebylo převedeno.";
}

void TestJet::kindOfTheSettingsMustBeWhole()
{
    QFETCH(QStringList, kindColumns);
    QFETCH(QString, message);
    ProgramFolder folder;
    writeFile(folder.file("data.mdb"), "jet bytes");
    Settings settings(folder.iniPath());
    settings.addKind("Koza");
    MemorySource source;
    // Material is there, though without rows, so the source counts as a ledger and the refusal is
    // about Koza, not about a file without a ledger.
    source.add("Material", {{"ID", "Druh", "Kc", "Poznamka", "Rok"}, {}});
    if (!kindColumns.isEmpty())
        source.add("Koza", {kindColumns, {}});
    try {
        JetImport::importFolder(source, folder.path(), settings);
        QFAIL("a ledger without its kind was converted");
    } catch (const AppError& failure) {
        QCOMPARE(failure.message(), message.arg(QDir::toNativeSeparators(folder.file("data.mdb"))));
    }
    // Here data.ini is expected, as addKind() wrote it before the import began.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), (QStringList{"data.ini", "data.mdb"}));
    QCOMPARE(readAll(folder.file("data.mdb")), "jet bytes");
}

QTEST_GUILESS_MAIN(TestJet)
#include "tst_jet.moc"
