/*
 * Builds the list of record columns anew on each call, so the titles follow the translators
 * installed at that moment.
 */
#include "widgets/RecordColumns.h"

#include <QCoreApplication>

namespace RecordColumns {

namespace {
// Gives the free function below a tr() with the context "RecordColumns".
struct Words {
    Q_DECLARE_TR_FUNCTIONS(RecordColumns)
};
} // namespace

QList<Column> listed()
{
    using Kind = TableFile::Column::Kind;
    return {
        {Words::tr("Datum"), 80, Kind::Date},         {Words::tr("Ks"), 50, Kind::Count},
        {Words::tr("Cena/Ks"), 60, Kind::Price},      {Words::tr("Cena celkem"), 90, Kind::Amount},
        {Words::tr("Identifikace"), 100, Kind::Text}, {Words::tr("Poznámka"), 100, Kind::Text}};
}

} // namespace RecordColumns
