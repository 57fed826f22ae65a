#pragma once

#include "io/TableFile.h"
#include "ledger/StatisticsFigures.h"

#include <QStringList>

// The statistics of a year as a table to export: a row a kind, then the material and the totals.
// The statistics of one kind have no row of material, as their window shows none.
namespace StatisticsTable {

QList<TableFile::Column> columns();
// The shares of a printed page's width that the columns take.
inline QList<int> printedWidths()
{
    return {22, 40, 30, 40, 30, 28};
}
enum class Scope { WholeYear, OneKind };
TableFile::Rows rows(const QStringList& kindCaptions, const YearFigures& figures,
                     Scope scope = Scope::WholeYear);

} // namespace StatisticsTable
