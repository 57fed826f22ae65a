#include "ledger/StatisticsFigures.h"

#include "core/AppError.h"
#include "ledger/StatisticsQueries.h"
#include "sqlite/Database.h"

#include <functional>

namespace {

const Failure kTooLarge(Failure::Kind::SumTooLarge);

// One row of sums, and whether a stored text stopped them.
struct SumRow {
    qint64 total = 0;
    qint64 pieces = 0;
    bool stopped = false;
};

SumRow readSums(Database& database, const QString& sql, const SqlParams& params)
{
    TextTable row;
    try {
        row = database.query(sql, params);
    } catch (const DbError& failure) {
        // sum() refuses to leave 64 bits.
        if (failure.kind() == DbError::Kind::NumberTooLarge)
            throw kTooLarge;
        throw;
    }
    const int last = row.columnCount() - 1;
    return {row.cell(0, 0).toLongLong(), last > 1 ? row.cell(0, 1).toLongLong() : 0,
            !row.cell(0, last).isEmpty()};
}

// The failure that names a stored text which is no whole number, and where the user finds it:
// the facts of its row that follow the text.
[[noreturn]] void stopAt(Database& database, const QString& sql, const SqlParams& params,
                         Failure::Kind kind,
                         const std::function<QStringList(const TextTable&)>& where)
{
    const TextTable row = database.query(sql, params);
    // The row was changed since the sums were read: the statistics are asked for again.
    if (row.rowCount() == 0)
        throw Failure(Failure::Kind::RecordsChangedMeanwhile);
    throw ConversionError(kind, QStringList{row.cell(0, 0)} + where(row));
}

qint64 checkedSum(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        throw kTooLarge;
    return sum;
}

qint64 checkedDifference(qint64 a, qint64 b)
{
    qint64 difference = 0;
    if (__builtin_sub_overflow(a, b, &difference))
        throw kTooLarge;
    return difference;
}

SumRow sectionSums(Database& database, const QString& kindTable, const char* code,
                   const QString& year)
{
    try {
        return readSums(database, StatisticsQueries::sectionSums(kindTable),
                        {QLatin1String(code), year});
    } catch (const DbError& failure) {
        // Of many kinds, the one whose table fails is named.
        throw failure.ofKind(kindTable);
    }
}

// A text that stopped the sums of a kind's side is named with its kind, side, date and
// identification.
void requireWhole(Database& database, const SumRow& sums, const QString& kindTable,
                  const char* code, const QString& year)
{
    if (!sums.stopped)
        return;
    stopAt(database, StatisticsQueries::sectionStoppingRow(kindTable), {QLatin1String(code), year},
           Failure::Kind::RecordTextNotANumber, [&](const TextTable& row) {
               return QStringList{kindTable, QLatin1String(code), row.cell(0, 1), row.cell(0, 2)};
           });
}

qint64 materialSum(Database& database, const QString& year)
{
    const SumRow sums = readSums(database, StatisticsQueries::materialSum(), {year});
    if (sums.stopped) {
        stopAt(database, StatisticsQueries::materialStoppingRow(), {year},
               Failure::Kind::MaterialTextNotANumber, [&](const TextTable& row) {
                   return QStringList{row.cell(0, 1), year};
               });
    }
    return sums.total;
}

} // namespace

KindFigures computeKindFigures(Database& database, const QString& kindTable, const QString& year)
{
    // Both sums are read before either is converted; the sale total is converted first.
    const SumRow purchases = sectionSums(database, kindTable, "N", year);
    const SumRow sales = sectionSums(database, kindTable, "P", year);
    requireWhole(database, sales, kindTable, "P", year);
    requireWhole(database, purchases, kindTable, "N", year);
    KindFigures figures;
    figures.saleTotal = sales.total;
    figures.purchaseTotal = purchases.total;
    figures.boughtPieces = purchases.pieces;
    figures.soldPieces = sales.pieces;
    figures.profit = checkedDifference(figures.saleTotal, figures.purchaseTotal);
    return figures;
}

YearFigures computeYearFigures(Database& database, const QStringList& kindTables,
                               const QString& year)
{
    YearFigures figures;
    for (const QString& kindTable : kindTables) {
        KindFigures kind;
        const SumRow purchases = sectionSums(database, kindTable, "N", year);
        requireWhole(database, purchases, kindTable, "N", year);
        kind.purchaseTotal = purchases.total;
        kind.boughtPieces = purchases.pieces;
        figures.totalExpenses = checkedSum(figures.totalExpenses, kind.purchaseTotal);
        const SumRow sales = sectionSums(database, kindTable, "P", year);
        requireWhole(database, sales, kindTable, "P", year);
        kind.saleTotal = sales.total;
        kind.soldPieces = sales.pieces;
        figures.totalIncome = checkedSum(figures.totalIncome, kind.saleTotal);
        kind.profit = checkedDifference(kind.saleTotal, kind.purchaseTotal);
        figures.kinds.append(kind);
    }
    figures.material = materialSum(database, year);
    figures.totalExpenses = checkedSum(figures.totalExpenses, figures.material);
    figures.totalProfit = checkedDifference(figures.totalIncome, figures.totalExpenses);
    return figures;
}
