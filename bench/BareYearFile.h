#pragma once

#include <QString>
#include <sqlite3.h>

// The references for the year's files: a kind's purchases of 2006 read with bare SQLite and
// written without the program's layout, as a bare program would write them.
namespace BareYearFile {

// Each row drawn as its texts in the columns' boxes with QPdfWriter, a header on every page and a
// footer under it: the same lines as the program's document, without laying them out first.
// Answers the pages written.
int writePdf(sqlite3* db, const QString& kind, const QString& target);

// The same cells (numbers as numbers) with libxlsxwriter, in constant memory as the program writes.
void writeWorkbook(sqlite3* db, const QString& kind, const QString& target);

} // namespace BareYearFile
