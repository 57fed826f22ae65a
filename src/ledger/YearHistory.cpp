#include "ledger/YearHistory.h"

#include "core/AppError.h"
#include "ledger/StatisticsFigures.h"
#include "ledger/StatisticsQueries.h"
#include "sqlite/Database.h"

#include <algorithm>

namespace YearHistory {

// Material is not added on its own, because compute() has already put it into the whole ledger's
// spent.
qint64 Line::turnover() const
{
    qint64 sum = 0;
    for (const YearRow& row : years)
        sum += row.spent + row.earned;
    return sum;
}

// Expects ascending years with their profits set. The row before in the list is the one compared
// with, whether or not it is the preceding calendar year.
void fillChanges(QList<YearRow>& years)
{
    for (int i = 1; i < years.size(); ++i) {
        const YearRow& before = years[i - 1];
        // A profit of zero would be the divisor of the percentage.
        if (!before.hasData() || before.profit == 0)
            continue;
        years[i].change = years[i].profit - before.profit;
        // Divided by the size of the earlier profit, so the sign follows the change: from -200 to
        // 100 the change is 300 and the percentage +150.
        years[i].changePercent = 100.0 * double(*years[i].change) / double(qAbs(before.profit));
    }
}

namespace {

// The year rows of every kind, read with one grouped statement a kind; a stored text that is no
// whole number, or a sum beyond 64 bits, sends the caller to the statistics' own path, which
// names it.
bool readGrouped(Database& database, const QStringList& kindTables, const QStringList& years,
                 QList<Line>& lines)
{
    const auto yearIndex = [&](const QString& year) { return int(years.indexOf(year)); };
    try {
        for (int i = 0; i < kindTables.size(); ++i) {
            const TextTable sums =
                database.query(StatisticsQueries::sectionSumsByYear(kindTables[i]));
            for (int row = 0; row < sums.rowCount(); ++row) {
                // A year outside the list gives -1 and is skipped before its mark is looked at, so
                // a bad text there does not stop the history.
                const int year = yearIndex(sums.cell(row, 0));
                if (year < 0)
                    continue;
                if (!sums.cell(row, 4).isEmpty())
                    return false;
                YearRow& target = lines[i + 1].years[year];
                const qint64 total = sums.cell(row, 2).toLongLong();
                const qint64 pieces = sums.cell(row, 3).toLongLong();
                // Grouping by section and year yields each pair once, so the sums are assigned,
                // not added up; other section codes are ignored.
                if (sums.cell(row, 1) == QLatin1String("N")) {
                    target.spent = total;
                    target.bought = pieces;
                } else if (sums.cell(row, 1) == QLatin1String("P")) {
                    target.earned = total;
                    target.sold = pieces;
                }
            }
        }
        const TextTable material = database.query(StatisticsQueries::materialSumsByYear());
        for (int row = 0; row < material.rowCount(); ++row) {
            const int year = yearIndex(material.cell(row, 0));
            if (year < 0)
                continue;
            if (!material.cell(row, 2).isEmpty())
                return false;
            lines[0].years[year].material = material.cell(row, 1).toLongLong();
        }
    } catch (const DbError&) {
        // A sum beyond 64 bits arrives here too, as the database's own error.
        return false;
    }
    return true;
}

} // namespace

QList<Line> compute(Database& database, const QStringList& kindTables, QStringList years)
{
    // Ordered by number, not as text; the list is the function's own copy, so the caller's keeps
    // its order.
    std::sort(years.begin(), years.end(),
              [](const QString& a, const QString& b) { return a.toInt() < b.toInt(); });
    QList<Line> lines(kindTables.size() + 1);
    for (int i = 0; i < lines.size(); ++i) {
        lines[i].kind = i == 0 ? QString() : kindTables[i - 1];
        for (const QString& year : years) {
            YearRow row;
            row.year = year;
            lines[i].years.append(row);
        }
    }
    if (!readGrouped(database, kindTables, years, lines)) {
        // Raises the statistics' own failure, which names the stored text and where it is.
        for (const QString& year : years)
            computeYearFigures(database, kindTables, year);
    }
    for (int year = 0; year < years.size(); ++year) {
        YearRow& whole = lines[0].years[year];
        // The whole ledger's expenses start from the material: with 100 for it and kinds that
        // spent 200 and 300, the year's spent is 600.
        whole.spent = whole.material;
        for (int i = 1; i < lines.size(); ++i) {
            YearRow& kind = lines[i].years[year];
            kind.profit = kind.earned - kind.spent;
            whole.bought += kind.bought;
            whole.sold += kind.sold;
            whole.spent += kind.spent;
            whole.earned += kind.earned;
        }
        whole.profit = whole.earned - whole.spent;
    }
    for (Line& line : lines)
        fillChanges(line.years);
    return lines;
}

} // namespace YearHistory
