// The year in one document, for a year of 100,000 purchases of one kind (STADOVAR_BENCH_RECORDS
// sets another number): how soon its preview shows the first page, the whole PDF beside a bare
// QPdfWriter program that reads the same rows with SQLite and draws the same lines, and the
// memory the preview takes at its peak and leaves behind when it closes.
#include "BenchSqlite.h"

#include "ledger/RecordQueries.h"
#include "ledger/Schema.h"
#include "ledger/StatisticsFigures.h"
#include "preview/PageView.h"
#include "preview/ReportPreview.h"
#include "report/PagedReport.h"
#include "stats/YearReport.h"
#include "widgets/MessageBoxDialogs.h"

#include <QApplication>
#include <QFile>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

namespace {

const QString kKind = QStringLiteral("Holub");
const QString kYear = QStringLiteral("2006");
const QString kDate = QStringLiteral("5.3.2006");

BenchDatabase* ledger = nullptr;

int recordCount()
{
    bool given = false;
    const int count = qEnvironmentVariableIntValue("STADOVAR_BENCH_RECORDS", &given);
    return given ? count : 100000;
}

void generate()
{
    static BenchDatabase generated;
    ledger = &generated;
    BenchSqlite::insertYearOfPurchases(generated, kKind, recordCount());
}

// As the statistics window lays it out, with the figures it shows.
PagedReport::Document layOutYear()
{
    const QStringList kinds{kKind};
    static const YearFigures figures = computeYearFigures(ledger->database(), kinds, kYear);
    return YearReport::layOut(ledger->database(), kinds, {QStringLiteral("HOLUB")}, kYear, figures,
                              kDate);
}

// The process's resident memory of its own (the heap and other anonymous pages) and of files (the
// code of its libraries and the fonts, read in as first used), in MiB.
struct Resident {
    double own = 0;
    double files = 0;
};

Resident resident()
{
    QFile status(QStringLiteral("/proc/self/status"));
    Resident resident;
    if (!status.open(QIODevice::ReadOnly))
        return resident;
    for (const QByteArray& line : status.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.value(0) == "RssAnon:")
            resident.own = fields.value(1).toDouble() / 1024;
        else if (fields.value(0) == "RssFile:")
            resident.files = fields.value(1).toDouble() / 1024;
    }
    return resident;
}

double peakResidentMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

// Opens the preview as the statistics window does and waits for its first page on the screen.
ReportPreview* openPreview()
{
    const PagedReport::Report report = [](const PagedReport::PageFrame&,
                                          const PagedReport::RowStep&) { return layOutYear(); };
    static MessageBoxDialogs dialogs;
    auto* preview = new ReportPreview(report, layOutYear(), YearReport::title(kYear), "rok.pdf",
                                      dialogs, nullptr);
    preview->resize(900, 1000);
    preview->show();
    // Painting the window paints the pages in sight.
    benchmark::DoNotOptimize(preview->grab());
    return preview;
}

// First: the peak of the process is the preview's. The preview is opened, paged through to its
// end and closed; the memory the process holds then is set beside what it held before. The
// memory of its own counts; the code and fonts read in at the first printout stay mapped as in any
// program, and are told apart.
void YearDocument_PreviewMemory(benchmark::State& state)
{
    Resident before;
    Resident after;
    int pages = 0;
    for (auto _ : state) {
        before = resident();
        ReportPreview* preview = openPreview();
        pages = preview->document().pageCount();
        // The last pages are made and painted too.
        preview->findChild<PageView*>()->showPage(pages - 1);
        benchmark::DoNotOptimize(preview->grab());
        preview->close();
        delete preview;
        QCoreApplication::processEvents();
        after = resident();
    }
    // What the process keeps of its own is heap that the C library holds on to, free or in use.
    const struct mallinfo2 heap = mallinfo2();
    state.counters["heap_in_use_MiB"] = double(heap.uordblks) / (1 << 20);
    state.counters["heap_free_MiB"] = double(heap.fordblks) / (1 << 20);
    state.counters["pages"] = pages;
    state.counters["peak_resident_MiB"] = peakResidentMiB();
    state.counters["own_before_MiB"] = before.own;
    state.counters["own_after_MiB"] = after.own;
    state.counters["own_kept_MiB"] = after.own - before.own;
    state.counters["files_read_in_MiB"] = after.files - before.files;
}

void YearDocument_FirstPageShown(benchmark::State& state)
{
    for (auto _ : state) {
        ReportPreview* preview = openPreview();
        state.PauseTiming();
        delete preview;
        state.ResumeTiming();
    }
}

void YearDocument_Pdf_Program(benchmark::State& state)
{
    const QString target = ledger->folder() + QStringLiteral("program.pdf");
    int pages = 0;
    for (auto _ : state) {
        const PagedReport::Document document = layOutYear();
        PagedReport::writePdf(document, target, YearReport::title(kYear));
        pages = document.pageCount();
    }
    state.counters["pages"] = pages;
}

// The reference: the rows read with SQLite, and each row drawn as its texts in the columns' boxes,
// a header on every page, a footer under it; the same lines, without laying them out first.
void YearDocument_Pdf_BareQPdfWriter(benchmark::State& state)
{
    const QString target = ledger->folder() + QStringLiteral("bare.pdf");
    sqlite3* db = BenchSqlite::open(ledger->path());
    const QByteArray sql = RecordQueries::list(kKind).statement().toUtf8();
    const QStringList titles{"Datum", "Ks", "Cena/Ks", "Cena celkem", "Identifikace", "Poznámka"};
    const QList<Qt::Alignment> alignments{Qt::AlignLeft,  Qt::AlignRight, Qt::AlignRight,
                                          Qt::AlignRight, Qt::AlignLeft,  Qt::AlignLeft};
    const QList<PagedReport::Column> columns =
        PagedReport::columnsAcross(titles, {80, 50, 60, 90, 100, 100}, alignments);
    const QLocale czech(QLocale::Czech);
    for (auto _ : state) {
        QPdfWriter writer(target);
        PagedReport::setUpPage(writer);
        QPainter painter(&writer);
        const qreal dots = writer.logicalDpiX() / 25.4;
        const QFont detail = PagedReport::fontOf(PagedReport::Style::Detail);
        const QFont header = PagedReport::fontOf(PagedReport::Style::Header);
        const auto box = [&](const PagedReport::Column& column, qreal top) {
            return QRectF(column.detailLeft * dots, top * dots,
                          (column.right - column.detailLeft) * dots, 4.63 * dots);
        };
        qreal top = 1000;
        int page = 0;
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &statement, nullptr);
        sqlite3_bind_text(statement, 1, "N", 1, SQLITE_STATIC);
        sqlite3_bind_text(statement, 2, "2006", 4, SQLITE_STATIC);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            if (top > 277 - 6.61 - 5.29) {
                if (page++ > 0)
                    writer.newPage();
                painter.setFont(detail);
                painter.drawText(QRectF(dots, 272 * dots, 188 * dots, 4.63 * dots),
                                 QStringLiteral("Strana %1").arg(page));
                painter.setFont(header);
                for (const PagedReport::Column& column : columns)
                    painter.drawText(box(column, 1), int(column.alignment), column.title);
                painter.setFont(detail);
                top = 6.28;
            }
            for (int column = 0; column < 6; ++column) {
                QString text = QString::fromUtf8(
                    reinterpret_cast<const char*>(sqlite3_column_text(statement, column)));
                if (column == 2 || column == 3)
                    text = czech.toString(text.toLongLong()) + QStringLiteral(" Kč");
                painter.drawText(box(columns[column], top), int(alignments[column]), text);
            }
            top += 5.29;
        }
        sqlite3_finalize(statement);
        state.counters["pages"] = page;
    }
    sqlite3_close(db);
}

} // namespace

STADOVAR_BENCHMARK(YearDocument_PreviewMemory)->Iterations(1);
STADOVAR_BENCHMARK(YearDocument_FirstPageShown)->Iterations(3);
STADOVAR_BENCHMARK(YearDocument_Pdf_Program)->Iterations(1);
STADOVAR_BENCHMARK(YearDocument_Pdf_BareQPdfWriter)->Iterations(1);

int main(int argc, char** argv)
{
    return runBenchmarks<QApplication>(argc, argv, generate);
}
