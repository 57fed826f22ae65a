/*
 * Joins the four given pieces into SQL as they stand, so quoting and valid syntax are the caller's
 * part. The whole listing, its count, its first rows and its keys share one FROM and WHERE, and so
 * agree on the rows.
 */
#include "data/Listing.h"

Listing::Listing(QString table, QString columns, QString filter, QString order)
    : m_table(std::move(table))
    , m_columns(std::move(columns))
    , m_filter(std::move(filter))
    , m_order(std::move(order))
{
}

// Starts with a space to follow a column list: " FROM Material WHERE Rok = ?1".
QString Listing::from() const
{
    QString text = QStringLiteral(" FROM ") + m_table;
    if (!m_filter.isEmpty())
        text += QStringLiteral(" WHERE ") + m_filter;
    return text;
}

QString Listing::statement() const
{
    return QStringLiteral("SELECT ") + m_columns + from() + QStringLiteral(" ORDER BY ") + m_order;
}

QString Listing::countStatement() const
{
    return QStringLiteral("SELECT count(*)") + from();
}

QString Listing::firstRowsStatement(int rows) const
{
    return statement() + QStringLiteral(" LIMIT ") + QString::number(rows);
}

QString Listing::keysStatement() const
{
    // Uses the same order as statement(), so the position of an ID is the position of its row.
    return QStringLiteral("SELECT ID") + from() + QStringLiteral(" ORDER BY ") + m_order;
}

QString Listing::rowsWithKeysStatement() const
{
    // json_each is SQLite's own: one bound text carries a page of IDs.
    return QStringLiteral("SELECT ") + m_columns + QStringLiteral(", ID FROM ") + m_table +
           QStringLiteral(" WHERE ID IN (SELECT value FROM json_each(?1))");
}
