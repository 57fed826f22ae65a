#pragma once

#include <QString>

class DataGrid;
struct SectionContext;

// Asks where to save a grid's listing, offering a file of the suggested name in the user's home
// folder, and writes the listing there as it is shown. Cancelling writes nothing; a file that
// cannot be written raises AppError.
void exportGrid(const SectionContext& context, const DataGrid& grid, const QString& suggestedName);
