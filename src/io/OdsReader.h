#pragma once

#include "io/SheetRows.h"

#include <QString>

// The first sheet of an OpenDocument spreadsheet (.ods, LibreOffice Calc), read through Debian's
// libarchive and Qt's XML stream reader as it lies in the file. A formula is the value the file
// kept of it; rows and cells that the file repeats are repeated, empty ones only counted.
namespace OdsReader {

// Throws Failure (ImportTableDamaged, ImportTableEncrypted) when the file cannot be read.
void read(const QString& path, const SheetRowSink& sink);

} // namespace OdsReader
