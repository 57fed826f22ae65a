#pragma once

#include "io/TableFile.h"

// A listing as CSV for a Czech spreadsheet.
namespace CsvWriter {

// UTF-8 with a byte order mark, ";" between fields, CR LF, quotes as RFC 4180 has them, a header
// row of the titles. A number column holding a whole number gets it plain; a text that a
// spreadsheet would take for a formula begins with an apostrophe. The file is written under a
// temporary name and renamed over the target only when whole; throws AppError, in Czech and
// naming the file, when it cannot be written.
void write(const QString& path, const QList<TableFile::Column>& columns,
           const TableFile::Rows& rows);

} // namespace CsvWriter
