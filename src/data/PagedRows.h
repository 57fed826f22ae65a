#pragma once

#include "data/Database.h"
#include "data/Listing.h"
#include "data/TextTable.h"

#include <QStringList>
#include <list>
#include <vector>

// The rows of a listing, read a page at a time as they are asked for, so that a year of a
// hundred thousand records opens as fast as a short one and holds only the pages last read.
// Opening reads the first page, and counts the rows when they fill it. A page that follows a
// page held is read on from that page's last row, through the index that serves the order;
// another page, reached by a jump, is read by the IDs of its rows, which are read in the
// listing's order the first time they are needed. No statement stays open between reads, so
// another process can write to the file meanwhile: the count stays that of the opening, rows
// missing at the end of the listing show empty cells.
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
    std::list<Page>::const_iterator findPage(int index) const;
    TextTable readPage(int index);
    TextTable readAfter(qint64 id, int rows);
    TextTable readByKeys(int index);
    void readKeys();
    int rowsOfPage(int index) const;

    Database& m_database;
    Listing m_listing;
    SqlParams m_params;
    QStringList m_columns;
    int m_rowCount = 0;
    // The ID of each row; read when a jump first needs them. A listing that has shrunk since it
    // was counted has fewer IDs than rows.
    std::vector<qint64> m_keys;
    bool m_keysRead = false;
    // The pages read, the latest used first; each row ends with its ID.
    std::list<Page> m_pages;
};
