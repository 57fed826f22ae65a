/*
 * Follows a table from its file to the ledger, first stage by stage and then as a whole.
 * SheetReader hands over typed cells row by row, TableColumns matches the header's titles to
 * fields, TableRecords turns a row into a record or a problem, and TableImport compares the rows
 * with the ledger and stores those that can come in. The last tests take the same path through the
 * dialog and through the program's command line. Helpers write cells and stored records as short
 * strings, so that a whole table is compared, and a difference shown, as one list.
 */
#include "AppFixture.h"
#include "ModalHelper.h"
#include "ProgramFolder.h"
#include "app/MainWindow.h"
#include "core/AppError.h"
#include "io/CsvReader.h"
#include "io/SheetReader.h"
#include "io/SpreadsheetDays.h"
#include "io/TableColumns.h"
#include "io/TableImport.h"
#include "io/TableRecord.h"
#include "ledger/Ledger.h"
#include "ledger/QueryObject.h"
#include "records/RecordsSection.h"
#include "records/TableImportDialog.h"
#include "safety/LedgerSafety.h"
#include "widgets/DataGrid.h"
#include "widgets/ImportWords.h"
#include "widgets/ObjectNames.h"
#include "widgets/StatusPanels.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStringEncoder>
#include <QTableView>
#include <QTest>

namespace {

// Built from the source folder set at compile time, so the sample tables are found from whatever
// folder the test is started in.
const QString kTables = QStringLiteral(STADOVAR_SOURCE_DIR "/tests/data/tables/");

// A cell as the tests write it: "d:2026-03-05", "n:2", "t:text", "" for an empty one.
QString shown(const SheetCell& cell)
{
    // The prefix keeps a number 2 apart from a text "2". There is no default branch, so a compiler
    // can warn when a new cell type is not handled.
    switch (cell.type) {
    case SheetCell::Type::Text:
        return "t:" + cell.text;
    case SheetCell::Type::Number:
        // QString::number leaves out a zero fraction: a stored 150.0 is shown as 150.
        return "n:" + QString::number(cell.number);
    case SheetCell::Type::Date:
        return "d:" + cell.date.toString(Qt::ISODate);
    case SheetCell::Type::Empty:
        break;
    }
    return {};
}

// The rows of a table as "line: cell | cell | …".
QStringList readRows(const QString& path, int most = 100)
{
    QStringList rows;
    SheetReader::read(path, [&](int line, const SheetRow& row) {
        QStringList cells;
        for (const SheetCell& cell : row)
            cells.append(shown(cell));
        // Empty cells at the end are dropped, so it does not matter how far a format pads its
        // rows. Empty cells in between stay, because they hold the columns in place.
        while (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        // The number is the one the reader reports, not a count of rows, so skipped lines show up
        // as gaps.
        rows.append(QString::number(line) + ": " + cells.join(" | "));
        // Returning false stops the reader. The row that reaches the limit is still kept: with a
        // limit of 3 the third row is added and then 3 < 3 ends the reading.
        return rows.size() < most;
    });
    return rows;
}

// Gives back the full path, so a test can write a table and read it in one expression.
QString written(const ProgramFolder& folder, const QString& name, const QByteArray& bytes)
{
    folder.writeFile(name, bytes);
    return folder.file(name);
}

// The header shared by the three sample workbooks, in the form readRows gives it.
const QString kHeader = "1: t:Datum | t:Kusů | t:Cena za kus | t:Cena celkem | t:Identifikace | "
                        "t:Poznámka";

using Field = TableColumns::Field;
using Problem = TableRecord::Problem;

// The record a row of texts makes, its columns in the order of the fields, kind and side fixed.
TableRecord recordOfTexts(const QStringList& texts)
{
    SheetRow row;
    for (const QString& text : texts)
        row.append(SheetCell::ofText(text));
    // Column 0 goes to field 0 and so on up to 5. A test may give fewer texts than that, so the
    // mapping can point past the end of the row, which then counts as an empty cell.
    TableColumns::Mapping mapping;
    for (int field = 0; field < 6; ++field)
        mapping.columns[size_t(field)] = field;
    mapping.fixedKind = "Husy";
    mapping.fixedSide = "N";
    return TableRecords::recordOf(2, row, mapping);
}

// The records of a kind as "date pieces price total identification side".
QStringList recordsOf(Database& database, const QString& kind)
{
    QStringList records;
    // A table name cannot be bound as a parameter, so it is put into the statement's text. The
    // fixed order makes the lists comparable.
    const TextTable rows = database.query(
        QStringLiteral("SELECT Datum, Ks, Cena_Ks, Cena_celkem, Identifikace, Sekce, Rok FROM %1"
                       " ORDER BY ID")
            .arg(kind));
    for (int row = 0; row < rows.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < rows.columnCount(); ++column)
            cells.append(rows.cell(row, column));
        // The year follows the side as the last word. An empty identification leaves two spaces in
        // a row, as in "1250  N".
        records.append(cells.join(' '));
    }
    return records;
}

// The columns of a table's header, its kind and side fixed.
TableColumns::Mapping mappingOf(const TableImport::Header& header, const QString& kind,
                                const QString& side)
{
    // Starts from what the titles propose and adds the kind and side, for which the sample
    // workbooks have no column.
    TableColumns::Mapping mapping = TableColumns::proposed(header.titles);
    mapping.fixedKind = kind;
    mapping.fixedSide = side;
    return mapping;
}

// The records of the sample workbooks as the ledger stores them: days without leading zeros, the
// total worked out where needed (2 * 150 = 300, 3 * 40 = 120), and the year taken from the day.
const QStringList kTableRecords{"5.3.2026 2 150 300 CZ-26-001 N 2026",
                                "31.12.2026 1 1250 1250  N 2026", "7.1.2025 3 40 120 K-3 N 2025"};

} // namespace

// Tests that write anything make their own ProgramFolder or AppFixture, so none builds on what
// another one left behind.
class TestTables : public QObject {
    Q_OBJECT

private slots:
    void workbooksAreReadWithTheirTypes_data();
    void workbooksAreReadWithTheirTypes();
    void csvIsReadInItsEncodingAndSeparator_data();
    void csvIsReadInItsEncodingAndSeparator();
    void csvQuotesHoldSeparatorsAndLineBreaks();
    void unreadableTablesAreTold_data();
    void unreadableTablesAreTold();
    void aFullSheetIsReadAsItComes();
    void spreadsheetSerialsAreDays_data();
    void spreadsheetSerialsAreDays();
    void headersProposeColumns_data();
    void headersProposeColumns();
    void mappingIsKeptAsText();
    void valuesAreReadAsACzechSheetHoldsThem_data();
    void valuesAreReadAsACzechSheetHoldsThem();
    void importComesInOnceAndGoesWithOneUndo();
    void importLeavesOutWhatCannotBeStored();
    void importFailingHalfWayBringsNothing();
    void recordsWrittenOtherwiseAreTheSame();
    void dialogShowsRowsAndBringsInTheTicked();
    void chosenColumnsAreRememberedForTheSameHeader();
    void commandLineImportsAndRefuses();
};

void TestTables::workbooksAreReadWithTheirTypes_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("totals");
    QTest::newRow("Excel") << "zaznamy.xlsx" << QStringList{"n:300", "n:1250"};
    QTest::newRow("LibreOffice") << "zaznamy.ods" << QStringList{"n:300", "n:1250"};
    // libfreexl reads no formulas of an old workbook: their cells are empty, and a total that is
    // missing is worked out.
    QTest::newRow("Excel 97") << "zaznamy.xls" << QStringList{"", ""};
}

void TestTables::workbooksAreReadWithTheirTypes()
{
    QFETCH(QString, file);
    QFETCH(QStringList, totals);
    // Days are days, totals are the values the formulas kept, the second sheet is not read.
    const QStringList expected{
        kHeader,
        "2: d:2026-03-05 | n:2 | n:150 | " + totals[0] + " | t:CZ-26-001 | t:Žlutý kohout",
        "3: d:2026-12-31 | n:1 | n:1250 | " + totals[1] + " |  | t:poslední; den",
        "4: t:7.1.2025 | n:3 | n:40 | n:120 | t:K-3",
    };
    // For the old workbook the empty totals stand in the middle of a row, so they show as an empty
    // place between two bars and are not dropped.
    QCOMPARE(readRows(kTables + file), expected);
}

void TestTables::csvIsReadInItsEncodingAndSeparator_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The blanks around 2 and the letters with diacritics are what the reader has to get right in
    // every variant below.
    const QString text = "Datum;Kusů;Poznámka\r\n5.3.2026; 2 ;Žluťoučký kůň\r\n";
    const QByteArray utf8 = text.toUtf8();
    QStringEncoder windows1250("windows-1250");
    QTest::newRow("UTF-8") << utf8;
    // The mark at the start must not become part of the first title, or "Datum" would not be
    // recognised.
    QTest::newRow("UTF-8 with its mark") << QByteArray("\xEF\xBB\xBF") + utf8;
    // The reader is not told the encoding. The letter ů is the single byte F9 here, which valid
    // UTF-8 never contains, so the bytes themselves give it away.
    QTest::newRow("Windows-1250") << QByteArray(windows1250.encode(text));
    // Changes the separator and the line ends together; the text has no commas of its own that
    // could be taken for separators.
    QTest::newRow("commas, LF") << QString(text).replace(';', ',').remove('\r').toUtf8();
    QTest::newRow("tabs") << QString(text).replace(';', '\t').toUtf8();
}

void TestTables::csvIsReadInItsEncodingAndSeparator()
{
    QFETCH(QByteArray, bytes);
    const ProgramFolder folder;
    // A CSV file carries no types, so even the 2 comes as a text, with the blanks around it
    // removed.
    const QStringList expected{"1: t:Datum | t:Kusů | t:Poznámka",
                               "2: t:5.3.2026 | t:2 | t:Žluťoučký kůň"};
    QCOMPARE(readRows(written(folder, "tabulka.csv", bytes)), expected);
}

void TestTables::csvQuotesHoldSeparatorsAndLineBreaks()
{
    const ProgramFolder folder;
    const QByteArray bytes =
        "Identifikace;Poznámka\n\"K;1\";\"dva\nřádky, \"\"jeden\"\" s uvozovkami\"\n"
        "\n;\nK-2;\n";
    // An empty line and a line of empty fields hold no cell; lines are counted in the file.
    const QStringList expected{"1: t:Identifikace | t:Poznámka",
                               "2: t:K;1 | t:dva\nřádky, \"jeden\" s uvozovkami", "6: t:K-2"};
    QCOMPARE(readRows(written(folder, "tabulka.csv", bytes)), expected);
}

void TestTables::unreadableTablesAreTold_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    // The kind of failure is kept as an int, which Qt Test can store and print without further
    // declarations.
    QTest::addColumn<int>("kind");
    // Neither a name nor bytes: the test then asks for a file it has not written.
    QTest::newRow("missing") << "" << QByteArray() << int(Failure::Kind::ImportTableUnreadable);
    QTest::newRow("empty") << "prazdna.csv" << QByteArray() << int(Failure::Kind::ImportTableEmpty);
    QTest::newRow("cut short") << "poskozeny.xlsx" << QByteArray()
                               << int(Failure::Kind::ImportTableDamaged);
    // Begins with the signature of a zip archive, as xlsx and ods files do, but nothing readable
    // follows. Written under a name without an extension, so the contents have to decide.
    QTest::newRow("a zip of something else")
        << "" << QByteArray("PK\x03\x04garbage") << int(Failure::Kind::ImportTableDamaged);
    QTest::newRow("Excel with a password")
        << "heslo.xlsx" << QByteArray() << int(Failure::Kind::ImportTableEncrypted);
    QTest::newRow("LibreOffice with a password")
        << "heslo.ods" << QByteArray() << int(Failure::Kind::ImportTableEncrypted);
    // The length is given because the bytes contain zeros, at the first of which a plain literal
    // would end: 8 bytes of signature, 4 of length and 4 of the chunk's name make 16.
    QTest::newRow("a picture") << "" << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                               << int(Failure::Kind::ImportTableNotATable);
}

void TestTables::unreadableTablesAreTold()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(int, kind);
    const ProgramFolder folder;
    QString path = kTables + file;
    // Four sources: no name and no bytes give a path that does not exist, bytes alone are written
    // to a new file, prazdna.csv is made as an empty file, and the other names are taken from the
    // sample tables.
    if (file.isEmpty())
        path = bytes.isEmpty() ? folder.file("chybi.csv") : written(folder, "tabulka", bytes);
    else if (file == "prazdna.csv")
        path = written(folder, file, {});
    try {
        readRows(path);
        QFAIL("the table was read");
    } catch (const Failure& failure) {
        // The kind tells the failures apart, and the first fact must be the path, so that a
        // message can name the table.
        QCOMPARE(int(failure.kind()), kind);
        QCOMPARE(failure.facts().value(0), path);
    }
}

void TestTables::aFullSheetIsReadAsItComes()
{
    // A row repeated to the sheet's last row comes as that many rows, read as they come: the
    // reader stops when it is told to.
    QCOMPARE(readRows(kTables + "plny-list.ods", 3),
             QStringList({"1: t:Datum | t:Ks | t:Cena/Ks", "2: d:2026-03-05 | n:1 | n:10",
                          "3: d:2026-03-05 | n:1 | n:10"}));
    // The rows are counted in the callback and not collected, so a million of them need no memory
    // here.
    int rows = 0;
    int lastLine = 0;
    SheetReader::read(kTables + "plny-list.ods", [&](int line, const SheetRow& row) {
        ++rows;
        lastLine = line;
        // Reading goes on only while rows have three cells. The full count below therefore also
        // proves that no row came short or padded.
        return row.size() == 3;
    });
    // 1048576 is 2 to the power of 20, the last row of a sheet.
    QCOMPARE(rows, 1048576);
    QCOMPARE(lastLine, 1048576);
}

void TestTables::spreadsheetSerialsAreDays_data()
{
    QTest::addColumn<double>("serial");
    QTest::addColumn<bool>("from1904");
    QTest::addColumn<QDate>("day");
    // Days are counted from 1, not from 0.
    QTest::newRow("the first day") << 1.0 << false << QDate(1900, 1, 1);
    QTest::newRow("before Lotus's leap day") << 59.0 << false << QDate(1900, 2, 28);
    // Serial 60 stands for 29 February 1900, a day that did not exist, so it gives no date.
    QTest::newRow("Lotus's leap day") << 60.0 << false << QDate();
    // From here on the serials run one ahead of the real count of days because of that extra day.
    QTest::newRow("after it") << 61.0 << false << QDate(1900, 3, 1);
    // The fraction is the time of day, .75 being six in the evening; it is dropped and does not
    // round the day up.
    QTest::newRow("a day with its time") << 46086.75 << false << QDate(2026, 3, 5);
    // Counted from 1904, the same day has a serial lower by 1462: 46086 - 1462 = 44624.
    QTest::newRow("a Mac workbook") << 44624.0 << true << QDate(2026, 3, 5);
    QTest::newRow("no day") << 0.0 << false << QDate();
    // The last day of 9999 is serial 2958465, so three million lies past it.
    QTest::newRow("beyond 9999") << 3e6 << false << QDate();
}

void TestTables::spreadsheetSerialsAreDays()
{
    QFETCH(double, serial);
    QFETCH(bool, from1904);
    QFETCH(QDate, day);
    QCOMPARE(SpreadsheetDays::dayOf(serial, from1904), day);
}

// The place in the list is the field and the value is its column: date, pieces, price, total,
// identification, note, kind, side. A field without a column has -1.
void TestTables::headersProposeColumns_data()
{
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QList<int>>("columns");
    QTest::newRow("the program's own export")
        << QStringList{"Datum", "Ks", "Cena/Ks", "Cena celkem", "Identifikace", "Poznámka"}
        << QList<int>{0, 1, 2, 3, 4, 5, -1, -1};
    // Titles are matched whatever their case, with other wordings and with blanks at the end. The
    // empty third title is given to no field.
    QTest::newRow("any case, diacritics and words")
        << QStringList{"POZNÁMKA", "kusů", "", "cena za kus", "DATUM ", "Druh", "Nákup/Prodej"}
        << QList<int>{4, 1, 3, -1, -1, 0, 5, 6};
    // The title naming the price of one piece wins over the plain "Cena" before it, which is then
    // left unused and is not taken for the total.
    QTest::newRow("a plain price after the price a piece")
        << QStringList{"Cena", "Cena/Ks", "Datum", "Ks"} << QList<int>{2, 3, 1, -1, -1, -1, -1, -1};
    QTest::newRow("nothing known")
        << QStringList{"A", "B"} << QList<int>{-1, -1, -1, -1, -1, -1, -1, -1};
}

void TestTables::headersProposeColumns()
{
    QFETCH(QStringList, header);
    QFETCH(QList<int>, columns);
    const TableColumns::Mapping mapping = TableColumns::proposed(header);
    QCOMPARE(QList<int>(mapping.columns.begin(), mapping.columns.end()), columns);
}

void TestTables::mappingIsKeptAsText()
{
    TableColumns::Mapping mapping = TableColumns::proposed({"Datum", "Ks", "Cena/Ks"});
    // The semicolon and the diacritics in the kind have to survive being written to text and read
    // back.
    mapping.fixedKind = "Husy;bílé";
    mapping.fixedSide = "P";
    QCOMPARE(TableColumns::fromText(TableColumns::toText(mapping)), mapping);
    // A text that cannot be read gives no mapping at all, not one filled in halfway.
    QVERIFY(!TableColumns::fromText("1;2;x").has_value());
    // Total, identification and note have no column here and are not reported, so they are
    // optional. A fixed kind and side count as given.
    QCOMPARE(mapping.missing(), QList<Field>{});
    mapping.fixedKind.clear();
    mapping[Field::Price] = TableColumns::kNone;
    // Reported in the order of the fields. The side is still fixed to P and so is not missing.
    QCOMPARE(mapping.missing(), QList<Field>({Field::Price, Field::Kind}));
}

void TestTables::valuesAreReadAsACzechSheetHoldsThem_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<int>("problem");
    // Has two uses: the stored fields of a good row, or the text that goes with the problem of a
    // refused one.
    QTest::addColumn<QString>("stored");
    // Filled when the table's own total differs from the one worked out; otherwise empty.
    QTest::addColumn<QString>("givenTotal");
    const auto row = [](const QString& name, const QStringList& texts, Problem problem,
                        const QString& stored, const QString& givenTotal = {}) {
        QTest::newRow(qPrintable(name)) << texts << int(problem) << stored << givenTotal;
    };
    // The total cell is empty, so the total is worked out: 2 * 150 = 300.
    row("plain", {"5.3.2026", "2", "150", "", "K-1", "mláďata"}, Problem::None,
        "5.3.2026 2 150 300 K-1");
    row("zeros and spaces in a date", {"05. 03. 2026", "2", "150"}, Problem::None,
        "5.3.2026 2 150 300 ");
    row("ISO date", {"2026-03-05", "2", "150"}, Problem::None, "5.3.2026 2 150 300 ");
    // Thousands may be split by a plain or a non-breaking space, and a fraction of ",00" still
    // counts as whole. The given total equals 1 * 1250, so no difference is noted.
    row("thousands and crowns", {"5.3.2026", " 1 ", "1\u00A0250 Kč", "1 250,00 Kč"}, Problem::None,
        "5.3.2026 1 1250 1250 ");
    // The product 300 is stored, and the table's 250 is kept beside it so that the difference can
    // be shown.
    row("a total that differs", {"5.3.2026", "2", "150", "250"}, Problem::None,
        "5.3.2026 2 150 300 ", "250");
    row("no date", {"", "2", "150"}, Problem::NoDate, "");
    // Written as a date but missing from the calendar; the next row is not a date in the first
    // place. The two have separate problems.
    row("no such day", {"31.2.2026", "2", "150"}, Problem::NoSuchDay, "31.2.2026");
    row("no date at all", {"zítra", "2", "150"}, Problem::NotADate, "zítra");
    row("half a piece", {"5.3.2026", "1,5", "150"}, Problem::PiecesNotWhole, "1,5");
    row("no pieces", {"5.3.2026", "", "150"}, Problem::NoPieces, "");
    // Unlike ",00" above, this fraction has a value, so the price is refused rather than rounded.
    row("hellers", {"5.3.2026", "2", "12,50 Kč"}, Problem::PriceNotWhole, "12,50 Kč");
    row("a long identification", {"5.3.2026", "2", "150", "", QString(51, 'x')},
        Problem::IdentificationTooLong, "");
    // About a million characters. The problem text stays empty, so the huge cell is not repeated
    // in a message.
    row("a cell of a megabyte", {"5.3.2026", "2", "150", "", "", QString(1 << 20, 'x')},
        Problem::NoteTooLong, "");
}

void TestTables::valuesAreReadAsACzechSheetHoldsThem()
{
    QFETCH(QStringList, texts);
    QFETCH(int, problem);
    QFETCH(QString, stored);
    QFETCH(QString, givenTotal);
    for (QString& text : texts)
        text.replace("\\u00A0", QChar(0x00A0));
    const TableRecord record = recordOfTexts(texts);
    QCOMPARE(int(record.problem), problem);
    if (record.canBeStored()) {
        const RecordFields& fields = record.imported.fields;
        QCOMPARE(QStringList({fields.date, fields.pieces, fields.price, fields.total,
                              fields.identification})
                     .join(' '),
                 stored);
        QCOMPARE(record.givenTotal, givenTotal);
    } else {
        QCOMPARE(record.problemText, stored);
    }
}

void TestTables::importComesInOnceAndGoesWithOneUndo()
{
    AppFixture app;
    app.prepare({"Husy"}, {"2006"});
    Ledger ledger(app.database, app.settings);
    const QString table = kTables + "zaznamy.xlsx";
    const TableImport::Header header = TableImport::headerOf(table);
    // The kind is given in lower case and must still find "Husy".
    const TableColumns::Mapping mapping = mappingOf(header, "husy", "N");
    const TableImport::Summary first =
        TableImport::importRows(table, header, mapping, ledger, "Vráceno načtení");
    QCOMPARE(first.records, 3);
    QCOMPARE(first.kinds, 1);
    QCOMPARE(first.leftOut, 0);
    QCOMPARE(ImportWords::summaryText(first), "Načteny 3 záznamy do 1 druhu, 0 vynecháno.");
    QCOMPARE(recordsOf(app.database, "Husy"), kTableRecords);
    // The years the records brought join the year list.
    QCOMPARE(app.settings.years(), QStringList({"2006", "2026", "2025"}));

    // Again: every row is in the ledger already; in the check, shown as such.
    const TableImport::Summary again =
        TableImport::importRows(table, header, mapping, ledger, "Vráceno načtení");
    QCOMPARE(again.records, 0);
    QCOMPARE(again.leftOut, 3);
    QStringList standings;
    // The callback returns true to go on to the next row. The check lists how every row stands
    // and, unlike importRows, stores nothing.
    TableImport::check(table, header, mapping, ledger, [&](const TableImport::CheckedRow& row) {
        standings.append(ImportWords::standingText(row));
        return true;
    });
    QCOMPARE(standings, QStringList(3, "už je v evidenci"));

    // One undo takes the whole import back; the empty second import left nothing to undo.
    const std::optional<Undone> undone = ledger.undo();
    QVERIFY(undone);
    QCOMPARE(undone->records, 3);
    QCOMPARE(recordsOf(app.database, "Husy"), QStringList());
    // Had the import that brought no records left a step of its own, there would be a second one
    // to undo here.
    QVERIFY(!ledger.undo());
}

void TestTables::importLeavesOutWhatCannotBeStored()
{
    AppFixture app;
    app.prepare({"Husy", "Kachny"}, {"2006"});
    Ledger ledger(app.database, app.settings);
    const QString table = app.folder.file("tabulka.csv");
    app.folder.writeFile("tabulka.csv", "Datum;Ks;Cena/Ks;Druh;Nákup/Prodej\n"
                                        "5.3.2026;2;150;Husy;Nákup\n"
                                        "5.3.2026;2;150;husy;N\n"
                                        "6.3.2026;1;90;Kachny;Prodej\n"
                                        "31.2.2026;1;90;Kachny;Prodej\n"
                                        "7.3.2026;1;90;Krůty;Prodej\n"
                                        "8.3.2026;1;90;Kachny;výměna\n");
    const TableImport::Header header = TableImport::headerOf(table);
    // Nothing is fixed, since the header has titles for both the kind and the side.
    const TableColumns::Mapping mapping = TableColumns::proposed(header.titles);
    QStringList standings;
    TableImport::check(table, header, mapping, ledger, [&](const TableImport::CheckedRow& row) {
        standings.append(QString::number(row.record.line) + " " + ImportWords::standingText(row));
        return true;
    });
    QCOMPARE(standings,
             QStringList({"2 ", "3 opakuje se", "4 ", "5 den 31.2.2026 neexistuje",
                          "6 druh KRŮTY v evidenci není", "7 výměna není nákup ani prodej"}));
    const TableImport::Summary summary =
        TableImport::importRows(table, header, mapping, ledger, "Vráceno načtení");
    // Two records come in and four rows stay out, which accounts for all six rows of the table.
    QCOMPARE(summary.records, 2);
    QCOMPARE(summary.kinds, 2);
    QCOMPARE(summary.leftOut, 4);
    QCOMPARE(recordsOf(app.database, "Husy"), QStringList{"5.3.2026 2 150 300  N 2026"});
    QCOMPARE(recordsOf(app.database, "Kachny"), QStringList{"6.3.2026 1 90 90  P 2026"});
}

void TestTables::importFailingHalfWayBringsNothing()
{
    AppFixture app;
    app.prepare({"Husy"}, {"2006"});
    // The settings file cannot be written (a folder stands where its new copy goes): the year
    // the records bring cannot be listed, so they do not come in either.
    QVERIFY(QDir().mkpath(app.settings.filePath() + ".tmp/x"));
    Ledger ledger(app.database, app.settings);
    const QString table = kTables + "zaznamy.ods";
    const TableImport::Header header = TableImport::headerOf(table);
    const TableColumns::Mapping mapping = mappingOf(header, "Husy", "P");
    // The failure must reach the caller as it is, and the checks after it show that neither
    // records nor an undo step remained.
    QVERIFY_THROWS_EXCEPTION(SettingsError,
                             TableImport::importRows(table, header, mapping, ledger, "x"));
    QCOMPARE(recordsOf(app.database, "Husy"), QStringList());
    QVERIFY(!ledger.undo());
}

void TestTables::recordsWrittenOtherwiseAreTheSame()
{
    // As a user typed them: a day with zeros and blanks around, spaces around the numbers.
    AppFixture app;
    app.prepare({"Husy"}, {"2026"});
    // Equals the first row of the table once the blanks and the leading zeros are disregarded.
    app.insertRecord("Husy", " 05.03.2026", "N", " 2", "150 ", "CZ-26-001 ");
    // Differs from the second row of the table in its side alone.
    app.insertRecord("Husy", "31.12.2026", "P", "1", "1250");
    Ledger ledger(app.database, app.settings);
    const QString table = kTables + "zaznamy.xlsx";
    const TableImport::Header header = TableImport::headerOf(table);
    QList<TableImport::Standing> standings;
    TableImport::check(table, header, mappingOf(header, "Husy", "N"), ledger,
                       [&](const TableImport::CheckedRow& row) {
                           standings.append(row.standing);
                           return true;
                       });
    // A sale is no purchase of the same day.
    QCOMPARE(standings, QList<TableImport::Standing>({TableImport::Standing::InLedger,
                                                      TableImport::Standing::Comes,
                                                      TableImport::Standing::Comes}));
}

void TestTables::dialogShowsRowsAndBringsInTheTicked()
{
    AppFixture app(QDate(2026, 3, 10));
    app.prepare({"Husy"}, {"2026"});
    // The same record as the first row of the table, so the dialog has one row to leave unticked.
    app.insertRecord("Husy", "5.3.2026", "N", "2", "150", "CZ-26-001");
    app.start();
    // The answer to the file question is prepared before importTable asks it. In this workbook the
    // first two totals are empty, so finding the record in the ledger also relies on the total
    // worked out, 2 * 150 = 300.
    app.dialogs.openNext(kTables + "zaznamy.xls");
    // What the dialog shows is read inside its loop, which the click ends, and compared after.
    QStringList shown;
    whenModalNamed<TableImportDialog>(ObjectNames::FormTabulka, [&](TableImportDialog& dialog) {
        // Read through the model, so rows that are not scrolled into view are included.
        const QAbstractItemModel* rows =
            dialog.findChild<QTableView*>(ObjectNames::GridTabulka)->model();
        for (int row = 0; row < rows->rowCount(); ++row) {
            // The tick is held by column 0, where 2 means ticked and 0 unticked. Column 2 is the
            // day and the last column says why a row stays out.
            shown.append(QString::number(rows->index(row, 0).data(Qt::CheckStateRole).toInt()) +
                         " " + rows->index(row, 2).data().toString() + " " +
                         rows->index(row, rows->columnCount() - 1).data().toString());
        }
        shown.append(dialog.findChild<QLabel*>(ObjectNames::LabTabStav)->text());
        // The boxes are numbered in the order of the fields, so 6 is the kind. The table has no
        // such column, and one kind is offered for all its rows.
        shown.append(dialog.findChild<QComboBox*>(ObjectNames::ComboTab[6])->currentText());
        dialog.findChild<QPushButton*>(ObjectNames::ButTabNacist)->click();
    });
    named<RecordsSection>(ObjectNames::RecordsSection)->importTable();
    QCOMPARE(app.dialogs.take(RecordingDialogs::Kind::Error), QStringList());
    // The record the ledger holds is unticked, and says why.
    QCOMPARE(shown, QStringList({"0 5.3.2026 už je v evidenci", "2 31.12.2026 ", "2 7.1.2025 ",
                                 "Načtou se 2 záznamy, 1 řádek se vynechá.", "všechny: HUSY"}));
    // The first record is the one stored before the import and was not doubled.
    QCOMPARE(recordsOf(app.database, "Husy"),
             QStringList({"5.3.2026 2 150 300 CZ-26-001 N 2026", "31.12.2026 1 1250 1250  N 2026",
                          "7.1.2025 3 40 120 K-3 N 2025"}));
    QCOMPARE(named<StatusPanels>("Status")->panelText(0),
             "Načteny 2 záznamy do 1 druhu, 1 vynechán.");
    // Ctrl+Z takes the import back. The offscreen platform gives the focus back to no window
    // after the dialog.
    app.form().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&app.form()));
    named<DataGrid>(ObjectNames::GridZaz)->setFocus();
    QTest::keyClick(named<DataGrid>(ObjectNames::GridZaz), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(named<StatusPanels>("Status")->panelText(0),
             "Vráceno načtení tabulky zaznamy.xls: odstraněny 2 záznamy");
    // Undo takes back the two imported records and leaves the one that was there before.
    QCOMPARE(recordsOf(app.database, "Husy"), QStringList{"5.3.2026 2 150 300 CZ-26-001 N 2026"});
}

void TestTables::chosenColumnsAreRememberedForTheSameHeader()
{
    AppFixture app;
    app.prepare({"Husy", "Kachny"}, {"2006"});
    Ledger ledger(app.database, app.settings);
    LedgerSafety safety(app.database, app.settings);
    // Put together by hand so that the dialog can be used without a main window around it.
    const SectionContext context{ledger, app.settings, app.clock, app.dialogs, safety};
    app.folder.writeFile("a.csv", "Den;Kusů;Cena\n1.1.2006;1;10\n");
    // Differs from the first table by one more title, which is enough to make it another header.
    app.folder.writeFile("b.csv", "Den;Kusů;Cena;Pozn\n1.1.2006;1;10;x\n");
    // Opens a fresh dialog on a file and reads the side it offers, without importing anything.
    const auto sideChosen = [&](const QString& file) {
        const QString path = app.folder.file(file);
        TableImportDialog dialog(context, path, TableImport::headerOf(path), {"Husy", "N", "2006"},
                                 nullptr);
        return dialog.findChild<QComboBox*>(ObjectNames::ComboTab[7])->currentText();
    };
    {
        // The block destroys this dialog before the next one is made, so what is remembered must
        // have been kept outside it.
        const QString path = app.folder.file("a.csv");
        TableImportDialog dialog(context, path, TableImport::headerOf(path), {"Husy", "N", "2006"},
                                 nullptr);
        auto* sides = dialog.findChild<QComboBox*>(ObjectNames::ComboTab[7]);
        // With nothing remembered yet, the side is the one handed to the dialog, N.
        QCOMPARE(sides->currentText(), "všechny: Nákup");
        sides->setCurrentIndex(sides->findText("všechny: Prodej"));
        // The dialog is not run in a loop here, so its steps are called directly, the check of the
        // rows before their import.
        dialog.checkRows();
        dialog.importChosen();
    }
    // Stored as a sale, so the side chosen in the box took effect, not the one the dialog was
    // opened with.
    QCOMPARE(recordsOf(app.database, "Husy"), QStringList{"1.1.2006 1 10 10  P 2006"});
    // The same header again: the columns and the side chosen; another header: as proposed.
    QCOMPARE(sideChosen("a.csv"), "všechny: Prodej");
    QCOMPARE(sideChosen("b.csv"), "všechny: Nákup");
}

void TestTables::commandLineImportsAndRefuses()
{
    AppFixture app;
    app.prepare({"Husy"}, {"2006"});
    // Starts the real program on the fixture's folder, so both work on the same ledger, and waits
    // for up to a minute. The two outputs are kept apart because results go to the first and
    // refusals to the second.
    const auto run = [&](const QStringList& arguments, QString* out, QString* err) {
        QProcess program;
        program.start(STADOVAR_EXECUTABLE, QStringList{"--data", app.folder.path()} + arguments);
        program.waitForFinished(60000);
        *out = QString::fromLocal8Bit(program.readAllStandardOutput());
        *err = QString::fromLocal8Bit(program.readAllStandardError());
        return program.exitCode();
    };
    QString out;
    QString err;
    // A header without the pieces: nothing is written, not even a backup.
    app.folder.writeFile("bez-kusu.csv", "Datum;Cena\n5.3.2026;10\n");
    QCOMPARE(run({"--import-table", app.folder.file("bez-kusu.csv"), "--kind", "Husy"}, &out, &err),
             1);
    // The message names the field that has no column and the table it is missing from.
    QCOMPARE(err, QString("stadovar: V záhlaví tabulky %1 chybí sloupec pro: Ks. Nic nebylo "
                          "načteno.\n")
                      .arg(app.folder.file("bez-kusu.csv")));
    QVERIFY(!QFileInfo::exists(app.folder.file("zalohy")));
    QCOMPARE(run({"--import-table", kTables + "poskozeny.xlsx", "--kind", "Husy"}, &out, &err), 1);
    QVERIFY(err.startsWith("stadovar: Tabulku"));
    // The table is good but the kind is unknown, so the import is refused as a whole and not
    // counted as rows left out.
    QCOMPARE(run({"--import-table", kTables + "zaznamy.xlsx", "--kind", "Kozy"}, &out, &err), 1);
    QCOMPARE(err, "stadovar: Druh KOZY v evidenci není.\n");

    // The kind and the side are accepted in lower case.
    QCOMPARE(run({"--import-table", kTables + "zaznamy.xlsx", "--kind", "husy", "--side", "p"},
                 &out, &err),
             0);
    QCOMPARE(out, "Načteny 3 záznamy do 1 druhu, 0 vynecháno.\n");
    // The other workbook holds the same three records, and with the same side they are all in the
    // ledger already. Bringing in nothing new is still a success, with exit code 0.
    QCOMPARE(run({"--import-table", kTables + "zaznamy.ods", "--kind", "Husy", "--side", "P"}, &out,
                 &err),
             0);
    QCOMPARE(out, "Načteno 0 záznamů do 0 druhů, 3 vynechány.\n");
    // Read through the test's own connection, so the records must have been committed by the other
    // process.
    QCOMPARE(recordsOf(app.database, "Husy").size(), 3);
    // The imports must have left a backup folder, which the refused one above did not; the exact
    // number is not fixed.
    QVERIFY(QDir(app.folder.file("zalohy")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size() >=
            1);
}

QTEST_MAIN(TestTables)
#include "tst_tables.moc"
