#pragma once

#include "io/TableFile.h"

// A listing as an Excel workbook, through libxlsxwriter.
namespace XlsxWriter {

// One sheet named for its content: a bold frozen header row, numbers as numbers ("# ##0 Kč" for
// money), dates as dates, columns as wide as their texts, and a last row that sums the amounts
// and the pieces by formula. Printed, it fits the width of an A4 page (turned when wide), with
// the title above and the header row on every page. The file is written under a temporary name,
// given the mode of any file the user saves and renamed over the target only when whole; throws
// AppError, in Czech and naming the file, when it cannot be written.
void write(const QString& path, const QList<TableFile::Column>& columns,
           const TableFile::Rows& rows, TableFile::SumRow sumRow = TableFile::SumRow::Added,
           const TableFile::Sheet& sheet = {});

// A sheet of a workbook of several.
struct Sheet {
    QList<TableFile::Column> columns;
    TableFile::Rows rows;
    TableFile::SumRow sumRow = TableFile::SumRow::Added;
    TableFile::Sheet named;
};
// A workbook of several sheets, each as write() writes its one; sheets of the same name (after
// the spreadsheet's limits) are told apart by a number.
void writeSheets(const QString& path, const QList<Sheet>& sheets);

} // namespace XlsxWriter
