#include "stats/YearReport.h"

#include "data/Database.h"
#include "data/MaterialQueries.h"
#include "data/RecordQueries.h"
#include "data/StatisticsTable.h"
#include "io/XlsxWriter.h"

namespace YearReport {

namespace {

using Kind = TableFile::Column::Kind;

// A section read whole before the layout: its rows are laid out twice, once to count the pages.
struct Section {
    QString title;
    QList<TableFile::Column> columns;
    QList<int> widths;
    QList<QStringList> rows;
    PagedReport::Layout::Sums sums = PagedReport::Layout::Sums::Added;
    // Its sheet in the year's workbook.
    QString sheetName = {};
};

QList<QStringList> rowsOf(const TextTable& table, int columns)
{
    QList<QStringList> rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList texts;
        for (int column = 0; column < columns; ++column)
            texts.append(table.cell(row, column));
        rows.append(texts);
    }
    return rows;
}

TableFile::Rows rowsFrom(const QList<QStringList>& rows)
{
    return [&rows](const TableFile::RowSink& sink) {
        for (const QStringList& row : rows)
            TableFile::sendTexts(sink, row);
    };
}

// Lays out the contents and the sections; answers the first page of each section.
QList<int> layOutAll(PagedReport::Layout& layout, const QString& year,
                     const QList<Section>& sections, const QList<int>& firstPages)
{
    QList<QStringList> contents;
    for (int i = 0; i < sections.size(); ++i)
        contents.append({sections[i].title, QString::number(firstPages.value(i))});
    layout.addTable(
        title(year) + QStringLiteral(" - obsah"),
        {{QStringLiteral("Oddíl"), Kind::Text}, {QStringLiteral("Strana"), Kind::Count}}, {160, 30},
        rowsFrom(contents), PagedReport::Layout::Sums::None);
    QList<int> starts;
    for (const Section& section : sections) {
        starts.append(layout.pageCount() + 1);
        layout.addTable(section.title, section.columns, section.widths, rowsFrom(section.rows),
                        section.sums);
    }
    return starts;
}

// The year's sections, read whole: the statistics, each kind's purchases and sales, the material.
QList<Section> sectionsOf(Database& database, const QStringList& kindTables,
                          const QStringList& kindCaptions, const QString& year,
                          const YearFigures& figures)
{
    QList<Section> sections;
    Section statistics{QStringLiteral("Statistika za rok %1").arg(year),
                       StatisticsTable::columns(),
                       StatisticsTable::printedWidths(),
                       {},
                       PagedReport::Layout::Sums::None,
                       QStringLiteral("Statistika %1").arg(year)};
    StatisticsTable::rows(kindCaptions, figures)([&](const TableFile::Row& row) {
        QStringList texts;
        for (const QByteArrayView text : row)
            texts.append(QString::fromUtf8(text));
        statistics.rows.append(texts);
    });
    sections.append(statistics);

    QList<TableFile::Column> recordColumns;
    QList<int> recordWidths;
    for (const RecordQueries::ListedColumn& column : RecordQueries::listedColumns()) {
        recordColumns.append({column.title, column.kind});
        recordWidths.append(column.width);
    }
    for (int i = 0; i < kindTables.size(); ++i) {
        for (const QString& side : {RecordScope::Purchases, RecordScope::Sales}) {
            const TextTable rows =
                database.query(RecordQueries::list(kindTables[i]).statement(),
                               RecordQueries::listParams({kindTables[i], side, year}));
            const QString sideName = RecordScope::sideName(side);
            sections.append(
                {QStringLiteral("%1 - %2 %3").arg(kindCaptions.value(i), sideName, year),
                 recordColumns, recordWidths, rowsOf(rows, int(recordColumns.size())),
                 PagedReport::Layout::Sums::Added,
                 QStringLiteral("%1 %2 %3").arg(kindTables[i], sideName, year)});
        }
    }
    const TextTable material = database.query(MaterialQueries::list().statement(), {year});
    sections.append({QStringLiteral("Materiál %1").arg(year),
                     {{QStringLiteral("Druh"), Kind::Text},
                      {QStringLiteral("Cena"), Kind::Amount},
                      {QStringLiteral("Poznámka"), Kind::Text}},
                     {120, 60, 200},
                     rowsOf(material, 3),
                     PagedReport::Layout::Sums::Added,
                     QStringLiteral("Materiál %1").arg(year)});

    return sections;
}

} // namespace

QString title(const QString& year)
{
    return QStringLiteral("Roční přehled %1").arg(year);
}

QList<PagedReport::Page> layOut(Database& database, const QStringList& kindTables,
                                const QStringList& kindCaptions, const QString& year,
                                const YearFigures& figures, const QString& date,
                                const PagedReport::PageFrame& frame,
                                const std::function<void()>& rowStep)
{
    const QList<Section> sections = sectionsOf(database, kindTables, kindCaptions, year, figures);
    // The contents take as many pages with any page numbers: a first layout counts them.
    // The counting layout's pages go before the real one is made.
    const QList<int> firstPages = [&] {
        PagedReport::Layout counting(PagedReport::Layout::Form::Listing, frame);
        counting.setRowStep(rowStep);
        return layOutAll(counting, year, sections, {});
    }();
    PagedReport::Layout layout(PagedReport::Layout::Form::Listing, frame);
    layout.setRowStep(rowStep);
    layOutAll(layout, year, sections, firstPages);
    return layout.finish(date);
}

void writeWorkbook(const QString& path, Database& database, const QStringList& kindTables,
                   const QStringList& kindCaptions, const QString& year, const YearFigures& figures)
{
    const QList<Section> sections = sectionsOf(database, kindTables, kindCaptions, year, figures);
    QList<XlsxWriter::Sheet> sheets;
    for (const Section& section : sections) {
        sheets.append({section.columns,
                       rowsFrom(section.rows),
                       section.sums == PagedReport::Layout::Sums::Added ? TableFile::SumRow::Added
                                                                        : TableFile::SumRow::None,
                       {section.sheetName, section.title}});
    }
    XlsxWriter::writeSheets(path, sheets);
}

} // namespace YearReport
