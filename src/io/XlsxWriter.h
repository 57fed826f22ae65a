#pragma once

#include "data/TableFile.h"

// A listing as an Excel workbook, through libxlsxwriter.
namespace XlsxWriter {

// One sheet: a bold frozen header row, numbers as numbers ("# ##0 Kč" for amounts), columns as
// wide as their texts, and a last row that sums the amounts by formula. The file is written under
// a temporary name and renamed over the target only when whole; throws AppError, in Czech and
// naming the file, when it cannot be written.
void write(const QString& path, const QList<TableFile::Column>& columns,
           const TableFile::Rows& rows, TableFile::SumRow sumRow = TableFile::SumRow::Added);

} // namespace XlsxWriter
