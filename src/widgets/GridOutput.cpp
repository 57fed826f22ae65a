#include "widgets/GridOutput.h"

#include "core/Cancelled.h"
#include "core/Clock.h"
#include "core/Dialogs.h"
#include "data/StoredRows.h"
#include "data/TableFile.h"
#include "io/TableWriter.h"
#include "widgets/DataGrid.h"
#include "widgets/ObjectNames.h"
#include "widgets/OutputFolder.h"
#include "widgets/PagedReport.h"
#include "widgets/Progress.h"
#include "widgets/ReportPreview.h"
#include "widgets/SectionContext.h"

#include <QFileInfo>
#include <QProgressDialog>
#include <memory>

void exportGrid(const SectionContext& context, const DataGrid& grid, const QString& suggestedName,
                const TableFile::Sheet& sheet)
{
    const QString path =
        OutputFolder::askForTableFile(context.dialogs, TableFile::fileNameOf(suggestedName));
    if (path.isEmpty())
        return;
    QProgressDialog progress(QStringLiteral("Ukládá se soubor %1…").arg(QFileInfo(path).fileName()),
                             QStringLiteral("Zrušit"), 0, 0, grid.window());
    ProgressSteps steps(progress, grid.listedRowCount());
    try {
        TableWriter::write(path, grid.tableColumns(), withProgress(grid.tableRows(), steps),
                           TableFile::SumRow::Added, sheet);
    } catch (const Cancelled&) {
        // The writers publish a file only when it is whole: a cancelled one is not there.
    }
}

void printGrid(const SectionContext& context, const DataGrid& grid, const QString& title,
               const QString& suggestedName, const QString& subtitle)
{
    // The rows as they are now: the preview lays them out again for another page, while the
    // grid may list others by then.
    auto rows = std::make_shared<StoredRows>();
    QStringList texts;
    grid.tableRows()([&](const TableFile::Row& row) {
        texts.clear();
        for (const QByteArrayView text : row)
            texts.append(QString::fromUtf8(text));
        rows->append(texts);
    });
    const PagedReport::Report report =
        [=, columns = grid.tableColumns(), widths = grid.columnWidths(),
         date = context.clock.todayText()](const PagedReport::PageFrame& frame,
                                           const PagedReport::RowStep& step) {
            PagedReport::Layout layout(PagedReport::Layout::Form::Listing, frame);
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
    // A large year takes seconds: the first layout is made under a progress dialog.
    std::optional<PagedReport::Document> laidOut =
        layOutUnderProgress(report, PagedReport::frameOf(PagedReport::defaultPageLayout()),
                            QStringLiteral("Připravuje se tisk…"), int(rows->size()), grid.window());
    if (!laidOut)
        return;
    auto* preview = new ReportPreview(report, std::move(*laidOut), title,
                                      TableFile::fileNameOf(suggestedName) + QStringLiteral(".pdf"),
                                      context.dialogs, grid.window());
    preview->setObjectName(ObjectNames::ListingPreview);
    // Not modal: the main window stays usable while the preview is open.
    preview->show();
}
