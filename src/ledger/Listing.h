#pragma once

#include <QString>

// The rows of one table that pass a filter, in an order: the shape of every listing and search
// that a grid shows. From it come the statement that reads the whole listing and the statements
// that count it and read a part of it, so that a grid can read only what it shows. The table's
// row key is its ID column; the order is a sort key, then ID, so that every row has one place.
class Listing {
public:
    // The table is written as a quoted identifier where needed; the columns hold ID at the given
    // position; the filter is a condition on the listing's parameters ?1 to ?n, empty for every
    // row; the sort key is an expression of the row, empty for the order of entry.
    Listing(QString table, QString columns, int idColumn, QString filter, QString sortKey);

    // The whole listing; with a number of columns, only so many of its first ones.
    QString statement() const;
    QString statement(int leadingColumns) const;
    // How many rows the listing has.
    QString countStatement() const;

    // At most ?(n+1) rows of the listing, from the one that ?(n+2) rows precede.
    QString rowsFromStatement(int parameters) const;
    // At most ?(n+1) rows of the listing, the last first, from the one that ?(n+2) rows follow:
    // the index that serves the order is read backwards, so the end costs what the start does.
    QString rowsFromTheEndStatement(int parameters) const;
    // The rows after the row whose ID is ?(n+1), at most ?(n+2): those of the same sort key
    // (none when there is no sort key), then those of a later one.
    QString sameKeyAfterStatement(int parameters) const;
    QString laterKeyAfterStatement(int parameters) const;

    bool hasSortKey() const { return !m_sortKey.isEmpty(); }
    int idColumn() const { return m_idColumn; }

private:
    QString select() const;
    QString where(const QString& condition) const;
    QString order() const;
    QString keyOfRow(int parameter) const;

    QString m_table;
    QString m_columns;
    int m_idColumn;
    QString m_filter;
    QString m_sortKey;
};
