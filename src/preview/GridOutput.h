#pragma once

#include "io/TableFile.h"

#include <QString>

class DataGrid;
struct SectionContext;

// What leaves the program of a grid's listing, as it is shown.

// Asks where to save the listing, offering a file of the suggested name in the user's home
// folder, and writes it there, a workbook in a sheet so named. Cancelling writes nothing; a file
// that cannot be written raises AppError.
void exportGrid(const SectionContext& context, const DataGrid& grid, const QString& suggestedName,
                const TableFile::Sheet& sheet);
// Opens the print preview of the listing under its title (and the subtitle that says how its
// rows were found), with a line of the amounts' sums; the preview saves "<suggestedName>.pdf".
void printGrid(const SectionContext& context, const DataGrid& grid, const QString& title,
               const QString& suggestedName, const QString& subtitle = {});
