/*
 * Turns the sums that SQLite computes into the figures of one kind or of a whole year. Each
 * query's row goes through readSums() into texts, wholeNumber() refuses it if a stored text was no
 * number, and the checked functions combine the results. A failure leaves by exception, so no
 * partly filled figures are returned.
 */
#include "data/StatisticsFigures.h"

#include "core/AppError.h"
#include "data/Database.h"
#include "data/StatisticsQueries.h"

namespace {

const QString kTooLarge = QStringLiteral("Součet je příliš velký, statistiku nelze spočítat.");

// One row of sums: a whole number, maybe the pieces, and the first text that is no number
// ("#" and the text; empty when there is none).
struct SumRow {
    QString total;
    QString pieces;
    QString nonInteger;
};

SumRow readSums(Database& database, const QString& sql, const SqlParams& params)
{
    TextTable row;
    try {
        row = database.query(sql, params);
    } catch (const DbError& failure) {
        // sum() refuses to leave 64 bits.
        if (failure.message() == QLatin1String("integer overflow"))
            throw AppError(kTooLarge);
        throw;
    }
    const int last = row.columnCount() - 1;
    // The error text is the last column. A section query has three columns, so last is 2 and
    // pieces come from column 1; the material query has two, so last is 1 and pieces stay empty.
    return {row.cell(0, 0), last > 1 ? row.cell(0, 1) : QString(), row.cell(0, last)};
}

// The "#" keeps an empty stored text apart from no error: "#" alone still stops here, and "#12,5"
// is reported as "12,5".
qint64 wholeNumber(const SumRow& sums)
{
    if (!sums.nonInteger.isEmpty())
        throw ConversionError::notAnInteger(sums.nonInteger.mid(1));
    return sums.total.toLongLong();
}

qint64 checkedSum(qint64 a, qint64 b)
{
    qint64 sum = 0;
    // Signed overflow is undefined in C++, so the builtin reports it instead of letting it happen.
    if (__builtin_add_overflow(a, b, &sum))
        throw AppError(kTooLarge);
    return sum;
}

qint64 checkedDifference(qint64 a, qint64 b)
{
    qint64 difference = 0;
    if (__builtin_sub_overflow(a, b, &difference))
        throw AppError(kTooLarge);
    return difference;
}

SumRow sectionSums(Database& database, const QString& kindTable, const char* code,
                   const QString& year)
{
    return readSums(database, StatisticsQueries::sectionSums(kindTable),
                    {QLatin1String(code), year});
}

} // namespace

KindFigures ComputeKindFigures(Database& database, const QString& kindTable, const QString& year)
{
    // Both sums are read before either is converted; the sale total is converted first.
    const SumRow purchases = sectionSums(database, kindTable, "N", year);
    const SumRow sales = sectionSums(database, kindTable, "P", year);
    KindFigures figures;
    // When both sections hold a bad text, this order decides that the one among the sales is
    // reported.
    figures.saleTotal = wholeNumber(sales);
    figures.purchaseTotal = wholeNumber(purchases);
    figures.boughtPieces = purchases.pieces;
    figures.soldPieces = sales.pieces;
    // Sales of 500 and purchases of 800 give a profit of -300.
    figures.profit = checkedDifference(figures.saleTotal, figures.purchaseTotal);
    return figures;
}

// Kinds are handled in the order of kindTables, and figures.kinds keeps that order, so a caller
// can match them by index.
YearFigures ComputeYearFigures(Database& database, const QStringList& kindTables,
                               const QString& year)
{
    YearFigures figures;
    for (const QString& kindTable : kindTables) {
        KindFigures kind;
        const SumRow purchases = sectionSums(database, kindTable, "N", year);
        kind.purchaseTotal = wholeNumber(purchases);
        kind.boughtPieces = purchases.pieces;
        figures.totalExpenses = checkedSum(figures.totalExpenses, kind.purchaseTotal);
        const SumRow sales = sectionSums(database, kindTable, "P", year);
        kind.saleTotal = wholeNumber(sales);
        kind.soldPieces = sales.pieces;
        figures.totalIncome = checkedSum(figures.totalIncome, kind.saleTotal);
        kind.profit = checkedDifference(kind.saleTotal, kind.purchaseTotal);
        figures.kinds.append(kind);
    }
    // Material counts as an expense on top of the kinds. Purchases of 300 and 200, sales of 400
    // and 500 and material of 100 give expenses 600, income 900 and profit 300.
    figures.material = wholeNumber(readSums(database, StatisticsQueries::materialSum(), {year}));
    figures.totalExpenses = checkedSum(figures.totalExpenses, figures.material);
    figures.totalProfit = checkedDifference(figures.totalIncome, figures.totalExpenses);
    return figures;
}
