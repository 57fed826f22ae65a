#pragma once

#include <QString>

// The rows of one table that pass a filter, in an order: the shape of every listing and search
// that a grid shows. From it come the statement that reads the whole listing and the statements
// that count it, read its first rows, read the IDs of its rows in order and read rows by ID, so
// that a grid can read only the part it shows. The table's row key is its ID column.
class Listing {
public:
    // The table is written as a quoted identifier where needed; the filter is a condition on the
    // listing's parameters, empty for every row; the order ends with ID, so that every row has
    // one place.
    Listing(QString table, QString columns, QString filter, QString order);

    // The whole listing.
    QString statement() const;
    // How many rows the listing has.
    QString countStatement() const;
    // The first rows of the listing, at most the given number.
    QString firstRowsStatement(int rows) const;
    // The ID of each row, in the listing's order.
    QString keysStatement() const;
    // The listed columns and then the ID of the rows whose ID is in the JSON array ?1, in no
    // particular order; it takes none of the listing's parameters.
    QString rowsWithKeysStatement() const;

private:
    QString from() const;

    QString m_table;
    QString m_columns;
    QString m_filter;
    QString m_order;
};
