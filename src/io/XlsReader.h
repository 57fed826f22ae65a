#pragma once

#include "io/SheetRows.h"

#include <QString>

// The first sheet of an old Excel workbook (.xls, Excel 97 to 2003), read through Debian's
// libfreexl. A formula is the value the workbook kept of it; a day is a day.
namespace XlsReader {

// Throws Failure (ImportTableDamaged, ImportTableEncrypted) when the file cannot be read.
void read(const QString& path, const SheetRowSink& sink);

} // namespace XlsReader
