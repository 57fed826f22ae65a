#include "ledger/StatisticsQueries.h"

#include "sqlite/SqlIdentifier.h"

namespace {

// A text column as the whole number it holds, blanks around it allowed.
QString asInteger(const QString& column)
{
    return QStringLiteral("CAST(trim(%1) AS INTEGER)").arg(column);
}

// Whether a text column holds a whole number as an entry takes it: an optional sign, then up to
// 18 digits besides leading zeros, which always fit 64 bits. Plain digits, the common case, are
// told by one pattern before the general rule is looked at.
QString holdsInteger(const QString& column)
{
    const QString digits = QStringLiteral("CASE WHEN substr(trim(%1), 1, 1) IN ('+', '-')"
                                          " THEN substr(trim(%1), 2) ELSE trim(%1) END")
                               .arg(column);
    return QStringLiteral(
               "((%1 <> '' AND %1 NOT GLOB '*[^0-9]*' AND length(%1) <= 18) OR"
               " (%2 <> '' AND %2 NOT GLOB '*[^0-9]*' AND length(ltrim(%2, '0')) <= 18))")
        .arg(column, digits);
}

// Whether a stored text (a missing value is none) is no whole number.
QString stops(const QString& column)
{
    return QStringLiteral("(%1 IS NOT NULL AND NOT %2)").arg(column, holdsInteger(column));
}

QString integerSum(const QString& column)
{
    return QStringLiteral("coalesce(sum(%1), 0)").arg(asInteger(column));
}

const QString kTotal = QStringLiteral("Cena_celkem");
const QString kPieces = QStringLiteral("Ks");
const QString kPrice = QStringLiteral("Kc");

} // namespace

namespace StatisticsQueries {

QString sectionSums(const QString& kindTable)
{
    return QStringLiteral("SELECT %1 AS Soucet, %2 AS Kusy, max(CASE WHEN %3 OR %4 THEN 1 END)"
                          " AS Chyba FROM %5 WHERE Sekce = ?1 AND Rok = ?2")
        .arg(integerSum(kTotal), integerSum(kPieces), stops(kTotal), stops(kPieces),
             quoteIdentifier(kindTable));
}

QString sectionSumsByYear(const QString& kindTable)
{
    return QStringLiteral("SELECT Rok, Sekce, %1, %2, max(CASE WHEN %3 OR %4 THEN 1 END) FROM %5"
                          " GROUP BY Sekce, Rok")
        .arg(integerSum(kTotal), integerSum(kPieces), stops(kTotal), stops(kPieces),
             quoteIdentifier(kindTable));
}

QString materialSumsByYear()
{
    return QStringLiteral("SELECT Rok, %1, max(CASE WHEN %2 THEN 1 END) FROM Material GROUP BY Rok")
        .arg(integerSum(kPrice), stops(kPrice));
}

QString sectionStoppingRow(const QString& kindTable)
{
    return QStringLiteral("SELECT CASE WHEN %1 THEN %2 ELSE %3 END, Datum, Identifikace FROM %4"
                          " WHERE Sekce = ?1 AND Rok = ?2 AND (%1 OR %5) ORDER BY ID LIMIT 1")
        .arg(stops(kTotal), kTotal, kPieces, quoteIdentifier(kindTable), stops(kPieces));
}

QString materialSum()
{
    return QStringLiteral("SELECT %1 AS Soucet, max(CASE WHEN %2 THEN 1 END) AS Chyba"
                          " FROM Material WHERE Rok = ?1")
        .arg(integerSum(kPrice), stops(kPrice));
}

QString materialStoppingRow()
{
    return QStringLiteral("SELECT Kc, Druh FROM Material WHERE Rok = ?1 AND %1 ORDER BY ID LIMIT 1")
        .arg(stops(kPrice));
}

} // namespace StatisticsQueries
