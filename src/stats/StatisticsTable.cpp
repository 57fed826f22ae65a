#include "stats/StatisticsTable.h"

namespace StatisticsTable {

QList<TableFile::Column> columns()
{
    using Kind = TableFile::Column::Kind;
    return {{QStringLiteral("Druh"), Kind::Text},
            {QStringLiteral("Koupených kusů"), Kind::Count},
            {QStringLiteral("Celkové výdaje"), Kind::Amount},
            {QStringLiteral("Prodaných kusů"), Kind::Count},
            {QStringLiteral("Celkové příjmy"), Kind::Amount},
            {QStringLiteral("Celkový zisk"), Kind::Amount}};
}

TableFile::Rows rows(const QStringList& kindCaptions, const YearFigures& figures, Scope scope)
{
    return [kindCaptions, figures, scope](const TableFile::RowSink& sink) {
        const auto number = [](qint64 value) { return QString::number(value); };
        for (int i = 0; i < figures.kinds.size(); ++i) {
            const KindFigures& kind = figures.kinds[i];
            TableFile::sendTexts(sink, {kindCaptions.value(i), number(kind.boughtPieces),
                                        number(kind.purchaseTotal), number(kind.soldPieces),
                                        number(kind.saleTotal), number(kind.profit)});
        }
        if (scope == Scope::WholeYear) {
            TableFile::sendTexts(sink,
                                 {QStringLiteral("Materiál"), QString(), number(figures.material),
                                  QString(), QString(), number(-figures.material)});
        }
        TableFile::sendTexts(sink,
                             {QStringLiteral("Celkem"), QString(), number(figures.totalExpenses),
                              QString(), number(figures.totalIncome), number(figures.totalProfit)});
    };
}

} // namespace StatisticsTable
