#include "ledger/RecordQueries.h"

#include "ledger/RowAsLoaded.h"
#include "ledger/Schema.h"
#include "sqlite/SqlIdentifier.h"

namespace RecordQueries {

namespace {

const QString kColumns =
    QStringLiteral("Datum, Ks, Cena_Ks, Cena_celkem, Identifikace, Poznamka, ID, Sekce, Rok");
// The columns listed before the ID, which an edit or a removal finds as they were loaded.
const QStringList kShownColumns{QStringLiteral("Datum"),        QStringLiteral("Ks"),
                                QStringLiteral("Cena_Ks"),      QStringLiteral("Cena_celkem"),
                                QStringLiteral("Identifikace"), QStringLiteral("Poznamka")};

// The listing order is by day, then ID; the kind's index serves it.
QString dayKey()
{
    static const QString key = Schema::dateKey(QStringLiteral("Datum"));
    return key;
}

} // namespace

Listing list(const QString& table)
{
    return Listing(quoteIdentifier(table), kColumns, Id, QStringLiteral("Sekce = ?1 AND Rok = ?2"),
                   dayKey());
}

SqlParams listParams(const RecordScope& scope)
{
    return {scope.side, scope.year};
}

Listing search(const QString& table, const QString& column)
{
    // The section and year narrow the rows through the index before LIKE looks at them.
    return Listing(quoteIdentifier(table), kColumns, Id,
                   QStringLiteral("Sekce = ?2 AND Rok = ?3 AND ") + quoteIdentifier(column) +
                       QStringLiteral(" LIKE ?1"),
                   dayKey());
}

SqlParams searchParams(const RecordScope& scope, const QString& pattern)
{
    return {pattern, scope.side, scope.year};
}

QString insert(const QString& table)
{
    return QStringLiteral("INSERT INTO ") + quoteIdentifier(table) +
           QStringLiteral(" (Datum, Ks, Cena_Ks, Cena_celkem, Identifikace, Poznamka, Sekce, Rok)"
                          " VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)");
}

QString update(const QString& table)
{
    return QStringLiteral("UPDATE ") + quoteIdentifier(table) +
           QStringLiteral(
               " SET Datum = ?1, Ks = ?2, Cena_Ks = ?3, Cena_celkem = ?4,"
               " Identifikace = ?5, Poznamka = ?6, Sekce = ?7, Rok = ?8 WHERE ID = ?9 AND ") +
           RowAsLoaded::condition(kShownColumns, 10);
}

QString remove(const QString& table)
{
    return QStringLiteral("DELETE FROM ") + quoteIdentifier(table) +
           QStringLiteral(" WHERE ID = ?1 AND ") + RowAsLoaded::condition(kShownColumns, 2);
}

} // namespace RecordQueries
