#pragma once

#include "data/Database.h"
#include "data/Listing.h"
#include "data/TextTable.h"

#include <QStringList>
#include <list>
#include <vector>

// The rows of a listing, read a page at a time as they are asked for, so that a year of a
// hundred thousand records opens as fast as a short one and holds only the pages last read.
// Opening reads the first page, and counts the rows when they fill it. The ID of every row, in
// the listing's order, is read the first time a row past the first page is asked for; a page is
// then read by the IDs of its rows. No statement stays open between reads, so another process
// can write to the file meanwhile: the count and the order stay those of the opening, and a row
// deleted since shows empty cells.
class PagedRows {
public:
    static constexpr int kPageRows = 128;
    static constexpr size_t kKeptPages = 64;

    // Reads the first page; throws DbError when the listing is refused.
    PagedRows(Database& database, Listing listing, SqlParams params);

    const QStringList& columns() const { return m_columns; }
    int rowCount() const { return m_rowCount; }
    // Reads the cell's page when it is not kept; throws DbError when the read is refused.
    QString cell(int row, int column);

private:
    struct Page {
        int index;
        TextTable rows;
    };

    const TextTable& page(int index);
    TextTable readPage(int index);
    void readKeys();

    Database& m_database;
    Listing m_listing;
    SqlParams m_params;
    QStringList m_columns;
    int m_rowCount = 0;
    // The ID of each row; empty until a page past the first is read. A listing that has shrunk
    // since it was counted has fewer IDs than rows.
    std::vector<qint64> m_keys;
    bool m_keysRead = false;
    // The pages read, the latest used first.
    std::list<Page> m_pages;
};
