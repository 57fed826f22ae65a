#pragma once

#include "data/StatisticsFigures.h"
#include "data/TableFile.h"

#include <QStringList>

// The statistics of a year as a table to export: a row a kind, then the material and the totals.
namespace StatisticsTable {

QList<TableFile::Column> columns();
// The shares of a printed page's width that the columns take.
inline QList<int> printedWidths()
{
    return {22, 40, 30, 40, 30, 28};
}
TableFile::Rows rows(const QStringList& kindCaptions, const YearFigures& figures);

} // namespace StatisticsTable
