#include "widgets/GridOutput.h"

#include "core/Clock.h"
#include "core/Dialogs.h"
#include "data/TableFile.h"
#include "widgets/DataGrid.h"
#include "widgets/ObjectNames.h"
#include "widgets/OutputFolder.h"
#include "widgets/PagedReport.h"
#include "widgets/ReportPreview.h"
#include "widgets/SectionContext.h"

void exportGrid(const SectionContext& context, const DataGrid& grid, const QString& suggestedName,
                const TableFile::Sheet& sheet)
{
    const QString path =
        context.dialogs.saveTableFile(OutputFolder::suggest(TableFile::fileNameOf(suggestedName)));
    if (path.isEmpty())
        return;
    OutputFolder::remember(path);
    grid.exportTo(path, sheet);
}

void printGrid(const SectionContext& context, const DataGrid& grid, const QString& title,
               const QString& suggestedName, const QString& subtitle)
{
    PagedReport::Layout layout;
    layout.addTable(title, grid.tableColumns(), grid.columnWidths(), grid.tableRows(),
                    PagedReport::Layout::Sums::Added, subtitle);
    auto* preview = new ReportPreview(layout.finish(context.clock.todayText()), title,
                                      TableFile::fileNameOf(suggestedName) + QStringLiteral(".pdf"),
                                      context.dialogs, grid.window());
    preview->setObjectName(ObjectNames::ListingPreview);
    // Not modal: the main window stays usable while the preview is open.
    preview->show();
}
