#include "data/StatisticsQueries.h"

#include "data/SqlIdentifier.h"

namespace {

// A text column as the whole number it holds, blanks around it allowed.
QString asInteger(const QString& column)
{
    return QStringLiteral("CAST(trim(%1) AS INTEGER)").arg(column);
}

// Whether a text column holds a whole number: it reads back the same.
QString holdsInteger(const QString& column)
{
    return QStringLiteral("CAST(%1 AS TEXT) = trim(%2)").arg(asInteger(column), column);
}

// The first text of the column, in text order, that is no whole number, behind a "#" so that an
// empty text stays apart from none at all (NULL, read as the empty text).
QString firstNonInteger(const QString& column)
{
    return QStringLiteral("'#' || min(CASE WHEN %1 IS NOT NULL AND NOT (%2) THEN %1 END)")
        .arg(column, holdsInteger(column));
}

QString integerSum(const QString& column)
{
    return QStringLiteral("coalesce(sum(%1), 0)").arg(asInteger(column));
}

} // namespace

namespace StatisticsQueries {

QString sectionSums(const QString& kindTable)
{
    const QString ks = QStringLiteral("Ks");
    const QString pieces =
        QStringLiteral("CASE WHEN count(Ks) = count(CASE WHEN %1 THEN 1 END) THEN %2"
                       " ELSE sum(Ks) END")
            .arg(holdsInteger(ks), integerSum(ks));
    return QStringLiteral("SELECT %1 AS Soucet, %2 AS Kusy, %3 AS Chyba FROM %4"
                          " WHERE Sekce = ?1 AND Rok = ?2")
        .arg(integerSum(QStringLiteral("Cena_celkem")), pieces,
             firstNonInteger(QStringLiteral("Cena_celkem")), quoteIdentifier(kindTable));
}

QString materialSum()
{
    return QStringLiteral("SELECT %1 AS Soucet, %2 AS Chyba FROM Material WHERE Rok = ?1")
        .arg(integerSum(QStringLiteral("Kc")), firstNonInteger(QStringLiteral("Kc")));
}

} // namespace StatisticsQueries
