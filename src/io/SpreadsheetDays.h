#pragma once

#include <QDate>

// Days as spreadsheets count them: a number of days from the start of 1900 (Excel, LibreOffice)
// or of 1904 (an old Mac workbook), its fraction the time of the day.
namespace SpreadsheetDays {

// The day of a serial number; none (an invalid date) for a number that names no day.
QDate dayOf(double serial, bool from1904 = false);

} // namespace SpreadsheetDays
