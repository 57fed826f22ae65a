/*
 * Hands the path picked in the save dialog to the grid's own export, taking an empty path as a
 * cancelled dialog.
 */
#include "widgets/GridExport.h"

#include "core/Dialogs.h"
#include "data/TableFile.h"
#include "widgets/DataGrid.h"
#include "widgets/SectionContext.h"

#include <QDir>

void exportGrid(const SectionContext& context, const DataGrid& grid, const QString& suggestedName)
{
    const QString path =
        context.dialogs.saveTableFile(QDir::home().filePath(TableFile::fileNameOf(suggestedName)));
    if (!path.isEmpty())
        grid.exportTo(path);
}
