#pragma once

#include "io/SheetRows.h"

#include <QString>

// The first sheet of an Excel workbook (.xlsx), read through Debian's libarchive and Qt's XML
// reader as it lies in the file: the sheet's rows are never held whole. A number in a cell whose
// format shows a day is a day; a formula is the value the workbook kept of it.
namespace XlsxReader {

// Throws Failure (ImportTableDamaged) when the file is no workbook that can be read.
void read(const QString& path, const SheetRowSink& sink);

} // namespace XlsxReader
