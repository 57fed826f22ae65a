#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class Database;

// How each kind, and the whole ledger, did in every year of the year list: the statistics'
// own sums, year by year, and the change of the profit against the year before.
namespace YearHistory {

struct YearRow {
    QString year;
    qint64 bought = 0;
    qint64 spent = 0;
    qint64 sold = 0;
    qint64 earned = 0;
    // The material of the year: the whole ledger only.
    qint64 material = 0;
    qint64 profit = 0;
    // Against the year before; none when that year has no data or a profit of zero.
    std::optional<qint64> change;
    std::optional<double> changePercent;

    bool hasData() const { return bought || sold || spent || earned || material; }
};

struct Line {
    // The kind's table, or empty for the whole ledger.
    QString kind;
    QList<YearRow> years;
    qint64 turnover() const;
};

// The whole ledger first, then the kinds in list order; the years in ascending order. Throws as
// the statistics do for a stored text that is no whole number.
QList<Line> compute(Database& database, const QStringList& kindTables, QStringList years);

// The profit's change against the year before, by the rule of the table.
void fillChanges(QList<YearRow>& years);

} // namespace YearHistory
