// The waits of the address book, with 10,000 generated contacts: a keystroke of a search typed
// with Czech letters and one in ASCII, reading the lines of the printed contact list, and writing
// that list as a PDF. Each is measured beside its reference in bare SQLite or a bare QPdfWriter.
#include "BenchSqlite.h"

#include "contacts/ContactsReport.h"
#include "ledger/ContactQueries.h"
#include "ledger/QueryObject.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>

namespace {

constexpr int kContacts = 10000;
constexpr int kFirstScreenRows = 20;

BenchDatabase* book = nullptr;

// Surnames as a Czech address book has them, repeated: many begin with a letter with a
// diacritic, and some sort apart from their bytes (ch, č, ř, š, ž).
const QList<QByteArray> kSurnames{
    "Novák",   "Svoboda", "Novotný",  "Dvořák",   "Černý",    "Procházka", "Kučera",  "Veselý",
    "Horák",   "Němec",   "Pokorný",  "Marek",    "Pospíšil", "Hájek",     "Jelínek", "Král",
    "Růžička", "Beneš",   "Fiala",    "Sedláček", "Doležal",  "Zeman",     "Kolář",   "Navrátil",
    "Čermák",  "Urban",   "Vaněk",    "Blažek",   "Kříž",     "Kovář",     "Šimek",   "Žák",
    "Chalupa", "Cibulka", "Štěpánek", "Řezníček"};

void generate()
{
    static BenchDatabase generated;
    book = &generated;
    // The first use of the database makes the delivered tables.
    generated.database().integers(QStringLiteral("SELECT count(*) FROM Adresar"));
    sqlite3* db = BenchSqlite::open(generated.path());
    BenchSqlite::insertMany(db, ContactQueries::insert, kContacts, [](sqlite3_stmt* row, int i) {
        BenchSqlite::bindText(row, 1, kSurnames[i % kSurnames.size()]);
        BenchSqlite::bindText(row, 2, i % 2 ? "Jan" : "Marie");
        BenchSqlite::bindText(row, 3, "Brno, Husova " + QByteArray::number(i));
        BenchSqlite::bindText(row, 4, "543 210 " + QByteArray::number(i % 1000));
        BenchSqlite::bindText(row, 5, "603 111 " + QByteArray::number(i % 1000));
        BenchSqlite::bindText(row, 6, "kontakt" + QByteArray::number(i) + "@example.cz");
    });
    sqlite3_close(db);
}

// One keystroke of a search by surname: the listing opens up to its first screen, which is what
// the user waits for; its count follows on another thread and is waited for untimed, so that it
// does not run into the next keystroke.
void keystroke(benchmark::State& state, const QString& pattern)
{
    QueryObject query(book->database());
    const Listing search = ContactQueries::search(QStringLiteral("Prijmeni"));
    for (auto _ : state) {
        query.openQuery(search, {pattern});
        for (int row = 0; row < std::min(kFirstScreenRows, query.rowCount()); ++row) {
            for (int column = 0; column < query.columnCount(); ++column)
                benchmark::DoNotOptimize(query.text(row, column));
        }
        state.PauseTiming();
        benchmark::DoNotOptimize(query.recordCount());
        state.ResumeTiming();
    }
    state.counters["rows"] = query.recordCount();
}

// The reference: the same search with SQLite's built-in LIKE and the surnames in the order of
// their bytes, which is all SQLite knows of Czech. The pattern is typed as the surnames are
// written, so that the built-in LIKE, which folds a to z only, finds the same rows.
void builtinLike(benchmark::State& state, const QByteArray& pattern)
{
    sqlite3* db = BenchSqlite::openWithBuiltinFunctions(book->path());
    const Listing search(
        ContactQueries::table, QStringLiteral("Prijmeni, Jmeno, Adresa, Email, Mobil, Telefon, ID"),
        ContactQueries::Id, QStringLiteral("Prijmeni LIKE ?1"), QStringLiteral("Prijmeni"));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            BenchSqlite::readFirstScreen(db, search, kFirstScreenRows, {pattern}));
    sqlite3_close(db);
}

QList<ContactsReport::Line> printedLines(QueryObject& query)
{
    QList<ContactsReport::Line> lines;
    query.forEachRow([&lines](const TextRow& row) { lines.append(ContactsReport::lineOf(row)); });
    return lines;
}

// The printout's lines read from the listing the grid shows (opened before, not timed).
void PrintoutLines_QueryObject(benchmark::State& state)
{
    QueryObject query(book->database());
    for (auto _ : state) {
        state.PauseTiming();
        query.openQuery(ContactQueries::listAll());
        state.ResumeTiming();
        benchmark::DoNotOptimize(printedLines(query));
    }
}

// The reference: the listing's statement run once with bare SQLite, in Czech order, each row
// made the same line.
void PrintoutLines_BareSqlite(benchmark::State& state)
{
    sqlite3* db = BenchSqlite::open(book->path());
    const QByteArray statement = ContactQueries::listAll().statement().toUtf8();
    const auto text = [](sqlite3_stmt* row, int column) {
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, column)),
                                 sqlite3_column_bytes(row, column));
    };
    for (auto _ : state) {
        QList<ContactsReport::Line> lines;
        sqlite3_stmt* row = nullptr;
        sqlite3_prepare_v2(db, statement.constData(), int(statement.size()), &row, nullptr);
        while (sqlite3_step(row) == SQLITE_ROW) {
            lines.append({text(row, ContactQueries::Prijmeni), text(row, ContactQueries::Jmeno),
                          text(row, ContactQueries::Adresa), text(row, ContactQueries::Telefon),
                          text(row, ContactQueries::Mobil), text(row, ContactQueries::Email)});
        }
        sqlite3_finalize(row);
        benchmark::DoNotOptimize(lines);
    }
    sqlite3_close(db);
}

const PagedReport::Document& printedPages()
{
    static const PagedReport::Document pages = [] {
        QueryObject query(book->database());
        query.openQuery(ContactQueries::listAll());
        return ContactsReport::layOut(printedLines(query), QStringLiteral("5.3.2006"));
    }();
    return pages;
}

void reportFile(benchmark::State& state, const QString& fileName)
{
    state.counters["pages"] = double(printedPages().pageCount());
    state.counters["file_KiB"] = double(QFileInfo(fileName).size()) / 1024.0;
}

// The contact list written as a PDF by the program, from pages laid out before.
void PrintoutPdf_Program(benchmark::State& state)
{
    const QString fileName = book->folder() + QStringLiteral("program.pdf");
    for (auto _ : state)
        ContactsReport::writePdf(printedPages(), fileName);
    reportFile(state, fileName);
}

// The reference: the same texts in the same boxes and fonts, each drawn once on a bare QPdfWriter.
void PrintoutPdf_BareQPdfWriter(benchmark::State& state)
{
    const QString fileName = book->folder() + QStringLiteral("bare.pdf");
    const QList<PagedReport::Page> pages = printedPages().pages();
    for (auto _ : state) {
        QPdfWriter writer(fileName);
        PagedReport::setUpPage(writer);
        QPainter painter(&writer);
        const qreal dotsPerMm = writer.logicalDpiX() / 25.4;
        for (qsizetype page = 0; page < pages.size(); ++page) {
            if (page > 0)
                writer.newPage();
            std::optional<PagedReport::Style> style;
            for (const PagedReport::Item& item : pages[page]) {
                if (style != item.style) {
                    style = item.style;
                    painter.setFont(PagedReport::fontOf(item.style));
                }
                const QRectF box(item.box.topLeft() * dotsPerMm, item.box.size() * dotsPerMm);
                painter.drawText(box, int(item.alignment), item.text);
            }
        }
    }
    reportFile(state, fileName);
}

} // namespace

STADOVAR_BENCHMARK_CAPTURE(keystroke, Czech_QueryObject, QStringLiteral("Čer%"));
STADOVAR_BENCHMARK_CAPTURE(builtinLike, Czech_BuiltinLike, QByteArray("Čer%"));
STADOVAR_BENCHMARK_CAPTURE(keystroke, Ascii_QueryObject, QStringLiteral("Nov%"));
STADOVAR_BENCHMARK_CAPTURE(builtinLike, Ascii_BuiltinLike, QByteArray("Nov%"));
STADOVAR_BENCHMARK(PrintoutLines_QueryObject);
STADOVAR_BENCHMARK(PrintoutLines_BareSqlite);
STADOVAR_BENCHMARK(PrintoutPdf_Program)->Iterations(3);
STADOVAR_BENCHMARK(PrintoutPdf_BareQPdfWriter)->Iterations(3);

int main(int argc, char** argv)
{
    // The PDF is painted with the fonts of a GUI application.
    return runBenchmarks<QApplication>(argc, argv, generate);
}
