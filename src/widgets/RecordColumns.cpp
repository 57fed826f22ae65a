#include "widgets/RecordColumns.h"

namespace RecordColumns {

QList<Column> listed()
{
    using Kind = TableFile::Column::Kind;
    return {{QStringLiteral("Datum"), 80, Kind::Date},
            {QStringLiteral("Ks"), 50, Kind::Count},
            {QStringLiteral("Cena/Ks"), 60, Kind::Price},
            {QStringLiteral("Cena celkem"), 90, Kind::Amount},
            {QStringLiteral("Identifikace"), 100, Kind::Text},
            {QStringLiteral("Poznámka"), 100, Kind::Text}};
}

} // namespace RecordColumns
