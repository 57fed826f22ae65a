/*
 * Turns the figures of single years into lines that run across the years: one for the whole and
 * one for each kind table. Changes from row to row are filled in last, because they need the rows
 * complete and in ascending order of years.
 */
#include "data/YearHistory.h"

#include "data/StatisticsFigures.h"

#include <algorithm>

namespace YearHistory {

qint64 Line::turnover() const
{
    qint64 sum = 0;
    for (const YearRow& row : years)
        sum += row.spent + row.earned;
    return sum;
}

void fillChanges(QList<YearRow>& years)
{
    // The first row has nothing before it, and a row after one without data or with zero profit
    // has no base to divide by; their change stays unset.
    for (int i = 1; i < years.size(); ++i) {
        const YearRow& before = years[i - 1];
        if (!before.hasData() || before.profit == 0)
            continue;
        years[i].change = years[i].profit - before.profit;
        // Dividing by the absolute value keeps the sign of the change: from -200 to -100 is +100,
        // which gives +50 percent.
        years[i].changePercent = 100.0 * double(*years[i].change) / double(qAbs(before.profit));
    }
}

QList<Line> compute(Database& database, const QStringList& kindTables, QStringList years)
{
    std::sort(years.begin(), years.end(),
              [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    QList<Line> lines(kindTables.size() + 1);
    for (int i = 0; i < kindTables.size(); ++i)
        lines[i + 1].kind = kindTables[i];
    for (const QString& year : years) {
        // The statistics of the year, computed as the statistics window computes them.
        const YearFigures figures = ComputeYearFigures(database, kindTables, year);
        YearRow whole;
        whole.year = year;
        for (int i = 0; i < kindTables.size(); ++i) {
            const KindFigures& kind = figures.kinds[i];
            YearRow row;
            row.year = year;
            row.bought = kind.boughtPieces;
            row.spent = kind.purchaseTotal;
            row.sold = kind.soldPieces;
            row.earned = kind.saleTotal;
            row.profit = kind.profit;
            lines[i + 1].years.append(row);
            whole.bought += row.bought;
            whole.sold += row.sold;
        }
        whole.spent = figures.totalExpenses;
        whole.earned = figures.totalIncome;
        whole.material = figures.material;
        whole.profit = figures.totalProfit;
        lines[0].years.append(whole);
    }
    for (Line& line : lines)
        fillChanges(line.years);
    return lines;
}

} // namespace YearHistory
