/*
 * Turns the grid's current row into a value holding its ID and texts, and builds removal on top of
 * that. The row is read before the question is asked and before the removal runs.
 */
#include "widgets/RowChoice.h"

#include "core/Dialogs.h"
#include "widgets/DataGrid.h"
#include "widgets/Messages.h"

std::optional<LoadedRow> chosenRow(const DataGrid& grid, int idPosition, Dialogs& dialogs)
{
    const auto id = grid.focusedRowId(idPosition);
    if (!id) {
        dialogs.inform(Messages::chooseRecord());
        return std::nullopt;
    }
    LoadedRow row{*id, {}};
    // With the ID at position 3, the texts are those of columns 0, 1 and 2, in that order.
    for (int position = 0; position < idPosition; ++position)
        row.texts.append(grid.currentText(position));
    return row;
}

std::optional<LoadedRow> removeChosenRow(const DataGrid& grid, int idPosition, Dialogs& dialogs,
                                         const std::function<void(const LoadedRow&)>& removal)
{
    const auto row = chosenRow(grid, idPosition, dialogs);
    // Without a row the user is not asked, having already been told to choose one.
    if (!row || !dialogs.confirm(Messages::confirmRemoval()))
        return std::nullopt;
    removal(*row);
    return row;
}
