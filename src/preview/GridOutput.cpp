/*
 * Sends a grid's listing out of the program, either into a table file or into a print preview.
 * Both functions take the columns and a row-walking function from the grid and do the slow part
 * inside runInBackground with one step per row read, and both end quietly when it throws
 * Cancelled. The file is written straight from the grid's rows, while the preview works from a
 * copy that a report function keeps, so that it can be laid out again later.
 */
#include "preview/GridOutput.h"

#include "core/Cancelled.h"
#include "core/Clock.h"
#include "core/Dialogs.h"
#include "io/TableFile.h"
#include "io/TableWriter.h"
#include "ledger/StoredRows.h"
#include "preview/ReportPreview.h"
#include "preview/ReportWords.h"
#include "report/PagedReport.h"
#include "widgets/BackgroundWork.h"
#include "widgets/DataGrid.h"
#include "widgets/ObjectNames.h"
#include "widgets/OutputFolder.h"
#include "widgets/SectionContext.h"

#include <QFileInfo>
#include <memory>

void exportGrid(const SectionContext& context, const DataGrid& grid, const QString& suggestedName,
                const TableFile::Sheet& sheet)
{
    // An empty path means that no file was chosen, so nothing is read or written.
    const QString path =
        OutputFolder::askForTableFile(context.dialogs, TableFile::fileNameOf(suggestedName));
    if (path.isEmpty())
        return;
    try {
        runInBackground(
            QCoreApplication::translate("GridOutput", "Ukládá se soubor %1…")
                .arg(QFileInfo(path).fileName()),
            grid.listedRowCount(), grid.window(),
            [&, columns = grid.tableColumns(), rows = grid.tableRows()](WorkSteps& steps) {
                TableWriter::write(path, columns,
                                   TableFile::withStep(rows, [&steps] { steps.step(); }),
                                   TableFile::SumRow::Added, sheet);
            });
    } catch (const Cancelled&) {
        // The writers publish a file only when it is whole: a cancelled one is not there.
    }
}

void printGrid(const SectionContext& context, const DataGrid& grid, const QString& title,
               const QString& suggestedName, const QString& subtitle)
{
    // The rows as they are now: the preview lays them out again for another page, while the
    // grid may list others by then. They are read with the first layout.
    auto rows = std::make_shared<StoredRows>();
    // The report outlives this function, because the preview calls it again for other pages. It
    // therefore captures by value: the title, the widths and today's date stay those of this
    // moment, and the shared pointer keeps the copied rows alive. Its first call must come after
    // the rows are filled, or the table would be empty.
    const PagedReport::Report report =
        [=, columns = grid.tableColumns(), widths = grid.columnWidths(),
         date = context.clock.todayText()](const PagedReport::PageFrame& frame,
                                           const PagedReport::RowStep& step) {
            PagedReport::Layout layout(reportWords(), PagedReport::Layout::Form::Listing, frame);
            layout.setRowStep(step);
            layout.addTable(
                title, columns, widths,
                [&rows](const TableFile::RowSink& sink) {
                    for (qsizetype row = 0; row < rows->size(); ++row)
                        TableFile::sendTexts(sink, rows->row(row));
                },
                PagedReport::Layout::Sums::Added, subtitle);
            return layout.finish(date);
        };
    std::optional<PagedReport::Document> laidOut;
    try {
        // Each row is counted twice, once when read and once when laid out: 500 rows make 1000
        // steps.
        runInBackground(QCoreApplication::translate("GridOutput", "Připravuje se tisk…"),
                        2 * grid.listedRowCount(), grid.window(),
                        [&, listed = grid.tableRows()](WorkSteps& steps) {
                            // One list is reused for all rows, so it is cleared before each.
                            QStringList texts;
                            listed([&](const TableFile::Row& row) {
                                texts.clear();
                                for (const QByteArrayView text : row)
                                    texts.append(QString::fromUtf8(text));
                                rows->append(texts);
                                steps.step();
                            });
                            // Laid out for the default page, because the preview's constructor
                            // records that page as the one its document belongs to.
                            laidOut = report(PagedReport::frameOf(PagedReport::defaultPageLayout()),
                                             [&steps] { steps.step(); });
                        });
    } catch (const Cancelled&) {
        return;
    }
    // There is no matching delete: the preview deletes itself when closed. Past the catch the
    // document is present, since the work ran to its end.
    auto* preview = new ReportPreview(report, std::move(*laidOut), title,
                                      TableFile::fileNameOf(suggestedName) + QStringLiteral(".pdf"),
                                      context.dialogs, grid.window());
    preview->setObjectName(ObjectNames::ListingPreview);
    // Not modal: the main window stays usable while the preview is open.
    preview->show();
}
