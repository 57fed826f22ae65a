/*
 * Drives the program's exports and printouts and reads the results back, as files, cell by cell or
 * as the text of PDF pages. Some tests hand a fixed table straight to the writers. The others fill
 * a database through AppFixture, open the window, set the answer of the save dialog and press
 * Ctrl+E, Ctrl+P or Ctrl+R. That order matters: the records go in before the window opens, and the
 * path is set before the key, because the export asks for it while the key is handled. The helpers
 * above the test class parse CSV and workbooks independently of the writers. The tools unzip,
 * pdfinfo and pdftotext have to be installed.
 */
#include "AppFixture.h"
#include "FileMode.h"
#include "FileSizeLimit.h"
#include "KeptForReview.h"
#include "ModalHelper.h"
#include "PdfPages.h"
#include "app/MainWindow.h"
#include "core/AppError.h"
#include "io/CsvWriter.h"
#include "io/TableFile.h"
#include "io/TableWriter.h"
#include "io/XlsxWriter.h"
#include "ledger/ContactQueries.h"
#include "ledger/StatisticsFigures.h"
#include "preview/ReportPreview.h"
#include "preview/ReportWords.h"
#include "report/PagedReport.h"
#include "sqlite/Transaction.h"
#include "stats/StatisticsWindow.h"
#include "stats/YearReport.h"
#include "widgets/DataGrid.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <functional>
#include <sys/stat.h>

using Kind = RecordingDialogs::Kind;
using Column = TableFile::Column;

namespace {

// One column of each kind, because the writers treat a cell by its column: the same "12,5" or
// "-150" could be a text, a count or an amount. The rows given with these columns need three cells
// in this order.
const QList<Column> kColumns{{QStringLiteral("Příjmení"), Column::Kind::Text},
                             {"Ks", Column::Kind::Count},
                             {QStringLiteral("Cena celkem"), Column::Kind::Amount}};

// Each row carries cases a writer can get wrong: a separator inside a text, blanks around a
// number, a text that looks like a formula, leading zeros, quotes with a line feed, a count that
// is not whole, empty cells. There are four rows, so in a workbook they take rows 2 to 5 below the
// header and the sums land in row 6; the expected cell references depend on that.
const QList<QStringList> kRows{
    {QStringLiteral("Dvořák; syn"), " 20 ", "2000000000"},
    {"=SUM(A1:A2)", "007", "-150"},
    {QStringLiteral("řekl \"ahoj\"\na šel"), "1,5", "12,5"},
    {"-pozn", "", ""},
};

// A data table of the file names ("name") of both formats an export writes.
void bothFormats(const QString& baseName)
{
    // The suffix matters beyond the name: the tests look at it to choose between reading the file
    // as CSV and reading it as a workbook.
    QTest::addColumn<QString>("name");
    QTest::newRow("csv") << baseName + ".csv";
    QTest::newRow("workbook") << baseName + ".xlsx";
}

// The program started over a year of that many purchases of goats.
void startWithGoats(AppFixture& app, int records)
{
    // The database has to be prepared before a transaction can be opened on it, and the window
    // starts last so that it already lists the records.
    app.prepare({"Koza"}, {"2006"});
    Transaction transaction(app.database);
    // All the inserts share one transaction: with thousands of records, a commit for each would
    // make SQLite write to the disk every time and slow the test down badly.
    for (int i = 0; i < records; ++i)
        app.insertRecord("Koza", "1.1.2006", "N", "1", "10", QStringLiteral("K-%1").arg(i));
    // Committed before the window starts, so that it reads finished data. Each record has its own
    // identification, from K-0 upwards.
    transaction.commit();
    app.start();
}

// Opens a statistics window with a handler of the main window and exports its figures to the
// target by Ctrl+E; false when no window opened.
bool exportStatistics(AppFixture& app, void (MainWindow::*opening)(), const QString& target)
{
    // Set by reference from the callback below. It stays false when the handler opens no
    // statistics window, so a test can tell that from an export that went wrong.
    bool seen = false;
    // The callback has to be in place before the handler runs, since it is the handler that opens
    // the window waited for here.
    whenModal<StatisticsWindow>([&](StatisticsWindow& window) {
        seen = true;
        // The answer must be waiting before Ctrl+E is pressed, because the export asks for its
        // target while the key is being handled.
        app.dialogs.saveWith(target);
        QTest::keyClick(&window, Qt::Key_E, Qt::ControlModifier);
        window.closeDialog();
    });
    // The handler comes as a pointer to a member function, so one helper serves both the
    // statistics of the year and those of one kind.
    app.guarded([&] { (app.form().*opening)(); });
    return seen;
}

// Turns a list into the row source the writers take: a function that pushes its rows, in order,
// into the sink it is given. An empty list sends nothing, which is how the test of the empty
// listing gets a header alone.
TableFile::Rows rowsOf(const QList<QStringList>& rows)
{
    // The rows are captured by value because callers pass temporaries, which are gone by the time
    // a writer that keeps the source calls it. Each call sends the rows from the first one again.
    return [rows](const TableFile::RowSink& sink) {
        for (const QStringList& row : rows)
            TableFile::sendTexts(sink, row);
    };
}

// A file that cannot be opened reads as empty bytes, so a missing export fails the comparison that
// follows instead of stopping the test here.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A strict reader of the CSV the program writes: ";" between fields, CR LF between records,
// fields in quotes where RFC 4180 has them.
QList<QStringList> readCsv(const QString& text)
{
    // Starts with one empty record so that last() is valid from the first character on. A field
    // joins its record only at ";" or CR LF, so the text has to end in CR LF for its last field to
    // count.
    QList<QStringList> records{{}};
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one and the field goes on. The file's "a
            // ""b"" c" is read as a "b" c; the extra step over the second quote keeps it from
            // being taken as the closing one.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                // A single quote ends only the quoted part. The field itself is handed over at the
                // ";" or CR LF that follows.
                quoted = false;
            } else {
                // Separators and line ends inside quotes are plain text, which is what keeps
                // "Dvořák; syn" one field and a note of two lines in one record.
                field += c;
            }
        } else if (c == '"' && field.isEmpty()) {
            // A quote opens a field only at its very start. One that comes after other characters
            // falls through to the check at the end of this chain and is reported.
            quoted = true;
        } else if (c == ';') {
            // exchange() hands the field over and leaves an empty one for the next, so two
            // separators in a row give an empty field rather than a repeated one.
            records.last().append(std::exchange(field, {}));
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // The field has to go into the old record before the new one is appended, as last()
            // would otherwise already point at the next line.
            records.last().append(std::exchange(field, {}));
            records.append(QStringList());
            ++i;
        } else {
            // QVERIFY2 leaves its function with a bare return, which a function returning a list
            // cannot have. The lambda takes that return: the failure is recorded and the reading
            // goes on.
            [&] { QVERIFY2(c != '\n' && c != '"', "a bare line end or quote"); }();
            field += c;
        }
    }
    // The CR LF that ends the last line has already opened another record. For "A;B" and CR LF the
    // list would hold two records, the second empty; it is dropped so that size() counts real
    // lines.
    if (records.last().isEmpty() && field.isEmpty())
        records.removeLast();
    return records;
}

// The cells of a workbook's first sheet: reference, type and value ("f:" and the formula for a
// formula).
QMap<QString, QPair<QString, QString>> sheetCells(const QString& path)
{
    // With -p, unzip prints the one part to its output and writes nothing into the folder, so the
    // tests that list the folder are not disturbed. When there is no such workbook the output is
    // empty, the parser stops with an error and the map stays empty.
    QProcess unzip;
    unzip.start("unzip", {"-p", path, "xl/worksheets/sheet1.xml"});
    unzip.waitForFinished();
    QXmlStreamReader xml(unzip.readAllStandardOutput());
    QMap<QString, QPair<QString, QString>> cells;
    QString reference, type;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("c")) {
            // The reference is kept across rounds of the loop, because the elements with the value
            // or the formula come after the start of their cell and do not name it themselves.
            reference = xml.attributes().value("r").toString();
            type = xml.attributes().value("t").toString();
            // A cell without a type attribute is a number in this file format, hence "n". The
            // entry is made even if no value follows, so contains() also finds cells that are
            // present but blank.
            cells[reference] = {type.isEmpty() ? "n" : type, QString()};
        } else if ((xml.name() == QLatin1String("v") || xml.name() == QLatin1String("t")) &&
                   cells[reference].first != "f") {
            // A formula's stored result is skipped, since the type was set to "f" before it is
            // reached: SUM(C2:C5) with a result beside it stays "f:SUM(C2:C5)". The text is
            // expected inside the cell itself; an index into a table of shared strings would come
            // out as the bare index.
            cells[reference].second = xml.readElementText();
        } else if (xml.name() == QLatin1String("f")) {
            cells[reference] = {"f", "f:" + xml.readElementText()};
        } else if (xml.name() == QLatin1String("pane")) {
            // The number of frozen rows is kept under a key that cannot clash with a reference
            // such as "A1".
            cells["pane"] = {"pane", xml.attributes().value("ySplit").toString()};
        }
    }
    return cells;
}

// Text taken from a PDF has line ends and gaps that depend on the layout. Every run of whitespace,
// no-break spaces included, becomes one plain space, so a table row can be looked for as a single
// phrase such as "Celkem 140 21 000 Kč".
QString simplified(const QString& text)
{
    return text.simplified();
}

} // namespace

// Listings written to files a Czech office opens, read back.
class TestExport : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test
    // itself: it fills a table, and the test with the same name before the suffix runs once for
    // each row, fetching the values with QFETCH.
    void csvReadsBackForACzechSpreadsheet();
    void workbookHoldsNumbersAndSums();
    void emptyListingWritesTheHeader_data();
    void emptyListingWritesTheHeader();
    void fileThatCannotBeWrittenIsNamed_data();
    void fileThatCannotBeWrittenIsNamed();
    void gridExportThatFailsIsTold();
    void fullDiskKeepsTheOldCsv();
    void outputReplacesALinkInsteadOfFollowingIt_data();
    void outputReplacesALinkInsteadOfFollowingIt();
    void ledgerFilesAreNeverATarget_data();
    void ledgerFilesAreNeverATarget();
    void rewrittenOutputKeepsItsMode_data();
    void rewrittenOutputKeepsItsMode();
    void leftoversOfAKilledWriteAreCleared();
    void sheetRowsThatCannotBeKeptFailTheWorkbook();
    void rowsBeyondASheetFailTheWorkbook();
    void gridExportsWhatItShows();
    void filteredListingPrintsUnderItsSearch();
    void workbookIsReadyToPrintAndSort();
    void contactsWorkbookHasNoEmptySumRow();
    void lastFolderIsOfferedNextTime();
    void exportCancelledMidwayLeavesNoFile_data();
    void exportCancelledMidwayLeavesNoFile();
    void cancelledExportWritesNothing();
    void statisticsExportTheirFigures_data();
    void statisticsExportTheirFigures();
    void kindStatisticsExportNoMaterial();
    void listingPrintoutHasItsTitleAndSums();
    void chosenPageReachesThePdf_data();
    void chosenPageReachesThePdf();
    void sumsKeepTwoRowsOnTheirPage_data();
    void sumsKeepTwoRowsOnTheirPage();
    void longTextsWrapInsteadOfBeingCut();
    void yearReportOpensUnderItsProgress_data();
    void yearReportOpensUnderItsProgress();
    void yearReportHasContentsAndSections();
};

// Writes the sample rows and reads them back with readCsv, so that separators, quoting and number
// forms are judged by what a reader gets and not by the raw bytes. Only the byte order mark and
// the final line end are checked as bytes.
void TestExport::csvReadsBackForACzechSpreadsheet()
{
    ProgramFolder folder;
    CsvWriter::write(folder.file("a.csv"), kColumns, rowsOf(kRows));
    keepForReview(folder.file("a.csv"));
    const QByteArray bytes = readAll(folder.file("a.csv"));
    // The byte order mark tells a spreadsheet that the text is UTF-8; without it the Czech letters
    // may be read in another encoding. Its three bytes are cut off with mid(3) before parsing, or
    // they would become part of the first heading.
    QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
    QVERIFY(bytes.endsWith("\r\n"));
    const QList<QStringList> records = readCsv(QString::fromUtf8(bytes.mid(3)));
    // The header and four rows. A line feed inside the quoted text must not add a sixth record.
    QCOMPARE(records.size(), 5);
    QCOMPARE(records[0], (QStringList{QStringLiteral("Příjmení"), "Ks", "Cena celkem"}));
    QCOMPARE(records[1], (QStringList{QStringLiteral("Dvořák; syn"), "20", "2000000000"}));
    // A formula-looking text stays text; numbers are plain, leading zeros and blanks gone.
    QCOMPARE(records[2], (QStringList{"'=SUM(A1:A2)", "7", "-150"}));
    QCOMPARE(records[3], (QStringList{QStringLiteral("řekl \"ahoj\"\na šel"), "1,5", "12,5"}));
    // The apostrophe is wanted for a text that begins with a minus as well, while the "-150" in
    // the amount column above stays a plain negative number. Empty cells of number columns stay
    // empty and do not turn into 0.
    QCOMPARE(records[4], (QStringList{"'-pozn", "", ""}));
}

// Reads the same rows back from a workbook, where the type of a cell matters as much as its value:
// a number kept as text would look right and yet be left out of the sums.
void TestExport::workbookHoldsNumbersAndSums()
{
    ProgramFolder folder;
    XlsxWriter::write(folder.file("a.xlsx"), kColumns, rowsOf(kRows));
    keepForReview(folder.file("a.xlsx"));
    const auto cells = sheetCells(folder.file("a.xlsx"));
    QCOMPARE(cells["A1"].second, QStringLiteral("Příjmení"));
    QCOMPARE(cells["A2"].second, QStringLiteral("Dvořák; syn"));
    QCOMPARE(cells["B2"], (QPair<QString, QString>{"n", "20"}));
    QCOMPARE(cells["C2"], (QPair<QString, QString>{"n", "2000000000"}));
    QCOMPARE(cells["A3"].second, "=SUM(A1:A2)");
    // The text keeps its equals sign without any apostrophe, since here the type of the cell is
    // what stops it from being calculated.
    QVERIFY(cells["A3"].first != "n" && cells["A3"].first != "f");
    QCOMPARE(cells["B3"], (QPair<QString, QString>{"n", "7"}));
    // A count that is no whole number stays the text it is.
    QVERIFY(cells["C4"].first != "n");
    // Needed besides the check of the type: a missing cell would give an empty type, which is not
    // "n" either, so only the value shows that the cell is there.
    QCOMPARE(cells["C4"].second, "12,5");
    // Row 6 is the header, four rows of data and then the sums, and the formulas therefore span
    // rows 2 to 5.
    QCOMPARE(cells["A6"].second, "Celkem");
    QCOMPARE(cells["C6"].second, "f:SUM(C2:C5)");
    // The pieces are summed beside the amounts.
    QCOMPARE(cells["B6"].second, "f:SUM(B2:B5)");
    // One frozen row: the header stays in view while the sheet is scrolled.
    QCOMPARE(cells["pane"].second, "1");
    // Hidden files are listed too, so a temporary file left behind by the writer would show up
    // here.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.xlsx"});
}

void TestExport::emptyListingWritesTheHeader_data()
{
    bothFormats("e");
}

void TestExport::emptyListingWritesTheHeader()
{
    QFETCH(QString, name);
    ProgramFolder folder;
    TableWriter::write(folder.file(name), kColumns, rowsOf({}));
    if (name.endsWith(".csv")) {
        // Compared byte for byte: the mark, the header and one line end, with no blank line or row
        // of sums after them.
        QCOMPARE(readAll(folder.file(name)),
                 "\xEF\xBB\xBF" + QStringLiteral("Příjmení;Ks;Cena celkem\r\n").toUtf8());
    } else {
        const auto cells = sheetCells(folder.file(name));
        QCOMPARE(cells["C1"].second, "Cena celkem");
        // Either form is accepted for a workbook without rows: nothing below the header, or the
        // row of sums directly under it.
        QVERIFY(!cells.contains("A2") || cells["A2"].second == "Celkem");
    }
}

void TestExport::fileThatCannotBeWrittenIsNamed_data()
{
    // clang-format off
    QTest::addColumn<QString>("name");
    // The folder "chybi" is never made by the test, so the writer has nowhere to put its file. It
    // must not create the folder on its own either.
    QTest::newRow("csv in a missing folder") << "chybi/a.csv";
    QTest::newRow("workbook in a missing folder") << "chybi/a.xlsx";
    // The test makes a folder of this name first, so the place of the target is already taken by
    // something that a file cannot replace.
    QTest::newRow("csv where a folder is") << "slozka";
    // clang-format on
}

void TestExport::gridExportThatFailsIsTold()
{
    // The export runs on a thread of its own: its failure comes back to the window and is told.
    AppFixture app;
    startWithGoats(app, 3);
    const QString target = app.folder.file("chybi/kozy.csv");
    app.dialogs.saveWith(target);
    DataGrid* grid = named<DataGrid>("GridZaz");
    grid->setFocus();
    // The key is handled before keyClick returns, and the error is taken right after it. The test
    // thus relies on the window waiting for the export's thread before it gives control back.
    QTest::keyClick(grid, Qt::Key_E, Qt::ControlModifier);
    // The comparison with a list of one also proves that the failure is told once. The path is
    // expected in the platform's own notation, as the user would type it.
    QCOMPARE(app.dialogs.take(Kind::Error),
             QStringList{
                 QStringLiteral("Soubor %1 nelze zapsat.").arg(QDir::toNativeSeparators(target))});
}

void TestExport::fileThatCannotBeWrittenIsNamed()
{
    QFETCH(QString, name);
    ProgramFolder folder;
    QVERIFY(QDir().mkpath(folder.file("slozka")));
    const QString path = folder.file(name);
    // QFAIL ends the test when no exception comes, and the message is examined only for an
    // AppError. An exception of another type is not caught here and fails the test as well.
    try {
        TableWriter::write(path, kColumns, rowsOf(kRows));
        QFAIL("the file was written");
    } catch (const AppError& failure) {
        QCOMPARE(failure.message(),
                 QStringLiteral("Soubor %1 nelze zapsat.").arg(QDir::toNativeSeparators(path)));
    }
    // Only the folder made above may remain: no hidden temporary file, no half-written export and
    // no newly created "chybi".
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{"slozka"});
}

void TestExport::fullDiskKeepsTheOldCsv()
{
    ProgramFolder folder;
    const QString path = folder.file("a.csv");
    const QByteArray old("the export of yesterday");
    {
        // The inner block closes the file, and with that flushes the old content, before the limit
        // on file sizes is set.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    // Rows enough to fill more than the disk has room for.
    QList<QStringList> many;
    // Each line takes at least 20 bytes in UTF-8, so the rows come to more than 400,000 bytes, far
    // beyond the 16,384 allowed below. The write is bound to run into the limit midway.
    for (int i = 0; i < 20000; ++i)
        many.append({QStringLiteral("Dvořák %1").arg(i), "20", "2000"});
    {
        // A limit on the size of files stands in for a full disk. It is confined to this block so
        // that neither the check below nor later tests run under it.
        const FileSizeLimit fullDisk(16 * 1024);
        QVERIFY_THROWS_EXCEPTION(AppError, TableWriter::write(path, kColumns, rowsOf(many)));
    }
    // The old export has to survive whole, which means that the new text may not touch the target
    // until all of it has been written.
    QCOMPARE(readAll(path), old);
}

// A data table of the names of every kind of file a user saves: a CSV, a workbook, a PDF.
void everyOutput()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("csv") << "vypis.csv";
    QTest::newRow("workbook") << "vypis.xlsx";
    QTest::newRow("pdf") << "vypis.pdf";
}

// Writes the same sample table in the format the suffix asks for, so the tests over all outputs
// can demand the same behaviour of the PDF printer and of the table writers.
void writeOutput(const QString& path)
{
    if (path.endsWith(".pdf")) {
        PagedReport::Layout layout(reportWords());
        // The three numbers are the widths of the columns, one for each entry of kColumns and in
        // the same order.
        layout.addTable("Seznam", kColumns, {60, 20, 40}, rowsOf(kRows));
        // writePdf reports a failure by its result. It is turned into an exception here so that a
        // PDF that was not painted stops the test as a failed table does, instead of leaving a
        // missing file to be puzzled over.
        if (!PagedReport::writePdf(layout.finish("1.1.2006"), path, "Seznam"))
            throw AppError("not painted");
        return;
    }
    TableWriter::write(path, kColumns, rowsOf(kRows));
}

void TestExport::outputReplacesALinkInsteadOfFollowingIt_data()
{
    everyOutput();
}

void TestExport::outputReplacesALinkInsteadOfFollowingIt()
{
    QFETCH(QString, name);
    ProgramFolder folder;
    // The pointed-to file gets content of its own, so that a write going through the link would be
    // seen as a change in it.
    const QString pointedTo = folder.file("jiny_soubor");
    const QByteArray precious("what the link points to");
    folder.writeFile("jiny_soubor", precious);
    QVERIFY(QFile::link(pointedTo, folder.file(name)));
    writeOutput(folder.file(name));
    QCOMPARE(readAll(pointedTo), precious);
    // The name must now belong to a regular file. Checking only the content behind the link would
    // not notice an export that failed and left the link in place.
    QVERIFY(!QFileInfo(folder.file(name)).isSymLink());
    QVERIFY(QFileInfo(folder.file(name)).size() > 0);
    // Listed by name, which puts "jiny_soubor" before "vypis". Nothing else may be there, hidden
    // temporary files included.
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             (QStringList{"jiny_soubor", name}));
}

void TestExport::ledgerFilesAreNeverATarget_data()
{
    // clang-format off
    QTest::addColumn<QString>("target");
    // These paths are relative to the ledger's folder. "odkaz" is a link which the test points
    // back at that same folder, so the last two rows reach the ledger's files under another name.
    QTest::newRow("the database") << "data.mdb";
    QTest::newRow("the settings") << "data.ini";
    QTest::newRow("a backup's file") << "zalohy/2006-01-01/data.mdb";
    QTest::newRow("the database through a linked folder") << "odkaz/data.mdb";
    // No such file exists yet, so a check for overwriting alone would let it pass. The refusal has
    // to come from the folder it would be put in.
    QTest::newRow("the backups through a linked folder") << "odkaz/zalohy/seznam.csv";
    // clang-format on
}

// An export chosen over the ledger's own files is refused: the ledger stays as it was.
void TestExport::ledgerFilesAreNeverATarget()
{
    QFETCH(QString, target);
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    app.insertRecord("Koza", "1.1.2006", "N", "1", "10");
    app.start();
    QVERIFY(QDir().mkpath(app.folder.file("zalohy/2006-01-01")));
    app.folder.writeFile("zalohy/2006-01-01/data.mdb", "a backup");
    // The link leads from inside the folder to the folder itself: "odkaz/data.mdb" and "data.mdb"
    // are one file, though their paths differ as text. Only a comparison of resolved paths can
    // tell.
    QVERIFY(QFile::link(QDir(app.folder.path()).canonicalPath(), app.folder.file("odkaz")));
    // Read after the start, since starting the program may itself write to these files. What is
    // compared later is the effect of the export alone.
    const QByteArray database = readAll(app.folder.file("data.mdb"));
    const QByteArray settings = app.folder.iniBytes();
    app.dialogs.saveWith(app.folder.file(target));
    DataGrid* grid = named<DataGrid>("GridZaz");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_E, Qt::ControlModifier);
    const QStringList errors = app.dialogs.take(Kind::Error);
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors[0].contains(QStringLiteral("patří k evidenci")), qPrintable(errors[0]));
    QCOMPARE(readAll(app.folder.file("data.mdb")), database);
    QCOMPARE(app.folder.iniBytes(), settings);
    QCOMPARE(readAll(app.folder.file("zalohy/2006-01-01/data.mdb")), QByteArray("a backup"));
    // Looked up under its real path: a file written through "odkaz/zalohy" would appear in
    // "zalohy".
    QVERIFY(!QFile::exists(app.folder.file("zalohy/seznam.csv")));
}

void TestExport::rewrittenOutputKeepsItsMode_data()
{
    everyOutput();
}

void TestExport::rewrittenOutputKeepsItsMode()
{
    QFETCH(QString, name);
    ProgramFolder folder;
    const QString path = folder.file(name);
    writeOutput(path);
    // The mode is narrowed between two writes. The second puts a new file in the place of the old
    // one, and a new file has a mode of its own, so the writer must carry 0600 over or a listing
    // made private would become readable to others.
    QVERIFY(::chmod(QFile::encodeName(path).constData(), 0600) == 0);
    writeOutput(path);
    QCOMPARE(fileMode(path), mode_t(0600));
}

// A write killed half-way leaves its hidden temporary file; the next write into the folder clears
// it, and keeps that of a write still at work.
void TestExport::leftoversOfAKilledWriteAreCleared()
{
    ProgramFolder folder;
    // A process that ends at once supplies an id that was real but no longer belongs to a running
    // program.
    QProcess gone;
    gone.start("true");
    QVERIFY(gone.waitForStarted());
    // Its id is told while it runs.
    const qint64 ended = gone.processId();
    // Waiting also collects the ended child. Until then the system would still know its id, and
    // the leftover could pass for the file of a live write.
    QVERIFY(gone.waitForFinished());
    const QString dead = QStringLiteral(".vypis.xlsx.stadovar-%1-abc").arg(ended);
    // The test's own id is certain to be that of a running process, so this file stands for a
    // write still at work. The two names differ in the id alone.
    const QString alive =
        QStringLiteral(".vypis.xlsx.stadovar-%1-abc").arg(QCoreApplication::applicationPid());
    for (const QString& name : {dead, alive})
        folder.writeFile(name, {});
    // Written under a different name on purpose: the clearing goes by the folder and the id in the
    // name, not by the target that the leftover belonged to.
    writeOutput(folder.file("jiny.csv"));
    QVERIFY(!QFile::exists(folder.file(dead)));
    QVERIFY(QFile::exists(folder.file(alive)));
}

void TestExport::sheetRowsThatCannotBeKeptFailTheWorkbook()
{
    // The rows of a sheet wait in a file of their own, larger than the packed workbook: when that
    // file cannot grow, the export fails instead of writing a workbook that lacks rows.
    ProgramFolder folder;
    const QString path = folder.file("a.xlsx");
    QList<QStringList> many;
    for (int i = 0; i < 20000; ++i)
        many.append({QStringLiteral("Dvořák %1").arg(i), "20", "2000"});
    {
        // Spread over 20,000 rows, 512 KiB leave about 26 bytes for each, less than the XML of a
        // row with three cells needs. The file of rows therefore hits the limit before the last
        // row is in.
        const FileSizeLimit rowsCutShort(512 * 1024);
        QVERIFY_THROWS_EXCEPTION(AppError, TableWriter::write(path, kColumns, rowsOf(many)));
    }
    // There was no file of this name before, so nothing may stand there now: a workbook cut short
    // would open normally and hide its loss.
    QVERIFY(!QFile::exists(path));
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void TestExport::rowsBeyondASheetFailTheWorkbook()
{
    // A sheet holds 1,048,576 rows: the header and the rows fill it, the sums would not fit.
    ProgramFolder folder;
    const QString path = folder.file("a.xlsx");
    // A column of counts, because it is one that gets a sum. The sum is the row that goes over the
    // edge.
    const QList<Column> columns{{"Ks", Column::Kind::Count}};
    try {
        // The rows are produced one at a time instead of being held in a list of a million
        // entries, and the same row object is sent each time.
        TableWriter::write(path, columns, [](const TableFile::RowSink& sink) {
            // The loop starts at 1 and so sends 1,048,575 rows. With the header that makes
            // 1,048,576, exactly a full sheet, and the sums would need row 1,048,577.
            const TableFile::Row row{QByteArrayView("1")};
            for (int i = 1; i < 1048576; ++i)
                sink(row);
        });
        QFAIL("the workbook was written without its sums");
    } catch (const AppError& failure) {
        // The number in the message is grouped with no-break spaces, so that it cannot be torn
        // apart at a line end; plain spaces would not match here.
        QCOMPARE(failure.message(), QStringLiteral("Výpis má více řádků, než pojme list sešitu "
                                                   "(1\u00A0048\u00A0576). Uložte jej jako CSV."));
    }
    QCOMPARE(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList());
}

void TestExport::gridExportsWhatItShows()
{
    AppFixture app;
    app.prepare({QStringLiteral("Králíci")}, {"2006"});
    app.insertRecord(QStringLiteral("Králíci"), "1.1.2006", "N", "2", "150", "K-1",
                     QStringLiteral("mláďata"));
    app.insertRecord(QStringLiteral("Králíci"), "2.1.2006", "N", "1", "90", "X-2");
    app.insertRecord(QStringLiteral("Králíci"), "3.1.2006", "N", "3", "100", "K-3");
    app.start();
    // The listing as it is shown: the search applied.
    named<QRadioButton>("RadKrouzek")->click();
    // Of the three identifications, K-1 and K-3 begin with the text and X-2 does not, so the
    // second record has to be missing from the file.
    named<QLineEdit>("EditZHled")->setText("K");
    // A CSV is chosen although the name offered ends in .xlsx: the format follows the path the
    // user settles on, not the suggestion.
    const QString target = app.folder.file("export.csv");
    app.dialogs.saveWith(target);
    DataGrid* grid = named<DataGrid>("GridZaz");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_E, Qt::ControlModifier);
    QCOMPARE(app.dialogs.take(Kind::Error), QStringList());
    // The name says that only the found rows are there.
    QCOMPARE(app.dialogs.suggestedPath(),
             QDir::home().filePath(QStringLiteral("Králíci_Nákup_2006_hledani.xlsx")));
    const QList<QStringList> records = readCsv(QString::fromUtf8(readAll(target).mid(3)));
    // The header and the two found rows. The CSV gets no row of sums, which another program would
    // read as one more record.
    QCOMPARE(records.size(), 3);
    QCOMPARE(records[0], (QStringList{"Datum", "Ks", "Cena/Ks", "Cena celkem", "Identifikace",
                                      QStringLiteral("Poznámka")}));
    QCOMPARE(records[1],
             (QStringList{"1.1.2006", "2", "150", "300", "K-1", QStringLiteral("mláďata")}));
    QCOMPARE(records[2], (QStringList{"3.1.2006", "3", "100", "300", "K-3", ""}));
}

void TestExport::filteredListingPrintsUnderItsSearch()
{
    AppFixture app;
    app.prepare({QStringLiteral("Králíci")}, {"2006"});
    app.insertRecord(QStringLiteral("Králíci"), "1.1.2006", "N", "2", "150", "Kal-1");
    app.insertRecord(QStringLiteral("Králíci"), "2.1.2006", "N", "1", "90", "X-2");
    app.insertRecord(QStringLiteral("Králíci"), "3.1.2006", "N", "3", "1000", "Kal-3");
    app.start();
    named<QRadioButton>("RadKrouzek")->click();
    named<QLineEdit>("EditZHled")->setText("Kal");
    // Pressed in the search field and not in the grid: the shortcut has to work where the user has
    // just been typing.
    QTest::keyClick(named<QLineEdit>("EditZHled"), Qt::Key_P, Qt::ControlModifier);
    auto* preview = app.form().findChild<ReportPreview*>("ListingPreview");
    QVERIFY(preview);
    // The path is given without a suffix and read back below as "hledani.pdf", so saving adds the
    // suffix itself.
    QVERIFY(preview->saveAsPdf(app.folder.file("hledani")));
    keepForReview(app.folder.file("hledani.pdf"));
    preview->close();
    // value(0) gives an empty text when the PDF has no page, so the check below fails with a
    // message instead of reaching past the end of the list.
    const QString page = simplified(pdfPages(app.folder.file("hledani.pdf")).value(0));
    QVERIFY2(page.startsWith(QStringLiteral("KRÁLÍCI - Nákup 2006 hledáno: Identifikace začíná "
                                            "na „Kal“ Datum")),
             qPrintable(page));
    // The sums are the found rows' sums.
    QVERIFY2(page.contains(QStringLiteral("Celkem 5 3 300 Kč")), qPrintable(page));
    // Carries out deletions that were put off with deleteLater(). An old preview still alive would
    // carry the same object name, and the search for the second one could find it instead.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // As the window manager gives the focus back when the preview closes.
    app.form().activateWindow();
    // Shortcuts reach the active window only, so the key must wait until the main window is active
    // again.
    QVERIFY(QTest::qWaitForWindowActive(&app.form()));
    // An emptied search lists the whole year under its own title again.
    named<QLineEdit>("EditZHled")->clear();
    QTest::keyClick(named<QLineEdit>("EditZHled"), Qt::Key_P, Qt::ControlModifier);
    preview = app.form().findChild<ReportPreview*>("ListingPreview");
    QVERIFY(preview);
    QVERIFY(preview->saveAsPdf(app.folder.file("vse")));
    preview->close();
    QVERIFY(!simplified(pdfPages(app.folder.file("vse.pdf")).value(0)).contains("hledáno"));
}

void TestExport::workbookIsReadyToPrintAndSort()
{
    AppFixture app;
    app.prepare({QStringLiteral("Králíci")}, {"2006"});
    // Ten records fill rows 2 to 11, which puts the sums into row 12.
    for (int i = 1; i <= 10; ++i)
        app.insertRecord(QStringLiteral("Králíci"), QStringLiteral("%1.1.2006").arg(i), "N", "2",
                         "150", QStringLiteral("K-%1").arg(i), QStringLiteral("poznámka"));
    app.start();
    const QString target = app.folder.file("kralici.xlsx");
    app.dialogs.saveWith(target);
    // The mask belongs to the whole process, so the old one is put back right after the export.
    // With 022 a new file should come out as 0644, whatever mask the tests were started under.
    const mode_t previous = ::umask(022);
    DataGrid* grid = named<DataGrid>("GridZaz");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_E, Qt::ControlModifier);
    ::umask(previous);
    QCOMPARE(app.dialogs.take(Kind::Error), QStringList());
    keepForReview(target);
    // Qt reports the rights of the owner and of the current user separately. The mask drops the
    // owner's bits and leaves user, group and others. A temporary file is commonly made for its
    // owner alone, so this also shows that its mode was widened for the finished export.
    QCOMPARE(QFileInfo(target).permissions() & 0x0777,
             QFile::ReadUser | QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);

    // Returns one part of the workbook as raw text. The settings checked below are attributes that
    // sheetCells does not collect.
    const auto part = [&](const QString& name) {
        QProcess unzip;
        unzip.start("unzip", {"-p", target, name});
        unzip.waitForFinished();
        return QString::fromUtf8(unzip.readAllStandardOutput());
    };
    const QString workbook = part("xl/workbook.xml");
    QVERIFY2(workbook.contains(QStringLiteral("<sheet name=\"Králíci Nákup 2006\"")),
             qPrintable(workbook));
    // The header row is printed on every page.
    QVERIFY(workbook.contains("_xlnm.Print_Titles"));
    const QString sheet = part("xl/worksheets/sheet1.xml");
    // The sheet is scaled to the page, but a fitToHeight of 0 leaves the number of pages downwards
    // open, so a long listing is not squeezed onto one.
    QVERIFY(sheet.contains("<pageSetUpPr fitToPage=\"1\"/>"));
    QVERIFY(sheet.contains("paperSize=\"9\""));
    QVERIFY(sheet.contains("fitToHeight=\"0\""));
    // Only the first seven characters are compared, "KRÁLÍCI": the printed heading has the name in
    // capitals.
    QVERIFY(sheet.contains(QStringLiteral("Králíci - Nákup 2006").toUpper().left(7)));
    // A date is a number of days with a date format: 1.1.2006 is day 38718.
    const auto cells = sheetCells(target);
    QCOMPARE(cells["A2"], (QPair<QString, QString>{"n", "38718"}));
    // The style is what makes day 38718 appear as a date, so the cell has to refer to one; a plain
    // number would be shown as it is.
    const QRegularExpression dateStyle("<c r=\"A2\" s=\"(\\d+)\"");
    QVERIFY(dateStyle.match(sheet).hasMatch());
    const QString styles = part("xl/styles.xml");
    QVERIFY(styles.contains("formatCode=\"d.m.yyyy\""));
    // The format groups by its own rule, shown with the reader's thousands separator.
    QVERIFY2(styles.contains("formatCode=\"#,##0 &quot;Kč&quot;\""), qPrintable(styles));
    QCOMPARE(cells["B12"].second, "f:SUM(B2:B11)");
    // The file format knows no locale: a decimal comma in a width or a margin breaks the sheet.
    const QRegularExpression localNumber("=\"-?\\d+,\\d+\"");
    // The pattern fits only an attribute that is a number as a whole, such as ="0,7". The comma in
    // the format code "#,##0" is therefore no false alarm.
    for (const QString& xml : {sheet, workbook, styles})
        QVERIFY2(!localNumber.match(xml).hasMatch(), qPrintable(localNumber.match(xml).captured()));
    QVERIFY(sheet.contains(QRegularExpression("<pageMargins left=\"0\\.\\d+\"")));
}

void TestExport::contactsWorkbookHasNoEmptySumRow()
{
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    app.database.execute(ContactQueries::insert, {"Adam", "---", "---", "---", "---", "---"});
    app.start();
    named<QRadioButton>("RadKontakty")->click();
    const QString target = app.folder.file("kontakty.xlsx");
    app.dialogs.saveWith(target);
    DataGrid* grid = named<DataGrid>("GridKon");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_E, Qt::ControlModifier);
    const auto cells = sheetCells(target);
    QCOMPARE(cells["A2"].second, "Adam");
    // Row 3 would be the place of the sums, after the header and Adam. Contacts have nothing to
    // add up, so no label may stand there alone.
    QVERIFY(!cells.contains("A3"));
}

void TestExport::lastFolderIsOfferedNextTime()
{
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    app.start();
    named<QRadioButton>("RadKontakty")->click();
    DataGrid* grid = named<DataGrid>("GridKon");
    // The folder has to exist before the export, as the writers do not create a missing one.
    QVERIFY(QDir().mkpath(app.folder.file("exporty")));
    app.dialogs.saveWith(app.folder.file("exporty/k.xlsx"));
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_E, Qt::ControlModifier);
    // The suggestion recorded by the first dialog: without an earlier export the home folder is
    // offered.
    QCOMPARE(app.dialogs.suggestedPath(), QDir::home().filePath("Kontakty.xlsx"));
    app.dialogs.saveWith(QString());
    QTest::keyClick(grid, Qt::Key_E, Qt::ControlModifier);
    // The second dialog is opened for its suggestion only. The folder comes from the first export,
    // while the file name is built anew from the listing, "Kontakty.xlsx" and not "k.xlsx".
    QCOMPARE(app.dialogs.suggestedPath(), app.folder.file("exporty/Kontakty.xlsx"));
}

void TestExport::exportCancelledMidwayLeavesNoFile_data()
{
    bothFormats("velky");
}

void TestExport::exportCancelledMidwayLeavesNoFile()
{
    QFETCH(QString, name);
    AppFixture app;
    // Enough records to keep the export busy until its progress dialog is up and can be clicked.
    // If it finished first, the file would exist and the test would fail.
    startWithGoats(app, 9000);
    const QString target = app.folder.file(name);
    app.dialogs.saveWith(target);
    // "Zrušit" as soon as the progress dialog is there.
    QTimer canceller;
    // Until the dialog exists the search gives null and the round does nothing; a later round
    // finds it and clicks its button.
    QObject::connect(&canceller, &QTimer::timeout, [&] {
        if (auto* progress = app.form().findChild<QProgressDialog*>())
            progress->findChild<QPushButton*>()->click();
    });
    // An interval of zero fires whenever the event loop has nothing else to do. It works because
    // the window keeps handling events while the export runs on its thread.
    canceller.start(0);
    DataGrid* grid = named<DataGrid>("GridZaz");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_E, Qt::ControlModifier);
    canceller.stop();
    // Cancelling is the user's wish and no failure, so nothing may be reported.
    QCOMPARE(app.dialogs.take(Kind::Error), QStringList());
    QVERIFY(!QFile::exists(target));
    // Nor a temporary file of it.
    QCOMPARE(QDir(app.folder.path())
                 .entryList({"*.xlsx", "*.csv", ".stadovar-*"}, QDir::Files | QDir::Hidden),
             QStringList());
}

void TestExport::cancelledExportWritesNothing()
{
    AppFixture app;
    app.prepare({"Koza"}, {"2006"});
    app.start();
    named<QRadioButton>("RadKontakty")->click();
    DataGrid* grid = named<DataGrid>("GridKon");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_E, Qt::ControlModifier);
    // Shows that the dialog did come up. Without this, the empty folder below could just as well
    // mean that the key did nothing.
    QCOMPARE(app.dialogs.suggestedPath(), QDir::home().filePath("Kontakty.xlsx"));
    QCOMPARE(QDir::home().entryList({"*.xlsx", "*.csv"}, QDir::Files), QStringList());
}

void TestExport::statisticsExportTheirFigures_data()
{
    bothFormats("statistika");
}

void TestExport::statisticsExportTheirFigures()
{
    QFETCH(QString, name);
    AppFixture app;
    app.prepare({"A", "B"}, {"2006"});
    // Small figures that can be followed by hand: A buys 1 for 100 and sells 3 for 300, a profit
    // of 200; B buys 5 for 500 and sells nothing.
    app.insertRecord("A", "1.1.2006", "N", "1", "100");
    app.insertRecord("A", "2.1.2006", "P", "3", "100");
    app.insertRecord("B", "3.1.2006", "N", "5", "100");
    app.insertMaterial("seno", "50", "2006");
    app.activate();
    const QString target = app.folder.file(name);
    QVERIFY(exportStatistics(app, &MainWindow::showYearStatistics, target));
    QCOMPARE(app.dialogs.take(Kind::Error), QStringList());
    QCOMPARE(app.dialogs.suggestedPath(), QDir::home().filePath("Statistika_2006.xlsx"));
    // The last row adds 100, 500 and 50 to 650 of expenses, and 300 less 650 gives -350. The
    // pieces of different kinds are not added up, so those cells are empty, as are the ones that
    // have no meaning for material.
    const QList<QStringList> expected{
        {"Druh", QStringLiteral("Koupených kusů"), QStringLiteral("Celkové výdaje"),
         QStringLiteral("Prodaných kusů"), QStringLiteral("Celkové příjmy"),
         QStringLiteral("Celkový zisk")},
        {"A", "1", "100", "3", "300", "200"},
        {"B", "5", "500", "0", "0", "-500"},
        {QStringLiteral("Materiál"), "", "50", "", "", "-50"},
        {"Celkem", "", "650", "", "300", "-350"}};
    if (name.endsWith(".csv")) {
        QCOMPARE(readCsv(QString::fromUtf8(readAll(target).mid(3))), expected);
    } else {
        const auto cells = sheetCells(target);
        QCOMPARE(cells["F5"], (QPair<QString, QString>{"n", "-350"}));
        QCOMPARE(cells["A5"].second, "Celkem");
        // The total is already one of the rows of the statistics, so the writer must not put a row
        // of sums of its own underneath; it would count the total twice.
        QVERIFY(!cells.contains("A6"));
    }
}

void TestExport::kindStatisticsExportNoMaterial()
{
    AppFixture app;
    app.prepare({"A"}, {"2006"});
    app.insertRecord("A", "1.1.2006", "N", "1", "100");
    // An amount this large would stand out at once if it slipped into the figures of the kind.
    app.insertMaterial("seno", "44050", "2006");
    app.start();
    const QString target = app.folder.file("druh.csv");
    QVERIFY(exportStatistics(app, &MainWindow::showKindStatistics, target));
    // The window of one kind shows no material: neither does its table, which said "0" before.
    const QList<QStringList> records = readCsv(QString::fromUtf8(readAll(target).mid(3)));
    // The header, the one kind and the total, with no row for material between them.
    QCOMPARE(records.size(), 3);
    QCOMPARE(records[1], (QStringList{"A", "1", "100", "0", "0", "-100"}));
    QCOMPARE(records[2].first(), "Celkem");
}

void TestExport::listingPrintoutHasItsTitleAndSums()
{
    AppFixture app;
    app.prepare({QStringLiteral("Králíci")}, {"2006"});
    // Seventy records of 2 pieces at 150 are too many for one page and give 140 pieces and 21,000
    // in the sums.
    for (int i = 0; i < 70; ++i)
        app.insertRecord(QStringLiteral("Králíci"), "1.1.2006", "P", "2", "150",
                         QStringLiteral("K-%1").arg(i), QStringLiteral("mláďata"));
    app.start();
    named<QRadioButton>("RadProdej")->click();
    DataGrid* grid = named<DataGrid>("GridZaz");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_P, Qt::ControlModifier);
    auto* preview = app.form().findChild<ReportPreview*>("ListingPreview");
    QVERIFY(preview);
    QVERIFY(preview->saveAsPdf(app.folder.file("tisk")));
    preview->close();
    const QStringList pages = pdfPages(app.folder.file("tisk.pdf"));
    QCOMPARE(pages.size(), 2);
    QVERIFY(simplified(pages[0]).contains(QStringLiteral("KRÁLÍCI - Prodej 2006")));
    // The headings of the columns have to be repeated on the second page, or its figures could not
    // be told apart.
    for (const QString& page : pages) {
        QVERIFY(simplified(page).contains(
            QStringLiteral("Datum Ks Cena/Ks Cena celkem Identifikace Poznámka")));
    }
    QVERIFY(simplified(pages[0]).contains(QStringLiteral("Strana 1 z 2")));
    QVERIFY(simplified(pages[1]).contains(QStringLiteral("Strana 2 z 2")));
    QVERIFY(simplified(pages[0]).contains(QStringLiteral("1.1.2006 2 150 Kč 300 Kč K-0 mláďata")));
    // The pieces are summed beside the amounts.
    QVERIFY2(simplified(pages[1]).contains(QStringLiteral("Celkem 140 21 000 Kč")),
             qPrintable(pages[1]));
}

void TestExport::chosenPageReachesThePdf_data()
{
    QTest::addColumn<int>("paper");
    QTest::addColumn<bool>("landscape");
    // The page size as pdfinfo words it, in points, so a turned page shows its two numbers
    // swapped.
    QTest::addColumn<QString>("size");
    QTest::addColumn<int>("pages");
    // 70 rows: two pages of A4 portrait, more turned, fewer on A3.
    QTest::newRow("A4 portrait") << int(QPageSize::A4) << false << "595 x 842" << 2;
    QTest::newRow("A4 landscape") << int(QPageSize::A4) << true << "842 x 595" << 3;
    QTest::newRow("A3 portrait") << int(QPageSize::A3) << false << "842 x 1191" << 1;
}

// Changes the paper after the preview has opened, then counts the pages of the saved PDF. The
// count differs for each paper, so it would be wrong if the first layout were merely painted onto
// another page.
void TestExport::chosenPageReachesThePdf()
{
    QFETCH(int, paper);
    QFETCH(bool, landscape);
    QFETCH(QString, size);
    QFETCH(int, pages);
    AppFixture app;
    app.prepare({QStringLiteral("Králíci")}, {"2006"});
    for (int i = 0; i < 70; ++i)
        app.insertRecord(QStringLiteral("Králíci"), "1.1.2006", "N", "2", "150",
                         QStringLiteral("K-%1").arg(i), QStringLiteral("mláďata"));
    app.start();
    DataGrid* grid = named<DataGrid>("GridZaz");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_P, Qt::ControlModifier);
    auto* preview = app.form().findChild<ReportPreview*>("ListingPreview");
    QVERIFY(preview);
    // As the preview's buttons and its page set-up do.
    preview->printer()->setPageSize(QPageSize(QPageSize::PageSizeId(paper)));
    preview->printer()->setPageOrientation(landscape ? QPageLayout::Landscape
                                                     : QPageLayout::Portrait);
    QVERIFY(preview->saveAsPdf(app.folder.file("strana")));
    preview->close();
    QProcess info;
    info.start("pdfinfo", {app.folder.file("strana.pdf")});
    QVERIFY(info.waitForFinished(60000));
    const QString told = QString::fromUtf8(info.readAllStandardOutput());
    // The blanks after the colon belong to pdfinfo's own output and have to match exactly.
    QVERIFY2(told.contains(QStringLiteral("Page size:       %1 pts").arg(size)), qPrintable(told));
    const QStringList printed = pdfPages(app.folder.file("strana.pdf"));
    QCOMPARE(printed.size(), pages);
    // Laid out for that page: every page has its footer, the last its sums.
    for (int page = 0; page < pages; ++page) {
        QVERIFY2(simplified(printed[page])
                     .contains(QStringLiteral("Strana %1 z %2").arg(page + 1).arg(pages)),
                 qPrintable(printed[page]));
    }
    QVERIFY(simplified(printed.last()).contains(QStringLiteral("Celkem 140 21 000 Kč")));
}

void TestExport::sumsKeepTwoRowsOnTheirPage_data()
{
    QTest::addColumn<int>("rows");
    // 47 rows fill the first page: their sums would stand alone on the second.
    QTest::newRow("one row short of a full page") << 46;
    QTest::newRow("a full page") << 47;
    QTest::newRow("one row over") << 48;
    QTest::newRow("one row on its own page") << 1 + 47;
    // The second page is expected to take 51 rows against 47 on the first, so these 98 rows fill
    // both and the sums have to move on to a third, taking rows with them.
    QTest::newRow("two full pages") << 47 + 51;
}

// Checks the laid-out pages directly, without a PDF: wherever the sums land, at least two rows
// must stand with them, and moving rows must neither lose nor repeat one.
void TestExport::sumsKeepTwoRowsOnTheirPage()
{
    QFETCH(int, rows);
    QList<QStringList> lines;
    for (int i = 0; i < rows; ++i)
        lines.append({QStringLiteral("Řádek %1").arg(i), "1", "10"});
    PagedReport::Layout layout(reportWords());
    layout.addTable("Seznam", kColumns, {100, 30, 60}, rowsOf(lines));
    const QList<PagedReport::Page> pages = layout.finish("5.3.2006").pages();
    int printed = 0;
    for (const PagedReport::Page& page : pages) {
        // Each cell is an item of its own, so a row counts three times: 46 rows give 138 items.
        // The division by the number of columns below turns items back into rows.
        const auto details = std::count_if(page.begin(), page.end(), [](const auto& item) {
            return item.style == PagedReport::Style::Detail;
        });
        const bool sums = std::any_of(page.begin(), page.end(), [](const auto& item) {
            return item.style == PagedReport::Style::Sum;
        });
        printed += int(details / kColumns.size());
        // Keeping rows with the sums must not empty a page completely.
        QVERIFY(details > 0);
        if (sums)
            QVERIFY2(details / kColumns.size() >= 2, qPrintable(QString::number(details)));
        // Nothing runs into the footer.
        for (const auto& item : page) {
            // The footer itself is left out, as it has to lie below the bound. The tiny addition
            // allows for the rounding of floating-point positions.
            if (item.style != PagedReport::Style::Footer)
                QVERIFY(item.box.bottom() < 277 - 6.61 + 1e-6);
        }
    }
    QCOMPARE(printed, rows);
    // The footer is the last item put on a page. The placeholder occurs twice and one arg() fills
    // both, giving "Strana 2 z 2" for two pages.
    QVERIFY(pages.last().last().text == QStringLiteral("Strana %1 z %1").arg(pages.size()));
}

void TestExport::longTextsWrapInsteadOfBeingCut()
{
    AppFixture app;
    const QString note = QStringLiteral("+10 kusů zdarma od p. Ondřeje Nováka z Horní Lhoty, "
                                        "převzato osobně, doklad v šanonu číslo dvanáct");
    // A word with sixty letters added is wider than its column and has no place to break, so it is
    // the one case where a word may be split.
    const QString word = QStringLiteral("Nejnepřezkoumatelnějšího%1").arg(QString(60, 'x'));
    PagedReport::Layout layout(reportWords());
    layout.addTable("Seznam", kColumns, {100, 30, 60},
                    rowsOf({{note, "1", "10"}, {word, "2", "20"}, {"krátký", "3", "30"}}));
    const PagedReport::Document pages = layout.finish("5.3.2006");
    QVERIFY(PagedReport::writePdf(pages, app.folder.file("dlouhe.pdf"), "Seznam"));
    keepForReview(app.folder.file("dlouhe.pdf"));
    // Every word of the note is on paper; the long word only is broken.
    QProcess reader;
    reader.start("pdftotext", {app.folder.file("dlouhe.pdf"), "-"});
    QVERIFY(reader.waitForFinished(60000));
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    // The words are looked for one by one, because wrapping puts line ends between them and the
    // note no longer appears as one phrase.
    for (const QString& part : note.split(' '))
        QVERIFY2(text.contains(part), qPrintable(part));
    // This character is the ellipsis that shortened texts end in.
    QVERIFY(!text.contains(QChar(0x2026)));
    QVERIFY(text.contains(QStringLiteral("Nejnepřezkoumatelnějšího")));
    // The run may be split over lines, so its letters are counted instead of searched for as a
    // whole. No other text in the table has an "x".
    QCOMPARE(text.count('x'), 60);
    // The rows grew: the next row starts below the last line of the one before.
    QList<QRectF> firstColumn;
    for (const auto& item : pages.page(0)) {
        // Only cells that start at the left edge are collected, one for each row, so their boxes
        // can be compared from top to bottom.
        if (item.style == PagedReport::Style::Detail && item.box.left() < 2)
            firstColumn.append(item.box);
    }
    QCOMPARE(firstColumn.size(), 3);
    QVERIFY(firstColumn[0].height() > 4.63 + 2);
    QVERIFY(firstColumn[1].top() >= firstColumn[0].bottom());
    QVERIFY(firstColumn[2].top() >= firstColumn[1].bottom());
}

void TestExport::yearReportOpensUnderItsProgress_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("shown") << false;
    QTest::newRow("Zrušit") << true;
}

void TestExport::yearReportOpensUnderItsProgress()
{
    QFETCH(bool, cancelled);
    AppFixture app;
    startWithGoats(app, 3000);
    QTimer canceller;
    QObject::connect(&canceller, &QTimer::timeout, [&] {
        // The progress dialog is not necessarily a child of the main window here, as the report is
        // started from the statistics. All top-level windows are searched for it.
        for (auto* progress : QApplication::topLevelWidgets()) {
            if (auto* dialog = progress->findChild<QProgressDialog*>())
                dialog->findChild<QPushButton*>()->click();
        }
    });
    // Keeps its -1 when no preview opens, which is exactly what the cancelled case expects.
    int previewPages = -1;
    whenModal<StatisticsWindow>([&](StatisticsWindow& window) {
        // The wait for the preview is tied to this object, which ends with the callback. After a
        // cancel no preview comes, and the wait must not outlive the variables it refers to.
        QObject context;
        whenModal<ReportPreview>(
            [&](ReportPreview& preview) {
                previewPages = preview.document().pageCount();
                preview.close();
            },
            &context);
        if (cancelled)
            canceller.start(0);
        // Both the wait for the preview and the timer must be set up by now, since the report is
        // laid out, cancelled or shown while this key is being handled.
        QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
        canceller.stop();
        window.closeDialog();
    });
    app.guarded([&] { app.form().showYearStatistics(); });
    QCOMPARE(app.dialogs.take(Kind::Error), QStringList());
    // The year's document as laid out for the preview's page.
    const int expected =
        int(YearReport::layOut(app.database, {"Koza"}, {"KOZA"}, "2006",
                               computeYearFigures(app.database, {"Koza"}, "2006"), "5.3.2006",
                               PagedReport::frameOf(PagedReport::defaultPageLayout()))
                .pageCount());
    // Makes sure that the document is long enough for the progress to matter; a short one could be
    // finished before anyone could cancel it.
    QVERIFY(expected > 60);
    QCOMPARE(previewPages, cancelled ? -1 : expected);
}

void TestExport::yearReportHasContentsAndSections()
{
    AppFixture app;
    app.prepare({QStringLiteral("Králíci"), "Koza"}, {"2006"});
    // Sixty purchases take two pages, so the page numbers in the contents are shifted and cannot
    // be right by merely counting the sections.
    for (int i = 0; i < 60; ++i)
        app.insertRecord(QStringLiteral("Králíci"), "1.1.2006", "N", "1", "100");
    app.insertRecord("Koza", "2.2.2006", "P", "3", "500", "Z-1");
    app.insertMaterial(QStringLiteral("seno a sláma"), "250", "2006");
    const QStringList kinds{QStringLiteral("Králíci"), "Koza"};
    const QStringList captions{QStringLiteral("KRÁLÍCI"), "KOZA"};
    const YearFigures figures = computeYearFigures(app.database, kinds, "2006");
    const auto report =
        YearReport::layOut(app.database, kinds, captions, "2006", figures, "5.3.2006");
    QVERIFY(PagedReport::writePdf(report, app.folder.file("rok.pdf"), YearReport::title("2006")));
    // When the variable names a folder, a copy of the report is left there to be looked at. The
    // old copy is removed first because QFile::copy does not overwrite.
    if (const QString target = qEnvironmentVariable("STADOVAR_RENDER_DIR"); !target.isEmpty()) {
        QFile::remove(target + "/year-report.pdf");
        QFile::copy(app.folder.file("rok.pdf"), target + "/year-report.pdf");
    }
    const QStringList pages = pdfPages(app.folder.file("rok.pdf"));
    // Contents, statistics, purchases of KRÁLÍCI (two pages), the three other listings, material.
    QCOMPARE(pages.size(), 8);
    // The contents count pages from 1 and the list from 0: the statistics on page 2 are pages[1],
    // and the second page of the KRÁLÍCI purchases, page 4, is pages[3].
    const QString contents = simplified(pages[0]);
    QVERIFY2(contents.contains(QStringLiteral("Statistika za rok 2006 2")), qPrintable(contents));
    QVERIFY(contents.contains(QStringLiteral("KRÁLÍCI - Nákup 2006 3")));
    QVERIFY(contents.contains(QStringLiteral("KRÁLÍCI - Prodej 2006 5")));
    QVERIFY(contents.contains(QStringLiteral("KOZA - Prodej 2006 7")));
    QVERIFY(contents.contains(QStringLiteral("Materiál 2006 8")));
    // Expenses are 60 times 100 plus 250 for material, 6,250; the sale of 3 at 500 brings 1,500;
    // the difference is -4,750.
    QVERIFY2(simplified(pages[1]).contains(QStringLiteral("Celkem 6 250 Kč 1 500 Kč -4 750 Kč")),
             qPrintable(pages[1]));
    // The sums stand on the last page of the listing and cover both pages, all 60 pieces.
    QVERIFY2(simplified(pages[3]).contains(QStringLiteral("Celkem 60 6 000 Kč")),
             qPrintable(pages[3]));
    QVERIFY(simplified(pages[6]).contains(QStringLiteral("2.2.2006 3 500 Kč 1 500 Kč Z-1")));
    QVERIFY(simplified(pages[7]).contains(QStringLiteral("seno a sláma 250 Kč")));
    QVERIFY(simplified(pages[7]).contains(QStringLiteral("Strana 8 z 8")));
}

// Supplies main() with an application object and runs the slots of the class. The class is defined
// in a source file and not in a header, so the code that moc generates for it has to be included
// here, after the class.
QTEST_MAIN(TestExport)
#include "tst_export.moc"
