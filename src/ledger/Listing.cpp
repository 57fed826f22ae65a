/*
 * Puts together the SQL text of a listing from stored fragments; no statement is run and no value
 * is bound here. The filter's parameters come first, and the partial reads number their own after
 * them, so the count passed in must be the filter's and the values must be bound in that order.
 * Fragments enter the text as they stand, so any quoting is done before construction.
 */
#include "ledger/Listing.h"

#include <QStringList>

namespace {
QString parameter(int index)
{
    return QStringLiteral("?") + QString::number(index);
}

// The two parameters that follow the listing's own.
QString limitAndOffset(int parameters)
{
    // With one filter parameter this gives " LIMIT ?2 OFFSET ?3".
    return QStringLiteral(" LIMIT ") + parameter(parameters + 1) + QStringLiteral(" OFFSET ") +
           parameter(parameters + 2);
}
} // namespace

Listing::Listing(QString table, QString columns, int idColumn, QString filter, QString sortKey)
    : m_table(std::move(table))
    , m_columns(std::move(columns))
    , m_idColumn(idColumn)
    , m_filter(std::move(filter))
    , m_sortKey(std::move(sortKey))
{
}

QString Listing::where(const QString& condition) const
{
    if (m_filter.isEmpty() && condition.isEmpty())
        return {};
    // One of the two is empty here, so joining them gives the other alone.
    if (m_filter.isEmpty() || condition.isEmpty())
        return QStringLiteral(" WHERE ") + m_filter + condition;
    // Neither part is bracketed: an OR at the top level of either would group differently once AND
    // is added.
    return QStringLiteral(" WHERE ") + m_filter + QStringLiteral(" AND ") + condition;
}

QString Listing::order() const
{
    return QStringLiteral(" ORDER BY ") +
           (hasSortKey() ? m_sortKey + QStringLiteral(", ID") : QStringLiteral("ID"));
}

// Looks the key up inside the statement, so the caller binds an ID and no key. If that row is gone
// the subquery is NULL, no comparison with it holds, and no rows come back.
QString Listing::keyOfRow(int parameter) const
{
    return QStringLiteral("(SELECT ") + m_sortKey + QStringLiteral(" FROM ") + m_table +
           QStringLiteral(" WHERE ID = ") + ::parameter(parameter) + QStringLiteral(")");
}

QString Listing::statement() const
{
    return select() + where({}) + order();
}

QString Listing::statement(int leadingColumns) const
{
    // The split is at comma and space, so a column expression must not contain that pair itself.
    const QStringList columns = m_columns.split(QStringLiteral(", ")).mid(0, leadingColumns);
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) +
           QStringLiteral(" FROM ") + m_table + where({}) + order();
}

QString Listing::select() const
{
    return QStringLiteral("SELECT ") + m_columns + QStringLiteral(" FROM ") + m_table;
}

QString Listing::countStatement() const
{
    return QStringLiteral("SELECT count(*) FROM ") + m_table + where({});
}

QString Listing::rowsFromStatement(int parameters) const
{
    return select() + where({}) + order() + limitAndOffset(parameters);
}

QString Listing::rowsFromTheEndStatement(int parameters) const
{
    // Key and ID must both turn round, or rows of equal key would not be the exact reverse of
    // order().
    const QString backwards =
        hasSortKey() ? QStringLiteral(" ORDER BY ") + m_sortKey + QStringLiteral(" DESC, ID DESC")
                     : QStringLiteral(" ORDER BY ID DESC");
    return select() + where({}) + backwards + limitAndOffset(parameters);
}

QString Listing::sameKeyAfterStatement(int parameters) const
{
    // Each part is one range of the index that serves the listing's order.
    const int after = parameters + 1;
    // With one filter parameter, ?2 is the row's ID, used twice, and ?3 the limit.
    return select() +
           where(m_sortKey + QStringLiteral(" = ") + keyOfRow(after) +
                 QStringLiteral(" AND ID > ") + parameter(after)) +
           QStringLiteral(" ORDER BY ID LIMIT ") + parameter(after + 1);
}

QString Listing::laterKeyAfterStatement(int parameters) const
{
    const int after = parameters + 1;
    // Without a sort key the ID alone is the order, so this one condition covers every later row.
    const QString condition = hasSortKey() ? m_sortKey + QStringLiteral(" > ") + keyOfRow(after)
                                           : QStringLiteral("ID > ") + parameter(after);
    return select() + where(condition) + order() + QStringLiteral(" LIMIT ") + parameter(after + 1);
}
