#pragma once

#include "io/SheetRows.h"

#include <QByteArray>

// Rows of a CSV file as a spreadsheet or a text editor writes them: fields apart by ";", "," or a
// tab (whichever the first line holds most of outside quotes), quoted with '"' where they hold one
// of those or a line break, in UTF-8 (with or without its byte order mark) or, where the bytes are
// no UTF-8, in Windows-1250. Every cell is a text.
namespace CsvReader {

// Reads the bytes of a whole file.
void read(const QByteArray& bytes, const SheetRowSink& sink);

} // namespace CsvReader
