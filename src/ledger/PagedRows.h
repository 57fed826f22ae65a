#pragma once

#include "ledger/Listing.h"
#include "sqlite/Database.h"
#include "sqlite/TextTable.h"

#include <QStringList>
#include <functional>
#include <list>
#include <optional>

// The rows of a listing, read a page at a time as they are asked for, so that a year of a
// hundred thousand records opens as fast as a short one and holds only the pages last read.
//
// A cell's page is found by one of three paths:
//   1. First page   the constructor reads page 0 with the listing's own statement; rows that
//                   fill it are counted apart (countStatement()), beside the first screen, and
//                   the listing holds that page alone until the count is set.
//   2. Reading on   a page that follows a read still held (scrolling down, a grid's Page Down)
//                   is read from that read's last row onwards, through the index that serves the
//                   order; each read on takes twice the pages of the one before, up to
//                   kReadOnPages, so scrolling through the listing costs about what one statement
//                   does.
//   3. Jumping      any other page (Ctrl+End, a drag of the scroll bar) is read from the nearer end
//                   of the listing, skipping the rows before it there: forwards from the first row,
//                   or backwards from the last, through the same index. Reaching the end costs what
//                   the first page does, the middle what SQLite's OFFSET to it does.
// A walk through every row (forEachRow) reads the listing's statement once instead.
// No statement stays open between reads, so another process can write to the file meanwhile: the
// count stays that of the opening, rows missing at the end of the listing show empty cells, and a
// page read after rows before it were deleted or added starts that many rows later or earlier.
class PagedRows {
public:
    static constexpr int kPageRows = 128;
    // The most pages one read on takes, and the most pages kept.
    static constexpr int kReadOnPages = 16;
    static constexpr int kKeptPages = 64;

    // Reads the first page; throws DbError when the listing is refused.
    PagedRows(Database& database, Listing listing, SqlParams params);

    const QStringList& columns() const { return m_columns; }
    // The rows listed: those of the first page until the count is set.
    int rowCount() const { return m_rowCount; }
    bool isCounted() const { return m_counted; }
    // The count of the whole listing, on a connection of its own for another thread to run.
    struct Count {
        QString filePath;
        QString statement;
        SqlParams params;
        qint64 run() const;
    };
    Count count() const;
    void setCount(qint64 counted);
    // The rows listed for a count: the first page still, when rows were deleted since it was
    // read, and no more than a model holds.
    static int rowsListed(qint64 counted);
    // Reads the cell's page when it is not kept; throws DbError when the read is refused.
    QString cell(int row, int column)
    {
        // A grid or a walk reads one read many times in a row: that read is looked at first,
        // here, on the path of every cell.
        const int page = row / kPageRows;
        const Read& read = m_reads.front().holds(page) ? m_reads.front() : readHolding(page);
        const int rowInRead = row - read.first * kPageRows;
        if (!read.rows.hasRow(rowInRead))
            return {};
        return read.rows.cell(rowInRead, column);
    }

    // Hands every row to the reader in the listing's order, as a printout or an export reads the
    // listing, without a string made per cell: one statement read in parts, so a walk costs what
    // the statement does. As many rows as counted, those deleted since as empty rows. The reader
    // must not use the database, as the statement stays open; it may throw. Throws DbError when
    // the statement is refused.
    void forEachRow(const std::function<void(const TextRow&)>& reader);

    // The same walk, for another thread to take: it reads the file through a read-only connection
    // of its own, and so holds nothing of this object's.
    struct Walk {
        QString filePath;
        QString statement;
        SqlParams params;
        QStringList columns;
        int rowCount;
        void forEachRow(const std::function<void(const TextRow&)>& reader) const;
    };
    // A walk reads only the first columns it is given: an export reads those it shows.
    Walk walk(int leadingColumns) const;

private:
    // One read: its pages, from the first, and their rows.
    struct Read {
        int first;
        int pages;
        TextTable rows;
        bool holds(int page) const { return first <= page && page < first + pages; }
    };

    // The kept read that holds the page, made the latest, or a new read of it; the oldest reads
    // go while more pages than kept are held.
    const Read& readHolding(int page);
    std::list<Read>::const_iterator findRead(int page) const;
    Read readFrom(int page);
    TextTable readAfter(qint64 id, int rows);
    TextTable readFromTheStart(int page);
    std::optional<TextTable> readFromTheEnd(int page);
    // The rows of the pages from the first, at the end of the listing fewer.
    int rowsOfPages(int first, int pages) const;

    Database& m_database;
    Listing m_listing;
    SqlParams m_params;
    QStringList m_columns;
    int m_rowCount = 0;
    bool m_counted = true;
    // The reads held, the latest used first, and how many pages they hold.
    std::list<Read> m_reads;
    int m_keptPages = 0;
};
