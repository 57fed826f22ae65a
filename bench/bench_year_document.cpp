// The year in one document, for a year of 100,000 purchases of one kind (STADOVAR_BENCH_RECORDS
// sets another number): how soon its preview shows the first page, the whole PDF beside a bare
// QPdfWriter program that reads the same rows with SQLite and draws the same lines, and the
// memory the preview takes at its peak and leaves behind when it closes.
#include "BareYearFile.h"
#include "BenchSqlite.h"

#include "ledger/Schema.h"
#include "ledger/StatisticsFigures.h"
#include "preview/PageView.h"
#include "preview/ReportPreview.h"
#include "report/PagedReport.h"
#include "stats/YearReport.h"
#include "widgets/MessageBoxDialogs.h"

#include <QApplication>
#include <QFile>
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
    int pages = 0;
    for (auto _ : state)
        pages = BareYearFile::writePdf(db, kKind, target);
    state.counters["pages"] = pages;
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
