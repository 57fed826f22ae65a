/*
 * Turns computed year figures into an exportable table: fixed columns, and a function that sends
 * its rows to a sink only when it is called. Each row is six texts in the order of the columns,
 * numbers as plain digits.
 */
#include "stats/StatisticsTable.h"

#include <QCoreApplication>

namespace StatisticsTable {

namespace {
// Lends the free functions a tr() in the context StatisticsTable.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(StatisticsTable)
};
} // namespace

QList<TableFile::Column> columns()
{
    using Kind = TableFile::Column::Kind;
    return {{Words::tr("Druh"), Kind::Text},
            {Words::tr("Koupených kusů"), Kind::Count},
            {Words::tr("Celkové výdaje"), Kind::Amount},
            {Words::tr("Prodaných kusů"), Kind::Count},
            {Words::tr("Celkové příjmy"), Kind::Amount},
            {Words::tr("Celkový zisk"), Kind::Amount}};
}

TableFile::Rows rows(const QStringList& kindCaptions, const YearFigures& figures, Scope scope)
{
    // The captions and figures are captured by value, so the rows can be made after the caller's
    // own objects have changed or gone.
    return [kindCaptions, figures, scope](const TableFile::RowSink& sink) {
        const auto number = [](qint64 value) { return QString::number(value); };
        for (int i = 0; i < figures.kinds.size(); ++i) {
            const KindFigures& kind = figures.kinds[i];
            TableFile::sendTexts(sink, {kindCaptions.value(i), number(kind.boughtPieces),
                                        number(kind.purchaseTotal), number(kind.soldPieces),
                                        number(kind.saleTotal), number(kind.profit)});
        }
        // Named by their context here: lupdate does not find Words' context inside this lambda.
        if (scope == Scope::WholeYear) {
            // Material counts as an expense with no income: 500 is sent as 500 under expenses and
            // -500 under profit.
            TableFile::sendTexts(sink, {QCoreApplication::translate("StatisticsTable", "Materiál"),
                                        QString(), number(figures.material), QString(), QString(),
                                        number(-figures.material)});
        }
        TableFile::sendTexts(sink, {QCoreApplication::translate("StatisticsTable", "Celkem"),
                                    QString(), number(figures.totalExpenses), QString(),
                                    number(figures.totalIncome), number(figures.totalProfit)});
    };
}

} // namespace StatisticsTable
