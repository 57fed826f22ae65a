#pragma once

#include "ledger/RowAsLoaded.h"

#include <functional>
#include <optional>

class DataGrid;
class Dialogs;

// The row that an edit or a removal acts on: the grid's current row, with its ID at a column
// position and the texts of the columns before it, when the grid has a row chosen (see
// DataGrid::focusedRowId()). Otherwise "Vyberte záznam!" is shown and there is none.
std::optional<LoadedRow> chosenRow(const DataGrid& grid, int idPosition, Dialogs& dialogs);

// Removes the grid's chosen row once the user confirms it: answers the row that the removal took,
// none when no row was chosen or the user said no.
std::optional<LoadedRow> removeChosenRow(const DataGrid& grid, int idPosition, Dialogs& dialogs,
                                         const std::function<void(const LoadedRow&)>& removal);
