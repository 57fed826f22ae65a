/*
 * Turns one year of the ledger into a list of sections and sends it either to a paged document or
 * to a workbook, so both show the same tables in the same order. A section carries a function for
 * its rows, not the rows: building the list runs none of its queries, and a statement is executed
 * when its function is called. The document lays out its contents twice, since the page numbers in
 * them depend on how many pages they take themselves. The database must stay alive until the rows
 * have been read.
 */
#include "stats/YearReport.h"

#include "io/XlsxWriter.h"
#include "ledger/MaterialQueries.h"
#include "ledger/RecordQueries.h"
#include "preview/ReportWords.h"
#include "sqlite/Database.h"
#include "stats/StatisticsTable.h"
#include "widgets/RecordColumns.h"
#include "widgets/SideName.h"

#include <QCoreApplication>

namespace YearReport {

namespace {

// Gives the free functions here a tr() whose translation context is "YearReport".
struct Words {
    Q_DECLARE_TR_FUNCTIONS(YearReport)
};

using Kind = TableFile::Column::Kind;
using PagedReport::Layout;

// Rows read in parts of this many: the statement is read once, never whole.
constexpr int kRowsAPart = 512;

// A section of the year: what it shows, and its rows, read from the database when they are laid
// out or written.
struct Section {
    QString title;
    QList<TableFile::Column> columns;
    QList<int> widths;
    TableFile::Rows rows;
    // Added unless a section says otherwise; only the statistics ask for None.
    Layout::Sums sums = Layout::Sums::Added;
    // Its sheet in the year's workbook.
    QString sheetName = {};
};

// Wraps a statement as rows to be fetched later. The statement and its parameters are copied into
// the function, but the database is only referred to and must outlive it. Calling the function
// again runs the statement again.
TableFile::Rows queried(Database& database, const QString& sql, const SqlParams& params)
{
    return [&database, sql, params](const TableFile::RowSink& sink) {
        TableFile::Row row;
        database.queryInParts(sql, params, kRowsAPart, [&](const TextTable& part) {
            for (int index = 0; index < part.rowCount(); ++index) {
                // One row object serves every record: it is emptied and refilled, so its cells
                // hold good only during the sink's call.
                row.clear();
                for (int column = 0; column < part.columnCount(); ++column)
                    row.append(part.utf8(index, column));
                sink(row);
            }
            return true;
        });
    };
}

// The year's sections: the statistics, each kind's purchases and sales, the material.
QList<Section> sectionsOf(Database& database, const QStringList& kindTables,
                          const QStringList& kindCaptions, const QString& year,
                          const YearFigures& figures)
{
    QList<Section> sections;
    sections.append({Words::tr("Statistika za rok %1").arg(year), StatisticsTable::columns(),
                     StatisticsTable::printedWidths(), StatisticsTable::rows(kindCaptions, figures),
                     Layout::Sums::None, Words::tr("Statistika %1").arg(year)});

    QList<TableFile::Column> recordColumns;
    QList<int> recordWidths;
    for (const RecordColumns::Column& column : RecordColumns::listed()) {
        recordColumns.append({column.title, column.kind});
        recordWidths.append(column.width);
    }
    // Two sections for each kind, purchases before sales: three kinds give 6, and with the
    // statistics and the material 8 in all. The title takes the kind's caption, the sheet name its
    // table name. A caption list that is too short gives an empty caption, not a failure.
    for (int i = 0; i < kindTables.size(); ++i) {
        for (const QString& side : {RecordScope::Purchases, RecordScope::Sales}) {
            const QString shownSide = sideName(side);
            sections.append(
                {QStringLiteral("%1 - %2 %3").arg(kindCaptions.value(i), shownSide, year),
                 recordColumns, recordWidths,
                 queried(database, RecordQueries::list(kindTables[i]).statement(),
                         RecordQueries::listParams({kindTables[i], side, year})),
                 Layout::Sums::Added,
                 QStringLiteral("%1 %2 %3").arg(kindTables[i], shownSide, year)});
        }
    }
    sections.append({Words::tr("Materiál %1").arg(year),
                     {{Words::tr("Druh"), Kind::Text},
                      {Words::tr("Cena"), Kind::Amount},
                      {Words::tr("Poznámka"), Kind::Text}},
                     {120, 60, 200},
                     queried(database, MaterialQueries::list().statement(), {year}),
                     Layout::Sums::Added,
                     Words::tr("Materiál %1").arg(year)});
    return sections;
}

// The table of contents: each section with the page it starts on.
void addContents(Layout& layout, const QString& year, const QList<Section>& sections,
                 const QList<int>& firstPages)
{
    layout.addTable(
        title(year) + Words::tr(" - obsah"),
        {{Words::tr("Oddíl"), Kind::Text}, {Words::tr("Strana"), Kind::Count}}, {160, 30},
        [&](const TableFile::RowSink& sink) {
            // Pages are matched to sections by index; a missing one would read 0.
            for (int i = 0; i < sections.size(); ++i)
                TableFile::sendTexts(sink,
                                     {sections[i].title, QString::number(firstPages.value(i))});
        },
        Layout::Sums::None);
}

} // namespace

QString title(const QString& year)
{
    return Words::tr("Roční přehled %1").arg(year);
}

PagedReport::Document layOut(Database& database, const QStringList& kindTables,
                             const QStringList& kindCaptions, const QString& year,
                             const YearFigures& figures, const QString& date,
                             const PagedReport::PageFrame& frame,
                             const PagedReport::RowStep& rowStep)
{
    const QList<Section> sections = sectionsOf(database, kindTables, kindCaptions, year, figures);
    // The sections are laid out once, as their rows are read; the contents before them take as
    // many pages whatever their page numbers, which tells where each section starts.
    Layout body(reportWords(), Layout::Form::Listing, frame);
    // Only the body reports its rows; the contents, laid out twice, call no step.
    body.setRowStep(rowStep);
    QList<int> starts;
    for (const Section& section : sections) {
        // Taken before the section is added, this is the number of pages in front of it: 0 for the
        // first section, 3 for one that follows three pages.
        starts.append(body.pageCount());
        body.addTable(section.title, section.columns, section.widths, section.rows, section.sums);
    }
    // A trial layout with provisional page numbers, made only for its page count and then dropped.
    // It needs the same form and frame as the real contents, or the two could differ in length.
    const int contentsPages = [&] {
        Layout counting(reportWords(), Layout::Form::Listing, frame);
        addContents(counting, year, sections, starts);
        return counting.pageCount();
    }();
    // From the pages in front of a section to its printed page number: with one page of contents,
    // a section behind three body pages starts on 3 + 1 + 1 = 5.
    for (int& start : starts)
        start += contentsPages + 1;
    Layout document(reportWords(), Layout::Form::Listing, frame);
    addContents(document, year, sections, starts);
    // The contents must already be in place, as the body's pages go behind them. The body is moved
    // from here and must not be used afterwards.
    document.append(std::move(body));
    return document.finish(date);
}

void writeWorkbook(const QString& path, Database& database, const QStringList& kindTables,
                   const QStringList& kindCaptions, const QString& year, const YearFigures& figures,
                   const PagedReport::RowStep& rowStep)
{
    const QList<Section> sections = sectionsOf(database, kindTables, kindCaptions, year, figures);
    QList<XlsxWriter::Sheet> sheets;
    for (const Section& section : sections) {
        // The step travels inside the rows, and the sums setting of the paged layout is translated
        // into the workbook's.
        sheets.append({section.columns,
                       TableFile::withStep(section.rows, rowStep),
                       section.sums == Layout::Sums::Added ? TableFile::SumRow::Added
                                                           : TableFile::SumRow::None,
                       {section.sheetName, section.title}});
    }
    XlsxWriter::writeSheets(path, sheets);
}

} // namespace YearReport
