#pragma once

#include <QtGlobal>
#include <optional>

class DataGrid;
class Dialogs;

// The row that an edit or a removal acts on: the ID at a column position of the grid's current
// row, when the grid holds the keyboard focus and a row. Otherwise "Vyberte záznam!" is shown
// and there is none.
std::optional<qint64> chosenRow(const DataGrid& grid, int idPosition, Dialogs& dialogs);
