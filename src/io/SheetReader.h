#pragma once

#include "io/SheetRows.h"

#include <QString>

// The first sheet of a table that a breeder kept: an Excel workbook (.xlsx), a LibreOffice one
// (.ods), an old Excel workbook (.xls) or a CSV file, told apart by what the file holds, whatever
// its name ends with.
namespace SheetReader {

// Throws Failure (ImportTableUnreadable, ImportTableEmpty, ImportTableDamaged,
// ImportTableEncrypted, ImportTableNotATable) when the file cannot be read as a table.
void read(const QString& path, const SheetRowSink& sink);

} // namespace SheetReader
