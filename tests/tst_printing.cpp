/*
 * Checks printed reports from the stored rows through the laid out pages to the PDF file and the
 * preview window. A report here is a function that lays the rows out for a given page frame:
 * laidOut() runs it once for the default page, and shownPreview() hands both the function and that
 * first document to the preview, which calls the function again when the paper is turned. Pages
 * are counted from 0 in the code and from 1 in what the user sees, so many expected values differ
 * by one. Each test makes its own documents, folders and dialogs.
 */
#include "PdfPages.h"
#include "ProgramFolder.h"
#include "RecordingDialogs.h"
#include "core/AppError.h"
#include "core/Cancelled.h"
#include "ledger/StoredRows.h"
#include "preview/PageView.h"
#include "preview/ReportPreview.h"
#include "preview/ReportWords.h"
#include "report/PagedReport.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPdfWriter>
#include <QSpinBox>
#include <QTest>
#include <memory>
#include <sys/stat.h>

namespace {

using Kind = TableFile::Column::Kind;

// A listing of numbered rows, laid out for any page.
PagedReport::Report listingOf(int rows)
{
    // The number of rows is captured by value, so the function can be kept and called again for
    // another frame long after listingOf() has returned.
    return [rows](const PagedReport::PageFrame& frame, const PagedReport::RowStep& step) {
        PagedReport::Layout layout(reportWords(), PagedReport::Layout::Form::Listing, frame);
        layout.setRowStep(step);
        layout.addTable(
            "Seznam", {{"Označení", Kind::Text}, {"Ks", Kind::Count}, {"Cena", Kind::Amount}},
            {100, 30, 60}, [rows](const TableFile::RowSink& sink) {
                // Counted from 1, so the last row is named after the number of rows: 130 rows end
                // with K-130.
                for (int row = 1; row <= rows; ++row)
                    TableFile::sendTexts(sink, {QStringLiteral("K-%1").arg(row), "1", "10"});
            });
        return layout.finish("5.3.2006");
    };
}

PagedReport::Document laidOut(int rows)
{
    // The empty second argument means that nobody is told of the progress.
    return listingOf(rows)(PagedReport::frameOf(PagedReport::defaultPageLayout()), {});
}

// The preview of a listing of the rows, shown in a small window; none when it did not show.
std::unique_ptr<ReportPreview> shownPreview(int rows, Dialogs& dialogs)
{
    // The preview gets a finished document to show at once, besides the function for laying it out
    // anew.
    auto preview = std::make_unique<ReportPreview>(listingOf(rows), laidOut(rows), "Seznam",
                                                   "seznam.pdf", dialogs, nullptr);
    preview->resize(600, 500);
    preview->show();
    // Callers have to check for nullptr: without an exposed window, painting and keys could not be
    // tested.
    if (!QTest::qWaitForWindowExposed(preview.get()))
        return nullptr;
    return preview;
}

QAction* tool(ReportPreview& preview, const char* qtText)
{
    // The preview's tools carry the texts of Qt's own print preview, so the English text is looked
    // up in that context. With no translation loaded translate() returns it unchanged, and the
    // search works in either language.
    const QString text = QCoreApplication::translate("QPrintPreviewDialog", qtText);
    for (QAction* action : preview.findChildren<QAction*>()) {
        if (action->text() == text)
            return action;
    }
    // Callers use the result without a check, so a text that matches no action would crash the
    // test instead of failing it.
    return nullptr;
}

} // namespace

class TestPrinting : public QObject {
    Q_OBJECT

private slots:
    void storedRowsGiveBackWhatTheyHold_data();
    void storedRowsGiveBackWhatTheyHold();
    void pagesAreMadeAsTheyWereLaidOut();
    void chosenPagesArePainted_data();
    void chosenPagesArePainted();
    void cancelledPdfLeavesTheFileAsItWas();
    void pdfHasTheModeOfAnyFile();
    void turningThePaperLaysThePagesOutAgain();
    void failedLayoutKeepsThePages();
    void previewGoesToThePageAsked();
    void zoomKeepsThePageInSight();
    void kindNameBreaksAfterItsUnderscore();
    void saveAsPdfAsksWhereAndTellsAFailure();
    void longWordIsLaidOutInTimeOfItsLength();
};

void TestPrinting::storedRowsGiveBackWhatTheyHold_data()
{
    QTest::addColumn<bool>("spoolable");
    QTest::newRow("blocks spooled") << true;
    // The temporary folder is missing: the blocks stay in memory.
    QTest::newRow("no spool file") << false;
}

void TestPrinting::storedRowsGiveBackWhatTheyHold()
{
    QFETCH(bool, spoolable);
    const ProgramFolder folder;
    // The folder "missing" is never created, so no temporary file can be made in it. StoredRows
    // must then give the same rows back from memory.
    const QString temporary = folder.file(spoolable ? "tmp" : "missing");
    if (spoolable)
        QVERIFY(QDir().mkpath(temporary));
    const QByteArray oldTemporary = qgetenv("TMPDIR");
    // Set before the rows are stored and put back after the last append, so it holds at whatever
    // moment the spool file is made. The variable belongs to the whole process and later tests
    // need the old value.
    qputenv("TMPDIR", QFile::encodeName(temporary));
    // Rows across many blocks, a text longer than a block, empty rows and texts, Czech letters.
    QList<QStringList> rows{
        {}, {"", ""}, {QStringLiteral("Žluťoučký kůň"), "1"}, {QString(3 << 20, QLatin1Char('x'))}};
    // Four special rows come first, so row n of this loop lies at index n + 4. With the closing
    // row there are 60005 in all.
    for (int row = 0; row < 60000; ++row)
        rows.append({QStringLiteral("K-%1").arg(row), QStringLiteral("mláďata %1").arg(row)});
    rows.append({"poslední"});
    StoredRows stored;
    for (const QStringList& row : rows)
        stored.append(row);
    qputenv("TMPDIR", oldTemporary);
    QCOMPARE(stored.size(), rows.size());
    // An empty row and a row of two empty texts have to come back as different things. The jumps
    // below read K-59999, then the text of 3 << 20 = 3145728 letters, then K-29997, then the empty
    // row.
    for (qsizetype row = 0; row < rows.size(); ++row)
        QCOMPARE(stored.row(row), rows[row]);
    // Read out of order, as the preview's pages are asked for.
    for (const qsizetype row : {qsizetype(60003), qsizetype(3), qsizetype(30001), qsizetype(0)})
        QCOMPARE(stored.row(row), rows[row]);
    // The spool file has no name: nothing is left in the folder, even by a killed program.
    if (spoolable)
        QVERIFY(QDir(temporary).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System |
                                        QDir::NoDotAndDotDot));
}

void TestPrinting::pagesAreMadeAsTheyWereLaidOut()
{
    // A page made when asked for shows the rows the layout gave it, in order, and a page asked
    // for twice is the same page.
    const PagedReport::Document document = laidOut(130);
    QCOMPARE(document.pageCount(), 3);
    QStringList shown;
    for (int page = 0; page < document.pageCount(); ++page) {
        for (const PagedReport::Item& item : document.page(page)) {
            // Other cells can have the Detail style too, so the prefix picks out the first column,
            // one text for each row.
            if (item.style == PagedReport::Style::Detail && item.text.startsWith("K-"))
                shown.append(item.text);
        }
    }
    QCOMPARE(shown.size(), 130);
    QCOMPARE(shown.first(), "K-1");
    QCOMPARE(shown.last(), "K-130");
    QCOMPARE(document.page(1).size(), document.page(1).size());
    // The footer is the last item of its page. Page 1 counted from 0 is the second, hence "Strana
    // 2 z 3".
    QCOMPARE(document.page(1).last().text, "Strana 2 z 3");
}

void TestPrinting::chosenPagesArePainted_data()
{
    QTest::addColumn<int>("first");
    // Both ends are counted from 0 and belong to the range; -1 stands for no last page given. A
    // range of 2 to 9 in a document of three pages is cut to its third.
    QTest::addColumn<int>("last");
    QTest::addColumn<QStringList>("footers");
    QTest::newRow("all") << 0 << -1 << QStringList{"Strana 1 z 3", "Strana 2 z 3", "Strana 3 z 3"};
    QTest::newRow("the middle one") << 1 << 1 << QStringList{"Strana 2 z 3"};
    QTest::newRow("the last two") << 1 << 2 << QStringList{"Strana 2 z 3", "Strana 3 z 3"};
    QTest::newRow("beyond the end") << 2 << 9 << QStringList{"Strana 3 z 3"};
}

void TestPrinting::chosenPagesArePainted()
{
    // As a print dialog's range of pages asks.
    QFETCH(int, first);
    QFETCH(int, last);
    QFETCH(QStringList, footers);
    ProgramFolder folder;
    {
        // The writer finishes the PDF when it is destroyed, so it lives in a block of its own that
        // ends before the file is read.
        QPdfWriter writer(folder.file("vyber.pdf"));
        PagedReport::setUpPage(writer);
        QVERIFY(PagedReport::paint(laidOut(130), writer, {}, first,
                                   last < 0 ? std::nullopt : std::optional<int>(last)));
    }
    const QStringList pages = pdfPages(folder.file("vyber.pdf"));
    QCOMPARE(pages.size(), footers.size());
    // The footer keeps the number of the page in the whole document, not in the selection. Spaces
    // are simplified because text taken out of a PDF may be broken up differently.
    for (int page = 0; page < pages.size(); ++page)
        QVERIFY2(pages[page].simplified().contains(footers[page]), qPrintable(pages[page]));
}

void TestPrinting::cancelledPdfLeavesTheFileAsItWas()
{
    ProgramFolder folder;
    const QString path = folder.file("seznam.pdf");
    {
        // The block closes the file, so its old content is on the disk before writePdf() starts.
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("starý soubor");
    }
    int painted = 0;
    QVERIFY_THROWS_EXCEPTION(Cancelled, PagedReport::writePdf(laidOut(130), path, "Seznam",
                                                              PagedReport::defaultPageLayout(),
                                                              [&painted](int pages) {
                                                                  painted = pages;
                                                                  // Thrown at the first report of progress, with one
                                                                  // page painted and two still to come.
                                                                  throw Cancelled();
                                                              }));
    QCOMPARE(painted, 1);
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("starý soubor"));
    // Nothing half-written is left beside it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"seznam.pdf"});
}

void TestPrinting::pdfHasTheModeOfAnyFile()
{
    ProgramFolder folder;
    // With this mask an ordinary new file gets 0666 without 022, which is 0644; a file made as a
    // private temporary one would have 0600. The mask belongs to the process, so it is put back
    // before any check can leave the test.
    const mode_t before = umask(022);
    const bool written = PagedReport::writePdf(laidOut(3), folder.file("seznam.pdf"), "Seznam");
    umask(before);
    QVERIFY(written);
    // The word struct is needed, as the function stat() hides the type of the same name.
    struct stat status {};
    QCOMPARE(stat(QFile::encodeName(folder.file("seznam.pdf")).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, mode_t(0644));
}

void TestPrinting::turningThePaperLaysThePagesOutAgain()
{
    ProgramFolder folder;
    RecordingDialogs dialogs;
    const auto shown = shownPreview(70, dialogs);
    QVERIFY(shown);
    ReportPreview& preview = *shown;
    // The first label in the preview shows the number of pages.
    auto* count = preview.findChildren<QLabel*>().value(0);
    QVERIFY(count);
    QCOMPARE(count->text().trimmed(), "/ 2");
    // Landscape pages are lower and take fewer rows, so the 70 rows need 3 pages instead of 2. The
    // printer, the document and the label all have to agree on it.
    tool(preview, "Landscape")->trigger();
    QCOMPARE(preview.printer()->pageLayout().orientation(), QPageLayout::Landscape);
    QCOMPARE(preview.document().pageCount(), 3);
    QCOMPARE(count->text().trimmed(), "/ 3");
    // The path is given without a suffix, and the file read next has one: saveAsPdf() adds it. The
    // saved pages are the turned ones.
    QVERIFY(preview.saveAsPdf(folder.file("na_sirku")));
    const QStringList pages = pdfPages(folder.file("na_sirku.pdf"));
    QCOMPARE(pages.size(), 3);
    QVERIFY(pages.last().simplified().contains("Strana 3 z 3"));
    tool(preview, "Portrait")->trigger();
    QCOMPARE(preview.document().pageCount(), 2);
    QCOMPARE(count->text().trimmed(), "/ 2");
}

void TestPrinting::failedLayoutKeepsThePages()
{
    // The ledger could not be read for the turned paper: the error is told, and the pages stay
    // as they were, on the paper they were laid out for.
    RecordingDialogs dialogs;
    // The return type is written out because a body that only throws would otherwise be taken to
    // return nothing, which does not fit a Report.
    const PagedReport::Report failing = [](const PagedReport::PageFrame&,
                                           const PagedReport::RowStep&) -> PagedReport::Document {
        throw AppError("Evidenci nelze přečíst.");
    };
    // The first document is laid out by the working listing, so the preview opens normally and the
    // failing function is first needed when the paper is turned.
    ReportPreview preview(failing, laidOut(70), "Seznam", "seznam.pdf", dialogs, nullptr);
    preview.show();
    QVERIFY(QTest::qWaitForWindowExposed(&preview));
    tool(preview, "Landscape")->trigger();
    QCOMPARE(dialogs.take(RecordingDialogs::Kind::Error), QStringList{"Evidenci nelze přečíst."});
    // The printer and the tool have to return to portrait together with the pages, or the old
    // pages would be printed on turned paper.
    QCOMPARE(preview.printer()->pageLayout().orientation(), QPageLayout::Portrait);
    QVERIFY(tool(preview, "Portrait")->isChecked());
    QCOMPARE(preview.document().pageCount(), 2);
}

void TestPrinting::previewGoesToThePageAsked()
{
    RecordingDialogs dialogs;
    const auto shown = shownPreview(300, dialogs);
    QVERIFY(shown);
    ReportPreview& preview = *shown;
    auto* view = preview.findChild<PageView*>();
    auto* number = preview.findChild<QSpinBox*>();
    QCOMPARE(number->value(), 1);
    QTest::keyClick(view, Qt::Key_End);
    // The view counts pages from 0 and the number box from 1, so the last page is one less here
    // than in the box below.
    QCOMPARE(view->currentPage(), preview.document().pageCount() - 1);
    QCOMPARE(number->value(), preview.document().pageCount());
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(number->value(), 1);
    // Typing a number moves the view, while keys and tools move the view and the box follows. Both
    // directions are checked: 3 in the box is page 2 of the view.
    number->setValue(3);
    QCOMPARE(view->currentPage(), 2);
    tool(preview, "Next page")->trigger();
    QCOMPARE(number->value(), 4);
    tool(preview, "Previous page")->trigger();
    QCOMPARE(view->currentPage(), 2);
}

void TestPrinting::zoomKeepsThePageInSight()
{
    RecordingDialogs dialogs;
    const auto shown = shownPreview(300, dialogs);
    QVERIFY(shown);
    ReportPreview& preview = *shown;
    auto* view = preview.findChild<PageView*>();
    view->showPage(3);
    // As far in as it goes, and out again: the pages in sight are painted at every step.
    for (int step = 0; step < 12; ++step) {
        tool(preview, "Zoom in")->trigger();
        // Taking a picture of the window makes it paint at this very zoom, where repaints left to
        // the event loop might never come between the steps.
        QVERIFY(!preview.grab().isNull());
        QCOMPARE(view->currentPage(), 3);
    }
    // More steps than were taken inwards, so the view ends further out than it began. Several
    // pages may be in sight there, so the current page is checked after fitting again.
    for (int step = 0; step < 20; ++step) {
        tool(preview, "Zoom out")->trigger();
        QVERIFY(!preview.grab().isNull());
    }
    tool(preview, "Fit page")->trigger();
    QCOMPARE(view->currentPage(), 3);
}

// The texts of a document's first page.
QStringList textsOf(const PagedReport::Document& document)
{
    QStringList texts;
    for (const PagedReport::Item& item : document.page(0))
        texts.append(item.text);
    return texts;
}

// A table of one narrow column holding a text.
PagedReport::Document narrowTable(const QString& text)
{
    PagedReport::Layout layout(reportWords(), PagedReport::Layout::Form::Listing,
                               PagedReport::frameOf(PagedReport::defaultPageLayout()));
    // The first column gets 12 of 100 parts of the width, too little for the texts the tests put
    // there, so they have to be broken.
    layout.addTable("Seznam", {{"Druh", Kind::Text}, {"Poznámka", Kind::Text}}, {12, 88},
                    [text](const TableFile::RowSink& sink) {
                        TableFile::sendTexts(sink, {text, ""});
                    });
    return layout.finish("5.3.2006");
}

// "Uložit jako PDF" asks through the program's dialogs where to save, adds the suffix, and tells a
// file that cannot be written.
void TestPrinting::saveAsPdfAsksWhereAndTellsAFailure()
{
    ProgramFolder folder;
    RecordingDialogs dialogs;
    const auto shown = shownPreview(3, dialogs);
    QVERIFY(shown);
    QAction* save = shown->findChild<QAction*>("SaveAsPdf");
    QVERIFY(save);
    dialogs.saveWith(folder.file("seznam"));
    save->trigger();
    QVERIFY(QFileInfo(folder.file("seznam.pdf")).size() > 0);
    QVERIFY2(dialogs.suggestedPath().endsWith("/seznam.pdf"), qPrintable(dialogs.suggestedPath()));
    // A folder that bears the name of the file makes writing fail even for a user with all
    // permissions.
    QVERIFY(QDir().mkdir(folder.file("obsazeno.pdf")));
    dialogs.saveWith(folder.file("obsazeno.pdf"));
    save->trigger();
    // Exactly one error is expected, so the save before it must have told none.
    const QStringList told = dialogs.take(RecordingDialogs::Kind::Error);
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].contains("obsazeno.pdf"), qPrintable(told[0]));
}

// A kind's name joins its words with "_": it breaks there, not inside a word.
void TestPrinting::kindNameBreaksAfterItsUnderscore()
{
    const QStringList texts = textsOf(narrowTable(QStringLiteral("HOLUBI_POŠTOVNÍ")));
    // The break is a line end put into the item's text after the underscore, which stays on the
    // first line.
    QVERIFY2(texts.contains(QStringLiteral("HOLUBI_\nPOŠTOVNÍ")), qPrintable(texts.join(" | ")));
}

// A word of hundreds of kilobytes in a note: ten times the length takes about ten times as long,
// not a hundred times.
void TestPrinting::longWordIsLaidOutInTimeOfItsLength()
{
    const auto timeOf = [](qsizetype length) {
        QElapsedTimer clock;
        clock.start();
        const PagedReport::Document document = narrowTable(QString(length, QLatin1Char('x')));
        // The time is at least 1 ms, or a very quick short run would make the limit below zero.
        // The zero times the page count adds nothing and just puts the document to use.
        return std::max<qint64>(1, clock.elapsed()) + 0 * document.pageCount();
    };
    // A first run whose time is dropped, so that loading fonts and the like is not counted in the
    // short run.
    timeOf(2000);
    const qint64 short_ = timeOf(30000);
    const qint64 long_ = timeOf(300000);
    // Time growing with the length gives about 10 times as much, time growing with its square
    // about 100 times. The limit of 30 tells them apart with room for a busy machine: after 4 ms
    // for the short word, the long one has to stay under 120 ms.
    QVERIFY2(long_ < 30 * short_,
             qPrintable(QStringLiteral("%1 ms against %2 ms").arg(long_).arg(short_)));
}

QTEST_MAIN(TestPrinting)
#include "tst_printing.moc"
