#include "io/SpreadsheetDays.h"

#include <cmath>

namespace SpreadsheetDays {

QDate dayOf(double serial, bool from1904)
{
    // Days beyond the year 9999 are no days to a spreadsheet either.
    constexpr double kLastSerial = 2958465;
    if (!std::isfinite(serial) || serial < 1 || serial > kLastSerial)
        return {};
    const auto days = qint64(std::floor(serial));
    if (from1904)
        return QDate(1904, 1, 1).addDays(days);
    // Excel counts a 29 February 1900 that never was (day 60), as Lotus 1-2-3 did: the days
    // after it are one fewer from 30 December 1899.
    if (days == 60)
        return {};
    return days < 60 ? QDate(1899, 12, 31).addDays(days) : QDate(1899, 12, 30).addDays(days);
}

} // namespace SpreadsheetDays
