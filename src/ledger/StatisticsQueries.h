#pragma once

#include <QString>

// The sums of the statistics. A text column is summed as whole numbers, written as the entries
// take them: blanks around, a sign and leading zeros allowed, at most 18 digits. Beside the sums
// stands a mark of whether any stored text is no such number, so that it stops the statistics
// instead of being summed as 0 or as a fraction; the row that holds it is then looked up.
namespace StatisticsQueries {

// Over the rows of a kind's table with a section code (?1) and year (?2): the total price and the
// pieces as whole numbers, and 1 when a total or a count is no whole number (else NULL).
QString sectionSums(const QString& kindTable);
// The first row, in the order of entry, of a section code (?1) and year (?2) whose total or count
// is no whole number: that text, the date and the identification.
QString sectionStoppingRow(const QString& kindTable);
// The same sums for every year and section code of a kind's table, in one statement that the
// kind's index serves: Rok, Sekce, then the sums and the mark.
QString sectionSumsByYear(const QString& kindTable);
// The material's sums for every year: Rok, then the sum and the mark.
QString materialSumsByYear();
// Over the material of a year (?1): the prices as a whole number, and 1 when a price is no whole
// number (else NULL).
QString materialSum();
// The first expense of a year (?1), in the order of entry, whose price is no whole number: the
// price and the material.
QString materialStoppingRow();

} // namespace StatisticsQueries
