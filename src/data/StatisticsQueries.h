#pragma once

#include <QString>

// The sums of the statistics. A text column is summed as whole numbers; beside a sum of money
// stands the first stored text (in text order) that is no whole number, behind a "#", or NULL
// when there is none, so that such a text stops the statistics instead of being summed as 0 or
// as a fraction.
namespace StatisticsQueries {

// Over the rows of a kind's table with a section code (?1) and year (?2): the total price as a
// whole number, the pieces (whole numbers when every count is one, else SQLite's own sum) and
// the first total that is no whole number.
QString sectionSums(const QString& kindTable);
// Over the material of a year (?1): the prices as a whole number and the first price that is no
// whole number.
QString materialSum();

} // namespace StatisticsQueries
