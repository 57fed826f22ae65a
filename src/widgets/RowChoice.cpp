#include "widgets/RowChoice.h"

#include "core/Dialogs.h"
#include "core/Messages.h"
#include "widgets/DataGrid.h"

std::optional<qint64> chosenRow(const DataGrid& grid, int idPosition, Dialogs& dialogs)
{
    const auto id = grid.focusedRowId(idPosition);
    if (!id)
        dialogs.inform(Messages::ChooseRecord);
    return id;
}
